// The direct-debit items and the online payments against the stand-in with
// the demo's history (made here after the sales customers): a member's items
// in every state, the requests by state and type, one detail, and the links
// of the list.

#include "PlansTestSupport.h"

#include "DB.Schema.h"
#include "Frame.DebItemSearch.h"
#include "Frame.MBPayDetail.h"
#include "Frame.MBPaySearch.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Server.DocumentHistory.h"
#include "Server.SalesKit.h"
#include "ViewModel.DebItemSearch.h"
#include "ViewModel.MBPayDetail.h"
#include "ViewModel.MBPaySearch.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QLabel>

namespace {

using PlansTest::WaitForTasks;

// Drives the two list frames and the payment detail from filter to grid against one seeded store.
// A test sets the filters, refreshes, waits for the background tasks, and only then reads the rows
// and labels, comparing them with fixed figures or with counts queried from the store. Clicked
// links go two ways: a related record reaches the test through the callback given to the frame,
// while a request's own link loads the detail inside the frame. The seeding is shared by the tests
// of a run, so they rely on its records staying in place.
class PayListsStandIn : public PlansTest::TPlansStandIn {
protected:
    void SetUp() override {
        TPlansStandIn::SetUp();
        // The flag lasts for the whole process while the fixture is made anew for each test, so
        // the seed is stored once but the member is looked up each time. It is set before the
        // seeding runs, so a failed seeding is not tried again.
        static bool seeded = false;
        if (!seeded) {
            seeded = true;
            RunOnServer([](TVantorService& s) {
                TServerStore& store = s.Store();
                store.Begin();
                SalesKit::SeedSaleCustomers(store);
                DocumentHistory::SeedDocumentHistory(store);
                store.Commit();
            });
        }
        Holder = qint32(MemberId("V00002"));
        // A fatal failure in SetUp makes the framework skip the test's body, so no test runs with
        // a key of 0.
        ASSERT_GT(Holder, 0);
    }
    qint32 Holder = 0;
};

}  // namespace

