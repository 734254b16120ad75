// Nutrition questionnaires and food diaries on the stand-in: a member's
// records oldest first, saves refused without a nutritionist, with an answer
// out of range or for another member, and a diary saved whole (a meal left
// out is removed, a new one inserted, a repeated meal type or another
// diary's meal refused with nothing written), its meals in time order.

#include "ServerTestEnv.h"

#include "DB.Client.NutHabi.h"
#include "DB.Client.NutQues.h"
#include "DB.Schema.h"
#include "Sys.Response.Test.h"

namespace {

using namespace ServerTest;

class ServerNutritionRecords : public TSignedInFixture {
protected:
    // Takes the lowest member id with more than one diary. The order check needs a pair to
    // compare, and the diary test needs a second diary to borrow a meal from.
    static qint64 MemberWithDiaries() {
        return Key(QStringLiteral("SELECT \"MemberId\" FROM \"NutHabi\" GROUP BY \"MemberId\" HAVING count(*) > 1 ORDER BY \"MemberId\" LIMIT 1"));
    }
    // Lowest member id that is not aNot: with members 1, 2 and 3, passing 1 gives 2 and passing 2
    // gives 1.
    static qint64 OtherMember(qint64 aNot) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Member\" WHERE \"Id\" <> ? ORDER BY \"Id\" LIMIT 1"), {aNot});
    }
};

TEST_F(ServerNutritionRecords, RecordsComeOldestFirstWithMealsInTimeOrder) {
    const qint64 member = MemberWithDiaries();
    ASSERT_GT(member, 0);
    TDBClientNutHabi diaries;
    auto list = diaries.GetAllByMember(qint32(member));
    ASSERT_TRUE(list);
    ASSERT_GE(list->Count(), 2);
    // Starts at 1 because each step compares with the record before. Two records of the same date
    // may come in either order, hence LE and not LT.
    for (qsizetype i = 1; i < list->Count(); ++i) EXPECT_LE(list->At(i - 1)->NutHabiDate(), list->At(i)->NutHabiDate());
    for (TNutHabi* d : *list) {
        // The bounds hold for the seeded diaries, which is why this test must see them as the seed
        // left them.
        EXPECT_GE(d->NutHItmList().Count(), 3);
        EXPECT_LE(d->NutHItmList().Count(), 5);
        // Compares the time of day alone, so a date kept in MealTime has no influence on the
        // order.
        for (qsizetype i = 1; i < d->NutHItmList().Count(); ++i)
            EXPECT_LE(d->NutHItmList().At(i - 1)->MealTime().MsOfDay(), d->NutHItmList().At(i)->MealTime().MsOfDay());
        ASSERT_TRUE(d->NutrioId());
    }
    TDBClientNutQues questionnaires;
    auto ques = questionnaires.GetBy(qint32(member));
    ASSERT_TRUE(ques);
    ASSERT_GE(ques->Count(), 1);
    for (qsizetype i = 1; i < ques->Count(); ++i) EXPECT_LE(ques->At(i - 1)->NutQuestDate(), ques->At(i)->NutQuestDate());
    // Another member's records never come.
    for (TNutQues* q : *ques) EXPECT_EQ(q->MemberId()->Id(), member);
    // The result is followed without a null check: for member 0 the client must give an empty
    // list, neither null nor the records of all members.
    EXPECT_EQ(questionnaires.GetBy(0)->Count(), 0);
}

