#pragma once
// The physical assessments of one member: the list (newest first), the
// assessment being edited with its measures, its live results and level
// chips (recomputed from the record on every change), and the load, save,
// delete, cancel and print of an assessment. QtCore only; server calls run
// on the view model's task runner and their results come back as signals.

#include "Assessment.h"
#include "Record.History.h"
#include "ViewModel.AsstRecords.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include "Nullable.h"
#include "Sys.DateTime.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TDBObject;
class TFAsst;
class TFaMeasu;
class TMember;
class TNutAsst;
class TPrintedFile;
class TEventView;
struct TFieldMeta;
struct TFAsstLoaded;

// The calculated fields of an assessment; a field a pass did not set stays
// empty.
struct TFAsstCalc {
    QString FitAsstDateDesc;
    double BMI = 0;
    QString BMIDesc, BMIColor;
    QString FBMMethIdDesc, MHRMethIdDesc, VO2MethIdDesc, FlexMethIdDesc;
    QString BloodPressureSysDesc, BloodPressureSysDescColor;
    QString BloodPressureDiaDesc, BloodPressureDiaDescColor;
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

// The fixed tables, loaded once.
struct TFAsstFixedTables {
    TLevelList BMI, BloodPreSys, BloodPreDia, WHR;
    static TFAsstFixedTables Load();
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

class TViewModelFAsstCRUDV2 : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    static inline const QString LoadChannel = QStringLiteral("load");
    static inline const QString SaveChannel = QStringLiteral("save");
    static inline const QString DeleteChannel = QStringLiteral("delete");
    static inline const QString PrintChannel = QStringLiteral("print");
    static constexpr qint64 NoSelection = -9999997;
    static constexpr quint16 PermEdit = 707;
    static constexpr quint16 PermAnyTrainer = 708;
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");
    static inline const QString& PrintError = AsstRecords::PrintError;

    explicit TViewModelFAsstCRUDV2(QObject* aParent = nullptr);
    ~TViewModelFAsstCRUDV2() override;

    void SetObserver(iObserver* aObserver) { FObserver = aObserver; }
    // iObserver: passes the state on.
    void Update(TStateObj aStateObj) override;

    // The member (the host's, not owned).
    TMember* Member() const { return FMember; }
    // Loads the member's assessments in the background; Loaded follows.
    void GetAllByMember(TMember* aMember);

    // The list, newest first; the current record.
    int Count() const { return FHistory.Count(); }
    TFAsst* At(int aIndex) const { return FHistory.At(aIndex); }
    int CurrentIndex() const { return FHistory.CurrentIndex(); }
    TFAsst* Current() const { return FHistory.Current(); }
    TFaMeasu* CurrentMeasures() const;
    // Chooses a record of the list (a chip): recalculated, Unchanged.
    void Select(int aIndex);
    QString ChipText(int aIndex) const;

    // A blank assessment at the front (today, valid two months, bioimpedance,
    // the signed-in trainer, weight goal and height of the newest), or one
    // pre-filled from an earlier physical or nutrition assessment (another
    // kind of object: nothing happens). New follows.
    void NewFAsst(TMember* aMember);
    void NewFAsst(TMember* aMember, const TDBObject* aSource);

    // Edits of the current record; each recalculates and reports Modified.
    void SetTrainer(qint64 aId, const QString& aName);
    qint64 GetTrainerId() const;
    void SetFBMMethod(qint64 aId);
    void SetMHRMethod(qint64 aId);
    void SetVO2Method(qint64 aId);
    void SetFlexMethod(qint64 aId);
    // A measure by its field name ("FWeight"), whole fields truncated.
    void SetMeasure(const QString& aField, double aValue);
    double Measure(const QString& aField) const;
    void SetFitAsstDate(const TDateTime& aDate);
    void SetNextFitAsstDate(const TDateTime& aDate);
    void SetComments(const QString& aText);
    void SetMemberRemarks(const QString& aText);
    // The one-mile time typed in seconds; stored in minutes.
    void SetVO2TimeSeconds(int aSeconds);
    // The one-mile time shown: the stored minutes in seconds, halves to even.
    static int VO2TimeSeconds(double aMinutes);
    // A change made behind the view model (the body-composition block wrote
    // the record): recalculated and Modified.
    void MeasuresChanged();

    // The live results of the current record (recomputed on every change).
    const TFAsstCalc& Calc() const { return FCalc; }
    const TFAsstMemberTables& MemberTables() const { return FMemberTables; }
    void Recalculate();

    // The check before a save: "Campos de preenchimento obrigatório: " and
    // the missing items; true when nothing is missing.
    static bool ValidateFAsst(const TFAsst* aAsst, QString& aErrorMsg);
    bool CanEdit() const;
    // Saves the current record (Saved follows); a refused check or a user
    // without permission gives Saved(false, text) at once, nothing sent.
    void SaveUpdate(bool aSendNotify);
    // Deletes the current record (Deleted follows).
    void Delete();
    // Saved record: reloads; new one: removed from the list. Cancelled follows.
    void CancelChanges();
    // Prints (the file goes to Printed) or e-mails (Emailed) the assessment.
    void Print(qint64 aFAsstId, bool aA5, bool aSendByEMail);
    // An appointment for the member (type 1, the settings' advance notice),
    // owned by the signed-in trainer when the user is one; owned by the view
    // model (valid until the next new assessment or load).
    TEventView* NewEventForInsert();
    // The last file printed (a private temporary file, removed when let go).
    std::shared_ptr<TPrintedFile> LastPrinted() const;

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
    void Emailed(bool aSent, const QString& aError);
    void PrintFailed(const QString& aError);

private:
    void ApplyLoaded(std::shared_ptr<TFAsstLoaded> aLoaded);
    TFAsst* MakeNew(TMember* aMember);
    void ShowNew(TFAsst* aAsst);
    void Changed();

    TMember* FMember = nullptr;
    iObserver* FObserver = nullptr;
    TRecordHistory<TFAsst> FHistory;
    TFAsstFixedTables FFixed;
    TFAsstMemberTables FMemberTables;
    TFAsstCalc FCalc;
    bool FRefusalShown = false;
    std::shared_ptr<TPrintedFile> FLastPrinted;
};
