/*
 * Holds a member's meal plans for the editor: reads them, starts new ones blank, from a standard
 * plan or from a generated answer, changes the current one in place, then saves, deletes or prints
 * it. Server work runs in task jobs on copies, plain values or shared lists, and the finishing
 * callbacks swap the results in. FNutPMbr points into FPlans for a plan read from the server and
 * into FArena for the one unsaved plan, so whatever replaces these must also reset FNutPMbr and
 * FNutPMbrList. SetMember comes before Load, and the AI settings before GenerateNutritionPlan.
 */
#include "ViewModel.NutPMbr.CRUD.h"

#include "AI.ChatClient.h"
#include "DB.Client.AIVer.h"
#include "DB.Client.Company.h"
#include "DB.Client.Report.NutPMbr.h"
#include "DB.Client.AIVerIt.h"
#include "DB.Client.Club.h"
#include "DB.Client.NutAsst.h"
#include "DB.Client.NutMTyp.h"
#include "DB.Client.NutPMbr.h"
#include "DB.Client.NutPStd.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "NutPlan.Days.h"
#include "Record.Copy.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"

#include <QUuid>

#include <algorithm>

// The client and the list it returned travel together, so neither is freed while the other is
// still in use.
struct TViewModelNutPMbrCRUD::TPlans {
    std::shared_ptr<TDBClientNutPMbr> Client;
    std::shared_ptr<TDBList<TNutPMbr>> List;
};

namespace {

constexpr int kNutPMbrTitleWidth = 30;
constexpr int kNutPMbrTextWidth = 2048;

struct TNutPMbrCatalogue {
    std::shared_ptr<TDBClientNutMTyp> Client;
    std::shared_ptr<TDBList<TNutMTyp>> List;
};

// Called inside jobs, since it asks the server. A null answer becomes an empty list, so callers
// loop over List without a check.
TNutPMbrCatalogue NutPMbrReadCatalogue() {
    TNutPMbrCatalogue c;
    c.Client = std::make_shared<TDBClientNutMTyp>();
    c.List = c.Client->GetAll();
    if (!c.List) c.List = std::make_shared<TDBList<TNutMTyp>>();
    return c;
}

std::shared_ptr<TViewModelNutPMbrCRUD::TPlans> NutPMbrReadPlans(qint64 aMemberId);

}  // namespace

namespace {
// Reads with a fresh client, so the plans shown stay untouched until TakePlans swaps the new ones
// in. List is set even when the server answers null, because TakePlans dereferences it unchecked.
std::shared_ptr<TViewModelNutPMbrCRUD::TPlans> NutPMbrReadPlans(qint64 aMemberId) {
    auto p = std::make_shared<TViewModelNutPMbrCRUD::TPlans>();
    p->Client = std::make_shared<TDBClientNutPMbr>();
    p->List = p->Client->GetAllByMember(IdArgument32(aMemberId), true);
    if (!p->List) p->List = std::make_shared<TDBList<TNutPMbr>>();
    return p;
}
}  // namespace

TViewModelNutPMbrCRUD::TViewModelNutPMbrCRUD(QObject* aParent)
    : TViewModelBase(aParent), FArena(std::make_unique<TObjectArena>()) {}

// Closing aborts a generation under way.
TViewModelNutPMbrCRUD::~TViewModelNutPMbrCRUD() { FCancel->store(true); }

// Two steps: the flag reaches a request already under way, whose job holds the same FCancel, and
// the channel's cancel deals with the task itself. Each generation gets its own flag, so setting
// this one doesn't stop the next.
void TViewModelNutPMbrCRUD::CancelGeneration() {
    FCancel->store(true);
    Tasks().Cancel(QStringLiteral("generate"));
}

// Keeps a copy of its own, owner and record together, so the caller's member may go away
// afterwards. The former member's plans stay in the list until Load has run.
void TViewModelNutPMbrCRUD::SetMember(const TMember* aMember) {
    auto copy = CopyRecord(aMember);
    FMemberOwner = copy.Owner;
    FMember = copy.Record;
}

const TMember* TViewModelNutPMbrCRUD::Member() const { return FMember; }
// 0 stands for no member; Load starts no job with it.
qint64 TViewModelNutPMbrCRUD::MemberId() const { return FMember ? FMember->Id() : 0; }

// The pointers belong to FNutMTypList, so whoever keeps them past the next Load must hold that
// shared list too, as GenerateNutritionPlan does. Before the first Load the result is empty.
QList<const TNutMTyp*> TViewModelNutPMbrCRUD::NutMTypList() const {
    QList<const TNutMTyp*> out;
    if (FNutMTypList)
        for (const TNutMTyp* t : *FNutMTypList) out << t;
    return out;
}

QString TViewModelNutPMbrCRUD::StartValidityDesc(const TNutPMbr& aPlan) {
    return aPlan.StartValidity().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy"));
}

