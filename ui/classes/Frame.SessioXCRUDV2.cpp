/*
 * Shows one session in read-only fields and offers a menu whose entries change with the session's
 * state. InitFrame must come first: it stores the owner's actions and makes the view model;
 * RefreshFrame then loads a session and BindSessioX fills the fields and menu texts from it. A
 * click on a state entry reads the current state, closes the menu through RunEntry and calls the
 * matching action with the session. Remarks are the exception: they are edited in a layer here,
 * saved through the view model, and the session is then loaded again.
 */
#include "Frame.SessioXCRUDV2.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Frame.TrainerDailyClassesWidgets.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "ViewModel.SessioXCRUDV2.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

using namespace ClassBookingsUi;

namespace {

// Every field made here is read only, which keeps the detail tab a pure display. The confirmation
// field is built by hand in the constructor because it shares its row with a button.
QLineEdit* SessioXField(QFormLayout* aForm, QWidget* aParent, const QString& aLabel, const char* aName) {
    auto* e = new QLineEdit(aParent);
    e->setObjectName(QString::fromLatin1(aName));
    e->setReadOnly(true);
    aForm->addRow(aLabel, e);
    return e;
}

// Used both when a layer opens and when a resize centres it again, so a layer keeps its size while
// the frame changes.
const QSize kSessioXLayerSize(360, 170);

}  // namespace

