// Where the decoder puts what it makes: objects one after another in shared
// blocks (TObjectPlacement), texts several to a QString block (TTextPool).
// To every owner each must still behave as if it had a heap block of its own:
// freed in any order and on any thread, changed without touching its
// neighbours, and the same text QString::fromUtf8 would have made.

#include "DB.Json.Serializer.h"
#include "DB.Json.TextPool.h"
#include "DB.Schema.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

QString NameOf(int i) { return QStringLiteral("Sócio n.º %1 — Ção").arg(i); }
QString CityOf(int i) { return QStringLiteral("Braga %1").arg(i); }

// A list of members, each with its own address; ids 2i+1 and 2i+2.
TJSONValue MembersJson(int aCount) {
    QByteArray text = "[";
    for (int i = 0; i < aCount; ++i) {
        if (i > 0) text += ',';
        text += QStringLiteral(R"({"$type":"DB.Schema.TMember","$id":%1,"FId":%2,"FName":"%3","FPhone":"9%2",)"
                               R"("FAddressIdBi":{"$type":"DB.Schema.TAddress","$id":%4,"FId":%2,"FCity":"%5"}})")
                    .arg(2 * i + 1)
                    .arg(i)
                    .arg(NameOf(i))
                    .arg(2 * i + 2)
                    .arg(CityOf(i))
                    .toUtf8();
    }
    return TJSONValue(text + "]");
}

// Hands freed memory out again, scribbled over, so that an object whose
// memory went early reads as garbage.
void ChurnTheHeap() {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 256; ++i) {
        blocks.emplace_back(new char[TObjectPlacement::BlockBytes]);
        std::memset(blocks.back().get(), 0xA5, TObjectPlacement::BlockBytes);
    }
    for (int i = 0; i < 4096; ++i) {
        blocks.emplace_back(new char[160]);
        std::memset(blocks.back().get(), 0x5A, 160);
    }
}

bool MemberIsWhole(const TMember* aMember, int i) {
    return aMember->Id() == i && aMember->Name() == NameOf(i) && aMember->Phone() == QStringLiteral("9%1").arg(i);
}

bool AddressIsWhole(const TAddress* aAddress, int i) {
    return aAddress->Id() == i && aAddress->City() == CityOf(i);
}

TEST(JsonDecodedMemoryTest, TakenObjectsAreFreedByTheirOwnerInAnyOrderAndOnAnyThread) {
    constexpr int kMembers = 600;  // spread over many blocks
    std::unique_ptr<TDBList<TMember>> list;
    std::vector<std::unique_ptr<TDBObject>> owned;
    {
        TDBJsonSerializer codec(true);
        list = codec.FromJsonList<TMember>(MembersJson(kMembers), false);
        owned = codec.TakeObjects().Release();
    }
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), kMembers);
    ASSERT_EQ(owned.size(), size_t(2 * kMembers));
    // Taken while all live: a freed member is never cast again.
    std::vector<const TMember*> members;
    for (int i = 0; i < kMembers; ++i) members.push_back(list->At(i));

    // Every other object in a shuffled order goes, members and addresses mixed.
    std::mt19937 random(7);
    std::shuffle(owned.begin(), owned.end(), random);
    std::set<const TDBObject*> freed;
    for (size_t i = 0; i < owned.size(); i += 2) {
        freed.insert(owned[i].get());
        owned[i].reset();
    }
    ChurnTheHeap();

    int checked = 0;
    for (int i = 0; i < kMembers; ++i) {
        const TMember* member = members[size_t(i)];
        if (!freed.count(member)) {
            EXPECT_TRUE(MemberIsWhole(member, i)) << i;
            ++checked;
        }
        // The address is read through its own pointer: the member may be gone.
        const auto survivor = std::find_if(owned.begin(), owned.end(), [&](const auto& p) {
            const auto* address = dynamic_cast<const TAddress*>(p.get());
            return address && address->Id() == i;
        });
        if (survivor != owned.end()) {
            EXPECT_TRUE(AddressIsWhole(static_cast<const TAddress*>(survivor->get()), i)) << i;
            ++checked;
        }
    }
    EXPECT_EQ(checked, kMembers);

    // The rest go on another thread, newest first.
    list.reset();
    std::thread([&] {
        while (!owned.empty()) owned.pop_back();
    }).join();
}

