#pragma once
// The login dialog of the login layer, page by page (club ID, club and saved
// users, the user's password, another user, recovery by e-mail and PIN, new
// password). Its logic is TViewModelLoginV2; this frame shows it.

#include "Frame.h"
#include "ViewModel.LoginV2.h"

#include <QHash>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class TOverlayPopup;

class TFrameLoginV2 : public TfrFrame {
    Q_OBJECT
public:
    static constexpr int CardWidth = 440;
    static constexpr int CardHeight = 600;

    TFrameLoginV2(QWidget* aParent, TViewModelLoginV2::TProc aDestroyMainTabs, TViewModelLoginV2::TProc aCloseLogin,
                  TViewModelLoginV2::TClubColorAndPhoto aRefreshClubColorAndPhoto);

    void Init(const QString& aParamsString, int aParamsShow);
    TViewModelLoginV2& ViewModel() const { return *FViewModel; }

    // The parts, as the tests and the gallery know them.
    QStackedWidget* tbcLogin() const { return FPages; }
    QWidget* Page(TLoginPage aPage) const;
    QLineEdit* Edit(TLoginField aField) const { return FEdits.value(int(aField)); }
    QPushButton* btnAdvanceGymID() const { return FAdvanceGymID; }
    QPushButton* btnEnter() const { return FEnter; }
    QPushButton* btnEnterNew() const { return FEnterNew; }
    QPushButton* btnSendEmail() const { return FSendEmail; }
    QPushButton* btnCheckPIN() const { return FCheckPIN; }
    QPushButton* btnChangePassword() const { return FChangePassword; }
    QPushButton* btnClub() const { return FClubButton; }
    QPushButton* btnOtherUser() const { return FOtherUser; }
    QToolButton* btnChangeGymID() const { return FChangeGymID; }
    QToolButton* btnBack() const { return FBack; }
    QToolButton* btnClose() const { return FClose; }
    QLabel* lblInvalidChars() const { return FInvalidChars; }
    QLabel* lblUserName() const { return FUserName; }
    QLabel* lblUserEmail() const { return FUserEmail; }
    QLabel* lblLoginClub() const { return FLoginClub; }
    QListWidget* lstClubs() const { return FClubList; }
    bool IsClubListOpen() const;
    // The saved-user buttons of the account page, in list order.
    QList<QToolButton*> SavedUserButtons() const { return FUserButtons; }
    QList<QToolButton*> SavedUserRemoveButtons() const { return FUserRemoveButtons; }
    // Opens the club list (and loads it).
    void OpenClubList();

private:
    QWidget* MakePage(TLoginPage aPage, const QString& aTitle, QVBoxLayout*& aRows);
    QLineEdit* MakeEdit(TLoginField aField, QWidget* aParent, const QString& aPrompt, bool aPassword, int aMaxLength);
    QPushButton* MakeButton(const QString& aText, QWidget* aParent);
    void BuildGymID();
    void BuildAccountSelect();
    void BuildLogin();
    void BuildNewLogin();
    void BuildSendEmail();
    void BuildPIN();
    void BuildChangePassword();
    void Refresh();
    void ShowSavedUsers();
    void ShowClubList();
    void CloseApplication();

    TViewModelLoginV2* FViewModel;
    QStackedWidget* FPages;
    QHash<int, QWidget*> FPageWidgets;
    QHash<int, QLineEdit*> FEdits;
    QToolButton* FBack;
    QToolButton* FClose;
    QLabel* FHeaderTitle;
    QPushButton* FAdvanceGymID = nullptr;
    QPushButton* FClubButton = nullptr;
    QPushButton* FOtherUser = nullptr;
    QToolButton* FChangeGymID = nullptr;
    QWidget* FUserList = nullptr;
    QVBoxLayout* FUserListLayout = nullptr;
    QScrollArea* FUserScroll = nullptr;
    QLabel* FNoUsers = nullptr;
    QList<QToolButton*> FUserButtons;
    QList<QToolButton*> FUserRemoveButtons;
    QPushButton* FEnter = nullptr;
    QPushButton* FEnterNew = nullptr;
    QPushButton* FSendEmail = nullptr;
    QPushButton* FCheckPIN = nullptr;
    QPushButton* FChangePassword = nullptr;
    QLabel* FLoginGymID = nullptr;
    QLabel* FLoginClub = nullptr;
    QLabel* FUserName = nullptr;
    QLabel* FUserEmail = nullptr;
    QLabel* FUserPhoto = nullptr;
    QLabel* FPINNote = nullptr;
    QLabel* FInvalidChars = nullptr;
    TOverlayPopup* FClubPopup = nullptr;
    QListWidget* FClubList = nullptr;
};
