/*
 * Builds the filter panel of a schedule analysis list and turns its state into queries. The
 * constructor creates the pickers and the date and time boxes, applies the incoming record and
 * then starts the list. Each load reads the period from the boxes, after the base class has been
 * able to ask for a refusal text. A click on a schedule link combines the clicked row with the
 * dates on screen and passes the resulting record to the callback that opens the per-class
 * analysis.
 */
#include "Frame.GroupClasses.ScheduleSummary.Dashboard.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Frame.DateBox.h"
#include "Frame.SearchParts.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.GroupClasses.ScheduleSummary.Dashboard.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

using TScheduleSummaryVM = TViewModelGroupClassesScheduleSummaryDashboard;

TDashboardListLook ScheduleSummaryLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Análise por Horários");
    l.ExportTitle = QStringLiteral("Análise por Horários");
    l.StretchField = QStringLiteral("ClassXDescription");
    l.FrozenColumns = 1;
    l.Sortable = true;
    l.ErrorsAsInfo = true;
    return l;
}

// Shared by the modality, trainer and schedule type pickers. The club picker has its own function
// because it passes the company's id as the last argument.
void ScheduleSummaryByDescription(TFrameSmallSearchForPopup& aList, int aCurrent) {
    aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, -9999997);
}

void ScheduleSummaryByEnum(TFrameSmallSearchForPopup& aList, int aCurrent) {
    aList.RefreshFrame(TSmallSearchType::ByEnum, true, aCurrent, -9999997);
}

// A record without a club (opened bare): the settings' club.
TFrameFilterParams ScheduleSummaryRecord(TFrameFilterParams p) {
    // Both fields must be blank before the settings are used. A record with ClubId 0 but a name
    // keeps what it has, so a caller's explicit choice is not overwritten.
    if (p.ClubId == 0 && p.ClubName.isEmpty()) {
        const auto& settings = TSysVarSettingsVantor::GetInstance();
        p.ClubId = int(settings.ClubId());
        p.ClubName = settings.ClubName();
    }
    return p;
}

}  // namespace

// The base receives a newly created view model and FVM is the same object fetched back. The
// static_cast holds because this constructor chose the type, so change both together.
TFrameGroupClassesScheduleSummaryDashboard::TFrameGroupClassesScheduleSummaryDashboard(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams,
                                                                                       TOpen aShowFrameDailyClassesDashBoard)
    : TDashboardListFrame(aOwner, new TScheduleSummaryVM, ScheduleSummaryLook(), {}, {}),
      FVM(static_cast<TScheduleSummaryVM*>(ListViewModel())),
      FShowFrameDailyClassesDashBoard(std::move(aShowFrameDailyClassesDashBoard)),
      FFrameFilterParamsGlobal(aFrameFilterParams) {
    // Read once and captured by value in the club picker's function, which therefore does not
    // depend on this local outliving the constructor.
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("frmSmallSearchClub"), TScheduleSummaryVM::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
              [company](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, company); });
    AddFilterLabel(QStringLiteral("Modalidade"));
    AddPicker(QStringLiteral("frmSmallSearchClassX"), TScheduleSummaryVM::ClassX, QStringLiteral("TClassX"), QStringLiteral("Description"), true,
              &ScheduleSummaryByDescription);
    AddFilterLabel(QStringLiteral("Professor"));
    AddPicker(QStringLiteral("frmSmallSearchTrainer"), TScheduleSummaryVM::Trainer, QStringLiteral("TTrainerView"), QStringLiteral("Name"), true,
              &ScheduleSummaryByDescription);
    AddFilterLabel(QStringLiteral("Data da aula"));
    FStartDate = NewDateBox(mtvFilter, QStringLiteral("dteStartDate"), QDate());
    FEndDate = NewDateBox(mtvFilter, QStringLiteral("dteEndDate"), QDate());
    AddFilterPair(FStartDate, FEndDate);
    AddFilterLabel(QStringLiteral("Dia da semana"));
    // "Todos os dias" first.
    AddPicker(QStringLiteral("frmSmallSearchDayOfWeek"), TScheduleSummaryVM::DayOfWeekX, QStringLiteral("TDayOfWeekX"), QStringLiteral("Name"), false,
              &ScheduleSummaryByEnum);
    AddFilterLabel(QStringLiteral("Hora da aula"));
    FStartTime = NewFilterTimeBox(QStringLiteral("tmeStartTime"));
    FEndTime = NewFilterTimeBox(QStringLiteral("tmeEndTime"));
    AddFilterPair(FStartTime, FEndTime);
    AddFilterLabel(QStringLiteral("Presenças"));
    AddPicker(QStringLiteral("frmSmallSearchEnrolledInClass"), TScheduleSummaryVM::EnrolledInClass, QStringLiteral("TEnrolledInClass"),
              QStringLiteral("Description"), false, &ScheduleSummaryByEnum);
    AddFilterLabel(QStringLiteral("Tipo de horário"));
    AddPicker(QStringLiteral("frmSmallSearchClassTp"), TScheduleSummaryVM::ClassTp, QStringLiteral("TClassTp"), QStringLiteral("Description"), true,
              &ScheduleSummaryByDescription);
    // The order matters from here: the boxes are registered first, then the record is shown in the
    // filters, and only then does Start run, so the first load sees the record's values rather
    // than blank filters.
    SetRecordPeriod(FStartDate, FEndDate, FStartTime, FEndTime);
    ShowRecord(ScheduleSummaryRecord(aFrameFilterParams));
    Start();
}

