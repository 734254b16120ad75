// The codec on long answers and unusual ids: the encoder's buffer growing past
// every estimate and being reused between calls, and "$id"/"$ref" matching as
// text whatever the size or form of the id.

#include "DB.Json.Serializer.h"
#include "DB.Schema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

#include <gtest/gtest.h>

namespace {

QJsonArray LongAnswerArray(const TJSONValue& aValue) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(aValue.Text(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    return doc.array();
}

// The first item sizes the answer; later items far larger than it must still
// be written whole, escaped, and read back.
TEST(JsonCodecLongAnswersTest, ItemsLargerThanTheFirstAreWrittenWhole) {
    TObjectArena arena;
    TDBList<TMember> members;
    const QString wide = QString(300000, QChar(0x00E9)) + QStringLiteral("\"\\\n\x01") + QString(1000, QChar(u'x'));
    const QString texts[] = {QStringLiteral("a"), wide, QStringLiteral("b"), wide + wide};
    qint64 id = 1;
    for (const QString& text : texts) {
        auto* m = arena.Make<TMember>();
        m->SetId(id++);
        m->SetName(text);
        members.Add(m);
    }
    TDBJsonSerializer codec(true);
    const TJSONValue json = codec.ToJson(members);
    for (const char c : json.Text()) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
    const QJsonArray items = LongAnswerArray(json);
    ASSERT_EQ(items.size(), 4);
    for (qsizetype i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].toObject().value("FName").toString(), texts[i]) << i;

    const auto decoded = codec.FromJsonList<TMember>(json);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->Count(), 4);
    for (qsizetype i = 0; i < decoded->Count(); ++i) EXPECT_EQ(decoded->At(i)->Name(), texts[i]) << i;
}

// The encoder keeps its buffer between calls: a short answer after a long one
// (and after one that failed half-way) holds nothing of them.
TEST(JsonCodecLongAnswersTest, AnAnswerAfterALongerOrFailedOneIsTheSame) {
    TMember small;
    small.SetId(5);
    small.SetName(QStringLiteral("Rui"));
    TDBJsonSerializer codec;
    const TJSONValue before = codec.ToJson(&small);

    TObjectArena arena;
    TDBList<TMember> members;
    for (int i = 0; i < 2000; ++i) {
        auto* m = arena.Make<TMember>();
        m->SetName(QString(200, QChar(u'z')));
        members.Add(m);
    }
    EXPECT_GT(codec.ToJson(members).Text().size(), before.Text().size() * 100);
    EXPECT_EQ(codec.ToJson(&small), before);

    TMember failing;
    failing.SetName(QString(5000, QChar(u'q')));
    failing.SetBalance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_THROW(codec.ToJson(&failing), EConvertError);
    EXPECT_EQ(codec.ToJson(&small), before);
}

// Ids are matched as text: a decimal number and the same digits in a string
// are one id; other spellings of the number are other ids. Small numbers,
// numbers far beyond the count of objects, and texts all behave alike.
TEST(JsonCodecLongAnswersTest, IdsMatchAsTextWhateverTheirSize) {
    struct Case {
        const char* Id;
        const char* Ref;
        bool Matches;
    };
    const Case cases[] = {
        {"1", "1", true},
        {"0", "\"0\"", true},
        {"\"7\"", "7", true},
        {"\"07\"", "7", false},
        {"7", "\"07\"", false},
        {"100000", "100000", true},
        {"4000000000", "\"4000000000\"", true},
        {"123456789012", "123456789012", true},
        {"-3", "-3", true},
        {"-3", "3", false},
        {"\"abc\"", "\"abc\"", true},
        {"\"abc\"", "\"ABC\"", false},
        {"5", "6", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Id) + " / " + c.Ref);
        const QByteArray text = QByteArray(R"({"$type":"DB.Schema.TMember","$id":)") + c.Id +
                                R"(,"FCustomIdBi":{"$ref":)" + c.Ref + "}}";
        TDBJsonSerializer codec;
        if (c.Matches) {
            const TMember* m = codec.FromJson<TMember>(TJSONValue(text));
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->CustomIdBi(), m);
        } else {
            EXPECT_THROW(codec.FromJson<TMember>(TJSONValue(text)), EDBJsonError);
        }
    }
}

// Many objects with ids given out of order and far apart, then referred to.
TEST(JsonCodecLongAnswersTest, RefsFindObjectsAmongManyIds) {
    QByteArray text = "[";
    const int count = 3000;
    for (int i = 0; i < count; ++i) {
        // Ids run downwards and jump by 997, so the first ones are the largest.
        const qint64 id = qint64(count - i) * 997;
        if (i) text += ',';
        text += R"({"$type":"DB.Schema.TMember","$id":)" + QByteArray::number(id) + R"(,"FId":)" +
                QByteArray::number(id) + "}";
    }
    for (int i = 0; i < count; i += 7)
        text += R"(,{"$ref":")" + QByteArray::number(qint64(i + 1) * 997) + "\"}";
    text += "]";
    TDBJsonSerializer codec;
    const auto list = codec.FromJsonList<TMember>(TJSONValue(text));
    ASSERT_TRUE(list);
    int refs = 0;
    for (qsizetype i = count; i < list->Count(); ++i, ++refs)
        EXPECT_EQ(list->At(i)->Id(), qint64(refs * 7 + 1) * 997);
    EXPECT_EQ(refs, (count + 6) / 7);
}

// Lists are read with a look a few items ahead: every short length reads
// whole and in order, and a bad item (no "$type", not an object) fails the
// same wherever it stands, also where the look ahead meets it first.
TEST(JsonCodecLongAnswersTest, ListsReadWholeAndFailAtABadItemWhereverItStands) {
    const auto item = [](int aIndex) {
        return R"({"$type":"DB.Schema.TMember","$id":)" + QByteArray::number(aIndex + 1) + R"(,"FId":)" +
               QByteArray::number(100 + aIndex) + "}";
    };
    for (int count = 0; count <= 5; ++count) {
        QByteArray text = "[";
        for (int i = 0; i < count; ++i) text += (i ? "," : "") + item(i);
        text += "]";
        TDBJsonSerializer codec;
        const auto list = codec.FromJsonList<TMember>(TJSONValue(text));
        ASSERT_TRUE(list) << count;
        ASSERT_EQ(list->Count(), count);
        for (int i = 0; i < count; ++i) EXPECT_EQ(list->At(i)->Id(), 100 + i) << count;
    }
    const char* const badItems[] = {"{}", "5", "[]", "null", R"({"FId":1})"};
    for (const char* bad : badItems) {
        for (int at = 0; at < 4; ++at) {
            QByteArray text = "[";
            for (int i = 0; i < 4; ++i) text += (i ? "," : "") + (i == at ? QByteArray(bad) : item(i));
            text += "]";
            TDBJsonSerializer codec;
            EXPECT_THROW(codec.FromJsonList<TMember>(TJSONValue(text)), EDBJsonError) << bad << " at " << at;
        }
    }
}

}  // namespace
