#include "Assessment.MeasureCopy.h"

#include "DB.Meta.h"
#include "DB.Object.h"

const std::vector<const char*>& TMeasureCopy::Common() {
    static const std::vector<const char*> names = {
        "FWeight", "FWeightGoal", "FHeight", "FMetabolicAge", "FVisceralFat", "FBloodPressureSys", "FBloodPressureDia",
        "FRestHeartRate", "FPerimNeck", "FPerimShoulder", "FPerimChest", "FPerimWaist", "FPerimAbdomen", "FPerimHip",
        "FPerimRightArmRel", "FPerimLeftArmRel", "FPerimRightArmCon", "FPerimLeftArmCon", "FPerimRightLowerArm",
        "FPerimLeftLowerArm", "FPerimRightThigh", "FPerimLeftThigh", "FPerimRightCalf", "FPerimLeftCalf",
        "FSkinSubscapular", "FSkinTricep", "FSkinBicep", "FSkinAxilla", "FSkinAbdominal", "FSkinSuprailiac", "FSkinChest",
        "FSkinThigh", "FSkinLeg", "FDiamFist", "FDiamFemur", "FDiamUmeral", "FBasalMetabolicRate", "FBodyMuscleMass",
        "FBodyBoneMass"};
    return names;
}

TMeasureCopy TMeasureCopy::Take(const TDBObject* aSource, const TClassMeta& aTarget, const std::vector<TPair>& aExtra) {
    TMeasureCopy c;
    if (!aSource) return c;
    auto take = [&](const char* aTo, const char* aFrom) {
        const TFieldMeta* to = aTarget.FindField(QLatin1StringView(aTo));
        const TFieldMeta* src = aSource->ClassMeta().FindField(QLatin1StringView(aFrom));
        if (!to || !src || (to->Kind != TFieldKind::Double && to->Kind != TFieldKind::Int32)) return;
        double v = 0;
        if (src->Kind == TFieldKind::Double) v = src->Ref<double>(aSource);
        else if (src->Kind == TFieldKind::Int32) v = src->Ref<qint32>(aSource);
        else return;
        c.FValues.push_back({to, v});
    };
    for (const char* name : Common()) take(name, name);
    for (const TPair& p : aExtra) take(p.To, p.From);
    return c;
}

void TMeasureCopy::Into(TDBObject* aTarget) const {
    if (!aTarget) return;
    for (const TValue& v : FValues) {
        if (v.To->Kind == TFieldKind::Double) v.To->Double(aTarget) = v.Value;
        else v.To->Int32(aTarget) = qint32(v.Value);
    }
}
