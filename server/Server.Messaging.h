#pragma once
// The stand-in's messages to people: the one merge of placeholders that
// every message it makes goes through, and the sender that hands the due
// SMS and push notifications on, a pass every PassSeconds on the server's
// clock (TServerStore::Now()).
//
// A pass: a message whose window has ended expires; the others go to the
// delivery address of their kind (--sms-delivery, --push-delivery: a JSON
// POST on loopback, docs/server.md) or, without one, to a file in the
// outbox, and then read "Em progresso" (nobody confirms them). A delivered
// SMS reads "Enviado" with the moment it was sent, a push "Enviada"; a
// refused one waits to be sent again ("Aguarda reenvio") and is in error
// ("Em erro") at its third refusal.

#include "Sys.DateTime.h"

#include <QString>

class TServerStore;
struct TServerOptions;

// The placeholders of a message filled for one person:
// "{{Entity.FirstName}}" and "{{Entity.LastName}}" (the first and the last
// word of the name); other texts stay as they are.
QString MergeMessagePlaceholders(const QString& aText, const QString& aPersonName);

// What the e-mail keys are filled with. The login's password and recovery
// PIN are given only to the e-mail that has just made them; elsewhere
// "{{UserX.Password}}" and "{{UserX.RecoverPass}}" become empty (a stored
// digest is never sent). Html: the values are escaped for an HTML body.
struct TMessageMergeValues {
    QString PersonName;
    QString ClubName;
    QString ClubEmail;
    QString ClubContact;
    QString GymId;
    QString UserEmail;
    QString UserPassword;
    QString RecoverPin;
    bool Html = false;
};
// Every key of the templates: the person's names ("{{Entity.FirstName}}",
// "{{Entity.LastName}}", "{{Entity.FirstLastName}}"), the club's
// ("{{Club.Name}}", "{{Club.Email}}", "{{Club.Contact}}", "{{GymID}}") and
// the login's ("{{UserX.Email}}", "{{UserX.Password}}", "{{UserX.RecoverPass}}").
QString MergeMessagePlaceholders(const QString& aText, const TMessageMergeValues& aValues);

struct TSenderPass {
    int Expired = 0;
    int Delivered = 0;
    int Refused = 0;
    int Failed = 0;  // the third refusal
    int Filed = 0;   // written to the outbox
};

class TMessageSender {
public:
    static constexpr int PassSeconds = 30;
    // Messages handed to a delivery address per request.
    static constexpr int BatchSize = 1000;
    // Refusals after which a message is in error.
    static constexpr int MaxAttempts = 3;
    // One pass over what is due at aStore.Now(); its own transactions.
    static TSenderPass RunPass(TServerStore& aStore, const TServerOptions& aOptions);
};
