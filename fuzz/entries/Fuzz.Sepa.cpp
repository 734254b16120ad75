// The bank's status reports of direct debits, read as the stand-in reads an
// upload. Input: a byte that picks the form (even: the XML itself, odd: a
// zip archive holding it), then its bytes. A report read names its original
// message and lists its rejected, accepted and pending debits by end-to-end
// id, each debit under one status; an archive's entry never inflates past
// the bound.

#include "Fuzz.Targets.h"

#include "Server.Sepa.h"
#include "Sys.Zip.h"

namespace Fuzz {

int Sepa(const uint8_t* aData, size_t aSize) {
    TInput in{aData, aSize};
    const bool zipped = (in.Byte() & 1) != 0;
    QByteArray xml = in.Rest();
    if (zipped) {
        constexpr qint64 bound = 1024 * 1024;
        QString name, error;
        QByteArray entry;
        const bool read = SysZip::ReadFirstEntry(xml, bound, name, entry, error);
        Require(read ? entry.size() <= bound : entry.isEmpty(), "an entry is read whole within the bound, or not at all");
        Require(read || !error.isEmpty(), "a refused archive says why");
        // The listing reads the same directory: an archive read has its entry there.
        const QList<SysZip::TZipEntry> entries = SysZip::Entries(xml);
        Require(!read || (!entries.isEmpty() && entries.first().Name == name), "the first entry read is the first listed");
        if (!read) return 0;
        xml = entry;
    }
    ServerSepa::TSepaReturn answer;
    QString error;
    if (!ServerSepa::ReadReturn(xml, answer, error)) {
        Require(error == ServerSepa::InvalidReturnText() && answer.Rejections.isEmpty() && answer.Accepted.isEmpty() && answer.Pending.isEmpty(),
                "a refused report is invalid and lists nothing");
        return 0;
    }
    Require(!answer.OriginalMessageId.isEmpty(), "a report names its original message");
    for (const ServerSepa::TSepaRejection& r : answer.Rejections) Require(!r.EndToEndId.isEmpty(), "a rejection names its debit");
    for (const QStringList* listed : {&answer.Accepted, &answer.Pending})
        for (const QString& id : *listed) Require(!id.isEmpty(), "a listed debit is named");
    return 0;
}

}  // namespace Fuzz
