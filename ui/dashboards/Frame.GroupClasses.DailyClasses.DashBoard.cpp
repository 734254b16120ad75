#include "Frame.GroupClasses.DailyClasses.DashBoard.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Frame.DateBox.h"
#include "Frame.SearchParts.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.GroupClasses.DailyClasses.DashBoard.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

using TDailyClassesVM = TViewModelGroupClassesDailyClassesDashBoard;

TDashboardListLook DailyClassesLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Análise por Aulas");
    l.ExportTitle = QStringLiteral("Análise por Aulas");
    l.StretchField = QStringLiteral("ClassXDescription");
    l.FrozenColumns = 1;
    l.Sortable = true;
    l.ErrorsAsInfo = true;
    return l;
}

void DailyClassesByDescription(TFrameSmallSearchForPopup& aList, int aCurrent) {
    aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, -9999997);
}

void DailyClassesByEnum(TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByEnum, true, aCurrent, -9999997); }

// The record's club, or the settings' one.
TFrameFilterParams DailyClassesRecord(TFrameFilterParams p, bool aClubFromRecord) {
    if (!aClubFromRecord) {
        const auto& settings = TSysVarSettingsVantor::GetInstance();
        p.ClubId = int(settings.ClubId());
        p.ClubName = settings.ClubName();
    }
    return p;
}

}  // namespace

TFrameGroupClassesDailyClassesDashBoard::TFrameGroupClassesDailyClassesDashBoard(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams,
                                                                                 TOpen aShowFrameDailyClassesPresencesDashBoard,
                                                                                 TFrameShortcut aFrameShortcut)
    : TDashboardListFrame(aOwner, new TDailyClassesVM, DailyClassesLook(), std::move(aFrameShortcut), {}),
      FVM(static_cast<TDailyClassesVM*>(ListViewModel())),
      FShowFrameDailyClassesPresencesDashBoard(std::move(aShowFrameDailyClassesPresencesDashBoard)) {
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("frmSmallSearchClub"), TDailyClassesVM::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
              [company](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, company); });
    AddFilterLabel(QStringLiteral("Modalidade"));
    AddPicker(QStringLiteral("frmSmallSearchClassX"), TDailyClassesVM::ClassX, QStringLiteral("TClassX"), QStringLiteral("Description"), true,
              &DailyClassesByDescription);
    AddFilterLabel(QStringLiteral("Professor"));
    AddPicker(QStringLiteral("frmSmallSearchTrainer"), TDailyClassesVM::Trainer, QStringLiteral("TTrainerView"), QStringLiteral("Name"), true,
              &DailyClassesByDescription);
    AddFilterLabel(QStringLiteral("Data da aula"));
    FStartDate = NewDateBox(mtvFilter, QStringLiteral("dteStartDate"), QDate());
    FEndDate = NewDateBox(mtvFilter, QStringLiteral("dteEndDate"), QDate());
    AddFilterPair(FStartDate, FEndDate);
    AddFilterLabel(QStringLiteral("Dia da semana"));
    AddPicker(QStringLiteral("frmSmallSearchDayOfWeek"), TDailyClassesVM::DayOfWeekX, QStringLiteral("TDayOfWeekX"), QStringLiteral("Name"), false,
              [](TFrameSmallSearchForPopup& aList, int aCurrent) {
                  // "Todos os dias" first.
                  aList.RefreshFrame(TSmallSearchType::ByEnum, true, aCurrent, -9999997);
              });
    AddFilterLabel(QStringLiteral("Hora da aula"));
    FStartTime = NewFilterTimeBox(QStringLiteral("tmeStartTime"));
    FEndTime = NewFilterTimeBox(QStringLiteral("tmeEndTime"));
    AddFilterPair(FStartTime, FEndTime);
    AddFilterLabel(QStringLiteral("Presenças"));
    AddPicker(QStringLiteral("frmSmallSearchEnrolledInClass"), TDailyClassesVM::EnrolledInClass, QStringLiteral("TEnrolledInClass"),
              QStringLiteral("Description"), false, &DailyClassesByEnum);
    AddFilterLabel(QStringLiteral("Tipo de horário"));
    AddPicker(QStringLiteral("frmSmallSearchClassTp"), TDailyClassesVM::ClassTp, QStringLiteral("TClassTp"), QStringLiteral("Description"), true,
              &DailyClassesByDescription);
    SetRecordPeriod(FStartDate, FEndDate, FStartTime, FEndTime);
    ShowRecord(aFrameFilterParams);
    FSchClasId = aFrameFilterParams.SchaClasId;
    Start();
}

void TFrameGroupClassesDailyClassesDashBoard::RestoreFiltersAndRefreshFrame(const TFrameFilterParams& aFrameFilterParams) {
    ShowRecord(DailyClassesRecord(aFrameFilterParams, TSysVarSettingsVantor::GetInstance().MultipleClub()));
    RefreshFrame(aFrameFilterParams.SchaClasId);
}

void TFrameGroupClassesDailyClassesDashBoard::RefreshFrame(qint64 aSchClasId) {
    FSchClasId = aSchClasId;
    LoadData();
}

QString TFrameGroupClassesDailyClassesDashBoard::LoadRefusal() const {
    return DashboardHelpers::PeriodRefusal(TDateTime::FromDate(FStartDate->date()), TDateTime::FromDate(FEndDate->date()));
}

TDashboardListViewModel::TQuery TFrameGroupClassesDailyClassesDashBoard::Query() {
    TDailyClassesVM::TPeriod period;
    period.StartDate = TDateTime::FromDate(FStartDate->date());
    period.EndDate = TDateTime::FromDate(FEndDate->date());
    period.StartTime = TDateTime::FromTime(FStartTime->time());
    period.EndTime = TDateTime::FromTime(FEndTime->time());
    const qint64 schedule = FSchClasId;
    // A schedule that came with the opening record holds for that load only:
    // "Ver resultados" shows every schedule.
    FSchClasId = -9999999;
    return FVM->GetDailyClassesDashboard(period, schedule);
}

void TFrameGroupClassesDailyClassesDashBoard::LinkClicked(int aSourceRow, const QString& aField, const QString&) {
    if (!grdData->HasDataRows() || aSourceRow < 0) return;
    grdData->SelectSourceRow(aSourceRow);
    if (aField != QLatin1String("SchDescription")) return;
    if (FShowFrameDailyClassesPresencesDashBoard) FShowFrameDailyClassesPresencesDashBoard(FVM->ScheduleLinkRecord(aSourceRow));
}
