// The settlement's rules without a server: what a line pays when an amount
// is typed (both signs), the line's texts, the receipt's totals and amount
// due at a restart and after edits (withholding prorated on a part
// payment), duplicates, the offer list's filtering and order, the
// received-amount check and the movements from the loaded mechanisms.

#include "Frame.PaymentItem.h"
#include "Payment.AccCashMov.h"
#include "ViewModel.PaymentItem.h"
#include "ViewModel.PaymentV2CRUD.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include "iView.Refresh.h"

#include <gtest/gtest.h>

namespace {

QString Cur() { return TSysVarSettingsVantor::GetInstance().CurrencyCode(); }

TEST(PaymentItem, TypedAmountIsKeptOnlyBetweenZeroAndThePendingAmount) {
    const struct {
        double Pending, Typed, Paid;
    } cases[] = {
        {100, 40, 40}, {100, 150, 100}, {100, 0, 100},  {100, -5, 100},   {100, 100, 100}, {100, 40.125, 40.12},
        {-30, -10, -10}, {-30, -50, -30}, {-30, 5, -30}, {-30, 0, -30},   {-30, -30, -30},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TViewModelPaymentItem::ClampAmount(c.Typed, c.Pending), c.Paid) << c.Pending << " typed " << c.Typed;

    TPaymentItemView item;
    item.SetPendingTotal(100);
    item.SetTotal(100);
    TViewModelPaymentItem vm;
    vm.SetInvItem(&item);
    EXPECT_DOUBLE_EQ(vm.ConfirmAmount(40), 40);
    EXPECT_DOUBLE_EQ(item.Total(), 40);
    EXPECT_DOUBLE_EQ(vm.ConfirmAmount(150), 100);
}

TEST(PaymentItem, TextsOfTheLine) {
    TPaymentItemView item;
    item.SetPendingTotal(100);
    item.SetTaxHoldAmount(25);
    item.SetTotal(40);
    EXPECT_EQ(TViewModelPaymentItem::PendingText(item, Cur()), QStringLiteral("Valor Pendente: 75,00 %1").arg(Cur()));
    EXPECT_EQ(TViewModelPaymentItem::TaxHoldText(item, Cur()), QStringLiteral("Retenção: 25,00 %1").arg(Cur()));
    EXPECT_EQ(TViewModelPaymentItem::AmountText(item, Cur()), QStringLiteral("40,00 %1").arg(Cur()));
    // Nothing pending shows 0.00 whatever the withholding; no withholding, no text.
    item.SetPendingTotal(0);
    EXPECT_EQ(TViewModelPaymentItem::PendingText(item, Cur()), QStringLiteral("Valor Pendente: 0,00 %1").arg(Cur()));
    item.SetTaxHoldAmount(0);
    EXPECT_TRUE(TViewModelPaymentItem::TaxHoldText(item, Cur()).isEmpty());
}

// An invoice as the detail hands it over.
struct TInvoiceOfDetail {
    TInvoiceView View;
    TInvoiceOfDetail(qint32 aId, double aPending, double aHold) {
        View.SetId(aId);
        View.SetDocumentNo(QStringLiteral("FT C12026/%1").arg(aId));
        View.DocumentInvoiceLink().Own(std::make_unique<TDocumentInvoiceView>())->SetPendingValue(aPending);
        View.DocumentTotalLink().Own(std::make_unique<TDocumentTotalView>())->SetTaxHoldAmount(aHold);
    }
};

std::unique_ptr<TDocumentView> Offered(qint32 aId, double aPending, double aHold = 0, bool aInvoice = true, int aStatus = 0) {
    auto d = std::make_unique<TDocumentView>();
    d->SetDocumenId(aId);
    d->SetDocumentNo(QStringLiteral("FT C12026/%1").arg(aId));
    d->SetPendingTotal(aPending);
    d->SetTotal(aPending);
    d->SetTaxHoldAmount(aHold);
    d->SetIsInvoice(aInvoice);
    d->SetStatusId(aStatus);
    return d;
}

TEST(PaymentSettlement, TotalsAndAmountDueAtARestartAndAfterAnEdit) {
    TViewModelPaymentV2CRUD vm;
    TInvoiceOfDetail invoice(7, 100, 25);
    const QString firstGuid = vm.ObjForBinding().Guid;
    vm.SetDocumen({&invoice.View});
    ASSERT_EQ(vm.PaymentItemViewList().size(), 1);
    EXPECT_NE(vm.ObjForBinding().Guid, firstGuid);
    EXPECT_EQ(vm.PaymentId(), TViewModelPaymentV2CRUD::kNoPayment);
    // Total is what is paid, the withholding goes with it: due 75.
    EXPECT_DOUBLE_EQ(vm.ObjForBinding().Total, 100);
    EXPECT_DOUBLE_EQ(vm.ObjForBinding().TaxHold, 25);
    EXPECT_EQ(vm.GrossTotalDesc(), QStringLiteral("75,00 %1").arg(Cur()));
    vm.RefreshTotal();
    EXPECT_DOUBLE_EQ(vm.ObjForBinding().Total, 100);
    EXPECT_DOUBLE_EQ(vm.ObjForBinding().TaxHold, 25);
    EXPECT_EQ(vm.GrossTotalDesc(), QStringLiteral("75,00 %1").arg(Cur()));

    // Paying 40 of it takes 10 of its withholding (25 x 40 / 100).
    vm.PaymentItemViewList().first()->SetTotal(40);
    vm.RefreshTotal();
    EXPECT_DOUBLE_EQ(vm.ObjForBinding().Total, 40);
    EXPECT_DOUBLE_EQ(vm.ObjForBinding().TaxHold, 10);
    EXPECT_EQ(vm.GrossTotalDesc(), QStringLiteral("30,00 %1").arg(Cur()));

    // A restart without documents starts with no withholding, a new identifier.
    const QString guid = vm.ObjForBinding().Guid;
    vm.SetDocumen({});
    EXPECT_DOUBLE_EQ(vm.ObjForBinding().TaxHold, 0);
    EXPECT_DOUBLE_EQ(vm.ObjForBinding().Total, 0);
    EXPECT_NE(vm.ObjForBinding().Guid, guid);
}

TEST(PaymentSettlement, WithholdingOfAPartPaymentIsRoundedToCentsHalfToEven) {
    const struct {
        double Pending, Hold, Paid, Expected;
    } cases[] = {
        {100, 20.33, 40, 8.13},   // 8.132
        {100, 20.33, 100, 20.33}, // the whole pending takes the whole withholding
        {80, 10, 1, 0.12},        // 0.125: ties to even
        {80, 10, 3, 0.38},        // 0.375
        {50, 0, 20, 0},
    };
    for (const auto& c : cases) {
        TPaymentItemView i;
        i.SetPendingTotal(c.Pending);
        i.SetTaxHoldAmount(c.Hold);
        i.SetTotal(c.Paid);
        EXPECT_DOUBLE_EQ(TViewModelPaymentV2CRUD::ItemTaxHold(i), c.Expected) << c.Pending << "/" << c.Hold << "/" << c.Paid;
    }
}

TEST(PaymentSettlement, OfferListFiltersAddsOnceAndTakesBackRemovedDocuments) {
    TViewModelPaymentV2CRUD vm;
    QAbstractItemModelTester tester(vm.PendingModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    TInvoiceOfDetail shown(1, 50, 0);
    vm.SetDocumen({&shown.View});
    std::vector<std::unique_ptr<TDocumentView>> rows;
    rows.push_back(Offered(1, 50));                // the one in the receipt
    rows.push_back(Offered(2, 30, 5));
    rows.push_back(Offered(3, 20, 0, false));      // not an invoice
    rows.push_back(Offered(4, 20, 0, true, 1));    // cancelled
    rows.push_back(Offered(5, -15));               // a credit note
    QList<TDocumentView*> list;
    for (auto& r : rows) list << r.get();
    vm.SetPendingDocuments(list);
    ASSERT_EQ(vm.PendingDocumentList().size(), 2);
    EXPECT_EQ(vm.PendingDocumentList().at(0)->DocumenId(), 2);
    EXPECT_EQ(vm.PendingDocumentList().at(1)->DocumenId(), 5);
    EXPECT_EQ(vm.PendingModel()->RowCount(), 2);
    EXPECT_TRUE(vm.PendingModel()->Value(0, 4).toString().contains(QStringLiteral("href=\"2\"")));
    // Only invoices still in force: nothing at all when there is none.
    TViewModelPaymentV2CRUD empty;
    empty.SetPendingDocuments({rows[2].get(), rows[3].get()});
    EXPECT_TRUE(empty.PendingDocumentList().isEmpty());

    // "Liquidar" on document 2, twice: added once.
    TPaymentItemView* added = vm.AddMoreDocumen(vm.PendingDocumentList().at(0));
    ASSERT_NE(added, nullptr);
    vm.RemovePendingDocumentFromList(2);
    EXPECT_EQ(vm.AddMoreDocumen(rows[1].get()), nullptr);
    EXPECT_EQ(vm.PaymentItemViewList().size(), 2);
    EXPECT_DOUBLE_EQ(vm.ObjForBinding().Total, 80);
    EXPECT_DOUBLE_EQ(vm.ObjForBinding().TaxHold, 5);
    ASSERT_EQ(vm.PendingDocumentList().size(), 1);

    // Taken out of the receipt, it comes back at the end of the offer list.
    vm.RemovePaymentItem(added);
    EXPECT_EQ(vm.PaymentItemViewList().size(), 1);
    ASSERT_EQ(vm.PendingDocumentList().size(), 2);
    EXPECT_EQ(vm.PendingDocumentList().last()->DocumenId(), 2);
    EXPECT_DOUBLE_EQ(vm.ObjForBinding().Total, 50);
    EXPECT_DOUBLE_EQ(vm.ObjForBinding().TaxHold, 0);

    // "LIMPAR": an empty receipt, every document offered again.
    vm.SetDocumen({});
    vm.RemoveAllPendingDocumentInPaymentList();
    EXPECT_EQ(vm.PendingDocumentList().size(), 3);
}

TEST(PaymentSettlement, ReceivedAmountCheck) {
    const struct {
        double Gross, Hold, Received;
        int Items;
        bool Passes;
    } cases[] = {
        {100, 25, 75, 1, true},   {100, 25, 74.99, 1, false}, {100, 0, 120, 2, true},
        {0, 0, 0, 1, true},       // nothing due: nothing needs to be received
        {-20, 0, 0, 1, true},     // a credit larger than what is owed
        {100, 0, 100, 0, false},  // no document
        {10.125, 0, 10.12, 1, true}, // due to cents, ties to even: 10.12
    };
    for (const auto& c : cases)
        EXPECT_EQ(TViewModelPaymentV2CRUD::ReceivedCovers(c.Gross, c.Hold, c.Received, c.Items), c.Passes)
            << c.Gross << " " << c.Hold << " " << c.Received << " " << c.Items;
}

TEST(PaymentSettlement, MovementsComeFromTheLoadedMechanismsAndSplitTheAmountDue) {
    TObjectArena arena;
    auto* till = arena.Make<TAccCash>();
    till->SetId(3);
    auto* type = arena.Make<TPaySeCu>();
    type->SetAccountMovementId(1);
    type->SetCurrentAccountId(-1);
    type->SetName(QStringLiteral("Recibo"));
    auto* series = arena.Make<TDocSct>();
    series->SetId(9);
    series->SetDescription(QStringLiteral("Série Centro"));
    auto* link = arena.Make<TDocScSt>();
    link->SetDocSettId(type);
    link->SetDocSctId(series);
    auto* cash = arena.Make<TPayMech>();
    cash->SetId(-1);
    cash->SetDescription(QStringLiteral("Numerário"));
    auto* card = arena.Make<TPayMech>();
    card->SetId(-5);
    card->SetDescription(QStringLiteral("Multibanco"));

    TViewModelPaymentV2CRUD vm;
    vm.UseLoaded(till, link, {cash, card}, 120);
    EXPECT_EQ(vm.ObjForBinding().SettDescripAndDocSct, QStringLiteral("Recibo / Série Centro"));
    EXPECT_EQ(vm.ObjForBinding().DocSctId, 9);
    EXPECT_EQ(vm.ObjForBinding().Balance, QStringLiteral("Saldo: 120,00 %1").arg(Cur()));
    // The receipt's money comes in: the payment type's side, not the current account's.
    EXPECT_EQ(vm.AccountMovementSign(), 1);

    TInvoiceOfDetail invoice(7, 100, 25);
    vm.SetDocumen({&invoice.View});
    TAccMov* first = vm.AddAccCashMov(-1);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->Received(), 75);
    first->SetReceived(50);
    vm.CalcAccCashMov();
    EXPECT_FALSE(vm.ReceivedCovers());
    TAccMov* second = vm.AddAccCashMov(-5);
    ASSERT_NE(second, nullptr);
    EXPECT_DOUBLE_EQ(second->Received(), 25);
    EXPECT_TRUE(vm.ReceivedCovers());
    EXPECT_EQ(vm.TotalAmountReceivedDesc(), QStringLiteral("75,00 %1").arg(Cur()));
    // Everything is covered: nothing more to ask.
    EXPECT_EQ(vm.AddAccCashMov(-1), nullptr);
    // A mechanism the point of sale does not offer is refused, nothing added.
    vm.RemoveCashMov(second);
    EXPECT_THROW(vm.AddAccCashMov(-3), EPaymentError);
    EXPECT_EQ(vm.AccMovList().Count(), 1);
    vm.ClearAccountMovement();
    EXPECT_EQ(vm.AccMovList().Count(), 0);
    EXPECT_DOUBLE_EQ(vm.ObjForBinding().TotalAmountReceived, 0);
}

TEST(PaymentSettlement, MissingLocalOptionsNameTheKindOfDocument) {
    EXPECT_EQ(TViewModelPaymentV2CRUD::MissingSettingsText(false, -9999997, 5),
              QStringLiteral("O documento de recebimento ainda não foi definido. Para o definir, aceda a <b>Configurações > Opções Locais</b>."));
    EXPECT_EQ(TViewModelPaymentV2CRUD::MissingSettingsText(true, 4, -9999997),
              QStringLiteral("O documento de liquidação ainda não foi definido. Para o definir, aceda a <b>Configurações > Opções Locais</b>."));
    EXPECT_TRUE(TViewModelPaymentV2CRUD::MissingSettingsText(false, 4, 5).isEmpty());
}

}  // namespace

