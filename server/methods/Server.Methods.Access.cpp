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
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"
#include "Sys.VarPermissions.h"

#include <QHash>
#include <QSqlQuery>

namespace {

// The kinds of note: a comment, an entry block, a booking block.
constexpr qint64 kAccessComment = 6;
constexpr qint64 kAccessEntryBlock = 5;
constexpr qint64 kAccessBookingBlock = 10;
// A status filter that takes every note.
constexpr qint64 kAccessAllStates = -9999999;
constexpr quint16 kAccessDevicesScreen = 1010;

const QString kAccessNoText = QStringLiteral("Preencha o descritivo da nota");
const QString kAccessBadPeriod = QStringLiteral("A data inicial é superior à data final");
const QString kAccessNoClub = QStringLiteral("Utilizador sem permissões (clube) para esta operação");

TDateTime AccessDateOf(const QVariant& aValue) { return TDateTime().AddMs(aValue.toLongLong()); }

// Whether the caller may write on a person of club aClubId (0: no club).
bool AccessClubAllowed(TCallContext& c, qint64 aClubId) {
    if (aClubId <= 0) return true;
    if (c.Store.Count(TClub::StaticMeta, QStringLiteral("\"Id\" = ?"), {aClubId}) == 0) return false;
    if (!c.Session) return false;
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"DeniedClubsUI\" FROM \"UserX\" WHERE \"Id\" = ?"), {c.Session->UserXId});
    const QString denied = q.next() ? q.value(0).toString() : QString();
    q.finish();
    return !TSysVarPermissions::IsDenied(denied, aClubId);
}

// The club of a person; 0 when none (or no such person).
qint64 AccessEntityClub(TServerStore& aStore, qint64 aEntityId) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {aEntityId});
    const qint64 club = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return club;
}

// ---------------------------------------------------------------- lists

QString AccessKindsWhere(bool aAccessAndComments) {
    return aAccessAndComments ? QStringLiteral("n.\"NotifTpId\" IN (%1, %2, %3)").arg(kAccessComment).arg(kAccessEntryBlock).arg(kAccessBookingBlock)
                              : QStringLiteral("n.\"NotifTpId\" = %1").arg(kAccessComment);
}

// Every state for the all-states filter (or any negative), else that state.
QString AccessWhere(const TCallContext& c, bool aAccessAndComments, QVariantList& aValues) {
    QString where = QStringLiteral("n.\"EntityId\" = ? AND ") + AccessKindsWhere(aAccessAndComments);
    aValues << c.Arg(0).Int;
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
    QSqlQuery& q = c.Store.Run(
        QStringLiteral("SELECT n.\"Id\", n.\"NotifTpId\", n.\"StNotifId\", n.\"NotifyDate\", n.\"Description\", n.\"Created\", "
                       "n.\"EntityActionId\", n.\"UserXId\", a.\"EndNotify\", a.\"WarningId\", s.\"EndNotify\", u.\"EntityId\", e.\"Name\", "
                       "n.\"RecVersion\", n.\"ClubId\" "
                       "FROM \"Notify\" n LEFT JOIN \"NotAcc\" a ON a.\"Id\" = n.\"Id\" LEFT JOIN \"NotSchC\" s ON s.\"Id\" = n.\"Id\" "
                       "LEFT JOIN \"UserX\" u ON u.\"Id\" = n.\"UserXId\" LEFT JOIN \"Entity\" e ON e.\"Id\" = u.\"EntityId\" "
                       "WHERE %1 ORDER BY n.\"Created\" DESC, n.\"Id\" DESC")
            .arg(where),
        values);
    TObjectArena arena;
    QList<TDBObject*> notes;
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
            TUserX*& user = users[q.value(7).toLongLong()];
            if (!user) {
                user = arena.Make<TUserX>();
                user->SetId(q.value(7).toLongLong());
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
    const qint64 id = c.Arg(0).Int;
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"EntityId\" FROM \"Notify\" WHERE \"Id\" = ?"), {id});
    const bool found = q.next();
    const qint64 entity = found ? q.value(0).toLongLong() : 0;
    q.finish();
    if (!found) return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("A nota já não existe."));
    if (!AccessClubAllowed(c, AccessEntityClub(c.Store, entity))) return ResponseRecord(false, TSysCRUDOperation::PNone, id, kAccessNoClub);
    c.Store.Run(QStringLiteral("UPDATE \"Notify\" SET \"StNotifId\" = 1, \"RecVersion\" = ? WHERE \"Id\" = ?"), {c.Store.Now().Ms(), id}).finish();
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

