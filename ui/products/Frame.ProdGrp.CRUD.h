#pragma once
// The sub-family editor: one tab ("Detalhe") with the designation and the
// family it belongs to.

#include "Frame.RecordEditor.h"
#include "Frame.RecordPicker.h"

class QLineEdit;
class TViewModelProdGrpCRUD;

class TFrameProdGrpCRUD final : public TFrameRecordEditor, public iSearchObject {
    Q_OBJECT
public:
    TFrameProdGrpCRUD(QWidget* aOwner, const TDBObject* aProdGrp, iDestroyFrame* aDestroyFrame);

    TDBObject* Record() const override;
    TViewModelProdGrpCRUD* ViewModel() const { return FVMProdGrpCRUD; }
    qint64 ProdGrpId() const { return RecordId(); }

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    QLineEdit* edDescription = nullptr;
    RecordPicker::TPicker ffrmSmallSearchProdGTId;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    QWidget* FirstEdit() const override;

private:
    TViewModelProdGrpCRUD* FVMProdGrpCRUD;
};
