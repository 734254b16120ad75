/*
 * Backs three lists of money: payments for classes, products still pending, and receipts. Each
 * constructor gives the base list a column table, a cell function and a summary function. Each
 * load method reads the filters at once, cuts the period to whole days and returns a closure that
 * fetches the rows and hands them over with the object that owns them. The pending products also
 * set which group column is visible before the load and sort the rows inside it. The receipts keep
 * one status in the list but out of the sums.
 */
#include "ViewModel.Sales.Dashboard.h"

#include "DB.Client.Documen.h"
#include "DB.Client.PenProd.h"
#include "DB.Client.Specific.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "SysMisc.h"
#include "Sys.VarSettingsVantor.h"

#include <algorithm>

namespace {

const Qt::Alignment kSalesLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kSalesRight = Qt::AlignRight | Qt::AlignVCenter;

// Called while the column tables are built, so the currency in a heading is the one set when the
// view model was constructed.
QString SalesCurrency() { return TSysVarSettingsVantor::GetInstance().CurrencyCode(); }

// Puts the rounding format of the settings and the money flag on a numeric column, so that the
// amounts of all three lists look alike. The format is copied when the table is built; a later
// change of the setting reaches only view models made after it. Without a tag the column takes no
// part in the grid's sums.
TGridField SalesMoneyField(const QString& aName, const QString& aLabel, int aWidth, Qt::Alignment aAlign, int aTag = gftNone) {
    TGridField f{aName, aLabel, aWidth, aAlign, TGridFieldKind::Number, true, aTag};
    f.Format = TSysVarSettingsVantor::GetInstance().PrinterRound();
    f.Money = true;
    return f;
}

// ---------------------------------------------------------------- class payments

enum TClassProfitField { cpCode, cpName, cpDescription, cpProductCode, cpDate, cpProfit, cpGroup };

QList<TGridField> ClassProfitFields() {
    // The entries must keep the order of TClassProfitField, whose values the cell function
    // switches on. The tags divide the work in a group: EntityName is counted, Profit is summed
    // and GroupCalc is what the rows are grouped by.
    return {{QStringLiteral("CustomCod"), QStringLiteral("Código"), 178, kSalesLeft},
            {QStringLiteral("EntityName"), QStringLiteral("Cliente"), 200, kSalesLeft, TGridFieldKind::Text, true, gftCount},
            {QStringLiteral("Description"), QStringLiteral("Observação"), 248, kSalesLeft},
            {QStringLiteral("ProductCode"), QStringLiteral("Cód. Produto"), 248, kSalesLeft},
            {QStringLiteral("BeginDate"), QStringLiteral("Data"), 109, kSalesLeft, TGridFieldKind::Date},
            SalesMoneyField(QStringLiteral("Profit"), QStringLiteral("Total (%1)").arg(SalesCurrency()), 109, kSalesRight, gftSum),
            {QStringLiteral("GroupCalc"), QStringLiteral("Aula"), 198, kSalesLeft, TGridFieldKind::Text, true, gftGroup}};
}

QList<TGridField> ClassProfitSummaryFields() {
    return {{QStringLiteral("Count"), QStringLiteral("Nr. PARTICIPAÇÕES"), 260, kSalesLeft, TGridFieldKind::Integer},
            SalesMoneyField(QStringLiteral("Total"), QStringLiteral("TOTAL (%1)").arg(SalesCurrency()), 260, kSalesLeft)};
}

// ---------------------------------------------------------------- pending products

enum TPenProdField { ppIdLink, ppName, ppProduct, ppDelivery, ppQuantity, ppUnitPrice, ppTotal, ppNoGroup, ppClientGroup };

QList<TGridField> PenProdFields() {
    // The order is that of TPenProdField. The two group columns at the end have their visibility
    // set by GetAllPending, which finds them by the names "NoGroup" and "CustomCodGroup", so a
    // name changed here must be changed there too.
    QList<TGridField> f{{QStringLiteral("IdLink"), QStringLiteral("Código"), 167, kSalesLeft, TGridFieldKind::Html},
                        {QStringLiteral("MemberId.Name"), QStringLiteral("Cliente"), 200, kSalesLeft},
                        {QStringLiteral("OthProdId.Description"), QStringLiteral("Produto"), 250, kSalesLeft},
                        {QStringLiteral("DeliveryDate"), QStringLiteral("Data Entrega"), 150, kSalesLeft, TGridFieldKind::Date},
                        {QStringLiteral("Quantity"), QStringLiteral("Qtd."), 80, kSalesRight, TGridFieldKind::Integer},
                        SalesMoneyField(QStringLiteral("UnitPrice"), QStringLiteral("Valor Unitário (%1)").arg(SalesCurrency()), 90, kSalesRight),
                        SalesMoneyField(QStringLiteral("Total"), QStringLiteral("Total (%1)").arg(SalesCurrency()), 90, kSalesRight, gftSum),
                        {QStringLiteral("NoGroup"), QStringLiteral("Não Agrupar"), 100, kSalesLeft, TGridFieldKind::Text, false, gftGroup},
                        {QStringLiteral("CustomCodGroup"), QStringLiteral("Cliente"), 200, kSalesLeft, TGridFieldKind::Text, false, gftGroup}};
    f[ppIdLink].ReadOnly = true;
    return f;
}

QList<TGridField> PenProdSummaryFields() {
    return {{QStringLiteral("Count"), QStringLiteral("Nr. REGISTOS"), 260, kSalesLeft, TGridFieldKind::Integer},
            SalesMoneyField(QStringLiteral("Total"), QStringLiteral("TOTAL PENDENTE (%1)").arg(SalesCurrency()), 320, kSalesLeft)};
}

// ---------------------------------------------------------------- receipts

enum TReceiptField { rfStatus, rfNo, rfDate, rfClub, rfCode, rfName, rfTaxNr, rfInvoices, rfPayMech, rfTotal };

QList<TGridField> ReceiptFields() {
    // PaymentTotal has no sum tag, unlike the totals of the other two lists. The sum shown for
    // receipts is the one from SummaryOf, which leaves out the rows of status 1.
    return {{QStringLiteral("PaymentStatus"), QStringLiteral(" "), 29, Qt::AlignCenter, TGridFieldKind::Html},
            {QStringLiteral("PaymentNo"), QStringLiteral("Nº Recibo"), 128, kSalesLeft},
            {QStringLiteral("PaymentDate"), QStringLiteral("Data"), 88, kSalesLeft, TGridFieldKind::Date},
            {QStringLiteral("ClubName"), QStringLiteral("Clube"), 120, kSalesLeft},
            {QStringLiteral("EntityCode"), QStringLiteral("Código"), 82, kSalesLeft},
            {QStringLiteral("EntityName"), QStringLiteral("Nome"), 200, kSalesLeft},
            {QStringLiteral("EntityTaxPayerNumber"), QStringLiteral("NIF"), 87, kSalesLeft},
            {QStringLiteral("InvoiceDescription"), QStringLiteral("Doc. Liquidados (%1)").arg(SalesCurrency()), 261, kSalesLeft},
            {QStringLiteral("PayMechDescription"), QStringLiteral("Meios Pagamento (%1)").arg(SalesCurrency()), 183, kSalesLeft},
            SalesMoneyField(QStringLiteral("PaymentTotal"), QStringLiteral("Total (%1)").arg(SalesCurrency()), 128, kSalesRight)};
}

QList<TGridField> ReceiptSummaryFields() {
    return {{QStringLiteral("CountDocument"), QStringLiteral("Nr. DOCUMENTOS"), 260, kSalesLeft, TGridFieldKind::Integer},
            SalesMoneyField(QStringLiteral("Total"), QStringLiteral("TOTAL (%1)").arg(SalesCurrency()), 260, kSalesLeft)};
}

// Gives only the day of a date and time, and an empty value for a zero date, so an unset date
// shows as a blank cell. The three lists share it for their Date columns.
QVariant SalesDay(const TDateTime& aValue) { return aValue.IsZero() ? QVariant() : QVariant(aValue.Date()); }

}  // namespace

