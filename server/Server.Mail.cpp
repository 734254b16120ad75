#include "Server.Mail.h"

#include "Server.Call.h"
#include "Server.Options.h"
#include "Server.Service.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

QByteArray HeaderValue(const QString& aText) {
    QString t = aText;
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.simplified().toUtf8();
}

// A file name in a header: a bare name without quotes or separators.
QByteArray AttachmentName(const QString& aName) {
    QString t = QFileInfo(aName).fileName();
    t.remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
    return HeaderValue(t.isEmpty() ? QStringLiteral("anexo") : t);
}

QByteArray Base64Lines(const QByteArray& aData) {
    const QByteArray b64 = aData.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < b64.size(); i += 76) out += b64.mid(i, 76) + "\r\n";
    return out;
}

}  // namespace

QString OutboxFolder(const TServerOptions& aOptions) {
    QString folder = aOptions.Outbox;
    if (folder.isEmpty()) folder = QFileInfo(aOptions.Database).absoluteDir().filePath(QStringLiteral("outbox"));
    if (!QDir().mkpath(folder)) return QString();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

namespace {
QString OutboxFileName(const QString& aPrefix, const QString& aSuffix) {
    return QStringLiteral("%1%2-%3%4")
        .arg(aPrefix, QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
        .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'))
        .arg(aSuffix);
}
}  // namespace

bool WriteOutboxFile(const TServerOptions& aOptions, const QString& aPrefix, const QString& aSuffix, const QByteArray& aContent) {
    const QString folder = OutboxFolder(aOptions);
    if (folder.isEmpty()) return false;
    QFile f(QDir(folder).filePath(OutboxFileName(aPrefix, aSuffix)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) return false;
    return f.write(aContent) == aContent.size();
}

void SendOutboxMail(TCallContext& c, const TOutboxMail& aMail) {
    const QString failed = QStringLiteral("Não foi possível enviar o email.");
    const QString folder = OutboxFolder(c.Service.Options());
    if (folder.isEmpty()) throw EServerReply(500, failed);
    QFile f(QDir(folder).filePath(OutboxFileName(QString(), QStringLiteral(".eml"))));
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw EServerReply(500, failed);
    const QByteArray bodyType = aMail.Html ? "text/html" : "text/plain";
    QByteArray text = "To: " + HeaderValue(aMail.To) + "\r\nSubject: " + HeaderValue(aMail.Subject) + "\r\nMIME-Version: 1.0\r\n";
    if (aMail.Attachments.isEmpty()) {
        text += "Content-Type: " + bodyType + "; charset=UTF-8\r\n\r\n" + aMail.Body.toUtf8() + "\r\n";
    } else {
        const QByteArray boundary = "=_" + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        text += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
        text += "--" + boundary + "\r\nContent-Type: " + bodyType + "; charset=UTF-8\r\n\r\n" + aMail.Body.toUtf8() + "\r\n";
        for (const TOutboxAttachment& a : aMail.Attachments) {
            text += "--" + boundary + "\r\nContent-Type: " + a.ContentType + "\r\nContent-Transfer-Encoding: base64\r\n" +
                    "Content-Disposition: attachment; filename=\"" + AttachmentName(a.FileName) + "\"\r\n\r\n" +
                    Base64Lines(a.Content);
        }
        text += "--" + boundary + "--\r\n";
    }
    if (f.write(text) != text.size()) throw EServerReply(500, failed);
}
