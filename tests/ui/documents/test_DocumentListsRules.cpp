// The rules of an entity's documents tab and of the documents list, without
// a server: state tests, balance and due-date texts, the tab's rows under a
// bad receipt count, the two reports' rows and totals, the list's totals in
// cents and its sort.

#include "../framework/FrameworkTestUtil.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.EntityDocumen.h"
#include "Grid.Model.h"
#include "ViewModel.DocumenSearch.h"
#include "ViewModel.EntityDocumen.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using TVM = TViewModelEntityDocumen;
using TState = TEntityDocumenStatus;

// The rules take the current day as an argument, so the tests pass this fixed date and give the
// same result whenever they run.
const QDate kToday(2026, 3, 10);

// Owned keeps the rows alive and Rows lists them as the rules take them, in the order added. The
// rows are separate heap objects, so pointers from Add stay good while the vector grows, but no
// longer than this owner lives.
struct TRowsOwner {
    std::vector<std::unique_ptr<TDocumentView>> Owned;
    QList<TDocumentView*> Rows;
    // The defaults describe an active document of company 1 and club 1, due on kToday, with
    // nothing pending and no receipts. Tests override what their rule looks at.
    TDocumentView* Add(bool aInvoice, int aId, double aTotal, double aPending = 0, int aStatus = 0, QDate aLimit = kToday,
                       int aPayCount = 0, TDateTime aDate = TDateTime::FromDate(QDate(2026, 2, 1)), int aFlag = 1) {
        auto v = std::make_unique<TDocumentView>();
        v->SetIsInvoice(aInvoice);
        v->SetDocumenId(aId);
        v->SetDocumentNo(QStringLiteral("DOC %1").arg(aId));
        v->SetTotal(aTotal);
        v->SetPendingTotal(aPending);
        v->SetStatusId(aStatus);
        v->SetPayLimit(TDateTime::FromDate(aLimit));
        v->SetPayCount(aPayCount);
        v->SetDocumentDate(aDate);
        v->SetMultiplierFlag(aFlag);
        v->SetCompanyId(1);
        v->SetClubId(1);
        // The plain pointer is taken before the move below, which leaves v empty.
        Rows << v.get();
        Owned.push_back(std::move(v));
        return Rows.last();
    }
};

// The ids keep the order of the rows, so comparing them checks the sorting as well as the choice
// of rows.
QList<int> Ids(const QList<TDocumentView*>& aRows) {
    QList<int> ids;
    for (const TDocumentView* r : aRows) ids << r->DocumenId();
    return ids;
}

}  // namespace

// The states overlap: a row that is owed and overdue passes All, Pending and Expired together. A
// cancelled row passes Canceled alone, so All means all documents except the cancelled ones.
TEST(EntityDocumenRules, StateTestPerState) {
    struct TCase {
        double Pending;
        int Status;
        QDate Limit;
        bool All, Pending_, Paid, Canceled, Expired;
    };
    const TCase cases[] = {
        {10, 0, kToday.addDays(-1), true, true, false, false, true},   // owed and overdue
        {10, 0, kToday, true, true, false, false, false},              // due today: not yet overdue
        {0, 0, kToday.addDays(-30), true, false, true, false, false},  // paid
        {10, 1, kToday.addDays(-5), false, false, false, true, false}, // cancelled, whatever it owed
        {-5, 0, kToday.addDays(-2), true, true, false, false, true},   // a credit still open
    };
    for (const TCase& c : cases) {
        TRowsOwner o;
        // A new owner for each case gives a single row with a total of 10; what varies is the
        // pending value, the status and the due date.
        const TDocumentView& r = *o.Add(true, 1, 10, c.Pending, c.Status, c.Limit);
        EXPECT_EQ(TVM::PassesState(r, TState::edsAll, kToday), c.All);
        EXPECT_EQ(TVM::PassesState(r, TState::edsPending, kToday), c.Pending_);
        EXPECT_EQ(TVM::PassesState(r, TState::edsPaid, kToday), c.Paid);
        EXPECT_EQ(TVM::PassesState(r, TState::edsCanceled, kToday), c.Canceled);
        EXPECT_EQ(TVM::PassesState(r, TState::edsExpired, kToday), c.Expired) << c.Pending << " " << c.Limit.toString().toStdString();
    }
}

