/*
 * Keeps the registration of document numberings with the tax authority: a state row in ATSeries,
 * the validation code on DocSeq, and one PKCS#12 certificate whose password is a Setting. A
 * numbering is the triple of document type, series and counter year, where year 0 stands for a
 * series that does not restart. ValidationCodeRefusal is the check on issuing; the rest lists
 * pairs, makes the certificate or fills demo data. The demo paths all write through AtSeedSeries,
 * which updates or creates the numbering first and then replaces its state row.
 */
#include "Server.AtSeries.h"

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Store.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <algorithm>

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>

namespace ServerAtSeries {

void EnsureTables(TServerStore& aStore) {
    // Counts both tables in one query so that the usual call ends here. A database with just one
    // of them gets the other, since each CREATE tolerates an existing table. The UNIQUE triple of
    // ATSeries is what lets AtSeedSeries replace a state row instead of adding a second one.
    QSqlQuery& exists = aStore.Run(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('ATSeries', 'ATCertificate')"));
    const int tables = exists.next() ? exists.value(0).toInt() : 0;
    exists.finish();
    if (tables == 2) return;
    aStore.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS \"ATSeries\" (\"Id\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                              "\"DocSettId\" INTEGER NOT NULL, \"DocSctId\" INTEGER NOT NULL, \"DocumentYear\" INTEGER NOT NULL, "
                              "\"Status\" INTEGER NOT NULL, \"DataInicio\" INTEGER, \"DataEstado\" INTEGER, "
                              "\"DataInicioPrevUtiliz\" INTEGER, \"Estado\" TEXT, \"MotivoEstado\" TEXT, \"Justificacao\" TEXT, "
                              "\"NifComunicou\" TEXT, UNIQUE (\"DocSettId\", \"DocSctId\", \"DocumentYear\"))"))
        .finish();
    aStore.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS \"ATCertificate\" (\"Id\" INTEGER PRIMARY KEY, \"Pkcs12\" BLOB NOT NULL)"))
        .finish();
}

// Reads the stored password, or draws one and saves it at the first call. It has to stay the same
// afterwards, because the bundle kept in ATCertificate was encrypted with it.
QString CertificatePassword(TServerStore& aStore) {
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeySection\" = 'Company' AND "
                                                 "\"KeyField\" = 'ATCertificatePassword'"));
        const QString value = q.next() ? q.value(0).toString() : QString();
        q.finish();
        if (!value.isEmpty()) return value;
    }
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    QString password;
    // sizeof counts the closing NUL, hence the minus one: 63 usable characters, and bounded()
    // gives 0 to 62, so the NUL is never drawn.
    for (int i = 0; i < 12; ++i) password += QLatin1Char(kChars[QRandomGenerator::system()->bounded(int(sizeof kChars - 1))]);
    TObjectArena arena;
    auto* s = arena.Make<TSetting>();
    s->SetKeySection(QStringLiteral("Company"));
    s->SetKeyField(QStringLiteral("ATCertificatePassword"));
    s->SetKeyValue(password);
    s->SetKeyValueType(0);
    s->SetEditableByUser(0);
    s->SetDescription(QStringLiteral("Palavra-passe do certificado da comunicação de séries à AT"));
    s->SetRecVersion(aStore.Now());
    aStore.Save(s);
    return password;
}

namespace {

// OpenSSL objects must be released by their own free functions. These deleters let unique_ptr do
// so on every early return.
struct TAtPkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct TAtX509Free {
    void operator()(X509* x) const { X509_free(x); }
};
struct TAtPkcs12Free {
    void operator()(PKCS12* p) const { PKCS12_free(p); }
};

}  // namespace

