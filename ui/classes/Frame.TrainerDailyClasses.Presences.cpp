/*
 * Lists the participants of one daily class and runs actions on them, either on the ticked rows or
 * on a single row whose mark was clicked. The view model does the work and answers through
 * callbacks, which hold a guarded pointer because the frame may be destroyed first. Loads and
 * refused actions end in the same closing step, which brings grid, title and selection button back
 * in line with the model. A change that needs a reload loads the list again and then tells the
 * owner. Removal goes through a confirmation popup, and messages are written in a panel laid over
 * the list.
 */
#include "Frame.TrainerDailyClasses.Presences.h"

#include "DB.Schema.Views.h"
#include "Frame.MyDialog.h"
#include "Frame.SendMailing.h"
#include "Frame.TrainerDailyClassesWidgets.h"
#include "Grid.View.h"
#include "SendMailing.Gate.h"
#include "Sys.VarPermissions.h"
#include "Ui.PopupRule.h"
#include "Ui.Widgets.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.TrainerDailyClasses.Presences.h"

#include <QAbstractButton>
#include <QImage>
#include <QToolButton>
#include <QPainter>
#include <QPointer>

using namespace ClassBookingsUi;

namespace {

using TPresencesVM = TViewModelTrainerDailyClassesPresences;

// The pictures of the list, drawn once.
void PresencesPictures() {
    // Draws one 24 by 24 picture and registers it under aName. With a mark the disc is white with
    // the mark in bold; without one, as for "NoPhoto", the disc is filled with a lighter tint of
    // the outline colour.
    auto make = [](const char* aName, QColor aColor, const QString& aMark) {
        // The grid class keeps the pictures beyond the life of a frame, so a second frame finds
        // them and draws nothing.
        if (!TDataGrid::Picture(QString::fromLatin1(aName)).isNull()) return;
        QImage img(24, 24, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(aColor, 2));
        p.setBrush(aMark.isEmpty() ? QBrush(aColor.lighter(170)) : QBrush(Qt::white));
        p.drawEllipse(QRectF(2, 2, 20, 20));
        if (!aMark.isEmpty()) {
            QFont f = p.font();
            f.setPixelSize(14);
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, aMark);
        }
        // Finish painting before the image is handed over, while no painter is open on it any
        // more.
        p.end();
        TDataGrid::SetPicture(QString::fromLatin1(aName), img);
    };
    make("Confirmed", QColor(0x2E, 0x9E, 0x5B), QStringLiteral("✓"));
    make("NotConfirmed", QColor(0xB0, 0xB4, 0xBA), QStringLiteral("?"));
    make("removemember", QColor(0xC7, 0x00, 0x39), QStringLiteral("−"));
    make("NoPhoto", QColor(0x8A, 0x93, 0x9B), QString());
}

// Used both when the popup is opened and when the frame is resized, so that it keeps one size.
const QSize kRemovalSize(420, 220);

}  // namespace

