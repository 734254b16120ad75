#pragma once
// SAF-T (PT) files on the stand-in: what the documents' save and the demo
// seed need of them. docs/documents.md ("SAF-T") holds the rules.

#include "Sys.DateTime.h"

#include <QByteArray>
#include <QString>

#include <functional>

class TServerStore;
struct TCallContext;
struct TServerOptions;

namespace ServerSaft {

// The file's kinds, as TSaftType keeps them.
constexpr int kSaftGlobal = 0;
constexpr int kSaftSalesInvoice = 1;

struct TSaftPeriod {
    qint64 CompanyId = 0;
    TDateTime Start;
    TDateTime End;
    int SaftType = kSaftSalesInvoice;
};

// What one generation wrote: the zip (one entry, the XML file) and the
// figures of its sales invoices.
struct TSaftFile {
    QByteArray Zip;
    QString EntryName;
    int Invoices = 0;
    int Payments = 0;
    double TotalDebit = 0;
    double TotalCredit = 0;
};

// Writes the file of the period from the stored documents, read in batches
// inside the store's current transaction. ESysError when it cannot.
TSaftFile BuildSaftFile(TServerStore& aStore, const TSaftPeriod& aPeriod);

// The refusal of a document of the company dated on or before the end of a
// SAF-T file already generated (or being generated) for it; empty when the
// date is free.
QString BillingBlock(TServerStore& aStore, qint64 aCompanyId, TDateTime aDocumentDate);

// The folder under the files folder that keeps the digital archives (the
// file explorer never shows it).
inline const QString ArchiveFolderName = QStringLiteral(".arquivo-digital");
// An archive holds the SAF-T file and every invoice of its month: its
// address alone opens nothing. Its GET is served on a live session of the
// application server (and the account's credentials) whose login holds the
// digital archive's permission and denies no club of the archive's company;
// throws EServerReply 401 (no session), 403 (no permission, a club denied)
// or 404 (no record links the archive of aPath) with the reason.
void RequireArchiveAccess(TCallContext& aCall, const QByteArray& aPath);
// A GET of the report server for "/arquivo/<name>.zip": the archive's bytes,
// false when aPath names no archive (only 32 hexadecimal digits name one).
bool ArchiveDownload(const QString& aFilesFolder, const QByteArray& aPath, QByteArray& aZip);

// The digital archives the demo company asked for (its records waiting with
// a SAF-T file), made by the archive's own job once the report server
// listens on aReportPort, at the demo's moment aAt: their links name that
// server. How many were made; none without a report server or files folder.
int MakeAskedDemoArchives(const TServerOptions& aOptions, quint16 aReportPort, const TDateTime& aAt);

// Tests: runs at the start of every background generation, on its thread
// (a test holds a generation there to see it running). Empty: nothing.
void SetBeforeGenerate(std::function<void()> aHook);

}  // namespace ServerSaft
