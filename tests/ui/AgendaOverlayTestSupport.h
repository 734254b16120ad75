#pragma once
// What the pages that show the agenda over themselves (the trainer's page,
// the nutrition record) must hand it, checked the same way for both.

#include "Frame.CalendarV2.h"
#include "Frame.SearchParts.h"
#include "Sys.Connection.h"
#include "Sys.DateTime.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.CalendarV2.h"

#include <QDate>
#include <QList>
#include <QListWidget>
#include <QPointer>

#include <gtest/gtest.h>

#include <utility>

namespace AgendaOverlayTest {

// Monday 0:00 and the last millisecond of Sunday of this week.
inline std::pair<TDateTime, TDateTime> ThisWeek() {
    const QDate today = QDate::currentDate();
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    return {TDateTime::FromDate(monday), TDateTime::FromDate(monday.addDays(7)).AddMs(-1)};
}

// "Nova Tarefa" / "Novo Agendamento": the signed-in staff member's week on
// the settings' club, open tasks, no entity filter, the page's member.
inline void ExpectNewEntry(TFrameCalendarV2* aAgenda, qint64 aMemberId) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const auto& session = TSysConnection::GetInstance();
    const auto [monday, sunday] = ThisWeek();
    EXPECT_EQ(aAgenda->CurrentView(), TFrameCalendarV2::cvWeek);
    EXPECT_EQ(aAgenda->BeginDateFilter(), monday);
    EXPECT_EQ(aAgenda->EndDateFilter(), sunday);
    TViewModelCalendarV2* vm = aAgenda->ViewModel();
    EXPECT_EQ(vm->ClubFilter().Id(), settings.ClubId());
    EXPECT_EQ(vm->StaffFilter().Id, session.EntityId());
    EXPECT_TRUE(vm->StaffFilter().Name.endsWith(session.Name())) << vm->StaffFilter().Name.toStdString();
    EXPECT_EQ(vm->StaffFilter().EntityTypeId, session.EntityTypeId());
    EXPECT_EQ(vm->EventStatusFilter().Id(), TFrameFilterParams::AllId);
    EXPECT_EQ(vm->TaskStatusFilter().Id(), 0);
    EXPECT_EQ(vm->EntityRB().Id(), TFrameFilterParams::AllId);
    EXPECT_EQ(vm->Mode(), TCalendarMode::Member);
    ASSERT_NE(vm->Member(), nullptr);
    EXPECT_EQ(vm->Member()->Id(), aMemberId);
}

// A profile list's "[ver+]": the list view of this week for every staff
// member, the member as the entity of the list, the filter drawer closed.
inline void ExpectMemberList(TFrameCalendarV2* aAgenda, TFrameCalendarV2::TView aView, qint64 aMemberId) {
    const auto [monday, sunday] = ThisWeek();
    EXPECT_EQ(aAgenda->CurrentView(), aView);
    TViewModelCalendarV2* vm = aAgenda->ViewModel();
    EXPECT_EQ(vm->ClubFilter().Id(), TSysVarSettingsVantor::GetInstance().ClubId());
    EXPECT_EQ(vm->StaffFilter().Id, TFrameFilterParams::AllId);
    const bool tasks = aView == TFrameCalendarV2::cvListTask;
    EXPECT_EQ((tasks ? vm->EntityRBTask() : vm->EntityRB()).Id(), aMemberId);
    if (tasks) {
        EXPECT_EQ(aAgenda->TaskStartDate(), monday);
        EXPECT_EQ(aAgenda->TaskEndDate(), sunday);
        EXPECT_EQ(vm->TaskStatusFilter().Id(), 0);
    } else {
        EXPECT_EQ(aAgenda->BeginDateFilter(), monday);
        EXPECT_EQ(aAgenda->EndDateFilter(), sunday);
    }
    auto* drawer = aAgenda->findChild<TFilterDrawer*>(QStringLiteral("mtvFilter"));
    ASSERT_NE(drawer, nullptr);
    EXPECT_FALSE(drawer->IsOpen());
}

// The profile's appointment and task lists as they are now: a reload makes
// new rows with the same counts.
class TProfileLists {
public:
    TProfileLists(QListWidget* aEvents, QListWidget* aTasks) : FLists{aEvents, aTasks} {
        for (QListWidget* list : FLists) {
            FFilled = FFilled && list->count() > 0;
            FRows << QPointer<QWidget>(list->count() ? list->itemWidget(list->item(0)) : nullptr);
            FCounts << list->count();
        }
    }
    bool Filled() const { return FFilled; }
    void ExpectReadAgain() const {
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(FRows[i].isNull()) << FLists[i]->objectName().toStdString();
            EXPECT_EQ(FLists[i]->count(), FCounts[i]) << FLists[i]->objectName().toStdString();
        }
    }

private:
    QListWidget* FLists[2];
    QList<QPointer<QWidget>> FRows;
    QList<int> FCounts;
    bool FFilled = true;
};

}  // namespace AgendaOverlayTest
