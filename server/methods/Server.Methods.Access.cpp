// Access control: the notes and access blocks of a person (comments, entry
// blocks, booking blocks), their completion, and the access devices with
// their weekly schedule rows. Zones stay generic.
//
// A note is written only on a person whose club the caller may open: a
// person without a club passes; a club the caller's login denies, or one the
// company does not have, is refused. The text is trimmed and required, and a
// block does not end before it starts.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.AccessDoor.h"
#include "Server.AreaKit.h"
#include "Server.Filter.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"
#include "Sys.VarPermissions.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace {

// The kinds of note: a comment, an entry block, a booking block.
constexpr qint64 kAccessComment = 6;
// The kind decides which class a listed note is built as: 5 becomes a TNotAcc, 10 a TNotSchC, and
// any other number a plain TNotify.
constexpr qint64 kAccessEntryBlock = 5;
constexpr qint64 kAccessBookingBlock = 10;
// A status filter that takes every note.
constexpr qint64 kAccessAllStates = -9999999;
// Handed to A::Screen in the table at the end: this number guards the saving of a device, the next
// one the deletion of a passage.
constexpr quint16 kAccessDevicesScreen = 1010;
constexpr quint16 kAccessDeletePassage = 941;
constexpr qint64 kAccessAll = -9999999;

// Refusal texts go to the caller as they stand. AccessNoteRefusal signals success with an empty
// text, so none of these may ever be empty.
const QString kAccessNoText = QStringLiteral("Preencha o descritivo da nota");
const QString kAccessBadPeriod = QStringLiteral("A data inicial é superior à data final");
const QString kAccessNoClub = QStringLiteral("Utilizador sem permissões (clube) para esta operação");

// Counts milliseconds from the zero date. A null value converts to 0 and would come out as that
// zero date, so nullable columns are tested for null before they get here.
TDateTime AccessDateOf(const QVariant& aValue) { return TDateTime().AddMs(aValue.toLongLong()); }

// Whether the caller may write on a person of club aClubId (0: no club).
bool AccessClubAllowed(TCallContext& c, qint64 aClubId) {
    if (aClubId <= 0) return true;
    if (c.Store.Count(TClub::StaticMeta, QStringLiteral("\"Id\" = ?"), {aClubId}) == 0) return false;
    // Without a session the test stops at the first half and the answer is no; a person without a
    // club has already passed above.
    return c.Session && !c.ClubDenied(aClubId);
}

// The club of a person; 0 when none (or no such person).
qint64 AccessEntityClub(TServerStore& aStore, qint64 aEntityId) {
    // Whose person it is, as stored: a denied club's is refused by name.
    TServerStore::TTrusted trusted(aStore);
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {aEntityId});
    // A null ClubId also converts to 0, so a person without a club and a missing person look the
    // same here. A caller that must tell them apart checks that the person exists first, as
    // AccessNoteRefusal does.
    const qint64 club = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return club;
}

// ---------------------------------------------------------------- lists

QString AccessKindsWhere(bool aAccessAndComments) {
    // The kinds are constants of this file, so they go into the text itself and take no
    // placeholder. The alias n must name the Notify table in the query that uses this condition.
    return aAccessAndComments ? QStringLiteral("n.\"NotifTpId\" IN (%1, %2, %3)").arg(kAccessComment).arg(kAccessEntryBlock).arg(kAccessBookingBlock)
                              : QStringLiteral("n.\"NotifTpId\" = %1").arg(kAccessComment);
}

// Every state for the all-states filter (or any negative), else that state.
QString AccessWhere(const TCallContext& c, bool aAccessAndComments, QVariantList& aValues) {
    // Values are appended in the order of their question marks. For person 42 and state 1 with all
    // kinds, the text ends in NotifTpId IN (6, 5, 10) AND StNotifId = ?, and the values are 42, 1;
    // for state -9999999 the last condition is left out and only 42 is bound.
    QString where = QStringLiteral("n.\"EntityId\" = ? AND ") + AccessKindsWhere(aAccessAndComments);
    aValues << c.Arg(0).Int;
    // State 0 is a state like the others and does filter; only negative numbers lift the
    // condition.
    if (c.Arg(1).Int >= 0) {
        where += QStringLiteral(" AND n.\"StNotifId\" = ?");
        aValues << c.Arg(1).Int;
    }
    return where;
}