// Builds the widgets hidden or disabled, wires them and then starts the first load itself, so a
// creator need not call RefreshFrame for aDaiClaId.
TFrameTrainerDailyClassesPresences::TFrameTrainerDailyClassesPresences(QWidget* aOwner, qint64 aDaiClaId, std::function<void()> aRefreshOwner,
                                                                       std::function<void(int)> aFrameShortcutCredits)
    : TfrFrame(aOwner),
      FDaiClaId(aDaiClaId),
      FRefreshOwner(std::move(aRefreshOwner)),
      FFrameShortcutCredits(std::move(aFrameShortcutCredits)),
      FVMTrainerDailyClassesPresences(new TViewModelTrainerDailyClassesPresences(this)) {
    WatchTasks(&FVMTrainerDailyClassesPresences->Tasks());
    PresencesPictures();
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(12, 8, 12, 8);
    auto* top = new QHBoxLayout();
    lblTitle = Heading(QStringLiteral("0 Inscritos"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    top->addWidget(lblTitle);
    top->addStretch(1);
    btnMore = new QPushButton(QStringLiteral("(0) Selecionados"), this);
    btnMore->setObjectName(QStringLiteral("btnMore"));
    btnMore->setEnabled(false);
    top->addWidget(btnMore);
    rows->addLayout(top);
    grdData = new TDataGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVMTrainerDailyClassesPresences->adsData());
    grdData->SetStretchField(QStringLiteral("NameDesc"));
    grdData->ApplyFieldSizes();
    rows->addWidget(grdData, 1);
    ConfigGrid(grdData);
    // Stays disabled until Finish finds data rows, so nothing can be ticked or clicked before the
    // first answer.
    grdData->setEnabled(false);

    pppMore = new QFrame(this);
    pppMore->setObjectName(QStringLiteral("pppMore"));
    pppMore->setFrameShape(QFrame::StyledPanel);
    pppMore->setAutoFillBackground(true);
    auto* menu = new QVBoxLayout(pppMore);
    menu->setContentsMargins(4, 4, 4, 4);
    lbiConfirmPresences = MenuEntry(QStringLiteral("Confirmar presenças"), pppMore, "lbiConfirmPresences");
    lbiRemoveConfirmation = MenuEntry(QStringLiteral("Remover confirmação"), pppMore, "lbiRemoveConfirmation");
    lbiBlockBookings = MenuEntry(QStringLiteral("Bloquear reservas"), pppMore, "lbiBlockBookings");
    lbiSendSms = MenuEntry(QStringLiteral("Enviar SMS"), pppMore, "lbiSendSms");
    lbiEmailMarketing = MenuEntry(QStringLiteral("Email (Marketing)"), pppMore, "lbiEmailMarketing");
    lbiWhatsAppMarketing = MenuEntry(QStringLiteral("WhatsApp (Marketing)"), pppMore, "lbiWhatsAppMarketing");
    for (QPushButton* b : {lbiConfirmPresences, lbiRemoveConfirmation, lbiBlockBookings, lbiSendSms, lbiEmailMarketing, lbiWhatsAppMarketing})
        menu->addWidget(b);
    pppMore->hide();

    pppCancelBruteForce = new QFrame(this);
    pppCancelBruteForce->setObjectName(QStringLiteral("pppCancelBruteForce"));
    auto* removalBox = new QVBoxLayout(pppCancelBruteForce);
    removalBox->setContentsMargins(0, 0, 0, 0);
    // The text with %s is a placeholder: OnLinkClicked sets the real question for the clicked row
    // before the popup is shown.
    ffrmCancelBruteForceMyDialog = new TFrameMyDialog(pppCancelBruteForce, TMyDialogType::mdtYesNoConfirm, QStringLiteral("Cancelar marcação?"),
                                                      QStringLiteral("Marcação registada para %s será removida. Deseja continuar?"),
                                                      QStringLiteral("Sim, remover marcação"), QStringLiteral("Não, voltar ao formulário"), 160);
    removalBox->addWidget(ffrmCancelBruteForceMyDialog);
    pppCancelBruteForce->hide();

    gplSendMailing = new QFrame(this);
    gplSendMailing->setObjectName(QStringLiteral("gplSendMailing"));
    gplSendMailing->setAutoFillBackground(true);
    // A layout constructed with a widget installs itself on that widget, so no pointer is kept; it
    // is reached later through layout(). OpenSendMailing puts the panel into it on first use.
    new QVBoxLayout(gplSendMailing);
    gplSendMailing->layout()->setContentsMargins(0, 0, 0, 0);
    gplSendMailing->hide();

    connect(btnMore, &QPushButton::clicked, this, &TFrameTrainerDailyClassesPresences::btnMoreClick);
    connect(grdData, &TDataGrid::CheckChanged, this, &TFrameTrainerDailyClassesPresences::ShowSelectedCount);
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) { OnLinkClicked(aRow, aField); });
    connect(lbiConfirmPresences, &QPushButton::clicked, this, [this] { RunAction(TPresencesAction::ConfirmPresences); });
    connect(lbiRemoveConfirmation, &QPushButton::clicked, this, [this] { RunAction(TPresencesAction::RemoveConfirmation); });
    // The permission is tested at the click, not when the menu is built, so the entry stays
    // visible and a user without the right gets a message. The menu itself closes in RunAction.
    connect(lbiBlockBookings, &QPushButton::clicked, this, [this] {
        if (!TSysVarPermissions::HasRolesUIPermission(TPresencesVM::kBlockBookingsPermission)) {
            ShowBaseInfoMessage(TPresencesVM::NoPermission);
            return;
        }
        RunAction(TPresencesAction::BlockBookings);
    });
    // Shared by the three message entries. The menu closes first, then a non-empty refusal text
    // for this kind stops the sending before the panel is made or shown.
    auto send = [this](int aKind) {
        pppMore->hide();
        const QString refusal = SendMailingGate::Refusal(aKind, TSysVarSettingsVantor::GetInstance().EnableBrevo());
        if (!refusal.isEmpty()) {
            ShowBaseInfoMessage(refusal);
            return;
        }
        OpenSendMailing(aKind);
    };
    connect(lbiSendSms, &QPushButton::clicked, this, [send] { send(smtSms); });
    auto marketing = send;
    connect(lbiEmailMarketing, &QPushButton::clicked, this, [marketing] { marketing(smtEmailMarketing); });
    connect(lbiWhatsAppMarketing, &QPushButton::clicked, this, [marketing] { marketing(smtWhatsApp); });
    connect(ffrmCancelBruteForceMyDialog->btn1, &QAbstractButton::clicked, this, &TFrameTrainerDailyClassesPresences::ConfirmRemoval);
    connect(ffrmCancelBruteForceMyDialog->btn2, &QAbstractButton::clicked, pppCancelBruteForce, &QWidget::hide);
    connect(ffrmCancelBruteForceMyDialog->btnClose, &QAbstractButton::clicked, pppCancelBruteForce, &QWidget::hide);
    // Last, because the load writes to the title and grid and its answer uses the menu button and
    // menu through Finish.
    LoadData();
}

