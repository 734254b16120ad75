#include "Sys.Connection.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Rest.Connection.h"
#include "Sys.Deployment.h"
#include "Sys.Exceptions.h"
#include "Sys.Net.h"
#include "Sys.VarPermissions.h"
#include "SysEncryptation.h"

#include <QMutexLocker>
#include <QThreadPool>

#include "DB.Client.Session.h"
#include "DB.Client.h"
#include "DB.JsonSerializer.h"

#if __has_include("Rest.Proxy.TSMClub.h")
#include "Rest.Proxy.TSMClub.h"
#define VANTOR_HAS_CLUB_PROXY 1
#endif
#if __has_include("Rest.Proxy.TSMSession.h")
#include "Rest.Proxy.TSMSession.h"
#define VANTOR_HAS_SESSION_PROXY 1
#endif

namespace {
bool isBlank(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() > 32) return false;
    return true;
}

// All clubs of the account with their details, from the server.
TClubListAnswer serverClubs() {
    TClubListAnswer answer;
#ifdef VANTOR_HAS_CLUB_PROXY
    auto module = TSysConnection::GetInstance().RestInitialize();
    TDBJsonSerializer serializer(false);
    const auto list = serializer.FromJsonList<TClub>(module->Proxy<TSMClubClient>()->GetAll(true), false);
    if (list)
        for (qsizetype i = 0; i < list->Count(); ++i) answer.Clubs.append(list->At(i));
    answer.Arena = serializer.TakeObjects();
#endif
    return answer;
}

bool isSupportLogin(const QString& aLogin) { return TSysDeployment::GetInstance().IsSupportLogin(aLogin); }
}  // namespace

TSysConnection& TSysConnection::GetInstance() {
    static TSysConnection session;
    return session;
}

TSysConnection::TSysConnection() {
    InitFields();
    TSysVarPermissions::SetSessionSource([this] {
        TPermissionSession s;
        TClubListPtr clubs;
        {
            QMutexLocker lock(&FMutex);
            s.DeniedRolesUI = FDeniedRolesUI;
            s.UserXDeniedClubsUI = FUserXDeniedClubsUI;
            s.DeniedClubsUI = FDeniedClubsUI;
            clubs = FClubList;
        }
        if (clubs) s.Clubs = TSysVarPermissions::ToPermissionClubs(clubs->Clubs);
        return s;
    });
}

TSysConnection::~TSysConnection() { TSysVarPermissions::SetSessionSource(nullptr); }

void TSysConnection::InitFields() {
    {
        QMutexLocker lock(&FMutex);
        FOnAuthentication = nullptr;
        FRestSessionId.clear();
        FIsLogged = false;
        FName.clear();
        FUserXName.clear();
        FEntityId = NoEntityId;
        FUserXId = -1;
        FUserXRole.clear();
        FUserXDeniedClubsUI.clear();
        FDeniedRolesUI.clear();
        FDeniedClubsUI.clear();
        FDeniedClubsCompanyId = NoCompanyId;
        FEntityTypeId = 0;
        FErrorMessage.clear();
        FEntityType = nullptr;
        FChangePasswordNextLogin = true;
        FClubList.reset();
    }
    // Self-filling reads: a missing key is written with its default. The
    // password digest is never read from the file: it lives in memory only.
    const QString login = GetValue(SectionApp, QStringLiteral("Login"), QString());
    const int entityId = GetValue(SectionApp, QStringLiteral("EntityId"), int(NoEntityId));
    QMutexLocker lock(&FMutex);
    FLogin = login;
    FPassword.clear();
    FEntityId = entityId;
}

void TSysConnection::ForgetStoredDigest() const { DeleteValue(SectionApp, QStringLiteral("Password")); }

void TSysConnection::ResetForTests() {
    InitFields();
    QMutexLocker lock(&FMutex);
    FClubListSource = nullptr;
}

// ---- properties ------------------------------------------------------------

#define VANTOR_GETTER(Type, Name)                                    \
    Type TSysConnection::Name() const {                              \
        QMutexLocker lock(&FMutex);                                  \
        return F##Name;                                              \
    }
#define VANTOR_SETTER(Type, Name)                                    \
    void TSysConnection::Set##Name(Type v) {                         \
        QMutexLocker lock(&FMutex);                                  \
        F##Name = v;                                                 \
    }

