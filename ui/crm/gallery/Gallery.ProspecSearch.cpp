// The prospect list in the gallery (loaded, filters open, nothing found,
// the bulk salesman and status panels), each step of the import wizard, the
// tag list, the tag editor (new and open) and the chips editor.

#include "Crm.Widgets.h"
#include "DB.Client.Club.h"
#include "DB.Client.StatusR.h"
#include "DB.Client.Tag.h"
#include "DB.Schema.h"
#include "Frame.ImportProspect.h"
#include "ViewModel.ImportProspect.h"
#include "Frame.ProspecChangeStatusAndStage.h"
#include "Frame.ProspecSearchV2.h"
#include "Frame.SearchParts.h"
#include "Frame.Tag.CRUD.h"
#include "Frame.Tag.Search.h"
#include "Frame.TagNames.h"
#include "Gallery.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.Prospec.SearchV2.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Unchecked cast: valid only for widgets made by NewSearch, directly or through ProspectImportAt.
TFrameProspecSearchV2* Search(QWidget* aWidget) { return static_cast<TFrameProspecSearchV2*>(aWidget); }

QWidget* NewSearch(TGalleryContext& c) {
    // A null widget tells the caller that sign-in failed; ProspectImportAt passes it on.
    if (!c.SignIn()) return nullptr;
    auto* frame = new TFrameProspecSearchV2(nullptr, {}, {}, false, {}, true);
    frame->resize(TGallery::ShotSize);
    return frame;
}

bool ProspectsLoaded(QWidget* aWidget) { return !Search(aWidget)->IsLoadingData(); }

// The first three rows checked, one of them converted when the page has one.
void SelectSome(TFrameProspecSearchV2* aFrame) {
    int n = 0;
    // Rows are marked in list order. With two rows both are marked, with none nothing happens, and
    // the loop still walks the rest of the page without touching it.
    for (TObjGenericProspecData& r : aFrame->ViewModel()->adsData()->Rows())
        if (n < 3) {
            r.FIsSelected = true;
            ++n;
        }
    // The flags were written straight into the row data, so the model has to be told that its rows
    // changed, and the counter needs its own refresh after that.
    aFrame->ViewModel()->adsData()->RowsChanged(0, aFrame->ViewModel()->adsData()->RowCount() - 1);
    aFrame->ShowSelectedCount();
}

QString ImportFile() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QString name = QDir(dir).filePath(QStringLiteral("vantor-gallery-leads.csv"));
    QFile f(name);
    // WriteOnly empties an existing file, so repeated runs give the same content. The file is
    // closed when f goes out of scope, before the wizard gets the name. If it cannot be opened,
    // the name is returned all the same.
    if (f.open(QIODevice::WriteOnly))
        f.write("Nome;Telemovel;Email;Proximo contacto\n"
                "Carla Matos;912000001;carla.matos@exemplo.pt;12/01/2027\n"
                "Duarte Reis;912000002;duarte.reis@exemplo.pt;\n"
                "X;912000003;x@exemplo.pt;\n"
                "Eva Pinto;;eva.pinto@exemplo.pt;3/2/27\n"
                "Filipe Sá;912000004;;\n");
    return name;
}

QWidget* ProspectImportAt(TGalleryContext& c, int aStep) {
    QWidget* w = NewSearch(c);
    if (!w) return nullptr;
    // The step function receives only the widget, so the wanted step travels on it as a property;
    // GoToStep reads it back under the same name.
    w->setProperty("importStep", aStep);
    return w;
}

