#include "Rest.Proxy.Call.h"

#include <vector>

void TProxyArg::StoreIn(TDSRestValue& aValue) const {
    switch (FKind) {
    case EKind::Int32: aValue.SetInt32(FInt32); break;
    case EKind::Int64: aValue.SetInt64(FInt64); break;
    case EKind::Boolean: aValue.SetBoolean(FBoolean); break;
    case EKind::Double: aValue.SetDouble(FDouble); break;
    case EKind::DateTime: aValue.SetAsDateTime(FDateTime); break;
    case EKind::String: aValue.SetWideString(*FString); break;
    case EKind::JSON: aValue.SetJSONValue(*FJson); break;
    }
}

namespace {

// Refuses a description that does not fit its call, makes and prepares the
// command on the first call and binds the inputs; the caller runs it. A
// twin's list is its method's with a String result (the path of the cached
// answer), made here rather than generated twice.
TDSRestParameterList& Bound(TDSRestConnection* aConnection, std::unique_ptr<TDSRestCommand>& aCommand,
                            const TProxyMethod& aMethod, const TProxyArg* aArgs, std::size_t aCount, bool aTwin) {
    // A description that does not fit its method is a generator fault: refuse
    // it before anything is made or sent.
    if (aMethod.Count == 0 || aCount != aMethod.Count - 1)
        throw EArgumentError(QStringLiteral("O método %1 recebeu %2 valores em vez de %3.")
                                 .arg(QLatin1String(aMethod.Text))
                                 .arg(aCount)
                                 .arg(aMethod.Count == 0 ? 0 : aMethod.Count - 1));
    if (!aCommand) {
        auto command = aConnection->CreateCommand();
        command->SetRequestType(QLatin1String(aMethod.RequestType));
        command->SetText(QString::fromLatin1(aMethod.Text));
        if (aTwin) {
            std::vector<TDSRestParameterMetaData> meta(aMethod.Meta, aMethod.Meta + aMethod.Count - 1);
            meta.push_back({"", TDBXParameterDirections::ReturnParameter, TDBXDataTypes::WideStringType, "String"});
            command->Prepare(meta.data(), meta.size());
        } else {
            command->Prepare(aMethod.Meta, aMethod.Count);
        }
        aCommand = std::move(command);
    }
    TDSRestParameterList& params = aCommand->Parameters();
    for (std::size_t i = 0; i < aCount; ++i) aArgs[i].StoreIn(params.GetParameterByOrdinal(int(i))->Value());
    return params;
}

}  // namespace

const TDSRestValue& ProxyExecute(TDSRestConnection* aConnection, std::unique_ptr<TDSRestCommand>& aCommand,
                                 const TProxyMethod& aMethod, std::initializer_list<TProxyArg> aArgs,
                                 const QString& ARequestFilter) {
    return ProxyExecute(aConnection, aCommand, aMethod, aArgs.begin(), aArgs.size(), ARequestFilter);
}

const TDSRestValue& ProxyExecute(TDSRestConnection* aConnection, std::unique_ptr<TDSRestCommand>& aCommand,
                                 const TProxyMethod& aMethod, const TProxyArg* aArgs, std::size_t aCount,
                                 const QString& ARequestFilter) {
    TDSRestParameterList& params = Bound(aConnection, aCommand, aMethod, aArgs, aCount, false);
    aCommand->Execute(ARequestFilter);
    return params.GetParameterByOrdinal(int(aCount))->Value();
}

std::shared_ptr<IDSRestCachedJSONValue> ProxyExecuteCache(TDSRestConnection* aConnection,
                                                          std::unique_ptr<TDSRestCommand>& aCommand,
                                                          const TProxyMethod& aMethod,
                                                          std::initializer_list<TProxyArg> aArgs,
                                                          const QString& ARequestFilter) {
    TDSRestParameterList& params = Bound(aConnection, aCommand, aMethod, aArgs.begin(), aArgs.size(), true);
    aCommand->ExecuteCache(ARequestFilter);
    return std::make_shared<TDSRestCachedJSONValue>(params.GetParameterByOrdinal(int(aArgs.size()))->Value().GetString());
}