TEST(JsonDecodedMemoryTest, DecodedObjectsOutliveTheSerializerThatMadeThem) {
    TObjectArena kept;
    TMember* first = nullptr;
    {
        TDBJsonSerializer codec(true);
        auto list = codec.FromJsonList<TMember>(MembersJson(50), false);
        ASSERT_NE(list, nullptr);
        first = list->At(0);
        kept = codec.TakeObjects();
    }
    // Another decode and its serializer come and go over the same memory.
    {
        TDBJsonSerializer codec(true);
        auto other = codec.FromJsonList<TMember>(MembersJson(200));
        ASSERT_NE(other, nullptr);
        EXPECT_TRUE(MemberIsWhole(other->At(199), 199));
    }
    ChurnTheHeap();
    ASSERT_EQ(kept.Count(), 100);
    EXPECT_TRUE(kept.Owns(first));
    EXPECT_TRUE(MemberIsWhole(first, 0));
    ASSERT_NE(first->AddressIdBi(), nullptr);
    EXPECT_TRUE(AddressIsWhole(first->AddressIdBi(), 0));
}

TEST(JsonDecodedMemoryTest, PlacementsNestAndTheirObjectsOutliveThem) {
    std::vector<std::unique_ptr<TClub>> clubs;
    auto make = [&](int aNumber) {
        clubs.push_back(std::make_unique<TClub>());
        clubs.back()->SetName(QStringLiteral("Clube %1").arg(aNumber));
    };
    {
        TObjectPlacement outer;
        const TObjectPlacement::Scope outerScope(outer);
        make(0);
        {
            TObjectPlacement inner;
            const TObjectPlacement::Scope innerScope(inner);
            for (int i = 1; i < 100; ++i) make(i);  // more than one block
        }
        // The inner placement is gone; objects are placed by the outer one again.
        make(100);
    }
    make(101);  // no placement: the heap
    ChurnTheHeap();
    for (size_t i = 0; i < clubs.size(); ++i) EXPECT_EQ(clubs[i]->Name(), QStringLiteral("Clube %1").arg(i));
    // Oldest first, the reverse of the decoder's order.
    clubs.erase(clubs.begin(), clubs.begin() + 50);
    ChurnTheHeap();
    for (size_t i = 0; i < clubs.size(); ++i) EXPECT_EQ(clubs[i]->Name(), QStringLiteral("Clube %1").arg(i + 50));
}

// ------------------------------------------------------------------ texts --

TEST(JsonDecodedMemoryTest, PooledTextsAreWhatFromUtf8Makes) {
    const std::vector<QByteArray> cases = {
        "a",
        "12345678",  // one word of ASCII
        "1234567890abcdefX",
        "Jo\xC3\xA3o",  // two-byte sequence
        "\xE2\x82\xAC 10",  // three bytes
        "\xF0\x9F\x98\x80!",  // four bytes: a surrogate pair
        "\xF4\x8F\xBF\xBF",  // the last code point
        "abcdefg\xC3\xA7",  // a sequence right after a word's worth of ASCII
        QByteArray("a\0b", 3),  // a NUL inside
        "\xEF\xBB\xBF" "bom",  // a byte order mark first
        "x\xEF\xBB\xBFy",  // and inside
        "\xED\xA0\x80",  // a surrogate's own code, as some encoders write it
        "\xED\x9F\xBF",  // the last code point below the surrogates
        "\xC0\x80",  // overlong
        "\xE0\x80\x80",
        "\xF0\x80\x80\x80",
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xF5\x80\x80\x80",
        "\x80",  // a lone continuation byte
        "ab\xC3",  // cut short
        "\xE2\x82",
        "\xF0\x9F\x98",
        "\xC3(",
        QByteArray(TTextPool::BlockUnits / 4, 'q'),  // the longest pooled text
        QByteArray(TTextPool::BlockUnits / 4 + 1, 'r'),
        QByteArray(3000, 'z'),
    };
    TTextPool pool;
    for (const QByteArray& bytes : cases) {
        const QString expected = QString::fromUtf8(bytes);
        const QString text = pool.FromUtf8(std::string_view(bytes.constData(), size_t(bytes.size())));
        EXPECT_EQ(text, expected) << bytes.toHex().constData();
        EXPECT_EQ(text.size(), expected.size()) << bytes.toHex().constData();
        EXPECT_EQ(text.utf16()[text.size()], 0) << bytes.toHex().constData();
    }
    // An empty text is QString::fromUtf8's empty text, null or not alike.
    const QString empty = pool.FromUtf8(std::string_view("", 0));
    EXPECT_EQ(empty.isNull(), QString::fromUtf8("", 0).isNull());
    EXPECT_TRUE(empty.isEmpty());
}

