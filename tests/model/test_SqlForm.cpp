// The database form of the entity model: an empty SQLite database made from
// the generated statements, its keys, required columns, joined rows and
// cascades; and what the generator refuses to emit.

#include "TestPaths.h"
#include "DB.Meta.h"
#include "DB.Schema.Classes.h"
#include "DB.Schema.Sql.h"
#include "ModelSchema.h"
#include "SqlForm.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>

namespace {

// An in-memory database made from the statements, with a helper that makes
// rows and, for every required link, the row it points at.
class SqlFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt registers connections by name, so the counter gives each test a name of its own.
        static int counter = 0;
        FName = QStringLiteral("sqlform-%1").arg(++counter);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FName);
            // Such a database lives as long as its connection, so each test starts with an empty
            // one and leaves nothing on disk.
            db.setDatabaseName(QStringLiteral(":memory:"));
            ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        }
        // SQLite leaves foreign keys unenforced on a new connection unless told otherwise. Without
        // this line the cascades would not run and rows with dangling links would be accepted.
        ASSERT_TRUE(Exec(QStringLiteral("PRAGMA foreign_keys = ON")));
        for (const char* s : SchemaSqlStatements()) ASSERT_TRUE(Exec(QString::fromUtf8(s))) << s;
    }
    // Qt wants no QSqlDatabase or query still in use when a connection is removed. That is why the
    // fixture keeps the name and not a handle, and why the helpers create their queries locally.
    void TearDown() override { QSqlDatabase::removeDatabase(FName); }

    // The false stops Qt from opening a closed connection again, which for an in-memory database
    // would mean a new one without tables.
    QSqlDatabase Db() const { return QSqlDatabase::database(FName, false); }

    // Without aError a failing statement is a test failure. With it the caller expects that
    // failure and gets the database's text, or an empty string on success.
    bool Exec(const QString& aSql, QString* aError = nullptr) {
        QSqlQuery q(Db());
        const bool ok = q.exec(aSql);
        if (aError) *aError = ok ? QString() : q.lastError().text();
        else if (!ok) ADD_FAILURE() << aSql.toStdString() << ": " << q.lastError().text().toStdString();
        return ok;
    }

    // A failing query and one without rows both give an invalid QVariant, which the callers that
    // convert to a number read as 0.
    QVariant Scalar(const QString& aSql) {
        QSqlQuery q(Db());
        if (!q.exec(aSql) || !q.next()) return {};
        return q.value(0);
    }

    // An aId of 0 counts the whole table. Keys made by the fixture start at 1001, so 0 does not
    // clash with one of them.
    qint64 Count(const QString& aTable, qint64 aId = 0) {
        QString sql = QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(aTable);
        if (aId) sql += QStringLiteral(" WHERE \"Id\" = %1").arg(aId);
        return Scalar(sql).toLongLong();
    }

    struct TColumn {
        QString Name, Type;
        bool NotNull;
    };
    QList<TColumn> Columns(const QString& aTable) {
        QList<TColumn> out;
        QSqlQuery q(Db());
        // Each result row describes one column in table order: field 1 is the name, 2 the declared
        // type and 3 the NOT NULL flag.
        q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(aTable));
        while (q.next()) out << TColumn{q.value(1).toString(), q.value(2).toString(), q.value(3).toInt() != 0};
        return out;
    }
    // Column -> referenced table.
    QHash<QString, QString> ForeignKeys(const QString& aTable) {
        QHash<QString, QString> out;
        QSqlQuery q(Db());
        // In this result field 2 is the referenced table and field 3 the column that holds the
        // link.
        q.exec(QStringLiteral("PRAGMA foreign_key_list(\"%1\")").arg(aTable));
        while (q.next()) out.insert(q.value(3).toString(), q.value(2).toString());
        return out;
    }

    // Inserts a row of aTable (and first its base rows under the same key and
    // the rows its required links need); 0 when the insert fails.
    qint64 Make(const QString& aTable, const QVariantMap& aValues = {}, qint64 aId = 0, int aDepth = 0,
                QString* aError = nullptr) {
        // Base rows and linked rows both add to the depth. The limit turns a circle of required
        // links into a test failure instead of endless recursion.
        if (aDepth > 12) {
            ADD_FAILURE() << "required links go round in a circle at " << aTable.toStdString();
            return 0;
        }
        // A key is passed in when a subclass row asks for its base row. If Make("Member") is the
        // first call, it takes 1001 and its base rows get 1001 as well.
        const qint64 id = aId ? aId : ++FNextId;
        // A foreign key on Id marks a joined subclass and names its base table. The base row goes
        // in first, since the subclass row would otherwise point at nothing. The same values are
        // passed to each level, which takes the columns it has and ignores the rest, so a misspelt
        // column name goes unnoticed here.
        const QHash<QString, QString> fks = ForeignKeys(aTable);
        // Values for base columns go to the base rows.
        if (fks.contains(QStringLiteral("Id")) && !Make(fks.value(QStringLiteral("Id")), aValues, id, aDepth + 1, aError)) return 0;
        QStringList names, marks;
        QVariantList values;
        for (const TColumn& c : Columns(aTable)) {
            // A value from the caller wins, even a null one, so {"TaxId", QVariant()} really
            // stores NULL instead of being filled in. Next come the key, then nullable columns,
            // which are left out, then required links, which get a new row of their own, and last
            // a default by type. The linked rows receive neither the caller's values nor aError,
            // so a failure there counts as a test failure. The blob default is empty but not null,
            // as a null one would break NOT NULL.
            QVariant v;
            if (aValues.contains(c.Name)) v = aValues.value(c.Name);
            else if (c.Name == QLatin1String("Id")) v = id;
            else if (!c.NotNull) continue;
            else if (fks.contains(c.Name)) v = Make(fks.value(c.Name), {}, 0, aDepth + 1);
            else if (c.Type == QLatin1String("TEXT")) v = QString::number(++FTextSeq, 36).right(2);  // unique, fits text(2)
            else if (c.Type == QLatin1String("REAL")) v = 0.0;
            else if (c.Type == QLatin1String("BLOB")) v = QByteArray("", 0);
            else v = 0;
            // Names, marks and values grow together, so the positional binding below lines up with
            // the column list.
            names << QStringLiteral("\"%1\"").arg(c.Name);
            marks << QStringLiteral("?");
            values << v;
        }
        QSqlQuery q(Db());
        q.prepare(QStringLiteral("INSERT INTO main.\"%1\" (%2) VALUES (%3)").arg(aTable, names.join(','), marks.join(',')));
        for (const QVariant& v : values) q.addBindValue(v);
        // There is no transaction around the recursion: base and linked rows inserted before a
        // failure stay in the database.
        if (!q.exec()) {
            if (aError) *aError = q.lastError().text();
            else ADD_FAILURE() << aTable.toStdString() << ": " << q.lastError().text().toStdString();
            return 0;
        }
        return id;
    }
    // An insert that must fail; returns the database's reason.
    QString Refused(const QString& aTable, const QVariantMap& aValues) {
        // Passing the string keeps Make from reporting the expected failure itself. If the row is
        // accepted, the string stays empty and the caller's search for a reason fails as well.
        QString error;
        EXPECT_EQ(Make(aTable, aValues, 0, 0, &error), 0) << aTable.toStdString() << " took the row";
        return error;
    }

    QString FName;
    qint64 FNextId = 1000;
    // Counted up before use, so the first text is 37, or "11" in base 36, and has two characters
    // from the start. After 1295, "zz", the leading digit is cut off; 1333 is "111" and would give
    // "11" again, so 1296 texts are distinct.
    int FTextSeq = 36;
};

