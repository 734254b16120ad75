// Purchases against the stand-in, through the screens as the program opens
// them: a purchase with withholding moves stock, costs and the supplier's
// account; a credit note and a stock exit take stock out; a cancellation
// undoes a purchase; a counter sale lowers stock; the list finds the
// documents; a new supplier is saved through the wizard.

#include "ProductsStandIn.h"

#include "Frame.MyDialog.h"

#include "DB.Schema.h"
#include "Frame.MenuOptions.h"
#include "Frame.OthProd.CRUD.h"
#include "Frame.ProdStock.h"
#include "Frame.Product.h"
#include "Frame.Supplie.CRUD.h"
#include "Frame.Entity.h"
#include "Frame.EntDocTaxPayNumber.h"
#include "Frame.SupplieDoc.CRUD.h"
#include "Frame.SupplieDoc.Search.h"
#include "Server.AreaKit.h"
#include "Server.Settlement.h"
#include "Server.Stock.h"
#include "Sys.FormatSettings.h"
#include "Sys.TaskRunner.h"
#include "Ui.GlyphButton.h"
#include "Ui.NumberBox.h"
#include "Ui.Widgets.h"
#include "ViewModel.Supplie.CRUD.h"
#include "ViewModel.SupplieDoc.CRUD.h"
#include "ViewModel.SupplieDoc.Search.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using namespace ProductsTest;

// The text of the information popup, else of the error popup.
QString Popup(const TfrFrame* aFrame) {
    // The information popup has precedence. The error text is read when there is no information,
    // and an empty result means that neither had a text.
    const QString info = PopupText(*aFrame, TfrFrame::TBasePopup::Info);
    return info.isEmpty() ? PopupText(*aFrame, TfrFrame::TBasePopup::Error) : info;
}

