#pragma once
// "Detalhe de vendas": every document line sold in a period, one row per
// line, with its customer, staff, product and amounts; filters by club,
// staff, family or sub-family, product or plan, series and document type;
// an optional grouping column; ticks whose customers get a message.

#include "Frame.FilterParams.h"
#include "ViewModel.DashboardCenter.Sales.ResumeV2.h"
#include "ViewModel.DashboardList.h"

class TInvoice;
class TTopSalesReportView;

class TViewModelDashboardCenterSalesDetailV2 : public TDashboardListViewModel {
    Q_OBJECT
public:
    using TGrouping = SalesGrouping::TSalesGrouping;
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Staff = QStringLiteral("Staff");
    static inline const QString ProdGrp = QStringLiteral("ProdGrp");
    static inline const QString DocSct = QStringLiteral("DocSct");
    static inline const QString InvSeCu = QStringLiteral("InvSeCu");
    static inline const QString Product = QStringLiteral("Product");

    explicit TViewModelDashboardCenterSalesDetailV2(QObject* aParent = nullptr);

    // --- Filters ----------------------------------------------------------------
    void SetClubEnumBinding1(int aClubId, const QString& aClubName) { SetBinding(Club, aClubId, aClubName); }
    int GetClubIdEnumBinding() const { return BindingId(Club); }
    // A picked person (its type -9999997: "Todos" of no type).
    void SetEntityViewFilter(int aId, int aEntityTypeId, const QString& aName);
    // From an opening record: plain when the id is -9999997.
    void SetEntityViewFilterFromRecord(int aId, int aEntityTypeId, const QString& aName);
    int GetEntityViewFilterId() const { return BindingId(Staff); }
    int GetEntityViewFilterEntityTypeId() const { return FStaffType; }
    void SetProdGrpByIdAndDesc(int aProdGrpId, int aProdGTId, const QString& aProdGrpDesc, const QString& aProdGTDesc);
    int GetProdGrpId() const { return BindingId(ProdGrp); }
    int GetProdGTId() const { return FProdGTId; }
    int ProdGrpOrTProdGTId() const { return ProdGrpFilterOf(GetProdGTId(), GetProdGrpId()).first; }
    int ProdGrpFilter() const { return ProdGrpFilterOf(GetProdGTId(), GetProdGrpId()).second; }
    void SetDocSctIdEnumBinding(int aId, const QString& aDescription) { SetBinding(DocSct, aId, aDescription); }
    int GetDocSctIdEnumBinding() const { return BindingId(DocSct); }
    void SetInvSeCuIdEnumBinding(int aId, const QString& aName) { SetBinding(InvSeCu, aId, aName); }
    int GetInvSeCuIdEnumBinding() const { return BindingId(InvSeCu); }
    void SetProductIdEnumBinding1(int aProductId, int aPeriodicProduct, const QString& aProductName);
    int GetProductIdEnumBinding() const { return BindingId(Product); }
    int GetPeriodicEnumBinding() const { return FPeriodic; }

    // The opening record: period, club, the staff, family or product of its
    // grouping. The group column's field name it chooses.
    QString ApplyOpeningRecord(const TFrameFilterParams& aParams);
    // Every group column hidden but the grouping's (none for "NoGroup"); its field name.
    QString ConfigGroup(TGrouping aGrouping);
    static QString GroupFieldOf(TGrouping aGrouping);
    static TGrouping GetGroupByName(const QString& aFieldName);
    // The group columns' field names and captions, in field order ("Agrupar").
    QList<QPair<QString, QString>> GroupEntries() const;

    // The query of a load with the filters, rows sorted for the group column.
    TQuery GetTopSalesReportDetail(const TDateTime& aStartDate, const TDateTime& aEndDate, const QString& aGroupColumnName) const;

    const TTopSalesReportView* Row(int aRow) const;
    TInvoice* GetInvoiceForOpen(qint64 aId);
    // Rows whose value of the grouping equals aGroupValue take the state (10
    // and 11 compare as 7); recounted by GetCountSelected.
    void SelectRowsByGroup(TGrouping aGroupType, const QString& aGroupValue, bool aSelectValue);

    // --- Rules (tests read them) ----------------------------------------------
    // (aProdGrpOrProdGTId, aProdGrpFilter) of a family and sub-family pair.
    static QPair<int, int> ProdGrpFilterOf(int aProdGTId, int aProdGrpId);
    // "(C) name", "(P) name", "(N) name" for staff types 4, 5, 6.
    static QString StaffName(int aEntityTypeId, const QString& aName);
    static QString DocumentNoLink(const TTopSalesReportView& aRow);
    // The value a row shows in a group column (plain) and its cell (a link).
    static QString GroupValue(TGrouping aGrouping, const TTopSalesReportView& aRow);
    static QString GroupCell(TGrouping aGrouping, const TTopSalesReportView& aRow);
    static void SortByColumn(QList<TDBObject*>& aRows, const QString& aGroupColumnName);
    static QVariantList SummaryOf(const QList<TDBObject*>& aRows);
    static std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType);

private:
    int FStaffType = -9999997;
    int FProdGTId = -9999999;
    int FPeriodic = -9999999;
};
