/*
 * Drives the editor of one member's workout plan: reading the member's plans, editing the tree of
 * trainings, exercises and sets, saving, copying from another plan, generating with AI and
 * printing. The workers open their own database clients and return results in shared pointers; the
 * methods that accept those results push the owners into FKeep, because FWktPMbr and FWktPMbrList
 * hold raw pointers. A save runs in three steps: PrepareSave validates and copies the plan,
 * SavePlan sends the copy and reads the stored plan back, and FinishSave puts that plan in place
 * of the edited one. AI generation is split the same way, with GenerateWorkoutPlan building a
 * result and ApplyGenerated adding it to the current plan. Structural edits go mainly through
 * TWktPlanGraph and report TStateObj::Modified to the observer through Update.
 */
#include "ViewModel.WktPMbr.CRUD.h"

#include "WorkoutPlan.h"
#include "Workout.Photos.h"

#include "AI.ChatClient.h"
#include "DB.Client.AIVerIt.h"
#include "DB.Client.Club.h"
#include "DB.Client.Company.h"
#include "Member.DocumentOut.h"
#include "DB.Client.Report.WkPMbr.h"
#include "Sys.PrintedFile.h"
#include "DB.Client.FAsst.h"
#include "DB.Client.Wkt.h"
#include "DB.Client.WktPMbr.h"
#include "DB.Client.WktPStd.h"
#include "Enum.Translator.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"
#include "Sys.Exceptions.h"

#include <QRandomGenerator>
#include <QUuid>

#include <cstring>

#include <algorithm>
#include <stdexcept>

namespace {

// Adds a calendar month, not 30 days, and keeps the time of day. QDate clamps to the last day of a
// shorter month, so 31 January gives 28 February, or 29 in a leap year.
TDateTime WpmOneMonthFrom(TDateTime aWhen) {
    return TDateTime::FromDateTime(aWhen.Date().addMonths(1), aWhen.Time());
}

}  // namespace

TViewModelWktPMbrCRUD::TViewModelWktPMbrCRUD(QObject* aParent)
    : TViewModelBase(aParent), FGraph(std::make_unique<TWktPlanGraph>(TWktPlanKind::Member, GarbageCollector())) {}

// The first callback stores the owner handed over by the fetch in FKeep. It captures this, so the
// view model has to be alive when it runs.
void TViewModelWktPMbrCRUD::FetchExercisePhotos(qint64 aWktId, std::function<void(const TDBList<TWktPhot>*)> aDone) {
    WorkoutPhotos::Fetch(
        Tasks(), aWktId, [this](std::shared_ptr<void> aOwner) { FKeep.push_back(aOwner); }, std::move(aDone));
}

TViewModelWktPMbrCRUD::~TViewModelWktPMbrCRUD() = default;

// ------------------------------------------------------------------ workers

TViewModelWktPMbrCRUD::TPlansRead TViewModelWktPMbrCRUD::FetchPlansOfMember(qint32 aMemberId) {
    // The client travels with its list so that SetPlansOfMember can keep both. release() passes
    // the list from its unique owner to the shared one.
    TPlansRead r;
    r.Client = std::make_shared<TDBClientWktPMbr>();
    r.List = std::shared_ptr<TDBList<TWktPMbr>>(r.Client->GetBy(aMemberId, false, false).release());
    return r;
}

TViewModelWktPMbrCRUD::TPlanRead TViewModelWktPMbrCRUD::FetchPlan(qint32 aId) {
    // The client ends with this method, so the record leaves as a copy held by the returned
    // TRecordCopy rather than as a pointer obtained from the client.
    TDBClientWktPMbr client;
    // With its exercises' photos: the editor shows each exercise's catalogue
    // photos, for a plan read back after its save as for a plan just made.
    return std::make_shared<TRecordCopy<TWktPMbr>>(CopyRecord(client.GetWithPhotos(aId, true)));
}

TViewModelWktPMbrCRUD::TPlanRead TViewModelWktPMbrCRUD::FetchPlanDetailed(qint32 aId) {
    TDBClientWktPMbr client;
    return std::make_shared<TRecordCopy<TWktPMbr>>(CopyRecord(client.Get(aId, true)));
}

TViewModelWktPMbrCRUD::TTemplateRead TViewModelWktPMbrCRUD::FetchTemplate(qint32 aId) {
    TDBClientWktPStd client;
    return std::make_shared<TRecordCopy<TWktPStd>>(CopyRecord(client.Get(aId, true)));
}

// Sends the copy made by PrepareSave and leaves the edited plan alone. A null copy returns the
// default result, and a null response counts as a failure with an empty message and id 0.
TViewModelWktPMbrCRUD::TSaveResult TViewModelWktPMbrCRUD::SavePlan(std::shared_ptr<TRecordCopy<TWktPMbr>> aSent,
                                                                   bool aSendNotify) {
    TSaveResult r;
    if (!aSent || !aSent->Record) return r;
    TDBClientWktPMbr client;
    auto response = aSendNotify ? client.SaveUpdateAndSendNotify(aSent->Record) : client.SaveUpdate(aSent->Record);
    r.Success = response && response->Success();
    r.Message = response ? response->MessageX() : QString();
    r.Id = response ? response->Id() : 0;
    // The id comes from the response because a new plan is sent with id 0. The read-back can still
    // yield no record, which is why FinishSave checks Stored as well as Success.
    if (r.Success) r.Stored = FetchPlan(qint32(r.Id));
    return r;
}