// The fixture gives each test a document series with its warehouse, a supplier, and the local
// purchase options set to them. The helpers read stock and balance straight from the database, so
// the screens are checked against what was stored.
class PurchasesStandIn : public TProductsStandIn {
protected:
    void SetUp() override {
        // The base class goes first: the queries below need what it sets up.
        TProductsStandIn::SetUp();
        auto& s = TSysVarSettingsVantor::GetInstance();
        // The settings are one shared object that outlives the test. The old values are kept
        // before the checks below, because TearDown runs and writes them back even when one of
        // those checks fails.
        FSeries = s.DocumenSectorSupplie();
        FSetting = s.DocumenSettingSupplie();
        Series = Scalar(QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'")).toLongLong();
        // The warehouse is the one of the series, so the stock read here is the stock that
        // documents of this series move.
        Warehouse = Scalar(QStringLiteral("SELECT \"WHouseId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {Series}).toLongLong();
        Supplier = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Supplie\" ORDER BY \"Id\" LIMIT 1")).toLongLong();
        ASSERT_GT(Series, 0);
        ASSERT_GT(Warehouse, 0);
        ASSERT_GT(Supplier, 0);
        s.SetDocumenSectorSupplie(int(Series));
        // -20 is the purchase type. Without a valid type and series the editor opens disabled.
        s.SetDocumenSettingSupplie(-20);
    }
    void TearDown() override {
        auto& s = TSysVarSettingsVantor::GetInstance();
        // Put back before the base class tears down, so that the next test finds the options as
        // they were.
        s.SetDocumenSectorSupplie(FSeries);
        s.SetDocumenSettingSupplie(FSetting);
        TProductsStandIn::TearDown();
    }
    // The stock of one product in one warehouse. COALESCE turns "no row" into 0, so a product that
    // has not been stocked there can still be compared.
    static double Stock(const char* aCode, qint64 aWarehouse) {
        return Scalar(QStringLiteral("SELECT COALESCE(SUM(w.\"Stock\"), 0) FROM \"Prod_Wh\" w JOIN \"Product\" p ON p.\"Id\" = w.\"ProductId\" "
                                     "WHERE p.\"ProductCode\" = ? AND w.\"WhouseId\" = ?"),
                      {QString::fromLatin1(aCode), aWarehouse})
            .toDouble();
    }
    // Pending debit less pending credit, so owing the supplier more makes it smaller. Documents
    // with status 1, the cancelled ones, are left out.
    static double Balance(qint64 aEntity) {
        return Scalar(QStringLiteral("SELECT COALESCE(SUM(c.\"PendingDebit\" - c.\"PendingCredit\"), 0) FROM \"CurAcct\" c "
                                     "JOIN \"Documen\" d ON d.\"Id\" = c.\"DocumenId\" WHERE d.\"EntityId\" = ? AND d.\"StatusId\" <> 1"),
                      {aEntity})
            .toDouble();
    }
    // The editor of a new document of aType, as the list's "Novo" menu opens it.
    TFrameSupplieDocCRUD* OpenNew(const char* aMenuButton) {
        TDBObject* handed = nullptr;
        TScreenHost host;
        // The list does not open the editor itself: it hands a document stub to its host, which is
        // caught here and passed on to the editor below.
        host.FrameShortcut = [&handed](TDBObject* aObject) { handed = aObject; };
        auto* list = OpenScreen<TFrameSupplieDocSearch>("TFrameSupplieDocSearch", host, {}, QSize(1366, 768));
        if (!list) return nullptr;
        list->btnNew()->click();
        EXPECT_TRUE(list->lytNewMenu()->isVisible());
        // The entry is found by its object name, so renaming a menu button breaks the tests that
        // open documents through it.
        auto* entry = list->lytNewMenu()->findChild<QAbstractButton*>(QString::fromLatin1(aMenuButton));
        EXPECT_TRUE(entry) << aMenuButton;
        if (!entry) return nullptr;
        entry->click();
        // Choosing an entry must also close the menu.
        EXPECT_FALSE(list->lytNewMenu()->isVisible());
        EXPECT_TRUE(handed);
        QString title;
        TScreenHost editorHost;
        editorHost.SetTitle = [&title](const QString& aTitle) { title = aTitle; };
        auto* f = Open<TFrameSupplieDocCRUD>("TFrameSupplieDocCRUD", handed, editorHost);
        // Keeps the last title the editor gave its host, for the tests that compare it with the
        // menu's text.
        LastTitle = title;
        return f;
    }
    // A line for a product through the editor's line row.
    void AddLine(TFrameSupplieDocCRUD* f, const char* aCode, double aQuantity, double aPrice, QString* aMessage = nullptr) {
        // Asks for the product's data in a background task, so the line can be edited only once
        // the tasks have finished.
        f->ViewModel()->CreateNewInvItem(qint32(ProductId(aCode)), {});
        // A fatal check leaves only this helper, not the test that called it. Callers that depend
        // on the line therefore count the lines themselves.
        ASSERT_TRUE(WaitForTasks());
        ASSERT_TRUE(f->ViewModel()->HasEditLine()) << aCode;
        EXPECT_TRUE(f->btnInsert->isEnabled());
        f->edQuantity->setValue(aQuantity);
        f->edUnitPrice->setValue(aPrice);
        f->btnInsert->click();
        // Read right after the click, for lines that are accepted with a notice.
        if (aMessage) *aMessage = Popup(f);
        // After "Inserir" no line is being edited, which is how the helper knows that the line was
        // taken.
        EXPECT_FALSE(f->ViewModel()->HasEditLine());
    }
    void Save(TFrameSupplieDocCRUD* f) {
        // A disabled button would ignore the click without a word, so its state is checked first.
        ASSERT_TRUE(f->btnSave->isEnabled());
        f->btnSave->click();
        ASSERT_TRUE(WaitForTasks());
        ASSERT_TRUE(f->ViewModel()->Invoice());
        // The id stays 0 when the save was refused. The popup's text is added to the failure to
        // show why.
        EXPECT_GT(f->DocumenId(), 0) << Popup(f).toStdString();
    }

    qint64 Series = 0, Warehouse = 0, Supplier = 0;
    QString LastTitle;

private:
    int FSeries = 0, FSetting = 0;
};

TEST_F(PurchasesStandIn, APurchaseWithWithholdingMovesStockCostsAndTheSuppliersAccountAndItsCancellationUndoesThem) {
    // Figures are read before the purchase and compared as differences, so the test does not
    // depend on the stock it starts with.
    const double water = Stock("AGUA50", Warehouse), shirts = Stock("TSHIRT", Warehouse), bars = Stock("BARPROT", Warehouse);
    const double balance = Balance(Supplier);
    const qint64 shirt = ProductId("TSHIRT");
    // Summed over all warehouses, not just this one: the average cost belongs to the product, and
    // its weight is the whole stock on hand.
    const double onHand = Scalar(QStringLiteral("SELECT COALESCE(SUM(\"Stock\"), 0) FROM \"Prod_Wh\" WHERE \"ProductId\" = ?"), {shirt}).toDouble();
    const double averageBefore = Scalar(QStringLiteral("SELECT \"AverageCost\" FROM \"Product\" WHERE \"Id\" = ?"), {shirt}).toDouble();
    auto* f = OpenNew("btnNewPurchase");
    ASSERT_TRUE(f);
    EXPECT_EQ(LastTitle, QStringLiteral("Compra")) << "the menu's text is the tab's title";
    EXPECT_TRUE(f->popSupplier->IsOpen()) << "a purchase asks for its supplier first";
    EXPECT_TRUE(f->btnSave->isEnabled()) << "edit state New";
    EXPECT_TRUE(f->btnConfig->isEnabled());
    EXPECT_FALSE(f->btnCancelDocument->isEnabled());
    EXPECT_EQ(f->lblDocSett->text(), QStringLiteral("Fatura de fornecedor")) << "the header shows the server's type";
    // The supplier arrives through a background task too, so its name is checked after the wait.
    f->ViewModel()->AddEntityToInvoiceSupplie(qint32(Supplier), {});
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(f->lblEntityName->text().isEmpty());

    AddLine(f, "AGUA50", 24, 0.30);
    AddLine(f, "TSHIRT", 10, 6.00);
    AddLine(f, "BARPROT", 12, 1.10);
    // Fatal, because the steps below edit the second line.
    ASSERT_EQ(f->ViewModel()->Invoice()->InvItemList().Count(), 3);

    // An edited line keeps its id and number.
    TInvItem* second = f->ViewModel()->Invoice()->InvItemList().At(1);
    // Kept to show that editing changes the line in place instead of removing it and adding
    // another.
    const int number = second->LineNumber();
    f->grdInvItem->ClickLink(1, QStringLiteral("Edit"));
    ASSERT_TRUE(f->ViewModel()->HasEditLine());
    // Rows count from zero, so 1 is the T-shirt line. While it is edited the product button reads
    // "Editar Linha" and is disabled, so no second line can be started.
    EXPECT_EQ(f->ViewModel()->EditIndex(), 1);
    EXPECT_EQ(f->btnProduct->text(), QStringLiteral("Editar Linha"));
    EXPECT_FALSE(f->btnProduct->isEnabled());
    // From 10 to 20: the stock and the average cost further down must reflect the edited quantity.
    f->edQuantity->setValue(20);
    f->btnInsert->click();
    // The same object must still be in second place, not a copy with equal values.
    EXPECT_EQ(f->ViewModel()->Invoice()->InvItemList().At(1), second);
    EXPECT_EQ(second->LineNumber(), number);
    EXPECT_DOUBLE_EQ(second->Quantity(), 20);
    EXPECT_EQ(f->btnProduct->text(), QStringLiteral("Adicionar Produto"));

    // "Configurações" is refused once there are lines.
    f->ShowConfig();
    EXPECT_EQ(Popup(f), TViewModelSupplieDocCRUD::ConfigLockedText);

    // The withholding: the reason's rate, whatever was typed; a second one replaces the first.
    const qint64 reason = Scalar(QStringLiteral("SELECT \"Id\" FROM \"TaxHold\" ORDER BY \"Id\" LIMIT 1")).toLongLong();
    ASSERT_GT(reason, 0);
    const double reasonRate = Scalar(QStringLiteral("SELECT \"TaxPercente\" FROM \"TaxHold\" WHERE \"Id\" = ?"), {reason}).toDouble();
    TTaxHold picked;
    picked.SetId(reason);
    picked.SetTaxPercente(reasonRate);
    picked.SetStandard(QStringLiteral("Art."));
    f->btnTaxHold->click();
    EXPECT_TRUE(f->popTaxHold->IsOpen());
    // The pick is handed over the way a search screen would return it, without opening one.
    TSearchedObject pick{&picked, nullptr};
    f->SearchObject(pick);
    EXPECT_DOUBLE_EQ(f->edTaxHoldPercent->value(), reasonRate);
    for (double amount : {5.0, 7.5}) {
        // Types a rate 3 points too high, which must be replaced by the rate of the reason. The
        // amount typed is kept.
        f->edTaxHoldPercent->setValue(reasonRate + 3);
        f->edTaxHoldAmount->setValue(amount);
        f->btnTaxHoldInsert->click();
        ASSERT_TRUE(WaitForTasks());
        // Two rounds, with 5.0 and 7.5, leave one withholding, the second. That is why 7.5 enters
        // the balance below.
        ASSERT_EQ(f->ViewModel()->Invoice()->DocHoldList().Count(), 1);
        EXPECT_DOUBLE_EQ(f->ViewModel()->Invoice()->DocHoldList().At(0)->Taxpercent(), reasonRate);
        EXPECT_DOUBLE_EQ(f->ViewModel()->Invoice()->DocHoldList().At(0)->TaxAmount(), amount);
    }
    EXPECT_EQ(f->btnTaxHold->text(), QString::fromUtf8("Remover motivo de retenção"));

    Save(f);
    // Read again after the save instead of using an earlier pointer, since the editor may hold
    // another object by then.
    const TInvoice* saved = f->ViewModel()->Invoice();
    EXPECT_FALSE(saved->DocumentNo().isEmpty());
    EXPECT_FALSE(f->btnConfig->isEnabled()) << "after a save";
    EXPECT_TRUE(f->btnCancelDocument->isEnabled());
    EXPECT_DOUBLE_EQ(Stock("AGUA50", Warehouse), water + 24);
    // 20 is the edited quantity, not the 10 first entered.
    EXPECT_DOUBLE_EQ(Stock("TSHIRT", Warehouse), shirts + 20);
    EXPECT_DOUBLE_EQ(Stock("BARPROT", Warehouse), bars + 12);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT \"LastCost\" FROM \"Product\" WHERE \"Id\" = ?"), {shirt}).toDouble(), 6.0);
    // The expected cost comes from the stock and average read before the save. Read now, they
    // would already include this purchase.
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT \"AverageCost\" FROM \"Product\" WHERE \"Id\" = ?"), {shirt}).toDouble(),
                     ServerStock::AverageCost(onHand, averageBefore, 20, 6.0))
        << "weighted over the stock on hand";
    const double gross = saved->GrossTotal();
    // The balance falls by gross less withholding: a gross of 100 with 7.5 withheld would lower it
    // by 92.5. The margin of half a cent covers rounding in the sums.
    EXPECT_NEAR(Balance(Supplier), balance - (gross - 7.5), 0.005) << "the supplier is owed the gross less the withholding";

    // Cancelled: stock and balance come back; the document is read-only.
    f->btnOptions->click();
    f->btnCancelDocument->click();
    EXPECT_TRUE(f->popCancel->IsOpen());
    // The cancellation is confirmed with a reason filled in.
    f->edCancelReason->setText(QStringLiteral("Fatura errada"));
    f->btnConfirmCancel->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(f->lblStatus->text(), QStringLiteral("Anulado"));
    EXPECT_FALSE(f->tiPayment->isEnabled());
    EXPECT_FALSE(f->btnProduct->isEnabled());
    EXPECT_DOUBLE_EQ(Stock("AGUA50", Warehouse), water);
    EXPECT_DOUBLE_EQ(Stock("TSHIRT", Warehouse), shirts);
    // Balance() leaves out cancelled documents, so the purchase no longer weighs on the supplier's
    // account.
    EXPECT_NEAR(Balance(Supplier), balance, 0.005);
}