void TViewModelNutPMbrCRUD::Tell(TStateObj aState) {
    if (FObserver) FObserver->Update(aState);
}

// Server plans replace those shown here, after a load, save, delete or cancel. With server ids 3,
// 7 and 9 the list becomes 9, 7, 3 and plan 9 is current; a wanted id of 7 makes plan 7 current
// instead. Pointers to the earlier plans are no longer valid afterwards, and telling the observer
// is left to the caller.
void TViewModelNutPMbrCRUD::TakePlans(std::shared_ptr<TPlans> aPlans) {
    FPlans = std::move(aPlans);
    FNutPMbrList.clear();
    // The server answers oldest first; the list shows the newest first.
    for (TNutPMbr* p : *FPlans->List) {
        NutPlanDays::SortMealsByTime(*p);
        FNutPMbrList.prepend(p);
    }
    FNutPMbr = FNutPMbrList.isEmpty() ? nullptr : FNutPMbrList.first();
    // A wanted id that isn't among these plans is kept for the next read.
    if (FWantedPlanId != 0)
        for (TNutPMbr* p : std::as_const(FNutPMbrList))
            if (p->Id() == FWantedPlanId) {
                FNutPMbr = p;
                FWantedPlanId = 0;
            }
    // An unsaved plan of before is gone with its objects.
    FArena = std::make_unique<TObjectArena>();
}

// An index out of range changes nothing and announces nothing. Edits to the plan left behind stay
// in its object, since nothing is read again.
void TViewModelNutPMbrCRUD::SelectPlan(int aIndex) {
    if (aIndex < 0 || aIndex >= FNutPMbrList.size()) return;
    FNutPMbr = FNutPMbrList.at(aIndex);
    Tell(TStateObj::Unchanged);
    emit PlansChanged();
}

// Works before and after the plans have arrived: a plan in the list is selected at once, otherwise
// its id waits in FWantedPlanId and TakePlans selects it when it turns up.
void TViewModelNutPMbrCRUD::OpenPlan(qint64 aPlanId) {
    for (int i = 0; i < FNutPMbrList.size(); ++i)
        if (FNutPMbrList.at(i)->Id() == aPlanId) {
            FWantedPlanId = 0;
            SelectPlan(i);
            return;
        }
    FWantedPlanId = aPlanId;
}

// Meal types and plans are read in one job, so the callback installs both together. The member id
// is taken before the job starts, so the job doesn't touch FMember.
void TViewModelNutPMbrCRUD::Load(std::function<void(bool, const QString&)> aDone) {
    const qint64 member = MemberId();
    if (member == 0) {
        if (aDone) aDone(false, QString());
        return;
    }
    struct TRead {
        TNutPMbrCatalogue Catalogue;
        std::shared_ptr<TPlans> Plans;
    };
    Tasks().Run(
        QStringLiteral("load"),
        [member] {
            auto r = std::make_shared<TRead>();
            r->Catalogue = NutPMbrReadCatalogue();
            r->Plans = NutPMbrReadPlans(member);
            return r;
        },
        [this, aDone](std::shared_ptr<TRead>&& aRead) {
            FNutMTypClient = aRead->Catalogue.Client;
            FNutMTypList = aRead->Catalogue.List;
            TakePlans(aRead->Plans);
            Tell(TStateObj::Unchanged);
            emit PlansChanged();
            if (aDone) aDone(true, QString());
        },
        [this, aDone](const QString& aText) {
            // An earlier catalogue survives a failed read; an empty one is put in only when there
            // was none.
            if (!FNutMTypList) FNutMTypList = std::make_shared<TDBList<TNutMTyp>>();
            if (aDone) aDone(false, aText);
        });
}

// Makes the unsaved plan but neither lists nor selects it: the caller fills it and hands it to
// FinishNewPlan. Id 0 marks it as unsaved, which is what the next call and Delete look for. Until
// FinishNewPlan runs there is no current plan.
TNutPMbr* TViewModelNutPMbrCRUD::StartNewPlan(bool aAIGenerated) {
    // Only one unsaved plan at a time: an earlier one goes with its objects.
    FNutPMbrList.erase(std::remove_if(FNutPMbrList.begin(), FNutPMbrList.end(), [](TNutPMbr* p) { return p->Id() == 0; }),
                       FNutPMbrList.end());
    // The list and FNutPMbr let go of the old unsaved plan before the arena that holds it is
    // freed.
    FNutPMbr = nullptr;
    FArena = std::make_unique<TObjectArena>();
    auto* plan = FArena->Make<TNutPMbr>();
    const TDateTime now = TDateTime::Now();
    plan->SetId(0);
    plan->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces));
    plan->SetNutriotionPlanDate(now);
    plan->SetStartValidity(now);
    // addMonths keeps to the month's length: a plan started on 31 January ends on the last day of
    // February, at the same time of day.
    plan->SetEndValidity(TDateTime::FromDateTime(now.Date().addMonths(1), now.Time()));
    plan->SetAIGenerated(aAIGenerated ? 1 : 0);
    // The plan links to a bare member that has just the id. It lives in the arena, so it doesn't
    // depend on FMember, which SetMember may replace.
    auto* member = FArena->Make<TMember>();
    member->SetId(MemberId());
    plan->SetMemberId(member);
    const TSysConnection& session = TSysConnection::GetInstance();
    // A nutritionist who is logged in becomes the plan's nutritionist. For other users the link
    // stays empty and AllMissing reports it until SetNutrio fills it.
    if (session.EntityType() == &TNutrio::StaticMeta) {
        auto* n = FArena->Make<TNutrio>();
        n->SetId(session.EntityId());
        n->SetName(session.Name());
        plan->SetNutrioId(n);
    }
    return plan;
}

