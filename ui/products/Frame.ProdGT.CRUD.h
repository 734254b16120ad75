#pragma once
// The product family editor: one tab ("Detalhe") with the designation.

#include "Frame.RecordEditor.h"

class QLineEdit;
class TViewModelProdGTCRUD;

class TFrameProdGTCRUD final : public TFrameRecordEditor {
    Q_OBJECT
public:
    TFrameProdGTCRUD(QWidget* aOwner, const TDBObject* aProdGT, iDestroyFrame* aDestroyFrame);

    TDBObject* Record() const override;
    TViewModelProdGTCRUD* ViewModel() const { return FVMProdGTCRUD; }
    qint64 ProdGTId() const { return RecordId(); }

    QLineEdit* edDescription = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    QWidget* FirstEdit() const override;

private:
    TViewModelProdGTCRUD* FVMProdGTCRUD;
};
