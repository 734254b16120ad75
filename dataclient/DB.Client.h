#pragma once
// Base of every data client: a collector for the helper objects of its
// operations, a serializer of its own and, optionally, a connection module
// given by the caller (not owned).
//
// An operation: take a connection module from the login session (or use
// RestInstance), encode arguments with Serializer(), call the proxy, decode
// the answer with Serializer(), free the module in every case. Decoded
// objects live until the data client is freed.

#include "DB.JsonSerializer.h"
#include "Garbage.Collector.h"

#include <QString>
#include <memory>

class TRestConnection;

class TDBClient {
public:
    explicit TDBClient(TRestConnection* PRestInstance = nullptr);
    virtual ~TDBClient();
    TDBClient(const TDBClient&) = delete;
    TDBClient& operator=(const TDBClient&) = delete;

    TGarbageCollector& GarbageCollector() { return *FGarbageCollector; }
    TRestConnection* RestInstance() const { return FRestInstance; }
    TDBJsonSerializer& JsonSerializer() { return *FJsonSerializer; }

    // A new client-side serializer that the data client owns from now on.
    TDBJsonSerializer* Serializer();
    // Every "%" becomes a blank: the server's URL decoding would misread it.
    static QString EncodeStringParameter(const QString& aParam);

private:
    std::unique_ptr<TGarbageCollector> FGarbageCollector;
    std::unique_ptr<TDBJsonSerializer> FJsonSerializer;
    TRestConnection* FRestInstance;
};
