#include "Server.Call.h"

#include "DB.JsonSerializer.h"
#include "DB.Json.Format.h"
#include "Server.Permissions.h"
#include "Server.Store.h"
#include "Sys.Deployment.h"
#include "Sys.JsonWriter.h"
#include "Sys.PermissionCatalogue.h"
#include "Sys.VarPermissions.h"
#include "Sys.Response.Test.h"

#include <QDebug>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>

EServerReply BadRequest(const QString& aText) { return EServerReply(400, aText); }

QByteArray JsonString(const QString& aText) {
    QByteArray out;
    TJsonWriter::AppendString(out, aText);
    return out;
}

// An answer leaves out what its caller may not read (Server.Permissions.h).
QByteArray JsonOf(const TDBObject* aObject) {
    if (!aObject || !RedactForAnswer(const_cast<TDBObject*>(aObject), TAnswerPlace::One)) return QByteArrayLiteral("null");
    TDBJsonSerializer s(true);
    return s.ToJson(aObject).Text();
}

QByteArray JsonOfList(const QList<TDBObject*>& aObjects) {
    TDBList<TDBObject> list;
    for (TDBObject* o : aObjects)
        if (RedactForAnswer(o, TAnswerPlace::InList)) list.Add(o);
    TDBJsonSerializer s(true);
    return s.ToJson(list).Text();
}

QByteArray DateTimeResult(TDateTime aValue) {
    QByteArray out;
    TJsonWriter::AppendString(out, DBJsonFormat::DateTimeToText(aValue));
    return out;
}

QByteArray ResponseRecord(bool aSuccess, TSysCRUDOperation aDone, qint64 aId, const QString& aMessage) {
    TSysResponseTest r;
    r.SetSuccess(aSuccess);
    r.SetDone(aDone);
    r.SetId(static_cast<qint32>(aId));
    r.SetErrorCode(aSuccess ? 0 : 1);
    r.SetKind(TFDCommandExceptionKind::ekOther);
    r.SetMessageX(aMessage);
    return JsonOf(&r);
}

const TClassMeta& EntityClassOf(const char* aContentClass) {
    const TClassMeta* c = TServerStore::FindEntityClass(QString::fromLatin1(aContentClass));
    if (!c) throw EServerReply(500, QStringLiteral("Classe desconhecida: %1").arg(QString::fromLatin1(aContentClass)));
    return *c;
}

const TClassMeta& Meta(const char* aName) { return EntityClassOf(aName); }

bool IsEntityContent(const TRestRouteValue& v) {
    return v.Kind == TRestKind::JSON && *v.ContentClass && TServerStore::FindEntityClass(QString::fromLatin1(v.ContentClass));
}

bool IsStaffClass(const TClassMeta& aClass) {
    for (const char* n : {"TStaff", "TManager", "TNutrio", "TTrainer", "TSaleMan"})
        if (aClass.InheritsFrom(QLatin1String(n))) return true;
    return false;
}

const TClassMeta* PartyClass(TServerStore& aStore, qint64 aEntityId) {
    if (aEntityId <= 0) return nullptr;
    return aStore.ClassOf(Meta("TEntity"), aEntityId);
}

namespace {

// A stored list the server cannot read whole denies everything, and the log
// says so, once per login and text.
void ReportUnreadableList(qint64 aUserX, const char* aWhat, const QString& aList) {
    if (TSysVarPermissions::ReadableDenyList(aList)) return;
    static QMutex mutex;
    static QSet<QString> said;
    {
        const QMutexLocker lock(&mutex);
        const QString key = QString::number(aUserX) + QLatin1Char(' ') + QLatin1String(aWhat) + QLatin1Char(' ') + aList;
        if (said.contains(key)) return;
        said.insert(key);
    }
    qWarning().noquote() << QStringLiteral("vantor-server: the stored list of denied %1 of login %2 cannot be read whole (\"%3\"): "
                                           "it denies every one of them until a manager saves it again.")
                                .arg(QLatin1String(aWhat))
                                .arg(aUserX)
                                .arg(aList.left(200));
}

}  // namespace

void TCallContext::ReadLogin() {
    if (FLoginRead) return;
    FLoginRead = true;
    if (!Session) return;
    TServerStore::TTrusted trusted(Store);
    QSqlQuery& q = Store.Run(QStringLiteral("SELECT \"UserRole\", \"DeniedRolesUI\" FROM \"UserX\" WHERE \"Id\" = ?"), {Session->UserXId});
    if (q.next()) {
        FRole = q.value(0).toString();
        FDeniedRolesUI = q.value(1).toString();
    }
    q.finish();
    const QString effective = TSysVarPermissions::EffectiveDeniedRolesUI(FDeniedRolesUI, FRole);
    ReportUnreadableList(Session->UserXId, "screens", effective);
    FDeniedScreens = TSysVarPermissions::DeniedIds(effective);
}

