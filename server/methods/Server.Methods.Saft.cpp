// SAF-T (PT) files on the stand-in server: a company's monthly file of sales
// invoices and its audit file, written from the stored documents of a period
// (read in batches and streamed into the zip, so a month of any size takes
// the same memory), kept zipped in the record; the list, the download, the
// question whether a generation runs, and the submission to the tax
// authority. A generation that outlasts --saft-answer-seconds finishes in
// the background (Server.BackgroundJob); one company generates one file at a time. Once a file
// covers a date, no document of the company may be issued on or before it.
// The zips are written by the one zip unit (core's Sys.Zip, the system
// minizip, never QuaZip).

#include "Server.Methods.Saft.h"

#include "Server.AreaKit.h"
#include "Server.AtSeries.h"
#include "Server.BackgroundJob.h"
#include "Server.DocumentPrint.h"
#include "Server.Generic.h"
#include "Server.Mail.h"
#include "Server.Methods.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Sys.Deployment.h"
#include "Sys.Http.h"
#include "Sys.Response.Test.h"
#include "Sys.VarPermissions.h"
#include "Sys.Zip.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QSqlError>
#include <QSqlQuery>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QFileInfo>
#include <QHostAddress>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>

using namespace ServerKit;

namespace {

// Screen permissions the routes at the end are registered with: 512 for making, listing, sending
// and downloading SAF-T files, 1040 for the digital archives. The second is also checked by hand
// in DeleteSaft, ExtratArchive, RequireArchiveAccess and before a mail is written, so a change
// here reaches all of those.
constexpr int kSaftScreen = 512;
constexpr int kArchiveScreen = 1040;
// Documents named in one IN list. A month of 1200 invoices is read as 500, 500 and 200. Raising it
// lengthens the SQL text and the table of lines held in memory at once; lowering it means more
// queries.
constexpr int kSaftBatch = 500;
// TExtractState.
constexpr int kSaftInProgress = 1;
// A finished record and one in progress both close their period to new documents (BillingBlock).
// Only a finished one counts as the last export and can be sent to the tax authority; one in error
// does neither.
constexpr int kSaftFinished = 2;
constexpr int kSaftError = 4;

// A company's SAF-T and its digital archive hold every club's documents:
// they are made and read only by a login denied none of the company's
// clubs (a login's own club among them or not).
void RequireEveryClubOf(TCallContext& c, qint64 aCompanyId) {
    // An id of 0 or below passes, because there is no company to judge; callers must deal with the
    // absent record themselves. A login that is denied no club at all also leaves here, without a
    // query.
    if (aCompanyId <= 0 || !c.DeniesSomeClub()) return;
    QList<qint64> clubs;
    {
        // The trusted scope lasts for this one read and is closed by its block before the clubs
        // are judged. The list has to contain the denied clubs too: one left out of it would never
        // reach ClubDenied below.
        TServerStore::TTrusted trusted(c.Store);
        clubs = AllKeys(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?"), {aCompanyId});
    }
    // One denied club is enough to refuse the whole company, since the file cannot be split by
    // club. The refusal is an exception, so callers need no result to test and must call this
    // before they load or change anything.
    for (qint64 club : clubs)
        if (c.ClubDenied(club))
            throw EServerReply(403, QStringLiteral("Acesso negado: o SAF-T da empresa inclui clubes a que o seu perfil não tem acesso."));
}

// The archive a report server's path names ("/arquivo/<32 hexadecimal digits>.zip"): its key, else empty.
QString ArchiveKeyOf(const QByteArray& aPath) {
    // The pattern is anchored at both ends and takes lowercase hexadecimal only, so a key holds no
    // separator, dot, "%" or "_". ArchiveDownload builds a file name from it and
    // RequireArchiveAccess a LIKE pattern, and both rely on that. It must keep matching the names
    // MakeArchive gives: 16 random bytes written as 32 digits.
    static const QRegularExpression name(QStringLiteral("^/arquivo/([0-9a-f]{32})\\.zip$"));
    const QRegularExpressionMatch m = name.match(QString::fromLatin1(aPath));
    return m.hasMatch() ? m.captured(1) : QString();
}

// The same for the company of a SAF-T record (none: nothing to refuse here).
void RequireEveryClubOfSaft(TCallContext& c, qint64 aSaftId) {
    RequireEveryClubOf(c, FirstKey(c.Store, QStringLiteral("SELECT \"CompanyId\" FROM \"Saft\" WHERE \"Id\" = ?"), {aSaftId}));
}

// The text that ends up in StateReport, in the answer and in the archive's mail. An ESysError
// gives its own message; another exception gives what(), read as UTF-8.
QString SaftErrorText(const std::exception& aError) {
    if (const auto* own = dynamic_cast<const ESysError*>(&aError)) return own->Message();
    return QString::fromUtf8(aError.what());
}

QString SaftDate(TDateTime aValue) { return aValue.Date().toString(QStringLiteral("yyyy-MM-dd")); }
QString SaftDateTime(TDateTime aValue) { return aValue.ToQDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }
// The stored figure as it is: the issuing gate lets no negative one into a
// document, so the file equals the store (a sign never disappears here).
QString SaftMoney(double aValue) { return QString::number(std::abs(aValue) < 0.005 ? 0.0 : aValue, 'f', 2); }
// Half a cent goes away from zero: 0.125 becomes 0.13 and -0.125 becomes -0.13. Line amounts are
// rounded with this before they are summed, so the totals of the file equal the sum of the amounts
// printed in it.
double SaftRound(double aValue) { return std::round(aValue * 100.0) / 100.0; }
// Null, empty and blank values all give the fallback, and anything else comes back trimmed.
// Callers cut to the length of the field after this call, so leading spaces never use up part of
// that length.
QString SaftText(const QVariant& aValue, const QString& aElse) {
    const QString t = aValue.toString().trimmed();
    return t.isEmpty() ? aElse : t;
}

// Writes into the open entry of a zip: the XML goes to the deflater in
// chunks, never whole into memory (the XML writer's many small pieces, each
// deflated on its own, cost more than the rest of the file).
class TSaftZipEntry : public QIODevice {
public:
    // The zip entry must already be begun when this device is made. The device opens itself
    // because QXmlStreamWriter needs an open one to write to, and the space for a chunk is
    // reserved once rather than grown piece by piece.
    explicit TSaftZipEntry(SysZip::TZipWriter& aZip) : FZip(aZip) {
        FBuffer.reserve(kChunk);
        open(QIODevice::WriteOnly);
    }
    // What is held goes to the deflater; false when it refused.
    bool Flush() {
        // The buffer is emptied even when the deflater refuses, and resize(0) keeps its memory for
        // the next chunk. The last part of the XML, smaller than a chunk, reaches the zip only
        // through a final call: of 600 KB, two chunks go out while writing and about 88 KB wait
        // for it.
        const bool written = FZip.Write(FBuffer.constData(), FBuffer.size());
        FBuffer.resize(0);
        return written;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Bytes are accepted as soon as they are buffered, so a refusal by the deflater shows only on
    // the write that fills a chunk. The -1 then sets the XML writer's error flag, which
    // BuildSaftFile reads at the end. The buffer may pass the chunk size by one piece, since the
    // size is tested after appending.
    qint64 writeData(const char* aData, qint64 aSize) override {
        FBuffer.append(aData, aSize);
        if (FBuffer.size() >= kChunk && !Flush()) return -1;
        return aSize;
    }

private:
    static constexpr qsizetype kChunk = 256 * 1024;
    SysZip::TZipWriter& FZip;
    QByteArray FBuffer;
};

// The period's tax code of a rate (the stand-in keeps rates, not codes, on lines).
QString SaftTaxCode(double aPercent) {
    // The bounds are ranges, not exact rates: 0 gives ISE, 6 RED, 13 INT and 23 NOR, while exactly
    // 10 is already INT and exactly 20 already NOR. The tax table and the invoice lines both use
    // this function, so a line's code always has its entry in the table.
    if (aPercent <= 0.0) return QStringLiteral("ISE");
    if (aPercent < 10.0) return QStringLiteral("RED");
    if (aPercent < 20.0) return QStringLiteral("INT");
    return QStringLiteral("NOR");
}

// The letters are those of the SAF-T format: products, others, taxes, and services for every type
// not named here. A new product type therefore goes out as a service until it gets a case of its
// own.
QString SaftProductType(int aProdTyp) {
    switch (aProdTyp) {
    case int(TProdTyp::ptProducts): return QStringLiteral("P");
    case int(TProdTyp::ptOthers): return QStringLiteral("O");
    case int(TProdTyp::ptTaxes): return QStringLiteral("I");
    default: return QStringLiteral("S");
    }
}

// The SAF-T type of a document type: its sales type when set, else its code
// when the code is one of the sales invoices'; empty: not a sales invoice.
QString SaftInvoiceType(const QVariant& aSalesTypeId, const QString& aTypeCode) {
    // The position in this array is the stored SalesTypeId, so 0 is FT and 4 is NC; the order must
    // not change. kSaftInvoiceFrom repeats the same range and the same five codes in SQL, and the
    // two have to be changed together, or documents would be selected for which no type can be
    // written.
    static const char* const sales[] = {"FT", "FS", "FR", "ND", "NC"};
    // A sales type that is set decides alone. With id 7 and code "FT" the answer is empty, not FT:
    // the code counts only when the id is null.
    if (!aSalesTypeId.isNull()) {
        const int id = aSalesTypeId.toInt();
        return id >= 0 && id < 5 ? QString::fromLatin1(sales[id]) : QString();
    }
    for (const char* s : sales)
        if (aTypeCode == QLatin1String(s)) return aTypeCode;
    return QString();
}

// Documents of the file: sales invoices of the company in the period, issued
// (numbered), of a type that maps to a SAF-T invoice type.
const QString kSaftInvoiceFrom = QStringLiteral(
    " FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" JOIN \"DocSett\" s ON s.\"Id\" = d.\"DocSettId\""
    " LEFT JOIN \"InvSett\" v ON v.\"Id\" = s.\"Id\""
    " WHERE d.\"CompanyId\" = ? AND d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ? AND d.\"DocumentNr\" > 0"
    " AND s.\"Id\" NOT IN (SELECT \"Id\" FROM \"InvSeSu\")"
    " AND (v.\"SalesTypeId\" BETWEEN 0 AND 4 OR (v.\"SalesTypeId\" IS NULL AND s.\"TypeCode\" IN ('FT','FS','FR','ND','NC')))");
// Receipts are chosen with the same three values in the same order as invoices: company, start and
// end in milliseconds. That lets one range serve both texts. Callers put their own SELECT in front
// and may add further AND conditions after it, whose values then come last.
const QString kSaftPaymentFrom = QStringLiteral(
    " FROM \"Documen\" d JOIN \"Payment\" p ON p.\"Id\" = d.\"Id\""
    " WHERE d.\"CompanyId\" = ? AND d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ? AND d.\"DocumentNr\" > 0"
    " AND d.\"DocSettId\" NOT IN (SELECT \"Id\" FROM \"PaySeSu\")");

// The text passed in must name the document table "d". The order by date and then id is the order
// of the file. The batch queries sort in the same way, so batches cut from this list follow each
// other without breaking it.
QList<qint64> SaftKeys(TServerStore& aStore, const QString& aFrom, const QVariantList& aValues) {
    QList<qint64> keys;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT d.\"Id\"") + aFrom + QStringLiteral(" ORDER BY d.\"DocumentDate\", d.\"Id\""), aValues);
    while (q.next()) keys << q.value(0).toLongLong();
    // Run hands out a statement that the store keeps, so it is finished here to end the read
    // instead of being left open until its next use.
    q.finish();
    return keys;
}

// The range is clamped to the end of the list: from 1000 with a count of 500, a list of 1200 keys
// gives the last 200. The callers' loops stop before the end of the list, so the text is never
// empty and the IN clause always has a member. Only numbers go into it.
QString SaftIdList(const QList<qint64>& aKeys, qsizetype aFrom, qsizetype aCount) {
    QStringList ids;
    for (qsizetype i = aFrom; i < aFrom + aCount && i < aKeys.size(); ++i) ids << QString::number(aKeys.at(i));
    return ids.join(QLatin1Char(','));
}

// Null, zero and negative ids are the final consumer, "CF". Customers() writes the entry with that
// id under the same condition, so a document's customer reference always finds its master record.
QString SaftCustomerId(const QVariant& aEntityId) {
    return aEntityId.isNull() || aEntityId.toLongLong() <= 0 ? QStringLiteral("CF") : aEntityId.toString();
}

// The code of the series and the number of the document: "ABCD1234" and 17 give "ABCD1234-17". A
// series without a code, or with "0", gives a plain "0" and no number.
QString SaftAtcud(const QVariant& aCode, int aNumber) {
    const QString code = aCode.toString().trimmed();
    return code.isEmpty() || code == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("%1-%2").arg(code).arg(aNumber);
}

// Writes one file from start to end and is then spent. Write() fixes the list of documents first,
// and the master data come from queries with the same filter, so that each customer, product and
// rate used has its entry. The sections are separate queries: the caller must hold one transaction
// around them, as both callers of BuildSaftFile do, or a document issued in between could be in
// one section and missing in another.
class TSaftWriter {
public:
    TSaftWriter(TServerStore& aStore, const ServerSaft::TSaftPeriod& aPeriod, QXmlStreamWriter& aXml)
        : FStore(aStore), FPeriod(aPeriod), X(aXml) {
        // The values for the three placeholders of kSaftInvoiceFrom and kSaftPaymentFrom, in their
        // order. Both ends are inclusive, so the end must already be the last moment of its day.
        FRange = {aPeriod.CompanyId, aPeriod.Start.Ms(), aPeriod.End.Ms()};
    }

