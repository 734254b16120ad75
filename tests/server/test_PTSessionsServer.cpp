// The PT sessions on the stand-in: the session list of each state and kind
// of date is the test's own recount of the stored sessions; the PT tab's
// figures per trainer are the rows (and their hours and values) the list
// answers for that cell; the adhesions, the penetration rate; the actions
// (all or none), the trainer rule of the lists and the booking link that
// keeps the quota's start.

#include "ServerTestEnv.h"

#include "DB.Client.CalendarEvent.h"
#include "DB.Client.DashBoard.h"
#include "DB.Client.SessioX.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.Math.h"
#include "Sys.PTSessionValue.h"
#include "Sys.Response.Test.h"

#include <QDate>
#include <QSet>

#include <map>

namespace {

using namespace ServerTest;

// Passed as a key filter, this means no filter on that key. It differs from 0, which for a trainer
// selects the sessions that have no trainer.
constexpr qint32 kPTAll = -9999999;

// Holds the two sides the tests compare: Recount reads the stored sessions with its own SQL, and
// List asks the client for the same state, dates, club and trainer. Both give session ids, so a
// mismatch shows which sessions differ.
class ServerPTSessions : public TSignedInFixture {
protected:
    // Clears the permission lists that the trainer-rule test writes on these two logins. It is
    // done here and not at the end of that test because a failed ASSERT leaves the test body
    // early, while TearDown still runs.
    void TearDown() override {
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = NULL WHERE \"UserEmail\" IN ('treinador@demo.vantor', 'comercial@demo.vantor')"));
        TSignedInFixture::TearDown();
    }
    static qint32 Company() { return qint32(Key(QStringLiteral("SELECT \"CompanyId\" FROM \"Club\" ORDER BY \"Id\""))); }
    // The club comes from the customer coded PTS001, so the tests follow the seed's PT customers
    // and not a fixed club key.
    static qint32 Club() { return qint32(Key(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" e JOIN \"Custom\" c ON c.\"Id\" = e.\"Id\" WHERE c.\"CustomCod\" = 'PTS001'"))); }
    static qint64 Trainer(const char* aName) {
        return Key(QStringLiteral("SELECT t.\"Id\" FROM \"Trainer\" t JOIN \"Entity\" e ON e.\"Id\" = t.\"Id\" WHERE e.\"Name\" = ?"), {QString::fromUtf8(aName)});
    }
    // The seed's fourteen months up to the end of its month (the seed's day is 5 January 2026).
    static TDateTime YearStart() { return TDateTime::FromDate(QDate(2024, 12, 1)); }
    // The last day is meant whole. Recount adds one day and compares with "<", so 31 January 2026
    // gives an upper bound of 1 February at 00:00, and a session at 18:30 on the 31st is counted.
    static TDateTime MonthEnd() { return TDateTime::FromDate(QDate(2026, 1, 31)); }

    // The stored sessions of a state and kind of date in the club, counted here.
    static QSet<qint64> Recount(int aDateKind, int aState, qint32 aClub, const TDateTime& aBegin, const TDateTime& aEnd, qint64 aTrainer = kPTAll) {
        // Kind 1 dates a session by its appointment, kind 2 by the day it was given, and any other
        // value by Scheduling. A NULL date fails both range comparisons, so kind 1 drops sessions
        // without an appointment and kind 2 those without a DoneDate.
        const char* date = aDateKind == 1 ? "ev.\"StartEvent\"" : aDateKind == 2 ? "s.\"DoneDate\"" : "s.\"Scheduling\"";
        // The LEFT JOIN keeps sessions that have no appointment. With an inner join, state 2
        // (EventId IS NULL) would always be empty.
        QString sql = QStringLiteral("SELECT s.\"Id\" FROM \"SessioX\" s JOIN \"Entity\" me ON me.\"Id\" = s.\"MemberId\" "
                                     "LEFT JOIN \"Event\" ev ON ev.\"Id\" = s.\"EventId\" WHERE me.\"ClubId\" = ? AND %1 >= ? AND %1 < ?")
                          .arg(QString::fromLatin1(date));
        // The values are bound by position: club, begin, end, then whatever the state and trainer
        // branches append. A new condition must add its value in the same order as its question
        // mark in the text.
        QVariantList values{aClub, aBegin.DatePart().Ms(), aEnd.DatePart().AddDays(1).Ms()};
        const qint64 now = TDateTime::Now().Ms();
        // The states overlap. State 0 adds no condition and state 1 takes all but the cancelled,
        // so it includes states 2, 3 and 4. An open session booked for a future time is in state 1
        // but in neither 2 nor 3, so those parts need not add up to state 1.
        switch (aState) {
        case 1: sql += QStringLiteral(" AND s.\"SessioXStatusId\" <> 2"); break;
        case 2: sql += QStringLiteral(" AND s.\"SessioXStatusId\" = 0 AND s.\"EventId\" IS NULL"); break;
        // The comma joins both changes into the one statement of the case: the extra question mark
        // and the value for it must go in together.
        case 3: sql += QStringLiteral(" AND s.\"SessioXStatusId\" = 0 AND s.\"EventId\" IS NOT NULL AND ev.\"StartEvent\" <= ?"), values << now; break;
        case 4: sql += QStringLiteral(" AND s.\"SessioXStatusId\" = 1"); break;
        case 5: sql += QStringLiteral(" AND s.\"SessioXStatusId\" = 2"); break;
        default: break;
        }
        // A trainer of 0 needs IS NULL, as "= 0" would never match a NULL owner. kPTAll adds
        // nothing, and any other key is compared as it is.
        if (aTrainer == 0) sql += QStringLiteral(" AND s.\"EntityIdOw\" IS NULL");
        else if (aTrainer != kPTAll) sql += QStringLiteral(" AND s.\"EntityIdOw\" = ?"), values << aTrainer;
        QSet<qint64> ids;
        // The lambda fills ids by reference and the set is returned right after, so the work has
        // to be finished when RunOnServer returns.
        Server().RunOnServer([&](TVantorService& s) {
            QSqlQuery& q = s.Store().Run(sql, values);
            while (q.next()) ids << q.value(0).toLongLong();
            // Run hands out a reference to a query, not one of our own. Finishing it ends the
            // read, so the statement is not left active after this block.
            q.finish();
        });
        return ids;
    }

    // Rows is kept beside Ids because a set hides repeats: a session listed twice gives Rows 2 but
    // one id. Minutes and Cents are whole numbers, so their sums do not depend on the order of the
    // rows.
    struct TListed {
        QSet<qint64> Ids;
        int Rows = 0;
        qint64 Minutes = 0;
        qint64 Cents = 0;
    };
    // The list's rows, with their hours and values as the list prices them.
    static TListed List(int aDateKind, int aState, qint32 aClub, const TDateTime& aBegin, const TDateTime& aEnd, qint32 aTrainer = kPTAll) {
        // The client is a named local because it holds the sessions the list points to. It must
        // live until the loop below has read them.
        TDBClientSessioX client;
        const auto list = client.GetAllSessioX(aDateKind, aBegin, aEnd, kPTAll, aTrainer, kPTAll, kPTAll, aClub, Company(), aState);
        TListed out;
        // A null answer is returned as zero rows, so a test that expects sessions fails on the
        // count and not on a null pointer.
        if (!list) return out;
        for (const TSessioX* s : *list) {
            out.Ids << s->Id();
            ++out.Rows;
            out.Minutes += s->SessionTime();
            const TPerPay* q = s->PerPayId();
            const TPerProd* p = q ? q->PerProdId() : nullptr;
            // A session without a quota, or whose quota has no plan, has already been counted with
            // its minutes. It only adds no value.
            if (!q || !p) continue;
            // A member without a discount record, or a session without a member, is priced with 0
            // percent.
            const double perc = s->MemberId() && s->MemberId()->DiscounId() ? s->MemberId()->DiscounId()->DiscountPerc() : 0.0;
            const auto v = PTSessionValue::Of({q->Debit(), q->DiscountPerPay(), q->Discount(), q->PPStateId() == 1}, p->CustomerDiscount() == 1, perc,
                                              p->PackSessionNr());
            // Each session is turned into cents before it is added, so the total is the sum of the
            // row values. Three sessions of 33.333 give 3 × 3333 = 9999 cents, not the 10000 that
            // rounding 99.999 at the end would give.
            out.Cents += TSysMath::ToCents(v.Value);
        }
        return out;
    }
};