TEST(JsonDecodedMemoryTest, PooledTextsChangeAloneAndOutliveThePool) {
    std::vector<QString> texts;
    {
        TTextPool pool;
        // Enough to fill several blocks.
        for (int i = 0; i < 1000; ++i) texts.push_back(pool.FromUtf8(QStringLiteral("t%1é").arg(i).toStdString()));
        texts[1] += QStringLiteral("-grown");
        texts[2].prepend(QStringLiteral("pre-"));
        texts[3][0] = QLatin1Char('T');
        texts[4].resize(1);
        texts[5].clear();
        texts[6].replace(QLatin1Char('t'), QStringLiteral("tt"));
    }
    ChurnTheHeap();
    EXPECT_EQ(texts[0], QStringLiteral("t0é"));
    EXPECT_EQ(texts[1], QStringLiteral("t1é-grown"));
    EXPECT_EQ(texts[2], QStringLiteral("pre-t2é"));
    EXPECT_EQ(texts[3], QStringLiteral("T3é"));
    EXPECT_EQ(texts[4], QStringLiteral("t"));
    EXPECT_TRUE(texts[5].isEmpty());
    EXPECT_EQ(texts[6], QStringLiteral("tt6é"));
    for (int i = 7; i < 1000; ++i) EXPECT_EQ(texts[size_t(i)], QStringLiteral("t%1é").arg(i));

    // The last holder of a block may grow over its dead neighbours.
    QString last = texts[500];
    std::thread([moved = std::move(texts)]() mutable { moved.clear(); }).join();
    ChurnTheHeap();
    last += QStringLiteral(" and a tail longer than any neighbour it had");
    EXPECT_EQ(last, QStringLiteral("t500é and a tail longer than any neighbour it had"));
    last.prepend(QStringLiteral("head "));
    EXPECT_EQ(last, QStringLiteral("head t500é and a tail longer than any neighbour it had"));
}

// Texts through the decoder: escapes, surrogates and the rest come out as
// QString::fromUtf8 makes simdjson's bytes, in text and nullable text members.
TEST(JsonDecodedMemoryTest, DecodedTextsMatchTheirJsonWhateverTheyHold) {
    const std::vector<const char*> strings = {
        R"(plain)",
        R"(Jo\u00e3o)",
        R"(Ação “aspas” €)",
        R"(\ud83d\ude00 emoji)",
        R"(😀 raw)",
        R"(\ufeffbom)",
        R"(nul\u0000inside)",
        R"(tab\tand\nnewline \"quoted\" \\ back)",
        R"(\ud800 lone high)",
        R"(\udc00 lone low)",
        R"(\ud800\ud800 two highs)",
        R"()",
    };
    simdjson::dom::parser parser;
    for (const char* s : strings) {
        const QByteArray value = QByteArray("\"") + s + "\"";
        simdjson::dom::element element;
        const bool valid = parser.parse(value.constData(), size_t(value.size())).get(element) == simdjson::SUCCESS;
        const QByteArray json = QByteArray(R"({"$type":"DB.Schema.TMember","$id":1,"FName":)") + value +
                                R"(,"FPhone":)" + value + "}";
        TDBJsonSerializer codec(true);
        if (!valid) {
            EXPECT_THROW(codec.FromJson<TMember>(TJSONValue(json)), EDBJsonError) << s;
            continue;
        }
        const std::string_view bytes = element.get_string().value_unsafe();
        const QString expected = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        const TMember* member = codec.FromJson<TMember>(TJSONValue(json));
        ASSERT_NE(member, nullptr) << s;
        EXPECT_EQ(member->Name(), expected) << s;
        EXPECT_EQ(member->Name().isNull(), expected.isNull()) << s;
        ASSERT_TRUE(member->Phone().HasValue()) << s;
        EXPECT_EQ(member->Phone().Value(), expected) << s;
    }
}

}  // namespace
