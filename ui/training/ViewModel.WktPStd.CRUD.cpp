/*
 * Holds one workout template as an object graph, changes it on request, and loads, saves or
 * imports it through the task runner. Each task has a worker step that returns a graph together
 * with its owner, and a result step that takes it in. Load, save and new go through Adopt, which
 * replaces the edited template, while an import copies into the current one. Owners collect in
 * FKeep, because the graph is reached through raw pointers. Field changes report Modified to the
 * observer.
 */
#include "ViewModel.WktPStd.CRUD.h"

#include "DB.Client.Wkt.h"
#include "DB.Client.WktPStd.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Record.Copy.h"
#include "iView.Refresh.h"
#include "Workout.Photos.h"

#include <QUuid>

namespace {

// A template read by a worker: the serializer owns its whole graph.
struct TWktPStdRead {
    std::shared_ptr<TDBJsonSerializer> Owner;
    // Points into what Owner holds, so the two must travel together. Null when there was no record
    // to copy.
    TWktPStd* Plan = nullptr;
};

// Copies the client's result while the client still exists; the callers' clients are locals that
// end with the worker step.
TWktPStdRead WktPStdReadCopy(TDBClientWktPStd& aClient, qint32 aId) {
    TWktPStdRead r;
    TRecordCopy<TWktPStd> copy = CopyRecord(aClient.Get3(aId));
    r.Owner = copy.Owner;
    r.Plan = copy.Record;
    return r;
}

}  // namespace

// The graph can take the collector here because the base class is built before the members.
TViewModelWktPStdCRUD::TViewModelWktPStdCRUD(iObserver* aObserver, QObject* aParent)
    : TViewModelBase(aParent), FiObserver(aObserver), FGraph(TWktPlanKind::Template, GarbageCollector()) {}

TViewModelWktPStdCRUD::~TViewModelWktPStdCRUD() = default;

// 0 stands both for no template and for a new one not yet saved.
qint64 TViewModelWktPStdCRUD::WktPStdId() const { return FWktPStd ? FWktPStd->Id() : 0; }

TWktPlan* TViewModelWktPStdCRUD::StructurePlan() const { return FWktPStd; }

void TViewModelWktPStdCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

// A null owner means the collector already owns the plan, as in NewWktPStd. Earlier owners stay in
// FKeep, so pointers into a replaced template remain valid while this object lives. The signal
// comes last so that its receivers find the new template.
void TViewModelWktPStdCRUD::Adopt(std::shared_ptr<TDBJsonSerializer> aOwner, TWktPStd* aWktPStd) {
    if (aOwner) FKeep << aOwner;
    FWktPStd = aWktPStd;
    emit TemplateChanged();
}

void TViewModelWktPStdCRUD::NewWktPStd() {
    auto* plan = GarbageCollector().Add(std::make_unique<TWktPStd>());
    plan->SetId(0);
    plan->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    plan->SetShowWorkoutOnApp(0);
    plan->SetAIGenerated(0);
    plan->SetClubId(nullptr);
    Adopt(nullptr, plan);
}

void TViewModelWktPStdCRUD::LoadWktPStd(qint64 aId, TDone aDone) {
    const qint32 id = IdArgument32(aId);
    Tasks().Run(
        QStringLiteral("load"),
        [id] {
            // The client is created inside the worker step, so it is not shared with another
            // thread.
            TDBClientWktPStd client;
            return WktPStdReadCopy(client, id);
        },
        [this, aDone](TWktPStdRead&& aRead) {
            // A template that no longer exists is an ordinary result, not an exception; the edited
            // one stays as it was.
            if (!aRead.Plan) {
                if (aDone) aDone(false, QStringLiteral("O plano de treino base já não existe."));
                return;
            }
            Adopt(aRead.Owner, aRead.Plan);
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(false, aText);
        });
}

// ---------------------------------------------------------------- fields

