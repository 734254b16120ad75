// Nutrition assessments: a member's history oldest first, the save of an
// assessment with its measures (and, when asked, an app notice for the
// member), checked to keep its member, nutritionist and measures, and the
// delete (the measures go with the assessment). Rules: docs/server.md.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.MemberRecords.h"
#include "Server.Methods.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

// The text is built on the first call and kept in a static, so the returned reference stays valid
// after the call ends.
const QString& NutAsstNoNutrio() {
    static const QString text = QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista");
    return text;
}

// The rows are loaded into the local arena, so the JSON has to be built before the method returns.
QByteArray NutAsstGetAllByMember(TCallContext& c) {
    TObjectArena arena;
    return JsonOfList(MemberRowsOf(c.Store, TNutAsst::StaticMeta, "NutAsstDate", c.Arg(0).Int, arena));
}

// Every check runs before the save, and the first one that fails ends the call with nothing
// written. An unreadable argument throws; the other failures answer a refusal carrying the
// assessment's id.
QByteArray NutAsstSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* a = dynamic_cast<TNutAsst*>(DecodeEntity(c.Arg(0), TNutAsst::StaticMeta, serializer));
    if (!a) throw BadRequest(QStringLiteral("Avaliação ilegível."));
    const bool notify = c.Arg(1).Bool;
    const qint64 member = TServerStore::KeyOf(a->MemberId());
    // A positive key is not enough: the store must also know it as a member.
    if (member <= 0 || !c.Store.ClassOf(TMember::StaticMeta, member))
        return Refused(QStringLiteral("Cliente inexistente."), a->Id());
    const qint64 nutrio = TServerStore::KeyOf(a->NutrioId());
    if (nutrio <= 0 || !c.Store.ClassOf(TNutrio::StaticMeta, nutrio)) return Refused(NutAsstNoNutrio(), a->Id());
    if (!a->NutMeasId()) return Refused(QStringLiteral("Avaliação sem medições."), a->Id());
    TObjectArena arena;
    TNutAsst* stored = nullptr;
    // An empty result means go on. The call also fills stored, which stays null when there is no
    // earlier row, and the measures' key depends on it: if the stored row links measures 40 and
    // the client sends 7, 40 is saved; without a stored row the key becomes 0.
    const QByteArray refused = StoredOfMember(c.Store, arena, a, member, stored, QStringLiteral("A avaliação já não existe."),
                                              QStringLiteral("A avaliação pertence a outro cliente."));
    if (!refused.isEmpty()) return refused;
    // The measures stay the row they were (a client's id is not trusted).
    a->NutMeasId()->SetId(stored ? LinkKeyOf(stored, "FNutMeasId") : 0);
    // The notice carries the assessment's own date, not today's: 5 March 2024 reads 05-03-2024.
    return SaveWithNotice(c.Store, arena, a, member, notify,
                          QStringLiteral("Tem uma nova avaliação nutricional de %1.")
                              .arg(a->NutAsstDate().Date().toString(QStringLiteral("dd-MM-yyyy"))));
}

// Only the id is taken from the client's object; the link to the measures comes from the stored
// row.
QByteArray NutAsstDelete(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* a = dynamic_cast<TNutAsst*>(DecodeEntity(c.Arg(0), TNutAsst::StaticMeta, serializer));
    const qint64 id = a ? a->Id() : 0;
    TObjectArena arena;
    auto* stored = LoadAs<TNutAsst>(c.Store, id, arena);
    if (!stored) return Refused(QStringLiteral("O registo já não existe."), id);
    const qint64 measures = LinkKeyOf(stored, "FNutMeasId");
    c.Store.Delete(TNutAsst::StaticMeta, id);
    // The measures go after the assessment that links to them. A missing link or row is skipped,
    // and the delete still answers success.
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
