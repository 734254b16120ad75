#pragma once
// The bank editor: designation over the country code, the bank code and
// the BIC, side by side.

#include "Frame.Reference.CRUD.h"

class QLineEdit;
class TViewModelBankCRUD;

class TFrameBankCRUD final : public TFrameReferenceCRUD {
    Q_OBJECT
public:
    // aClass: a TBank (id 0: a new one); anything else loads nothing.
    TFrameBankCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame);
    TViewModelBankCRUD* ViewModel() const { return FVMBankCRUD; }

    QLineEdit* edDescription = nullptr;
    QLineEdit* edCountryCode = nullptr;
    QLineEdit* edBankCode = nullptr;
    QLineEdit* edBIC = nullptr;

protected:
    QWidget* FirstEdit() const override;

private:
    TFrameBankCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame, TViewModelBankCRUD* aViewModel);
    TViewModelBankCRUD* FVMBankCRUD;
};
