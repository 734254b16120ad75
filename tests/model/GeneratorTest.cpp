// The model generator: type cells, the lint over small schemas made for each
// fault, and the emitted files.

#include "TestPaths.h"
#include "ModelEmit.h"
#include "ModelSchema.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

using namespace ModelGen;

namespace {

TEST(GeneratorTest, TypeCellsParseAsWritten) {
    struct TRow {
        const char* Text;
        TTypeCell::TBase Base;
        bool Nullable, Required, Cascade, Eager, Memo;
        int Length;
        const char* Target;
        const char* Back;
    };
    const TRow rows[] = {
        {"int32, required", TTypeCell::Int32, false, true, false, false, false, 0, "", ""},
        {"nullable int64", TTypeCell::Int64, true, false, false, false, false, 0, "", ""},
        {"nullable text(30)", TTypeCell::Text, true, false, false, false, false, 30, "", ""},
        {"text(2048), required", TTypeCell::Text, false, true, false, false, false, 2048, "", ""},
        {"date-time, required", TTypeCell::DateTime, false, true, false, false, false, 0, "", ""},
        {"nullable double", TTypeCell::Double, true, false, false, false, false, 0, "", ""},
        {"memo blob (1024), required", TTypeCell::Blob, false, true, false, false, true, 1024, "", ""},
        {"binary blob", TTypeCell::Blob, false, false, false, false, false, 0, "", ""},
        {"link `TClub`", TTypeCell::Link, false, false, false, false, false, 0, "TClub", ""},
        {"link `TAddress`, required, cascade remove", TTypeCell::Link, false, true, true, false, false, 0, "TAddress", ""},
        {"link `TWkt` (eager), required", TTypeCell::Link, false, true, false, true, false, 0, "TWkt", ""},
        {"list of `TIdent` by `FEntityId`", TTypeCell::List, false, true, false, false, false, 0, "TIdent", "FEntityId"},
        {"list of `TWktSet` by `FWktId`, cascade remove", TTypeCell::List, false, true, true, false, false, 0, "TWktSet", "FWktId"},
        {"list of `TAccMov` by `FPaymentId`, optional", TTypeCell::List, false, false, false, false, false, 0, "TAccMov", "FPaymentId"},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Text);
        TTypeCell c;
        QString err;
        ASSERT_TRUE(TTypeCell::Parse(QString::fromLatin1(r.Text), c, err)) << err.toStdString();
        EXPECT_EQ(c.Base, r.Base);
        EXPECT_EQ(c.Nullable, r.Nullable);
        EXPECT_EQ(c.Required, r.Required);
        EXPECT_EQ(c.CascadeRemove, r.Cascade);
        EXPECT_EQ(c.Eager, r.Eager);
        EXPECT_EQ(c.Memo, r.Memo);
        EXPECT_EQ(c.Length, r.Length);
        EXPECT_EQ(c.Target, QString::fromLatin1(r.Target));
        EXPECT_EQ(c.BackField, QString::fromLatin1(r.Back));
    }
    const char* bad[] = {"int16", "text(10), requird", "nullable int32, required", "int32, cascade remove",
                         "link TClub", "list of `TIdent`", "int32, optional", "list of `TIdent` by `FEntityId`, required",
                         ""};
    for (const char* b : bad) {
        TTypeCell c;
        QString err;
        EXPECT_FALSE(TTypeCell::Parse(QString::fromLatin1(b), c, err)) << b;
        EXPECT_FALSE(err.isEmpty()) << b;
    }
}

