// The plans area in the gallery: the plan wizard in its modes, a new
// member's plan list, the plan picker, a member's pending products (their
// states, menu, detail and code entry) and the pending-product wizard. The
// overlays are shown over a plain host as the member editor shows them.

#include "DB.Client.Club.h"
#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.EntProV2.h"
#include "Frame.MenuOptions.h"
#include "Frame.PenProdSearch.h"
#include "Frame.PenProdWizardSearch.h"
#include "Frame.PerProd.Search.h"
#include "Frame.PerProdWizard.SearchV2.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "ViewModel.PenProdSearch.h"
#include "ViewModel.PerProdWizard.SearchV2.h"

#include <QGridLayout>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Signed in, in the demo company's first club (as the program's sign-in leaves it).
bool PlansSignIn(TGalleryContext& c) {
    // Without a session nothing below can be read, so the factories return null at once.
    if (!c.SignIn()) return false;
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // A club already chosen is kept. When the club list is missing or empty the setting is left
    // alone and the function still returns true: the result speaks of the sign-in, not of the
    // club.
    if (settings.ClubId() <= 0) {
        TDBClientClub clubs;
        const auto all = clubs.GetAll(true);
        if (all && !all->IsEmpty()) settings.SetClubId(int(all->At(0)->Id()));
    }
    return true;
}

// True when no frame below the widget is loading and the task runner has nothing outstanding. The
// shots here use hosts as roots, so the frames they show are children and are covered by the
// search.
bool PlansIdle(QWidget* aWidget) {
    for (TfrFrame* f : aWidget->findChildren<TfrFrame*>())
        if (f->IsLoadingData()) return false;
    return TTaskRunner::Outstanding() == 0;
}

// Gives the id of a demo member, or 0 when the code is unknown. The record belongs to the local
// client, so the number is taken out before the client goes.
qint32 PlansMemberOf(const char* aCode) {
    TDBClientMember client;
    const TMember* m = client.GetByCustomerCode(QString::fromLatin1(aCode), false);
    return m ? qint32(m->Id()) : 0;
}

// A grey host with the frame centred at the size of its overlay.
QWidget* PlansOverlayHost(const std::function<QWidget*(QWidget*)>& aMake, const QSize& aSize) {
    // The host exists before the frame because aMake needs it as the parent. The host owns the
    // frame and is what the shot returns.
    auto* host = new QWidget();
    host->setAutoFillBackground(true);
    QPalette pal = host->palette();
    pal.setColor(QPalette::Window, QColor(0x9E, 0xA4, 0xA8));
    host->setPalette(pal);
    auto* grid = new QGridLayout(host);
    QWidget* f = aMake(host);
    // Fixed so that the centred frame keeps its overlay size however large the host becomes.
    f->setFixedSize(aSize);
    grid->addWidget(f, 0, 0, Qt::AlignCenter);
    return host;
}

// Finds the first descendant of a type, at any depth. The closing steps receive the host and not
// the frame, so they reach their frame through this; it gives null when the host holds none.
template <typename T>
T* PlansFind(QWidget* aHost) {
    return aHost->findChild<T*>();
}

// Makes the plan wizard in its plan or its pack mode, without a member. The shots that go on to a
// later step start from here as well.
QWidget* PlansWizard(TGalleryContext& c, bool aPack) {
    if (!PlansSignIn(c)) return nullptr;
    return PlansOverlayHost(
        [aPack](QWidget* aHost) {
            auto* w = new TFramePerProdWizardSearchV2(aHost, {}, {}, {}, {}, {}, nullptr);
            // The mode is chosen before the data is loaded, so the lists arrive in a wizard that
            // already knows which step it shows.
            if (aPack) w->ConfigForInsertByPack();
            else w->ConfigForInsertPerProd();
            w->LoadWizardData(0);
            return w;
        },
        QSize(620, 560));
}

// Makes a row current by the start of its text. The loop does not stop at a match: with two rows
// that begin alike, the later one ends up current. Without a match the selection is left as it
// was.
void PlansPick(QListView* aList, const QString& aStartsWith) {
    for (int r = 0; r < aList->model()->rowCount(); ++r)
        if (aList->model()->index(r, 0).data().toString().startsWith(aStartsWith)) aList->setCurrentIndex(aList->model()->index(r, 0));
}

