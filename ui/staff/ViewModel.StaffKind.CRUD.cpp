/*
 * Holds the person being edited for one of five staff kinds and loads, creates, copies, checks and
 * saves that record. A table describes each kind, and a dispatcher picks the data client, record
 * and view classes at run time, so the view model works with the common entity type. Loads and
 * saves run as named tasks whose results carry the record together with its owner. SetRecord then
 * swaps both in and emits RecordChanged, after which the panel's own result is shown. The record
 * is a raw pointer, valid only while its owner or the garbage collector holds it.
 */
#include "ViewModel.StaffKind.CRUD.h"

#include "DB.Client.Manager.h"
#include "DB.Client.Nutrio.h"
#include "DB.Client.SaleMan.h"
#include "DB.Client.Staff.h"
#include "DB.Client.Trainer.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.Exceptions.h"
#include "Sys.Response.Test.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Enterpr.CRUD.h"

#include <QUuid>

namespace {

// Info indexes this table with the enum's integer value, so the rows must stand in the order of
// the enumerators. A row out of place would give a kind the texts and permissions of another.
const TStaffKindInfo kStaffKinds[StaffKindCount] = {
    {TStaffKind::Trainer, "TTrainer", "TTrainerView", "TFrameTrainerCRUD", "tcTrainer", 200, 201, "Professores ", "RGPD - Professores",
     "TTrainerView", 1, 1, true, true, true, true},
    {TStaffKind::Staff, "TStaff", "TStaffView", "TFrameStaffCRUD", "tcStaff", 250, 251, "Funcionários ", "RGPD - Funcionários",
     "TStaffView", 0, 0, false, false, true, true},
    {TStaffKind::Manager, "TManager", "TManagerView", "TFrameManagerCRUD", "tcManager", 400, 401, "Gerentes ", "RGPD - Gerentes",
     "TManagerView", 1, 0, true, true, false, false},
    {TStaffKind::Nutrio, "TNutrio", "TNutrioView", "TFrameNutrioCRUD", "tcNutrio", 300, 301, "Nutricionistas ", "RGPD - Nutricionistas",
     "TNutrioView", 1, 0, true, true, true, false},
    {TStaffKind::SaleMan, "TSaleMan", "TSaleManView", "TFrameSaleManCRUD", "tcSaleMan", 350, 351, "Comerciais ", "RGPD - Comerciais",
     "TSaleManView", 1, 0, true, true, true, true},
};

// The data client, record and view classes of a kind, with the calls the
// base makes of them.
template <class TRecord, class TView, class TClient>
struct TKindCalls {
    // Accepts a full record or a list view of the kind. Null and objects of another class fail
    // both casts and give 0.
    static qint32 IdOf(const TDBObject* aEntity) {
        if (const auto* r = dynamic_cast<const TRecord*>(aEntity)) return qint32(r->Id());
        if (const auto* v = dynamic_cast<const TView*>(aEntity)) return qint32(v->Id());
        return 0;
    }
    static bool IsRecord(const TDBObject* aObject) { return dynamic_cast<const TRecord*>(aObject) != nullptr; }
    static std::unique_ptr<TEntity> New() { return std::make_unique<TRecord>(); }
    // A person read in full, with the client that keeps it.
    static std::pair<std::shared_ptr<void>, TEntity*> Get(qint32 aId) {
        // As shared_ptr<void> the client still has its own deleter, so callers can keep it alive
        // without knowing its type. The record pointer must not outlive it.
        auto client = std::make_shared<TClient>();
        TEntity* record = client->Get(aId, true);
        return {client, record};
    }
    // Rebuilds the record from JSON, so the client never touches the object on screen. The reader
    // stays in scope until SaveUpdate returns, because the copy is used through a plain pointer.
    static std::unique_ptr<TSysResponseTest> Save(const QByteArray& aSnapshot) {
        TDBJsonSerializer reader;
        const TRecord* copy = reader.FromJson<TRecord>(TJSONValue(aSnapshot));
        if (!copy) throw ESysError(QStringLiteral("Não foi possível preparar o registo para gravar."));
        return TClient().SaveUpdate(copy);
    }
};

using TTrainerCalls = TKindCalls<TTrainer, TTrainerView, TDBClientTrainer>;
using TStaffCalls = TKindCalls<TStaff, TStaffView, TDBClientStaff>;
using TManagerCalls = TKindCalls<TManager, TManagerView, TDBClientManager>;
using TNutrioCalls = TKindCalls<TNutrio, TNutrioView, TDBClientNutrio>;
using TSaleManCalls = TKindCalls<TSaleMan, TSaleManView, TDBClientSaleMan>;

// Runs aCall with the calls of aKind.
template <class TCall>
auto WithKind(TStaffKind aKind, TCall&& aCall) {
    // The object passed to aCall is an empty tag whose type gives access to the static calls. For
    // one aCall the return type must be the same for all kinds, which is why Get and New return
    // TEntity pointers. There is no default label, so a compiler can warn about an enumerator
    // without a case; such a value would be handled as a trainer.
    switch (aKind) {
        case TStaffKind::Staff: return aCall(TStaffCalls());
        case TStaffKind::Manager: return aCall(TManagerCalls());
        case TStaffKind::Nutrio: return aCall(TNutrioCalls());
        case TStaffKind::SaleMan: return aCall(TSaleManCalls());
        case TStaffKind::Trainer: break;
    }
    return aCall(TTrainerCalls());
}

TEntityType EntityTypeOf(TStaffKind aKind) {
    switch (aKind) {
        case TStaffKind::Staff: return TEntityType::etStaff;
        case TStaffKind::Manager: return TEntityType::etManager;
        case TStaffKind::Nutrio: return TEntityType::etNutrio;
        case TStaffKind::SaleMan: return TEntityType::etSaleman;
        case TStaffKind::Trainer: break;
    }
    return TEntityType::etTrainer;
}

// The text is independent of the object, so a task can use it while the record goes on being
// edited or is replaced.
QByteArray Snapshot(const TDBObject* aObject) {
    TDBJsonSerializer s;
    return s.ToJson(aObject).Text();
}

// Owner has to travel with Record, or the pointer would dangle before the result arrives. Show is
// what the panel's work returned, to be run once the record is in place.
struct TLoaded {
    std::shared_ptr<void> Owner;
    TEntity* Record = nullptr;
    TViewModelStaffKindCRUD::TShow Show;
};

// Success with a null Reloaded is a valid state: the save worked but the reading back did not, and
// ReloadError says why.
struct TSaved {
    bool Success = false;
    QString Message;
    qint64 Id = 0;
    std::shared_ptr<void> Owner;
    TEntity* Reloaded = nullptr;
    QString ReloadError;
    TViewModelStaffKindCRUD::TShow Show;
};

}  // namespace

