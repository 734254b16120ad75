// The access list and the answer at the door against the stand-in server:
// the list's filters on the server, each check of the door on and off its
// device flag and each device mode (through the access program's fake), a
// block written and completed between two reads, a device's two windows, a
// passage deleted with and without its permission, and the member link.

#include "../MemberStateTestSupport.h"
#include "../ScreenStandIn.h"

#include "AccReqDecor.h"
#include "DB.Client.AccReq.h"
#include "DB.Client.NotAcc.h"
#include "DB.Schema.h"
#include "DoorTestSupport.h"
#include "FakeAccessProgram.h"
#include "Frame.AccReqAccesses.Details.Dashboard.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Grid.View.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Shell.Openers.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"
#include "ViewModel.AccReqAccesses.Details.Dashboard.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using FrameworkTest::PopupText;
using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;
using TAccVM = TViewModelAccReqAccessesDetailsDashboard;
using TWay = FakeAccessProgram::TWay;

// A Wednesday morning (weekday 4, Sunday being 1).
TDateTime DoorNow() { return TDateTime::EncodeDateTime(2026, 1, 7, 10, 15); }

// Days count from Sunday as 1 and the hours are whole: {4, 8, 9} is Wednesday from 8:00 to 9:00.
struct TWindow {
    int Day, FromHour, ToHour;
};

// A member of the test's own on a plan of its own: the plan's allowance
// period and number of entries, its payment tolerance; effective entries
// before the read; one quota begun some days ago.
struct TDoorMember {
    int AccType = int(TAccType::AtDaily);
    int AccessNumber = 1;
    // Weighed against the age of the quota: at a tolerance of 10, a quota begun 20 days ago is
    // unpaid and one begun 5 days ago is not yet.
    int Tolerance = 10;
    QList<TDateTime> Entries;
    double Debit = 0, DiscountPerPay = 0;  // no quota without a debit
    // The quota ends 30 days after it began, so 20 here means it began 20 days ago and has 10 days
    // left.
    int QuotaDaysAgo = 0;
};

