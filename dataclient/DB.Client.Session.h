#pragma once
// Data client of the server's session class.

#include "DB.Client.h"
#include "Sys.DateTime.h"

class TDBClientSession : public TDBClient {
public:
    using TDBClient::TDBClient;

    // Ends a server session; each call uses a new connection of the login session.
    bool Delete(const QString& Session);
    TDateTime GetSessionDateTime();
};
