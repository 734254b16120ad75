#pragma once
// The message-sending panel, as the screens that send to a set of people
// (a prospect, the people of ticked tasks, a class's participants) see it.
// The messaging area installs the real panel through
// ProgramSendMailingPanelMaker(); until it does, MakeSendMailingPanel()
// gives the small version here, which names the kind of message, lists the
// recipients it was given and says that sending is not available yet.
//
// The panel's widget belongs to the owner it was given.

#include "Frame.h"
#include "SendMailing.Recipient.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;
struct TUnbuiltPlace;
class QPushButton;

class iSendMailingPanel {
public:
    virtual ~iSendMailingPanel() = default;
    virtual QWidget* Widget() = 0;
    // A TSendMailingType.
    virtual void ConfigFrame(int aMailingType) = 0;
    virtual void ResetEntityContactList(bool aCheckMarketingPromotionsAuth) = 0;
    // Skipped without marketing consent while the list checks it.
    virtual void AddEntityContactToList(const TSendRecipient& aRecipient) = 0;
    // Many at once, on the GUI thread: the panel shows them once at the end.
    virtual void AddEntityContactsToList(const QList<TSendRecipient>& aRecipients) {
        for (const TSendRecipient& r : aRecipients) AddEntityContactToList(r);
    }
};

// aAfterSend: a sending was made; aClose: its close button; aCredits: open
// the SMS credits (with the mailing type).
using TSendMailingPanelMaker = std::function<iSendMailingPanel*(
    QWidget* aOwner, std::function<void()> aAfterSend, std::function<void()> aClose, std::function<void(int)> aCredits)>;

// The real panel, installed by the messaging area at start; empty until then.
TSendMailingPanelMaker& ProgramSendMailingPanelMaker();
// The installed panel, or the small version.
iSendMailingPanel* MakeSendMailingPanel(QWidget* aOwner, std::function<void()> aAfterSend, std::function<void()> aClose,
                                        std::function<void(int)> aCredits = {});

// The small version: names itself, lists its recipients and says that
// sending is not available yet.
class TSendMailingPanel : public TfrFrame, public iSendMailingPanel {
    Q_OBJECT
public:
    TSendMailingPanel(QWidget* aOwner, std::function<void()> aClose);
    QWidget* Widget() override { return this; }
    void ConfigFrame(int aMailingType) override;
    void ResetEntityContactList(bool aCheckMarketingPromotionsAuth) override;
    void AddEntityContactToList(const TSendRecipient& aRecipient) override;
    const QList<TSendRecipient>& Recipients() const { return FRecipients; }
    int MailingType() const { return FMailingType; }
    // The title a mailing type gives the panel.
    static QString TitleOf(int aMailingType);
    // Where `Vantor --unbuilt` lists the panel while it stands in.
    static TUnbuiltPlace UnbuiltPlace();

    QLabel* const lblTitle;
    QLabel* const lblRecipients;
    QPushButton* const btnSendMailingClose;

private:
    void ShowRecipients();
    QList<TSendRecipient> FRecipients;
    bool FCheckConsent = false;
    int FMailingType = 0;
};
