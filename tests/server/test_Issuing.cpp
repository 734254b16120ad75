// The issuing gate of the stand-in, end to end: what a certified system
// may not issue is refused with a 400 naming the line and leaves every table
// as it was; the sign flag of the caller changes nothing; a day of mixed
// documents signs and chains (checked with openssl against the public key),
// prints its QR text, and the month's SAF-T file validates against the
// published schema and equals the store; a fresh demo database the same.

#include "ServerTestEnv.h"

#include "DB.Client.Invoice.h"
#include "DB.Client.Payment.h"
#include "DB.JsonSerializer.h"
#include "DB.Proxy.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Invoice.Calculation.h"
#include "Rest.Client.h"
#include "Server.AtSeries.h"
#include "Server.Seed.h"
#include "Server.Settlement.h"
#include "Server.Signing.h"
#include "Server.Store.h"
#include "Sys.Zip.h"
#include "TestSupport.h"
#include "methods/Server.Methods.Saft.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <QXmlStreamReader>


#include <algorithm>
#include <functional>

namespace {

using namespace ServerTest;

// Amounts are compared as whole cents, so a double that lies a hair off its decimal value cannot
// make two equal amounts differ: 24.6 gives 2460 even if the product is not exactly that. Sums
// over many lines are kept in these integers too, so no error builds up across a month of
// documents.
qint64 Cents(double aValue) { return qRound64(aValue * 100.0); }

// ---------------------------------------------------------------- what the store holds

// A signed document as the store keeps it.
struct TFiscalDoc {
    // Type, Series and CounterYear together name one numbering: ChainFaults starts a new chain as
    // soon as one of the three changes.
    qint64 Id = 0, Type = 0, Series = 0;
    // CounterYear is the document's year only for a series that restarts every year. For one that
    // runs on across years the query gives 0, so its documents of different years stay in one
    // chain.
    int CounterYear = 0, Number = 0, Status = 0;
    TDateTime Date, Entry;
    QString No, Hash, Control, Print, TypeCode;
    double Gross = 0;
    bool HasTaxRows = false;
};

// The documents of the company's signed types, numbering by numbering, in number order.
QList<TFiscalDoc> SignedDocuments(TServerStore& aStore, qint64 aCompany) {
    QList<TFiscalDoc> docs;
    // InvHash is joined with LEFT JOIN so that a document of a signed type without a hash row
    // still comes out, with an empty Hash that ChainFaults reports; an inner join would hide it.
    // The ORDER BY positions are type, series, counter year and number. ChainFaults depends on
    // that order, as it compares each document only with the one before it.
    QSqlQuery& q = aStore.Run(
        QStringLiteral("SELECT d.\"Id\", d.\"DocSettId\", d.\"DocSctId\", CASE WHEN c.\"RestartEveryYear\" = 1 THEN d.\"DocumentYear\" ELSE 0 END,"
                       " d.\"DocumentNr\", d.\"StatusId\", d.\"DocumentDate\", d.\"SystemEntry\", d.\"DocumentNo\", h.\"Hash\", h.\"HashControl\","
                       " h.\"HashPrint\", s.\"TypeCode\", d.\"GrossTotal\","
                       " EXISTS (SELECT 1 FROM \"DocTax\" t WHERE t.\"DocumenId\" = d.\"Id\")"
                       " FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" JOIN \"InvSett\" v ON v.\"Id\" = d.\"DocSettId\""
                       " JOIN \"DocSett\" s ON s.\"Id\" = d.\"DocSettId\" JOIN \"DocSct\" c ON c.\"Id\" = d.\"DocSctId\""
                       " LEFT JOIN \"InvHash\" h ON h.\"Id\" = i.\"InvHashId\""
                       " WHERE d.\"CompanyId\" = ? AND v.\"SignedHash\" = 1 AND d.\"DocumentNr\" > 0"
                       " ORDER BY 2, 3, 4, 5"),
        {aCompany});
    // The values are read by position, so a column added to or moved in the SELECT above has to be
    // followed here. Dates come as milliseconds and go through FromMs.
    while (q.next()) {
        TFiscalDoc d;
        d.Id = q.value(0).toLongLong();
        d.Type = q.value(1).toLongLong();
        d.Series = q.value(2).toLongLong();
        d.CounterYear = q.value(3).toInt();
        d.Number = q.value(4).toInt();
        d.Status = q.value(5).toInt();
        d.Date = TDateTime::FromMs(q.value(6).toLongLong());
        d.Entry = TDateTime::FromMs(q.value(7).toLongLong());
        d.No = q.value(8).toString();
        d.Hash = q.value(9).toString();
        d.Control = q.value(10).toString();
        d.Print = q.value(11).toString();
        d.TypeCode = q.value(12).toString();
        d.Gross = q.value(13).toDouble();
        d.HasTaxRows = q.value(14).toBool();
        docs << d;
    }
    // The rows have been copied out by now; finishing the query lets go of the statement, so that
    // no open read stays behind on the database.
    q.finish();
    return docs;
}

// openssl's own answer on one signature.
bool OpensslVerifies(const QString& aFolder, const QString& aPublicPem, const QString& aText, const QString& aSignature) {
    // Both files have fixed names in the caller's folder and are cut to nothing on opening, so the
    // calls for a list of documents can share one folder as long as they run one after the other.
    QFile data(aFolder + QStringLiteral("/signed.txt")), signature(aFolder + QStringLiteral("/signature.bin"));
    if (!data.open(QIODevice::WriteOnly | QIODevice::Truncate) || !signature.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    data.write(aText.toUtf8());
    // The store keeps the signature as Base64 text, while openssl wants the raw bytes.
    signature.write(QByteArray::fromBase64(aSignature.toLatin1()));
    // Closing writes out what is still buffered; openssl opens the files by name and would
    // otherwise read short ones.
    data.close();
    signature.close();
    QProcess p;
    p.start(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha1"), QStringLiteral("-verify"), aPublicPem,
                                         QStringLiteral("-signature"), signature.fileName(), data.fileName()});
    // Only a normal exit with code 0 counts as verified. A signature that does not match gives
    // another code, and waitForFinished is false both when openssl cannot be started and when it
    // runs past 30 seconds, so a machine without openssl fails the check and does not pass it
    // silently.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// What is wrong with the signatures and chains of the documents (empty: nothing).
QStringList ChainFaults(const QList<TFiscalDoc>& aDocs, const QByteArray& aPublicKey) {
    // Walks the documents once with a pointer to the previous one and collects every departure, so
    // that one run shows them all. The list has to hold whole numberings from number 1, sorted as
    // SignedDocuments returns them: a numbering cut off at the front would be reported as not
    // starting at 1, and its first signature would be checked against an empty previous hash.
    QStringList faults;
    QTemporaryDir dir;
    const QString pem = dir.filePath(QStringLiteral("public.pem"));
    {
        // The file object lives in a block of its own so that the key is written out and closed
        // before openssl reads it for the first document.
        QFile f(pem);
        if (!f.open(QIODevice::WriteOnly)) return {QStringLiteral("no public key file")};
        f.write(aPublicKey);
    }
    // Points into aDocs itself, which is const and not changed during the walk, so no document is
    // copied.
    const TFiscalDoc* previous = nullptr;
    for (const TFiscalDoc& d : aDocs) {
        const bool sameNumbering = previous && previous->Type == d.Type && previous->Series == d.Series && previous->CounterYear == d.CounterYear;
        // Anything but the previous number plus one is reported, so a number used twice shows up
        // as well: 1, 2, 4 and 1, 2, 2 both fail at the third document.
        if (sameNumbering && d.Number != previous->Number + 1) faults << QStringLiteral("%1: a gap after %2").arg(d.No, previous->No);
        if (!sameNumbering && d.Number != 1) faults << QStringLiteral("%1: the numbering does not start at 1").arg(d.No);
        // Only the days are compared, so several documents of one day pass whatever their times.
        if (sameNumbering && d.Date.DatePart() < previous->Date.DatePart()) faults << QStringLiteral("%1: dated before %2").arg(d.No, previous->No);
        // An unsigned document keeps either no hash at all or the text "0", so both are looked
        // for.
        if (d.Hash.isEmpty() || d.Hash == QLatin1String("0")) faults << QStringLiteral("%1: not signed").arg(d.No);
        if (d.Control != QLatin1String("1")) faults << QStringLiteral("%1: HashControl %2").arg(d.No, d.Control);
        // The printed part is the 1st, 11th, 21st and 31st character of the hash. The size test
        // guards index 30: a shorter hash, "0" for example, skips this comparison and is left to
        // the checks around it.
        if (d.Hash.size() > 30 && d.Print != QString(d.Hash[0]) + d.Hash[10] + d.Hash[20] + d.Hash[30])
            faults << QStringLiteral("%1: HashPrint %2").arg(d.No, d.Print);
        if (!d.HasTaxRows) faults << QStringLiteral("%1: no tax rows").arg(d.No);
        // The first of a numbering signs with an empty previous hash.
        const QString text = ServerSigning::SignedText(d.Date, d.Entry, d.No, d.Gross, sameNumbering ? previous->Hash : QString());
        // The text is built anew from the stored date, entry time, number and total, and takes the
        // previous document's stored hash. A changed total therefore breaks only its own document,
        // while a changed hash breaks its own and the next one, whose signature covers the hash as
        // it was.
        if (!OpensslVerifies(dir.path(), pem, text, d.Hash)) faults << QStringLiteral("%1: openssl does not verify \"%2\"").arg(d.No, text);
        previous = &d;
    }
    return faults;
}

// ---------------------------------------------------------------- the SAF-T file

QByteArray FirstZipEntry(const QByteArray& aZip) {
    // The reason for a failure is dropped and an empty result returned, so callers must assert
    // that the XML is not empty before they look into it; an empty file would otherwise pass
    // checks for things that should be absent.
    QByteArray out;
    QString error;
    if (!SysZip::ReadFirstEntry(aZip, qint64(512) << 20, out, error)) return {};
    return out;
}

// xmllint's verdict against the published schema (empty: valid).
QString SchemaErrors(const QByteArray& aXml) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saft.xml"));
    // Written and closed before xmllint starts, since the tool opens it by path. The temporary
    // folder and the file in it go when the function returns.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write the file");
    f.write(aXml);
    f.close();
    QProcess p;
    // VANTOR_SAFT_XSD is a macro that has to expand to a string literal, the path of the schema,
    // because QStringLiteral takes nothing else.
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), QStringLiteral(VANTOR_SAFT_XSD), path});
    // This text also comes back when xmllint cannot be started at all, so a machine without the
    // tool fails the check.
    if (!p.waitForFinished(120000)) return QStringLiteral("xmllint did not finish");
    // xmllint writes to standard error for a valid file too, so the exit code decides and the text
    // is used only to explain a failure. It is cut to 3000 characters, as one mistake repeated on
    // every invoice would otherwise flood the output.
    const QString errors = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode() == 0 ? QString() : errors.left(3000);
}

