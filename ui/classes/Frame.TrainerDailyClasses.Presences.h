#pragma once
// The participants of one daily class ("LISTA DE INSCRITOS"): confirm or
// remove the staff's confirmation of the ticked participants, block their
// future bookings, send them a message, and remove a booking. After every
// change of the bookings the owner is told (it reloads its own list).

#include "Frame.h"

#include <QList>

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class TDataGrid;
class TFrameMyDialog;
class TViewModelTrainerDailyClassesPresences;
class iSendMailingPanel;
enum class TPresencesAction;

class TFrameTrainerDailyClassesPresences : public TfrFrame {
    Q_OBJECT
public:
    TFrameTrainerDailyClassesPresences(QWidget* aOwner, qint64 aDaiClaId, std::function<void()> aRefreshOwner,
                                       std::function<void(int)> aFrameShortcutCredits);
    ~TFrameTrainerDailyClassesPresences() override;

    // Shows another daily class (the sending panel is closed).
    void RefreshFrame(qint64 aDaiClaId);
    qint64 DaiClaId() const { return FDaiClaId; }
    TViewModelTrainerDailyClassesPresences* ViewModel() const { return FVMTrainerDailyClassesPresences; }
    void AutoHideDialog() override;
    // The sending panel (made on first use).
    iSendMailingPanel* SendMailingPanel() const { return ffrmSendMailing; }

    QLabel* lblTitle = nullptr;
    QPushButton* btnMore = nullptr;
    QFrame* pppMore = nullptr;
    QPushButton* lbiConfirmPresences = nullptr;
    QPushButton* lbiRemoveConfirmation = nullptr;
    QPushButton* lbiBlockBookings = nullptr;
    QPushButton* lbiSendSms = nullptr;
    QPushButton* lbiEmailMarketing = nullptr;
    QPushButton* lbiWhatsAppMarketing = nullptr;
    TDataGrid* grdData = nullptr;
    QFrame* pppCancelBruteForce = nullptr;
    TFrameMyDialog* ffrmCancelBruteForceMyDialog = nullptr;
    QFrame* gplSendMailing = nullptr;

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void LoadData();
    void ShowSelectedCount();
    void btnMoreClick();
    // The action on the ticked rows, or on aIds (one row's mark) when given.
    void RunAction(TPresencesAction aAction, const std::optional<QList<qint64>>& aIds = std::nullopt);
    void OnLinkClicked(int aRow, const QString& aField);
    void ConfirmRemoval();
    void OpenSendMailing(int aKind);
    void Finish();

    qint64 FDaiClaId;
    std::function<void()> FRefreshOwner;
    std::function<void(int)> FFrameShortcutCredits;
    TViewModelTrainerDailyClassesPresences* FVMTrainerDailyClassesPresences;
    iSendMailingPanel* ffrmSendMailing = nullptr;
    qint64 FRemovalId = 0;  // the booking the removal popup holds
};
