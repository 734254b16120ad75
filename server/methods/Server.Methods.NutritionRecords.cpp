// Nutrition questionnaires and food diaries: a member's records oldest
// first by their date, saves checked to keep their member and nutritionist
// links and their coded answers in range, and diaries saved whole with
// their meals (meals left out are removed, new ones inserted). A diary's
// meals come back in time order. Rules: docs/server.md.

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

const QString& NutRecNoNutrio() {
    static const QString text = QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista");
    return text;
}

// The link must carry a positive key and that key must be stored as a member. A missing link and a
// key with no stored record are both answered with false.
bool NutRecMemberExists(TServerStore& aStore, const TDBObject* aMember) {
    const qint64 id = TServerStore::KeyOf(aMember);
    return id > 0 && aStore.ClassOf(TMember::StaticMeta, id);
}

bool NutRecNutrioExists(TServerStore& aStore, const TDBObject* aNutrio) {
    const qint64 id = TServerStore::KeyOf(aNutrio);
    return id > 0 && aStore.ClassOf(TNutrio::StaticMeta, id);
}

// A stored record of the same member, or the refusal to answer.
template <typename T>
QByteArray NutRecStoredCheck(TServerStore& aStore, T* aRecord, const QString& aGone, const QString& aOther) {
    // The stored record is loaded only for this check and its pointer is not passed on. An empty
    // answer lets the save go on. Any other answer is the refusal that the caller must return as
    // it stands.
    TObjectArena arena;
    T* stored = nullptr;
    return StoredOfMember(aStore, arena, aRecord, TServerStore::KeyOf(aRecord->MemberId()), stored, aGone, aOther);
}

QByteArray NutQuesGetBy(TCallContext& c) {
    TObjectArena arena;
    // The arena holds the rows, so it has to live until the JSON has been built from them.
    return JsonOfList(MemberRowsOf(c.Store, TNutQues::StaticMeta, "NutQuestDate", c.Arg(0).Int, arena));
}

// The coded answers and the values each may hold.
bool NutQuesAnswersInRange(const TNutQues& q) {
    // Both ends count: SleepQualityId accepts 0 to 8 and refuses -1 and 9. A new answer code in
    // the questionnaire needs its upper limit raised here, or every save that uses it is refused.
    const auto in = [](qint32 aValue, qint32 aLast) { return aValue >= 0 && aValue <= aLast; };
    return in(q.BowelFunctionId(), 4) && in(q.SleepQualityId(), 8) && in(q.PhysicalActivityId(), 5) && in(q.HumanRaceId(), 3) &&
           in(q.WaterIntakeId(), 7) && in(q.Smoker(), 2) && in(q.DrinkAlcohol(), 2) && in(q.Pregnant(), 2);
}

QByteArray NutQuesSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* q = dynamic_cast<TNutQues*>(DecodeEntity(c.Arg(0), TNutQues::StaticMeta, serializer));
    // A body that does not decode to a questionnaire is an error of the call and throws. The
    // broken rules below return a refusal with a message and the record's key instead. The first
    // rule that fails decides the message.
    if (!q) throw BadRequest(QStringLiteral("Questionário ilegível."));
    if (!NutRecMemberExists(c.Store, q->MemberId())) return Refused(QStringLiteral("Cliente inexistente."), q->Id());
    if (!NutRecNutrioExists(c.Store, q->NutrioId())) return Refused(NutRecNoNutrio(), q->Id());
    if (!NutQuesAnswersInRange(*q)) return Refused(QStringLiteral("O questionário tem respostas inválidas."), q->Id());
    if (q->NutQuestDate().IsZero()) return Refused(QStringLiteral("O questionário não tem data."), q->Id());
    const QByteArray refused = NutRecStoredCheck(c.Store, q, QStringLiteral("O questionário já não existe."),
                                                 QStringLiteral("O questionário pertence a outro cliente."));
    if (!refused.isEmpty()) return refused;
    return SaveAndAnswer(c, q);
}

template <typename T>
QByteArray NutRecDelete(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    // One body serves both record types, with T choosing the class to decode and delete. A body of
    // another type leaves the pointer null and the key 0, and so gets the same refusal as a record
    // that is gone.
    auto* r = dynamic_cast<T*>(DecodeEntity(c.Arg(0), T::StaticMeta, serializer));
    const qint64 id = r ? r->Id() : 0;
    if (id <= 0 || !c.Store.ClassOf(T::StaticMeta, id)) return Refused(QStringLiteral("O registo já não existe."), id);
    c.Store.Delete(T::StaticMeta, id);
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
}