// What the file says.
struct TSaftRead {
    // -1 means that the section was not met in the file, which differs from a section that counts
    // 0. SaftFaults uses this to compare receipts only when the file has a Payments section.
    int Entries = -1, Payments = -1;
    qint64 DebitCents = -1, CreditCents = -1;
    QHash<QString, QString> Hash, HashControl, Type;
    QHash<QString, QStringList> References;
    QHash<QString, QString> PaymentAtcud;
    // Counted from the file's own lines: each invoice's lines and net total,
    // and the sums of the invoices in force (cancelled ones are not summed).
    QHash<QString, qint64> LineCents, NetCents;
    // Numbers of the invoices whose status is A. ReadSaft looks here when it comes to an invoice's
    // lines, which works because the status stands before the lines in an Invoice element.
    QSet<QString> Cancelled;
    qint64 OwnDebitCents = 0, OwnCreditCents = 0;
};

// Reads the XML in one forward pass, keeping the names of the open elements in path and the
// current document number in invoice or payment. Every value is filed under the number read last,
// so InvoiceNo and PaymentRefNo have to come before the other values of their document, as the
// SAF-T schema orders them.
TSaftRead ReadSaft(const QByteArray& aXml) {
    TSaftRead r;
    // Only these elements are read as text; all the others are treated as containers and pushed on
    // the path. A new figure to check needs its element name here as well as a branch below, or
    // the branch is never reached.
    static const QSet<QString> leaves{QStringLiteral("NumberOfEntries"), QStringLiteral("TotalDebit"), QStringLiteral("TotalCredit"),
                                      QStringLiteral("InvoiceNo"),       QStringLiteral("Hash"),       QStringLiteral("HashControl"),
                                      QStringLiteral("InvoiceType"),     QStringLiteral("Reference"),  QStringLiteral("PaymentRefNo"),
                                      QStringLiteral("ATCUD"),           QStringLiteral("InvoiceStatus"), QStringLiteral("CreditAmount"),
                                      QStringLiteral("DebitAmount"),     QStringLiteral("NetTotal")};
    QXmlStreamReader x(aXml);
    QStringList path;
    QString invoice, payment;
    while (!x.atEnd()) {
        x.readNext();
        // Only containers arrive here, because reading a leaf's text also consumes its end tag.
        // Each removal thus matches one push, and path stays equal to the elements that are open.
        if (x.isEndElement()) {
            path.removeLast();
            continue;
        }
        if (!x.isStartElement()) continue;
        const QString name = x.name().toString();
        const QString parent = path.isEmpty() ? QString() : path.last();
        // Under AuditFile and SourceDocuments the section is the third name, at index 2. It tells
        // the values of SalesInvoices from those of the same name in Payments or elsewhere; with
        // fewer than three open elements it is empty.
        const QString section = path.size() > 2 ? path.at(2) : QString();
        // A leaf name outside the two sections is handled as a container: it is pushed here and
        // taken off at its end tag, so a Hash or NumberOfEntries in another part of the file is
        // not mistaken for an invoice's.
        if (!leaves.contains(name) || (section != QLatin1String("SalesInvoices") && section != QLatin1String("Payments") &&
                                       parent != QLatin1String("SalesInvoices") && parent != QLatin1String("Payments"))) {
            path << name;
            continue;
        }
        const QString text = x.readElementText();  // ends on the element's end: the path stays
        // Directly under the section stand its control totals; the values of a single document
        // have Invoice, DocumentStatus, Line or another element as their parent. Testing the
        // parent first keeps the two levels apart.
        if (parent == QLatin1String("SalesInvoices")) {
            if (name == QLatin1String("NumberOfEntries")) r.Entries = text.toInt();
            if (name == QLatin1String("TotalDebit")) r.DebitCents = Cents(text.toDouble());
            if (name == QLatin1String("TotalCredit")) r.CreditCents = Cents(text.toDouble());
        } else if (parent == QLatin1String("Payments")) {
            if (name == QLatin1String("NumberOfEntries")) r.Payments = text.toInt();
        } else if (parent == QLatin1String("Invoice")) {
            // Sets the number under which all the following values are filed, until the next
            // Invoice begins.
            if (name == QLatin1String("InvoiceNo")) invoice = text;
            if (name == QLatin1String("Hash")) r.Hash[invoice] = text;
            if (name == QLatin1String("HashControl")) r.HashControl[invoice] = text;
            if (name == QLatin1String("InvoiceType")) r.Type[invoice] = text;
        } else if (parent == QLatin1String("DocumentStatus") && name == QLatin1String("InvoiceStatus")) {
            if (text == QLatin1String("A")) r.Cancelled << invoice;
        } else if (parent == QLatin1String("Line") && section == QLatin1String("SalesInvoices") &&
                   (name == QLatin1String("CreditAmount") || name == QLatin1String("DebitAmount"))) {
            // A credit note's lines are debits: each invoice's lines are summed as a size.
            r.LineCents[invoice] += Cents(text.toDouble());
            // The conditional picks one of the two totals and the cents are added to it. Cancelled
            // invoices are left out here but not from LineCents, as their lines still have to add
            // up to their own net total.
            if (!r.Cancelled.contains(invoice)) (name == QLatin1String("DebitAmount") ? r.OwnDebitCents : r.OwnCreditCents) += Cents(text.toDouble());
        } else if (parent == QLatin1String("DocumentTotals") && name == QLatin1String("NetTotal") && section == QLatin1String("SalesInvoices")) {
            // The section is tested because a Payment has a DocumentTotals with a NetTotal too,
            // which would otherwise be written over the figure of the last invoice read.
            r.NetCents[invoice] = Cents(text.toDouble());
        } else if (parent == QLatin1String("References") && name == QLatin1String("Reference")) {
            // A list, since each line of a credit note can name a document of its own.
            r.References[invoice] << text;
        } else if (parent == QLatin1String("Payment")) {
            if (name == QLatin1String("PaymentRefNo")) payment = text;
            if (name == QLatin1String("ATCUD")) r.PaymentAtcud[payment] = text;
        }
    }
    return r;
}

// The same figures counted from the store.
struct TStoreCount {
    // These counts start at 0 and not at -1: an empty period in the store is a real answer, which
    // the file has to match.
    int Entries = 0, Payments = 0;
    qint64 DebitCents = 0, CreditCents = 0;
    QHash<QString, QString> Hash;
    QHash<QString, QString> Credited;  // a credit note -> the documents it credits
    QHash<QString, QString> PaymentAtcud;
};

// Counts the period straight from the tables, without the code that writes the file, so that the
// two can disagree. Four queries run one after the other: documents with their hashes, sums of
// lines, credited documents, and receipts. The first three share the joins and the conditions
// below and so speak of the same set of documents.
TStoreCount CountStore(TServerStore& aStore, qint64 aCompany, TDateTime aFrom, TDateTime aTo) {
    TStoreCount c;
    const QString joins = QStringLiteral(
        " FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" JOIN \"DocSett\" s ON s.\"Id\" = d.\"DocSettId\""
        " JOIN \"InvSeCu\" k ON k.\"Id\" = s.\"Id\" LEFT JOIN \"InvHash\" h ON h.\"Id\" = i.\"InvHashId\"");
    // Both ends of the period belong to it, so aTo has to be the last moment wanted and not the
    // start of the next day. The type codes limit the set to the invoice kinds, which keeps
    // internal documents such as GI out of the count.
    const QString where = QStringLiteral(
        " WHERE d.\"CompanyId\" = ? AND d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ? AND d.\"DocumentNr\" > 0"
        " AND s.\"TypeCode\" IN ('FT','FS','FR','ND','NC')");
    // In the order of the three placeholders of the condition above. A query that adds a
    // placeholder after it, as the one for the sums does with the status, has to append its value
    // at the end.
    const QVariantList range{aCompany, aFrom.Ms(), aTo.Ms()};
    {
        // Cancelled documents are counted here, as the file lists them with their hashes; only the
        // query for the sums leaves them out.
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT d.\"DocumentNo\", h.\"Hash\"") + joins + where, range);
        while (q.next()) {
            ++c.Entries;
            c.Hash[q.value(0).toString()] = q.value(1).toString();
        }
        q.finish();
    }
    {
        // Cancelled documents are listed, not summed; a credit note is a debit.
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT ROUND(l.\"NetTotal\", 2), s.\"TypeCode\"") + joins +
                                      QStringLiteral(" JOIN \"InvItem\" l ON l.\"InvoiceId\" = d.\"Id\"") + where + QStringLiteral(" AND d.\"StatusId\" <> ?"),
                                  range + QVariantList{int(TDocumentStatus::dsCanceled)});
        while (q.next()) (q.value(1).toString() == QLatin1String("NC") ? c.DebitCents : c.CreditCents) += Cents(q.value(0).toDouble());
        // Each line was rounded to cents before it was added, in SQL and again by Cents, so the
        // sum is the one that the two-decimal amounts of the file give.
        q.finish();
    }
    {
        // The joins give one row for each reference of each line, and the map keeps the last one
        // read for a note. For a note that credits several documents, SaftFaults therefore looks
        // for one of them only.
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT d.\"DocumentNo\", r.\"DocumentNoOr\"") + joins +
                                      QStringLiteral(" JOIN \"InvItem\" l ON l.\"InvoiceId\" = d.\"Id\" JOIN \"InvRef\" r ON r.\"InvItemId\" = l.\"Id\"") + where,
                                  range);
        while (q.next()) c.Credited[q.value(0).toString()] = q.value(1).toString();
        q.finish();
    }
    {
        // The numbering's row in DocSeq is found by type, series and counter year, with year 0 for
        // a series that runs on across years, as in SignedDocuments. The LEFT JOIN keeps a receipt
        // whose numbering has no row there, and COALESCE then gives it the code "0".
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT d.\"DocumentNo\", d.\"DocumentNr\", COALESCE(n.\"ATCUD\", '0') FROM \"Documen\" d"
                                                 " JOIN \"Payment\" p ON p.\"Id\" = d.\"Id\" JOIN \"DocSct\" c ON c.\"Id\" = d.\"DocSctId\""
                                                 " LEFT JOIN \"DocSeq\" n ON n.\"DocSettId\" = d.\"DocSettId\" AND n.\"DocSctId\" = d.\"DocSctId\""
                                                 " AND n.\"DocumentYear\" = CASE WHEN c.\"RestartEveryYear\" = 1 THEN d.\"DocumentYear\" ELSE 0 END"
                                                 " WHERE d.\"CompanyId\" = ? AND d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ? AND d.\"DocumentNr\" > 0"
                                                 " AND d.\"DocSettId\" NOT IN (SELECT \"Id\" FROM \"PaySeSu\")"),
                                  range);
        while (q.next()) {
            ++c.Payments;
            const QString code = q.value(2).toString();
            // The ATCUD of a document is the numbering's code, a hyphen and the number: code
            // ABCD1234 and number 7 give ABCD1234-7. Without a code it is a plain "0", with no
            // number after it.
            c.PaymentAtcud[q.value(0).toString()] =
                code == QLatin1String("0") || code.isEmpty() ? QStringLiteral("0") : QStringLiteral("%1-%2").arg(code).arg(q.value(1).toInt());
        }
        q.finish();
    }
    return c;
}

