// The runs list as the program builds it, offscreen against the stand-in:
// the period, the account, "Mostrar cancelados", sorting, and "Novo" while
// a collection job runs (the wait layer, then a new run once it ends).

#include "DebitTestSupport.h"

#include "DB.Client.DirectDebit.h"

#include <thread>

#include "Frame.Debit.Search.h"
#include "Frame.FilterParams.h"
#include "Frame.SearchParts.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Ui.Widgets.h"
#include "ViewModel.Debit.Search.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QLabel>
#include <QTimer>

namespace {

using namespace DebitTest;

class DebitSearch : public TDebitSteps {
protected:
    std::unique_ptr<TFrameDebitSearch> Open(QList<TDBObject*>& aOpened) {
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDebitSearch"));
        // EXPECT and a plain return, because the ASSERT macros return void and do not compile in a
        // function that returns a value.
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        TScreenHost host;
        host.FrameShortcut = [&aOpened](TDBObject* aRecord) { aOpened << aRecord; };
        TFrameFilterParams p;
        p.StartDate = TDateTime::FromDate(QDate::currentDate().addYears(-1));
        p.EndDate = TDateTime::FromDate(QDate::currentDate().addYears(1));
        TScreenArgs args;
        args.SetParams(p);
        std::unique_ptr<TFrameDebitSearch> f(static_cast<TFrameDebitSearch*>(entry->Make(host, args)));
        f->resize(1300, 700);
        EXPECT_TRUE(WaitForTasks());
        return f;
    }
    static QList<qint64> Ids(const TFrameDebitSearch& f) {
        QList<qint64> ids;
        for (const TDebit* d : f.ViewModel()->DebitList()) ids << d->Id();
        return ids;
    }
};

}  // namespace

TEST_F(DebitSearch, PeriodCancelledSortsAndOpening) {
    TViewModelDebitCRUD open, cancelled;
    WaitingReturn(open, MakePayers(20, 3));
    ASSERT_TRUE(Create(cancelled, MakePayers(21, 3)).first);
    ASSERT_TRUE(Step([&](auto aDone, auto aFailed) { cancelled.Delete(aDone, aFailed); }).first);
    const qint64 openId = open.Debit()->Id(), cancelledId = cancelled.Debit()->Id();

    QList<TDBObject*> opened;
    auto f = Open(opened);
    ASSERT_TRUE(f);
    // Fatal mode aborts at the first inconsistent signal, so the tester also watches the reloads
    // and sorts further down.
    QAbstractItemModelTester tester(f->ViewModel()->DebitModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(f->lblTitle->text(), QStringLiteral("Lista de Processamentos DD"));
    EXPECT_TRUE(Ids(*f).contains(openId));
    EXPECT_FALSE(Ids(*f).contains(cancelledId)) << "cancelled runs hidden";
    // Until the user sorts, the newest first: by the collection date, else
    // the processing date, the newer run first on the same day.
    {
        QList<QPair<TDateTime, qint64>> shown;
        for (const TDebit* d : f->ViewModel()->DebitList())
            shown << qMakePair(d->RequestedCollection().IsZero() ? d->Processing() : d->RequestedCollection(), d->Id());
        ASSERT_GT(shown.size(), 1);
        // Pairs compare by date first and id second. Read from the back they must ascend: on the
        // same day run 9 stands above run 7.
        EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
    }
    EXPECT_EQ(f->lblCount->text(), TViewModelDebitSearch::CountText(int(f->ViewModel()->DebitList().size())));
    const int row = int(Ids(*f).indexOf(openId));
    TDebitListModel* m = f->ViewModel()->DebitModel();
    EXPECT_TRUE(m->Value(row, 0).toString().contains(QStringLiteral("SEPA%1").arg(openId)));
    EXPECT_EQ(m->Value(row, 1).toString(), QDate::currentDate().addDays(10).toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_TRUE(m->Value(row, 6).toString().startsWith(QStringLiteral("<IMG src=\"dtsWaitingReturn\">")));

    f->btnFilterCanceled->click();
    f->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(Ids(*f).contains(cancelledId));

    // Two clicks on the total: ascending, then descending.
    ASSERT_TRUE(f->ViewModel()->SortByColumn(QStringLiteral("ControlSum"), false));
    // Reads the list afresh at each call, so it has to be called again after every sort or reload.
    const auto sums = [&] {
        QList<double> v;
        for (const TDebit* d : f->ViewModel()->DebitList()) v << d->ControlSum();
        return v;
    };
    QList<double> shown = sums();
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // The same column again turns the direction round.
    ASSERT_TRUE(f->ViewModel()->SortByColumn(QStringLiteral("ControlSum"), false));
    shown = sums();
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
    // This column is refused as a sort key, and the refusal leaves the total's descending order in
    // place, as the reload below confirms.
    EXPECT_FALSE(f->ViewModel()->SortByColumn(QStringLiteral("RequestedCollection"), false));
    // A reload keeps the user's column and direction.
    f->RefreshSearch();
    ASSERT_TRUE(WaitForTasks());
    shown = sums();
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));

    // Another account: none of these runs.
    TAccBank other;
    other.SetId(987654);
    other.SetDescription(QStringLiteral("Outra"));
    TSearchedObject picked;
    picked.Object = &other;
    f->SearchObject(picked);
    f->RefreshSearch();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(f->ViewModel()->DebitList().empty());
    EXPECT_EQ(f->lblCount->text(), QStringLiteral("0 Processamentos DD"));
    EXPECT_FALSE(f->grdData->isEnabled());
}

