/*
 * Shows sales totals of a period with one row per staff member, sub-family, product, day or month,
 * according to a grouping fixed at construction. That grouping decides the column captions, the
 * server call, the text of each cell and the anchor of its link. A load first notes its period and
 * club as pending, and they become the shown ones when the base class reports a new owner. A
 * clicked anchor is matched back to its row and turned into the opening record of the detail list,
 * using the shown period and club. Link building and anchor matching must therefore stay in step.
 */
#include "ViewModel.DashboardCenter.Sales.ResumeV2.h"

#include "DB.Client.SalesReport.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Sales.Lists.h"
#include "SysMisc.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarSettingsVantor.h"

#include <algorithm>

namespace SalesGrouping {

// An id outside the range becomes gcdsdNonGrouped, which also keeps it usable as an index into
// kGroupingTexts. The check relies on the enum having no gaps between its first and last value.
TSalesGrouping FromId(int aId) {
    return aId >= gcdsdNonGrouped && aId <= gcdsdNoPeriodicProd ? TSalesGrouping(aId) : gcdsdNonGrouped;
}

namespace {
struct TGroupingTexts {
    const char* Singular;
    const char* Plural;
};
// Indexed by the grouping's numeric value, so the entries must follow the enum's order and a new
// grouping needs its pair here.
const TGroupingTexts kGroupingTexts[] = {
    {"Não Agrupar", "Não Agrupar"}, {"Cliente", "Clientes"},         {"Comercial", "Comerciais"},
    {"Nutricionista", "Nutricionistas"}, {"Professor", "Professores"}, {"Família", "Famílias"},
    {"Subfamília", "Subfamílias"}, {"Produto/Plano", "Produtos/Planos"}, {"Dia", "Dias"},
    {"Mês", "Mêses"},           {"Plano", "Planos"},             {"Produto/Serviço", "Produtos/Serviços"},
};
}  // namespace

// The value goes through FromId again because an enum can hold any cast integer, and a bad one
// would read past the table.
QString Singular(TSalesGrouping aGrouping) { return QString::fromUtf8(kGroupingTexts[FromId(aGrouping)].Singular); }
QString Plural(TSalesGrouping aGrouping) { return QString::fromUtf8(kGroupingTexts[FromId(aGrouping)].Plural); }

}  // namespace SalesGrouping

using namespace SalesGrouping;

namespace {

// Positions in ResumeFields; the cell reader switches on them, so both lists must change together.
enum TResumeField { rfIdLink, rfDescription, rfQuantity, rfDiscount, rfNet, rfAmount, rfProdGTDesc };
// Positions in ResumeSummaryFields, and also the order of the values that SummaryOf returns.
enum TResumeSummaryField { rsCount, rsQuantity, rsDiscount, rsNet, rsAmount };

// Description has no caption yet and ProdGTDesc starts hidden, because both depend on the grouping
// and are settled in ConfigDataColumns.
QList<TGridField> ResumeFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    TGridField quantity(QStringLiteral("Quantity"), QStringLiteral("Quantidade"), 140, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number,
                        true, gftSum);
    quantity.Format = QStringLiteral("###,##0.##");
    return {{QStringLiteral("IdLink"), QStringLiteral("Código"), 100, left, TGridFieldKind::Html, true, gftCount},
            {QStringLiteral("Description"), QString(), 300, left},
            quantity,
            SalesLists::MoneyField(QStringLiteral("DiscountAmount"), QStringLiteral("Desconto (%1)").arg(currency), 140),
            SalesLists::MoneyField(QStringLiteral("NetTotal"), QStringLiteral("Total s/ IVA (%1)").arg(currency), 140),
            SalesLists::MoneyField(QStringLiteral("AmountTotal"), QStringLiteral("Total (%1)").arg(currency), 140),
            {QStringLiteral("ProdGTDesc"), QStringLiteral("Família"), 200, left, TGridFieldKind::Text, false, gftGroup}};
}

