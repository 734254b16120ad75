// The prospect editor: construction, loading, the display routine, the
// wizard of a new prospect, the edit state, saving and the refresh from
// outside. The commercial tab is in Frame.Prospec.CRUDV2.Commercial.cpp, the
// deal commands in Frame.Prospec.CRUDV2.Deal.cpp.

#include "Frame.Prospec.CRUDV2.h"

#include "Crm.Widgets.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.HeaderProspecV2.h"
#include "Frame.MenuOptions.h"
#include "Frame.Navigation.h"
#include "Record.RefusedSave.h"
#include "Ui.GlyphButton.h"
#include "Sys.BindSource.h"
#include "Sys.VarPermissions.h"
#include "SysMisc.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Prospec.CRUDV2.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// CanWrite asks for this permission before a save. The notes tab is given the same number as its
// EditPermission, so both have to change together.
constexpr quint16 kEditProspects = 151;
// SaveOption compares with this text exactly. It must stay equal to kNoneText in
// Frame.Prospec.Parts.cpp, which the "Não tem" boxes write into the record; otherwise a
// switched-off field would be checked as an e-mail or a phone number.
const QString kNone = QStringLiteral("Não tem");

// Any object that is neither of the two types gives 0, as does a prospect without an id, and Load
// takes 0 as the request for a new prospect. The constructor therefore tests for null itself, so
// that "nothing" does not open the wizard.
qint64 IdOfEntity(const TDBObject* aEntity) {
    if (const auto* p = dynamic_cast<const TProspec*>(aEntity)) return p->Id();
    if (const auto* v = dynamic_cast<const TProspecView*>(aEntity)) return v->Id();
    return 0;
}

}  // namespace