// A negative quantity: the line editor takes none, the engine refuses one,
// and a document that carries one all the same (from a client that does not
// check) is refused by the server with the line's text, nothing written.
TEST_F(PurchasesStandIn, APurchaseWithANegativeQuantityIsRefusedWithItsText) {
    const double water = Stock("AGUA50", Warehouse), balance = Balance(Supplier);
    auto* f = OpenNew("btnNewPurchase");
    ASSERT_TRUE(f);
    f->ViewModel()->AddEntityToInvoiceSupplie(qint32(Supplier), {});
    ASSERT_TRUE(WaitForTasks());
    // The first of the three barriers: the box itself has 0 as its minimum.
    EXPECT_EQ(f->edQuantity->minimum(), 0) << "the box takes no negative quantity";
    f->ViewModel()->CreateNewInvItem(qint32(ProductId("AGUA50")), {});
    ASSERT_TRUE(WaitForTasks());
    try {
        // Called directly to get past the box's minimum and reach the second barrier, the engine,
        // with a quantity of -4.
        f->ViewModel()->ConfirmInvItem(QStringLiteral("Água"), QString(), 0.22, -4, 23, 0);
        // Reached only when no exception was thrown, which is the failure here.
        ADD_FAILURE() << "a line of -4 confirmed";
    } catch (const std::exception& e) {
        EXPECT_EQ(TTaskRunner::ErrorText(e), QStringLiteral("A quantidade não pode ser inferior a zero!"));
    }
    // The refused line is still being edited. It is dropped so that AddLine can start a new one.
    f->btnCancelLine->click();
    AddLine(f, "AGUA50", 4, 0.22);
    ASSERT_EQ(f->ViewModel()->Invoice()->InvItemList().Count(), 1);
    // The line turned to -4 behind the editor's back, its figures computed with it.
    f->ViewModel()->Invoice()->InvItemList().At(0)->SetQuantity(-4);
    // Totals are recomputed so that they agree with the -4. The sign is then what is left for the
    // server to object to.
    f->ViewModel()->InvoiceCalculation(0);
    ASSERT_TRUE(f->btnSave->isEnabled());
    f->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    // Still 0, so no document was created. Stock and balance are compared as well, since a
    // half-done save could have moved them.
    EXPECT_EQ(f->DocumenId(), 0);
    EXPECT_TRUE(Popup(f).contains(QStringLiteral("A linha 1 (Água 50cl) tem quantidade negativa."))) << Popup(f).toStdString();
    EXPECT_DOUBLE_EQ(Stock("AGUA50", Warehouse), water);
    EXPECT_DOUBLE_EQ(Balance(Supplier), balance);
}

