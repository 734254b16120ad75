#pragma once
// The file inside a zipped SAF-T record, written where the user chose. The
// archive is read in memory: its entry's name never becomes a path, and the
// chosen file is replaced only once the new one is whole (a failure keeps
// the old file and leaves nothing behind).

#include <QByteArray>
#include <QString>

namespace SaftFile {

// "Ocorreu um erro na gravação do ficheiro!": no archive, an empty one, one
// without entries, or bytes that are no archive.
QString NoFileText();

// Writes the archive's first entry to aFileName. False with aErrorMsg set:
// NoFileText(), "Erro ao substituir ficheiro: " (the chosen path exists and
// cannot be replaced) or "Erro ao gravar ficheiro: " (anything else), each
// followed by the reason.
bool SaveEntryToFile(const QByteArray& aZip, const QString& aFileName, QString& aErrorMsg);

// The name of the archive's first entry (empty when it has none).
QString FirstEntryName(const QByteArray& aZip);

}  // namespace SaftFile
