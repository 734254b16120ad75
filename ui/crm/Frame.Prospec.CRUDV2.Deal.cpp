// The prospect editor's deal commands: the header's menu (change of stage
// or reopening, SMS, won, lost), the confirmations with their server writes,
// the conversion into a member and the SMS shortcut.

#include "Frame.Prospec.CRUDV2.h"

#include "Crm.Widgets.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.HeaderProspecV2.h"
#include "Frame.MyDialog.h"
#include "Sys.VarPermissions.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Prospec.CRUDV2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Permission that lbiNewSMSClick requires before it creates or opens the send panel.
constexpr quint16 kSendSms = 801;
// Text of the refusing button, shared by the yes/no confirmations and the loss dialog.
const QString kBack = QStringLiteral("Não, voltar ao formulário");

}  // namespace

// The menu is a child frame of the editor and not a window of its own, so its position is in
// editor coordinates. The header must exist already, since its menu button is handed to the popup
// rule.
void TFrameProspecCRUDV2::BuildDealMenu() {
    auto* menu = new QFrame(this);
    pppMoreOptions = menu;
    // A plain child widget does not paint its own background. Without this the window colour of
    // the palette below would have no effect.
    menu->setAutoFillBackground(true);
    QPalette pal = menu->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor(QStringLiteral("MenuSideColor"), QColor(0x23, 0x2B, 0x31)));
    menu->setPalette(pal);
    menu->setFixedWidth(230);
    auto* rows = new QVBoxLayout(menu);
    rows->setContentsMargins(0, 12, 0, 12);
    rows->setSpacing(0);
    lbiReOpenOrChangeStatus = new TCrmMenuEntry(QStringLiteral("Alterar estado"), QColor(), menu);
    lbiNewSMS = new TCrmMenuEntry(QStringLiteral("Nova SMS"), QColor(), menu);
    lbiWin = new TCrmMenuEntry(QStringLiteral("Marcar como Ganho"), QColor(0x00, 0xBA, 0xAD), menu);
    lbiLost = new TCrmMenuEntry(QStringLiteral("Marcar como Perdido"), QColor(0xC7, 0x00, 0x39), menu);
    for (TCrmMenuEntry* e : {lbiReOpenOrChangeStatus, lbiNewSMS, lbiWin, lbiLost}) rows->addWidget(e);
    menu->hide();
    // Escape and a press outside it (its button aside) close it, as every menu.
    PopupRule::Follow(menu, frmHeaderProspecV2->btnMenu);
    connect(lbiReOpenOrChangeStatus, &TCrmMenuEntry::clicked, this, &TFrameProspecCRUDV2::lbiReOpenOrChangeStatusClick);
    connect(lbiNewSMS, &TCrmMenuEntry::clicked, this, &TFrameProspecCRUDV2::lbiNewSMSClick);
    connect(lbiWin, &TCrmMenuEntry::clicked, this, &TFrameProspecCRUDV2::lbiWinClick);
    connect(lbiLost, &TCrmMenuEntry::clicked, this, &TFrameProspecCRUDV2::lbiLostClick);
    // Comes last because it changes the entries and the frame created above.
    SetUpMoreOptions();
}

// Adapts the menu to the prospect's state. Without a prospect it takes the open, unconverted form.
// Win and lose are offered only while the deal is open, and the first entry disappears once the
// prospect has a CustomId.
void TFrameProspecCRUDV2::SetUpMoreOptions() {
    const TProspec* p = FVMProspecCRUD->Prospec();
    const auto status = p ? static_cast<TProspectStatus>(p->ProspectStatusId()) : TProspectStatus::psOpen;
    const bool open = status == TProspectStatus::psOpen;
    const bool converted = p && p->CustomId();
    // lbiReOpenOrChangeStatusClick reads this tag to tell the two meanings of the entry apart: 0
    // changes the stage, 1 reopens the deal. Text and tag must change together.
    lbiReOpenOrChangeStatus->Tag = open ? 0 : 1;
    lbiReOpenOrChangeStatus->setText(open ? QStringLiteral("Alterar estado") : QStringLiteral("Reabrir negócio"));
    lbiReOpenOrChangeStatus->setVisible(!converted);
    lbiWin->setVisible(open);
    lbiLost->setVisible(open);
    // The height is counted by hand: 24 for the two margins of 12, and 32 for each visible entry.
    // The SMS entry always counts. An open, unconverted prospect has 1 + 1 + 2 = 4 entries and a
    // height of 152; a closed, converted one has 1 entry and 56. A further entry must be added to
    // this sum or it will not fit.
    int entries = 1 + (converted ? 0 : 1) + (open ? 2 : 0);
    pppMoreOptions->setFixedHeight(24 + 32 * entries);
}

