#pragma once
// Every record that keeps a "RecVersion" is saved only over the version it
// was read at: the server refuses a save whose record another save changed
// meanwhile (409), with this text, and writes nothing. Screens know that
// refusal by its text, say it, and read the stored record again.

#include <QString>

namespace RecordVersion {

inline const QString StaleText =
    QStringLiteral("O registo foi alterado por outro utilizador. Volte a abri-lo para ver as alterações.");

// Whether a refusal shown to the user (the server's text, alone or within a
// longer message) is the one of a record changed by another save.
inline bool IsStale(const QString& aText) { return aText.contains(StaleText); }

}  // namespace RecordVersion
