/*
 * Builds and runs the editor of one staff person, whose differences by kind come from the info
 * table of the view model. The constructor builds the parts, then loads: an id opens the stored
 * record under tabs, no id starts the wizard. The view model holds the record, and its
 * RecordChanged signal leads to RefreshFrame, which hands the record to the parts and sets the
 * mode of the option bar. Loads and saves answer later through callbacks that first check that the
 * frame still exists. The mode, the two row heights and the change flag must move together, so the
 * order of calls in the save and replace paths matters.
 */
#include "Frame.StaffKind.CRUD.h"

#include "DB.Schema.h"
#include "Frame.Entity.h"
#include "Frame.EntitySwitch.h"
#include "Frame.HeaderEntity.h"
#include "Frame.Ident.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.Navigation.h"
#include "Frame.UserX.CRUD.h"
#include "Members.Layout.h"
#include "Members.Records.h"
#include "Record.RefusedSave.h"
#include "Screen.Open.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.UserX.CRUD.h"

#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The header search of each kind.
void ConfigureSearch(TFrameHeaderEntity& aHeader, TStaffKind aKind) {
    // Trainer leaves the switch and shares the call below it, so a value outside the listed kinds
    // would also get the trainer search.
    switch (aKind) {
        case TStaffKind::Staff: aHeader.ConfigureSearchForStaff(); return;
        case TStaffKind::Manager: aHeader.ConfigureSearchForManager(); return;
        case TStaffKind::Nutrio: aHeader.ConfigureSearchForNutrio(); return;
        case TStaffKind::SaleMan: aHeader.ConfigureSearchForSaleMan(); return;
        case TStaffKind::Trainer: break;
    }
    aHeader.ConfigureSearchForTrainer();
}

// A tab's scroll box, its content stacked from the top.
QVBoxLayout* ScrollTab(QTabWidget* aTabs, const char* aTab, const char* aScroll, const QString& aCaption) {
    // The scroll box has no parent until addTab takes it. The tab widget therefore holds the
    // scroll box, not the page: FTabs->widget(index) gives the scroll box, and a part created on
    // it moves to the page once it is added to the returned layout.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QString::fromLatin1(aScroll));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    page->setObjectName(QString::fromLatin1(aTab));
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(16, 8, 16, 8);
    lay->setSpacing(8);
    scroll->setWidget(page);
    aTabs->addTab(scroll, aCaption);
    return lay;
}

}  // namespace

// Build must come before Load, which initialises the parts without checking that they exist. The
// shortcut is not kept here: Build passes it on to the header.
TFrameStaffKindCRUD::TFrameStaffKindCRUD(QWidget* aOwner, TStaffKind aKind, TDBObject* aEntity, iDestroyFrame* aDestroyFrame,
                                         TFrameShortcut aFrameShortcut, TFrameShortcut aFrameRGPD)
    : TfrFrame(aOwner), FKind(aKind), FFrameRGPD(std::move(aFrameRGPD)), FDestroyFrame(aDestroyFrame) {
    Build(std::move(aFrameShortcut));
    Load(aEntity);
}

TFrameStaffKindCRUD::~TFrameStaffKindCRUD() {
    // The parts let go of the record before the view model frees it.
    FVM->disconnect(this);
}

