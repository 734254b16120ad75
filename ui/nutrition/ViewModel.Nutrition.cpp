#include "ViewModel.Nutrition.h"

#include "DB.Client.CalendarEvent.h"
#include "DB.Client.Ent_Pro.h"
#include "DB.Client.NutrioMemberWallet.h"
#include "DB.Client.TaskX.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"

#include <algorithm>

struct TViewModelNutrition::TEventData {
    std::unique_ptr<TDBClientCalendarEvent> Client;
    TDBOwnedList<TEventView> Events;
    QList<const TEventView*> Sorted;
};

struct TViewModelNutrition::TTaskData {
    std::unique_ptr<TDBClientTaskX> Client;
    std::unique_ptr<TDBList<TTaskXShortView>> Tasks;
};

struct TViewModelNutrition::TEntProData {
    std::unique_ptr<TDBClientEnt_Pro> Client;
    std::unique_ptr<TDBList<TEnt_Pro>> Plans;
};

struct TViewModelNutrition::TMemberData {
    TLoadOutcome Outcome = TLoadOutcome::NotFound;
    std::unique_ptr<TDBClientNutrioMemberWallet> Client;
    TMemberDetailView* Card = nullptr;  // lives with Client
    // The member and what hangs off it (club, photo, nutritionist).
    TObjectArena Parts;
    TMember* Member = nullptr;
    std::shared_ptr<TEventData> Events;
    std::shared_ptr<TTaskData> Tasks;
};

namespace {

using TNutritionMemberData = TViewModelNutrition::TMemberData;

std::shared_ptr<TViewModelNutrition::TEventData> ReadNutritionEvents(qint64 aMemberId, bool aNewCalendar) {
    auto d = std::make_shared<TViewModelNutrition::TEventData>();
    const TDateTime now = TDateTime::Now();
    const TDateTime until = TViewModelNutrition::TwelveMonthsOn(now);
    d->Client = std::make_unique<TDBClientCalendarEvent>();
    if (aNewCalendar) {
        d->Events = d->Client->GetMemberEventView_V2(now, until, qint32(aMemberId), 0);
    } else {
        TObjectArena arena;
        TDBList<TId> types;
        for (int t : TViewModelNutrition::EventTypeIdList()) {
            auto* id = arena.Make<TId>();
            id->SetId(t);
            types.Add(id);
        }
        d->Events = d->Client->GetAllEventView(now, until, TViewModelNutrition::AllId, qint32(aMemberId),
                                               TViewModelNutrition::AllId, types, TViewModelNutrition::AllId, true);
    }
    if (d->Events)
        for (const TEventView* e : *d->Events)
            if (e) d->Sorted << e;
    TViewModelNutrition::SortEvents(d->Sorted);
    return d;
}

std::shared_ptr<TViewModelNutrition::TTaskData> ReadNutritionTasks(qint64 aMemberId) {
    auto d = std::make_shared<TViewModelNutrition::TTaskData>();
    d->Client = std::make_unique<TDBClientTaskX>();
    d->Tasks = d->Client->GetTaskXShortView(qint32(aMemberId), TViewModelNutrition::AllId, TViewModelNutrition::MaxTasks);
    return d;
}

// The member as the hosted editors get it. Birthday and gender are taken as
// the card has them: a zero date or -1 stays missing.
TMember* BuildNutritionMember(const TMemberDetailView& aCard, TObjectArena& aParts) {
    auto* m = aParts.Make<TMember>();
    m->SetId(qint64(aCard.Id()));
    m->SetName(aCard.Name());
    m->SetCustomCod(aCard.CustomCod());
    m->SetEmail(aCard.Email());
    m->SetCellPhone(aCard.CellPhone());
    if (!aCard.Birthday().IsZero()) m->SetBirthday(aCard.Birthday());
    if (aCard.GenderId() >= 0) m->SetGenderId(qint64(aCard.GenderId()));
    m->SetNoAssessment(aCard.NoAssessment() ? 1 : 0);
    m->SetNoWorkout(aCard.NoWorkout() ? 1 : 0);
    m->SetNoNutritionPlan(aCard.NoNutritionPlan() ? 1 : 0);
    m->SetTagNames(aCard.TagNames());
    auto* club = aParts.Make<TClub>();
    club->SetId(aCard.ClubId());
    m->SetClubId(club);
    if (aCard.PhotoId() != 0) {
        auto* photo = aParts.Make<TPhoto>();
        photo->SetId(aCard.PhotoId());
        photo->SetRecVersion(aCard.PhotoRecversion());
        m->SetPhotoId(photo);
    }
    if (aCard.NutrioId() != 0) {
        auto* nutrio = aParts.Make<TNutrio>();
        nutrio->SetId(aCard.NutrioId());
        nutrio->SetName(aCard.NutrioName());
        m->SetNutrioId(nutrio);
    }
    return m;
}

}  // namespace

