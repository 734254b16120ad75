/*
 * Keeps the values of a bookings tab's pickers as named bindings, turns them into filter records
 * and fetches the five counts of such a record. For a load, LoadRecord puts the period and the
 * pickers into a record, and LoadCounts runs the query on it as a task and answers through its
 * callbacks. ScheduleRecord makes the part both kinds of record share, starting from the last
 * record so that fields without a picker keep their values. The counts go to the callback and are
 * not stored here.
 */
#include "ViewModel.DashboardCenter.GroupClasses.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Classes.Rules.h"
#include "Sys.VarSettingsVantor.h"

// The kinds do not follow the order of the fields: kind 0 is the confirmed count, kind 4 the
// guests. The -1 cannot be mistaken for a real count of 0.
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

// These names are the keys under which Binding and SetBinding find a picker's value, so both must
// go through here.
QString TViewModelDashboardCenterGroupClasses::BindingName(TPicker aPicker) {
    switch (aPicker) {
    case pkClub: return QStringLiteral("Club");
    case pkClassX: return QStringLiteral("ClassX");
    case pkClassTp: return QStringLiteral("ClassTp");
    case pkTrainer: return QStringLiteral("Trainer");
    case pkDayOfWeek: return QStringLiteral("DayOfWeek");
    case pkSelectView: return QStringLiteral("SelectView");
    }
    return QString();
}

TViewModelDashboardCenterGroupClasses::TViewModelDashboardCenterGroupClasses(QObject* aParent) : TViewModelBase(aParent) {
    // Each of the six pickers gets its entry here, because Binding dereferences what Find returns.
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetBinding(pkClub, int(settings.ClubId()), settings.ClubName());
    SetBinding(pkClassX, AllId, QStringLiteral("Todas"));
    SetBinding(pkClassTp, AllId, QStringLiteral("Todos"));
    SetBinding(pkTrainer, AllId, QStringLiteral("Todos"));
    SetBinding(pkDayOfWeek, AllId, QStringLiteral("Todos os dias"));
    SetBinding(pkSelectView, 0, QStringLiteral("Modalidade"));
}

std::pair<TDateTime, TDateTime> TViewModelDashboardCenterGroupClasses::DefaultPeriod(const TDateTime& aNow) {
    const TDateTime today = aNow.DatePart();
    // 144 hours are six days, so the period spans seven days with today: at 15:20 on 10 March it
    // runs from 4 March 00:00 to 10 March 23:59:59.999.
    return {today.AddHours(-144), today.AddMs(TDateTime::MsPerDay - 1)};
}

TFrameFilterParams TViewModelDashboardCenterGroupClasses::LoadRecord(const TFrameFilterParams& aLast, const TDateTime& aStart,
                                                                     const TDateTime& aEnd) const {
    // The pickers "..." carries, and the class kind.
    TFrameFilterParams p = ScheduleRecord(aLast);
    // The query takes dates and times of day as separate values, so each moment is split in two.
    p.StartDate = aStart.DatePart();
    p.EndDate = aEnd.DatePart();
    p.StartTime = aStart.TimePart();
    p.EndTime = aEnd.TimePart();
    p.ClassTpId = Binding(pkClassTp).Id();
    p.ClassTpDesc = Binding(pkClassTp).Description();
    // Overwrites whatever choice the last record held.
    p.EnrolledInClassId = 0;
    p.EnrolledInClassDesc = ClassesRules::ConfirmationName(0);
    return p;
}

TFrameFilterParams TViewModelDashboardCenterGroupClasses::ScheduleRecord(const TFrameFilterParams& aLast) const {
    // The class type is not set here, so the last record's type stays until LoadRecord replaces
    // it.
    TFrameFilterParams p = aLast;
    p.ClubId = Binding(pkClub).Id();
    p.ClubName = Binding(pkClub).Description();
    p.ClassXId = Binding(pkClassX).Id();
    p.ClassXDesc = Binding(pkClassX).Description();
    p.TrainerId = Binding(pkTrainer).Id();
    p.TrainerName = Binding(pkTrainer).Description();
    p.DayWkId = Binding(pkDayOfWeek).Id();
    p.DayWkDesc = Binding(pkDayOfWeek).Description();
    return p;
}

TGroupClassesCounts TViewModelDashboardCenterGroupClasses::GetClassesDashboardLight(const TFrameFilterParams& p) {
    TDBClientDashBoard client;
    const auto light = client.GetClassesDashboardLigth(p.StartDate, p.EndDate, p.StartTime, p.EndTime, qint32(p.ClassXId), qint32(p.TrainerId),
                                                       qint32(p.ClubId), qint32(p.DayWkId), qint32(p.ClassTpId));
    TGroupClassesCounts c;
    // Without an answer object the five counts stay 0.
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
    // The job holds its own copy of the record, so later changes to the caller's do not reach it.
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
