/*
 * Encodes images to bytes in memory and decodes them again. EncodeForStorage prefers WebP and
 * falls back to PNG, both through Encode, where failure is an empty array.
 */
#include "Sys.ImageCodec.h"

#include <QBuffer>
#include <QPainter>
#include <QImageWriter>

#include <atomic>

namespace {
std::atomic<bool> gWebPDisabled{false};
}

bool TImageCodec::CanWriteWebP() {
    // Tested ahead of the cached answer, so the switch works at any time, even after the plugin
    // list was read.
    if (gWebPDisabled.load()) return false;
    static const bool installed = QImageWriter::supportedImageFormats().contains("webp");
    return installed;
}

QByteArray TImageCodec::EncodeForStorage(const QImage& aImage) {
    if (CanWriteWebP()) {
        const QByteArray webp = Encode(aImage, "WEBP", StoredQuality);
        // An empty result means WebP refused this image, for example one with a side over 16383
        // pixels, and PNG is tried instead.
        if (!webp.isEmpty()) return webp;
    }
    return Encode(aImage, "PNG");
}

QByteArray TImageCodec::Encode(const QImage& aImage, const char* aFormat, int aQuality) {
    if (aImage.isNull()) return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return QByteArray();
    QImageWriter writer(&buffer, aFormat);
    // The default of -1 leaves the choice to the format's writer.
    writer.setQuality(aQuality);
    // JPEG has no alpha: a transparent border would turn black.
    QImage source = aImage;
    if (qstricmp(aFormat, "JPG") == 0 || qstricmp(aFormat, "JPEG") == 0) {
        if (source.hasAlphaChannel()) {
            QImage flat(source.size(), QImage::Format_RGB32);
            flat.fill(Qt::white);
            QPainter painter(&flat);
            painter.drawImage(0, 0, source);
            // The painter must release flat before it is assigned to source.
            painter.end();
            source = flat;
        }
    }
    if (!writer.write(source)) return QByteArray();
    return bytes;
}

QImage TImageCodec::Decode(const QByteArray& aBytes) {
    if (aBytes.isEmpty()) return QImage();
    QImage image;
    image.loadFromData(aBytes);
    return image;
}

QByteArray TImageCodec::FormatOf(const QByteArray& aBytes) {
    // RIFF is a shared container: bytes 4 to 7 hold a size and bytes 8 to 11 the kind, so a WAV
    // file is not taken for WebP.
    if (aBytes.startsWith("RIFF") && aBytes.mid(8, 4) == "WEBP") return "webp";
    if (aBytes.startsWith("\x89PNG")) return "png";
    if (aBytes.startsWith("\xFF\xD8")) return "jpeg";
    return QByteArray();
}

bool TImageCodec::IsJpegFileName(const QString& aFileName) {
    // Both a.PNG and a.bmp give true.
    return !aFileName.endsWith(QLatin1String(".png"), Qt::CaseSensitive);
}

void TImageCodec::SetWebPDisabled(bool aDisabled) { gWebPDisabled.store(aDisabled); }
