// The member editor in the gallery: a new member (the wizard, and its payment
// step with a direct debit and an IBAN), an active, a
// suspended, a cancelled member and one with a scheduled cancellation, a
// member that does not exist, each status popup, the header's menus and the
// tabs of the personal data, the access cards and the activity, and the
// wizard's last step with its staff chosen. The states are made on
// the stand-in before the editor opens (each shot its own member). A new
// member takes a won prospect: the list to choose from, and the member filled.

#include "DB.Client.Member.h"
#include "DB.Client.Nutrio.h"
#include "DB.Client.PayMech.h"
#include "DB.Client.SaleMan.h"
#include "DB.Client.Trainer.h"
#include "DB.Client.Prospec.h"
#include "DB.Schema.h"
#include "Frame.EntDocV2.h"
#include "Frame.HeaderMemberV2.h"
#include "Frame.MemberAssocEntities.h"
#include "Frame.Member.CRUD.h"
#include "Gallery.h"
#include "Gallery.Members.h"
#include "Sys.VarSettingsVantor.h"
#include "Members.Widgets.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <functional>

namespace {

qint32 MemberOf(const char* aCode) {
    TDBClientMember client;
    const TMember* m = client.GetByCustomerCode(QString::fromLatin1(aCode), false);
    return m ? qint32(m->Id()) : 0;
}

// The editor of the member aCode after aPrepare put it in its state (a
// refusal means the member is there already).
QWidget* Editor(TGalleryContext& c, const char* aCode, const std::function<void(TDBClientMember&, qint32)>& aPrepare = {}) {
    if (!c.SignIn()) return nullptr;
    GalleryUseDemoClub(false);
    TMember record;
    record.SetId(0);
    if (aCode) {
        const qint32 id = MemberOf(aCode);
        if (id == 0) {
            c.Fail(QStringLiteral("O cliente %1 não existe.").arg(QString::fromLatin1(aCode)));
            return nullptr;
        }
        // Active for a year first (the demo's members may have no state yet).
        TDBClientMember client;
        client.Enable(id, TDateTime::Today().AddDays(-365), 0);
        if (aPrepare) aPrepare(client, id);
        record.SetId(id);
    }
    auto* e = new TFrameMemberCRUD(nullptr, aCode ? &record : nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
    e->resize(TGallery::ShotSize);
    return e;
}

bool Ready(QWidget* w) { return !static_cast<TFrameMemberCRUD*>(w)->IsLoadingData(); }
TFrameMemberCRUD* EditorOf(QWidget* w) { return static_cast<TFrameMemberCRUD*>(w); }

TDateTime Today() { return TDateTime::Today(); }

void Suspend(TDBClientMember& c, qint32 id) { c.StandBy(id, Today().AddDays(-3), Today().AddDays(20), 0); }
void CancelNow(TDBClientMember& c, qint32 id) { c.Cancel(id, TDateTime(), 0); }
void CancelLater(TDBClientMember& c, qint32 id) { c.Cancel(id, Today().AddDays(30), 0); }

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-new"), [](TGalleryContext& c) { return Editor(c, nullptr); }, &Ready)
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-active"), [](TGalleryContext& c) { return Editor(c, "S00010"); }, &Ready)
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-personal"), [](TGalleryContext& c) { return Editor(c, "S00010"); }, &Ready,
                    [](QWidget* w) { EditorOf(w)->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiEntity); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-suspended"), [](TGalleryContext& c) { return Editor(c, "S00011", &Suspend); },
                    &Ready)
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-cancelled"), [](TGalleryContext& c) { return Editor(c, "S00012", &CancelNow); },
                    &Ready)
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-cancel-scheduled"),
                    [](TGalleryContext& c) { return Editor(c, "S00013", &CancelLater); }, &Ready)
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-error"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    TMember record;
    record.SetId(99999999);
    auto* e = new TFrameMemberCRUD(nullptr, &record, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    e->resize(TGallery::ShotSize);
    return e;
}, &Ready)
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-cancel-popup"), [](TGalleryContext& c) { return Editor(c, "S00014"); }, &Ready,
                    [](QWidget* w) { EditorOf(w)->btnCanceledClick(); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-reenrol-popup"), [](TGalleryContext& c) { return Editor(c, "S00012", &CancelNow); },
                    &Ready, [](QWidget* w) { EditorOf(w)->btnPaidClick(); })
