/*
 * Sets up three sales lists: by payment method, summary and detail. Each constructor hands its
 * base a view model and a look, adds the filters and ends with Start. The overrides then supply
 * what differs between them: the query for the chosen days, the grouping of a load and what a
 * clicked link opens. Links leave through the shortcut functions given at construction, so the
 * frames do not open other screens themselves.
 */
#include "Frame.DashboardCenter.Sales.Lists.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.Sales.DetailV2.h"
#include "ViewModel.DashboardCenter.Sales.PayMech.h"
#include "ViewModel.DashboardCenter.Sales.ResumeV2.h"

#include <QComboBox>

namespace {

// "Data" without the record's period: this month.
QDate SalesListMonthStart(const QDate& aToday) { return QDate(aToday.year(), aToday.month(), 1); }
// The last day itself, leap years included: 10 February 2024 gives 29 February 2024.
QDate SalesListMonthEnd(const QDate& aToday) { return QDate(aToday.year(), aToday.month(), aToday.daysInMonth()); }

// Makes the function that fills a lookup when it is opened. The search parameter is fixed here by
// value, while the list and the current id are supplied by the call, so pickers that differ only
// in that number can share it.
std::function<void(TFrameSmallSearchForPopup&, int)> SalesListByDescription(qint64 aSearchParam) {
    return [aSearchParam](TFrameSmallSearchForPopup& aList, int aCurrent) {
        aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, aSearchParam);
    };
}

// Reads the record id from a link's target: " 4512 " gives 4512. Empty text, text such as "12a"
// and a number too large for 64 bits all give 0.
qint64 SalesListTarget(const QString& aHref) {
    bool ok = false;
    const qint64 id = aHref.trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

}  // namespace

// ---------------------------------------------------------------- by payment method

TFrameDashboardCenterSalesPayMech::TFrameDashboardCenterSalesPayMech(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams,
                                                                     TFrameShortcut aFrameShortcut, std::function<void(int)> aFrameShortcutCredits)
    : TDashboardPeriodListFrame(aOwner, new TViewModelDashboardCenterSalesPayMech, [] {
          // The look is built by a lambda called on the spot, because the base constructor needs
          // it before this constructor's body can run.
          TDashboardListLook l;
          l.Title = l.ExportTitle = QStringLiteral("Vendas por Meio de Pagamento");
          l.ReloadOn = RecordChangeKinds::Documents();
          l.StretchField = QStringLiteral("EntityName");
          l.Selection = true;
          l.ErrorsAsInfo = true;
          l.SelectedText = &TViewModelDashboardCenterSalesPayMech::SelectedText;
          // These grouping options are only the ones available; GroupingOfLoad decides for each
          // load whether they apply.
          TGridGroupOptions g;
          g.CountFormat = QStringLiteral("Nr. Documentos: %g");
          g.SumFormat = QStringLiteral("Total: %n");
          g.ShowGroupCount = false;
          l.Grouping = g;
          l.GroupsOpen = false;
          return l;
      }(), std::move(aFrameShortcut), std::move(aFrameShortcutCredits)),
      FVM(static_cast<TViewModelDashboardCenterSalesPayMech*>(ListViewModel())) {
    // FVM points to the object created for the base above, so the static_cast is exact; both names
    // reach the same filters.
    SetRecipientOf(&TViewModelDashboardCenterSalesPayMech::RecipientOf);
    // The club of the opening record is set before Start, so it is already in the view model when
    // the list begins its work.
    FVM->SetClubEnumBinding(aFrameFilterParams.ClubId, aFrameFilterParams.ClubName);
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClubEnumBinding"), TViewModelDashboardCenterSalesPayMech::Club, QStringLiteral("TClub"),
              QStringLiteral("Name"), true, &DashboardList::CompanyClubs);
    const QDate today = TDateTime::Today().Date();
    // The current month serves only as the fallback for a record that brings no period.
    AddPeriod(aFrameFilterParams, SalesListMonthStart(today), SalesListMonthEnd(today));
    AddFilterLabel(QStringLiteral("Meios de Pagamento"));
    AddPicker(QStringLiteral("FfrmSmallSearchPayMechEnumBinding"), TViewModelDashboardCenterSalesPayMech::PayMech, QStringLiteral("TPayMech"),
              QStringLiteral("Description"), true, SalesListByDescription(-9999997));
    AddFilterLabel(QStringLiteral("Agrupar"));
    AddPicker(QStringLiteral("FfrmSmallSearchGroupEnumBinding"), TViewModelDashboardCenterSalesPayMech::Group,
              QStringLiteral("TGroupColumnsDashboardSalesPayMechDetail"), QStringLiteral("Description"), false, SalesListByDescription(-9999997));
    // Comes last, once the filters exist. Calling it here and not in the base constructor matters
    // too: virtual calls made there would not reach this class's overrides.
    Start();
}