// The pending-products tab of a member, with its overlays, as the editor holds it.
QWidget* PlansPenProdTab(TGalleryContext& c, const char* aMember) {
    if (!PlansSignIn(c)) return nullptr;
    const qint32 id = PlansMemberOf(aMember);
    if (id == 0) {
        // The member is checked before any widget is made, so there is nothing to delete on this
        // path.
        c.Fail(QStringLiteral("o cliente %1 não existe").arg(QString::fromLatin1(aMember)));
        return nullptr;
    }
    auto* host = new QWidget();
    host->resize(TGallery::ShotSize);
    auto* v = new QVBoxLayout(host);
    v->setContentsMargins(16, 16, 16, 16);
    // The frame and both popups share the host as parent, which lets the popups cover the frame
    // and go with it.
    auto* f = new TFramePenProdSearch(host, {});
    auto* wizard = new TOverlayPopup(host, QSize(560, 520), true);
    // An inner widget fills each popup's body through a layout without margins. The frame is given
    // that inner widget as the place for its wizard or detail.
    auto* wizardParent = new QWidget(wizard->Body());
    new QVBoxLayout(wizard->Body());
    wizard->Body()->layout()->setContentsMargins(0, 0, 0, 0);
    wizard->Body()->layout()->addWidget(wizardParent);
    auto* detail = new TOverlayPopup(host, QSize(460, 340), true);
    auto* detailParent = new QWidget(detail->Body());
    new QVBoxLayout(detail->Body());
    detail->Body()->layout()->setContentsMargins(0, 0, 0, 0);
    detail->Body()->layout()->addWidget(detailParent);
    // Both popups start closed; the frame opens them when it needs them.
    wizard->Close();
    detail->Close();
    // The popups are handed over before InitFrame, so the frame is set up with its overlays known.
    f->SetPenProdWizardSearchOverlay(wizard, wizardParent);
    f->SetPenProdDetailOverlay(detail, detailParent);
    f->InitFrame();
    v->addWidget(f);
    // The member and the permission are set before the refresh, which reads the products for them.
    f->SetEntityId(id);
    f->SetPermissionOnClub(true);
    f->RefreshFrame();
    return host;
}

// Ticks rows through the grid's model, as a click on the check box in the first column would. Rows
// beyond the end are skipped: {0, 1} on a grid with one row ticks just row 0.
void PlansTick(QWidget* aHost, std::initializer_list<int> aRows) {
    auto* f = PlansFind<TFramePenProdSearch>(aHost);
    TGridModel* m = f->grdData->GridModel();
    for (int r : aRows)
        if (r < m->RowCount()) m->setData(m->index(r, 0), Qt::Checked, Qt::CheckStateRole);
}

VANTOR_GALLERY_SHOT(QStringLiteral("plans-wizard-plans"), [](TGalleryContext& c) { return PlansWizard(c, false); }, PlansIdle);
VANTOR_GALLERY_SHOT(QStringLiteral("plans-wizard-pack"), [](TGalleryContext& c) { return PlansWizard(c, true); }, PlansIdle);
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-wizard-entpro"), [](TGalleryContext& c) { return PlansWizard(c, true); }, PlansIdle, [](QWidget* aHost) {
        auto* w = PlansFind<TFramePerProdWizardSearchV2>(aHost);
        // The pack has to be current before the next button is pressed, since the following step
        // lists the plans of the chosen pack.
        PlansPick(w->lbPack, QStringLiteral("Pack Entrada"));
        w->frmMenuOptions()->btnNext->click();
    });
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-wizard-discount"),
    [](TGalleryContext& c) -> QWidget* {
        if (!PlansSignIn(c)) return nullptr;
        return PlansOverlayHost(
            [](QWidget* aHost) {
                auto* w = new TFramePerProdWizardSearchV2(aHost, {}, {}, {}, {}, {}, nullptr);
                // Static because the wizard is given its address and lives on after this lambda
                // returns; a local quota would leave it with a dangling pointer.
                static TPerPay quota;
                quota.SetDebit(39.9);
                quota.SetPPStateId(int(TPPState::ppsUnpaid));
                quota.SetBeginDate(TDateTime::Today());
                // The quota, unpaid and with a value of 39.90, is complete before it is handed
                // over, and it is handed over before the mode that works on it. No lists are
                // loaded here.
                w->Set_PerPay(&quota);
                w->ConfigForProRataPerPay();
                return w;
            },
            QSize(620, 420));
    },
    PlansIdle);