void TFrameStaffKindCRUD::Build(TFrameShortcut aFrameShortcut) {
    const TStaffKindInfo& info = TViewModelStaffKindCRUD::Info(FKind);
    setObjectName(QString::fromLatin1(info.Frame));
    MembersLayout::PaintFrame(this);
    FVM = TViewModelStaffKindCRUD::Make(FKind, this);
    WatchTasks(&FVM->Tasks());
    // Connected before the parts exist, while RefreshFrame uses them unchecked. Nothing may change
    // the record until Build has finished.
    connect(FVM, &TViewModelStaffKindCRUD::RecordChanged, this, [this] { RefreshFrame(); });

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("rcBackground"));
    FBackground->setAutoFillBackground(true);
    // Without a valid colour in the settings the palette stays as it was.
    if (const QColor back = TAppStyle::SettingColor("FormBackgroundColor"); back.isValid()) {
        QPalette p = FBackground->palette();
        p.setColor(QPalette::Window, back);
        FBackground->setPalette(p);
    }
    root->addWidget(FBackground);
    auto* lay = new QVBoxLayout(FBackground);
    lay->setObjectName(QStringLiteral("gplBackground"));
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    FHeader = new QWidget(FBackground);
    FHeader->setFixedHeight(HeaderHeight);
    auto* head = new QVBoxLayout(FHeader);
    head->setContentsMargins(0, 0, 0, 0);
    // The opener's shortcut, when it gives one, with its caption.
    const QString shortcutText = aFrameShortcut ? QStringLiteral("Abrir pagamentos...") : QString();
    // The caption is worked out in its own statement because the shortcut is moved here, and a
    // test made after the move could find it empty.
    FHeaderEntity = new TFrameHeaderEntity(FHeader, shortcutText, std::move(aFrameShortcut), true, THeaderDetailType::TaxPayerNumber,
                                           info.RGPDButton, false, nullptr, QStringLiteral("TCustomView"));
    FHeaderEntity->setObjectName(QStringLiteral("frmHeaderEntity"));
    FHeaderEntity->setFixedHeight(HeaderHeight);
    // A person picked in the header search comes back through SearchEntity.
    FHeaderEntity->FSearchEntity = this;
    ConfigureSearch(*FHeaderEntity, FKind);
    // A record not yet saved has id 0, so the click does nothing for it, nor when the opener gave
    // no RGPD function.
    connect(FHeaderEntity->btnShowRGPD, &QAbstractButton::clicked, this, [this] {
        if (FFrameRGPD && FVM->Record() && FVM->RecordId() != 0) FFrameRGPD(FVM->Record());
    });
    head->addWidget(FHeaderEntity);
    lay->addWidget(FHeader);

    FNavRow = new QWidget(FBackground);
    // Height 0 hides the wizard's row. It and the header row trade heights: NewOption shows this
    // one, ShowNormalLayout the other.
    FNavRow->setFixedHeight(0);
    auto* navLay = new QVBoxLayout(FNavRow);
    navLay->setContentsMargins(0, 0, 0, 0);
    FNavigation = new TFrameNavigation(FNavRow);
    FNavigation->setObjectName(QStringLiteral("frmNavigation"));
    FNavigation->FiNavigation = this;
    navLay->addWidget(FNavigation);
    lay->addWidget(FNavRow);

    FTabs = new QTabWidget(FBackground);
    FTabs->setObjectName(QString::fromLatin1(info.TabControl));
    // Disabled until there is a record to edit; RefreshFrame or NewOption enables the tabs.
    FTabs->setEnabled(false);
    FTabs->setTabPosition(QTabWidget::North);
    // Tabs are addressed by the TTab values, so they must be added in the order of that enum.
    QVBoxLayout* entity = ScrollTab(FTabs, "tiEntity", "vsbEntity", QStringLiteral("Dados Pessoais"));
    FEntity = new TFrameEntity(FTabs->widget(tiEntity));
    FEntity->setObjectName(QStringLiteral("Entity"));
    entity->addWidget(FEntity);
    FEntityDisabled = new TFrameEntityDisabled(FTabs->widget(tiEntity));
    FEntityDisabled->setObjectName(QStringLiteral("EntityDisabled"));
    entity->addWidget(FEntityDisabled);
    entity->addStretch(1);

    QVBoxLayout* card = ScrollTab(FTabs, "tiCard", "vsbCard", QStringLiteral("Dados de Acesso"));
    FCalendarAvailable = new TFrameCalendarAvailable(FTabs->widget(tiCard));
    FCalendarAvailable->setObjectName(QStringLiteral("frmCalendarAvailable"));
    card->addWidget(FCalendarAvailable);
    // The switch is created for each kind and merely hidden where it does not apply, so the other
    // methods can use it without a null check.
    FCalendarAvailable->setVisible(info.AgendaSwitch);
    FIdent = new TFrameIdent(FTabs->widget(tiCard));
    FIdent->setObjectName(QStringLiteral("Ident"));
    FIdent->setMinimumHeight(220);
    card->addWidget(FIdent);
    // FUserX stays null for a kind without logins, which is why its uses elsewhere are guarded.
    if (info.LoginUsers) {
        FUserX = new TFrameUserXCRUD(FTabs->widget(tiCard), this, this);
        FUserX->setObjectName(QStringLiteral("UserX"));
        FUserX->setMinimumHeight(300);
        card->addWidget(FUserX);
    }
    card->addStretch(1);

    auto* drink = new QWidget;
    drink->setObjectName(QStringLiteral("tiDrinkMc"));
    FTabs->addTab(drink, QStringLiteral("Controlo de Bebidas"));
    // A hidden tab keeps its index and still counts: count() is 3, so count() - 2 gives 1, the
    // index of the last wizard step.
    FTabs->setTabVisible(tiDrinkMc, false);
    connect(FTabs, &QTabWidget::currentChanged, this, [this] { PaintTabs(); });
    PaintTabs();
    lay->addWidget(FTabs, 1);

    // The hidden third tab is no step.
    FMenu = new TFrameMenuOptions(FBackground, TMenuState::Unchanged, TMode::Normal, 0, FTabs->count() - 2, true, false, false, false);
    FMenu->setObjectName(QStringLiteral("frmMenuOptions"));
    FMenu->FMenuOptions = this;
    FMenu->setFixedHeight(MenuHeight);
    lay->addWidget(FMenu);

    FBackground->setEnabled(info.BackgroundEnabledAtCreation);
}

