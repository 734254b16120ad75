/*
 * Implements an assessment editor once for several kinds of record, with the differences supplied
 * by template types and by FSetup, whose member pointers and functions name the kind's own
 * getters, setters, calculation and printing. Reads and edits go through Current() and give
 * neutral values or do nothing when there is no record. Setters change the record first and then
 * report it through Changed or Update. New records come from MakeNewAsst or Copy and are put on
 * show by ShowNew, while saving and printing are passed on as jobs bound to TClient.
 */
#pragma once
// The members of TViewModelAsstEditorOf (ViewModel.AsstEditor.h), for the
// .cpp of a kind: it includes this file, then instantiates the parts for its
// kind.

#include "ViewModel.AsstEditor.h"
#include "ViewModel.MemberRecords.Impl.h"

#include "DB.Meta.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.IdArgument.h"

#include <memory>
#include <utility>

// The base class is initialised first, so it reads aSetup.Records while aSetup is still whole;
// only then is the setup moved into FSetup.
template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::TViewModelAsstEditorOf(QObject* aParent, TSetup aSetup)
    : TRecords(aParent, aSetup.Records), FSetup(std::move(aSetup)) {}

// Null in two cases: no current record, or a record without measures. Callers have to allow for
// both.
template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
TMeasures* TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::CurrentMeasures() const {
    // The explicit this-> is required throughout: the base depends on template parameters, and the
    // compiler would not look for Current in it otherwise.
    const TRecord* a = this->Current();
    return a ? (a->*FSetup.Measures)() : nullptr;
}

template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
TDBObject* TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::MeasuresRecord() const {
    return CurrentMeasures();
}

// aField is looked up through the meta data of TMeasures, so one method serves all numeric fields.
// Changed follows only when the helper returns true.
template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
void TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::SetMeasure(const QString& aField, double aValue) {
    if (AsstRecords::SetMeasure(CurrentMeasures(), TMeasures::StaticMeta, aField, aValue)) this->Changed();
}

template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
double TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::Measure(const QString& aField) const {
    return AsstRecords::Measure(CurrentMeasures(), TMeasures::StaticMeta, aField);
}

template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
qint64 TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::FBMMethod() const {
    const TRecord* a = this->Current();
    return a ? a->FBMMethId() : 0;
}

// Goes through Changed like the measures do, whereas the two text setters further down call Update
// with the Modified state.
template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
void TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::SetFBMMethod(qint64 aId) {
    if (TRecord* a = this->Current()) {
        a->SetFBMMethId(aId);
        this->Changed();
    }
}

template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
TDateTime TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::NextDate() const {
    const TRecord* a = this->Current();
    return a ? (a->*FSetup.NextDate)() : TDateTime();
}

// Stores only the DatePart of aDay. The getter and setter come from the setup because the kinds
// need not name this field alike.
template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
void TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::SetNextDate(const TDateTime& aDay) {
    if (TRecord* a = this->Current()) {
        (a->*FSetup.SetNextDate)(aDay.DatePart());
        this->Changed();
    }
}

// A note that has no value and a missing record both read as an empty text, so the caller cannot
// tell them apart here.
template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
QString TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::Notes() const {
    const TRecord* a = this->Current();
    return a ? (a->*FSetup.Notes)().ValueOr(QString()) : QString();
}

template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
void TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::SetNotes(const QString& aText) {
    if (TRecord* a = this->Current()) {
        (a->*FSetup.SetNotes)(AsstRecords::Note(aText, FSetup.NotesMax));
        // The text setters mark the record Modified directly and do not call Changed.
        this->Update(TStateObj::Modified);
    }
}

template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
QString TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::MemberRemarks() const {
    const TRecord* a = this->Current();
    return a ? a->MemberRemarks().ValueOr(QString()) : QString();
}

template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
void TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::SetMemberRemarks(const QString& aText) {
    if (TRecord* a = this->Current()) {
        // The limit is fixed here, unlike SetNotes, which takes its limit from FSetup.NotesMax.
        a->SetMemberRemarks(AsstRecords::Note(aText, 2048));
        this->Update(TStateObj::Modified);
    }
}

template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
void TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::Recalculate() {
    const TRecord* a = this->Current();
    if (!a) {
        // Without a record the old results are wiped, so they cannot outlive the record they were
        // worked out from. Refused is not called on this path.
        FCalc = {};
        return;
    }
    QString error;
    // FCalc takes the result whether or not error was filled, and Refused is called either way,
    // with an empty text when there was nothing to report.
    FCalc = FSetup.Calculate(*a, this->FMember, this->FFixed, FTables, error);
    this->Refused(error);
}

