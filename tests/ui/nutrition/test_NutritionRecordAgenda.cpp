// The agenda over the member's nutrition record, as the program builds both:
// "Nova Tarefa" and "Novo Agendamento" open the signed-in staff member's week
// with the member, the profile's "[ver+]" open the member's lists, the
// 30-day shortcuts still go to the main window; without the new agenda
// nothing opens; the close button hides it; a save in the agenda closes it
// and reads the record's lists again.

#include "NutritionRecordTestSupport.h"

#include "../AgendaOverlayTestSupport.h"

#include "Agenda.Overlay.h"
#include "Frame.CalendarV2.h"
#include "Frame.MemberProfile.h"
#include "Frame.MyDialog.h"
#include "Frame.Nutrition.CRUD.h"
#include "Frame.Nutrition.Profile.h"
#include "Frame.SearchParts.h"
#include "NutritionRecord.Overlay.h"
#include "Screen.Factory.h"
#include "Screen.Unbuilt.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.AnchoredPopup.h"
#include "ViewModel.CalendarV2.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

using namespace NutritionRecordTest;
using namespace AgendaOverlayTest;

class NutritionRecordAgenda : public TRecordOnScreen {
protected:
    void SetUp() override {
        TRecordOnScreen::SetUp();
        FNewCalendar = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled();
    }
    void TearDown() override {
        TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(FNewCalendar);
        TRecordOnScreen::TearDown();
    }
    static TFrameCalendarV2* AgendaOf(TFrameNutritionCRUD* aRecord) {
        return aRecord->findChild<TFrameCalendarV2*>(QStringLiteral("ffrmCalendarV2"));
    }
    static bool AgendaShown(TFrameNutritionCRUD* aRecord) {
        TNutritionRecordOverlay* overlay = aRecord->Profile()->gplCalendar;
        return overlay && overlay->isVisible();
    }

private:
    bool FNewCalendar = false;
};

TEST_F(NutritionRecordAgenda, NewTaskAndNewAppointmentOpenTheStaffMembersWeekWithTheMember) {
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(true);
    TFrameNutritionCRUD* f = Open("S00002");
    ASSERT_NE(f, nullptr);
    TFrameNutritionProfile* p = f->Profile();
    for (QPushButton* item : {p->lbiNewTask, p->lbiNewEvent}) {
        SCOPED_TRACE(item->objectName().toStdString());
        p->ToggleAdd();
        item->click();
        EXPECT_FALSE(p->pppAdd->IsOpen());
        ASSERT_TRUE(AgendaShown(f));
        EXPECT_FALSE(p->gplPlaceholder->isVisible());
        TFrameCalendarV2* agenda = AgendaOf(f);
        ASSERT_NE(agenda, nullptr);
        ASSERT_TRUE(WaitForTasks());
        ExpectNewEntry(agenda, f->MemberId());
        p->gplCalendar->btnClose()->click();
        EXPECT_FALSE(AgendaShown(f));
    }
    EXPECT_EQ(f->findChildren<TFrameCalendarV2*>().size(), 1);
}

TEST_F(NutritionRecordAgenda, TheProfileListsOpenTheMembersListsAndTheThirtyDaysTheMainWindow) {
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(true);
    TFrameNutritionCRUD* f = Open("S00002");
    ASSERT_NE(f, nullptr);
    TFrameMemberProfile* block = f->Profile()->frmMemberProfile;
    struct {
        int OpenType;
        TFrameCalendarV2::TView View;
    } const cases[] = {{TFrameMemberProfile::otEvents, TFrameCalendarV2::cvListEvent},
                       {TFrameMemberProfile::otTasks, TFrameCalendarV2::cvListTask}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.OpenType);
        block->OpenButton(c.OpenType)->click();
        ASSERT_TRUE(AgendaShown(f));
        TFrameCalendarV2* agenda = AgendaOf(f);
        ASSERT_NE(agenda, nullptr);
        ASSERT_TRUE(WaitForTasks());
        ExpectMemberList(agenda, c.View, f->MemberId());
        f->Profile()->gplCalendar->btnClose()->click();
    }
    // "Entradas" and "Aulas de Grupo" stay the main window's.
    for (int type : {TFrameMemberProfile::otEntries, TFrameMemberProfile::otGroupClasses}) {
        FHost.Requests.clear();
        block->OpenButton(type)->click();
        EXPECT_EQ(FHost.Requests.size(), 1) << type;
        EXPECT_FALSE(AgendaShown(f)) << type;
    }
}

