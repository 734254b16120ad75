// The prospect editor as the main window opens it, with the parts the
// program has: the members' personal-data and consent frames, and the
// refresh broadcast to every open list after a save, a win, a loss or a
// reopening. The parts later areas build (notes, task editor, sending
// panel) keep their small versions until those areas install theirs; the
// list of what is still missing is reported for `Vantor --unbuilt`.

#include "DB.Schema.h"
#include "Frame.Entity.h"
#include "Frame.EntityRGPD.h"
#include "Frame.Prospec.CRUDV2.h"
#include "Frame.Prospec.Parts.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Screen.Unbuilt.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The personal data of a prospect: the identification block (name, e-mail
// and cell phone with their switches, phones, billing address, club) over
// the consents and the additional information. Both edit the prospect the
// editor holds and tell the editor of each change.
class TProspecPersonalDataFrames : public TfrFrame, public iProspecPersonalData {
public:
    TProspecPersonalDataFrames(QWidget* aOwner, iObserver* aObserver)
        : TfrFrame(aOwner), FEntity(new TFrameEntity(this)), FEntityRGPD(new TFrameEntityRGPD(this)) {
        setObjectName(QStringLiteral("frmProspecPersonalData"));
        FEntity->setObjectName(QStringLiteral("Entity"));
        FEntityRGPD->setObjectName(QStringLiteral("EntityRGPD"));
        // No photo, no tax-number block, with its title, as a prospect, no file link.
        FEntity->InitFrame(aObserver, false, false, true, true, false);
        // The consents stay shown: a prospect's marketing consent decides
        // whether campaigns may reach it.
        FEntityRGPD->InitFrameForProspec(aObserver, false);
        auto* rows = new QVBoxLayout(this);
        rows->setContentsMargins(24, 8, 24, 8);
        rows->setSpacing(12);
        // Each keeps the height it asks for: the scroll box scrolls rather
        // than squeeze the notes (the style sheet lowers the edits' minimum).
        for (QWidget* part : {static_cast<QWidget*>(FEntity), static_cast<QWidget*>(FEntityRGPD)}) {
            part->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
            rows->addWidget(part);
        }
        rows->addStretch(1);
    }

    QWidget* Widget() override { return this; }
    void RefreshFrame(TProspec* aProspec) override {
        FEntity->RefreshFrame(aProspec, false, 0);
        FEntityRGPD->RefreshFrame(aProspec);
    }
    bool ValidateFrame(QString& aErrorInfo) override { return FEntity->ValidateFrame(aErrorInfo); }
    void SetReadOnly(bool aReadOnly) override {
        FEntity->setEnabled(!aReadOnly);
        // The consents with their title; the notes stay readable.
        FEntityRGPD->lytConsents()->setEnabled(!aReadOnly);
        FEntityRGPD->chkDataProcessingAuth()->setEnabled(!aReadOnly);
        FEntityRGPD->chkMarketingPromotionsAuth()->setEnabled(!aReadOnly);
        FEntityRGPD->btnHint()->setEnabled(!aReadOnly);
        FEntityRGPD->mmNote()->setReadOnly(aReadOnly);
    }

private:
    TFrameEntity* FEntity;
    TFrameEntityRGPD* FEntityRGPD;
};

TfrFrame* MakeProspecEditor(const TScreenHost& h, const TScreenArgs& a) {
    return new TFrameProspecCRUDV2(h.Container, a.Record(), h.DestroyFrame, h.SetTitle, h.FrameShortcut, {}, h.CreditsShortcut,
                                   ProgramProspecEditorParts());
}

// The main window passes a saved prospect on to its open editors.
void RefreshProspecEditor(TfrFrame& f, const TListRefresh& r) { static_cast<TFrameProspecCRUDV2&>(f).RefreshProspecId(r.Id); }

qint64 ProspecEditorShown(const TfrFrame& f) { return static_cast<const TFrameProspecCRUDV2&>(f).EntityId(); }

const bool gProspecEditorPartsInstalled = [] {
    TProspecEditorParts& parts = ProgramProspecEditorParts();
    parts.PersonalData = [](QWidget* aOwner, iObserver* aObserver) -> iProspecPersonalData* {
        return new TProspecPersonalDataFrames(aOwner, aObserver);
    };
    parts.RefreshGenericSearch = [](TSearchType aSearchType, qint64 aId, const QString& aTableName, TSearchUpdateType aUpdateType) {
        BroadcastRefreshGenericSearch(aSearchType, int(aId), aTableName, aUpdateType);
    };
    TUnbuilt::AddReporter(QStringLiteral("Ficha de prospect"),
                          [] { return UnbuiltProspecEditorParts(ProgramProspecEditorParts()); });
    return true;
}();

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameProspecCRUDV2"), &MakeProspecEditor, {}, &RefreshProspecEditor, &ProspecEditorShown)
