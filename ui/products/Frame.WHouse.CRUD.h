#pragma once
// The warehouse editor ("Armazéns "): one tab ("Detalhe") with the
// designation and the club the warehouse belongs to.

#include "Frame.RecordEditor.h"
#include "Frame.RecordPicker.h"

class QLineEdit;
class TViewModelWhouseCRUD;

class TFrameWhouseCRUD final : public TFrameRecordEditor, public iSearchObject {
    Q_OBJECT
public:
    TFrameWhouseCRUD(QWidget* aOwner, const TDBObject* aWhouse, iDestroyFrame* aDestroyFrame);

    TDBObject* Record() const override;
    TViewModelWhouseCRUD* ViewModel() const { return FVMWhouse; }
    qint64 WHouseId() const { return RecordId(); }

    // A club picked in the lookup; other picks change nothing.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    QLineEdit* edDescription = nullptr;
    RecordPicker::TPicker frmSmallSearchClub;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    bool ValidateFrame(QString& aErrorInfo) override;
    QWidget* FirstEdit() const override;

private:
    TViewModelWhouseCRUD* FVMWhouse;
};
