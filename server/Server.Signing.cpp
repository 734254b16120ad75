/*
 * Signs issued documents with the server's RSA key and builds the texts derived from them for
 * printing. Sign joins a document's fields with the previous hash, SignText signs that text, and
 * the result goes into the hash record. The key's PEM sits in a file beside the database or, for a
 * database in memory, in a variable of the process, and is made at the first signature that finds
 * none. One mutex guards the key text and its file, another the prepared contexts; neither is
 * taken while the other is held, and since QMutex is not recursive, code holding one must not call
 * a function that takes it.
 */
#include "Server.Signing.h"

#include "DB.Schema.h"
#include "Server.Call.h"
#include "Server.Store.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSqlQuery>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

namespace {

// These deleters free the OpenSSL objects on early returns and throws alike; unique_ptr does not
// call them for a null pointer.
struct TSignBioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
struct TSignKeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct TSignCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using TSignBio = std::unique_ptr<BIO, TSignBioFree>;
using TSignKey = std::unique_ptr<EVP_PKEY, TSignKeyFree>;
using TSignCtx = std::unique_ptr<EVP_MD_CTX, TSignCtxFree>;

// A database in memory keeps its key in the process; the mutex also orders
// the making and reading of key files.
QMutex gSignMemoryMutex;
// Empty until EnsureKey fills it; shared by all in-memory stores of the process and gone when it
// ends, so signatures made in one run do not verify against the key of the next.
QByteArray gSignMemoryKey;

TSignKey SignNewKey() {
    EVP_PKEY* key = EVP_RSA_gen(1024);
    return TSignKey(key);
}

// Writes the key unencrypted, with no cipher or passphrase, since SignReadPrivate supplies none.
// Empty on failure.
QByteArray SignPrivatePem(EVP_PKEY* aKey) {
    TSignBio bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), aKey, nullptr, nullptr, 0, nullptr, nullptr) != 1) return {};
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, so the bytes are copied before the BIO is freed
    // on return.
    const long n = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, int(n));
}

