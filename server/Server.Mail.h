#pragma once
// The server has no mail server: what it sends is written to its outbox
// folder (--outbox, or "outbox" beside the database), one .eml file per
// message, readable by its owner only.

#include <QByteArray>
#include <QList>
#include <QString>

struct TCallContext;
struct TServerOptions;

struct TOutboxAttachment {
    QString FileName;
    QByteArray Content;
    QByteArray ContentType = QByteArrayLiteral("application/octet-stream");
};

struct TOutboxMail {
    QString To;
    QString Subject;
    QString Body;
    bool Html = false;
    QList<TOutboxAttachment> Attachments;
};

// Writes the message; a 500 "Não foi possível enviar o email." when the
// folder or the file cannot be made. Header values lose their line breaks,
// so nothing typed can add a header.
void SendOutboxMail(TCallContext& c, const TOutboxMail& aMail);

// The outbox folder of the options (made, owner only); empty when it cannot be made.
QString OutboxFolder(const TServerOptions& aOptions);
// A file of the server's own in the outbox (readable by its owner only),
// named aPrefix, a time stamp and a random part, with aSuffix; false when
// it cannot be written.
bool WriteOutboxFile(const TServerOptions& aOptions, const QString& aPrefix, const QString& aSuffix, const QByteArray& aContent);