// The plan goes to the front, where the newest belongs, and becomes current before the observer
// and PlansChanged are told. Call it last, once the plan is filled, so they find it complete.
void TViewModelNutPMbrCRUD::FinishNewPlan(TNutPMbr* aPlan, TStateObj aState) {
    FNutPMbrList.prepend(aPlan);
    FNutPMbr = aPlan;
    Tell(aState);
    emit PlansChanged();
}

// Starts with a single day, number 0, built from the meal types loaded so far; before a Load that
// list is empty.
void TViewModelNutPMbrCRUD::NewNutPMbr() {
    TNutPMbr* plan = StartNewPlan(false);
    NutPlanDays::AddNutPDay(*plan, 0, NutMTypList(), *FArena);
    FinishNewPlan(plan, TStateObj::New);
}

// The standard plan is read first and StartNewPlan runs only when it was found, so a failed or
// empty read leaves an unsaved plan in place. Days and meals are made anew in the arena, because
// the records read go away with aRead. The new plan keeps no reference to the standard one.
void TViewModelNutPMbrCRUD::CopyFromNutPStd(qint64 aNutPStdId, std::function<void(bool, const QString&)> aDone) {
    if (aNutPStdId <= 0) {
        if (aDone) aDone(false, QString());
        return;
    }
    Tasks().Run(
        QStringLiteral("copy"),
        [aNutPStdId] {
            TDBClientNutPStd client;
            return std::make_shared<TRecordCopy<TNutPStd>>(CopyRecord(client.Get(IdArgument32(aNutPStdId), true)));
        },
        [this, aDone](std::shared_ptr<TRecordCopy<TNutPStd>>&& aRead) {
            const TNutPStd* std = aRead->Record;
            if (!std) {
                if (aDone) aDone(false, QString());
                return;
            }
            // Sorted before copying, as the meals are appended in the order found.
            NutPlanDays::SortMealsByTime(*aRead->Record);
            TNutPMbr* plan = StartNewPlan(false);
            plan->SetTitle(std->Title());
            if (std->Comment().HasValue() && !std->Comment().Value().isEmpty()) plan->SetComment(std->Comment());
            for (const TNutPDay* d : std->NutPDayList()) {
                auto* day = FArena->Make<TNutPDay>();
                day->SetDayWkId(d->DayWkId());
                day->SetNutPlanId(plan);
                for (const TNutMeal* m : d->NutMealList()) {
                    auto* meal = FArena->Make<TNutMeal>();
                    meal->SetMealTime(m->MealTime());
                    // A meal without food text stays without one.
                    meal->SetFoodDescription(m->FoodDescription());
                    // The meal type is copied as well, since the one read belongs to aRead.
                    if (m->NutMTypId()) meal->SetNutMTypId(NutPlanDays::CopyNutMTyp(*m->NutMTypId(), *FArena));
                    meal->SetNutPDayId(day);
                    day->NutMealList().Add(meal);
                }
                plan->NutPDayList().Add(day);
            }
            FinishNewPlan(plan, TStateObj::New);
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(false, aText);
        });
}