// The BIO reads aPem in place without copying it, so aPem must outlive the BIO. Text that holds no
// readable key gives a null key.
TSignKey SignReadPrivate(const QByteArray& aPem) {
    TSignBio bio(BIO_new_mem_buf(aPem.constData(), int(aPem.size())));
    return TSignKey(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

// Only reads: a key that does not exist yet gives an empty array, and making one is left to
// EnsureKey.
QByteArray SignPrivateOf(const TServerStore& aStore) {
    const QString path = ServerSigning::KeyPath(aStore);
    QMutexLocker lock(&gSignMemoryMutex);
    if (path.isEmpty()) return gSignMemoryKey;
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Always a point and two decimals, whatever the locale: 1234.5 gives "1234.50". A signed text must
// come out identical when it is rebuilt for verification.
QString SignMoney(double aValue) { return QString::number(aValue, 'f', 2); }

// Reading a PEM key costs far more than a signature, and so does setting up
// a signing context: both are made once per key and kept, by its text (a
// store's key never changes once made). Each signature copies the context.
struct TSignPrepared {
    std::shared_ptr<EVP_PKEY> Key;
    std::shared_ptr<EVP_MD_CTX> Context;  // initialised for RSA-SHA1, never updated
};

QMutex gSignCacheMutex;

// Returns a copy whose shared pointers keep the key alive outside the lock. A PEM that cannot be
// read is not stored, so the next call tries it again.
TSignPrepared SignCachedPrivate(const QByteArray& aPem) {
    static QHash<QByteArray, TSignPrepared> keys;
    if (aPem.isEmpty()) return {};
    QMutexLocker lock(&gSignCacheMutex);
    auto it = keys.find(aPem);
    if (it == keys.end()) {
        TSignKey read = SignReadPrivate(aPem);
        if (!read) return {};
        TSignPrepared prepared;
        prepared.Key = std::shared_ptr<EVP_PKEY>(read.release(), TSignKeyFree());
        std::shared_ptr<EVP_MD_CTX> context(EVP_MD_CTX_new(), TSignCtxFree());
        if (context && EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, prepared.Key.get()) == 1)
            prepared.Context = std::move(context);
        // Stored even when its context could not be set up; SignText then initialises one itself
        // from the key.
        it = keys.insert(aPem, prepared);
    }
    return it.value();
}

// The key file's text, read again only when the file is not the one read
// last (another path, size, or modification or change time): a signature
// no longer opens and reads the file each time.
struct TSignFileSeen {
    QString Path;
    qint64 Size = -1;
    QDateTime Modified, Changed;
    QByteArray Pem;
};

QByteArray SignPrivateOfFile(const QString& aPath) {
    static TSignFileSeen seen;
    const QFileInfo info(aPath);
    if (!info.exists()) return {};
    const qint64 size = info.size();
    // Size and times are taken before the file is read. If it changes in between, the newer text
    // is kept under the older stamps, and the next call sees a difference and reads again.
    const QDateTime modified = info.lastModified(), changed = info.metadataChangeTime();
    QMutexLocker lock(&gSignMemoryMutex);
    // An empty text never counts as a hit, so a file found empty is read again. There is a single
    // slot: calls alternating between two databases reload each time.
    if (seen.Path == aPath && seen.Size == size && seen.Modified == modified && seen.Changed == changed && !seen.Pem.isEmpty())
        return seen.Pem;
    QFile f(aPath);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray pem = f.readAll();
    seen = TSignFileSeen{aPath, size, modified, changed, pem};
    return pem;
}

}  // namespace

namespace ServerSigning {

// The multi-argument arg() fills all places in one pass, so a "%1" inside a document number stays
// as it is. With a total of 123.5 and no previous hash the text ends in ";123.50;".
QString SignedText(TDateTime aDocumentDate, TDateTime aSystemEntry, const QString& aDocumentNo, double aGrossTotal,
                   const QString& aPreviousHash) {
    return QStringLiteral("%1;%2;%3;%4;%5")
        .arg(aDocumentDate.ToQDateTime().toString(QStringLiteral("yyyy-MM-dd")),
             aSystemEntry.ToQDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")), aDocumentNo, SignMoney(aGrossTotal),
             aPreviousHash);
}

// An empty path means the key lives in memory. Otherwise the file follows the database's name:
// "club.db" gives "club.db.signing-key.pem", and a database moved without it gets a new key.
QString KeyPath(const TServerStore& aStore) {
    const QString db = aStore.Database().databaseName();
    if (db.isEmpty() || db == QLatin1String(":memory:") || db.startsWith(QLatin1String("file::memory:"))) return {};
    return db + QStringLiteral(".signing-key.pem");
}

bool EnsureKey(const TServerStore& aStore) {
    const QString path = KeyPath(aStore);
    // One maker at a time: a worker never reads a key file another is still writing.
    QMutexLocker lock(&gSignMemoryMutex);
    if (path.isEmpty()) {
        if (gSignMemoryKey.isEmpty()) {
            const TSignKey key = SignNewKey();
            if (key) gSignMemoryKey = SignPrivatePem(key.get());
        }
        return !gSignMemoryKey.isEmpty();
    }
    if (QFileInfo::exists(path)) return true;
    const TSignKey key = SignNewKey();
    if (!key) return false;
    const QByteArray pem = SignPrivatePem(key.get());
    QFile f(path);
    // Owner-only from the start: never readable by others, not even for a moment.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) return QFileInfo::exists(path);
    return f.write(pem) == pem.size() && f.flush();
}

// Derived from the private key on each call; empty while no key has been made.
QByteArray PublicKeyPem(const TServerStore& aStore) {
    const TSignKey key = SignReadPrivate(SignPrivateOf(aStore));
    if (!key) return {};
    TSignBio bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key.get()) != 1) return {};
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, int(n));
}

QString SignText(const TServerStore& aStore, const QString& aText) {
    const QString path = KeyPath(aStore);
    // A key file read as it is now: made first when it is missing.
    QByteArray pem = path.isEmpty() ? QByteArray() : SignPrivateOfFile(path);
    // Empty for a database in memory as well as for a missing or unreadable file. If the second
    // read is empty too, SignCachedPrivate returns no key and the next check throws.
    if (pem.isEmpty()) {
        if (!EnsureKey(aStore)) throw EServerReply(500, QStringLiteral("O servidor não tem chave de assinatura."));
        pem = path.isEmpty() ? SignPrivateOf(aStore) : SignPrivateOfFile(path);
    }
    const TSignPrepared prepared = SignCachedPrivate(pem);
    if (!prepared.Key) throw EServerReply(500, QStringLiteral("A chave de assinatura do servidor não pode ser lida."));
    const QByteArray data = aText.toUtf8();
    TSignCtx ctx(EVP_MD_CTX_new());
    bool ready = false;
    if (ctx && prepared.Context) {
        // The lock covers only the copying of the shared context; the signing runs outside it, on
        // this call's own copy.
        QMutexLocker lock(&gSignCacheMutex);
        ready = EVP_MD_CTX_copy_ex(ctx.get(), prepared.Context.get()) == 1;
    }
    if (ctx && !ready) ready = EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, prepared.Key.get()) == 1;
    size_t length = 0;
    // With a null buffer this call only asks for the largest signature size; the next one signs
    // and sets the real length.
    if (!ready || EVP_DigestSign(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size())) != 1)
        throw EServerReply(500, QStringLiteral("Falha ao assinar o documento."));
    QByteArray signature(qsizetype(length), '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size())) != 1)
        throw EServerReply(500, QStringLiteral("Falha ao assinar o documento."));
    signature.resize(qsizetype(length));
    return QString::fromLatin1(signature.toBase64());
}

