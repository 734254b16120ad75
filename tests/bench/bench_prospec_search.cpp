// The prospect list with 100,000 prospects on the stand-in server (in
// process, on loopback): how long a search page takes from the request to
// the rows shown in the grid, for the first page, a later page, a name
// text, the lost prospects and an id. Prints the figures in milliseconds;
// the goal is a page within 200 ms. Run by hand (not a CTest suite):
//   bench/prospect-search-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "BenchProspects.h"
#include "DataClientStandIn.h"

#include "DB.Client.Prospec.h"
#include "DB.Schema.Views.h"
#include "Grid.View.h"
#include "Rest.Routes.h"
#include "Server.Filter.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Prospec.SearchV2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kProspects = 100000;

class ProspecSearchBench : public DCTest::TStandInFixture {};

TEST_F(ProspecSearchBench, PagesOfAHundredThousand) {
    FrameworkTest::UseDemoCompanyAndClub();
    RunOnServer([](TVantorService& s) { AddProspects(s, kProspects); });
    auto& settings = TSysVarSettingsVantor::GetInstance();
    TViewModelProspecSearchV2 vm;
    TDataGrid grid;
    grid.resize(1366, 600);
    grid.SetGridModel(vm.adsData());
    grid.show();

    struct TCase {
        const char* Name;
        TProspecSearchArgs Args;
    };
    TProspecSearchArgs first;
    first.CompanyId = settings.CompanyId();
    first.ClubId = -9999999;
    TProspecSearchArgs later = first;
    later.PageIndex = 1000;
    TProspecSearchArgs text = first;
    text.ProspecFilter = QStringLiteral("Prospect 4242");
    TProspecSearchArgs lost = first;
    lost.ProspectStatusId = 2;
    lost.MemberStatusReason = TMemberStatusReason::msrCancelationReason;
    lost.SortBy = 1;
    lost.SortDirection = 0;
    TProspecSearchArgs byId = first;
    byId.SearchColumnForProspecId = 4;
    byId.ProspecFilter = QStringLiteral("PRS1500");
    const TCase cases[] = {{"first page", first}, {"page 1001", later}, {"name text", text}, {"lost, by name", lost}, {"by id", byId}};

    std::printf("prospect search, %d prospects added, 50 rows a page (ms from the request to the grid painted)\n", kProspects);
    for (const TCase& c : cases) {
        std::vector<double> times;
        int total = 0;
        for (int rep = 0; rep < 5; ++rep) {
            QElapsedTimer t;
            t.start();
            bool done = false;
            vm.GetAllByGenericFilter(c.Args, [&] { done = true; }, [&](const QString& e) {
                std::fprintf(stderr, "%s\n", qPrintable(e));
                done = true;
            });
            while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QPixmap shot(grid.size());
            grid.render(&shot);
            times.push_back(double(t.nsecsElapsed()) / 1e6);
            total = vm.ListTotal();
        }
        std::sort(times.begin(), times.end());
        std::printf("  %-14s total %6d  min %7.1f  median %7.1f  max %7.1f\n", c.Name, total, times.front(), times[times.size() / 2],
                    times.back());
    }
    // Where the time of the first page goes.
    {
        TDBClientProspec client;
        TObjectArena arena;
        TDBList<TSortBy> sort;
        auto* by = arena.Make<TSortBy>();
        by->SetSortTypeFor(0);
        by->SetSortTypeDirection(1);
        sort.Add(by);
        QElapsedTimer t;
        t.start();
        const auto page = client.GetAllByGenericFilter(QString(), 1, first.CompanyId, -9999999, -9999999, 0, -9999999, -9999999,
                                                       -9999999, false, 50, 0, sort, 0, TDateTime(), TDateTime());
        const double pageMs = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        client.GetCountAllByGenericFilter(QString(), 1, first.CompanyId, -9999999, -9999999, 0, -9999999, -9999999, -9999999, false, 0,
                                          TDateTime(), TDateTime());
        const double countMs = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        int links = 0;
        if (page)
            for (const TProspec* p : *page) {
                if (p->ClubId()) ++links;
                if (p->SalemanId()) ++links;
                if (p->StatusRIdS()) ++links;
                if (p->CustomId()) ++links;
            }
        std::printf("  first page alone: page %.1f, count %.1f, links read %.1f (%d links)\n", pageMs, countMs,
                    double(t.nsecsElapsed()) / 1e6, links);
    }
    // The server's own part of the first page (no HTTP, no decoding).
    RunOnServer([&](TVantorService& s) {
        const TRestRoute* route = FindRestRoute("TSMProspec", "GetAllByGenericFilter");
        QList<TArg> args;
        auto number = [](qint64 aValue) {
            TArg a;
            a.Kind = TRestKind::Int32;
            a.Int = aValue;
            return a;
        };
        TArg text;
        args << text << number(1) << number(first.CompanyId) << number(-9999999) << number(-9999999) << number(0)
             << number(-9999999) << number(-9999999) << number(-9999999);
        TArg disabled;
        disabled.Kind = TRestKind::Boolean;
        args << disabled << number(50) << number(0);
        TArg sortList;
        sortList.Kind = TRestKind::JSON;
        sortList.Json = "[{\"FSortTypeFor\":0,\"FSortTypeDirection\":1}]";
        args << sortList << number(0);
        TArg none;
        none.Kind = TRestKind::DateTime;
        args << none << none;
        s.Store().Begin(false);
        QElapsedTimer t;
        t.start();
        const QByteArray json = GenericFilterAnswer(s.Store(), *route, args);
        std::printf("  first page on the server alone: %.1f ms (%lld bytes of JSON)\n", double(t.nsecsElapsed()) / 1e6,
                    qlonglong(json.size()));
        s.Store().Rollback();
    });
    std::fflush(stdout);
}

}  // namespace