// Shows the plan list of a new member, either empty or with three records. The frame also needs a
// popup and an inner widget for its wizard, which stays closed in these shots.
QWidget* PlansEntPro(TGalleryContext& c, bool aRows) {
    if (!PlansSignIn(c)) return nullptr;
    auto* host = new QWidget();
    auto* v = new QVBoxLayout(host);
    v->setContentsMargins(24, 24, 24, 24);
    auto* popup = new TOverlayPopup(host, QSize(620, 560), true);
    auto* inner = new QWidget(popup->Body());
    auto* f = new TFrameEntProV2(host, nullptr, popup, inner);
    popup->Close();
    v->addWidget(f);
    // The stretch takes the spare height, so the list stays at the top of the host.
    v->addStretch(1);
    if (aRows) {
        // Records as the wizard hands them: a plan and a pack.
        static TObjectArena arena;
        // The list and the arena that makes its records are static, so the records outlive this
        // function while the frame shows them.
        static TDBList<TEnt_Pro> records;
        // Two shots ask for rows and share this list. Without the clearing, the second one in the
        // same run would show six rows instead of three.
        records.Clear();
        auto* list = &records;
        const char* names[] = {"Mensalidade manhãs (Clube Demo Lisboa)", "Mensalidade livre (Clube Demo Lisboa)", "Pack 10 sessões PT (Clube Demo Lisboa)"};
        qint64 id = 1;
        for (const char* n : names) {
            auto* r = arena.Make<TEnt_Pro>();
            auto* p = arena.Make<TPerProd>();
            p->SetId(id);
            p->SetDescription(QString::fromUtf8(n));
            auto* product = arena.Make<TProduct>();
            // Plan and product get the same number, and the increment comes after both have used
            // it: the records carry 1 and 1, 2 and 2, 3 and 3.
            product->SetId(id++);
            r->SetPerProdId(p);
            r->SetProductId(product);
            const QDate today = QDate::currentDate();
            // The agreement runs from the first of this month to the first of the next, whatever
            // the day: on 17 December it is 1 December to 1 January, the year change being handled
            // by addMonths.
            r->SetStartOfAgreement(TDateTime::FromDate(today.year(), today.month(), 1));
            r->SetEndOfAgreement(TDateTime::FromDate(QDate(today.year(), today.month(), 1).addMonths(1)));
            list->Add(r);
        }
        // The frame gets the list once it is full, in a single call.
        f->SelectPerprod(list);
    }
    return host;
}

VANTOR_GALLERY_SHOT(QStringLiteral("plans-entpro-empty"), [](TGalleryContext& c) { return PlansEntPro(c, false); }, PlansIdle);
VANTOR_GALLERY_SHOT(QStringLiteral("plans-entpro-rows"), [](TGalleryContext& c) { return PlansEntPro(c, true); }, PlansIdle);
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-entpro-remove"), [](TGalleryContext& c) { return PlansEntPro(c, true); }, PlansIdle, [](QWidget* aHost) {
        auto* f = PlansFind<TFrameEntProV2>(aHost);
        // Item 1 is the second row. Its remove button sits in the row's own widget and is found by
        // object name; if either is missing nothing is clicked.
        if (QWidget* row = f->lbEntPro->itemWidget(f->lbEntPro->item(1)))
            if (auto* b = row->findChild<QPushButton*>(QStringLiteral("rcremovestyle"))) b->click();
    });

// Makes the plan picker in its ordinary or its pack form. Nothing is picked for use here, so the
// callback that receives the chosen plans does nothing.
QWidget* PlansPicker(TGalleryContext& c, bool aPack) {
    if (!PlansSignIn(c)) return nullptr;
    return PlansOverlayHost(
        [aPack](QWidget* aHost) {
            auto* f = new TFramePerProdSearch(aHost, [](TDBOwnedList<TPerProd>) {}, {}, nullptr, aPack);
            // The constructor is followed by an explicit load; the idle test then waits for it.
            f->LoadData();
            return f;
        },
        QSize(520, 640));
}
VANTOR_GALLERY_SHOT(QStringLiteral("plans-perprodsearch-favourite"), [](TGalleryContext& c) { return PlansPicker(c, false); }, PlansIdle);
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-perprodsearch-pack"), [](TGalleryContext& c) { return PlansPicker(c, true); }, PlansIdle, [](QWidget* aHost) {
        auto* f = PlansFind<TFramePerProdSearch>(aHost);
        QAbstractItemModel* m = f->lbPerProd->model();
        // Ticks the first and the fourth plan, so the picture shows choices that are not next to
        // each other. A list of three plans would have just the first ticked.
        for (int r : {0, 3})
            if (r < m->rowCount()) m->setData(m->index(r, 0), Qt::Checked, Qt::CheckStateRole);
    });

