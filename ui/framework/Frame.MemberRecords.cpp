/*
 * Provides the common part of an editor for one member's records, built in steps that a subclass
 * calls: the background first, since the strip is created on it, then the strip, then the popups
 * that hang on the strip's signals. User actions arrive as Qt signals, are checked against the
 * current record, and go to the view model; virtual hooks then show the result. The view model
 * reports its edit state through Update, which locks the strip and passes the state to the host.
 * Loading, cancelling and deleting disable the background before the view model is asked.
 */
#include "Frame.MemberRecords.h"

#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Frame.HistoryStrip.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "SmallSearch.Load.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.Widgets.h"
#include "ViewModel.MemberRecords.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrameMemberRecords::TFrameMemberRecords(QWidget* aOwner, const QString& aName, TViewModelMemberRecords* aViewModel,
                                         iObserver* aObserver)
    : TfrFrame(aOwner), FRecords(aViewModel), FiObserverParent(aObserver) {
    setObjectName(aName);
    // As a child of the frame the view model is deleted with it by Qt, so the caller must not
    // delete it or give it to a second frame.
    FRecords->setParent(this);
    FRecords->SetObserver(this);
    WatchTasks(&FRecords->Tasks());
}

TFrameMemberRecords::~TFrameMemberRecords() = default;

QWidget* TFrameMemberRecords::MakeBackground() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Busy disables this widget and not the frame; Qt hands the disabled state down, so whatever
    // stands on it goes dead during a job.
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("rcBackground"));
    outer->addWidget(FBackground);
    return FBackground;
}

TFrameHistoryStrip* TFrameMemberRecords::MakeStrip(const RecordStrip::TStripNames& aNames) {
    const RecordStrip::TStrip strip = RecordStrip::MakeStrip(FBackground, aNames);
    FStrip = strip.Strip;
    FNew = strip.New;
    FOptionsButton = strip.Options;
    connect(FStrip, &TFrameHistoryStrip::ChipClicked, this, [this](int aRow) {
        // FShowing is set while RefreshChips fills the strip, so a signal raised by the filling is
        // not taken for a user's choice. Select comes before the hook because the hook shows
        // whichever record is current.
        if (FShowing || aRow < 0) return;
        FRecords->Select(aRow);
        ChipChosen();
    });
    connect(FStrip, &TFrameHistoryStrip::NewClicked, this, &TFrameMemberRecords::NewClick);
    return FStrip;
}

void TFrameMemberRecords::MakeStripPopups(const TStripPopups& aSetup) {
    const RecordStrip::TRecordWords& words = aSetup.Words;
    const RecordStrip::TOptions options =
        RecordStrip::MakeOptions(this, {aSetup.Options, aSetup.EditDate, aSetup.Delete, words.DeleteCaption});
    FOptions = options.Popup;
    FDelete = options.Delete;
    connect(options.EditDate, &QPushButton::clicked, this, [this] {
        FOptions->Close();
        if (FRecords->CurrentIndex() < 0) return;
        // Filled before opening, so the dialog starts at the record's own date and not at one left
        // from an earlier opening.
        FDateEdit->setDate(FRecords->CurrentDate().Date());
        FDateDialog->Open();
    });
    // The question is copied into the lambda because aSetup belongs to the caller and may be gone
    // when the item is clicked.
    connect(FDelete, &QPushButton::clicked, this, [this, question = words.Question] {
        FOptions->Close();
        if (FRecords->CurrentIndex() < 0) return;
        if (!FRecords->CanEdit()) {
            ShowBaseInfoMessage(TViewModelMemberRecords::NoPermission);
            return;
        }
        RecordStrip::AskDelete(*this, question, [this] { DeleteRecord(); });
    });

    const RecordStrip::TDateDialog date =
        RecordStrip::MakeDateDialog(this, {aSetup.Date, aSetup.DateClose, aSetup.DateEdit, aSetup.DateConfirm, words.DateTitle,
                                           words.DateCaption, aSetup.CalendarPopup, aSetup.TitleGrow});
    FDateDialog = date.Popup;
    FDateEdit = date.Date;
    connect(date.Confirm, &QPushButton::clicked, this, [this] {
        // The current record may have changed while the dialog was open, so the index is tested
        // again. The date is stored before DateChanged, whose default shows the record afresh.
        if (FRecords->CurrentIndex() >= 0) {
            FRecords->SetCurrentDate(TDateTime::FromDate(FDateEdit->date()));
            DateChanged();
        }
        FDateDialog->Close();
    });
    connect(FStrip, &TFrameHistoryStrip::OptionsClicked, this,
            [this, width = words.OptionsWidth] { RecordStrip::Toggle(FOptions, FOptionsButton, QSize(width, 96)); });
}

// Adds to the blocks already listed, so it can be called more than once. Their enabled state is
// set at the next RefreshListState, not here.
void TFrameMemberRecords::AddBlocks(std::initializer_list<QWidget*> aBlocks) { FBlocks.insert(FBlocks.end(), aBlocks); }

