#include "ViewModel.MemberProfile.h"

#include "DB.Client.Ent_Pro.h"
#include "DB.Client.Member.h"
#include "DB.Client.NutrioMemberWallet.h"
#include "DB.Client.TrainerMemberWallet.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Member.AgendaReads.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <algorithm>

struct TViewModelMemberProfile::TData {
    qint32 MemberId = 0;
    TMemberActivityPeriod Period;
    std::unique_ptr<TDBClientTrainerMemberWallet> TrainerClient;
    std::unique_ptr<TDBClientNutrioMemberWallet> NutrioClient;
    TDBOwned<TMemberDetailView> OwnedCard;
    TMemberDetailView* Card = nullptr;
    // The member entity and its references.
    TObjectArena Arena;
    TMember* Member = nullptr;
    std::unique_ptr<TDBClientMember> MemberClient;
    TMemberDashboardView* Dashboard = nullptr;
    TMemberEventsRead Events;
    TMemberTasksRead OpenTasks;
};

struct TViewModelMemberProfile::TPlans {
    std::unique_ptr<TDBClientEnt_Pro> Client;
    std::unique_ptr<TDBList<TEnt_Pro>> Plans;
    QStringList InForce;
};

namespace {

// The member entity the editors are handed, built from the card.
TMember* profileMemberOf(const TMemberDetailView& aCard, TObjectArena& aArena) {
    auto* m = aArena.Make<TMember>();
    m->SetId(aCard.Id());
    m->SetName(aCard.Name());
    m->SetCustomCod(aCard.CustomCod());
    m->SetEmail(aCard.Email());
    m->SetCellPhone(aCard.CellPhone());
    if (!aCard.Birthday().IsZero()) m->SetBirthday(aCard.Birthday());
    if (aCard.GenderId() >= 0) m->SetGenderId(aCard.GenderId());
    m->SetNoAssessment(aCard.NoAssessment() ? 1 : 0);
    m->SetNoWorkout(aCard.NoWorkout() ? 1 : 0);
    m->SetNoNutritionPlan(aCard.NoNutritionPlan() ? 1 : 0);
    m->SetTagNames(aCard.TagNames());
    m->SetMarketingPromotionsAuth(aCard.MarketingPromotionsAuth() ? 1 : 0);
    m->SetDataProcessingAuth(aCard.DataProcessingAuth());
    auto* club = aArena.Make<TClub>();
    club->SetId(aCard.ClubId());
    m->SetClubId(club);
    if (aCard.PhotoId() != 0) {
        auto* photo = aArena.Make<TPhoto>();
        photo->SetId(aCard.PhotoId());
        photo->SetRecVersion(aCard.PhotoRecversion());
        m->SetEntityPhotoId(photo);
    }
    if (aCard.TrainerId() != 0) {
        auto* trainer = aArena.Make<TTrainer>();
        trainer->SetId(aCard.TrainerId());
        trainer->SetName(aCard.TrainerName());
        m->SetTrainerId(trainer);
    }
    return m;
}

}  // namespace

TMemberProfileOptions TMemberProfileOptions::Training() {
    TMemberProfileOptions o;
    o.CardSource = TMemberCardSource::Trainer;
    o.EventColours = {{{1, 10}, &TSysVarSettingsVantor::EventTypeFitnessAssessment}, {{2}, &TSysVarSettingsVantor::EventTypeWorkoutPlan}};
    o.OtherEventColour = &TSysVarSettingsVantor::EventTypeNone;
    return o;
}

TMemberProfileOptions TMemberProfileOptions::Nutrition() {
    TMemberProfileOptions o;
    o.CardSource = TMemberCardSource::Nutrio;
    o.EventColours = {{{3, 11}, &TSysVarSettingsVantor::EventTypeNutritionAssesment}};
    o.OtherEventColour = &TSysVarSettingsVantor::EventTypeNone;
    return o;
}

