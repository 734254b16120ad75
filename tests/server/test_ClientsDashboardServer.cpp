// The clients dashboard's figures against the test's own recount from the
// stored rows (status history, quotas, effective entries, NPS answers), for
// the demo data and narrowed by staff and tags; the rules of the figures on
// hand-made histories with changes on the edges of a month; and the
// members-by-status list keeping the same members as the figure.

#include "ServerTestEnv.h"
#include "ClientsTilesTestSupport.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Server.MemberStatusFilter.h"
#include "Server.MemberStatusMonths.h"
#include "Server.Store.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace {

using namespace ServerTest;
namespace MSF = MemberStatusFilter;

// Passed for the arguments that should not narrow a figure; a real id in one of those places, such
// as the trainer's, restricts the count.
constexpr qint32 kCdAll = -9999999;

// What the test reads of the stored rows, its own way.
struct TCdRow {
    int State = 0;
    // Moments are in milliseconds, and an End of 0 marks a period that is still open.
    qint64 Start = 0, End = 0;
};
// Zero stands for no date, but gender and score use -1 for none, because 0 is a real value for
// both.
struct TCdMember {
    int State = 0;
    qint64 Created = 0, Birthday = 0;
    int Gender = -1;
    qint64 Trainer = 0;
    QString Tags;
    QList<TCdRow> Rows;
    // The earliest begin among the unpaid quotas that have already begun; 0 when nothing is owed.
    qint64 OldestUnpaid = 0;
    bool Covered = false;
    // Filled only from entries of the last 60 days, so 0 also means that the latest entry is older
    // than that.
    qint64 LastEntry = 0;
    int Entries30 = 0;
    int Score = -1;
    qint64 ScoreAt = 0;
};

// Reads each table once and joins the rows in memory by member id, so that the expected figures do
// not share the dashboard's own queries. Everything dated is cut at aNow, and the same moment must
// be used for the counting that follows.
QHash<qint64, TCdMember> CdRead(const TDateTime& aNow) {
    QHash<qint64, TCdMember> out;
    Server().RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        QSqlQuery& m = st.Run(QStringLiteral("SELECT m.\"Id\", COALESCE(m.\"MemberStatusId\", 0), COALESCE(e.\"EntityCreatedDate\", 0), "
                                             "COALESCE(m.\"Birthday\", 0), m.\"GenderId\", COALESCE(m.\"TrainerId\", 0), COALESCE(e.\"TagNames\", '') "
                                             "FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\""));
        while (m.next()) {
            TCdMember x;
            x.State = m.value(1).toInt();
            x.Created = m.value(2).toLongLong();
            x.Birthday = m.value(3).toLongLong();
            x.Gender = m.value(4).isNull() ? -1 : m.value(4).toInt();
            x.Trainer = m.value(5).toLongLong();
            x.Tags = m.value(6).toString();
            out.insert(m.value(0).toLongLong(), x);
        }
        m.finish();
        // The order by start matters: CdStateAt, CdRegisteredSince and CdMonth walk the rows as a
        // timeline. When two rows start together, the one with the higher Id comes last and is the
        // one in effect.
        QSqlQuery& h = st.Run(QStringLiteral("SELECT \"MemberId\", \"MemberStatusId\", \"StartStatus\", COALESCE(\"EndStatus\", 0) FROM \"MbrStat\" "
                                             "ORDER BY \"MemberId\", \"StartStatus\", \"Id\""));
        // The membership check comes before the index, because indexing the hash with an unknown
        // id would add an empty member to the recount.
        while (h.next())
            if (out.contains(h.value(0).toLongLong()))
                out[h.value(0).toLongLong()].Rows << TCdRow{h.value(1).toInt(), h.value(2).toLongLong(), h.value(3).toLongLong()};
        h.finish();
        // A quota without a member of its own is counted for its entity.
        QSqlQuery& q = st.Run(QStringLiteral("SELECT COALESCE(\"MemberId\", \"EntityId\"), \"PPStateId\", \"BeginDate\", \"EndDate\" FROM \"PerPay\""));
        while (q.next()) {
            auto it = out.find(q.value(0).toLongLong());
            if (it == out.end()) continue;
            const int st2 = q.value(1).toInt();
            const qint64 begin = q.value(2).toLongLong(), end = q.value(3).toLongLong();
            // Only quotas that have begun count as debt, and the smallest begin wins: begins of 1
            // May and 1 March give 1 March, and one starting next month is ignored.
            if (st2 == 0 && begin <= aNow.Ms() && (it->OldestUnpaid == 0 || begin < it->OldestUnpaid)) it->OldestUnpaid = begin;
            // The end is compared with the start of today, so a quota ending today still covers.
            // At 09:00 on 15 June an end stored as 15 June 00:00 passes, although it lies before
            // the present moment.
            if (st2 != 4 && begin <= aNow.Ms() && end >= aNow.DatePart().Ms()) it->Covered = true;
        }
        q.finish();
        QSqlQuery& a = st.Run(QStringLiteral("SELECT \"EntityId\", \"CheckIn\" FROM \"AccReq\" WHERE \"ValidAccess\" = 1"));
        while (a.next()) {
            auto it = out.find(a.value(0).toLongLong());
            const qint64 at = a.value(1).toLongLong();
            if (it == out.end() || at > aNow.Ms()) continue;
            // An entry 45 days old sets LastEntry but does not add to Entries30; one 10 days old
            // does both.
            if (at >= aNow.AddDays(-60).Ms()) it->LastEntry = std::max(it->LastEntry, at);
            if (at >= aNow.AddDays(-30).Ms()) ++it->Entries30;
        }
        a.finish();
        QSqlQuery& r = st.Run(QStringLiteral("SELECT \"MemberId\", \"Score\", COALESCE(\"Submitted\", \"Created\") FROM \"SurResp\" "
                                             "WHERE \"Score\" IS NOT NULL ORDER BY \"Id\""));
        while (r.next()) {
            auto it = out.find(r.value(0).toLongLong());
            const qint64 at = r.value(2).toLongLong();
            // The latest answer wins whatever the order of the Ids. For two answers at the same
            // moment the later row replaces the earlier one, since only a strictly older moment is
            // skipped.
            if (it == out.end() || at > aNow.Ms() || at < it->ScoreAt) continue;
            it->Score = r.value(1).toInt();
            it->ScoreAt = at;
        }
        r.finish();
    });
    // Without history: in its state since it was created.
    for (auto& x : out)
        if (x.Rows.isEmpty() && x.State > 0) x.Rows << TCdRow{x.State, x.Created, 0};
    return out;
}

