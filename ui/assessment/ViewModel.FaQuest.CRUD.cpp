#include "ViewModel.FaQuest.CRUD.h"

#include "DB.Client.FaQuest.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Record.MemberOutcomes.h"
#include "Sys.Connection.h"
#include "Sys.Response.Test.h"
#include "Sys.VarPermissions.h"

#include <QUuid>

#include <algorithm>

struct TFaQuestLoaded : MemberJobs::TRecords<TFaQuest, TDBClientFaQuest> {};

namespace {

MemberJobs::TFetch<TFaQuestLoaded> FaQuestFetch() {
    return MemberJobs::FetchWith<TFaQuest, TDBClientFaQuest, TFaQuestLoaded>(
        [](TDBClientFaQuest& aClient, qint32 aMemberId) { return aClient.GetAllByMember(aMemberId); });
}

TNullable<QString> FaQuestNullable(const QString& aText, int aMax) {
    return aText.isEmpty() ? TNullable<QString>() : TNullable<QString>(aText.left(aMax));
}

}  // namespace

TViewModelFaQuestCRUD::TViewModelFaQuestCRUD(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelFaQuestCRUD::~TViewModelFaQuestCRUD() = default;

void TViewModelFaQuestCRUD::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

void TViewModelFaQuestCRUD::GetAllByMember(TMember* aMember) {
    if (!aMember || aMember->Id() == 0) {
        emit Loaded(true, QString());
        return;
    }
    FMember = aMember;
    MemberJobs::Load<TFaQuestLoaded>(
        Tasks(), LoadChannel, aMember->Id(), FaQuestFetch(),
        [this](std::shared_ptr<TFaQuestLoaded>&& aLoaded) { ApplyLoaded(std::move(aLoaded)); },
        [this](bool aOk, const QString& aError) { emit Loaded(aOk, aError); });
}

void TViewModelFaQuestCRUD::ApplyLoaded(std::shared_ptr<TFaQuestLoaded> aLoaded) {
    FHistory.Apply(std::move(aLoaded));
    GarbageCollector().Empty();
    emit CurrentChanged();
    Update(TStateObj::Unchanged);
}

void TViewModelFaQuestCRUD::Select(int aIndex) {
    if (!FHistory.Select(aIndex)) return;
    emit CurrentChanged();
    Update(TStateObj::Unchanged);
}

void TViewModelFaQuestCRUD::NewFaQuest(TMember* aMember) {
    if (!aMember) return;
    auto& gc = GarbageCollector();
    // The unsaved one before goes with what the view model made for it.
    FHistory.DropUnsaved();
    gc.Empty();
    auto* q = gc.Add(std::make_unique<TFaQuest>());
    q->SetId(0);
    q->SetCreated(TDateTime::Now());
    q->SetTMP_ShowApi35(1);
    q->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    auto* m = gc.Add(std::make_unique<TMember>());
    m->SetId(aMember->Id());
    m->SetGenderId(aMember->GenderId());
    m->SetBirthday(aMember->Birthday());
    q->SetMemberId(m);
    const TSysConnection& session = TSysConnection::GetInstance();
    if (session.EntityType() == &TTrainer::StaticMeta && session.EntityId() > 0) {
        auto* t = gc.Add(std::make_unique<TTrainer>());
        t->SetId(session.EntityId());
        t->SetName(session.Name());
        q->SetTrainerId(t);
    }
    FHistory.InsertNew(q);
    emit CurrentChanged();
    Update(TStateObj::New);
}

void TViewModelFaQuestCRUD::Changed() {
    emit CurrentChanged();
    Update(TStateObj::Modified);
}

void TViewModelFaQuestCRUD::SetTrainer(qint64 aId, const QString& aName) {
    TFaQuest* q = FaQuest();
    if (!q) return;
    TTrainer* t = q->TrainerId();
    if (!t) {
        t = GarbageCollector().Add(std::make_unique<TTrainer>());
        q->SetTrainerId(t);
    }
    t->SetId(aId);
    t->SetName(aName);
    Changed();
}

qint64 TViewModelFaQuestCRUD::GetTrainerId() const {
    const TFaQuest* q = FaQuest();
    return q && q->TrainerId() ? q->TrainerId()->Id() : NoSelection;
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

TNullable<qint32>* TViewModelFaQuestCRUD::AnswerField(TQuestion aQuestion) const {
    TFaQuest* q = FaQuest();
    if (!q) return nullptr;
    static const char* const kFields[] = {"FSmoker", "FExSmoker", "FParQ1", "FParQ2", "FParQ3",
                                          "FParQ4",  "FParQ5",    "FParQ6", "FParQ7"};
    const TFieldMeta* f = TFaQuest::StaticMeta.FindField(QLatin1StringView(kFields[int(aQuestion)]));
    return f ? &f->NInt32(q) : nullptr;
}

void TViewModelFaQuestCRUD::SetAnswer(TQuestion aQuestion, qint64 aId) {
    TNullable<qint32>* f = AnswerField(aQuestion);
    if (!f) return;
    if (aId == qint64(TBooleanAnswer::baNone) || aId < 0) f->Clear();
    else f->SetValue(qint32(aId));
    Changed();
}

TNullable<qint32> TViewModelFaQuestCRUD::Answer(TQuestion aQuestion) const {
    const TNullable<qint32>* f = AnswerField(aQuestion);
    return f ? *f : TNullable<qint32>();
}

void TViewModelFaQuestCRUD::SetCigarrettesPerDay(int aValue) {
    if (TFaQuest* q = FaQuest()) {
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

void TViewModelFaQuestCRUD::SetCreated(const TDateTime& aDay) {
    if (TFaQuest* q = FaQuest()) {
        q->SetCreated(aDay.DatePart());
        Changed();
    }
}

QString TViewModelFaQuestCRUD::CreatedDesc(const TFaQuest* aQuest) {
    return aQuest ? aQuest->Created().Date().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString TViewModelFaQuestCRUD::AnswerText(const TNullable<qint32>& aAnswer) {
    if (aAnswer.IsNull()) return TEnumTranslator::Translate(TBooleanAnswer::baNone);
    return TEnumTranslator::Translate(TBooleanAnswer(aAnswer.Value() == 1 ? 1 : aAnswer.Value() == 0 ? 0 : 2));
}

QString TViewModelFaQuestCRUD::FitnessLevelText(const TNullable<qint32>& aValue) {
    const int v = aValue.ValueOr(0);
    return TEnumTranslator::Translate(TFitnessLevel(v >= 0 && v <= 3 ? v : 0));
}

QString TViewModelFaQuestCRUD::TargetGoalsText(const TNullable<qint32>& aValue) {
    const int v = aValue.ValueOr(0);
    return TEnumTranslator::Translate(TTargetGoals(v >= 0 && v <= 5 ? v : 0));
}

bool TViewModelFaQuestCRUD::CanEdit() const { return TSysVarPermissions::HasRolesUIPermission(PermEdit); }

void TViewModelFaQuestCRUD::SaveUpdate() {
    TFaQuest* q = FaQuest();
    if (!q) return;
    if (!CanEdit()) {
        emit Saved(false, NoPermission, true);
        return;
    }
    if (!q->TrainerId()) {
        emit Saved(false, NoTrainer, true);
        return;
    }
    if (!q->MemberId() && FMember) {
        auto* m = GarbageCollector().Add(std::make_unique<TMember>());
        m->SetId(FMember->Id());
        q->SetMemberId(m);
    }
    MemberJobs::SaveAndTell<TFaQuest, TDBClientFaQuest, TFaQuestLoaded>(
        this, SaveChannel, q, FMember ? FMember->Id() : 0,
        MemberJobs::SaveUpdate<TFaQuest, TDBClientFaQuest>(), FaQuestFetch(),
        [this](std::shared_ptr<TFaQuestLoaded>&& aLoaded) { ApplyLoaded(std::move(aLoaded)); }, false);
}

void TViewModelFaQuestCRUD::Delete() {
    TFaQuest* q = FaQuest();
    if (!q) return;
    if (!CanEdit()) {
        emit Deleted(false, NoPermission);
        return;
    }
    MemberJobs::DeleteAndTell<TFaQuest, TDBClientFaQuest, TFaQuestLoaded>(
        this, DeleteChannel, q, FMember ? FMember->Id() : 0, FaQuestFetch(),
        [this](std::shared_ptr<TFaQuestLoaded>&& aLoaded) { ApplyLoaded(std::move(aLoaded)); }, true);
}

void TViewModelFaQuestCRUD::CancelChanges() {
    TFaQuest* q = FaQuest();
    if (q && q->Id() != 0 && FMember) {
        MemberJobs::ReloadAndTell<TFaQuestLoaded>(this, LoadChannel, FMember->Id(), FaQuestFetch(),
                                       [this](std::shared_ptr<TFaQuestLoaded>&& aLoaded) { ApplyLoaded(std::move(aLoaded)); });
        return;
    }
    FHistory.DropUnsaved();
    emit CurrentChanged();
    Update(TStateObj::Unchanged);
    emit Cancelled(true, QString());
}
