/*
 * Builds the common frame of a document record editor and runs its life: loading, stepping through
 * pages, checking, saving and closing. Small factories make the pickers, captions and inputs that
 * blocks are put together from. The skeleton lays out header, navigation, tabs and, in Start, the
 * option bar; pages and blocks have to be added before Start, which counts the tabs and loads the
 * first record. The view model holds the record, and its RecordChanged signal leads to
 * RefreshFrame, which passes the record to the blocks. A new record with several pages is shown as
 * a wizard, any other with its tabs on top.
 */
#include "Documents.EditorSkeleton.h"

#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.Navigation.h"
#include "Record.RefusedSave.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Screen.Open.h"
#include "SmallSearch.Load.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace DocEditorParts {

namespace {

// Makes the popup list and the button that opens it, and ties them together. The list takes the
// button's name plus "OS", so both can be found by name. With an empty row, the id passed for it
// is TLookupId::None, otherwise 0.
TDocPicker DocPickerOf(QWidget* aParent, iSearchObject* aOwner, const QString& aName, const QString& aClassName,
                       const QString& aColumn, bool aEmptyRow) {
    TDocPicker p;
    p.List = new TFrameSmallSearchForPopup(aParent, aOwner, aColumn, false, QString(), false, aEmptyRow, QString(),
                                           aEmptyRow ? TLookupId::None : 0, true);
    p.List->setObjectName(aName + QStringLiteral("OS"));
    p.List->SetClassName(aClassName);
    p.Button = new TFrameSearchWithButtonAndPopup(aParent, true, true, 180, true, false, false);
    p.Button->setObjectName(aName);
    // The button gets its list before Init runs.
    p.Button->ffrmObjectSearch = p.List;
    p.Button->Init();
    p.Button->setMinimumHeight(36);
    // Equal minimum and maximum fix the width at 420.
    p.Button->setMinimumWidth(420);
    p.Button->setMaximumWidth(420);
    return p;
}

}  // namespace

TDocPicker MakeEnumPicker(QWidget* aParent, iSearchObject* aOwner, const QString& aName, const QString& aEnumName) {
    return DocPickerOf(aParent, aOwner, aName, aEnumName, QStringLiteral("Description"), false);
}

TDocPicker MakeRecordPicker(QWidget* aParent, iSearchObject* aOwner, const QString& aName, const QString& aClassName,
                            const QString& aColumn, bool aEmptyRow) {
    return DocPickerOf(aParent, aOwner, aName, aClassName, aColumn, aEmptyRow);
}

void OpenEnumOnClick(QObject* aContext, const TDocPicker& aPicker) {
    QObject::connect(aPicker.Button->btnObjctId, &QAbstractButton::clicked, aContext,
                     [button = aPicker.Button, list = aPicker.List] {
                         button->StartSearch();
                         list->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
                     });
}

// The id to select is asked for at each click, not when connecting, so the list opens on the link
// the record has at that moment. Without a function it opens on TLookupId::None.
void OpenRecordOnClick(QObject* aContext, const TDocPicker& aPicker, std::function<qint64()> aSearchId) {
    QObject::connect(aPicker.Button->btnObjctId, &QAbstractButton::clicked, aContext,
                     [button = aPicker.Button, list = aPicker.List, aSearchId] {
                         button->StartSearch();
                         list->RefreshFrame(TSmallSearchType::ByMethod, true, TLookupId::None,
                                            aSearchId ? aSearchId() : TLookupId::None);
                     });
}

QLabel* DocCaption(const QString& aText, QWidget* aParent, bool aRequired) {
    auto* l = new QLabel(aText, aParent);
    TAppStyle::SetTextColor(l, TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33)));
    if (aRequired) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        // A dynamic property marks the caption as required, besides the bold font.
        l->setProperty("required", true);
    }
    return l;
}

QLineEdit* DocEdit(const QString& aName, int aMaxLength, const QString& aPrompt, QWidget* aParent) {
    auto* e = new QLineEdit(aParent);
    e->setObjectName(aName);
    e->setMaxLength(aMaxLength);
    e->setPlaceholderText(aPrompt);
    e->setMinimumHeight(34);
    return e;
}

