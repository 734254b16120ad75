#pragma once
// Demo assessments as the seeds and the benches save them, whole with their
// measures (as a save call saves them): k counts the member's visits, oldest
// first, and the body slims as it grows (keep it under a dozen or so).

#include <QtGlobal>

class QDate;
class TObjectArena;
class TServerStore;

namespace DemoAssessments {

// A physical assessment on aDate at 10:00, due three months later, by the
// fat-mass method aMethod, under the questionnaire aQuest.
void SavePhysical(TServerStore& aStore, TObjectArena& aArena, qint64 aMember, qint64 aTrainer, qint64 aQuest, const QDate& aDate, int k,
                  bool aFemale, int aMethod, int aGuid);
// A nutrition assessment on aDate at 11:00, due three months later;
// without aWeighed its weight is left out.
void SaveNutrition(TServerStore& aStore, TObjectArena& aArena, qint64 aMember, qint64 aNutrio, const QDate& aDate, int k, bool aFemale,
                   bool aWeighed, int aGuid);

}  // namespace DemoAssessments
