#pragma once
// The observer wrapper of a collection run: the header the run wizard
// binds (description, account, club, period, collection date, figures) and
// the billing section and document type chosen for its invoices.

#include "DB.SchemaEnum.h"
#include "Decor.h"

#include <QDateTime>

class TAccBank;
class TClub;
class TDebit;

class TDebitDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString IBAN READ IBAN WRITE SetIBAN)
    Q_PROPERTY(QString CreditorEntity READ CreditorEntity WRITE SetCreditorEntity)
    Q_PROPERTY(QDateTime StartPeriod READ StartPeriod WRITE SetStartPeriod)
    Q_PROPERTY(QDateTime EndPeriod READ EndPeriod WRITE SetEndPeriod)
    Q_PROPERTY(QString RequestedCollectionDesc READ RequestedCollectionDesc)
    Q_PROPERTY(QString AccBankDescription READ AccBankDescription WRITE SetAccBankDescription)
    Q_PROPERTY(QString ClubName READ ClubName WRITE SetClubName)
    Q_PROPERTY(QString NumberOfTransactionsDesc READ NumberOfTransactionsDesc)
    Q_PROPERTY(QString NrOfTransactionsFirstDesc READ NrOfTransactionsFirstDesc)
    Q_PROPERTY(QString NrOfTransactionsRecurDesc READ NrOfTransactionsRecurDesc)
    Q_PROPERTY(QString NumberOfPerPaysDesc READ NumberOfPerPaysDesc)
    Q_PROPERTY(QString NumberOfMembersDesc READ NumberOfMembersDesc)
    Q_PROPERTY(QString DocScStDesc READ DocScStDesc WRITE SetDocScStDesc)
    Q_PROPERTY(QString CreateAndCancelInfo READ CreateAndCancelInfo)
public:
    TDebitDecor(TDebit* aDebit, iObserver* aObserver);
    ~TDebitDecor() override;
    TDebit* Debit() const { return FDebit; }

    QString Description() const;
    void SetDescription(const QString& aValue);
    QString IBAN() const;
    void SetIBAN(const QString& aValue);
    QString CreditorEntity() const;
    void SetCreditorEntity(const QString& aValue);
    QDateTime Processing() const;
    void SetProcessing(const QDateTime& aValue);
    QDateTime StartPeriod() const;
    void SetStartPeriod(const QDateTime& aValue);
    QDateTime EndPeriod() const;
    void SetEndPeriod(const QDateTime& aValue);
    QDateTime RequestedCollection() const;
    void SetRequestedCollection(const QDateTime& aValue);
    QString RequestedCollectionDesc() const;
    TDebitState DebitStateId() const;
    void SetDebitStateId(TDebitState aValue);
    int AccBankID() const;
    void SetAccBankID(int aValue);
    QString AccBankDescription() const;
    void SetAccBankDescription(const QString& aValue);
    int SeqTypeFilterId() const;
    void SetSeqTypeFilterId(int aValue);
    int NumberOfTransactions() const;
    void SetNumberOfTransactions(int aValue);
    QString NumberOfTransactionsDesc() const;
    double ControlSum() const;
    void SetControlSum(double aValue);
    int NrOfTransactionsFirst() const;
    QString NrOfTransactionsFirstDesc() const;
    double ControlSumFirst() const;
    int NrOfTransactionsRecur() const;
    QString NrOfTransactionsRecurDesc() const;
    double ControlSumRecur() const;
    int NumberOfPerPays() const;
    int NumberOfMembers() const;
    QString NumberOfPerPaysDesc() const;
    QString NumberOfMembersDesc() const;
    int DocScStId() const;
    void SetDocScStId(int aValue);
    QString DocScStDesc() const;
    void SetDocScStDesc(const QString& aValue);
    int DocSctId() const { return FDocSctId; }
    void SetDocSctId(int aValue) { FDocSctId = aValue; }
    int DocSettId() const { return FDocSettId; }
    void SetDocSettId(int aValue) { FDocSettId = aValue; }
    int ClubId() const;
    void SetClubId(int aValue);
    QString ClubName() const;
    void SetClubName(const QString& aValue);
    QString CreateAndCancelInfo() const;

private:
    void Mark();
    TAccBank* Account(bool aCreate);
    TClub* Club(bool aCreate);
    TDebit* FDebit;
    iObserver* FObserver;
    int FDocSctId = 0;
    int FDocSettId = 0;
};