// The line's boxes as a user types in them: the total follows what is typed
// before the box is left; a sign alone, a negative quantity or a discount of
// 150 % is refused under its box, keeps its text and holds "Inserir" back
// (never the previous value), and Escape puts back the last value.
TEST_F(PurchasesStandIn, TheLineBoxesTakeWhatIsTypedOrSayNoBeforeInserir) {
    auto* f = OpenNew("btnNewPurchase");
    ASSERT_TRUE(f);
    f->ViewModel()->AddEntityToInvoiceSupplie(qint32(Supplier), {});
    ASSERT_TRUE(WaitForTasks());
    f->ViewModel()->CreateNewInvItem(qint32(ProductId("AGUA50")), {});
    ASSERT_TRUE(WaitForTasks());
    // The form holds these as general spin boxes. The cast is needed to reach RefusalText, and it
    // gives null if a box is of another class.
    auto* quantity = qobject_cast<TNumberBox*>(f->edQuantity);
    auto* price = qobject_cast<TNumberBox*>(f->edUnitPrice);
    auto* discount = qobject_cast<TNumberBox*>(f->edDiscount1);
    ASSERT_TRUE(quantity && price && discount);
    // Tab goes along the row as it shows: quantity, price, VAT, discount.
    const QList<QWidget*> row{f->edDescription2, quantity, price, f->edTaxPercent, discount};
    row.first()->setFocus();
    // Each Tab goes to the box that should have the focus at that point, so one wrong step shows
    // up with the names of both boxes.
    for (int i = 1; i < row.size(); ++i) {
        QTest::keyClick(row[i - 1], Qt::Key_Tab);
        EXPECT_TRUE(row[i]->hasFocus()) << row[i]->objectName().toStdString() << " after " << row[i - 1]->objectName().toStdString();
    }
    // Clears the box and sends real key presses. Calling setValue would skip the handling of
    // half-typed text that is being checked here.
    const auto type = [](QAbstractSpinBox* aBox, const QString& aKeys) {
        aBox->setFocus();
        aBox->selectAll();
        QTest::keyClick(aBox, Qt::Key_Delete);
        QTest::keyClicks(aBox, aKeys);
    };
    const auto money = [](double aValue) { return TFormatSettings::FormatFloat(QStringLiteral("#,##0.00"), aValue); };
    type(quantity, QStringLiteral("5"));
    type(price, QStringLiteral("2"));
    EXPECT_TRUE(price->hasFocus());
    // 5 x 2 gives 10 while the price box still has the focus, so the total is updated by typing
    // and not by leaving the box.
    EXPECT_EQ(f->lblLineTotal->text(), money(10));

    type(quantity, QStringLiteral("-"));
    // A mouse click, as a user would do it. The line must stay in editing, and the earlier
    // quantity of 5 must not slip in in its place.
    QTest::mouseClick(f->btnInsert, Qt::LeftButton);
    EXPECT_TRUE(f->ViewModel()->HasEditLine());
    EXPECT_EQ(f->ViewModel()->Invoice()->InvItemList().Count(), 0);
    EXPECT_EQ(quantity->text(), QStringLiteral("-"));
    EXPECT_EQ(quantity->RefusalText(), QStringLiteral("Indique um número."));
    // Added after the sign, so the box now reads "-3". It is a number at last, and the refusal
    // changes from "not a number" to "negative quantity".
    QTest::keyClicks(quantity, QStringLiteral("3"));
    EXPECT_EQ(quantity->RefusalText(), TViewModelSupplieDocCRUD::NegativeQuantityText);
    QTest::keyClick(quantity, Qt::Key_Escape);
    // 5 is the last value accepted. The refused texts did not replace it.
    EXPECT_DOUBLE_EQ(quantity->value(), 5);
    EXPECT_EQ(quantity->RefusalText(), QString());

    type(discount, QStringLiteral("150"));
    EXPECT_EQ(discount->text(), QStringLiteral("150"));
    // The limits in the message follow the box's own locale, so the expected text is formatted
    // with the same one.
    const QLocale l = discount->locale();
    EXPECT_EQ(discount->RefusalText(),
              QStringLiteral("O valor tem de estar entre %1 e %2.").arg(l.toString(0.0, 'f', 2), l.toString(100.0, 'f', 2)));
    QTest::mouseClick(f->btnInsert, Qt::LeftButton);
    EXPECT_EQ(f->ViewModel()->Invoice()->InvItemList().Count(), 0);
    // Turns "150" into "15", which is in range: the refusal goes away and the total becomes 10
    // less 15 %, 8.5.
    QTest::keyClick(discount, Qt::Key_Backspace);
    EXPECT_EQ(discount->RefusalText(), QString());
    EXPECT_EQ(f->lblLineTotal->text(), money(8.5));

    // The same click that was held back twice now adds the line, with the values as last typed.
    QTest::mouseClick(f->btnInsert, Qt::LeftButton);
    ASSERT_EQ(f->ViewModel()->Invoice()->InvItemList().Count(), 1);
    const TInvItem* line = f->ViewModel()->Invoice()->InvItemList().At(0);
    EXPECT_DOUBLE_EQ(line->Quantity(), 5);
    EXPECT_DOUBLE_EQ(line->UnitPrice(), 2);
    EXPECT_DOUBLE_EQ(line->Discount1(), 15);
}

