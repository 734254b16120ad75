// A 300-line counter sale on the sales screen against the stand-in (prints
// figures; not a test): each line added through the sale's view model and
// the screen painted after it, then the sale paid in cash through the
// payment panel and issued, timed from the click on "Terminar sem imprimir"
// to the answer; meanwhile a 1 ms timer records the longest time the GUI
// thread was held. Goals: 16 ms a line, 500 ms the issue, 50 ms the GUI.
//   bench_pos_sale [lines=300] [runs=3]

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
#include <vector>

namespace {

struct TPosSaleStats {
    std::vector<double> Ms;
    void Print(const char* aName, double aGoal) {
        std::sort(Ms.begin(), Ms.end());
        if (Ms.empty()) return;
        const double p95 = Ms[std::min(Ms.size() - 1, Ms.size() * 95 / 100)];
        std::printf("%-44s median %7.2f ms  95th %7.2f ms  worst %7.2f ms  (goal %.0f ms, %zu samples)\n", aName, Ms[Ms.size() / 2],
                    p95, Ms.back(), aGoal, Ms.size());
    }
};

struct TIdle : iDestroyFrame {
    void DestroyFrame(QWidget*) override {}
};

bool PosSaleWait(const std::function<bool()>& aDone, int aLimitMs = 30000) {
    QElapsedTimer t;
    t.start();
    while (!aDone()) {
        if (t.elapsed() > aLimitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void PosSaleClick(QWidget* aParent, const char* aName) {
    if (auto* b = aParent->findChild<QAbstractButton*>(QString::fromLatin1(aName))) b->click();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int lines = argc > 1 ? std::max(1, atoi(argv[1])) : 300;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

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
        for (TDocSct* s : *all)
            if (s->ClubId() && s->ClubId()->Id() == 1 && s->Enabled() == 1) settings.SetDocumenSector(int(s->Id()));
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

    TPosSaleStats add, issue, held;
    for (int r = 0; r < runs; ++r) {
        TIdle host;
        TFrameSalesCRUD screen(nullptr, &host, std::make_shared<TSalesCallbacks>(), TFrameSalesCRUD::TOpening{});
        screen.resize(1366, 768);
        screen.show();
        if (!PosSaleWait([&] { return !screen.IsLoadingData() && TTaskRunner::Outstanding() == 0; })) {
            std::fprintf(stderr, "the screen did not load\n");
            return 1;
        }
        // The GUI thread's longest hold: the gaps between ticks of a 1 ms timer.
        QElapsedTimer tick;
        tick.start();
        double longest = 0;
        QTimer beat;
        beat.setInterval(1);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longest = std::max(longest, double(tick.nsecsElapsed()) / 1e6);
            tick.restart();
        });
        beat.start();
        for (int i = 0; i < lines; ++i) {
            QElapsedTimer t;
            t.start();
            screen.ViewModel()->AddObject(water);
            screen.repaint();
            add.Ms.push_back(double(t.nsecsElapsed()) / 1e6);
            QCoreApplication::processEvents();
        }
        screen.btnSaveClick();
        PosSaleWait([&] { return !screen.IsLoadingData() && TTaskRunner::Outstanding() == 0; });
        // The demo's mechanisms are all under "Outro": the first of them.
        PosSaleWait([&] { return !screen.frmAccMov()->OtherPayMechIds().isEmpty(); });
        if (!screen.frmAccMov()->OtherPayMechIds().isEmpty())
            screen.frmAccMov()->AddAccMov(screen.frmAccMov()->OtherPayMechIds().first());
        PosSaleWait([&] { return !screen.frmAccMov()->Lines().isEmpty(); });
        if (screen.frmAccMov()->Lines().isEmpty()) {
            std::fprintf(stderr, "no payment line\n");
            return 1;
        }
        PosSaleWait([&] { return !screen.IsLoadingData() && TTaskRunner::Outstanding() == 0; });
        PosSaleClick(screen.frmAccMov(), "btnEndAction");
        bool saved = false;
        qint32 id = 0;
        QObject::connect(&screen, &TFrameSalesCRUD::SaveFinished, [&](qint32 aId, bool) {
            saved = true;
            id = aId;
        });
        tick.restart();
        longest = 0;
        QElapsedTimer t;
        t.start();
        PosSaleClick(screen.frmAccMov(), "btnEndWithoutPrint");
        PosSaleWait([&] { return saved; });
        issue.Ms.push_back(double(t.nsecsElapsed()) / 1e6);
        PosSaleWait([&] { return !screen.IsLoadingData() && TTaskRunner::Outstanding() == 0; });
        beat.stop();
        held.Ms.push_back(longest);
        if (id <= 0) {
            std::fprintf(stderr, "the sale was not issued\n");
            return 1;
        }
    }
    std::printf("a %d-line sale, %d runs\n", lines, runs);
    add.Print("a line added and the screen painted", 16);
    issue.Print("issued against the stand-in", 500);
    held.Print("GUI thread held at most (during the issue)", 50);
    return 0;
}
