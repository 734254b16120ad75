// The sales screen against the stand-in, opened through the screen factory
// as the program opens it and clicked as a user clicks: the inert screen,
// a walk-in sale paid in cash with change (ticket printed), a member's quota
// paid by card (the quota paid, the tab closed), a pending product settled,
// a sale paid later (no receipt, a current-account entry, the balance
// warning next time), a billing group, a refused save that keeps the sale;
// and, through the view model, the same document sent twice and two
// counters selling one quota.

#include "../framework/FrameworkTestGate.h"
#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"
#include "Sys.FormatSettings.h"
#include "PrintTestUtil.h"

#include "DB.Client.DocSct.h"
#include "DB.Schema.h"
#include "DB.Client.PayMech.h"
#include "Frame.AccMov.h"
#include "Frame.CashMovements.h"
#include "ViewModel.CashMovements.h"
#include "Frame.AccMovItem.h"
#include "Frame.DocumenItem.h"
#include "Frame.HeaderEntity.h"
#include "Frame.PenProdSale.h"
#include "Frame.PerpayV2.h"
#include "Frame.ProductSearch.h"
#include "Frame.SalesCRUD.h"
#include "Grid.View.h"
#include "Ui.GlyphButton.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Screen.Unbuilt.h"
#include "iNotesTab.h"
#include "Server.SalesKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.ChooseDocSettAndDocSct.h"
#include "Frame.ChooseDocSettAndDocSct.h"
#include "Frame.Documen.h"
#include "ViewModel.Invoice.CRUD.h"
#include "ViewModel.PenProdSale.h"
#include "ViewModel.SalesCRUD.h"
#include "ViewModel.ProductSearch.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <atomic>
#include <optional>

#include <gtest/gtest.h>

#include <list>

namespace {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

// A stand-in that answers one method slowly: its calls wait until the gate opens.
class TSlowMethod : public FrameworkTest::TGate {
public:
    // The lambda copies the hook and the method name, so it keeps no reference to this object. The
    // name is compared exactly: calls to other methods pass straight through, and a test can hold
    // one read back while the rest of the screen goes on working.
    explicit TSlowMethod(const QString& aMethod) {
        TVantorService::SetBeforeCall([hold = Hook(), aMethod](const QString&, const QString& aCalled) {
            if (aCalled == aMethod) hold();
        });
    }
    // The gate opens before the hook is removed, so calls already waiting in it are let go. A test
    // that leaves early through a failed ASSERT therefore does not leave a job blocked behind the
    // gate.
    ~TSlowMethod() {
        Open();
        TVantorService::SetBeforeCall({});
    }
};

// Counts every call the stand-in serves while it lives.
class TCallCounter {
public:
    TCallCounter() : F(std::make_shared<std::atomic<int>>(0)) {
        auto count = F;
        TVantorService::SetBeforeCall([count](const QString&, const QString&) { ++*count; });
    }
    ~TCallCounter() { TVantorService::SetBeforeCall({}); }
    int Count() const { return *F; }

private:
    std::shared_ptr<std::atomic<int>> F;
};

// Takes the screen's request to be closed and just counts it. The widget is not deleted here,
// because the fixture's unique_ptr owns it; a test reads Closed to learn whether the tab would
// have gone.
struct TSalesFlowHost : iDestroyFrame {
    int Closed = 0;
    void DestroyFrame(QWidget*) override { ++Closed; }
};

class SalesCRUDFlows : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        RunOnServer([](TVantorService& s) {
            TServerStore& store = s.Store();
            // The customers are seeded in one transaction on the server's side, before a screen
            // exists, so that the first lookup by code already finds them.
            store.Begin();
            SalesKit::SeedSaleCustomers(store);
            store.Commit();
        });
        auto& settings = TSysVarSettingsVantor::GetInstance();
        // The old values are read before the assertion below. GoogleTest runs TearDown even when
        // SetUp fails fatally, and TearDown writes these two back, so they have to hold the real
        // settings by then.
        FOldSector = settings.DocumenSector();
        FOldSetting = settings.DocumenSetting();
        // The club's series that offers the sales types.
        SeriesId = FrameworkTest::ClubCounterSeries();
        ASSERT_NE(SeriesId, 0);
        settings.SetDocumenSector(SeriesId);
        settings.SetDocumenSetting(-1);
        FCallbacks = std::make_shared<TSalesCallbacks>();
        // Records each call as the customer's id and the select flag, in the order they come. The
        // lambda holds the fixture's address, which is one reason the screen must be gone before
        // the fixture is.
        FCallbacks->RefreshCustomer = [this](qint64 aId, bool aSelect) { Refreshed << qMakePair(aId, aSelect); };
    }
    void TearDown() override {
        // The screen goes first, while the settings, the host and the callbacks it was given still
        // stand. The settings object is a singleton that outlives the test, so the sector and
        // setting are then put back for whichever test runs next.
        Frame.reset();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetDocumenSector(FOldSector);
        settings.SetDocumenSetting(FOldSetting);
    }

    // Finds the screen by its class name in the factory, makes it with this fixture's host and
    // callbacks, shows it and waits for its first load. A missing entry or a screen of another
    // type gives null after a recorded failure, so callers check Frame before they go on.
    TFrameSalesCRUD* Open(const TScreenArgs& aArgs) {
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameSalesCRUD"));
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        TScreenHost host;
        host.DestroyFrame = &Host;
        host.Sales = FCallbacks;
        // Make runs before reset deletes the previous screen, so for a moment both exist. A test
        // that needs the old screen gone before the new one is built calls Frame.reset() itself
        // first.
        Frame.reset(dynamic_cast<TFrameSalesCRUD*>(entry->Make(host, aArgs)));
        EXPECT_TRUE(Frame);
        if (!Frame) return nullptr;
        // The frame must really be shown: Click demands isVisible, which in Qt is true only when
        // the ancestors are visible too.
        Frame->resize(1366, 720);
        Frame->show();
        // Idle means two things at once: the screen is not loading and no task is outstanding. A
        // timeout is recorded but does not stop the test, and the frame is still returned.
        EXPECT_TRUE(WaitUntil([&] { return !Frame->IsLoadingData() && TTaskRunner::Outstanding() == 0; }, 20000));
        return Frame.get();
    }
    static TScreenArgs ForCustomer(qint64 aCustomer) {
        TScreenArgs a;
        a.Set(QStringLiteral("Customer"), aCustomer);
        return a;
    }
    // A QVariant that holds nothing converts to 0, so an empty result reads as id 0. That is why
    // tests check a looked-up id against 0 before using it; without the check, a later failure
    // would point at the wrong place.
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    static qint64 CustomerByCode(const char* aCode) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)});
    }
    static qint64 ProductByCode(const char* aCode) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ?"), {QString::fromLatin1(aCode)});
    }
    // The same idle test as in Open, returned as a bool so that callers can ASSERT on it. It tells
    // that nothing is running, not that a certain effect has happened; where a test needs the
    // effect, it waits for that first.
    bool Settled() { return WaitUntil([&] { return !Frame->IsLoadingData() && TTaskRunner::Outstanding() == 0; }, 20000); }
    template <typename T>
    T* Child(QWidget* aParent, const char* aName) {
        // findChild searches the whole tree below the parent and returns one match by type and
        // object name. Where a name occurs more than once, as with the lines' own total labels,
        // the caller has to pass a narrower parent.
        T* w = aParent->findChild<T*>(QString::fromLatin1(aName));
        EXPECT_NE(w, nullptr) << aName;
        return w;
    }
    // Clicks as a user could: the button must be enabled and visible, since click() on a disabled
    // button silently does nothing and the test would fail much later. An ASSERT here leaves this
    // helper only, so the calling test goes on. What the click starts in a job still needs Settled
    // afterwards.
    void Click(QWidget* aParent, const char* aName) {
        auto* b = Child<QAbstractButton>(aParent, aName);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled() && b->isVisible()) << aName;
        b->click();
    }
    // Gives the text of the screen's open notice, or an empty string when none is open. The
    // payment panel has notices of its own, which do not show up here; tests read those through
    // the panel's Dialog.
    QString Info() const {
        return Frame->IsPopupOpen(TfrFrame::TBasePopup::Info) ? Frame->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo() : QString();
    }
    // "RECEBER", a mechanism, the amount typed into its line.
    void PayWith(const char* aButton, const QString& aAmount) {
        // The panel must be closed on entry, because the same button closes an open one. The
        // assertion that it is open, after the wait, catches both that mistake and a sale refused
        // before payment.
        Click(Frame.get(), "btnSave");
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(Frame->IsPaymentOpen());
        Click(Frame->frmAccMov(), aButton);
        ASSERT_TRUE(Settled());
        const QList<TFrameAccMovItem*> lines = Frame->frmAccMov()->Lines();
        // One click on a mechanism gives one line, so the sale must have no payment line yet. With
        // an earlier line this count would be wrong and the amount would go into the wrong box.
        ASSERT_EQ(lines.size(), 1);
        // The box may already hold an amount, so its text is selected and the typing replaces it.
        // The keys go through the widget's own input handling, which is why callers must write the
        // amount with the locale's decimal separator.
        lines.first()->AmountBox()->selectAll();
        QTest::keyClicks(lines.first()->AmountBox(), aAmount);
    }
    qint64 SaveAndWait() {
        // Starts at -1 because 0 is a real answer: a refused save reports 0 and a stored one its
        // document's id, and both end the wait. So a caller tells success by a result above 0,
        // while -1 means that no answer came.
        qint64 id = -1;
        // Connected after the click that starts the save, so a SaveFinished sent earlier would be
        // missed. Call this right after that click, with nothing in between that runs the event
        // loop.
        const auto c = QObject::connect(Frame.get(), &TFrameSalesCRUD::SaveFinished, Frame.get(), [&](qint32 aId, bool) { id = aId; });
        EXPECT_TRUE(WaitUntil([&] { return id >= 0; }, 20000));
        // The lambda writes to a local by reference, and the screen lives on and may save again.
        // Without the disconnect, the next save would write into a variable that no longer exists.
        QObject::disconnect(c);
        EXPECT_TRUE(Settled());
        return id;
    }
    // A product, paid in cash with the exact amount, issued without printing.
    qint64 SellWater() {
        // The sale must be empty on entry: the wait below asks for exactly one line, so a line
        // left from before would make it time out. Returns the new document's id, as SaveAndWait
        // gives it.
        Frame->frmProduct()->ViewModel()->PickProductOnly(ProductByCode("AGUA50"));
        EXPECT_TRUE(WaitUntil([&] { return Frame->frmProduct()->ViewModel()->PendingPicks() == 0 && Frame->LineFrames().size() == 1; }, 20000));
        EXPECT_TRUE(Settled());
        const double total = Frame->ViewModel()->Invoice()->GrossTotal();
        // asprintf writes a point whatever the locale, so the point is swapped for the separator
        // the amount box expects. A total of 1.5 becomes "1.50", then "1,50" where the locale uses
        // a comma.
        PayWith("btnMoney", QString::asprintf("%.2f", total).replace(QLatin1Char('.'), QLocale().decimalPoint()));
        // Two clicks end a sale: the first moves the panel from payment to its confirmation tab,
        // the second picks the way to issue it and starts the save that SaveAndWait then follows.
        Click(Frame->frmAccMov(), "btnEndAction");
        Click(Frame->frmAccMov(), "btnEndWithoutPrint");
        return SaveAndWait();
    }
    // The customer the stand-in stored on a document (0: none).
    static qint64 StoredCustomer(qint64 aDocument) {
        // A document without a customer holds NULL here. Turned into 0, it compares directly with
        // what ShownCustomer and DocumentCustomer return for none.
        return Key(QStringLiteral("SELECT COALESCE(\"EntityId\", 0) FROM \"Documen\" WHERE \"Id\" = ?"), {aDocument});
    }
    // The customer the header shows (0: none), with its name on screen.
    qint64 ShownCustomer() const {
        // Reads the customer the header holds and also checks that the name on screen belongs to
        // it. Just the first word of the label is compared with the start of the full name,
        // because the label leaves out middle names. With no customer the label must read as the
        // final consumer.
        const auto* e = dynamic_cast<const TEntity*>(Frame->frmHeaderEntity()->EntityID());
        const QString name = Frame->frmHeaderEntity()->lblName->text();
        // A customer shows by its first and last names.
        if (e) EXPECT_TRUE(!name.isEmpty() && e->Name().startsWith(name.section(QLatin1Char(' '), 0, 0))) << name.toStdString();
        else EXPECT_EQ(name, QStringLiteral("Consumidor Final"));
        return e ? e->Id() : 0;
    }
    // Gives 0 both for a document without a customer and while there is no document, so it can be
    // polled in a wait without a null check by the caller.
    qint64 DocumentCustomer() const {
        const TInvoice* invoice = Frame->ViewModel()->Invoice();
        return invoice && invoice->EntityId() ? invoice->EntityId()->Id() : 0;
    }

    // Declared before Frame on purpose of lifetime: members are destroyed in reverse order, so the
    // screen that points to this host goes first even if TearDown has not reset it.
    TSalesFlowHost Host;
    std::shared_ptr<TSalesCallbacks> FCallbacks;
    QList<QPair<qint64, bool>> Refreshed;
    std::unique_ptr<TFrameSalesCRUD> Frame;
    qint32 SeriesId = 0;
    int FOldSector = 0, FOldSetting = 0;
};