namespace {

// One key and certificate per process: each database wraps it with its own
// password, so a new database (every test suite makes one) pays no key.
struct TAtDemoIdentity {
    // Either pointer being null means the identity could not be made; MakePkcs12 checks both.
    std::unique_ptr<EVP_PKEY, TAtPkeyFree> Key;
    std::unique_ptr<X509, TAtX509Free> Cert;
};

// Builds a self-signed certificate over a fresh key. On failure it returns what it has so far,
// with Cert empty, instead of reporting an error.
TAtDemoIdentity MakeAtIdentity(const QString& aCommonName) {
    TAtDemoIdentity id;
    // An elliptic-curve key: made in a millisecond, unlike RSA.
    id.Key.reset(EVP_EC_gen("P-256"));
    if (!id.Key) return id;
    id.Cert.reset(X509_new());
    if (!id.Cert) return id;
    X509* cert = id.Cert.get();
    // The version field counts from zero, so 2 means X.509 version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), long(QRandomGenerator::system()->bounded(1, 1 << 30)));
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // The offset is in seconds from now: 60 * 60 * 24 * 365 * 2 = 63,072,000, two years of 365
    // days.
    X509_gmtime_adj(X509_getm_notAfter(cert), 60L * 60 * 24 * 365 * 2);
    X509_set_pubkey(cert, id.Key.get());
    // This pointer belongs to the certificate, so adding the entry changes the subject in place
    // and the name must not be freed here.
    X509_NAME* name = X509_get_subject_name(cert);
    const QByteArray cn = aCommonName.toUtf8();
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn.constData()), -1, -1, 0);
    // Issuer equal to subject makes the certificate self-signed. It comes after the CN entry
    // because the name is copied as it stands at this moment.
    X509_set_issuer_name(cert, name);
    // Signing comes last, since the signature covers the fields set above. A failed signature
    // drops the certificate so that no unsigned one is handed out.
    if (X509_sign(cert, id.Key.get(), EVP_sha256()) <= 0) id.Cert.reset();
    return id;
}

}  // namespace

// Wraps the process-wide identity with the given password and returns the DER bytes, or an empty
// array when any step fails.
QByteArray MakePkcs12(const QString& aPassword, const QString& aCommonName) {
    // Made once, at the first call, with that call's common name. A later call with another name
    // changes just the friendly name inside the bundle, not the certificate's subject.
    static const TAtDemoIdentity identity = MakeAtIdentity(aCommonName);
    if (!identity.Key || !identity.Cert) return {};
    QByteArray password = aPassword.toUtf8();
    const QByteArray cn = aCommonName.toUtf8();
    // One round of the key derivations: the file is a throw-away of the
    // demo, and the default rounds cost a tenth of a second each time.
    std::unique_ptr<PKCS12, TAtPkcs12Free> p12(PKCS12_create(password.constData(), cn.constData(), identity.Key.get(),
                                                             identity.Cert.get(), nullptr, 0, 0, 1, 1, 0));
    // Clears the UTF-8 copy made above; it must stay after PKCS12_create, which reads that buffer.
    password.fill('\0');
    if (!p12) return {};
    // Called with a null target, i2d only reports the encoded length; the second call below writes
    // into a buffer of that size.
    const int size = i2d_PKCS12(p12.get(), nullptr);
    if (size <= 0) return {};
    QByteArray out(size, Qt::Uninitialized);
    // i2d moves the pointer it is given past the written bytes, so it gets a separate variable
    // while the array keeps its own start.
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    i2d_PKCS12(p12.get(), &p);
    return out;
}

// Returns the stored bundle from row 1, making and storing it when there is none. Later calls
// therefore get the same bytes, which match the saved password.
QByteArray Certificate(TServerStore& aStore) {
    EnsureTables(aStore);
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Pkcs12\" FROM \"ATCertificate\" WHERE \"Id\" = 1"));
        const QByteArray stored = q.next() ? q.value(0).toByteArray() : QByteArray();
        q.finish();
        if (!stored.isEmpty()) return stored;
    }
    QString password = CertificatePassword(aStore);
    // The first company's tax number becomes the common name; a fixed text stands in when there is
    // no company or its number is empty.
    const QString taxNr = [&aStore] {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"TaxRegistrationNr\" FROM \"Company\" ORDER BY \"Id\" LIMIT 1"));
        const QString nr = q.next() ? q.value(0).toString() : QString();
        q.finish();
        return nr;
    }();
    const QByteArray pkcs12 = MakePkcs12(password, taxNr.isEmpty() ? QStringLiteral("Vantor Demo") : taxNr);
    password.fill(QLatin1Char('\0'));
    // A failed bundle is not stored, so row 1 stays free for a later call.
    if (pkcs12.isEmpty()) return {};
    aStore.Run(QStringLiteral("INSERT OR REPLACE INTO main.\"ATCertificate\" (\"Id\", \"Pkcs12\") VALUES (1, ?)"), {pkcs12}).finish();
    return pkcs12;
}

