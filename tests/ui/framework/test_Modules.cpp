// The modules loaded on first use: each is found next to the program, and a
// missing or broken one is told to the user where its feature is used.

#include "Frame.Camera.h"
#include "Frame.ReportPreview.h"
#include "Frame.MyDialog.h"
#include "Frame.h"
#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Module.Loader.h"
#include "Sys.PrintedFile.h"
#include "Ui.Widgets.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Points the loader at a folder for one test; the program's folder again after.
class ModuleFolderTest : public ::testing::Test {
protected:
    // The folder and the save dialog are static settings that outlive the test; left in place they
    // would change the tests that run after it.
    void TearDown() override {
        TModuleLoader::SetFolder(QString());
        TGridExport::SetSaveDialog({});
    }
    // A folder where aName's module is missing, or (aBroken) a file of that
    // name that is no library.
    void UseFolderWithout(const char* aName, bool aBroken) {
        ASSERT_TRUE(FDir.isValid());
        TModuleLoader::SetFolder(FDir.path());
        // The temporary folder starts empty, so for a missing module there is nothing more to do.
        if (!aBroken) return;
        // The path is asked for after SetFolder, so it lies in the temporary folder. In the other
        // order the junk would be written over the program's real module.
        QFile junk(TModuleLoader::FilePath(QString::fromLatin1(aName)));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a library");
    }
    // Returns a null string when no error popup is open, so a check for a text inside it fails
    // instead of reading a dialog that is not shown.
    static QString ModuleErrorShown(TfrFrame& aFrame) {
        if (!aFrame.IsPopupOpen(TfrFrame::TBasePopup::Error)) return QString();
        return aFrame.Dialog(TfrFrame::TBasePopup::Error)->MessageInfo();
    }
    // Destroyed after TearDown, so the loader no longer points to the folder when it is removed.
    QTemporaryDir FDir;
};

// Gives each module type the same plain signature, so that the different Api calls can stand in
// one table of function pointers.
template <class T>
QString ModuleApiError(bool* aLoaded) {
    QString error;
    *aLoaded = TModuleLoader::Api<T>(&error) != nullptr;
    return error;
}

}  // namespace

TEST(ModuleLoader, EveryModuleLoadsFromTheProgramsFolder) {
    struct TCase {
        const char* Name;
        QString (*Load)(bool*);
    };
    const TCase cases[] = {
        {TXlsxModule::Name, &ModuleApiError<TXlsxModule>},   {TQrCodeModule::Name, &ModuleApiError<TQrCodeModule>},
        {TPrintModule::Name, &ModuleApiError<TPrintModule>}, {TPdfModule::Name, &ModuleApiError<TPdfModule>},
        {TCameraModule::Name, &ModuleApiError<TCameraModule>}, {TChartsModule::Name, &ModuleApiError<TChartsModule>},
    };
    for (const TCase& c : cases) {
        const QString path = TModuleLoader::FilePath(QString::fromLatin1(c.Name));
        // Compares the folder apart from the load, because the system's own library search could
        // otherwise find a module somewhere else.
        EXPECT_EQ(QFileInfo(path).absolutePath(), QCoreApplication::applicationDirPath()) << c.Name;
        bool loaded = false;
        const QString error = c.Load(&loaded);
        EXPECT_TRUE(loaded) << c.Name << ": " << error.toStdString();
        // A successful load must leave the error text untouched, since callers may show it as it
        // is.
        EXPECT_TRUE(error.isEmpty()) << c.Name;
    }
}

TEST_F(ModuleFolderTest, AMissingOrBrokenModuleIsNamedInPortuguese) {
    // Missing has to come before broken: both rounds use the same folder, and the junk file stays
    // there once it is written.
    for (bool broken : {false, true}) {
        UseFolderWithout(TXlsxModule::Name, broken);
        QString error;
        EXPECT_EQ(TModuleLoader::Api<TXlsxModule>(&error), nullptr) << broken;
        EXPECT_TRUE(error.contains(QStringLiteral("módulo \"xlsx\""))) << error.toStdString();
        // The two causes have different openings, so the user can tell a file that is not there
        // from one that does not load.
        EXPECT_TRUE(error.startsWith(broken ? QStringLiteral("Não foi possível carregar") : QStringLiteral("Falta o módulo")))
            << error.toStdString();
    }
    // The program's own folder again: found, though it failed elsewhere.
    TModuleLoader::SetFolder(QString());
    // A failure must not be remembered for the module's name alone, or this call would fail as
    // well.
    EXPECT_NE(TModuleLoader::Api<TXlsxModule>(), nullptr);
}

