#include "Server.Call.h"

#include "DB.JsonSerializer.h"
#include "DB.Json.Format.h"
#include "Server.Store.h"
#include "Sys.JsonWriter.h"
#include "Sys.Response.Test.h"

#include <QSqlQuery>

EServerReply BadRequest(const QString& aText) { return EServerReply(400, aText); }

QByteArray JsonString(const QString& aText) {
    QByteArray out;
    TJsonWriter::AppendString(out, aText);
    return out;
}

QByteArray JsonOf(const TDBObject* aObject) {
    if (!aObject) return QByteArrayLiteral("null");
    TDBJsonSerializer s(true);
    return s.ToJson(aObject).Text();
}

QByteArray JsonOfList(const QList<TDBObject*>& aObjects) {
    TDBList<TDBObject> list;
    for (TDBObject* o : aObjects) list.Add(o);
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
