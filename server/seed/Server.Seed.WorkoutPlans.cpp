// Demo data of the members' workout plans: plans for up to 30 members in
// every status (expired, about to expire, valid), built from the exercise
// catalogue of the demo, one of them written by the AI generator, done
// marks of the three ratings, and a history of three plans for S00004.
// These members agree to the processing of their data (the AI forms need
// it), but for one who has refused it.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace {

struct TWpsPlanRow {
    const char* Title;
    int StartDaysAgo;
    int EndInDays;      // from the seed's day; negative: expired
    int Trainings;
    bool AIGenerated;
    bool DoneMarks;
};

}  // namespace

VANTOR_SERVER_SEED(WorkoutPlans) {
    TObjectArena arena;
    const TDateTime now = aStore.Now();
    const TDateTime today = now.DatePart();
    const QList<qint64> members =
        AllKeys(aStore, QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                       "WHERE e.\"Disabled\" = 0 ORDER BY m.\"Id\" LIMIT 30"));
    if (members.isEmpty()) return;
    const QList<qint64> trainers = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\""));
    QList<TWkt*> catalogue;
    for (TDBObject* o : aStore.LoadAll(TWkt::StaticMeta, arena)) catalogue << static_cast<TWkt*>(o);
    const qint64 historyMember = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00004'"));

    int exerciseCursor = 0;
    auto nextExercise = [&]() -> TWkt* {
        if (catalogue.isEmpty()) return nullptr;
        return catalogue[exerciseCursor++ % catalogue.size()];
    };
    auto makePlan = [&](qint64 aMember, qint64 aTrainer, const TWpsPlanRow& aRow, int aSalt) {
        auto* plan = arena.Make<TWktPMbr>();
        plan->SetTitle(S(aRow.Title));
        plan->SetGuid(QStringLiteral("{5EED0068-0000-4000-8000-%1}").arg(aSalt, 12, 10, QLatin1Char('0')));
        plan->SetAIGenerated(aRow.AIGenerated ? 1 : 0);
        plan->SetRecVersion(now);
        plan->SetStartValidity(today.AddDays(-aRow.StartDaysAgo));
        plan->SetEndValidity(today.AddDays(aRow.EndInDays).AddHours(21));
        plan->SetWorkoutDate(today.AddDays(-aRow.StartDaysAgo).AddHours(10));
        plan->SetTrainingProvided(aRow.Trainings * 4);
        plan->SetMemberId(Ref<TMember>(arena, aMember));
        plan->SetTrainerId(Ref<TTrainer>(arena, aTrainer));
        for (int t = 0; t < aRow.Trainings; ++t) {
            auto* training = arena.Make<TWktWkPn>();
            training->SetTitle(QStringLiteral("Treino %1").arg(QChar(u'A' + t)));
            training->SetDayOfWeek(t);
            training->SetWktPlanId(plan);
            for (int e = 0; e < 4; ++e) {
                TWkt* wkt = nextExercise();
                if (!wkt) break;
                auto* exercise = arena.Make<TWktPnDt>();
                exercise->SetWktOrder(e + 1);
                exercise->SetWktId(wkt);
                exercise->SetWorkoutBasedOnId(wkt->WorkoutBasedOnId());
                exercise->SetShortDesc(wkt->ShortDesc());
                exercise->SetWktWkPnId(training);
                const bool timed = wkt->WorkoutBasedOnId() == int(TWorkoutBasedOn::wboTime);
                for (int s = 0; s < (timed ? 1 : 3); ++s) {
                    auto* set = arena.Make<TWktPDSt>();
                    set->SetSetNumber(s + 1);
                    set->SetReps(timed ? 0 : 12 - 2 * s);
                    set->SetWeight(timed ? 0 : 20 + 2.5 * s);
                    set->SetWktSetLengthF(timed ? 10.0 : 0.0);
                    set->SetSpeedF(0.0);
                    set->SetProgramX(QString());
                    set->SetRest(timed ? 0 : 60);
                    set->SetWktPnDtId(exercise);
                    exercise->WktPDStList().Add(set);
                }
                training->WktPnDtList().Add(exercise);
            }
            if (aRow.DoneMarks) {
                // One mark of each rating, a few days apart.
                for (int r = 0; r < 3; ++r) {
                    auto* done = arena.Make<TWktWkDo>();
                    done->SetDone(today.AddDays(-(3 * r + t + 1)).AddHours(18));
                    done->SetRatingId(r);
                    done->SetRecVersion(now);
                    done->SetWktWkPnId(training);
                    training->WktWkDoList().Add(done);
                }
            }
            plan->WktWkPnList().Add(training);
        }
        aStore.Save(plan);
    };

    // Statuses in turn: valid, about to expire (within seven days), expired.
    const TWpsPlanRow kinds[] = {
        {"Hipertrofia", 20, 40, 3, false, false},
        {"Manutenção", 25, 3, 2, false, false},
        {"Iniciação", 70, -10, 2, false, false},
    };
    int salt = 1;
    for (int i = 0; i < members.size(); ++i) {
        const qint64 member = members[i];
        const qint64 trainer = trainers.isEmpty() ? 0 : trainers[i % trainers.size()];
        if (member == historyMember) continue;
        TWpsPlanRow row = kinds[i % 3];
        row.AIGenerated = i == 1;
        if (row.AIGenerated) row.Title = "Plano AI - Perda de Gordura";
        row.DoneMarks = i % 4 == 0;
        row.EndInDays += i % 5;
        makePlan(member, trainer, row, salt++);
    }
    if (historyMember > 0) {
        const qint64 trainer = trainers.isEmpty() ? 0 : trainers.front();
        makePlan(historyMember, trainer, {"Adaptação", 150, -90, 2, false, true}, salt++);
        makePlan(historyMember, trainer, {"Força I", 90, -30, 3, false, true}, salt++);
        makePlan(historyMember, trainer, {"Força II", 30, 30, 3, false, true}, salt++);
    }
    QString marks;
    QVariantList ids;
    for (qint64 m : members) {
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        ids << m;
    }
    // A member who refused stays refused (the sign-in's demo of the terms).
    aStore.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"DataProcessingAuth\" = 1 WHERE \"DataProcessingAuth\" IS NULL AND \"Id\" IN (") + marks +
                   QLatin1Char(')'),
               ids)
        .finish();
}
