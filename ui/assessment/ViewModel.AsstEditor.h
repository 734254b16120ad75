#pragma once
// What the physical and the nutrition assessment view models share: the
// member's assessments (ViewModel.MemberRecords.h) with the measures of the
// one shown, read and written by field name, its live results and level
// chips (recomputed from the record on every change, a refusal said once per
// load), the next date, the two notes, a new assessment (blank with the goal
// and height of the newest, or pre-filled from an earlier physical or
// nutrition assessment), the check before a save, the appointment for the
// member, and the print job. TViewModelAsstEditor is what the editor's frame
// (Frame.AsstEditor.h) asks of it; TViewModelAsstEditorOf keeps the fields of
// one kind. QtCore only.
//
// The typed part's members are defined in ViewModel.AsstEditor.Impl.h: the
// kind's .cpp includes it and instantiates the part for its kind.

#include "Assessment.h"
#include "BodyComposition.h"
#include "Member.DocumentOut.h"
#include "ViewModel.AsstRecords.h"
#include "ViewModel.MemberRecords.h"

#include "Nullable.h"
#include "Sys.DateTime.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TDBObject;
class TEventView;
class TFAsst;
class TNutAsst;
class TObjectArena;
class TPrintedFile;

// The fixed tables, loaded once.
struct TFAsstFixedTables {
    TLevelList BMI, BloodPreSys, BloodPreDia, WHR;
    static TFAsstFixedTables Load();
};

// The results both kinds show; a field a pass did not set stays empty.
struct TAsstResults {
    double BMI = 0;
    QString BMIDesc, BMIColor;
    QString FBMMethIdDesc;
    QString BloodPressureSysDesc, BloodPressureSysDescColor;
    QString BloodPressureDiaDesc, BloodPressureDiaDescColor;
};

class TViewModelAsstEditor : public TViewModelMemberRecords {
    Q_OBJECT
public:
    static inline const QString PrintChannel = QStringLiteral("print");
    static inline const QString& PrintError = AsstRecords::PrintError;

    ~TViewModelAsstEditor() override;

    // A blank assessment or one pre-filled from aSource, an earlier physical
    // or nutrition assessment (another kind of object: nothing happens).
    virtual void NewFrom(const TMember* aMember, const TDBObject* aSource) = 0;

    // The current record's measures (nullptr without one).
    virtual TDBObject* MeasuresRecord() const = 0;
    // A measure by its field name ("FWeight"), whole fields truncated; each
    // edit recalculates and reports Modified.
    virtual void SetMeasure(const QString& aField, double aValue) = 0;
    virtual double Measure(const QString& aField) const = 0;
    // A change made behind the view model (the body-composition block wrote
    // the record): recalculated and Modified.
    virtual void MeasuresChanged() = 0;
    virtual qint64 FBMMethod() const = 0;
    virtual void SetFBMMethod(qint64 aId) = 0;
    // The current record's next date (zero without one) and notes.
    virtual TDateTime NextDate() const = 0;
    virtual void SetNextDate(const TDateTime& aDay) = 0;
    virtual QString Notes() const = 0;
    virtual void SetNotes(const QString& aText) = 0;
    virtual QString MemberRemarks() const = 0;
    virtual void SetMemberRemarks(const QString& aText) = 0;

    // The live results of the current record, made again on every change.
    virtual const TAsstResults& Results() const = 0;
    virtual void Recalculate() = 0;
    // A measure whose box holds a text it refuses ("700" kg): what is made
    // from it shows nothing until the box holds a value again, never the
    // figure of a value typed on the way ("70"). Cleared for each record shown.
    void SetMeasureRefused(const QString& aField, bool aRefused);
    void ClearRefusedMeasures() { FRefusedMeasures.clear(); }
    bool IsMeasureRefused(const QString& aField) const { return FRefusedMeasures.contains(aField); }
    // The results as the screen shows them: Results() without the figures of
    // a refused measure (the BMI without the weight or the height).
    TAsstResults ShownResults() const { return WithoutRefused(Results(), FRefusedMeasures); }
    static TAsstResults WithoutRefused(TAsstResults aResults, const QSet<QString>& aRefused);
    // The member's body-fat table on the assessment date (nullptr: none).
    virtual const TLevelList* FatTable() const = 0;
    // Who the skinfolds are measured on (none: nothing to compute).
    virtual std::optional<TBodyCompositionSubject> CompositionSubject() const = 0;

