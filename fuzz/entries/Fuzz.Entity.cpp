// Entity and view decoding of every class through the generated metadata.
// Input: a mode byte (bit 0: a list of the class, bit 1: the server's
// codec), two bytes that pick the class, then the JSON.
//
// Whatever the codec reads it must write, and what it writes must read back
// to the same text; a list reads the same whether its text has room past its
// end (read in place) or not.

#include "Fuzz.Targets.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.Classes.h"
#include "Sys.Response.Test.h"

#include <utility>
#include <vector>

namespace Fuzz {

namespace {

const std::vector<const TClassMeta*>& Classes() {
    static const std::vector<const TClassMeta*> classes = [] {
        std::vector<const TClassMeta*> all;
        auto add = [&](const TClassMeta* m) {
            for (const TClassMeta* known : all)
                if (known == m) return;
            all.push_back(m);
        };
        for (const TClassMeta* m : SchemaEntityClasses()) add(m);
        for (const TClassMeta* m : SchemaViewRecordClasses()) add(m);
        add(&TSysResponseTest::StaticMeta);
        return all;
    }();
    return classes;
}

struct TDecoded {
    bool Any = false;  // false: nothing to write (null, or a missing list)
    TJSONValue Json;
};

// Decodes as the class and writes the result again. Decoding errors reach
// the caller; an encoding error is a broken property.
TDecoded DecodeAndWrite(const TClassMeta& aClass, bool aList, bool aServerSide, const TJSONValue& aJson) {
    TDBJsonSerializer codec(aServerSide);
    TDecoded out;
    if (aList) {
        TDBListBase list;
        if (!codec.Deserializer().DecodeList(aJson, aClass, list)) return out;
        out.Any = true;
        try {
            out.Json = codec.ToJson(list);
        } catch (const ESysError& e) {
            Require(false, "a decoded list encodes", e.Message());
        }
        return out;
    }
    const TDBObject* object = codec.FromJson(aJson, aClass);
    if (!object) return out;
    out.Any = true;
    try {
        out.Json = codec.ToJson(object);
    } catch (const ESysError& e) {
        Require(false, "a decoded object encodes", e.Message());
    }
    return out;
}

}  // namespace

std::span<const TClassMeta* const> EntityClasses() { return Classes(); }

int Entity(const uint8_t* aData, size_t aSize) {
    TInput in{aData, aSize};
    const uint8_t mode = in.Byte();
    const unsigned pick = unsigned(in.Byte()) << 8 | in.Byte();
    const TClassMeta& meta = *Classes()[pick % Classes().size()];
    const bool asList = mode & 1;
    const bool serverSide = mode & 2;
    const TJSONValue json(in.Rest());

    // A list whose text has room past its end for the parser is read in
    // place (a list of plain records straight into them): the same records,
    // or the same refusal, as the text without that room.
    if (asList) {
        QByteArray roomy;
        roomy.reserve(json.Text().size() + 64);
        roomy.append(json.Text());
        QByteArray tight(json.Text().constData(), json.Text().size());
        tight.squeeze();
        auto outcome = [&](const QByteArray& aText) {
            try {
                const TDecoded d = DecodeAndWrite(meta, true, serverSide, TJSONValue(aText));
                return std::make_pair(d.Any, d.Json.Text());
            } catch (const ESysError& e) {
                return std::make_pair(false, QByteArray("refused: ") + e.Message().toUtf8());
            }
        };
        const auto inPlace = outcome(roomy), copied = outcome(tight);
        Require(inPlace == copied, "a list read in place is the list read through a copy",
                QStringLiteral("%1\n%2\n%3").arg(meta.ClassName(), QString::fromUtf8(inPlace.second), QString::fromUtf8(copied.second)));
    }

    TDecoded once;
    try {
        once = DecodeAndWrite(meta, asList, serverSide, json);
    } catch (const ESysError&) {
        return 0;  // refused with the codec's own error
    }
    if (!once.Any) return 0;

    TDecoded twice;
    try {
        twice = DecodeAndWrite(meta, asList, serverSide, once.Json);
    } catch (const ESysError& e) {
        Require(false, "what the codec writes, it reads",
                QStringLiteral("%1: %2\n%3").arg(meta.ClassName(), e.Message(), once.Json.ToString()));
    }
    Require(twice.Any && twice.Json == once.Json, "written again, a decoded value gives the same text",
            QStringLiteral("%1\n%2\n%3").arg(meta.ClassName(), once.Json.ToString(), twice.Json.ToString()));
    return 0;
}

}  // namespace Fuzz
