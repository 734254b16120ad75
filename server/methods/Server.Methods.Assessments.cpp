// Physical assessments and health questionnaires: a member's history
// oldest first, the last n of the physical and nutrition assessments, the
// save of an assessment with its measures (and, when asked, an app notice
// for the member), and the questionnaire's save and delete, checked to keep
// their member and trainer links. Rules: docs/server.md.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.MemberRecords.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include <algorithm>

using namespace ServerKit;

namespace {

// The reads below pass this number to A::Screen, except the nutrition one, which takes the
// BackOffice rule. The saves and deletes pass kAsstEdit instead.
constexpr quint16 kAsstView = 706;
constexpr quint16 kAsstEdit = 707;

// Built once and shared by both saves, so an assessment and a questionnaire refuse an unknown
// member with the same words.
const QString& AsstNoMember() {
    static const QString text = QStringLiteral("Cliente inexistente.");
    return text;
}
const QString& AsstNoTrainer() {
    static const QString text = QStringLiteral("Campos de preenchimento obrigatório: \r\nProfessor");
    return text;
}

QByteArray FAsstGetBy2(TCallContext& c) {
    TObjectArena arena;
    return JsonOfList(MemberRowsOf(c.Store, TFAsst::StaticMeta, "FitAsstDate", c.Arg(0).Int, arena));
}

QByteArray FAsstGetLast(TCallContext& c) {
    TObjectArena arena;
    // The clamp runs on the 64-bit value before it is narrowed to int: 5000 becomes 1000, and -3
    // becomes 0.
    const int n = int(std::clamp<qint64>(c.Arg(1).Int, 0, 1000));
    // Zero is answered here with an empty list. MemberRowsOf is called without a count when the
    // whole history is wanted, as in FAsstGetBy2, so a count of none is kept away from it.
    if (n == 0) return JsonOfList({});
    return JsonOfList(MemberRowsOf(c.Store, TFAsst::StaticMeta, "FitAsstDate", c.Arg(0).Int, arena, n));
}

QByteArray NutAsstGetLast(TCallContext& c) {
    TObjectArena arena;
    const int n = int(std::clamp<qint64>(c.Arg(1).Int, 0, 1000));
    if (n == 0) return JsonOfList({});
    return JsonOfList(MemberRowsOf(c.Store, TNutAsst::StaticMeta, "NutAsstDate", c.Arg(0).Int, arena, n));
}

// Questionnaires have no assessment date of their own, so the history goes by their creation date.
QByteArray FaQuestGetAllByMember(TCallContext& c) {
    TObjectArena arena;
    return JsonOfList(MemberRowsOf(c.Store, TFaQuest::StaticMeta, "Created", c.Arg(0).Int, arena));
}

bool AsstMemberExists(TServerStore& aStore, const TDBObject* aMember) {
    const qint64 id = TServerStore::KeyOf(aMember);
    // The key is tested first, so a link without a positive key is refused without asking the
    // store.
    return id > 0 && aStore.ClassOf(TMember::StaticMeta, id);
}

bool AsstTrainerExists(TServerStore& aStore, const TDBObject* aTrainer) {
    const qint64 id = TServerStore::KeyOf(aTrainer);
    return id > 0 && aStore.ClassOf(TTrainer::StaticMeta, id);
}

// An assessment needs a questionnaire: the one it had, else the member's
// newest, else an empty one made for it.
qint64 AsstQuestionnaireFor(TServerStore& aStore, qint64 aMemberId, qint64 aTrainerId, TObjectArena& aArena) {
    // The second sort key settles a tie: of two questionnaires created at the same instant, the
    // one with the higher key is taken.
    const qint64 newest = FirstKey(aStore,
                                   QStringLiteral("SELECT \"Id\" FROM \"FaQuest\" WHERE \"MemberId\" = ? "
                                                  "ORDER BY \"Created\" DESC, \"Id\" DESC LIMIT 1"),
                                   {aMemberId});
    if (newest > 0) return newest;
    // The new questionnaire takes the member and trainer of the assessment being saved. It is
    // stored at once because the assessment needs its key to link to.
    auto* q = aArena.Make<TFaQuest>();
    const TDateTime now = NowOf(aStore);
    q->SetCreated(now);
    q->SetRecVersion(now);
    q->SetMemberId(Ref<TMember>(aArena, aMemberId));
    q->SetTrainerId(Ref<TTrainer>(aArena, aTrainerId));
    return aStore.Save(q);
}

// Member, trainer, measures and ownership are all checked before anything is written. After that
// the links to measures and questionnaire are settled, and only then is the assessment saved.
QByteArray FAsstSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* a = dynamic_cast<TFAsst*>(DecodeEntity(c.Arg(0), TFAsst::StaticMeta, serializer));
    if (!a) throw BadRequest(QStringLiteral("Avaliação ilegível."));
    const bool notify = c.Arg(1).Bool;
    if (!AsstMemberExists(c.Store, a->MemberId()))
        return Refused(AsstNoMember(), a->Id());
    if (!AsstTrainerExists(c.Store, a->TrainerId())) return Refused(AsstNoTrainer(), a->Id());
    // Needed before the measures' key is set further down, which goes through this pointer.
    if (!a->FaMeasuId()) return Refused(QStringLiteral("Avaliação sem medições."), a->Id());
    TObjectArena arena;
    const qint64 member = TServerStore::KeyOf(a->MemberId());
    TFAsst* stored = nullptr;
    // An empty answer means the save may go on. For a new assessment stored stays null, which the
    // next steps read as "no earlier links to keep".
    const QByteArray refused = StoredOfMember(c.Store, arena, a, member, stored, QStringLiteral("A avaliação já não existe."),
                                              QStringLiteral("A avaliação pertence a outro cliente."));
    if (!refused.isEmpty()) return refused;
    // The measures stay the row they were.
    a->FaMeasuId()->SetId(stored ? LinkKeyOf(stored, "FFaMeasuId") : 0);
    // A save that names no questionnaire keeps the one the stored assessment had, rather than
    // moving to the member's newest.
    if (stored && LinkKeyOf(a, "FFaQuestId") <= 0) a->SetFaQuestId(Ref<TFaQuest>(arena, LinkKeyOf(stored, "FFaQuestId")));
    // Catches two cases: still no link after the step above, and a link whose questionnaire no
    // longer exists. Either way the assessment gets the member's newest one, or an empty one made
    // now.
    if (LinkKeyOf(a, "FFaQuestId") <= 0 || !c.Store.ClassOf(TFaQuest::StaticMeta, LinkKeyOf(a, "FFaQuestId")))
        a->SetFaQuestId(
            Ref<TFaQuest>(arena, AsstQuestionnaireFor(c.Store, member, TServerStore::KeyOf(a->TrainerId()), arena)));
    return SaveWithNotice(c.Store, arena, a, member, notify,
                          QStringLiteral("Tem uma nova avaliação física de %1.")
                              .arg(a->FitAsstDate().Date().toString(QStringLiteral("dd-MM-yyyy"))));
}