TEST_F(PurchasesStandIn, ACreditNoteTakesStockOutAndAProductWithoutStockMovesNothing) {
    const double water = Stock("AGUA50", Warehouse), balance = Balance(Supplier);
    const qint64 service = ProductId("AVFISICA");
    ASSERT_GT(service, 0);
    // Counts the warehouse rows rather than their stock, since a new row holding 0 would not show
    // in a sum.
    const double serviceRows = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Prod_Wh\" WHERE \"ProductId\" = ?"), {service}).toDouble();
    auto* f = OpenNew("btnNewCreditNote");
    ASSERT_TRUE(f);
    EXPECT_EQ(LastTitle, QString::fromUtf8("Nota de crédito"));
    f->ViewModel()->AddEntityToInvoiceSupplie(qint32(Supplier), {});
    ASSERT_TRUE(WaitForTasks());
    AddLine(f, "AGUA50", 6, 0.30);
    QString message;
    // A product that keeps no stock brings a notice, not a refusal: the line goes in and its
    // message is handed back for comparison.
    AddLine(f, "AVFISICA", 1, 10, &message);
    EXPECT_EQ(message, TViewModelSupplieDocCRUD::NoStockText);
    EXPECT_EQ(f->ViewModel()->Invoice()->InvItemList().Count(), 2) << "the line is added all the same";
    Save(f);
    EXPECT_EQ(f->ViewModel()->Invoice()->MultiplierFlag(), -1);
    EXPECT_DOUBLE_EQ(Stock("AGUA50", Warehouse), water - 6);
    // Only the direction is checked: a credit note has the opposite sign of a purchase, so the
    // balance goes up.
    EXPECT_GT(Balance(Supplier), balance) << "the credit note moves the balance back";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Prod_Wh\" WHERE \"ProductId\" = ?"), {service}).toDouble(), serviceRows);
}

TEST_F(PurchasesStandIn, AStockExitAsksNoSupplierAndAnotherConfigurationWithoutSupplierChangesNothing) {
    const double shirts = Stock("TSHIRT", Warehouse);
    auto* f = OpenNew("btnNewStockOut");
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->popSupplier->IsOpen());
    EXPECT_FALSE(f->btnSave->isEnabled()) << "edit state Unchanged";
    // Kept to compare by address. Had the change of configuration gone through, the editor could
    // hold a new document.
    TInvoice* before = f->ViewModel()->Invoice();
    // Changes the type to -23, a stock entry, while the document has no supplier. The document
    // must stay as it was.
    f->ViewModel()->ChangeConfig(qint32(Series), -23, {});
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(f->ViewModel()->Invoice(), before);
    AddLine(f, "TSHIRT", 2, 5);
    // Save() needs the button enabled. It was disabled when the editor opened, so adding the line
    // must have enabled it.
    Save(f);
    // A stock exit is saved with no supplier linked at all.
    EXPECT_FALSE(f->ViewModel()->Invoice()->EntityId());
    EXPECT_DOUBLE_EQ(Stock("TSHIRT", Warehouse), shirts - 2);
}

