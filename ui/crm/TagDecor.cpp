/*
 * Gives the editor and the list access to one tag through an observer wrapper. Each setter that
 * changes the tag writes it first and then sets the Modified state, and does nothing without a
 * tag. The colour is kept as text in the tag, so the QColor accessors convert through TagText.
 */
#include "TagDecor.h"

#include "DB.Schema.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.TagNames.h"

TTagDecor::TTagDecor(TTag* aTag, iObserver* aiObserver) : FiObserver(aiObserver), FTag(aTag) { RegisterObserver(aiObserver); }

TTagDecor::~TTagDecor() { RemoveObserver(FiObserver); }

qint64 TTagDecor::Id() const { return FTag ? FTag->Id() : 0; }

QString TTagDecor::TagName() const { return FTag ? FTag->TagName() : QString(); }

void TTagDecor::SetTagName(const QString& aValue) {
    if (!FTag) return;
    FTag->SetTagName(aValue);
    SetStateObj(TStateObj::Modified);
}

// A stored text that does not parse counts as no colour chosen, so the tag still gets the colour
// of its initials.
QColor TTagDecor::DisplayColor() const {
    QColor c;
    if (FTag && TagText::ParseColor(FTag->DisplayColor(), c)) return c;
    // No colour chosen: the colour of the name's initials.
    return QColor::fromRgba(TSysVarSettingsVantor::GetColor(TSysVarSettingsVantor::GetFirstLastLetter(TagName())));
}

void TTagDecor::SetDisplayColor(const QColor& aValue) { SetDisplayColorText(TagText::ColorText(aValue)); }

QString TTagDecor::DisplayColorText() const { return FTag ? FTag->DisplayColor() : QString(); }

void TTagDecor::SetDisplayColorText(const QString& aValue) {
    if (!FTag) return;
    FTag->SetDisplayColor(aValue);
    SetStateObj(TStateObj::Modified);
}

int TTagDecor::ShowOnAccess() const { return FTag ? FTag->ShowOnAccess() : 0; }

void TTagDecor::SetShowOnAccess(int aValue) {
    if (!FTag) return;
    FTag->SetShowOnAccess(aValue);
    SetStateObj(TStateObj::Modified);
}
