/*
 * Lets one job at a time onto a printer, in the order of arrival. Run takes a ticket number, waits
 * until FServing reaches it, opens the printer and runs the job; PrintTicket wraps that for
 * ready-made bytes and rewords failures. FMutex guards the counters and the opener, and is not
 * held while a job prints.
 */
#include "Print.Queue.h"

#include "Print.Cups.h"

#include <QDebug>

namespace {
std::unique_ptr<iRawPrinter> OpenCupsPrinter(const QString& aPrinterName) {
    return TCupsRawPrinter::Open(aPrinterName);
}
} // namespace

TReceiptPrintQueue::TReceiptPrintQueue() : FOpener(&OpenCupsPrinter) {}

TReceiptPrintQueue& TReceiptPrintQueue::Instance() {
    static TReceiptPrintQueue queue;
    return queue;
}

void TReceiptPrintQueue::SetOpener(TOpener aOpener) {
    std::lock_guard lock(FMutex);
    FOpener = aOpener ? std::move(aOpener) : TOpener(&OpenCupsPrinter);
}

void TReceiptPrintQueue::ResetOpener() { SetOpener(nullptr); }

void TReceiptPrintQueue::Run(const QString& aPrinterName, const std::function<void(iRawPrinter&)>& aJob) {
    if (aPrinterName.trimmed().isEmpty()) throw ENoPrinterError(TPrintBase::NoPrinterText);
    TOpener opener;
    quint64 ticket = 0;
    {
        std::unique_lock lock(FMutex);
        ticket = FNextTicket++;
        FTurn.wait(lock, [&] { return FServing == ticket; });
        // Copied under the lock, so a later SetOpener does not disturb this job.
        opener = FOpener;
    }
    // The next job's turn comes however this one ends.
    struct TNext {
        TReceiptPrintQueue* Queue;
        ~TNext() {
            {
                std::lock_guard lock(Queue->FMutex);
                ++Queue->FServing;
            }
            // All are woken because only the one whose ticket matches may go on.
            Queue->FTurn.notify_all();
        }
    } next{this};
    // Declared after next, so the printer is destroyed before the turn passes on. A job must not
    // call Run itself: it would wait for its own end.
    std::unique_ptr<iRawPrinter> printer = opener(aPrinterName);
    if (!printer)
        throw EPrintError(QStringLiteral("A impressora %1 não está disponível.").arg(aPrinterName));
    aJob(*printer);
}

void TReceiptPrintQueue::PrintTicket(const QString& aPrinterName, const QString& aDocName, const QByteArray& aBytes) {
    try {
        Run(aPrinterName, [&](iRawPrinter& aPrinter) { TPrintBase().SendJob(aDocName, aBytes, aPrinter); });
    } catch (const ENoPrinterError&) {
        throw;
    } catch (const EPrintError& e) {
        qWarning().noquote() << "Receipt printer:" << e.Message();
        throw EPrintError(QStringLiteral("Ocorreu um erro ao imprimir!\n") + e.Message());
    }
}
