// A member's scheduled status change reaches its status column on its day:
// at the server's start and at the first call of each day, whatever the call,
// on a server that started days before. Members without history keep the
// column they have. A pending member's first quota paid ahead makes it
// active on the quota's first day.

#include "ServerTestEnv.h"

#include "Server.AreaKit.h"
#include "Server.MemberState.h"
#include "Server.Options.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "TestSupport.h"

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"

#include <QFile>
#include <QSqlQuery>

namespace {

using namespace ServerTest;
using ServerKit::kStateActive;
using ServerKit::kStateCancelled;

constexpr int kDueSuspended = 3;
constexpr int kNoHistoryState = 2;

class MemberStatesDue : public ::testing::Test {
protected:
    void TearDown() override { TDateTime::SetClock({}); }

    // A copy of a small demo company, made once per build and day.
    static QString DemoCopy() {
        const QString seeded = TestSupport::SharedFile(QStringLiteral("due-states-demo-4"), [](const QString& aPath) {
            TServerOptions o;
            o.Database = aPath;
            o.DemoMembers = 4;
            TVantorService service(o);
        });
        EXPECT_FALSE(seeded.isEmpty());
        const QString copy = TestSupport::MakeTempDir(QStringLiteral("due-states")) + QStringLiteral("/demo.db");
        EXPECT_TRUE(QFile::copy(seeded, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        return copy;
    }
    static QList<qint64> Keys(TServerStore& aStore, const QString& aSql) {
        QList<qint64> keys;
        QSqlQuery& q = aStore.Run(aSql);
        while (q.next()) keys << q.value(0).toLongLong();
        q.finish();
        return keys;
    }
    static int Column(TServerStore& aStore, qint64 aMember) {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"MemberStatusId\" FROM \"Member\" WHERE \"Id\" = ?"), {aMember});
        const int state = q.next() ? q.value(0).toInt() : -1;
        q.finish();
        return state;
    }
    static TServerRequest AnyCall() {
        TServerRequest r;
        r.Verb = "GET";
        r.Path = "/datasnap/rest/TServerMethodsNowhere/Nothing";
        r.Authorization = BasicAuthorization();
        return r;
    }
};

TEST_F(MemberStatesDue, ScheduledChangesReachTheColumnAtStartAndAtTheFirstCallOfTheirDay) {
    const QString database = DemoCopy();
    // A day well after the demo's, so that its own scheduled changes are
    // due as well, whatever day this runs.
    const TDateTime day = TDateTime::EncodeDateTime(2031, 3, 10, 10, 0);
    qint64 cancelled = 0, suspended = 0, unrecorded = 0;
    {
        TServerStore store(database);
        store.SetClock([day] { return day; });
        // Three members with no history yet: two get one, the third keeps none.
        const QList<qint64> bare = Keys(store, QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m WHERE NOT EXISTS "
                                                              "(SELECT 1 FROM \"MbrStat\" s WHERE s.\"MemberId\" = m.\"Id\") "
                                                              "ORDER BY m.\"Id\" LIMIT 3"));
        ASSERT_EQ(bare.size(), 3);
        cancelled = bare.at(0);
        suspended = bare.at(1);
        unrecorded = bare.at(2);
        // A column no history would give.
        store.Run(QStringLiteral("UPDATE main.\"Member\" SET \"MemberStatusId\" = ? WHERE \"Id\" = ?"), {kNoHistoryState, unrecorded}).finish();
        store.Begin();
        for (const qint64 m : {cancelled, suspended}) ASSERT_TRUE(ServerMemberState::Subscribe(store, m, kStateActive, day.AddDays(-30), 0, 0).Success);
        ASSERT_TRUE(ServerMemberState::Cancel(store, cancelled, day.AddDays(3), 0, 0).Success);
        ASSERT_TRUE(ServerMemberState::StandBy(store, suspended, day.AddDays(2), day.AddDays(5), 0, 0).Success);
        store.Commit();
        EXPECT_EQ(Column(store, cancelled), kStateActive);
        EXPECT_EQ(Column(store, suspended), kStateActive);
    }

