#pragma once
// The list wrapper of one passage: the texts of its columns, each empty when
// a link on its way is missing, and the row's tick. Read-only properties
// ignore writes.

#include "Decor.h"

#include "Sys.DateTime.h"

#include <QString>

class TAccReq;

class TAccReqDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected)
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(QString EntityIdName READ EntityIdName)
    Q_PROPERTY(QString CustomCodValue READ CustomCodValue)
public:
    // aAccReq is not owned; aiObserver (may be null) is registered here and removed when freed.
    TAccReqDecor(TAccReq* aAccReq, iObserver* aiObserver);
    ~TAccReqDecor() override;

    TAccReq* AccReq() const { return FAccReq; }
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue) { FIsSelected = aValue; }
    qint64 Id() const;
    void SetId(qint64 aValue);

    TDateTime CheckIn() const;
    TDateTime CheckOut() const;  // zero when none
    QString CardNumber() const;
    QString EntityIdName() const;
    QString CustomCodValue() const;
    // Age in whole years on aToday.
    QString BirthdayCalc(const TDateTime& aToday) const;
    QString GenderIdCalc() const;
    QString EntityIdCellPhone() const;
    QString EntityIdEmail() const;
    QString EntityIdTagNames() const;
    QString EntityIdClubIdName() const;
    QString ClubIdName() const;
    QString AccZoneIdDescription() const;
    QString AccDevIdInDeviceName() const;
    QString AccDevIdOutDeviceName() const;
    QString ProductDescritionCalc() const;
    QString ProdGrpDescriptionCalc() const;
    QString ProdGtDescriptionCalc() const;
    QString DoneAndAllowedCalc() const;
    QString SponsorCalc() const;
    QString ValidAccess() const;
    QString BlockCheckIn() const;
    QString BlockCheckOut() const;
    QString EntityIdTrainerIdName() const;
    QString EntityIdSalesmanIdName() const;
    QString EntityIdNutrioIdName() const;

private:
    iObserver* FiObserver;
    TAccReq* FAccReq;
    bool FIsSelected = false;
};
