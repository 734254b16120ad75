/*
 * Holds one prospect for editing and runs its loads and writes on a worker. A load fills a
 * TLoaded, and Adopt puts that in place of the current prospect, with Bind exchanging the wrapper.
 * Writes go through RunWrite, which lets one run at a time and reloads the prospect after a
 * successful one. A prospect made by NewProspec lives in FOwnObjects, a loaded one in
 * FDBClientProspec, and the old owner may be released only after Bind has let go of the old
 * prospect.
 */
#include "ViewModel.Prospec.CRUDV2.h"

#include "DB.Client.EventTp.h"
#include "DB.Client.Prospec.h"
#include "DB.Client.TaskX.h"
#include "Crm.Copy.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"

#include <QUuid>

#include <exception>

// What a load brings back from the worker: the prospect with the client
// that owns it, and its follow-up (or why the follow-up did not load).
struct TViewModelProspecCRUDV2::TLoaded {
    std::unique_ptr<TDBClientProspec> Client;
    // Points into what Client owns, so the two have to travel together.
    TProspec* Prospec = nullptr;
    std::unique_ptr<TDBClientTaskX> TaskClient;
    std::unique_ptr<TDBList<TTaskXShortView>> FollowUps;
    // Carried as data instead of thrown, so that a failed follow-up does not fail the whole load.
    std::exception_ptr FollowUpFailure;
};

// The server's answer to a write and the prospect read after it; Reload stays null when the write
// was refused.
struct TViewModelProspecCRUDV2::TWrite {
    std::unique_ptr<TSysResponseTest> Response;
    std::unique_ptr<TLoaded> Reload;
};