void GoToStep(QWidget* aWidget) {
    // 0 stops at the file page, 1 at the mapping, 2 at the preview, 3 at the sending page and 4
    // goes on to the result. Each later step passes through the earlier pages, so their order
    // matters.
    const int step = aWidget->property("importStep").toInt();
    auto* frame = Search(aWidget);
    frame->btnImportFileClick();
    TFrameImportProspect* wizard = frame->ImportWizard();
    // Without a wizard there is nothing to drive, and for step 0 the opened first page is already
    // the picture.
    if (!wizard || step == 0) return;
    // The file must be set before NextOption, which leaves the file page for the mapping.
    wizard->edtFileName->setText(ImportFile());
    wizard->NextOption();
    if (step == 1) {
        wizard->NextOption();  // the mapping's own message
        return;
    }
    // The position is the wizard's field and the text is the file column for it, so the four
    // column names must match the header written by ImportFile. Fields 3 to 6 are left out, and
    // field 7 takes the contact date.
    const QStringList choices{QStringLiteral("Nome"), QStringLiteral("Telemovel"), QStringLiteral("Email"),
                              QStringLiteral("Não importar"), QStringLiteral("Não importar"), QStringLiteral("Não importar"),
                              QStringLiteral("Não importar"), QStringLiteral("Proximo contacto")};
    for (int i = 0; i < choices.size(); ++i) wizard->SetMappingChoice(i, choices.at(i));
    // With the mapping filled in, this call reaches the preview; for step 1 the same call was made
    // without choices.
    wizard->NextOption();
    if (step == 2) return;
    wizard->NextOption();
    if (step == 3) {
        wizard->SaveOption();  // no lead source yet: its message
        return;
    }
    // The result: a club and a lead source of the demo company, then the import.
    TDBClientClub clubs;
    // Both look-ups wait for the server, so the lists are complete when the next lines test them.
    const auto clubList = clubs.GetAll(false);
    TDBClientStatusR reasons;
    const auto sources = reasons.GetAll(int(TMemberStatusReason::msrLeadingSource), true);
    // The null tests come before IsEmpty and At(0). If the demo company lacks a club or a source,
    // the wizard stays on the sending page and no import starts.
    if (!clubList || clubList->IsEmpty() || !sources || sources->IsEmpty()) return;
    wizard->ViewModel()->SetClub(clubList->At(0));
    wizard->ViewModel()->SetStatusR(sources->At(0));
    // Club and source are set by now, so this call goes on to the import, unlike the one for step
    // 3.
    wizard->SaveOption();
}


}  // namespace

// The list shots share this maker and ready test. A step runs on a loaded list, which SelectSome
// relies on to find rows to mark.
VANTOR_GALLERY_SHOT(QStringLiteral("crm-prospects-search-loaded"), &NewSearch, &ProspectsLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("crm-prospects-search-filters"), &NewSearch, &ProspectsLoaded,
                    [](QWidget* w) { Search(w)->mvFilter->Open(); })

VANTOR_GALLERY_SHOT(QStringLiteral("crm-prospects-search-lost"), &NewSearch, &ProspectsLoaded, [](QWidget* w) {
    Search(w)->rbLost->setChecked(true);
    // Changing the filter control is followed by the handler of the apply button, so the list is
    // searched again with the new filter.
    Search(w)->btnApplyClick();
})

VANTOR_GALLERY_SHOT(QStringLiteral("crm-prospects-search-empty"), &NewSearch, &ProspectsLoaded, [](QWidget* w) {
    // The text is a name that no demo prospect should bear; a prospect with it would spoil the
    // empty picture.
    Search(w)->edtFilter->setText(QStringLiteral("ninguém com este nome"));
    Search(w)->btnApplyClick();
})

VANTOR_GALLERY_SHOT(QStringLiteral("crm-prospects-search-actions"), &NewSearch, &ProspectsLoaded, [](QWidget* w) {
    // Rows are marked before the panel opens, so that it has a selection to work on. The two bulk
    // shots below keep the same order.
    SelectSome(Search(w));
    Search(w)->btnSelectedClick();
})

VANTOR_GALLERY_SHOT(QStringLiteral("crm-prospects-search-bulk-salesman"), &NewSearch, &ProspectsLoaded, [](QWidget* w) {
    SelectSome(Search(w));
    Search(w)->lbiChangeSaleManClick();
})

VANTOR_GALLERY_SHOT(QStringLiteral("crm-prospects-search-bulk-status"), &NewSearch, &ProspectsLoaded, [](QWidget* w) {
    SelectSome(Search(w));
    Search(w)->lbiChangeStatusClick();
})

VANTOR_GALLERY_SHOT(QStringLiteral("crm-prospects-import-1-file"), [](TGalleryContext& c) { return ProspectImportAt(c, 0); }, &ProspectsLoaded,
                    &GoToStep)
