#pragma once
// The member import: a CSV file of another system read into a table, its
// columns mapped onto the member fields, every line turned into an import
// row and checked, and the qualified rows sent in one call. Nothing is
// written before that call; the server answers the lines it refused.
//
// The file is read, the rows are built and the import is prepared and sent
// on workers of the task runner; the rows live in a shared store that the
// GUI thread leaves alone while a job reads it. Long jobs report how far
// they got through a shared progress record that the screen polls.

#include "Import.Columns.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class TCSVData;
class TClub;
class TGridModel;
class TMemberForImport;
template <typename T>
class TDBList;

class TViewModelImportMember : public TViewModelBase {
    Q_OBJECT
public:
    // The two mapping options, also the markers that stand in a row.
    static inline const QString SkipText = QStringLiteral("Não importar");
    static inline const QString DefaultText = QStringLiteral("Usar valor predefinido");
    static inline const QString ChooseText = QStringLiteral("Selecione um campo");
    // What is sent for a field not to import.
    static inline const QString SkipValue = QStringLiteral("Skip Value");
    static constexpr double DefaultDate = -1.25;
    static constexpr double SkipDate = -2.25;
    static constexpr double SkipSentDate = -657434.0;  // 01-01-0100
    static constexpr int SkipId = -9999996;
    static constexpr int IgnoreClubId = -9999997;
    // GenderId of a row whose gender cell is blank: no gender.
    static constexpr int NoGenderId = -9999997;
    static constexpr int NoClubId = -9999999;
    static constexpr int MappingSkip = ImportColumns::Skip;
    static constexpr int MappingDefault = ImportColumns::Default;
    // Rows of a file when the server's settings give no limit.
    static constexpr int DefaultMaxRows = 10000;
    static inline const QString DefaultStatus = QStringLiteral("Ativo");
    static inline const QString DefaultGender = QStringLiteral("Masculino");
    static inline const QString DefaultPayMech = QStringLiteral("Não aplicável - importar com Numerário");

    enum class TKind { Text, OptText, Choice, Date, OptDate, Note };
    enum TField {
        fCustomCod, fName, fCellphone, fPhone, fPhone2, fEmail, fAddress, fPostalCode, fCity, fGender, fBirthday,
        fTaxPayerNumber, fIdentityCard, fIdentityCardExpires, fHealthSystem, fPayMech, fIBAN, fBICSWIFT,
        fMandateIdentification, fStartDirectTranfer, fNote, fMemberStatus, fEntityCreatedDate, fCancellationDate,
        fCardNumber, FieldCount
    };
    struct TFieldDef {
        QString Name;   // the row's field
        QString Label;  // the caption everywhere, and the key of the mapping
        TKind Kind;
        int Width;      // 0: not limited
        bool Required;
        bool HasDefault;  // "Usar valor predefinido" means something
    };
    static const std::vector<TFieldDef>& Fields();

    // ImportResult of a row.
    static constexpr int ResultOk = 0;
    static constexpr int ResultInvalid = 1;
    static constexpr int ResultRepeated = 2;

    // The rows of one reading of the file: every row, and the two lists over them.
    struct TRows {
        TRows();
        ~TRows();
        std::vector<std::unique_ptr<TMemberForImport>> All;
        std::unique_ptr<TDBList<TMemberForImport>> Qualified;
        std::unique_ptr<TDBList<TMemberForImport>> Rejected;
        QHash<qint32, QString> Reasons;  // line -> why it was rejected
    };

    explicit TViewModelImportMember(QObject* aParent = nullptr);
    ~TViewModelImportMember() override;

    static int MaxRows();

    // --- step 1: the file ---------------------------------------------------
    // Reads the file on a worker; aDone gets an empty text when it was read
    // and the wizard may go on, else the text for the step.
    void LoadFile(const QString& aFileName, std::function<void(const QString& aError)> aDone);
    // The same on the calling thread (tests, the benchmark).
    QString LoadFileNow(const QString& aFileName);
    // The file's table and what it offers to the mapping.
    const TCSVData* CSVData() const { return FCSVData.get(); }
    int DataLines() const;
    // "Não importar", "Usar valor predefinido" and the headers in file order.
    QStringList Choices() const;

