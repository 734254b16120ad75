// The trainer's page on the stand-in: the member card (facts, staff, the
// payment state, nothing invented for a member without gender or birthday)
// and the entries and group classes of a period; the demo's appointments,
// tasks and open-ended plan.

#include "ServerTestEnv.h"

#include "DB.Client.AccReq.h"
#include "DB.Client.Ent_Pro.h"
#include "DB.Client.Member.h"
#include "DB.Client.TrainerMemberWallet.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Server.AreaKit.h"
#include "Server.Store.h"

namespace {

using namespace ServerTest;
using ServerKit::Ref;

class ServerTrainingPage : public TSignedInFixture {
protected:
    static void Exec(const QString& aSql, const QVariantList& aValues = {}) {
        Server().RunOnServer([&](TVantorService& s) {
            s.Store().Begin();
            s.Store().Run(aSql, aValues).finish();
            s.Store().Commit();
        });
    }
};

TEST_F(ServerTrainingPage, TheCardCarriesTheFactsTheStaffAndTheFlags) {
    const qint64 id = Member("S00004");
    ASSERT_GT(id, 0);
    Exec(QStringLiteral("UPDATE main.\"Member\" SET \"NoWorkout\" = 1 WHERE \"Id\" = ?"), {id});
    TDBClientTrainerMemberWallet client;
    auto card = client.GetMemberDetail(qint32(id));
    Exec(QStringLiteral("UPDATE main.\"Member\" SET \"NoWorkout\" = 0 WHERE \"Id\" = ?"), {id});
    ASSERT_NE(card.get(), nullptr);
    EXPECT_EQ(card->Id(), id);
    EXPECT_EQ(card->CustomCod(), QStringLiteral("S00004"));
    EXPECT_EQ(card->TrainerName(), QStringLiteral("Bruno Treinador"));
    EXPECT_EQ(card->NutrioName(), QStringLiteral("Diana Nutricionista"));
    EXPECT_GT(card->TrainerId(), 0);
    EXPECT_TRUE(card->NoWorkout());
    EXPECT_FALSE(card->NoAssessment());
    EXPECT_GT(card->ClubId(), 0);
    // The last entry is the latest check-in up to now: one read later (a
    // clock set ahead on a door; the demo holds none) is left out.
    const qint64 now = TDateTime::Now().Ms();
    qint64 later = 0;
    Server().RunOnServer([&](TVantorService& s) {
        TObjectArena arena;
        auto* a = arena.Make<TAccReq>();
        a->SetCheckIn(TDateTime::FromMs(now).AddDays(2));
        a->SetValidAccess(1);
        a->SetEntityId(Ref<TEntity>(arena, id));
        later = s.Store().Save(a);
    });
    ASSERT_GT(later, 0);
    const auto withLater = client.GetMemberDetail(qint32(id));
    Exec(QStringLiteral("DELETE FROM main.\"AccReq\" WHERE \"Id\" = ?"), {later});
    ASSERT_NE(withLater.get(), nullptr);
    const qint64 last = Key(QStringLiteral("SELECT MAX(\"CheckIn\") FROM \"AccReq\" WHERE \"EntityId\" = ? AND \"CheckIn\" <= ?"), {id, now});
    ASSERT_GT(last, 0) << "the demo's entries of the member";
    EXPECT_EQ(card->LastEntryDate().Ms(), last);
    EXPECT_EQ(withLater->LastEntryDate().Ms(), last);
    EXPECT_EQ(card->GenderId(), Key(QStringLiteral("SELECT \"GenderId\" FROM \"Member\" WHERE \"Id\" = ?"), {id}));

    // No member of the id: no card.
    EXPECT_EQ(client.GetMemberDetail(987654321).get(), nullptr);
}

TEST_F(ServerTrainingPage, AMemberWithoutGenderOrBirthdayGetsNothingInvented) {
    const qint64 id = Member("S00001");
    ASSERT_GT(id, 0);
    const QVariant gender = ScalarOnServer(QStringLiteral("SELECT \"GenderId\" FROM \"Member\" WHERE \"Id\" = ?"), {id});
    const QVariant birthday = ScalarOnServer(QStringLiteral("SELECT \"Birthday\" FROM \"Member\" WHERE \"Id\" = ?"), {id});
    Exec(QStringLiteral("UPDATE main.\"Member\" SET \"GenderId\" = NULL, \"Birthday\" = NULL WHERE \"Id\" = ?"), {id});
    TDBClientTrainerMemberWallet client;
    auto card = client.GetMemberDetail(qint32(id));
    Exec(QStringLiteral("UPDATE main.\"Member\" SET \"GenderId\" = ?, \"Birthday\" = ? WHERE \"Id\" = ?"), {gender, birthday, id});
    ASSERT_NE(card.get(), nullptr);
    EXPECT_EQ(card->GenderId(), -1);
    EXPECT_TRUE(card->Birthday().IsZero());
}

TEST_F(ServerTrainingPage, PaymentIsOkOnlyWithoutOpenQuotasBegunByToday) {
    const qint64 id = Member("S00004");
    // The demo leaves the member unpaid quotas begun in the past.
    const qint64 owing = Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" = 0 AND \"BeginDate\" < ?"),
                             {id, TDateTime::Now().Ms()});
    ASSERT_GT(owing, 0);
    TDBClientTrainerMemberWallet client;
    EXPECT_FALSE(client.GetMemberDetail(qint32(id))->PaymentOk());
    // The same quotas a year on: nothing is due yet.
    const qint64 year = 365LL * TDateTime::MsPerDay;
    Exec(QStringLiteral("UPDATE main.\"PerPay\" SET \"BeginDate\" = \"BeginDate\" + ? WHERE \"MemberId\" = ? AND \"PPStateId\" IN (0, 2)"), {year, id});
    const bool later = client.GetMemberDetail(qint32(id))->PaymentOk();
    TDBClientMember members;
    // The data client keeps what it decoded.
    const TMemberDashboardView* wallet = members.GetMemberWalletView(qint32(id), TDateTime::Now().AddDays(-30), TDateTime::Now());
    Exec(QStringLiteral("UPDATE main.\"PerPay\" SET \"BeginDate\" = \"BeginDate\" - ? WHERE \"MemberId\" = ? AND \"PPStateId\" IN (0, 2)"), {year, id});
    EXPECT_TRUE(later);
    ASSERT_TRUE(wallet);
    EXPECT_TRUE(wallet->PaymentOk());
}