bool Verify(const QByteArray& aPublicPem, const QString& aText, const QString& aSignature) {
    TSignBio bio(BIO_new_mem_buf(aPublicPem.constData(), int(aPublicPem.size())));
    const TSignKey key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key) return false;
    const QByteArray data = aText.toUtf8(), signature = QByteArray::fromBase64(aSignature.toLatin1());
    TSignCtx ctx(EVP_MD_CTX_new());
    // OpenSSL answers 0 for a mismatch and may answer a negative value for an error, so only
    // exactly 1 counts as verified.
    return ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha1(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()), size_t(signature.size()),
                            reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size())) == 1;
}

// Date, system entry, number and gross total must be final before this call: changing one
// afterwards makes the stored hash fail verification. It sets fields on aHash and saves nothing.
void Sign(TServerStore& aStore, TInvHash& aHash, const TInvoice& aInvoice, const QString& aPrevious) {
    const QString hash = SignText(
        aStore, SignedText(aInvoice.DocumentDate(), aInvoice.SystemEntry(), aInvoice.DocumentNo(), aInvoice.GrossTotal(), aPrevious));
    aHash.SetHash(hash);
    aHash.SetHashControl(QStringLiteral("1"));
    // Takes the 1st, 11th, 21st and 31st characters. A 1024-bit key gives 128 bytes, 172
    // characters in Base64, so these positions exist.
    aHash.SetHashPrint(QString(hash[0]) + hash[10] + hash[20] + hash[30]);
}

// Number 12 gives "ABCD-12" with the code "ABCD", and "0-12" without a code.
QString Atcud(const QString& aValidationCode, int aNumber) {
    return (aValidationCode.isEmpty() ? QStringLiteral("0") : aValidationCode) + QLatin1Char('-') + QString::number(aNumber);
}

QString QrCodeText(const TQrFields& f) {
    QStringList parts;
    const auto add = [&parts](const char* aKey, const QString& aValue) { parts << QString::fromLatin1(aKey) + QLatin1Char(':') + aValue; };
    add("A", f.IssuerTaxNr);
    add("B", f.CustomerTaxNr.isEmpty() ? QStringLiteral("999999990") : f.CustomerTaxNr);
    add("C", f.CustomerCountry);
    add("D", f.DocType);
    add("E", f.Status);
    add("F", f.Date.ToQDateTime().toString(QStringLiteral("yyyyMMdd")));
    add("G", f.DocumentNo);
    add("H", f.Atcud);
    add("I1", f.TaxRegion);
    if (f.ExemptBase != 0) add("I2", SignMoney(f.ExemptBase));
    // A rate's base and tax are written as a pair when either is not zero: a base of 100 with a
    // tax of 6 gives "I3:100.00*I4:6.00". The totals N and O are written even when zero.
    if (f.ReducedBase != 0 || f.ReducedTax != 0) {
        add("I3", SignMoney(f.ReducedBase));
        add("I4", SignMoney(f.ReducedTax));
    }
    if (f.MiddleBase != 0 || f.MiddleTax != 0) {
        add("I5", SignMoney(f.MiddleBase));
        add("I6", SignMoney(f.MiddleTax));
    }
    if (f.NormalBase != 0 || f.NormalTax != 0) {
        add("I7", SignMoney(f.NormalBase));
        add("I8", SignMoney(f.NormalTax));
    }
    add("N", SignMoney(f.TotalTax));
    add("O", SignMoney(f.GrossTotal));
    if (f.Withholding != 0) add("P", SignMoney(f.Withholding));
    add("Q", f.HashPrint);
    // Four digits, as the published layout has it.
    add("R", QStringLiteral("%1").arg(f.Certificate, 4, 10, QLatin1Char('0')));
    return parts.join(QLatin1Char('*'));
}

QString CertifiedProgramText(const QString& aQrCodeText) {
    const QString words = QStringLiteral("Processado por programa certificado");
    for (const QString& part : aQrCodeText.split(QLatin1Char('*'))) {
        if (!part.startsWith(QLatin1String("R:"))) continue;
        bool number = false;
        // Read as decimal despite leading zeros: "R:0042" gives "n.º 42/AT", while "R:0000" leaves
        // the words without a number.
        const int certificate = part.mid(2).toInt(&number);
        if (number && certificate > 0) return words + QStringLiteral(" n.º %1/AT").arg(certificate);
    }
    return words;
}

}  // namespace ServerSigning
