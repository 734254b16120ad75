#pragma once
// The tax-payer number and country of a customer. For a new customer the
// number entered is checked, in the background, against the customers the
// server knows; another holder is named in the information popup.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

class QLineEdit;
class TEntDoc;
class TLookupButton;
class TViewModelEntDoc;

class TFrameEntDocTaxPayNumber : public TfrFrame, public iObserver, public iSearchObject {
    Q_OBJECT
public:
    explicit TFrameEntDocTaxPayNumber(QWidget* aParent = nullptr);
    TFrameEntDocTaxPayNumber(QWidget* aOwner, iObserver* aObserver);
    ~TFrameEntDocTaxPayNumber() override;

    void InitFrame(iObserver* aObserver);
    // aValidateData false: bound without the duplicate check running meanwhile.
    void RefreshFrame(TEntDoc* aEntDoc, bool aValidateData);
    bool ValidateFrame(QString& aErrorInfo);
    void Update(TStateObj aStateObj) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

    // On leaving the edit: the duplicate check of a new customer's number.
    void edTaxPayerNumberValidate();
    // Before a save: true when the number may be kept; otherwise the refusal
    // is shown and the field brought into view with the focus.
    bool CheckTaxPayerNumber();
    // Why the number may not be kept (empty: it may).
    QString Refusal() const;

    TViewModelEntDoc* ViewModel() const { return FVMEntDoc; }
    QLineEdit* edTaxPayerNumber() const { return FTaxPayerNumber; }
    TLookupButton* frmSmallSearchCountry2() const { return FCountry; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    TViewModelEntDoc* FVMEntDoc = nullptr;
    QLineEdit* FTaxPayerNumber = nullptr;
    TLookupButton* FCountry = nullptr;
    bool FIsLoading = false;
};
