#include "ViewModel.LoginV2.h"

#include "DB.Client.Club.h"
#include "DB.Client.h"
#include "DB.Client.UserX.h"
#include "Rest.Connection.h"
#include "Shell.Photos.h"
#include "Shell.Settings.h"
#include "Sys.AppException.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.PasswordRule.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"
#include "SysVarRestConnection.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMutex>

#include <atomic>

namespace {

// The account step's jobs, newest last. A job that started before a newer one
// may still be running: it must not store its account over the newer one's
// (the stored account is what every later call signs in with).
std::atomic<quint64> gGymIdStep{0};
QMutex gGymIdStepMutex;

const QString kChanged = QStringLiteral("Senha alterada com sucesso.");
// The pending sign-in's session ended before its new password was sent.
const QString kSessionEnded = QStringLiteral("A sessão terminou. Entre novamente para alterar a senha.");
const QString kDifferent = QStringLiteral("Senhas diferentes.");

bool blank(const QString& aText) { return aText.trimmed().isEmpty(); }

// The text of a failure as it came, for the checks on its wording.
QString rawText(const std::exception& aError) { return TSysAppException::MessageOf(aError); }

bool accountRefused(const QString& aRaw) {
    const QString m = aRaw.toLower();
    // The stand-in refuses an unknown account code with 401, the cloud with 403.
    return m.contains(QLatin1String("403 forbidden")) || m.contains(QLatin1String("401 unauthorized")) ||
           m.contains(QLatin1String("no mapping for the unicode character exists in the target multi-byte code page"));
}

QString mapped(const QString& aRaw) { return TSysAppException::GetInstance().GetError(aRaw); }

void resetCompany() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    s.SetCompanyId(0);
    s.SetCompanyName(TViewModelLoginV2::NoClubText);
    s.SetCompanyTaxRegistrationNr(QString());
    s.SetCurrencyCode(QStringLiteral("EUR"));
}

void resetClubSettings() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    s.SetClubId(0);
    s.SetClubName(TViewModelLoginV2::NoClubText);
    s.ClearClubInfo();
}

}  // namespace

// What the club's refresh found: applied on the GUI thread.
struct TViewModelLoginV2::TClubOutcome {
    bool Done = false;  // there was a club to refresh
    bool Found = false;
    QString Name;
    QString Color = TViewModelLoginV2::DefaultClubColor;
    QByteArray Photo;
    QString Error;
};

struct TViewModelLoginV2::TLoginOutcome {
    enum TKind { NoNetwork, Refused, ClubDenied, MustChangePassword, Ok, Failed } Kind = Failed;
    QString Text;
    int Code = -1;  // a refusal's kind, as the server answered it
    qint64 UserXId = 0;  // the login signed in
    QStringList Notes;  // errors met on the way, shown and gone past
    TClubOutcome Club;
};

namespace {

// The club in use read again: its name, company and currency into the
// settings; its colour and photo for the main window. Worker thread.
TViewModelLoginV2::TClubOutcome refreshClubWork() {
    TViewModelLoginV2::TClubOutcome out;
    auto& s = TSysVarSettingsVantor::GetInstance();
    const int clubId = s.ClubId();
    if (clubId == 0) return out;
    out.Done = true;
    try {
        TDBClientClub clubs;
        const TClub* club = clubs.Get(clubId, true);
        if (!club) {
            resetClubSettings();
            resetCompany();
            return out;
        }
        out.Found = true;
        out.Name = club->Name();
        s.SetClubId(int(club->Id()));
        s.SetClubName(club->Name());
        s.LoadClubInfo(club);
        if (const TClubSet* set = club->ClubSetId()) {
            const QString color = set->DisplayColor().ValueOr(QString());
            if (color.size() == 9) out.Color = color;
            if (const TPhoto* photo = set->PhotoId()) {
                out.Photo = photo->Photo();
                if (out.Photo.isEmpty() && photo->Id() > 0) out.Photo = TShellPhotos::Fetch(photo->Id(), photo->RecVersion(), false);
            }
        }
        if (const TCompany* company = club->CompanyId()) {
            s.SetCompanyId(int(company->Id()));
            s.SetCompanyName(company->Name());
            s.SetCompanyTaxRegistrationNr(company->TaxRegistrationNr());
            if (const TCurrenc* currency = company->CurrencId()) s.SetCurrencyCode(currency->CurrencyCode());
        }
    } catch (const std::exception& e) {
        resetClubSettings();
        s.SetCompanyId(0);
        s.SetCompanyTaxRegistrationNr(QString());
        s.SetCurrencyCode(QStringLiteral("EUR"));
        out.Found = false;
        out.Error = rawText(e);
    }
    return out;
}

}  // namespace

