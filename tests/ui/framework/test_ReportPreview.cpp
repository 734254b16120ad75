// The document preview: titles, the header-less form, the save (success, a
// failure that keeps the old file, a cancelled dialog), the files it owns
// and the ones it does not, the text page and the addresses it opens.

#include "FrameworkTestUtil.h"

#include "Frame.ReportPreview.h"
#include "Sys.PrintedFile.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

using FrameworkTest::PopupText;

// Ending the painter finishes the document, so the file is complete when its path is returned. The
// same name in the same folder overwrites the earlier file.
QString PreviewPdf(const QTemporaryDir& aDir, const QString& aName) {
    const QString path = aDir.filePath(aName);
    QPdfWriter writer(path);
    QPainter p(&writer);
    p.drawText(100, 100, QStringLiteral("Recibo"));
    p.end();
    return path;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray PreviewBytes(const QString& aPath) {
    QFile f(aPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ReportPreview : public ::testing::Test {
protected:
    void SetUp() override {
        FHost.resize(900, 700);
        // Handed to the host as its owner, so the fixture keeps a plain pointer and never deletes
        // it.
        FPreview = new TFrameReportPreview(&FHost);
        FPreview->resize(900, 700);
        // isVisible() is true only when the parents are shown as well, so the checks on buttons
        // and header need a visible host.
        FHost.show();
    }
    TfrFrame FHost;
    TFrameReportPreview* FPreview = nullptr;
    QTemporaryDir FDir;
};

}  // namespace

TEST_F(ReportPreview, TitlesAndTheHeaderlessForm) {
    const QString pdf = PreviewPdf(FDir, QStringLiteral("a.pdf"));
    // Without a document there is nothing to save, so the button starts hidden.
    EXPECT_FALSE(FPreview->btnSave()->isVisible());
    // A document without a title gets the general one, while a text page with an empty title keeps
    // it empty, as the ShowHtml check below shows.
    FPreview->RefreshFrame(pdf, QString());
    EXPECT_EQ(FPreview->lblTitle()->text(), QStringLiteral("IMPRESSÃO"));
    EXPECT_TRUE(FPreview->btnSave()->isVisible());
    FPreview->RefreshFrame(pdf, QStringLiteral("Recibo"));
    EXPECT_EQ(FPreview->lblTitle()->text(), QStringLiteral("Recibo"));
    FPreview->ShowHtml(QStringLiteral("<p>Olá</p>"), QString());
    EXPECT_EQ(FPreview->lblTitle()->text(), QString());
    EXPECT_TRUE(FPreview->rcPrintHeader()->isVisible());

    TfrFrame host;
    // The embedded form drops the header and keeps the browser. It gets its own host because the
    // form is chosen at construction.
    auto* embedded = new TFrameReportPreview(&host, TFrameReportPreview::TForm::Embedded);
    host.show();
    EXPECT_FALSE(embedded->rcPrintHeader()->isVisible());
    EXPECT_TRUE(embedded->Browser()->isVisible());
}

TEST_F(ReportPreview, SaveCopiesAndAFailureKeepsTheOldFile) {
    const QString pdf = PreviewPdf(FDir, QStringLiteral("Mapa.pdf"));
    FPreview->RefreshFrame(pdf, QStringLiteral("Mapa"));
    const QString target = FDir.filePath(QStringLiteral("copia.pdf"));
    {
        // The target exists beforehand, so the save has to replace a file. The inner block closes
        // it, which writes its content out before the preview copies over it.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QString proposed;
    // Takes the place of the file dialog: it notes the proposed name and answers with the target
    // path.
    FPreview->SetSavePicker([&](const QString& aProposed) {
        proposed = aProposed;
        return target;
    });
    QSignalSpy saved(FPreview, &TFrameReportPreview::Saved);
    FPreview->btnSave()->click();
    // wait() counts only signals that arrive after it is called, so the save must report from the
    // event loop and not from inside click().
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_TRUE(saved.first().at(0).toBool());
    // The dialog is offered the bare file name, without the folder of the source.
    EXPECT_EQ(proposed, QStringLiteral("Mapa.pdf"));
    EXPECT_EQ(PreviewBytes(target), PreviewBytes(pdf));
    EXPECT_EQ(PopupText(*FPreview, TfrFrame::TBasePopup::Info), TFrameReportPreview::SavedText);

    // The source gone: the error popup, the copy there untouched.
    QFile::remove(pdf);
    // Cleared so that first() below is the result of this save and not of the previous one.
    saved.clear();
    FPreview->btnSave()->click();
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_FALSE(saved.first().at(0).toBool());
    EXPECT_EQ(PopupText(*FPreview, TfrFrame::TBasePopup::Error), TFrameReportPreview::SaveErrorText);
    EXPECT_FALSE(PreviewBytes(target).isEmpty());
    EXPECT_TRUE(TFrameReportPreview::CopyFile(target, target + QStringLiteral(".2")));
    // A folder that does not exist makes the copy fail, as CopyFile does not create it.
    EXPECT_FALSE(TFrameReportPreview::CopyFile(target, FDir.filePath(QStringLiteral("no/folder/x.pdf"))));

    // A cancelled dialog writes nothing.
    FPreview->SetSavePicker([](const QString&) { return QString(); });
    saved.clear();
    FPreview->btnSave()->click();
    // No signal within 300 ms means that a cancelled save reports neither success nor failure.
    EXPECT_FALSE(saved.wait(300));
}

TEST_F(ReportPreview, DeletesOnlyWhatItOwns) {
    const QString mine = PreviewPdf(FDir, QStringLiteral("private.pdf"));
    const QString given = PreviewPdf(FDir, QStringLiteral("given.pdf"));
    // The file lives as long as someone holds this pointer. The preview takes a share of its own,
    // whereas a document passed by path is only shown.
    auto owned = std::make_shared<TPrintedFile>(mine);
    FPreview->RefreshFrame(owned, QString());
    // The same file shown again is not deleted.
    FPreview->RefreshFrame(owned, QString());
    // The test gives up its share, so from here only the preview keeps the file alive.
    owned.reset();
    EXPECT_TRUE(QFile::exists(mine));
    // The next document lets the private one go.
    FPreview->RefreshFrame(given, QString());
    EXPECT_FALSE(QFile::exists(mine));
    // A file it was given is never deleted, not even on close.
    FPreview->CloseWebBrowser();
    EXPECT_TRUE(QFile::exists(given));
    // Closing the whole preview is tried after closing only the browser, since either could be the
    // place where a file is let go.
    FPreview->CloseReportPreview();
    EXPECT_TRUE(QFile::exists(given));
}

TEST_F(ReportPreview, HtmlPageWritesNoFileAndHidesSave) {
    const QString pdf = PreviewPdf(FDir, QStringLiteral("a.pdf"));
    // A PDF is shown first so that the save button is visible and the text page really has to hide
    // it.
    FPreview->RefreshFrame(pdf, QString());
    const QStringList before = FDir.path().isEmpty() ? QStringList() : QDir(FDir.path()).entryList(QDir::Files);
    FPreview->ShowHtml(QStringLiteral("<b>Aviso</b>"), QStringLiteral("Mensagem"));
    EXPECT_FALSE(FPreview->btnSave()->isVisible());
    EXPECT_TRUE(FPreview->htmlView()->toPlainText().contains(QStringLiteral("Aviso")));
    // The same names as before show that the page was not written to this folder on its way to the
    // view.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), before);
}

TEST_F(ReportPreview, PlayVideoOpensHttpAndHttpsOnly) {
    QList<QUrl> opened;
    // Replaces the system's opener, so no browser starts and each accepted address can be counted.
    FPreview->SetUrlOpener([&opened](const QUrl& aUrl) {
        opened << aUrl;
        return true;
    });
    // The scheme alone is not enough: the last case is https but has an empty host, so it is
    // refused as well.
    const std::pair<QString, bool> cases[] = {
        {"https://videos.example/aula?id=3", true}, {"http://videos.example/aula", true},
        {"file:///etc/passwd", false},              {"javascript:alert(1)", false},
        {"", false},                                {"https:///sem-servidor", false},
    };
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(FPreview->PlayVideo(c.first, QStringLiteral("Vídeo")), c.second) << c.first.toStdString();
        // The return value and the opener must agree: one opened address for true and none for
        // false.
        EXPECT_EQ(opened.size(), c.second ? 1 : 0);
        // Title and save button are set for a refused address too, so the panel looks the same in
        // both cases.
        EXPECT_FALSE(FPreview->btnSave()->isVisible());
        EXPECT_EQ(FPreview->lblTitle()->text(), QStringLiteral("Vídeo"));
    }
}

TEST(ReportPath, FoldersAndNames) {
    // Both folders end in a slash, so a file name can be appended directly.
    EXPECT_TRUE(TReportPath::GetTemplateFolder().endsWith(QStringLiteral("/Report/Template/")));
    EXPECT_TRUE(TReportPath::GetOutputFolder().endsWith(QStringLiteral("/Report/Output/")));
    EXPECT_EQ(TReportPath::GetFileNameFromTemplate(QStringLiteral("RGDP_template.fr3")), QStringLiteral("RGDP.fr3"));
    // Every "_Template" goes, whatever its case and position, and the rest is joined: "A" and "_B"
    // give "A_B".
    EXPECT_EQ(TReportPath::GetFileNameFromTemplate(QStringLiteral("A_Template_B_TEMPLATE")), QStringLiteral("A_B"));
    // The other direction adds the suffix at the end.
    EXPECT_EQ(TReportPath::GetTemplateNameFromFile(QStringLiteral("RGDP")), QStringLiteral("RGDP_Template"));
}