// Notes whether this load is grouped by payment method. GroupingOfLoad reads the note and not the
// picker, so a choice made while the load runs does not change how its rows are shown.
void TFrameDashboardCenterSalesPayMech::BeforeLoad() {
    FLoadGrouped = FVM->GetGroupEnumBinding() == TViewModelDashboardCenterSalesPayMech::gcdspmdPayMech;
    FVM->ConfigGrouping(FVM->GetGroupEnumBinding());
}

TDashboardListViewModel::TQuery TFrameDashboardCenterSalesPayMech::Query() {
    return FVM->GetSalesPayMech(BeginDay(), EndDay());
}

// Accepts a pick only when it is for the payment method and the object really is a TPayMech; null
// fails the cast as well. False means nothing was bound here.
bool TFrameDashboardCenterSalesPayMech::BindPicked(const QString& aBinding, TSearchedObject& aObject) {
    const auto* mech = dynamic_cast<const TPayMech*>(aObject.Object);
    if (aBinding != TViewModelDashboardCenterSalesPayMech::PayMech || !mech) return false;
    FVM->SetPayMechEnumBinding(int(mech->Id()), mech->Description());
    return true;
}

// Works from the loaded rows, so it has to follow the load.
void TFrameDashboardCenterSalesPayMech::AfterLoad() { DashboardList::HideGroupColumn(*grdData, *FVM->Rows()); }

// An empty optional means a flat list; the look's options are returned only for a load noted as
// grouped in BeforeLoad.
std::optional<TGridGroupOptions> TFrameDashboardCenterSalesPayMech::GroupingOfLoad() const {
    return FLoadGrouped ? Look().Grouping : std::nullopt;
}

// Ignores other columns, a grid without data rows and a missing shortcut. The row is selected
// before the document opens, so the grid already marks it when the shortcut runs.
void TFrameDashboardCenterSalesPayMech::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    if (aField != QLatin1String("IdLink") || !grdData->HasDataRows() || !FFrameShortcut) return;
    grdData->SelectSourceRow(aSourceRow);
    FFrameShortcut(FVM->GetInvoiceForOpen(SalesListTarget(aHref)));
}

// ---------------------------------------------------------------- summary

TFrameDashboardCenterSalesResumeV2::TFrameDashboardCenterSalesResumeV2(QWidget* aOwner, TShortcutReportDetail aShortcutReportDetail,
                                                                       const TFrameFilterParams& aFrameFilterParams)
    : TDashboardPeriodListFrame(aOwner,
                          new TViewModelDashboardCenterSalesResumeV2(SalesGrouping::FromId(aFrameFilterParams.GroupColumnsDashboardSalesDetailId)),
                          [] {
                              // No selection is asked for, and the two empty arguments after this
                              // look stand where the payment list passes its document and credit
                              // shortcuts: a link here leads to the detail report instead.
                              TDashboardListLook l;
                              l.Title = l.ExportTitle = QStringLiteral("Resumo de Vendas");
                              l.ReloadOn = RecordChangeKinds::Documents();
                              l.StretchField = QStringLiteral("Description");
                              l.ErrorsAsInfo = true;
                              TGridGroupOptions g;
                              g.CountFormat = QStringLiteral("%g");
                              g.SumFormat = QStringLiteral("Total: %n");
                              g.ShowGroupCount = false;
                              l.Grouping = g;
                              return l;
                          }(),
                          {}, {}),
      FVM(static_cast<TViewModelDashboardCenterSalesResumeV2*>(ListViewModel())),
      FShortcutReportDetail(std::move(aShortcutReportDetail)) {
    // Only the club and the period can be changed in this frame. The grouping was taken from the
    // opening record when the view model was created.
    FVM->SetClubEnumBinding(aFrameFilterParams.ClubId, aFrameFilterParams.ClubName);
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClubEnumBinding"), TViewModelDashboardCenterSalesResumeV2::Club, QStringLiteral("TClub"),
              QStringLiteral("Name"), true, &DashboardList::CompanyClubs);
    const QDate today = TDateTime::Today().Date();
    AddPeriod(aFrameFilterParams, SalesListMonthStart(today), SalesListMonthEnd(today));
    Start();
}

