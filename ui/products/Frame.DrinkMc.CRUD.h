#pragma once
// "Configuração da Máquina de Bebidas ": a drink-machine profile, one tab
// ("Detalhe") with its designation, number of drinks, time between drinks
// and flavours.

#include "Frame.RecordEditor.h"

class QLineEdit;
class QSpinBox;
class TViewModelDrinkMcCRUD;

class TFrameDrinkMcCRUD final : public TFrameRecordEditor {
    Q_OBJECT
public:
    TFrameDrinkMcCRUD(QWidget* aOwner, const TDBObject* aDrinkMc, iDestroyFrame* aDestroyFrame);

    TDBObject* Record() const override;
    TViewModelDrinkMcCRUD* ViewModel() const { return FVMDrinkMc; }
    qint64 DrinkMcId() const { return RecordId(); }

    QLineEdit* edDescription = nullptr;
    QSpinBox* edNumberOfDrinks = nullptr;
    QSpinBox* edTimeBetweenDrinks = nullptr;
    QLineEdit* edDrinkFlavors = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    bool ValidateFrame(QString& aErrorInfo) override;
    QWidget* FirstEdit() const override;

private:
    TViewModelDrinkMcCRUD* FVMDrinkMc;
};
