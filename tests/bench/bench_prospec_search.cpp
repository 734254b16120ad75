// The prospect list with 100,000 prospects on the stand-in server (in
// process, on loopback): how long a search page takes from the request to
// the rows shown in the grid, for the first page, a later page, a name
// text, the lost prospects and an id, each its own figure (median and worst
// of five runs at least; goal 200 ms on the median), then where the first
// page's time goes. Every page must hold its 50 rows of the count (every
// prospect stored for the unfiltered list, every copy a text or a status
// holds), or the bench fails. Run by hand (not a CTest suite):
//   bench/prospect-search-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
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
#include <QSqlQuery>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kProspects = 100000;

class ProspecSearchBench : public DCTest::TStandInFixture {};

TEST_F(ProspecSearchBench, PagesOfAHundredThousand) {
    FrameworkTest::UseDemoCompanyAndClub();
    // The open prospects (status 0, the list's own) of the company's clubs,
    // not disabled: the demo's and a third of the copies.
    qint64 open = 0;
    RunOnServer([&open](TVantorService& s) {
        AddProspects(s, kProspects);
        QSqlQuery& q = s.Store().Run(QStringLiteral("SELECT COUNT(*) FROM \"Prospec\" p JOIN \"Entity\" e ON e.\"Id\" = p.\"Id\" "
                                                    "JOIN \"Club\" c ON c.\"Id\" = e.\"ClubId\" WHERE p.\"ProspectStatusId\" = 0 "
                                                    "AND e.\"Disabled\" = 0 AND c.\"CompanyId\" = ?"),
                                     {TSysVarSettingsVantor::GetInstance().CompanyId()});
        open = q.next() ? q.value(0).toLongLong() : 0;
        q.finish();
    });
    auto& settings = TSysVarSettingsVantor::GetInstance();
    TViewModelProspecSearchV2 vm;
    TDataGrid grid;
    grid.resize(1366, 600);
    grid.SetGridModel(vm.adsData());
    grid.show();

    struct TCase {
        const char* Name;
        TProspecSearchArgs Args;
        int Copies;  // the copies it must count at least; -1: every open prospect stored, exactly
    };
    TProspecSearchArgs first;
    first.CompanyId = settings.CompanyId();
    first.ClubId = -9999999;
    TProspecSearchArgs later = first;
    later.PageIndex = 500;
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
    // "Prospect 4242" is in the names of 4242 and 42420 to 42429, the open
    // ones of them (copy i is of status i % 3) listed.
    int named = 0;
    for (int i = 0; i < kProspects; ++i) named += i % 3 == 0 && QStringLiteral("Prospect %1").arg(i).contains(text.ProspecFilter) ? 1 : 0;
    const TCase cases[] = {{"first page", first, -1},
                           {"page 501", later, -1},
                           {"name text", text, named},
                           {"lost, by name", lost, (kProspects + 1) / 3},
                           {"by id", byId, 1}};

    const int runs = Bench::Runs();
    Bench::TReport report(
        QStringLiteral("prospect search, %1 prospects added, 50 rows a page (from the request to the grid painted), %2 runs").arg(kProspects).arg(runs));
    bool cold = true;
    for (const TCase& c : cases) {
        const QString name = QString::fromUtf8(c.Name);
        const QString figure = name + QStringLiteral(": request to the grid painted");
        report.Goal(figure, 200);
        for (int rep = 0; rep < runs; ++rep) {
            QElapsedTimer t;
            t.start();
            bool done = false;
            QString error;
            vm.GetAllByGenericFilter(c.Args, [&] { done = true; }, [&](const QString& e) {
                error = e;
                done = true;
            });
            BenchWaitUntil([&] { return done; });
            QPixmap shot(grid.size());
            grid.render(&shot);
            report.Add(figure, Bench::Ms(t));
            if (cold) report.Note(QStringLiteral("  the first page after the prospects were added (cold): %1 ms").arg(Bench::Ms(t), 0, 'f', 1));
            cold = false;
            report.Check(error.isEmpty(), name + QStringLiteral(": answered (%1)").arg(error));
            if (c.Copies < 0) report.Count(name + QStringLiteral(": prospects counted (every open one stored)"), open, vm.ListTotal());
            else report.Check(vm.ListTotal() >= c.Copies, name + QStringLiteral(": %1 counted, at least the %2 copies it holds").arg(vm.ListTotal()).arg(c.Copies));
            report.Count(name + QStringLiteral(": rows of the page"), std::max(0, std::min(50, vm.ListTotal() - c.Args.PageIndex * 50)),
                         grid.GridModel()->RowCount());
        }
        report.Note(QStringLiteral("  %1: %2 counted").arg(name).arg(vm.ListTotal()));
    }
    // Where the time of the first page goes.
    const QString pageAlone = QStringLiteral("first page alone: the page's call");
    const QString countAlone = QStringLiteral("first page alone: the count's call");
    const QString linksAlone = QStringLiteral("first page alone: its links read");
    const QString serverAlone = QStringLiteral("first page on the server alone (no HTTP, no decoding)");
    for (const QString& f : {pageAlone, countAlone, linksAlone, serverAlone}) report.Declare(f);
    for (int rep = 0; rep < runs; ++rep) {
        TDBClientProspec client;
        TObjectArena arena;
        TDBList<TSortBy> sort;
        auto* by = arena.Make<TSortBy>();
        by->SetSortTypeFor(0);
        by->SetSortTypeDirection(1);
        sort.Add(by);
        const auto page = report.Time(pageAlone, [&] {
            return client.GetAllByGenericFilter(QString(), 1, first.CompanyId, -9999999, -9999999, 0, -9999999, -9999999, -9999999, false,
                                                50, 0, sort, 0, TDateTime(), TDateTime());
        });
        report.Time(countAlone, [&] {
            client.GetCountAllByGenericFilter(QString(), 1, first.CompanyId, -9999999, -9999999, 0, -9999999, -9999999, -9999999, false, 0,
                                              TDateTime(), TDateTime());
        });
        const int links = report.Time(linksAlone, [&] {
            int n = 0;
            if (page)
                for (const TProspec* p : *page) {
                    if (p->ClubId()) ++n;
                    if (p->SalemanId()) ++n;
                    if (p->StatusRIdS()) ++n;
                    if (p->CustomId()) ++n;
                }
            return n;
        });
        report.Count(QStringLiteral("first page alone: rows"), 50, page ? page->Count() : 0);
        if (rep == 0) report.Note(QStringLiteral("  first page alone: %1 links").arg(links));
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
        for (int rep = 0; rep < runs; ++rep) {
            s.Store().Begin(false);
            const QByteArray json = report.Time(serverAlone, [&] { return GenericFilterAnswer(s.Store(), *route, args); });
            s.Store().Rollback();
            report.Check(!json.isEmpty(), serverAlone + QStringLiteral(": an answer"));
            if (rep == 0) report.Note(QStringLiteral("  first page on the server alone: %1 bytes of JSON").arg(json.size()));
        }
    });
    EXPECT_TRUE(report.Finish());
}

}  // namespace
