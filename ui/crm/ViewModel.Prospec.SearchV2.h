#pragma once
// The prospect list: the filter choices (club, salesman, stage, lead source
// or reason of loss, search column), the salesman of a bulk change, one page
// of prospects as grid rows with their display texts, the number of matches,
// and the bulk change of salesman. Searches run on a worker; the newest
// search wins and an older answer is dropped.

#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDBClientProspec;
class TProspec;
class TProspecView;
class TClub;
class TSaleManView;
class TStatusR;
template <typename T>
class TDBList;

// One prospect of the page.
struct TObjGenericProspecData {
    bool FIsSelected = false;
    const TProspec* FObjData = nullptr;  // not owned
    QString FCellPhone;
    qint64 FId = 0;
    QString FName;
    QString FPhone;
    QString FPhone2;
    int FHotLeadId = 0;
    TDateTime FLastActivity;
    TDateTime FNextAction;
    QString FSalemanIdName;
    QString FStatusRIdTitle;
    int FProspectStageId = 0;
    int FProspectStatusId = 0;
    QString FCustomCod;
    qint64 FCustomId = 0;
    QString FEmail;
    QString FClubName;
};

// The arguments of one search, as the screen gathers them.
struct TProspecSearchArgs {
    QString ProspecFilter;
    int SearchColumnForProspecId = 1;
    int CompanyId = 0;
    int ClubId = -9999999;
    int SalemanId = -9999999;
    int ProspectStatusId = 0;
    int StageId = -9999999;
    int StatusRIdS = -9999999;
    int StatusRIdC = -9999999;
    bool Disabled = false;
    TMemberStatusReason MemberStatusReason = TMemberStatusReason::msrLeadingSource;
    int NumberOfRecords = 50;
    int PageIndex = 0;
    int SortBy = 0;
    int SortDirection = 1;
    int ProspectDate = 0;
    TDateTime StartDate;
    TDateTime EndDate;
};

// One page as a worker fetched it: the client keeps the prospects alive.
struct TProspecSearchPage {
    std::shared_ptr<TDBClientProspec> Client;
    std::shared_ptr<TDBList<TProspec>> List;
    std::vector<TObjGenericProspecData> Rows;
    int Total = 0;
    bool StatusRIsLeadingSource = true;
};

class TProspecSearchModel : public TGridModel {
    Q_OBJECT
public:
    explicit TProspecSearchModel(QObject* aParent = nullptr);
    void SetRows(std::vector<TObjGenericProspecData> aRows);
    std::vector<TObjGenericProspecData>& Rows() { return FRows; }
    const TObjGenericProspecData* Row(int aRow) const;
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;
    QVariant ExportValue(int aRow, int aField) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    // Fields the column chooser offers (tag 0, 1 or 2).
    QStringList ChooserFields() const;

private:
    std::vector<TObjGenericProspecData> FRows;
};

class TViewModelProspecSearchV2 : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int AllId = -9999999;
    using TFailed = std::function<void(const QString&)>;

    explicit TViewModelProspecSearchV2(QObject* aParent = nullptr);
    ~TViewModelProspecSearchV2() override;

    TProspecSearchModel* adsData() const { return FData; }
    int ListTotal() const { return FListTotal; }
    bool HasRowList() const { return FHasRowList; }
    // The date kinds of the "Data" list (ids 0 to 3).
    const QList<TEnumForBinding>& ProspectDateEnumBinding() const { return FProspectDateEnumBinding; }

    // --- Search ---------------------------------------------------------------
    // Runs the search; aDone on the GUI thread once the rows are shown.
    void GetAllByGenericFilter(const TProspecSearchArgs& aArgs, std::function<void()> aDone, TFailed aFailed);
    // The worker's part (also for the benchmark): the page and its count.
    static TProspecSearchPage Search(const TProspecSearchArgs& aArgs);
    // The filter text sent for a search column: a search by id keeps the
    // number only ("prs12" -> "12"); false when the text names no id (no
    // prospect can match).
    static bool FilterForColumn(const QString& aText, int aSearchColumn, QString& aFilter);
    // The label of the lead-source / reason column for a search.
    static QString StatusRTitleLabel(TMemberStatusReason aReason);

    int GetCountSelected() const;
    // The ids of the selected rows, in row order.
    QList<qint64> SelectedIds() const;
    // The selected rows not converted into members; aCountConverted the others.
    QList<qint64> GetSelectedProspecForStatusChange(int& aCountConvertedProspects) const;
    void SetAllSelected(bool aSelected);

    // --- Filters --------------------------------------------------------------
    int GetFilterClubId() const { return FClubId.Id(); }
    int GetFilterSalemanId() const { return FSalemanId.Id(); }
    int GetFilterStageId() const { return FStageId.Id(); }
    int GetFilterStatusRId() const { return FStatusRId.Id(); }
    const TEnumForBinding& ClubItem() const { return FClubId; }
    const TEnumForBinding& SalemanItem() const { return FSalemanId; }
    const TEnumForBinding& StageItem() const { return FStageId; }
    const TEnumForBinding& StatusRItem() const { return FStatusRId; }
    const TEnumForBinding& SaleManForChangeItem() const { return FSaleManForChange; }
    const TEnumForBinding& SearchColumnItem() const { return FSearchColumnForProspec; }
    void SetClub(const TClub* aClub);
    void SetStage(const TEnumForBinding* aStage);
    void SetSaleMan(const TSaleManView* aSaleMan);
    void SetStatusR(const TStatusR* aStatusR);
    void SetSaleManForChange(const TSaleManView* aSaleMan);
    int GetSaleManForChangeId() const { return FSaleManForChange.Id(); }
    int GetSearchColumnId() const { return FSearchColumnForProspec.Id(); }
    QString GetSearchColumnPromptText() const;
    void SetSearchColumnId(const TEnumForBinding* aSearchColumn);
    void LoadAllClub();

    // --- Opening ------------------------------------------------------------
    TProspecView* CreateNewProspec();
    TProspecView* GetProspecForOpen(const TObjGenericProspecData* aRow);

    // The bulk change of salesman of the selected rows.
    void SetSaleManOnProspec(int aSaleManId, std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             TFailed aFailed);

signals:
    // A filter item changed (the pickers show its text).
    void BindingChanged();

private:
    TProspecSearchModel* FData;
    std::shared_ptr<TDBClientProspec> FDBClientProspec;
    std::shared_ptr<TDBList<TProspec>> FProspecList;
    int FListTotal = 0;
    bool FHasRowList = false;
    QList<TEnumForBinding> FProspectDateEnumBinding;
    TEnumForBinding FClubId;
    TEnumForBinding FSalemanId;
    TEnumForBinding FStageId;
    TEnumForBinding FStatusRId;
    TEnumForBinding FSaleManForChange;
    TEnumForBinding FSearchColumnForProspec;
};

// Display texts of the calculated columns.
namespace ProspecSearchText {
QString IdLink(qint64 aId);
QString CustomCod(qint64 aCustomId, const QString& aCode);
QString HotLeadTag(int aHotLeadId);
QString StageTag(int aStatusId, int aStageId);
QString LastActivityDesc(TDateTime aLastActivity);
// aToday: the day the colour is judged against.
QString NextActionDesc(TDateTime aNextAction, TDateTime aToday);
// The picture name of a cell ("psgNew", "hlHot", ...).
QString StagePicture(int aStatusId, int aStageId);
QString HotLeadPicture(int aHotLeadId);
}  // namespace ProspecSearchText
