// The discount editors in the gallery: the demo's recurring discount of
// groups ("Família") and its voucher "Anual", each as the main window opens it.

#include "DB.Client.Discoun.h"
#include "DB.Schema.h"
#include "Frame.DiscounCRUD.h"
#include "Frame.SingleDiscounCRUD.h"
#include "Gallery.h"

namespace {

// The demo discount of a description and kind, as its list would hand it.
QWidget* DiscountsGalleryEditor(TGalleryContext& c, const QString& aDescription, bool aSingle) {
    if (!c.SignIn()) return nullptr;
    TDBClientDiscoun client;
    const auto all = client.GetAll(false, aSingle);
    TDiscoun record;
    record.SetSingleDiscount(aSingle ? 1 : 0);
    if (all)
        for (const TDiscoun* d : *all)
            if (d->Description() == aDescription) record.SetId(d->Id());
    if (record.Id() == 0) {
        c.Fail(QStringLiteral("O desconto %1 não existe.").arg(aDescription));
        return nullptr;
    }
    TFrameDiscounCRUD* f = aSingle ? new TFrameSingleDiscounCRUD(nullptr, &record, nullptr) : new TFrameDiscounCRUD(nullptr, &record, nullptr);
    f->resize(TGallery::ShotSize);
    return f;
}

bool DiscountsGalleryReady(QWidget* w) { return static_cast<TFrameDiscounCRUD*>(w)->DiscounId() != 0; }

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("plans-discount-recurring"),
                    [](TGalleryContext& c) { return DiscountsGalleryEditor(c, QStringLiteral("Família"), false); }, &DiscountsGalleryReady)
VANTOR_GALLERY_SHOT(QStringLiteral("plans-discount-single"),
                    [](TGalleryContext& c) { return DiscountsGalleryEditor(c, QStringLiteral("Anual"), true); }, &DiscountsGalleryReady)