// ---------------------------------------------------------------- class payments

TViewModelSpecific::TViewModelSpecific(QObject* aParent)
    : TDashboardListViewModel(
          ClassProfitFields(),
          [](const TDBObject& aRow, int aField) -> QVariant {
              // Unchecked cast: it holds because GetAll fills the rows with this type and no
              // other.
              const auto& r = static_cast<const TZ_ClassProfitView&>(aRow);
              switch (aField) {
              case cpCode: return r.CustomCod();
              case cpName: return r.EntityName();
              case cpDescription: return r.Description();
              case cpProductCode: return r.ProductCode();
              case cpDate: return SalesDay(r.BeginDate());
              case cpProfit: return r.Profit();
              case cpGroup: return GroupCalc(r);
              default: return {};
              }
          },
          {}, ClassProfitSummaryFields(), &TViewModelSpecific::SummaryOf, aParent) {
    // The list starts without a member filter, in the same state that SetMember gives for no
    // member.
    SetBinding(Member, DashboardList::kAll, QString());
}

void TViewModelSpecific::SetMember(const TDBObject* aMember) {
    // The cast yields null both for a null argument and for an object of another type, and either
    // one clears the filter. The id and the name are set together, so the text shown always
    // belongs to the member searched for.
    const auto* person = dynamic_cast<const TEntityView*>(aMember);
    if (person) SetBinding(Member, int(person->Id()), person->Name());
    else SetBinding(Member, DashboardList::kAll, QString());
}

