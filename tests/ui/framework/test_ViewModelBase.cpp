// The view-model base: what it owns dies with it, in order; its jobs reach
// the stand-in server on their own connections and come back to the GUI thread.

#include "DB.Client.Club.h"
#include "DataClientStandIn.h"
#include "FrameworkTestUtil.h"
#include "Sys.Connection.h"
#include "SysVarRestConnection.h"
#include "ViewModel.Base.h"

#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Writes its name into a shared log when it dies.
struct TTrace {
    TTrace(QStringList& aLog, const QString& aName) : Log(aLog), Name(aName) {}
    TTrace(const TTrace&) = delete;
    ~TTrace() { Log << Name; }
    QStringList& Log;
    QString Name;
};

class TClubsViewModel : public TViewModelBase {
public:
    explicit TClubsViewModel(QStringList& aLog) : FOwn(aLog, QStringLiteral("member")) {
        GarbageCollector().Add(std::make_unique<TTrace>(aLog, QStringLiteral("collected 1")));
        GarbageCollector().Add(std::make_unique<TTrace>(aLog, QStringLiteral("collected 2")));
    }

    // The club names, loaded in a job with a data client of its own; the
    // client and its list stay with the view model while they are shown.
    void Load() {
        Tasks().Run(
            QStringLiteral("load"),
            [] {
                TLoaded loaded;
                loaded.Thread = QThread::currentThread();
                loaded.Client = std::make_unique<TDBClientClub>();
                loaded.Clubs = loaded.Client->GetAll(false);
                return loaded;
            },
            [this](TLoaded&& aLoaded) {
                FLoaded = std::move(aLoaded);
                for (TClub* club : *FLoaded.Clubs) Names << club->Name();
            },
            [this](const QString& aError) { Error = aError; });
    }

    QStringList Names;
    QString Error;
    QThread* WorkThread() const { return FLoaded.Thread; }

private:
    struct TLoaded {
        QThread* Thread = nullptr;
        std::unique_ptr<TDBClientClub> Client;
        std::unique_ptr<TDBList<TClub>> Clubs;
    };
    TTrace FOwn;
    TLoaded FLoaded;
};

class ViewModelStandInTest : public DCTest::TStandInFixture {};

}  // namespace

TEST(ViewModelBaseTest, RegisteredObjectsDieAfterTheViewModelsOwnMembersNewestFirst) {
    QStringList log;
    {
        TClubsViewModel viewModel(log);
        EXPECT_EQ(viewModel.GarbageCollector().Count(), 2);
    }
    EXPECT_EQ(log, (QStringList{QStringLiteral("member"), QStringLiteral("collected 2"), QStringLiteral("collected 1")}));
}

TEST_F(ViewModelStandInTest, AJobLoadsFromTheServerOnAWorkerConnection) {
    QStringList log;
    TClubsViewModel viewModel(log);
    viewModel.Load();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(30000));
    EXPECT_TRUE(viewModel.Error.isEmpty()) << viewModel.Error.toStdString();
    EXPECT_TRUE(viewModel.Names.contains(QStringLiteral("Clube Centro"))) << viewModel.Names.join(", ").toStdString();
    EXPECT_NE(viewModel.WorkThread(), nullptr);
    EXPECT_NE(viewModel.WorkThread(), QCoreApplication::instance()->thread());
}

TEST_F(ViewModelStandInTest, AServerFailureReachesTheViewModelAsItsText) {
    // Signed out and pointed at a port nobody listens on: the sign-in fails.
    QStringList log;
    TClubsViewModel viewModel(log);
    TSysConnection::GetInstance().ResetForTests();
    TSysVarRestConnection::GetInstance().SetPort(1);
    viewModel.Load();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
    EXPECT_TRUE(viewModel.Names.isEmpty());
    EXPECT_FALSE(viewModel.Error.trimmed().isEmpty());
}