    // --- step 2: the mapping ------------------------------------------------
    // aChoices: per field (in Fields() order) the text chosen. Empty when the
    // mapping may be applied, else the step's message (HTML).
    QString CheckMapping(const QStringList& aChoices) const;
    void ApplyMapping(const QStringList& aChoices);
    const QHash<QString, int>& ColumnMapping() const { return FColumnMapping; }

    // Builds the rows on a worker from the table and the mapping; aDone with
    // an empty text, or the error text. Progress: Done of Total lines.
    void LoadData(std::function<void(const QString& aError)> aDone);
    // The same on the calling thread.
    void LoadDataNow();
    // The row building itself (pure): every data line of the table.
    static std::unique_ptr<TRows> BuildRows(const TCSVData& aData, const QHash<QString, int>& aMapping,
                                            TImportProgress* aProgress = nullptr);
    // Text to date: the markers, d/m/y (or y-m-d) with a time ignored, a
    // two-digit year in the hundred years ending this year. Empty: no date
    // (0). False when the text holds no readable date.
    static bool ReadDate(const QString& aText, TDateTime& aDate, int aThisYear = 0);

    TDBList<TMemberForImport>& MemberForImportList() const;
    TDBList<TMemberForImport>& MemberForImportErrorList() const;
    QString RejectReason(qint32 aLine) const;
    TGridModel* DataModel() const { return FDataModel; }
    TGridModel* DataErrorModel() const { return FDataErrorModel; }

    // --- step 3: the value lists ----------------------------------------------
    // The distinct texts of status, gender and payment of the qualified rows.
    QStringList MemberStatusValues() const { return DistinctValues(fMemberStatus); }
    QStringList GenderValues() const { return DistinctValues(fGender); }
    QStringList PayMechValues() const { return DistinctValues(fPayMech); }
    // Empty when the rows may go to step 4, else the message.
    QString CheckRowsForImport() const;

    // --- step 4: the import ---------------------------------------------------
    struct TImportArgs {
        int SizeCustomCod = 0;
        int SizeIdent = 0;
        TDateTime CreateDate;
        TDateTime CancellationDate;
        int ClubId = 0;
        QString MemberStatusActive;
        QString GenderMale;
        QString PayMechDD;
    };
    // A value list that has entries and no choice: the message, else empty.
    QString CheckImportArgs(const TImportArgs& aArgs) const;
    // The payment mechanisms of the import: the first direct debit (id and
    // description) and the first cash (id).
    struct TPayMechs {
        qint64 DDId = 0;
        QString DDDescription;
        qint64 CashId = 0;
    };
    // The rows as they are sent (copies; the rows shown stay as read).
    static std::vector<std::unique_ptr<TMemberForImport>> PrepareImportList(const TDBList<TMemberForImport>& aRows,
                                                                            const TImportArgs& aArgs, const TPayMechs& aPayMechs,
                                                                            TImportProgress* aProgress = nullptr);
    // Asks the payment mechanisms, prepares and sends the qualified rows on a
    // worker. aDone(success, text): the result text (HTML) on success, the
    // error text otherwise. Cancelled before sending: aDone is not called,
    // aCancelled is.
    void ImportMember(const TImportArgs& aArgs, std::function<void(bool aOk, const QString& aText)> aDone,
                      std::function<void()> aCancelled = {});
    bool IsImporting() const { return FImporting; }
    // The server's answer: its message names the refused lines ("3,7").
    // Those rows move to the rejected list as repeated. Returns the result text.
    QString ApplyImportAnswer(const QString& aMessage);
    QString ResultText() const;

    TImportProgress& Progress() const { return *FProgress; }

    // --- the import club ----------------------------------------------------
    int GetFilterClubId() const;
    QString ClubName() const { return FClubName; }
    void SetClub(const TClub* aClub);

signals:
    void ClubChanged();
    void RowsChanged();

private:
    QStringList DistinctValues(TField aField) const;
    void SetRows(std::shared_ptr<TRows> aRows);

    std::shared_ptr<const TCSVData> FCSVData;
    QHash<QString, int> FColumnMapping;
    QHash<QString, int> FColumnMapping2;
    std::shared_ptr<TRows> FRows;
    std::shared_ptr<TImportProgress> FProgress;
    TGridModel* FDataModel = nullptr;
    TGridModel* FDataErrorModel = nullptr;
    int FClubId = 0;
    QString FClubName;
    bool FImporting = false;
};
