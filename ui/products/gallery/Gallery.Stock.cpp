// The stock screens in the gallery, made by the program's factory: the
// inventory (its options, a warehouse's inventory, a product's movements,
// the export drawer, the PDF in the preview, no warehouse chosen, an empty
// inventory), the stock-outs (loaded, the filters, empty), the warehouse
// and drink-machine editors and the drink machine's cards.

#include "DB.Schema.h"
#include "Frame.AuthorizedUserQuivSetting.h"
#include "Frame.DrinkMc.CRUD.h"
#include "Frame.Inventory.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Frame.StockOutSearch.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Ui.GlyphButton.h"
#include "Lists.Ui.h"
#include "Screen.Factory.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Inventory.h"
#include "ViewModel.StockOutSearch.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

// Hands TGallery::Settle a condition that holds once TTaskRunner has no task outstanding. The
// shots call it after a click or refresh that starts a search, because the next step may read rows
// that are not in the grid until the task has ended.
void StockGallerySettle() { TGallery::Settle([] { return TTaskRunner::Outstanding() == 0; }, 30000); }

// Makes the frame registered under aScreen; the name has to match a VANTOR_SCREEN entry letter for
// letter. aRecord travels on as a plain pointer, so the editors' shots below keep their records in
// static storage. The default nullptr suits the screens that open without a record.
TfrFrame* StockGalleryMake(TGalleryContext& c, const char* aScreen, TDBObject* aRecord = nullptr) {
    // Signing in comes before the choice of company and the making of the frame. On failure the
    // caller gets nullptr, which a maker has to allow for before it calls the frame.
    if (!c.SignIn()) return nullptr;
    // The inventory and the lookups are the working company's.
    GalleryScreens::UseFirstClub();
    TScreenHost host;
    // An empty function rather than an unset one: a frame that calls the shortcut finds something
    // to call, and no other screen opens over the shot.
    host.FrameShortcut = [](TDBObject*) {};
    TScreenArgs args;
    args.SetRecord(aRecord);
    // Gives nullptr as well when the widget that was made is not a TfrFrame.
    return qobject_cast<TfrFrame*>(GalleryScreens::Make(c, QString::fromLatin1(aScreen), host, args));
}

// Unchecked cast, valid only in shots whose maker asks for "TFrameInventory".
TFrameInventory* AsInventory(QWidget* w) { return static_cast<TFrameInventory*>(w); }

// The inventory of every warehouse, every row or only the stock above zero.
void StockGalleryCalculate(QWidget* w, bool aTotal, int aDaysAgo = 0) {
    // The warehouse, the date and the kind of stock are set first and the results button is
    // clicked last, so that the search starts with all three in place.
    auto* f = AsInventory(w);
    f->WHousePicker()->Picked(TViewModelInventory::All, QStringLiteral("Todos"));
    // 0 days ago is today. The empty inventory passes 3650, about ten years back, to get a date
    // from before there was any stock.
    f->deDate()->setDate(QDate::currentDate().addDays(-aDaysAgo));
    (aTotal ? f->rbTotal() : f->rbPositive())->click();
    // This is the options' button; the export drawer has a btnResults of its own under
    // lytExport().
    f->lytOptions()->btnResults()->click();
    // Callers go straight on to the grid's rows, so the search has to be over on return.
    StockGallerySettle();
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("products-inventory-options"),
                    [](TGalleryContext& c) -> QWidget* { return StockGalleryMake(c, "TFrameInventory"); })
VANTOR_GALLERY_SHOT(QStringLiteral("products-inventory-loaded"),
                    [](TGalleryContext& c) -> QWidget* { return StockGalleryMake(c, "TFrameInventory"); }, {},
                    [](QWidget* w) { StockGalleryCalculate(w, true); })