// The file against the store: what differs (empty: nothing).
QStringList SaftFaults(const TSaftRead& aFile, const TStoreCount& aStore) {
    // Three comparisons in turn: the file's totals with the store, the file with itself, and the
    // references and receipts with the store. Differences are collected and not stopped at,
    // because one missing invoice shows in several figures and the list points to it.
    QStringList faults;
    if (aFile.Entries != aStore.Entries) faults << QStringLiteral("NumberOfEntries %1, the store %2").arg(aFile.Entries).arg(aStore.Entries);
    if (aFile.DebitCents != aStore.DebitCents) faults << QStringLiteral("TotalDebit %1, the store %2").arg(aFile.DebitCents).arg(aStore.DebitCents);
    if (aFile.CreditCents != aStore.CreditCents) faults << QStringLiteral("TotalCredit %1, the store %2").arg(aFile.CreditCents).arg(aStore.CreditCents);
    // The else branches give one message for each document, the first that applies. A document
    // missing from the file is not also reported for its hash.
    for (auto it = aStore.Hash.cbegin(); it != aStore.Hash.cend(); ++it) {
        if (!aFile.Hash.contains(it.key())) faults << QStringLiteral("%1 is not in the file").arg(it.key());
        else if (aFile.Hash.value(it.key()) != it.value()) faults << QStringLiteral("%1: another Hash in the file").arg(it.key());
        else if (aFile.HashControl.value(it.key()) != QLatin1String("1")) faults << QStringLiteral("%1: HashControl").arg(it.key());
    }
    // The loop above only goes from the store to the file. Equal sizes close the other direction,
    // as a document that the file has and the store lacks would make the file's map larger.
    if (aFile.Hash.size() != aStore.Hash.size()) faults << QStringLiteral("the file has %1 documents, the store %2").arg(aFile.Hash.size()).arg(aStore.Hash.size());
    // The file recounted from its own lines: its totals, and each invoice's net total.
    if (aFile.DebitCents != aFile.OwnDebitCents) faults << QStringLiteral("TotalDebit %1, its lines %2").arg(aFile.DebitCents).arg(aFile.OwnDebitCents);
    if (aFile.CreditCents != aFile.OwnCreditCents) faults << QStringLiteral("TotalCredit %1, its lines %2").arg(aFile.CreditCents).arg(aFile.OwnCreditCents);
    // Lines and net total are compared as sizes, so a credit note is held to the same rule
    // although its lines are debits. An invoice without lines counts as 0 here and is reported
    // unless its net total is 0.
    for (auto it = aFile.NetCents.cbegin(); it != aFile.NetCents.cend(); ++it)
        if (aFile.LineCents.value(it.key()) != it.value())
            faults << QStringLiteral("%1: lines %2, NetTotal %3").arg(it.key()).arg(aFile.LineCents.value(it.key())).arg(it.value());
    for (auto it = aStore.Credited.cbegin(); it != aStore.Credited.cend(); ++it)
        if (!aFile.References.value(it.key()).contains(it.value())) faults << QStringLiteral("%1 does not name %2").arg(it.key(), it.value());
    // A file without a Payments section left the count at -1 and has no receipts to compare. Where
    // the section is present, its count and the ATCUD of each stored receipt have to agree.
    if (aFile.Payments >= 0) {
        if (aFile.Payments != aStore.Payments) faults << QStringLiteral("%1 receipts, the store %2").arg(aFile.Payments).arg(aStore.Payments);
        for (auto it = aStore.PaymentAtcud.cbegin(); it != aStore.PaymentAtcud.cend(); ++it)
            if (aFile.PaymentAtcud.value(it.key()) != it.value())
                faults << QStringLiteral("%1: ATCUD %2, the store %3").arg(it.key(), aFile.PaymentAtcud.value(it.key()), it.value());
    }
    return faults;
}

// Writes the period's file, validates it and holds it against the store.
void ExpectSaftEqualsStore(TServerStore& aStore, qint64 aCompany, TDateTime aFrom, TDateTime aTo, int aType) {
    // The caller opens the read transaction around this call, so the file is built and the tables
    // are counted from one state of the store.
    const ServerSaft::TSaftFile file = ServerSaft::BuildSaftFile(aStore, {aCompany, aFrom, aTo, aType});
    const QByteArray xml = FirstZipEntry(file.Zip);
    // A fatal assertion leaves only this function; the caller goes on to its next check and its
    // Commit.
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(SchemaErrors(xml), QString());
    // An element whose text begins with a minus sign contains these two characters, as in
    // <CreditAmount>-1.00. Credit notes therefore have to be written as positive debits, not as
    // negative credits.
    EXPECT_FALSE(xml.contains(">-")) << "no negative figure";
    const QStringList faults = SaftFaults(ReadSaft(xml), CountStore(aStore, aCompany, aFrom, aTo));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// ---------------------------------------------------------------- documents as the point of sale sends them

class ServerIssuingGate : public TSignedInFixture {
protected:
    void SetUp() override {
        // The base class signs in first; the keys below and the documents issued later use its
        // session.
        TSignedInFixture::SetUp();
        FCompany = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Company\""));
        // The lowest enabled series of the company. Document uses it when a test names none, so
        // most tests write into the same numberings, and a test must not expect its document to be
        // number 1.
        FSeries = Key(QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"CompanyId\" = ? AND \"Enabled\" = 1 ORDER BY \"Id\" LIMIT 1"), {FCompany});
        FClub = Key(QStringLiteral("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {FSeries});
        FTax = Key(QStringLiteral("SELECT \"Id\" FROM \"Tax\" WHERE \"TaxPercente\" = 23 ORDER BY \"Id\" LIMIT 1"));
        FMember = Key(QStringLiteral("SELECT \"Id\" FROM \"Custom\" ORDER BY \"Id\" LIMIT 1"));
        // One key of 0 makes the product 0, so a single assertion covers the four keys. A fatal
        // failure in SetUp keeps the test body from running with keys that point to nothing.
        ASSERT_GT(FCompany * FSeries * FTax * FMember, 0);
        // The tax table that the calculation works with, holding the one rate the documents use.
        // Its key is FTax, the same that Document writes as the tax group of each line, so that
        // the calculation can match line and rate.
        auto* tax = FArena.Make<TTax>();
        tax->SetId(FTax);
        tax->SetTaxPercente(23);
        tax->SetTaxTypeId(int(TTaxType::TtIVA));
        tax->SetTaxCodeId(int(TTaxCode::TcNOR));
        FTaxes.Add(tax);
    }
    static qint64 Type(const char* aCode) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = ?"), {QString::fromLatin1(aCode)});
    }
    // An object that carries nothing but its key, enough to name a type, series, club or entity in
    // a document without loading it. It is made in FArena and so stays valid for as long as the
    // fixture does, like the documents that point to it.
    template <typename T>
    T* Stub(qint64 aId) {
        T* o = FArena.Make<T>();
        o->SetId(aId);
        return o;
    }
    // Price is the price of one unit with tax included, and Text is UTF-8.
    struct TLine {
        const char* Text;
        double Quantity, Price;
    };
    // A document with its figures computed as the client computes them.
    // aSeries: the first series when 0.
    TInvoice* Document(const char* aType, qint64 aEntity, QList<TLine> aLines, TDateTime aDate = TDateTime(), qint64 aSeries = 0) {
        // Builds a complete document whose totals agree with its lines, so that a test can spoil
        // exactly one thing and know that the refusal is about that. Changes to totals or tax
        // groups have to be made on the returned object, after the calculation, or the calculation
        // would overwrite or use them.
        auto* inv = FArena.Make<TInvoice>();
        inv->SetDocSettId(Stub<TDocSett>(Type(aType)));
        inv->SetDocSctId(Stub<TDocSct>(aSeries > 0 ? aSeries : FSeries));
        inv->SetClubId(Stub<TClub>(FClub));
        inv->SetVATIncluded(1);
        // A fresh identifier for every document, so that two with the same lines are still two
        // documents.
        inv->SetGuid(QUuid::createUuid().toString());
        inv->SetDocumentDate(aDate);
        // A fixed number, not the one of the demo company. What is stored is the company's own,
        // which the tests on the issuer check.
        inv->SetCompanyTaxRegistrationNr(QStringLiteral("500000000"));
        // With 0 the document names no entity, as a counter sale does.
        if (aEntity > 0) inv->SetEntityId(Stub<TEntity>(aEntity));
        inv->SetPaymentLimit(TDateTime::Today().AddDays(30));
        auto* adds = FArena.Make<TDocAdds>();
        adds->SetCompanyName(QStringLiteral("Clube Demo"));
        auto* printed = FArena.Make<TAddress>();
        printed->SetAddressDetail(QStringLiteral("Rua do Clube 1"));
        adds->SetAddressIdCp(printed);
        inv->SetDocAddsId(adds);
        int n = 0;
        for (const TLine& l : aLines) {
            auto* line = FArena.Make<TInvItem>();
            // Lines are numbered 1, 2, 3 in the order given; the refusal messages quote these
            // numbers.
            line->SetLineNumber(++n);
            line->SetDescription(QString::fromUtf8(l.Text));
            line->SetQuantity(l.Quantity);
            line->SetUnitPriceWithTax(l.Price);
            line->SetTaxGroup(qint32(FTax));
            line->SetProdTypId(int(TProdTyp::ptServices));
            inv->InvItemList().Add(line);
        }
        // Runs last, as it derives the line and document totals from the lines added above. One
        // towel at 12.30 with 23 % included comes out as 10.00 net, 2.30 tax and 12.30 gross, the
        // figures the refusals quote.
        FCalculation.Calculation(*inv, FTaxes);
        return inv;
    }
    TIssued Issue(const TInvoice* aInvoice, bool aSign = true) const { return IssueDocument(FCompany, aInvoice, aSign); }
    // The key of the line with the lowest number, which credit notes refer to; the client's own
    // document object is not used for it.
    qint64 FirstLine(qint64 aInvoice) const {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? ORDER BY \"LineNumber\" LIMIT 1"), {aInvoice});
    }

    // FArena is declared before FTaxes, so the list is destroyed first and never outlives the tax
    // object made in the arena.
    qint64 FCompany = 0, FSeries = 0, FClub = 0, FTax = 0, FMember = 0;
    TObjectArena FArena;
    TInvoiceCalculation FCalculation;
    TDBList<TTax> FTaxes;
};