void TFrameStaffKindCRUD::PaintTabs() {
    FTabs->tabBar()->setCursor(Qt::PointingHandCursor);
    FTabs->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; }").arg(TabHeight));
}

void TFrameStaffKindCRUD::Load(TDBObject* aEntity) {
    FEntity->InitFrame(this, true, false, true, false, false);
    FEntityDisabled->InitFrame(this);
    FCalendarAvailable->InitFrame(this);
    FIdent->InitFrame(this, false);
    // IdOf turns whatever the opener passed into an id; 0 leads to the wizard.
    const qint32 id = TViewModelStaffKindCRUD::IdOf(FKind, aEntity);
    if (id == 0) {
        NewOption();
        // A new person counts as changed from the start, so picking somebody else in the search
        // asks before dropping it.
        Update(TStateObj::New);
        FBackground->setEnabled(true);
        return;
    }
    ReadRecord(id);
}

// Reads the record together with the work of the login panel, with the frame disabled meanwhile.
// Cursor and background are restored before the result is looked at, so a failed read does not
// leave the editor locked.
void TFrameStaffKindCRUD::ReadRecord(qint32 aId) {
    StartCursor();
    FBackground->setEnabled(false);
    QPointer<TFrameStaffKindCRUD> self(this);
    // An empty work is passed when the kind has no login panel.
    FVM->GetRecord(aId, FUserX ? FUserX->LoadDataWork() : TViewModelStaffKindCRUD::TPanelWork(),
                   [self](bool aOk, const QString& aMessage, const QString& aPanelText) {
                       if (!self) return;
                       self->FBackground->setEnabled(true);
                       self->StopCursor();
                       if (!aOk) {
                           self->ShowBaseErrorMessage(aMessage);
                           return;
                       }
                       if (self->FUserX) self->FUserX->RefreshFrame();
                       // Last, so that any change reported while the controls were being filled is
                       // cleared again.
                       self->Update(TStateObj::Unchanged);
                       if (!aPanelText.isEmpty()) self->ShowBaseInfoMessage(aPanelText);
                   });
}