// Compares list and recount over 18 combinations: three kinds of date by six states, for all
// trainers of the club.
TEST_F(ServerPTSessions, EachStateAndKindOfDateListsExactlyTheStoredSessions) {
    const qint32 club = Club();
    ASSERT_GT(club, 0);
    for (int kind : {0, 1, 2})
        for (int state = 0; state <= 5; ++state) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " state " << state);
            const QSet<qint64> expected = Recount(kind, state, club, YearStart(), MonthEnd());
            const TListed listed = List(kind, state, club, YearStart(), MonthEnd());
            // The count catches a session listed twice, for instance through a join that
            // multiplies rows. The set comparison on the next line would not see it.
            EXPECT_EQ(listed.Rows, expected.size()) << "each session once";
            EXPECT_EQ(listed.Ids, expected);
            // Two empty sets would be equal, so this demands real sessions where they are certain.
            // Other kinds can rightly be empty: kind 1 with state 2 asks for an appointment date
            // on sessions without one. State 3 depends on the current time.
            if (kind == 0 && state != 3) {
                EXPECT_GT(expected.size(), 0) << "the seed has sessions of this state";
            }
        }
}

// For each trainer's row, every cell is checked by asking the list with that row's trainer and the
// cell's state, so a figure and the list for it cannot drift apart unnoticed.
TEST_F(ServerPTSessions, TabFiguresAreTheRowsAndSumsOfTheListTheyOpen) {
    const qint32 club = Club();
    for (int kind : {0, 1, 2}) {
        const auto summary = TDBClientDashBoard().GetSessioXDashboardSummary(kind, YearStart(), MonthEnd(), club, Company());
        ASSERT_TRUE(summary);
        // With no rows the loop below would check nothing and the test would still pass.
        ASSERT_GT(summary->Count(), 0);
        bool sawNone = false;
        for (const TSessioXDashboardSummaryView* r : *summary) {
            SCOPED_TRACE(r->EntityNameOw().toStdString() + " kind " + std::to_string(kind));
            sawNone = sawNone || r->EntityIdOw() == 0;
            // For the row of no trainer this is 0, which the list takes as "without a trainer".
            // Passing kPTAll there would compare one row with the whole club.
            const qint32 trainer = r->EntityIdOw();
            struct TCell {
                int State;
                int Count;
                double Hours;
            };
            // The first number is the list's state for that figure, and the order is not numeric.
            // A wrong pairing, such as Done with 5, would compare given sessions with cancelled
            // ones.
            const TCell cells[] = {{1, r->Predicted(), r->PredictedHours()},
                                   {4, r->Done(), r->DoneHours()},
                                   {5, r->Canceled(), r->CanceledHours()},
                                   {2, r->NotScheduled(), r->NotScheduledHours()},
                                   {3, r->NotConfirmed(), r->NotConfirmedHours()}};
            for (const TCell& c : cells) {
                const TListed listed = List(kind, c.State, club, YearStart(), MonthEnd(), trainer);
                EXPECT_EQ(c.Count, listed.Rows) << "state " << c.State;
                // The minutes are summed first and divided once: sessions of 45 and 45 minutes
                // give 90 / 60.0 = 1.5 hours.
                EXPECT_DOUBLE_EQ(c.Hours, double(listed.Minutes) / 60.0) << "state " << c.State;
                if (c.State == 1) {
                    EXPECT_EQ(TSysMath::ToCents(r->PredictedValue()), listed.Cents);
                }
                if (c.State == 4) {
                    EXPECT_EQ(TSysMath::ToCents(r->DoneValue()), listed.Cents);
                }
            }
            if (kind != 0) {
                EXPECT_EQ(r->NewAdhesions() + r->Dropouts(), 0) << "plans count by the quota's start only";
            }
        }
        if (kind == 0) {
            EXPECT_TRUE(sawNone) << "the sessions of no trainer have their row";
        }
    }
}

