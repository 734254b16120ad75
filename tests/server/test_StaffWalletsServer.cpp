// The client wallets on the stand-in: each filter alone and combined over
// the demo's wallet members (coded W0001 on), a page and its count, the tag
// filter, and the hand-over of members to another professional; and the
// staff records saved with their photo and cards.

#include "ServerTestEnv.h"

#include "DB.Client.NutrioMemberWallet.h"
#include "DB.Client.Trainer.h"
#include "DB.Client.TrainerMemberWallet.h"
#include "DB.Schema.Views.h"
#include "Sys.Response.Test.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

using namespace ServerTest;

// Runs the wallet queries, the hand-over and the staff save through the program's database clients
// against the seeded demo data, and checks what was written with direct SQL. TWalletArgs holds one
// set of filters, and TrainerWallet turns it into a page of codes plus the count of the same
// query, so that the two can be compared. The value below leaves a filter open; 0 cannot do that,
// because it is a filter of its own, such as members with no trainer or no plan. The hand-over
// test writes to members whose trainer the filter tests rely on.
constexpr qint32 kWalletAll = -9999999;

// One wallet query: every filter open, the wallet members' codes.
struct TWalletArgs {
    // The prefix keeps other demo members out of the result, so that the tests can expect exact
    // lists. A test that clears it sees the whole wallet.
    QString Text = QStringLiteral("W00");
    qint32 Column = 0;
    // State of the training plan: 0 none, 1 expired, 2 valid, 3 about to expire, 4 expired between
    // Begin and End, 5 no interest. Second uses 0 and 2 in the same sense for the assessment.
    qint32 First = kWalletAll;
    qint32 Second = kWalletAll;
    qint32 SessioX = kWalletAll;
    qint32 Staff = kWalletAll;
    TDateTime Begin, End;
    // Status 1 is the active members; the suspended ones appear only when 3 is added.
    QList<qint64> Statuses{1};
    QString Tags;
    // Turns the tag filter round: members carrying the tags are left out instead of picked.
    bool Exclude = false;
    qint32 PageSize = 1000;
    qint32 Page = 0;
};

class ServerStaffWallets : public TSignedInFixture {
protected:
    static qint64 Trainer() {
        return Key(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QStringLiteral("treinador@demo.vantor")});
    }
    static qint64 WalletNutrio() { return Key(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {QStringLiteral("Marta Nutrição")}); }
    // The objects are made in the arena and the list only receives pointers to them. Callers
    // declare the arena before the list, so that it outlives the list.
    static void Fill(TDBList<TId>& aList, const QList<qint64>& aIds, TObjectArena& aArena) {
        for (qint64 id : aIds) {
            auto* t = aArena.Make<TId>();
            t->SetId(id);
            aList.AddObject(t);
        }
    }
    // The codes of the page, and the count of the same query.
    static std::pair<QStringList, qint32> TrainerWallet(const TWalletArgs& a) {
        TObjectArena arena;
        TDBList<TId> statuses;
        Fill(statuses, a.Statuses, arena);
        TDBClientTrainerMemberWallet c;
        // One Begin and End pair fills both date ranges of the query.
        auto rows = c.GetTrainerMemberWallet(a.Text, a.Column, kWalletAll, a.First, a.Second, a.SessioX, 7, 7, a.Staff, kWalletAll, 0, a.Begin, a.End, a.Begin,
                                             a.End, false, statuses, a.PageSize, a.Page, a.Tags, 1, a.Exclude);
        // If no rows object comes back the page stays empty, so a failed query shows as a mismatch
        // in the codes instead of a crash.
        QStringList codes;
        if (rows)
            for (const TTrainerMemberWalletView* r : *rows) codes << r->CustomCod();
        // Takes the same filters as the page query, without page size and page number. A filter
        // changed in one call must be changed in the other, or the tests compare two different
        // queries.
        const qint32 count = c.GetCountTrainerMemberWallet(a.Text, a.Column, kWalletAll, a.First, a.Second, a.SessioX, 7, 7, a.Staff, kWalletAll, 0, a.Begin,
                                                           a.End, a.Begin, a.End, false, statuses, a.Tags, 1, a.Exclude);
        return {codes, count};
    }
};

