#pragma once
// The prospects of the message centre: the filters (club, salesman, stage,
// lead source or reason of loss), the sort columns and date kinds, the
// search arguments they make, one page of prospects from the prospect
// search, the number of matches, ticks and what the sending panel takes.

#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "SendMailing.Recipient.h"
#include "ViewModel.Base.h"
#include "ViewModel.DashboardList.h"
#include "ViewModel.Prospec.SearchV2.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

class TClub;
class TDBObject;
class TSaleManView;
class TStatusR;

namespace MessageCenterProspec {
constexpr int kAll = -9999999;
enum TStatusChoice : int { scOpen = 0, scWon = 1, scLost = 2 };
// The reason caption of the drawer for a status.
QString ReasonCaption(int aStatus);
// The cell texts.
QString IdLink(qint64 aId);
QString CellPhoneCalc(const QString& aCellPhone);
QString CustomCodLink(qint64 aCustomId, const QString& aCode);
QString StageTag(int aStatusId, int aStageId);
QString HotLeadTag(int aHotLeadId);
QString DayText(TDateTime aDate);
}  // namespace MessageCenterProspec

class TViewModelProspecSearch;

class TMessageCenterProspecModel : public TGridModel {
    Q_OBJECT
public:
    explicit TMessageCenterProspecModel(TViewModelProspecSearch* aOwner);
    int RowCount() const override;
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;
    // The stage and warmth pictures draw their own caption: the text they
    // carry (exports, sorting) is not shown beside them.
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;

private:
    TViewModelProspecSearch* FOwner;
};

class TViewModelProspecSearch : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelProspecSearch(QObject* aParent = nullptr);
    ~TViewModelProspecSearch() override;

    TMessageCenterProspecModel* adsData() const { return FModel; }
    int RowCount() const { return int(FRows.size()); }
    const TObjGenericProspecData* Row(int aRow) const;
    TObjGenericProspecData* Row(int aRow);
    int ListTotal() const { return FListTotal; }
    const QList<TEnumForBinding>& SortList() const { return FSortList; }
    const QList<TEnumForBinding>& ProspectDateEnumBinding() const { return FProspectDateEnumBinding; }

    // --- Filters: one binding per picker, by its name ----------------------------
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Saleman = QStringLiteral("Saleman");
    static inline const QString Stage = QStringLiteral("Stage");
    static inline const QString StatusR = QStringLiteral("StatusR");

    TDashboardBindings& Bindings() { return FBindings; }
    int GetFilterClubId() const { return FBindings.Id(Club); }
    int GetFilterSalemanId() const { return FBindings.Id(Saleman); }
    int GetFilterStageId() const { return FBindings.Id(Stage); }
    int GetFilterStatusRId() const { return FBindings.Id(StatusR); }
    const TEnumForBinding& ClubItem() const { return Item(Club); }
    const TEnumForBinding& SalemanItem() const { return Item(Saleman); }
    const TEnumForBinding& StageItem() const { return Item(Stage); }
    const TEnumForBinding& StatusRItem() const { return Item(StatusR); }
    // The id of a sort combo index (0 without one).
    int GetSortTypeId(int aIndex) const;
    void SetClub(const TClub* aClub);
    void SetClub(int aId, const QString& aName);
    void SetSaleMan(const TSaleManView* aSaleMan);
    void SetSaleMan(int aId, const QString& aName);
    void SetStage(int aId, const QString& aDescription);
    // No reason: back at "Todos".
    void SetStatusR(const TStatusR* aStatusR);
    void SetStatusR(int aId, const QString& aTitle);

    // The search arguments: the filters, the status and its reasons, the
    // page, the sort and the dates (begin at its day's start, end at its
    // day's last millisecond).
    TProspecSearchArgs Args(const QString& aText, int aStatus, int aRowsPerPage, int aPage, int aSortIndex, int aSortDirection,
                            int aProspectDate, const QDate& aBegin, const QDate& aEnd, int aCompanyId) const;

    // --- Load ---------------------------------------------------------------------
    // Replaces the page; a failure leaves none.
    void GetAllByGenericFilterForMailing(const TProspecSearchArgs& aArgs, std::function<void()> aDone,
                                         std::function<void(const QString&)> aFailed, std::function<void()> aFinally);
    void SetPage(TProspecSearchPage aPage);
    // The reason column's caption of the last load.
    QString ReasonColumnCaption() const;

    // --- Ticks and hand-over ---------------------------------------------------------
    int GetCountSelected() const;
    QList<TSendRecipient> Recipients(int aMailingType) const;

    // --- Opening -----------------------------------------------------------------------
    TDBObject* ProspecForOpen(int aRow);
    TDBObject* CustomForOpen(int aRow);

signals:
    void BindingChanged();

private:
    // Every binding is set from the start.
    const TEnumForBinding& Item(const QString& aName) const { return *FBindings.Find(aName); }

    TMessageCenterProspecModel* FModel;
    TProspecSearchPage FPage;
    std::vector<TObjGenericProspecData> FRows;
    int FListTotal = 0;
    TDashboardBindings FBindings;
    QList<TEnumForBinding> FSortList;
    QList<TEnumForBinding> FProspectDateEnumBinding;
    std::vector<std::unique_ptr<TDBObject>> FOpened;
};