TFrameProspecCRUDV2::TFrameProspecCRUDV2(QWidget* aParent, const TDBObject* aEntity, iDestroyFrame* aDestroyFrame,
                                         TSetTitle aFrameSetTitle, TShortcut aFrameShortcut, TShortcut /*aFrameRGPD*/,
                                         TCredits aFrameShortcutCredits, TProspecEditorParts aParts)
    : TfrFrame(aParent),
      frmHeaderProspecV2(new TFrameHeaderProspecV2(this)),
      frmNavigation(new TFrameNavigation(this)),
      tcProspec(new QTabWidget(this)),
      tiEntity(new QWidget()),
      tiCommercialManagement(new QWidget()),
      tiNotify(new QWidget()),
      frmMenuOptions(new TFrameMenuOptions(this, TMenuState::Unchanged, TMode::Normal, 0, 1, true, false, false, false)),
      FDestroyFrame(aDestroyFrame),
      FFrameSetTitle(std::move(aFrameSetTitle)),
      FFrameShortcut(std::move(aFrameShortcut)),
      FFrameShortcutCredits(std::move(aFrameShortcutCredits)),
      FParts(std::move(aParts)),
      FVMProspecCRUD(new TViewModelProspecCRUDV2(this)),
      FBindProspec(new TBindSource(this)) {
    SetHasUserChanges(false);
    // The two bars call back into this frame through these pointers: step clicks reach
    // NavigationClick, and the option bar reaches NewOption, SaveOption and the other iMenuOptions
    // methods.
    frmNavigation->FiNavigation = this;
    frmMenuOptions->FMenuOptions = this;
    FVMProspecCRUD->SetObserver(this);
    connect(FVMProspecCRUD, &TViewModelProspecCRUDV2::ProspecBound, this, &TFrameProspecCRUDV2::Rebind);
    WatchTasks(&FVMProspecCRUD->Tasks());

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    frmHeaderProspecV2->setFixedHeight(84);
    rows->addWidget(frmHeaderProspecV2);
    frmNavigation->setFixedHeight(84);
    frmNavigation->hide();
    rows->addWidget(frmNavigation);
    rows->addWidget(tcProspec, 1);
    rows->addWidget(frmMenuOptions);

    tcProspec->setDocumentMode(true);
    tcProspec->addTab(tiEntity, QStringLiteral("Dados Pessoais"));
    tcProspec->addTab(tiCommercialManagement, QStringLiteral("Gestão Comercial"));
    tcProspec->addTab(tiNotify, QStringLiteral("Notas"));
    // Stays off until ShowProspec or NewOption has a prospect to show, so nothing can be typed
    // while a load is still running.
    tcProspec->setEnabled(false);

    connect(frmHeaderProspecV2, &TFrameHeaderProspecV2::FlameClicked, this, &TFrameProspecCRUDV2::FlameClick);
    connect(frmHeaderProspecV2, &TFrameHeaderProspecV2::CustomIdClicked, this, &TFrameProspecCRUDV2::CustomIdClick);
    connect(frmHeaderProspecV2, &TFrameHeaderProspecV2::MenuClicked, this, &TFrameProspecCRUDV2::OpenMoreOptions);

    // Personal data, in a scroll box.
    FEntityScroll = new QScrollArea(tiEntity);
    FEntityScroll->setWidgetResizable(true);
    FEntityScroll->setFrameShape(QFrame::NoFrame);
    // A part supplied by the main window wins; without one the built-in TCrmPersonalData is used.
    // Either way frmEntity is not null from here on, which is why it is used without a check,
    // unlike FfrmNotAccCRUD.
    frmEntity = FParts.PersonalData ? FParts.PersonalData(FEntityScroll, this) : new TCrmPersonalData(FEntityScroll, this);
    FEntityScroll->setWidget(frmEntity->Widget());
    auto* entityRows = new QVBoxLayout(tiEntity);
    entityRows->setContentsMargins(0, 0, 0, 0);
    entityRows->addWidget(FEntityScroll);

    // Notes.
    // Notes: comments only (no access blocks on a prospect).
    TNotesTabHost notesHost;
    notesHost.Observer = this;
    notesHost.Mode = TNotesTabMode::CommentsOnly;
    notesHost.EditPermission = 151;
    notesHost.SetTitle = [this](const QString& aCount) { ShowNotesCaption(aCount); };
    FfrmNotAccCRUD = FParts.NotesTab ? FParts.NotesTab(tiNotify, notesHost) : nullptr;
    auto* notesRows = new QVBoxLayout(tiNotify);
    notesRows->setContentsMargins(0, 0, 0, 0);
    if (FfrmNotAccCRUD) {
        FfrmNotAccCRUD->Widget()->setObjectName(QStringLiteral("NotAcc"));
        notesRows->addWidget(FfrmNotAccCRUD->Widget());
    } else {
        notesRows->addWidget(TUnbuilt::MakePlaceholder(
            tiNotify, TUnbuiltPlace{NotesTab::PlaceholderName, QStringLiteral("Ficha de prospect: separador Notas")},
            QStringLiteral("As notas do prospect.")));
    }
    // The notes list is read when its tab is first opened. Until then RefreshNotes asks with false
    // as its second argument, and the IsLoaded test keeps later visits to the tab from reading the
    // list again.
    connect(tcProspec, &QTabWidget::currentChanged, this, [this] {
        if (tcProspec->currentWidget() == tiNotify && FfrmNotAccCRUD && !FfrmNotAccCRUD->IsLoaded())
            FfrmNotAccCRUD->RefreshFrame(NotesEntityOf(FVMProspecCRUD->Prospec()), true);
    });

    // These must run before Load. For id 0, Load goes through NewOption and ShowProspec inside
    // this constructor, and those use gplCommercial, gplFollowUp and lblDateNextContact, which
    // start as null, without checking them.
    BuildCommercialTab();
    BuildDealMenu();
    BuildLossLayer();
    BuildStageDialog();
    BuildRescheduleDialog();

    // Nothing to save or to close a deal on until a prospect is shown.
    frmMenuOptions->btnSave->setEnabled(false);
    frmHeaderProspecV2->btnMenu->setEnabled(false);
    if (aEntity) Load(IdOfEntity(aEntity));
}

// The bind source is a child object and outlives this body, so it lets go of the view model's
// decor here instead of relying on the order in which Qt deletes the children.
TFrameProspecCRUDV2::~TFrameProspecCRUDV2() {
    FBindProspec->SetActive(false);
    FBindProspec->SetDataObject(nullptr);
}

qint64 TFrameProspecCRUDV2::EntityId() const { return FVMProspecCRUD ? FVMProspecCRUD->ProspecId() : 0; }

