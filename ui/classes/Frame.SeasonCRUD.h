#pragma once
// The season editor ("Época"): designation and the dates of the season. A
// save needs permission 659; the shell selects an open editor of the same
// season (SeasonId) instead of opening a second one.

#include "Frame.RecordEditor.h"

class QDateEdit;
class QLineEdit;
class TViewModelSeasonCRUD;

class TFrameSeasonCRUD final : public TFrameRecordEditor {
    Q_OBJECT
public:
    static constexpr quint16 EditPermission = 659;

    TFrameSeasonCRUD(QWidget* aOwner, const TDBObject* aSeason, iDestroyFrame* aDestroyFrame);
    ~TFrameSeasonCRUD() override;

    TViewModelSeasonCRUD* ViewModel() const { return FVMSeasonCRUD; }
    TDBObject* Record() const override;
    // The season held (0: none, or not saved yet).
    qint64 SeasonId() const { return RecordId(); }

    QLineEdit* edDescription = nullptr;
    QDateEdit* deSeasonStart = nullptr;
    QDateEdit* deSeasonEnd = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    bool CanSave(QString& aRefusal) override;
    bool ValidateFrame(QString& aErrorInfo) override;
    QWidget* FirstEdit() const override;

private:
    TViewModelSeasonCRUD* FVMSeasonCRUD;
};