TEST_F(ServerIssuingGate, WhatNoCertifiedSystemIssuesIsRefusedAndWritesNothing) {
    // What the refusals are measured against: an invoice issued today, of one towel.
    const TIssued source = Issue(Document("FT", FMember, {{"Toalha", 1, 12.3}}));
    ASSERT_GT(source.Id, 0) << source.Status << " " << source.Text.toStdString();
    // One towel was sold on this line, so it can be credited for a quantity of 1 and no more; the
    // case that credits 2 rests on that.
    const qint64 sourceLine = FirstLine(source.Id);
    const QString sourceNo = ScalarOnServer(QStringLiteral("SELECT \"DocumentNo\" FROM \"Documen\" WHERE \"Id\" = ?"), {source.Id}).toString();

    // Make is a function so that each document is built in its own turn of the loop, with a fresh
    // identifier. Says is only a part of the expected message, since some messages go on with
    // figures or dates.
    struct TCase {
        const char* What;
        std::function<TInvoice*()> Make;
        const char* Says;
    };
    // A numbering's last document today, in the series numbered across years:
    // a yearly numbering has no day before today's on 1 January.
    const qint64 continuous = Key(QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'CONT'"));
    ASSERT_GT(continuous, 0);
    // Only issued to give the continuous numbering a last document dated today. Yesterday's date,
    // sent to the same series in a case below, is then too early on any day of the year.
    const TIssued lastOfContinuous = Issue(Document("FT", FMember, {{"Toalha", 1, 12.3}}, TDateTime(), continuous));
    ASSERT_GT(lastOfContinuous.Id, 0) << lastOfContinuous.Status << " " << lastOfContinuous.Text.toStdString();
    const TDateTime today = TDateTime::Today();
    // The four cases on size each pass the checks before them: 1e15 is too large as a price and
    // 1e12 as a quantity, while 1e6 times 1e6 is too large only as a product of 1e12, and two
    // lines of 6e10 only as a sum of 1.2e11. Price, quantity, line total and document total thus
    // each need their own limit.
    const TCase cases[] = {
        {"a negative quantity", [&] { return Document("FT", FMember, {{"Toalha", -1, 12.3}}); }, "A linha 1 (Toalha) tem quantidade negativa."},
        {"a negative price", [&] { return Document("FS", 0, {{"Água", 1, -12.3}}); }, "A linha 1 (Água) tem preço negativo."},
        // Beyond 99,999,999,999.99 a double of the columns no longer holds every cent of the sums.
        {"a price whose cents a document cannot hold", [&] { return Document("FT", FMember, {{"Toalha", 1, 1e15}}); },
         "A linha 1 (Toalha) tem um preço demasiado grande: o máximo é 99 999 999 999,99."},
        {"a quantity beyond it", [&] { return Document("FT", FMember, {{"Toalha", 1e12, 1}}); }, "A linha 1 (Toalha) tem uma quantidade demasiado grande"},
        {"a price and a quantity within it, their product beyond", [&] { return Document("FT", FMember, {{"Toalha", 1e6, 1e6}}); },
         "A linha 1 (Toalha) tem um total demasiado grande"},
        {"lines within it adding up beyond", [&] { return Document("FT", FMember, {{"Toalha", 1, 6e10}, {"Cacifo", 1, 6e10}}); },
         "O documento tem um total demasiado grande"},
        {"a line credited beyond what it has left",
         [&] {
             // Two towels are credited against the line that sold one, so the request exceeds what
             // is left by one unit.
             TInvoice* note = Document("NC", FMember, {{"Toalha", 2, 12.3}});
             auto* ref = FArena.Make<TInvRef>();
             ref->SetReason(QStringLiteral("Devolução"));
             ref->SetDocumentNoOr(sourceNo);
             ref->SetInvItemIdOr(Stub<TInvItem>(sourceLine));
             note->InvItemList().At(0)->InvRefList().Add(ref);
             return note;
         },
         "A linha 1 (Toalha) credita mais do que resta da linha 1 do documento"},
        {"a total one cent above its line",
         [&] {
             // The cent is added after the calculation, so the lines still say 12.30 while the
             // document says 12.31. A difference of one cent is already refused; there is no
             // tolerance to hide a wrong sum in.
             TInvoice* inv = Document("FT", FMember, {{"Toalha", 1, 12.3}});
             inv->SetGrossTotal(inv->GrossTotal() + 0.01);
             return inv;
         },
         "O total com imposto do documento (12.31) não corresponde à soma das linhas (12.30)."},
        {"a net total one cent below",
         [&] {
             TInvoice* inv = Document("FT", FMember, {{"Toalha", 1, 12.3}});
             inv->SetNetTotal(inv->NetTotal() - 0.01);
             return inv;
         },
         "O total sem imposto do documento (9.99) não corresponde à soma das linhas (10.00)."},
        {"a date before the last document of the numbering",
         [&] { return Document("FT", FMember, {{"Toalha", 1, 12.3}}, today.AddDays(-1), continuous); },
         "é anterior à do último documento da sua numeração"},
        {"a date after today", [&] { return Document("FT", FMember, {{"Toalha", 1, 12.3}}, today.AddDays(1)); }, "é posterior à data de hoje"},
        {"no tax group",
         [&] {
             // Cleared after the calculation, so all the amounts still agree and the missing tax
             // group is the only reason left for a refusal.
             TInvoice* inv = Document("FT", FMember, {{"Toalha", 1, 12.3}});
             inv->InvItemList().At(0)->SetTaxGroup(TNullable<qint32>());
             return inv;
         },
         "A linha 1 (Toalha) não tem taxa de imposto definida."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Built before the digest is taken, so that the two digests enclose nothing but the
        // attempt to issue.
        TInvoice* document = c.Make();
        const QByteArray before = ServerDigest();
        const TIssued answer = Issue(document);
        EXPECT_EQ(answer.Status, 400) << answer.Text.toStdString();
        EXPECT_TRUE(answer.Text.contains(QString::fromUtf8(c.Says))) << answer.Text.toStdString();
        EXPECT_EQ(ServerDigest(), before) << "a refusal writes nothing";
    }
    // The same document, well formed, is issued.
    EXPECT_GT(Issue(Document("FT", FMember, {{"Toalha", 1, 12.3}})).Id, 0);
}

// The tax number a document is issued to passes its check digit whichever
// way the document comes: an invoice to a member, a counter sale paid at the
// till with the billing data typed there, a credit note; so does its
// issuer's. A foreign customer's number is its country's, the final
// consumer's passes. Refused 400 naming the number, nothing written.
TEST_F(ServerIssuingGate, TheTaxNumberADocumentNamesPassesItsCheckDigit) {
    const qint64 portugal = Key(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'PT'"));
    const qint64 spain = Key(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'ES'"));
    const qint64 account = Key(QStringLiteral("SELECT \"Id\" FROM \"Account\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 mechanism = Key(QStringLiteral("SELECT \"Id\" FROM \"PayMech\" ORDER BY \"Id\" LIMIT 1"));
    for (const qint64 key : {portugal, spain, account, mechanism}) ASSERT_NE(key, 0);
    // Sets the number and, if one is given, the country of the billed party. With a country of 0
    // none is set on the document, so the member's own has to decide which rule applies.
    const auto billed = [&](TInvoice* aInvoice, const char* aNumber, qint64 aCountry) {
        aInvoice->SetTaxRegistrationNr(QString::fromUtf8(aNumber));
        if (aCountry > 0) aInvoice->SetCountryIdE(Stub<TCountry>(aCountry));
        return aInvoice;
    };
    // As the till sends it: the document and the cash that pays it.
    const auto issuePaid = [&](const TInvoice* aInvoice) {
        // The payment is one cash movement of exactly the document's gross total, so a refusal in
        // these cases comes from the tax number and not from a difference in the payment.
        TDBList<TAccMov> paid;
        auto* cash = FArena.Make<TAccMov>();
        cash->SetCredit(aInvoice->GrossTotal());
        cash->SetAccountId(Stub<TAccount>(account));
        cash->SetPayMechId(Stub<TPayMech>(mechanism));
        paid.Add(cash);
        return IssuedBy([&] { return TDBClientInvoice().SaveInvoiceAndPayment(qint32(FCompany), aInvoice, paid, true, true); });
    };
    struct TCase {
        const char* What;
        const char* Type;
        bool ToMember;
        const char* Number;
        qint64 Country;  // 0: none named
        bool Paid;
        bool Issued;
    };
    // A Portuguese number ends in a check digit: the first eight digits are weighted 9 down to 2
    // and summed, and the digit is 11 less the remainder by 11, or 0 if that gives 10 or more. For
    // 501964843 the sum is 184, the remainder 8 and the digit 3, so the same number ending in 0
    // fails. For 123456789 it is 156, 2 and 9. The final consumer's 999999990 has sum 396,
    // remainder 0 and digit 0, so it passes by the same arithmetic.
    const TCase cases[] = {
        {"an invoice to a member", "FT", true, "501964843", portugal, false, true},
        {"an invoice to a number a digit off", "FT", true, "501964840", portugal, false, false},
        {"no country named: the member's, Portugal", "FT", true, "501964840", 0, false, false},
        {"a foreign customer's number", "FT", true, "501964840", spain, false, true},
        {"the till's billing data, paid", "FR", false, "123456789", portugal, true, true},
        {"the till's billing data a digit off, paid", "FR", false, "123456780", portugal, true, false},
        {"the till's billing data with blanks", "FR", false, "123 456 789", portugal, true, false},
        {"the final consumer's number", "FR", false, "999999990", portugal, true, true},
        {"no number: the final consumer", "FS", false, "", portugal, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TInvoice* document = billed(Document(c.Type, c.ToMember ? FMember : 0, {{"Toalha", 1, 12.3}}), c.Number, c.Country);
        const QByteArray before = ServerDigest();
        // The paid cases go through the till's call and the others through the plain one, so the
        // rule is seen to hold on both ways in.
        const TIssued answer = c.Paid ? issuePaid(document) : Issue(document);
        if (c.Issued) {
            EXPECT_GT(answer.Id, 0) << answer.Status << " " << answer.Text.toStdString();
            // An accepted number is stored exactly as sent, the empty one included; the server
            // neither fills it in nor rewrites it.
            EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"TaxRegistrationNr\" FROM \"Documen\" WHERE \"Id\" = ?"), {answer.Id}).toString(),
                      QString::fromUtf8(c.Number));
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << answer.Text.toStdString();
        EXPECT_TRUE(answer.Text.contains(QStringLiteral("O NIF %1 não é válido.").arg(QString::fromUtf8(c.Number)))) << answer.Text.toStdString();
        EXPECT_EQ(ServerDigest(), before) << "a refusal writes nothing";
    }

    // The issuer's number printed on it is the company's, whatever was sent.
    {
        TInvoice* document = Document("FT", FMember, {{"Toalha", 1, 12.3}});
        // This number fails its own check digit (sum 288, remainder 2, which calls for a 9). The
        // document is issued all the same, because the company's number takes its place.
        document->SetCompanyTaxRegistrationNr(QStringLiteral("509999990"));
        const TIssued answer = Issue(document);
        ASSERT_GT(answer.Id, 0) << answer.Status << " " << answer.Text.toStdString();
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"CompanyTaxRegistrationNr\" FROM \"Documen\" WHERE \"Id\" = ?"), {answer.Id}).toString(),
                  ScalarOnServer(QStringLiteral("SELECT \"TaxRegistrationNr\" FROM \"Company\" WHERE \"Id\" = ?"), {FCompany}).toString());
    }

    // A credit note names whom the invoice it credits named: another number
    // is held to the rule, the invoice's own passes (one issued before the
    // rule included, which the note is there to correct).
    const auto credit = [&](qint64 aInvoice, const char* aNumber) {
        // The note credits the first line of the given invoice in full, quantity 1 of 1, so each
        // invoice can be credited successfully only once here.
        TInvoice* note = billed(Document("NC", FMember, {{"Toalha", 1, 12.3}}), aNumber, portugal);
        auto* ref = FArena.Make<TInvRef>();
        ref->SetReason(QStringLiteral("Devolução"));
        ref->SetDocumentNoOr(ScalarOnServer(QStringLiteral("SELECT \"DocumentNo\" FROM \"Documen\" WHERE \"Id\" = ?"), {aInvoice}).toString());
        // By key: an issued line is never sent again.
        TInvRef::StaticMeta.FindField("FInvItemIdOr")->Link(ref).SetDescriptor(
            TProxyDescriptor{QStringLiteral("link"), QVariant(FirstLine(aInvoice)), QStringLiteral("TInvItem"), QString()});
        // The reference has been linked to the invoice line by a descriptor holding its key, so
        // the note carries no copy of the line.
        note->InvItemList().At(0)->InvRefList().Add(ref);
        return Issue(note);
    };
    const TIssued invoice = Issue(billed(Document("FT", FMember, {{"Toalha", 1, 12.3}}), "501964843", portugal));
    ASSERT_GT(invoice.Id, 0) << invoice.Text.toStdString();
    // Taken after the invoice was issued, so the comparison below covers the refused note alone.
    const QByteArray before = ServerDigest();
    const TIssued wrong = credit(invoice.Id, "501964840");
    EXPECT_EQ(wrong.Status, 400) << wrong.Text.toStdString();
    EXPECT_TRUE(wrong.Text.contains(QStringLiteral("O NIF 501964840 não é válido."))) << wrong.Text.toStdString();
    EXPECT_EQ(ServerDigest(), before);
    // The same line can be credited now only because the refused attempt left nothing behind; had
    // it used up the quantity, this note would fail.
    EXPECT_GT(credit(invoice.Id, "501964843").Id, 0);
    // A second invoice is needed, as the line of the first is fully credited by now.
    const TIssued old = Issue(billed(Document("FT", FMember, {{"Toalha", 1, 12.3}}), "501964843", portugal));
    ASSERT_GT(old.Id, 0) << old.Text.toStdString();
    // Writes a number with a wrong check digit straight into the table, which no issued document
    // could get there, to stand for an invoice from before the rule.
    ScalarOnServer(QStringLiteral("UPDATE main.\"Documen\" SET \"TaxRegistrationNr\" = '501964840' WHERE \"Id\" = ?"), {old.Id});
    // The number still fails the check digit, yet it is the one the credited invoice holds, so the
    // note has to be accepted: a note that could not name it would leave such an invoice beyond
    // correction.
    const TIssued corrected = credit(old.Id, "501964840");
    EXPECT_GT(corrected.Id, 0) << corrected.Status << " " << corrected.Text.toStdString();
}

