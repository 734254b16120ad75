/*
 * Edits the health questionnaires of a member on top of the shared member record view model, which
 * holds the list and the current one. Setters change the current questionnaire and then report it
 * through Changed() or Update(); without a current one they do nothing. Answers are reached by
 * field name through the class's field catalogue, so one getter and one setter serve all the
 * yes/no questions. The static text functions turn stored values, null included, into what is
 * shown.
 */
#include "ViewModel.FaQuest.CRUD.h"

#include "DB.Client.FaQuest.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.VarPermissions.h"
#include "ViewModel.MemberRecords.Impl.h"

template class TViewModelMemberRecordsOf<TFaQuest, TDBClientFaQuest, TTrainer>;

namespace {

// Empty text is stored as null, and longer text is cut: with a limit of 20, a text of 25
// characters loses its last five. Blanks are not trimmed, so a text of spaces counts as filled.
TNullable<QString> FaQuestNullable(const QString& aText, int aMax) {
    return aText.isEmpty() ? TNullable<QString>() : TNullable<QString>(aText.left(aMax));
}

}  // namespace

TViewModelFaQuestCRUD::TViewModelFaQuestCRUD(QObject* aParent)
    : TViewModelMemberRecordsOf(aParent, {.Read = [](TDBClientFaQuest& aClient, qint32 aMemberId) { return aClient.GetAllByMember(aMemberId); },
                                          .Date = &TFaQuest::Created, .SetDate = &TFaQuest::SetCreated,
                                          .Staff = &TFaQuest::TrainerId, .SetStaff = &TFaQuest::SetTrainerId,
                                          .RefusedFlag = true, .FailedFlag = false, .FailedDeleteClearsState = true}) {}

TViewModelFaQuestCRUD::~TViewModelFaQuestCRUD() = default;

// The date, the flag and a fresh Guid are set before ShowNew, so the questionnaire is complete
// when it is reported. A null member changes nothing.
void TViewModelFaQuestCRUD::New(const TMember* aMember) {
    if (!aMember) return;
    TFaQuest* q = MakeNew(aMember);
    q->SetCreated(TDateTime::Now());
    q->SetTMP_ShowApi35(1);
    q->SetGuid(NewGuid());
    ShowNew(q, TStateObj::New);
}

void TViewModelFaQuestCRUD::SetFitnessLevel(qint64 aId) {
    if (TFaQuest* q = FaQuest()) {
        q->SetFitnessLevel(qint32(aId));
        Changed();
    }
}

void TViewModelFaQuestCRUD::SetTargetGoals(qint64 aId) {
    if (TFaQuest* q = FaQuest()) {
        q->SetTargetGoals(qint32(aId));
        Changed();
    }
}

// Returns a pointer into the current questionnaire, so it is to be used at once and not kept
// across a change of record. Null means no questionnaire or no such field.
TNullable<qint32>* TViewModelFaQuestCRUD::AnswerField(TQuestion aQuestion) const {
    TFaQuest* q = FaQuest();
    if (!q) return nullptr;
    // Indexed by the ordinal of TQuestion, so both lists must keep the same order: ParQ1 is 2 and
    // finds "FParQ1".
    static const char* const kFields[] = {"FSmoker", "FExSmoker", "FParQ1", "FParQ2", "FParQ3",
                                          "FParQ4",  "FParQ5",    "FParQ6", "FParQ7"};
    const TFieldMeta* f = TFaQuest::StaticMeta.FindField(QLatin1StringView(kFields[int(aQuestion)]));
    return f ? &f->NInt32(q) : nullptr;
}

// A negative id, such as an empty selection of -1, clears the answer just as baNone does; other
// ids are stored as they come.
void TViewModelFaQuestCRUD::SetAnswer(TQuestion aQuestion, qint64 aId) {
    TNullable<qint32>* f = AnswerField(aQuestion);
    if (!f) return;
    if (aId == qint64(TBooleanAnswer::baNone) || aId < 0) f->Clear();
    else f->SetValue(qint32(aId));
    Changed();
}