TDashboardListViewModel::TQuery TViewModelSpecific::GetAll(const TDateTime& aBeginDate, const TDateTime& aEndDate) const {
    // Everything the query needs is worked out here, when the method is called, and the closure
    // does not use the view model. DatePart drops the time: a period from 1 May 09:15 to 31 May
    // 18:40 is sent as the days 1 May and 31 May.
    return [begin = aBeginDate.DatePart(), end = aEndDate.DatePart(), member = GetMemberId()] {
        // The list is declared after the client and is therefore destroyed before it.
        struct TOwner {
            TDBClientSpecific Client;
            TDBOwnedList<TZ_ClassProfitView> List;
        };
        auto owner = std::make_shared<TOwner>();
        owner->List = owner->Client.GetClassProfit(begin, end, member);
        TDashboardLoaded loaded;
        if (owner->List)
            for (TZ_ClassProfitView* r : *owner->List) loaded.Rows << r;
        // The rows are bare pointers into the list, so the load has to carry the owner for as long
        // as the rows are in use.
        loaded.Owner = owner;
        return loaded;
    };
}

const TZ_ClassProfitView* TViewModelSpecific::Row(int aRow) const { return static_cast<const TZ_ClassProfitView*>(Rows()->Row(aRow)); }

// Builds the heading of a class from its start time, weekday and description. An empty part is
// left out with its separator: 18:30, "Seg" and "Yoga" give "18:30 | Seg | Yoga", and without the
// weekday "18:30 | Yoga". The time is always there, so the text never begins with a separator.
QString TViewModelSpecific::GroupCalc(const TZ_ClassProfitView& aRow) {
    QString text = aRow.ClassStart().Time().toString(QStringLiteral("hh:mm"));
    if (!aRow.DayWkDesc().isEmpty()) text += QStringLiteral(" | ") + aRow.DayWkDesc();
    if (!aRow.ClassXDesc().isEmpty()) text += QStringLiteral(" | ") + aRow.ClassXDesc();
    return text;
}

QVariantList TViewModelSpecific::SummaryOf(const QList<TDBObject*>& aRows) {
    // The amounts are added through TCents and turned back into a number once, at the end. The
    // result follows ClassProfitSummaryFields: first the count, then the total.
    DashboardList::TCents total;
    for (const TDBObject* o : aRows) total.Add(static_cast<const TZ_ClassProfitView*>(o)->Profit());
    return {int(aRows.size()), total.Value()};
}

