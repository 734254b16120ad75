// The photo frame and its camera: what it shows for each photo, how a new
// picture is scaled and stored, what the host hears, the marks, and the
// camera with a still source standing in for the webcam.

#include "Camera.Source.h"
#include "DB.Schema.h"
#include "Frame.Camera.h"
#include "Frame.MyDialog.h"
#include "Frame.Photo.h"
#include "FrameworkTestUtil.h"
#include "Sys.ImageCodec.h"
#include "Sys.VarPhoto.Control.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.Photo.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

namespace {

// Photo records and server entries share this one version stamp, so a difference in version plays
// no part in what these tests see.
const TDateTime kFrameV1 = TDateTime::EncodeDateTime(2025, 2, 1, 10, 0, 0, 0);

// The fill covers the whole image, so a test may probe any pixel after a crop. Colours need their
// alpha byte at 0xFF to be opaque.
QImage Filled(int aWidth, int aHeight, QRgb aColor) {
    QImage image(aWidth, aHeight, QImage::Format_ARGB32);
    image.fill(aColor);
    return image;
}

// A picture whose left half is red and right half blue.
QImage Halves(int aWidth, int aHeight) {
    // The constructor leaves the pixels uninitialised, so the loops below must write each one.
    QImage image(aWidth, aHeight, QImage::Format_ARGB32);
    // The split uses integer division: at width 60, columns 0 to 29 are red and 30 to 59 blue. An
    // odd width gives its extra column to blue.
    for (int x = 0; x < aWidth; ++x)
        for (int y = 0; y < aHeight; ++y) image.setPixel(x, y, x < aWidth / 2 ? 0xFFFF0000 : 0xFF0000FF);
    return image;
}

// Keeps each stream in order of arrival, so the list size counts the calls and an empty stream
// still counts as one.
struct THost : iPhotoUpdate {
    QList<QByteArray> Updates;
    void UpdatePhoto(const QByteArray& aStream) override { Updates << aStream; }
};

// The photo cache is a single instance for the whole process, so the fixture resets it before and
// after each test, points it at a fresh folder and answers its fetches from Server. Host is a
// member and so outlives the frames that tests create in their bodies and that keep a pointer to
// it.
class PhotoFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so nothing runs
        // without a folder for the cache.
        ASSERT_TRUE(FBase.isValid());
        auto& cache = TSysVarPhotoControl::GetInstance();
        cache.ResetForTests();
        cache.SetBaseFolder(FBase.path());
        // The lambda holds this, so it may run only while the fixture lives. It reads Server when
        // the cache asks, so a test must insert its entry before the refresh that needs it.
        cache.SetFetch([this](qint64 aId) -> std::optional<TSysVarPhotoControl::TFetchedPhoto> {
            // An id that was never inserted means a server without a picture, as with id 78 below.
            if (!Server.contains(aId)) return std::nullopt;
            return Server.value(aId);
        });
    }
    void TearDown() override {
        // Waiting comes first: a job still running could call the fetch lambda or write to the
        // cache after the reset. EXPECT rather than ASSERT lets the clean-up below run even when
        // the wait fails.
        EXPECT_TRUE(WaitForTasks());
        TSysVarPhotoControl::GetInstance().ResetForTests();
        // The switch is static, so it is put back here, where it happens even if a test stops
        // early on an ASSERT.
        TImageCodec::SetWebPDisabled(false);
    }

    QTemporaryDir FBase;
    QHash<qint64, TSysVarPhotoControl::TFetchedPhoto> Server;
    THost Host;
};

}  // namespace

