// The row writer against the encoder: rows written a member at a time must
// be the very text the encoder writes for the same objects in a list, for
// every kind of member, every text the store may hold, members left out,
// nulls and linked objects shared between rows; and it refuses what would
// write another text.

#include "DB.Json.Serializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Texts as the store keeps them (UTF-8), including bytes that are no UTF-8.
const std::vector<std::string>& RowWriterTexts() {
    static const std::vector<std::string> texts{
        "",
        "Rita Sousa",
        "Jo\xC3\xA3o Gon\xC3\xA7" "alves \xE2\x82\xAC 12,50",
        "aspas \" barra \\ linha\nseparador\ttab\x01 fim",
        "\xF0\x9F\x98\x80 fora do plano b\xC3\xA1sico",
        "meio \xC3 partido \xFF\xFE",
        std::string("nulo\0dentro", 11),
    };
    return texts;
}

// Rows of aClass: for row r and member k, a value when (r + k) % 3 is not
// 0 (the member otherwise left as a new object holds it), the same value set
// on an object and handed to the writer. Links take aLinked(r) (null: none).
// The encoder's list of the objects and the writer's rows must be one text.
void ExpectRowsAsEncoded(const TClassMeta& aClass, int aRows, const std::function<TDBObject*(int aRow)>& aLinked = {}) {
    TObjectArena arena;
    TDBList<TDBObject> list;
    TDBJsonRowWriter w(aClass, aRows);
    std::vector<const TFieldMeta*> fields;
    aClass.ForEachField([&](const TFieldMeta& f) { fields.push_back(&f); });
    const auto& texts = RowWriterTexts();
    for (int r = 0; r < aRows; ++r) {
        TDBObject* o = arena.Adopt(aClass.Create());
        list.Add(o);
        w.BeginRow();
        for (int k = 0; k < int(fields.size()); ++k) {
            const TFieldMeta& f = *fields[size_t(k)];
            if ((r + k) % 3 == 0) continue;
            const int member = w.Member(f.Name);
            ASSERT_EQ(member, k) << f.Name;
            const qint64 n = qint64(r) * 1000003 + k * 7919 - 40000;
            const std::string& text = texts[size_t(r + k) % texts.size()];
            const TDateTime at = (r + k) % 5 == 0 ? TDateTime() : TDateTime::EncodeDateTime(2026, 1 + k % 12, 1 + r % 28, k % 24, r % 60, k % 60, r % 1000);
            const bool null = (r * 7 + k) % 4 == 0;
            switch (f.Kind) {
                case TFieldKind::Int32: f.Int32(o) = qint32(n); w.Int(member, qint32(n)); break;
                case TFieldKind::Int64: f.Int64(o) = n * 4099; w.Int(member, n * 4099); break;
                case TFieldKind::Double: f.Double(o) = double(n) / 7.0; w.Double(member, double(n) / 7.0); break;
                case TFieldKind::Bool: f.Bool(o) = n % 2 != 0; w.Bool(member, n % 2 != 0); break;
                case TFieldKind::Text:
                    f.Text(o) = QString::fromUtf8(text.data(), qsizetype(text.size()));
                    // Both ways in: the store's bytes and a QString.
                    if (k % 2) {
                        w.Utf8(member, text);
                    } else {
                        w.Text(member, f.Text(o));
                    }
                    break;
                case TFieldKind::DateTime: f.DateTime(o) = at; w.DateTime(member, at); break;
                case TFieldKind::NInt32:
                    if (null) {
                        w.Null(member);
                    } else {
                        f.NInt32(o) = qint32(n);
                        w.Int(member, qint32(n));
                    }
                    break;
                case TFieldKind::NInt64:
                    if (null) {
                        w.Null(member);
                    } else {
                        f.NInt64(o) = n;
                        w.Int(member, n);
                    }
                    break;
                case TFieldKind::NDouble:
                    if (null) {
                        w.Null(member);
                    } else {
                        f.NDouble(o) = double(n) / 3.0;
                        w.Double(member, double(n) / 3.0);
                    }
                    break;
                case TFieldKind::NBool:
                    if (null) {
                        w.Null(member);
                    } else {
                        f.NBool(o) = n % 2 == 0;
                        w.Bool(member, n % 2 == 0);
                    }
                    break;
                case TFieldKind::NText:
                    if (null) {
                        w.Null(member);
                    } else {
                        f.NText(o) = QString::fromUtf8(text.data(), qsizetype(text.size()));
                        w.Utf8(member, text);
                    }
                    break;
                case TFieldKind::NDateTime:
                    if (null) {
                        w.Null(member);
                    } else {
                        f.NDateTime(o) = at;
                        w.DateTime(member, at);
                    }
                    break;
                case TFieldKind::Link: {
                    TDBObject* linked = aLinked ? aLinked(r) : nullptr;
                    if (!linked || !f.AcceptsTarget(linked)) {
                        w.Null(member);
                        break;
                    }
                    f.Link(o).SetObject(linked);
                    w.Object(member, linked);
                    break;
                }
                default: break;  // enumerations, blobs and lists as a new object holds them
            }
        }
        w.EndRow();
    }
    EXPECT_EQ(w.Rows(), aRows);
    const QByteArray written = w.Finish();
    TDBJsonSerializer codec(true);
    const QByteArray encoded = codec.ToJson(list).Text();
    ASSERT_EQ(written.size(), encoded.size()) << aClass.Name;
    EXPECT_EQ(written, encoded) << aClass.Name;
}

