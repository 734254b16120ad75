#include "ViewModel.NutQues.CRUD.h"

#include "DB.Client.NutQues.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "ViewModel.MemberRecords.Impl.h"

template class TViewModelMemberRecordsOf<TNutQues, TDBClientNutQues, TNutrio>;

namespace {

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

TViewModelNutQuesCRUD::TViewModelNutQuesCRUD(QObject* aParent)
    : TViewModelMemberRecordsOf(aParent, {.Read = [](TDBClientNutQues& aClient, qint32 aMemberId) { return aClient.GetBy(aMemberId); },
                                          .Date = &TNutQues::NutQuestDate, .SetDate = &TNutQues::SetNutQuestDate,
                                          .Staff = &TNutQues::NutrioId, .SetStaff = &TNutQues::SetNutrioId,
                                          .RefusedFlag = true, .FailedFlag = false, .FailedDeleteClearsState = true}) {}

TViewModelNutQuesCRUD::~TViewModelNutQuesCRUD() = default;

void TViewModelNutQuesCRUD::New(const TMember* aMember) {
    if (!aMember) return;
    TNutQues* q = MakeNew(aMember);
    q->SetNutQuestDate(TDateTime::Now());
    q->SetGuid(NewGuid());
    for (TAnswer a : {TAnswer::BowelFunction, TAnswer::SleepQuality, TAnswer::PhysicalActivity, TAnswer::Smoker,
                      TAnswer::DrinkAlcohol, TAnswer::Pregnant, TAnswer::HumanRace, TAnswer::WaterIntake})
        *NutQuesAnswerField(q, a) = NutQuesIsYesNo(a) ? 2 : 0;
    ShowNew(q, TStateObj::Modified);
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

QString TViewModelNutQuesCRUD::NutQuesDateDesc(const TNutQues* aQues) {
    return aQues ? aQues->NutQuestDate().Date().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

bool TViewModelNutQuesCRUD::IsSaving() const {
    return const_cast<TViewModelNutQuesCRUD*>(this)->Tasks().IsRunning(SaveChannel);
}

void TViewModelNutQuesCRUD::SaveUpdate() {
    // One questionnaire is never sent twice at once.
    if (IsSaving()) return;
    SaveCurrent(MemberJobs::SaveUpdate<TNutQues, TDBClientNutQues>(),
                [](const TNutQues& aQues) { return aQues.NutrioId() ? QString() : NoNutrio; });
}