TViewModelLoginV2::TViewModelLoginV2(QObject* aParent, TProc aDestroyMainTabs, TProc aCloseLogin,
                                     TClubColorAndPhoto aRefreshClubColorAndPhoto)
    : TViewModelBase(aParent),
      FDestroyMainTabs(std::move(aDestroyMainTabs)),
      FCloseLogin(std::move(aCloseLogin)),
      FRefreshClubColorAndPhoto(std::move(aRefreshClubColorAndPhoto)) {
    auto& s = TSysVarSettingsVantor::GetInstance();
    FClubText = s.ClubId() != 0 ? s.ClubName() : NoClubText;
}

QString TViewModelLoginV2::AccountCode() const { return TSysVarRestConnection::GetInstance().UserNameGymId(); }

QString TViewModelLoginV2::Field(TLoginField aField) const { return FFields[int(aField)]; }

void TViewModelLoginV2::SetField(TLoginField aField, const QString& aText) {
    if (FFields[int(aField)] == aText) return;
    FFields[int(aField)] = aText;
    emit FieldChanged(aField);
    emit StateChanged();
}

bool TViewModelLoginV2::CanAdvanceGymID() const { return !blank(Field(TLoginField::GymID)); }
bool TViewModelLoginV2::CanEnterLogin() const { return !blank(Field(TLoginField::UserPassword)); }
bool TViewModelLoginV2::CanEnterNewLogin() const {
    return !blank(Field(TLoginField::NewUser)) && !blank(Field(TLoginField::NewUserPassword));
}
bool TViewModelLoginV2::CanSendEmail() const { return !blank(Field(TLoginField::SendEmail)); }
bool TViewModelLoginV2::CanCheckPIN() const { return !blank(Field(TLoginField::PIN)); }
bool TViewModelLoginV2::CanChangePassword() const {
    return !blank(Field(TLoginField::NewPass)) && !blank(Field(TLoginField::ConfirmNewPass));
}
bool TViewModelLoginV2::InvalidCharsWarning() const {
    return TSysMisc::PasswordHasInvalidChars(Field(TLoginField::NewPass) + Field(TLoginField::ConfirmNewPass));
}
bool TViewModelLoginV2::BackEnabled() const { return FPage != TLoginPage::GymID && FPage != TLoginPage::AccountSelect; }

void TViewModelLoginV2::ShowPage(TLoginPage aPage) {
    if (aPage == FPage) return;
    FHistory.append(FPage);
    FPage = aPage;
    emit PageChanged(FPage);
    emit StateChanged();
}

void TViewModelLoginV2::PreviousPage() {
    const TLoginPage previous = FHistory.isEmpty() ? TLoginPage::GymID : FHistory.takeLast();
    FPage = previous;
    emit PageChanged(FPage);
    emit StateChanged();
}

void TViewModelLoginV2::ClearClub() {
    resetClubSettings();
    FClubText = NoClubText;
    emit StateChanged();
}

void TViewModelLoginV2::Init(const QString& aParamsString, int aParamsShow) {
    // The layer shown again for whatever purpose: a sign-in left waiting for
    // its new password is over.
    DropPendingSignIn();
    FParamsString = aParamsString;
    FParamsShow = aParamsShow;
    FFirstLogin = aParamsString == QLatin1String("FirstLogin");
    SetField(TLoginField::GymID, AccountCode());
    auto& s = TSysVarSettingsVantor::GetInstance();
    FClubText = s.ClubId() != 0 ? s.ClubName() : NoClubText;
    FLoginOk = false;
    const bool known = !AccountCode().isEmpty();
    switch (aParamsShow) {
    case 1:
        SetField(TLoginField::UserPassword, QString());
        // Signed out: the account and its club stay chosen for the next sign-in.
        if (FLoginFromHistoryList) ShowPage(TLoginPage::AccountSelect);
        else RunGymIDStep(true);
        break;
    case 2:
        RunGymIDStep(false);
        break;
    case -3:
        SetField(TLoginField::UserPassword, QString());
        SetField(TLoginField::NewUserPassword, QString());
        break;
    case -2:
        FChangePasswordTag = 0;
        SetField(TLoginField::NewPass, QString());
        SetField(TLoginField::ConfirmNewPass, QString());
        ShowPage(TLoginPage::ChangePassword);
        break;
    case -1:
        if (known) RunGymIDStep(true);
        break;
    default:
        if (known) RunGymIDStep(false);
        break;
    }
    emit StateChanged();
}