// The issuer's tax number and the login that issued a document are printed
// on it and signed with it: the company's number and the session's login,
// whatever the document was sent with, on every way of issuing one, also
// from a document stored with others (issued before the rule).
TEST_F(ServerIssuingGate, TheIssuerIsTheCompanyAndTheIssuingLoginTheSessionsWhateverWasSent) {
    const QString company = ScalarOnServer(QStringLiteral("SELECT \"TaxRegistrationNr\" FROM \"Company\" WHERE \"Id\" = ?"), {FCompany}).toString();
    const auto login = [](const char* aEmail) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(aEmail)});
    };
    // The manager is the login expected on every document below; the front desk's is the one
    // written into the documents in its place.
    const qint64 manager = login("gestor@demo.vantor"), desk = login("rececao@demo.vantor");
    const qint64 account = Key(QStringLiteral("SELECT \"Id\" FROM \"Account\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 mechanism = Key(QStringLiteral("SELECT \"Id\" FROM \"PayMech\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 supplier = Key(QStringLiteral("SELECT \"Id\" FROM \"Supplie\" ORDER BY \"Id\" LIMIT 1"));
    for (const qint64 k : {manager, desk, account, mechanism, supplier}) ASSERT_NE(k, 0);
    // If the company's number were the forged one, every comparison below would pass without
    // proving anything.
    ASSERT_NE(company, QStringLiteral("500000000"));
    // What the testers sent: another valid number, and the front desk's login as its issuer.
    const auto forged = [&](TInvoice* aDocument) {
        aDocument->SetCompanyTaxRegistrationNr(QStringLiteral("500000000"));
        aDocument->SetUserXIdSource(Stub<TUserX>(desk));
        aDocument->SetUserXIdStatus(Stub<TUserX>(desk));
        return aDocument;
    };
    // Puts the forged values into a document already stored, past all the rules of issuing. What
    // the server then makes from that document must not take them over.
    const auto forgeStored = [&](qint64 aId) {
        ScalarOnServer(QStringLiteral("UPDATE main.\"Documen\" SET \"CompanyTaxRegistrationNr\" = '500000000', \"UserXIdSource\" = ?, "
                                      "\"UserXIdStatus\" = ? WHERE \"Id\" = ?"),
                       {desk, desk, aId});
    };
    // The three fields as text, in the order of the expected list, so that one comparison covers
    // them and a failure prints all of them.
    const auto issuer = [](qint64 aId) {
        return QStringList{
            ScalarOnServer(QStringLiteral("SELECT \"CompanyTaxRegistrationNr\" FROM \"Documen\" WHERE \"Id\" = ?"), {aId}).toString(),
            ScalarOnServer(QStringLiteral("SELECT \"UserXIdSource\" FROM \"Documen\" WHERE \"Id\" = ?"), {aId}).toString(),
            ScalarOnServer(QStringLiteral("SELECT \"UserXIdStatus\" FROM \"Documen\" WHERE \"Id\" = ?"), {aId}).toString()};
    };
    const QStringList expected{company, QString::number(manager), QString::number(manager)};
    const auto cash = [&](double aAmount) {
        auto* m = FArena.Make<TAccMov>();
        m->SetCredit(aAmount);
        m->SetReceived(aAmount);
        m->SetAccountId(Stub<TAccount>(account));
        m->SetPayMechId(Stub<TPayMech>(mechanism));
        return m;
    };

    // An invoice and, crediting it, a credit note, as the editors send them.
    const TIssued invoice = Issue(forged(Document("FT", FMember, {{"Toalha", 1, 12.3}, {"Cadeado", 1, 8}})));
    // The invoice comes to 20.30. The note below credits the towel at 12.30, which leaves 8.00,
    // just what the receipt later pays for the padlock; changing one of these amounts upsets the
    // steps after it.
    ASSERT_GT(invoice.Id, 0) << invoice.Text.toStdString();
    EXPECT_EQ(issuer(invoice.Id), expected) << "an invoice";
    {
        TInvoice* note = forged(Document("NC", FMember, {{"Toalha", 1, 12.3}}));
        auto* ref = FArena.Make<TInvRef>();
        ref->SetReason(QStringLiteral("Devolução"));
        ref->SetDocumentNoOr(ScalarOnServer(QStringLiteral("SELECT \"DocumentNo\" FROM \"Documen\" WHERE \"Id\" = ?"), {invoice.Id}).toString());
        TInvRef::StaticMeta.FindField("FInvItemIdOr")->Link(ref).SetDescriptor(
            TProxyDescriptor{QStringLiteral("link"), QVariant(FirstLine(invoice.Id)), QStringLiteral("TInvItem"), QString()});
        note->InvItemList().At(0)->InvRefList().Add(ref);
        const TIssued credited = Issue(note);
        ASSERT_GT(credited.Id, 0) << credited.Text.toStdString();
        EXPECT_EQ(issuer(credited.Id), expected) << "a credit note";
    }
    // The till's invoice-receipt, paid.
    {
        TInvoice* sale = forged(Document("FR", 0, {{"Garrafa de água", 2, 1.2}}));
        TDBList<TAccMov> paid;
        // The movement is made from the calculated total and not from a figure written out here,
        // so it stays right if the sale's lines change.
        paid.Add(cash(sale->GrossTotal()));
        const TIssued answer = IssuedBy([&] { return TDBClientInvoice().SaveInvoiceAndPayment(qint32(FCompany), sale, paid, true, true); });
        ASSERT_GT(answer.Id, 0) << answer.Text.toStdString();
        EXPECT_EQ(issuer(answer.Id), expected) << "an invoice-receipt";
    }
    // A supplier's document.
    {
        TInvoice* purchase = forged(Document("FT", 0, {{"Limpeza", 1, 50}}));
        // The document was built as a customer's invoice and is turned into a supplier's by
        // replacing its type and entity, which keeps the calculated lines and totals.
        purchase->SetDocSettId(Stub<TInvSeSu>(-20));
        purchase->SetEntityId(Stub<TEntity>(supplier));
        purchase->SetEntityName(QStringLiteral("Fornecedor"));
        const TIssued answer = Issue(purchase);
        ASSERT_GT(answer.Id, 0) << answer.Status << " " << answer.Text.toStdString();
        EXPECT_EQ(issuer(answer.Id), expected) << "a supplier's document";
    }
    // The server's own documents from one stored with others: a receipt
    // and a credit note of the invoice.
    forgeStored(invoice.Id);
    {
        // The invoice holds the forged number and login from here on, so a receipt that copied
        // them from it would show them in the check below.
        TDBList<TPaymentItemView> items;
        auto* item = FArena.Make<TPaymentItemView>();
        items.Add(item);
        item->SetDocumenId(qint32(invoice.Id));
        // The receipt settles 8.00, and the single cash movement below is of the same amount.
        item->SetTotal(8);
        TDBList<TAccMov> moves;
        moves.Add(cash(8));
        const TIssued receipt = IssuedBy([&] {
            return TDBClientPayment().NewPayment(items, moves, qint32(FSeries), qint32(FCompany), qint32(FClub), qint32(FMember),
                                                 QUuid::createUuid().toString(), true);
        });
        ASSERT_GT(receipt.Id, 0) << receipt.Text.toStdString();
        EXPECT_EQ(issuer(receipt.Id), expected) << "a receipt";
    }
    {
        TCreditNoteView view;
        view.SetId(qint32(invoice.Id));
        view.SetCreditReason(QStringLiteral("Cadeado devolvido"));
        view.SetPayMechId(-9999997);
        auto* line = view.CreditNoteItemViewList().Own(std::make_unique<TCreditNoteItemView>());
        line->SetId(qint32(Key(QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? AND \"LineNumber\" = 2"), {invoice.Id})));
        line->SetIsSelected(true);
        const TIssued note = IssuedBy([&] { return TDBClientInvoice().ConvertToCredit(qint32(FCompany), &view, false, true); });
        ASSERT_GT(note.Id, 0) << note.Text.toStdString();
        EXPECT_EQ(issuer(note.Id), expected) << "a credit note the server makes";
    }
}