// One frame goes through all the cases in turn, so each step also proves that the picture of the
// step before is given up, for example the green one when photo 78 turns out to have none.
TEST_F(PhotoFrameTest, WhatEachPhotoShows) {
    TFramePhoto frame(nullptr, &Host, TPhotoKind::User, TPhotoShape::Circle, true);
    frame.resize(128, 128);

    // No photo: the default picture, and no job at all.
    frame.RefreshFrame(true, nullptr, TIsNewMemberStatus::inmsNone);
    // There is no wait before these checks: with no photo the frame must be loaded by the time
    // RefreshFrame returns.
    EXPECT_TRUE(frame.IsLoaded());
    EXPECT_TRUE(frame.IsDefaultShown());
    EXPECT_EQ(TTaskRunner::Outstanding(), 0);

    // Not saved yet and empty: the default picture.
    TPhoto unsaved;
    frame.RefreshFrame(true, &unsaved, TIsNewMemberStatus::inmsNone);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(frame.IsDefaultShown());

    // Not saved yet, with a picture: shown from its own bytes, cropped to its centred square.
    unsaved.SetPhoto(TImageCodec::Encode(Halves(60, 20), "PNG"));
    frame.RefreshFrame(true, &unsaved, TIsNewMemberStatus::inmsNone);
    ASSERT_TRUE(WaitForTasks());
    const QImage shown = frame.ShownImage();
    // The centred square of a 60 by 20 picture starts at column 20, so the colour border at source
    // column 30 lands on column 10. Pixel 2 comes from column 22, red, and pixel 17 from column
    // 37, blue.
    ASSERT_EQ(shown.size(), QSize(20, 20));
    EXPECT_EQ(shown.pixel(2, 10), 0xFFFF0000u);
    EXPECT_EQ(shown.pixel(17, 10), 0xFF0000FFu);

    // Saved: through the cache, which fetches it; the host's photo keeps the bytes.
    const QByteArray green = TImageCodec::Encode(Filled(30, 30, 0xFF00FF00), "PNG");
    Server.insert(77, {77, kFrameV1, green});
    TPhoto saved;
    saved.SetId(77);
    saved.SetRecVersion(kFrameV1);
    frame.RefreshFrame(false, &saved, TIsNewMemberStatus::inmsNone);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_FALSE(frame.IsDefaultShown());
    EXPECT_EQ(frame.ShownImage().pixel(15, 15), 0xFF00FF00u);
    // The record started with only an id and a version. The load writes the fetched bytes into it,
    // so the record must outlive the job.
    EXPECT_EQ(saved.Photo(), green);

    // Saved, but the server has no picture: the default one.
    TPhoto gone;
    gone.SetId(78);
    gone.SetRecVersion(kFrameV1);
    frame.RefreshFrame(false, &gone, TIsNewMemberStatus::inmsNone);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(frame.IsDefaultShown());
    EXPECT_TRUE(Host.Updates.isEmpty()) << "showing tells the host nothing";
}

TEST_F(PhotoFrameTest, ButtonRowAndMarks) {
    TFramePhoto frame(nullptr, &Host, TPhotoKind::User, TPhotoShape::Circle, true);
    frame.resize(128, 128);
    // In Qt isVisible() is true only for a widget that is really on screen, so without show() the
    // button checks after the editable refresh would fail.
    frame.show();
    frame.RefreshFrame(false, nullptr, TIsNewMemberStatus::inmsNone);
    EXPECT_FALSE(frame.btnEdit->isVisible());
    frame.RefreshFrame(true, nullptr, TIsNewMemberStatus::inmsTwoMonths);
    EXPECT_TRUE(frame.btnEdit->isVisible());
    EXPECT_TRUE(frame.btnCamera->isVisible());
    EXPECT_TRUE(frame.btnRemove->isVisible());
    // The bound works out as 105 with a strict comparison, so the picture may be at most 104
    // pixels high in a frame of 128.
    EXPECT_LT(frame.PictureRect().height(), 128 - 24 + 1) << "the picture leaves room for the buttons";

    // Index 6 stands for no mark, which is why the loop expects the mark to be hidden for that
    // value alone. The last row leaves the frame unmarked for the status checks that follow.
    const std::pair<TIsNewMemberStatus, int> marks[] = {{TIsNewMemberStatus::inmsOneMonth, 3},
                                                        {TIsNewMemberStatus::inmsTwoMonths, 4},
                                                        {TIsNewMemberStatus::inmsThreeMonths, 5},
                                                        {TIsNewMemberStatus::inmsNone, 6}};
    for (const auto& [status, index] : marks) {
        frame.RefreshFrame(true, nullptr, status);
        EXPECT_EQ(frame.NewMarkIndex(), index);
        EXPECT_EQ(frame.IsNewMarkShown(), index != 6);
    }

    // The second argument decides whether the photo counts as disabled, apart from the colour. The
    // later call with false must clear that state again.
    frame.SetStatusOn(0xFF00BAAD, true);
    EXPECT_TRUE(frame.IsStatusShown());
    EXPECT_TRUE(frame.IsPhotoDisabled());
    const QRect picture = frame.PictureRect();
    const QRect dot = frame.StatusRect();
    // The dot sits in the lower right corner and sticks out 4 pixels past both edges. With a 100
    // by 100 picture and a 20 by 20 dot its offset would be 84, 84, ending at 104.
    EXPECT_EQ(dot.topLeft(), picture.topLeft() + QPoint(picture.width() - dot.width() + 4, picture.height() - dot.height() + 4));
    frame.SetStatusOff();
    EXPECT_FALSE(frame.IsStatusShown());
    frame.SetStatusOn(0xFFFFC300, false);
    EXPECT_FALSE(frame.IsPhotoDisabled());

    // Other records' pictures carry no new-member mark.
    TFramePhoto club(nullptr, &Host, TPhotoKind::Generic, TPhotoShape::Rectangle, false);
    club.resize(200, 200);
    club.show();
    // A real month status is passed on purpose, so the missing mark comes from how this frame was
    // built and not from the status.
    club.RefreshFrame(false, nullptr, TIsNewMemberStatus::inmsOneMonth);
    EXPECT_FALSE(club.IsNewMarkShown());
    // Without resizing a rectangular picture is a 2:1 strip.
    const QRect strip = club.PictureRect();
    EXPECT_EQ(strip.width(), 2 * strip.height());
}