// The counters of a period are the rows of the lists they open, for the
// trainer's page and the member editor's activity tab alike: the member's
// effective entries of the period's days, both whole (what the access list
// shows on "Acessos efetivos" for those days; a passage refused at the door
// is none), and the same group classes; the last entry is the card's.
TEST_F(ServerTrainingPage, TheCountersOfAPeriodAreTheRowsOfTheListsTheyOpen) {
    const qint64 id = Member("S00004");
    const qint64 now = TDateTime::Now().Ms();
    const qint64 last = Key(QStringLiteral("SELECT MAX(\"CheckIn\") FROM \"AccReq\" WHERE \"EntityId\" = ? AND \"ValidAccess\" = 1 "
                                           "AND \"CheckIn\" <= ?"),
                            {id, now});
    ASSERT_GT(last, 0);
    const TDateTime at = TDateTime::FromMs(last);
    // A passage refused at the door on the day of the last entry, after it.
    qint64 refused = 0;
    Server().RunOnServer([&](TVantorService& s) {
        TObjectArena arena;
        auto* a = arena.Make<TAccReq>();
        a->SetCheckIn(at.AddMs(60000));
        a->SetValidAccess(0);
        a->SetBlockCheckIn(1);
        a->SetEntityId(Ref<TEntity>(arena, id));
        refused = s.Store().Save(a);
    });
    ASSERT_GT(refused, 0);
    TDBClientMember client;
    TDBClientAccReq passages;
    TDBClientTrainerMemberWallet cards;
    const TDateTime lastEntry = cards.GetMemberDetail(qint32(id))->LastEntryDate();
    struct TCase {
        const char* Name;
        TDateTime From, To;
    };
    const TCase cases[] = {
        {"the instant of the last entry: its whole day", at, at},
        {"the 30 days up to it", at.AddHours(-720), at},
        {"the day after it", at.AddDays(1), at.AddDays(1)},
        {"a period that ends before it begins", at, at.AddDays(-1)},
    };
    int counted = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TDateTime first = c.From.DatePart(), lastMoment = c.To.DatePart().AddMs(TDateTime::MsPerDay - 1);
        const auto listed = passages.GetAllForDashBoard(-9999999, -9999999, -9999999, qint32(id), first, lastMoment, 1, -1, QString(), 1, false);
        const int rows = lastMoment < first || !listed ? 0 : int(listed->Count());
        const TMemberDashboardView* page = client.GetMemberWalletView(qint32(id), c.From, c.To);
        const TMemberDashboardView* editor = client.GetVantorMemberDashBoard(qint32(id), c.From, c.To);
        ASSERT_TRUE(page && editor);
        EXPECT_EQ(page->AccReqCount(), rows);
        EXPECT_EQ(editor->AccReqCount(), rows);
        EXPECT_EQ(page->DaiClaPCount(), editor->DaiClaPCount());
        EXPECT_EQ(page->LastAccReq(), lastEntry);
        EXPECT_EQ(editor->LastAccReq(), lastEntry);
        if (listed) {
            for (const TAccReq* r : *listed) EXPECT_NE(r->Id(), refused);
        }
        counted += rows;
    }
    Exec(QStringLiteral("DELETE FROM main.\"AccReq\" WHERE \"Id\" = ?"), {refused});
    EXPECT_GT(counted, 1) << "the demo's entries of the member";
    EXPECT_EQ(lastEntry.Ms(), last);
}

TEST_F(ServerTrainingPage, TheDemoGivesAppointmentsOfEachKindTasksAndAnOpenEndedPlan) {
    for (int type : {1, 2, 10})
        EXPECT_GT(Key(QStringLiteral("SELECT COUNT(*) FROM \"Event\" e JOIN \"Custom\" c ON c.\"Id\" = e.\"MemberId\" "
                                     "WHERE c.\"CustomCod\" IN ('S00001', 'S00002', 'S00004') AND e.\"EventTypeId\" = ?"),
                      {type}),
                  0)
            << type;
    for (int category : {1, 2})
        EXPECT_GT(Key(QStringLiteral("SELECT COUNT(*) FROM \"TaskX\" t JOIN \"EventTp\" p ON p.\"Id\" = t.\"EventTpId\" "
                                     "WHERE t.\"TaskStatusId\" = 0 AND p.\"EventCategoryId\" = ?"),
                      {category}),
                  0)
            << category;
    // The plan without an end is listed as valid, with its product.
    TDBClientEnt_Pro plans;
    const auto held = plans.GetValidWithPerProd(qint32(Member("S00002")), false);
    ASSERT_TRUE(held);
    bool openEnded = false;
    for (const TEnt_Pro* p : *held)
        if (!p->EndOfAgreement().HasValue()) {
            openEnded = true;
            ASSERT_NE(p->PerProdId(), nullptr);
            EXPECT_FALSE(p->PerProdId()->Description().isEmpty());
        }
    EXPECT_TRUE(openEnded);
}

}  // namespace
