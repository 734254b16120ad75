// A member's state decides, on the stand-in: the door refuses a member
// whose state voids its contract (and lets it in again once the state
// allows), a member subscribed with a plan is pending until its first
// quota is paid and active from then, a pending member is suspended and
// cancelled as an active one, and a plan the member's club cannot sell is
// refused before any quota is written. Everything through the methods the
// programs call: the member's subscription and states, the plans, the
// sale, the dashboard's count, and the door as the access program asks it.

#include "MemberTestSupport.h"
#include "ServerTestEnv.h"

#include "DB.Client.DashBoard.h"
#include "DB.Client.Ent_Pro.h"
#include "DB.Client.MBPay.h"
#include "DB.Client.Member.h"
#include "DB.Client.PerPay.h"
#include "DB.Client.StatusR.h"
#include "DB.Client.Trainer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DoorTestSupport.h"
#include "FakeAccessProgram.h"
#include "DB.JsonSerializer.h"
#include "Rest.Proxy.TSMMBPay.h"
#include "methods/Server.Methods.DirectDebit.h"
#include "Server.AreaKit.h"
#include "Server.MemberState.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace {

using namespace ServerTest;
using TWay = FakeAccessProgram::TWay;

// These are the numbers stored in MemberStatusId, and History prints the same ones: "2 1" reads as
// pending, then active.
constexpr int kActive = 1, kPending = 2, kSuspended = 3, kCancelled = 4;

// The tests act through the client classes and then read the stored rows by SQL, so what the
// server answers and what it wrote are checked apart. Key reads one whole number, such as a key, a
// count, a state or a date in milliseconds.
class MemberStates : public TSignedInFixture {
protected:
    static TDateTime Today() { return TDateTime::Today(); }
    static qint64 Club(const char* aName) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = ?"), {QString::fromUtf8(aName)});
    }
    static qint64 Plan(const char* aCode) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ?"), {QString::fromLatin1(aCode)});
    }
    // Taking the lowest key makes the choice the same on each call. The payment test relies on
    // this: it compares the reason stored on the active period with a fresh call of this method.
    static qint64 LeadSource() {
        return Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 0"));
    }
    static qint64 StandByReason() {
        return Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 2"));
    }
    static int State(qint64 aMember) { return int(Key(QStringLiteral("SELECT \"MemberStatusId\" FROM \"Member\" WHERE \"Id\" = ?"), {aMember})); }
    // The states of the member's history, by start.
    static QString History(qint64 aMember) {
        // The inner SELECT puts the periods in order before they are joined into one text. The key
        // settles the order of two periods with the same start, as when a member is enrolled and
        // suspended on one day.
        return ScalarOnServer(QStringLiteral("SELECT group_concat(\"MemberStatusId\", ' ') FROM (SELECT \"MemberStatusId\" FROM \"MbrStat\" "
                                             "WHERE \"MemberId\" = ? ORDER BY \"StartStatus\", \"Id\")"),
                              {aMember})
            .toString();
    }

    // A new member through the new-member wizard's call: of a club, with
    // plans from a day and a card; its key, or 0 with the refusal.
    struct TNew {
        // The defaults let a test name just what matters to it: a bare name gives a member of the
        // first club without plans or card, starting today. ClubName is kept as a pointer, so the
        // text must outlive the call, as the literals passed here do.
        TNew(QString aName, const char* aClubName = "Clube Centro", QList<qint64> aPlans = {}, TDateTime aStart = Today(), QString aCard = {})
            : Name(std::move(aName)), ClubName(aClubName), Plans(std::move(aPlans)), Start(aStart), Card(std::move(aCard)) {}
        QString Name;
        const char* ClubName;
        QList<qint64> Plans;
        TDateTime Start;
        QString Card;
    };
    // A result of 0 has two causes. No answer at all records a test failure, while a refusal
    // records none and puts its text in aRefusal, so that a test can expect to be refused. On
    // success aRefusal is emptied, which clears an earlier text.
    qint64 Subscribe(const TNew& aNew, QString* aRefusal = nullptr) {
        TObjectArena arena;
        TMember* m = TestSupport::NewMemberRecord(arena, aNew.Name, Club(aNew.ClubName), [](const QString& aSql) { return Key(aSql); });
        // Gives a new object just its key, which is enough for a link to name an existing row
        // without loading it.
        auto ref = [&](auto* aObject, qint64 aId) {
            aObject->SetId(aId);
            return aObject;
        };
        if (!aNew.Card.isEmpty()) {
            auto* card = arena.Make<TIdent>();
            card->SetCardNumber(aNew.Card);
            m->IdentList().AddObject(card);
        }
        TDBList<TEnt_Pro> plans;
        for (qint64 p : aNew.Plans) {
            auto* e = arena.Make<TEnt_Pro>();
            e->SetPerProdId(ref(arena.Make<TPerProd>(), p));
            e->SetStartOfAgreement(aNew.Start);
            plans.Add(e);
        }
        const auto answer = TDBClientMember().Subscribe(m, aNew.Start, plans, qint32(LeadSource()), 0);
        // The card was made by the arena, so the member's list lets go of it before the arena
        // ends. This comes before the checks on the answer because those can return early.
        m->IdentList().Clear();
        if (!answer) {
            ADD_FAILURE() << "no answer";
            return 0;
        }
        if (aRefusal) *aRefusal = answer->Success() ? QString() : answer->MessageX();
        return answer->Success() ? answer->Id() : 0;
    }

    // A door of the test's own: entry and exit prefixes, every passage let
    // through counted; aFlags turns checks on.
    static qint64 Door(const std::function<void(TAccDev&)>& aFlags = {}) {
        // The counter outlives the call, so the doors made in one run have different names. The
        // flags are applied last, just before the save, and can therefore override what NewDoor
        // set.
        static int n = 0;
        const qint64 club = Club("Clube Centro");
        const qint64 zone = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"AccZone\""));
        qint64 id = 0;
        Server().RunOnServer([&](TVantorService& s) {
            TObjectArena arena;
            TAccDev* d = TestSupport::NewDoor(arena, QStringLiteral("Porta dos estados %1").arg(++n), club, zone);
            if (aFlags) aFlags(*d);
            id = s.Store().Save(d);
        });
        return id;
    }
    static QString NewCard() {
        static int n = 0;
        // The counter is padded to six digits behind a fixed prefix, so the first card is
        // "71000001" and the next "71000002". Cards made in one run do not repeat, which the door
        // needs to find the right holder.
        return QStringLiteral("71%1").arg(++n, 6, 10, QLatin1Char('0'));
    }

    // The member's first quota (earliest begun) and what it owes.
    struct TQuota {
        qint64 Id = 0;
        TDateTime Begin, End;
        double Debit = 0;
    };
    static TQuota FirstQuota(qint64 aMember) {
        TQuota q;
        // The key settles the choice when two quotas begin on the same day, as those of two plans
        // given together do. The result is a snapshot: a caller that pays in parts works out the
        // rest from the Debit read here.
        q.Id = Key(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ? ORDER BY \"BeginDate\", \"Id\" LIMIT 1"), {aMember});
        q.Begin = TDateTime::FromMs(Key(QStringLiteral("SELECT \"BeginDate\" FROM \"PerPay\" WHERE \"Id\" = ?"), {q.Id}));
        q.End = TDateTime::FromMs(Key(QStringLiteral("SELECT \"EndDate\" FROM \"PerPay\" WHERE \"Id\" = ?"), {q.Id}));
        q.Debit = ScalarOnServer(QStringLiteral("SELECT \"Debit\" FROM \"PerPay\" WHERE \"Id\" = ?"), {q.Id}).toDouble();
        return q;
    }
    // Pays aAmount of the quota at the first club's till, as the sale saves it.
    static void PayAtTheTill(qint64 aMember, const TQuota& aQuota, double aAmount) {
        // The sale carries the quota's key with its dates, and the buyer's key with her customer
        // code, so both are read from the stored rows first.
        TSaleOf of;
        of.Club = Club("Clube Centro");
        of.Entity = aMember;
        of.Code = ScalarOnServer(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {aMember}).toString();
        of.Quota = aQuota.Id;
        of.QuotaBegin = aQuota.Begin;
        of.QuotaEnd = aQuota.End;
        of.Gross = aAmount;
        const THttpAnswer sold = SellInTheFirstClub(of);
        // Two things are checked: that the request was answered and that the answer's body reports
        // success. An ASSERT in a helper leaves the helper and not the test, so the test's next
        // checks still run after a failed sale.
        ASSERT_EQ(sold.Status, 200) << sold.Body.constData();
        ASSERT_TRUE(sold.Body.contains("\"FSuccess\":true")) << sold.Body.constData();
    }
    static int ActiveOnTheDashboard() {
        TDBClientDashBoard dashboard;
        const auto counts = dashboard.DashboardActiveMember2(-9999999, -9999999, -9999999, -9999999, -9999999, QString(), 1, false);
        // A missing answer gives -1 to keep it apart from a true count of 0; the test asserts a
        // value of at least 0 before it uses the count as its base.
        return counts ? counts->TotalActiveMembers() : -1;
    }
    // A plan given on the member's plans tab (the quota planner's call).
    static std::unique_ptr<TSysResponseTest> GivePlan(qint64 aMember, qint64 aPlan, TDateTime aStart) {
        TEnt_Pro given;
        TMember owner;
        owner.SetId(aMember);
        given.SetMemberId(&owner);
        TPerProd plan;
        plan.SetId(aPlan);
        given.SetPerProdId(&plan);
        given.SetStartOfAgreement(aStart);
        auto answer = TDBClientEnt_Pro().SaveUpdate(&given);
        // The links are cleared before returning because given was declared first and is destroyed
        // last: without this it would still point at owner and plan after they are gone.
        given.SetMemberId(nullptr);
        given.SetPerProdId(nullptr);
        return answer;
    }
    static void Succeeds(const std::unique_ptr<TSysResponseTest>& aAnswer) {
        // The pointer is asserted first, since the next line reads the answer through it. A
        // failure here ends this helper alone, and the test goes on.
        ASSERT_TRUE(aAnswer);
        EXPECT_TRUE(aAnswer->Success()) << aAnswer->MessageX().toStdString();
    }
};

// ---------------------------------------------------------------- the door

