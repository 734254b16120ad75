// Physical assessments and health questionnaires: a member's history
// oldest first, the last n of the physical and nutrition assessments, the
// save of an assessment with its measures (and, when asked, an app notice
// for the member), and the questionnaire's save and delete, checked to keep
// their member and trainer links. Rules: docs/server.md.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include <algorithm>

using namespace ServerKit;

namespace {

constexpr quint16 kAsstView = 706;
constexpr quint16 kAsstEdit = 707;

const QString& AsstNoMember() {
    static const QString text = QStringLiteral("Cliente inexistente.");
    return text;
}
const QString& AsstNoTrainer() {
    static const QString text = QStringLiteral("Campos de preenchimento obrigatório: \r\nProfessor");
    return text;
}

// The rows of a class for one member, ordered by a date column (then key);
// aNewest > 0 keeps only the newest n, still oldest first.
QList<TDBObject*> AsstRowsOf(TServerStore& aStore, const TClassMeta& aClass, const char* aDateColumn, qint64 aMemberId,
                             int aNewest, TObjectArena& aArena) {
    const QString table = TServerStore::Table(aClass);
    const QString date = QStringLiteral("\"%1\"").arg(QLatin1StringView(aDateColumn));
    QString sql = QStringLiteral("SELECT \"Id\" FROM %1 WHERE \"MemberId\" = ? ORDER BY %2 DESC, \"Id\" DESC").arg(table, date);
    if (aNewest > 0) sql += QStringLiteral(" LIMIT %1").arg(aNewest);
    QList<qint64> ids;
    {
        QSqlQuery& q = aStore.Run(sql, {aMemberId});
        while (q.next()) ids.prepend(q.value(0).toLongLong());
        q.finish();
    }
    QList<TDBObject*> rows;
    for (qint64 id : ids)
        if (TDBObject* o = aStore.Load(aClass, id, aArena)) rows << o;
    return rows;
}

QByteArray FAsstGetBy2(TCallContext& c) {
    TObjectArena arena;
    return JsonOfList(AsstRowsOf(c.Store, TFAsst::StaticMeta, "FitAsstDate", c.Arg(0).Int, 0, arena));
}

QByteArray FAsstGetLast(TCallContext& c) {
    TObjectArena arena;
    const int n = int(std::clamp<qint64>(c.Arg(1).Int, 0, 1000));
    if (n == 0) return JsonOfList({});
    return JsonOfList(AsstRowsOf(c.Store, TFAsst::StaticMeta, "FitAsstDate", c.Arg(0).Int, n, arena));
}

QByteArray NutAsstGetLast(TCallContext& c) {
    TObjectArena arena;
    const int n = int(std::clamp<qint64>(c.Arg(1).Int, 0, 1000));
    if (n == 0) return JsonOfList({});
    return JsonOfList(AsstRowsOf(c.Store, TNutAsst::StaticMeta, "NutAsstDate", c.Arg(0).Int, n, arena));
}

QByteArray FaQuestGetAllByMember(TCallContext& c) {
    TObjectArena arena;
    return JsonOfList(AsstRowsOf(c.Store, TFaQuest::StaticMeta, "Created", c.Arg(0).Int, 0, arena));
}

// A link's key without reading the linked row.
qint64 AsstLinkKey(TDBObject* aObject, const char* aField) {
    const TFieldMeta* f = aObject ? aObject->ClassMeta().FindField(QLatin1StringView(aField)) : nullptr;
    return f && f->Kind == TFieldKind::Link ? TServerStore::LinkKey(f->Link(aObject)) : 0;
}

bool AsstMemberExists(TServerStore& aStore, const TDBObject* aMember) {
    const qint64 id = TServerStore::KeyOf(aMember);
    return id > 0 && aStore.ClassOf(TMember::StaticMeta, id);
}

bool AsstTrainerExists(TServerStore& aStore, const TDBObject* aTrainer) {
    const qint64 id = TServerStore::KeyOf(aTrainer);
    return id > 0 && aStore.ClassOf(TTrainer::StaticMeta, id);
}

// An assessment needs a questionnaire: the one it had, else the member's
// newest, else an empty one made for it.
qint64 AsstQuestionnaireFor(TServerStore& aStore, qint64 aMemberId, qint64 aTrainerId, TObjectArena& aArena) {
    const qint64 newest = FirstKey(aStore,
                                   QStringLiteral("SELECT \"Id\" FROM \"FaQuest\" WHERE \"MemberId\" = ? "
                                                  "ORDER BY \"Created\" DESC, \"Id\" DESC LIMIT 1"),
                                   {aMemberId});
    if (newest > 0) return newest;
    auto* q = aArena.Make<TFaQuest>();
    const TDateTime now = NowOf(aStore);
    q->SetCreated(now);
    q->SetRecVersion(now);
    q->SetMemberId(Ref<TMember>(aArena, aMemberId));
    q->SetTrainerId(Ref<TTrainer>(aArena, aTrainerId));
    return aStore.Save(q);
}

QByteArray FAsstSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* a = dynamic_cast<TFAsst*>(DecodeEntity(c.Arg(0), TFAsst::StaticMeta, serializer));
    if (!a) throw BadRequest(QStringLiteral("Avaliação ilegível."));
    const bool notify = c.Arg(1).Bool;
    if (!AsstMemberExists(c.Store, a->MemberId()))
        return Refused(AsstNoMember(), a->Id());
    if (!AsstTrainerExists(c.Store, a->TrainerId())) return Refused(AsstNoTrainer(), a->Id());
    if (!a->FaMeasuId()) return Refused(QStringLiteral("Avaliação sem medições."), a->Id());
    TObjectArena arena;
    const qint64 member = TServerStore::KeyOf(a->MemberId());
    if (a->Id() > 0) {
        auto* stored = LoadAs<TFAsst>(c.Store, a->Id(), arena);
        if (!stored) return Refused(QStringLiteral("A avaliação já não existe."), a->Id());
        if (AsstLinkKey(stored, "FMemberId") != member)
            return Refused(QStringLiteral("A avaliação pertence a outro cliente."), a->Id());
        // The measures stay the row they were.
        a->FaMeasuId()->SetId(AsstLinkKey(stored, "FFaMeasuId"));
        if (AsstLinkKey(a, "FFaQuestId") <= 0) a->SetFaQuestId(Ref<TFaQuest>(arena, AsstLinkKey(stored, "FFaQuestId")));
    } else {
        a->FaMeasuId()->SetId(0);
    }
    if (AsstLinkKey(a, "FFaQuestId") <= 0 || !c.Store.ClassOf(TFaQuest::StaticMeta, AsstLinkKey(a, "FFaQuestId")))
        a->SetFaQuestId(
            Ref<TFaQuest>(arena, AsstQuestionnaireFor(c.Store, member, TServerStore::KeyOf(a->TrainerId()), arena)));
    const TDateTime now = NowOf(c.Store);
    a->SetRecVersion(now);
    const bool inserted = a->Id() == 0;
    const qint64 id = c.Store.Save(a);
    if (notify) {
        auto* n = arena.Make<TNotify>();
        n->SetNotifyDate(now);
        n->SetCreated(now);
        n->SetRecVersion(now);
        n->SetDescription(QStringLiteral("Tem uma nova avaliação física de %1.")
                              .arg(a->FitAsstDate().Date().toString(QStringLiteral("dd-MM-yyyy"))));
        n->SetEntityId(Ref<TEntity>(arena, member));
        if (auto* m = LoadAs<TMember>(c.Store, member, arena))
            n->SetClubId(Ref<TClub>(arena, AsstLinkKey(m, "FClubId")));
        c.Store.Save(n);
    }
    return ResponseRecord(true, inserted ? TSysCRUDOperation::PInserted : TSysCRUDOperation::PUpdated, id);
}

