#pragma once
// The class-group editor ("Turma"): designation and abbreviation, both
// required and checked before anything is sent; a save needs permission 657.

#include "Frame.RecordEditor.h"

class QLineEdit;
class TViewModelClassDtCRUD;

class TFrameClassDtCRUD final : public TFrameRecordEditor {
    Q_OBJECT
public:
    static constexpr quint16 EditPermission = 657;

    TFrameClassDtCRUD(QWidget* aOwner, const TDBObject* aClassDt, iDestroyFrame* aDestroyFrame);
    ~TFrameClassDtCRUD() override;

    TViewModelClassDtCRUD* ViewModel() const { return FVMClassDtCRUD; }
    TDBObject* Record() const override;

    QLineEdit* edDescription = nullptr;
    QLineEdit* edShortDesc = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    bool CanSave(QString& aRefusal) override;
    bool ValidateFrame(QString& aErrorInfo) override;
    QWidget* FirstEdit() const override;

private:
    TViewModelClassDtCRUD* FVMClassDtCRUD;
};
