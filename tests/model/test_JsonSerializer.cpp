// The entity JSON codec: the encoded form, decoding by member kind, the
// failures and their texts, descriptors and ownership.

#include "DB.Json.Serializer.h"
#include "DB.Schema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// Encodes entities and checks the result both as raw bytes and through Qt's own JSON parser, then
// decodes hand-written texts and checks them through the entity getters or by the exact failure
// message. Entities to be encoded mostly live in a TObjectArena, while decoded ones belong to the
// codec's deserializer unless a test takes them over, so pointers from FromJson are used while
// that codec still exists. Failure tests compare message texts, many of which are this common
// first line, with its line break, followed by a detail in the form "(Kind): reason".
const QString kIncompatible = QStringLiteral("Incompatible json value. Cannot serialize to the proper type.\r\n");

TJSONValue JsonOf(const char* aText) { return TJSONValue(QByteArray(aText)); }

// Reads the codec's output with a parser that shares no code with it. A parse error is recorded
// but does not stop the test: the caller then gets an empty object and its own checks fail too.
QJsonValue Parsed(const TJSONValue& aValue) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(aValue.Text(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << aValue.Text().constData();
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

// Turns a call into the message it fails with, so that texts can be compared directly. A call that
// does not throw gives a marker that matches no expected text, so a missing failure shows up as a
// mismatch. Exceptions other than ESysError pass through to the test framework.
QString ErrorOf(const std::function<void()>& aCall) {
    try {
        aCall();
    } catch (const ESysError& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

TEST(JsonSerializerTest, TypeAndIdComeFirstAndEveryMappedMemberIsWritten) {
    TMember member;
    member.SetId(42);
    member.SetName(QStringLiteral("Ana Lúcia"));
    TDBJsonSerializer codec;
    const TJSONValue json = codec.ToJson(&member);
    // The order is checked on the raw bytes because QJsonObject keeps its keys sorted and would
    // hide where "$type" and "$id" stand.
    EXPECT_TRUE(json.Text().startsWith(R"({"$type":"DB.Schema.TMember","$id":1,)")) << json.Text().constData();
    // The wire is plain ASCII.
    EXPECT_TRUE(json.Text().contains(R"("FName":"Ana L\u00FAcia")"));
    const QJsonObject object = Parsed(json).toObject();
    int mapped = 0;
    TMember::StaticMeta.ForEachField([&](const TFieldMeta& f) {
        ++mapped;
        EXPECT_TRUE(object.contains(f.FieldName())) << f.Name;
    });
    // The two extra keys are "$type" and "$id". Together with the loop above, this shows that
    // nothing besides the mapped members is written.
    EXPECT_EQ(object.size(), mapped + 2);
    // Defaults: zero date is "", nulls are null, empty blob is null, lists are arrays.
    EXPECT_EQ(object.value("FEntityCreatedDate"), QJsonValue(QString()));
    EXPECT_TRUE(object.value("FBirthday").isNull());
    EXPECT_TRUE(object.value("FNote").isNull());
    EXPECT_TRUE(object.value("FClubId").isNull());
    EXPECT_EQ(object.value("FMbrStatList"), QJsonValue(QJsonArray()));
    EXPECT_EQ(object.value("FBalance").toDouble(), 0.0);
    // Once parsed, 0 and 0.0 are the same number, so only the raw text can show that a double
    // keeps its decimal part.
    EXPECT_TRUE(json.Text().contains(R"("FBalance":0.0)"));
    EXPECT_TRUE(codec.ToJson(static_cast<const TDBObject*>(nullptr)).IsNull());
}

TEST(JsonSerializerTest, SharedObjectWrittenOnceThenAsRefAndNumberingRestartsPerCall) {
    TObjectArena arena;
    auto* club = arena.Make<TClub>();
    club->SetId(7);
    TDBList<TMember> members;
    for (int i = 0; i < 2; ++i) {
        auto* m = arena.Make<TMember>();
        m->SetId(100 + i);
        // Both members point at the one club, which is what makes the second occurrence a
        // reference.
        m->SetClubId(club);
        members.Add(m);
    }
    TDBJsonSerializer codec;
    // The same codec encodes the same list twice. If numbering or the record of objects already
    // written carried over, the second pass would not start at 1 again, or would write a bare
    // reference where the club's first full form belongs.
    for (int call = 0; call < 2; ++call) {
        const QJsonArray items = Parsed(codec.ToJson(members)).toArray();
        ASSERT_EQ(items.size(), 2);
        const QJsonObject first = items[0].toObject();
        EXPECT_EQ(first.value("$id").toInt(), 1);
        const QJsonObject clubJson = first.value("FClubId").toObject();
        EXPECT_EQ(clubJson.value("$type").toString(), "DB.Schema.TClub");
        EXPECT_EQ(clubJson.value("FId").toInteger(), 7);
        const int clubNumber = clubJson.value("$id").toInt();
        // Numbers follow the order in which objects are met: the first member, then whatever is
        // reached through it, including the club, and only then the second member. Comparing by
        // size leaves room for other linked objects to take numbers in between.
        EXPECT_GT(clubNumber, 1);
        const QJsonObject second = items[1].toObject();
        EXPECT_GT(second.value("$id").toInt(), clubNumber);
        // Comparing the whole object shows that a reference carries "$ref" and nothing else.
        EXPECT_EQ(second.value("FClubId").toObject(), QJsonObject({{"$ref", clubNumber}}));
    }
}

TEST(JsonSerializerTest, CycleEndsInRefAndDecodesToTheSameObject) {
    TObjectArena arena;
    auto* member = arena.Make<TMember>();
    member->SetId(5);
    auto* state = arena.Make<TMbrStat>();
    member->MbrStatList().Add(state);
    // This closes the loop: the member lists the state and the state links back to the member.
    state->SetMemberId(member);
    TDBJsonSerializer codec(true);
    const TJSONValue json = codec.ToJson(member);
    const QJsonObject stateJson = Parsed(json).toObject().value("FMbrStatList").toArray().at(0).toObject();
    // The root took number 1, so the way back to it is "$ref" 1 and the encoder does not descend a
    // second time.
    EXPECT_EQ(stateJson.value("FMemberId").toObject(), QJsonObject({{"$ref", 1}}));

    TMember* decoded = codec.FromJson<TMember>(json);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->MbrStatList().Count(), 1);
    // Pointer identity matters here. The reference to object 1 stands inside object 1, so the
    // decoder has to know an object by its number before it has finished reading that object's
    // members.
    EXPECT_EQ(decoded->MbrStatList()[0]->MemberId(), decoded);
    // Encoding the decoded graph must give an equal value, which holds only if members, numbers
    // and references all survive the round trip.
    EXPECT_EQ(codec.ToJson(decoded), json);
}

TEST(JsonSerializerTest, DecodesValueKindsFromTheirAcceptedForms) {
    TDBJsonSerializer codec;
    // Mixes accepted forms in one object: numbers given as strings, a number and a boolean given
    // for texts, a date without a time, an empty date and nulls. FNoSuchMember maps to nothing,
    // and its nested value has to be skipped whole for the members after it to be read.
    const TMember* m = codec.FromJson<TMember>(JsonOf(R"({"$type":"DB.Schema.TMember","$id":"1",
        "FId":"9000000000","FEntityTypeId":"3","FName":12,"FName2":true,"FBalance":"-1.5",
        "FBirthday":"1990-05-17","FEntityCreatedDate":"","FLastCheckIn":null,"FPhone":null,
        "FNote":"JM5k","FNoSuchMember":[1,{"x":2}],"FClubId":null})"));
    ASSERT_NE(m, nullptr);
    // The value is above the 32-bit range, so a string must be read at the full 64-bit width.
    EXPECT_EQ(m->Id(), 9000000000LL);
    EXPECT_EQ(m->EntityTypeId(), 3);
    EXPECT_EQ(m->Name(), "12");
    EXPECT_EQ(m->Name2().Value(), "true");
    EXPECT_EQ(m->Balance(), -1.5);
    EXPECT_EQ(m->Birthday().Value(), TDateTime::EncodeDateTime(1990, 5, 17));
    EXPECT_TRUE(m->EntityCreatedDate().IsZero());
    EXPECT_TRUE(m->LastCheckIn().IsNull());
    EXPECT_TRUE(m->Phone().IsNull());
    EXPECT_EQ(m->Note(), QByteArray("Man"));
    EXPECT_EQ(m->ClubId(), nullptr);
}

TEST(JsonSerializerTest, WrongKindsFailWithTheirTexts) {
    struct Case {
        const char* Member;
        const char* Value;
        const char* Detail;
    };
    // Each row is one member, a value of the wrong kind and the detail expected after the common
    // first line. The Int64 rows also name the kind that was found, so 1.5 reports "float" and {}
    // reports "object". In the descriptor rows one property is left out at a time, and the message
    // names that one: the marker ("$proxy" or "$lazyblob"), the class or the member.
    const Case cases[] = {
        {"FEntityTypeId", "[1]", "(Integer): Expected JSON String or Integer"},
        {"FEntityTypeId", "1.5", "(Integer): Expected JSON String or Integer"},
        {"FId", "[1]", "(Int64): Expected JSON String or Integer. Actual: array"},
        {"FId", "1.5", "(Int64): Expected JSON String or Integer. Actual: float"},
        {"FId", "true", "(Int64): Expected JSON String or Integer. Actual: boolean"},
        {"FId", "null", "(Int64): Expected JSON String or Integer. Actual: null"},
        {"FId", "{}", "(Int64): Expected JSON String or Integer. Actual: object"},
        {"FEntityCreatedDate", "5", "(TDateTime): Not a JSON String"},
        {"FNote", "5", "(TBlob): Not JSON String nor Null"},
        {"FIdentList", "5", "(List): Not a JSON array"},
        {"FClubId", "5", "(Proxy): Expected JSON Object, Array or Null"},
        {"FClubId", "[]", "(Instance): Not a JSON Object nor null"},
        {"FClubId", R"({"key":5,"class":"TClub","member":"FClubId"})", "(ProxyInfo): Proxy property not found"},
        {"FClubId", R"({"$proxy":"single","key":5,"member":"FClubId"})", "(ProxyInfo): ProxyClass property not found"},
        {"FClubId", R"({"$proxy":"single","key":5,"class":"TClub"})", "(ProxyInfo): ProxyMember property not found"},
        {"FIdentList", R"({"key":5,"class":"TMember","member":"FIdentList"})", "(ProxyInfo): Proxy property not found"},
        {"FNote", R"({"key":5,"class":"TMember","member":"FNote"})", "(BlobInfo): Blob property not found"},
        {"FNote", R"({"$lazyblob":true,"key":5,"member":"FNote"})", "(BlobInfo): ProxyClass property not found"},
        {"FNote", R"({"$lazyblob":true,"key":5,"class":"TMember"})", "(BlobInfo): ProxyMember property not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Member + std::string(" ") + c.Value);
        // The prefix ends with an opening quote, which the member name then closes. For FId and
        // [1] the text is {"$type":"DB.Schema.TMember","$id":1,"FId":[1]}.
        const QByteArray text = QByteArray(R"({"$type":"DB.Schema.TMember","$id":1,")") + c.Member + "\":" + c.Value + "}";
        // A new codec for each row keeps one failed decode from influencing the next.
        TDBJsonSerializer codec;
        EXPECT_EQ(ErrorOf([&] { codec.FromJson<TMember>(TJSONValue(text)); }), kIncompatible + c.Detail);
    }
}

TEST(JsonSerializerTest, MalformedTextsAndOutOfRangeNumbersFail) {
    struct Case {
        const char* Member;
        const char* Value;
    };
    // These values have an accepted kind but cannot be converted: trailing letters, an empty
    // number, one past each end of the 32-bit range (2147483647 and -2147483648), the largest
    // unsigned 64-bit number for a signed member, a decimal comma and a day-first date.
    const Case cases[] = {
        {"FId", R"("12a")"}, {"FId", R"("")"}, {"FEntityTypeId", "2147483648"}, {"FEntityTypeId", R"("-2147483649")"},
        {"FId", "18446744073709551615"}, {"FBalance", R"("1,5")"}, {"FBirthday", R"("17/05/1990")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Member + std::string(" ") + c.Value);
        const QByteArray text = QByteArray(R"({"$type":"DB.Schema.TMember","$id":1,")") + c.Member + "\":" + c.Value + "}";
        TDBJsonSerializer codec;
        EXPECT_THROW(codec.FromJson<TMember>(TJSONValue(text)), ESysError);
    }
    // The 32-bit range itself is accepted.
    TDBJsonSerializer codec;
    const TMember* m = codec.FromJson<TMember>(JsonOf(R"({"$type":"DB.Schema.TMember","FEntityTypeId":-2147483648})"));
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the minimum cannot
    // be spelled as one plain int literal.
    EXPECT_EQ(m->EntityTypeId(), -2147483647 - 1);
}

TEST(JsonSerializerTest, InstanceAndReferenceFailures) {
    TDBJsonSerializer codec;
    // The message quotes the offending value in compact form: the input has a space before the 2
    // and the expected text has none.
    EXPECT_EQ(ErrorOf([&] { codec.FromJson<TMember>(JsonOf(R"({"$id":1, "FId": 2})")); }),
              QStringLiteral("Cannot instantiate object. \"$type\" not specified or invalid in Json representation. \r\n"
                             R"({"$id":1,"FId":2})"));
    EXPECT_EQ(ErrorOf([&] { codec.FromJson<TMember>(JsonOf(R"({"$type":"DB.Schema.TNothing"})")); }),
              QStringLiteral("Cannot instantiate object. \"$type\" not specified or invalid in Json representation. \r\n"
                             R"({"$type":"DB.Schema.TNothing"})"));
    // The class name alone is not a "$type".
    EXPECT_TRUE(ErrorOf([&] { codec.FromJson<TMember>(JsonOf(R"({"$type":"TMember"})")); }).startsWith("Cannot instantiate"));
    // No object in the text has number 2, so the reference cannot be resolved and the decode fails
    // instead of leaving the link null.
    EXPECT_EQ(ErrorOf([&] {
                  codec.FromJson<TMember>(JsonOf(R"({"$type":"DB.Schema.TMember","$id":1,"FClubId":{"$ref":2}})"));
              }),
              QStringLiteral("Referenced object not found. Object with id \"2\" does not exist."));
    // A value of another class where a member is expected is refused.
    EXPECT_TRUE(ErrorOf([&] { codec.FromJson<TMember>(JsonOf(R"({"$type":"DB.Schema.TClub","$id":1})")); })
                    .startsWith(kIncompatible + "(Instance): TClub is not a TMember"));
    // The class check also applies to nested objects: a TTitle is a known class but not one the
    // club link accepts.
    EXPECT_TRUE(ErrorOf([&] {
                    codec.FromJson<TMember>(JsonOf(R"({"$type":"DB.Schema.TMember","FClubId":{"$type":"DB.Schema.TTitle"}})"));
                }).contains("TTitle"));
    EXPECT_TRUE(ErrorOf([&] { codec.FromJson<TMember>(JsonOf(R"([1,2])")); })
                    .startsWith(kIncompatible + "(Instance): Not a JSON Object nor null"));
    // Text that ends too early fails in the parser, with a message that lacks the common first
    // line.
    EXPECT_TRUE(ErrorOf([&] { codec.FromJson<TMember>(JsonOf(R"({"$type":)")); }).startsWith("JSON inválido"));
}

TEST(JsonSerializerTest, RefIsMatchedByTextAndMissingValuesDecodeToNothing) {
    TDBJsonSerializer codec;
    // The club's number is the string "7" and the reference to it is the number 7; they match
    // because their texts are equal. The numbers 1, 7 and 8 also show that ids need not be
    // consecutive. The club stands before the member that refers to it.
    const TMember* m = codec.FromJson<TMember>(JsonOf(R"({"$type":"DB.Schema.TMember","$id":1,
        "FClubId":{"$type":"DB.Schema.TClub","$id":"7","FId":3},
        "FCustomIdBi":{"$type":"DB.Schema.TMember","$id":8,"FClubId":{"$ref":7}}})"));
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->ClubId(), nullptr);
    EXPECT_EQ(m->ClubId()->Id(), 3);
    ASSERT_NE(m->CustomIdBi(), nullptr);
    EXPECT_EQ(m->CustomIdBi()->ClubId(), m->ClubId());

    // An empty value and a JSON null both mean no object, and neither is a failure.
    EXPECT_EQ(codec.FromJson<TMember>(TJSONValue()), nullptr);
    EXPECT_EQ(codec.FromJson<TMember>(TJSONValue::Null()), nullptr);
}

TEST(JsonSerializerTest, NestingDeeperThanTheLimitFails) {
    // Builds aDepth members nested through FCustomIdBi, the innermost holding null. For a depth of
    // 2 that is a member inside a member, closed by two braces.
    auto chain = [](int aDepth) {
        QByteArray text;
        for (int i = 0; i < aDepth; ++i) text += R"({"$type":"DB.Schema.TMember","FCustomIdBi":)";
        text += "null";
        for (int i = 0; i < aDepth; ++i) text += "}";
        return TJSONValue(text);
    };
    TDBJsonSerializer codec;
    // The limit is inclusive: MaxDepth nested objects decode and one more is refused. The chain of
    // 5000 must end in the same exception and not exhaust the stack.
    EXPECT_NE(codec.FromJson<TMember>(chain(TDBJsonDecoder::MaxDepth)), nullptr);
    EXPECT_THROW(codec.FromJson<TMember>(chain(TDBJsonDecoder::MaxDepth + 1)), EDBJsonError);
    EXPECT_THROW(codec.FromJson<TMember>(chain(5000)), EDBJsonError);
}

TEST(JsonSerializerTest, DescriptorsAreWrittenBackUntilReadThenNull) {
    // Each descriptor stands in for a link, list or blob that was not sent. The club's class is
    // given with its full name and the others by short name; the trainer's key is a string while
    // the rest are numbers.
    const char* text = R"({"$type":"DB.Schema.TMember","$id":1,"FId":9,
        "FClubId":{"$proxy":"single","key":5,"class":"DB.Schema.TClub","member":"FClubId"},
        "FTrainerId":{"$proxy":"single","key":"77","class":"TTrainer","member":"FTrainerId"},
        "FMbrStatList":{"$proxy":"list","key":9,"class":"TMember","member":"FMbrStatList"},
        "FNote":{"$lazyblob":true,"key":9,"class":"TEntity","member":"FNote"}})";
    TDBJsonSerializer codec;
    TMember* m = codec.FromJson<TMember>(JsonOf(text));
    ASSERT_NE(m, nullptr);

    // The class is written back by its short name, TClub, although the input gave DB.Schema.TClub.
    const QJsonObject club{{"$proxy", "single"}, {"key", 5}, {"class", "TClub"}, {"member", "FClubId"}};
    const QJsonObject list{{"$proxy", "list"}, {"key", 9}, {"class", "TMember"}, {"member", "FMbrStatList"}};
    const QJsonObject blob{{"$lazyblob", true}, {"key", 9}, {"class", "TEntity"}, {"member", "FNote"}};
    // This encoding must come before any getter is called, because reading a member uses up its
    // descriptor.
    QJsonObject again = Parsed(codec.ToJson(m)).toObject();
    EXPECT_EQ(again.value("FClubId").toObject(), club);
    EXPECT_EQ(again.value("FMbrStatList").toObject(), list);
    EXPECT_EQ(again.value("FNote").toObject(), blob);

    // Reading resolves to nothing; the next encoding writes null.
    EXPECT_EQ(m->ClubId(), nullptr);
    EXPECT_TRUE(m->Note().isEmpty());
    EXPECT_EQ(m->MbrStatList().Count(), 0);
    again = Parsed(codec.ToJson(m)).toObject();
    EXPECT_TRUE(again.value("FClubId").isNull());
    EXPECT_TRUE(again.value("FNote").isNull());
    EXPECT_TRUE(again.value("FMbrStatList").isNull());
    // The trainer link has not been read yet, so its descriptor is still written, and its key is
    // still the string "77", not a number.
    EXPECT_EQ(again.value("FTrainerId").toObject().value("key"), QJsonValue("77"));

    // The key readers see the descriptor keys whether or not the link was read.
    EXPECT_EQ(m->ClubId(), nullptr);
    EXPECT_EQ(m->TrainerId(), nullptr);
    EXPECT_EQ(m->GetTrainerIdKey(), QVariant(QStringLiteral("77")));
    // These two links were absent from the text, and their key readers answer differently: one
    // gives null, the other 0.
    EXPECT_TRUE(m->GetNutrioIdKey().isNull());
    EXPECT_EQ(m->GetProspecIdKey(), QVariant(0));

    // Null written for a read list decodes back to an empty list.
    TDBJsonSerializer second;
    TMember* back = second.FromJson<TMember>(codec.ToJson(m));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->MbrStatList().Count(), 0);
    // A null must leave a plain empty list, not one still waiting to be resolved.
    EXPECT_FALSE(back->MbrStatList().HasUnreadDescriptor());
}

TEST(JsonSerializerTest, ManagedObjectsGoWithTheSerializerUnmanagedOnesAreTaken) {
    const TJSONValue json = JsonOf(R"({"$type":"DB.Schema.TMember","$id":1,"FName":"Rui",
        "FClubId":{"$type":"DB.Schema.TClub","$id":2,"FName":"Centro"}})");
    {
        TDBJsonSerializer codec;
        codec.FromJson<TMember>(json);
        EXPECT_TRUE(codec.Deserializer().OwnsObjects());
        // The nested club counts as well as the member: the deserializer holds every object the
        // decode created, not just the root.
        EXPECT_EQ(codec.Deserializer().Objects().Count(), 2);
    }
    // Declared outside the block so that the objects taken from the codec outlive it.
    TObjectArena kept;
    TMember* member = nullptr;
    {
        TDBJsonSerializer codec;
        member = codec.FromJson<TMember>(json, false);
        EXPECT_FALSE(codec.Deserializer().OwnsObjects());
        // Everything decoded moves over together, so the member's link to its club stays valid.
        // The deserializer is left with nothing.
        kept = codec.TakeObjects();
        EXPECT_TRUE(codec.Deserializer().Objects().IsEmpty());
        // A default decode turns ownership back on.
        codec.FromJson<TMember>(json);
        EXPECT_TRUE(codec.Deserializer().OwnsObjects());
    }
    // The later default decode created objects of its own; they must not appear here, and their
    // end with the codec must not touch the ones taken.
    ASSERT_EQ(kept.Count(), 2);
    ASSERT_TRUE(kept.Owns(member));
    EXPECT_EQ(member->Name(), "Rui");
    ASSERT_NE(member->ClubId(), nullptr);
    EXPECT_EQ(member->ClubId()->Name(), "Centro");
}