// Turns the reply into a new plan and returns the text to show. A reply that can't be read returns
// its error before StartNewPlan, so the plans stay as they were. Days 1, 1 and 9 in an answer give
// one day: the second 1 is a repeat and 9 is out of range.
QString TViewModelNutPMbrCRUD::ApplyAIAnswer(const QString& aReply) {
    const TPlanInfoRead read = ReadPlanInfo(aReply);
    if (!read.Plan) return read.Error;
    const TPlanInfo& info = *read.Plan;
    TNutPMbr* plan = StartNewPlan(true);
    // The answer is untrusted: texts cut to their columns, days outside 0-7
    // or repeated and meal types repeated in a day left out.
    if (plan->Title().isEmpty()) plan->SetTitle(info.FTitle.left(kNutPMbrTitleWidth));
    if ((plan->Comment().IsNull() || plan->Comment().Value().isEmpty()) && !info.FComment.isEmpty())
        plan->SetComment(info.FComment.left(kNutPMbrTextWidth));
    const QList<const TNutMTyp*> types = NutMTypList();
    QSet<int> days;
    for (const TDayInfo& d : info.FDayInfoList) {
        if (!NutPlanDays::IsDayWkId(d.FDayId) || days.contains(d.FDayId)) continue;
        days.insert(d.FDayId);
        auto* day = FArena->Make<TNutPDay>();
        day->SetDayWkId(d.FDayId);
        day->SetNutPlanId(plan);
        QSet<qint64> seen;
        for (const TMealInfo& m : d.FMealInfoList) {
            // An id not found in the catalogue leaves type null: the meal is kept with its text
            // but without type or time. Such meals may repeat within a day, since seen holds only
            // known types.
            const TNutMTyp* type = nullptr;
            for (const TNutMTyp* t : types)
                if (t->Id() == m.FNutMTypId) type = t;
            if (type && seen.contains(type->Id())) continue;
            auto* meal = FArena->Make<TNutMeal>();
            meal->SetFoodDescription(m.FFoodDescription.left(kNutPMbrTextWidth));
            if (type) {
                seen.insert(type->Id());
                meal->SetNutMTypId(NutPlanDays::CopyNutMTyp(*type, *FArena));
                meal->SetMealTime(type->MealTime());
            }
            meal->SetNutPDayId(day);
            day->NutMealList().Add(meal);
        }
        plan->NutPDayList().Add(day);
    }
    FinishNewPlan(plan, TStateObj::New);
    return GeneratedOk;
}

// A missing key or missing member data ends the call at once, with the reason passed to aDone.
// Later aDone gets either the result of ApplyAIAnswer, where GeneratedOk means a plan was added,
// or the job's error text. Without a member it isn't called.
void TViewModelNutPMbrCRUD::GenerateNutritionPlan(const TAIRequest& aRequest, std::function<void(const QString&)> aDone) {
    if (!HasOpenAIApiKey()) {
        if (aDone) aDone(NoApiKey);
        return;
    }
    if (!FMember) return;
    const QString missing = TNutritionAI::MissingMemberData(*FMember);
    if (!missing.isEmpty()) {
        if (aDone) aDone(missing);
        return;
    }
    // What the job needs is gathered here as copies or shared pointers, because the view model may
    // change while it runs. types holds bare pointers into the catalogue, so the job also holds
    // the catalogue and its client; otherwise a Load in between could free them.
    auto member = std::make_shared<TRecordCopy<TMember>>(CopyRecord(FMember));
    const QString system = FCustomPrompt.trimmed().isEmpty() ? FDefaultPrompt : FCustomPrompt;
    auto catalogueClient = FNutMTypClient;
    auto catalogue = FNutMTypList;
    const QList<const TNutMTyp*> types = NutMTypList();
    const QString model = FOpenAIModel;
    const qint64 version = FAIVersionId;
    const int club = TSysVarSettingsVantor::GetInstance().ClubId();
    // A fresh flag, as the former one may still be set from CancelGeneration. A job still running
    // keeps the flag it was started with.
    FCancel = std::make_shared<std::atomic_bool>(false);
    auto cancel = FCancel;
    Tasks().Run(
        QStringLiteral("generate"),
        [member, system, catalogueClient, catalogue, types, model, version, club, cancel, aRequest] {
            const TAIChatClient client = TAIChatClient::ForVersion(version);
            // The key is read in the job and wiped when the request is done.
            TAIClubKey clubKey = TAIClubKey::Read(club);
            const TNutritionAI ai(types, model, system, TNutritionAI::ChatThrough(client, clubKey, cancel.get()));
            return ai.CreateNutritionPlan(*member->Record, aRequest.Objective, aRequest.OptionsNumber, aRequest.MealNumber,
                                          aRequest.MealType, aRequest.Restriction, aRequest.Preference, aRequest.Intolerance,
                                          aRequest.CookTime, aRequest.PhysicalActivity, aRequest.Weight, aRequest.Height);
        },
        [this, aDone](QString&& aReply) {
            const QString result = ApplyAIAnswer(aReply);
            if (aDone) aDone(result);
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(aText);
        });
}

