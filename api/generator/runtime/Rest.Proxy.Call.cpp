#include "Rest.Proxy.Call.h"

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

const TDSRestValue& ProxyExecute(TDSRestConnection* aConnection, std::unique_ptr<TDSRestCommand>& aCommand,
                                 const TProxyMethod& aMethod, std::initializer_list<TProxyArg> aArgs) {
    return ProxyExecute(aConnection, aCommand, aMethod, aArgs.begin(), aArgs.size());
}

const TDSRestValue& ProxyExecute(TDSRestConnection* aConnection, std::unique_ptr<TDSRestCommand>& aCommand,
                                 const TProxyMethod& aMethod, const TProxyArg* aArgs, std::size_t aCount) {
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
        command->Prepare(aMethod.Meta, aMethod.Count);
        aCommand = std::move(command);
    }
    TDSRestParameterList& params = aCommand->Parameters();
    int ordinal = 0;
    for (std::size_t i = 0; i < aCount; ++i) aArgs[i].StoreIn(params.GetParameterByOrdinal(ordinal++)->Value());
    aCommand->Execute();
    return params.GetParameterByOrdinal(ordinal)->Value();
}
