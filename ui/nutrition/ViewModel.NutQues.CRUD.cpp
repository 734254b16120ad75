#include "ViewModel.NutQues.CRUD.h"

#include "DB.Client.NutQues.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Record.MemberOutcomes.h"
#include "Sys.Connection.h"
#include "Sys.Response.Test.h"

#include <QUuid>

struct TNutQuesLoaded : MemberJobs::TRecords<TNutQues, TDBClientNutQues> {};

namespace {

MemberJobs::TFetch<TNutQuesLoaded> NutQuesFetch() {
    return MemberJobs::FetchWith<TNutQues, TDBClientNutQues, TNutQuesLoaded>(
        [](TDBClientNutQues& aClient, qint32 aMemberId) { return aClient.GetBy(aMemberId); });
}

// The last value of each coded answer; "Não respondeu" is the stored value
// of NutQuesUnanswered.
struct TNutQuesAnswerDef {
    const char* Field;
    const char* Lookup;
    int Last;
};
const TNutQuesAnswerDef& NutQuesAnswerDef(TViewModelNutQuesCRUD::TAnswer aAnswer) {
    static const TNutQuesAnswerDef defs[] = {
        {"FBowelFunctionId", "TBowelFunction", 4}, {"FSleepQualityId", "TSleepQuality", 8},
        {"FPhysicalActivityId", "TPhysicalActivity", 5}, {"FSmoker", "TSmoker", 2},
        {"FDrinkAlcohol", "TDrinkAlcohol", 2},         {"FPregnant", "TPregnant", 2},
        {"FHumanRaceId", "THumanRace", 3},             {"FWaterIntakeId", "TWaterIntake", 7}};
    return defs[int(aAnswer)];
}

bool NutQuesIsYesNo(TViewModelNutQuesCRUD::TAnswer aAnswer) {
    using A = TViewModelNutQuesCRUD::TAnswer;
    return aAnswer == A::Smoker || aAnswer == A::DrinkAlcohol || aAnswer == A::Pregnant;
}

qint32* NutQuesAnswerField(TNutQues* aQues, TViewModelNutQuesCRUD::TAnswer aAnswer) {
    if (!aQues) return nullptr;
    const TFieldMeta* f = TNutQues::StaticMeta.FindField(QLatin1StringView(NutQuesAnswerDef(aAnswer).Field));
    return f ? &f->Int32(aQues) : nullptr;
}

const char* NutQuesTextField(TViewModelNutQuesCRUD::TText aField) {
    static const char* const fields[] = {"FConsultationReason", "FExpectations",     "FMotivationsRemark",
                                         "FPersonalSocialRemark", "FPathologies",    "FMedication",
                                         "FPersonalBackground", "FFamilyHistory",    "FMedicalRemark",
                                         "FPreferredFoods",     "FDefeatedFoods",    "FAllergiesIintolerances",
                                         "FFoodRemark"};
    return fields[int(aField)];
}

}  // namespace

