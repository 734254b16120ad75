// The purchases in the gallery, made by the program's factory: the supplier
// document editor (a new purchase asking for its supplier, with lines, a line
// being edited, the payment conditions, a withholding, the configuration
// panel, the cancellation panel, a cancelled document, no local options),
// the supplier documents list (loaded, filters, the "Novo" menu, empty) and
// the supplier editor (new, general, payment data, current account, a
// document's detail).

#include "DB.Client.DocSct.h"
#include "DB.Schema.h"
#include "Frame.EntityDocumen.h"
#include "Frame.Supplie.CRUD.h"
#include "Frame.SupplieDoc.CRUD.h"
#include "Frame.SupplieDoc.Search.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"
#include "ViewModel.SupplieDoc.CRUD.h"
#include "ViewModel.SupplieDoc.Search.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The idle test of these shots: true when the task runner has nothing outstanding.
bool PurchasesGalleryIdle(QWidget*) { return TTaskRunner::Outstanding() == 0; }

// Used inside a step, where the next action depends on what the last one started: it waits for the
// outstanding tasks, up to a limit, before the step goes on.
void PurchasesGallerySettle() { TGallery::Settle([] { return TTaskRunner::Outstanding() == 0; }, 20000); }

// Signed in, with the local options naming the club's first series and the purchase type.
bool PurchasesGallerySignIn(TGalleryContext& c, bool aOptions = true) {
    if (!c.SignIn()) return false;
    auto& s = TSysVarSettingsVantor::GetInstance();
    // Done before the series are looked up, since the search below matches them against this club.
    if (s.ClubId() <= 0) s.SetClubId(1);
    // This value stands for no series. It stays when no options are wanted, when the read gives
    // nothing, or when the club has no enabled series.
    qint32 series = -9999997;
    if (aOptions) {
        TDBClientDocSct client;
        // Takes the first series that is enabled and belongs to the club in the settings; once one
        // is found, the first test keeps later ones from replacing it. A series without a club is
        // passed over.
        if (const auto all = client.GetAll(-1))
            for (const TDocSct* d : *all)
                if (series == -9999997 && d->Enabled() == 1 && d->ClubId() && d->ClubId()->Id() == s.ClubId()) series = qint32(d->Id());
    }
    // Both options are written on every successful sign-in, also when they are not wanted. The
    // settings are shared by all shots, so otherwise a shot without options would show those left
    // by an earlier one.
    s.SetDocumenSectorSupplie(series);
    s.SetDocumenSettingSupplie(aOptions ? -20 : -9999997);
    return true;
}

// Makes a registered screen for a record, which may be null for a screen that needs none, as with
// the documents list. An unknown screen name gives null without a message.
TfrFrame* PurchasesGalleryMake(const char* aScreen, TDBObject* aRecord) {
    const TScreenEntry* entry = TScreenFactory::Find(QString::fromLatin1(aScreen));
    if (!entry) return nullptr;
    TScreenHost host;
    // An empty handler takes the place of the main window's shortcuts.
    host.FrameShortcut = [](TDBObject*) {};
    TScreenArgs args;
    args.SetRecord(aRecord);
    TfrFrame* f = entry->Make(host, args);
    if (f) f->resize(TGallery::ShotSize);
    return f;
}

// The demo's supplier documents of the last year (the list's own view model).
struct TPurchasesGalleryDocs {
    // Ids, with 0 meaning that no such document or supplier was found; callers test for it before
    // using one.
    qint64 Purchase = 0, Cancelled = 0, Supplier = 0;
};