    // Saves the current record (Saved follows); a refused check or a user
    // without permission gives Saved(false, text) at once, nothing sent.
    virtual void SaveUpdate(bool aSendNotify) = 0;
    // Prints (the file goes to Printed) or e-mails (Emailed) the assessment;
    // an id the server does not know produces nothing.
    virtual void Print(qint64 aAsstId, bool aA5, bool aSendByEMail) = 0;
    // The last file printed (a private temporary file, removed when let go).
    std::shared_ptr<TPrintedFile> LastPrinted() const { return FLastPrinted; }

signals:
    // The calculation refused (a member without gender or birthday): said
    // once per load.
    void CalcRefused(const QString& aText);
    void Printed(const QString& aPath);
    void Emailed(bool aSent);
    void PrintFailed(const QString& aError);

protected:
    explicit TViewModelAsstEditor(QObject* aParent);
    void Reloaded() override { FRefusalShown = false; }
    // aError (when not empty) is said through CalcRefused once per load.
    void Refused(const QString& aError);
    // The print job of aRequest for the record aRead finds.
    void PrintAsst(const AsstRecords::TPrintRequest& aRequest, AsstRecords::TPrintRead aRead);

    const TFAsstFixedTables FFixed;

private:
    bool FRefusalShown = false;
    std::shared_ptr<TPrintedFile> FLastPrinted;
    QSet<QString> FRefusedMeasures;
};

// One kind of assessment: its record and measures record, its data client,
// its staff member, its results and the member's tables it reads on the
// assessment date.
template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
class TViewModelAsstEditorOf : public TViewModelMemberRecordsOf<TRecord, TClient, TStaff, TViewModelAsstEditor> {
public:
    using TRecords = TViewModelMemberRecordsOf<TRecord, TClient, TStaff, TViewModelAsstEditor>;
    // What the typed part needs of the kind.
    struct TSetup {
        typename TRecords::TSetup Records;
        TMeasures* (TRecord::*Measures)() const = nullptr;
        void (TRecord::*SetMeasures)(TMeasures*) = nullptr;
        TDateTime (TRecord::*NextDate)() const = nullptr;
        void (TRecord::*SetNextDate)(TDateTime) = nullptr;
        const TNullable<QString>& (TRecord::*Notes)() const = nullptr;
        void (TRecord::*SetNotes)(const TNullable<QString>&) = nullptr;
        // The private notes keep at most this many characters.
        int NotesMax = 0;
        // A new assessment is reported as this state.
        TStateObj NewState = TStateObj::New;
        // The skinfolds are the record's own member's (else the loaded member's,
        // and none without one).
        bool SubjectIsRecordMember = false;
        // The type of the member's appointment, and what a print is filed as.
        qint32 EventType = 0;
        TMemberDocumentKind Document = TMemberDocumentKind::PhysicalAssessment;
        // The live results of a record: the member's tables are replaced
        // (aMember null: kept); a refusal leaves the results empty with its text.
        TCalc (*Calculate)(const TRecord&, const TMember* aMember, const TFAsstFixedTables&, TTables&, QString& aError) = nullptr;
        // The physical-assessment record the report server prints (made in the arena).
        std::function<const TFAsst*(const TRecord&, TObjectArena&)> PrintRecord;
    };

    TMeasures* CurrentMeasures() const;
    TDBObject* MeasuresRecord() const override;
    void SetMeasure(const QString& aField, double aValue) override;
    double Measure(const QString& aField) const override;
    void MeasuresChanged() override { this->Changed(); }
    qint64 FBMMethod() const override;
    void SetFBMMethod(qint64 aId) override;
    TDateTime NextDate() const override;
    void SetNextDate(const TDateTime& aDay) override;
    QString Notes() const override;
    void SetNotes(const QString& aText) override;
    QString MemberRemarks() const override;
    void SetMemberRemarks(const QString& aText) override;

    const TCalc& Calc() const { return FCalc; }
    const TAsstResults& Results() const override { return FCalc; }
    void Recalculate() override;
    std::optional<TBodyCompositionSubject> CompositionSubject() const override;

    void New(const TMember* aMember) override;
    void NewFrom(const TMember* aMember, const TDBObject* aSource) override;
    void SaveUpdate(bool aSendNotify) override;
    void Print(qint64 aAsstId, bool aA5, bool aSendByEMail) override;
    // An appointment for the member (the kind's type, the settings' advance
    // notice), owned by the signed-in staff member when the user is one;
    // owned by the view model (valid until the next new assessment or load).
    TEventView* NewEventForInsert();

protected:
    TViewModelAsstEditorOf(QObject* aParent, TSetup aSetup);
    void Shown() override { Recalculate(); }
    const TTables& Tables() const { return FTables; }
    // A new assessment for aMember (MakeNew): today, valid two months, with
    // measures of its own.
    TRecord* MakeNewAsst(const TMember* aMember);
    // The kind's copy of an earlier assessment (one of the two is set),
    // made with MakeNewAsst.
    virtual TRecord* Copy(const TMember* aMember, const TFAsst* aPhysical, const TNutAsst* aNutrition) = 0;
    // The kind's mending and check before a save: the refusal's text, or
    // empty when the record may go.
    virtual QString SaveRefusal(TRecord& aAsst) = 0;

private:
    TSetup FSetup;
    TCalc FCalc;
    TTables FTables;
};
