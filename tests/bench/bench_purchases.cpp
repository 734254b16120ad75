// Purchases on the stand-in server (in process, on loopback): a purchase of
// 500 lines, each line added with its recalculation and then the document
// saved with its stock; and a year of 50,000 supplier documents, answered
// to the list and painted. Prints the figures in milliseconds; the goals are
// 10 ms a line, 1 s for the save, 2 s for the answer and 200 ms for the
// painting. Run by hand (not a CTest suite):
//   bench/purchases-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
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
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLines = 500;
constexpr int kDocuments = 50000;

double MsOf(const QElapsedTimer& aTimer) { return double(aTimer.nsecsElapsed()) / 1e6; }

struct TFigure {
    std::vector<double> Ms;
    void Add(double aMs) { Ms.push_back(aMs); }
    void Print(const char* aName, double aGoal) {
        if (Ms.empty()) return;
        std::sort(Ms.begin(), Ms.end());
        std::printf("  %-46s median %8.2f  worst %8.2f ms  (goal %.0f ms, %zu runs)\n", aName, Ms[Ms.size() / 2], Ms.back(), aGoal,
                    Ms.size());
        std::fflush(stdout);
    }
};

QStringList BenchColumns(QSqlDatabase& aDb, const QString& aTable) {
    QStringList out;
    QSqlQuery q(aDb);
    q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(aTable));
    while (q.next()) out << q.value(1).toString();
    return out;
}

// kDocuments copies of a stored supplier document over the last year.
void AddDocuments(TVantorService& aService, qint64 aModel) {
    QSqlDatabase db = aService.Store().Database();
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT max(\"Id\") FROM \"Documen\""));
    q.next();
    const qint64 base = q.value(0).toLongLong() + 1000;
    db.transaction();
    auto copy = [&](const QString& aTable, const QHash<QString, QString>& aValues) {
        QStringList values, quoted;
        for (const QString& c : BenchColumns(db, aTable)) {
            values << aValues.value(c, QStringLiteral("t.\"%1\"").arg(c));
            quoted << QStringLiteral("\"%1\"").arg(c);
        }
        QSqlQuery ins(db);
        if (!ins.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                     "INSERT INTO \"%2\" (%3) SELECT %4 FROM n, \"%2\" t WHERE t.\"Id\" = %5")
                          .arg(kDocuments - 1)
                          .arg(aTable, quoted.join(QLatin1Char(',')), values.join(QLatin1Char(',')))
                          .arg(aModel)))
            std::fprintf(stderr, "%s: %s\n", qPrintable(aTable), qPrintable(ins.lastError().text()));
    };
    const QString id = QStringLiteral("%1 + n.i").arg(base);
    const qint64 day = 86400000LL;
    copy(QStringLiteral("Documen"), {{QStringLiteral("Id"), id},
                                     {QStringLiteral("Guid"), QStringLiteral("'B' || n.i")},
                                     {QStringLiteral("DocumentNr"), QStringLiteral("100000 + n.i")},
                                     {QStringLiteral("DocumentNo"), QStringLiteral("'VFT B/' || n.i")},
                                     {QStringLiteral("DocumentDate"), QStringLiteral("t.\"DocumentDate\" - (n.i % 360) * %1").arg(day)}});
    copy(QStringLiteral("Invoice"), {{QStringLiteral("Id"), id}});
    db.commit();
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
    std::printf("purchases, a purchase of %d lines and a year of %d supplier documents\n", kLines, kDocuments);
    TFigure line;
    for (int i = 0; i < kLines; ++i) {
        QElapsedTimer t;
        t.start();
        vm.CreateNewInvItemFrom(read);
        vm.ConfirmInvItem(QStringLiteral("Água %1").arg(i), QString(), 0.25 + i % 7 * 0.01, 1 + i % 5, 6, i % 3);
        line.Add(MsOf(t));
    }
    line.Print("a line added, the document recalculated", 10);
    TFigure save;
    QElapsedTimer t;
    t.start();
    bool saved = false;
    vm.SaveInvoice(s.CompanyId(), true, true, [&saved](const TViewModelSupplieDocCRUD::TWriteOutcome& aOut) {
        saved = aOut.Success;
        if (!aOut.Success) std::fprintf(stderr, "%s\n", qPrintable(aOut.Message));
    });
    ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
    save.Add(MsOf(t));
    EXPECT_TRUE(saved);
    save.Print("saved with its stock and read again", 1000);

    const qint64 model = vm.Invoice() ? vm.Invoice()->Id() : 0;
    ASSERT_GT(model, 0);
    QElapsedTimer added;
    added.start();
    RunOnServer([model](TVantorService& aService) { AddDocuments(aService, model); });
    std::printf(" %d documents added (%.0f ms)\n", kDocuments, MsOf(added));

    TFrameSupplieDocSearch list(nullptr, nullptr, {});
    list.resize(1366, 768);
    list.show();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
    list.deBeginDate()->setDate(QDate::currentDate().addYears(-1).addDays(-10));
    list.deEndDate()->setDate(QDate::currentDate().addDays(1));
    TFigure answer, paint;
    for (int rep = 0; rep < 3; ++rep) {
        QElapsedTimer a;
        a.start();
        list.Refresh();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
        answer.Add(MsOf(a));
        QElapsedTimer p;
        p.start();
        QPixmap shot(list.size());
        list.render(&shot);
        paint.Add(MsOf(p));
    }
    std::printf(" %d documents listed\n", list.ViewModel()->GetCountDocumenList());
    answer.Print("a year's supplier documents answered", 2000);
    paint.Print("the list painted after the answer", 200);
}

}  // namespace
