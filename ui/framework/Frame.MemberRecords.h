#pragma once
// The editor of one member's records shown on a history strip, as a tab of
// the member's page (the physical and nutrition assessments, the health and
// nutrition questionnaires): the strip of date chips with its new and
// options buttons, the options popup ("Alterar data" and the delete item)
// with the date dialog and the question before a delete, the pickers of the
// form (the staff member and lookups), the wait while a job runs, and the
// edit state told to the host (the strip, the new button and the delete
// item locked while a change is pending). The host owns save and cancel.
// The kind builds its form and says what showing a record, a new record and
// a pick mean; the rules are its view model's (ViewModel.MemberRecords.h).

#include "Frame.RecordStripPopups.h"
#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

#include <vector>

class QAbstractButton;
class QDateEdit;
class QPushButton;
class TAnchoredPopup;
class TEntityView;
class TEnumForBinding;
class TFrameHistoryStrip;
class TFrameSearchWithButtonAndPopup;
class TMember;
class TOverlayPopup;
class TViewModelMemberRecords;

class TFrameMemberRecords : public TfrFrame, public iObserver, public iSearchObject {
    Q_OBJECT
public:
    ~TFrameMemberRecords() override;

    // Loads the member's records (the member is the host's; one whose id is
    // 0 is not loaded).
    void RefreshFrame(const TMember* aMember);
    bool HasMemberSet() const;
    // Shows the member's record of that id (a list's row opened the editor on
    // it), now or once read; an edit under way is left as it is.
    void OpenRecord(qint64 aId);
    void CancelChanges();
    TStateObj StateObj() const { return FStateObj; }

    // iObserver: the edit state locks the strip and goes on to the host.
    void Update(TStateObj aStateObj) override;
    // iSearchObject: the staff member or a lookup was picked.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void AutoHideDialog() override;

protected:
    // The frame named aName; aViewModel becomes its; aObserver is the host.
    TFrameMemberRecords(QWidget* aOwner, const QString& aName, TViewModelMemberRecords* aViewModel, iObserver* aObserver);
    TViewModelMemberRecords* Records() const { return FRecords; }

    // The frame's background ("rcBackground", the part a job disables), the
    // whole frame; then the strip on it, for the kind to lay out.
    QWidget* MakeBackground();
    TFrameHistoryStrip* MakeStrip(const RecordStrip::TStripNames& aNames);
    // The options popup with its two items, and the date dialog with its
    // close button, date box and "Confirmar", in the words of the kind.
    struct TStripPopups {
        RecordStrip::TRecordWords Words;
        QString Options, EditDate, Delete;
        QString Date, DateClose, DateEdit, DateConfirm;
        bool CalendarPopup = false;
        qreal TitleGrow = 0;
    };
    void MakeStripPopups(const TStripPopups& aSetup);
    // Blocks of the form, enabled while the member has a record (and the user
    // may edit, see Editable).
    void AddBlocks(std::initializer_list<QWidget*> aBlocks);

    // A picker of the form: the staff member (by name, the current one
    // preselected) or a lookup (by description); its list is aName + "List".
    struct TPicker {
        bool Staff = false;
        int PopupHeight = 100;
        int MinimumWidth = 0;
        // Who hears the pick (none: the frame).
        iSearchObject* Target = nullptr;
    };
    TFrameSearchWithButtonAndPopup* MakePicker(QWidget* aParent, const QString& aName, const QString& aClassName,
                                               const TPicker& aPicker);
    // The staff picker, once made.
    TFrameSearchWithButtonAndPopup* StaffPicker() const { return FStaffPicker; }
    void ShowStaff();

    // The strip's chips from the view model (the current one marked).
    void RefreshChips();
    // The form shows the current record.
    virtual void ShowRecord() = 0;
    // The blocks follow whether there is a record.
    virtual void RefreshListState();
    // Whether the user may change the records (the blocks and the options
    // follow it, the delete item too).
    virtual bool Editable() const { return true; }
    void Busy(bool aBusy);
    // Deletes the current record (the question was answered).
    void DeleteRecord();

    // A chip was chosen (the view model shows it).
    virtual void ChipChosen() { ShowRecord(); }
    // The new button, once the member is known and the user may edit: a
    // new record shown.
    virtual void StartNew(const TMember& aMember);
    // The date dialog changed the current record's date.
    virtual void DateChanged() { ShowRecord(); }
    // The staff member was picked.
    virtual void StaffChanged() { ShowRecord(); }
    // aObject as the kind's staff member (none: not one).
    virtual TEntityView* PickedStaff(TDBObject* aObject) const = 0;
    // A lookup entry was picked.
    virtual void EntryPicked(const TEnumForBinding& aEntry) = 0;
    // The staff picker is opened (false: it is not, the kind said why).
    virtual bool MayPickStaff() { return true; }

    QWidget* Background() const { return FBackground; }
    TFrameHistoryStrip* Strip() const { return FStrip; }
    QAbstractButton* NewButton() const { return FNew; }
    TAnchoredPopup* OptionsPopup() const { return FOptions; }
    QPushButton* DeleteItem() const { return FDelete; }

    // While the form is being filled its widgets' changes are not edits.
    bool FShowing = false;

private:
    void NewClick();

    TViewModelMemberRecords* FRecords;
    iObserver* FiObserverParent;
    TStateObj FStateObj = TStateObj::Unchanged;
    QWidget* FBackground = nullptr;
    TFrameHistoryStrip* FStrip = nullptr;
    QAbstractButton* FNew = nullptr;
    QAbstractButton* FOptionsButton = nullptr;
    TAnchoredPopup* FOptions = nullptr;
    QPushButton* FDelete = nullptr;
    TOverlayPopup* FDateDialog = nullptr;
    QDateEdit* FDateEdit = nullptr;
    TFrameSearchWithButtonAndPopup* FStaffPicker = nullptr;
    std::vector<QWidget*> FBlocks;
};
