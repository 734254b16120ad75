/*
 * Wraps a closing day for editing: a setter changes the record and then marks the wrapper
 * Modified, while a getter falls back to an empty or zero value when there is no record. Start and
 * end are each stored as one moment but edited through two properties, so a write merges the new
 * half with the stored other half. The club is a linked object that is created on the first write
 * and dropped by ClearClub.
 */
#include "ClosDayDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"

#include <memory>

namespace {

// Date from aDate, time of day from aValue: 15-08 09:30 with the date 20-08 gives 20-08 09:30.
TDateTime WithDate(TDateTime aValue, const QDate& aDate) {
    return TDateTime::FromDate(aDate.year(), aDate.month(), aDate.day()).AddMs(aValue.MsOfDay());
}

// The reverse merge: the stored value is cut to midnight, then the new time is added in
// milliseconds, 14:30 being 52,200,000.
TDateTime WithTime(TDateTime aValue, const QTime& aTime) { return aValue.DatePart().AddMs(aTime.msecsSinceStartOfDay()); }

}  // namespace

TClosDayDecor::TClosDayDecor(TClosDay* aClosDay, iObserver* aiObserver) : FiObserver(aiObserver), FClosDay(aClosDay) {
    RegisterObserver(aiObserver);
}

TClosDayDecor::~TClosDayDecor() { RemoveObserver(FiObserver); }

QString TClosDayDecor::Description() const { return FClosDay ? FClosDay->Description() : QString(); }
void TClosDayDecor::SetDescription(const QString& aValue) {
    if (!FClosDay) return;
    FClosDay->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

QDateTime TClosDayDecor::StartClosed() const { return FClosDay ? FClosDay->StartClosed().ToQDateTime() : QDateTime(); }
void TClosDayDecor::SetStartClosed(const QDateTime& aValue) {
    // An invalid value, such as a cleared editor may give, is ignored; merging it would lose the
    // stored date.
    if (!FClosDay || !aValue.isValid()) return;
    FClosDay->SetStartClosed(WithDate(FClosDay->StartClosed(), aValue.date()));
    SetStateObj(TStateObj::Modified);
}

QDateTime TClosDayDecor::EndClosed() const { return FClosDay ? FClosDay->EndClosed().ToQDateTime() : QDateTime(); }
void TClosDayDecor::SetEndClosed(const QDateTime& aValue) {
    if (!FClosDay || !aValue.isValid()) return;
    FClosDay->SetEndClosed(WithDate(FClosDay->EndClosed(), aValue.date()));
    SetStateObj(TStateObj::Modified);
}

QDateTime TClosDayDecor::StartClosedTime() const { return StartClosed(); }
void TClosDayDecor::SetStartClosedTime(const QDateTime& aValue) {
    if (!FClosDay || !aValue.isValid()) return;
    FClosDay->SetStartClosed(WithTime(FClosDay->StartClosed(), aValue.time()));
    SetStateObj(TStateObj::Modified);
}

QDateTime TClosDayDecor::EndClosedTime() const { return EndClosed(); }
void TClosDayDecor::SetEndClosedTime(const QDateTime& aValue) {
    if (!FClosDay || !aValue.isValid()) return;
    FClosDay->SetEndClosed(WithTime(FClosDay->EndClosed(), aValue.time()));
    SetStateObj(TStateObj::Modified);
}

int TClosDayDecor::Enabled() const { return FClosDay ? FClosDay->Enabled() : 0; }
void TClosDayDecor::SetEnabled(int aValue) {
    if (!FClosDay) return;
    FClosDay->SetEnabled(aValue);
    SetStateObj(TStateObj::Modified);
}

int TClosDayDecor::CloseTyId() const { return FClosDay ? int(FClosDay->CloseTyId()) : 0; }
void TClosDayDecor::SetCloseTyId(int aValue) {
    if (!FClosDay) return;
    FClosDay->SetCloseTyId(aValue);
    SetStateObj(TStateObj::Modified);
}

// The caller must have checked FClosDay. The garbage collector owns the new club and the record
// only points to it.
void TClosDayDecor::EnsureClub() {
    if (!FClosDay->ClubId()) FClosDay->SetClubId(GarbageCollector().Add(std::make_unique<TClub>()));
}

qint64 TClosDayDecor::ClubId() const { return FClosDay && FClosDay->ClubId() ? FClosDay->ClubId()->Id() : 0; }
// Writing 0 still creates and keeps a club link; only ClearClub returns to no club.
void TClosDayDecor::SetClubId(qint64 aValue) {
    if (!FClosDay) return;
    EnsureClub();
    FClosDay->ClubId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

// The text for all clubs depends on the missing link, not on the id: a linked club without a name
// reads as empty.
QString TClosDayDecor::ClubName() const {
    return FClosDay && FClosDay->ClubId() ? FClosDay->ClubId()->Name() : QStringLiteral("Todos os Clubes");
}
void TClosDayDecor::SetClubName(const QString& aValue) {
    if (!FClosDay) return;
    EnsureClub();
    FClosDay->ClubId()->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}

void TClosDayDecor::ClearClub() {
    if (!FClosDay || !FClosDay->ClubId()) return;
    FClosDay->SetClubId(nullptr);
    SetStateObj(TStateObj::Modified);
}

// Ids outside 0 to 5 give an empty text instead of being cast to the enum. With no closing day the
// id reads 0, so the text of type 0 is returned.
QString TClosDayDecor::CloseTyDesc() const {
    const int v = CloseTyId();
    return v >= 0 && v <= 5 ? TEnumTranslator::Translate(TCloseType(v)) : QString();
}

QString TClosDayDecor::EnabledDesc() const {
    const int v = Enabled();
    return v == 0 || v == 1 ? TEnumTranslator::Translate(TCloseDaySchedule(v)) : QString();
}
