#pragma once
// The meal-type editor: "Designação" and "Hora da refeição" on the tab
// "Detalhe", in the design of the nutrition models' editors.

#include "Frame.NutModel.Editor.h"

class QLineEdit;
class QTimeEdit;
class TViewModelNutMTypCRUD;

class TFrameNutMTypCRUD final : public TFrameNutModelEditor {
    Q_OBJECT
public:
    // aNutMTyp: a meal type with id 0 opens a new one, another id the stored
    // one; anything else loads nothing.
    TFrameNutMTypCRUD(QWidget* aOwner, const TDBObject* aNutMTyp, iDestroyFrame* aDestroyFrame);

    TDBObject* Record() const override;
    TViewModelNutMTypCRUD* ViewModel() const { return FVMNutMTypCRUD; }
    // The required fields of the record (the host may ask; the editor's
    // own save leaves the check to the server).
    bool ValidateRequiredFields(QString& aErrorInfo) const;

    QLineEdit* edDescription = nullptr;
    QTimeEdit* tmeMealTime = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    QWidget* FirstEdit() const override;
    bool ValidateFrame(QString& aErrorInfo) override;

private:
    TViewModelNutMTypCRUD* FVMNutMTypCRUD;
};
