#pragma once
// The figures the complete entity model must show: class and hierarchy
// counts, the lists and links that cascade removal, the one eager link, the
// row-version columns, and the server's unique keys and indexes. A schema
// that disagrees with them has lost or mistyped something in transcription.

#include "ModelSchema.h"

#include <QStringList>

namespace ModelGen {

// The differences between the schema and the model's known figures (empty
// when they agree). Only meaningful once every class is described.
QStringList CheckTotals(const TSchema& aSchema);

}  // namespace ModelGen