// Lists the type and series links of a company that concern the tax authority. Customer invoice
// types count only when their hash is signed, while the customer payment and both supplier kinds
// count without that condition. Disabled pairs are listed too, marked by Enabled, so callers have
// to filter them.
QList<TSeriesPair> SeriesPairs(TServerStore& aStore, qint64 aCompanyId) {
    QSqlQuery& q = aStore.Run(QStringLiteral(
        "SELECT l.\"DocSettId\", l.\"DocSctId\", t.\"TypeCode\", t.\"Name\", s.\"SectionCode\", s.\"Description\", "
        "s.\"RestartEveryYear\", s.\"ClubId\", c.\"Name\", s.\"CompanyId\", "
        "CASE WHEN ic.\"Id\" IS NOT NULL THEN 0 WHEN pc.\"Id\" IS NOT NULL THEN 1 WHEN isu.\"Id\" IS NOT NULL THEN 2 ELSE 3 END, "
        "l.\"Enabled\" * s.\"Enabled\" * t.\"Enabled\" "
        "FROM \"DocScSt\" l JOIN \"DocSett\" t ON t.\"Id\" = l.\"DocSettId\" JOIN \"DocSct\" s ON s.\"Id\" = l.\"DocSctId\" "
        "LEFT JOIN \"Club\" c ON c.\"Id\" = s.\"ClubId\" LEFT JOIN \"InvSett\" iv ON iv.\"Id\" = t.\"Id\" "
        "LEFT JOIN \"InvSeCu\" ic ON ic.\"Id\" = t.\"Id\" LEFT JOIN \"PaySeCu\" pc ON pc.\"Id\" = t.\"Id\" "
        "LEFT JOIN \"InvSeSu\" isu ON isu.\"Id\" = t.\"Id\" LEFT JOIN \"PaySeSu\" psu ON psu.\"Id\" = t.\"Id\" "
        "WHERE s.\"CompanyId\" = ? AND ((ic.\"Id\" IS NOT NULL AND iv.\"SignedHash\" = 1) OR pc.\"Id\" IS NOT NULL "
        "OR isu.\"Id\" IS NOT NULL OR psu.\"Id\" IS NOT NULL) "
        "ORDER BY s.\"Id\", t.\"TypeCode\""),
                              {aCompanyId});
    QList<TSeriesPair> pairs;
    while (q.next()) {
        TSeriesPair p;
        p.TypeId = q.value(0).toLongLong();
        p.SeriesId = q.value(1).toLongLong();
        p.TypeCode = q.value(2).toString();
        p.TypeName = q.value(3).toString();
        p.SectionCode = q.value(4).toString();
        p.SeriesName = q.value(5).toString();
        p.Restarts = q.value(6).toInt() == 1;
        // A series without a club reads as 0 here, with an empty club name, because the club is a
        // left join.
        p.ClubId = q.value(7).toLongLong();
        p.ClubName = q.value(8).toString();
        p.CompanyId = q.value(9).toLongLong();
        // The CASE yields 0 for a row in InvSeCu, 1 for PaySeCu, 2 for InvSeSu and 3 for what
        // remains, which the WHERE clause limits to PaySeSu.
        p.Kind = q.value(10).toInt();
        // The query multiplies the flags of link, series and type, so one disabled part is enough:
        // 1 * 1 * 0 = 0.
        p.Enabled = q.value(11).toInt() == 1;
        pairs << p;
    }
    q.finish();
    // Moves supplier pairs behind customer pairs. The sort must be stable to keep the query's
    // order within each group: series 1 customer, series 1 supplier, series 2 customer becomes
    // series 1 customer, series 2 customer, series 1 supplier.
    std::stable_sort(pairs.begin(), pairs.end(), [](const TSeriesPair& a, const TSeriesPair& b) { return !a.Supplier() && b.Supplier(); });
    return pairs;
}

