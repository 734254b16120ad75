// Purchases on the stand-in server (in process, on loopback): a purchase of
// 500 lines, each line added with its recalculation and then the document
// saved with its stock; and a year of 50,000 supplier documents, answered
// to the list and painted; five purchases and five answers at least. Goals:
// 10 ms a line (95th centile), 1 s the save, 2 s the answer and 200 ms the
// painting (medians). Each purchase must hold its 500 lines and be saved,
// the list every copied document, or the bench fails. Run by hand (not a
// CTest suite):
//   bench/purchases-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "BenchSeed.h"
#include "DataClientStandIn.h"

#include "DB.Schema.h"
#include "Frame.SupplieDoc.Search.h"
#include "Grid.View.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.SupplieDoc.CRUD.h"
#include "ViewModel.SupplieDoc.Search.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlQuery>

namespace {

constexpr int kLines = 500;
constexpr int kDocuments = 50000;

double MsOf(const QElapsedTimer& aTimer) { return double(aTimer.nsecsElapsed()) / 1e6; }

// kDocuments copies of a stored supplier document over the last year.
void AddDocuments(TVantorService& aService, qint64 aModel) {
    TServerStore& store = aService.Store();
    QSqlQuery& q = store.Run(QStringLiteral("SELECT max(\"Id\") FROM \"Documen\""), {});
    const qint64 base = q.next() ? q.value(0).toLongLong() + 1000 : 0;
    q.finish();
    const qint64 day = 86400000LL;
    store.Begin();
    BenchSeed::Copy(store, {QStringLiteral("Documen"), QStringLiteral("Invoice")}, aModel,
                    {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(base)},
                     {QStringLiteral("Documen.Guid"), QStringLiteral("'B' || n.i")},
                     {QStringLiteral("Documen.DocumentNr"), QStringLiteral("100000 + n.i")},
                     {QStringLiteral("Documen.DocumentNo"), QStringLiteral("'VFT B/' || n.i")},
                     {QStringLiteral("Documen.DocumentDate"), QStringLiteral("t.\"DocumentDate\" - (n.i % 360) * %1").arg(day)}},
                    kDocuments);
    store.Commit();
}

class PurchasesBench : public DCTest::TStandInFixture {};

TEST_F(PurchasesBench, AFiveHundredLinePurchaseAndAYearOfSupplierDocuments) {
    FrameworkTest::UseDemoCompanyAndClub();
    auto& s = TSysVarSettingsVantor::GetInstance();
    const qint64 series = Scalar(QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'")).toLongLong();
    const qint64 supplier = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Supplie\" ORDER BY \"Id\" LIMIT 1")).toLongLong();
    const qint64 product = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'AGUA50'")).toLongLong();
    ASSERT_GT(series, 0);
    ASSERT_GT(supplier, 0);
    ASSERT_GT(product, 0);
    s.SetDocumenSectorSupplie(int(series));
    s.SetDocumenSettingSupplie(-20);

    const int runs = Bench::Runs();
    Bench::TReport report(QStringLiteral("purchases, a purchase of %1 lines and a year of %2 supplier documents, %3 runs").arg(kLines).arg(kDocuments).arg(runs));
    const QString line = QStringLiteral("a line added, the document recalculated");
    const QString save = QStringLiteral("a purchase saved with its stock and read again");
    const QString answer = QStringLiteral("a year's supplier documents answered");
    const QString paint = QStringLiteral("the list painted after the answer");
    report.Goal(line, 10, Bench::TOn::Centile95);
    report.Goal(save, 1000);
    report.Goal(answer, 2000);
    report.Goal(paint, 200);
    qint64 model = 0;
    for (int run = 0; run < runs; ++run) {
        TViewModelSupplieDocCRUD vm;
        vm.NewInvoice(qint32(series), -20, {});
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        vm.AddEntityToInvoiceSupplie(qint32(supplier), {});
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        // The product read once; every line is made from it on the GUI thread.
        vm.CreateNewInvItem(qint32(product), {});
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        ASSERT_TRUE(vm.HasEditLine());
        TDBObject* read = vm.EditLine()->ProductId();
        vm.CancelInvItem();
        for (int i = 0; i < kLines; ++i) {
            report.Time(line, [&] {
                vm.CreateNewInvItemFrom(read);
                vm.ConfirmInvItem(QStringLiteral("Água %1").arg(i), QString(), 0.25 + i % 7 * 0.01, 1 + i % 5, 6, i % 3);
            });
        }
        report.Count(QStringLiteral("lines of a purchase"), kLines, vm.Invoice() ? vm.Invoice()->InvItemList().Count() : 0);
        bool saved = false;
        QString refusal;
        report.Time(save, [&] {
            vm.SaveInvoice(s.CompanyId(), true, true, [&](const TViewModelSupplieDocCRUD::TWriteOutcome& aOut) {
                saved = aOut.Success;
                refusal = aOut.Message;
            });
            return FrameworkTest::WaitForTasks(120000);
        });
        report.Check(saved, QStringLiteral("a purchase saved (%1)").arg(refusal));
        model = vm.Invoice() ? vm.Invoice()->Id() : 0;
        ASSERT_GT(model, 0);
    }

    TFrameSupplieDocSearch list(nullptr, nullptr, {});
    list.resize(1366, 768);
    list.show();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
    list.deBeginDate()->setDate(QDate::currentDate().addYears(-1).addDays(-10));
    list.deEndDate()->setDate(QDate::currentDate().addDays(1));
    list.Refresh();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
    const int before = list.ViewModel()->GetCountDocumenList();
    QElapsedTimer added;
    added.start();
    RunOnServer([model](TVantorService& aService) { AddDocuments(aService, model); });
    report.Note(QStringLiteral("  %1 documents added (%2 ms) to the %3 listed").arg(kDocuments).arg(MsOf(added), 0, 'f', 0).arg(before));
    for (int rep = 0; rep < runs; ++rep) {
        report.Time(answer, [&] {
            list.Refresh();
            return FrameworkTest::WaitForTasks(120000);
        });
        report.Time(paint, [&] {
            QPixmap shot(list.size());
            list.render(&shot);
        });
        report.Count(QStringLiteral("documents listed: those before and every copy"), before + kDocuments, list.ViewModel()->GetCountDocumenList());
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
