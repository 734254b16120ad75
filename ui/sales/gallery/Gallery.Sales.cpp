// The parts of a sale in the gallery: the document header (a new sale, its
// picker open, the refusal of a started sale), item lines (a product, a
// quota, a pending product, one being edited) and the product picker
// (loaded, a club without products, both searches, a code not found).
// They are parts of the sales screen: each shot shows them in a plain page.

#include "DB.Client.DocSct.h"
#include "DB.Schema.h"
#include "Frame.Documen.h"
#include "Frame.DocumenItem.h"
#include "Frame.ProductSearch.h"
#include "Gallery.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Invoice.CRUD.h"
#include "ViewModel.ProductSearch.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Sets the keys without checking what was there, so a club left by another shot cannot leak into
// this one. It must run before a page is built, because the series lookup filters by the club in
// the settings.
void SalesGalleryUseDemoClub() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    s.SetClubId(1);
    s.SetClubName(QStringLiteral("Clube Centro"));
    s.SetCompanyId(1);
}

// The first series that belongs to the current club, or 0 when the list fails or none matches.
// Series without a club are passed over. Only the id leaves the function, as the records belong to
// the list.
qint32 SalesGallerySeries() {
    TDBClientDocSct client;
    const auto all = client.GetAll(-1);
    if (all)
        for (TDocSct* s : *all)
            if (s->ClubId() && s->ClubId()->Id() == TSysVarSettingsVantor::GetInstance().ClubId()) return qint32(s->Id());
    return 0;
}

