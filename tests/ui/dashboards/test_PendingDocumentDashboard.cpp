// "Documentos Pendentes": customers' and suppliers' documents not fully
// paid, the summary in cents against the rows and the store's recount (the
// seed's documents and a generated set), the due dates in red, "FOR" codes,
// the customer chosen from one match, the supplier list, the clear button,
// and the list kit's export formats and sort cycle.

#include "DashboardsTestSupport.h"

#include "DB.Schema.Views.h"
#include "Frame.Generic.Entity.Search.h"
#include "Frame.MemberSearch.h"
#include "Frame.MyDialog.h"
#include "Frame.PendingDocument.Dashboard.h"
#include "Frame.SearchParts.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Server.Settlement.h"
#include "Shell.Openers.h"
#include "Sys.Math.h"
#include "ViewModel.PendingDocument.Dashboard.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

using namespace DashboardsTest;
using TPendingVM = TViewModelPendingDocumentDashboard;

// The reference moment is 10:00 on the 7th, so a document due at midnight of that same day already
// counts as due and gets the red font tag, while one due on the 8th stays plain text.
TEST(PendingDocumentRules, DueDatesInRedAndSupplierCodes) {
    const TDateTime today = TDateTime::EncodeDateTime(2026, 1, 7, 10, 0);
    TPendingDocumenView v;
    v.SetPayLimit(TDateTime::EncodeDateTime(2026, 1, 7, 0, 0));
    EXPECT_TRUE(TPendingVM::PayLimitDesc(v, today).contains(QStringLiteral("<font color=\"#C70039\">07-01-2026   </font>")));
    v.SetPayLimit(TDateTime::EncodeDateTime(2026, 1, 8, 0, 0));
    EXPECT_EQ(TPendingVM::PayLimitDesc(v, today), QStringLiteral("08-01-2026   "));
    // The supplier's code is built from the entity's id and ignores the stored code: id 27 gives
    // "FOR27" with the flag set, and "S00027" comes back unchanged without it.
    v.SetEntityId(27);
    v.SetEntityCode(QStringLiteral("S00027"));
    EXPECT_EQ(TPendingVM::EntityCodeCalc(v, true), QStringLiteral("FOR27"));
    EXPECT_EQ(TPendingVM::EntityCodeCalc(v, false), QStringLiteral("S00027"));
    // Whole cents: three rows of 0.105 (each 0.10 once rounded half to even) add to 0.30.
    TPendingDocumenView a, b, c;
    for (TPendingDocumenView* r : {&a, &b, &c}) {
        r->SetTotal(0.105);
        r->SetPendingTotal(0.125);
    }
    // Each row is rounded before it is added. 0.125 is exact in binary and goes to the even 0.12,
    // so three rows give 0.36; adding first would give 0.375 and then 0.38.
    const QVariantList sums = TPendingVM::SummaryOf({&a, &b, &c});
    EXPECT_EQ(sums.at(0).toInt(), 3);
    EXPECT_DOUBLE_EQ(sums.at(1).toDouble(), 0.30);
    EXPECT_DOUBLE_EQ(sums.at(2).toDouble(), 0.36);
    // An empty list still yields the three values, all zero, so a reader may index them without
    // checking the size.
    EXPECT_EQ(TPendingVM::SummaryOf({}), (QVariantList{0, 0.0, 0.0}));
}