// The notes newest first, each of its own class, with the writer's login and
// person's name (one query: a member may carry thousands of notes).
QByteArray AccessNotesList(TCallContext& c, bool aAccessAndComments) {
    QVariantList values;
    const QString where = AccessWhere(c, aAccessAndComments, values);
    // The left joins keep a note that has no block row, no writer or a writer without a person.
    // The loop reads the columns by position, so a new column belongs at the end of the SELECT, or
    // each index after it has to move.
    QSqlQuery& q = c.Store.Run(
        QStringLiteral("SELECT n.\"Id\", n.\"NotifTpId\", n.\"StNotifId\", n.\"NotifyDate\", n.\"Description\", n.\"Created\", "
                       "n.\"EntityActionId\", n.\"UserXId\", a.\"EndNotify\", a.\"WarningId\", s.\"EndNotify\", u.\"EntityId\", e.\"Name\", "
                       "n.\"RecVersion\", n.\"ClubId\" "
                       "FROM \"Notify\" n LEFT JOIN \"NotAcc\" a ON a.\"Id\" = n.\"Id\" LEFT JOIN \"NotSchC\" s ON s.\"Id\" = n.\"Id\" "
                       "LEFT JOIN \"UserX\" u ON u.\"Id\" = n.\"UserXId\" LEFT JOIN \"Entity\" e ON e.\"Id\" = u.\"EntityId\" "
                       "WHERE %1 ORDER BY n.\"Created\" DESC, n.\"Id\" DESC")
            .arg(where),
        values);
    // The list holds bare pointers to objects made in the arena, so the arena has to stay in scope
    // until JsonOfList has built the answer.
    TObjectArena arena;
    QList<TDBObject*> notes;
    // One object stands for the person on all the notes, since the query takes a single person;
    // only its key is filled.
    auto* person = arena.Make<TEntity>();
    person->SetId(c.Arg(0).Int);
    QHash<qint64, TUserX*> users;
    QHash<qint64, TClub*> clubs;
    while (q.next()) {
        TNotify* n = nullptr;
        // The class follows the kind: a comment written on the entry-block
        // table (as other areas do) is still a comment.
        if (q.value(1).toLongLong() == kAccessEntryBlock) {
            auto* block = arena.Make<TNotAcc>();
            // A null end stays unset, which keeps an open-ended block apart from one that ends on
            // the zero date.
            if (!q.value(8).isNull()) block->SetEndNotify(AccessDateOf(q.value(8)));
            if (!q.value(9).isNull()) {
                auto* warning = arena.Make<TWarning>();
                warning->SetId(q.value(9).toLongLong());
                block->SetWarningId(warning);
            }
            n = block;
        } else if (q.value(1).toLongLong() == kAccessBookingBlock) {
            auto* block = arena.Make<TNotSchC>();
            if (!q.value(10).isNull()) block->SetEndNotify(AccessDateOf(q.value(10)));
            n = block;
        } else {
            n = arena.Make<TNotify>();
        }
        n->SetId(q.value(0).toLongLong());
        n->SetNotifTpId(q.value(1).toLongLong());
        n->SetStNotifId(q.value(2).toLongLong());
        n->SetNotifyDate(AccessDateOf(q.value(3)));
        if (!q.value(4).isNull()) n->SetDescription(q.value(4).toString());
        n->SetCreated(AccessDateOf(q.value(5)));
        n->SetEntityActionId(q.value(6).toInt());
        n->SetRecVersion(AccessDateOf(q.value(13)));
        n->SetEntityId(person);
        // A writer or club shared by many notes goes once (the others refer to it).
        if (!q.value(7).isNull()) {
            // Indexing the hash adds a null pointer for a new key, and the reference lets the
            // block below fill that same entry. The next note by this writer then finds it ready.
            TUserX*& user = users[q.value(7).toLongLong()];
            if (!user) {
                user = arena.Make<TUserX>();
                user->SetId(q.value(7).toLongLong());
                // A login tied to no person still goes out, with its key alone.
                if (!q.value(11).isNull()) {
                    auto* writer = arena.Make<TEntity>();
                    writer->SetId(q.value(11).toLongLong());
                    writer->SetName(q.value(12).toString());
                    user->SetEntityId(writer);
                }
            }
            n->SetUserXId(user);
        }
        if (!q.value(14).isNull()) {
            TClub*& club = clubs[q.value(14).toLongLong()];
            if (!club) {
                club = arena.Make<TClub>();
                club->SetId(q.value(14).toLongLong());
            }
            n->SetClubId(club);
        }
        notes << n;
    }
    q.finish();
    return JsonOfList(notes);
}