const TStaffKindInfo& TViewModelStaffKindCRUD::Info(TStaffKind aKind) { return kStaffKinds[int(aKind)]; }

// Exact, case-sensitive match on the frame name; null when no kind uses it. The pointer refers to
// the static table and is never to be deleted.
const TStaffKindInfo* TViewModelStaffKindCRUD::InfoOfFrame(const QString& aFrame) {
    for (const TStaffKindInfo& k : kStaffKinds)
        if (aFrame == QLatin1String(k.Frame)) return &k;
    return nullptr;
}

qint32 TViewModelStaffKindCRUD::IdOf(TStaffKind aKind, const TDBObject* aEntity) {
    return WithKind(aKind, [aEntity](auto calls) { return decltype(calls)::IdOf(aEntity); });
}

bool TViewModelStaffKindCRUD::IsRecordOf(TStaffKind aKind, const TDBObject* aObject) {
    return WithKind(aKind, [aObject](auto calls) { return decltype(calls)::IsRecord(aObject); });
}

// An empty text means no objection. The club is checked first, then the role, then the contacts,
// and the first refusal wins. A record without a club skips the club check, and a null record
// gives no refusal here because SaveUpdateAndReload reports that case itself.
QString TViewModelStaffKindCRUD::SaveRefusal(TStaffKind aKind, const TEntity* aRecord) {
    if (!aRecord) return QString();
    if (const TClub* club = aRecord->ClubId(); club && !TSysVarPermissions::HasClubsUIPermission(qint32(club->Id())))
        return QStringLiteral("Utilizador sem permissões (clube) para esta operação");
    if (!TSysVarPermissions::HasRolesUIPermission(Info(aKind).EditPermission))
        return QStringLiteral("Utilizador sem permissões para esta operação.");
    // The company editor's rule: "Não tem", or valid once blanks are removed.
    return TViewModelEnterprCRUD::CheckContacts(aRecord->Email().ValueOrDefault(), aRecord->CellPhone().ValueOrDefault());
}

