// The sending panel the screens share: the small version until the
// messaging area installs the real one.

#include "Frame.SendMailing.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Name and contact are derived from the id: id 2 gives "Nome 2" and 910000002. Ids of one digit
// keep the contact at nine digits.
TSendRecipient SendRecipient(qint64 aId, const char* aCode, bool aConsent) {
    TSendRecipient r;
    r.Id = aId;
    r.Code = QString::fromUtf8(aCode);
    r.Name = QStringLiteral("Nome %1").arg(aId);
    r.Contact = QStringLiteral("91000000%1").arg(aId);
    r.MarketingPromotionsAuth = aConsent;
    return r;
}

// Records what a screen asked of the panel.
class TRecordingSendPanel : public iSendMailingPanel {
public:
    // The widget is a child of the owner, which deletes it. Deleting the panel object leaves the
    // widget alone.
    explicit TRecordingSendPanel(QWidget* aOwner) : FWidget(new QWidget(aOwner)) {}
    QWidget* Widget() override { return FWidget; }
    void ConfigFrame(int aMailingType) override { Type = aMailingType; }
    // Forgets the earlier recipients whatever the flag says, because this panel does no consent
    // check.
    void ResetEntityContactList(bool) override { Codes.clear(); }
    void AddEntityContactToList(const TSendRecipient& aRecipient) override { Codes << aRecipient.Code; }
    int Type = 0;
    QStringList Codes;

private:
    QWidget* FWidget;
};

}  // namespace

TEST(SendMailingPanel, TheSmallVersionListsItsRecipientsAndHonoursTheConsentCheck) {
    QWidget owner;
    int closed = 0;
    // The first callback may be left empty. The result is not deleted here, since the small
    // version is itself a widget of the owner.
    iSendMailingPanel* made = MakeSendMailingPanel(&owner, {}, [&closed] { ++closed; });
    auto* panel = dynamic_cast<TSendMailingPanel*>(made);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Widget()->parent(), &owner);
    // An empty list shows a word of its own instead of a blank label.
    EXPECT_EQ(panel->lblRecipients->text(), QStringLiteral("Nenhum"));

    panel->ConfigFrame(smtAppNotification);
    EXPECT_EQ(panel->lblTitle->text(), QStringLiteral("Nova notificação"));
    // With false there is no consent check, so C1 is taken although it did not agree.
    panel->ResetEntityContactList(false);
    panel->AddEntityContactToList(SendRecipient(1, "C1", false));
    panel->AddEntityContactToList(SendRecipient(1, "C1", false));  // repeated: the panel keeps both
    panel->AddEntityContactToList(SendRecipient(2, "PRS2", true));
    EXPECT_EQ(panel->Recipients().size(), 3);
    // Three recipients, one per line, are separated by two line breaks.
    EXPECT_EQ(panel->lblRecipients->text().count(QLatin1Char('\n')), 2);
    EXPECT_TRUE(panel->lblRecipients->text().contains(QStringLiteral("PRS2  Nome 2  910000002")));

    // A marketing list leaves out who did not agree.
    panel->ConfigFrame(smtEmailMarketing);
    // With true, only recipients who agreed are kept. The reset also drops the three from before,
    // so the list ends with PRS2 alone.
    panel->ResetEntityContactList(true);
    panel->AddEntityContactToList(SendRecipient(1, "C1", false));
    panel->AddEntityContactToList(SendRecipient(2, "PRS2", true));
    ASSERT_EQ(panel->Recipients().size(), 1);
    EXPECT_EQ(panel->Recipients().first().Code, QStringLiteral("PRS2"));

    panel->btnSendMailingClose->click();
    EXPECT_EQ(closed, 1);
}

TEST(SendMailingPanel, AnInstalledPanelTakesThePlaceOfTheSmallVersion) {
    QWidget owner;
    TRecordingSendPanel* last = nullptr;
    // The maker is shared by the whole program, and this one writes to a local variable of the
    // test.
    ProgramSendMailingPanelMaker() = [&last](QWidget* aOwner, std::function<void()>, std::function<void()>,
                                             std::function<void(int)>) -> iSendMailingPanel* {
        last = new TRecordingSendPanel(aOwner);
        return last;
    };
    // The recorder is not a widget, so the smart pointer deletes it. Its widget remains with the
    // owner, which is destroyed later.
    std::unique_ptr<iSendMailingPanel> made(MakeSendMailingPanel(&owner, {}, {}));
    // Cleared before the next call so that the small version comes back, and so that no later test
    // calls a maker whose captured variable is gone.
    ProgramSendMailingPanelMaker() = nullptr;
    EXPECT_EQ(made.get(), last);
    std::unique_ptr<iSendMailingPanel> small(MakeSendMailingPanel(&owner, {}, {}));
    EXPECT_NE(dynamic_cast<TSendMailingPanel*>(small.get()), nullptr);
    small.release();  // a widget of the owner
}
