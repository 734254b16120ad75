// The plan catalogue in the gallery: the plan editor on each tab (the demo's
// plans that show most), its add-schedule dialog, the price-change popup,
// the quota planner's read-only copy and a new plan's wizard; the desk pack
// with its picker and removal question; the online pack's three tabs and a
// pack whose plans share no club.

#include "DB.Client.Pack.h"
#include "DB.Client.PerProd.h"
#include "DB.Schema.h"
#include "Frame.PackCRUD.h"
#include "Frame.PackOnlineCRUD.h"
#include "Frame.PerProdCRUD.h"
#include "Frame.PerProdTabs.h"
#include "Frame.SchPPro.h"
#include "Gallery.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "ViewModel.PackCRUD.h"
#include "ViewModel.PerProdCRUD.h"

#include <QListWidget>
#include <QTabWidget>
#include <QTimeEdit>

namespace {

// Opens the plan editor and the pack editors on demo records and leads each to the tab, dialog or
// popup to be pictured. A factory signs in, with club 1 when none is set, finds the record by its
// code or name and hands the editor a record with that id. The ready tests wait until loading has
// ended and the view model holds its plan or pack. The closing steps come after that, because they
// work on the loaded editor. The new plan's wizard skips the search and starts from a blank
// record.
bool PlanCatalogueGallerySignIn(TGalleryContext& c) {
    if (!c.SignIn()) return false;
    auto& settings = TSysVarSettingsVantor::GetInstance();
    if (settings.ClubId() <= 0) settings.SetClubId(1);
    return true;
}

// True when no frame below the widget is loading and the task runner has nothing outstanding. The
// root frame itself is not among its own children, so the ready tests below also ask its view
// model for the record.
bool PlanCatalogueGalleryIdle(QWidget* aWidget) {
    for (TfrFrame* f : aWidget->findChildren<TfrFrame*>())
        if (f->IsLoadingData()) return false;
    return TTaskRunner::Outstanding() == 0;
}


// A demo plan by its code, found in the stand-in's own plan list.
qint64 PlanCatalogueGalleryPlanId(TGalleryContext& c, const char* aCode) {
    TDBClientPerProd client;
    const auto all = client.GetAllPerProdWithClubs();
    // A failed read gives no list and ends in the same message as an unknown code. The id is
    // copied out, as the plans go with the list.
    if (all)
        for (const TPerProd* p : *all)
            if (p->ProductCode() == QLatin1String(aCode)) return p->Id();
    // The shot is marked as failed here, so a caller that gets 0 just returns null and adds no
    // message of its own.
    c.Fail(QStringLiteral("O plano %1 não existe.").arg(QLatin1String(aCode)));
    return 0;
}

// Opens the plan editor for a plan code and remembers the tab for later. The sign-in has to come
// before the search, which reads through the client. A null result means that one of the two
// failed.
QWidget* PlanCatalogueGalleryPlan(TGalleryContext& c, const char* aCode, int aTab, bool aReadOnly = false) {
    if (!PlanCatalogueGallerySignIn(c)) return nullptr;
    const qint64 id = PlanCatalogueGalleryPlanId(c, aCode);
    if (id <= 0) return nullptr;
    TPerProd plan;
    // The id alone tells the editor that this is an existing plan; the wizard shot passes a record
    // without one.
    plan.SetId(id);
    auto* f = new TFramePerProdCRUD(nullptr, &plan, nullptr, aReadOnly);
    // The read-only copy gets a smaller size than the full editor.
    f->resize(aReadOnly ? QSize(900, 520) : TGallery::ShotSize);
    // The closing step receives nothing but the widget, so the tab number travels on it as a
    // dynamic property. PlanCatalogueGalleryTab reads it back; both must use the same property
    // name.
    f->setProperty("galleryTab", aTab);
    return f;
}

// Being idle is not enough: before the first load starts nothing is outstanding either. The
// picture also waits for the view model to hold a plan. The cast is unchecked, so this test suits
// just the shots whose root is the plan editor.
bool PlanCatalogueGalleryPlanReady(QWidget* w) {
    auto* f = static_cast<TFramePerProdCRUD*>(w);
    return PlanCatalogueGalleryIdle(w) && f->ViewModel()->PerProd() != nullptr;
}

// Selects the tab stored by the factory, once the plan is loaded. A widget without the property
// would give 0, the first tab, because an empty QVariant converts to 0.
void PlanCatalogueGalleryTab(QWidget* w) {
    auto* f = static_cast<TFramePerProdCRUD*>(w);
    f->tcProduct->setCurrentIndex(w->property("galleryTab").toInt());
}

// The same test for packs. It serves the online editor too, which derives from the desk pack's
// editor.
bool PlanCatalogueGalleryPackReady(QWidget* w) {
    return PlanCatalogueGalleryIdle(w) && static_cast<TFramePackCRUD*>(w)->ViewModel()->Pack() != nullptr;
}

// Finds a pack by its description and opens the editor of its kind. The names contain accents,
// hence the conversion from UTF-8, where the plan codes get by with Latin-1.
QWidget* PlanCatalogueGalleryPack(TGalleryContext& c, const char* aName, bool aOnline) {
    if (!PlanCatalogueGallerySignIn(c)) return nullptr;
    TDBClientPack client;
    const auto all = client.GetAll(aOnline);
    TPack record;
    // The kind is set on the record along with the id, and it matches the list searched, so a desk
    // pack is not found when an online one is asked for.
    record.SetOnlineSelling(aOnline ? 1 : 0);
    if (all)
        for (const TPack* p : *all)
            if (p->Description() == QString::fromUtf8(aName)) record.SetId(p->Id());
    // An id of 0 covers both a failed read and a name that is not in the list.
    if (record.Id() == 0) {
        c.Fail(QStringLiteral("O pack %1 não existe.").arg(QString::fromUtf8(aName)));
        return nullptr;
    }
    // aOnline chooses the editor class as well as the list; both are handled through the base
    // class from here on.
    TFramePackCRUD* f = aOnline ? new TFramePackOnlineCRUD(nullptr, &record, nullptr) : new TFramePackCRUD(nullptr, &record, nullptr);
    f->resize(TGallery::ShotSize);
    return f;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("plans-plan-general"),
                    [](TGalleryContext& c) { return PlanCatalogueGalleryPlan(c, "LIVRE-1", TFramePerProdCRUD::tiProduct); },
                    &PlanCatalogueGalleryPlanReady, &PlanCatalogueGalleryTab)
VANTOR_GALLERY_SHOT(QStringLiteral("plans-plan-payment"),
                    [](TGalleryContext& c) { return PlanCatalogueGalleryPlan(c, "ANUAL-1", TFramePerProdCRUD::tiPerProd); },
                    &PlanCatalogueGalleryPlanReady, &PlanCatalogueGalleryTab)
VANTOR_GALLERY_SHOT(QStringLiteral("plans-plan-access"),
                    [](TGalleryContext& c) { return PlanCatalogueGalleryPlan(c, "MANHAS-1", TFramePerProdCRUD::tiSchedulZone); },
                    &PlanCatalogueGalleryPlanReady, &PlanCatalogueGalleryTab)
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-plan-add-schedule"),
    [](TGalleryContext& c) { return PlanCatalogueGalleryPlan(c, "MANHAS-1", TFramePerProdCRUD::tiSchedulZone); },
    &PlanCatalogueGalleryPlanReady, [](QWidget* w) {
        // The schedule controls belong to the access tab, so that tab is selected before its add
        // button is pressed.
        PlanCatalogueGalleryTab(w);
        TFrameSchPPro* s = static_cast<TFramePerProdCRUD*>(w)->frmPerProdAccess->frmSchPPro;
        s->btnAdd->click();
        // The day list is opened first and the entry then picked by its text.
        s->btnDayOfWeek->click();
        s->btnDayOfWeek->PickText(QStringLiteral("Todos os dias"));
        // The interval runs from 07:00 to 10:00; the dialog is left open and unsaved for the
        // picture.
        s->tmeStart->setTime(QTime(7, 0));
        s->tmeEnd->setTime(QTime(10, 0));
    })
