#pragma once
// The exercise library and template suites against the stand-in server:
// the screens as the program's factory makes them, a closer that counts, a
// list that records the refresh broadcasts, the session's permissions reset
// after each test, and the demo catalogue's rows by name.

#include "../ScreenStandIn.h"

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

using TWorkoutsListSpy = ScreenTest::TListSpy;
using TWorkoutsCloser = ScreenTest::TCloser;

class TWorkoutsStandIn : public ScreenTest::TScreenStandIn {
protected:
    void SetUp() override {
        TScreenStandIn::SetUp();
        auto& s = TSysVarSettingsVantor::GetInstance();
        const qint64 club = FirstClubId();
        s.SetClubId(int(club));
        s.SetClubName(Scalar(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {club}).toString());
    }
    // The screen as the program makes it (links open through Shortcuts).
    template <typename TFrame>
    TFrame* Open(const char* aScreen, TDBObject* aRecord = nullptr, const TScreenArgs& aArgs = {}) {
        TScreenHost host;
        host.FrameShortcut = [this](TDBObject* aObject) { Shortcuts << aObject; };
        TScreenArgs args = aArgs;
        if (aRecord) args.SetRecord(aRecord);
        return OpenScreen<TFrame>(aScreen, host, args, QSize(1280, 760));
    }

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
};

}  // namespace WorkoutsTest
