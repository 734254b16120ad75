// Registration with a mapping setup, the default explorer and the lookup of
// entity classes by name.

#include "TestPaths.h"
#include "DB.Mapping.h"
#include "DB.Schema.Classes.h"
#include "DB.Schema.Register.h"
#include "DB.Schema.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Reads the "entities" array of Register.json in file order. A function that returns a value
// cannot use ASSERT, so a file that does not open is only recorded as a failure here. It then
// yields an empty list, as does bad JSON or an absent key, and the caller's size check stops the
// test.
QStringList RegistrationOrder() {
    QFile f(QStringLiteral(VANTOR_MODEL_SCHEMA_DIR "/Register.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList out;
    for (const QJsonValue& v : QJsonDocument::fromJson(f.readAll()).object().value("entities").toArray())
        out << v.toString();
    return out;
}

// Each result is compared by address with the class's own StaticMeta. Only letter case is
// forgiven: "Member" lacks the leading T and "DB.Schema.TMember" carries the unit, so both give
// null.
TEST(RegisterTest, GetRegisterClassIgnoresCase) {
    struct TRow {
        const char* Asked;
        const TClassMeta* Expected;
    };
    const TRow rows[] = {
        {"tmember", &TMember::StaticMeta},
        {"TMEMBER", &TMember::StaticMeta},
        {"TMember", &TMember::StaticMeta},
        {"tcom_gen", &TCom_Gen::StaticMeta},
        {"", nullptr},
        {"TNoSuchClass", nullptr},
        {"Member", nullptr},
        {"DB.Schema.TMember", nullptr},
    };
    for (const TRow& r : rows)
        EXPECT_EQ(TDBSchemaRegister::GetRegisterClass(QString::fromLatin1(r.Asked)), r.Expected) << r.Asked;
}

TEST(RegisterTest, TableRegistrationFollowsTheRegistrationList) {
    TMappingSetup setup;
    TDBSchemaRegister::RegisterEntityClassesTable(setup);
    const QStringList order = RegistrationOrder();
    // The count is pinned in two places, here for the JSON list and below for the registered
    // classes. Adding or removing an entity means changing both numbers.
    ASSERT_EQ(order.size(), 206);

    // Registered classes keep the list's order; described plus pending is the whole list.
    QStringList registered;
    for (const TClassMeta* m : setup.Classes()) registered << m->ClassName();
    QStringList pending;
    for (const char* n : SchemaPendingClasses()) pending << QString::fromLatin1(n);
    EXPECT_EQ(registered.size(), 206);
    EXPECT_TRUE(pending.isEmpty());
    EXPECT_EQ(registered.size() + pending.size(), order.size());
    // Pending names are left out without disturbing the order of the rest. While the pending list
    // is empty, as checked above, this is the whole JSON list.
    QStringList expected;
    for (const QString& n : order)
        if (!pending.contains(n)) expected << n;
    EXPECT_EQ(registered, expected);
    EXPECT_EQ(registered.first(), QStringLiteral("TUserX"));

    // Registering again adds nothing.
    TDBSchemaRegister::RegisterEntityClassesTable(setup);
    // The names were collected before the second call, so their count is the one to hold: a
    // repeated call that appended would give 412 instead of 206.
    EXPECT_EQ(static_cast<qsizetype>(setup.Classes().size()), registered.size());
}

TEST(RegisterTest, RegistrationInstallsTheDefaultExplorer) {
    // The default explorer is shared static state, so it is cleared first. Otherwise an earlier
    // registration could satisfy the lookups below. After clearing, Default() can still be
    // dereferenced and finds nothing.
    TMappingExplorer::SetDefault(nullptr);
    EXPECT_EQ(TMappingExplorer::Default()->FindByQualifiedName(u"DB.Schema.TMember"), nullptr);

    TDBSchemaRegister::RegisterEntityClasses();
    const auto explorer = TMappingExplorer::Default();
    EXPECT_EQ(explorer->FindByQualifiedName(u"DB.Schema.TMember"), &TMember::StaticMeta);
    EXPECT_EQ(explorer->FindByName(u"TClubSet"), &TClubSet::StaticMeta);
    // Unlike GetRegisterClass, the qualified lookup needs the unit prefix and the exact letter
    // case.
    EXPECT_EQ(explorer->FindByQualifiedName(u"TMember"), nullptr);
    EXPECT_EQ(explorer->FindByQualifiedName(u"db.schema.tmember"), nullptr);

    std::unique_ptr<TDBObject> obj = explorer->CreateByQualifiedName(u"DB.Schema.TMember");
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(&obj->ClassMeta(), &TMember::StaticMeta);
    // Its constructor ran: the lists exist.
    EXPECT_TRUE(static_cast<TMember*>(obj.get())->MbrStatList().IsEmpty());
    // A name the explorer cannot resolve gives a null object, not an exception, so callers must
    // test the result.
    EXPECT_EQ(explorer->CreateByQualifiedName(u"DB.Schema.TPerProdX"), nullptr);

    // A reader keeps its explorer when the default is replaced.
    TDBSchemaRegister::RegisterEntityClassesStruct();
    EXPECT_NE(TMappingExplorer::Default(), explorer);
    EXPECT_EQ(explorer->FindByName(u"TMember"), &TMember::StaticMeta);
    EXPECT_EQ(TMappingExplorer::Default()->Classes().size(), SchemaEntityClasses().size());
}

}  // namespace