// A sale with a line not yet issued is an edit its tab asks about before
// closing (as an editor with changes); an empty sale, one whose lines were
// removed and one just issued ask nothing.
TEST_F(SalesCRUDFlows, ASaleWithALineIsAChangeUntilIssued) {
    Open(TScreenArgs());
    ASSERT_TRUE(Frame && Frame->ViewModel()->Invoice());
    EXPECT_FALSE(Frame->HasRealChanges()) << "an empty sale";
    Frame->frmProduct()->ViewModel()->PickProductOnly(ProductByCode("AGUA50"));
    ASSERT_TRUE(WaitUntil([&] { return Frame->frmProduct()->ViewModel()->PendingPicks() == 0 && Frame->LineFrames().size() == 1; }, 20000));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Frame->HasRealChanges()) << "a line in the sale";
    // The lines are removed before SellWater runs, which needs an empty sale. The removal is
    // waited for, and the question about changes is asked again only once the line frames are
    // gone.
    Frame->RemoveAllItem();
    ASSERT_TRUE(WaitUntil([&] { return Frame->LineFrames().isEmpty(); }));
    EXPECT_FALSE(Frame->HasRealChanges()) << "its lines removed";
    ASSERT_GT(SellWater(), 0);
    EXPECT_TRUE(WaitUntil([&] { return Frame->LineFrames().isEmpty() && !Frame->IsPaymentOpen(); }));
    EXPECT_FALSE(Frame->HasRealChanges()) << "issued: the next sale is empty";
}