// The state in effect at a moment: the last row started by then.
int CdStateAt(const TCdMember& x, qint64 aAt) {
    // The loop does not stop at the first match: later rows overwrite earlier ones, which needs
    // the rows in order of start. A moment before the first row gives 0, which is no state.
    int s = 0;
    for (const TCdRow& r : x.Rows)
        if (r.Start <= aAt) s = r.State;
    return s;
}

// Finds the row in effect now, then steps back until the row before it is a cancellation. With
// active in January, cancelled in March, active in May and suspended in June, the answer in July
// is the May start: a suspension keeps the registration running and a cancellation breaks it. If
// no row has started yet, the creation date is used.
qint64 CdRegisteredSince(const TCdMember& x, qint64 aNow) {
    qsizetype cur = -1;
    for (qsizetype i = 0; i < x.Rows.size(); ++i)
        if (x.Rows[i].Start <= aNow) cur = i;
    if (cur < 0) return x.Created;
    while (cur > 0 && x.Rows[cur - 1].State != 4) --cur;
    return x.Rows[cur].Start;
}

// Steps back by calendar months and keeps the time of day: 15 June 09:00 less 2 months is 15 April
// 09:00. A day the target month lacks becomes its last day, so 31 March less 1 month falls at the
// end of February.
qint64 CdMonthsBack(const TDateTime& aNow, int aMonths) {
    return TDateTime::FromDate(aNow.Date().addMonths(-aMonths)).AddMs(aNow.Ms() - aNow.DatePart().Ms()).Ms();
}

// First, Re, StandByEnd and Cancelled count changes within the month, while Active and StandBy
// count the state at its end.
struct TCdMonth {
    int First = 0, Re = 0, StandBy = 0, StandByEnd = 0, Cancelled = 0, Active = 0;
};

TCdMonth CdMonth(const QHash<qint64, TCdMember>& aAll, const QDate& aFirst, qint64 aNow) {
    const qint64 start = TDateTime::FromDate(aFirst).Ms();
    // The last millisecond of the month, so a change at midnight on the 1st belongs to the new
    // month only.
    const qint64 end = TDateTime::FromDate(aFirst.addMonths(1)).Ms() - 1;
    // A change dated later than now is left out even when it falls in the current month.
    auto in = [&](qint64 t) { return t >= start && t <= end && t <= aNow; };
    TCdMonth m;
    for (const TCdMember& x : aAll) {
        // One flag per member and figure: someone who cancels twice in a month still adds 1 to
        // Cancelled.
        bool first = true, re = false, cancel = false, sbEnd = false, firstIn = false;
        for (qsizetype i = 0; i < x.Rows.size(); ++i) {
            const TCdRow& r = x.Rows[i];
            // Only the first active row of the whole history can be a first registration. It is
            // marked as met even when it lies outside this month, so a later active row is not
            // mistaken for it.
            if (r.State == 1 && first) {
                first = false;
                firstIn = in(r.Start);
            }
            // A return counts only straight after a cancellation; going from suspended to active
            // is not one.
            if (r.State == 1 && i > 0 && x.Rows[i - 1].State == 4 && in(r.Start)) re = true;
            if (r.State == 4 && in(r.Start)) cancel = true;
            // The end of a suspension is taken from its own End, not from the start of the next
            // row, and an open suspension has none.
            if (r.State == 3 && r.End != 0 && in(r.End)) sbEnd = true;
        }
        m.First += firstIn;
        m.Re += re;
        m.Cancelled += cancel;
        m.StandByEnd += sbEnd;
        // A month that has not begun has no state to count, so its Active and StandBy stay at 0.
        if (start <= aNow) {
            const qint64 at = std::min(end, aNow);
            // The current month is judged now by the member's column, and an earlier month at its
            // last moment by the history. On 15 June, June uses x.State, while May looks up the
            // row in effect at the end of 31 May.
            const int s = at >= aNow ? x.State : CdStateAt(x, at);
            m.Active += s == 1;
            m.StandBy += s == 3;
        }
    }
    return m;
}

class ServerClientsDashboard : public TSignedInFixture {};