QCheckBox* DocCheck(const QString& aName, const QString& aText, QWidget* aParent) {
    auto* c = new QCheckBox(aText, aParent);
    c->setObjectName(aName);
    TAppStyle::SetTextColor(c, TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33)));
    return c;
}

// A binding that writes a value to the button's text. It holds the bare button pointer, so it must
// not be used after the button is gone.
TBindSource::TCustomBinding DocButtonText(QAbstractButton* aButton) {
    return TBindSource::TCustomBinding{QMetaType::fromType<QString>(),
                                       [aButton](const QVariant& v) { aButton->setText(v.toString()); }, {}};
}

void EndSearchOf(TFrameSearchWithButtonAndPopup* aPicker) {
    // Accepts a null picker, and ends only a search that is running.
    if (aPicker && aPicker->IsSearching()) aPicker->EndSearch();
}

}  // namespace DocEditorParts

// ---------------------------------------------------------------- the skeleton

namespace {
constexpr int kDocEditorRowHeight = 84;
}

TDocEditorSkeleton::TDocEditorSkeleton(QWidget* aOwner, const TDocEditorTraits& aTraits, TViewModelDocRecordCRUD* aRecordVM,
                                       iDestroyFrame* aDestroyFrame)
    : TfrFrame(aOwner), FTraits(aTraits), FRecordVM(aRecordVM), FDestroyFrame(aDestroyFrame) {
    setObjectName(aTraits.Screen);
    // The frame becomes the view model's parent and so deletes it; the caller must not. The
    // pointer is used at once, so it cannot be null.
    FRecordVM->setParent(this);
    WatchTasks(&FRecordVM->Tasks());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    setPalette(pal);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    gplBackground = new QWidget(this);
    gplBackground->setObjectName(QStringLiteral("gplBackground"));
    root->addWidget(gplBackground);
    FLayout = new QVBoxLayout(gplBackground);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);

    frmHeader = new TFrameHeader(gplBackground, false, TPhotoKind::Generic, TPhotoShape::Rectangle);
    frmHeader->setObjectName(QStringLiteral("frmHeader"));
    frmHeader->setFixedHeight(kDocEditorRowHeight);
    frmHeader->ConfigForNoSearch();
    frmHeader->SetFClassName(aTraits.ClassName);
    frmHeader->SetNewObjectTitle(aTraits.NewTitle);
    FLayout->addWidget(frmHeader);

    frmNavigation = new TFrameNavigation(gplBackground);
    frmNavigation->setObjectName(QStringLiteral("frmNavigation"));
    frmNavigation->FiNavigation = this;
    frmNavigation->setFixedHeight(kDocEditorRowHeight);
    frmNavigation->hide();
    FLayout->addWidget(frmNavigation);

    tcTabs = new QTabWidget(gplBackground);
    tcTabs->setObjectName(QStringLiteral("tcTabs"));
    // The pages stay disabled until a record is shown; RefreshFrame and NewOption enable them.
    tcTabs->setEnabled(false);
    FLayout->addWidget(tcTabs, 1);

    FDetailScroll = new QScrollArea;
    FDetailScroll->setObjectName(QStringLiteral("tiDetail"));
    FDetailScroll->setWidgetResizable(true);
    FDetailScroll->setFrameShape(QFrame::NoFrame);
    FDetailPage = new QWidget(FDetailScroll);
    FDetailLayout = new QVBoxLayout(FDetailPage);
    FDetailLayout->setContentsMargins(24, 12, 24, 12);
    FDetailLayout->setSpacing(8);
    // This stretch stays the last item and pushes the blocks to the top; AddToDetail counts on it.
    FDetailLayout->addStretch(1);
    FDetailScroll->setWidget(FDetailPage);
    tcTabs->addTab(FDetailScroll, aTraits.Tabs.value(0, QStringLiteral("Detalhe")));

    // The blocks follow every record the view model shows, before the old
    // one goes.
    connect(FRecordVM, &TViewModelDocRecordCRUD::RecordChanged, this, [this] { RefreshFrame(); });
}

