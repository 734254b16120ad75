// The member search with a big company, each search its own figures (the
// median and worst of seven runs, five at least):
//   server: the page and its count, as the worker asks them (goal 500 ms);
//   answer -> shown: from a page's answer arriving to the grid painted with
//   it (goal 200 ms);
//   typing: the GUI thread's longest hold while a search runs per keystroke
//   (goal 50 ms, every run).
// Every page must hold its 50 rows of the count (every member stored for
// the unfiltered ones); a miss exits non-zero.
//   bench_member_search [members=100000] [runs=7]

#include "Bench.h"
#include "DB.Schema.Views.h"
#include "Grid.View.h"
#include "Rest.Connection.h"
#include "Server.Http.h"
#include "Server.Service.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "Sys.SignIn.h"
#include "Sys.TaskRunner.h"
#include "SysVarRestConnection.h"
#include "ViewModel.Member.Search.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

void WaitIdle() {
    BenchWaitUntil([] { return TTaskRunner::Outstanding() == 0; });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int members = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100000;
    const int runs = std::max(Bench::Runs(), argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 7);
    QTemporaryDir dir;
    TServerOptions o;
    o.Port = 0;
    o.Account = QStringLiteral("1234");
    o.Database = dir.filePath(QStringLiteral("demo.db"));
    o.DemoMembers = members;
    o.Report = false;
    QElapsedTimer seed;
    seed.start();
    TVantorServerThread server(o);
    QString error;
    if (!server.StartAndWait(&error)) {
        std::fprintf(stderr, "the stand-in did not start: %s\n", qPrintable(error));
        return 1;
    }
    Bench::TReport report(QStringLiteral("member search, a stand-in with %1 members ready in %2 s, %3 runs")
                              .arg(members)
                              .arg(double(seed.elapsed()) / 1000.0, 0, 'f', 1)
                              .arg(runs));
    // The members the store holds, read apart from the stand-in: the demo's
    // own and the ones asked for.
    qint64 stored = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        db.setDatabaseName(o.Database);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM \"Member\"")) && q.next()) stored = q.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
    auto& rest = TSysVarRestConnection::GetInstance();
    rest.SetHost(QStringLiteral("127.0.0.1"));
    rest.SetPort(server.Port());
    rest.SetProtocol(QStringLiteral("http"));
    rest.SetUserNameGymId(QStringLiteral("1234"));
    rest.SetConnectedCloud(false);
    auto& session = TSysConnection::GetInstance();
    TSysSignIn::GetInstance().Install();
    session.SetLogin(QStringLiteral("gestor@demo.vantor"));
    session.SetPassword(TVantorService::DemoPassword());
    { const std::unique_ptr<TRestConnection> first = session.RestInitialize(); }
    if (!session.IsLogged()) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }

    TViewModelMemberSearch vm;
    TDataGrid grid;
    grid.resize(1300, 600);
    grid.SetGridModel(vm.Rows());
    grid.SetStretchField(QStringLiteral("Name"));
    grid.show();

    struct TCase {
        const char* Name;
        QString Filter;
        int Column;
        int Page;
        int Sort;
    };
    const TCase cases[] = {
        {"first page, all members, by code", QString(), 0, 0, 0},
        {"page 1000, all members, by code", QString(), 0, 999, 0},
        {"first page by name", QString(), 0, 0, 1},
        {"name \"Silva\"", QStringLiteral("Silva"), 2, 0, 0},
        {"IBAN \"PT50\"", QStringLiteral("PT50"), 6, 0, 0},
    };
    bool first = true;
    for (const TCase& c : cases) {
        const QString name = QString::fromUtf8(c.Name);
        const QString asked = name + QStringLiteral(": server (page + count)");
        const QString shown = name + QStringLiteral(": answer -> grid painted");
        report.Goal(asked, 500);
        report.Goal(shown, 200);
        for (int i = 0; i < runs; ++i) {
            TViewModelMemberSearch::TRequest r;
            r.TableName = QStringLiteral("TMemberView");
            r.MemberFilter = c.Filter;
            r.SearchColumnForCustomId = c.Column;
            r.PageIndex = c.Page;
            r.SortBy = c.Sort;
            QElapsedTimer t;
            t.start();
            auto page = TViewModelMemberSearch::LoadPage(r);  // page and count, as the worker makes them
            report.Add(asked, Bench::Ms(t));
            if (first) report.Note(QStringLiteral("  the first page after the start (cold): %1 ms").arg(Bench::Ms(t), 0, 'f', 1));
            first = false;
            report.Time(shown, [&] {
                vm.ApplyPage(page);
                grid.SelectFirstRow();
                const QPixmap painted = grid.grab();
            });
            if (c.Filter.isEmpty()) report.Count(name + QStringLiteral(": members counted (every one stored)"), stored, vm.ListTotal());
            report.Check(vm.ListTotal() > qint64(c.Page) * r.NumberOfRecords, name + QStringLiteral(": members counted for the page"));
            report.Count(name + QStringLiteral(": rows of the page"), std::max(0, std::min(r.NumberOfRecords, vm.ListTotal() - c.Page * r.NumberOfRecords)),
                         vm.ObjGenericDataList().size());
            report.Count(name + QStringLiteral(": rows in the grid"), vm.ObjGenericDataList().size(), grid.GridModel()->RowCount());
        }
        report.Note(QStringLiteral("  %1: %2 rows of %3").arg(name).arg(vm.ObjGenericDataList().size()).arg(vm.ListTotal()));
    }

    // Typing: a search per keystroke every 80 ms; the GUI thread's longest hold.
    const QString typed = QStringLiteral("Ana Silva");
    const QString typing = QStringLiteral("typing \"Ana Silva\": GUI thread's longest hold");
    report.Goal(typing, 50, Bench::TOn::Worst);
    for (int i = 0; i < runs; ++i) {
        TBenchGuiHold hold;
        hold.Start();
        int answered = 0;
        for (int k = 1; k <= typed.size(); ++k) {
            TViewModelMemberSearch::TRequest r;
            r.TableName = QStringLiteral("TMemberView");
            r.MemberFilter = typed.left(k);
            r.SearchColumnForCustomId = 0;
            vm.GetAllByGenericFilter(r, [&] {
                ++answered;
                grid.SelectFirstRow();
                grid.viewport()->repaint();
            });
            // The next keystroke 80 ms later.
            QElapsedTimer gap;
            gap.start();
            BenchWaitUntil([&] { return gap.elapsed() >= 80; });
        }
        WaitIdle();
        report.Add(typing, hold.Stop());
        report.Check(answered > 0 && int(vm.ObjGenericDataList().size()) == std::min(50, vm.ListTotal()),
                     QStringLiteral("typing: the last search's page shown"));
    }
    server.Stop();
    return report.Finish() ? 0 : 1;
}
