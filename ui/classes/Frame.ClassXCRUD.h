#pragma once
// The modality editor: name, description, intensity, the colour of its
// classes in the timetables (with the colour picker), its schedule type and
// the active flag; and, when the program's option allows it, the link that
// adds the modality to (or removes it from) every plan that controls
// bookings. A save needs permission 653; the list deletes modalities.

#include "Frame.RecordEditor.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFrameColor;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelClassXCRUD;
namespace ClassCatalogue {
class TCatalogueLayer;
}

class TFrameClassXCRUD final : public TFrameRecordEditor, public iColorUpdate, public iSearchObject {
    Q_OBJECT
public:
    static constexpr quint16 EditPermission = 653;
    static inline const QString AssocMessage = QStringLiteral(
        "Este procedimento irá adicionar ou remover esta modalidade a <b>TODOS</b> os planos que na sua configuração permitam o "
        "controlo de reservas.<br><span> </span><br>Se preferir ou for algo mais específico, pode adicionar ou remover esta "
        "modalidade, individualmente, na ficha de cada plano.");

    // aClass: a modality (id 0: a new one); anything else loads nothing.
    TFrameClassXCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame);
    ~TFrameClassXCRUD() override;

    TViewModelClassXCRUD* ViewModel() const { return FVMClassXCRUD; }
    TDBObject* Record() const override;

    // iColorUpdate: the picker's colour (as colour text), or its close.
    void UpdateColor(const QString& aColor) override;
    void CloseColor() override;
    // iSearchObject: a schedule type picked (the clear row removes it).
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    void btnEditColorClick();
    bool IsColorPickerOpen() const;
    bool IsAssocLayerShown() const;

    QLineEdit* edDescription = nullptr;
    QLineEdit* edIntroduction = nullptr;
    QComboBox* cmbIntensityId = nullptr;
    QLabel* clbDisplayColor = nullptr;
    QPushButton* btnEditColor = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchClassTp = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchClassTpOS = nullptr;
    QPushButton* lblAssocPerProd = nullptr;
    QCheckBox* chkEnabled = nullptr;
    ClassCatalogue::TCatalogueLayer* pppColor = nullptr;
    TFrameColor* frmColor = nullptr;
    ClassCatalogue::TCatalogueLayer* gplAssocPerProd = nullptr;
    QPushButton* btnCloseAssocPerProd = nullptr;
    QPushButton* btnRemoveFromPerProd = nullptr;
    QPushButton* btnAddToPerProd = nullptr;
    QLabel* htmlMessageInfo = nullptr;

    // The colour the box shows now.
    QColor ShownColor() const;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    bool CanSave(QString& aRefusal) override;
    void EditStateChanged() override;
    QWidget* FirstEdit() const override;

private:
    void Build();
    void BuildLayers();
    void ChangeAllPlans(bool aAdd);
    void ShowColor(const QColor& aColor);
    TViewModelClassXCRUD* FVMClassXCRUD;
    QColor FShownColor;
};