TEST_F(ServerClientsDashboard, TilesAndBreakdownEqualTheRecount) {
    TDBClientDashBoard c;
    const TDateTime now = TDateTime::Now();
    const auto all = CdRead(now);
    auto d = c.DashboardActiveMember2(0, kCdAll, kCdAll, kCdAll, kCdAll, QString(), 1, false);
    ASSERT_TRUE(d);
    int active = 0, paid = 0, unpaid = 0, without = 0, live = 0, low = 0, suspended = 0, cancelled = 0, nps[4] = {};
    for (const TCdMember& x : all) {
        // Suspended and cancelled members are counted before the next check drops those who are
        // not active.
        suspended += x.State == 3;
        cancelled += x.State == 4;
        if (x.State != 1) continue;
        ++active;
        (x.OldestUnpaid ? unpaid : paid)++;
        // Having no covering quota is separate from owing one: a member whose last quota was paid
        // and has run out counts as paid and also as without.
        without += !x.Covered;
        live += x.LastEntry != 0;
        // A low user has 1 to 4 entries in 30 days and has been registered for longer than that.
        // Someone with no entries is not low, and neither is someone who joined last week and came
        // twice.
        low += x.Entries30 >= 1 && x.Entries30 <= 4 && CdRegisteredSince(x, now.Ms()) < now.AddDays(-30).Ms();
        // The index follows the last answer: none is 0, scores 0 to 6 are 1, 7 and 8 are 2, and 9
        // and above are 3.
        ++nps[x.Score < 0 ? 0 : x.Score <= 6 ? 1 : x.Score <= 8 ? 2 : 3];
    }
    // Equal figures prove little when they are all zero, so the demo data must supply enough
    // active members.
    ASSERT_GT(active, 100) << "the demo's clients dashboard members";
    EXPECT_EQ(d->TotalActiveMembers(), active);
    EXPECT_EQ(d->PaidActiveMembers(), paid);
    EXPECT_EQ(d->UnpaidActiveMembers(), unpaid);
    EXPECT_EQ(d->ActiveMembersWithouthAgreem(), without);
    EXPECT_EQ(d->LiveActiveMembers(), live);
    EXPECT_EQ(d->SleepersActiveMembers(), active - live);
    EXPECT_EQ(d->LowActiveMembers(), low);
    EXPECT_EQ(d->NPSNone(), nps[0]);
    EXPECT_EQ(d->NPSDetractors(), nps[1]);
    EXPECT_EQ(d->NPSPassives(), nps[2]);
    EXPECT_EQ(d->NPSPromoters(), nps[3]);
    EXPECT_EQ(d->StandByMembers(), suspended);
    EXPECT_EQ(d->CanceledMembers(), cancelled);
    // The groups that do not age with the demo's day are all there (entries
    // and suspensions are dated from the seed's day).
    for (int n : {paid, unpaid, without, nps[0], nps[1], nps[2], nps[3], cancelled}) EXPECT_GT(n, 0);
    // The form without tags counts the same.
    auto d1 = c.DashboardActiveMember(0, kCdAll, kCdAll, kCdAll, kCdAll);
    ASSERT_TRUE(d1);
    EXPECT_EQ(d1->TotalActiveMembers(), active);
}

TEST_F(ServerClientsDashboard, PanelsEqualTheRecountAndAreCumulative) {
    TDBClientDashBoard c;
    const TDateTime now = TDateTime::Now();
    const auto all = CdRead(now);
    int active = 0, retention[5] = {}, debt[4] = {}, age[5] = {}, gender[3] = {};
    // Retention limits in months, in the order of the groups: index 0 belongs to group id 1.
    static const int months[] = {2, 3, 6, 12, 24};
    const QDate today = now.Date();
    for (const TCdMember& x : all) {
        if (x.State != 1) continue;
        ++active;
        const qint64 since = CdRegisteredSince(x, now.Ms());
        // The groups are cumulative and include the limit itself. Seven months of registration
        // adds to the groups of 2, 3 and 6 months, but not to 12 or 24.
        for (int g = 0; g < 5; ++g) retention[g] += since <= CdMonthsBack(now, months[g]);
        // Here the limit is excluded: a debt that began exactly one month ago is not yet in the
        // first group.
        for (int g = 0; g < 4; ++g) debt[g] += x.OldestUnpaid != 0 && x.OldestUnpaid < CdMonthsBack(now, g + 1);
        // A gender outside 0 to 2, or none, falls in no group, so the three totals may add up to
        // less than the active members.
        if (x.Gender >= 0 && x.Gender <= 2) ++gender[x.Gender];
        if (x.Birthday != 0) {
            const QDate b = TDateTime::FromMs(x.Birthday).Date();
            // Month and day become one number to see whether the birthday has come this year. Born
            // on 20 October 2000 and seen on 15 June 2026: 26, less 1 because 615 is below 1020,
            // gives 25.
            int years = today.year() - b.year() - ((today.month() * 100 + today.day()) < (b.month() * 100 + b.day()) ? 1 : 0);
            // The bands are under 18, 18 to 25, 26 to 45, 46 to 64, and 65 or more. A birthday
            // still to come gives negative years and is left out.
            if (years >= 0) ++age[years < 18 ? 0 : years < 26 ? 1 : years < 46 ? 2 : years < 65 ? 3 : 4];
        }
    }
    auto r = c.GetMemberRetentionDashboard(0, kCdAll, kCdAll, kCdAll, kCdAll, QString(), 1, false);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Count(), 5);
    for (int g = 0; g < 5; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(r->At(g)->RetentionGroupId(), g + 1);
        EXPECT_EQ(r->At(g)->Total(), retention[g]);
        // A percentage rounded to one decimal can be off by 0.05, and the extra thousandth absorbs
        // floating point error.
        EXPECT_NEAR(r->At(g)->TotalPercent(), retention[g] * 100.0 / active, 0.051);
        if (g > 0) {
            EXPECT_LE(r->At(g)->Total(), r->At(g - 1)->Total()) << "24 months is also 12, 6, 3 and 2";
        }
    }
    EXPECT_EQ(r->At(2)->RetentionGroupDescription(), QStringLiteral("6 meses"));
    auto b = c.GetMemberDebtDashboard(0, kCdAll, kCdAll, kCdAll, kCdAll, QString(), 1, false);
    ASSERT_TRUE(b);
    ASSERT_EQ(b->Count(), 4);
    for (int g = 0; g < 4; ++g) EXPECT_EQ(b->At(g)->Total(), debt[g]) << g;
    EXPECT_GT(debt[3], 0) << "debts of more than four months in the demo";
    EXPECT_EQ(b->At(0)->DebtGroupDescription(), QStringLiteral("1 mês"));
    auto a = c.GetMemberAgeGroupDashboard(0, kCdAll, kCdAll, kCdAll, kCdAll, QString(), 1, false);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->Count(), 5);
    for (int g = 0; g < 5; ++g) {
        EXPECT_EQ(a->At(g)->AgeGroupId(), g + 1);
        EXPECT_EQ(a->At(g)->Total(), age[g]) << g;
        EXPECT_GT(age[g], 0) << g;
    }
    auto s = c.GetMemberGenderDashboard(0, kCdAll, kCdAll, kCdAll, kCdAll, QString(), 1, false);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->Count(), 3);
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(s->At(g)->GenderId(), g);
        EXPECT_EQ(s->At(g)->Total(), gender[g]) << g;
    }
}