// Each filter alone, then some together; the page and its count agree.
TEST_F(ServerStaffWallets, EachFilterAloneAndCombined) {
    const qint32 trainer = qint32(Trainer());
    // A key of 0 would not simply fail: as a staff filter it asks for members without a trainer,
    // and the cases below would test something else.
    ASSERT_GT(trainer, 0);
    struct TCase {
        const char* Name;
        std::function<void(TWalletArgs&)> Set;
        QStringList Codes;
    };
    // Read once, so both ends of the 30-day window hang on the same instant. The window is
    // 2,592,000,000 ms, more than a 32-bit integer holds, hence the LL in the product.
    const TDateTime seedNow = TDateTime::Now();
    // The plan states divide the seven active members with no overlap: W0001 valid, W0002 about to
    // expire, W0003, W0004 and W0007 expired, W0005 without a plan, W0006 without interest. W0004
    // expired too long ago for the 30-day window. The two tag cases likewise add up to all seven.
    const QList<TCase> cases{
        {"all active", [](TWalletArgs&) {}, {"W0001", "W0002", "W0003", "W0004", "W0005", "W0006", "W0007"}},
        {"the trainer's", [trainer](TWalletArgs& a) { a.Staff = trainer; }, {"W0001", "W0002", "W0003", "W0004", "W0005", "W0006"}},
        {"without a trainer", [](TWalletArgs& a) { a.Staff = 0; }, {"W0007"}},
        {"valid plan", [](TWalletArgs& a) { a.First = 2; }, {"W0001"}},
        {"plan about to expire", [](TWalletArgs& a) { a.First = 3; }, {"W0002"}},
        {"plan expired", [](TWalletArgs& a) { a.First = 1; }, {"W0003", "W0004", "W0007"}},
        {"plan expired in the last 30 days",
         [seedNow](TWalletArgs& a) {
             a.First = 4;
             a.Begin = seedNow.AddMs(-30 * 86400000LL);
             a.End = seedNow;
         },
         {"W0003", "W0007"}},
        {"no plan", [](TWalletArgs& a) { a.First = 0; }, {"W0005"}},
        {"no interest", [](TWalletArgs& a) { a.First = 5; }, {"W0006"}},
        {"assessment valid", [](TWalletArgs& a) { a.Second = 2; }, {"W0001", "W0006"}},
        {"no assessment", [](TWalletArgs& a) { a.Second = 0; }, {"W0005", "W0007"}},
        {"personal-training clients", [](TWalletArgs& a) { a.SessioX = 1; }, {"W0001"}},
        {"with the suspended", [](TWalletArgs& a) { a.Statuses = {1, 3}; a.First = 1; }, {"W0003", "W0004", "W0007", "W0008"}},
        {"by phone", [](TWalletArgs& a) { a.Text = QStringLiteral("966100003"); a.Column = 3; }, {"W0003"}},
        {"by e-mail", [](TWalletArgs& a) { a.Text = QStringLiteral("carteira4@"); a.Column = 4; }, {"W0004"}},
        {"tag", [](TWalletArgs& a) { a.Tags = QStringLiteral("#NOVO;"); }, {"W0003", "W0005"}},
        {"tag excluded", [](TWalletArgs& a) { a.Tags = QStringLiteral("#NOVO;"); a.Exclude = true; }, {"W0001", "W0002", "W0004", "W0006", "W0007"}},
        {"trainer, expired and tagged",
         [trainer](TWalletArgs& a) {
             // Each filter removes someone: of the three expired, the trainer filter drops W0007
             // and the tag drops W0004.
             a.Staff = trainer;
             a.First = 1;
             a.Tags = QStringLiteral("#OURO;");
         },
         {"W0003"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Fresh arguments for each case, so that no filter leaks into the next one.
        TWalletArgs a;
        c.Set(a);
        const auto [codes, count] = TrainerWallet(a);
        // Comparing lists also checks their order, so the codes in the table must stay in
        // ascending order.
        EXPECT_EQ(codes, c.Codes);
        EXPECT_EQ(count, c.Codes.size());
    }
}

// The rows carry each item's state, the no-interest flag and the PT count;
// pages of 3 walk the list in code order and add up to the count.
TEST_F(ServerStaffWallets, RowsCarryTheStatesAndPagesAddUpToTheCount) {
    TObjectArena arena;
    TDBList<TId> statuses;
    Fill(statuses, {1}, arena);
    TDBClientTrainerMemberWallet c;
    auto rows = c.GetTrainerMemberWallet(QStringLiteral("W00"), 0, kWalletAll, kWalletAll, kWalletAll, kWalletAll, 7, 7, kWalletAll, kWalletAll, 0, TDateTime(), TDateTime(),
                                         TDateTime(), TDateTime(), false, statuses, 1000, 0, QString(), 1, false);
    ASSERT_TRUE(rows);
    // Must stop the test when it fails, because the loop below reads rows 0 to 6 by position.
    ASSERT_EQ(rows->Count(), 7);
    // One entry for each member from W0001 to W0007, matched by position. The sixth has a valid
    // plan, state 2, and the no-interest flag as well; the flag wins in the filters, which list
    // W0006 under no interest and not under valid plan.
    const struct {
        qint64 Workout, Assessment;
        bool NoWorkout;
        qint64 SessioX;
    } expected[] = {{2, 2, false, 1}, {3, 3, false, 0}, {1, 1, false, 0}, {1, 1, false, 0}, {0, 0, false, 0}, {2, 2, true, 0}, {1, 0, false, 0}};
    for (int i = 0; i < 7; ++i) {
        const TTrainerMemberWalletView* r = rows->At(i);
        SCOPED_TRACE(r->CustomCod().toStdString());
        EXPECT_EQ(r->WorkoutAssigned(), expected[i].Workout);
        EXPECT_EQ(r->AssessmentAssigned(), expected[i].Assessment);
        EXPECT_EQ(r->NoWorkout(), expected[i].NoWorkout);
        EXPECT_EQ(r->SessioXAssigned(), expected[i].SessioX);
        EXPECT_FALSE(r->MemberName().isEmpty());
    }
    QStringList walked;
    TWalletArgs a;
    a.PageSize = 3;
    // Seven members in pages of 3 come as 3, 3 and 1. The fourth page is past the end and must be
    // empty, while the count still says 7.
    for (a.Page = 0; a.Page < 4; ++a.Page) {
        const auto [codes, count] = TrainerWallet(a);
        EXPECT_EQ(count, 7);
        EXPECT_LE(codes.size(), 3);
        walked << codes;
    }
    EXPECT_EQ(walked, QStringList({"W0001", "W0002", "W0003", "W0004", "W0005", "W0006", "W0007"}));
}

// Without a text the count reads no customer row and a page walks the codes
// with each member's latest record looked up: pages of 2, for the whole
// wallet and for each follow-up state, add up to the count, each member once,
// in code order, and hold what the one page of the whole filter holds.
TEST_F(ServerStaffWallets, PagesWithoutATextAddUpToTheCountInCodeOrder) {
    // State 4 is left out: it is the one that goes with a date window, and this walk sets no
    // dates.
    for (const qint32 state : {kWalletAll, 0, 1, 2, 3, 5}) {
        SCOPED_TRACE(state);
        TWalletArgs a;
        a.Text.clear();
        a.First = state;
        const auto [all, total] = TrainerWallet(a);
        // Holds only while the whole wallet fits in the default page of 1000; more demo members
        // than that would need a larger page here.
        EXPECT_EQ(all.size(), total);
        QStringList sorted = all;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(all, sorted);
        QStringList walked;
        a.PageSize = 2;
        // The bound lets the walk reach the end of the list and, for an even total, one empty page
        // more: a total of 4 reads pages 0, 1 and 2. A total of 0 still reads one page.
        for (a.Page = 0; a.Page * 2 <= total; ++a.Page) {
            const auto [codes, count] = TrainerWallet(a);
            EXPECT_EQ(count, total);
            walked << codes;
        }
        EXPECT_EQ(walked, all);
    }
    // The wallet's own members among them, in the states the filter table gives.
    TWalletArgs expired;
    expired.Text.clear();
    expired.First = 1;
    const QStringList codes = TrainerWallet(expired).first;
    // Checks membership rather than an exact list, because without the text other demo members may
    // be in the result too.
    for (const char* code : {"W0003", "W0004", "W0007"}) EXPECT_TRUE(codes.contains(QLatin1String(code))) << code;
    EXPECT_FALSE(codes.contains(QStringLiteral("W0001")));
}

// The nutritionist's wallet reads the meal plans.
TEST_F(ServerStaffWallets, NutritionistWalletReadsTheMealPlans) {
    TObjectArena arena;
    TDBList<TId> statuses;
    Fill(statuses, {1}, arena);
    TDBClientNutrioMemberWallet c;
    const qint32 nutrio = qint32(WalletNutrio());
    ASSERT_GT(nutrio, 0);
    // Takes one filter fewer than the trainer's query, so the arguments do not line up between the
    // two. The 1 asks for expired meal plans, which gives W0003 and W0004 but not W0007, whose
    // expired plan is the training one.
    auto rows = c.GetNutrioMemberWallet(QStringLiteral("W00"), 0, kWalletAll, 1, kWalletAll, 7, 7, nutrio, kWalletAll, 0, TDateTime(), TDateTime(), TDateTime(),
                                        TDateTime(), false, statuses, 1000, 0, QString(), 1, false);
    ASSERT_TRUE(rows);
    QStringList codes;
    for (const TNutrioMemberWalletView* r : *rows) {
        codes << r->CustomCod();
        EXPECT_EQ(r->NutritionAssigned(), 1);
        EXPECT_EQ(r->NutrioId(), nutrio);
    }
    EXPECT_EQ(codes, QStringList({"W0003", "W0004"}));
    EXPECT_EQ(c.GetCountNutrioMemberWallet(QStringLiteral("W00"), 0, kWalletAll, 1, kWalletAll, 7, 7, nutrio, kWalletAll, 0, TDateTime(), TDateTime(), TDateTime(),
                                           TDateTime(), false, statuses, QString(), 1, false),
              2);
}

// The hand-over refuses an empty list, no or an unknown professional and a
// row that is no member; it gives each distinct member the professional.
TEST_F(ServerStaffWallets, HandOverRules) {
    const qint64 w7 = Member("W0007");
    const qint64 w5 = Member("W0005");
    const qint64 trainer = Trainer();
    ASSERT_GT(w7, 0);
    TDBClientTrainerMemberWallet c;
    // Builds a new list for each call and passes the ids on as they are, repeats included, so the
    // server has to deal with duplicates.
    auto send = [&](const QList<qint64>& aIds, qint32 aStaff) {
        TObjectArena arena;
        TDBList<TId> ids;
        Fill(ids, aIds, arena);
        return c.SetTrainerOnMember(ids, aStaff);
    };
    // An open filter value and 0 both count as nobody picked. The nutritionist's id belongs to a
    // real person of the wrong kind, and the last case puts a trainer's id among the members to
    // show that one bad row refuses the whole list.
    const struct {
        const char* Name;
        QList<qint64> Ids;
        qint32 Staff;
        const char* Refusal;
    } refusals[] = {
        {"no members", {}, qint32(trainer), "Selecione pelo menos um cliente."},
        {"nobody picked", {w7}, kWalletAll, "Selecione um professor."},
        {"no professional", {w7}, 0, "Selecione um professor."},
        {"a nutritionist is no trainer", {w7}, qint32(WalletNutrio()), "O professor não existe."},
        {"no such member", {w7, trainer}, qint32(trainer), "Um dos clientes escolhidos não existe."},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.Name);
        const auto answer = send(r.Ids, r.Staff);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->Success());
        EXPECT_EQ(answer->MessageX(), QString::fromUtf8(r.Refusal));
    }
    // Still without a trainer after all the refusals. The last of them named W0007 beside the bad
    // row, so this also shows that nothing is written for the good rows of a refused list.
    EXPECT_EQ(Key(QStringLiteral("SELECT COALESCE(\"TrainerId\", 0) FROM \"Member\" WHERE \"Id\" = ?"), {w7}), 0);
    const qint64 other = Key(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QStringLiteral("coordenador@demo.vantor")});
    ASSERT_GT(other, 0);
    // Three entries but two distinct members, so the message must say 2. W0005 already had a
    // trainer, who is replaced, while W0007 gets a first one.
    const auto done = send({w7, w5, w7}, qint32(other));
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->Success()) << done->MessageX().toStdString();
    EXPECT_TRUE(done->MessageX().startsWith(QStringLiteral("2 cliente(s)"))) << done->MessageX().toStdString();
    for (qint64 m : {w7, w5}) EXPECT_EQ(Key(QStringLiteral("SELECT \"TrainerId\" FROM \"Member\" WHERE \"Id\" = ?"), {m}), other);

    TDBClientNutrioMemberWallet n;
    TObjectArena arena;
    TDBList<TId> ids;
    Fill(ids, {w7}, arena);
    const auto nutrio = n.SetNutrioOnMember(ids, qint32(WalletNutrio()));
    ASSERT_TRUE(nutrio);
    EXPECT_TRUE(nutrio->Success());
    EXPECT_EQ(Key(QStringLiteral("SELECT \"NutrioId\" FROM \"Member\" WHERE \"Id\" = ?"), {w7}), WalletNutrio());
}

