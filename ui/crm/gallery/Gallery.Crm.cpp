// The sales screens in the gallery: the prospect editor new (its wizard),
// open with a follow-up, its personal data (the members' entity and consent
// frames), won (with the deal menu), converted, lost and for a prospect that
// no longer exists; the survey answers of a member with answers and of one
// without. The editor is built by the program's own screen factory.

#include "DB.Client.Member.h"
#include "DB.Client.Prospec.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.HeaderProspecV2.h"
#include "Frame.Prospec.CRUDV2.h"
#include "Frame.SurveyResponse.Search.h"
#include "Gallery.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.TaskRunner.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace {

// The demo prospect of that name (the gallery's own look-up, on the GUI thread).
qint64 ProspecIdByName(const QString& aName) {
    // The call waits for the server's answer, so a session must exist already; ProspectEditorOf
    // signs in before it gets here.
    TDBClientProspec client;
    TDBList<TSortBy> sort;
    const auto rows = client.GetAllByGenericFilter(aName, 1, -9999999, -9999999, -9999999, -9999999, -9999999, -9999999,
                                                   -9999999, true, 10, 0, sort, 0, TDateTime(), TDateTime());
    if (rows)
        for (const TProspec* p : *rows)
            if (p->Name() == aName) return p->Id();
    // 0 means not found, also when the server returned no list. ProspectEditorOf turns it into a
    // failure.
    return 0;
}

// As the main window opens it: the program's factory with its parts.
QWidget* ProspectEditor(qint64 aId) {
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameProspecCRUDV2"));
    // Null when the factory has no entry under that name; the text must stay equal to the
    // registered one.
    if (!entry) return nullptr;
    // The record, host and arguments are locals that end with this function, so whatever the frame
    // needs from them has to be taken while Make runs. Only the id is filled in.
    TProspecView view;
    view.SetId(aId);
    TScreenHost host;
    TScreenArgs args;
    args.SetRecord(&view);
    TfrFrame* frame = entry->Make(host, args);
    frame->resize(TGallery::ShotSize);
    return frame;
}

QWidget* ProspectEditorOf(TGalleryContext& c, const QString& aName) {
    if (!c.SignIn()) return nullptr;
    const qint64 id = ProspecIdByName(aName);
    // Stops here because id 0 would open the editor for a new prospect, and the shot would show
    // the wrong screen instead of reporting the missing data.
    if (id == 0) {
        c.Fail(QStringLiteral("o prospect de demonstração \"%1\" não existe").arg(aName));
        return nullptr;
    }
    return ProspectEditor(id);
}

bool Shown(QWidget* aWidget) {
    // The cast is unchecked: it holds only for shots whose widget comes from ProspectEditor. The
    // same goes for the steps below that cast to this class.
    auto* f = static_cast<TFrameProspecCRUDV2*>(aWidget);
    // The end of loading is not enough here; the frame must also have an entity, so an editor
    // without a prospect does not count as ready.
    return f->EntityId() != 0 && !f->IsLoadingData();
}

// The personal data scrolled to the consents under the address.
void OnConsents(QWidget* aWidget) {
    // Scroll areas on hidden pages are skipped; each visible one goes to its end, whatever its
    // length.
    for (QScrollArea* area : aWidget->findChildren<QScrollArea*>())
        if (area->isVisible()) area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
}

void OnCommercialTab(QWidget* aWidget) { static_cast<TFrameProspecCRUDV2*>(aWidget)->tcProspec->setCurrentIndex(1); }

void WithMenu(QWidget* aWidget) {
    // The tab is changed before the menu opens, so the shot has the same page behind the menu as
    // the shots without it.
    OnCommercialTab(aWidget);
    static_cast<TFrameProspecCRUDV2*>(aWidget)->OpenMoreOptions();
}

qint64 MemberIdByCode(const QString& aCode) {
    TDBClientMember client;
    const TMember* m = client.GetByCustomerCode(aCode, false);
    // Only the id leaves this function, copied while the client still exists; 0 stands for no such
    // member.
    return m ? m->Id() : 0;
}