TEST_F(SalesCRUDFlows, WithoutALocalDocumentTheClubsInvoiceReceiptIsProposed) {
    TSysVarSettingsVantor::GetInstance().SetDocumenSector(-9999997);
    TSysVarSettingsVantor::GetInstance().SetDocumenSetting(-9999997);
    TViewModelChooseDocSettAndDocSct::ClearCache();
    Open(TScreenArgs());
    ASSERT_TRUE(Frame);
    EXPECT_FALSE(Frame->IsWaitingForDocument());
    ASSERT_NE(Frame->ViewModel()->Invoice(), nullptr) << Info().toStdString();
    EXPECT_EQ(Frame->DocSettingId(), TViewModelChooseDocSettAndDocSct::StandardSalesType) << "the invoice-receipt";
    EXPECT_EQ(Frame->ViewModel()->Invoice()->DocSettId()->Id(), TViewModelChooseDocSettAndDocSct::StandardSalesType);
    // The proposal must come from the signed-in club: the chosen series is looked up in the table
    // and its club compared with the settings, so a series of another club would fail here even if
    // its document type were right.
    EXPECT_EQ(Key(QStringLiteral("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {Frame->DocSctorId()}),
              TSysVarSettingsVantor::GetInstance().ClubId())
        << "a series of the signed-in club";
    const auto proposed = TViewModelChooseDocSettAndDocSct::FindChoice(Frame->DocSctorId(), Frame->DocSettingId());
    // The expected text is built with the screen's own rule from the names of the proposed choice,
    // so this checks which series and type the message names. The next check holds the wording to
    // the place where the user can change it.
    EXPECT_EQ(Info(), TSalesCRUDRules::ProposedDocumentMessage(proposed.DocSct.Description(), proposed.DocSett.Description()));
    EXPECT_TRUE(Info().contains(QStringLiteral("Configurações > Opções Locais"))) << Info().toStdString();
    EXPECT_TRUE(Child<QWidget>(Frame.get(), "gplMenu")->isEnabled());
    EXPECT_EQ(TSysVarSettingsVantor::GetInstance().DocumenSector(), -9999997) << "proposed, not written for this computer";
    Frame->AutoHideDialog();
    // It sells.
    EXPECT_GT(SellWater(), 0) << Info().toStdString();
}

TEST_F(SalesCRUDFlows, NothingToProposeSaysWhatToChooseAndTheHeaderChoosesIt) {
    TSysVarSettingsVantor::GetInstance().SetDocumenSector(-9999997);
    const qint32 club = TSysVarSettingsVantor::GetInstance().ClubId();
    // The club's series, disabled while the screen opens.
    const QStringList enabled = Scalar(QStringLiteral("SELECT group_concat(\"Id\") FROM \"DocSct\" WHERE \"ClubId\" = ? AND \"Enabled\" = 1"), {club})
                                    .toString()
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts);
    ASSERT_FALSE(enabled.isEmpty());
    // Just the series found enabled are switched off, one by one, and the same list is used to
    // switch them on again. A series that was already disabled stays that way.
    for (const QString& id : enabled) Exec(QStringLiteral("UPDATE main.\"DocSct\" SET \"Enabled\" = 0 WHERE \"Id\" = ?"), {id.toLongLong()});
    // The choices of series and type are cached. Without clearing them here the screen could still
    // propose a series from before the update.
    TViewModelChooseDocSettAndDocSct::ClearCache();
    Open(TScreenArgs());
    // Restored before the first assertion on the screen, so a failure below does not leave the
    // club without a series. The cache is cleared again as well, since by now it may hold the
    // choices without them.
    for (const QString& id : enabled) Exec(QStringLiteral("UPDATE main.\"DocSct\" SET \"Enabled\" = 1 WHERE \"Id\" = ?"), {id.toLongLong()});
    TViewModelChooseDocSettAndDocSct::ClearCache();
    ASSERT_TRUE(Frame);
    EXPECT_TRUE(Frame->IsWaitingForDocument());
    EXPECT_TRUE(Info().startsWith(QStringLiteral("O documento de venda ainda não foi definido."))) << Info().toStdString();
    EXPECT_FALSE(Child<QWidget>(Frame.get(), "gplMenu")->isEnabled());
    EXPECT_FALSE(Frame->frmHeaderEntity()->isEnabled());
    EXPECT_FALSE(Frame->IsLoadingData()) << "the tab can close";
    Frame->AutoHideDialog();
    // The document header's picker: the series, the invoice-receipt.
    Click(Frame->frmDocumen(), "btnSetting");
    ASSERT_TRUE(Frame->frmDocumen()->IsPickerOpen());
    // The series as its lookup hands it over; the invoice-receipt comes with it.
    TDocSct series;
    series.SetId(SeriesId);
    series.SetDescription(TViewModelChooseDocSettAndDocSct::FindChoice(SeriesId, -9999997).DocSct.Description());
    TSearchedObject picked;
    picked.Object = &series;
    Frame->frmDocumen()->Picker()->SearchObject(picked);
    EXPECT_EQ(Frame->frmDocumen()->Picker()->GetDocSettId(), TViewModelChooseDocSettAndDocSct::StandardSalesType);
    Click(Frame->frmDocumen()->Picker(), "btnSelect");
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(Frame->IsWaitingForDocument());
    EXPECT_EQ(Frame->DocSctorId(), SeriesId);
    ASSERT_NE(Frame->ViewModel()->Invoice(), nullptr);
    EXPECT_TRUE(Child<QWidget>(Frame.get(), "gplMenu")->isEnabled());
    EXPECT_GT(SellWater(), 0) << Info().toStdString();
    // The next sale stays in that series.
    EXPECT_EQ(Frame->ViewModel()->Invoice()->DocSctId()->Id(), SeriesId);
}

TEST_F(SalesCRUDFlows, TwoSalesInARowCarryTheCustomerTheHeaderShows) {
    Open(TScreenArgs());
    ASSERT_TRUE(Frame && Frame->ViewModel()->Invoice());
    // The records handed to the header's search stay while it may point to them.
    std::list<TMember> picked;
    // One sale: the customer chosen in the header's search (0: none chosen),
    // then the header, the document and the stored document agree.
    auto sell = [&](qint64 aCustomer, const char* aWho) {
        SCOPED_TRACE(aWho);
        if (aCustomer != 0) {
            // A std::list never moves its elements when it grows, so the address given to the
            // header's search for the first sale stays good while later customers are added. A
            // vector could move them.
            picked.emplace_back().SetId(aCustomer);
            Frame->frmHeaderEntity()->SearchEntity(&picked.back());
            // The wait for the document's customer comes before Settled, because an idle screen
            // alone does not prove that the choice has arrived at the document.
            ASSERT_TRUE(WaitUntil([&] { return DocumentCustomer() == aCustomer; }, 20000));
            ASSERT_TRUE(Settled());
        }
        EXPECT_EQ(DocumentCustomer(), aCustomer);
        EXPECT_EQ(ShownCustomer(), aCustomer) << "the header shows the customer the document carries";
        const qint64 id = SellWater();
        ASSERT_GT(id, 0) << Info().toStdString();
        // Third of the three places that must agree: the document in the view model, the header on
        // screen and the stored row. For the sale where nobody is chosen all three must give 0.
        EXPECT_EQ(StoredCustomer(id), aCustomer);
        Frame->AutoHideDialog();
        // A new sale follows.
        ASSERT_TRUE(WaitUntil([&] { return Frame->LineFrames().isEmpty() && !Frame->IsPaymentOpen(); }));
        ASSERT_TRUE(Settled());
    };
    const qint64 member = CustomerByCode("V00005"), holder = CustomerByCode("V00002");
    ASSERT_GT(member, 0);
    ASSERT_GT(holder, 0);
    // The order matters: a member, then nobody, then another customer. The middle sale would show
    // a customer left over from the first one, and the last shows that a new choice still works
    // after a sale without one.
    sell(member, "a member");
    EXPECT_FALSE(Frame->tbcSales()->isTabVisible(1)) << "a walk-in sale again: \"Produtos\" only";
    sell(0, "right after, nobody chosen: the final consumer");
    sell(holder, "another customer chosen on the new sale");
}

TEST_F(SalesCRUDFlows, WalkInTwoProductsInCashWithChangeAndATicket) {
    // Gathers the print jobs the sale sends, read through Jobs() further down. It is set up before
    // the screen opens and lives until the test ends, so a ticket that comes after the save is
    // still caught.
    PrintTest::TPrinterScope paper;
    TSysVarSettingsVantor::GetInstance().SetActivePOSPrinter(true);
    TSysVarSettingsVantor::GetInstance().SetNumberCopiesInvoice(1);
    Open(TScreenArgs());
    ASSERT_TRUE(Frame && Frame->ViewModel()->Invoice());
    EXPECT_EQ(Frame->tbcSales()->currentIndex(), 0);
    EXPECT_FALSE(Frame->tbcSales()->isTabVisible(1)) << "no customer: \"Produtos\" only";
    // A total of 0 cannot be received.
    Click(Frame.get(), "btnSave");
    EXPECT_EQ(Info(), QStringLiteral("O Documento não poder ter valor zero."));
    EXPECT_FALSE(Frame->IsPaymentOpen());
    Frame->AutoHideDialog();

    // The two picks are started without waiting between them, so they may overlap. PendingPicks
    // reaching 0 tells that both were dealt with, and only then are the lines counted.
    Frame->frmProduct()->ViewModel()->PickProductOnly(ProductByCode("AGUA50"));
    Frame->frmProduct()->ViewModel()->PickProductOnly(ProductByCode("ISOT33"));
    ASSERT_TRUE(WaitUntil([&] { return Frame->frmProduct()->ViewModel()->PendingPicks() == 0; }, 20000));
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Frame->LineFrames().size(), 2);
    const double total = Frame->ViewModel()->Invoice()->GrossTotal();
    ASSERT_GT(total, 0);
    // The total's label (each line has one of the same name).
    EXPECT_EQ(Child<QLabel>(Child<QWidget>(Frame.get(), "rcTotal"), "lblAmountTotal")->text(), TFormatSettings::FixedText(total));

    // A whole number above the total, so it needs no decimal separator. With a total of 3.40, int
    // gives 3, 13 is typed and the change must show 9.60.
    PayWith("btnMoney", QString::number(int(total) + 10));
    EXPECT_EQ(Child<QLabel>(Frame->frmAccMov(), "lblChangeValue")->text(), TFormatSettings::FixedText(int(total) + 10 - total));
    Click(Frame->frmAccMov(), "btnEndAction");
    ASSERT_EQ(Frame->frmAccMov()->ActiveTab(), TViewModelAccMov::TPanelTab::Confirmation);
    EXPECT_FALSE(Child<QAbstractButton>(Frame->frmAccMov(), "btnSendMail")->isEnabled()) << "no customer, no e-mail";
    Click(Frame->frmAccMov(), "btnPrint");
    const qint64 id = SaveAndWait();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"InvItem\" WHERE \"InvoiceId\" = ?"), {id}), 2);
    // A movement is tied to its document by the document number in its description. The sum must
    // be the total and not the larger amount typed, so 3.40 and not 13 in the case above.
    EXPECT_NEAR(Scalar(QStringLiteral("SELECT SUM(\"Credit\") FROM \"AccMov\" WHERE \"Description\" = "
                                      "(SELECT \"DocumentNo\" FROM \"Documen\" WHERE \"Id\" = ?)"),
                       {id})
                    .toDouble(),
                total, 0.005)
        << "the change is received, never booked";
    // The ticket does not have to be there when SaveFinished comes, so the job is waited for
    // separately. Reading the first job without this wait could find the list empty.
    ASSERT_TRUE(WaitUntil([&] { return !paper.Jobs().isEmpty(); }, 10000));
    EXPECT_FALSE(paper.Jobs().first().Bytes.isEmpty());
    // The screen is ready for the next sale.
    EXPECT_TRUE(WaitUntil([&] { return Frame->LineFrames().isEmpty() && !Frame->IsPaymentOpen(); }));
    // This screen was opened without quotas or a customer, so after the sale it stays open for the
    // next one, unlike the screen opened for a member's quota, which asks its host to close it.
    EXPECT_EQ(Host.Closed, 0);
    EXPECT_TRUE(Refreshed.isEmpty()) << "a walk-in sale tells no record";
}