bool TFrameProspecCRUDV2::IsMoreOptionsOpen() const { return pppMoreOptions && pppMoreOptions->isVisible(); }

void TFrameProspecCRUDV2::OpenMoreOptions() {
    if (!FVMProspecCRUD->Prospec()) return;
    // To the left of the menu button, under its row.
    const QPoint at = frmHeaderProspecV2->btnMenu->mapTo(this, QPoint(0, frmHeaderProspecV2->btnMenu->height()));
    // The menu's right edge meets the button's left edge. With the button at x 900 the menu of
    // width 230 starts at 670; with the button at 200 the result would be -30, and qMax keeps it
    // at 0.
    pppMoreOptions->move(qMax(0, at.x() - pppMoreOptions->width()), at.y());
    pppMoreOptions->show();
    // The menu shares its parent with other widgets and would be covered by those stacked above
    // it.
    pppMoreOptions->raise();
}

void TFrameProspecCRUDV2::CloseMoreOptions() { pppMoreOptions->hide(); }

// Builds a layer with a yes/no dialog and returns the dialog. The layer goes back through aLayer,
// so the caller's member is filled. Callers keep the returned pointer and test it, so each
// confirmation is built once and then only opened again.
TFrameMyDialog* TFrameProspecCRUDV2::MakeConfirmation(TOverlayPopup*& aLayer, const QString& aTitle, const QString& aText,
                                                      const QString& aYes, std::function<void()> aConfirmed) {
    aLayer = MakeLayer(QSize(520, 250));
    // The lambda captures this local pointer by value. Capturing aLayer by reference would tie it
    // to a parameter that is gone when the button is clicked.
    TOverlayPopup* layer = aLayer;
    auto* dialog = new TFrameMyDialog(layer->Body(), TMyDialogType::mdtYesNoConfirm, aTitle, aText, aYes, kBack, 160);
    auto* rows = new QVBoxLayout(layer->Body());
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(dialog);
    // The layer closes before the action runs, so a message or another frame opened by the action
    // does not meet a confirmation still on screen.
    connect(dialog->btn1, &QAbstractButton::clicked, this, [layer, aConfirmed] {
        layer->Close();
        if (aConfirmed) aConfirmed();
    });
    connect(dialog->btn2, &QAbstractButton::clicked, layer, &TOverlayPopup::Close);
    connect(dialog->btnClose, &QAbstractButton::clicked, layer, &TOverlayPopup::Close);
    return dialog;
}

void TFrameProspecCRUDV2::lbiWinClick() {
    CloseMoreOptions();
    if (!ffrmConfirmWinMyDialog)
        ffrmConfirmWinMyDialog =
            MakeConfirmation(gplConfirmWin, QStringLiteral("Confirmar negócio"),
                             QStringLiteral("Marcar negócio como ganho?\r\nApós esta opção poderá converter o prospect em cliente."),
                             QStringLiteral("Sim, confirmar negócio"), [this] { SetProspectWin(); });
    // The confirmation may be built even when writing is refused, but it is opened only after
    // CanWrite agrees.
    if (!CanWrite()) return;
    gplConfirmWin->Open();
}

void TFrameProspecCRUDV2::BuildLossLayer() {
    // The header's close button and the back button both end in btnCancelConfirmLostClick, so the
    // lookup's search is ended whichever of them is used.
    gplConfirmLost = MakeLayer(QSize(460, 300));
    QWidget* body = gplConfirmLost->Body();
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 16);
    rows->addWidget(CrmLayerHeader(body, CrmHeading(QStringLiteral("Confirmar perda do negócio"), body, 16),
                                   [this] { btnCancelConfirmLostClick(); }));

    auto* inner = new QVBoxLayout();
    inner->setContentsMargins(24, 12, 24, 0);
    inner->addWidget(RequiredCaption(QStringLiteral("Motivo da perda do negócio"), body));
    // Loss reasons take the same path through SearchObject as the tab's lookups. The choice is
    // recognised as a loss reason because gplConfirmLost is open at that moment.
    FfrmSmallSearchStatusRC = new TCrmLookup(
        &FVMProspecCRUD->Tasks(), QStringLiteral("lookup-loss"),
        [] { return StatusReasonRows(TMemberStatusReason::msrCancelationReason); },
        [this](TDBObject* aObject) {
            TSearchedObject found{aObject, nullptr};
            SearchObject(found);
        },
        body);
    FfrmSmallSearchStatusRC->SetText(QString());
    inner->addWidget(FfrmSmallSearchStatusRC);
    inner->addStretch(1);
    btnConfirmLost = new TColorButton(body);
    btnConfirmLost->setText(QStringLiteral("Sim, cancelar negócio"));
    btnConfirmLost->SetColors(QColor(0xC7, 0x00, 0x39), QColor(0xC7, 0x00, 0x39), QColor(0xEF, 0xEF, 0xEF));
    btnConfirmLost->setMinimumHeight(36);
    btnCancelConfirmLost = new QPushButton(kBack, body);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(btnCancelConfirmLost, 1);
    buttons->addWidget(btnConfirmLost, 1);
    inner->addLayout(buttons);
    rows->addLayout(inner, 1);
    connect(btnConfirmLost, &QAbstractButton::clicked, this, &TFrameProspecCRUDV2::btnConfirmLostClick);
    connect(btnCancelConfirmLost, &QPushButton::clicked, this, &TFrameProspecCRUDV2::btnCancelConfirmLostClick);
}

