// The document detail's and the credit note's rules without a server: the
// options menu per kind, what "Emitir recibo" and "Emitir nota de crédito"
// lead to, the text a refused cancellation shows, the staff of an invoice's
// last lines, the kind of record a screen opens, the lines of one kind
// emptied by a load of the other, and the credit note's total, checks and
// titles.

#include "ViewModel.CrediteNoteCRUD.h"
#include "ViewModel.DocumenDetail.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

using K = TDocumenDetailKind;
using A = TDocumenDetailAction;

// The rules run as static calls over a table: each row gives the kind, the supplier flag, the
// pending value and the menu as it stood before, then the menu expected after. Rows that expect
// entries on mostly start from none, and those that expect them off start from all, so a rule that
// left the old flags alone would fail.
TEST(DocumenDetailRules, MenuPerKind) {
    // The values are positional, so a change in the order of the struct's members changes what
    // each row means. Six are given here and the seventh is left to its default; the two settled
    // rows are the ones that write it, as an explicit false.
    const TDocumenDetailMenu all{true, true, true, true, true, true};
    const TDocumenDetailMenu none{false, false, false, false, false, false};
    const struct {
        const char* Case;
        K Kind;
        bool Supplier;
        double Pending;
        // Before shows through in the result when nothing is loaded: that row starts from all,
        // keeps its entries and loses just the sixth value.
        TDocumenDetailMenu Before, After;
    } cases[] = {
        {"invoice", K::Invoice, false, 10, none, {true, true, true, true, true, true}},
        {"receipt", K::Payment, false, 0, all, {false, true, false, false, true, true}},
        {"nothing loaded keeps the entries, not the button", K::None, false, 0, all, {true, true, true, true, true, false}},
        {"a supplier's invoice: no staff", K::Invoice, true, 10, none, {false, true, true, true, true, true}},
        {"a settled invoice offers no receipt", K::Invoice, false, 0, all, {true, true, false, true, true, true, false}},
        {"settled to the cent", K::Invoice, false, 0.004, all, {true, true, false, true, true, true, false}},
        {"a cent still to pay", K::Invoice, false, 0.01, none, {true, true, true, true, true, true}},
        {"a credit still to settle", K::Invoice, false, -5, none, {true, true, true, true, true, true}},
    };
    // Pending is judged to the cent and not by its sign: 0.004 counts as settled and takes the
    // receipt away, while 0.01 and -5 both leave it on offer. The case text is streamed into each
    // check so that a failure names its row.
    for (const auto& c : cases) {
        const TDocumenDetailMenu m = TViewModelDocumenDetail::MenuRules(c.Kind, c.Supplier, c.Before, c.Pending);
        EXPECT_EQ(m.ReceiptShown, c.After.ReceiptShown) << c.Case;
        EXPECT_EQ(m.Staff, c.After.Staff) << c.Case;
        EXPECT_EQ(m.Cancel, c.After.Cancel) << c.Case;
        EXPECT_EQ(m.Receipt, c.After.Receipt) << c.Case;
        EXPECT_EQ(m.CreditNote, c.After.CreditNote) << c.Case;
        EXPECT_EQ(m.Printing, c.After.Printing) << c.Case;
        EXPECT_EQ(m.Options, c.After.Options) << c.Case;
    }
}

// The two actions read a negative pending value differently. A receipt opens at -5, because a
// credit can still be settled, while a credit note needs a value above zero and does nothing at
// -3.
TEST(DocumenDetailRules, ReceiptAndCreditNoteActions) {
    EXPECT_EQ(TViewModelDocumenDetail::ReceiptAction(false, 10), A::NoPermission);
    EXPECT_EQ(TViewModelDocumenDetail::ReceiptAction(true, 0), A::FullySettled);
    EXPECT_EQ(TViewModelDocumenDetail::ReceiptAction(true, 10), A::Open);
    EXPECT_EQ(TViewModelDocumenDetail::ReceiptAction(true, -5), A::Open);
    // With the first flag set the answer is ComingSoon, although the second flag and a pending
    // value of 10 are enough to open the credit note when the first one is off.
    EXPECT_EQ(TViewModelDocumenDetail::CreditNoteAction(true, true, 10), A::ComingSoon);
    EXPECT_EQ(TViewModelDocumenDetail::CreditNoteAction(false, false, 10), A::NoPermission);
    EXPECT_EQ(TViewModelDocumenDetail::CreditNoteAction(false, true, 0), A::Nothing);
    EXPECT_EQ(TViewModelDocumenDetail::CreditNoteAction(false, true, -3), A::Nothing);
    EXPECT_EQ(TViewModelDocumenDetail::CreditNoteAction(false, true, 0.01), A::Open);
}

