/*
 * Builds a registered screen for a gallery shot in a fixed state. MakeOnSeedDay signs in, pins the
 * client's clock and settles the session's club before it calls Make, so the screen is built with
 * all three in place.
 */
#include "Gallery.Screens.h"

#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "Frame.h"
#include "Gallery.h"
#include "Sys.DateTime.h"
#include "Sys.VarSettingsVantor.h"

#include <QWidget>

namespace GalleryScreens {

void SeedClock() {
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
}

void UseFirstClub() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    // Both ids must be positive to keep the session as it is; a club set without a company is
    // looked up again.
    if (s.ClubId() > 0 && s.CompanyId() > 0) return;
    TDBClientClub clubs;
    const auto all = clubs.GetAll(true);
    if (!all || all->IsEmpty()) return;
    const TClub* first = all->At(0);
    s.SetClubId(int(first->Id()));
    s.SetClubName(first->Name());
    if (first->CompanyId()) s.SetCompanyId(int(first->CompanyId()->Id()));
}

QWidget* Make(TGalleryContext& aContext, const QString& aScreen, const TScreenHost& aHost, const TScreenArgs& aArgs) {
    const TScreenEntry* entry = TScreenFactory::Find(aScreen);
    if (!entry) {
        aContext.Fail(QStringLiteral("%1 não está registado").arg(aScreen));
        return nullptr;
    }
    TGallery::NoteScreenMade(aScreen);
    QWidget* frame = entry->Make(aHost, aArgs);
    if (frame) frame->resize(TGallery::ShotSize);
    return frame;
}

QWidget* MakeOnSeedDay(TGalleryContext& aContext, const QString& aScreen, const TScreenHost& aHost, const TScreenArgs& aArgs) {
    if (!aContext.SignIn()) return nullptr;
    SeedClock();
    UseFirstClub();
    QWidget* frame = Make(aContext, aScreen, aHost, aArgs);
    // The pinned clock outlasts this call, so its end is tied to the frame's destruction.
    if (frame) QObject::connect(frame, &QObject::destroyed, [] { TDateTime::SetClock({}); });
    return frame;
}

}  // namespace GalleryScreens
