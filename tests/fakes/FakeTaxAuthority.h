#pragma once
// The tax authority's SAF-T reception on loopback: it takes a zipped file
// posted with the portal's user and password (HTTP Basic) and the operation
// ("X-Saft-Operation": validate or submit), and answers in text as the
// portal does. One user and password are accepted; anything else is 401.

#include "FakeHttpServer.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

class FakeTaxAuthority {
public:
    static constexpr const char* User = "509999990/1";
    static constexpr const char* Password = "segredo-AT";

    FakeTaxAuthority();
    // The server's thread ends before the state its answers read goes.
    ~FakeTaxAuthority() { FServer.Stop(); }
    bool Start();
    QString Url() const;

    struct TReceived {
        QByteArray Operation;
        QByteArray User;
        qsizetype Bytes = 0;
        bool Zip = false;  // the body starts as a zip archive does
    };
    int Count() const;
    TReceived Last() const;

private:
    FakeHttpServer FServer;
    mutable QMutex FMutex;
    int FCount = 0;
    TReceived FLast;
};
