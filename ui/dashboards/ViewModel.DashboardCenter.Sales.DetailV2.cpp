/*
 * Backs the sales detail list: its columns and cells, the filters of its drawer, the grouping, the
 * sort and the totals. Opening from a summary turns a record into filters and a shown group
 * column; a load then copies the filters into a query that fetches and sorts on its own, without
 * touching this object. The column enum, the field list and the group table are tied by position,
 * so they change together. GroupValue gives the plain text of a row's group, which the group
 * cells, the ticking by group and most of the sort build on.
 */
#include "ViewModel.DashboardCenter.Sales.DetailV2.h"

#include "DB.Client.SalesReport.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Sales.Lists.h"
#include "Sys.FormatSettings.h"
#include "Sys.Math.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

using namespace SalesGrouping;

namespace {

// Positions in DetailFields' list. A column added or moved must change at the same place in both,
// or cells show under the wrong heading. There are 25 plain columns, so dfFirstGroup is 25 and
// field 28 is grouping 3, NutrioNameGroup.
enum TDetailField {
    dfIsSelected, dfDocumentNoLink, dfDocSettName, dfDocSctDescription, dfEntityCode, dfEntityName, dfEntityClubName, dfEntityCellPhone,
    dfTaxRegistrationNr, dfSalemanName, dfNutrioName, dfTrainerName, dfPromotionalCode, dfProdGTDesc, dfProdGrpDesc, dfProductCode,
    dfProductDesc, dfClubName, dfDocumentDate, dfQuantity, dfUnitPrice, dfDiscountAmount, dfNetTotal, dfTaxPercent, dfAmountTotal,
    dfFirstGroup  // the group columns follow, in the order of the groupings 0 to 9
};

// Field is the column's key, which GetGroupByName compares; Caption is what the user reads.
struct TDetailGroupColumn {
    const char* Field;
    const char* Caption;
};
// The index is the grouping's number, used both ways: GroupFieldOf indexes by it and
// GetGroupByName casts the index back. A new entry in the middle would renumber those after it.
const TDetailGroupColumn kDetailGroupColumns[] = {
    {"NoGroup", "Não agrupar"},          {"EntityNameGroup", "Cliente"},       {"SalemanNameGroup", "Comercial"},
    {"NutrioNameGroup", "Nutricionista"}, {"TrainerNameGroup", "Professor"},    {"ProdGTDescGroup", "Família"},
    {"ProdGrpDescGroup", "Subfamília"},  {"ProductCodeGroup", "Produto/Plano"}, {"DocumentDateDayGroup", "Dia"},
    {"DocumentDateMonthGroup", "Mês"},
};
// Taken from the table itself, so the range checks and loops follow when an entry is added.
constexpr int kDetailGroupCount = int(sizeof(kDetailGroupColumns) / sizeof(kDetailGroupColumns[0]));

// Built when the view model is constructed, so the currency in the captions is the one of that
// moment.
QList<TGridField> DetailFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    // Keys are plain ASCII, but captions hold accents and the source text is UTF-8: reading
    // "Família" as Latin-1 would garble it.
    auto text = [&](const char* aName, const char* aCaption, int aWidth, bool aVisible) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aCaption), aWidth, left, TGridFieldKind::Text, aVisible);
    };
    // Made apart from the list because the display format is set after construction.
    TGridField quantity(QStringLiteral("Quantity"), QStringLiteral("Quant."), 64, right, TGridFieldKind::Number, true, gftSum);
    quantity.Format = QStringLiteral("###,##0.##");
    // Money, in the settings' money format (the lines' nets are whole cents).
    TGridField net = SalesLists::MoneyField(QStringLiteral("NetTotal"), QStringLiteral("Total s/ IVA (%1)").arg(currency), 111);
    TGridField tax(QStringLiteral("TaxPercent"), QStringLiteral("IVA(%)"), 63, right, TGridFieldKind::Number);
    tax.Format = QStringLiteral("###,##0.00");
    QList<TGridField> f{{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false},
                        {QStringLiteral("DocumentNoLink"), QStringLiteral("Nº Documento"), 105, left, TGridFieldKind::Html, true, gftCount},
                        text("DocSettName", "Série", 90, false),
                        text("DocSctDescription", "Documento", 90, false),
                        text("EntityCode", "Código", 66, true),
                        text("EntityName", "Cliente", 148, true),
                        text("EntityClubName", "Clube Cliente", 120, false),
                        text("EntityCellPhone", "Contacto", 90, false),
                        text("TaxRegistrationNr", "Contribuinte", 103, true),
                        text("SalemanName", "Comercial", 160, false),
                        text("NutrioName", "Nutricionista", 160, false),
                        text("TrainerName", "Professor", 160, false),
                        text("PromotionalCode", "Cod. Promocional", 180, false),
                        text("ProdGTDesc", "Família", 150, false),
                        text("ProdGrpDesc", "Subfamília", 150, false),
                        text("ProductCode", "Cód. Prod./Plano", 100, false),
                        text("ProductDesc", "Produto/Plano", 170, false),
                        text("ClubName", "Clube", 96, true),
                        {QStringLiteral("DocumentDate"), QStringLiteral("Data Documento"), 95, left, TGridFieldKind::Date},
                        quantity,
                        SalesLists::MoneyField(QStringLiteral("UnitPrice"), QStringLiteral("Preço Unit. (%1)").arg(currency), 111, gftNone),
                        SalesLists::MoneyField(QStringLiteral("DiscountAmount"), QStringLiteral("Desconto (%1)").arg(currency), 89),
                        net,
                        tax,
                        SalesLists::MoneyField(QStringLiteral("AmountTotal"), QStringLiteral("Total (%1)").arg(currency), 111)};
    // The cell is made-up link markup, not a value that could be edited and written back.
    f[dfDocumentNoLink].ReadOnly = true;
    // Group columns are appended last, so they start at dfFirstGroup, and are created hidden;
    // ConfigGroup shows at most one of them.
    for (const TDetailGroupColumn& g : kDetailGroupColumns)
        f << TGridField(QString::fromLatin1(g.Field), QString::fromUtf8(g.Caption), 20, left, TGridFieldKind::Html, false, gftGroup);
    return f;
}