TViewModelStaffKindCRUD::TViewModelStaffKindCRUD(TStaffKind aKind, QObject* aParent) : TViewModelBase(aParent), FKind(aKind) {}

TViewModelStaffKindCRUD::~TViewModelStaffKindCRUD() = default;

// A new kind needs a case here, in WithKind and in EntityTypeOf, plus its table row; without them
// it would silently become a trainer.
TViewModelStaffKindCRUD* TViewModelStaffKindCRUD::Make(TStaffKind aKind, QObject* aParent) {
    switch (aKind) {
        case TStaffKind::Staff: return new TViewModelStaffCRUD(aParent);
        case TStaffKind::Manager: return new TViewModelManagerCRUD(aParent);
        case TStaffKind::Nutrio: return new TViewModelNutrioCRUD(aParent);
        case TStaffKind::SaleMan: return new TViewModelSaleManCRUD(aParent);
        case TStaffKind::Trainer: break;
    }
    return new TViewModelTrainerCRUD(aParent);
}

// 0 stands both for no record and for a new one not yet saved.
qint32 TViewModelStaffKindCRUD::RecordId() const { return FRecord ? qint32(FRecord->Id()) : 0; }

void TViewModelStaffKindCRUD::SetRecord(TEntity* aRecord, std::shared_ptr<void> aOwner) {
    // The old record lives until the editor has rebound to the new one.
    auto oldOwner = std::move(FOwner);
    // Pointer and owner change before the signal, so listeners already find the new record. The
    // collector is emptied only afterwards, since it may hold the record that was shown until now.
    // For the same reason aRecord must not itself belong to the collector. A null aRecord clears
    // the editor.
    FRecord = aRecord;
    FOwner = std::move(aOwner);
    emit RecordChanged();
    GarbageCollector().Empty();
}

void TViewModelStaffKindCRUD::NewRecord() {
    // The previous new record goes once the editor shows this one.
    SetRecord(nullptr);
    // Listeners get RecordChanged twice: first with no record, then with the finished new one.
    std::unique_ptr<TEntity> made = WithKind(FKind, [](auto calls) { return decltype(calls)::New(); });
    TEntity* e = GarbageCollector().Add(std::move(made));
    const TStaffKindInfo& info = Info();
    // Id 0 marks the record as not yet saved; the save handler tests for it.
    e->SetId(0);
    e->SetEntityTypeId(int(EntityTypeOf(FKind)));
    e->SetCalendarAvailable(info.NewCalendarAvailable);
    // Only trainers have this flag; for the other kinds the cast gives null and the step is
    // skipped.
    if (auto* trainer = dynamic_cast<TTrainer*>(e)) trainer->SetManager(info.NewManager);
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // The club carries just the id and name from the settings. It sits in the same collector as
    // the record that points to it, so both last until the next SetRecord.
    auto* club = GarbageCollector().Add(std::make_unique<TClub>());
    club->SetId(settings.ClubId());
    club->SetName(settings.ClubName());
    e->SetClubId(club);
    // Upper case with braces, in the form {1B4E28BA-...}.
    e->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    // Assigned directly and not through SetRecord, whose final emptying of the collector would
    // destroy the record just made.
    FRecord = e;
    emit RecordChanged();
}

// The record's own class metadata selects the class to build, so the kind isn't needed. The reader
// is returned as owner of the copy. A null record or a failed conversion gives an empty result.
TViewModelStaffKindCRUD::TRecordCopy TViewModelStaffKindCRUD::CopyOf(const TEntity* aRecord) {
    if (!aRecord) return {};
    auto reader = std::make_shared<TDBJsonSerializer>();
    auto* copy = dynamic_cast<TEntity*>(reader->FromJson(TJSONValue(Snapshot(aRecord)), aRecord->ClassMeta()));
    if (!copy) return {};
    return {reader, copy};
}