TEST(GeneratorTest, TheModelSchemaPassesTheLint) {
    QStringList errors;
    const TSchema schema = LoadSchemaDir(QStringLiteral(VANTOR_MODEL_SCHEMA_DIR), errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    QStringList notes;
    const QStringList lint = Lint(schema, TLintOptions{}, &notes);
    EXPECT_TRUE(lint.isEmpty()) << lint.join('\n').toStdString();
    EXPECT_EQ(schema.ByName.size(), 206);
    // Every registered class is described, so the strict lint passes too.
    EXPECT_TRUE(notes.isEmpty()) << notes.join('\n').toStdString();
    const QStringList strict = Lint(schema, TLintOptions{true}, nullptr);
    EXPECT_TRUE(strict.isEmpty()) << strict.join('\n').toStdString();
}

// A small schema that passes: an owner with a list of children, and a
// joined-table hierarchy.
QJsonObject GoodFamily() {
    const QByteArray text = R"json({
      "family": "Mini", "unit": "DB.Schema",
      "classes": [
        {"class": "TOwner", "table": "Owner", "key": {"field": "FId", "type": "int64"},
         "generator": "IdentityOrSequence", "sequence": "Id_Owner", "unique": [["Name"]],
         "indexes": [{"name": "Idx_Owner_Name", "columns": ["Name"]}],
         "creates": ["FChildList"], "keyReaders": [{"name": "GetPartIdKey", "result": "int32OrZero"}],
         "fields": [
           {"name": "FId", "type": "int64, required"},
           {"name": "FName", "type": "text(10), required", "secret": true},
           {"name": "FPartId", "type": "link `TBase`"},
           {"name": "FChildList", "type": "list of `TChild` by `FOwnerId`, cascade remove"}]},
        {"class": "TChild", "table": "Child", "key": {"field": "FId", "type": "int64"},
         "generator": "None",
         "fields": [
           {"name": "FId", "type": "int64, required"},
           {"name": "FOwnerId", "type": "link `TOwner`, required"}]},
        {"class": "TSub", "table": "Sub", "base": "TBase", "joinColumn": "Id",
         "fields": [{"name": "FExtra", "type": "nullable date-time"}]},
        {"class": "TBase", "table": "Base", "key": {"field": "FId", "type": "int64"},
         "generator": "IdentityOrSequence", "sequence": "Id_Base", "inheritanceBase": true,
         "fields": [{"name": "FId", "type": "int64, required"}, {"name": "FNote", "type": "memo blob (1024)"}]}
      ]})json";
    return QJsonDocument::fromJson(text).object();
}

// Applies a change to one class of the good family.
QJsonObject Changed(const QString& aClass, const std::function<void(QJsonObject&)>& aChange) {
    QJsonObject fam = GoodFamily();
    QJsonArray classes = fam.value("classes").toArray();
    for (int i = 0; i < classes.size(); ++i) {
        QJsonObject c = classes[i].toObject();
        if (c.value("class").toString() != aClass) continue;
        aChange(c);
        classes[i] = c;
    }
    fam["classes"] = classes;
    return fam;
}

void SetFieldType(QJsonObject& aClass, const QString& aField, const QString& aType) {
    QJsonArray fields = aClass.value("fields").toArray();
    for (int i = 0; i < fields.size(); ++i) {
        QJsonObject f = fields[i].toObject();
        if (f.value("name").toString() == aField) {
            f["type"] = aType;
            fields[i] = f;
        }
    }
    aClass["fields"] = fields;
}

// Writes a schema folder and loads it.
TSchema LoadFixture(const QString& aName, const QJsonObject& aFamily, QStringList& aErrors,
                    const QStringList& aRegister = {"TOwner", "TChild", "TBase", "TSub", "TLater"}) {
    const QString dir = TestSupport::MakeTempDir(aName);
    QJsonObject reg{{"unit", "DB.Schema"}, {"entities", QJsonArray::fromStringList(aRegister)}};
    TestSupport::WriteFileBytes(dir + "/Register.json", QJsonDocument(reg).toJson());
    TestSupport::WriteFileBytes(dir + "/Mini.json", QJsonDocument(aFamily).toJson());
    return LoadSchemaDir(dir, aErrors);
}

TEST(GeneratorTest, GoodFixturePasses) {
    QStringList errors;
    const TSchema s = LoadFixture("good", GoodFamily(), errors);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const QStringList lint = Lint(s, TLintOptions{}, nullptr);
    EXPECT_TRUE(lint.isEmpty()) << lint.join('\n').toStdString();
}