QString TCallContext::Role() {
    ReadLogin();
    return FRole;
}

QString TCallContext::DeniedRolesUI() {
    ReadLogin();
    return FDeniedRolesUI;
}

bool TCallContext::IsManager() { return IsStaff() && Role() == QLatin1String("manager"); }

bool TCallContext::IsSupport() const { return IsStaff() && TSysDeployment::GetInstance().IsSupportLogin(Session->Email); }

bool IsAccessGatewayAddress(const QString& aEmail) {
    const QString email = aEmail.trimmed();
    if (email.isEmpty()) return false;
    const QString logins = TSysDeployment::GetInstance().Value(QStringLiteral("AccessGatewayLogins"));
    for (const QString& l : logins.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts))
        if (l.compare(email, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool TCallContext::IsAccessGateway() const {
    // The gateway is the company's login of no person that the deployment
    // names: a login of someone's that came to hold the address is not it
    // (the save refuses that, and an older store may still hold one).
    if (!Session || Session->Kind != TCallerKind::Other || Session->EntityId > 0) return false;
    return IsAccessGatewayAddress(Session->Email);
}

bool TCallContext::ScreenAllowed(quint16 aPermission) {
    if (!IsStaff()) return false;
    ReadLogin();
    return !FDeniedScreens.Contains(aPermission);
}

const TClassMeta* TCallContext::PartyClassOf(qint64 aEntityId) {
    if (aEntityId <= 0) return nullptr;
    if (const auto it = FParties.constFind(aEntityId); it != FParties.cend()) return *it;
    TServerStore::TTrusted trusted(Store);
    const TClassMeta* cls = PartyClass(Store, aEntityId);
    FParties.insert(aEntityId, cls);
    return cls;
}

bool TCallContext::HoldsAnyScreen() {
    if (!IsStaff()) return false;
    ReadLogin();
    static const auto catalogue = TPermissionCatalogue::Catalogue();
    for (const auto& item : catalogue)
        if (!FDeniedScreens.Contains(item.Id)) return true;
    return false;
}

void TCallContext::ReadClubs() {
    if (FClubsRead) return;
    FClubsRead = true;
    if (!IsStaff()) return;
    TServerStore::TTrusted trusted(Store);
    QString denied;
    qint64 company = 0;
    {
        QSqlQuery& q = Store.Run(QStringLiteral("SELECT COALESCE(u.\"DeniedClubsUI\", ''), COALESCE(home.\"CompanyId\", 0) FROM \"UserX\" u "
                                                "LEFT JOIN \"Entity\" e ON e.\"Id\" = u.\"EntityId\" "
                                                "LEFT JOIN \"Club\" home ON home.\"Id\" = e.\"ClubId\" WHERE u.\"Id\" = ?"),
                                 {Session->UserXId});
        if (q.next()) {
            denied = q.value(0).toString();
            company = q.value(1).toLongLong();
        }
        q.finish();
    }
    ReportUnreadableList(Session->UserXId, "clubs", denied);
    const TDeniedIds deniedIds = TSysVarPermissions::DeniedIds(denied);
    QSqlQuery& q = Store.Run(QStringLiteral("SELECT \"Id\", COALESCE(\"CompanyId\", 0) FROM \"Club\" ORDER BY \"Id\""));
    while (q.next()) {
        const qint64 club = q.value(0).toLongLong();
        if (deniedIds.Contains(club) || (company > 0 && q.value(1).toLongLong() != company)) FDeniedClubs << club;
    }
    q.finish();
}

bool TCallContext::ClubDenied(qint64 aClubId) {
    if (aClubId <= 0) return false;
    ReadClubs();
    return FDeniedClubs.contains(aClubId);
}

QList<qint64> TCallContext::DeniedClubs() {
    ReadClubs();
    return FDeniedClubs;
}

bool TCallContext::DeniesSomeClub() {
    ReadClubs();
    return !FDeniedClubs.isEmpty();
}

namespace {

EServerReply Refusal(const QString& aWhy) { return EServerReply(403, QStringLiteral("Acesso negado: %1").arg(aWhy)); }

bool IsOwn(const TAccessRule& aRule, const TCallContext& c) {
    if (aRule.Own() == TAccessRule::TOwn::None || !c.Session || aRule.OwnArg() >= c.Args.size()) return false;
    const TArg& a = c.Arg(aRule.OwnArg());
    if (a.Null) return false;
    switch (aRule.Own()) {
    case TAccessRule::TOwn::Entity: return c.Session->EntityId > 0 && a.Int == c.Session->EntityId;
    case TAccessRule::TOwn::Login: return a.Int == c.Session->UserXId;
    case TAccessRule::TOwn::Email: return !a.Text.trimmed().isEmpty() && a.Text.trimmed().compare(c.Session->Email, Qt::CaseInsensitive) == 0;
    case TAccessRule::TOwn::None: break;
    }
    return false;
}

void RequireStaff(TCallContext& c) {
    if (!c.IsStaff())
        throw Refusal(c.Session && c.Session->Kind == TCallerKind::Member
                          ? QStringLiteral("a aplicação de sócios só tem acesso aos dados do próprio sócio.")
                          : QStringLiteral("operação reservada a colaboradores."));
}

QString CaptionOf(quint16 aPermission) {
    const QString caption = TPermissionCatalogue::Caption(aPermission);
    return QStringLiteral("\"%1\"").arg(caption.isEmpty() ? QString::number(aPermission) : caption);
}

}  // namespace

void RequireScreen(TCallContext& c, quint16 aPermission) {
    RequireStaff(c);
    if (!c.ScreenAllowed(aPermission)) throw Refusal(QStringLiteral("o seu perfil não tem a permissão %1.").arg(CaptionOf(aPermission)));
}

void RequireManager(TCallContext& c) {
    RequireStaff(c);
    if (!c.IsManager()) throw Refusal(QStringLiteral("operação reservada a gestores."));
}

void CheckAccess(const TAccessRule& aRule, TCallContext& c) {
    using TWho = TAccessRule::TWho;
    if (aRule.Who() == TWho::Anyone || aRule.Who() == TWho::Session || IsOwn(aRule, c)) return;
    switch (aRule.Who()) {
    case TWho::BackOffice: RequireStaff(c); break;
    case TWho::Working:
        RequireStaff(c);
        if (!c.HoldsAnyScreen()) throw Refusal(QStringLiteral("o seu perfil não tem permissão para nenhum ecrã."));
        break;
    case TWho::Screen: RequireScreen(c, aRule.ScreenId()); break;
    case TWho::AnyScreen: {
        RequireStaff(c);
        const QList<quint16> screens = aRule.Screens();
        if (std::none_of(screens.begin(), screens.end(), [&](quint16 s) { return c.ScreenAllowed(s); })) {
            QStringList captions;
            for (quint16 s : screens) captions << CaptionOf(s);
            throw Refusal(QStringLiteral("o seu perfil não tem nenhuma das permissões %1.").arg(captions.join(QStringLiteral(", "))));
        }
        break;
    }
    case TWho::Manager:
        RequireManager(c);
        if (aRule.ScreenId()) RequireScreen(c, aRule.ScreenId());
        break;
    case TWho::Support:
        RequireStaff(c);
        if (!c.IsSupport()) throw Refusal(QStringLiteral("operação reservada ao suporte."));
        break;
    case TWho::Nobody: throw Refusal(QStringLiteral("operação não permitida."));
    case TWho::Anyone:
    case TWho::Session: break;
    }
    if (aRule.EveryClubRefusal() && c.DeniesSomeClub()) throw Refusal(QString::fromUtf8(aRule.EveryClubRefusal()));
}

bool Allows(const TAccessRule& aRule, TCallContext& c) {
    using TWho = TAccessRule::TWho;
    if (aRule.EveryClubRefusal() && c.DeniesSomeClub()) return false;
    switch (aRule.Who()) {
    case TWho::Anyone: return true;
    case TWho::Session: return bool(c.Session);
    case TWho::BackOffice: return c.IsStaff();
    case TWho::Working: return c.HoldsAnyScreen();
    case TWho::Screen: return c.ScreenAllowed(aRule.ScreenId());
    case TWho::AnyScreen: {
        const QList<quint16> screens = aRule.Screens();
        return std::any_of(screens.begin(), screens.end(), [&](quint16 s) { return c.ScreenAllowed(s); });
    }
    case TWho::Manager: return c.IsManager() && (!aRule.ScreenId() || c.ScreenAllowed(aRule.ScreenId()));
    case TWho::Support: return c.IsSupport();
    case TWho::Nobody: return false;
    }
    return false;
}