// Red is for a balance below zero, and zero itself keeps the normal colour. The text is rich text,
// so the currency is escaped: unescaped angle brackets would be read as a tag and vanish from the
// label.
TEST(EntityDocumenRules, BalanceTextAndColour) {
    EXPECT_EQ(TVM::BalanceText(0, QStringLiteral("EUR")), QStringLiteral("<font color=\"#232B31\">Saldo (EUR): <b>0,00</b></font>"));
    EXPECT_EQ(TVM::BalanceText(-0.01, QStringLiteral("EUR")), QStringLiteral("<font color=\"#C70039\">Saldo (EUR): <b>-0,01</b></font>"));
    EXPECT_EQ(TVM::BalanceText(12.5, QStringLiteral("<€>")), QStringLiteral("<font color=\"#232B31\">Saldo (&lt;€&gt;): <b>12,50</b></font>"));
}

// The red text with the day count needs an invoice that is owed, not cancelled and past its date.
// Due yesterday gives 1 day; due today, paid or cancelled gives the plain date. The word "dias"
// stays plural even for one day.
TEST(EntityDocumenRules, DueDateTextCountsTheDaysOverdue) {
    TRowsOwner o;
    EXPECT_EQ(TVM::PayLimitDesc(*o.Add(true, 1, 10, 10, 0, kToday.addDays(-1)), kToday),
              QStringLiteral("<font color=\"#C70039\">09-03-2026 (1 dias)</font>"));
    EXPECT_EQ(TVM::PayLimitDesc(*o.Add(true, 2, 10, 10, 0, kToday), kToday), QStringLiteral("10-03-2026"));
    EXPECT_EQ(TVM::PayLimitDesc(*o.Add(true, 3, 10, 0, 0, kToday.addDays(-9)), kToday), QStringLiteral("01-03-2026"));
    EXPECT_EQ(TVM::PayLimitDesc(*o.Add(true, 4, 10, 10, 1, kToday.addDays(-9)), kToday), QStringLiteral("01-03-2026"));
    // A receipt shows no due date, even though Add gave this one kToday.
    EXPECT_EQ(TVM::PayLimitDesc(*o.Add(false, 5, 10), kToday), QString());
}

// The link carries the document's id, 42, while the visible number is escaped, so characters such
// as < and & in it cannot break the markup.
TEST(EntityDocumenRules, DetailLinkEscapesTheNumber) {
    TRowsOwner o;
    TDocumentView* r = o.Add(true, 42, 1);
    r->SetDocumentNo(QStringLiteral("FT <A>&1"));
    EXPECT_EQ(TVM::DetailLink(*r, QStringLiteral("#1E88E5")),
              QStringLiteral("<a href=\"42\"><font color=\"#1E88E5\">FT &lt;A&gt;&amp;1</font></a>"));
}

// An invoice is followed by as many receipts as its PayCount says, and the group is kept or
// dropped as a whole. Receipt 11 owes nothing but goes with invoice 2, which still owes 15;
// cancelled receipt 13 would fail the paid test alone but stays with invoice 3.
TEST(EntityDocumenRules, PaidStateDropsAnOwingInvoiceWithItsReceipts) {
    TRowsOwner o;
    o.Add(true, 1, 50, 0, 0, kToday, 1);  // paid, one receipt
    o.Add(false, 10, 50);
    o.Add(true, 2, 40, 15, 0, kToday, 1);  // partly paid: goes with its receipt
    o.Add(false, 11, 25);
    o.Add(true, 3, 30, 0, 0, kToday, 2);  // paid by a receipt and a cancelled one
    o.Add(false, 12, 30);
    o.Add(false, 13, 30, 0, 1);
    const QList<TDocumentView*> kept = TVM::FilterRows(o.Rows, TState::edsPaid, kToday);
    EXPECT_EQ(Ids(kept), (QList<int>{1, 10, 3, 12, 13}));
    // The cancelled receipt stays in its place with no amounts.
    EXPECT_EQ(kept.last()->Total(), 0);
    EXPECT_EQ(kept.last()->PendingTotal(), 0);
    // Receipt 12, beside the cancelled one, keeps its amount: clearing is done per row and not for
    // the whole group.
    EXPECT_EQ(kept.at(3)->Total(), 30);
}