TEST_F(SqlFormTest, TablesColumnsAndSequencesFollowTheMetadata) {
    const auto classes = SchemaEntityClasses();
    // One table for each of the 206 classes plus the one for the sequences makes the 207 below.
    ASSERT_EQ(classes.size(), 206u);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'")).toInt(), 207);
    int sequences = 0;
    for (const TClassMeta* m : classes) {
        SCOPED_TRACE(m->Name);
        const QString table = QString::fromLatin1(m->Table);
        // The table holds the class's own columns (lists have none); a
        // subclass adds the shared key; NOT NULL exactly where required.
        QStringList expected, notNull;
        // The metadata of a subclass lists just its own fields, so the shared key is added by
        // hand, and first, because the comparison below includes the order of the columns.
        if (m->Base) {
            expected << QStringLiteral("Id");
            notNull << QStringLiteral("Id");
        }
        for (int i = 0; i < m->FieldCount; ++i) {
            const TFieldMeta& f = m->Fields[i];
            if (f.Kind == TFieldKind::List) continue;
            expected << f.ColumnName();
            if (f.IsRequired()) notNull << f.ColumnName();
        }
        QStringList got, gotNotNull;
        for (const TColumn& c : Columns(table)) {
            got << c.Name;
            if (c.NotNull) gotNotNull << c.Name;
        }
        EXPECT_EQ(got, expected);
        EXPECT_EQ(gotNotNull, notNull);
        if (m->Base) {
            EXPECT_EQ(ForeignKeys(table).value(QStringLiteral("Id")), QString::fromLatin1(m->Base->Table));
        }
        // Each sequence has its own row, which starts at 0 in a new database.
        if (m->Sequence) {
            ++sequences;
            EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Value\" FROM \"%1\" WHERE \"Name\" = '%2'")
                                 .arg(QString::fromLatin1(SchemaSqlSequenceTable()), QString::fromLatin1(m->Sequence))),
                      QVariant(0));
        }
    }
    // Joined subclasses and the three classes keyed by their inserter have none.
    EXPECT_EQ(Count(QString::fromLatin1(SchemaSqlSequenceTable())), sequences);
    // That is 152. Comparing the row count with the same number above also rules out rows that
    // belong to no class.
    EXPECT_EQ(sequences, 206 - 51 - 3);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Sequences\" WHERE \"Name\" IN ('Id_DocSys', 'Id_Occupat', 'Id_VerDB')")).toInt(), 0);

    // Pairs of index name and table. The name is enough for the lookup because index names are
    // unique within an SQLite database.
    const char* const indexes[][2] = {
        {"Idx_AccReq_Checkin", "AccReq"},       {"Idx_ClassStart", "DaiCla"},
        {"Idx_Mailing_SendUntil", "Mailing"},  {"Idx_Mailing_MailingStatusId", "Mailing"},
        {"Idx_MbrStat_StartStatus", "MbrStat"}, {"Idx_MbrStat_EndStatus", "MbrStat"},
        {"Idx_Notify_PushSendIn", "Notify"},   {"Idx_PerPay_BeginDate", "PerPay"},
    };
    for (const auto& ix : indexes)
        EXPECT_EQ(Scalar(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = '%1'").arg(ix[0])),
                  QVariant(QString::fromLatin1(ix[1])))
            << ix[0];

    // Bases are created before their subclasses.
    QStringList creates;
    // The section between the first two double quotes is the table name: CREATE TABLE "Entity"
    // gives Entity. The list therefore keeps the order in which the tables are created.
    for (const char* s : SchemaSqlStatements())
        if (QString::fromUtf8(s).startsWith(QLatin1String("CREATE TABLE"))) creates << QString::fromUtf8(s).section('"', 1, 1);
    for (const TClassMeta* m : classes) {
        if (m->Base) {
            EXPECT_LT(creates.indexOf(QString::fromLatin1(m->Base->Table)), creates.indexOf(QString::fromLatin1(m->Table))) << m->Name;
        }
    }
}

