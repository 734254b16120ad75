// The documents lists in the gallery: the documents tab of the demo's
// customer "V00002" (loaded, an entity without documents, the export dialog,
// the print options) and "Lista de Documentos" (a month of the history, the
// filter drawer, a user without the totals permission, a failed load).

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.DocumenSearch.h"
#include "Frame.EntityDocumen.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Gallery.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lists.Ui.h"
#include "Sys.Connection.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"
#include "ViewModel.DocumenSearch.h"
#include "ViewModel.EntityDocumen.h"

#include <QRadioButton>
#include <QAbstractButton>
#include <QDateEdit>

namespace {

// A customer code gives that customer's tab; null gives an entity made up on the spot. Returns
// null when the sign-in fails or the customer is not found.
TFrameEntityDocumen* DocListsTab(TGalleryContext& c, const char* aCode) {
    if (!c.SignIn()) return nullptr;
    TSysVarSettingsVantor::GetInstance().SetCompanyId(1);
    TFrameEntityDocumen::TEntityInfo e;
    if (aCode) {
        TDBClientMember members;
        const TMember* m = members.GetByCustomerCode(QString::fromLatin1(aCode), false);
        // A missing customer is reported as a failure of the shot. Going on with a blank entity
        // would give a picture easily mistaken for the tab without documents.
        if (!m) {
            c.Fail(QStringLiteral("sem o cliente %1 na demonstração").arg(QString::fromLatin1(aCode)));
            return nullptr;
        }
        // The entity is filled while members is still in scope; after this block only e is used,
        // never m.
        e = TFrameEntityDocumen::TEntityInfo::Of(m);
    } else {
        e.Id = 999999;  // nobody
        e.Name = QStringLiteral("Sem documentos");
    }
    auto* tab = new TFrameEntityDocumen(nullptr, {}, {}, {}, true, 500);
    // The constructor gets no entity; this call is what hands it to the tab.
    tab->RefreshFrame(e);
    return tab;
}

TFrameEntityDocumen* DocListsTabOf(QWidget* w) { return static_cast<TFrameEntityDocumen*>(w); }

// Left out of the empty tab's shot, where no row would ever turn it true.
bool DocListsTabLoaded(QWidget* w) { return DocListsTabOf(w)->grdData()->HasDataRows(); }

// The common start of the list shots, with a refresh already requested on return. Null when the
// sign-in fails, so callers that go on to change the screen test for it first.
TFrameDocumenSearch* DocListsList(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    TSysVarSettingsVantor::GetInstance().SetCompanyId(1);
    // A month of the demo's history (the seed's clock is 5 January 2026).
    TFrameFilterParams p;
    p.StartDate = TDateTime::FromDate(QDate(2025, 3, 1));
    p.EndDate = TDateTime::FromDate(QDate(2025, 3, 31));
    auto* f = new TFrameDocumenSearch(nullptr, {}, p, false);
    f->ViewModel()->SetUser(-9999999, QStringLiteral("Todos"));
    // The button's caption is set by hand to match the user given to the view model. findChild
    // returns null when no child has this name and type, so the name here must follow the one in
    // the frame.
    f->findChild<TFrameSearchWithButtonAndPopup*>(QStringLiteral("ffrmUser"))->btnObjctId->setText(QStringLiteral("Todos"));
    // Comes last, so that the load runs with both the period and the user set above.
    f->Refresh();
    return f;
}

TFrameDocumenSearch* DocListsListOf(QWidget* w) { return static_cast<TFrameDocumenSearch*>(w); }

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("documents-entity-tab-loaded"), [](TGalleryContext& c) -> QWidget* { return DocListsTab(c, "V00002"); },
                    DocListsTabLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("documents-entity-tab-empty"), [](TGalleryContext& c) -> QWidget* { return DocListsTab(c, nullptr); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-entity-tab-export"), [](TGalleryContext& c) -> QWidget* { return DocListsTab(c, "V00002"); }, DocListsTabLoaded,
    [](QWidget* w) {
        TFrameEntityDocumen* f = DocListsTabOf(w);
        f->btnExport()->click();
        // The export button is clicked first, as this choice belongs to the dialog it opens.
        f->rbAccount()->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-entity-tab-print-options"), [](TGalleryContext& c) -> QWidget* { return DocListsTab(c, "V00002"); },
    DocListsTabLoaded,
    [](QWidget* w) {
        TFrameEntityDocumen* f = DocListsTabOf(w);
        TGridModel* m = f->ViewModel()->Rows();
        // Ticks the first row through the model, as a click on its check box would. Row 0 exists
        // because DocListsTabLoaded asks for rows; in an empty model the index would be invalid.
        m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        f->btnDocumenAction()->click();
        // Looked up by name only after the action button has been clicked, and used without a null
        // test, so the option must exist by then.
        f->findChild<QAbstractButton*>(QStringLiteral("lbiPrintOptions"))->click();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("documents-list-loaded"), [](TGalleryContext& c) -> QWidget* { return DocListsList(c); },
                    [](QWidget* w) { return DocListsListOf(w)->grdData()->HasDataRows(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-list-filters"), [](TGalleryContext& c) -> QWidget* { return DocListsList(c); },
    [](QWidget* w) { return DocListsListOf(w)->grdData()->HasDataRows(); }, [](QWidget* w) { DocListsListOf(w)->mtvFilter()->Open(); })

// The users' list at the foot of the drawer: inside the screen, scrolling.
VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-list-users"), [](TGalleryContext& c) -> QWidget* { return DocListsList(c); },
    [](QWidget* w) { return DocListsListOf(w)->grdData()->HasDataRows(); },
    [](QWidget* w) {
        TFrameDocumenSearch* f = DocListsListOf(w);
        f->mtvFilter()->Open();
        f->UserPicker()->Button->btnObjctId->click();
    })

// The list narrowed to one user: the strip over it says so, with its clear button.
VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-list-one-user"),
    [](TGalleryContext& c) -> QWidget* {
        TFrameDocumenSearch* f = DocListsList(c);
        if (!f) return nullptr;
        f->ViewModel()->SetUser(qint32(TSysConnection::GetInstance().UserXId()), TSysConnection::GetInstance().Name());
        f->Refresh();
        return f;
    },
    [](QWidget* w) { return !DocListsListOf(w)->IsLoadingData(); })

// A period with no documents: the empty list's captions whole.
VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-list-empty"),
    [](TGalleryContext& c) -> QWidget* {
        TFrameDocumenSearch* f = DocListsList(c);
        if (!f) return nullptr;
        // The period is changed in the date fields of the finished screen, then loaded again. No
        // rows are expected for January 2019, so this shot too waits for loading to end.
        f->deBeginDate()->setDate(QDate(2019, 1, 1));
        f->deEndDate()->setDate(QDate(2019, 1, 31));
        f->Refresh();
        return f;
    },
    [](QWidget* w) { return !DocListsListOf(w)->IsLoadingData(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-list-no-totals"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        // Set after the sign-in and before the list is built, so the screen is created with the
        // permission already denied. The connection is shared by all shots, so the denial would
        // otherwise reach the next ones too.
        TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#514;"));
        return DocListsList(c);
    },
    [](QWidget* w) {
        const bool ready = DocListsListOf(w)->grdData()->HasDataRows();
        // Lifted only once the rows are there: until then the screen is still loading and must
        // keep seeing the denial. The result is stored first, so the answer does not depend on the
        // reset.
        if (ready) TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        return ready;
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-list-error"), [](TGalleryContext& c) -> QWidget* { return DocListsList(c); },
    // Loaded first; after the refused period, its error.
    [](QWidget* w) { return DocListsListOf(w)->grdData()->HasDataRows() || DocListsListOf(w)->IsPopupOpen(TfrFrame::TBasePopup::Error); },
    [](QWidget* w) {
        // A period that ends before it starts: the server refuses it.
        TFrameDocumenSearch* f = DocListsListOf(w);
        f->deBeginDate()->setDate(QDate(2025, 3, 31));
        f->deEndDate()->setDate(QDate(2025, 3, 1));
        // The second load of this shot. The first ran with the valid month from DocListsList and
        // brought the rows; this one carries 31 March as start and 1 March as end.
        f->Refresh();
    })
