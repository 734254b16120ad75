// The photo preview of exercises and the multi-view window.

#include "DB.Schema.h"
#include "Frame.PhotoPreview.h"
#include "FrameworkTestUtil.h"
#include "MultiView.h"
#include "Sys.ImageCodec.h"
#include "Sys.VarPhoto.Control.h"
#include "Ui.GlyphButton.h"
#include "Ui.Tabs.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using FrameworkTest::WaitForTasks;

namespace {

// Given to both the record and its server entry in Add, so the two agree on the version.
const TDateTime kPreviewV1 = TDateTime::EncodeDateTime(2025, 5, 1, 8, 0, 0, 0);

// PNG loses nothing, so a colour put in here comes back exactly and the tests can compare pixels
// for equality.
QByteArray Png(int aSide, QRgb aColor) {
    QImage image(aSide, aSide, QImage::Format_ARGB32);
    image.fill(aColor);
    return TImageCodec::Encode(image, "PNG");
}

// The caller's list of exercise photos, and what the frame tells it.
class PhotoPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FBase.isValid());
        auto& cache = TSysVarPhotoControl::GetInstance();
        cache.ResetForTests();
        cache.SetBaseFolder(FBase.path());
        // The lookup reads Server through this, so it may run only while the fixture lives. An id
        // not in the hash gives no picture.
        cache.SetFetch([this](qint64 aId) -> std::optional<TSysVarPhotoControl::TFetchedPhoto> {
            if (!Server.contains(aId)) return std::nullopt;
            return Server.value(aId);
        });
    }
    void TearDown() override {
        // Jobs may still use the photos and the cache, so they must end before the reset and
        // before the members are destroyed.
        EXPECT_TRUE(WaitForTasks());
        TSysVarPhotoControl::GetInstance().ResetForTests();
    }
    // A saved photo (served by the stand-in) or, with id 0, one not saved yet.
    void Add(qint64 aId, QRgb aColor) {
        // Photos and Items own the objects, while the item and List get plain pointers. Moving a
        // unique_ptr into a vector leaves its object in place, so those pointers stay valid as the
        // vectors grow.
        auto photo = std::make_unique<TPhoto>();
        photo->SetId(aId);
        photo->SetRecVersion(kPreviewV1);
        // An unsaved photo carries its bytes itself. A saved one stays empty here, so its picture
        // can come only from the fetch.
        if (aId == 0) photo->SetPhoto(Png(30, aColor));
        else Server.insert(aId, {aId, kPreviewV1, Png(30, aColor)});
        auto item = std::make_unique<TWktPhot>();
        item->SetPhotoId(photo.get());
        List.Add(item.get());
        Photos.push_back(std::move(photo));
        Items.push_back(std::move(item));
    }
    QRgb Shown(const TFramePhotoPreview& aFrame) const {
        const QImage image = aFrame.ShownImage();
        // Zero means that no picture is shown. It is fully transparent, so it can't be mistaken
        // for one of the opaque colours used in the tests.
        return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
    }

    QTemporaryDir FBase;
    QHash<qint64, TSysVarPhotoControl::TFetchedPhoto> Server;
    std::vector<std::unique_ptr<TPhoto>> Photos;
    std::vector<std::unique_ptr<TWktPhot>> Items;
    // Declared last and so destroyed first, before the items and photos that it points to.
    TDBList<TWktPhot> List;
};

}  // namespace

TEST_F(PhotoPreviewTest, AnEmptyList) {
    TFramePhotoPreview frame(nullptr, [](const QByteArray&) {}, [] {}, [] {}, true, true);
    frame.Refresh(&List);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(frame.IsEmptyLabelShown());
    EXPECT_EQ(frame.CounterText(), QStringLiteral("0 de 0"));
    // With nothing to show the index is -1, and the counter reads zero for both numbers.
    EXPECT_EQ(frame.ShownIndex(), -1);
    // Both moves must leave an empty list as it is, without stepping to an index that does not
    // exist.
    frame.ShowNext();
    frame.ShowPrevious();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame.CounterText(), QStringLiteral("0 de 0"));
}

