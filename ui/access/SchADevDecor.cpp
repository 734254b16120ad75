/*
 * Gives read and write access to one weekly window and builds its row text. Without a window, ids
 * read as 0, times as invalid, and writes are dropped.
 */
#include "SchADevDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"

TSchADevDecor::TSchADevDecor(TSchADev* aSchADev, iObserver* aiObserver) : FiObserver(aiObserver), FSchADev(aSchADev) {
    RegisterObserver(aiObserver);
}

TSchADevDecor::~TSchADevDecor() { RemoveObserver(FiObserver); }

qint64 TSchADevDecor::Id() const { return FSchADev ? FSchADev->Id() : 0; }

qint64 TSchADevDecor::DayWkID() const { return FSchADev ? FSchADev->DayWkId() : 0; }
void TSchADevDecor::SetDayWkID(qint64 aValue) {
    if (FSchADev) FSchADev->SetDayWkId(aValue);
}

QTime TSchADevDecor::SchedulStart() const { return FSchADev ? FSchADev->ScheduleStart().Time() : QTime(); }
void TSchADevDecor::SetSchedulStart(const QTime& aValue) {
    // An invalid time is ignored, so the stored one stays.
    if (FSchADev && aValue.isValid()) FSchADev->SetScheduleStart(TDateTime::FromTime(aValue));
}

QTime TSchADevDecor::SchedulEnd() const { return FSchADev ? FSchADev->ScheduleEnd().Time() : QTime(); }
void TSchADevDecor::SetSchedulEnd(const QTime& aValue) {
    if (FSchADev && aValue.isValid()) FSchADev->SetScheduleEnd(TDateTime::FromTime(aValue));
}

QString TSchADevDecor::DayWkDesc() const {
    return TEnumTranslator::Translate(static_cast<TDayOfWeekX>(DayWkID()), TDayOfWeekDesc::dowdNormal);
}

QString TSchADevDecor::GenerateAllInfo() const {
    const QString format = QStringLiteral("hh:mm:ss");
    // An invalid QTime formats as an empty string, which leaves just "->" after the weekday. The
    // three-argument arg() fills all places at once, so a "%1" inside a text would not be replaced
    // again.
    return QStringLiteral("%1: %2->%3").arg(DayWkDesc(), SchedulStart().toString(format), SchedulEnd().toString(format));
}