TEST_F(SqlFormTest, UniqueKeysRequiredColumnsAndLengthsAreEnforced) {
    // Unique keys: one column, several columns, and a nullable column that
    // may stay empty on many rows.
    ASSERT_NE(Make(QStringLiteral("Discoun"), {{"PromotionalCode", "VERAO24"}}), 0);
    EXPECT_TRUE(Refused(QStringLiteral("Discoun"), {{"PromotionalCode", "VERAO24"}}).contains(QLatin1String("UNIQUE")));
    EXPECT_NE(Make(QStringLiteral("Discoun"), {{"PromotionalCode", "VERAO25"}}), 0);

    const qint64 sett = Make(QStringLiteral("InvSett"));
    // Both parents are made once and shared. Left to Make, each document would get new parents and
    // the numbers could not collide.
    const qint64 sct = Make(QStringLiteral("DocSct"), {{"SectionCode", "A"}});
    ASSERT_TRUE(sett && sct);
    const QVariantMap number{{"DocSettId", sett}, {"DocSctId", sct}, {"DocumentYear", 2024}, {"DocumentNr", 7}};
    ASSERT_NE(Make(QStringLiteral("Invoice"), number), 0);
    // The key is checked on the base row, so a payment cannot take the number either.
    EXPECT_TRUE(Refused(QStringLiteral("Documen"), number).contains(QLatin1String("UNIQUE")));
    // The same number 7 under another year is a different key, so all four columns have to agree
    // before a row is refused.
    QVariantMap nextYear = number;
    nextYear[QStringLiteral("DocumentYear")] = 2025;
    EXPECT_NE(Make(QStringLiteral("Payment"), nextYear), 0);

    // SQLite treats nulls in a unique key as different from each other, so two seasons without a
    // Guid can live side by side.
    EXPECT_NE(Make(QStringLiteral("Season"), {{"Guid", QVariant()}}), 0);
    EXPECT_NE(Make(QStringLiteral("Season"), {{"Guid", QVariant()}}), 0);
    ASSERT_NE(Make(QStringLiteral("Season"), {{"Guid", "{A}"}}), 0);
    EXPECT_TRUE(Refused(QStringLiteral("Season"), {{"Guid", "{A}"}}).contains(QLatin1String("UNIQUE")));

    // Required columns and links; a nullable column takes null.
    EXPECT_TRUE(Refused(QStringLiteral("Product"), {{"ProductCode", QVariant()}}).contains(QLatin1String("NOT NULL")));
    // The explicit null matters: had TaxId been left out, Make would have created the linked row
    // and the insert would have passed.
    EXPECT_TRUE(Refused(QStringLiteral("Product"), {{"TaxId", QVariant()}}).contains(QLatin1String("NOT NULL")));
    EXPECT_NE(Make(QStringLiteral("Product"), {{"Description2", QVariant()}, {"ClubId", QVariant()}}), 0);
    // A link must reach an existing row.
    EXPECT_TRUE(Refused(QStringLiteral("ProdGrp"), {{"ProdGTId", 999999}}).contains(QLatin1String("FOREIGN KEY")));

    // Text lengths: text(20) takes 20 characters, not 21.
    EXPECT_NE(Make(QStringLiteral("Product"), {{"ProductCode", QString(20, QChar(0xE7))}}), 0);
    EXPECT_TRUE(Refused(QStringLiteral("Product"), {{"ProductCode", QString(21, 'x')}}).contains(QLatin1String("CHECK")));
}