    ServerSaft::TSaftFile Write() {
        FInvoices = SaftKeys(FStore, kSaftInvoiceFrom, FRange);
        // Receipts belong to the global type only. In a file of sales invoices FPayments stays
        // empty and the Payments section is not written at all.
        if (FPeriod.SaftType == ServerSaft::kSaftGlobal) FPayments = SaftKeys(FStore, kSaftPaymentFrom, FRange);
        X.setAutoFormatting(false);
        X.writeStartDocument();
        // Declared before the root is opened: the XML writer then places it on the next element,
        // AuditFile, and everything inside inherits it.
        X.writeDefaultNamespace(QStringLiteral("urn:OECD:StandardAuditFile-Tax:PT_1.04_01"));
        X.writeStartElement(QStringLiteral("AuditFile"));
        // The order of these calls is the order the format demands: header, then customers,
        // products and tax table as master data, then invoices and receipts. Moving a call yields
        // a file that its schema rejects.
        Header();
        X.writeStartElement(QStringLiteral("MasterFiles"));
        Customers();
        Products();
        TaxTable();
        X.writeEndElement();
        X.writeStartElement(QStringLiteral("SourceDocuments"));
        SalesInvoices();
        if (FPeriod.SaftType == ServerSaft::kSaftGlobal) Payments();
        X.writeEndElement();
        X.writeEndElement();
        X.writeEndDocument();
        // Carries the counts and totals only. The zip and the entry's name are filled in by
        // BuildSaftFile once the entry is closed.
        return FFile;
    }

private:
    // A query of one batch of documents: its text names the batch's keys, so
    // it is prepared for this batch alone and never kept in the store's
    // cache of statements (which would grow with the month).
    QSqlQuery& Batch(const QString& aSql, const QVariantList& aValues = {}) {
        // The new query destroys the one before it, so a reference from an earlier call is dead
        // from here on. For that reason lines and settled documents are copied into a hash before
        // the query of the documents themselves is opened, and nothing called inside a loop over a
        // batch may call Batch again.
        FBatch = std::make_unique<QSqlQuery>(FStore.Database());
        // The rows are read once with next(), so the driver need not keep those already passed.
        // Going back in the result is not possible with this setting.
        FBatch->setForwardOnly(true);
        if (!FBatch->prepare(aSql)) throw ESysError(FBatch->lastError().text());
        for (const QVariant& v : aValues) FBatch->addBindValue(v);
        if (!FBatch->exec()) throw ESysError(FBatch->lastError().text());
        return *FBatch;
    }

    // The XML writer escapes the text, so values are handed over raw. Elements with children use
    // Open and Close instead; Close ends whichever element was opened last, so the two must be
    // paired on every path.
    void E(const QString& aName, const QString& aText) { X.writeTextElement(aName, aText); }
    void E(const char* aName, const QString& aText) { X.writeTextElement(QString::fromLatin1(aName), aText); }
    void Open(const char* aName) { X.writeStartElement(QString::fromLatin1(aName)); }
    void Close() { X.writeEndElement(); }

    // The documents' ids joined with the period's filter, for the master data.
    QString DocsOfFile() const {
        QString sql = QStringLiteral("SELECT d.\"Id\"") + kSaftInvoiceFrom;
        // UNION also drops duplicates, and the second SELECT brings three more placeholders.
        // DocsValues must therefore supply the values twice for a global file.
        if (FPeriod.SaftType == ServerSaft::kSaftGlobal) sql += QStringLiteral(" UNION SELECT d.\"Id\"") + kSaftPaymentFrom;
        return sql;
    }
    // Matches the text of DocsOfFile: three values for the file of invoices, six for the global
    // one. Change one of the two and the other has to follow, or the placeholders no longer match
    // their values.
    QVariantList DocsValues() const {
        return FPeriod.SaftType == ServerSaft::kSaftGlobal ? FRange + FRange : FRange;
    }

    void Header() {
        // The address and the country are left joins, so a company without them still gets a
        // header, with "Desconhecido" in the address fields and PT as its country. All values are
        // copied out before the statement is finished, because further queries run while the
        // header is written.
        QSqlQuery& q = FStore.Run(
            QStringLiteral("SELECT c.\"Name\", c.\"BusinessName\", c.\"TaxRegistrationNr\", c.\"TaxEntity\", c.\"Email\", c.\"Phone\","
                           " a.\"AddressDetail\", a.\"City\", a.\"PostalCode\", n.\"CountryCode\", c.\"WebPage\""
                           " FROM \"Company\" c LEFT JOIN \"Address\" a ON a.\"Id\" = c.\"AddressIdCp\""
                           " LEFT JOIN \"Country\" n ON n.\"Id\" = a.\"CountryId\" WHERE c.\"Id\" = ?"),
            {FPeriod.CompanyId});
        if (!q.next()) {
            q.finish();
            throw ESysError(QStringLiteral("A empresa %1 não existe.").arg(FPeriod.CompanyId));
        }
        const QString name = SaftText(q.value(0), QStringLiteral("Desconhecido")).left(100);
        const QString business = q.value(1).toString().trimmed().left(60);
        const QString nif = q.value(2).toString().trimmed();
        const QString email = q.value(4).toString().trimmed();
        const QString phone = q.value(5).toString().trimmed();
        const QString detail = SaftText(q.value(6), QStringLiteral("Desconhecido"));
        const QString city = SaftText(q.value(7), QStringLiteral("Desconhecido"));
        const QString postal = SaftText(q.value(8), QStringLiteral("Desconhecido"));
        const QString country = SaftText(q.value(9), QStringLiteral("PT"));
        const QString web = q.value(10).toString().trimmed();
        q.finish();
        FCompanyTaxId = nif;
        const auto& deployment = TSysDeployment::GetInstance();
        Open("Header");
        E("AuditFileVersion", QStringLiteral("1.04_01"));
        E("CompanyID", nif);
        E("TaxRegistrationNumber", nif);
        E("TaxAccountingBasis", QStringLiteral("F"));
        E("CompanyName", name);
        // Optional elements, here and at the end of the header, are left out when there is no
        // value instead of being written empty.
        if (!business.isEmpty()) E("BusinessName", business);
        Open("CompanyAddress");
        E("AddressDetail", detail.left(210));
        E("City", city.left(50));
        E("PostalCode", postal.left(20));
        E("Country", country);
        Close();
        E("FiscalYear", QString::number(FPeriod.Start.Year()));
        E("StartDate", SaftDate(FPeriod.Start));
        E("EndDate", SaftDate(FPeriod.End));
        E("CurrencyCode", QStringLiteral("EUR"));
        // The store's clock: the demo's files are the same every time.
        E("DateCreated", SaftDate(FStore.Now()));
        E("TaxEntity", FPeriod.SaftType == ServerSaft::kSaftGlobal ? QStringLiteral("Global") : QStringLiteral("Sede"));
        // The producer's tax number comes from the deployment's settings. Where none is set, the
        // company's own number stands in, so the element always has the best value at hand.
        E("ProductCompanyTaxID", SaftText(deployment.Value(QStringLiteral("SaftProducerTaxId")), nif));
        E("SoftwareCertificateNumber", QString::number(ServerAtSeries::SoftwareCertificateNumber(FStore)));
        E("ProductID", QStringLiteral("Vantor/Vantor"));
        E("ProductVersion", QStringLiteral("1.0"));
        if (!phone.isEmpty()) E("Telephone", phone.left(20));
        if (!email.isEmpty()) E("Email", email.left(254));
        if (!web.isEmpty()) E("Website", web.left(60));
        Close();
    }

