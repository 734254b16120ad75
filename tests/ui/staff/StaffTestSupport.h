#pragma once
// What the staff suites share: the stand-in signed in as the demo manager
// with the clubs of the sign-in loaded, the people and logins of the demo
// found by their e-mails, and the mails of the server's outbox.

#include "DB.Client.Club.h"
#include "DB.Schema.h"

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"

#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace StaffTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

class TStaffStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        FCompanyId = settings.CompanyId();
        settings.SetCompanyId(1);
        // The clubs of the sign-in, as the program loads them.
        TDBClientClub clubs;
        const auto all = clubs.GetAll(true);
        TClubListAnswer answer;
        if (all)
            for (const TClub* c : *all) answer.Clubs.append(c);
        TSysConnection& session = TSysConnection::GetInstance();
        session.LoadClubList(answer);
        // The demo company is the one signed in to: its clubs are open.
        const qint32 company = !answer.Clubs.isEmpty() && answer.Clubs.first()->CompanyId() ? qint32(answer.Clubs.first()->CompanyId()->Id()) : 1;
        settings.SetCompanyId(company);
        session.SetDeniedClubsUI(session.UserXDeniedClubsUI(), company);
        settings.SetDeniedRoleUIForImport(QStringLiteral("."));
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        TSysVarSettingsVantor::GetInstance().SetCompanyId(FCompanyId);
        TStandInFixture::TearDown();
    }
    static qint64 PersonOf(const QString& aEmail) {
        return Scalar(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {aEmail}).toLongLong();
    }
    static qint64 LoginId(const QString& aEmail) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {aEmail}).toLongLong();
    }
    static QString Stored(const char* aColumn, const QString& aEmail) {
        return Scalar(QStringLiteral("SELECT \"%1\" FROM \"UserX\" WHERE \"UserEmail\" = ?").arg(QLatin1String(aColumn)), {aEmail}).toString();
    }
    // The mails of the outbox that name aText.
    static QStringList MailsWith(const QString& aText) {
        QStringList out;
        QDirIterator it(Outbox(), {QStringLiteral("*.eml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString text = QString::fromUtf8(f.readAll());
            if (text.contains(aText)) out << text;
        }
        return out;
    }

private:
    int FCompanyId = 0;
};

// The signed-in user acts as a person of another class while it lives.
class TActingAs {
public:
    explicit TActingAs(const TClassMeta* aType) : FType(TSysConnection::GetInstance().EntityType()) {
        TSysConnection::GetInstance().SetEntityType(aType);
    }
    ~TActingAs() { TSysConnection::GetInstance().SetEntityType(FType); }

private:
    const TClassMeta* FType;
};

// The session denies these screens while it lives.
class TDenying {
public:
    explicit TDenying(const QString& aDenied) : FBefore(TSysConnection::GetInstance().DeniedRolesUI()) {
        TSysConnection::GetInstance().SetDeniedRolesUI(aDenied);
    }
    ~TDenying() { TSysConnection::GetInstance().SetDeniedRolesUI(FBefore); }

private:
    QString FBefore;
};

}  // namespace StaffTest
