/*
 * Keeps the logins of one person: lists, adds, saves and deletes them, and requests the password
 * e-mail. Server work runs as jobs on the task runner from a JSON snapshot or plain values taken
 * beforehand, and the result handlers bring the outcome into the members. FUserXList holds raw
 * pointers, kept alive by FServerList and its client, by the clients in FReloads or by the garbage
 * collector. Logins of a person not yet saved wait there with id 0 until PendingUserX copies them
 * out and SaveUserXList stores them under the person's id.
 */
#include "ViewModel.UserX.CRUD.h"

#include "DB.Client.UserX.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Sys.Exceptions.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.Connection.h"

namespace {

// This text is what crosses to the worker. The job parses its own TUserX from it, so the shown
// record is not shared between threads while a save or delete runs.
QByteArray UserXSnapshot(const TUserX* aUserX) {
    TDBJsonSerializer s;
    return s.ToJson(aUserX).Text();
}

// The save of the person's kind; null for a kind without one.
std::unique_ptr<TSysResponseTest> SaveOfKind(TDBClientUserX& aClient, TViewModelUserXCRUD::TPersonKind aKind, const TUserX* aUserX) {
    using K = TViewModelUserXCRUD::TPersonKind;
    switch (aKind) {
    case K::Trainer: return aClient.SaveUserXTrainer(aUserX);
    case K::Manager: return aClient.SaveUserXManager(aUserX);
    case K::Nutrio: return aClient.SaveUserXNutrio(aUserX);
    case K::Staff: return aClient.SaveUserXStaff(aUserX);
    case K::Member: return aClient.SaveUserXMember(aUserX);
    case K::SaleMan: return aClient.SaveUserXSaleMan(aUserX);
    // Reached by Enterpr and None; SaveAndReload turns the null into a failure with an empty text.
    default: return nullptr;
    }
}

// The outcome of one save on a worker: the reloaded login with its client.
struct TUserXSaved {
    bool Success = false;
    QString Error;
    qint64 Id = 0;
    std::shared_ptr<TDBClientUserX> Client;
    // Kept alive through Client: whoever stores this pointer has to store Client as well.
    TUserX* Reloaded = nullptr;
};

TUserXSaved SaveAndReload(TViewModelUserXCRUD::TPersonKind aKind, const TUserX* aUserX) {
    TUserXSaved out;
    auto client = std::make_shared<TDBClientUserX>();
    const std::unique_ptr<TSysResponseTest> response = SaveOfKind(*client, aKind, aUserX);
    if (!response) return out;  // no save for the kind: no text
    out.Success = response->Success();
    out.Id = response->Id();
    if (!out.Success) {
        out.Error = TViewModelUserXCRUD::SaveErrorText(response->MessageX());
        return out;
    }
    // Read back by the id in the response, which for a new login is where its id first becomes
    // known.
    out.Reloaded = client->Get(qint32(out.Id), true);
    out.Client = std::move(client);
    return out;
}

// A bare entity carrying only the id is enough to tie a login to its person. aOwner has to outlive
// the login that points to it.
TEntity* PersonReference(TGarbageCollector& aOwner, qint64 aId) {
    auto* e = aOwner.Add(std::make_unique<TEntity>());
    e->SetId(aId);
    return e;
}

}  // namespace

