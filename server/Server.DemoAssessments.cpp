#include "Server.DemoAssessments.h"

#include "Server.AreaKit.h"
#include "Server.Store.h"

#include "DB.Schema.h"

using namespace ServerKit;

namespace {

// A visit's measures: k counts the visits of the member, oldest first.
template <typename TMeas>
void DemoPerimeters(TMeas* m, int k, bool aFemale) {
    m->SetPerimWaist((aFemale ? 78.0 : 92.0) - k * 1.5);
    m->SetPerimHip((aFemale ? 102.0 : 104.0) - k * 0.8);
    m->SetPerimNeck(aFemale ? 33 : 39);
    m->SetPerimShoulder((aFemale ? 102.0 : 116.0) + k * 0.3);
    m->SetPerimChest((aFemale ? 90.0 : 100.0) - k * 0.4);
    m->SetPerimAbdomen(m->PerimWaist() + 4);
    m->SetPerimRightArmRel(28.5 + k * 0.2);
    m->SetPerimLeftArmRel(28.0 + k * 0.2);
    m->SetPerimRightArmCon(31.0 + k * 0.3);
    m->SetPerimLeftArmCon(30.5 + k * 0.3);
    m->SetPerimRightLowerArm(25.5);
    m->SetPerimLeftLowerArm(25.0);
    m->SetPerimRightThigh(56.0 - k * 0.3);
    m->SetPerimLeftThigh(55.5 - k * 0.3);
    m->SetPerimRightCalf(37.0);
    m->SetPerimLeftCalf(36.5);
}

template <typename TMeas>
void DemoBody(TMeas* m, int k, bool aFemale) {
    m->SetHeight(aFemale ? 1.64 : 1.76);
    m->SetWeight((aFemale ? 71.0 : 86.0) - k * 1.2);
    m->SetWeightGoal(aFemale ? 64 : 78);
    m->SetBodyMuscleMass((aFemale ? 26.0 : 35.0) + k * 0.3);
    m->SetBodyBoneMass(aFemale ? 2.5 : 3.1);
    m->SetVisceralFat((aFemale ? 8.0 : 11.0) - k * 0.3);
    m->SetMetabolicAge((aFemale ? 44 : 46) - k);
    m->SetBasalMetabolicRate((aFemale ? 1420 : 1780) + k * 6);
    m->SetBloodPressureSys(132 - k * 2);
    m->SetBloodPressureDia(86 - k);
    m->SetRestHeartRate(74 - k);
}

}  // namespace

namespace DemoAssessments {

void SavePhysical(TServerStore& aStore, TObjectArena& aArena, qint64 aMember, qint64 aTrainer, qint64 aQuest,
                        const QDate& aDate, int k, bool aFemale, int aMethod, int aGuid) {
    auto* a = aArena.Make<TFAsst>();
    a->SetFitAsstDate(TDateTime::FromDate(aDate).AddHours(10));
    a->SetNextFitAsstDate(TDateTime::FromDate(aDate.addMonths(3)));
    a->SetFBMMethId(aMethod);
    a->SetMHRMethId(0);
    a->SetVO2MethId(0);
    a->SetFlexMethId(0);
    a->SetGuid(QStringLiteral("{5EED0121-0001-4000-8000-%1}").arg(aGuid, 12, 10, QLatin1Char('0')));
    a->SetRecVersion(aStore.Now());
    a->SetMemberId(Ref<TMember>(aArena, aMember));
    a->SetTrainerId(Ref<TTrainer>(aArena, aTrainer));
    a->SetFaQuestId(Ref<TFaQuest>(aArena, aQuest));
    auto* m = aArena.Make<TFaMeasu>();
    DemoBody(m, k, aFemale);
    DemoPerimeters(m, k, aFemale);
    m->SetFBMPercent((aFemale ? 33.0 : 26.0) - k * 0.9);
    m->SetLBMPercent(100 - m->FBMPercent());
    m->SetBWPercent((aFemale ? 49.0 : 53.0) + k * 0.4);
    m->SetSkinChest(12);
    m->SetSkinAbdominal(22 - k);
    m->SetSkinThigh(18 - k);
    m->SetSkinTricep(15);
    m->SetSkinSuprailiac(14 - k);
    a->SetFaMeasuId(m);
    aStore.Save(a);
}

void SaveNutrition(TServerStore& aStore, TObjectArena& aArena, qint64 aMember, qint64 aNutrio, const QDate& aDate,
                         int k, bool aFemale, bool aWeighed, int aGuid) {
    auto* n = aArena.Make<TNutAsst>();
    n->SetNutAsstDate(TDateTime::FromDate(aDate).AddHours(11));
    n->SetNextNutAsstDate(TDateTime::FromDate(aDate.addMonths(3)));
    n->SetFBMMethId(1);
    n->SetRecVersion(aStore.Now());
    n->SetGuid(QStringLiteral("{5EED0121-0002-4000-8000-%1}").arg(aGuid, 12, 10, QLatin1Char('0')));
    n->SetNutrioId(Ref<TNutrio>(aArena, aNutrio));
    n->SetMemberId(Ref<TMember>(aArena, aMember));
    auto* m = aArena.Make<TNutMeas>();
    DemoBody(m, k, aFemale);
    DemoPerimeters(m, k, aFemale);
    if (!aWeighed) m->SetWeight(0);
    // The nutrition record keeps percentages in its mass fields.
    m->SetBodyFatMass((aFemale ? 32.5 : 25.5) - k * 0.9);
    m->SetBodyLowMass(100 - m->BodyFatMass());
    m->SetBodyWater((aFemale ? 49.5 : 53.5) + k * 0.4);
    n->SetNutMeasId(m);
    aStore.Save(n);
}

}  // namespace DemoAssessments