// Checks the plan figures twice: per trainer against the plans the client lists, and in total
// against the stored plans. The stored counts ignore the trainer, so a plan missing from every row
// or counted in two rows breaks the totals.
TEST_F(ServerPTSessions, AdhesionFiguresAreThePlansListedAndTheStoredOnes) {
    const qint32 club = Club();
    const auto summary = TDBClientDashBoard().GetSessioXDashboardSummary(0, YearStart(), MonthEnd(), club, Company());
    ASSERT_TRUE(summary);
    int adhesions = 0, dropouts = 0;
    for (const TSessioXDashboardSummaryView* r : *summary) {
        // This kind is not the kind of date, which stays 0 in the call. Here 0 asks for the plans
        // begun and 1 for those dropped.
        for (int kind : {0, 1}) {
            const auto plans = TDBClientDashBoard().GetSessioXAdhesionsDropouts(0, YearStart(), MonthEnd(), kPTAll, r->EntityIdOw(), club, Company(), kind);
            ASSERT_TRUE(plans);
            EXPECT_EQ(int(plans->Count()), kind == 0 ? r->NewAdhesions() : r->Dropouts()) << r->EntityNameOw().toStdString();
        }
        adhesions += r->NewAdhesions();
        dropouts += r->Dropouts();
    }
    // PackSessionNr > 0 keeps only plans with a number of sessions. Begun plans are dated by
    // StartOfAgreement, and those cancelled later still count.
    const qint64 storedBegun = Key(QStringLiteral("SELECT COUNT(*) FROM \"Ent_Pro\" ep JOIN \"PerProd\" pp ON pp.\"Id\" = ep.\"PerProdId\" "
                                                  "JOIN \"Entity\" me ON me.\"Id\" = ep.\"MemberId\" WHERE pp.\"PackSessionNr\" > 0 AND me.\"ClubId\" = ? "
                                                  "AND ep.\"StartOfAgreement\" >= ? AND ep.\"StartOfAgreement\" < ?"),
                                   {club, YearStart().Ms(), MonthEnd().AddDays(1).Ms()});
    // Dropped plans are dated by CanceledIn, whatever their start. A plan begun and cancelled
    // within the period therefore counts in both totals.
    const qint64 storedDropped = Key(QStringLiteral("SELECT COUNT(*) FROM \"Ent_Pro\" ep JOIN \"PerProd\" pp ON pp.\"Id\" = ep.\"PerProdId\" "
                                                    "JOIN \"Entity\" me ON me.\"Id\" = ep.\"MemberId\" WHERE pp.\"PackSessionNr\" > 0 AND me.\"ClubId\" = ? "
                                                    "AND ep.\"Canceled\" = 1 AND ep.\"CanceledIn\" >= ? AND ep.\"CanceledIn\" < ?"),
                                     {club, YearStart().Ms(), MonthEnd().AddDays(1).Ms()});
    EXPECT_EQ(adhesions, storedBegun);
    EXPECT_EQ(dropouts, storedDropped);
    EXPECT_GT(dropouts, 0);

    // The sessions of those plans (the list's view 0) are the stored sessions of their quotas.
    TDBClientSessioX client;  // holds the sessions the list points to
    // The final 1 asks for the dropped plans, which is why the stored count below filters on
    // Canceled and CanceledIn.
    const auto sessions = client.GetResumeSessioX(0, YearStart(), MonthEnd(), kPTAll, kPTAll, club, Company(), 1);
    ASSERT_TRUE(sessions);
    const qint64 storedSessions = Key(
        QStringLiteral("SELECT COUNT(*) FROM \"SessioX\" s JOIN \"PerPay\" q ON q.\"Id\" = s.\"PerPayId\" JOIN \"Ent_Pro\" ep ON ep.\"Id\" = q.\"Ent_ProId\" "
                       "JOIN \"PerProd\" pp ON pp.\"Id\" = ep.\"PerProdId\" JOIN \"Entity\" me ON me.\"Id\" = ep.\"MemberId\" "
                       "WHERE pp.\"PackSessionNr\" > 0 AND me.\"ClubId\" = ? AND ep.\"Canceled\" = 1 AND ep.\"CanceledIn\" >= ? AND ep.\"CanceledIn\" < ?"),
        {club, YearStart().Ms(), MonthEnd().AddDays(1).Ms()});
    EXPECT_EQ(sessions->Count(), storedSessions);
}