class PendingDocuments : public TDashboardsStandIn {
protected:
    // The save dialog handler is static in TGridExport and outlives the test that set it, so it is
    // cleared both before and after each test. A leftover handler would answer with a path in a
    // temporary directory already removed.
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        TGridExport::SetSaveDialog({});
    }
    void TearDown() override {
        TGridExport::SetSaveDialog({});
        TDashboardsStandIn::TearDown();
    }
    // A sale of aEntity on the stand-in, due aDueDays from the test's day; its key.
    static qint64 Sale(qint64 aEntity, QList<double> aLines, int aDueDays) {
        // Declared outside the callback and filled by reference. It is read straight after the
        // call, so RunOnServer must have finished the callback by the time it returns.
        ServerSettlement::TResult r;
        RunOnServer([&](TVantorService& s) {
            TServerStore& st = s.Store();
            st.Begin();
            ServerSettlement::TSaleRequest sale;
            sale.TypeCode = QStringLiteral("FT");
            sale.DocSctId = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'"));
            sale.EntityId = aEntity;
            sale.UserXId = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()});
            // Negative days give a document already overdue: -3 was due three days ago, 0 is due
            // today and 30 is due next month or so.
            sale.DueDays = aDueDays;
            int n = 0;
            for (double amount : aLines) {
                ServerSettlement::TSaleLine l;
                l.Description = QStringLiteral("Artigo %1").arg(++n);
                l.UnitPriceWithTax = amount;
                sale.Lines << l;
            }
            r = ServerSettlement::IssueSale(st, sale);
            st.Commit();
        });
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // key. After a failure here the test therefore goes on with whatever id the result holds.
        EXPECT_TRUE(r.Success) << r.Message.toStdString();
        return r.Id;
    }
    // Button 1 opens the customers' screen and button 2 the suppliers'. The result is null when
    // the opener gives no request, so callers assert the pointer before using it.
    TFramePendingDocumentDashboard* OpenFromDiversos(int aButton) {
        TMenuContext c;
        c.Now = TDateTime::Now();
        const TOpenerResult r = TShellOpeners::OpenOtherDashboard(aButton, c);
        EXPECT_TRUE(r.Request);
        if (!r.Request) return nullptr;
        return OpenScreen<TFramePendingDocumentDashboard>("TFramePendingDocumentDashboard", {}, r.Request->Args, QSize(1366, 700));
    }
    // The store's own recount: pending amounts as the settlement keeps them, in cents.
    struct TRecount {
        int Count = 0;
        qint64 Total = 0, Pending = 0;
    };
    // Type 0 counts customers' documents and type 1 suppliers'. An entity of 0 leaves the entity
    // open, and the due date limit is set only when aDueOnly asks for it.
    static TRecount Recount(int aType, qint64 aEntity = 0, bool aDueOnly = false) {
        TRecount out;
        RunOnServer([&](TVantorService& s) {
            ServerSettlement::TPendingFilter f;
            f.DocEntityType = aType;
            f.EntityId = aEntity;
            f.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
            f.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
            if (aDueOnly) f.DueBy = TDateTime::Now();
            s.Store().Begin(false);
            // What the supplier is owed reads positive; credits count against.
            const double sign = aType == 1 ? -1.0 : 1.0;
            for (const auto& r : ServerSettlement::PendingRows(s.Store(), f)) {
                ++out.Count;
                // The total takes its sign from the pending amount, whatever sign it is stored
                // with. A supplier's row with Pending -45.5 and a total of 45.5 becomes -45.5,
                // then 4550 cents after the supplier's sign. Converting each row before adding
                // keeps the sum in whole numbers.
                out.Total += TSysMath::ToCents(sign * (r.Pending < 0 ? -std::fabs(r.Total) : std::fabs(r.Total)));
                out.Pending += TSysMath::ToCents(sign * r.Pending);
            }
            s.Store().Commit();
        });
        return out;
    }
    // The figures of the summary and the sums of the rows shown, in cents.
    static void ExpectFiguresEqualRows(TFramePendingDocumentDashboard* f, const TRecount& aRecount) {
        // Two comparisons in one: the summary against the rows on screen, then those rows against
        // the recount. Summary columns 0, 1 and 2 are the count, the total and the pending amount.
        // Call it only once the load has finished.
        const TPendingVM* vm = f->ViewModel();
        qint64 total = 0, pending = 0;
        for (int r = 0; r < vm->RowCount(); ++r) {
            total += TSysMath::ToCents(vm->Row(r)->Total());
            pending += TSysMath::ToCents(vm->Row(r)->PendingTotal());
        }
        EXPECT_EQ(vm->Summary()->Value(0, 0).toInt(), vm->RowCount());
        EXPECT_EQ(TSysMath::ToCents(vm->Summary()->Value(0, 1).toDouble()), total);
        EXPECT_EQ(TSysMath::ToCents(vm->Summary()->Value(0, 2).toDouble()), pending);
        EXPECT_EQ(vm->RowCount(), aRecount.Count);
        EXPECT_EQ(total, aRecount.Total);
        EXPECT_EQ(pending, aRecount.Pending);
    }
};