QByteArray FAsstDelete(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* a = dynamic_cast<TFAsst*>(DecodeEntity(c.Arg(0), TFAsst::StaticMeta, serializer));
    const qint64 id = a ? a->Id() : 0;
    if (id <= 0 || !c.Store.Delete(TFAsst::StaticMeta, id)) return Refused(QStringLiteral("O registo já não existe."), id);
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
}

QByteArray FaQuestSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* q = dynamic_cast<TFaQuest*>(DecodeEntity(c.Arg(0), TFaQuest::StaticMeta, serializer));
    if (!q) throw BadRequest(QStringLiteral("Questionário ilegível."));
    if (!AsstMemberExists(c.Store, q->MemberId())) return Refused(AsstNoMember(), q->Id());
    if (!AsstTrainerExists(c.Store, q->TrainerId())) return Refused(AsstNoTrainer(), q->Id());
    TObjectArena arena;
    if (q->Id() > 0) {
        auto* stored = LoadAs<TFaQuest>(c.Store, q->Id(), arena);
        if (!stored) return Refused(QStringLiteral("O questionário já não existe."), q->Id());
        if (AsstLinkKey(stored, "FMemberId") != TServerStore::KeyOf(q->MemberId()))
            return Refused(QStringLiteral("O questionário pertence a outro cliente."), q->Id());
    }
    q->SetRecVersion(NowOf(c.Store));
    return SaveAndAnswer(c, q);
}

QByteArray FaQuestDelete(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* q = dynamic_cast<TFaQuest*>(DecodeEntity(c.Arg(0), TFaQuest::StaticMeta, serializer));
    const qint64 id = q ? q->Id() : 0;
    if (id <= 0 || !c.Store.ClassOf(TFaQuest::StaticMeta, id)) return Refused(QStringLiteral("O registo já não existe."), id);
    if (c.Store.Count(TFAsst::StaticMeta, QStringLiteral("\"FaQuestId\" = ?"), {id}) > 0)
        return Refused(QStringLiteral("O questionário está associado a uma avaliação física.\r\nNão é possível eliminar"), id);
    c.Store.Delete(TFaQuest::StaticMeta, id);
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
}

}  // namespace

VANTOR_SERVER_METHODS(Assessments) {
    using A = TAccessRule;
    aMethods.Read("TSMFAsst.GetBy2", A::Screen(kAsstView), &FAsstGetBy2);
    aMethods.Read("TSMFAsst.GetLastAssessment", A::Screen(kAsstView), &FAsstGetLast);
    aMethods.Read("TSMNutAsst.GetLastAssessment", A::BackOffice(), &NutAsstGetLast);
    aMethods.Write("TSMFAsst.SaveUpdate", A::Screen(kAsstEdit), &FAsstSaveUpdate);
    aMethods.Write("TSMFAsst.Delete", A::Screen(kAsstEdit), &FAsstDelete);
    aMethods.Guard("TSMFAsst.Get", A::Screen(kAsstView));
    aMethods.Read("TSMFaQuest.GetAllByMember", A::Screen(kAsstView), &FaQuestGetAllByMember);
    aMethods.Write("TSMFaQuest.SaveUpdate", A::Screen(kAsstEdit), &FaQuestSaveUpdate);
    aMethods.Write("TSMFaQuest.Delete", A::Screen(kAsstEdit), &FaQuestDelete);
}