TGridGroupOptions TViewModelSpecific::Grouping() {
    // The two texts go with the tagged columns of ClassProfitFields, the count with EntityName and
    // the sum with Profit. The number of groups is not shown.
    TGridGroupOptions o;
    o.CountFormat = QStringLiteral("Participantes: %g");
    o.SumFormat = QStringLiteral("Total: %n");
    o.MergeSummary = false;
    o.Summary = true;
    o.ShowGroupCount = false;
    return o;
}

// ---------------------------------------------------------------- pending products

TViewModelPenProdDashboard::TViewModelPenProdDashboard(QObject* aParent)
    : TDashboardListViewModel(
          PenProdFields(),
          [](const TDBObject& aRow, int aField) -> QVariant {
              const auto& r = static_cast<const TPenProd&>(aRow);
              // A pending product may have no member. The link and both name columns test for this
              // and give empty text; the product is tested in the same way below.
              const TMember* m = r.MemberId();
              switch (aField) {
              case ppIdLink: return m ? DashboardList::MemberLink(m->Id(), m->CustomCod()) : QString();
              case ppName:
              // The visible client column and the group column share one text, so a group is
              // headed by the name its rows show.
              case ppClientGroup: return m ? m->Name() : QString();
              case ppProduct: return r.OthProdId() ? r.OthProdId()->Description() : QString();
              case ppDelivery: return SalesDay(r.DeliveryDate());
              case ppQuantity: return r.Quantity();
              case ppUnitPrice: return r.UnitPrice();
              case ppTotal: return Total(r);
              // The same empty text for each row, so this column never tells two rows apart.
              case ppNoGroup: return QString();
              default: return {};
              }
          },
          {}, PenProdSummaryFields(), &TViewModelPenProdDashboard::SummaryOf, aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClubEnumBinding(settings.ClubId(), settings.ClubName());
    // Goes through the setter, which supplies the text and the enum name along with the value.
    SetGroupEnumBinding(gcppClient);
    SetProductIdEnumBinding(DashboardList::kAll, DashboardList::AllText);
    // Two clients of one name are two groups.
    Rows()->SetGroupNumberOf([](const TDBObject& aRow, int) -> qint64 {
        const TMember* m = static_cast<const TPenProd&>(aRow).MemberId();
        // Groups are told apart by the member's id: ids 12 and 40 under the same name give the
        // numbers 12 and 40. Rows without a member all get 0.
        return m ? m->Id() : 0;
    });
}

void TViewModelPenProdDashboard::SetGroupEnumBinding(int aGroup) {
    // Any value other than gcppNonGrouped is taken as grouping by client, so the binding holds one
    // of the two values and the tests on it elsewhere need no third case.
    const int group = aGroup == gcppNonGrouped ? gcppNonGrouped : gcppClient;
    SetBinding(Group, group, group == gcppClient ? QStringLiteral("Cliente") : QStringLiteral("Não Agrupar"),
               QStringLiteral("TGroupColumnsPenProd"));
}

TDashboardListViewModel::TQuery TViewModelPenProdDashboard::GetAllPending(const TDateTime& aBeginDate, const TDateTime& aEndDate) {
    // Remembers the grouping this load is made with, apart from the picker, which may change while
    // the rows are on their way. The column visibility and the sort below both use this one value,
    // so they cannot disagree.
    FShownGrouping = GetGroupEnumBinding();
    // The columns are changed here, by the caller, and not in the closure, which must leave the
    // grid's rows object alone because it may run elsewhere. This is also why the method is not
    // const, as the other two loads are.
    Rows()->SetFieldVisible(QStringLiteral("NoGroup"), false);
    Rows()->SetFieldVisible(QStringLiteral("CustomCodGroup"), FShownGrouping == gcppClient);
    // The grouping is captured by value along with the filters, so a second call that changes
    // FShownGrouping does not affect the sort of the first.
    return [product = GetProductIdEnumBinding(), club = GetClubIdEnumBinding(), company = TSysVarSettingsVantor::GetInstance().CompanyId(),
            begin = aBeginDate.DatePart(), end = aEndDate.DatePart(), grouping = FShownGrouping] {
        struct TOwner {
            TDBClientPenProd Client;
            std::unique_ptr<TDBList<TPenProd>> List;
        };
        // Keeps the client and the list alive together; the sort below moves pointers and leaves
        // the list itself as it was.
        auto owner = std::make_shared<TOwner>();
        owner->List = owner->Client.GetAllPending(product, club, company, begin, end);
        TDashboardLoaded loaded;
        if (owner->List)
            for (TPenProd* r : *owner->List) loaded.Rows << r;
        // Sorted before the load is handed over, so the receiver gets the rows in their final
        // order and the work stays out of the caller's way.
        SortPending(loaded.Rows, grouping);
        loaded.Owner = owner;
        return loaded;
    };
}