TEST_F(MemberStates, TheDoorDecidesByTheMembersStateAtThePassage) {
    TDBClientMember members;
    // Two doors tell the reasons apart: the plain one has no check of unpaid quotas turned on, so
    // a refusal there comes from the member's state or plan, while the second also refuses an
    // entry with a quota owed.
    const qint64 plainDoor = Door();
    const qint64 unpaidDoor = Door([](TAccDev& d) { d.SetBlockUnpaidIn(1); });
    const qint64 suspension = StandByReason();
    const qint64 monthly = Plan("LIVRE-1");
    // One check for two keys: the product is 0 as soon as one of them is 0.
    ASSERT_GT(suspension * monthly, 0);
    struct TCase {
        const char* Name;
        QList<qint64> Plans;
        int StartDaysAgo;
        // Runs after the enrolment and before the passage. It is empty where the case needs
        // nothing more, and the loop tests for that, since calling an empty std::function throws.
        std::function<void(qint32 aMember)> Then;
        int State;
        qint64 Door;
        bool Refused;
        // The two reasons are expected separately, because a refusal alone would not show whether
        // the door stopped the member for her contract or for an unpaid quota.
        bool InvalidContract;
        bool Unpaid;
    };
    // Returns the action instead of doing it, as the member does not exist yet when the table of
    // cases is built. The days and the reason are copied into the inner function because the
    // parameters are gone by the time it runs.
    const auto standBy = [&](int aFrom, int aTo) {
        return [&members, suspension, aFrom, aTo](qint32 m) { Succeeds(members.StandBy(m, Today().AddDays(aFrom), Today().AddDays(aTo), qint32(suspension))); };
    };
    const auto cancel = [&](int aFrom) { return [&members, aFrom](qint32 m) { Succeeds(members.Cancel(m, Today().AddDays(aFrom), 0)); }; };
    // The plan's key is looked up when the action runs, by the member, who has just one plan in
    // this case. The empty date cancels the plan without naming a day.
    const auto dropPlans = [](qint32 m) {
        TEnt_Pro plan;
        plan.SetId(Key(QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {m}));
        Succeeds(TDBClientEnt_Pro().Cancel(&plan, TDateTime()));
    };
    // The state that counts is the one on the day of the passage. Suspended from day 5 to day 10,
    // a member is still active today and enters; suspended from day -30 to day -10, she is active
    // again and enters. A pending member enters while her plan is in force, and is refused once it
    // is cancelled or, at the second door, once her first quota is owed for too long.
    const TCase cases[] = {
        {"active without a plan", {}, 30, {}, kActive, plainDoor, false, false, false},
        {"pending, its plan in force", {monthly}, 0, {}, kPending, plainDoor, false, false, false},
        {"pending, its plan cancelled", {monthly}, 0, dropPlans, kPending, plainDoor, true, true, false},
        {"pending, its first quota owed past the tolerance", {monthly}, 20, {}, kPending, unpaidDoor, true, false, true},
        {"suspended from today", {}, 30, standBy(0, 10), kSuspended, plainDoor, true, true, false},
        {"a suspension ahead", {}, 30, standBy(5, 10), kActive, plainDoor, false, false, false},
        {"a suspension that ended", {}, 60, standBy(-30, -10), kActive, plainDoor, false, false, false},
        {"cancelled from today", {}, 30, cancel(0), kCancelled, plainDoor, true, true, false},
        {"a cancellation ahead", {}, 30, cancel(5), kActive, plainDoor, false, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString card = NewCard();
        // The enrolment is dated back by the case's number of days, so that a past suspension
        // falls inside the membership: 60 days for the one that ran from day -30 to day -10.
        const qint64 m = Subscribe({QStringLiteral("Porta %1").arg(QString::fromUtf8(c.Name)), "Clube Centro", c.Plans, Today().AddDays(-c.StartDaysAgo), card});
        ASSERT_GT(m, 0);
        if (c.Then) c.Then(qint32(m));
        EXPECT_EQ(State(m), c.State);
        FakeAccessProgram door;
        const FakeAccessProgram::TAnswer a = door.Present(card, c.Door);
        ASSERT_TRUE(a.Answered) << a.Error.toStdString();
        EXPECT_EQ(a.EntryRefused, c.Refused);
        EXPECT_EQ(a.Valid, !c.Refused);
        // Compared as present or not, since the case says just whether the reason was recorded.
        // The unpaid case expects no contract reason: owing a quota does not void the contract of
        // a pending member.
        EXPECT_EQ(a.Passage->InvalidContract().ValueOrDefault() > 0, c.InvalidContract);
        EXPECT_EQ(a.Passage->UnpaidCheckIn().ValueOrDefault() > 0, c.Unpaid);
    }

    // Staff have no registration: a trainer's card opens the door.
    TTrainer trainer;
    trainer.SetName(QStringLiteral("Professor da porta"));
    trainer.SetEntityTypeId(int(TEntityType::etTrainer));
    TIdent staffCard;
    staffCard.SetCardNumber(NewCard());
    trainer.IdentList().AddObject(&staffCard);
    const auto saved = TDBClientTrainer().SaveUpdate(&trainer);
    // The card is a local object, not one the list may keep, so it is taken out as soon as the
    // save has answered.
    trainer.IdentList().Clear();
    Succeeds(saved);
    FakeAccessProgram door;
    const FakeAccessProgram::TAnswer staff = door.Present(staffCard.CardNumber(), plainDoor);
    ASSERT_TRUE(staff.Answered) << staff.Error.toStdString();
    EXPECT_FALSE(staff.EntryRefused);
    // A person without a registration must not be recorded as one whose contract is void, so the
    // reason is checked as well as the opening.
    EXPECT_EQ(staff.Passage->InvalidContract().ValueOrDefault(), 0);
}

TEST_F(MemberStates, ASuspensionRefusesTheDoorItsUndoOpensItAndForceKeepsTheReason) {
    TDBClientMember members;
    const qint64 door = Door();
    const QString card = NewCard();
    const qint64 m = Subscribe({QStringLiteral("Sócia de férias"), "Clube Centro", {}, Today().AddDays(-40), card});
    ASSERT_GT(m, 0);
    FakeAccessProgram reader;
    // An entry and an exit pass before the suspension, so the refusal that follows can be put down
    // to the suspension and not to the card or the door.
    EXPECT_FALSE(reader.Present(card, door).EntryRefused);
    EXPECT_FALSE(reader.Present(card, door, TWay::Exit).ExitRefused);

    Succeeds(members.StandBy(qint32(m), Today(), Today().AddDays(10), qint32(StandByReason())));
    const FakeAccessProgram::TAnswer suspended = reader.Present(card, door);
    EXPECT_TRUE(suspended.EntryRefused);
    EXPECT_EQ(suspended.Passage->InvalidContract().ValueOrDefault(), 1);
    EXPECT_FALSE(suspended.Valid);
    // Let through by hand, the passage still says why it would not be.
    const FakeAccessProgram::TAnswer forced = reader.Present(card, door, TWay::Entry, true);
    EXPECT_FALSE(forced.EntryRefused);
    EXPECT_EQ(forced.Passage->InvalidContract().ValueOrDefault(), 1);
    // The exit is allowed although the suspension still runs: the state bars the way in, not the
    // way out.
    EXPECT_FALSE(reader.Present(card, door, TWay::Exit).ExitRefused);

    // The undo takes effect on the next passage: the state is active at once, the same card opens
    // the door, and the passage no longer records a contract reason.
    Succeeds(members.RemoveStandBy(qint32(m)));
    EXPECT_EQ(State(m), kActive);
    const FakeAccessProgram::TAnswer back = reader.Present(card, door);
    EXPECT_FALSE(back.EntryRefused);
    EXPECT_EQ(back.Passage->InvalidContract().ValueOrDefault(), 0);
}

// ---------------------------------------------------------------- the first state

TEST_F(MemberStates, AMemberWithAPlanIsPendingUntilItsFirstQuotaIsPaid) {
    // The count before is the base for the later ones, so the test does not depend on how many
    // active members the data holds.
    const int activeBefore = ActiveOnTheDashboard();
    ASSERT_GE(activeBefore, 0);
    const qint64 m = Subscribe({QStringLiteral("Nova Sócia Com Plano"), "Clube Centro", {Plan("LIVRE-1")}});
    ASSERT_GT(m, 0);
    EXPECT_EQ(State(m), kPending);
    EXPECT_EQ(History(m), QStringLiteral("2"));
    EXPECT_EQ(ActiveOnTheDashboard(), activeBefore) << "a pending member is not counted active";
    // Re-enrolling by hand is no way around the payment.
    const auto byHand = TDBClientMember().Enable(qint32(m), TDateTime(), qint32(LeadSource()));
    ASSERT_TRUE(byHand);
    EXPECT_FALSE(byHand->Success());
    EXPECT_EQ(byHand->MessageX(), QStringLiteral("O cliente está pendente: passa a ativo quando a primeira quota do plano estiver paga."));

    const TQuota quota = FirstQuota(m);
    ASSERT_GT(quota.Id, 0);
    // The quota must be above 10 for the first payment to be a part of it. A quota of 39.90 would
    // be paid as 10 and then 29.90, and it is the second payment that makes the member active.
    ASSERT_GT(quota.Debit, 10.0);
    PayAtTheTill(m, quota, 10.0);
    EXPECT_EQ(State(m), kPending) << "part of the first quota paid";
    PayAtTheTill(m, quota, quota.Debit - 10.0);
    EXPECT_EQ(State(m), kActive);
    // The pending period stays in the history and the active one is added after it, starting on
    // the day of the payment. The state is not rewritten in place, so the days spent pending can
    // still be read.
    EXPECT_EQ(History(m), QStringLiteral("2 1"));
    EXPECT_EQ(Key(QStringLiteral("SELECT \"StartStatus\" FROM \"MbrStat\" WHERE \"MemberId\" = ? AND \"MemberStatusId\" = 1"), {m}), Today().Ms());
    EXPECT_EQ(Key(QStringLiteral("SELECT \"StatusRId\" FROM \"MbrStat\" WHERE \"MemberId\" = ? AND \"MemberStatusId\" = 1"), {m}), LeadSource())
        << "the active period keeps the leading source";
    EXPECT_EQ(ActiveOnTheDashboard(), activeBefore + 1);

    // Without a plan there is nothing to wait for.
    const qint64 bare = Subscribe({QStringLiteral("Nova Sócia Sem Plano")});
    ASSERT_GT(bare, 0);
    EXPECT_EQ(State(bare), kActive);
}

// A save of the record is no way to another state either, through the
// member's class or the generic one: the stored state and history stay.
TEST_F(MemberStates, ASaveOfTheRecordKeepsTheStoredState) {
    const qint64 m = Subscribe({QStringLiteral("Pendente Gravada"), "Clube Centro", {Plan("LIVRE-1")}});
    ASSERT_GT(m, 0);
    ASSERT_EQ(State(m), kPending);
    TRawHttp http(Server().Port());
    ASSERT_TRUE(http.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    const THttpAnswer read = http.Call("GET", "TSMMember/Get/" + QByteArray::number(m) + "/True/");
    ASSERT_EQ(read.Status, 200) << read.Body.left(300).constData();
    // Saved once per case: sent without the version read.
    const QByteArray stored = Unversioned(read.Result());
    const QByteArray pending = "\"FMemberStatusId\":" + QByteArray::number(kPending);
    // The cases change the state by replacing this text. Were it not there, the replacement would
    // do nothing and the saves would send the stored state back, so the test would pass without
    // having tried anything.
    ASSERT_TRUE(stored.contains(pending)) << stored.left(300).constData();
    struct TCase {
        const char* Path;
        bool Flag;  // the save takes the photo flag
        int State;
    };
    // The paths differ in the class that saves the record, and the last case also asks for a
    // cancellation, so neither raising the state nor ending the membership gets through a plain
    // save.
    const TCase cases[] = {
        {"TSMMember/%22SaveUpdate%22/", true, kActive},
        {"TSMEntity/%22SaveUpdate%22/", false, kActive},
        {"TSMEntity/%22SaveUpdate%22/", false, kCancelled},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path);
        // The replacement changes its object in place, so it works on a copy and the next case
        // starts from the record as it was read.
        const QByteArray record = QByteArray(stored).replace(pending, "\"FMemberStatusId\":" + QByteArray::number(c.State));
        // A method with a second parameter takes its arguments in the "_parameters" array, here
        // the record and false; with the record as its one argument, the record itself is the
        // body.
        const THttpAnswer saved = http.Call("POST", c.Path, c.Flag ? "{\"_parameters\":[" + record + ",false]}" : record);
        ASSERT_EQ(saved.Status, 200) << saved.Body.left(300).constData();
        // The save is accepted and the sent state is passed over, not refused: a program that
        // sends back a whole record with an old state still gets its other fields saved.
        EXPECT_TRUE(saved.Body.contains("\"FSuccess\":true")) << saved.Body.left(300).constData();
        EXPECT_EQ(State(m), kPending);
        EXPECT_EQ(History(m), QStringLiteral("2"));
    }
}

TEST_F(MemberStates, APendingMemberIsSuspendedAndCancelledAsAnActiveOne) {
    TDBClientMember members;
    const qint64 reason = StandByReason();
    const qint64 m = Subscribe({QStringLiteral("Pendente Suspensa"), "Clube Centro", {Plan("LIVRE-1")}});
    ASSERT_GT(m, 0);
    Succeeds(members.StandBy(qint32(m), Today(), Today().AddDays(5), qint32(reason)));
    EXPECT_EQ(State(m), kSuspended);
    // The pending period is cut by the suspension and goes on after its last day, which gives the
    // states 2, 3 and 2 by start. She does not come out of a suspension active, since her first
    // quota is still owed.
    EXPECT_EQ(History(m), QStringLiteral("2 3 2")) << "back to pending after the suspension";
    Succeeds(members.RemoveStandBy(qint32(m)));
    EXPECT_EQ(State(m), kPending);
    Succeeds(members.Cancel(qint32(m), TDateTime(), 0));
    EXPECT_EQ(State(m), kCancelled);
    // The undo gives back the state she had before the cancellation, which is pending, so
    // cancelling and reverting is no way past the first payment.
    Succeeds(members.RevertCancel(qint32(m)));
    EXPECT_EQ(State(m), kPending);

    // Paid while a suspension is scheduled: active now, and active again after it.
    Succeeds(members.StandBy(qint32(m), Today().AddDays(3), Today().AddDays(6), qint32(reason)));
    const TQuota quota = FirstQuota(m);
    PayAtTheTill(m, quota, quota.Debit);
    EXPECT_EQ(State(m), kActive);
    // Before the payment the periods were pending, suspended from day 3 to day 6, and pending
    // again. The payment adds an active period from today and turns the one after the suspension
    // into an active one, but leaves the suspension in place: 2 1 3 1.
    EXPECT_EQ(History(m), QStringLiteral("2 1 3 1"));
}

// ---------------------------------------------------------------- plans of another club

TEST_F(MemberStates, APlanTheMembersClubCannotSellIsRefusedBeforeAnyQuota) {
    const qint64 otherClubsPlan = Plan("MANHAS-1");  // sold in the first club only
    const qint64 sharedPlan = Plan("LIVRE-1");       // sold in both
    ASSERT_GT(otherClubsPlan * sharedPlan, 0);
    const QString refusal = QStringLiteral("O plano \"%1\" não é vendido no clube do cliente (Clube Norte): escolha um plano deste clube.")
                                .arg(ScalarOnServer(QStringLiteral("SELECT \"Description\" FROM \"Product\" WHERE \"Id\" = ?"), {otherClubsPlan}).toString());
    // Joins three counts into one text, such as "120/45/300", so a single comparison shows whether
    // the number of people, plans or quotas has changed.
    const auto rows = [] {
        return ScalarOnServer(QStringLiteral("SELECT (SELECT COUNT(*) FROM \"Entity\") || '/' || (SELECT COUNT(*) FROM \"Ent_Pro\") || '/' || "
                                             "(SELECT COUNT(*) FROM \"PerPay\")"))
            .toString();
    };

    // The new-member wizard: nothing is written, the member neither.
    const QString before = rows();
    QString why;
    // The refusal must come before the first write: the member, her plan and her quotas are one
    // request, and the counts have to be the same after it.
    EXPECT_EQ(Subscribe({QStringLiteral("Sócio do Norte"), "Clube Norte", {otherClubsPlan}}, &why), 0);
    EXPECT_EQ(why, refusal);
    EXPECT_EQ(rows(), before);

    // The same name and club with a plan sold in both clubs is accepted, which shows that the
    // refusal above came from the plan.
    const qint64 north = Subscribe({QStringLiteral("Sócio do Norte"), "Clube Norte", {sharedPlan}});
    ASSERT_GT(north, 0);
    EXPECT_GT(Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"MemberId\" = ?"), {north}), 0);

    // The quota planner's plan and the quotas dashboard's batch.
    const QString saved = rows();
    const auto planner = GivePlan(north, otherClubsPlan, Today());
    ASSERT_TRUE(planner);
    EXPECT_FALSE(planner->Success());
    EXPECT_EQ(planner->MessageX(), refusal);
    TObjectArena arena;
    TDBList<TId> batch;
    // The first club's member, who could be sold the plan, comes first in the batch. If the
    // members were checked and written one by one, he would already have the plan when the second
    // is refused, and the last comparison of counts would show it.
    for (qint64 m : {Key(QStringLiteral("SELECT MIN(m.\"Id\") FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE e.\"ClubId\" = ?"),
                         {Club("Clube Centro")}),
                     north}) {
        auto* id = arena.Make<TId>();
        id->SetId(qint32(m));
        batch.Add(id);
    }
    const auto dashboard = TDBClientEnt_Pro().BatchSaveUpdate(batch, qint32(otherClubsPlan), Today());
    ASSERT_TRUE(dashboard);
    EXPECT_FALSE(dashboard->Success());
    EXPECT_EQ(dashboard->MessageX(), refusal);
    EXPECT_EQ(rows(), saved) << "not even the first club's member got it";
}

}  // namespace

