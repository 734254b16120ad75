#pragma once
// The fiscal QR code of a ticket: the text as UTF-8 with a byte-order mark,
// no quiet zone, drawn as a raster image (GS v 0) of about 31 mm.

#include <QByteArray>
#include <QImage>
#include <QString>

class TPrintQrCode {
public:
    // Dots of the receipt printer per millimetre (203 dpi) and the side of the code.
    static constexpr int DotsPerMm = 8;
    static constexpr int SideMm = 31;

    // The modules of the code, dark true, row by row; 0 when the text
    // cannot be encoded (too long) or is empty. EPrintError when the QR code
    // module is missing.
    static int Modules(const QString& aText, QByteArray* aDark = nullptr);
    // The code as a black-on-white image aSide pixels square (the
    // largest whole module size that fits, centred); a null image when
    // there is no code.
    static QImage Image(const QString& aText, int aSide = 400);
    // GS v 0: the code as a raster at a whole number of dots per module,
    // as large as fits SideMm; empty when there is no code.
    static QByteArray RasterBytes(const QString& aText);
    // The side in dots of the raster of a code of aModules modules.
    static int RasterSide(int aModules);
};
