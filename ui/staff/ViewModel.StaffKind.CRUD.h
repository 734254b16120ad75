#pragma once
// The view models of the five staff editors (trainers, staff members,
// managers, nutritionists, salesmen): one design over a kind table that
// says what each kind does differently. The base keeps the person being
// edited, builds a new one with its kind's defaults, loads it and saves it
// on the task runner, and decides the refusals of a save.
//
// A person read from the server belongs to the client that read it, kept
// with it; a new one and its club live in the garbage collector. The
// record shown is replaced by SetRecord: RecordChanged tells the editor
// (which rebinds) before the old one goes.

#include "ViewModel.Base.h"

#include <QString>

#include <functional>
#include <memory>

class TDBObject;
class TEntity;
class TManager;
class TNutrio;
class TSaleMan;
class TStaff;
class TTrainer;

enum class TStaffKind { Trainer, Staff, Manager, Nutrio, SaleMan };
constexpr int StaffKindCount = 5;

// What one kind of editor is, as a row of the kind table.
struct TStaffKindInfo {
    TStaffKind Kind;
    const char* RecordClass;    // "TTrainer"
    const char* ViewClass;      // "TTrainerView": the editor opens with it too
    const char* Frame;          // "TFrameTrainerCRUD": the registered screen
    const char* TabControl;     // "tcTrainer"
    quint16 ViewPermission;     // to open a saved record
    quint16 EditPermission;     // to open a new one and to save
    const char* Caption;        // of the workspace tab, ending in a blank
    const char* RGPDTitle;      // of the data-protection screen
    const char* BroadcastTable; // of the refresh broadcast
    qint32 NewCalendarAvailable;
    qint32 NewManager;          // trainers only: a new trainer is a manager too
    bool AgendaSwitch;          // the agenda switch on the access tab
    bool LoginUsers;            // the login-users panel on the access tab
    bool RGPDButton;            // the header's "RGPD" button
    bool BackgroundEnabledAtCreation;
};

class TViewModelStaffKindCRUD : public TViewModelBase {
    Q_OBJECT
public:
    static const TStaffKindInfo& Info(TStaffKind aKind);
    static const TStaffKindInfo* InfoOfFrame(const QString& aFrame);
    // The id of aEntity when it is a record or a view row of the kind; 0 for
    // anything else (a new record).
    static qint32 IdOf(TStaffKind aKind, const TDBObject* aEntity);
    // Whether aObject is a record of the kind (the header search's choice).
    static bool IsRecordOf(TStaffKind aKind, const TDBObject* aObject);

    // The refusals of a save, in their order: the club, the permission,
    // the e-mail and mobile checks. Empty when it may be saved.
    static QString SaveRefusal(TStaffKind aKind, const TEntity* aRecord);

    // Work of the login-users panel, run in this view model's load and save
    // jobs once the person's id is known; its result runs on the GUI thread
    // and gives the text to show ("" none).
    using TShow = std::function<QString()>;
    using TPanelWork = std::function<TShow(qint32 aEntityId)>;
    // aOk; aMessage: the error or the server's words; aPanelText: the panel's.
    using TDone = std::function<void(bool aOk, const QString& aMessage, const QString& aPanelText)>;

    TViewModelStaffKindCRUD(TStaffKind aKind, QObject* aParent = nullptr);
    ~TViewModelStaffKindCRUD() override;
    // The view model of a kind, under its own class.
    static TViewModelStaffKindCRUD* Make(TStaffKind aKind, QObject* aParent = nullptr);

    TStaffKind Kind() const { return FKind; }
    const TStaffKindInfo& Info() const { return Info(FKind); }
    TEntity* Record() const { return FRecord; }
    qint32 RecordId() const;
    // Shows aRecord; aOwner keeps it alive (empty: the caller does).
    void SetRecord(TEntity* aRecord, std::shared_ptr<void> aOwner = {});
    // A new person of the kind: id 0, its kind's defaults, the settings' club
    // and a new GUID; active.
    void NewRecord();
    // Shows a copy of a record chosen elsewhere (the header search), without
    // a server call; the copy lives as long as it is shown.
    void SetRecordCopy(const TEntity* aRecord);
    // A copy of a record with what keeps it alive.
    struct TRecordCopy {
        std::shared_ptr<void> Owner;
        TEntity* Record = nullptr;
    };
    static TRecordCopy CopyOf(const TEntity* aRecord);
    // Reads the person in full (details on), runs aPanel for its id, shows it.
    void GetRecord(qint32 aId, TPanelWork aPanel, TDone aDone);
    // Saves the person and reads it again; then aPanel runs for the id (the
    // logins of a new person are saved there). A failed save keeps the
    // record and the user's edits.
    void SaveUpdateAndReload(TPanelWork aPanel, TDone aDone);

    bool IsBusy() const;
    void CancelTasks();

signals:
    void RecordChanged();

protected:
    template <class T>
    T* RecordAs() const {
        return static_cast<T*>(FRecord);
    }

private:
    TStaffKind FKind;
    TEntity* FRecord = nullptr;
    std::shared_ptr<void> FOwner;
};

// The five under their own names.
class TViewModelTrainerCRUD : public TViewModelStaffKindCRUD {
    Q_OBJECT
public:
    explicit TViewModelTrainerCRUD(QObject* aParent = nullptr) : TViewModelStaffKindCRUD(TStaffKind::Trainer, aParent) {}
    TTrainer* Trainer() const { return RecordAs<TTrainer>(); }
    void NewTrainer() { NewRecord(); }
    qint32 TrainerId() const { return RecordId(); }
};

class TViewModelStaffCRUD : public TViewModelStaffKindCRUD {
    Q_OBJECT
public:
    explicit TViewModelStaffCRUD(QObject* aParent = nullptr) : TViewModelStaffKindCRUD(TStaffKind::Staff, aParent) {}
    TStaff* Staff() const { return RecordAs<TStaff>(); }
    void NewStaff() { NewRecord(); }
    qint32 StaffId() const { return RecordId(); }
};

class TViewModelManagerCRUD : public TViewModelStaffKindCRUD {
    Q_OBJECT
public:
    explicit TViewModelManagerCRUD(QObject* aParent = nullptr) : TViewModelStaffKindCRUD(TStaffKind::Manager, aParent) {}
    TManager* Manager() const { return RecordAs<TManager>(); }
    void NewManager() { NewRecord(); }
    qint32 ManagerId() const { return RecordId(); }
};

class TViewModelNutrioCRUD : public TViewModelStaffKindCRUD {
    Q_OBJECT
public:
    explicit TViewModelNutrioCRUD(QObject* aParent = nullptr) : TViewModelStaffKindCRUD(TStaffKind::Nutrio, aParent) {}
    TNutrio* Nutrio() const { return RecordAs<TNutrio>(); }
    void NewNutrio() { NewRecord(); }
    qint32 NutrioId() const { return RecordId(); }
};

class TViewModelSaleManCRUD : public TViewModelStaffKindCRUD {
    Q_OBJECT
public:
    explicit TViewModelSaleManCRUD(QObject* aParent = nullptr) : TViewModelStaffKindCRUD(TStaffKind::SaleMan, aParent) {}
    TSaleMan* SaleMan() const { return RecordAs<TSaleMan>(); }
    void NewSaleMan() { NewRecord(); }
    qint32 SaleManId() const { return RecordId(); }
};
