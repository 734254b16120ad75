/*
 * Unpacks the first entry of a zip archive held in memory and writes it to a chosen path. minizip
 * is given callbacks that read from a byte array instead of a disk file, and TSaftUnzip pairs the
 * opening of the archive with its closing. Both readers build one, step to the first entry and
 * return early when that fails. Saving streams the entry into a QSaveFile and commits it last,
 * once the checksum has been accepted.
 */
#include "Saft.File.h"

#include <QFileInfo>
#include <QSaveFile>

#include <minizip/unzip.h>

#include <cstring>

namespace {

// minizip reads the archive through these: a cursor over the bytes.
struct TSaftZipMemory {
    const QByteArray* Bytes = nullptr;
    qint64 Pos = 0;
};

// The opaque pointer comes back as the stream, so the read, tell and seek callbacks all work on
// the same cursor; the file name is ignored.
voidpf saftZipOpen(voidpf aOpaque, const void*, int) { return aOpaque; }

// Copies no more than what is left: with 100 bytes, the cursor at 90 and 64 asked for, it gives 10
// and moves to 100.
uLong saftZipRead(voidpf, voidpf aStream, void* aBuf, uLong aSize) {
    auto* m = static_cast<TSaftZipMemory*>(aStream);
    const qint64 left = qMax<qint64>(0, m->Bytes->size() - m->Pos);
    const qint64 n = qMin<qint64>(left, qint64(aSize));
    if (n > 0) std::memcpy(aBuf, m->Bytes->constData() + m->Pos, size_t(n));
    m->Pos += n;
    return uLong(n);
}

uLong saftZipWrite(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T saftZipTell(voidpf, voidpf aStream) { return ZPOS64_T(static_cast<TSaftZipMemory*>(aStream)->Pos); }

long saftZipSeek(voidpf, voidpf aStream, ZPOS64_T aOffset, int aOrigin) {
    auto* m = static_cast<TSaftZipMemory*>(aStream);
    qint64 base = 0;
    if (aOrigin == ZLIB_FILEFUNC_SEEK_CUR) base = m->Pos;
    else if (aOrigin == ZLIB_FILEFUNC_SEEK_END) base = m->Bytes->size();
    const qint64 to = base + qint64(aOffset);
    // A target outside the bytes is refused and the cursor stays put, which keeps Pos between 0
    // and the size; the size itself is allowed, as the end of the data.
    if (to < 0 || to > m->Bytes->size()) return -1;
    m->Pos = to;
    return 0;
}

int saftZipClose(voidpf, voidpf) { return 0; }
int saftZipError(voidpf, voidpf) { return 0; }

// An open archive over bytes in memory, closed with the object.
class TSaftUnzip {
public:
    // Both aZip and FMemory are used by address for as long as the archive is open: the array must
    // outlive this object, and the object must not be copied or moved.
    explicit TSaftUnzip(const QByteArray& aZip) {
        FMemory.Bytes = &aZip;
        zlib_filefunc64_def io{};
        io.zopen64_file = &saftZipOpen;
        io.zread_file = &saftZipRead;
        io.zwrite_file = &saftZipWrite;
        io.ztell64_file = &saftZipTell;
        io.zseek64_file = &saftZipSeek;
        io.zclose_file = &saftZipClose;
        io.zerror_file = &saftZipError;
        io.opaque = &FMemory;
        if (!aZip.isEmpty()) FZip = unzOpen2_64("memory", &io);
    }
    ~TSaftUnzip() {
        if (FZip) unzClose(FZip);
    }
    unzFile Handle() const { return FZip; }
    // Positioned on entry 0; false when there is none.
    bool FirstEntry() {
        unz_global_info64 info{};
        if (!FZip || unzGetGlobalInfo64(FZip, &info) != UNZ_OK || info.number_entry == 0) return false;
        return unzGoToFirstFile(FZip) == UNZ_OK;
    }

private:
    TSaftZipMemory FMemory;
    unzFile FZip = nullptr;
};

}  // namespace

namespace SaftFile {

QString NoFileText() { return QStringLiteral("Ocorreu um erro na gravação do ficheiro!"); }

QString FirstEntryName(const QByteArray& aZip) {
    TSaftUnzip zip(aZip);
    if (!zip.FirstEntry()) return QString();
    char name[512] = {};
    unz_file_info64 info{};
    // One byte less than the buffer is offered, so the last zero stays and the name is terminated
    // even when it is cut at 511 bytes.
    if (unzGetCurrentFileInfo64(zip.Handle(), &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) != UNZ_OK) return QString();
    return QString::fromUtf8(name);
}

bool SaveEntryToFile(const QByteArray& aZip, const QString& aFileName, QString& aErrorMsg) {
    aErrorMsg.clear();
    TSaftUnzip zip(aZip);
    if (!zip.FirstEntry() || unzOpenCurrentFile(zip.Handle()) != UNZ_OK) {
        aErrorMsg = NoFileText();
        return false;
    }
    QSaveFile out(aFileName);
    const bool existed = QFileInfo::exists(aFileName);
    if (!out.open(QIODevice::WriteOnly)) {
        unzCloseCurrentFile(zip.Handle());
        aErrorMsg = (existed ? QStringLiteral("Erro ao substituir ficheiro: ") : QStringLiteral("Erro ao gravar ficheiro: ")) + out.errorString();
        return false;
    }
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    // A positive result is a byte count, zero the end of the entry, and a negative one a minizip
    // error.
    for (;;) {
        const int n = unzReadCurrentFile(zip.Handle(), chunk.data(), unsigned(chunk.size()));
        if (n < 0) {
            unzCloseCurrentFile(zip.Handle());
            out.cancelWriting();
            aErrorMsg = QStringLiteral("Erro ao gravar ficheiro: o ficheiro SAF-T está danificado (%1).").arg(n);
            return false;
        }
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
        aErrorMsg = QStringLiteral("Erro ao gravar ficheiro: o ficheiro SAF-T está danificado.");
        return false;
    }
    if (!out.commit()) {
        aErrorMsg = QStringLiteral("Erro ao substituir ficheiro: ") + out.errorString();
        return false;
    }
    return true;
}

}  // namespace SaftFile
