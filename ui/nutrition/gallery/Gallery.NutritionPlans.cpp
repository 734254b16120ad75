// Meal plans in the gallery: a member's meal-plan page empty and loaded
// ("Todos os dias" and a weekday), with the AI form, the day picker and the
// meal picker; the standard-plan picker; the meal-type and standard-plan
// editors new and loaded. Built by the program's own factory where the
// program registers the screen, at 10:15 of the seed's day.

#include "DB.Client.Member.h"
#include "DB.Client.NutMTyp.h"
#include "DB.Client.NutPStd.h"
#include "DB.Schema.h"
#include "Frame.NutPDays.h"
#include "Frame.NutPMbr.CRUD.h"
#include "Frame.NutPStd.Search.h"
#include "Gallery.h"
#include "NutPlan.Pickers.h"
#include "Screen.Factory.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.NutPMbr.CRUD.h"

#include <QTabWidget>

namespace {

void GalleryNutClock() { TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); }); }

QWidget* GalleryNutScreen(TGalleryContext& c, const QString& aScreen, TDBObject* aRecord) {
    if (!c.SignIn()) return nullptr;
    GalleryNutClock();
    const TScreenEntry* entry = TScreenFactory::Find(aScreen);
    if (!entry) {
        c.Fail(QStringLiteral("%1 não está registado").arg(aScreen));
        return nullptr;
    }
    TScreenHost host;
    TScreenArgs args;
    args.SetRecord(aRecord);
    QWidget* frame = entry->Make(host, args);
    if (frame) frame->resize(TGallery::ShotSize);
    return frame;
}

// The first demo member (its plans: "Todos os dias" and "2ª Feira").
TMember* GalleryNutMember() {
    static std::unique_ptr<TDBClientMember> client;
    client = std::make_unique<TDBClientMember>();
    return client->GetByCustomerCode(QStringLiteral("S00001"), true);
}

TFrameNutPMbrCRUD* GalleryNutPlans(TGalleryContext& c, bool aLoad) {
    if (!c.SignIn()) return nullptr;
    GalleryNutClock();
    auto* f = new TFrameNutPMbrCRUD(nullptr, nullptr);
    f->resize(TGallery::ShotSize);
    if (aLoad) {
        TMember* member = GalleryNutMember();
        if (!member) {
            c.Fail(QStringLiteral("sem sócio de demonstração"));
            delete f;
            return nullptr;
        }
        f->RefreshFrame(member);
    }
    return f;
}

qint64 GalleryNutFirstId(bool aTypes) {
    if (aTypes) {
        TDBClientNutMTyp client;
        const auto all = client.GetAll();
        return all && !all->IsEmpty() ? all->At(0)->Id() : 0;
    }
    TDBClientNutPStd client;
    const auto all = client.GetByDescription(QString(), -9999999);
    return all && !all->IsEmpty() ? all->At(0)->Id() : 0;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-mealplan-empty"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutPlans(c, false); })

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-mealplan-loaded"), [](TGalleryContext& c) -> QWidget* { return GalleryNutPlans(c, true); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-mealplan-ai-form"), [](TGalleryContext& c) -> QWidget* { return GalleryNutPlans(c, true); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameNutPMbrCRUD*>(w);
        f->gplNutAI->show();
        f->gplNutAI->raise();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-mealplan-days"), [](TGalleryContext& c) -> QWidget* { return GalleryNutPlans(c, true); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameNutPMbrCRUD*>(w);
        f->Days()->SelectDay(2);
        f->lbiAddDay->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-mealplan-meals"), [](TGalleryContext& c) -> QWidget* { return GalleryNutPlans(c, true); }, {},
    [](QWidget* w) { static_cast<TFrameNutPMbrCRUD*>(w)->lbiAddMeal->click(); })

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-pstd-picker-loaded"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    GalleryNutClock();
    auto* f = new TFrameNutPStdSearch(nullptr, [](TDBObject*) {});
    f->resize(TGallery::ShotSize);
    return f;
})

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-mealtype-new"), [](TGalleryContext& c) -> QWidget* {
    static TNutMTyp fresh;
    return GalleryNutScreen(c, QStringLiteral("TFrameNutMTypCRUD"), &fresh);
})

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-mealtype-loaded"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    static TNutMTyp stored;
    stored.SetId(GalleryNutFirstId(true));
    return GalleryNutScreen(c, QStringLiteral("TFrameNutMTypCRUD"), &stored);
})

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-pstd-new"), [](TGalleryContext& c) -> QWidget* {
    static TNutPStd fresh;
    return GalleryNutScreen(c, QStringLiteral("TFrameNutPStdCRUD"), &fresh);
})

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-pstd-loaded"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    static TNutPStd stored;
    stored.SetId(GalleryNutFirstId(false));
    return GalleryNutScreen(c, QStringLiteral("TFrameNutPStdCRUD"), &stored);
})