// ---------------------------------------------------------------- plans and quotas follow the state

namespace {

// A snapshot of one member's plans and quotas, taken before and after a call and compared, so that
// the tests need not know how many quotas a plan starts with.
struct TPlanCounts {
    qint64 Running = 0;  // plans not cancelled
    qint64 Pending = 0;  // unpaid quotas
    qint64 Suspended = 0;
};

TPlanCounts CountsOf(qint64 aMember) {
    const auto n = [aMember](const char* aSql) { return KeyOnServer(QString::fromUtf8(aSql), {aMember}); };
    // A plan that was never cancelled may have no value in Canceled, so a null counts as 0. The
    // quota states are the stored numbers: 0 is unpaid and 2 is suspended.
    return {n("SELECT COUNT(*) FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND COALESCE(\"Canceled\", 0) = 0"),
            n("SELECT COUNT(*) FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" = 0"),
            n("SELECT COUNT(*) FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" = 2")};
}

}  // namespace

// Cancelled from a day, a member's plans end with it and their pending
// quotas from that day go (every one with no date); the undo brings them
// back as they were, or names what it cannot.
TEST_F(MemberStates, ACancellationEndsThePlansAndItsUndoBringsThemBack) {
    TDBClientMember members;
    // The start 40 days back gives both plans a quota that has already ended and one that reaches
    // today, so the two ways of cancelling drop different numbers.
    const qint64 m = Subscribe({QStringLiteral("Sócia De Dois Planos"), "Clube Centro", {Plan("LIVRE-1"), Plan("PT10-1")}, Today().AddDays(-40)});
    ASSERT_GT(m, 0);
    const TPlanCounts before = CountsOf(m);
    ASSERT_EQ(before.Running, 2);
    // What a cancellation from today should drop: the unpaid quotas whose last day is today or
    // later, including those that began before today.
    const qint64 reaching = Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" = 0 AND \"EndDate\" >= ?"),
                                {m, Today().Ms()});
    ASSERT_GE(reaching, 2) << "this month's quota of each plan";
    ASSERT_GT(before.Pending, reaching) << "and last month's";
    // The list of keys, in order, shows after the undo that the same rows came back. Equal counts
    // alone would also fit new quotas made in their place.
    const QString ids = ScalarOnServer(QStringLiteral("SELECT group_concat(\"Id\") FROM (SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ? ORDER BY \"Id\")"), {m}).toString();

    struct TCase {
        const char* Name;
        TDateTime Date;
        qint64 Dropped;
    };
    // With four pending quotas, two of them reaching today, the first case drops two and leaves
    // two, and the second drops four and leaves none. The second case can start from the same
    // figures because the first ends with its undo.
    for (const TCase& c : {TCase{"from today", Today(), reaching}, TCase{"in full (no date)", TDateTime(), before.Pending}}) {
        SCOPED_TRACE(c.Name);
        const auto cancelled = members.Cancel(qint32(m), c.Date, 0);
        ASSERT_TRUE(cancelled);
        ASSERT_TRUE(cancelled->Success()) << cancelled->MessageX().toStdString();
        EXPECT_TRUE(cancelled->MessageX().endsWith(QStringLiteral("Foram cancelados 2 planos e eliminadas %1 quotas.").arg(c.Dropped)))
            << cancelled->MessageX().toStdString();
        EXPECT_EQ(State(m), kCancelled);
        const TPlanCounts after = CountsOf(m);
        EXPECT_EQ(after.Running, 0);
        EXPECT_EQ(after.Pending, before.Pending - c.Dropped);

        const auto undone = members.RevertCancel(qint32(m));
        ASSERT_TRUE(undone);
        ASSERT_TRUE(undone->Success()) << undone->MessageX().toStdString();
        EXPECT_EQ(undone->MessageX(), QStringLiteral("Foram repostos 2 planos e %1 quotas.").arg(c.Dropped));
        EXPECT_EQ(State(m), kPending);
        const TPlanCounts back = CountsOf(m);
        EXPECT_EQ(back.Running, 2);
        EXPECT_EQ(back.Pending, before.Pending);
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT group_concat(\"Id\") FROM (SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ? ORDER BY \"Id\")"), {m})
                      .toString(),
                  ids)
            << "the same quotas";
    }

    // A scheduled cancellation replaced by another one: the plans end once, at the new date.
    Succeeds(members.Cancel(qint32(m), Today().AddDays(30), 0));
    Succeeds(members.Cancel(qint32(m), Today().AddDays(20), 0));
    // Both plans must carry the date of the second cancellation. A count of 2 at day 20 shows that
    // the date was moved and did not stay at day 30, and the single undo that follows is enough to
    // clear it.
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND \"Canceled\" = 1 AND \"CanceledIn\" = ?"),
                  {m, Today().AddDays(20).Ms()}),
              2);
    Succeeds(members.RevertCancel(qint32(m)));
    EXPECT_EQ(CountsOf(m).Running, 2);
    EXPECT_EQ(CountsOf(m).Pending, before.Pending);

    // What is gone meanwhile is named, and the rest comes back.
    Succeeds(members.Cancel(qint32(m), TDateTime(), 0));
    const qint64 pt = Key(QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND \"PerProdId\" = ?"), {m, Plan("PT10-1")});
    Server().RunOnServer([&](TVantorService& s) {
        // The plan's quotas go before the plan, as they point at it by its key.
        s.Store().Run(QStringLiteral("DELETE FROM main.\"PerPay\" WHERE \"Ent_ProId\" = ?"), {pt}).finish();
        s.Store().Run(QStringLiteral("DELETE FROM main.\"Ent_Pro\" WHERE \"Id\" = ?"), {pt}).finish();
    });
    const auto partly = members.RevertCancel(qint32(m));
    ASSERT_TRUE(partly);
    // An undo that restores a part still counts as a success, so the caller has to read the
    // message to learn what is lacking; it gives the key of the plan that is gone.
    EXPECT_TRUE(partly->Success());
    EXPECT_TRUE(partly->MessageX().startsWith(QStringLiteral("Foi reposto 1 plano"))) << partly->MessageX().toStdString();
    EXPECT_TRUE(partly->MessageX().contains(QStringLiteral("Não foi possível repor tudo:"))) << partly->MessageX().toStdString();
    EXPECT_TRUE(partly->MessageX().contains(QStringLiteral("O plano %1 já não existe.").arg(pt))) << partly->MessageX().toStdString();
    EXPECT_EQ(CountsOf(m).Running, 1);
    EXPECT_EQ(State(m), kPending);
}

