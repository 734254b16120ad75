#pragma once
// The observer wrapper of one quota of a run, with its own selection flag:
// a row of the wizard's quota, accepted and revoked lists.

#include "Decor.h"

#include <QDateTime>

class TDebItmDView;

class TDebItmDViewDecor : public TDecor {
    Q_OBJECT
public:
    TDebItmDViewDecor(TDebItmDView* aView, iObserver* aObserver);
    ~TDebItmDViewDecor() override;
    TDebItmDView* View() const { return FView; }

    int Id() const;
    void SetId(int aValue);
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue);
    double PerPayAmount() const;
    void SetPerPayAmount(double aValue);
    QString ProductName() const;
    QString ProdGrpDesc() const;
    int ProdGrpId() const;
    QString MemberName() const;
    QString MemberCode() const;
    int MemberId() const;
    QString CustomBiName() const;
    QString CustomBiCode() const;
    int ClubId() const;
    QString ClubName() const;
    int DebItmDStatusId() const;
    void SetDebItmDStatusId(int aValue);
    QString DebItmDStatus() const;
    QDateTime PerPayBeginDate() const;
    double Debit() const;
    void SetDebit(double aValue);
    QString UnlockedPerPay() const;
    QString UnlockedPerPaySimple() const;
    QString TagNames() const;
    QString ProdGTDesc() const;
    int ProdGTId() const;
    QString ReturnCode() const;
    QString ReturnCodeDescription() const;
    QString DocumentNo() const;
    QString DocumentNoCN() const;
    QString CellPhone() const;
    QString Email() const;
    bool MarketingPromotionsAuth() const;

private:
    TDebItmDView* FView;
    iObserver* FObserver;
    bool FIsSelected = false;
};
