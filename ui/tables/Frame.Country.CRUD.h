#pragma once
// The country editor: code, name, the currency (a picker whose blank first
// row removes it) and the phone code.

#include "Frame.Reference.CRUD.h"
#include "Frame.RecordPicker.h"

class QLineEdit;
class TViewModelCountryCRUD;

class TFrameCountryCRUD final : public TFrameReferenceCRUD {
    Q_OBJECT
public:
    // aClass: a TCountry (id 0: a new one); anything else loads nothing.
    TFrameCountryCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame);
    TViewModelCountryCRUD* ViewModel() const { return FVMCountryCRUD; }
    // The id of the country shown (0: none, or new): the shell selects an
    // open editor of the same country by it.
    qint64 CountryId() const { return RecordId(); }

    // iSearchObject: the currency picker's choice.
    void SearchObject(TSearchedObject& aObject) override;

    QLineEdit* edCountryCode = nullptr;
    QLineEdit* edName = nullptr;
    QLineEdit* edPhoneCode = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchCurrenc = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchCurrencOS = nullptr;

protected:
    QWidget* FirstEdit() const override;

private:
    TFrameCountryCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame, TViewModelCountryCRUD* aViewModel);
    TViewModelCountryCRUD* FVMCountryCRUD;
};