// A suspension suspends the pending quotas that begin within it, and its
// undo makes them pending again; a plan given while a suspension runs or is
// scheduled over its start bills from the day after it ends.
TEST_F(MemberStates, ASuspensionSuspendsItsQuotasAndAPlanGivenDuringItStartsAfterIt) {
    TDBClientMember members;
    const qint64 reason = StandByReason();
    // Enrolled without a plan, the member is active from the start, and the plans come later by
    // the plans tab; this leaves exactly one pending quota to follow.
    const qint64 m = Subscribe({QStringLiteral("Sócio Suspenso Com Quotas")});
    ASSERT_GT(m, 0);
    const auto give = [m](qint64 aPlan, TDateTime aStart) { return GivePlan(m, aPlan, aStart); };
    Succeeds(give(Plan("LIVRE-1"), Today()));
    ASSERT_EQ(CountsOf(m).Pending, 1);

    // Over the whole quota.
    const auto suspended = members.StandBy(qint32(m), Today(), Today().AddDays(40), qint32(reason));
    ASSERT_TRUE(suspended);
    ASSERT_TRUE(suspended->Success()) << suspended->MessageX().toStdString();
    EXPECT_TRUE(suspended->MessageX().contains(QStringLiteral("Foi suspensa 1 quota pendente: "))) << suspended->MessageX().toStdString();
    EXPECT_EQ(CountsOf(m).Pending, 0);
    EXPECT_EQ(CountsOf(m).Suspended, 1);

    // A plan given during it bills from its end, its first quota pending.
    const auto during = give(Plan("PT10-1"), Today());
    ASSERT_TRUE(during);
    ASSERT_TRUE(during->Success()) << during->MessageX().toStdString();
    EXPECT_TRUE(during->MessageX().contains(QStringLiteral("O plano começa a %1").arg(Today().AddDays(41).Date().toString(QStringLiteral("dd-MM-yyyy")))))
        << during->MessageX().toStdString();
    const qint64 later = Key(QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND \"PerProdId\" = ?"), {m, Plan("PT10-1")});
    // The plan was asked for from today, but the last suspended day is day 40, so its first quota
    // begins on day 41. The next check makes sure that no quota of it begins on day 40 or before.
    EXPECT_EQ(Key(QStringLiteral("SELECT MIN(\"BeginDate\") FROM \"PerPay\" WHERE \"Ent_ProId\" = ?"), {later}), Today().AddDays(41).Ms());
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"BeginDate\" <= ?"), {later, Today().AddDays(40).Ms()}), 0)
        << "nothing billed inside the suspension";

    const auto removed = members.RemoveStandBy(qint32(m));
    ASSERT_TRUE(removed);
    ASSERT_TRUE(removed->Success()) << removed->MessageX().toStdString();
    // The message counts one quota although the member has two plans: the second plan's quota
    // begins after the suspension and was pending all along.
    EXPECT_EQ(removed->MessageX(), QStringLiteral("Suspensão anulada. Voltou a ficar pendente 1 quota."));
    EXPECT_EQ(CountsOf(m).Suspended, 0);

    // Scheduled: a plan given to start inside it starts after it.
    Succeeds(members.StandBy(qint32(m), Today().AddDays(100), Today().AddDays(200), qint32(reason)));
    Succeeds(give(Plan("LIVRE-1"), Today().AddDays(150)));
    // The first two plans' quotas begin today and on day 41, so looking past day 100 leaves the
    // new plan's. Asked to start on day 150, inside days 100 to 200, it begins on day 201.
    EXPECT_EQ(Key(QStringLiteral("SELECT MIN(\"BeginDate\") FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"BeginDate\" > ?"), {m, Today().AddDays(100).Ms()}),
              Today().AddDays(201).Ms());
}

// Every quota whose period begins inside a suspension is suspended,
// whoever makes it: the suspension itself (a quota made before it), the
// launcher of a plan given during it, a renewal's row written by the store
// as the seeds write theirs (one by one and in a batch); one beginning the
// day after stays pending, and undoing the suspension makes them pending.
TEST_F(MemberStates, EveryQuotaBeginningInASuspensionIsSuspendedWhoeverMakesIt) {
    TDBClientMember members;
    const qint64 reason = StandByReason();
    const qint64 plan = Plan("LIVRE-1");
    const qint64 m = Subscribe({QStringLiteral("Sócio Suspenso Quem Quer Que Faça")});
    ASSERT_GT(m * plan, 0);
    const TDateTime from = Today().AddDays(100), to = Today().AddDays(130);
    Succeeds(members.StandBy(qint32(m), from, to, qint32(reason)));
    // Gives the member a real plan for the hand-written quotas to belong to. Its own first quota
    // begins today, long before day 100, so it stays pending and is not among those the undo
    // counts.
    const qint64 entPro = [&] {
        Succeeds(GivePlan(m, plan, Today()));
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {m});
    }();
    ASSERT_GT(entPro, 0);
    // A quota as a seed or a renewal writes it: pending, with the store.
    const auto write = [&](const TDateTime& aBegin, bool aBatch) {
        qint64 id = 0;
        Server().RunOnServer([&](TVantorService& s) {
            TObjectArena arena;
            auto* q = arena.Make<TPerPay>();
            q->SetBeginDate(aBegin);
            q->SetEndDate(aBegin.AddDays(29));
            // Written as unpaid on purpose: if the row is found suspended afterwards, the change
            // was made while it was stored and not by the writer.
            q->SetPPStateId(int(TPPState::ppsUnpaid));
            q->SetDebit(30);
            q->SetRecVersion(TDateTime::Now());
            q->SetEnt_ProId(ServerKit::Ref<TEnt_Pro>(arena, entPro));
            q->SetMemberId(ServerKit::Ref<TMember>(arena, m));
            q->SetEntityId(ServerKit::Ref<TEntity>(arena, m));
            q->SetPerProdId(ServerKit::Ref<TPerProd>(arena, plan));
            q->SetProductId(ServerKit::Ref<TProduct>(arena, plan));
            // There are two ways into the table, the inserter for many rows and Save for one, and
            // the rule about suspensions has to hold in both.
            if (aBatch) {
                TServerStore::TInserter batch(s.Store(), TPerPay::StaticMeta);
                id = batch.Insert(q);
            } else {
                id = s.Store().Save(q);
            }
        });
        return id;
    };
    const auto state = [](qint64 aQuota) { return int(Key(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {aQuota})); };
    struct TCase {
        const char* Name;
        TDateTime Begin;
        bool Batch;
        int State;
    };
    // Both end days belong to the suspension: quotas beginning on days 100, 110 and 130 are
    // suspended, and the one on day 131 is not. The one on day 99 runs to day 128, well into the
    // suspension, and stays pending, because the first day alone decides.
    const TCase cases[] = {
        {"on its first day", from, false, int(TPPState::ppsStandby)},
        {"inside it, in a batch", from.AddDays(10), true, int(TPPState::ppsStandby)},
        {"on its last day", to, false, int(TPPState::ppsStandby)},
        {"the day after it", to.AddDays(1), true, int(TPPState::ppsUnpaid)},
        {"the day before it", from.AddDays(-1), false, int(TPPState::ppsUnpaid)},
    };
    QList<qint64> made;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const qint64 id = write(c.Begin, c.Batch);
        ASSERT_GT(id, 0);
        EXPECT_EQ(state(id), c.State);
        made << id;
    }
    // Held by the suspension, a quota is not made pending by hand.
    {
        TPerPay quota;
        quota.SetId(made.first());
        quota.SetPPStateId(int(TPPState::ppsUnpaid));
        // The row's present version is sent, so that a refusal cannot come from an outdated record
        // and must come from the suspension.
        quota.SetRecVersion(TDateTime::FromMs(Key(QStringLiteral("SELECT \"RecVersion\" FROM \"PerPay\" WHERE \"Id\" = ?"), {made.first()})));
        const auto refused = TDBClientPerPay().SaveUpdate(&quota);
        ASSERT_TRUE(refused);
        EXPECT_FALSE(refused->Success());
        EXPECT_EQ(refused->MessageX(), QStringLiteral("A quota de %1 começa durante a suspensão do cliente (de %2 a %3) e fica suspensa com ela. "
                                                      "Para a cobrar, anule a suspensão.")
                                           .arg(from.Date().toString(QStringLiteral("dd-MM-yyyy")), from.Date().toString(QStringLiteral("dd-MM-yyyy")),
                                                to.Date().toString(QStringLiteral("dd-MM-yyyy"))));
        EXPECT_EQ(state(made.first()), int(TPPState::ppsStandby));
    }
    const auto removed = members.RemoveStandBy(qint32(m));
    ASSERT_TRUE(removed);
    // Three of the five quotas were suspended, so three come back; the other two were pending
    // before and are not counted.
    EXPECT_EQ(removed->MessageX(), QStringLiteral("Suspensão anulada. Voltaram a ficar pendentes 3 quotas.")) << removed->MessageX().toStdString();
    for (qint64 id : made) EXPECT_EQ(state(id), int(TPPState::ppsUnpaid)) << "quota " << id;
}

// A suspension that starts after a quota began leaves that quota pending
// (the member had its first days) and suspends the next; its answer names both.
TEST_F(MemberStates, ASuspensionFromMidQuotaNamesWhatItSuspendedAndWhatItLeft) {
    TDBClientMember members;
    const qint64 plan = Plan("LIVRE-1");
    const qint64 m = Subscribe({QStringLiteral("Sócio Suspenso A Meio")});
    ASSERT_GT(m * plan, 0);
    Succeeds(GivePlan(m, plan, Today()));
    const TQuota first = FirstQuota(m);
    const qint64 entPro = Key(QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {m});
    // The next period's quota, as a renewal makes it.
    Succeeds(TDBClientPerPay().BatchSaveUpdateRenew(qint32(entPro)));
    // The earliest quota after the first one, so the choice holds even if the renewal makes more
    // than one.
    const qint64 second = Key(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"BeginDate\" > ? ORDER BY \"BeginDate\" LIMIT 1"),
                              {entPro, first.Begin.Ms()});
    ASSERT_GT(second, 0);
    const TDateTime secondBegin = TDateTime::FromMs(Key(QStringLiteral("SELECT \"BeginDate\" FROM \"PerPay\" WHERE \"Id\" = ?"), {second}));
    const QString name = ScalarOnServer(QStringLiteral("SELECT \"Description\" FROM \"Product\" WHERE \"Id\" = ?"), {plan}).toString();

    // The suspension begins one day after the first quota's first day, so that quota is left
    // alone, and it runs to 20 days after the second one begins, which puts that beginning inside
    // it. One call thus shows both outcomes.
    const auto answer = members.StandBy(qint32(m), first.Begin.AddDays(1), secondBegin.AddDays(20), qint32(StandByReason()));
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->Success()) << answer->MessageX().toStdString();
    EXPECT_TRUE(answer->MessageX().contains(QStringLiteral("Foi suspensa 1 quota pendente: %1 de %2.").arg(name, secondBegin.Date().toString(QStringLiteral("dd-MM-yyyy")))))
        << answer->MessageX().toStdString();
    EXPECT_TRUE(answer->MessageX().endsWith(QStringLiteral("Ficou pendente 1 quota que começa antes da suspensão: %1 de %2.").arg(name, first.Begin.Date().toString(QStringLiteral("dd-MM-yyyy")))))
        << answer->MessageX().toStdString();
    EXPECT_EQ(Key(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {first.Id}), int(TPPState::ppsUnpaid));
    EXPECT_EQ(Key(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {second}), int(TPPState::ppsStandby));
}