TDocEditorSkeleton::~TDocEditorSkeleton() = default;

// Inserts just before the closing stretch, so blocks keep the order they were added in. With only
// the stretch the count is 1 and the first block goes to 0, the next to 1.
void TDocEditorSkeleton::AddToDetail(QWidget* aBlock) { FDetailLayout->insertWidget(FDetailLayout->count() - 1, aBlock); }

void TDocEditorSkeleton::AddPage(const QString& aObjectName, QWidget* aPage) {
    // Taken before the tab is added, so it is the new page's own index. The detail page holds 0,
    // so the first page added here takes title 1; a title missing from the list comes out empty.
    const int index = tcTabs->count();
    aPage->setObjectName(aObjectName);
    tcTabs->addTab(aPage, FTraits.Tabs.value(index));
}

// Only the pointer is kept, so the block must live as long as the frame refreshes or checks it.
// Blocks are refreshed in the order they were added.
void TDocEditorSkeleton::AddBlock(iDocEditorBlock* aBlock) { FBlocks.push_back(aBlock); }

void TDocEditorSkeleton::Start(const TDBObject* aGiven) {
    // The last position is the tab count less one: three tabs give positions 0 to 2. A page added
    // later would not be counted.
    frmMenuOptions = new TFrameMenuOptions(gplBackground, FTraits.OptionBarAtCreation, TMode::Normal, 0, tcTabs->count() - 1,
                                           true, false, false, true);
    frmMenuOptions->setObjectName(QStringLiteral("frmMenuOptions"));
    frmMenuOptions->FMenuOptions = this;
    FLayout->addWidget(frmMenuOptions);

    qint64 id = 0;
    // Only an object of the editor's own class names the record to open. Nothing given, or an
    // object of another class, leaves the id at 0 and starts a new record.
    if (aGiven && aGiven->ClassMeta().ClassName() == FTraits.ClassName) {
        const TFieldMeta* key = aGiven->ClassMeta().KeyField();
        // The key readers are handed a non-const pointer; the object is only read here.
        auto* given = const_cast<TDBObject*>(aGiven);
        id = key->Kind == TFieldKind::Int32 ? key->Int32(given) : key->Int64(given);
    }
    LoadRecord(id);
}

qint64 TDocEditorSkeleton::RecordId() const { return FRecordVM->RecordId(); }

void TDocEditorSkeleton::LoadRecord(qint64 aId) {
    // Drops a load still running, so that its late answer does not replace the record asked for
    // now.
    FRecordVM->CancelLoad();
    if (aId == 0) {
        // The record must exist before the steps are set up and the blocks are filled. The state
        // is set last, since RefreshFrame puts the option bar to Unchanged.
        FRecordVM->NewRecord();
        NewOption();
        RefreshFrame();
        Update(TStateObj::New);
        gplBackground->setEnabled(true);
        return;
    }
    // Nothing can be edited or saved until the answer comes; the callback enables the editor again
    // on success and on failure.
    gplBackground->setEnabled(false);
    FRecordVM->LoadRecord(aId, [this](const QString& aError) {
        gplBackground->setEnabled(true);
        if (!aError.isEmpty()) {
            ShowLoadFailed(aError);
            return;
        }
        Update(TStateObj::Unchanged);
    });
}

void TDocEditorSkeleton::ShowLoadFailed(const QString& aText) {
    // Nothing to edit or save.
    frmMenuOptions->ChangeModeAndState(TMenuState::Empty, TMode::Normal);
    frmMenuOptions->btnSave->setEnabled(false);
    if (FTraits.LoadFailure == TDocEditorTraits::TLoadFailure::ErrorPopup)
        ShowBaseErrorMessage(aText);
    else
        ShowBaseInfoMessage(aText);
}

