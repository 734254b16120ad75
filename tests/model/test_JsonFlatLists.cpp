// Lists of plain records (every member a number, text, date or flag: the
// view lists) read straight off a text that has room for the parser past its
// end, against the document reading a text without that room takes: for the
// same answer both give the same records or the same error, for what the
// encoder writes and for every unusual form a server may send.

#include "DB.Json.Serializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <string>

namespace {

// Checks that two ways of reading the same JSON list cannot be told apart by their results. A text
// goes to ExpectReadAlike, which has ReadFlat decode it once with spare capacity behind its last
// byte and once without, then compares both outcomes. The texts are either records built by
// Receipt and written by the encoder, or blank records from BlankItem altered by text replacement.
// ReadFlat turns an exception into a value, so failures are compared like results. Null is tested
// apart, because there the earlier content of the list matters.
struct TFlatRead {
    bool Given = false;
    // Stays -1 when decoding throws, so a failed read differs from an empty list, whose count is
    // 0.
    qsizetype Count = -1;
    QByteArray Records;  // the decoded list as the encoder writes it
    QString Error;
};

// aText decoded into a list of aClass, with 64 bytes of room past its end or none.
TFlatRead ReadFlat(const QByteArray& aText, const TClassMeta& aClass, bool aRoom) {
    // The two branches differ in capacity alone; the bytes to decode are the same.
    QByteArray text;
    if (aRoom) {
        text.reserve(aText.size() + 64);
        text.append(aText);
    } else {
        // Built from pointer and length to get a buffer of its own: a plain copy would share
        // aText's buffer along with whatever capacity that has.
        text = QByteArray(aText.constData(), aText.size());
        text.squeeze();
    }
    // Guards the setup. If the allocator left 64 spare bytes in the squeezed text, or fewer in the
    // reserved one, both readings could take the same way and their agreement would prove nothing.
    EXPECT_EQ(text.capacity() - text.size() >= 64, aRoom);
    TFlatRead r;
    TDBJsonDecoder decoder;
    TDBList<TDBObject> list;
    try {
        // A throw here skips the lines below it, so Given stays false and Records stays empty, and
        // the error text alone describes the outcome.
        r.Given = decoder.DecodeList(TJSONValue(text), aClass, list);
        r.Count = list.Count();
        TDBJsonEncoder encoder;
        // Encoding the list again gives one text that covers the members of all its records, which
        // spares a comparison member by member.
        r.Records = encoder.ToJson(list).Text();
    } catch (const std::exception& e) {
        r.Error = QString::fromUtf8(e.what());
    }
    return r;
}

// Both readings of aText alike; the in-place one returned.
TFlatRead ExpectReadAlike(const QByteArray& aText, const TClassMeta& aClass) {
    const TFlatRead inPlace = ReadFlat(aText, aClass, true);
    const TFlatRead copied = ReadFlat(aText, aClass, false);
    // These are expectations and not assertions, so one run shows all the differences between the
    // readings. The text is cut to 300 bytes because a list of hundreds of records would flood the
    // output.
    EXPECT_EQ(inPlace.Error, copied.Error) << aText.left(300).toStdString();
    EXPECT_EQ(inPlace.Given, copied.Given) << aText.left(300).toStdString();
    EXPECT_EQ(inPlace.Count, copied.Count) << aText.left(300).toStdString();
    EXPECT_EQ(inPlace.Records, copied.Records) << aText.left(300).toStdString();
    return inPlace;
}

// One new object of aClass as the encoder writes it in a list, without the brackets.
QByteArray BlankItem(const TClassMeta& aClass) {
    // Declared before the list and the encoder, and so destroyed after them: the object outlives
    // its use.
    TObjectArena arena;
    TDBList<TDBObject> list;
    list.Add(arena.Adopt(aClass.Create()));
    TDBJsonEncoder encoder;
    const QByteArray text = encoder.ToJson(list).Text();
    // Drops the first and the last byte, so "[{...}]" becomes "{...}" and callers can join items
    // with commas and brackets of their own.
    return text.mid(1, text.size() - 2);
}

// Builds a receipt whose values depend on aRow alone. The members cycle with different periods (5
// names, 7 totals, 3 for the club key, 6 for the date), so over many rows the special values meet
// in changing combinations.
TPaymentCustomView* Receipt(TObjectArena& aArena, int aRow) {
    // Covers a null string, accented letters with the euro sign, characters JSON must escape, a
    // character outside the basic plane (two UTF-16 units), and a long run of 3000 letters.
    static const QString names[] = {QString(),
                                    QStringLiteral("Jo\u00E3o Gon\u00E7alves \u20AC"),
                                    QStringLiteral("aspas \" barra \\ linha\n tab\t \x01 fim"),
                                    QStringLiteral("\U0001F600 fora do plano b\u00E1sico"),
                                    QString(3000, QChar(u'x'))};
    auto* r = aArena.Make<TPaymentCustomView>();
    r->SetIsSelected(aRow % 4 == 1);
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int
    // before its sign is applied. SetPaymentId covers the other end, with 2147483647 at row 0.
    r->SetClubId(aRow % 3 == 0 ? -2147483647 - 1 : aRow * 7);
    r->SetClubName(names[aRow % 5]);
    r->SetPaymentId(2147483647 - aRow);
    r->SetPaymentStatus(aRow % 2 ? QStringLiteral("A") : QStringLiteral("N"));
    r->SetPaymentNo(QStringLiteral("RC C1/%1").arg(aRow + 1));
    // The day stops at 28, so it is valid in any month. Row 299 gives 2026-12-20 11:59:07.299;
    // rows divisible by 6 keep the zero value.
    r->SetPaymentDate(aRow % 6 == 0 ? TDateTime() : TDateTime::EncodeDateTime(2026, 1 + aRow % 12, 1 + aRow % 28, aRow % 24, aRow % 60, 7, aRow % 1000));
    // Includes negative zero, a fraction with no exact binary form, a very large value and 5e-324,
    // the smallest positive double. A number reader that loses a sign or a last digit changes the
    // text written back.
    const double totals[] = {0.0, -0.0, 0.1, 39.9, 1e300, -123456.789, 5e-324};
    r->SetPaymentTotal(totals[aRow % 7]);
    r->SetInvoiceDescription(aRow % 2 ? QStringLiteral("FT C1/%1, FT C1/%2").arg(aRow).arg(aRow + 1) : QString());
    // Shifted by two from the club name, so the two members of a row never hold the same text: row
    // 4 has the long run as club name and the accented one as entity name.
    r->SetEntityName(names[(aRow + 2) % 5]);
    r->SetEntityCode(QString::number(aRow));
    r->SetEntityId(aRow);
    // Padded with zeros to eight places after the 2, so row 12 gives "200000012": digits that must
    // remain a text.
    r->SetEntityTaxPayerNumber(QStringLiteral("2%1").arg(aRow, 8, 10, QLatin1Char('0')));
    r->SetPayMechDescription(QStringLiteral("Numer\u00E1rio: %1,00").arg(aRow));
    return r;
}

// Agreement of the two readings is not enough, as both could be wrong in the same way; the records
// are therefore also compared with the text first written.
TEST(JsonFlatListsTest, WhatTheEncoderWritesReadsAsTheDocumentReadingReadsIt) {
    TObjectArena arena;
    TDBList<TPaymentCustomView> receipts;
    for (int i = 0; i < 300; ++i) receipts.Add(Receipt(arena, i));
    TDBJsonEncoder encoder;
    const QByteArray text = encoder.ToJson(receipts).Text();
    const TFlatRead read = ExpectReadAlike(text, TPaymentCustomView::StaticMeta);
    ASSERT_TRUE(read.Error.isEmpty()) << read.Error.toStdString();
    EXPECT_EQ(read.Count, 300);
    // And both are the records that were written.
    EXPECT_EQ(read.Records, text);

    // This class has nullable members. The two conditions give all four combinations: row 0 has
    // neither member set, rows 1 and 5 both, rows 2 and 4 the message alone, row 3 the time alone.
    TDBList<TMBPayView> payments;
    for (int i = 0; i < 6; ++i) {
        auto* p = arena.Make<TMBPayView>();
        p->SetMBPayStatusId(i);
        p->SetAmount(i * 12.5);
        if (i % 2) p->SetPaymentTimeStamp(TDateTime::EncodeDateTime(2027, 2, 28, 23, 59, 59, 999));
        if (i % 3) p->SetErrorMessage(QStringLiteral("Recusado \u00E0 %1.\u00AA vez").arg(i));
        payments.Add(p);
    }
    // The encoder has already written the receipts, while ReadFlat encodes with a new one. Equal
    // texts therefore also require a reused encoder to write the second list as a fresh one would.
    const QByteArray paid = encoder.ToJson(payments).Text();
    EXPECT_EQ(ExpectReadAlike(paid, TMBPayView::StaticMeta).Records, paid);
}

// Hand-made answers: each is read alike both ways, with the result noted.
TEST(JsonFlatListsTest, UnusualFormsGiveTheSameRecordsOrTheSameError) {
    const QByteArray blank = BlankItem(TPaymentCustomView::StaticMeta);
    // The cases below replace these exact pieces. A replacement that finds nothing leaves the
    // record unchanged, so a changed spelling has to stop the test here.
    ASSERT_TRUE(blank.contains("\"FClubId\":0,")) << blank.toStdString();
    ASSERT_TRUE(blank.contains("\"FClubName\":\"\"")) << blank.toStdString();
    ASSERT_TRUE(blank.contains("\"FIsSelected\":false")) << blank.toStdString();
    const QString type = QRegularExpression(QStringLiteral("\"\\$type\":\"([^\"]+)\"")).match(QString::fromLatin1(blank)).captured(1);
    ASSERT_FALSE(type.isEmpty());
    // Works on a copy, so blank stays usable for the next case. It replaces all occurrences: the
    // case with spaces relies on this to change the zero members that are followed by a comma.
    auto with = [&](const char* aFrom, const char* aTo) {
        QByteArray item = blank;
        return item.replace(aFrom, aTo);
    };
    const QByteArray pay = BlankItem(TMBPayView::StaticMeta);
    const QByteArray event = BlankItem(TEventTpView::StaticMeta);
    const QByteArray payType = QRegularExpression(QStringLiteral("\"\\$type\":\"([^\"]+)\"")).match(QString::fromLatin1(pay)).captured(1).toLatin1();
    struct TCase {
        const char* What;
        QByteArray Text;
        const TClassMeta* Class;
        // True when the text must be refused. Count is then not looked at and is 0 in the table.
        bool Fails;
        qsizetype Count;
    };
    const TClassMeta* receipt = &TPaymentCustomView::StaticMeta;
    // Some rows need care. The bad date is put in front of an invented member "FX" that takes over
    // the old value, so the JSON stays well formed and the date alone is wrong. 3000000000 lies
    // above 2147483647. 9007199254740993 is 2^53 + 1, which a double cannot hold. The "$ref" case
    // needs the first record to carry "$id" 1. Decoded values are compared between the two
    // readings, not with the table.
    const TCase cases[] = {
        {"two blank records", "[" + blank + "," + blank + "]", receipt, false, 2},
        {"an empty list", "[]", receipt, false, 0},
        {"spaces around everything", " [ " + with(":0,", " : 0 , ") + " ] \n", receipt, false, 1},
        {"members out of order", "[{\"$type\":\"" + type.toLatin1() + "\",\"FClubName\":\"B\",\"FClubId\":3,\"$id\":\"1\"}]", receipt, false, 1},
        {"no $id", "[{\"$type\":\"" + type.toLatin1() + "\",\"FClubId\":3}]", receipt, false, 1},
        {"a member of another class", "[" + with("\"FClubId\":0,", "\"FOutro\":[1,{\"a\":2}],\"FClubId\":0,") + "]", receipt, false, 1},
        {"an escaped member name", "[" + with("\"FClubId\":0", "\"F\\u0043lubId\":77") + "]", receipt, false, 1},
        {"a number as a text", "[" + with("\"FClubId\":0", "\"FClubId\":\"12\"") + "]", receipt, false, 1},
        {"a number into a text", "[" + with("\"FClubName\":\"\"", "\"FClubName\":12.5") + "]", receipt, false, 1},
        {"null into a text", "[" + with("\"FClubName\":\"\"", "\"FClubName\":null") + "]", receipt, false, 1},
        {"an escaped text", "[" + with("\"FClubName\":\"\"", "\"FClubName\":\"\\u00E1\\\"\\\\\\n\\ud83d\\ude00\"") + "]", receipt, false, 1},
        {"a $ref to the first record", "[" + with("\"FClubId\":0", "\"FClubId\":5") + ",{\"$ref\":\"1\"}]", receipt, false, 2},
        {"a decimal into a whole number", "[" + with("\"FClubId\":0", "\"FClubId\":5.0") + "]", receipt, true, 0},
        {"a whole number past 32 bits", "[" + with("\"FClubId\":0", "\"FClubId\":3000000000") + "]", receipt, true, 0},
        {"1 for a flag", "[" + with("\"FIsSelected\":false", "\"FIsSelected\":1") + "]", receipt, true, 0},
        {"null for a whole number", "[" + with("\"FClubId\":0", "\"FClubId\":null") + "]", receipt, true, 0},
        {"an object for a text", "[" + with("\"FClubName\":\"\"", "\"FClubName\":{}") + "]", receipt, true, 0},
        {"a date that is none", "[" + with("\"FPaymentDate\":", "\"FPaymentDate\":\"ontem\",\"FX\":") + "]", receipt, true, 0},
        {"a record without $type", "[{\"FClubId\":1}]", receipt, true, 0},
        {"a record of another class", "[" + pay + "]", receipt, true, 0},
        {"a record that is not an object", "[" + blank + ",7]", receipt, true, 0},
        {"text after the list", "[" + blank + "] x", receipt, true, 0},
        {"a second list after the list", "[" + blank + "][]", receipt, true, 0},
        {"a missing comma", "[" + blank + " " + blank + "]", receipt, true, 0},
        {"a cut answer", "[" + blank.left(blank.size() / 2), receipt, true, 0},
        {"an object instead of a list", blank, receipt, true, 0},
        {"nullable members given", "[" + QByteArray(pay).replace("\"FPaymentTimeStamp\":null", "\"FPaymentTimeStamp\":\"2028-02-29T10:00:00.000\"")
                                              .replace("\"FErrorMessage\":null", "\"FErrorMessage\":\"Recusado\"")
                                              .replace("\"FAmount\":0.0", "\"FAmount\":5") + "]",
         &TMBPayView::StaticMeta, false, 1},
        {"a whole number into a real one", "[" + QByteArray(pay).replace("\"FAmount\":0.0", "\"FAmount\":-9007199254740993") + "]", &TMBPayView::StaticMeta, false, 1},
        {"a big 64-bit key and a nullable one given", "[" + QByteArray(event).replace("\"FId\":0", "\"FId\":9007199254740993").replace("\"FEventCategoryId\":null", "\"FEventCategoryId\":7") + "]",
         &TEventTpView::StaticMeta, false, 1},
        {"$type of a record that is no view", "[{\"$type\":\"Nada.Disto\"}]", &TMBPayView::StaticMeta, true, 0},
        {"its own class's records", "[" + pay + "," + pay + "]", &TMBPayView::StaticMeta, false, 2},
    };
    // These guard the replacements made in the pay and event records, as the checks above do for
    // the receipt.
    ASSERT_TRUE(pay.contains("\"FPaymentTimeStamp\":null")) << pay.toStdString();
    ASSERT_TRUE(pay.contains("\"FAmount\":0.0")) << pay.toStdString();
    ASSERT_TRUE(event.contains("\"FEventCategoryId\":null")) << event.toStdString();
    ASSERT_FALSE(payType.isEmpty());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TFlatRead read = ExpectReadAlike(c.Text, *c.Class);
        // A failure is recognised by a message that is not empty. Its wording is not fixed here;
        // ExpectReadAlike requires just that both readings give the same one.
        EXPECT_EQ(!read.Error.isEmpty(), c.Fails) << read.Error.toStdString();
        if (!c.Fails) {
            EXPECT_EQ(read.Count, c.Count);
        }
    }
}

// The list holds one record beforehand, so both clearing it and adding to it would change the
// count. The false result is what tells a caller that null was sent and not an empty list, which
// DecodeList accepts as a list of 0.
TEST(JsonFlatListsTest, NullLeavesTheListAsItWas) {
    for (const bool room : {true, false}) {
        QByteArray text = "null";
        // Leaves 96 bytes free behind the four of "null", more than the 64 that ReadFlat provides.
        if (room) text.reserve(100);
        TDBJsonDecoder decoder;
        TObjectArena arena;
        TDBList<TDBObject> list;
        list.Add(arena.Adopt(TPaymentCustomView::StaticMeta.Create()));
        EXPECT_FALSE(decoder.DecodeList(TJSONValue(text), TPaymentCustomView::StaticMeta, list));
        EXPECT_EQ(list.Count(), 1);
    }
}

}  // namespace
