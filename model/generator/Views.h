#pragma once
// The view records: read from model/schema/views/*.json and emitted as
// DB.Schema.Views.h (every record), DB.Schema.Views.<Group>.cpp (metadata,
// constructors) and DB.Schema.Views.gen.cpp (the registration list).

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace ViewGen {

struct TViewField {
    QString Name;
    QString Type;      // as written: "int32", "nullable text(30), required", "list `TX`"
    QString Property;  // property name (the name less its first letter unless given)
    bool Mapped = true;
    // Parsed.
    QString Base;      // int32 int64 double datetime text bool blob list record link
    bool Nullable = false;
    bool Required = false;
    bool Secret = false;  // a password or key: logs and dumps redact it
    int Length = 0;
    QString Target;
};

struct TRowColumn {
    QString Field;
    QStringList Rules;  // nonull full64 round2 round1 start end neg; typed only: row stream
};

struct TKeyReader {
    QString Name;    // Get<Link>Key
    QString Result;  // variant variantOrZero int32OrZero int32
};

struct TRowCtor {
    QString Name;  // factory name: FromRow, FromRowNegated, ...
    QList<TRowColumn> Columns;
    QList<QPair<QString, double>> Sets;
};

struct TViewRecord {
    QString Name;   // wire class name
    QString Cpp;    // C++ class name (differs for generic instances and duplicates)
    QString Unit;
    QString Base;   // wire name of the base record
    QString Table;
    QString Group;  // file the record came from
    bool Registered = true;
    QList<TViewField> Fields;
    QList<QPair<QString, double>> Init;  // parameterless constructor settings
    QList<TRowCtor> Rows;
    QList<TRowColumn> Typed;  // typed constructor parameters
    bool HasTyped = false;
    // Owning constructor: the links and nested records an owning record frees,
    // in the order it frees them (empty: it frees nothing of its own).
    QStringList Owning;
    bool HasOwning = false;
    QList<TKeyReader> KeyReaders;
};

struct TViewSchema {
    QList<TViewRecord> Records;
    QStringList Order;  // registration order (wire names)
    QStringList Groups;
    const TViewRecord* Find(const QString& aName) const;
};

TViewSchema LoadViews(const QString& aDir, QStringList& aErrors);
// Checks names, types, targets, row columns and the registration list.
// aEntities: the entity class names that exist (lazy links and nested entities).
QStringList LintViews(const TViewSchema& aSchema, const QStringList& aEntities);
QMap<QString, QString> EmitViews(const TViewSchema& aSchema, const QStringList& aEntities);
// The unit-qualified wire names of every record, sorted, one a line (the
// method catalogue checks its content classes against it).
QString ClassList(const TViewSchema& aSchema);

}  // namespace ViewGen