TEST(EntityDocumenRules, ReceiptCountIsClampedToTheRowsThatFollow) {
    // A count beyond the receipts that follow never takes the next invoice
    // (or its receipts) with it; a negative one takes nothing.
    TRowsOwner o;
    // The count says 5, but one receipt comes before the next invoice. Taken as given, it would
    // drop the five rows after this one, which is the entire rest of the list, and nothing would
    // be kept.
    o.Add(true, 1, 50, 50, 0, kToday, 5);  // owing: fails "paid"
    o.Add(false, 10, 0);
    o.Add(true, 2, 40, 0, 0, kToday, 1);
    o.Add(false, 11, 40);
    o.Add(true, 3, 30, 30, 0, kToday, -3);
    o.Add(true, 4, 20, 0, 0, kToday, 9);
    const QList<TDocumentView*> kept = TVM::FilterRows(o.Rows, TState::edsPaid, kToday);
    EXPECT_EQ(Ids(kept), (QList<int>{2, 11, 4}));
    // The corrected count is written back to the row: 5 becomes 1, the receipts that really
    // follow. For invoice 3 it goes from -3 to 0, and for invoice 4, the last row, from 9 to 0.
    EXPECT_EQ(o.Rows.at(0)->PayCount(), 1);
    EXPECT_EQ(o.Rows.at(4)->PayCount(), 0);
    EXPECT_EQ(o.Rows.at(5)->PayCount(), 0);
}

// A cancelled document no longer counts as money, so its total and pending value read 0 even
// though the invoice was added with 50 in both.
TEST(EntityDocumenRules, CancelledStateShowsCancelledDocumentsWithoutAmounts) {
    TRowsOwner o;
    o.Add(true, 1, 50, 50, 1, kToday, 1);
    o.Add(false, 10, 50, 0, 1);
    o.Add(true, 2, 40, 0, 0);
    const QList<TDocumentView*> kept = TVM::FilterRows(o.Rows, TState::edsCanceled, kToday);
    EXPECT_EQ(Ids(kept), (QList<int>{1, 10}));
    for (const TDocumentView* r : kept) {
        EXPECT_EQ(r->Total(), 0);
        EXPECT_EQ(r->PendingTotal(), 0);
    }
}

// The report takes invoices of one company within the period. Here receipt 9, invoice 4 from
// January and invoice 5 of company 2 fall out, and rows added as 3, 1, 2 come back by date.
TEST(EntityDocumenRules, CurrentAccountReportKeepsThePeriodOfEveryClub) {
    TRowsOwner o;
    // One day on and a millisecond back gives the last millisecond of 28 February. Invoice 3,
    // dated 23:59 that day, would be lost if the period ended at midnight as the day begins.
    const TDateTime end = TDateTime::FromDate(QDate(2026, 2, 28)).AddDays(1).AddMs(-1);
    o.Add(true, 3, 30, 30, 0, kToday.addDays(-1), 0, TDateTime::FromDate(QDate(2026, 2, 28)).AddHours(23).AddMinutes(59), 1);
    o.Add(true, 1, 50, 10, 0, kToday, 0, TDateTime::FromDate(QDate(2026, 2, 2)), 1);
    // This row belongs to another club and has a multiplier of -1: it appears when all clubs are
    // asked for, and its amounts are subtracted.
    o.Add(true, 2, 12.125, 12.125, 0, kToday, 0, TDateTime::FromDate(QDate(2026, 2, 2)), -1)->SetClubId(2);
    o.Add(false, 9, 50, 0, 0, kToday, 0, TDateTime::FromDate(QDate(2026, 2, 5)));
    o.Add(true, 4, 99, 99, 0, kToday, 0, TDateTime::FromDate(QDate(2026, 1, 31)));  // before the period
    o.Add(true, 5, 99, 99, 0, kToday, 0, TDateTime::FromDate(QDate(2026, 2, 3)))->SetCompanyId(2);
    TVM::TReportFilter f;
    f.CompanyId = 1;
    f.ClubId = TVM::AllClubs;
    f.Begin = TDateTime::FromDate(QDate(2026, 2, 1));
    f.End = end;
    const TVM::TCurrentAccount all = TVM::CurrentAccountRows(o.Rows, TState::edsAll, f, kToday);
    EXPECT_EQ(Ids(all.Rows), (QList<int>{1, 2, 3}));
    // Each amount to cents (12.125 is a tie: 12.12), signed, summed in cents.
    EXPECT_EQ(qRound64(all.Total * 100), 5000 - 1212 + 3000);
    // The pending values give 10.00 - 12.12 + 30.00 = 27.88. Comparing whole cents keeps binary
    // fractions in the double out of the test.
    EXPECT_EQ(qRound64(all.Pending * 100), 1000 - 1212 + 3000);
    f.ClubId = 2;
    EXPECT_EQ(Ids(TVM::CurrentAccountRows(o.Rows, TState::edsAll, f, kToday).Rows), (QList<int>{2}));
    f.ClubId = TVM::AllClubs;
    // Overdue by the session's date.
    EXPECT_EQ(Ids(TVM::CurrentAccountRows(o.Rows, TState::edsExpired, f, kToday).Rows), (QList<int>{3}));
    // None of the rows is cancelled, so the report comes back empty, with a total of 0 and not
    // that of an earlier call.
    const TVM::TCurrentAccount cancelled = TVM::CurrentAccountRows(o.Rows, TState::edsCanceled, f, kToday);
    EXPECT_TRUE(cancelled.Rows.isEmpty());
    EXPECT_EQ(cancelled.Total, 0);
}