TDashboardListViewModel::TQuery TFrameDashboardCenterSalesResumeV2::Query() {
    return FVM->LoadData(BeginDay(), EndDay());
}

// Only the family and subfamily groupings show group bands; the others give a flat list. The view
// model can be asked directly, without a note as in the payment list, because this frame offers no
// way to change the grouping.
std::optional<TGridGroupOptions> TFrameDashboardCenterSalesResumeV2::GroupingOfLoad() const {
    using namespace SalesGrouping;
    if (FVM->Grouping() != gcdsdFamily && FVM->Grouping() != gcdsdSubFamily) return std::nullopt;
    return Look().Grouping;
}

// The link's text goes to the view model unparsed. It returns a filter record for the detail
// report, not a document to open.
void TFrameDashboardCenterSalesResumeV2::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    if (aField != QLatin1String("IdLink") || !FShortcutReportDetail || !grdData->HasDataRows()) return;
    grdData->SelectSourceRow(aSourceRow);
    FShortcutReportDetail(FVM->DetailRecord(aHref));
}

// ---------------------------------------------------------------- detail

TFrameDashboardCenterSalesDetailV2::TFrameDashboardCenterSalesDetailV2(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams,
                                                                       TFrameShortcut aFrameShortcut, std::function<void(int)> aFrameShortcutCredits)
    : TDashboardGroupedDetailFrame(aOwner, new TViewModelDashboardCenterSalesDetailV2,
                                   [] {
                                       // Starts from the look shared by grouped details and sets
                                       // only which record changes cause a reload.
                                       TDashboardListLook l = DashboardList::GroupedDetailLook(QStringLiteral("Detalhe de vendas"),
                                                                                               QStringLiteral("Detalhe de Vendas"));
                                       l.ReloadOn = RecordChangeKinds::Documents();
                                       return l;
                                   }(),
                                   std::move(aFrameShortcut), std::move(aFrameShortcutCredits)),
      FVM(static_cast<TViewModelDashboardCenterSalesDetailV2*>(ListViewModel())) {
    using TVM = TViewModelDashboardCenterSalesDetailV2;
    // Runs before the filters are added and yields the group the record asks for. The result is
    // kept because the group box that takes it as its first choice is created only after the
    // pickers.
    const QString group = FVM->ApplyOpeningRecord(aFrameFilterParams);
    SetRecipientOf(&TVM::RecipientOf);
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClub"), TVM::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true, &DashboardList::CompanyClubs);
    const QDate today = TDateTime::Today().Date();
    AddPeriod(aFrameFilterParams, SalesListMonthStart(today), SalesListMonthEnd(today));
    AddFilterLabel(QStringLiteral("Staff"));
    // The staff lookup is narrowed by entity types, which the shared helper cannot express, so it
    // has its own function. The current id is not used.
    AddPicker(QStringLiteral("FfrmChooseStaf"), TVM::Staff, QStringLiteral("TEntityView"), QStringLiteral("Name"), true,
              [](TFrameSmallSearchForPopup& aList, int) { aList.RefreshFrameForEntity({4, 5, 6}, -9999997, -9999997, true); });
    AddFilterLabel(QStringLiteral("Família / SubFamília"));
    AddPicker(QStringLiteral("FfrmChooseProdGrpOrProdGt"), TVM::ProdGrp, QStringLiteral("TProdGrpOrTProdGT"), QStringLiteral("Description"), false,
              SalesListByDescription(-9999997));
    AddFilterLabel(QStringLiteral("Produtos/Planos"));
    AddPicker(QStringLiteral("FfrmSmallSearchProducts"), TVM::Product, QStringLiteral("TProductForFilter"), QStringLiteral("Description"), false,
              SalesListByDescription(-9999997));
    AddFilterLabel(QStringLiteral("Série de documentos"));
    AddPicker(QStringLiteral("ffrmSmallSearchDocSct"), TVM::DocSct, QStringLiteral("TDocSct"), QStringLiteral("Description"), true,
              SalesListByDescription(-9999999));
    AddFilterLabel(QStringLiteral("Documento"));
    AddPicker(QStringLiteral("FfrmSmallSearchInvSeCu"), TVM::InvSeCu, QStringLiteral("TInvSeCu"), QStringLiteral("Name"), true,
              SalesListByDescription(-9999997));
    // Offers the view model's own entries, with the opening record's group passed as the initial
    // one.
    cmbGroup = AddGroupBox(QStringLiteral("cmbGroup"), FVM->GroupEntries(), group, true);
    AddVisibleColumns();
    Start();
}