TEST_F(PhotoPreviewTest, BrowsingSavedAndUnsavedPhotos) {
    Add(0, 0xFFFF0000);   // not saved: from its own bytes
    Add(41, 0xFF00FF00);  // saved: through the cache
    Add(42, 0xFF0000FF);
    TFramePhotoPreview frame(nullptr, [](const QByteArray&) {}, [] {}, [] {}, false, false);
    EXPECT_FALSE(frame.btnAdd->isVisible());
    // The frame itself is never shown here, so isVisibleTo asks whether the header would appear
    // once it was.
    EXPECT_FALSE(frame.rcHeader->isVisibleTo(&frame));
    frame.Refresh(&List);
    // Pictures arrive through jobs, so each move is followed by a wait before the shown pixel is
    // read.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(frame.IsEmptyLabelShown());
    // The counter starts at one and the index at zero: index 0 of three photos reads as 1 of 3.
    EXPECT_EQ(frame.CounterText(), QStringLiteral("1 de 3"));
    EXPECT_EQ(Shown(frame), 0xFFFF0000u);
    // Unsaved photos all have id 0, so that id could not tell them apart in the cache.
    EXPECT_FALSE(TSysVarPhotoControl::GetInstance().HasPhoto(0)) << "an unsaved photo never goes to the cache";

    frame.ShowPrevious();  // on the first: nothing
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame.ShownIndex(), 0);
    frame.ShowNext();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame.CounterText(), QStringLiteral("2 de 3"));
    EXPECT_EQ(Shown(frame), 0xFF00FF00u);
    frame.ShowNext();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame.CounterText(), QStringLiteral("3 de 3"));
    frame.ShowNext();  // on the last: nothing
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame.CounterText(), QStringLiteral("3 de 3"));
    EXPECT_EQ(Shown(frame), 0xFF0000FFu);
    frame.ShowPrevious();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame.CounterText(), QStringLiteral("2 de 3"));
}

TEST_F(PhotoPreviewTest, RemovingPhotos) {
    Add(51, 0xFF00FF00);
    Add(52, 0xFF0000FF);
    int removed = 0;
    TFramePhotoPreview frame(nullptr, [](const QByteArray&) {}, [&removed] { ++removed; }, [] {}, true, true);
    frame.Refresh(&List);
    ASSERT_TRUE(WaitForTasks());
    // Moves off the first photo, so that removing the shown one gives a different result from
    // removing the first.
    frame.ShowNext();
    ASSERT_TRUE(WaitForTasks());
    // Taken before the removal and afterwards only compared, never dereferenced.
    const TWktPhot* second = List.At(1);
    frame.RemovePhoto();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(List.Count(), 1);
    EXPECT_NE(List.At(0), second) << "the photo shown is the one removed";
    EXPECT_EQ(removed, 1);
    // The last photo in the list was removed, so the frame falls back to the one before it, the
    // green one.
    EXPECT_EQ(frame.CounterText(), QStringLiteral("1 de 1"));
    EXPECT_EQ(Shown(frame), 0xFF00FF00u);

    frame.RemovePhoto();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(List.IsEmpty());
    EXPECT_EQ(removed, 2) << "removing the only photo still tells the caller";
    EXPECT_TRUE(frame.IsEmptyLabelShown());
    EXPECT_EQ(frame.CounterText(), QStringLiteral("0 de 0"));
    frame.RemovePhoto();
    EXPECT_EQ(removed, 2) << "nothing shown: nothing removed";

    // Without a remove procedure the button does nothing.
    Add(53, 0xFFFF0000);
    // Shares the list with the first frame but has an empty remove procedure, so the photo just
    // added must stay.
    TFramePhotoPreview viewer(nullptr, [](const QByteArray&) {}, {}, {}, true, true);
    viewer.Refresh(&List);
    ASSERT_TRUE(WaitForTasks());
    viewer.RemovePhoto();
    EXPECT_EQ(List.Count(), 1);
}

TEST_F(PhotoPreviewTest, AddingAPhoto) {
    // The callbacks hold these locals by reference. They are declared before screen, so the frame,
    // which screen deletes, is gone before them.
    QList<QByteArray> added;
    int archive = 0;
    TFramePhotoPreview* frame = nullptr;
    QWidget screen;
    screen.resize(800, 600);
    frame = new TFramePhotoPreview(
        &screen,
        [&](const QByteArray& aStream) {
            added << aStream;
            // The caller appends the new photo to its list.
            Add(0, 0xFF000000);
            // Add gives the photo a black picture first; this replaces it with the bytes the frame
            // handed over, and the id stays 0 because nothing is saved yet.
            Photos.back()->SetPhoto(aStream);
        },
        [] {}, [&archive] { ++archive; }, true, true);
    frame->setGeometry(0, 0, 408, 382);
    screen.show();
    frame->Refresh(&List);
    ASSERT_TRUE(WaitForTasks());

    QImage wide(1000, 600, QImage::Format_ARGB32);
    wide.fill(0xFF336699);
    // No wait follows: the callback has run and the counter is up to date when the call returns,
    // so the frame counts the list again after the caller has added to it.
    frame->TakePhotoFinish(wide);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(TImageCodec::FormatOf(added.first()), QByteArray("webp"));
    // The 1000 by 600 picture is stored here as a square of 256.
    EXPECT_EQ(TImageCodec::Decode(added.first()).size(), QSize(256, 256));
    EXPECT_EQ(frame->CounterText(), QStringLiteral("1 de 1"));
    EXPECT_EQ(frame->ShownIndex(), 0);
    EXPECT_FALSE(frame->IsEmptyLabelShown());
    EXPECT_TRUE(frame->IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithText));

    frame->btnAddClick();
    EXPECT_TRUE(frame->IsAddMenuOpen());
    // The choice must both close the menu and reach the caller's archive procedure, once.
    frame->AddFromArchiveClick();
    EXPECT_FALSE(frame->IsAddMenuOpen());
    EXPECT_EQ(archive, 1);

    // The folder exists but the file does not, so the frame must report an error and add nothing.
    frame->LoadPhotoFile(FBase.filePath(QStringLiteral("nao-existe.jpg")));
    EXPECT_EQ(added.size(), 1);
    EXPECT_TRUE(frame->IsPopupOpen(TfrFrame::TBasePopup::Error));
}

