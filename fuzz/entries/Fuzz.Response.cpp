// The response record of a server write, read by hand as the data clients
// read it. A record that was read must survive being written and read again.

#include "Fuzz.Targets.h"

#include "DB.JsonSerializer.h"
#include "Sys.Response.Test.h"

namespace Fuzz {

namespace {

QString Show(const TSysResponseTest& r) {
    return QStringLiteral("%1 %2 %3 [%4] [%5] [%6]")
        .arg(r.Success())
        .arg(r.Id())
        .arg(r.ErrorCode())
        .arg(r.MessageX(), r.ClassNameX(), r.UnitNameX());
}

}  // namespace

int Response(const uint8_t* aData, size_t aSize) {
    const TJSONValue json(QByteArray(reinterpret_cast<const char*>(aData), qsizetype(aSize)));
    std::unique_ptr<TSysResponseTest> record;
    try {
        record = TDBJsonSerializer::ReadResponseTest(json);
    } catch (const ESysError&) {
        return 0;
    }
    if (!record) return 0;
    (void)record->GetDoneStr();

    TDBJsonSerializer writer(true);
    std::unique_ptr<TSysResponseTest> again;
    try {
        again = TDBJsonSerializer::ReadResponseTest(writer.ToJson(record.get()));
    } catch (const ESysError& e) {
        Require(false, "a response record that was read is written and read again", e.Message());
    }
    Require(again && Show(*again) == Show(*record), "a response record reads back as it was written",
            Show(*record) + QStringLiteral("\n") + (again ? Show(*again) : QString()));
    return 0;
}

}  // namespace Fuzz