// A direct-debit run collects nothing of a suspended member: neither the
// quota that begins inside her suspension (were it pending by hand) nor,
// while she is suspended, one begun before; a member beside her who is not
// suspended is collected.
TEST_F(MemberStates, ADirectDebitRunCollectsNothingOfASuspendedMember) {
    TDBClientMember members;
    const qint64 plan = Plan("LIVRE-1");
    const qint64 payer = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"PayMech\" WHERE \"Description\" = ?"), {QStringLiteral("Débito direto")});
    const qint64 account = Key(QStringLiteral("SELECT MIN(b.\"Id\") FROM \"AccBank\" b WHERE COALESCE(b.\"CreditorEntity\", '') <> ''"));
    // One check for three keys: if the plan, the payment mechanism or the account is missing, the
    // product is 0 and the test stops here.
    ASSERT_GT(plan * payer * account, 0) << "the demo holds the direct-debit mechanism and a creditor account";
    const TDateTime start = Today().AddDays(400);
    // Makes a member who could be collected from: the direct-debit mechanism, an IBAN worked out
    // from her key so that no two members share one, and a mandate begun 30 days ago. These are
    // written before the plan is given.
    const auto member = [&](const QString& aName) {
        const qint64 m = Subscribe({aName});
        Server().RunOnServer([&](TVantorService& s) {
            s.Store()
                .Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"PayMechId\" = ?, \"IBAN\" = ?, \"MandateIdentification\" = ?, \"StartDirectTranfer\" = ?, "
                                    "\"SeqTypeId\" = 1 WHERE \"Id\" = ?"),
                     {payer, ServerKit::DemoIban(QStringLiteral("0035"), 700000 + m), QStringLiteral("ADDT%1").arg(m), Today().AddDays(-30).Ms(), m})
                .finish();
        });
        Succeeds(GivePlan(m, plan, start));
        return m;
    };
    // The member without a suspension is the control: she shows that the run does collect such a
    // quota, so the absence of the other two means something.
    const qint64 kept = member(QStringLiteral("Sócio Débito Em Dia"));
    const qint64 inside = member(QStringLiteral("Sócio Débito Suspenso Depois"));
    const qint64 now = member(QStringLiteral("Sócio Débito Suspenso Hoje"));
    ASSERT_GT(kept * inside * now, 0);
    const auto quotaOf = [](qint64 aMember) { return Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"PerPay\" WHERE \"MemberId\" = ?"), {aMember}); };
    // Suspended over her quota, and the quota set pending again by hand.
    Succeeds(members.StandBy(qint32(inside), start.AddDays(-5), start.AddDays(40), qint32(StandByReason())));
    const qint64 insideQuota = quotaOf(inside);
    Server().RunOnServer([&](TVantorService& s) {
        // Written by SQL because the client's save refuses to make such a quota pending. The quota
        // now looks collectable by its state, so the run has to look at the suspension itself to
        // leave it out.
        s.Store().Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = 0 WHERE \"Id\" = ?"), {insideQuota}).finish();
    });
    // Suspended today, her quota long after the suspension.
    Succeeds(members.StandBy(qint32(now), Today(), Today().AddDays(10), qint32(StandByReason())));
    ASSERT_EQ(State(now), kSuspended);

    qint64 run = 0;
    ServerDebit::TAsked asked;
    asked.Account = account;
    // A bank account's row and its general account row share one key, so the company is read from
    // Account with the key found in AccBank.
    asked.Company = Key(QStringLiteral("SELECT \"CompanyId\" FROM \"Account\" WHERE \"Id\" = ?"), {account});
    asked.Start = start.DatePart();
    asked.End = start.DatePart().AddDays(1);
    asked.Iban = ScalarOnServer(QStringLiteral("SELECT \"IBAN\" FROM \"AccBank\" WHERE \"Id\" = ?"), {account}).toString();
    asked.Creditor = ScalarOnServer(QStringLiteral("SELECT \"CreditorEntity\" FROM \"AccBank\" WHERE \"Id\" = ?"), {account}).toString();
    Server().RunOnServer([&](TVantorService& s) {
        TObjectArena arena;
        TDBJsonSerializer reader(true);
        const QByteArray answer = ServerDebit::PrePrepareRun(s.Store(), arena, asked);
        const auto* r = reader.FromJson<TSysResponseTest>(TJSONValue(answer));
        // An ASSERT inside this function ends the function alone. The run's key then stays 0, and
        // the check after the call stops the test.
        ASSERT_TRUE(r && r->Success()) << answer.constData();
        run = r->Id();
    });
    ASSERT_GT(run, 0);
    const auto inRun = [run](qint64 aQuota) {
        return Key(QStringLiteral("SELECT COUNT(*) FROM \"DebItmD\" WHERE \"DebitId\" = ? AND \"PerPayId\" = ?"), {run, aQuota});
    };
    EXPECT_EQ(inRun(quotaOf(kept)), 1);
    EXPECT_EQ(inRun(quotaOf(inside)), 0) << "its quota begins inside her suspension";
    EXPECT_EQ(inRun(quotaOf(now)), 0) << "she is suspended";
    // The run is cancelled at the end so that it is not left holding the control member's quota.
    Server().RunOnServer([run](TVantorService& s) { ServerDebit::CancelRun(s.Store(), run, 0); });
}

// A payment link ends (cancelled, with its reason) once none of its quotas
// is owed, whatever ended them: paid at the desk, the plan cancelled, the
// member suspended over it, the quota suspended by hand. Paying an ended
// link is refused with its reason; a live one pays its quota once.
TEST_F(MemberStates, APaymentLinkEndsWithItsQuotaAndAnEndedLinkIsNotPaid) {
    TDBClientMember members;
    const qint64 plan = Plan("LIVRE-1");
    ASSERT_GT(plan, 0);
    TSMMBPayClient gateway(FModule->DSRestConnection1());
    // Gives back the quota and its link. The link is the one with the highest key among those that
    // name the quota, which is the newest if it was sent more than once.
    const auto sendLink = [](qint64 aMember) {
        const qint64 quota = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" = 0"), {aMember});
        TDBList<TId> ids;
        TObjectArena arena;
        auto* id = arena.Make<TId>();
        id->SetId(qint32(quota));
        ids.Add(id);
        const auto sent = TDBClientMBPay().SendPayLinkForPerPay(ids, 0, TCommunicationChannels::ccEmail, QString());
        // The entry was made by the arena, so the list is emptied before both go.
        ids.Clear();
        EXPECT_TRUE(sent && sent->Success()) << (sent ? sent->MessageX().toStdString() : std::string());
        return std::make_pair(quota, Key(QStringLiteral("SELECT MAX(\"MBPayId\") FROM \"MBPayIt\" WHERE \"PerPayId\" = ?"), {quota}));
    };
    const auto linkState = [](qint64 aLink) { return int(Key(QStringLiteral("SELECT \"MBPayStatusId\" FROM \"MBPay\" WHERE \"Id\" = ?"), {aLink})); };
    // Pays the exact amount stored on the link, since another amount is refused for that reason
    // alone. The result is the success and the message together; without an answer it is a failure
    // with a text of its own.
    const auto pay = [&](qint64 aLink) {
        const double amount = ScalarOnServer(QStringLiteral("SELECT \"Amount\" FROM \"MBPay\" WHERE \"Id\" = ?"), {aLink}).toDouble();
        TDBJsonSerializer reader(true);
        const auto* r = reader.FromJson<TSysResponseTest>(gateway.MemberSubscribe(qint32(aLink), amount));
        return r ? std::make_pair(r->Success(), r->MessageX()) : std::make_pair(false, QStringLiteral("sem resposta"));
    };
    struct TCase {
        const char* Name;
        std::function<void(qint64 aMember, qint64 aQuota)> End;
        const char* Reason;
    };
    // The cases end the debt in different places: the till, the plan, the member's state and the
    // quota itself. The texts are the last words of the reason stored on the link, which tells a
    // settled quota from a cancelled or a suspended one.
    const TCase cases[] = {
        {"paid at the desk", [](qint64 aMember, qint64) { PayAtTheTill(aMember, FirstQuota(aMember), FirstQuota(aMember).Debit); }, "foi liquidada."},
        {"its plan cancelled",
         [](qint64 aMember, qint64) {
             TEnt_Pro plan;
             plan.SetId(Key(QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {aMember}));
             Succeeds(TDBClientEnt_Pro().Cancel(&plan, TDateTime()));
         },
         "foi cancelada."},
        {"the member suspended over it",
         [&members](qint64 aMember, qint64) { Succeeds(members.StandBy(qint32(aMember), Today(), Today().AddDays(40), qint32(StandByReason()))); },
         "foi suspensa."},
        {"the quota suspended by hand",
         [](qint64, qint64 aQuota) {
             TObjectArena arena;
             TPerPay quota;
             quota.SetId(aQuota);
             quota.SetPPStateId(int(TPPState::ppsStandby));
             quota.SetRemarks(QStringLiteral("Lesão"));
             // The save carries the row's present version, read just before, so that the change is
             // not taken for one made on an old copy.
             quota.SetRecVersion(TDateTime::FromMs(Key(QStringLiteral("SELECT \"RecVersion\" FROM \"PerPay\" WHERE \"Id\" = ?"), {aQuota})));
             Succeeds(TDBClientPerPay().SaveUpdate(&quota));
         },
         "foi suspensa."},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const qint64 m = Subscribe({QStringLiteral("Sócio Do Link %1").arg(++n), "Clube Centro", {plan}});
        ASSERT_GT(m, 0);
        Server().RunOnServer([m](TVantorService& s) {
            // The link is sent by e-mail, so the member gets an address of her own first.
            s.Store().Run(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = ? WHERE \"Id\" = ?"), {QStringLiteral("link%1@demo.pt").arg(m), m}).finish();
        });
        const auto [quota, link] = sendLink(m);
        ASSERT_GT(link, 0);
        ASSERT_EQ(linkState(link), int(TMBPayStatus::mbpsWaitsPayment));
        c.End(m, quota);
        EXPECT_EQ(linkState(link), int(TMBPayStatus::mbpsCanceled));
        const QString reason = ScalarOnServer(QStringLiteral("SELECT \"ErrorMessage\" FROM \"MBPay\" WHERE \"Id\" = ?"), {link}).toString();
        EXPECT_TRUE(reason.endsWith(QString::fromUtf8(c.Reason))) << reason.toStdString();
        // Counted after the link has ended, because paying at the desk may itself issue a
        // document. From here on the attempt to pay the ended link must change neither this count
        // nor the quota's state.
        const qint64 documents = Key(QStringLiteral("SELECT COUNT(*) FROM \"Documen\""));
        const int quotaState = int(Key(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota}));
        const auto [refusedOk, refused] = pay(link);
        EXPECT_FALSE(refusedOk);
        // The refusal repeats the stored reason after the link's number, so the payer reads why
        // the link ended and not just that it did.
        EXPECT_EQ(refused, QStringLiteral("O link de pagamento MBP%1 foi cancelado e já não pode ser pago: %2").arg(link).arg(reason));
        EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Documen\"")), documents) << "nothing issued";
        EXPECT_EQ(Key(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota}), quotaState);
        EXPECT_EQ(linkState(link), int(TMBPayStatus::mbpsCanceled));
    }

    // A link of two quotas waits while one of them is owed.
    {
        const qint64 two = Subscribe({QStringLiteral("Sócio Do Link De Duas Quotas"), "Clube Centro", {plan}});
        ASSERT_GT(two, 0);
        Succeeds(TDBClientPerPay().BatchSaveUpdateRenew(qint32(Key(QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {two}))));
        // The renewal made the second quota, so the lowest and the highest key are two different
        // rows; the check after this makes sure of it.
        const QList<qint64> quotas{Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"PerPay\" WHERE \"MemberId\" = ?"), {two}),
                                   Key(QStringLiteral("SELECT MAX(\"Id\") FROM \"PerPay\" WHERE \"MemberId\" = ?"), {two})};
        ASSERT_NE(quotas.first(), quotas.last());
        const qint64 club = Club("Clube Centro");
        qint64 link = 0;
        Server().RunOnServer([&](TVantorService& s) {
            TObjectArena arena;
            auto* pay = arena.Make<TMBPay>();
            pay->SetDescription(QStringLiteral("Duas quotas"));
            pay->SetAmount(60);
            pay->SetRequestTimestamp(TDateTime::Now());
            pay->SetLang(QStringLiteral("PT"));
            pay->SetExpiredDate(TDateTime::Now().AddDays(3));
            pay->SetMBPayStatusId(int(TMBPayStatus::mbpsWaitsPayment));
            pay->SetRecVersion(TDateTime::Now());
            pay->SetEntityId(ServerKit::Ref<TEntity>(arena, two));
            pay->SetClubId(ServerKit::Ref<TClub>(arena, club));
            // The link is saved first because its items need its key. Its amount of 60 is the sum
            // of the two items of 30.
            link = s.Store().Save(pay);
            for (qint64 q : quotas) {
                auto* item = arena.Make<TMBPayIt>();
                item->SetPayAmount(30);
                item->SetDebit(30);
                item->SetQuantity(1);
                item->SetMBPayId(ServerKit::Ref<TMBPay>(arena, link));
                item->SetPerPayId(ServerKit::Ref<TPerPay>(arena, q));
                item->SetProductId(ServerKit::Ref<TProduct>(arena, plan));
                s.Store().Save(item);
            }
        });
        ASSERT_GT(link, 0);
        // The desk payment settles one quota and the link goes on waiting. Cancelling the plan
        // then ends the other, and that is when the link is cancelled: it follows its last owed
        // quota, not the first one that ends.
        PayAtTheTill(two, FirstQuota(two), FirstQuota(two).Debit);
        EXPECT_EQ(linkState(link), int(TMBPayStatus::mbpsWaitsPayment)) << "its second quota is owed";
        TEnt_Pro ended;
        ended.SetId(Key(QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {two}));
        Succeeds(TDBClientEnt_Pro().Cancel(&ended, TDateTime()));
        EXPECT_EQ(linkState(link), int(TMBPayStatus::mbpsCanceled));
    }

    // A live link pays its quota once.
    const qint64 m = Subscribe({QStringLiteral("Sócio Que Paga Por Link"), "Clube Centro", {plan}});
    Server().RunOnServer([m](TVantorService& s) {
        s.Store().Run(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = ? WHERE \"Id\" = ?"), {QStringLiteral("paga%1@demo.pt").arg(m), m}).finish();
    });
    const auto [quota, link] = sendLink(m);
    ASSERT_GT(link, 0);
    const double amount = ScalarOnServer(QStringLiteral("SELECT \"Amount\" FROM \"MBPay\" WHERE \"Id\" = ?"), {link}).toDouble();
    {
        TDBJsonSerializer reader(true);
        // One less than the amount is refused and leaves the link waiting, so a wrong payment does
        // not use it up and the right one can still follow.
        const auto* wrong = reader.FromJson<TSysResponseTest>(gateway.MemberSubscribe(qint32(link), amount - 1));
        ASSERT_TRUE(wrong);
        EXPECT_FALSE(wrong->Success());
        EXPECT_TRUE(wrong->MessageX().startsWith(QStringLiteral("O valor pago ("))) << wrong->MessageX().toStdString();
        EXPECT_EQ(linkState(link), int(TMBPayStatus::mbpsWaitsPayment));
    }
    const auto [paidOk, paid] = pay(link);
    EXPECT_TRUE(paidOk) << paid.toStdString();
    EXPECT_EQ(linkState(link), int(TMBPayStatus::mbpsPaid));
    EXPECT_EQ(Key(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota}), int(TPPState::ppsPaid));
    // A paid link names its invoice and has no reason stored, which is how it differs from the
    // cancelled links above.
    EXPECT_GT(Key(QStringLiteral("SELECT COALESCE(\"InvoiceId\", 0) FROM \"MBPay\" WHERE \"Id\" = ?"), {link}), 0);
    EXPECT_TRUE(ScalarOnServer(QStringLiteral("SELECT \"ErrorMessage\" FROM \"MBPay\" WHERE \"Id\" = ?"), {link}).isNull());
    EXPECT_EQ(State(m), kActive) << "her first quota is paid";
    // The second payment meets a link that is already paid, and the message is a different one
    // from that of a cancelled link.
    const auto [againOk, again] = pay(link);
    EXPECT_FALSE(againOk);
    EXPECT_EQ(again, QStringLiteral("O link de pagamento MBP%1 já foi pago.").arg(link));
}