TEST_F(ServerClientsDashboard, HistoryOfTwoYearsEqualsTheRecount) {
    TDBClientDashBoard c;
    const TDateTime now = TDateTime::Now();
    const auto all = CdRead(now);
    // The comparisons must compare something: the two years together hold
    // events (the current one may hold none yet, early in January).
    int events = 0;
    for (int year : {now.Year() - 1, now.Year()}) {
        SCOPED_TRACE(year);
        auto rows = c.GetMembersDashboardSummary(TDateTime::FromDate(year, 1, 1), TDateTime::FromDate(year, 12, 31).AddMs(TDateTime::MsPerDay - 1),
                                                 -9999997, 0, kCdAll, kCdAll, kCdAll, kCdAll, QString(), 1, false);
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->Count(), 12);
        // The variation in January needs the December before it, which lies outside the twelve
        // rows asked for.
        TCdMonth before = CdMonth(all, QDate(year - 1, 12, 1), now.Ms());
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i + 1);
            const TMemberDashboardSummary* r = rows->At(i);
            const TCdMonth m = CdMonth(all, QDate(year, i + 1, 1), now.Ms());
            EXPECT_EQ(r->StartDate(), TDateTime::FromDate(year, i + 1, 1));
            EXPECT_EQ(r->EndDate().Date(), QDate(year, i + 1, 1).addMonths(1).addDays(-1));
            EXPECT_EQ(r->FirstRegistration(), m.First);
            EXPECT_EQ(r->Registration(), m.Re);
            EXPECT_EQ(r->StandBy(), m.StandBy);
            EXPECT_EQ(r->StandByRegistration(), m.StandByEnd);
            EXPECT_EQ(r->Canceled(), m.Cancelled);
            EXPECT_EQ(r->Active(), m.Active);
            // From 80 to 100 active members is 25. With no members before, the ratio is undefined,
            // so the figure is 100 when there are some now and 0 when there are none.
            const double var = before.Active == 0 ? (m.Active > 0 ? 100.0 : 0.0) : (m.Active - before.Active) * 100.0 / before.Active;
            EXPECT_NEAR(r->ActiveVar(), var, 0.051);
            // Only changes are added up here; Active and StandBy would make the sum positive even
            // without a single event.
            events += m.First + m.Re + m.Cancelled + m.StandByEnd;
            before = m;
        }
    }
    EXPECT_GT(events, 0);
}

TEST_F(ServerClientsDashboard, ComparisonInterleavesTheYearsChosenFirst) {
    TDBClientDashBoard c;
    const int year = TDateTime::Now().Year();
    auto plain = c.GetMembersDashboardSummary(TDateTime::FromDate(year, 1, 1), TDateTime::FromDate(year, 12, 31), -9999997, 0, kCdAll, kCdAll,
                                              kCdAll, kCdAll, QString(), 1, false);
    auto earlier = c.GetMembersDashboardSummary(TDateTime::FromDate(year - 1, 1, 1), TDateTime::FromDate(year - 1, 12, 31), -9999997, 0, kCdAll,
                                                kCdAll, kCdAll, kCdAll, QString(), 1, false);
    // The third argument names the second year to compare with; the two calls above give each year
    // alone as the reference.
    auto both = c.GetMembersDashboardSummary(TDateTime::FromDate(year, 1, 1), TDateTime::FromDate(year, 12, 31), year - 1, 0, kCdAll, kCdAll,
                                             kCdAll, kCdAll, QString(), 1, false);
    ASSERT_TRUE(plain && earlier && both);
    ASSERT_EQ(both->Count(), 24);
    // Rows come in pairs by month, the chosen year first: row 0 is January of this year, row 1
    // January of last year, and row 23 December of last year.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(both->At(2 * i)->StartDate(), plain->At(i)->StartDate());
        EXPECT_EQ(both->At(2 * i)->Active(), plain->At(i)->Active());
        EXPECT_EQ(both->At(2 * i + 1)->StartDate(), earlier->At(i)->StartDate());
        EXPECT_EQ(both->At(2 * i + 1)->Canceled(), earlier->At(i)->Canceled());
    }
}

