#pragma once
// Certified signing of sales documents on the stand-in: RSA-SHA1 over
// "date;entry time;number;gross total;previous hash" of the document's
// numbering (type and series, and year when the series restarts), with a
// demo key made at seeding beside the database (owner-only). The printed
// parts: HashPrint (characters 1, 11, 21 and 31 of the signature), ATCUD
// ("<validation code>-<number>") and the fiscal QR code's text.

#include "Sys.DateTime.h"

#include <QByteArray>
#include <QString>

class TInvHash;
class TInvoice;
class TServerStore;

namespace ServerSigning {

// The text that is signed.
QString SignedText(TDateTime aDocumentDate, TDateTime aSystemEntry, const QString& aDocumentNo, double aGrossTotal,
                   const QString& aPreviousHash);
// The path of the demo key of a database (beside it; empty for one in memory).
QString KeyPath(const TServerStore& aStore);
// Makes the demo key when the database has none (0600). False when it cannot.
bool EnsureKey(const TServerStore& aStore);
// The public key (PEM) of the store's demo key; empty when there is none.
QByteArray PublicKeyPem(const TServerStore& aStore);
// Base 64 RSA-SHA1 signature of aText; EServerReply 500 without a key.
QString SignText(const TServerStore& aStore, const QString& aText);
// Whether aSignature (base 64) is aText's under the public key aPublicPem.
bool Verify(const QByteArray& aPublicPem, const QString& aText, const QString& aSignature);

// Signs a document being saved: the hash of the previous document of its
// numbering chained in, HashControl "1", HashPrint. The numbering's
// validation code is the tax authority's (ServerAtSeries); none is made here.
void Sign(TServerStore& aStore, TInvHash& aHash, const TInvoice& aInvoice, const QString& aPrevious);

// "<code>-<number>"; "0-<number>" while the numbering has no code.
QString Atcud(const QString& aValidationCode, int aNumber);

// The QR code's fields, in the tax authority's published layout.
struct TQrFields {
    QString IssuerTaxNr, CustomerTaxNr, CustomerCountry = QStringLiteral("PT"), DocType, Status = QStringLiteral("N");
    TDateTime Date;
    QString DocumentNo, Atcud, TaxRegion = QStringLiteral("PT");
    double ExemptBase = 0;
    double ReducedBase = 0, ReducedTax = 0, MiddleBase = 0, MiddleTax = 0, NormalBase = 0, NormalTax = 0;
    double TotalTax = 0, GrossTotal = 0, Withholding = 0;
    QString HashPrint;
    // The program's certification number (ServerAtSeries::SoftwareCertificateNumber).
    int Certificate = 0;
};
QString QrCodeText(const TQrFields& aFields);
// The words printed after HashPrint, with the program's certification
// number read from the document's QR code text (its "R" field), so that the
// print, the QR code and the SAF-T file name one number: "Processado por
// programa certificado n.º 9999/AT" (without a number when the text has none).
QString CertifiedProgramText(const QString& aQrCodeText);

}  // namespace ServerSigning
