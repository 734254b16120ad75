#pragma once
// The receipt printer's one queue: every ticket (sales documents, receipts,
// cash movements, cash summaries, the drawer) runs through it, one job at a
// time and in the order the jobs were queued, so two tickets never mix on the
// paper. A job runs on the thread that queued it (a task's worker), which
// waits for the jobs queued before it.
#include "Print.Base.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class TReceiptPrintQueue {
public:
    using TOpener = std::function<std::unique_ptr<iRawPrinter>(const QString& aPrinterName)>;

    static TReceiptPrintQueue& Instance();

    // How a printer is opened by name; by default the print service's raw
    // printer ("Default" is its default destination). Tests capture.
    void SetOpener(TOpener aOpener);
    // Back to the print service.
    void ResetOpener();

    // Opens the printer and runs aJob on it after every job queued before.
    // ENoPrinterError for an empty printer name; EPrintError (or whatever
    // aJob raises) reaches the caller; the queue goes on with the next job
    // either way.
    void Run(const QString& aPrinterName, const std::function<void(iRawPrinter&)>& aJob);
    // A ticket made beforehand, as one job. No printer to print on gives
    // ENoPrinterError "Não existe nenhuma impressora configurada."; a printer
    // that is missing, refuses the job or does not take every byte gives
    // EPrintError "Ocorreu um erro ao imprimir!" followed, on a line of its
    // own, by the cause the print service gave.
    void PrintTicket(const QString& aPrinterName, const QString& aDocName, const QByteArray& aBytes);

private:
    TReceiptPrintQueue();

    std::mutex FMutex;
    std::condition_variable FTurn;
    quint64 FNextTicket = 0;
    quint64 FServing = 0;
    TOpener FOpener;
};