TEST_F(ServerClientsDashboard, StaffAndTagsNarrowEveryFigure) {
    TDBClientDashBoard c;
    const TDateTime now = TDateTime::Now();
    const auto all = CdRead(now);
    const qint32 trainer = qint32(Key(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {QStringLiteral("Bruno Treinador")}));
    ASSERT_GT(trainer, 0);
    int byTrainer = 0, gold = 0, notGold = 0;
    for (const TCdMember& x : all) {
        if (x.State != 1) continue;
        byTrainer += x.Trainer == trainer;
        // The tags are split and compared whole, so a longer tag that merely begins with #OURO
        // does not match.
        const bool hasGold = x.Tags.split(QLatin1Char(';')).contains(QStringLiteral("#OURO"));
        gold += hasGold;
        notGold += !hasGold;
    }
    auto t = c.DashboardActiveMember2(0, kCdAll, kCdAll, trainer, kCdAll, QString(), 1, false);
    auto g = c.DashboardActiveMember2(0, kCdAll, kCdAll, kCdAll, kCdAll, QStringLiteral("#OURO;"), 1, false);
    // The last argument turns the tag condition round, so this call and the one above share out
    // the active members with no overlap.
    auto ng = c.DashboardActiveMember2(0, kCdAll, kCdAll, kCdAll, kCdAll, QStringLiteral("#OURO;"), 1, true);
    ASSERT_TRUE(t && g && ng);
    EXPECT_EQ(t->TotalActiveMembers(), byTrainer);
    EXPECT_EQ(g->TotalActiveMembers(), gold);
    EXPECT_EQ(ng->TotalActiveMembers(), notGold);
    auto gs = c.GetMemberGenderDashboard(0, kCdAll, kCdAll, kCdAll, kCdAll, QStringLiteral("#OURO;"), 1, false);
    ASSERT_TRUE(gs);
    int sum = 0;
    for (const auto* r : *gs) sum += r->Total();
    // Only an upper limit holds, because a tagged member without one of the three genders is
    // missing from the sum.
    EXPECT_LE(sum, gold);
    EXPECT_GT(sum, 0);
}

TEST_F(ServerClientsDashboard, ABadPeriodIsRefused) {
    TDBClientDashBoard c;
    // An end before the start must throw and not come back as an empty list, and the same goes for
    // a start that was not given, below.
    EXPECT_ANY_THROW(c.GetMembersDashboardSummary(TDateTime::FromDate(2026, 5, 1), TDateTime::FromDate(2026, 1, 1), -9999997, 0, kCdAll, kCdAll,
                                                  kCdAll, kCdAll, QString(), 1, false));
    EXPECT_ANY_THROW(c.GetMembersDashboardSummary(TDateTime(), TDateTime::FromDate(2026, 1, 1), -9999997, 0, kCdAll, kCdAll, kCdAll, kCdAll,
                                                  QString(), 1, false));
}

// The list the message centre shows keeps the members the rule counts.
TEST_F(ServerClientsDashboard, TheListKeepsWhomTheFigureCounts) {
    TDBClientDashBoard c;
    auto d = c.DashboardActiveMember2(0, kCdAll, kCdAll, kCdAll, kCdAll, QString(), 1, false);
    ASSERT_TRUE(d);
    const TDateTime now = TDateTime::Now();
    // The list is limited by date, so it starts on 1 January twenty years back to take in old
    // changes: asked in 2026, it begins on 1 January 2006.
    const TDateTime since = TDateTime::FromDate(now.Date().addMonths(-240).year(), 1, 1);
    auto count = [&](int aStatus, int aFilter) {
        auto rows = c.GetStatusMembersViewSQL(since, now.AddDays(1), aStatus, 0, kCdAll, kCdAll, kCdAll, kCdAll, aFilter, false, false, QString(),
                                              1, false, kCdAll);
        // A missing list gives -1, which cannot pass for a figure of 0.
        return rows ? rows->Count() : -1;
    };
    EXPECT_EQ(count(1, 4), d->PaidActiveMembers());
    EXPECT_EQ(count(1, 5), d->UnpaidActiveMembers());
    EXPECT_EQ(count(4, 7), d->CanceledMembers());
}

