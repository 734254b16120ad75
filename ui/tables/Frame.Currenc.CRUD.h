#pragma once
// The currency editor: ISO code and name, then the words of the whole and
// the decimal part, singular beside plural.

#include "Frame.Reference.CRUD.h"

class QLineEdit;
class TViewModelCurrencCRUD;

class TFrameCurrencCRUD final : public TFrameReferenceCRUD {
    Q_OBJECT
public:
    // aClass: a TCurrenc (id 0: a new one); anything else loads nothing.
    TFrameCurrencCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame);
    TViewModelCurrencCRUD* ViewModel() const { return FVMCurrencCRUD; }
    // The id of the currency shown (0: none, or new).
    qint64 CurrencId() const { return RecordId(); }

    QLineEdit* edCurrencyCode = nullptr;
    QLineEdit* edName = nullptr;
    QLineEdit* edPluralName = nullptr;
    QLineEdit* edSingleName = nullptr;
    QLineEdit* edPluralDecimalName = nullptr;
    QLineEdit* edSingleDecimalName = nullptr;

protected:
    QWidget* FirstEdit() const override;

private:
    TFrameCurrencCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame, TViewModelCurrencCRUD* aViewModel);
    TViewModelCurrencCRUD* FVMCurrencCRUD;
};
