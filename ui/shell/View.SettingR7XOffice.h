#pragma once
// The window of this computer's local settings: printing, how screens open
// (tabs, one tab per kind), the club list and the company's occupancy levels
// of classes, each level edited in a popup.

#include "View.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QListWidget;
class QToolButton;
class TViewModelSettingR7XOffice;

class TViewSettingR7XOffice : public TfrView {
    Q_OBJECT
public:
    explicit TViewSettingR7XOffice(QWidget* aParent = nullptr);

    // Fills the options and starts loading the clubs and the levels.
    void FormShow();
    void btnConfirmClick();
    // A row of the level list clicked (its level: the row's data).
    void OccupatItemClick(int aRow);
    void btnConfirmOccupatClick();
    void btnCancelOccupatClick();
    bool IsOccupatEditOpen() const;
    QString LastError() const { return FLastError; }

    QCheckBox* chkUseActivePrinter() const { return FUseActivePrinter; }
    QCheckBox* chkActivePOSPrinter() const { return FActivePOSPrinter; }
    QCheckBox* chkMultiTab() const { return FMultiTab; }
    QCheckBox* chkJustOneTab() const { return FJustOneTab; }
    QComboBox* cmbPrinter() const { return FPrinters; }
    QListWidget* lbClub() const { return FClubs; }
    QListWidget* lbOccupat() const { return FLevels; }
    QDoubleSpinBox* edtStart() const { return FStart; }
    QDoubleSpinBox* edtEnd() const { return FEnd; }
    TViewModelSettingR7XOffice* ViewModel() const { return FViewModel; }

protected:
    void showEvent(QShowEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void UpdatePrinterControls();
    void ShowLevels();
    void ShowError(const QString& aText);
    TViewModelSettingR7XOffice* FViewModel;
    bool FShown = false;
    QString FLastError;
    QCheckBox* FUseActivePrinter;
    QCheckBox* FActivePOSPrinter;
    QCheckBox* FMultiTab;
    QCheckBox* FJustOneTab;
    QComboBox* FPrinters;
    QLabel* FClubLabel;
    QListWidget* FClubs;
    QListWidget* FLevels;
    QFrame* FEdit;
    QLabel* FEditTitle;
    QDoubleSpinBox* FStart;
    QDoubleSpinBox* FEnd;
    int FEditIndex = -1;
};