// The position functions are static and work on sizes alone, so this test needs no frame, cache or
// fixture.
TEST(PhotoFramePlacesTest, NewMarkAndStatusDotPositions) {
    struct TCase {
        QSizeF Circle;
        QPointF Mark;
        QPointF Dot;
    };
    const QSizeF mark(24, 24);
    const QSizeF dot(18, 20);
    // The square row has its own rule for the mark: 120 / 4 = 30 both ways, with no 12 taken off.
    // The dot follows one rule in all rows, size less dot plus 4: 120 - 18 + 4 = 106 across and
    // 120 - 20 + 4 = 104 down, or 66 across when the width is 80.
    const TCase cases[] = {
        {{120, 120}, {30, 30}, {106, 104}},
        {{80, 120}, {8, 20}, {66, 104}},   // taller: W/4 - 12, H/2 - W/2
        {{120, 80}, {20, 8}, {106, 64}},   // wider: W/2 - H/2, H/4 - 12
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TFramePhoto::NewMarkPosition(c.Circle, mark), c.Mark) << c.Circle.width() << "x" << c.Circle.height();
        EXPECT_EQ(TFramePhoto::StatusDotPosition(c.Circle, dot), c.Dot) << c.Circle.width() << "x" << c.Circle.height();
    }
}

// Follows a new picture from TakePhotoFinish through scaling and encoding to the host and to the
// frame's own photo.
TEST_F(PhotoFrameTest, NewPicturesAreScaledStoredAndHandedToTheHost) {
    struct TCase {
        const char* Title;
        TPhotoKind Kind;
        TPhotoShape Shape;
        bool Resize;
        bool Large;
        QSize Source;
        QSize Stored;
    };
    // With resizing on, 1000 by 600 becomes a square, 192 wide or 512 with the large size, even
    // for a rectangular frame. With it off, the 2:1 strip is kept, so 512 goes with 256. The last
    // row takes the shorter side, 80, and stays there because that is already below 192.
    const TCase cases[] = {
        {"a person", TPhotoKind::User, TPhotoShape::Circle, true, false, {1000, 600}, {192, 192}},
        {"a news item, large", TPhotoKind::Generic, TPhotoShape::Rectangle, true, true, {1000, 600}, {512, 512}},
        {"a club, not resized", TPhotoKind::Generic, TPhotoShape::Rectangle, false, false, {1000, 600}, {512, 256}},
        {"a small picture is not enlarged", TPhotoKind::User, TPhotoShape::Circle, true, false, {100, 80}, {80, 80}},
    };
    for (const TCase& c : cases) {
        // The rows share one Host. Without this the second row would count two updates and read
        // the first row's bytes.
        Host.Updates.clear();
        TFramePhoto frame(nullptr, &Host, c.Kind, c.Shape, c.Resize);
        // The size choice must be made before the picture is taken, since the scaling happens
        // inside TakePhotoFinish.
        frame.SetUseLargeSize(c.Large);
        frame.RefreshFrame(true, nullptr, TIsNewMemberStatus::inmsNone);
        // The call takes the place of a camera capture or a chosen file. The host has its bytes
        // when it returns, so no wait is needed.
        frame.TakePhotoFinish(Filled(c.Source.width(), c.Source.height(), 0xFF336699), true);
        ASSERT_EQ(Host.Updates.size(), 1) << c.Title;
        const QByteArray bytes = Host.Updates.first();
        EXPECT_EQ(TImageCodec::FormatOf(bytes), QByteArray("webp")) << c.Title;
        EXPECT_EQ(TImageCodec::Decode(bytes).size(), c.Stored) << c.Title;
        // A new photo of id 0 holds the picture until the record is saved.
        TPhoto* photo = frame.ViewModel()->Photo();
        // The frame was refreshed with a null photo, so it has to make one itself. The fatal check
        // guards the dereferences below.
        ASSERT_NE(photo, nullptr) << c.Title;
        EXPECT_EQ(photo->Id(), 0);
        EXPECT_EQ(photo->Photo(), bytes);
        EXPECT_FALSE(frame.IsDefaultShown()) << c.Title;
        // Shown whole: a club's strip is not cut to a square.
        EXPECT_EQ(frame.ShownImage().size(), c.Stored) << c.Title;
    }
}

