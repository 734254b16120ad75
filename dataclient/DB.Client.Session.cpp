/*
 * Forwards two session requests to the server's proxy class when its header exists at build time;
 * otherwise both methods throw EConfigError.
 */
#include "DB.Client.Session.h"

#include "Rest.Connection.h"
#include "Sys.Connection.h"

#if __has_include("Rest.Proxy.TSMSession.h")
#include "Rest.Proxy.TSMSession.h"
#define VANTOR_HAS_SESSION_PROXY 1
#endif

#ifndef VANTOR_HAS_SESSION_PROXY
namespace {
// Being noreturn, it lets the value-returning methods below end without a return statement.
[[noreturn]] void noSessionClass() {
    throw EConfigError(QStringLiteral("A classe de sessões do servidor não está disponível."));
}
}  // namespace
#endif

bool TDBClientSession::Delete(const QString& Session) {
#ifdef VANTOR_HAS_SESSION_PROXY
    // The local module must stay alive until the proxy call has returned.
    auto module = TSysConnection::GetInstance().RestInitialize();
    return module->Proxy<TSMSessionClient>()->Delete(EncodeStringParameter(Session));
#else
    Q_UNUSED(Session);
    noSessionClass();
#endif
}

TDateTime TDBClientSession::GetSessionDateTime() {
#ifdef VANTOR_HAS_SESSION_PROXY
    auto module = TSysConnection::GetInstance().RestInitialize();
    return module->Proxy<TSMSessionClient>()->GetSessionDateTime();
#else
    noSessionClass();
#endif
}