// A page that holds the parts of a sale and the sale they show.
class TSalesGalleryPage : public TfrFrame, public iRemoveSelectedItem, public iEditSelectedItem, public iSetDocumentSetting,
                          public iDocumentPrint {
public:
    // Decides how far the page goes. Header stops at the new sale; HeaderStarted adds a product
    // but draws no lines; Product and Editing draw every line and differ only in the step their
    // shot plays; Quota and Pending add an owed item to the product and draw just the lines of
    // that kind.
    enum class TKind { Header, HeaderStarted, Product, Quota, Pending, Editing };

    // Builds the page and then starts the sale. NewInvoice comes last because its callback uses
    // the header, the picker and the lines' layout, which must all exist by then.
    explicit TSalesGalleryPage(TKind aKind) : FKind(aKind) {
        resize(TGallery::ShotSize);
        FLayout = new QVBoxLayout(this);
        FLayout->setContentsMargins(24, 24, 24, 24);
        auto* title = new QLabel(QStringLiteral("Venda"), this);
        QFont f = title->font();
        f.setBold(true);
        f.setPixelSize(20);
        title->setFont(f);
        FLayout->addWidget(title);
        FVM = new TViewModelInvoiceCRUD(this);
        FPicker = new TViewModelProductSearch(this);
        // Sends what the picker finds to the sale's view model, so that a picked code becomes a
        // line of this sale.
        FPicker->SetProductLaunch(FVM);
        Header = new TFrameDocumen(this, this, nullptr, this, this);
        Header->setFixedSize(660, 92);
        FLayout->addWidget(Header);
        FLines = new QVBoxLayout();
        FLayout->addLayout(FLines);
        FLayout->addStretch(1);
        FVM->NewInvoice(SalesGallerySeries(), -1, [this](const QString&) { Started(); });
    }

    bool Ready() const { return FReady; }
    TFrameDocumen* Header;
    QList<TFrameDocumenItem*> Lines;

    void RemoveSelectedItem(TDBObject* aObject) override { FVM->RemoveObject(static_cast<TInvItem*>(aObject)); }
    void EditSelectedItem(TDBObject* aObject) override { FVM->EditObject(static_cast<TInvItem*>(aObject)); }
    // Called by the header when another series or type is chosen: starts a new sale with them and
    // redraws the header from the callback, once the new invoice is there to read.
    void SetDocumentSetting(qint32 aDocSctorId, qint32 aDocSettingId) override {
        FVM->NewInvoice(aDocSctorId, aDocSettingId, [this](const QString&) { Header->RefreshFrame(FVM->Invoice()); });
    }

private:
    void Started() {
        // Without an invoice there is nothing to show, but the page still reports itself ready;
        // otherwise the gallery would wait for a state that never comes.
        if (!FVM->Invoice()) {
            FReady = true;
            return;
        }
        if (FKind == TKind::Header) {
            Header->RefreshFrame(FVM->Invoice());
            FReady = true;
            return;
        }
        FPicker->PickProductByCode(QStringLiteral("TSHIRT"), TSysVarSettingsVantor::GetInstance().ClubId());
        // The pick finishes later, so the check is queued for a following pass of the event loop.
        QMetaObject::invokeMethod(this, [this] { WaitPick(); }, Qt::QueuedConnection);
    }

    // Queues itself again while a pick is pending, returning to the event loop each time so that
    // the result can be delivered; a plain loop here would block it. The calls are bound to the
    // page, and Qt drops them if the page is destroyed first.
    void WaitPick() {
        if (FPicker->PendingPicks() > 0) {
            QMetaObject::invokeMethod(this, [this] { WaitPick(); }, Qt::QueuedConnection);
            return;
        }
        TInvoice* sale = FVM->Invoice();
        // A pick that added no line leaves both pointers null, and AddOwed then returns without
        // adding anything.
        TInvItem* shirt = sale->InvItemList().IsEmpty() ? nullptr : sale->InvItemList().At(0);
        TProduct* product = shirt ? shirt->ProductId() : nullptr;
        if (FKind == TKind::Quota || FKind == TKind::Pending) {
            // An error while adding is shown as a message and the method carries on, so the page
            // still becomes ready.
            try {
                AddOwed(product);
            } catch (const std::exception& e) {
                ShowBaseErrorMessage(TTaskRunner::ErrorText(e));
            }
        }
        if (FKind == TKind::HeaderStarted) {
            Header->RefreshFrame(sale);
            FReady = true;
            return;
        }
        Header->RefreshFrame(sale);
        for (TInvItem* line : sale->InvItemList()) {
            // Hides the product that was picked only to start the sale. With a shirt and a quota
            // on the sale, the shirt's line has no quota entries and is skipped, and one frame is
            // drawn; for a pending product the test is the line's link to it.
            if ((FKind == TKind::Quota && line->ItemPPList().IsEmpty()) || (FKind == TKind::Pending && !line->PenProdId())) continue;
            auto* frame = new TFrameDocumenItem(this, this, this, nullptr);
            frame->setFixedSize(429, 116);
            frame->RefreshFrame(line, sale->VATIncluded());
            FLines->addWidget(frame);
            frame->show();
            Lines << frame;
        }
        // Raised after the frames are in Lines, because the editing shot's step reads that list as
        // soon as the page is ready.
        FReady = true;
    }

    // A quota and a pending product of a member, made here: the demo's own
    // are read by the sales screen's tabs.
    void AddOwed(TProduct* aLike) {
        if (!aLike) return;
        // The club comes from the sale's own series, so the item is owed at the club that is
        // selling.
        TClub* club = FVM->Invoice()->DocSctId()->ClubId();
        // The arena belongs to the page, so these records outlast this call; the sale made from
        // them is read again when the lines are drawn.
        auto* sold = FArena.Make<TProdClu>();
        sold->SetClubId(club);
        auto* member = FArena.Make<TMember>();
        member->SetId(1);
        member->SetCustomCod(QStringLiteral("S00001"));
        if (FKind == TKind::Quota) {
            auto* plan = FArena.Make<TPerProd>();
            plan->SetProductCode(QStringLiteral("LIVRE-1"));
            plan->SetDescription(QStringLiteral("Mensalidade livre (Clube Centro)"));
            // Borrows the picked product's tax instead of making one up, which is one reason a
            // product must be on the sale first.
            plan->SetTaxId(aLike->TaxId());
            plan->ProdCluList().Add(sold);
            auto* quota = FArena.Make<TPerPay>();
            quota->SetDebit(39.9);
            quota->SetBeginDate(TDateTime::FromDate(2026, 12, 1));
            quota->SetEndDate(TDateTime::FromDate(2026, 12, 31));
            quota->SetMemberId(member);
            quota->SetPerProdId(plan);
            FVM->AddObject(quota);
        } else {
            auto* pending = FArena.Make<TPenProd>();
            pending->SetQuantity(3);
            pending->SetUnitPrice(2.5);
            pending->SetClubId(club);
            // Gives null when the picked product is of another class, and the pending item would
            // then name no product.
            pending->SetOthProdId(dynamic_cast<TOthProd*>(aLike));
            FVM->AddObject(pending);
        }
    }

    TKind FKind;
    QVBoxLayout* FLayout;
    QVBoxLayout* FLines;
    TViewModelInvoiceCRUD* FVM;
    TViewModelProductSearch* FPicker;
    TObjectArena FArena;
    bool FReady = false;
};