// A missing setting or text that is no number gives 0, and a negative one is raised to 0: " 123 "
// gives 123, "abc" and "-5" give 0.
int SoftwareCertificateNumber(TServerStore& aStore) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeySection\" = 'R7XVantor' AND "
                                             "\"KeyField\" = 'SoftwareCertificateNumber'"));
    const int n = q.next() ? q.value(0).toString().trimmed().toInt() : 0;
    q.finish();
    return qMax(0, n);
}

// Returns an empty string when nothing stands against issuing, otherwise the message for the user.
// Callers must pass the counter year as the numbering stores it, with 0 for a series that does not
// restart.
QString ValidationCodeRefusal(TServerStore& aStore, qint64 aTypeId, qint64 aSeriesId, int aCounterYear) {
    // Only the customer series carry the tax authority's code: a signed
    // sales type or a receipt type.
    QSqlQuery& t = aStore.Run(QStringLiteral("SELECT t.\"TypeCode\", s.\"SectionCode\" FROM \"DocSett\" t JOIN \"DocSct\" s ON s.\"Id\" = ? "
                                             "LEFT JOIN \"InvSett\" iv ON iv.\"Id\" = t.\"Id\" LEFT JOIN \"InvSeCu\" ic ON ic.\"Id\" = t.\"Id\" "
                                             "LEFT JOIN \"PaySeCu\" pc ON pc.\"Id\" = t.\"Id\" WHERE t.\"Id\" = ? AND "
                                             "((ic.\"Id\" IS NOT NULL AND iv.\"SignedHash\" = 1) OR pc.\"Id\" IS NOT NULL)"),
                              {aSeriesId, aTypeId});
    // No row means that the type needs no code, or that the type or series does not exist; neither
    // is refused here.
    if (!t.next()) {
        t.finish();
        return QString();
    }
    const QString typeCode = t.value(0).toString();
    // Builds the series name as the message shows it: section "A" with year 2025 gives "A2025",
    // and year 0 leaves "A".
    const QString serie = t.value(1).toString() + (aCounterYear ? QString::number(aCounterYear) : QString());
    t.finish();
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"ATCUD\" FROM \"DocSeq\" WHERE \"DocSettId\" = ? AND \"DocSctId\" = ? AND "
                                             "\"DocumentYear\" = ?"),
                              {aTypeId, aSeriesId, aCounterYear});
    const QString code = q.next() ? q.value(0).toString().trimmed() : QString();
    q.finish();
    // A missing numbering row reads as an empty code and is refused like one. A stored "0" counts
    // as no code as well, the same rule that AtSeedSeries and AtNumberingRegistered apply.
    if (!code.isEmpty() && code != QLatin1String("0")) return QString();
    return QStringLiteral("A série %1 de %2 não está registada na AT e não tem código de validação: registe-a em "
                          "\"Séries de Faturação\" antes de emitir documentos nesta série.")
        .arg(serie, typeCode);
}

// Derives the code from a hash of the triple, so repeated seeding gives the same code without
// storing it anywhere first. The dashes keep type 1, series 23 apart from type 12, series 3.
QString DemoValidationCode(qint64 aTypeId, qint64 aSeriesId, int aCounterYear) {
    const QByteArray digest = QCryptographicHash::hash("vantor-demo-at-series-" + QByteArray::number(aTypeId) + "-" +
                                                           QByteArray::number(aSeriesId) + "-" + QByteArray::number(aCounterYear),
                                                       QCryptographicHash::Sha1);
    static const char kChars[] = "BCDFGHJKLMNPQRSTVWXZ23456789";
    QString code;
    // Uses the first eight digest bytes, each reduced to one of 28 characters: byte 226 gives 226
    // % 28 = 2, the letter D. The uchar cast matters where char is signed, since bytes above 127
    // would otherwise pick another character.
    for (int i = 0; i < 8; ++i) code += QLatin1Char(kChars[uchar(digest[i]) % (sizeof(kChars) - 1)]);
    return code;
}

}  // namespace ServerAtSeries

