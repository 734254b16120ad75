/*
 * Prints invoices and payments through one template, as receipt tickets, as PDF files or by
 * e-mail. Each route reads the document into FPrintView, labels the copy on that view and then
 * renders it. PrintPOS queues all its copies in one call; the longer PrintA4A5 makes the first
 * copy and the shorter one makes one further copy per call, relying on the options, view and
 * counter the first left behind. Invoices and payments differ just in the traits and in the
 * overloaded helpers at the top.
 */
#include "ViewModel.InvoicePrint.h"

#include "DB.Client.Email.h"
#include "DB.Client.Invoice.h"
#include "DB.Client.Payment.h"
#include "DB.Client.Report.Invoice.h"
#include "DB.Client.Report.Payment.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Print.Documents.h"
#include "Print.Queue.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// These overloads give the two clients' differently named calls one name, so the template compiles
// for either document; overload resolution on the client picks the right one.
TDBOwned<TInvoicePrintView> DocPrintRead(TDBClientInvoice& aClient, qint32 aId, qint32 aIssue) {
    return aClient.GetInvoiceForPrint(aId, aIssue);
}
TDBOwned<TPaymentPrintView> DocPrintRead(TDBClientPayment& aClient, qint32 aId, qint32 aIssue) {
    return aClient.GetPaymentForPrint(aId, aIssue);
}
// Passes a null print through as a null view, which lets callers fetch the view first and test
// both together.
TInvoiceView* DocPrintViewOf(const TInvoicePrintView* aPrint) { return aPrint ? aPrint->InvoiceView() : nullptr; }
TPaymentView* DocPrintViewOf(const TPaymentPrintView* aPrint) { return aPrint ? aPrint->PaymentView() : nullptr; }
QByteArray DocPrintTicket(const TInvoiceView& aView, const TTicketLayout& aLayout) {
    return TPrintDocumentTicket::InvoiceBytes(aView, aLayout);
}
QByteArray DocPrintTicket(const TPaymentView& aView, const TTicketLayout& aLayout) {
    return TPrintDocumentTicket::PaymentBytes(aView, aLayout);
}

// Writes a new file (owner-only); never over one that exists.
bool DocPrintWriteNew(const QString& aPath, const QByteArray& aContent) {
    // NewOnly makes the open fail if the name was taken after FreePath tested it, so that file is
    // not overwritten. The flush counts towards the result because a write may still be sitting in
    // the buffer.
    QFile f(aPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) return false;
    return f.write(aContent) == aContent.size() && f.flush();
}

}  // namespace

// ---------------------------------------------------------------- texts and options

QString TDocumentPrintTexts::CopyLabel(int aIndex, const QString& aPrevious) {
    // The copy index is used directly as a TDocLineType. A negative index, or one whose
    // translation is empty, keeps the label already there.
    const QString text = aIndex >= 0 ? TEnumTranslator::Translate(TDocLineType(aIndex)) : QString();
    return text.isEmpty() ? aPrevious : text;
}

// Each unsafe character becomes its own underscore: "FT 2024/15" gives "FT_2024_15.pdf". A leading
// dot is replaced too, and an empty number gives "documento.pdf".
QString TDocumentPrintTexts::FolderFileName(const QString& aDocumentNo) {
    QString name = aDocumentNo;
    // Blanks, separators, control and reserved characters of any file system.
    static const QRegularExpression unsafe(QStringLiteral("[\\s/\\\\:*?\"<>|\\x00-\\x1F\\x7F]"));
    name.replace(unsafe, QStringLiteral("_"));
    while (name.startsWith(QLatin1Char('.'))) name.replace(0, 1, QLatin1Char('_'));
    if (name.isEmpty()) name = QStringLiteral("documento");
    return name + QStringLiteral(".pdf");
}

// Replaces slashes alone and keeps blanks: "FT 2024/15" gives "FT 2024_15.pdf".
QString TDocumentPrintTexts::EmailFileName(const QString& aDocumentNo) {
    return QString(aDocumentNo).replace(QLatin1Char('/'), QLatin1Char('_')) + QStringLiteral(".pdf");
}

