// The schema checker against the documented tables of one whole family.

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
        FSchema = LoadSchemaDir(QStringLiteral(VANTOR_MODEL_SCHEMA_DIR), errors);
        ASSERT_TRUE(errors.isEmpty());
        FDoc = QString::fromUtf8(TestSupport::ReadFileBytes(QStringLiteral(VANTOR_MODEL_TEST_DATA "/parties-tables.md")));
        ASSERT_TRUE(FDoc.contains(QStringLiteral("Class `TMember`")));
    }
    QString Replaced(const QString& aFrom, const QString& aTo) const {
        EXPECT_TRUE(FDoc.contains(aFrom)) << aFrom.toStdString();
        QString d = FDoc;
        return d.replace(aFrom, aTo);
    }
    TSchema FSchema;
    QString FDoc;
};

TEST_F(CheckerTest, PartiesFamilyAgreesWithItsTables) {
    const QStringList diffs = CheckTables(FSchema, FDoc);
    EXPECT_TRUE(diffs.isEmpty()) << diffs.join('\n').toStdString();
}

TEST_F(CheckerTest, ReportsEachKindOfDifference) {
    struct TRow {
        const char* From;
        const char* To;
        const char* Expected;
    };
    const TRow rows[] = {
        {"| `FName` | text(60), required |", "| `FName` | text(61), required |",
         "TEntity.FName: type \"text(60), required\" in the schema, \"text(61), required\" in the document"},
        {"| `FPhone2` | nullable text(20) | second telephone |\n", "", "TEntity: field 5 is FPhone2 in the schema but FCellPhone in the document"},
        {"| `FMbrStatList` | list of `TMbrStat` by `FMemberId` | history of member states |",
         "| `FMbrStatList` | list of `TMbrStat` by `FMemberId` | history of member states |\n| `FExtra` | int32 | |",
         "TMember.FExtra: missing from the schema"},
        {"sequence \"Id_Entity\"", "sequence \"Id_Entty\"", "TEntity: header \"key `FId` (int64), sequence \"Id_Entty\"\" not in the schema"},
        {"; unique (CustomCod)", "", "TCustom: schema has \"unique (CustomCod)\", the document does not"},
        {"Class `TSupplie`", "Class `TSupplier`", "TSupplier: missing from the schema"},
        {"key readers `GetSalemanIdKey`, ", "key readers ", "TMember: schema has \"key readers `GetSalemanIdKey`"},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Expected);
        const QStringList diffs = CheckTables(FSchema, Replaced(QString::fromUtf8(r.From), QString::fromUtf8(r.To)));
        const bool found = std::any_of(diffs.begin(), diffs.end(),
                                       [&r](const QString& d) { return d.startsWith(QString::fromUtf8(r.Expected)); });
        EXPECT_TRUE(found) << "got: " << diffs.join(" | ").toStdString();
    }
    EXPECT_EQ(CheckTables(FSchema, QString()), QStringList{QStringLiteral("the document names no class")});
}

}  // namespace