TEST(GeneratorTest, LintFailsOnEachFault) {
    struct TRow {
        const char* Name;
        QJsonObject Family;
        const char* Expected;  // text one lint error contains
        QStringList Register;
    };
    const QStringList reg{"TOwner", "TChild", "TBase", "TSub", "TLater"};
    const TRow rows[] = {
        {"missing-link-target", Changed("TChild", [](QJsonObject& c) { SetFieldType(c, "FOwnerId", "link `TNowhere`"); }),
         "TChild.FOwnerId: target class TNowhere is missing", reg},
        {"back-field-elsewhere", Changed("TChild", [](QJsonObject& c) { SetFieldType(c, "FOwnerId", "link `TBase`"); }),
         "back-field FOwnerId of TChild links to TBase, not to TOwner", reg},
        {"missing-back-field",
         Changed("TOwner", [](QJsonObject& c) { SetFieldType(c, "FChildList", "list of `TChild` by `FParentId`"); }),
         "back-field FParentId is missing from TChild", reg},
        {"missing-list-target",
         Changed("TOwner", [](QJsonObject& c) { SetFieldType(c, "FChildList", "list of `TGone` by `FOwnerId`"); }),
         "TOwner.FChildList: target class TGone is missing", reg},
        {"creates-mismatch", Changed("TOwner", [](QJsonObject& c) { c["creates"] = QJsonArray(); }),
         "the constructor must make exactly its lists", reg},
        {"not-registered", GoodFamily(), "TSub: not in the registration list", QStringList{"TOwner", "TChild", "TBase"}},
        {"joined-with-key",
         Changed("TSub", [](QJsonObject& c) {
             QJsonArray f = c.value("fields").toArray();
             f.prepend(QJsonObject{{"name", "FId"}, {"type", "int64, required"}});
             c["fields"] = f;
         }),
         "a joined subclass declares no FId", reg},
        {"joined-without-root", Changed("TBase", [](QJsonObject& c) { c.remove("inheritanceBase"); }),
         "does not start at a base of joined-table inheritance", reg},
        {"key-reader-without-link",
         Changed("TOwner", [](QJsonObject& c) { c["keyReaders"] = QJsonArray{QJsonObject{{"name", "GetNameKey"}, {"result", "variant"}}}; }),
         "key reader GetNameKey has no link FName", reg},
        {"unique-unknown-column", Changed("TOwner", [](QJsonObject& c) { QJsonArray key{"Nome"};
             QJsonArray keys;
             keys.append(key);  // braces around one array copy it with some compilers
             c["unique"] = keys; }),
         "unique key column Nome is not a column", reg},
        {"table-name", Changed("TChild", [](QJsonObject& c) { c["table"] = "Children"; }),
         "table \"Children\" is not the class name less its T", reg},
        {"secret-not-text", Changed("TChild", [](QJsonObject& c) {
             QJsonArray f = c.value("fields").toArray();
             QJsonObject id = f[0].toObject();
             id["secret"] = true;
             f[0] = id;
             c["fields"] = f;
         }),
         "only text fields are marked secret", reg},
        {"sequence-name", Changed("TOwner", [](QJsonObject& c) { c["sequence"] = "Owner_Seq"; }),
         "sequence must be named Id_", reg},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Name);
        QStringList errors;
        const TSchema s = LoadFixture(QString::fromLatin1(r.Name), r.Family, errors, r.Register);
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        const QStringList lint = Lint(s, TLintOptions{}, nullptr);
        const bool found = std::any_of(lint.begin(), lint.end(),
                                       [&r](const QString& e) { return e.contains(QLatin1StringView(r.Expected)); });
        EXPECT_TRUE(found) << "got: " << lint.join(" | ").toStdString();
    }
}

TEST(GeneratorTest, PendingTargetsPassOnlyOutsideStrictMode) {
    QStringList errors;
    const TSchema s = LoadFixture("pending", Changed("TChild", [](QJsonObject& c) {
                                      QJsonArray f = c.value("fields").toArray();
                                      f.append(QJsonObject{{"name", "FLaterId"}, {"type", "link `TLater`"}});
                                      c["fields"] = f;
                                  }),
                                  errors);
    ASSERT_TRUE(errors.isEmpty());
    QStringList notes;
    QStringList lint = Lint(s, TLintOptions{}, &notes);
    EXPECT_TRUE(lint.isEmpty()) << lint.join('\n').toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("TChild.FLaterId: target TLater is not described yet")));
    lint = Lint(s, TLintOptions{true}, nullptr);
    EXPECT_TRUE(lint.contains(QStringLiteral("TChild.FLaterId: target class TLater is missing")));
    EXPECT_TRUE(lint.contains(QStringLiteral("TLater: in the registration list but not described")));
}

