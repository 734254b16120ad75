/*
 * Reads and writes zip archives through minizip, with a byte array standing in for the file unless
 * a writer is given a path. Reading goes through TZipReader: it opens the bytes, is positioned on
 * an entry, and the entry is then inflated chunk by chunk into memory or into a file. Writing goes
 * through TZipWriter, where entries follow one another, one open at a time, and Close finishes the
 * archive. The same memory callbacks serve both directions, so the cursor and its array must
 * outlive the minizip handle using them.
 */
#include "Sys.Zip.h"

#include "Sys.Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cstring>

namespace {

// minizip's file functions over a byte array: a cursor, growing on write.
struct TZipMemory {
    QByteArray* Bytes = nullptr;
    // Kept between 0 and the array's size: reads stop at the end, writes grow the array first and
    // seeks outside it are refused.
    qint64 Pos = 0;
};

// The opaque pointer set in ZipMemFunctions comes back as the stream, so the name passed on
// opening is ignored and the other callbacks can cast it to TZipMemory.
voidpf ZipMemOpen(voidpf aOpaque, const void*, int) { return aOpaque; }

uLong ZipMemRead(voidpf, voidpf aStream, void* aBuf, uLong aSize) {
    auto* m = static_cast<TZipMemory*>(aStream);
    const qint64 left = qMax<qint64>(0, m->Bytes->size() - m->Pos);
    // A read past the end gives a short count, as a file would: with 10 bytes and the cursor at 8,
    // asking for 4 returns 2, and the next read returns 0.
    const qint64 n = qMin<qint64>(left, qint64(aSize));
    if (n > 0) std::memcpy(aBuf, m->Bytes->constData() + m->Pos, size_t(n));
    m->Pos += n;
    return uLong(n);
}

uLong ZipMemWrite(voidpf, voidpf aStream, const void* aBuf, uLong aSize) {
    auto* m = static_cast<TZipMemory*>(aStream);
    const qint64 end = m->Pos + qint64(aSize);
    // Grows only when the write passes the end, because minizip also seeks back to fill in an
    // entry's header once its sizes are known. With 100 bytes, writing 4 at position 14 overwrites
    // in place; writing 4 at 98 grows the array to 102.
    if (end > m->Bytes->size()) m->Bytes->resize(end);
    std::memcpy(m->Bytes->data() + m->Pos, aBuf, aSize);
    m->Pos = end;
    return aSize;
}

ZPOS64_T ZipMemTell(voidpf, voidpf aStream) { return ZPOS64_T(static_cast<TZipMemory*>(aStream)->Pos); }

long ZipMemSeek(voidpf, voidpf aStream, ZPOS64_T aOffset, int aOrigin) {
    auto* m = static_cast<TZipMemory*>(aStream);
    qint64 base = 0;
    if (aOrigin == ZLIB_FILEFUNC_SEEK_CUR) base = m->Pos;
    else if (aOrigin == ZLIB_FILEFUNC_SEEK_END) base = m->Bytes->size();
    const qint64 to = base + qint64(aOffset);
    // A refused seek leaves the cursor where it was. The end itself is allowed, since appending
    // starts there.
    if (to < 0 || to > m->Bytes->size()) return -1;
    m->Pos = to;
    return 0;
}

// Nothing to release: the memory belongs to the reader or writer that opened the handle.
int ZipMemClose(voidpf, voidpf) { return 0; }
int ZipMemError(voidpf, voidpf) { return 0; }

// minizip copies this table when it opens, so the caller may keep it in a local variable, but
// aMemory is kept as a pointer and must not move while the handle is open.
zlib_filefunc64_def ZipMemFunctions(TZipMemory* aMemory) {
    zlib_filefunc64_def io{};
    io.zopen64_file = &ZipMemOpen;
    io.zread_file = &ZipMemRead;
    io.zwrite_file = &ZipMemWrite;
    io.ztell64_file = &ZipMemTell;
    io.zseek64_file = &ZipMemSeek;
    io.zclose_file = &ZipMemClose;
    io.zerror_file = &ZipMemError;
    io.opaque = aMemory;
    return io;
}

// An open archive over bytes in memory, closed with the object.
class TZipReader {
public:
    // FZip stays null for empty bytes or when minizip finds no archive in them; callers test
    // Handle or FirstEntry before going on.
    explicit TZipReader(const QByteArray& aZip) : FBytes(aZip) {
        FMemory.Bytes = &FBytes;
        zlib_filefunc64_def io = ZipMemFunctions(&FMemory);
        if (!aZip.isEmpty()) FZip = unzOpen2_64("memory", &io);
    }
    ~TZipReader() {
        if (FZip) unzClose(FZip);
    }
    // A copy would share the handle, closing it twice, and its cursor would point into the other
    // object's bytes.
    TZipReader(const TZipReader&) = delete;
    TZipReader& operator=(const TZipReader&) = delete;
    unzFile Handle() const { return FZip; }
    // Positioned on entry 0; false when there is none.
    bool FirstEntry() {
        unz_global_info64 info{};
        if (!FZip || unzGetGlobalInfo64(FZip, &info) != UNZ_OK || info.number_entry == 0) return false;
        return unzGoToFirstFile(FZip) == UNZ_OK;
    }
    // The entry's name and what the archive says it inflates to.
    bool EntryInfo(QString& aName, qint64& aSize) {
        char name[512] = {};
        unz_file_info64 info{};
        // The last byte is held back from minizip and stays zero, so a name filling the buffer is
        // still terminated.
        if (unzGetCurrentFileInfo64(FZip, &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
        aName = QString::fromUtf8(name);
        aSize = qint64(info.uncompressed_size);
        return true;
    }

private:
    QByteArray FBytes;  // shared with the caller's (no copy)
    TZipMemory FMemory;
    unzFile FZip = nullptr;
};

// The entry aZip stands on read whole within aMaxBytes, with its name; aError
// says why not.
bool ReadCurrentEntry(TZipReader& aZip, qint64 aMaxBytes, QString& aEntryName, QByteArray& aData, QString& aError) {
    QString name;
    qint64 stated = 0;
    if (!aZip.EntryInfo(name, stated)) {
        aError = QStringLiteral("damaged entry");
        return false;
    }
    // The size the archive states is checked, and so is what inflating gives.
    if (stated > aMaxBytes) {
        aError = QStringLiteral("entry too large");
        return false;
    }
    if (unzOpenCurrentFile(aZip.Handle()) != UNZ_OK) {
        aError = QStringLiteral("damaged entry");
        return false;
    }
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (;;) {
        const int n = unzReadCurrentFile(aZip.Handle(), chunk.data(), unsigned(chunk.size()));
        if (n == 0) break;
        // Checked before appending, so aData never passes the limit. With a limit of 100000, a
        // chunk of 65536 and one of 34464 fit exactly; one byte more ends the read.
        if (n < 0 || aData.size() + n > aMaxBytes) {
            unzCloseCurrentFile(aZip.Handle());
            aData.clear();
            aError = n < 0 ? QStringLiteral("damaged entry") : QStringLiteral("entry too large");
            return false;
        }
        aData.append(chunk.constData(), n);
    }
    // Closing checks the entry's checksum.
    if (unzCloseCurrentFile(aZip.Handle()) != UNZ_OK) {
        aData.clear();
        aError = QStringLiteral("damaged entry");
        return false;
    }
    aEntryName = name;
    return true;
}

}  // namespace

namespace SysZip {

QString NoFileText() { return QStringLiteral("Ocorreu um erro na gravação do ficheiro!"); }

bool ReadFirstEntry(const QByteArray& aZip, qint64 aMaxBytes, QString& aEntryName, QByteArray& aData, QString& aError) {
    aEntryName.clear();
    aData.clear();
    aError.clear();
    if (aZip.isEmpty()) {
        aError = QStringLiteral("no archive");
        return false;
    }
    TZipReader zip(aZip);
    if (!zip.Handle()) {
        aError = QStringLiteral("not an archive");
        return false;
    }
    if (!zip.FirstEntry()) {
        aError = QStringLiteral("no entry");
        return false;
    }
    return ReadCurrentEntry(zip, aMaxBytes, aEntryName, aData, aError);
}

// Folds the separate reasons of the other overload into the one text, and clears the message on
// success.
bool ReadFirstEntry(const QByteArray& aZip, qint64 aMaxBytes, QByteArray& aData, QString& aErrorMsg) {
    QString name, why;
    const bool read = ReadFirstEntry(aZip, aMaxBytes, name, aData, why);
    aErrorMsg = read ? QString() : NoFileText();
    return read;
}

bool ReadEntry(const QByteArray& aZip, const QString& aName, qint64 aMaxBytes, QByteArray& aData) {
    aData.clear();
    if (aZip.isEmpty()) return false;
    TZipReader zip(aZip);
    const QByteArray name = aName.toUtf8();
    // The last argument makes the name comparison case-sensitive. A successful search leaves the
    // reader standing on the entry found, which is where ReadCurrentEntry reads.
    if (!zip.Handle() || unzLocateFile(zip.Handle(), name.constData(), 1) != UNZ_OK) return false;
    QString found, why;
    return ReadCurrentEntry(zip, aMaxBytes, found, aData, why);
}

QString FirstEntryName(const QByteArray& aZip) {
    TZipReader zip(aZip);
    QString name;
    qint64 size = 0;
    if (!zip.FirstEntry() || !zip.EntryInfo(name, size)) return QString();
    return name;
}

bool SaveEntryToFile(const QByteArray& aZip, const QString& aFileName, QString& aErrorMsg) {
    aErrorMsg.clear();
    TZipReader zip(aZip);
    if (!zip.FirstEntry() || unzOpenCurrentFile(zip.Handle()) != UNZ_OK) {
        aErrorMsg = NoFileText();
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place of aFileName only in commit, so
    // each return before that leaves an existing file as it was.
    QSaveFile out(aFileName);
    // Only chooses between the replace and the write wording if opening fails.
    const bool existed = QFileInfo::exists(aFileName);
    if (!out.open(QIODevice::WriteOnly)) {
        unzCloseCurrentFile(zip.Handle());
        aErrorMsg = (existed ? QStringLiteral("Erro ao substituir ficheiro: ") : QStringLiteral("Erro ao gravar ficheiro: ")) + out.errorString();
        return false;
    }
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const int n = unzReadCurrentFile(zip.Handle(), chunk.data(), unsigned(chunk.size()));
        if (n < 0) {
            unzCloseCurrentFile(zip.Handle());
            out.cancelWriting();
            aErrorMsg = QStringLiteral("Erro ao gravar ficheiro: o ficheiro está danificado (%1).").arg(n);
            return false;
        }
        // An entry of no bytes ends here on the first pass and still commits an empty file.
        if (n == 0) break;
        if (out.write(chunk.constData(), n) != n) {
            unzCloseCurrentFile(zip.Handle());
            out.cancelWriting();
            aErrorMsg = QStringLiteral("Erro ao gravar ficheiro: ") + out.errorString();
            return false;
        }
    }
    // Closing checks the entry's checksum.
    if (unzCloseCurrentFile(zip.Handle()) != UNZ_OK) {
        out.cancelWriting();
        aErrorMsg = QStringLiteral("Erro ao gravar ficheiro: o ficheiro está danificado.");
        return false;
    }
    if (!out.commit()) {
        aErrorMsg = QStringLiteral("Erro ao substituir ficheiro: ") + out.errorString();
        return false;
    }
    return true;
}

QByteArray ZipOneEntry(const QString& aEntryName, const QByteArray& aData, const QDateTime& aModified) {
    TZipWriter zip(QStringLiteral("Erro ao fechar o ficheiro zip."));
    zip.Add(aEntryName, aData, aModified);
    // Close writes the archive's directory at the end, so Bytes is a readable archive only after
    // it.
    zip.Close();
    return zip.Bytes();
}

// Held on the heap so that Memory's pointer to Bytes and minizip's pointer to Memory stay valid.
// Zip is null once Close has run, which marks the writer as spent.
struct TZipWriter::TState {
    QString FailText;
    QString Path;  // empty: in memory
    QByteArray Bytes;
    TZipMemory Memory;
    zipFile Zip = nullptr;
    bool InEntry = false;
};

TZipWriter::TZipWriter(QString aFailText) : F(std::make_unique<TState>()) {
    F->FailText = std::move(aFailText);
    F->Memory.Bytes = &F->Bytes;
    zlib_filefunc64_def io = ZipMemFunctions(&F->Memory);
    F->Zip = zipOpen2_64("memory", APPEND_STATUS_CREATE, nullptr, &io);
    if (!F->Zip) throw ESysError(QStringLiteral("Não foi possível criar o ficheiro zip."));
}

TZipWriter::TZipWriter(const QString& aPath, QString aFailText) : F(std::make_unique<TState>()) {
    F->FailText = std::move(aFailText);
    F->Path = aPath;
    F->Zip = zipOpen64(QFile::encodeName(aPath).constData(), APPEND_STATUS_CREATE);
    if (!F->Zip) throw ESysError(F->FailText);
}

// After Close, Zip is null and the finished file is kept. Otherwise the handle is closed first,
// then the file removed; results are ignored because a destructor must not throw.
TZipWriter::~TZipWriter() {
    if (!F->Zip) return;
    if (F->InEntry) zipCloseFileInZip(F->Zip);
    zipClose(F->Zip, nullptr);
    // Given up before Close: no half archive stays.
    if (!F->Path.isEmpty()) QFile::remove(F->Path);
}

// The size is unknown in advance, so -1 makes BeginSized choose Zip64 headers.
void TZipWriter::Begin(const QString& aName, const QDateTime& aModified, TPacking aPacking) { BeginSized(aName, aModified, aPacking, -1); }

void TZipWriter::BeginSized(const QString& aName, const QDateTime& aModified, TPacking aPacking, qint64 aSize) {
    // Refuses a closed writer, and a second entry before End of the first.
    if (!F->Zip || F->InEntry) throw ESysError(F->FailText);
    const QDateTime at = (aModified.isValid() ? aModified : QDateTime::currentDateTime()).toLocalTime();
    zip_fileinfo info{};
    // The format counts from 1980; minizip takes the year whole and the month from 0.
    const QDate day = at.date().year() < 1980 ? QDate(1980, 1, 1) : at.date();
    info.tmz_date.tm_year = uInt(day.year());
    info.tmz_date.tm_mon = uInt(day.month() - 1);
    info.tmz_date.tm_mday = uInt(day.day());
    info.tmz_date.tm_hour = uInt(at.time().hour());
    info.tmz_date.tm_min = uInt(at.time().minute());
    info.tmz_date.tm_sec = uInt(at.time().second());
    const QByteArray name = aName.toUtf8();
    const bool stored = aPacking == TPacking::Stored;
    // Zip64 headers where the entry may pass 4 GB: an archive on disk, an
    // entry of unknown size; a small one in memory keeps the plain form.
    const int zip64 = !F->Path.isEmpty() || aSize < 0 || aSize >= 0xffffffffLL ? 1 : 0;
    if (zipOpenNewFileInZip64(F->Zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, stored ? 0 : Z_DEFLATED,
                              stored ? Z_NO_COMPRESSION : Z_DEFAULT_COMPRESSION, zip64) != ZIP_OK)
        throw ESysError(F->FailText);
    // Set only after minizip has opened the entry, so a failed start leaves nothing for End or the
    // destructor to close.
    F->InEntry = true;
}

bool TZipWriter::Write(const char* aData, qint64 aSize) {
    if (!F->InEntry) return false;
    // minizip takes an unsigned length, so the data goes in slices of at most 1 MiB: 2500000 bytes
    // go as 1048576, 1048576 and 402848. A size of 0 succeeds without a call.
    for (qint64 done = 0; done < aSize;) {
        const unsigned part = unsigned(qMin<qint64>(aSize - done, 1 << 20));
        if (zipWriteInFileInZip(F->Zip, aData + done, part) != ZIP_OK) return false;
        done += part;
    }
    return true;
}

void TZipWriter::End() {
    if (!F->InEntry) throw ESysError(F->FailText);
    // Cleared before the close is tried, so a failure here does not make the destructor close the
    // same entry again.
    F->InEntry = false;
    if (zipCloseFileInZip(F->Zip) != ZIP_OK) throw ESysError(F->FailText);
}

void TZipWriter::Add(const QString& aName, const QByteArray& aData, const QDateTime& aModified, TPacking aPacking) {
    BeginSized(aName, aModified, aPacking, aData.size());
    const bool written = Write(aData.constData(), aData.size());
    // Runs even when Write failed, so the entry is closed before the exception leaves.
    End();
    if (!written) throw ESysError(F->FailText);
}

void TZipWriter::Close() {
    if (!F->Zip) throw ESysError(F->FailText);
    // An entry still open is closed here so that the handle can be released, but the archive then
    // counts as failed: each entry needs its End.
    const bool entryClosed = !F->InEntry || zipCloseFileInZip(F->Zip) == ZIP_OK;
    const bool wasInEntry = F->InEntry;
    F->InEntry = false;
    const int closed = zipClose(F->Zip, nullptr);
    // The handle is gone whatever zipClose returned. With Zip null the destructor does nothing, so
    // the failed file has to be removed below.
    F->Zip = nullptr;
    if (closed != ZIP_OK || !entryClosed || wasInEntry) {
        if (!F->Path.isEmpty()) QFile::remove(F->Path);
        throw ESysError(F->FailText);
    }
}

const QByteArray& TZipWriter::Bytes() const { return F->Bytes; }

QList<TZipEntry> Entries(const QByteArray& aZip) {
    QList<TZipEntry> entries;
    TZipReader zip(aZip);
    if (!zip.FirstEntry()) return entries;
    // FirstEntry already stands on entry 0, so it is read before moving on. An unreadable entry
    // ends the list, keeping those before it.
    do {
        char name[512] = {};
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip.Handle(), &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        const tm_unz& t = info.tmu_date;
        // minizip gives the year whole and the month from 0, so March arrives as 2 and becomes 3
        // for QDate, the reverse of BeginSized.
        entries << TZipEntry{QString::fromUtf8(name), qint64(info.uncompressed_size),
                             QDateTime(QDate(int(t.tm_year), int(t.tm_mon) + 1, int(t.tm_mday)), QTime(int(t.tm_hour), int(t.tm_min), int(t.tm_sec)))};
    } while (unzGoToNextFile(zip.Handle()) == UNZ_OK);
    return entries;
}

}  // namespace SysZip
