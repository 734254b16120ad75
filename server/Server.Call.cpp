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

#include <QSqlQuery>

EServerReply BadRequest(const QString& aText) { return EServerReply(400, aText); }

QByteArray JsonString(const QString& aText) {
    QByteArray out;
    TJsonWriter::AppendString(out, aText);
    return out;
}

// An answer leaves out what its caller may not read (Server.Permissions.h).
QByteArray JsonOf(const TDBObject* aObject) {
    if (!aObject || !RedactForAnswer(const_cast<TDBObject*>(aObject))) return QByteArrayLiteral("null");
    TDBJsonSerializer s(true);
    return s.ToJson(aObject).Text();
}

QByteArray JsonOfList(const QList<TDBObject*>& aObjects) {
    TDBList<TDBObject> list;
    for (TDBObject* o : aObjects)
        if (RedactForAnswer(o)) list.Add(o);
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

void TCallContext::ReadLogin() {
    if (FLoginRead) return;
    FLoginRead = true;
    if (!Session) return;
    QSqlQuery& q = Store.Run(QStringLiteral("SELECT \"UserRole\", \"DeniedRolesUI\" FROM \"UserX\" WHERE \"Id\" = ?"), {Session->UserXId});
    if (q.next()) {
        FRole = q.value(0).toString();
        FDeniedRolesUI = q.value(1).toString();
    }
    q.finish();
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

bool ScreenDenied(TCallContext& c, quint16 aPermission) {
    return TSysVarPermissions::IsDenied(TSysVarPermissions::EffectiveDeniedRolesUI(c.DeniedRolesUI(), c.Role()), aPermission);
}

}  // namespace

void RequireScreen(TCallContext& c, quint16 aPermission) {
    RequireStaff(c);
    if (ScreenDenied(c, aPermission)) {
        const QString caption = TPermissionCatalogue::Caption(aPermission);
        throw Refusal(QStringLiteral("o seu perfil não tem a permissão \"%1\".").arg(caption.isEmpty() ? QString::number(aPermission) : caption));
    }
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
    case TWho::Screen: RequireScreen(c, aRule.ScreenId()); break;
    case TWho::Manager: RequireManager(c); break;
    case TWho::Support:
        RequireStaff(c);
        if (!c.IsSupport()) throw Refusal(QStringLiteral("operação reservada ao suporte."));
        break;
    case TWho::Nobody: throw Refusal(QStringLiteral("operação não permitida."));
    case TWho::Anyone:
    case TWho::Session: break;
    }
}

bool Allows(const TAccessRule& aRule, TCallContext& c) {
    using TWho = TAccessRule::TWho;
    switch (aRule.Who()) {
    case TWho::Anyone: return true;
    case TWho::Session: return bool(c.Session);
    case TWho::BackOffice: return c.IsStaff();
    case TWho::Screen: return c.IsStaff() && !ScreenDenied(c, aRule.ScreenId());
    case TWho::Manager: return c.IsManager();
    case TWho::Support: return c.IsSupport();
    case TWho::Nobody: return false;
    }
    return false;
}