namespace {

// Writes a day as the server's messages do, so that the expected texts can be built from dates.
QString DayOf(const TDateTime& aDay) { return aDay.Date().toString(QStringLiteral("dd-MM-yyyy")); }

// A row of a table copied from the first one it holds, under a key of its
// own, pointing at another quota: a record of that kind naming the quota
// (its other links to what the demo already holds). Its key.
qint64 CopyPointingAt(const QString& aTable, qint64 aQuota) {
    // The keys count up from 900000001 through the whole run, far from the low numbers a table
    // hands out itself, so that a copied row does not meet an existing one.
    static qint64 next = 900000000;
    const qint64 id = ++next;
    Server().RunOnServer([&](TVantorService& s) {
        QSqlQuery& q = s.Store().Run(QStringLiteral("SELECT * FROM \"%1\" ORDER BY \"Id\" LIMIT 1").arg(aTable));
        ASSERT_TRUE(q.next()) << "the demo holds a row of " << aTable.toStdString();
        const QSqlRecord r = q.record();
        QStringList columns, marks;
        QVariantList values;
        for (int i = 0; i < r.count(); ++i) {
            columns << QStringLiteral("\"%1\"").arg(r.fieldName(i));
            marks << QStringLiteral("?");
            // Two columns are changed, the key and the quota; the others are copied as they are,
            // so a table can gain columns without a change here. The values are gathered before
            // the read is finished, since the query cannot give them afterwards.
            values << (r.fieldName(i) == QLatin1String("Id") ? QVariant(id) : r.fieldName(i) == QLatin1String("PerPayId") ? QVariant(aQuota) : q.value(i));
        }
        q.finish();
        s.Store().Run(QStringLiteral("INSERT INTO main.\"%1\" (%2) VALUES (%3)").arg(aTable, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))), values)
            .finish();
    });
    return id;
}

void DeleteRow(const QString& aTable, qint64 aId) {
    // The table's name is put into the text because a name cannot be bound as a value; the key is
    // bound.
    Server().RunOnServer([&](TVantorService& s) { s.Store().Run(QStringLiteral("DELETE FROM main.\"%1\" WHERE \"Id\" = ?").arg(aTable), {aId}).finish(); });
}

int QuotaState(qint64 aQuota) { return int(KeyOnServer(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {aQuota})); }

}  // namespace

// The day a plan given to a member with a suspension starts: the day after
// the suspension when it is given on one of its days (whatever start it was
// given with, the plans tab's default being the month's first) or when its
// start falls in it, saying so; otherwise the start it was given with.
TEST_F(MemberStates, APlanGivenOnADayOfASuspensionOrStartingInOneStartsTheDayAfterIt) {
    TDBClientMember members;
    const qint64 reason = StandByReason();
    struct TCase {
        const char* Name;
        int From, To;  // the suspension, in days from today
        int Start;     // the plan's start as given
        int Begins;    // the day it starts
    };
    // With a suspension over days 0 to 20, a start on day -10 or day 0 becomes day 21, but day 30
    // is kept, as it is already past the end. With one over days 10 to 20, today's start is kept
    // although the suspension is coming; days 15 and 20 become day 21, and day 21 is kept.
    const TCase cases[] = {
        {"given on its first day, to start before it", 0, 20, -10, 21},
        {"given on its first day, to start on it", 0, 20, 0, 21},
        {"given on its first day, to start after it", 0, 20, 30, 30},
        {"given before it, to start before it", 10, 20, 0, 0},
        {"given before it, to start inside it", 10, 20, 15, 21},
        {"given before it, to start on its last day", 10, 20, 20, 21},
        {"given before it, to start the day after", 10, 20, 21, 21},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const qint64 m = Subscribe({QStringLiteral("Sócia Suspensa Com Plano %1").arg(++n)});
        ASSERT_GT(m, 0);
        Succeeds(members.StandBy(qint32(m), Today().AddDays(c.From), Today().AddDays(c.To), qint32(reason)));
        const auto given = GivePlan(m, Plan("LIVRE-1"), Today().AddDays(c.Start));
        ASSERT_TRUE(given);
        ASSERT_TRUE(given->Success()) << given->MessageX().toStdString();
        const QString said = QStringLiteral("O plano começa a %1, no fim da suspensão do cliente.").arg(DayOf(Today().AddDays(c.Begins)));
        // The note must be there exactly when the day was moved: a message about a suspension that
        // did not change the start would be as wrong as a silent move.
        EXPECT_EQ(given->MessageX().contains(said), c.Begins != c.Start) << given->MessageX().toStdString();
        const qint64 plan = Key(QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {m});
        // The day is checked on the plan and on its first quota, because the two are stored apart
        // and a plan that starts on one day while billing from another would be inconsistent.
        EXPECT_EQ(Key(QStringLiteral("SELECT \"StartOfAgreement\" FROM \"Ent_Pro\" WHERE \"Id\" = ?"), {plan}), Today().AddDays(c.Begins).Ms());
        EXPECT_EQ(Key(QStringLiteral("SELECT MIN(\"BeginDate\") FROM \"PerPay\" WHERE \"Ent_ProId\" = ?"), {plan}), Today().AddDays(c.Begins).Ms());
        EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"BeginDate\" >= ? AND \"BeginDate\" <= ?"),
                      {plan, Today().AddDays(c.From).Ms(), Today().AddDays(c.To).Ms()}),
                  0)
            << "nothing billed from inside the suspension";
    }
}

// A cancelled member gets no plan, nor more quotas of one, until she
// re-enrols; one with a cancellation scheduled gets none that would start
// on its day or later. Nothing is written on a refusal; re-enrolled, the
// plan is hers.
TEST_F(MemberStates, ACancelledMemberGetsNoPlanUntilSheReEnrols) {
    TDBClientMember members;
    const qint64 m = Subscribe({QStringLiteral("Sócia Cancelada Sem Planos")});
    ASSERT_GT(m, 0);
    const qint64 plans = CountsOf(m).Running;
    struct TCase {
        const char* Name;
        TDateTime From;
        QString Refusal;
        QList<TDateTime> Starts;  // of the plans refused
    };
    // The two situations have different ways out, so their texts differ: re-enrolling for a
    // cancellation in effect, and dropping the schedule for one ahead. In the second case the
    // plan's start decides, and the scheduled day itself is already refused.
    const TCase cases[] = {
        {"cancelled from today", Today(), QStringLiteral("O cliente está cancelado. Para lhe adicionar planos, faça primeiro a reinscrição do cliente."),
         {Today(), Today().AddDays(30)}},
        {"cancellation scheduled, a plan from its day or later", Today().AddDays(12),
         QStringLiteral("O cliente tem um cancelamento agendado para %1. Para lhe adicionar planos que comecem nessa data ou depois, "
                        "anule o agendamento do cancelamento.")
             .arg(DayOf(Today().AddDays(12))),
         {Today().AddDays(12), Today().AddDays(30)}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Succeeds(members.Cancel(qint32(m), c.From, 0));
        for (const TDateTime start : c.Starts) {
            const auto refused = GivePlan(m, Plan("LIVRE-1"), start);
            ASSERT_TRUE(refused);
            EXPECT_FALSE(refused->Success());
            EXPECT_EQ(refused->MessageX(), c.Refusal);
        }
        // The quotas dashboard's batch names her, and gives the plan to nobody.
        const qint64 other = Subscribe({QStringLiteral("Sócio Ativo Do Lote")});
        ASSERT_GT(other, 0);
        TObjectArena arena;
        TDBList<TId> batch;
        // The active member comes first, so a batch that wrote as it went would have given him the
        // plan before it reached the cancelled one. His count of plans must stay 0.
        for (const qint64 id : {other, m}) {
            auto* i = arena.Make<TId>();
            i->SetId(id);
            batch.Add(i);
        }
        const auto both = TDBClientEnt_Pro().BatchSaveUpdate(batch, qint32(Plan("LIVRE-1")), c.Starts.first());
        ASSERT_TRUE(both);
        EXPECT_FALSE(both->Success());
        // A batch covers several people, so the refusal is headed by the name of the one who
        // caused it; a plan given to one member alone has no such heading.
        EXPECT_EQ(both->MessageX(), QStringLiteral("Sócia Cancelada Sem Planos: ") + c.Refusal);
        EXPECT_EQ(CountsOf(other).Running, 0);
        EXPECT_EQ(CountsOf(m).Running, plans) << "no plan written";
        EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"MemberId\" = ?"), {m}), 0) << "no quota written";
        // Undone here so that the next case begins with a member who is not cancelled.
        Succeeds(members.RevertCancel(qint32(m)));
    }
    Succeeds(members.Cancel(qint32(m), Today(), 0));
    Succeeds(members.Enable(qint32(m), Today(), qint32(LeadSource())));
    Succeeds(GivePlan(m, Plan("LIVRE-1"), Today()));
    // After the re-enrolment the same plan is accepted, which shows that the refusals were due to
    // the state and left nothing behind that blocks her.
    EXPECT_EQ(CountsOf(m).Running, plans + 1);
}