QByteArray AccessCount(TCallContext& c, bool aAccessAndComments) {
    // Built from the same AccessWhere as the list, so the number and the list follow the same
    // conditions for the same arguments.
    QVariantList values;
    const QString where = AccessWhere(c, aAccessAndComments, values);
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" n WHERE %1").arg(where), values);
    const qint64 count = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return QByteArray::number(count);
}

QByteArray AccessAndComments(TCallContext& c) { return AccessNotesList(c, true); }
QByteArray AccessComments(TCallContext& c) { return AccessNotesList(c, false); }
QByteArray AccessAndCommentsCount(TCallContext& c) { return AccessCount(c, true); }
QByteArray AccessCommentsCount(TCallContext& c) { return AccessCount(c, false); }

// ---------------------------------------------------------------- writes

// A note of any kind marked completed (read).
QByteArray AccessSetRead(TCallContext& c) {
    // The caller sends only the note's key, so the person is read from the stored note and the
    // club from that person; the update runs once both checks have passed. A note already
    // completed is written again: it gets a new RecVersion and the answer is still PUpdated.
    const qint64 id = c.Arg(0).Int;
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"EntityId\" FROM \"Notify\" WHERE \"Id\" = ?"), {id});
    const bool found = q.next();
    const qint64 entity = found ? q.value(0).toLongLong() : 0;
    q.finish();
    if (!found) return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("A nota já não existe."));
    if (!AccessClubAllowed(c, AccessEntityClub(c.Store, entity))) return ResponseRecord(false, TSysCRUDOperation::PNone, id, kAccessNoClub);
    c.Store.Run(QStringLiteral("UPDATE main.\"Notify\" SET \"StNotifId\" = 1, \"RecVersion\" = ? WHERE \"Id\" = ?"), {c.Store.Now().Ms(), id}).finish();
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

// The checks of every note saved; the empty text when it may be saved.
QString AccessNoteRefusal(TCallContext& c, TNotify& aNote, const TNullable<TDateTime>* aEnd) {
    // The length is measured after trimming: 140 characters with blanks around them pass, 141 do
    // not. A null description counts as empty.
    const QString text = aNote.Description().ValueOrDefault().trimmed();
    if (text.isEmpty()) return kAccessNoText;
    if (text.size() > 140) return QStringLiteral("O descritivo da nota não pode ter mais de 140 caracteres.");
    // A null pointer means the class has no end, a null value that the block is open-ended. Only
    // the days are compared: a block from 10 May 15:00 to 10 May 00:00 passes, one ending on 9 May
    // at 23:59 is refused.
    if (aEnd && !aEnd->IsNull() && !aEnd->Value().IsZero() && aEnd->Value().DatePart() < aNote.NotifyDate().DatePart())
        return kAccessBadPeriod;
    const qint64 entity = aNote.EntityId() ? aNote.EntityId()->Id() : 0;
    // Whether the person is stored (a denied club's is refused by name below).
    if (entity <= 0 || ![&] {
            // The lambda keeps the guard's life to this one look-up; it is gone before
            // AccessClubAllowed counts the club and asks the session about it.
            TServerStore::TTrusted trusted(c.Store);
            return c.Store.ClassOf(TEntity::StaticMeta, entity) != nullptr;
        }())
        return QStringLiteral("A pessoa da nota já não existe.");
    if (!AccessClubAllowed(c, AccessEntityClub(c.Store, entity))) return kAccessNoClub;
    // The note is changed only from here on, after the last check, so a refusal leaves its text
    // and dates as they were sent.
    aNote.SetDescription(text);
    if (aNote.Created().IsZero()) aNote.SetCreated(c.Store.Now());
    // Comes after the line for Created, because a missing notify date takes that value, which may
    // itself have just been set to now.
    if (aNote.NotifyDate().IsZero()) aNote.SetNotifyDate(aNote.Created());
    return QString();
}

