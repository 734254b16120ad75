// The printing module: raw jobs through the print service (CUPS) and
// documents through Qt's printer and print dialog.

#include "Module.Api.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <cups/cups.h>

namespace {

// Sends raw bytes to a CUPS queue as a one-document job, or prints HTML through QPrinter. A raw
// job runs as start, any number of writes, then finish. These steps share the default CUPS
// connection, which belongs to the calling thread, so they must stay on one thread and not
// interleave with another job.
QString PrintCupsError() { return QString::fromUtf8(cupsLastErrorString()); }

bool PrintRawFind(const QString& aPrinter, QString* aResolved) {
    const QByteArray name = aPrinter.toUtf8();
    // An empty name never reaches CUPS, which would take it as a lookup, and ends as not found.
    cups_dest_t* dest = aPrinter.isEmpty() ? nullptr : cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    // "Default" is the print service's default destination, unless a printer is really named so.
    if (!dest && aPrinter == QLatin1String("Default")) dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) return false;
    if (aResolved) *aResolved = QString::fromUtf8(dest->name);
    // The name is copied out above because this frees it.
    cupsFreeDests(1, dest);
    return true;
}

int PrintRawStart(const QString& aPrinter, const QString& aTitle, QString* aError) {
    const QByteArray name = aPrinter.toUtf8(), title = aTitle.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), title.constData(), 0, nullptr);
    if (job <= 0) {
        if (aError) *aError = PrintCupsError();
        return 0;
    }
    // The final 1 marks this as the job's last document.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, title.constData(), CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE) {
        if (aError) *aError = PrintCupsError();
        // The job already exists here, so it is cancelled rather than left without data; the error
        // text is read first, since this call can replace it.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return 0;
    }
    return job;
}

bool PrintRawWrite(const QByteArray& aBytes, QString* aError) {
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, aBytes.constData(), size_t(aBytes.size())) == HTTP_STATUS_CONTINUE)
        return true;
    if (aError) *aError = PrintCupsError();
    return false;
}

bool PrintRawFinish(const QString& aPrinter, QString* aError) {
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, aPrinter.toUtf8().constData()) == IPP_STATUS_OK) return true;
    if (aError) *aError = PrintCupsError();
    return false;
}

void PrintRawCancel(const QString& aPrinter, int aJob) {
    // Skips the 0 of a failed PrintRawStart, which CUPS would take as the current job.
    if (aJob > 0) cupsCancelJob2(CUPS_HTTP_DEFAULT, aPrinter.toUtf8().constData(), aJob, 0);
}

bool PrintHtmlDocument(QWidget* aParent, const QString& aHtml, bool aA5, bool aAskPrinter) {
    QPrinter printer;
    printer.setPageSize(QPageSize(aA5 ? QPageSize::A5 : QPageSize::A4));
    if (aAskPrinter) {
        QPrintDialog dialog(&printer, aParent);
        // A dismissed dialog returns false with nothing printed.
        if (dialog.exec() != QDialog::Accepted) return false;
    }
    QTextDocument doc;
    doc.setHtml(aHtml);
    doc.print(&printer);
    return true;
}

const TPrintModule kPrintModule{VantorModuleVersion, &PrintRawFind,   &PrintRawStart,    &PrintRawWrite,
                                &PrintRawFinish,     &PrintRawCancel, &PrintHtmlDocument};

}  // namespace

extern "C" Q_DECL_EXPORT const void* vantor_module_print() { return &kPrintModule; }
