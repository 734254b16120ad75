#pragma once
// C++ emission of the entity model: per family a header and a source with the
// classes and their metadata tables, plus DB.Schema.h (all families),
// DB.Schema.Fwd.h (forward declarations) and DB.Schema.Classes.gen.cpp (the
// class lists in registration order).

#include "ModelSchema.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace ModelGen {

// File name -> contents of every generated file.
QMap<QString, QString> Emit(const TSchema& aSchema, QStringList& aErrors);

// Writes the files into aOutDir, leaving unchanged files untouched so that the
// build does not recompile them. Returns false on an I/O error.
bool WriteFiles(const QMap<QString, QString>& aFiles, const QString& aOutDir, QStringList& aErrors);

// The names of the files Emit produces for a set of family names.
QStringList OutputNames(const QStringList& aFamilies);

}  // namespace ModelGen
