/*
 * Turns one issued document into receipt tickets, a series of PDF copies or an e-mail request, and
 * reports the outcome through signals. Print, NextCopy and SendEmail each start a job on the task
 * runner; the job fills a small result struct, and the handler passed with it emits the signals.
 * Print has to deliver a PDF before NextCopy does anything, because FHasReport guards the copy
 * sequence that the print view model carries from call to call. ConnectIssuedDocumentOutcomes
 * wires those signals to an editor frame, deciding which of them close it.
 */
#include "Print.Settlement.h"

#include "Frame.h"

#include "Sys.VarSettingsVantor.h"
#include "ViewModel.InvoicePrint.h"

namespace {

// What a print job hands back to the GUI thread.
struct TSettlementPrintResult {
    // The choice Print made travels with the result, so the handler takes the same branch as the
    // job.
    bool Pos = false;
    // Set by NextCopy from the view model's answer; true ends the copy sequence.
    bool Done = false;
    int Copies = 0;     // tickets that went out
    QString Error;      // why the tickets stopped
    std::shared_ptr<TPrintedFile> File;
};

struct TSettlementMailResult {
    bool Sent = false;
    QString Error;
};

}  // namespace

// Creates just one of the two view models. The other pointer stays null, and the jobs test the
// invoice one to choose which to call.
TSettlementPrinter::TSettlementPrinter(TSettlementPrintKind aKind, QObject* aParent)
    : QObject(aParent), FKind(aKind), FTasks(new TTaskRunner(this)) {
    if (aKind == TSettlementPrintKind::Invoice) FInvoicePrint = std::make_shared<TViewModelInvoicePrint>();
    else FPaymentPrint = std::make_shared<TViewModelPaymentPrint>();
}

TSettlementPrinter::~TSettlementPrinter() = default;

// Options win over the setting: a filter asking for A4 gives A4 even with the POS printer active.
TDocPrintModelType TSettlementPrinter::ModelOf(const std::optional<TPrinterFilter>& aFilter, bool aActivePOSPrinter) {
    if (aFilter) return aFilter->DocPrintModelType();
    return aActivePOSPrinter ? TDocPrintModelType::dpmtPOS : TDocPrintModelType::dpmtA4;
}

TPrinterFilter TSettlementPrinter::EmailFilter(int aNumberCopiesInvoice) {
    TPrinterFilter f;
    f.SetDocPrintModelType(TDocPrintModelType::dpmtEmail);
    // The line type is the copy count less one, held within 0 to 3: 1 copy gives 0, 3 give 2, and
    // 6 give 3 while NumberCopies stays 6.
    f.SetDocLineType(TDocLineType(qBound(0, aNumberCopiesInvoice - 1, 3)));
    f.SetLine(1);
    f.SetNumberCopies(aNumberCopiesInvoice);
    return f;
}

void TSettlementPrinter::Print(qint32 aDocumentId, std::optional<TPrinterFilter> aFilter) {
    // Settled before the job starts, so a settings change meanwhile can't split the job from its
    // handler.
    const bool pos = ModelOf(aFilter, TSysVarSettingsVantor::GetInstance().ActivePOSPrinter()) == TDocPrintModelType::dpmtPOS;
    // The job captures these shared pointers instead of this, which keeps the view model alive
    // until the job ends.
    auto invoice = FInvoicePrint;
    auto payment = FPaymentPrint;
    // Cleared first, so NextCopy can't continue an earlier document's copies if this print yields
    // no PDF.
    FHasReport = false;
    FTasks->Run(
        QStringLiteral("print"),
        [invoice, payment, aDocumentId, aFilter, pos] {
            TSettlementPrintResult r;
            r.Pos = pos;
            // Points into the job's own copy of the options; nullptr means none were given.
            const TPrinterFilter* filter = aFilter ? &*aFilter : nullptr;
            // Writes into the local result, so the view model must call it before PrintA4A5
            // returns.
            auto keep = [&r](std::shared_ptr<TPrintedFile> aFile) { r.File = std::move(aFile); };
            if (pos) {
                // The tickets out before a failure are counted with it.
                try {
                    // Caught here and not left to the runner, whose failure handler gets only a
                    // text and would lose the ticket count. If two tickets went out before the
                    // error, the handler emits PrintIssued(2) and then Failed.
                    if (invoice) invoice->PrintPOS(aDocumentId, filter);
                    else payment->PrintPOS(aDocumentId, filter);
                } catch (const std::exception& e) {
                    r.Error = TTaskRunner::ErrorText(e);
                }
                r.Copies = invoice ? invoice->NumberOfCopies() : payment->NumberOfCopies();
            } else if (invoice) {
                invoice->PrintA4A5(aDocumentId, filter, keep, QString());
            } else {
                payment->PrintA4A5(aDocumentId, filter, keep, QString());
            }
            return r;
        },
        [this](TSettlementPrintResult&& r) {
            if (r.Pos) {
                // Comes before the outcome, since a PrintedOnPOS handler may close the editor.
                if (r.Copies > 0) emit PrintIssued(r.Copies);
                if (!r.Error.isEmpty()) emit Failed(r.Error);
                else emit PrintedOnPOS();
                return;
            }
            FHasReport = r.File != nullptr;
            if (r.File) {
                emit PrintIssued(1);
                emit Preview(r.File);
            }
        },
        [this](const QString& aText) { emit Failed(aText); });
}

