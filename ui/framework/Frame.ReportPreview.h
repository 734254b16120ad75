#pragma once
// The document preview of the screens: a produced PDF shown in a layer over
// the screen, with its title, a close button and a save button that keeps a
// copy where the user picks. The preview keeps the file while it shows it
// (a private temporary file goes when the preview lets it go; a file it was
// given and did not make is never deleted). The view is the PDF module's
// (Module.Api.h), loaded when the first preview is made. An HTML text shows
// in a text page (no file written); a web address opens in the system's
// browser when it is http or https.

#include "Frame.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class TPrintedFile;
class TTaskRunner;
struct TPdfModule;

class TFrameReportPreview : public TfrFrame, public iReportPreview {
    Q_OBJECT
public:
    // WithHeader: an overlay with its own title and close button (every
    // host); Embedded: the view and the save row only.
    enum class TForm { WithHeader, Embedded };
    static inline const QString DefaultTitle = QStringLiteral("IMPRESSÃO");
    static inline const QString SavedText = QStringLiteral("Ficheiro gravado com sucesso!");
    static inline const QString SaveErrorText = QStringLiteral("Ocorreu um erro na gravação do ficheiro!");
    // The save dialog's filter, and the name it proposes for a private file
    // that was given none (never the temporary file's own).
    static inline const QString SaveFilter = QStringLiteral("Documento PDF (*.pdf)");
    static inline const QString UnnamedSaveName = QStringLiteral("documento.pdf");

    explicit TFrameReportPreview(QWidget* aParent = nullptr, TForm aForm = TForm::WithHeader);
    ~TFrameReportPreview() override;

    // Shows the file under aTitle ("IMPRESSÃO" when empty); false (and an
    // error popup) when it is not a readable PDF. The save button shows.
    bool RefreshFrame(std::shared_ptr<TPrintedFile> aFile, const QString& aTitle = QString());
    // A file of the caller's (kept on disk whatever happens).
    bool RefreshFrame(const QString& aFilePath, const QString& aTitle = QString());
    // An HTML text in a text page under aTitle (empty allowed); no file is
    // written and the save button hides.
    void ShowHtml(const QString& aHtml, const QString& aTitle);
    // A web address (a video page): opened in the system's browser when it
    // is http or https, nothing otherwise; the save button hides. True when opened.
    bool PlayVideo(const QString& aUrl, const QString& aTitle);
    static bool IsPlayableUrl(const QUrl& aUrl);
    // Stops and hides the view; callable from any thread (the work runs on
    // the GUI thread, and a worker waits for it). The file stays until the
    // next document or the end of the preview.
    void CloseWebBrowser();
    // What the close button runs after the document is let go.
    void SetOnClose(std::function<void()> aOnClose) { FOnClose = std::move(aOnClose); }

    void CloseReportPreview() override;
    void HideBrowser() override;
    void UnHideBrowser() override;

    // The save dialog ("Guardar ficheiro", PDF files, asks before replacing):
    // the chosen path, empty when cancelled. Tests put their own; so with
    // the browser opener.
    using TSavePicker = std::function<QString(const QString& aProposed)>;
    void SetSavePicker(TSavePicker aPicker) { FSavePicker = std::move(aPicker); }
    using TUrlOpener = std::function<bool(const QUrl&)>;
    void SetUrlOpener(TUrlOpener aOpener) { FUrlOpener = std::move(aOpener); }
    // Copies the file shown over aTarget through a save file (a failed write
    // keeps the old file).
    static bool CopyFile(const QString& aSource, const QString& aTarget);

    QLabel* lblTitle() const { return FTitle; }
    QWidget* rcPrintHeader() const { return FHeader; }
    // Null when the PDF module is missing.
    QPdfView* pdfView() const { return FView; }
    QPdfDocument* Document() const { return FDocument; }
    QTextBrowser* htmlView() const { return FHtml; }
    QWidget* Browser() const;
    QPushButton* btnClose() const { return FClose; }
    QPushButton* btnSave() const { return FSave; }
    const std::shared_ptr<TPrintedFile>& File() const { return FFile; }

signals:
    // A save ended (true: written).
    void Saved(bool aOk);

private:
    void SaveClick();
    void CloseBrowserNow();

    QWidget* FHeader;
    QLabel* FTitle;
    QPushButton* FClose;
    QPushButton* FSave;
    QStackedWidget* FPages;
    QTextBrowser* FHtml;
    const TPdfModule* FPdf = nullptr;
    QString FPdfError;
    QWidget* FViewWidget = nullptr;
    QPdfView* FView = nullptr;
    QPdfDocument* FDocument = nullptr;
    std::shared_ptr<TPrintedFile> FFile;
    std::function<void()> FOnClose;
    TSavePicker FSavePicker;
    TUrlOpener FUrlOpener;
    TTaskRunner* FTasks;
};