// Runs a real search and picks from its rows a live purchase, that purchase's supplier and a
// cancelled purchase. The ids are copied out, because the rows go with the local view model.
TPurchasesGalleryDocs PurchasesGalleryFind() {
    TPurchasesGalleryDocs found;
    TViewModelSupplieDocSearch vm;
    bool done = false;
    // The seed's day, not today's: the demo's documents lie around it.
    GalleryScreens::SeedClock();
    // Only this reading is taken under the seed's clock. The clock is set back before the search
    // starts, so the rest of the program does not run on the demo's day.
    const TDateTime now = TDateTime::Now();
    TDateTime::SetClock({});
    // The period runs from 400 days before the seed's day to one day after it, without supplier
    // payments. A failed search also ends the wait and leaves the list empty, so all ids stay 0.
    vm.SearchDocumen(now.AddDays(-400), now.AddDays(1), false, [&done](bool, const QString&) { done = true; });
    TGallery::Settle([&done] { return done; }, 20000);
    for (const TDocumen* d : vm.DocumenList()) {
        // Only documents of type -20, the one the shots open as "Compra", are considered; a
        // document without a type is skipped.
        if (!d->DocSettId() || d->DocSettId()->Id() != -20) continue;
        // Status 1 marks a cancelled document. The last cancelled one in the list is kept, while
        // for live purchases the first one is.
        if (d->StatusId() == 1) found.Cancelled = d->Id();
        else if (!found.Purchase) {
            found.Purchase = d->Id();
            // Taken from the same document as the purchase id, so the supplier is sure to have at
            // least one purchase; 0 if the document names none.
            found.Supplier = d->EntityId() ? d->EntityId()->Id() : 0;
        }
    }
    return found;
}

// Opens the editor on a stub of the given type, as the list's "Novo" menu does: id 0 and a type
// with only its id and name.
QWidget* PurchasesGalleryNew(TGalleryContext& c, qint32 aType, const char* aName, bool aOptions = true) {
    if (!PurchasesGallerySignIn(c, aOptions)) return nullptr;
    // Static because the stub points at the type and the screen is handed a pointer to the stub,
    // so both must outlast this call. Every call reuses the two objects, so the id, the name and
    // the link are set again each time.
    static TDocSett type;
    static TInvoice stub;
    type.SetId(aType);
    type.SetName(QString::fromUtf8(aName));
    stub.SetId(0);
    stub.SetDocSettId(&type);
    return PurchasesGalleryMake("TFrameSupplieDocCRUD", &stub);
}

// Opens a purchase already stored in the demo, live or cancelled, by id alone. With no such
// document the shot fails.
QWidget* PurchasesGalleryExisting(TGalleryContext& c, bool aCancelled) {
    if (!PurchasesGallerySignIn(c)) return nullptr;
    const TPurchasesGalleryDocs docs = PurchasesGalleryFind();
    const qint64 id = aCancelled ? docs.Cancelled : docs.Purchase;
    if (!id) {
        c.Fail(QStringLiteral("Não há compras de demonstração."));
        return nullptr;
    }
    // Static so that the record outlasts this call; only the id is replaced between shots.
    static TInvoice record;
    record.SetId(id);
    return PurchasesGalleryMake("TFrameSupplieDocCRUD", &record);
}

// An unchecked cast, for widgets made from the supplier document editor only.
TFrameSupplieDocCRUD* AsDoc(QWidget* w) { return static_cast<TFrameSupplieDocCRUD*>(w); }

// A purchase with its supplier and two lines, as a user enters them.
void PurchasesGalleryFill(QWidget* w, bool aOpenLine) {
    auto* f = AsDoc(w);
    const TPurchasesGalleryDocs docs = PurchasesGalleryFind();
    // Without a demo purchase there is no supplier to add, and the lines below are tried all the
    // same.
    if (docs.Supplier) f->ViewModel()->AddEntityToInvoiceSupplie(qint32(docs.Supplier), {});
    // Adding the supplier starts work in the background; it must be over before the popup is
    // closed and lines are entered.
    PurchasesGallerySettle();
    f->popSupplier->Close();
    // The first two products that move stock, by key.
    for (qint32 id = 1; id < 60 && f->ViewModel()->Invoice() && f->ViewModel()->Invoice()->InvItemList().Count() < 2; ++id) {
        // Tries product ids from 1 to 59 and stops as soon as the document holds two lines. Each
        // try waits for the product to be read, since the edit line exists only after that.
        f->ViewModel()->CreateNewInvItem(id, {});
        PurchasesGallerySettle();
        // An id that opened no edit line, for instance one with no product behind it, is passed
        // over.
        if (!f->ViewModel()->HasEditLine()) continue;
        const TInvItem* l = f->ViewModel()->EditLine();
        if (!l->ProductId() || l->ProductId()->StockInOut() != 1) {
            // The unwanted line is dropped before the next id is tried, so the next product starts
            // without an open line.
            f->ViewModel()->CancelInvItem();
            continue;
        }
        f->edQuantity->setValue(12);
        // The product's own price is kept when it has one; otherwise 2.5 is entered, which makes
        // 12 x 2.5 = 30 for the line instead of an amount of zero.
        f->edUnitPrice->setValue(l->UnitPrice() > 0 ? l->UnitPrice() : 2.5);
        // Inserting through the button, as a user would, is what makes the line count grow and the
        // loop end.
        f->btnInsert->click();
    }
    // Opens the first inserted line again through its edit link, for the shot of a line being
    // edited.
    if (aOpenLine) f->grdInvItem->ClickLink(0, QStringLiteral("Edit"));
}