// The order must be the one in which SummaryOf returns its values: count, quantity, discount, net,
// total. Nothing but the position links a value to its caption.
QList<TGridField> DetailSummaryFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    QList<TGridField> f{{QStringLiteral("CountDocument"), QStringLiteral("Nr. Registos"), 180, left, TGridFieldKind::Integer},
                        {QStringLiteral("TotalQuantity"), QStringLiteral("QUANTIDADE"), 180, left, TGridFieldKind::Number},
                        SalesLists::MoneyField(QStringLiteral("TotalDiscountAmount"), QStringLiteral("DESCONTOS (%1)").arg(currency), 180, gftNone),
                        SalesLists::MoneyField(QStringLiteral("TotalNet"), QStringLiteral("TOTAL s/IVA (%1)").arg(currency), 180, gftNone),
                        SalesLists::MoneyField(QStringLiteral("TotalAmount"), QStringLiteral("TOTAL (%1)").arg(currency), 180, gftNone)};
    // Entry 1 is the quantity, which gets the same format as the detail column.
    f[1].Format = QStringLiteral("###,##0.##");
    // MoneyField is given no alignment, so the three amounts, entries 2 to 4, are set to the left
    // here to match the first two.
    for (int i = 2; i < f.size(); ++i) f[i].Align = left;
    return f;
}

// An unchecked cast: it relies on this list being filled with sales report lines only, as
// GetTopSalesReportDetail does.
const TTopSalesReportView& DetailRow(const TDBObject& aRow) { return static_cast<const TTopSalesReportView&>(aRow); }

