// The computed columns of the direct-debit items and the online payments,
// without a server: collection codes and dates, the state of a cancelled
// collection, the link columns per kind of party, the state pictures, the
// escaping of every record text and the end of a period's day.

#include "DB.Schema.h"
#include "ViewModel.DebItemSearch.h"
#include "ViewModel.MBPayDetail.h"
#include "ViewModel.MBPaySearch.h"

#include <gtest/gtest.h>

// Records are built in memory and linked by address, then handed to static functions of the view
// models, whose returned text is compared exactly. No frame, event loop or store takes part.
// Because a parent is linked rather than copied, a later change to it shows through its child
// without linking again, so the steps inside a test depend on the state the earlier ones left. The
// link functions escape the record text they show, while the detail's functions return it raw.
TEST(PayListsRules, DebitItemColumns) {
    TDebit debit;
    debit.SetId(17);
    debit.SetDebitStateId(qint64(TDebitState::dtsDone));
    debit.SetRequestedCollection(TDateTime::FromDate(QDate(2026, 2, 8)));
    TDebItem item;
    item.SetDebitId(&debit);
    item.SetItemStateId(qint64(TItemState::isRejectedTransaction));
    EXPECT_EQ(TViewModelDebItemSearch::DebitIdDesc(item), QStringLiteral("SEPA17"));
    EXPECT_EQ(TViewModelDebItemSearch::RequestedCollectionDesc(item), QStringLiteral("08-02-2026"));
    EXPECT_EQ(TViewModelDebItemSearch::ItemStateIdDesc(item), QString::fromUtf8("Não cobrado"));
    item.SetItemStateId(qint64(TItemState::isWaitingReturn));
    EXPECT_EQ(TViewModelDebItemSearch::ItemStateIdDesc(item), QStringLiteral("Aguarda retorno do banco"));
    // A cancelled collection speaks for its items; without a date it shows "...".
    debit.SetDebitStateId(qint64(TDebitState::dtsCanceled));
    // The item still waits for the bank's return here, so "Cancelado" can come only from its
    // collection.
    debit.SetRequestedCollection(TDateTime());
    EXPECT_EQ(TViewModelDebItemSearch::ItemStateIdDesc(item), QStringLiteral("Cancelado"));
    EXPECT_EQ(TViewModelDebItemSearch::RequestedCollectionDesc(item), QStringLiteral("..."));
    item.SetItemStateId(99);
    // The collection must leave its cancelled state first: that state wins over the item's own and
    // would hide that code 99 has no text.
    debit.SetDebitStateId(qint64(TDebitState::dtsDone));
    EXPECT_TRUE(TViewModelDebItemSearch::ItemStateIdDesc(item).isEmpty());
}