const TPenProd* TViewModelPenProdDashboard::Row(int aRow) const { return static_cast<const TPenProd*>(Rows()->Row(aRow)); }

// Puts the rows in the order the chosen grouping needs. The keys are made once for each row and
// the sort compares those, so accents are not stripped again at each comparison. Afterwards the
// pointers are written back in the new order.
void TViewModelPenProdDashboard::SortPending(QList<TDBObject*>& aRows, int aGrouping) {
    struct TKey {
        QString Name, Code;
        qint64 Id = 0;
        TDBObject* Row = nullptr;
    };
    QList<TKey> keys;
    keys.reserve(aRows.size());
    for (TDBObject* o : aRows) {
        const TMember* m = static_cast<const TPenProd*>(o)->MemberId();
        TKey k;
        k.Row = o;
        // A row without a member keeps empty texts and id 0, so such rows have equal keys and end
        // up together.
        if (m) {
            // Names are compared without accents or capitals, so "Álvaro" and "alvaro" have the
            // same key. Ungrouped lists do not compare names and skip this step.
            if (aGrouping == gcppClient) k.Name = TSysMisc::RemoveAccent(m->Name()).toLower();
            k.Code = m->CustomCod();
            k.Id = m->Id();
        }
        keys << k;
    }
    // The sort is stable: rows with equal keys, such as several products of one client, keep the
    // order in which the query returned them.
    std::stable_sort(keys.begin(), keys.end(), [aGrouping](const TKey& a, const TKey& b) {
        if (aGrouping == gcppClient) {
            // The client's rows must be adjacent to form one group. Where two clients share a
            // name, the code decides: all the rows of "A1" come before those of "A2", and the two
            // do not mix.
            if (const int c = DashboardList::CompareText(a.Name, b.Name)) return c < 0;
            return DashboardList::CompareText(a.Code, b.Code) < 0;
        }
        // Ungrouped rows go by code, and by id where the codes are equal.
        if (const int c = DashboardList::CompareText(a.Code, b.Code)) return c < 0;
        return a.Id < b.Id;
    });
    // There is one key for each row, so the list is refilled in place and no row is lost or
    // repeated.
    for (int i = 0; i < keys.size(); ++i) aRows[i] = keys.at(i).Row;
}

// Quantity times unit price, as 3 at 2.50 gives 7.50. The cell and the summary both call this, so
// they agree on a row's amount.
double TViewModelPenProdDashboard::Total(const TPenProd& aRow) { return aRow.Quantity() * aRow.UnitPrice(); }

QVariantList TViewModelPenProdDashboard::SummaryOf(const QList<TDBObject*>& aRows) {
    DashboardList::TCents total;
    // Each row's total goes into the cents on its own, so the sum is that of the single rows and
    // not of an overall product.
    for (const TDBObject* o : aRows) total.Add(Total(*static_cast<const TPenProd*>(o)));
    return {int(aRows.size()), total.Value()};
}

// ---------------------------------------------------------------- receipts

