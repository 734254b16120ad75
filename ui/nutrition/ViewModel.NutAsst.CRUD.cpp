/*
 * Supplies what is specific to nutrition assessments to the generic assessment editor: the level
 * calculation, the record used for printing, copying from an earlier assessment, and the checks
 * before saving. The constructor hands the base class a table of accessors and functions, and the
 * base reaches Calculate and PrintRecord through it. Nutrition and physical assessments name their
 * body-composition fields differently, so both PrintRecord and Copy translate between the two
 * through TMeasureCopy.
 */
#include "ViewModel.NutAsst.CRUD.h"

#include "Assessment.MeasureCopy.h"
#include "BodyComposition.h"
#include "DB.Client.NutAsst.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Sys.Exceptions.h"
#include "SysMisc.h"
#include "ViewModel.AsstEditor.Impl.h"
#include "ViewModel.FAsst.CRUDV2.h"

#include <cmath>

namespace {

const QString kNutAsstNoGender = QStringLiteral("Não é possível continuar. Campo \"Sexo\" de preenchimento obrigatório.");
const QString kNutAsstNoBirthday =
    QStringLiteral("Não é possível continuar. Campo \"Data de nascimento\" de preenchimento obrigatório.");

QString NutAsstDay(const TDateTime& aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

// A level's text "%.2f - title" and its colour.
void NutAsstLevel(const TLevelList& aTable, double aValue, QString& aText, QString& aColor) {
    const TLevel* l = TAssessment::GetLevel(aTable, aValue);
    aText = FAsstCalc::Fixed2(aValue) + QStringLiteral(" - ") + l->Title();
    aColor = l->LevelColor();
}

}  // namespace

// ---- the calculation

TLevelList NutAsstCalc::MemberFatTable(const TMember& aMember, const TDateTime& aDate) {
    // Gender and birthday select the table, so each has its own message; when both are missing,
    // the gender is the one reported.
    if (aMember.GenderId().IsNull()) throw ESysError(kNutAsstNoGender);
    if (aMember.Birthday().IsNull()) throw ESysError(kNutAsstNoBirthday);
    // The age is taken at the assessment's date, not today's: a member born in 1980 and assessed
    // in 2010 is rated as about 30 whenever the record is opened.
    const qint16 age = qint16(TSysMisc::AgeOfAPerson(aMember.Birthday().Value(), aDate));
    auto table = TBodyComposition::FatTable(aMember.GenderId(), age);
    // When no table fits the gender and age, the result is an empty list and not an error.
    return table ? std::move(*table) : TLevelList();
}

// Without a member the caller's fat table is left as it was and the rest is still calculated. When
// the member lacks gender or birthday, the table is emptied, aError gets the message and a blank
// result is returned, so no levels from a previous record linger.
TNutAsstCalc NutAsstCalc::Calculate(const TNutAsst& aAsst, const TMember* aMember, const TFAsstFixedTables& aFixed,
                                    TLevelList& aFatTable, QString& aError) {
    TNutAsstCalc c;
    aError.clear();
    if (aMember) {
        try {
            aFatTable = MemberFatTable(*aMember, aAsst.NutAsstDate());
        } catch (const ESysError& e) {
            aFatTable.clear();
            aError = e.Message();
            return {};
        }
    }
    // The measures may be absent. Each figure below then counts as 0 and is still looked up in its
    // table, so the texts and colours are filled in either way.
    const TNutMeas* m = aAsst.NutMeasId();
    c.NutAsstDateDesc = NutAsstDay(aAsst.NutAsstDate());
    c.FBMMethIdDesc = TEnumTranslator::Translate(TFBMMethods(int(aAsst.FBMMethId())));
    c.BMI = m ? TAssessment::BMI(m->Weight(), m->Height()) : 0;
    NutAsstLevel(aFixed.BMI, c.BMI, c.BMIDesc, c.BMIColor);
    const TLevel* sys = TAssessment::GetLevel(aFixed.BloodPreSys, qint32(m ? m->BloodPressureSys() : 0));
    c.BloodPressureSysDesc = sys->Title();
    c.BloodPressureSysDescColor = sys->LevelColor();
    const TLevel* dia = TAssessment::GetLevel(aFixed.BloodPreDia, qint32(m ? m->BloodPressureDia() : 0));
    c.BloodPressureDiaDesc = dia->Title();
    c.BloodPressureDiaDescColor = dia->LevelColor();
    // Unlike the BMI, the waist-to-hip ratio is not kept as a number in the result; it survives
    // only inside the text.
    NutAsstLevel(aFixed.WHR, m ? TAssessment::WHR(m->PerimWaist(), m->PerimHip()) : 0.0, c.WHRIdDescription,
                 c.WHRIdDescriptionColor);
    return c;
}

// Maps a nutrition assessment onto a physical one, with the nutritionist in the trainer's place.
// The new objects are made in aArena, so the result is usable only while the arena lives.
TFAsst* NutAsstCalc::PrintRecord(const TNutAsst& aAsst, TObjectArena& aArena) {
    auto* f = aArena.Make<TFAsst>();
    f->SetId(aAsst.Id());
    f->SetFitAsstDate(aAsst.NutAsstDate());
    f->SetNextFitAsstDate(aAsst.NextNutAsstDate());
    f->SetFBMMethId(aAsst.FBMMethId());
    f->SetComments(aAsst.Remarks());
    f->SetRecVersion(aAsst.RecVersion());
    f->SetMemberRemarks(aAsst.MemberRemarks());
    // The member, trainer and measures are created even when the source has none, so the printed
    // record carries blank objects instead of nulls. Only the member fields set here reach the
    // print.
    auto* member = aArena.Make<TMember>();
    if (const TMember* m = aAsst.MemberId()) {
        member->SetId(m->Id());
        member->SetName(m->Name());
        member->SetCustomCod(m->CustomCod());
        member->SetBirthday(m->Birthday());
    }
    f->SetMemberId(member);
    auto* trainer = aArena.Make<TTrainer>();
    if (const TNutrio* n = aAsst.NutrioId()) {
        trainer->SetId(n->Id());
        trainer->SetName(n->Name());
    }
    f->SetTrainerId(trainer);
    auto* measures = aArena.Make<TFaMeasu>();
    // Each pair names the target field first and its source second. Nutrition measures keep the
    // fat percentage in FBodyFatMass, which therefore goes to FFBMPercent on the physical side;
    // Copy uses the same pairs turned round.
    if (const TNutMeas* m = aAsst.NutMeasId()) {
        measures->SetId(m->Id());
        // The lipids have no place on the printed physical assessment.
        TMeasureCopy::Take(m, TFaMeasu::StaticMeta,
                           {{"FFBMPercent", "FBodyFatMass"}, {"FLBMPercent", "FBodyLowMass"}, {"FBWPercent", "FBodyWater"}})
            .Into(measures);
    }
    f->SetFaMeasuId(measures);
    return f;
}

// ---- the view model

template class TViewModelMemberRecordsOf<TNutAsst, TDBClientNutAsst, TNutrio, TViewModelAsstEditor>;
// These explicit instantiations generate the base templates' members here, from the bodies that
// the Impl header brings in.
template class TViewModelAsstEditorOf<TNutAsst, TNutMeas, TDBClientNutAsst, TNutrio, TNutAsstCalc, TLevelList>;

// Designated initializers have to follow the order in which the struct declares its fields, so a
// new entry goes at its declared place and not simply at the end.
TViewModelNutAsstCRUD::TViewModelNutAsstCRUD(QObject* aParent)
    : TViewModelAsstEditorOf(
          aParent, {.Records = {.Read = [](TDBClientNutAsst& aClient, qint32 aMemberId) { return aClient.GetAllByMember(aMemberId); },
                                .Date = &TNutAsst::NutAsstDate, .SetDate = &TNutAsst::SetNutAsstDate,
                                .Staff = &TNutAsst::NutrioId, .SetStaff = &TNutAsst::SetNutrioId,
                                .RefusedFlag = false, .FailedFlag = true, .FailedDeleteClearsState = false},
                    .Measures = &TNutAsst::NutMeasId, .SetMeasures = &TNutAsst::SetNutMeasId,
                    .NextDate = &TNutAsst::NextNutAsstDate, .SetNextDate = &TNutAsst::SetNextNutAsstDate,
                    .Notes = &TNutAsst::Remarks, .SetNotes = &TNutAsst::SetRemarks, .NotesMax = 2048,
                    .NewState = TStateObj::Modified, .SubjectIsRecordMember = false, .EventType = 3,
                    .Document = TMemberDocumentKind::NutritionAssessment, .Calculate = &NutAsstCalc::Calculate,
                    // The report server prints physical-assessment records.
                    .PrintRecord = &NutAsstCalc::PrintRecord}) {}

TViewModelNutAsstCRUD::~TViewModelNutAsstCRUD() = default;

// Starts a new assessment from an earlier one. aPhysical wins when both sources are given, and
// aNutrition is read when it is null, so one of the two is required. Only the measures and the
// body-fat method are carried over; dates, notes and nutritionist are not taken from the source.
TNutAsst* TViewModelNutAsstCRUD::Copy(const TMember* aMember, const TFAsst* aPhysical, const TNutAsst* aNutrition) {
    // The source may be a record of this list that the collector holds: read it first.
    const TMeasureCopy values =
        aPhysical ? TMeasureCopy::Take(aPhysical->FaMeasuId(), TNutMeas::StaticMeta,
                                       {{"FBodyFatMass", "FFBMPercent"}, {"FBodyLowMass", "FLBMPercent"}, {"FBodyWater", "FBWPercent"}})
                  : TMeasureCopy::Take(aNutrition->NutMeasId(), TNutMeas::StaticMeta,
                                       {{"FBodyFatMass", "FBodyFatMass"},
                                        {"FBodyLowMass", "FBodyLowMass"},
                                        {"FBodyWater", "FBodyWater"},
                                        {"FTotalCholesterol", "FTotalCholesterol"},
                                        {"FHDLCholesterol", "FHDLCholesterol"},
                                        {"FLDLCholesterol", "FLDLCholesterol"},
                                        {"FTriglycerides", "FTriglycerides"}});
    // Read ahead of MakeNewAsst for the same reason as the values.
    const qint64 method = aPhysical ? aPhysical->FBMMethId() : aNutrition->FBMMethId();
    TNutAsst* a = MakeNewAsst(aMember);
    a->SetGuid(NewGuid());
    a->SetFBMMethId(method);
    // The values go into the measures object that the new record already has, so MakeNewAsst has
    // to come first.
    values.Into(a->NutMeasId());
    return a;
}

// Absent measures are passed on as null pointers, which lets the shared check tell "no measures"
// from a height or weight of 0. A null assessment counts as having neither nutritionist nor
// measures.
bool TViewModelNutAsstCRUD::ValidateNutAsst(const TNutAsst* aAsst, QString& aErrorMsg) {
    const TNutMeas* m = aAsst ? aAsst->NutMeasId() : nullptr;
    const double height = m ? m->Height() : 0, weight = m ? m->Weight() : 0;
    return AsstRecords::Validate(QStringLiteral("- Nutricionista\r\n"), aAsst && aAsst->NutrioId(), m ? &height : nullptr,
                                 m ? &weight : nullptr, aErrorMsg);
}

// Returns the text that stops the save, or an empty string to let it go on. The percentages are
// corrected in the record itself, and stay corrected even when the save is then refused.
QString TViewModelNutAsstCRUD::SaveRefusal(TNutAsst& aAsst) {
    if (TNutMeas* m = aAsst.NutMeasId()) {
        // A percentage that is not a number never reaches the server.
        if (!std::isfinite(m->BodyFatMass())) m->SetBodyFatMass(0);
        if (!std::isfinite(m->BodyLowMass())) m->SetBodyLowMass(0);
    }
    QString error;
    return ValidateNutAsst(&aAsst, error) ? QString() : error;
}