// Deletes by id alone: a blank plan carrying the id is enough, so nothing is loaded first.
TViewModelWktPMbrCRUD::TDeleteResult TViewModelWktPMbrCRUD::DeletePlan(qint32 aId) {
    TWktPMbr plan;
    plan.SetId(aId);
    TDBClientWktPMbr client;
    auto response = client.Delete(&plan);
    return {response && response->Success(), response ? response->MessageX() : QString()};
}

// ------------------------------------------------------------------ history

void TViewModelWktPMbrCRUD::SetPlansOfMember(TPlansRead aRead) {
    // Replaces the whole history. Prepending reverses the order read, so A, B, C becomes C, B, A;
    // a null list leaves the history empty.
    FWktPMbrList.clear();
    if (aRead.List) {
        for (TWktPMbr* p : *aRead.List) FWktPMbrList.prepend(p);
        // The history holds raw pointers into this list, so the list and its client must stay in
        // FKeep for as long as those pointers are used.
        FKeep.push_back(aRead.List);
        FKeep.push_back(aRead.Client);
    }
}

QString TViewModelWktPMbrCRUD::StartValidityDesc(const TWktPMbr* aPlan) {
    if (!aPlan) return {};
    return aPlan->StartValidity().Date().toString(QStringLiteral("dd-MM-yyyy"));
}

// ------------------------------------------------------------------ the plan

TWktPMbr* TViewModelWktPMbrCRUD::TakePlan(TPlanRead aRead) {
    // Null covers both a missing read and a read without a record. Otherwise the returned pointer
    // belongs to the read just put in FKeep, and the caller must not delete it.
    if (!aRead || !aRead->Record) return nullptr;
    FKeep.push_back(aRead);
    return aRead->Record;
}

// FIsEmptyDates becomes false for a plan with an id or for a copy. With id 0 and aIsCopy false, or
// with no plan at all, it is true.
void TViewModelWktPMbrCRUD::SetWktPMbr(TWktPMbr* aWktPMbr, bool aIsCopy) {
    FWktPMbr = aWktPMbr;
    FIsEmptyDates = !(aWktPMbr && (aWktPMbr->Id() != 0 || aIsCopy));
}

// Builds a plan with default dates and the page's member filled in. It does not make it the
// current plan: FWktPMbr is unchanged until the caller assigns the result, as CancelChanges does.
TWktPMbr* TViewModelWktPMbrCRUD::NewWktPMbr(bool aInsertOnWktPMbrList) {
    FIsEmptyDates = true;
    auto* plan = Make<TWktPMbr>();
    plan->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    const TDateTime now = TDateTime::Now();
    // The start is the date part alone while the end keeps the time: a plan made on 10 March at
    // 14:30 starts on 10 March and ends on 10 April at 14:30.
    plan->SetStartValidity(now.DatePart());
    plan->SetEndValidity(WpmOneMonthFrom(now));
    plan->SetAIGenerated(0);
    if (FMember) {
        // The plan gets its own member object with just the fields set below, so changing the
        // plan's member does not alter FMember. A field added to TMember reaches new plans only if
        // it is copied here too.
        auto* member = Make<TMember>();
        member->SetId(FMember->Id());
        member->SetName(FMember->Name());
        member->SetCustomCod(FMember->CustomCod());
        member->SetGenderId(FMember->GenderId());
        member->SetBirthday(FMember->Birthday());
        member->SetEmail(FMember->Email());
        member->SetNoWorkout(FMember->NoWorkout());
        member->SetDataProcessingAuth(FMember->DataProcessingAuth());
        plan->SetMemberId(member);
        // The member's trainer is the default, by id and name. A member without one leaves the
        // plan's trainer unset, and validation then reports it as missing.
        if (const TTrainer* t = FMember->TrainerId()) {
            auto* trainer = Make<TTrainer>();
            trainer->SetId(t->Id());
            trainer->SetName(t->Name());
            plan->SetTrainerId(trainer);
        }
    }
    if (aInsertOnWktPMbrList) FWktPMbrList.prepend(plan);
    return plan;
}

// Gives a bare current plan, without the GUID, dates, member and trainer that NewWktPMbr fills in.
// The history is not touched.
void TViewModelWktPMbrCRUD::ClearWktPMbr() {
    FIsEmptyDates = true;
    FWktPMbr = Make<TWktPMbr>();
    FWktPMbr->SetAIGenerated(0);
}

// Returns true when the current plan has an id; nothing is undone here in that case. An unsaved
// plan is dropped from the history and replaced by a fresh one that is not listed, and the result
// is false.
bool TViewModelWktPMbrCRUD::CancelChanges() {
    if (FWktPMbr && FWktPMbr->Id() != 0) return true;
    FWktPMbrList.removeAll(FWktPMbr);
    FWktPMbr = NewWktPMbr(false);
    return false;
}

void TViewModelWktPMbrCRUD::Update(TStateObj aState) {
    if (FObserver) FObserver->Update(aState);
}

// ------------------------------------------------------------------ validation and save

namespace {

// A plan passes only if it has at least one training and each training has at least one exercise.
// One empty training among three is enough to fail it.
bool WktPMbrLacksTraining(const TWktPMbr* aPlan) {
    if (!aPlan || aPlan->WktWkPnList().IsEmpty()) return true;
    for (const TWktWkPn* t : aPlan->WktWkPnList())
        if (t->WktPnDtList().IsEmpty()) return true;
    return false;
}

}  // namespace

