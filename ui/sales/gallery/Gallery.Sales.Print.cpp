// The print options popup of an issued document, as the cash desk and the
// sales screen show it: opened for the receipt printer and for A4.

#include "Frame.PrintDocumen.h"
#include "Gallery.h"
#include "Sys.VarSettingsVantor.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace {

QWidget* PrintDocumenShot(bool aPOS, int aCopies) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const bool pos = settings.ActivePOSPrinter();
    const int copies = settings.NumberCopiesInvoice();
    settings.SetActivePOSPrinter(aPOS);
    settings.SetNumberCopiesInvoice(aCopies);

    auto* host = new QWidget;
    host->setObjectName(QStringLiteral("PrintDocumenHost"));
    host->setStyleSheet(QStringLiteral("#PrintDocumenHost { background: #6b6b6b; }"));
    auto* grid = new QGridLayout(host);
    auto* popup = new TFramePrintDocumen(host, [] {}, [](const TPrinterFilter&) {}, false);
    popup->setFixedSize(440, 250);
    popup->setAutoFillBackground(true);
    popup->RefreshFrame(1);
    grid->addWidget(popup, 0, 0, Qt::AlignCenter);

    settings.SetActivePOSPrinter(pos);
    settings.SetNumberCopiesInvoice(copies);
    return host;
}

VANTOR_GALLERY_SHOT(QStringLiteral("sales-printdocumen-pos"), [](TGalleryContext&) -> QWidget* { return PrintDocumenShot(true, 1); });
VANTOR_GALLERY_SHOT(QStringLiteral("sales-printdocumen-a4"), [](TGalleryContext&) -> QWidget* { return PrintDocumenShot(false, 2); });

}  // namespace