void TDocEditorSkeleton::RefreshFrame() {
    TDBObject* record = FRecordVM->Record();
    if (!record) {
        // Without a record only the header is cleared; the blocks keep what they show.
        frmHeader->RefreshFrame(nullptr, false, nullptr);
        return;
    }
    const qint64 id = RecordId();
    // A new record keeps the header's title for a new record.
    if (id != 0) frmHeader->RefreshFrame(record, false, nullptr);
    tcTabs->setEnabled(true);
    for (iDocEditorBlock* b : FBlocks) b->RefreshBlock(record);
    TMode mode = TMode::Normal;
    // The wizard is for a new record with more than one page. A new record with a single page is
    // edited in Normal mode.
    if (id != 0) {
        if (FTraits.RefreshClearsSteps) frmNavigation->ClearNavigationItem();
    } else if (tcTabs->count() > 1) {
        mode = TMode::Wizard;
    }
    // The option bar is made only in Start, so a refresh may come before it exists.
    if (frmMenuOptions) {
        frmMenuOptions->ChangeModeAndState(TMenuState::Unchanged, mode);
        // In the wizard the save button is left to the option bar; only in Normal mode does it
        // follow the user's changes. Update keeps the same rule.
        if (mode == TMode::Normal) frmMenuOptions->btnSave->setEnabled(HasUserChanges());
    }
}

bool TDocEditorSkeleton::ValidateFrame(QString& aErrorInfo) { return FRecordVM->ValidateRequiredColunms(aErrorInfo); }

// Runs the checks in the order the traits list them and stops at the first failure, whose text
// stays in aErrorInfo. "Record" means the view model's required columns; another name runs every
// block that bears it, and a name no block bears checks nothing.
bool TDocEditorSkeleton::RunChecks(QString& aErrorInfo) {
    aErrorInfo.clear();
    for (const QString& check : FTraits.Checks) {
        if (check == QLatin1String("Record")) {
            if (!ValidateFrame(aErrorInfo)) return false;
            continue;
        }
        for (iDocEditorBlock* b : FBlocks)
            if (b->BlockName() == check && !b->ValidateFrame(aErrorInfo)) return false;
    }
    return true;
}

void TDocEditorSkeleton::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    // Every state but Unchanged counts as a change, so a new record can be saved before anything
    // is typed.
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    if (frmMenuOptions && frmMenuOptions->Mode() == TMode::Normal) frmMenuOptions->btnSave->setEnabled(HasUserChanges());
}

void TDocEditorSkeleton::NewOption() {
    tcTabs->setCurrentIndex(0);
    if (tcTabs->count() < 2) {
        // With a single page there are no steps to show, so the header stays visible but disabled.
        frmHeader->setEnabled(false);
    } else {
        FWizard = true;
        frmHeader->hide();
        frmNavigation->show();
        frmNavigation->InitFrame(tcTabs, false);
        frmNavigation->ResetPosition();
        // With the tab bar hidden, pages change only through the steps, which keeps tabs,
        // navigation and option bar at the same position.
        tcTabs->tabBar()->hide();
    }
    tcTabs->setEnabled(true);
}

void TDocEditorSkeleton::NextOption() {
    // Stays on the last page: with three tabs, index 2 gives 3 >= 3 and nothing moves. The option
    // bar then takes its position from the navigation, so the navigation must move first.
    if (tcTabs->currentIndex() + 1 >= tcTabs->count()) return;
    tcTabs->setCurrentIndex(tcTabs->currentIndex() + 1);
    frmNavigation->Next();
    frmMenuOptions->SetPosition(frmNavigation->PositionValue());
}

void TDocEditorSkeleton::BackOption() {
    if (tcTabs->currentIndex() <= 0) return;
    tcTabs->setCurrentIndex(tcTabs->currentIndex() - 1);
    frmNavigation->Back();
    frmMenuOptions->SetPosition(frmNavigation->PositionValue());
}

void TDocEditorSkeleton::NavigationClick(int aIndex) {
    tcTabs->setCurrentIndex(aIndex);
    frmNavigation->SetPositionValue(aIndex);
    frmMenuOptions->SetPosition(frmNavigation->PositionValue());
}

