#pragma once
// The short texts of workout-plan sets that the exercise lists of the plan
// and template editors show ("12x 20Kg 00:01:30 60seg "), and the count of a
// member plan's done marks. Pure functions of the entities they read.
//
// A set object is a set entity (TWktSet and its kinds) or a default-set row
// (TWktWStView); any other object gives an empty text. Reals are written in
// the shortest form with the decimal separator of the number format settings.

#include <QList>
#include <QString>
#include <QtGlobal>

class TDBObject;
class TWktPMbr;

class TWorkoutPlan {
public:
    TWorkoutPlan() = delete;

    // Every piece with a value, each followed by a blank: repetitions "12x",
    // weight "20Kg", duration (minutes) "hh:mm:ss", speed "8,5Km/h", "90RPM",
    // rest "60seg", then the program text. Empty when nothing has a value.
    static QString GetWorkoutSetFormat(qint32 aReps, double aWktSetLength, double aSpeed, qint32 aRPM, qint32 aRest,
                                       double aWeight, const QString& aProgram);
    static QString GetWorkoutSetString(const TDBObject* PWktSet);
    // The full texts joined by " | ", empty texts left out.
    static QString GetWorkoutSetListString(const QList<TDBObject*>& PListWktSet);
    // aConcatWorkoutSet followed by " | " and aWorkoutSet (the first text as it is).
    static QString ConcatAllWorkoutSet(const QString& aWorkoutSet, const QString& aConcatWorkoutSet);

    // A duration in minutes in words ("1 min. e 30 seg. "); empty unless above 0.
    static QString GetWorkoutSetTimeFormat(double aWktSetLength);
    static QString GetWorkoutSetTimeString(const TDBObject* PWktSet);
    static QString GetWorkoutSetListTimeString(const QList<TDBObject*>& PListWktSet);

    // "12x " when the set has repetitions, else empty.
    static QString GetWorkoutSetRepString(const TDBObject* PWktSet);
    static QString GetWorkoutSetListRepString(const QList<TDBObject*>& PListWktSet);

    // The done marks over the plan's trainings; 0 for no plan.
    static qint32 WktWkDoTotal(const TWktPMbr* aWktPMbr);
};