TEST_F(PurchasesStandIn, APurchaseWithoutSupplierIsRefusedAndMissingLocalOptionsDisableTheEditor) {
    auto* f = OpenNew("btnNewPurchase");
    ASSERT_TRUE(f);
    AddLine(f, "TSHIRT", 1, 5);
    // Clicked directly because Save() expects a document id, and here none may be given.
    f->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(f->DocumenId(), 0);
    EXPECT_EQ(Popup(f), QStringLiteral("Selecione um fornecedor."));

    // Without the purchase type of this computer: the screen stays disabled
    // behind the refusal, whose OK, close and Escape dismiss it.
    TSysVarSettingsVantor::GetInstance().SetDocumenSettingSupplie(-9999997);
    // Each way to close the popup gets a new editor, because a popup already closed could not be
    // closed again. The option set above stays unset for all three and is put back by TearDown.
    for (const char* how : {"OK", "close", "Escape"}) {
        SCOPED_TRACE(how);
        TInvoice stub;
        auto* g = Open<TFrameSupplieDocCRUD>("TFrameSupplieDocCRUD", &stub);
        ASSERT_TRUE(g);
        EXPECT_FALSE(g->IsScreenEnabled());
        EXPECT_FALSE(g->gplHeader->isEnabled());
        EXPECT_FALSE(g->btnSave->isEnabled());
        EXPECT_TRUE(Popup(g).contains(QStringLiteral("compra")));
        TFrameMyDialog* dialog = g->Dialog(TfrFrame::TBasePopup::Info);
        ASSERT_NE(dialog, nullptr);
        // The popup must work although the screen behind it is disabled. Otherwise the refusal
        // could not be dismissed.
        EXPECT_TRUE(dialog->btn1->isEnabled());
        // The whole text has room in the popup.
        const QLabel* text = dialog->htmlMessageInfo;
        // heightForWidth tells how tall the wrapped text needs to be at the label's present width.
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the last line is not cut";
        // Escape is sent to the disabled header, not to the popup, so the key has to work wherever
        // it arrives.
        if (QLatin1String(how) == QLatin1String("OK")) dialog->btn1->click();
        else if (QLatin1String(how) == QLatin1String("close")) dialog->btnClose->click();
        else QTest::keyClick(g->gplHeader, Qt::Key_Escape);
        // Dismissing the popup closes the message and nothing more. The screen must not become
        // usable by it.
        EXPECT_FALSE(g->IsPopupOpen(TfrFrame::TBasePopup::Info));
        EXPECT_FALSE(g->gplHeader->isEnabled()) << "the screen stays disabled";
    }
}

// The sale is issued straight on the server, without a screen, in the same series as the purchases
// and so from the same warehouse.
TEST_F(PurchasesStandIn, ACounterSaleOfAStockedProductLowersItsStock) {
    const double water = Stock("AGUA50", Warehouse);
    ServerSettlement::TSaleRequest r;
    r.TypeCode = QStringLiteral("FR");
    r.DocSctId = Series;
    ServerSettlement::TSaleLine l;
    l.Description = QStringLiteral("Água 50cl");
    l.ProductId = ProductId("AGUA50");
    l.Quantity = 3;
    l.UnitPriceWithTax = 0.8;
    r.Lines << l;
    // The sale needs the user who makes it, looked up by the login the tests run with.
    r.UserXId = Scalar(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()}).toLongLong();
    ServerSettlement::TResult result;
    RunOnServer([&](TVantorService& s) {
        // IssueSale runs inside a transaction opened here. An exception rolls all of it back and
        // leaves its text in the result, so the check after the call can show it.
        s.Store().Begin();
        try {
            result = ServerSettlement::IssueSale(s.Store(), r);
            s.Store().Commit();
        } catch (const std::exception& e) {
            s.Store().Rollback();
            result.Message = QString::fromUtf8(e.what());
        }
    });
    ASSERT_TRUE(result.Success) << result.Message.toStdString();
    EXPECT_DOUBLE_EQ(Stock("AGUA50", Warehouse), water - 3);
}