// Each test writes its own devices, members and cards through the server's store, presents the
// cards with FakeAccessProgram as a door would, and then reads the passages from the answer, the
// client or the screen. The helpers are static except those that open a screen, which need the
// fixture's window and FOpened.
class AccReqStandIn : public ScreenTest::TScreenStandIn {
protected:
    // The clock is fixed at DoorNow, so weekday windows, plan periods and the "today" of the list
    // come out the same whenever the suite runs.
    void SetUp() override {
        ScreenTest::TScreenStandIn::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        TSysConnection::GetInstance().LoadClubList();
        TDateTime::SetClock([] { return DoorNow(); });
    }
    void TearDown() override {
        // Work still running could read the clock or the server, so it has to finish before either
        // is taken away.
        EXPECT_TRUE(WaitForTasks(20000));
        TDateTime::SetClock({});
        // The setting lives in a singleton that outlasts the test, and the send menu test switches
        // it on.
        TSysVarSettingsVantor::GetInstance().SetEnableBrevo(false);
        ScreenTest::TScreenStandIn::TearDown();
    }
    // An answer that does not convert to a number comes back as 0, so a test that needs a real key
    // has to check it for being positive.
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    static qint64 FirstClub() { return Key(QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\"")); }
    static qint64 FirstZone() { return Key(QStringLiteral("SELECT \"Id\" FROM \"AccZone\" ORDER BY \"Id\"")); }
    // A device of the test's own, its flags set by aFlags, with weekly windows.
    static qint64 Device(const std::function<void(TAccDev&)>& aFlags, const QList<TWindow>& aWindows = {}) {
        // Counts through the whole run and not per test, so each device gets a name of its own.
        static int n = 0;
        qint64 id = 0;
        const qint64 club = FirstClub(), zone = FirstZone();
        RunOnServer([&](TVantorService& s) {
            TObjectArena arena;
            TAccDev* d = TestSupport::NewDoor(arena, QStringLiteral("Teste porta %1").arg(++n), club, zone);
            // Device({}) passes no function and leaves the door as NewDoor made it. The tests use
            // such a door as the plain gate or as the counterpart of a flagged one.
            if (aFlags) aFlags(*d);
            // The device is saved first because each window has to name its key. The owner made
            // below carries nothing but that id and is there for the link alone.
            id = s.Store().Save(d);
            for (const TWindow& w : aWindows) {
                auto* row = arena.Make<TSchADev>();
                row->SetDayWkId(w.Day);
                row->SetScheduleStart(TDateTime::FromTime(w.FromHour, 0));
                row->SetScheduleEnd(TDateTime::FromTime(w.ToHour, 0));
                row->SetRecVersion(TDateTime::Now());
                auto* owner = arena.Make<TAccDev>();
                owner->SetId(id);
                row->SetAccDevId(owner);
                s.Store().Save(row);
            }
        });
        return id;
    }
    // A new member with a card of its own; the card.
    static QString MemberWithCard(const QString& aName, qint64* aMember = nullptr) {
        // A counter of its own, kept between tests, so no two members of a run share a card.
        static int n = 0;
        const qint64 member = DCTest::NewBareMember(aName);
        // "77" and six digits padded with zeros: the first card is 77000001. DoorMember starts its
        // cards with 78, so the two helpers cannot hand out the same number.
        const QString card = QStringLiteral("77%1").arg(++n, 6, 10, QLatin1Char('0'));
        Card(member, card);
        if (aMember) *aMember = member;
        return card;
    }
    // Takes any entity and not just a member, so that staff can be given a card too.
    static void Card(qint64 aEntity, const QString& aCard) {
        RunOnServer([&](TVantorService& s) {
            TObjectArena arena;
            auto* card = arena.Make<TIdent>();
            card->SetCardNumber(aCard);
            card->SetRecVersion(TDateTime::Now());
            auto* e = arena.Make<TEntity>();
            e->SetId(aEntity);
            card->SetEntityId(e);
            s.Store().Save(card);
        });
    }
    // Saves through the client, as a screen would, and not straight into the store as Card does.
    // It returns the new id as text, or an empty string when no answer came, and the caller turns
    // it into a number to complete the block.
    static QString EntryBlock(qint64 aMember) {
        TObjectArena arena;
        auto* n = arena.Make<TNotAcc>();
        n->SetNotifTpId(5);
        n->SetNotifyDate(TDateTime::Today());
        n->SetCreated(TDateTime::Now());
        n->SetDescription(QStringLiteral("Atestado em falta"));
        n->SetEntityActionId(5);
        auto* e = arena.Make<TEntity>();
        e->SetId(aMember);
        n->SetEntityId(e);
        const auto r = TDBClientNotAcc().SaveUpdate(n);
        EXPECT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : std::string("?"));
        return r ? QString::number(r->Id()) : QString();
    }
    // The access list as the member activity tab opens it, through the program's opener.
    TFrameAccReqAccessesDetailsDashboard* OpenForMember(qint64 aMember, const QString& aName) {
        // The list is opened for today alone, which is the fixed day on which FakeAccessProgram's
        // reads are made.
        TDetailMember m;
        m.Id = aMember;
        m.Name = aName;
        TMenuContext c;
        c.Now = TDateTime::Now();
        const TOpenerResult r = TShellOpeners::MemberDashboardDetail(m, TDateTime::Today(), TDateTime::Today(),
                                                                     int(TMemberDashboardOpenType::Accesses), c);
        EXPECT_TRUE(r.Request);
        if (!r.Request) return nullptr;
        // The parameters are changed in a local variable and set on a local set of arguments, so
        // the request the opener returned keeps its own filter.
        TFrameFilterParams p = r.Request->Args.Params();
        p.AccReqMoveFilter = DashboardList::kAll;  // refused ones too
        TScreenArgs a = r.Request->Args;
        a.SetParams(p);
        TScreenHost host;
        // Stands in for the shell: when the list asks for a record to be opened, the member's id
        // is noted in FOpened. A record of another type leaves FOpened as it was.
        host.FrameShortcut = [this](TDBObject* aRecord) {
            if (auto* mm = dynamic_cast<TMember*>(aRecord)) FOpened = mm->Id();
        };
        auto* f = OpenScreen<TFrameAccReqAccessesDetailsDashboard>("TFrameAccReqAccessesDetailsDashboard", host, a, QSize(1366, 768));
        // A failed expectation does not stop here, and the frame can still be null on return, so
        // callers assert on it before use.
        EXPECT_TRUE(f && Loaded(f));
        return f;
    }
    // A new member in and out at a gate and in again, and the list of the member.
    TFrameAccReqAccessesDetailsDashboard* TwoPassages(const QString& aName, qint64* aMember) {
        // Three reads make two passages: the exit closes the first entry's passage and the third
        // read opens another. aMember must not be null, because the return statement reads the id
        // through it.
        const QString card = MemberWithCard(aName, aMember);
        const qint64 gate = Device({});
        FakeAccessProgram program;
        program.Present(card, gate);
        program.Present(card, gate, TWay::Exit);
        program.Present(card, gate);
        return OpenForMember(*aMember, aName);
    }
    // The view model has to stop loading first and then the remaining tasks have to end. Each wait
    // has its own 20 seconds, and false means that one of them ran out.
    static bool Loaded(TFrameAccReqAccessesDetailsDashboard* aFrame) {
        return WaitUntil([aFrame] { return !aFrame->ViewModel()->IsLoading(); }, 20000) && WaitForTasks(20000);
    }
    // Sets up in one server call everything the door weighs for a member: a plan, the member's
    // hold on it, a card, past entries and, if there is a debit, a quota. A new plan per call
    // keeps the cases from changing each other's allowance or tolerance.
    static QString DoorMember(const QString& aName, const TDoorMember& aMember, qint64* aId) {
        static int n = 0;
        const qint64 member = DCTest::NewBareMember(aName);
        const QString card = QStringLiteral("78%1").arg(++n, 6, 10, QLatin1Char('0'));
        RunOnServer([&](TVantorService& s) {
            TServerStore& store = s.Store();
            using namespace ServerKit;
            // The lowest plan serves as the model. Its id is used for both Product and PerProd, so
            // the two rows of a plan share one key, and the copies share the new one.
            const qint64 model = FirstKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"PerProd\""));
            // Far above the ids in ordinary use here and different per call: the first plan is
            // 930000001.
            const qint64 plan = 930000000 + n;
            CloneRow(store, QStringLiteral("Product"), model, plan, {{"ProductCode", QStringLiteral("PORTA%1").arg(n)}});
            // Only the values under test are replaced; whatever else the door may read from a plan
            // stays as the model has it.
            CloneRow(store, QStringLiteral("PerProd"), model, plan,
                     {{"AccTypeId", aMember.AccType}, {"AccessNumber", aMember.AccessNumber}, {"PaymentTolerance", aMember.Tolerance}});
            TObjectArena arena;
            const TDateTime now = TDateTime::Now();
            auto* held = arena.Make<TEnt_Pro>();
            // Ninety days back puts the start of the agreement before each entry and quota the
            // cases use, the oldest being an entry of 30 December.
            held->SetStartOfAgreement(now.DatePart().AddDays(-90));
            held->SetRecVersion(now);
            held->SetEntityId(Ref<TEntity>(arena, member));
            held->SetMemberId(Ref<TMember>(arena, member));
            held->SetProductId(Ref<TProduct>(arena, plan));
            held->SetPerProdId(Ref<TPerProd>(arena, plan));
            // The key is kept because the quota further down has to point to this agreement.
            const qint64 heldId = store.Save(held);
            auto* ident = arena.Make<TIdent>();
            ident->SetCardNumber(card);
            ident->SetRecVersion(now);
            ident->SetEntityId(Ref<TEntity>(arena, member));
            store.Save(ident);
            // Past entries go straight into the store with a time of their own, since a read at
            // the door would carry the fixed clock's time. They are marked valid and not blocked,
            // so that they count against the allowance.
            for (const TDateTime& at : aMember.Entries) {
                auto* r = arena.Make<TAccReq>();
                r->SetCardNumber(card);
                r->SetCheckIn(at);
                r->SetValidAccess(1);
                r->SetBlockCheckIn(0);
                r->SetRecVersion(now);
                r->SetEntityId(Ref<TEntity>(arena, member));
                store.Save(r);
            }
            if (aMember.Debit > 0) {
                auto* q = arena.Make<TPerPay>();
                q->SetBeginDate(now.DatePart().AddDays(-aMember.QuotaDaysAgo));
                q->SetEndDate(now.DatePart().AddDays(30 - aMember.QuotaDaysAgo));
                // The state stays unpaid even where the discount equals the debit. The case
                // "discounted to nothing" thus shows that the amount still owed decides, and not
                // the state: 39.9 less 39.9 leaves 0.
                q->SetPPStateId(int(TPPState::ppsUnpaid));
                q->SetDebit(aMember.Debit);
                q->SetDiscountPerPay(aMember.DiscountPerPay);
                q->SetRecVersion(now);
                q->SetEntityId(Ref<TEntity>(arena, member));
                q->SetMemberId(Ref<TMember>(arena, member));
                q->SetProductId(Ref<TProduct>(arena, plan));
                q->SetPerProdId(Ref<TPerProd>(arena, plan));
                q->SetEnt_ProId(Ref<TEnt_Pro>(arena, heldId));
                store.Save(q);
            }
        });
        if (aId) *aId = member;
        return card;
    }
    // Stays 0 until the list asks the host to open a member.
    qint64 FOpened = 0;
};