// A member who has given notice gets a plan that starts before her
// scheduled cancellation: it ends on its day with its quotas, as her other
// plans did, so nothing is billed from that day (the demo's self-check
// rule); the plans tab and the quotas dashboard's batch alike. Undoing the
// cancellation brings the plan and the quota it dropped back.
TEST_F(MemberStates, APlanGivenBeforeAScheduledCancellationEndsOnItsDay) {
    TDBClientMember members;
    const qint64 m = Subscribe({QStringLiteral("Sócia De Saída Com Plano"), "Clube Centro", {Plan("PT10-1")}, Today()});
    ASSERT_GT(m, 0);
    const TDateTime leaves = Today().AddDays(45);
    Succeeds(members.Cancel(qint32(m), leaves, 0));
    // The plan is marked as cancelled at once, with the later day as its end, so it no longer
    // counts as running although the member has 45 days left.
    ASSERT_EQ(CountsOf(m).Running, 0) << "her plan ends with the cancellation";
    const qint64 pendingBefore = CountsOf(m).Pending;
    const QString ends = QStringLiteral("O plano termina a %1, no cancelamento agendado do cliente.").arg(DayOf(leaves));

    // From today: its month is billed, before she leaves.
    const auto now = GivePlan(m, Plan("LIVRE-1"), Today());
    ASSERT_TRUE(now);
    ASSERT_TRUE(now->Success()) << now->MessageX().toStdString();
    EXPECT_EQ(now->MessageX(), QStringLiteral("Foi gerada 1 quota. ") + ends);
    // Days before it: its first period reaches her last day, and goes as the cancellation's did.
    TObjectArena arena;
    TDBList<TId> batch;
    auto* id = arena.Make<TId>();
    id->SetId(m);
    batch.Add(id);
    // Starting on day 40, the first period would run past day 45. The plan is accepted and its end
    // set to that day, but its quota is dropped, since a quota may not reach the cancellation.
    const auto late = TDBClientEnt_Pro().BatchSaveUpdate(batch, qint32(Plan("LIVRE-1")), leaves.AddDays(-5));
    ASSERT_TRUE(late);
    ASSERT_TRUE(late->Success()) << late->MessageX().toStdString();
    // The member has this plan twice, so the lowest key is the one given from today and the
    // highest the one given by the batch.
    const auto planKey = [m](const char* aWhich) {
        return Key(QStringLiteral("SELECT %1(\"Id\") FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND \"PerProdId\" = ?").arg(QLatin1String(aWhich)),
                   {m, Plan("LIVRE-1")});
    };
    const QList<qint64> given{planKey("MIN"), planKey("MAX")};
    ASSERT_NE(given[0], given[1]);
    for (const qint64 plan : given) {
        SCOPED_TRACE(plan);
        EXPECT_EQ(Key(QStringLiteral("SELECT COALESCE(\"Canceled\", 0) FROM \"Ent_Pro\" WHERE \"Id\" = ?"), {plan}), 1);
        EXPECT_EQ(Key(QStringLiteral("SELECT \"CanceledIn\" FROM \"Ent_Pro\" WHERE \"Id\" = ?"), {plan}), leaves.Ms());
    }
    // The first plan keeps its quota, whose month ends before day 45, and the late plan has none.
    // Together they add one to the pending quotas counted before.
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"PPStateId\" = 0"), {given[0]}), 1);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ?"), {given[1]}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" = 0 AND \"EndDate\" >= ?"), {m, leaves.Ms()}), 0)
        << "nothing pending from her last day";
    EXPECT_EQ(CountsOf(m).Pending, pendingBefore + 1);

    // The undo brings both plans back with hers, and the quota the late one dropped.
    const auto undone = members.RevertCancel(qint32(m));
    ASSERT_TRUE(undone);
    ASSERT_TRUE(undone->Success()) << undone->MessageX().toStdString();
    // Three plans run again: the one she enrolled with and the two given after she had given
    // notice, so the undo also covers plans that were never running without an end.
    EXPECT_EQ(CountsOf(m).Running, 3);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"PPStateId\" = 0"), {given[1]}), 1);
    EXPECT_TRUE(undone->MessageX().startsWith(QStringLiteral("Foram repostos 3 planos"))) << undone->MessageX().toStdString();
}

// Nothing writes a quota of a member that reaches her cancellation, in
// effect or scheduled: a new end, quotas moved by the day, a quota made
// pending again on the dashboard; each refusal names the day and changes
// nothing, and what ends before the day is allowed.
TEST_F(MemberStates, NoQuotaWriteBillsPastTheMembersCancellation) {
    TDBClientMember members;
    TDBClientPerPay quotas;
    struct TCase {
        const char* Name;
        int From;  // the cancellation, in days from today
        QString Refusal;
        // It differs between the cases because this month's quota reaches today but not day 45:
        // made pending again, it would pass a cancellation from today and not the scheduled one.
        bool UndoAuthorised;  // this month's quota, authorised, may be made pending again
    };
    const TCase cases[] = {
        {"cancelled from today", 0, QStringLiteral("O cliente está cancelado desde %1: as quotas não podem chegar a essa data."), false},
        {"cancellation scheduled", 45, QStringLiteral("O cliente tem um cancelamento agendado para %1: as quotas não podem chegar a essa data."), true},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = QStringLiteral("Sócia Cancelada Com Quotas %1").arg(++n);
        const qint64 m = Subscribe({name, "Clube Centro", {Plan("LIVRE-1")}, Today().AddDays(-40)});
        ASSERT_GT(m, 0);
        const qint64 current = Key(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"BeginDate\" <= ? AND \"EndDate\" >= ?"),
                                   {m, Today().Ms(), Today().Ms()});
        ASSERT_GT(current, 0);
        // An authorised quota is not a pending one, so the cancellation does not delete it. That
        // leaves a quota of this month to work on even when she is cancelled from today.
        Succeeds(quotas.SetAuthorize(qint32(current), QStringLiteral("Acordo com a gerência")));
        const TDateTime since = Today().AddDays(c.From);
        Succeeds(members.Cancel(qint32(m), since, 0));
        const QString refusal = c.Refusal.arg(DayOf(since));
        // Looked up after the cancellation, so it is a quota that was left pending because it ends
        // before the day.
        const qint64 pending = Key(QStringLiteral("SELECT MAX(\"Id\") FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" = 0"), {m});
        ASSERT_GT(pending, 0) << "a pending quota before her day";
        const auto endOf = [](qint64 aQuota) { return Key(QStringLiteral("SELECT \"EndDate\" FROM \"PerPay\" WHERE \"Id\" = ?"), {aQuota}); };
        const qint64 end = endOf(pending);

        const auto stretched = quotas.SetEndDate(qint32(pending), since.AddDays(5));
        ASSERT_TRUE(stretched);
        EXPECT_FALSE(stretched->Success());
        EXPECT_EQ(stretched->MessageX(), refusal);
        EXPECT_EQ(endOf(pending), end);

        const qint64 begin = Key(QStringLiteral("SELECT \"BeginDate\" FROM \"PerPay\" WHERE \"Id\" = ?"), {pending});
        const qint64 club = Club("Clube Centro");
        // Moved by 60 days, the quota begun 40 days ago would end about 50 days from now, past
        // both a cancellation from today and one on day 45. The message names the member, as the
        // move covers a whole club.
        const auto shifted = quotas.ShiftRightAllPerPay(TDateTime::FromMs(begin), 60, qint32(club));
        ASSERT_TRUE(shifted);
        EXPECT_FALSE(shifted->Success());
        EXPECT_TRUE(shifted->MessageX().contains(QStringLiteral(": O cliente "))) << "named: " << shifted->MessageX().toStdString();
        EXPECT_EQ(Key(QStringLiteral("SELECT \"BeginDate\" FROM \"PerPay\" WHERE \"Id\" = ?"), {pending}), begin);

        TObjectArena arena;
        TDBList<TId> marked;
        auto* id = arena.Make<TId>();
        id->SetId(current);
        marked.Add(id);
        // The 0 asks for the pending state. Where it is refused the quota stays authorised, which
        // is the stored state 3 in the last check of this step.
        const auto undone = quotas.BatchStateChanges(marked, 0, QString());
        ASSERT_TRUE(undone);
        EXPECT_EQ(undone->Success(), c.UndoAuthorised) << undone->MessageX().toStdString();
        EXPECT_EQ(undone->MessageX(), c.UndoAuthorised ? QString() : name + QStringLiteral(": ") + refusal);
        EXPECT_EQ(QuotaState(current), c.UndoAuthorised ? 0 : 3);

        // Up to the day before hers, a quota's end may move.
        Succeeds(quotas.SetEndDate(qint32(current), since.AddDays(-1)));
        EXPECT_EQ(endOf(current), since.AddDays(-1).Ms());
    }

    // The demo's cancelled pack member: a quota of hers not settled is not stretched past her day.
    const qint64 demo = Key(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'PTS007'"));
    ASSERT_GT(demo, 0);
    const qint64 owed = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" IN (0, 4)"), {demo});
    ASSERT_GT(owed, 0) << "the demo's cancelled member keeps a quota she did not pay";
    // The latest cancelled period gives the day that the refusal names, so the test does not fix a
    // date for the demo member.
    const TDateTime since = TDateTime::FromMs(
        Key(QStringLiteral("SELECT MAX(\"StartStatus\") FROM \"MbrStat\" WHERE \"MemberId\" = ? AND \"MemberStatusId\" = 4"), {demo}));
    const auto stretched = quotas.SetEndDate(qint32(owed), TDateTime::FromDate(QDate(2029, 12, 31)));
    ASSERT_TRUE(stretched);
    EXPECT_FALSE(stretched->Success());
    EXPECT_EQ(stretched->MessageX(), QStringLiteral("O cliente está cancelado desde %1: as quotas não podem chegar a essa data.").arg(DayOf(since)));
}

// An undo of a cancellation brings back no quota over one of the same plan
// the member has now (a plan given by another way meanwhile): it names
// that quota, brings back the rest, and no month is billed twice.
TEST_F(MemberStates, AnUndoOverANewPlanNamesTheQuotaItCannotRestore) {
    TDBClientMember members;
    const qint64 m = Subscribe({QStringLiteral("Sócia Com Plano Novo"), "Clube Centro", {Plan("LIVRE-1")}, Today().AddDays(-40)});
    ASSERT_GT(m, 0);
    const qint64 month = Key(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"BeginDate\" <= ? AND \"EndDate\" >= ?"),
                             {m, Today().Ms(), Today().Ms()});
    ASSERT_GT(month, 0);
    const qint64 begin = Key(QStringLiteral("SELECT \"BeginDate\" FROM \"PerPay\" WHERE \"Id\" = ?"), {month});
    const qint64 end = Key(QStringLiteral("SELECT \"EndDate\" FROM \"PerPay\" WHERE \"Id\" = ?"), {month});
    const qint64 pending = CountsOf(m).Pending;
    // Two pending quotas are needed, because the undo must restore one and refuse the other.
    ASSERT_EQ(pending, 2) << "last month's quota and this month's";
    Succeeds(members.Cancel(qint32(m), TDateTime(), 0));
    ASSERT_EQ(CountsOf(m).Pending, 0);

    // The same plan again, from this month's quota's first day, as an older server gave it.
    qint64 given = 0;
    const qint64 livre = Plan("LIVRE-1");
    // Written with the store because the client's call refuses a plan to a cancelled member. The
    // quota copies the dates of the one the cancellation dropped, so that the two cover the same
    // days.
    Server().RunOnServer([&](TVantorService& s) {
        TObjectArena arena;
        auto* e = arena.Make<TEnt_Pro>();
        e->SetStartOfAgreement(TDateTime::FromMs(begin));
        // The member's key, padded to twelve digits, fills the last group, which keeps the
        // identifier well formed and different for another member.
        e->SetGuid(QStringLiteral("{5EED0168-0000-4000-8000-%1}").arg(m, 12, 10, QLatin1Char('0')));
        e->SetCreatedIn(s.Store().Now());
        e->SetRecVersion(s.Store().Now());
        e->SetExcludedDirectDebit(0);
        e->SetMemberId(ServerKit::Ref<TMember>(arena, m));
        e->SetEntityId(ServerKit::Ref<TEntity>(arena, m));
        e->SetPerProdId(ServerKit::Ref<TPerProd>(arena, livre));
        e->SetProductId(ServerKit::Ref<TProduct>(arena, livre));
        const qint64 plan = s.Store().Save(e);
        auto* q = arena.Make<TPerPay>();
        q->SetBeginDate(TDateTime::FromMs(begin));
        q->SetEndDate(TDateTime::FromMs(end));
        q->SetPPStateId(0);
        q->SetDebit(39.9);
        q->SetRecVersion(s.Store().Now());
        q->SetEnt_ProId(ServerKit::Ref<TEnt_Pro>(arena, plan));
        q->SetMemberId(ServerKit::Ref<TMember>(arena, m));
        q->SetEntityId(ServerKit::Ref<TEntity>(arena, m));
        q->SetPerProdId(ServerKit::Ref<TPerProd>(arena, livre));
        q->SetProductId(ServerKit::Ref<TProduct>(arena, livre));
        given = s.Store().Save(q);
    });
    ASSERT_GT(given, 0);

    const auto undone = members.RevertCancel(qint32(m));
    ASSERT_TRUE(undone);
    ASSERT_TRUE(undone->Success()) << undone->MessageX().toStdString();
    const QString text = undone->MessageX();
    // Of the two quotas dropped, last month's meets nothing and returns, while this month's finds
    // its days taken by the new plan's quota. The old plan itself still comes back, so the answer
    // counts one of each.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Foi reposto 1 plano e 1 quota.\n"))) << "last month's" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Não foi possível repor tudo:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("não foi reposta: o cliente já tem a quota de %1 a %2 do mesmo plano.")
                                  .arg(DayOf(TDateTime::FromMs(begin)), DayOf(TDateTime::FromMs(end)))))
        << text.toStdString();
    // Counts the quotas that cover today, whichever plan they belong to: the result must be 1, the
    // new plan's, and the next check makes sure that the old row was not put back.
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" <> 4 AND \"BeginDate\" <= ? AND \"EndDate\" >= ?"),
                  {m, Today().Ms(), Today().Ms()}),
              1)
        << "one quota of this month";
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Id\" = ?"), {month}), 0) << "the old one stays out";
}

