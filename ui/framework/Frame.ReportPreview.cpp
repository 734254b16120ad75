#include "Frame.ReportPreview.h"

#include "Sys.PrintedFile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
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
    FDocument = new QPdfDocument(this);
    FView = new QPdfView(this);
    FView->setObjectName(QStringLiteral("pdfView"));
    FView->setDocument(FDocument);
    FView->setPageMode(QPdfView::PageMode::MultiPage);
    FView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    rows->addWidget(FView, 1);
    connect(FClose, &QPushButton::clicked, this, [this] {
        CloseReportPreview();
        if (FOnClose) FOnClose();
    });
}

TFrameReportPreview::~TFrameReportPreview() { FDocument->close(); }

bool TFrameReportPreview::RefreshFrame(std::shared_ptr<TPrintedFile> aFile, const QString& aTitle) {
    FDocument->close();
    FFile = std::move(aFile);
    FTitle->setText(aTitle.isEmpty() ? QStringLiteral("IMPRESSÃO") : aTitle);
    if (!FFile || FDocument->load(FFile->Path()) != QPdfDocument::Error::None) {
        ShowBaseErrorMessage(QStringLiteral("Ocorreu um erro ao carregar o ficheiro!"));
        return false;
    }
    return true;
}

void TFrameReportPreview::CloseReportPreview() {
    FDocument->close();
    FFile.reset();
}

void TFrameReportPreview::HideBrowser() { FView->setVisible(false); }
void TFrameReportPreview::UnHideBrowser() { FView->setVisible(true); }
