/*
 * Reads and writes one schedule directly, so a change made through a setter is in the TSchClas at
 * once and there is no separate commit step. Plain values pass straight through, flags are
 * converted between int and bool, and times are merged with the stored date. Linked objects are
 * edited in place: the id and the text of a link are written by separate setters, and Bare first
 * creates the object when the link is empty. The class group is the exception, as it can also be
 * unlinked.
 */
#include "SchClasDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "SchCEntDecor.h"
#include "Sys.Converters.h"
#include "Sys.WidgetLogic.h"

// aSchClas must not be null, because the getters and setters use it without a check. The schedule
// is not deleted by the destructor, which only removes the observer registered here.
TSchClasDecor::TSchClasDecor(TSchClas* aSchClas, iObserver* aiObserver) : FSchClas(aSchClas), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TSchClasDecor::~TSchClasDecor() { RemoveObserver(FiObserver); }

// Gives the setters an object to write to. An existing link is returned unchanged, so the caller
// then alters that same object; otherwise a default-constructed T is made and linked through
// aSetter.
template <typename T>
T* TSchClasDecor::Bare(T* aCurrent, void (TSchClas::*aSetter)(T*)) {
    if (aCurrent) return aCurrent;
    // The collector takes ownership, and the schedule receives only a plain pointer to the new
    // object.
    T* made = GarbageCollector().Add(std::make_unique<T>());
    (FSchClas->*aSetter)(made);
    return made;
}

int TSchClasDecor::DayWkId() const { return FSchClas->DayWkId(); }
void TSchClasDecor::SetDayWkId(int aValue) { FSchClas->SetDayWkId(aValue); }
QString TSchClasDecor::DayWkIdDescription() const {
    const int day = FSchClas->DayWkId();
    // Days outside 0 to 7 give an empty text and are not cast to the enum.
    if (day < 0 || day > 7) return QString();
    return TEnumTranslator::Translate(static_cast<TDayOfWeekX>(day), TDayOfWeekDesc::dowdNormal);
}
QTime TSchClasDecor::ClassStart() const { return FSchClas->ClassStart().Time(); }
// Only the time of day is replaced. A start stored as 1 March 09:00 and set to 10:30 becomes 1
// March 10:30.
void TSchClasDecor::SetClassStart(const QTime& aValue) { FSchClas->SetClassStart(TDateTime::FromDateTime(FSchClas->ClassStart().Date(), aValue)); }
QTime TSchClasDecor::ClassEnd() const { return FSchClas->ClassEnd().Time(); }
// Keeps the end's own date, independently of the start; the order of the two times is not checked
// here.
void TSchClasDecor::SetClassEnd(const QTime& aValue) { FSchClas->SetClassEnd(TDateTime::FromDateTime(FSchClas->ClassEnd().Date(), aValue)); }
int TSchClasDecor::Availability() const { return FSchClas->Availability(); }
// The booking rules from here to FreeNotConfirmed are stored as given, with no range check, so
// limits must be enforced by the caller.
void TSchClasDecor::SetAvailability(int aValue) { FSchClas->SetAvailability(aValue); }
int TSchClasDecor::AvailabilityNeedConfirm() const { return FSchClas->AvailabilityNeedConfirm(); }
void TSchClasDecor::SetAvailabilityNeedConfirm(int aValue) { FSchClas->SetAvailabilityNeedConfirm(aValue); }
int TSchClasDecor::ToleranceStart() const { return FSchClas->ToleranceStart(); }
void TSchClasDecor::SetToleranceStart(int aValue) { FSchClas->SetToleranceStart(aValue); }
int TSchClasDecor::Advance() const { return FSchClas->Advance(); }
void TSchClasDecor::SetAdvance(int aValue) { FSchClas->SetAdvance(aValue); }
int TSchClasDecor::AdvancePriority() const { return FSchClas->AdvancePriority(); }
void TSchClasDecor::SetAdvancePriority(int aValue) { FSchClas->SetAdvancePriority(aValue); }
int TSchClasDecor::AdvanceNeedConfirm() const { return FSchClas->AdvanceNeedConfirm(); }
void TSchClasDecor::SetAdvanceNeedConfirm(int aValue) { FSchClas->SetAdvanceNeedConfirm(aValue); }
int TSchClasDecor::CancelBeforeStart() const { return FSchClas->CancelBeforeStart(); }
void TSchClasDecor::SetCancelBeforeStart(int aValue) { FSchClas->SetCancelBeforeStart(aValue); }
int TSchClasDecor::FreeNotConfirmed() const { return FSchClas->FreeNotConfirmed(); }
void TSchClasDecor::SetFreeNotConfirmed(int aValue) { FSchClas->SetFreeNotConfirmed(aValue); }
// Any stored value other than 0 reads as true, while writing stores exactly 1 or 0.
bool TSchClasDecor::Enabled() const { return FSchClas->Enabled() != 0; }
void TSchClasDecor::SetEnabled(bool aValue) { FSchClas->SetEnabled(aValue ? 1 : 0); }