// Numbers are returned raw and left to the field's format. Customer name and tax number pass
// through TSysMisc; the customer grouping uses the same name function, so cell and group header
// agree.
QVariant DetailCell(const TTopSalesReportView& r, int aField) {
    switch (aField) {
    case dfIsSelected: return r.IsSelected();
    case dfDocumentNoLink: return TViewModelDashboardCenterSalesDetailV2::DocumentNoLink(r);
    case dfDocSettName: return r.DocSettName();
    case dfDocSctDescription: return r.DocSctDescription();
    case dfEntityCode: return r.EntityCode();
    case dfEntityName: return TSysMisc::DocumentCustomerName(r.EntityCode(), r.EntityName());
    case dfEntityClubName: return r.EntityClubName();
    case dfEntityCellPhone: return r.EntityCellPhone();
    case dfTaxRegistrationNr: return TSysMisc::DocumentCustomerTaxNumber(r.TaxRegistrationNr());
    case dfSalemanName: return r.SalemanName();
    case dfNutrioName: return r.NutrioName();
    case dfTrainerName: return r.TrainerName();
    case dfPromotionalCode: return r.PromotionalCode();
    case dfProdGTDesc: return r.ProdGTDesc();
    case dfProdGrpDesc: return r.ProdGrpDesc();
    case dfProductCode: return r.ProductCode();
    case dfProductDesc: return r.ProductDesc();
    case dfClubName: return r.ClubName();
    // A zero date gives an empty value, so the cell has no date to show.
    case dfDocumentDate: return r.DocumentDate().IsZero() ? QVariant() : QVariant(r.DocumentDate().Date());
    case dfQuantity: return r.Quantity();
    case dfUnitPrice: return r.UnitPrice();
    case dfDiscountAmount: return r.DiscountAmount();
    case dfNetTotal: return r.NetTotal();
    case dfTaxPercent: return r.TaxPercent();
    case dfAmountTotal: return r.AmountTotal();
    default:
        // Group columns are told by their distance from dfFirstGroup: field 33 is grouping 8, the
        // day. A field past the table gives an empty value.
        if (aField >= dfFirstGroup && aField < dfFirstGroup + kDetailGroupCount)
            return TViewModelDashboardCenterSalesDetailV2::GroupCell(TSalesGrouping(aField - dfFirstGroup), r);
        return {};
    }
}

// The staff types' letters: the first of their plural texts.
QString DetailStaffLetter(int aEntityTypeId) {
    // The same numbers as in ApplyOpeningRecord: 4 salesman, 5 trainer, 6 nutritionist. Any other
    // type has no letter, and StaffName then leaves the name bare.
    switch (aEntityTypeId) {
    case 4: return QStringLiteral("C");
    case 5: return QStringLiteral("P");
    case 6: return QStringLiteral("N");
    default: return QString();
    }
}

}  // namespace

// The base gets everything that knows the row type as functions: read a cell, set a tick, sum the
// rows. None of them captures this object, so they can be passed before it is fully built.
TViewModelDashboardCenterSalesDetailV2::TViewModelDashboardCenterSalesDetailV2(QObject* aParent)
    : TDashboardListViewModel(
          DetailFields(), [](const TDBObject& aRow, int aField) { return DetailCell(DetailRow(aRow), aField); },
          [](TDBObject& aRow, bool aChecked) { static_cast<TTopSalesReportView&>(aRow).SetIsSelected(aChecked); }, DetailSummaryFields(),
          &TViewModelDashboardCenterSalesDetailV2::SummaryOf, aParent) {
    // The opening state is the user's club from the settings and everything else unrestricted. The
    // setters are used where one exists because some fill a second field as well, such as the
    // family id or the periodic flag.
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClubEnumBinding1(settings.ClubId(), settings.ClubName());
    SetBinding(Staff, DashboardList::kAll, DashboardList::AllText);
    FStaffType = DashboardList::kNone;
    SetProdGrpByIdAndDesc(DashboardList::kAll, DashboardList::kAll, TFrameFilterParams::AllCaptionFeminine, TFrameFilterParams::AllCaptionFeminine);
    SetDocSctIdEnumBinding(DashboardList::kAll, DashboardList::AllText);
    SetInvSeCuIdEnumBinding(DashboardList::kAll, DashboardList::AllText);
    SetProductIdEnumBinding1(DashboardList::kAll, DashboardList::kAll, DashboardList::AllText);
}