// The option bar holds the mode; the frame has no flag of its own. RefreshFrame switches it by the
// record's id, so code that needs the earlier mode must ask before the record changes.
bool TFrameStaffKindCRUD::IsWizard() const { return FMenu->Mode() == TMode::Wizard; }

void TFrameStaffKindCRUD::RefreshFrame() {
    TEntity* e = FVM->Record();
    // Compares the record pointers: a refresh of the same record does not load the login panel
    // again.
    if (FUserX && FUserX->ViewModel()->Entity() != e) {
        // A new person's pending logins are its own: another person starts without.
        if (e && e->Id() == 0) FUserX->ViewModel()->ShowUserX({});
        FUserX->LoadData(e);
    }
    // Without a record the parts are emptied, but the option bar and the tabs keep their state.
    if (!e) {
        FHeaderEntity->RefreshFrame(nullptr, false, nullptr);
        FEntity->RefreshFrame(nullptr, false, 0);
        FEntityDisabled->RefreshFrame(nullptr);
        FCalendarAvailable->RefreshFrame(nullptr);
        FIdent->RefreshFrame(nullptr);
        return;
    }
    FHeaderEntity->RefreshFrame(e, false, PhotoOf(e));
    FTabs->setEnabled(true);
    FEntity->RefreshFrame(e, false, 0);
    FEntityDisabled->RefreshFrame(e);
    FCalendarAvailable->RefreshFrame(e);
    FIdent->RefreshFrame(e);
    if (FUserX) FUserX->RefreshFrame();
    // The id decides the mode: 0 is the wizard, any other id the normal editor, where the save
    // button follows the change flag.
    if (e->Id() == 0) {
        FMenu->ChangeModeAndState(TMenuState::Modified, TMode::Wizard);
    } else {
        FNavigation->ClearNavigationItem();
        FMenu->ChangeModeAndState(TMenuState::Unchanged, TMode::Normal);
        FMenu->btnSave->setEnabled(HasUserChanges());
    }
}

// ------------------------------------------------------------------ the wizard

void TFrameStaffKindCRUD::NewOption() {
    FVM->NewRecord();
    FTabs->setCurrentIndex(tiEntity);
    FHeader->setFixedHeight(0);
    FNavRow->setFixedHeight(HeaderHeight);
    FNavigation->ClearNavigationItem();
    FNavigation->InitFrame(FTabs, false);
    FNavigation->ResetPosition();
    // With the tab bar hidden, the steps are changed through the option bar and the navigation
    // row.
    FTabs->tabBar()->setVisible(false);
    FTabs->setEnabled(true);
    FMenu->SetPosition(0);
}

void TFrameStaffKindCRUD::Step(int aDelta) {
    // The option bar's click returns first; the step changes from the event loop.
    FMenu->setEnabled(false);
    // The frame may be gone when the timer fires, so the lambda checks the guarded pointer.
    QPointer<TFrameStaffKindCRUD> self(this);
    QTimer::singleShot(0, this, [self, aDelta] {
        if (!self) return;
        // With three tabs last is 1. From tab 0 a step of +1 gives 1 and is taken; from tab 1 it
        // gives 2 and is ignored, as is -1 from tab 0. The option bar is enabled again in each
        // case.
        const int last = self->FTabs->count() - 2;
        const int next = self->FTabs->currentIndex() + aDelta;
        if (next >= 0 && next <= last) {
            self->FTabs->setCurrentIndex(next);
            if (aDelta > 0) self->FNavigation->Next();
            else self->FNavigation->Back();
            self->FMenu->SetPosition(self->FNavigation->PositionValue());
        }
        self->FMenu->setEnabled(true);
    });
}

void TFrameStaffKindCRUD::NextOption() { Step(+1); }

void TFrameStaffKindCRUD::BackOption() { Step(-1); }