// One save for the three note classes; the method table picks T by the name called. What is
// refused by rule comes back as a response record with the reason, while a body that holds no note
// of class T is thrown as a bad request.
template <typename T>
QByteArray SaveAccessNote(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    // The cast gives null both when nothing was decoded and when the decoded object is of another
    // class, so one test covers the two.
    auto* note = dynamic_cast<T*>(DecodeEntity(c.Arg(0), T::StaticMeta, serializer));
    if (!note) throw BadRequest(QStringLiteral("Nota em falta."));
    QString refusal;
    // Decided at compile time for each T: the branch not taken is never instantiated, so a class
    // without EndNotify() still compiles.
    if constexpr (requires { note->EndNotify(); }) {
        // An end of 0 is an open-ended block.
        if (!note->EndNotify().IsNull() && note->EndNotify().Value().IsZero()) note->SetEndNotify(std::nullopt);
        // Passes the address of the note's own end, read after a zero end was turned into null
        // above.
        refusal = AccessNoteRefusal(c, *note, &note->EndNotify());
    } else {
        refusal = AccessNoteRefusal(c, *note, nullptr);
    }
    if (!refusal.isEmpty()) return ResponseRecord(false, TSysCRUDOperation::PNone, note->Id(), refusal);
    return SaveAndAnswer(c, note);
}

// ---------------------------------------------------------------- devices

// The device with its zone, club and schedule rows in the order they were saved.
QByteArray AccessDeviceGet(TCallContext& c) {
    TObjectArena arena;
    auto* device = dynamic_cast<TAccDev*>(c.Store.Load(TAccDev::StaticMeta, c.Arg(0).Int, arena));
    if (!device) return QByteArrayLiteral("null");
    TDBList<TSchADev>& rows = device->SchADevList();
    // The list is emptied first, so it ends up with just the rows loaded below, in the order of
    // Keys, whatever Load may have put there.
    rows.Clear();
    for (qint64 key : c.Store.Keys(TSchADev::StaticMeta, QStringLiteral("\"AccDevId\" = ?"), {device->Id()}))
        if (auto* row = dynamic_cast<TSchADev*>(c.Store.Load(TSchADev::StaticMeta, key, arena))) {
            // The row points back at the very object that is answered, not at a second copy of the
            // device.
            row->SetAccDevId(device);
            rows.Add(row);
        }
    return JsonOf(device);
}

// The device, then its schedule rows replaced whole by those sent: one
// weekday each, every window starting before it ends.
QByteArray AccessDeviceSave(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* device = dynamic_cast<TAccDev*>(DecodeEntity(c.Arg(0), TAccDev::StaticMeta, serializer));
    if (!device) throw BadRequest(QStringLiteral("Dispositivo em falta."));
    // The rows are gathered first and all checked before anything is written, so one bad row
    // leaves the stored device and its old schedule untouched.
    const QList<TSchADev*> rows = [&] {
        QList<TSchADev*> out;
        for (TSchADev* r : device->SchADevList()) out << r;
        return out;
    }();
    for (const TSchADev* r : rows) {
        if (r->DayWkId() < 1 || r->DayWkId() > 7)
            return ResponseRecord(false, TSysCRUDOperation::PNone, device->Id(), QStringLiteral("Dia da semana inválido num horário."));
        // Compared in whole seconds, so 08:00:00.200 to 08:00:00.900 is refused as empty (28800 on
        // both sides). A window cannot cross midnight either: 22:00 to 06:00 compares 79200 with
        // 21600 and is refused. To cover a night, send two rows on two weekdays.
        if (r->ScheduleStart().MsOfDay() / 1000 >= r->ScheduleEnd().MsOfDay() / 1000)
            return ResponseRecord(false, TSysCRUDOperation::PNone, device->Id(), QStringLiteral("O horário escolhido não é válido."));
    }
    if (device->Id() != 0 && !c.Store.ClassOf(TAccDev::StaticMeta, device->Id()))
        return ResponseRecord(false, TSysCRUDOperation::PNone, device->Id(), QStringLiteral("O dispositivo já não existe."));
    // Taken before Save, so the answer does not depend on whether Save writes the new key into the
    // device.
    const bool insert = device->Id() == 0;
    const qint64 id = c.Store.Save(device);
    // Must run before the new rows are saved: they carry the same device key and would be deleted
    // along with the old ones.
    for (qint64 key : c.Store.Keys(TSchADev::StaticMeta, QStringLiteral("\"AccDevId\" = ?"), {id})) c.Store.Delete(TSchADev::StaticMeta, key);
    TObjectArena arena;
    auto* owner = arena.Make<TAccDev>();
    owner->SetId(id);
    for (const TSchADev* r : rows) {
        // Made afresh instead of saving the row that was sent: its own key and device link are
        // dropped, so a row can only land on this device. Row keys therefore change with each save
        // and should not be kept elsewhere.
        auto* row = arena.Make<TSchADev>();
        row->SetDayWkId(r->DayWkId());
        row->SetScheduleStart(r->ScheduleStart());
        row->SetScheduleEnd(r->ScheduleEnd());
        row->SetRecVersion(c.Store.Now());
        row->SetAccDevId(owner);
        c.Store.Save(row);
    }
    return ResponseRecord(true, insert ? TSysCRUDOperation::PInserted : TSysCRUDOperation::PUpdated, id);
}

