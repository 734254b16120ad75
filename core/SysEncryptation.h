#pragma once
// Digest functions of the system. The password scheme rests on two of them:
// the session keeps only MD5(password), and each sign-in sends
// MD5(stored digest + deployment salt), so neither the password nor the stored
// digest travels.

#include <QByteArray>
#include <QString>

class QIODevice;

class TSysEncryptation {
public:
    // 32 upper-case hexadecimal characters of the MD5 of S (one byte per UTF-16
    // code unit; code units from 128 up hash as "?").
    static QString MD5(const QString& S);
    // MD5 of S followed by the deployment salt (EConfigError when the salt is missing).
    static QString MD5WithPassForEncrypt(const QString& S);
    // The 16 raw digest bytes of S.
    static QByteArray MD5_Bytes(const QString& S);
    // Digest of the device's bytes from its current position to its end.
    // EInOutError when the device is not open for reading or a read fails.
    static QString MD5(QIODevice& S);
    // Digest of a file's bytes; EInOutError naming the file when it cannot be read.
    static QString MD5_File(const QString& AFilename);
    // Every UTF-16 code unit complemented; applying it twice gives the input back.
    static QString EnDeCrypt(const QString& Value);

    // The one-byte-per-code-unit form that the digests hash.
    static QByteArray TextToBytes(const QString& S);
};
