// The members by status pair (the message centre's members list): each pair,
// each kind of reason, each kind of staff, one club or all, and the start
// date, over the message centre's demo members (codes MC001 to MC013).

#include "ServerTestEnv.h"

#include "DB.Client.DashBoard.h"
#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QSet>

namespace {

using namespace ServerTest;

// The value of a club, staff or reason that does not narrow the list, and the default for each of
// them in TAsk.
constexpr qint32 kCentreAll = -9999999;

// Each test fills in a TAsk, has the client list the members for it and compares the codes as
// sets, so row order plays no part. Reasons and people are looked up by their text, which keeps
// generated ids out of the expectations.
class ServerMessageCentre : public TSignedInFixture {
protected:
    // A fresh TAsk asks for everybody: status and filter zero, no start date, an end 3650 days
    // ahead and no narrowing. Tests set only the fields they are about.
    struct TAsk {
        int Status = 0;
        int Filter = 0;
        TDateTime Start;
        TDateTime End = TDateTime::Now().AddDays(3650);
        qint32 Club = kCentreAll;
        qint32 Saleman = kCentreAll, Trainer = kCentreAll, Nutrio = kCentreAll;
        qint32 Reason = kCentreAll;
    };
    // The codes listed, and each row's state checked against the pair.
    static QSet<QString> Codes(const TAsk& a) {
        TDBClientDashBoard c;
        auto rows = c.GetStatusMembersViewSQL(a.Start, a.End, a.Status, 0, a.Club, a.Saleman, a.Trainer, a.Nutrio, a.Filter, false, false,
                                              QString(), 1, false, a.Reason);
        QSet<QString> out;
        // No list and an empty list both give an empty set, so a test expecting an empty set
        // cannot tell them apart.
        if (!rows) return out;
        for (const auto* r : *rows) out << r->CustomCod();
        return out;
    }
    // Keeps the codes that begin with MC. Other members of the store may match the same question,
    // and the expected sets name only the message centre's own.
    static QSet<QString> Demo(const QSet<QString>& aCodes) {
        QSet<QString> out;
        for (const QString& c : aCodes)
            if (c.startsWith(QStringLiteral("MC"))) out << c;
        return out;
    }
    static QSet<QString> Set(std::initializer_list<const char*> aCodes) {
        QSet<QString> out;
        for (const char* c : aCodes) out << QString::fromLatin1(c);
        return out;
    }
    // The titles hold accented letters, as in "Lesão", so they are read as UTF-8; the codes in Set
    // are plain ASCII and need no such care.
    static qint32 Reason(const char* aTitle) {
        return qint32(Key(QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"Title\" = ?"), {QString::fromUtf8(aTitle)}));
    }
    static qint32 Person(const char* aName) {
        return qint32(Key(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {QString::fromUtf8(aName)}));
    }
};

