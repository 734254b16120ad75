/*
 * Turns a physical assessment into the texts and level colours shown beside it, and holds the view
 * model's own rules for copying, editing and checking such a record. The constructor hands
 * FAsstCalc::Calculate to the base editor, which supplies the fixed level tables and the member
 * tables. Calculate reloads the member tables for the member's gender and age, then runs one
 * function per group of fields, each filling its own part of a single TFAsstCalc. The setters
 * write to the current record first and then call Changed().
 */
#include "ViewModel.FAsst.CRUDV2.h"

#include "Assessment.MeasureCopy.h"
#include "DB.Client.FAsst.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Sys.Exceptions.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarPermissions.h"
#include "SysMisc.h"
#include "ViewModel.AsstEditor.Impl.h"

#include <cmath>
#include <vector>

namespace {

const QString kNoGender = QStringLiteral("Não é possível continuar. Campo \"Sexo\" de preenchimento obrigatório.");
const QString kNoBirthday =
    QStringLiteral("Não é possível continuar. Campo \"Data de nascimento\" de preenchimento obrigatório.");

// Ids other than 0 and 1, such as 2 or -1, become Other instead of raising an error.
TGender FAsstGender(qint64 aId) {
    switch (aId) {
        case 0: return TGender::Male;
        case 1: return TGender::Female;
        default: return TGender::Other;
    }
}

QString FAsstDate(const TDateTime& aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

// E appears only in the body, so it cannot be deduced: each call names the enumeration, and with
// it the set of texts the ordinal is looked up in.
template <typename E>
QString FAsstEnumText(qint64 aOrdinal) {
    return TEnumTranslator::Translate(E(int(aOrdinal)));
}

// The record the report server prints is the assessment itself.
const TFAsst* FAsstPrintRecord(const TFAsst& aAsst, TObjectArena&) { return &aAsst; }

}  // namespace

// The braces fill Distance, Time, HeartRate and Speed in the order the struct declares them, so
// reordering the members would silently change every row. For vo2Mile, {false, true, true, false}
// opens time and heart rate. An id without a case opens no input.
TVO2Inputs TVO2Inputs::Of(qint64 aVO2MethId) {
    switch (TVO2Methods(int(aVO2MethId))) {
        case TVO2Methods::vo2Mile: return {false, true, true, false};
        case TVO2Methods::vo2Cooper: return {true, false, false, false};
        case TVO2Methods::vo2Ebbeling: return {false, false, true, true};
        case TVO2Methods::vo2Step: return {false, false, true, false};
        default: return {};
    }
}

// ---- the calculation

QString FAsstCalc::Fixed2(double aValue) {
    return TFormatSettings::FixedText(aValue);
}

// Gender is tested first because every table needs it; the flexibility table needs nothing more,
// the other four also need the age.
void FAsstCalc::LoadMemberRefTables(const TMember& aMember, const TDateTime& aDate, TFAsstMemberTables& aTables) {
    if (aMember.GenderId().IsNull()) throw ESysError(kNoGender);
    const TGender gender = FAsstGender(aMember.GenderId().Value());
    aTables.Flex.clear();
    TAssessment::LoadFlexRefTable(aTables.Flex, gender);
    // A throw here leaves Flex filled and the four age tables untouched, since their clears come
    // later.
    if (aMember.Birthday().IsNull()) throw ESysError(kNoBirthday);
    // The age is the one on the assessment's date, not today's, so an old assessment is still
    // rated against the tables that applied to the member then.
    const qint16 age = qint16(TSysMisc::AgeOfAPerson(aMember.Birthday().Value(), aDate));
    aTables.VO2.clear();
    aTables.EndPushUp.clear();
    aTables.EndAbdominal.clear();
    aTables.FBM.clear();
    TAssessment::LoadVO2RefTable(aTables.VO2, gender, age);
    TAssessment::LoadEndPushUpRefTable(aTables.EndPushUp, gender, age);
    TAssessment::LoadEndAbdominalRefTable(aTables.EndAbdominal, gender, age);
    TAssessment::LoadBFRRefTable(aTables.FBM, gender, age);
}

void FAsstCalc::Dates(const TFAsst& aAsst, TFAsstCalc& aCalc) { aCalc.FitAsstDateDesc = FAsstDate(aAsst.FitAsstDate()); }

// Works on the member linked to the record, not on the one given to Calculate; without a link
// these fields stay empty. Each result has its own guard: the heart rate needs a birthday,
// flexibility a gender and its table, VO2 all of these with its own table.
void FAsstCalc::MemberResults(const TFAsst& aAsst, const TFAsstMemberTables& aTables, TFAsstCalc& aCalc) {
    const TMember* m = aAsst.MemberId();
    if (!m) return;
    const TFaMeasu* f = aAsst.FaMeasuId();
    // Stricter than the null test in LoadMemberRefTables: a birthday that is present but has Ms()
    // of zero or less also counts as missing.
    const bool hasBirthday = m->Birthday().HasValue() && m->Birthday().Value().Ms() > 0;
    const qint32 age = hasBirthday ? TSysMisc::AgeOfAPerson(m->Birthday().Value(), aAsst.FitAsstDate()) : 0;
    if (hasBirthday)
        aCalc.MaxHeartRate = QStringLiteral("Freq. máxima: %1")
                                 .arg(TAssessment::MaxHeartRate(age, TMHRMethods(int(aAsst.MHRMethId()))));
    if (m->GenderId().HasValue() && !aTables.Flex.empty()) {
        // The guard above keeps GetLevel off an unloaded table, because the level it returns is
        // dereferenced at once. A record without measures is rated as a reach of 0.0, so it still
        // gets a title.
        const TLevel* l = TAssessment::GetLevel(aTables.Flex, f ? f->FlexMaxReach() : 0.0);
        aCalc.FlexDescription = l->Title();
        aCalc.FlexDescriptionColor = l->LevelColor();
    }
    if (hasBirthday && m->GenderId().HasValue() && !aTables.VO2.empty()) {
        // The age passed on is the one worked out above for the assessment's date, so heart rate
        // and VO2 rest on the same number.
        const double vo2 =
            f ? TAssessment::VO2Max(TVO2Methods(int(aAsst.VO2MethId())), f->Weight(), f->VO2TimeSpent(), f->VO2Speed(),
                                    f->VO2HeartRate(), f->VO2Distance(), age, FAsstGender(m->GenderId().Value()))
              : 0.0;
        const TLevel* l = TAssessment::GetLevel(aTables.VO2, vo2);
        aCalc.VO2MaxDescription = Fixed2(vo2) + QStringLiteral(" - ") + l->Title();
        aCalc.VO2MaxDescriptionColor = l->LevelColor();
    }
}

// The number itself is kept in BMI and its text is built from it: 24.456 reads "24.46 - " and the
// level's title, with the program's separator. Without measures the value is 0 and the level for 0
// is shown.
void FAsstCalc::BodyMassIndex(const TFAsst& aAsst, const TLevelList& aBMI, TFAsstCalc& aCalc) {
    const TFaMeasu* f = aAsst.FaMeasuId();
    aCalc.BMI = f ? TAssessment::BMI(f->Weight(), f->Height()) : 0;
    const TLevel* l = TAssessment::GetLevel(aBMI, aCalc.BMI);
    aCalc.BMIDesc = Fixed2(aCalc.BMI) + QStringLiteral(" - ") + l->Title();
    aCalc.BMIColor = l->LevelColor();
}

// Needs neither member nor measures: the four texts come from the ids stored in the assessment.
void FAsstCalc::Methods(const TFAsst& aAsst, TFAsstCalc& aCalc) {
    aCalc.FBMMethIdDesc = FAsstEnumText<TFBMMethods>(aAsst.FBMMethId());
    aCalc.MHRMethIdDesc = FAsstEnumText<TMHRMethods>(aAsst.MHRMethId());
    aCalc.VO2MethIdDesc = FAsstEnumText<TVO2Methods>(aAsst.VO2MethId());
    aCalc.FlexMethIdDesc = FAsstEnumText<TFlexMethods>(aAsst.FlexMethId());
}

// Each pressure is rated against its own table, so the two chips can differ in title and colour.
// Without measures both are rated as 0.
void FAsstCalc::BloodPressure(const TFAsst& aAsst, const TLevelList& aSys, const TLevelList& aDia, TFAsstCalc& aCalc) {
    const TFaMeasu* f = aAsst.FaMeasuId();
    const TLevel* s = TAssessment::GetLevel(aSys, qint32(f ? f->BloodPressureSys() : 0));
    aCalc.BloodPressureSysDesc = s->Title();
    aCalc.BloodPressureSysDescColor = s->LevelColor();
    const TLevel* d = TAssessment::GetLevel(aDia, qint32(f ? f->BloodPressureDia() : 0));
    aCalc.BloodPressureDiaDesc = d->Title();
    aCalc.BloodPressureDiaDescColor = d->LevelColor();
}

// The ratio is not stored as a number, only as text in front of the level's title; without
// measures it is 0.
void FAsstCalc::WaistHip(const TFAsst& aAsst, const TLevelList& aWHR, TFAsstCalc& aCalc) {
    const TFaMeasu* f = aAsst.FaMeasuId();
    const double ratio = f ? TAssessment::WHR(f->PerimWaist(), f->PerimHip()) : 0;
    const TLevel* l = TAssessment::GetLevel(aWHR, ratio);
    aCalc.FaWHRIdDescription = Fixed2(ratio) + QStringLiteral(" - ") + l->Title();
    aCalc.FaWHRIdDescriptionColor = l->LevelColor();
}

// Both tables depend on gender and age. While one is empty its two fields stay empty, and the
// other test is still rated.
void FAsstCalc::Endurance(const TFAsst& aAsst, const TFAsstMemberTables& aTables, TFAsstCalc& aCalc) {
    const TFaMeasu* f = aAsst.FaMeasuId();
    if (!aTables.EndAbdominal.empty()) {
        const TLevel* l = TAssessment::GetLevel(aTables.EndAbdominal, qint32(f ? f->EndAbdominal() : 0));
        aCalc.EndAbdominalDescription = l->Title();
        aCalc.EndAbdominalDescriptionColor = l->LevelColor();
    }
    if (!aTables.EndPushUp.empty()) {
        const TLevel* l = TAssessment::GetLevel(aTables.EndPushUp, qint32(f ? f->EndPushUps() : 0));
        aCalc.EndPUDescription = l->Title();
        aCalc.EndPUDescriptionColor = l->LevelColor();
    }
}

// aTables belongs to the caller and lives on between passes: with a null aMember the groups use
// what an earlier pass loaded.
TFAsstCalc FAsstCalc::Calculate(const TFAsst& aAsst, const TMember* aMember, const TFAsstFixedTables& aFixed,
                                TFAsstMemberTables& aTables, QString& aError) {
    TFAsstCalc c;
    aError.clear();
    if (aMember) {
        try {
            // Must come before the groups, since MemberResults and Endurance read these tables.
            // Only ESysError becomes a refusal text; another exception goes on to the caller.
            LoadMemberRefTables(*aMember, aAsst.FitAsstDate(), aTables);
        } catch (const ESysError& e) {
            aError = e.Message();
            return {};
        }
    }
    // The groups write separate fields and none reads another's result, so a new group can be
    // added at any place in this run.
    Dates(aAsst, c);
    MemberResults(aAsst, aTables, c);
    BodyMassIndex(aAsst, aFixed.BMI, c);
    Methods(aAsst, c);
    BloodPressure(aAsst, aFixed.BloodPreSys, aFixed.BloodPreDia, c);
    WaistHip(aAsst, aFixed.WHR, c);
    Endurance(aAsst, aTables, c);
    return c;
}

// ---- the view model

template class TViewModelMemberRecordsOf<TFAsst, TDBClientFAsst, TTrainer, TViewModelAsstEditor>;
// Explicit instantiation emits the base template's members in this translation unit, so the
// arguments have to stay equal to those of the base class in the header.
template class TViewModelAsstEditorOf<TFAsst, TFaMeasu, TDBClientFAsst, TTrainer, TFAsstCalc, TFAsstMemberTables>;

// The base editor works on the record through these member pointers and functions. Designated
// initializers must follow the order in which the configuration declares its fields, so a new
// entry goes in its declared place.
TViewModelFAsstCRUDV2::TViewModelFAsstCRUDV2(QObject* aParent)
    : TViewModelAsstEditorOf(aParent,
                             {.Records = {.Read = [](TDBClientFAsst& aClient, qint32 aMemberId) { return aClient.GetBy(aMemberId, true); },
                                          .Date = &TFAsst::FitAsstDate, .SetDate = &TFAsst::SetFitAsstDate,
                                          .Staff = &TFAsst::TrainerId, .SetStaff = &TFAsst::SetTrainerId,
                                          .RefusedFlag = false, .FailedFlag = true, .FailedDeleteClearsState = false},
                              .Measures = &TFAsst::FaMeasuId, .SetMeasures = &TFAsst::SetFaMeasuId,
                              .NextDate = &TFAsst::NextFitAsstDate, .SetNextDate = &TFAsst::SetNextFitAsstDate,
                              .Notes = &TFAsst::Comments, .SetNotes = &TFAsst::SetComments, .NotesMax = 256,
                              .NewState = TStateObj::New, .SubjectIsRecordMember = true, .EventType = 1,
                              .Document = TMemberDocumentKind::PhysicalAssessment, .Calculate = &FAsstCalc::Calculate,
                              .PrintRecord = &FAsstPrintRecord}) {}

TViewModelFAsstCRUDV2::~TViewModelFAsstCRUDV2() = default;

// Exactly one source is used: aPhysical when it is given, otherwise aNutrition, which must then
// not be null.
TFAsst* TViewModelFAsstCRUDV2::Copy(const TMember* aMember, const TFAsst* aPhysical, const TNutAsst* aNutrition) {
    // The source may belong to a list that the collector holds: read it first.
    const TDBObject* from = aPhysical ? static_cast<const TDBObject*>(aPhysical->FaMeasuId())
                                      : static_cast<const TDBObject*>(aNutrition->NutMeasId());
    // In each pair the first name is the TFaMeasu field and the second the field of the source.
    // They are equal for a physical source, while a nutrition source keeps its three percentages
    // under other names and has no pairs for flexibility, VO2 or endurance.
    const std::vector<TMeasureCopy::TPair> extra =
        aPhysical ? std::vector<TMeasureCopy::TPair>{{"FFBMPercent", "FFBMPercent"},     {"FLBMPercent", "FLBMPercent"},
                                                      {"FBWPercent", "FBWPercent"},       {"FFlexMaxReach", "FFlexMaxReach"},
                                                      {"FVO2Distance", "FVO2Distance"},   {"FVO2TimeSpent", "FVO2TimeSpent"},
                                                      {"FVO2HeartRate", "FVO2HeartRate"}, {"FEndPushUps", "FEndPushUps"},
                                                      {"FEndAbdominal", "FEndAbdominal"}}
                  : std::vector<TMeasureCopy::TPair>{
                        {"FFBMPercent", "FBodyFatMass"}, {"FLBMPercent", "FBodyLowMass"}, {"FBWPercent", "FBodyWater"}};
    // This copy and the four ids below are taken before MakeNewAsst; after that call neither
    // source pointer is used again.
    const TMeasureCopy values = TMeasureCopy::Take(from, TFaMeasu::StaticMeta, extra);
    const qint64 fbm = aPhysical ? aPhysical->FBMMethId() : aNutrition->FBMMethId();
    // A nutrition source gives only the FBM method; the other three start at 0.
    const qint64 mhr = aPhysical ? aPhysical->MHRMethId() : 0;
    const qint64 flex = aPhysical ? aPhysical->FlexMethId() : 0;
    const qint64 vo2 = aPhysical ? aPhysical->VO2MethId() : 0;

    TFAsst* a = MakeNewAsst(aMember);
    a->SetFBMMethId(fbm);
    a->SetMHRMethId(mhr);
    a->SetFlexMethId(flex);
    a->SetVO2MethId(vo2);
    values.Into(a->FaMeasuId());
    return a;
}

// The shared path of the three method setters, with the setter passed as a member pointer.
// Changed() follows the assignment so that the recalculation sees the new id; without a current
// record nothing happens.
void TViewModelFAsstCRUDV2::SetMethod(void (TFAsst::*aSet)(qint64), qint64 aId) {
    if (TFAsst* a = Current()) {
        (a->*aSet)(aId);
        Changed();
    }
}

void TViewModelFAsstCRUDV2::SetMHRMethod(qint64 aId) { SetMethod(&TFAsst::SetMHRMethId, aId); }

void TViewModelFAsstCRUDV2::SetVO2Method(qint64 aId) { SetMethod(&TFAsst::SetVO2MethId, aId); }

void TViewModelFAsstCRUDV2::SetFlexMethod(qint64 aId) { SetMethod(&TFAsst::SetFlexMethId, aId); }

int TViewModelFAsstCRUDV2::VO2TimeSeconds(double aMinutes) { return int(std::nearbyint(aMinutes * 60)); }

// The divisor is a double to keep the fraction: 750 seconds are stored as 12.5 minutes, where an
// integer division would store 12.
void TViewModelFAsstCRUDV2::SetVO2TimeSeconds(int aSeconds) {
    if (TFaMeasu* m = CurrentMeasures()) {
        m->SetVO2TimeSpent(aSeconds / 60.0);
        Changed();
    }
}

// A null pointer for height or weight says that there are no measures at all, which Validate can
// tell from a measure of 0. A null assessment is accepted too and counts as having no trainer.
bool TViewModelFAsstCRUDV2::ValidateFAsst(const TFAsst* aAsst, QString& aErrorMsg) {
    const TFaMeasu* m = aAsst ? aAsst->FaMeasuId() : nullptr;
    const double height = m ? m->Height() : 0, weight = m ? m->Weight() : 0;
    return AsstRecords::Validate(QStringLiteral("- Professor\r\n"), aAsst && aAsst->TrainerId(), m ? &height : nullptr,
                                 m ? &weight : nullptr, aErrorMsg);
}

bool TViewModelFAsstCRUDV2::CanEdit() const { return TSysVarPermissions::HasRolesUIPermission(PermEdit); }

// Changes the record it checks: NaN in either percentage is written back as 0 before the
// validation. An empty result lets the save go on.
QString TViewModelFAsstCRUDV2::SaveRefusal(TFAsst& aAsst) {
    if (TFaMeasu* m = aAsst.FaMeasuId()) {
        if (std::isnan(m->FBMPercent())) m->SetFBMPercent(0);
        if (std::isnan(m->LBMPercent())) m->SetLBMPercent(0);
    }
    QString error;
    return ValidateFAsst(&aAsst, error) ? QString() : error;
}