// Whether a call was refused: an error, or an answer that says so.
template <typename TCall>
bool RefusedCall(TCall aCall) {
    // A refusal may arrive as a null or false result or as an exception, and callers need not know
    // which. Only exceptions derived from std::exception are counted.
    try {
        return !aCall();
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace

// Each check of the door, on its device flag and off it.
TEST_F(AccReqStandIn, EachCheckAtTheDoorFollowsItsDeviceFlag) {
    // One member goes through all the cases, so what an earlier read did carries over to the next.
    // The cases are therefore not free to change places.
    qint64 member = 0;
    const QString card = MemberWithCard(QStringLiteral("Porta Teste Um"), &member);
    const qint64 staff = Key(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"EntityTypeId\" = 5 ORDER BY \"Id\""));
    ASSERT_GT(member, 0);
    using TFlag = std::function<void(TAccDev&)>;
    using TReason = const TNullable<qint32>& (TAccReq::*)() const;
    // A case names the getter of the mark it expects, so the loop can check a different field for
    // each device flag. Refuses is separate from Reason because a check may note a passage without
    // stopping it, as "zone noted" does.
    struct TCase {
        const char* Name;
        TFlag On;
        QString Card;       // presented
        TReason Reason;     // marked when on
        bool Refuses;       // refused when on
        QList<TWindow> Windows;
    };
    // The person is inside once a read let them in: the inside check goes first.
    const TCase cases[] = {
        {"inside", [](TAccDev& d) { d.SetBlockIfNoValidAccess(1); }, card, &TAccReq::NoValidAccess, true, {}},
        {"unknown card", [](TAccDev& d) { d.SetBlockInvalidCardIn(1); }, QStringLiteral("00000000"), &TAccReq::InvalidCard, true, {}},
        {"no plan", [](TAccDev& d) { d.SetBlockEntryExceededIn(1); }, card, &TAccReq::InvalidContract, true, {}},
        {"device hours", [](TAccDev& d) { d.SetCheckSchedule(1); }, card, &TAccReq::InvalidScheduleCheckIn, true, {{2, 8, 12}}},
        {"zone", [](TAccDev& d) { d.SetBlockZoneDeniedIn(1); }, card, &TAccReq::ZoneDeniedCheckIn, true, {}},
        {"zone noted", [](TAccDev& d) { d.SetCheckAccessZone(1); }, card, &TAccReq::ZoneDeniedCheckIn, false, {}},
    };
    FakeAccessProgram door;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Two devices with the same windows, differing only in the flag. In "device hours" both
        // are open on Mondays from 8 to 12 and the read is on a Wednesday, but just the one that
        // checks its schedule complains.
        const qint64 on = Device(c.On, c.Windows);
        const qint64 off = Device({}, c.Windows);
        const auto a = door.Present(c.Card, on);
        ASSERT_TRUE(a.Answered) << a.Error.toStdString();
        EXPECT_EQ((a.Passage.get()->*c.Reason)().ValueOrDefault(), 1);
        EXPECT_EQ(a.EntryRefused, c.Refuses);
        EXPECT_EQ(a.Valid, !c.Refuses);
        // This read also lets the member in, which is why the check for being inside could not be
        // shown on this card in a later case.
        const auto b = door.Present(c.Card, off);
        ASSERT_TRUE(b.Answered) << b.Error.toStdString();
        EXPECT_EQ(TAccVM::GetErrorDescription(*b.Passage), QString());
        EXPECT_FALSE(b.EntryRefused);
    }
    // A second read within the pass-back time.
    const qint64 turnstile = Device({});
    // Switched on for these two reads alone. The loop above presents the same card over and over
    // and would be refused for the time between reads.
    door.SetPassBackSeconds(60);
    EXPECT_FALSE(door.Present(card, turnstile).EntryRefused);
    const auto again = door.Present(card, turnstile);
    EXPECT_TRUE(again.EntryRefused);
    EXPECT_EQ(again.Passage->PassBackTimer().ValueOrDefault(), 1);
    // Back to none before the same card is read at the disabled device, so that the refusal there
    // comes from the device.
    door.SetPassBackSeconds(0);
    // Staff pass a device that checks plans.
    Card(staff, QStringLiteral("7799001"));
    // The flag on this device concerns unpaid plans; a staff card has no plan to be judged by and
    // is let in.
    EXPECT_FALSE(door.Present(QStringLiteral("7799001"), Device([](TAccDev& d) { d.SetBlockUnpaidIn(1); })).EntryRefused);
    // An unknown or disabled device refuses whatever its flags.
    const qint64 disabled = Device([](TAccDev& d) { d.SetEnabled(0); });
    const auto off = door.Present(card, disabled);
    EXPECT_TRUE(off.EntryRefused);
    EXPECT_EQ(off.Passage->InvalidDevice().ValueOrDefault(), 1);
}

