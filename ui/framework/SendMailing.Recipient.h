#pragma once
// A recipient of the message-sending panel and the kinds of message, apart
// from the panel so that view models can make recipients (QtCore only).

#include <QString>

// One recipient of the sending panel.
struct TSendRecipient {
    qint64 Id = 0;
    QString Code;
    QString Name;
    QString Contact;
    bool MarketingPromotionsAuth = false;
    bool ContactIsCellphone = true;
    bool ConsentVerified = false;
};

class TMemberDetailView;
// A member's card as the one recipient of an SMS or a notification: its cell
// phone, its marketing consent as the card has it, not yet verified.
TSendRecipient MemberCardRecipient(const TMemberDetailView& aCard);

// The kinds of message a panel is configured for.
enum TSendMailingType : int { smtSms = 1, smtAppNotification = 3, smtEmailMarketing = 6, smtWhatsApp = 7 };
