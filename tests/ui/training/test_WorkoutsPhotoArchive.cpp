// The exercise editor's photos from the server's photo archive: the
// browser the files area installs opens over the editor at the root with
// the exercise's photo count, a photo's "+" adds it to the exercise, and
// the save keeps it.

#include "WorkoutsTestSupport.h"

#include "DB.Client.Wkt.h"
#include "DB.Schema.Views.h"
#include "Frame.FileView.Search.h"
#include "Frame.Wkt.CRUD.h"
#include "Server.PhotoArchive.h"
#include "TestSupport.h"
#include "ViewModel.FileView.Search.h"
#include "ViewModel.Wkt.CRUD.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace {

using namespace WorkoutsTest;

// Runs the exercise editor against a server whose files folder is a freshly seeded photo archive.
// The suite set-up prepares the folder and hands it to the base set-up through gExtraOptions. The
// test then opens the editor, adds one photo through the embedded browser, reopens the browser and
// saves. Counts are compared with the number of photos before the test, so the seed may change.
class WorkoutsPhotoArchive : public TWorkoutsStandIn {
public:
    // The order matters: the folder is filled and the option hook set before the base set-up,
    // which uses the hook. The hook is cleared afterwards so that later suites in the same process
    // don't get this folder.
    static void SetUpTestSuite() {
        gArchiveFolder = TestSupport::MakeTempDir(QStringLiteral("wkt-photo-archive"));
        ServerPhotoArchive::SeedDemoFolder(gArchiveFolder);
        gExtraOptions = [](TServerOptions& o) { o.FilesFolder = gArchiveFolder; };
        TWorkoutsStandIn::SetUpTestSuite();
        gExtraOptions = {};
    }
    static inline QString gArchiveFolder;

protected:
    // Finds an entry by the name kept in its accessible text role, not by its display text; -1 if
    // none matches.
    static int RowOf(const QListWidget& aList, const QString& aName) {
        for (int i = 0; i < aList.count(); ++i)
            if (aList.item(i)->data(Qt::AccessibleTextRole).toString() == aName) return i;
        return -1;
    }
    // Owned by the fixture, since Open gets a plain pointer and the row must outlive that call.
    std::unique_ptr<TWktView> FRow;
};

TEST_F(WorkoutsPhotoArchive, PhotosAddedFromTheArchiveAreSavedWithTheExercise) {
    const qint64 id = WktIdByName(QStringLiteral("Supino plano"));
    ASSERT_GT(id, 0);
    const qint64 before = CountOf(QStringLiteral("SELECT COUNT(*) FROM \"WktPhot\" WHERE \"WktId\" = ?"), {id});
    FRow = std::make_unique<TWktView>();
    FRow->SetId(id);
    auto* e = Open<TFrameWktCRUD>("TFrameWktCRUD", FRow.get());
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->ViewModel()->Wkt()->WktPhotList().Count(), before);

    e->AddPhotoFromArchive();
    ASSERT_TRUE(WaitForTasks());
    auto* archive = e->findChild<TFrameFileViewSearch*>();
    ASSERT_NE(archive, nullptr) << "the files area's browser, not a placeholder";
    EXPECT_TRUE(e->lytPhotoArchive->isVisible());
    EXPECT_EQ(archive->lblTitle->text(), QStringLiteral("ARQUIVO DE FOTOS "));
    EXPECT_EQ(archive->lblCounter->text(), TViewModelFileViewSearch::CounterText(int(before)));

    // Each click loads the next folder in a task, so the wait has to come before RowOf searches
    // the list again.
    archive->ItemClick(RowOf(*archive->lvFiles, QStringLiteral("Exercícios")), false);
    ASSERT_TRUE(WaitForTasks());
    archive->ItemClick(RowOf(*archive->lvFiles, QStringLiteral("Peito")), false);
    ASSERT_TRUE(WaitForTasks());
    const int row = RowOf(*archive->lvFiles, QStringLiteral("Supino plano.png"));
    ASSERT_GE(row, 0);
    ASSERT_NE(archive->DetailButton(row), nullptr);
    archive->DetailButton(row)->click();
    ASSERT_TRUE(WaitForTasks());
    // Counts the exercise held by the editor; the table is counted only after SaveOption.
    EXPECT_EQ(e->ViewModel()->Wkt()->WktPhotList().Count(), before + 1);
    EXPECT_EQ(archive->lblCounter->text(), TViewModelFileViewSearch::CounterText(int(before) + 1));
    archive->btnClose->click();
    EXPECT_FALSE(e->lytPhotoArchive->isVisible());

    // Opened again: the root, with the count the exercise holds now.
    e->AddPhotoFromArchive();
    ASSERT_TRUE(WaitForTasks());
    // Closing only hides the browser, so the archive pointer is still good for the checks below.
    EXPECT_EQ(e->findChildren<TFrameFileViewSearch*>().size(), 1) << "made once";
    EXPECT_EQ(archive->lblTitle->text(), QStringLiteral("ARQUIVO DE FOTOS "));
    EXPECT_EQ(archive->lblCounter->text(), TViewModelFileViewSearch::CounterText(int(before) + 1));
    archive->btnClose->click();

    e->SaveOption();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM \"WktPhot\" WHERE \"WktId\" = ?"), {id}), before + 1)
        << PopupText(*e, TWktPopup::Info).toStdString() << PopupText(*e, TWktPopup::Error).toStdString();
}

}  // namespace
