/*
 * Carries raw jobs to the print service through the calls of the print module. Open turns a name
 * into a destination, then StartDoc, Write and EndDoc run in that order on one job. They share
 * FJobId, above zero while a job is open, and leave the reason of a failure in FError.
 */
#include "Print.Cups.h"

#include "Module.Loader.h"

namespace {
// The print module, or EPrintError with the reason.
const TPrintModule& CupsPrintModule() {
    QString error;
    const TPrintModule* module = TModuleLoader::Api<TPrintModule>(&error);
    if (!module) throw EPrintError(error);
    return *module;
}
}  // namespace

std::unique_ptr<TCupsRawPrinter> TCupsRawPrinter::Open(const QString& aPrinterName) {
    const TPrintModule& module = CupsPrintModule();
    QString destName;
    if (!module.RawFind(aPrinterName, &destName)) {
        // The settings name no printer of their own and the service has no default one.
        if (aPrinterName == QLatin1String("Default")) throw ENoPrinterError(TPrintBase::NoPrinterText);
        throw EPrintError(QStringLiteral("A impressora \"%1\" não existe ou o serviço de impressão não responde.").arg(aPrinterName));
    }
    // destName, as RawFind gave it, is used from here on, not the name asked for.
    return std::unique_ptr<TCupsRawPrinter>(new TCupsRawPrinter(destName, module));
}

TCupsRawPrinter::~TCupsRawPrinter() {
    if (FJobId > 0) FModule.RawCancel(FName, FJobId);
}

bool TCupsRawPrinter::StartDoc(const QString& aDocName) {
    FJobId = FModule.RawStart(FName, aDocName, &FError);
    return FJobId > 0;
}

qint64 TCupsRawPrinter::Write(const QByteArray& aBytes) {
    if (FJobId <= 0) {
        FError = QStringLiteral("nenhuma impressão iniciada");
        return -1;
    }
    if (!FModule.RawWrite(aBytes, &FError)) return -1;
    return aBytes.size();
}

bool TCupsRawPrinter::EndDoc() {
    if (FJobId <= 0) {
        FError = QStringLiteral("nenhuma impressão iniciada");
        return false;
    }
    // Cleared before RawFinish, so the destructor will not cancel the job even when finishing
    // fails.
    FJobId = 0;
    return FModule.RawFinish(FName, &FError);
}
