#pragma once
// The agenda suites against the stand-in: the clock at the seed's Monday
// (5 January 2026) 10:15, the demo company's first club, every staff member
// shown; the seed's appointments found by their titles.

#include "ClassesTestSupport.h"
#include "../ScreenStandIn.h"

#include "Frame.CalendarV2.h"
#include "Frame.FilterParams.h"
#include "Planner.Model.h"
#include "Planner.View.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>

namespace AgendaTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

inline TDateTime SeedMonday() { return TDateTime::FromDate(2026, 1, 5); }

class TAgendaStandIn : public ClassesTest::TClassesStandIn {
protected:
    void SetUp() override {
        TClassesStandIn::SetUp();
        HoldSeedClock();
    }
    void TearDown() override {
        if (FHost) {
            EXPECT_TRUE(WaitForTasks(20000));
            FHost.reset();
        }
        TClassesStandIn::TearDown();
    }

    // The seed's week, every staff member, the club of the settings.
    static TFrameFilterParams WeekParams(int aCalendarViewId = 1) {
        const auto& settings = TSysVarSettingsVantor::GetInstance();
        TFrameFilterParams p;
        p.StartDate = SeedMonday();
        p.EndDate = SeedMonday().AddDays(7).AddMs(-1);
        p.ClubId = settings.ClubId();
        p.ClubName = settings.ClubName();
        p.EventStatusId = TFrameFilterParams::AllId;
        p.EventStatusDescription = QStringLiteral("Todos");
        p.CalendarShowGroupClasses = true;
        p.EntityId = CalendarIds::All;
        p.EntityName = QStringLiteral("Todos");
        p.EntityTypeEnum = CalendarIds::None;
        p.EntityRBId = TFrameFilterParams::AllId;
        p.TaskTypeId = TFrameFilterParams::AllId;
        p.CalendarViewId = aCalendarViewId;
        return p;
    }

    // The task list of the seed's month and the one before, every state,
    // every club, not grouped.
    static TFrameFilterParams TaskParams() {
        TFrameFilterParams p = WeekParams(4);
        p.ClubId = CalendarIds::All;
        p.ClubName = QStringLiteral("Todos");
        p.StartDate = TDateTime::FromDate(2025, 12, 1);
        p.EndDate = TDateTime::FromDate(2026, 2, 1).AddMs(-1);
        p.TaskStatusId = CalendarIds::All;
        p.TaskStatusDesc = QStringLiteral("Todos");
        p.SelectViewId = 0;
        p.SelectViewDesc = QStringLiteral("Prazo da Tarefa");
        p.Grouping = 0;
        return p;
    }

    // An agenda shown at 1366 x 768, opened with aParams (the seed's week
    // when none) and loaded.
    std::unique_ptr<TFrameCalendarV2> OpenAgenda(int aCalendarViewId = 1) { return OpenAgendaWith(WeekParams(aCalendarViewId)); }
    std::unique_ptr<TFrameCalendarV2> OpenAgendaWith(const TFrameFilterParams& aParams) {
        auto f = std::make_unique<TFrameCalendarV2>(nullptr, TFrameCalendarV2::TCallbacks{});
        f->resize(1366, 768);
        f->show();
        // Every kind of staff in the staff view (the signed-in manager would see managers only).
        f->ViewModel()->SetStaffEntityFilterTypeEnumBinding(CalendarIds::All, QStringLiteral("Todos"));
        f->RefreshFrame(aParams);
        EXPECT_TRUE(WaitForTasks(20000));
        return f;
    }

    // The agenda as the screen factory makes it for a tab of the main window
    // (in FHost), opened with aParams, shown and loaded.
    TFrameCalendarV2* MakeAgenda(const TFrameFilterParams& aParams) {
        FHost = std::make_unique<QWidget>();
        TScreenArgs args;
        args.SetParams(aParams);
        auto* agenda = ScreenTest::MakeInContainer<TFrameCalendarV2>(QStringLiteral("TFrameCalendarV2"), TScreenHost(), args, *FHost);
        if (agenda) {
            EXPECT_TRUE(WaitForTasks(20000));
        }
        return agenda;
    }

    // The open choice list of a filter button (on the window, as popups are),
    // once what it lists has come; null when none is open.
    static QListWidget* ChoiceList(QWidget& aParent, const QString& aButton) {
        EXPECT_TRUE(WaitForTasks(20000));
        for (auto* popup : aParent.window()->findChildren<QFrame*>(aButton + QStringLiteral("OS")))
            if (popup->isVisible()) return popup->findChild<QListWidget*>(QStringLiteral("lstChoices"));
        return nullptr;
    }
    // The rows of a filter button's choice list as it opens (the list left open).
    static QStringList ChoiceTexts(QWidget& aParent, const QString& aButton) {
        Click(aParent, aButton);
        QStringList texts;
        if (QListWidget* list = ChoiceList(aParent, aButton))
            for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }

    // Opens a filter button's choice list and clicks the row of that text.
    static void PickChoice(QWidget& aParent, const QString& aButton, const QString& aText) {
        Click(aParent, aButton);
        QListWidget* list = ChoiceList(aParent, aButton);
        ASSERT_NE(list, nullptr) << aButton.toStdString();
        const auto items = list->findItems(aText, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << aText.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
    }

    // The demo agenda's appointment of that title whose first start is aStart.
    static qint64 EventId(const QString& aTitle, TDateTime aStart) {
        return Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"Event\" WHERE \"Title\" = ? AND \"StartEvent\" = ?"), {aTitle, aStart.Ms()})
            .toLongLong();
    }
    static qint64 EntityId(const QString& aName) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {aName}).toLongLong();
    }
    // The key of the item that shows an appointment (its row in the load); -1 when none.
    static qint64 ItemKeyOf(const TFrameCalendarV2& aAgenda, const TPlannerModel& aModel, qint64 aEventId, TDateTime aStart) {
        for (const TPlannerItem& item : aModel.Items())
            if (const TEventView* e = aAgenda.EventOfItem(item); e && e->Id() == aEventId && item.Start == aStart) return item.Key;
        return -1;
    }
    template <typename T>
    static T* Child(QWidget& aParent, const QString& aName) {
        return aParent.findChild<T*>(aName);
    }
    static void Click(QWidget& aParent, const QString& aName) {
        auto* b = aParent.findChild<QAbstractButton*>(aName);
        ASSERT_NE(b, nullptr) << aName.toStdString();
        b->click();
    }

    std::unique_ptr<QWidget> FHost;
};

}  // namespace AgendaTest