TEST(PayListsRules, OnlinePaymentLinksPerKindOfParty) {
    const QString c = QStringLiteral("#1E88E5");
    TMBPay pay;
    pay.SetId(31);
    pay.SetDescription(QStringLiteral("Quota <Março> & extra"));
    EXPECT_EQ(TViewModelMBPaySearch::IdLink(pay, c), QStringLiteral("<a href=\"TMBPAY_31\"><font color=\"#1E88E5\">MBP31</font></a>"));

    // A member: its code in "Código", no prospect link.
    TMember member;
    member.SetId(5);
    member.SetName(QStringLiteral("Rui <Silva>"));
    member.SetCustomCod(QStringLiteral("S<5>"));
    pay.SetEntityId(&member);
    // The target is the member's key, 5, while the shown text is its own code, so "S<5>" must come
    // out as "S&lt;5&gt;".
    EXPECT_EQ(TViewModelMBPaySearch::InvoiceIdEntiyIdLink(pay, c), QStringLiteral("<a href=\"5\"><font color=\"#1E88E5\">S&lt;5&gt;</font></a>"));
    EXPECT_TRUE(TViewModelMBPaySearch::EntityIdLink(pay, c).isEmpty());
    // No invoice has been set on the request yet, and the link must then be empty.
    EXPECT_TRUE(TViewModelMBPaySearch::InvoiceIdLink(pay, c).isEmpty());
    EXPECT_EQ(TViewModelMBPayDetail::InfoEntity(pay), QStringLiteral("S<5> Rui <Silva>"));

    // A lead with an invoice for a customer: the lead's link and the customer's code.
    TProspec lead;
    lead.SetId(8);
    lead.SetName(QStringLiteral("Lia"));
    TEnterpr company;
    company.SetId(9);
    company.SetCustomCod(QStringLiteral("E0009"));
    TInvoice invoice;
    invoice.SetId(70);
    invoice.SetDocumentNo(QStringLiteral("FT C1/<7>"));
    // The invoice's customer (9) differs from the request's party (8), which shows the source of
    // each column.
    invoice.SetEntityId(&company);
    pay.SetEntityId(&lead);
    pay.SetInvoiceId(&invoice);
    EXPECT_EQ(TViewModelMBPaySearch::EntityIdLink(pay, c), QStringLiteral("<a href=\"8\"><font color=\"#1E88E5\">PRS8</font></a>"));
    EXPECT_EQ(TViewModelMBPaySearch::InvoiceIdEntiyIdLink(pay, c), QStringLiteral("<a href=\"9\"><font color=\"#1E88E5\">E0009</font></a>"));
    EXPECT_EQ(TViewModelMBPaySearch::InvoiceIdLink(pay, c), QStringLiteral("<a href=\"70\"><font color=\"#1E88E5\">FT C1/&lt;7&gt;</font></a>"));
    // The code comes from the invoice's customer, but the name and the key in brackets come from
    // the lead.
    EXPECT_EQ(TViewModelMBPayDetail::InfoEntity(pay), QStringLiteral("E0009 Lia (PRS8)"));
    EXPECT_EQ(TViewModelMBPayDetail::InvoiceNo(pay), QStringLiteral("FT C1/<7>"));
    EXPECT_EQ(TViewModelMBPayDetail::Title(pay), QStringLiteral("MBP31 - Quota <Março> & extra"));
}

TEST(PayListsRules, StatePicturesAndTexts) {
    const struct {
        int Status;
        // States 0 to 4 have a picture and a text; 5 and -1 lie just outside that range and must
        // give an empty tag.
        const char* Tag;
    } cases[] = {{0, "<IMG src=\"mbpsWaitsPayment\"><z>Aguarda pagamento</z>"},
                 {1, "<IMG src=\"mbpsPaid\"><z>Pago</z>"},
                 {2, "<IMG src=\"mbpsExpired\"><z>Expirado</z>"},
                 {3, "<IMG src=\"mbpsCanceled\"><z>Cancelado</z>"},
                 {4, "<IMG src=\"mbpsError\"><z>Em erro</z>"},
                 {5, ""},
                 {-1, ""}};
    for (const auto& k : cases) EXPECT_EQ(TViewModelMBPaySearch::MBPayStatusTag(k.Status), QString::fromUtf8(k.Tag)) << k.Status;
}

TEST(PayListsRules, PeriodEndsAtTheLastMillisecondOfItsDay) {
    // The starting hour is dropped: 09:30 on the 28th becomes 23:59:59.999 of the same day, so a
    // request made later that day stays inside the period.
    const TDateTime end = TViewModelMBPaySearch::EndOfDay(TDateTime::EncodeDateTime(2026, 2, 28, 9, 30));
    EXPECT_EQ(end, TDateTime::EncodeDateTime(2026, 2, 28, 23, 59, 59, 999));
    TMBPayIt item;
    item.SetBeginDate(TDateTime::FromDate(QDate(2026, 2, 1)));
    item.SetEndDate(TDateTime::FromDate(QDate(2026, 2, 28)));
    EXPECT_EQ(TViewModelMBPayDetail::Period(item), QStringLiteral("01-02-2026 a 28-02-2026"));
}
