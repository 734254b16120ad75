// The member search with a big company (prints figures; not a test):
//   answer -> shown: from a page's answer arriving to the grid painted with it;
//   typing: the longest pause of the GUI thread while a search runs per keystroke.
//   bench_member_search [members=100000] [runs=7]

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
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct TStats {
    std::vector<double> Ms;
    void Print(const char* aName) {
        std::sort(Ms.begin(), Ms.end());
        if (Ms.empty()) return;
        std::printf("%-46s median %7.1f ms  worst %7.1f ms  (%zu runs)\n", aName, Ms[Ms.size() / 2], Ms.back(), Ms.size());
    }
};

void WaitIdle() {
    while (TTaskRunner::Outstanding() > 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int members = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100000;
    const int runs = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 7;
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
    std::printf("stand-in with %d members ready in %.1f s\n", members, double(seed.elapsed()) / 1000.0);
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
    for (const TCase& c : cases) {
        TStats server, shown;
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
            server.Ms.push_back(double(t.nsecsElapsed()) / 1e6);
            t.restart();
            vm.ApplyPage(page);
            grid.SelectFirstRow();
            const QPixmap painted = grid.grab();
            shown.Ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("%s: %d rows of %d\n", c.Name, int(vm.ObjGenericDataList().size()), vm.ListTotal());
        server.Print("  server (page + count)");
        shown.Print("  answer -> grid painted");
    }

    // Typing: a search per keystroke every 80 ms; the GUI thread's longest pause.
    const QString typed = QStringLiteral("Ana Silva");
    TStats pause;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        double worst = 0;
        QTimer tick;
        tick.setInterval(2);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            worst = std::max(worst, double(now - last) / 1e6);
            last = now;
        });
        tick.start();
        for (int k = 1; k <= typed.size(); ++k) {
            TViewModelMemberSearch::TRequest r;
            r.TableName = QStringLiteral("TMemberView");
            r.MemberFilter = typed.left(k);
            r.SearchColumnForCustomId = 0;
            vm.GetAllByGenericFilter(r, [&] { grid.SelectFirstRow(); grid.viewport()->repaint(); });
            QElapsedTimer gap;
            gap.start();
            while (gap.elapsed() < 80) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        WaitIdle();
        tick.stop();
        pause.Ms.push_back(worst);
    }
    pause.Print("typing: longest GUI-thread pause");
    server.Stop();
    return 0;
}