TViewModelMemberProfile::TViewModelMemberProfile(TMemberProfileOptions aOptions, QObject* aParent)
    : TViewModelBase(aParent), FOptions(std::move(aOptions)) {}

TViewModelMemberProfile::~TViewModelMemberProfile() = default;

void TViewModelMemberProfile::Load(qint32 aMemberId, std::function<void(const QString&)> aDone) {
    const bool newCalendar = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled();
    const TMemberCardSource source = FOptions.CardSource;
    Tasks().Run(
        QStringLiteral("load"),
        [aMemberId, newCalendar, source] {
            auto d = std::make_shared<TData>();
            d->MemberId = aMemberId;
            if (source == TMemberCardSource::Trainer) {
                d->TrainerClient = std::make_unique<TDBClientTrainerMemberWallet>();
                d->OwnedCard = d->TrainerClient->GetMemberDetail(aMemberId);
                d->Card = d->OwnedCard.get();
            } else {
                d->NutrioClient = std::make_unique<TDBClientNutrioMemberWallet>();
                d->Card = d->NutrioClient->GetMemberDetail(aMemberId);
            }
            if (!d->Card) return d;
            d->Member = profileMemberOf(*d->Card, d->Arena);
            d->Events = TMemberEventsRead::Read(aMemberId, newCalendar);
            d->OpenTasks = TMemberTasksRead::Read(aMemberId, MaxTasks);
            d->Period = TMemberActivityPeriod::EndingAt(TDateTime::Now());
            d->MemberClient = std::make_unique<TDBClientMember>();
            d->Dashboard = d->MemberClient->GetMemberWalletView(aMemberId, d->Period.Start, d->Period.End);
            return d;
        },
        [this, aDone](std::shared_ptr<TData>&& aData) {
            FData = std::move(aData);
            FPlans.reset();
            if (aDone) aDone(QString());
        },
        [this, aDone](const QString& aText) {
            FData.reset();
            FPlans.reset();
            if (aDone) aDone(aText);
        });
}

void TViewModelMemberProfile::ReloadEventList(std::function<void(const QString&)> aDone) {
    if (!FData || !FData->Card) {
        if (aDone) aDone(QString());
        return;
    }
    const qint32 id = FData->MemberId;
    const bool newCalendar = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled();
    FData->Events.Sorted.clear();
    Tasks().Run(
        QStringLiteral("events"), [id, newCalendar] { return TMemberEventsRead::Read(id, newCalendar); },
        [this, aDone](TMemberEventsRead&& aEvents) {
            if (FData) FData->Events = std::move(aEvents);
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(aText);
        });
}

void TViewModelMemberProfile::ReloadTaskXList(std::function<void(const QString&)> aDone) {
    if (!FData || !FData->Card) {
        if (aDone) aDone(QString());
        return;
    }
    const qint32 id = FData->MemberId;
    FData->OpenTasks.Tasks.reset();
    Tasks().Run(
        QStringLiteral("tasks"), [id] { return TMemberTasksRead::Read(id, MaxTasks); },
        [this, aDone](TMemberTasksRead&& aTasks) {
            if (FData) FData->OpenTasks = std::move(aTasks);
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(aText);
        });
}

bool TViewModelMemberProfile::EntProListLoaded() const { return FPlans != nullptr; }

void TViewModelMemberProfile::LoadEntProList(std::function<void(const QString&)> aDone) {
    if (FPlans || !FData || !FData->Card) {
        if (aDone) aDone(QString());
        return;
    }
    const qint32 id = FData->MemberId;
    Tasks().Run(
        QStringLiteral("plans"),
        [id] {
            auto p = std::make_shared<TPlans>();
            p->Client = std::make_unique<TDBClientEnt_Pro>();
            p->Plans = p->Client->GetValidWithPerProd(id, false);
            const TDateTime now = TDateTime::Now();
            if (p->Plans)
                for (const TEnt_Pro* plan : *p->Plans)
                    if (PlanInForce(*plan, now)) p->InForce << (plan->PerProdId() ? plan->PerProdId()->Description() : QString());
            return p;
        },
        [this, aDone](std::shared_ptr<TPlans>&& aPlans) {
            FPlans = std::move(aPlans);
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(aText);
        });
}