namespace {

// The exception has to be thrown again to get at its text. No failure gives an empty text, which
// TOutcome carries as no follow-up error.
QString FailureText(const std::exception_ptr& aFailure) {
    if (!aFailure) return {};
    try {
        std::rethrow_exception(aFailure);
    } catch (const std::exception& e) {
        return TTaskRunner::ErrorText(e);
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

// Ids are kept as qint64 here but handed to the clients as 32 bits, so a value has to fit qint32.
qint32 Wire(qint64 aId) { return static_cast<qint32>(aId); }

}  // namespace

// Gathers the session values in one place, so that BuildFollowUpTaskX takes club, user and time
// from its argument and not from the singletons.
TFollowUpContext TFollowUpContext::Current() {
    TFollowUpContext c;
    const TSysVarSettingsVantor& settings = TSysVarSettingsVantor::GetInstance();
    c.ClubId = settings.ClubId();
    c.ClubName = settings.ClubName();
    const TSysConnection& session = TSysConnection::GetInstance();
    c.UserEntityId = session.EntityId();
    c.UserName = session.Name();
    c.Now = TDateTime::Now();
    return c;
}

TViewModelProspecCRUDV2::TViewModelProspecCRUDV2(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelProspecCRUDV2::~TViewModelProspecCRUDV2() {
    // The wrapper goes before the prospect it wraps.
    FProspecDecor.reset();
}

// 0 means either no prospect or a new one not yet saved.
qint64 TViewModelProspecCRUDV2::ProspecId() const { return FProspec ? FProspec->Id() : 0; }

void TViewModelProspecCRUDV2::Bind(TProspec* aProspec) {
    // The old wrapper lives until the end of this method, past the signal, so receivers can switch
    // to the new one before it goes. It still points at the old prospect, which the caller
    // therefore has to keep alive until Bind returns.
    std::unique_ptr<TProspecDecor> previous = std::move(FProspecDecor);
    FProspec = aProspec;
    if (aProspec) FProspecDecor = std::make_unique<TProspecDecor>(aProspec, FiObserver);
    emit ProspecBound();
}

void TViewModelProspecCRUDV2::NewProspec() {
    // The records are built in a local arena and moved to FOwnObjects after Bind. Assigning sooner
    // would free an earlier new prospect while its wrapper still points at it.
    TObjectArena objects;
    auto* p = objects.Make<TProspec>();
    p->SetId(0);
    p->SetEntityTypeId(int(TEntityType::etProspec));
    const TSysVarSettingsVantor& settings = TSysVarSettingsVantor::GetInstance();
    auto* club = objects.Make<TClub>();
    club->SetId(settings.ClubId());
    club->SetName(settings.ClubName());
    p->SetClubId(club);
    p->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces));
    // Empty records for the wrapper's lookups to write into.
    p->SetSalemanId(objects.Make<TSaleMan>());
    p->SetStatusRIdS(objects.Make<TStatusR>());
    Bind(p);
    FOwnObjects = std::move(objects);
    FDBClientProspec.reset();
    // An empty list says there are no follow-ups; a null one says they did not load.
    FTaskXFollowUpList = std::make_unique<TDBList<TTaskXShortView>>();
    FDBClientTaskX.reset();
}

void TViewModelProspecCRUDV2::Adopt(TLoaded&& aLoaded) {
    Bind(aLoaded.Prospec);
    // The swap leaves the old client in aLoaded, so the old prospect lives on until the caller's
    // TLoaded goes.
    std::swap(FDBClientProspec, aLoaded.Client);
    // Holds the records of a prospect made by NewProspec until the method ends; the loaded one is
    // owned by its client, so FOwnObjects stays empty.
    TObjectArena previous = std::move(FOwnObjects);
    FOwnObjects = TObjectArena();
    FDBClientTaskX = std::move(aLoaded.TaskClient);
    FTaskXFollowUpList = std::move(aLoaded.FollowUps);
}

// The worker's half of every load.
void TViewModelProspecCRUDV2::LoadFromServer(qint64 aId, TLoaded& aLoaded) {
    // Runs on the worker and fills only aLoaded; the view model's own fields change later, in
    // Adopt.
    aLoaded.Client = std::make_unique<TDBClientProspec>();
    aLoaded.Prospec = aLoaded.Client->Get(Wire(aId), true);
    // Thrown outside the try below, so a prospect that is gone fails the whole load.
    if (!aLoaded.Prospec) throw ESysError(QStringLiteral("O prospect %1 já não existe.").arg(aId));
    aLoaded.TaskClient = std::make_unique<TDBClientTaskX>();
    try {
        aLoaded.FollowUps = aLoaded.TaskClient->GetLastFollowUpProspect(Wire(aId));
        // A null answer becomes an empty list, because a null list is kept for a follow-up that
        // failed to load.
        if (!aLoaded.FollowUps) aLoaded.FollowUps = std::make_unique<TDBList<TTaskXShortView>>();
    } catch (...) {
        // The prospect shows; its follow-up stays "not loaded".
        aLoaded.FollowUps.reset();
        aLoaded.FollowUpFailure = std::current_exception();
    }
}

// The worker captures only the id and returns a TLoaded, which the second callback adopts before
// telling aDone, so aDone already finds the new prospect bound. Unlike Refresh, this does not wait
// in the write queue.
void TViewModelProspecCRUDV2::Load(qint64 aId, TDone aDone, TFailed aFailed) {
    Tasks().Run(
        QStringLiteral("load"),
        [aId] {
            TLoaded l;
            LoadFromServer(aId, l);
            return l;
        },
        [this, aId, aDone](TLoaded&& aLoaded) {
            TOutcome o;
            o.Success = true;
            o.Id = aId;
            o.FollowUpError = FailureText(aLoaded.FollowUpFailure);
            Adopt(std::move(aLoaded));
            if (aDone) aDone(o);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// FWriting stays true from the start of one write to its WriteEnded. If SetWin is running and
// Refresh is called, Refresh waits in FWaiting and starts afterwards, in the order of the calls.
void TViewModelProspecCRUDV2::Enqueue(std::function<void()> aStart) {
    if (FWriting) {
        FWaiting.push_back(std::move(aStart));
        return;
    }
    FWriting = true;
    aStart();
}

void TViewModelProspecCRUDV2::WriteEnded() {
    FWriting = false;
    if (FWaiting.empty()) return;
    // Taken out of the queue before it runs, and FWriting set again first, so a call to Enqueue
    // from within the start is queued behind it.
    std::function<void()> next = std::move(FWaiting.front());
    FWaiting.pop_front();
    FWriting = true;
    next();
}

void TViewModelProspecCRUDV2::RunWrite(TServerWrite aWrite, qint64 aReloadId, bool aReloadByAnswer, bool aWasNew,
                                       TDone aDone, TFailed aFailed) {
    // WriteEnded is handed to the runner as the last callback. It has to come after a failure as
    // well as a success, or FWriting stays true and the waiting writes never start.
    Enqueue([this, aWrite = std::move(aWrite), aReloadId, aReloadByAnswer, aWasNew, aDone = std::move(aDone),
             aFailed = std::move(aFailed)] {
        Tasks().Run(
            QStringLiteral("write"),
            [aWrite, aReloadId, aReloadByAnswer] {
                TWrite w;
                // Without a write, a successful answer is made up locally, so that Refresh takes
                // the same path as a real write.
                if (aWrite) {
                    w.Response = aWrite();
                } else {
                    w.Response = std::make_unique<TSysResponseTest>();
                    w.Response->SetSuccess(true);
                    w.Response->SetId(Wire(aReloadId));
                }
                if (w.Response && w.Response->Success()) {
                    w.Reload = std::make_unique<TLoaded>();
                    // A save reloads by the id in the answer, since a new prospect has none
                    // before; the other writes reload the id they were started with.
                    LoadFromServer(aReloadByAnswer ? qint64(w.Response->Id()) : aReloadId, *w.Reload);
                }
                return w;
            },
            [this, aWasNew, aDone](TWrite&& aWritten) {
                TOutcome o;
                o.WasNew = aWasNew;
                if (aWritten.Response) {
                    o.Success = aWritten.Response->Success();
                    o.Message = aWritten.Response->MessageX();
                    o.Id = aWritten.Response->Id();
                }
                // A refused write brings no reload, so the prospect and the user's edits stay
                // bound, and aDone gets the server's message.
                if (o.Success && aWritten.Reload) {
                    o.FollowUpError = FailureText(aWritten.Reload->FollowUpFailure);
                    Adopt(std::move(*aWritten.Reload));
                }
                if (aDone) aDone(o);
            },
            [aFailed](const QString& aText) {
                if (aFailed) aFailed(aText);
            },
            [this] { WriteEnded(); });
    });
}

void TViewModelProspecCRUDV2::SaveUpdateAndReload(TDone aDone, TFailed aFailed) {
    if (!FProspec) return;
    // A zero date is never sent as the next action.
    if (FProspec->NextAction().HasValue() && FProspec->NextAction().Value().IsZero()) FProspec->SetNextAction(std::nullopt);
    // Copied before queueing, so edits made while the write waits or runs do not get into it. A
    // failed copy is reported at once and nothing is queued.
    TWorkerCopy copy;
    try {
        copy = CopyForWorker(*FProspec);
    } catch (const std::exception& e) {
        if (aFailed) aFailed(TTaskRunner::ErrorText(e));
        return;
    }
    // Points into copy. The write captures both, because the copy is what keeps this object alive.
    // Changes made to it below do not touch the prospect on screen.
    auto* sent = static_cast<TProspec*>(copy.Object);
    const bool isNew = sent->Id() == 0;
    // A new prospect without an acquisition source goes without the empty record.
    if (isNew && sent->StatusRIdS() && sent->StatusRIdS()->Id() == 0) sent->SetStatusRIdS(nullptr);
    RunWrite(
        [copy, sent] {
            TDBClientProspec client;
            return client.SaveUpdateV2(sent);
        },
        0, true, isNew, std::move(aDone), std::move(aFailed));
}

void TViewModelProspecCRUDV2::SetWin(TDone aDone, TFailed aFailed) {
    // Read now and not when the write starts, so a queued write still means the prospect that was
    // bound at the time of the call.
    const qint64 id = ProspecId();
    RunWrite([id] { return TDBClientProspec().SetWin(Wire(id)); }, id, false, false, std::move(aDone), std::move(aFailed));
}

void TViewModelProspecCRUDV2::SetLost(TDone aDone, TFailed aFailed) {
    const qint64 id = ProspecId();
    // The reason last picked through SetStatusRCancelationReason, captured for the same reason as
    // the id.
    const qint64 reason = FReasonId;
    RunWrite([id, reason] { return TDBClientProspec().SetLost(Wire(id), Wire(reason)); }, id, false, false, std::move(aDone),
             std::move(aFailed));
}

void TViewModelProspecCRUDV2::SetOpen(TDone aDone, TFailed aFailed) {
    const qint64 id = ProspecId();
    RunWrite([id] { return TDBClientProspec().SetOpen(Wire(id)); }, id, false, false, std::move(aDone), std::move(aFailed));
}

void TViewModelProspecCRUDV2::SetStatusDone(qint64 aTaskXId, const QString& aRemarks, TDone aDone, TFailed aFailed) {
    // The write concerns a task, but the prospect is what gets reloaded, because its follow-up
    // list comes with it.
    RunWrite([aTaskXId, aRemarks] { return TDBClientTaskX().SetStatusDoneProspect(Wire(aTaskXId), aRemarks); }, ProspecId(),
             false, false, std::move(aDone), std::move(aFailed));
}

void TViewModelProspecCRUDV2::RescheduleTaskX(qint64 aTaskXId, TDateTime aNewDate, const QString& aRemarks, TDone aDone,
                                              TFailed aFailed) {
    RunWrite(
        [aTaskXId, aNewDate, aRemarks] { return TDBClientTaskX().RescheduleTaskXProspect(Wire(aTaskXId), aNewDate, aRemarks); },
        ProspecId(), false, false, std::move(aDone), std::move(aFailed));
}

void TViewModelProspecCRUDV2::Refresh(TDone aDone, TFailed aFailed) {
    // The null write turns this into a plain reload. It goes through the queue, so it reads the
    // prospect after the writes already waiting.
    RunWrite(nullptr, ProspecId(), false, false, std::move(aDone), std::move(aFailed));
}

void TViewModelProspecCRUDV2::SetSaleManView(const TSaleManView* aSaleManView) {
    if (!FProspecDecor || !aSaleManView) return;
    // Id and name are set together through the wrapper, so the editor does not show one salesman's
    // name with another's id.
    FProspecDecor->SetSaleManID(aSaleManView->Id());
    FProspecDecor->SetSaleManName(aSaleManView->Name());
    if (FiObserver) FiObserver->Update(TStateObj::Modified);
}

void TViewModelProspecCRUDV2::SetStatusRS(const TStatusR* aStatusRS) {
    if (!FProspecDecor || !aStatusRS) return;
    FProspecDecor->SetStatusRIDS(aStatusRS->Id());
    FProspecDecor->SetStatusRIDSDescription(aStatusRS->Title());
    if (FiObserver) FiObserver->Update(TStateObj::Modified);
}

void TViewModelProspecCRUDV2::SetStage(int aStageId) {
    if (!FProspecDecor) return;
    FProspecDecor->SetProspecStageID(aStageId);
    if (FiObserver) FiObserver->Update(TStateObj::Modified);
}

void TViewModelProspecCRUDV2::SetHotLead(THotLead aHotLeadId) {
    if (!FProspec) return;
    // The wrapper has no property for this value, so it is written to the prospect itself and the
    // observer is told here.
    FProspec->SetHotLeadId(int(aHotLeadId));
    if (FiObserver) FiObserver->Update(TStateObj::Modified);
}

qint64 TViewModelProspecCRUDV2::GetSaleManId() const { return FProspecDecor ? FProspecDecor->SaleManID() : kNothing; }

void TViewModelProspecCRUDV2::SetStatusRCancelationReason(const TStatusR* aStatusR) {
    if (!aStatusR) return;
    // Only remembered here; the prospect does not change until SetLost sends the reason.
    FReasonId = aStatusR->Id();
    FReasonDescription = aStatusR->Title();
}

void TViewModelProspecCRUDV2::NewFollowUpTaskX(std::function<void(std::shared_ptr<TNewFollowUp>)> aDone, TFailed aFailed) {
    auto build = [this, aDone] {
        if (!aDone) return;
        // The prospect is looked up when the build runs, as another may have been bound while the
        // types were loading. aDone gets null when there is no prospect or no fitting event type.
        aDone(FProspec && FEventTpList ? BuildFollowUpTaskX(*FProspec, *FEventTpList, TFollowUpContext::Current()) : nullptr);
    };
    // The event types are loaded once and then kept, so later calls build at once without the
    // worker.
    if (FEventTpList) {
        build();
        return;
    }
    struct TTypes {
        std::unique_ptr<TDBClientEventTp> Client;
        std::unique_ptr<TDBList<TEventTp>> List;
    };
    Tasks().Run(
        QStringLiteral("eventtypes"),
        [] {
            TTypes t;
            t.Client = std::make_unique<TDBClientEventTp>();
            t.List = t.Client->GetAll(true);
            return t;
        },
        [this, build](TTypes&& aTypes) {
            FDBClientEventTp = std::move(aTypes.Client);
            // A null answer is kept as an empty list; otherwise each call would ask the server
            // again.
            FEventTpList = aTypes.List ? std::move(aTypes.List) : std::make_unique<TDBList<TEventTp>>();
            build();
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

std::shared_ptr<TNewFollowUp> TViewModelProspecCRUDV2::BuildFollowUpTaskX(const TProspec& aProspec,
                                                                          const TDBList<TEventTp>& aTypes,
                                                                          const TFollowUpContext& aContext) {
    const TEventTp* type = nullptr;
    for (const TEventTp* t : aTypes) {
        // The first enabled type of the follow-up category wins, so the order of the list decides
        // between several.
        if (t && t->EventCategoryId().ValueOrDefault() == int(TEventCategory::ecFollowUpProspect) && t->Enabled() == 1) {
            type = t;
            break;
        }
    }
    if (!type) return nullptr;
    // All records of the task are made in this arena, so they live exactly as long as the result
    // and do not depend on the prospect or the type list staying loaded.
    auto made = std::make_shared<TNewFollowUp>();
    TObjectArena& a = made->Arena;
    auto* task = a.Make<TTaskX>();
    task->SetId(0);
    task->SetCreated(aContext.Now);
    task->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces));
    // Due on the day itself, without a time: made on 5 March at 14:30, the deadline is 5 March.
    task->SetDeadline(aContext.Now.DatePart());
    task->SetTaskStatusId(int(TTaskXStatus::tstOpen));
    task->SetTaskTypeId(0);
    task->SetTaskXVersion(1);

    auto* club = a.Make<TClub>();
    club->SetId(aContext.ClubId);
    club->SetName(aContext.ClubName);
    // The prospect's own club takes precedence; the club of the session is only the fallback.
    if (const TClub* own = aProspec.ClubId()) {
        club->SetId(own->Id());
        club->SetName(own->Name());
    }
    task->SetClubId(club);

    auto* regarding = a.Make<TProspec>();
    regarding->SetId(aProspec.Id());
    regarding->SetName(aProspec.Name());
    regarding->SetEntityTypeId(int(TEntityType::etProspec));
    task->SetEntityIdRB(regarding);

    auto* owner = a.Make<TEntity>();
    owner->SetId(aContext.UserEntityId);
    owner->SetName(aContext.UserName);
    task->SetEntityIdOw(owner);

    // A salesman with id 0 is an empty link record, and the task then has no assignee.
    if (const TSaleMan* salesman = aProspec.SalemanId(); salesman && salesman->Id() != 0) {
        auto* assignee = a.Make<TEntity>();
        assignee->SetId(salesman->Id());
        assignee->SetName(salesman->Name());
        // An entity type of 0 means not filled in, so the salesman's type is put in its place.
        assignee->SetEntityTypeId(salesman->EntityTypeId() ? salesman->EntityTypeId() : int(TEntityType::etSaleman));
        task->SetEntityIdAT(assignee);
    }

    auto* eventType = a.Make<TEventTp>();
    eventType->SetId(type->Id());
    eventType->SetTitle(type->Title());
    eventType->SetEventCategoryId(type->EventCategoryId());
    eventType->SetEventColor(type->EventColor());
    task->SetEventTpId(eventType);
    made->Task = task;
    return made;
}

TMemberView* TViewModelProspecCRUDV2::GetMemberForOpen() {
    if (!FProspec || !FProspec->CustomId()) return nullptr;
    auto view = std::make_unique<TMemberView>();
    view->SetId(FProspec->CustomId()->Id());
    view->SetName(FProspec->CustomId()->Name());
    // The view model's collector takes ownership and the caller gets a plain pointer, which it
    // must not delete.
    return GarbageCollector().Add(std::move(view));
}

TProspecView* TViewModelProspecCRUDV2::GetProspecForConvert() {
    // A prospect not yet saved has id 0 and cannot be converted, so the caller has to be ready for
    // null.
    if (!FProspec || FProspec->Id() == 0) return nullptr;
    auto view = std::make_unique<TProspecView>();
    view->SetId(FProspec->Id());
    view->SetName(FProspec->Name());
    return GarbageCollector().Add(std::move(view));
}