TEST_F(PendingDocuments, CustomersFiguresEqualTheRowsAndTheStore) {
    const qint64 member = Member(0);
    // A generated set: amounts whose halves of a cent add up wrong in doubles.
    Sale(member, {10.005, 0.125}, -3);
    // Due a month ahead, so the load limited to due documents has at least one row to leave out.
    Sale(member, {99.99}, 30);
    // In doubles 0.1 + 0.2 is 0.30000000000000004, which must still count as 30 cents. Due today,
    // it belongs to the documents already due.
    Sale(Member(1), {0.1, 0.2}, 0);
    auto* f = OpenFromDiversos(1);
    ASSERT_TRUE(f);
    // Stays attached to the row model until the test ends, so the second load is checked too; the
    // first breach of the model's rules aborts the run.
    QAbstractItemModelTester tester(f->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(f->lblTitle->text(), QStringLiteral("Documentos Pendentes - Clientes"));
    EXPECT_EQ(f->lblEntity->text(), QStringLiteral("Cliente"));
    EXPECT_EQ(f->edtEntity->placeholderText(), QStringLiteral("Nome ou código"));
    ExpectFiguresEqualRows(f, Recount(0));
    // The seed may add rows of its own, so the three sales are only a lower bound. It also keeps
    // the comparison above from passing on an empty list.
    EXPECT_GE(f->ViewModel()->RowCount(), 3);
    // Only those already due.
    f->btnJustPendingDocs->click();
    f->mtvFilter->btnResults()->click();
    // The results button only starts the load; the rows may not be read until the background work
    // is done.
    ASSERT_TRUE(WaitForTasks());
    ExpectFiguresEqualRows(f, Recount(0, 0, true));
    for (int r = 0; r < f->ViewModel()->RowCount(); ++r)
        EXPECT_TRUE(f->ViewModel()->Rows()->DisplayText(r, 5).contains(QStringLiteral("#C70039"))) << r;
}

TEST_F(PendingDocuments, OneMatchingCustomerIsChosenAtOnceAndClearedAgain) {
    const QString code = Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {Member(0)}).toString();
    const QString name = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {Member(0)}).toString();
    Sale(Member(0), {12.5}, 5);
    auto* f = OpenFromDiversos(1);
    ASSERT_TRUE(f);
    f->btnFilter->click();
    f->edtEntity->setText(code);
    QTest::keyClick(f->edtEntity, Qt::Key_Return);
    // The search answers later, so the test waits for the id itself. Without a choice the id is
    // negative, which makes a value above 0 the sign that the customer was taken.
    ASSERT_TRUE(WaitUntil([f] { return f->ViewModel()->GetEntityId() > 0; }));
    EXPECT_EQ(f->ViewModel()->GetEntityId(), Member(0));
    EXPECT_EQ(f->edtEntity->text(), code + QLatin1Char(' ') + name);
    EXPECT_FALSE(f->gplCustomer->isVisible()) << "one match: no layer";
    f->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    ExpectFiguresEqualRows(f, Recount(0, Member(0)));
    for (int r = 0; r < f->ViewModel()->RowCount(); ++r) EXPECT_EQ(f->ViewModel()->Row(r)->EntityId(), Member(0));
    f->btnClearEntity->click();
    EXPECT_TRUE(f->edtEntity->text().isEmpty());
    EXPECT_EQ(f->ViewModel()->GetEntityId(), -9999999);
}

TEST_F(PendingDocuments, SuppliersListTheirDocumentsWithForCodes) {
    const qint64 supplier = Id(QStringLiteral("SELECT \"Id\" FROM \"Supplie\" ORDER BY \"Id\" LIMIT 1"));
    ASSERT_GT(supplier, 0) << "the demo has a supplier";
    Sale(supplier, {45.5}, -1);
    auto* f = OpenFromDiversos(2);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->lblTitle->text(), QStringLiteral("Documentos Pendentes - Fornecedores"));
    EXPECT_EQ(f->lblEntity->text(), QStringLiteral("Fornecedor"));
    // A supplier cannot be typed in; the choice goes through the search layer opened further down.
    EXPECT_TRUE(f->edtEntity->isReadOnly());
    ExpectFiguresEqualRows(f, Recount(1));
    ASSERT_GE(f->ViewModel()->RowCount(), 1);
    for (int r = 0; r < f->ViewModel()->RowCount(); ++r)
        EXPECT_EQ(f->ViewModel()->Rows()->DisplayText(r, 0), QStringLiteral("FOR%1").arg(f->ViewModel()->Row(r)->EntityId()));
    // The supplier chosen in the supplier list's layer.
    f->btnFilter->click();
    f->btnSearchEntity->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(f->SupplierSearch());
    EXPECT_TRUE(f->gplSupplier->isVisible());
    TFrameGenericEntitySearch* list = f->SupplierSearch();
    // The row is looked up by id because the list's order is not relied on. It stays -1 when the
    // supplier is missing, and the assertion after the loop stops the test before that index is
    // used.
    int row = -1;
    for (int r = 0; r < list->ViewModel()->DataListCount(); ++r)
        if (TEntityView* v = dynamic_cast<TEntityView*>(list->ViewModel()->ObjGenericDataList()[std::size_t(r)]); v && v->Id() == supplier) row = r;
    ASSERT_GE(row, 0);
    list->Grid()->ClickLink(row, QStringLiteral("Code"));
    EXPECT_FALSE(f->gplSupplier->isVisible());
    EXPECT_EQ(f->ViewModel()->GetEntityId(), supplier);
    f->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    ExpectFiguresEqualRows(f, Recount(1, supplier));
    EXPECT_GE(f->ViewModel()->RowCount(), 1);
}