qint32 TViewModelMemberProfile::MemberId() const { return FData && FData->Card ? FData->Card->Id() : 0; }

const TMemberDetailView* TViewModelMemberProfile::Card() const { return FData ? FData->Card : nullptr; }

TMember* TViewModelMemberProfile::Member() const { return FData ? FData->Member : nullptr; }

const TMemberDashboardView* TViewModelMemberProfile::Dashboard() const { return FData ? FData->Dashboard : nullptr; }

TMemberActivityPeriod TViewModelMemberProfile::Period() const {
    return FData && FData->Dashboard ? FData->Period : TMemberActivityPeriod::EndingAt(TDateTime::Now());
}

QList<const TEventView*> TViewModelMemberProfile::EventViewList() const { return FData ? FData->Events.Sorted : QList<const TEventView*>(); }

QList<const TTaskXShortView*> TViewModelMemberProfile::TaskXList() const {
    return FData ? FData->OpenTasks.Rows() : QList<const TTaskXShortView*>();
}

QStringList TViewModelMemberProfile::ContractedPlanTexts() const { return FPlans ? FPlans->InForce : QStringList(); }

// ---------------------------------------------------------------- rules

TMemberCardRefusal TViewModelMemberProfile::RefusalOf(const TMemberDetailView* aCard) {
    if (!aCard) return TMemberCardRefusal::NotFound;
    const int gender = aCard->GenderId();
    const bool knownGender = gender == int(TGender::Male) || gender == int(TGender::Female);
    if (!knownGender || aCard->Birthday().IsZero()) return TMemberCardRefusal::MissingFacts;
    return TMemberCardRefusal::None;
}

QString TViewModelMemberProfile::RefusalText(TMemberCardRefusal aRefusal) {
    switch (aRefusal) {
    case TMemberCardRefusal::NotFound: return NotFoundText;
    case TMemberCardRefusal::MissingFacts: return MissingFactsText;
    case TMemberCardRefusal::None: break;
    }
    return QString();
}