// The view model stays null until InitFrame. Until then SessioXID answers 0 and RefreshFrame
// returns at once.
TFrameSessioXCRUDV2::TFrameSessioXCRUDV2(QWidget* aOwner) : TfrFrame(aOwner), FVMSessioXCRUD(nullptr) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(12, 8, 12, 8);
    auto* top = new QHBoxLayout();
    top->addWidget(Heading(QStringLiteral("SESSÃO PT"), this));
    top->addStretch(1);
    btnOptions = new QPushButton(QStringLiteral("Opções"), this);
    btnOptions->setObjectName(QStringLiteral("btnOptions"));
    btnOptions->setEnabled(false);  // until a session is loaded
    top->addWidget(btnOptions);
    rows->addLayout(top);

    // The tabs sit in a widget of their own so that RefreshFrame can hide them in one step during
    // a load while the heading stays visible.
    FContent = new QWidget(this);
    FContent->setObjectName(QStringLiteral("lytContent"));
    auto* contentRows = new QVBoxLayout(FContent);
    contentRows->setContentsMargins(0, 0, 0, 0);
    FTabs = new QTabWidget(FContent);
    auto* detail = new QWidget(FTabs);
    auto* form = new QFormLayout(detail);
    edtId = SessioXField(form, detail, QStringLiteral("ID da Sessão"), "edtId");
    edtStatus = SessioXField(form, detail, QStringLiteral("Estado da Sessão"), "edtSessioXStatusDesc");
    edtClub = SessioXField(form, detail, QStringLiteral("Clube"), "edtClubDesc");
    edtTrainer = SessioXField(form, detail, QStringLiteral("Professor"), "edtEntityOwDesc");
    edtMember = SessioXField(form, detail, QStringLiteral("Cliente"), "edtMemberDesc");
    edtPlan = SessioXField(form, detail, QStringLiteral("Plano"), "edtPerProdDesc");
    edtPPState = SessioXField(form, detail, QStringLiteral("Estado da Quota"), "edtPPStateDesc");
    edtPeriod = SessioXField(form, detail, QStringLiteral("Periodo da Quota"), "edtPerPayPeriodDesc");
    edtScheduling = SessioXField(form, detail, QStringLiteral("Agendamento"), "edtStarEventDesc");
    auto* confirmation = new QWidget(detail);
    auto* confirmationRow = new QHBoxLayout(confirmation);
    confirmationRow->setContentsMargins(0, 0, 0, 0);
    edtConfirmation = new QLineEdit(confirmation);
    edtConfirmation->setObjectName(QStringLiteral("edtConfirmationDesc"));
    edtConfirmation->setReadOnly(true);
    confirmationRow->addWidget(edtConfirmation, 1);
    btnEditDoneDate = new QPushButton(QStringLiteral("Editar"), confirmation);
    btnEditDoneDate->setObjectName(QStringLiteral("btnEditDoneDate"));
    btnEditDoneDate->setFixedWidth(64);
    // Stays hidden until BindSessioX finds a session whose state shows it.
    btnEditDoneDate->hide();
    confirmationRow->addWidget(btnEditDoneDate);
    form->addRow(QStringLiteral("Confirmação"), confirmation);
    edtRemarks = SessioXField(form, detail, QStringLiteral("Notas"), "edtRemarks");
    FTabs->addTab(detail, QStringLiteral("Detalhe"));
    contentRows->addWidget(FTabs);
    rows->addWidget(FContent, 1);

    // The menu is a child of the frame but belongs to no layout, so it floats over the content and
    // btnOptionsClick has to place it. The filled background keeps the fields beneath from showing
    // through.
    pppOptions = new QFrame(this);
    pppOptions->setObjectName(QStringLiteral("pppOptions"));
    pppOptions->setFrameShape(QFrame::StyledPanel);
    pppOptions->setAutoFillBackground(true);
    auto* menuRows = new QVBoxLayout(pppOptions);
    menuRows->setContentsMargins(4, 4, 4, 4);
    lbiConfirmation = MenuEntry(QStringLiteral("Confirmar Sessão"), pppOptions, "lbiConfirmation");
    lbiSchedule = MenuEntry(QStringLiteral("Agendar Sessão"), pppOptions, "lbiSchedule");
    lbiCancellation = MenuEntry(QStringLiteral("Cancelar Sessão"), pppOptions, "lbiCancellation");
    lbiChangeTrainer = MenuEntry(QStringLiteral("Alterar professor"), pppOptions, "lbiChangeTrainer");
    lbiRemarks = MenuEntry(QStringLiteral("Adicionar/ Editar nota"), pppOptions, "lbiRemarks");
    for (QPushButton* b : {lbiConfirmation, lbiSchedule, lbiCancellation, lbiChangeTrainer, lbiRemarks}) menuRows->addWidget(b);
    pppOptions->hide();

    const TLayer remarks = MakeLayer(this, QStringLiteral("Alterar Notas"), "lytRemarks");
    lytRemarks = remarks.Frame;
    btnCloseRemarks = remarks.Close;
    auto* remarksForm = new QFormLayout();
    edtNewRemarks = new QLineEdit(lytRemarks);
    edtNewRemarks->setObjectName(QStringLiteral("edtNewRemarks"));
    edtNewRemarks->setMaxLength(TViewModelSessioXCRUDV2::RemarksMaxLength);
    remarksForm->addRow(QStringLiteral("Notas"), edtNewRemarks);
    remarks.Body->addLayout(remarksForm);
    btnSaveRemarks = new QPushButton(QStringLiteral("Guardar"), lytRemarks);
    btnSaveRemarks->setObjectName(QStringLiteral("btnSaveRemarks"));
    remarks.Body->addWidget(btnSaveRemarks, 0, Qt::AlignRight);

    const TLayer doneDate = MakeLayer(this, QStringLiteral("Alterar Data de Confirmação"), "lytDoneDate");
    lytDoneDate = doneDate.Frame;
    btnCloseDoneDate = doneDate.Close;
    dteDoneDate = new TDateEdit(lytDoneDate);
    dteDoneDate->setObjectName(QStringLiteral("dteDoneDate"));
    dteDoneDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dteDoneDate->setCalendarPopup(true);
    doneDate.Body->addWidget(dteDoneDate);
    btnSaveDoneDate = new QPushButton(QStringLiteral("Guardar"), lytDoneDate);
    btnSaveDoneDate->setObjectName(QStringLiteral("btnSaveDoneDate"));
    doneDate.Body->addWidget(btnSaveDoneDate, 0, Qt::AlignRight);

    connect(btnOptions, &QPushButton::clicked, this, &TFrameSessioXCRUDV2::btnOptionsClick);
    // FActions is read at the moment of the click, so this connection can be made before InitFrame
    // supplies the actions. An empty action is dropped by RunEntry.
    connect(lbiChangeTrainer, &QPushButton::clicked, this, [this] { RunEntry(FActions.ChangeTrainer); });
    connect(lbiRemarks, &QPushButton::clicked, this, [this] { RunEntry([this] { OpenRemarks(); }); });
    // textEdited is emitted for typing and not for setText, so filling the edit in OpenRemarks
    // leaves the save button disabled.
    connect(edtNewRemarks, &QLineEdit::textEdited, this, [this] {
        btnSaveRemarks->setEnabled(true);
        SetHasUserChanges(true);
    });
    connect(btnSaveRemarks, &QPushButton::clicked, this, &TFrameSessioXCRUDV2::SaveRemarks);
    connect(btnEditDoneDate, &QPushButton::clicked, this, &TFrameSessioXCRUDV2::OpenDoneDate);
    connect(dteDoneDate, &QDateEdit::userDateChanged, this, [this] { SetHasUserChanges(true); });
    connect(btnSaveDoneDate, &QPushButton::clicked, this, [this] {
        // The layer closes before the owner is called, so whatever the owner opens is not covered
        // by it. The frame itself does not write the date.
        HideLayer(lytDoneDate);
        if (FActions.ChangeDoneDate) FActions.ChangeDoneDate(SessioXID(), TDateTime::FromDate(dteDoneDate->date()));
    });
}