// The box reports a field name; it is turned into the view model's group value before being
// applied.
void TFrameDashboardCenterSalesDetailV2::GroupChosen(const QString& aField) {
    FVM->ConfigGroup(TViewModelDashboardCenterSalesDetailV2::GetGroupByName(aField));
}

// The group comes from LoadGroup and not straight from the box, which keeps the query tied to the
// group of the load.
TDashboardListViewModel::TQuery TFrameDashboardCenterSalesDetailV2::Query() {
    return FVM->GetTopSalesReportDetail(BeginDay(), EndDay(), LoadGroup());
}

// Sends a picked object to the filter named by aBinding. Each branch checks the object's class
// first, so null or an unexpected class returns false and leaves the filter as it was.
bool TFrameDashboardCenterSalesDetailV2::BindPicked(const QString& aBinding, TSearchedObject& aObject) {
    using TVM = TViewModelDashboardCenterSalesDetailV2;
    if (aBinding == TVM::Staff) {
        const auto* person = dynamic_cast<const TEntityView*>(aObject.Object);
        if (!person) return false;
        // The entity type travels with the id because this lookup covers several types of entity.
        FVM->SetEntityViewFilter(int(person->Id()), person->EntityTypeId(), person->Name());
        return true;
    }
    if (aBinding == TVM::ProdGrp) {
        const auto* group = dynamic_cast<const TProdGrp*>(aObject.Object);
        if (!group) return false;
        // A subfamily can come without a family. One with id 12 and no family is stored as 12 with
        // kAll and the "all" caption in the feminine, so the family side does not narrow the list.
        const TProdGT* family = group->ProdGTId();
        FVM->SetProdGrpByIdAndDesc(int(group->Id()), family ? int(family->Id()) : DashboardList::kAll, group->Description(),
                                   family ? family->Description() : TFrameFilterParams::AllCaptionFeminine);
        return true;
    }
    if (aBinding == TVM::Product) {
        const auto* product = dynamic_cast<const TProduct*>(aObject.Object);
        if (!product) return false;
        // The periodic flag is passed along with the id, since one lookup serves both products and
        // plans.
        FVM->SetProductIdEnumBinding1(int(product->Id()), product->PeriodicProduct(), product->Description());
        return true;
    }
    if (aBinding == TVM::DocSct) {
        const auto* series = dynamic_cast<const TDocSct*>(aObject.Object);
        if (!series) return false;
        FVM->SetDocSctIdEnumBinding(int(series->Id()), series->Description());
        return true;
    }
    if (aBinding == TVM::InvSeCu) {
        const auto* type = dynamic_cast<const TInvSeCu*>(aObject.Object);
        if (!type) return false;
        FVM->SetInvSeCuIdEnumBinding(int(type->Id()), type->Name());
        return true;
    }
    // Reached by names without a branch above, such as the club's.
    return false;
}

// The link sits in the document number column here, not in IdLink, but its target is still read as
// a numeric id. With no data rows or no shortcut the click does nothing, not even select the row.
void TFrameDashboardCenterSalesDetailV2::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    if (aField != QLatin1String("DocumentNoLink") || !grdData->HasDataRows() || !FFrameShortcut) return;
    grdData->SelectSourceRow(aSourceRow);
    FFrameShortcut(FVM->GetInvoiceForOpen(SalesListTarget(aHref)));
}
