#pragma once
// The login dialog of the login layer, page by page (club ID, club and saved
// users, the user's password, another user, recovery by e-mail and PIN, new
// password). Its logic is TViewModelLoginV2; this frame shows it.
//
// A page is built the first time it is shown or one of its parts is asked
// for: the start paints the first page alone.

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

    // The parts, as the tests and the gallery know them (each builds its page).
    QStackedWidget* tbcLogin() const { return FPages; }
    QWidget* Page(TLoginPage aPage) const { return EnsurePage(aPage); }
    QLineEdit* Edit(TLoginField aField) const;
    QPushButton* btnAdvanceGymID() const { return Part(TLoginPage::GymID, FAdvanceGymID); }
    QPushButton* btnEnter() const { return Part(TLoginPage::Login, FEnter); }
    QPushButton* btnEnterNew() const { return Part(TLoginPage::NewLogin, FEnterNew); }
    QPushButton* btnSendEmail() const { return Part(TLoginPage::SendEmail, FSendEmail); }
    QPushButton* btnCheckPIN() const { return Part(TLoginPage::PIN, FCheckPIN); }
    QPushButton* btnChangePassword() const { return Part(TLoginPage::ChangePassword, FChangePassword); }
    QPushButton* btnClub() const { return Part(TLoginPage::AccountSelect, FClubButton); }
    QPushButton* btnOtherUser() const { return Part(TLoginPage::AccountSelect, FOtherUser); }
    QToolButton* btnChangeGymID() const { return Part(TLoginPage::AccountSelect, FChangeGymID); }
    QToolButton* btnBack() const { return FBack; }
    QToolButton* btnClose() const { return FClose; }
    QLabel* lblInvalidChars() const { return Part(TLoginPage::ChangePassword, FInvalidChars); }
    QLabel* lblUserName() const { return Part(TLoginPage::Login, FUserName); }
    QLabel* lblUserEmail() const { return Part(TLoginPage::Login, FUserEmail); }
    QLabel* lblLoginClub() const { return Part(TLoginPage::Login, FLoginClub); }
    QListWidget* lstClubs() const {
        EnsureClubList();
        return FClubList;
    }
    bool IsClubListOpen() const;
    // Whether the page has been built yet.
    bool IsPageBuilt(TLoginPage aPage) const { return FPageWidgets.contains(int(aPage)); }
    // The saved-user buttons of the account page, in list order.
    QList<QToolButton*> SavedUserButtons() const { return Part(TLoginPage::AccountSelect, FUserButtons); }
    QList<QToolButton*> SavedUserRemoveButtons() const { return Part(TLoginPage::AccountSelect, FUserRemoveButtons); }
    // Opens the club list (and loads it).
    void OpenClubList();

private:
    // The page, built now if it was not yet (the accessors are const).
    QWidget* EnsurePage(TLoginPage aPage) const;
    // aPart names the member, so it is read after the page set it.
    template <typename T>
    T Part(TLoginPage aPage, const T& aPart) const {
        EnsurePage(aPage);
        return aPart;
    }
    void BuildPage(TLoginPage aPage);
    // The club list's popup, made when first opened or asked for.
    void EnsureClubList() const;
    // Puts the widgets in the focus chain where building every page at once
    // would have put them: after the close button and the pages before.
    void PlaceInTabOrder(int aSlot, const QList<QWidget*>& aWidgets);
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
    // What the view model says of the page's parts.
    void RefreshPage(TLoginPage aPage);
    // The field's edit, if its page is built, shows the view model's text.
    void ShowField(TLoginField aField);
    void ShowSavedUsers();
    void ShowClubList();
    void CloseApplication();

    TViewModelLoginV2* FViewModel;
    QStackedWidget* FPages;
    QHash<int, QWidget*> FPageWidgets;
    QHash<int, QLineEdit*> FEdits;
    // The focusable widgets placed in the focus chain, by slot (the pages, then the club list).
    QHash<int, QList<QWidget*>> FTabStops;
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