namespace {

// The owner of a line, counting what the line tells it.
struct TPaymentItemOwner : iEditSelectedItem, iRemoveSelectedItem {
    int Edits = 0;
    QList<TDBObject*> Removed;
    void EditSelectedItem(TDBObject*) override { ++Edits; }
    void RemoveSelectedItem(TDBObject* aObject) override { Removed << aObject; }
};

TEST(PaymentItemFrame, EditProposesThePendingAmountAndConfirmKeepsItInRange) {
    TPaymentItemView item;
    item.SetDocumentNo(QStringLiteral("FT C12026/9"));
    item.SetPendingTotal(100);
    item.SetTotal(100);
    item.SetTaxHoldAmount(25);
    TPaymentItemOwner owner;
    auto* line = new TFramePaymentItem(nullptr, &owner, &owner, nullptr);
    QPointer<TFramePaymentItem> alive(line);
    line->RefreshFrame(&item);
    line->show();
    EXPECT_EQ(line->findChild<QLabel*>(QStringLiteral("lblDetailForBinding"))->text(), QStringLiteral("Valor Pendente: 75,00 %1").arg(Cur()));
    EXPECT_EQ(line->findChild<QLabel*>(QStringLiteral("lblTaxHold"))->text(), QStringLiteral("Retenção: 25,00 %1").arg(Cur()));

    auto* edit = line->findChild<QWidget*>(QStringLiteral("lytEditItem"));
    auto* box = line->findChild<QDoubleSpinBox*>(QStringLiteral("nmbEditTotal"));
    EXPECT_FALSE(edit->isVisible());
    item.SetTotal(40);
    line->findChild<QPushButton*>(QStringLiteral("btnEdit"))->click();
    ASSERT_TRUE(edit->isVisible());
    EXPECT_DOUBLE_EQ(box->value(), 100);  // the pending amount, not what is paid now
    box->setValue(150);
    line->findChild<QPushButton*>(QStringLiteral("btnConfirm"))->click();
    EXPECT_DOUBLE_EQ(item.Total(), 100);
    EXPECT_EQ(owner.Edits, 1);
    EXPECT_FALSE(edit->isVisible());
    line->findChild<QPushButton*>(QStringLiteral("btnEdit"))->click();
    box->setValue(40);
    line->findChild<QPushButton*>(QStringLiteral("btnConfirm"))->click();
    EXPECT_DOUBLE_EQ(item.Total(), 40);
    EXPECT_EQ(line->findChild<QLabel*>(QStringLiteral("lblAmountTotal"))->text(), QStringLiteral("40,00 %1").arg(Cur()));
    // Cancel leaves the amount.
    line->findChild<QPushButton*>(QStringLiteral("btnEdit"))->click();
    box->setValue(10);
    line->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    EXPECT_DOUBLE_EQ(item.Total(), 40);
    EXPECT_EQ(owner.Edits, 2);

    // Removing tells the owner, then the line goes once the click is over.
    line->findChild<QPushButton*>(QStringLiteral("btnRemove"))->click();
    EXPECT_EQ(owner.Removed, QList<TDBObject*>{&item});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

}  // namespace