// A member's column that its history contradicts (a change come due since
// the column was written, or a column written around the operations) moves
// no tile away from the list it opens: both read the member's state at one
// moment, the server's now, also when the list is asked up to a "now" of the
// client's clock a moment before or after the server's (an hour before,
// still today, as well).
TEST_F(ServerClientsDashboard, EveryTileEqualsTheListItOpensOnAnyData) {
    const TDateTime at = TDateTime::Now();
    const auto all = CdRead(at);
    // Columns against their histories: active marked suspended, suspended and cancelled marked active.
    struct TBroken {
        // History is the state the rows give and the column held at first; Column is the
        // contradicting state written over it.
        int History, Column;
        qint64 Member = 0;
    };
    TBroken broken[] = {{1, 3}, {3, 1}, {4, 1}};
    // Picks a member whose column and history still agree. More than one row is required because
    // CdRead makes up a single row from the column when nothing is stored, and such a member has
    // no history to contradict. The three states differ, so the three members do too.
    for (TBroken& b : broken)
        for (auto it = all.cbegin(); it != all.cend() && b.Member == 0; ++it)
            if (it->State == b.History && CdStateAt(*it, at.Ms()) == b.History && it->Rows.size() > 1) b.Member = it.key();
    const QString setColumn = QStringLiteral("UPDATE main.\"Member\" SET \"MemberStatusId\" = ? WHERE \"Id\" = ?");
    // The destructor puts the columns back even when an ASSERT leaves the test early. It points
    // into broken, so it must be declared after that array and is destroyed before it. Entries for
    // which no member was found are skipped.
    struct TRestore {
        const TBroken* Broken;
        QString Sql;
        ~TRestore() {
            for (int i = 0; i < 3; ++i)
                if (Broken[i].Member > 0) ScalarOnServer(Sql, {Broken[i].History, Broken[i].Member});
        }
    } restore{broken, setColumn};
    for (const TBroken& b : broken) {
        ASSERT_GT(b.Member, 0) << "the demo has a member with a history whose state now is " << b.History;
        ScalarOnServer(setColumn, {b.Column, b.Member});
    }

    TDBClientDashBoard c;
    // Asked only after the columns are broken, so that the tiles and the lists below read the same
    // contradicting data.
    auto d = c.DashboardActiveMember2(0, kCdAll, kCdAll, kCdAll, kCdAll, QString(), 1, false);
    ASSERT_TRUE(d);
    const TDateTime now = TDateTime::Now();
    // The hour before is held at midnight, so the end stays within today: at 00:20 it becomes
    // 00:00 and not 23:20 of the day before.
    const TDateTime ends[] = {now, std::max(now.DatePart(), now.AddMs(-3600000)), now.AddMs(1000)};
    QSet<qint64> inSuspendedList;
    for (const TClientsTile& t : ClientsTiles(*d)) {
        for (const TDateTime& end : ends) {
            SCOPED_TRACE(std::string(t.Name) + " up to " + end.ToQDateTime().toString(Qt::ISODate).toStdString());
            const QList<qint64> rows = ClientsTileList(c, t, end);
            EXPECT_EQ(rows.size(), t.Figure);
            // Gathers the members of the lists under filter 8, for the two checks on the broken
            // columns after the loop.
            if (t.Filter == 8) inSuspendedList.unite(QSet<qint64>(rows.cbegin(), rows.cend()));
        }
    }
    // The member whose column says suspended is counted so by the tile and its list alike.
    EXPECT_TRUE(inSuspendedList.contains(broken[0].Member));
    // This member's history says suspended but its column says active, so the column must keep it
    // out of the suspended list.
    EXPECT_FALSE(inSuspendedList.contains(broken[1].Member));
}

// ---- the rules on hand-made histories

struct TCdPeriod {
    // An invalid End, written as empty braces in the tests, is a period still open.
    int State;
    QDate Start, End;
};

// Dates become midnight at their start, so an end of 31 March means 31 March 00:00. The creation
// date is the first period's start, and the state is given apart from the periods because the
// rules receive both.
MSF::TMemberFacts CdFacts(int aState, std::initializer_list<TCdPeriod> aRows) {
    MSF::TMemberFacts f;
    f.Id = 1;
    f.State = aState;
    for (const TCdPeriod& p : aRows)
        f.History << MSF::TPeriod{p.State, TDateTime::FromDate(p.Start), p.End.isValid() ? TDateTime::FromDate(p.End) : TDateTime()};
    f.Created = f.History.isEmpty() ? TDateTime() : f.History.first().Start;
    return f;
}

MSF::TQuestion CdMonthQuestion(int aYear, int aMonth) {
    MSF::TQuestion q;
    // A fixed present, 15 June 2026 at 09:00, keeps the expected answers the same whatever day the
    // tests run.
    q.Now = TDateTime::FromDate(2026, 6, 15).AddHours(9);
    q.Start = TDateTime::FromDate(aYear, aMonth, 1);
    q.End = TDateTime::FromDate(QDate(aYear, aMonth, 1).addMonths(1)).AddMs(-1);
    return q;
}

