// The announcement of changed records: who a change touches and who made
// it, what the lists of the refresh broadcast are told, an announcement from
// a worker arriving on the GUI thread; a screen that follows them reloads at
// once, after its load, or when it shows again, and on nothing else; a
// dashboard list reloads on the kinds it shows and on nothing else.

#include "FrameworkTestUtil.h"
#include "Dashboard.Kit.h"
#include "Frame.h"

#include "Frame.DashboardList.h"
#include "Frame.SearchParts.h"
#include "Record.Changes.h"
#include "Record.Follow.h"
#include "Sys.TaskRunner.h"
#include "iView.Refresh.h"

#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;
using K = TRecordChangeKind;

TEST(RecordChangeRules, TouchesTheCustomersItNamesOrAnyWhenItCannotName) {
    TRecordChange named;
    named.EntityIds = {7, 12};
    TRecordChange any;
    any.AnyEntity = true;
    struct TCase {
        const TRecordChange* Change;
        QList<qint64> Shown;
        bool Touches;
    };
    const TCase cases[] = {
        {&named, {7}, true},       {&named, {12, 99}, true},  // a member billed to another: either id
        {&named, {8}, false},      {&named, {}, false},       {&named, {0}, false},
        {&any, {3}, true},         {&any, {0}, false},  // nobody shown: nobody touched
    };
    for (const TCase& c : cases) EXPECT_EQ(c.Change->TouchesAny(c.Shown), c.Touches) << c.Shown.size();
}

TEST(RecordChangeRules, KnowsWhetherAScreenOrOneOfItsPartsMadeIt) {
    QObject screen;
    auto* tab = new QObject(&screen);
    auto* viewModel = new QObject(tab);
    QObject other;
    TRecordChange c;
    c.Source = viewModel;
    EXPECT_TRUE(c.IsFrom(viewModel));
    EXPECT_TRUE(c.IsFrom(tab));
    EXPECT_TRUE(c.IsFrom(&screen));
    EXPECT_FALSE(c.IsFrom(&other));
    EXPECT_FALSE(c.IsFrom(nullptr));
    // A source gone is nobody's.
    delete tab;
    EXPECT_FALSE(c.IsFrom(&screen));
}

// A window that takes the refresh broadcast's notices.
class TNoticeWindow : public QWidget, public iRefreshGenericSearch {
public:
    QStringList Notices;
    void RefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName, TSearchUpdateType) override {
        Notices << QStringLiteral("%1:%2:%3").arg(aTableName).arg(int(aSearchType)).arg(aId);
    }
};

TEST(RecordChanges, TellsTheListenersOnceAndTheListsOfTheirTables) {
    TNoticeWindow window;
    QList<TRecordChange> heard;
    QObject listener;
    QObject::connect(&TRecordChanges::GetInstance(), &TRecordChanges::Changed, &listener,
                     [&heard](const TRecordChange& aChange) { heard << aChange; });
    const QString doc = QString::number(int(TSearchType::Documen)), entity = QString::number(int(TSearchType::Entity));
    struct TCase {
        K Kind;
        QList<qint64> Entities;
        QStringList Notices;
    };
    const TCase cases[] = {
        {K::Document, {5, 0, 5, 9}, {QStringLiteral("TDocumen:%1:0").arg(doc)}},
        {K::Payment, {5}, {QStringLiteral("TDocumen:%1:0").arg(doc)}},
        {K::CreditNote, {5}, {QStringLiteral("TDocumen:%1:0").arg(doc)}},
        {K::DirectDebit, {}, {QStringLiteral("TDocumen:%1:0").arg(doc)}},
        // One member named: the lists refresh that row; several: the whole list.
        {K::MemberState, {41}, {QStringLiteral("TMemberView:%1:41").arg(entity)}},
        {K::MemberState, {41, 42}, {QStringLiteral("TMemberView:%1:0").arg(entity)}},
        {K::Plan, {41}, {}},
        {K::Quota, {41}, {}},
        // Their screens follow them themselves: no list of the broadcast is told.
        {K::PendingProduct, {41}, {}},
        {K::PayLink, {41}, {}},
        {K::CashMovement, {}, {}},
        {K::SupplierDocument, {77}, {}},
        {K::Prospect, {41, 90}, {}},
    };
    for (const TCase& c : cases) {
        heard.clear();
        window.Notices.clear();
        TRecordChanges::Announce(c.Kind, &listener, c.Entities, {0, 30, 30});
        ASSERT_EQ(heard.size(), 1) << int(c.Kind);
        EXPECT_EQ(heard.first().Kind, c.Kind);
        QList<qint64> once;
        for (qint64 id : c.Entities)
            if (id != 0 && !once.contains(id)) once << id;
        EXPECT_EQ(heard.first().EntityIds, once) << "no 0, each once";
        EXPECT_EQ(heard.first().DocumentIds, QList<qint64>{30});
        EXPECT_TRUE(heard.first().IsFrom(&listener));
        EXPECT_EQ(window.Notices, c.Notices) << int(c.Kind);
    }
}