namespace {

qint64 AtSeedKey(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) {
    return ServerKit::FirstKey(aStore, aSql, aValues);
}

// A numbering's state row and the numbering itself (made when missing).
void AtSeedSeries(TServerStore& aStore, qint64 aType, qint64 aSeries, int aYear, int aStatus, const QString& aCode, int aLastNumber,
                  const TDateTime& aStart, const TDateTime& aStateDate, const QString& aEstado, const QString& aWhy) {
    // Type keys may be negative, so only 0 is refused, while a series key must be positive.
    // Seeding relies on this: a type code or second series that was not found arrives as 0 and is
    // skipped.
    if (aType == 0 || aSeries <= 0) return;
    // A numbering of this year registered on its first day starts that day, not tomorrow.
    const TDateTime today = aStore.Now().DatePart();
    // On 1 January 2025 a start of 2 January 2025 becomes 1 January. From the next day on the
    // given date stands, and a start in another year is left alone.
    const TDateTime start = aStart > today && aStart.Year() == today.Year() ? today : aStart;
    // State 2 is cancelled and 3 is finished; both close the numbering and take aStateDate as its
    // closing date.
    const bool closed = aStatus == 2 || aStatus == 3;
    const qint64 seq = AtSeedKey(aStore,
                                 QStringLiteral("SELECT \"Id\" FROM \"DocSeq\" WHERE \"DocSettId\" = ? AND \"DocSctId\" = ? AND \"DocumentYear\" = ?"),
                                 {aType, aSeries, aYear});
    // An existing numbering keeps its last number and start date; aLastNumber and aStart do not
    // reach it. The closing date is set to NULL when the state is an open one.
    if (seq > 0) {
        // A numbering that already has a code (its documents carry it) keeps it.
        aStore.Run(QStringLiteral("UPDATE main.\"DocSeq\" SET \"ATCUD\" = CASE WHEN IFNULL(\"ATCUD\", '') IN ('', '0') THEN ? ELSE \"ATCUD\" END, "
                                  "\"Closed\" = ?, \"CloseDate\" = ? WHERE \"Id\" = ?"),
                   {aCode, closed ? 1 : 0, closed ? QVariant(aStateDate.Ms()) : QVariant(), seq})
            .finish();
    } else {
        TObjectArena arena;
        auto* s = arena.Make<TDocSeq>();
        s->SetDocumentYear(aYear);
        s->SetDocumentNr(aLastNumber);
        s->SetDocumentDate(start);
        s->SetStartDate(start);
        s->SetClosed(closed ? 1 : 0);
        if (closed) s->SetCloseDate(aStateDate);
        s->SetATCUD(aCode);
        s->SetRecVersion(aStore.Now());
        // Standard types have negative keys: the stored rows are linked.
        s->SetDocSettId(dynamic_cast<TDocSett*>(aStore.Load(TDocSett::StaticMeta, aType, arena)));
        s->SetDocSctId(dynamic_cast<TDocSct*>(aStore.Load(TDocSct::StaticMeta, aSeries, arena)));
        // Leaves before the state row is written, so that a missing type or series does not
        // produce an ATSeries row without its numbering.
        if (!s->DocSettId() || !s->DocSctId()) return;
        aStore.Save(s);
    }
    // The UNIQUE triple makes this replace an earlier state row, which gets a new Id; do not keep
    // ATSeries ids across seedings. The expected first use is 1 January of the counter year, or
    // the start date for year 0. The reason column is filled for state 2 and the justification for
    // state 3.
    aStore.Run(QStringLiteral("INSERT OR REPLACE INTO main.\"ATSeries\" (\"DocSettId\", \"DocSctId\", \"DocumentYear\", \"Status\", "
                              "\"DataInicio\", \"DataEstado\", \"DataInicioPrevUtiliz\", \"Estado\", \"MotivoEstado\", \"Justificacao\", "
                              "\"NifComunicou\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {aType, aSeries, aYear, aStatus, start.IsZero() ? QVariant() : QVariant(start.Ms()),
                aStateDate.IsZero() ? QVariant() : QVariant(aStateDate.Ms()), (aYear ? TDateTime::FromDate(aYear, 1, 1) : start).Ms(), aEstado,
                aStatus == 2 ? QStringLiteral("ER") : QString(), aStatus == 3 ? aWhy : QString(), QStringLiteral("509999999")})
        .finish();
}

}  // namespace

