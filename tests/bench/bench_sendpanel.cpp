// The bulk-sending panel with 50,000 recipients, offscreen, and the stand-in
// (in process) scheduling and delivering 50,000 SMS: the recipients added
// in one batch (goal 1 s), the recipient grid painted and the consent toggle
// applied (200 ms each), one ScheduleSms call (5 s) and one sender pass to
// a delivery fake (10 s). Prints the figures in milliseconds; run by hand:
//   bench/sendpanel-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "BenchProspects.h"
#include "DataClientStandIn.h"

#include "DB.Client.SMS.h"
#include "DB.Schema.Views.h"
#include "FakeDeliveryServer.h"
#include "Frame.SendMailingV2.h"
#include "Server.Messaging.h"
#include "Sys.VarSettingsVantor.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRecipients = 50000;

double Ms(const QElapsedTimer& aTimer) { return double(aTimer.nsecsElapsed()) / 1e6; }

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
    std::unique_ptr<TFrameSendMailingV2> panel(static_cast<TFrameSendMailingV2*>(MakeSendMailingPanel(nullptr, {}, {})));
    ASSERT_TRUE(panel);
    panel->resize(1366, 768);
    panel->show();
    panel->ConfigFrame(1);
    panel->ResetEntityContactList(false);
    QElapsedTimer t;
    t.start();
    panel->AddEntityContactsToList(recipients);
    const double added = Ms(t);
    ASSERT_TRUE(FrameworkTest::WaitForTasks(30000));
    t.restart();
    emit panel->findChild<QLabel*>(QStringLiteral("lblSelected"))->linkActivated(QStringLiteral("edit"));
    QPixmap shot(panel->size());
    panel->render(&shot);
    const double painted = Ms(t);
    t.restart();
    panel->findChild<QCheckBox*>(QStringLiteral("swMarketing"))->click();
    panel->render(&shot);
    const double toggled = Ms(t);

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
    const TDateTime now = TDateTime::Now();
    t.restart();
    const auto r = TDBClientSMS().ScheduleSms(list, QStringLiteral("Ola {{Entity.FirstName}}"), now, now.AddHours(24),
                                              TSysVarSettingsVantor::GetInstance().ClubId());
    const double scheduled = Ms(t);
    ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : "");
    FakeDeliveryServer delivery;
    ASSERT_TRUE(delivery.Start());
    TSenderPass pass;
    t.restart();
    RunOnServer([&](TVantorService& s) {
        TServerOptions o = s.Options();
        o.SmsDelivery = delivery.Url();
        pass = TMessageSender::RunPass(s.Store(), o);
    });
    const double delivered = Ms(t);
    std::printf("bulk-sending panel, %d recipients (ms)\n", kRecipients);
    std::printf("  added in one batch          %9.1f  (goal 1000)\n", added);
    std::printf("  recipient grid painted      %9.1f  (goal 200)\n", painted);
    std::printf("  consent toggle applied      %9.1f  (goal 200)\n", toggled);
    std::printf("stand-in, %d SMS (ms)\n", kRecipients);
    std::printf("  scheduled in one call       %9.1f  (goal 5000)\n", scheduled);
    std::printf("  delivered in one pass       %9.1f  (goal 10000; %d delivered)\n", delivered, pass.Delivered);
}

}  // namespace
