#pragma once
// What the screen suites against the stand-in server share: a fixture that
// opens screens as the program's factory makes them, keeps them until the
// test ends, hears the broadcasts and counts the closes (ScreenSpies.h), and
// resets the session's permissions after each test.

#include "ScreenSpies.h"
#include "framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "Frame.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.Connection.h"

#include <QList>
#include <QSize>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ScreenTest {

class TScreenStandIn : public DCTest::TStandInFixture {
protected:
    void TearDown() override {
        EXPECT_TRUE(FrameworkTest::WaitForTasks());
        FFrames.clear();
        FSpy.reset();
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        EXPECT_TRUE(FrameworkTest::WaitForTasks());
        TStandInFixture::TearDown();
    }
    // The screen aScreen as the factory makes it for aHost (its closer is
    // FCloser) and aArgs, at aSize, shown, its first jobs back.
    template <typename TFrame>
    TFrame* OpenScreen(const char* aScreen, TScreenHost aHost, const TScreenArgs& aArgs, QSize aSize) {
        const TScreenEntry* entry = TScreenFactory::Find(QString::fromLatin1(aScreen));
        EXPECT_TRUE(entry) << aScreen;
        if (!entry) return nullptr;
        aHost.DestroyFrame = &FCloser;
        auto* f = dynamic_cast<TFrame*>(entry->Make(aHost, aArgs));
        EXPECT_TRUE(f) << aScreen;
        if (!f) return nullptr;
        FFrames.emplace_back(f);
        f->resize(aSize);
        f->show();
        EXPECT_TRUE(FrameworkTest::WaitForTasks());
        return f;
    }
    // A list screen, shown, that records the broadcasts from now on.
    TListSpy& Listen() {
        FSpy = std::make_unique<TListSpy>();
        FSpy->show();
        return *FSpy;
    }
    // The session's denied permissions (ids or tokens); reset after the test.
    static void Deny(const QString& aIds) { TSysConnection::GetInstance().SetDeniedRolesUI(aIds); }

    TCloser FCloser;
    std::vector<std::unique_ptr<QWidget>> FFrames;
    std::unique_ptr<TListSpy> FSpy;
};

}  // namespace ScreenTest