TEST_F(DebitSearch, NewWaitsWhileAJobRuns) {
    QList<TDBObject*> opened;
    auto f = Open(opened);
    ASSERT_TRUE(f);
    // A short interval, so the retry comes soon after the job ends.
    f->tmrNewDebit->setInterval(30);
    {
        TJobGate gate;
        // Another user's run, held on the server.
        std::thread other([payers = MakePayers(22, 3)] {
            TDebit d;
            TAccBank bank;
            bank.SetId(payers.Account);
            d.SetAccBankId(&bank);
            d.SetStartPeriod(TDateTime::FromDate(payers.Month));
            d.SetEndPeriod(TDateTime::FromDate(payers.Month.addDays(20)));
            try {
                // The call blocks while the gate holds the job, hence the separate thread. An
                // exception leaving a std::thread would end the whole program, so it is swallowed
                // here.
                TDBClientDirectDebit().PrePrepare(&d);
            } catch (...) {
            }
        });
        const bool held = WaitUntil([&] { return gate.Waiting() == 1; });
        // Not an ASSERT: returning early would destroy a thread that is still joinable, which
        // terminates the program. The gate must be opened and the thread joined on every path.
        EXPECT_TRUE(held);
        if (held) f->btnAdd->click();
        EXPECT_TRUE(WaitUntil([&] { return !f->gplWait->isHidden(); }));
        EXPECT_EQ(f->lblWait->text(), QStringLiteral("Débito em processamento. Por favor aguarde"));
        EXPECT_TRUE(opened.isEmpty());
        gate.Open();
        other.join();
    }
    ASSERT_TRUE(WaitUntil([&] { return !opened.isEmpty(); }, 20000));
    EXPECT_TRUE(f->gplWait->isHidden());
    auto* run = dynamic_cast<TDebit*>(opened.front());
    ASSERT_NE(run, nullptr);
    // Id 0 means a fresh, unsaved run, not the one the other user has just made.
    EXPECT_EQ(run->Id(), 0);
}

TEST_F(DebitSearch, CancelStopsWaiting) {
    QList<TDBObject*> opened;
    auto f = Open(opened);
    ASSERT_TRUE(f);
    // The wait layer is raised directly, with no job running, so only the button can take it down.
    f->ShowWaiting();
    f->btnCancelWait->click();
    EXPECT_TRUE(f->gplWait->isHidden());
    EXPECT_FALSE(f->tmrLoadData->isActive());
}
