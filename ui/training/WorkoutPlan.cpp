/*
 * Renders sets as full texts, durations or repetitions, and totals the WktWkDoList entries of a
 * member's plan. Each list function gives JoinSets a renderer for one set and a joiner; empty
 * texts are skipped, so they leave no stray separators. Sets may arrive as TWktSet or TWktWStView,
 * told apart by dynamic_cast, and null or any other type yields an empty text.
 */
#include "WorkoutPlan.h"

#include "DB.Schema.Views.h"
#include "DB.Schema.Workouts.h"
#include "Sys.FormatSettings.h"

#include <cmath>

namespace {

// What the texts read of one set object.
struct TSetValues {
    qint32 Reps = 0;
    double Weight = 0;
    double Length = 0;  // minutes
    double Speed = 0;
    qint32 RPM = 0;
    qint32 Rest = 0;
    QString Program;
};

// False for an object that is no set.
bool ReadSet(const TDBObject* aObject, TSetValues& aValues) {
    if (const auto* set = dynamic_cast<const TWktSet*>(aObject)) {
        aValues.Reps = set->Reps();
        aValues.Weight = set->Weight();
        // The whole-number length is used only when the decimal one is absent. A stored 0.0 counts
        // as present and gives no duration.
        aValues.Length = set->WktSetLengthF().HasValue() ? set->WktSetLengthF().Value() : set->WktSetLength();
        // The whole-number speed is an older column that the texts never show.
        aValues.Speed = set->SpeedF().ValueOr(0);
        aValues.RPM = set->RPM();
        aValues.Rest = set->Rest();
        aValues.Program = set->ProgramX().ValueOr(QString());
        return true;
    }
    if (const auto* row = dynamic_cast<const TWktWStView*>(aObject)) {
        aValues.Reps = row->Reps();
        aValues.Weight = row->Weight();
        aValues.Length = row->WktSetLengthF();
        aValues.Speed = row->SpeedF();
        aValues.RPM = row->RPM();
        aValues.Rest = row->Rest();
        aValues.Program = row->ProgramX();
        return true;
    }
    return false;
}

// The duration in minutes as hours, minutes and seconds of the day: whole
// seconds rounded halves to even, a day or more wrapping round.
struct THms {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
};

THms SplitMinutes(double aMinutes) {
    const double total = std::nearbyint(aMinutes * 60);
    // NaN and infinity must be stopped here, because converting them to int is undefined.
    if (!std::isfinite(total) || total <= 0) return {};
    // Only the hours need the day taken off, since a day is a whole number of hours and minutes.
    // 1501.5 minutes are 90090 s: 3690 s into the day gives 1 hour, 90 s into the hour gives 1
    // minute, and 30 s remain, so 01:01:30.
    const double ofDay = std::fmod(total, 86400);
    return {int(ofDay / 3600), int(std::fmod(total, 3600) / 60), int(std::fmod(total, 60))};
}

QString TwoDigits(int aValue) { return QStringLiteral("%1").arg(aValue, 2, 10, QChar(u'0')); }

// The texts of a list's sets in order, empty ones left out, joined by aJoin.
template <typename TRender, typename TJoin>
QString JoinSets(const QList<TDBObject*>& aSets, TRender aRender, TJoin aJoin) {
    QString joined;
    for (const TDBObject* set : aSets) {
        const QString text = aRender(set);
        // The new text is the first argument and the text so far the second; a joiner with these
        // swapped would reverse the list.
        if (!text.isEmpty()) joined = aJoin(text, joined);
    }
    return joined;
}

QString JoinWithBlank(const QString& aText, const QString& aJoined) {
    return aJoined.isEmpty() ? aText : aJoined + u' ' + aText;
}

}  // namespace

QString TWorkoutPlan::GetWorkoutSetFormat(qint32 aReps, double aWktSetLength, double aSpeed, qint32 aRPM,
                                          qint32 aRest, double aWeight, const QString& aProgram) {
    // Each part adds this separator after itself, so the result ends in a blank: 10 repetitions
    // with 60 s rest build "10x - 60seg - " and return "10x 60seg ". A program "A - B" comes out
    // as "A B".
    const QString piece = QStringLiteral(" - ");
    QString text;
    if (aReps > 0) text += QString::number(aReps) + u'x' + piece;
    if (aWeight > 0) text += TFormatSettings::FloatToStr(aWeight) + QStringLiteral("Kg") + piece;
    if (aWktSetLength > 0) {
        const THms t = SplitMinutes(aWktSetLength);
        text += TwoDigits(t.Hours) + u':' + TwoDigits(t.Minutes) + u':' + TwoDigits(t.Seconds) + piece;
    }
    if (aSpeed > 0) text += TFormatSettings::FloatToStr(aSpeed) + QStringLiteral("Km/h") + piece;
    if (aRPM > 0) text += QString::number(aRPM) + QStringLiteral("RPM") + piece;
    if (aRest > 0) text += QString::number(aRest) + QStringLiteral("seg") + piece;
    if (!aProgram.isEmpty()) text += aProgram + piece;
    // The separator is replaced in the whole text, the program's own included.
    return text.replace(piece, QStringLiteral(" "));
}

