#pragma once
// The import of prospects from a CSV file: the file read into a table, the
// user's mapping of file columns to prospect fields (checked, then applied),
// each data line made an import row or an excluded one ("Inválido"), and
// the accepted rows sent with a club, salesman, lead source and status.
// Rows the server refuses as existing move to the excluded list
// ("Repetido").

#include "CSVData.h"
#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "Nullable.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TClub;
class TSaleManView;
class TStatusR;

// One line of the file as it is imported.
struct TProspecImportRow {
    int FId = 0;  // the data line: 1 for the first line after the header
    QString FName;
    QString FAddress;
    QString FPostalCode;
    QString FCity;
    QString FEmail;
    QString FCellphone;
    QString FNote;
    int FProspectStatusId = 0;
    int FProspectStageId = 0;
    TNullable<TDateTime> FNextAction;
    int FImportResult = 0;  // 0 accepted, 1 "Inválido", 2 "Repetido"
};

// The rows of one list; aWithError: the first column "Erro".
class TProspecImportModel : public TGridModel {
    Q_OBJECT
public:
    TProspecImportModel(bool aWithError, QObject* aParent = nullptr);
    std::vector<TProspecImportRow>& Rows() { return FRows; }
    const std::vector<TProspecImportRow>& Rows() const { return FRows; }
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;

private:
    bool FWithError;
    std::vector<TProspecImportRow> FRows;
};

class TViewModelImportProspect : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int NoneId = -9999997;
    // The import fields, in the mapping's order: label and rule tag (1
    // required, 2 one of them needed, 0 free).
    struct TImportField {
        QString Label;
        int Tag;
    };
    static const QList<TImportField>& ImportFields();
    static const QString& ChooseText();    // "Selecione um campo"
    static const QString& NotImportText(); // "Não importar"

    explicit TViewModelImportProspect(QObject* aParent = nullptr);

    TProspecImportModel* adsData() const { return FData; }
    TProspecImportModel* adsDataError() const { return FDataError; }
    TCSVData& CSVData() { return FCSVData; }
    bool HasTable() const { return FHasTable; }

    // Reads the file (encoding, delimiter and quote detected). An empty
    // result: read; else the message to show (an empty message with false:
    // nothing to say, e.g. an empty file). aChoices: "Não importar" and the
    // header cells.
    bool ReadFile(const QString& aFileName, QString& aMessage, QStringList& aChoices);
    // The same from bytes (tests).
    bool ReadBytes(const QByteArray& aBytes, QString& aMessage, QStringList& aChoices);
    // Empty when the choices (one per import field) may be applied; else
    // the reasons, as HTML.
    static QString CheckMapping(const QStringList& aChoices);
    void ApplyMapping(const QStringList& aChoices);
    // Rebuilds both lists from the table and the mapping.
    void LoadData();
    // The next-action date of a cell: day, month, year; null when none.
    static TNullable<TDateTime> ParseNextAction(const QString& aCell);
    // Status and stage of an import status code.
    static std::pair<int, int> StatusAndStageOf(int aCode);
    // "Não existem dados para importar." / "Não pode importar mais do que %d
    // de cada vez." or empty.
    QString LimitMessage(int aMaxRows) const;
    // Sends the accepted rows; aDone gets success and the text to show (the
    // summary, or the server's refusal).
    void ImportProspec(int aClubId, int aSaleManId, int aStatusRId, int aStageId,
                       std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                       std::function<void(const QString&)> aFailed);
    // After the server answered: refused ids moved, the summary text.
    QString ApplyImportAnswer(const QString& aMessageX);

    // Pickers.
    const TEnumForBinding& ClubItem() const { return FClubId; }
    const TEnumForBinding& SalemanItem() const { return FSalemanId; }
    const TEnumForBinding& StageItem() const { return FStageId; }
    const TEnumForBinding& StatusRItem() const { return FStatusRId; }
    int GetFilterClubId() const { return FClubId.Id(); }
    int GetFilterSalemanId() const { return FSalemanId.Id(); }
    int GetFilterStageId() const { return FStageId.Id(); }
    int GetFilterStatusRId() const { return FStatusRId.Id(); }
    void SetClub(const TClub* aClub);
    void SetSaleMan(const TSaleManView* aSaleMan);
    void SetStage(const TEnumForBinding* aStage);
    void SetStatusR(const TStatusR* aStatusR);
    // The import status codes (0 to 8) and their texts.
    static QList<TEnumForBinding> StatusCodes();

signals:
    void BindingChanged();

private:
    TProspecImportModel* FData;
    TProspecImportModel* FDataError;
    TCSVData FCSVData;
    bool FHasTable = false;
    QHash<QString, int> FColumnMapping;
    QHash<QString, int> FColumnMapping2;
    TEnumForBinding FClubId;
    TEnumForBinding FSalemanId;
    TEnumForBinding FStageId;
    TEnumForBinding FStatusRId;
};