TViewModelNutrition::TViewModelNutrition(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelNutrition::~TViewModelNutrition() = default;

TViewModelNutrition::TSaveAction TViewModelNutrition::SaveActionOf(TTab aTab) {
    switch (aTab) {
    case TTab::MealPlan:
    case TTab::Assessment: return TSaveAction::AskNotify;
    case TTab::Questionnaires:
    case TTab::FoodDiary:
    case TTab::Recommendations: return TSaveAction::Direct;
    case TTab::Member:
    case TTab::Notes: break;
    }
    return TSaveAction::None;
}

QString TViewModelNutrition::TabVisitInfo(TTab aTab, const TMember* aMember) {
    if (!aMember) return QString();
    switch (aTab) {
    case TTab::MealPlan:
    case TTab::FoodDiary: return aMember->NoNutritionPlan() ? NoNutritionPlanInfo : QString();
    case TTab::Assessment: return aMember->NoAssessment() ? NoAssessmentInfo : QString();
    default: break;
    }
    return QString();
}

bool TViewModelNutrition::TabEnabled(TTab aTab, TTab aActive, bool aHasChanges, bool aNotesAllowed) {
    if (aTab == TTab::Notes) return aNotesAllowed;
    return !aHasChanges || aTab == aActive;
}

bool TViewModelNutrition::HostsEditor(TTab aTab) { return aTab != TTab::Member && aTab != TTab::Notes; }

QList<int> TViewModelNutrition::EventTypeIdList() { return {0, 10, 1, 2, 11, 3, 4, 9, 5, 6}; }

qint64 TViewModelNutrition::MemberIdOf(const TDBObject* aRecord) {
    if (const auto* m = dynamic_cast<const TMember*>(aRecord)) return m->Id();
    if (const auto* m = dynamic_cast<const TMemberView*>(aRecord)) return m->Id();
    if (const auto* w = dynamic_cast<const TNutrioMemberWalletView*>(aRecord)) return w->Id();
    if (const auto* p = dynamic_cast<const TNutPMbrView*>(aRecord)) return p->MemberId();
    if (const auto* a = dynamic_cast<const TNutAsstView*>(aRecord)) return a->MemberId();
    return 0;
}

qint64 TViewModelNutrition::ChosenMemberIdOf(const TDBObject* aRecord) {
    if (const auto* m = dynamic_cast<const TMemberView*>(aRecord)) return m->Id();
    if (const auto* d = dynamic_cast<const TMemberDetailView*>(aRecord)) return d->Id();
    return 0;
}

QString TViewModelNutrition::OpenRefusal(const TMemberDetailView& aCard) {
    if (aCard.Birthday().IsZero() || aCard.GenderId() < 0) return MissingBirthdayOrGender;
    return QString();
}

void TViewModelNutrition::SortEvents(QList<const TEventView*>& aEvents) {
    std::stable_sort(aEvents.begin(), aEvents.end(), [](const TEventView* a, const TEventView* b) {
        if (a->StartEvent() != b->StartEvent()) return a->StartEvent() < b->StartEvent();
        return QString::compare(a->Title().ValueOrDefault(), b->Title().ValueOrDefault(), Qt::CaseSensitive) < 0;
    });
}

bool TViewModelNutrition::PlanInForce(const TEnt_Pro& aPlan, const TDateTime& aNow) {
    if (aPlan.StartOfAgreement() > aNow) return false;
    const TNullable<TDateTime> end = aPlan.EndOfAgreement();
    if (end.HasValue() && !end.Value().IsZero() && end.Value() < aNow) return false;
    return aPlan.Canceled().ValueOrDefault() == 0;
}

TDateTime TViewModelNutrition::TwelveMonthsOn(const TDateTime& aFrom) {
    // QDate::addMonths keeps the day or takes the month's last.
    return TDateTime::FromDateTime(aFrom.Date().addMonths(12), aFrom.Time());
}

void TViewModelNutrition::LoadMemberDetail(qint64 aMemberId, std::function<void(TLoadOutcome, const QString&)> aDone) {
    const bool newCalendar = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled();
    Tasks().Run(
        QStringLiteral("member"),
        [aMemberId, newCalendar] {
            auto d = std::make_shared<TMemberData>();
            d->Client = std::make_unique<TDBClientNutrioMemberWallet>();
            d->Card = d->Client->GetMemberDetail(qint32(aMemberId));
            if (!d->Card) return d;
            d->Member = BuildNutritionMember(*d->Card, d->Parts);
            if (!OpenRefusal(*d->Card).isEmpty()) {
                d->Outcome = TLoadOutcome::Refused;
                return d;
            }
            d->Events = ReadNutritionEvents(d->Card->Id(), newCalendar);
            d->Tasks = ReadNutritionTasks(d->Card->Id());
            d->Outcome = TLoadOutcome::Loaded;
            return d;
        },
        [this, aDone](std::shared_ptr<TMemberData>&& aData) {
            FMember = std::move(aData);
            FEvents = FMember->Events;
            FTasks = FMember->Tasks;
            if (aDone) aDone(FMember->Outcome, QString());
        },
        [this, aDone](const QString& aText) {
            FMember.reset();
            FEvents.reset();
            FTasks.reset();
            if (aDone) aDone(TLoadOutcome::Failed, aText);
        });
}

void TViewModelNutrition::LoadMemberEventList(std::function<void(const QString&)> aDone) {
    const qint64 id = MemberId();
    const bool newCalendar = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled();
    FEvents.reset();
    if (id == 0) {
        if (aDone) aDone(QString());
        return;
    }
    Tasks().Run(
        QStringLiteral("events"), [id, newCalendar] { return ReadNutritionEvents(id, newCalendar); },
        [this, aDone](std::shared_ptr<TEventData>&& aData) {
            FEvents = std::move(aData);
            if (aDone) aDone(QString());
        },
        [this, aDone](const QString& aText) {
            FEvents.reset();
            if (aDone) aDone(aText);
        });
}

void TViewModelNutrition::LoadMemberTaskXList(std::function<void(const QString&)> aDone) {
    const qint64 id = MemberId();
    FTasks.reset();
    if (id == 0) {
        if (aDone) aDone(QString());
        return;
    }
    Tasks().Run(
        QStringLiteral("tasks"), [id] { return ReadNutritionTasks(id); },
        [this, aDone](std::shared_ptr<TTaskData>&& aData) {
            FTasks = std::move(aData);
            if (aDone) aDone(QString());
        },
        [this, aDone](const QString& aText) {
            FTasks.reset();
            if (aDone) aDone(aText);
        });
}

void TViewModelNutrition::LoadEntProList(std::function<void(const QString&)> aDone) {
    const qint64 id = MemberId();
    if (FEntPro || id == 0) {
        if (aDone) aDone(QString());
        return;
    }
    Tasks().Run(
        QStringLiteral("entpro"),
        [id] {
            auto d = std::make_shared<TEntProData>();
            d->Client = std::make_unique<TDBClientEnt_Pro>();
            d->Plans = d->Client->GetValidWithPerProd(qint32(id), false);
            return d;
        },
        [this, aDone](std::shared_ptr<TEntProData>&& aData) {
            FEntPro = std::move(aData);
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(aText);
        });
}

void TViewModelNutrition::CancelLoads() {
    for (const char* channel : {"member", "events", "tasks", "entpro"}) Tasks().Cancel(QString::fromLatin1(channel));
}

qint64 TViewModelNutrition::MemberId() const { return FMember && FMember->Card ? qint64(FMember->Card->Id()) : 0; }

const TMemberDetailView* TViewModelNutrition::MemberDetailView() const { return FMember ? FMember->Card : nullptr; }

const TMember* TViewModelNutrition::Member() const { return FMember ? FMember->Member : nullptr; }

QList<const TEventView*> TViewModelNutrition::EventViewList() const { return FEvents ? FEvents->Sorted : QList<const TEventView*>(); }

QList<const TTaskXShortView*> TViewModelNutrition::TaskXList() const {
    QList<const TTaskXShortView*> rows;
    if (FTasks && FTasks->Tasks)
        for (const TTaskXShortView* t : *FTasks->Tasks)
            if (t) rows << t;
    return rows;
}

bool TViewModelNutrition::EntProListLoaded() const { return bool(FEntPro); }

QList<const TEnt_Pro*> TViewModelNutrition::EntProList() const {
    QList<const TEnt_Pro*> rows;
    if (FEntPro && FEntPro->Plans)
        for (const TEnt_Pro* p : *FEntPro->Plans)
            if (p) rows << p;
    return rows;
}

QList<const TEnt_Pro*> TViewModelNutrition::EntProListInForce(const TDateTime& aNow) const {
    QList<const TEnt_Pro*> rows;
    for (const TEnt_Pro* p : EntProList())
        if (PlanInForce(*p, aNow)) rows << p;
    return rows;
}