TFrameTrainerDailyClassesPresences::~TFrameTrainerDailyClassesPresences() = default;

// The sending panel is closed because its recipients were collected from the class shown so far.
// The id must be stored before LoadData, which reads it from the field.
void TFrameTrainerDailyClassesPresences::RefreshFrame(qint64 aDaiClaId) {
    gplSendMailing->hide();
    FDaiClaId = aDaiClaId;
    LoadData();
}

// Closes the removal question and the menu. The sending panel is left open, so a message being
// written is not hidden by this call.
void TFrameTrainerDailyClassesPresences::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppCancelBruteForce->hide();
    pppMore->hide();
}

// Resets the title and locks the grid, then asks the view model for the participants of FDaiClaId.
// Success and failure both reach Finish, which unlocks the grid if there are rows.
void TFrameTrainerDailyClassesPresences::LoadData() {
    lblTitle->setText(QStringLiteral("0 Inscritos"));
    grdData->setEnabled(false);
    QPointer<TFrameTrainerDailyClassesPresences> self(this);
    FVMTrainerDailyClassesPresences->GetPresences(
        FDaiClaId,
        [self] {
            if (!self) return;
            // The round photos the rows name, before the grid paints them.
            const auto& pictures = self->FVMTrainerDailyClassesPresences->Pictures();
            for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) TDataGrid::SetPicture(it.key(), it.value());
            // Clear the ticks of column 0 before Finish, which counts the selected rows for the
            // button caption.
            self->grdData->Header()->SetAllChecked(0, false);
            self->grdData->SelectFirstRow();
            self->Finish();
        },
        [self](const QString& aText) {
            if (!self) return;
            self->ShowBaseInfoMessage(aText);
            self->Finish();
        });
}

// The common end of a load or an action. It depends on the model being up to date, since the
// enabled state, the title and the count are all read from it; an empty list leaves the grid
// disabled.
void TFrameTrainerDailyClassesPresences::Finish() {
    grdData->setEnabled(grdData->HasDataRows());
    lblTitle->setText(FVMTrainerDailyClassesPresences->Title());
    ShowSelectedCount();
}