void TViewModelLoginV2::AdvanceGymID() {
    if (!CanAdvanceGymID()) return;
    RunGymIDStep(false);
}

void TViewModelLoginV2::RunKnownAccountStart() { RunGymIDStep(true); }

void TViewModelLoginV2::RunGymIDStep(bool aKnownAccount) {
    const QString account = aKnownAccount ? AccountCode() : Field(TLoginField::GymID).trimmed().toUpper();
    if (account.isEmpty()) return;
    struct TOutcome {
        bool NoNetwork = false;
        bool ClubReset = false;
        QString Error;
    };
    const quint64 step = ++gGymIdStep;
    Tasks().Run(
        QStringLiteral("login"),
        [account, aKnownAccount, step] {
            TOutcome out;
            try {
                if (!TShellSettings::InternetAnswers()) {
                    out.NoNetwork = true;
                    return out;
                }
                auto& rest = TSysVarRestConnection::GetInstance();
                {
                    QMutexLocker lock(&gGymIdStepMutex);
                    // A newer step has started: its job stores the account, and
                    // this one's answer is dropped anyway.
                    if (gGymIdStep.load() != step) return out;
                    rest.SetUserNameGymId(account);
                }
                if (!TSysConnection::TestConnection(rest.Host(), rest.Port())) {
                    out.NoNetwork = true;
                    return out;
                }
                // The server's connection test needs no user yet and refuses an
                // account code it does not know.
                TSysConnection::GetInstance().TestConnection();
                if (!aKnownAccount) {
                    auto& session = TSysConnection::GetInstance();
                    session.SetRestSessionId(QString());
                    session.SetIsLogged(false);
                    resetClubSettings();
                    resetCompany();
                    out.ClubReset = true;
                }
            } catch (const std::exception& e) {
                auto& session = TSysConnection::GetInstance();
                session.SetRestSessionId(QString());
                session.SetIsLogged(false);
                out.Error = rawText(e);
            }
            return out;
        },
        [this, aKnownAccount, account](TOutcome&& aOut) {
            if (aOut.NoNetwork) {
                emit Message(NoNetworkText);
                return;
            }
            if (!aOut.Error.isEmpty()) {
                if (accountRefused(aOut.Error)) {
                    if (aKnownAccount) {
                        emit Message(QStringLiteral("Código do clube inválido!"));
                    } else {
                        TSysVarRestConnection::GetInstance().SetUserNameGymId(QString());
                        SetField(TLoginField::GymID, QString());
                        emit Message(QStringLiteral("ID do Clube inválido.\nPode verificar esta informação no email que "
                                                    "enviámos (verifique no SPAM, se necessário)."));
                    }
                } else {
                    emit Message(mapped(aOut.Error));
                }
                return;
            }
            SetField(TLoginField::GymID, account);
            if (aOut.ClubReset) {
                FClubText = NoClubText;
                if (FRefreshClubColorAndPhoto) FRefreshClubColorAndPhoto(DefaultClubColor, QByteArray());
            }
            ShowPage(TLoginPage::AccountSelect);
            if (!aKnownAccount) RefreshClub();
            LoadOfflineData();
        });
}

void TViewModelLoginV2::RefreshClub() {
    if (TSysVarSettingsVantor::GetInstance().ClubId() == 0) {
        if (FRefreshClubColorAndPhoto) FRefreshClubColorAndPhoto(DefaultClubColor, QByteArray());
        return;
    }
    Tasks().Run(QStringLiteral("club"), [] { return refreshClubWork(); },
                [this](TClubOutcome&& aOut) { ApplyClub(aOut); });
}