TEST(ClientsDashboardRules, ChangesOnTheEdgesOfAMonthCountInTheirOwnMonth) {
    using F = TMembersStatusFilter;
    // Joined on 1 March, cancelled on 31 March, back on 1 May; suspended 1 to 31 May.
    const auto joinedAndBack = CdFacts(1, {{1, {2026, 3, 1}, {2026, 3, 31}}, {4, {2026, 3, 31}, {2026, 5, 1}}, {1, {2026, 5, 1}, {}}});
    // The suspension ends at 31 May 00:00 and activity resumes on 1 June, so the end of the
    // suspension and the return fall in different months.
    const auto suspended = CdFacts(1, {{1, {2026, 1, 10}, {2026, 5, 1}}, {3, {2026, 5, 1}, {2026, 5, 31}}, {1, {2026, 6, 1}, {}}});
    struct TCase {
        const char* Name;
        const MSF::TMemberFacts* Who;
        F Filter;
        int Month;
        bool Counted;
    };
    const TCase cases[] = {
        {"first registration on the 1st", &joinedAndBack, F::msfFirstRegistration, 3, true},
        {"not the month before", &joinedAndBack, F::msfFirstRegistration, 2, false},
        {"cancelled on the 31st", &joinedAndBack, F::msfAllCanceledMembers, 3, true},
        {"not the month after", &joinedAndBack, F::msfAllCanceledMembers, 4, false},
        {"cancelled at March's end", &joinedAndBack, F::msfAllActiveMembers, 3, false},
        {"cancelled all April", &joinedAndBack, F::msfAllActiveMembers, 4, false},
        {"back on 1 May", &joinedAndBack, F::msfRegistration, 5, true},
        {"a return is not a first registration", &joinedAndBack, F::msfFirstRegistration, 5, false},
        {"active at May's end", &joinedAndBack, F::msfAllActiveMembers, 5, true},
        {"suspended at May's end", &suspended, F::msfAllStandbyMembers, 5, true},
        {"the suspension ends on 31 May", &suspended, F::msfStandByRegistration, 5, true},
        {"not in June", &suspended, F::msfStandByRegistration, 6, false},
        {"a return from a suspension is no re-registration", &suspended, F::msfRegistration, 6, false},
        {"a month after today counts no state", &suspended, F::msfAllActiveMembers, 7, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The rule for a filter is a function of one member's facts and the question, so the case
        // needs neither server nor database.
        EXPECT_EQ(MSF::RuleOf(c.Filter)(*c.Who, CdMonthQuestion(2026, c.Month)), c.Counted);
    }
}

TEST(ClientsDashboardRules, RetentionDebtUseAndSatisfaction) {
    using F = TMembersStatusFilter;
    MSF::TQuestion q;
    q.Now = TDateTime::FromDate(2026, 6, 15).AddHours(9);
    // Registered 7 months ago; a suspension does not restart the registration, a cancellation does.
    auto f = CdFacts(1, {{1, {2025, 11, 10}, {2026, 2, 1}}, {3, {2026, 2, 1}, {2026, 2, 20}}, {1, {2026, 2, 21}, {}}});
    // From 10 November 2025 to 15 June 2026 is seven full months, which meets the limits of 2, 3
    // and 6 but not 12 or 24.
    const int expected[] = {1, 1, 1, 0, 0};
    for (int g = 1; g <= 5; ++g) {
        q.RetentionGroupId = g;
        EXPECT_EQ(MSF::RuleOf(F::msfRetentionActiveMembers)(f, q), expected[g - 1] == 1) << g;
    }
    auto back = CdFacts(1, {{1, {2024, 1, 1}, {2026, 1, 1}}, {4, {2026, 1, 1}, {2026, 5, 1}}, {1, {2026, 5, 1}, {}}});
    // Counted from 2024 this member would pass; the cancellation restarts the registration on 1
    // May, less than two months before.
    q.RetentionGroupId = 1;
    EXPECT_FALSE(MSF::RuleOf(F::msfRetentionActiveMembers)(back, q)) << "back six weeks ago";

    // The oldest unpaid quota began 2 months and a day ago: more than 1 and 2 months, not 3.
    f.OldestUnpaid = MSF::AddMonths(q.Now, -2).AddDays(-1);
    for (int g = 1; g <= 4; ++g) {
        q.DebtGroupId = g;
        EXPECT_EQ(MSF::RuleOf(F::msfDebtActiveMembers)(f, q), g <= 2) << g;
    }
    EXPECT_TRUE(MSF::RuleOf(F::msfUnpaidActiveMembers)(f, q));
    EXPECT_FALSE(MSF::RuleOf(F::msfPaidActiveMembers)(f, q));

    // Entries: 4 in the last month is a low user, 5 is not; 59 days ago is live, 61 a sleeper.
    struct TUse {
        qint64 LastDaysAgo;
        int Recent;
        bool Live, Low;
    };
    for (const TUse& u : {TUse{2, 4, true, true}, TUse{2, 5, true, false}, TUse{59, 0, true, false}, TUse{61, 0, false, false}}) {
        // The last entry and the count of recent entries are separate facts, so each limit can be
        // tried by itself. The member has been registered since November, long enough to be judged
        // a low user.
        f.LastEntry = q.Now.AddDays(-u.LastDaysAgo);
        f.EntriesLowWindow = u.Recent;
        EXPECT_EQ(MSF::RuleOf(F::msfLiveActiveMembers)(f, q), u.Live) << u.LastDaysAgo << " " << u.Recent;
        EXPECT_EQ(MSF::RuleOf(F::msfSleepersActiveMembers)(f, q), !u.Live);
        EXPECT_EQ(MSF::RuleOf(F::msfLowActiveMembers)(f, q), u.Low) << u.Recent;
    }
    // NPS levels by the last answer; none without one.
    const std::pair<int, F> levels[] = {{-1, F::msfNPSActiveMembersNone},    {0, F::msfNPSActiveMembersDetractors},
                                        {6, F::msfNPSActiveMembersDetractors}, {7, F::msfNPSActiveMembersPassives},
                                        {8, F::msfNPSActiveMembersPassives},   {9, F::msfNPSActiveMembersPromoters},
                                        {10, F::msfNPSActiveMembersPromoters}};
    // The scores sit on both sides of each limit: 6 and 7, then 8 and 9.
    for (const auto& [score, filter] : levels) {
        f.LastScore = score;
        EXPECT_TRUE(MSF::RuleOf(filter)(f, q)) << score;
    }
    // A suspended member is in none of the active groups.
    f.State = 3;
    EXPECT_FALSE(MSF::RuleOf(F::msfNPSActiveMembersPromoters)(f, q));
    EXPECT_FALSE(MSF::RuleOf(F::msfTotalActiveMembers)(f, q));
    // A number without a rule gives a null function, so it must be checked before it is called.
    EXPECT_EQ(MSF::RuleOf(qint64(99)), nullptr);
}

// The history's one walk of the periods counts, month by month, whom each
// figure's rule counts asked for that month: generated members with changes
// on the first and last moment of a month, in the middle, on the same day,
// still to come, suspensions open or ended, no history at all.
TEST(ClientsDashboardRules, TheMonthsCountedInOneWalkEqualEachRuleAskedMonthByMonth) {
    // The present lies inside the months counted, so several of them are still to come and both
    // ways of counting must agree on those too.
    const TDateTime now = TDateTime::FromDate(2026, 1, 5).AddHours(10);
    // The seed is fixed, so the same members are generated on each run and a failure can be
    // repeated.
    quint32 seed = 12345;
    auto next = [&](quint32 aBelow) {
        // Unsigned arithmetic wraps by definition, which the generator relies on. The low eight
        // bits are dropped because they repeat in short cycles in this kind of generator.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % aBelow;
    };
    // A moment of a month between January 2024 and June 2026.
    auto moment = [&]() {
        const QDate month = QDate(2024, 1, 1).addMonths(int(next(30)));
        // Four kinds of moment, equally likely: the first of a month, its last millisecond, an
        // hour in the middle, and the present or exactly one or two days before it.
        switch (next(4)) {
        case 0: return TDateTime::FromDate(month);
        case 1: return TDateTime::FromDate(month.addMonths(1)).AddMs(-1);
        case 2: return TDateTime::FromDate(month.addDays(int(next(27)))).AddHours(int(next(24)));
        default: return now.AddDays(-int(next(3)));
        }
    };
    const int states[] = {MSF::kActive, MSF::kSuspended, MSF::kCancelled};
    QList<MSF::TMemberFacts> facts;
    for (int i = 0; i < 600; ++i) {
        MSF::TMemberFacts f;
        f.Id = i + 1;
        // The state is drawn apart from the history, so many members have a column that their last
        // period contradicts.
        f.State = states[next(3)];
        f.Created = TDateTime::FromDate(2023, 12, 1);
        QList<TDateTime> starts;
        const int periods = int(next(6));
        for (int k = 0; k < periods; ++k) starts << moment();
        // Sorted so that the periods follow one another in time; equal starts may remain and are
        // wanted as changes at the same moment.
        std::sort(starts.begin(), starts.end());
        for (int k = 0; k < periods; ++k) {
            MSF::TPeriod p;
            // The first period is active at least two times in three, so that first registrations
            // and returns occur often.
            p.State = k == 0 && next(3) > 0 ? MSF::kActive : states[next(3)];
            p.Start = starts.at(k);
            // One period in five ends exactly where the next begins, the others a millisecond
            // earlier. With equal starts the end then falls just before its own start, and both
            // counts must treat that alike.
            if (k + 1 < periods) p.End = next(5) == 0 ? starts.at(k + 1) : starts.at(k + 1).AddMs(-1);
            else if (p.State == MSF::kSuspended && next(2) == 0) p.End = moment();
            f.History << p;
        }
        // Half of the members without periods get one open period since their creation; the rest
        // keep an empty history.
        if (f.History.isEmpty() && next(2) == 0) f.History << MSF::TPeriod{f.State, f.Created, TDateTime()};
        facts << f;
    }
    // Moments are drawn from January 2024 to June 2026, but the 28 months counted run from
    // February 2024 to May 2026, so some changes fall before and after the range.
    const QDate first(2024, 2, 1);
    const int months = 28;
    const QList<MSF::TMonthFigures> counted = MSF::CountMonths(facts, first, months, now);
    ASSERT_EQ(counted.size(), months);
    int seen = 0;
    for (int k = 0; k < months; ++k) {
        MSF::TQuestion q;
        q.Now = now;
        q.Start = TDateTime::FromDate(first.addMonths(k));
        q.End = TDateTime::FromDate(first.addMonths(k + 1)).AddMs(-1);
        for (int figure = 0; figure < MSF::mfFigureCount; ++figure) {
            // The slow way serves as the reference: the figure's own rule is asked about each
            // member for this one month.
            const MSF::TRule rule = MSF::RuleOf(MSF::MonthFigureFilter(figure));
            int expected = 0;
            for (const MSF::TMemberFacts& f : facts) expected += rule(f, q) ? 1 : 0;
            EXPECT_EQ(counted.at(k)[figure], expected) << "month " << k << " figure " << figure;
            seen += expected;
        }
    }
    EXPECT_GT(seen, 1000) << "the generated members change often enough to count";
    // Asking for no months gives an empty list.
    EXPECT_TRUE(MSF::CountMonths(facts, first, 0, now).isEmpty());
}

}  // namespace