// The order title, trainer, training matters: FirstMissing returns the first entry and the error
// text lists them in this sequence. A null plan reports all three, and a title of spaces counts as
// missing.
QList<TViewModelWktPMbrCRUD::TMissing> TViewModelWktPMbrCRUD::AllMissing() const {
    QList<TMissing> out;
    const TWktPMbr* p = FWktPMbr;
    if (!p || p->Title().trimmed().isEmpty()) out << TMissing::Title;
    if (!p || !p->TrainerId()) out << TMissing::Trainer;
    if (WktPMbrLacksTraining(p)) out << TMissing::Training;
    return out;
}

TViewModelWktPMbrCRUD::TMissing TViewModelWktPMbrCRUD::FirstMissing() const {
    const QList<TMissing> missing = AllMissing();
    return missing.isEmpty() ? TMissing::None : missing.first();
}

// aErrorInfo is written only on failure. On success it keeps its former content, so PrepareSave
// clears it afterwards.
bool TViewModelWktPMbrCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    QString lines;
    for (TMissing m : AllMissing()) {
        if (m == TMissing::Title) lines += QStringLiteral("- Título\r\n");
        else if (m == TMissing::Trainer) lines += QStringLiteral("- Professor\r\n");
        else if (m == TMissing::Training) lines += QStringLiteral("- Treino c/ exercício(s)\r\n");
    }
    if (lines.isEmpty()) return true;
    aErrorInfo = QStringLiteral("Campos de preenchimento obrigatório: ") + QStringLiteral("\r\n\r\n") + lines;
    return false;
}

// Acts only when the end date is zero, so a date already chosen survives a failed save. Both
// failure paths, validation in PrepareSave and the result in FinishSave, come through here.
void TViewModelWktPMbrCRUD::ApplyFailedSaveDates() {
    if (!FWktPMbr || !FWktPMbr->EndValidity().IsZero()) return;
    FIsEmptyDates = true;
    FWktPMbr->SetEndValidity(WpmOneMonthFrom(TDateTime::Now()));
}

// A null result means validation failed and aErrorMsg says why. On success the caller gets a copy
// to send, while FWktPMbr remains the plan being edited.
std::shared_ptr<TRecordCopy<TWktPMbr>> TViewModelWktPMbrCRUD::PrepareSave(QString& aErrorMsg) {
    if (!ValidateRequiredColunms(aErrorMsg)) {
        ApplyFailedSaveDates();
        return nullptr;
    }
    aErrorMsg.clear();
    // FWktPMbr cannot be null here, since validation rejects a null plan. Parent links are set
    // again on the whole tree before the copy, so each node points to the parent that lists it
    // however it was added.
    for (TWktWkPn* t : FWktPMbr->WktWkPnList()) {
        t->SetWktPlanId(FWktPMbr);
        for (TWktPnDt* e : t->WktPnDtList()) {
            e->SetWktWkPnId(t);
            for (TWktPDSt* s : e->WktPDStList()) s->SetWktPnDtId(e);
        }
    }
    return std::make_shared<TRecordCopy<TWktPMbr>>(CopyRecord(FWktPMbr));
}

// FWktPMbr must still be the plan that was sent, because it is the one looked up in the history
// and replaced.
bool TViewModelWktPMbrCRUD::FinishSave(TSaveResult aResult, QString& aErrorMsg) {
    aErrorMsg = aResult.Message;
    TWktPMbr* stored = aResult.Success ? TakePlan(aResult.Stored) : nullptr;
    if (!stored) {
        // A save that succeeded but could not be read back is treated as a failure. The fixed text
        // is used only when the response brought no message of its own.
        if (aResult.Success && aErrorMsg.isEmpty()) aErrorMsg = QStringLiteral("Ocorreu um erro na gravação!");
        ApplyFailedSaveDates();
        return false;
    }
    // The history holds the stored plan in place of the edited one.
    const qsizetype at = FWktPMbrList.indexOf(FWktPMbr);
    // A plan created without being inserted in the history gives -1 here; it becomes the current
    // plan but is not added to the list.
    if (at >= 0) FWktPMbrList[at] = stored;
    FWktPMbr = stored;
    return true;
}

// ------------------------------------------------------------------ trainer and details

qint64 TViewModelWktPMbrCRUD::GetTrainerId() const {
    if (!FWktPMbr || !FWktPMbr->TrainerId()) return 0;
    return FWktPMbr->TrainerId()->Id();
}

// An existing trainer object is changed in place, so other holders of that pointer see the new id
// and name. The observer is not notified here.
void TViewModelWktPMbrCRUD::SetTrainer(qint64 aId, const QString& aName) {
    if (!FWktPMbr) return;
    TTrainer* t = FWktPMbr->TrainerId();
    if (!t) {
        t = Make<TTrainer>();
        FWktPMbr->SetTrainerId(t);
    }
    t->SetId(aId);
    t->SetName(aName);
}

void TViewModelWktPMbrCRUD::SetWorkoutBasedOn(TWktPnDt* aExercise, int aWorkoutBasedOn) {
    if (!aExercise) return;
    aExercise->SetWorkoutBasedOnId(aWorkoutBasedOn);
    Update(TStateObj::Modified);
}

void TViewModelWktPMbrCRUD::SetStartValidity(TDateTime aDate) {
    if (!FWktPMbr) return;
    FWktPMbr->SetStartValidity(aDate);
    Update(TStateObj::Modified);
}

