// The products area's screens and makers, as the main window opens them and
// as the plan editor hosts the product tab.

#include "Frame.AuthorizedUserQuivSetting.h"
#include "Frame.DrinkMc.CRUD.h"
#include "Frame.Inventory.h"
#include "Frame.OthProd.CRUD.h"
#include "Frame.OthProdAndPerProdSearch.h"
#include "Frame.ProdGT.CRUD.h"
#include "Frame.ProdGTGrp.Search.h"
#include "Frame.ProdGrp.CRUD.h"
#include "Frame.Product.h"
#include "Frame.StockOutSearch.h"
#include "Frame.Supplie.CRUD.h"
#include "Frame.SupplieDoc.CRUD.h"
#include "Frame.SupplieDoc.Search.h"
#include "Frame.WHouse.CRUD.h"
#include "Screen.Factory.h"
#include "iProductTab.h"

namespace {

// The lambda is called on the spot while this file's statics are initialised, so the factory is
// installed without a call from the start-up code. The bool exists only to give that call a
// variable to initialise. Whatever SetFactory writes to must therefore be usable during static
// initialisation.
const bool gProductTabInstalled = [] {
    // Captures nothing, so it depends on no other object's lifetime and may be called at any later
    // time.
    ProductTab::SetFactory([](QWidget* aParent, iObserver* aObserver, QWidget* aParentForPopups) -> iProductTab* {
        // The caller receives the new frame as an iProductTab, so the plan editor can host the tab
        // without including Frame.Product.h.
        return new TFrameProduct(aParent, aObserver, aParentForPopups);
    });
    return true;
}();

}  // namespace

// The name is the key by which a screen is asked for, as the gallery does with "TFrameInventory".
// After the maker come up to three functions: one that takes the opening arguments, one that
// reloads after a list refresh and one that returns the id of the record being edited; {} leaves a
// place empty. Their static_casts are unchecked, so each must name the class that its own maker
// creates.
VANTOR_SCREEN(
    QStringLiteral("TFrameProdGTCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameProdGTCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameProdGTCRUD&>(f).ProdGTId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameProdGrpCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameProdGrpCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameProdGrpCRUD&>(f).ProdGrpId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameProdGTGprSearch"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* {
        // Takes no record. Its refresh function is the only one here that uses the refresh data:
        // it passes on TabIndex, while the other lists reload without looking at it.
        return new TFrameProdGTGprSearch(h.Container, h.DestroyFrame, h.FrameShortcut);
    },
    {}, [](TfrFrame& f, const TListRefresh& r) { static_cast<TFrameProdGTGprSearch&>(f).RefreshFrame(r.TabIndex); })

VANTOR_SCREEN(
    QStringLiteral("TFrameOthProdCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameOthProdCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameOthProdCRUD&>(f).OthProdId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameOthProdAndPerProdSearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        // Both arguments are looked up by text, so a misspelt key in a caller is not noticed by
        // the compiler. Opening and refreshing later make the same RefreshFrame call.
        return new TFrameOthProdAndPerProdSearch(h.Container, h.DestroyFrame, a.Value(QStringLiteral("TableName")).toString(),
                                                 h.FrameShortcut, {}, a.Value(QStringLiteral("ConfigureForSmallSearch")).toBool());
    },
    [](TfrFrame& f, const TScreenArgs&) { static_cast<TFrameOthProdAndPerProdSearch&>(f).RefreshFrame(QString()); },
    [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameOthProdAndPerProdSearch&>(f).RefreshFrame(QString()); })

VANTOR_SCREEN(
    QStringLiteral("TFrameSupplieDocSearch"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameSupplieDocSearch(h.Container, h.DestroyFrame, h.FrameShortcut); },
    {}, [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameSupplieDocSearch&>(f).Refresh(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameSupplieDocCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        // SetTitle is handed over as it is, so the title is whatever the frame sends; the supplier
        // editor below puts its caption in front.
        return new TFrameSupplieDocCRUD(h.Container, a.Record(), h.DestroyFrame, h.SetTitle);
    },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameSupplieDocCRUD&>(f).DocumenId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameSupplieCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        // Copied because h is only a reference for the duration of this call, while the frame may
        // set its title long afterwards. Capturing h itself would leave the callback with a
        // dangling reference.
        auto setTitle = h.SetTitle;
        // A text of " 12" becomes Caption followed by " 12"; no separator is added, so the frame
        // has to send its own. The test inside is needed because a host may leave SetTitle unset:
        // the gallery's assigns only FrameShortcut.
        return new TFrameSupplieCRUD(h.Container, a.Record(), h.DestroyFrame, h.FrameShortcut, [setTitle](const QString& aText) {
            if (setTitle) setTitle(TFrameSupplieCRUD::Caption + aText);
        });
    },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameSupplieCRUD&>(f).SupplieId(); })

// Stock: the inventory, the stock-outs, warehouses, drink machines and their cards.
VANTOR_SCREEN(
    QStringLiteral("TFrameInventory"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameInventory(h.Container, h.DestroyFrame, h.FrameShortcut); })

VANTOR_SCREEN(
    QStringLiteral("TFrameStockOutSearch"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameStockOutSearch(h.Container, h.FrameShortcut); },
    {}, [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameStockOutSearch&>(f).Refresh(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameWhouseCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameWhouseCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameWhouseCRUD&>(f).WHouseId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameDrinkMcCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameDrinkMcCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameDrinkMcCRUD&>(f).DrinkMcId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameAuthorizedUserQuivSetting"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameAuthorizedUserQuivSetting(h.Container, h.DestroyFrame); },
    [](TfrFrame& f, const TScreenArgs&) { static_cast<TFrameAuthorizedUserQuivSetting&>(f).Refresh(); })