TEST(RecordChanges, AnAnnouncementFromAWorkerArrivesOnTheGuiThread) {
    QObject listener;
    QThread* heardOn = nullptr;
    int heard = 0;
    QObject::connect(&TRecordChanges::GetInstance(), &TRecordChanges::Changed, &listener, [&](const TRecordChange& aChange) {
        heardOn = QThread::currentThread();
        heard += aChange.Kind == K::Plan ? 1 : 0;
    });
    std::unique_ptr<QThread> worker(QThread::create([] { TRecordChanges::Announce(K::Plan, nullptr, {3}); }));
    worker->start();
    ASSERT_TRUE(worker->wait(10000));
    EXPECT_EQ(heard, 0) << "not told on the worker";
    ASSERT_TRUE(WaitUntil([&] { return heard == 1; }));
    EXPECT_EQ(heardOn, QThread::currentThread());
}

// A screen that counts the loads its follower asks of it; its task runner
// stands for its loads (a job held back is a load under way).
struct TFollowedScreen {
    QWidget Screen;
    TTaskRunner* Tasks = new TTaskRunner(&Screen);
    QObject* ViewModel = new QObject(&Screen);
    int Loads = 0;
    bool Ready = true;
    QList<qint64> Shown{7};
    TRecordFollower* Follower;
    explicit TFollowedScreen(QList<TRecordChangeKind> aKinds)
        : Follower(new TRecordFollower(&Screen, std::move(aKinds), [this] { ++Loads; }, Tasks)) {
        Follower->SetReady([this] { return Ready; });
        Follower->SetCustomers([this] { return Shown; });
        Screen.resize(200, 100);
        Screen.show();
    }
    // A load under way until Release.
    void StartLoad() {
        Tasks->Hold();
        Tasks->Run(QStringLiteral("load"), [] {}, [] {});
    }
};

TEST(RecordFollower, ReloadsTheScreenOnAChangeItShowsAndNotOnItsOwnNorOnOthers) {
    TFollowedScreen s({K::Document, K::Payment});
    QObject elsewhere;
    struct TCase {
        const char* Name;
        K Kind;
        const QObject* Source;
        QList<qint64> Customers;
        bool AnyEntity;
        int Loads;
    };
    const TCase cases[] = {
        {"a sale of its customer", K::Document, &elsewhere, {7}, false, 1},
        {"a receipt, source unknown", K::Payment, nullptr, {7, 8}, false, 1},
        {"a run that names nobody", K::Payment, &elsewhere, {}, true, 1},
        {"another customer's", K::Document, &elsewhere, {8}, false, 0},
        {"a kind it does not show", K::Quota, &elsewhere, {7}, false, 0},
        {"its own view model's write", K::Document, s.ViewModel, {7}, false, 0},
    };
    for (const TCase& c : cases) {
        s.Loads = 0;
        TRecordChange change;
        change.Kind = c.Kind;
        change.Source = c.Source;
        change.EntityIds = c.Customers;
        change.AnyEntity = c.AnyEntity;
        TRecordChanges::GetInstance().Announce(change);
        EXPECT_EQ(s.Loads, c.Loads) << c.Name;
        EXPECT_FALSE(s.Follower->IsWaiting()) << c.Name;
    }
    EXPECT_EQ(s.Follower->Reloads(), 3);
    EXPECT_EQ(TRecordFollower::Of(&s.Screen), QList<TRecordFollower*>{s.Follower});
}