// Runs on the view model's ProspecBound signal. The binding is off while the decor is exchanged,
// and the old decor must not be used after this.
void TFrameProspecCRUDV2::Rebind() {
    FBindProspec->SetActive(false);
    FBindProspec->SetDataObject(FVMProspecCRUD->ProspecDecor());
    FBindProspec->SetActive(true);
}

// Id 0 is handled at once and opens the wizard; any other id is read in the background and shown
// in the callback. Update comes last on both paths, because ShowProspec sets the bar's mode, which
// Update tests, and fills the fields that the baseline is taken from.
void TFrameProspecCRUDV2::Load(qint64 aId) {
    if (aId == 0) {
        FVMProspecCRUD->NewProspec();
        NewOption();
        Update(TStateObj::New);
        return;
    }
    // A FollowUpError does not undo the load: the prospect is shown first and the message comes
    // after it. When the load itself fails only the message appears, and the editor stays as it
    // was.
    FVMProspecCRUD->Load(
        aId,
        [this](const TViewModelProspecCRUDV2::TOutcome& aOutcome) {
            RefreshNotes();
            ShowProspec();
            Update(TStateObj::Unchanged);
            if (!aOutcome.FollowUpError.isEmpty()) ShowBaseErrorMessage(aOutcome.FollowUpError);
        },
        [this](const QString& aText) { ShowBaseErrorMessage(aText); });
}

// Draws the whole editor from the view model's current prospect, and is called again after a load,
// a save or a refresh. The id decides the form: 0 gives wizard mode and the title "Novo prospect",
// while 42 gives normal mode and the title "PRS42". Without a prospect only the header is cleared
// and its menu switched off.
void TFrameProspecCRUDV2::ShowProspec() {
    TProspec* p = FVMProspecCRUD->Prospec();
    frmHeaderProspecV2->btnMenu->setEnabled(p != nullptr);
    if (!p) {
        frmHeaderProspecV2->RefreshFrame(nullptr);
        return;
    }
    frmHeaderProspecV2->RefreshFrame(p);
    tcProspec->setEnabled(true);
    frmEntity->RefreshFrame(p);
    // A prospect has a code once saved: before, its tab reads what it is.
    if (FFrameSetTitle) FFrameSetTitle(p->Id() != 0 ? QStringLiteral("%1%2").arg(QStringLiteral("PRS")).arg(p->Id()) : NewProspectTitle);
    if (p->Id() == 0) {
        frmMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Wizard);
    } else {
        frmNavigation->ClearNavigationItem();
        frmMenuOptions->ChangeModeAndState(TMenuState::Unchanged, TMode::Normal);
        // Takes back what the wizard did: NextOption switched the notes tab off, and NewOption hid
        // the two follow-up widgets.
        tcProspec->setTabEnabled(2, true);
        gplFollowUp->show();
        lblDateNextContact->show();
    }
    frmHeaderProspecV2->show();
    frmNavigation->hide();
    // A prospect that became a member is kept as it was converted.
    const bool converted = p->CustomId() != nullptr;
    // Also needed when the answer is false, since the same editor may have shown the prospect as
    // converted before and would otherwise stay locked.
    frmEntity->SetReadOnly(converted);
    gplCommercial->setEnabled(!converted);
    SetUpMoreOptions();
    ShowFollowUp();
    UpdateEffects(tcProspec);
}

// Sets up the two-step wizard on tabs 0 and 1, with the notes tab hidden. ShowProspec has to come
// before the rest, because it shows the header and hides the step bar, and the lines below turn
// both around.
void TFrameProspecCRUDV2::NewOption() {
    tcProspec->setTabVisible(2, false);
    ShowProspec();
    tcProspec->setCurrentIndex(0);
    frmHeaderProspecV2->hide();
    frmNavigation->show();
    frmNavigation->ClearNavigationItem();
    frmNavigation->InitFrame(tcProspec, false);
    frmNavigation->ResetPosition();
    frmMenuOptions->SetPosition(0);
    gplFollowUp->hide();
    lblDateNextContact->hide();
    // Without the tab bar the user moves only by the step bar and the option bar, so the page
    // shown and the position of the two bars stay together.
    tcProspec->tabBar()->hide();
    tcProspec->setEnabled(true);
    UpdateEffects(this);
}