// Inner blanks stay and unsafe characters become hyphens: "FT 2024/15" gives "FT 2024-15.pdf".
// Leading dots are dropped rather than replaced, so the empty test has to come after them: "..."
// ends as "documento.pdf".
QString TDocumentPrintTexts::SaveFileName(const QString& aDocumentNo) {
    QString name = aDocumentNo.trimmed();
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1F\\x7F]"));
    name.replace(unsafe, QStringLiteral("-"));
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    if (name.isEmpty()) name = QStringLiteral("documento");
    return name + QStringLiteral(".pdf");
}

QString TDocumentPrintTexts::FreePath(const QString& aFolder, const QString& aFileName) {
    const QDir dir(aFolder);
    QString path = dir.filePath(aFileName);
    const QFileInfo info(aFileName);
    const QString base = info.completeBaseName(), suffix = info.suffix();
    // Counting starts at 2, the plain name being the first: with "A.pdf" and "A (2).pdf" present
    // the result is "A (3).pdf".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
    return path;
}

TDocumentPrintOptions TDocumentPrintOptions::From(const TPrinterFilter* aParameters) {
    TDocumentPrintOptions o;
    if (aParameters) {
        // The line type names the last copy wanted, counted from 0: a value of 2 means three
        // copies, with indexes 0, 1 and 2.
        o.NumberCopies = int(aParameters->DocLineType()) + 1;
        o.IssueNumber = aParameters->Line();
        o.Model = aParameters->DocPrintModelType();
    } else {
        // Without parameters the issue number and model keep their defaults, and a setting of 0 or
        // less still prints one copy.
        o.NumberCopies = qMax(1, TSysVarSettingsVantor::GetInstance().NumberCopiesInvoice());
    }
    return o;
}

// ---------------------------------------------------------------- the view model

template <typename TTraits>
TViewModelDocumentPrint<TTraits>::TViewModelDocumentPrint() = default;

template <typename TTraits>
TViewModelDocumentPrint<TTraits>::~TViewModelDocumentPrint() = default;

template <typename TTraits>
typename TTraits::TPrintView* TViewModelDocumentPrint<TTraits>::PrintView() const {
    return FPrintView ? FPrintView->get() : nullptr;
}

// The old view is dropped before the read, so a read that throws leaves no earlier document to be
// printed by mistake. The returned pointer is valid until the next read or reset; the client is
// made once and reused.
template <typename TTraits>
typename TTraits::TPrintView* TViewModelDocumentPrint<TTraits>::ReadPrintView(qint32 aDocumentID, qint32 aIssue) {
    FPrintView.reset();
    if (!FClient) FClient = std::make_unique<typename TTraits::TClient>();
    FPrintView = std::make_unique<TDBOwned<TPrintView>>(DocPrintRead(*FClient, aDocumentID, aIssue));
    return FPrintView->get();
}

template <typename TTraits>
void TViewModelDocumentPrint<TTraits>::ApplyCopy(TView& aView, int aCopy) {
    aView.SetDocLineType(TDocumentPrintTexts::CopyLabel(aCopy, aView.DocLineType()));
    // The issue can only be lowered: asking for 1 on a document issued 3 times shows 1, while 0 or
    // a number not below Issued() changes nothing.
    if (FOptions.IssueNumber != 0 && FOptions.IssueNumber < aView.Issued()) aView.SetIssued(FOptions.IssueNumber);
}