// The checks of every note saved; the empty text when it may be saved.
QString AccessNoteRefusal(TCallContext& c, TNotify& aNote, const TNullable<TDateTime>* aEnd) {
    const QString text = aNote.Description().ValueOrDefault().trimmed();
    if (text.isEmpty()) return kAccessNoText;
    if (text.size() > 140) return QStringLiteral("O descritivo da nota não pode ter mais de 140 caracteres.");
    if (aEnd && !aEnd->IsNull() && !aEnd->Value().IsZero() && aEnd->Value().DatePart() < aNote.NotifyDate().DatePart())
        return kAccessBadPeriod;
    const qint64 entity = aNote.EntityId() ? aNote.EntityId()->Id() : 0;
    if (entity <= 0 || !c.Store.ClassOf(TEntity::StaticMeta, entity)) return QStringLiteral("A pessoa da nota já não existe.");
    if (!AccessClubAllowed(c, AccessEntityClub(c.Store, entity))) return kAccessNoClub;
    aNote.SetDescription(text);
    if (aNote.Created().IsZero()) aNote.SetCreated(c.Store.Now());
    if (aNote.NotifyDate().IsZero()) aNote.SetNotifyDate(aNote.Created());
    aNote.SetRecVersion(c.Store.Now());
    return QString();
}

template <typename T>
QByteArray SaveAccessNote(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* note = dynamic_cast<T*>(DecodeEntity(c.Arg(0), T::StaticMeta, serializer));
    if (!note) throw BadRequest(QStringLiteral("Nota em falta."));
    QString refusal;
    if constexpr (requires { note->EndNotify(); }) {
        // An end of 0 is an open-ended block.
        if (!note->EndNotify().IsNull() && note->EndNotify().Value().IsZero()) note->SetEndNotify(std::nullopt);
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
    rows.Clear();
    for (qint64 key : c.Store.Keys(TSchADev::StaticMeta, QStringLiteral("\"AccDevId\" = ?"), {device->Id()}))
        if (auto* row = dynamic_cast<TSchADev*>(c.Store.Load(TSchADev::StaticMeta, key, arena))) {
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
    const QList<TSchADev*> rows = [&] {
        QList<TSchADev*> out;
        for (TSchADev* r : device->SchADevList()) out << r;
        return out;
    }();
    for (const TSchADev* r : rows) {
        if (r->DayWkId() < 1 || r->DayWkId() > 7)
            return ResponseRecord(false, TSysCRUDOperation::PNone, device->Id(), QStringLiteral("Dia da semana inválido num horário."));
        if (r->ScheduleStart().MsOfDay() / 1000 >= r->ScheduleEnd().MsOfDay() / 1000)
            return ResponseRecord(false, TSysCRUDOperation::PNone, device->Id(), QStringLiteral("O horário escolhido não é válido."));
    }
    if (device->Id() != 0 && !c.Store.ClassOf(TAccDev::StaticMeta, device->Id()))
        return ResponseRecord(false, TSysCRUDOperation::PNone, device->Id(), QStringLiteral("O dispositivo já não existe."));
    const bool insert = device->Id() == 0;
    device->SetRecVersion(c.Store.Now());
    const qint64 id = c.Store.Save(device);
    for (qint64 key : c.Store.Keys(TSchADev::StaticMeta, QStringLiteral("\"AccDevId\" = ?"), {id})) c.Store.Delete(TSchADev::StaticMeta, key);
    TObjectArena arena;
    auto* owner = arena.Make<TAccDev>();
    owner->SetId(id);
    for (const TSchADev* r : rows) {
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

}  // namespace

VANTOR_SERVER_METHODS(Access) {
    using A = TAccessRule;
    aMethods.Read("TSMNotify.GetAccessAndComment", A::BackOffice(), &AccessAndComments);
    aMethods.Read("TSMNotify.CountAccessAndComment", A::BackOffice(), &AccessAndCommentsCount);
    aMethods.Read("TSMNotify.GetComment", A::BackOffice(), &AccessComments);
    aMethods.Read("TSMNotify.CountComment", A::BackOffice(), &AccessCommentsCount);
    aMethods.Write("TSMNotAcc.SetRead", A::BackOffice(), &AccessSetRead);
    aMethods.Write("TSMNotify.SaveUpdate", A::BackOffice(), &SaveAccessNote<TNotify>);
    aMethods.Write("TSMNotAcc.SaveUpdate", A::BackOffice(), &SaveAccessNote<TNotAcc>);
    aMethods.Write("TSMNotSchC.SaveUpdate", A::BackOffice(), &SaveAccessNote<TNotSchC>);
    aMethods.Read("TSMAccDev.Get", A::BackOffice(), &AccessDeviceGet);
    aMethods.Write("TSMAccDev.SaveUpdate", A::Screen(kAccessDevicesScreen), &AccessDeviceSave);
}