TEST_F(SalesCRUDFlows, PaymentPanelOfAWalkInSale) {
    Open(TScreenArgs());
    Frame->frmProduct()->ViewModel()->PickProductOnly(ProductByCode("AGUA50"));
    ASSERT_TRUE(WaitUntil([&] { return Frame->LineFrames().size() == 1; }, 20000));
    ASSERT_TRUE(Settled());
    // Payment terms need a customer.
    Click(Frame.get(), "btnSaveOpt");
    Click(Frame.get(), "lbiSaveOptPayTerm");
    EXPECT_EQ(Info(), QStringLiteral("Não é possível alterar Condições de Pagamento para vendas a Consumidor Final."));
    EXPECT_FALSE(Frame->IsPaymentOpen());
    Frame->AutoHideDialog();

    Click(Frame.get(), "btnSave");
    ASSERT_TRUE(Settled());
    TFrameAccMov* panel = Frame->frmAccMov();
    EXPECT_FALSE(Child<QWidget>(panel, "gplPayTerm")->isEnabled());
    EXPECT_FALSE(Child<QAbstractButton>(panel, "btnSendMail")->isEnabled());
    EXPECT_EQ(Child<QLabel>(panel, "lblEmailInfo")->text(), QStringLiteral("(cliente sem email definido)"));
    // The seeded mechanisms: three on their buttons, the rest under "Outro".
    EXPECT_EQ(Child<QAbstractButton>(panel, "btnMoney")->text(), QStringLiteral("Numerário"));
    EXPECT_EQ(Child<QAbstractButton>(panel, "btnBankTransfer")->text(), QStringLiteral("T. Bancária"));
    EXPECT_EQ(Child<QAbstractButton>(panel, "btnDebitCard")->text(), QStringLiteral("Multibanco"));
    EXPECT_GE(panel->OtherPayMechIds().size(), 2) << "the suite's ordinary mechanisms";
    auto* hint = Child<QLabel>(panel, "rcInfoData");
    EXPECT_FALSE(hint->isHidden());
    Click(panel, "btnMoney");
    ASSERT_TRUE(Settled());
    ASSERT_EQ(panel->Lines().size(), 1);
    EXPECT_TRUE(WaitUntil([&] { return hint->isHidden(); })) << "once the click is handled";
    // The first line covers the total: another mechanism adds nothing.
    Click(panel, "btnDebitCard");
    // The first line was proposed with the whole total, so nothing is left to pay and the second
    // mechanism's click leaves the count at one.
    ASSERT_TRUE(Settled());
    EXPECT_EQ(panel->Lines().size(), 1);
    // A received amount below the total is refused at "FINALIZAR".
    panel->Lines().first()->AmountBox()->selectAll();
    QTest::keyClicks(panel->Lines().first()->AmountBox(), QStringLiteral("0"));
    Click(panel, "btnEndAction");
    // This refusal opens on the payment panel and not on the sales screen, so Info() would give an
    // empty string. The panel is asked directly, and hides its own notice afterwards.
    ASSERT_TRUE(panel->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(panel->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(),
              QStringLiteral("O valor recebido tem de ser maior ou igual ao valor do documento"));
    EXPECT_EQ(panel->ActiveTab(), TViewModelAccMov::TPanelTab::Payment);
    panel->AutoHideDialog();
    // Removing the only line brings the hint back.
    panel->Lines().first()->findChild<QAbstractButton*>(QStringLiteral("btnRemove"))->click();
    // The line's widget is not gone when the click returns, so its removal is waited for. The list
    // of movements in the view model is checked too, since a movement left there would still be
    // paid with the sale.
    ASSERT_TRUE(WaitUntil([&] { return panel->Lines().isEmpty(); }));
    EXPECT_FALSE(hint->isHidden());
    EXPECT_EQ(Frame->ViewModel()->AccMovList()->Count(), 0);
    // "RECEBER" again closes the panel.
    Click(Frame.get(), "btnSave");
    EXPECT_FALSE(Frame->IsPaymentOpen());
}

// "Notas" is the access area's notes frame: the program installs it; without
// a maker the tab names it and the program lists it among its placeholders;
// a maker fills the tab and follows the customer.
TEST_F(SalesCRUDFlows, TheNotesTabIsTheNotesFramesSlot) {
    // Names the slot and its label as the program lists it. The same value is compared three
    // times: absent while a maker is installed, present without one, and equal to what the
    // placeholder on the tab reports.
    const TUnbuiltPlace place{QStringLiteral("TFrameSalesCRUD.TFrameNotAccCRUD"), QStringLiteral("Vendas: separador Notas")};
    ASSERT_TRUE(NotesTab::HasMaker());
    EXPECT_FALSE(TUnbuilt::Collect().contains(place));
    const NotesTab::TMaker program = NotesTab::Maker();
    // The maker is shared by the whole program, and this test replaces it with none and then with
    // a lambda that refers to locals. The destructor puts the program's maker back however the
    // test ends, a failed ASSERT included, so no later screen calls a lambda whose locals are
    // gone.
    struct TRestore {
        NotesTab::TMaker Maker;
        ~TRestore() { NotesTab::SetMaker(Maker); }
    } restore{program};
    Open(ForCustomer(CustomerByCode("V00001")));
    ASSERT_TRUE(Frame);
    ASSERT_NE(Frame->frmNotAccCRUD(), nullptr);
    EXPECT_EQ(Frame->frmNotAccCRUD()->Widget()->parentWidget(), Child<QWidget>(Frame.get(), "tbiNotity"));
    // A screen asks for its notes frame when it is built, so each change of maker is followed by a
    // new screen. Changing the maker alone would leave this one as it is.
    Frame.reset();

    NotesTab::SetMaker({});
    EXPECT_TRUE(TUnbuilt::Collect().contains(place));
    Open(ForCustomer(CustomerByCode("V00001")));
    ASSERT_TRUE(Frame);
    EXPECT_EQ(Frame->frmNotAccCRUD(), nullptr);
    auto* page = Child<QWidget>(Frame.get(), "tbiNotity");
    auto* placeholder = page->findChild<TUnbuiltPlaceholder*>();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->Place(), place);
    EXPECT_TRUE(placeholder->lblFrame()->text().contains(NotesTab::PlaceholderName));

    // The frame belongs to the tab page it is made on.
    struct TNotes : QLabel, iNotesTab {
        explicit TNotes(QWidget* aParent) : QLabel(aParent) {}
        QWidget* Widget() override { return this; }
        // Notes each customer it is told about and marks itself loaded when asked for the list.
        // Keeping the two apart lets the test see that the customer is followed at once while the
        // list waits for its tab.
        void RefreshFrame(const TNotesEntity& aEntity, bool aCallLoadList) override {
            Shown << aEntity.Id;
            if (aCallLoadList) Loaded = true;
        }
        bool IsLoaded() const override { return Loaded; }
        QList<qint64> Shown;
        bool Loaded = false;
    };
    // Set by the maker below; it stays null if the screen never calls it, which the assertion
    // after Open catches. The tab page owns the widget as its Qt parent, so the pointer is good
    // only until the screen is reset.
    TNotes* made = nullptr;
    TNotesTabHost given;
    NotesTab::SetMaker([&](QWidget* aParent, const TNotesTabHost& aHost) {
        given = aHost;
        return made = new TNotes(aParent);
    });
    EXPECT_FALSE(TUnbuilt::Collect().contains(place));
    Frame.reset();
    const qint64 customer = CustomerByCode("V00001");
    Open(ForCustomer(customer));
    ASSERT_TRUE(Frame && made);
    EXPECT_EQ(Frame->frmNotAccCRUD(), made);
    EXPECT_EQ(given.EditPermission, 51);
    EXPECT_EQ(given.Mode, TNotesTabMode::AccessAndComments);
    EXPECT_FALSE(given.ShowHelp);
    ASSERT_TRUE(WaitUntil([&] { return made->Shown.contains(customer); }, 20000)) << "the notes follow the customer " << made->Shown.size();
    // The list loads when its tab shows.
    EXPECT_FALSE(made->Loaded);
    // Bringing the tab to the front is what asks for the list, so Loaded is checked just before
    // and just after this line.
    Frame->tbcSales()->setCurrentWidget(Child<QWidget>(Frame.get(), "tbiNotity"));
    EXPECT_TRUE(made->Loaded);
    // The notes frame reports a count through the callback it was given; the screen puts it in
    // brackets after the tab's own name, so "2" gives "Notas (2)".
    given.SetTitle(QStringLiteral("2"));
    EXPECT_EQ(Frame->tbcSales()->tabText(Frame->tbcSales()->indexOf(Child<QWidget>(Frame.get(), "tbiNotity"))), QStringLiteral("Notas (2)"));
    Frame.reset();
}

