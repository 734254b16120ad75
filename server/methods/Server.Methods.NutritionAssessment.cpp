// Nutrition assessments: a member's history oldest first, the save of an
// assessment with its measures (and, when asked, an app notice for the
// member), checked to keep its member, nutritionist and measures, and the
// delete (the measures go with the assessment). Rules: docs/server.md.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

const QString& NutAsstNoNutrio() {
    static const QString text = QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista");
    return text;
}

qint64 NutAsstLinkKey(TDBObject* aObject, const char* aField) {
    const TFieldMeta* f = aObject ? aObject->ClassMeta().FindField(QLatin1StringView(aField)) : nullptr;
    return f && f->Kind == TFieldKind::Link ? TServerStore::LinkKey(f->Link(aObject)) : 0;
}

QByteArray NutAsstGetAllByMember(TCallContext& c) {
    QList<qint64> ids;
    {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"Id\" FROM \"NutAsst\" WHERE \"MemberId\" = ? "
                                                  "ORDER BY \"NutAsstDate\", \"Id\""),
                                   {c.Arg(0).Int});
        while (q.next()) ids << q.value(0).toLongLong();
        q.finish();
    }
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (qint64 id : ids)
        if (TDBObject* o = c.Store.Load(TNutAsst::StaticMeta, id, arena)) rows << o;
    return JsonOfList(rows);
}

QByteArray NutAsstSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* a = dynamic_cast<TNutAsst*>(DecodeEntity(c.Arg(0), TNutAsst::StaticMeta, serializer));
    if (!a) throw BadRequest(QStringLiteral("Avaliação ilegível."));
    const bool notify = c.Arg(1).Bool;
    const qint64 member = TServerStore::KeyOf(a->MemberId());
    if (member <= 0 || !c.Store.ClassOf(TMember::StaticMeta, member))
        return Refused(QStringLiteral("Cliente inexistente."), a->Id());
    const qint64 nutrio = TServerStore::KeyOf(a->NutrioId());
    if (nutrio <= 0 || !c.Store.ClassOf(TNutrio::StaticMeta, nutrio)) return Refused(NutAsstNoNutrio(), a->Id());
    if (!a->NutMeasId()) return Refused(QStringLiteral("Avaliação sem medições."), a->Id());
    TObjectArena arena;
    if (a->Id() > 0) {
        auto* stored = LoadAs<TNutAsst>(c.Store, a->Id(), arena);
        if (!stored) return Refused(QStringLiteral("A avaliação já não existe."), a->Id());
        if (NutAsstLinkKey(stored, "FMemberId") != member)
            return Refused(QStringLiteral("A avaliação pertence a outro cliente."), a->Id());
        // The measures stay the row they were (a client's id is not trusted).
        a->NutMeasId()->SetId(NutAsstLinkKey(stored, "FNutMeasId"));
    } else {
        a->NutMeasId()->SetId(0);
    }
    const TDateTime now = NowOf(c.Store);
    a->SetRecVersion(now);
    const bool inserted = a->Id() == 0;
    const qint64 id = c.Store.Save(a);
    if (notify) {
        auto* n = arena.Make<TNotify>();
        n->SetNotifyDate(now);
        n->SetCreated(now);
        n->SetRecVersion(now);
        n->SetDescription(QStringLiteral("Tem uma nova avaliação nutricional de %1.")
                              .arg(a->NutAsstDate().Date().toString(QStringLiteral("dd-MM-yyyy"))));
        n->SetEntityId(Ref<TEntity>(arena, member));
        if (auto* m = LoadAs<TMember>(c.Store, member, arena)) n->SetClubId(Ref<TClub>(arena, NutAsstLinkKey(m, "FClubId")));
        c.Store.Save(n);
    }
    return ResponseRecord(true, inserted ? TSysCRUDOperation::PInserted : TSysCRUDOperation::PUpdated, id);
}

QByteArray NutAsstDelete(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* a = dynamic_cast<TNutAsst*>(DecodeEntity(c.Arg(0), TNutAsst::StaticMeta, serializer));
    const qint64 id = a ? a->Id() : 0;
    TObjectArena arena;
    auto* stored = LoadAs<TNutAsst>(c.Store, id, arena);
    if (!stored) return Refused(QStringLiteral("O registo já não existe."), id);
    const qint64 measures = NutAsstLinkKey(stored, "FNutMeasId");
    c.Store.Delete(TNutAsst::StaticMeta, id);
    if (measures > 0 && c.Store.ClassOf(TNutMeas::StaticMeta, measures)) c.Store.Delete(TNutMeas::StaticMeta, measures);
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
}

}  // namespace

VANTOR_SERVER_METHODS(NutritionAssessment) {
    using A = TAccessRule;
    aMethods.Read("TSMNutAsst.GetAllByMember", A::BackOffice(), &NutAsstGetAllByMember);
    aMethods.Write("TSMNutAsst.SaveUpdate", A::BackOffice(), &NutAsstSaveUpdate);
    aMethods.Write("TSMNutAsst.Delete", A::BackOffice(), &NutAsstDelete);
}