// ---------------------------------------------------------------- passages

// What the list's columns read of the passages, each linked record made once.
class TAccessPassageLinks {
public:
    TAccessPassageLinks(TServerStore& aStore, TObjectArena& aArena) : FStore(aStore), FArena(aArena) {}

    // As in the other look-ups here, 0 or less gives no link at all, while a key that is not found
    // gives a record with its key and an empty name. That record is remembered too, so the missing
    // name is not asked for again.
    TAccDev* Device(qint64 aId) {
        if (aId <= 0) return nullptr;
        TAccDev*& d = FDevices[aId];
        if (!d) {
            d = FArena.Make<TAccDev>();
            d->SetId(aId);
            d->SetDeviceName(Text(QStringLiteral("SELECT \"DeviceName\" FROM \"AccDev\" WHERE \"Id\" = ?"), aId));
        }
        return d;
    }
    TAccZone* Zone(qint64 aId) {
        if (aId <= 0) return nullptr;
        TAccZone*& z = FZones[aId];
        if (!z) {
            z = FArena.Make<TAccZone>();
            z->SetId(aId);
            z->SetDescription(Text(QStringLiteral("SELECT \"Description\" FROM \"AccZone\" WHERE \"Id\" = ?"), aId));
        }
        return z;
    }
    TClub* Club(qint64 aId) {
        if (aId <= 0) return nullptr;
        TClub*& c = FClubs[aId];
        if (!c) {
            c = FArena.Make<TClub>();
            c->SetId(aId);
            c->SetName(Text(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), aId));
        }
        return c;
    }
    // The plan with its product group and that group's family.
    TPerProd* Plan(qint64 aId) {
        if (aId <= 0) return nullptr;
        TPerProd*& p = FPlans[aId];
        // The plan is put in the hash before its query runs, so a plan without a product row is
        // also looked up just once.
        if (p) return p;
        p = FArena.Make<TPerProd>();
        p->SetId(aId);
        TServerStore::TQuery q(FStore,
                               QStringLiteral("SELECT p.\"Description\", g.\"Id\", g.\"Description\", t.\"Id\", t.\"Description\" FROM \"Product\" p "
                                              "LEFT JOIN \"ProdGrp\" g ON g.\"Id\" = p.\"ProdGrpId\" LEFT JOIN \"ProdGT\" t ON t.\"Id\" = g.\"ProdGTId\" "
                                              "WHERE p.\"Id\" = ?"),
                               {aId});
        if (q.Next()) {
            p->SetDescription(q.Value(0).toString());
            // The family hangs on the group, so it is read only when the group was found; a plan
            // without a group keeps both unset.
            if (!q.IsNull(1)) {
                auto* group = FArena.Make<TProdGrp>();
                group->SetId(q.Int(1));
                group->SetDescription(q.Value(2).toString());
                if (!q.IsNull(3)) {
                    auto* family = FArena.Make<TProdGT>();
                    family->SetId(q.Int(3));
                    family->SetDescription(q.Value(4).toString());
                    group->SetProdGTId(family);
                }
                p->SetProdGrpId(group);
            }
        }
        return p;
    }
    // The person: a member, another customer, or anyone else, with what the
    // columns and the sending panel read.
    TEntity* Person(qint64 aId) {
        if (aId <= 0) return nullptr;
        // This reference into FPeople is held while Staff and Club run. They add only to FStaff
        // and FClubs; an insertion into FPeople in between could move the entries and leave the
        // reference dangling.
        TEntity*& e = FPeople[aId];
        if (e) return e;
        TServerStore::TQuery q(FStore,
                               QStringLiteral("SELECT e.\"Name\", e.\"Email\", e.\"CellPhone\", e.\"TagNames\", e.\"ClubId\", e.\"MarketingPromotionsAuth\", "
                                              "e.\"EntityTypeId\", c.\"CustomCod\", c.\"SaleManId\", m.\"Id\", m.\"Birthday\", m.\"GenderId\", m.\"TrainerId\", "
                                              "m.\"NutrioId\" FROM \"Entity\" e LEFT JOIN \"Custom\" c ON c.\"Id\" = e.\"Id\" LEFT JOIN \"Member\" m "
                                              "ON m.\"Id\" = e.\"Id\" WHERE e.\"Id\" = ?"),
                               {aId});
        if (!q.Next()) {
            e = FArena.Make<TEntity>();
            e->SetId(aId);
            return e;
        }
        TCustom* customer = nullptr;
        // Column 9 is the Member key, null when the join found no row. A member is tested first
        // because it is a customer as well: it goes on through the customer part below for its
        // code and salesman.
        if (!q.IsNull(9)) {
            auto* m = FArena.Make<TMember>();
            if (!q.IsNull(10)) m->SetBirthday(TDateTime::FromMs(q.Int(10)));
            if (!q.IsNull(11)) m->SetGenderId(q.Int(11));
            m->SetTrainerId(Staff<TTrainer>(q.IsNull(12) ? 0 : q.Int(12)));
            m->SetNutrioId(Staff<TNutrio>(q.IsNull(13) ? 0 : q.Int(13)));
            customer = m;
        } else if (!q.IsNull(7)) {
            customer = FArena.Make<TCustom>();
        }
        if (customer) {
            customer->SetCustomCod(q.Value(7).toString());
            customer->SetSaleManId(Staff<TSaleMan>(q.IsNull(8) ? 0 : q.Int(8)));
            e = customer;
        } else {
            e = FArena.Make<TEntity>();
        }
        e->SetId(aId);
        e->SetName(q.Value(0).toString());
        if (!q.IsNull(1)) e->SetEmail(q.Value(1).toString());
        if (!q.IsNull(2)) e->SetCellPhone(q.Value(2).toString());
        if (!q.IsNull(3)) e->SetTagNames(q.Value(3).toString());
        // Shares FClubs with the passages' own clubs, so a person and a passage of the same club
        // point at one object.
        e->SetClubId(Club(q.IsNull(4) ? 0 : q.Int(4)));
        if (!q.IsNull(5)) e->SetMarketingPromotionsAuth(int(q.Int(5)));
        e->SetEntityTypeId(int(q.Int(6)));
        return e;
    }

