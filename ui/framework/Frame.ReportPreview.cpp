#include "Frame.ReportPreview.h"

#include "Module.Loader.h"
#include "Sys.PrintedFile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrameReportPreview::TFrameReportPreview(QWidget* aParent) : TfrFrame(aParent) {
    setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(16, 12, 16, 16);
    auto* top = new QHBoxLayout;
    FTitle = new QLabel(QStringLiteral("IMPRESSÃO"), this);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont f = FTitle->font();
    f.setPixelSize(18);
    f.setBold(true);
    FTitle->setFont(f);
    top->addWidget(FTitle, 1);
    FClose = new QPushButton(QStringLiteral("FECHAR"), this);
    FClose->setObjectName(QStringLiteral("btnClose"));
    top->addWidget(FClose);
    rows->addLayout(top);
    // The view is the PDF module's, loaded with the first preview; without
    // it the preview says why in the view's place.
    FPdf = TModuleLoader::Api<TPdfModule>(&FPdfError);
    if (FPdf) {
        FViewWidget = FPdf->CreateView(this, &FView, &FDocument);
    } else {
        auto* missing = new QLabel(FPdfError, this);
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        FViewWidget = missing;
    }
    FViewWidget->setObjectName(QStringLiteral("pdfView"));
    rows->addWidget(FViewWidget, 1);
    connect(FClose, &QPushButton::clicked, this, [this] {
        CloseReportPreview();
        if (FOnClose) FOnClose();
    });
}

TFrameReportPreview::~TFrameReportPreview() {
    if (FPdf) FPdf->Close(FDocument);
}

bool TFrameReportPreview::RefreshFrame(std::shared_ptr<TPrintedFile> aFile, const QString& aTitle) {
    if (FPdf) FPdf->Close(FDocument);
    FFile = std::move(aFile);
    FTitle->setText(aTitle.isEmpty() ? QStringLiteral("IMPRESSÃO") : aTitle);
    if (!FPdf) {
        ShowBaseErrorMessage(FPdfError);
        return false;
    }
    if (!FFile || !FPdf->Load(FDocument, FFile->Path())) {
        ShowBaseErrorMessage(QStringLiteral("Ocorreu um erro ao carregar o ficheiro!"));
        return false;
    }
    return true;
}

void TFrameReportPreview::CloseReportPreview() {
    if (FPdf) FPdf->Close(FDocument);
    FFile.reset();
}

void TFrameReportPreview::HideBrowser() { FViewWidget->setVisible(false); }
void TFrameReportPreview::UnHideBrowser() { FViewWidget->setVisible(true); }