// A trainer saved with a new photo and a card: both are stored and linked.
TEST_F(ServerStaffWallets, StaffRecordSavedWithPhotoAndCard) {
    TTrainer t;
    t.SetName(QStringLiteral("Professor Com Foto"));
    t.SetEntityTypeId(5);
    t.SetGuid(QStringLiteral("{A1B2C3D4-0000-0000-0000-00000000F070}"));
    TPhoto photo;
    // The length is given explicitly: 15 is the whole literal without its closing zero.
    photo.SetPhoto(QByteArray("\x89PNG-not-really", 15));
    t.SetPhotoId(&photo);
    TIdent card;
    card.SetCardNumber(QStringLiteral("CARD-F070"));
    t.IdentList().AddObject(&card);
    TDBClientTrainer c;
    const auto answer = c.SaveUpdate(&t);
    // The list points at a card on the stack that is destroyed before the trainer, so it is
    // emptied first. This comes ahead of the assertions because a failed one returns from the test
    // at once.
    t.IdentList().Clear();
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->Success()) << answer->MessageX().toStdString();
    const qint64 id = answer->Id();
    // A key above 0 shows that the photo was linked to the new record, and a count of exactly 1
    // that the card was stored once under the id the save returned.
    EXPECT_GT(Key(QStringLiteral("SELECT \"PhotoId\" FROM \"Trainer\" WHERE \"Id\" = ?"), {id}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Ident\" WHERE \"EntityId\" = ? AND \"CardNumber\" = 'CARD-F070'"), {id}), 1);
}

}  // namespace