QWidget* PurchasesGalleryList(TGalleryContext& c) {
    if (!PurchasesGallerySignIn(c)) return nullptr;
    return PurchasesGalleryMake("TFrameSupplieDocSearch", nullptr);
}

TFrameSupplieDocSearch* AsList(QWidget* w) { return static_cast<TFrameSupplieDocSearch*>(w); }

// Opens the supplier editor on a new supplier or on the one found through a demo purchase, so that
// its current account has something to show.
QWidget* PurchasesGallerySupplier(TGalleryContext& c, bool aNew, int aTab) {
    if (!PurchasesGallerySignIn(c)) return nullptr;
    static TSupplie record;
    // The record is static and still holds the id of an earlier shot, so it is cleared first;
    // without this a new supplier could open as an existing one.
    record.SetId(0);
    if (!aNew) {
        const TPurchasesGalleryDocs docs = PurchasesGalleryFind();
        if (!docs.Supplier) {
            c.Fail(QStringLiteral("Não há fornecedores com compras."));
            return nullptr;
        }
        record.SetId(docs.Supplier);
    }
    QWidget* w = PurchasesGalleryMake("TFrameSupplieCRUD", &record);
    // The tab waits on the widget until PurchasesGallerySupplierTab reads it in the shot's later
    // step.
    if (w) w->setProperty("galleryTab", aTab);
    return w;
}

void PurchasesGallerySupplierTab(QWidget* w) { static_cast<TFrameSupplieCRUD*>(w)->tcSupplie()->setCurrentIndex(w->property("galleryTab").toInt()); }

}  // namespace

// ---------------------------------------------------------------- the document editor

VANTOR_GALLERY_SHOT(QStringLiteral("products-supplierdoc-purchase-supplier"),
                    [](TGalleryContext& c) { return PurchasesGalleryNew(c, -20, "Compra"); }, &PurchasesGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplierdoc-purchase"), [](TGalleryContext& c) { return PurchasesGalleryNew(c, -20, "Compra"); },
                    &PurchasesGalleryIdle, [](QWidget* w) { PurchasesGalleryFill(w, false); })
