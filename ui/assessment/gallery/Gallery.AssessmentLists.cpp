// The physical assessment list in the gallery: every state of the demo,
// nothing found, and refused by the server. The client clock stands at
// 10:15 of the seed's day while a shot lives.

#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "Frame.FAsst.Search.h"
#include "Gallery.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.VarSettingsVantor.h"

#include <QLineEdit>

namespace {

void GalleryAlsClub() {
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

TFrameFAsstSearch* GalleryAlsList(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    GalleryAlsClub();
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameFAsstSearch"));
    if (!entry) {
        c.Fail(QStringLiteral("TFrameFAsstSearch não está registado"));
        return nullptr;
    }
    TScreenHost host;
    host.FrameShortcut = [](TDBObject*) {};
    auto* frame = dynamic_cast<TFrameFAsstSearch*>(entry->Make(host, TScreenArgs()));
    if (frame) {
        frame->resize(TGallery::ShotSize);
        QObject::connect(frame, &QObject::destroyed, [] { TDateTime::SetClock({}); });
    }
    return frame;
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