VANTOR_GALLERY_SHOT(QStringLiteral("plans-plan-classes"),
                    [](TGalleryContext& c) { return PlanCatalogueGalleryPlan(c, "LIVRE-1", TFramePerProdCRUD::tiProdCla); },
                    &PlanCatalogueGalleryPlanReady, &PlanCatalogueGalleryTab)
VANTOR_GALLERY_SHOT(QStringLiteral("plans-plan-pack"),
                    [](TGalleryContext& c) { return PlanCatalogueGalleryPlan(c, "PT10-1", TFramePerProdCRUD::tiPack); },
                    &PlanCatalogueGalleryPlanReady, &PlanCatalogueGalleryTab)
VANTOR_GALLERY_SHOT(QStringLiteral("plans-plan-advanced"),
                    [](TGalleryContext& c) { return PlanCatalogueGalleryPlan(c, "ANUAL-1", TFramePerProdCRUD::tbiAdvanced); },
                    &PlanCatalogueGalleryPlanReady, &PlanCatalogueGalleryTab)
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-plan-price-change"),
    [](TGalleryContext& c) { return PlanCatalogueGalleryPlan(c, "LIVRE-1", TFramePerProdCRUD::tiPerProd); },
    &PlanCatalogueGalleryPlanReady, [](QWidget* w) {
        // The popup is opened over the payment tab, the one the factory stored for this shot.
        PlanCatalogueGalleryTab(w);
        static_cast<TFramePerProdCRUD*>(w)->OpenPriceChange();
    })