// Also runs on each tick change. When the last tick goes, an open menu is closed too, as its
// entries would have no rows to act on.
void TFrameTrainerDailyClassesPresences::ShowSelectedCount() {
    const int n = FVMTrainerDailyClassesPresences->GetCountSelected();
    btnMore->setText(TPresencesVM::SelectionCaption(n));
    btnMore->setEnabled(n > 0);
    if (n == 0) pppMore->hide();
}

void TFrameTrainerDailyClassesPresences::btnMoreClick() {
    if (pppMore->isVisible()) {
        pppMore->hide();
        return;
    }
    pppMore->adjustSize();
    const QPoint below = btnMore->mapTo(this, QPoint(0, btnMore->height()));
    const int w = qMax(pppMore->sizeHint().width(), btnMore->width());
    // Lines the menu's right edge up with the button's and keeps it inside the frame. With a
    // button at x 500, 120 wide, and a menu of 180, x is 500 + 120 - 180 = 440; in a frame 600
    // wide the limit is 420, so 420 is used. The inner qMax keeps that limit from going below zero
    // when the menu is wider than the frame.
    pppMore->setGeometry(qBound(0, below.x() + btnMore->width() - w, qMax(0, width() - w)), below.y(), w, pppMore->sizeHint().height());
    PopupRule::Follow(pppMore, btnMore);
    pppMore->show();
    pppMore->raise();
}

// Locks the grid while the action runs, so the ticks can't be changed through it in the meantime.
// Each path of the answer unlocks it again, through Finish or through the reload.
void TFrameTrainerDailyClassesPresences::RunAction(TPresencesAction aAction, const std::optional<QList<qint64>>& aIds) {
    pppMore->hide();
    grdData->setEnabled(false);
    QPointer<TFrameTrainerDailyClassesPresences> self(this);
    // An absent aIds means the ids the view model picks for this action. A list that is given is
    // used as it stands, even an empty one.
    FVMTrainerDailyClassesPresences->RunActionOn(
        aAction, aIds ? *aIds : FVMTrainerDailyClassesPresences->IdsFor(aAction),
        [self](const TPresencesOutcome& aOutcome) {
            if (!self) return;
            if (!aOutcome.Message.isEmpty()) self->ShowBaseInfoMessage(aOutcome.Message);
            // A reload ends this path, because LoadData calls Finish when its own answer comes. An
            // accepted action without reload just drops the ticks and returns to the first row;
            // one that was not accepted keeps the ticks, so the user can try again.
            if (aOutcome.Reload) {
                self->LoadData();
                if (self->FRefreshOwner) self->FRefreshOwner();
                return;
            }
            if (aOutcome.Accepted) {
                self->grdData->Header()->SetAllChecked(0, false);
                self->grdData->SelectFirstRow();
            }
            self->Finish();
        },
        [self](const QString& aText) {
            if (!self) return;
            self->ShowBaseInfoMessage(aText);
            self->Finish();
        });
}

void TFrameTrainerDailyClassesPresences::OnLinkClicked(int aRow, const QString& aField) {
    // The mark of the presence answers its click: "?" confirms, "✓" takes it back.
    if (aField == QLatin1String("ConfirmedTag")) {
        const TDaiClaPView* row = grdData->HasDataRows() ? FVMTrainerDailyClassesPresences->adsData()->Row(aRow) : nullptr;
        if (!row) return;
        grdData->SelectSourceRow(aRow);
        // The direction follows the row's present state, and the explicit one-element list makes
        // the action ignore whatever other rows are ticked.
        RunAction(TPresencesVM::ConfirmationClick(row->ConfirmedTicket()), QList<qint64>{row->Id()});
        return;
    }
    // The removal link needs the right to remove participants.
    if (!TSysVarPermissions::HasRolesUIPermission(TPresencesVM::kRemoveParticipantPermission)) {
        ShowBaseInfoMessage(TPresencesVM::NoPermission);
        return;
    }
    if (aField != QLatin1String("RemoveMember") || !grdData->HasDataRows()) return;
    const TDaiClaPView* row = FVMTrainerDailyClassesPresences->adsData()->Row(aRow);
    if (!row) return;
    grdData->SelectSourceRow(aRow);
    // Keep the id and not the row pointer: the answer to the question comes later, when the list
    // may have been reloaded.
    FRemovalId = row->Id();
    ffrmCancelBruteForceMyDialog->SetMessageInfo(TPresencesVM::RemovalQuestion(row));
    ShowLayer(pppCancelBruteForce, kRemovalSize);
}

