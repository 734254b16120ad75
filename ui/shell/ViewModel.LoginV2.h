#pragma once
// The login layer's logic, page by page: the club ID and the checks that the
// network and the server answer, the club, the users who signed in on this
// computer, the sign-in, the forced password change, the recovery of a
// forgotten password through a PIN, and the change of password. Server work
// runs in the view model's tasks (one at a time: the frame is disabled while
// one runs); messages go to the frame's information popup.
//
// A sign-in signs in exactly the login whose e-mail and password were typed,
// or fails and leaves nobody signed in. A sign-in whose password must change
// first is pending: its session serves the change of that login's password
// and nothing else, and leaving the page (back, the layer shown again) signs
// it out. Nothing typed for one login is ever sent for another.

#include "Shell.UserCache.h"
#include "ViewModel.Base.h"

#include <QByteArray>
#include <QList>
#include <QHash>
#include <QString>

#include <functional>

enum class TLoginPage { GymID, AccountSelect, Login, NewLogin, SendEmail, PIN, ChangePassword };

enum class TLoginField { GymID, UserPassword, NewUser, NewUserPassword, SendEmail, PIN, NewPass, ConfirmNewPass };

class TViewModelLoginV2 : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString NoClubText = QStringLiteral("Selecione um clube");
    static inline const QString DefaultClubColor = QStringLiteral("$FF232b31");
    static inline const QString NoNetworkText =
        QStringLiteral("Não existe ligação à rede de momento.\nTente novamente dentro de alguns minutos.");
    static inline const QString NoPermissionClubText = QStringLiteral("Não tem permissões para aceder ao clube selecionado.");
    static inline const QString SelectClubText = QStringLiteral("Para continuar deve selecionar um clube.");
    // From the sixth wrong password in a row each attempt is answered later
    // (the server's lock after the tenth has an answer of its own).
    static inline const QString SlowedText =
        QStringLiteral("Após várias tentativas falhadas, cada nova tentativa demora mais e o utilizador acaba por ser bloqueado.");

    // The main window's callbacks: close its tabs, the sign-in finished, the
    // club's colour and photo (empty bytes: none).
    using TProc = std::function<void()>;
    using TClubColorAndPhoto = std::function<void(const QString& aColor, const QByteArray& aPhoto)>;
    TViewModelLoginV2(QObject* aParent, TProc aDestroyMainTabs, TProc aCloseLogin, TClubColorAndPhoto aRefreshClubColorAndPhoto);

    // Every time the layer is shown: "FirstLogin" (the club ID may be typed)
    // or "NotFirstLogin", and the purpose: -1 start, -2 change of password,
    // -3 idle lock, 1 end of session, 2 change of club.
    void Init(const QString& aParamsString, int aParamsShow);

    TLoginPage Page() const { return FPage; }
    QString Field(TLoginField aField) const;
    // The user's edit of a field (the frame's widgets call it).
    void SetField(TLoginField aField, const QString& aText);

    // What the page's buttons allow now.
    bool GymIDEditable() const { return FFirstLogin; }
    bool CanAdvanceGymID() const;
    bool CanEnterLogin() const;
    bool CanEnterNewLogin() const;
    bool CanSendEmail() const;
    bool CanCheckPIN() const;
    bool CanChangePassword() const;
    bool InvalidCharsWarning() const;
    bool BackEnabled() const;
    bool LoginOk() const { return FLoginOk; }
    // A sign-in waits for its login's new password (the forced change).
    bool RedefinePassword() const { return FPendingChange.UserXId != 0; }
    // The login of that sign-in (empty when none waits).
    QString PendingLogin() const { return FPendingChange.Email; }
    int ParamsShow() const { return FParamsShow; }
    int ChangePasswordTag() const { return FChangePasswordTag; }
    bool LoginFromHistoryList() const { return FLoginFromHistoryList; }

    // The club picker's text, and the clubs it offers (read in a task).
    QString ClubText() const { return FClubText; }
    struct TClubChoice {
        qint64 Id = 0;
        QString Name;
    };
    const QList<TClubChoice>& Clubs() const { return FClubs; }
    void LoadClubs();
    void PickClub(qint64 aId, const QString& aName);

    // The users of the cache of the account in use, and the one picked.
    const QList<TSavedUser>& SavedUsers() const { return FSavedUsers; }
    // Their pictures (96 x 96) by user id, when the disk has them.
    QByteArray SavedUserPhoto(qint64 aId) const { return FSavedPhotos.value(aId); }
    const TSavedUser& SelectedUser() const { return FSelectedUser; }
    QString AccountCode() const;

    // What the header's back button does on a page (the layer opened with
    // aParamsShow).
    enum class TBackStep { None, ToAccountSelect, AskEndSession, PreviousPage, ClearClubAndPrevious };
    static TBackStep BackStepOf(TLoginPage aPage, int aParamsShow);

    // The pages' actions.
    void AdvanceGymID();
    void ChooseSavedUser(int aIndex);
    void OtherUser();
    void ChangeGymID();
    void EnterLogin();
    void EnterNewLogin();
    void ForgotPassword();
    void SendPIN();
    void CheckPIN();
    void ChangePassword();
    void RemoveSavedUser(qint64 aId);
    void Back();
    // "Sim, terminar sessão" of the question Back asked.
    void ConfirmEndSession();
    void Close();
    // The saved users again from the cache file (a file that cannot be read is deleted).
    void LoadOfflineData();

signals:
    void PageChanged(TLoginPage aPage);
    void FieldChanged(TLoginField aField);
    // Anything a button's state depends on.
    void StateChanged();
    void Message(const QString& aText);
    void SavedUsersChanged();
    void ClubsLoaded();
    // Back on the user's page of a session being ended: ask first.
    void AskEndSession();
    // The close button before any sign-in: the program ends.
    void CloseApplicationRequested();

public:
    // What a task found, applied on the GUI thread (see the source).
    struct TLoginOutcome;
    struct TClubOutcome;

private:
    void ShowPage(TLoginPage aPage);
    void PreviousPage();
    void ClearClub();
    void RunKnownAccountStart();
    void RunGymIDStep(bool aKnownAccount);
    void RefreshClub();
    void ApplyClub(const TClubOutcome& aOutcome);
    void Login(const QString& aUserEmail, const QString& aUserPassword);
    // The pending sign-in is given up: signed out, its fields cleared.
    void DropPendingSignIn();

    TProc FDestroyMainTabs;
    TProc FCloseLogin;
    TClubColorAndPhoto FRefreshClubColorAndPhoto;

    QString FParamsString;
    int FParamsShow = -1;
    // The sign-in that waits for a new password: its login and the password
    // typed for it (the current one the change sends).
    struct TPendingChange {
        qint64 UserXId = 0;
        QString Email;
        QString Password;
    } FPendingChange;
    bool FLoginOk = false;
    bool FFirstLogin = true;
    bool FLoginFromHistoryList = false;
    int FChangePasswordTag = 0;
    TLoginPage FPage = TLoginPage::GymID;
    QList<TLoginPage> FHistory;
    // Wrong passwords in a row this layer was answered, by login (lower case).
    QHash<QString, int> FWrongInARow;
    QString FFields[8];
    QString FClubText;
    QList<TClubChoice> FClubs;
    QList<TSavedUser> FSavedUsers;
    QHash<qint64, QByteArray> FSavedPhotos;
    TSavedUser FSelectedUser;
};