void TFrameGroupClassesScheduleSummaryDashboard::RefreshFrame(const TFrameFilterParams& aFrameFilterParams, bool aLoadFiltersByTFrameFilterParms) {
    // The record is stored as received. The club taken from the settings goes only to the filters,
    // so FilterRecord() can still return a record without a club.
    FFrameFilterParamsGlobal = aFrameFilterParams;
    // Without the flag the filters on screen stay as they are, and the load uses them instead of
    // the new record.
    if (aLoadFiltersByTFrameFilterParms) ShowRecord(ScheduleSummaryRecord(aFrameFilterParams));
    LoadData();
}

QString TFrameGroupClassesScheduleSummaryDashboard::LoadRefusal() const {
    // Only the two dates are checked here; the class times take no part in the refusal.
    return DashboardHelpers::PeriodRefusal(TDateTime::FromDate(FStartDate->date()), TDateTime::FromDate(FEndDate->date()));
}

TDashboardListViewModel::TQuery TFrameGroupClassesScheduleSummaryDashboard::Query() {
    // Dates and times travel as four separate values, so the time boxes are not merged into the
    // start and end dates. For 1 to 3 March, 08:00 to 10:00, StartDate holds 1 March and StartTime
    // holds 08:00.
    TScheduleSummaryVM::TPeriod period;
    period.StartDate = TDateTime::FromDate(FStartDate->date());
    period.EndDate = TDateTime::FromDate(FEndDate->date());
    period.StartTime = TDateTime::FromTime(FStartTime->time());
    period.EndTime = TDateTime::FromTime(FEndTime->time());
    return FVM->GetScheduleClassesDashboard(period);
}

void TFrameGroupClassesScheduleSummaryDashboard::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    if (!grdData->HasDataRows() || aSourceRow < 0) return;
    // The row is selected before the field is checked, so a link in another column still moves the
    // selection.
    grdData->SelectSourceRow(aSourceRow);
    if (aField != QLatin1String("SchDescription")) return;
    // The link holds the schedule's key; anything else opens nothing.
    if (DashboardList::LinkedMemberId(aHref) <= 0) return;
    const TScheduleClassesDashboard* row = FVM->Row(aSourceRow);
    if (!row || !FShowFrameDailyClassesDashBoard) return;
    // The dates are those in the boxes at the moment of the click, which can differ from the ones
    // used for the loaded rows if the user has edited them since.
    FShowFrameDailyClassesDashBoard(
        FVM->ScheduleLinkRecord(*row, TDateTime::FromDate(FStartDate->date()), TDateTime::FromDate(FEndDate->date())));
}
