/*
 * Carries one record from opening to close: the constructor lays out the parts, Start adds the
 * option bar and either makes a new record or asks for a stored one, and the results of the
 * derived editor's jobs come back through LoadFinished, SaveFinished and SaveFailed. Each good
 * result goes through RefreshFrame, which shows the record, and then Update, which settles the
 * edit state and the save button. FClosing is shared by all of these: once DestroyFrame sets it,
 * late results and new saves are dropped. Start has to come after the tabs are added and, for a
 * stored record, after SetEditorTasks.
 */
#include "Frame.RecordEditor.h"

#include "DB.Client.Engine.h"
#include "DB.Object.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.Navigation.h"
#include "Record.RefusedSave.h"
#include "Screen.Open.h"
#include "Sys.Exceptions.h"
#include "Sys.IdArgument.h"
#include "Sys.TaskRunner.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "Sys.Style.Vantor.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

// The background is built disabled, so nothing can be edited until Start or a finished load
// enables it. The option bar is not made here: frmMenuOptions stays null until Start, which
// appends it below the tabs.
TFrameRecordEditor::TFrameRecordEditor(QWidget* aOwner, TRecordEditorSetup aSetup, iDestroyFrame* aDestroyFrame,
                                       TPhotoKind aPhotoKind, TPhotoShape aPhotoShape)
    : TfrFrame(aOwner), FSetup(std::move(aSetup)), FDestroyFrame(aDestroyFrame) {
    // A child widget paints its palette's window colour only with this set; without it the parent
    // would show through.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    setPalette(pal);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    rcBackground->setEnabled(false);
    root->addWidget(rcBackground);
    FLayout = new QVBoxLayout(rcBackground);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);

    frmHeader = new TFrameHeader(rcBackground, false, aPhotoKind, aPhotoShape);
    frmHeader->setObjectName(QStringLiteral("frmHeader"));
    frmHeader->setFixedHeight(84);
    if (FSetup.HeaderSearch) frmHeader->ConfigForSearchByNameOnly();
    else frmHeader->ConfigForNoSearch();
    frmHeader->SetFClassName(FSetup.ClassName);
    if (!FSetup.NewTitle.isEmpty()) frmHeader->SetNewObjectTitle(FSetup.NewTitle);
    FLayout->addWidget(frmHeader);

    frmNavigation = new TFrameNavigation(rcBackground);
    frmNavigation->setObjectName(QStringLiteral("frmNavigation"));
    frmNavigation->FiNavigation = this;
    frmNavigation->setFixedHeight(0);
    FLayout->addWidget(frmNavigation);

    tcTabs = new QTabWidget(rcBackground);
    tcTabs->setObjectName(FSetup.TabsName);
    tcTabs->setEnabled(false);
    FLayout->addWidget(tcTabs, 1);
}

TFrameRecordEditor::~TFrameRecordEditor() = default;

// Only the address is kept, so the runner has to live until DestroyFrame has cancelled its jobs.
// Until this is called, SaveOption does nothing.
void TFrameRecordEditor::SetEditorTasks(TTaskRunner& aTasks) {
    FTasks = &aTasks;
    WatchTasks(FTasks);
}

QWidget* TFrameRecordEditor::AddTab(const QString& aObjectName, const QString& aCaption) {
    auto* page = new QWidget(tcTabs);
    page->setObjectName(aObjectName);
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(24, 16, 24, 16);
    lay->setSpacing(4);
    tcTabs->addTab(page, aCaption);
    return page;
}

void TFrameRecordEditor::AddTab(QWidget* aPage, const QString& aCaption) { tcTabs->addTab(aPage, aCaption); }

// 0 means either no record or one not stored yet; callers that need to tell the two apart test
// Record() as well.
qint64 TFrameRecordEditor::RecordId() const {
    TDBObject* r = Record();
    return r ? DBObjectId(r) : 0;
}

qint32 TFrameRecordEditor::IdArgument(qint64 aId) { return IdArgument32(aId); }

void TFrameRecordEditor::Start(const TDBObject* aGiven) {
    if (FSetup.PaintTabs) {
        TSysStyleVantor::TabPaintSimple(tcTabs, 42, true);
        connect(tcTabs, &QTabWidget::currentChanged, this, [this] { TSysStyleVantor::TabPaintSimple(tcTabs, 42, true); });
    }
    frmNavigation->InitFrame(tcTabs, false);
    // The last position is taken from the tabs present now, so three tabs give 2; a tab added
    // later would not be counted.
    frmMenuOptions = new TFrameMenuOptions(rcBackground, TMenuState::New, TMode::Normal, 0, tcTabs->count() - 1, true, false, false,
                                           FSetup.HideDisabledOptions);
    frmMenuOptions->setObjectName(QStringLiteral("frmMenuOptions"));
    if (FSetup.MenuHeight > 0) frmMenuOptions->setFixedHeight(FSetup.MenuHeight);
    frmMenuOptions->FMenuOptions = this;
    FLayout->addWidget(frmMenuOptions);

    // Null and a record of another class end the same way: the frame is enabled with no record and
    // the save button off.
    const bool own = aGiven && aGiven->ClassMeta().InheritsFrom(FSetup.ClassName);
    if (!own) {
        rcBackground->setEnabled(true);
        frmMenuOptions->btnSave->setEnabled(false);
        return;
    }
    const qint64 id = DBObjectId(aGiven);
    if (id == 0) {
        // The record has to exist before NewOption, whose RefreshFrame reads it. Update comes last
        // so that the baseline for changes is taken from the finished new record.
        NewRecord();
        NewOption();
        Update(TStateObj::New);
        rcBackground->setEnabled(true);
        return;
    }
    // The background is still disabled here; LoadFinished enables it when the load succeeds.
    frmMenuOptions->btnSave->setEnabled(false);
    LoadRecord(id);
}