// StaffName(6, "Ana") gives "(N) Ana". Both values are put in by one arg call, so a percent sign
// and digit within a name are not taken for a placeholder.
QString TViewModelDashboardCenterSalesDetailV2::StaffName(int aEntityTypeId, const QString& aName) {
    const QString letter = DetailStaffLetter(aEntityTypeId);
    return letter.isEmpty() ? aName : QStringLiteral("(%1) %2").arg(letter, aName);
}

// The type is kept beside the binding because the query needs both: the id alone does not say
// which staff role it is to be matched against. Without a type the name is shown as passed.
void TViewModelDashboardCenterSalesDetailV2::SetEntityViewFilter(int aId, int aEntityTypeId, const QString& aName) {
    FStaffType = aEntityTypeId;
    SetBinding(Staff, aId, aEntityTypeId == DashboardList::kNone ? aName : StaffName(aEntityTypeId, aName));
}

// Differs from SetEntityViewFilter in what drops the letter: here it is an id of kNone, there a
// type of kNone. So a record with a type but no chosen person shows its text without a prefix.
void TViewModelDashboardCenterSalesDetailV2::SetEntityViewFilterFromRecord(int aId, int aEntityTypeId, const QString& aName) {
    FStaffType = aEntityTypeId;
    SetBinding(Staff, aId, aId == DashboardList::kNone ? aName : StaffName(aEntityTypeId, aName));
}

// Returns the id to filter by and a flag for its kind: 0 for a family, 1 for a subfamily. Family
// 12 with subfamily 34 gives (34, 1), since the subfamily is the narrower choice; family 12 with
// kNone gives (12, 0). The kAll test comes first, because kAll would otherwise fall through as a
// subfamily's id.
QPair<int, int> TViewModelDashboardCenterSalesDetailV2::ProdGrpFilterOf(int aProdGTId, int aProdGrpId) {
    if (aProdGrpId == DashboardList::kAll) return {DashboardList::kAll, 0};  // every family, or a family's "Todas"
    if (aProdGTId != DashboardList::kAll && aProdGrpId == DashboardList::kNone) return {aProdGTId, 0};
    return {aProdGrpId, 1};
}

// Ids and texts come subfamily first, while the shown text puts the family first: "Family /
// Subfamily". ProdGrpFilterOf takes its ids the other way round, and as all are ints the compiler
// does not notice a swap.
void TViewModelDashboardCenterSalesDetailV2::SetProdGrpByIdAndDesc(int aProdGrpId, int aProdGTId, const QString& aProdGrpDesc,
                                                                  const QString& aProdGTDesc) {
    FProdGTId = aProdGTId;
    SetBinding(ProdGrp, aProdGrpId, aProdGTDesc + QStringLiteral(" / ") + aProdGrpDesc);
}

// The periodic value is 1 for periodic products, 0 for the others and kAll for no restriction. It
// is set together with the product, so a new choice of product does not keep the flag of the one
// before.
void TViewModelDashboardCenterSalesDetailV2::SetProductIdEnumBinding1(int aProductId, int aPeriodicProduct, const QString& aProductName) {
    FPeriodic = aPeriodicProduct;
    SetBinding(Product, aProductId, aProductName);
}

// Turns grouping 3 into "NutrioNameGroup". The two periodic groupings have no column of their own
// and share the product's.
QString TViewModelDashboardCenterSalesDetailV2::GroupFieldOf(TGrouping aGrouping) {
    const int g = int(aGrouping);
    if (g >= 0 && g < kDetailGroupCount) return QString::fromLatin1(kDetailGroupColumns[g].Field);
    return QStringLiteral("ProductCodeGroup");  // 10, 11 and any other value
}