// Documents before the period are not listed but make up the opening balance, here 100 - 60 = 40.
// The multiplier decides the side: 1 adds to the debit and -1 to the credit.
TEST(EntityDocumenRules, HistoryMergesAReceiptOverThreeInvoices) {
    TRowsOwner o;
    const auto day = [](int d) { return TDateTime::FromDate(QDate(2026, 2, d)).AddHours(10); };
    o.Add(true, 1, 100, 0, 0, kToday, 0, TDateTime::FromDate(QDate(2026, 1, 20)), 1);  // before: opening balance
    o.Add(false, 7, 60, 0, 0, kToday, 0, TDateTime::FromDate(QDate(2026, 1, 25)), -1);
    o.Add(true, 2, 40, 0, 0, kToday, 0, day(2), 1);
    o.Add(true, 3, 45, 0, 0, kToday, 0, day(3), 1);
    o.Add(true, 4, 45, 0, 0, kToday, 0, day(4), 1);
    // One receipt, once per settled document.
    o.Add(false, 8, 40, 0, 0, kToday, 0, day(9), -1);
    // The receipt's rows share id 8 and hold 40, 45 and 45, the part paid on each invoice. They
    // must become one row of 130, or the history would list the same receipt three times.
    o.Add(false, 8, 45, 0, 0, kToday, 0, day(9), -1);
    o.Add(false, 8, 45, 0, 0, kToday, 0, day(9), -1);
    o.Add(true, 5, 10, 10, 1, kToday, 0, day(10), 1);   // cancelled: out
    o.Add(true, 6, 10, 10, 0, kToday, 0, TDateTime::FromDate(QDate(2026, 3, 2)), 1);  // after the end: out
    TVM::TReportFilter f;
    f.CompanyId = 1;
    f.Begin = TDateTime::FromDate(QDate(2026, 2, 1));
    f.End = TDateTime::FromDate(QDate(2026, 2, 28)).AddDays(1).AddMs(-1);
    // The debit is 40 + 45 + 45 = 130 and the credit is the receipt's 130, so the balance ends
    // where it opened, at 40. Adding either the cancelled invoice 5 or the later invoice 6 would
    // put 10 more on the debit.
    const TVM::THistory h = TVM::HistoryRows(o.Rows, f);
    EXPECT_EQ(Ids(h.Rows), (QList<int>{2, 3, 4, 8}));
    EXPECT_DOUBLE_EQ(h.Rows.last()->Total(), 130);
    EXPECT_DOUBLE_EQ(h.Opening, 40);
    EXPECT_DOUBLE_EQ(h.Debit, 130);
    EXPECT_DOUBLE_EQ(h.Credit, 130);
    EXPECT_DOUBLE_EQ(h.Accumulated, 40);
    // The running balance starts from the opening one: 40 + 40 + 45 + 45 = 170 at the third row,
    // before the receipt brings it down.
    EXPECT_DOUBLE_EQ(h.Rows.at(2)->Accumulated(), 170);
}

