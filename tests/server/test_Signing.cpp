// Certified signing on the stand-in: the demo key is made beside the
// database, owner-only; three documents signed in a chain each verify with
// the public key and the previous signature; an altered stored document
// (its total, its number, the chain's order) no longer verifies; the
// printed parts (HashPrint, ATCUD, the QR code's fields) follow the document.

#include "Server.AtSeries.h"
#include "Server.Signing.h"
#include "Server.Store.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TSignedDoc {
    TDateTime Date, Entry;
    QString No;
    double Gross;
    QString Hash;
};

TEST(ServerSigning, ChainVerifiesAndAlterationsBreakIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TServerStore store(dir.filePath(QStringLiteral("demo.sqlite")));
    ASSERT_TRUE(ServerSigning::EnsureKey(store));
    const QString keyPath = ServerSigning::KeyPath(store);
    EXPECT_EQ(QFileInfo(keyPath).absolutePath(), QFileInfo(dir.filePath(QStringLiteral("demo.sqlite"))).absolutePath());
    EXPECT_EQ(QFile::permissions(keyPath) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFileDevice::Permissions())
        << "the key is the owner's alone";
    // A second start keeps the key.
    QFile k1(keyPath);
    ASSERT_TRUE(k1.open(QIODevice::ReadOnly));
    const QByteArray key = k1.readAll();
    ASSERT_TRUE(ServerSigning::EnsureKey(store));
    QFile k2(keyPath);
    ASSERT_TRUE(k2.open(QIODevice::ReadOnly));
    EXPECT_EQ(k2.readAll(), key);

    const QByteArray pub = ServerSigning::PublicKeyPem(store);
    ASSERT_TRUE(pub.startsWith("-----BEGIN PUBLIC KEY-----"));

    QList<TSignedDoc> docs;
    QString previous = QStringLiteral("0");
    for (int n = 1; n <= 3; ++n) {
        TSignedDoc d{TDateTime::EncodeDateTime(2026, 3, n, 0, 0, 0, 0), TDateTime::EncodeDateTime(2026, 3, n, 10, 15, n, 0),
                     QStringLiteral("FR C12026/%1").arg(n), 10.0 * n + 0.5, {}};
        d.Hash = ServerSigning::SignText(store, ServerSigning::SignedText(d.Date, d.Entry, d.No, d.Gross, previous));
        previous = d.Hash;
        docs << d;
    }
    const auto verifies = [&pub](const TSignedDoc& d, const QString& aPrevious) {
        return ServerSigning::Verify(pub, ServerSigning::SignedText(d.Date, d.Entry, d.No, d.Gross, aPrevious), d.Hash);
    };
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(verifies(docs[i], i ? docs[i - 1].Hash : QStringLiteral("0"))) << i;

    TSignedDoc altered = docs[1];
    altered.Gross += 0.01;
    EXPECT_FALSE(verifies(altered, docs[0].Hash)) << "a changed total";
    altered = docs[1];
    altered.No = QStringLiteral("FR C12026/9");
    EXPECT_FALSE(verifies(altered, docs[0].Hash)) << "a changed number";
    EXPECT_FALSE(verifies(docs[2], docs[0].Hash)) << "a document left out of the chain";
    altered = docs[1];
    altered.Hash[5] = altered.Hash[5] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_FALSE(verifies(altered, docs[0].Hash)) << "a changed signature";
}