TEST(RecordFollower, AChangeDuringALoadReloadsOnceTheLoadEnded) {
    TFollowedScreen s({K::Quota});
    s.StartLoad();
    TRecordChanges::Announce(K::Quota, nullptr, {7});
    TRecordChanges::Announce(K::Quota, nullptr, {7});
    EXPECT_EQ(s.Loads, 0) << "the load under way may have read before the write";
    EXPECT_TRUE(s.Follower->IsWaiting());
    s.Tasks->Release();
    ASSERT_TRUE(WaitUntil([&] { return !s.Tasks->IsBusy(); }));
    EXPECT_EQ(s.Loads, 1) << "once for both";
    EXPECT_FALSE(s.Follower->IsWaiting());
}

TEST(RecordFollower, AHiddenScreenReloadsOnceWhenItShowsAgain) {
    TFollowedScreen s({K::MemberState});
    s.Screen.hide();
    TRecordChanges::Announce(K::MemberState, nullptr, {7});
    TRecordChanges::Announce(K::MemberState, nullptr, {7});
    EXPECT_EQ(s.Loads, 0);
    EXPECT_TRUE(s.Follower->IsWaiting());
    s.Screen.show();
    EXPECT_EQ(s.Loads, 1);
    s.Screen.hide();
    s.Screen.show();
    EXPECT_EQ(s.Loads, 1) << "nothing changed meanwhile";

    // Shown while a load runs: it waits for the load's end.
    s.Screen.hide();
    TRecordChanges::Announce(K::MemberState, nullptr, {7});
    s.StartLoad();
    s.Screen.show();
    EXPECT_EQ(s.Loads, 1);
    s.Tasks->Release();
    ASSERT_TRUE(WaitUntil([&] { return !s.Tasks->IsBusy(); }));
    EXPECT_EQ(s.Loads, 2);

    // Hidden while a load runs: the end of the load leaves it for the show.
    s.StartLoad();
    TRecordChanges::Announce(K::MemberState, nullptr, {7});
    s.Screen.hide();
    s.Tasks->Release();
    ASSERT_TRUE(WaitUntil([&] { return !s.Tasks->IsBusy(); }));
    EXPECT_EQ(s.Loads, 2);
    s.Screen.show();
    EXPECT_EQ(s.Loads, 3);
}

TEST(RecordFollower, ALoadOutsideItsTaskRunnerHoldsTheChangeUntilTheScreenSaysItEnded) {
    TFollowedScreen s({K::Plan});
    bool loading = true;
    s.Follower->SetBusy([&loading] { return loading; });
    TRecordChanges::Announce(K::Plan, nullptr, {7});
    EXPECT_EQ(s.Loads, 0);
    EXPECT_TRUE(s.Follower->IsWaiting());
    s.Follower->LoadEnded();
    EXPECT_EQ(s.Loads, 0) << "another of its loads still runs";
    loading = false;
    s.Follower->LoadEnded();
    EXPECT_EQ(s.Loads, 1);
    EXPECT_FALSE(s.Follower->IsWaiting());
    s.Follower->LoadEnded();
    EXPECT_EQ(s.Loads, 1) << "nothing waited";
}

// A dashboard tab marks its own loads (StartLoadingData): a change that came
// meanwhile loads when the tab says its load stopped, not at some later idle
// of a task runner.
TEST(RecordFollower, ATabsOwnLoadHoldsTheChangeUntilItStops) {
    TfrFrame tab;
    int loads = 0;
    TRecordFollower* follower = DashboardKit::FollowRecords(tab, {K::Plan}, [&loads] { ++loads; }, nullptr);
    tab.resize(200, 100);
    tab.show();
    tab.StartLoadingData();
    TRecordChanges::Announce(K::Plan, nullptr, {7});
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(follower->IsWaiting());
    tab.StopLoadingData();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(follower->IsWaiting());
    tab.StopLoadingData();
    EXPECT_EQ(loads, 1) << "nothing waited";
}

TEST(RecordFollower, TheWritesItSkipsAreThoseOfItsOwner) {
    TFollowedScreen s({K::Plan});
    TRecordChanges::Announce(K::Plan, s.ViewModel, {7});
    EXPECT_EQ(s.Loads, 0) << "the screen's own part";
    // A figure the server keeps, read again whoever wrote.
    s.Follower->SetOwner(nullptr);
    TRecordChanges::Announce(K::Plan, s.ViewModel, {7});
    EXPECT_EQ(s.Loads, 1);
    // A part that reloads itself after its own writes.
    s.Follower->SetOwner(s.ViewModel);
    TRecordChanges::Announce(K::Plan, s.ViewModel, {7});
    TRecordChanges::Announce(K::Plan, &s.Screen, {7});
    EXPECT_EQ(s.Loads, 2) << "the screen's other writes count";
}

