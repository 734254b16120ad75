#pragma once
// The detail of one PT session ("SESSÃO PT"), read only, with an options
// menu of the actions its state allows. Only the remarks are changed here;
// every other action goes to the owner through the actions it was given
// (an action not given is skipped). The owner reloads it when done.

#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TSessioX;
class TViewModelSessioXCRUDV2;

struct TSessioXActions {
    std::function<void(qint64)> RemoveSchedule;
    std::function<void(qint64)> CancelSession;
    std::function<void(qint64)> ConfirmSession;
    std::function<void(qint64)> RemoveConfirmed;
    std::function<void(qint64)> RemoveCanceled;
    std::function<void(TSessioX*)> ScheduleSession;
    std::function<void()> ChangeTrainer;
    std::function<void(qint64, TDateTime)> ChangeDoneDate;
};

class TFrameSessioXCRUDV2 : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    explicit TFrameSessioXCRUDV2(QWidget* aOwner);
    ~TFrameSessioXCRUDV2() override;

    void InitFrame(TSessioXActions aActions);
    // Loads and shows a session in the background; 0 keeps what is shown.
    void RefreshFrame(qint64 aSessioXId);
    qint64 SessioXID() const;
    TViewModelSessioXCRUDV2* ViewModel() const { return FVMSessioXCRUD; }

    // iObserver
    void Update(TStateObj aStateObj) override;

    void btnOptionsClick();
    bool IsMenuOpen() const;

    // The menu and its layers.
    QPushButton* btnOptions = nullptr;
    QFrame* pppOptions = nullptr;
    QPushButton* lbiConfirmation = nullptr;
    QPushButton* lbiSchedule = nullptr;
    QPushButton* lbiCancellation = nullptr;
    QPushButton* lbiChangeTrainer = nullptr;
    QPushButton* lbiRemarks = nullptr;
    QFrame* lytRemarks = nullptr;
    QLineEdit* edtNewRemarks = nullptr;
    QPushButton* btnSaveRemarks = nullptr;
    QPushButton* btnCloseRemarks = nullptr;
    QFrame* lytDoneDate = nullptr;
    QDateEdit* dteDoneDate = nullptr;
    QPushButton* btnSaveDoneDate = nullptr;
    QPushButton* btnCloseDoneDate = nullptr;
    QPushButton* btnEditDoneDate = nullptr;

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void BindSessioX();
    void OpenRemarks();
    void SaveRemarks();
    void OpenDoneDate();
    void PlaceLayer(QFrame* aLayer);
    void RunEntry(const std::function<void()>& aStep);

    TViewModelSessioXCRUDV2* FVMSessioXCRUD;
    TSessioXActions FActions;
    QWidget* FContent = nullptr;
    QTabWidget* FTabs = nullptr;
    QLineEdit* edtId = nullptr;
    QLineEdit* edtStatus = nullptr;
    QLineEdit* edtClub = nullptr;
    QLineEdit* edtTrainer = nullptr;
    QLineEdit* edtMember = nullptr;
    QLineEdit* edtPlan = nullptr;
    QLineEdit* edtPPState = nullptr;
    QLineEdit* edtPeriod = nullptr;
    QLineEdit* edtScheduling = nullptr;
    QLineEdit* edtConfirmation = nullptr;
    QLineEdit* edtRemarks = nullptr;
};