VANTOR_GETTER(TAuthentication, OnAuthentication)
void TSysConnection::SetOnAuthentication(TAuthentication aHandler) {
    QMutexLocker lock(&FMutex);
    FOnAuthentication = std::move(aHandler);
}
VANTOR_GETTER(QString, RestSessionId)
VANTOR_SETTER(const QString&, RestSessionId)
VANTOR_GETTER(QString, Login)
VANTOR_GETTER(QString, Password)
VANTOR_GETTER(bool, IsLogged)
VANTOR_GETTER(qint64, EntityId)
VANTOR_SETTER(qint64, EntityId)
VANTOR_GETTER(qint64, UserXId)
VANTOR_SETTER(qint64, UserXId)
VANTOR_GETTER(QString, UserXName)
VANTOR_SETTER(const QString&, UserXName)
VANTOR_GETTER(QString, UserXRole)
VANTOR_SETTER(const QString&, UserXRole)
VANTOR_GETTER(QString, UserXDeniedClubsUI)
VANTOR_SETTER(const QString&, UserXDeniedClubsUI)
VANTOR_GETTER(QString, DeniedRolesUI)
VANTOR_GETTER(QString, DeniedClubsUI)
VANTOR_GETTER(qint32, EntityTypeId)
VANTOR_SETTER(qint32, EntityTypeId)
VANTOR_GETTER(QString, Name)
VANTOR_SETTER(const QString&, Name)
VANTOR_GETTER(const TClassMeta*, EntityType)
VANTOR_SETTER(const TClassMeta*, EntityType)
VANTOR_GETTER(bool, ChangePasswordNextLogin)
VANTOR_SETTER(bool, ChangePasswordNextLogin)
VANTOR_GETTER(TClubListPtr, ClubList)

#undef VANTOR_GETTER
#undef VANTOR_SETTER

void TSysConnection::SetLogin(const QString& v) {
    SetValue(SectionApp, QStringLiteral("Login"), v);
    ForgetStoredDigest();
    QMutexLocker lock(&FMutex);
    FLogin = v;
}

void TSysConnection::SetPassword(const QString& v) { CopyPassword(TSysEncryptation::MD5(v)); }

void TSysConnection::SetPasswordNoEncript(const QString& v) { CopyPassword(v); }

void TSysConnection::CopyPassword(const QString& aValue) {
    // A digest that an older version stored goes with this write.
    ForgetStoredDigest();
    QMutexLocker lock(&FMutex);
    FPassword = aValue;
}

void TSysConnection::SetIsLogged(bool v) {
    SetValue(SectionApp, QStringLiteral("IsLogged"), v ? QStringLiteral("1") : QStringLiteral("0"));
    ForgetStoredDigest();
    QMutexLocker lock(&FMutex);
    FIsLogged = v;
}

void TSysConnection::SetDeniedRolesUI(const QString& v) {
    QMutexLocker lock(&FMutex);
    FDeniedRolesUI = TSysVarPermissions::EffectiveDeniedRolesUI(v, FUserXRole);
}

bool TSysConnection::IsSupportLogin() const {
    QMutexLocker lock(&FMutex);
    return isSupportLogin(FLogin);
}

QString TSysConnection::DeniedClubsLocked(const QString& Value, qint32 aCompanyId) const {
    if (isSupportLogin(FLogin)) return QString();
    if (!isBlank(Value)) return Value;
    if (aCompanyId == NoCompanyId) return Value;
    return FClubList ? TSysVarPermissions::DeniedClubsUI(&FClubList->Clubs, aCompanyId) : QString();
}

void TSysConnection::SetDeniedClubsUI(const QString& Value, qint32 aCompanyId) {
    QMutexLocker lock(&FMutex);
    FDeniedClubsUI = DeniedClubsLocked(Value, aCompanyId);
    FDeniedClubsCompanyId = aCompanyId;
}

QString TSysConnection::ErrorMessageCode() const {
    QMutexLocker lock(&FMutex);
    return FErrorMessage;
}

void TSysConnection::SetErrorMessage(const QString& aCode) {
    QMutexLocker lock(&FMutex);
    FErrorMessage = aCode;
}

QString TSysConnection::ErrorMessage() const {
    const QString code = ErrorMessageCode();
    bool ok = false;
    const int value = code.trimmed().toInt(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(code));
    return MessageOfCode(value);
}

QString TSysConnection::MessageOfCode(int aCode) {
    switch (aCode) {
        case 0: return QString();
        case 1: return QStringLiteral("Utilizador e/ou senha errados.");
        case 2: return QStringLiteral("Situação irregular. Contacte o ginásio.");
        case 3: return QStringLiteral("Utilizador inativo. Contacte o ginásio.");
        case 4: return QStringLiteral("As credenciais inseridas não estão associadas a um perfil de cliente");
        case 5: return QStringLiteral("As credenciais inseridas não estão associadas a um perfil de professor");
        case 6: return QStringLiteral("As credenciais inseridas não estão associadas a um perfil de funcionário");
        case 7: return QStringLiteral("As credenciais inseridas não permitem executar a aplicação");
        case 8: return QStringLiteral("Para utilizar esta aplicação deverá aceitar os termos");
        case 9: return QStringLiteral("Existe mais do que um dispositivo ativo");
        // The server's lock after repeated failures, whatever the password.
        case 10: return TEnumTranslator::Translate(TULoginMessage::ulmTooManyFailedAttempts);
        default:
            return QStringLiteral("Não existe ligação à rede de momento.\r\nTente novamente dentro de alguns minutos.");
    }
}