TEST_F(SqlFormTest, JoinedRowsShareTheBaseKeyAndGoWithIt) {
    const qint64 member = Make(QStringLiteral("Member"));
    ASSERT_NE(member, 0);
    for (const char* t : {"Entity", "EntDoc", "Custom", "Member"}) EXPECT_EQ(Count(QString::fromLatin1(t), member), 1) << t;
    // Making a member fills the tables on its own line of bases, not those of other classes.
    EXPECT_EQ(Count(QStringLiteral("Staff"), member), 0);

    // A subclass row needs its base row.
    QString error;
    // The insert breaks more than one rule, and which one SQLite reports first is left open, so
    // either reason is accepted below.
    EXPECT_FALSE(Exec(QStringLiteral("INSERT INTO main.\"Member\" (\"Id\") VALUES (424242)"), &error));
    EXPECT_TRUE(error.contains(QLatin1String("FOREIGN KEY")) || error.contains(QLatin1String("NOT NULL"))) << error.toStdString();

    // The delete names the table at the root, and the rows that share its key in the other three
    // tables have to follow.
    ASSERT_TRUE(Exec(QStringLiteral("DELETE FROM main.\"Entity\" WHERE \"Id\" = %1").arg(member)));
    for (const char* t : {"Entity", "EntDoc", "Custom", "Member"}) EXPECT_EQ(Count(QString::fromLatin1(t), member), 0) << t;
}

