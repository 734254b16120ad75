#pragma once
// The observer wrapper of a bank account: its texts, the bank, the club and
// the document series as id and description, and the "active" flag. Links
// it has to create for a pick live in the collector it is given (the view
// model's), so they outlive a wrapper that is replaced.

#include "Decor.h"

class TAccBank;
class TGarbageCollector;

class TAccBankDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString IBAN READ IBAN WRITE SetIBAN)
    Q_PROPERTY(QString BIC READ BIC WRITE SetBIC)
    Q_PROPERTY(QString CreditorEntity READ CreditorEntity WRITE SetCreditorEntity)
    Q_PROPERTY(int BankID READ BankID WRITE SetBankID)
    Q_PROPERTY(QString BankDesc READ BankDesc WRITE SetBankDesc)
    Q_PROPERTY(int Enable READ Enable WRITE SetEnable)
    Q_PROPERTY(bool EnableChecked READ EnableChecked WRITE SetEnableChecked)
    Q_PROPERTY(int DocScStId READ DocScStId WRITE SetDocScStId)
    Q_PROPERTY(QString DocScStDesc READ DocScStDesc WRITE SetDocScStDesc)
    Q_PROPERTY(int ClubID READ ClubID WRITE SetClubID)
    Q_PROPERTY(QString ClubDesc READ ClubDesc WRITE SetClubDesc)
public:
    TAccBankDecor(TAccBank* aAccBank, iObserver* aiObserver, TGarbageCollector* aLinks);
    ~TAccBankDecor() override;

    TAccBank* AccBank() const { return FAccBank; }
    QString Description() const;
    void SetDescription(const QString& aValue);
    QString IBAN() const;
    void SetIBAN(const QString& aValue);
    QString BIC() const;
    void SetBIC(const QString& aValue);
    QString CreditorEntity() const;
    void SetCreditorEntity(const QString& aValue);
    int BankID() const;
    void SetBankID(int aValue);
    QString BankDesc() const;
    void SetBankDesc(const QString& aValue);
    int Enable() const;
    void SetEnable(int aValue);
    bool EnableChecked() const { return Enable() != 0; }
    void SetEnableChecked(bool aValue) { SetEnable(aValue ? 1 : 0); }
    int DocScStId() const;
    void SetDocScStId(int aValue);
    QString DocScStDesc() const;
    // "Sector: Type": the first part names the series, the second the type.
    void SetDocScStDesc(const QString& aValue);
    int ClubID() const;
    void SetClubID(int aValue);
    QString ClubDesc() const;
    void SetClubDesc(const QString& aValue);
    // Removes the club link (the picker's empty row).
    void ClearClub();

private:
    iObserver* FiObserver;
    TAccBank* FAccBank;
    TGarbageCollector* FLinks;
};
