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
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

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

// An archive of one deflated entry dated aModified (local time; an invalid
// one: now), made in memory. ESysError when minizip fails.
QByteArray ZipOneEntry(const QString& aEntryName, const QByteArray& aData, const QDateTime& aModified = QDateTime());

// An archive written entry by entry, into memory or into a file, each entry
// with the date a file manager shows for it (local time, to the two seconds
// the format keeps; an invalid date: now). Every failure is ESysError with
// aFailText; a writer given up before Close leaves no file behind.
class TZipWriter {
public:
    enum class TPacking { Deflated, Stored };
    // Into memory (Bytes after Close).
    explicit TZipWriter(QString aFailText);
    // Into the file aPath, made anew.
    TZipWriter(const QString& aPath, QString aFailText);
    ~TZipWriter();
    TZipWriter(const TZipWriter&) = delete;
    TZipWriter& operator=(const TZipWriter&) = delete;

    // A whole entry.
    void Add(const QString& aName, const QByteArray& aData, const QDateTime& aModified, TPacking aPacking = TPacking::Deflated);
    // An entry written in pieces: Begin, Write as often as needed, End.
    // Write is false when the deflater refused (the entry is then lost).
    void Begin(const QString& aName, const QDateTime& aModified, TPacking aPacking = TPacking::Deflated);
    bool Write(const char* aData, qint64 aSize);
    void End();
    void Close();
    const QByteArray& Bytes() const;

private:
    void BeginSized(const QString& aName, const QDateTime& aModified, TPacking aPacking, qint64 aSize);
    struct TState;
    std::unique_ptr<TState> F;
};

// The entries of an archive as a file manager lists them.
struct TZipEntry {
    QString Name;
    qint64 Size = 0;
    QDateTime Modified;  // local time
};
QList<TZipEntry> Entries(const QByteArray& aZip);

}  // namespace SysZip
