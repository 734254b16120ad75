#pragma once
// The observer wrapper of a party's identification block: names, phones,
// e-mail, club, consents, note, external link and drink machine. Every
// write stores into the entity (a text always as a present value, also the
// empty one) and sets the state Modified.

#include "Decor.h"

#include <QString>

class TEntity;

class TEntityDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QString Name2 READ Name2 WRITE SetName2)
    Q_PROPERTY(QString Phone READ Phone WRITE SetPhone)
    Q_PROPERTY(QString Phone2 READ Phone2 WRITE SetPhone2)
    Q_PROPERTY(QString CellPhone READ CellPhone WRITE SetCellPhone)
    Q_PROPERTY(QString Email READ Email WRITE SetEmail)
    Q_PROPERTY(int NotSendMail READ NotSendMail WRITE SetNotSendMail)
    Q_PROPERTY(QString PhoneReadOnly READ PhoneReadOnly)
    Q_PROPERTY(QString EmailReadOnly READ EmailReadOnly)
    Q_PROPERTY(int ClubId READ ClubId WRITE SetClubId)
    Q_PROPERTY(QString ClubName READ ClubName WRITE SetClubName)
    Q_PROPERTY(int DataProcessingAuth READ DataProcessingAuth WRITE SetDataProcessingAuth)
    Q_PROPERTY(int MarketingPromotionsAuth READ MarketingPromotionsAuth WRITE SetMarketingPromotionsAuth)
    Q_PROPERTY(QString Note READ Note WRITE SetNote)
    Q_PROPERTY(QString FileLink READ FileLink WRITE SetFileLink)
    Q_PROPERTY(int DrinkMcId READ DrinkMcId WRITE SetDrinkMcId)
    Q_PROPERTY(QString DrinkMcDesc READ DrinkMcDesc WRITE SetDrinkMcDesc)
public:
    // Link records a setter makes go to aRecords (the view model's, so that
    // they outlive this wrapper), or to the wrapper's own list.
    TEntityDecor(TEntity* aEntiy, iObserver* aiObserver, TGarbageCollector* aRecords = nullptr);
    ~TEntityDecor() override;

    TEntity* Entity() const { return FEntiy; }

    QString Name() const;
    void SetName(const QString& aValue);
    QString Name2() const;
    void SetName2(const QString& aValue);
    QString Phone() const;
    void SetPhone(const QString& aValue);
    QString Phone2() const;
    void SetPhone2(const QString& aValue);
    QString CellPhone() const;
    void SetCellPhone(const QString& aValue);
    QString Email() const;
    void SetEmail(const QString& aValue);
    int NotSendMail() const;
    void SetNotSendMail(int aValue);
    // "Contactos: " and each phone (cell, 1, 2) longer than 8 characters
    // joined by " | "; "Contactos:..." when none is.
    QString PhoneReadOnly() const;
    // "E-mail: " and the e-mail, or "E-mail:..." when there is none.
    QString EmailReadOnly() const;
    int ClubId() const;
    void SetClubId(int aValue);
    QString ClubName() const;
    void SetClubName(const QString& aValue);
    int DataProcessingAuth() const;
    void SetDataProcessingAuth(int aValue);
    int MarketingPromotionsAuth() const;
    void SetMarketingPromotionsAuth(int aValue);
    // The note blob as UTF-16 little-endian text.
    QString Note() const;
    void SetNote(const QString& aValue);
    QString FileLink() const;
    void SetFileLink(const QString& aValue);
    // The drink machine's link, written only where the entity has one.
    int DrinkMcId() const;
    void SetDrinkMcId(int aValue);
    QString DrinkMcDesc() const;
    void SetDrinkMcDesc(const QString& aValue);

private:
    void Modified();
    TEntity* FEntiy;
    iObserver* FiObserver;
    TGarbageCollector& FRecords;
};