TViewModelUserXCRUD::TViewModelUserXCRUD(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelUserXCRUD::~TViewModelUserXCRUD() = default;

// The first matching cast wins, so a class derived from another one tested here would have to come
// before it. Null and entities of other classes give None.
TViewModelUserXCRUD::TPersonKind TViewModelUserXCRUD::KindOf(const TEntity* aEntity) {
    if (!aEntity) return TPersonKind::None;
    if (dynamic_cast<const TTrainer*>(aEntity)) return TPersonKind::Trainer;
    if (dynamic_cast<const TManager*>(aEntity)) return TPersonKind::Manager;
    if (dynamic_cast<const TNutrio*>(aEntity)) return TPersonKind::Nutrio;
    if (dynamic_cast<const TStaff*>(aEntity)) return TPersonKind::Staff;
    if (dynamic_cast<const TMember*>(aEntity)) return TPersonKind::Member;
    if (dynamic_cast<const TSaleMan*>(aEntity)) return TPersonKind::SaleMan;
    if (dynamic_cast<const TEnterpr*>(aEntity)) return TPersonKind::Enterpr;
    return TPersonKind::None;
}

quint16 TViewModelUserXCRUD::EditPermissionOf(TPersonKind aKind) {
    switch (aKind) {
    case TPersonKind::Member: return 51;
    case TPersonKind::Trainer: return 201;
    case TPersonKind::Staff: return 251;
    case TPersonKind::Nutrio: return 301;
    case TPersonKind::SaleMan: return 351;
    case TPersonKind::Manager: return 401;
    // 0 means that the kind has no edit permission at all; CheckPermissions takes it as a refusal,
    // so Enterpr and None are turned down whatever the user's roles.
    default: return 0;
    }
}

bool TViewModelUserXCRUD::ShowsPermissions(TPersonKind aKind) {
    return aKind != TPersonKind::Member && aKind != TPersonKind::Enterpr && aKind != TPersonKind::Staff;
}

// The denied roles to start from when a login has none. No value means there is no default to set,
// which SetUserX tells apart from a default that is an empty text. A trainer whose Manager() is 1
// has a list of his own.
std::optional<QString> TViewModelUserXCRUD::RoleDefault(const TEntity* aEntity) {
    switch (KindOf(aEntity)) {
    case TPersonKind::Trainer:
        return static_cast<const TTrainer*>(aEntity)->Manager() == 1 ? TSysVarPermissions::DeniedRoleUITrainerManager()
                                                                     : TSysVarPermissions::DeniedRoleUITrainer();
    case TPersonKind::SaleMan: return TSysVarPermissions::DeniedRoleUISaleman();
    case TPersonKind::Nutrio: return TSysVarPermissions::DeniedRoleUINutrio();
    case TPersonKind::Manager: return TSysVarPermissions::DeniedRoleUIManager();
    default: return std::nullopt;
    }
}

// A duplicate is recognised by the words of the database message, compared in lower case. Any
// other message passes through unchanged, so a change in that wording would show the raw text
// again.
QString TViewModelUserXCRUD::SaveErrorText(const QString& aMessageX) {
    if (aMessageX.toLower().contains(QLatin1String("violation of primary or unique key constraint"))) return EmailTaken;
    return aMessageX;
}

// Works like SaveErrorText, for a login that other rows still refer to.
QString TViewModelUserXCRUD::DeleteErrorText(const QString& aMessageX) {
    if (aMessageX.toLower().contains(QLatin1String("violation of foreign key constraint"))) return LoginUsed;
    return aMessageX;
}

QString TViewModelUserXCRUD::DeniedRolesToSave(TPersonKind aKind, const QString& aTokens) {
    // An empty list would give the role's defaults at sign-in.
    if (aKind != TPersonKind::Manager && aTokens.isEmpty()) return OnlyManagersDenied;
    return aTokens;
}

void TViewModelUserXCRUD::SetEntity(TEntity* aEntity) {
    if (FEntity) FEntity = aEntity;
}

// An empty result means allowed. The club is checked first, and only for a saved person with a
// club: with id 0 or no club the decision rests on the kind's edit permission alone.
QString TViewModelUserXCRUD::CheckPermissions() const {
    if (!FEntity) return NoClubPermission;
    if (FEntity->Id() != 0 && FEntity->ClubId() && !TSysVarPermissions::HasLoadedClubUIPermission(FEntity->ClubId()->Id()))
        return NoClubPermission;
    const quint16 role = EditPermissionOf(Kind());
    if (role == 0 || !TSysVarPermissions::HasRolesUIPermission(role)) return NoRolePermission;
    return {};
}

QString TViewModelUserXCRUD::CheckPermissionsPopup() {
    // Goes by the class of the connection's entity, not by the person being edited; with no class
    // known the answer is a refusal.
    const TClassMeta* type = TSysConnection::GetInstance().EntityType();
    if (!type || !type->InheritsFrom(QLatin1String("TManager"))) return ManagersOnly;
    return {};
}

bool TViewModelUserXCRUD::IsPending(const TUserX* aUserX) { return aUserX && aUserX->Id() == 0; }

// For id 0 the server is not asked and List stays null, which ShowUserX turns into "no list" as
// opposed to an empty one.
TViewModelUserXCRUD::TLoaded TViewModelUserXCRUD::ReadUserX(qint32 aEntityId) {
    TLoaded l;
    if (aEntityId == 0) return l;
    l.Client = std::make_shared<TDBClientUserX>();
    l.List = std::shared_ptr<TDBList<TUserX>>(l.Client->GetByEntity(aEntityId, true).release());
    return l;
}

void TViewModelUserXCRUD::ShowUserX(TLoaded&& aLoaded) {
    // FUserX and the list point into records held by the old reloads and the old server list, so
    // these pointers are dropped before their owners.
    FUserX = nullptr;
    FUserXList.clear();
    FReloads.clear();
    FDBClientUserX = std::move(aLoaded.Client);
    FServerList = std::move(aLoaded.List);
    FHasList = bool(FServerList);
    if (FServerList)
        for (TUserX* u : *FServerList) FUserXList.append(u);
}

void TViewModelUserXCRUD::SetUserX(TUserX* aUserX) {
    FUserX = aUserX;
    // A blank list of denied roles is filled with the kind's default in the record itself, so a
    // later SaveUserX sends it too. A list with content is left alone.
    if (!aUserX || !aUserX->DeniedRolesUI().ValueOrDefault().trimmed().isEmpty()) return;
    if (const std::optional<QString> fallback = RoleDefault(FEntity)) aUserX->SetDeniedRolesUI(*fallback);
}

// The login belongs to the garbage collector and keeps id 0, the mark of a pending one, as it is
// only built in memory. Without a person its reference has id 0 as well.
TUserX* TViewModelUserXCRUD::NewUserX(const QString& aEmail) {
    auto* u = GarbageCollector().Add(std::make_unique<TUserX>());
    u->SetId(0);
    u->SetUserEmail(aEmail);
    u->SetDisabled(0);
    u->SetEntityId(PersonReference(GarbageCollector(), FEntity ? FEntity->Id() : 0));
    u->SetDeniedClubsUI(TSysVarPermissions::DeniedClubsUIForNewUser(TSysVarSettingsVantor::GetInstance().CompanyId()));
    return u;
}

void TViewModelUserXCRUD::AddNewUserX() { FUserX = NewUserX(QString()); }

void TViewModelUserXCRUD::AddNewUserXToList(const QString& aEmail) {
    FUserX = NewUserX(aEmail);
    // Only a person without an id gets the login listed at once, to be saved along with the
    // person. For a saved person SaveUserX appends it when the server has accepted it.
    if (FEntity && FEntity->Id() == 0) {
        FHasList = true;
        FUserXList.append(FUserX);
    }
}

void TViewModelUserXCRUD::SaveUserX(const QString& aEmail, TDone aDone) {
    if (!FUserX) {
        if (aDone) aDone(TOutcome{});
        return;
    }
    // Has to come before the snapshot, or the job would send the old e-mail. The record keeps the
    // new address even if the save is refused.
    FUserX->SetUserEmail(aEmail);
    const QByteArray snapshot = UserXSnapshot(FUserX);
    const TPersonKind kind = Kind();
    // Noted before the job starts, because the handler needs to know whether to append a row or
    // update one.
    const bool isNew = FUserX->Id() == 0;
    Tasks().Run(
        QStringLiteral("userx"),
        [snapshot, kind] {
            TDBJsonSerializer reader;
            const TUserX* copy = reader.FromJson<TUserX>(TJSONValue(snapshot));
            if (!copy) throw ESysError(QStringLiteral("Não foi possível preparar o utilizador para gravar."));
            return SaveAndReload(kind, copy);
        },
        [this, isNew, aDone](TUserXSaved&& s) {
            if (s.Success && s.Reloaded) {
                // The reloaded record lives with its client, so the client is kept until ShowUserX
                // replaces the whole list.
                FReloads.append(s.Client);
                if (isNew) {
                    FHasList = true;
                    FUserXList.append(s.Reloaded);
                } else {
                    // The listed record stays the same object and takes over the reloaded values
                    // below, while FUserX moves on to the reloaded one. From then on the two are
                    // different objects with the same id.
                    for (TUserX* u : FUserXList) {
                        if (u->Id() != s.Reloaded->Id()) continue;
                        u->SetUserEmail(s.Reloaded->UserEmail());
                        u->SetDisabled(s.Reloaded->Disabled());
                        u->SetRecVersion(s.Reloaded->RecVersion());
                    }
                }
                FUserX = s.Reloaded;
            }
            // The second flag separates the two failures: false here, where the server's answer
            // was received, and true below, where the job itself failed.
            if (aDone) aDone(TOutcome{s.Success, false, s.Error});
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(TOutcome{false, true, aError});
        });
}

void TViewModelUserXCRUD::Delete(TDone aDone) {
    TUserX* target = FUserX;
    if (!target) {
        if (aDone) aDone(TOutcome{});
        return;
    }
    if (IsPending(target)) {
        // Pending logins all have id 0, so this one is found by its pointer. Nothing was stored
        // for it, hence no server call and an immediate success.
        FUserXList.removeOne(target);
        FUserX = nullptr;
        if (aDone) aDone(TOutcome{true, false, QString()});
        return;
    }
    const QByteArray snapshot = UserXSnapshot(target);
    const qint64 id = target->Id();
    Tasks().Run(
        QStringLiteral("userx"),
        [snapshot] {
            TDBJsonSerializer reader;
            const TUserX* copy = reader.FromJson<TUserX>(TJSONValue(snapshot));
            if (!copy) throw ESysError(QStringLiteral("Não foi possível preparar o utilizador para eliminar."));
            const std::unique_ptr<TSysResponseTest> r = TDBClientUserX().CancelUserX(copy);
            // Thrown so that a missing answer reaches the error handler and is not taken for a
            // refusal by the server.
            if (!r) throw ESysError(QStringLiteral("O servidor não respondeu."));
            return std::make_pair(r->Success(), r->Success() ? QString() : DeleteErrorText(r->MessageX()));
        },
        [this, id, aDone](std::pair<bool, QString>&& r) {
            if (r.first) {
                // Matched by id and not by pointer, since after a save FUserX may be a reloaded
                // object other than the listed one.
                FUserXList.removeIf([id](const TUserX* u) { return u->Id() == id; });
                // The selection may have changed while the job ran; it is cleared only if it still
                // is the deleted login.
                if (FUserX && FUserX->Id() == id) FUserX = nullptr;
            }
            if (aDone) aDone(TOutcome{r.first, false, r.second});
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(TOutcome{false, true, aError});
        });
}

void TViewModelUserXCRUD::SendEmailWhithPassword(qint32 aUserId, TDone aDone) {
    Tasks().Run(
        QStringLiteral("userx"),
        [aUserId] {
            const std::unique_ptr<TSysResponseTest> r = TDBClientUserX().SendEmailWhithPassword(aUserId);
            if (!r) throw ESysError(QStringLiteral("O servidor não respondeu."));
            // The server's words are passed on for a success as well, unlike in Delete, which
            // gives an empty text then.
            return std::make_pair(r->Success(), r->MessageX());
        },
        [aDone](std::pair<bool, QString>&& r) {
            if (aDone) aDone(TOutcome{r.first, false, r.second});
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(TOutcome{false, true, aError});
        });
}

// The id is read before the job starts; without a person it is 0 and the list ends up empty. On
// success ShowUserX also drops the selected login, while a failure leaves list and selection as
// they were.
void TViewModelUserXCRUD::ReadAgain(TDone aDone) {
    const qint32 id = FEntity ? qint32(FEntity->Id()) : 0;
    Tasks().Run(
        QStringLiteral("userx"), [id] { return ReadUserX(id); },
        [this, aDone](TLoaded&& aLoaded) {
            ShowUserX(std::move(aLoaded));
            if (aDone) aDone(TOutcome{true, false, QString()});
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(TOutcome{false, true, aError});
        });
}

QList<TViewModelUserXCRUD::TPending> TViewModelUserXCRUD::PendingUserX() const {
    QList<TPending> out;
    for (const TUserX* u : FUserXList) {
        if (!IsPending(u)) continue;
        TPending p;
        p.Email = u->UserEmail();
        // Copied only when set, so that a null stays distinct from an empty text until
        // SaveUserXList rebuilds the login.
        if (u->DeniedRolesUI().HasValue()) p.DeniedRolesUI = u->DeniedRolesUI().Value();
        if (u->DeniedClubsUI().HasValue()) p.DeniedClubsUI = u->DeniedClubsUI().Value();
        out << p;
    }
    return out;
}

// Runs without touching members, on values from PendingUserX, once the person has an id. With id 0
// nothing is saved or read.
TViewModelUserXCRUD::TLoaded TViewModelUserXCRUD::SaveUserXList(TPersonKind aKind, qint32 aEntityId, const QList<TPending>& aPending) {
    if (aEntityId == 0) return {};
    QString error;
    if (!aPending.isEmpty()) {
        TGarbageCollector owner;
        TEntity* person = PersonReference(owner, aEntityId);
        for (const TPending& p : aPending) {
            auto* u = owner.Add(std::make_unique<TUserX>());
            u->SetId(0);
            u->SetUserEmail(p.Email);
            u->SetDisabled(0);
            u->SetEntityId(person);
            if (p.DeniedRolesUI) u->SetDeniedRolesUI(*p.DeniedRolesUI);
            if (p.DeniedClubsUI) u->SetDeniedClubsUI(*p.DeniedClubsUI);
            const TUserXSaved s = SaveAndReload(aKind, u);
            if (!s.Success) {
                // The first refusal ends the loop, and the logins before it stay saved. With three
                // pending and the second refused, the first is stored and the third is not tried.
                error = ShownRefusal(s.Error);
                break;
            }
        }
    }
    // Read after a refusal too, so the result shows what was really stored, with the error beside
    // it.
    TLoaded l = ReadUserX(aEntityId);
    l.Error = error;
    return l;
}
