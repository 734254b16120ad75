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

// The kinds of message a panel is configured for.
enum TSendMailingType : int { smtSms = 1, smtAppNotification = 3, smtEmailMarketing = 6, smtWhatsApp = 7 };
