#pragma once
// The nutrition assessments of one member: the list (newest first), the
// assessment being edited with its measures, its live results (BMI, blood
// pressure and waist-hip levels, recomputed from the record on every
// change), the member's body-fat table on the assessment date, and the
// load, save, delete, cancel, print and e-mail of an assessment. QtCore
// only; server calls run on the view model's task runner and their results
// come back as signals.

#include "Assessment.h"
#include "Record.History.h"
#include "ViewModel.AsstRecords.h"
#include "ViewModel.Base.h"
#include "ViewModel.FAsst.CRUDV2.h"
#include "iView.Refresh.h"

#include "Sys.DateTime.h"

#include <QString>

#include <memory>
#include <vector>

class TDBObject;
class TEventView;
class TFAsst;
class TMember;
class TNutAsst;
class TNutMeas;
class TObjectArena;
class TPrintedFile;
struct TFieldMeta;
struct TNutAsstLoaded;

// The calculated fields of a nutrition assessment; a field a pass did not
// set stays empty.
struct TNutAsstCalc {
    QString NutAsstDateDesc;
    QString FBMMethIdDesc;
    double BMI = 0;
    QString BMIDesc, BMIColor;
    QString BloodPressureSysDesc, BloodPressureSysDescColor;
    QString BloodPressureDiaDesc, BloodPressureDiaDescColor;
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

class TViewModelNutAsstCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    static inline const QString LoadChannel = QStringLiteral("load");
    static inline const QString SaveChannel = QStringLiteral("save");
    static inline const QString DeleteChannel = QStringLiteral("delete");
    static inline const QString PrintChannel = QStringLiteral("print");
    static constexpr qint64 NoSelection = -9999997;
    static inline const QString& PrintError = AsstRecords::PrintError;

    explicit TViewModelNutAsstCRUD(QObject* aParent = nullptr);
    ~TViewModelNutAsstCRUD() override;

    void SetObserver(iObserver* aObserver) { FObserver = aObserver; }
    // iObserver: passes the state on.
    void Update(TStateObj aStateObj) override;

    // The member (the host's, not owned).
    const TMember* Member() const { return FMember; }
    // Loads the member's assessments in the background; Loaded follows. A
    // member whose id is 0 is not loaded.
    void GetAllByMember(const TMember* aMember);

    // The list, newest first; the current record.
    int Count() const { return FHistory.Count(); }
    TNutAsst* At(int aIndex) const { return FHistory.At(aIndex); }
    int CurrentIndex() const { return FHistory.CurrentIndex(); }
    TNutAsst* Current() const { return FHistory.Current(); }
    TNutMeas* CurrentMeasures() const;
    // Chooses a record of the list (a chip): recalculated, Unchanged.
    void Select(int aIndex);
    QString ChipText(int aIndex) const;

    // A blank assessment at the front (today, valid two months,
    // bioimpedance, the signed-in nutritionist, weight goal and height of
    // the newest), or one copied from an earlier physical or nutrition
    // assessment (another kind of object: nothing happens). Modified.
    void NewNutAsst(const TMember* aMember);
    void NewNutAsst(const TMember* aMember, const TDBObject* aSource);

    // Edits of the current record; each recalculates and reports Modified.
    void SetNutrio(qint64 aId, const QString& aName);
    qint64 GetNutrioId() const;
    void SetFBMMethod(qint64 aId);
    // A measure by its field name ("FWeight"), whole fields truncated.
    void SetMeasure(const QString& aField, double aValue);
    double Measure(const QString& aField) const;
    void SetNutAsstDate(const TDateTime& aDate);
    void SetNextNutAsstDate(const TDateTime& aDate);
    void SetRemarks(const QString& aText);
    void SetMemberRemarks(const QString& aText);
    // A change made behind the view model (the body-composition block wrote
    // the record): recalculated and Modified.
    void MeasuresChanged();

    // The live results of the current record and the body-fat table of the
    // member on its date (empty when refused).
    const TNutAsstCalc& Calc() const { return FCalc; }
    const TLevelList* FatTable() const { return FFatTable.empty() ? nullptr : &FFatTable; }
    void Recalculate();

    // The check before a save: "Campos de preenchimento obrigatório: " and
    // the missing items; true when nothing is missing.
    static bool ValidateNutAsst(const TNutAsst* aAsst, QString& aErrorMsg);
    // Saves the current record (Saved follows, after the reload); a refused
    // check gives Saved(false, text) at once, nothing sent.
    void SaveUpdate(bool aSendNotify);
    // Deletes the current record (Deleted follows, after the reload).
    void Delete();
    // Saved record: reloads; new one: removed from the list. Cancelled follows.
    void CancelChanges();
    // Prints (the file goes to Printed) or e-mails (Emailed) the assessment;
    // an id the server does not know produces nothing.
    void Print(qint64 aNutAsstId, bool aA5, bool aSendByEMail);
    // An appointment for the member (type 3, the settings' advance notice),
    // owned by the signed-in nutritionist when the user is one; owned by the
    // view model (valid until the next new assessment or load).
    TEventView* NewEventForInsert();
    std::shared_ptr<TPrintedFile> LastPrinted() const { return FLastPrinted; }

signals:
    void Loaded(bool aOk, const QString& aError);
    // aError: the save failed on an error (not a refusal or a check).
    void Saved(bool aOk, const QString& aMessage, bool aError);
    void Deleted(bool aOk, const QString& aMessage);
    void Cancelled(bool aOk, const QString& aError);
    // The current record changed (a load, a choice, a new record).
    void CurrentChanged();
    // The calculation refused (a member without gender or birthday): said
    // once per load.
    void CalcRefused(const QString& aText);
    void Printed(const QString& aPath);
    void Emailed(bool aSent);
    void PrintFailed(const QString& aError);

private:
    void ApplyLoaded(std::shared_ptr<TNutAsstLoaded> aLoaded);
    TNutAsst* MakeNew(const TMember* aMember);
    void ShowNew(TNutAsst* aAsst);
    void Changed();

    const TMember* FMember = nullptr;
    iObserver* FObserver = nullptr;
    TRecordHistory<TNutAsst> FHistory;
    TFAsstFixedTables FFixed;
    TLevelList FFatTable;
    TNutAsstCalc FCalc;
    bool FRefusalShown = false;
    std::shared_ptr<TPrintedFile> FLastPrinted;
};