// The reverse of GroupFieldOf for 0 to 9 only: the periodic groupings come back as the plain
// product one. An unknown or empty name counts as not grouped.
TViewModelDashboardCenterSalesDetailV2::TGrouping TViewModelDashboardCenterSalesDetailV2::GetGroupByName(const QString& aFieldName) {
    for (int g = 0; g < kDetailGroupCount; ++g)
        if (aFieldName == QLatin1String(kDetailGroupColumns[g].Field)) return TGrouping(g);
    return gcdsdNonGrouped;
}

// Read from the grid's fields by their tag, so the entries keep the table's order and begin with
// "NoGroup", the choice that turns grouping off.
QList<QPair<QString, QString>> TViewModelDashboardCenterSalesDetailV2::GroupEntries() const {
    QList<QPair<QString, QString>> out;
    for (const TGridField& f : Rows()->Fields())
        if (f.Tag == gftGroup) out << qMakePair(f.Name, f.Label);
    return out;
}

// Every group column is set on each call, so the one shown before is hidden without being
// remembered. For "NoGroup" none is shown, though that name is still returned, ready to pass on as
// the query's sort column.
QString TViewModelDashboardCenterSalesDetailV2::ConfigGroup(TGrouping aGrouping) {
    const QString chosen = GroupFieldOf(aGrouping);
    for (const TGridField& f : Rows()->Fields())
        if (f.Tag == gftGroup) Rows()->SetFieldVisible(f.Name, f.Name == chosen && chosen != QLatin1String("NoGroup"));
    return chosen;
}

// Sets the filters from the row the user came from and returns the group column to load with. Club
// and staff are set each time; family and product filters change only when the record's grouping
// concerns them and otherwise keep their values.
QString TViewModelDashboardCenterSalesDetailV2::ApplyOpeningRecord(const TFrameFilterParams& p) {
    // Reset first, since only the three staff groupings set it again below: a record for a product
    // would otherwise keep the person of an earlier opening.
    SetEntityViewFilterFromRecord(DashboardList::kNone, DashboardList::kNone, DashboardList::AllText);
    SetClubEnumBinding1(p.ClubId, p.ClubName);
    const TGrouping grouping = TGrouping(p.GroupColumnsDashboardSalesDetailId);
    auto staff = [&](int aId, const QString& aName, int aType) {
        // A row of the summary without staff carries no type: its grouping's.
        const int type = p.EntityTypeEnum == 4 || p.EntityTypeEnum == 5 || p.EntityTypeEnum == 6 ? p.EntityTypeEnum : aType;
        SetEntityViewFilterFromRecord(aId, type, aId == 0 && aName.isEmpty() ? QStringLiteral("Sem Colaborador") : aName);
    };
    switch (grouping) {
    case gcdsdSaleMan: staff(p.SaleManId, p.SaleManName, 4); break;
    case gcdsdNutrio: staff(p.NutrioId, p.NutrioName, 6); break;
    case gcdsdTrainer: staff(p.TrainerId, p.TrainerName, 5); break;
    // Both levels take the same path, as the record carries both ids; which of them filters is
    // settled by rules like those of ProdGrpFilterOf.
    case gcdsdFamily:
    case gcdsdSubFamily: SetProdGrpByIdAndDesc(p.ProdGrpId, p.ProdGTId, p.ProdGrpDesc, p.ProdGTDesc); break;
    // The three product cases differ in the periodic value alone: kAll, 1 or 0.
    case gcdsdProduct: SetProductIdEnumBinding1(p.ProductID, DashboardList::kAll, p.ProductDesc); break;
    case gcdsdPeriodicProd: SetProductIdEnumBinding1(p.ProductID, 1, p.ProductDesc); break;
    case gcdsdNoPeriodicProd: SetProductIdEnumBinding1(p.ProductID, 0, p.ProductDesc); break;
    default: break;
    }
    return ConfigGroup(grouping);
}