    void Customers() {
        // Only asks whether at least one document of the file has no customer, hence LIMIT 1. The
        // answer decides if the "CF" entry is written: without it those documents would refer to a
        // customer that is not in the file, and with no such document the entry would stand
        // unused.
        QSqlQuery& none = FStore.Run(QStringLiteral("SELECT 1 FROM \"Documen\" WHERE \"Id\" IN (") + DocsOfFile() +
                                         QStringLiteral(") AND (\"EntityId\" IS NULL OR \"EntityId\" <= 0) LIMIT 1"),
                                     DocsValues());
        const bool anonymous = none.next();
        none.finish();
        if (anonymous) {
            Open("Customer");
            E("CustomerID", QStringLiteral("CF"));
            E("AccountID", QStringLiteral("Desconhecido"));
            E("CustomerTaxID", QStringLiteral("999999990"));
            E("CompanyName", QStringLiteral("Consumidor final"));
            Address("BillingAddress", {}, {}, {}, {});
            E("SelfBillingIndicator", QStringLiteral("0"));
            Close();
        }
        // One entry per customer, however many documents it has. Name and tax number are copies
        // kept on each document, and MAX picks one of them: with "Ana" on one document and "Ana
        // Silva" on another, "Ana Silva" is written. Null copies are ignored by MAX, so a filled
        // one wins over a missing one.
        QSqlQuery& q = FStore.Run(
            QStringLiteral("SELECT d.\"EntityId\", MAX(d.\"TaxRegistrationNr\"), MAX(d.\"EntityName\"), e.\"Name\", e.\"Email\","
                           " a.\"AddressDetail\", a.\"City\", a.\"PostalCode\", n.\"CountryCode\""
                           " FROM \"Documen\" d LEFT JOIN \"Entity\" e ON e.\"Id\" = d.\"EntityId\""
                           " LEFT JOIN \"Address\" a ON a.\"Id\" = e.\"AddressIdBi\" LEFT JOIN \"Country\" n ON n.\"Id\" = a.\"CountryId\""
                           " WHERE d.\"EntityId\" > 0 AND d.\"Id\" IN (") +
                DocsOfFile() + QStringLiteral(") GROUP BY d.\"EntityId\" ORDER BY d.\"EntityId\""),
            DocsValues());
        while (q.next()) {
            Open("Customer");
            E("CustomerID", SaftCustomerId(q.value(0)));
            E("AccountID", QStringLiteral("Desconhecido"));
            E("CustomerTaxID", SaftText(q.value(1), QStringLiteral("999999990")).left(30));
            // The name on the documents comes first, then the one on the customer's record, then
            // "Desconhecido". The cut to 100 characters follows the choice, so it applies to
            // whichever was taken.
            E("CompanyName", SaftText(q.value(2), SaftText(q.value(3), QStringLiteral("Desconhecido"))).left(100));
            Address("BillingAddress", q.value(5), q.value(6), q.value(7), q.value(8));
            const QString email = q.value(4).toString().trimmed();
            if (!email.isEmpty()) E("Email", email.left(254));
            E("SelfBillingIndicator", QStringLiteral("0"));
            Close();
        }
        q.finish();
    }

    // Missing parts, and the empty values passed for the final consumer, become "Desconhecido",
    // the country included. The company's own address is written by Header itself because there a
    // missing country means PT.
    void Address(const char* aName, const QVariant& aDetail, const QVariant& aCity, const QVariant& aPostal, const QVariant& aCountry) {
        Open(aName);
        E("AddressDetail", SaftText(aDetail, QStringLiteral("Desconhecido")).left(210));
        E("City", SaftText(aCity, QStringLiteral("Desconhecido")).left(50));
        E("PostalCode", SaftText(aPostal, QStringLiteral("Desconhecido")).left(20));
        E("Country", SaftText(aCountry, QStringLiteral("Desconhecido")));
        Close();
    }

    // The fallback has to be the same word as in the SQL of Products. A line without a code then
    // refers to "Diversos", and the product list has an entry under exactly that code.
    static QString ProductCodeOf(const QVariant& aCode) { return SaftText(aCode, QStringLiteral("Diversos")).left(60); }
    static QString ProductDescriptionOf(const QVariant& aText) {
        QString t = SaftText(aText, QStringLiteral("Diversos")).left(200);
        // The description needs at least two characters, so "A" is written as "A .". Lines and
        // product entries share this function and pad in the same way.
        return t.size() < 2 ? t + QStringLiteral(" .") : t;
    }

    void Products() {
        // Lines are grouped by trimmed code, so one code gives one product even when its lines
        // carry different descriptions; the lowest description and type are taken. Receipts have
        // no lines here, which is why the filter is that of the invoices alone, with FRange and
        // not DocsValues.
        QSqlQuery& q = FStore.Run(QStringLiteral("SELECT COALESCE(NULLIF(TRIM(l.\"ProductCode\"), ''), 'Diversos') AS code,"
                                                 " MIN(l.\"Description\"), MIN(l.\"ProdTypId\")"
                                                 " FROM \"InvItem\" l WHERE l.\"InvoiceId\" IN (") +
                                      QStringLiteral("SELECT d.\"Id\"") + kSaftInvoiceFrom + QStringLiteral(") GROUP BY code ORDER BY code"),
                                  FRange);
        while (q.next()) {
            Open("Product");
            E("ProductType", SaftProductType(q.value(2).toInt()));
            E("ProductCode", ProductCodeOf(q.value(0)));
            E("ProductDescription", ProductDescriptionOf(q.value(1)));
            E("ProductNumberCode", ProductCodeOf(q.value(0)));
            Close();
        }
        q.finish();
    }

    void TaxTable() {
        QList<double> rates;
        // Rates are rounded before DISTINCT, so 23 and 23.001 make a single entry, written as
        // 23.00. The same rounding to two decimals is used for TaxPercentage on the lines.
        QSqlQuery& q = FStore.Run(QStringLiteral("SELECT DISTINCT ROUND(l.\"TaxPercent\", 2) FROM \"InvItem\" l WHERE l.\"InvoiceId\" IN (") +
                                      QStringLiteral("SELECT d.\"Id\"") + kSaftInvoiceFrom + QStringLiteral(") ORDER BY 1"),
                                  FRange);
        while (q.next()) rates << q.value(0).toDouble();
        q.finish();
        // A period without invoice lines has no rates, and the element is then omitted rather than
        // written without entries.
        if (rates.isEmpty()) return;
        Open("TaxTable");
        for (double rate : rates) {
            Open("TaxTableEntry");
            E("TaxType", QStringLiteral("IVA"));
            E("TaxCountryRegion", QStringLiteral("PT"));
            E("TaxCode", SaftTaxCode(rate));
            E("Description", QStringLiteral("IVA %1%").arg(QString::number(rate, 'f', 2)));
            E("TaxPercentage", QString::number(rate, 'f', 2));
            Close();
        }
        Close();
    }

    // One invoice line with its texts already trimmed, defaulted and cut for the file. Invoice()
    // only has to write it out, and no query needs to stay open for that.
    struct TSaftLine {
        int Number = 0;
        QString Code, Description, Unit;
        double Quantity = 0, UnitPrice = 0, Net = 0, Tax = 0;
        QString Reference, Reason;  // of a credit note: the document it credits
    };

    // The lines of a batch of invoices, by invoice.
    QHash<qint64, QList<TSaftLine>> LinesOf(const QString& aIds) {
        QHash<qint64, QList<TSaftLine>> lines;
        // The left join keeps lines that credit nothing: their reference comes back null, becomes
        // an empty text, and the References element is skipped. Rows are appended in the order of
        // the query, so each invoice's list is already sorted by line number.
        QSqlQuery& q = Batch(QStringLiteral("SELECT l.\"InvoiceId\", l.\"LineNumber\", l.\"ProductCode\", l.\"Description\", l.\"UnitOfMeasure\","
                                                 " l.\"Quantity\", l.\"UnitPrice\", l.\"NetTotal\", l.\"TaxPercent\", r.\"DocumentNoOr\", r.\"Reason\""
                                                 " FROM \"InvItem\" l LEFT JOIN \"InvRef\" r ON r.\"InvItemId\" = l.\"Id\""
                                                 " WHERE l.\"InvoiceId\" IN (") +
                                  aIds + QStringLiteral(") ORDER BY l.\"InvoiceId\", l.\"LineNumber\", l.\"Id\""));
        while (q.next()) {
            TSaftLine l;
            l.Number = q.value(1).toInt();
            l.Code = ProductCodeOf(q.value(2));
            l.Description = ProductDescriptionOf(q.value(3));
            l.Unit = SaftText(q.value(4), QStringLiteral("UN")).left(20);
            l.Quantity = q.value(5).toDouble();
            l.UnitPrice = q.value(6).toDouble();
            // Rounded exactly as in the totals pass of SalesInvoices. If only one of the two
            // rounded, the declared totals could differ by cents from the sum of the lines.
            l.Net = SaftRound(q.value(7).toDouble());
            l.Tax = q.value(8).toDouble();
            l.Reference = q.value(9).toString().trimmed().left(60);
            l.Reason = q.value(10).toString().trimmed().left(50);
            lines[q.value(0).toLongLong()] << l;
        }
        q.finish();
        return lines;
    }

    void SalesInvoices() {
        // The totals come first in the file: one pass over the lines of
        // documents that count (cancelled ones are listed, not summed).
        double debit = 0, credit = 0;
        // Lines of credit notes add to the debit and all others to the credit. With invoices of
        // 100.00 and 50.00 and a credit note of 20.00 the header says 150.00 credit and 20.00
        // debit. Cancelling the 50.00 invoice takes the credit to 100.00, while the number of
        // entries stays 3.
        for (qsizetype from = 0; from < FInvoices.size(); from += kSaftBatch) {
            const QString ids = SaftIdList(FInvoices, from, kSaftBatch);
            QSqlQuery& q = Batch(
                QStringLiteral("SELECT ROUND(l.\"NetTotal\", 2), COALESCE(v.\"SalesTypeId\", -1), s.\"TypeCode\""
                               " FROM \"InvItem\" l JOIN \"Documen\" d ON d.\"Id\" = l.\"InvoiceId\""
                               " JOIN \"DocSett\" s ON s.\"Id\" = d.\"DocSettId\" LEFT JOIN \"InvSett\" v ON v.\"Id\" = s.\"Id\""
                               " WHERE d.\"StatusId\" <> ? AND l.\"InvoiceId\" IN (") +
                    ids + QStringLiteral(")"),
                {int(TDocumentStatus::dsCanceled)});
            while (q.next()) {
                // The query turns a missing sales type into -1, and here it becomes null again.
                // SaftInvoiceType falls back to the type's code only on a null value; a -1 would
                // give it an empty type and a credit note would be summed as credit.
                const QVariant salesType = q.value(1).toInt() < 0 ? QVariant() : q.value(1);
                const double amount = SaftRound(q.value(0).toDouble());
                if (SaftInvoiceType(salesType, q.value(2).toString()) == QLatin1String("NC")) debit += amount;
                else credit += amount;
            }
            q.finish();
        }
        FFile.Invoices = int(FInvoices.size());
        FFile.TotalDebit = SaftRound(debit);
        FFile.TotalCredit = SaftRound(credit);
        Open("SalesInvoices");
        E("NumberOfEntries", QString::number(FInvoices.size()));
        E("TotalDebit", SaftMoney(debit));
        E("TotalCredit", SaftMoney(credit));
        // The second pass writes the documents. The lines of the batch are fetched completely
        // first, because opening the query of the documents ends the one before it.
        for (qsizetype from = 0; from < FInvoices.size(); from += kSaftBatch) {
            const QString ids = SaftIdList(FInvoices, from, kSaftBatch);
            const QHash<qint64, QList<TSaftLine>> lines = LinesOf(ids);
            // The series row that holds the ATCUD is the one of the document's year, or the row of
            // year 0 when the sector does not restart its numbers every year. It is a left join,
            // like the hash and the additional data: a document without them is still written,
            // with "0" for ATCUD and hash.
            QSqlQuery& q = Batch(
                QStringLiteral("SELECT d.\"Id\", d.\"DocumentNo\", d.\"DocumentNr\", d.\"StatusId\", d.\"StatusDateTime\", d.\"DocumentDate\","
                               " d.\"SystemEntry\", d.\"EntityId\", d.\"UserXIdStatus\", d.\"UserXIdSource\", d.\"TaxAmount\","
                               " d.\"NetTotal\", d.\"GrossTotal\", h.\"Hash\", h.\"HashControl\", v.\"SalesTypeId\", s.\"TypeCode\","
                               " q.\"ATCUD\", c.\"SelfBilling\", c.\"CashVatScheme\", c.\"ThirdPartieBilling\", a.\"StatusReason\""
                               " FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\""
                               " JOIN \"DocSett\" s ON s.\"Id\" = d.\"DocSettId\" LEFT JOIN \"InvSett\" v ON v.\"Id\" = s.\"Id\""
                               " JOIN \"DocSct\" c ON c.\"Id\" = d.\"DocSctId\" LEFT JOIN \"InvHash\" h ON h.\"Id\" = i.\"InvHashId\""
                               " LEFT JOIN \"DocAdds\" a ON a.\"Id\" = d.\"DocAddsId\""
                               " LEFT JOIN \"DocSeq\" q ON q.\"DocSettId\" = d.\"DocSettId\" AND q.\"DocSctId\" = d.\"DocSctId\""
                               " AND (q.\"DocumentYear\" = d.\"DocumentYear\" OR (q.\"DocumentYear\" = 0 AND c.\"RestartEveryYear\" <> 1))"
                               " WHERE d.\"Id\" IN (") +
                    ids + QStringLiteral(") ORDER BY d.\"DocumentDate\", d.\"Id\""));
            while (q.next()) Invoice(q, lines.value(q.value(0).toLongLong()));
            q.finish();
        }
        Close();
    }