TEST_F(ServerPTSessions, PenetrationRateIsTheRecountOfActiveMembersWithAPackInForce) {
    const qint32 club = Club();
    const auto rows = TDBClientDashBoard().GetSessioXPenetrationRate(Company(), club);
    ASSERT_TRUE(rows);
    qint64 active = 0, withPT = 0;
    for (const TSessioXPenetrationRateView* r : *rows) {
        active += r->CountClient();
        withPT += r->CountClientWithSessioX();
        EXPECT_LE(r->CountClientWithSessioX(), r->CountClient());
        // A row without clients is left out, as the expected rate would divide by zero. For 1
        // client in 4 it is 1 * 100.0 / 4 = 25; the 100.0 keeps the fraction that whole-number
        // division would drop.
        if (r->CountClient() > 0) {
            EXPECT_DOUBLE_EQ(r->PenetrationRate(), TSysMath::SMRoundTo(r->CountClientWithSessioX() * 100.0 / r->CountClient(), -2));
        }
    }
    // Two bounds describe "in force today". A plan starting later today or ending today counts,
    // while one cancelled today does not: its CanceledIn is below tomorrow. One whose cancellation
    // is dated tomorrow or later still counts.
    const qint64 today = TDateTime::Today().Ms(), tomorrow = TDateTime::Today().AddDays(1).Ms();
    EXPECT_EQ(active, Key(QStringLiteral("SELECT COUNT(*) FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE m.\"MemberStatusId\" = 1 "
                                         "AND e.\"ClubId\" = ?"),
                          {club}));
    // EXISTS counts a member once however many plans are in force. A join to the plans would count
    // a member with two of them twice.
    EXPECT_EQ(withPT, Key(QStringLiteral("SELECT COUNT(*) FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE m.\"MemberStatusId\" = 1 "
                                         "AND e.\"ClubId\" = ? AND EXISTS (SELECT 1 FROM \"Ent_Pro\" ep JOIN \"PerProd\" pp ON pp.\"Id\" = ep.\"PerProdId\" "
                                         "WHERE ep.\"MemberId\" = m.\"Id\" AND pp.\"PackSessionNr\" > 0 AND ep.\"StartOfAgreement\" < ? "
                                         "AND (ep.\"EndOfAgreement\" IS NULL OR ep.\"EndOfAgreement\" >= ?) "
                                         "AND (COALESCE(ep.\"Canceled\", 0) = 0 OR ep.\"CanceledIn\" >= ?))"),
                          {club, tomorrow, today, tomorrow}));
    EXPECT_GT(withPT, 0);
    EXPECT_LT(withPT, active) << "some members have no PT";
}

