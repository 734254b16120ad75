// The schema checker against a small document of class tables written for it:
// each class carries one kind of slip, so every rule the checker enforces
// shows up once, and the parts without a slip show that nothing else is
// reported.

#include "TestPaths.h"
#include "ModelCheck.h"
#include "ModelSchema.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace ModelGen;

namespace {

class CheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        QStringList errors;
        FSchema = LoadSchemaDir(QStringLiteral(VANTOR_MODEL_TEST_DATA "/checker-schema"), errors);
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        ASSERT_NE(FSchema.Find(QStringLiteral("TLocker")), nullptr);
        FDoc = QString::fromUtf8(TestSupport::ReadFileBytes(QStringLiteral(VANTOR_MODEL_TEST_DATA "/checker-tables.md")));
        ASSERT_FALSE(FDoc.isEmpty());
    }
    TSchema FSchema;
    QString FDoc;
};

TEST_F(CheckerTest, ReportsEverySlipOfTheDocumentAndNothingElse) {
    const QStringList expected = {
        // a wrong type cell
        QStringLiteral("TLocker.FCode: type \"text(12), required\" in the schema, \"text(21), required\" in the document"),
        // a field left out of the document
        QStringLiteral("TLockerKey.FCutOn: in the schema only"),
        // a header fact the schema lacks, and one the document lacks
        QStringLiteral("TRoom: header \"unique (Name)\" not in the schema"),
        QStringLiteral("TRoom: schema has \"base of joined-table inheritance\", the document does not"),
        // a field the schema lacks
        QStringLiteral("TRoom.FWindows: missing from the schema"),
        // fields out of order
        QStringLiteral("TStudio: field 1 is FMirrorWall in the schema but FNote in the document"),
        QStringLiteral("TStudio: field 2 is FNote in the schema but FMirrorWall in the document"),
        // a class the schema lacks
        QStringLiteral("TBench: missing from the schema"),
    };
    EXPECT_EQ(CheckTables(FSchema, FDoc), expected);
}

TEST_F(CheckerTest, HeaderFactsAreComparedClauseByClause) {
    // The locker's header holds every kind of clause and agrees; each change
    // of one fact is reported by itself.
    const QString header = QStringLiteral(
        "Class `TLocker`: table \"Locker\"; key `FId` (int64), sequence \"Id_Locker\"; unique (Code); "
        "index \"Idx_Locker_Room\" on RoomId; `Create` makes `FKeyList`; key readers `GetRoomIdKey`.");
    const QString rows = QStringLiteral(
        "\n| `FId` | int64, required | |\n| `FCode` | text(12), required | |\n| `FRoomId` | link `TRoom` | |\n"
        "| `FRentedUntil` | nullable date-time | |\n| `FKeyList` | list of `TLockerKey` by `FLockerId` | |\n");
    ASSERT_EQ(CheckTables(FSchema, header + rows), QStringList());

    struct TRow {
        const char* From;
        const char* To;
        const char* Expected;
    };
    const TRow cases[] = {
        {"table \"Locker\"", "table \"Lockers\"", "TLocker: header \"table \"Lockers\"\" not in the schema"},
        {"\"Id_Locker\"", "\"Id_Lock\"", "TLocker: header \"key `FId` (int64), sequence \"Id_Lock\"\" not in the schema"},
        {"; unique (Code)", "", "TLocker: schema has \"unique (Code)\", the document does not"},
        {"on RoomId", "on Code", "TLocker: header \"index \"Idx_Locker_Room\" on Code\" not in the schema"},
        {"; `Create` makes `FKeyList`", "", "TLocker: schema has \"`Create` makes `FKeyList`\", the document does not"},
        {"`GetRoomIdKey`", "`GetRoomKey`", "TLocker: header \"key readers `GetRoomKey`\" not in the schema"},
    };
    for (const TRow& c : cases) {
        SCOPED_TRACE(c.Expected);
        QString changed = header;
        ASSERT_TRUE(changed.contains(QString::fromUtf8(c.From)));
        changed.replace(QString::fromUtf8(c.From), QString::fromUtf8(c.To));
        const QStringList diffs = CheckTables(FSchema, changed + rows);
        ASSERT_FALSE(diffs.isEmpty());
        EXPECT_EQ(diffs.first(), QString::fromUtf8(c.Expected)) << diffs.join(" | ").toStdString();
    }
}

TEST_F(CheckerTest, ADocumentWithoutClassesIsReported) {
    EXPECT_EQ(CheckTables(FSchema, QString()), QStringList{QStringLiteral("the document names no class")});
    EXPECT_EQ(CheckTables(FSchema, QStringLiteral("| `FId` | int64, required | key |\n")),
              QStringList{QStringLiteral("the document names no class")});
}

}  // namespace