void TFrameStaffKindCRUD::NavigationClick(int aIndex) {
    FTabs->setCurrentIndex(aIndex);
    FMenu->SetPosition(FNavigation->PositionValue());
}

void TFrameStaffKindCRUD::CancelNewOption() {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

void TFrameStaffKindCRUD::CancelEditOption() {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

void TFrameStaffKindCRUD::EditOption() {
    // Id 0 is left alone, since this would take the option bar out of wizard mode.
    if (RecordId() != 0) FMenu->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
}

// Goes through this frame's own DestroyFrame, so running tasks are cancelled before the opener is
// asked.
void TFrameStaffKindCRUD::CloseOption() { DestroyFrame(parentWidget()); }

void TFrameStaffKindCRUD::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    // In the wizard the save button is not touched here.
    if (!IsWizard()) FMenu->btnSave->setEnabled(HasUserChanges());
}

// ------------------------------------------------------------------ saving

void TFrameStaffKindCRUD::SaveOption() {
    TEntity* e = FVM->Record();
    // A second click while a save is running is dropped. IsLoadingData asks for the same task
    // name, so the two must stay equal.
    if (!e || FVM->Tasks().IsRunning(QStringLiteral("save"))) return;
    if (const QString refusal = TViewModelStaffKindCRUD::SaveRefusal(FKind, e); !refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal, QStringLiteral("Informação"));
        return;
    }
    Save();
}

void TFrameStaffKindCRUD::Save() {
    QString missing;
    if (!FEntity->ValidateFrame(missing)) {
        ShowBaseErrorMessage(missing);
        return;
    }
    // Taken before the save, because the reload afterwards gives the record its id and the answer
    // could no longer tell a new person from an edited one.
    const bool wasNew = RecordId() == 0;
    // A new person's pending logins are copied now, for after the first save.
    TViewModelStaffKindCRUD::TPanelWork panel;
    // For a new person the work stores the pending logins; for a stored one it just loads them
    // again.
    if (FUserX) panel = wasNew ? FUserX->SaveForNewUserWork() : FUserX->LoadDataWork();
    StartCursor();
    FBackground->setEnabled(false);
    QPointer<TFrameStaffKindCRUD> self(this);
    FVM->SaveUpdateAndReload(panel, [self, wasNew](bool aOk, const QString& aMessage, const QString& aPanelText) {
        if (!self) return;
        self->StopCursor();
        self->FBackground->setEnabled(true);
        if (!aOk) {
            // The helper gets the id, the message, the save button and two callbacks: one shows
            // the error, the other reads the stored record again into this editor.
            RefusedSave::AnswerAndRead(
                self->RecordId(), aMessage, [self](const QString& aText) { self->ShowBaseErrorMessage(aText); }, self->FMenu->btnSave,
                [self](qint64 aId) { self->ReadRecord(qint32(aId)); });
            return;
        }
        self->ShowSaved(wasNew, aPanelText);
        // Saved, but not read again: the editor says so.
        if (!aMessage.isEmpty()) self->ShowBaseInfoMessage(aMessage);
    });
}

// Undoes the wizard layout set by NewOption; the mode of the option bar is changed separately, by
// RefreshFrame.
void TFrameStaffKindCRUD::ShowNormalLayout() {
    FTabs->tabBar()->setVisible(true);
    FTabs->setCurrentIndex(tiEntity);
    FHeader->setFixedHeight(HeaderHeight);
    FNavRow->setFixedHeight(0);
}

