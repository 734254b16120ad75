/*
 * Shows one document at a time in a stack of two pages, the PDF module's view and a text page, and
 * saves copies of the PDF. A new PDF closes the loaded document first, then replaces the shared
 * FFile, then loads the new path. Saving runs as a job with its own reference to the file, so
 * closing the preview meanwhile does not take the file away. The job's result comes back as a
 * message popup and the Saved signal. The PDF module may be absent, so FPdf is checked before it
 * is used.
 */
#include "Frame.ReportPreview.h"

#include "Module.Loader.h"
#include "Sys.PrintedFile.h"
#include "Sys.TaskRunner.h"
#include "Ui.PopupRule.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QThread>
#include <QVBoxLayout>

TFrameReportPreview::TFrameReportPreview(QWidget* aParent, TForm aForm) : TfrFrame(aParent), FTasks(new TTaskRunner(this)) {
    setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(16, 12, 16, 12);
    FHeader = new QWidget(this);
    FHeader->setObjectName(QStringLiteral("rcPrintHeader"));
    auto* top = new QHBoxLayout(FHeader);
    top->setContentsMargins(0, 0, 0, 0);
    FTitle = new QLabel(DefaultTitle, FHeader);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont f = FTitle->font();
    f.setPixelSize(18);
    f.setBold(true);
    FTitle->setFont(f);
    top->addWidget(FTitle, 1);
    FClose = new QPushButton(QStringLiteral("FECHAR"), FHeader);
    FClose->setObjectName(QStringLiteral("btnClose"));
    top->addWidget(FClose);
    rows->addWidget(FHeader);
    // The header is made in both forms, so its title and close button exist in an embedded preview
    // too; only the visibility differs.
    FHeader->setVisible(aForm == TForm::WithHeader);

    FPages = new QStackedWidget(this);
    FPages->setObjectName(QStringLiteral("wbbReport"));
    // The view is the PDF module's, loaded with the first preview; without
    // it the preview says why in the view's place.
    FPdf = TModuleLoader::Api<TPdfModule>(&FPdfError);
    if (FPdf) {
        FViewWidget = FPdf->CreateView(FPages, &FView, &FDocument);
    } else {
        // The label takes the view's place in the stack, so the code below handles FViewWidget the
        // same way in both cases.
        auto* missing = new QLabel(FPdfError, FPages);
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        FViewWidget = missing;
    }
    FViewWidget->setObjectName(QStringLiteral("pdfView"));
    FPages->addWidget(FViewWidget);
    FHtml = new QTextBrowser(FPages);
    FHtml->setObjectName(QStringLiteral("htmlView"));
    // Links of a shown text never load anything into the page.
    FHtml->setOpenLinks(false);
    FPages->addWidget(FHtml);
    rows->addWidget(FPages, 1);

    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    FSave = new QPushButton(QStringLiteral("Guardar"), this);
    FSave->setObjectName(QStringLiteral("btnSave"));
    FSave->setIcon(QIcon(QStringLiteral(":/vantor/icons/import.svg")));
    FSave->setMinimumHeight(36);
    saveRow->addWidget(FSave);
    rows->addLayout(saveRow);
    FSave->hide();

    FSavePicker = [this](const QString& aProposed) {
        QFileDialog dialog(this, QStringLiteral("Guardar ficheiro"),
                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/' + aProposed,
                           SaveFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without a suffix gets one: "plano" is saved as "plano.pdf".
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        // The dialog asks before an existing file is replaced.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        // The empty string is the cancelled answer that SaveClick tests for.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
    };
    FUrlOpener = [](const QUrl& aUrl) { return QDesktopServices::openUrl(aUrl); };

    connect(FClose, &QPushButton::clicked, this, [this] {
        CloseReportPreview();
        if (FOnClose) FOnClose();
    });
    connect(FSave, &QPushButton::clicked, this, &TFrameReportPreview::SaveClick);
    if (aForm == TForm::WithHeader) PopupRule::FollowCloseButton(this, FClose);
}

TFrameReportPreview::~TFrameReportPreview() {
    // This body runs before the members are destroyed, so the module closes its document before
    // FFile drops its reference.
    if (FPdf) FPdf->Close(FDocument);
}

QWidget* TFrameReportPreview::Browser() const { return FPages; }

bool TFrameReportPreview::RefreshFrame(std::shared_ptr<TPrintedFile> aFile, const QString& aTitle) {
    // Close first: replacing FFile below can delete the private file that the module still has
    // loaded.
    if (FPdf) FPdf->Close(FDocument);
    // The one held so far goes (and its private file with it) unless it is the same.
    FFile = std::move(aFile);
    FTitle->setText(aTitle.isEmpty() ? DefaultTitle : aTitle);
    // The button shows before the load is tried, so the file can still be saved when the module is
    // missing and the view cannot show it.
    FSave->show();
    FPages->setCurrentWidget(FViewWidget);
    FPages->show();
    if (!FPdf) {
        ShowBaseErrorMessage(FPdfError);
        return false;
    }
    // A null file ends in the same error as one that cannot be loaded.
    if (!FFile || !FPdf->Load(FDocument, FFile->Path())) {
        ShowBaseErrorMessage(QStringLiteral("Ocorreu um erro ao carregar o ficheiro!"));
        return false;
    }
    return true;
}

bool TFrameReportPreview::RefreshFrame(const QString& aFilePath, const QString& aTitle) {
    return RefreshFrame(std::make_shared<TPrintedFile>(aFilePath, false), aTitle);
}

// Only the page changes: FFile stays held until the next RefreshFrame, CloseReportPreview or the
// end of the preview.
void TFrameReportPreview::ShowHtml(const QString& aHtml, const QString& aTitle) {
    FTitle->setText(aTitle);
    FSave->hide();
    FHtml->setHtml(aHtml);
    FPages->setCurrentWidget(FHtml);
    FPages->show();
}

// A bare host name without a scheme parses as a relative path, has no host and is refused; so is
// any scheme other than the two tested.
bool TFrameReportPreview::IsPlayableUrl(const QUrl& aUrl) {
    const QString scheme = aUrl.scheme().toLower();
    return aUrl.isValid() && !aUrl.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool TFrameReportPreview::PlayVideo(const QString& aUrl, const QString& aTitle) {
    FSave->hide();
    FTitle->setText(aTitle);
    // StrictMode makes a space inside the path an invalid address, where the default mode would
    // repair it; trimmed only drops the outer white space.
    const QUrl url(aUrl.trimmed(), QUrl::StrictMode);
    if (!IsPlayableUrl(url)) return false;
    return FUrlOpener && FUrlOpener(url);
}

void TFrameReportPreview::CloseBrowserNow() {
    if (FPdf) FPdf->Close(FDocument);
    FHtml->clear();
    FPages->hide();
}

void TFrameReportPreview::CloseWebBrowser() {
    // A blocking queued call from the object's own thread would deadlock, so that case runs
    // directly. From a worker, the GUI thread must be free to process events and must not be
    // waiting for that worker.
    if (QThread::currentThread() == thread()) {
        CloseBrowserNow();
        return;
    }
    QMetaObject::invokeMethod(this, [this] { CloseBrowserNow(); }, Qt::BlockingQueuedConnection);
}

void TFrameReportPreview::CloseReportPreview() {
    if (FPdf) FPdf->Close(FDocument);
    // This drops only the preview's reference; a copy still running keeps the file until it ends.
    FFile.reset();
    FSave->hide();
}

void TFrameReportPreview::HideBrowser() { FPages->setVisible(false); }
void TFrameReportPreview::UnHideBrowser() { FPages->setVisible(true); }

// It touches no member or widget, so it can run as a background job.
bool TFrameReportPreview::CopyFile(const QString& aSource, const QString& aTarget) {
    QFile in(aSource);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QSaveFile out(aTarget);
    if (!out.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = in.readAll();
    // readAll does not report a failure by itself: a read that breaks off returns the bytes so
    // far. Without the error test a shortened copy would be committed over the target.
    if (in.error() != QFileDevice::NoError || out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

void TFrameReportPreview::SaveClick() {
    const QString source = FFile ? FFile->Path() : QString();
    QString proposed = FFile ? FFile->SaveName() : QString();
    // The file's own save name comes first. Without one, a file that reports Removed is proposed
    // as "documento.pdf", and another keeps its name on disk, so a path ending in "/plano.pdf"
    // proposes "plano.pdf".
    if (proposed.isEmpty()) proposed = FFile && FFile->Removed() ? UnnamedSaveName : QFileInfo(source).fileName();
    const QString target = FSavePicker ? FSavePicker(proposed) : QString();
    // A cancelled dialog ends here, before the wait cursor starts and without a Saved signal.
    if (target.isEmpty()) return;
    StartCursor();
    // The file stays held by this job while it copies.
    std::shared_ptr<TPrintedFile> held = FFile;
    FTasks->Run(
        QString(), [held, source, target] { return CopyFile(source, target); },
        [this](bool aOk) {
            StopCursor();
            if (aOk) {
                ShowBaseInfoMessage(SavedText);
            } else {
                ShowBaseErrorMessage(SaveErrorText);
            }
            emit Saved(aOk);
        },
        [this](const QString&) {
            // The job itself failed here, as opposed to a copy that returned false; the user sees
            // the same error, and Saved(false) goes out in both cases.
            StopCursor();
            ShowBaseErrorMessage(SaveErrorText);
            emit Saved(false);
        });
}
