#pragma once
// The trainer's page suites: the stand-in fixture with the demo's company
// and club in the settings and the settings and rights restored after each
// test, the page built through the screen factory as the main window builds
// it, and a few readers of what the page shows.

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"
#include "Frame.MyDialog.h"
#include "Frame.Training.CRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace TrainingPageTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

class TTrainingPageStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        FNewCalendar = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled();
    }
    void TearDown() override {
        FPage.reset();
        EXPECT_TRUE(WaitForTasks(30000));
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(FNewCalendar);
        TStandInFixture::TearDown();
    }
    static qint64 MemberIdOf(const char* aCode) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)}).toLongLong();
    }
    // The page for a record (null: none), made by the factory and loaded.
    TFrameTrainingCRUD* Open(TDBObject* aRecord) {
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameTrainingCRUD"));
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        TScreenHost host;
        host.SetTitle = [this](const QString& aTitle) { FTitles << aTitle; };
        TScreenArgs args;
        args.SetRecord(aRecord);
        FPage.reset(dynamic_cast<TFrameTrainingCRUD*>(entry->Make(host, args)));
        EXPECT_NE(FPage, nullptr);
        if (!FPage) return nullptr;
        FPage->resize(1366, 768);
        FPage->show();
        EXPECT_TRUE(WaitUntil([this] { return FPage->IsLoaded() && TTaskRunner::Outstanding() == 0; }, 30000));
        return FPage.get();
    }
    // The text of the page's information popup, empty when none is open.
    static QString Info(const TfrFrame& aFrame) {
        return aFrame.IsPopupOpen(TfrFrame::TBasePopup::Info) ? aFrame.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo() : QString();
    }
    static void Deny(const QString& aRoles) { TSysConnection::GetInstance().SetDeniedRolesUI(aRoles); }
    static bool TabOn(const TFrameTrainingCRUD& aPage, int aTab) { return aPage.tcTraining()->isTabEnabled(aTab); }

    std::unique_ptr<TFrameTrainingCRUD> FPage;
    QStringList FTitles;

private:
    bool FNewCalendar = false;
};

}  // namespace TrainingPageTest
