#include "ViewModel.MemberDashBoardV2.h"

#include "DB.Client.MbrStat.h"
#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Member.AgendaReads.h"
#include "Sys.VarSettingsVantor.h"

struct TViewModelMemberDashBoardV2::TData {
    TMemberActivityPeriod Period;
    std::unique_ptr<TDBClientMember> MemberClient;
    TMemberDashboardView* Dashboard = nullptr;
    TMemberEventsRead Events;
    TMemberTasksRead OpenTasks;
    std::unique_ptr<TDBClientMbrStat> StatClient;
    std::unique_ptr<TDBList<TMbrStat>> Stats;
};

TDashboardMember TDashboardMember::Of(const TMember* aMember) {
    TDashboardMember m;
    if (!aMember) return m;
    m.Id = qint32(aMember->Id());
    m.Name = aMember->Name();
    m.CustomCod = aMember->CustomCod();
    m.NoWorkout = aMember->NoWorkout();
    m.NoAssessment = aMember->NoAssessment();
    m.NoNutritionPlan = aMember->NoNutritionPlan();
    return m;
}

TViewModelMemberDashBoardV2::TViewModelMemberDashBoardV2(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelMemberDashBoardV2::~TViewModelMemberDashBoardV2() = default;

void TViewModelMemberDashBoardV2::SetMember(const TMember* aMember) { FMember = TDashboardMember::Of(aMember); }

const TMemberDashboardView* TViewModelMemberDashBoardV2::MemberDashboardView() const { return FData ? FData->Dashboard : nullptr; }

TMemberActivityPeriod TViewModelMemberDashBoardV2::Period() const {
    return FData && FData->Dashboard ? FData->Period : TMemberActivityPeriod::EndingAt(TDateTime::Now());
}

QList<const TEventView*> TViewModelMemberDashBoardV2::EventViewList() const { return FData ? FData->Events.Sorted : QList<const TEventView*>(); }

QList<const TTaskXShortView*> TViewModelMemberDashBoardV2::TaskXList() const {
    return FData ? FData->OpenTasks.Rows() : QList<const TTaskXShortView*>();
}

const TDBList<TMbrStat>* TViewModelMemberDashBoardV2::MbrStatList() const { return FData ? FData->Stats.get() : nullptr; }

QList<int> TViewModelMemberDashBoardV2::EventTypeIdList() { return MemberAgendaReads::EventTypeIdList(); }

void TViewModelMemberDashBoardV2::SortEvents(QList<const TEventView*>& aEvents) { MemberAgendaReads::SortEvents(aEvents); }

void TViewModelMemberDashBoardV2::LoadAll(std::function<void(const QString&)> aDone) {
    const qint32 id = FMember.Id;
    const bool newCalendar = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled();
    Tasks().Run(
        QStringLiteral("load"),
        [id, newCalendar] {
            auto d = std::make_shared<TData>();
            d->Period = TMemberActivityPeriod::EndingAt(TDateTime::Now());
            d->MemberClient = std::make_unique<TDBClientMember>();
            d->Dashboard = d->MemberClient->GetVantorMemberDashBoard(id, d->Period.Start, d->Period.End);
            d->Events = TMemberEventsRead::Read(id, newCalendar);
            d->OpenTasks = TMemberTasksRead::Read(id, MaxTasks);
            d->StatClient = std::make_unique<TDBClientMbrStat>();
            d->Stats = d->StatClient->GetAllStatus(id, true);
            return d;
        },
        [this, aDone](std::shared_ptr<TData>&& aData) {
            FData = std::move(aData);
            if (aDone) aDone(QString());
        },
        [this, aDone](const QString& aText) {
            // The lists that failed are empty; the counters are not shown.
            FData.reset();
            if (aDone) aDone(aText);
        });
}

void TViewModelMemberDashBoardV2::ReloadTaskXList(std::function<void(const QString&)> aDone) {
    const qint32 id = FMember.Id;
    Tasks().Run(
        QStringLiteral("tasks"), [id] { return TMemberTasksRead::Read(id, MaxTasks); },
        [this, aDone](TMemberTasksRead&& aTasks) {
            if (!FData) FData = std::make_shared<TData>();
            FData->OpenTasks = std::move(aTasks);
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(aText);
        });
}

void TViewModelMemberDashBoardV2::ReloadEventList(std::function<void(const QString&)> aDone) {
    const qint32 id = FMember.Id;
    const bool newCalendar = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled();
    Tasks().Run(
        QStringLiteral("events"), [id, newCalendar] { return TMemberEventsRead::Read(id, newCalendar); },
        [this, aDone](TMemberEventsRead&& aEvents) {
            if (!FData) FData = std::make_shared<TData>();
            FData->Events = std::move(aEvents);
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(aText);
        });
}