TEST(EntityDocumenRules, ExportTitlesAndFolderMessages) {
    EXPECT_EQ(TFrameEntityDocumen::ReportTitle(TState::edsAll), QStringLiteral("Todos os Documentos"));
    EXPECT_EQ(TFrameEntityDocumen::ReportTitle(TState::edsPending), QStringLiteral("Documentos Pendentes"));
    EXPECT_EQ(TFrameEntityDocumen::ReportTitle(TState::edsPaid), QStringLiteral("Documentos Liquidados"));
    EXPECT_EQ(TFrameEntityDocumen::ReportTitle(TState::edsCanceled), QStringLiteral("Documentos Anulados"));
    EXPECT_EQ(TFrameEntityDocumen::ReportTitle(TState::edsExpired), QStringLiteral("Documentos Vencidos"));
    // The list holds the documents that could not be saved, so an empty one means success;
    // otherwise their numbers are joined into the message.
    EXPECT_EQ(TFrameEntityDocumen::FolderResultText({}), QStringLiteral("Ficheiros gravados com sucesso!"));
    EXPECT_EQ(TFrameEntityDocumen::FolderResultText({QStringLiteral("FT C1/2"), QStringLiteral("RE C1/9")}),
              QString::fromUtf8("Não foi possível gravar os ficheiros dos documentos: FT C1/2, RE C1/9"));
}

// Every column a person reads has its header; only the ticks' column goes without.
TEST(EntityDocumenRules, EveryColumnShownHasAHeader) {
    TViewModelEntityDocumen vm;
    // The assertion ends the test here if there is no grid model, before the loop would use the
    // null pointer.
    ASSERT_NE(vm.Rows(), nullptr);
    for (const TGridField& f : vm.Rows()->Fields())
        if (f.Visible && f.Kind != TGridFieldKind::Check) {
            EXPECT_FALSE(f.Label.trimmed().isEmpty()) << f.Name.toStdString();
        }
}

// The label in front of the code tells a member from a supplier. It stays, with its trailing
// space, when the supplier has no code.
TEST(EntityDocumenRules, EntityTextsOfMembersAndSuppliers) {
    TMember m;
    m.SetId(12);
    m.SetName(QStringLiteral("Ana"));
    m.SetCustomCod(QStringLiteral("S00012"));
    m.SetTaxPayerNumber(QStringLiteral("123456789"));
    const auto member = TFrameEntityDocumen::TEntityInfo::Of(&m);
    EXPECT_EQ(member.CustomCod, QStringLiteral("Cliente: S00012"));
    EXPECT_EQ(member.TaxPayNumber, QStringLiteral("123456789"));
    EXPECT_EQ(member.Id, 12);
    EXPECT_FALSE(member.IsSupplier);
    TSupplie s;
    s.SetId(3);
    s.SetName(QStringLiteral("Fornecedor X"));
    const auto supplier = TFrameEntityDocumen::TEntityInfo::Of(&s);
    EXPECT_EQ(supplier.CustomCod, QStringLiteral("Fornecedor: "));
    EXPECT_TRUE(supplier.IsSupplier);
    EXPECT_TRUE(supplier.TaxPayNumber.isEmpty());
    // A null entity is accepted and gives an info with id 0.
    EXPECT_EQ(TFrameEntityDocumen::TEntityInfo::Of(nullptr).Id, 0);
}

// ------------------------------------------------------------------ documents list

namespace {

// Add builds TInvoice objects but keeps them as TDocumen, the type the list's rules work on. Net
// total and tax are fixed shares of the gross, a half and a quarter.
struct TDocsOwner {
    std::vector<std::unique_ptr<TDocumen>> Owned;
    QList<TDocumen*> Rows;
    TDocumen* Add(int aFlag, int aStatus, double aGross, const QString& aName = QString(), int aDay = 1) {
        auto d = std::make_unique<TInvoice>();
        // Id and number are both taken from the size before the row is added, so they start at 1
        // and the row at index i has id i + 1.
        d->SetId(Rows.size() + 1);
        d->SetMultiplierFlag(aFlag);
        d->SetStatusId(aStatus);
        d->SetGrossTotal(aGross);
        d->SetNetTotal(aGross / 2);
        d->SetTaxAmount(aGross / 4);
        // As a double, 1.005 lies just below its written value, so each discount rounds to 100
        // cents and not 101.
        d->SetDiscountTotal(1.005);
        d->SetDocumentDate(TDateTime::FromDate(QDate(2026, 2, aDay)));
        d->SetDocumentNo(QStringLiteral("FT %1").arg(Rows.size() + 1));
        // A null name leaves the customer unset, which is how a test asks for a document without
        // one.
        if (!aName.isNull()) d->SetEntityName(aName);
        Rows << d.get();
        Owned.push_back(std::move(d));
        return Rows.last();
    }
};

}  // namespace