// The panel shows at once while the stand-in is slow to answer for the
// mechanisms; once they came, a mechanism's click asks the server nothing.
TEST_F(SalesCRUDFlows, ThePaymentPanelShowsBeforeASlowAnswerAndAClickReadsNothing) {
    Open(TScreenArgs());
    Frame->frmProduct()->ViewModel()->PickProductOnly(ProductByCode("AGUA50"));
    ASSERT_TRUE(WaitUntil([&] { return Frame->LineFrames().size() == 1; }, 20000));
    ASSERT_TRUE(Settled());
    TFrameAccMov* panel = Frame->frmAccMov();
    {
        // The braces limit the slow answer to this block. The hook has to be gone before
        // TCallCounter sets its own further down: this object's destructor clears the hook, and
        // would wipe the counter's if it ran later.
        TSlowMethod slow(QStringLiteral("GetEnabledForPOS"));
        Click(Frame.get(), "btnSave");
        EXPECT_TRUE(Frame->IsPaymentOpen()) << "shown at the click";
        EXPECT_TRUE(panel->isVisible());
        ASSERT_TRUE(WaitUntil([&] { return slow.Waiting() == 1; }, 20000)) << "the mechanisms are asked for in a job";
        // The GUI goes on while the answer waits: the panel is loading, its
        // buttons wait for their mechanisms, a click on one does nothing.
        QTest::qWait(50);
        EXPECT_TRUE(panel->IsLoadingData());
        EXPECT_FALSE(Child<QAbstractButton>(panel, "btnMoney")->isEnabled());
        // Clicked directly and not through Click, which demands an enabled button. Qt ignores
        // click() on a disabled one, and the empty list of lines proves that nothing was
        // remembered for later either.
        Child<QAbstractButton>(panel, "btnMoney")->click();
        EXPECT_TRUE(panel->Lines().isEmpty());
        slow.Open();
        ASSERT_TRUE(WaitUntil([&] { return !panel->IsLoadingData(); }, 20000));
    }
    ASSERT_TRUE(Settled());
    // Counting starts once the mechanisms have arrived and the screen is idle, so the reads that
    // opened the panel are left out and the count covers just the clicks below.
    TCallCounter calls;
    Click(panel, "btnMoney");
    // Checked with no wait after the click: the line has to be there when the handler returns,
    // which it could not be if it depended on an answer from the server.
    ASSERT_EQ(panel->Lines().size(), 1);
    panel->Lines().first()->findChild<QAbstractButton*>(QStringLiteral("btnRemove"))->click();
    ASSERT_TRUE(WaitUntil([&] { return panel->Lines().isEmpty(); }));
    Click(panel, "btnDebitCard");
    ASSERT_EQ(panel->Lines().size(), 1);
    // Lets queued events run before the count is read, so a call that a click only put in the
    // queue is counted too.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls.Count(), 0) << "a mechanism's click reads nothing from the server";
}

// The demo's mechanisms sit on the till's three buttons: a sale paid with
// each is stored with that mechanism.
TEST_F(SalesCRUDFlows, TheTillsThreeButtonsPayWithTheDemosMechanisms) {
    Open(TScreenArgs());
    const struct {
        const char* Button;
        qint64 Mechanism;
    } buttons[] = {{"btnMoney", -1}, {"btnDebitCard", -5}, {"btnBankTransfer", -3}};
    // The three sales follow each other on one screen, so each must leave it empty. The wait at
    // the end of the round makes sure of that, since the next round expects exactly one line.
    for (const auto& b : buttons) {
        Frame->frmProduct()->ViewModel()->PickProductOnly(ProductByCode("AGUA50"));
        ASSERT_TRUE(WaitUntil([&] { return Frame->LineFrames().size() == 1; }, 20000)) << b.Button;
        ASSERT_TRUE(Settled());
        const double total = Frame->ViewModel()->Invoice()->GrossTotal();
        PayWith(b.Button, QString::asprintf("%.2f", total).replace(QLatin1Char('.'), QLocale().decimalPoint()));
        Click(Frame->frmAccMov(), "btnEndAction");
        Click(Frame->frmAccMov(), "btnEndWithoutPrint");
        const qint64 id = SaveAndWait();
        ASSERT_GT(id, 0) << b.Button << ": " << Info().toStdString();
        EXPECT_EQ(Key(QStringLiteral("SELECT \"PayMechId\" FROM \"AccMov\" WHERE \"Description\" = "
                                     "(SELECT \"DocumentNo\" FROM \"Documen\" WHERE \"Id\" = ?)"),
                      {id}),
                  b.Mechanism)
            << b.Button;
        ASSERT_TRUE(WaitUntil([&] { return Frame->LineFrames().isEmpty() && !Frame->IsPaymentOpen(); }, 20000)) << b.Button;
    }
}

TEST_F(SalesCRUDFlows, MemberQuotaPaidByCardClosesTheTab) {
    const qint64 member = CustomerByCode("V00001");
    // State 0 is the quota still to be paid; the same row must read 1 after the sale. Seeing both
    // proves that this sale made the change.
    const qint64 quota = Key(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" = 0"), {member});
    ASSERT_GT(quota, 0);
    TScreenArgs args = ForCustomer(member);
    args.Set(QStringLiteral("QuotaIds"), QVariantList{quota});
    Open(args);
    ASSERT_TRUE(Frame);
    EXPECT_TRUE(Frame->CloseAfterFinishInvoice());
    // The quota named in the arguments goes into the sale by itself, with no click. The list is
    // compared as a whole, so a second quota added along with it would fail as well.
    ASSERT_TRUE(WaitUntil([&] { return Frame->ViewModel()->GetPerPayIdList() == QList<qint64>{quota}; }, 20000));
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Frame->LineFrames().size(), 1);
    // The customer's planner of the program shows the quota as one in the sale.
    auto* planner = Frame->findChild<TFramePerpayV2*>();
    ASSERT_NE(planner, nullptr) << "the quota planner, not a stand-in";
    EXPECT_TRUE(planner->IsForSales());
    ASSERT_TRUE(WaitUntil([&] { return planner->IsMarked(quota); }, 8000));
    const double total = Frame->ViewModel()->Invoice()->GrossTotal();
    PayWith("btnDebitCard", QString::asprintf("%.2f", total).replace(QLatin1Char('.'), QLocale().decimalPoint()));
    Click(Frame->frmAccMov(), "btnEndAction");
    Click(Frame->frmAccMov(), "btnEndWithoutPrint");
    ASSERT_GT(SaveAndWait(), 0) << Info().toStdString();
    EXPECT_EQ(Key(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota}), 1) << "the quota reads back paid";
    // The quota's own amount is stored as paid, 39.9 within half a cent, because the column is
    // read as a double.
    EXPECT_NEAR(Scalar(QStringLiteral("SELECT \"Credit\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota}).toDouble(), 39.9, 0.005);
    // The close request comes some time after the save, so it is waited for. The host counts it
    // without deleting the screen, and so the test can still use Frame.
    ASSERT_TRUE(WaitUntil([&] { return Host.Closed == 1; }, 8000)) << "the tab closes after the notice";
    ASSERT_FALSE(Refreshed.isEmpty());
    EXPECT_EQ(Refreshed.first().second, true) << "the member's record is selected";
}

TEST_F(SalesCRUDFlows, PendingProductSettledAndPaid) {
    const qint64 member = CustomerByCode("V00001");
    const qint64 pending = Key(QStringLiteral("SELECT \"Id\" FROM \"PenProd\" WHERE \"MemberId\" = ? AND \"PenProdStatusId\" = 0"), {member});
    ASSERT_GT(pending, 0);
    TScreenArgs args = ForCustomer(member);
    args.Set(QStringLiteral("PenProdIds"), QVariantList{pending});
    Open(args);
    ASSERT_TRUE(Frame);
    ASSERT_TRUE(WaitUntil([&] { return Frame->LineFrames().size() == 1; }, 20000));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Frame->tbcSales()->currentWidget()->objectName(), QStringLiteral("tbiPenProd"));
    EXPECT_EQ(Frame->frmPenProdSale()->ViewModel()->Rows()->RowCount(), 0) << "moved into the sale";
    // The title counts the product that is already in the sale: the list has 0 rows at this point
    // and the tab still says 1.
    EXPECT_EQ(Frame->tbcSales()->tabText(3), QStringLiteral("Pendentes (1)"));
    // Removing the line brings it back to the list; "Liquidar" moves it again.
    Frame->LineFrames().first()->findChild<QAbstractButton*>(QStringLiteral("btnRemove"))->click();
    ASSERT_TRUE(WaitUntil([&] { return Frame->frmPenProdSale()->ViewModel()->Rows()->RowCount() == 1; }));
    EXPECT_TRUE(Frame->LineFrames().isEmpty());
    // Presses the link in the row's "Action" column. Row 0 is the right one because the wait above
    // made sure that the list holds a single row.
    Frame->frmPenProdSale()->Grid()->ClickLink(0, QStringLiteral("Action"));
    ASSERT_TRUE(WaitUntil([&] { return Frame->LineFrames().size() == 1; }, 20000));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Frame->frmPenProdSale()->ViewModel()->Rows()->RowCount(), 0);

    // A fixed amount in cash: it has to reach the total, since "FINALIZAR" refuses less, and what
    // is above it is change.
    PayWith("btnMoney", QStringLiteral("10"));
    Click(Frame->frmAccMov(), "btnEndAction");
    Click(Frame->frmAccMov(), "btnEndWithoutPrint");
    ASSERT_GT(SaveAndWait(), 0) << Info().toStdString();
    EXPECT_EQ(Key(QStringLiteral("SELECT \"PenProdStatusId\" FROM \"PenProd\" WHERE \"Id\" = ?"), {pending}), 1);
}

