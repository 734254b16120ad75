#pragma once
// "Resumo de Vendas": the sales of a period summed along one grouping
// (staff of a kind, sub-families in their families, products and plans,
// days or months), each row's code a link to the detail of its value.

#include "Frame.FilterParams.h"
#include "ViewModel.DashboardList.h"

class TTopSalesReportView;

namespace SalesGrouping {
// The groupings of the sales summary and detail.
enum TSalesGrouping : int {
    gcdsdNonGrouped = 0, gcdsdClient, gcdsdSaleMan, gcdsdNutrio, gcdsdTrainer, gcdsdFamily, gcdsdSubFamily, gcdsdProduct, gcdsdDay,
    gcdsdMonth, gcdsdPeriodicProd, gcdsdNoPeriodicProd
};
// Any other value: no grouping.
TSalesGrouping FromId(int aId);
QString Singular(TSalesGrouping aGrouping);
QString Plural(TSalesGrouping aGrouping);
}  // namespace SalesGrouping

class TViewModelDashboardCenterSalesResumeV2 : public TDashboardListViewModel {
    Q_OBJECT
public:
    using TGrouping = SalesGrouping::TSalesGrouping;
    static inline const QString Club = QStringLiteral("Club");

    explicit TViewModelDashboardCenterSalesResumeV2(TGrouping aGrouping, QObject* aParent = nullptr);

    TGrouping Grouping() const { return FGrouping; }
    void SetClubEnumBinding(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    int GetClubIdEnumBinding() const { return BindingId(Club); }
    QString GetClubNameEnumBinding() const { return BindingText(Club); }

    // The query of a load for the grouping (groupings 0 and 1: no call, no rows).
    TQuery LoadData(const TDateTime& aStartDate, const TDateTime& aEndDate);
    // The club and period of the rows shown (the last load's).
    const TFrameFilterParams& Shown() const { return FShown; }
    const TTopSalesReportView* Row(int aRow) const;

    // The detail's record of a clicked code: the period and club of the rows
    // shown, the row's staff, sub-family, product, day or month.
    TFrameFilterParams DetailRecord(const QString& aAnchor) const;

    // --- Rules (tests read them) ----------------------------------------------
    static QString IdLinkOf(TGrouping aGrouping, const TTopSalesReportView& aRow);
    static QString DescriptionOf(TGrouping aGrouping, const TTopSalesReportView& aRow);
    // The date of a day or month row.
    static TDateTime RowDate(const TTopSalesReportView& aRow);
    // "dd-mm-yyyy" (day) or the long month name and year (month).
    static QString DateAnchor(TGrouping aGrouping, const TTopSalesReportView& aRow);
    // Blanks appended up to 10 characters.
    static QString Padded(const QString& aText);
    // Families then sub-families, folded.
    static void SortByFamily(QList<TDBObject*>& aRows);
    // The summary's row: the count and the sums (money in whole cents).
    static QVariantList SummaryOf(const QList<TDBObject*>& aRows);
    static QString CountCaption(TGrouping aGrouping);

private:
    void ConfigDataColumns();
    void OwnerChanged(const std::shared_ptr<void>& aOwner) override;

    TGrouping FGrouping;
    TFrameFilterParams FShown;
    TFrameFilterParams FNext;  // the load running: shown once it lands
};
