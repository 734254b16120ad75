#include "ViewModel.DashboardCenter.GroupClasses.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Classes.Rules.h"
#include "Sys.VarSettingsVantor.h"

int TGroupClassesCounts::OfKind(int aKind) const {
    switch (aKind) {
    case 0: return ConfirmedTickets;
    case 1: return NotConfirmedTickets;
    case 2: return ValidTickets;
    case 3: return NotValidTickets;
    case 4: return GuestTickets;
    default: return -1;
    }
}

TViewModelDashboardCenterGroupClasses::TViewModelDashboardCenterGroupClasses(QObject* aParent) : TViewModelBase(aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    FBindings[pkClub] = {settings.ClubId(), settings.ClubName()};
    FBindings[pkClassX] = {AllId, QStringLiteral("Todas")};
    FBindings[pkClassTp] = {AllId, QStringLiteral("Todos")};
    FBindings[pkTrainer] = {AllId, QStringLiteral("Todos")};
    FBindings[pkDayOfWeek] = {AllId, QStringLiteral("Todos os dias")};
    FBindings[pkSelectView] = {0, QStringLiteral("Modalidade")};
}

void TViewModelDashboardCenterGroupClasses::SetBinding(TPicker aPicker, qint64 aId, const QString& aDescription) {
    FBindings[aPicker] = {aId, aDescription};
}

std::pair<TDateTime, TDateTime> TViewModelDashboardCenterGroupClasses::DefaultPeriod(const TDateTime& aNow) {
    const TDateTime today = aNow.DatePart();
    return {today.AddHours(-144), today.AddMs(TDateTime::MsPerDay - 1)};
}

TFrameFilterParams TViewModelDashboardCenterGroupClasses::LoadRecord(const TFrameFilterParams& aLast, const TDateTime& aStart,
                                                                     const TDateTime& aEnd) const {
    TFrameFilterParams p = aLast;
    p.StartDate = aStart.DatePart();
    p.EndDate = aEnd.DatePart();
    p.StartTime = aStart.TimePart();
    p.EndTime = aEnd.TimePart();
    p.ClassXId = FBindings[pkClassX].Id;
    p.ClassXDesc = FBindings[pkClassX].Description;
    p.ClassTpId = FBindings[pkClassTp].Id;
    p.ClassTpDesc = FBindings[pkClassTp].Description;
    p.TrainerId = FBindings[pkTrainer].Id;
    p.TrainerName = FBindings[pkTrainer].Description;
    p.ClubId = FBindings[pkClub].Id;
    p.ClubName = FBindings[pkClub].Description;
    p.DayWkId = FBindings[pkDayOfWeek].Id;
    p.DayWkDesc = FBindings[pkDayOfWeek].Description;
    p.EnrolledInClassId = 0;
    p.EnrolledInClassDesc = ClassesRules::ConfirmationName(0);
    return p;
}

TFrameFilterParams TViewModelDashboardCenterGroupClasses::ScheduleRecord(const TFrameFilterParams& aLast) const {
    TFrameFilterParams p = aLast;
    p.ClubId = FBindings[pkClub].Id;
    p.ClubName = FBindings[pkClub].Description;
    p.ClassXId = FBindings[pkClassX].Id;
    p.ClassXDesc = FBindings[pkClassX].Description;
    p.TrainerId = FBindings[pkTrainer].Id;
    p.TrainerName = FBindings[pkTrainer].Description;
    p.DayWkId = FBindings[pkDayOfWeek].Id;
    p.DayWkDesc = FBindings[pkDayOfWeek].Description;
    return p;
}

TGroupClassesCounts TViewModelDashboardCenterGroupClasses::GetClassesDashboardLight(const TFrameFilterParams& p) {
    TDBClientDashBoard client;
    const auto light = client.GetClassesDashboardLigth(p.StartDate, p.EndDate, p.StartTime, p.EndTime, qint32(p.ClassXId), qint32(p.TrainerId),
                                                       qint32(p.ClubId), qint32(p.DayWkId), qint32(p.ClassTpId));
    TGroupClassesCounts c;
    if (const TClassesDashboardLight* l = light.get()) {
        c.GuestTickets = l->GuestTickets();
        c.ValidTickets = l->ValidTickets();
        c.ConfirmedTickets = l->ConfirmedTickets();
        c.NotConfirmedTickets = l->NotConfirmedTickets();
        c.NotValidTickets = l->NotValidTickets();
    }
    return c;
}

void TViewModelDashboardCenterGroupClasses::LoadCounts(const TFrameFilterParams& aRecord, std::function<void(const TGroupClassesCounts&)> aDone,
                                                       std::function<void(const QString&)> aFailed, std::function<void()> aFinally) {
    Tasks().Run(
        QStringLiteral("load"), [aRecord] { return GetClassesDashboardLight(aRecord); },
        [aDone = std::move(aDone)](TGroupClassesCounts&& aCounts) {
            if (aDone) aDone(aCounts);
        },
        [aFailed = std::move(aFailed)](const QString& aError) {
            if (aFailed) aFailed(aError);
        },
        std::move(aFinally));
}
