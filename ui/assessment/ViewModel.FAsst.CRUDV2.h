#pragma once
// The physical assessments of one member: the list (newest first), the
// assessment being edited with its measures, its live results and level
// chips (recomputed from the record on every change), and the load, save,
// delete, cancel and print of an assessment. QtCore only; server calls run
// on the view model's task runner and their results come back as signals.

#include "Assessment.h"
#include "ViewModel.AsstEditor.h"

#include "Sys.DateTime.h"

#include <QString>

class TDBClientFAsst;
class TDBObject;
class TFAsst;
class TFaMeasu;
class TMember;
class TTrainer;

// The calculated fields of an assessment; a field a pass did not set stays
// empty.
struct TFAsstCalc : TAsstResults {
    QString FitAsstDateDesc;
    QString MHRMethIdDesc, VO2MethIdDesc, FlexMethIdDesc;
    QString MaxHeartRate;
    QString FaWHRIdDescription, FaWHRIdDescriptionColor;
    QString VO2MaxDescription, VO2MaxDescriptionColor;
    QString FlexDescription, FlexDescriptionColor;
    QString EndAbdominalDescription, EndAbdominalDescriptionColor;
    QString EndPUDescription, EndPUDescriptionColor;
};

// The tables that depend on the member's gender and age on the assessment
// date; a table not loaded is empty.
struct TFAsstMemberTables {
    TLevelList Flex, VO2, EndPushUp, EndAbdominal, FBM;
};

// The rules of the calculation, one pure function per group of fields.
namespace FAsstCalc {
// "%.2f" with the program's decimal separator.
QString Fixed2(double aValue);
// The member's tables on aDate; throws ESysError with the refusal text when
// the member has no gender ("Sexo") or, gender known, no birthday ("Data de
// nascimento"). The flexibility table is filled before the birthday test.
void LoadMemberRefTables(const TMember& aMember, const TDateTime& aDate, TFAsstMemberTables& aTables);
void Dates(const TFAsst& aAsst, TFAsstCalc& aCalc);
// Maximum heart rate, flexibility and VO2max: from the record's own member.
void MemberResults(const TFAsst& aAsst, const TFAsstMemberTables& aTables, TFAsstCalc& aCalc);
void BodyMassIndex(const TFAsst& aAsst, const TLevelList& aBMI, TFAsstCalc& aCalc);
void Methods(const TFAsst& aAsst, TFAsstCalc& aCalc);
void BloodPressure(const TFAsst& aAsst, const TLevelList& aSys, const TLevelList& aDia, TFAsstCalc& aCalc);
void WaistHip(const TFAsst& aAsst, const TLevelList& aWHR, TFAsstCalc& aCalc);
void Endurance(const TFAsst& aAsst, const TFAsstMemberTables& aTables, TFAsstCalc& aCalc);
// Every group in order; aTables are replaced (aMember null: not reloaded).
// On a refusal the calc is empty and aError holds the text.
TFAsstCalc Calculate(const TFAsst& aAsst, const TMember* aMember, const TFAsstFixedTables& aFixed,
                     TFAsstMemberTables& aTables, QString& aError);
}  // namespace FAsstCalc

// The inputs of the VO2 test that can be typed for each method.
struct TVO2Inputs {
    bool Distance = false, Time = false, HeartRate = false, Speed = false;
    static TVO2Inputs Of(qint64 aVO2MethId);
};

class TViewModelFAsstCRUDV2 : public TViewModelAsstEditorOf<TFAsst, TFaMeasu, TDBClientFAsst, TTrainer, TFAsstCalc, TFAsstMemberTables> {
    Q_OBJECT
public:
    static constexpr quint16 PermEdit = 707;
    static constexpr quint16 PermAnyTrainer = 708;

    explicit TViewModelFAsstCRUDV2(QObject* aParent = nullptr);
    ~TViewModelFAsstCRUDV2() override;

    // A blank assessment at the front (today, valid two months, bioimpedance,
    // the signed-in trainer, weight goal and height of the newest), or one
    // pre-filled from an earlier physical or nutrition assessment (another
    // kind of object: nothing happens). New follows.
    void NewFAsst(const TMember* aMember) { New(aMember); }
    void NewFAsst(const TMember* aMember, const TDBObject* aSource) { NewFrom(aMember, aSource); }

    // Edits of the current record; each recalculates and reports Modified.
    void SetTrainer(qint64 aId, const QString& aName) { SetStaff(aId, aName); }
    qint64 GetTrainerId() const { return StaffId(); }
    void SetMHRMethod(qint64 aId);
    void SetVO2Method(qint64 aId);
    void SetFlexMethod(qint64 aId);
    void SetFitAsstDate(const TDateTime& aDate) { SetCurrentDate(aDate); }
    void SetNextFitAsstDate(const TDateTime& aDate) { SetNextDate(aDate); }
    void SetComments(const QString& aText) { SetNotes(aText); }
    // The one-mile time typed in seconds; stored in minutes.
    void SetVO2TimeSeconds(int aSeconds);
    // The one-mile time shown: the stored minutes in seconds, halves to even.
    static int VO2TimeSeconds(double aMinutes);

    const TFAsstMemberTables& MemberTables() const { return Tables(); }
    const TLevelList* FatTable() const override { return &Tables().FBM; }

    // The check before a save: "Campos de preenchimento obrigatório: " and
    // the missing items; true when nothing is missing.
    static bool ValidateFAsst(const TFAsst* aAsst, QString& aErrorMsg);
    // Every write needs 707.
    bool CanEdit() const override;

protected:
    TFAsst* Copy(const TMember* aMember, const TFAsst* aPhysical, const TNutAsst* aNutrition) override;
    QString SaveRefusal(TFAsst& aAsst) override;

private:
    void SetMethod(void (TFAsst::*aSet)(qint64), qint64 aId);
};