// A result of 0 means either no linked trainer or a linked one whose id is 0. The other id getters
// below follow the same rule.
qint64 TSchClasDecor::TrainerId() const { return FSchClas->TrainerId() ? FSchClas->TrainerId()->Id() : 0; }
// Writes the id into the linked trainer and leaves its name as it was, so a new pick needs
// SetTrainerName as well. Writing 0 does not unlink: with no trainer present it even creates one
// with id 0. The studio, season, modality and club setters work the same way.
void TSchClasDecor::SetTrainerId(qint64 aValue) { Bare(FSchClas->TrainerId(), &TSchClas::SetTrainerId)->SetId(aValue); }
QString TSchClasDecor::TrainerName() const { return FSchClas->TrainerId() ? FSchClas->TrainerId()->Name() : QString(); }
void TSchClasDecor::SetTrainerName(const QString& aValue) { Bare(FSchClas->TrainerId(), &TSchClas::SetTrainerId)->SetName(aValue); }
qint64 TSchClasDecor::StudioId() const { return FSchClas->StudioId() ? FSchClas->StudioId()->Id() : 0; }
void TSchClasDecor::SetStudioId(qint64 aValue) { Bare(FSchClas->StudioId(), &TSchClas::SetStudioId)->SetId(aValue); }
QString TSchClasDecor::StudioDescription() const { return FSchClas->StudioId() ? FSchClas->StudioId()->Description() : QString(); }
void TSchClasDecor::SetStudioDescription(const QString& aValue) { Bare(FSchClas->StudioId(), &TSchClas::SetStudioId)->SetDescription(aValue); }
qint64 TSchClasDecor::SeasonId() const { return FSchClas->SeasonId() ? FSchClas->SeasonId()->Id() : 0; }
void TSchClasDecor::SetSeasonId(qint64 aValue) { Bare(FSchClas->SeasonId(), &TSchClas::SetSeasonId)->SetId(aValue); }
QString TSchClasDecor::SeasonDescription() const { return FSchClas->SeasonId() ? FSchClas->SeasonId()->Description() : QString(); }
void TSchClasDecor::SetSeasonDescription(const QString& aValue) { Bare(FSchClas->SeasonId(), &TSchClas::SetSeasonId)->SetDescription(aValue); }
qint64 TSchClasDecor::ClassXId() const { return FSchClas->ClassXId() ? FSchClas->ClassXId()->Id() : 0; }
// Changing the id leaves the modality's description and display colour untouched, so DisplayColor
// keeps giving the former colour until these are written too.
void TSchClasDecor::SetClassXId(qint64 aValue) { Bare(FSchClas->ClassXId(), &TSchClas::SetClassXId)->SetId(aValue); }
QString TSchClasDecor::ClassXDescription() const { return FSchClas->ClassXId() ? FSchClas->ClassXId()->Description() : QString(); }
void TSchClasDecor::SetClassXDescription(const QString& aValue) { Bare(FSchClas->ClassXId(), &TSchClas::SetClassXId)->SetDescription(aValue); }
qint64 TSchClasDecor::ClubId() const { return FSchClas->ClubId() ? FSchClas->ClubId()->Id() : 0; }
// This is the schedule's own club; the club of the linked studio is a separate object, reached
// through StudioClubId.
void TSchClasDecor::SetClubId(qint64 aValue) { Bare(FSchClas->ClubId(), &TSchClas::SetClubId)->SetId(aValue); }
QString TSchClasDecor::ClubName() const { return FSchClas->ClubId() ? FSchClas->ClubId()->Name() : QString(); }
void TSchClasDecor::SetClubName(const QString& aValue) { Bare(FSchClas->ClubId(), &TSchClas::SetClubId)->SetName(aValue); }

QColor TSchClasDecor::DisplayColor() const {
    const TClassX* m = FSchClas->ClassXId();
    if (!m) return QColor(0x80, 0x80, 0x80);
    // Uses the same rule as the enrolment wrapper, so a modality gets the same colour in both
    // places.
    return TSchCEntDecor::ModalityColor(m->DisplayColor().ValueOrDefault(), m->Description());
}