// ---------------------------------------------------------------- actions

class ServerPTSessionActions : public ServerPTSessions {
protected:
    // Gives the lowest key of an open session of the seed's PTS customers, booked or not. Call
    // Reserve on the result before asking again, or the same session comes back. The reserved ones
    // are excluded by key because comparing Remarks directly would also drop sessions whose
    // Remarks is NULL.
    static qint64 OpenSession(bool aBooked) {
        return Key(QStringLiteral("SELECT MIN(s.\"Id\") FROM \"SessioX\" s JOIN \"Custom\" c ON c.\"Id\" = s.\"MemberId\" WHERE c.\"CustomCod\" LIKE 'PTS%' "
                                  "AND s.\"SessioXStatusId\" = 0 AND s.\"EventId\" IS %1 NULL AND s.\"Id\" NOT IN (SELECT \"Id\" FROM \"SessioX\" WHERE \"Remarks\" = 'em uso')")
                       .arg(aBooked ? QStringLiteral("NOT") : QString()));
    }
    static void Reserve(qint64 aId) { ScalarOnServer(QStringLiteral("UPDATE main.\"SessioX\" SET \"Remarks\" = 'em uso' WHERE \"Id\" = ?"), {aId}); }
    // The tests read the stored status: 0 is open, 1 given and 2 cancelled.
    static qint64 Status(qint64 aId) { return Key(QStringLiteral("SELECT \"SessioXStatusId\" FROM \"SessioX\" WHERE \"Id\" = ?"), {aId}); }
    // Takes the client's method as a pointer to member, so ConfirmList and CancelList share the
    // same building of the key list.
    static std::unique_ptr<TSysResponseTest> ListCall(std::unique_ptr<TSysResponseTest> (TDBClientSessioX::*aCall)(const TDBList<TId>&),
                                                      const QList<qint64>& aIds) {
        TDBList<TId> list;
        // The list receives plain pointers, and holders keeps the keys alive until the call
        // returns. Each key has its own allocation, so the vector can grow without moving objects
        // already added.
        std::vector<std::unique_ptr<TId>> holders;
        for (qint64 id : aIds) {
            holders.push_back(std::make_unique<TId>());
            holders.back()->SetId(id);
            list.Add(holders.back().get());
        }
        TDBClientSessioX client;
        return (client.*aCall)(list);
    }
};