TEST_F(SalesCRUDFlows, PayLaterLeavesACurrentAccountEntryAndTheWarning) {
    const qint64 member = CustomerByCode("V00005");
    ASSERT_GT(member, 0);
    Open(ForCustomer(member));
    // The customer reaches the document after the screen has opened. The warning is checked once
    // it is there and the screen is idle, since before that a hidden button would prove nothing.
    ASSERT_TRUE(WaitUntil([&] { return Frame->ViewModel()->Invoice()->EntityId() != nullptr; }, 20000));
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(Frame->frmHeaderEntity()->btnWarning->isVisible()) << "nothing owed yet";
    Frame->frmProduct()->ViewModel()->PickProductOnly(ProductByCode("AGUA50"));
    ASSERT_TRUE(WaitUntil([&] { return Frame->LineFrames().size() == 1; }, 20000));
    ASSERT_TRUE(Settled());
    const double total = Frame->ViewModel()->Invoice()->GrossTotal();
    Click(Frame.get(), "btnSaveOpt");
    Click(Frame.get(), "lbiSaveOptPayTerm");
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Frame->frmAccMov()->ActiveTab(), TViewModelAccMov::TPanelTab::PayTerm);
    // Choosing a date moves the payment to later, and the final button says at once that no
    // receipt will follow. The button keeps its name, so the same "btnEndAction" goes on to the
    // confirmation.
    Child<QRadioButton>(Frame->frmAccMov(), "rdbPayTermDate")->click();
    EXPECT_EQ(Child<QAbstractButton>(Frame->frmAccMov(), "btnEndAction")->text(), QStringLiteral("FINALIZAR SEM RECIBO"));
    Child<QDateTimeEdit>(Frame->frmAccMov(), "dtePayTermDate")->setDate(QDate::currentDate().addDays(30));
    Click(Frame->frmAccMov(), "btnEndAction");
    ASSERT_EQ(Frame->frmAccMov()->ActiveTab(), TViewModelAccMov::TPanelTab::Confirmation) << Info().toStdString();
    Click(Frame->frmAccMov(), "btnEndWithoutPrint");
    const qint64 id = SaveAndWait();
    ASSERT_GT(id, 0) << Info().toStdString();
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"AccMov\" WHERE \"Description\" = "
                                 "(SELECT \"DocumentNo\" FROM \"Documen\" WHERE \"Id\" = ?)"),
                  {id}),
              0)
        << "no receipt";
    // What the sale leaves behind is a debt: no movement for the document, and one current-account
    // entry whose open debit equals the whole total.
    EXPECT_NEAR(Scalar(QStringLiteral("SELECT \"PendingDebit\" FROM \"CurAcct\" WHERE \"DocumenId\" = ?"), {id}).toDouble(), total, 0.005);
    // The next sale to the same member warns of the balance.
    Frame.reset();
    // Opened anew, because the balance exists only since the save above. The button was checked as
    // hidden for this same member earlier, so its showing now comes from that sale.
    Open(ForCustomer(member));
    ASSERT_TRUE(WaitUntil([&] { return Frame->frmHeaderEntity()->btnWarning->isVisible(); }, 20000));
}

TEST_F(SalesCRUDFlows, BillingGroupShowsItsStrip) {
    const qint64 holder = CustomerByCode("V00002");
    Open(ForCustomer(holder));
    ASSERT_TRUE(WaitUntil([&] { return Frame->ViewModel()->Invoice()->EntityId() != nullptr; }, 20000));
    ASSERT_TRUE(Settled());
    auto* strip = Child<QWidget>(Frame.get(), "hsbCustomGroup");
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->isHidden());
    EXPECT_EQ(strip->findChildren<QAbstractButton*>().size(), 3) << "the holder and two dependants";
    EXPECT_EQ(Frame->tbcSales()->currentWidget()->objectName(), QStringLiteral("tbiPerpay"));
}

TEST_F(SalesCRUDFlows, RefusedSaveKeepsTheSaleAndTheOverlay) {
    Open(TScreenArgs());
    Frame->frmProduct()->ViewModel()->PickProductOnly(ProductByCode("AGUA50"));
    ASSERT_TRUE(WaitUntil([&] { return Frame->LineFrames().size() == 1; }, 20000));
    ASSERT_TRUE(Settled());
    // The series is disabled only now, with the line already in the sale. Earlier, the screen
    // would not have opened with a document; here the refusal comes from the server at the save.
    Exec(QStringLiteral("UPDATE main.\"DocSct\" SET \"Enabled\" = 0 WHERE \"Id\" = ?"), {SeriesId});
    PayWith("btnMoney", QStringLiteral("5"));
    Click(Frame->frmAccMov(), "btnEndAction");
    Click(Frame->frmAccMov(), "btnEndWithoutPrint");
    // A refused save still answers, with 0. This is an EXPECT so that the line below runs even
    // when it fails; an ASSERT would leave the series disabled for the tests that follow.
    EXPECT_EQ(SaveAndWait(), 0);
    Exec(QStringLiteral("UPDATE main.\"DocSct\" SET \"Enabled\" = 1 WHERE \"Id\" = ?"), {SeriesId});
    EXPECT_EQ(Info(), QStringLiteral("Sector não disponível ou inativo"));
    EXPECT_EQ(Frame->LineFrames().size(), 1);
    EXPECT_TRUE(Frame->IsPaymentOpen());
    EXPECT_TRUE(Child<QWidget>(Frame->frmAccMov(), "gplConfirmation")->isEnabled()) << "the options can be used again";
}

// The tax number typed in "Dados de Faturação" is held to the server's rule
// before anything is sent: a number a digit off is named, the billing data
// comes to the front with its field focused, and no save reaches the
// server. Corrected, the sale is issued to it.
TEST_F(SalesCRUDFlows, TheBillingDataRefusesATaxNumberADigitOffBeforeSending) {
    Open(TScreenArgs());
    Frame->frmProduct()->ViewModel()->PickProductOnly(ProductByCode("AGUA50"));
    ASSERT_TRUE(WaitUntil([&] { return Frame->LineFrames().size() == 1; }, 20000));
    ASSERT_TRUE(Settled());
    auto saves = std::make_shared<std::atomic<int>>(0);
    // Counts calls whose method name starts with "SaveInvoice", so a variant with a longer name is
    // caught too. The lambda shares ownership of the counter, as a call may come from a job.
    TVantorService::SetBeforeCall([saves](const QString&, const QString& aMethod) {
        if (aMethod.startsWith(QLatin1String("SaveInvoice"))) ++*saves;
    });
    // Removes the hook when the test ends, however it ends. A failed ASSERT returns from the test
    // at once, and without this the hook would go on serving the tests after it.
    struct TUnhook {
        ~TUnhook() { TVantorService::SetBeforeCall({}); }
    } unhook;
    const qint64 documents = Key(QStringLiteral("SELECT COUNT(*) FROM \"Documen\""));
    TFrameAccMov* panel = Frame->frmAccMov();
    auto* number = Child<QLineEdit>(panel, "edTaxRegistrationNr");
    ASSERT_NE(number, nullptr);
    // Opens the billing data from the save button's menu, replaces the number and applies it,
    // which closes the panel. The panel must be closed on entry, so the test applies and closes
    // the refused form before each new call.
    const auto typeBillingData = [&](const QString& aNumber) {
        Click(Frame.get(), "btnSaveOpt");
        Click(Frame.get(), "lbiSaveOptClient");
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(Frame->IsPaymentOpen());
        ASSERT_EQ(panel->ActiveTab(), TViewModelAccMov::TPanelTab::Client);
        number->selectAll();
        QTest::keyClicks(number, aNumber);
        Click(panel, "btnEndAction");  // "APLICAR"
        ASSERT_FALSE(Frame->IsPaymentOpen());
    };

    // The check digit of this tax number is worked out modulo 11 with weights 9 down to 2. For
    // 12345678 the sum is 156, which leaves 2, so the last digit must be 11 - 2 = 9; the 0 here is
    // wrong, and 123456789 further down is right.
    typeBillingData(QStringLiteral("123456780"));
    Click(Frame.get(), "btnSave");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Info(), QStringLiteral("O NIF 123456780 não é válido."));
    EXPECT_TRUE(Frame->IsPaymentOpen());
    EXPECT_EQ(panel->ActiveTab(), TViewModelAccMov::TPanelTab::Client) << "the billing data in front, not the payment";
    // The focus is asked of the screen, so this also tells that the panel's field, and not
    // something else on the screen, will take the next key.
    EXPECT_EQ(Frame->focusWidget(), number);
    EXPECT_EQ(number->text(), QStringLiteral("123456780"));
    Frame->AutoHideDialog();
    Click(panel, "btnEndAction");

    // Typed with blanks it is checked as the nine digits, and kept so.
    typeBillingData(QStringLiteral("123 456 780"));
    Click(Frame.get(), "btnSave");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Info(), QStringLiteral("O NIF 123456780 não é válido."));
    EXPECT_EQ(number->text(), QStringLiteral("123456780"));
    Frame->AutoHideDialog();
    Click(panel, "btnEndAction");
    // Both refused attempts are covered at once: the hook saw no save call, and the number of
    // stored documents is the one read at the start.
    EXPECT_EQ(saves->load(), 0) << "nothing was sent";
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Documen\"")), documents);

    typeBillingData(QStringLiteral("123456789"));
    const double total = Frame->ViewModel()->Invoice()->GrossTotal();
    // PayWith presses the same button that was refused twice above. That it now opens the payment
    // is already proof that the corrected number passes; the stored row then shows that it was
    // kept.
    PayWith("btnMoney", QString::asprintf("%.2f", total).replace(QLatin1Char('.'), QLocale().decimalPoint()));
    Click(panel, "btnEndAction");
    Click(panel, "btnEndWithoutPrint");
    const qint64 id = SaveAndWait();
    ASSERT_GT(id, 0) << Info().toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"TaxRegistrationNr\" FROM \"Documen\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("123456789"));
}