// Sends the same stored questionnaire five times with one change each. The four refusals come
// first and the accepted save last, so the stored values read afterwards are those of the last
// case.
TEST_F(ServerNutritionRecords, QuestionnaireSavesAreChecked) {
    const qint64 member = MemberWithDiaries();
    TDBClientNutQues client;
    auto list = client.GetBy(qint32(member));
    ASSERT_TRUE(list && list->Count() > 0);
    TNutQues* q = list->At(0);
    const qint64 id = q->Id();
    // Taken before the loop: a save that inserted a copy instead of updating the record would
    // raise it.
    const qint64 count = Key(QStringLiteral("SELECT count(*) FROM \"NutQues\""));

    // Message is compared only when Success is false; the accepted case leaves it empty. Change
    // gets the arena so that a case can make objects that last until the save.
    struct TCase {
        const char* Name;
        std::function<void(TNutQues&, TObjectArena&)> Change;
        bool Success;
        QString Message;
    };
    const QList<TCase> cases = {
        {"no nutritionist", [](TNutQues& r, TObjectArena&) { r.SetNutrioId(nullptr); }, false,
         QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista")},
        {"yes/no answer 3", [](TNutQues& r, TObjectArena&) { r.SetPregnant(3); }, false,
         QStringLiteral("O questionário tem respostas inválidas.")},
        {"sleep -1", [](TNutQues& r, TObjectArena&) { r.SetSleepQualityId(-1); }, false,
         QStringLiteral("O questionário tem respostas inválidas.")},
        {"moved to another member",
         [member](TNutQues& r, TObjectArena& a) {
             // The arena belongs to the loop body, so this member outlives the lambda and still
             // exists when SaveUpdate runs.
             auto* m = a.Make<TMember>();
             m->SetId(OtherMember(member));
             r.SetMemberId(m);
         },
         false, QStringLiteral("O questionário pertence a outro cliente.")},
        {"every answer at its last value",
         [](TNutQues& r, TObjectArena&) {
             // The sleep answer 8 and the pregnancy answer 1 are read back after the loop;
             // changing either here changes the number expected there.
             r.SetBowelFunctionId(4);
             r.SetSleepQualityId(8);
             r.SetPhysicalActivityId(5);
             r.SetHumanRaceId(3);
             r.SetWaterIntakeId(7);
             r.SetSmoker(2);
             r.SetPregnant(1);
         },
         true, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Read again for each case so that no change carries over. With the nutritionist still
        // cleared by the first case, the next ones would be refused for that reason and not their
        // own.
        auto fresh = client.GetBy(qint32(member));
        TNutQues* r = nullptr;
        // Found by id, not by position. It also guards the refused move: had it been stored, the
        // record would no longer be in this member's list and the assertion below would stop the
        // test.
        for (TNutQues* x : *fresh)
            if (x->Id() == id) r = x;
        ASSERT_TRUE(r);
        TObjectArena arena;
        c.Change(*r, arena);
        auto answer = client.SaveUpdate(r);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->Success(), c.Success);
        if (!c.Success) {
            EXPECT_EQ(answer->MessageX(), c.Message);
        }
    }
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutQues\""), {}), count);
    // Checks two answers with one number: sleep 8 * 10 + pregnancy 1 = 81, the values of the
    // accepted case.
    EXPECT_EQ(Key(QStringLiteral("SELECT \"SleepQualityId\" * 10 + \"Pregnant\" FROM \"NutQues\" WHERE \"Id\" = ?"), {id}), 81);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"MemberId\" FROM \"NutQues\" WHERE \"Id\" = ?"), {id}), member);

    // q comes from the first list, read before the loop, and still carries the id. Deleting it a
    // second time must be answered with a refusal and a message, not reported as another success.
    auto gone = client.Delete(q);
    ASSERT_TRUE(gone && gone->Success());
    auto again = client.Delete(q);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->Success());
    EXPECT_EQ(again->MessageX(), QStringLiteral("O registo já não existe."));
}

