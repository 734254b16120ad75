#pragma once
// The plans suites against the stand-in server: the settings point at the
// demo company's first club; members, products and plans are found by
// their codes; SQL runs on the server's own connection where a test needs a
// state the screens cannot make (a row changed by someone else); the member
// editor as the program builds it, with the plans area's tabs.

#include "../ScreenStandIn.h"
#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Schema.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MyDialog.h"
#include "Frame.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Member.CRUD.h"

#include <QListView>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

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

// The member editor made by the screen factory in a container of its own,
// as a tab of the main window holds it: what it asks the main window for is
// taken down, its closes counted.
class TMemberEditorStandIn : public TPlansStandIn {
protected:
    void TearDown() override {
        CloseEditors();
        TPlansStandIn::TearDown();
    }
    void CloseEditors() { FContainers.clear(); }
    // The editor of the member (of a new one for 0), loaded.
    TFrameMemberCRUD* Editor(qint64 aId) {
        TScreenHost host;
        host.DestroyFrame = &FDestroy;
        host.Opener = &FOpener;
        host.SetTitle = [](const QString&) {};
        TMember record;
        record.SetId(aId);
        TScreenArgs args;
        if (aId != 0) args.SetRecord(&record);
        FContainers.push_back(std::make_unique<QWidget>());
        auto* e = ScreenTest::MakeInContainer<TFrameMemberCRUD>(QStringLiteral("TFrameMemberCRUD"), host, args, *FContainers.back());
        if (e) {
            EXPECT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }) && WaitForTasks());
        }
        return e;
    }
    // Makes current the first row of the list that starts with aStartsWith.
    static void Pick(QListView* aList, const QString& aStartsWith) {
        for (int r = 0; r < aList->model()->rowCount(); ++r)
            if (aList->model()->index(r, 0).data().toString().startsWith(aStartsWith)) {
                aList->setCurrentIndex(aList->model()->index(r, 0));
                return;
            }
        QStringList offered;
        for (int r = 0; r < aList->model()->rowCount(); ++r) offered << aList->model()->index(r, 0).data().toString();
        ADD_FAILURE() << aStartsWith.toStdString() << " not among " << offered.join(QStringLiteral(" | ")).toStdString();
    }

    ScreenTest::TRecordingOpener FOpener;
    ScreenTest::TCloser FDestroy;

private:
    std::vector<std::unique_ptr<QWidget>> FContainers;
};

// The text of a frame's popup, empty when none is open.
inline QString PopupText(const TfrFrame& aFrame, TfrFrame::TBasePopup aPopup) {
    return aFrame.IsPopupOpen(aPopup) ? aFrame.Dialog(aPopup)->MessageInfo() : QString();
}

// The visible question of a frame with that title; none when there is none.
// Searched in the frame's window: a question too large for the part of the
// frame in sight opens over the nearest widget around it that holds it.
inline TFrameMyDialog* Question(const QWidget& aFrame, const QString& aTitle) {
    for (TFrameMyDialog* d : aFrame.window()->findChildren<TFrameMyDialog*>())
        if (d->isVisible() && d->Title() == aTitle) return d;
    return nullptr;
}

}  // namespace PlansTest