// Prints the stored plan, read again by its id, so unsaved edits don't show in the document. The
// member's data and the company id are taken before the job starts. aFrame is a QPointer and turns
// null if the frame is destroyed in the meantime.
void TViewModelNutPMbrCRUD::PrintNutPMbr(qint64 aNutPMbrId, bool aA5, bool aSendByEMail, QPointer<TfrFrame> aFrame,
                                         TMemberDocumentPreview aPreview, std::function<void(const TMemberDocumentOutcome&)> aDone) {
    TMemberDocumentTarget target;
    target.Kind = TMemberDocumentKind::MealPlan;
    target.MemberId = FMember ? IdArgument32(FMember->Id()) : 0;
    target.CustomCod = FMember ? FMember->CustomCod() : QString();
    target.SendByEMail = aSendByEMail;
    const int company = TSysVarSettingsVantor::GetInstance().CompanyId();
    MemberDocumentOut::Run(
        Tasks(), QStringLiteral("print"),
        [aNutPMbrId, aA5, target, company] {
            TDBClientNutPMbr plans;
            const TNutPMbr* plan = plans.Get(IdArgument32(aNutPMbrId), true);
            // A plan that is gone: nothing printed, nothing sent.
            if (!plan) return TMemberDocumentOutcome{};
            TDBClientCompany companies;
            const TCompany* c = companies.Get(company, true, true);
            TDBClientReportNutPMbr report;
            return MemberDocumentOut::Deliver(target, report.GetReportNutPMbr(plan, c, aA5));
        },
        std::move(aFrame), std::move(aPreview), std::move(aDone));
}

// An id of 0 or less is ignored. A nutritionist the plan already has is overwritten in place; one
// is made only when missing.
void TViewModelNutPMbrCRUD::SetNutrio(qint64 aId, const QString& aName) {
    if (!FNutPMbr || aId <= 0) return;
    if (!FNutPMbr->NutrioId()) FNutPMbr->SetNutrioId(FArena->Make<TNutrio>());
    FNutPMbr->NutrioId()->SetId(aId);
    FNutPMbr->NutrioId()->SetName(aName);
    Tell(TStateObj::Modified);
    emit PlansChanged();
}

int TViewModelNutPMbrCRUD::GetNutrioId() const {
    return FNutPMbr && FNutPMbr->NutrioId() ? int(FNutPMbr->NutrioId()->Id()) : NoNutrioId;
}

