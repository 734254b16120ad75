/*
 * Reports where a document of class tables and the loaded schema disagree, one message per
 * difference. ParseDocument turns the document into classes with their header text and field rows.
 * CheckTables looks each of them up in the schema and compares the header and the fields. For the
 * header, SchemaClauses writes the schema's facts in the document's wording and the clauses are
 * matched as text; the fields are matched by position. Because the match is textual, a change of
 * wording in SchemaClauses must be made in the documents too.
 */
#include "ModelCheck.h"

#include <QRegularExpression>

namespace ModelGen {

namespace {

struct TDocClass {
    QString Name;
    QString Header;
    QList<QPair<QString, QString>> Fields;  // name, type cell
};

// A field row belongs to the class heading last seen, and a row before the first heading is
// dropped. The example row for FId yields the name FId and the type cell "int64, required". The
// title row and the dashes row carry no backquoted F name, so they fail the pattern and need no
// special case.
QList<TDocClass> ParseDocument(const QString& aDocument) {
    static const QRegularExpression reClass(QStringLiteral("^Class `(T\\w+)`: (.*)$"));
    static const QRegularExpression reRow(QStringLiteral("^\\|\\s*`(F\\w+)`\\s*\\|([^|]*)\\|"));
    QList<TDocClass> out;
    for (const QString& rawLine : aDocument.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        QRegularExpressionMatch m = reClass.match(line);
        if (m.hasMatch()) {
            out.append(TDocClass{m.captured(1), m.captured(2), {}});
            continue;
        }
        m = reRow.match(line);
        if (m.hasMatch() && !out.isEmpty()) out.last().Fields.append({m.captured(1), m.captured(2).trimmed()});
    }
    return out;
}

// The header clauses up to the description: the header ends at the first
// ". " that is followed by a capital letter, or at a final ".".
QStringList HeaderClauses(const QString& aHeader) {
    // A header 'table "X"; base of joined-table inheritance. Holds items.' is cut before its first
    // full stop and gives two clauses. A dot followed directly by a letter, or by a space and a
    // small letter, does not end the header.
    static const QRegularExpression reEnd(QStringLiteral("\\.(\\s+[A-Z]|\\s*$)"));
    const QRegularExpressionMatch m = reEnd.match(aHeader);
    const QString head = m.hasMatch() ? aHeader.left(m.capturedStart()) : aHeader;
    return head.split(QStringLiteral("; "));
}

// The separator is part of the compared text: a unique key on A and B must read "unique (A, B)" in
// the document.
QString Join(const QStringList& l) { return l.join(QStringLiteral(", ")); }

// The header clauses the schema implies for a class, in document form.
QStringList SchemaClauses(const TClass& c) {
    QStringList out;
    out << QStringLiteral("table \"%1\"").arg(c.Table);
    // A joined subclass has an empty KeyField and so gets no key clause; its base clause below
    // stands in for it.
    if (!c.KeyField.isEmpty()) {
        if (c.Generator == QLatin1String("None"))
            out << QStringLiteral("key `%1` (%2), generator `None`").arg(c.KeyField, c.KeyType);
        else
            out << QStringLiteral("key `%1` (%2), sequence \"%3\"").arg(c.KeyField, c.KeyType, c.Sequence);
    }
    if (c.InheritanceBase) out << QStringLiteral("base of joined-table inheritance");
    if (!c.Base.isEmpty())
        out << QStringLiteral("joined-table subclass of `%1` (primary join column \"%2\")").arg(c.Base, c.JoinColumn);
    for (const QStringList& u : c.Unique) out << QStringLiteral("unique (%1)").arg(Join(u));
    for (const TIndex& ix : c.Indexes) out << QStringLiteral("index \"%1\" on %2").arg(ix.Name, Join(ix.Columns));
    if (!c.Creates.isEmpty()) {
        QStringList l;
        for (const QString& n : c.Creates) l << QStringLiteral("`%1`").arg(n);
        out << QStringLiteral("`Create` makes %1").arg(Join(l));
    }
    // Only the names of the key readers enter the clause, so a differing result kind is not
    // reported here.
    if (!c.KeyReaders.isEmpty()) {
        QStringList l;
        for (const TKeyReader& k : c.KeyReaders) l << QStringLiteral("`%1`").arg(k.Name);
        out << QStringLiteral("key readers %1").arg(Join(l));
    }
    return out;
}

// A document clause in the schema's form: a generator clause keeps only its
// name (the document may explain it in brackets).
QString Normalise(const QString& aClause) {
    // A key clause such as "generator None (set by hand)" is cut after the generator name, because
    // SchemaClauses writes nothing beyond it. Other clauses are merely trimmed.
    static const QRegularExpression reGen(QStringLiteral("^(key `\\w+` \\(\\w+\\), generator `\\w+`).*$"));
    const QRegularExpressionMatch m = reGen.match(aClause.trimmed());
    return m.hasMatch() ? m.captured(1) : aClause.trimmed();
}

}  // namespace

QStringList CheckTables(const TSchema& aSchema, const QString& aDocument) {
    QStringList diffs;
    const QList<TDocClass> doc = ParseDocument(aDocument);
    // Without this message a document with no recognisable class heading would give an empty list,
    // which means agreement.
    if (doc.isEmpty()) diffs << QStringLiteral("the document names no class");
    for (const TDocClass& dc : doc) {
        const TClass* c = aSchema.Find(dc.Name);
        if (!c) {
            diffs << QStringLiteral("%1: missing from the schema").arg(dc.Name);
            continue;
        }
        QStringList docClauses;
        for (const QString& cl : HeaderClauses(dc.Header)) docClauses << Normalise(cl);
        const QStringList schemaClauses = SchemaClauses(*c);
        // Clauses are looked up in both directions, so a changed fact shows up twice, once per
        // side. Their order in the header does not matter.
        for (const QString& cl : docClauses)
            if (!schemaClauses.contains(cl)) diffs << QStringLiteral("%1: header \"%2\" not in the schema").arg(dc.Name, cl);
        for (const QString& cl : schemaClauses)
            if (!docClauses.contains(cl)) diffs << QStringLiteral("%1: schema has \"%2\", the document does not").arg(dc.Name, cl);

        // Running to the longer of the two lists reports surplus fields on either side.
        const int n = std::max(static_cast<int>(dc.Fields.size()), static_cast<int>(c->Fields.size()));
        for (int i = 0; i < n; ++i) {
            if (i >= dc.Fields.size()) {
                diffs << QStringLiteral("%1.%2: in the schema only").arg(dc.Name, c->Fields[i].Name);
                continue;
            }
            const auto& [name, type] = dc.Fields[i];
            if (i >= c->Fields.size()) {
                diffs << QStringLiteral("%1.%2: missing from the schema").arg(dc.Name, name);
                continue;
            }
            const TField& f = c->Fields[i];
            if (f.Name != name) {
                diffs << QStringLiteral("%1: field %2 is %3 in the schema").arg(dc.Name).arg(i + 1).arg(f.Name) +
                             QStringLiteral(" but %1 in the document").arg(name);
                // The type is not compared once the names differ. A field inserted in the middle
                // shifts the ones after it, so one insertion can give a message for each later
                // position.
                continue;
            }
            if (f.Type != type)
                diffs << QStringLiteral("%1.%2: type \"%3\" in the schema, \"%4\" in the document").arg(dc.Name, name, f.Type, type);
        }
    }
    return diffs;
}

}  // namespace ModelGen