TEST_F(ModuleFolderTest, WithoutTheSpreadsheetModuleTheExportSaysSoAndCsvStillWorks) {
    UseFolderWithout(TXlsxModule::Name, false);
    TfrFrame frame;
    frame.resize(800, 600);
    TGridTableModel model({TGridField{QStringLiteral("Nome"), QStringLiteral("Nome")}});
    model.SetRows({QVariantList{QStringLiteral("Ana")}});
    TDataGrid grid(&frame);
    grid.SetGridModel(&model);
    QTemporaryDir out;
    const QString xlsx = out.filePath(QStringLiteral("lista.xlsx"));
    const QString csv = out.filePath(QStringLiteral("lista.csv"));

    // Answers in place of the file dialog, which would otherwise block the test waiting for a
    // user.
    TGridExport::SetSaveDialog([&](QWidget*, const QString&, const QString&) { return xlsx; });
    EXPECT_FALSE(TGridExport::ExportDataGrid(frame, grid, QStringLiteral("Lista"), 0, 0));
    EXPECT_TRUE(ModuleErrorShown(frame).contains(QStringLiteral("Falta o módulo \"xlsx\""))) << ModuleErrorShown(frame).toStdString();
    // The export must notice the missing module before it creates the file, so that no empty
    // spreadsheet is left behind.
    EXPECT_FALSE(QFile::exists(xlsx));

    // Closes the error of the first export, so that the frame is free again for the second one.
    frame.AutoHideDialog();
    TGridExport::SetSaveDialog([&](QWidget*, const QString&, const QString&) { return csv; });
    EXPECT_TRUE(TGridExport::ExportDataGrid(frame, grid, QStringLiteral("Lista"), 0, 0));
    EXPECT_TRUE(QFile::exists(csv));
}

TEST_F(ModuleFolderTest, WithoutThePdfModuleThePreviewShowsWhyAndLoadsNothing) {
    UseFolderWithout(TPdfModule::Name, false);
    TfrFrame host;
    host.resize(800, 600);
    auto* preview = new TFrameReportPreview(&host);
    EXPECT_EQ(preview->pdfView(), nullptr);
    EXPECT_EQ(preview->Document(), nullptr);
    // The label that replaces the view carries the view's object name, which is how it is found
    // here.
    auto* placeholder = preview->findChild<QLabel*>(QStringLiteral("pdfView"));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->text().contains(QStringLiteral("Falta o módulo \"pdf\"")));

    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("doc.pdf"));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    // A header is enough: without the module nothing gets as far as reading the file.
    pdf.write("%PDF-1.4\n");
    pdf.close();
    EXPECT_FALSE(preview->RefreshFrame(std::make_shared<TPrintedFile>(path), QStringLiteral("Recibo")));
    // The error is told on the preview itself, where the document was asked for, and not on the
    // frame around it.
    EXPECT_TRUE(ModuleErrorShown(*preview).contains(QStringLiteral("Falta o módulo \"pdf\"")));
    // These two calls have no expectation. They must simply cope with having no view and no
    // document.
    preview->HideBrowser();
    preview->CloseReportPreview();
}

TEST_F(ModuleFolderTest, WithoutTheCameraModuleOpeningTheCameraSaysWhy) {
    // A broken file and not a missing one, so the message opens differently and the check below
    // looks just for the module's name.
    UseFolderWithout(TCameraModule::Name, true);
    TFrameCamera camera(nullptr, [](const QImage&) {}, [] {});
    camera.resize(360, 438);
    camera.OpenCamera();
    // A failed load must leave the camera off, so the frame does not claim a picture that will not
    // come.
    EXPECT_FALSE(camera.IsCameraOn());
    EXPECT_TRUE(ModuleErrorShown(camera).contains(QStringLiteral("módulo \"camera\""))) << ModuleErrorShown(camera).toStdString();
}