// The re-enrolment's source list open: inside its popup.
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-reenrol-sources"), [](TGalleryContext& c) { return Editor(c, "S00012", &CancelNow); },
                    &Ready, [](QWidget* w) {
                        EditorOf(w)->btnPaidClick();
                        if (auto* sources = w->findChild<TLookupButton*>(QStringLiteral("ffrmSmallSearchStatusR")))
                            sources->btnObjctId()->click();
                    })
// The current account's export: the dialog whole, its button in sight.
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-account-export"), [](TGalleryContext& c) { return Editor(c, "S00010"); }, &Ready,
                    [](QWidget* w) {
                        EditorOf(w)->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiCurrAcc);
                        TGallery::Settle({}, 30000);
                        if (QWidget* account = EditorOf(w)->SubFrame(TFrameMemberCRUD::sfEntityDocumen))
                            if (auto* exportButton = account->findChild<QAbstractButton*>(QStringLiteral("btnExport"))) exportButton->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-standby-popup"), [](TGalleryContext& c) { return Editor(c, "S00014"); }, &Ready,
                    [](QWidget* w) { EditorOf(w)->btnStandByClick(); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-undo-standby"), [](TGalleryContext& c) { return Editor(c, "S00011", &Suspend); },
                    &Ready, [](QWidget* w) { EditorOf(w)->lblCancelFutureStatusClick(); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-undo-cancel"), [](TGalleryContext& c) { return Editor(c, "S00013", &CancelLater); },
                    &Ready, [](QWidget* w) { EditorOf(w)->lblCancelFutureStatusClick(); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-refused"), [](TGalleryContext& c) { return Editor(c, "S00012", &CancelNow); },
                    &Ready, [](QWidget* w) { EditorOf(w)->btnStandByClick(); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-access"), [](TGalleryContext& c) { return Editor(c, "S00004"); }, &Ready,
                    [](QWidget* w) { EditorOf(w)->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiCard); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-activity"), [](TGalleryContext& c) { return Editor(c, "S00004"); }, &Ready,
                    [](QWidget* w) { EditorOf(w)->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiDashboard); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-status-menu"), [](TGalleryContext& c) { return Editor(c, "S00010"); }, &Ready,
                    [](QWidget* w) { EditorOf(w)->frmHeaderEntity()->btnMemberStatusOpt->click(); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-add-options"), [](TGalleryContext& c) { return Editor(c, "S00010"); }, &Ready,
                    [](QWidget* w) { EditorOf(w)->frmHeaderEntity()->btnAdd->click(); })
// The end of the personal data: member data, health number and consent.
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-personal-end"), [](TGalleryContext& c) { return Editor(c, "S00004"); }, &Ready,
                    [](QWidget* w) {
                        QTabWidget* tabs = EditorOf(w)->tcClient();
                        tabs->setCurrentIndex(TFrameMemberCRUD::tiEntity);
                        if (auto* page = qobject_cast<QScrollArea*>(tabs->widget(TFrameMemberCRUD::tiEntity))) {
                            page->widget()->adjustSize();
                            page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
                        }
                    })
// The NPS answers of the member, in the editor's layer.
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-nps-answers"), [](TGalleryContext& c) { return Editor(c, "S00004"); }, &Ready,
                    [](QWidget* w) { EditorOf(w)->btnNPSClick(); })
// The wizard's last step: the first registration and the staff.
// The wizard's payment step with a direct debit chosen and an IBAN typed
// (its BIC from the bank table, its mandate made), before the first save.
VANTOR_GALLERY_SHOT(QStringLiteral("members-wizard-financial-dd"), [](TGalleryContext& c) { return Editor(c, nullptr); }, &Ready,
                    [](QWidget* w) {
                        TFrameMemberCRUD* e = EditorOf(w);
                        for (int i = 0; i < 2; ++i) e->NextOption();
                        auto* pay = dynamic_cast<TFrameEntDocV2*>(e->SubFrame(TFrameMemberCRUD::sfEntDocV2));
                        if (!pay) return;
                        TDBClientPayMech client;
                        const auto mechanisms = client.GetEnabled();
                        if (!mechanisms) return;
                        for (TPayMech* m : *mechanisms) {
                            if (m->PayMcTyId().ValueOrDefault() != int(TPayMcTy::pmtDD)) continue;
                            TSearchedObject picked;
                            picked.Object = m;
                            pay->SearchObject(picked);
                            break;
                        }
                        pay->edIBAN->setText(QStringLiteral("PT50003501231234567890161"));
                        pay->edIBANKeyUp();
                        // The check's answer and the details' link in sight.
                        TGallery::Settle({}, 20000);
                        if (auto* page = qobject_cast<QScrollArea*>(e->tcClient()->widget(TFrameMemberCRUD::tiFinancial))) {
                            page->widget()->adjustSize();
                            page->ensureWidgetVisible(pay->lblOpenDDDetail);
                        }
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-new-plans"), [](TGalleryContext& c) { return Editor(c, nullptr); }, &Ready,
                    [](QWidget* w) {
                        TFrameMemberCRUD* e = EditorOf(w);
                        for (int i = 0; i < 3; ++i) e->NextOption();
                    })

// The wizard's last step with its staff chosen: a salesman, a trainer and a
// nutritionist of the demo, each named over the role the card holds.
VANTOR_GALLERY_SHOT(QStringLiteral("members-wizard-step4-roles"), [](TGalleryContext& c) { return Editor(c, nullptr); }, &Ready,
                    [](QWidget* w) {
                        TFrameMemberCRUD* e = EditorOf(w);
                        for (int i = 0; i < 3; ++i) e->NextOption();
                        TFrameMemberAssocEntities* staff = nullptr;
                        for (auto* f : e->findChildren<TFrameMemberAssocEntities*>())
                            if (f->isVisible()) staff = f;
                        if (!staff) return;
                        TDBClientSaleMan salesmen;
                        TDBClientTrainer trainers;
                        TDBClientNutrio nutritionists;
                        const auto s = salesmen.GetAllView(false);
                        const auto t = trainers.GetAllView(false);
                        const auto n = nutritionists.GetAllView(false);
                        for (TDBObject* first : {s && !s->IsEmpty() ? static_cast<TDBObject*>(s->At(0)) : nullptr,
                                                 t && !t->IsEmpty() ? static_cast<TDBObject*>(t->At(0)) : nullptr,
                                                 n && !n->IsEmpty() ? static_cast<TDBObject*>(n->At(0)) : nullptr}) {
                            if (!first) continue;
                            TSearchedObject picked;
                            picked.Object = first;
                            staff->SearchObject(picked);
                        }
                    })

namespace {
// The demo's won prospect that is no member yet.
qint64 WonProspect() {
    TDBClientProspec client;
    const TDBList<TSortBy> noSort;
    const qint32 all = -9999999;
    const auto found = client.GetAllByGenericFilter(QStringLiteral("Pedro Almeida"), 1, all, all, all, all, all, all, all, true, 10, 0,
                                                    noSort, 0, TDateTime(), TDateTime());
    return found && !found->IsEmpty() ? found->At(0)->Id() : 0;
}
}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-prospect-picker"), [](TGalleryContext& c) { return Editor(c, nullptr); }, &Ready,
                    [](QWidget* w) { EditorOf(w)->btnConvertProspectClick(); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-from-prospect"), [](TGalleryContext& c) { return Editor(c, nullptr); }, &Ready,
                    [](QWidget* w) {
                        TProspecView won;
                        won.SetId(WonProspect());
                        EditorOf(w)->CopyFromProspect(&won);
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("members-editor-drinkmc"), [](TGalleryContext& c) { return Editor(c, "S00010"); }, &Ready,
                    [](QWidget* w) { EditorOf(w)->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiDrinkMc); })