TEST_F(SqlFormTest, ChildrenGoWithTheirOwnerOnlyWhereTheListCascades) {
    // A pack's items go with it.
    const qint64 pack = Make(QStringLiteral("Pack"));
    // PackId is given so that the item hangs on this pack; otherwise Make would create another one
    // for it.
    const qint64 item = Make(QStringLiteral("PackItm"), {{"PackId", pack}});
    ASSERT_TRUE(pack && item);
    ASSERT_TRUE(Exec(QStringLiteral("DELETE FROM main.\"Pack\" WHERE \"Id\" = %1").arg(pack)));
    EXPECT_EQ(Count(QStringLiteral("PackItm"), item), 0);

    // An entity's cards do not: the entity stays while a card points at it.
    const qint64 entity = Make(QStringLiteral("Entity"));
    const qint64 card = Make(QStringLiteral("Ident"), {{"EntityId", entity}, {"CardNumber", "0001"}});
    ASSERT_TRUE(entity && card);
    QString error;
    // Passing the error string marks the failure as expected. The refused statement must leave
    // both rows in place, which the counts below confirm.
    EXPECT_FALSE(Exec(QStringLiteral("DELETE FROM main.\"Entity\" WHERE \"Id\" = %1").arg(entity), &error));
    EXPECT_TRUE(error.contains(QLatin1String("FOREIGN KEY"))) << error.toStdString();
    EXPECT_EQ(Count(QStringLiteral("Entity"), entity), 1);
    EXPECT_EQ(Count(QStringLiteral("Ident"), card), 1);
}

TEST_F(SqlFormTest, OwnedSubRecordsGoWithTheirOwner) {
    // Addresses of an entity, also when the entity goes as a member.
    const qint64 billing = Make(QStringLiteral("Address"));
    const qint64 shipping = Make(QStringLiteral("Address"));
    // No entity links to this address. It is the control that shows the removal is limited to the
    // owner's addresses.
    const qint64 kept = Make(QStringLiteral("Address"));
    const qint64 member = Make(QStringLiteral("Member"), {{"AddressIdBi", billing}, {"AddressIdST", shipping}});
    ASSERT_TRUE(billing && shipping && kept && member);
    // The link runs from the owner to the address, while a foreign key cascade runs the other way,
    // from the row pointed at to the rows that point at it. A cascade on the link would therefore
    // not remove these addresses.
    ASSERT_TRUE(Exec(QStringLiteral("DELETE FROM main.\"Entity\" WHERE \"Id\" = %1").arg(member)));
    EXPECT_EQ(Count(QStringLiteral("Address"), billing), 0);
    EXPECT_EQ(Count(QStringLiteral("Address"), shipping), 0);
    EXPECT_EQ(Count(QStringLiteral("Address"), kept), 1);

    // An invoice's transport data goes when its document row goes.
    const qint64 move = Make(QStringLiteral("InvMove"));
    const qint64 invoice = Make(QStringLiteral("Invoice"), {{"InvMoveId", move}});
    ASSERT_TRUE(move && invoice);
    // The invoice is removed through its base row, so the clean-up of InvMove must also work when
    // the Invoice row goes by cascade and not by a direct delete.
    ASSERT_TRUE(Exec(QStringLiteral("DELETE FROM main.\"Documen\" WHERE \"Id\" = %1").arg(invoice)));
    EXPECT_EQ(Count(QStringLiteral("Invoice"), invoice), 0);
    EXPECT_EQ(Count(QStringLiteral("InvMove"), move), 0);

    // A measurement record goes with its assessment.
    const qint64 measures = Make(QStringLiteral("FaMeasu"));
    const qint64 assessment = Make(QStringLiteral("FAsst"), {{"FaMeasuId", measures}});
    ASSERT_TRUE(measures && assessment);
    ASSERT_TRUE(Exec(QStringLiteral("DELETE FROM main.\"FAsst\" WHERE \"Id\" = %1").arg(assessment)));
    EXPECT_EQ(Count(QStringLiteral("FaMeasu"), measures), 0);
}

