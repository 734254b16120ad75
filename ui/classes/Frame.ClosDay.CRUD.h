/*
 * Declares an editor that adds to the record editor the handling of its pick lists: the base
 * drives it through the protected overrides, and the lists answer through iSearchObject.
 */
#pragma once
// The closing-day editor: type, club (with several clubs), designation, the
// club's schedule that day and, while closed, the period as date and time.

#include "Frame.RecordEditor.h"

class QDateEdit;
class QLineEdit;
class QTimeEdit;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelClosDayCRUD;

// The view model holds the record; the frame holds widgets and the club setting, and Record()
// hands out the view model's object.
class TFrameClosDayCRUD final : public TFrameRecordEditor, public iSearchObject {
    Q_OBJECT
public:
    TFrameClosDayCRUD(QWidget* aOwner, const TDBObject* aClosDay, iDestroyFrame* aDestroyFrame);

    TDBObject* Record() const override;
    TViewModelClosDayCRUD* ViewModel() const { return FVMClosDayCRUD; }

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    QLineEdit* edDescription = nullptr;
    QDateEdit* deStartClosed = nullptr;
    QTimeEdit* tmStartClosed = nullptr;
    QDateEdit* deEndClosed = nullptr;
    QTimeEdit* tmEndClosed = nullptr;
    QWidget* gplTimeClosed = nullptr;
    // Each picker is a pair: the button that shows the value and, with the suffix OS, the list its
    // popup opens.
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchClosTyId = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchClosTyIdOS = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchClub = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchClubOS = nullptr;
    TFrameSearchWithButtonAndPopup* ffrSmallSearchCloseDaySchedule = nullptr;
    TFrameSmallSearchForPopup* ffrSmallSearchCloseDayScheduleOS = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    bool ValidateFrame(QString& aErrorInfo) override;
    QWidget* FirstEdit() const override;

private:
    // Slot for ClosDayChanged: binds the fields to the view model's current record.
    void ShowClosDay();
    // The period box follows "Horário do clube".
    void EnabledTracking();
    TViewModelClosDayCRUD* FVMClosDayCRUD;
    // Read once from the settings at construction; it decides whether the club picker is shown and
    // bound.
    bool FMultipleClub = false;
};
