/*
 * Lets a list show a status row and its member as flat named properties, without walking from
 * object to object. The properties have no change signal, so a view must read them again to see
 * new values. The selection lives in the wrapper alone and is lost with it.
 */
#pragma once
// A read-only wrapper of one status row with its member's contact data, for
// lists of status rows (the birthday list), and a selection flag of its own.

#include "Decor.h"

#include <QString>

class TMbrStat;

class TMbrStatDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected)
    Q_PROPERTY(qint64 MemberId READ MemberId)
    Q_PROPERTY(QString CustomCod READ CustomCod)
    Q_PROPERTY(QString MemberName READ MemberName)
    Q_PROPERTY(QString MemberEmail READ MemberEmail)
    Q_PROPERTY(QString MemberCellPhone READ MemberCellPhone)
    Q_PROPERTY(QString MemberBirthday READ MemberBirthday)
    Q_PROPERTY(bool MarketingPromotionsAuth READ MarketingPromotionsAuth)
    Q_PROPERTY(QString ClubName READ ClubName)
    Q_PROPERTY(int MemberStatusId READ MemberStatusId)
public:
    TMbrStatDecor(TMbrStat* aMbrStat, iObserver* aObserver);
    ~TMbrStatDecor() override;

    TMbrStat* MbrStat() const { return FMbrStat; }
    qint64 Id() const;
    // Unlike the selection flag, this writes through to the wrapped row.
    void SetId(qint64 aValue);
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue) { FIsSelected = aValue; }
    qint64 MemberId() const;
    QString CustomCod() const;
    QString MemberName() const;
    QString MemberEmail() const;
    QString MemberCellPhone() const;
    QString MemberBirthday() const;
    bool MarketingPromotionsAuth() const;
    QString ClubName() const;
    int MemberStatusId() const;

private:
    // Not owned: the destructor leaves it alone, so the row must outlive the wrapper.
    TMbrStat* FMbrStat;
    // Kept so that the destructor can remove the observer registered at construction; it must
    // still be valid then.
    iObserver* FObserver;
    bool FIsSelected = false;
};
