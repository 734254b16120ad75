#pragma once
// Compares the schema with a document of class tables written in the form
// the families are documented in:
//
//   Class `TX`: table "X"; key `FId` (int64), sequence "Id_X"; ... Description.
//   | Field | Type | Meaning |
//   |---|---|---|
//   | `FId` | int64, required | key |
//
// Every class the document names must be in the schema with the same header
// facts and the same fields, in order, with the same type cells.

#include "ModelSchema.h"

#include <QString>
#include <QStringList>

namespace ModelGen {

// The differences found (empty when schema and document agree).
QStringList CheckTables(const TSchema& aSchema, const QString& aDocument);

}  // namespace ModelGen