TEST_F(NutritionRecordAgenda, WithoutTheNewAgendaNothingOpens) {
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(false);
    TFrameNutritionCRUD* f = Open("S00002");
    ASSERT_NE(f, nullptr);
    TFrameNutritionProfile* p = f->Profile();
    for (QPushButton* item : {p->lbiNewTask, p->lbiNewEvent}) {
        p->ToggleAdd();
        item->click();
        // Each says why nothing opens.
        ASSERT_TRUE(p->IsPopupOpen(TfrFrame::TBasePopup::Info));
        EXPECT_EQ(p->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), AgendaOverlay::NotEnabledText);
    }
    // The agenda is made, but neither it nor a placeholder shows.
    EXPECT_NE(p->Agenda(), nullptr);
    EXPECT_FALSE(AgendaShown(f));
    EXPECT_FALSE(p->gplPlaceholder->isVisible());
    // The lists' "[ver+]" go to the main window instead, which has an
    // appointments detail without the new agenda but no task list.
    const std::pair<int, int> requests[] = {{TFrameMemberProfile::otEvents, 1}, {TFrameMemberProfile::otTasks, 0}};
    for (const auto& [type, count] : requests) {
        FHost.Requests.clear();
        p->frmMemberProfile->OpenButton(type)->click();
        EXPECT_FALSE(AgendaShown(f)) << type;
        EXPECT_EQ(FHost.Requests.size(), count) << type;
    }
}

TEST_F(NutritionRecordAgenda, ASaveInTheAgendaClosesItAndReadsTheListsAgain) {
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(true);
    TFrameNutritionCRUD* f = Open("S00004");
    ASSERT_NE(f, nullptr);
    TFrameNutritionProfile* p = f->Profile();
    p->ToggleAdd();
    p->lbiNewEvent->click();
    // S00004 has appointments in the coming months and open tasks.
    TFrameCalendarV2* agenda = AgendaOf(f);
    ASSERT_NE(agenda, nullptr);
    ASSERT_TRUE(WaitForTasks());
    const TProfileLists lists(p->frmMemberProfile->lvEvent(), p->frmMemberProfile->lvTaskX());
    ASSERT_TRUE(lists.Filled());
    // What an editor of the agenda does after it saved.
    agenda->EditorHost(true).ReloadAfterSave();
    ASSERT_TRUE(WaitUntil([&] { return !AgendaShown(f); }));
    EXPECT_TRUE(f->IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithText));
    auto* saved = f->findChild<QLabel*>(QStringLiteral("lblBaseSaveOkWithText"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->text(), QStringLiteral("Operação registada"));
    ASSERT_TRUE(WaitForTasks());
    lists.ExpectReadAgain();
}

TEST_F(NutritionRecordAgenda, TheAgendaIsNoLongerAPlaceholderOfTheRecord) {
    for (const TFrameNutritionProfile::TLayerDescription& l : TFrameNutritionProfile::PlaceholderLayers())
        EXPECT_NE(l.FrameClass, QStringLiteral("TFrameCalendarV2")) << l.Action.toStdString();
    for (const TUnbuiltPlace& p : TUnbuilt::Collect())
        EXPECT_NE(p.Name, QStringLiteral("TFrameNutritionCRUD.TFrameCalendarV2")) << p.ReachedFrom.toStdString();
}

}  // namespace
