#pragma once
// The discount a company customer (or any document party) enjoys on its
// documents: one lookup of the recurring discounts, with an entry that
// removes it.

#include "Frame.h"
#include "iView.Refresh.h"

class TEntDoc;
class TLookupButton;
class TViewModelEntDoc;

class TFrameEntDocDiscoun : public TfrFrame, public iSearchObject, public iObserver {
    Q_OBJECT
public:
    static inline const QString HintText =
        QStringLiteral("Ative esta opção caso o cliente possa usufruir da percentagem de desconto que tem associado na sua ficha.");
    TFrameEntDocDiscoun(QWidget* aParent, iObserver* aObserver);

    void RefreshFrame(TEntDoc* aEntDoc);
    bool ValidateFrame(QString& aErrorInfo);
    TViewModelEntDoc* ViewModel() const { return FVMEntDoc; }
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;
    void Update(TStateObj aStateObj) override;

    TLookupButton* frmSmallSearchDiscount = nullptr;

private:
    void ShowDiscount();
    TViewModelEntDoc* FVMEntDoc;
};