namespace {

// Registered: a numbering with a code and its series state, of aYear or
// (aBefore) of any earlier counter year.
bool AtNumberingRegistered(TServerStore& aStore, const ServerAtSeries::TSeriesPair& aPair, int aYear, bool aBefore = false) {
    // Both halves are required: the inner join asks for the state row and the last condition for a
    // real code. The year test is put in as text, but its value stays bound. The earlier-years
    // form leaves out year 0, which is no calendar year.
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT COUNT(*) FROM \"DocSeq\" q JOIN \"ATSeries\" a ON a.\"DocSettId\" = q.\"DocSettId\" AND "
                                             "a.\"DocSctId\" = q.\"DocSctId\" AND a.\"DocumentYear\" = q.\"DocumentYear\" WHERE "
                                             "q.\"DocSettId\" = ? AND q.\"DocSctId\" = ? AND %1 AND IFNULL(q.\"ATCUD\", '') NOT IN ('', '0')")
                                  .arg(aBefore ? QStringLiteral("q.\"DocumentYear\" > 0 AND q.\"DocumentYear\" < ?")
                                               : QStringLiteral("q.\"DocumentYear\" = ?")),
                              {aPair.TypeId, aPair.SeriesId, aYear});
    const bool registered = q.next() && q.value(0).toLongLong() > 0;
    q.finish();
    return registered;
}

}  // namespace

// Continues registrations into a new year: a pair registered in an earlier year gets the
// numberings of aYear - 1 and aYear that it lacks. With aYear 2026 and only 2024 registered, both
// 2025 and 2026 are added; a pair with no earlier registration gets nothing.
void ServerAtSeries::CarryDemoSeries(TServerStore& aStore, int aYear) {
    EnsureTables(aStore);
    const qint64 company = AtSeedKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Company\" ORDER BY \"Id\" LIMIT 1"));
    if (company <= 0) return;
    for (const TSeriesPair& p : SeriesPairs(aStore, company)) {
        // A series that does not restart keeps its one numbering under year 0, so there is nothing
        // to carry over.
        if (p.Supplier() || !p.Enabled || !p.Restarts) continue;
        for (const int year : {aYear - 1, aYear})
            if (!AtNumberingRegistered(aStore, p, year) && AtNumberingRegistered(aStore, p, year, true))
                RegisterNumbering(aStore, p.TypeId, p.SeriesId, year, DemoValidationCode(p.TypeId, p.SeriesId, year));
    }
}

// Registers the enabled customer pairs of the first company. Unlike CarryDemoSeries it needs no
// earlier registration, so it also serves a new database.
void ServerAtSeries::RegisterDemoSeries(TServerStore& aStore) {
    EnsureTables(aStore);
    const qint64 company = AtSeedKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Company\" ORDER BY \"Id\" LIMIT 1"));
    if (company <= 0) return;
    const qint64 first = AtSeedKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"CompanyId\" = ? ORDER BY \"Id\" LIMIT 1"),
                                   {company});
    const TDateTime now = aStore.Now();
    // The demo's history reaches back into last year: both years' numberings.
    for (const TSeriesPair& p : SeriesPairs(aStore, company)) {
        if (p.Supplier() || !p.Enabled) continue;
        // A restarting series gets one numbering for last year and one for this year; any other
        // gets the single numbering of year 0.
        for (const int year : p.Restarts ? QList<int>{now.Year() - 1, now.Year()} : QList<int>{0}) {
            // Skipping registered numberings makes a repeated run harmless: their codes and
            // states, closed ones included, stay as they are.
            if (AtNumberingRegistered(aStore, p, year)) continue;
            // This year's invoice-receipt of the first series has the code the guides show.
            const bool guides = p.SeriesId == first && p.TypeCode == QLatin1String("FR") && (year == 0 || year == now.Year());
            const QString code = guides ? QStringLiteral("JFJ3KS2M") : DemoValidationCode(p.TypeId, p.SeriesId, year);
            RegisterNumbering(aStore, p.TypeId, p.SeriesId, year, code);
        }
    }
}

