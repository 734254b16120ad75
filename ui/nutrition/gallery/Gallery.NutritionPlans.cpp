// Meal plans in the gallery: a member's meal-plan page empty and loaded
// ("Todos os dias" and a weekday), with the AI form, the day picker and the
// meal picker; the standard-plan picker; the meal-type and standard-plan
// editors new and loaded. Built by the program's own factory where the
// program registers the screen, at 10:15 of the seed's day.

#include "DB.Client.Member.h"
#include "DB.Client.NutMTyp.h"
#include "DB.Client.NutPStd.h"
#include "DB.Schema.h"
#include "Frame.NutMeal.h"
#include "Frame.NutPDays.h"
#include "Frame.NutPMbr.CRUD.h"
#include "Frame.NutPStd.Search.h"
#include "Gallery.h"
#include "Gallery.Screens.h"
#include "NutPlan.Pickers.h"
#include "Screen.Factory.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.NutPMbr.CRUD.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Sets up gallery shots of the meal-plan page, the standard-plan picker and the meal-type and
// standard-plan editors. Each shot has a function that builds the widget, and some add a test that
// it is on screen or an action on it. The builders sign in first and give nullptr if that fails,
// then hold the clock before a frame is constructed. Editors come from the screen factory with a
// record; the page and the picker are constructed directly.
void GalleryNutClock() { GalleryScreens::SeedClock(); }

// The record travels as a plain pointer in the screen's arguments, so callers pass function
// statics that outlive this call.
QWidget* GalleryNutScreen(TGalleryContext& c, const QString& aScreen, TDBObject* aRecord) {
    if (!c.SignIn()) return nullptr;
    GalleryNutClock();
    TScreenArgs args;
    args.SetRecord(aRecord);
    return GalleryScreens::Make(c, aScreen, TScreenHost(), args);
}

// The first demo member (its plans: "Todos os dias" and "2ª Feira").
TMember* GalleryNutMember() {
    // Static, so the client outlives this call along with whatever it keeps for the returned
    // member. The next call replaces it, so don't hold on to a member from an earlier call.
    static std::unique_ptr<TDBClientMember> client;
    client = std::make_unique<TDBClientMember>();
    return client->GetByCustomerCode(QStringLiteral("S00001"), true);
}

// Without aLoad the page stays as its constructor leaves it, with no member.
TFrameNutPMbrCRUD* GalleryNutPlans(TGalleryContext& c, bool aLoad) {
    if (!c.SignIn()) return nullptr;
    GalleryNutClock();
    auto* f = new TFrameNutPMbrCRUD(nullptr, nullptr);
    f->resize(TGallery::ShotSize);
    if (aLoad) {
        TMember* member = GalleryNutMember();
        if (!member) {
            c.Fail(QStringLiteral("sem sócio de demonstração"));
            // The page has no parent yet, so nothing else would free it.
            delete f;
            return nullptr;
        }
        f->RefreshFrame(member);
    }
    return f;
}

// Gives 0 when the list is null or empty. The id is copied out before the local client goes.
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

// The plans and the first day's rows are on screen.
bool GalleryNutPlansShown(QWidget* aWidget) {
    // The cast holds only for widgets built by GalleryNutPlans.
    auto* f = static_cast<TFrameNutPMbrCRUD*>(aWidget);
    if (f->Tiles().isEmpty() || !f->Tiles().first()->isVisible()) return false;
    const QList<TFrameNutMeal*> rows = f->Days()->Rows(f->Days()->CurrentDayWkId());
    // A day without meals counts as shown: one visible tile and 0 rows give true, one visible tile
    // and a hidden first row give false.
    return rows.isEmpty() || rows.first()->isVisible();
}

}  // namespace

// No test is passed here: GalleryNutPlansShown waits for a tile, and this page gets no member.
VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-mealplan-empty"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutPlans(c, false); })

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-mealplan-loaded"), [](TGalleryContext& c) -> QWidget* { return GalleryNutPlans(c, true); },
                    GalleryNutPlansShown)

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-mealplan-ai-form"), [](TGalleryContext& c) -> QWidget* { return GalleryNutPlans(c, true); },
    GalleryNutPlansShown,
    [](QWidget* w) {
        auto* f = static_cast<TFrameNutPMbrCRUD*>(w);
        f->gplNutAI->show();
        // Puts the form above its sibling widgets, which could otherwise cover it.
        f->gplNutAI->raise();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-mealplan-days"), [](TGalleryContext& c) -> QWidget* { return GalleryNutPlans(c, true); },
    GalleryNutPlansShown,
    [](QWidget* w) {
        auto* f = static_cast<TFrameNutPMbrCRUD*>(w);
        // The day changes before the click, so the picker opens over the newly selected day.
        f->Days()->SelectDay(2);
        f->lbiAddDay->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-mealplan-meals"), [](TGalleryContext& c) -> QWidget* { return GalleryNutPlans(c, true); },
    GalleryNutPlansShown,
    [](QWidget* w) { static_cast<TFrameNutPMbrCRUD*>(w)->lbiAddMeal->click(); })

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-pstd-picker-loaded"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    GalleryNutClock();
    // The callback ignores the picked record, as no page stands behind the picker.
    auto* f = new TFrameNutPStdSearch(nullptr, [](TDBObject*) {});
    f->resize(TGallery::ShotSize);
    return f;
})

// A search the server refuses (a text longer than a request may carry).
VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-pstd-picker-error"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        GalleryNutClock();
        auto* f = new TFrameNutPStdSearch(nullptr, [](TDBObject*) {});
        f->resize(TGallery::ShotSize);
        return f;
    },
    {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameNutPStdSearch*>(w);
        // The text must be in the field before the click that starts the search.
        f->edtDescription->setText(QString(20000, QLatin1Char('x')));
        f->btnSearch->click();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-mealtype-new"), [](TGalleryContext& c) -> QWidget* {
    static TNutMTyp fresh;
    return GalleryNutScreen(c, QStringLiteral("TFrameNutMTypCRUD"), &fresh);
})

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-mealtype-loaded"), [](TGalleryContext& c) -> QWidget* {
    // Signed in here already, because the id lookup below runs before GalleryNutScreen does its
    // own sign-in.
    if (!c.SignIn()) return nullptr;
    static TNutMTyp stored;
    // Only the id is filled in; the other fields keep their defaults.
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