// The meal types are read afresh for the added day, and FNutMTypList stays as it is. aDone gets
// false for no plan, a day number out of range or a day already there; aFailed is for a failed
// read.
void TViewModelNutPMbrCRUD::AddNutPDay(int aDayWkId, std::function<void(bool)> aDone, std::function<void(const QString&)> aFailed) {
    if (!FNutPMbr || !NutPlanDays::IsDayWkId(aDayWkId)) {
        if (aDone) aDone(false);
        return;
    }
    if (NutPlanDays::FindNutPDay(*FNutPMbr, aDayWkId)) {
        Tell(TStateObj::Modified);
        if (aDone) aDone(false);
        return;
    }
    Tasks().Run(
        QStringLiteral("catalogue"), [] { return std::make_shared<TNutPMbrCatalogue>(NutPMbrReadCatalogue()); },
        [this, aDayWkId, aDone](std::shared_ptr<TNutPMbrCatalogue>&& aRead) {
            QList<const TNutMTyp*> types;
            for (const TNutMTyp* t : *aRead->List) types << t;
            // FNutPMbr is tested again because another job may have replaced the plans while this
            // read ran, leaving none.
            const bool added = FNutPMbr && NutPlanDays::AddNutPDay(*FNutPMbr, aDayWkId, types, *FArena);
            Tell(TStateObj::Modified);
            if (aDone) aDone(added);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// The observer isn't told here, unlike in RemoveNutPDay; the caller learns from the result whether
// a meal was added.
bool TViewModelNutPMbrCRUD::AddNutMTyp(int aDayWkId, const TNutMTyp* aNutMTyp) {
    return FNutPMbr && aNutMTyp && NutPlanDays::AddNutMTyp(*FNutPMbr, aDayWkId, *aNutMTyp, *FArena);
}

void TViewModelNutPMbrCRUD::RemoveNutPDay(int aDayWkId) {
    if (!FNutPMbr) return;
    NutPlanDays::RemoveNutPDay(*FNutPMbr, aDayWkId);
    Tell(TStateObj::Modified);
}

void TViewModelNutPMbrCRUD::SetStartValidity(const TDateTime& aStart) {
    if (!FNutPMbr) return;
    FNutPMbr->SetStartValidity(aStart);
    Tell(TStateObj::Modified);
    emit PlansChanged();
}

// The order counts: FirstMissing returns the first entry, so the nutritionist comes before the
// title. A title of blanks counts as missing, and so does a nutritionist with id 0.
QList<TViewModelNutPMbrCRUD::TMissing> TViewModelNutPMbrCRUD::AllMissing() const {
    QList<TMissing> out;
    if (!FNutPMbr) return out;
    if (!FNutPMbr->NutrioId() || FNutPMbr->NutrioId()->Id() <= 0) out << TMissing::Nutritionist;
    if (FNutPMbr->Title().trimmed().isEmpty()) out << TMissing::Title;
    return out;
}

TViewModelNutPMbrCRUD::TMissing TViewModelNutPMbrCRUD::FirstMissing() const {
    const QList<TMissing> missing = AllMissing();
    return missing.isEmpty() ? TMissing::None : missing.first();
}

// Each field name brings its own line break, so the heading fits one name or both. SaveUpdate
// doesn't check this itself, so callers ask first; an empty text means nothing is missing.
QString TViewModelNutPMbrCRUD::MissingRequired() const {
    QString lines;
    for (TMissing m : AllMissing())
        lines += m == TMissing::Nutritionist ? QStringLiteral("\r\nNutricionista") : QStringLiteral("\r\nNome do plano");
    return lines.isEmpty() ? QString() : QStringLiteral("Campos de preenchimento obrigatório: ") + lines;
}

// Sends a copy and, once the server accepts it, reads the member's plans again in the same job.
// When the server refuses, the edited plan stays current and aDone gets false with the server's
// message. With no current plan neither callback runs.
void TViewModelNutPMbrCRUD::SaveUpdate(bool aSendNotify, std::function<void(bool, const QString&)> aDone,
                                       std::function<void(const QString&)> aFailed) {
    if (!FNutPMbr) return;
    // Plans from StartNewPlan already have their member; this covers a plan that came without one.
    if (!FNutPMbr->MemberId() && FMember) {
        auto* member = FArena->Make<TMember>();
        member->SetId(FMember->Id());
        FNutPMbr->SetMemberId(member);
    }
    struct TSaved {
        bool Success = false;
        QString Message;
        qint64 Id = 0;
        std::shared_ptr<TPlans> Plans;
    };
    auto sent = std::make_shared<TRecordCopy<TNutPMbr>>(CopyRecord(FNutPMbr));
    const qint64 member = MemberId();
    Tasks().Run(
        QStringLiteral("save"),
        [sent, aSendNotify, member] {
            auto s = std::make_shared<TSaved>();
            TDBClientNutPMbr client;
            const auto r = aSendNotify ? client.SaveUpdateAndSendNotify(sent->Record) : client.SaveUpdate(sent->Record);
            s->Success = r && r->Success();
            s->Message = r ? r->MessageX() : QString();
            s->Id = r ? r->Id() : 0;
            if (s->Success) s->Plans = NutPMbrReadPlans(member);
            return s;
        },
        [this, aDone](std::shared_ptr<TSaved>&& aSaved) {
            if (aSaved->Success && aSaved->Plans) {
                TakePlans(aSaved->Plans);
                // TakePlans makes the newest or the wanted plan current, so the saved one is
                // picked here by the id the server returned. A new plan had id 0 until now; stored
                // as 42, it is found again as 42.
                for (TNutPMbr* p : FNutPMbrList)
                    if (p->Id() == aSaved->Id) FNutPMbr = p;
                Tell(TStateObj::Unchanged);
                emit PlansChanged();
            }
            if (aDone) aDone(aSaved->Success, aSaved->Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// Runs on the same channel as a save and reads the remaining plans in the same job. When the
// server refuses, the list stays as it was and aDone gets the server's message.
void TViewModelNutPMbrCRUD::Delete(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
    if (!FNutPMbr) return;
    // A plan with id 0 was never stored, so there is nothing to delete on the server: reading the
    // plans again drops it from the list.
    if (FNutPMbr->Id() == 0) {
        CancelChanges([aDone] {
            if (aDone) aDone(true, QString());
        });
        return;
    }
    struct TDeleted {
        bool Success = false;
        QString Message;
        std::shared_ptr<TPlans> Plans;
    };
    auto sent = std::make_shared<TRecordCopy<TNutPMbr>>(CopyRecord(FNutPMbr));
    const qint64 member = MemberId();
    Tasks().Run(
        QStringLiteral("save"),
        [sent, member] {
            auto s = std::make_shared<TDeleted>();
            TDBClientNutPMbr client;
            const auto r = client.Delete(sent->Record);
            s->Success = r && r->Success();
            s->Message = r ? r->MessageX() : QString();
            if (s->Success) s->Plans = NutPMbrReadPlans(member);
            return s;
        },
        [this, aDone](std::shared_ptr<TDeleted>&& aDeleted) {
            if (aDeleted->Success && aDeleted->Plans) TakePlans(aDeleted->Plans);
            Tell(TStateObj::Unchanged);
            emit PlansChanged();
            if (aDone) aDone(aDeleted->Success, aDeleted->Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// Edits go straight into the plan objects, so undoing them means reading the plans again. aShowId
// names the plan to show afterwards; with 0 or an id not found, the choice made by TakePlans
// stands. On failure aFailed runs first and aDone still follows.
void TViewModelNutPMbrCRUD::CancelChanges(std::function<void()> aDone, qint64 aShowId, std::function<void(const QString&)> aFailed) {
    const qint64 member = MemberId();
    Tasks().Run(
        QStringLiteral("load"), [member] { return NutPMbrReadPlans(member); },
        [this, aDone, aShowId](std::shared_ptr<TPlans>&& aPlans) {
            TakePlans(aPlans);
            for (TNutPMbr* p : FNutPMbrList)
                if (aShowId != 0 && p->Id() == aShowId) FNutPMbr = p;
            Tell(TStateObj::Unchanged);
            emit PlansChanged();
            if (aDone) aDone();
        },
        [aDone, aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
            if (aDone) aDone();
        });
}

// Gives weight and height from the latest assessment that has both: if the last one has a weight
// of 0, the one before is tried. The two values come from the same assessment. Nothing found and a
// failed read look alike to aDone: false, 0, 0.
void TViewModelNutPMbrCRUD::GetLastAssessmentData(std::function<void(bool, double, double)> aDone) {
    const qint64 member = MemberId();
    struct TMeasure {
        bool Found = false;
        double Weight = 0, Height = 0;
    };
    Tasks().Run(
        QStringLiteral("measure"),
        [member] {
            TMeasure m;
            TDBClientNutAsst client;
            QList<const TNutAsst*> last;
            // Declared outside the try, because last holds bare pointers to its records and the
            // search further down still needs them.
            std::unique_ptr<TDBList<TNutAsst>> list;
            try {
                list = client.GetLastAssessment(IdArgument32(member), 12, true);
                if (list)
                    for (const TNutAsst* a : *list) last << a;
            } catch (const std::exception&) {
                // A server without the method: the member's assessments by
                // date, the last 12 of them.
                list = client.GetAllByMember(IdArgument32(member));
                if (list)
                    for (const TNutAsst* a : *list) last << a;
                // Oldest first, so the end of last is the most recent, as the backward search
                // expects. With 15 assessments mid(3) keeps the final 12. Those with equal dates
                // stay in the server's order.
                std::stable_sort(last.begin(), last.end(),
                                 [](const TNutAsst* a, const TNutAsst* b) { return a->NutAsstDate() < b->NutAsstDate(); });
                if (last.size() > 12) last = last.mid(last.size() - 12);
            }
            for (qsizetype i = last.size() - 1; i >= 0; --i) {
                const TNutMeas* meas = last.at(i)->NutMeasId();
                if (meas && meas->Weight() > 0 && meas->Height() > 0) {
                    m.Found = true;
                    m.Weight = meas->Weight();
                    m.Height = meas->Height();
                    break;
                }
            }
            return m;
        },
        [aDone](TMeasure&& aMeasure) {
            if (aDone) aDone(aMeasure.Found, aMeasure.Weight, aMeasure.Height);
        },
        [aDone](const QString&) {
            if (aDone) aDone(false, 0, 0);
        });
}

// Leaves the version and item ids alone; LoadAINut sets those right after calling this.
void TViewModelNutPMbrCRUD::SetAISettings(const QString& aKey, const QString& aModel, const QString& aDefaultPrompt,
                                          const QString& aCustomPrompt) {
    FOpenAIApiKey = aKey;
    FOpenAIModel = aModel;
    FDefaultPrompt = aDefaultPrompt;
    FCustomPrompt = aCustomPrompt;
}

namespace {
// Two bytes make one UTF-16 unit: 6 bytes give 3 units, and an odd last byte is dropped. fromUtf16
// assumes the machine's byte order unless a byte order mark says otherwise.
QString NutPMbrUtf16(const QByteArray& aBytes) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(aBytes.constData()), aBytes.size() / 2);
}
// The size is in bytes, twice the number of units, with no terminator or byte order mark added.
// QByteArray copies the data, so the result outlives aText.
QByteArray NutPMbrToUtf16(const QString& aText) {
    return QByteArray(reinterpret_cast<const char*>(aText.utf16()), aText.size() * 2);
}
}  // namespace

// Goes from the club to its settings, to the version and to the version's item, and stops at the
// first one missing. What was found up to there is still delivered and counts as loaded, so aDone
// gets true: with a key but no version, model and prompts are empty and both ids are 0.
void TViewModelNutPMbrCRUD::LoadAINut(std::function<void(bool, const QString&)> aDone) {
    struct TAI {
        QString Key, Model, Default, Custom;
        qint64 ItemId = 0;
        qint64 VersionId = 0;
        std::shared_ptr<TRecordCopy<TAIVerIt>> Item;
    };
    const int clubId = TSysVarSettingsVantor::GetInstance().ClubId();
    Tasks().Run(
        QStringLiteral("ai"),
        [clubId] {
            auto ai = std::make_shared<TAI>();
            TDBClientClub clubs;
            const TClub* club = clubs.Get(clubId, true);
            const TClubSet* set = club ? club->ClubSetId() : nullptr;
            if (!set) return ai;
            // Only whether there is one: each generation reads the key itself.
            ai->Key = set->OpenAIApiKey().ValueOrDefault().trimmed().isEmpty() ? QString() : QStringLiteral("*");
            const TAIVer* version = set->AIVerId();
            if (!version || version->Id() == 0) return ai;
            ai->Model = TEnumTranslator::Translate(static_cast<TAIVersion>(version->AIVersionId()));
            // Two ids are in play: AIVersionId is what GenerateNutritionPlan hands to the chat
            // client, while the version record's own Id finds the item below.
            ai->VersionId = version->AIVersionId();
            TDBClientAIVerIt items;
            const TAIVerIt* item = items.GetByAIVerAndType(IdArgument32(version->Id()), 1);
            if (!item) return ai;
            ai->Item = std::make_shared<TRecordCopy<TAIVerIt>>(CopyRecord(item));
            ai->ItemId = item->Id();
            ai->Default = NutPMbrUtf16(item->DefPrompt());
            ai->Custom = NutPMbrUtf16(item->Prompt()).trimmed();
            return ai;
        },
        [this, aDone](std::shared_ptr<TAI>&& aAI) {
            SetAISettings(aAI->Key, aAI->Model, aAI->Default, aAI->Custom);
            FAIVersionId = aAI->VersionId;
            FAIVerItId = aAI->ItemId;
            FAIVerItOwner = aAI->Item ? aAI->Item->Owner : nullptr;
            FAINutLoaded = true;
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(false, aText);
        });
}

// Stores the custom prompt in the version's item. Without loaded settings it loads them and calls
// itself again; LoadAINut sets FAINutLoaded before reporting success, so the second call goes on
// to the save.
void TViewModelNutPMbrCRUD::SaveAINutPrompt(const QString& aPrompt, std::function<void(bool, const QString&)> aDone) {
    if (!FAINutLoaded) {
        // The settings first: the item and the default come from them.
        LoadAINut([this, aPrompt, aDone](bool aOk, const QString& aError) {
            if (!aOk) {
                if (aDone) aDone(false, aError);
                return;
            }
            SaveAINutPrompt(aPrompt, aDone);
        });
        return;
    }
    // Settings loaded but no item: there is nowhere to store the prompt, and aDone gets false with
    // an empty text.
    if (FAIVerItId == 0) {
        if (aDone) aDone(false, QString());
        return;
    }
    const qint64 itemId = FAIVerItId;
    // The default again: the stored custom prompt is cleared.
    const QByteArray prompt = aPrompt.trimmed() != FDefaultPrompt.trimmed() ? NutPMbrToUtf16(aPrompt) : QByteArray();
    Tasks().Run(
        QStringLiteral("prompt"),
        [itemId, prompt] {
            TDBClientAIVerIt items;
            // The item is read again in the job and only its prompt is changed, so its other
            // fields go back as the server has them now.
            auto copy = CopyRecord(items.Get(IdArgument32(itemId)));
            if (!copy.Record) return false;
            copy.Record->SetPrompt(prompt);
            const auto r = items.SaveUpdate(copy.Record);
            return r && r->Success();
        },
        [this, aPrompt, prompt, aDone](bool&& aOk) {
            // Kept the way LoadAINut would read it back: trimmed, or empty when the default
            // applies again.
            if (aOk) FCustomPrompt = prompt.isEmpty() ? QString() : aPrompt.trimmed();
            if (aDone) aDone(aOk, QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(false, aText);
        });
}

// Makes the same choice as GenerateNutritionPlan, so the editor shows the prompt a generation
// would use.
QString TViewModelNutPMbrCRUD::PromptForEditor() const {
    return FCustomPrompt.trimmed().isEmpty() ? FDefaultPrompt : FCustomPrompt;
}

// Blank text can't be saved; going back to the default means saving the default's own text, which
// SaveAINutPrompt stores as empty.
bool TViewModelNutPMbrCRUD::CanSavePrompt(const QString& aPrompt) { return !aPrompt.trimmed().isEmpty(); }

// An empty text means go ahead, which is also the answer for a null member.
QString TViewModelNutPMbrCRUD::NewPlanRefusal(const TMember* aMember) {
    return aMember && aMember->NoNutritionPlan() ? QStringLiteral("Cliente sem interesse em planos de alimentares") : QString();
}

QString TViewModelNutPMbrCRUD::AIRefusal(bool aEnableAI) { return aEnableAI ? QString() : QStringLiteral("Brevemente disponível!"); }

QString TViewModelNutPMbrCRUD::ConsentRefusal(const TMember* aMember) { return TAIChatClient::ConsentRefusal(aMember); }

// Three texts must be filled in and both counts must lie between 1 and 10: 10 meals pass, 0 or 11
// are refused. The request's other fields aren't looked at here.
QString TViewModelNutPMbrCRUD::AIInputsRefusal(const TAIRequest& r) {
    const bool missing = r.Objective.trimmed().isEmpty() || r.MealType.trimmed().isEmpty() || r.PhysicalActivity.trimmed().isEmpty();
    const bool counts = r.OptionsNumber >= 1 && r.OptionsNumber <= 10 && r.MealNumber >= 1 && r.MealNumber <= 10;
    return missing || !counts ? QStringLiteral("Objetivos obrigatórios não preenchidos (*)") : QString();
}