// Moves the page, the step bar and the option bar together, and only within pages 0 and 1. Forward
// from 0 gives 1; forward from 1 would give 2 and back from 0 would give -1, so in both cases
// nothing moves. The option bar is off during the step and is switched on again in every case.
void TFrameProspecCRUDV2::WizardStep(bool aForward) {
    frmMenuOptions->setEnabled(false);
    const int index = tcProspec->currentIndex() + (aForward ? 1 : -1);
    if (index >= 0 && index < 2) {
        tcProspec->setCurrentIndex(index);
        aForward ? frmNavigation->Next() : frmNavigation->Back();
        frmMenuOptions->SetPosition(frmNavigation->PositionValue());
    }
    frmMenuOptions->setEnabled(true);
    UpdateEffects(frmMenuOptions);
}

void TFrameProspecCRUDV2::NextOption() {
    tcProspec->setTabEnabled(2, false);
    WizardStep(true);
}

void TFrameProspecCRUDV2::BackOption() { WizardStep(false); }

void TFrameProspecCRUDV2::NavigationClick(int aIndex) {
    if (aIndex < 0 || aIndex >= tcProspec->count()) return;
    tcProspec->setCurrentIndex(aIndex);
    frmMenuOptions->SetPosition(frmNavigation->PositionValue());
}

// Runs after the first save, when the prospect has its id. ShowProspec then takes its normal
// branch and moves the option bar out of wizard mode, which Update needs afterwards to set the
// buttons. The user lands on the commercial tab, index 1.
void TFrameProspecCRUDV2::LeaveWizard() {
    tcProspec->tabBar()->show();
    tcProspec->setCurrentIndex(1);
    frmHeaderProspecV2->show();
    frmNavigation->hide();
    ShowProspec();
    tcProspec->setTabVisible(1, true);
    tcProspec->setTabVisible(2, true);
    tcProspec->setEnabled(true);
}

