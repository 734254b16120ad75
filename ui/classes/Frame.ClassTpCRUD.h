#pragma once
// The schedule-type editor: designation (its 20-character column) and
// "Visível na app do cliente"; a save first asks whether the type's
// modalities become visible, or stop being visible, in the member app.

#include "Frame.RecordEditor.h"

#include <QPointer>

class QCheckBox;
class QLineEdit;
class TFrameMyDialog;
class TViewModelClassTpCRUD;

class TFrameClassTpCRUD final : public TFrameRecordEditor {
    Q_OBJECT
public:
    TFrameClassTpCRUD(QWidget* aOwner, const TDBObject* aClassTp, iDestroyFrame* aDestroyFrame);
    ~TFrameClassTpCRUD() override;

    TViewModelClassTpCRUD* ViewModel() const { return FVMClassTpCRUD; }
    TDBObject* Record() const override;
    // The open question before a save (nullptr when none).
    TFrameMyDialog* SaveQuestion() const;

    QLineEdit* edDescription = nullptr;
    QCheckBox* chkEnable = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    void ConfirmSave(std::function<void()> aGo) override;
    QWidget* FirstEdit() const override;

private:
    TViewModelClassTpCRUD* FVMClassTpCRUD;
    QPointer<TFrameMyDialog> FQuestion;
};