VANTOR_GALLERY_SHOT(QStringLiteral("products-inventory-movements"),
                    [](TGalleryContext& c) -> QWidget* { return StockGalleryMake(c, "TFrameInventory"); }, {},
                    [](QWidget* w) {
                        // With aTotal false only stock above zero is listed, which keeps products
                        // without stock out of the first row used below.
                        StockGalleryCalculate(w, false);
                        auto* f = AsInventory(w);
                        // Emits the grid's own signal for row 0 and its "IdLink" column, as a
                        // click on that link would. Without rows there is no row 0 to name, and
                        // the shot then shows the inventory without movements.
                        if (f->grdData()->HasDataRows()) emit f->grdData()->LinkClicked(0, QStringLiteral("IdLink"), QString());
                        // A second wait, this time for the movements that the link asks for.
                        StockGallerySettle();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-inventory-export"),
                    [](TGalleryContext& c) -> QWidget* { return StockGalleryMake(c, "TFrameInventory"); }, {},
                    [](QWidget* w) {
                        StockGalleryCalculate(w, false);
                        auto* f = AsInventory(w);
                        // The type is chosen before the drawer opens, so the shot shows the drawer
                        // with CSV selected. The click that follows only opens the panel; no
                        // export is started, hence no wait after it.
                        f->ChooseExportType(int(TExportType::etCSV2_01), QStringLiteral("CSV (Versão 2_01)"));
                        f->btnExportPanel()->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-inventory-preview"),
                    [](TGalleryContext& c) -> QWidget* { return StockGalleryMake(c, "TFrameInventory"); }, {},
                    [](QWidget* w) {
                        StockGalleryCalculate(w, false);
                        auto* f = AsInventory(w);
                        // Type and average option both have to be set before the drawer's results
                        // button is clicked, since that click produces the document.
                        f->ChooseExportType(int(TExportType::etPDF), QStringLiteral("PDF"));
                        f->rbAverage()->click();
                        // The button under lytExport(), not the one under lytOptions(), which
                        // would run the inventory search again.
                        f->lytExport()->btnResults()->click();
                        StockGallerySettle();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-inventory-nowarehouse"),
                    [](TGalleryContext& c) -> QWidget* { return StockGalleryMake(c, "TFrameInventory"); }, {},
                    [](QWidget* w) { AsInventory(w)->lytOptions()->btnResults()->click(); })
VANTOR_GALLERY_SHOT(QStringLiteral("products-inventory-empty"),
                    [](TGalleryContext& c) -> QWidget* { return StockGalleryMake(c, "TFrameInventory"); }, {},
                    [](QWidget* w) { StockGalleryCalculate(w, false, 3650); })

VANTOR_GALLERY_SHOT(QStringLiteral("products-stockouts-loaded"),
                    [](TGalleryContext& c) -> QWidget* { return StockGalleryMake(c, "TFrameStockOutSearch"); }, {},
                    [](QWidget* w) {
                        auto* f = static_cast<TFrameStockOutSearch*>(w);
                        // Every club is picked and the stock value entered before Refresh(), which
                        // is called here directly instead of through a button.
                        f->ClubPicker()->Picked(TViewModelStockOutSearch::All, QStringLiteral("Todos"));
                        f->edStock()->setValue(15);
                        f->Refresh();
                        StockGallerySettle();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-stockouts-filters"),
                    [](TGalleryContext& c) -> QWidget* { return StockGalleryMake(c, "TFrameStockOutSearch"); }, {},
                    [](QWidget* w) { static_cast<TFrameStockOutSearch*>(w)->mtvFilter()->Open(); })
VANTOR_GALLERY_SHOT(QStringLiteral("products-stockouts-empty"),
                    [](TGalleryContext& c) -> QWidget* { return StockGalleryMake(c, "TFrameStockOutSearch"); }, {},
                    [](QWidget* w) {
                        auto* f = static_cast<TFrameStockOutSearch*>(w);
                        // A value so far below zero that no product's stock is expected to reach
                        // it, which leaves the list empty; the loaded shot uses 15.
                        f->edStock()->setValue(-100000);
                        f->Refresh();
                        StockGallerySettle();
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("products-warehouse-new"), [](TGalleryContext& c) -> QWidget* {
                        // Static, because the frame is given the record's address and is still in
                        // use after this function returns. No id is set, which makes it a new
                        // warehouse.
                        static TWHouse fresh;
                        return StockGalleryMake(c, "TFrameWhouseCRUD", &fresh);
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-warehouse-existing"), [](TGalleryContext& c) -> QWidget* {
                        static TWHouse existing;
                        // The id is set before the frame is made, and nothing else is filled in
                        // here. Setting it again on a later call changes nothing.
                        existing.SetId(1);
                        return StockGalleryMake(c, "TFrameWhouseCRUD", &existing);
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-drinkmc-new"), [](TGalleryContext& c) -> QWidget* {
                        // Each lambda has its own static record, so this one is not the object
                        // that the "required" shot tries to save.
                        static TDrinkMc fresh;
                        return StockGalleryMake(c, "TFrameDrinkMcCRUD", &fresh);
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-drinkmc-existing"), [](TGalleryContext& c) -> QWidget* {
                        static TDrinkMc existing;
                        existing.SetId(1);
                        return StockGalleryMake(c, "TFrameDrinkMcCRUD", &existing);
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-drinkmc-required"),
                    [](TGalleryContext& c) -> QWidget* {
                        // Left without any values, so that the click on save in the step below
                        // meets an untouched record.
                        static TDrinkMc fresh;
                        return StockGalleryMake(c, "TFrameDrinkMcCRUD", &fresh);
                    },
                    {}, [](QWidget* w) { static_cast<TFrameDrinkMcCRUD*>(w)->frmMenuOptions->btnSave->click(); })
VANTOR_GALLERY_SHOT(QStringLiteral("products-quivcards-loaded"),
                    [](TGalleryContext& c) -> QWidget* {
                        // A static_cast of nullptr stays nullptr, so the test below covers a
                        // failed sign-in too.
                        auto* f = static_cast<TFrameAuthorizedUserQuivSetting*>(StockGalleryMake(c, "TFrameAuthorizedUserQuivSetting"));
                        if (f) f->Refresh();
                        return f;
                    },
                    {}, [](QWidget* w) { static_cast<TfrFrame*>(w)->AutoHideDialog(); })
VANTOR_GALLERY_SHOT(QStringLiteral("products-quivcards-remove"),
                    [](TGalleryContext& c) -> QWidget* {
                        auto* f = static_cast<TFrameAuthorizedUserQuivSetting*>(StockGalleryMake(c, "TFrameAuthorizedUserQuivSetting"));
                        if (f) f->Refresh();
                        return f;
                    },
                    {},
                    [](QWidget* w) {
                        auto* f = static_cast<TFrameAuthorizedUserQuivSetting*>(w);
                        f->AutoHideDialog();
                        // Without cards there is no button to click, and the shot shows the empty
                        // list.
                        if (f->lstCards()->count() == 0) return;
                        // Only the first card is used. itemWidget() returns nullptr for an item
                        // without a widget, and the button is found by its object name
                        // "btnRemove", so renaming it in the row would make this step do nothing.
                        if (QWidget* row = f->lstCards()->itemWidget(f->lstCards()->item(0)))
                            if (auto* b = row->findChild<QAbstractButton*>(QStringLiteral("btnRemove"))) b->click();
                    })

