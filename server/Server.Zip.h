#pragma once
// Zip archives of one entry held in memory, with the system minizip: the
// direct-debit files travel zipped both ways. Nothing here touches the disk,
// so an entry's name never becomes a path.

#include <QByteArray>
#include <QString>

namespace ServerZip {

// An archive of one deflated entry. ESysError when minizip fails.
QByteArray ZipOneEntry(const QString& aEntryName, const QByteArray& aData);

// Entry 0 of an archive, read whole when it is at most aMaxBytes long.
// False with aError set ("no archive", "too large", damaged) otherwise.
bool ReadFirstEntry(const QByteArray& aZip, qint64 aMaxBytes, QString& aEntryName, QByteArray& aData, QString& aError);

}  // namespace ServerZip
