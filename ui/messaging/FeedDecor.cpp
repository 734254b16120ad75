/*
 * Passes each read and write on to the wrapped feed; without a feed, reads give 0, an empty text
 * or an empty date and writes do nothing. A setter that marks the item modified writes the value
 * first and sets the state after it.
 */
#include "FeedDecor.h"

#include "DB.Schema.h"
#include "Sys.Converters.h"

// The observer is kept so that the destructor takes off the same one. The feed is only pointed to
// and not deleted here: its owner must keep it alive while the wrapper is used.
TFeedDecor::TFeedDecor(TFeed* aFeed, iObserver* aiObserver) : FFeed(aFeed), FiObserver(aiObserver) { RegisterObserver(aiObserver); }

TFeedDecor::~TFeedDecor() { RemoveObserver(FiObserver); }

qint64 TFeedDecor::Id() const { return FFeed ? FFeed->Id() : 0; }
void TFeedDecor::SetId(qint64 aValue) {
    if (!FFeed) return;
    // The old value is not compared: writing the same id again still marks the item modified.
    FFeed->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

int TFeedDecor::FeedOrder() const { return FFeed ? FFeed->FeedOrder() : 0; }
void TFeedDecor::SetFeedOrder(int aValue) {
    if (!FFeed) return;
    FFeed->SetFeedOrder(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TFeedDecor::Title() const { return FFeed ? FFeed->Title() : QString(); }
void TFeedDecor::SetTitle(const QString& aValue) {
    if (!FFeed) return;
    FFeed->SetTitle(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TFeedDecor::Description() const { return FFeed ? FFeed->Description() : QString(); }
void TFeedDecor::SetDescription(const QString& aValue) {
    if (!FFeed) return;
    FFeed->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TFeedDecor::Link() const { return FFeed ? NullableToString(FFeed->Link()) : QString(); }
void TFeedDecor::SetLink(const QString& aValue) {
    if (!FFeed) return;
    // The text typed, an empty one included: never back to null.
    FFeed->SetLink(TNullable<QString>(aValue));
    SetStateObj(TStateObj::Modified);
}

QString TFeedDecor::Author() const { return FFeed ? FFeed->Author() : QString(); }
void TFeedDecor::SetAuthor(const QString& aValue) {
    if (FFeed) FFeed->SetAuthor(aValue);
}

TDateTime TFeedDecor::PubDate() const { return FFeed ? FFeed->PubDate() : TDateTime(); }
void TFeedDecor::SetPubDate(const TDateTime& aValue) {
    if (FFeed) FFeed->SetPubDate(aValue);
}
