// The nutritionist's record of a member on the stand-in: the member card of
// the nutritionists' wallet (the trainers' card, nothing invented), and the
// demo's consultations: coming nutrition assessments (types 3 and 11) with
// the nutritionist and an open nutrition task for the members with meal
// plans, as the record asks for them.

#include "ServerTestEnv.h"

#include "DB.Client.CalendarEvent.h"
#include "DB.Client.NutrioMemberWallet.h"
#include "DB.Client.TaskX.h"
#include "DB.Client.TrainerMemberWallet.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

namespace {

using namespace ServerTest;

class ServerNutritionConsult : public TSignedInFixture {
};

TEST_F(ServerNutritionConsult, TheNutritionistsCardIsTheTrainersCard) {
    const qint64 id = Member("S00002");
    ASSERT_GT(id, 0);
    TDBClientNutrioMemberWallet nutrio;
    TDBClientTrainerMemberWallet trainer;
    const TMemberDetailView* card = nutrio.GetMemberDetail(qint32(id));
    auto same = trainer.GetMemberDetail(qint32(id));
    ASSERT_NE(card, nullptr);
    ASSERT_NE(same.get(), nullptr);
    EXPECT_EQ(card->Id(), id);
    EXPECT_EQ(card->CustomCod(), QStringLiteral("S00002"));
    EXPECT_EQ(card->NutrioName(), same->NutrioName());
    EXPECT_EQ(card->GenderId(), same->GenderId());
    EXPECT_EQ(card->Birthday(), same->Birthday());
    EXPECT_EQ(card->PaymentOk(), same->PaymentOk());
    EXPECT_EQ(nutrio.GetMemberDetail(987654321), nullptr);
}

TEST_F(ServerNutritionConsult, MembersWithMealPlansHaveConsultationsAndATask) {
    const qint64 nutrio = Key(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = 'Diana Nutricionista'"));
    ASSERT_GT(nutrio, 0);
    // The seed's day.
    const TDateTime now = TDateTime::EncodeDateTime(2026, 1, 5, 9);
    // As the record asks with the older agenda: the event types but 7 and 8.
    TObjectArena arena;
    TDBList<TId> types;
    for (int t : {0, 10, 1, 2, 11, 3, 4, 9, 5, 6}) {
        auto* id = arena.Make<TId>();
        id->SetId(t);
        types.Add(id);
    }
    for (const char* code : {"S00001", "S00002", "S00003"}) {
        SCOPED_TRACE(code);
        const qint64 member = Member(code);
        ASSERT_GT(Key(QStringLiteral("SELECT COUNT(*) FROM \"NutPMbr\" WHERE \"MemberId\" = ?"), {member}), 0);
        TDBClientCalendarEvent events;
        const auto coming = events.GetAllEventView(now, now.AddDays(366), -9999999, qint32(member), -9999999, types, -9999999, true);
        ASSERT_TRUE(coming);
        int consultations = 0;
        for (const TEventView* e : *coming)
            if ((e->EventTypeId() == 3 || e->EventTypeId() == 11) && e->EntityIdOw() && e->EntityIdOw()->Id() == nutrio) ++consultations;
        EXPECT_EQ(consultations, 2);
        TDBClientTaskX tasks;
        const auto open = tasks.GetTaskXShortView(qint32(member), -9999999, 100);
        ASSERT_TRUE(open);
        int nutritionTasks = 0;
        for (const TTaskXShortView* t : *open)
            if (t->EventCategoryId() == 5) ++nutritionTasks;
        EXPECT_GE(nutritionTasks, 1);
    }
    // One member starts with a first consultation (type 11), and the seed's
    // month is left to the agenda's own demo.
    EXPECT_GT(Key(QStringLiteral("SELECT COUNT(*) FROM \"Event\" WHERE \"EventTypeId\" = 11 AND \"EntityIdOw\" = ?"), {nutrio}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Event\" WHERE \"EventTypeId\" IN (3, 11) AND \"EntityIdOw\" = ? AND \"StartEvent\" < ?"),
                  {nutrio, TDateTime::FromDate(2026, 2, 1).Ms()}),
              0);
    // The activity tab's demo member keeps its own.
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Event\" WHERE \"EventTypeId\" IN (3, 11) AND \"MemberId\" = ?"), {Member("S00004")}), 0);
}

}  // namespace
