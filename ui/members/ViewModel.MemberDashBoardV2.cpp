#include "ViewModel.MemberDashBoardV2.h"

#include "DB.Client.CalendarEvent.h"
#include "DB.Client.MbrStat.h"
#include "DB.Client.Member.h"
#include "DB.Client.TaskX.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"

#include <algorithm>

struct TViewModelMemberDashBoardV2::TData {
    std::unique_ptr<TDBClientMember> MemberClient;
    TMemberDashboardView* Dashboard = nullptr;
    std::unique_ptr<TDBClientCalendarEvent> EventClient;
    TDBOwnedList<TEventView> Events;
    QList<const TEventView*> SortedEvents;
    std::unique_ptr<TDBClientTaskX> TaskClient;
    std::unique_ptr<TDBList<TTaskXShortView>> Tasks;
    std::unique_ptr<TDBClientMbrStat> StatClient;
    std::unique_ptr<TDBList<TMbrStat>> Stats;
};

namespace {

using TData = TViewModelMemberDashBoardV2::TData;

void ReadEvents(TData& d, qint32 aMemberId, bool aNewCalendar) {
    const TDateTime now = TDateTime::Now();
    const TDateTime until = TDateTime::FromQDateTime(now.ToQDateTime().addMonths(12));
    d.EventClient = std::make_unique<TDBClientCalendarEvent>();
    if (aNewCalendar) {
        d.Events = d.EventClient->GetMemberEventView_V2(now, until, aMemberId, 0);
    } else {
        TObjectArena arena;
        TDBList<TId> types;
        for (int t : TViewModelMemberDashBoardV2::EventTypeIdList()) {
            auto* id = arena.Make<TId>();
            id->SetId(t);
            types.Add(id);
        }
        d.Events = d.EventClient->GetAllEventView(now, until, -9999999, aMemberId, -9999999, types, -9999999, true);
    }
    d.SortedEvents.clear();
    if (d.Events)
        for (const TEventView* e : *d.Events) d.SortedEvents << e;
    TViewModelMemberDashBoardV2::SortEvents(d.SortedEvents);
}

void ReadTasks(TData& d, qint32 aMemberId) {
    d.TaskClient = std::make_unique<TDBClientTaskX>();
    d.Tasks = d.TaskClient->GetTaskXShortView(aMemberId, TViewModelMemberDashBoardV2::NoCategory, TViewModelMemberDashBoardV2::MaxTasks);
}

}  // namespace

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

QList<const TEventView*> TViewModelMemberDashBoardV2::EventViewList() const { return FData ? FData->SortedEvents : QList<const TEventView*>(); }

QList<const TTaskXShortView*> TViewModelMemberDashBoardV2::TaskXList() const {
    QList<const TTaskXShortView*> rows;
    if (FData && FData->Tasks)
        for (const TTaskXShortView* t : *FData->Tasks) rows << t;
    return rows;
}

const TDBList<TMbrStat>* TViewModelMemberDashBoardV2::MbrStatList() const { return FData ? FData->Stats.get() : nullptr; }

QList<int> TViewModelMemberDashBoardV2::EventTypeIdList() { return {0, 10, 1, 2, 11, 3, 4, 9, 5, 6}; }

void TViewModelMemberDashBoardV2::SortEvents(QList<const TEventView*>& aEvents) {
    std::stable_sort(aEvents.begin(), aEvents.end(), [](const TEventView* a, const TEventView* b) {
        if (a->StartEvent() != b->StartEvent()) return a->StartEvent() < b->StartEvent();
        return a->Title().ValueOrDefault().localeAwareCompare(b->Title().ValueOrDefault()) < 0;
    });
}

void TViewModelMemberDashBoardV2::LoadAll(std::function<void(const QString&)> aDone) {
    const qint32 id = FMember.Id;
    const bool newCalendar = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled();
    Tasks().Run(
        QStringLiteral("load"),
        [id, newCalendar] {
            auto d = std::make_shared<TData>();
            const TDateTime now = TDateTime::Now();
            d->MemberClient = std::make_unique<TDBClientMember>();
            d->Dashboard = d->MemberClient->GetVantorMemberDashBoard(id, now.AddHours(-PeriodHours), now);
            ReadEvents(*d, id, newCalendar);
            ReadTasks(*d, id);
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
        QStringLiteral("tasks"),
        [id] {
            auto d = std::make_shared<TData>();
            ReadTasks(*d, id);
            return d;
        },
        [this, aDone](std::shared_ptr<TData>&& aData) {
            if (!FData) FData = std::make_shared<TData>();
            FData->TaskClient = std::move(aData->TaskClient);
            FData->Tasks = std::move(aData->Tasks);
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
        QStringLiteral("events"),
        [id, newCalendar] {
            auto d = std::make_shared<TData>();
            ReadEvents(*d, id, newCalendar);
            return d;
        },
        [this, aDone](std::shared_ptr<TData>&& aData) {
            if (!FData) FData = std::make_shared<TData>();
            FData->EventClient = std::move(aData->EventClient);
            FData->Events = std::move(aData->Events);
            FData->SortedEvents = std::move(aData->SortedEvents);
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(aText);
        });
}