// The rule of the view model itself, whichever screen saves through it: a
// refused number answers at once, names the field and sends nothing; the
// final consumer's number and another country's pass to the server.
TEST_F(SalesCRUDFlows, TheSalesViewModelHoldsTheBillingTaxNumberToTheRule) {
    // No screen is opened in this test, so Frame is empty and helpers that use it, such as Settled
    // and Info, must not be called. Waiting is done on the view model's own callbacks.
    TViewModelInvoiceCRUD vm;
    bool ready = false;
    vm.NewInvoice(SeriesId, -1, [&](const QString&) { ready = true; });
    ASSERT_TRUE(WaitUntil([&] { return ready; }, 20000));
    ASSERT_NE(vm.Invoice(), nullptr);
    TObjectArena arena;
    auto* spain = arena.Make<TCountry>();
    spain->SetId(Key(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'ES'")));
    spain->SetCountryCode(QStringLiteral("ES"));
    // Kept so that each case can switch back. The rule depends on number and country together:
    // 123456780 is refused at home and passes with Spain, so a country left over from the case
    // before would change the result.
    TCountry* home = vm.Invoice()->CountryIdE();
    struct TCase {
        const char* Number;
        bool Foreign;
        const char* Refusal;
    };
    // A null refusal stands for an accepted number, compared as an empty string. The ten-digit
    // case fails by its length, and an empty number passes, since a sale needs none.
    const TCase cases[] = {
        {"123456780", false, "O NIF 123456780 não é válido."},
        {"1234567890", false, "O NIF 1234567890 não é válido."},
        {"999999990", false, nullptr},  // the final consumer
        {"", false, nullptr},
        {"123456780", true, nullptr},   // Spain's
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Number);
        vm.Invoice()->SetTaxRegistrationNr(QString::fromLatin1(c.Number));
        vm.Invoice()->SetCountryIdE(c.Foreign ? spain : home);
        EXPECT_EQ(vm.BillingTaxNumberRefusal(), c.Refusal ? QString::fromUtf8(c.Refusal) : QString());
    }
    vm.Invoice()->SetCountryIdE(home);
    vm.Invoice()->SetTaxRegistrationNr(QStringLiteral("123456780"));
    // Stays empty until the callback runs. It is checked right after SaveInvoice with no wait in
    // between, so an answer that came through a job would fail the assertion.
    std::optional<TViewModelInvoiceCRUD::TSaveOutcome> out;
    vm.SaveInvoice(TSysVarSettingsVantor::GetInstance().CompanyId(), true, true, [&](const TViewModelInvoiceCRUD::TSaveOutcome& o) { out = o; });
    ASSERT_TRUE(out.has_value()) << "refused at once, before any job";
    EXPECT_FALSE(out->Success);
    EXPECT_EQ(out->Field, TViewModelInvoiceCRUD::TSaveField::TaxNumber);
    EXPECT_EQ(out->Message, QStringLiteral("O NIF 123456780 não é válido."));
}

// Works on view models without a screen, using the base fixture for the seeded customers, the
// series and the settings. Step and Save turn calls that answer through a callback into calls that
// return a value.
class SalesSaveRules : public SalesCRUDFlows {
protected:
    // Runs one step and returns its error text, empty when it went well. The callback writes to
    // locals by reference, so the wait has to see it arrive before this returns; a timeout is
    // recorded as a failure of its own, as the text would then be empty too.
    QString Step(const std::function<void(TViewModelInvoiceCRUD::TDoneProc)>& aStep) {
        bool done = false;
        QString error;
        aStep([&](const QString& aError) {
            done = true;
            error = aError;
        });
        EXPECT_TRUE(WaitUntil([&] { return done; }, 20000));
        return error;
    }
    // Waits for the outcome and returns it, whether the save was taken or refused. When no answer
    // comes the failure is recorded and a default outcome returned, so callers never read an empty
    // optional.
    TViewModelInvoiceCRUD::TSaveOutcome Save(TViewModelInvoiceCRUD& aVM) {
        std::optional<TViewModelInvoiceCRUD::TSaveOutcome> out;
        aVM.SaveInvoice(TSysVarSettingsVantor::GetInstance().CompanyId(), true, true,
                        [&](const TViewModelInvoiceCRUD::TSaveOutcome& o) { out = o; });
        EXPECT_TRUE(WaitUntil([&] { return out.has_value(); }, 20000));
        return out.value_or(TViewModelInvoiceCRUD::TSaveOutcome{});
    }
};

TEST_F(SalesSaveRules, TheSameDocumentTwiceIsOneDocument) {
    TViewModelInvoiceCRUD vm;
    ASSERT_EQ(Step([&](auto d) { vm.NewInvoice(SeriesId, -1, d); }), QString());
    ASSERT_EQ(Step([&](auto d) { vm.AddEntityToInvoice(CustomerByCode("V00005"), d); }), QString());
    TViewModelProductSearch picker;
    // The picker hands its product straight to this view model, the part the sales screen's
    // product tab otherwise plays, so the line appears in the document without a screen.
    picker.SetProductLaunch(&vm);
    picker.PickProductOnly(ProductByCode("AGUA50"));
    ASSERT_TRUE(WaitUntil([&] { return picker.PendingPicks() == 0; }, 20000));
    ASSERT_EQ(vm.Invoice()->InvItemList().Count(), 1);
    // Read before the first save. The number identifies this document for the whole test, and the
    // last check counts the rows that carry it.
    const QString guid = vm.Invoice()->Guid();
    const auto first = Save(vm);
    ASSERT_TRUE(first.Success) << first.Message.toStdString();
    // The answer was lost: the same document is sent again.
    vm.Invoice()->SetId(0);
    // With the id set back to 0 the document looks new again, and its Guid is what still ties it
    // to the stored one. The save must succeed and return the first id, not fail and not store a
    // second row.
    const auto second = Save(vm);
    ASSERT_TRUE(second.Success) << second.Message.toStdString();
    EXPECT_EQ(second.InvoiceId, first.InvoiceId);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Documen\" WHERE \"Guid\" = ?"), {guid}), 1);
}

