#pragma once
// The observer wrapper of one debit of a run (a customer's transaction),
// with a selection flag of its own that notifies nobody.

#include "Decor.h"

class TDebItemView;

class TDebItemViewDecor : public TDecor {
    Q_OBJECT
public:
    TDebItemViewDecor(TDebItemView* aView, iObserver* aObserver);
    ~TDebItemViewDecor() override;
    TDebItemView* View() const { return FView; }

    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue) { FIsSelected = aValue; }
    int Id() const;
    void SetId(int aValue);
    int CustomId() const;
    QString CustomCod() const;
    void SetCustomCod(const QString& aValue);
    QString Name() const;
    QString CellPhone() const;
    bool MarketingPromotionsAuth() const;
    QString Email() const;
    QString LastCheckIn() const;
    double InstructedAmount() const;
    QString DebRetReturnCode() const;
    QString Penality() const;
    QString DebRetDesc() const;
    int EntityTypeId() const;
    QString DebitDesc() const;

private:
    TDebItemView* FView;
    iObserver* FObserver;
    bool FIsSelected = false;
};
