// The lists of members' meal plans and nutritional assessments in the
// gallery: every state of the demo, nothing found, and (meal plans) refused
// by the server. The client clock stands at 10:15 of the seed's day while a
// shot lives.

#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "Frame.NutAsst.Search.h"
#include "Frame.NutPMbr.Search.h"
#include "Gallery.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.VarSettingsVantor.h"

#include <QLineEdit>

namespace {

void GalleryNlsClub() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    if (s.ClubId() > 0 && s.CompanyId() > 0) return;
    TDBClientClub clubs;
    const auto all = clubs.GetAll(true);
    if (!all || all->IsEmpty()) return;
    const TClub* first = all->At(0);
    s.SetClubId(int(first->Id()));
    s.SetClubName(first->Name());
    if (first->CompanyId()) s.SetCompanyId(int(first->CompanyId()->Id()));
}

TFrameMemberRecordList* GalleryNlsList(TGalleryContext& c, const QString& aScreen) {
    if (!c.SignIn()) return nullptr;
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    GalleryNlsClub();
    const TScreenEntry* entry = TScreenFactory::Find(aScreen);
    if (!entry) {
        c.Fail(aScreen + QStringLiteral(" não está registado"));
        return nullptr;
    }
    TScreenHost host;
    host.FrameShortcut = [](TDBObject*) {};
    auto* frame = dynamic_cast<TFrameMemberRecordList*>(entry->Make(host, TScreenArgs()));
    if (frame) {
        frame->resize(TGallery::ShotSize);
        QObject::connect(frame, &QObject::destroyed, [] { TDateTime::SetClock({}); });
    }
    return frame;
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
