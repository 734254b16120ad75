// The products area in the gallery, every screen made by the program's
// factory: the products and plans lists (loaded, the filters, the plans'
// columns and tolerance, empty, an error), the product picker, the product
// editor on each tab with its picker, club chooser and removal question, the
// family and sub-family editors, and the families lists with a deletion.

#include "DB.Schema.h"
#include "Frame.OthProd.CRUD.h"
#include "Frame.OthProdAndPerProdSearch.h"
#include "Frame.ProdAss.h"
#include "Frame.ProdClu.h"
#include "Frame.ProdGT.CRUD.h"
#include "Frame.ProdGTGrp.Search.h"
#include "Frame.ProdGrp.CRUD.h"
#include "Frame.Product.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Gallery.h"
#include "Grid.Model.h"
#include "Screen.Factory.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.OthProdAndPerProd.Search.h"
#include "ViewModel.ProdGTGrp.Search.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Common start of the product shots: false when the sign-in fails, and the callers then return no
// widget.
bool ProductsGallerySignIn(TGalleryContext& c) {
    if (!c.SignIn()) return false;
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // Without a positive club id in the settings, club 1 is taken; a club already set is kept.
    if (settings.ClubId() <= 0) settings.SetClubId(1);
    return true;
}

// The idle test handed to the shots of this area: it holds once the task runner has no task
// outstanding, so lists and editors have finished their reads.
bool ProductsGalleryIdle(QWidget*) { return TTaskRunner::Outstanding() == 0; }

// A screen as the main window makes it.
QWidget* ProductsGalleryScreen(TGalleryContext& c, const char* aScreen, const TScreenArgs& aArgs) {
    // Callers that look up a record sign in before the lookup, so for them this is a second
    // sign-in; the others rely on this one.
    if (!ProductsGallerySignIn(c)) return nullptr;
    const TScreenEntry* entry = TScreenFactory::Find(QString::fromLatin1(aScreen));
    if (!entry) {
        // An unregistered screen name is reported as the shot's failure, and the null result stops
        // the callers from touching a widget.
        c.Fail(QStringLiteral("%1 não está registado.").arg(QLatin1String(aScreen)));
        return nullptr;
    }
    TScreenHost host;
    // A handler that does nothing, so a screen that asks for a shortcut has something to call
    // while no main window is there.
    host.FrameShortcut = [](TDBObject*) {};
    TfrFrame* f = entry->Make(host, aArgs);
    // The screens share one size, which keeps their pictures comparable; a factory that makes
    // nothing passes its null on.
    if (f) f->resize(TGallery::ShotSize);
    return f;
}

// One screen serves both lists: the table name, TOthProd or TPerProd, selects the products or the
// plans, and aSmall turns on the small search used for the picker.
QWidget* ProductsGalleryList(TGalleryContext& c, const char* aTable, bool aSmall = false) {
    TScreenArgs args;
    args.Set(QStringLiteral("TableName"), QString::fromLatin1(aTable)).Set(QStringLiteral("ConfigureForSmallSearch"), aSmall);
    return ProductsGalleryScreen(c, "TFrameOthProdAndPerProdSearch", args);
}

// An unchecked cast: pass only widgets that came from ProductsGalleryList.
TFrameOthProdAndPerProdSearch* ProductsGalleryAsList(QWidget* w) { return static_cast<TFrameOthProdAndPerProdSearch*>(w); }