TEST_F(ServerPTSessionActions, ListCallsChangeAllTheSessionsOrNone) {
    const qint64 a = OpenSession(false);
    Reserve(a);
    const qint64 b = OpenSession(false);
    Reserve(b);
    const qint64 given = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"SessioX\" WHERE \"SessioXStatusId\" = 1"));
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    // The session already given comes last on purpose. Were the list worked through one by one and
    // kept, a and b would be confirmed before the refusal; the checks below want both still open.
    auto r = ListCall(&TDBClientSessioX::ConfirmList, {a, b, given});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Success());
    EXPECT_TRUE(r->MessageX().contains(QString::fromUtf8("A sessão já se encontra confirmada."))) << r->MessageX().toStdString();
    EXPECT_EQ(Status(a), 0) << "a refused list changes none";
    EXPECT_EQ(Status(b), 0);

    r = ListCall(&TDBClientSessioX::ConfirmList, {a, b});
    ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : "");
    EXPECT_EQ(Status(a), 1);
    EXPECT_EQ(Status(b), 1);
    // Confirming also fills DoneDate, the date that kind 2 of the lists goes by.
    EXPECT_GT(Key(QStringLiteral("SELECT \"DoneDate\" FROM \"SessioX\" WHERE \"Id\" = ?"), {a}), 0);

    // Undone, then cancelled and the cancellation undone.
    r = TDBClientSessioX().RemoveConfirmed(qint32(a));
    ASSERT_TRUE(r && r->Success());
    EXPECT_EQ(Status(a), 0);
    // Undoing has to empty DoneDate as well as reset the status. Counting rows with IS NULL tells
    // an empty date from a stored 0.
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"SessioX\" WHERE \"Id\" = ? AND \"DoneDate\" IS NULL"), {a}), 1);
    // Each undo is called a second time, now that the status no longer fits, to see that it is
    // refused with its own message.
    r = TDBClientSessioX().RemoveConfirmed(qint32(a));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Success());
    EXPECT_EQ(r->MessageX(), QString::fromUtf8("A sessão não está confirmada."));
    r = ListCall(&TDBClientSessioX::CancelList, {a});
    ASSERT_TRUE(r && r->Success());
    EXPECT_EQ(Status(a), 2);
    r = TDBClientSessioX().Cancel(qint32(a));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->MessageX(), QString::fromUtf8("A sessão encontra-se cancelada."));
    r = TDBClientSessioX().RemoveCanceled(qint32(a));
    ASSERT_TRUE(r && r->Success());
    EXPECT_EQ(Status(a), 0);
    r = TDBClientSessioX().RemoveCanceled(qint32(a));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->MessageX(), QString::fromUtf8("A sessão não está cancelada."));
}

