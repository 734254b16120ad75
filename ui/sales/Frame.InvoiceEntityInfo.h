#pragma once
// The payment panel's "Dados de Faturação": the customer data the document
// will be printed with, edited on every keystroke into the unsaved document
// (and into the billing customer of a member billed to another record), with
// a button that puts the customer's own data back.

#include "Frame.h"
#include "iView.Lookup.h"
#include "iView.Refresh.h"

class QLineEdit;
class QPushButton;
class TBindSource;
class TDocumen;
class TFrameSearchWithButtonAndPopup;
class TViewModelInvoiceEntityInfo;

class TFrameInvoiceEntityInfo : public TfrFrame, public iSearchObject, public iObserver {
    Q_OBJECT
public:
    TFrameInvoiceEntityInfo(QWidget* aParent, iObserver* aObserver);
    ~TFrameInvoiceEntityInfo() override;

    void RefreshFrame(TDocumen* aDocument);
    void Update(TStateObj aStateObj) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    TViewModelInvoiceEntityInfo* ViewModel() const { return FVMInvoiceEntityInfo; }
    // The tax number's field, shown again from the document, with the focus.
    void FocusTaxRegistrationNr();
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchCountry2 = nullptr;

private:
    void Rebind();

    TViewModelInvoiceEntityInfo* FVMInvoiceEntityInfo;
    TBindSource* FBind;
    iObserver* FiObserver;
    QPushButton* FLoadOwnData;
    QLineEdit* FTaxRegistrationNr = nullptr;
};
