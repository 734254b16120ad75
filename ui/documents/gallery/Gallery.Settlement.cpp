// The document detail, the credit note and the settlement screen in the
// gallery, over the demo's seeded documents of the member "V00002": an open
// invoice, a receipt, a credit note, the cancellation and staff panels, the
// print options, a preview, an empty screen; the credit note loaded, kept as
// credit and without a mechanism; the settlement loaded, with a document
// added, a line being edited, the payment panel, the finishing options and
// the missing local options.

#include "DB.Client.DocScSt.h"
#include "DB.Client.DocSct.h"
#include "DB.Client.Documen.h"
#include "DB.Client.Member.h"
#include "DB.Client.Payment.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.AccMovItem.h"
#include "Frame.CreditNoteCRUD.h"
#include "Frame.DocumenDetail.Panels.h"
#include "Frame.DocumenDetail.h"
#include "Frame.PaymentItem.h"
#include "Frame.PaymentV2CRUD.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.CrediteNoteCRUD.h"
#include "ViewModel.DocumenDetail.h"
#include "ViewModel.PaymentV2CRUD.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// The seeded documents the shots show, read once.
struct TSettleGalleryDocs {
    qint32 EntityId = 0;
    qint32 OpenInvoice = 0;
    qint32 Receipt = 0;
    qint32 CreditNote = 0;
    QList<qint32> Pending;
};

// Finds the documents on the first call and returns the same struct from then on. The first call
// also writes the shared settings (company, club, series and its receipt type), which the screens
// built afterwards work with. It has to run after the sign-in.
const TSettleGalleryDocs& SettleGalleryDocs() {
    static TSettleGalleryDocs docs;
    static bool read = false;
    if (read) return docs;
    // Set before the reading starts, so an early return counts as read too: without the member,
    // EntityId stays 0 for the whole run and the callers report it.
    read = true;
    auto& s = TSysVarSettingsVantor::GetInstance();
    s.SetCompanyId(1);
    // A club that is already chosen is kept; only a missing one becomes 1.
    if (s.ClubId() <= 0) s.SetClubId(1);
    TDBClientMember members;
    const TMember* member = members.GetByCustomerCode(QStringLiteral("V00002"), false);
    if (!member) return docs;
    docs.EntityId = qint32(member->Id());
    TDBClientDocumen documents;
    const auto pending = documents.GetPendingDocumentByEntity(docs.EntityId);
    qint32 last = 0;
    if (pending)
        for (const TDocumentView* d : *pending) {
            docs.Pending << d->DocumenId();
            // The first match is kept, while the credit note below takes the last one. With
            // pending totals 50 (tax withheld 5), 80, 30 and -20, the open invoice is the one with
            // 80, as the 50 has withheld tax and the 30 comes too late, and the credit note is the
            // one with -20.
            if (d->PendingTotal() > 0 && d->TaxHoldAmount() == 0 && !docs.OpenInvoice) docs.OpenInvoice = d->DocumenId();
            if (d->PendingTotal() < 0) docs.CreditNote = d->DocumenId();
            last = qMax(last, d->DocumenId());
        }
    // The receipts were issued after the member's invoices.
    TDBClientPayment payments;
    // Tries the ids one by one from 1 and stops at the first payment that belongs to the member.
    // The limit is the highest pending document id plus 40: with 12 as the highest, ids 1 to 52
    // are tried. If none fits, Receipt stays 0.
    for (qint32 id = 1; id <= last + 40 && !docs.Receipt; ++id)
        if (const auto p = payments.GetPaymentForDetail(id); p && p->DocumentClient() && p->DocumentClient()->Id() == docs.EntityId) docs.Receipt = id;
    // The first club's series and its receipt as the local options name them.
    TDBClientDocSct seriesClient;
    // There is no break, so the last series with section C1 wins; without one the sector in the
    // settings stays as it was.
    if (const auto series = seriesClient.GetAll(-1))
        for (const TDocSct* d : *series)
            if (d->SectionCode() == QStringLiteral("C1")) s.SetDocumenSector(int(d->Id()));
    TDBClientDocScSt types;
    // Looks up by the sector just set, so it has to follow the series loop. The setting is changed
    // only when the link exists and names a type.
    if (const TDocScSt* link = types.GetPaySettForDocSct(s.DocumenSector()); link && link->DocSettId())
        s.SetDocumenSetting(int(link->DocSettId()->Id()));
    return docs;
}

