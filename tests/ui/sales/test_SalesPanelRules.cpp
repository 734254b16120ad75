// The rules of the sales screen and its payment panel, without a server:
// what "RECEBER" refuses, what a save announces and whom it tells, the
// balance warning, the received check in cents, the footer per tab, the
// withholding's amount and the row it leaves on the document, the due date,
// the print options, e-mail availability; the staff a document is credited
// to and the customer data it is printed with.

#include "DB.Object.h"
#include "DB.Schema.h"
#include "DocumenDecor.h"
#include "ViewModel.AccMov.h"
#include "ViewModel.InvItemEntity.h"
#include "ViewModel.InvoiceEntityInfo.h"
#include "ViewModel.SalesCRUD.h"

#include <gtest/gtest.h>

namespace {

TEST(SalesCRUDRules, ReceiveNeedsATotalAboveZeroInCents) {
    const struct {
        double Total;
        bool Refused;
    } cases[] = {{0, true}, {-5, true}, {0.004, true}, {0.005, false}, {0.01, false}, {12.5, false}};
    // A refusal is a text and an empty text means accepted, so the helper needs no separate flag.
    // The streamed total shows which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(!TSalesCRUDRules::ReceiveRefusal(c.Total).isEmpty(), c.Refused) << c.Total;
    EXPECT_EQ(TSalesCRUDRules::ReceiveRefusal(0), QStringLiteral("O Documento não poder ter valor zero."));
    // The argument is true when changing the payment terms is permitted, so false must give the
    // text and true the empty string.
    EXPECT_EQ(TSalesCRUDRules::PayTermRefusal(false),
              QStringLiteral("Não é possível alterar Condições de Pagamento para vendas a Consumidor Final."));
    EXPECT_TRUE(TSalesCRUDRules::PayTermRefusal(true).isEmpty());
}

// The kind of output decides both what is announced and whether the customer's record is told at
// once. Printed sales in A4 or A5 say nothing and tell nobody at this point; the POS and e-mail
// rows do both.
TEST(SalesCRUDRules, WhatASaveSaysAndWhomItTellsByOutput) {
    using M = TDocPrintModelType;
    // The first two rows differ only in Printed and expect the same result, so for the POS model
    // the printing flag changes neither the message nor the refresh.
    const struct {
        bool Printed;
        M Model;
        const char* Message;
        bool RefreshWithCustomer;
    } cases[] = {
        {false, M::dpmtPOS, "Fatura emitida com sucesso!", true},
        {true, M::dpmtPOS, "Fatura emitida com sucesso!", true},
        {true, M::dpmtEmail, "Fatura enviada com sucesso!", true},
        {true, M::dpmtA4, "", false},  // the preview shows; the record is told after the last copy
        {true, M::dpmtA5, "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TSalesCRUDRules::SavedMessage(c.Printed, c.Model), QString::fromUtf8(c.Message)) << int(c.Model);
        // Both leading flags are true here, which leaves the output as the only thing that can
        // turn the refresh off.
        EXPECT_EQ(TSalesCRUDRules::RefreshCustomerAfterSave(true, true, c.Printed, c.Model), c.RefreshWithCustomer) << int(c.Model);
        // A walk-in sale, or no callback: nobody is told.
        EXPECT_FALSE(TSalesCRUDRules::RefreshCustomerAfterSave(true, false, c.Printed, c.Model));
        // One false flag among the first two is enough to suppress the refresh, even for the rows
        // that expect true when both are set.
        EXPECT_FALSE(TSalesCRUDRules::RefreshCustomerAfterSave(false, true, c.Printed, c.Model));
    }
    // A failed print does not undo the document, so the text gives its number as issued and puts
    // the printer's own reason on a second line.
    EXPECT_EQ(TSalesCRUDRules::PrintFailedMessage(QStringLiteral("FR A2026/7"), QStringLiteral("Impressora desligada")),
              QStringLiteral("O documento FR A2026/7 foi emitido mas não foi impresso.\nImpressora desligada"));
}

// The value -9999997 in either position makes the pair count as not set, while -1 in the second
// position is accepted. The check therefore cannot be replaced by a test for negative numbers.
TEST(SalesCRUDRules, InertUntilBothSeriesAndTypeAreSet) {
    EXPECT_FALSE(TSalesCRUDRules::IsSalesDocumentSet(-9999997, -1));
    EXPECT_FALSE(TSalesCRUDRules::IsSalesDocumentSet(4, -9999997));
    EXPECT_TRUE(TSalesCRUDRules::IsSalesDocumentSet(4, -1));
    EXPECT_TRUE(TSalesCRUDRules::InertMessage().startsWith(QStringLiteral("O documento de venda ainda não foi definido.")));
}

// The balance is compared in cents and in both directions: 0.004 rounds to nothing and stays
// silent, 0.01 warns, and so does the negative balance of -3.
TEST(SalesCRUDRules, BalanceWarningAndTabCaptions) {
    EXPECT_FALSE(TSalesCRUDRules::ShowBalanceWarning(0));
    EXPECT_FALSE(TSalesCRUDRules::ShowBalanceWarning(0.004));
    EXPECT_TRUE(TSalesCRUDRules::ShowBalanceWarning(-3));
    EXPECT_TRUE(TSalesCRUDRules::ShowBalanceWarning(0.01));
    // The amount is written with two decimals and a decimal comma, so 12.5 appears as 12,50. The
    // fragment below includes the closing tags and the space between them, so a change to the
    // markup breaks it as well as a change to the number.
    const QString html = TSalesCRUDRules::BalanceWarningHtml(12.5, QStringLiteral("EUR"));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>12,50</b> </font> EUR de saldo pendente"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("#C70039")));
    EXPECT_EQ(TSalesCRUDRules::TabCaption(QStringLiteral("Pendentes"), QStringLiteral("3")), QStringLiteral("Pendentes (3)"));
    // An empty count drops the parentheses altogether instead of leaving an empty pair behind the
    // caption.
    EXPECT_EQ(TSalesCRUDRules::TabCaption(QStringLiteral("Notas"), QString()), QStringLiteral("Notas"));
}

// ---------------------------------------------------------------- the payment panel

struct TPanelDocument {
    // Everything the helper builds comes from this arena and nothing here deletes it, so the raw
    // pointers are to be used only while the struct is alive.
    TObjectArena A;
    TInvoice* Invoice = nullptr;
    // The payment limit starts equal to the document date, so a fresh document counts as a cash
    // payment until a test moves the limit.
    TPanelDocument(double aGross, const TDateTime& aDate = TDateTime::FromDate(2026, 3, 4)) {
        Invoice = A.Make<TInvoice>();
        Invoice->SetGrossTotal(aGross);
        Invoice->SetDocumentDate(aDate);
        Invoice->SetPaymentLimit(aDate);
    }
    // The row goes straight into the invoice's list, without the view model, so it stands for a
    // withholding that was there before the panel opened. The rate stays at 25 whatever amount is
    // passed; tests should rely on the amount only.
    TDocHold* Hold(double aAmount) {
        auto* h = A.Make<TDocHold>();
        h->SetTaxAmount(aAmount);
        h->SetTaxpercent(25);
        h->SetDescription(QStringLiteral("IRS"));
        Invoice->DocHoldList().Add(h);
        return h;
    }
};

// What must be covered is the total less the withholding, compared in cents. With a total of 100
// and 25 withheld, 7500 cents are needed: 75 passes and 74.99, at 7499, does not. Paying more is
// accepted.
TEST(AccMovPanel, ReceivedCheckInCents) {
    const struct {
        double Received, Total, Hold;
        bool Passes;
    } cases[] = {
        {100, 100, 0, true},
        {99.99, 100, 0, false},       // one cent less
        {75, 100, 25, true},          // the total less the withholding
        {74.99, 100, 25, false},
        {0.1 + 0.2, 0.3, 0, true},    // no floating-point surprise
        {0, 0, 0, false},             // 0 never passes, also for a total of 0
        {120, 100, 0, true},          // change
    };
    // This form takes all three amounts as arguments. The form without arguments, used further
    // down, works on what the view model holds.
    for (const auto& c : cases)
        EXPECT_EQ(TViewModelAccMov::ReceivedPasses(c.Received, c.Total, c.Hold), c.Passes) << c.Received << " of " << c.Total;
}

// The second input matters on the payment terms tab: paying later turns the button from going
// back, which clears the payment means, into confirming without a receipt. The summary is shown on
// the payment and payment terms tabs and hidden on the other three.
TEST(AccMovPanel, FooterPerTab) {
    using T = TViewModelAccMov::TPanelTab;
    using A = TViewModelAccMov::TFooterAction;
    const struct {
        T Tab;
        bool Later;
        const char* Caption;
        bool Summary, Close;
        A Action;
    } cases[] = {
        {T::Payment, false, "FINALIZAR", true, true, A::Confirm},
        {T::PayTerm, false, "VOLTAR", true, true, A::ClearPayMech},
        {T::PayTerm, true, "FINALIZAR SEM RECIBO", true, true, A::Confirm},
        {T::Client, false, "APLICAR", false, true, A::ClearPayMech},
        {T::OtherInfo, true, "APLICAR", false, true, A::ClearPayMech},
        {T::Confirmation, false, "", false, true, A::None},
    };
    for (const auto& c : cases) {
        // The footer is worked out from the tab and the flag alone, so no document or view model
        // instance has to be prepared.
        const auto f = TViewModelAccMov::FooterFor(c.Tab, c.Later);
        EXPECT_EQ(f.Caption, QString::fromUtf8(c.Caption)) << int(c.Tab);
        EXPECT_EQ(f.SummaryVisible, c.Summary) << int(c.Tab);
        EXPECT_EQ(f.CloseVisible, c.Close) << int(c.Tab);
        EXPECT_EQ(f.Action, c.Action) << int(c.Tab);
    }
}

// A withholding already on the invoice must be picked up when the document is set, without the
// user entering it again. The bound object then shows 100 less 25, which is 75.
TEST(AccMovPanel, ADocumentsWithholdingRowIsWhatThePanelShowsAndSubtracts) {
    TPanelDocument d(100);
    d.Hold(25);
    TViewModelAccMov vm;
    vm.SetDocumen(d.Invoice);
    EXPECT_TRUE(vm.HasTaxHold());
    EXPECT_DOUBLE_EQ(vm.ObjForBinding()->GrossTotal(), 75);
    EXPECT_DOUBLE_EQ(vm.ObjForBinding()->DocHoldTaxAmount, 25);
    // The amounts 75 and 100 pass because the row's 25 is taken off the total. Nothing refreshes
    // them before the second check below, so its failure comes from the removed row alone: 75 no
    // longer covers 100.
    vm.RefreshObject(75, 100, 0);
    EXPECT_TRUE(vm.ReceivedPasses()) << "the split's total less the row's amount";
    // Removing resets what the check subtracts.
    vm.RemoveTaxHoldFromInvoice();
    // Removal has to clear three places together: the view model's flag, the invoice's list and
    // the amount shown on the panel, which returns to 0,00.
    EXPECT_FALSE(vm.HasTaxHold());
    EXPECT_TRUE(d.Invoice->DocHoldList().IsEmpty());
    EXPECT_FALSE(vm.ReceivedPasses());
    EXPECT_EQ(vm.ObjForBinding()->DocHoldTaxAmountDesc(), QStringLiteral("0,00"));
}

// Both limits are applied in cents. 0.004 rounds to 0 and is refused, 0.01 is the smallest amount
// accepted, 100.004 rounds to the total of 100 and passes, and 100.01 is one cent too many.
TEST(AccMovPanel, WithholdingAmountAboveZeroAndAtMostTheTotal) {
    TObjectArena a;
    auto* reason = a.Make<TTaxHold>();
    // One reason serves all the cases and the second insert at the end, so it lives in an arena
    // declared outside the loop.
    reason->SetId(7);
    reason->SetTaxPercente(25);
    reason->SetTaxTypeId(0);
    reason->SetDescription(QStringLiteral("IRS - Cat. B 25%"));
    reason->SetStandard(QStringLiteral("Retenção na fonte de IRS"));
    // Both limits share one text, so a user who enters too little and one who enters too much read
    // the same sentence.
    const QString refused = QStringLiteral("O montante retido tem de ser superior a zero e não pode exceder o total do documento.");
    const struct {
        double Amount;
        bool Accepted;
    } cases[] = {{0, false}, {-1, false}, {0.004, false}, {0.01, true}, {100, true}, {100.004, true}, {100.01, false}};
    for (const auto& c : cases) {
        // Each case gets its own document and view model; otherwise a row or a chosen reason from
        // the case before would still be there.
        TPanelDocument d(100);
        TViewModelAccMov vm;
        vm.SetDocumen(d.Invoice);
        // Before any reason was chosen nothing changes, whatever the amount.
        EXPECT_TRUE(vm.AddTaxHoldToInvoice(c.Amount).isEmpty());
        // An empty answer alone does not prove that a row was written: without a reason the call
        // returns an empty text and leaves the list empty. Callers that need the row must look at
        // the list.
        EXPECT_TRUE(d.Invoice->DocHoldList().IsEmpty());
        vm.SetTaxHoldId(reason);
        EXPECT_EQ(vm.AddTaxHoldToInvoice(c.Amount), c.Accepted ? QString() : refused) << c.Amount;
        // This must stop the test on a mismatch, because the first row is read right after it.
        ASSERT_EQ(d.Invoice->DocHoldList().Count(), c.Accepted ? 1 : 0) << c.Amount;
        if (!c.Accepted) continue;
        const TDocHold* row = d.Invoice->DocHoldList().At(0);
        // The row's own id stays 0, while the reason's id 7 goes into the row's reference. The two
        // must not be mixed up.
        EXPECT_EQ(row->Id(), 0);
        EXPECT_DOUBLE_EQ(row->Taxpercent(), 25);
        // The stored amount is the rounded one: 100.004 is accepted and kept as 100.00, so the row
        // never exceeds the total by a fraction of a cent.
        EXPECT_DOUBLE_EQ(row->TaxAmount(), qRound64(c.Amount * 100) / 100.0);
        EXPECT_EQ(row->Description(), QStringLiteral("IRS - Cat. B 25%"));
        EXPECT_EQ(row->DocumenId(), d.Invoice);
        ASSERT_NE(row->TaxHoldId(), nullptr);
        EXPECT_EQ(row->TaxHoldId()->Id(), 7);
        // The reason carries two texts for two places: its description goes on the document row,
        // its standard is what the panel shows.
        EXPECT_EQ(vm.ObjForBinding()->DocHoldDescription, QStringLiteral("Retenção na fonte de IRS"));
    }
    // A second insert replaces the row.
    TPanelDocument d(100);
    TViewModelAccMov vm;
    vm.SetDocumen(d.Invoice);
    vm.SetTaxHoldId(reason);
    vm.AddTaxHoldToInvoice(10);
    vm.AddTaxHoldToInvoice(20);
    ASSERT_EQ(d.Invoice->DocHoldList().Count(), 1);
    EXPECT_DOUBLE_EQ(d.Invoice->DocHoldList().At(0)->TaxAmount(), 20);
}

// Whether a sale is paid now or later follows from the day of the payment limit compared with the
// day of the document; the time of day has no influence.
TEST(AccMovPanel, DueDateDecidesCashPayment) {
    const TDateTime day = TDateTime::FromDate(2026, 3, 4);
    TPanelDocument d(50, day);
    TViewModelAccMov vm;
    vm.SetDocumen(d.Invoice);
    EXPECT_TRUE(vm.CheckIfCashPayment());
    // Later the same day is still a cash payment, which asks for the received amount.
    vm.RefreshPaymentLimit(TDateTime::FromDateTime(QDate(2026, 3, 4), QTime(18, 0)));
    EXPECT_TRUE(vm.CheckIfCashPayment());
    // The limit on the invoice stands at 18:00 by now, yet the plain date of the document is still
    // accepted. The lower bound is the document date itself, and it is included.
    EXPECT_TRUE(vm.PayLaterDateRefusal(TDateTime::FromDate(2026, 3, 4)).isEmpty());
    vm.RefreshPaymentLimit(TDateTime::FromDate(2026, 4, 3));
    EXPECT_FALSE(vm.CheckIfCashPayment());
    // The new limit is written to the invoice at once, not only kept in the view model until
    // confirmation.
    EXPECT_EQ(d.Invoice->PaymentLimit(), TDateTime::FromDate(2026, 4, 3));
    EXPECT_EQ(vm.PayLaterDateRefusal(TDateTime::FromDate(2026, 3, 3)),
              QStringLiteral("A data de pagamento não pode ser anterior à data do documento."));
    // Not an invoice: always a cash payment.
    TObjectArena a;
    TViewModelAccMov other;
    // A plain TDocumen is passed here, so the view model has to cope with a document that is not a
    // TInvoice.
    other.SetDocumen(a.Make<TDocumen>());
    EXPECT_TRUE(other.CheckIfCashPayment());
}

// The line type is the number of copies less one and never below 0: 3 copies give 2, 1 copy gives
// 0, and 0 copies also give 0. E-mail wins over POS when both are set, as the third row shows.
TEST(AccMovPanel, PrintOptionsAndCopies) {
    using M = TDocPrintModelType;
    const struct {
        bool Email, POS;
        int Copies;
        M Model;
        int LineType;
    } cases[] = {{false, true, 1, M::dpmtPOS, 0}, {false, false, 3, M::dpmtA4, 2}, {true, true, 2, M::dpmtEmail, 1},
                 {false, false, 0, M::dpmtA4, 0}};
    for (const auto& c : cases) {
        const TPrinterFilter p = TViewModelAccMov::PrintOptions(c.Email, c.POS, c.Copies);
        EXPECT_EQ(p.DocPrintModelType(), c.Model);
        EXPECT_EQ(int(p.DocLineType()), c.LineType) << c.Copies << " copies";
        EXPECT_EQ(p.Line(), 1);
    }
}

TEST(AccMovPanel, EmailNeedsACustomerWithAValidAddress) {
    const struct {
        const char* Email;  // nullptr: no customer
        bool Can;
    } cases[] = {{nullptr, false}, {"", false}, {"sem-arroba", false}, {"ana@clube.pt", true}};
    for (const auto& c : cases) {
        TPanelDocument d(10);
        // A null address stands for an invoice without any customer, which is a different path
        // from a customer whose address is the empty string. Both must answer no.
        if (c.Email) {
            auto* m = d.A.Make<TMember>();
            m->SetEmail(TNullable<QString>(QString::fromUtf8(c.Email)));
            d.Invoice->SetEntityId(m);
        }
        TViewModelAccMov vm;
        vm.SetDocumen(d.Invoice);
        EXPECT_EQ(vm.CanSendMail(), c.Can) << (c.Email ? c.Email : "(none)");
    }
}

// ---------------------------------------------------------------- staff and customer data

struct TStaffDocument {
    // The arena has to stay the first member. Members are initialised in the order of declaration,
    // and the invoice and the member below are made from it.
    TObjectArena A;
    TInvoice* Invoice = A.Make<TInvoice>();
    TMember* Member = A.Make<TMember>();
    // At most the first line gets a salesman; the rest stay without, which gives a document with
    // mixed lines. With no lines the flag has no effect.
    TStaffDocument(int aLines, bool aFirstHasSalesman) {
        Invoice->SetEntityId(Member);
        for (int i = 0; i < aLines; ++i) {
            auto* line = A.Make<TInvItem>();
            // The link is set in both directions, from the line to its invoice here and from the
            // invoice to the line through the list below.
            line->SetInvoiceId(Invoice);
            if (i == 0 && aFirstHasSalesman) {
                auto* s = A.Make<TSaleMan>();
                s->SetId(3);
                s->SetName(QStringLiteral("Rita"));
                line->SetSaleManId(s);
            }
            Invoice->InvItemList().Add(line);
        }
    }
};

// The first line starts with salesman 3, the other two with none. After the choice all three must
// carry 12 and the new name, so the view model has to replace an existing entry as well as create
// missing ones.
TEST(InvItemEntity, AChoiceGoesToTheDocumentAndEveryLine) {
    TStaffDocument d(3, true);
    TViewModelInvItemEntity vm;
    vm.SetDocumen(d.Invoice);
    vm.SetSaleMan(12, QStringLiteral("Bruno Comercial"));
    for (const TInvItem* line : d.Invoice->InvItemList()) {
        ASSERT_NE(line->SaleManId(), nullptr) << "lines without a salesman get one too";
        EXPECT_EQ(line->SaleManId()->Id(), 12);
        EXPECT_EQ(line->SaleManId()->Name(), QStringLiteral("Bruno Comercial"));
    }
    EXPECT_EQ(vm.GetSaleManId(), 12);
    EXPECT_EQ(vm.StaffName(TViewModelInvItemEntity::TStaffRole::SaleMan), QStringLiteral("Bruno Comercial"));
    // The empty first row of a chooser: nobody.
    vm.SetTrainer(TViewModelInvItemEntity::NoneId, QString());
    for (const TInvItem* line : d.Invoice->InvItemList()) {
        // Choosing nobody does not clear the reference: each line holds an object with the NoneId
        // and an empty name. Code that reads the lines must test the id, not just the pointer.
        ASSERT_NE(line->TrainerId(), nullptr);
        EXPECT_EQ(line->TrainerId()->Id(), TViewModelInvItemEntity::NoneId);
        EXPECT_TRUE(line->TrainerId()->Name().isEmpty());
    }
}

// Without a document the getters answer NoneId, and a setter is ignored instead of being
// remembered for a document set later.
TEST(InvItemEntity, WithoutADocumentNothingChanges) {
    TViewModelInvItemEntity vm;
    EXPECT_EQ(vm.GetTrainerId(), TViewModelInvItemEntity::NoneId);
    EXPECT_EQ(vm.GetSaleManId(), TViewModelInvItemEntity::NoneId);
    EXPECT_EQ(vm.GetNutrioId(), TViewModelInvItemEntity::NoneId);
    vm.SetNutrio(4, QStringLiteral("Nuno"));
    EXPECT_EQ(vm.GetNutrioId(), TViewModelInvItemEntity::NoneId);
    // A document without lines: only the member's staff changes.
    TStaffDocument d(0, false);
    vm.SetDocumen(d.Invoice);
    vm.SetNutrio(4, QStringLiteral("Nuno"));
    // With no lines to write to, the member on the invoice is where the choice must be found.
    ASSERT_NE(d.Member->NutrioId(), nullptr);
    EXPECT_EQ(d.Member->NutrioId()->Id(), 4);
}

// The invoice's member is billed through a company, and each source has values of its own:
// Portugal and Rua das Flores for the member, Espanha and Av. da Empresa on the document. A check
// can thus tell where a value came from.
struct TBilledDocument {
    TObjectArena A;
    TInvoice* Invoice = A.Make<TInvoice>();
    TMember* Member = A.Make<TMember>();
    TCustom* Company = A.Make<TCustom>();
    TAddress* DocAddress = A.Make<TAddress>();
    TBilledDocument(bool aMemberHasCountryAndAddress) {
        Member->SetId(40);
        Member->SetName(QStringLiteral("Rui Faturado"));
        Member->SetTaxPayerNumber(QStringLiteral("123456789"));
        // Without the flag the member has neither country nor address, the state in which the
        // document's own values have to survive.
        if (aMemberHasCountryAndAddress) {
            auto* pt = A.Make<TCountry>();
            pt->SetId(1);
            pt->SetName(QStringLiteral("Portugal"));
            pt->SetCountryCode(QStringLiteral("PT"));
            Member->SetCountryId(pt);
            auto* home = A.Make<TAddress>();
            home->SetId(77);
            home->SetAddressDetail(QStringLiteral("Rua das Flores 1"));
            home->SetCity(QStringLiteral("Porto"));
            Member->SetAddressIdBi(home);  // its postal code stays null
        }
        Company->SetId(50);
        Company->SetName(QStringLiteral("Empresa Lda"));
        Company->SetTaxPayerNumber(QStringLiteral("509999990"));
        // This link makes the company the billing customer. Loading the member's own data is
        // expected to clear it.
        Member->SetCustomIdBi(Company);
        Invoice->SetEntityId(Member);
        Invoice->SetEntityName(QStringLiteral("Empresa Lda"));
        auto* es = A.Make<TCountry>();
        es->SetId(2);
        es->SetName(QStringLiteral("Espanha"));
        es->SetCountryCode(QStringLiteral("ES"));
        Invoice->SetCountryIdE(es);
        auto* adds = A.Make<TDocAdds>();
        DocAddress->SetAddressDetail(QStringLiteral("Av. da Empresa"));
        DocAddress->SetPostalCode(QStringLiteral("1000-001"));
        adds->SetAddressIdBi(DocAddress);
        Invoice->SetDocAddsId(adds);
    }
};

// Data flows both ways here. An edit made through the decorator must reach the company and the
// invoice; loading the own data then cuts the link to the company and fills the invoice from the
// member.
TEST(InvoiceEntityInfo, EditsReachTheBillingCustomerAndOwnDataComesBack) {
    TBilledDocument d(true);
    TViewModelInvoiceEntityInfo vm;
    vm.SetDocumen(d.Invoice);
    ASSERT_NE(vm.DocumenDecor(), nullptr);
    EXPECT_EQ(vm.DocumenDecor()->EntityNameBi(), QStringLiteral("Empresa Lda")) << "the billing customer's data";
    vm.DocumenDecor()->SetEntityName(QStringLiteral("Empresa Nova Lda"));
    EXPECT_EQ(d.Company->Name(), QStringLiteral("Empresa Nova Lda"));
    EXPECT_EQ(d.Invoice->EntityName().ValueOrDefault(), QStringLiteral("Empresa Nova Lda"));

    vm.LoadOwnData();
    EXPECT_EQ(d.Member->CustomIdBi(), nullptr) << "billed to itself again";
    EXPECT_EQ(d.Invoice->EntityName().ValueOrDefault(), QStringLiteral("Rui Faturado"));
    EXPECT_EQ(d.Invoice->TaxRegistrationNr().ValueOrDefault(), QStringLiteral("123456789"));
    // The field must hold an empty value and not be null, so presence and content are checked
    // separately.
    ASSERT_TRUE(d.Invoice->HealthSystem().HasValue());
    EXPECT_TRUE(d.Invoice->HealthSystem().Value().isEmpty());
    // The document started with Espanha, so PT can only have come from the member.
    EXPECT_EQ(d.Invoice->CountryIdE()->CountryCode(), QStringLiteral("PT"));
    EXPECT_EQ(d.DocAddress->AddressDetail().ValueOrDefault(), QStringLiteral("Rua das Flores 1"));
    ASSERT_TRUE(d.DocAddress->PostalCode().HasValue()) << "a null postal code is written empty";
    EXPECT_TRUE(d.DocAddress->PostalCode().Value().isEmpty());
}

TEST(InvoiceEntityInfo, WhatTheCustomerLacksLeavesTheDocumentAsItIs) {
    // An earlier document's customer had a country and an address ...
    TBilledDocument first(true);
    // The same view model gets both documents one after the other. With a fresh one for the
    // second, leftovers from the first could not show.
    TViewModelInvoiceEntityInfo vm;
    vm.SetDocumen(first.Invoice);
    // ... this one has neither: nothing of the first is carried over.
    TBilledDocument second(false);
    vm.SetDocumen(second.Invoice);
    EXPECT_EQ(vm.EntDoc()->CountryId(), nullptr);
    EXPECT_EQ(vm.EntDoc()->AddressIdBi(), nullptr);
    vm.LoadOwnData();
    // A missing country is not written over the document's, so ES stays, and the address is kept
    // as a whole. Compare the member who has an address without a postal code: there the code is
    // overwritten with an empty one.
    EXPECT_EQ(second.Invoice->CountryIdE()->CountryCode(), QStringLiteral("ES"));
    EXPECT_EQ(second.DocAddress->AddressDetail().ValueOrDefault(), QStringLiteral("Av. da Empresa"));
    EXPECT_EQ(second.DocAddress->PostalCode().ValueOrDefault(), QStringLiteral("1000-001"));
    // The name is replaced all the same, because the member has one. Each piece of data is decided
    // on its own.
    EXPECT_EQ(second.Invoice->EntityName().ValueOrDefault(), QStringLiteral("Rui Faturado"));
}

TEST(InvoiceEntityInfo, ChoosingACountryWritesIdNameAndCode) {
    TBilledDocument d(true);
    // A minimal observer that only counts. It is declared before the view model, so it is
    // destroyed after it and the stored pointer stays valid.
    struct TCount : iObserver {
        int Updates = 0;
        void Update(TStateObj) override { ++Updates; }
    } host;
    TViewModelInvoiceEntityInfo vm;
    vm.FiObserver = &host;
    // Before any document is set the getter answers this number instead of failing on a missing
    // country.
    EXPECT_EQ(vm.GetCountryEId(), -9999997);
    vm.SetDocumen(d.Invoice);
    TObjectArena a;
    auto* fr = a.Make<TCountry>();
    fr->SetId(9);
    fr->SetName(QStringLiteral("França"));
    fr->SetCountryCode(QStringLiteral("FR"));
    vm.SetCountryE(fr);
    // The counter was attached before the document was set, so a total of three also means that
    // setting the document sent no notice. The three belong to the id, the name and the code.
    EXPECT_EQ(host.Updates, 3) << "one notice per property";
    EXPECT_EQ(vm.GetCountryEId(), 9);
    EXPECT_EQ(d.Invoice->CountryIdE()->CountryCode(), QStringLiteral("FR"));
    // A document without customer: edits still reach it.
    TObjectArena b;
    auto* anonymous = b.Make<TInvoice>();
    vm.SetDocumen(anonymous);
    // With no customer there is no second place to write to; the edit must still arrive on the
    // invoice without touching a missing entity.
    vm.DocumenDecor()->SetEntityName(QStringLiteral("Consumidor Final"));
    EXPECT_EQ(anonymous->EntityName().ValueOrDefault(), QStringLiteral("Consumidor Final"));
}

}  // namespace
