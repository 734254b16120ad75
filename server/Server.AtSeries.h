#pragma once
// What the tax-authority series methods and their demo data share: the
// server's own tables of the series' state and of the certificate, and the
// throw-away certificate itself.

#include <QByteArray>
#include <QList>
#include <QString>

class TServerStore;

namespace ServerAtSeries {

// The tables "ATSeries" (a series' state per numbering key: type, series,
// counter year) and "ATCertificate", made when missing.
void EnsureTables(TServerStore& aStore);

// The company setting that protects the certificate ("Company",
// "ATCertificatePassword"), made when missing: 12 letters, digits and
// underscores from the system's generator. Never logged.
QString CertificatePassword(TServerStore& aStore);

// The PKCS#12 the program signs with: a throw-away P-256 key and its
// self-signed certificate, protected by the setting; made once and kept.
QByteArray Certificate(TServerStore& aStore);

// A PKCS#12 of a new key and certificate (empty when OpenSSL fails).
QByteArray MakePkcs12(const QString& aPassword, const QString& aCommonName);

}  // namespace ServerAtSeries

namespace ServerAtSeries {

// A pair of a document type and a series that has tax-authority series:
// the signed sales types and the receipt types (customer series), the
// purchase and supplier-payment types (supplier series).
struct TSeriesPair {
    qint64 TypeId = 0, SeriesId = 0;
    QString TypeCode, TypeName, SectionCode, SeriesName, ClubName;
    int Kind = 0;  // 0 sales invoices, 1 receipts, 2 purchases, 3 supplier payments
    bool Restarts = true;
    bool Enabled = true;
    qint64 ClubId = 0, CompanyId = 0;
    bool Supplier() const { return Kind >= 2; }
    QString Serie(int aCounterYear) const { return SectionCode + (aCounterYear ? QString::number(aCounterYear) : QString()); }
};
// The company's pairs, customer series first.
QList<TSeriesPair> SeriesPairs(TServerStore& aStore, qint64 aCompanyId);

// The certification number of the invoicing program: the module setting
// "SoftwareCertificateNumber" (0 when missing). The QR code, the SAF-T
// header and the series list all read this one.
int SoftwareCertificateNumber(TServerStore& aStore);

// Why a document of the type cannot be issued in the numbering (type,
// series, counter year): a customer series (a signed sales type or a
// receipt type) whose numbering has no validation code from the tax
// authority, because it was never registered. Empty when it can.
QString ValidationCodeRefusal(TServerStore& aStore, qint64 aTypeId, qint64 aSeriesId, int aCounterYear);

// A numbering (type, series, counter year) registered with the tax
// authority under aCode: made when missing (number 0), the code written
// where it has none, its series state active. For the demo and for tests
// of a club's own series; the series screen is the way of a real one.
void RegisterNumbering(TServerStore& aStore, qint64 aTypeId, qint64 aSeriesId, int aCounterYear, const QString& aCode);

// The demo company's customer series of the current counter year registered
// (an active series with a code of the demo's own making, the numbering
// made when missing); a numbering that has a code keeps it. Runs before the
// demo's sales are issued and again after the areas that add types.
void RegisterDemoSeries(TServerStore& aStore);
// The numberings of aYear and the year before of every demo customer series
// that restarts each year and was registered in an earlier year, registered
// as the demo's seed registers its own (a numbering that has a code keeps
// it); a series the demo never registered stays as it is. The stand-in runs
// it at each start of a demo database, whose data is made around a day that
// may lie in an earlier year: documents of the new year are issued in
// registered numberings then too.
void CarryDemoSeries(TServerStore& aStore, int aYear);
// A validation code of the demo's own making for a numbering (8 letters and
// digits, the same at every seeding): never one the tax authority gave.
QString DemoValidationCode(qint64 aTypeId, qint64 aSeriesId, int aCounterYear);

// The demo's series: every customer series of this year registered (the
// first series' invoice-receipt with a fixed code), finished and cancelled
// numberings of last year, a supplier series active and one pending, the
// certificate and the settings of the exchange.
void SeedDemo(TServerStore& aStore);
}  // namespace ServerAtSeries