TEST_F(PendingDocuments, ExportWritesSpreadsheetsAndCsvAndRefusesOtherFormats) {
    Sale(Member(0), {7.5}, 3);
    auto* f = OpenFromDiversos(1);
    ASSERT_TRUE(f);
    QTemporaryDir dir;
    for (const char* name : {"lista.csv", "lista.xlsx", "lista.xls", "lista.txt"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        // The path is captured by value because the handler is kept in TGridExport after this pass
        // of the loop has ended.
        TGridExport::SetSaveDialog([path](QWidget*, const QString&, const QString&) { return path; });
        f->AutoHideDialog();
        f->btnExport->click();
        const bool written = QString::fromLatin1(name).endsWith(QLatin1String(".csv")) || QString::fromLatin1(name).endsWith(QLatin1String(".xlsx"));
        // Checks both directions: accepted formats leave a file, and a refused one leaves none.
        // "lista.xls" does not end in ".xlsx", so it is refused just like "lista.txt".
        EXPECT_EQ(QFile::exists(path), written) << name;
        if (!written) {
            ASSERT_TRUE(f->Dialog(TPopup::Info));
            EXPECT_EQ(f->Dialog(TPopup::Info)->Title(), QStringLiteral("Formato incorrecto")) << name;
        }
    }
}

TEST_F(PendingDocuments, SortByAColumnCyclesAndAnUnknownColumnKeepsTheOrder) {
    Sale(Member(0), {3}, 3);
    Sale(Member(1), {1}, 3);
    Sale(Member(2), {2}, 3);
    auto* f = OpenFromDiversos(1);
    ASSERT_TRUE(f);
    TPendingVM* vm = f->ViewModel();
    // The test brings its own sort table with "Total" as the sole sortable column. Equal totals
    // fall back to the document number, so the order is the same after each load.
    vm->SetSortTable({{QStringLiteral("Total"), [](const TDBObject& a, const TDBObject& b) {
                           const auto& l = static_cast<const TPendingDocumenView&>(a);
                           const auto& r = static_cast<const TPendingDocumenView&>(b);
                           if (l.Total() != r.Total()) return l.Total() < r.Total();
                           return DashboardList::CompareText(l.DocumentNo(), r.DocumentNo()) < 0;
                       }}});
    auto totals = [vm] {
        QList<double> t;
        for (int r = 0; r < vm->RowCount(); ++r) t << vm->Row(r)->Total();
        return t;
    };
    ASSERT_GE(vm->RowCount(), 3);
    // Three calls on the same column go ascending, descending and ascending again. The sales were
    // issued as 3, 1, 2, so the order of entry cannot pass for a sorted one.
    EXPECT_TRUE(vm->SortByColumn(QStringLiteral("Total")));
    const QList<double> up = totals();
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));
    EXPECT_TRUE(vm->SortByColumn(QStringLiteral("Total")));
    QList<double> down = totals();
    std::reverse(down.begin(), down.end());
    EXPECT_EQ(down, up);
    EXPECT_TRUE(vm->SortByColumn(QStringLiteral("Total")));
    EXPECT_EQ(totals(), up);
    // A column outside the sort table returns false and must leave both the rows and the
    // remembered order alone.
    EXPECT_FALSE(vm->SortByColumn(QStringLiteral("EntityName")));
    EXPECT_EQ(totals(), up);
    // A load keeps the order of the sorted column.
    f->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(totals(), up);
}

TEST_F(PendingDocuments, ALoadWhileLoadingShowsOnlyTheNewestAnswer) {
    Sale(Member(0), {5}, 3);
    auto* f = OpenFromDiversos(1);
    ASSERT_TRUE(f);
    const int all = f->ViewModel()->RowCount();
    // Two loads in a row: the first is replaced, only the second's rows show.
    f->ViewModel()->SetEntity(nullptr);
    // There is deliberately no wait here: the second click has to arrive while this load may still
    // be running.
    f->mtvFilter->btnResults()->click();
    TEntityView one;
    one.SetId(Member(0));
    f->ViewModel()->SetEntity(&one);
    f->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    ExpectFiguresEqualRows(f, Recount(0, Member(0)));
    // Not strictly fewer, since every pending document in the store could belong to this one
    // member.
    EXPECT_LE(f->ViewModel()->RowCount(), all);
}

}  // namespace