TFrameSearchWithButtonAndPopup* TFrameMemberRecords::MakePicker(QWidget* aParent, const QString& aName, const QString& aClassName,
                                                               const TPicker& aPicker) {
    auto* list = new TFrameSmallSearchForPopup(this, aPicker.Target ? aPicker.Target : this,
                                               aPicker.Staff ? QStringLiteral("Name") : QStringLiteral("Description"), false,
                                               QString(), false, false, QString(), 0, true);
    list->setObjectName(aName + QStringLiteral("List"));
    list->SetClassName(aClassName);
    auto* button = new TFrameSearchWithButtonAndPopup(aParent, true, true, aPicker.PopupHeight, true, false, false);
    button->setObjectName(aName);
    button->ffrmObjectSearch = list;
    button->Init();
    button->setMinimumHeight(34);
    if (aPicker.MinimumWidth > 0) button->setMinimumWidth(aPicker.MinimumWidth);
    // One staff picker is remembered, the last one made; ShowStaff and SearchObject act on that
    // one.
    if (aPicker.Staff) FStaffPicker = button;
    connect(button->btnObjctId, &QAbstractButton::clicked, this, [this, button, list, staff = aPicker.Staff] {
        if (staff && !MayPickStaff()) return;
        button->StartSearch();
        if (staff) list->RefreshFrame(TSmallSearchType::ByMethod, true, FRecords->StaffId(), 0);
        else list->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
    });
    return button;
}

void TFrameMemberRecords::ShowStaff() {
    if (FStaffPicker) FStaffPicker->btnObjctId->setText(FRecords->StaffName());
}

void TFrameMemberRecords::RefreshFrame(const TMember* aMember) {
    Busy(true);
    FRecords->GetAllByMember(aMember);
    // With no member, or one whose id is 0, nothing is loaded and the wait ends here. In the other
    // cases the frame is still busy when this returns.
    if (!aMember || aMember->Id() == 0) Busy(false);
}

bool TFrameMemberRecords::HasMemberSet() const { return FRecords && FRecords->Member(); }

void TFrameMemberRecords::OpenRecord(qint64 aId) {
    // A request made during an edit is dropped, not kept for later.
    if (FStateObj != TStateObj::Unchanged) return;
    if (FRecords->OpenRecord(aId)) ChipChosen();
}

void TFrameMemberRecords::CancelChanges() {
    Busy(true);
    FRecords->CancelChanges();
}

void TFrameMemberRecords::DeleteRecord() {
    Busy(true);
    FRecords->Delete();
}

// The background's flag is not counted: after two Busy(true) calls a single Busy(false) enables it
// again.
void TFrameMemberRecords::Busy(bool aBusy) {
    FBackground->setEnabled(!aBusy);
    if (aBusy) StartCursor();
    else StopCursor();
}

void TFrameMemberRecords::Update(TStateObj aStateObj) {
    const bool unchanged = aStateObj == TStateObj::Unchanged;
    FStrip->SetLocked(!unchanged);
    FDelete->setEnabled(unchanged && Editable());
    // Stored before the host is told, so a host that asks StateObj from its own Update gets the
    // new state.
    FStateObj = aStateObj;
    if (FiObserverParent) FiObserverParent->Update(aStateObj);
}

void TFrameMemberRecords::SearchObject(TSearchedObject& aObject) {
    if (aObject.IsEmpty()) return;
    // PickedStaff is asked first. A staff member ends the handling here, so the same pick never
    // reaches EntryPicked as well.
    if (TEntityView* staff = aObject.Object ? PickedStaff(aObject.Object) : nullptr) {
        FRecords->SetStaff(staff->Id(), staff->Name());
        if (FStaffPicker) FStaffPicker->EndSearch();
        StaffChanged();
        return;
    }
    if (aObject.Entry) EntryPicked(*aObject.Entry);
}

void TFrameMemberRecords::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    FOptions->Close();
}

void TFrameMemberRecords::RefreshChips() {
    QStringList texts;
    for (int i = 0; i < FRecords->Count(); ++i) texts << FRecords->ChipText(i);
    // The old value is put back instead of false, so a call made while a form is being filled
    // leaves that guard on.
    const bool showing = FShowing;
    FShowing = true;
    FStrip->SetItems(texts, FRecords->CurrentIndex());
    FShowing = showing;
}

void TFrameMemberRecords::RefreshListState() {
    // Three records and Editable true give on; no records, or Editable false, give off. The new
    // button is not touched here.
    const bool on = FRecords->Count() > 0 && Editable();
    for (QWidget* b : FBlocks) b->setEnabled(on);
    FStrip->SetOptionsEnabled(on);
}

void TFrameMemberRecords::NewClick() {
    const TMember* m = FRecords->Member();
    // Checked here so that StartNew can take the member by reference.
    if (!m) return;
    if (!FRecords->CanEdit()) {
        ShowBaseInfoMessage(TViewModelMemberRecords::NoPermission);
        return;
    }
    StartNew(*m);
}

void TFrameMemberRecords::StartNew(const TMember& aMember) {
    FRecords->New(&aMember);
    ShowRecord();
}
