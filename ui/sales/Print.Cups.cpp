#include "Print.Cups.h"

#include <cups/cups.h>

std::unique_ptr<TCupsRawPrinter> TCupsRawPrinter::Open(const QString& aPrinterName) {
    const QByteArray name = aPrinterName.toUtf8();
    cups_dest_t* dest = aPrinterName.isEmpty() ? nullptr : cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    // "Default" is the print service's default destination, unless a printer is really named so.
    if (!dest && aPrinterName == QLatin1String("Default")) dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest)
        throw EPrintError(QStringLiteral("A impressora \"%1\" não existe ou o serviço de impressão não responde.").arg(aPrinterName));
    const QString destName = QString::fromUtf8(dest->name);
    cupsFreeDests(1, dest);
    return std::unique_ptr<TCupsRawPrinter>(new TCupsRawPrinter(destName));
}

TCupsRawPrinter::~TCupsRawPrinter() {
    if (FJobId > 0) cupsCancelJob2(CUPS_HTTP_DEFAULT, FName.toUtf8().constData(), FJobId, 0);
}

bool TCupsRawPrinter::Fail() {
    FError = QString::fromUtf8(cupsLastErrorString());
    return false;
}

bool TCupsRawPrinter::StartDoc(const QString& aDocName) {
    const QByteArray name = FName.toUtf8(), title = aDocName.toUtf8();
    FJobId = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), title.constData(), 0, nullptr);
    if (FJobId <= 0) {
        FJobId = 0;
        return Fail();
    }
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), FJobId, title.constData(), CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE)
        return Fail();
    return true;
}

qint64 TCupsRawPrinter::Write(const QByteArray& aBytes) {
    if (FJobId <= 0) {
        FError = QStringLiteral("nenhuma impressão iniciada");
        return -1;
    }
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, aBytes.constData(), size_t(aBytes.size())) != HTTP_STATUS_CONTINUE) {
        Fail();
        return -1;
    }
    return aBytes.size();
}

bool TCupsRawPrinter::EndDoc() {
    if (FJobId <= 0) {
        FError = QStringLiteral("nenhuma impressão iniciada");
        return false;
    }
    const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, FName.toUtf8().constData());
    FJobId = 0;
    return status == IPP_STATUS_OK ? true : Fail();
}
