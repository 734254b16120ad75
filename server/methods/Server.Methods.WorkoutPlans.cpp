// The members' workout plans: a member's history (oldest first), one plan
// as a whole graph (each exercise with its catalogue entry, photos on
// request), the saves that stamp the insertion date and may tell the member
// through the app, and the club's paged list with its status per row.
// Rules: docs/server.md.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.AssessmentLists.h"
#include "Server.MemberRecords.h"
#include "Server.Methods.h"
#include "Server.PlanStatus.h"
#include "Server.Store.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace {

constexpr quint16 kEditWorkoutPlans = 704;

// The catalogue entries of the plan's exercises as whole records (a link
// deeper than the store's first level arrives as a bare key); without
// photos the entries' photo lists are left empty.
void WplCompleteExercises(TServerStore& aStore, TWktPMbr* aPlan, bool aWithPhotos, TObjectArena& aArena) {
    for (TWktWkPn* training : aPlan->WktWkPnList()) {
        for (TWktPnDt* exercise : training->WktPnDtList()) {
            const qint64 wkt = TServerStore::KeyOf(exercise->WktId());
            TWkt* full = LoadAs<TWkt>(aStore, wkt, aArena);
            if (!full) continue;
            if (!aWithPhotos) full->WktPhotList().Clear();
            exercise->SetWktId(full);
        }
    }
}

TWktPMbr* WplLoad(TServerStore& aStore, qint64 aId, bool aWithPhotos, TObjectArena& aArena) {
    auto* plan = LoadAs<TWktPMbr>(aStore, aId, aArena);
    if (plan) WplCompleteExercises(aStore, plan, aWithPhotos, aArena);
    return plan;
}

QByteArray WplGet2(TCallContext& c) {
    TObjectArena arena;
    return JsonOf(WplLoad(c.Store, c.Arg(0).Int, false, arena));
}

// Get (id, detailed): the whole plan either way.
QByteArray WplGet(TCallContext& c) {
    TObjectArena arena;
    return JsonOf(WplLoad(c.Store, c.Arg(0).Int, false, arena));
}

// GetWithPhotos (id, with photos).
QByteArray WplGetWithPhotos(TCallContext& c) {
    TObjectArena arena;
    return JsonOf(WplLoad(c.Store, c.Arg(0).Int, c.Arg(1).Bool, arena));
}

// GetBy2 (member, without expired, detailed): oldest first by the start of
// validity, then key; without detail the trainings are left out.
QByteArray WplGetBy2(TCallContext& c) {
    const qint64 member = c.Arg(0).Int;
    QString where = QStringLiteral("\"MemberId\" = ?");
    QVariantList values{member};
    if (c.Arg(1).Bool) {
        where += QStringLiteral(" AND \"EndValidity\" >= ?");
        values << NowOf(c.Store).Ms();
    }
    QList<qint64> keys;
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"Id\" FROM \"WktPMbr\" WHERE ") + where +
                                   QStringLiteral(" ORDER BY \"StartValidity\", \"Id\""),
                               values);
    while (q.next()) keys << q.value(0).toLongLong();
    q.finish();
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (qint64 k : keys) {
        auto* plan = LoadAs<TWktPMbr>(c.Store, k, arena);
        if (!plan) continue;
        if (c.Arg(2).Bool) WplCompleteExercises(c.Store, plan, false, arena);
        else plan->WktWkPnList().Clear();
        rows << plan;
    }
    return JsonOfList(rows);
}

QByteArray WplSave(TCallContext& c, bool aNotify) {
    TDBJsonSerializer serializer(true);
    auto* plan = dynamic_cast<TWktPMbr*>(DecodeEntity(c.Arg(0), TWktPMbr::StaticMeta, serializer));
    if (!plan) throw BadRequest(QStringLiteral("Plano de treino em falta."));
    const qint64 member = TServerStore::KeyOf(plan->MemberId());
    if (member <= 0 || !c.Store.ClassOf(TMember::StaticMeta, member)) return Refused(QStringLiteral("Cliente inexistente."), plan->Id());
    const TDateTime now = NowOf(c.Store);
    if (plan->Id() <= 0) {
        plan->SetWorkoutDate(now);
    } else {
        // The insertion date is the server's: an update keeps the stored one.
        const qint64 stored = FirstKey(c.Store, QStringLiteral("SELECT \"WorkoutDate\" FROM \"WktPMbr\" WHERE \"Id\" = ?"), {plan->Id()});
        if (stored != 0 || plan->WorkoutDate().IsZero()) plan->SetWorkoutDate(TDateTime::FromMs(stored));
    }
    const bool inserted = plan->Id() <= 0;
    const qint64 id = c.Store.Save(plan);
    if (aNotify) {
        TObjectArena arena;
        auto* n = MemberNotice(c.Store, arena, member, now, QStringLiteral("Tem um plano de treino novo: %1").arg(plan->Title()));
        if (c.Session && c.Session->EntityId > 0) n->SetEntityIdOw(Ref<TEntity>(arena, c.Session->EntityId));
        c.Store.Save(n);
    }
    return ResponseRecord(true, inserted ? TSysCRUDOperation::PInserted : TSysCRUDOperation::PUpdated, id);
}

QByteArray WplSaveUpdate(TCallContext& c) { return WplSave(c, false); }
QByteArray WplSaveUpdateAndSendNotify(TCallContext& c) { return WplSave(c, true); }