// ------------------------------------------------------------------ factories

TWktPDSt* TViewModelWktPMbrCRUD::GetNewWktPDSt(TWktPnDt* aExercise) { return FGraph->NewSet(aExercise); }

TWktPnDt* TViewModelWktPMbrCRUD::GetNewWktPnDt() { return FGraph->NewExercise(); }

TWktWkPn* TViewModelWktPMbrCRUD::GetNewWkPn() { return FGraph->NewTraining(); }

TWktSet* TViewModelWktPMbrCRUD::GetNewWktSet() { return FGraph->NewPlainSet(); }

// ------------------------------------------------------------------ structure

TWktWkPn* TViewModelWktPMbrCRUD::AddTraining(const QString& aTitle) {
    // Returns null when there is no current plan. The title is cut to 30 characters, as
    // ApplyGenerated does for generated trainings.
    if (!FWktPMbr) return nullptr;
    TWktWkPn* t = GetNewWkPn();
    t->SetTitle(aTitle.left(30));
    t->SetDayOfWeek(99999);
    t->SetWktPlanId(FWktPMbr);
    // The training must be in the list before SetOrderWktWkPn runs, otherwise the numbering would
    // not cover it.
    FWktPMbr->WktWkPnList().Add(t);
    SetOrderWktWkPn();
    Update(TStateObj::Modified);
    return t;
}

// The observer hears of a removal only if the item was in the list. This and the two removals
// below do not renumber what is left; the SetOrder methods are separate calls.
bool TViewModelWktPMbrCRUD::RemoveWktWkPn(TWktWkPn* aTraining) {
    if (!FWktPMbr || !FWktPMbr->WktWkPnList().Remove(aTraining)) return false;
    Update(TStateObj::Modified);
    return true;
}

bool TViewModelWktPMbrCRUD::RemoveWktPnDt(TWktPnDt* aExercise, TWktWkPn* aTraining) {
    if (!aTraining || !aTraining->WktPnDtList().Remove(aExercise)) return false;
    Update(TStateObj::Modified);
    return true;
}

bool TViewModelWktPMbrCRUD::RemoveWktPDSt(TWktPDSt* aSet, TWktPnDt* aExercise) {
    if (!aExercise || !aExercise->WktPDStList().Remove(aSet)) return false;
    Update(TStateObj::Modified);
    return true;
}

void TViewModelWktPMbrCRUD::SetOrderWktPnDt(TWktWkPn* aTraining) { TWktPlanGraph::NumberExercises(aTraining); }

void TViewModelWktPMbrCRUD::SetOrderWktPDSt(TWktPnDt* aExercise) { TWktPlanGraph::NumberSets(aExercise); }

// Applies a given order and notifies the observer. The overload without arguments only numbers the
// current trainings, so its callers in this class send the Modified update themselves.
void TViewModelWktPMbrCRUD::SetOrderWktWkPn(const QHash<qint64, int>& aOrder) {
    if (!FWktPMbr) return;
    TWktPlanGraph::OrderTrainings(FWktPMbr, aOrder);
    Update(TStateObj::Modified);
}

void TViewModelWktPMbrCRUD::SetOrderWktWkPn() { TWktPlanGraph::NumberTrainings(FWktPMbr); }

bool TViewModelWktPMbrCRUD::HasNewWktWkPn() const { return FWktPMbr && TWktPlanGraph::HasNewTraining(FWktPMbr); }

void TViewModelWktPMbrCRUD::AddNewWktPDSt(TWktPDSt* aSet, TWktPnDt* aExercise) {
    if (!aSet || !aExercise) return;
    TWktPlanGraph::AddSet(aExercise, aSet);
    Update(TStateObj::Modified);
}

// The index and the source must agree: the set at aIndex has to be aSource itself, so an index
// left over from before a change in the list is refused. With three sets, index 3 is out of range
// and gives null.
TWktPDSt* TViewModelWktPMbrCRUD::CreateAndCopyWktPDSt(int aIndex, const TWktPDSt* aSource, TWktPnDt* aExercise) {
    if (!aSource || !aExercise || aIndex < 0 || aIndex >= aExercise->WktPDStList().Count() ||
        aExercise->WktPDStList().At(aIndex) != aSource)
        return nullptr;
    TWktPDSt* copy = FGraph->CopySet(aExercise, aIndex);
    Update(TStateObj::Modified);
    return copy;
}

bool TViewModelWktPMbrCRUD::MoveWktPnDt(TWktWkPn* aTraining, int aIndex, int aStep) {
    if (!aTraining) return false;
    const int count = int(aTraining->WktPnDtList().Count());
    // With four exercises, index 3 and step 1 give 4, which is past the end, so the result is
    // false and no update is sent. Index 1 and step -1 give 0, and the exercise moves.
    const int to = aIndex + aStep;
    // At an end nothing moves (the graph would keep the exercise in place).
    if (aIndex < 0 || aIndex >= count || to < 0 || to >= count) return false;
    TWktPlanGraph::MoveExercise(aTraining, aIndex, aStep);
    Update(TStateObj::Modified);
    return true;
}

