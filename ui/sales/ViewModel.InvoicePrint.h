#pragma once
// Printing of issued documents: sales documents (TViewModelInvoicePrint) and
// receipts of payments (TViewModelPaymentPrint). A ticket on the receipt
// printer, an A4 or A5 PDF made by the report server (one copy at a time),
// or the PDF e-mailed to the customer by the server.
//
// The operations call the server and wait: run them in a task (a worker),
// never on the GUI thread. One print view is kept between the first copy
// and the next ones; a new print replaces it.

#include "Enum.Helper.Client.Filters.h"
#include "Print.CashMovements.h"
#include "Sys.PrintedFile.h"

#include <QString>

#include <functional>
#include <memory>

class TDBClientEmail;
class TDBClientInvoice;
class TDBClientPayment;
class TDBClientReportInvoice;
class TDBClientReportPayment;
class TInvoicePrintView;
class TInvoiceView;
class TPaymentPrintView;
class TPaymentView;
template <typename T>
class TDBOwned;

// A produced PDF to show: a private temporary file that goes when the last
// holder lets go, or the user's own file when saved into a folder.
using TReportPreviewShortcut = std::function<void(std::shared_ptr<TPrintedFile> aFile)>;

struct TDocumentPrintTexts {
    static inline const QString PrintError = QStringLiteral("Ocorreu um erro ao imprimir!");
    static inline const QString NoEmail = QStringLiteral("Entidade sem email!");
    static inline const QString BadEmail = QStringLiteral("Email com formato inválido!");
    static inline const QString EmailPdfError = QStringLiteral("Ocorreu um erro ao gerar o ficheiro PDF para enviar por email");
    static inline const QString EmailScheduleError = QStringLiteral("Ocorreu um erro ao agendar email");

    // The copy label of copy aIndex ("Original" ... "Quadriplicado"); a copy
    // beyond the fourth keeps aPrevious.
    static QString CopyLabel(int aIndex, const QString& aPrevious);
    // The name of a document saved into a folder: the number with blanks,
    // "/" and whatever a file name cannot hold made "_", + ".pdf".
    static QString FolderFileName(const QString& aDocumentNo);
    // The name of the e-mailed file: "/" made "_", blanks kept, + ".pdf".
    static QString EmailFileName(const QString& aDocumentNo);
    // The name the save dialog proposes for a printed document: its number
    // as it reads, what a file name cannot hold made "-" ("FR C12026/40":
    // "FR C12026-40.pdf").
    static QString SaveFileName(const QString& aDocumentNo);
    // aFolder/aFileName, or "name (2).pdf", "name (3).pdf" ... when taken.
    static QString FreePath(const QString& aFolder, const QString& aFileName);
};

// How many copies, which issue number and which format a print asks for.
struct TDocumentPrintOptions {
    int NumberCopies = 1;
    int IssueNumber = 0;
    TDocPrintModelType Model = TDocPrintModelType::dpmtA4;
    // From the popup's options, or (none) the NumberCopiesInvoice setting, issue 0, A4.
    static TDocumentPrintOptions From(const TPrinterFilter* aParameters);
};

template <typename TTraits>
class TViewModelDocumentPrint {
public:
    using TView = typename TTraits::TView;
    using TPrintView = typename TTraits::TPrintView;

    TViewModelDocumentPrint();
    ~TViewModelDocumentPrint();
    TViewModelDocumentPrint(const TViewModelDocumentPrint&) = delete;
    TViewModelDocumentPrint& operator=(const TViewModelDocumentPrint&) = delete;

    // Tickets on the receipt printer (the settings' printer): one per copy;
    // NumberOfCopies() counts the tickets that went out (up to a failure).
    void PrintPOS(qint32 aDocumentID, const TPrinterFilter* aParameters);
    // The first copy as a PDF (saved into aFolderLocation when given, else a
    // private temporary file) handed to aReportPreviewShortcut; the e-mail
    // model sends it instead. ESysError with the text to show.
    void PrintA4A5(qint32 aDocumentID, const TPrinterFilter* aParameters, const TReportPreviewShortcut& aReportPreviewShortcut,
                   const QString& aFolderLocation);
    // The next copy; true when every copy asked for is done.
    bool PrintA4A5(const TReportPreviewShortcut& aReportPreviewShortcut, const QString& aFolderLocation);
    // Has the server e-mail the document; false with the server's message
    // in aErrorMsg. ESysError for a client without (valid) e-mail or a PDF
    // that could not be made.
    bool SendEmail(qint32 aDocumentID, const TPrinterFilter* aParameters, QString& aErrorMsg, const QString& aFolderLocation = {});

    // The last print view read (nullptr before the first).
    TPrintView* PrintView() const;
    int NumberOfCopies() const { return FNumberOfCopies; }
    const TDocumentPrintOptions& Options() const { return FOptions; }

private:
    TPrintView* ReadPrintView(qint32 aDocumentID, qint32 aIssue);
    void ProduceCopy(const TReportPreviewShortcut& aReportPreviewShortcut, const QString& aFolderLocation);
    void ApplyCopy(TView& aView, int aCopy);

    std::unique_ptr<typename TTraits::TClient> FClient;
    std::unique_ptr<typename TTraits::TReportClient> FReportClient;
    std::unique_ptr<TDBClientEmail> FEmailClient;
    std::unique_ptr<TDBOwned<TPrintView>> FPrintView;
    TDocumentPrintOptions FOptions;
    int FNumberOfCopies = 0;
};

struct TInvoicePrintTraits {
    using TView = TInvoiceView;
    using TPrintView = TInvoicePrintView;
    using TClient = TDBClientInvoice;
    using TReportClient = TDBClientReportInvoice;
};

struct TPaymentPrintTraits {
    using TView = TPaymentView;
    using TPrintView = TPaymentPrintView;
    using TClient = TDBClientPayment;
    using TReportClient = TDBClientReportPayment;
};

extern template class TViewModelDocumentPrint<TInvoicePrintTraits>;
extern template class TViewModelDocumentPrint<TPaymentPrintTraits>;

class TViewModelInvoicePrint : public TViewModelDocumentPrint<TInvoicePrintTraits> {};
class TViewModelPaymentPrint : public TViewModelDocumentPrint<TPaymentPrintTraits> {};