QList<TGridField> ResumeSummaryFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    TGridField quantity(QStringLiteral("Quantity"), QStringLiteral("QUANTIDADE"), 180, left, TGridFieldKind::Number);
    quantity.Format = QStringLiteral("###,##0.##");
    // The count has no caption here; ConfigDataColumns sets it from CountCaption.
    QList<TGridField> f{{QStringLiteral("CountDocument"), QString(), 200, left, TGridFieldKind::Integer},
                        quantity,
                        SalesLists::MoneyField(QStringLiteral("DiscountTotal"), QStringLiteral("TOTAL DESCONTOS (%1)").arg(currency), 180, gftNone),
                        SalesLists::MoneyField(QStringLiteral("NetTotal"), QStringLiteral("TOTAL s/ IVA (%1)").arg(currency), 180, gftNone),
                        SalesLists::MoneyField(QStringLiteral("AmountTotal"), QStringLiteral("VALOR TOTAL (%1)").arg(currency), 180, gftNone)};
    // The loop needs the money columns to stay together at the end of the enum, from rsDiscount to
    // rsAmount.
    for (int i = rsDiscount; i <= rsAmount; ++i) f[i].Align = left;
    return f;
}

// An unchecked cast: the rows must be TTopSalesReportView objects, which is what each call in
// LoadData returns.
const TTopSalesReportView& ResumeRow(const TDBObject& aRow) { return static_cast<const TTopSalesReportView&>(aRow); }

}  // namespace

// The cell reader captures the constructor's argument because FGrouping does not exist yet while
// the base class is being built. An argument out of range gives empty link and description cells
// through the default cases. The tick setter is left empty, as these rows have no check column.
TViewModelDashboardCenterSalesResumeV2::TViewModelDashboardCenterSalesResumeV2(TGrouping aGrouping, QObject* aParent)
    : TDashboardListViewModel(
          ResumeFields(),
          [aGrouping](const TDBObject& aRow, int aField) -> QVariant {
              const TTopSalesReportView& r = ResumeRow(aRow);
              switch (aField) {
              case rfIdLink: return IdLinkOf(aGrouping, r);
              case rfDescription: return DescriptionOf(aGrouping, r);
              case rfQuantity: return r.Quantity();
              case rfDiscount: return r.DiscountAmount();
              case rfNet: return r.NetTotal();
              case rfAmount: return r.AmountTotal();
              case rfProdGTDesc: return r.ProdGTDesc();
              default: return {};
              }
          },
          {}, ResumeSummaryFields(), &TViewModelDashboardCenterSalesResumeV2::SummaryOf, aParent),
      FGrouping(FromId(aGrouping)) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClubEnumBinding(settings.ClubId(), settings.ClubName());
    // Must come last: it reads FGrouping and changes the row and summary models that the base
    // class has built.
    ConfigDataColumns();
}