QWidget* Survey(TGalleryContext& c, const QString& aCode) {
    if (!c.SignIn()) return nullptr;
    const qint64 id = MemberIdByCode(aCode);
    if (id == 0) {
        c.Fail(QStringLiteral("o sócio de demonstração %1 não existe").arg(aCode));
        return nullptr;
    }
    // The id is known to be non-zero here, so a shot of a member without answers is a real empty
    // result and not a failed look-up.
    auto* frame = new TFrameSurveyResponseSearch(nullptr, id, true);
    frame->resize(TGallery::ShotSize);
    // Called after the resize and before the widget is handed over; both survey shots then wait
    // until IsLoadingData is false.
    frame->RefreshFrame();
    return frame;
}

}  // namespace

// A shot has a name and a function that makes the widget, then, where needed, a test that it is
// ready and a step to run on it. This one needs neither.
VANTOR_GALLERY_SHOT(QStringLiteral("crm-prospect-new"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    // Id 0 goes straight to ProspectEditor, since ProspectEditorOf would treat it as a failed
    // look-up.
    return ProspectEditor(0);
})

VANTOR_GALLERY_SHOT(
    QStringLiteral("crm-prospect-open"),
    [](TGalleryContext& c) { return ProspectEditorOf(c, QStringLiteral("Rita Fernandes")); }, &Shown, &OnCommercialTab)

VANTOR_GALLERY_SHOT(
    QStringLiteral("crm-prospect-open-personal"),
    [](TGalleryContext& c) { return ProspectEditorOf(c, QStringLiteral("Rita Fernandes")); }, &Shown)

VANTOR_GALLERY_SHOT(
    QStringLiteral("crm-prospect-open-consents"),
    [](TGalleryContext& c) { return ProspectEditorOf(c, QStringLiteral("Rita Fernandes")); }, &Shown, &OnConsents)

VANTOR_GALLERY_SHOT(
    QStringLiteral("crm-prospect-open-menu"),
    [](TGalleryContext& c) { return ProspectEditorOf(c, QStringLiteral("Tiago Moreira")); }, &Shown, &WithMenu)

VANTOR_GALLERY_SHOT(
    QStringLiteral("crm-prospect-won"),
    [](TGalleryContext& c) { return ProspectEditorOf(c, QStringLiteral("Pedro Almeida")); }, &Shown, &OnCommercialTab)

VANTOR_GALLERY_SHOT(
    QStringLiteral("crm-prospect-won-menu"),
    [](TGalleryContext& c) { return ProspectEditorOf(c, QStringLiteral("Pedro Almeida")); }, &Shown, &WithMenu)

VANTOR_GALLERY_SHOT(
    QStringLiteral("crm-prospect-converted"),
    [](TGalleryContext& c) { return ProspectEditorOf(c, QStringLiteral("Pedro Silva Sousa")); }, &Shown, &OnCommercialTab)

VANTOR_GALLERY_SHOT(
    QStringLiteral("crm-prospect-converted-menu"),
    [](TGalleryContext& c) { return ProspectEditorOf(c, QStringLiteral("Pedro Silva Sousa")); }, &Shown, &WithMenu)

VANTOR_GALLERY_SHOT(
    QStringLiteral("crm-prospect-lost"),
    [](TGalleryContext& c) { return ProspectEditorOf(c, QStringLiteral("Luís Oliveira")); }, &Shown, &OnCommercialTab)

VANTOR_GALLERY_SHOT(
    QStringLiteral("crm-prospect-error"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        // The fixed id skips the look-up by name, which would fail the shot before an editor was
        // built. Its ready test leaves out the entity that Shown demands and waits only for
        // loading to end.
        return ProspectEditor(987654);
    },
    [](QWidget* w) { return !static_cast<TFrameProspecCRUDV2*>(w)->IsLoadingData(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("crm-survey-loaded"), [](TGalleryContext& c) { return Survey(c, QStringLiteral("S00004")); },
    [](QWidget* w) { return !static_cast<TFrameSurveyResponseSearch*>(w)->IsLoadingData(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("crm-survey-empty"), [](TGalleryContext& c) { return Survey(c, QStringLiteral("S00002")); },
    [](QWidget* w) { return !static_cast<TFrameSurveyResponseSearch*>(w)->IsLoadingData(); })
