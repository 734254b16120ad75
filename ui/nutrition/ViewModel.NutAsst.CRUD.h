#pragma once
// The nutrition assessments of one member: the list (newest first), the
// assessment being edited with its measures, its live results (BMI, blood
// pressure and waist-hip levels, recomputed from the record on every
// change), the member's body-fat table on the assessment date, and the
// load, save, delete, cancel, print and e-mail of an assessment. QtCore
// only; server calls run on the view model's task runner and their results
// come back as signals.

#include "Assessment.h"
#include "ViewModel.AsstEditor.h"

#include "Sys.DateTime.h"

#include <QString>

class TDBClientNutAsst;
class TDBObject;
class TFAsst;
class TMember;
class TNutAsst;
class TNutMeas;
class TNutrio;
class TObjectArena;

// The calculated fields of a nutrition assessment; a field a pass did not
// set stays empty.
struct TNutAsstCalc : TAsstResults {
    QString NutAsstDateDesc;
    QString WHRIdDescription, WHRIdDescriptionColor;
};

namespace NutAsstCalc {
// The member's body-fat table on aDate; throws ESysError with the refusal
// text when the member has no gender ("Sexo") or, gender known, no
// birthday ("Data de nascimento").
TLevelList MemberFatTable(const TMember& aMember, const TDateTime& aDate);
// Every field in order; aFatTable is replaced (aMember null: kept). On a
// refusal the calc is empty and aError holds the text.
TNutAsstCalc Calculate(const TNutAsst& aAsst, const TMember* aMember, const TFAsstFixedTables& aFixed,
                       TLevelList& aFatTable, QString& aError);
// The physical-assessment record the report server prints for a nutrition
// assessment (blood lipids left out), made in aArena.
TFAsst* PrintRecord(const TNutAsst& aAsst, TObjectArena& aArena);
}  // namespace NutAsstCalc

class TViewModelNutAsstCRUD : public TViewModelAsstEditorOf<TNutAsst, TNutMeas, TDBClientNutAsst, TNutrio, TNutAsstCalc, TLevelList> {
    Q_OBJECT
public:
    explicit TViewModelNutAsstCRUD(QObject* aParent = nullptr);
    ~TViewModelNutAsstCRUD() override;

    // A blank assessment at the front (today, valid two months,
    // bioimpedance, the signed-in nutritionist, weight goal and height of
    // the newest), or one copied from an earlier physical or nutrition
    // assessment (another kind of object: nothing happens). Modified.
    void NewNutAsst(const TMember* aMember) { New(aMember); }
    void NewNutAsst(const TMember* aMember, const TDBObject* aSource) { NewFrom(aMember, aSource); }

    // Edits of the current record; each recalculates and reports Modified
    // (the notes are not part of the results).
    void SetNutrio(qint64 aId, const QString& aName) { SetStaff(aId, aName); }
    qint64 GetNutrioId() const { return StaffId(); }
    void SetNutAsstDate(const TDateTime& aDate) { SetCurrentDate(aDate); }
    void SetNextNutAsstDate(const TDateTime& aDate) { SetNextDate(aDate); }
    void SetRemarks(const QString& aText) { SetNotes(aText); }

    // The body-fat table of the member on the current record's date (none
    // when refused).
    const TLevelList* FatTable() const override { return Tables().empty() ? nullptr : &Tables(); }

    // The check before a save: "Campos de preenchimento obrigatório: " and
    // the missing items; true when nothing is missing.
    static bool ValidateNutAsst(const TNutAsst* aAsst, QString& aErrorMsg);

protected:
    TNutAsst* Copy(const TMember* aMember, const TFAsst* aPhysical, const TNutAsst* aNutrition) override;
    QString SaveRefusal(TNutAsst& aAsst) override;
};