// The mode says whether a passage counts; an exit read closes the open one;
// a device of entries only writes the exit at the entry.
TEST_F(AccReqStandIn, DeviceModesAndExits) {
    const QString card = MemberWithCard(QStringLiteral("Porta Teste Dois"));
    FakeAccessProgram door;
    // Never gives an invalid passage even when the entry is allowed, Always a valid one even when
    // it is refused, and AccessOK follows the refusal. The third row is still refused after the
    // second was marked valid, so a refused passage does not put the member inside, whatever its
    // mark.
    struct TCase {
        TValidAccess Mode;
        bool Blocked;
        bool Valid;
    } cases[] = {
        // Refused first: not inside until a read lets the member in.
        {TValidAccess::Never, true, false},  {TValidAccess::Always, true, true},  {TValidAccess::AccessOK, true, false},
        {TValidAccess::Never, false, false}, {TValidAccess::Always, false, true}, {TValidAccess::AccessOK, false, true},
    };
    for (const TCase& c : cases) {
        // The block for members who are not inside is simply the means of getting a refusal here,
        // as this member has not been let in yet.
        const qint64 d = Device([&c](TAccDev& dev) {
            dev.SetValidAccessId(int(c.Mode));
            if (c.Blocked) dev.SetBlockIfNoValidAccess(1);
        });
        const auto a = door.Present(card, d);
        ASSERT_TRUE(a.Answered) << a.Error.toStdString();
        EXPECT_EQ(a.EntryRefused, c.Blocked) << int(c.Mode);
        EXPECT_EQ(a.Valid, c.Valid) << int(c.Mode) << c.Blocked;
    }
    const qint64 gate = Device({});
    const auto in = door.Present(card, gate);
    ASSERT_TRUE(in.Answered);
    const auto out = door.Present(card, gate, TWay::Exit);
    ASSERT_TRUE(out.Answered);
    // An exit fills in the exit time of the open passage and adds no row, so both answers carry
    // the same id.
    EXPECT_EQ(out.Id, in.Id) << "the exit closes the entry's passage";
    EXPECT_FALSE(out.Passage->CheckOut().IsNull());
    const qint64 entriesOnly = Device([](TAccDev& dev) { dev.SetJustCheckIn(1); });
    const auto just = door.Present(card, entriesOnly);
    ASSERT_FALSE(just.Passage->CheckOut().IsNull());
    // The exit is written with the very time of the entry, so at such a device no passage stays
    // open.
    EXPECT_EQ(just.Passage->CheckOut().Value(), just.Passage->CheckIn());
}