QByteArray WplDelete(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* plan = dynamic_cast<TWktPMbr*>(DecodeEntity(c.Arg(0), TWktPMbr::StaticMeta, serializer));
    if (!plan || plan->Id() <= 0) return Refused(QStringLiteral("Plano de treino inexistente."));
    if (!c.Store.Delete(TWktPMbr::StaticMeta, plan->Id())) return Refused(QStringLiteral("Plano de treino inexistente."), plan->Id());
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, plan->Id());
}

// The list's filter is the one of every member-record list.
const ServerRecordList::TSpec kWplList{"WktPMbr", "EndValidity", "WorkoutDate", "TrainerId"};

const QString& WplFrom() {
    static const QString from = QStringLiteral(
        " FROM \"WktPMbr\" p JOIN \"WktPlan\" pl ON pl.\"Id\" = p.\"Id\" JOIN \"Entity\" e ON e.\"Id\" = p.\"MemberId\""
        " LEFT JOIN \"Custom\" cu ON cu.\"Id\" = p.\"MemberId\" LEFT JOIN \"Member\" m ON m.\"Id\" = p.\"MemberId\""
        " LEFT JOIN \"Entity\" t ON t.\"Id\" = p.\"TrainerId\"");
    return from;
}

QList<TWktPMbrView*> WplPage(TServerStore& aStore, const ServerRecordList::TQuery& q, TObjectArena& aArena) {
    // The page's keys first (an index walk on the end of validity), then
    // the rows of those keys with their member and trainer.
    const QList<qint64> keys = ServerRecordList::PageKeys(aStore, kWplList, q);
    if (keys.isEmpty()) return {};
    TServerStore::TQuery r(aStore,
                           QStringLiteral("SELECT p.\"Id\", pl.\"Title\", p.\"WorkoutDate\", p.\"StartValidity\", p.\"EndValidity\", "
                                          "p.\"MemberId\", cu.\"CustomCod\", e.\"Name\", 0") +
                               QStringLiteral(", t.\"Name\", p.\"TrainerId\", m.\"GenderId\", m.\"Birthday\", m.\"PhotoId\", "
                                              "m.\"NoWorkout\", m.\"NoAssessment\", e.\"EntityCreatedDate\"") +
                               WplFrom() + QStringLiteral(" WHERE p.\"Id\" IN ") + ServerRecordList::KeyList(keys) +
                               QStringLiteral(" ORDER BY p.\"EndValidity\", p.\"Id\""));
    QList<TWktPMbrView*> rows;
    while (r.Next()) {
        auto* v = aArena.Make<TWktPMbrView>();
        v->SetId(r.Int(0));
        v->SetTitle(r.Value(1).toString());
        v->SetWorkoutDate(TDateTime::FromMs(r.Int(2)));
        v->SetStartValidity(TDateTime::FromMs(r.Int(3)));
        v->SetEndValidity(TDateTime::FromMs(r.Int(4)));
        v->SetMemberId(r.Int(5));
        v->SetCustomCod(r.Value(6).toString());
        v->SetMemberName(r.Value(7).toString());
        v->SetWorkoutAssigned(qint64(ServerPlanStatus::StatusOf(r.Int(4), q.Now.Ms())));
        v->SetTrainerName(r.Value(9).toString());
        v->SetTrainerId(r.Int(10));
        v->SetMemberGenderId(r.Int(11));
        v->SetMemberBirthday(TDateTime::FromMs(r.Int(12)));
        v->SetPhotoId(r.Int(13));
        v->SetNoWorkout(r.Int(14));
        v->SetNoAssessment(r.Int(15));
        v->SetEntityCreatedDate(TDateTime::FromMs(r.Int(16)));
        rows << v;
    }
    return rows;
}

QByteArray WplGetAll(TCallContext& c) {
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (TWktPMbrView* v : WplPage(c.Store, ServerRecordList::QueryOf(c, true), arena)) rows << v;
    return JsonOfList(rows);
}

QByteArray WplCount(TCallContext& c) {
    return QByteArray::number(ServerRecordList::Count(c.Store, kWplList, ServerRecordList::QueryOf(c, false)));
}

}  // namespace

VANTOR_SERVER_METHODS(WorkoutPlans) {
    using A = TAccessRule;
    aMethods.Read("TSMWktPMbr.GetBy2", A::BackOffice().OrOwn(A::TOwn::Entity, 0), &WplGetBy2);
    aMethods.Read("TSMWktPMbr.Get2", A::BackOffice(), &WplGet2);
    aMethods.Read("TSMWktPMbr.Get", A::BackOffice(), &WplGet);
    aMethods.Read("TSMWktPMbr.GetWithPhotos", A::BackOffice(), &WplGetWithPhotos);
    aMethods.Write("TSMWktPMbr.SaveUpdate", A::Screen(kEditWorkoutPlans), &WplSaveUpdate);
    aMethods.Write("TSMWktPMbr.SaveUpdateAndSendNotify", A::Screen(kEditWorkoutPlans), &WplSaveUpdateAndSendNotify);
    aMethods.Write("TSMWktPMbr.Delete", A::Screen(kEditWorkoutPlans), &WplDelete);
    aMethods.Read("TSMWktPMbr.GetAllWktPMbr", A::BackOffice(), &WplGetAll);
    aMethods.Read("TSMWktPMbr.GetCountAllWktPMbr", A::BackOffice(), &WplCount);
}
