#pragma once
// The document preview of the screens: a produced PDF shown in a
// layer over the screen, with its title and a close button. The preview
// keeps the file while it shows it (a private temporary file goes when the
// preview lets it go). The view is the PDF module's (Module.Api.h), loaded
// when the first preview is made.

#include "Frame.h"

#include <functional>
#include <memory>

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;
class TPrintedFile;
struct TPdfModule;

class TFrameReportPreview : public TfrFrame, public iReportPreview {
    Q_OBJECT
public:
    explicit TFrameReportPreview(QWidget* aParent = nullptr);
    ~TFrameReportPreview() override;

    // Shows the file under aTitle ("IMPRESSÃO" when empty); false (and an
    // error popup) when it is not a readable PDF.
    bool RefreshFrame(std::shared_ptr<TPrintedFile> aFile, const QString& aTitle = QString());
    // What the close button runs after the document is let go.
    void SetOnClose(std::function<void()> aOnClose) { FOnClose = std::move(aOnClose); }

    void CloseReportPreview() override;
    void HideBrowser() override;
    void UnHideBrowser() override;

    QLabel* lblTitle() const { return FTitle; }
    // Null when the PDF module is missing.
    QPdfView* pdfView() const { return FView; }
    QPdfDocument* Document() const { return FDocument; }
    QPushButton* btnClose() const { return FClose; }
    const std::shared_ptr<TPrintedFile>& File() const { return FFile; }

private:
    QLabel* FTitle;
    QPushButton* FClose;
    const TPdfModule* FPdf = nullptr;
    QString FPdfError;
    QWidget* FViewWidget = nullptr;
    QPdfView* FView = nullptr;
    QPdfDocument* FDocument = nullptr;
    std::shared_ptr<TPrintedFile> FFile;
    std::function<void()> FOnClose;
};