// Writes an active state with no state date. The start is 2 January of the counter year, or of the
// current year when the counter year is 0. The last number 0 applies only to a numbering that has
// to be created.
void ServerAtSeries::RegisterNumbering(TServerStore& aStore, qint64 aTypeId, qint64 aSeriesId, int aCounterYear, const QString& aCode) {
    EnsureTables(aStore);
    const TDateTime start = TDateTime::FromDate(aCounterYear ? aCounterYear : aStore.Now().Year(), 1, 2);
    AtSeedSeries(aStore, aTypeId, aSeriesId, aCounterYear, 1 /* active */, aCode, 0, start, TDateTime(),
                 QStringLiteral("A"), {});
}

// Seeds the certificate, settings and series states of the first company; without a company only
// the tables are made. Repeated runs keep existing settings and codes, while the state rows named
// below are written afresh.
void ServerAtSeries::SeedDemo(TServerStore& aStore) {
    EnsureTables(aStore);
    const qint64 company = AtSeedKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Company\" ORDER BY \"Id\" LIMIT 1"));
    if (company <= 0) return;
    Certificate(aStore);
    const QString taxNr = [&aStore, company] {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"TaxRegistrationNr\" FROM \"Company\" WHERE \"Id\" = ?"), {company});
        const QString nr = q.next() ? q.value(0).toString() : QString();
        q.finish();
        return nr;
    }();
    TObjectArena arena;
    const struct {
        const char* Field;
        QString Value;
        int Type;
        const char* Description;
    } settings[] = {
        {"ATCertificateFile", (taxNr.isEmpty() ? QStringLiteral("509999990") : taxNr) + QStringLiteral(".pfx"), 0,
         "Ficheiro do certificado da comunicação de séries à AT"},
        {"ATSeriesServiceURL", QStringLiteral("https://localhost:7443/SeriesWSService"), 0, "Endereço do serviço de séries da AT"},
    };
    for (const auto& r : settings) {
        // Existing keys are left alone, so a value changed since the last seeding survives.
        if (AtSeedKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Setting\" WHERE \"KeySection\" = 'R7XVantor' AND \"KeyField\" = ?"),
                      {QString::fromLatin1(r.Field)}) > 0)
            continue;
        auto* s = arena.Make<TSetting>();
        s->SetKeySection(QStringLiteral("R7XVantor"));
        s->SetKeyField(QString::fromLatin1(r.Field));
        s->SetKeyValue(r.Value);
        s->SetKeyValueType(r.Type);
        s->SetEditableByUser(0);
        s->SetDescription(QString::fromUtf8(r.Description));
        s->SetRecVersion(aStore.Now());
        aStore.Save(s);
    }

    const qint64 series = AtSeedKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"CompanyId\" = ? ORDER BY \"Id\" LIMIT 1"),
                                    {company});
    if (series <= 0) return;
    // Gives 0 for an unknown type code, which AtSeedSeries then skips, so the calls below need no
    // checks of their own.
    auto type = [&aStore](const char* aCode) {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = ?"), {QString::fromLatin1(aCode)});
        const qint64 id = q.next() ? q.value(0).toLongLong() : 0;
        q.finish();
        return id;
    };
    const int year = aStore.Now().Year();
    const TDateTime yearStart = TDateTime::FromDate(year, 1, 2);
    const TDateTime lastYearStart = TDateTime::FromDate(year - 1, 1, 2);
    const TDateTime lastYearEnd = TDateTime::FromDate(year - 1, 12, 31);
    // This year's customer series are registered (again: the areas above
    // may have added types or remade numberings); last year's invoices are
    // finished and its receipts (none issued) cancelled.
    RegisterDemoSeries(aStore);
    // May replace the active state that RegisterDemoSeries has just given last year's numbering.
    // The code passed here counts only if the numbering has none yet.
    AtSeedSeries(aStore, type("FT"), series, year - 1, 3, QStringLiteral("KX4P9QTR"), 0, lastYearStart, lastYearEnd,
                 QStringLiteral("F"), QStringLiteral("Fim do ano fiscal"));
    AtSeedSeries(aStore, type("RE"), series, year - 1, 2, QStringLiteral("BN7C2WDZ"), 0, lastYearStart, lastYearEnd,
                 QStringLiteral("N"), {});
    // Purchases: the invoices' series started, the payments' still pending;
    // the second club's invoices of last year finished.
    AtSeedSeries(aStore, type("VFT"), series, year, 1, QStringLiteral("FV2M8LHC"), 0, yearStart, TDateTime(), QStringLiteral("A"), {});
    // The next series of the same company by key, or 0 when there is just one, in which case the
    // call below does nothing.
    const qint64 second = AtSeedKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"CompanyId\" = ? AND \"Id\" <> ? "
                                                           "ORDER BY \"Id\" LIMIT 1"),
                                    {company, series});
    AtSeedSeries(aStore, type("VFT"), second, year - 1, 3, QStringLiteral("HQ6T3NVB"), 0, lastYearStart, lastYearEnd,
                 QStringLiteral("F"), QStringLiteral("Fim do ano fiscal"));
    // Every other numbering of an earlier year (the year's documents of the
    // other demo areas) was finished at its year's end.
    struct TAtPast {
        // Copies of the numberings still without a state. They are read in full before the first
        // write, because AtSeedSeries changes the same two tables the query reads.
        qint64 Type, Series;
        int Year, Last;
        TDateTime Start;
    };
    QList<TAtPast> past;
    {
        // Has to run after the calls above, whose state rows keep their numberings out of this
        // list. In 2025 the range is 1 to 2024, which leaves out the current year and the year 0
        // numberings.
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT q.\"DocSettId\", q.\"DocSctId\", q.\"DocumentYear\", q.\"DocumentNr\", "
                                                 "q.\"StartDate\" FROM \"DocSeq\" q JOIN \"DocSct\" s ON s.\"Id\" = q.\"DocSctId\" "
                                                 "WHERE s.\"CompanyId\" = ? AND q.\"DocumentYear\" BETWEEN 1 AND ? AND NOT EXISTS "
                                                 "(SELECT 1 FROM \"ATSeries\" a WHERE a.\"DocSettId\" = q.\"DocSettId\" AND "
                                                 "a.\"DocSctId\" = q.\"DocSctId\" AND a.\"DocumentYear\" = q.\"DocumentYear\")"),
                                  {company, year - 1});
        while (q.next())
            past << TAtPast{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toInt(), q.value(3).toInt(),
                            q.value(4).isNull() ? TDateTime() : TDateTime::FromMs(q.value(4).toLongLong())};
        q.finish();
    }
    // These numberings exist, so they are closed on 31 December of their own year with their last
    // number unchanged. One without a start date gets 2 January of its year in the state row.
    for (const TAtPast& p : past) {
        // A code of its own, the same at every seeding (a numbering that has one keeps it).
        AtSeedSeries(aStore, p.Type, p.Series, p.Year, 3, DemoValidationCode(p.Type, p.Series, p.Year), p.Last, p.Start.IsZero() ? TDateTime::FromDate(p.Year, 1, 2) : p.Start,
                     TDateTime::FromDate(p.Year, 12, 31), QStringLiteral("F"), QStringLiteral("Fim do ano fiscal"));
    }
}