// The largest amount a document takes is stored with its cents, line and
// totals alike; a cent more is refused.
TEST_F(ServerIssuingGate, TheLargestAmountIsIssuedToTheCentAndACentMoreIsRefused) {
    // 99,999,999,999.99 is the limit itself. Doubles of this size are still about 0.000015 apart,
    // so a cent is kept, and the stored value can be compared for equality below without rounding.
    const TIssued largest = Issue(Document("FT", FMember, {{"Equipamento", 1, 99999999999.99}}));
    ASSERT_GT(largest.Id, 0) << largest.Status << " " << largest.Text.toStdString();
    const auto stored = [&](const char* aSql) { return ScalarOnServer(QString::fromLatin1(aSql), {largest.Id}).toDouble(); };
    EXPECT_EQ(stored("SELECT \"GrossTotal\" FROM \"Documen\" WHERE \"Id\" = ?"), 99999999999.99);
    EXPECT_EQ(stored("SELECT \"AmountTotal\" FROM \"InvItem\" WHERE \"InvoiceId\" = ?"), 99999999999.99);
    // Net and tax, to the cent, add up to the gross.
    const qint64 net = qRound64(stored("SELECT \"NetTotal\" FROM \"Documen\" WHERE \"Id\" = ?") * 100);
    const qint64 tax = qRound64(stored("SELECT \"TaxAmount\" FROM \"Documen\" WHERE \"Id\" = ?") * 100);
    // The limit written in cents. Net and tax are each rounded to a cent first, so this also shows
    // that the split loses none.
    EXPECT_EQ(net + tax, 9999999999999);
    // Exactly one cent above the amount issued before, which puts the limit between the two and
    // not merely near them.
    const TIssued above = Issue(Document("FT", FMember, {{"Equipamento", 1, 100000000000.00}}));
    EXPECT_EQ(above.Status, 400);
    EXPECT_TRUE(above.Text.contains(QStringLiteral("tem um preço demasiado grande"))) << above.Text.toStdString();
}

TEST_F(ServerIssuingGate, TheSignFlagOfTheCallerChangesNothing) {
    const TIssued issued = Issue(Document("FR", 0, {{"Garrafa de água", 2, 1.2}}), false);
    ASSERT_GT(issued.Id, 0) << issued.Text.toStdString();
    QList<TFiscalDoc> docs;
    QByteArray key;
    // Documents and key are read on the server, which owns the store, and copied out into the
    // variables captured by reference; the checks then run outside.
    Server().RunOnServer([&](TVantorService& s) {
        docs = SignedDocuments(s.Store(), FCompany);
        key = ServerSigning::PublicKeyPem(s.Store());
    });
    const auto it = std::find_if(docs.cbegin(), docs.cend(), [&](const TFiscalDoc& d) { return d.Id == issued.Id; });
    // Has to be fatal: the lines below read through the iterator, which must not be the end of the
    // list.
    ASSERT_NE(it, docs.cend());
    EXPECT_NE(it->Hash, QStringLiteral("0"));
    EXPECT_EQ(it->Control, QStringLiteral("1"));
    // Its numbering verifies whole, this one chained to the one before.
    QList<TFiscalDoc> numbering;
    // A signature covers the hash before it, so the new document cannot be checked alone. The
    // filter keeps the order of the list, and with it the whole numbering from number 1 that
    // ChainFaults needs.
    for (const TFiscalDoc& d : docs)
        if (d.Type == it->Type && d.Series == it->Series && d.CounterYear == it->CounterYear) numbering << d;
    EXPECT_EQ(ChainFaults(numbering, key), QStringList());
}

// The lines of a document are numbered from 1 when the client sends them
// unnumbered or numbered twice; numbers of their own are kept.
TEST_F(ServerIssuingGate, LinesSentWithoutTheirNumbersAreNumberedFromOne) {
    struct TCase {
        const char* What;
        QList<int> Sent, Stored;
    };
    // One missing or repeated number makes the server number all the lines again in the order
    // sent: 1, 0, 2 becomes 1, 2, 3. The numbers 2, 5, 9 are distinct and present, so they stay
    // although they have gaps.
    const TCase cases[] = {
        {"unnumbered", {0, 0, 0}, {1, 2, 3}},
        {"partly numbered", {1, 0, 2}, {1, 2, 3}},
        {"one number twice", {1, 1, 2}, {1, 2, 3}},
        {"numbered apart", {2, 5, 9}, {2, 5, 9}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TInvoice* sale = Document("FT", FMember, {{"Toalha", 1, 12.3}, {"Garrafa de água", 2, 1.2}, {"Cacifo", 1, 2.5}});
        // Overwrites the 1, 2, 3 that Document has set, after the calculation, so only the
        // numbering differs from a regular sale.
        for (int i = 0; i < c.Sent.size(); ++i) sale->InvItemList().At(i)->SetLineNumber(c.Sent[i]);
        const TIssued issued = Issue(sale);
        ASSERT_GT(issued.Id, 0) << issued.Status << " " << issued.Text.toStdString();
        QList<int> stored;
        Server().RunOnServer([&](TVantorService& s) {
            // Sorted by key and not by line number, so that the rows come in the order they were
            // saved. Sorting by the number would give a rising list even if the numbers had landed
            // on the wrong lines.
            QSqlQuery& q = s.Store().Run(QStringLiteral("SELECT \"LineNumber\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? ORDER BY \"Id\""), {issued.Id});
            while (q.next()) stored << q.value(0).toInt();
            q.finish();
        });
        EXPECT_EQ(stored, c.Stored);
    }
}

// The first key an SQL text gives, 0 for none.
qint64 StoreKey(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) {
    // For a store opened directly by a test, without a server around it. The value is read before
    // the query is finished, as the row is gone afterwards.
    QSqlQuery& q = aStore.Run(aSql, aValues);
    const qint64 v = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return v;
}

// An invoice of the first series, customer and user, without lines yet.
ServerSettlement::TSaleRequest FirstInvoiceRequest(TServerStore& aStore) {
    // Takes the lowest keys, which any seeded demo database has. The caller adds at least one line
    // before issuing and runs inside a transaction of its own.
    ServerSettlement::TSaleRequest sale;
    sale.TypeCode = QStringLiteral("FT");
    sale.DocSctId = StoreKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"DocSct\""));
    sale.EntityId = StoreKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"Custom\""));
    sale.UserXId = StoreKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"UserX\""));
    return sale;
}