void TViewModelLoginV2::ApplyClub(const TClubOutcome& aOut) {
    if (!aOut.Done) return;
    FClubText = aOut.Found ? aOut.Name : NoClubText;
    if (!aOut.Error.isEmpty()) {
        emit Message(mapped(aOut.Error));
    } else if (FRefreshClubColorAndPhoto) {
        FRefreshClubColorAndPhoto(aOut.Found ? aOut.Color : DefaultClubColor, aOut.Photo);
    }
    emit StateChanged();
}

void TViewModelLoginV2::LoadClubs() {
    struct TClubs {
        QList<TClubChoice> Items;
    };
    Tasks().Run(
        QStringLiteral("clubs"),
        [] {
            TClubs out;
            TDBClientClub client;
            const auto list = client.GetAll(false);
            if (list)
                for (const TClub* club : *list) out.Items.append({club->Id(), club->Name()});
            return out;
        },
        [this](TClubs&& aOut) {
            FClubs = aOut.Items;
            emit ClubsLoaded();
        });
}

void TViewModelLoginV2::PickClub(qint64 aId, const QString& aName) {
    auto& s = TSysVarSettingsVantor::GetInstance();
    s.SetClubId(int(aId));
    s.SetClubName(aName);
    FClubText = aName;
    emit StateChanged();
    RefreshClub();
}

void TViewModelLoginV2::LoadOfflineData() {
    FSavedUsers.clear();
    FSavedPhotos.clear();
    QString file;
    try {
        file = TUserCache::FileName(AccountCode());
        const TUserCacheList list = TUserCache::Read(file);
        FSavedUsers = TUserCache::SavedUsers(list);
    } catch (...) {
        // A file that cannot be read helps nobody: it goes.
        if (!file.isEmpty()) QFile::remove(file);
        FSavedUsers.clear();
    }
    for (const TSavedUser& user : std::as_const(FSavedUsers)) {
        if (user.PhotoId <= 0) continue;
        const QImage square = TShellPhotos::Square(TShellPhotos::Fetch(user.PhotoId, user.PhotoVersion, true), 96);
        if (square.isNull()) continue;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        square.save(&buffer, "PNG");
        FSavedPhotos.insert(user.Id, png);
    }
    emit SavedUsersChanged();
}

void TViewModelLoginV2::RemoveSavedUser(qint64 aId) {
    try {
        TUserCache::Remove(TUserCache::FileName(AccountCode()), aId);
    } catch (const std::exception& e) {
        emit Message(TSysAppException::MessageOf(e));
    }
    LoadOfflineData();
}

void TViewModelLoginV2::ChooseSavedUser(int aIndex) {
    if (TSysVarSettingsVantor::GetInstance().ClubId() == 0) {
        emit Message(SelectClubText);
        return;
    }
    if (aIndex < 0 || aIndex >= FSavedUsers.size()) return;
    FSelectedUser = FSavedUsers[aIndex];
    SetField(TLoginField::UserPassword, QString());
    ShowPage(TLoginPage::Login);
}

void TViewModelLoginV2::OtherUser() {
    if (TSysVarSettingsVantor::GetInstance().ClubId() == 0) {
        emit Message(SelectClubText);
        return;
    }
    SetField(TLoginField::NewUser, QString());
    SetField(TLoginField::NewUserPassword, QString());
    ShowPage(TLoginPage::NewLogin);
}

void TViewModelLoginV2::ChangeGymID() {
    ClearClub();
    PreviousPage();
}

void TViewModelLoginV2::EnterLogin() {
    if (!CanEnterLogin()) return;
    FLoginFromHistoryList = true;
    Login(FSelectedUser.UserEmail, Field(TLoginField::UserPassword));
}

void TViewModelLoginV2::EnterNewLogin() {
    if (!CanEnterNewLogin()) return;
    FLoginFromHistoryList = false;
    SetField(TLoginField::UserPassword, Field(TLoginField::NewUserPassword));
    Login(Field(TLoginField::NewUser), Field(TLoginField::NewUserPassword));
}