// Works on the member's last diary and uses the first one as the source of a foreign meal. The
// refused saves come before the accepted one, because they rely on the meals still being as they
// were stored.
TEST_F(ServerNutritionRecords, DiaryIsSavedWholeAndItsMealsChecked) {
    const qint64 member = MemberWithDiaries();
    TDBClientNutHabi client;
    auto list = client.GetAllByMember(qint32(member));
    ASSERT_TRUE(list && list->Count() >= 2);
    TNutHabi* diary = list->At(list->Count() - 1);
    TNutHabi* other = list->At(0);
    const qint64 id = diary->Id();
    ASSERT_GE(diary->NutHItmList().Count(), 3);
    // Kept as an id because the meal is later removed from the list, and its row must then be
    // looked up without it.
    const qint64 left = diary->NutHItmList().At(0)->Id();
    // Lowest meal type the diary does not use yet, so that a meal of this type cannot be refused
    // as a repeat. A diary with types 1, 2 and 4 gives 3.
    const qint64 type = Key(QStringLiteral("SELECT \"Id\" FROM \"NutMTyp\" WHERE \"Id\" NOT IN (SELECT \"NutMTypId\" FROM \"NutHItm\" "
                                           "WHERE \"NutHabiId\" = ?) ORDER BY \"Id\" LIMIT 1"),
                            {id});
    ASSERT_GT(type, 0);
    const qint64 meals = diary->NutHItmList().Count();
    const qint64 allMeals = Key(QStringLiteral("SELECT count(*) FROM \"NutHItm\""));

    TObjectArena arena;
    // Makes a meal for the diary under test without setting an id, which is how a new meal is told
    // from a stored one. It does not add the meal to the list; the caller does.
    auto newMeal = [&](qint64 aType) {
        auto* t = arena.Make<TNutMTyp>();
        t->SetId(aType);
        auto* i = arena.Make<TNutHItm>();
        i->SetMealTime(TDateTime::FromTime(16, 0));
        i->SetFoodDescription(QStringLiteral("Nova"));
        i->SetNutMTypId(t);
        i->SetNutHabiId(diary);
        return i;
    };
    // Refused, nothing written: a repeated meal type, a meal of another diary.
    {
        // Takes the type of the second meal, so the list holds that type twice.
        TNutHItm* repeated = newMeal(diary->NutHItmList().At(1)->NutMTypId()->Id());
        diary->NutHItmList().Add(repeated);
        auto answer = client.SaveUpdate(diary);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->Success());
        EXPECT_EQ(answer->MessageX(), QStringLiteral("A refeição já foi associada ao plano. Não é possível duplicar."));
        // Taken out again, or the next save would still contain the repeated type and could be
        // refused with this message instead of its own.
        diary->NutHItmList().Remove(repeated);
    }
    {
        TNutHItm* foreign = other->NutHItmList().At(0);
        TNutHItm* moved = newMeal(type);
        // Only the id is foreign. The meal has an unused type and points to this diary, so neither
        // of those can be the reason for the refusal.
        moved->SetId(foreign->Id());
        diary->NutHItmList().Add(moved);
        auto answer = client.SaveUpdate(diary);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->Success());
        EXPECT_EQ(answer->MessageX(), QStringLiteral("A refeição não pertence a este diário."));
        diary->NutHItmList().Remove(moved);
        // The foreign meal must still hang on its own diary after the refusal.
        EXPECT_EQ(Key(QStringLiteral("SELECT \"NutHabiId\" FROM \"NutHItm\" WHERE \"Id\" = ?"), {foreign->Id()}), other->Id());
    }
    // Counts the meals of all diaries, so a meal written to another diary by a refused save would
    // show as well.
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutHItm\"")), allMeals);

    // The first meal left out, a new one in: the stored list is the list sent.
    diary->NutHItmList().Remove(diary->NutHItmList().At(0));
    // One meal out and one in keeps the number the same, for example 4 - 1 + 1 = 4. The count
    // alone would not show the exchange, so the old id and the new type are checked too.
    diary->NutHItmList().Add(newMeal(type));
    auto answer = client.SaveUpdate(diary);
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->Success()) << answer->MessageX().toStdString();
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutHItm\" WHERE \"Id\" = ?"), {left}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutHItm\" WHERE \"NutHabiId\" = ?"), {id}), meals);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutHItm\" WHERE \"NutHabiId\" = ? AND \"NutMTypId\" = ?"), {id, type}), 1);

    // A diary without a nutritionist is refused; a delete takes its meals.
    diary->SetNutrioId(nullptr);
    auto refused = client.SaveUpdate(diary);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Success());
    EXPECT_EQ(refused->MessageX(), QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista"));
    // The object sent still has no nutritionist: the check that refused the save must not stop a
    // delete.
    auto deleted = client.Delete(diary);
    ASSERT_TRUE(deleted && deleted->Success());
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutHItm\" WHERE \"NutHabiId\" = ?"), {id}), 0);
}

}  // namespace