TEST(JsonRowWriterTest, RowsAreTheEncodersListOfEveryKindOfMember) {
    // A view record, an entity with nullables, links, blobs and lists.
    ExpectRowsAsEncoded(TNotifyDashboardView::StaticMeta, 40);
    ExpectRowsAsEncoded(TPaymentCustomView::StaticMeta, 40);
    ExpectRowsAsEncoded(TMember::StaticMeta, 40);
}

TEST(JsonRowWriterTest, LinkedObjectsAreNumberedOnceAndThenReferenced) {
    TObjectArena arena;
    std::vector<TDBObject*> members;
    for (int i = 0; i < 3; ++i) {
        auto* m = arena.Make<TMember>();
        m->SetId(100 + i);
        m->SetName(QStringLiteral("Sócio %1").arg(i));
        members.push_back(m);
    }
    auto* club = arena.Make<TClub>();
    club->SetId(7);
    club->SetName(QStringLiteral("Clube Centro"));
    // Rows share the members in turn, some none; every row the one club.
    ExpectRowsAsEncoded(TPenProd::StaticMeta, 30, [&](int aRow) -> TDBObject* {
        if (aRow % 5 == 4) return nullptr;
        return aRow % 2 ? static_cast<TDBObject*>(club) : members[size_t(aRow) % members.size()];
    });
}

TEST(JsonRowWriterTest, NoRowsIsAnEmptyList) {
    TDBJsonRowWriter w(TPendingDocumenView::StaticMeta, 1000);
    EXPECT_EQ(w.Finish(), QByteArray("[]"));
}

TEST(JsonRowWriterTest, RefusesWhatWouldWriteAnotherText) {
    TDBJsonRowWriter w(TNotifyDashboardView::StaticMeta);
    EXPECT_THROW(w.Member("FNoSuchMember"), EDBJsonError);
    const int id = w.Member("FId"), name = w.Member("FMemberName"), created = w.Member("FCreated");
    EXPECT_THROW(w.Int(id, 1), EDBJsonError) << "a value outside a row";
    w.BeginRow();
    EXPECT_THROW(w.BeginRow(), EDBJsonError) << "a row inside a row";
    EXPECT_THROW(w.Text(id, u"1"), EDBJsonError) << "text for a number";
    EXPECT_THROW(w.Int(created, 5), EDBJsonError) << "a number for a date";
    EXPECT_THROW(w.Null(name), EDBJsonError) << "null for a text that cannot be null";
    w.Utf8(name, "Ana");
    EXPECT_THROW(w.Int(id, 1), EDBJsonError) << "a member before one already written";
    EXPECT_THROW(w.Finish(), EDBJsonError) << "the list ended inside a row";
    w.EndRow();
    EXPECT_THROW(w.EndRow(), EDBJsonError) << "a row ended twice";
    const QByteArray text = w.Finish();
    EXPECT_TRUE(text.startsWith("[{\"$type\":\"DB.Schema.View.TNotifyDashboardView\",\"$id\":1,")) << text.constData();
    EXPECT_THROW(w.Finish(), EDBJsonError) << "the list ended twice";
}

}  // namespace
