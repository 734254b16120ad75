// The AI key test's reader of the service's answer: the first input byte
// picks the status, the rest is the body. The text is never empty; an
// error status shows at most 200 characters of the body, without control
// characters but line breaks; nothing throws.

#include "Fuzz.Targets.h"

#include "AI.ChatClient.h"

namespace Fuzz {

int AIKeyAnswer(const uint8_t* aData, size_t aSize) {
    TInput in{aData, aSize};
    static const long kStatuses[] = {200, 401, 429, 500, 404, 503, 0, 302};
    const long status = kStatuses[in.Byte() % 8];
    const QByteArray body = in.Rest();
    const QString text = TAIChatClient::KeyTestText(status, body);
    Require(!text.isEmpty(), "a text to show");
    if (status != 200 && status != 401 && status != 429) {
        const QString head = QStringLiteral("Erro %1: ").arg(status);
        Require(text.startsWith(head), "the status first", text);
        Require(text.size() - head.size() <= TAIChatClient::kKeyTestBodyShown, "at most 200 characters of the body", text);
        for (const QChar c : text) Require(c.category() != QChar::Other_Control || c == QLatin1Char('\n'), "no control characters", text);
    }
    return 0;
}

}  // namespace Fuzz