void TFrameStaffKindCRUD::ShowSaved(bool aWasNew, const QString& aPanelText) {
    if (aWasNew) ShowNormalLayout();
    // Must precede Update below: it takes the option bar out of wizard mode, and Update skips the
    // save button while the wizard is on.
    RefreshFrame();
    FHeaderEntity->setEnabled(true);
    FTabs->setEnabled(true);
    if (FUserX) FUserX->RefreshFrame();
    if (!aPanelText.isEmpty()) ShowBaseErrorMessage(aPanelText);
    Update(TStateObj::Unchanged);
    // Tells open searches about the person, as an addition after a first save and as an update
    // otherwise.
    BroadcastRefreshGenericSearch(TSearchType::Entity, RecordId(), QString::fromLatin1(FVM->Info().BroadcastTable),
                                  aWasNew ? TSearchUpdateType::Add : TSearchUpdateType::Update);
}

void TFrameStaffKindCRUD::SearchEntity(TDBObject* aEntity) {
    if (!aEntity) {
        FHeaderEntity->RefreshFrame(nullptr, false, nullptr);
        return;
    }
    // A record of another kind is ignored and the current one stays.
    if (!TViewModelStaffKindCRUD::IsRecordOf(FKind, aEntity)) return;
    // The search may let go of its record before an answer: a copy is kept.
    auto copy = std::make_shared<TViewModelStaffKindCRUD::TRecordCopy>(TViewModelStaffKindCRUD::CopyOf(static_cast<TEntity*>(aEntity)));
    if (!copy->Record) return;
    if (!HasUserChanges()) {
        ReplaceRecord(copy->Record, copy->Owner);
        return;
    }
    QPointer<TFrameStaffKindCRUD> self(this);
    // Changes are pending, so the user decides. The callback holds the copy, which keeps the
    // record alive until the answer; without a yes nothing is replaced.
    ShowQuestion(TMyDialogType::mdtYesNoWarning, QStringLiteral("Cancelar alterações?"),
                 QStringLiteral("As alterações por gravar perdem-se se abrir outro registo."), QStringLiteral("Sim"), QStringLiteral("Não"),
                 [self, copy] {
                     if (self) self->ReplaceRecord(copy->Record, copy->Owner);
                 });
}

void TFrameStaffKindCRUD::ReplaceRecord(TEntity* aRecord, std::shared_ptr<void> aOwner) {
    FStateObj = TStateObj::Unchanged;
    // Asked before SetRecord, whose change signal can already switch the option bar to normal and
    // leave the wizard layout on screen.
    if (IsWizard()) ShowNormalLayout();
    // The owner goes along with the record, so the view model keeps alive what the pointer refers
    // to.
    FVM->SetRecord(aRecord, std::move(aOwner));
    if (FUserX) {
        QPointer<TFrameStaffKindCRUD> self(this);
        // Read after SetRecord, so it is the id of the new person.
        const qint32 id = RecordId();
        TViewModelStaffKindCRUD::TPanelWork work = FUserX->LoadDataWork();
        FVM->Tasks().Run(
            QStringLiteral("logins"), [work, id] { return work(id); },
            [self](TViewModelStaffKindCRUD::TShow&& aShow) {
                if (!self) return;
                // The work returns a function that shows the logins; it may be empty, so it is
                // tested before the call.
                if (aShow) aShow();
                if (self->FUserX) self->FUserX->RefreshFrame();
            });
    }
    // Runs at once, without waiting for the logins, so the new record starts as unchanged.
    Update(TStateObj::Unchanged);
}

bool TFrameStaffKindCRUD::IsLoadingData() const {
    bool panel = false;
    // The staff member's editor asks its own flag only (it has no panel).
    if (FUserX) panel = FUserX->IsLoadingData();
    // Busy while the base frame loads, a save runs or the login panel loads.
    return TfrFrame::IsLoadingData() || FVM->Tasks().IsRunning(QStringLiteral("save")) || panel;
}

void TFrameStaffKindCRUD::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    if (FUserX) FUserX->AutoHideDialog();
}

void TFrameStaffKindCRUD::DestroyFrame(QWidget* aContainer) {
    // Cancelled first, so no load or save goes on for a frame the opener is about to remove. A
    // null container stands for the parent widget.
    FVM->CancelTasks();
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(aContainer ? aContainer : parentWidget());
}
