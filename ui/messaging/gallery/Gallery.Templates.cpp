// The templates screens: both versions' lists and editors, the SMS cost
// popup and placeholder menu, the support tabs, an ordinary login's tabs,
// and the shared states (empty, error, lost changes, the delete question)
// over the demo company.

#include "DB.Client.Club.h"
#include "DB.Client.TeNotif.h"
#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.TeEmail.h"
#include "Frame.TeNotif.h"
#include "Frame.TePush.h"
#include "Frame.TeSMS.h"
#include "Frame.TeTaskX.h"
#include "Frame.Templat.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Messaging.PlaceholderMenu.h"
#include "Sys.Connection.h"
#include "Sys.Deployment.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Templat.List.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Makes sure the shared settings name a club before a templates frame is built. The settings
// object is a singleton, so the first shot that gets here sets the club and later ones keep it:
// with ClubId 0 the clubs are fetched, with ClubId 5 the function returns at once.
void GalleryTemplatesClub() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    if (s.ClubId() > 0) return;
    TDBClientClub clubs;
    const auto all = clubs.GetAll(true);
    // A null or empty answer leaves ClubId as it was, and the caller still builds its frame.
    // Otherwise the first club in the order the client returns them is taken, its id narrowed to
    // int.
    if (all && !all->IsEmpty()) s.SetClubId(int(all->At(0)->Id()));
}

// Builds the second version's frame on the given tab, SMS when none is named. Null means the
// sign-in failed; nothing is created or changed in that case.
TFrameTemplatV2* GalleryTemplatesV2(TGalleryContext& c, TFrameTemplatV2::TTab aTab = TFrameTemplatV2::tbiTeSMS) {
    if (!c.SignIn()) return nullptr;
    // The club is set after the sign-in and before the constructor, so the frame never starts
    // while the settings still wait for one.
    GalleryTemplatesClub();
    // The callback does nothing: it fills the place of the credits shortcut, so a shot cannot open
    // another screen through it.
    auto* f = new TFrameTemplatV2(nullptr, [](int) {});
    f->SelectTab(aTab);
    return f;
}

// The first version as the support login sees it (aSupport) or as another user does.
TFrameTemplat* GalleryTemplatesV1(TGalleryContext& c, TFrameTemplat::TTab aTab, bool aSupport = true) {
    if (!c.SignIn()) return nullptr;
    GalleryTemplatesClub();
    // aSupport is handed over at construction, before a tab is chosen. The same tab can so be
    // shown for both kinds of login, as the tasks and ordinary-user shots do.
    auto* f = new TFrameTemplat(nullptr, aSupport);
    f->SelectTab(aTab);
    return f;
}

// Opens the first row's template, as its link does.
void GalleryTemplatesOpenFirst(TFrameTemplatList* aEditor) {
    // Row 0 exists only when the model has at least one row. A null editor is accepted too, since
    // the look-up by name below can return one; in both cases the shot just shows the frame as it
    // stands.
    if (aEditor && aEditor->TemplatViewModel()->Rows()->RowCount() > 0) aEditor->grdData->ClickLink(0, TTemplatRowsModel::LinkField);
}

// Finds a first-version editor by its Qt object name, at any depth under w. The type must match as
// well as the name; otherwise the result is null, which GalleryTemplatesOpenFirst accepts.
TFrameTemplatList* GalleryTemplatesEditor(QWidget* w, const char* aName) { return w->findChild<TFrameTemplatList*>(QString::fromLatin1(aName)); }

// An editor frame alone, whose list is loaded.
template <typename TFrame>
TFrame* GalleryTemplatesAlone(TGalleryContext& c) {
    // Callers cast the returned widget back to the same TFrame in their follow-up step, so the
    // type given here and the one in that cast must stay equal.
    if (!c.SignIn()) return nullptr;
    GalleryTemplatesClub();
    auto* f = new TFrame(nullptr);
    // There is no surrounding tab frame here to select a page, so the load is asked for
    // explicitly.
    f->RefreshFrame();
    return f;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-v2-sms-list"), [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesV2(c); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-v2-sms-editor"), [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesV2(c); }, {},
                    [](QWidget* w) { GalleryTemplatesOpenFirst(static_cast<TFrameTemplatV2*>(w)->frmTeSMS); })
