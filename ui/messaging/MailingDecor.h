#pragma once
// The observer wrapper of one message (an SMS or an e-mail): its dates,
// status and recipient for the bindings. GetMailingStatus gives the status
// texts the e-mail list shows. A write to a recipient field of a message
// without one first makes an empty recipient, which the wrapper keeps.

#include "Decor.h"

#include "Sys.DateTime.h"

class TMailing;

class TMailingDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(QString SentIn READ SentIn)
    Q_PROPERTY(QString SentInAndStatus READ SentInAndStatus)
    Q_PROPERTY(qint64 EntityId READ EntityId WRITE SetEntityId)
    Q_PROPERTY(QString EntityName READ EntityName WRITE SetEntityName)
    Q_PROPERTY(QString EntityCellPhone READ EntityCellPhone WRITE SetEntityCellPhone)
    Q_PROPERTY(QString EntityEmail READ EntityEmail WRITE SetEntityEmail)
    Q_PROPERTY(int NotSendMail READ NotSendMail WRITE SetNotSendMail)
    Q_PROPERTY(QString MailingStatusId READ MailingStatusText)
public:
    TMailingDecor(TMailing* aMailing, iObserver* aiObserver);
    ~TMailingDecor() override;

    // The text of a TMailingSt value; "..." for any other.
    static QString GetMailingStatus(int aMailingStatusId);

    qint64 Id() const;
    // Not an edit: the state stays.
    void SetId(qint64 aValue);
    TDateTime SendInDate() const;
    void SetSendInDate(const TDateTime& aValue);
    TDateTime SendInTime() const { return SendInDate(); }
    void SetSendInTime(const TDateTime& aValue) { SetSendInDate(aValue); }
    // Zero when the message has no end of its window.
    TDateTime SendUntilDate() const;
    void SetSendUntilDate(const TDateTime& aValue);
    TDateTime SendUntilTime() const { return SendUntilDate(); }
    void SetSendUntilTime(const TDateTime& aValue) { SetSendUntilDate(aValue); }
    // "dd-mm-yyyy hh:nn:ss", or "..." while it has not been sent.
    QString SentIn() const;
    QString SentInAndStatus() const;
    qint64 EntityId() const;
    void SetEntityId(qint64 aValue);
    QString EntityName() const;
    void SetEntityName(const QString& aValue);
    QString EntityCellPhone() const;
    void SetEntityCellPhone(const QString& aValue);
    QString EntityEmail() const;
    void SetEntityEmail(const QString& aValue);
    int NotSendMail() const;
    void SetNotSendMail(int aValue);
    QString MailingStatusText() const;

private:
    class TEntity* EnsureEntity();
    TMailing* FMailing;
    iObserver* FiObserver;
};
