/*
 * Wraps a class record for its editor: each setter writes to the record first and then marks the
 * wrapper as Modified. The record must be non-null, but its nested schedule type may be missing
 * and is created by the first setter that needs it. The display colour falls back to one computed
 * from the description.
 */
#include "ClassXDecor.h"

#include "DB.Schema.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.WidgetLogic.h"

TClassXDecor::TClassXDecor(TClassX* aClassX, iObserver* aiObserver) : FClassX(aClassX), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TClassXDecor::~TClassXDecor() { RemoveObserver(FiObserver); }

QString TClassXDecor::Description() const { return FClassX->Description(); }
void TClassXDecor::SetDescription(const QString& aValue) {
    FClassX->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TClassXDecor::Introduction() const { return FClassX->Introduction(); }
void TClassXDecor::SetIntroduction(const QString& aValue) {
    FClassX->SetIntroduction(aValue);
    SetStateObj(TStateObj::Modified);
}

int TClassXDecor::IntensityId() const { return FClassX->IntensityId(); }
void TClassXDecor::SetIntensityId(int aValue) {
    FClassX->SetIntensityId(aValue);
    SetStateObj(TStateObj::Modified);
}

// Depends on the text alone, so it can be called without a record, for example to preview the
// colour of a description.
QColor TClassXDecor::AvatarColor(const QString& aDescription) {
    return QColor::fromRgba(TSysVarSettingsVantor::GetColor(TSysVarSettingsVantor::GetFirstLastLetter(aDescription)));
}

QColor TClassXDecor::DisplayColor() const {
    // The null test must come first, since Value() is read only when a colour is stored. The
    // fallback is not saved, so it follows later edits of the description.
    if (FClassX->DisplayColor().IsNull()) return AvatarColor(FClassX->Description());
    const std::optional<QRgb> rgb = TColorText::TextToColor(FClassX->DisplayColor().Value());
    // A stored text that is no colour shows as the avatar colour too.
    return rgb ? QColor::fromRgba(*rgb) : AvatarColor(FClassX->Description());
}

void TClassXDecor::SetDisplayColor(const QColor& aValue) {
    // DisplayColorLength is handed to the conversion as the limit for the stored text.
    FClassX->SetDisplayColor(TColorText::ColorToText(aValue.rgba(), DisplayColorLength));
    SetStateObj(TStateObj::Modified);
}

// Does nothing when a type is attached, so setting the id and then the description fills the same
// object. The collector owns the new one; the record only points to it.
void TClassXDecor::EnsureClassTp() {
    if (FClassX->ClassTpId()) return;
    auto* tp = GarbageCollector().Add(std::make_unique<TClassTp>());
    FClassX->SetClassTpId(tp);
}

// Returns 0 when no type is attached, and reading does not create one.
int TClassXDecor::ClassTpId() const {
    const TClassTp* tp = FClassX->ClassTpId();
    return tp ? int(tp->Id()) : 0;
}
void TClassXDecor::SetClassTpId(int aValue) {
    EnsureClassTp();
    FClassX->ClassTpId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TClassXDecor::ClassTpDesc() const {
    const TClassTp* tp = FClassX->ClassTpId();
    return tp ? tp->Description() : QString();
}
// Changes the text held in the nested object only; the id is set separately through SetClassTpId.
void TClassXDecor::SetClassTpDesc(const QString& aValue) {
    EnsureClassTp();
    FClassX->ClassTpId()->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

int TClassXDecor::Enabled() const { return FClassX->Enabled(); }
void TClassXDecor::SetEnabled(int aValue) {
    FClassX->SetEnabled(aValue);
    SetStateObj(TStateObj::Modified);
}
