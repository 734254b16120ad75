#pragma once
// The video category editor: position in the member app's list, name and
// colour (one of sixteen), new or existing; a save rebuilds the category
// lists of the open class videos screens.

#include "Frame.RecordEditor.h"

#include <QRgb>

class QButtonGroup;
class QLineEdit;
class TViewModelArchGrpCRUD;

class TFrameArchGrpCRUD final : public TFrameRecordEditor {
    Q_OBJECT
public:
    TFrameArchGrpCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame);

    TDBObject* Record() const override;
    TViewModelArchGrpCRUD* ViewModel() const { return FVMArchGrpCRUD; }
    // The category shown (0: none or new).
    qint64 ArchGrpId() const { return RecordId(); }

    QLineEdit* edOrder = nullptr;
    QLineEdit* edTitle = nullptr;
    // The palette: its buttons are "cpkColor_0" to "cpkColor_15".
    QWidget* cpkColor = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    QWidget* FirstEdit() const override;

private:
    void ShowArchGrp();
    void cpkColorColorSelected(QRgb aColor);
    TViewModelArchGrpCRUD* FVMArchGrpCRUD;
    QButtonGroup* FPalette = nullptr;
};