TEST(RecordFollower, AScreenNotReadyLeavesTheChangeToTheUsersOwnLoad) {
    TFollowedScreen s({K::CashMovement});
    s.Ready = false;
    TRecordChanges::Announce(K::CashMovement, nullptr, {7});
    EXPECT_EQ(s.Loads, 0);
    EXPECT_FALSE(s.Follower->IsWaiting());
    s.Ready = true;
    TRecordChanges::Announce(K::CashMovement, nullptr, {7});
    EXPECT_EQ(s.Loads, 1);
}

// A dashboard list of no rows that counts its loads; its own view model
// stands for the lists' batches.
class TCountingList : public TDashboardListFrame {
public:
    TCountingList(QList<TRecordChangeKind> aReloadOn, std::shared_ptr<std::atomic<int>> aQueries)
        : TDashboardListFrame(nullptr, MakeViewModel(), Look(std::move(aReloadOn)), {}, {}), FQueries(std::move(aQueries)) {
        Start();
    }
    QString Refusal;

protected:
    TDashboardListViewModel::TQuery Query() override {
        auto queries = FQueries;
        return [queries] {
            ++*queries;
            return TDashboardLoaded{};
        };
    }
    QString LoadRefusal() const override { return Refusal; }

private:
    static TDashboardListViewModel* MakeViewModel() {
        return new TDashboardListViewModel({TGridField{QStringLiteral("Name"), QStringLiteral("Nome"), 120}},
                                           [](const TDBObject&, int) { return QVariant(); }, {}, {}, {});
    }
    static TDashboardListLook Look(QList<TRecordChangeKind> aReloadOn) {
        TDashboardListLook l;
        l.Title = QStringLiteral("Lista");
        l.ReloadOn = std::move(aReloadOn);
        return l;
    }
    std::shared_ptr<std::atomic<int>> FQueries;
};

TEST(DashboardListReload, ReloadsOnTheKindsItShowsNotOnItsOwnNorWhileItsFiltersAreOpen) {
    auto queries = std::make_shared<std::atomic<int>>(0);
    TCountingList list(RecordChangeKinds::Documents(), queries);
    list.resize(900, 600);
    list.show();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(*queries, 1) << "the first load";
    QObject elsewhere;
    const auto announce = [&](K aKind, const QObject* aSource) {
        TRecordChanges::Announce(aKind, aSource, {4});
        EXPECT_TRUE(WaitForTasks());
    };
    announce(K::Document, &elsewhere);
    EXPECT_EQ(*queries, 2);
    announce(K::CreditNote, nullptr);
    EXPECT_EQ(*queries, 3);
    announce(K::MemberState, &elsewhere);
    EXPECT_EQ(*queries, 3) << "not a kind it shows";
    announce(K::Payment, list.ListViewModel());
    EXPECT_EQ(*queries, 3) << "its own batch reloads it already";
    // The filters open: "Ver resultados" loads what the user chooses.
    list.mtvFilter->Open();
    announce(K::Document, &elsewhere);
    EXPECT_EQ(*queries, 3);
    list.mtvFilter->Close();
    // Filters it would refuse: no load, no popup.
    list.Refusal = QStringLiteral("A data inicial é superior à data final");
    announce(K::Document, &elsewhere);
    EXPECT_EQ(*queries, 3);
    EXPECT_FALSE(list.IsPopupOpen(TfrFrame::TBasePopup::Info));
    list.Refusal.clear();

    // A change while the list loads: loaded again once that load is in.
    TTaskRunner& tasks = list.ListViewModel()->Tasks();
    tasks.Hold();
    TRecordChanges::Announce(K::Document, &elsewhere, {4});  // starts a load, held back
    TRecordChanges::Announce(K::Payment, &elsewhere, {4});   // comes during it
    tasks.Release();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(*queries, 5);

    // A list that shows none of these kinds never listens.
    auto others = std::make_shared<std::atomic<int>>(0);
    TCountingList plain({}, others);
    ASSERT_TRUE(WaitForTasks());
    announce(K::Document, &elsewhere);
    EXPECT_EQ(*others, 1);
}

}  // namespace