VANTOR_GALLERY_SHOT(QStringLiteral("plans-plan-readonly"),
                    [](TGalleryContext& c) { return PlanCatalogueGalleryPlan(c, "MANHAS-1", TFramePerProdCRUD::tiSchedulZone, true); },
                    &PlanCatalogueGalleryPlanReady, &PlanCatalogueGalleryTab)
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-plan-new-wizard"),
    [](TGalleryContext& c) -> QWidget* {
        if (!PlanCatalogueGallerySignIn(c)) return nullptr;
        // A record whose id was never set makes the editor start as a new plan, so no code is
        // looked up.
        TPerProd fresh;
        auto* f = new TFramePerProdCRUD(nullptr, &fresh, nullptr, false);
        f->resize(TGallery::ShotSize);
        return f;
    },
    &PlanCatalogueGalleryPlanReady, [](QWidget* w) {
        auto* f = static_cast<TFramePerProdCRUD*>(w);
        // Each call moves the wizard one step on, so the picture shows the third step.
        f->NextOption();
        f->NextOption();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("plans-pack-loaded"),
                    [](TGalleryContext& c) { return PlanCatalogueGalleryPack(c, "Pack Balcão", false); }, &PlanCatalogueGalleryPackReady)
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-pack-picker"), [](TGalleryContext& c) { return PlanCatalogueGalleryPack(c, "Pack Balcão", false); },
    &PlanCatalogueGalleryPackReady, [](QWidget* w) { static_cast<TFramePackCRUD*>(w)->btnAddPerProdClick(); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-pack-remove"), [](TGalleryContext& c) { return PlanCatalogueGalleryPack(c, "Pack Balcão", false); },
    &PlanCatalogueGalleryPackReady, [](QWidget* w) { static_cast<TFramePackCRUD*>(w)->AskRemove(0); })
VANTOR_GALLERY_SHOT(QStringLiteral("plans-packonline-general"),
                    [](TGalleryContext& c) { return PlanCatalogueGalleryPack(c, "Pack Verão", true); }, &PlanCatalogueGalleryPackReady)
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-packonline-plans"), [](TGalleryContext& c) { return PlanCatalogueGalleryPack(c, "Pack Verão", true); },
    &PlanCatalogueGalleryPackReady, [](QWidget* w) { static_cast<TFramePackCRUD*>(w)->tcPack->setCurrentIndex(1); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-packonline-description"), [](TGalleryContext& c) { return PlanCatalogueGalleryPack(c, "Pack Verão", true); },
    &PlanCatalogueGalleryPackReady, [](QWidget* w) { static_cast<TFramePackCRUD*>(w)->tcPack->setCurrentIndex(2); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-packonline-unavailable"),
    [](TGalleryContext& c) { return PlanCatalogueGalleryPack(c, "Pack Dois Clubes", true); }, &PlanCatalogueGalleryPackReady,
    [](QWidget* w) { static_cast<TFramePackCRUD*>(w)->tcPack->setCurrentIndex(1); })
