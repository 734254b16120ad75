#pragma once
// The import of physical assessments from a CSV file: the file read into a
// table, its columns mapped onto the 52 assessment fields, every data line
// turned into an import row (typed values, or markers for the two mapping
// options), the rows shown, prepared with the options of the last step and
// sent in one call; the server answers the lines it refused.
//
// Reading the file, building the rows with their preview texts and preparing
// the import run on workers of the task runner. A job never changes the rows
// the grids show: it builds a new set and the GUI thread swaps it in. While a
// job works from the current rows the grids are detached (they show none).
// Rows the client cannot read safely (a negative or ambiguous number, a date
// that is no date) never go to the server: they are excluded with a reason.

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
class TFAsstForImport;
class TGridModel;

using TFAsstImportProgress = TImportProgress;

class TViewModelImportFAsst : public TViewModelBase {
    Q_OBJECT
public:
    // The two mapping options (also shown in the preview for their markers).
    static const QString& SkipText();
    static const QString& DefaultText();
    static inline const QString ChooseText = QStringLiteral("Selecione um campo");

    // Marker values of a row between reading and sending, and what is sent.
    static constexpr double DefaultDate = -1.25;
    static constexpr double SkipDate = -2.25;
    static constexpr qint32 IntDefault = -9999992;
    static constexpr qint32 IntSkip = -9999991;
    static constexpr qint32 IntSkipSent = -9999996;
    static constexpr double DecDefault = -9999993.5;
    static constexpr double DecSkip = -9999994.5;
    static constexpr double DecSkipSent = -9999996.5;
    // The date sent for a date not imported: 1 January 100.
    static TDateTime SkipSentDate();

    static constexpr int MappingSkip = ImportColumns::Skip;
    static constexpr int MappingDefault = ImportColumns::Default;

    // ImportResult of a row: read, refused by the client, refused by the server.
    static constexpr int ResultOk = 0;
    static constexpr int ResultInvalid = 1;
    static constexpr int ResultRepeated = 2;

    enum class TKind { Text, Date, Integer, Decimal };
    struct TFieldDef {
        QString Name;        // the preview field, "WeightDesc"
        QString Label;       // caption, key of the mapping, text of the tick box
        TKind Kind;
        bool Required;
        QString CommentKey;  // "Weight"; empty for the code and the dates
        QString RowField;    // the import row's field, "FWeight"
    };
    // The catalogue, in the order of the mapping grid and the preview.
    static const std::vector<TFieldDef>& Fields();
    // The measurements (the 49 fields with a comment key), in catalogue order.
    static std::vector<int> MeasurementFields();
    enum TFixedField { fMemberId = 0, fFitAsstDate = 1, fNextFitAsstDate = 2, fWeight = 3, fHeight = 5 };

    // One line of the file as a row, with what the grids show of it.
    struct TLine {
        std::unique_ptr<TFAsstForImport> Row;
        QStringList Texts;  // per catalogue field
        QString Reason;     // why it is excluded ("Repetido" or the client's reason)
        TLine();
        ~TLine();
    };
    using TLinePtr = std::shared_ptr<TLine>;
    struct TRows {
        std::vector<TLinePtr> Qualified;
        std::vector<TLinePtr> Excluded;
    };

    // The options of the last step.
    struct TImportArgs {
        TDateTime FAsstDate;
        TDateTime NextFAsstDate;
        int SizeCustomCod = 0;
        int TrainerId = 0;
        QString HeightUnitMeasu;
        QStringList ImportForComments;  // comment keys
        double MeasuValue = 0;
    };

    explicit TViewModelImportFAsst(QObject* aParent = nullptr);
    ~TViewModelImportFAsst() override;

    // The row limit of a file (the member import's setting).
    static int MaxRows();

    // --- the file -------------------------------------------------------------
    // Separator and quote from a file's first line: "," before ";" before a
    // tab; the double quote when the line holds one, else the apostrophe when
    // it holds one, else the double quote. False without a separator.
    static bool DetectFormat(QStringView aFirstLine, QChar& aSeparator, QChar& aQuote);
    struct TFileRead {
        std::shared_ptr<TCSVData> Data;
        QString Error;  // the step's text; empty when read
        QChar Separator;
        QChar Quote;
    };
    static TFileRead ReadFile(const QString& aFileName, int aMaxRows);
    // Reads on a worker; aDone with an empty text when the file was read.
    void LoadFile(const QString& aFileName, std::function<void(const QString& aError)> aDone);
    QString LoadFileNow(const QString& aFileName);
    const TCSVData* CSVData() const { return FCSVData.get(); }
    QChar FileSeparator() const { return FFileSeparator; }
    QChar FileQuote() const { return FFileQuote; }
    // "Não importar", "Usar valor predefinido", then the headers in file order.
    QStringList Choices() const;