VANTOR_GALLERY_SHOT(QStringLiteral("plans-penprod-pending"), [](TGalleryContext& c) { return PlansPenProdTab(c, "S00002"); }, PlansIdle);
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-penprod-paid"), [](TGalleryContext& c) { return PlansPenProdTab(c, "S00003"); }, PlansIdle, [](QWidget* aHost) {
        auto* f = PlansFind<TFramePenProdSearch>(aHost);
        // The search object holds a pointer to this entry, so it is static and stays valid if the
        // frame keeps it beyond this step.
        static const TEnumForBinding paid(1, QStringLiteral("Liquidados"), QString(), QStringLiteral("TPenProdStatus"));
        TSearchedObject picked;
        picked.Entry = &paid;
        // Goes through the frame's own search, as if the state had been chosen in the search box,
        // and so starts a new read after the first one has ended.
        f->SearchObject(picked);
    });
VANTOR_GALLERY_SHOT(QStringLiteral("plans-penprod-empty"), [](TGalleryContext& c) { return PlansPenProdTab(c, "S00010"); }, PlansIdle);
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-penprod-menu"), [](TGalleryContext& c) { return PlansPenProdTab(c, "S00002"); }, PlansIdle, [](QWidget* aHost) {
        // The rows are ticked before the menu opens, so it is shown for a selection of two
        // products.
        PlansTick(aHost, {0, 1});
        PlansFind<TFramePenProdSearch>(aHost)->btnEdit->click();
    });
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-penprod-detail"), [](TGalleryContext& c) { return PlansPenProdTab(c, "S00002"); }, PlansIdle, [](QWidget* aHost) {
        PlansTick(aHost, {0});
        auto* f = PlansFind<TFramePenProdSearch>(aHost);
        // The menu is opened first and its detail entry clicked next, the way a user gets there.
        // One row is ticked, as the detail is about a single product.
        f->btnEdit->click();
        f->lbiShowDetail->click();
    });
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-penprod-code"), [](TGalleryContext& c) { return PlansPenProdTab(c, "S00002"); }, PlansIdle,
    [](QWidget* aHost) { PlansFind<TFramePenProdSearch>(aHost)->btnBarcode->click(); });
VANTOR_GALLERY_SHOT(
    QStringLiteral("plans-penprod-error"), [](TGalleryContext& c) { return PlansPenProdTab(c, "S00002"); }, PlansIdle, [](QWidget* aHost) {
        // A read the server refuses (a status it does not know): the error
        // shows and the rows stay.
        auto* f = PlansFind<TFramePenProdSearch>(aHost);
        // The label is an ordinary one; it is the number 7 that makes the read fail. The first
        // load has succeeded by then, so there are rows to keep.
        static const TEnumForBinding broken(7, QStringLiteral("Pendentes"), QString(), QStringLiteral("TPenProdStatus"));
        TSearchedObject picked;
        picked.Entry = &broken;
        f->SearchObject(picked);
    });

// Makes the pending-product wizard on its first step, without a member. Its signature is that of a
// shot's factory, so the shots below pass it by name with no lambda around it.
QWidget* PlansPenWizard(TGalleryContext& c) {
    if (!PlansSignIn(c)) return nullptr;
    return PlansOverlayHost(
        [](QWidget* aHost) {
            auto* w = new TFramePenProdWizardSearch(aHost, {}, {}, nullptr);
            // As in the plan wizard, the mode comes before the load.
            w->ConfigForInsertPerProd();
            w->LoadWizardData(0);
            return w;
        },
        QSize(560, 520));
}
VANTOR_GALLERY_SHOT(QStringLiteral("plans-penprodwizard-list"), PlansPenWizard, PlansIdle);
VANTOR_GALLERY_SHOT(QStringLiteral("plans-penprodwizard-quantity"), PlansPenWizard, PlansIdle, [](QWidget* aHost) {
    auto* w = PlansFind<TFramePenProdWizardSearch>(aHost);
    // The product is chosen by the start of its name, so text that follows it in the row does not
    // matter. The choice must precede the next button, which leads on to the quantity.
    PlansPick(w->lbOthProd, QStringLiteral("Toalha"));
    w->frmMenuOptions()->btnNext->click();
});

}  // namespace
