// The physical assessment list in the gallery: every state of the demo,
// nothing found, and refused by the server. The client clock stands at
// 10:15 of the seed's day while a shot lives.

#include "Frame.FAsst.Search.h"
#include "Gallery.Screens.h"
#include "Gallery.h"

#include <QLineEdit>

namespace {

TFrameFAsstSearch* GalleryAlsList(TGalleryContext& c) {
    TScreenHost host;
    host.FrameShortcut = [](TDBObject*) {};
    return dynamic_cast<TFrameFAsstSearch*>(GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameFAsstSearch"), host));
}

}  // namespace

VANTOR_GALLERY_SHOT(
    QStringLiteral("assessment-list-loaded"), [](TGalleryContext& c) -> QWidget* { return GalleryAlsList(c); }, {},
    [](QWidget* w) {
        // Every assessment of the demo, whatever its state or trainer.
        auto* f = static_cast<TFrameFAsstSearch*>(w);
        f->ViewModel()->SetStatus(MemberRecordList::kAll);
        f->ViewModel()->SetStaff(MemberRecordList::kAll, QStringLiteral("Todos"));
        f->ShowFilters();
        f->LoadData();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("assessment-list-empty"), [](TGalleryContext& c) -> QWidget* { return GalleryAlsList(c); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameFAsstSearch*>(w);
        f->edtMember->setText(QStringLiteral("ninguém com este nome"));
        f->LoadData();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("assessment-list-error"), [](TGalleryContext& c) -> QWidget* { return GalleryAlsList(c); }, {},
    [](QWidget* w) {
        // A member text longer than the server takes in a request's path.
        auto* f = static_cast<TFrameFAsstSearch*>(w);
        f->edtMember->setText(QString(17000, QLatin1Char('x')));
        f->LoadData();
    })