// Collects the filters now and returns a function that loads later. What the user changes in the
// drawer after this call has no effect on that load.
TDashboardListViewModel::TQuery TViewModelDashboardCenterSalesDetailV2::GetTopSalesReportDetail(const TDateTime& aStartDate,
                                                                                               const TDateTime& aEndDate,
                                                                                               const QString& aGroupColumnName) const {
    struct TArgs {
        qint32 Club, Company;
        TDateTime Begin, End;
        qint32 Entity, EntityType, ProdGrp, ProdGrpFilter, Product, DocSett, DocSct, Periodic;
    };
    // Filled by position, with many neighbours of the same type, so the order has to follow the
    // struct exactly. The start loses its time of day and the end is passed through EndOfDay.
    const TArgs a{qint32(GetClubIdEnumBinding()), qint32(TSysVarSettingsVantor::GetInstance().CompanyId()), aStartDate.DatePart(),
                  SalesLists::EndOfDay(aEndDate), qint32(GetEntityViewFilterId()), qint32(GetEntityViewFilterEntityTypeId()),
                  qint32(ProdGrpOrTProdGTId()), qint32(ProdGrpFilter()), qint32(GetProductIdEnumBinding()), qint32(GetInvSeCuIdEnumBinding()),
                  qint32(GetDocSctIdEnumBinding()), qint32(GetPeriodicEnumBinding())};
    // Captures copies and not this object, so the function can run on another thread and even
    // outlast the view model.
    return [a, column = aGroupColumnName] {
        // A client of its own for each run; it is handed over with the list, so that the two stay
        // together in the result.
        auto client = std::make_shared<TDBClientSalesReport>();
        auto list = client->GetSalesReportDetail(a.Club, a.Company, a.Begin, a.End, a.Entity, a.EntityType, a.ProdGrp, a.ProdGrpFilter,
                                                          a.Product, a.DocSett, a.DocSct, a.Periodic);
        TDashboardLoaded loaded = DashboardList::LoadedOf(std::move(client), std::move(list));
        // Sorted before the result is handed back, which keeps the work for a long list inside the
        // query.
        SortByColumn(loaded.Rows, column);
        return loaded;
    };
}

// The cast leaves a null pointer null, so a caller that may ask for a row outside the list has to
// check the result.
const TTopSalesReportView* TViewModelDashboardCenterSalesDetailV2::Row(int aRow) const {
    return static_cast<const TTopSalesReportView*>(Rows()->Row(aRow));
}

TInvoice* TViewModelDashboardCenterSalesDetailV2::GetInvoiceForOpen(qint64 aId) { return SalesLists::InvoiceForOpen(*this, aId); }

// Changes the ticks of the matching rows and leaves the others as they are, so several groups can
// be ticked one after another. The value must be GroupValue's plain text, compared exactly, not
// GroupCell's markup. Not grouped means every row, whatever the value.
void TViewModelDashboardCenterSalesDetailV2::SelectRowsByGroup(TGrouping aGroupType, const QString& aGroupValue, bool aSelectValue) {
    const TGrouping g = aGroupType == gcdsdPeriodicProd || aGroupType == gcdsdNoPeriodicProd ? gcdsdProduct : aGroupType;
    const int check = Rows()->CheckField();
    for (int r = 0; r < RowCount(); ++r)
        if (g == gcdsdNonGrouped || GroupValue(g, *Row(r)) == aGroupValue) Rows()->SetChecked(r, check, aSelectValue);
    // One notice for the whole range after the loop; the test keeps an empty list from announcing
    // rows 0 to -1.
    if (RowCount() > 0) Rows()->RowsChanged(0, RowCount() - 1);
}

// The link carries the document's id while the user sees its number.
QString TViewModelDashboardCenterSalesDetailV2::DocumentNoLink(const TTopSalesReportView& aRow) {
    return SalesLists::Link(QString::number(aRow.DocumentId()), TSysVarSettingsVantor::GetInstance().GridLinkColor(), aRow.DocumentNo());
}

