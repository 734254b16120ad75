#include "SqlForm.h"

#include <QHash>
#include <QSet>

namespace ModelGen {

namespace {

QString Quote(const QString& aName) {
    QString n = aName;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QString QuoteList(const QStringList& aNames) {
    QStringList out;
    for (const QString& n : aNames) out << Quote(n);
    return out.join(QStringLiteral(", "));
}

// The class and its bases, the class first.
QStringList Chain(const TSchema& aSchema, const QString& aName) {
    QStringList out;
    for (const TClass* c = aSchema.Find(aName); c && !out.contains(c->Name); c = aSchema.Find(c->Base)) out << c->Name;
    return out;
}

// One class is the other or inherits from it.
bool Related(const TSchema& aSchema, const QString& a, const QString& b) {
    return Chain(aSchema, a).contains(b) || Chain(aSchema, b).contains(a);
}

// "Class.FField" of every link that is the back-field of a list whose
// children go with their owner.
QSet<QString> CascadingBackLinks(const TSchema& aSchema) {
    QSet<QString> out;
    for (const TFamily& fam : aSchema.Families)
        for (const TClass& c : fam.Classes)
            for (const TField& f : c.Fields) {
                if (f.Cell.Base != TTypeCell::List || !f.Cell.CascadeRemove) continue;
                const TClass* child = aSchema.Find(f.Cell.Target);
                const TClass* owner = nullptr;
                if (child && aSchema.FindField(*child, f.Cell.BackField, false, &owner))
                    out.insert(owner->Name + QLatin1Char('.') + f.Cell.BackField);
            }
    return out;
}

// A link from a list's child up to the class that owns such lists is never a
// way to own the target: removing an origin or reference row of a document
// line must not remove a line, least of all one of another document.
bool PointsAtOwner(const TSchema& aSchema, const TClass& aHolder, const TField& aLink) {
    for (const TFamily& fam : aSchema.Families)
        for (const TClass& k : fam.Classes) {
            if (!Related(aSchema, k.Name, aLink.Cell.Target)) continue;
            for (const TField& f : k.Fields)
                if (f.Cell.Base == TTypeCell::List && Related(aSchema, f.Cell.Target, aHolder.Name)) return true;
        }
    return false;
}

QString ColumnType(const TTypeCell& aCell) {
    switch (aCell.Base) {
        case TTypeCell::Double: return QStringLiteral("REAL");
        case TTypeCell::Text: return QStringLiteral("TEXT");
        case TTypeCell::Blob: return aCell.Memo ? QStringLiteral("TEXT") : QStringLiteral("BLOB");
        default: return QStringLiteral("INTEGER");  // integers, flags, ordinals, date-times (ms), links
    }
}

QString CreateTable(const TSchema& aSchema, const TClass& c, const QSet<QString>& aCascadeBack, QStringList& aErrors) {
    QStringList cols;
    if (c.Base.isEmpty()) {
        cols << QStringLiteral("\"Id\" INTEGER NOT NULL PRIMARY KEY");
    } else {
        // The subclass row shares the base row's key and goes with it.
        const TClass* base = aSchema.Find(c.Base);
        cols << QStringLiteral("\"Id\" INTEGER NOT NULL PRIMARY KEY REFERENCES %1 (\"Id\") ON DELETE CASCADE")
                    .arg(Quote(base ? base->Table : c.Base.mid(1)));
    }
    QSet<QString> own;
    for (const TField& f : c.Fields) {
        if (f.Cell.Base == TTypeCell::List || (c.Base.isEmpty() && f.Name == c.KeyField)) continue;
        const QString col = Quote(f.Column());
        own.insert(f.Column());
        QString def = col + QLatin1Char(' ') + ColumnType(f.Cell);
        if (f.Cell.Required && !f.Cell.Nullable) def += QStringLiteral(" NOT NULL");
        if (f.Cell.Base == TTypeCell::Text && f.Cell.Length > 0)
            def += QStringLiteral(" CHECK (length(%1) <= %2)").arg(col).arg(f.Cell.Length);
        if (f.Cell.Base == TTypeCell::Link) {
            const TClass* target = aSchema.Find(f.Cell.Target);
            if (!target) {
                aErrors << QStringLiteral("%1.%2: target %3 is not described").arg(c.Name, f.Name, f.Cell.Target);
                continue;
            }
            def += QStringLiteral(" REFERENCES %1 (\"Id\")").arg(Quote(target->Table));
            if (aCascadeBack.contains(c.Name + QLatin1Char('.') + f.Name)) def += QStringLiteral(" ON DELETE CASCADE");
            // Checked at commit, so rows that point at each other can be
            // written in one transaction in any order.
            def += QStringLiteral(" DEFERRABLE INITIALLY DEFERRED");
        }
        cols << def;
    }
    for (const QStringList& u : c.Unique) {
        for (const QString& col : u)
            if (!own.contains(col))
                aErrors << QStringLiteral("%1: unique key column %2 is not a column of table %3").arg(c.Name, col, c.Table);
        cols << QStringLiteral("UNIQUE (%1)").arg(QuoteList(u));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(Quote(c.Table), cols.join(QStringLiteral(", ")));
}

// Bases strictly before their subclasses; link targets before the tables
// that point at them unless the links go round in a circle.
QList<const TClass*> DependencyOrder(const TSchema& aSchema) {
    QList<const TClass*> pending;
    QSet<QString> listed;
    for (const QString& n : aSchema.RegisterOrder)
        if (const TClass* c = aSchema.Find(n); c && !listed.contains(n)) {
            pending << c;
            listed.insert(n);
        }
    for (const TFamily& fam : aSchema.Families)
        for (const TClass& c : fam.Classes)
            if (!listed.contains(c.Name)) {
                pending << &c;
                listed.insert(c.Name);
            }

    QList<const TClass*> out;
    QSet<QString> done;
    auto baseDone = [&](const TClass* c) { return c->Base.isEmpty() || !aSchema.Find(c->Base) || done.contains(c->Base); };
    auto linksDone = [&](const TClass* c) {
        for (const TField& f : c->Fields)
            if (f.Cell.Base == TTypeCell::Link && f.Cell.Target != c->Name && aSchema.Find(f.Cell.Target) &&
                !done.contains(f.Cell.Target))
                return false;
        return true;
    };
    while (!pending.isEmpty()) {
        int pick = -1;
        for (int i = 0; i < pending.size() && pick < 0; ++i)
            if (baseDone(pending[i]) && linksDone(pending[i])) pick = i;
        // A circle of links: take the first class whose base is there.
        for (int i = 0; i < pending.size() && pick < 0; ++i)
            if (baseDone(pending[i])) pick = i;
        if (pick < 0) pick = 0;  // unreachable while the lint forbids inheritance cycles
        out << pending[pick];
        done.insert(pending[pick]->Name);
        pending.removeAt(pick);
    }
    return out;
}

QString CString(const QString& aText) {
    QString out = QStringLiteral("\"");
    for (const QChar ch : aText) {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\\')) out += QLatin1Char('\\');
        out += ch;
    }
    return out + QLatin1Char('"');
}

}  // namespace

QStringList SqlStatements(const TSchema& aSchema, QStringList& aErrors) {
    QStringList out;
    const QList<const TClass*> order = DependencyOrder(aSchema);

    out << QStringLiteral("CREATE TABLE %1 (\"Name\" TEXT NOT NULL PRIMARY KEY, \"Value\" INTEGER NOT NULL)")
               .arg(Quote(QString::fromLatin1(kSequenceTable)));
    QStringList seqRows;
    QSet<QString> seqSeen;
    for (const TClass* c : order) {
        if (c->Sequence.isEmpty() || seqSeen.contains(c->Sequence)) continue;
        seqSeen.insert(c->Sequence);
        seqRows << QStringLiteral("('%1', 0)").arg(QString(c->Sequence).replace(QLatin1Char('\''), QStringLiteral("''")));
    }
    if (!seqRows.isEmpty())
        out << QStringLiteral("INSERT INTO %1 (\"Name\", \"Value\") VALUES %2")
                   .arg(Quote(QString::fromLatin1(kSequenceTable)), seqRows.join(QStringLiteral(", ")));

    const QSet<QString> cascadeBack = CascadingBackLinks(aSchema);
    QSet<QString> tables;
    for (const TClass* c : order) {
        if (tables.contains(c->Table.toLower()) || c->Table.compare(QLatin1String(kSequenceTable), Qt::CaseInsensitive) == 0)
            aErrors << QStringLiteral("%1: table name %2 is taken").arg(c->Name, c->Table);
        tables.insert(c->Table.toLower());
        out << CreateTable(aSchema, *c, cascadeBack, aErrors);
    }

    QHash<QString, QString> indexNames;  // lower-case name -> class
    for (const TClass* c : order)
        for (const TIndex& ix : c->Indexes) {
            if (indexNames.contains(ix.Name.toLower()))
                aErrors << QStringLiteral("%1: index name %2 is also used by %3").arg(c->Name, ix.Name, indexNames.value(ix.Name.toLower()));
            indexNames.insert(ix.Name.toLower(), c->Name);
            for (const QString& col : ix.Columns)
                if (!c->FindOwnField(QLatin1Char('F') + col))
                    aErrors << QStringLiteral("%1: index column %2 is not a column of table %3").arg(c->Name, col, c->Table);
            out << QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(Quote(ix.Name), Quote(c->Table), QuoteList(ix.Columns));
        }

    // Owned sub-records (an address, a measurement record, a template) go
    // when the row that owns them goes.
    for (const TClass* c : order)
        for (const TField& f : c->Fields) {
            if (f.Cell.Base != TTypeCell::Link || !f.Cell.CascadeRemove || PointsAtOwner(aSchema, *c, f)) continue;
            const TClass* target = aSchema.Find(f.Cell.Target);
            if (!target) continue;  // reported with the table
            const QString col = Quote(f.Column());
            out << QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 FOR EACH ROW WHEN OLD.%3 IS NOT NULL "
                                  "BEGIN DELETE FROM %4 WHERE \"Id\" = OLD.%3; END")
                       .arg(Quote(QStringLiteral("Del_%1_%2").arg(c->Table, f.Column())), Quote(c->Table), col,
                            Quote(target->Table));
        }
    return out;
}

QString EmitSqlSource(const TSchema& aSchema, QStringList& aErrors) {
    const QStringList statements = SqlStatements(aSchema, aErrors);
    QString o = QStringLiteral("// Generated by vantor_modelgen from model/schema. Do not edit.\n\n");
    o += QStringLiteral("#include \"DB.Schema.Sql.h\"\n\nnamespace {\nconst char* const kStatements[] = {\n");
    for (const QString& s : statements) o += QStringLiteral("    %1,\n").arg(CString(s));
    o += QStringLiteral("};\n}  // namespace\n\n");
    o += QStringLiteral("std::span<const char* const> SchemaSqlStatements() { return kStatements; }\n");
    o += QStringLiteral("const char* SchemaSqlSequenceTable() { return %1; }\n").arg(CString(QString::fromLatin1(kSequenceTable)));
    return o;
}

}  // namespace ModelGen