TEST_F(PurchasesStandIn, TheListFindsSupplierDocumentsByTypeAndSupplierAndOpensThem) {
    auto* f = OpenNew("btnNewPurchase");
    ASSERT_TRUE(f);
    f->ViewModel()->AddEntityToInvoiceSupplie(qint32(Supplier), {});
    ASSERT_TRUE(WaitForTasks());
    AddLine(f, "AGUA50", 2, 0.3);
    Save(f);
    const qint64 id = f->DocumenId();

    QList<TDBObject*> opened;
    TScreenHost host;
    host.FrameShortcut = [&opened](TDBObject* aObject) { opened << aObject; };
    auto* list = OpenScreen<TFrameSupplieDocSearch>("TFrameSupplieDocSearch", host, {}, QSize(1366, 768));
    ASSERT_TRUE(list);
    TViewModelSupplieDocSearch* vm = list->ViewModel();
    QAbstractItemModelTester tester(vm->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Goes through the current list at each call, so the same check can be repeated after every
    // refresh.
    auto found = [&] {
        for (const TDocumen* d : vm->DocumenList())
            if (d->Id() == id) return true;
        return false;
    };
    EXPECT_TRUE(found());
    EXPECT_EQ(list->lblCount()->text(), TViewModelSupplieDocSearch::CountText(vm->GetCountDocumenList()));
    for (const TDocumen* d : vm->DocumenList()) {
        ASSERT_TRUE(d->DocSettId());
        EXPECT_FALSE(d->DocSettId()->Name().isEmpty());
    }
    // Setting a filter does not search by itself. The new result is there after Refresh and the
    // wait.
    vm->SetFilter(TViewModelSupplieDocSearch::TFilter::InvSeSu, -21, QString::fromUtf8("Nota de crédito"));
    list->Refresh();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(found()) << "another type";
    // Shows that the type went out with the request, so the document is missing because of the
    // filter.
    EXPECT_EQ(vm->LastSent().DocSettId, -21);
    // The type filter is lifted first. Left at -21 it would go on hiding the purchase from the
    // search by supplier.
    vm->SetFilter(TViewModelSupplieDocSearch::TFilter::InvSeSu, TViewModelSupplieDocSearch::All, QString());
    vm->SetFilter(TViewModelSupplieDocSearch::TFilter::Supplier, qint32(Supplier), QStringLiteral("x"));
    list->Refresh();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(found());
    // A document without an entity counts as 0, which fails the comparison instead of following a
    // null link.
    for (const TDocumen* d : vm->DocumenList()) EXPECT_EQ(d->EntityId() ? d->EntityId()->Id() : 0, Supplier);
    // A click on the number hands the row's document over.
    int row = -1;
    // ClickLink takes a row number, so the document's id is first turned into its place in the
    // list.
    for (int i = 0; i < vm->GetCountDocumenList(); ++i)
        if (vm->DocumenList().at(i)->Id() == id) row = i;
    // Stays at -1 when the document is not listed, and the test stops before clicking on a row
    // that does not exist.
    ASSERT_GE(row, 0);
    list->grdData()->ClickLink(row, QStringLiteral("DocumentNoLink"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(DBObjectId(opened.first()), id);
}

// A purchase saved in its own tab shows, without closing anything, in the
// open supplier documents list and in the "Custos/Stocks" rows of the open
// product editor, which keeps the description being typed.
TEST_F(PurchasesStandIn, AnOpenListAndProductEditorShowAPurchaseSavedElsewhere) {
    auto* list = OpenScreen<TFrameSupplieDocSearch>("TFrameSupplieDocSearch", {}, {}, QSize(1366, 768));
    ASSERT_TRUE(list);
    const auto listed = [list](qint64 aId) {
        for (const TDocumen* d : list->ViewModel()->DocumenList())
            if (d->Id() == aId) return true;
        return false;
    };
    const qint64 water = ProductId("AGUA50");
    TOthProd given;
    given.SetId(water);
    auto* product = Open<TFrameOthProdCRUD>("TFrameOthProdCRUD", &given);
    ASSERT_TRUE(product);
    // Each item carries the id of its warehouse row, which is used to find the item of this
    // warehouse. The stock is the last line of the item's text. An empty result means that no such
    // row is shown.
    const auto stockShown = [product, this] {
        QListWidget* rows = product->frmProdStock->lbProdWh;
        for (int i = 0; i < rows->count(); ++i) {
            const qint64 row = rows->item(i)->data(Qt::UserRole).toLongLong();
            if (Scalar(QStringLiteral("SELECT \"WhouseId\" FROM \"Prod_Wh\" WHERE \"Id\" = ?"), {row}).toLongLong() == Warehouse)
                return rows->item(i)->text().section(QLatin1Char('\n'), -1);
        }
        return QString();
    };
    const double before = Stock("AGUA50", Warehouse);
    // Settles that the editor shows the stored stock before the purchase, so the later change can
    // be put down to it.
    ASSERT_EQ(stockShown(), TFormatSettings::FixedText(before));
    const QString typed = product->frmProduct->edDescription->text() + QStringLiteral(" (nova)");
    // The cursor goes to the end first, so the keys are added to the description rather than put
    // in the middle of it.
    product->frmProduct->edDescription->end(false);
    QTest::keyClicks(product->frmProduct->edDescription, QStringLiteral(" (nova)"));
    ASSERT_EQ(product->frmProduct->edDescription->text(), typed);
    // The description now has an unsaved edit, which the refresh of the stock rows must leave
    // alone.
    ASSERT_TRUE(product->frmMenuOptions->btnSave->isEnabled());

    auto* f = OpenNew("btnNewPurchase");
    ASSERT_TRUE(f);
    f->ViewModel()->AddEntityToInvoiceSupplie(qint32(Supplier), {});
    ASSERT_TRUE(WaitForTasks());
    AddLine(f, "AGUA50", 6, 0.3);
    Save(f);
    const qint64 id = f->DocumenId();
    ASSERT_DOUBLE_EQ(Stock("AGUA50", Warehouse), before + 6);

    // The open screens catch up some time after the save, so the test waits for the result instead
    // of checking at once.
    EXPECT_TRUE(WaitUntil([&] { return listed(id); }));
    EXPECT_EQ(list->lblCount()->text(), TViewModelSupplieDocSearch::CountText(list->ViewModel()->GetCountDocumenList()));
    // Six units more than before, shown without reopening the product editor.
    EXPECT_TRUE(WaitUntil([&] { return stockShown() == TFormatSettings::FixedText(before + 6); }));
    EXPECT_EQ(product->frmProduct->edDescription->text(), typed);
    EXPECT_TRUE(product->frmMenuOptions->btnSave->isEnabled()) << "the edit is still there to save";
}

TEST_F(PurchasesStandIn, ANewSupplierIsSavedThroughTheWizardAndAnnouncedToTheLists) {
    // Listening starts before the supplier is opened, so that no notice of the save can be missed.
    auto& spy = Listen();
    TSupplie fresh;
    fresh.SetId(0);
    QStringList titles;
    TScreenHost host;
    // Collects every title, since the supplier's tab is renamed once the supplier has an id.
    host.SetTitle = [&titles](const QString& aTitle) { titles << aTitle; };
    auto* f = Open<TFrameSupplieCRUD>("TFrameSupplieCRUD", &fresh, host);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->IsWizard());
    // A new supplier's tab reads as the opener names it, with no code of "ID: 0".
    ASSERT_FALSE(titles.isEmpty());
    // The blank at the end is expected: the opener's text with nothing after it, because there is
    // no id yet.
    EXPECT_EQ(titles.last(), QStringLiteral("Fornecedor "));
    // The account tab is hidden while the supplier is new and appears once it has been saved.
    EXPECT_FALSE(f->tcSupplie()->isTabVisible(TFrameSupplieCRUD::tiCurrAcc));
    TSupplie* s = f->ViewModel()->Supplie();
    ASSERT_TRUE(s);
    s->SetName(QStringLiteral("Fornecedor de Teste, Lda"));
    s->SetTaxPayerNumber(QStringLiteral("501964843"));
    // "Não tem" is accepted by the contact check. Left empty, these two fields would stop the
    // save.
    s->SetEmail(QString::fromUtf8("Não tem"));
    s->SetCellPhone(QString::fromUtf8("Não tem"));
    // Entered in groups with blanks. The stored value below has none, so they were removed on the
    // way to the database.
    s->SetIBAN(QStringLiteral("PT50 0002 0123 1234 5678 9015 4"));
    f->SaveOption();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GT(f->SupplieId(), 0) << Popup(f).toStdString();
    // A successful save ends the wizard: the same frame goes on as the ordinary editor of the new
    // supplier.
    EXPECT_FALSE(f->IsWizard());
    EXPECT_EQ(titles.last(), QStringLiteral("Fornecedor ID: %1").arg(f->SupplieId()));
    EXPECT_TRUE(f->tcSupplie()->isTabVisible(TFrameSupplieCRUD::tiCurrAcc));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"IBAN\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {f->SupplieId()}).toString(),
              QStringLiteral("PT50000201231234567890154"));
    ASSERT_FALSE(spy.Notices.isEmpty());
    // The notice names the class shown in the lists, TSupplieView, not the TSupplie that was
    // edited.
    EXPECT_EQ(spy.Notices.last().Table, QStringLiteral("TSupplieView"));
    EXPECT_EQ(spy.Notices.last().Update, TSearchUpdateType::Add);

    // Saved again: an Update.
    f->ViewModel()->Supplie()->SetName(QStringLiteral("Fornecedor de Teste, S.A."));
    f->SaveOption();
    ASSERT_TRUE(WaitForTasks());
    // The first save announced an Add. The same supplier saved again must announce an Update, or
    // lists would show it twice.
    EXPECT_EQ(spy.Notices.last().Update, TSearchUpdateType::Update);
}

TEST_F(PurchasesStandIn, ASupplierWithAnInvalidEmailIsNotSent) {
    auto* f = Open<TFrameSupplieCRUD>("TFrameSupplieCRUD", nullptr);
    ASSERT_TRUE(f);
    TSupplieView view;
    view.SetId(Supplier);
    auto* g = Open<TFrameSupplieCRUD>("TFrameSupplieCRUD", &view);
    ASSERT_TRUE(g);
    // The supplier must be loaded before its fields are changed, or the edits below would go to an
    // empty one.
    ASSERT_EQ(g->SupplieId(), Supplier);
    EXPECT_TRUE(g->tcSupplie()->isTabVisible(TFrameSupplieCRUD::tiCurrAcc));
    g->ViewModel()->Supplie()->SetEmail(QStringLiteral("sem arroba"));
    // The phone is made valid so that the email alone fails. With both wrong the message would be
    // the joint one and start differently.
    g->ViewModel()->Supplie()->SetCellPhone(QString::fromUtf8("Não tem"));
    const QString before = Scalar(QStringLiteral("SELECT \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {Supplier}).toString();
    g->SaveOption();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(Popup(g).startsWith(QStringLiteral("O campo email")));
    // The stored address is compared as well, since the popup alone would not prove that nothing
    // was written.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {Supplier}).toString(), before);
}

// A tax number the check refuses: said at once, its field takes the focus,
// nothing is sent.
TEST_F(PurchasesStandIn, ASupplierWithAnInvalidTaxNumberIsToldAtItsField) {
    TSupplieView view;
    view.SetId(Supplier);
    auto* f = Open<TFrameSupplieCRUD>("TFrameSupplieCRUD", &view);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->SupplieId(), Supplier);
    // The tax number has its own frame inside the entity's frame, so the test goes through both to
    // reach the field.
    TFrameEntDocTaxPayNumber* tax = f->frmEntity()->frmEntDocTaxPayNumber();
    ASSERT_NE(tax, nullptr);
    const QString before = Scalar(QStringLiteral("SELECT \"TaxPayerNumber\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {Supplier}).toString();
    // Contacts the check lets pass.
    f->ViewModel()->Supplie()->SetEmail(QString::fromUtf8("Não tem"));
    f->ViewModel()->Supplie()->SetCellPhone(QString::fromUtf8("Não tem"));
    // Moves to another tab on purpose: the refusal has to bring back the tab with the field, or
    // the focus would be out of sight.
    f->tcSupplie()->setCurrentIndex(TFrameSupplieCRUD::tiCurrAcc);
    QLineEdit* nif = tax->edTaxPayerNumber();
    // Selected first so that the typed number replaces the old one.
    nif->selectAll();
    // The ninth digit is a check digit. For 12345678 the weighted sum is 156, which leaves 2
    // modulo 11, so 9 would be right and 0 is refused.
    QTest::keyClicks(nif, QStringLiteral("123456780"));
    ASSERT_TRUE(f->frmMenuOptions()->btnSave->isEnabled());
    f->frmMenuOptions()->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Popup(f), QStringLiteral("O NIF 123456780 não é válido."));
    // Asks the window which widget has its focus, so the check does not depend on the window being
    // the active one.
    EXPECT_EQ(f->window()->focusWidget(), nif) << "the refused field has the focus";
    EXPECT_TRUE(nif->isVisible()) << "its tab is shown";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"TaxPayerNumber\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {Supplier}).toString(), before);
}

}  // namespace