// Null when the sign-in fails. The club is set before the page is made, since its constructor
// already looks for the series.
QWidget* SalesGalleryPage(TGalleryContext& c, TSalesGalleryPage::TKind aKind) {
    if (!c.SignIn()) return nullptr;
    SalesGalleryUseDemoClub();
    return new TSalesGalleryPage(aKind);
}

bool SalesGalleryPageReady(QWidget* w) { return static_cast<TSalesGalleryPage*>(w)->Ready(); }

VANTOR_GALLERY_SHOT(QStringLiteral("sales-documentheader-loaded"),
                    [](TGalleryContext& c) { return SalesGalleryPage(c, TSalesGalleryPage::TKind::Header); }, &SalesGalleryPageReady);

VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-documentheader-picker"),
    [](TGalleryContext& c) { return SalesGalleryPage(c, TSalesGalleryPage::TKind::Header); }, &SalesGalleryPageReady,
    [](QWidget* w) { static_cast<TSalesGalleryPage*>(w)->Header->findChild<QToolButton*>(QStringLiteral("btnSetting"))->click(); });

// The same click as in the picker shot, but here the sale already holds a product, so the header
// answers with its refusal.
VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-documentheader-started"),
    [](TGalleryContext& c) { return SalesGalleryPage(c, TSalesGalleryPage::TKind::HeaderStarted); }, &SalesGalleryPageReady,
    [](QWidget* w) { static_cast<TSalesGalleryPage*>(w)->Header->findChild<QToolButton*>(QStringLiteral("btnSetting"))->click(); });

VANTOR_GALLERY_SHOT(QStringLiteral("sales-documentitem-product"),
                    [](TGalleryContext& c) { return SalesGalleryPage(c, TSalesGalleryPage::TKind::Product); }, &SalesGalleryPageReady);

VANTOR_GALLERY_SHOT(QStringLiteral("sales-documentitem-quota"),
                    [](TGalleryContext& c) { return SalesGalleryPage(c, TSalesGalleryPage::TKind::Quota); }, &SalesGalleryPageReady);

VANTOR_GALLERY_SHOT(QStringLiteral("sales-documentitem-pending"),
                    [](TGalleryContext& c) { return SalesGalleryPage(c, TSalesGalleryPage::TKind::Pending); }, &SalesGalleryPageReady);

VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-documentitem-editing"),
    [](TGalleryContext& c) { return SalesGalleryPage(c, TSalesGalleryPage::TKind::Editing); }, &SalesGalleryPageReady,
    [](QWidget* w) {
        auto* page = static_cast<TSalesGalleryPage*>(w);
        // The check covers a pick that produced no line; the shot then shows the page without an
        // edit.
        if (!page->Lines.isEmpty()) page->Lines.first()->findChild<QToolButton*>(QStringLiteral("btnEdit"))->click();
    });

// ---------------------------------------------------------------- product picker

