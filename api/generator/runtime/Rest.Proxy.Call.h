#pragma once
// The one call path that every generated proxy method goes through: the
// generator emits a constant description per server method and a one-line
// method body, so that some 1,300 methods cost a table row each instead of a
// function body each.

#include "Rest.Client.h"

#include <cstddef>
#include <initializer_list>
#include <memory>

// One server method as its proxy describes it.
struct TProxyMethod {
    const char* RequestType;                // "GET" or "POST"
    const char* Text;                       // TSMClub.GetAll, or TSMClub."SaveUpdate" for a POST
    const TDSRestParameterMetaData* Meta;   // the inputs in order, the result last
    std::size_t Count;                      // inputs + 1
};

// One input of a call, as the proxy method received it. Texts and JSON values
// are referred to, not copied: the argument lives for the whole call.
class TProxyArg {
public:
    TProxyArg(qint32 aValue) : FKind(EKind::Int32) { FInt32 = aValue; }
    TProxyArg(qint64 aValue) : FKind(EKind::Int64) { FInt64 = aValue; }
    TProxyArg(bool aValue) : FKind(EKind::Boolean) { FBoolean = aValue; }
    TProxyArg(double aValue) : FKind(EKind::Double) { FDouble = aValue; }
    TProxyArg(TDateTime aValue) : FKind(EKind::DateTime) { FDateTime = aValue; }
    TProxyArg(const QString& aValue) : FKind(EKind::String) { FString = &aValue; }
    TProxyArg(const TJSONValue& aValue) : FKind(EKind::JSON) { FJson = &aValue; }

    // Sets the parameter value; a value of another type than the parameter's
    // raises EArgumentError (TDSRestValue's own check).
    void StoreIn(TDSRestValue& aValue) const;

private:
    enum class EKind { Int32, Int64, Boolean, Double, DateTime, String, JSON };
    EKind FKind;
    union {
        qint32 FInt32;
        qint64 FInt64;
        bool FBoolean;
        double FDouble;
        const QString* FString;
        const TJSONValue* FJson;
    };
    TDateTime FDateTime;
};

// Makes and prepares the method's command on its first call (kept in
// aCommand for the next), sets the inputs by ordinal, sends the request (with
// the request filter, if any, as its query) and gives the result parameter's
// value. Errors of the call layer propagate; the command stays prepared after
// a failure.
const TDSRestValue& ProxyExecute(TDSRestConnection* aConnection, std::unique_ptr<TDSRestCommand>& aCommand,
                                 const TProxyMethod& aMethod, std::initializer_list<TProxyArg> aArgs,
                                 const QString& ARequestFilter = QString());
// The same with inputs counted at run time (the data clients' call engine).
const TDSRestValue& ProxyExecute(TDSRestConnection* aConnection, std::unique_ptr<TDSRestCommand>& aCommand,
                                 const TProxyMethod& aMethod, const TProxyArg* aArgs, std::size_t aCount,
                                 const QString& ARequestFilter = QString());
// A cached twin, described by its method's description: the same steps on the
// twin's own command (its result a String), but the server keeps the answer
// in its result cache; the handle holds the path it answered.
std::shared_ptr<IDSRestCachedJSONValue> ProxyExecuteCache(TDSRestConnection* aConnection,
                                                          std::unique_ptr<TDSRestCommand>& aCommand,
                                                          const TProxyMethod& aMethod,
                                                          std::initializer_list<TProxyArg> aArgs,
                                                          const QString& ARequestFilter = QString());