TEST_F(PhotoFrameTest, WithoutTheWebPWriterPicturesAreStoredAsPng) {
    // The switch must be set before the picture is taken, because the format is chosen at
    // encoding. TearDown turns it back.
    TImageCodec::SetWebPDisabled(true);
    TFramePhoto frame(nullptr, &Host, TPhotoKind::User, TPhotoShape::Circle, true);
    // No RefreshFrame comes first: a newly built frame must already be able to take a picture. The
    // size is still 192, so the fallback changes the format and not the scaling.
    frame.TakePhotoFinish(Filled(300, 300, 0xFF336699), true);
    ASSERT_EQ(Host.Updates.size(), 1);
    EXPECT_EQ(TImageCodec::FormatOf(Host.Updates.first()), QByteArray("png"));
    EXPECT_EQ(TImageCodec::Decode(Host.Updates.first()).size(), QSize(192, 192));
}

TEST_F(PhotoFrameTest, ANewPictureOfASavedPhotoForgetsTheCachedOne) {
    Server.insert(90, {90, kFrameV1, TImageCodec::Encode(Filled(10, 10, 0xFF00FF00), "PNG")});
    TPhoto saved;
    saved.SetId(90);
    saved.SetRecVersion(kFrameV1);
    TFramePhoto frame(nullptr, &Host, TPhotoKind::User, TPhotoShape::Circle, true);
    frame.RefreshFrame(true, &saved, TIsNewMemberStatus::inmsNone);
    ASSERT_TRUE(WaitForTasks());
    // The photo must be in the cache first, or finding it absent after the new picture would prove
    // nothing.
    ASSERT_TRUE(TSysVarPhotoControl::GetInstance().HasPhoto(90));
    frame.TakePhotoFinish(Filled(300, 300, 0xFFFF0000), true);
    // The record keeps its id and version when the picture changes, so a cached copy left behind
    // could be shown again in place of the new one.
    EXPECT_FALSE(TSysVarPhotoControl::GetInstance().HasPhoto(90));
    // Pointers are compared: with a record at hand the frame fills that one, and makes no photo of
    // id 0.
    EXPECT_EQ(frame.ViewModel()->Photo(), &saved) << "the host's photo takes the new picture";
    EXPECT_EQ(saved.Photo(), Host.Updates.value(0));
}