void TViewModelLoginV2::Login(const QString& aUserEmail, const QString& aUserPassword) {
    // Copies: the arguments may be the view model's own fields.
    const QString email = aUserEmail;
    const QString password = aUserPassword;
    TSysVarSettingsVantor::GetInstance().ClearDocSctAndDocSett();
    // Whatever waited before is given up: this sign-in is of the login typed now.
    DropPendingSignIn();
    Tasks().Run(
        QStringLiteral("login"),
        [email, password] {
            TLoginOutcome out;
            try {
                if (!TShellSettings::InternetAnswers()) {
                    out.Kind = TLoginOutcome::NoNetwork;
                    return out;
                }
                // The typed credentials and nothing of an earlier sign-in: a
                // session id or a login left in the session would sign in
                // someone else.
                auto& session = TSysConnection::GetInstance();
                session.SetRestSessionId(QString());
                session.SetIsLogged(false);
                session.SetEntityType(nullptr);
                session.SetLogin(email.toLower());
                session.SetPassword(password);
                if (!session.TestConnection()) {
                    session.SetPasswordNoEncript(QString());
                    out.Kind = TLoginOutcome::Failed;
                    out.Text = QStringLiteral("Serviço temporariamente indisponível.\nTente novamente dentro de alguns minutos.");
                    return out;
                }
                {
                    // Making the connection signs the user in.
                    const std::unique_ptr<TRestConnection> connection = session.RestInitialize();
                    auto& rest = TSysVarRestConnection::GetInstance();
                    // A club the login may not open is not read (the server refuses its records).
                    if (connection && session.IsLogged() && !rest.UserNameGymId().isEmpty() &&
                        TSysVarPermissions::HasClubsUIPermission(TSysVarSettingsVantor::GetInstance().ClubId()) &&
                        TSysConnection::TestConnection(rest.Host(), rest.Port())) {
                        try {
                            TSysVarSettingsVantor::GetInstance().RefreshServerSettings();
                            session.LoadClubList();
                            out.Club = refreshClubWork();
                            // The clubs the user may open follow the company of the club now read.
                            session.SetDeniedClubsUI(session.UserXDeniedClubsUI(),
                                                     TSysVarSettingsVantor::GetInstance().CompanyId());
                        } catch (const std::exception& e) {
                            out.Notes << mapped(rawText(e));
                        }
                    }
                }
                if (session.EntityId() == TSysConnection::NoEntityId) {
                    out.Kind = TLoginOutcome::Refused;
                    out.Code = session.ErrorMessageCode().trimmed().toInt();
                    try {
                        out.Text = session.ErrorMessage();
                    } catch (const std::exception& e) {
                        out.Text = mapped(rawText(e));
                    }
                } else if (TSysVarPermissions::HasClubsUIPermission(TSysVarSettingsVantor::GetInstance().ClubId())) {
                    out.Kind = session.ChangePasswordNextLogin() ? TLoginOutcome::MustChangePassword : TLoginOutcome::Ok;
                    out.UserXId = session.UserXId();
                } else {
                    out.Kind = TLoginOutcome::ClubDenied;
                }
            } catch (const std::exception& e) {
                const QString raw = rawText(e);
                const QString m = raw.toLower();
                out.Kind = TLoginOutcome::Failed;
                if (accountRefused(raw))
                    out.Text = QStringLiteral("O ID Clube inserido não é válido.\nSolicite o ID correto ao Gerente.");
                else if (m.contains(QLatin1String("error sending data")) || m.contains(QLatin1String("503 service unavailable")))
                    out.Text = QStringLiteral("Serviço temporariamente indisponível.\nTente novamente dentro de alguns minutos.");
                else
                    out.Text = mapped(raw);
            }
            return out;
        },
        [this, email, password](TLoginOutcome&& aOut) {
            ApplyClub(aOut.Club);
            const QString key = email.trimmed().toLower();
            if (aOut.Kind == TLoginOutcome::Refused && aOut.Code == int(TULoginMessage::ulmWrongUserOrPass)) {
                constexpr int kSlowAfter = 5;
                const int wrong = FWrongInARow.value(key) + 1;
                FWrongInARow[key] = wrong;
                if (wrong > kSlowAfter) aOut.Text += QLatin1Char('\n') + SlowedText;
            } else if (aOut.Kind != TLoginOutcome::NoNetwork && aOut.Kind != TLoginOutcome::Failed) {
                FWrongInARow.remove(key);
            }
            for (const QString& note : std::as_const(aOut.Notes)) emit Message(note);
            switch (aOut.Kind) {
            case TLoginOutcome::NoNetwork:
                emit Message(NoNetworkText);
                break;
            case TLoginOutcome::Refused:
            case TLoginOutcome::Failed:
                emit Message(aOut.Text);
                break;
            case TLoginOutcome::ClubDenied:
                // Signed in, but not for this club: nobody stays signed in.
                TSysConnection::GetInstance().SignOut();
                emit Message(NoPermissionClubText);
                break;
            case TLoginOutcome::MustChangePassword:
                FPendingChange = {aOut.UserXId, key, password};
                SetField(TLoginField::NewPass, QString());
                SetField(TLoginField::ConfirmNewPass, QString());
                FChangePasswordTag = 0;
                ShowPage(TLoginPage::ChangePassword);
                break;
            case TLoginOutcome::Ok:
                FLoginOk = true;
                emit StateChanged();
                if (FCloseLogin) FCloseLogin();
                break;
            }
        });
}

