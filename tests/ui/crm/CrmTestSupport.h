#pragma once
// The sales screens against the stand-in server: the settings point at the
// demo club, prospects are found by name or made for one test, and SQL runs
// on the server's own connection when a test needs a state the screens
// cannot make (a member saved for a prospect, a failing table).

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Client.Prospec.h"
#include "DB.Schema.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"

#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

namespace CrmTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

class TCrmStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FRows = std::make_unique<DCTest::TDemoRows>();
        ASSERT_NE(FRows->Club(), nullptr);
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetClubId(int(FRows->Club()->Id()));
        settings.SetClubName(FRows->Club()->Name());
    }
    void TearDown() override {
        ASSERT_TRUE(WaitForTasks());
        FRows.reset();
        TStandInFixture::TearDown();
    }


    // A demo prospect by its name.
    static qint64 ProspecIdByName(const QString& aName) {
        return Scalar(QStringLiteral("SELECT p.\"Id\" FROM \"Prospec\" p JOIN \"Entity\" e ON e.\"Id\" = p.\"Id\" "
                                     "WHERE e.\"Name\" = ?"),
                      {aName})
            .toLongLong();
    }

    // A prospect of this test: open, in the demo club, with valid contacts.
    qint64 MakeProspec(const QString& aName, TProspectStatus aStatus = TProspectStatus::psOpen) {
        TObjectArena arena;
        auto* p = arena.Make<TProspec>();
        p->SetName(aName);
        p->SetEntityTypeId(int(TEntityType::etProspec));
        p->SetClubId(FRows->Club());
        p->SetEmail(QStringLiteral("prospect@exemplo.pt"));
        p->SetCellPhone(QStringLiteral("912345678"));
        TDBClientProspec client;
        const auto saved = client.SaveUpdateV2(p);
        EXPECT_TRUE(DCTest::Written(saved.get()));
        const qint64 id = saved ? saved->Id() : 0;
        if (aStatus == TProspectStatus::psWin) {
            EXPECT_TRUE(DCTest::Written(client.SetWin(qint32(id)).get()));
        }
        if (aStatus == TProspectStatus::psLost) {
            const qint64 reason =
                Scalar(QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 1 ORDER BY \"Id\"")).toLongLong();
            EXPECT_TRUE(DCTest::Written(client.SetLost(qint32(id), qint32(reason)).get()));
        }
        return id;
    }

    std::unique_ptr<DCTest::TDemoRows> FRows;
};

}  // namespace CrmTest