void TFrameProspecCRUDV2::CancelNewOption() {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

void TFrameProspecCRUDV2::CancelEditOption() {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

// A prospect without an id is in the wizard, whose mode must not be replaced by the normal one.
void TFrameProspecCRUDV2::EditOption() {
    if (EntityId() != 0) frmMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
}

void TFrameProspecCRUDV2::CloseOption() { DestroyFrame(parentWidget()); }

// The argument is not used: what the owner is told to destroy is this frame's parent. A running
// load is cancelled first, so it has no editor to answer to.
void TFrameProspecCRUDV2::DestroyFrame(QWidget*) {
    FVMProspecCRUD->Tasks().Cancel(QStringLiteral("load"));
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

const TDBObject* TFrameProspecCRUDV2::ChangesRecord() const { return FVMProspecCRUD ? FVMProspecCRUD->Prospec() : nullptr; }

// Reached from field edits through the observer, and called directly after a load, a save or a
// refresh. Those direct calls must come after the fields are filled, as Unchanged and New also
// take the baseline that later changes are measured against.
void TFrameProspecCRUDV2::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    if (aStateObj == TStateObj::Unchanged) SetHasUserChanges(false);
    else SetHasUserChanges(true);
    // What was loaded or made new: a change is told from it.
    if (aStateObj == TStateObj::Unchanged || aStateObj == TStateObj::New) TakeChangesBaseline();
    // In the wizard the buttons stay as ChangeModeAndState set them; the save button and the deal
    // commands follow the edit state only in normal mode.
    if (frmMenuOptions->Mode() != TMode::Normal) return;
    const bool changed = HasUserChanges();
    frmMenuOptions->btnSave->setEnabled(changed);
    // A deal is closed on what was saved.
    if (lbiWin) lbiWin->setEnabled(!changed);
    // The menu entries start as null and an update may come before they exist, hence the test.
    // After an edit, saving is on while won, lost and the header's link are off; after a save it
    // is the other way round.
    if (lbiLost) lbiLost->setEnabled(!changed);
    frmHeaderProspecV2->SetLinkAllowed(!changed);
    UpdateEffects(frmMenuOptions);
}

// Tells the user about the refusal itself, so a caller only has to return.
bool TFrameProspecCRUDV2::CanWrite() {
    if (TSysVarPermissions::HasRolesUIPermission(kEditProspects)) return true;
    ShowBaseInfoMessage(QStringLiteral("Utilizador sem permissões para esta operação."));
    return false;
}

// Locks the editor while a write or a refresh runs, so the record cannot be edited meanwhile. Both
// callbacks of the request have to call EndWrite, or the editor stays locked.
void TFrameProspecCRUDV2::BeginWrite() {
    frmHeaderProspecV2->setEnabled(false);
    tcProspec->setEnabled(false);
    frmMenuOptions->setEnabled(false);
}

// Enabling a parent does not enable children that were switched off on their own, so btnSave or
// the commercial panel of a converted prospect stays off here.
void TFrameProspecCRUDV2::EndWrite() {
    frmHeaderProspecV2->setEnabled(true);
    tcProspec->setEnabled(FVMProspecCRUD->Prospec() != nullptr);
    frmMenuOptions->setEnabled(true);
    UpdateEffects(this);
}

// The id is read at the time of the call. After the first save this must therefore wait until the
// view model holds the saved prospect, or open lists would be told to add id 0.
void TFrameProspecCRUDV2::Broadcast(TSearchUpdateType aUpdateType) {
    if (FParts.RefreshGenericSearch)
        FParts.RefreshGenericSearch(TSearchType::Prospec, EntityId(), QStringLiteral("TProspecView"), aUpdateType);
}

// A blank message counts as none: success with "" gives an empty text and no message box, and a
// refusal with only spaces gives the fixed text. Any other message is returned as it came,
// untrimmed.
QString TFrameProspecCRUDV2::WriteMessage(bool aSuccess, const QString& aMessage) {
    if (!aMessage.trimmed().isEmpty()) return aMessage;
    return aSuccess ? QString() : QStringLiteral("Ocorreu um erro na gravação!");
}

void TFrameProspecCRUDV2::ShowWriteMessage(bool aSuccess, const QString& aMessage) {
    const QString text = WriteMessage(aSuccess, aMessage);
    if (!text.isEmpty()) ShowBaseInfoMessage(text);
}

// Checks the permission, the e-mail and cell phone, then the required fields, and only then locks
// the editor and sends the record. Each failed check shows its own message and returns with
// nothing sent.
void TFrameProspecCRUDV2::SaveOption() {
    if (!CanWrite()) return;
    TProspec* p = FVMProspecCRUD->Prospec();
    if (!p) return;
    // A field switched off holds "Não tem" and is not checked.
    QString email = p->Email().ValueOrDefault();
    bool emailOk = true;
    // The marker is compared before the spaces are removed, because "Não tem" contains one itself:
    // stripped, it would become "Nãotem" and fail as an e-mail.
    if (email != kNone) {
        email.remove(QLatin1Char(' '));
        emailOk = TSysMisc::IsValidEmail(email);
    }
    const QString cell = p->CellPhone().ValueOrDefault();
    const bool cellOk = cell == kNone || TSysMisc::IsValidCellPhone(cell);
    // Both fields wrong is tested first, so the user gets one message for the two and not one
    // after another.
    if (!emailOk && !cellOk) {
        ShowBaseInfoMessage(QStringLiteral(
            "Os campos email e telemóvel não são válidos.\r\nSe não tiver, desabilite-os clicando nos botões ao lado."));
        return;
    }
    if (!emailOk) {
        ShowBaseInfoMessage(QStringLiteral("O campo email não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado."));
        return;
    }
    if (!cellOk) {
        ShowBaseInfoMessage(
            QStringLiteral("O campo Telemóvel não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado."));
        return;
    }
    // What is stored is the e-mail that was checked.
    if (email != p->Email().ValueOrDefault()) {
        // The record is changed directly, past the form's decor, so the form has to be refreshed
        // to show the e-mail without its spaces.
        p->SetEmail(email);
        frmEntity->RefreshFrame(p);
    }
    QString errorInfo;
    if (!frmEntity->ValidateFrame(errorInfo)) {
        ShowBaseInfoMessage(errorInfo);
        return;
    }
    // Only after the last check, since the returns above do not call EndWrite.
    BeginWrite();
    FVMProspecCRUD->SaveUpdateAndReload(
        [this](const TViewModelProspecCRUDV2::TOutcome& aOutcome) {
            EndWrite();
            if (!aOutcome.Success) {
                // The service answered but refused. The screen is not redrawn here, so what the
                // user typed is still there to correct.
                AnswerRefusedSave(aOutcome.Message, [this](const QString& aText) { ShowBaseInfoMessage(aText); });
                return;
            }
            ShowWriteMessage(true, aOutcome.Message);
            if (aOutcome.WasNew) {
                // LeaveWizard already calls ShowProspec and moves to tab 1. RefreshNotes comes
                // after it, now with a saved prospect, and finds the notes tab not current, so it
                // asks for the count alone.
                LeaveWizard();
                RefreshNotes();
                Update(TStateObj::Unchanged);
                Broadcast(TSearchUpdateType::Add);
            } else {
                ShowProspec();
                Update(TStateObj::Unchanged);
                Broadcast(TSearchUpdateType::Update);
            }
            if (!aOutcome.FollowUpError.isEmpty()) ShowBaseErrorMessage(aOutcome.FollowUpError);
        },
        [this](const QString& aText) {
            EndWrite();
            AnswerRefusedSave(aText, [this](const QString& aShown) { ShowBaseErrorMessage(aShown); });
        });
}

// The reading again goes through Load, so the fields, the bar's mode and the change baseline are
// all renewed as when the editor was opened.
void TFrameProspecCRUDV2::AnswerRefusedSave(const QString& aText, const std::function<void(const QString&)>& aShow) {
    RefusedSave::AnswerAndRead(EntityId(), aText, aShow, frmMenuOptions->btnSave, [this](qint64 aId) { Load(aId); });
}

void TFrameProspecCRUDV2::RefreshProspec(int aProspecId) { RefreshProspecId(aProspecId); }

// Id 0 is turned away explicitly, as it would otherwise match an editor whose own EntityId is 0. A
// refresh replaces the record and ends in Unchanged, so edits not yet saved do not survive it.
void TFrameProspecCRUDV2::RefreshProspecId(qint64 aProspecId) {
    if (!FVMProspecCRUD->Prospec() || aProspecId == 0 || aProspecId != EntityId()) return;
    BeginWrite();
    FVMProspecCRUD->Refresh(
        [this](const TViewModelProspecCRUDV2::TOutcome& aOutcome) {
            EndWrite();
            ShowProspec();
            Update(TStateObj::Unchanged);
            Broadcast(TSearchUpdateType::Update);
            if (!aOutcome.FollowUpError.isEmpty()) ShowBaseErrorMessage(aOutcome.FollowUpError);
        },
        [this](const QString& aText) {
            EndWrite();
            ShowBaseErrorMessage(aText);
        });
}

void TFrameProspecCRUDV2::RefreshNotes() {
    // The list when its tab shows, else the count for the caption.
    if (FfrmNotAccCRUD)
        FfrmNotAccCRUD->RefreshFrame(NotesEntityOf(FVMProspecCRUD->Prospec()), tcProspec->currentWidget() == tiNotify);
}

// "7" gives "Notas (7)" and an empty count gives plain "Notas". The tab is addressed by its fixed
// index 2, so the order in which the constructor adds the tabs matters.
void TFrameProspecCRUDV2::ShowNotesCaption(const QString& aCount) {
    tcProspec->setTabText(2, aCount.isEmpty() ? QStringLiteral("Notas") : QStringLiteral("Notas (%1)").arg(aCount));
}

// The layer is a child of this frame, which deletes it; callers keep a plain pointer.
TOverlayPopup* TFrameProspecCRUDV2::MakeLayer(const QSize& aSize) {
    auto* layer = new TOverlayPopup(this, aSize, true);
    layer->setAutoFillBackground(false);
    return layer;
}

void TFrameProspecCRUDV2::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // OpenMoreOptions is called here while the menu is already showing, so it has to remain
    // callable in that state.
    if (IsMoreOptionsOpen()) OpenMoreOptions();
}