void TViewModelLoginV2::DropPendingSignIn() {
    if (!RedefinePassword()) return;
    // The session is the pending login's only while nothing signed in since.
    auto& session = TSysConnection::GetInstance();
    if (session.UserXId() == FPendingChange.UserXId) session.SignOut();
    FPendingChange = {};
    SetField(TLoginField::NewPass, QString());
    SetField(TLoginField::ConfirmNewPass, QString());
    SetField(TLoginField::UserPassword, QString());
    SetField(TLoginField::NewUserPassword, QString());
    // Its page has no login to change any more: back where a sign-in starts.
    if (FPage == TLoginPage::ChangePassword && FChangePasswordTag == 0) {
        FHistory.clear();
        FHistory.append(TLoginPage::GymID);
        FPage = TLoginPage::AccountSelect;
        emit PageChanged(FPage);
    }
    emit StateChanged();
}

void TViewModelLoginV2::ForgotPassword() {
    // The e-mail of the login being signed in is the one to recover.
    SetField(TLoginField::SendEmail, FPage == TLoginPage::Login ? FSelectedUser.UserEmail : Field(TLoginField::NewUser).trimmed());
    ShowPage(TLoginPage::SendEmail);
}

void TViewModelLoginV2::SendPIN() {
    SetField(TLoginField::PIN, QString());
    const QString email = Field(TLoginField::SendEmail).trimmed();
    if (email.isEmpty()) {
        emit Message(QStringLiteral("Insira um email."));
        return;
    }
    struct TOutcome {
        bool NoNetwork = false;
        bool Success = false;
        QString Text;
    };
    Tasks().Run(
        QStringLiteral("login"),
        [email] {
            TOutcome out;
            if (!TShellSettings::InternetAnswers()) {
                out.NoNetwork = true;
                return out;
            }
            TDBClientUserX users;
            const auto response = users.SendValidationPIN(email);
            out.Success = response && response->Success();
            out.Text = response ? response->MessageX() : QString();
            return out;
        },
        [this](TOutcome&& aOut) {
            if (aOut.NoNetwork) emit Message(NoNetworkText);
            else if (aOut.Success) ShowPage(TLoginPage::PIN);
            else emit Message(aOut.Text);
        },
        [this](const QString& aText) { emit Message(aText); });
}

void TViewModelLoginV2::CheckPIN() {
    const QString email = Field(TLoginField::SendEmail).trimmed();
    const QString pin = Field(TLoginField::PIN).trimmed();
    if (pin.isEmpty()) {
        emit Message(QStringLiteral("Insira um PIN."));
        return;
    }
    Tasks().Run(
        QStringLiteral("login"),
        [email, pin] {
            TDBClientUserX users;
            return users.CheckValidationPIN(email, pin);
        },
        [this](bool aValid) {
            if (!aValid) {
                emit Message(QStringLiteral("O PIN inserido não é válido."));
                return;
            }
            FChangePasswordTag = 1;
            SetField(TLoginField::NewPass, QString());
            SetField(TLoginField::ConfirmNewPass, QString());
            ShowPage(TLoginPage::ChangePassword);
        },
        [this](const QString& aText) { emit Message(aText); });
}