// Signed in first: the documents are read from the server.
TFrameDocumenDetail* SettleDetail(TGalleryContext& c, qint32 TSettleGalleryDocs::*aWhich, bool aReceipt) {
    if (!c.SignIn()) return nullptr;
    const TSettleGalleryDocs& docs = SettleGalleryDocs();
    // The caller names a field instead of passing an id, because the fields are filled only by the
    // call above, after the sign-in. A null aWhich asks for the empty screen.
    const qint32 aId = aWhich ? docs.*aWhich : 0;
    if (!docs.EntityId) {
        c.Fail(QStringLiteral("the demo has no member V00002"));
        return nullptr;
    }
    // The record belongs to this function and is freed on return, so the frame can use the pointer
    // only while it is being constructed.
    std::unique_ptr<TDBObject> record;
    // A receipt goes in as a TPaymentView, invoices and credit notes as a TInvoiceView. Only the
    // id is set, so the rest of the document is left for the detail to load.
    if (aReceipt) {
        auto p = std::make_unique<TPaymentView>();
        p->SetId(aId);
        record = std::move(p);
    } else {
        auto v = std::make_unique<TInvoiceView>();
        v->SetId(aId);
        record = std::move(v);
    }
    // Id 0 is turned into a null record. That covers the empty screen and also a document that the
    // demo search did not find.
    auto* f = new TFrameDocumenDetail(nullptr, aId ? record.get() : nullptr, nullptr, {}, TDocumenDetailOptions{});
    return f;
}

TFrameDocumenDetail* DetailOf(QWidget* w) { return static_cast<TFrameDocumenDetail*>(w); }

// Both parts are needed: the kind must be known and the number filled in before the detail counts
// as loaded.
bool DetailLoaded(QWidget* w) { return DetailOf(w)->ViewModel()->Kind() != TDocumenDetailKind::None && !DetailOf(w)->ViewModel()->DocumentNo().isEmpty(); }

