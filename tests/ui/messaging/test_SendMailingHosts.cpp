// The panel where users reach it: the member editor's "Nova SMS", scheduled,
// delivered by one pass of the server's sender to the delivery fake, and
// read back as sent; the program's registrations of this area.

#include "MessagingTestSupport.h"

#include "DB.Schema.h"
#include "FakeDeliveryServer.h"
#include "Frame.HeaderMemberV2.h"
#include "Ui.Widgets.h"
#include "Frame.Member.CRUD.h"
#include "Screen.Unbuilt.h"
#include "Server.Messaging.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace MessagingTest;

// Follows one SMS from the member editor's button to the delivery server and back to its stored
// status, then checks the program's own registrations. The first test works in three stages: the
// editor and its panel schedule the message, a sender pass runs on the server with its clock moved
// ahead, and the database is read again. The id of the new Sms row ties the stages together.
class SendMailingHosts : public TMessagingFixture {};

TEST_F(SendMailingHosts, NovaSmsFromTheMemberEditorIsDeliveredByOnePass) {
    FakeDeliveryServer delivery;
    ASSERT_TRUE(delivery.Start());
    const qint64 id = MemberId("S00002");
    ASSERT_GT(id, 0);
    TMember record;
    record.SetId(id);
    TScreenArgs args;
    args.SetRecord(&record);
    auto* editor = OpenScreen<TFrameMemberCRUD>("TFrameMemberCRUD", TScreenHost{}, args, QSize(1366, 768));
    ASSERT_NE(editor, nullptr);
    // The editor loads in the background, so its own flag is awaited first and any remaining tasks
    // after it; the header is used only then.
    ASSERT_TRUE(FrameworkTest::WaitUntil([editor] { return !editor->IsLoadingData(); }));
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    editor->frmHeaderEntity()->lbiNewSMS->click();
    auto* panel = editor->findChild<TFrameSendMailingV2*>();
    ASSERT_NE(panel, nullptr) << "the messaging area's panel, not the placeholder";
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->MailingType(), 1);
    // The member has one contact, which lands in either the offered or the invalid list, so the
    // sum is 1 however the number is judged.
    EXPECT_EQ(panel->ViewModel()->Data()->RowCount() + panel->ViewModel()->GetCountInvalidMembers(), 1);
    ASSERT_EQ(panel->ViewModel()->GetCountSelectedMembers(), 1) << "the member's mobile is valid";
    Child<QPlainTextEdit>(panel, "memMessage")->setPlainText(QStringLiteral("Ola {{Entity.FirstName}}, ate amanha"));
    // COALESCE gives 0 for an empty table, so the comparison after the send also works for the
    // very first SMS.
    const qint64 last = Count(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Sms\""));
    Child<QPushButton>(panel, "btnSend")->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    const qint64 sms = Count(QStringLiteral("SELECT MAX(\"Id\") FROM \"Sms\""));
    ASSERT_GT(sms, last) << FrameworkTest::PopupText(*panel, TfrFrame::TBasePopup::Info).toStdString();
    EXPECT_FALSE(panel->isVisible()) << "the editor hides the panel after the send";

    TSenderPass pass;
    RunOnServer([&](TVantorService& s) {
        // The options are copied, so the delivery address is changed for this pass alone.
        TServerOptions o = s.Options();
        o.SmsDelivery = delivery.Url();
        // Due a moment after it was scheduled.
        const TDateTime due = TDateTime::Now().AddSeconds(TMessageSender::PassSeconds);
        s.Store().SetClock([due] { return due; });
        pass = TMessageSender::RunPass(s.Store(), o);
        s.Store().SetClock(nullptr);
    });
    // Other messages may be due in the same pass, hence at least one; the loop then looks for this
    // one by its id.
    EXPECT_GE(pass.Delivered, 1);
    bool delivered = false;
    for (const FakeDeliveryServer::TDelivery& d : delivery.Delivered())
        if (d.Id == sms) {
            delivered = true;
            EXPECT_FALSE(d.Text.contains(QStringLiteral("{{")));
            EXPECT_TRUE(d.Text.startsWith(QStringLiteral("Ola ")));
        }
    EXPECT_TRUE(delivered);
    // The Mailing row has the same id as the Sms row, so the id found after the send also finds
    // the status.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"MailingStatusId\" FROM \"Mailing\" WHERE \"Id\" = ?"), {sms}).toInt(), int(TMailingSt::msSent))
        << "Enviado";
}

TEST_F(SendMailingHosts, TheProgramInstallsThePanelAndTheCreditsScreen) {
    ASSERT_TRUE(bool(ProgramSendMailingPanelMaker()));
    EXPECT_NE(TScreenFactory::Find(QStringLiteral("TFrameMailingCredits")), nullptr);
    // A screen still listed as unbuilt would open as a placeholder, so neither name may appear,
    // nor the panel's name qualified by the training editor.
    for (const TUnbuiltPlace& p : TUnbuilt::Collect()) {
        EXPECT_NE(p.Name, QStringLiteral("TFrameSendMailingV2")) << p.ReachedFrom.toStdString();
        EXPECT_NE(p.Name, QStringLiteral("TFrameMailingCredits")) << p.ReachedFrom.toStdString();
        EXPECT_NE(p.Name, QStringLiteral("TFrameTrainingCRUD.TFrameSendMailingV2")) << p.ReachedFrom.toStdString();
    }
}

}  // namespace
