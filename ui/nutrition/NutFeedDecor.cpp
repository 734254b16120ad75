/*
 * Reads and writes pass straight through to the wrapped record, which may be null: getters then
 * give empty values and setters do nothing. Apart from the id, a setter stores the value first and
 * then marks the wrapper Modified. The observer is registered on construction and removed on
 * destruction.
 */
#include "NutFeedDecor.h"

#include "DB.Schema.h"

TNutFeedDecor::TNutFeedDecor(TNutFeed* aNutFeed, iObserver* aiObserver) : FNutFeed(aNutFeed), FiObserver(aiObserver) {
    RegisterObserver(aiObserver);
}

TNutFeedDecor::~TNutFeedDecor() { RemoveObserver(FiObserver); }

int TNutFeedDecor::Id() const { return FNutFeed ? int(FNutFeed->Id()) : 0; }
void TNutFeedDecor::SetId(int aValue) {
    if (FNutFeed) FNutFeed->SetId(qint64(aValue));
}

QString TNutFeedDecor::Title() const { return FNutFeed ? FNutFeed->Title() : QString(); }
void TNutFeedDecor::SetTitle(const QString& aValue) {
    if (!FNutFeed) return;
    FNutFeed->SetTitle(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TNutFeedDecor::Description() const { return FNutFeed ? FNutFeed->Description() : QString(); }
void TNutFeedDecor::SetDescription(const QString& aValue) {
    if (!FNutFeed) return;
    FNutFeed->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

// An unset link reads as the default text, not as an error.
QString TNutFeedDecor::Link() const { return FNutFeed ? FNutFeed->Link().ValueOrDefault() : QString(); }
void TNutFeedDecor::SetLink(const QString& aValue) {
    if (!FNutFeed) return;
    FNutFeed->SetLink(aValue);
    SetStateObj(TStateObj::Modified);
}

// A zero date and an invalid QDateTime stand for each other in both directions, so a record
// without a date stays without one when written back.
QDateTime TNutFeedDecor::PubDate() const {
    return FNutFeed && !FNutFeed->PubDate().IsZero() ? FNutFeed->PubDate().ToQDateTime() : QDateTime();
}
void TNutFeedDecor::SetPubDate(const QDateTime& aValue) {
    if (!FNutFeed) return;
    FNutFeed->SetPubDate(aValue.isValid() ? TDateTime::FromQDateTime(aValue) : TDateTime());
    SetStateObj(TStateObj::Modified);
}