// ---- clubs ------------------------------------------------------------------

void TSysConnection::FreeClubList() {
    QMutexLocker lock(&FMutex);
    FClubList.reset();
}

void TSysConnection::SetClubListSource(TClubListSource aSource) {
    QMutexLocker lock(&FMutex);
    FClubListSource = std::move(aSource);
}

void TSysConnection::LoadClubList() {
    FreeClubList();
    TClubListSource source;
    {
        QMutexLocker lock(&FMutex);
        source = FClubListSource;
    }
    // A failure leaves the session without clubs.
    const TClubListAnswer answer = source ? source() : serverClubs();
    LoadClubList(answer);
}

void TSysConnection::LoadClubList(const TClubListAnswer& aAnswer) {
    FreeClubList();
    if (aAnswer.Clubs.isEmpty()) return;
    auto list = std::make_shared<TSessionClubList>();
    for (const TClub* source : aAnswer.Clubs) {
        if (!source) continue;
        auto* club = list->Arena.Make<TClub>();
        club->SetId(source->Id());
        club->SetName(source->Name());
        if (const TCompany* company = source->CompanyId()) {
            auto* copy = list->Arena.Make<TCompany>();
            copy->SetId(company->Id());
            copy->SetName(company->Name());
            copy->SetBusinessName(company->BusinessName());
            club->SetCompanyId(copy);
        }
        if (const TClubSet* set = source->ClubSetId()) {
            auto* copy = list->Arena.Make<TClubSet>();
            copy->SetId(set->Id());
            copy->SetMaxClubCapacity(set->MaxClubCapacity());
            club->SetClubSetId(copy);
        }
        list->Clubs.append(club);
    }
    QMutexLocker lock(&FMutex);
    FClubList = std::move(list);
    // The effective list of other companies' clubs needs the clubs: work it out again.
    FDeniedClubsUI = DeniedClubsLocked(FUserXDeniedClubsUI, FDeniedClubsCompanyId);
}

// ---- connections --------------------------------------------------------------

std::unique_ptr<TRestConnection> TSysConnection::MakeConnection(int aReadTimeout, bool aDoAuthentication) {
    auto module = std::make_unique<TRestConnection>(aReadTimeout);
    module->DSRestConnection1()->SetSessionID(RestSessionId());
    // A failing handler frees the module (the unique_ptr) and the error goes on.
    if (aDoAuthentication) DoAuthentication(module);
    return module;
}

std::unique_ptr<TRestConnection> TSysConnection::RestInitialize() { return MakeConnection(DefaultReadTimeout, true); }

std::unique_ptr<TRestConnection> TSysConnection::RestInitialize(int aReadTimeout) {
    return MakeConnection(aReadTimeout, true);
}

std::unique_ptr<TRestConnection> TSysConnection::RestInitialize(bool DoAuthenticationEvent) {
    return MakeConnection(DefaultReadTimeout, DoAuthenticationEvent);
}

void TSysConnection::DoAuthentication(std::unique_ptr<TRestConnection>& PRestInstance) {
    const TAuthentication handler = OnAuthentication();
    if (handler) handler(PRestInstance, this);
}

bool TSysConnection::TestConnection() {
    TRestConnection module(DefaultReadTimeout);
    return module.TestConnection();
}

bool TSysConnection::TestConnection(const QString& AHostName, int APort) {
    return TSysNet::TcpConnects(AHostName, APort, 3000);
}

void TSysConnection::SignOut() {
    const QString ended = RestSessionId();
    SetRestSessionId(QString());
    SetIsLogged(false);
    SetPasswordNoEncript(QString());
    SetEntityId(NoEntityId);
    SetUserXId(-1);
    SetName(QString());
    SetUserXName(QString());
    SetEntityType(nullptr);
    SetUserXRole(QString());
    SetUserXDeniedClubsUI(QString());
    SetDeniedRolesUI(QString());
    SetDeniedClubsUI(QString(), NoCompanyId);
    SetChangePasswordNextLogin(false);
    if (ended.isEmpty()) return;
#ifdef VANTOR_HAS_SESSION_PROXY
    QThreadPool::globalInstance()->start([ended] {
        try {
            auto connection = TSysConnection::GetInstance().RestInitialize(false);
            connection->DSRestConnection1()->SetSessionID(ended);
            connection->Proxy<TSMSessionClient>()->Delete(TDBClient::EncodeStringParameter(ended));
        } catch (...) {
            // An unreachable server ends it by itself after its idle time.
        }
    });
#endif
}

void TSysConnection::DeleteSession(std::unique_ptr<TRestConnection>& PRestInstance) {
    const QString session = RestSessionId();
    if (session.isEmpty()) return;
    try {
        TDBClientSession client(PRestInstance.get());
        client.Delete(session);
        SetRestSessionId(QString());
        SetIsLogged(false);
    } catch (...) {
    }
}