QString TViewModelMemberProfile::BirthdayText(const TDateTime& aBirthday, const TDateTime& aToday) {
    if (aBirthday.Ms() <= 0) return NoBirthday;
    return QStringLiteral("%1 anos (%2)")
        .arg(TSysMisc::AgeOfAPerson(aBirthday, aToday))
        .arg(aBirthday.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")));
}

QString TViewModelMemberProfile::GenderText(int aGenderId) {
    if (aGenderId < int(TGender::Male) || aGenderId > int(TGender::Other)) return QString();
    return TEnumTranslator::Translate(static_cast<TGender>(aGenderId));
}

QString TViewModelMemberProfile::LastEntryText(const TDateTime& aLastEntry) {
    if (aLastEntry.Ms() <= 0) return NoEntries;
    return aLastEntry.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy"));
}

QString TViewModelMemberProfile::LastEntryLine(const TDateTime& aLastEntry) {
    if (aLastEntry.Ms() <= 0) return NoEntries;
    return QStringLiteral("Última Entrada:") + LastEntryText(aLastEntry);
}

QString TViewModelMemberProfile::PaymentHtml(bool aPaymentOk) {
    if (aPaymentOk) return QStringLiteral("<B>Pagamentos em dia  </B><A href=\"0\">(ver planos contratados)</A>");
    return QStringLiteral("<B>Pagamento em dívida ou suspensos  </B>  <A href=\"0\">(ver planos contratados)</A>");
}

QColor TViewModelMemberProfile::PaymentColour(bool aPaymentOk) {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    return aPaymentOk ? ColourOf(s.FormFontColor(), Qt::black) : ColourOf(s.FormFontErrorColor(), QColor(0xC7, 0x00, 0x39));
}

QString TViewModelMemberProfile::EntriesText(int aCount) { return QStringLiteral("%1 Acessos ao clube").arg(aCount); }

QString TViewModelMemberProfile::ClassesText(int aCount) { return QStringLiteral("%1 Participações").arg(aCount); }

QString TViewModelMemberProfile::EventOwnerText(const TEventView& aEvent) {
    return aEvent.EntityIdOw() ? aEvent.EntityIdOw()->Name() : QString();
}

QString TViewModelMemberProfile::EventDateText(const TEventView& aEvent) {
    return aEvent.StartEvent().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy | hh:mm"));
}

QColor TViewModelMemberProfile::EventDotColour(const TEventView& aEvent, bool aNewCalendar) const {
    const QString typeColour = aEvent.EventTpId() ? aEvent.EventTpId()->EventColor() : QString();
    return EventDotColour(FOptions, aEvent.EventTypeId(), typeColour, aNewCalendar);
}

QColor TViewModelMemberProfile::EventDotColour(const TMemberProfileOptions& aOptions, int aEventTypeId, const QString& aTypeColour,
                                               bool aNewCalendar) {
    if (aNewCalendar) return ColourOf(aTypeColour);
    const auto& s = TSysVarSettingsVantor::GetInstance();
    for (const TProfileEventColour& rule : aOptions.EventColours)
        if (rule.EventTypeIds.contains(aEventTypeId) && rule.Colour) return ColourOf((s.*rule.Colour)());
    return aOptions.OtherEventColour ? ColourOf((s.*aOptions.OtherEventColour)()) : NoColour;
}

QString TViewModelMemberProfile::TaskOwnerText(const TTaskXShortView& aTask) { return TSysMisc::GetFirstLastName(aTask.EntityATName()); }

QString TViewModelMemberProfile::TaskLineText(const TTaskXShortView& aTask) {
    QString what = aTask.Title();
    if (aTask.EventCategoryId() == 0 && !aTask.Description().isEmpty()) what = aTask.Description();
    return aTask.Deadline().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" | ") + what;
}

QColor TViewModelMemberProfile::TaskDotColour(int aEventCategoryId, const QString& aEventColour, bool aNewCalendar) {
    if (aNewCalendar) return ColourOf(aEventColour);
    // Without the new agenda the task's category gives its kind.
    const auto& s = TSysVarSettingsVantor::GetInstance();
    switch (aEventCategoryId) {
    case 1:
    case 12: return ColourOf(s.TtFitnessAssessmentColor());
    case 2: return ColourOf(s.TtWorkoutPlanColor());
    default: return ColourOf(s.TtNoneColor());
    }
}

bool TViewModelMemberProfile::PlanInForce(const TEnt_Pro& aPlan, const TDateTime& aNow) {
    if (aPlan.StartOfAgreement() > aNow) return false;
    if (aPlan.EndOfAgreement().HasValue() && !aPlan.EndOfAgreement().Value().IsZero() && aPlan.EndOfAgreement().Value() < aNow) return false;
    return aPlan.Canceled().ValueOr(0) == 0;
}

QColor TViewModelMemberProfile::ColourOf(const QString& aText, const QColor& aDefault) {
    QString text = aText.trimmed();
    if (text.startsWith(QLatin1Char('$'))) text[0] = QLatin1Char('#');
    const QColor c = QColor::fromString(text);
    return c.isValid() ? c : aDefault;
}

void TViewModelMemberProfile::SortEvents(QList<const TEventView*>& aEvents) { MemberAgendaReads::SortEvents(aEvents); }

QList<int> TViewModelMemberProfile::EventTypeIdList() { return MemberAgendaReads::EventTypeIdList(); }
