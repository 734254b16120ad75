// The class catalogue in the gallery: each editor new and with a demo
// record (as the lists hand them), the modality's colour picker and its
// all-plans question, the schedule type's question, the class group's
// required texts, and the two settings screens. The client clock is held
// at 10:15 of 5 January 2026 while a shot is made.

#include "DB.Client.ClassDt.h"
#include "DB.Client.ClassX.h"
#include "DB.Client.Season.h"
#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "Frame.BlockClassSetting.h"
#include "Frame.ClassDtCRUD.h"
#include "Frame.ClassTpCRUD.h"
#include "Frame.ClassXCRUD.h"
#include "Frame.ClassXRulesSetting.h"
#include "Frame.MenuOptions.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SeasonCRUD.h"
#include "Gallery.h"
#include "Sys.DateTime.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Holds the client clock while the shot's widget lives.
class TCatalogueGalleryClock : public QObject {
public:
    // The widget must be given as parent: Qt deletes this object with it, and that deletion is
    // what releases the clock.
    explicit TCatalogueGalleryClock(QObject* aParent) : QObject(aParent) {}
    ~TCatalogueGalleryClock() override { TDateTime::SetClock({}); }
    // Static, because the clock must be held before the widget that will own the object exists.
    // The offset is 615 minutes times 60000, or 36900000 ms past midnight, which is 10:15.
    static void Hold() { TDateTime::SetClock([] { return TDateTime::FromDate(2026, 1, 5).AddMs((10 * 60 + 15) * 60000LL); }); }
};

template <typename TWidget>
TWidget* CatalogueGalleryHeld(TWidget* aWidget) {
    // The pointer is not kept, since the widget owns the object from here on.
    new TCatalogueGalleryClock(aWidget);
    aWidget->resize(TGallery::ShotSize);
    return aWidget;
}

template <typename TEntity, typename TFrame>
QWidget* CatalogueGalleryNew(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    TCatalogueGalleryClock::Hold();
    // A default record whose id is not set opens the editor as new. CatalogueGalleryLoaded waits
    // for an id other than 0, so shots made here use the idle check or none.
    TEntity record;
    return CatalogueGalleryHeld(new TFrame(nullptr, &record, nullptr));
}

// A demo record by its description, as its list would hand it.
template <typename TEntity, typename TFrame, typename TList>
QWidget* CatalogueGalleryExisting(TGalleryContext& c, TList aList, const QString& aDescription) {
    if (!c.SignIn()) return nullptr;
    TCatalogueGalleryClock::Hold();
    TEntity record;
    // The list comes as a callable so that it is fetched only now, after the sign-in and with the
    // clock held.
    const auto all = aList();
    if (all)
        for (const auto* r : *all)
            if (r->Description() == aDescription) record.SetId(r->Id());
    // Only the id is copied from the match, so the editor gets a record with nothing else filled
    // in. The description must match exactly, and as the loop runs on, the last of several wins:
    // ids 4 and 9 under one name give 9.
    if (record.Id() == 0) {
        c.Fail(QStringLiteral("%1 não existe.").arg(aDescription));
        return nullptr;
    }
    return CatalogueGalleryHeld(new TFrame(nullptr, &record, nullptr));
}

QWidget* CatalogueGalleryModality(TGalleryContext& c, bool aAllPlans) {
    // The setting is program-wide and must stand before the editor is built. Each modality shot
    // made here sets it anew, on or off.
    TSysVarSettingsVantor::GetInstance().SetShowProdClaOptOnClassX(aAllPlans);
    TDBClientClassX client;
    // Capturing the client by reference holds because the list is called before this function
    // returns.
    return CatalogueGalleryExisting<TClassX, TFrameClassXCRUD>(c, [&client] { return client.GetAll(); }, QStringLiteral("Kickboxing"));
}

// Goes through the common editor base, so one check serves both the modality and the season.
bool CatalogueGalleryLoaded(QWidget* w) { return static_cast<TFrameRecordEditor*>(w)->RecordId() != 0; }
// Counts the outstanding tasks of the whole program, not those of this widget, which is why the
// argument is unused.
bool CatalogueGalleryIdle(QWidget*) { return TTaskRunner::Outstanding() == 0; }

}  // namespace