// Sums are whole cents. An exact tie goes to the even cent: 10.125 gives 1012 and 10.375 gives
// 1038, so the gross is 1012 + 1038 - 550 = 1500. Rounding ties up would give 1501.
TEST(DocumenSearchRules, TotalsSkipCancelledSubtractCreditsAndRoundToCents) {
    TDocsOwner o;
    o.Add(1, 0, 10.125);   // a tie: 10.12
    o.Add(1, 0, 10.375);   // a tie: 10.38
    o.Add(-1, 0, 5.5);     // a credit note
    o.Add(1, 1, 999);      // cancelled: listed, not counted
    o.Add(0, 0, 7);        // another flag: counted, no money
    const auto s = TViewModelDocumenSearch::Summarize(o.Rows);
    EXPECT_EQ(s.CountDocument, 4);
    EXPECT_EQ(s.GrossTotal, 1012 + 1038 - 550);
    EXPECT_EQ(s.DiscountTotal, 100 + 100 - 100);
    EXPECT_EQ(TViewModelDocumenSearch::Summarize({}).CountDocument, 0);
    // A credit note shows its amount in the credit column as a positive number, and 0 in the debit
    // one; the minus sign appears in the totals. A flag of 0 leaves both columns at 0.
    EXPECT_EQ(TViewModelDocumenSearch::Credit(*o.Rows.at(2)), 5.5);
    EXPECT_EQ(TViewModelDocumenSearch::Debit(*o.Rows.at(2)), 0);
    EXPECT_EQ(TViewModelDocumenSearch::Credit(*o.Rows.at(4)), 0);
    EXPECT_EQ(TViewModelDocumenSearch::Debit(*o.Rows.at(4)), 0);
    EXPECT_EQ(TViewModelDocumenSearch::StatusIdDesc(*o.Rows.at(3)), QStringLiteral("Documento anulado"));
    EXPECT_TRUE(TViewModelDocumenSearch::StatusIdDesc(*o.Rows.at(0)).isEmpty());
}

// Equal keys are settled by the document's date. Documents 1 and 3 both total 30, and 3 comes
// first because it is dated the 1st and the other the 3rd, against the order in which they were
// added.
TEST(DocumenSearchRules, SortKeysAndTieBreaks) {
    TDocsOwner o;
    o.Add(1, 0, 30, QStringLiteral("Bruno"), 3);
    o.Add(1, 0, 10, QStringLiteral("Ana"), 2);
    o.Add(1, 0, 30, QStringLiteral("Ana"), 1);
    o.Add(1, 0, 20, QString(), 4);  // no customer: sorts as the "Consumidor final" it shows
    auto order = [&](const char* aColumn) {
        QList<int> ids;
        // SortedIndex returns positions in the list and leaves the list itself as it was, so each
        // position is turned into an id for comparison.
        for (int i : TViewModelDocumenSearch::SortedIndex(o.Rows, QString::fromLatin1(aColumn))) ids << int(o.Rows.at(i)->Id());
        return ids;
    };
    EXPECT_EQ(order("GrossTotal"), (QList<int>{2, 4, 3, 1}));
    // Document 4 has no name and still comes last, after Bruno, because it sorts by the text shown
    // in its place; an empty key would have put it first.
    EXPECT_EQ(order("EntityName"), (QList<int>{3, 2, 1, 4}));
    EXPECT_EQ(order("StatusIdDesc"), (QList<int>{3, 2, 1, 4}));  // any other column: by date
    EXPECT_EQ(order("DocumentDate"), (QList<int>{3, 2, 1, 4}));
}

// Here the link carries DocumentNr, and the id is left unset to show it plays no part; the entity
// tab's link uses DocumenId instead.
TEST(DocumenSearchRules, LinkEscapesTheNumber) {
    TInvoice d;
    d.SetDocumentNr(7);
    d.SetDocumentNo(QStringLiteral("FT <b>7"));
    EXPECT_EQ(TViewModelDocumenSearch::DocumentNoLink(d, QStringLiteral("#123")),
              QStringLiteral("<a href=\"7\"><font color=\"#123\">FT &lt;b&gt;7</font></a>"));
}