void TViewModelWktPStdCRUD::SetTitle(const QString& aTitle) {
    // Setting the stored title again reports no change, which keeps a mere rebinding from marking
    // the plan modified.
    if (!FWktPStd || FWktPStd->Title() == aTitle) return;
    // A title of 35 characters is stored as its first 30.
    FWktPStd->SetTitle(aTitle.left(30));
    Update(TStateObj::Modified);
}

void TViewModelWktPStdCRUD::SetComment(const QString& aComment) {
    // An unset comment compares as empty, so clearing it again is no change.
    if (!FWktPStd || FWktPStd->Comment().ValueOrDefault() == aComment) return;
    // Empty text is stored as an unset value, not as an empty string.
    if (aComment.isEmpty()) FWktPStd->SetComment({});
    else FWktPStd->SetComment(aComment.left(120));
    Update(TStateObj::Modified);
}

void TViewModelWktPStdCRUD::SetShowWorkoutOnApp(bool aChecked) {
    if (!FWktPStd) return;
    FWktPStd->SetShowWorkoutOnApp(aChecked ? 1 : 0);
    Update(TStateObj::Modified);
}

// An existing club object is changed in place; otherwise the collector owns the new one, since the
// plan holds only a pointer. The id AllClubs is stored like any other here and is dropped only in
// the copy made by PrepareForSave.
void TViewModelWktPStdCRUD::SetClub(qint64 aId, const QString& aName) {
    if (!FWktPStd) return;
    TClub* club = FWktPStd->ClubId();
    if (!club) {
        club = GarbageCollector().Add(std::make_unique<TClub>());
        FWktPStd->SetClubId(club);
    }
    club->SetId(aId);
    club->SetName(aName);
    Update(TStateObj::Modified);
}

QString TViewModelWktPStdCRUD::ClubDesc() const {
    const TClub* club = FWktPStd ? FWktPStd->ClubId() : nullptr;
    if (!club || club->Id() == AllClubs) return AllClubsText;
    return club->Name();
}

qint64 TViewModelWktPStdCRUD::ClubId() const {
    const TClub* club = FWktPStd ? FWktPStd->ClubId() : nullptr;
    return club ? club->Id() : AllClubs;
}

// ---------------------------------------------------------------- checks and save

bool TViewModelWktPStdCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    // Without a template the result is false and the text stays empty.
    aErrorInfo.clear();
    if (!FWktPStd) return false;
    bool ok = true;
    if (FWktPStd->Title().trimmed().isEmpty()) {
        aErrorInfo += QStringLiteral("Título do plano inválido;\r\n");
        ok = false;
    }
    // Returns at once because the check for empty trainings needs trainings. A title line already
    // added is kept: a blank title and no trainings give two lines.
    if (FWktPStd->WktWkPnList().IsEmpty()) {
        aErrorInfo += QStringLiteral("Insira pelo menos um treino;\r\n");
        return false;
    }
    if (TWktPlanGraph::FirstEmptyTraining(FWktPStd)) {
        aErrorInfo += QStringLiteral("Os treinos devem ter pelo menos um exercício;\r\n");
        ok = false;
    }
    return ok;
}

// Works on a copy, so dropping the club and setting back references leave the edited graph alone.
// aCopy is valid only while the returned owner is held, and is null when there was nothing to
// copy.
std::shared_ptr<TDBJsonSerializer> TViewModelWktPStdCRUD::PrepareForSave(const TWktPStd* aWktPStd, TWktPStd*& aCopy) {
    TRecordCopy<TWktPStd> copy = CopyRecord(aWktPStd);
    aCopy = copy.Record;
    if (!aCopy) return copy.Owner;
    // "Todos": saved for every club.
    if (aCopy->ClubId() && aCopy->ClubId()->Id() == AllClubs) aCopy->SetClubId(nullptr);
    TWktPlanGraph::SetBackReferences(aCopy);
    return copy.Owner;
}

