#pragma once
// Printing and e-mailing one issued document (a sales document or a
// receipt) from the screens that issue or show it: the receipt printer, an
// A4/A5 PDF shown copy after copy, or the e-mail the server sends. Every
// call is a job of its own runner; the print view model is shared with the
// job, never touched by the screen while a job runs.

#include "Enum.Helper.Client.Filters.h"
#include "Sys.PrintedFile.h"
#include "Sys.TaskRunner.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class TfrFrame;
class TViewModelInvoicePrint;
class TViewModelPaymentPrint;

enum class TSettlementPrintKind { Invoice, Payment };

class TSettlementPrinter : public QObject {
    Q_OBJECT
public:
    explicit TSettlementPrinter(TSettlementPrintKind aKind, QObject* aParent = nullptr);
    ~TSettlementPrinter() override;

    // The model of a print: the options' one, or without options the
    // receipt printer when the settings' ActivePOSPrinter is on, else A4.
    static TDocPrintModelType ModelOf(const std::optional<TPrinterFilter>& aFilter, bool aActivePOSPrinter);
    // The e-mail options: every copy the settings ask for, line 1.
    static TPrinterFilter EmailFilter(int aNumberCopiesInvoice);
    // What an editor says when the server has (or has not) taken the e-mail
    // of the document it has just issued.
    static QString EmailSentText() { return QStringLiteral("Enviado com sucesso"); }
    static QString EmailFailedTitle() { return QStringLiteral("O documento foi emitido, mas não foi enviado por email."); }

    // Prints: PrintedOnPOS() after the tickets, Preview(file) for a PDF; Failed(text).
    // PrintIssued(copies) first when something went out: the tickets printed
    // (also those before a failure), or 1 for the first copy of a PDF.
    void Print(qint32 aDocumentId, std::optional<TPrinterFilter> aFilter);
    // After a preview closed: the next copy (Preview) or CopiesDone() when
    // every copy was shown. Nothing without a PDF print.
    void NextCopy();
    bool HasPrintedReport() const { return FHasReport; }
    // The server e-mails it: EmailSent() or EmailFailed(text).
    void SendEmail(qint32 aDocumentId, std::optional<TPrinterFilter> aFilter = std::nullopt);
    bool IsBusy() const { return FTasks->IsBusy(); }
    TTaskRunner& Tasks() { return *FTasks; }

signals:
    void PrintIssued(int aCopies);
    void PrintedOnPOS();
    void Preview(std::shared_ptr<TPrintedFile> aFile);
    void CopiesDone();
    void EmailSent();
    void EmailFailed(const QString& aText);
    void Failed(const QString& aText);

private:
    TSettlementPrintKind FKind;
    std::shared_ptr<TViewModelInvoicePrint> FInvoicePrint;
    std::shared_ptr<TViewModelPaymentPrint> FPaymentPrint;
    TTaskRunner* FTasks;
    bool FHasReport = false;
};

// What an editor that has just issued a document does with its printer's
// outcomes: a ticket printed or every copy shown closes it as done; the first
// copy on screen lets the opener close it (the preview stays over it);
// failures are told in the frame; the e-mail's outcome is told in the frame,
// which closes as done when the notice goes. *aFirstCopy is set by the
// editor before it prints.
void ConnectIssuedDocumentOutcomes(TSettlementPrinter* aPrinter, TfrFrame* aFrame, bool* aFirstCopy,
                                   std::function<void(bool aDone)> aClose,
                                   std::function<void(std::shared_ptr<TPrintedFile>)> aShowPreview);
