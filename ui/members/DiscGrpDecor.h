#pragma once
// The observer wrapper of a discount group: its id and its discount (id,
// "12,50 % - Família" text, percentage, minimum of active members). The
// discount setters make the group's discount record when it has none.

#include "Decor.h"

#include <QString>

class TDiscGrp;
class TGarbageCollector;

class TDiscGrpDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int DiscGrpId READ DiscGrpId WRITE SetDiscGrpId)
    Q_PROPERTY(int DiscounId READ DiscounId WRITE SetDiscounId)
    Q_PROPERTY(QString DiscounDesc READ DiscounDesc WRITE SetDiscounDesc)
    Q_PROPERTY(int DiscounMinActiveMembers READ DiscounMinActiveMembers WRITE SetDiscounMinActiveMembers)
    Q_PROPERTY(double DiscGrpDiscountPerc READ DiscGrpDiscountPerc WRITE SetDiscGrpDiscountPerc)
public:
    TDiscGrpDecor(TDiscGrp* aDiscGrp, iObserver* aiObserver, TGarbageCollector* aRecords = nullptr);
    ~TDiscGrpDecor() override;

    TDiscGrp* DiscGrp() const { return FDiscGrp; }
    int DiscGrpId() const;
    void SetDiscGrpId(int aValue);
    int DiscounId() const;
    void SetDiscounId(int aValue);
    // "%.2f %% - %s"; empty without a discount or a description.
    QString DiscounDesc() const;
    void SetDiscounDesc(const QString& aValue);
    int DiscounMinActiveMembers() const;
    void SetDiscounMinActiveMembers(int aValue);
    double DiscGrpDiscountPerc() const;
    void SetDiscGrpDiscountPerc(double aValue);

private:
    class TDiscoun* Discount();
    TDiscGrp* FDiscGrp;
    iObserver* FiObserver;
    TGarbageCollector& FRecords;
};
