/*
 * Hashes text, open devices and files with MD5 and writes the digest as upper-case hexadecimal.
 * Text is first reduced to one byte per UTF-16 code unit, while devices and files share one
 * chunked read loop. The password form appends the deployment salt and then takes the plain text
 * path. Nothing is kept between calls.
 */
#include "SysEncryptation.h"

#include "Sys.Deployment.h"
#include "Sys.Exceptions.h"

#include <QCryptographicHash>
#include <QFile>
#include <QIODevice>

namespace {
QString hexUpper(const QByteArray& aDigest) { return QString::fromLatin1(aDigest.toHex().toUpper()); }

// Shared by the device and file forms; aName only serves the error text.
QString digestDevice(QIODevice& aDevice, const QString& aName) {
    if (!aDevice.isOpen() || !aDevice.isReadable())
        throw EInOutError(QStringLiteral("Não é possível ler \"%1\": não está aberto para leitura.").arg(aName));
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        // Reads in 64 KiB pieces, so memory use doesn't grow with the size of the file.
        const qint64 n = aDevice.read(buffer.data(), buffer.size());
        if (n < 0)
            throw EInOutError(QStringLiteral("Erro ao ler \"%1\": %2").arg(aName, aDevice.errorString()));
        if (n == 0) break;
        hash.addData(QByteArrayView(buffer.constData(), n));
    }
    return hexUpper(hash.result());
}
}  // namespace

QByteArray TSysEncryptation::TextToBytes(const QString& S) {
    QByteArray bytes;
    bytes.reserve(S.size());
    for (const QChar c : S) {
        const char16_t u = c.unicode();
        // One byte per code unit keeps the length: "aço" hashes as "a?o", and a surrogate pair
        // gives two "?".
        bytes.append(u < 128 ? char(u) : '?');
    }
    return bytes;
}

QByteArray TSysEncryptation::MD5_Bytes(const QString& S) {
    return QCryptographicHash::hash(TextToBytes(S), QCryptographicHash::Md5);
}

QString TSysEncryptation::MD5(const QString& S) { return hexUpper(MD5_Bytes(S)); }

QString TSysEncryptation::MD5WithPassForEncrypt(const QString& S) {
    return MD5(S + TSysDeployment::GetInstance().PasswordSalt());
}

QString TSysEncryptation::MD5(QIODevice& S) { return digestDevice(S, QStringLiteral("fluxo de dados")); }

QString TSysEncryptation::MD5_File(const QString& AFilename) {
    QFile file(AFilename);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(
            QStringLiteral("Não foi possível abrir o ficheiro \"%1\": %2").arg(AFilename, file.errorString()));
    return digestDevice(file, AFilename);
}

QString TSysEncryptation::EnDeCrypt(const QString& Value) {
    QString result(Value.size(), Qt::Uninitialized);
    // Subtracting from 0xFFFF flips all sixteen bits: "A" (0x0041) becomes 0xFFBE, and 0xFFFF -
    // 0xFFBE is 0x0041 again.
    for (qsizetype i = 0; i < Value.size(); ++i) result[i] = QChar(char16_t(0xFFFF - Value[i].unicode()));
    return result;
}