template <typename TTraits>
void TViewModelDocumentPrint<TTraits>::PrintPOS(qint32 aDocumentID, const TPrinterFilter* aParameters) {
    FOptions = TDocumentPrintOptions::From(aParameters);
    // Counts the tickets handed to the queue; if the third one throws, it stays at 2.
    FNumberOfCopies = 0;
    try {
        const TPrintView* print = ReadPrintView(aDocumentID, FOptions.IssueNumber);
        TView* view = DocPrintViewOf(print);
        if (!print || !view) return;
        if (!print->Success()) throw EPrintError(print->MessageX().isEmpty() ? TDocumentPrintTexts::PrintError : print->MessageX());
        // Layout and printer are read once before the loop, so a settings change midway cannot
        // split the copies of one document.
        const TTicketLayout layout = TTicketLayout::FromSettings();
        const QString printer = TPrintBase::ReceiptPrinterName();
        for (int copy = 0; copy < FOptions.NumberCopies; ++copy) {
            ApplyCopy(*view, copy);
            TReceiptPrintQueue::Instance().PrintTicket(printer, view->DocumentNo(), DocPrintTicket(*view, layout));
            ++FNumberOfCopies;
        }
    } catch (...) {
        FPrintView.reset();
        throw;
    }
}

// Renders the current view as it stands, so ApplyCopy must have run before. An empty PDF ends
// quietly, without calling the shortcut.
template <typename TTraits>
void TViewModelDocumentPrint<TTraits>::ProduceCopy(const TReportPreviewShortcut& aReportPreviewShortcut,
                                                   const QString& aFolderLocation) {
    TView* view = DocPrintViewOf(PrintView());
    if (!view) return;
    try {
        if (!FReportClient) FReportClient = std::make_unique<typename TTraits::TReportClient>();
        const TReportResponse* answer = FReportClient->Get(view, TDateTime::Now(), qint32(FOptions.Model));
        if (!answer || !answer->Success()) throw EPrintError(TDocumentPrintTexts::PrintError);
        const QByteArray pdf = answer->ReportFile();
        if (pdf.isEmpty()) return;
        std::shared_ptr<TPrintedFile> file;
        if (!aFolderLocation.isEmpty()) {
            const QString path = TDocumentPrintTexts::FreePath(aFolderLocation, TDocumentPrintTexts::FolderFileName(view->DocumentNo()));
            if (!DocPrintWriteNew(path, pdf)) throw EPrintError(TDocumentPrintTexts::PrintError);
            file = std::make_shared<TPrintedFile>(path, false);
        } else {
            file = TPrintedFile::FromBytes(pdf);
            if (!file) throw EPrintError(TDocumentPrintTexts::PrintError);
            file->SetSaveName(TDocumentPrintTexts::SaveFileName(view->DocumentNo()));
        }
        // The shortcut runs inside the try: a std::exception thrown by the preview is also logged
        // and reaches the caller as PrintError.
        if (aReportPreviewShortcut) aReportPreviewShortcut(std::move(file));
    } catch (const std::exception& e) {
        qWarning().noquote() << "Document print:" << e.what();
        throw EPrintError(TDocumentPrintTexts::PrintError);
    }
}

template <typename TTraits>
void TViewModelDocumentPrint<TTraits>::PrintA4A5(qint32 aDocumentID, const TPrinterFilter* aParameters,
                                                 const TReportPreviewShortcut& aReportPreviewShortcut,
                                                 const QString& aFolderLocation) {
    // Cleared before the model is looked at, so an unhandled model does not leave the previous
    // document's view behind.
    FPrintView.reset();
    FOptions = TDocumentPrintOptions::From(aParameters);
    FNumberOfCopies = 0;
    switch (FOptions.Model) {
        case TDocPrintModelType::dpmtA4:
        case TDocPrintModelType::dpmtA5: {
            const TPrintView* print = ReadPrintView(aDocumentID, FOptions.IssueNumber);
            if (!print || !print->Success()) throw EPrintError(TDocumentPrintTexts::PrintError);
            TView* view = DocPrintViewOf(print);
            if (!view) return;
            // The counter is 0 here, which labels this as the first copy; the other overload
            // carries on from it.
            ApplyCopy(*view, FNumberOfCopies);
            ProduceCopy(aReportPreviewShortcut, aFolderLocation);
            return;
        }
        case TDocPrintModelType::dpmtEmail: {
            QString message;
            // Failures arrive in two ways: a false result with a text that may be blank, replaced
            // here by a general one, or an exception that passes straight through.
            if (!SendEmail(aDocumentID, aParameters, message, aFolderLocation))
                throw ESysError(message.trimmed().isEmpty() ? TDocumentPrintTexts::EmailScheduleError : message);
            return;
        }
        default: return;
    }
}