void TViewModelWktPStdCRUD::SaveUpdateAndReload(TDone aDone, TFailed aFailed) {
    QString lines;
    if (!ValidateRequiredColunms(lines)) {
        // Failed checks are reported through aDone; aFailed is for a task that ended in an
        // exception.
        if (aDone) aDone(false, lines);
        return;
    }
    TWktPStd* copy = nullptr;
    // Copied before the task starts, so the worker never reads the graph the screen can still
    // change. The lambda's captured owner keeps the copy alive until the send is over.
    std::shared_ptr<TDBJsonSerializer> owner = PrepareForSave(FWktPStd, copy);
    struct TSaved {
        bool Success = false;
        QString Message;
        TWktPStdRead Stored;
    };
    Tasks().Run(
        QStringLiteral("save"),
        [owner, copy] {
            TSaved s;
            TDBClientWktPStd client;
            const auto response = client.SaveUpdate(copy);
            // A missing response counts as a refusal with an empty message.
            s.Success = response && response->Success();
            s.Message = response ? response->MessageX() : QString();
            // Read back under the id from the response, since a new template is sent with Id 0.
            if (s.Success) s.Stored = WktPStdReadCopy(client, IdArgument32(response->Id()));
            return s;
        },
        [this, aDone](TSaved&& aSaved) {
            // The edited template is replaced only when the stored one was read back; aDone gets
            // the server's answer in either case.
            if (aSaved.Success && aSaved.Stored.Plan) Adopt(aSaved.Stored.Owner, aSaved.Stored.Plan);
            if (aDone) aDone(aSaved.Success, aSaved.Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// ---------------------------------------------------------------- import

void TViewModelWktPStdCRUD::ApplyCopy(const TWktPStd* aSource) {
    if (!FWktPStd || !aSource) return;
    // Only a truly empty title is filled in; one made of spaces is kept, although validation
    // refuses it.
    if (FWktPStd->Title().isEmpty()) FWktPStd->SetTitle(aSource->Title());
    if (FWktPStd->Comment().ValueOrDefault().isEmpty()) FWktPStd->SetComment(aSource->Comment());
    FWktPStd->SetShowWorkoutOnApp(aSource->ShowWorkoutOnApp());
    // SetClub copies id and name into the edited plan's own club object instead of sharing the
    // source's. A source without a club leaves the edited club unchanged.
    if (const TClub* club = aSource->ClubId()) SetClub(club->Id(), club->Name());
    FGraph.CopyStructure(FWktPStd, aSource);
    Update(TStateObj::Modified);
}

void TViewModelWktPStdCRUD::CopyFromWktPStd(qint64 aId, TDone aDone, TFailed aFailed) {
    const qint32 id = IdArgument32(aId);
    Tasks().Run(
        QStringLiteral("import"),
        [id] {
            TDBClientWktPStd client;
            return WktPStdReadCopy(client, id);
        },
        [this, aDone](TWktPStdRead&& aRead) {
            if (!aRead.Plan) {
                // A source that was not found gives false with no text, unlike LoadWktPStd, so the
                // caller words the message.
                if (aDone) aDone(false, QString());
                return;
            }
            // The copies point at the source's catalogue entries: keep them.
            FKeep << aRead.Owner;
            ApplyCopy(aRead.Plan);
            // The plan object is the same, but its trainings are new ones, so the editor has to
            // bind again.
            emit TemplateChanged();
            if (aDone) aDone(true, QString());
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// ---------------------------------------------------------------- photos

void TViewModelWktPStdCRUD::FetchExercisePhotos(qint64 aWktId, std::function<void(const TDBList<TWktPhot>*)> aDone) {
    // The callback puts the owner of the fetched photos in FKeep, where it stays for the life of
    // this view model.
    WorkoutPhotos::Fetch(
        Tasks(), aWktId, [this](std::shared_ptr<void> aOwner) { FKeep << aOwner; }, std::move(aDone));
}