namespace {

// The door follows the plan, a row per case: entries counted over the plan's
// period (daily, weekly from Monday, monthly), its allowance (-1 free, 0 and
// no period none), and "unpaid" by what is owed past the plan's tolerance.
TEST_F(AccReqStandIn, TheDoorFollowsThePlansPeriodAllowanceAndWhatIsOwed) {
    // The read is on Wednesday 7 January 2026 at 10:15 (DoorNow).
    const auto day = [](int aMonth, int aDay, int aHour) { return TDateTime::EncodeDateTime(aMonth == 12 ? 2025 : 2026, aMonth, aDay, aHour, 0); };
    constexpr int daily = int(TAccType::AtDaily), weekly = int(TAccType::AtWeekly), monthly = int(TAccType::AtMonthly);
    struct TCase {
        const char* Name;
        TDoorMember Member;
        // Two separate expectations: a passage may be refused for its entries, for what is owed,
        // or for neither, and each has its own mark.
        bool Exceeded, Unpaid;
    };
    // The week starts on Monday 5 January, so entries on the 5th and 6th use up two a week, while
    // one on Sunday the 4th belongs to the week before and leaves one free. The day helper puts
    // month 12 in 2025, which makes the December entries last month's. The last three cases have a
    // free allowance (-1), so only the debt can refuse them.
    const TCase cases[] = {
        {"daily, one: yesterday's entry is yesterday's", {daily, 1, 10, {day(1, 6, 19)}}, false, false},
        {"daily, one: used this morning", {daily, 1, 10, {day(1, 7, 7)}}, true, false},
        {"weekly, two: Monday and Tuesday", {weekly, 2, 10, {day(1, 5, 9), day(1, 6, 9)}}, true, false},
        {"weekly, two: Sunday was last week", {weekly, 2, 10, {day(1, 4, 9), day(1, 6, 9)}}, false, false},
        {"monthly, three: three in January", {monthly, 3, 10, {day(1, 2, 9), day(1, 3, 9), day(1, 5, 9)}}, true, false},
        {"monthly, three: December's do not count", {monthly, 3, 10, {day(12, 30, 9), day(12, 31, 9), day(1, 2, 9)}}, false, false},
        {"none allowed (0)", {daily, 0, 10, {}}, true, false},
        {"free (-1)", {daily, -1, 10, {day(1, 7, 6), day(1, 7, 7), day(1, 7, 8), day(1, 7, 9)}}, false, false},
        {"a plan without entries", {int(TAccType::AtNone), 5, 10, {}}, true, false},
        {"owed past the tolerance", {monthly, -1, 10, {}, 39.9, 0, 20}, false, true},
        {"discounted to nothing", {monthly, -1, 10, {}, 39.9, 39.9, 20}, false, false},
        {"owed within the tolerance", {monthly, -1, 10, {}, 39.9, 0, 5}, false, false},
    };
    // The one gate blocks on both grounds, so the refusal must equal "exceeded or unpaid" in each
    // case.
    const qint64 gate = Device([](TAccDev& d) {
        d.SetBlockEntryExceededIn(1);
        d.SetBlockUnpaidIn(1);
    });
    FakeAccessProgram door;
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        qint64 member = 0;
        // A new member and plan for each case: entries written for one case are never counted in
        // another.
        const QString card = DoorMember(QStringLiteral("Porta Plano %1").arg(++n), c.Member, &member);
        const auto a = door.Present(card, gate);
        ASSERT_TRUE(a.Answered) << a.Error.toStdString();
        EXPECT_EQ(a.Passage->EntryExceededCheckIn().ValueOrDefault(), c.Exceeded ? 1 : 0);
        EXPECT_EQ(a.Passage->UnpaidCheckIn().ValueOrDefault(), c.Unpaid ? 1 : 0);
        EXPECT_EQ(a.EntryRefused, c.Exceeded || c.Unpaid);
        // The passage reports the plan's number as it stands, -1 for a free plan and 5 for the
        // plan without entries, and not the number left.
        EXPECT_EQ(a.Passage->AllowedAccess().ValueOrDefault(), c.Member.AccessNumber);
    }
}

// A read that is no card number is refused before anything is written.
TEST_F(AccReqStandIn, AnEmptyOrMalformedCardIsRefusedAndWritesNothing) {
    const qint64 gate = Device({});
    // Counted before the first read, as the rows of other passages may already be in the table.
    const qint64 before = Key(QStringLiteral("SELECT COUNT(*) FROM \"AccReq\""));
    FakeAccessProgram door;
    // Blanks alone count as a missing number, not as a malformed one. The last row has 21
    // characters, one more than the limit.
    struct TCase {
        QString Card;
        const char* Says;
    } cases[] = {
        {QString(), "Número de cartão em falta."},
        {QStringLiteral("   "), "Número de cartão em falta."},
        {QStringLiteral("12 34"), "Número de cartão inválido: só pode ter letras e algarismos."},
        {QStringLiteral("12;DROP"), "Número de cartão inválido: só pode ter letras e algarismos."},
        {QStringLiteral("123456789012345678901"), "Número de cartão inválido: mais de 20 caracteres."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Card.toStdString());
        const auto a = door.Present(c.Card, gate);
        // Not answered is different from refused: the request itself fails with a 400 and there is
        // no passage to look at.
        EXPECT_FALSE(a.Answered);
        EXPECT_TRUE(a.Error.contains(QStringLiteral("400"))) << a.Error.toStdString();
        EXPECT_TRUE(a.Error.contains(QString::fromUtf8(c.Says))) << a.Error.toStdString();
    }
    // Compared once after all the cases, so a row left by any one of them would show.
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"AccReq\"")), before);
    // A card of twenty characters is one.
    EXPECT_TRUE(door.Present(QStringLiteral("12345678901234567890"), gate).Answered);
}

}  // namespace