VANTOR_GALLERY_SHOT(QStringLiteral("crm-prospects-import-2-mapping"), [](TGalleryContext& c) { return ProspectImportAt(c, 1); }, &ProspectsLoaded,
                    &GoToStep)
VANTOR_GALLERY_SHOT(QStringLiteral("crm-prospects-import-3-preview"), [](TGalleryContext& c) { return ProspectImportAt(c, 2); }, &ProspectsLoaded,
                    &GoToStep)
VANTOR_GALLERY_SHOT(QStringLiteral("crm-prospects-import-4-send"), [](TGalleryContext& c) { return ProspectImportAt(c, 3); }, &ProspectsLoaded,
                    &GoToStep)

VANTOR_GALLERY_SHOT(QStringLiteral("crm-prospects-import-5-result"), [](TGalleryContext& c) { return ProspectImportAt(c, 4); }, &ProspectsLoaded,
                    &GoToStep)

VANTOR_GALLERY_SHOT(QStringLiteral("crm-tags-list"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    auto* frame = new TFrameTagSearch(nullptr, {});
    frame->resize(TGallery::ShotSize);
    return frame;
})

VANTOR_GALLERY_SHOT(QStringLiteral("crm-tags-editor-new"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    // The second argument is the tag to edit; null opens the editor for a new one, where the next
    // shot passes an existing tag.
    auto* frame = new TFrameTagCRUD(nullptr, nullptr, nullptr);
    frame->resize(TGallery::ShotSize);
    return frame;
})

VANTOR_GALLERY_SHOT(QStringLiteral("crm-tags-editor-open"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    TDBClientTag client;
    const auto all = client.GetAll();
    // A missing list and an empty one both end as null, so a single test covers them and the shot
    // fails with a message.
    const TTag* first = all && !all->IsEmpty() ? all->At(0) : nullptr;
    if (!first) {
        c.Fail(QStringLiteral("não há etiquetas de demonstração"));
        return nullptr;
    }
    // The tag belongs to the list, which ends with this function, so the editor may use the
    // pointer only while it is being constructed.
    auto* frame = new TFrameTagCRUD(nullptr, first, nullptr);
    frame->resize(TGallery::ShotSize);
    return frame;
})

VANTOR_GALLERY_SHOT(
    QStringLiteral("crm-tags-chips"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        // The host is the parent of the layout, labels and frames, so deleting it frees them all.
        auto* host = new QWidget();
        host->resize(TGallery::ShotSize);
        auto* rows = new QVBoxLayout(host);
        rows->addWidget(new QLabel(QStringLiteral("Etiquetas do registo (edição)"), host));
        // The frames for editing get the host as third argument; the read-only one gets null
        // there.
        auto* edit = new TFrameTagNames(host, nullptr, host, QStringLiteral("TTag"), false);
        // Three frames of this class share the host, so the step at the end finds the right one by
        // this name. Both texts must stay equal.
        edit->setObjectName(QStringLiteral("edit"));
        rows->addWidget(edit);
        rows->addWidget(new QLabel(QStringLiteral("Todas as etiquetas (só leitura)"), host));
        auto* all = new TFrameTagNames(host, nullptr, nullptr, QStringLiteral("TTag"), false);
        rows->addWidget(all);
        rows->addWidget(new QLabel(QStringLiteral("Músculos"), host));
        // "TTagWkt" in place of "TTag" makes this the frame for muscle tags.
        auto* muscles = new TFrameTagNames(host, nullptr, host, QStringLiteral("TTagWkt"), false);
        rows->addWidget(muscles);
        // The stretch takes the spare height, so the rows stay together at the top.
        rows->addStretch(1);
        // The mixed case shows that items are matched without regard to case: "#ouro" and
        // "#DEVEDOR" both find their entries if the catalogue has them.
        edit->Refresh(QStringLiteral("#ouro;#Novo;#DEVEDOR;"), false, true);
        // The text is empty because the second argument asks for the whole catalogue and not for a
        // record's tags.
        all->Refresh(QString(), true, false);
        muscles->Refresh(QStringLiteral("#PEITO;#COSTAS;"), false, true);
        return host;
    },
    {}, [](QWidget* w) { w->findChild<TFrameTagNames*>(QStringLiteral("edit"))->AddTagButtonClick(); })