QString TWorkoutPlan::GetWorkoutSetString(const TDBObject* PWktSet) {
    TSetValues v;
    if (!ReadSet(PWktSet, v)) return QString();
    return GetWorkoutSetFormat(v.Reps, v.Length, v.Speed, v.RPM, v.Rest, v.Weight, v.Program);
}

QString TWorkoutPlan::ConcatAllWorkoutSet(const QString& aWorkoutSet, const QString& aConcatWorkoutSet) {
    // Either side may be empty, so the first set gets no leading bar; "A" followed by "B" gives "A
    // | B".
    if (aWorkoutSet.isEmpty()) return aConcatWorkoutSet;
    if (aConcatWorkoutSet.isEmpty()) return aWorkoutSet;
    return aConcatWorkoutSet + QStringLiteral(" | ") + aWorkoutSet;
}

QString TWorkoutPlan::GetWorkoutSetListString(const QList<TDBObject*>& PListWktSet) {
    return JoinSets(PListWktSet, &GetWorkoutSetString, &ConcatAllWorkoutSet);
}

QString TWorkoutPlan::GetWorkoutSetTimeFormat(double aWktSetLength) {
    // Written as a negation so that NaN is turned away along with zero and negative lengths.
    if (!(aWktSetLength > 0)) return QString();
    const THms t = SplitMinutes(aWktSetLength);
    QString text;
    if (t.Hours > 0) text = QStringLiteral("%1 horas").arg(t.Hours);
    // The " e " goes in only when an earlier part exists: 61.5 minutes give "1 horas e 1 min. e 30
    // seg. ", while 0.5 gives "30 seg. ".
    if (t.Minutes > 0) text += (text.isEmpty() ? QString() : QStringLiteral(" e ")) + QStringLiteral("%1 min.").arg(t.Minutes);
    if (t.Seconds > 0) text += (text.isEmpty() ? QString() : QStringLiteral(" e ")) + QStringLiteral("%1 seg.").arg(t.Seconds);
    return text + u' ';
}

QString TWorkoutPlan::GetWorkoutSetTimeString(const TDBObject* PWktSet) {
    // Only the decimal duration is read here, never the whole-number one.
    if (const auto* set = dynamic_cast<const TWktSet*>(PWktSet))
        return GetWorkoutSetTimeFormat(set->WktSetLengthF().ValueOr(0));
    if (const auto* row = dynamic_cast<const TWktWStView*>(PWktSet)) return GetWorkoutSetTimeFormat(row->WktSetLengthF());
    return QString();
}

QString TWorkoutPlan::GetWorkoutSetListTimeString(const QList<TDBObject*>& PListWktSet) {
    // Each text already ends in a blank and the joiner adds another, so two sets read "1 min.  30
    // seg. ".
    return JoinSets(PListWktSet, &GetWorkoutSetTimeString, &JoinWithBlank);
}

QString TWorkoutPlan::GetWorkoutSetRepString(const TDBObject* PWktSet) {
    TSetValues v;
    // Sets without repetitions give an empty text, which JoinSets drops: 10, 0 and 12 become "10x
    // 12x ".
    if (!ReadSet(PWktSet, v) || v.Reps <= 0) return QString();
    return QString::number(v.Reps) + QStringLiteral("x ");
}

QString TWorkoutPlan::GetWorkoutSetListRepString(const QList<TDBObject*>& PListWktSet) {
    return JoinSets(PListWktSet, &GetWorkoutSetRepString, &JoinWithBlank);
}

qint32 TWorkoutPlan::WktWkDoTotal(const TWktPMbr* aWktPMbr) {
    if (!aWktPMbr) return 0;
    qint32 total = 0;
    // Null trainings are skipped; lists of 3 and 2 entries total 5.
    for (const TWktWkPn* training : aWktPMbr->WktWkPnList())
        if (training) total += qint32(training->WktWkDoList().Count());
    return total;
}
