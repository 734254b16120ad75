#pragma once
// Placeholder keys of message templates and their merge into a message. The
// placeholder texts are stored in templates and filled by the server, so they
// never change.

#include <QString>

// Ordinal order is fixed.
enum TPlaceholdersKey {
    pkEntityFirstName,
    pkEntityLastName,
    pkEntityFirstLastName,
    pkUserXEmail,
    pkUserXPassword,
    pkUserXRecoverPass,
    pkClubName,
    pkClubContact,
    pkClubLocalName,
    pkClubEmail,
    pkGymID,
    pkR7XAppName,
    pkD6QAppName,
    pkC9ZAppName,
    pkLinkR7XGooglePlay,
    pkLinkR7XAppStore,
    pkLinkD6QGooglePlay,
    pkLinkD6QAppStore,
    pkOtherValue,
    pkEmailSubject,
    pkEmailBody,
    pkEventStartEvent,
    pkEventTypeDesc,
    pkEventStatusDesc,
    pkOrderByName,
    pkOrderNote,
    pkOrderCode,
    pkOrderValue,
    pkOrderByEmail,
    pkAttachDescription,
    pkAttachLink,
    pkMBPayDescription,
    pkMBPayEndPointURL,
    pkMBPayAmount,
};

class TPlaceholders {
public:
    // The text that stands for the key in a message, as "{{Club.Name}}".
    static QString Placeholder(TPlaceholdersKey aKey);
    // Every occurrence of the key's placeholder, in any letter case, replaced by
    // the value; for the entity name keys the value is a full name reduced to
    // the first, last or first and last name.
    static QString MergeMessage(const QString& aMessage, const QString& aFieldValue, TPlaceholdersKey aPlaceholdersKey);
};
