/*
 * Loads, shows, edits, saves and deletes the records of one member, for any record type T. FSetup
 * supplies the pointers to T's date and staff accessors, which lets one body serve different kinds
 * of record. Server work goes through MemberJobs, which is given Fetch() to read the set and
 * Applier() to bring it in; Apply then puts it in FHistory and selects a record. Edits go straight
 * into the record Current() returns and end in Changed. Objects made here belong to
 * GarbageCollector(), which both Apply and MakeNew empty.
 */
#pragma once
// The members of TViewModelMemberRecordsOf (ViewModel.MemberRecords.h), for
// the .cpp of a kind: it includes this file with its record's and client's
// declarations, then instantiates the part for its record.

#include "ViewModel.MemberRecords.h"

#include "DB.Schema.h"
#include "Record.MemberOutcomes.h"
#include "Sys.Connection.h"

#include <memory>
#include <utility>

template <typename T, typename TClient, typename TStaff, typename TBase>
TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::TViewModelMemberRecordsOf(QObject* aParent, TSetup aSetup)
    : TBase(aParent), FSetup(std::move(aSetup)) {}

// The read step carries no member: the id is passed beside it in each MemberJobs call.
template <typename T, typename TClient, typename TStaff, typename TBase>
MemberJobs::TFetch<typename TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::TLoaded>
TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::Fetch() const {
    return MemberJobs::FetchWith<T, TClient, TLoaded>(FSetup.Read);
}

// The function holds a bare pointer to this view model, so it must not run once the view model is
// gone.
template <typename T, typename TClient, typename TStaff, typename TBase>
MemberJobs::TApply<typename TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::TLoaded>
TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::Applier() {
    return [this](std::shared_ptr<TLoaded>&& aLoaded) { Apply(std::move(aLoaded)); };
}

// 0 means either no record or a new one not yet saved, since MakeNew gives new records the id 0.
template <typename T, typename TClient, typename TStaff, typename TBase>
qint64 TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::CurrentId() const {
    const T* r = Current();
    return r ? r->Id() : 0;
}

template <typename T, typename TClient, typename TStaff, typename TBase>
qint64 TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::IdAt(int aIndex) const {
    const T* r = At(aIndex);
    return r ? r->Id() : 0;
}

template <typename T, typename TClient, typename TStaff, typename TBase>
void TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::GetAllByMember(const TMember* aMember) {
    // Without a stored member the call still answers, at once and with success; FMember and the
    // records shown stay as they were.
    if (!aMember || aMember->Id() == 0) {
        emit this->Loaded(true, QString());
        return;
    }
    // Only the pointer is kept, so the member must outlive its use here: saving, deleting and
    // cancelling read its id later.
    this->FMember = aMember;
    MemberJobs::Load<TLoaded>(this->Tasks(), this->LoadChannel, aMember->Id(), Fetch(), Applier(),
                              [this](bool aOk, const QString& aError) { emit this->Loaded(aOk, aError); });
}

template <typename T, typename TClient, typename TStaff, typename TBase>
void TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::Apply(std::shared_ptr<TLoaded> aLoaded) {
    // The server answers oldest first; the newest is shown first. What the
    // view model made belonged to the records shown before.
    FHistory.Apply(std::move(aLoaded));
    FHistory.Select(this->TakeOpenedIndex());
    // Must come after FHistory has taken the new set: until then the list may still hold a new
    // record that the collector owns.
    this->GarbageCollector().Empty();
    this->Reloaded();
    this->Shown();
    emit this->CurrentChanged();
    this->Update(TStateObj::Unchanged);
}

template <typename T, typename TClient, typename TStaff, typename TBase>
void TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::Select(int aIndex) {
    // When FHistory turns the index down, nothing is signalled and the edit state stays as it is.
    if (!FHistory.Select(aIndex)) return;
    this->Shown();
    emit this->CurrentChanged();
    this->Update(TStateObj::Unchanged);
}