TEST_F(PayListsStandIn, MembersDebitItemsOfThePeriod) {
    TFrameFilterParams p;
    p.EntityId = Holder;
    p.EntityName = QStringLiteral("Titular");
    p.StartDate = TDateTime::FromDate(QDate(2020, 1, 1));
    p.EndDate = TDateTime::FromDate(QDate(2030, 1, 1));
    // The frame loads from these parameters by itself; no refresh is needed before the first wait.
    TFrameDebItemSearch f(nullptr, p);
    // The tester follows the model's signals through later reloads too, and ends the process at
    // the first inconsistency. It is declared after the frame so that it is destroyed before the
    // model.
    QAbstractItemModelTester tester(f.ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(f.lblTitle()->text(), QStringLiteral("Titular"));
    ASSERT_EQ(f.ViewModel()->DebItemList().size(), 3);
    EXPECT_EQ(f.lblCount()->text(), QString::fromUtf8("3 DÉBITOS"));
    EXPECT_TRUE(f.grdData()->isEnabled());
    QSet<QString> states;
    // Without this flag the checks on the return record would pass unnoticed if no item had one.
    bool returned = false;
    for (const TDebItem* i : f.ViewModel()->DebItemList()) {
        states << TViewModelDebItemSearch::ItemStateIdDesc(*i);
        if (i->DebRetId()) {
            returned = true;
            EXPECT_EQ(i->DebRetId()->ReturnCode(), QStringLiteral("AM04"));
            EXPECT_FALSE(i->DebRetId()->Description().isEmpty());
        }
    }
    EXPECT_TRUE(returned);
    // The item of the cancelled collection shows the collection's state.
    EXPECT_EQ(states, (QSet<QString>{QStringLiteral("Cobrado"), QString::fromUtf8("Não cobrado"), QStringLiteral("Cancelado")}));

    // A new filter record on the open tab: an empty period.
    p.StartDate = TDateTime::FromDate(QDate(2001, 1, 1));
    p.EndDate = TDateTime::FromDate(QDate(2001, 1, 31));
    p.EntityName = QStringLiteral("Outro");
    f.RefreshFrame(p);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(f.lblCount()->text(), QString::fromUtf8("0 DÉBITOS"));
    EXPECT_FALSE(f.grdData()->isEnabled());
    EXPECT_EQ(f.lblTitle()->text(), QStringLiteral("Outro"));
}

TEST_F(PayListsStandIn, OnlinePaymentsByStateAndTypeAndOneDetail) {
    QList<TDBObject*> opened;
    TFrameMBPaySearch f(nullptr, [&](TDBObject* aRecord) { opened << aRecord; });
    f.resize(1300, 700);
    QAbstractItemModelTester tester(f.ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The load started by the constructor has to end before the filters change, so that its rows
    // are not taken for those of the wide period.
    ASSERT_TRUE(WaitForTasks());
    // The seeded requests are of the seed's days: a wide period, every club.
    f.ViewModel()->SetClub(-9999999, QStringLiteral("Todos"));
    f.deBeginDate()->setDate(QDate(2020, 1, 1));
    f.deEndDate()->setDate(QDate(2030, 1, 1));
    f.Refresh();
    ASSERT_TRUE(WaitForTasks());
    // Other seeds (the quota desk's links) add requests of their own: the
    // list holds every stored one.
    ASSERT_EQ(f.ViewModel()->MBPayList().size(), Scalar(QStringLiteral("SELECT count(*) FROM \"MBPay\"")).toInt());
    QSet<int> kinds;
    // Type and state are packed into one number, for example type 1 in state 3 gives 13. States
    // stay below 10, so no two pairs collide, and two types in five states give the 10 expected
    // below.
    for (const TMBPay* m : f.ViewModel()->MBPayList()) kinds << m->MBPayTypeId() * 10 + m->MBPayStatusId();
    EXPECT_EQ(kinds.size(), 10) << "both types in every state";

    // Setting a filter does not reload the list; the rows change after the refresh and the wait.
    f.ViewModel()->SetMBPayStatus(int(TMBPayStatus::mbpsPaid), QStringLiteral("Pago"));
    f.ViewModel()->SetMBPayType(int(TMBPayType::mbptPaymentOnline), QStringLiteral("Pagamentos por link"));
    f.Refresh();
    ASSERT_TRUE(WaitForTasks());
    const auto& paidList = f.ViewModel()->MBPayList();
    ASSERT_EQ(paidList.size(), Scalar(QStringLiteral("SELECT count(*) FROM \"MBPay\" WHERE \"MBPayStatusId\" = ? AND \"MBPayTypeId\" = ?"),
                                      {int(TMBPayStatus::mbpsPaid), int(TMBPayType::mbptPaymentOnline)})
                                   .toInt());
    for (const TMBPay* m : paidList) EXPECT_EQ(m->MBPayStatusId(), int(TMBPayStatus::mbpsPaid));
    // The demo's paid request is invoiced.
    int paidRow = -1;
    // Stops at the first paid request with an invoice. The row stays -1 if there is none, which
    // the assertion below catches before the list is indexed.
    for (int r = 0; r < paidList.size() && paidRow < 0; ++r)
        if (paidList.at(r)->InvoiceId()) paidRow = r;
    ASSERT_GE(paidRow, 0) << "a paid request carries its invoice";
    // This points into the view model's list, so it is read only before the next refresh.
    const TMBPay* paid = paidList.at(paidRow);
    EXPECT_FALSE(paid->InvoiceId()->DocumentNo().isEmpty());

    // The invoice and the party open through the host.
    f.grdData()->ClickLink(paidRow, QStringLiteral("InvoiceIdLink"));
    // The callback runs within the click, so no wait is needed here, unlike for the detail, which
    // loads in the background.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_NE(dynamic_cast<TInvoice*>(opened.first()), nullptr);
    EXPECT_EQ(DBObjectId(opened.first()), paid->InvoiceId()->Id());

    // The id opens its detail with its items.
    f.grdData()->ClickLink(paidRow, QStringLiteral("IdLink"));
    ASSERT_TRUE(WaitForTasks());
    // The frame itself is never shown, so plain visibility would be false; this asks whether the
    // detail would be visible if the frame were.
    EXPECT_TRUE(f.lytDetail()->isVisibleTo(&f));
    TFrameMBPayDetail* d = f.frmMBPayDetail();
    EXPECT_EQ(d->lblTitle()->text(), TViewModelMBPayDetail::Title(*paid));
    EXPECT_EQ(d->lblStatus()->text(), QStringLiteral("Pago"));
    EXPECT_EQ(d->lblInvoice()->text(), paid->InvoiceId()->DocumentNo());
    EXPECT_EQ(d->ViewModel()->Items()->RowCount(), 1);
    EXPECT_TRUE(d->lblRequest()->text().startsWith(QStringLiteral("Registado a: ")));

    // A request in error shows its message as plain text; a prospect's request opens the lead.
    f.ViewModel()->SetMBPayStatus(int(TMBPayStatus::mbpsError), QStringLiteral("Em erro"));
    f.ViewModel()->SetMBPayType(-9999999, QStringLiteral("Todos"));
    f.Refresh();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(f.ViewModel()->MBPayList().size(),
              Scalar(QStringLiteral("SELECT count(*) FROM \"MBPay\" WHERE \"MBPayStatusId\" = ?"), {int(TMBPayStatus::mbpsError)}).toInt());
    ASSERT_GE(f.ViewModel()->MBPayList().size(), 2);
    const QString link = f.ViewModel()->Rows()->DisplayText(0, 0);
    EXPECT_TRUE(link.startsWith(QStringLiteral("<a href=\"TMBPAY_")));
    const TMBPay* marked = nullptr;
    for (const TMBPay* m : f.ViewModel()->MBPayList())
        if (m->ErrorMessage().ValueOrDefault().contains(QStringLiteral("<MB>"))) marked = m;
    ASSERT_NE(marked, nullptr) << "the demo's request in error whose message holds markup";
    // The detail is loaded directly by key, without a click in the list, and replaces the request
    // shown before.
    d->RefreshFrame(qint32(marked->Id()));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(d->lblError()->text().contains(QStringLiteral("<MB>")));
    // Plain text format makes the label show "<MB>" literally; as rich text it could be taken for
    // a tag and vanish.
    EXPECT_EQ(d->lblError()->textFormat(), Qt::PlainText);

    f.ViewModel()->SetMBPayStatus(-9999999, QStringLiteral("Todos"));
    f.Refresh();
    ASSERT_TRUE(WaitForTasks());
    int prospects = 0;
    for (int r = 0; r < f.ViewModel()->MBPayList().size(); ++r) {
        // The party's class tells a prospect from the other kinds; a request with another party,
        // or none, is skipped.
        if (!dynamic_cast<TProspec*>(f.ViewModel()->MBPayList().at(r)->EntityId())) continue;
        ++prospects;
        // The list still holds the invoice opened earlier, so it is emptied for the count of 1 to
        // mean this click.
        opened.clear();
        f.grdData()->ClickLink(r, QStringLiteral("EntityIdLink"));
        ASSERT_EQ(opened.size(), 1);
        EXPECT_NE(dynamic_cast<TProspec*>(opened.first()), nullptr);
        break;
    }
    // The loop ends at the first prospect, so 1 means that at least one was found, not that the
    // store holds just one.
    EXPECT_EQ(prospects, 1);
}

TEST_F(PayListsStandIn, AnEmptyListOpensNothing) {
    QList<TDBObject*> opened;
    TFrameMBPaySearch f(nullptr, [&](TDBObject* aRecord) { opened << aRecord; });
    f.deBeginDate()->setDate(QDate(2001, 1, 1));
    f.deEndDate()->setDate(QDate(2001, 1, 2));
    ASSERT_TRUE(WaitForTasks());
    // The dates were changed after the frame was built, so this refresh makes sure that the empty
    // period is the one loaded.
    f.Refresh();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(f.ViewModel()->MBPayList().isEmpty());
    EXPECT_FALSE(f.grdData()->isEnabled());
    // The handler is called directly because the grid has no row to click. Row 0 does not exist,
    // so both links must return without opening a record or the detail.
    f.LinkClick(0, QStringLiteral("IdLink"));
    f.LinkClick(0, QStringLiteral("InvoiceIdLink"));
    EXPECT_FALSE(f.lytDetail()->isVisibleTo(&f));
    EXPECT_TRUE(opened.isEmpty());
}
