#pragma once
// The access-device editor: "Configurações" (connection, relays, card
// reading, club, zone and messages), "Validações" (the validation mode and
// the checks) and "Horários Permitidos" (the device's weekly windows, used
// while "Verifica horário de funcionamento" is ticked). A new device opens
// as a wizard over the three tabs.

#include "Frame.RecordEditor.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class TFrameSchADev;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelAccDevCRUD;

class TFrameAccDevCRUD final : public TFrameRecordEditor, public iSearchObject {
    Q_OBJECT
public:
    TFrameAccDevCRUD(QWidget* aOwner, const TDBObject* aAccDev, iDestroyFrame* aDestroyFrame);
    ~TFrameAccDevCRUD() override;

    TDBObject* Record() const override;
    TViewModelAccDevCRUD* ViewModel() const { return FVMAccDevCRUD; }
    qint64 AccDevId() const;
    void RefreshFrame() override;
    void NewOption() override;

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    // The tabs, in order.
    enum TTab { tiConfigurations, tiValidations, tiSchedules };
    QWidget* tiConfiguracoes = nullptr;
    QWidget* tiValidacoes = nullptr;
    QWidget* tiHorarios = nullptr;
    QLineEdit* edDeviceName = nullptr;
    QComboBox* cbDeviceType = nullptr;
    QCheckBox* chkEnabled = nullptr;
    QLineEdit* edRemoteLocation = nullptr;
    QCheckBox* chkDisplay = nullptr;
    QSpinBox* edRelayInput = nullptr;
    QSpinBox* edRelayOutput = nullptr;
    QSpinBox* edRelayTimer = nullptr;
    QSpinBox* edDataCardStart = nullptr;
    QSpinBox* edDataCardCount = nullptr;
    QSpinBox* edDataCardLength = nullptr;
    QLineEdit* edMsgBlock = nullptr;
    QLineEdit* edMsgValidAccessId = nullptr;
    QLineEdit* edMsgValidAccessIdOut = nullptr;
    QLineEdit* edRemoteLocationDummy = nullptr;
    QCheckBox* chkCheckSchedule = nullptr;
    TFrameSearchWithButtonAndPopup* btnClub = nullptr;
    TFrameSmallSearchForPopup* lstClub = nullptr;
    TFrameSearchWithButtonAndPopup* btnAccZone = nullptr;
    TFrameSmallSearchForPopup* lstAccZone = nullptr;
    TFrameSearchWithButtonAndPopup* btnProtocol = nullptr;
    TFrameSmallSearchForPopup* lstProtocol = nullptr;
    TFrameSearchWithButtonAndPopup* btnDataCardConv = nullptr;
    TFrameSmallSearchForPopup* lstDataCardConv = nullptr;
    TFrameSearchWithButtonAndPopup* btnValidAccess = nullptr;
    TFrameSmallSearchForPopup* lstValidAccess = nullptr;
    TFrameSchADev* frmSchADev = nullptr;
    // The check box of each flag of "Validações", by field name.
    QCheckBox* FlagBox(const char* aField) const;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    bool ValidateFrame(QString& aErrorInfo) override;
    QWidget* FirstEdit() const override;

private:
    void BuildConfigurations();
    void BuildValidations();
    void BuildSchedules();
    void ShowAccDev();
    void EnterWizard();
    void LeaveWizard();
    TViewModelAccDevCRUD* FVMAccDevCRUD;
};