void TViewModelStaffKindCRUD::SetRecordCopy(const TEntity* aRecord) {
    // The copy is complete before SetRecord releases anything, so aRecord may be the current
    // record itself.
    TRecordCopy c = CopyOf(aRecord);
    SetRecord(c.Record, std::move(c.Owner));
}

void TViewModelStaffKindCRUD::GetRecord(qint32 aId, TPanelWork aPanel, TDone aDone) {
    // The work captures the kind by value and not this, so it doesn't depend on the view model
    // while it runs.
    const TStaffKind kind = FKind;
    Tasks().Run(
        QStringLiteral("load"),
        [kind, aId, aPanel] {
            TLoaded l;
            std::tie(l.Owner, l.Record) = WithKind(kind, [aId](auto calls) { return decltype(calls)::Get(aId); });
            // The panel's work is skipped when the person wasn't found.
            if (l.Record && aPanel) l.Show = aPanel(aId);
            return l;
        },
        [this, aDone](TLoaded&& l) {
            // The current record stays in place when the requested one doesn't exist.
            if (!l.Record) {
                if (aDone) aDone(false, QStringLiteral("O registo não existe."), QString());
                return;
            }
            // The record goes in before Show runs, so the panel fills in against the person just
            // loaded.
            SetRecord(l.Record, std::move(l.Owner));
            const QString panel = l.Show ? l.Show() : QString();
            if (aDone) aDone(true, QString(), panel);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError, QString());
        });
}

void TViewModelStaffKindCRUD::SaveUpdateAndReload(TPanelWork aPanel, TDone aDone) {
    if (!FRecord) {
        if (aDone) aDone(false, QStringLiteral("Não há registo para gravar."), QString());
        return;
    }
    const TStaffKind kind = FKind;
    // Taken before the task starts: changes made to the record after this point are not part of
    // this save.
    const QByteArray snapshot = Snapshot(FRecord);
    Tasks().Run(
        QStringLiteral("save"),
        [kind, snapshot, aPanel] {
            TSaved s;
            const auto answer = WithKind(kind, [&snapshot](auto calls) { return decltype(calls)::Save(snapshot); });
            // A missing answer counts as a failed save, with an empty message and id 0.
            s.Success = answer && answer->Success();
            s.Message = answer ? answer->MessageX() : QString();
            s.Id = answer ? answer->Id() : 0;
            if (!s.Success) return s;
            // The save has already succeeded here, so an error while reading back is kept as text.
            // Left to escape, it would reach the error handler and be reported as a failed save.
            try {
                std::tie(s.Owner, s.Reloaded) = WithKind(kind, [&s](auto calls) { return decltype(calls)::Get(qint32(s.Id)); });
                if (!s.Reloaded) s.ReloadError = QStringLiteral("O registo não existe.");
            } catch (const std::exception& e) {
                s.ReloadError = TTaskRunner::ErrorText(e);
            }
            // Uses the id from the answer, since a new record still had 0 when it was sent.
            if (aPanel) s.Show = aPanel(qint32(s.Id));
            return s;
        },
        [this, aDone](TSaved&& s) {
            // A refused save keeps the current record and passes on the server's message. Example
            // of a failed reload: a new record with id 0 is stored as 812 and can't be read back;
            // the record on screen then takes 812, aDone gets true with a warning, and the next
            // save sends 812.
            QString message = s.Message;
            if (s.Success) {
                if (s.Reloaded) {
                    SetRecord(s.Reloaded, std::move(s.Owner));
                    message.clear();
                } else {
                    // Saved all the same: the id keeps the next save from creating it again.
                    if (FRecord && FRecord->Id() == 0) FRecord->SetId(s.Id);
                    message = QStringLiteral("O registo foi gravado, mas não foi possível voltar a lê-lo: %1").arg(s.ReloadError);
                }
            }
            const QString panel = s.Success && s.Show ? s.Show() : QString();
            if (aDone) aDone(s.Success, message, panel);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError, QString());
        });
}

bool TViewModelStaffKindCRUD::IsBusy() const { return const_cast<TViewModelStaffKindCRUD*>(this)->Tasks().IsBusy(); }

void TViewModelStaffKindCRUD::CancelTasks() {
    // These names must match the ones given to Run in GetRecord and SaveUpdateAndReload.
    Tasks().Cancel(QStringLiteral("load"));
    Tasks().Cancel(QStringLiteral("save"));
}