// Takes the id out of the field and clears it before the call, so a second click on the button
// finds 0 and does nothing.
void TFrameTrainerDailyClassesPresences::ConfirmRemoval() {
    pppCancelBruteForce->hide();
    const qint64 id = FRemovalId;
    FRemovalId = 0;
    if (id == 0) return;
    grdData->setEnabled(false);
    QPointer<TFrameTrainerDailyClassesPresences> self(this);
    FVMTrainerDailyClassesPresences->CancelBruteForce(
        id,
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            self->ShowBaseInfoMessage(aMessage);
            // A successful removal reloads the list and tells the owner. A refused one changes no
            // rows here, so Finish is enough to unlock the grid.
            if (aSuccess) {
                self->LoadData();
                if (self->FRefreshOwner) self->FRefreshOwner();
                return;
            }
            self->Finish();
        },
        [self](const QString& aText) {
            if (!self) return;
            self->ShowBaseInfoMessage(aText);
            self->Finish();
        });
}

void TFrameTrainerDailyClassesPresences::OpenSendMailing(int aKind) {
    // The panel is made once and reused for later messages of each kind. Its two closing callbacks
    // hide the host and do not destroy the panel.
    if (!ffrmSendMailing) {
        QPointer<TFrameTrainerDailyClassesPresences> self(this);
        ffrmSendMailing = MakeSendMailingPanel(
            gplSendMailing,
            [self] {
                if (self) self->gplSendMailing->hide();
            },
            [self] {
                if (self) self->gplSendMailing->hide();
            },
            FFrameShortcutCredits);
        ffrmSendMailing->Widget()->setObjectName(QStringLiteral("frmSendMailing"));
        gplSendMailing->layout()->addWidget(ffrmSendMailing->Widget());
    }
    // Leaves a margin of 40 at the sides and 30 above and below: a frame of 800 by 600 gives a
    // panel of 720 by 540. resizeEvent repeats these numbers and must change with them.
    gplSendMailing->setGeometry(rect().adjusted(40, 30, -40, -30));
    gplSendMailing->show();
    gplSendMailing->raise();
    ffrmSendMailing->ConfigFrame(aKind);
    // Empty the contact list before the loop below, or recipients of an earlier opening would
    // remain beside the new ones. The flag is false for SMS and true for the other two kinds.
    ffrmSendMailing->ResetEntityContactList(aKind != smtSms);
    const auto* model = FVMTrainerDailyClassesPresences->adsData();
    for (int r = 0; r < model->RowCount(); ++r) {
        const TDaiClaPView* row = model->Row(r);
        if (!row->IsSelected()) continue;
        TSendRecipient to;
        to.Id = row->EntityId();
        to.Code = row->CustomCod();
        to.Name = row->Name();
        // Email takes the address; SMS and WhatsApp both take the cell phone. ContactIsCellphone
        // below uses the same test, so the two must stay in step. A row without a contact is still
        // added, with an empty one.
        to.Contact = aKind == smtEmailMarketing ? row->Email() : row->CellPhone();
        to.MarketingPromotionsAuth = row->MarketingPromotionsAuth();
        to.ContactIsCellphone = aKind != smtEmailMarketing;
        to.ConsentVerified = false;
        ffrmSendMailing->AddEntityContactToList(to);
    }
}

// Hidden layers are skipped, as they get their geometry when they are next opened.
void TFrameTrainerDailyClassesPresences::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    if (pppCancelBruteForce->isVisible()) CentreLayer(pppCancelBruteForce, kRemovalSize);
    if (gplSendMailing->isVisible()) gplSendMailing->setGeometry(rect().adjusted(40, 30, -40, -30));
}
