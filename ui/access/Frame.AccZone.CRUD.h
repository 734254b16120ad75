#pragma once
// The access-zone editor: one tab, "Detalhe", with the zone's name.

#include "Frame.RecordEditor.h"

class QLineEdit;
class TViewModelAccZoneCRUD;

class TFrameAccZoneCRUD final : public TFrameRecordEditor {
    Q_OBJECT
public:
    TFrameAccZoneCRUD(QWidget* aOwner, const TDBObject* aAccZone, iDestroyFrame* aDestroyFrame);

    TDBObject* Record() const override;
    TViewModelAccZoneCRUD* ViewModel() const { return FVMAccZoneCRUD; }
    // The zone shown (0: none or new).
    qint64 AccZoneId() const;

    QLineEdit* edDescription = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    bool ValidateFrame(QString& aErrorInfo) override;
    QWidget* FirstEdit() const override;

private:
    TViewModelAccZoneCRUD* FVMAccZoneCRUD;
};