// A diary's meals in time of day order (then key): the order they are
// eaten, whatever order they were saved in.
void NutHabiSortItems(TNutHabi& aDiary) {
    // The meals are copied out before the list is cleared and filled again in the new order. Meals
    // saved as 13:00, 08:00 (key 9) and 08:00 (key 4) come out as key 4, key 9 and then 13:00.
    QList<TDBObject*> items = aDiary.NutHItmList().RawItems();
    std::stable_sort(items.begin(), items.end(), [](TDBObject* a, TDBObject* b) {
        const auto* x = static_cast<TNutHItm*>(a);
        const auto* y = static_cast<TNutHItm*>(b);
        const qint64 tx = x->MealTime().MsOfDay();
        const qint64 ty = y->MealTime().MsOfDay();
        return tx != ty ? tx < ty : x->Id() < y->Id();
    });
    aDiary.NutHItmList().Clear();
    for (TDBObject* o : items) aDiary.NutHItmList().AddObject(o);
}

QByteArray NutHabiGetAllByMember(TCallContext& c) {
    TObjectArena arena;
    QList<TDBObject*> rows = MemberRowsOf(c.Store, TNutHabi::StaticMeta, "NutHabiDate", c.Arg(0).Int, arena);
    // The cast holds because the rows were read with TNutHabi's own metadata. Sorting changes only
    // the loaded objects, and the stored order stays as it was.
    for (TDBObject* o : rows) NutHabiSortItems(*static_cast<TNutHabi*>(o));
    return JsonOfList(rows);
}

QByteArray NutHabiSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* d = dynamic_cast<TNutHabi*>(DecodeEntity(c.Arg(0), TNutHabi::StaticMeta, serializer));
    if (!d) throw BadRequest(QStringLiteral("Diário ilegível."));
    if (!NutRecMemberExists(c.Store, d->MemberId())) return Refused(QStringLiteral("Cliente inexistente."), d->Id());
    if (!NutRecNutrioExists(c.Store, d->NutrioId())) return Refused(NutRecNoNutrio(), d->Id());
    if (d->NutHabiDate().IsZero()) return Refused(QStringLiteral("O diário não tem data."), d->Id());
    const QByteArray refused = NutRecStoredCheck(c.Store, d, QStringLiteral("O diário já não existe."),
                                                 QStringLiteral("O diário pertence a outro cliente."));
    if (!refused.isEmpty()) return refused;
    // Each meal: a meal type that exists, once per diary, and a stored meal
    // only of this diary (another diary's meal is never moved here).
    QSet<qint64> types;
    for (TNutHItm* item : d->NutHItmList()) {
        // Empty entries are passed over and take no part in the checks.
        if (!item) continue;
        const qint64 type = TServerStore::KeyOf(item->NutMTypId());
        if (type <= 0 || !c.Store.ClassOf(TNutMTyp::StaticMeta, type))
            return Refused(QStringLiteral("Refeição sem tipo de refeição."), d->Id());
        // Meal types are compared within the diary sent, so two meals of type 3 refuse the whole
        // save and nothing is written.
        if (types.contains(type))
            return Refused(QStringLiteral("A refeição já foi associada ao plano. Não é possível duplicar."), d->Id());
        types.insert(type);
        if (item->Id() > 0) {
            // The owner is read from the store, not taken from the client. A new diary has key 0,
            // so it can't bring in any meal that already has a key. A meal with key 0 is new and
            // skips this test.
            const qint64 owner = FirstKey(c.Store, QStringLiteral("SELECT \"NutHabiId\" FROM \"NutHItm\" WHERE \"Id\" = ?"), {item->Id()});
            if (owner == 0 || owner != d->Id()) return Refused(QStringLiteral("A refeição não pertence a este diário."), d->Id());
        }
    }
    return SaveAndAnswer(c, d);
}

}  // namespace

VANTOR_SERVER_METHODS(NutritionRecords) {
    using A = TAccessRule;
    aMethods.Read("TSMNutQues.GetBy", A::BackOffice(), &NutQuesGetBy);
    aMethods.Write("TSMNutQues.SaveUpdate", A::BackOffice(), &NutQuesSaveUpdate);
    aMethods.Write("TSMNutQues.Delete", A::BackOffice(), &NutRecDelete<TNutQues>);
    aMethods.Read("TSMNutHabi.GetAllByMember", A::BackOffice(), &NutHabiGetAllByMember);
    aMethods.Write("TSMNutHabi.SaveUpdate", A::BackOffice(), &NutHabiSaveUpdate);
    aMethods.Write("TSMNutHabi.Delete", A::BackOffice(), &NutRecDelete<TNutHabi>);
}
