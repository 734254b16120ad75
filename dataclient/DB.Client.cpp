#include "DB.Client.h"

TDBClient::TDBClient(TRestConnection* PRestInstance)
    : FGarbageCollector(std::make_unique<TGarbageCollector>()),
      FJsonSerializer(std::make_unique<TDBJsonSerializer>(false)),
      FRestInstance(PRestInstance) {}

TDBClient::~TDBClient() {
    // Serializers and the objects they decoded go; the connection module is the caller's.
    FJsonSerializer.reset();
    FGarbageCollector.reset();
}

TDBJsonSerializer* TDBClient::Serializer() {
    return FGarbageCollector->Add(std::make_unique<TDBJsonSerializer>(false));
}

QString TDBClient::EncodeStringParameter(const QString& aParam) {
    QString s = aParam;
    s.replace(QLatin1Char('%'), QLatin1Char(' '));
    return s;
}