TEST(GeneratorTest, LoadingRejectsUnknownKeysAndBadCells) {
    struct TRow {
        const char* Name;
        QJsonObject Family;
        const char* Expected;
    };
    const TRow rows[] = {
        {"unknown-class-key", Changed("TOwner", [](QJsonObject& c) { c["sequense"] = "Id_Owner"; }),
         "Mini.json: TOwner: unknown key \"sequense\""},
        {"bad-cell", Changed("TChild", [](QJsonObject& c) { SetFieldType(c, "FOwnerId", "link `TOwner`, requird"); }),
         "TChild.FOwnerId: unknown option \"requird\""},
    };
    for (const TRow& r : rows) {
        QStringList errors;
        LoadFixture(QString::fromLatin1(r.Name), r.Family, errors);
        const bool found = std::any_of(errors.begin(), errors.end(),
                                       [&r](const QString& e) { return e.contains(QLatin1StringView(r.Expected)); });
        EXPECT_TRUE(found) << r.Name << " got: " << errors.join(" | ").toStdString();
    }
}

TEST(GeneratorTest, EmitsClassesMetadataAndOrderedRegistration) {
    QStringList errors;
    const TSchema s = LoadFixture("emit", GoodFamily(), errors);
    ASSERT_TRUE(errors.isEmpty());
    const QMap<QString, QString> files = Emit(s, errors);
    ASSERT_TRUE(errors.isEmpty());
    EXPECT_EQ(QStringList(files.keys()), [] {
        QStringList l = OutputNames({QStringLiteral("Mini")});
        l.sort();
        return l;
    }());
    const QString h = files.value("DB.Schema.Mini.h");
    // Base before subclass whatever the file order.
    EXPECT_LT(h.indexOf("class TBase : public TDBObject"), h.indexOf("class TSub : public TBase"));
    EXPECT_TRUE(h.contains("TDBList<TChild> FChildList;"));
    EXPECT_TRUE(h.contains("qint32 GetPartIdKey() const;"));
    const QString cpp = files.value("DB.Schema.Mini.cpp");
    EXPECT_TRUE(cpp.contains("ffRequired | ffSecret"));
    EXPECT_TRUE(cpp.contains("DBKey::Int32OrZero(FPartId)"));
    const QString reg = files.value("DB.Schema.Classes.gen.cpp");
    EXPECT_LT(reg.indexOf("&TOwner::StaticMeta"), reg.indexOf("&TChild::StaticMeta"));
    EXPECT_LT(reg.indexOf("&TBase::StaticMeta"), reg.indexOf("&TSub::StaticMeta"));
    EXPECT_TRUE(reg.contains("\"TLater\""));  // pending
}

TEST(GeneratorTest, UnchangedFilesAreNotRewritten) {
    const QString dir = TestSupport::MakeTempDir("write");
    QStringList errors;
    QMap<QString, QString> files{{"a.h", "one"}, {"b.h", "two"}};
    ASSERT_TRUE(WriteFiles(files, dir, errors));
    const QDateTime old = QDateTime::fromSecsSinceEpoch(1000000000);
    for (const QString& n : files.keys()) {
        QFile f(dir + "/" + n);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    files["b.h"] = "three";
    ASSERT_TRUE(WriteFiles(files, dir, errors));
    EXPECT_EQ(QFileInfo(dir + "/a.h").lastModified(), old);
    EXPECT_NE(QFileInfo(dir + "/b.h").lastModified(), old);
    EXPECT_EQ(TestSupport::ReadFileBytes(dir + "/b.h"), QByteArray("three"));
}

}  // namespace