TEST(DocumenDetailRules, RefusedCancellationTexts) {
    // This one message is replaced by a longer text that tells the user what to cancel first.
    EXPECT_EQ(TViewModelDocumenDetail::RefusalText(QStringLiteral("O Documento já tem liquidações emitidas.")),
              QStringLiteral("O documento já tem recibo(s) emitido(s).\r\nPara anular este documento, anule primeiro o(s) recibo(s) associado(s)."));
    // A reason without a text of its own comes back exactly as it went in, so the user still sees
    // why the cancellation was refused.
    EXPECT_EQ(TViewModelDocumenDetail::RefusalText(QStringLiteral("Indique o motivo da anulação.")), QStringLiteral("Indique o motivo da anulação."));
}

// A stored record and its view lead to the same kind, so a screen can be opened with either. A
// record that is no document and a null pointer both give None.
TEST(DocumenDetailRules, KindOfTheRecordOpened) {
    TInvoice invoice;
    invoice.SetId(4);
    TPayment payment;
    payment.SetId(5);
    TInvoiceView view;
    view.SetId(6);
    TPaymentView receipt;
    receipt.SetId(7);
    TMember member;
    const struct {
        const TDBObject* Record;
        K Kind;
        qint32 Id;
    } cases[] = {{&invoice, K::Invoice, 4}, {&payment, K::Payment, 5}, {&view, K::Invoice, 6}, {&receipt, K::Payment, 7}, {&member, K::None, 0}, {nullptr, K::None, 0}};
    for (const auto& c : cases) {
        // Starting from -1 proves that KindOf writes the id in each case: the member and the null
        // pointer must bring it to 0, not leave it untouched.
        qint32 id = -1;
        EXPECT_EQ(TViewModelDocumenDetail::KindOf(c.Record, &id), c.Kind);
        EXPECT_EQ(id, c.Id);
    }
}

// The list owns the new line, and the pointer returned is for setting more fields on it. A staff
// id of 0 means nobody, and the matching name then stays empty.
TDocumentInvoiceItemView* AddLine(TInvoiceView& aView, double aAmount, qint32 aSaleMan = 0, qint32 aTrainer = 0, qint32 aNutrio = 0) {
    auto* l = aView.DocumentInvoiceItemList().Own(std::make_unique<TDocumentInvoiceItemView>());
    // Own has already added the line when the count is read, so ids run from 1 in the order of the
    // calls.
    l->SetId(int(aView.DocumentInvoiceItemList().Count()));
    l->SetDescription(QStringLiteral("Linha %1").arg(l->Id()));
    l->SetAmountTotal(aAmount);
    l->SetQuantity(1);
    l->SetSaleManId(aSaleMan);
    l->SetSaleManName(aSaleMan ? QStringLiteral("Comercial %1").arg(aSaleMan) : QString());
    l->SetTrainerId(aTrainer);
    l->SetTrainerName(aTrainer ? QStringLiteral("Professor %1").arg(aTrainer) : QString());
    l->SetNutrioId(aNutrio);
    l->SetNutrioName(aNutrio ? QStringLiteral("Nutricionista %1").arg(aNutrio) : QString());
    return l;
}

// The view is made in an arena, and the arena moves into the result together with the pointer to
// it. aFill runs before that move, while the view is still being built.
TDBOwned<TInvoiceView> Invoice(std::function<void(TInvoiceView&)> aFill) {
    TObjectArena arena;
    auto* v = arena.Make<TInvoiceView>();
    v->SetId(11);
    v->SetDocumentNo(QStringLiteral("FT C12026/11"));
    // The gross total is fixed at 100 whatever lines aFill adds; a test that compares it with its
    // lines must choose amounts that sum to 100.
    v->DocumentTotalLink().Own(std::make_unique<TDocumentTotalView>())->SetGrossTotal(100);
    aFill(*v);
    return TDBOwned<TInvoiceView>(std::move(arena), v);
}

