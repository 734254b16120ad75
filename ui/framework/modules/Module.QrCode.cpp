// The QR code module: codes made with libqrencode.

#include "Module.Api.h"

#include <qrencode.h>

#include <memory>

namespace {

struct TQrCodeFree {
    void operator()(QRcode* aCode) const { QRcode_free(aCode); }
};

// Returns the side length n; aDark, when given, gets n*n bytes, row after row. 0 means empty or
// unencodable data and leaves aDark untouched.
int QrEncode(const QByteArray& aData, QByteArray* aDark) {
    if (aData.isEmpty()) return 0;
    // Version 0 lets the library choose the symbol size.
    std::unique_ptr<QRcode, TQrCodeFree> code(
        QRcode_encodeData(int(aData.size()), reinterpret_cast<const unsigned char*>(aData.constData()), 0, QR_ECLEVEL_M));
    if (!code) return 0;
    const int n = code->width;
    if (aDark) {
        aDark->resize(qsizetype(n) * n);
        // The lowest bit alone tells dark (1) from light (0).
        for (int i = 0; i < n * n; ++i) (*aDark)[i] = char(code->data[i] & 1);
    }
    return n;
}

const TQrCodeModule kQrCodeModule{VantorModuleVersion, &QrEncode};

}  // namespace

extern "C" Q_DECL_EXPORT const void* vantor_module_qrcode() { return &kQrCodeModule; }
