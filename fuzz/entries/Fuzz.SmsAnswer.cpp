// The readers of the SMS gateway's answers: the first input byte picks the
// reader (the stand-in server's sender on a delivery answer, with the status
// of the second byte; the program's SOAP readers of the balance and of the
// count), the rest is the body. A delivery answer refused whole always says
// why and only for a status other than 2xx; the SOAP readers give a result
// or raise the gateway error, nothing else.

#include "Fuzz.Targets.h"

#include "Server.Messaging.h"
#include "remoteusendit.h"

namespace Fuzz {

int SmsAnswer(const uint8_t* aData, size_t aSize) {
    TInput in{aData, aSize};
    const uint8_t reader = in.Byte() % 3;
    static const int kStatuses[] = {200, 202, 204, 400, 401, 402, 500, 503};
    const int status = kStatuses[in.Byte() % 8];
    const QByteArray body = in.Rest();
    if (reader == 0) {
        const TDeliveryReply r = ReadDeliveryReply(status, body);
        Require(r.AllRefused == (status < 200 || status > 299), "refused whole exactly for a status other than 2xx");
        Require(!r.AllRefused || !r.Reason.trimmed().isEmpty(), "a batch refused whole says why");
        for (auto it = r.Refused.cbegin(); it != r.Refused.cend(); ++it)
            Require(!it.value().trimmed().isEmpty(), "a refused message says why", QString::number(it.key()));
        return 0;
    }
    try {
        if (reader == 1) {
            const GetCreditsResult r = RemoteUsenditSoap::ReadGetCreditsResult(body);
            Require(int(r.GetCreditsStatus()) >= 0 && int(r.GetCreditsStatus()) < GetCreditsStatusValues().size(), "a known status");
        } else {
            RemoteUsenditSoap::ReadCharactersCountResult(body);
        }
    } catch (const ESmsGatewayError&) {
        // An answer that does not read is the gateway's error.
    }
    return 0;
}

}  // namespace Fuzz