// Nothing is built on demand here, unlike for the win and reopen confirmations, so BuildLossLayer
// must have run before this command can be used.
void TFrameProspecCRUDV2::lbiLostClick() {
    CloseMoreOptions();
    if (!CanWrite()) return;
    // The reason chosen before stays chosen.
    FfrmSmallSearchStatusRC->SetText(FVMProspecCRUD->StatusRCancelationReasonDescription());
    gplConfirmLost->Open();
}

void TFrameProspecCRUDV2::btnConfirmLostClick() {
    // The chosen reason lives in the view model, where SearchObject put it. While it is kNothing
    // the dialog stays open and no write starts.
    if (FVMProspecCRUD->GetStatusRCancelationReason() == TViewModelProspecCRUDV2::kNothing) {
        ShowBaseInfoMessage(QStringLiteral("Selecione um motivo"));
        return;
    }
    FfrmSmallSearchStatusRC->EndSearch();
    gplConfirmLost->Close();
    SetProspectLost();
}

void TFrameProspecCRUDV2::btnCancelConfirmLostClick() {
    FfrmSmallSearchStatusRC->EndSearch();
    gplConfirmLost->Close();
}

void TFrameProspecCRUDV2::lbiReOpenOrChangeStatusClick() {
    CloseMoreOptions();
    if (!ffrmConfirmReOpenMyDialog)
        ffrmConfirmReOpenMyDialog =
            MakeConfirmation(gplConfirmReOpen, QStringLiteral("Reabrir negócio"), QStringLiteral("Pretende reativar o negócio?"),
                             QStringLiteral("Sim, reabrir negócio"), [this] { SetProspectReOPen(); });
    if (!CanWrite()) return;
    // The tag comes from SetUpMoreOptions. A closed deal gets the reopening question; an open one
    // goes on to the stage dialog.
    if (lbiReOpenOrChangeStatus->Tag == 1) {
        gplConfirmReOpen->Open();
        return;
    }
    const TProspec* p = FVMProspecCRUD->Prospec();
    if (!p) return;
    for (QRadioButton* radio : rdbStages)
        if (radio->property("Tag").toInt() == p->ProspectStageId()) radio->setChecked(true);
    // Set directly as well, because the radios may not do it. setChecked on a radio that is
    // already checked emits no toggled signal, and a stage without a radio matches none. Suppose
    // the user picked another stage earlier and closed the dialog: the tag must not keep that
    // abandoned choice.
    ChangeStatusTag = p->ProspectStageId();
    gplChangeStatus->Open();
}

// Only a successful write redraws the prospect, marks it Unchanged and tells the other views. A
// refusal leaves the editor as it is, and the message is shown in both cases.
void TFrameProspecCRUDV2::AfterDealWrite(bool aSuccess, const QString& aMessage) {
    if (aSuccess) {
        ShowProspec();
        Update(TStateObj::Unchanged);
        Broadcast(TSearchUpdateType::Update);
    }
    ShowWriteMessage(aSuccess, aMessage);
}

// Won, lost and reopened are one write each, answered alike.
void TFrameProspecCRUDV2::RunDealWrite(void (TViewModelProspecCRUDV2::*aWrite)(TViewModelProspecCRUDV2::TDone,
                                                                               TViewModelProspecCRUDV2::TFailed)) {
    // The write is passed as a pointer to a view model method, so the three commands share one
    // pair of callbacks. Each callback calls EndWrite before it shows a result, which closes the
    // BeginWrite made here.
    BeginWrite();
    (FVMProspecCRUD->*aWrite)(
        [this](const TViewModelProspecCRUDV2::TOutcome& o) {
            EndWrite();
            AfterDealWrite(o.Success, o.Message);
        },
        [this](const QString& aText) {
            EndWrite();
            ShowBaseErrorMessage(aText);
        });
}