    TDateTime now = day.AddDays(2);
    TDateTime::SetClock([&now] { return now; });
    TServerOptions o;
    o.Database = database;
    o.Account = kAccount;
    TVantorService service(o);
    const struct {
        int Days;         // after the day the changes were made
        bool Call;        // reached by a call (else by the start)
        int Cancelled, Suspended;
    } steps[] = {
        {2, false, kStateActive, kDueSuspended},
        {3, true, kStateCancelled, kDueSuspended},
        {5, true, kStateCancelled, kDueSuspended},  // the suspension's last day
        {6, true, kStateCancelled, kStateActive},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Days);
        now = day.AddDays(s.Days).AddHours(s.Call ? -9 : 0);
        if (s.Call) {
            EXPECT_NE(service.Handle(AnyCall()).Status, 401);
        }
        EXPECT_EQ(Column(service.Store(), cancelled), s.Cancelled);
        EXPECT_EQ(Column(service.Store(), suspended), s.Suspended);
        EXPECT_EQ(Column(service.Store(), unrecorded), kNoHistoryState) << "no history: the column stays";
        // The column is what the history says that day, for every member
        // whose history has begun.
        QSqlQuery& q = service.Store().Run(QStringLiteral("SELECT \"Id\", \"MemberStatusId\" FROM \"Member\" WHERE EXISTS "
                                                          "(SELECT 1 FROM \"MbrStat\" s WHERE s.\"MemberId\" = \"Member\".\"Id\" "
                                                          "AND s.\"StartStatus\" < ?)"),
                                           {now.DatePart().AddDays(1).Ms()});
        QList<std::pair<qint64, int>> columns;
        while (q.next()) columns.append({q.value(0).toLongLong(), q.value(1).toInt()});
        q.finish();
        ASSERT_GT(columns.size(), 2);
        for (const auto& [member, column] : columns)
            EXPECT_EQ(column, ServerMemberState::StateAt(service.Store(), member, now)) << "member " << member;
    }
}

// A first quota paid before it begins: the member stays pending until the
// quota's first day, and the change of day makes it active then.
TEST_F(MemberStatesDue, AFirstQuotaPaidAheadMakesItsMemberActiveOnItsFirstDay) {
    const QString database = DemoCopy();
    const TDateTime day = TDateTime::EncodeDateTime(2031, 3, 10, 10, 0);
    TServerStore store(database);
    store.SetClock([day] { return day; });
    const QList<qint64> bare = Keys(store, QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m WHERE NOT EXISTS "
                                                          "(SELECT 1 FROM \"MbrStat\" s WHERE s.\"MemberId\" = m.\"Id\") "
                                                          "AND NOT EXISTS (SELECT 1 FROM \"PerPay\" q WHERE q.\"MemberId\" = m.\"Id\") ORDER BY m.\"Id\" LIMIT 1"));
    ASSERT_EQ(bare.size(), 1);
    const qint64 member = bare.first();
    store.Begin();
    ASSERT_TRUE(ServerMemberState::Subscribe(store, member, ServerMemberState::kStatePending, day.AddDays(-2), 0, 0).Success);
    TObjectArena arena;
    auto* quota = arena.Make<TPerPay>();
    quota->SetBeginDate(day.DatePart().AddDays(1));
    quota->SetEndDate(day.DatePart().AddDays(30));
    quota->SetPPStateId(int(TPPState::ppsPaid));
    quota->SetDebit(30);
    quota->SetCredit(30);
    quota->SetMemberId(ServerKit::Ref<TMember>(arena, member));
    quota->SetEntityId(ServerKit::Ref<TEntity>(arena, member));
    store.Save(quota);
    ServerMemberState::ApplyDueStates(store);
    EXPECT_EQ(Column(store, member), ServerMemberState::kStatePending) << "its first day has not come";
    store.Commit();

    store.SetClock([day] { return day.AddDays(1).DatePart().AddHours(8); });
    store.Begin();
    ServerMemberState::ApplyDueStates(store);
    store.Commit();
    EXPECT_EQ(Column(store, member), kStateActive);
    EXPECT_EQ(ServerMemberState::StateAt(store, member, day.AddDays(1)), kStateActive);
    EXPECT_EQ(ServerMemberState::StateAt(store, member, day), ServerMemberState::kStatePending);
}

}  // namespace