// For each kind of staff the last line that names someone wins, and a line with 0 does not clear
// an earlier one. The salesmen run 1, 0, 2 and give 2; the trainers run 0, 7, 0 and give 7, though
// the last line has none.
TEST(DocumenDetailRules, StaffPickersTakeTheLastLineOfEachKind) {
    TViewModelDocumenDetail vm;
    // In Fatal mode the testers abort as soon as a model breaks the item model contract, so each
    // load below also checks the signals sent while rows are replaced. They are declared after vm
    // and so are destroyed before it.
    QAbstractItemModelTester items(vm.ItemModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester settled(vm.SettledModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    vm.SetInvoiceView(Invoice([](TInvoiceView& v) {
        AddLine(v, 10, 1, 0, 0);
        AddLine(v, 20, 0, 7, 0);
        AddLine(v, 30, 2, 0, 0);
    }));
    // The pickers are read after this call, which follows each SetInvoiceView whose staff the test
    // looks at.
    vm.LoadInvItemEntity();
    EXPECT_EQ(vm.GetSaleManId(), 2);
    EXPECT_EQ(vm.SaleMan().Description, QStringLiteral("Comercial 2"));
    EXPECT_EQ(vm.GetTrainerId(), 7);
    EXPECT_EQ(vm.GetNutrioId(), TViewModelDocumenDetail::kNone);
    EXPECT_TRUE(vm.Nutrio().Description.isEmpty());
    // Nothing picked keeps the value; a person replaces it.
    vm.SetSaleMan(0, QString());
    EXPECT_EQ(vm.GetSaleManId(), 2);
    vm.SetNutrio(9, QStringLiteral("Ana"));
    EXPECT_EQ(vm.GetNutrioId(), 9);

    // An invoice without staff: every picker empty.
    vm.SetInvoiceView(Invoice([](TInvoiceView& v) { AddLine(v, 10); }));
    // The pickers still hold 2, 7 and 9 from before. All three must fall back to kNone, or the
    // staff of one invoice would show on the next.
    vm.LoadInvItemEntity();
    EXPECT_EQ(vm.GetSaleManId(), TViewModelDocumenDetail::kNone);
    EXPECT_EQ(vm.GetTrainerId(), TViewModelDocumenDetail::kNone);
    EXPECT_EQ(vm.GetNutrioId(), TViewModelDocumenDetail::kNone);
    EXPECT_EQ(vm.ItemModel()->RowCount(), 1);

    // A receipt loaded: the invoice's lines go.
    TObjectArena arena;
    auto* receipt = arena.Make<TPaymentView>();
    receipt->SetDocumentNo(QStringLiteral("RE C12026/1"));
    receipt->DocumentInvoiceCurAcctList().Own(std::make_unique<TDocumentInvoiceCurAcctView>())->SetPaymentValue(10);
    // The two kinds share one view model, so loading a receipt has to empty the item model as well
    // as fill the settled one; otherwise the old invoice's line would stay on screen under the
    // receipt's number.
    vm.SetPaymentView(TDBOwned<TPaymentView>(std::move(arena), receipt));
    EXPECT_EQ(vm.ItemModel()->RowCount(), 0);
    EXPECT_EQ(vm.SettledModel()->RowCount(), 1);
    EXPECT_EQ(vm.DocumentNo(), QStringLiteral("RE C12026/1"));
    EXPECT_DOUBLE_EQ(vm.PendingValue(), 0);
}

// A line reads as its print: the unit price with its tax, the rate with "%".
TEST(DocumenDetailRules, LinePriceAndRateAsPrinted) {
    TViewModelDocumenDetail vm;
    vm.SetInvoiceView(Invoice([](TInvoiceView& v) {
        TDocumentInvoiceItemView* l = AddLine(v, 1);
        l->SetUnitPriceWithTax(1);
        // The net price differs from the price with tax on purpose: 0.94 in the column would show
        // as 0,94 and fail, where the line must read 1,00.
        l->SetUnitPrice(0.94);
        l->SetTaxPercent(6);
        AddLine(v, 2)->SetTaxPercent(6.5);
    }));
    TDocumenDetailItemModel* items = vm.ItemModel();
    // Columns are looked up by field name, so the test does not depend on their order in the grid.
    const int price = items->FieldIndex(QStringLiteral("UnitPriceWithTax"));
    const int rate = items->FieldIndex(QStringLiteral("TaxPercent"));
    EXPECT_EQ(items->DisplayText(0, price), QStringLiteral("1,00"));
    EXPECT_EQ(items->DisplayText(0, rate), QStringLiteral("6%"));
    // The rate drops decimals it does not need, as in 6%, but keeps those it has, with a decimal
    // comma.
    EXPECT_EQ(items->DisplayText(1, rate), QStringLiteral("6,5%"));
}

// A new credit note starts with all the invoice's lines ticked, and its total is the sum of the
// ticked ones: 30 + 20.5 + 49.5 = 100.
TEST(CreditNoteRules, TotalFollowsTheTickedLines) {
    TViewModelCrediteNoteCRUD vm;
    QAbstractItemModelTester tester(vm.LineModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto invoice = Invoice([](TInvoiceView& v) {
        AddLine(v, 30);
        AddLine(v, 20.5);
        AddLine(v, 49.5);
    });
    // The view model gets a plain pointer, and ownership of the invoice stays with the test.
    vm.SetInvoice(invoice.get());
    ASSERT_NE(vm.CreditNoteView(), nullptr);
    EXPECT_DOUBLE_EQ(vm.GrossTotal(), 100);
    EXPECT_EQ(vm.SelectedCount(), 3);
    // The note starts with a payment mechanism already chosen, so a user who changes nothing there
    // is not refused for lacking one. The id is negative, yet it is a valid choice.
    EXPECT_EQ(vm.CreditNoteView()->PayMechId(), -1);
    EXPECT_EQ(vm.CreditNoteView()->PayMechDescription(), QStringLiteral("Numerário"));
    EXPECT_EQ(vm.CreditNoteView()->Id(), 11);

    // Unticking a line through the grid's check box recomputes; ticking it again too.
    vm.LineModel()->SetChecked(1, 0, false);
    // Row 1 is the line of 20.5, so the total falls to 100 - 20.5 = 79.5.
    EXPECT_DOUBLE_EQ(vm.GrossTotal(), 79.5);
    vm.LineModel()->SetChecked(1, 0, true);
    EXPECT_DOUBLE_EQ(vm.GrossTotal(), 100);
    vm.MarkAllRows(false);
    EXPECT_DOUBLE_EQ(vm.GrossTotal(), 0);
    EXPECT_EQ(vm.SelectedCount(), 0);
    vm.MarkAllRows(true);
    EXPECT_DOUBLE_EQ(vm.GrossTotal(), 100);

    // The reason holds 50 characters at most.
    vm.SetReason(QString(60, QLatin1Char('x')));
    EXPECT_EQ(vm.CreditNoteView()->CreditReason().size(), 50);
}

// An empty text means that the note may be issued. Each of the first three rows breaks a single
// check, so the table does not fix which message wins when several fail.
TEST(CreditNoteRules, RefusalsBeforeIssuing) {
    const struct {
        const char* Case;
        int Selected;
        QString Reason;
        bool KeepAsCredit;
        qint32 Mechanism;
        QString Expected;
    } cases[] = {
        {"no line ticked", 0, QStringLiteral("Defeito"), false, -1, QStringLiteral("Selecione pelo menos uma linha.")},
        {"blank reason", 2, QStringLiteral("   "), false, -1, QStringLiteral("Indique o motivo da nota de crédito.")},
        {"no mechanism", 1, QStringLiteral("Defeito"), false, -9999997, QStringLiteral("Selecione um meio de pagamento.")},
        {"kept as credit needs none", 1, QStringLiteral("Defeito"), true, -9999997, QString()},
        {"a mechanism", 1, QStringLiteral("Defeito"), false, -5, QString()},
    };
    // The mechanism cannot be tested as "greater than zero", since -5 is accepted and -9999997 is
    // refused. The blank reason holds three spaces, so a test for an empty string alone would let
    // it pass.
    for (const auto& c : cases)
        EXPECT_EQ(TViewModelCrediteNoteCRUD::Refusal(c.Selected, c.Reason, c.KeepAsCredit, c.Mechanism), c.Expected) << c.Case;

    // Credit kept and then given up: no mechanism until one is chosen.
    TViewModelCrediteNoteCRUD vm;
    const auto invoice = Invoice([](TInvoiceView& v) { AddLine(v, 30); });
    vm.SetInvoice(invoice.get());
    vm.SetReason(QStringLiteral("Defeito"));
    // The mechanism chosen by default is cleared here. The member Refusal then takes the ticked
    // lines, the reason and the mechanism from the view model's state, and its argument says
    // whether the amount is kept as credit.
    vm.SetPayMech(TViewModelCrediteNoteCRUD::kNone, QString());
    EXPECT_EQ(vm.Refusal(false), QStringLiteral("Selecione um meio de pagamento."));
    EXPECT_TRUE(vm.Refusal(true).isEmpty());
    vm.SetPayMech(-5, QStringLiteral("Multibanco"));
    EXPECT_TRUE(vm.Refusal(false).isEmpty());
    EXPECT_EQ(vm.CreditNoteView()->PayMechDescription(), QStringLiteral("Multibanco"));

    // The currency comes from the settings, so the titles are compared with whatever code is
    // configured.
    const QString c = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    EXPECT_EQ(TViewModelCrediteNoteCRUD::TotalTitle(false, c), QStringLiteral("TOTAL A DEVOLVER (%1)").arg(c));
    EXPECT_EQ(TViewModelCrediteNoteCRUD::TotalTitle(true, c), QStringLiteral("VALOR PARA CRÉDITO (%1)").arg(c));
}

}  // namespace
