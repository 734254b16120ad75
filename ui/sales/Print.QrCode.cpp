/*
 * Turns a text into QR modules and draws them as a screen image or a printer raster. Image and
 * RasterBytes both take their n by n grid from Modules, where zero means no code, and scale it by
 * a whole number so the modules stay square.
 */
#include "Print.QrCode.h"

#include "Module.Loader.h"
#include "Print.Base.h"

int TPrintQrCode::Modules(const QString& aText, QByteArray* aDark) {
    if (aText.isEmpty()) return 0;
    // A fiscal document is never printed without its code: a missing module
    // stops the print.
    QString error;
    const TQrCodeModule* qr = TModuleLoader::Api<TQrCodeModule>(&error);
    if (!qr) throw EPrintError(error);
    return qr->Encode(QByteArrayLiteral("\xEF\xBB\xBF") + aText.toUtf8(), aDark);
}

QImage TPrintQrCode::Image(const QString& aText, int aSide) {
    QByteArray dark;
    const int n = Modules(aText, &dark);
    if (n == 0 || aSide < n) return {};
    const int scale = aSide / n, offset = (aSide - n * scale) / 2;
    QImage image(aSide, aSide, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    for (int y = 0; y < n * scale; ++y)
        for (int x = 0; x < n * scale; ++x)
            if (dark[(y / scale) * n + x / scale]) image.setPixel(offset + x, offset + y, 1);
    return image;
}

int TPrintQrCode::RasterSide(int aModules) {
    if (aModules <= 0) return 0;
    // SideMm * DotsPerMm is 248 dots: 57 modules get 4 dots each, 228 in all.
    return qMax(1, SideMm * DotsPerMm / aModules) * aModules;
}

QByteArray TPrintQrCode::RasterBytes(const QString& aText) {
    QByteArray dark;
    const int n = Modules(aText, &dark);
    if (n == 0) return {};
    const int side = RasterSide(n), scale = side / n;
    const int rowBytes = (side + 7) / 8;
    QByteArray out("\x1D\x76\x30\x00", 4);
    // Both sizes go low byte first, the width in bytes and the height in dots: a side of 228 gives
    // 29 and 228.
    out.append(char(rowBytes & 0xFF)).append(char(rowBytes >> 8)).append(char(side & 0xFF)).append(char(side >> 8));
    QByteArray row(rowBytes, '\0');
    for (int y = 0; y < side; ++y) {
        row.fill('\0');
        // The leftmost dot is the highest bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < side; ++x)
            if (dark[(y / scale) * n + x / scale]) row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}