// The subject is either the record's own member or the editor's FMember, as the setup says.
// Without a record there is none. A record lacking its member still yields a subject holding just
// the date, but in the other mode a missing FMember yields nullopt.
template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
std::optional<TBodyCompositionSubject> TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::CompositionSubject() const {
    const TRecord* a = this->Current();
    const TMember* m = FSetup.SubjectIsRecordMember ? (a ? a->MemberId() : nullptr) : this->FMember;
    if (!a || (!FSetup.SubjectIsRecordMember && !m)) return std::nullopt;
    TBodyCompositionSubject who;
    if (m) {
        who.GenderId = m->GenderId();
        who.Birthday = m->Birthday();
    }
    who.Date = this->CurrentDate();
    return who;
}

// Gives a record with dates and an empty measures record attached, not yet shown. New relies on
// the measures being there and uses them unchecked.
template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
TRecord* TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::MakeNewAsst(const TMember* aMember) {
    TRecord* a = this->MakeNew(aMember);
    const TDateTime today = TDateTime::Today();
    (a->*FSetup.Records.SetDate)(today);
    (a->*FSetup.SetNextDate)(TDateTime::FromDate(today.Date().addMonths(2)));
    // The arena owns the measures; the assessment is handed a bare pointer, so the arena has to
    // outlive its use.
    auto* m = this->GarbageCollector().Add(std::make_unique<TMeasures>());
    m->SetId(0);
    (a->*FSetup.SetMeasures)(m);
    return a;
}

template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
void TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::New(const TMember* aMember) {
    // The weight goal and the height of the newest saved assessment.
    const TRecord* newest = nullptr;
    for (int i = 0; i < this->Count() && !newest; ++i)
        if (this->At(i)->Id() != 0) newest = this->At(i);
    const TMeasures* last = newest ? (newest->*FSetup.Measures)() : nullptr;
    // Copied out as plain numbers before the new record is made; 0 stands in when there is no
    // saved assessment or it has no measures.
    const double goal = last ? last->WeightGoal() : 0;
    const double height = last ? last->Height() : 0;
    TRecord* a = MakeNewAsst(aMember);
    a->SetFBMMethId(qint64(TFBMMethods::fbmBioimpedance));
    a->SetGuid(this->NewGuid());
    TMeasures* m = (a->*FSetup.Measures)();
    m->SetWeightGoal(goal);
    m->SetHeight(height);
    this->ShowNew(a, FSetup.NewState);
}

// Starts from an assessment of either kind, so a physical one can seed a nutrition one and the
// reverse. Exactly one of the two pointers given to Copy is set. A null source means a blank
// record through New; an object of another kind does nothing.
template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
void TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::NewFrom(const TMember* aMember, const TDBObject* aSource) {
    if (!aSource) {
        New(aMember);
        return;
    }
    auto* physical = dynamic_cast<const TFAsst*>(aSource);
    auto* nutrition = dynamic_cast<const TNutAsst*>(aSource);
    if (!physical && !nutrition) return;
    this->ShowNew(Copy(aMember, physical, nutrition), FSetup.NewState);
}

// SaveCurrent gets two things: the job for this record and client type, and the SaveRefusal check,
// which needs this and so is kept apart from the job.
template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
void TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::SaveUpdate(bool aSendNotify) {
    this->SaveCurrent(MemberJobs::SaveUpdate<TRecord, TClient>(aSendNotify),
                      [this](TRecord& aAsst) { return SaveRefusal(aAsst); });
}

template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
void TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::Print(qint64 aAsstId, bool aA5, bool aSendByEMail) {
    AsstRecords::TPrintRequest request;
    request.Kind = FSetup.Document;
    request.MemberId = this->FMember ? this->FMember->Id() : 0;
    request.A5 = aA5;
    request.SendByEMail = aSendByEMail;
    // Copied to a local so that the lambdas below carry it by value and need not capture this.
    const auto printRecord = FSetup.PrintRecord;
    this->PrintAsst(request, [aAsstId, printRecord]() -> AsstRecords::TPrintStep {
        auto assessments = std::make_shared<TClient>();
        // The assessment is fetched by its id through a client of its own, not taken from
        // Current(), so edits not yet saved do not reach the document.
        const TRecord* asst = assessments->Get(IdArgument32(aAsstId), true);
        // An id that finds no record ends in an empty step.
        if (!asst) return {};
        // The step keeps the shared client along with asst, because the client owns the record and
        // must live until the document has been made from it.
        return [assessments, asst, printRecord](TObjectArena& aArena) { return printRecord(*asst, aArena); };
    });
}

// The event is created in this editor's arena; the setup gives its type and TStaff the meta data
// of the staff record.
template <typename TRecord, typename TMeasures, typename TClient, typename TStaff, typename TCalc, typename TTables>
TEventView* TViewModelAsstEditorOf<TRecord, TMeasures, TClient, TStaff, TCalc, TTables>::NewEventForInsert() {
    return AsstRecords::NewEvent(this->GarbageCollector(), this->FMember, FSetup.EventType, TStaff::StaticMeta);
}
