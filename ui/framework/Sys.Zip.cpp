#include "Sys.Zip.h"

#include "Sys.Exceptions.h"

#include <QFileInfo>
#include <QSaveFile>

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cstring>

namespace {

// minizip reads the archive through these: a cursor over the bytes.
struct TZipBytes {
    QByteArray* Bytes = nullptr;
    qint64 Pos = 0;
};

voidpf sysZipOpen(voidpf aOpaque, const void*, int) { return aOpaque; }

uLong sysZipRead(voidpf, voidpf aStream, void* aBuf, uLong aSize) {
    auto* m = static_cast<TZipBytes*>(aStream);
    const qint64 left = qMax<qint64>(0, m->Bytes->size() - m->Pos);
    const qint64 n = qMin<qint64>(left, qint64(aSize));
    if (n > 0) std::memcpy(aBuf, m->Bytes->constData() + m->Pos, size_t(n));
    m->Pos += n;
    return uLong(n);
}

uLong sysZipWrite(voidpf, voidpf aStream, const void* aBuf, uLong aSize) {
    auto* m = static_cast<TZipBytes*>(aStream);
    const qint64 end = m->Pos + qint64(aSize);
    if (end > m->Bytes->size()) m->Bytes->resize(end);
    std::memcpy(m->Bytes->data() + m->Pos, aBuf, aSize);
    m->Pos = end;
    return aSize;
}

ZPOS64_T sysZipTell(voidpf, voidpf aStream) { return ZPOS64_T(static_cast<TZipBytes*>(aStream)->Pos); }

long sysZipSeek(voidpf, voidpf aStream, ZPOS64_T aOffset, int aOrigin) {
    auto* m = static_cast<TZipBytes*>(aStream);
    qint64 base = 0;
    if (aOrigin == ZLIB_FILEFUNC_SEEK_CUR) base = m->Pos;
    else if (aOrigin == ZLIB_FILEFUNC_SEEK_END) base = m->Bytes->size();
    const qint64 to = base + qint64(aOffset);
    if (to < 0 || to > m->Bytes->size()) return -1;
    m->Pos = to;
    return 0;
}

int sysZipClose(voidpf, voidpf) { return 0; }
int sysZipError(voidpf, voidpf) { return 0; }

zlib_filefunc64_def sysZipFunctions(TZipBytes* aMemory) {
    zlib_filefunc64_def io{};
    io.zopen64_file = &sysZipOpen;
    io.zread_file = &sysZipRead;
    io.zwrite_file = &sysZipWrite;
    io.ztell64_file = &sysZipTell;
    io.zseek64_file = &sysZipSeek;
    io.zclose_file = &sysZipClose;
    io.zerror_file = &sysZipError;
    io.opaque = aMemory;
    return io;
}

// An open archive over bytes in memory, closed with the object.
class TZipReader {
public:
    explicit TZipReader(const QByteArray& aZip) : FBytes(aZip) {
        FMemory.Bytes = &FBytes;
        zlib_filefunc64_def io = sysZipFunctions(&FMemory);
        if (!aZip.isEmpty()) FZip = unzOpen2_64("memory", &io);
    }
    ~TZipReader() {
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
    QByteArray FBytes;  // shared with the caller's (no copy)
    TZipBytes FMemory;
    unzFile FZip = nullptr;
};

}  // namespace

namespace SysZip {

QString NoFileText() { return QStringLiteral("Ocorreu um erro na gravação do ficheiro!"); }

QString FirstEntryName(const QByteArray& aZip) {
    TZipReader zip(aZip);
    if (!zip.FirstEntry()) return QString();
    char name[512] = {};
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip.Handle(), &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) != UNZ_OK) return QString();
    return QString::fromUtf8(name);
}

bool SaveEntryToFile(const QByteArray& aZip, const QString& aFileName, QString& aErrorMsg) {
    aErrorMsg.clear();
    TZipReader zip(aZip);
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
    for (;;) {
        const int n = unzReadCurrentFile(zip.Handle(), chunk.data(), unsigned(chunk.size()));
        if (n < 0) {
            unzCloseCurrentFile(zip.Handle());
            out.cancelWriting();
            aErrorMsg = QStringLiteral("Erro ao gravar ficheiro: o ficheiro está danificado (%1).").arg(n);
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
        aErrorMsg = QStringLiteral("Erro ao gravar ficheiro: o ficheiro está danificado.");
        return false;
    }
    if (!out.commit()) {
        aErrorMsg = QStringLiteral("Erro ao substituir ficheiro: ") + out.errorString();
        return false;
    }
    return true;
}

namespace {

// The current entry of aZip read whole, when it inflates to at most aMaxBytes.
bool ReadCurrentEntry(unzFile aZip, qint64 aMaxBytes, QByteArray& aData) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(aZip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        qint64(info.uncompressed_size) > aMaxBytes || unzOpenCurrentFile(aZip) != UNZ_OK)
        return false;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (;;) {
        const int n = unzReadCurrentFile(aZip, chunk.data(), unsigned(chunk.size()));
        // The stated size is not trusted: what inflating gives is bounded too.
        if (n < 0 || aData.size() + n > aMaxBytes) {
            unzCloseCurrentFile(aZip);
            aData.clear();
            return false;
        }
        if (n == 0) break;
        aData.append(chunk.constData(), n);
    }
    if (unzCloseCurrentFile(aZip) != UNZ_OK) {
        aData.clear();
        return false;
    }
    return true;
}

}  // namespace

bool ReadFirstEntry(const QByteArray& aZip, qint64 aMaxBytes, QByteArray& aData, QString& aErrorMsg) {
    aData.clear();
    aErrorMsg.clear();
    TZipReader zip(aZip);
    if (!zip.FirstEntry() || !ReadCurrentEntry(zip.Handle(), aMaxBytes, aData)) {
        aErrorMsg = NoFileText();
        return false;
    }
    return true;
}

bool ReadEntry(const QByteArray& aZip, const QString& aName, qint64 aMaxBytes, QByteArray& aData) {
    aData.clear();
    TZipReader zip(aZip);
    const QByteArray name = aName.toUtf8();
    if (!zip.Handle() || unzLocateFile(zip.Handle(), name.constData(), 1) != UNZ_OK) return false;
    return ReadCurrentEntry(zip.Handle(), aMaxBytes, aData);
}

QByteArray ZipOneEntry(const QString& aEntryName, const QByteArray& aData) {
    QByteArray out;
    TZipBytes memory{&out, 0};
    zlib_filefunc64_def io = sysZipFunctions(&memory);
    zipFile zip = zipOpen2_64("memory", APPEND_STATUS_CREATE, nullptr, &io);
    if (!zip) throw ESysError(QStringLiteral("Não foi possível criar o ficheiro zip."));
    zip_fileinfo info{};
    const QByteArray name = aEntryName.toUtf8();
    bool ok = zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION,
                                    aData.size() >= 0xffffffffLL ? 1 : 0) == ZIP_OK;
    for (qint64 done = 0; ok && done < aData.size();) {
        const unsigned part = unsigned(qMin<qint64>(aData.size() - done, 1 << 20));
        ok = zipWriteInFileInZip(zip, aData.constData() + done, part) == ZIP_OK;
        done += part;
    }
    const bool closed = zipCloseFileInZip(zip) == ZIP_OK;
    if (zipClose(zip, nullptr) != ZIP_OK || !closed || !ok) throw ESysError(QStringLiteral("Erro ao fechar o ficheiro zip."));
    return out;
}

}  // namespace SysZip