private:
    // The statement must take one placeholder, the key, and have the wanted text as its first
    // column; no row gives an empty text.
    QString Text(const QString& aSql, qint64 aId) {
        TServerStore::TQuery q(FStore, aSql, {aId});
        return q.Next() ? q.Value(0).toString() : QString();
    }
    template <typename T>
    T* Staff(qint64 aId) {
        if (aId <= 0) return nullptr;
        TEntity*& s = FStaff[aId];
        if (!s) {
            auto* made = FArena.Make<T>();
            made->SetId(aId);
            made->SetName(Text(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), aId));
            s = made;
        }
        return dynamic_cast<T*>(s);
    }

    TServerStore& FStore;
    // The hashes below hold pointers to objects made in this arena and the store is kept by
    // reference, so both have to outlive this object.
    TObjectArena& FArena;
    QHash<qint64, TAccDev*> FDevices;
    QHash<qint64, TAccZone*> FZones;
    QHash<qint64, TClub*> FClubs;
    QHash<qint64, TPerProd*> FPlans;
    QHash<qint64, TEntity*> FPeople;
    QHash<qint64, TEntity*> FStaff;
};

// The passages of the period by club, zone, entry device, person, movement,
// kind of person and tags; in entry order. An id of -9999999 takes every
// one; the hours of the day narrow each day when the start's time of day is
// not after the end's.
QByteArray AccessPassagesForDashboard(TCallContext& c) {
    QStringList where;
    QVariantList values;
    AccessDoor::TPassageFilter filter;
    filter.Club = c.Arg(0).Int;
    filter.Zone = c.Arg(1).Int;
    filter.Device = c.Arg(2).Int;
    filter.Person = c.Arg(3).Int;
    filter.Start = c.Arg(4).Dt;
    filter.End = c.Arg(5).Dt;
    filter.Movement = c.Arg(8).Int;
    filter.EntityType = c.Arg(9).Int;
    // Appends its conditions and values first; the hours and then the tags follow. The values are
    // bound by position, so text and values must grow in the same order.
    AccessDoor::PassageConditions(filter, where, values);
    const qint64 fromMs = c.Arg(6).Dt.MsOfDay();
    const qint64 toMs = c.Arg(7).Dt.MsOfDay();
    // From 00:00 to 23:59:59 or later is the whole day and adds no condition, as toMs is then at
    // least 86399000; otherwise a passage at 23:59:59.500 would be lost. From 08:00 to 12:00 keeps
    // times of day from 28800000 to 43200000, both included.
    if (fromMs <= toMs && (fromMs > 0 || toMs < TDateTime::MsPerDay - 1000)) {
        where << QStringLiteral("(r.\"CheckIn\" % %1) BETWEEN ? AND ?").arg(TDateTime::MsPerDay);
        values << fromMs << toMs;
    }
    // Also appends its own values, so it is called once the hours' values are in. An empty text
    // means there is no tag condition to add.
    const QString tags = TagFilterCondition(QStringLiteral("e.\"TagNames\""), c.Arg(10).Text, c.Arg(11).Int, c.Arg(12).Bool, values);
    if (!tags.isEmpty()) where << tags;

    TObjectArena arena;
    TAccessPassageLinks links(c.Store, arena);
    QList<TDBObject*> out;
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral("SELECT r.\"Id\", r.\"CardNumber\", r.\"CheckIn\", r.\"CheckOut\", r.\"BlockCheckIn\", r.\"BlockCheckOut\", r.\"InvalidCard\", "
                       "r.\"InvalidDevice\", r.\"InvalidContract\", r.\"UnpaidCheckIn\", r.\"EntryExceededCheckIn\", r.\"InvalidScheduleCheckIn\", "
                       "r.\"InvalidScheduleCheckOut\", r.\"ZoneDeniedCheckIn\", r.\"CheckFingerPrint\", r.\"Warning\", r.\"WarningOut\", "
                       "r.\"NoValidAccess\", r.\"PassBackTimer\", r.\"ValidAccess\", r.\"FingerPrintFailed\", r.\"ClubCapacity\", r.\"ReverseAccess\", "
                       "r.\"Sponsor\", r.\"AllowedAccess\", r.\"DoneAccess\", r.\"CapacityExceeded\", r.\"RecVersion\", r.\"AccDevIdOut\", "
                       "r.\"AccDevIdIn\", r.\"EntityId\", r.\"AccZoneId\", r.\"ClubId\", r.\"PerProdId\" "
                       "FROM \"AccReq\" r LEFT JOIN \"Entity\" e ON e.\"Id\" = r.\"EntityId\" WHERE %1 ORDER BY r.\"CheckIn\", r.\"Id\"")
            .arg(where.join(QStringLiteral(" AND "))),
        values);
    using TSetter = void (TAccReq::*)(const TNullable<qint32>&);
    // Pairs a column's position in the SELECT above with its setter, so moving a column means
    // changing its number here. Columns 4 and 19 are left out because BlockCheckIn and ValidAccess
    // are set on every passage in the loop.
    static const std::pair<int, TSetter> kNullableInts[] = {
        {5, &TAccReq::SetBlockCheckOut},       {6, &TAccReq::SetInvalidCard},
        {7, &TAccReq::SetInvalidDevice},       {8, &TAccReq::SetInvalidContract},
        {9, &TAccReq::SetUnpaidCheckIn},       {10, &TAccReq::SetEntryExceededCheckIn},
        {11, &TAccReq::SetInvalidScheduleCheckIn}, {12, &TAccReq::SetInvalidScheduleCheckOut},
        {13, &TAccReq::SetZoneDeniedCheckIn},  {14, &TAccReq::SetCheckFingerPrint},
        {15, &TAccReq::SetWarning},            {16, &TAccReq::SetWarningOut},
        {17, &TAccReq::SetNoValidAccess},      {18, &TAccReq::SetPassBackTimer},
        {20, &TAccReq::SetFingerPrintFailed},  {21, &TAccReq::SetClubCapacity},
        {22, &TAccReq::SetReverseAccess},      {23, &TAccReq::SetSponsor},
        {24, &TAccReq::SetAllowedAccess},      {25, &TAccReq::SetDoneAccess},
        {26, &TAccReq::SetCapacityExceeded},
    };
    // Turns a null link into 0, for which each look-up of TAccessPassageLinks gives no object.
    auto key = [&q](int aColumn) { return q.IsNull(aColumn) ? 0 : q.Int(aColumn); };
    while (q.Next()) {
        auto* r = arena.Make<TAccReq>();
        r->SetId(q.Int(0));
        if (!q.IsNull(1)) r->SetCardNumber(q.Value(1).toString());
        r->SetCheckIn(TDateTime::FromMs(q.Int(2)));
        if (!q.IsNull(3)) r->SetCheckOut(TDateTime::FromMs(q.Int(3)));
        r->SetBlockCheckIn(qint32(q.Int(4)));
        // A null column is skipped, so the field stays unset and is not mistaken for a stored 0.
        for (const auto& [column, set] : kNullableInts)
            if (!q.IsNull(column)) (r->*set)(qint32(q.Int(column)));
        r->SetValidAccess(qint32(q.Int(19)));
        r->SetRecVersion(TDateTime::FromMs(q.Int(27)));
        r->SetAccDevIdOut(links.Device(key(28)));
        r->SetAccDevIdIn(links.Device(key(29)));
        r->SetEntityId(links.Person(key(30)));
        r->SetAccZoneId(links.Zone(key(31)));
        r->SetClubId(links.Club(key(32)));
        r->SetPerProdId(links.Plan(key(33)));
        out << r;
    }
    return JsonOfList(out);
}

