// Nutrition questionnaires and food diaries in the gallery: each editor
// empty (no member yet) and loaded with the first demo member's records,
// and the diary's meal-type overlay, at 10:15 of the seed's day.

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.NutHItm.h"
#include "Frame.NutHabi.CRUD.h"
#include "Frame.NutQues.CRUD.h"
#include "Gallery.h"
#include "Frame.HistoryStrip.h"

#include <QPushButton>

namespace {

// Sets up gallery shots of the questionnaire and food-diary editors, which share one template
// builder. It signs in, holds the clock, constructs the editor and, for a loaded shot, hands it
// the demo member. The loaded shots are then tested for visible history chips, and the diary for
// visible rows too.
void GalleryNutRecClock() { TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); }); }

// The first demo member: two questionnaires and two diaries.
TMember* GalleryNutRecMember(TGalleryContext& c) {
    // Kept static so the client is still there after the member pointer is returned; each call
    // replaces it.
    static std::unique_ptr<TDBClientMember> client;
    client = std::make_unique<TDBClientMember>();
    TMember* m = client->GetByCustomerCode(QStringLiteral("S00001"), true);
    if (!m) c.Fail(QStringLiteral("sem sócio de demonstração"));
    return m;
}

// TFrame needs a constructor taking two null pointers and a RefreshFrame that accepts a member.
template <typename TFrame>
TFrame* GalleryNutRecFrame(TGalleryContext& c, bool aLoad) {
    if (!c.SignIn()) return nullptr;
    GalleryNutRecClock();
    auto* f = new TFrame(nullptr, nullptr);
    f->resize(TGallery::ShotSize);
    if (aLoad) {
        TMember* member = GalleryNutRecMember(c);
        if (!member) {
            // GalleryNutRecMember has already reported the failure; only the unparented frame is
            // left to free.
            delete f;
            return nullptr;
        }
        f->RefreshFrame(member);
    }
    return f;
}

bool GalleryNutRecChipsShown(QWidget* aWidget, const char* aStrip) {
    // Looked up by object name, so renaming the strip in the editor makes this test stay false.
    auto* strip = aWidget->findChild<TFrameHistoryStrip*>(QLatin1String(aStrip));
    return strip && strip->Count() > 0 && strip->Chip(0) && strip->Chip(0)->isVisible();
}

bool GalleryNutHabiShown(QWidget* aWidget) {
    if (!GalleryNutRecChipsShown(aWidget, "lbNutHabi")) return false;
    const QList<TFrameNutHItm*> rows = static_cast<TFrameNutHabiCRUD*>(aWidget)->ItemFrames();
    // At least one row is required: visible chips with 0 rows still give false.
    return !rows.isEmpty() && rows.first()->isVisible();
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-questionnaire-empty"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutRecFrame<TFrameNutQuesCRUD>(c, false); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-questionnaire-loaded"),
    [](TGalleryContext& c) -> QWidget* { return GalleryNutRecFrame<TFrameNutQuesCRUD>(c, true); },
    [](QWidget* w) { return GalleryNutRecChipsShown(w, "lbNutQues"); })

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-diary-empty"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutRecFrame<TFrameNutHabiCRUD>(c, false); })

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-diary-loaded"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutRecFrame<TFrameNutHabiCRUD>(c, true); },
                    GalleryNutHabiShown)

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-diary-meals"),
    [](TGalleryContext& c) -> QWidget* { return GalleryNutRecFrame<TFrameNutHabiCRUD>(c, true); }, GalleryNutHabiShown,
    [](QWidget* w) {
        // Without a button of that name the action does nothing.
        if (auto* add = w->findChild<QPushButton*>(QStringLiteral("lbiAddMeal"))) add->click();
    })