// Undoes what NewOption set up and returns to the first page. It is used after a new record's
// first save and when changes are dropped.
void TDocEditorSkeleton::TabsOnTop() {
    FWizard = false;
    tcTabs->tabBar()->show();
    tcTabs->setCurrentIndex(0);
    frmHeader->show();
    frmHeader->setEnabled(true);
    frmNavigation->hide();
    frmNavigation->ResetPosition();
    tcTabs->setEnabled(true);
}

void TDocEditorSkeleton::CancelNewOption() { DestroyFrame(parentWidget()); }

void TDocEditorSkeleton::CancelEditOption() {
    // Only Modified leads to a reload; in any other state, New included, cancelling closes the
    // editor.
    if (FStateObj != TStateObj::Modified) {
        DestroyFrame(parentWidget());
        return;
    }
    // The changes go: the record is read again.
    TabsOnTop();
    LoadRecord(RecordId());
}

void TDocEditorSkeleton::EditOption() {
    if (FTraits.EditSwitchesToModified && RecordId() != 0)
        frmMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
}

void TDocEditorSkeleton::SaveOption() {
    // A second click during a save does nothing, so one record is not saved twice at once.
    if (!FRecordVM->Record() || FRecordVM->IsSaving()) return;
    QString failed;
    if (!RunChecks(failed)) {
        ShowBaseInfoMessage(failed);
        return;
    }
    // Remembered now, because after a successful save the record has its id and no longer looks
    // new.
    const bool wasNew = RecordId() == 0;
    gplBackground->setEnabled(false);
    StartCursor();
    // A record changed elsewhere meanwhile is read again.
    const qint64 id = RecordId();
    const auto reopen = RefusedSave::ReadAgain(id, frmMenuOptions->btnSave, [this](qint64 aId) { LoadRecord(aId); });
    // The first callback brings the save's result, the second the text of an exception. Both
    // enable the editor and restore the cursor before showing anything, so the user is never left
    // with a locked editor.
    FRecordVM->SaveUpdateAndReload(
        [this, wasNew, id, reopen](bool aSuccess, const QString& aMessage) {
            gplBackground->setEnabled(true);
            StopCursor();
            if (!aSuccess) {
                RefusedSave::Answer(RefusedSave::AfterOf(id, aMessage), TViewModelDocRecordCRUD::RefusalText(aMessage),
                                    [this](const QString& aText) { ShowBaseInfoMessage(aText); }, reopen);
                return;
            }
            // Leaves the wizard first, so that the saved record is shown with its tabs and header.
            if (wasNew) TabsOnTop();
            Update(TStateObj::Unchanged);
            // Read again, as the id captured before the save is 0 for a new record. Lists and the
            // Saved signal need the one it has now.
            const qint64 id = RecordId();
            // Open lists of series and types read them again.
            BroadcastRefreshGenericSearch(TSearchType::DocSettDocSct, int(id), FTraits.ClassName,
                                          wasNew ? TSearchUpdateType::Add : TSearchUpdateType::Update);
            emit Saved(id);
        },
        [this, id, reopen](const QString& aText) {
            gplBackground->setEnabled(true);
            StopCursor();
            // This uses the id from before the save, the one the attempt was made with. The traits
            // choose only the kind of popup.
            RefusedSave::Answer(RefusedSave::AfterOf(id, aText), aText,
                                [this](const QString& aShown) {
                                    if (FTraits.SaveException == TDocEditorTraits::TSaveException::ErrorPopup)
                                        ShowBaseErrorMessage(aShown);
                                    else
                                        ShowBaseInfoMessage(aShown);
                                },
                                reopen);
        });
}

// True while a save runs; a load does not count.
bool TDocEditorSkeleton::IsLoadingData() const { return FRecordVM->IsSaving(); }

void TDocEditorSkeleton::DestroyFrame(QWidget* aContainer) {
    // A load is cancelled even if the editor then stays open because of a save.
    FRecordVM->CancelLoad();
    // A save that runs ends first: the tab stays.
    if (FRecordVM->IsSaving() || FClosing) return;
    // Set before the call, so a second request while closing does not destroy the frame twice.
    FClosing = true;
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(aContainer ? aContainer : parentWidget());
}
