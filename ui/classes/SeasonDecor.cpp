/*
 * Passes a season's description and dates through to the wrapped TSeason, converting between
 * TDateTime and QDateTime. Each setter marks the state Modified, even when the new value equals
 * the old one.
 */
#include "SeasonDecor.h"

#include "DB.Schema.h"

TSeasonDecor::TSeasonDecor(TSeason* aSeason, iObserver* aiObserver) : FSeason(aSeason), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}
TSeasonDecor::~TSeasonDecor() { RemoveObserver(FiObserver); }

QString TSeasonDecor::Description() const { return FSeason->Description(); }
void TSeasonDecor::SetDescription(const QString& aValue) {
    // Written before the state changes, so whatever reacts to the state reads the new text.
    FSeason->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
QDateTime TSeasonDecor::SeasonStart() const { return FSeason->SeasonStart().ToQDateTime(); }
void TSeasonDecor::SetSeasonStart(const QDateTime& aValue) {
    FSeason->SetSeasonStart(TDateTime::FromQDateTime(aValue));
    SetStateObj(TStateObj::Modified);
}
QDateTime TSeasonDecor::SeasonEnd() const { return FSeason->SeasonEnd().ToQDateTime(); }
void TSeasonDecor::SetSeasonEnd(const QDateTime& aValue) {
    FSeason->SetSeasonEnd(TDateTime::FromQDateTime(aValue));
    SetStateObj(TStateObj::Modified);
}
