#pragma once
// The view model of the prospect editor: the prospect being edited with its
// observer wrapper, its current follow-up (at most one open contact), the
// enabled event types and the reason for a loss the loss dialog collects.
//
// Server work runs on the view model's task runner and comes back on the GUI
// thread, where the reloaded prospect is bound (ProspecBound is emitted; the
// editor rebinds its widgets). A load replaces an older load. Writes (save,
// win, loss, reopen, conclude or reschedule the follow-up, and a refresh
// asked from outside) run one at a time in the order asked: a write asked
// while another runs waits for it, so a reload never overtakes the save
// before it.

#include "Enum.Helper.Client.h"
#include "ProspecDecor.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include "DB.Object.h"

#include <QString>

#include <deque>
#include <functional>
#include <memory>

class TDBClientEventTp;
class TDBClientProspec;
class TDBClientTaskX;
class TEventTp;
class TMemberView;
class TProspec;
class TProspecView;
class TSaleManView;
class TStatusR;
class TTaskX;
class TTaskXShortView;
class iObserver;
template <typename T>
class TDBList;

// A follow-up task made for the task editor, with the records its links
// point at; the holder keeps them alive.
struct TNewFollowUp {
    TObjectArena Arena;
    TTaskX* Task = nullptr;
};

// Who makes a new follow-up and where (the signed-in user and club).
struct TFollowUpContext {
    qint64 ClubId = 0;
    QString ClubName;
    qint64 UserEntityId = 0;
    QString UserName;
    TDateTime Now;
    // The signed-in user and club of the program settings and session.
    static TFollowUpContext Current();
};

class TViewModelProspecCRUDV2 : public TViewModelBase {
    Q_OBJECT
public:
    // Nothing chosen (no reason, no wrapper, no prospect).
    static constexpr qint64 kNothing = -9999997;

    // What a write came back with. Success false: refused (Message says why,
    // nothing was reloaded). FollowUpError: the prospect reloaded but its
    // follow-up did not (the follow-up then counts as not loaded).
    struct TOutcome {
        bool Success = false;
        QString Message;
        qint64 Id = 0;
        bool WasNew = false;
        QString FollowUpError;
    };
    using TDone = std::function<void(const TOutcome&)>;
    using TFailed = std::function<void(const QString&)>;

    explicit TViewModelProspecCRUDV2(QObject* aParent = nullptr);
    ~TViewModelProspecCRUDV2() override;

    // The editor frame; the wrapper reports to it.
    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }

    TProspec* Prospec() const { return FProspec; }
    TProspecDecor* ProspecDecor() const { return FProspecDecor.get(); }
    qint64 ProspecId() const;
    // The current follow-up: empty or one task; null while not loaded (a
    // failed load leaves it so).
    const TDBList<TTaskXShortView>* TaskXFollowUpList() const { return FTaskXFollowUpList.get(); }
    bool IsFollowUpLoaded() const { return FTaskXFollowUpList != nullptr; }
    bool IsWriting() const { return FWriting; }

    // A new unsaved prospect of the current club, bound at once.
    void NewProspec();
    // The prospect with its follow-up, bound when it arrives; the newest load wins.
    void Load(qint64 aId, TDone aDone, TFailed aFailed);

    // Writes; aDone and aFailed run on the GUI thread once the write ended.
    void SaveUpdateAndReload(TDone aDone, TFailed aFailed);
    void SetWin(TDone aDone, TFailed aFailed);
    void SetLost(TDone aDone, TFailed aFailed);
    void SetOpen(TDone aDone, TFailed aFailed);
    void SetStatusDone(qint64 aTaskXId, const QString& aRemarks, TDone aDone, TFailed aFailed);
    void RescheduleTaskX(qint64 aTaskXId, TDateTime aNewDate, const QString& aRemarks, TDone aDone, TFailed aFailed);
    // Reloads the prospect and its follow-up (after a change made elsewhere).
    void Refresh(TDone aDone, TFailed aFailed);

    // Field changes of the editor's lookups, dialogs and flames (GUI thread).
    void SetSaleManView(const TSaleManView* aSaleManView);
    void SetStatusRS(const TStatusR* aStatusRS);
    void SetStage(int aStageId);
    void SetHotLead(THotLead aHotLeadId);
    qint64 GetSaleManId() const;

    // The reason the loss dialog shows until another is chosen.
    void SetStatusRCancelationReason(const TStatusR* aStatusR);
    qint64 GetStatusRCancelationReason() const { return FReasonId; }
    QString StatusRCancelationReasonDescription() const { return FReasonDescription; }

    // A new follow-up for the task editor: null when no enabled event type
    // of the prospect follow-up category exists. Loads the event types the
    // first time.
    void NewFollowUpTaskX(std::function<void(std::shared_ptr<TNewFollowUp>)> aDone, TFailed aFailed);
    // The same from loaded event types (the first enabled one of the
    // follow-up category, in list order).
    static std::shared_ptr<TNewFollowUp> BuildFollowUpTaskX(const TProspec& aProspec, const TDBList<TEventTp>& aTypes,
                                                            const TFollowUpContext& aContext);

    // What the main window opens: the member the prospect became (null
    // without one), the prospect to convert (null while it is unsaved).
    // They live as long as the view model.
    TMemberView* GetMemberForOpen();
    TProspecView* GetProspecForConvert();

signals:
    // A prospect was (re)bound: the wrapper is new.
    void ProspecBound();

private:
    struct TLoaded;
    struct TWrite;
    static void LoadFromServer(qint64 aId, TLoaded& aLoaded);
    void Bind(TProspec* aProspec);
    void Adopt(TLoaded&& aLoaded);
    // A write: the server call (worker) gives the response; a success reloads.
    using TServerWrite = std::function<std::unique_ptr<class TSysResponseTest>()>;
    void RunWrite(TServerWrite aWrite, qint64 aReloadId, bool aReloadByAnswer, bool aWasNew, TDone aDone, TFailed aFailed);
    void Enqueue(std::function<void()> aStart);
    void WriteEnded();

    iObserver* FiObserver = nullptr;
    // The prospect belongs to the client that loaded it, or to FOwnObjects
    // when it was made here.
    std::unique_ptr<TDBClientProspec> FDBClientProspec;
    TObjectArena FOwnObjects;
    TProspec* FProspec = nullptr;
    std::unique_ptr<TProspecDecor> FProspecDecor;
    std::unique_ptr<TDBClientTaskX> FDBClientTaskX;
    std::unique_ptr<TDBList<TTaskXShortView>> FTaskXFollowUpList;
    std::unique_ptr<TDBClientEventTp> FDBClientEventTp;
    std::unique_ptr<TDBList<TEventTp>> FEventTpList;
    qint64 FReasonId = kNothing;
    QString FReasonDescription;
    bool FWriting = false;
    std::deque<std::function<void()>> FWaiting;
};
