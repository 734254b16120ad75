// The response record: its accessors, its JSON form, and the hand-read of the
// data clients.

#include "DB.Json.Serializer.h"
#include "Sys.Response.Test.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Follows the response record along its two reading paths, with one full answer shared between
// them. A serializer made with false reads six keys by hand and leaves the other two members at
// their defaults; one made with true decodes the record by its class, enumerations included. The
// tests with altered answers change one thing at a time, so a refusal can be traced to that
// change.
TJSONValue Json(const QByteArray& aText) { return TJSONValue(aText); }

// "PInserted" and "ekUKViolated" differ from the defaults of a new record, so a test can tell
// whether they were taken. The order and spacing are those of the encoder, because the server-side
// test compares its output with this text.
const QByteArray kFullAnswer =
    R"({"$type":"Sys.Response.Test.TSysResponseTest","$id":1,"FSuccess":true,"FDone":"PInserted","FId":12,)"
    R"("FErrorCode":0,"FKind":"ekUKViolated","FMessageX":"","FClassNameX":"","FUnitNameX":""})";

TEST(JsonResponseTest, ConstructorsAndDoneText) {
    // These defaults matter beyond this test: the hand-read leaves Done and Kind as they are here.
    const TSysResponseTest fresh;
    EXPECT_TRUE(fresh.Success());
    EXPECT_EQ(fresh.Id(), 0);
    EXPECT_EQ(fresh.Done(), TSysCRUDOperation::PSelected);
    EXPECT_EQ(fresh.Kind(), TFDCommandExceptionKind::ekOther);
    EXPECT_EQ(fresh.ErrorCode(), 0);
    EXPECT_TRUE(fresh.MessageX().isEmpty());

    const std::runtime_error dbError("x");
    // The key is passed as a 64-bit number but must fit 32 bits; 2147483647 is the largest that
    // does.
    const TSysResponseTest written(false, 2147483647LL, &dbError);
    EXPECT_FALSE(written.Success());
    EXPECT_EQ(written.Id(), 2147483647);
    EXPECT_EQ(written.Done(), TSysCRUDOperation::PSelected);
    // A key past 32 bits is refused, not cut to another row's key.
    EXPECT_THROW(TSysResponseTest(true, 4294967308LL, nullptr), ERangeError);
    // One below the lowest 32-bit value. The key above it is 2^32 + 12, which would turn into 12
    // if its upper bits were dropped.
    EXPECT_THROW(TSysResponseTest(true, -2147483649LL, nullptr), ERangeError);

    const std::pair<TSysCRUDOperation, const char*> names[] = {
        {TSysCRUDOperation::PInserted, "Inserted"}, {TSysCRUDOperation::PDeleted, "Deleted"},
        {TSysCRUDOperation::PUpdated, "Updated"},   {TSysCRUDOperation::PSelected, "Selected"},
        {TSysCRUDOperation::PNone, "None"},
    };
    TSysResponseTest record;
    // Refers to the same object, so a value set through the interface must show in the record's
    // own accessor.
    ISysResponseTest& viaInterface = record;
    for (const auto& [done, text] : names) {
        viaInterface.SetDone(done);
        EXPECT_EQ(record.Done(), done);
        EXPECT_EQ(viaInterface.GetDoneStr(), QString::fromLatin1(text));
    }
}

TEST(JsonResponseTest, EncodesWithItsUnitAndEnumerationNames) {
    TSysResponseTest record;
    record.SetDone(TSysCRUDOperation::PUpdated);
    record.SetKind(TFDCommandExceptionKind::ekFKViolated);
    record.SetId(-4);
    record.SetMessageX(QStringLiteral("Não gravado"));
    TDBJsonSerializer codec;
    const TJSONValue json = codec.ToJson(&record);
    EXPECT_EQ(json.Text(),
              QByteArray(R"({"$type":"Sys.Response.Test.TSysResponseTest","$id":1,"FSuccess":true,)"
                         R"("FDone":"PUpdated","FId":-4,"FErrorCode":0,"FKind":"ekFKViolated",)"
                         R"("FMessageX":"N\u00E3o gravado","FClassNameX":"","FUnitNameX":""})"));
}

TEST(JsonResponseTest, ClientSideReadsTheSixKeysByHand) {
    TDBJsonSerializer codec(false);
    const TSysResponseTest* record = codec.FromJson<TSysResponseTest>(Json(kFullAnswer));
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->Success());
    EXPECT_EQ(record->Id(), 12);
    EXPECT_EQ(record->ErrorCode(), 0);
    // "FDone" and "FKind" are not taken from the answer.
    EXPECT_EQ(record->Done(), TSysCRUDOperation::PSelected);
    // The answer says "ekUKViolated"; ekOther is the value of a freshly made record.
    EXPECT_EQ(record->Kind(), TFDCommandExceptionKind::ekOther);

    // The texts of the members are what counts: strings and numbers alike,
    // and no "$type" is needed.
    const auto loose = TDBJsonSerializer::ReadResponseTest(Json(
        R"({"FSuccess":"false","FId":"-7","FErrorCode":"3","FMessageX":"Erro","FClassNameX":5,"FUnitNameX":"U"})"));
    ASSERT_NE(loose, nullptr);
    EXPECT_FALSE(loose->Success());
    EXPECT_EQ(loose->Id(), -7);
    EXPECT_EQ(loose->ErrorCode(), 3);
    EXPECT_EQ(loose->MessageX(), "Erro");
    // The key was sent as the number 5 and arrives as its text, just as the quoted "-7" and "3"
    // arrive as numbers.
    EXPECT_EQ(loose->ClassNameX(), "5");
    EXPECT_EQ(loose->UnitNameX(), "U");

    // An absent value and a JSON null both give no record and no error, unlike an answer that
    // lacks keys.
    EXPECT_EQ(codec.FromJson<TSysResponseTest>(TJSONValue()), nullptr);
    EXPECT_EQ(TDBJsonSerializer::ReadResponseTest(TJSONValue::Null()), nullptr);
}

