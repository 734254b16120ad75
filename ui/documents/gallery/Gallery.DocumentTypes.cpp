// The editors of document series and types in the gallery: a new series
// (the wizard), a stored series on each tab and with the add panel open, a
// new and a stored sales type, and the purchase, receipt and payment types
// of the demo company.

#include "DB.Client.DocSct.h"
#include "DB.Client.PaySeCu.h"
#include "DB.Client.PaySeSu.h"
#include "DB.Schema.h"
#include "Frame.DocSct.h"
#include "Frame.DocSctCRUD.h"
#include "Gallery.h"
#include "Sys.VarSettingsVantor.h"

#include <QAbstractButton>
#include <QTabWidget>

namespace {

// Signs in, selects company 1 and builds the editor TFrame for the record aId, or returns null
// when the sign-in fails. The record handed over carries only its id; for id 0 the frame gets no
// record at all, which is how an editor opens for a new one. Ids below zero count as stored: the
// sales and purchase type shots pass -1 and -20.
template <typename TFrame, typename TRecord>
QWidget* DocTypesShotOf(TGalleryContext& c, qint64 aId) {
    if (!c.SignIn()) return nullptr;
    TSysVarSettingsVantor::GetInstance().SetCompanyId(1);
    TRecord given;
    given.SetId(aId);
    // The record is a local that ends with this call, so the frame has to take what it needs from
    // it during construction.
    return new TFrame(nullptr, aId == 0 ? nullptr : &given, nullptr);
}

// The first stored series of the demo company.
qint64 DocTypesFirstSeries() {
    TDBClientDocSct client;  // owns what it read
    auto list = client.GetAll(1);
    // A null list and an empty one both give 0, the id of a new record; front() below needs at
    // least one item.
    if (!list || list->IsEmpty()) return 0;
    return static_cast<TDocSct*>(list->RawItems().front())->Id();
}

// Returns the id of the first type whose code equals aCode exactly, case included. Both a null
// list and a code that is not found give 0.
template <typename TClient, typename TRecord>
qint64 DocTypesFirstOf(const QString& aCode) {
    TClient client;
    auto list = client.GetAll();
    if (!list) return 0;
    for (TDBObject* o : list->RawItems())
        if (static_cast<TRecord*>(o)->TypeCode() == aCode) return static_cast<TRecord*>(o)->Id();
    return 0;
}

// Tells the shots of stored records that the editor has its record. The test is != 0 rather than >
// 0 because -1 and -20 are valid ids here. The cast is unchecked, so w must be an editor derived
// from TDocEditorSkeleton.
bool DocTypesLoaded(QWidget* w) { return static_cast<TDocEditorSkeleton*>(w)->RecordId() != 0; }

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("documents-series-new-wizard"),
                    [](TGalleryContext& c) { return DocTypesShotOf<TFrameDocSctCRUD, TDocSct>(c, 0); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-series-detail"),
    [](TGalleryContext& c) { return c.SignIn() ? DocTypesShotOf<TFrameDocSctCRUD, TDocSct>(c, DocTypesFirstSeries()) : nullptr; },
    &DocTypesLoaded)

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-series-types"),
    [](TGalleryContext& c) { return c.SignIn() ? DocTypesShotOf<TFrameDocSctCRUD, TDocSct>(c, DocTypesFirstSeries()) : nullptr; },
    &DocTypesLoaded, [](QWidget* w) { static_cast<TFrameDocSctCRUD*>(w)->tcTabs->setCurrentIndex(1); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-series-add-type"),
    [](TGalleryContext& c) { return c.SignIn() ? DocTypesShotOf<TFrameDocSctCRUD, TDocSct>(c, DocTypesFirstSeries()) : nullptr; },
    &DocTypesLoaded,
    [](QWidget* w) {
        auto* e = static_cast<TFrameDocSctCRUD*>(w);
        e->tcTabs->setCurrentIndex(1);
        // The search starts at the types frame, so a btnNew elsewhere in the editor cannot be
        // picked up instead.
        if (auto* add = e->frmFrameDocScSt->findChild<QAbstractButton*>(QStringLiteral("btnNew"))) add->click();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("documents-salestype-new"),
                    [](TGalleryContext& c) { return DocTypesShotOf<TFrameInvSeCuCRUD, TInvSeCu>(c, 0); })

// The standard sales type: an accounting document with its SAF-T type.
VANTOR_GALLERY_SHOT(QStringLiteral("documents-salestype-saft-type"),
                    [](TGalleryContext& c) { return DocTypesShotOf<TFrameInvSeCuCRUD, TInvSeCu>(c, -1); }, &DocTypesLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("documents-purchasetype"),
                    [](TGalleryContext& c) { return DocTypesShotOf<TFrameInvSeSuCRUD, TInvSeSu>(c, -20); }, &DocTypesLoaded)

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-receipttype"),
    [](TGalleryContext& c) {
        // The sign-in comes first because the id is an argument: it is looked up before
        // DocTypesShotOf gets to its own sign-in.
        return c.SignIn() ? DocTypesShotOf<TFramePaySeCuCRUD, TPaySeCu>(
                                c, DocTypesFirstOf<TDBClientPaySeCu, TPaySeCu>(QStringLiteral("RE")))
                          : nullptr;
    },
    &DocTypesLoaded)

VANTOR_GALLERY_SHOT(
    QStringLiteral("documents-paymenttype"),
    [](TGalleryContext& c) {
        return c.SignIn() ? DocTypesShotOf<TFramePaySeSuCRUD, TPaySeSu>(
                                c, DocTypesFirstOf<TDBClientPaySeSu, TPaySeSu>(QStringLiteral("VPF")))
                          : nullptr;
    },
    &DocTypesLoaded)
