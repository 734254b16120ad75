#pragma once
// The task editor's rules: the one task being edited (a new one made from a
// template, or one loaded with its notes), the texts the editor shows of it,
// the choices its pickers make (category, state, club, responsible, the
// member or prospect it concerns), its new notes, and what a save or a
// change of state sends. Every change is told to the observer as Modified.
//
// Server calls are the editor's jobs: the view model prepares what they send
// (a copy the worker owns) and takes what they bring back.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include "Sys.DateTime.h"
#include "DB.Object.h"

#include <QColor>
#include <QString>

#include <memory>

class TTaskX;
class TTaskItm;
class TTaskXDecor;
class TDBObject;
class TEntity;
class TDBJsonSerializer;

// Who makes a new task and where: the signed-in staff member, the club of
// the program settings, the login and the clock.
struct TTaskXSession {
    qint64 ClubId = 0;
    QString ClubName;
    qint64 StaffEntityId = 0;
    QString StaffName;
    qint64 UserXId = 0;
    QString UserName;
    TDateTime Now;
    static TTaskXSession Current();
};

// A task copied for a worker: the copy lives as long as Owner.
struct TTaskXWorkerCopy {
    std::shared_ptr<TDBJsonSerializer> Owner;
    TTaskX* Task = nullptr;
};

class TViewModelTaskXCRUDV2 : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint64 kNoResponsible = -9999997;
    static constexpr qint64 kAll = -9999999;

    explicit TViewModelTaskXCRUDV2(QObject* aParent = nullptr);
    ~TViewModelTaskXCRUDV2() override;

    void SetObserver(iObserver* aObserver) { FObserver = aObserver; }
    TTaskX* TaskX() const { return FTaskX; }
    TTaskXDecor* Decor() const { return FDecor.get(); }

    // A new task from a template (Id 0): its deadline, states, linked person,
    // responsible, club and category copied; the creator is the session's.
    void NewTaskX(const TTaskX& aTemplate, const TTaskXSession& aSession);
    // A task read from the server; the view model keeps what owns it.
    void SetLoadedTaskX(TTaskX* aTask, std::shared_ptr<void> aOwner);

    bool LockEntityRB() const { return FLockEntityRB; }
    void SetLockEntityRB(bool aValue) { FLockEntityRB = aValue; }

    // --- The pickers' choices (each tells the observer Modified).
    void SetEntityIdAT(qint64 aId, const QString& aName, int aEntityTypeId);
    void SetClub(qint64 aId, const QString& aName);
    void SetEventStatus(int aStatus);
    // The category: a prospect is unlinked from the categories of members
    // (1 to 9, 12), anyone from the busy, available and read-only ones.
    void SetEventTp(qint64 aId, const QString& aTitle, const QString& aColor, int aCategory);
    // A member (kind 0, with its code) or a prospect; aId 0 unlinks.
    void SetEntityIdRB(qint64 aId, const QString& aName, const QString& aCode, int aEntityTypeId);
    void ClearEntityIdRB();
    // The kind of person the task concerns (0 member, 2 prospect): a link of
    // another kind gives way to an empty one of the new kind.
    void SetEntityTypeFilter(int aKind);
    int EntityTypeFilter() const { return FEntityTypeFilter; }
    QString EntityTypeFilterText() const;
    // The state chosen in the change panel (-9999999 while none).
    void SetTaskStatusChange(int aId, const QString& aText);
    int TaskStatusChange() const { return FTaskStatusChangeId; }
    QString TaskStatusChangeText() const { return FTaskStatusChangeText; }

    // A note for the next save; a blank one is not added.
    bool AddTaskItem(const QString& aComment, qint64 aUserXId, const QString& aUserName);
    int NoteCount() const;
    // The notes as the list shows them: the comment and "user @ when".
    QList<std::pair<QString, QString>> NoteLines() const;
    static QString NoteDetail(const TTaskItm& aNote);

    // --- The texts of the task.
    int Category() const;  // 0 without a category
    QString TaskStatusIdDesc() const;
    QString EventTpTitleCalc() const;
    QColor EventTpIdColor() const;
    QString EntityIdRBDesc() const;
    bool IsReadOnlyEntityRB() const;  // a person is linked
    QString EntityIdOwDesc() const;
    QString EntityIdAtDesc() const;
    QString ClubIdDesc() const;
    qint64 EntityRBId() const;
    int EntityRBType() const;
    bool IsCanceled() const;

    // The copy a save sends: people of id 0 dropped, "no one" as responsible
    // dropped, version 1. Throws ESysError when the task cannot be copied.
    TTaskXWorkerCopy PrepareSave(const QString& aDescription, const TDateTime& aDeadline);
    // The consultation a category starts: its kind of record, for a member
    // only ("TFAsst", "TWktPMbr", "TNutAsstView", "TNutPMbrView"; empty: none).
    static QString ConsultationClassOf(int aCategory);
    // The extra option of the menu for a category (empty: none).
    static QString ExtraOptionText(int aCategory);
    // Categories whose change of state needs permission 604.
    static bool IsRestrictedCategory(int aCategory);
    // The category whose layout the editor shows: its own, but 13 and those
    // above 17 (no layout of their own) take category 0's, so that nothing
    // of the task opened before them stays.
    static int LayoutCategory(int aCategory);

    void Modified();

private:
    TEntity* MakePerson(qint64 aId, const QString& aName, const QString& aCode, int aEntityTypeId);

    iObserver* FObserver = nullptr;
    TTaskX* FTaskX = nullptr;
    std::shared_ptr<void> FLoadedOwner;
    std::unique_ptr<TObjectArena> FArena;
    std::unique_ptr<TTaskXDecor> FDecor;
    bool FLockEntityRB = false;
    int FEntityTypeFilter = 0;
    int FTaskStatusChangeId = 0;
    QString FTaskStatusChangeText;
};
