// One object of every generated class, every member filled, survives an
// encode-decode-encode round trip unchanged.

#include "DB.Json.Serializer.h"
#include "DB.Schema.Classes.h"
#include "Sys.Response.Test.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Sets every member to a value other than its default; links and lists get a
// fresh object of their target class from the arena.
void Fill(TDBObject* aObject, TObjectArena& aArena) {
    // Counts the members and goes into most of the values, so two members of one kind that trade
    // places in the JSON change the result: an Int32 in third place gets -1003, one in fourth
    // place -1004.
    int n = 0;
    aObject->ClassMeta().ForEachField([&](const TFieldMeta& f) {
        ++n;
        // The counter is the millisecond, so it has to stay below 1000.
        const TDateTime when = TDateTime::EncodeDateTime(2025, 3, 7, 9, 5, 3, n);
        const QString text = QStringLiteral("Olá \"%1\"\n").arg(n);
        switch (f.Kind) {
            case TFieldKind::Int32: f.Int32(aObject) = -1000 - n; break;
            // Beyond 32 bits, so a key that is cut on the way shows.
            case TFieldKind::Int64: f.Int64(aObject) = 5000000000LL + n; break;
            case TFieldKind::Double: f.Double(aObject) = 0.25 + n; break;
            case TFieldKind::Bool: f.Bool(aObject) = true; break;
            case TFieldKind::Text: f.Text(aObject) = text; break;
            case TFieldKind::DateTime: f.DateTime(aObject) = when; break;
            // The last ordinal of the enumeration, 4 for one with five names. Without a name table
            // the counter serves as the ordinal.
            case TFieldKind::Enum: f.EnumOrdinal(aObject) = f.Enum ? f.Enum->Count - 1 : n; break;
            case TFieldKind::NInt32: f.NInt32(aObject) = n; break;
            case TFieldKind::NInt64: f.NInt64(aObject) = -5000000000LL - n; break;
            case TFieldKind::NDouble: f.NDouble(aObject) = -0.5 - n; break;
            // False and not null: a nullable flag that is set to false must not come back as
            // unset.
            case TFieldKind::NBool: f.NBool(aObject) = false; break;
            case TFieldKind::NText: f.NText(aObject) = text; break;
            case TFieldKind::NDateTime: f.NDateTime(aObject) = when.DatePart(); break;
            // The length is given because the bytes start with a zero, where a C string would end.
            case TFieldKind::Blob: f.Blob(aObject).SetData(QByteArray("\x00\x01\xFE\xFF", 4) + QByteArray::number(n)); break;
            case TFieldKind::Link:
                // The target is linked as created and is not filled in turn; filling it too would
                // never end for classes that link to each other.
                if (f.TargetMeta && f.TargetMeta->Create) f.SetLinkObject(aObject, aArena.Adopt(f.TargetMeta->Create()));
                break;
            case TFieldKind::List:
                if (f.TargetMeta && f.TargetMeta->Create) {
                    f.AppendListItem(aObject, aArena.Adopt(f.TargetMeta->Create()));
                    f.AppendListItem(aObject, aArena.Adopt(f.TargetMeta->Create()));
                }
                break;
        }
    });
}

// Collects the entity classes, then the views, then the response record, which is added by hand.
std::vector<const TClassMeta*> EveryClass() {
    std::vector<const TClassMeta*> classes(SchemaEntityClasses().begin(), SchemaEntityClasses().end());
    classes.insert(classes.end(), SchemaViewClasses().begin(), SchemaViewClasses().end());
    classes.push_back(&TSysResponseTest::StaticMeta);
    return classes;
}

// Compares texts and not members: the object is encoded, decoded and encoded again, and both texts
// must match. This also covers the linked and listed objects.
TEST(JsonRoundTripTest, EveryGeneratedClassRoundTrips) {
    const auto classes = EveryClass();
    ASSERT_GE(classes.size(), SchemaEntityClasses().size());
    for (const TClassMeta* meta : classes) {
        SCOPED_TRACE(meta->QualifiedName().toStdString());
        ASSERT_NE(meta->Create, nullptr);
        TObjectArena arena;
        TDBObject* original = arena.Adopt(meta->Create());
        Fill(original, arena);

        // With false, the response record would be read by hand and lose its two enumerations, so
        // its second text would differ.
        TDBJsonSerializer codec(true);
        const TJSONValue json = codec.ToJson(original);
        const QJsonObject object = QJsonDocument::fromJson(json.Text()).object();
        ASSERT_FALSE(object.isEmpty()) << json.Text().constData();
        EXPECT_EQ(object.value("$type").toString(), meta->QualifiedName());
        // The two extra keys are "$type" and "$id". The response record has 8 members and so gives
        // 10 keys; a member left out or a name used twice changes the number.
        EXPECT_EQ(object.size(), meta->TotalFieldCount() + 2);

        TDBObject* decoded = codec.FromJson(json, *meta);
        ASSERT_NE(decoded, nullptr);
        // Compares addresses: the decoded object must be of this very class.
        ASSERT_EQ(&decoded->ClassMeta(), meta);
        EXPECT_EQ(codec.ToJson(decoded), json);
    }
}

}  // namespace
