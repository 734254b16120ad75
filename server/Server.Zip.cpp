/*
 * Packs one byte array into a zip archive and reads the first entry of an archive back, with
 * minizip working on memory instead of files. Both directions put a TZipMemory cursor over a
 * QByteArray and hand minizip a table of callbacks that read, write and seek through it.
 * ZipOneEntry reports failure by throwing, ReadFirstEntry by returning false with a short reason.
 * The cursor and its byte array must outlive the minizip handle, since the callbacks reach them
 * through a plain pointer.
 */
#include "Server.Zip.h"

#include "Sys.Exceptions.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cstring>

namespace {

// minizip's file functions over a byte array: a cursor, growing on write.
struct TZipMemory {
    // Not owned: the array belongs to the function that opened the archive.
    QByteArray* Bytes = nullptr;
    qint64 Pos = 0;
};

// What this returns becomes the aStream of the other callbacks, so the cursor passed as opaque is
// itself the stream. The file name is ignored.
voidpf ZipMemOpen(voidpf aOpaque, const void*, int) { return aOpaque; }

// A short count is how minizip learns of the end: with 10 bytes left and 64 asked for, it gets 10,
// then 0.
uLong ZipMemRead(voidpf, voidpf aStream, void* aBuf, uLong aSize) {
    auto* m = static_cast<TZipMemory*>(aStream);
    const qint64 left = qMax<qint64>(0, m->Bytes->size() - m->Pos);
    const qint64 n = qMin<qint64>(left, qint64(aSize));
    if (n > 0) std::memcpy(aBuf, m->Bytes->constData() + m->Pos, size_t(n));
    m->Pos += n;
    return uLong(n);
}

// Writes may land inside existing bytes, because minizip goes back to complete an entry's header.
// The array therefore only grows: 4 bytes at position 14 of 200 leave the size at 200, at position
// 198 they make it 202.
uLong ZipMemWrite(voidpf, voidpf aStream, const void* aBuf, uLong aSize) {
    auto* m = static_cast<TZipMemory*>(aStream);
    const qint64 end = m->Pos + qint64(aSize);
    if (end > m->Bytes->size()) m->Bytes->resize(end);
    std::memcpy(m->Bytes->data() + m->Pos, aBuf, aSize);
    m->Pos = end;
    return aSize;
}

ZPOS64_T ZipMemTell(voidpf, voidpf aStream) { return ZPOS64_T(static_cast<TZipMemory*>(aStream)->Pos); }

// The target must lie within 0 and the size, both included, so a later write can't leave a gap. In
// 100 bytes, position 100 is accepted and 101 gives -1 with the cursor unmoved.
long ZipMemSeek(voidpf, voidpf aStream, ZPOS64_T aOffset, int aOrigin) {
    auto* m = static_cast<TZipMemory*>(aStream);
    qint64 base = 0;
    if (aOrigin == ZLIB_FILEFUNC_SEEK_CUR) base = m->Pos;
    else if (aOrigin == ZLIB_FILEFUNC_SEEK_END) base = m->Bytes->size();
    const qint64 to = base + qint64(aOffset);
    if (to < 0 || to > m->Bytes->size()) return -1;
    m->Pos = to;
    return 0;
}

int ZipMemClose(voidpf, voidpf) { return 0; }
int ZipMemError(voidpf, voidpf) { return 0; }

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

}  // namespace

namespace ServerZip {

QByteArray ZipOneEntry(const QString& aEntryName, const QByteArray& aData) {
    QByteArray out;
    TZipMemory memory{&out, 0};
    zlib_filefunc64_def io = ZipMemFunctions(&memory);
    zipFile zip = zipOpen2_64("memory", APPEND_STATUS_CREATE, nullptr, &io);
    if (!zip) throw ESysError(QStringLiteral("Não foi possível criar o ficheiro zip."));
    zip_fileinfo info{};
    const QByteArray name = aEntryName.toUtf8();
    bool ok = zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION,
                                    aData.size() >= 0xffffffffLL ? 1 : 0) == ZIP_OK;
    qint64 done = 0;
    // The length parameter is unsigned int, so data goes in pieces of at most 1 MiB: 2.5 MiB takes
    // three calls. Empty data skips the loop and still gives an entry.
    while (ok && done < aData.size()) {
        const unsigned part = unsigned(qMin<qint64>(aData.size() - done, 1 << 20));
        ok = zipWriteInFileInZip(zip, aData.constData() + done, part) == ZIP_OK;
        done += part;
    }
    // Both closes run even after a failed write, since zipClose frees the handle; it also writes
    // the central directory, so out is a complete archive only after it.
    const bool closed = zipCloseFileInZip(zip) == ZIP_OK;
    if (zipClose(zip, nullptr) != ZIP_OK || !closed || !ok) throw ESysError(QStringLiteral("Erro ao fechar o ficheiro zip."));
    return out;
}

bool ReadFirstEntry(const QByteArray& aZip, qint64 aMaxBytes, QString& aEntryName, QByteArray& aData, QString& aError) {
    aEntryName.clear();
    aData.clear();
    aError.clear();
    if (aZip.isEmpty()) {
        aError = QStringLiteral("no archive");
        return false;
    }
    QByteArray bytes = aZip;
    TZipMemory memory{&bytes, 0};
    zlib_filefunc64_def io = ZipMemFunctions(&memory);
    unzFile zip = unzOpen2_64("memory", &io);
    if (!zip) {
        aError = QStringLiteral("not an archive");
        return false;
    }
    // Closes the archive on every return below. Declared after memory and bytes, it is destroyed
    // before them, while the callbacks can still use them.
    struct TClose {
        unzFile Zip;
        ~TClose() { unzClose(Zip); }
    } close{zip};
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK || global.number_entry == 0 || unzGoToFirstFile(zip) != UNZ_OK) {
        aError = QStringLiteral("no entry");
        return false;
    }
    // minizip adds no terminator to a name that fills the buffer; the zeroed array and the length
    // of 511 keep one there. Longer names are cut.
    char name[512] = {};
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) != UNZ_OK) {
        aError = QStringLiteral("damaged entry");
        return false;
    }
    // The size the archive states is checked, and so is what inflating gives.
    if (qint64(info.uncompressed_size) > aMaxBytes) {
        aError = QStringLiteral("entry too large");
        return false;
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        aError = QStringLiteral("damaged entry");
        return false;
    }
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (;;) {
        const int n = unzReadCurrentFile(zip, chunk.data(), unsigned(chunk.size()));
        if (n < 0) {
            unzCloseCurrentFile(zip);
            aData.clear();
            aError = QStringLiteral("damaged entry");
            return false;
        }
        if (n == 0) break;
        // Checked before appending, so aData never exceeds the limit: with aMaxBytes 100000, a
        // first chunk of 65536 fits and a second of 40000 is refused.
        if (aData.size() + n > aMaxBytes) {
            unzCloseCurrentFile(zip);
            aData.clear();
            aError = QStringLiteral("entry too large");
            return false;
        }
        aData.append(chunk.constData(), n);
    }
    // Closing after the whole entry was read is where minizip reports a CRC mismatch, so the data
    // counts as good only from here on.
    if (unzCloseCurrentFile(zip) != UNZ_OK) {
        aData.clear();
        aError = QStringLiteral("damaged entry");
        return false;
    }
    aEntryName = QString::fromUtf8(name);
    return true;
}

}  // namespace ServerZip