QWidget* SalesGalleryPicker(TGalleryContext& c, int aClubId) {
    if (!c.SignIn()) return nullptr;
    SalesGalleryUseDemoClub();
    // Replaces the club just set while keeping the demo's company. The value stays in the settings
    // until another shot sets its own.
    TSysVarSettingsVantor::GetInstance().SetClubId(aClubId);
    auto* f = new TFrameProductSearch(nullptr);
    f->resize(TGallery::ShotSize);
    f->RefreshFrame();
    return f;
}

bool SalesGalleryPickerReady(QWidget* w) { return static_cast<TFrameProductSearch*>(w)->ViewModel()->IsLoaded(); }

VANTOR_GALLERY_SHOT(QStringLiteral("sales-productsearch-loaded"), [](TGalleryContext& c) { return SalesGalleryPicker(c, 1); },
                    &SalesGalleryPickerReady);

// A club that sells nothing yet.
VANTOR_GALLERY_SHOT(QStringLiteral("sales-productsearch-empty"), [](TGalleryContext& c) { return SalesGalleryPicker(c, 987654); },
                    &SalesGalleryPickerReady);

// The services' tiles: a long name ("Sessão de treino personalizado") in
// a tile's box.
VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-productsearch-services"), [](TGalleryContext& c) { return SalesGalleryPicker(c, 1); },
    [](QWidget* w) {
        // Being loaded is not enough for this shot: it also waits until there are product tiles,
        // so that the type is clicked on a filled picker.
        auto* f = static_cast<TFrameProductSearch*>(w);
        return f->ViewModel()->IsLoaded() && !f->ProductButtons().isEmpty();
    },
    [](QWidget* w) {
        auto* f = static_cast<TFrameProductSearch*>(w);
        // Finds the type by its caption, so the text has to match the demo's data exactly; with no
        // match nothing is clicked and the first view remains.
        for (QToolButton* type : f->ProdGTButtons())
            if (type->text() == QStringLiteral("Serviços")) type->click();
    });

VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-productsearch-description"), [](TGalleryContext& c) { return SalesGalleryPicker(c, 1); },
    &SalesGalleryPickerReady, [](QWidget* w) {
        // Opens the search field before typing in it. Enter is not sent, so the shot shows what
        // the text alone brings up.
        w->findChild<QToolButton*>(QStringLiteral("btnAdvancedSearch"))->click();
        w->findChild<QLineEdit*>(QStringLiteral("edDescription"))->setText(QStringLiteral("ba"));
    });

VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-productsearch-code"), [](TGalleryContext& c) { return SalesGalleryPicker(c, 1); }, &SalesGalleryPickerReady,
    [](QWidget* w) {
        w->findChild<QToolButton*>(QStringLiteral("btnBarcode"))->click();
        w->findChild<QLineEdit*>(QStringLiteral("edCode"))->setText(QStringLiteral("AGUA"));
    });

// A code read that names no product.
struct TSalesGalleryReceiver : iAddObject {
    // Does nothing on purpose: the picker needs somewhere to send products, and the code read in
    // this shot finds none.
    void AddObject(TDBObject*) override {}
};

VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-productsearch-error"),
    [](TGalleryContext& c) -> QWidget* {
        QWidget* w = SalesGalleryPicker(c, 1);
        // Static, because the picker is given its address and goes on using it after the builder
        // has returned.
        static TSalesGalleryReceiver receiver;
        if (w) static_cast<TFrameProductSearch*>(w)->SetProductLaunch(&receiver);
        return w;
    },
    &SalesGalleryPickerReady, [](QWidget* w) {
        w->findChild<QToolButton*>(QStringLiteral("btnBarcode"))->click();
        auto* code = w->findChild<QLineEdit*>(QStringLiteral("edCode"));
        code->setText(QStringLiteral("9990001112223"));
        // Setting the text from code does not emit returnPressed, so the signal is sent by hand,
        // standing in for the Enter that ends a reading.
        emit code->returnPressed();
    });

}  // namespace
