#pragma once
// The VAT rate editor: tax code and rate, designation, country and fiscal
// space, exemption reason and the last legal date of the rate.

#include "Frame.Reference.CRUD.h"
#include "Frame.RecordPicker.h"

class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QToolButton;
class TViewModelTaxCRUD;

class TFrameTaxCRUD final : public TFrameReferenceCRUD {
    Q_OBJECT
public:
    // aClass: a TTax (id 0: a new one); anything else loads nothing.
    TFrameTaxCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame);
    TViewModelTaxCRUD* ViewModel() const { return FVMTaxCRUD; }
    // The id of the rate shown (0: none, or new): the shell selects an open
    // editor of the same rate by it.
    qint64 TaxId() const { return RecordId(); }

    // iSearchObject: the four pickers' choices.
    void SearchObject(TSearchedObject& aObject) override;

    QLineEdit* edDescription = nullptr;
    QDoubleSpinBox* nmbTaxPercente = nullptr;
    QDateEdit* dtTaxExpiration = nullptr;
    QToolButton* btnClearTaxExpiration = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchCountry = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTaxCode = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTaxRegion = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTaxEx = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchCountryOS = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchTaxCodeOS = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchTaxRegionOS = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchTaxExOS = nullptr;

protected:
    QWidget* FirstEdit() const override { return nullptr; }
    void ShowRecord() override;

private:
    TFrameTaxCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame, TViewModelTaxCRUD* aViewModel);
    void ShowDate();
    TViewModelTaxCRUD* FVMTaxCRUD;
};
