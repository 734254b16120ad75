/*
 * Lists the payments of a period by handing the base list model a column table, a cell reader, a
 * tick setter and a totals function, so that this class holds little beyond its filters. The
 * filters live in named bindings, and the constructor fills them before any load. A load copies
 * the bindings and the period into a query, which fetches the rows, sorts them for the grouping
 * and returns them together with their client. The cell reader then turns each row object into
 * grid values by column index. The grouping is stored in one place and applied to the columns in
 * another, so a change of grouping needs both calls.
 */
#include "ViewModel.DashboardCenter.Sales.PayMech.h"

#include "DB.Client.SalesReport.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Sales.Lists.h"
#include "Sys.VarSettingsVantor.h"

#include <algorithm>

namespace {

// The values are positions in PayMechFields, and the cell reader receives such a position. A
// column added, removed or moved there needs the same change here, or cells show another column's
// value.
enum TPayMechField { pmfIsSelected, pmfIdLink, pmfEntityCode, pmfEntityName, pmfMovement, pmfPayMech, pmfCredit, pmfGroup };

// The last column starts hidden and has the group type. It repeats the payment method as a link,
// and ConfigGrouping swaps it with the plain method column.
QList<TGridField> PayMechFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    QList<TGridField> f{{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false},
                        {QStringLiteral("IdLink"), QStringLiteral("Nº Documento"), 150, left, TGridFieldKind::Html, true, gftCount},
                        {QStringLiteral("EntityCode"), QStringLiteral("Código"), 120, left},
                        {QStringLiteral("EntityName"), QStringLiteral("Cliente"), 250, left},
                        {QStringLiteral("Movement"), QStringLiteral("Data Pagamento"), 140, left, TGridFieldKind::Date},
                        {QStringLiteral("PayMechDescription"), QStringLiteral("Meio de Pagamento"), 160, left},
                        SalesLists::MoneyField(QStringLiteral("Credit"), QStringLiteral("Total (%1)").arg(currency), 140),
                        {QStringLiteral("PayMechDescriptionGroup"), QString(), 20, left, TGridFieldKind::Html, false, gftGroup}};
    f[pmfIdLink].ReadOnly = true;
    return f;
}

// The order, count and then total, must match the two values that SummaryOf returns. The total
// takes gftNone because this row already shows a computed sum.
QList<TGridField> PayMechSummaryFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    TGridField total = SalesLists::MoneyField(QStringLiteral("Total"), QStringLiteral("VALOR TOTAL (%1)").arg(currency), 180, gftNone);
    total.Align = left;
    return {{QStringLiteral("CountDocument"), QStringLiteral("Nr. DOCUMENTOS"), 200, left, TGridFieldKind::Integer}, total};
}

// The cast is unchecked, so every row passed in must be a TAccMovDetailedView. GetSalesPayMech is
// what supplies them.
const TAccMovDetailedView& PayMechRow(const TDBObject& aRow) { return static_cast<const TAccMovDetailedView&>(aRow); }

}  // namespace

TViewModelDashboardCenterSalesPayMech::TViewModelDashboardCenterSalesPayMech(QObject* aParent)
    : TDashboardListViewModel(
          PayMechFields(),
          [](const TDBObject& aRow, int aField) -> QVariant {
              const TAccMovDetailedView& r = PayMechRow(aRow);
              switch (aField) {
              case pmfIsSelected: return r.IsSelected();
              case pmfIdLink: return DocumentLink(r.Id(), r.Description());
              case pmfEntityCode: return r.EntityCode();
              case pmfEntityName: return r.EntityName();
              // A zero date becomes an empty value, so the cell does not show a meaningless day.
              case pmfMovement: return r.Movement().IsZero() ? QVariant() : QVariant(r.Movement().Date());
              case pmfPayMech: return r.PayMechDescription();
              case pmfCredit: return r.Credit();
              case pmfGroup: return GroupLink(r.PayMechDescription());
              default: return {};
              }
          },
          [](TDBObject& aRow, bool aChecked) { static_cast<TAccMovDetailedView&>(aRow).SetIsSelected(aChecked); }, PayMechSummaryFields(),
          &TViewModelDashboardCenterSalesPayMech::SummaryOf, aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClubEnumBinding(settings.ClubId(), settings.ClubName());
    SetPayMechEnumBinding(DashboardList::kAll, DashboardList::AllText);
    // Storing the grouping does not touch the grid, hence the separate ConfigGrouping call with
    // the same value.
    SetGroupEnumBinding(gcdspmdPayMech);
    ConfigGrouping(gcdspmdPayMech);
}

void TViewModelDashboardCenterSalesPayMech::SetGroupEnumBinding(TGrouping aGrouping) {
    SetBinding(Group, int(aGrouping), aGrouping == gcdspmdPayMech ? QStringLiteral("Meio de Pagamento") : QStringLiteral("Não Agrupar"),
               QStringLiteral("TGroupColumnsDashboardSalesPayMechDetail"));
}

// Any stored id other than gcdspmdNonGrouped reads as grouped by method, so an unexpected id falls
// back to the constructor's default.
TViewModelDashboardCenterSalesPayMech::TGrouping TViewModelDashboardCenterSalesPayMech::GetGroupEnumBinding() const {
    return BindingId(Group) == int(gcdspmdNonGrouped) ? gcdspmdNonGrouped : gcdspmdPayMech;
}