TEST_F(SalesSaveRules, TwoCountersOneQuota) {
    const qint64 member = CustomerByCode("V00001");
    const qint64 quota = Key(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" = 0"), {member});
    ASSERT_GT(quota, 0);
    TViewModelInvoiceCRUD one, two;
    // Both counters take the quota while it is still unpaid, so adding it succeeds twice. The
    // conflict can therefore show only at the save, where the second must be refused.
    for (TViewModelInvoiceCRUD* vm : {&one, &two}) {
        ASSERT_EQ(Step([&](auto d) { vm->NewInvoice(SeriesId, -1, d); }), QString());
        ASSERT_EQ(Step([&](auto d) { vm->AddEntityToInvoice(member, d); }), QString());
        ASSERT_EQ(Step([&](auto d) { vm->AddQuota(quota, d); }), QString());
    }
    const auto first = Save(one);
    ASSERT_TRUE(first.Success) << first.Message.toStdString();
    const auto second = Save(two);
    EXPECT_FALSE(second.Success);
    EXPECT_EQ(second.Message, QStringLiteral("A quota está Liquidada"));
    // The amount must still be 39.9 and not 79.8, so the refused save left nothing behind on the
    // quota.
    EXPECT_NEAR(Scalar(QStringLiteral("SELECT \"Credit\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota}).toDouble(), 39.9, 0.005)
        << "paid once";
}

// The till from the sales screen: "Ver Fluxo de Caixa", then "Saída de
// caixa" of more than the till holds in cash is refused with what it holds
// and the form stays; what it holds is given out.
TEST_F(SalesCRUDFlows, JourneyTheTillGivesOutNoMoreCashThanItHolds) {
    TFrameSalesCRUD* f = Open({});
    ASSERT_NE(f, nullptr);
    auto* open = Child<QPushButton>(f, "lblCashMovements");
    ASSERT_NE(open, nullptr);
    open->click();
    auto* till = f->findChild<TFrameCashMovements*>();
    ASSERT_NE(till, nullptr);
    ASSERT_TRUE(Settled());
    TDBClientPayMech mechs;
    // The list owns the mechanisms, and cash, card and the pointers from mechOf all point into it.
    // It has to stay alive to the end of the test.
    const auto all = mechs.GetAll();
    ASSERT_TRUE(all);
    const TPayMech* cash = nullptr;
    for (const TPayMech* m : *all)
        if (m->Description() == QStringLiteral("Numerário")) cash = m;
    ASSERT_NE(cash, nullptr);
    // Fills in and confirms one cash movement; the kind is clicked first because it opens the form
    // for that kind. The result tells only that the screen came to rest, so a refusal also returns
    // true and the caller has to look for the notice.
    const auto movement = [&](QPushButton* aKind, double aAmount, const QString& aText) {
        till->btnAdd->click();
        aKind->click();
        till->nmbAccMovValue->setValue(aAmount);
        till->edAccMovDescription->setText(aText);
        till->ViewModel()->SetPayMech(cash);
        till->btnConfirm->click();
        return Settled();
    };
    // A closing of each mechanism the till holds money in empties the till (the suite's other sales
    // leave card money in it); then an opening of 139,90 €.
    const auto mechOf = [&](qint64 aId) -> const TPayMech* {
        for (const TPayMech* m : *all)
            if (m->Id() == aId) return m;
        return nullptr;
    };
    // Starts the clearing with cash. What the till holds after it, in whichever mechanism, is
    // closed by the loop below.
    ASSERT_TRUE(movement(till->lbiCashierClasp, 0, QStringLiteral("Fecho para o teste")));
    ASSERT_FALSE(till->IsPopupOpen(TfrFrame::TBasePopup::Info)) << till->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().toStdString();
    // Runs over a copy, because each closing changes the view model's own list of holdings while
    // the loop is still going.
    for (const TCashHeld& h : QList<TCashHeld>(till->ViewModel()->Held())) {
        till->btnAdd->click();
        till->lbiCashierClasp->click();
        const TPayMech* m = mechOf(h.PayMechId);
        ASSERT_NE(m, nullptr) << h.Description.toStdString();
        till->ViewModel()->SetPayMech(m);
        // No amount is typed in this form. Choosing the mechanism has to fill in what the till
        // holds of it, and that is the amount the closing then takes.
        EXPECT_DOUBLE_EQ(till->nmbAccMovValue->value(), h.Amount) << "the mechanism's holding";
        till->edAccMovDescription->setText(QStringLiteral("Fecho para o teste"));
        till->btnConfirm->click();
        ASSERT_TRUE(Settled());
        ASSERT_FALSE(till->IsPopupOpen(TfrFrame::TBasePopup::Info)) << till->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().toStdString();
    }
    ASSERT_TRUE(till->ViewModel()->Held().isEmpty());
    ASSERT_TRUE(movement(till->lbiCashierOpening, 139.9, QStringLiteral("Abertura para o teste")));
    ASSERT_FALSE(till->IsPopupOpen(TfrFrame::TBasePopup::Info)) << till->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().toStdString();

    // The baseline for two checks: the refused withdrawal must leave this count as it is, and the
    // accepted one must raise it by exactly one.
    const qint64 before = Key(QStringLiteral("SELECT COUNT(*) FROM \"AccMov\""));
    ASSERT_TRUE(movement(till->lbiCashOutflow, 500, QStringLiteral("Levantamento grande")));
    ASSERT_TRUE(till->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(till->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("A caixa tem 139,90 €: não é possível retirar 500,00 €."));
    EXPECT_TRUE(till->gplAccMovCrudBck->isVisible()) << "the form stays";
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"AccMov\"")), before);
    till->AutoHideDialog();

    // What it holds is shown over the list (the day's net is another figure).
    const QString eur = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    EXPECT_EQ(till->lblHeld->text(), QStringLiteral("Em caixa: Numerário %1 %2").arg(TFormatSettings::FixedText(139.9), eur));
    // The form is still the one that was refused, with its kind, text and mechanism kept. Only the
    // amount changes, from 500 to exactly what the till holds, which is the most it may give out.
    till->nmbAccMovValue->setValue(139.9);
    till->btnConfirm->click();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(till->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"AccMov\"")), before + 1);
    // An empty till shows a plain zero with no mechanism's name before it, unlike the text checked
    // above.
    EXPECT_EQ(till->lblHeld->text(), QStringLiteral("Em caixa: %1 %2").arg(TFormatSettings::FixedText(0), eur));

    // A new float, then the closing: its form comes filled with what the till holds, and takes it.
    ASSERT_TRUE(movement(till->lbiCashierOpening, 50, QStringLiteral("Fundo de maneio")));
    EXPECT_EQ(till->lblHeld->text(), QStringLiteral("Em caixa: Numerário %1 %2").arg(TFormatSettings::FixedText(50), eur));
    till->btnAdd->click();
    till->lbiCashierClasp->click();
    ASSERT_TRUE(till->gplAccMovCrudBck->isVisible());
    EXPECT_EQ(till->ViewModel()->GetPayMechId(), cash->Id()) << "the one mechanism the till holds money in";
    EXPECT_DOUBLE_EQ(till->nmbAccMovValue->value(), 50.0);
    till->edAccMovDescription->setText(QStringLiteral("Fecho do dia"));
    till->btnConfirm->click();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(till->IsPopupOpen(TfrFrame::TBasePopup::Info)) << till->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().toStdString();
    // The closing is stored as a movement of type 3 with the held amount as its debit: 50 went in
    // with the opening and 50 must come out. The description sets it apart from the closings made
    // while clearing the till.
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"AccMov\" WHERE \"AccMovTypeId\" = 3 AND \"Debit\" = 50 AND \"Description\" = 'Fecho do dia'")), 1);
    EXPECT_EQ(till->lblHeld->text(), QStringLiteral("Em caixa: %1 %2").arg(TFormatSettings::FixedText(0), eur));

    // Money in two mechanisms: the closing's form opens filled (a mechanism, its amount, what each holds);
    // closing the cash leaves the card's money in the till, and the card's closing takes it.
    const TPayMech* card = nullptr;
    for (const TPayMech* m : *all)
        if (m->Description() == QStringLiteral("Multibanco")) card = m;
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(movement(till->lbiCashierOpening, 20, QStringLiteral("Fundo de maneio")));
    // Done step by step, because the movement helper sets the cash mechanism and this money has to
    // go in by card.
    till->btnAdd->click();
    till->lbiMoneyDeposit->click();
    till->nmbAccMovValue->setValue(14.4);
    till->edAccMovDescription->setText(QStringLiteral("Talões do terminal"));
    till->ViewModel()->SetPayMech(card);
    till->btnConfirm->click();
    ASSERT_TRUE(Settled());
    ASSERT_FALSE(till->IsPopupOpen(TfrFrame::TBasePopup::Info)) << till->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().toStdString();
    // The comparison covers order as well as content, cash before card. The closing form relies on
    // that order, since it proposes the first mechanism holding money.
    const QList<TCashHeld> both{{cash->Id(), QStringLiteral("Numerário"), 20}, {card->Id(), QStringLiteral("Multibanco"), 14.4}};
    EXPECT_EQ(till->ViewModel()->Held(), both);
    till->btnAdd->click();
    till->lbiCashierClasp->click();
    ASSERT_TRUE(till->gplAccMovCrudBck->isVisible());
    EXPECT_FALSE(till->lblFormHeld->isHidden());
    EXPECT_EQ(till->lblFormHeld->text(), TViewModelCashMovements::HeldText(both, eur));
    EXPECT_EQ(till->ViewModel()->GetPayMechId(), cash->Id()) << "the first mechanism holding money";
    EXPECT_DOUBLE_EQ(till->nmbAccMovValue->value(), 20.0);
    // Switching to card and back must bring up each mechanism's own amount, 14.4 and then 20. The
    // test ends on cash without typing a value, so the closing below takes the amount the form
    // filled in.
    till->ViewModel()->SetPayMech(card);
    EXPECT_DOUBLE_EQ(till->nmbAccMovValue->value(), 14.4) << "another mechanism, its holding";
    till->ViewModel()->SetPayMech(cash);
    till->edAccMovDescription->setText(QStringLiteral("Fecho do numerário"));
    till->btnConfirm->click();
    ASSERT_TRUE(Settled());
    ASSERT_FALSE(till->IsPopupOpen(TfrFrame::TBasePopup::Info)) << till->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().toStdString();
    EXPECT_EQ(till->lblHeld->text(), QStringLiteral("Em caixa: Multibanco %1 %2").arg(TFormatSettings::FixedText(14.4), eur));
    // With the cash closed, the card is the one mechanism left, so the new form must propose it
    // and its 14.4 without a choice being made.
    till->btnAdd->click();
    till->lbiCashierClasp->click();
    EXPECT_EQ(till->ViewModel()->GetPayMechId(), card->Id());
    EXPECT_DOUBLE_EQ(till->nmbAccMovValue->value(), 14.4);
    till->edAccMovDescription->setText(QStringLiteral("Fecho do multibanco"));
    till->btnConfirm->click();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(till->IsPopupOpen(TfrFrame::TBasePopup::Info)) << till->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().toStdString();
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"AccMov\" WHERE \"AccMovTypeId\" = 3 AND \"Debit\" = 14.4")), 1) << "the server took it";
    EXPECT_EQ(till->lblHeld->text(), QStringLiteral("Em caixa: %1 %2").arg(TFormatSettings::FixedText(0), eur));
    // Another movement form shows no holdings.
    till->btnAdd->click();
    // The holdings line was shown for the closings just above, so this also proves that the form
    // hides it again when it is used for another kind.
    till->lbiCashierOpening->click();
    EXPECT_TRUE(till->lblFormHeld->isHidden());
}

}  // namespace
