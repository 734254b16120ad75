// Apart from the unity batches: the server's headers clash with the
// data-client test fakes another unit of this suite uses.
#include "CashTestSupport.h"

#include "Rest.Connection.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.SignIn.h"

#include <QSqlQuery>

namespace CashTest {

void TCashStandIn::SignInAs(const QString& aLogin) {
    auto& session = TSysConnection::GetInstance();
    session.ResetForTests();
    TSysSignIn::GetInstance().Install();
    session.SetLogin(aLogin);
    session.SetPassword(TVantorService::DemoPassword());
    const std::unique_ptr<TRestConnection> first = session.RestInitialize();
    ASSERT_TRUE(session.IsLogged()) << aLogin.toStdString();
    FrameworkTest::UseDemoCompanyAndClub();
}

}  // namespace CashTest