TWktPnDt* TViewModelWktPMbrCRUD::AddExercise(TWktWkPn* aTraining, const TChosenExercise& aChosen, const TWktSet* aPinned,
                                             int aPinnedCount) {
    // Without a pinned set the count is forced to 0, so the graph is not given a count that has no
    // set behind it.
    TWktPnDt* e = FGraph->AddExercise(aTraining, aChosen, TWktPinnedSet{aPinned, aPinned ? aPinnedCount : 0});
    if (!e) return nullptr;
    // The catalogue reference carries the short text and basis as well.
    e->WktId()->SetShortDesc(aChosen.ShortDesc);
    e->WktId()->SetWorkoutBasedOnId(aChosen.WorkoutBasedOnId);
    Update(TStateObj::Modified);
    return e;
}

// ------------------------------------------------------------------ copy

void TViewModelWktPMbrCRUD::CopyFromPlan(const TWktPlan* aSource) {
    if (!aSource || !FWktPMbr) return;
    // Text already in the plan wins over the source's. The title must be truly empty to be
    // replaced, whereas a comment of spaces counts as empty. Numbering and notification are left
    // to the two callers.
    if (FWktPMbr->Title().isEmpty()) FWktPMbr->SetTitle(aSource->Title());
    if (FWktPMbr->Comment().ValueOr(QString()).trimmed().isEmpty()) FWktPMbr->SetComment(aSource->Comment());
    FGraph->CopyStructure(FWktPMbr, aSource);
}

bool TViewModelWktPMbrCRUD::CopyFromWktPStd(TTemplateRead aRead) {
    if (!aRead || !aRead->Record || !FWktPMbr) return false;
    // The read is held before its content is copied, so anything the new structure still shares
    // with the source remains valid.
    FKeep.push_back(aRead);
    CopyFromPlan(aRead->Record);
    SetOrderWktWkPn();
    Update(TStateObj::Modified);
    return true;
}

bool TViewModelWktPMbrCRUD::CopyFromWktPMbr(TPlanRead aRead) {
    if (!aRead || !aRead->Record || !FWktPMbr) return false;
    FKeep.push_back(aRead);
    CopyFromPlan(aRead->Record);
    SetOrderWktWkPn();
    Update(TStateObj::Modified);
    return true;
}

// Accepts either the full plan or its view record. Other types, and null, give 0, because
// dynamic_cast on a null pointer yields null.
qint32 TViewModelWktPMbrCRUD::MemberPlanIdOf(const TDBObject* aObject) {
    if (const auto* p = dynamic_cast<const TWktPMbr*>(aObject)) return qint32(p->Id());
    if (const auto* v = dynamic_cast<const TWktPMbrView*>(aObject)) return qint32(v->Id());
    return 0;
}

// ------------------------------------------------------------------ texts

QString TViewModelWktPMbrCRUD::MemberInfo() const {
    const TMember* m = FWktPMbr ? FWktPMbr->MemberId() : nullptr;
    if (!m) return QStringLiteral("Cliente...");
    return QStringLiteral("%1 %2").arg(m->CustomCod(), m->Name());
}

QString TViewModelWktPMbrCRUD::Age(TDateTime aNow) const {
    const TMember* m = FWktPMbr ? FWktPMbr->MemberId() : nullptr;
    if (!m) return {};
    const TDateTime birthday = m->Birthday().ValueOr(TDateTime());
    if (birthday.Ms() <= 0) return QStringLiteral("Sem data de nascimento");
    return QStringLiteral("%1 anos (%2)")
        .arg(TSysMisc::AgeOfAPerson(birthday, aNow))
        .arg(birthday.Date().toString(QStringLiteral("dd-MM-yyyy")));
}

QString TViewModelWktPMbrCRUD::Gender() const {
    const TMember* m = FWktPMbr ? FWktPMbr->MemberId() : nullptr;
    if (!m) return {};
    if (m->GenderId().IsNull()) return QStringLiteral("Sexo indefinido");
    return TEnumTranslator::Translate(TGender(m->GenderId().Value()));
}

QString TViewModelWktPMbrCRUD::WorkoutDataDesc() const {
    if (!FWktPMbr || FWktPMbr->WorkoutDate().IsZero()) return QStringLiteral("Inserido em:...");
    return QStringLiteral("Inserido em: %1").arg(FWktPMbr->WorkoutDate().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")));
}

QString TViewModelWktPMbrCRUD::Adherence() const {
    return QStringLiteral("Treinos registados pelo cliente: %1").arg(TWorkoutPlan::WktWkDoTotal(FWktPMbr));
}

QString TViewModelWktPMbrCRUD::TitleDesc(const TWktWkPn* aTraining) {
    return QStringLiteral("Lista de exercício para ") + (aTraining ? aTraining->Title() : QString());
}

QString TViewModelWktPMbrCRUD::ConcatSets(const TWktPnDt* aExercise) { return TWktPlanGraph::ConcatSets(aExercise); }

QString TViewModelWktPMbrCRUD::WktTypeColor(qint64 aWktTypeId) { return TWktPlanGraph::TypeColor(aWktTypeId); }

QString TViewModelWktPMbrCRUD::WorkoutBasedOnDesc(int aValue) {
    // The range is checked before the cast, so a number outside the enum gives an empty text.
    // wboRepetition serves as the upper bound; an enumerator added after it needs this limit
    // moved.
    if (aValue < 0 || aValue > int(TWorkoutBasedOn::wboRepetition)) return {};
    return TEnumTranslator::Translate(TWorkoutBasedOn(aValue));
}

QString TViewModelWktPMbrCRUD::WktTypeDesc(qint64 aValue) { return TWktPlanGraph::TypeDesc(aValue); }

// Ratings 0, 1 and 2 take their colours from the settings; any other id gives an empty string, so
// the caller must cope with having no colour.
QString TViewModelWktPMbrCRUD::RatingColor(int aRatingId) {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    switch (aRatingId) {
    case 0: return s.WorkoutPlanRatingEasy();
    case 1: return s.WorkoutPlanRatingGood();
    case 2: return s.WorkoutPlanRatingHard();
    default: return {};
    }
}

// ------------------------------------------------------------------ permissions

QString TViewModelWktPMbrCRUD::RefusalFor(quint16 aPermission) {
    // An empty text means the operation is allowed; callers test for emptiness.
    if (TSysVarPermissions::HasRolesUIPermission(aPermission)) return {};
    return QStringLiteral("Utilizador sem permissões para esta operação.");
}

// The permission is checked before the member's own flag, so a user without rights sees that
// reason first. With no member set, only the permission counts.
QString TViewModelWktPMbrCRUD::NewPlanRefusal() const {
    const QString refusal = RefusalFor(kEditPlans);
    if (!refusal.isEmpty()) return refusal;
    if (FMember && FMember->NoWorkout() != 0) return QStringLiteral("Cliente sem interesse em planos de treino");
    return {};
}

// ------------------------------------------------------------------ AI

namespace {

// Reads the bytes as UTF-16 in the machine's byte order, two per unit. The integer division drops
// an odd last byte, so 7 bytes give 3 units.
QString WpmUtf16Text(const QByteArray& aBytes) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(aBytes.constData()), aBytes.size() / 2);
}

