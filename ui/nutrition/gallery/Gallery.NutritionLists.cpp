// The lists of members' meal plans and nutritional assessments in the
// gallery: every state of the demo, nothing found, and (meal plans) refused
// by the server. The client clock stands at 10:15 of the seed's day while a
// shot lives.

#include "Frame.NutAsst.Search.h"
#include "Frame.NutPMbr.Search.h"
#include "Gallery.Screens.h"
#include "Gallery.h"

#include <QLineEdit>

namespace {

TFrameMemberRecordList* GalleryNlsList(TGalleryContext& c, const QString& aScreen) {
    TScreenHost host;
    host.FrameShortcut = [](TDBObject*) {};
    return dynamic_cast<TFrameMemberRecordList*>(GalleryScreens::MakeOnSeedDay(c, aScreen, host));
}

// Every record of the demo, whatever its state or nutritionist.
void GalleryNlsAll(QWidget* w) {
    auto* f = static_cast<TFrameMemberRecordList*>(w);
    f->ListViewModel()->SetStatus(MemberRecordList::kAll);
    f->ListViewModel()->SetStaff(MemberRecordList::kAll, QStringLiteral("Todos"));
    f->ShowFilters();
    f->LoadData();
}

void GalleryNlsNobody(QWidget* w) {
    auto* f = static_cast<TFrameMemberRecordList*>(w);
    f->edtMember->setText(QStringLiteral("ninguém com este nome"));
    f->LoadData();
}

}  // namespace

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-mealplan-list-loaded"),
    [](TGalleryContext& c) -> QWidget* { return GalleryNlsList(c, QStringLiteral("TFrameNutPMbrSearch")); }, {}, GalleryNlsAll)

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-mealplan-list-empty"),
    [](TGalleryContext& c) -> QWidget* { return GalleryNlsList(c, QStringLiteral("TFrameNutPMbrSearch")); }, {}, GalleryNlsNobody)

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-mealplan-list-error"),
    [](TGalleryContext& c) -> QWidget* { return GalleryNlsList(c, QStringLiteral("TFrameNutPMbrSearch")); }, {},
    [](QWidget* w) {
        // A member text longer than the server takes in a request's path.
        auto* f = static_cast<TFrameMemberRecordList*>(w);
        f->edtMember->setText(QString(17000, QLatin1Char('x')));
        f->LoadData();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-assessment-list-loaded"),
    [](TGalleryContext& c) -> QWidget* { return GalleryNlsList(c, QStringLiteral("TFrameNutAsstSearch")); }, {}, GalleryNlsAll)

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-assessment-list-empty"),
    [](TGalleryContext& c) -> QWidget* { return GalleryNlsList(c, QStringLiteral("TFrameNutAsstSearch")); }, {}, GalleryNlsNobody)
