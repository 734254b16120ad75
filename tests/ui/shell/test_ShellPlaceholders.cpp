// Every placeholder a user can meet is one `Vantor --unbuilt` lists: the
// gallery program builds each shot's state (and every screen of the factory,
// as the main window opens it) against the stand-in, walks the widget trees
// and names each placeholder whose place the list lacks. It runs under the
// build's sanitizers, so a screen that reads freed memory while it opens or
// loads fails here too.

#include "TestPaths.h"

#include "DataClientStandIn.h"
#include "Server.Service.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// The stand-in with the demo company under the gallery's account ("demo":
// the login layer's shots name it); this process only lends it to the gallery.
class TPlaceholderCheck : public DCTest::TStandInFixture {
protected:
    static void SetUpTestSuite() {
        gExtraOptions = [](TServerOptions& o) { o.Account = QStringLiteral("demo"); };
        TStandInFixture::SetUpTestSuite();
        gExtraOptions = nullptr;
    }
    void SetUp() override { ASSERT_NE(ServerPort(), 0) << "the stand-in server did not start"; }
    void TearDown() override {}

    // The gallery's check with aArguments; every line it printed that names
    // an unlisted placeholder fails the test, and so does any end but a clean one.
    void Check(const QStringList& aArguments) {
        QProcess gallery;
        gallery.setProgram(QStringLiteral(VANTOR_GALLERY));
        gallery.setArguments(QStringList{QStringLiteral("--check-unbuilt"), QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                                         QStringLiteral("--port"), QString::number(ServerPort()), QStringLiteral("--account"),
                                         QStringLiteral("demo"), QStringLiteral("--login"), Login()} +
                             aArguments);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VANTOR_GALLERY_PASSWORD"), TVantorService::DemoPassword());
        // What the gallery's own shots leave at exit is not the screens' fault;
        // a read of freed memory or undefined behaviour still ends the check.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("detect_leaks=0"));
        gallery.setProcessEnvironment(env);
        gallery.setProcessChannelMode(QProcess::SeparateChannels);
        gallery.start();
        ASSERT_TRUE(gallery.waitForStarted(10000));
        QByteArray out;
        QByteArray err;
        // In slices, reading as it goes: the check prints a line a shot.
        while (!gallery.waitForFinished(200)) {
            out += gallery.readAllStandardOutput();
            err += gallery.readAllStandardError();
            ASSERT_EQ(gallery.state(), QProcess::Running);
        }
        out += gallery.readAllStandardOutput();
        err += gallery.readAllStandardError();
        const QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            EXPECT_FALSE(line.startsWith(QLatin1String("UNLISTED\t"))) << line.toStdString();
            // A shot this server's data cannot make, a dialog nobody answered: said, not failed.
            if (line.startsWith(QLatin1String("FAILED\t")) || line.startsWith(QLatin1String("MODAL\t"))) std::cout << line.toStdString() << std::endl;
        }
        ASSERT_FALSE(lines.isEmpty()) << err.toStdString();
        // The summary: what was walked, so a check that built nothing shows as one.
        EXPECT_TRUE(lines.last().startsWith(QLatin1String("placeholders "))) << lines.last().toStdString() << "\n" << err.toStdString();
        EXPECT_EQ(gallery.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(gallery.exitCode(), 0) << lines.last().toStdString() << "\n" << err.right(20000).toStdString();
        std::cout << lines.last().toStdString() << std::endl;
    }
};

// One suite an area, the longest areas in shards (every n-th shot): CTest
// runs them side by side.
#define VANTOR_PLACEHOLDER_SHOTS(Suite, Prefix)                                    \
    class Suite : public TPlaceholderCheck {};                                   \
    TEST_F(Suite, EveryPlaceholderOfTheShotsIsListed) { Check({QStringLiteral("--only"), QStringLiteral(Prefix)}); }
#define VANTOR_PLACEHOLDER_SHARD(Suite, Prefix, Shard)                                                                           \
    class Suite : public TPlaceholderCheck {};                                                                                 \
    TEST_F(Suite, EveryPlaceholderOfTheShotsIsListed) {                                                                        \
        Check({QStringLiteral("--only"), QStringLiteral(Prefix), QStringLiteral("--shard"), QStringLiteral(Shard)});            \
    }

VANTOR_PLACEHOLDER_SHARD(PlaceholdersAssessment1of2, "assessment-", "1/2")
VANTOR_PLACEHOLDER_SHARD(PlaceholdersAssessment2of2, "assessment-", "2/2")
VANTOR_PLACEHOLDER_SHARD(PlaceholdersClasses1of2, "classes-", "1/2")
VANTOR_PLACEHOLDER_SHARD(PlaceholdersClasses2of2, "classes-", "2/2")
VANTOR_PLACEHOLDER_SHOTS(PlaceholdersCrm, "crm-")
VANTOR_PLACEHOLDER_SHOTS(PlaceholdersDocuments, "documents-")
VANTOR_PLACEHOLDER_SHOTS(PlaceholdersFramework, "framework-")
VANTOR_PLACEHOLDER_SHARD(PlaceholdersMembers1of4, "members-", "1/4")
VANTOR_PLACEHOLDER_SHARD(PlaceholdersMembers2of4, "members-", "2/4")
VANTOR_PLACEHOLDER_SHARD(PlaceholdersMembers3of4, "members-", "3/4")
VANTOR_PLACEHOLDER_SHARD(PlaceholdersMembers4of4, "members-", "4/4")
VANTOR_PLACEHOLDER_SHOTS(PlaceholdersNutrition, "nutrition-")
VANTOR_PLACEHOLDER_SHARD(PlaceholdersPlans1of2, "plans-", "1/2")
VANTOR_PLACEHOLDER_SHARD(PlaceholdersPlans2of2, "plans-", "2/2")
VANTOR_PLACEHOLDER_SHOTS(PlaceholdersSales, "sales-")
VANTOR_PLACEHOLDER_SHOTS(PlaceholdersShell, "shell-")
VANTOR_PLACEHOLDER_SHOTS(PlaceholdersTraining, "training-")

// Every screen of the factory, opened bare from the main window, in shards
// (every n-th screen).
#define VANTOR_PLACEHOLDER_SCREENS(Suite, Shard)                                                                      \
    class Suite : public TPlaceholderCheck {};                                                                      \
    TEST_F(Suite, EveryPlaceholderOfTheFactorysScreensIsListed) {                                                   \
        Check({QStringLiteral("--screens"), QStringLiteral("--no-shots"), QStringLiteral("--shard"), QStringLiteral(Shard)}); \
    }
VANTOR_PLACEHOLDER_SCREENS(PlaceholdersFactory1of2, "1/2")
VANTOR_PLACEHOLDER_SCREENS(PlaceholdersFactory2of2, "2/2")

}  // namespace