// Unlike ConfirmList, which refuses a session already given, ConfirmByDate accepts one and
// replaces its DoneDate.
TEST_F(ServerPTSessionActions, ConfirmByDateGivesOnThatDateOrMovesTheDate) {
    const qint64 s = OpenSession(true);
    ASSERT_GT(s, 0);
    Reserve(s);
    const TDateTime at = TDateTime::EncodeDateTime(2026, 3, 2, 18, 30);
    auto r = TDBClientSessioX().ConfirmByDate(qint32(s), at);
    ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : "");
    EXPECT_EQ(Status(s), 1);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"DoneDate\" FROM \"SessioX\" WHERE \"Id\" = ?"), {s}), at.Ms());
    // Same session, one day on: the stored date must go from 2 to 3 March 2026 at 18:30.
    const TDateTime later = at.AddDays(1);
    r = TDBClientSessioX().ConfirmByDate(qint32(s), later);
    ASSERT_TRUE(r && r->Success());
    EXPECT_EQ(Key(QStringLiteral("SELECT \"DoneDate\" FROM \"SessioX\" WHERE \"Id\" = ?"), {s}), later.Ms());
    // A cancelled one is refused.
    ASSERT_TRUE(TDBClientSessioX().RemoveConfirmed(qint32(s))->Success());
    // The confirmation was undone just before, so the session is open when it is cancelled and the
    // refusal below comes from the cancelled state alone.
    ASSERT_TRUE(TDBClientSessioX().Cancel(qint32(s))->Success());
    r = TDBClientSessioX().ConfirmByDate(qint32(s), at);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Success());
    EXPECT_EQ(r->MessageX(), QString::fromUtf8("A sessão encontra-se cancelada."));
}

TEST_F(ServerPTSessionActions, RemovingTheScheduleDeletesTheAppointmentAndKeepsTheQuotaStart) {
    const qint64 s = OpenSession(true);
    ASSERT_GT(s, 0);
    Reserve(s);
    // The appointment's key and the date are read before the call, because removing the schedule
    // clears EventId and the event could not be found from the session afterwards.
    const qint64 event = Key(QStringLiteral("SELECT \"EventId\" FROM \"SessioX\" WHERE \"Id\" = ?"), {s});
    const qint64 scheduling = Key(QStringLiteral("SELECT \"Scheduling\" FROM \"SessioX\" WHERE \"Id\" = ?"), {s});
    // Scheduling holds the quota's BeginDate even while the session is booked; the time of the
    // appointment is in the event. That is why it must be unchanged after the removal.
    EXPECT_EQ(scheduling, Key(QStringLiteral("SELECT q.\"BeginDate\" FROM \"SessioX\" s JOIN \"PerPay\" q ON q.\"Id\" = s.\"PerPayId\" WHERE s.\"Id\" = ?"), {s}))
        << "a booked session keeps its quota's start";
    auto r = TDBClientSessioX().RemoveScheduled(qint32(s));
    ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : "");
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Event\" WHERE \"Id\" = ?"), {event}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"SessioX\" WHERE \"Id\" = ? AND \"EventId\" IS NULL"), {s}), 1);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"Scheduling\" FROM \"SessioX\" WHERE \"Id\" = ?"), {s}), scheduling);
    r = TDBClientSessioX().RemoveScheduled(qint32(s));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->MessageX(), QString::fromUtf8("A sessão não está agendada."));
}

