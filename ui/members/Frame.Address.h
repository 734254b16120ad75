#pragma once
// The postal address block: street line, postal code and city, each edit
// bound to the address wrapper and telling the editor of every keystroke.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

class QLineEdit;
class TAddress;
class TViewModelAddress;

class TFrameAddress : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    // The block's name is its owner's followed by "Address".
    TFrameAddress(QWidget* aOwner, iObserver* aObserver);
    ~TFrameAddress() override;

    void RefreshFrame(TAddress* aAddress);
    bool ValidateFrame(QString& aErrorInfo);
    void Update(TStateObj aStateObj) override;

    TViewModelAddress* ViewModel() const { return FVMAddress; }
    QLineEdit* edAddressDetail() const { return FAddressDetail; }
    QLineEdit* edPostalCode() const { return FPostalCode; }
    QLineEdit* edCity() const { return FCity; }

private:
    void edChangeTracking();
    TViewModelAddress* FVMAddress;
    QLineEdit* FAddressDetail;
    QLineEdit* FPostalCode;
    QLineEdit* FCity;
};