TViewModelPaymentCustomDashboard::TViewModelPaymentCustomDashboard(QObject* aParent)
    : TDashboardListViewModel(
          ReceiptFields(),
          [](const TDBObject& aRow, int aField) -> QVariant {
              const auto& r = static_cast<const TPaymentCustomView&>(aRow);
              switch (aField) {
              case rfStatus:
                  // Status 1 is marked through Overdue. The other texts are escaped because the
                  // column is of the Html kind, where a "<" would otherwise be read as markup.
                  return r.PaymentStatusId() == 1 ? DashboardHelpers::Overdue(r.PaymentStatus()) : r.PaymentStatus().toHtmlEscaped();
              case rfNo: return r.PaymentNo();
              case rfDate: return SalesDay(r.PaymentDate());
              case rfClub: return r.ClubName();
              case rfCode: return r.EntityCode();
              // The name and the tax number below pass through helpers, so the cells may differ
              // from the fields stored in the row. Code that needs the text as shown should read
              // the cell.
              case rfName: return TSysMisc::DocumentCustomerName(r.EntityCode(), r.EntityName());
              case rfTaxNr: return TSysMisc::DocumentCustomerTaxNumber(r.EntityTaxPayerNumber());
              case rfInvoices: return r.InvoiceDescription();
              case rfPayMech: return r.PayMechDescription();
              case rfTotal: return r.PaymentTotal();
              default: return {};
              }
          },
          {}, ReceiptSummaryFields(), &TViewModelPaymentCustomDashboard::SummaryOf, aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClub(settings.ClubId(), settings.ClubName());
    // Starts with no entity chosen.
    SetEntity(nullptr);
}

QString TViewModelPaymentCustomDashboard::PeriodRefusal(const TDateTime& aBeginDate, const TDateTime& aEndDate) {
    // The check on the years comes first and its message wins when both checks refuse. An empty
    // result means that neither refused, so the caller can load.
    const QString year = DashboardHelpers::YearRefusal(aBeginDate, aEndDate);
    return year.isEmpty() ? DashboardHelpers::PeriodRefusal(aBeginDate, aEndDate) : year;
}

TDashboardListViewModel::TQuery TViewModelPaymentCustomDashboard::GetPaymentCustom(bool aIncludeCanceled, const TDateTime& aBeginDate,
                                                                                   const TDateTime& aEndDate) const {
    // The filters and the company are read now and the period is cut to days. Only
    // aIncludeCanceled is passed on as it came.
    return [company = TSysVarSettingsVantor::GetInstance().CompanyId(), club = GetClubId(), entity = GetEntityId(), aIncludeCanceled,
            begin = aBeginDate.DatePart(), end = aEndDate.DatePart()] {
        struct TOwner {
            TDBClientDocumen Client;
            std::unique_ptr<TDBList<TPaymentCustomView>> List;
        };
        // One shared object holds the client and the list, and is handed over with the rows that
        // point into it.
        auto owner = std::make_shared<TOwner>();
        owner->List = owner->Client.GetPaymentCustom(company, club, entity, aIncludeCanceled, begin, end);
        TDashboardLoaded loaded;
        if (owner->List)
            for (TPaymentCustomView* r : *owner->List) loaded.Rows << r;
        loaded.Owner = owner;
        return loaded;
    };
}

const TPaymentCustomView* TViewModelPaymentCustomDashboard::Row(int aRow) const {
    return static_cast<const TPaymentCustomView*>(Rows()->Row(aRow));
}

QVariantList TViewModelPaymentCustomDashboard::SummaryOf(const QList<TDBObject*>& aRows) {
    int count = 0;
    DashboardList::TCents total;
    for (const TDBObject* o : aRows) {
        const auto* r = static_cast<const TPaymentCustomView*>(o);
        // Receipts of 10.00, 5.00 with status 1, and 20.00 give a count of 2 and a total of 30.00,
        // although the grid lists three rows. The count is therefore kept by hand and not taken
        // from the size of the list.
        if (r->PaymentStatusId() == 1) continue;  // listed, never counted
        ++count;
        total.Add(r->PaymentTotal());
    }
    return {count, total.Value()};
}