// Exactly one of the two method columns is visible at a time, since showing both would repeat the
// same text.
void TViewModelDashboardCenterSalesPayMech::ConfigGrouping(TGrouping aGrouping) {
    const bool grouped = aGrouping == gcdspmdPayMech;
    Rows()->SetFieldVisible(QStringLiteral("PayMechDescription"), !grouped);
    Rows()->SetFieldVisible(QStringLiteral("PayMechDescriptionGroup"), grouped);
}

TDashboardListViewModel::TQuery TViewModelDashboardCenterSalesPayMech::GetSalesPayMech(const TDateTime& aStartDate,
                                                                                      const TDateTime& aEndDate) const {
    // Everything is captured by value and the object itself is not, so filters changed after this
    // call do not affect a query already made.
    return [mech = GetPayMechEnumBinding(), club = GetClubIdEnumBinding(), company = TSysVarSettingsVantor::GetInstance().CompanyId(),
            begin = aStartDate.DatePart(), end = SalesLists::EndOfDay(aEndDate), grouped = GetGroupEnumBinding() == gcdspmdPayMech] {
        auto client = std::make_shared<TDBClientSalesReport>();
        auto list = client->GetSalesPayMech(qint32(mech), begin, end, qint32(club), qint32(company));
        TDashboardLoaded loaded = DashboardList::LoadedOf(std::move(client), std::move(list));
        // Grouped rows are sorted by method so that those of one group lie next to each other;
        // flat rows go by customer.
        SortByColumn(loaded.Rows, grouped ? QStringLiteral("PayMechDescription") : QStringLiteral("EntityName"));
        return loaded;
    };
}

const TAccMovDetailedView* TViewModelDashboardCenterSalesPayMech::Row(int aRow) const {
    return static_cast<const TAccMovDetailedView*>(Rows()->Row(aRow));
}

TInvoice* TViewModelDashboardCenterSalesPayMech::GetInvoiceForOpen(qint64 aInvoiceId) { return SalesLists::InvoiceForOpen(*this, aInvoiceId); }

// The method is compared exactly, case included, unlike the folded comparison of the sort. The
// text passed in must therefore be the row's own description.
void TViewModelDashboardCenterSalesPayMech::SelectRowsByGroup(TGrouping aGrouping, const QString& aPayMechDescription, bool aSelectValue) {
    const int check = Rows()->CheckField();
    for (int r = 0; r < Rows()->RowCount(); ++r)
        if (aGrouping == gcdspmdNonGrouped || Row(r)->PayMechDescription() == aPayMechDescription) Rows()->SetChecked(r, check, aSelectValue);
    // One notice covers the whole range after the loop. The test keeps an empty grid from
    // announcing a last row of -1.
    if (Rows()->RowCount() > 0) Rows()->RowsChanged(0, Rows()->RowCount() - 1);
}

QString TViewModelDashboardCenterSalesPayMech::DocumentLink(qint64 aId, const QString& aDocumentNo) {
    return QStringLiteral(" ") + SalesLists::Link(QString::number(aId), TSysVarSettingsVantor::GetInstance().GridLinkColor(), aDocumentNo);
}

// Every group link has the same anchor "0", so the method can be told from the text but not from
// the anchor.
QString TViewModelDashboardCenterSalesPayMech::GroupLink(const QString& aPayMechDescription) {
    return SalesLists::Link(QStringLiteral("0"), QStringLiteral("#232B31"), aPayMechDescription);
}

// The column name selects a getter through a member pointer, and one comparison then serves both
// columns. An unknown name returns false before the sort starts.
bool TViewModelDashboardCenterSalesPayMech::SortByColumn(QList<TDBObject*>& aRows, const QString& aColumn) {
    const QString& (TAccMovDetailedView::*text)() const = nullptr;
    if (aColumn == QLatin1String("EntityName")) text = &TAccMovDetailedView::EntityName;
    else if (aColumn == QLatin1String("PayMechDescription")) text = &TAccMovDetailedView::PayMechDescription;
    else return false;
    std::stable_sort(aRows.begin(), aRows.end(), [text](const TDBObject* a, const TDBObject* b) {
        const TAccMovDetailedView& l = PayMechRow(*a);
        const TAccMovDetailedView& r = PayMechRow(*b);
        // With equal folded text the earlier payment comes first: two payments of one customer on
        // 3 and 5 March stay in that order. Rows equal in both keep the order they were loaded in.
        const int c = SalesLists::CompareFolded((l.*text)(), (r.*text)());
        if (c != 0) return c < 0;
        return l.Movement() < r.Movement();
    });
    return true;
}

QVariantList TViewModelDashboardCenterSalesPayMech::SummaryOf(const QList<TDBObject*>& aRows) {
    DashboardList::TCents total;
    // Rounding happens per row and not on the sum: two credits of 10.004 give 20.00, where
    // rounding their sum of 20.008 would give 20.01.
    for (const TDBObject* r : aRows) total.Add(PayMechRow(*r).Credit());
    return {int(aRows.size()), total.Value()};
}

std::optional<TSendRecipient> TViewModelDashboardCenterSalesPayMech::RecipientOf(const TDBObject& aRow, int aMailingType) {
    const TAccMovDetailedView& r = PayMechRow(aRow);
    return SalesLists::RecipientOf({r.EntityId(), r.EntityCode(), r.EntityName(), r.EntityCellPhone(), r.EntityEmail(), r.MarketingPromotionsAuth()},
                                   aMailingType);
}
