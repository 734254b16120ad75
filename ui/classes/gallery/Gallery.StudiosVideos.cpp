// Studios, closing days and the member app's class videos in the gallery:
// the studio editor new and refused for its missing fields, the closing-day
// editor new and open all day, the category and video editors, and the class
// videos screen on each tab, with two videos ticked, the deletion question
// and an answer without videos. Built by the program's own screen factory, at 10:15 of
// the seed's day.

#include "DB.Client.ArchGrp.h"
#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "Frame.Archive.CRUD.h"
#include "Frame.Archive.Search.h"
#include "Frame.ArchGrp.Search.h"
#include "Frame.ClosDay.CRUD.h"
#include "Frame.MenuOptions.h"
#include "Frame.OfflineClass.h"
#include "Frame.Studio.CRUD.h"
#include "Enum.Translator.h"
#include "Gallery.h"
#include "Gallery.Screens.h"
#include "Ui.GlyphButton.h"
#include "Grid.Model.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "ViewModel.Archive.Search.h"
#include "Sys.VarSettingsVantor.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

void GalleryVideosClock() { GalleryScreens::SeedClock(); }

// The club choice goes into the settings object that the whole program shares, and nothing here
// puts it back, so it still holds for whatever screen is made next. Multiple clubs are switched on
// before the first club is picked.
void GalleryVideosClub() {
    TSysVarSettingsVantor::GetInstance().SetMultipleClub(true);
    GalleryScreens::UseFirstClub();
}

// Signs in, then sets clock and club, and makes the screen last, so that the frame is built with
// all three in place. The result is null when sign-in fails, and also when the factory's frame is
// not a TFrame, because the dynamic_cast then gives null. aRecord is only borrowed: the caller
// must keep it alive as long as the screen.
template <typename TFrame>
TFrame* GalleryVideosScreen(TGalleryContext& c, const QString& aScreen, TDBObject* aRecord) {
    if (!c.SignIn()) return nullptr;
    GalleryVideosClock();
    GalleryVideosClub();
    TScreenHost host;
    // A callback that does nothing, so a link pressed in the screen opens no other screen.
    host.FrameShortcut = [](TDBObject*) {};
    TScreenArgs args;
    args.SetRecord(aRecord);
    return dynamic_cast<TFrame*>(GalleryScreens::Make(c, aScreen, host, args));
}

// A new record's editor; the record lives as long as the screen.
template <typename TFrame, typename TRecord>
TFrame* GalleryNewRecordScreen(TGalleryContext& c, const QString& aScreen) {
    // Shared ownership, because the screen gets only the bare pointer while this function returns
    // long before the screen goes.
    auto record = std::make_shared<TRecord>();
    TFrame* frame = GalleryVideosScreen<TFrame>(c, aScreen, record.get());
    // The slot is empty on purpose: its capture is what counts. The connection holds a reference
    // to the record and lets go of it when Qt drops the frame's connections. Without a frame there
    // is no connection, and the record is freed on return.
    if (frame) QObject::connect(frame, &QObject::destroyed, [record] {});
    return frame;
}

QWidget* GalleryVideosOfflineClass(TGalleryContext& c) {
    return GalleryVideosScreen<TFrameOfflineClass>(c, QStringLiteral("TFrameOfflineClass"), nullptr);
}

// The videos tab of the class videos screen.
TFrameArchiveSearch* GalleryVideosTab(QWidget* w) {
    // The cast is unchecked, so this may be used only with the widget that
    // GalleryVideosOfflineClass makes.
    auto* s = static_cast<TFrameOfflineClass*>(w);
    // Tab indexes start at 0, so 1 is the second tab.
    s->tcMenu->setCurrentIndex(1);
    return s->frmArchiveSearch();
}

// Gives 0 both when the client returns no list and when the list is empty, so callers need no null
// test. It asks the client for data, so sign-in has to come first.
qint64 GalleryFirstCategory() {
    TDBClientArchGrp client;
    const auto all = client.GetAll();
    return all && !all->IsEmpty() ? all->At(0)->Id() : 0;
}

}  // namespace