TFrameSessioXCRUDV2::~TFrameSessioXCRUDV2() = default;

// Call it once, before the first RefreshFrame: it makes the view model that RefreshFrame needs,
// and each call adds the three connections below.
void TFrameSessioXCRUDV2::InitFrame(TSessioXActions aActions) {
    FActions = std::move(aActions);
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    (void)settings;
    lbiCancellation->setStyleSheet(QStringLiteral("QPushButton { background:white; color:#C70039; border:none; text-align:left; padding:6px 12px; }"
                                                  "QPushButton:hover { background:#EEF0F3; }"));
    if (!FVMSessioXCRUD) {
        FVMSessioXCRUD = new TViewModelSessioXCRUDV2(this);
        WatchTasks(&FVMSessioXCRUD->Tasks());
    }
    // The state entries are wired once; each reads the session shown when clicked.
    connect(lbiConfirmation, &QPushButton::clicked, this, [this] {
        // Id and state are read before the menu closes and are captured by value, so the action
        // concerns the session shown at the click.
        const qint64 id = SessioXID();
        const bool confirmed = TViewModelSessioXCRUDV2::MenuOf(FVMSessioXCRUD->SessioX()).ShowsDoneDateButton();
        RunEntry([this, id, confirmed] {
            // One entry serves both directions. The two tests are opposites, so at most one action
            // runs: a confirmed session goes to RemoveConfirmed, any other to ConfirmSession.
            if (confirmed && FActions.RemoveConfirmed) FActions.RemoveConfirmed(id);
            if (!confirmed && FActions.ConfirmSession) FActions.ConfirmSession(id);
        });
    });
    connect(lbiSchedule, &QPushButton::clicked, this, [this] {
        TSessioX* s = FVMSessioXCRUD->SessioX();
        const bool scheduled = TViewModelSessioXCRUDV2::MenuOf(s).Schedule == TSessioXMenu::TSchedule::RemoveSchedule;
        const qint64 id = SessioXID();
        RunEntry([this, s, id, scheduled] {
            if (scheduled && FActions.RemoveSchedule) FActions.RemoveSchedule(id);
            // ScheduleSession is the one action that receives the session object itself rather
            // than its id.
            if (!scheduled && FActions.ScheduleSession) FActions.ScheduleSession(s);
        });
    });
    connect(lbiCancellation, &QPushButton::clicked, this, [this] {
        const bool cancelled = TViewModelSessioXCRUDV2::MenuOf(FVMSessioXCRUD->SessioX()).Cancellation == TSessioXMenu::TCancel::RemoveCanceled;
        const qint64 id = SessioXID();
        RunEntry([this, id, cancelled] {
            if (cancelled && FActions.RemoveCanceled) FActions.RemoveCanceled(id);
            if (!cancelled && FActions.CancelSession) FActions.CancelSession(id);
        });
    });
}

qint64 TFrameSessioXCRUDV2::SessioXID() const { return FVMSessioXCRUD ? FVMSessioXCRUD->SessioXId() : 0; }

// Any state other than Unchanged counts as a user change.
void TFrameSessioXCRUDV2::Update(TStateObj aStateObj) { SetHasUserChanges(aStateObj != TStateObj::Unchanged); }

void TFrameSessioXCRUDV2::RefreshFrame(qint64 aSessioXId) {
    if (!FVMSessioXCRUD) return;
    // The tab is reset before the test for 0, so RefreshFrame(0) still returns to the first tab
    // although it loads nothing.
    FTabs->setCurrentIndex(0);
    if (aSessioXId == 0) return;  // nothing to load: what is shown stays
    FContent->hide();
    // The frame may be destroyed while the load is under way. QPointer then turns null and both
    // callbacks leave without touching it.
    QPointer<TFrameSessioXCRUDV2> self(this);
    FVMSessioXCRUD->GetSessioX(
        aSessioXId,
        [self] {
            if (!self) return;
            self->BindSessioX();
            self->FContent->show();
        },
        [self](const QString& aText) {
            if (!self) return;
            // After a failure the content comes back with its earlier values, because BindSessioX
            // has not run.
            self->FContent->show();
            self->ShowBaseErrorMessage(aText, QStringLiteral("Erro"));
        });
}