TEST_F(ServerPTSessionActions, ChangingTheTrainerMovesTheSessionsAndTheirAppointments) {
    const qint64 booked = OpenSession(true);
    Reserve(booked);
    const qint64 free = OpenSession(false);
    Reserve(free);
    const qint64 rui = Trainer("Rui");
    ASSERT_GT(rui, 0);
    TDBList<TId> list;
    // Both keys are locals the list only points to. They must outlive the two SetTrainer calls,
    // which use the same list.
    TId a, b;
    a.SetId(booked);
    b.SetId(free);
    list.Add(&a);
    list.Add(&b);
    auto r = TDBClientSessioX().SetTrainer(list, qint32(rui));
    ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : "");
    EXPECT_EQ(Key(QStringLiteral("SELECT \"EntityIdOw\" FROM \"SessioX\" WHERE \"Id\" = ?"), {booked}), rui);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"EntityIdOw\" FROM \"SessioX\" WHERE \"Id\" = ?"), {free}), rui);
    // The appointment stores its own trainer, so it has to change along with the session. Only the
    // booked session has an event to check.
    EXPECT_EQ(Key(QStringLiteral("SELECT e.\"EntityIdOw\" FROM \"Event\" e JOIN \"SessioX\" s ON s.\"EventId\" = e.\"Id\" WHERE s.\"Id\" = ?"), {booked}), rui);
    // In the lists 0 selects sessions without a trainer, but here it is no valid choice:
    // SetTrainer refuses it and so cannot be used to clear the trainer.
    r = TDBClientSessioX().SetTrainer(list, 0);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Success());
    EXPECT_EQ(r->MessageX(), QStringLiteral("Selecione um professor."));
}

TEST_F(ServerPTSessions, WithoutTheAnyTrainerRightATrainerSeesHisOwnAndOthersNone) {
    const qint32 club = Club();
    // Sessions point to the trainer's entity and not to the login, so the login's EntityId is what
    // Recount has to filter by.
    const qint64 own = Key(QStringLiteral("SELECT u.\"EntityId\" FROM \"UserX\" u WHERE u.\"UserEmail\" = 'treinador@demo.vantor'"));
    ASSERT_GT(own, 0);
    // A denied permission is written as "#", its number and ";". Both logins get the list before
    // they sign in below.
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#2012;' WHERE \"UserEmail\" IN ('treinador@demo.vantor', 'comercial@demo.vantor')"));
    // The seed's own trainers' sessions are not his.
    {
        // The signed-in login lasts for this block only. The list is asked for all trainers, yet
        // the answer must equal the recount for his key alone.
        auto trainer = SignedIn(QStringLiteral("treinador@demo.vantor"));
        const TListed listed = List(0, 0, club, YearStart(), MonthEnd(), kPTAll);
        EXPECT_EQ(listed.Ids, Recount(0, 0, club, YearStart(), MonthEnd(), own));
    }
    {
        auto seller = SignedIn(QStringLiteral("comercial@demo.vantor"));
        // A role without the list's right is refused outright; with it, a non-trainer sees no session.
        int rows = 0;
        try {
            rows = List(0, 0, club, YearStart(), MonthEnd()).Rows;
        } catch (const std::exception&) {
            rows = 0;
        }
        EXPECT_EQ(rows, 0) << "a non-trainer sees no session";
    }
    // Returns the fixture to its usual login. The same request now gives rows, which shows that
    // the zero above came from the login and not from an empty period.
    FModule = SignedIn();
    EXPECT_GT(List(0, 0, club, YearStart(), MonthEnd()).Rows, 0);
}

TEST_F(ServerPTSessions, AStartAfterTheEndIsRefused) {
    // The dates are passed in reverse, January 2026 before December 2024. Both the list and the
    // summary must throw, not answer with an empty result that could pass for a period without
    // sessions.
    EXPECT_THROW(TDBClientSessioX().GetAllSessioX(0, MonthEnd(), YearStart(), kPTAll, kPTAll, kPTAll, kPTAll, Club(), Company(), 0), std::exception);
    EXPECT_THROW(TDBClientDashBoard().GetSessioXDashboardSummary(0, MonthEnd(), YearStart(), Club(), Company()), std::exception);
}

}  // namespace