// Opens the product editor on the product with this code, or on a new one when aCode is null. The
// editor gets a record that carries just an id, 0 for a new product.
QWidget* ProductsGalleryProduct(TGalleryContext& c, const char* aCode, int aTab) {
    if (!ProductsGallerySignIn(c)) return nullptr;
    TOthProd record;
    if (aCode) {
        TViewModelOthProdAndPerProdSearch search(QStringLiteral("TOthProd"));
        TViewModelOthProdAndPerProdSearch::TFilter filter;
        filter.Text = QString::fromLatin1(aCode);
        // Inactive products are included, so a demo product still turns up after being switched
        // off.
        filter.IncludeInactive = true;
        bool done = false;
        // The search answers later through the callback, which writes to the local flag; the wait
        // below keeps this function, and so the flag, in place meanwhile.
        search.GetAllByGenericFilter(filter, [&done](const QString&) { done = true; });
        TGallery::Settle([&done] { return done; }, 20000);
        // The filter is a text search and may return other products too, so the code is compared
        // exactly: for TSHIRT, a row coded TSHIRT2 would be passed over. If two rows were equal,
        // the last would give the id.
        for (const TObjGenericProductData& r : search.Rows())
            if (r.ProductCode == QLatin1String(aCode)) record.SetId(r.Id);
        // The id is still 0 when no row matched, when the search failed or when the wait ran out.
        // Going on would open a new product under the name of an existing one, so the shot fails
        // instead.
        if (record.Id() == 0) {
            c.Fail(QStringLiteral("O produto %1 não existe.").arg(QLatin1String(aCode)));
            return nullptr;
        }
    }
    TScreenArgs args;
    args.SetRecord(&record);
    QWidget* w = ProductsGalleryScreen(c, "TFrameOthProdCRUD", args);
    // The tab is left on the widget as a property, because the step that runs later receives the
    // widget and nothing else.
    if (w) w->setProperty("galleryTab", aTab);
    return w;
}

// Reads back the tab stored by ProductsGalleryProduct. It runs as a later step of the shot, and
// the widget must be the product editor.
void ProductsGalleryTab(QWidget* w) { static_cast<TFrameOthProdCRUD*>(w)->tcTabs->setCurrentIndex(w->property("galleryTab").toInt()); }

// A family or sub-family of the demo by its designation (empty: a new one).
template <typename T>
QWidget* ProductsGalleryGroupEditor(TGalleryContext& c, const char* aScreen, const char* aName) {
    // Works as the product lookup does, for the record type the editor takes: TProdGT for a
    // family, TProdGrp for a sub-family. The type must fit the screen named in aScreen.
    if (!ProductsGallerySignIn(c)) return nullptr;
    T record;
    // A null name skips the lookup and leaves the id at 0, which gives the editor a new record.
    if (aName) {
        TViewModelProdGTGrpSearch lists;
        bool done = false;
        lists.GetProdGTByDescription(QString(), [&done](const QString&) { done = true; });
        TGallery::Settle([&done] { return done; }, 20000);
        // The designation is compared whole, as UTF-8, with the rows of the families list; the
        // last equal row gives the id.
        for (int i = 0; i < lists.ProdGTCount(); ++i)
            if (lists.ProdGTAt(i)->Description() == QString::fromUtf8(aName)) record.SetId(lists.ProdGTAt(i)->Id());
        // An id of 0 after the lookup means the family was not found, and the shot fails rather
        // than show an empty editor.
        if (record.Id() == 0) {
            c.Fail(QStringLiteral("A família %1 não existe.").arg(QString::fromUtf8(aName)));
            return nullptr;
        }
    }
    TScreenArgs args;
    args.SetRecord(&record);
    return ProductsGalleryScreen(c, aScreen, args);
}

// The families screen takes no arguments, so the wanted tab, 0 for families or 1 for sub-families,
// travels as a property until ProductsGalleryFamiliesTab reads it.
QWidget* ProductsGalleryFamilies(TGalleryContext& c, int aTab) {
    QWidget* w = ProductsGalleryScreen(c, "TFrameProdGTGprSearch", {});
    if (w) w->setProperty("galleryTab", aTab);
    return w;
}

void ProductsGalleryFamiliesTab(QWidget* w) {
    static_cast<TFrameProdGTGprSearch*>(w)->tcProdGTGrp->setCurrentIndex(w->property("galleryTab").toInt());
}

}  // namespace