// Each grouping adjusts a default set of captions and hidden columns, and the result is applied in
// one go at the end. Groupings without a case of their own keep the defaults, with only the family
// column hidden.
void TViewModelDashboardCenterSalesResumeV2::ConfigDataColumns() {
    QString idCaption = QStringLiteral("Código"), description = QStringLiteral("Descrição");
    QStringList hidden{QStringLiteral("ProdGTDesc")}, hiddenSummary;
    switch (FGrouping) {
    case gcdsdSaleMan:
    case gcdsdNutrio:
    case gcdsdTrainer:
        description = Singular(FGrouping);
        hidden << QStringLiteral("DiscountAmount");
        hiddenSummary << QStringLiteral("DiscountTotal");
        break;
    case gcdsdFamily:
    case gcdsdSubFamily:
        idCaption = QStringLiteral("ID");
        description = Singular(gcdsdSubFamily);
        // The list is replaced and not extended, which drops ProdGTDesc from it. The family column
        // thus becomes visible here and can group the sub-family rows.
        hidden = QStringList{QStringLiteral("DiscountAmount")};
        hiddenSummary << QStringLiteral("DiscountTotal");
        break;
    case gcdsdProduct:
    case gcdsdPeriodicProd:
    case gcdsdNoPeriodicProd:
        idCaption = QStringLiteral("ID");
        description = Singular(FGrouping);
        hidden << QStringLiteral("DiscountAmount");
        hiddenSummary << QStringLiteral("DiscountTotal");
        break;
    case gcdsdDay:
    case gcdsdMonth:
        // The link itself shows the day or month, so the description and quantity columns are
        // hidden. The discount stays visible, unlike in the staff, family and product groupings.
        idCaption = Singular(FGrouping);
        hidden << QStringLiteral("Description") << QStringLiteral("Quantity");
        hiddenSummary << QStringLiteral("Quantity");
        break;
    default: break;
    }
    Rows()->SetFieldLabel(QStringLiteral("IdLink"), idCaption);
    // A month's name and year take more than a code.
    if (FGrouping == gcdsdDay || FGrouping == gcdsdMonth) Rows()->SetFieldWidth(QStringLiteral("IdLink"), 200);
    Rows()->SetFieldLabel(QStringLiteral("Description"), description);
    // Visibility is written both ways, so a column created hidden is shown when the grouping wants
    // it.
    for (const TGridField& f : Rows()->Fields()) Rows()->SetFieldVisible(f.Name, !hidden.contains(f.Name));
    Rows()->SetFieldVisible(QStringLiteral("ProdGTDesc"), !hidden.contains(QStringLiteral("ProdGTDesc")));
    for (const TGridField& f : Summary()->Fields()) Summary()->SetFieldVisible(f.Name, !hiddenSummary.contains(f.Name));
    Summary()->SetFieldLabel(QStringLiteral("CountDocument"), CountCaption(FGrouping));
}

QString TViewModelDashboardCenterSalesResumeV2::CountCaption(TGrouping aGrouping) {
    // Both family groupings load one row per sub-family, so the number counted is of sub-families
    // and the caption reads "Total de Subfamílias" for either.
    const TGrouping g = aGrouping == gcdsdFamily ? gcdsdSubFamily : aGrouping;
    return QStringLiteral("Total de %1").arg(Plural(g));
}

// Besides building the query this records the period and club in FNext, so calling it has an
// effect even before the query runs. FShown is left alone because the grid still holds the earlier
// rows.
TDashboardListViewModel::TQuery TViewModelDashboardCenterSalesResumeV2::LoadData(const TDateTime& aStartDate, const TDateTime& aEndDate) {
    FNext = FShown;
    FNext.StartDate = aStartDate.DatePart();
    FNext.EndDate = SalesLists::EndOfDay(aEndDate);
    FNext.ClubId = GetClubIdEnumBinding();
    FNext.ClubName = GetClubNameEnumBinding();
    // The query works on copies and does not use the object, so later changes to the club binding
    // or to FNext cannot alter it.
    return [grouping = FGrouping, begin = FNext.StartDate, end = FNext.EndDate, club = qint32(FNext.ClubId),
            company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId())] {
        auto client = std::make_shared<TDBClientSalesReport>();
        std::unique_ptr<TDBList<TTopSalesReportView>> list;
        switch (grouping) {
        case gcdsdSaleMan: list = client->GetTopSalesMan(begin, end, false, club, company); break;
        case gcdsdNutrio: list = client->GetTopNutrio(begin, end, false, club, company); break;
        case gcdsdTrainer: list = client->GetTopTrainer(begin, end, false, club, company); break;
        case gcdsdFamily:
        case gcdsdSubFamily: list = client->GetTopSubFamily(begin, end, false, club, company); break;
        // The three product groupings share one call and differ in its last argument alone. Day
        // and month also share a call, told apart by the 1 or 0 after the dates.
        case gcdsdProduct: list = client->GetTopSalesProducts(begin, end, false, club, company, -9999999); break;
        case gcdsdPeriodicProd: list = client->GetTopSalesProducts(begin, end, false, club, company, 1); break;
        case gcdsdNoPeriodicProd: list = client->GetTopSalesProducts(begin, end, false, club, company, 0); break;
        case gcdsdDay: list = client->GetTopSalesBetweenDate(begin, end, 1, club, company); break;
        case gcdsdMonth: list = client->GetTopSalesBetweenDate(begin, end, 0, club, company); break;
        // The list stays null for the other groupings, and LoadedOf receives that null.
        default: break;  // no call
        }
        TDashboardLoaded loaded = DashboardList::LoadedOf(std::move(client), std::move(list));
        // Both groupings show the family as group column, so rows of one family must be adjacent.
        if (grouping == gcdsdFamily || grouping == gcdsdSubFamily) SortByFamily(loaded.Rows);
        return loaded;
    };
}

