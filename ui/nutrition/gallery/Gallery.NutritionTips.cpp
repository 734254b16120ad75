// Recommendations, standard recommendations, the nutrition models list and
// the tips and recipes of the member app in the gallery, built by the
// program's own screen factory (the recommendations tab in a plain host, as
// the nutrition record hosts it), at 10:15 of the seed's day.

#include "DB.Client.Member.h"
#include "DB.Client.NutFeed.h"
#include "DB.Client.NutTStd.h"
#include "DB.Schema.h"
#include "Frame.NutFeed.Search.h"
#include "Frame.NutTMbr.CRUD.h"
#include "Frame.NutTStd.Search.h"
#include "Frame.NutritionModel.Search.h"
#include "SysVarRestConnection.h"
#include "Gallery.h"
#include "Gallery.Screens.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.NutTStd.Search.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Sets up gallery shots of the recommendations tab, the standard-recommendation editor, the tips
// and recipes and the models list. Registered screens go through one template builder that asks
// the factory; the recommendations tab is constructed directly. Both builders sign in, hold the
// clock while the frame is made, then release it, so the actions that open pickers, switch tabs or
// force an error run on the normal clock.
void GalleryNutTipsClock() { GalleryScreens::SeedClock(); }

// TFrame is the type the caller needs: the concrete frame for the lists, or the base TfrFrame for
// editors that the shots don't touch further. The result is nullptr if the factory gives none or a
// frame of another type.
template <typename TFrame>
TFrame* GalleryNutTipsScreen(TGalleryContext& c, const QString& aScreen, TDBObject* aRecord) {
    if (!c.SignIn()) return nullptr;
    GalleryNutTipsClock();
    TScreenHost host;
    // Do-nothing callbacks give the screen something to call where no host window stands around
    // it.
    host.FrameShortcut = [](TDBObject*) {};
    host.SetTitle = [](const QString&) {};
    TScreenArgs args;
    args.SetRecord(aRecord);
    auto* frame = dynamic_cast<TFrame*>(GalleryScreens::Make(c, aScreen, host, args));
    // The clock counted for what the constructor made (a new record's date).
    TDateTime::SetClock({});
    return frame;
}

TFrameNutTMbrCRUD* GalleryNutTipsRecommendations(TGalleryContext& c, const char* aMember) {
    if (!c.SignIn()) return nullptr;
    GalleryNutTipsClock();
    auto* f = new TFrameNutTMbrCRUD(nullptr, nullptr, {});
    f->resize(TGallery::ShotSize);
    // With nullptr the tab stays without a member. A code that finds nobody ends the same way,
    // with no failure reported.
    if (aMember) {
        TDBClientMember members;
        const auto found = members.GetByCustomerCode(QString::fromLatin1(aMember), true);
        if (found) f->RefreshFrame(found);
    }
    // Released only after RefreshFrame, so the clock also covers what that call does before it
    // returns.
    TDateTime::SetClock({});
    return f;
}

