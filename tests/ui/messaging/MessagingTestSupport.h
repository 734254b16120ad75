#pragma once
// The messaging suites: the stand-in server with the demo company, signed
// in, the first club chosen, and the fakes of the SMS gateway (the demo
// club's account), the e-mail-marketing service and the update server (the
// SMS price list), the deployment settings pointing at them.

#include "../ScreenStandIn.h"

#include "FakeBrevoServer.h"
#include "FakeUpdateServer.h"
#include "FakeUsenditServer.h"
#include "DB.Schema.h"
#include "Server.Messaging.h"
#include "Server.Options.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Frame.SendMailingV2.h"
#include "Sys.VarSettingsVantor.h"
#include "TestSupport.h"

#include <QSqlQuery>

#include <memory>
#include <vector>

namespace MessagingTest {

inline const QString kSmsUser = QStringLiteral("demo-sms");
inline const QString kSmsPassword = QStringLiteral("demo-sms-pass");

class TMessagingFixture : public ScreenTest::TScreenStandIn {
protected:
    void SetUp() override {
        TScreenStandIn::SetUp();
        ASSERT_TRUE(Gateway.Start());
        ASSERT_TRUE(Brevo.Start());
        Gateway.SetAccount(kSmsUser, kSmsPassword, QStringLiteral("500.0000"));
        Updates.SetFile("/smspricelist2.txt", "100;0.06;6.00\r\n1000;0.045;45.00\r\n5000;0.04;200.00\r\n");
        FDeployment = std::make_unique<TestSupport::TDeploymentScope>(QList<QPair<QByteArray, QByteArray>>{
            {"SmsGatewayUrl", Gateway.BaseUrl().toUtf8()},
            {"BrevoApiUrl", Brevo.BaseUrl().toUtf8()},
            {"UpdateServerUrl", Updates.BaseUrl().toUtf8()}});
        FrameworkTest::UseDemoCompanyAndClub();
        TSysVarSettingsVantor::GetInstance().SetMailingShowImportTip(false);
        TSysVarSettingsVantor::GetInstance().SetCurrencyCode(QStringLiteral("EUR"));
    }
    void TearDown() override {
        TScreenStandIn::TearDown();
        FDeployment.reset();
    }
    static qint64 MemberId(const char* aCode) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)}).toLongLong();
    }
    static qint64 Count(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    static qint64 SmsCount() { return Count(QStringLiteral("SELECT COUNT(*) FROM \"Sms\"")); }
    // Only what a test schedules next goes: the SMS other tests left waiting are cancelled.
    static void CancelWaitingSms() {
        Scalar(QStringLiteral("UPDATE main.\"Mailing\" SET \"MailingStatusId\" = ? WHERE \"MailingStatusId\" IN (?, ?)"),
               {int(TMailingSt::msCanceled), int(TMailingSt::msWaiting), int(TMailingSt::msAttemptToResend)});
    }
    // One pass of the stand-in server's sender a moment after now, its SMS to aSmsUrl.
    static TSenderPass SendDueSms(const QString& aSmsUrl) {
        TSenderPass pass;
        RunOnServer([&](TVantorService& s) {
            TServerOptions o = s.Options();
            o.SmsDelivery = aSmsUrl;
            const TDateTime due = TDateTime::Now().AddSeconds(TMessageSender::PassSeconds);
            s.Store().SetClock([due] { return due; });
            pass = TMessageSender::RunPass(s.Store(), o);
            s.Store().SetClock(nullptr);
        });
        return pass;
    }
    static TSendRecipient Recipient(qint64 aId, const QString& aCode, const QString& aContact, bool aConsent = true, bool aCell = true) {
        TSendRecipient r;
        r.Id = aId;
        r.Code = aCode;
        r.Name = QStringLiteral("Pessoa ") + aCode;
        r.Contact = aContact;
        r.MarketingPromotionsAuth = aConsent;
        r.ContactIsCellphone = aCell;
        return r;
    }
    // The panel as every host makes it (the installed maker), shown.
    TFrameSendMailingV2* MakePanel(std::function<void()> aAfterSend = {}, std::function<void(int)> aCredits = {}) {
        iSendMailingPanel* p = MakeSendMailingPanel(nullptr, std::move(aAfterSend), {}, std::move(aCredits));
        auto* panel = dynamic_cast<TFrameSendMailingV2*>(p);
        EXPECT_NE(panel, nullptr) << "the messaging area's panel is installed";
        if (!panel) {
            delete p->Widget();
            return nullptr;
        }
        FFrames.emplace_back(panel);
        panel->resize(1000, 640);
        panel->show();
        return panel;
    }
    template <typename T>
    static T* Child(QWidget* aParent, const char* aName) {
        T* w = aParent->findChild<T*>(QString::fromLatin1(aName));
        EXPECT_NE(w, nullptr) << aName;
        return w;
    }

    FakeUsenditServer Gateway;
    FakeBrevoServer Brevo;
    FakeUpdateServer Updates;
    std::unique_ptr<TestSupport::TDeploymentScope> FDeployment;
};

}  // namespace MessagingTest