QByteArray FAsstDelete(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* a = dynamic_cast<TFAsst*>(DecodeEntity(c.Arg(0), TFAsst::StaticMeta, serializer));
    const qint64 id = a ? a->Id() : 0;
    // An unreadable record counts as id 0, so it gets the same refusal as a row that is already
    // gone.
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
    // Only a questionnaire with a key has a stored row to compare with; a new one goes straight to
    // the save.
    if (q->Id() > 0) {
        auto* stored = LoadAs<TFaQuest>(c.Store, q->Id(), arena);
        if (!stored) return Refused(QStringLiteral("O questionário já não existe."), q->Id());
        // The stored member decides: a questionnaire of member 10 sent back with member 11 is
        // refused, so a save cannot move it between members.
        if (LinkKeyOf(stored, "FMemberId") != TServerStore::KeyOf(q->MemberId()))
            return Refused(QStringLiteral("O questionário pertence a outro cliente."), q->Id());
    }
    return SaveAndAnswer(c, q);
}

QByteArray FaQuestDelete(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* q = dynamic_cast<TFaQuest*>(DecodeEntity(c.Arg(0), TFaQuest::StaticMeta, serializer));
    const qint64 id = q ? q->Id() : 0;
    if (id <= 0 || !c.Store.ClassOf(TFaQuest::StaticMeta, id)) return Refused(QStringLiteral("O registo já não existe."), id);
    // One linked assessment is enough to refuse. The test comes before the delete so that no
    // assessment is left pointing at a missing questionnaire.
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
    // Guard sets an access rule for this name without giving a handler here.
    aMethods.Guard("TSMFAsst.Get", A::Screen(kAsstView));
    aMethods.Read("TSMFaQuest.GetAllByMember", A::Screen(kAsstView), &FaQuestGetAllByMember);
    aMethods.Write("TSMFaQuest.SaveUpdate", A::Screen(kAsstEdit), &FaQuestSaveUpdate);
    aMethods.Write("TSMFaQuest.Delete", A::Screen(kAsstEdit), &FaQuestDelete);
}