// The template arguments pair a record type with its editor; each pair yields a plain function the
// shot can point to.
VANTOR_GALLERY_SHOT(QStringLiteral("classes-modality-new"), &CatalogueGalleryNew<TClassX, TFrameClassXCRUD>)
VANTOR_GALLERY_SHOT(QStringLiteral("classes-modality-existing"),
                    [](TGalleryContext& c) { return CatalogueGalleryModality(c, false); }, &CatalogueGalleryLoaded)
VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-modality-colour"), [](TGalleryContext& c) { return CatalogueGalleryModality(c, false); },
    &CatalogueGalleryLoaded, [](QWidget* w) { static_cast<TFrameClassXCRUD*>(w)->btnEditColor->click(); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-modality-all-plans"), [](TGalleryContext& c) { return CatalogueGalleryModality(c, true); },
    &CatalogueGalleryLoaded, [](QWidget* w) {
        // The click must come while the setting is still on; it is switched off right after, so it
        // does not carry over to later screens.
        static_cast<TFrameClassXCRUD*>(w)->lblAssocPerProd->click();
        TSysVarSettingsVantor::GetInstance().SetShowProdClaOptOnClassX(false);
    })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-schedule-type-new"), &CatalogueGalleryNew<TClassTp, TFrameClassTpCRUD>)
VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-schedule-type-question"), &CatalogueGalleryNew<TClassTp, TFrameClassTpCRUD>, &CatalogueGalleryIdle,
    [](QWidget* w) {
        auto* f = static_cast<TFrameClassTpCRUD*>(w);
        f->edDescription->setText(QStringLiteral("Piscina Livre"));
        // QLineEdit sends textEdited only for typing, not for setText, so the signal is sent by
        // hand before the save.
        emit f->edDescription->textEdited(f->edDescription->text());
        f->frmMenuOptions->btnSave->click();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-class-group-new"), &CatalogueGalleryNew<TClassDt, TFrameClassDtCRUD>)
VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-class-group-required"), &CatalogueGalleryNew<TClassDt, TFrameClassDtCRUD>, &CatalogueGalleryIdle,
    [](QWidget* w) { static_cast<TFrameClassDtCRUD*>(w)->frmMenuOptions->btnSave->click(); })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-season-new"), &CatalogueGalleryNew<TSeason, TFrameSeasonCRUD>)
VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-season-existing"),
    [](TGalleryContext& c) {
        TDBClientSeason client;
        // The season is found by its exact text, accent included; a renamed demo season ends in
        // the failure message.
        return CatalogueGalleryExisting<TSeason, TFrameSeasonCRUD>(c, [&client] { return client.GetAll(); },
                                                                   QStringLiteral("Época 2025/2026"));
    },
    &CatalogueGalleryLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("classes-absence-rules-loaded"),
                    [](TGalleryContext& c) -> QWidget* {
                        // The return type is spelled out because a lambda cannot deduce one from
                        // both nullptr and a frame pointer.
                        if (!c.SignIn()) return nullptr;
                        TCatalogueGalleryClock::Hold();
                        return CatalogueGalleryHeld(new TFrameBlockClassSetting(nullptr));
                    },
                    &CatalogueGalleryIdle)
VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-absence-rules-modified"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        TCatalogueGalleryClock::Hold();
        return CatalogueGalleryHeld(new TFrameBlockClassSetting(nullptr));
    },
    &CatalogueGalleryIdle,
    [](QWidget* w) {
        // A choice made at the third absence, not saved yet.
        auto* f = static_cast<TFrameBlockClassSetting*>(w);
        // SearchObject is not told which picker the choice is for, so the click on the third one,
        // index 2, has to come first.
        f->Pickers[2]->btnObjctId->click();
        const TEnumForBinding entry(2, TEnumTranslator::Translate(TClassMemberAbsent::cmaLock7Days));
        TSearchedObject picked;
        // Holds only the address of the local entry, which must therefore outlive the SearchObject
        // call.
        picked.Entry = &entry;
        f->SearchObject(picked);
    })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-class-rules-loaded"),
                    [](TGalleryContext& c) -> QWidget* {
                        if (!c.SignIn()) return nullptr;
                        TCatalogueGalleryClock::Hold();
                        return CatalogueGalleryHeld(new TFrameClassXRulesSetting(nullptr, nullptr));
                    },
                    &CatalogueGalleryIdle)
