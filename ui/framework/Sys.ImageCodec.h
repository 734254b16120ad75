#pragma once
// Encoding and decoding of the pictures the screens store (photos of people,
// clubs, exercises): they are kept as WebP of quality 80; where the WebP
// writer of the image-formats plugins is not installed, as PNG.

#include <QByteArray>
#include <QImage>
#include <QString>

class TImageCodec {
public:
    static constexpr int StoredQuality = 80;

    // A WebP writer is installed (and not turned off by a test).
    static bool CanWriteWebP();
    // The picture as it is stored: WebP at quality 80, or PNG without the
    // WebP writer. Empty when it cannot be encoded.
    static QByteArray EncodeForStorage(const QImage& aImage);
    // The picture in one format ("JPG", "PNG", "WEBP"); empty on failure.
    static QByteArray Encode(const QImage& aImage, const char* aFormat, int aQuality = -1);
    // A null image when the bytes are no picture.
    static QImage Decode(const QByteArray& aBytes);
    // The format of stored bytes, by their signature: "webp", "png", "jpeg", or empty.
    static QByteArray FormatOf(const QByteArray& aBytes);
    // How a chosen file is taken in: as JPEG unless its name ends exactly in
    // ".png" (lower case).
    static bool IsJpegFileName(const QString& aFileName);

    // Tests: behave as if the WebP writer were missing.
    static void SetWebPDisabled(bool aDisabled);
};