// The record is shown before Update(Unchanged), so the baseline is taken from what was loaded and
// the save button ends up off. While closing, not even the signal is sent.
void TFrameRecordEditor::LoadFinished(bool aOk, const QString& aErrorText) {
    if (FClosing) return;
    if (!aOk) {
        ShowLoadFailure(aErrorText);
        emit RecordLoaded(false);
        return;
    }
    RefreshFrame();
    Update(TStateObj::Unchanged);
    rcBackground->setEnabled(true);
    UpdateEffects(rcBackground);
    emit RecordLoaded(true);
}

void TFrameRecordEditor::RefreshFrame() {
    TDBObject* r = Record();
    if (!r) {
        frmHeader->RefreshFrame(nullptr, false, nullptr);
        return;
    }
    const bool isNew = DBObjectId(r) == 0;
    // A new record keeps the header's title for new records.
    if (!isNew) frmHeader->RefreshFrame(r, false, nullptr);
    else if (!FSetup.NewTitle.isEmpty()) frmHeader->SetNewObjectTitle(FSetup.NewTitle);
    tcTabs->setEnabled(true);
    // A new record with several tabs is walked through step by step; with a single tab it goes
    // straight to Normal, as stored records do.
    if (isNew) frmMenuOptions->ChangeModeAndState(TMenuState::New, tcTabs->count() > 1 ? TMode::Wizard : TMode::Normal);
    else frmMenuOptions->ChangeModeAndState(TMenuState::Unchanged, TMode::Normal);
    // This reads the flag as it was before the coming Update; the load and save paths call Update
    // right after, which sets the button again.
    frmMenuOptions->btnSave->setEnabled(HasUserChanges());
}

void TFrameRecordEditor::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    switch (aStateObj) {
    case TStateObj::Unchanged: SetHasUserChanges(false); break;
    case TStateObj::New:
    case TStateObj::Modified:
    case TStateObj::Deleted: SetHasUserChanges(true); break;
    }
    // What was loaded or made new: a change is told from it.
    if (aStateObj == TStateObj::Unchanged || aStateObj == TStateObj::New) TakeChangesBaseline();
    // Update can run before Start has made the option bar, hence the null test. In Wizard mode the
    // button is left as it is.
    if (frmMenuOptions && frmMenuOptions->Mode() == TMode::Normal) frmMenuOptions->btnSave->setEnabled(HasUserChanges());
    EditStateChanged();
    if (frmMenuOptions) UpdateEffects(frmMenuOptions);
}

// The header stays disabled until the first successful save enables it again in SaveFinished. The
// focus timer has the control as its context, so it does not fire if the control is destroyed
// first.
void TFrameRecordEditor::NewOption() {
    RefreshFrame();
    tcTabs->setCurrentIndex(0);
    frmHeader->setEnabled(false);
    tcTabs->setEnabled(true);
    // After the editor is on screen: a hidden control cannot take the focus.
    if (QWidget* first = FirstEdit()) QTimer::singleShot(0, first, [first] { first->setFocus(); });
}

// With three tabs, index 2 is the last and the call does nothing. The step bar moves before its
// position is read, or the option bar would show the step just left.
void TFrameRecordEditor::NextOption() {
    if (tcTabs->currentIndex() + 1 >= tcTabs->count()) return;
    tcTabs->setCurrentIndex(tcTabs->currentIndex() + 1);
    frmNavigation->Next();
    frmMenuOptions->SetPosition(frmNavigation->PositionValue());
}

void TFrameRecordEditor::BackOption() {
    if (tcTabs->currentIndex() <= 0) return;
    tcTabs->setCurrentIndex(tcTabs->currentIndex() - 1);
    frmNavigation->Back();
    frmMenuOptions->SetPosition(frmNavigation->PositionValue());
}

void TFrameRecordEditor::NavigationClick(int aIndex) {
    if (aIndex < 0 || aIndex >= tcTabs->count()) return;
    tcTabs->setCurrentIndex(aIndex);
    frmMenuOptions->SetPosition(frmNavigation->PositionValue());
}

void TFrameRecordEditor::CancelNewOption() { DestroyFrame(nullptr); }
void TFrameRecordEditor::CancelEditOption() { DestroyFrame(nullptr); }

