#pragma once
// The company's document series as the tax authority knows them: the
// synchronisation through the outside series program (which also hands out
// the portal login, kept in memory while the list is open), the push of the
// program's series file to the server, the list of one club by state with a
// header row over the customer and over the supplier series, and the start
// or finish of a supplier series. Every server call and every run of the
// program is a job; the rules the screen shows are functions here.

#include "Grid.Model.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class TDocATSeriesView;

// The rows shown: series and header rows, columns as the screen shows them.
class TATSeriesListModel : public TGridModel {
    Q_OBJECT
public:
    explicit TATSeriesListModel(QObject* aParent = nullptr);
    void SetRows(std::vector<TDocATSeriesView*> aRows);
    const std::vector<TDocATSeriesView*>& Rows() const { return FRows; }
    TDocATSeriesView* Row(int aRow) const;
    void SetLinkColor(const QString& aColor) { FLinkColor = aColor; }
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;

private:
    std::vector<TDocATSeriesView*> FRows;
    QString FLinkColor;
};

// The state filter: 1 pending and active (the default), 2 cancelled, 3 finished.
struct TATSeriesFilterValue {
    int Id = 1;
    QString Description = QStringLiteral("Ativa + Pendente");
};

// What a load did.
struct TATSeriesLoadResult {
    bool Loaded = false;       // the list was read (false: the gate stopped it)
    QString Message;           // a text to show over the list (failed synchronisation, refused push)
    bool SyncFailed = false;   // the text is the synchronisation's failure (an error, not a server's answer)
    int HeaderIndex1 = -1;     // the customer header row, -1 for none
    int HeaderIndex2 = -1;     // the supplier header row, -1 for none
};

class TViewModelDocumentATSeriesSearch : public TViewModelBase {
    Q_OBJECT
public:
    using TFailed = std::function<void(const QString&)>;
    using TAnswer = std::function<void(bool aSuccess, const QString& aMessage)>;

    explicit TViewModelDocumentATSeriesSearch(QObject* aParent = nullptr);
    // Clears the portal login, ends a run of the program and removes the certificate.
    ~TViewModelDocumentATSeriesSearch() override;

    TATSeriesListModel* SeriesModel() const { return FModel; }
    // The series shown, header rows included (empty before the first load).
    const std::vector<TDocATSeriesView*>& SeriesList() const { return FModel->Rows(); }
    bool HasList() const { return FHasList; }

    // ---- filters
    int GetFilterClubId() const { return FClubId; }
    QString FilterClubName() const { return FClubName; }
    void SetClub(qint64 aId, const QString& aName);
    int GetATSeriesStatusId() const { return FStatus.Id; }
    QString ATSeriesStatusDescription() const { return FStatus.Description; }
    void SetATSeriesStatus(int aId, const QString& aDescription);

    // ---- rules
    // Keeps the series of the club and company in the server's order; state
    // 1 keeps pending and active, another keeps that state only.
    static std::vector<TDocATSeriesView*> FilterSeries(const std::vector<TDocATSeriesView*>& aList, int aStatusId, int aClubId,
                                                       int aCompanyId);
    // Inserts aCustomerHeader before the first customer series and
    // aSupplierHeader before the first supplier series; their indexes (-1: none).
    static void InsertHeaders(std::vector<TDocATSeriesView*>& aRows, TDocATSeriesView* aCustomerHeader,
                              TDocATSeriesView* aSupplierHeader, int& aIndex1, int& aIndex2);
    static QString TitleText(int aEntries, int aHeaderRows);
    static QString StatusText(int aStatusId);
    static QString DateText(const TDateTime& aDate);
    // The validation code column: the code, or "Não registada" for a series
    // the tax authority gave none (no document can be issued in it).
    static QString CodeText(const TDocATSeriesView& aRow);
    static QString NotRegisteredText() { return QStringLiteral("Não registada"); }
    // The link of a row: empty for a header row.
    static QString ActionText(const TDocATSeriesView& aRow);
    static QString ActionHtml(const TDocATSeriesView& aRow, const QString& aColor);
    // What a click on a row's link does: nothing, the question of a supplier
    // series, or the editor of a customer series.
    enum class TRowAction { None, SupplierQuestion, OpenEditor };
    static TRowAction RowAction(const TDocATSeriesView& aRow);
    struct TQuestionTexts {
        QString Title, Message, Button1;
    };
    static TQuestionTexts SupplierQuestion(const QString& aActionText);
    static QString SupplierDoneText(int aStatusId);
    static QString SyncFailedText();
    static QString SaveFailedText(const QString& aMessage);
    // The list goes on without a portal login only for the support login.
    static bool PassesGate(const QString& aUser, const QString& aPass, bool aSupportLogin);

    // ---- jobs
    // Synchronises first when aAskATAccess, then loads (see the rules above).
    void GetAllATSeries(bool aAskATAccess, std::function<void(const TATSeriesLoadResult&)> aDone, TFailed aFailed);
    // Starts or finishes the supplier series of a row (the server decides which).
    void RegisterSupplierSerie(const TDocATSeriesView* aRow, TAnswer aDone, TFailed aFailed);

private:
    struct TLists;
    TATSeriesListModel* FModel;
    std::unique_ptr<TLists> FLists;
    std::shared_ptr<std::atomic_bool> FCancel;
    bool FHasList = false;
    qint64 FClubId = 0;
    QString FClubName;
    TATSeriesFilterValue FStatus;
};