// The one place that says which rows belong together: two rows are in the same group when these
// texts are equal. Products join code and description, so one code with two descriptions makes two
// groups. Changing a text here also changes what SelectRowsByGroup matches.
QString TViewModelDashboardCenterSalesDetailV2::GroupValue(TGrouping aGrouping, const TTopSalesReportView& r) {
    // Lines without staff group under the summary's own text.
    auto staff = [](const QString& aName) { return aName.isEmpty() ? QStringLiteral("Sem Colaborador") : aName; };
    switch (aGrouping) {
    case gcdsdClient: return TSysMisc::DocumentCustomerName(r.EntityCode(), r.EntityName());
    case gcdsdSaleMan: return staff(r.SalemanName());
    case gcdsdNutrio: return staff(r.NutrioName());
    case gcdsdTrainer: return staff(r.TrainerName());
    case gcdsdFamily: return r.ProdGTDesc();
    case gcdsdSubFamily: return r.ProdGrpDesc();
    case gcdsdProduct:
    case gcdsdPeriodicProd:
    case gcdsdNoPeriodicProd: return r.ProductCode() + QStringLiteral(" - ") + r.ProductDesc();
    // Day and month are compared as text, which is enough to tell groups apart but not to order
    // them; SortByColumn therefore uses the date itself.
    case gcdsdDay: return TFormatSettings::FormatDateTime(QStringLiteral("dd-mm-yyyy"), r.DocumentDate());
    case gcdsdMonth: return TFormatSettings::FormatDateTime(QStringLiteral("mmmm-yyyy"), r.DocumentDate());
    default: return QString();
    }
}

// Wraps the plain value for the Html column. The value is escaped first, so a name with an
// ampersand or an angle bracket is shown as written; the markup around it is added afterwards.
QString TViewModelDashboardCenterSalesDetailV2::GroupCell(TGrouping aGrouping, const TTopSalesReportView& aRow) {
    if (aGrouping == gcdsdNonGrouped) return QString();
    const QString value = GroupValue(aGrouping, aRow).toHtmlEscaped();
    const QString blanks = aGrouping == gcdsdDay || aGrouping == gcdsdMonth ? QStringLiteral("   ") : QString();
    return QStringLiteral("<a href=\"0\"><font color=\"#232B31\">%1%2</font></a>").arg(value, blanks);
}

// Puts the rows in the order the group column needs by rearranging the pointers; the row objects
// are neither copied nor changed.
void TViewModelDashboardCenterSalesDetailV2::SortByColumn(QList<TDBObject*>& aRows, const QString& aGroupColumnName) {
    const TGrouping g = GetGroupByName(aGroupColumnName);
    // Asked by name because products need two keys, code and description. An unknown name resolves
    // to not grouped and so sorts by date.
    const bool byProduct = aGroupColumnName == QLatin1String("ProductCodeGroup");
    // Dates are compared as numbers since their text would mislead: "01-02-2024" comes before
    // "02-01-2024" as text, yet is the later day. For a month this also puts its rows in day
    // order.
    const bool byDate = !byProduct && (g == gcdsdNonGrouped || g == gcdsdDay || g == gcdsdMonth);
    // Each row's keys made once, not once a comparison (a month holds tens
    // of thousands of lines): compared in order, unused ones left equal.
    // Product: code, then description, folded. Flat, day and month: the
    // day, then the number in lower case (flat) or the customer folded.
    // Other groupings: the group's value folded, then the date and time.
    struct TKeyed {
        qint64 Day = 0;
        QString First, Second;
        qint64 When = 0;
        TDBObject* Row = nullptr;
    };
    // Room for all rows is reserved at once, so the strings already stored are not moved about
    // while the list grows.
    std::vector<TKeyed> keyed;
    keyed.reserve(size_t(aRows.size()));
    for (TDBObject* o : std::as_const(aRows)) {
        const TTopSalesReportView& r = DetailRow(*o);
        TKeyed k;
        k.Row = o;
        if (byProduct) {
            k.First = SalesLists::Folded(r.ProductCode());
            k.Second = SalesLists::Folded(r.ProductDesc());
        } else if (byDate) {
            // Only the date part, so that two documents of one day tie here and the number or the
            // customer decides, not the hour.
            k.Day = r.DocumentDate().DatePart().Ms();
            k.First = g == gcdsdNonGrouped ? r.DocumentNo().toLower() : SalesLists::Folded(r.EntityName());
        } else {
            // Uses the group's own text, so a line without staff sorts under "Sem Colaborador" and
            // not under an empty name at the top.
            k.First = SalesLists::Folded(GroupValue(g, r));
            k.When = r.DocumentDate().Ms();
        }
        keyed.push_back(std::move(k));
    }
    // Stable, so rows with equal keys keep the order in which the list came. A key the mode does
    // not use has its default in every row, ties, and lets the next one decide.
    std::stable_sort(keyed.begin(), keyed.end(), [](const TKeyed& l, const TKeyed& r) {
        if (l.Day != r.Day) return l.Day < r.Day;
        if (const int c = QString::compare(l.First, r.First, Qt::CaseSensitive)) return c < 0;
        if (const int c = QString::compare(l.Second, r.Second, Qt::CaseSensitive)) return c < 0;
        return l.When < r.When;
    });
    // Written back only after the sort, when the keyed entries hold every pointer, so overwriting
    // the list loses none.
    for (qsizetype i = 0; i < aRows.size(); ++i) aRows[i] = keyed[size_t(i)].Row;
}