void TSchClasDecor::SetDisplayColor(const QColor& aValue) {
    // The colour belongs to the modality and not to the schedule, so a modality is created when
    // none is linked. rgba passes the alpha along with the colour.
    Bare(FSchClas->ClassXId(), &TSchClas::SetClassXId)->SetDisplayColor(StringToNullable(TColorText::ColorToText(aValue.rgba())));
}

qint64 TSchClasDecor::ClassDtId() const { return FSchClas->ClassDtId() ? FSchClas->ClassDtId()->Id() : 0; }
void TSchClasDecor::SetClassDtId(qint64 aValue) {
    // Unlike the other links, an id of 0 or less means "no group" and drops the link, so that no
    // group object with an empty id is left behind.
    if (aValue <= 0) {
        ClearClassDt();
        return;
    }
    Bare(FSchClas->ClassDtId(), &TSchClas::SetClassDtId)->SetId(aValue);
}
QString TSchClasDecor::ClassDtDescription() const {
    return FSchClas->ClassDtId() ? FSchClas->ClassDtId()->Description().ValueOrDefault() : QString();
}
void TSchClasDecor::SetClassDtDescription(const QString& aValue) {
    // Writing an empty text while no group is linked must not create one. Without this check,
    // SetClassDtId(0) followed by an empty description would bring back a group that had just been
    // removed.
    if (!FSchClas->ClassDtId() && aValue.isEmpty()) return;
    Bare(FSchClas->ClassDtId(), &TSchClas::SetClassDtId)->SetDescription(StringToNullable(aValue));
}
// Only the link is cut; the group object itself is not deleted here.
void TSchClasDecor::ClearClassDt() { FSchClas->SetClassDtId(nullptr); }

double TSchClasDecor::ValueForHighOccupation() const { return FSchClas->ValueForHighOccupation(); }
// The amounts from here to ValueForSubstitution are stored without rounding or range check.
void TSchClasDecor::SetValueForHighOccupation(double aValue) { FSchClas->SetValueForHighOccupation(aValue); }
double TSchClasDecor::ValueForVeryHighOccupation() const { return FSchClas->ValueForVeryHighOccupation(); }
void TSchClasDecor::SetValueForVeryHighOccupation(double aValue) { FSchClas->SetValueForVeryHighOccupation(aValue); }
double TSchClasDecor::ValueForModerateOccupation() const { return FSchClas->ValueForModerateOccupation(); }
void TSchClasDecor::SetValueForModerateOccupation(double aValue) { FSchClas->SetValueForModerateOccupation(aValue); }
double TSchClasDecor::ValueForLowOccupation() const { return FSchClas->ValueForLowOccupation(); }
void TSchClasDecor::SetValueForLowOccupation(double aValue) { FSchClas->SetValueForLowOccupation(aValue); }
double TSchClasDecor::ValueForVeryLowOccupation() const { return FSchClas->ValueForVeryLowOccupation(); }
void TSchClasDecor::SetValueForVeryLowOccupation(double aValue) { FSchClas->SetValueForVeryLowOccupation(aValue); }
double TSchClasDecor::ValueForSubstitution() const { return FSchClas->ValueForSubstitution(); }
void TSchClasDecor::SetValueForSubstitution(double aValue) { FSchClas->SetValueForSubstitution(aValue); }
QString TSchClasDecor::Link() const { return NullableToString(FSchClas->Link()); }
// The stored link is nullable while the property is plain text, so both directions go through a
// converter.
void TSchClasDecor::SetLink(const QString& aValue) { FSchClas->SetLink(StringToNullable(aValue)); }
bool TSchClasDecor::OnlineLink() const { return FSchClas->OnlineLink() != 0; }
void TSchClasDecor::SetOnlineLink(bool aValue) { FSchClas->SetOnlineLink(aValue ? 1 : 0); }

qint64 TSchClasDecor::StudioClubId() const {
    const TStudio* s = FSchClas->StudioId();
    // Two links are followed, and a missing studio or a studio without a club gives 0.
    return s && s->ClubId() ? s->ClubId()->Id() : 0;
}

void TSchClasDecor::SetStudioClubId(qint64 aValue) {
    TStudio* s = FSchClas->StudioId();
    // Without a studio the value is silently dropped, so the studio has to be linked first:
    // SetStudioId(5) and then SetStudioClubId(2) works, while the reverse order loses the 2 when
    // no studio was linked before.
    if (!s) return;
    // Bare cannot be used because its setter belongs to TSchClas and this link to the studio.
    // Ownership goes to the collector in the same way.
    if (!s->ClubId()) s->SetClubId(GarbageCollector().Add(std::make_unique<TClub>()));
    s->ClubId()->SetId(aValue);
}
