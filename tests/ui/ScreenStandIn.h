#pragma once
// What the screen suites against the stand-in server share: a fixture that
// opens screens as the program's factory makes them, keeps them until the
// test ends, hears the broadcasts and counts the closes (ScreenSpies.h), and
// resets the session's permissions after each test; and a screen made in a
// container as the main window's tabs hold one.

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

// A screen as the factory makes it for a tab of the main window: inside
// aContainer, both at 1366 x 768, the container shown. Null, with a failure,
// when the factory has no such screen or makes another class.
template <typename TFrame>
TFrame* MakeInContainer(const QString& aScreen, TScreenHost aHost, const TScreenArgs& aArgs, QWidget& aContainer) {
    const TScreenEntry* entry = TScreenFactory::Find(aScreen);
    EXPECT_NE(entry, nullptr) << aScreen.toStdString();
    if (!entry) return nullptr;
    aContainer.resize(1366, 768);
    aHost.Container = &aContainer;
    auto* f = dynamic_cast<TFrame*>(entry->Make(aHost, aArgs));
    EXPECT_NE(f, nullptr) << aScreen.toStdString();
    if (f) f->resize(1366, 768);
    aContainer.show();
    return f;
}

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