// Works on the base class, so it fits any TfrFrame. The picker shots use it to hold their action
// until the tab has finished loading.
bool GalleryNutTipsLoaded(QWidget* w) { return !static_cast<TfrFrame*>(w)->IsLoadingData(); }

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-recommendations-empty"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutTipsRecommendations(c, nullptr); })

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-recommendations-loaded"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutTipsRecommendations(c, "S00004"); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-recommendations-picker-single"),
    [](TGalleryContext& c) -> QWidget* { return GalleryNutTipsRecommendations(c, "S00004"); }, GalleryNutTipsLoaded,
    [](QWidget* w) { static_cast<TFrameNutTMbrCRUD*>(w)->lbiNewNutTStd->trigger(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-recommendations-picker-multiple"),
    [](TGalleryContext& c) -> QWidget* { return GalleryNutTipsRecommendations(c, "S00004"); }, GalleryNutTipsLoaded,
    [](QWidget* w) {
        auto* f = static_cast<TFrameNutTMbrCRUD*>(w);
        // The entry is a nutritionist's; the picker's multiple mode shows here as it would for one.
        f->lbiNewMultiNutTStd->setEnabled(true);
        // Must follow the enabling above: a disabled QAction ignores trigger().
        f->lbiNewMultiNutTStd->trigger();
        if (TFrameNutTStdSearch* picker = f->NutTStdSearch()) {
            TGridModel* m = picker->ViewModel()->Model();
            // Ticks the first and third rows through the model, by the same role a checkbox in the
            // view writes. The row test covers short lists: with 2 rows only row 0 is ticked, with
            // none nothing is.
            for (int row : {0, 2})
                if (row < m->rowCount()) m->setData(m->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        }
    })

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-tstd-new"), [](TGalleryContext& c) -> QWidget* {
    // Static because the editor receives its address and may read it after this function returns.
    static TNutTStd fresh;
    return GalleryNutTipsScreen<TfrFrame>(c, QStringLiteral("TFrameNutTStdCRUD"), &fresh);
})

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-tstd-loaded"), [](TGalleryContext& c) -> QWidget* {
    // The search below needs the session before GalleryNutTipsScreen signs in itself.
    if (!c.SignIn()) return nullptr;
    static TNutTStd stored;
    TDBClientNutTStd client;
    // The first match becomes the record shown, so the demo data must keep a recommendation that
    // this text finds.
    const auto all = client.GetByDescription(QStringLiteral("Reduza"), -9999999);
    if (!all || all->IsEmpty()) {
        c.Fail(QStringLiteral("sem recomendações-padrão"));
        return nullptr;
    }
    // Only the id is copied, so the record doesn't depend on the local client or its list.
    stored.SetId(all->At(0)->Id());
    return GalleryNutTipsScreen<TfrFrame>(c, QStringLiteral("TFrameNutTStdCRUD"), &stored);
})

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-feed-tips"), [](TGalleryContext& c) -> QWidget* {
    return GalleryNutTipsScreen<TFrameNutFeedSearch>(c, QStringLiteral("TFrameNutFeedSearch"), nullptr);
})

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-feed-recipes"),
    [](TGalleryContext& c) -> QWidget* { return GalleryNutTipsScreen<TFrameNutFeedSearch>(c, QStringLiteral("TFrameNutFeedSearch"), nullptr); },
    {}, [](QWidget* w) { static_cast<TFrameNutFeedSearch*>(w)->tcMaster->setCurrentIndex(1); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-feed-help"),
    [](TGalleryContext& c) -> QWidget* { return GalleryNutTipsScreen<TFrameNutFeedSearch>(c, QStringLiteral("TFrameNutFeedSearch"), nullptr); },
    {}, [](QWidget* w) { static_cast<TFrameNutFeedSearch*>(w)->btnInfo->click(); })

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-feed-tip-new"), [](TGalleryContext& c) -> QWidget* {
    static TNutFeed fresh;
    // The type is set before the screen is made, since the record is all that tells the editor
    // whether this is a tip or a recipe.
    fresh.SetNutFeedTypeId(int(TNutFeedType::nftTip));
    return GalleryNutTipsScreen<TfrFrame>(c, QStringLiteral("TFrameNutFeedCRUD"), &fresh);
})

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-feed-recipe-loaded"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    static TNutFeed stored;
    TDBClientNutFeed client;
    // Searches recipes only, so a tip with the same word can't be picked.
    const auto recipes = client.GetByDescription(QStringLiteral("aveia"), int(TNutFeedType::nftRecipe));
    if (!recipes || recipes->IsEmpty()) {
        c.Fail(QStringLiteral("sem receitas"));
        return nullptr;
    }
    stored.SetId(recipes->At(0)->Id());
    // Set along with the id, to match the type used in the search.
    stored.SetNutFeedTypeId(int(TNutFeedType::nftRecipe));
    return GalleryNutTipsScreen<TfrFrame>(c, QStringLiteral("TFrameNutFeedCRUD"), &stored);
})

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-models-plans"), [](TGalleryContext& c) -> QWidget* {
    // Opens without a record or an action, so the list shows the tab it starts on.
    return GalleryNutTipsScreen<TFrameNutritionModelSearch>(c, QStringLiteral("TFrameNutritionModelSearch"), nullptr);
})

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-models-recommendations"),
    [](TGalleryContext& c) -> QWidget* {
        return GalleryNutTipsScreen<TFrameNutritionModelSearch>(c, QStringLiteral("TFrameNutritionModelSearch"), nullptr);
    },
    {}, [](QWidget* w) { static_cast<TFrameNutritionModelSearch*>(w)->tcMaster->setCurrentIndex(1); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-models-mealtypes"),
    [](TGalleryContext& c) -> QWidget* {
        return GalleryNutTipsScreen<TFrameNutritionModelSearch>(c, QStringLiteral("TFrameNutritionModelSearch"), nullptr);
    },
    {}, [](QWidget* w) { static_cast<TFrameNutritionModelSearch*>(w)->tcMaster->setCurrentIndex(2); })

// A list request that fails: the server is out of reach for the reload.
VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-models-error"),
    [](TGalleryContext& c) -> QWidget* {
        return GalleryNutTipsScreen<TFrameNutritionModelSearch>(c, QStringLiteral("TFrameNutritionModelSearch"), nullptr);
    },
    {},
    [](QWidget* w) {
        auto& rest = TSysVarRestConnection::GetInstance();
        // Read before the change below, so the real port can be put back.
        const int port = rest.Port();
        // The connection is one shared instance, so the change reaches every request made through
        // it until the port is restored.
        rest.SetPort(1);
        auto* f = static_cast<TFrameNutritionModelSearch*>(w);
        f->LoadData();
        // The port is captured by value, so a later LoadFinished just sets the same number again.
        // With f as context, the connection ends when the frame is destroyed.
        QObject::connect(f, &TFrameNutritionModelSearch::LoadFinished, f, [port] { TSysVarRestConnection::GetInstance().SetPort(port); });
    })