// An invoice kept without tax rows (as older documents were) credits its
// tax too: 24.60 at 23 % credits 20.00 and 4.60. A database of its own, as
// the invoice is altered behind the server's back.
TEST(ServerIssuingCredit, ACreditNoteTakesItsTaxFromTheLines) {
    TServerStore store(TestSupport::MakeTempDir(QStringLiteral("issuing-credit")) + QStringLiteral("/demo.db"));
    SeedDemoCompany(store, 4);
    auto key = [&store](const QString& aSql, const QVariantList& aValues = {}) { return StoreKey(store, aSql, aValues); };
    store.Begin();
    ServerSettlement::TSaleRequest sale = FirstInvoiceRequest(store);
    ServerSettlement::TSaleLine line;
    line.Description = QStringLiteral("Aula experimental");
    // Neither quantity nor rate is set, so the request's defaults apply; the figures expected
    // below are those of one unit at 23 %.
    line.UnitPriceWithTax = 24.6;
    sale.Lines << line;
    const ServerSettlement::TResult invoice = ServerSettlement::IssueSale(store, sale);
    ASSERT_TRUE(invoice.Success) << invoice.Message.toStdString();
    // Removes the stored tax rows while the invoice and its lines stay. A credit note that took
    // its tax from those rows would now come out without any, so the figures below can only stem
    // from the lines.
    store.Run(QStringLiteral("DELETE FROM main.\"DocTax\" WHERE \"DocumenId\" = ?"), {invoice.Id}).finish();
    ServerSettlement::TCreditRequest r;
    r.InvoiceId = invoice.Id;
    r.Lines = {key(QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ?"), {invoice.Id})};
    r.Reason = QStringLiteral("Aula não dada");
    r.UserXId = sale.UserXId;
    const ServerSettlement::TResult credit = ServerSettlement::ConvertToCredit(store, r);
    ASSERT_TRUE(credit.Success) << credit.Message.toStdString();
    // 24.60 divided by 1.23 is 20.00, which leaves 4.60 of tax. The subquery adds up the note's
    // own tax rows, to show that it got one although the invoice has none left.
    QSqlQuery& q = store.Run(QStringLiteral("SELECT \"NetTotal\", \"TaxAmount\", \"GrossTotal\", "
                                            "(SELECT SUM(\"TaxAmount\") FROM \"DocTax\" WHERE \"DocumenId\" = d.\"Id\") "
                                            "FROM \"Documen\" d WHERE \"Id\" = ?"),
                             {credit.Id});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(Cents(q.value(0).toDouble()), 2000);
    EXPECT_EQ(Cents(q.value(1).toDouble()), 460);
    EXPECT_EQ(Cents(q.value(2).toDouble()), 2460);
    EXPECT_EQ(Cents(q.value(3).toDouble()), 460) << "its tax row";
    q.finish();
    store.Commit();
}

// A sale built on the server (the demo seed, the suites) is computed once by
// the gate and saved without a second pass: what is stored is what the
// point of sale's calculation makes of the same lines, to the cent, tax rows
// and withholding included.
TEST(ServerIssuingSale, ASaleMadeOnTheServerStoresWhatItsLinesCompute) {
    TServerStore store(TestSupport::MakeTempDir(QStringLiteral("issuing-sale")) + QStringLiteral("/demo.db"));
    SeedDemoCompany(store, 4);
    auto key = [&store](const QString& aSql, const QVariantList& aValues = {}) { return StoreKey(store, aSql, aValues); };
    store.Begin();
    ServerSettlement::TSaleRequest sale = FirstInvoiceRequest(store);
    sale.HoldPercent = 25;
    // The gross amounts are 1.99, 4.68 and 53.07. Two lines share the rate of 23 % and one has 6
    // %, so rounding is tried on single lines and on a rate that sums several of them.
    const struct {
        double Quantity, Price, Rate;
    } lines[] = {{1, 1.99, 23}, {2, 2.34, 23}, {3, 17.69, 6}};
    for (const auto& in : lines) {
        ServerSettlement::TSaleLine line;
        line.Description = QStringLiteral("Artigo");
        line.Quantity = in.Quantity;
        line.UnitPriceWithTax = in.Price;
        line.TaxPercent = in.Rate;
        sale.Lines << line;
    }
    const ServerSettlement::TResult issued = ServerSettlement::IssueSale(store, sale);
    ASSERT_TRUE(issued.Success) << issued.Message.toStdString();

    // The same lines through the calculation alone.
    TObjectArena arena;
    TDBList<TTax> taxes;
    // LoadAll returns the base type; the cast is sound because the objects were loaded with the
    // description of TTax. The list refers to objects of the arena, which is declared first and so
    // outlives it.
    for (TDBObject* o : store.LoadAll(TTax::StaticMeta, arena)) taxes.Add(static_cast<TTax*>(o));
    auto* expected = arena.Make<TInvoice>();
    expected->SetVATIncluded(1);
    for (const auto& in : lines) {
        auto* l = arena.Make<TInvItem>();
        l->SetQuantity(in.Quantity);
        l->SetUnitPriceWithTax(in.Price);
        l->SetTaxPercent(in.Rate);
        // The request above gave only a rate, while the calculation finds the tax by the key of
        // its group, so the key is looked up from the rate here.
        l->SetTaxGroup(qint32(key(QStringLiteral("SELECT \"Id\" FROM \"Tax\" WHERE \"TaxPercente\" = ? ORDER BY \"Id\" LIMIT 1"), {in.Rate})));
        l->SetProdTypId(int(TProdTyp::ptServices));
        l->SetInvoiceId(expected);
        expected->InvItemList().Add(l);
    }
    TInvoiceCalculation calculation;
    // From here on expected holds the totals, line figures and tax rows to compare with. It never
    // touches the store, so the two sides share only the input and the tax table.
    calculation.Calculation(*expected, taxes);

    {
        QSqlQuery& q = store.Run(QStringLiteral("SELECT \"NetTotal\", \"TaxAmount\", \"GrossTotal\", "
                                                "(SELECT SUM(\"TaxAmount\") FROM \"DocHold\" WHERE \"DocumenId\" = d.\"Id\") "
                                                "FROM \"Documen\" d WHERE \"Id\" = ?"),
                                 {issued.Id});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(Cents(q.value(0).toDouble()), Cents(expected->NetTotal()));
        EXPECT_EQ(Cents(q.value(1).toDouble()), Cents(expected->TaxAmount()));
        EXPECT_EQ(Cents(q.value(2).toDouble()), Cents(expected->GrossTotal()));
        // A quarter of the net total, as HoldPercent is 25; it is taken from the net and not from
        // the gross amount.
        EXPECT_EQ(Cents(q.value(3).toDouble()), Cents(expected->NetTotal() * 0.25)) << "the withholding";
        q.finish();
    }
    {
        QSqlQuery& q = store.Run(QStringLiteral("SELECT \"UnitPrice\", \"NetTotal\", \"AmountTotal\", \"TaxPercent\" FROM \"InvItem\" "
                                                "WHERE \"InvoiceId\" = ? ORDER BY \"LineNumber\""),
                                 {issued.Id});
        // Both sides advance together: a stored line too few fails at next(), and one too many is
        // caught after the loop. Unit prices are compared as doubles because they are not rounded
        // to cents.
        for (const TInvItem* l : expected->InvItemList()) {
            ASSERT_TRUE(q.next());
            EXPECT_DOUBLE_EQ(q.value(0).toDouble(), l->UnitPrice());
            EXPECT_EQ(Cents(q.value(1).toDouble()), Cents(l->NetTotal()));
            EXPECT_EQ(Cents(q.value(2).toDouble()), Cents(l->AmountTotal()));
            EXPECT_DOUBLE_EQ(q.value(3).toDouble(), l->TaxPercent());
        }
        EXPECT_FALSE(q.next());
        q.finish();
    }
    {
        QSqlQuery& q = store.Run(QStringLiteral("SELECT \"TaxPercent\", \"TaxIncidence\", \"TaxAmount\" FROM \"DocTax\" "
                                                "WHERE \"DocumenId\" = ? ORDER BY \"TaxPercent\""),
                                 {issued.Id});
        QList<const TDocTax*> rows;
        for (const TDocTax* row : expected->DocTaxList()) rows << row;
        // The calculation's rows are brought into the order of the query, so the comparison does
        // not depend on the order in which the rates were met.
        std::sort(rows.begin(), rows.end(), [](const TDocTax* a, const TDocTax* b) { return a->TaxPercent() < b->TaxPercent(); });
        // One row for each rate: the two lines at 23 % are joined in one, the line at 6 % has its
        // own.
        ASSERT_EQ(rows.size(), 2);
        for (const TDocTax* row : rows) {
            ASSERT_TRUE(q.next());
            EXPECT_DOUBLE_EQ(q.value(0).toDouble(), row->TaxPercent());
            EXPECT_EQ(Cents(q.value(1).toDouble()), Cents(row->TaxIncidence()));
            EXPECT_EQ(Cents(q.value(2).toDouble()), Cents(row->TaxAmount()));
        }
        EXPECT_FALSE(q.next());
        q.finish();
    }
    store.Commit();
}

// An internal type is never signed, whatever the caller asks, and no SAF-T
// file holds it.
TEST_F(ServerIssuingGate, AnInternalTypeStaysUnsignedAndOutOfTheFile) {
    ASSERT_GT(Type("GI"), 0);
    // The sign flag is true on purpose: the type and not the caller decides whether a document is
    // signed.
    const TIssued guide = Issue(Document("GI", 0, {{"Toalhas para o balneário", 20, 3}}), true);
    ASSERT_GT(guide.Id, 0) << guide.Text.toStdString();
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT h.\"Hash\" FROM \"Invoice\" i JOIN \"InvHash\" h ON h.\"Id\" = i.\"InvHashId\" "
                                            "WHERE i.\"Id\" = ?"),
                             {guide.Id})
                  .toString(),
              QStringLiteral("0"));
    const QString number = ScalarOnServer(QStringLiteral("SELECT \"DocumentNo\" FROM \"Documen\" WHERE \"Id\" = ?"), {guide.Id}).toString();
    const QDate first(TDateTime::Today().Year(), TDateTime::Today().Month(), 1);
    QByteArray xml;
    // The period runs from the first of this month to one second before the next, 23:59:59 on the
    // last day, as the end belongs to it. The guide was issued today and lies inside, so only its
    // type can keep it out.
    Server().RunOnServer([&](TVantorService& s) {
        s.Store().Begin(false);
        xml = FirstZipEntry(ServerSaft::BuildSaftFile(s.Store(), {FCompany, TDateTime::FromDate(first),
                                                                  TDateTime::FromDate(first.addMonths(1)).AddMs(-1000), ServerSaft::kSaftGlobal})
                                .Zip);
        s.Store().Commit();
    });
    // Without this an unreadable archive would give no documents at all, and the check below would
    // pass for the wrong reason.
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_FALSE(ReadSaft(xml).Hash.contains(number)) << number.toStdString();
}