// The access program's question at a card read: the passage written and answered.
QByteArray AccessAtTheDoor(TCallContext& c) {
    AccessDoor::TCardRead read;
    read.CardNumber = c.Arg(0).Text;
    read.Device = c.Arg(1).Text;
    read.Force = c.Arg(2).Int == 1;
    // Limited to between nothing and one day before the cast, while the number still has 64 bits:
    // -5 becomes 0 and 100000 becomes 86400.
    read.PassBackSeconds = int(std::clamp<qint64>(c.Arg(3).Int, 0, 86400));
    read.DistinctDays = c.Arg(4).Int == 1;
    // The door's decision is the server's own: it looks the card up as stored.
    TServerStore::TTrusted trusted(c.Store);
    // Pass answers with the key of the passage, which is then read back from the store for the
    // reply. The guard above is still in force for that load.
    const qint64 id = AccessDoor::Pass(c.Store, read, ServerKit::NowOf(c.Store));
    TObjectArena arena;
    return JsonOf(c.Store.Load(TAccReq::StaticMeta, id, arena));
}

QByteArray AccessPassageDelete(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* sent = dynamic_cast<TAccReq*>(DecodeEntity(c.Arg(0), TAccReq::StaticMeta, serializer));
    // Only the key of the record sent is used. A body without a passage gives 0, which is answered
    // like a passage already gone, and Delete is not called for it.
    const qint64 id = sent ? sent->Id() : 0;
    if (id <= 0 || !c.Store.Delete(TAccReq::StaticMeta, id))
        return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("O registo já não existe."));
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
}

}  // namespace

