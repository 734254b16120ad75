#pragma once
// What the tests of recommendations, standard recommendations, tips and
// recipes share: the stand-in signed in as the demo manager (or another
// demo login), screens made through the program's factory, the refresh
// notices the editors send, and the questions and popups they open.

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Rest.Connection.h"
#include "Screen.Factory.h"
#include "Sys.Connection.h"
#include "Sys.SignIn.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "Server.Seed.h"
#include "iView.Refresh.h"

#include <QList>
#include <QToolButton>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace NutritionTipsTest {

using FrameworkTest::PopupText;
using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;
using TPopup = TfrFrame::TBasePopup;

// A top-level window that keeps every refresh notice, as the main window gets them.
class TNoticeListener : public QWidget, public iRefreshGenericSearch {
public:
    struct TNotice {
        TSearchType SearchType;
        int Id;
        QString TableName;
        TSearchUpdateType UpdateType;
    };
    void RefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName, TSearchUpdateType aUpdateType) override {
        Notices.append({aSearchType, aId, aTableName, aUpdateType});
    }
    QList<TNotice> Notices;
};

class TNutritionTipsFixture : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        ASSERT_TRUE(WaitForTasks());
        TStandInFixture::TearDown();
    }
    static void SignInAs(const QString& aLogin) {
        auto& session = TSysConnection::GetInstance();
        session.ResetForTests();
        TSysSignIn::GetInstance().Install();
        session.SetLogin(aLogin);
        session.SetPassword(DemoCompanyPassword());
        const std::unique_ptr<TRestConnection> first = session.RestInitialize();
        ASSERT_TRUE(session.IsLogged()) << aLogin.toStdString();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    static qint64 NutrioId() {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {QStringLiteral("Diana Nutricionista")});
    }
    static qint64 MemberId(const char* aCode) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)});
    }
    // A screen as the program makes it (the factory), shown offscreen.
    template <typename TFrame>
    std::unique_ptr<TFrame> Open(const QString& aScreen, TDBObject* aRecord = nullptr, std::function<void(TDBObject*)> aShortcut = {},
                                 std::function<void(const QString&)> aSetTitle = {}) {
        const TScreenEntry* entry = TScreenFactory::Find(aScreen);
        EXPECT_NE(entry, nullptr) << aScreen.toStdString();
        if (!entry) return nullptr;
        TScreenHost host;
        host.FrameShortcut = std::move(aShortcut);
        host.SetTitle = std::move(aSetTitle);
        TScreenArgs args;
        args.SetRecord(aRecord);
        std::unique_ptr<TFrame> f(dynamic_cast<TFrame*>(entry->Make(host, args)));
        EXPECT_NE(f, nullptr);
        if (f) {
            f->resize(1100, 720);
            f->show();
        }
        return f;
    }
    // The open question of a frame with the title (none: nullptr).
    static TFrameMyDialog* Question(QWidget* aFrame, const QString& aTitle) {
        for (TFrameMyDialog* d : aFrame->findChildren<TFrameMyDialog*>())
            if (d->isVisible() && d->Title() == aTitle) return d;
        return nullptr;
    }
};

}  // namespace NutritionTipsTest
