#pragma once
// What the tax-authority series methods and their demo data share: the
// server's own tables of the series' state and of the certificate, and the
// throw-away certificate itself.

#include <QByteArray>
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
// The demo's series: the first series of the first company registered for
// the invoice-receipt this year, finished and cancelled numberings of last
// year, a supplier series active and one pending (the rest pending), the
// certificate and the settings of the exchange.
void SeedDemo(TServerStore& aStore);
}  // namespace ServerAtSeries