// The gallery starts no gateway: the count fails and the popup says so.
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-v2-sms-cost"), [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesV2(c); }, {},
                    [](QWidget* w) {
                        // The cast holds because this shot's builder returns a TFrameTemplatV2. A
                        // change of builder needs a change here.
                        TFrameTeSmsV2* f = static_cast<TFrameTemplatV2*>(w)->frmTeSMS;
                        // A new template is started first, then its fields are filled, so the
                        // texts land in the new entry.
                        f->btnAdd->click();
                        f->edTitle->setText(QStringLiteral("Aula cancelada"));
                        f->memMessage->setPlainText(QStringLiteral("Ola {{Entity.FirstName}}, a aula de hoje foi cancelada."));
                        // Called directly, with title and message already in place, so the count
                        // is asked for this text, placeholder included.
                        f->CostInfoClick();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-v2-sms-placeholders"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesV2(c); }, {},
                    [](QWidget* w) {
                        TFrameTeSmsV2* f = static_cast<TFrameTemplatV2*>(w)->frmTeSMS;
                        f->btnAdd->click();
                        f->memMessage->setPlainText(QStringLiteral("Ola "));
                        // QPlainTextEdit puts the cursor at the start after setPlainText. Moving
                        // it to the end places it after "Ola " before the placeholder menu opens.
                        f->memMessage->moveCursor(QTextCursor::End);
                        f->btnPlaceHoldersAdd->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-v2-push-list"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesV2(c, TFrameTemplatV2::tbiTePush); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-v2-push-editor"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesV2(c, TFrameTemplatV2::tbiTePush); }, {},
                    [](QWidget* w) { GalleryTemplatesOpenFirst(static_cast<TFrameTemplatV2*>(w)->frmTePush); })

VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-v1-sms"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesV1(c, TFrameTemplat::tbiTeSMS); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-v1-push"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesV1(c, TFrameTemplat::tbiTePush); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-v1-tasks"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesV1(c, TFrameTemplat::tbiTeTaskX); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-v1-tasks-editor"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesV1(c, TFrameTemplat::tbiTeTaskX); }, {},
                    [](QWidget* w) { GalleryTemplatesOpenFirst(GalleryTemplatesEditor(w, "frmTeTaskX")); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-v1-autonotif"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesV1(c, TFrameTemplat::tbiTeNotif); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-v1-email-editor"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesV1(c, TFrameTemplat::tbiTeEmail); }, {},
                    [](QWidget* w) { GalleryTemplatesOpenFirst(GalleryTemplatesEditor(w, "frmTeEmail")); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-v1-ordinary-user"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesV1(c, TFrameTemplat::tbiTeSMS, false); })

// An empty list: the demo's automatic-notification templates are removed
// first (their own shot comes before this one).
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-empty"), [](TGalleryContext& c) -> QWidget* {
    // The client calls below need a session, so the sign-in is done here and not left to
    // GalleryTemplatesAlone, which comes after them.
    if (!c.SignIn()) return nullptr;
    TDBClientTeNotif client;
    // A null answer skips the removal, and the frame is then built over whatever the server holds.
    if (const auto all = client.GetAll())
        for (const TTeNotif* t : *all) {
            // The fetched rows are const, so a fresh object carrying just the id is passed to
            // Delete.
            TTeNotif gone;
            gone.SetId(t->Id());
            client.Delete(&gone);
        }
    // Built after the deletes because its RefreshFrame loads the list; built earlier it would show
    // the rows that are being removed.
    return GalleryTemplatesAlone<TFrameTeNotif>(c);
})
// A save the stand-in refuses (no message): its words in the frame's popup.
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-error"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesAlone<TFrameTePush>(c); }, {},
                    [](QWidget* w) {
                        auto* f = static_cast<TFrameTePush*>(w);
                        f->btnAdd->click();
                        // Only the title is filled, so the save goes out with the message still
                        // blank.
                        f->edTitle->setText(QStringLiteral("Sem mensagem"));
                        f->btnSave->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-lost-changes"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesAlone<TFrameTeSms>(c); }, {},
                    [](QWidget* w) {
                        auto* f = static_cast<TFrameTeSms*>(w);
                        f->btnAdd->click();
                        // The typed title is the unsaved change. Without it the close click would
                        // have nothing to lose and nothing to ask about.
                        f->edTitle->setText(QStringLiteral("Novo"));
                        f->btnClose->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-templates-delete-question"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryTemplatesAlone<TFrameTeSms>(c); }, {},
                    [](QWidget* w) {
                        auto* f = static_cast<TFrameTeSms*>(w);
                        TTemplatRowsModel* rows = f->TemplatViewModel()->Rows();
                        // With no rows there is nothing to tick, so the shot stays on the plain
                        // list, without the question.
                        if (rows->RowCount() == 0) return;
                        // The tick is set through the model under the check-state role, as a click
                        // on the box would do. It comes before the delete action so that a row is
                        // already chosen when it runs.
                        rows->setData(rows->index(0, 0), Qt::Checked, Qt::CheckStateRole);
                        f->lbiDelete->trigger();
                    })