    // Null, zero and negative users give a fixed name, so the element is never empty for documents
    // that no login made.
    static QString SourceOf(const QVariant& aUser) {
        return aUser.isNull() || aUser.toLongLong() <= 0 ? QStringLiteral("Vantor") : aUser.toString();
    }

    // Values are read by their position in the SELECT of SalesInvoices, from 0 for the id to 21
    // for the status reason. A column added in the middle of that list shifts every index after
    // it.
    void Invoice(QSqlQuery& q, const QList<TSaftLine>& aLines) {
        const bool cancelled = q.value(3).toInt() == int(TDocumentStatus::dsCanceled);
        const TDateTime date = TDateTime::FromMs(q.value(5).toLongLong());
        // The document's day, written once for the invoice and for each line.
        const QString day = SaftDate(date);
        const QString type = SaftInvoiceType(q.value(15), q.value(16).toString());
        // The login that last set the status is preferred, and the one that created the document
        // stands in when there is none. The same value goes into the status block and into the
        // document itself.
        const QString source = SourceOf(q.value(8).isNull() ? q.value(9) : q.value(8));
        Open("Invoice");
        E("InvoiceNo", q.value(1).toString());
        E("ATCUD", SaftAtcud(q.value(17), q.value(2).toInt()));
        Open("DocumentStatus");
        E("InvoiceStatus", cancelled ? QStringLiteral("A") : QStringLiteral("N"));
        E("InvoiceStatusDate", SaftDateTime(TDateTime::FromMs(q.value(4).toLongLong())));
        const QString reason = q.value(21).toString().trimmed();
        // A reason is written only for a cancelled document. One left on a normal document stays
        // out of the file.
        if (cancelled && !reason.isEmpty()) E("Reason", reason.left(50));
        E("SourceID", source);
        E("SourceBilling", QStringLiteral("P"));
        Close();
        // Unsigned documents keep the placeholder "0", which the format accepts.
        E("Hash", SaftText(q.value(13), QStringLiteral("0")).left(172));
        E("HashControl", SaftText(q.value(14), QStringLiteral("0")).left(70));
        E("Period", QString::number(date.Month()));
        E("InvoiceDate", day);
        E("InvoiceType", type);
        Open("SpecialRegimes");
        // Only a stored 1 gives "1". A null reads as 0, so a sector that never set the flag
        // declares that the regime does not apply.
        E("SelfBillingIndicator", q.value(18).toInt() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        E("CashVATSchemeIndicator", q.value(19).toInt() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        E("ThirdPartiesBillingIndicator", q.value(20).toInt() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        Close();
        E("SourceID", source);
        E("SystemEntryDate", SaftDateTime(TDateTime::FromMs(q.value(6).toLongLong())));
        E("CustomerID", SaftCustomerId(q.value(7)));
        const bool debit = type == QLatin1String("NC");
        for (const TSaftLine& l : aLines) {
            Open("Line");
            // A line stored without a number, or with 0, is written as 1, since the format counts
            // lines from 1.
            E("LineNumber", QString::number(qMax(1, l.Number)));
            E("ProductCode", l.Code);
            E("ProductDescription", l.Description);
            E("Quantity", QString::number(l.Quantity, 'f', 2));
            E("UnitOfMeasure", l.Unit);
            // Six decimals for the price against two for the amounts, so a unit price such as
            // 0.333333 is not flattened to 0.33 while the line's net amount stays in cents.
            E("UnitPrice", QString::number(l.UnitPrice, 'f', 6));
            E("TaxPointDate", day);
            if (!l.Reference.isEmpty()) {
                Open("References");
                E("Reference", l.Reference);
                if (!l.Reason.isEmpty()) E("Reason", l.Reason);
                Close();
            }
            E("Description", l.Description);
            // The element's name gives the direction: debit on a credit note, credit on every
            // other type. The amount keeps whatever sign is stored, so a negative one would still
            // be visible in the file.
            E(debit ? "DebitAmount" : "CreditAmount", SaftMoney(l.Net));
            Open("Tax");
            E("TaxType", QStringLiteral("IVA"));
            E("TaxCountryRegion", QStringLiteral("PT"));
            E("TaxCode", SaftTaxCode(l.Tax));
            E("TaxPercentage", QString::number(l.Tax, 'f', 2));
            Close();
            // The same bound at which SaftTaxCode answers ISE, so every exempt line carries a
            // reason and a code, and no taxed line does. A change to one bound has to be made to
            // the other.
            if (l.Tax <= 0.0) {
                E("TaxExemptionReason", QStringLiteral("Isento artigo 9.º do CIVA"));
                E("TaxExemptionCode", QStringLiteral("M07"));
            }
            Close();
        }
        Open("DocumentTotals");
        // The totals are those stored with the document and are not added up again from the lines,
        // so the file states what was issued.
        E("TaxPayable", SaftMoney(q.value(10).toDouble()));
        E("NetTotal", SaftMoney(q.value(11).toDouble()));
        E("GrossTotal", SaftMoney(q.value(12).toDouble()));
        Close();
        Close();
    }

    void Payments() {
        double credit = 0;
        {
            // Each receipt is rounded before the sum, as on the invoice side. The status
            // placeholder comes after those of the shared filter, so its value is appended last.
            // With no receipts SUM gives null, which reads as 0 and is written as 0.00.
            QSqlQuery& q = FStore.Run(QStringLiteral("SELECT SUM(ROUND(d.\"NetTotal\", 2))") + kSaftPaymentFrom +
                                          QStringLiteral(" AND d.\"StatusId\" <> ?"),
                                      FRange + QVariantList{int(TDocumentStatus::dsCanceled)});
            if (q.next()) credit = q.value(0).toDouble();
            q.finish();
        }
        FFile.Payments = int(FPayments.size());
        Open("Payments");
        E("NumberOfEntries", QString::number(FPayments.size()));
        E("TotalDebit", SaftMoney(0));
        E("TotalCredit", SaftMoney(credit));
        for (qsizetype from = 0; from < FPayments.size(); from += kSaftBatch) {
            const QString ids = SaftIdList(FPayments, from, kSaftBatch);
            // What each receipt settles: the document behind its current-account entry.
            QHash<qint64, QList<QStringList>> settled;
            // Reads the whole batch into the hash before the next call to Batch ends this query.
            // The joins are inner ones: an item with no current-account entry, or one whose entry
            // has no document, adds nothing here, and a receipt left with no row gets its own line
            // below.
            QSqlQuery& l = Batch(QStringLiteral("SELECT p.\"PaymentId\", o.\"DocumentNo\", o.\"DocumentDate\", p.\"AmountTotal\", p.\"LineNumber\""
                                                     " FROM \"PayItem\" p JOIN \"CurAcct\" a ON a.\"Id\" = p.\"CurAcctId\""
                                                     " JOIN \"Documen\" o ON o.\"Id\" = a.\"DocumenId\" WHERE p.\"PaymentId\" IN (") +
                                      ids + QStringLiteral(") ORDER BY p.\"PaymentId\", p.\"LineNumber\""));
            while (l.next())
                settled[l.value(0).toLongLong()] << QStringList{l.value(1).toString(), SaftDate(TDateTime::FromMs(l.value(2).toLongLong())),
                                                                  SaftMoney(l.value(3).toDouble()), l.value(4).toString()};
            l.finish();
            QSqlQuery& q = Batch(
                QStringLiteral("SELECT d.\"Id\", d.\"DocumentNo\", d.\"DocumentNr\", d.\"StatusId\", d.\"StatusDateTime\", d.\"DocumentDate\","
                               " d.\"SystemEntry\", d.\"EntityId\", d.\"UserXIdStatus\", d.\"TaxAmount\", d.\"NetTotal\", d.\"GrossTotal\", q.\"ATCUD\""
                               " FROM \"Documen\" d JOIN \"DocSct\" c ON c.\"Id\" = d.\"DocSctId\""
                               " LEFT JOIN \"DocSeq\" q ON q.\"DocSettId\" = d.\"DocSettId\" AND q.\"DocSctId\" = d.\"DocSctId\""
                               " AND (q.\"DocumentYear\" = d.\"DocumentYear\" OR (q.\"DocumentYear\" = 0 AND c.\"RestartEveryYear\" <> 1))"
                               " WHERE d.\"Id\" IN (") +
                ids + QStringLiteral(") ORDER BY d.\"DocumentDate\", d.\"Id\""));
            while (q.next()) {
                const TDateTime date = TDateTime::FromMs(q.value(5).toLongLong());
                const QString source = SourceOf(q.value(8));
                Open("Payment");
                E("PaymentRefNo", q.value(1).toString());
                E("ATCUD", SaftAtcud(q.value(12), q.value(2).toInt()));
                E("TransactionDate", SaftDate(date));
                E("PaymentType", QStringLiteral("RC"));
                Open("DocumentStatus");
                E("PaymentStatus", q.value(3).toInt() == int(TDocumentStatus::dsCanceled) ? QStringLiteral("A") : QStringLiteral("N"));
                E("PaymentStatusDate", SaftDateTime(TDateTime::FromMs(q.value(4).toLongLong())));
                E("SourceID", source);
                E("SourcePayment", QStringLiteral("P"));
                Close();
                E("SourceID", source);
                E("SystemEntryDate", SaftDateTime(TDateTime::FromMs(q.value(6).toLongLong())));
                E("CustomerID", SaftCustomerId(q.value(7)));
                // A copy, because the fallback line may be added to it. A receipt not in the hash
                // gives an empty list.
                QList<QStringList> lines = settled.value(q.value(0).toLongLong());
                // A receipt without what it settles still needs a line: itself.
                if (lines.isEmpty()) lines << QStringList{q.value(1).toString(), SaftDate(date), SaftMoney(q.value(10).toDouble()), QStringLiteral("1")};
                // Lines are numbered afresh from 1 in the order read, so gaps in the stored
                // numbers do not reach the file.
                int n = 0;
                for (const QStringList& line : lines) {
                    Open("Line");
                    E("LineNumber", QString::number(++n));
                    Open("SourceDocumentID");
                    E("OriginatingON", line.at(0));
                    E("InvoiceDate", line.at(1));
                    Close();
                    // What settles a credit document is paid back: a debit of the same size.
                    if (line.at(2).startsWith(QLatin1Char('-'))) E("DebitAmount", line.at(2).mid(1));
                    else E("CreditAmount", line.at(2));
                    Close();
                }
                Open("DocumentTotals");
                E("TaxPayable", SaftMoney(q.value(9).toDouble()));
                E("NetTotal", SaftMoney(q.value(10).toDouble()));
                E("GrossTotal", SaftMoney(q.value(11).toDouble()));
                Close();
                Close();
            }
            q.finish();
        }
        Close();
    }

    // The store, the period and the XML writer are references and must outlive this object;
    // BuildSaftFile keeps all three until Write() has returned.
    TServerStore& FStore;
    const ServerSaft::TSaftPeriod& FPeriod;
    QXmlStreamWriter& X;
    QVariantList FRange;
    // Filled once at the start of Write(). Every batch, and the number of entries in each section,
    // comes from these two lists, so the count declared always matches the documents walked
    // through.
    QList<qint64> FInvoices;
    QList<qint64> FPayments;
    QString FCompanyTaxId;
    ServerSaft::TSaftFile FFile;
    // Holds the one batch query that is open. It is a pointer so that each batch can replace it,
    // and it goes away with the writer.
    std::unique_ptr<QSqlQuery> FBatch;
};

// ---------------------------------------------------------------- generations

void SetSaftState(TServerStore& aStore, qint64 aId, int aState, const QString& aReport, const QByteArray* aZip) {
    // Opens a write transaction of its own, so the caller must have closed any other first.
    // RunSaftGeneration commits or rolls back its read before coming here.
    aStore.Begin(true);
    try {
        // Without a zip the column of the file is left out of the UPDATE, so recording a failure
        // does not erase stored bytes. The report is cut to 255 characters in both cases.
        if (aZip)
            aStore.Run(QStringLiteral("UPDATE main.\"Saft\" SET \"ExtractStateId\" = ?, \"StateReport\" = ?, \"SaftFileZip\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                       {aState, aReport.left(255), *aZip, aStore.Now().Ms(), aId})
                .finish();
        else
            aStore.Run(QStringLiteral("UPDATE main.\"Saft\" SET \"ExtractStateId\" = ?, \"StateReport\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                       {aState, aReport.left(255), aStore.Now().Ms(), aId})
                .finish();
        aStore.Commit();
    } catch (...) {
        aStore.Rollback();
        throw;
    }
}

// The background part of a generation: the record (in progress), the file
// from one snapshot of the documents, then the record finished or failed.
std::function<void()>& SaftBeforeGenerate() {
    // Created on first use and empty until SetBeforeGenerate fills it, hence the test before the
    // call. No lock guards it, so it has to be set before a generation can start.
    static std::function<void()> hook;
    return hook;
}

QByteArray RunSaftGeneration(const QString& aDatabase, ServerSaft::TSaftPeriod aPeriod, QString aComments) {
    if (SaftBeforeGenerate()) SaftBeforeGenerate()();
    // Stays 0 until the record is saved, so a failure to open the store or to save answers with id
    // 0 and a later one with the record's own id.
    qint64 id = 0;
    try {
        // The job opens its own store, because it can outlast the call that asked for it and must
        // not lean on that call's connection.
        TServerStore store(aDatabase, TServerStore::TOpen::Worker);
        {
            // First of three transactions. The record is committed as in progress before any
            // document is read, and BillingBlock counts that state. From then on no document may
            // be issued within the period, so none can slip in behind the snapshot and be missing
            // from the file.
            store.Begin(true);
            try {
                TObjectArena arena;
                auto* saft = arena.Make<TSaft>();
                saft->SetStartDate(aPeriod.Start);
                saft->SetEndDate(aPeriod.End);
                saft->SetSaftTypeId(aPeriod.SaftType);
                if (!aComments.isEmpty()) saft->SetComments(aComments.left(255));
                saft->SetExtractStateId(kSaftInProgress);
                saft->SetRecVersion(store.Now());
                saft->SetCompanyId(Ref<TCompany>(arena, aPeriod.CompanyId));
                id = store.Save(saft);
                store.Commit();
            } catch (...) {
                store.Rollback();
                throw;
            }
        }
        try {
            // Second transaction, a read only: every query of the file sees the same state of the
            // documents. It is closed on both paths before SetSaftState opens the third one.
            store.Begin(false);
            ServerSaft::TSaftFile file;
            try {
                file = ServerSaft::BuildSaftFile(store, aPeriod);
                store.Commit();
            } catch (...) {
                store.Rollback();
                throw;
            }
            SetSaftState(store, id, kSaftFinished,
                         QStringLiteral("%1 documentos, %2 recibos").arg(file.Invoices).arg(file.Payments), &file.Zip);
            return ResponseRecord(true, TSysCRUDOperation::PInserted, id, QStringLiteral("Ficheiro SAF-T gerado com sucesso."));
        } catch (const std::exception& e) {
            const QString message = QStringLiteral("Erro ao gerar o ficheiro SAF-T: %1").arg(SaftErrorText(e));
            // The error state lifts the hold on the period, because BillingBlock looks only at
            // records in progress or finished. Documents can be issued again, and the user can
            // repeat the generation.
            SetSaftState(store, id, kSaftError, message, nullptr);
            return Refused(message, id);
        }
    } catch (const std::exception& e) {
        // Reached when the store cannot be opened, the record cannot be saved, or writing the
        // final state fails. The job still ends with a refusal and not with an exception.
        return Refused(QStringLiteral("Erro ao gerar o ficheiro SAF-T: %1").arg(SaftErrorText(e)), id);
    }
}

QByteArray GenerateSaftFile(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    TSaft* saft = nullptr;
    try {
        // A null argument is not an error of the parser: it leaves the pointer null and is refused
        // just below. Malformed content becomes a bad request with the parser's message.
        if (!c.Arg(0).Null) saft = serializer.FromJson<TSaft>(TJSONValue(c.Arg(0).Json));
    } catch (const ESysError& e) {
        throw BadRequest(e.Message());
    }
    if (!saft) throw BadRequest(QStringLiteral("Registo SAF-T em falta."));
    const qint64 companyId = saft->CompanyId() ? saft->CompanyId()->Id() : 0;
    // The company must be known before its clubs are judged, since RequireEveryClubOf lets an id
    // of 0 pass.
    if (companyId <= 0 || !c.Store.ClassOf(TCompany::StaticMeta, companyId)) return Refused(QStringLiteral("Empresa não definida."));
    RequireEveryClubOf(c, companyId);
    if (saft->StartDate().IsZero() || saft->EndDate().IsZero()) return Refused(QStringLiteral("Indique o período do ficheiro SAF-T."));
    // Start and end on the same day are accepted and give a file of that one day.
    if (saft->StartDate() > saft->EndDate()) return Refused(QStringLiteral("A data inicial é superior à data final"));
    if (saft->SaftTypeId() != ServerSaft::kSaftGlobal && saft->SaftTypeId() != ServerSaft::kSaftSalesInvoice)
        return Refused(QStringLiteral("Tipo de ficheiro SAF-T não suportado."));
    // Copied out with the period and the comments, because the job receives them by value and may
    // still be running when this call and its context are gone.
    const QString database = c.Service.Options().Database;
    // Whole days: from the first moment of the first to the last of the last.
    ServerSaft::TSaftPeriod period{companyId, saft->StartDate().DatePart(),
                                   saft->EndDate().DatePart().AddMs(TDateTime::MsPerDay - 1000), saft->SaftTypeId()};
    const QString comments = saft->Comments().ValueOrDefault();
    bool started = false;
    // Jobs are told apart by database, kind and company, so two companies can generate side by
    // side and a second request for the same one cannot. The flag comes back false in that case,
    // and the answer is then dropped for the refusal below.
    QByteArray answer = ServerJobs::Run(database, ServerJobs::TJobKind::Saft, companyId, c.Service.Options().SaftAnswerSeconds,
                                        [database, period, comments] { return RunSaftGeneration(database, period, comments); }, started);
    if (!started) return Refused(QStringLiteral("Já existe um ficheiro SAF-T em processamento. Aguarde que termine."));
    return answer;
}

// The generic removal, for a login denied none of the company's clubs: the
// record's file is the company's, and its end is the date up to which no
// document may be issued.
QByteArray DeleteSaft(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    const auto* sent = static_cast<const TSaft*>(DecodeEntity(c.Arg(0), TSaft::StaticMeta, serializer));
    // Removing a record removes its digital archive (asked or ready): what making one needs.
    qint64 archived = 0;
    {
        TServerStore::TTrusted trusted(c.Store);
        // A record counts when it has a link or its archive is waiting (1) or ready (2). One whose
        // archive failed has neither and can be removed without the archive permission. With
        // nothing decoded the id is 0, the count is 0 and the generic handler deals with the
        // request.
        archived = FirstKey(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"Saft\" WHERE \"Id\" = ? AND (\"ArchiveLink\" IS NOT NULL OR "
                                                    "COALESCE(\"ArchiveStateId\", 0) IN (1, 2))"),
                            {sent ? sent->Id() : 0});
    }
    if (archived > 0) RequireScreen(c, kArchiveScreen);
    return GenericMethodOf(c.Route).Handler(c);
}

QByteArray SaftInProgress(TCallContext& c) {
    return ServerJobs::Running(c.Service.Options().Database, ServerJobs::TJobKind::Saft) ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

// Records whose period meets the range; the files stay on the server.
QByteArray SaftsByDate(TCallContext& c) {
    RequireEveryClubOf(c, c.Arg(0).Int);
    TObjectArena arena;
    // Two periods meet when each starts before the other ends, so the arguments are bound
    // crosswise: the start is compared with the range's end and the end with its start. A search
    // from 15 to 20 March finds the record of 1 to 31 March.
    QList<TDBObject*> rows = c.Store.LoadAll(TSaft::StaticMeta, arena,
                                             QStringLiteral("\"CompanyId\" = ? AND \"StartDate\" <= ? AND \"EndDate\" >= ?"),
                                             {c.Arg(0).Int, c.Arg(2).Dt.Ms(), c.Arg(1).Dt.Ms()});
    for (TDBObject* o : rows) {
        auto* saft = static_cast<TSaft*>(o);
        // Empties only the loaded copies before they are answered; nothing is saved, so the stored
        // files stay as they are.
        saft->SetSaftFileZip(QByteArray());
        saft->SetSaftFile(QByteArray());
    }
    return JsonOfList(rows);
}

QByteArray SaftLastEnd(TCallContext& c) {
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT MAX(\"EndDate\") FROM \"Saft\" WHERE \"CompanyId\" = ? AND \"ExtractStateId\" = ?"),
                               {c.Arg(0).Int, kSaftFinished});
    // MAX over no rows still returns one row, holding null. A company with no finished file
    // therefore answers with a zero date.
    const TDateTime end = q.next() && !q.value(0).isNull() ? TDateTime::FromMs(q.value(0).toLongLong()) : TDateTime();
    q.finish();
    return DateTimeResult(end);
}

QByteArray DownloadSaft(TCallContext& c) {
    // Checked before the record is loaded, so a refused login never causes the file to be read. An
    // unknown id passes this check and is answered with "null" below.
    RequireEveryClubOfSaft(c, c.Arg(0).Int);
    TObjectArena arena;
    const TSaft* saft = LoadAs<TSaft>(c.Store, c.Arg(0).Int, arena);
    return saft ? JsonOf(saft) : QByteArrayLiteral("null");
}

// Posts the file to the tax authority's address and answers its text. The
// portal password goes only into that request and is wiped after it.
QByteArray SendSaft(TCallContext& c) {
    const QString url = c.Service.Options().TaxAuthorityUrl;
    QString password = c.Arg(2).Text;
    // Wipes the local copy on every way out, by return or by exception. It holds a reference, so
    // it must be declared after the password in order to be destroyed before it.
    struct TWipe {
        QString& Text;
        ~TWipe() { WipeText(Text); }
    } wipe{password};
    const qint64 id = c.Arg(0).Int;
    RequireEveryClubOfSaft(c, id);
    if (url.isEmpty()) return Refused(QStringLiteral("O envio à AT não está configurado neste servidor."), id);
    TObjectArena arena;
    const TSaft* saft = LoadAs<TSaft>(c.Store, id, arena);
    // A record in progress or in error is refused even if it holds bytes; only a finished file
    // leaves the server.
    if (!saft || saft->ExtractStateId() != kSaftFinished || saft->SaftFileZip().isEmpty())
        return Refused(QStringLiteral("O ficheiro SAF-T não existe ou ainda não foi gerado."), id);
    const QString user = c.Arg(1).Text.trimmed();
    if (user.isEmpty() || password.isEmpty()) return Refused(QStringLiteral("Indique o utilizador e a senha das finanças."), id);
    THttpRequest request;
    request.Verb = THttpRequest::TVerb::Post;
    request.Url = url.toUtf8();
    QByteArray credentials = (user + QLatin1Char(':') + password).toUtf8().toBase64();
    // Only the submit operation is sent as such. Any other value goes out as a validation, so an
    // unexpected number never submits a file by mistake. The header holds a copy of the
    // credentials, which is why the headers are wiped after the request, on success and on failure
    // alike.
    request.Headers << "Content-Type: application/zip" << ("Authorization: Basic " + credentials)
                    << (c.Arg(3).Int == int(TSAFTPTOperation::opSubmit) ? QByteArrayLiteral("X-Saft-Operation: submit")
                                                                         : QByteArrayLiteral("X-Saft-Operation: validate"));
    WipeBytes(credentials);
    request.Body = saft->SaftFileZip();
    THttpResponse answer;
    try {
        answer = HttpPerform(request);
    } catch (const std::exception& e) {
        for (QByteArray& h : request.Headers) WipeBytes(h);
        return Refused(QStringLiteral("Não foi possível contactar a AT: %1").arg(SaftErrorText(e)), id);
    }
    for (QByteArray& h : request.Headers) WipeBytes(h);
    const QString text = QString::fromUtf8(answer.Body).trimmed();
    // Only status 200 counts as accepted. The authority's own text is passed on in both cases,
    // with a general message when a failure comes without any. The record itself is not changed,
    // hence PNone.
    if (answer.Status != 200) return Refused(text.isEmpty() ? QStringLiteral("Ocorreu um erro ao enviar o ficheiro SAF-T.") : text, id);
    return ResponseRecord(true, TSysCRUDOperation::PNone, id, text);
}

// ---------------------------------------------------------------- digital archives

// TSaft.ArchiveStateId as the stand-in keeps it: 0 none asked, 1 waiting,
// 2 ready (ArchiveLink set), 3 failed (the reason in StateReport), 4 the
// archive expired, 5 withdrawn.
constexpr int kArchiveWaiting = 1;
constexpr int kArchiveReady = 2;
constexpr int kArchiveFailed = 3;
// StateReport is shared with the generation of the file, so the prefix tells the reader that the
// archive failed and not the SAF-T itself.
const QString kArchiveFailedPrefix = QStringLiteral("Arquivo digital: ");

// An entry's name in the archive: the base name only, of letters, digits
// and ".-_" (anything else becomes "_"), never empty or a dot name.
QString ArchiveEntryName(const QString& aName, const QString& aSuffix) {
    // Backslashes become slashes first, so folders written in either style are dropped:
    // "a\b/c.xml" gives "c.xml". The loop then tests for codes below 128 as well, because
    // isLetterOrNumber alone would let accented letters through.
    QString base = QFileInfo(QString(aName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    for (QChar& ch : base)
        if (!(ch.isLetterOrNumber() && ch.unicode() < 128) && ch != QLatin1Char('.') && ch != QLatin1Char('-') && ch != QLatin1Char('_'))
            ch = QLatin1Char('_');
    while (base.startsWith(QLatin1Char('.'))) base.remove(0, 1);
    // Tested after the leading dots are gone, so a name made of dots alone also gets the default.
    // The suffix is compared without regard to case: "X.XML" is not turned into "X.XML.xml".
    if (base.isEmpty()) base = QStringLiteral("documento");
    if (!aSuffix.isEmpty() && !base.endsWith(aSuffix, Qt::CaseInsensitive)) base += aSuffix;
    return base.left(120);
}

// A document's entry in the archive: its reference as printed, the "/"
// before its number made "-" ("FT C12025/1" is "FT C12025-1.pdf"), so the
// type, series and number tell the entries apart; other characters a file
// name should not hold become "_".
QString ArchiveDocumentName(const QString& aDocumentNo) {
    QString name = aDocumentNo.simplified();
    for (QChar& ch : name) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\')) ch = QLatin1Char('-');
        else if (!(ch.isLetterOrNumber() && ch.unicode() < 128) && ch != QLatin1Char(' ') && ch != QLatin1Char('.') && ch != QLatin1Char('-') &&
                 ch != QLatin1Char('_'))
            ch = QLatin1Char('_');
    }
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    if (name.trimmed().isEmpty()) name = QStringLiteral("documento");
    // 116 characters and the four of ".pdf" make the same limit of 120 as for other entries. The
    // cut comes before the suffix, so a long name keeps it.
    return name.trimmed().left(116) + QStringLiteral(".pdf");
}

// A zip on disk written entry by entry (a month's PDFs never all in memory),
// each entry dated as its document.
class TArchiveZip {
public:
    explicit TArchiveZip(const QString& aPath) : FZip(aPath, QStringLiteral("Não foi possível escrever no arquivo.")) {}
    // A name already used gets "-2", "-3" before its suffix. A PDF keeps its
    // streams compressed already: deflating it again took a tenth of the
    // archive's time for a few per cent of its size, so it is stored as is.
    using TPacking = SysZip::TZipWriter::TPacking;
    void Add(const QString& aName, const QByteArray& aData, const QDateTime& aModified, TPacking aPacking = TPacking::Deflated) {
        // Each try starts again from the name as given: a third "FT A-1.pdf" becomes "FT
        // A-1-3.pdf", not "FT A-1-2-3.pdf". Two entries with one name would let the second
        // overwrite the first when the archive is unpacked.
        QString name = aName;
        for (int n = 2; FNames.contains(name); ++n) {
            const int dot = aName.lastIndexOf(QLatin1Char('.'));
            name = dot > 0 ? aName.left(dot) + QStringLiteral("-%1").arg(n) + aName.mid(dot) : aName + QStringLiteral("-%1").arg(n);
        }
        FNames.insert(name);
        FZip.Add(name, aData, aModified, aPacking);
    }
    // A zip keeps its directory at the end, so the file is complete only after this. It must come
    // before the record is marked as ready.
    void Close() { FZip.Close(); }

private:
    SysZip::TZipWriter FZip;
    QSet<QString> FNames;
};

QString ArchiveFolder(const TServerOptions& aOptions) {
    // Empty when the server has no folder for files; callers must test for that before they build
    // a path.
    return aOptions.FilesFolder.isEmpty() ? QString() : QDir(aOptions.FilesFolder).filePath(ServerSaft::ArchiveFolderName);
}

void SetArchiveState(TServerStore& aStore, qint64 aId, int aState, const QVariant& aLink, const QString& aReport) {
    aStore.Begin(true);
    try {
        // A null report, not merely an empty one, selects the first form: it writes the link,
        // dates a ready archive and leaves StateReport alone. Any other text selects the second,
        // which clears the link and stores the reason. Passing an empty literal for "no report"
        // would therefore drop the link.
        if (aReport.isNull())
            aStore.Run(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveStateId\" = ?, \"ArchiveLink\" = ?, \"ArchiveExtracted\" = ?, \"RecVersion\" = ? "
                                      "WHERE \"Id\" = ?"),
                       {aState, aLink, aState == kArchiveReady ? QVariant(aStore.Now().Ms()) : QVariant(), aStore.Now().Ms(), aId})
                .finish();
        else
            aStore.Run(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveStateId\" = ?, \"ArchiveLink\" = NULL, \"StateReport\" = ?, \"RecVersion\" = ? "
                                      "WHERE \"Id\" = ?"),
                       {aState, aReport.left(255), aStore.Now().Ms(), aId})
                .finish();
        aStore.Commit();
    } catch (...) {
        aStore.Rollback();
        throw;
    }
}

// All that the background job needs, copied into it by value, since the call that asked has ended
// by the time it runs.
struct TArchiveJob {
    TServerOptions Options;
    qint64 SaftId = 0;
    QString BaseUrl;  // the report server's address, "http://host:port"
    qint64 UserXId = 0;  // the login told by mail; 0: nobody
    QString MailTo;
    QString UserName;
};

// Whether a login (its own list of denied screens and its role) holds the
// digital archive's permission.
bool HoldsArchiveScreen(const QString& aDeniedRolesUI, const QString& aRole) {
    return !TSysVarPermissions::IsDenied(TSysVarPermissions::EffectiveDeniedRolesUI(aDeniedRolesUI, aRole), kArchiveScreen);
}

// The address of the login when it still holds the permission and is not
// disabled, else empty. The server's own job reads the stored row itself:
// no caller's view stands between.
QString ArchiveMailAddress(TServerStore& aStore, qint64 aUserXId) {
    if (aUserXId <= 0) return QString();
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT COALESCE(\"UserEmail\", ''), COALESCE(\"DeniedRolesUI\", ''), COALESCE(\"UserRole\", ''), "
                                             "COALESCE(\"Disabled\", 0) FROM main.\"UserX\" WHERE \"Id\" = ?"),
                              {aUserXId});
    QString address;
    // A missing row, a disabled login and one without the permission all give an empty address. A
    // null in Disabled counts as not disabled.
    if (q.next() && q.value(3).toInt() == 0 && HoldsArchiveScreen(q.value(1).toString(), q.value(2).toString()))
        address = q.value(0).toString().trimmed();
    q.finish();
    return address;
}

// The archive's mail goes only to a login that holds its permission (the
// archive is every invoice of the month): checked again when it is sent.
void ArchiveMail(TServerStore& aStore, const TArchiveJob& aJob, const QString& aSubject, const QString& aBody) {
    if (aJob.MailTo.trimmed().isEmpty()) return;
    // The login's present address has to be the one noted when the archive was asked for. If it
    // was changed, or the permission was taken away in the meantime, no mail is written. An empty
    // answer cannot match either, because the noted address is known not to be empty.
    if (ArchiveMailAddress(aStore, aJob.UserXId).compare(aJob.MailTo.trimmed(), Qt::CaseInsensitive) != 0) return;
    // Line breaks are removed from the values, because one inside a subject or an address would
    // end the header and start another.
    auto header = [](QString aText) { return aText.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).toUtf8(); };
    const QByteArray text = "To: " + header(aJob.MailTo) + "\r\nSubject: " + header(aSubject) +
                            "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n\r\n" + aBody.toUtf8() + "\r\n";
    WriteOutboxFile(aJob.Options, QStringLiteral("arquivo-digital-"), QStringLiteral(".eml"), text);
}

// The background part: the period's documents laid out one PDF each, the
// record's SAF-T file beside them, stored under an unguessable name.
QByteArray MakeArchive(TServerStore& store, const TArchiveJob& aJob) {
    // Declared outside the try so that the failure mail can name the period. It is still empty if
    // the work fails before the record is read.
    QString periodText;
    try {
        const QString folder = ArchiveFolder(aJob.Options);
        if (folder.isEmpty()) throw ESysError(QStringLiteral("O servidor não tem pasta de ficheiros."));
        if (!QDir().mkpath(folder)) throw ESysError(QStringLiteral("Não foi possível criar a pasta dos arquivos."));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // 16 bytes from the system's random source, written as 32 hexadecimal digits: exactly the
        // form ArchiveKeyOf accepts. Other lengths or uppercase digits would make the archive
        // impossible to download.
        QByteArray token(16, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(token.data()), 4);
        const QString name = QString::fromLatin1(token.toHex()) + QStringLiteral(".zip");
        const QString path = QDir(folder).filePath(name);
        // One read transaction spans all the documents and, if needed, the SAF-T file made here,
        // so the PDFs and the XML describe the same state.
        store.Begin(false);
        try {
            TObjectArena arena;
            const TSaft* saft = LoadAs<TSaft>(store, aJob.SaftId, arena);
            if (!saft) throw ESysError(QStringLiteral("O ficheiro SAF-T %1 não existe.").arg(aJob.SaftId));
            const qint64 company = saft->CompanyId() ? saft->CompanyId()->Id() : 0;
            ServerSaft::TSaftPeriod period{company, saft->StartDate().DatePart(), saft->EndDate().DatePart().AddMs(TDateTime::MsPerDay - 1000),
                                           saft->SaftTypeId()};
            periodText = QStringLiteral("%1 a %2").arg(period.Start.Date().toString(QStringLiteral("dd-MM-yyyy")),
                                                       period.End.Date().toString(QStringLiteral("dd-MM-yyyy")));
            // The file's entry, and a document without its date, carry the period's last day.
            const QDateTime periodEnd(period.End.Date(), QTime(0, 0));
            TArchiveZip zip(path);
            try {
                // The same selection as the invoices of the SAF-T file, cancelled ones included.
                // Receipts get no PDF.
                for (qint64 id : SaftKeys(store, kSaftInvoiceFrom, {company, period.Start.Ms(), period.End.Ms()})) {
                    const QByteArray pdf = ServerDocumentPrint::InvoicePdf(store, id);
                    // One document that cannot be printed fails the whole archive. The catch below
                    // removes the partly written zip, so an incomplete month is never offered as
                    // ready.
                    if (pdf.isEmpty()) throw ESysError(QStringLiteral("Não foi possível imprimir o documento %1.").arg(id));
                    QSqlQuery& q = store.Run(QStringLiteral("SELECT \"DocumentNo\", \"DocumentDate\" FROM \"Documen\" WHERE \"Id\" = ?"), {id});
                    QString number = QString::number(id);
                    QDateTime issued = periodEnd;
                    if (q.next()) {
                        number = q.value(0).toString();
                        if (const TDateTime date = TDateTime::FromMs(q.value(1).toLongLong()); !date.IsZero()) issued = date.ToQDateTime();
                    }
                    q.finish();
                    zip.Add(ArchiveDocumentName(number), pdf, issued, TArchiveZip::TPacking::Stored);
                }
                // The record's file as generated; one made now when it has none.
                QString entry;
                QByteArray xml, stored = saft->SaftFileZip();
                QString error;
                if (stored.isEmpty() || !SysZip::ReadFirstEntry(stored, qint64(512) * 1024 * 1024, entry, xml, error)) {
                    // Made inside the same snapshot and used for the archive only; it is not
                    // written back into the record.
                    const ServerSaft::TSaftFile file = ServerSaft::BuildSaftFile(store, period);
                    if (!SysZip::ReadFirstEntry(file.Zip, qint64(512) * 1024 * 1024, entry, xml, error)) throw ESysError(error);
                }
                zip.Add(ArchiveEntryName(entry, QStringLiteral(".xml")), xml, periodEnd);
                zip.Close();
            } catch (...) {
                QFile::remove(path);
                throw;
            }
            store.Commit();
        } catch (...) {
            store.Rollback();
            throw;
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const QString link = aJob.BaseUrl + QStringLiteral("/arquivo/") + name;
        // Runs after the read transaction is closed, since SetArchiveState opens its own. The null
        // report keeps the generation's text in StateReport.
        SetArchiveState(store, aJob.SaftId, kArchiveReady, link, QString());
        // Its address opens nothing without a session: the mail sends the reader to the program.
        ArchiveMail(store, aJob, QStringLiteral("Arquivo digital pronto"),
                    QStringLiteral("Olá %1,\r\n\r\nO arquivo digital do período %2 está pronto.\r\n"
                                   "Descarregue-o no programa, em Arquivo Digital, com a sua sessão iniciada.\r\n")
                        .arg(aJob.UserName, periodText));
        return ResponseRecord(true, TSysCRUDOperation::PUpdated, aJob.SaftId, QString());
    } catch (const std::exception& e) {
        const QString reason = SaftErrorText(e);
        try {
            SetArchiveState(store, aJob.SaftId, kArchiveFailed, QVariant(), kArchiveFailedPrefix + reason);
        } catch (const std::exception&) {
            // the record stays waiting; the log has the reason
        }
        ArchiveMail(store, aJob, QStringLiteral("Arquivo digital"),
                    QStringLiteral("Olá %1,\r\n\r\nNão foi possível preparar o arquivo digital do período %2: %3\r\n").arg(aJob.UserName, periodText, reason));
        return Refused(reason, aJob.SaftId);
    }
}

QByteArray RunArchive(const TArchiveJob& aJob) {
    // The pause comes before the store is opened, so no connection is held while waiting, and the
    // record is read only afterwards.
    if (aJob.Options.ArchiveSeconds > 0) QThread::sleep(unsigned(aJob.Options.ArchiveSeconds));
    TServerStore store(aJob.Options.Database, TServerStore::TOpen::Worker);
    return MakeArchive(store, aJob);
}

// The report server's address as a link names it.
QString ArchiveBaseUrl(const TServerOptions& aOptions, quint16 aReportPort) {
    const QHostAddress host = aOptions.Address;
    // Wildcard addresses say where the server listens and cannot be used in a link, so they are
    // replaced by the local one. An IPv6 host gets brackets, as its colons would otherwise run
    // into the port.
    const QString address = host.isLoopback() || host == QHostAddress::Any || host == QHostAddress::AnyIPv4 || host == QHostAddress::AnyIPv6
                                ? QStringLiteral("127.0.0.1")
                                : (host.protocol() == QAbstractSocket::IPv6Protocol ? QStringLiteral("[%1]").arg(host.toString()) : host.toString());
    return QStringLiteral("http://%1:%2").arg(address).arg(aReportPort);
}

QByteArray ExtratArchive(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    // -1 stands for no such record. A record whose state is null reads as 0, none asked, and goes
    // on.
    int state = -1;
    {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"ArchiveStateId\" FROM \"Saft\" WHERE \"Id\" = ?"), {id});
        if (q.next()) state = q.value(0).toInt();
        q.finish();
    }
    if (state < 0) return Refused(QStringLiteral("O ficheiro SAF-T não existe."), id);
    RequireEveryClubOfSaft(c, id);
    if (state == kArchiveWaiting) return Refused(QStringLiteral("O arquivo digital deste período já está em preparação."), id);
    // A settled record whose job is still registered: the job is only writing
    // its e-mail, so a new request waits for it to end rather than being refused.
    for (int i = 0; i < 500 && ServerJobs::Running(c.Service.Options().Database, ServerJobs::TJobKind::DigitalArchive, id); ++i)
        QThread::msleep(20);
    // The loop above waits at most 500 times 20 ms, that is 10 seconds. A job still registered
    // after that is refused as busy.
    if (ServerJobs::Running(c.Service.Options().Database, ServerJobs::TJobKind::DigitalArchive, id))
        return Refused(QStringLiteral("O arquivo digital deste período já está em preparação."), id);
    // What goes on from here is a record with none asked, or whose archive failed, expired or was
    // withdrawn. Each of them may be asked for again.
    if (state == kArchiveReady) return Refused(QStringLiteral("O arquivo digital deste período já está pronto."), id);
    if (c.Service.ReportPort() == 0 || c.Service.Options().FilesFolder.isEmpty())
        return Refused(QStringLiteral("O arquivo digital não está disponível neste servidor."), id);
    TArchiveJob job;
    job.Options = c.Service.Options();
    job.SaftId = id;
    job.BaseUrl = ArchiveBaseUrl(c.Service.Options(), c.Service.ReportPort());
    if (c.IsStaff() && c.ScreenAllowed(kArchiveScreen)) {
        // The asking login's own e-mail, never another address (the
        // company's general one is no login's); without one, no mail: the
        // screen shows the state.
        job.UserXId = c.Session->UserXId;
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT COALESCE(\"UserEmail\", ''), COALESCE(\"UserName\", '') FROM \"UserX\" WHERE \"Id\" = ?"),
                                   {job.UserXId});
        if (q.next()) {
            job.MailTo = q.value(0).toString().trimmed();
            job.UserName = q.value(1).toString();
        }
        q.finish();
    }
    c.Store.Run(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveStateId\" = ?, \"ArchiveLink\" = NULL, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                {kArchiveWaiting, c.Store.Now().Ms(), id})
        .finish();
    // The job reads the record after this call's transaction ends: it waits
    // its seconds first, and a failed call leaves the state as it was.
    bool started = false;
    // With 0 seconds to wait, the call does not stay for the archive. The reply thrown for a job
    // still at work is the normal case and is swallowed; the flag alone tells whether the job was
    // accepted.
    try {
        ServerJobs::Run(job.Options.Database, ServerJobs::TJobKind::DigitalArchive, id, 0, [job] { return RunArchive(job); }, started);
    } catch (const EServerReply&) {
        // still working: the answer below
    }
    if (!started) return Refused(QStringLiteral("O arquivo digital deste período já está em preparação."), id);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id,
                          QStringLiteral("Pedido registado. Será notificado por email assim que o arquivo digital estiver pronto."));
}

// aCompanyId, aArchiveStateId (-9999999: every state), aDetailed: the
// records without their files, newest period first.
QByteArray ArchivesByState(TCallContext& c) {
    RequireEveryClubOf(c, c.Arg(0).Int);
    TObjectArena arena;
    QString where = QStringLiteral("\"CompanyId\" = ?");
    QVariantList values{c.Arg(0).Int};
    if (c.Arg(1).Int != -9999999) {
        where += QStringLiteral(" AND \"ArchiveStateId\" = ?");
        values << c.Arg(1).Int;
    }
    QList<TDBObject*> rows = c.Store.LoadAll(TSaft::StaticMeta, arena, where, values);
    // Records with the same start are ordered by id, the highest first: of two for March with ids
    // 7 and 9, 9 leads. The answer thus has a fixed order whatever order the rows were loaded in.
    std::stable_sort(rows.begin(), rows.end(), [](const TDBObject* a, const TDBObject* b) {
        const auto* l = static_cast<const TSaft*>(a);
        const auto* r = static_cast<const TSaft*>(b);
        return l->StartDate() != r->StartDate() ? l->StartDate() > r->StartDate() : l->Id() > r->Id();
    });
    for (TDBObject* o : rows) {
        auto* saft = static_cast<TSaft*>(o);
        saft->SetSaftFileZip(QByteArray());
        saft->SetSaftFile(QByteArray());
    }
    return JsonOfList(rows);
}

}  // namespace

namespace ServerSaft {

// Replaces the hook run at the start of each generation; an empty function switches it off.
void SetBeforeGenerate(std::function<void()> aHook) { SaftBeforeGenerate() = std::move(aHook); }

int MakeAskedDemoArchives(const TServerOptions& aOptions, quint16 aReportPort, const TDateTime& aAt) {
    if (aReportPort == 0 || aOptions.FilesFolder.isEmpty()) return 0;
    TServerStore store(aOptions.Database, TServerStore::TOpen::Worker);
    // Every date written here, in the record and in the zip entry of a file made now, comes from
    // this fixed moment and not from the real time.
    store.SetClock([aAt] { return aAt; });
    QList<qint64> asked;
    QString mailTo, userName;
    qint64 userXId = 0;
    {
        // Waiting records without a SAF-T file are passed over. The ids are collected before the
        // first archive is made, because making one changes the very state this query selects by.
        QSqlQuery& q = store.Run(QStringLiteral("SELECT \"Id\" FROM \"Saft\" WHERE \"ArchiveStateId\" = ? AND \"SaftFileZip\" IS NOT NULL ORDER BY \"Id\""),
                                 {kArchiveWaiting});
        while (q.next()) asked << q.value(0).toLongLong();
        q.finish();
        // Told: the first login of the staff with an e-mail that holds the archive's permission.
        QList<std::tuple<qint64, qint64, QString>> logins;
        QSqlQuery& u = store.Run(QStringLiteral("SELECT \"Id\", COALESCE(\"EntityId\", 0), COALESCE(\"UserName\", '') FROM main.\"UserX\" "
                                                "WHERE COALESCE(\"UserEmail\", '') <> '' ORDER BY \"Id\""));
        while (u.next()) logins.append({u.value(0).toLongLong(), u.value(1).toLongLong(), u.value(2).toString()});
        u.finish();
        // Logins come by ascending id and the loop stops at the first that fits. With none, the id
        // stays 0 and the address empty, and the archives are made without a mail.
        for (const auto& [id, entity, name] : logins) {
            const TClassMeta* party = PartyClass(store, entity);
            if (!party || !IsStaffClass(*party)) continue;
            const QString address = ArchiveMailAddress(store, id);
            if (address.isEmpty()) continue;
            userXId = id;
            mailTo = address;
            userName = name;
            break;
        }
    }
    int made = 0;
    for (qint64 id : asked) {
        TArchiveJob job;
        job.Options = aOptions;
        job.SaftId = id;
        job.BaseUrl = ArchiveBaseUrl(aOptions, aReportPort);
        job.UserXId = userXId;
        job.MailTo = mailTo;
        job.UserName = userName;
        // Runs here and not as a background job, one archive after another. A failure is recorded
        // in the record and does not stop the rest, so success is read back from the stored state
        // and not from the answer.
        MakeArchive(store, job);
        QSqlQuery& q = store.Run(QStringLiteral("SELECT \"ArchiveStateId\" FROM \"Saft\" WHERE \"Id\" = ?"), {id});
        if (q.next() && q.value(0).toInt() == kArchiveReady) ++made;
        q.finish();
    }
    return made;
}

void RequireArchiveAccess(TCallContext& aCall, const QByteArray& aPath) {
    // The order matters: without a session there is no login whose rights could be asked about, so
    // that case is answered first with 401. A login that lacks the permission gets 403.
    if (!aCall.Session) throw EServerReply(401, QStringLiteral("Sessão terminada: inicie sessão no programa para descarregar o arquivo digital."));
    if (!aCall.IsStaff() || !aCall.ScreenAllowed(kArchiveScreen))
        throw EServerReply(403, QStringLiteral("Acesso negado: o seu perfil não tem a permissão de arquivo digital, necessária para descarregar o arquivo."));
    const QString key = ArchiveKeyOf(aPath);
    // A path that names no archive has no company to check. ArchiveDownload applies the same
    // ArchiveKeyOf to it and answers false.
    if (key.isEmpty()) return;
    // The company whose archive it is: the record that links it (no record, no archive).
    QVariant company;
    {
        TServerStore::TTrusted trusted(aCall.Store);
        // Only the end of the link is compared, so an archive is still found after the server's
        // address or port has changed. The trusted scope makes the record visible whoever asks;
        // the caller's clubs are judged afterwards.
        QSqlQuery& q = aCall.Store.Run(QStringLiteral("SELECT \"CompanyId\" FROM \"Saft\" WHERE \"ArchiveLink\" LIKE ? LIMIT 1"),
                                       {QStringLiteral("%/arquivo/") + key + QStringLiteral(".zip")});
        if (q.next()) company = q.value(0);
        q.finish();
    }
    // A zip still in the folder is not served once no record links to it.
    if (!company.isValid()) throw EServerReply(404, QStringLiteral("O arquivo não existe."));
    RequireEveryClubOf(aCall, company.toLongLong());
}

bool ArchiveDownload(const QString& aFilesFolder, const QByteArray& aPath, QByteArray& aZip) {
    const QString key = ArchiveKeyOf(aPath);
    if (key.isEmpty() || aFilesFolder.isEmpty()) return false;
    // The file name is rebuilt from the checked key, and the request's own path is never used.
    // Access is not checked here: RequireArchiveAccess has to be called first for the same path.
    QFile f(QDir(QDir(aFilesFolder).filePath(ArchiveFolderName)).filePath(key + QStringLiteral(".zip")));
    if (!f.open(QIODevice::ReadOnly)) return false;
    aZip = f.readAll();
    return true;
}

TSaftFile BuildSaftFile(TServerStore& aStore, const TSaftPeriod& aPeriod) {
    // Named as the file is usually saved: tax number and period.
    const QString entryName = QStringLiteral("SAFT_%1_%2.xml")
                                  .arg(aPeriod.Start.Date().toString(QStringLiteral("yyyyMMdd")), aPeriod.End.Date().toString(QStringLiteral("yyyyMMdd")));
    // Given no path, only the message for its failures, so this zip is built in memory and taken
    // out through Bytes() at the end.
    SysZip::TZipWriter zip(QStringLiteral("Não foi possível criar o ficheiro zip."));
    // Dated when it is made.
    zip.Begin(entryName, aStore.Now().ToQDateTime());
    TSaftFile written;
    {
        TSaftZipEntry device(zip);
        QXmlStreamWriter xml(&device);
        TSaftWriter writer(aStore, aPeriod, xml);
        written = writer.Write();
        // Both tests are needed: the writer's flag reports a chunk refused on the way, and Flush
        // delivers the rest that never filled a chunk. It has to happen before End(), as nothing
        // can be added to the entry after that.
        if (xml.hasError() || !device.Flush()) throw ESysError(QStringLiteral("Erro ao escrever o ficheiro SAF-T."));
    }
    zip.End();
    zip.Close();
    // Taken only after Close(), when the zip has its directory. Earlier the bytes would not form a
    // readable archive.
    written.Zip = zip.Bytes();
    // For March 2025 this is "SAFT_20250301_20250331.xml". The same name is inside the zip, and
    // the digital archive uses it again for its XML entry.
    written.EntryName = entryName;
    return written;
}

QString BillingBlock(TServerStore& aStore, qint64 aCompanyId, TDateTime aDocumentDate) {
    // Returns the reason why a document may not be issued, or an empty text when it may. Records
    // in progress count as well, so no document can enter a period while its file is being
    // written.
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT MAX(\"EndDate\") FROM \"Saft\" WHERE \"CompanyId\" = ? AND \"ExtractStateId\" IN (?, ?)"),
                              {aCompanyId, kSaftInProgress, kSaftFinished});
    const QVariant end = q.next() ? q.value(0) : QVariant();
    q.finish();
    // Null means that the company has no such file yet, so no date is closed.
    if (end.isNull()) return QString();
    const TDateTime last = TDateTime::FromMs(end.toLongLong());
    // The whole last day counts, whatever time of it the file ends.
    if (aDocumentDate.DatePart() > last.DatePart()) return QString();
    return QStringLiteral("Não é possível emitir documentos com data até %1: o ficheiro SAF-T desse período já foi processado.")
        .arg(last.Date().toString(QStringLiteral("dd-MM-yyyy")));
}

}  // namespace ServerSaft