// From here on DetailRecord uses the period and club of the latest LoadData. Copying them any
// earlier would let a click on the old rows open the detail with the new dates.
void TViewModelDashboardCenterSalesResumeV2::OwnerChanged(const std::shared_ptr<void>& aOwner) {
    Q_UNUSED(aOwner);
    FShown = FNext;
}

const TTopSalesReportView* TViewModelDashboardCenterSalesResumeV2::Row(int aRow) const {
    return static_cast<const TTopSalesReportView*>(Rows()->Row(aRow));
}

// Works in two passes: it finds the row whose link carries the anchor, then narrows the filter
// that fits the grouping. An anchor with no matching row still gives a usable record, with the
// shown period and club and the other filters at "all".
TFrameFilterParams TViewModelDashboardCenterSalesResumeV2::DetailRecord(const QString& aAnchor) const {
    TFrameFilterParams p;
    p.StartDate = FShown.StartDate;
    p.EndDate = FShown.EndDate;
    p.ClubId = FShown.ClubId;
    p.ClubName = FShown.ClubName;
    // Every filter is set to "all" first, since the cases below fill in just the one or two their
    // grouping needs.
    p.SaleManId = p.NutrioId = p.TrainerId = p.ProductID = TFrameFilterParams::AllId;
    p.SaleManName = p.NutrioName = p.TrainerName = p.ProductDesc = TFrameFilterParams::AllCaptionMasculine;
    p.ProdGrpId = p.ProdGTId = TFrameFilterParams::AllId;
    p.ProdGrpDesc = p.ProdGTDesc = TFrameFilterParams::AllCaptionFeminine;
    p.GroupColumnsDashboardSalesDetailId = int(FGrouping);
    bool ok = false;
    qint64 key = aAnchor.trimmed().toLongLong(&ok);
    // A date anchor such as "05-03-2024" is not a number and leaves the key at 0. That does no
    // harm, as the day and month cases compare the text itself.
    if (!ok) key = 0;
    const TTopSalesReportView* hit = nullptr;
    for (int r = 0; r < RowCount() && !hit; ++r) {
        const TTopSalesReportView* row = Row(r);
        switch (FGrouping) {
        case gcdsdSaleMan:
        case gcdsdNutrio:
        case gcdsdTrainer:
            if (row->SalemanId() == key) hit = row;
            break;
        case gcdsdFamily:
        case gcdsdSubFamily:
            if (row->ProdGrpId() == key) hit = row;
            break;
        case gcdsdProduct:
        case gcdsdPeriodicProd:
        case gcdsdNoPeriodicProd:
            if (row->ProductId() == key) hit = row;
            break;
        case gcdsdDay:
        case gcdsdMonth:
            // The anchor is rebuilt from the row with the function that made the link, so the
            // texts agree exactly. A change to the format in DateAnchor reaches both sides.
            if (DateAnchor(FGrouping, *row) == aAnchor) hit = row;
            break;
        default: break;
        }
    }
    // The last branch yields 5 for every other grouping as well, so the test below is needed to
    // keep a staff type out of product or date records.
    const int staffType = FGrouping == gcdsdSaleMan ? 4 : FGrouping == gcdsdNutrio ? 6 : 5;
    if (FGrouping == gcdsdSaleMan || FGrouping == gcdsdNutrio || FGrouping == gcdsdTrainer) p.EntityTypeEnum = staffType;
    if (!hit) return p;
    switch (FGrouping) {
    case gcdsdSaleMan:
    case gcdsdNutrio:
    case gcdsdTrainer: {
        const int id = hit->SalemanId();
        if (FGrouping == gcdsdSaleMan) {
            p.SaleManId = id;
            p.SaleManName = hit->SalemanName();
        } else if (FGrouping == gcdsdNutrio) {
            p.NutrioId = id;
            p.NutrioName = hit->SalemanName();
        } else {
            p.TrainerId = id;
            p.TrainerName = hit->SalemanName();
        }
        // A row with staff id 0 has no person behind it, so the type set above is replaced by
        // -9999997. With id 12 in the gcdsdNutrio grouping the type stays 6.
        p.EntityTypeEnum = id != 0 ? staffType : -9999997;
        break;
    }
    case gcdsdFamily:
    case gcdsdSubFamily:
        // The link carries just the sub-family id; the family id and both descriptions come from
        // the matched row.
        p.ProdGrpId = hit->ProdGrpId();
        p.ProdGrpDesc = hit->ProdGrpDesc();
        p.ProdGTId = hit->ProdGTId();
        p.ProdGTDesc = hit->ProdGTDesc();
        break;
    case gcdsdProduct:
    case gcdsdPeriodicProd:
    case gcdsdNoPeriodicProd:
        p.ProductID = hit->ProductId();
        p.ProductDesc = hit->ProductDesc();
        break;
    case gcdsdDay:
        p.StartDate = RowDate(*hit);
        // Uses the start date assigned just above, so the record covers that single day to its
        // end.
        p.EndDate = SalesLists::EndOfDay(p.StartDate);
        break;
    case gcdsdMonth: {
        // The record is widened from the row's date to the whole month: a row of February 2024
        // gives 1 to 29 February. The period shown may have begun or ended inside that month, yet
        // the full month is passed on.
        const QDate d = RowDate(*hit).Date();
        p.StartDate = TDateTime::FromDate(QDate(d.year(), d.month(), 1));
        p.EndDate = SalesLists::EndOfDay(TDateTime::FromDate(QDate(d.year(), d.month(), d.daysInMonth())));
        break;
    }
    default: break;
    }
    return p;
}

