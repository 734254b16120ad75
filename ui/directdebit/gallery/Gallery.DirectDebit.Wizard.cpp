// The run wizard in the gallery: a new run, its pickers, the demo company's
// runs at steps 2 to 4 (filters, the status menu, the collection date, the
// alert menu, the more-files question), the wait layer, the cancel question
// and a cancelled run, the peak-hours warning, the sending panel, the
// payment-link confirmation, and steps 5 to 8 with their popups, menus and
// layers.

#include "DB.Client.Debit.h"
#include "DB.Schema.h"
#include "DebItemViewDecor.h"
#include "Frame.Debit.CRUD.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"

#include <QLabel>
#include <QTabWidget>

namespace {

using namespace DebitWizard;

// The demo company's run of that description (0 when there is none).
qint64 WizardRunOf(const QString& aDescription) {
    // Any std::exception thrown here ends as 0, the same answer as an unknown description, so
    // WizardScreen has one case to handle.
    try {
        // The list lives as long as its client.
        TDBClientDebit client;
        // The period is counted from today, three years back and three ahead, so a run is found
        // only while its date lies within that moving window.
        auto runs = client.GetAllByCompany(TSysVarSettingsVantor::GetInstance().CompanyId(), -9999999,
                                                     TDateTime::FromDate(QDate::currentDate().addYears(-3)),
                                                     TDateTime::FromDate(QDate::currentDate().addYears(3)));
        // A null list falls through to 0. When two runs share a description, the first in list
        // order wins. The id is read before the client, and the list with it, goes out of scope.
        if (runs)
            for (const TDebit* d : *runs)
                if (d->Description() == aDescription) return d->Id();
    } catch (const std::exception&) {
    }
    return 0;
}

// The cast is unchecked, so it holds only for widgets built by WizardScreen, which is the builder
// Shot registers for each of these shots.
TFrameDebitCRUD* WizardOf(QWidget* w) { return static_cast<TFrameDebitCRUD*>(w); }

// Builds the wizard for one shot, or returns nullptr when the sign-in fails or the named run does
// not exist. An empty aRun gives a null record and so a new run; a description opens that existing
// run.
QWidget* WizardScreen(TGalleryContext& c, const QString& aRun, bool aPeak = false) {
    if (!c.SignIn()) return nullptr;
    // The company has to be set before WizardRunOf, which takes the company id from this same
    // shared instance.
    TSysVarSettingsVantor::GetInstance().SetCompanyId(1);
    TSysVarSettingsVantor::GetInstance().SetDemoMode(true);
    // Outside the peak hours unless the shot shows the warning.
    TFrameDebitCRUD::SetClock([aPeak] { return aPeak ? QDateTime(QDate(2025, 6, 13), QTime(18, 30)) : QDateTime(QDate(2025, 6, 14), QTime(10, 0)); });
    // Only the id is filled in. The object is a local, so the pointer given to the frame's
    // constructor is good only until this function returns.
    TDebit run;
    if (!aRun.isEmpty()) {
        run.SetId(WizardRunOf(aRun));
        // Stops with a message naming the run, so a missing demo run isn't pictured as some other
        // screen.
        if (run.Id() == 0) {
            c.Fail(QStringLiteral("no demo run \"%1\"").arg(aRun));
            return nullptr;
        }
    }
    return new TFrameDebitCRUD(nullptr, aRun.isEmpty() ? nullptr : &run, nullptr, {}, {}, {});
}

// Tells the gallery whether the screen has its data: the view model must hold a debit. New and
// existing runs share this test.
bool WizardLoaded(QWidget* w) { return WizardOf(w)->ViewModel()->Debit() != nullptr; }

// Registers one wizard shot from its builder, its loaded test and an optional preparation.
// Everything the lambdas use is captured by value, because they outlive this call.
void Shot(const char* aName, const char* aRun, std::function<void(TFrameDebitCRUD*)> aPrepare = {}, bool aPeak = false) {
    // The descriptions carry accents, as in "Em preparação", so they are read as UTF-8; the shot
    // names are plain ASCII, for which Latin-1 is enough.
    const QString run = QString::fromUtf8(aRun);
    // The name "step2" becomes "directdebit-wizard-step2". An empty aPrepare is passed on as an
    // empty function: wrapped in a lambda, it would look callable and throw std::bad_function_call
    // when run.
    TGallery::Register(TGalleryShot{QStringLiteral("directdebit-wizard-") + QString::fromLatin1(aName),
                                    [run, aPeak](TGalleryContext& c) { return WizardScreen(c, run, aPeak); }, &WizardLoaded,
                                    aPrepare ? std::function<void(QWidget*)>([aPrepare](QWidget* w) { aPrepare(WizardOf(w)); })
                                             : std::function<void(QWidget*)>()});
}

// The shots, registered once with the gallery.
[[maybe_unused]] const bool gWizardShots = [] {
    // These calls run during static initialisation, so they only register callbacks; no widget is
    // created here.
    Shot("new", "");
    Shot("step1-pickers", "", [](TFrameDebitCRUD* f) { f->frmSmallSearchAccBank->btnObjctId->click(); });
    Shot("step2", "Em preparação");
    Shot("step2-filters", "Em preparação", [](TFrameDebitCRUD* f) { f->btnFilterPerPay->click(); });
    Shot("step2-menu", "Em preparação", [](TFrameDebitCRUD* f) {
        f->grdDebItmD->Header()->ToggleAll(0);
        f->btnPerPayStatus->click();
    });
    Shot("step3", "Pronto a gerar");
    Shot("step3-date", "Pronto a gerar", [](TFrameDebitCRUD* f) { f->btnExportFile->click(); });
    Shot("step3-alert", "Aguarda o banco", [](TFrameDebitCRUD* f) {
        f->ShowStep(stFileExport);
        // Emits the label's own link signal, which takes the path of a click on the link without
        // needing a mouse position.
        emit f->lblFileExportMailing->linkActivated(QStringLiteral("fileexportmailing"));
    });
    Shot("step4", "Quotas com retorno", [](TFrameDebitCRUD* f) { f->ShowStep(stFileImport); });
    Shot("step4-more-files", "Aguarda o banco", [](TFrameDebitCRUD* f) {
        // The question is raised directly, so the shot needs no return file and imports nothing.
        f->ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Informação"),
                        QStringLiteral("Ficheiro importado com sucesso.\r\nTem mais ficheiros para importar?"), QStringLiteral("Sim, importar outro"),
                        QStringLiteral("Não, terminar processo"), {}, {}, 160);
    });
    Shot("waiting", "Pronto a gerar", [](TFrameDebitCRUD* f) {
        // The operation calls no server: its Call answers at once through aFailed with the
        // still-working text.
        TDebitOperation op;
        op.Poll = QStringLiteral("tmrGallery");
        // The server goes on: the layer stays (its polling is stopped once the picture is taken).
        op.Call = [](TViewModelDebitCRUD::TAnswer, TViewModelDebitCRUD::TFailed aFailed) { aFailed(TViewModelDebitCRUD::StillWorkingText()); };
        f->RunOperation(std::move(op));
        // The poll is looked up by the name given in op.Poll, so the two strings must stay equal.
        f->Poll(QStringLiteral("tmrGallery"))->Stop();
    });
    Shot("cancel-question", "Em preparação", [](TFrameDebitCRUD* f) {
        // "Cancelar processamento" belongs to step 1, so that page is brought up before its label
        // is clicked.
        f->ShowStep(stFilter);
        f->lblCancelDebit->click();
    });
    Shot("cancelled", "Cobrança anulada");
    // With aPeak set the clock reads Friday 13 June 2025, 18:30, inside the 17:00 to 20:59 weekday
    // window; the other shots get Saturday 14 June, 10:00, which is outside by both day and hour.
    Shot("peak-warning", "", {}, true);
    Shot("sendpanel", "Aguarda o banco", [](TFrameDebitCRUD* f) {
        f->ShowStep(stFileExport);
        f->OpenSendMailing(smtAppNotification);
    });
    Shot("paylink-confirm", "Quotas com retorno", [](TFrameDebitCRUD* f) {
        f->ShowStep(stNotProcessed);
        // Marks the rows on the view model's own items, not through the grid, and does so before
        // the payment-link check is called.
        for (TDebItemViewDecor* d : f->ViewModel()->DebItemDecorList()) d->SetIsSelected(true);
        f->CheckPayLinkForDebItm(TCommunicationChannels::ccEmail);
    });
    // Steps 5 to 8.
    const auto tickFirst = [](TDataGrid* aGrid) {
        // The tick is written to the model first and CheckChanged emitted by hand afterwards, so
        // its handlers find the row already ticked.
        aGrid->model()->setData(aGrid->IndexOfSourceRow(0, 0), Qt::Checked, Qt::CheckStateRole);
        emit aGrid->CheckChanged();
    };
    Shot("step5", "Quotas com retorno", [](TFrameDebitCRUD* f) { f->ShowStep(stDoc); });
    Shot("step5-filters", "Quotas com retorno", [](TFrameDebitCRUD* f) {
        f->ShowStep(stDoc);
        f->btnFilterPerPayForDoc->click();
    });
    Shot("step5-document", "Quotas com retorno", [tickFirst](TFrameDebitCRUD* f) {
        f->ShowStep(stDoc);
        tickFirst(f->grdDebItmDForDocument);
        f->btnProcessDebItmD->click();
    });
    Shot("step5-reason", "Quotas com retorno", [tickFirst](TFrameDebitCRUD* f) {
        // Set before the step is shown and the button clicked, so both already run with the
        // permission on.
        TSysVarSettingsVantor::GetInstance().SetDirDebCanAuthorizedPerPay(true);
        f->ShowStep(stDoc);
        tickFirst(f->grdDebItmDForDocument);
        f->btnAuthorized->click();
        f->edRemarks->setText(QStringLiteral("Pagou ao balcão"));
    });
    Shot("step5-remove", "Faturado", [tickFirst](TFrameDebitCRUD* f) {
        f->ShowStep(stDoc);
        tickFirst(f->grdDebItmDForDocument);
        f->btnSetDebitPerPayDone->click();
    });
    Shot("step5-help", "Faturado", [](TFrameDebitCRUD* f) {
        f->ShowStep(stDoc);
        emit f->lblDebItemWarnings->linkActivated(QStringLiteral("avisos"));
    });
    Shot("step6", "Concluído", [](TFrameDebitCRUD* f) { f->ShowStep(stIssuedDoc); });
    Shot("step6-menu", "Concluído", [](TFrameDebitCRUD* f) {
        TSysVarSettingsVantor::GetInstance().SetDDInvoiceEmailSend(true);
        f->ShowStep(stIssuedDoc);
        f->grdIssuedDoc->Header()->ToggleAll(0);
        f->btnDocumenAction->click();
    });
    Shot("step7", "Quotas com retorno", [](TFrameDebitCRUD* f) { f->ShowStep(stNotProcessed); });
    Shot("step7-menu", "Quotas com retorno", [](TFrameDebitCRUD* f) {
        f->ShowStep(stNotProcessed);
        // The grid may have no group model, or one without groups; then nothing is ticked and the
        // menu is still opened.
        if (TGridGroupModel* g = f->grdDebItem->GroupModel(); g && g->GroupCount() > 0) g->SetGroupChecked(0, true);
        emit f->grdDebItem->CheckChanged();
        f->btnDebItemOpt->click();
        // This entry is clicked second because it follows on from the menu opened by
        // btnDebItemOpt.
        f->lbiMBPay->click();
    });
    Shot("step7-irrecoverable", "Quotas com retorno", [](TFrameDebitCRUD* f) {
        f->ShowStep(stNotProcessed);
        for (TDebItemViewDecor* d : f->ViewModel()->DebItemDecorList()) d->SetIsSelected(true);
        f->btnDebItemOpt->click();
        f->lbiIrrecoverableDebt->click();
    });
    Shot("step8", "Com devolução", [](TFrameDebitCRUD* f) { f->ShowStep(stRevoked); });
    Shot("step8-menu", "Com devolução", [tickFirst](TFrameDebitCRUD* f) {
        f->ShowStep(stRevoked);
        tickFirst(f->grdDebItmDForDocumentRevoked);
        f->btnDebItmDRevokedOpt->click();
    });
    Shot("step8-help", "Com devolução", [](TFrameDebitCRUD* f) {
        f->ShowStep(stRevoked);
        f->btnInfoDebItmDRevoked->click();
    });
    Shot("step8-returncode", "Com devolução", [](TFrameDebitCRUD* f) {
        f->ShowStep(stRevoked);
        // Follows the "ReturnCodeInfo" link of row 0, so the run needs at least one revoked row
        // for the popup to appear.
        f->grdDebItmDForDocumentRevoked->ClickLink(0, QStringLiteral("ReturnCodeInfo"));
    });
    // The value itself carries nothing; it gives the constant an initialiser, which is what makes
    // the registrations run.
    return true;
}();

}  // namespace