// A further deal command can be added in the same way if its view model method takes the same done
// and failed callbacks.
void TFrameProspecCRUDV2::SetProspectWin() { RunDealWrite(&TViewModelProspecCRUDV2::SetWin); }

void TFrameProspecCRUDV2::SetProspectLost() { RunDealWrite(&TViewModelProspecCRUDV2::SetLost); }

void TFrameProspecCRUDV2::SetProspectReOPen() { RunDealWrite(&TViewModelProspecCRUDV2::SetOpen); }

// The header's member link has two uses. With tag 1 it opens the existing member, which writes
// nothing here and so needs no CanWrite. Otherwise it offers the conversion.
void TFrameProspecCRUDV2::CustomIdClick() {
    CloseMoreOptions();
    if (frmHeaderProspecV2->lblCustomId->Tag == 1) {
        if (FFrameShortcut) FFrameShortcut(FVMProspecCRUD->GetMemberForOpen());
        return;
    }
    // The confirmation is built once, but its action reads FFrameShortcut and the view model when
    // the user confirms, so it works on the prospect loaded at that time.
    if (!ffrmConfirmConvertMyDialog)
        ffrmConfirmConvertMyDialog = MakeConfirmation(
            gplConfirmConvert, QStringLiteral("Confirmar conversão"), QStringLiteral("Pretende converter o prospect em cliente?"),
            QStringLiteral("Sim, converter em cliente"), [this] {
                // The member editor makes the member; this editor shows the
                // link once that member was saved (the main window then
                // refreshes it), so nothing is locked here on a guess.
                if (FFrameShortcut) FFrameShortcut(FVMProspecCRUD->GetProspecForConvert());
                else ShowBaseInfoMessage(QStringLiteral("Não é possível abrir a ficha de cliente a partir deste ecrã."));
            });
    if (!CanWrite()) return;
    gplConfirmConvert->Open();
}

void TFrameProspecCRUDV2::CreateFrmSendMailing() {
    // One panel is kept for all openings. FParts.SendPanel, when set, supplies it in place of
    // MakeSendMailingPanel, with the same arguments.
    if (ffrmSendMailing) return;
    gplMailing = MakeLayer(QSize(600, 420));
    QWidget* body = gplMailing->Body();
    auto hide = [this] { gplMailing->Close(); };
    ffrmSendMailing = FParts.SendPanel ? FParts.SendPanel(body, hide, hide, FFrameShortcutCredits)
                                      : MakeSendMailingPanel(body, hide, hide, FFrameShortcutCredits);
    ffrmSendMailing->Widget()->setObjectName(QStringLiteral("ffrmSendMailing"));
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(ffrmSendMailing->Widget());
}

void TFrameProspecCRUDV2::lbiNewSMSClick() {
    CloseMoreOptions();
    // Permission and prospect are both checked before the panel is created, so a refused user
    // never causes it to be built.
    if (!TSysVarPermissions::HasRolesUIPermission(kSendSms)) {
        ShowBaseInfoMessage(QStringLiteral("Utilizador sem permissões para esta operação."));
        return;
    }
    const TProspec* p = FVMProspecCRUD->Prospec();
    if (!p) return;
    CreateFrmSendMailing();
    gplMailing->Open();
    ffrmSendMailing->ConfigFrame(1);
    // The panel is reused, so its contact list is reset before the current prospect is added. In
    // the other order the reset would work against the recipient just added.
    ffrmSendMailing->ResetEntityContactList(false);
    TSendRecipient r;
    r.Id = p->Id();
    // The code is the prefix followed by the prospect's id: id 57 gives "PRS57".
    r.Code = QStringLiteral("%1%2").arg(QStringLiteral("PRS")).arg(p->Id());
    r.Name = p->Name();
    r.Contact = p->CellPhone().ValueOrDefault();
    // What the prospect really agreed to, not a consent assumed.
    r.MarketingPromotionsAuth = p->MarketingPromotionsAuth().ValueOrDefault() != 0;
    r.ContactIsCellphone = true;
    // Kept apart from the authorisation above: the stored answer is passed on, but it is not
    // declared as verified.
    r.ConsentVerified = false;
    ffrmSendMailing->AddEntityContactToList(r);
}
