#pragma once
// One stand-in server per test process, started in-process on an ephemeral
// loopback port with a small demo company, and a fixture that points the
// client's connection settings and login session at it.

#include "Rest.Client.h"
#include "Rest.Connection.h"
#include "Rest.Proxy.h"
#include "Server.Http.h"
#include "Server.Service.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "Sys.SignIn.h"
#include "SysVarRestConnection.h"

#include <gtest/gtest.h>

namespace ServerTest {

inline const QString kAccount = QStringLiteral("1234");

// The server of this process (started on first use, stopped after the last test).
TVantorServerThread& Server();
// Its database file, its update folder, its file-explorer folder and the folder of the mail it sends.
QString DatabaseFile();
QString UpdateFolder();
QString FilesFolder();
QString OutboxFolder();

// Runs SQL on the server's thread and returns the first column of the first row.
QVariant ScalarOnServer(const QString& aSql, const QVariantList& aValues = {});

class TServerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Signs the session in with a demo login and returns a connection that carries it.
    std::unique_ptr<TRestConnection> SignedIn(const QString& aLogin = QStringLiteral("gestor@demo.vantor"));
    // A call of any method text with the given path values, as the call layer sends it.
    static TJSONValue RawCall(TRestConnection& aModule, const QString& aVerb, const QString& aText,
                              const QStringList& aPathValues = {});
};

}  // namespace ServerTest
