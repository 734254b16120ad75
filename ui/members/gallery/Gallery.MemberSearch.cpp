// The member search in the gallery: "Clientes" loaded, with nothing found
// and failing; the member picker with its matches; the quick entity search
// with a name list; and both record headers for an active member with a
// cancellation scheduled, a suspended and a cancelled member of the demo
// company.

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.EntitySearch.h"
#include "Frame.HeaderEntity.h"
#include "Frame.HeaderMemberV2.h"
#include "Frame.MemberSearch.h"
#include "Gallery.h"
#include "Gallery.Members.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"
#include "ViewModel.Member.Search.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// Shared by the four members-search shots, whose steps cast the returned widget back to
// TFrameMemberSearch, so the type made here must stay that one. Club and company go into the
// shared settings before the frame is built; otherwise it could be constructed with values an
// earlier shot left there. A failed sign-in returns null before any setting is changed.
QWidget* Clientes(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    GalleryUseDemoClub();
    auto* f = new TFrameMemberSearch(nullptr, nullptr, QStringLiteral("TMemberView"), {}, {}, false, false);
    f->resize(TGallery::ShotSize);
    return f;
}

// Looks only at the loading flag, so it says nothing about whether rows were found. The cast is
// unchecked and holds only for widgets made by Clientes.
bool SearchDone(QWidget* aWidget) { return !static_cast<TFrameMemberSearch*>(aWidget)->IsLoadingData(); }

// A page with room for a header and what it explains.
class TSheet : public QWidget {
public:
    // Derived samples append to Rows after the heading, so the order of their addWidget calls is
    // the order down the page.
    explicit TSheet(const QString& aHeading) {
        resize(TGallery::ShotSize);
        setAutoFillBackground(true);
        Rows = new QVBoxLayout(this);
        Rows->setContentsMargins(24, 16, 24, 16);
        Rows->setSpacing(12);
        auto* h = new QLabel(aHeading, this);
        // Works on a copy of the label's font; the label changes only when the copy is handed back
        // with setFont.
        QFont f = h->font();
        f.setPixelSize(20);
        f.setBold(true);
        h->setFont(f);
        Rows->addWidget(h);
    }
    QVBoxLayout* Rows;
};

// The headers of one member: the entity header (as the sales screen and the
// person editors show it) and the member editor's header, filled by the
// quick search's lookup of its code, as a search in the program does.
class THeadersSample : public TSheet, public iSearchEntity {
public:
    THeadersSample(const QString& aHeading, const QString& aCode) : TSheet(aHeading) {
        Rows->addWidget(new QLabel(QStringLiteral("Cabeçalho de entidade"), this));
        Entity = new TFrameHeaderEntity(this, QString(), [](TDBObject*) {}, true, THeaderDetailType::AgeAndGender, false, true);
        Entity->ConfigureSearchForMember();
        // Results of the header's search come back to this sample, so this has to be in place
        // before the lookup below starts.
        Entity->FSearchEntity = this;
        Rows->addWidget(Entity);
        Rows->addSpacing(24);
        Rows->addWidget(new QLabel(QStringLiteral("Cabeçalho da ficha de cliente"), this));
        Member = new TFrameHeaderMemberV2(this);
        Member->ConfigureSearchForMember();
        Rows->addWidget(Member);
        Rows->addStretch(1);
        // Kept last: SearchEntity writes to both headers, and Member has no value until it is
        // created above, so an answer arriving sooner would go through an unset pointer.
        Entity->frmEntitySearch()->RefreshObjEntity(aCode);
    }
    // Gives the one found object to both headers and sets Found last, so HeadersReady turns true
    // only once both have been refreshed.
    void SearchEntity(TDBObject* aEntity) override {
        Entity->RefreshFrame(aEntity, false, nullptr);
        Member->RefreshFrame(aEntity, false, nullptr);
        Found = true;
    }
    TFrameHeaderEntity* Entity;
    TFrameHeaderMemberV2* Member;
    bool Found = false;
};

// The settings must be in place before the sample is created, because its constructor already
// starts the lookup of aCode.
QWidget* Headers(TGalleryContext& c, const QString& aHeading, const QString& aCode) {
    if (!c.SignIn()) return nullptr;
    GalleryUseDemoClub();
    return new THeadersSample(aHeading, aCode);
}

bool HeadersReady(QWidget* aWidget) { return static_cast<THeadersSample*>(aWidget)->Found; }

