#pragma once
// The zip archives the client and the stand-in server exchange (the SAF-T
// files, the direct-debit request and return files), read and written in
// memory with the system minizip, never QuaZip (its own copy of the minizip
// functions would take the place of the one the spreadsheet writer loads).
// An entry's name never becomes a path: entry 0 is read into memory, or
// written where the user chose, and a chosen file is replaced only once the
// new one is whole (a failure keeps the old file and leaves nothing behind).
// Every read is bounded: by the size the archive states and by what
// inflating really gives.

#include <QByteArray>
#include <QString>

namespace SysZip {

// "Ocorreu um erro na gravação do ficheiro!": no archive, an empty one, one
// without entries, or bytes that are no archive.
QString NoFileText();

// Entry 0 of an archive with its name, read whole when it inflates to at
// most aMaxBytes. False with aError set otherwise: "no archive", "not an
// archive", "no entry", "damaged entry" or "entry too large".
bool ReadFirstEntry(const QByteArray& aZip, qint64 aMaxBytes, QString& aEntryName, QByteArray& aData, QString& aError);
// The same read for the user: any failure is NoFileText().
bool ReadFirstEntry(const QByteArray& aZip, qint64 aMaxBytes, QByteArray& aData, QString& aErrorMsg);

// The name of the archive's first entry (empty when it has none).
// The entry named aName read whole, when the archive has it and it inflates
// to at most aMaxBytes (a spreadsheet's parts); false otherwise.
bool ReadEntry(const QByteArray& aZip, const QString& aName, qint64 aMaxBytes, QByteArray& aData);

QString FirstEntryName(const QByteArray& aZip);

// Writes the archive's first entry to aFileName. False with aErrorMsg set:
// NoFileText(), "Erro ao substituir ficheiro: " (the chosen path exists and
// cannot be replaced) or "Erro ao gravar ficheiro: " (anything else), each
// followed by the reason.
bool SaveEntryToFile(const QByteArray& aZip, const QString& aFileName, QString& aErrorMsg);

// An archive of one deflated entry, made in memory. ESysError when minizip fails.
QByteArray ZipOneEntry(const QString& aEntryName, const QByteArray& aData);

}  // namespace SysZip