// The key is read from its file once and each signature copies a prepared
// context: the signature is still the one OpenSSL makes from the file's key
// (RSA-SHA1 signatures are deterministic), and a key file made anew (the
// old one removed) signs with the new key from the next document on.
TEST(ServerSigning, SignaturesFollowTheKeyFileAsItIsNow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TServerStore store(dir.filePath(QStringLiteral("demo.sqlite")));
    ASSERT_TRUE(ServerSigning::EnsureKey(store));
    const QString keyPath = ServerSigning::KeyPath(store);
    const QString text = QStringLiteral("2026-01-05;2026-01-05T10:15:00;FR C12026/1;24.60;0");
    const auto opensslSignature = [&dir, &keyPath, &text]() -> QString {
        QFile input(dir.filePath(QStringLiteral("text")));
        if (!input.open(QIODevice::WriteOnly)) return {};
        input.write(text.toUtf8());
        input.close();
        QProcess p;
        p.start(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha1"), QStringLiteral("-sign"), keyPath, input.fileName()});
        if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
        return QString::fromLatin1(p.readAllStandardOutput().toBase64());
    };
    const QString first = ServerSigning::SignText(store, text);
    const QString expected = opensslSignature();
    ASSERT_FALSE(expected.isEmpty()) << "openssl signs";
    EXPECT_EQ(first, expected);
    EXPECT_EQ(ServerSigning::SignText(store, text), expected) << "the second signature, from the kept key";

    ASSERT_TRUE(QFile::remove(keyPath));
    ASSERT_TRUE(ServerSigning::EnsureKey(store));
    const QString renewed = ServerSigning::SignText(store, text);
    EXPECT_NE(renewed, first);
    EXPECT_EQ(renewed, opensslSignature());
    EXPECT_TRUE(ServerSigning::Verify(ServerSigning::PublicKeyPem(store), text, renewed));
}

TEST(ServerSigning, PrintedParts) {
    EXPECT_EQ(ServerSigning::Atcud(QStringLiteral("JFJ3KS2M"), 7), QStringLiteral("JFJ3KS2M-7"));
    EXPECT_EQ(ServerSigning::Atcud(QString(), 7), QStringLiteral("0-7"));
    // The demo's own codes: the same at every seeding, one per numbering.
    const QString code = ServerAtSeries::DemoValidationCode(-1, 3, 2026);
    EXPECT_EQ(code.size(), 8);
    EXPECT_EQ(code, ServerAtSeries::DemoValidationCode(-1, 3, 2026));
    EXPECT_NE(code, ServerAtSeries::DemoValidationCode(-1, 3, 2025));

    ServerSigning::TQrFields f;
    f.IssuerTaxNr = QStringLiteral("509999999");
    f.DocType = QStringLiteral("FR");
    f.Date = TDateTime::EncodeDateTime(2026, 3, 5, 0, 0, 0, 0);
    f.DocumentNo = QStringLiteral("FR C12026/7");
    f.Atcud = QStringLiteral("JFJ3KS2M-7");
    f.NormalBase = 20;
    f.NormalTax = 4.6;
    f.TotalTax = 4.6;
    f.GrossTotal = 24.6;
    f.HashPrint = QStringLiteral("AbCd");
    EXPECT_EQ(ServerSigning::QrCodeText(f),
              QStringLiteral("A:509999999*B:999999990*C:PT*D:FR*E:N*F:20260305*G:FR C12026/7*H:JFJ3KS2M-7*I1:PT*I7:20.00*I8:4.60*"
                             "N:4.60*O:24.60*Q:AbCd*R:0000"));
    // R is the certification number in four digits; C the customer's country.
    const struct {
        int Certificate;
        const char* Country;
        const char* R;
        const char* C;
        const char* Printed;  // the words beside HashPrint: the same number
    } cases[] = {{9999, "PT", "*R:9999", "*C:PT*", "Processado por programa certificado n.º 9999/AT"},
                 {42, "ES", "*R:0042", "*C:ES*", "Processado por programa certificado n.º 42/AT"},
                 {0, "FR", "*R:0000", "*C:FR*", "Processado por programa certificado"}};
    for (const auto& c : cases) {
        f.Certificate = c.Certificate;
        f.CustomerCountry = QString::fromLatin1(c.Country);
        const QString text = ServerSigning::QrCodeText(f);
        EXPECT_TRUE(text.endsWith(QLatin1String(c.R))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.C))) << text.toStdString();
        EXPECT_EQ(ServerSigning::CertifiedProgramText(text), QString::fromUtf8(c.Printed));
    }
    EXPECT_EQ(ServerSigning::CertifiedProgramText(QString()), QStringLiteral("Processado por programa certificado"));
}

}  // namespace