namespace {

// A screen that takes refresh notices, and one that does not.
class TRefreshingList : public QWidget, public iRefreshGenericSearch {
public:
    using QWidget::QWidget;
    // Each notice is kept as table and id, such as TSeason:7. The search type and the kind of
    // update are left out, so the tests don't check them.
    QStringList Notices;
    void RefreshGenericSearch(TSearchType, int aId, const QString& aTableName, TSearchUpdateType) override {
        Notices << QStringLiteral("%1:%2").arg(aTableName).arg(aId);
    }
};

}  // namespace

TEST(MultiViewTest, WindowsTakeNoticesAndGoWhenClosed) {
    QWidget mainWindow;
    auto* window = new TfrMultiView(&mainWindow);
    // The window has a parent, which would normally embed it, yet it must stand on its own.
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("frView1"));
    EXPECT_EQ(window->size(), QSize(800, 600));
    auto* list = new TRefreshingList;
    // The list was made without a parent. It becomes a descendant of the window here, which is why
    // closing the window frees it too.
    window->SetScreen(list);
    window->show();
    EXPECT_EQ(window->Screen(), list);
    EXPECT_TRUE(window->isAncestorOf(list));

    // The call is static and names no window, so the class itself has to know which ones are open.
    TfrMultiView::BroadcastRefreshGenericSearch(TSearchType::Other, 7, QStringLiteral("TSeason"), TSearchUpdateType::Update);
    EXPECT_EQ(list->Notices, QStringList{QStringLiteral("TSeason:7")});

    // Tabs: a page whose tab is tagged is left out.
    auto* other = new TfrMultiView(&mainWindow);
    auto* tabs = new QTabWidget;
    auto* open = new TRefreshingList;
    auto* tagged = new TRefreshingList;
    tabs->addTab(open, QStringLiteral("Épocas"));
    tabs->addTab(tagged, QStringLiteral("Outra"));
    // Tags the tab at index 1, leaving the first one untagged.
    SetTabTag(tabs, 1, 2);
    other->SetScreen(tabs);
    // Called on this one window and not broadcast, so the list in the first window gets nothing
    // more.
    other->RefreshGenericSearch(TSearchType::Other, 3, QStringLiteral("TClassX"), TSearchUpdateType::Add);
    EXPECT_EQ(open->Notices, QStringList{QStringLiteral("TClassX:3")});
    EXPECT_TRUE(tagged->Notices.isEmpty());

    // The shell's rule, when installed, decides for each hosted screen.
    QList<QWidget*> ruled;
    // The rule is static and holds a local by reference, so it has to be taken off again before
    // ruled goes away.
    TfrMultiView::SetRefreshScreen([&ruled](QWidget* aScreen, TSearchType, int, const QString&, TSearchUpdateType) {
        ruled << aScreen;
    });
    other->RefreshGenericSearch(TSearchType::Other, 3, QStringLiteral("TClassX"), TSearchUpdateType::Add);
    TfrMultiView::SetRefreshScreen({});
    // The rule is asked about the untagged page only, so tags are applied first. The page's own
    // count stays at 1: the rule takes the place of the direct notice.
    EXPECT_EQ(ruled, QList<QWidget*>{open});
    EXPECT_EQ(open->Notices.size(), 1);

    // Closed: freed with its screen, and out of the notices.
    QPointer<TfrMultiView> closed = window;
    QPointer<TRefreshingList> gone = list;
    window->close();
    // Closing only schedules the deletion, and no event loop runs here, so the posted delete has
    // to be sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(gone.isNull());
    TfrMultiView::BroadcastRefreshGenericSearch(TSearchType::Other, 8, QStringLiteral("TSeason"), TSearchUpdateType::Remove);
    // One notice came from the direct call and one from this broadcast; the one given to the rule
    // is not among them. The closed window must have left the list of windows, or the broadcast
    // would reach a freed object.
    EXPECT_EQ(open->Notices.size(), 2) << "the open window still hears";
    // Deleting a child takes it off its parent's list, so mainWindow does not delete it a second
    // time.
    delete other;
}