    // --- the mapping ------------------------------------------------------------
    // aChoices: the text chosen per field (catalogue order). Empty when the
    // mapping may be applied, else the step's message (HTML).
    static QString CheckMapping(const QStringList& aChoices);
    void ApplyMapping(const QStringList& aChoices);
    const QHash<QString, int>& ColumnMapping() const { return FColumnMapping; }
    const QHash<QString, int>& ColumnMapping2() const { return FColumnMapping2; }

    // --- the rows -------------------------------------------------------------
    // The readers of a cell. False when the cell must not be imported (a
    // negative number, two different separators, a fraction or an overflow in
    // a whole number); a cell without a number reads 0.
    static bool ReadImportInteger(const QString& aText, qint32& aValue);
    static bool ReadImportDecimal(const QString& aText, double& aValue);
    static bool ReadImportDate(const QString& aText, TDateTime& aValue);
    // Every data line of the table (blank lines skipped) with the mapping.
    static std::unique_ptr<TRows> BuildRows(const TCSVData& aData, const QHash<QString, int>& aMapping,
                                            TFAsstImportProgress* aProgress = nullptr);
    // The texts of a row: as read (the preview) or as sent (the excluded rows).
    static QStringList RowTexts(const TFAsstForImport& aRow, bool aSent);
    static QString ResultErrorText(int aImportResult);

    // Builds the rows on a worker; aDone with an empty text, or the error.
    void LoadData(std::function<void(const QString& aError)> aDone);
    void LoadDataNow();
    // Drops the job that builds the rows (Back on the preview).
    void CancelLoadData();

    const TRows& Rows() const { return *FRows; }
    int QualifiedCount() const { return int(FRows->Qualified.size()); }
    int ExcludedCount() const { return int(FRows->Excluded.size()); }
    TGridModel* DataModel() const { return FDataModel; }
    TGridModel* DataErrorModel() const { return FDataErrorModel; }
    // Grids show nothing while a job works from the rows.
    bool IsDetached() const { return FDetached; }
    // Empty when the preview may go on to the options, else the popup's text.
    QString CheckRowsForImport() const;

    // --- the import -----------------------------------------------------------
    // The row as it is sent (a copy: the rows read stay as they are, so a
    // second sending prepares them again from what was read).
    static std::unique_ptr<TFAsstForImport> PrepareImportRow(const TFAsstForImport& aRow, const TImportArgs& aArgs);
    // The comments the server writes for a row as sent: a line "<label>:
    // <value>" per measurement marked for them. Longer than the assessment's
    // comments hold, the row is kept out before sending (the server would
    // refuse it with no reason to show).
    static QString CommentsText(const TFAsstForImport& aSent);
    static constexpr int CommentsMaxLength = 256;
    static QString CommentsTooLongText();
    // The rows after an accepted answer: those it names move, as sent, to
    // the excluded rows marked "Repetido"; aKeptOut (as sent, never sent)
    // join them with their own reason.
    static std::unique_ptr<TRows> ApplyImportAnswer(const TRows& aRows, std::vector<std::unique_ptr<TFAsstForImport>> aSent,
                                                    const QString& aMessage,
                                                    std::vector<std::unique_ptr<TFAsstForImport>> aKeptOut = {});
    static QString ResultText(int aImported, int aExcluded);
    // Prepares and sends the qualified rows on a worker. aDone(true, result
    // text) when the server took the call; aDone(false, text) with the
    // server's refusal or the error. Abandoned before sending: aCancelled.
    void ImportFAsst(const TImportArgs& aArgs, std::function<void(bool aOk, const QString& aText)> aDone,
                     std::function<void()> aCancelled = {});
    bool IsImporting() const { return FImporting; }

    TFAsstImportProgress& Progress() const { return *FProgress; }

signals:
    void RowsChanged();

private:
    void SetRows(std::shared_ptr<TRows> aRows);
    void SetDetached(bool aDetached);
    void TakeFile(TFileRead&& aRead);

    std::shared_ptr<const TCSVData> FCSVData;
    QChar FFileSeparator;
    QChar FFileQuote;
    QHash<QString, int> FColumnMapping;
    QHash<QString, int> FColumnMapping2;
    std::shared_ptr<TRows> FRows;
    std::shared_ptr<TFAsstImportProgress> FProgress;
    TGridModel* FDataModel = nullptr;
    TGridModel* FDataErrorModel = nullptr;
    bool FDetached = false;
    bool FImporting = false;
};