// Called repeatedly after the first overload until it answers true. With three copies, copy 0
// already exists; two calls make copies 1 and 2 and answer false, and the third finds 2 + 1 >= 3
// and answers true. With one copy the first call answers true.
template <typename TTraits>
bool TViewModelDocumentPrint<TTraits>::PrintA4A5(const TReportPreviewShortcut& aReportPreviewShortcut,
                                                 const QString& aFolderLocation) {
    if (FOptions.Model != TDocPrintModelType::dpmtA4 && FOptions.Model != TDocPrintModelType::dpmtA5) return true;
    const TPrintView* print = PrintView();
    if (!print) return true;
    if (!print->Success()) throw EPrintError(TDocumentPrintTexts::PrintError);
    TView* view = DocPrintViewOf(print);
    if (!view) return false;
    if (FNumberOfCopies + 1 >= FOptions.NumberCopies) return true;
    // Raised before producing, so after an exception the next call goes on to the following copy
    // instead of repeating this one.
    ++FNumberOfCopies;
    ApplyCopy(*view, FNumberOfCopies);
    ProduceCopy(aReportPreviewShortcut, aFolderLocation);
    return false;
}

template <typename TTraits>
bool TViewModelDocumentPrint<TTraits>::SendEmail(qint32 aDocumentID, const TPrinterFilter* /*aParameters*/, QString& aErrorMsg,
                                                 const QString& /*aFolderLocation*/) {
    // Asks for issue 1 whatever FOptions holds; the label of copy 0 and the A4 model below are
    // fixed as well.
    const TPrintView* print = ReadPrintView(aDocumentID, 1);
    TView* view = DocPrintViewOf(print);
    if (!print || !print->Success() || !view) return false;
    const TDocumentClientView* client = view->DocumentClient();
    const QString email = client ? client->EntityEmail().trimmed() : QString();
    // The address is checked outside the try, because the catch below would turn these specific
    // texts into EmailPdfError.
    if (email.isEmpty()) throw ESysError(TDocumentPrintTexts::NoEmail);
    if (!TSysMisc::IsValidEmail(email)) throw ESysError(TDocumentPrintTexts::BadEmail);
    view->SetDocLineType(TDocumentPrintTexts::CopyLabel(0, QString()));
    try {
        if (!FReportClient) FReportClient = std::make_unique<typename TTraits::TReportClient>();
        const TReportResponse* answer = FReportClient->Get(view, TDateTime::Now(), qint32(TDocPrintModelType::dpmtA4));
        if (!answer || !answer->Success()) throw EPrintError(TDocumentPrintTexts::EmailPdfError);
        if (answer->ReportFile().isEmpty()) {
            aErrorMsg = TDocumentPrintTexts::EmailPdfError;
            return false;
        }
        if (!FEmailClient) FEmailClient = std::make_unique<TDBClientEmail>();
        const auto sent = FEmailClient->ScheduleInvoiceEmail(client->Id(), qint32(TSysConnection::GetInstance().UserXId()), answer,
                                                             TDocumentPrintTexts::EmailFileName(view->DocumentNo()));
        if (!sent) {
            aErrorMsg = TDocumentPrintTexts::EmailScheduleError;
            return false;
        }
        // The answer's message is handed over before its success is returned, so a refusal's own
        // text can reach the user through PrintA4A5.
        aErrorMsg = sent->MessageX();
        return sent->Success();
    } catch (const std::exception& e) {
        qWarning().noquote() << "Document e-mail:" << e.what();
        throw ESysError(TDocumentPrintTexts::EmailPdfError);
    }
}

// The template bodies live in this .cpp, so other units can link just the types instantiated here.
// A further document type needs its line here and its own overloads of the DocPrint helpers.
template class TViewModelDocumentPrint<TInvoicePrintTraits>;
template class TViewModelDocumentPrint<TPaymentPrintTraits>;