// Null stands for both an unanswered question and no questionnaire at all.
TNullable<qint32> TViewModelFaQuestCRUD::Answer(TQuestion aQuestion) const {
    const TNullable<qint32>* f = AnswerField(aQuestion);
    return f ? *f : TNullable<qint32>();
}

void TViewModelFaQuestCRUD::SetCigarrettesPerDay(int aValue) {
    if (TFaQuest* q = FaQuest()) {
        // Kept within 0 and 1000: -3 is stored as 0 and 5000 as 1000.
        q->SetCigarrettesPerDay(qBound(0, aValue, 1000));
        Update(TStateObj::Modified);
    }
}

void TViewModelFaQuestCRUD::SetText(TText aField, const QString& aText) {
    TFaQuest* q = FaQuest();
    if (!q) return;
    switch (aField) {
        case TText::HowLongNotSmoking: q->SetHowLongNotSmoking(FaQuestNullable(aText, 20)); break;
        case TText::HealthProblem: q->SetHealthProblem(FaQuestNullable(aText, 100)); break;
        case TText::TakeSomeMedicine: q->SetTakeSomeMedicine(FaQuestNullable(aText, 100)); break;
        case TText::RecentSurgery: q->SetRecentSurgery(FaQuestNullable(aText, 100)); break;
        case TText::OtherGoals: q->SetOtherGoals(FaQuestNullable(aText, 100)); break;
        case TText::Remarks: q->SetRemarks(FaQuestNullable(aText, 1024)); break;
    }
    Update(TStateObj::Modified);
}

// Null reads back as empty text, the counterpart of SetText storing empty text as null.
QString TViewModelFaQuestCRUD::Text(TText aField) const {
    const TFaQuest* q = FaQuest();
    if (!q) return {};
    switch (aField) {
        case TText::HowLongNotSmoking: return q->HowLongNotSmoking().ValueOr(QString());
        case TText::HealthProblem: return q->HealthProblem().ValueOr(QString());
        case TText::TakeSomeMedicine: return q->TakeSomeMedicine().ValueOr(QString());
        case TText::RecentSurgery: return q->RecentSurgery().ValueOr(QString());
        case TText::OtherGoals: return q->OtherGoals().ValueOr(QString());
        case TText::Remarks: return q->Remarks().ValueOr(QString());
    }
    return {};
}

QString TViewModelFaQuestCRUD::CreatedDesc(const TFaQuest* aQuest) {
    return aQuest ? aQuest->Created().Date().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// A stored value other than 0 and 1, say 7, is shown like null, so the cast stays within the three
// answers.
QString TViewModelFaQuestCRUD::AnswerText(const TNullable<qint32>& aAnswer) {
    if (aAnswer.IsNull()) return TEnumTranslator::Translate(TBooleanAnswer::baNone);
    return TEnumTranslator::Translate(TBooleanAnswer(aAnswer.Value() == 1 ? 1 : aAnswer.Value() == 0 ? 0 : 2));
}

// Null and values outside 0 to 3 are shown as level 0; a stored 5 does not reach the cast.
QString TViewModelFaQuestCRUD::FitnessLevelText(const TNullable<qint32>& aValue) {
    const int v = aValue.ValueOr(0);
    return TEnumTranslator::Translate(TFitnessLevel(v >= 0 && v <= 3 ? v : 0));
}

// The same fallback with the range 0 to 5: a stored 6 is shown as goal 0.
QString TViewModelFaQuestCRUD::TargetGoalsText(const TNullable<qint32>& aValue) {
    const int v = aValue.ValueOr(0);
    return TEnumTranslator::Translate(TTargetGoals(v >= 0 && v <= 5 ? v : 0));
}

bool TViewModelFaQuestCRUD::CanEdit() const { return TSysVarPermissions::HasRolesUIPermission(PermEdit); }

// The check returns an empty text to let the save proceed; a missing trainer is the one thing it
// refuses.
void TViewModelFaQuestCRUD::SaveUpdate() {
    SaveCurrent(MemberJobs::SaveUpdate<TFaQuest, TDBClientFaQuest>(),
                [](const TFaQuest& aQuest) { return aQuest.TrainerId() ? QString() : NoTrainer; });
}