VANTOR_SERVER_METHODS(Saft) {
    using A = TAccessRule;
    // Registered as a read: the call's own store is not written to, since the job saves its record
    // through a store of its own.
    aMethods.Read("TSMSaft.GenerateSAFTFileV2", A::Screen(kSaftScreen), &GenerateSaftFile);
    aMethods.Read("TSMSaft.IsSAFTInProgress", A::Screen(kSaftScreen), &SaftInProgress);
    aMethods.Read("TSMSaft.GetAllByDate", A::Screen(kSaftScreen), &SaftsByDate);
    aMethods.Read("TSMSaft.GetEndDateOfLastExport", A::Screen(kSaftScreen), &SaftLastEnd);
    aMethods.Read("TSMSaft.DownloadSAFTFile", A::Screen(kSaftScreen), &DownloadSaft);
    // The record's own read carries its file as the download does.
    aMethods.Read("TSMSaft.Get", A::BackOffice(), &DownloadSaft);
    aMethods.Read("TSMSaft.SendSAFTFile", A::Screen(kSaftScreen), &SendSaft);
    // Open to the back office in general; the handler itself asks for the archive permission when
    // the record has an archive.
    aMethods.Write("TSMSaft.Delete", A::BackOffice(), &DeleteSaft);
    aMethods.Read("TSMSaft.ExtratArchive", A::Screen(kArchiveScreen), &ExtratArchive);
    aMethods.Read("TSMSaft.GetAllArchivesByState", A::Screen(kArchiveScreen), &ArchivesByState);
}