TViewModelNutQuesCRUD::TViewModelNutQuesCRUD(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelNutQuesCRUD::~TViewModelNutQuesCRUD() = default;

void TViewModelNutQuesCRUD::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

qint64 TViewModelNutQuesCRUD::MemberArg() const { return FMember ? FMember->Id() : 0; }

void TViewModelNutQuesCRUD::GetAllByMember(const TMember* aMember) {
    if (!aMember || aMember->Id() == 0) {
        emit Loaded(true, QString());
        return;
    }
    FMember = aMember;
    MemberJobs::Load<TNutQuesLoaded>(
        Tasks(), LoadChannel, MemberArg(), NutQuesFetch(),
        [this](std::shared_ptr<TNutQuesLoaded>&& aLoaded) { Apply(std::move(aLoaded)); },
        [this](bool aOk, const QString& aError) { emit Loaded(aOk, aError); });
}

void TViewModelNutQuesCRUD::Apply(std::shared_ptr<TNutQuesLoaded> aLoaded) {
    FHistory.Apply(std::move(aLoaded));
    // What the view model made belonged to the questionnaires shown before.
    GarbageCollector().Empty();
    Update(TStateObj::Unchanged);
}

void TViewModelNutQuesCRUD::Select(int aIndex) {
    if (FHistory.Select(aIndex)) Update(TStateObj::Unchanged);
}

void TViewModelNutQuesCRUD::NewNutQues(const TMember* aMember) {
    if (!aMember) return;
    auto& gc = GarbageCollector();
    auto* q = gc.Add(std::make_unique<TNutQues>());
    q->SetId(0);
    q->SetNutQuestDate(TDateTime::Now());
    q->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    for (TAnswer a : {TAnswer::BowelFunction, TAnswer::SleepQuality, TAnswer::PhysicalActivity, TAnswer::Smoker,
                      TAnswer::DrinkAlcohol, TAnswer::Pregnant, TAnswer::HumanRace, TAnswer::WaterIntake})
        *NutQuesAnswerField(q, a) = NutQuesIsYesNo(a) ? 2 : 0;
    auto* m = gc.Add(std::make_unique<TMember>());
    m->SetId(aMember->Id());
    m->SetGenderId(aMember->GenderId());
    m->SetBirthday(aMember->Birthday());
    q->SetMemberId(m);
    const TSysConnection& session = TSysConnection::GetInstance();
    if (session.EntityType() == &TNutrio::StaticMeta && session.EntityId() > 0) {
        auto* n = gc.Add(std::make_unique<TNutrio>());
        n->SetId(session.EntityId());
        n->SetName(session.Name());
        q->SetNutrioId(n);
    }
    FHistory.InsertNew(q);
    Update(TStateObj::Modified);
}

void TViewModelNutQuesCRUD::Changed() { Update(TStateObj::Modified); }

void TViewModelNutQuesCRUD::SetNutrio(qint64 aId, const QString& aName) {
    TNutQues* q = NutQues();
    if (!q) return;
    TNutrio* n = q->NutrioId();
    if (!n) {
        n = GarbageCollector().Add(std::make_unique<TNutrio>());
        q->SetNutrioId(n);
    }
    n->SetId(aId);
    n->SetName(aName);
    Changed();
}

qint64 TViewModelNutQuesCRUD::GetNutrioId() const {
    const TNutQues* q = NutQues();
    return q && q->NutrioId() ? q->NutrioId()->Id() : NoSelection;
}

QString TViewModelNutQuesCRUD::LookupName(TAnswer aAnswer) { return QString::fromLatin1(NutQuesAnswerDef(aAnswer).Lookup); }

std::optional<TViewModelNutQuesCRUD::TAnswer> TViewModelNutQuesCRUD::AnswerOfLookup(const QString& aEnumName) {
    for (int i = 0; i <= int(TAnswer::WaterIntake); ++i)
        if (aEnumName == QLatin1String(NutQuesAnswerDef(TAnswer(i)).Lookup)) return TAnswer(i);
    return std::nullopt;
}

void TViewModelNutQuesCRUD::SetAnswer(TAnswer aAnswer, const TEnumForBinding* aEntry) {
    qint32* f = NutQuesAnswerField(NutQues(), aAnswer);
    if (!f || !aEntry) return;
    // Only values the answer knows: anything else would be stored unreadable.
    if (aEntry->Id() < 0 || aEntry->Id() > NutQuesAnswerDef(aAnswer).Last) return;
    *f = aEntry->Id();
    Changed();
}

int TViewModelNutQuesCRUD::Answer(TAnswer aAnswer) const {
    const qint32* f = NutQuesAnswerField(NutQues(), aAnswer);
    return f ? *f : -1;
}

QString TViewModelNutQuesCRUD::AnswerText(TAnswer aAnswer) const {
    return NutQues() ? AnswerText(aAnswer, Answer(aAnswer)) : QString();
}

QString TViewModelNutQuesCRUD::AnswerText(TAnswer aAnswer, int aValue) {
    if (aValue < 0 || aValue > NutQuesAnswerDef(aAnswer).Last) return QString();
    switch (aAnswer) {
        case TAnswer::BowelFunction: return TEnumTranslator::Translate(TBowelFunction(aValue));
        case TAnswer::SleepQuality: return TEnumTranslator::Translate(TSleepQuality(aValue));
        case TAnswer::PhysicalActivity: return TEnumTranslator::Translate(TPhysicalActivity(aValue));
        case TAnswer::HumanRace: return TEnumTranslator::Translate(THumanRace(aValue));
        case TAnswer::WaterIntake: return TEnumTranslator::Translate(TWaterIntake(aValue));
        case TAnswer::Smoker:
        case TAnswer::DrinkAlcohol:
        case TAnswer::Pregnant: return TEnumTranslator::Translate(TAnswerYesNoNone(aValue));
    }
    return QString();
}

int TViewModelNutQuesCRUD::MaxLength(TText aField) {
    switch (aField) {
        case TText::Expectations:
        case TText::MotivationsRemark:
        case TText::PersonalSocialRemark:
        case TText::FoodRemark: return 2048;
        default: return 128;
    }
}

void TViewModelNutQuesCRUD::SetText(TText aField, const QString& aText) {
    TNutQues* q = NutQues();
    if (!q) return;
    const TFieldMeta* f = TNutQues::StaticMeta.FindField(QLatin1StringView(NutQuesTextField(aField)));
    if (!f) return;
    TNullable<QString>& v = f->NText(q);
    if (aText.isEmpty()) v.Clear();
    else v.SetValue(aText.left(MaxLength(aField)));
    Changed();
}

QString TViewModelNutQuesCRUD::Text(TText aField) const {
    TNutQues* q = NutQues();
    if (!q) return {};
    const TFieldMeta* f = TNutQues::StaticMeta.FindField(QLatin1StringView(NutQuesTextField(aField)));
    return f ? f->NText(q).ValueOr(QString()) : QString();
}

void TViewModelNutQuesCRUD::SetTime(TTime aField, const QTime& aTime) {
    TNutQues* q = NutQues();
    if (!q) return;
    const TNullable<TDateTime> v = aTime.isValid() ? TNullable<TDateTime>(TDateTime::FromTime(aTime)) : TNullable<TDateTime>();
    if (aField == TTime::GetUpTime) q->SetGetUpTime(v);
    else q->SetBedTime(v);
    Changed();
}

QTime TViewModelNutQuesCRUD::Time(TTime aField) const {
    const TNutQues* q = NutQues();
    if (!q) return {};
    const TNullable<TDateTime>& v = aField == TTime::GetUpTime ? q->GetUpTime() : q->BedTime();
    return v.IsNull() ? QTime() : v.Value().Time();
}

void TViewModelNutQuesCRUD::SetNutQuestDate(const TDateTime& aDay) {
    if (TNutQues* q = NutQues()) {
        q->SetNutQuestDate(aDay.DatePart());
        Changed();
    }
}

QString TViewModelNutQuesCRUD::NutQuesDateDesc(const TNutQues* aQues) {
    return aQues ? aQues->NutQuestDate().Date().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

bool TViewModelNutQuesCRUD::IsSaving() const {
    return const_cast<TViewModelNutQuesCRUD*>(this)->Tasks().IsRunning(SaveChannel);
}

void TViewModelNutQuesCRUD::SaveUpdate() {
    TNutQues* q = NutQues();
    if (!q) return;
    // One questionnaire is never sent twice at once.
    if (IsSaving()) return;
    if (!q->NutrioId()) {
        emit Saved(false, NoNutrio, true);
        return;
    }
    if (!q->MemberId() && FMember) {
        auto* m = GarbageCollector().Add(std::make_unique<TMember>());
        m->SetId(FMember->Id());
        q->SetMemberId(m);
    }
    MemberJobs::SaveAndTell<TNutQues, TDBClientNutQues, TNutQuesLoaded>(
        this, SaveChannel, q, MemberArg(), MemberJobs::SaveUpdate<TNutQues, TDBClientNutQues>(), NutQuesFetch(),
        [this](std::shared_ptr<TNutQuesLoaded>&& aLoaded) { Apply(std::move(aLoaded)); }, false);
}

void TViewModelNutQuesCRUD::Delete() {
    TNutQues* q = NutQues();
    if (!q) return;
    MemberJobs::DeleteAndTell<TNutQues, TDBClientNutQues, TNutQuesLoaded>(
        this, DeleteChannel, q, MemberArg(), NutQuesFetch(),
        [this](std::shared_ptr<TNutQuesLoaded>&& aLoaded) { Apply(std::move(aLoaded)); }, true);
}

void TViewModelNutQuesCRUD::CancelChanges() {
    TNutQues* q = NutQues();
    if (q && q->Id() != 0 && FMember) {
        MemberJobs::ReloadAndTell<TNutQuesLoaded>(this, LoadChannel, MemberArg(), NutQuesFetch(),
                                       [this](std::shared_ptr<TNutQuesLoaded>&& aLoaded) { Apply(std::move(aLoaded)); });
        return;
    }
    FHistory.DropUnsaved();
    Update(TStateObj::Unchanged);
    emit Cancelled(true, QString());
}
