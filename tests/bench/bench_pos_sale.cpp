// A 300-line counter sale on the sales screen against the stand-in, five
// sales at least: each line added through the sale's view model and the
// screen painted after it, then the sale paid through the payment panel and
// issued, timed from the click on "Terminar sem imprimir" to the answer,
// with the GUI thread's longest hold meanwhile. Goals: 16 ms a line on the
// 95th centile, 500 ms the issue on the median, the GUI thread never held
// 50 ms; every sale must hold its lines and be issued, or the bench exits
// non-zero.
//   bench_pos_sale [lines=300] [runs=5]

#include "Bench.h"
#include "DB.Client.DocSct.h"
#include "DB.Client.Product.h"
#include "DB.Schema.h"
#include "Frame.AccMov.h"
#include "Frame.AccMovItem.h"
#include "Frame.SalesCRUD.h"
#include "Rest.Connection.h"
#include "Server.Http.h"
#include "Server.Service.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "Sys.SignIn.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "SysVarRestConnection.h"
#include "ViewModel.Invoice.CRUD.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

struct TIdle : iDestroyFrame {
    void DestroyFrame(QWidget*) override {}
};

bool PosSaleWait(const std::function<bool()>& aDone) { return BenchWaitUntil(aDone, 30000); }

void PosSaleClick(QWidget* aParent, const char* aName) {
    if (auto* b = aParent->findChild<QAbstractButton*>(QString::fromLatin1(aName))) b->click();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int lines = argc > 1 ? std::max(1, atoi(argv[1])) : 300;
    const int runs = std::max(Bench::Runs(), argc > 2 ? atoi(argv[2]) : 0);

    QTemporaryDir dir;
    TServerOptions o;
    o.Port = 0;
    o.Account = QStringLiteral("1234");
    o.Database = dir.filePath(QStringLiteral("demo.db"));
    o.Report = false;
    TVantorServerThread server(o);
    QString error;
    if (!server.StartAndWait(&error)) {
        std::fprintf(stderr, "the stand-in did not start: %s\n", qPrintable(error));
        return 1;
    }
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
    auto& settings = TSysVarSettingsVantor::GetInstance();
    settings.SetClubId(1);
    settings.SetCompanyId(1);
    {
        TDBClientDocSct series;
        const auto all = series.GetAll(-1);
        // The club's first enabled series: its own, registered for every
        // type (the demo's later ones are numbered across years or offer a
        // few types only).
        qint64 chosen = 0;
        for (TDocSct* s : *all)
            if (!chosen && s->ClubId() && s->ClubId()->Id() == 1 && s->Enabled() == 1) chosen = s->Id();
        settings.SetDocumenSector(int(chosen));
    }
    settings.SetDocumenSetting(-1);
    TDBClientProduct products;
    TProduct* water = nullptr;
    for (qint32 id = 1; id < 400 && !water; ++id)
        if (TProduct* p = products.Get(id, true); p && dynamic_cast<TOthProd*>(p) && p->SalePrice() > 0) water = p;
    if (!water) {
        std::fprintf(stderr, "no product to sell\n");
        return 1;
    }

    Bench::TReport report(QStringLiteral("a %1-line counter sale against the stand-in, %2 runs").arg(lines).arg(runs));
    const QString add = QStringLiteral("a line added and the screen painted");
    const QString issue = QStringLiteral("the sale issued, click to answer");
    const QString held = QStringLiteral("the issue: GUI thread's longest hold");
    report.Goal(add, 16, Bench::TOn::Centile95);
    report.Goal(issue, 500);
    report.Goal(held, 50, Bench::TOn::Worst);
    for (int r = 0; r < runs; ++r) {
        TIdle host;
        TFrameSalesCRUD screen(nullptr, &host, std::make_shared<TSalesCallbacks>(), TFrameSalesCRUD::TOpening{});
        screen.resize(1366, 768);
        screen.show();
        if (!report.Check(PosSaleWait([&] { return !screen.IsLoadingData() && TTaskRunner::Outstanding() == 0; }),
                          QStringLiteral("the screen loaded")))
            break;
        for (int i = 0; i < lines; ++i) {
            report.Time(add, [&] {
                screen.ViewModel()->AddObject(water);
                screen.repaint();
            });
            QCoreApplication::processEvents();
        }
        report.Count(QStringLiteral("lines of the sale"), lines,
                     screen.ViewModel()->Invoice() ? screen.ViewModel()->Invoice()->InvItemList().Count() : 0);
        screen.btnSaveClick();
        PosSaleWait([&] { return !screen.IsLoadingData() && TTaskRunner::Outstanding() == 0; });
        // The demo's mechanisms are all under "Outro": the first of them.
        PosSaleWait([&] { return !screen.frmAccMov()->OtherPayMechIds().isEmpty(); });
        if (!screen.frmAccMov()->OtherPayMechIds().isEmpty())
            screen.frmAccMov()->AddAccMov(screen.frmAccMov()->OtherPayMechIds().first());
        PosSaleWait([&] { return !screen.frmAccMov()->Lines().isEmpty(); });
        if (!report.Check(!screen.frmAccMov()->Lines().isEmpty(), QStringLiteral("a payment line"))) break;
        PosSaleWait([&] { return !screen.IsLoadingData() && TTaskRunner::Outstanding() == 0; });
        PosSaleClick(screen.frmAccMov(), "btnEndAction");
        bool saved = false;
        qint32 id = 0;
        QObject::connect(&screen, &TFrameSalesCRUD::SaveFinished, [&](qint32 aId, bool) {
            saved = true;
            id = aId;
        });
        TBenchGuiHold hold;
        hold.Start();
        QElapsedTimer t;
        t.start();
        PosSaleClick(screen.frmAccMov(), "btnEndWithoutPrint");
        const bool answered = PosSaleWait([&] { return saved; });
        report.Add(issue, Bench::Ms(t));
        PosSaleWait([&] { return !screen.IsLoadingData() && TTaskRunner::Outstanding() == 0; });
        report.Add(held, hold.Stop());
        if (!report.Check(answered && id > 0, QStringLiteral("the sale issued"))) break;
    }
    return report.Finish() ? 0 : 1;
}