TEST_F(SqlFormTest, RemovingALineLinkRowNeverRemovesALine) {
    // Line A on an invoice; line B on a credit note that refers to line A.
    const qint64 invoiceA = Make(QStringLiteral("Invoice"));
    const qint64 invoiceB = Make(QStringLiteral("Invoice"));
    const qint64 lineA = Make(QStringLiteral("InvItem"), {{"InvoiceId", invoiceA}});
    const qint64 lineB = Make(QStringLiteral("InvItem"), {{"InvoiceId", invoiceB}});
    ASSERT_TRUE(invoiceA && invoiceB && lineA && lineB);
    // InvItemId names the line that owns the row and InvItemIdOr the line it refers to. Both point
    // into the same table, but they must behave differently on a delete.
    const QVariantMap links{{"InvItemId", lineB}, {"InvItemIdOr", lineA}};
    const qint64 origin = Make(QStringLiteral("InvOrig"), links);
    const qint64 ref = Make(QStringLiteral("InvRef"), links);
    const qint64 paid = Make(QStringLiteral("ItemPP"), {{"InvItemId", lineB}});
    ASSERT_TRUE(origin && ref && paid);

    // Each table is emptied while both lines still exist. Were these links treated like the owned
    // sub-records tested above, the lines would disappear along with the rows.
    for (const char* t : {"InvOrig", "InvRef", "ItemPP"})
        ASSERT_TRUE(Exec(QStringLiteral("DELETE FROM main.\"%1\"").arg(QString::fromLatin1(t))));
    EXPECT_EQ(Count(QStringLiteral("InvItem"), lineA), 1);
    EXPECT_EQ(Count(QStringLiteral("InvItem"), lineB), 1);

    // The rows go with the line that owns them; the origin line stays.
    ASSERT_NE(Make(QStringLiteral("InvOrig"), links), 0);
    ASSERT_NE(Make(QStringLiteral("InvRef"), links), 0);
    ASSERT_NE(Make(QStringLiteral("ItemPP"), {{"InvItemId", lineB}}), 0);
    // The delete has to travel from the document through the invoice to line B, and from there to
    // the three link rows. Line A is also named by two of those rows and must survive.
    ASSERT_TRUE(Exec(QStringLiteral("DELETE FROM main.\"Documen\" WHERE \"Id\" = %1").arg(invoiceB)));
    EXPECT_EQ(Count(QStringLiteral("InvItem"), lineB), 0);
    for (const char* t : {"InvOrig", "InvRef", "ItemPP"}) EXPECT_EQ(Count(QString::fromLatin1(t)), 0) << t;
    EXPECT_EQ(Count(QStringLiteral("InvItem"), lineA), 1);
    EXPECT_EQ(Count(QStringLiteral("Invoice"), invoiceA), 1);
}

TEST(SqlFormGeneratorTest, RefusesKeysTheTablesCannotHold) {
    QStringList errors;
    ModelGen::TSchema schema = ModelGen::LoadSchemaDir(QStringLiteral(VANTOR_MODEL_SCHEMA_DIR), errors);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The unchanged schema has to pass first, so that an error in the loop below can come from the
    // change alone.
    ModelGen::SqlStatements(schema, errors);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // One change to a class and the single error it must cause.
    struct TRow {
        const char* Class;
        std::function<void(ModelGen::TClass&)> Change;
        const char* Error;
    };
    // The class that is changed is not always the one that is blamed. The second row gives TAccReq
    // an index name that TDaiCla already uses, and the error is reported for TDaiCla. In the first
    // row a TMember has a name, but its column is not in table Member, so a key there cannot use
    // it. The last name is taken by the table of the sequences.
    const TRow rows[] = {
        {"TMember", [](ModelGen::TClass& c) { c.Unique << QStringList{QStringLiteral("Name")}; },
         "TMember: unique key column Name is not a column of table Member"},
        {"TAccReq", [](ModelGen::TClass& c) { c.Indexes << ModelGen::TIndex{QStringLiteral("Idx_ClassStart"), {QStringLiteral("CheckIn")}}; },
         "TDaiCla: index name Idx_ClassStart is also used by TAccReq"},
        {"TSms", [](ModelGen::TClass& c) { c.Indexes << ModelGen::TIndex{QStringLiteral("Idx_Sms_Send"), {QStringLiteral("SendUntil")}}; },
         "TSms: index column SendUntil is not a column of table Sms"},
        {"TChat", [](ModelGen::TClass& c) { c.Table = QStringLiteral("Sequences"); }, "TChat: table name Sequences is taken"},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Class);
        // Each case works on its own copy, so changes do not add up from row to row.
        ModelGen::TSchema changed = schema;
        for (ModelGen::TFamily& fam : changed.Families)
            for (ModelGen::TClass& c : fam.Classes)
                if (c.Name == QLatin1String(r.Class)) r.Change(c);
        changed.Index();
        QStringList errs;
        ModelGen::SqlStatements(changed, errs);
        // Comparing the whole list also rejects further errors that follow from the first.
        EXPECT_EQ(errs, QStringList{QString::fromLatin1(r.Error)});
    }
}

}  // namespace