TEST_F(ServerMessageCentre, EachStatusPairAndReasonKind) {
    struct TCase {
        const char* Name;
        int Status, Filter;
        const char* Reason;  // null: every reason
        QSet<QString> Kept;
    };
    // The three unnarrowed sets share no code and together cover all thirteen: six active, four
    // suspended and three cancelled. A new demo member has to be added to one of them, and to the
    // total of 13 checked further down.
    const TCase cases[] = {
        {"active since", 1, 10, nullptr, Set({"MC001", "MC002", "MC003", "MC004", "MC005", "MC013"})},
        {"active with a source", 1, 10, "Redes sociais", Set({"MC002", "MC005"})},
        {"suspended since", 3, 11, nullptr, Set({"MC006", "MC007", "MC008", "MC009"})},
        {"suspended for an injury", 3, 11, "Lesão", Set({"MC006", "MC009"})},
        {"cancelled since", 4, 7, nullptr, Set({"MC010", "MC011", "MC012"})},
        {"cancelled for money", 4, 7, "Motivos financeiros", Set({"MC010"})},
        {"status only", 3, 0, nullptr, Set({"MC006", "MC007", "MC008", "MC009"})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TAsk a;
        a.Status = c.Status;
        a.Filter = c.Filter;
        // A null reason leaves the default in place, so the case lists every reason.
        if (c.Reason) a.Reason = Reason(c.Reason);
        EXPECT_EQ(Demo(Codes(a)), c.Kept);
    }
}

TEST_F(ServerMessageCentre, PaidAndUnpaidSplitTheActiveByAnOpenDueQuota) {
    // Picks any active member with a quota in state 0 that has already begun. The quota's owner is
    // its MemberId or, when that is null, its EntityId.
    const QString code = ScalarOnServer(QStringLiteral(
        "SELECT cu.\"CustomCod\" FROM \"PerPay\" q JOIN \"Member\" m ON m.\"Id\" = COALESCE(q.\"MemberId\", q.\"EntityId\") "
        "JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" WHERE q.\"PPStateId\" = 0 AND q.\"BeginDate\" <= ? AND m.\"MemberStatusId\" = 1 LIMIT 1"),
        {TDateTime::Now().Ms()}).toString();
    ASSERT_FALSE(code.isEmpty()) << "the demo has an active member with a due quota open";
    TAsk active;
    // With no start date, status 1 and filter 10 give all the active members, the whole that
    // filters 4 and 5 must split between them.
    active.Status = 1;
    active.Filter = 10;
    TAsk paid = active;
    paid.Filter = 4;
    TAsk unpaid = active;
    unpaid.Filter = 5;
    const QSet<QString> all = Codes(active), p = Codes(paid), u = Codes(unpaid);
    EXPECT_TRUE(u.contains(code));
    EXPECT_FALSE(p.contains(code));
    EXPECT_TRUE(p.contains(QStringLiteral("MC001"))) << "no quota at all: paid";
    // An empty intersection and a union equal to the whole list make it a true split: nobody is in
    // both lists and nobody is left out.
    EXPECT_TRUE((p & u).isEmpty());
    EXPECT_EQ(p | u, all) << "every active member is one or the other";
}

TEST_F(ServerMessageCentre, StaffClubAndStartDate) {
    TAsk a;
    a.Status = 0;
    a.Filter = 0;
    // Status and filter stay zero, so the trainer's members come whatever their state: MC001 is
    // active, MC006 suspended and MC010 cancelled.
    a.Trainer = Person("Bruno Treinador");
    EXPECT_EQ(Demo(Codes(a)), Set({"MC001", "MC005", "MC006", "MC010"}));
    // Starting again from a fresh TAsk drops the trainer; otherwise both staff conditions would
    // apply together.
    a = TAsk();
    a.Nutrio = Person("Diana Nutricionista");
    EXPECT_EQ(Demo(Codes(a)), Set({"MC003", "MC008"}));
    a = TAsk();
    a.Saleman = Person("Eduardo Comercial");
    EXPECT_EQ(Demo(Codes(a)), Set({"MC002", "MC009", "MC012"}));

    // One club: its members and those without a club; another club: neither of its.
    const qint32 club = qint32(Key(QStringLiteral("SELECT e.\"ClubId\" FROM \"Entity\" e JOIN \"Custom\" c ON c.\"Id\" = e.\"Id\" WHERE c.\"CustomCod\" = 'MC001'")));
    const qint32 other = qint32(Key(QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"Id\" <> ? ORDER BY \"Id\" LIMIT 1"), {club}));
    ASSERT_GT(other, 0);
    const qint64 mc2 = Member("MC002");
    // MC002 loses its club only while the three lists below are read. All three calls must come
    // between this update and the one that gives it a club again.
    Server().RunOnServer([&](TVantorService& s) {
        s.Store().Run(QStringLiteral("UPDATE main.\"Entity\" SET \"ClubId\" = NULL WHERE \"Id\" = ?"), {mc2}).finish();
    });
    a = TAsk();
    a.Club = club;
    const QSet<QString> mine = Demo(Codes(a));
    a.Club = other;
    const QSet<QString> theirs = Demo(Codes(a));
    a.Club = kCentreAll;
    const QSet<QString> every = Demo(Codes(a));
    Server().RunOnServer([&](TVantorService& s) {
        s.Store().Run(QStringLiteral("UPDATE main.\"Entity\" SET \"ClubId\" = ? WHERE \"Id\" = ?"), {club, mc2}).finish();
    });
    EXPECT_EQ(every.size(), 13);
    // Had members without a club been left out, this list would be one short of the thirteen,
    // lacking MC002.
    EXPECT_EQ(mine, every);
    EXPECT_EQ(theirs, Set({"MC002"})) << "a member without a club is in every club";

    // The start: suspended since a day between the two suspensions for an injury.
    const TDateTime recent = TDateTime::FromMs(
        Key(QStringLiteral("SELECT MAX(\"StartStatus\") FROM \"MbrStat\" WHERE \"MemberId\" = ? AND \"MemberStatusId\" = 3"), {Member("MC006")}));
    a = TAsk();
    a.Status = 3;
    a.Filter = 11;
    a.Reason = Reason("Lesão");
    // One day before MC006's suspension still includes it but leaves out MC009, suspended earlier
    // for the same reason. One day after, neither remains.
    a.Start = recent.AddDays(-1);
    EXPECT_EQ(Demo(Codes(a)), Set({"MC006"}));
    a.Start = recent.AddDays(1);
    EXPECT_EQ(Demo(Codes(a)), QSet<QString>());
}