void TViewModelLoginV2::ChangePassword() {
    if (!CanChangePassword()) return;
    const QString fresh = Field(TLoginField::NewPass);
    const QString confirm = Field(TLoginField::ConfirmNewPass);
    if (fresh != confirm) {
        emit Message(kDifferent);
        return;
    }
    // The server holds every new password to the same rule.
    if (const QString refusal = TSysPasswordRule::Refusal(confirm); !refusal.isEmpty()) {
        emit Message(refusal);
        return;
    }
    const int tag = FChangePasswordTag;
    const QString email = Field(TLoginField::SendEmail).trimmed();
    const QString pin = Field(TLoginField::PIN).trimmed();
    auto& session = TSysConnection::GetInstance();
    // The login whose password changes: the pending sign-in's, with the
    // password typed for it; else (the user menu) the signed-in one's.
    const bool pending = RedefinePassword();
    if (tag == 0 && pending && (!session.IsLogged() || session.UserXId() != FPendingChange.UserXId)) {
        DropPendingSignIn();
        ShowPage(TLoginPage::AccountSelect);
        emit Message(kSessionEnded);
        return;
    }
    const QString old = pending ? FPendingChange.Password : Field(TLoginField::UserPassword);
    const qint32 userId = qint32(pending ? FPendingChange.UserXId : session.UserXId());
    const QString login = pending ? FPendingChange.Email : session.Login();
    struct TOutcome {
        bool NoNetwork = false;
        bool Success = false;
        QString Text;
    };
    Tasks().Run(
        QStringLiteral("login"),
        [tag, email, pin, old, userId, confirm] {
            TOutcome out;
            if (!TShellSettings::InternetAnswers()) {
                out.NoNetwork = true;
                return out;
            }
            TDBClientUserX users;
            const auto response = tag == 1 ? users.ConfirmPasswordChange(email, pin, confirm)
                                            : users.ChangePassword(userId, old, confirm);
            out.Success = response && response->Success();
            out.Text = response ? response->MessageX() : QString();
            return out;
        },
        [this, tag, login, email](TOutcome&& aOut) {
            if (aOut.NoNetwork) {
                emit Message(NoNetworkText);
                return;
            }
            if (!aOut.Success) {
                emit Message(aOut.Text);
                return;
            }
            // Signed in anew with the new password: the session that changed it is over.
            if (RedefinePassword()) DropPendingSignIn();
            emit Message(kChanged);
            SetField(TLoginField::NewUser, tag == 1 ? email : login);
            SetField(TLoginField::NewUserPassword, QString());
            ShowPage(TLoginPage::NewLogin);
        },
        [this](const QString& aText) { emit Message(aText); });
}

TViewModelLoginV2::TBackStep TViewModelLoginV2::BackStepOf(TLoginPage aPage, int aParamsShow) {
    switch (aPage) {
    case TLoginPage::GymID: return TBackStep::None;
    case TLoginPage::NewLogin:
    case TLoginPage::ChangePassword:
    case TLoginPage::PIN:
    case TLoginPage::SendEmail: return TBackStep::ToAccountSelect;
    case TLoginPage::Login: return aParamsShow == 1 ? TBackStep::AskEndSession : TBackStep::PreviousPage;
    case TLoginPage::AccountSelect: return TBackStep::ClearClubAndPrevious;
    }
    return TBackStep::None;
}

void TViewModelLoginV2::Back() {
    if (!BackEnabled()) return;
    const TBackStep step = BackStepOf(FPage, FParamsShow);
    // Leaving the new password's page gives up the sign-in that waited for it.
    if (FPage == TLoginPage::ChangePassword) DropPendingSignIn();
    switch (step) {
    case TBackStep::None:
        return;
    case TBackStep::ToAccountSelect:
        FHistory.clear();
        FHistory.append(TLoginPage::GymID);
        // Whoever signed in since the list was read is on it.
        LoadOfflineData();
        FPage = TLoginPage::AccountSelect;
        emit PageChanged(FPage);
        emit StateChanged();
        return;
    case TBackStep::AskEndSession:
        emit AskEndSession();
        return;
    case TBackStep::PreviousPage:
        PreviousPage();
        return;
    case TBackStep::ClearClubAndPrevious:
        ClearClub();
        PreviousPage();
        return;
    }
}

void TViewModelLoginV2::ConfirmEndSession() {
    if (FDestroyMainTabs) FDestroyMainTabs();
    PreviousPage();
}

void TViewModelLoginV2::Close() {
    if (!FLoginOk) emit CloseApplicationRequested();
}