TEST_F(PhotoFrameTest, ChosenFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("foto.png"));
    ASSERT_TRUE(Filled(50, 50, 0xFF123456).save(png, "PNG"));
    // The base name differs as well as the case, so the copy also works where file names ignore
    // case; QFile::copy will not overwrite.
    const QString upper = dir.filePath(QStringLiteral("photo.PNG"));
    ASSERT_TRUE(QFile::copy(png, upper));
    const QString junk = dir.filePath(QStringLiteral("notas.txt"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    // Closing flushes the text to disk before the frame reads the file.
    f.close();

    // Only a name ending exactly in ".png" keeps the PNG route.
    EXPECT_FALSE(TImageCodec::IsJpegFileName(png));
    // The test on the name is case-sensitive and ignores the content: this file holds PNG data but
    // takes the other route, and it must still load below.
    EXPECT_TRUE(TImageCodec::IsJpegFileName(upper));
    EXPECT_TRUE(TImageCodec::IsJpegFileName(QStringLiteral("foto.jpg")));

    TFramePhoto frame(nullptr, &Host, TPhotoKind::User, TPhotoShape::Circle, true);
    frame.resize(400, 400);
    frame.LoadPhotoFile(upper);
    EXPECT_EQ(Host.Updates.size(), 1);
    frame.LoadPhotoFile(junk);
    EXPECT_EQ(Host.Updates.size(), 1) << "a file that is no picture gives nothing";
    EXPECT_TRUE(frame.IsPopupOpen(TfrFrame::TBasePopup::Error));
    // The dialog pointer is checked before its text is read.
    ASSERT_NE(frame.Dialog(TfrFrame::TBasePopup::Error), nullptr);
    EXPECT_EQ(frame.Dialog(TfrFrame::TBasePopup::Error)->MessageInfo(), QStringLiteral("Erro ao carregar o ficheiro."));
}

TEST_F(PhotoFrameTest, RemovingAPhoto) {
    TPhoto saved;
    saved.SetId(91);
    saved.SetRecVersion(kFrameV1);
    Server.insert(91, {91, kFrameV1, TImageCodec::Encode(Filled(10, 10, 0xFF00FF00), "PNG")});
    TFramePhoto frame(nullptr, &Host, TPhotoKind::User, TPhotoShape::Circle, true);
    frame.resize(400, 400);
    frame.RefreshFrame(true, &saved, TIsNewMemberStatus::inmsNone);
    // The load must finish first, so that the photo is both shown and cached when the removal is
    // tried.
    ASSERT_TRUE(WaitForTasks());
    ASSERT_FALSE(frame.IsDefaultShown());

    // The member put it in through the app: refused, nothing changes.
    frame.SetRemoveTag(1);
    frame.btnRemove->click();
    EXPECT_TRUE(frame.IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_TRUE(frame.Dialog(TfrFrame::TBasePopup::Info)
                    ->MessageInfo()
                    .startsWith(QStringLiteral("Esta foto foi inserida pelo cliente, não é possível remover.")));
    EXPECT_EQ(frame.ViewModel()->Photo(), &saved);
    EXPECT_FALSE(frame.IsDefaultShown());
    EXPECT_TRUE(Host.Updates.isEmpty());
    EXPECT_TRUE(TSysVarPhotoControl::GetInstance().HasPhoto(91));

    frame.SetRemoveTag(0);
    frame.btnRemove->click();
    // A removal lets go of the record, shows the default picture, sends one empty stream and drops
    // the cache entry. Each effect is checked, because the refusal above had to leave all four
    // untouched.
    EXPECT_EQ(frame.ViewModel()->Photo(), nullptr);
    EXPECT_TRUE(frame.IsDefaultShown());
    ASSERT_EQ(Host.Updates.size(), 1);
    EXPECT_TRUE(Host.Updates.first().isEmpty()) << "an empty stream: the host clears its photo";
    EXPECT_FALSE(TSysVarPhotoControl::GetInstance().HasPhoto(91));

    // Nothing left to remove: nobody is told again.
    frame.btnRemove->click();
    EXPECT_EQ(Host.Updates.size(), 1);
}

// Takes the whole path: the camera button starts the source, the capture button stops it and
// passes the picture on, and the photo frame scales it and tells the host.
TEST_F(PhotoFrameTest, TheCameraTakesAPictureFromItsSource) {
    QWidget screen;
    screen.resize(900, 700);
    // The frame belongs to screen, which deletes it, so it is created on the heap and not deleted
    // here.
    auto* frame = new TFramePhoto(&screen, &Host, TPhotoKind::User, TPhotoShape::Circle, true);
    frame->setGeometry(10, 10, 128, 128);
    screen.show();
    frame->RefreshFrame(true, nullptr, TIsNewMemberStatus::inmsNone);
    // The test keeps using this pointer after each close, so closing the camera must stop the
    // source without destroying it.
    auto* source = new TStillCameraSource(Halves(640, 480));
    frame->CameraFrame()->SetSource(source);

    frame->btnCamera->click();
    ASSERT_TRUE(frame->IsCameraOpen());
    EXPECT_TRUE(source->IsActive());
    EXPECT_EQ(frame->CameraFrame()->lblTitleHeader->text(), QStringLiteral("CAPTURA DE IMAGEM"));
    // The live picture reaches the view through the event loop.
    ASSERT_TRUE(WaitUntil([&] { return !frame->CameraFrame()->LiveImage().isNull(); }));

    frame->CameraFrame()->btnTirarFoto->click();
    EXPECT_FALSE(source->IsActive()) << "the camera goes off after the capture";
    EXPECT_FALSE(frame->IsCameraOpen());
    ASSERT_EQ(Host.Updates.size(), 1);
    const QImage stored = TImageCodec::Decode(Host.Updates.first());
    EXPECT_EQ(stored.size(), QSize(192, 192));
    // The camera keeps the full 640 by 480 picture; the reduction to 192 by 192 is done by the
    // photo frame.
    EXPECT_EQ(frame->CameraFrame()->CapturedImage().size(), QSize(640, 480));

    // Opened again and closed: off, nothing taken.
    frame->btnCamera->click();
    ASSERT_TRUE(frame->IsCameraOpen());
    EXPECT_TRUE(source->IsActive());
    frame->CameraFrame()->btnClose->click();
    EXPECT_FALSE(frame->IsCameraOpen());
    EXPECT_FALSE(source->IsActive());
    EXPECT_EQ(Host.Updates.size(), 1);

    // The camera button toggles the view.
    frame->btnCamera->click();
    frame->btnCamera->click();
    EXPECT_FALSE(frame->IsCameraOpen());
}

TEST(CameraFrameTest, NoPictureNoCapture) {
    // A source that never delivers (a webcam that is not there).
    struct TSilent : TCameraSource {
        // Only the on and off state is kept, so the camera sees a source that runs but has no
        // picture to give.
        bool On = false;
        // The assignment doubles as the result, so starting reports success and the failure shows
        // up only at the capture.
        bool Start() override { return On = true; }
        void Stop() override { On = false; }
        bool IsActive() const override { return On; }
    };
    // Declared before the camera, whose callback holds it by reference, so it is destroyed after
    // it.
    QList<QImage> taken;
    TFrameCamera camera(nullptr, [&](const QImage& aPicture) { taken << aPicture; }, [] {});
    camera.resize(360, 438);
    auto* silent = new TSilent;
    camera.SetSource(silent);
    camera.OpenCamera();
    EXPECT_TRUE(silent->IsActive());
    camera.btnTirarFoto->click();
    // A failed capture must not hand a null picture to the callback.
    EXPECT_TRUE(taken.isEmpty());
    EXPECT_TRUE(camera.IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_TRUE(camera.Dialog(TfrFrame::TBasePopup::Error)
                    ->MessageInfo()
                    .startsWith(QStringLiteral("Não foi possível capturar imagem.")));
    EXPECT_TRUE(silent->IsActive()) << "a failed capture leaves the camera on";

    // Another quality: off, then on again as it was.
    camera.ChangeQuality(TVideoCaptureQuality::LowQuality);
    // TSilent has no quality code of its own, so this value is kept by its TCameraSource base.
    EXPECT_EQ(silent->Quality(), TVideoCaptureQuality::LowQuality);
    EXPECT_TRUE(silent->IsActive());
}