// Fills up to 10 characters and does not cut longer text: "AB12" gains six spaces, while
// "05-03-2024" is already 10 long and stays as it is.
QString TViewModelDashboardCenterSalesResumeV2::Padded(const QString& aText) { return aText.leftJustified(10, QLatin1Char(' ')); }

TDateTime TViewModelDashboardCenterSalesResumeV2::RowDate(const TTopSalesReportView& aRow) {
    // A missing day or month converts to 0 and is raised to 1, so a month row with year 2024,
    // month 3 and no day gives 1 March 2024. The year has no such floor: a missing one makes the
    // date invalid, and a default TDateTime is returned.
    const int day = std::max(1, aRow.Period().toInt());
    const QDate d(aRow.PeriodYear().toInt(), std::max(1, aRow.PeriodMonth().toInt()), day);
    return d.isValid() ? TDateTime::FromDate(d) : TDateTime();
}

QString TViewModelDashboardCenterSalesResumeV2::DateAnchor(TGrouping aGrouping, const TTopSalesReportView& aRow) {
    const TDateTime at = RowDate(aRow);
    // Any grouping but the month gets the day format, for example "05-03-2024". The month format
    // spells the month's name, so its text depends on the language of the format settings.
    return TFormatSettings::FormatDateTime(aGrouping == gcdsdMonth ? QStringLiteral("mmmm-yyyy") : QStringLiteral("dd-mm-yyyy"), at);
}

