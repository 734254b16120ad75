/*
 * Passes the edits of a form through to a TSaft it does not own and marks itself Modified after a
 * write, with an optional observer registered for its own lifetime. Without a record the getters
 * give empty values and the setters do nothing.
 */
#include "SaftDecor.h"

#include "DB.Schema.h"

TSaftDecor::TSaftDecor(TSaft* aSaft, iObserver* aObserver) : FSaft(aSaft), FObserver(aObserver) {
    if (FObserver) RegisterObserver(FObserver);
}

TSaftDecor::~TSaftDecor() {
    if (FObserver) RemoveObserver(FObserver);
}

QDateTime TSaftDecor::StartDate() const { return FSaft ? FSaft->StartDate().ToQDateTime() : QDateTime(); }

void TSaftDecor::SetStartDate(const QDateTime& aValue) {
    if (!FSaft) return;
    // An invalid date is stored as a default TDateTime. Unlike the type setter, this one marks
    // Modified even when the value is the same.
    FSaft->SetStartDate(aValue.isValid() ? TDateTime::FromQDateTime(aValue) : TDateTime());
    SetStateObj(TStateObj::Modified);
}

QDateTime TSaftDecor::EndDate() const { return FSaft ? FSaft->EndDate().ToQDateTime() : QDateTime(); }

void TSaftDecor::SetEndDate(const QDateTime& aValue) {
    if (!FSaft) return;
    FSaft->SetEndDate(aValue.isValid() ? TDateTime::FromQDateTime(aValue) : TDateTime());
    SetStateObj(TStateObj::Modified);
}

int TSaftDecor::SaftTypeId() const { return FSaft ? FSaft->SaftTypeId() : 0; }

void TSaftDecor::SetSaftTypeId(int aValue) {
    // Choosing the type already held leaves the state untouched.
    if (!FSaft || FSaft->SaftTypeId() == aValue) return;
    FSaft->SetSaftTypeId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TSaftDecor::Comments() const { return FSaft ? FSaft->Comments().ValueOrDefault() : QString(); }

void TSaftDecor::SetComments(const QString& aValue) {
    if (!FSaft) return;
    FSaft->SetComments(TNullable<QString>(aValue));
    SetStateObj(TStateObj::Modified);
}

int TSaftDecor::ExtrateStateID() const { return FSaft ? FSaft->ExtractStateId() : 0; }
