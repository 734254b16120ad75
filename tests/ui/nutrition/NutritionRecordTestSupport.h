#pragma once
// What the tests of the member's nutrition record share: the stand-in
// signed in as the demo manager with the demo company and club, and a host
// that keeps every edit state an editor reports.

#include "DB.Schema.h"

#include "../ScreenSpies.h"
#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Client.Member.h"
#include "Frame.h"
#include "Frame.Nutrition.CRUD.h"
#include "NutritionRecord.Tabs.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "iView.Refresh.h"

#include <QList>
#include <QStringList>
#include <QPointer>
#include <QWidget>

#include <array>

#include <gtest/gtest.h>

namespace NutritionRecordTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

// The record's part as an editor sees it: told every edit state.
class TRecordStateHost : public QWidget, public iObserver {
public:
    void Update(TStateObj aStateObj) override { States << aStateObj; }
    QList<TStateObj> States;
};

// An editor of a record tab as the tests install it: it counts what the
// record asks of it and reports edit states the way an editor does.
class TFakeNutritionEditor : public TfrFrame {
public:
    TFakeNutritionEditor(QWidget* aParent, iObserver* aObserver) : TfrFrame(aParent), Observer(aObserver) {}
    void Report(TStateObj aState) {
        if (Observer) Observer->Update(aState);
    }
    iObserver* Observer;
    const TMember* Member = nullptr;
    int Refreshes = 0;
    QList<bool> Saves;
    int Cancels = 0;
    TDateTime Selected;
    TNutritionTabContext Context;
};

// Installs fake editors in every tab for the life of the object, then puts
// the program's makers back.
class TFakeNutritionTabs {
public:
    TFakeNutritionTabs() {
        for (int i = 0; i < NutritionRecordTabCount; ++i) {
            const auto tab = TNutritionRecordTab(i);
            FSaved[size_t(i)] = NutritionRecordTabs::TabMaker(tab);
            NutritionRecordTabs::SetTabMaker(tab, [this, i](const TNutritionTabContext& aContext) {
                auto* f = new TFakeNutritionEditor(aContext.Page, aContext.Observer);
                f->setObjectName(QStringLiteral("fake%1").arg(i));
                f->Context = aContext;
                Made[size_t(i)] = f;
                ++MadeCount[size_t(i)];
                TNutritionTabEditor e;
                e.Frame = f;
                e.RefreshFrame = [f](const TMember* aMember) {
                    f->Member = aMember;
                    ++f->Refreshes;
                };
                e.HasMemberSet = [f] { return f->Member != nullptr; };
                e.Save = [f](bool aSendNotify) {
                    f->Saves << aSendNotify;
                    f->Report(TStateObj::Unchanged);
                };
                e.CancelChanges = [f] {
                    ++f->Cancels;
                    f->Report(TStateObj::Unchanged);
                };
                if (TNutritionRecordTab(i) == TNutritionRecordTab::Assessment) e.SelectedDate = [f] { return f->Selected; };
                return e;
            });
        }
    }
    ~TFakeNutritionTabs() {
        for (int i = 0; i < NutritionRecordTabCount; ++i) NutritionRecordTabs::SetTabMaker(TNutritionRecordTab(i), FSaved[size_t(i)]);
    }
    TFakeNutritionEditor* Editor(TNutritionRecordTab aTab) const { return Made[size_t(aTab)]; }
    std::array<QPointer<TFakeNutritionEditor>, NutritionRecordTabCount> Made;
    std::array<int, NutritionRecordTabCount> MadeCount{};

private:
    std::array<TNutritionTabMaker, NutritionRecordTabCount> FSaved;
};

class TRecordStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        TStandInFixture::TearDown();
    }
    // A demo member by code (lives with the fixture's client).
    TMember* DemoMember(const char* aCode) { return FMembers.GetByCustomerCode(QString::fromLatin1(aCode), true); }

private:
    TDBClientMember FMembers;
};

// The main window as the record sees it: it takes down what it is asked to open.
class TRecordOpener : public QWidget, public ScreenTest::TRecordingOpener, public iDestroyFrame {
public:
    void DestroyFrame(QWidget*) override {}
};

// A demo member's record as the program's factory makes it, in a host of
// the main window's size, its first reads done.
class TRecordOnScreen : public TRecordStandIn {
protected:
    void TearDown() override {
        delete FFrame.data();
        TRecordStandIn::TearDown();
    }
    TFrameNutritionCRUD* Open(const char* aCode) {
        auto* member = FArena.Make<TMember>();
        member->SetId(Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)})
                          .toLongLong());
        TScreenHost h;
        h.Container = &FHost;
        h.DestroyFrame = &FHost;
        h.Opener = &FHost;
        h.CreditsShortcut = [this](int aType) { FCredits << aType; };
        TScreenArgs a;
        a.SetRecord(member);
        FFrame = qobject_cast<TFrameNutritionCRUD*>(TScreenFactory::Find(QStringLiteral("TFrameNutritionCRUD"))->Make(h, a));
        EXPECT_TRUE(FFrame);
        if (!FFrame) return nullptr;
        FHost.resize(1366, 720);
        FFrame->resize(1366, 720);
        FHost.show();
        EXPECT_TRUE(WaitForTasks());
        EXPECT_NE(FFrame->MemberId(), 0);
        return FFrame;
    }
    TRecordOpener FHost;
    QPointer<TFrameNutritionCRUD> FFrame;
    // The message types the host's credits shortcut was asked for.
    QList<int> FCredits;
    TObjectArena FArena;
};

}  // namespace NutritionRecordTest
