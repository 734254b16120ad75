#pragma once
// The observer wrapper of one quota of a run, with its own selection flag:
// a row of the wizard's quota, accepted and revoked lists.

#include "Decor.h"

#include <QDateTime>

#include <memory>

class TDebItmDView;

// A text folded for matching and ordering: leading controls and blanks
// dropped, accents removed, lower case.
QString DebitFold(const QString& aText);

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
    // Folded once per wrapper: filters and sorts of long lists read them often.
    const QString& FoldedMemberName() const;
    const QString& FoldedMemberCode() const;
    const QString& FoldedProductName() const;
    const QString& FoldedCustomBiName() const;

private:
    struct TFolded {
        QString MemberName, MemberCode, ProductName, CustomBiName;
    };
    const TFolded& Folded() const;
    mutable std::unique_ptr<TFolded> FFolded;
    TDebItmDView* FView;
    iObserver* FObserver;
    bool FIsSelected = false;
};