// The amounts are added as whole cents and divided once at the end, so fractions cannot build up:
// ten lines of 0.10 are 10 times 10 cents, 100, and give 1.00.
QVariantList TViewModelDashboardCenterSalesDetailV2::SummaryOf(const QList<TDBObject*>& aRows) {
    // The kit's sum of whole cents, each amount rounded once per distinct
    // value: a month's lines repeat a few thousand prices, and the rounding
    // is the dearest step of a summary made on the GUI thread.
    struct TSlot {
        quint64 Bits = 0;
        qint64 Cents = 0;
        bool Used = false;
    };
    // A fixed table without chains: two amounts that fall on the same slot push each other out.
    // That costs a repeated rounding but cannot give a wrong sum, because the full bits are
    // compared.
    std::vector<TSlot> known(4096);
    auto cents = [&known](double aAmount) {
        quint64 bits;
        // Copying the bytes is the defined way to read a double's bits; a pointer cast would break
        // the aliasing rules.
        std::memcpy(&bits, &aAmount, sizeof bits);
        // Round prices differ only in their high bits, so these are folded down before the mask.
        // By the low 12 bits alone 10.0 and 20.0 would both land in slot 0; folded, they land in
        // 72 and 104. The mask 4095 must stay one below the table's size, a power of two.
        TSlot& slot = known[size_t((bits ^ (bits >> 23) ^ (bits >> 47)) & 4095)];
        if (!slot.Used || slot.Bits != bits) slot = {bits, TSysMath::ToCents(aAmount), true};
        return slot.Cents;
    };
    qint64 discount = 0, amount = 0, net = 0;
    double quantity = 0;
    for (const TDBObject* o : aRows) {
        const TTopSalesReportView& r = DetailRow(*o);
        discount += cents(r.DiscountAmount());
        amount += cents(r.AmountTotal());
        net += cents(r.NetTotal());
        // Quantities are not money and may have fractions of their own, so they are added as they
        // are, without rounding to cents.
        quantity += r.Quantity();
    }
    auto money = [](qint64 aCents) { return double(aCents) / 100.0; };
    // The order is that of DetailSummaryFields; an empty list gives five zeros.
    return {int(aRows.size()), quantity, money(discount), money(net), money(amount)};
}

// Picks the contact data and the marketing consent out of the line, by position in the braces, and
// leaves the decision to SalesLists. The result may be empty, so callers have to allow for a row
// without a recipient.
std::optional<TSendRecipient> TViewModelDashboardCenterSalesDetailV2::RecipientOf(const TDBObject& aRow, int aMailingType) {
    const TTopSalesReportView& r = DetailRow(aRow);
    return SalesLists::RecipientOf({r.EntityId(), r.EntityCode(), r.EntityName(), r.EntityCellPhone(), r.EntityEmail(), r.MarketingPromotionsAuth()},
                                   aMailingType);
}