// A new purchase once its supplier is chosen: the header with the type,
// the supplier and the number it is still waiting for.
VANTOR_GALLERY_SHOT(QStringLiteral("products-purchase-new-header"),
                    [](TGalleryContext& c) { return PurchasesGalleryNew(c, -20, "Compra"); }, &PurchasesGalleryIdle, [](QWidget* w) {
                        // The same opening moves as PurchasesGalleryFill, stopping before any line
                        // is entered.
                        auto* f = AsDoc(w);
                        const TPurchasesGalleryDocs docs = PurchasesGalleryFind();
                        if (docs.Supplier) f->ViewModel()->AddEntityToInvoiceSupplie(qint32(docs.Supplier), {});
                        PurchasesGallerySettle();
                        f->popSupplier->Close();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplierdoc-line-editing"),
                    [](TGalleryContext& c) { return PurchasesGalleryNew(c, -20, "Compra"); }, &PurchasesGalleryIdle,
                    [](QWidget* w) { PurchasesGalleryFill(w, true); })
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplierdoc-payment"), [](TGalleryContext& c) { return PurchasesGalleryExisting(c, false); },
                    &PurchasesGalleryIdle, [](QWidget* w) { AsDoc(w)->tcDetail->setCurrentIndex(1); })
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplierdoc-withholding"),
                    [](TGalleryContext& c) { return PurchasesGalleryNew(c, -20, "Compra"); }, &PurchasesGalleryIdle, [](QWidget* w) {
                        // The lines are entered first, so the withholding is opened on a document
                        // that already has amounts.
                        PurchasesGalleryFill(w, false);
                        auto* f = AsDoc(w);
                        f->tcDetail->setCurrentIndex(2);
                        f->btnTaxHold->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplierdoc-config"), [](TGalleryContext& c) { return PurchasesGalleryNew(c, -23, "Entrada de stock"); },
                    &PurchasesGalleryIdle, [](QWidget* w) {
                        // The wait after it lets whatever the panel reads arrive before the
                        // picture is taken.
                        AsDoc(w)->ShowConfig();
                        PurchasesGallerySettle();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplierdoc-cancel"), [](TGalleryContext& c) { return PurchasesGalleryExisting(c, false); },
                    &PurchasesGalleryIdle, [](QWidget* w) {
                        auto* f = AsDoc(w);
                        // The cancel button is reached through the options, so these are opened
                        // first. The shot stops at the panel, and the document stays as it was.
                        f->btnOptions->click();
                        f->btnCancelDocument->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplierdoc-cancelled"), [](TGalleryContext& c) { return PurchasesGalleryExisting(c, true); },
                    &PurchasesGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplierdoc-nosettings"),
                    [](TGalleryContext& c) { return PurchasesGalleryNew(c, -20, "Compra", false); }, &PurchasesGalleryIdle)

// ---------------------------------------------------------------- the documents list

VANTOR_GALLERY_SHOT(QStringLiteral("products-supplierdocs-loaded"), [](TGalleryContext& c) { return PurchasesGalleryList(c); },
                    &PurchasesGalleryIdle, [](QWidget* w) {
                        auto* f = AsList(w);
                        // Counts thirteen months back from a fixed day rather than from today, so
                        // the period reaches the demo's documents whenever the gallery is run.
                        f->deBeginDate()->setDate(QDate(2026, 1, 5).addMonths(-13));
                        f->Refresh();
                        PurchasesGallerySettle();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplierdocs-filters"), [](TGalleryContext& c) { return PurchasesGalleryList(c); },
                    &PurchasesGalleryIdle, [](QWidget* w) { AsList(w)->findChild<QAbstractButton*>(QStringLiteral("btnFilterMaster"))->click(); })
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplierdocs-new-menu"), [](TGalleryContext& c) { return PurchasesGalleryList(c); },
                    &PurchasesGalleryIdle, [](QWidget* w) { AsList(w)->btnNew()->click(); })
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplierdocs-empty"), [](TGalleryContext& c) { return PurchasesGalleryList(c); },
                    &PurchasesGalleryIdle, [](QWidget* w) {
                        auto* f = AsList(w);
                        // The filter is set before the refresh because the search uses the filters
                        // as they stand when it starts.
                        f->ViewModel()->SetFilter(TViewModelSupplieDocSearch::TFilter::Supplier, 999999, QStringLiteral("Sem documentos"));
                        f->Refresh();
                        PurchasesGallerySettle();
                    })

// ---------------------------------------------------------------- the supplier editor

VANTOR_GALLERY_SHOT(QStringLiteral("products-supplier-new-wizard"), [](TGalleryContext& c) { return PurchasesGallerySupplier(c, true, 0); },
                    &PurchasesGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplier-general"), [](TGalleryContext& c) { return PurchasesGallerySupplier(c, false, 0); },
                    &PurchasesGalleryIdle, &PurchasesGallerySupplierTab)
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplier-payment"), [](TGalleryContext& c) { return PurchasesGallerySupplier(c, false, 1); },
                    &PurchasesGalleryIdle, &PurchasesGallerySupplierTab)
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplier-account"), [](TGalleryContext& c) { return PurchasesGallerySupplier(c, false, 2); },
                    &PurchasesGalleryIdle, [](QWidget* w) {
                        // The account's tab is selected first and its reads awaited, so the shot
                        // shows the filled account.
                        PurchasesGallerySupplierTab(w);
                        PurchasesGallerySettle();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("products-supplier-detail"), [](TGalleryContext& c) { return PurchasesGallerySupplier(c, false, 2); },
                    &PurchasesGalleryIdle, [](QWidget* w) {
                        PurchasesGallerySupplierTab(w);
                        // The rows must have arrived before the grid is asked for them; otherwise
                        // the detail would never be opened.
                        PurchasesGallerySettle();
                        TDataGrid* grid = static_cast<TFrameSupplieCRUD*>(w)->frmEntityDocumen()->grdData();
                        // With no rows there is no link to click, and the shot shows the account
                        // without a detail. The second wait is for what the click starts to read.
                        if (grid->HasDataRows()) grid->ClickLink(0, QStringLiteral("Detail"));
                        PurchasesGallerySettle();
                    })