// Every filter of the list alone and together, the movements and the tags.
TEST_F(AccReqStandIn, TheListsFiltersOnTheServer) {
    qint64 ana = 0, rui = 0;
    const QString anaCard = MemberWithCard(QStringLiteral("Filtro Ana"), &ana);
    const QString ruiCard = MemberWithCard(QStringLiteral("Filtro Rui"), &rui);
    // The tags are written to the rows directly, in their stored form: a # before each name and a
    // semicolon after it.
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = '#OURO;#NOVO;' WHERE \"Id\" = ?"), {ana});
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = '#PRATA;' WHERE \"Id\" = ?"), {rui});
    const qint64 gate = Device({});
    // Blocks whoever is not inside. Ana has left by the gate when she is read here, which gives
    // the list its one refused passage.
    const qint64 strict = Device([](TAccDev& d) { d.SetBlockIfNoValidAccess(1); });
    FakeAccessProgram door;
    // Ana in at the gate and out; Rui in at the gate; Ana refused at the strict door (after her exit); an unknown card.
    door.Present(anaCard, gate);
    door.Present(anaCard, gate, TWay::Exit);
    door.Present(ruiCard, gate);
    door.Present(anaCard, strict);
    door.Present(QStringLiteral("00000001"), gate);
    TDBClientAccReq client;
    // The period runs from midnight to 23:59:59 of the fixed day: a whole day less 1000
    // milliseconds.
    const TDateTime from = TDateTime::Today(), to = TDateTime::Today().AddMs(TDateTime::MsPerDay - 1000);
    const int all = DashboardList::kAll;
    // Counts only passages that came in by this test's two devices, so rows from elsewhere cannot
    // change a result. No answer from the client counts as 0.
    auto count = [&](int aDevice, int aEntity, int aMove, int aType, const QString& aTags = QString(), bool aExclude = false,
                     int aClub = DashboardList::kAll) {
        int n = 0;
        const auto list = client.GetAllForDashBoard(aClub, all, aDevice, aEntity, from, to, aMove, aType, aTags, 1, aExclude);
        if (list)
            for (const TAccReq* r : *list)
                if ((r->AccDevIdIn() && (r->AccDevIdIn()->Id() == gate || r->AccDevIdIn()->Id() == strict))) ++n;
        return n;
    };
    // Five reads leave four passages, since Ana's exit closes her first. Three are effective:
    // Ana's and Rui's at the gate and the unknown card's, which the plain gate lets in. The
    // unknown card has no person, so "members" finds 3, while "without a tag" finds 2, Rui's and
    // the unknown one. Tags are found with or without their # and last semicolon, as "OURO;PRATA"
    // shows.
    struct TCase {
        const char* Name;
        int Device, Entity, Move, Type;
        const char* Tags;
        bool Exclude;
        int Expected;
    } cases[] = {
        {"all", all, all, all, all, "", false, 4},
        {"all by 0", all, all, 0, all, "", false, 4},
        {"effective", all, all, 1, all, "", false, 3},
        {"effective without exit", all, all, 2, all, "", false, 2},
        {"effective with exit", all, all, 3, all, "", false, 1},
        {"entry not refused", all, all, 4, all, "", false, 3},
        {"refused", all, all, 5, all, "", false, 1},
        {"one device", int(strict), all, all, all, "", false, 1},
        {"one person", all, int(ana), all, all, "", false, 2},
        {"members", all, all, all, 0, "", false, 3},
        {"trainers", all, all, all, 5, "", false, 0},
        {"a tag", all, all, all, all, "#OURO;", false, 2},
        {"any of two tags", all, all, all, all, "OURO;PRATA", false, 3},
        {"without a tag", all, all, all, all, "#OURO;", true, 2},
        {"together", int(gate), int(ana), 3, 0, "#NOVO;", false, 1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(count(c.Device, c.Entity, c.Move, c.Type, QString::fromLatin1(c.Tags), c.Exclude), c.Expected) << c.Name;
    // The devices were made in the first club, so filtering by it loses nothing, and a club id
    // that matches none of them gives an empty list.
    EXPECT_EQ(count(all, all, all, all, QString(), false, int(FirstClub())), 4);
    EXPECT_EQ(count(all, all, all, all, QString(), false, 999999), 0);
    // An unknown movement is refused, not read as another.
    EXPECT_TRUE(RefusedCall([&] { return client.GetAllForDashBoard(all, all, all, all, from, to, 9, all, QString(), 1, false) != nullptr; }));
}

// A block written on a member refuses the next read at a device that blocks
// on warnings; the list shows why; completed, the next read is valid.
TEST_F(AccReqStandIn, ABlockAtTheDoor) {
    qint64 member = 0;
    const QString card = MemberWithCard(QStringLiteral("Bloqueio Porta"), &member);
    // This device blocks on warnings, so a block on the member turns into a refusal here.
    const qint64 door = Device([](TAccDev& d) { d.SetBlockWarningIn(1); });
    // Written before the first read, so that read is already refused and the list opens with a
    // single row.
    const QString block = EntryBlock(member);
    FakeAccessProgram program;
    const auto refused = program.Present(card, door);
    ASSERT_TRUE(refused.Answered) << refused.Error.toStdString();
    EXPECT_TRUE(refused.EntryRefused);

    auto* f = OpenForMember(member, QStringLiteral("Bloqueio Porta"));
    ASSERT_TRUE(f);
    QAbstractItemModelTester tester(f->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(f->ViewModel()->RowCount(), 1);
    TAccReqDecor* row = f->ViewModel()->Decor(0);
    ASSERT_TRUE(row);
    // The texts on the screen row come from the marks the server stored on the passage: one
    // reason, blocked, and not valid.
    EXPECT_EQ(TAccVM::GetErrorDescription(*row->AccReq()), QStringLiteral("Aviso na entrada; "));
    EXPECT_EQ(row->BlockCheckIn(), QStringLiteral("Sim"));
    EXPECT_EQ(row->ValidAccess(), QStringLiteral("Não"));
    EXPECT_EQ(f->ViewModel()->Summary()->data(f->ViewModel()->Summary()->index(0, 0)).toInt(), 1);

    // Marking the block as read completes it. The next read is at the same device with the same
    // card, so nothing else accounts for the change.
    ASSERT_TRUE(TDBClientNotAcc().SetRead(block.toInt())->Success());
    const auto valid = program.Present(card, door);
    EXPECT_FALSE(valid.EntryRefused);
    EXPECT_TRUE(valid.Valid);
    // Reloading with the frame's own parameters keeps the filter that shows refused passages too;
    // otherwise the count of 2 would not hold.
    f->RefreshFrame(f->FrameFilterParams());
    ASSERT_TRUE(Loaded(f));
    ASSERT_EQ(f->ViewModel()->RowCount(), 2);
    // Newest first: the entry let in above the refused one.
    EXPECT_EQ(f->ViewModel()->Decor(0)->ValidAccess(), QStringLiteral("Sim"));
    EXPECT_EQ(f->ViewModel()->Decor(1)->ValidAccess(), QStringLiteral("Não"));

    // The code link opens the member.
    const int code = f->ViewModel()->Rows()->FieldIndex(QStringLiteral("CustomCod"));
    ASSERT_GE(code, 0);
    // The signal is sent by hand in place of a click, with the member's id as the link. It reaches
    // the host's FrameShortcut, which puts that id in FOpened.
    emit f->grdData->LinkClicked(0, QStringLiteral("CustomCod"), QString::number(member));
    EXPECT_EQ(FOpened, member);
}

// A device with two windows refuses a read outside them with its reason.
// The walk of a front desk: a member suspended from today in the member
// editor is refused at the door, and the access list says why in its
// "Erro" column; the suspension undone, the next read lets her in.
TEST_F(AccReqStandIn, ASuspensionFromTheEditorRefusesTheDoorAsAnInvalidContract) {
    // The front desk's login works in the member's club (this suite's
    // session lists the clubs under no company of its own).
    TSysConnection::GetInstance().SetDeniedClubsUI(QString(), TSysConnection::NoCompanyId);
    qint64 member = 0;
    const QString name = QStringLiteral("Sócia De Férias");
    const QString card = MemberWithCard(name, &member);
    const qint64 gate = Device({});
    FakeAccessProgram program;
    // Shows that this card passes this gate before the suspension, and the exit that follows
    // closes the passage. It is the one row later expected without a reason.
    EXPECT_FALSE(program.Present(card, gate).EntryRefused);
    program.Present(card, gate, TWay::Exit);

    // Carries just the id, which tells the editor which member to open.
    TMember record;
    record.SetId(member);
    TScreenArgs args;
    args.SetRecord(&record);
    auto* editor = OpenScreen<TFrameMemberCRUD>("TFrameMemberCRUD", TScreenHost{}, args, QSize(1366, 768));
    ASSERT_TRUE(editor && MemberStateTest::Idle(*editor));
    // From 7 to 16 January, so the suspension already covers the day of the read.
    MemberStateTest::Suspend(*editor, DoorNow().Date(), DoorNow().Date().addDays(9));
    EXPECT_EQ(editor->frmHeaderEntity()->StateCaption(), QStringLiteral("Suspenso"));

    const auto refused = program.Present(card, gate);
    ASSERT_TRUE(refused.Answered) << refused.Error.toStdString();
    EXPECT_TRUE(refused.EntryRefused);
    // Refused and also not valid, so the passage does not count as an entry.
    EXPECT_FALSE(refused.Valid);

    auto* list = OpenForMember(member, name);
    ASSERT_TRUE(list);
    const QAbstractItemModel* rows = list->ViewModel()->Rows();
    // The column is found by its heading and not by its position, so the test holds if the columns
    // are moved.
    int reasonColumn = -1;
    for (int c = 0; c < rows->columnCount(); ++c)
        if (rows->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Erro")) reasonColumn = c;
    ASSERT_GE(reasonColumn, 0);
    QStringList reasons;
    for (int r = 0; r < rows->rowCount(); ++r) reasons << rows->data(rows->index(r, reasonColumn)).toString();
    // The reasons are counted over all rows, so the order of the list does not matter: one passage
    // with exactly this text, its separator included, and one with none.
    EXPECT_EQ(reasons.count(QStringLiteral("Contrato inválido; ")), 1) << reasons.join(u'|').toStdString();
    EXPECT_EQ(reasons.count(QString()), 1) << "the entry before the suspension";

    // The editor has stayed open, so the suspension is undone in the same frame that made it.
    MemberStateTest::Undo(*editor, QStringLiteral("Anular suspensão"));
    EXPECT_EQ(editor->frmHeaderEntity()->StateCaption(), QStringLiteral("Ativo"));
    const auto back = program.Present(card, gate);
    // Same card and same gate as the refused read; only the state of the contract has changed.
    EXPECT_FALSE(back.EntryRefused);
    EXPECT_EQ(back.Passage->InvalidContract().ValueOrDefault(), 0);
}

// At 10:15 the first device is in the gap between its windows, so being open earlier and later the
// same day does not help. The second is past its first window but inside its second: one fitting
// window is enough, whatever its place in the list.
TEST_F(AccReqStandIn, TwoWindowsAndTheSchedulesReason) {
    const QString card = MemberWithCard(QStringLiteral("Horario Porta"));
    // Wednesday 10:15: the first device is open 8-9 and 11-20, the second 8-9 and 10-11.
    const qint64 closed = Device([](TAccDev& d) { d.SetCheckSchedule(1); }, {{4, 8, 9}, {4, 11, 20}});
    const qint64 open = Device([](TAccDev& d) { d.SetCheckSchedule(1); }, {{4, 8, 9}, {4, 10, 11}});
    FakeAccessProgram program;
    const auto out = program.Present(card, closed);
    EXPECT_TRUE(out.EntryRefused);
    EXPECT_EQ(TAccVM::GetErrorDescription(*out.Passage), QStringLiteral("Fora do horário de entrada; "));
    const auto in = program.Present(card, open);
    EXPECT_FALSE(in.EntryRefused);
}

// "Remover": one ticked row and permission 941; confirmed, the row goes.
TEST_F(AccReqStandIn, DeleteOnePassageWithItsPermission) {
    qint64 member = 0;
    auto* f = TwoPassages(QStringLiteral("Remover Passagem"), &member);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->ViewModel()->RowCount(), 2);
    // Closes an earlier popup first, so the text returned belongs to this click. An empty text
    // means no message came, and the confirmation is then looked for on its own.
    auto menu = [&] {
        f->AutoHideDialog();
        f->btnSelected->click();
        f->lbiDelete->click();
        return PopupText(*f, TfrFrame::TBasePopup::Info);
    };
    // Two ticked rows.
    f->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(2) Selecionados"));
    EXPECT_EQ(menu(), QStringLiteral("Para remover deverá selecionar apenas um registo."));
    // The second toggle clears both ticks, and with nothing ticked the button for the selection is
    // disabled.
    f->grdData->Header()->ToggleAll(0);
    EXPECT_FALSE(f->btnSelected->isEnabled());
    // The tick is set on the model and not by a click, so the grid's signal is sent by hand to let
    // the frame take note of the selection.
    f->ViewModel()->Rows()->SetChecked(1, 0, true);
    emit f->grdData->CheckChanged();
    // Takes the permission away on the client's side, where the menu answers before any question
    // is asked.
    Deny(QStringLiteral("#941;"));
    EXPECT_EQ(menu(), QStringLiteral("Utilizador sem permissões para esta operação."));
    Deny(QString());
    // The server refuses a login without it too.
    const qint64 user = TSysConnection::GetInstance().UserXId();
    // The denial now sits in the user's row on the server while the client's own is lifted. The
    // call goes past the menu, so the refusal has to come from the server.
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"Id\" = ?"), {TSysVarPermissions::MakeToken(941), user});
    TAccReq sent;
    sent.SetId(f->ViewModel()->Row(1)->Id());
    EXPECT_TRUE(RefusedCall([&] {
        const auto r = TDBClientAccReq().Delete(&sent);
        return r && r->Success();
    }));
    // Lifted again before the confirmed removal below, which the server has to accept.
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = NULL WHERE \"Id\" = ?"), {user});
    EXPECT_EQ(menu(), QString());
    auto* question = f->findChild<TFrameMyDialog*>(QStringLiteral("frmDeleteAccReq"));
    ASSERT_TRUE(question);
    EXPECT_EQ(question->Title(), QStringLiteral("Remover movimento?"));
    // The grid is locked while the question is open, so the ticked row cannot change under it.
    EXPECT_FALSE(f->grdData->isEnabled());
    // Dismissed: the grid is enabled again.
    QTest::mouseClick(question->btn2, Qt::LeftButton);
    EXPECT_TRUE(f->grdData->isEnabled());
    // After the dismissal the row is still ticked, so the menu can ask again without a new
    // selection.
    EXPECT_EQ(menu(), QString());
    question = f->findChild<TFrameMyDialog*>(QStringLiteral("frmDeleteAccReq"));
    ASSERT_TRUE(question);
    // Taken before the confirmation, because the row leaves the list once the removal has gone
    // through.
    const qint64 gone = f->ViewModel()->DeleteCandidate();
    QTest::mouseClick(question->btn1, Qt::LeftButton);
    // The row count and the end of loading are awaited together, as the count alone could be right
    // while a reload is still running.
    ASSERT_TRUE(WaitUntil([&] { return f->ViewModel()->RowCount() == 1 && !f->ViewModel()->IsLoading(); }, 20000));
    // The list could merely hide the passage, so the table itself is asked.
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"AccReq\" WHERE \"Id\" = ?"), {gone}), 0);
}

