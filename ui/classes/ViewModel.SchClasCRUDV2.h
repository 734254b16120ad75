#pragma once
// The weekly schedule editor's data: a working copy of the schedule (never
// the object it was given; it carries the row version so that a stale save
// is refused), its wrapper, the picks written through it, save, delete and
// duplicate, the class-group enrolments, and the exceptions of single dates
// (list, cancel, change, remove, the bookings a cancellation annulled).
// Every server call runs on the task runner; the answers come back on the
// GUI thread through the given callbacks.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include "DB.Object.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TSchClas;
class TSchClasDecor;
class TSchCEntDecor;
class TDaiClaDecor;
class TDaiClaPDecor;
class TMemberView;

class TViewModelSchClasCRUDV2 : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    static constexpr qint64 kNoTrainer = -9999997;

    explicit TViewModelSchClasCRUDV2(QObject* aParent = nullptr);
    ~TViewModelSchClasCRUDV2() override;

    // The observer every wrapper's Update is passed to (the editor).
    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    void Update(TStateObj aStateObj) override;

    // Builds the working copy of aSchClas (null: an empty new one) and its wrapper.
    void LoadSchClas(const TSchClas* aSchClas);
    TSchClas* SchClas() const { return FSchClas; }
    TSchClasDecor* SchClasDecor() const { return FSchClasDecor; }

    // Picks, written through the wrapper (nothing without a wrapper).
    void SetClub(qint64 aId, const QString& aName);
    void SetSeason(qint64 aId, const QString& aDescription);
    void SetStudio(qint64 aId, const QString& aDescription, qint64 aStudioClubId);
    void SetClassX(qint64 aId, const QString& aDescription, const QString& aDisplayColor);
    void SetTrainer(qint64 aId, const QString& aName);
    // An id of 0 or less clears the class group (no link is left).
    void SetClassDt(qint64 aId, const QString& aDescription);
    void SetWeekday(int aDayWkId);

    using TResult = std::function<void(bool aSuccess, const QString& aMessage)>;
    // Sends the working copy; on success its Id becomes the saved one.
    void SaveUpdate(bool aScheduledClassWarning, TResult aDone);
    // Id 0: fails at once with an empty message, no server call. The in-use
    // refusal is told in the editor's words.
    void DeleteSchClas(qint64 aSchClasId, TResult aDone);
    // The whole minutes from start to end.
    int DurationMinutes() const;
    // Why a duplicate cannot be made (empty: it can): it would end after 24:00.
    QString DuplicateRefusal() const;
    // The question's text for the duplicate.
    QString DuplicateQuestion() const;
    // The working copy becomes its duplicate: a new schedule right after it, as long.
    void DuplicateSchClas();

    // Class-group enrolments of the schedule.
    void LoadSchCEnt(std::function<void(const QString& aError)> aDone);
    const QList<TSchCEntDecor*>& SchCEntDecorList() const { return FSchCEntDecors; }
    TMemberView* NewMemberView(qint64 aMemberId);

    // Exceptions: newest answer last from the server, shown first here.
    void LoadDaiClaException(std::function<void(const QString& aError)> aDone);
    const QList<TDaiClaDecor*>& DaiClaDecorList() const { return FDaiClaDecors; }
    // The daily class's id at a row of the list; -1 when there is none.
    qint64 GetDaiClaId(int aIndex) const;
    void CancelDailyClass(const QDate& aClassDate, bool aAbortIfHasValidTickets, TResult aDone);
    // "Selecione um professor" without a server call when no trainer is held.
    void AddDailyClassException(qint64 aNewTrainerId, const QDate& aClassDate, const QTime& aNewClassStart, const QTime& aNewClassEnd,
                                TResult aDone);
    void RemoveDailyClassException(qint64 aDaiClaId, TResult aDone);
    void LoadDaiClaPCanceled(qint64 aDaiClaId, std::function<void(const QString& aError)> aDone);
    const QList<TDaiClaPDecor*>& DaiClaPDecorList() const { return FDaiClaPDecors; }

    void SetTrainerSubstitution(qint64 aTrainerId, const QString& aTrainerName);
    qint64 GetTrainerSubstitutionId() const { return FTrainerSubstitutionId; }
    QString TrainerSubstitutionName() const { return FTrainerSubstitutionName; }

    // A bare copy of a schedule: the scalars, the row version, and each link
    // as a bare object with its id and text (made in aArena).
    static TSchClas* CopySchClas(const TSchClas& aSource, TObjectArena& aArena);

private:
    template <typename T>
    T* Keep(std::unique_ptr<T> aObject) {
        return GarbageCollector().Add(std::move(aObject));
    }
    struct THeld;
    TSchClas* FSchClas = nullptr;
    TSchClasDecor* FSchClasDecor = nullptr;
    QList<TSchCEntDecor*> FSchCEntDecors;
    QList<TDaiClaDecor*> FDaiClaDecors;
    QList<TDaiClaPDecor*> FDaiClaPDecors;
    qint64 FTrainerSubstitutionId = kNoTrainer;
    QString FTrainerSubstitutionName;
    iObserver* FiObserver = nullptr;
    // What the server answered (the clients own their answers).
    std::shared_ptr<THeld> FEnrolments, FExceptions, FAnnulled;
};