// Cancelled from today, a member's quota of this month that a record names
// (a pack's session, a direct debit's line, a payment link's item, a
// document's line) is kept with that record, cancelled, and the cancel
// completes; a pack's sessions not given yet are closed, the given ones
// stay. The undo brings the quota and its open sessions back.
TEST_F(MemberStates, ACancelKeepsEveryRecordThatNamesAQuota) {
    TDBClientMember members;
    for (const char* table : {"SessioX", "DebItmD", "MBPayIt", "ItemPP"}) {
        SCOPED_TRACE(table);
        const qint64 m = Subscribe({QStringLiteral("Sócia Com %1").arg(QLatin1String(table)), "Clube Centro", {Plan("PT10-1")}, Today()});
        ASSERT_GT(m, 0);
        const qint64 quota = Key(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" = 0"), {m});
        ASSERT_GT(quota, 0);
        QList<qint64> open, done;
        if (QLatin1String(table) == QLatin1String("SessioX")) {
            Server().RunOnServer([&](TVantorService& s) {
                // The first session is done and the other two are open, so both sides of the rule
                // are tested on one quota.
                for (int k = 0; k < 3; ++k) {
                    TObjectArena arena;
                    auto* session = arena.Make<TSessioX>();
                    session->SetCreated(s.Store().Now());
                    session->SetScheduling(s.Store().Now());
                    session->SetSessionTime(60);
                    session->SetSessioXStatusId(k == 0 ? qint64(TSessioXStatus::ssDone) : qint64(TSessioXStatus::ssOpen));
                    if (k == 0) session->SetDoneDate(s.Store().Now());
                    session->SetRecVersion(s.Store().Now());
                    session->SetMemberId(ServerKit::Ref<TMember>(arena, m));
                    session->SetPerPayId(ServerKit::Ref<TPerPay>(arena, quota));
                    (k == 0 ? done : open) << s.Store().Save(session);
                }
            });
        }
        // For sessions, the record to follow is the first open one made above; for the other
        // tables it is a copied row that names the quota. Later steps use the empty list of open
        // sessions to tell the two apart.
        const qint64 pointer = open.isEmpty() ? CopyPointingAt(QString::fromLatin1(table), quota) : open.first();
        const auto session = [](qint64 aId) { return KeyOnServer(QStringLiteral("SELECT \"SessioXStatusId\" FROM \"SessioX\" WHERE \"Id\" = ?"), {aId}); };

        const auto cancelled = members.Cancel(qint32(m), Today(), 0);
        ASSERT_TRUE(cancelled);
        ASSERT_TRUE(cancelled->Success()) << cancelled->MessageX().toStdString();
        // The answer says what it did to the quota: kept, cancelled.
        EXPECT_TRUE(cancelled->MessageX().endsWith(QStringLiteral("Foi cancelado 1 plano e cancelada 1 quota ligada a outros registos.")))
            << cancelled->MessageX().toStdString();
        EXPECT_EQ(State(m), kCancelled);
        EXPECT_EQ(QuotaState(quota), int(TPPState::ppsCancel)) << "kept, cancelled";
        // Looks for the record by its own key and by the quota's, so it fails if the row was
        // deleted and also if its link was emptied.
        EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"Id\" = ? AND \"PerPayId\" = ?").arg(QLatin1String(table)), {pointer, quota}), 1)
            << "what names it is kept";
        for (qint64 s : open) EXPECT_EQ(session(s), qint64(TSessioXStatus::ssCanceled)) << "not given: closed";
        for (qint64 s : done) EXPECT_EQ(session(s), qint64(TSessioXStatus::ssDone)) << "given: stays";

        const auto undone = members.RevertCancel(qint32(m));
        ASSERT_TRUE(undone);
        ASSERT_TRUE(undone->Success()) << undone->MessageX().toStdString();
        EXPECT_EQ(undone->MessageX(), QStringLiteral("Foi reposto 1 plano e 1 quota."));
        EXPECT_EQ(QuotaState(quota), int(TPPState::ppsUnpaid));
        EXPECT_EQ(CountsOf(m).Running, 1);
        // The two open sessions are open again and the done one has not changed through the
        // cancellation and its undo.
        for (qint64 s : open) EXPECT_EQ(session(s), qint64(TSessioXStatus::ssOpen)) << "open again";
        for (qint64 s : done) EXPECT_EQ(session(s), qint64(TSessioXStatus::ssDone));
        // Copied rows are removed, because they are duplicates of demo rows made for this case.
        if (open.isEmpty()) DeleteRow(QString::fromLatin1(table), pointer);
    }
}

// "Nesta posição" moves the marked quota and those after it one period on:
// one moved out of the member's suspension is pending again, the quota made
// in its place inside the suspension is suspended with it (and pending
// again with the suspension undone), one moved into a suspension is
// suspended; one suspended by hand stays so wherever it goes.
TEST_F(MemberStates, AQuotaMovedInOrOutOfASuspensionFollowsIt) {
    TDBClientMember members;
    TDBClientPerPay quotas;
    const qint64 reason = StandByReason();
    const auto first = [](qint64 aMember) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ? ORDER BY \"BeginDate\" LIMIT 1"), {aMember});
    };
    const auto at = [](qint64 aMember, const TDateTime& aBegin) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"BeginDate\" = ?"), {aMember, aBegin.Ms()});
    };
    // The plan's period is a calendar month, so a moved quota is looked for on the same day of the
    // next month; addMonths falls back to the month's last day when that day does not exist.
    const TDateTime next = TDateTime::FromDate(Today().Date().addMonths(1));

    // Out of a suspension running now.
    const qint64 out = Subscribe({QStringLiteral("Sócia Quota Sai Da Suspensão")});
    ASSERT_GT(out, 0);
    Succeeds(GivePlan(out, Plan("LIVRE-1"), Today()));
    Succeeds(members.StandBy(qint32(out), Today(), Today().AddDays(20), qint32(reason)));
    const qint64 moved = first(out);
    ASSERT_EQ(QuotaState(moved), int(TPPState::ppsStandby));
    // The suspension ends on day 20 and the next period begins at least 28 days from now, so the
    // moved quota falls outside it. The move also makes a new quota where the old one began,
    // today, which is inside it.
    Succeeds(quotas.ShiftRightPerPay(qint32(moved)));
    EXPECT_EQ(Key(QStringLiteral("SELECT \"BeginDate\" FROM \"PerPay\" WHERE \"Id\" = ?"), {moved}), next.Ms());
    EXPECT_EQ(QuotaState(moved), int(TPPState::ppsUnpaid)) << "past the suspension's end";
    const qint64 made = at(out, Today());
    ASSERT_GT(made, 0);
    EXPECT_EQ(QuotaState(made), int(TPPState::ppsStandby)) << "in its place, inside the suspension";
    const auto removed = members.RemoveStandBy(qint32(out));
    ASSERT_TRUE(removed);
    // One quota is counted, the one made in the vacated place. The moved one became pending when
    // it left the suspension, so the undo has nothing to do for it.
    EXPECT_EQ(removed->MessageX(), QStringLiteral("Suspensão anulada. Voltou a ficar pendente 1 quota."));
    EXPECT_EQ(QuotaState(made), int(TPPState::ppsUnpaid));
    EXPECT_EQ(QuotaState(moved), int(TPPState::ppsUnpaid));

    // Into a suspension scheduled from next month.
    const qint64 in = Subscribe({QStringLiteral("Sócia Quota Entra Na Suspensão")});
    ASSERT_GT(in, 0);
    Succeeds(GivePlan(in, Plan("LIVRE-1"), Today()));
    // This suspension begins on the very day the quota is moved to, so its first day is tested as
    // being inside. The quota made in the old place begins today, before it, and stays pending.
    Succeeds(members.StandBy(qint32(in), next, next.AddDays(20), qint32(reason)));
    const qint64 into = first(in);
    ASSERT_EQ(QuotaState(into), int(TPPState::ppsUnpaid));
    Succeeds(quotas.ShiftRightPerPay(qint32(into)));
    EXPECT_EQ(QuotaState(into), int(TPPState::ppsStandby)) << "now inside the suspension";
    EXPECT_EQ(QuotaState(at(in, Today())), int(TPPState::ppsUnpaid)) << "in its place, before it";
    const auto undone = members.RemoveStandBy(qint32(in));
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->MessageX(), QStringLiteral("Suspensão anulada. Voltou a ficar pendente 1 quota."));
    EXPECT_EQ(QuotaState(into), int(TPPState::ppsUnpaid));

    // Suspended by hand: moved, it stays suspended.
    const qint64 hand = Subscribe({QStringLiteral("Sócia Quota Suspensa À Mão")});
    ASSERT_GT(hand, 0);
    Succeeds(GivePlan(hand, Plan("LIVRE-1"), Today()));
    const qint64 held = first(hand);
    Server().RunOnServer([&](TVantorService& s) {
        // The state is set by SQL on a member without a suspension. Moving the quota must not make
        // it pending, so being outside a suspension is not enough to release it: the server has to
        // know what suspended it.
        s.Store().Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = 2 WHERE \"Id\" = ?"), {held}).finish();
    });
    Succeeds(quotas.ShiftRightPerPay(qint32(held)));
    EXPECT_EQ(QuotaState(held), int(TPPState::ppsStandby));
}

namespace {

// What a cancellation says of the quotas it ended: those it deleted and those
// it kept cancelled, each by its count.
TEST(MemberStateTexts, ACancelNamesTheQuotasItDeletedAndThoseItKept) {
    // The first number is the total and the second the part kept, so 3 and 1 give two deleted and
    // one kept. With nothing deleted, the deleted part is left out, unless both are 0. Where both
    // parts appear, the text begins with a comma instead of " e ", because the plans named before
    // it become the first of three items.
    const struct {
        int Quotas, Kept;
        const char* Text;
    } cases[] = {
        {0, 0, " e eliminadas 0 quotas"},
        {1, 0, " e eliminada 1 quota"},
        {3, 0, " e eliminadas 3 quotas"},
        {1, 1, " e cancelada 1 quota ligada a outros registos"},
        {2, 2, " e canceladas 2 quotas ligadas a outros registos"},
        {3, 1, ", eliminadas 2 quotas e cancelada 1 quota ligada a outros registos"},
        {2, 1, ", eliminada 1 quota e cancelada 1 quota ligada a outros registos"},
    };
    for (const auto& c : cases) EXPECT_EQ(ServerMemberState::QuotasEndedText(c.Quotas, c.Kept), QString::fromUtf8(c.Text)) << c.Quotas << " " << c.Kept;
}

}  // namespace
