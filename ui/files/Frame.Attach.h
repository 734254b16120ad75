#pragma once
// The club's contract templates, as the club editor's contracts tab hosts
// them (ui/framework/iClubContractsTab.h): "Adicionar contrato", the list
// with the two system documents in front, "Mostrar contratos inativos" and
// the layer "Configurar contrato" that edits one template.

#include "Frame.h"
#include "iClubContractsTab.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TDataGrid;
class TOverlayPopup;
class TViewModelAttach;

class TFrameAttach : public TfrFrame, public iClubContractsTab {
    Q_OBJECT
public:
    TFrameAttach(QWidget* aOwner, qint32 aClubId);
    ~TFrameAttach() override;

    // iClubContractsTab
    QWidget* TabWidget() override { return this; }
    void RefreshFrame(qint32 aClubId) override;

    // The PDF picker (tests put their own): an empty answer is a cancel.
    using TOpenPicker = std::function<QString()>;
    void SetOpenPicker(TOpenPicker aPicker) { FOpenPicker = std::move(aPicker); }

    TViewModelAttach* ViewModel() const { return FVM; }
    TDataGrid* grdData() const { return FGrid; }
    QPushButton* btnAddAttach() const { return FAdd; }
    QPushButton* btnEnabledAttach() const { return FShowInactive; }
    TOverlayPopup* lytEdit() const { return FEdit; }
    QLineEdit* edDecription() const { return FTitle; }
    QPushButton* btnActive() const { return FActive; }
    QPushButton* btnOnline() const { return FOnline; }
    QLabel* lblSystemDocWarning() const { return FWarning; }
    QPushButton* btnSave() const { return FSave; }
    QPushButton* btnCloseEdit() const { return FCloseEdit; }
    bool ShowsActiveOnly() const { return FEnabled; }

signals:
    // A load or a save ended (tests wait on it).
    void OperationDone();

private:
    void LoadData();
    void AddClick();
    void EditClick(int aRow);
    void OpenLayer(bool aReadOnly);
    void CloseLayer();
    void SaveClick();

    qint32 FClubId;
    bool FEnabled = true;
    TViewModelAttach* FVM;
    TDataGrid* FGrid;
    QPushButton* FAdd;
    QPushButton* FShowInactive;
    TOverlayPopup* FEdit;
    QLineEdit* FTitle;
    QPushButton* FActive;
    QPushButton* FOnline;
    QLabel* FWarning;
    QPushButton* FSave;
    QPushButton* FCloseEdit;
    TOpenPicker FOpenPicker;
};