// Where a shot below has a last function, that function runs on the widget its maker returned. Its
// static_cast must therefore name the same frame type as the maker's template argument.
VANTOR_GALLERY_SHOT(QStringLiteral("classes-studio-new"), [](TGalleryContext& c) -> QWidget* { return GalleryNewRecordScreen<TFrameStudioCRUD, TStudio>(c, QStringLiteral("TFrameStudioCRUD")); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-studio-required"),
    [](TGalleryContext& c) -> QWidget* { return GalleryNewRecordScreen<TFrameStudioCRUD, TStudio>(c, QStringLiteral("TFrameStudioCRUD")); },
    {}, [](QWidget* w) { static_cast<TFrameStudioCRUD*>(w)->frmMenuOptions->btnSave->click(); })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-closing-day-new"), [](TGalleryContext& c) -> QWidget* { return GalleryNewRecordScreen<TFrameClosDayCRUD, TClosDay>(c, QStringLiteral("TFrameClosDayCRUD")); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-closing-day-open-all-day"),
    [](TGalleryContext& c) -> QWidget* { return GalleryNewRecordScreen<TFrameClosDayCRUD, TClosDay>(c, QStringLiteral("TFrameClosDayCRUD")); },
    {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameClosDayCRUD*>(w);
        f->edDescription->setText(QStringLiteral("Dia da Cidade"));
        // QLineEdit::setText sends textChanged but not textEdited, which Qt keeps for input by the
        // user. It is sent by hand so that the text counts as typed.
        emit f->edDescription->textEdited(f->edDescription->text());
        // Static because pick carries only its address, which then stays valid after this function
        // has returned.
        static TEnumForBinding open(0, QStringLiteral("Aberto todo o dia"), QString(), QStringLiteral("TCloseDaySchedule"));
        TSearchedObject pick;
        pick.Entry = &open;
        f->SearchObject(pick);
    })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-video-category-new"), [](TGalleryContext& c) -> QWidget* { return GalleryNewRecordScreen<TfrFrame, TArchGrp>(c, QStringLiteral("TFrameArchGrpCRUD")); })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-video-category-existing"), [](TGalleryContext& c) -> QWidget* {
    // The category lookup two lines below needs the session before GalleryVideosScreen reaches its
    // own sign-in, so this shot signs in earlier as well.
    if (!c.SignIn()) return nullptr;
    // The screen gets a bare pointer and nobody here owns the record for it, so it is static and
    // outlives the screen. Only the id is set; with no category in the data it is 0.
    static TArchGrp existing;
    existing.SetId(GalleryFirstCategory());
    return GalleryVideosScreen<TfrFrame>(c, QStringLiteral("TFrameArchGrpCRUD"), &existing);
})

VANTOR_GALLERY_SHOT(QStringLiteral("classes-video-new"), [](TGalleryContext& c) -> QWidget* { return GalleryNewRecordScreen<TFrameArchiveCRUD, TArchive>(c, QStringLiteral("TFrameArchiveCRUD")); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-video-help"),
    [](TGalleryContext& c) -> QWidget* { return GalleryNewRecordScreen<TFrameArchiveCRUD, TArchive>(c, QStringLiteral("TFrameArchiveCRUD")); },
    {}, [](QWidget* w) { static_cast<TFrameArchiveCRUD*>(w)->rcDataVideoInfo->click(); })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-videos-categories"), &GalleryVideosOfflineClass)

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-videos-videos"),
    &GalleryVideosOfflineClass,
    {}, [](QWidget* w) { GalleryVideosTab(w); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-videos-selection"),
    &GalleryVideosOfflineClass,
    {},
    [](QWidget* w) {
        TFrameArchiveSearch* videos = GalleryVideosTab(w);
        // Rows count from 0: this ticks the first and the third and leaves the second unticked
        // between them, so the data must hold at least three videos.
        videos->TickRow(0, true);
        videos->TickRow(2, true);
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-videos-delete-question"),
    &GalleryVideosOfflineClass,
    {},
    [](QWidget* w) {
        TFrameArchiveSearch* videos = GalleryVideosTab(w);
        videos->TickRow(0, true);
        videos->TickRow(1, true);
        // A disabled QAction ignores trigger(), and the question is about the ticked rows, so both
        // ticks come before it.
        videos->lbiDelete->trigger();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-videos-empty"),
    &GalleryVideosOfflineClass,
    {},
    [](QWidget* w) {
        // An answer without videos, shown as a load shows it.
        TFrameArchiveSearch* videos = GalleryVideosTab(w);
        // An empty list, not a null one: the answer arrived and held no videos. The view model
        // gets its rows before the frame is told that loading is over.
        videos->ViewModel()->ShowRows(std::make_shared<TDBList<TArchive>>(), nullptr);
        videos->ShowLoaded(QString());
    })