VANTOR_SERVER_METHODS(Access) {
    using A = TAccessRule;
    aMethods.Read("TSMNotify.GetAccessAndComment", A::BackOffice(), &AccessAndComments);
    aMethods.Read("TSMNotify.CountAccessAndComment", A::BackOffice(), &AccessAndCommentsCount);
    aMethods.Read("TSMNotify.GetComment", A::BackOffice(), &AccessComments);
    aMethods.Read("TSMNotify.CountComment", A::BackOffice(), &AccessCommentsCount);
    // Registered under the entry block's name, yet it completes a note of any kind, since it works
    // on the Notify table by key.
    aMethods.Write("TSMNotAcc.SetRead", A::BackOffice(), &AccessSetRead);
    aMethods.Write("TSMNotify.SaveUpdate", A::BackOffice(), &SaveAccessNote<TNotify>);
    aMethods.Write("TSMNotAcc.SaveUpdate", A::BackOffice(), &SaveAccessNote<TNotAcc>);
    aMethods.Write("TSMNotSchC.SaveUpdate", A::BackOffice(), &SaveAccessNote<TNotSchC>);
    aMethods.Read("TSMAccDev.Get", A::BackOffice(), &AccessDeviceGet);
    // Reading a device takes the back-office rule alone; saving it asks for the devices screen.
    aMethods.Write("TSMAccDev.SaveUpdate", A::Screen(kAccessDevicesScreen), &AccessDeviceSave);
    aMethods.Read("TSMAccReq.GetAllForDashBoard", A::BackOffice(), &AccessPassagesForDashboard);
    // Any session reaches it; its own rule lets the access gateway's only (Server.Permissions.cpp).
    aMethods.Write("TSMAccReq.GetAccess", A::AnySession(), &AccessAtTheDoor);
    aMethods.Write("TSMAccReq.Delete", A::Screen(kAccessDeletePassage), &AccessPassageDelete);
}