// Calls the PrintA4A5 overload without a document id, which goes on from the state Print left in
// the same view model.
void TSettlementPrinter::NextCopy() {
    if (!FHasReport) return;
    auto invoice = FInvoicePrint;
    auto payment = FPaymentPrint;
    FTasks->Run(
        QStringLiteral("print"),
        [invoice, payment] {
            TSettlementPrintResult r;
            auto keep = [&r](std::shared_ptr<TPrintedFile> aFile) { r.File = std::move(aFile); };
            r.Done = invoice ? invoice->PrintA4A5(keep, QString()) : payment->PrintA4A5(keep, QString());
            return r;
        },
        [this](TSettlementPrintResult&& r) {
            if (r.File) emit Preview(r.File);
            if (r.Done) {
                // Reset before the signal, so a CopiesDone handler already sees that no report is
                // left.
                FHasReport = false;
                emit CopiesDone();
            }
        },
        [this](const QString& aText) { emit Failed(aText); });
}

void TSettlementPrinter::SendEmail(qint32 aDocumentId, std::optional<TPrinterFilter> aFilter) {
    auto invoice = FInvoicePrint;
    auto payment = FPaymentPrint;
    FTasks->Run(
        QStringLiteral("email"),
        [invoice, payment, aDocumentId, aFilter] {
            TSettlementMailResult r;
            const TPrinterFilter* filter = aFilter ? &*aFilter : nullptr;
            r.Sent = invoice ? invoice->SendEmail(aDocumentId, filter, r.Error) : payment->SendEmail(aDocumentId, filter, r.Error);
            return r;
        },
        [this](TSettlementMailResult&& r) {
            // A refusal without a text of its own gets a general one, so EmailFailed from here
            // never carries an empty message.
            if (r.Sent) emit EmailSent();
            else emit EmailFailed(r.Error.isEmpty() ? QStringLiteral("Ocorreu um erro ao agendar email") : r.Error);
        },
        [this](const QString& aText) { emit EmailFailed(aText); });
}

// The frame is the context object of each connection, so Qt drops them when it is destroyed.
// aFirstCopy is kept as a plain pointer and must stay valid as long as the connections do.
void ConnectIssuedDocumentOutcomes(TSettlementPrinter* aPrinter, TfrFrame* aFrame, bool* aFirstCopy,
                                   std::function<void(bool aDone)> aClose,
                                   std::function<void(std::shared_ptr<TPrintedFile>)> aShowPreview) {
    QObject::connect(aPrinter, &TSettlementPrinter::PrintedOnPOS, aFrame, [aClose] { aClose(true); });
    QObject::connect(aPrinter, &TSettlementPrinter::Preview, aFrame, [aFirstCopy, aClose, aShowPreview](std::shared_ptr<TPrintedFile> aFile) {
        // Read and cleared before the preview is shown, so another Preview arriving while
        // aShowPreview still runs isn't taken for the first.
        const bool first = *aFirstCopy;
        *aFirstCopy = false;
        aShowPreview(std::move(aFile));
        if (first) aClose(false);
    });
    QObject::connect(aPrinter, &TSettlementPrinter::CopiesDone, aFrame, [aClose] { aClose(true); });
    // Unlike the other outcomes, a print failure leaves the frame open.
    QObject::connect(aPrinter, &TSettlementPrinter::Failed, aFrame, [aFrame](const QString& aText) { aFrame->ShowBaseInfoMessage(aText); });
    // The editor stays until the e-mail's answer is told; it closes with the notice.
    QObject::connect(aPrinter, &TSettlementPrinter::EmailSent, aFrame, [aFrame, aClose] {
        aFrame->ShowBaseSaveOkWithTextLarge(QString(), TSettlementPrinter::EmailSentText(), true, [aClose] { aClose(true); });
    });
    // Closes as done too, because the document itself has been issued.
    QObject::connect(aPrinter, &TSettlementPrinter::EmailFailed, aFrame, [aFrame, aClose](const QString& aText) {
        aFrame->ShowBaseSaveOkWithTextLarge(aText, TSettlementPrinter::EmailFailedTitle(), false, [aClose] { aClose(true); });
    });
}