TEST(JsonSerializerTest, ListsAsTopLevelValues) {
    TDBJsonSerializer codec;
    auto list = codec.FromJsonList<TClub>(
        JsonOf(R"([{"$type":"DB.Schema.TClub","$id":1,"FId":1},{"$ref":1},{"$type":"DB.Schema.TClub","$id":2,"FId":2}])"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 3);
    // A reference inside a list yields the same pointer again, so three items here stand for only
    // two objects.
    EXPECT_EQ(list->At(0), list->At(1));
    EXPECT_EQ(list->At(2)->Id(), 2);
    EXPECT_EQ(codec.FromJsonList<TClub>(TJSONValue()), nullptr);
    EXPECT_EQ(codec.FromJsonList<TClub>(TJSONValue::Null()), nullptr);
    // A single object is not treated as a list of one.
    EXPECT_EQ(ErrorOf([&] { codec.FromJsonList<TClub>(JsonOf(R"({"$type":"DB.Schema.TClub"})")); }),
              kIncompatible + "(List): Not a JSON array");
    EXPECT_TRUE(ErrorOf([&] { codec.FromJsonList<TClub>(JsonOf(R"([{"$type":"DB.Schema.TMember"}])")); })
                    .contains("TMember is not a TClub"));
    EXPECT_EQ(codec.ToJson(TDBList<TClub>()), JsonOf("[]"));
}

TEST(JsonSerializerTest, ToJsonAndDestroyFreesTheObjectOnFailureToo) {
    TDBJsonSerializer codec;
    auto member = std::make_unique<TMember>();
    member->SetId(3);
    EXPECT_TRUE(codec.ToJsonAndDestroy(std::move(member)).Text().contains(R"("FId":3)"));
    auto broken = std::make_unique<TMember>();
    // JSON has no form for NaN, so encoding this member throws after ownership has already passed
    // to the codec.
    broken->SetBalance(std::nan(""));
    // The leak checker fails the run if the object survives the failure.
    EXPECT_THROW(codec.ToJsonAndDestroy(std::move(broken)), ESysError);
}

TEST(JsonSerializerTest, RemoveRefCountDropsOnlyThatMember) {
    TJSONValue value = JsonOf(R"({"FRefCount":1,"FSuccess":true,"FMessageX":"Não","FList":[1,2.5,null]})");
    TDBJsonSerializer::RemoveRefCount(value);
    // The other members keep their values, including the fraction and the null in the list. The
    // accented letter is given as itself in the input and as an escape here.
    EXPECT_EQ(value, JsonOf(R"({"FSuccess":true,"FMessageX":"N\u00E3o","FList":[1,2.5,null]})"));
    TJSONValue without = JsonOf(R"({"FSuccess":false})");
    TDBJsonSerializer::RemoveRefCount(without);
    EXPECT_EQ(without, JsonOf(R"({"FSuccess":false})"));
    TJSONValue empty;
    // An empty value has no member to remove and must stay empty without throwing.
    TDBJsonSerializer::RemoveRefCount(empty);
    EXPECT_TRUE(empty.IsEmpty());
}

}  // namespace