void TFrameRecordEditor::EditOption() {
    if (RecordId() != 0) frmMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
}

bool TFrameRecordEditor::CanSave(QString&) { return true; }
bool TFrameRecordEditor::ValidateFrame(QString&) { return true; }

void TFrameRecordEditor::SaveOption() {
    if (FClosing || !Record() || !FTasks || FTasks->IsRunning(SaveChannel)) return;
    QString text;
    if (!CanSave(text)) {
        ShowBaseInfoMessage(text);
        return;
    }
    if (!ValidateFrame(text)) {
        ShowBaseInfoMessage(text);
        return;
    }
    // The answer may come much later, or twice, so StartSave tests for closing, a missing record
    // and a running save again.
    ConfirmSave([this] { StartSave(); });
}

void TFrameRecordEditor::StartSave() {
    if (FClosing || !Record() || FTasks->IsRunning(SaveChannel)) return;
    // Noted before the job starts, because the record may already have its new id when the result
    // arrives.
    FSaveWasNew = RecordId() == 0;
    // Keeps the record from being edited while it is saved; SaveFinished and SaveFailed both
    // enable it again.
    rcBackground->setEnabled(false);
    SaveRecord();
}

void TFrameRecordEditor::SaveFinished(bool aSuccess, const QString& aMessage) {
    if (FClosing) return;
    const bool wasNew = FSaveWasNew;
    // Done before the result is looked at, so after a refusal the user can go on editing what was
    // typed.
    rcBackground->setEnabled(true);
    UpdateEffects(rcBackground);
    if (!aSuccess) {
        AnswerRefusal(aMessage, [this](const QString& aText) { ShowSaveRefusal(aText); });
        return;
    }
    // The first save ends the step by step entry: the steps are cleared, the tab bar appears and
    // the header opens.
    if (wasNew) {
        frmNavigation->ClearNavigationItem();
        tcTabs->tabBar()->show();
        tcTabs->setCurrentIndex(0);
        frmHeader->setEnabled(true);
        tcTabs->setEnabled(true);
    }
    // The record must carry its stored id by now. With id 0, RefreshFrame would treat it as new
    // again, and the notice and the signal would go out with 0.
    RefreshFrame();
    Update(TStateObj::Unchanged);
    Broadcast(wasNew);
    emit RecordSaved(RecordId(), wasNew);
}

void TFrameRecordEditor::SaveFailed(const QString& aErrorText) {
    if (FClosing) return;
    rcBackground->setEnabled(true);
    UpdateEffects(rcBackground);
    AnswerRefusal(aErrorText, [this](const QString& aText) {
        if (FSetup.SaveFailure == TRecordEditorSetup::TRefusal::Info) ShowBaseInfoMessage(aText);
        else ShowBaseErrorMessage(aText);
    });
}

// Shared by refused and failed saves, which differ only in aShow. A second reading goes through
// LoadRecord, so it ends in LoadFinished like the first load.
void TFrameRecordEditor::AnswerRefusal(const QString& aRefusal, const std::function<void(const QString&)>& aShow) {
    const qint64 id = RecordId();
    // The text as given: ShowSaveRefusal words a blank one itself.
    RefusedSave::Answer(RefusedSave::AfterOf(id, aRefusal), aRefusal, aShow,
                        RefusedSave::ReadAgain(id, frmMenuOptions->btnSave, [this](qint64 aId) { LoadRecord(aId); }));
}

void TFrameRecordEditor::ShowLoadFailure(const QString& aErrorText) {
    // The editor stays as it was made: no record, nothing to save.
    frmHeader->RefreshFrame(nullptr, false, nullptr);
    frmMenuOptions->btnSave->setEnabled(false);
    ShowBaseErrorMessage(aErrorText);
}

void TFrameRecordEditor::ShowSaveRefusal(const QString& aMessage) {
    const QString text = RefusedSave::TextOf(aMessage);
    if (FSetup.Refusal == TRecordEditorSetup::TRefusal::Error) ShowBaseErrorMessage(text);
    else ShowBaseInfoMessage(text);
}

void TFrameRecordEditor::Broadcast(bool aWasNew) {
    // For example, 2147483647 is sent as it is, while 2147483648 becomes 0.
    const qint64 id = RecordId();
    // The notice carries a 32-bit id; a larger one is never cut: the lists
    // then reload without a row to select.
    const int noticeId = id >= 0 && id <= std::numeric_limits<int>::max() ? int(id) : 0;
    BroadcastRefreshGenericSearch(FSetup.SearchType, noticeId, FSetup.TableName.isEmpty() ? FSetup.ClassName : FSetup.TableName,
                                  aWasNew ? TSearchUpdateType::Add : TSearchUpdateType::Update);
}

void TFrameRecordEditor::DestroyFrame(QWidget* aContainer) {
    // Set before the cancels, so a result delivered during them already meets the closing tests.
    // It is never set back.
    FClosing = true;
    if (FTasks) {
        FTasks->Cancel(LoadChannel);
        FTasks->Cancel(SaveChannel);
    }
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(aContainer ? aContainer : parentWidget());
}
