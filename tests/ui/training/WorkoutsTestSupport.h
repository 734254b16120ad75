#pragma once
// The exercise library and template suites against the stand-in server:
// the screens as the program's factory makes them, a closer that counts, a
// list that records the refresh broadcasts, the session's permissions reset
// after each test, and the demo catalogue's rows by name.

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"

#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace WorkoutsTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;
using TWktPopup = TfrFrame::TBasePopup;

class TWorkoutsListSpy : public QWidget, public iRefreshGenericSearch {
public:
    struct TNotice {
        TSearchType Type;
        int Id;
        QString Table;
        TSearchUpdateType Update;
    };
    QList<TNotice> Notices;
    void RefreshGenericSearch(TSearchType aType, int aId, const QString& aTable, TSearchUpdateType aUpdate) override {
        Notices << TNotice{aType, aId, aTable, aUpdate};
    }
};

class TWorkoutsCloser : public iDestroyFrame {
public:
    int Count = 0;
    void DestroyFrame(QWidget*) override { ++Count; }
};

class TWorkoutsStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        auto& s = TSysVarSettingsVantor::GetInstance();
        const qint64 club = FirstClubId();
        s.SetClubId(int(club));
        s.SetClubName(Scalar(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {club}).toString());
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        FFrames.clear();
        FSpy.reset();
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        EXPECT_TRUE(WaitForTasks());
        TStandInFixture::TearDown();
    }
    // The screen as the program makes it, shown, its first jobs back.
    template <typename TFrame>
    TFrame* Open(const char* aScreen, TDBObject* aRecord = nullptr, const TScreenArgs& aArgs = {}) {
        const TScreenEntry* entry = TScreenFactory::Find(QString::fromLatin1(aScreen));
        EXPECT_TRUE(entry) << aScreen;
        if (!entry) return nullptr;
        TScreenHost host;
        host.DestroyFrame = &FCloser;
        host.FrameShortcut = [this](TDBObject* aObject) { Shortcuts << aObject; };
        TScreenArgs args = aArgs;
        if (aRecord) args.SetRecord(aRecord);
        auto* f = dynamic_cast<TFrame*>(entry->Make(host, args));
        EXPECT_TRUE(f) << aScreen;
        if (!f) return nullptr;
        FFrames.emplace_back(f);
        f->resize(1280, 760);
        f->show();
        EXPECT_TRUE(WaitForTasks());
        return f;
    }
    TWorkoutsListSpy& Listen() {
        FSpy = std::make_unique<TWorkoutsListSpy>();
        FSpy->show();
        return *FSpy;
    }
    static void Deny(const QString& aIds) { TSysConnection::GetInstance().SetDeniedRolesUI(aIds); }

    static qint64 FirstClubId() { return Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"Club\"")).toLongLong(); }
    static qint64 SecondClubId() {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1 OFFSET 1")).toLongLong();
    }
    static qint64 WktIdByName(const QString& aName) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Wkt\" WHERE \"Description\" = ?"), {aName}).toLongLong();
    }
    static qint64 TemplateIdByTitle(const QString& aTitle) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"WktPlan\" WHERE \"Title\" = ? AND \"Id\" IN (SELECT \"Id\" FROM \"WktPStd\")"),
                      {aTitle})
            .toLongLong();
    }
    static qint64 CountOf(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }

    // The open question of a frame with that title (nullptr: none).
    static TFrameMyDialog* Question(TfrFrame& aFrame, const QString& aTitle) {
        if (!aFrame.IsQuestionOpen()) return nullptr;
        for (TFrameMyDialog* d : aFrame.findChildren<TFrameMyDialog*>())
            if (d->Title() == aTitle && d->isVisibleTo(&aFrame)) return d;
        return nullptr;
    }
    static QString PopupText(TfrFrame& aFrame, TfrFrame::TBasePopup aPopup) {
        return aFrame.IsPopupOpen(aPopup) && aFrame.Dialog(aPopup) ? aFrame.Dialog(aPopup)->MessageInfo() : QString();
    }

    QList<TDBObject*> Shortcuts;
    TWorkoutsCloser FCloser;

private:
    std::vector<std::unique_ptr<QWidget>> FFrames;
    std::unique_ptr<TWorkoutsListSpy> FSpy;
};

}  // namespace WorkoutsTest