// Must mirror WpmUtf16Text, since prompts are written with one and read with the other. No
// terminator is stored: "abc" becomes 6 bytes. The array holds its own copy, so it may outlive
// aText.
QByteArray WpmUtf16Bytes(const QString& aText) {
    return QByteArray(reinterpret_cast<const char*>(aText.utf16()), aText.size() * 2);
}

// Set, Version and Item are raw pointers obtained through the two clients, which are therefore
// kept beside them. Use the pointers only while this struct is alive.
struct TWpmAIRead {
    std::shared_ptr<TDBClientClub> Club;
    std::shared_ptr<TDBClientAIVerIt> Items;
    TClubSet* Set = nullptr;
    TAIVer* Version = nullptr;
    TAIVerIt* Item = nullptr;
};

// Follows the chain from club to settings to AI version to the workout prompt. A missing link
// leaves the later pointers null, and a version with id 0 is not looked up for a prompt, so
// callers check each pointer they use.
TWpmAIRead WpmReadAI(qint32 aClubId) {
    TWpmAIRead r;
    r.Club = std::make_shared<TDBClientClub>();
    TClub* club = r.Club->Get(aClubId, true);
    r.Set = club ? club->ClubSetId() : nullptr;
    r.Version = r.Set ? r.Set->AIVerId() : nullptr;
    if (r.Version && r.Version->Id() != 0) {
        r.Items = std::make_shared<TDBClientAIVerIt>();
        r.Item = r.Items->GetByAIVerAndType(qint32(r.Version->Id()), int(TAIPromptType::aiWorkout));
    }
    return r;
}

void WpmWipe(QString& aText) {
    aText.fill(QChar(u'\0'));
    aText.clear();
}

}  // namespace

// The result tells whether a key exists, not what it is; a key of spaces counts as none. Without a
// version, the model and both prompts keep their defaults.
TViewModelWktPMbrCRUD::TAIConfig TViewModelWktPMbrCRUD::FetchAIConfig(qint32 aClubId) {
    TAIConfig c;
    TWpmAIRead r = WpmReadAI(aClubId);
    if (r.Set) {
        QString key = r.Set->OpenAIApiKey().ValueOr(QString());
        c.HasKey = !key.trimmed().isEmpty();
        WpmWipe(key);
        r.Set->SetOpenAIApiKey(QString());
    }
    if (r.Version && r.Version->Id() != 0) {
        c.HasVersion = true;
        c.AIVersionId = r.Version->AIVersionId();
        c.Model = TEnumTranslator::Translate(TAIVersion(r.Version->AIVersionId()));
        if (r.Item) {
            c.DefaultPrompt = WpmUtf16Text(r.Item->DefPrompt());
            const QString own = WpmUtf16Text(r.Item->Prompt());
            if (!own.isEmpty()) c.CustomPrompt = own.trimmed();
        }
    }
    return c;
}

QString TViewModelWktPMbrCRUD::PromptForEditor() const {
    // A custom prompt of spaces counts as none, so the editor opens with the default text instead
    // of a blank one.
    return FAIConfig.CustomPrompt.trimmed().isEmpty() ? FAIConfig.DefaultPrompt : FAIConfig.CustomPrompt;
}

bool TViewModelWktPMbrCRUD::SaveAIPrompt(qint32 aClubId, const QString& aPrompt) {
    TWpmAIRead r = WpmReadAI(aClubId);
    if (r.Set) r.Set->SetOpenAIApiKey(QString());
    // Only an existing prompt record can be updated; none is created here, and the method returns
    // false when there is none.
    if (!r.Item) return false;
    const QString def = WpmUtf16Text(r.Item->DefPrompt());
    // A prompt equal to the default, ignoring outer spaces, is stored as empty. Readers fall back
    // to the default on an empty prompt, so the club goes on using the default even if that text
    // changes later.
    if (aPrompt.trimmed() != def.trimmed()) r.Item->SetPrompt(WpmUtf16Bytes(aPrompt));
    else r.Item->SetPrompt(QByteArray());
    auto response = r.Items->SaveUpdate(r.Item);
    return response && response->Success();
}