// ---------------------------------------------------------------- the lists

VANTOR_GALLERY_SHOT(QStringLiteral("products-list-products"), [](TGalleryContext& c) { return ProductsGalleryList(c, "TOthProd"); },
                    &ProductsGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("products-list-plans"), [](TGalleryContext& c) { return ProductsGalleryList(c, "TPerProd"); },
                    &ProductsGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("products-list-filters"), [](TGalleryContext& c) { return ProductsGalleryList(c, "TOthProd"); },
                    &ProductsGalleryIdle, [](QWidget* w) { ProductsGalleryAsList(w)->btnFilter->click(); })
VANTOR_GALLERY_SHOT(QStringLiteral("products-list-columns"), [](TGalleryContext& c) { return ProductsGalleryList(c, "TPerProd"); },
                    &ProductsGalleryIdle, [](QWidget* w) { ProductsGalleryAsList(w)->btnFilter->click(); })
VANTOR_GALLERY_SHOT(QStringLiteral("products-list-tolerance"), [](TGalleryContext& c) { return ProductsGalleryList(c, "TPerProd"); },
                    &ProductsGalleryIdle, [](QWidget* w) {
                        auto* f = ProductsGalleryAsList(w);
                        TGridModel* m = f->ViewModel()->adsProducts();
                        // Ticks the first three rows through the model, as a click on their check
                        // boxes in column 0 would. The row count also bounds the loop: a list of
                        // two rows has both ticked.
                        for (int row = 0; row < 3 && row < m->RowCount(); ++row)
                            m->setData(m->index(row, 0), Qt::Checked, Qt::CheckStateRole);
                        // The rows are ticked first because this button's menu acts on the
                        // selection; the tolerance entry is clicked once the menu is open.
                        f->btnSelected->click();
                        f->lbiTolerance->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-list-empty"), [](TGalleryContext& c) { return ProductsGalleryList(c, "TOthProd"); },
                    &ProductsGalleryIdle, [](QWidget* w) { ProductsGalleryAsList(w)->RefreshFrame(QStringLiteral("nada com este nome")); })
// A sort the server does not know: its refusal in the error popup.
VANTOR_GALLERY_SHOT(QStringLiteral("products-list-error"), [](TGalleryContext& c) { return ProductsGalleryList(c, "TOthProd"); },
                    &ProductsGalleryIdle, [](QWidget* w) {
                        auto* f = ProductsGalleryAsList(w);
                        // The button's id in its group becomes 9 before it is checked and the list
                        // refreshed, so the refresh finds 9 as the chosen sort. Only this screen's
                        // own button group is changed.
                        f->rbSortCode->group()->setId(f->rbSortCode, 9);
                        f->rbSortCode->setChecked(true);
                        f->RefreshFrame(QString());
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-picker-list"), [](TGalleryContext& c) { return ProductsGalleryList(c, "TOthProd", true); },
                    &ProductsGalleryIdle, [](QWidget* w) { ProductsGalleryAsList(w)->RefreshFrame(QStringLiteral("a")); })

// ---------------------------------------------------------------- the product editor

VANTOR_GALLERY_SHOT(QStringLiteral("products-product-new-wizard"), [](TGalleryContext& c) { return ProductsGalleryProduct(c, nullptr, 0); },
                    &ProductsGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("products-product-general"), [](TGalleryContext& c) { return ProductsGalleryProduct(c, "TSHIRT", 0); },
                    &ProductsGalleryIdle, &ProductsGalleryTab)
VANTOR_GALLERY_SHOT(QStringLiteral("products-product-stock"), [](TGalleryContext& c) { return ProductsGalleryProduct(c, "TSHIRT", 1); },
                    &ProductsGalleryIdle, &ProductsGalleryTab)
VANTOR_GALLERY_SHOT(QStringLiteral("products-product-associated"),
                    [](TGalleryContext& c) { return ProductsGalleryProduct(c, "TSHIRT", 2); }, &ProductsGalleryIdle, &ProductsGalleryTab)
VANTOR_GALLERY_SHOT(QStringLiteral("products-product-associated-picker"),
                    [](TGalleryContext& c) { return ProductsGalleryProduct(c, "TSHIRT", 2); }, &ProductsGalleryIdle, [](QWidget* w) {
                        // The associated products' tab is brought to the front first, so the
                        // picker opens over the tab it belongs to.
                        ProductsGalleryTab(w);
                        static_cast<TFrameOthProdCRUD*>(w)->frmProdAss->btnAdd->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-product-club-chooser"),
                    [](TGalleryContext& c) { return ProductsGalleryProduct(c, "TSHIRT", 0); }, &ProductsGalleryIdle, [](QWidget* w) {
                        ProductsGalleryTab(w);
                        // The chooser is opened from the clubs part of the general tab, which is
                        // why tab 0 is selected first.
                        static_cast<TFrameOthProdCRUD*>(w)->frmProduct->ProdClu()->btnNewClub->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-product-remove-club"),
                    [](TGalleryContext& c) { return ProductsGalleryProduct(c, "TSHIRT", 0); }, &ProductsGalleryIdle, [](QWidget* w) {
                        ProductsGalleryTab(w);
                        // Asks to remove the first club row, which brings up the question; the
                        // step ends there and does not answer it.
                        static_cast<TFrameOthProdCRUD*>(w)->frmProduct->ProdClu()->RemoveRowClick(0);
                    })

// ---------------------------------------------------------------- families and sub-families

VANTOR_GALLERY_SHOT(QStringLiteral("products-family-new"),
                    [](TGalleryContext& c) { return ProductsGalleryGroupEditor<TProdGT>(c, "TFrameProdGTCRUD", nullptr); },
                    &ProductsGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("products-family-existing"),
                    [](TGalleryContext& c) { return ProductsGalleryGroupEditor<TProdGT>(c, "TFrameProdGTCRUD", "Bar"); },
                    &ProductsGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("products-subfamily-new"),
                    [](TGalleryContext& c) { return ProductsGalleryGroupEditor<TProdGrp>(c, "TFrameProdGrpCRUD", nullptr); },
                    &ProductsGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("products-subfamily-family-picker"),
                    [](TGalleryContext& c) { return ProductsGalleryGroupEditor<TProdGrp>(c, "TFrameProdGrpCRUD", nullptr); },
                    &ProductsGalleryIdle,
                    [](QWidget* w) { static_cast<TFrameProdGrpCRUD*>(w)->ffrmSmallSearchProdGTId.Button->btnObjctId->click(); })
VANTOR_GALLERY_SHOT(QStringLiteral("products-families-families"), [](TGalleryContext& c) { return ProductsGalleryFamilies(c, 0); },
                    &ProductsGalleryIdle, &ProductsGalleryFamiliesTab)
VANTOR_GALLERY_SHOT(QStringLiteral("products-families-subfamilies"), [](TGalleryContext& c) { return ProductsGalleryFamilies(c, 1); },
                    &ProductsGalleryIdle, &ProductsGalleryFamiliesTab)
VANTOR_GALLERY_SHOT(QStringLiteral("products-families-delete"), [](TGalleryContext& c) { return ProductsGalleryFamilies(c, 0); },
                    &ProductsGalleryIdle, [](QWidget* w) {
                        auto* f = static_cast<TFrameProdGTGprSearch*>(w);
                        TGridModel* m = f->ViewModel()->adsProdGT();
                        // Ticks the first family so that the deletion has something to act on.
                        // With an empty list nothing is ticked, yet the two clicks below still
                        // happen.
                        if (m->RowCount() > 0) m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole);
                        f->btnSelected->click();
                        f->lbiDelete->click();
                    })
