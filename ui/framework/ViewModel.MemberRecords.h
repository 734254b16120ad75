#pragma once
// The view model of an editor of one member's records shown on a history
// strip (the physical and nutrition assessments, the health and nutrition
// questionnaires): the member's records newest first and the one shown, the
// read of the member's records, a new record at the front (one unsaved at a
// time), and the save, delete and cancel of the one shown, told through the
// signals below and the observer's edit state. TViewModelMemberRecords is
// what the editor's frame (Frame.MemberRecords.h) asks of it; the typed part
// (TViewModelMemberRecordsOf) keeps the records of one kind, and each kind
// adds its fields and its rules. QtCore only; the server calls run on the
// task runner (Record.MemberOutcomes.h).
//
// The typed part's members are defined in ViewModel.MemberRecords.Impl.h:
// the kind's .cpp includes it and instantiates the part for its record.

#include "Record.History.h"
#include "Record.MemberJobs.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include "Sys.DateTime.h"

#include <QString>

#include <functional>
#include <memory>

class TMember;

class TViewModelMemberRecords : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    static inline const QString LoadChannel = QStringLiteral("load");
    static inline const QString SaveChannel = QStringLiteral("save");
    static inline const QString DeleteChannel = QStringLiteral("delete");
    static constexpr qint64 NoSelection = -9999997;
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");

    ~TViewModelMemberRecords() override;

    void SetObserver(iObserver* aObserver) { FObserver = aObserver; }
    // iObserver: passes the state on.
    void Update(TStateObj aStateObj) override;

    // The member of the last load (the host's, not owned).
    const TMember* Member() const { return FMember; }
    // Loads the member's records in the background; Loaded follows. A member
    // whose id is 0 is not loaded (Loaded(true) at once).
    virtual void GetAllByMember(const TMember* aMember) = 0;

    virtual int Count() const = 0;
    virtual int CurrentIndex() const = 0;
    // The current record's id (0: unsaved or none).
    virtual qint64 CurrentId() const = 0;
    // Chooses a record of the list (a chip): Unchanged.
    virtual void Select(int aIndex) = 0;
    // The id of the record at aIndex (0: unsaved or none).
    virtual qint64 IdAt(int aIndex) const = 0;
    // The record of that id becomes current (a list's row opened the editor
    // on it): now when it is among those read, else once the load under way
    // (or the first) has read it. True when the current record changed now.
    bool OpenRecord(qint64 aId);
    // A record's date as its chip shows it ("dd-MM-yyyy"; none: empty).
    virtual QString ChipText(int aIndex) const = 0;
    // The current record's date (zero without one); a new date keeps the day
    // only and reports Modified.
    virtual TDateTime CurrentDate() const = 0;
    virtual void SetCurrentDate(const TDateTime& aDay) = 0;
    // The staff member of the current record (trainer or nutritionist): a
    // new one reports Modified; the id is NoSelection without one.
    virtual void SetStaff(qint64 aId, const QString& aName) = 0;
    virtual qint64 StaffId() const = 0;
    virtual QString StaffName() const = 0;

    // A new record for aMember at the front (the kind's defaults).
    virtual void New(const TMember* aMember) = 0;
    // Deletes the current record (Deleted follows).
    virtual void Delete() = 0;
    // Saved record: reads the member's records again; new one: taken out of
    // the list. Cancelled follows.
    virtual void CancelChanges() = 0;
    // Whether the user may write the member's records (no permission: every
    // write is refused with NoPermission).
    virtual bool CanEdit() const { return true; }

signals:
    void Loaded(bool aOk, const QString& aError);
    // aFlag: the kind's own meaning (where the editor shows the text).
    void Saved(bool aOk, const QString& aMessage, bool aFlag);
    void Deleted(bool aOk, const QString& aMessage);
    void Cancelled(bool aOk, const QString& aError);
    // The current record changed (a load, a choice, a new record).
    void CurrentChanged();

protected:
    explicit TViewModelMemberRecords(QObject* aParent);
    // A new id for a new record: braced and upper case.
    static QString NewGuid();
    // The current record changed: what the kind derives from it is made again.
    virtual void Shown() {}
    // The member's records were read again (before Shown).
    virtual void Reloaded() {}
    // The index of the record asked for by OpenRecord in the records just
    // read (-1: none asked for, or not among them); asked once.
    int TakeOpenedIndex();

    const TMember* FMember = nullptr;

private:
    int IndexOfId(qint64 aId) const;

    iObserver* FObserver = nullptr;
    qint64 FOpenedId = 0;
};

// The records of one kind T (its data client TClient, its staff member
// TStaff) on top of TBase (TViewModelMemberRecords or a kind's own base).
template <typename T, typename TClient, typename TStaff, typename TBase = TViewModelMemberRecords>
class TViewModelMemberRecordsOf : public TBase {
public:
    using TLoaded = MemberJobs::TRecords<T, TClient>;
    using TSend = MemberJobs::TSend<T, TClient>;
    // What the typed part needs of the kind.
    struct TSetup {
        // The member's records as the client lists them.
        std::function<std::unique_ptr<TDBList<T>>(TClient&, qint32)> Read;
        // The record's date and staff member.
        TDateTime (T::*Date)() const = nullptr;
        void (T::*SetDate)(TDateTime) = nullptr;
        TStaff* (T::*Staff)() const = nullptr;
        void (T::*SetStaff)(TStaff*) = nullptr;
        // Saved's flag for a refused save (a check, the permission) and for a
        // call that failed.
        bool RefusedFlag = false;
        bool FailedFlag = false;
        // A failed delete call clears the edit state.
        bool FailedDeleteClearsState = false;
    };

    int Count() const override { return FHistory.Count(); }
    int CurrentIndex() const override { return FHistory.CurrentIndex(); }
    T* At(int aIndex) const { return FHistory.At(aIndex); }
    T* Current() const { return FHistory.Current(); }
    qint64 CurrentId() const override;
    qint64 IdAt(int aIndex) const override;

    void GetAllByMember(const TMember* aMember) override;
    void Select(int aIndex) override;
    QString ChipText(int aIndex) const override;
    TDateTime CurrentDate() const override;
    void SetCurrentDate(const TDateTime& aDay) override;
    void SetStaff(qint64 aId, const QString& aName) override;
    qint64 StaffId() const override;
    QString StaffName() const override;
    void Delete() override;
    void CancelChanges() override;

protected:
    TViewModelMemberRecordsOf(QObject* aParent, TSetup aSetup);

    // An edit of the current record: shown again, Modified.
    void Changed();
    // A new record for aMember made in the collector (id 0, the member's id,
    // gender and birthday, the signed-in user when the session's entity is
    // a TStaff); an earlier unsaved one goes with what was made for it.
    T* MakeNew(const TMember* aMember);
    // aRecord at the front, current, reported as aState.
    void ShowNew(T* aRecord, TStateObj aState);
    // Saves the current record with aSend (Saved follows): refused, nothing
    // sent, without the permission or with the text aCheck gives (it may
    // mend the record first; empty: the record may go).
    void SaveCurrent(TSend aSend, const std::function<QString(T&)>& aCheck);

private:
    void Apply(std::shared_ptr<TLoaded> aLoaded);
    MemberJobs::TFetch<TLoaded> Fetch() const;
    MemberJobs::TApply<TLoaded> Applier();

    TSetup FSetup;
    TRecordHistory<T> FHistory;
};
