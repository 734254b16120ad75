// The command line of vantor-server.

#include "Server.Options.h"
#include "Server.Seed.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "TestSupport.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Adding an option takes a case here and an entry in the help text, because both are checked from
// the same row.
TEST(ServerOptions, EveryOptionIsParsedAndDocumented) {
    // The first of Args is the option's name, which is also what is looked up in the help; a
    // value, if the option takes one, follows it.
    struct TCase {
        QStringList Args;
        std::function<bool(const TServerOptions&)> Check;
    };
    // Sizes are given in megabytes or kilobytes and kept in bytes: "--max-body-mb 2" must give
    // 2097152 and "--max-url-kb 4" must give 4096.
    const TCase cases[] = {
        {{"--database", "x.db"}, [](const TServerOptions& o) { return o.Database == QLatin1String("x.db"); }},
        {{"--address", "127.0.0.2"}, [](const TServerOptions& o) { return o.Address.toString() == QLatin1String("127.0.0.2"); }},
        {{"--port", "0"}, [](const TServerOptions& o) { return o.Port == 0; }},
        {{"--account", "777"}, [](const TServerOptions& o) { return o.Account == QLatin1String("777"); }},
        {{"--deployment", "d.ini"}, [](const TServerOptions& o) { return o.DeploymentFile == QLatin1String("d.ini"); }},
        {{"--session-minutes", "5"}, [](const TServerOptions& o) { return o.SessionMinutes == 5; }},
        {{"--demo-members", "100000"}, [](const TServerOptions& o) { return o.DemoMembers == 100000; }},
        {{"--no-seed"}, [](const TServerOptions& o) { return !o.Seed; }},
        {{"--demo-day", "2026-12-17"}, [](const TServerOptions& o) { return o.DemoDay == QDate(2026, 12, 17); }},
        {{"--demo-day", "today"}, [](const TServerOptions& o) { return o.DemoDay == QDate::currentDate(); }},
        {{"--update-folder", "u"}, [](const TServerOptions& o) { return o.UpdateFolder == QLatin1String("u"); }},
        {{"--files-folder", "f"}, [](const TServerOptions& o) { return o.FilesFolder == QLatin1String("f"); }},
        {{"--outbox", "mail"}, [](const TServerOptions& o) { return o.Outbox == QLatin1String("mail"); }},
        {{"--no-report"}, [](const TServerOptions& o) { return !o.Report; }},
        {{"--workers", "3"}, [](const TServerOptions& o) { return o.Workers == 3; }},
        {{"--max-body-mb", "2"}, [](const TServerOptions& o) { return o.MaxBodyBytes == 2 * 1024 * 1024; }},
        {{"--max-url-kb", "4"}, [](const TServerOptions& o) { return o.MaxUrlBytes == 4096; }},
        {{"--request-timeout", "7"}, [](const TServerOptions& o) { return o.RequestSeconds == 7; }},
        {{"--idle-timeout", "9"}, [](const TServerOptions& o) { return o.IdleSeconds == 9; }},
        {{"--max-connections-per-client", "16"}, [](const TServerOptions& o) { return o.MaxConnectionsPerClient == 16; }},
        {{"--max-connections", "900"}, [](const TServerOptions& o) { return o.MaxConnections == 900; }},
        {{"--max-unsent-mb", "8"}, [](const TServerOptions& o) { return o.MaxUnsentBytes == 8 * 1024 * 1024; }},
        {{"--max-request-mb", "512"}, [](const TServerOptions& o) { return o.MaxRequestBytes == qint64(512) * 1024 * 1024; }},
        {{"--saft-answer-seconds", "5"}, [](const TServerOptions& o) { return o.SaftAnswerSeconds == 5; }},
        {{"--tax-authority-url", "https://at.example/saft"},
         [](const TServerOptions& o) { return o.TaxAuthorityUrl == QLatin1String("https://at.example/saft"); }},
        {{"--demo"}, [](const TServerOptions& o) { return o.Demo; }},
        {{"--unserved"}, [](const TServerOptions& o) { return o.PrintUnserved; }},
        {{"--help"}, [](const TServerOptions& o) { return o.PrintHelp; }},
    };
    const QString help = ServerHelpText();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        // New options for each case, so a value left by an earlier one cannot make a check pass.
        TServerOptions o;
        // The parser returns the error text, so no value means success.
        EXPECT_FALSE(ParseServerOptions(c.Args, o).has_value());
        EXPECT_TRUE(c.Check(o));
        // The spaces around the name make it match as a whole word. Without the last one, "--demo"
        // would be found in "--demo-day" and "--max-connections" in
        // "--max-connections-per-client".
        EXPECT_TRUE(help.contains(QStringLiteral("  ") + c.Args.first() + QLatin1Char(' '))) << "not in --help";
    }
}