// The send menu: SMS and notifications the ticked members; the marketing
// kinds every listed person; 801, 802 and "Brevemente disponível!".
TEST_F(AccReqStandIn, TheSendMenuAndItsRecipients) {
    qint64 member = 0;
    auto* f = TwoPassages(QStringLiteral("Envio Lista"), &member);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->ViewModel()->RowCount(), 2);
    // With nothing ticked there is nobody to text, while the marketing kinds take one recipient
    // per listed passage, so the one member appears twice.
    EXPECT_TRUE(f->ViewModel()->Recipients(smtSms).isEmpty());
    EXPECT_EQ(f->ViewModel()->Recipients(smtEmailMarketing).size(), 2);  // the panel keeps one a person
    EXPECT_EQ(f->ViewModel()->Recipients(smtWhatsApp).size(), 2);
    // One tick on either row gives the same person, as both passages belong to the member.
    f->ViewModel()->Rows()->SetChecked(0, 0, true);
    emit f->grdData->CheckChanged();
    const auto sms = f->ViewModel()->Recipients(smtSms);
    ASSERT_EQ(sms.size(), 1);
    EXPECT_EQ(sms.first().Id, member);
    // The contact is a cellphone for a text message and not for an e-mail, so the recipients are
    // built for the kind asked for and cannot be reused for another.
    EXPECT_TRUE(sms.first().ContactIsCellphone);
    EXPECT_FALSE(f->ViewModel()->Recipients(smtEmailMarketing).first().ContactIsCellphone);
    // An empty Info means the send panel must open. The notification case has both permissions
    // denied and the marketing setting off, and still opens it: none of the three concerns
    // notifications.
    struct TCase {
        QPushButton* Item;
        QString Denied;
        bool Brevo;
        QString Info;
    } cases[] = {
        {f->lbiSendSms, QStringLiteral("#801;"), true, QStringLiteral("Utilizador sem permissões para esta operação.")},
        {f->lbiEmailMarketing, QString(), false, QStringLiteral("Brevemente disponível!")},
        {f->lbiWhatsAppMarketing, QStringLiteral("#802;"), true, QStringLiteral("Utilizador sem permissões para esta operação.")},
        {f->lbiSendPush, QStringLiteral("#801;#802;"), false, QString()},
    };
    for (const TCase& c : cases) {
        f->AutoHideDialog();
        // Hidden before each case, so a panel seen afterwards was opened by this click.
        f->gplSendMailing->hide();
        Deny(c.Denied);
        // Set for each case on the shared settings, so one case's value does not reach the next.
        TSysVarSettingsVantor::GetInstance().SetEnableBrevo(c.Brevo);
        f->btnSelected->click();
        c.Item->click();
        EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), c.Info) << c.Item->objectName().toStdString();
        // Message and panel exclude each other: a refused item says why and leaves the panel
        // closed.
        EXPECT_EQ(f->gplSendMailing->isVisible(), c.Info.isEmpty()) << c.Item->objectName().toStdString();
    }
    // An end before the start loads nothing and says why.
    f->AutoHideDialog();
    // Puts the end one day before the start, the smallest wrong period the date fields allow.
    f->dteEnd->setDate(f->dteBegin->date().addDays(-1));
    emit f->mtvFilter->ResultsClicked();
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), QStringLiteral("A data inicial é superior à data final"));
    // The refused search leaves the list as it was, with both passages still shown.
    EXPECT_EQ(f->ViewModel()->RowCount(), 2);
}
