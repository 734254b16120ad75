#pragma once
// The company editor: the issuing company's general data (names, country
// and currency, tax and registry data, capital, the SAF-T mode and its tax
// entity, the flags) and its other data (address, logo, contacts, printing
// notes). A new company is made in a wizard over the two tabs.

#include "Frame.RecordEditor.h"
#include "Frame.RecordPicker.h"

class QCheckBox;
class QLineEdit;
class QToolButton;
class TFrameAddress;
class TFramePhoto;
class TViewModelCompanyCRUD;

class TFrameCompanyCRUD final : public TFrameRecordEditor, public iSearchObject, public iPhotoUpdate {
    Q_OBJECT
public:
    // aCompany: a TCompany (id 0: a new one); anything else loads nothing.
    TFrameCompanyCRUD(QWidget* aOwner, const TDBObject* aCompany, iDestroyFrame* aDestroyFrame);
    TViewModelCompanyCRUD* ViewModel() const { return FVMCompanyCRUD; }
    TDBObject* Record() const override;

    // The company editor checks nothing: the server decides.
    bool ValidateFrame(QString&) override { return true; }
    void RefreshFrame() override;
    void NewOption() override;
    void DeleteOption() override {}

    // iSearchObject: the country and currency lookups.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    // iPhotoUpdate: the logo.
    void UpdatePhoto(const QByteArray& aStream) override;

    QLineEdit* edName = nullptr;
    QLineEdit* edBusinessName = nullptr;
    QLineEdit* edTaxRegistrationNr = nullptr;
    QLineEdit* edRegistration = nullptr;
    QLineEdit* edRegistrationNumber = nullptr;
    QLineEdit* edCapital = nullptr;
    QLineEdit* edTaxEntity = nullptr;
    QCheckBox* chkSingleAutitFile = nullptr;
    QCheckBox* chkEnabled = nullptr;
    QCheckBox* chkDemoMode = nullptr;
    QLineEdit* edCellPhone = nullptr;
    QLineEdit* edCellPhoneDesc = nullptr;
    QLineEdit* edPhone = nullptr;
    QLineEdit* edPhoneDesc = nullptr;
    QLineEdit* edPhone2 = nullptr;
    QLineEdit* edPhone2Desc = nullptr;
    QLineEdit* edEmail = nullptr;
    QLineEdit* edWebPage = nullptr;
    QLineEdit* edtPrintingNotes = nullptr;
    QLineEdit* edtPrintingNotes2 = nullptr;
    QToolButton* btnPhotoHint = nullptr;
    TFrameAddress* frmAddressIdCp = nullptr;
    TFramePhoto* frmPhoto = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchCountry = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchCountryOS = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchCurrenc = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchCurrencOS = nullptr;

    static inline const QString PhotoHint =
        QStringLiteral("Selecione uma imagem com 256px de largura e 512px de comprimento.");

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    QWidget* FirstEdit() const override;

private:
    void ShowCompany();
    void ApplyTaxEntityRule();
    TViewModelCompanyCRUD* FVMCompanyCRUD;
};