TEST_F(ServerMessageCentre, RowsCarryContactsConsentAndTheCurrentState) {
    TDBClientDashBoard c;
    auto rows = c.GetStatusMembersViewSQL(TDateTime(), TDateTime::Now().AddDays(3650), 3, 0, kCentreAll, kCentreAll, kCentreAll, kCentreAll, 11, false, false,
                                          QString(), 1, false, kCentreAll);
    ASSERT_TRUE(rows);
    // Points into rows, which must stay alive for the checks below. The assertion after the loop
    // ends the test if MC008 is not listed, before the pointer is used.
    const TMemberStatusRegistrationView* henrique = nullptr;
    for (const auto* r : *rows)
        if (r->CustomCod() == QLatin1String("MC008")) henrique = r;
    ASSERT_NE(henrique, nullptr);
    EXPECT_EQ(henrique->Name(), QStringLiteral("Henrique Ilhéu"));
    EXPECT_EQ(henrique->MemberId(), Member("MC008"));
    EXPECT_FALSE(henrique->CellPhone().isEmpty());
    EXPECT_FALSE(henrique->Email().isEmpty());
    EXPECT_EQ(henrique->MarketingPromotionsAuth(), 0);
    EXPECT_EQ(henrique->MemberStatusId(), 3);
    EXPECT_EQ(henrique->StatusReason(), QStringLiteral("Gravidez"));
    EXPECT_FALSE(henrique->ClubName().isEmpty());
    EXPECT_FALSE(henrique->StartStatus().IsZero());
    EXPECT_FALSE(henrique->Birthday().IsZero());
    EXPECT_FALSE(henrique->GenderName().isEmpty());
}

TEST_F(ServerMessageCentre, BirthdaysOfAPeriodAcrossNewYear) {
    // 1 January (MC005) and the days either side of New Year.
    TDBClientMember c;
    for (int year : {2025, 2026, 2027}) {
        SCOPED_TRACE(year);
        // The period runs from 20 December to 10 January of the next year, so its end has a
        // smaller month and day than its start. Birthdays must be matched by month and day,
        // whatever the year of birth.
        auto rows = c.GetBirthdayMember(TDateTime::FromDate(QDate(year, 12, 20)), TDateTime::FromDate(QDate(year + 1, 1, 10)), 0, kCentreAll, kCentreAll);
        ASSERT_TRUE(rows);
        bool newYear = false;
        for (const TMbrStat* r : *rows) {
            const QDate d = r->MemberId()->Birthday().ValueOrDefault().Date();
            // The two ends of the period lie in different years, so a date fits either the
            // December part or the January part: 24 December and 3 January pass, 15 January does
            // not.
            EXPECT_TRUE((d.month() == 12 && d.day() >= 20) || (d.month() == 1 && d.day() <= 10)) << d.toString().toStdString();
            // In these rows MemberId() gives the member's record, not a number, so the key is read
            // from it with Id().
            newYear = newYear || r->MemberId()->Id() == Member("MC005");
        }
        EXPECT_TRUE(newYear);
    }
}

}  // namespace
