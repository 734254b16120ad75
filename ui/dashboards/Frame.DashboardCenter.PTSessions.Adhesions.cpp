/*
 * Shows PT plans begun or given up as a grouped grid with a filter drawer and a record count below
 * it. The constructor builds the drawer and the count label and calls Start last, because the load
 * hooks read those widgets. BeforeLoad copies the caller's filter record into the drawer once and
 * sets the grouping, Query turns the dates, the member and the bindings into a request, and
 * AfterLoad writes the count and the title. The view model holds the pickers' choices, so the
 * hooks share state through its bindings.
 */
#include "Frame.DashboardCenter.PTSessions.Adhesions.h"

#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"

#include <QLabel>
#include <QLayout>

using TPTAdhesionsFrameVM = TViewModelDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails;

// The base is built first and receives the new view model, so FVM can be taken back from
// ListViewModel() with a static_cast. The cast holds only while the model made here has that exact
// type. The last base argument is empty: this list passes on no credits shortcut.
TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails::TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails(
    QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, TFrameSetTitle aFrameSetTitle, TFrameShortcut aFrameShortcut)
    : TDashboardPTSessionsListFrame(aOwner, new TPTAdhesionsFrameVM, [] {
          TDashboardListLook l;
          l.Title = QStringLiteral("Adesões/Desistências");
          l.ExportTitle = QStringLiteral("Sessões de PT");
          l.StretchField = QStringLiteral("EntityName");
          l.ErrorsAsInfo = true;
          TGridGroupOptions g;
          g.CountFormat = QStringLiteral("Total: %g");
          l.Grouping = g;
          l.GroupsOpen = false;
          return l;
      }(), std::move(aFrameShortcut), {}),
      FVM(static_cast<TPTAdhesionsFrameVM*>(ListViewModel())), FFrameFilterParamsGlobal(aFrameFilterParams), FFrameSetTitle(std::move(aFrameSetTitle)) {
    setObjectName(QStringLiteral("TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails"));
    // Makes the refresh call of a picker: the search parameter is fixed now, the current id is
    // passed in when the picker refreshes its list.
    auto byDescription = [](qint64 aParam) {
        return [aParam](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, aParam); };
    };
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClubEnumBinding"), TPTAdhesionsFrameVM::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
              byDescription(TSysVarSettingsVantor::GetInstance().CompanyId()));
    AddPeriod();
    AddFilterLabel(QStringLiteral("Professor"));
    AddTrainerFilter(TPTAdhesionsFrameVM::Trainer);
    AddFilterLabel(QStringLiteral("Adesões"));
    AddPicker(QStringLiteral("FfrmSmallSearchSessioXAdhesionsEnumBinding"), TPTAdhesionsFrameVM::Adhesions, QStringLiteral("TSessioXAdhesionsFilter"),
              QStringLiteral("Description"), false, byDescription(-9999997));
    AddMemberFilter();
    AddFilterLabel(QStringLiteral("Agrupamento de dados por"));
    AddPicker(QStringLiteral("FfrmSmallSearchGroupBy"), TPTAdhesionsFrameVM::GroupBy, QStringLiteral("TEnt_ProSessionGroupColumns"),
              QStringLiteral("Description"), false, byDescription(-9999997));
    Filters()->addStretch();
    lblCount = new QLabel(QStringLiteral("Registos: 0"), this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    layout()->addWidget(lblCount);
    Start();
}

void TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails::BeforeLoad() {
    // The record is written into the drawer once. Later loads skip this block, so the choices the
    // user made since then are kept.
    if (FApplyRecord) {
        const bool trainerFree = FVM->ApplyRecord(FFrameFilterParamsGlobal);
        TrainerFilter()->setEnabled(trainerFree);
        ApplyPeriodAndMember(FFrameFilterParamsGlobal);
        ShowBindings();
        ShowTrainer();
        FApplyRecord = false;
    }
    // Runs on every load and after the record is applied, because ApplyRecord may have changed the
    // GroupBy binding read here.
    FVM->ConfigGroup(FVM->BindingId(TPTAdhesionsFrameVM::GroupBy));
}

TDashboardListViewModel::TQuery TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails::Query() {
    return FVM->GetSessioXAdhesionsDropouts(Begin(), End(), MemberId());
}

void TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails::AfterLoad() {
    lblCount->setText(FVM->CountLine());
    // The title callback is optional; an empty one is skipped.
    if (FFrameSetTitle) FFrameSetTitle(QStringLiteral("Adesões/Desistências"));
}

void TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    // Only the CustomCod column acts on a click; links in other columns are ignored here.
    if (aField == QLatin1String("CustomCod")) OpenMemberLink(aSourceRow, aHref);
}
