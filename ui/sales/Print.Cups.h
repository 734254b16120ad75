#pragma once
// A receipt printer of the system's print service (CUPS), taking raw jobs:
// the bytes reach the printer without any filter. The print service is
// reached through the print module (Module.Api.h), loaded on first use.

#include "Print.Base.h"

#include <memory>

struct TPrintModule;

class TCupsRawPrinter : public iRawPrinter {
public:
    // The printer of that name ("Default": the default destination);
    // EPrintError when the print service has none or the print module is
    // missing.
    static std::unique_ptr<TCupsRawPrinter> Open(const QString& aPrinterName);
    // A job still open is cancelled: nothing half-sent is printed.
    ~TCupsRawPrinter() override;
    TCupsRawPrinter(const TCupsRawPrinter&) = delete;
    TCupsRawPrinter& operator=(const TCupsRawPrinter&) = delete;

    QString Name() const override { return FName; }
    bool StartDoc(const QString& aDocName) override;
    qint64 Write(const QByteArray& aBytes) override;
    bool EndDoc() override;
    QString ErrorString() const override { return FError; }

private:
    TCupsRawPrinter(const QString& aName, const TPrintModule& aModule) : FName(aName), FModule(aModule) {}

    QString FName;
    const TPrintModule& FModule;
    QString FError;
    int FJobId = 0;
};