// Returns the weight and height from a single assessment, never mixed from two. A failed read
// gives the same result as no measures, with Found false, so callers cannot tell them apart.
TViewModelWktPMbrCRUD::TLastMeasures TViewModelWktPMbrCRUD::GetLastAssessmentData(qint32 aMemberId) {
    TLastMeasures m;
    if (aMemberId <= 0) return m;
    try {
        TDBClientFAsst client;
        auto list = client.GetLastAssessment(aMemberId, 3, true);
        if (!list) return m;
        // Searches from the end of the list. If the last of three assessments lacks a height, the
        // second is tried next, and the first entry with both values above zero wins.
        for (qsizetype i = list->Count() - 1; i >= 0; --i) {
            const TFaMeasu* measures = list->At(i)->FaMeasuId();
            if (measures && measures->Weight() > 0 && measures->Height() > 0) {
                m.Found = true;
                m.Weight = measures->Weight();
                m.Height = measures->Height();
                return m;
            }
        }
    } catch (const std::exception&) {
        return {};
    }
    return m;
}

// Gives the first reason that applies: feature switched off, no endpoint, then consent. The
// consent check therefore runs only when the other two have passed.
QString TViewModelWktPMbrCRUD::GenerationRefusal(bool aEnableAI, bool aHasEndpoint) const {
    if (!aEnableAI) return QStringLiteral("Brevemente disponível!");
    if (!aHasEndpoint) return TAIChatClient::NotConfigured;
    return ConsentRefusal();
}

QString TViewModelWktPMbrCRUD::ConsentRefusal() const {
    // The page's member carries the consent; a plan's own reference may not.
    return TAIChatClient::ConsentRefusal(FMember ? FMember : FWktPMbr ? FWktPMbr->MemberId() : nullptr);
}

bool TViewModelWktPMbrCRUD::HasChatEndpoint(qint64 aAIVersionId) { return !TAIChatClient::ConfiguredEndpoint(aAIVersionId).isEmpty(); }

// Reads the settings and catalogue afresh and leaves the current plan alone; ApplyGenerated makes
// the change. aChat and aDraw replace the chat call and the random draw when given, which allows a
// run without the chat service.
TViewModelWktPMbrCRUD::TAIGenerated TViewModelWktPMbrCRUD::GenerateWorkoutPlan(qint32 aClubId, const TAIWorkoutRequest& aRequest,
                                                                               const std::atomic_bool* aCancel,
                                                                               std::function<void(const QString&)> aReport,
                                                                               TSysOpenAI::TChat aChat, TSysOpenAI::TRandomDraw aDraw) {
    auto report = [&](const char* aText) {
        if (aReport) aReport(QString::fromUtf8(aText));
    };
    TAIGenerated g;
    try {
        TWpmAIRead r = WpmReadAI(aClubId);
        QString key = r.Set ? r.Set->OpenAIApiKey().ValueOr(QString()) : QString();
        // The key has to be read out before this line blanks it in the record; in the reverse
        // order the generator would receive an empty key.
        if (r.Set) r.Set->SetOpenAIApiKey(QString());
        QString model, prompt;
        const qint64 versionId = r.Version ? r.Version->AIVersionId() : 0;
        if (r.Version && r.Version->Id() != 0) {
            model = TEnumTranslator::Translate(TAIVersion(r.Version->AIVersionId()));
            if (r.Item) {
                const QString own = WpmUtf16Text(r.Item->Prompt()).trimmed();
                prompt = own.isEmpty() ? WpmUtf16Text(r.Item->DefPrompt()) : own;
            }
        }
        report("A carregar lista de exercícios...");
        // Client and catalogue have shared owners because generated exercises point at catalogue
        // entries, which must outlive this method.
        auto catalogueClient = std::make_shared<TDBClientWkt>();
        auto catalogue = std::shared_ptr<TDBList<TWkt>>(catalogueClient->GetAllByClub(aClubId, true).release());
        QList<const TWkt*> wkts;
        if (catalogue)
            for (const TWkt* w : *catalogue) wkts << w;
        report("A preparar modelo de IA...");
        report("A construir prompt para a IA...");
        TSysOpenAI ai(wkts, key, model, prompt);
        WpmWipe(key);
        // The default chat sends the prompt as one user message and waits for the whole answer.
        // aCancel is captured as a pointer, so the flag must exist until the generation ends.
        if (!aChat)
            aChat = [versionId, aCancel](const QString& aModel, const QString& aPrompt, const QString& aKey) {
                const TAIChatClient client = TAIChatClient::ForVersion(versionId);
                TAIChatRequest request;
                request.Model = aModel;
                request.Temperature = 0.8;
                request.Stream = false;
                request.Messages << TAIChatMessage{QStringLiteral("user"), aPrompt};
                TAIClubKey key(aKey);
                return client.Send(request, key, aCancel);
            };
        ai.SetChat(std::move(aChat));
        if (aDraw) ai.SetRandomDraw(std::move(aDraw));
        report("A solicitar plano à IA...");
        QString error;
        // The error is thrown so that the handler below adds its prefix: "X" reaches the caller as
        // "Erro ao processar plano: X". Exceptions of other types pass through without it.
        if (!ai.GenerateWorkoutPlan(g.Plan, error, aRequest)) throw ESysError(error);
        // An answer without trainings is not an error: HasPlan stays false, ResultText explains
        // it, and ApplyGenerated would refuse the result.
        if (g.Plan.Trainings.isEmpty()) {
            g.ResultText = NoPlanText;
            return g;
        }
        report("A processar semanas do plano...");
        report("A processar dias de treino...");
        report("A processar séries de exercícios...");
        g.HasPlan = true;
        // Handed on with the plan so that ApplyGenerated can move it into FKeep; without it the
        // exercises' catalogue pointers would dangle once this method returns.
        g.Keep = std::make_shared<std::pair<std::shared_ptr<TDBClientWkt>, std::shared_ptr<TDBList<TWkt>>>>(catalogueClient, catalogue);
        report("Plano de treino concluído!");
        g.ResultText = QStringLiteral("Plano de treino gerado com sucesso");
    } catch (const ESysError& e) {
        throw ESysError(QStringLiteral("Erro ao processar plano: ") + e.Message());
    }
    return g;
}

