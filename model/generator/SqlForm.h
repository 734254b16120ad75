#pragma once
// The database form of the entity model for the local stand-in server:
// SQLite statements that create an empty database with one table per class,
// the key sequences, the unique keys, the named indexes and the cascades.

#include "ModelSchema.h"

#include <QString>
#include <QStringList>

namespace ModelGen {

// The table that stands in for the key sequences SQLite lacks: one row per
// "Id_" name with the last key handed out.
inline constexpr const char* kSequenceTable = "Sequences";

// The generated source that returns the statements.
inline constexpr const char* kSqlSourceName = "DB.Schema.Sql.gen.cpp";

// The statements in the order they must run: the sequence table and its rows,
// the tables (bases before their subclasses, link targets before the links
// where the links allow it), the named indexes, the removal triggers.
// Problems the database form cannot express are appended to aErrors.
QStringList SqlStatements(const TSchema& aSchema, QStringList& aErrors);

// The C++ source that defines SchemaSqlStatements() (model/DB.Schema.Sql.h).
QString EmitSqlSource(const TSchema& aSchema, QStringList& aErrors);

}  // namespace ModelGen
