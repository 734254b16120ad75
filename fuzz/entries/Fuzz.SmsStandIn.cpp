// The SMS gateway stand-in on the bytes of one connection: the request head
// and body as the stand-ins' HTTP front reads them (StandIn.Http.h), then the
// answer to what was read, from a gateway whose
// account starts with a known balance. A complete request holds its whole
// body; every answer is JSON or readable XML; the balance never goes below
// zero and, with what the deliveries took, always adds up to the start.

#include "Fuzz.Targets.h"

#include "SMS.StandIn.h"

#include <QJsonDocument>
#include <QXmlStreamReader>

#include <memory>

namespace Fuzz {

int SmsStandIn(const uint8_t* aData, size_t aSize) {
    constexpr qint64 kStart = 1000000;
    static const std::unique_ptr<TSmsStandIn> made = [] {
        auto g = std::make_unique<TSmsStandIn>();
        g->AddAccount(QStringLiteral("demo-sms"), QStringLiteral("demo-sms-pass"), kStart);
        return g;
    }();
    TSmsStandIn& gateway = *made;
    const QByteArray bytes(reinterpret_cast<const char*>(aData), qsizetype(aSize));
    TStandInRequest request;
    if (ParseStandInRequest(bytes, TSmsStandIn::kMaxRequest, request) != TStandInParse::Complete) return 0;
    Require(request.Body.size() <= TSmsStandIn::kMaxRequest, "a complete body within the limit");
    Require(bytes.mid(bytes.indexOf("\r\n\r\n") + 4).startsWith(request.Body), "the body follows the head");
    const TStandInReply reply = gateway.Answer(request);
    Require(reply.Status >= 200 && reply.Status < 600, "a status");
    if (reply.ContentType.startsWith("text/xml")) {
        QXmlStreamReader xml(reply.Body);
        while (!xml.atEnd()) xml.readNext();
        Require(!xml.hasError(), "the answer is readable XML", QString::fromUtf8(reply.Body.left(200)));
    } else {
        Require(QJsonDocument::fromJson(reply.Body).isObject(), "the answer is a JSON object", QString::fromUtf8(reply.Body.left(200)));
    }
    const qint64 balance = gateway.Balance(QStringLiteral("demo-sms")).value_or(-1);
    Require(balance >= 0, "the balance never goes below zero");
    qint64 taken = 0;
    for (const TSmsDelivery& d : gateway.Deliveries()) taken += d.Credits;
    Require(balance + taken == kStart, "the balance and what was taken add up to the start");
    return 0;
}

}  // namespace Fuzz