// The first argument of each link is the anchor that DetailRecord looks up, and the last is the
// text the user sees. The two may differ, but the anchor must keep the plain id or date.
QString TViewModelDashboardCenterSalesResumeV2::IdLinkOf(TGrouping aGrouping, const TTopSalesReportView& aRow) {
    const QString color = TSysVarSettingsVantor::GetInstance().GridLinkColor();
    switch (aGrouping) {
    case gcdsdSaleMan:
    case gcdsdNutrio:
    case gcdsdTrainer: {
        const QString prefix = aGrouping == gcdsdSaleMan ? QStringLiteral("COM") : aGrouping == gcdsdNutrio ? QStringLiteral("NUT") : QStringLiteral("PRF");
        // The prefix belongs to the visible text alone: staff id 12 shows "COM12" with anchor
        // "12", which still parses as a number.
        return SalesLists::Link(QString::number(aRow.SalemanId()), color, prefix + QString::number(aRow.SalemanId()));
    }
    case gcdsdFamily:
    case gcdsdSubFamily:
        return SalesLists::Link(QString::number(aRow.ProdGrpId()), color, QStringLiteral("SFA") + QString::number(aRow.ProdGrpId()));
    case gcdsdProduct:
    case gcdsdPeriodicProd:
    // The user sees the product's code, while the anchor holds its id, the value DetailRecord
    // compares.
    case gcdsdNoPeriodicProd: return SalesLists::Link(QString::number(aRow.ProductId()), color, Padded(aRow.ProductCode()));
    case gcdsdDay: {
        const QString day = DateAnchor(aGrouping, aRow);
        return SalesLists::Link(day, color, Padded(day));
    }
    case gcdsdMonth:
        // The changed capitals go into the text and not into the anchor, because DetailRecord
        // compares the anchor with DateAnchor's own output, case included.
        return SalesLists::Link(DateAnchor(aGrouping, aRow), color,
                                Padded(TSysMisc::CamelCase(TFormatSettings::FormatDateTime(QStringLiteral("mmmm-yyyy"), RowDate(aRow)))));
    default: return QString();
    }
}

QString TViewModelDashboardCenterSalesResumeV2::DescriptionOf(TGrouping aGrouping, const TTopSalesReportView& aRow) {
    switch (aGrouping) {
    case gcdsdSaleMan:
    case gcdsdNutrio:
    // The replacement text is for display; DetailRecord passes the row's name on as it is, even
    // when empty.
    case gcdsdTrainer: return aRow.SalemanName().isEmpty() ? QStringLiteral("Sem Colaborador") : aRow.SalemanName();
    case gcdsdFamily:
    case gcdsdSubFamily: return aRow.ProdGrpDesc();
    case gcdsdProduct:
    case gcdsdPeriodicProd:
    case gcdsdNoPeriodicProd: return aRow.ProductDesc();
    // Day and month end up here, and ConfigDataColumns hides their description column.
    default: return QString();
    }
}

// Sorts by family and then by sub-family, both folded. Rows equal in both keep the order the
// server sent.
void TViewModelDashboardCenterSalesResumeV2::SortByFamily(QList<TDBObject*>& aRows) {
    std::stable_sort(aRows.begin(), aRows.end(), [](const TDBObject* a, const TDBObject* b) {
        const TTopSalesReportView& l = ResumeRow(*a);
        const TTopSalesReportView& r = ResumeRow(*b);
        const int c = SalesLists::CompareFolded(l.ProdGTDesc(), r.ProdGTDesc());
        if (c != 0) return c < 0;
        return SalesLists::CompareFolded(l.ProdGrpDesc(), r.ProdGrpDesc()) < 0;
    });
}

QVariantList TViewModelDashboardCenterSalesResumeV2::SummaryOf(const QList<TDBObject*>& aRows) {
    DashboardList::TCents amount, net, discount;
    double quantity = 0;
    for (const TDBObject* o : aRows) {
        const TTopSalesReportView& r = ResumeRow(*o);
        amount.Add(r.AmountTotal());
        net.Add(r.NetTotal());
        discount.Add(r.DiscountAmount());
        // Quantities are summed as plain doubles, while the three amounts go through TCents.
        quantity += r.Quantity();
    }
    // The order follows TResumeSummaryField and not the order of the additions above; swapping two
    // values would put a total under the wrong caption.
    return {int(aRows.size()), quantity, discount.Value(), net.Value(), amount.Value()};
}