// Runs after each successful load. The session may be null: Describe and MenuOf receive it as it
// is, and the options button is then disabled.
void TFrameSessioXCRUDV2::BindSessioX() {
    const TSessioX* s = FVMSessioXCRUD->SessioX();
    const TSessioXTexts t = TViewModelSessioXCRUDV2::Describe(s);
    edtId->setText(t.Id);
    edtStatus->setText(t.SessioXStatusDesc);
    edtClub->setText(t.ClubDesc);
    edtTrainer->setText(t.EntityOwDesc);
    edtMember->setText(t.MemberDesc);
    edtPlan->setText(t.PerProdDesc);
    edtPPState->setText(t.PPStateDesc);
    edtPeriod->setText(t.PerPayPeriodDesc);
    edtScheduling->setText(t.StarEventDesc);
    edtConfirmation->setText(t.ConfirmationDesc);
    edtRemarks->setText(t.Remarks);
    const TSessioXMenu m = TViewModelSessioXCRUDV2::MenuOf(s);
    lbiConfirmation->setText(m.ConfirmationText());
    lbiSchedule->setText(m.ScheduleText());
    lbiCancellation->setText(m.CancellationText());
    btnEditDoneDate->setVisible(m.ShowsDoneDateButton());
    btnOptions->setEnabled(s != nullptr);
    // Done at the end, so that a freshly loaded session starts without user changes.
    SetHasUserChanges(false);
}

bool TFrameSessioXCRUDV2::IsMenuOpen() const { return pppOptions->isVisible(); }

void TFrameSessioXCRUDV2::btnOptionsClick() {
    if (pppOptions->isVisible()) {
        pppOptions->hide();
        return;
    }
    pppOptions->adjustSize();
    // The menu's right edge falls on the middle of the button, and its top overlaps the button by
    // 8 pixels. With a frame 400 wide, a button at x 300 that is 80 wide and a menu of 200, x is
    // 300 - 200 + 40 = 140. qBound keeps x between 0 and 200 in that case, so the menu stays
    // inside the frame; a frame narrower than the menu gives 0.
    const QPoint below = btnOptions->mapTo(this, QPoint(0, btnOptions->height() - 8));
    const int w = qMax(pppOptions->sizeHint().width(), 200);
    const int x = qBound(0, below.x() - w + btnOptions->width() / 2, qMax(0, width() - w));
    pppOptions->setGeometry(x, below.y(), w, pppOptions->sizeHint().height());
    PopupRule::Follow(pppOptions, btnOptions);
    pppOptions->show();
    pppOptions->raise();
}

// The menu is hidden before the step runs, so it does not stay above a layer or message the step
// opens.
void TFrameSessioXCRUDV2::RunEntry(const std::function<void()>& aStep) {
    pppOptions->hide();
    if (aStep) aStep();
}

void TFrameSessioXCRUDV2::OpenRemarks() {
    if (!TViewModelSessioXCRUDV2::CanEditSession()) {
        ShowBaseInfoMessage(TViewModelSessioXCRUDV2::NoPermission);
        return;
    }
    // Editing starts from the remarks shown. Saving stays disabled until the user types, so
    // unchanged text is not sent.
    edtNewRemarks->setText(edtRemarks->text());
    btnSaveRemarks->setEnabled(false);
    ShowLayer(lytRemarks, kSessioXLayerSize);
    edtNewRemarks->setFocus();
}

void TFrameSessioXCRUDV2::SaveRemarks() {
    // The id is kept for the callback, so the reload after the save asks for the session the save
    // was started on.
    const qint64 id = SessioXID();
    if (id == 0) return;
    // Disabled while the save runs, so a second click cannot send it twice. Both failure paths
    // enable it again and leave the layer open with the typed text.
    btnSaveRemarks->setEnabled(false);
    QPointer<TFrameSessioXCRUDV2> self(this);
    FVMSessioXCRUD->SetRemarks(
        edtNewRemarks->text(),
        [self, id](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            if (aSuccess) {
                HideLayer(self->lytRemarks);
                self->RefreshFrame(id);
            } else {
                self->btnSaveRemarks->setEnabled(true);
                self->ShowBaseInfoMessage(aMessage);
            }
        },
        [self](const QString& aText) {
            if (!self) return;
            self->btnSaveRemarks->setEnabled(true);
            self->ShowBaseInfoMessage(aText);
        });
}

void TFrameSessioXCRUDV2::OpenDoneDate() {
    if (!TViewModelSessioXCRUDV2::CanEditSession()) {
        ShowBaseInfoMessage(TViewModelSessioXCRUDV2::NoPermission);
        return;
    }
    // The layer starts from today's date, not from the confirmation date shown in the detail.
    dteDoneDate->setDate(TDateTime::Today().Date());
    ShowLayer(lytDoneDate, kSessioXLayerSize);
}

void TFrameSessioXCRUDV2::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // Layers are placed by hand, so a resize would leave an open one off centre. A hidden layer
    // needs nothing, as ShowLayer gets the size on the next opening. The pointer tests cover a
    // layer that has not been made yet.
    if (lytRemarks && lytRemarks->isVisible()) CentreLayer(lytRemarks, kSessioXLayerSize);
    if (lytDoneDate && lytDoneDate->isVisible()) CentreLayer(lytDoneDate, kSessioXLayerSize);
}