// A record of 5 March 2024 gives "05-03-2024"; an index without a record gives an empty text.
template <typename T, typename TClient, typename TStaff, typename TBase>
QString TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::ChipText(int aIndex) const {
    const T* r = At(aIndex);
    return r ? (r->*FSetup.Date)().Date().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

template <typename T, typename TClient, typename TStaff, typename TBase>
TDateTime TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::CurrentDate() const {
    const T* r = Current();
    return r ? (r->*FSetup.Date)() : TDateTime();
}

// The common end of an edit: the record is shown again before the state turns to Modified.
template <typename T, typename TClient, typename TStaff, typename TBase>
void TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::Changed() {
    this->Shown();
    this->Update(TStateObj::Modified);
}

// The time of day is dropped: 14:30 on 5 March is stored as 5 March. Besides what Changed does,
// this also signals CurrentChanged, which SetStaff does not.
template <typename T, typename TClient, typename TStaff, typename TBase>
void TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::SetCurrentDate(const TDateTime& aDay) {
    T* r = Current();
    if (!r) return;
    (r->*FSetup.SetDate)(aDay.DatePart());
    Changed();
    emit this->CurrentChanged();
}

template <typename T, typename TClient, typename TStaff, typename TBase>
void TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::SetStaff(qint64 aId, const QString& aName) {
    T* r = Current();
    if (!r) return;
    // A staff member of its own: the one the record had may be shared with
    // other records of the set read.
    auto* s = this->GarbageCollector().Add(std::make_unique<TStaff>());
    // Only the id and the name are filled in; other fields of the new staff object keep their
    // defaults.
    s->SetId(aId);
    s->SetName(aName);
    (r->*FSetup.SetStaff)(s);
    Changed();
}

// NoSelection stands for both no record and a record without staff.
template <typename T, typename TClient, typename TStaff, typename TBase>
qint64 TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::StaffId() const {
    const T* r = Current();
    const TStaff* s = r ? (r->*FSetup.Staff)() : nullptr;
    return s ? s->Id() : TViewModelMemberRecords::NoSelection;
}

template <typename T, typename TClient, typename TStaff, typename TBase>
QString TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::StaffName() const {
    const T* r = Current();
    const TStaff* s = r ? (r->*FSetup.Staff)() : nullptr;
    return s ? s->Name() : QString();
}

// Prepares a record but does not list it; ShowNew does that. The collector owns the result, so the
// pointer holds only until the next MakeNew or Apply.
template <typename T, typename TClient, typename TStaff, typename TBase>
T* TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::MakeNew(const TMember* aMember) {
    auto& gc = this->GarbageCollector();
    // A new record not saved goes with the collector: out of the list first.
    FHistory.DropUnsaved();
    gc.Empty();
    T* r = gc.Add(std::make_unique<T>());
    // The id 0 marks the record as unsaved, which CancelChanges relies on.
    r->SetId(0);
    auto* m = gc.Add(std::make_unique<TMember>());
    // The record gets a member object of its own with just these three values. With a null aMember
    // that object is still attached, but blank.
    if (aMember) {
        m->SetId(aMember->Id());
        m->SetGenderId(aMember->GenderId());
        m->SetBirthday(aMember->Birthday());
    }
    r->SetMemberId(m);
    const TSysConnection& session = TSysConnection::GetInstance();
    // The signed-in person becomes the staff member only when the session's class is TStaff
    // itself, compared by address, and its id is above 0.
    if (session.EntityType() == &TStaff::StaticMeta && session.EntityId() > 0) {
        auto* s = gc.Add(std::make_unique<TStaff>());
        s->SetId(session.EntityId());
        s->SetName(session.Name());
        (r->*FSetup.SetStaff)(s);
    }
    return r;
}

// The caller picks the state, so a new record can open as Unchanged or already as Modified.
template <typename T, typename TClient, typename TStaff, typename TBase>
void TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::ShowNew(T* aRecord, TStateObj aState) {
    FHistory.InsertNew(aRecord);
    this->Shown();
    emit this->CurrentChanged();
    this->Update(aState);
}

// Permission is tested first, then aCheck, which gets the record by reference and may be empty. A
// non-empty text from either ends the save before anything is sent, and Saved carries RefusedFlag
// so that listeners can tell it from a failed save.
template <typename T, typename TClient, typename TStaff, typename TBase>
void TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::SaveCurrent(TSend aSend, const std::function<QString(T&)>& aCheck) {
    T* r = Current();
    if (!r) return;
    const QString refusal = !this->CanEdit() ? TViewModelMemberRecords::NoPermission : aCheck ? aCheck(*r) : QString();
    if (!refusal.isEmpty()) {
        emit this->Saved(false, refusal, FSetup.RefusedFlag);
        return;
    }
    // A record read without its member gets one holding only the id, taken from the member last
    // loaded.
    if (!r->MemberId() && this->FMember) {
        auto* m = this->GarbageCollector().Add(std::make_unique<TMember>());
        m->SetId(this->FMember->Id());
        r->SetMemberId(m);
    }
    // Refused as an outdated copy: the record being edited shown as stored.
    auto reopened = [this, id = qint64(r->Id())](std::shared_ptr<TLoaded>&& aLoaded) {
        // The id was copied when the function was made, because Apply replaces the set and the old
        // record can no longer be asked.
        Apply(std::move(aLoaded));
        for (int i = 0; i < Count(); ++i)
            if (const T* stored = At(i); stored && qint64(stored->Id()) == id) {
                // Apply has already selected a record. If it chose index 0 and the edited one is
                // at 2, Select(2) follows; if it is at 0, a second CurrentChanged is spared. When
                // the id is no longer in the set, Apply's choice stays.
                if (i != CurrentIndex()) Select(i);
                break;
            }
    };
    MemberJobs::SaveAndTell<T, TClient, TLoaded>(this, this->SaveChannel, r, this->FMember ? this->FMember->Id() : 0, std::move(aSend),
                                                 Fetch(), Applier(), FSetup.FailedFlag, std::move(reopened));
}

// With no current record nothing is signalled; without permission Deleted reports the refusal.
// Otherwise the job gets the same Fetch and Applier as a load, for the member's set.
template <typename T, typename TClient, typename TStaff, typename TBase>
void TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::Delete() {
    T* r = Current();
    if (!r) return;
    if (!this->CanEdit()) {
        emit this->Deleted(false, TViewModelMemberRecords::NoPermission);
        return;
    }
    MemberJobs::DeleteAndTell<T, TClient, TLoaded>(this, this->DeleteChannel, r, this->FMember ? this->FMember->Id() : 0, Fetch(),
                                                   Applier(), FSetup.FailedDeleteClearsState);
}

template <typename T, typename TClient, typename TStaff, typename TBase>
void TViewModelMemberRecordsOf<T, TClient, TStaff, TBase>::CancelChanges() {
    const T* r = Current();
    // Edits are written into the record itself, so the stored values of a saved record come back
    // by reading the member's set again.
    if (r && r->Id() != 0 && this->FMember) {
        MemberJobs::ReloadAndTell<TLoaded>(this, this->LoadChannel, this->FMember->Id(), Fetch(), Applier());
        return;
    }
    // A new record has nothing stored to read back: it leaves the list, and Cancelled is signalled
    // here without a server call.
    FHistory.DropUnsaved();
    this->Shown();
    emit this->CurrentChanged();
    this->Update(TStateObj::Unchanged);
    emit this->Cancelled(true, QString());
}
