#pragma once
// The plans suites against the stand-in server: the settings point at the
// demo company's first club; members, products and plans are found by
// their codes; SQL runs on the server's own connection where a test needs a
// state the screens cannot make (a row changed by someone else).

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Member.CRUD.h"

#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

namespace PlansTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

class TPlansStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        FClubId = settings.ClubId();
        FCompanyId = settings.CompanyId();
        FAllClubs = settings.DirectDebitLoadAllCustomers();
        settings.SetCompanyId(1);
        settings.SetClubId(int(Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"Club\"")).toLongLong()));
        settings.SetDirectDebitLoadAllCustomers(false);
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetClubId(FClubId);
        settings.SetCompanyId(FCompanyId);
        settings.SetDirectDebitLoadAllCustomers(FAllClubs);
        TStandInFixture::TearDown();
    }

    static qint64 ProductId(const char* aCode) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ?"), {QString::fromLatin1(aCode)}).toLongLong();
    }
    static qint64 MemberId(const char* aCode) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)}).toLongLong();
    }
    static qint64 ClubId() { return TSysVarSettingsVantor::GetInstance().ClubId(); }
    // A new member of the club, saved as the editor saves one.
    static qint64 NewMember(const QString& aName) {
        TViewModelMemberCRUD vm;
        vm.NewMember();
        vm.Member()->SetName(aName);
        vm.Member()->SetEmail(QStringLiteral("planos@exemplo.pt"));
        vm.Member()->SetCellPhone(QStringLiteral("912345678"));
        bool done = false;
        bool ok = false;
        QString message;
        vm.SaveUpdateAndReload(TDateTime::Today(), nullptr, 0, 0, false, [&](bool aSuccess, const QString& aMessage) {
            done = true;
            ok = aSuccess;
            message = aMessage;
        });
        EXPECT_TRUE(WaitUntil([&] { return done; }, 20000));
        EXPECT_TRUE(ok) << message.toStdString();
        return vm.Member() ? vm.Member()->Id() : 0;
    }
    static qint64 PendingCount(qint64 aMemberId, int aStatus) {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PenProd\" WHERE \"MemberId\" = ? AND \"PenProdStatusId\" = ?"), {aMemberId, aStatus})
            .toLongLong();
    }

    int FClubId = 0;
    int FCompanyId = 0;
    bool FAllClubs = false;
};

// The text of a frame's popup, empty when none is open.
inline QString PopupText(const TfrFrame& aFrame, TfrFrame::TBasePopup aPopup) {
    return aFrame.IsPopupOpen(aPopup) ? aFrame.Dialog(aPopup)->MessageInfo() : QString();
}

// The visible question of a frame with that title; none when there is none.
inline TFrameMyDialog* Question(const QWidget& aFrame, const QString& aTitle) {
    for (TFrameMyDialog* d : aFrame.findChildren<TFrameMyDialog*>())
        if (d->isVisible() && d->Title() == aTitle) return d;
    return nullptr;
}

}  // namespace PlansTest