TEST(ServerOptions, WrongArgumentsAreNamed) {
    // Covers a value left out, one of the wrong kind, and one out of range, such as port 70000
    // above the limit of 65535. "2026-02-30" has the right form but is no real day, and the tax
    // authority's address is refused with http where https is accepted.
    const QStringList bad[] = {{"--port"}, {"--port", "70000"}, {"--port", "abc"}, {"--address", "nowhere"}, {"--bogus"},
                               {"--account", ""}, {"--session-minutes", "0"}, {"--workers", "0"}, {"--max-body-mb", "0"},
                               {"--max-unsent-mb", "0"}, {"--max-connections", "0"}, {"--max-connections-per-client", "x"},
                               {"--max-request-mb", "16"},
                               {"--request-timeout", "x"}, {"--saft-answer-seconds", "-1"}, {"--demo-day", "17-12-2026"},
                               {"--demo-day", "2026-02-30"},
                               {"--tax-authority-url", "http://at.example/saft"}};
    for (const QStringList& args : bad) {
        TServerOptions o;
        const auto error = ParseServerOptions(args, o);
        // Must stop the test here, as the next line reads the error text.
        ASSERT_TRUE(error.has_value()) << args.join(' ').toStdString();
        // The message has to contain the option as it was typed, so the user can tell which
        // argument is wrong.
        EXPECT_TRUE(error->contains(args.first())) << error->toStdString();
    }
}

TEST(ServerOptions, UnservedListNamesMethodsButNotTheServedOnes) {
    const QStringList unserved = TVantorService::UnservedMethods();
    // Without this an empty list would satisfy all the checks in the loop below.
    EXPECT_FALSE(unserved.isEmpty());
    // Names are the service and the method joined by a dot and must be spelled exactly: a misspelt
    // one is also absent from the list and would pass unnoticed.
    for (const char* served : {"TSMAuth.Authentication2", "TSMClub.GetAll", "TSMMember.Get", "TSMMember.SaveUpdate",
                               "TSMSetting.GetSystemSetting", "TSMSession.Delete", "TSMCountry.Delete",
                               // what the member screens call
                               "TSMAddress.Get", "TSMAddress.SaveUpdate", "TSMAddress.Delete", "TSMMember.GetMemberPhoto",
                               "TSMInvItem.UpdateEntities",
                               // the SAF-T screen's
                               "TSMSaft.GenerateSAFTFileV2", "TSMSaft.IsSAFTInProgress", "TSMSaft.GetAllByDate",
                               "TSMSaft.GetEndDateOfLastExport", "TSMSaft.DownloadSAFTFile", "TSMSaft.SendSAFTFile", "TSMSaft.Get"})
        EXPECT_FALSE(unserved.contains(QLatin1String(served))) << served;
    // The opposite check, on a method that is not served. Once it is served this line fails and
    // needs another unserved method in its place.
    EXPECT_TRUE(unserved.contains(QLatin1String("TSMMember.GetMemberDashBoardViewForWallet")));
}

}  // namespace

// A demo made around another day keeps its shape: the seed's Monday, the
// season holding it (the classes are scheduled in it), the week's closed
// day, the year before for the audit files.
TEST(ServerSeed, DemoMadeAroundAnotherDayKeepsItsShape) {
    // Without a day the seed's time is Monday 5 January 2026 at 9:00.
    EXPECT_EQ(DemoSeedTime(), TDateTime::EncodeDateTime(2026, 1, 5, 9, 0));
    // A day is moved back to the Monday of its week: Thursday the 17th gives the 14th.
    EXPECT_EQ(DemoSeedTime(QDate(2026, 12, 17)), TDateTime::EncodeDateTime(2026, 12, 14, 9, 0));
    // A Monday stays where it is.
    EXPECT_EQ(DemoSeedTime(QDate(2026, 12, 14)), TDateTime::EncodeDateTime(2026, 12, 14, 9, 0));
    // Sunday closes the week and does not open the next one, so the 20th still gives the 14th.
    EXPECT_EQ(DemoSeedTime(QDate(2026, 12, 20)), TDateTime::EncodeDateTime(2026, 12, 14, 9, 0));

    // A database of its own in a temporary folder, so the seed made around another day does not
    // mix with other data.
    TServerStore store(TestSupport::MakeTempDir(QStringLiteral("seed-day")) + QStringLiteral("/demo.db"));
    SeedDemoCompany(store, 4, DemoSeedTime(QDate(2026, 12, 17)));
    // First column of the first row. Without a row it gives an invalid QVariant, which reads as 0
    // or an empty text, so the expectation fails with a plain comparison. The value is taken out
    // before the next Run, so the query reference is not kept.
    auto scalar = [&store](const QString& aSql, const QVariantList& aValues = {}) {
        QSqlQuery& q = store.Run(aSql, aValues);
        return q.next() ? q.value(0) : QVariant();
    };
    // Takes the season with the most classes, which must be the one that holds December 2026.
    EXPECT_EQ(scalar(QStringLiteral("SELECT s.\"Description\" FROM \"SchClas\" c JOIN \"Season\" s ON s.\"Id\" = c.\"SeasonId\" "
                                    "GROUP BY s.\"Id\" ORDER BY COUNT(*) DESC LIMIT 1"))
                  .toString(),
              QStringLiteral("Época 2026/2027"));
    // The closed day follows the seed's Monday, 14 + 3 = 17, and is stored as the milliseconds of
    // that day's start. It equals the day asked for only because that day is a Thursday too.
    EXPECT_EQ(scalar(QStringLiteral("SELECT \"StartClosed\" FROM \"ClosDay\" WHERE \"Description\" = 'Inventário'")).toLongLong(),
              TDateTime::FromDate(2026, 12, 17).Ms())
        << "the Thursday of the seed's week";
    // For a demo in December 2026 the audit files must reach back into 2025; exactly one must be
    // there for that November.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Saft\" WHERE \"Comments\" = 'Novembro 2025'")).toInt(), 1);
    // The season before the current one must exist once, neither missing nor made twice.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Season\" WHERE \"Description\" = 'Época 2025/2026'")).toInt(), 1);
}