TEST(JsonResponseTest, HandReadFailsOnAnyMissingKeyOrBadText) {
    // Parsed into an object so that a key can be removed without editing text. "FDone" and "FKind"
    // are not among the keys removed, since this reading does not need them.
    const QJsonObject full = QJsonDocument::fromJson(kFullAnswer).object();
    for (const char* key : {"FSuccess", "FId", "FErrorCode", "FMessageX", "FClassNameX", "FUnitNameX"}) {
        SCOPED_TRACE(key);
        QJsonObject answer = full;
        answer.remove(QLatin1StringView(key));
        // A new serializer for each key, so the check for leftovers below concerns this failed
        // read alone.
        TDBJsonSerializer codec(false);
        EXPECT_THROW(codec.FromJson<TSysResponseTest>(Json(QJsonDocument(answer).toJson(QJsonDocument::Compact))),
                     ESysError);
        // A failed read must leave no partly filled record among the deserializer's objects.
        EXPECT_TRUE(codec.Deserializer().Objects().IsEmpty());
    }
    // The arguments are put in as raw JSON, so the caller decides on the quotes: "yes" with its
    // quotes is a string, while 1 without them is a number.
    auto answer = [](const char* aSuccess, const char* aId, const char* aErrorCode) {
        return QByteArray(R"({"FSuccess":)") + aSuccess + R"(,"FId":)" + aId + R"(,"FErrorCode":)" + aErrorCode +
               R"(,"FMessageX":"","FClassNameX":"","FUnitNameX":""})";
    };
    // Shows that the template is accepted with good values; without this, the refusals below could
    // come from a mistake in the template.
    ASSERT_NO_THROW(TDBJsonSerializer::ReadResponseTest(Json(answer("true", "1", "0"))));
    struct Case {
        const char* Success;
        const char* Id;
        const char* ErrorCode;
    };
    // Each row spoils one value. Text is allowed for a number, but it must be a whole one: "12a",
    // 1.5, null and an empty text fail. 3000000000 and -2147483649 lie outside 32 bits, and a flag
    // given as 1 is refused.
    const Case bad[] = {
        {R"("yes")", "1", "0"}, {"1", "1", "0"},          {"true", R"("12a")", "0"}, {"true", "1.5", "0"},
        {"true", "null", "0"},  {"true", "1", R"("")"}, {"true", "3000000000", "0"}, {"true", "1", "-2147483649"},
    };
    for (const Case& c : bad) {
        const QByteArray text = answer(c.Success, c.Id, c.ErrorCode);
        SCOPED_TRACE(text.constData());
        EXPECT_THROW(TDBJsonSerializer::ReadResponseTest(Json(text)), ESysError);
    }
    EXPECT_THROW(TDBJsonSerializer::ReadResponseTest(Json("[]")), ESysError);
}

TEST(JsonResponseTest, ServerSideDecodesItLikeAnyRecord) {
    // True selects the general decoding, so the same answer now also fills Done and Kind.
    TDBJsonSerializer codec(true);
    const TSysResponseTest* record = codec.FromJson<TSysResponseTest>(Json(kFullAnswer));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Done(), TSysCRUDOperation::PInserted);
    EXPECT_EQ(record->Kind(), TFDCommandExceptionKind::ekUKViolated);
    EXPECT_EQ(record->Id(), 12);
    EXPECT_EQ(codec.ToJson(record), Json(kFullAnswer));

    // Enumerations also read from ordinals; unknown names and ordinals fail.
    const TSysResponseTest* byOrdinal = codec.FromJson<TSysResponseTest>(
        Json(R"({"$type":"Sys.Response.Test.TSysResponseTest","FDone":4,"FKind":14,"FSuccess":false})"));
    // PNone has ordinal 4. The answer leaves out "FId" and the texts, which this path accepts and
    // the hand-read would not.
    EXPECT_EQ(byOrdinal->Done(), TSysCRUDOperation::PNone);
    EXPECT_EQ(byOrdinal->Kind(), TFDCommandExceptionKind::ekInvalidParams);
    EXPECT_FALSE(byOrdinal->Success());
    // Names are matched with their case, and 5 and -1 lie just outside the ordinals 0 to 4.
    for (const char* text : {R"({"$type":"Sys.Response.Test.TSysResponseTest","FDone":"pinserted"})",
                             R"({"$type":"Sys.Response.Test.TSysResponseTest","FDone":5})",
                             R"({"$type":"Sys.Response.Test.TSysResponseTest","FDone":-1})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(codec.FromJson<TSysResponseTest>(Json(text)), ESysError);
    }
    // The lambda turns the exception into its message. If nothing is thrown it returns an empty
    // text, and the comparison fails. A quoted "true" is an error here, although the hand-read
    // takes a quoted flag.
    EXPECT_EQ(QString::fromUtf8([&] {
                  try {
                      codec.FromJson<TSysResponseTest>(
                          Json(R"({"$type":"Sys.Response.Test.TSysResponseTest","FSuccess":"true"})"));
                  } catch (const ESysError& e) {
                      return e.Message().toUtf8();
                  }
                  return QByteArray();
              }()),
              QStringLiteral("Incompatible json value. Cannot serialize to the proper type.\r\n(Boolean): Not a JSON boolean"));
}

}  // namespace
