#pragma once
// The AI workout-plan generator, without widgets: the prompt from the club's
// template and the member's data, one chat request (through the chat
// function it is given), and the answer read as a plan and repaired against
// the club's exercise catalogue with fixed training rules (warm-up, set
// progression, suggested weights, duplicates).
//
// The answer is read by hand, member by member: exercises whose id the
// catalogue does not hold are dropped, members it does not name are
// ignored, texts are cut to their columns and set values brought into the
// set editor's ranges. The plan read refers to the catalogue's exercises
// (never to objects of the answer), so the catalogue must outlive it.

#include "DB.Schema.h"

#include <QList>
#include <QString>

#include <functional>

// A plan as the generator hands it over.
struct TAIWktSet {
    qint32 SetNumber = 1;
    qint32 Reps = 0;
    double Weight = 0;
    double WktSetLengthF = 0;  // minutes
    double SpeedF = 0;
    qint32 RPM = 0;
    qint32 Rest = 0;
    QString ProgramX;
};
struct TAIWktExercise {
    qint32 WktOrder = 0;
    const TWkt* Wkt = nullptr;  // the catalogue's entry
    QString ShortDesc;
    qint32 WorkoutBasedOnId = 0;
    QList<TAIWktSet> Sets;
};
struct TAIWktTraining {
    QString Title;
    QList<TAIWktExercise> Exercises;
};
struct TAIWktPlan {
    QString Title;
    QString Comment;
    QList<TAIWktTraining> Trainings;
};

// What the dialog collected.
struct TAIWorkoutRequest {
    QString Goal;
    QString WorkoutTime;  // minutes, as text
    qint32 Frequency = 0;
    QString Injuries;
    QString Height;        // as typed ("1,75")
    QString WeightClient;  // as typed ("80,5" or "80.5")
    QString FitnessLevel;
    qint32 Gender = 0;     // 0 male, 1 female, 2 other
    QString UserPlanName;
};

class TSysOpenAI {
public:
    // One chat request: the answer's content with the fences removed (empty
    // when the answer had none); throws ESysError with the text to show.
    using TChat = std::function<QString(const QString& aModel, const QString& aPrompt, const QString& aApiKey)>;
    // A draw from {0, 1}.
    using TRandomDraw = std::function<int()>;

    TSysOpenAI(QList<const TWkt*> aWktList, QString aApiKey, QString aOpenAIModel, QString aOpenAIPrompt);
    ~TSysOpenAI();

    void SetChat(TChat aChat) { FChat = std::move(aChat); }
    void SetRandomDraw(TRandomDraw aDraw) { FRandomDraw = std::move(aDraw); }

    // True with the plan, or false with the message.
    bool GenerateWorkoutPlan(TAIWktPlan& aPlan, QString& aErrorMsg, const TAIWorkoutRequest& aRequest);

    // The prompt of a request: the template filled, then the answer format.
    QString BuildPrompt(const TAIWorkoutRequest& aRequest) const;
    // "- Supino (Id: 3, Group: 2, Type: 2, BasedOn: 2)" lines, CR LF each.
    QString ExerciseListText() const;

    // The answer (one JSON object in the entity form) as a plan against the
    // catalogue; false with the message when it is no plan.
    bool ReadAnswer(const QString& aAnswer, TAIWktPlan& aPlan, QString& aErrorMsg) const;
    // The repairs after reading: set values by basis, training rules, duplicates, titles.
    void Repair(TAIWktPlan& aPlan, const TAIWorkoutRequest& aRequest) const;

    // The rules, on their own.
    static bool IsWeightLoss(const QString& aGoal);
    // The typed weight with "," or "." as the decimal separator; 0 when it is no number.
    static double ClientWeight(const QString& aText);
    static double SuggestedWeight(double aClientWeight, const QString& aLevel, const QString& aGoal, qint32 aGender,
                                  bool aLowMuscleGroup);
    void ApplyTrainingRules(TAIWktTraining& aTraining, const TAIWorkoutRequest& aRequest) const;
    static void RemoveDuplicates(TAIWktTraining& aTraining);

    // The texts of the refusals.
    static QString NoCatalogueText() { return QStringLiteral("Lista de exercícios não disponível"); }
    static QString NoKeyText() { return QStringLiteral("Chave da API OpenAI não configurada"); }

private:
    const TWkt* FindWkt(qint64 aId) const;

    QList<const TWkt*> FWktList;
    QString FApiKey;
    QString FOpenAIModel;
    QString FOpenAIPrompt;
    TChat FChat;
    TRandomDraw FRandomDraw;
};