// The sales screen's customer form of the header, with its picker layer over the page.
class TPickerSample : public TSheet, public iSearchEntity {
public:
    TPickerSample() : TSheet(QStringLiteral("Venda: escolher o cliente")) {
        Header = new TFrameHeaderEntity(this, QStringLiteral("Abrir ficha..."), [](TDBObject*) {}, true, THeaderDetailType::TaxPayerNumber,
                                        false, false, this, QStringLiteral("TCustomView"));
        Header->ConfigureSearchForCustom();
        Header->ShowSearchForCustom();
        Header->FSearchEntity = this;
        Rows->addWidget(Header);
        Rows->addStretch(1);
        // Starts with no customer; SearchEntity refreshes this same header once one is picked.
        Header->RefreshFrame(nullptr, false, nullptr);
    }
    void SearchEntity(TDBObject* aEntity) override { Header->RefreshFrame(aEntity, false, nullptr); }
    TFrameHeaderEntity* Header;
};

// The search frame is given the sample itself to report to, so both interfaces have to be
// implemented; their empty bodies leave the page as it is when a result or a cancel comes back.
class TQuickSample : public TSheet, public iSearchEntity, public iCancelSearchEntity {
public:
    TQuickSample() : TSheet(QStringLiteral("Pesquisa rápida")) {
        Search = new TFrameEntitySearch(this, this, this, false);
        // A fixed size keeps the page layout from stretching the frame; the card shot replaces it
        // with 400 by 160.
        Search->setFixedSize(358, 400);
        Rows->addWidget(Search);
        Rows->addStretch(1);
    }
    void SearchEntity(TDBObject*) override {}
    void CancelSearchEntity() override {}
    TFrameEntitySearch* Search;
};

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("members-search-loaded"), &Clientes, &SearchDone)

VANTOR_GALLERY_SHOT(QStringLiteral("members-search-filter"), &Clientes, &SearchDone,
                    [](QWidget* w) { static_cast<TFrameMemberSearch*>(w)->btnFilterMaster->click(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("members-search-empty"), &Clientes, &SearchDone, [](QWidget* w) {
        auto* f = static_cast<TFrameMemberSearch*>(w);
        f->edtMember->setText(QStringLiteral("ninguém com este nome"));
        // The handler is called directly, after the text is in place, so the search runs with the
        // name just set.
        f->btnSearchClick();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("members-search-error"), &Clientes, &SearchDone, [](QWidget* w) {
        // A column the server does not know: its refusal shows as the error.
        auto* f = static_cast<TFrameMemberSearch*>(w);
        f->edtMember->setText(QStringLiteral("Silva"));
        const TEnumForBinding unknown(42, QString());
        f->RefreshFrame(QStringLiteral("Silva"), &unknown);
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("members-picker-loaded"),
    [](TGalleryContext& c) -> QWidget* {
        // The lambda names QWidget* as its return type because null and a TPickerSample pointer
        // would not deduce to one type.
        if (!c.SignIn()) return nullptr;
        GalleryUseDemoClub();
        return new TPickerSample();
    },
    nullptr,
    [](QWidget* w) {
        auto* s = static_cast<TPickerSample*>(w);
        // Opens the picker first, then fills its box; the search comes last so that the name is
        // already there.
        s->Header->btnSearchEntity2Click();
        s->Header->edtSearchClient->setText(QStringLiteral("Silva"));
        s->Header->sebSearchClientClick();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("members-quicksearch-names"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        GalleryUseDemoClub();
        return new TQuickSample();
    },
    nullptr,
    [](QWidget* w) {
        auto* s = static_cast<TQuickSample*>(w);
        // The search type is chosen before the name is typed, and the search itself comes last so
        // that it finds both set.
        s->Search->RefreshFrame(TEntitySearchType::ByNameOrCode);
        s->Search->edGetClients->setText(QStringLiteral("Ana"));
        s->Search->NameSearchClick();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("members-quicksearch-card"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        GalleryUseDemoClub();
        auto* s = new TQuickSample();
        s->Search->setFixedSize(400, 160);
        s->Search->RefreshFrame(TEntitySearchType::ByCard);
        return s;
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("members-headers-active"),
    [](TGalleryContext& c) { return Headers(c, QStringLiteral("Cliente ativo, cancelamento agendado"), QStringLiteral("S00006")); },
    &HeadersReady)

VANTOR_GALLERY_SHOT(
    QStringLiteral("members-headers-suspended"),
    [](TGalleryContext& c) { return Headers(c, QStringLiteral("Cliente suspenso"), QStringLiteral("S00008")); }, &HeadersReady)

VANTOR_GALLERY_SHOT(
    QStringLiteral("members-headers-cancelled"),
    [](TGalleryContext& c) { return Headers(c, QStringLiteral("Cliente cancelado"), QStringLiteral("S00009")); }, &HeadersReady)
