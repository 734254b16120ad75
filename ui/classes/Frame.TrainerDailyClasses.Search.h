#pragma once
// "Lista de Horários": a trainer's classes of a day. From a row the user
// opens its participants ("LISTA DE INSCRITOS"), books a member or a guest
// into the class (a refused member booking may be forced), and marks a
// class without bookings as not held.

#include "Frame.h"
#include "ViewModel.TrainerDailyClasses.Search.h"
#include "iView.Refresh.h"

#include <functional>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TDataGrid;
class TFrameMyDialog;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TFrameTrainerDailyClassesPresences;
class iDestroyFrame;

// The member picker the screen shows in "SELECIONE UM CLIENTE": made once,
// refreshed with an empty filter every time it is shown; a pick reports the
// member, and whether it was the search's only match, chosen without the
// user seeing it (the screen then asks before booking).
struct TDailyClassesMemberPicker {
    QWidget* Widget = nullptr;
    std::function<void()> Refresh;
};
struct TDailyClassesPick {
    qint64 MemberId = 0;
    QString Name;
    bool OnlyMatch = false;
};
using TDailyClassesMemberPickerMaker =
    std::function<TDailyClassesMemberPicker(QWidget* aParent, std::function<void(const TDailyClassesPick&)> aPicked)>;

class TFrameTrainerDailyClassesSearch : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    TFrameTrainerDailyClassesSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, std::function<void(TDBObject*)> aFrameShortcut,
                                    std::function<void(int)> aFrameShortcutCredits);
    ~TFrameTrainerDailyClassesSearch() override;

    // Installed by the classes area's screens.
    static void SetMemberPickerMaker(TDailyClassesMemberPickerMaker aMaker);

    void RefreshFrame();
    TViewModelTrainerDailyClassesSearch* ViewModel() const { return FVMTrainerDailyClassesSearch; }
    TFrameTrainerDailyClassesPresences* PresencesFrame() const { return ffrmTrainerDailyClassesPresences; }
    QWidget* MemberPicker() const { return FMemberPicker.Widget; }
    // The class a booking started from the add link goes to.
    const TDailyClassTarget& BookingTarget() const { return FBookingTarget; }
    void SetClassDate(const QDate& aDate);
    QDate ClassDate() const;

    // iSearchObject: the filter pickers' picks.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void AutoHideDialog() override;
    // Closes the screen through its opener.
    void CloseFrame();
    // A member picked in "SELECIONE UM CLIENTE": booked at once.
    void MemberPicked(qint64 aMemberId);
    // What the picker hands: a chosen member is booked, the only match asks first.
    void MemberPick(const TDailyClassesPick& aPick);

    QLabel* lblTitle = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnForward = nullptr;
    QLabel* lblClassDate = nullptr;
    QDateEdit* dteClassDate = nullptr;
    QPushButton* btnFilter = nullptr;
    QPushButton* btnMore = nullptr;
    QFrame* pppMore = nullptr;
    QPushButton* lbiNotHeld = nullptr;
    TDataGrid* grdData = nullptr;
    QFrame* mtvFilter = nullptr;
    QPushButton* btnSearch = nullptr;
    QPushButton* btnCloseFilter = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchClub = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTrainer = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchClassTp = nullptr;
    QFrame* gplPresences = nullptr;
    QFrame* gplChooseMemberType = nullptr;
    QPushButton* btnAddMember = nullptr;
    QPushButton* btnAddGuest = nullptr;
    QFrame* gplSelectClient = nullptr;
    QFrame* pppAddGuest = nullptr;
    QLabel* lblGuestClass = nullptr;
    QLabel* lblGuestDate = nullptr;
    QLabel* lblGuestTrainer = nullptr;
    QLineEdit* edtGuestName = nullptr;
    QPushButton* btnConfirmGuest = nullptr;
    QFrame* gplTakeBruteForce = nullptr;
    TFrameMyDialog* ffrmTakeBruteForceMyDialog = nullptr;
    QFrame* gplCreateEmptyDaicla = nullptr;
    TFrameMyDialog* ffrmCreateEmptyDaiclaMyDialog = nullptr;

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void BuildFilter();
    void BuildOverlays();
    void Finish();
    void ShowSelectedCount();
    void btnMoreClick();
    void OnLinkClicked(int aRow, const QString& aField);
    void OpenPresences(qint64 aDaiClaId);
    // A class with its group's members and no class of the day yet: made, then its list.
    void MakeDailyClassThenOpen(const TDailyClassTarget& aTarget);
    void ShowSelectClient();
    void ShowAddGuest();
    void ConfirmGuest();
    void ConfirmForcedBooking();
    void AskNotHeld();
    void ConfirmNotHeld();
    void PlaceOverlays();
    void ShowOverlay(QWidget* aOverlay, const QSize& aSize);

    TViewModelTrainerDailyClassesSearch* FVMTrainerDailyClassesSearch;
    iDestroyFrame* FDestroyFrame;
    std::function<void(TDBObject*)> FFrameShortcut;
    std::function<void(int)> FFrameShortcutCredits;
    TFrameSmallSearchForPopup* FClubList = nullptr;
    TFrameSmallSearchForPopup* FTrainerList = nullptr;
    TFrameSmallSearchForPopup* FClassTpList = nullptr;
    TFrameTrainerDailyClassesPresences* ffrmTrainerDailyClassesPresences = nullptr;
    TDailyClassesMemberPicker FMemberPicker;
    TDailyClassTarget FBookingTarget;   // the add link's class
    TDailyClassTarget FNotHeldTarget;   // the ticked class of "Não Realizada"
    qint64 FForcedMemberId = 0;         // the member the forced booking holds
};
