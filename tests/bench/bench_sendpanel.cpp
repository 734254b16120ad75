// The bulk-sending panel with 50,000 recipients, offscreen, and the stand-in
// (in process) scheduling and delivering 50,000 SMS: the recipients added
// in one batch (goal 1 s), the recipient grid painted and the consent toggle
// applied (200 ms each), one ScheduleSms call (5 s) and one sender pass to
// a delivery fake (10 s), each the median and worst of five runs at least
// (a new panel, a new schedule each). The grid must hold every recipient,
// the toggle the consenting half, the pass deliver every message, or the
// bench fails. Run by hand:
//   bench/sendpanel-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "BenchProspects.h"
#include "DataClientStandIn.h"

#include "DB.Client.SMS.h"
#include "DB.Schema.Views.h"
#include "FakeDeliveryServer.h"
#include "Grid.View.h"
#include "Frame.SendMailingV2.h"
#include "Server.Messaging.h"
#include "Sys.VarSettingsVantor.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

constexpr int kRecipients = 50000;

class SendPanelBench : public DCTest::TStandInFixture {};

TEST_F(SendPanelBench, FiftyThousandRecipients) {
    FrameworkTest::UseDemoCompanyAndClub();
    TSysVarSettingsVantor::GetInstance().SetMailingShowImportTip(false);
    QList<TSendRecipient> recipients;
    recipients.reserve(kRecipients);
    for (int i = 0; i < kRecipients; ++i) {
        TSendRecipient r;
        r.Id = i + 1;
        r.Code = QStringLiteral("S%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        r.Name = QStringLiteral("Pessoa %1").arg(i + 1);
        r.Contact = QStringLiteral("9%1").arg(10000000 + i);
        r.MarketingPromotionsAuth = i % 2 == 0;
        recipients << r;
    }
    const int runs = Bench::Runs();
    Bench::TReport report(QStringLiteral("bulk-sending panel and the stand-in, %1 recipients, %2 runs").arg(kRecipients).arg(runs));
    const QString added = QStringLiteral("panel: recipients added in one batch");
    const QString painted = QStringLiteral("panel: recipient grid painted");
    const QString toggled = QStringLiteral("panel: consent toggle applied");
    const QString scheduled = QStringLiteral("stand-in: SMS scheduled in one call");
    const QString delivered = QStringLiteral("stand-in: SMS delivered in one pass");
    report.Goal(added, 1000);
    report.Goal(painted, 200);
    report.Goal(toggled, 200);
    report.Goal(scheduled, 5000);
    report.Goal(delivered, 10000);
    int consenting = 0;
    for (const TSendRecipient& r : recipients) consenting += r.MarketingPromotionsAuth ? 1 : 0;
    for (int run = 0; run < runs; ++run) {
        std::unique_ptr<TFrameSendMailingV2> panel(static_cast<TFrameSendMailingV2*>(MakeSendMailingPanel(nullptr, {}, {})));
        ASSERT_TRUE(panel);
        panel->resize(1366, 768);
        panel->show();
        panel->ConfigFrame(1);
        panel->ResetEntityContactList(false);
        report.Time(added, [&] { panel->AddEntityContactsToList(recipients); });
        ASSERT_TRUE(FrameworkTest::WaitForTasks(30000));
        QPixmap shot(panel->size());
        report.Time(painted, [&] {
            emit panel->findChild<QLabel*>(QStringLiteral("lblSelected"))->linkActivated(QStringLiteral("edit"));
            panel->render(&shot);
        });
        report.Count(QStringLiteral("panel: recipients in the grid"), kRecipients, panel->findChild<TDataGrid*>(QStringLiteral("grdRecipients"))->GridModel()->RowCount());
        report.Time(toggled, [&] {
            panel->findChild<QCheckBox*>(QStringLiteral("swMarketing"))->click();
            panel->render(&shot);
        });
        report.Count(QStringLiteral("panel: recipients in the grid, those who consent"), consenting, panel->findChild<TDataGrid*>(QStringLiteral("grdRecipients"))->GridModel()->RowCount());
    }

    RunOnServer([](TVantorService& s) { AddProspects(s, kRecipients); });
    std::vector<qint64> ids;
    {
        const qint64 first = Scalar(QStringLiteral("SELECT MAX(\"Id\") FROM \"Entity\"")).toLongLong() - kRecipients + 1;
        for (int i = 0; i < kRecipients; ++i) ids.push_back(first + i);
    }
    std::vector<std::unique_ptr<TId>> holders;
    TDBList<TId> list;
    for (qint64 id : ids) {
        holders.push_back(std::make_unique<TId>(qint32(id)));
        list.Add(holders.back().get());
    }
    FakeDeliveryServer delivery;
    ASSERT_TRUE(delivery.Start());
    for (int run = 0; run < runs; ++run) {
        const TDateTime now = TDateTime::Now();
        const auto r = report.Time(scheduled, [&] {
            return TDBClientSMS().ScheduleSms(list, QStringLiteral("Ola {{Entity.FirstName}}"), now, now.AddHours(24),
                                              TSysVarSettingsVantor::GetInstance().ClubId());
        });
        ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : "");
        TSenderPass pass;
        report.Time(delivered, [&] {
            RunOnServer([&](TVantorService& s) {
                TServerOptions o = s.Options();
                o.SmsDelivery = delivery.Url();
                pass = TMessageSender::RunPass(s.Store(), o);
            });
        });
        report.Count(QStringLiteral("stand-in: SMS delivered by a pass"), kRecipients, pass.Delivered);
        report.Count(QStringLiteral("stand-in: SMS refused or failed by a pass"), 0, pass.Refused + pass.Failed);
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