// Adds the generated trainings after those already in the plan and replaces none. Title and
// comment are filled in only where the plan has no text of its own.
bool TViewModelWktPMbrCRUD::ApplyGenerated(TAIGenerated aGenerated) {
    if (!aGenerated.HasPlan || !FWktPMbr) return false;
    FKeep.push_back(aGenerated.Keep);
    const TAIWktPlan& plan = aGenerated.Plan;
    if (FWktPMbr->Title().isEmpty()) FWktPMbr->SetTitle(plan.Title.left(30));
    if (FWktPMbr->Comment().ValueOr(QString()).trimmed().isEmpty() && !plan.Comment.isEmpty()) FWktPMbr->SetComment(plan.Comment);
    FWktPMbr->SetAIGenerated(1);
    const int existing = int(FWktPMbr->WktWkPnList().Count());
    int i = 0;
    for (const TAIWktTraining& gt : plan.Trainings) {
        auto* t = Make<TWktWkPn>();
        t->SetTitle(gt.Title.left(30));
        // Continues after the trainings counted before the loop: with 2 present, three generated
        // ones get 2, 3 and 4. SetOrderWktWkPn then numbers the whole list.
        t->SetDayOfWeek(existing + i++);
        t->SetWktPlanId(FWktPMbr);
        for (const TAIWktExercise& ge : gt.Exercises) {
            auto* e = Make<TWktPnDt>();
            e->SetWktOrder(ge.WktOrder);
            e->SetWktWkPnId(t);
            // The setter takes a non-const pointer, hence the cast. The entry belongs to the
            // catalogue now held in FKeep, not to the exercise.
            e->SetWktId(const_cast<TWkt*>(ge.Wkt));
            e->SetShortDesc(ge.ShortDesc);
            e->SetWorkoutBasedOnId(ge.WorkoutBasedOnId);
            for (const TAIWktSet& gs : ge.Sets) {
                auto* s = Make<TWktPDSt>();
                s->SetSetNumber(gs.SetNumber);
                s->SetReps(gs.Reps);
                s->SetWeight(gs.Weight);
                s->SetWktSetLengthF(gs.WktSetLengthF);
                s->SetSpeedF(gs.SpeedF);
                s->SetRPM(gs.RPM);
                s->SetRest(gs.Rest);
                s->SetProgramX(gs.ProgramX);
                s->SetWktPnDtId(e);
                e->WktPDStList().Add(s);
            }
            t->WktPnDtList().Add(e);
        }
        FWktPMbr->WktWkPnList().Add(t);
    }
    SetOrderWktWkPn();
    Update(TStateObj::Modified);
    return true;
}

// ------------------------------------------------------------------ print

TViewModelWktPMbrCRUD::TPrintResult TViewModelWktPMbrCRUD::PrintReportWorkoutPlan(const TPrintRequest& aRequest) {
    // Prints the plan as stored, read by id, so unsaved edits do not appear. An unknown plan
    // returns an empty result instead of throwing.
    TPrintResult result;
    TDBClientCompany companies;
    TCompany* company = companies.Get(aRequest.CompanyId, true, true);
    TDBClientWktPMbr plans;
    TWktPMbr* plan = plans.GetWithPhotos(aRequest.PlanId, aRequest.WithPhoto);
    if (!plan) return result;
    // Only building and delivering the report are covered; an exception from the two reads above
    // reaches the caller unchanged.
    try {
        TDBClientReportWktPMbr reports;
        TReportResponse* report = reports.GetReportWorkoutPlan(plan, company, aRequest.WithPhoto, aRequest.ShowPrivateData, aRequest.A5);
        TMemberDocumentTarget target;
        target.Kind = TMemberDocumentKind::WorkoutPlan;
        target.MemberId = aRequest.MemberId;
        target.CustomCod = aRequest.CustomCod;
        target.SendByEMail = aRequest.SendByEMail;
        target.UserXId = aRequest.UserXId;
        // The report is a raw pointer obtained from the reports client, so delivery happens while
        // that client is still in scope.
        const TMemberDocumentOutcome out = MemberDocumentOut::Deliver(target, report);
        result.File = out.File;
        result.Emailed = out.Scheduled;
    } catch (const ESysError& e) {
        // The server's refusal of the e-mail says why; anything else is the print error.
        throw ESysError(e.Message().isEmpty() ? PrintErrorText() : e.Message());
    } catch (const std::exception&) {
        // Other standard exceptions are replaced by the general print text, so their technical
        // message does not reach the user.
        throw ESysError(PrintErrorText());
    }
    return result;
}
