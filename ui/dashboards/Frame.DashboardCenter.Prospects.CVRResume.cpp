/*
 * Runs two lead-conversion lists through one shared frame; the two constructors at the end differ
 * only in the view model, the look and the object name they supply. The record handed in is kept
 * as FParams. Its club and salesman are copied into the view model's bindings once per record,
 * while its dates are read from FParams at every query. A click on an open, won or lost count
 * becomes a column number, from which DrillDown builds the record given to the detail callback.
 */
#include "Frame.DashboardCenter.Prospects.CVRResume.h"

#include "DB.Schema.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// The flag picks the titles and the stretch field together, so each list keeps a matching set:
// true stretches SalemanNameCalc, false TypeDescription.
TDashboardListLook LeadsResumeLook(bool aBySaleMan) {
    TDashboardListLook l;
    l.Title = aBySaleMan ? QStringLiteral("Leads/Prospects por Comercial") : QStringLiteral("Leads/Prospects por Fonte");
    l.ExportTitle = aBySaleMan ? QStringLiteral("Resumo Leads_Comercial") : QStringLiteral("Resumo Leads_Fontes");
    l.StretchField = aBySaleMan ? QStringLiteral("SalemanNameCalc") : QStringLiteral("TypeDescription");
    return l;
}

}  // namespace

// FVM is the same object the kit's base receives, kept under its concrete type. Start() is not
// called here but left to the derived constructors, which call it once the pickers, the row style
// and their own object name are in place.
TFrameDashboardCenterProspectsCVRResume::TFrameDashboardCenterProspectsCVRResume(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams,
                                                                                 TDetail aProspecDashboardDetail,
                                                                                 TViewModelDashboardCenterProspectsCVRResume* aViewModel,
                                                                                 TDashboardListLook aLook)
    : TDashboardListFrame(aOwner, aViewModel, std::move(aLook), {}, {}), FVM(aViewModel), FParams(aFrameFilterParams),
      FProspecDashboardDetail(std::move(aProspecDashboardDetail)) {
    // Captured by value in the club picker's lambda, which therefore does not depend on this
    // local.
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClubEnumBinding"), TViewModelDashboardCenterProspectsCVRResume::Club, QStringLiteral("TClub"),
              QStringLiteral("Name"), true,
              [company](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, company); });
    AddFilterLabel(QStringLiteral("Staff"));
    AddPicker(QStringLiteral("FfrmSmallSearchStaffEnumBinding"), TViewModelDashboardCenterProspectsCVRResume::Staff, QStringLiteral("TSaleManView"),
              QStringLiteral("Name"), true,
              [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999997); });
    // The name column regular, the counts and rates bold; the selected row larger.
    grdData->SetRowStyle([](int, int aField, TGridCellStyle& aStyle) {
        aStyle.Bold = aField != 0;
        aStyle.PixelSize = 12;
    });
}

TFrameDashboardCenterProspectsCVRResume::~TFrameDashboardCenterProspectsCVRResume() = default;

void TFrameDashboardCenterProspectsCVRResume::RefreshFrame(const TFrameFilterParams& aFrameFilterParams) {
    FParams = aFrameFilterParams;
    // Must be raised before LoadData: BeforeLoad copies the record's club and salesman only while
    // it is set.
    FApplyParams = true;
    LoadData();
}

void TFrameDashboardCenterProspectsCVRResume::BeforeLoad() {
    // Works once per record. On later loads the bindings belong to the pickers, so a club the user
    // picked is kept instead of falling back to the record's.
    if (!FApplyParams) return;
    FApplyParams = false;
    FVM->SetBinding(TViewModelDashboardCenterProspectsCVRResume::Club, FParams.ClubId, FParams.ClubName);
    FVM->SetStaff(FParams.SaleManId, FParams.SaleManName);
    ShowBindings();
}

TDashboardListViewModel::TQuery TFrameDashboardCenterProspectsCVRResume::Query() {
    // Only the period comes from the record, so it stays fixed until RefreshFrame brings another
    // one; club and staff are held in FVM's bindings, where a picker's choice counts at the next
    // load.
    return FVM->GetProspecDashboadBySaleManCVR(FParams.StartDate, FParams.EndDate);
}

// The row and the field are enough to identify the count, so the link's address is not used. A
// link in a field other than these three does nothing.
void TFrameDashboardCenterProspectsCVRResume::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    Q_UNUSED(aHref);
    if (aField == QLatin1String("TotalOpenProspecCalc")) OpenCount(aSourceRow, 1);
    else if (aField == QLatin1String("TotalWinProspecCalc")) OpenCount(aSourceRow, 2);
    else if (aField == QLatin1String("TotalLostProspecCalc")) OpenCount(aSourceRow, 3);
}

void TFrameDashboardCenterProspectsCVRResume::OpenCount(int aSourceRow, int aColumn) {
    // Public, so the row is checked here as well: with five rows, 0 to 4 pass, while -1 and 5 are
    // ignored.
    if (!grdData->HasDataRows() || aSourceRow < 0 || aSourceRow >= FVM->RowCount()) return;
    // The row is selected even when no detail callback was given.
    grdData->SelectSourceRow(aSourceRow);
    if (FProspecDashboardDetail) FProspecDashboardDetail(FVM->DrillDown(FParams, aSourceRow, aColumn));
}

TFrameDashboardCenterProspectsStaffCVRResume::TFrameDashboardCenterProspectsStaffCVRResume(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams,
                                                                                           TDetail aProspecDashboardDetail)
    : TFrameDashboardCenterProspectsCVRResume(aOwner, aFrameFilterParams, std::move(aProspecDashboardDetail),
                                              new TViewModelDashboardCenterProspectsStaffCVRResume, LeadsResumeLook(true)) {
    setObjectName(QStringLiteral("TFrameDashboardCenterProspectsStaffCVRResume"));
    Start();
}

// The false flag and the source view model belong together: the look names a field for the stretch
// that has to suit this list's rows.
TFrameDashboardCenterProspectsStatusRCVRResume::TFrameDashboardCenterProspectsStatusRCVRResume(QWidget* aOwner,
                                                                                               const TFrameFilterParams& aFrameFilterParams,
                                                                                               TDetail aProspecDashboardDetail)
    : TFrameDashboardCenterProspectsCVRResume(aOwner, aFrameFilterParams, std::move(aProspecDashboardDetail),
                                              new TViewModelDashboardCenterProspectsStatusRCVRResume, LeadsResumeLook(false)) {
    setObjectName(QStringLiteral("TFrameDashboardCenterProspectsStatusRCVRResume"));
    Start();
}
