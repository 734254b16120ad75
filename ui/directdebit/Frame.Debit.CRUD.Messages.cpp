// The wizard's messages to a run's customers: the sending panel filled with
// the rows of the step shown, and the payment links of rejected debits.

#include "Frame.Debit.CRUD.h"

#include "Frame.MyDialog.h"
#include "Frame.SendMailing.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

using namespace DebitWizard;

// The menu closes first, whatever follows. GateOf weighs the item against two role permissions and
// the Brevo switch; its answer carries either a mailing type to open or a refusal text to show,
// and a refusal leaves the sending panel closed.
void TFrameDebitCRUD::MessageItem(TMessageItem aItem) {
    pppFileExportMailing->hide();
    const TMessageGate gate = GateOf(aItem, TSysVarPermissions::HasRolesUIPermission(801), TSysVarPermissions::HasRolesUIPermission(802),
                                     TSysVarSettingsVantor::GetInstance().EnableBrevo());
    if (!gate.Open) {
        ShowBaseInfoMessage(gate.Refusal);
        return;
    }
    OpenSendMailing(gate.MailingType);
}

// The panel is shown and configured for the mailing type before its recipients are worked out.
// RecipientsOf chooses among the three row lists by the step on screen and the mailing type.
void TFrameDebitCRUD::OpenSendMailing(int aMailingType) {
    PlaceLayers();
    gplSendMailing->show();
    gplSendMailing->raise();
    ffrmSendMailing->ConfigFrame(aMailingType);
    const TRecipients r = RecipientsOf(StepShown(), aMailingType, FVMDebitCRUD->DebItmDDecorList(), FVMDebitCRUD->DebItemDecorList(),
                                       FVMDebitCRUD->DebItmDDecorForDocumentRevokedList());
    // Without Reset the contacts already in the panel stay untouched; with it the list is emptied
    // first, so rows of an earlier opening do not mix with the new ones.
    if (!r.Reset) return;
    ffrmSendMailing->ResetEntityContactList(r.ConsentOnly);
    ffrmSendMailing->AddEntityContactsToList(r.List);
}

// Both outcomes of a check end here. The dialog is built on the first call and reused afterwards,
// so its title, text and buttons are set again on each call and the texts given at construction
// are replaced before it shows.
void TFrameDebitCRUD::ShowPayLinkDialog(bool aCanSend, const QString& aMessage, TCommunicationChannels aChannel) {
    if (!ffrmCheckPayValueMyDialog) {
        ffrmCheckPayValueMyDialog =
            new TFrameMyDialog(gplCheckPayValue, TMyDialogType::mdtYesNoDelete, QStringLiteral("Confirmação"),
                               QStringLiteral("mensagem...\r\nmensagem..."), QStringLiteral("Sim, enviar"), QStringLiteral("Não, voltar atrás"), 160);
        ffrmCheckPayValueMyDialog->setObjectName(QStringLiteral("ffrmCheckPayValueMyDialog"));
        ffrmCheckPayValueMyDialog->ShowHtmlMessage(true);
        ffrmCheckPayValueMyDialog->setFixedSize(520, 300);
        static_cast<QGridLayout*>(gplCheckPayValue->layout())->addWidget(ffrmCheckPayValueMyDialog, 0, 0, Qt::AlignCenter);
        const auto back = [this] {
            gplCheckPayValue->hide();
            gplCheckPayValue->lower();
        };
        // This connection is made once, while the channel can differ from one check to the next.
        // The handler therefore reads FPayLinkChannel at the click; capturing aChannel here would
        // send later links through the channel of the first check.
        connect(ffrmCheckPayValueMyDialog->btn1, &QAbstractButton::clicked, this, [this, back] {
            back();
            SendPayLinkForPerPay(FPayLinkChannel);
        });
        connect(ffrmCheckPayValueMyDialog->btn2, &QAbstractButton::clicked, this, back);
        connect(ffrmCheckPayValueMyDialog->btnClose, &QAbstractButton::clicked, this, back);
    }
    const TPayLinkDialog texts = PayLinkDialogOf(aCanSend, aMessage);
    // The channel of the last check that may send.
    if (aCanSend) FPayLinkChannel = aChannel;
    ffrmCheckPayValueMyDialog->SetTitle(texts.Title);
    ffrmCheckPayValueMyDialog->SetMessageInfo(texts.Html);
    ffrmCheckPayValueMyDialog->btn1->setVisible(texts.SendShown);
    ffrmCheckPayValueMyDialog->SetBtn2Text(texts.Btn2);
    PlaceLayers();
    gplCheckPayValue->show();
    gplCheckPayValue->raise();
}

// Builds what a check and a send have in common; the caller adds Done and Refused before running
// it. The ids are copied into Call, so a selection changed while the job runs does not alter the
// rows it works on.
TDebitOperation TFrameDebitCRUD::PayLinkOperation(bool aCheck, TCommunicationChannels aChannel) {
    // The rows selected now, each time.
    const QList<int> ids = SelectedDebItemIds(FVMDebitCRUD->DebItemDecorList());
    TDebitOperation op;
    op.Area = pnlNotProcessed;
    op.Poll = QStringLiteral("tmrDebItem");
    op.Call = [this, ids, aChannel, aCheck](auto aDone, auto aFailed) {
        const int club = TSysVarSettingsVantor::GetInstance().ClubId();
        if (aCheck) FVMDebitCRUD->CheckPayLinkForDebItm(ids, club, aChannel, aDone, aFailed);
        else FVMDebitCRUD->SendPayLinkForDebItm(ids, club, aChannel, aDone, aFailed);
    };
    // After a timed-out check or send no dialog shows: the list stays as it was.
    op.Idle = [this] { StopWaiting(); };
    return op;
}

// Sends nothing itself: an accepted check offers the send button, a refused one shows its reason
// in the same dialog.
void TFrameDebitCRUD::CheckPayLinkForDebItm(TCommunicationChannels aChannel) {
    TDebitOperation op = PayLinkOperation(true, aChannel);
    op.Done = [this, aChannel](const QString& aMessage) { ShowPayLinkDialog(true, aMessage, aChannel); };
    op.Refused = [this, aChannel](const QString& aMessage) { ShowPayLinkDialog(false, aMessage, aChannel); };
    RunOperation(std::move(op));
}

// Builds its own operation instead of reusing the one of the check, so the selection is read again
// at the moment of sending.
void TFrameDebitCRUD::SendPayLinkForPerPay(TCommunicationChannels aChannel) {
    TDebitOperation op = PayLinkOperation(false, aChannel);
    op.Done = [this](const QString& aMessage) {
        FVMDebitCRUD->AnnouncePayLinksSent();
        ShowBaseInfoMessage(aMessage);
    };
    op.Refused = [this](const QString& aMessage) { ShowBaseErrorMessage(aMessage); };
    RunOperation(std::move(op));
}