// One day at the counter: every kind of document, each signed and chained,
// each QR text naming it; then the month's SAF-T file.
TEST_F(ServerIssuingGate, ADayOfMixedDocumentsSignsChainsAndExportsAsStored) {
    QList<qint64> issued;
    // Returns the key, so it cannot use a fatal assertion; it notes the failure and goes on.
    auto issue = [&](TInvoice* aInvoice) {
        const TIssued r = Issue(aInvoice);
        EXPECT_GT(r.Id, 0) << r.Text.toStdString();
        issued << r.Id;
        return r.Id;
    };
    issue(Document("FR", 0, {{"Garrafa de água", 2, 1.2}, {"Toalha", 1, 12.5}}));
    const qint64 invoice = issue(Document("FT", FMember, {{"Mensalidade", 1, 39.9}, {"Avaliação física", 1, 25}, {"Cadeado", 3, 8}}));
    issue(Document("FS", 0, {{"Café", 1, 0.8}}));
    // Three lines whose nets each round down while their row rounds up: still a cent that the lines must carry.
    issue(Document("FR", 0, {{"Barra proteica", 1, 9.99}, {"Barra proteica", 1, 9.99}, {"Barra proteica", 1, 9.99}}));
    const qint64 cancelled = issue(Document("FT", FMember, {{"Aula extra", 1, 30}}));
    const qint64 settled = issue(Document("FT", FMember, {{"Pack de aulas", 1, 35}}));
    // Stops here if one of the documents above was not issued, since the steps below work with
    // their keys and would only fail in confusing ways.
    ASSERT_FALSE(HasFailure());
    {
        TCreditNoteView view;
        view.SetId(qint32(invoice));
        view.SetCreditReason(QStringLiteral("Cadeados devolvidos"));
        view.SetPayMechId(-9999997);
        auto* line = view.CreditNoteItemViewList().Own(std::make_unique<TCreditNoteItemView>());
        line->SetId(qint32(Key(QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? AND \"LineNumber\" = 3"), {invoice})));
        line->SetIsSelected(true);
        const auto answer = TDBClientInvoice().ConvertToCredit(qint32(FCompany), &view, false, true);
        ASSERT_TRUE(answer && answer->Success()) << (answer ? answer->MessageX().toStdString() : std::string());
        // The credit note joins the list of the day and goes through the same checks of chain and
        // QR text. The cancelled invoice stays in it, so its QR text is checked with the other
        // status.
        issued << answer->Id();
        const auto cancel = TDBClientInvoice().CancelInvoice(qint32(FCompany), qint32(cancelled), QStringLiteral("Emitida em duplicado"));
        ASSERT_TRUE(cancel && cancel->Success());
    }
    ServerSettlement::TResult receipt;
    const qint64 user = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"UserX\""));
    QList<TFiscalDoc> docs;
    QByteArray key;
    Server().RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        store.Begin();
        ServerSettlement::TReceiptRequest r;
        r.Documents = {{settled, 35}};
        r.DocSctId = FSeries;
        r.CompanyId = FCompany;
        r.EntityId = FMember;
        r.UserXId = user;
        // An exception is caught here so that the transaction is rolled back and the shared server
        // stays usable. The message is carried out in receipt, to be shown by the assertion after
        // the call.
        try {
            receipt = ServerSettlement::NewPayment(store, r);
            store.Commit();
        } catch (const ESysError& e) {
            store.Rollback();
            receipt.Message = e.Message();
        }
        // Read after the commit or rollback, so the list shows the day's documents as they finally
        // stand, the cancellation included.
        docs = SignedDocuments(store, FCompany);
        key = ServerSigning::PublicKeyPem(store);
    });
    ASSERT_TRUE(receipt.Success) << receipt.Message.toStdString();

    // Every numbering the day wrote in, whole.
    QSet<QString> touched;
    // Type, series and counter year form the key of a numbering, the same three that ChainFaults
    // compares.
    for (const TFiscalDoc& d : docs)
        if (issued.contains(d.Id)) touched << QStringLiteral("%1/%2/%3").arg(d.Type).arg(d.Series).arg(d.CounterYear);
    // The day issued seven documents: three FT and two FR share a numbering each, and FS and NC
    // have one of their own.
    EXPECT_EQ(touched.size(), 4) << "FR, FT, FS and NC";
    QList<TFiscalDoc> numberings;
    // Takes in the earlier documents of these numberings too, also those of other tests, because a
    // chain can only be followed from its first number.
    for (const TFiscalDoc& d : docs)
        if (touched.contains(QStringLiteral("%1/%2/%3").arg(d.Type).arg(d.Series).arg(d.CounterYear))) numberings << d;
    EXPECT_EQ(ChainFaults(numberings, key), QStringList());

    // The QR text of each document names it, its ATCUD, total and printed hash.
    for (const TFiscalDoc& d : docs) {
        if (!issued.contains(d.Id)) continue;
        SCOPED_TRACE(d.No.toStdString());
        const auto print = TDBClientInvoice().GetInvoiceForPrint(qint32(d.Id), 0);
        ASSERT_TRUE(print && print->InvoiceView() && print->InvoiceView()->DocumentInvoice());
        const TDocumentInvoiceView* signature = print->InvoiceView()->DocumentInvoice();
        // Split at the separators so that a whole field has to match. A search in the full text
        // would accept a number that merely begins like the right one, such as 1 within 12.
        const QStringList fields = signature->QrCode().split(QLatin1Char('*'));
        EXPECT_TRUE(fields.contains(QStringLiteral("G:") + d.No));
        EXPECT_TRUE(fields.contains(QStringLiteral("H:") + signature->ATCUD()));
        EXPECT_TRUE(fields.contains(QStringLiteral("O:") + QString::number(d.Gross, 'f', 2)));
        EXPECT_TRUE(fields.contains(QStringLiteral("Q:") + d.Print));
        // The cancelled invoice has to say A and all the others N, so a QR text made for printing
        // follows the document's present status and not the one it was issued with.
        EXPECT_TRUE(fields.contains(QStringLiteral("E:") + (d.Status == int(TDocumentStatus::dsCanceled) ? QStringLiteral("A") : QStringLiteral("N"))));
        EXPECT_EQ(signature->HashPrint(), d.Print);
        // "Emitido por": the person who issued it, not the login's name.
        const QString issuer = ScalarOnServer(QStringLiteral("SELECT e.\"Name\" FROM \"Documen\" d JOIN \"UserX\" u ON u.\"Id\" = d.\"UserXIdStatus\" "
                                                     "JOIN \"Entity\" e ON e.\"Id\" = u.\"EntityId\" WHERE d.\"Id\" = ?"),
                                      {d.Id})
                                   .toString();
        // Guards the comparison below, which would otherwise also pass with two empty names.
        ASSERT_FALSE(issuer.isEmpty());
        EXPECT_EQ(print->InvoiceView()->StatusUserName(), issuer);
    }

    // The month's files, monthly and audit, equal the store.
    const QDate first(TDateTime::Today().Year(), TDateTime::Today().Month(), 1);
    const TDateTime from = TDateTime::FromDate(first), to = TDateTime::FromDate(first.addMonths(1)).AddMs(-1000);
    Server().RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        store.Begin(false);
        // The three bars matter here: each nets 9.99 / 1.23 = 8.12, together 24.36, while their
        // sum gives 29.97 / 1.23 = 24.37. SaftFaults wants an invoice's lines to add up to its net
        // total, so one line has to carry the extra cent.
        ExpectSaftEqualsStore(store, FCompany, from, to, ServerSaft::kSaftSalesInvoice);
        // The second type of file is held to the same figures for the same period, all within one
        // read transaction.
        ExpectSaftEqualsStore(store, FCompany, from, to, ServerSaft::kSaftGlobal);
        store.Commit();
    });
}

// A new demo database: every document its history issued verifies, and the
// SAF-T file of the whole history holds every one of them as stored.
TEST(ServerIssuingDemo, EverySeededDocumentVerifiesAndIsInTheFile) {
    TServerStore store(TestSupport::MakeTempDir(QStringLiteral("issuing-demo")) + QStringLiteral("/demo.db"));
    SeedDemoCompany(store, 100);
    // One transaction covers all the reads below, so the documents, the public key and the file
    // belong to the same state.
    store.Begin(false);
    const qint64 company = [&] {
        QSqlQuery& q = store.Run(QStringLiteral("SELECT MIN(\"Id\") FROM \"Company\""));
        const qint64 id = q.next() ? q.value(0).toLongLong() : 0;
        q.finish();
        return id;
    }();
    // The full list can go to ChainFaults as it is, since the history begins with the first number
    // of each numbering.
    const QList<TFiscalDoc> docs = SignedDocuments(store, company);
    EXPECT_GT(docs.size(), 50) << "the demo's history";
    QSet<QString> kinds;
    for (const TFiscalDoc& d : docs) kinds << d.TypeCode;
    // Tests for a subset: all three kinds have to be there, and others may be. Without a credit
    // note in the history the file's debit side would go untested.
    EXPECT_TRUE(kinds.contains(QSet<QString>{QStringLiteral("FT"), QStringLiteral("FR"), QStringLiteral("NC")})) << kinds.size();
    EXPECT_EQ(ChainFaults(docs, ServerSigning::PublicKeyPem(store)), QStringList());
    TDateTime first = docs.isEmpty() ? TDateTime() : docs.first().Date;
    // The list is sorted by numbering, so its first document need not be the oldest; the earliest
    // date is looked for across all of them. Starting from the first document avoids an empty
    // date, which would be the minimum.
    for (const TFiscalDoc& d : docs) first = qMin(first, d.Date);
    // The end is one second before tomorrow, so documents dated today are included, whatever their
    // time.
    ExpectSaftEqualsStore(store, company, first.DatePart(), store.Now().DatePart().AddDays(1).AddMs(-1000), ServerSaft::kSaftGlobal);
    store.Commit();
}

// The demo's data is made around a fixed day of an earlier year: at each
// start of a demo database the numberings of this year and the last of the
// series it registered are registered as well, so that today's documents are
// issued whatever the year; years it never registered stay as they were.
class ServerDemoSeries : public ServerTest::TServerFixture {};

TEST_F(ServerDemoSeries, EachStartRegistersThisYearsNumberingsOfTheRegisteredSeries) {
    ServerTest::Server().RunOnServer([](TVantorService& aService) {
        TServerStore& store = aService.Store();
        const auto key = [&store](const QString& aSql) {
            QSqlQuery& q = store.Run(aSql);
            const qint64 id = q.next() ? q.value(0).toLongLong() : 0;
            q.finish();
            return id;
        };
        const qint64 type = key(QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = 'FT'"));
        const qint64 series = key(QStringLiteral("SELECT \"Id\" FROM \"DocSct\" ORDER BY \"Id\" LIMIT 1"));
        // The two keys are tested differently because a document type can have a negative key, as
        // the supplier type -20 used above shows, and only 0 means that nothing was found.
        ASSERT_NE(type, 0);
        ASSERT_GT(series, 0);
        // The server's own answer to whether a document may be issued in that year: an empty text
        // means yes, otherwise it is the reason for the refusal.
        const auto refusal = [&](int aYear) { return ServerAtSeries::ValidationCodeRefusal(store, type, series, aYear); };
        const auto code = [&](int aYear) {
            QSqlQuery& q = store.Run(QStringLiteral("SELECT \"ATCUD\" FROM \"DocSeq\" WHERE \"DocSettId\" = ? AND \"DocSctId\" = ? AND "
                                                    "\"DocumentYear\" = ?"),
                                     {type, series, aYear});
            const QString atcud = q.next() ? q.value(0).toString() : QString();
            q.finish();
            return atcud;
        };
        const int year = store.Now().Year();
        EXPECT_EQ(refusal(year), QString()) << "this year's, whatever the seed's";
        EXPECT_EQ(refusal(year - 1), QString());
        // Kept to compare later, as carrying the series forward must not give a new code to a year
        // that has one.
        const QString today = code(year);

        // Two years on: the years between are carried too, each once.
        store.Begin();
        // Called twice with the same year to show that repeating it does no harm, as it runs at
        // each start. In 2030, for example, it registers 2031 and 2032, while 2033 stays refused.
        ServerAtSeries::CarryDemoSeries(store, year + 2);
        ServerAtSeries::CarryDemoSeries(store, year + 2);
        store.Commit();
        EXPECT_EQ(refusal(year + 1), QString());
        EXPECT_EQ(refusal(year + 2), QString());
        // The code can be worked out from type, series and year alone, so a repeated start arrives
        // at the same one.
        EXPECT_EQ(code(year + 2), ServerAtSeries::DemoValidationCode(type, series, year + 2));
        EXPECT_EQ(code(year), today) << "a numbering that has a code keeps it";
        EXPECT_NE(refusal(year + 3), QString()) << "only the years asked for";
        // Before any year it registered: nothing to carry.
        store.Begin();
        // No registered year lies at or before 2000, so there is nothing to carry on from, and
        // both that year and the one before it must still be refused.
        ServerAtSeries::CarryDemoSeries(store, 2000);
        store.Commit();
        EXPECT_NE(refusal(2000), QString());
        EXPECT_NE(refusal(1999), QString());
    });
}

}  // namespace