// Clicks the first push button of that name anywhere below w. A missing or disabled button is
// passed over silently, so a renamed one shows up only as a picture without its panel. Visibility
// is not tested: a hidden but enabled button is still clicked.
void SettleClick(QWidget* w, const char* aName) {
    if (auto* b = w->findChild<QPushButton*>(QString::fromLatin1(aName)); b && b->isEnabled()) b->click();
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("documents-detail-invoice"),
                    [](TGalleryContext& c) -> QWidget* { return SettleDetail(c, &TSettleGalleryDocs::OpenInvoice, false); }, &DetailLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("documents-detail-receipt"),
                    [](TGalleryContext& c) -> QWidget* { return SettleDetail(c, &TSettleGalleryDocs::Receipt, true); }, &DetailLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("documents-detail-creditnote"),
                    [](TGalleryContext& c) -> QWidget* { return SettleDetail(c, &TSettleGalleryDocs::CreditNote, false); }, &DetailLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("documents-detail-empty"), [](TGalleryContext& c) -> QWidget* { return SettleDetail(c, nullptr, false); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-detail-cancel"), [](TGalleryContext& c) -> QWidget* { return SettleDetail(c, &TSettleGalleryDocs::OpenInvoice, false); },
    &DetailLoaded, [](QWidget* w) {
        // The click comes first, then the reason is filled in. The step presses no confirming
        // button, as the other detail shots use the same invoice.
        SettleClick(w, "lbiCancelDoc");
        if (auto* e = w->findChild<QLineEdit*>(QStringLiteral("edtReason"))) e->setText(QStringLiteral("Emitida por engano"));
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-detail-staff"), [](TGalleryContext& c) -> QWidget* { return SettleDetail(c, &TSettleGalleryDocs::OpenInvoice, false); },
    &DetailLoaded, [](QWidget* w) { SettleClick(w, "lbiInvItemEntity"); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-detail-printoptions"),
    [](TGalleryContext& c) -> QWidget* { return SettleDetail(c, &TSettleGalleryDocs::OpenInvoice, false); }, &DetailLoaded,
    [](QWidget* w) {
        SettleClick(w, "btnOptions");
        SettleClick(w, "lbiPrintOptions");
    })

// The seeded invoice printed in A4 as a user prints it ("Opções de impressão",
// "Formato A4", "Imprimir"): the shot is the server's printed document in the
// preview over the detail.
VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-detail-preview"), [](TGalleryContext& c) -> QWidget* { return SettleDetail(c, &TSettleGalleryDocs::OpenInvoice, false); },
    &DetailLoaded, [](QWidget* w) {
        SettleClick(w, "btnOptions");
        SettleClick(w, "lbiPrintOptions");
        // The detail's own options (the credit note and the receipt hold theirs).
        QWidget* options = w->findChild<QWidget*>(QStringLiteral("gplPrintOptions"), Qt::FindDirectChildrenOnly);
        // Without the panel there is nothing to print from, and the searches below need a parent.
        if (!options) return;
        if (auto* a4 = options->findChild<QRadioButton*>(QStringLiteral("rbA4"))) a4->setChecked(true);
        // Pressed last, once A4 is chosen, and searched for inside the panel only.
        SettleClick(options, "btnPrintConfirm");
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-creditnote-loaded"),
    [](TGalleryContext& c) -> QWidget* { return SettleDetail(c, &TSettleGalleryDocs::OpenInvoice, false); }, &DetailLoaded,
    [](QWidget* w) { SettleClick(w, "lbiCreditNote"); })

// The print menu under "▾" open over the note, the lines in their room.
VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-creditnote-printmenu"),
    [](TGalleryContext& c) -> QWidget* { return SettleDetail(c, &TSettleGalleryDocs::OpenInvoice, false); }, &DetailLoaded,
    [](QWidget* w) {
        SettleClick(w, "lbiCreditNote");
        // Looks inside the note, not the whole detail, so that a button of the same name outside
        // it is not clicked.
        if (auto* note = w->findChild<TFrameCreditNoteCRUD*>()) SettleClick(note, "btnShortcut");
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-creditnote-credit"),
    [](TGalleryContext& c) -> QWidget* { return SettleDetail(c, &TSettleGalleryDocs::OpenInvoice, false); }, &DetailLoaded,
    [](QWidget* w) {
        SettleClick(w, "lbiCreditNote");
        if (auto* note = w->findChild<TFrameCreditNoteCRUD*>()) {
            note->findChild<QCheckBox*>(QStringLiteral("chkNoPayMech"))->setChecked(true);
            note->findChild<QLineEdit*>(QStringLiteral("edtReason"))->setText(QStringLiteral("Artigo com defeito"));
            // QLineEdit::setText emits textChanged but not textEdited, which is kept for typing.
            // Giving the view model the reason directly makes the step independent of the signal
            // the frame listens to.
            note->ViewModel()->SetReason(QStringLiteral("Artigo com defeito"));
            SettleClick(note, "btnChangePayTermInfo");
        }
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-creditnote-nomechanism"),
    [](TGalleryContext& c) -> QWidget* { return SettleDetail(c, &TSettleGalleryDocs::OpenInvoice, false); }, &DetailLoaded,
    [](QWidget* w) {
        SettleClick(w, "lbiCreditNote");
        if (auto* note = w->findChild<TFrameCreditNoteCRUD*>()) {
            note->findChild<QCheckBox*>(QStringLiteral("chkNoPayMech"))->setChecked(true);
            // A check box emits toggled only when its state changes. Checking it first makes this
            // a real change, so whatever reacts to the box being cleared runs even if it started
            // out clear.
            note->findChild<QCheckBox*>(QStringLiteral("chkNoPayMech"))->setChecked(false);
            note->ViewModel()->SetReason(QStringLiteral("Artigo com defeito"));
            note->findChild<QLineEdit*>(QStringLiteral("edtReason"))->setText(QStringLiteral("Artigo com defeito"));
            // The reason is already in place here, so the confirm meets a note that lacks only its
            // mechanism.
            SettleClick(note, "btnConfirm");
        }
    })

// ---------------------------------------------------------------- the settlement screen

namespace {

// Builds the settlement screen for the demo member with the open invoice as its first line. It
// returns null when the sign-in fails or the member is missing, and reports the second case
// through Fail.
TFramePaymentV2CRUD* SettlePayment(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    const TSettleGalleryDocs& docs = SettleGalleryDocs();
    if (!docs.EntityId) {
        c.Fail(QStringLiteral("the demo has no member V00002"));
        return nullptr;
    }
    auto* f = new TFramePaymentV2CRUD(nullptr, {});
    // The invoice of the detail as the receipt's first document.
    static TDocumentView first;
    TDBClientDocumen documents;
    const auto pending = documents.GetPendingDocumentByEntity(docs.EntityId);
    if (pending)
        for (const TDocumentView* d : *pending)
            if (d->DocumenId() == docs.OpenInvoice) {
                // The fields are copied one by one because the pending list ends with this
                // function.
                first.SetDocumenId(d->DocumenId());
                first.SetDocumentNo(d->DocumentNo());
                first.SetPendingTotal(d->PendingTotal());
                // The total is the open amount, not the invoice's own total: an invoice of 100
                // with 40 still open goes in with 40 in both fields.
                first.SetTotal(d->PendingTotal());
                first.SetTaxHoldAmount(d->TaxHoldAmount());
                first.SetIsInvoice(true);
            }
    f->RefreshFrame(docs.EntityId, {&first}, false);
    return f;
}

TFramePaymentV2CRUD* PaymentOf(QWidget* w) { return static_cast<TFramePaymentV2CRUD*>(w); }

// The screen counts as loaded once it has at least one document line. The shot without local
// options passes no documents and so does not use this test.
bool PaymentLoaded(QWidget* w) { return !PaymentOf(w)->findChildren<TFramePaymentItem*>().isEmpty(); }

void SettleAddOffered(QWidget* w) {
    auto* grid = w->findChild<TDataGrid*>(QStringLiteral("grdData"));
    // Emits the grid's own signal for row 0, as a click on its Action link would, so the screen's
    // handler does the adding. An empty grid has no row 0, hence the check.
    if (grid && grid->HasDataRows()) emit grid->LinkClicked(0, QStringLiteral("Action"), QString());
}

void SettleOpenPayment(QWidget* w) {
    SettleClick(w, "btnSave");
    auto* others = w->findChild<QListWidget*>(QStringLiteral("lbPayMechOption"));
    // itemClicked comes from the mouse only; selecting the item in code would not emit it, so the
    // signal is sent by hand. It follows btnSave, which has to open the payment panel first.
    if (others && others->count() > 0) emit others->itemClicked(others->item(0));
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("sales-paymentv2-loaded"), [](TGalleryContext& c) -> QWidget* { return SettlePayment(c); }, &PaymentLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("sales-paymentv2-added"), [](TGalleryContext& c) -> QWidget* { return SettlePayment(c); }, &PaymentLoaded,
                    &SettleAddOffered)

VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-paymentv2-editing"), [](TGalleryContext& c) -> QWidget* { return SettlePayment(c); }, &PaymentLoaded,
    [](QWidget* w) {
        // The search starts at the first line found, so it is that line's own edit button that
        // gets clicked.
        if (auto* line = w->findChild<TFramePaymentItem*>()) SettleClick(line, "btnEdit");
    })

VANTOR_GALLERY_SHOT(QStringLiteral("sales-paymentv2-payment"), [](TGalleryContext& c) -> QWidget* { return SettlePayment(c); }, &PaymentLoaded,
                    &SettleOpenPayment)

VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-paymentv2-finish"), [](TGalleryContext& c) -> QWidget* { return SettlePayment(c); }, &PaymentLoaded,
    [](QWidget* w) {
        SettleOpenPayment(w);
        // Confirms the payment that the helper has just opened and given a mechanism, so the order
        // cannot be swapped.
        SettleClick(w, "btnConfirmPay");
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-paymentv2-nosettings"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        // Called for its effect on the settings. The first call writes the sector, so if it
        // happened only at RefreshFrame below, it would replace the value set here for the shot.
        SettleGalleryDocs();
        auto& s = TSysVarSettingsVantor::GetInstance();
        const int sector = s.DocumenSector();
        s.SetDocumenSector(-9999997);
        auto* f = new TFramePaymentV2CRUD(nullptr, {});
        f->RefreshFrame(SettleGalleryDocs().EntityId, {}, false);
        // Put back at once because the settings are shared and the other settlement shots need the
        // real sector. The frame therefore has to read the sector during construction or
        // RefreshFrame.
        s.SetDocumenSector(sector);
        return f;
    })
