// The agenda over the trainer's page, as the program builds both: "Nova
// Tarefa" and "Novo Agendamento" open the signed-in staff member's week with
// the member, the profile's "[ver+]" open the member's lists; without the
// new agenda nothing opens; the close button hides it; a save in the agenda
// closes it and reads the page's lists again.

#include "TrainingPageTestSupport.h"

#include "../AgendaOverlayTestSupport.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.CalendarV2.h"
#include "Frame.Header.h"
#include "Frame.MemberProfile.h"
#include "Frame.SearchParts.h"
#include "Screen.Unbuilt.h"
#include "Ui.AnchoredPopup.h"
#include "ViewModel.CalendarV2.h"
#include "ViewModel.MemberProfile.h"
#include "ViewModel.Training.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace {

using namespace TrainingPageTest;
using namespace AgendaOverlayTest;

// Opens the trainer's page for one member per test and drives its agenda through the page's own
// buttons. The record in FRow belongs to the fixture, not to the helper that makes it, so it is
// still alive after OpenMember returns and while the test goes on using the page.
class TrainingPageAgenda : public TTrainingPageStandIn {
protected:
    // The record carries nothing but an id, looked up from the member's code, and that is all the
    // page gets to find its member. A second call in one test would replace FRow and destroy the
    // record the first page was opened with.
    TFrameTrainingCRUD* OpenMember(const char* aCode) {
        FRow = std::make_unique<TMemberView>();
        FRow->SetId(MemberIdOf(aCode));
        return Open(FRow.get());
    }
    // Opens the add menu and clicks one entry by its object name, checking that the menu opens
    // first and closes itself on the click. It returns void because ASSERT needs that. A failed
    // ASSERT leaves only this helper, so the calling test runs on and has to check the outcome for
    // itself.
    static void ClickAdd(TFrameTrainingCRUD* aPage, const char* aItem) {
        aPage->Header()->btnOtherOptions3->click();
        ASSERT_TRUE(aPage->AddMenu()->IsOpen());
        auto* item = aPage->findChild<QPushButton*>(QLatin1String(aItem));
        ASSERT_NE(item, nullptr) << aItem;
        item->click();
        EXPECT_FALSE(aPage->AddMenu()->IsOpen());
    }
    // Searches the page's children by object name and gives null while the page has no agenda, so
    // the tests assert the result before they use it.
    static TFrameCalendarV2* AgendaOf(TFrameTrainingCRUD* aPage) {
        return aPage->findChild<TFrameCalendarV2*>(QStringLiteral("ffrmCalendarV2"));
    }
    std::unique_ptr<TMemberView> FRow;
};

TEST_F(TrainingPageAgenda, NewTaskAndNewAppointmentOpenTheStaffMembersWeekWithTheMember) {
    // The switch sits in a shared settings instance, so the test sets the value it needs itself,
    // before the page is opened.
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(true);
    auto* page = OpenMember("S00004");
    ASSERT_TRUE(page);
    // Both entries run on the same page, so the second pass also shows that the agenda opens again
    // after it was closed.
    for (const char* item : {"lbiNewTask", "lbiNewEvent"}) {
        SCOPED_TRACE(item);
        ClickAdd(page, item);
        ASSERT_TRUE(page->IsLayerShown(TFrameTrainingCRUD::LayerAgenda));
        EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerPlaceholder));
        TFrameCalendarV2* agenda = AgendaOf(page);
        ASSERT_NE(agenda, nullptr);
        EXPECT_TRUE(agenda->isVisibleTo(page));
        // Opening the agenda may start background tasks. Its content is checked only once none is
        // outstanding, with 30 seconds as the limit.
        ASSERT_TRUE(WaitUntil([] { return TTaskRunner::Outstanding() == 0; }, 30000));
        ExpectNewEntry(agenda, page->MemberId());
        // The agenda's member is a copy of the page's.
        EXPECT_NE(agenda->ViewModel()->Member(), page->ViewModel()->Member());
        // The close button's object name is "btnClose" followed by the layer's name.
        page->findChild<QPushButton*>(QStringLiteral("btnClose") + TFrameTrainingCRUD::LayerAgenda)->click();
        EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerAgenda));
    }
    // One agenda, made once.
    EXPECT_EQ(page->findChildren<TFrameCalendarV2*>().size(), 1);
}

TEST_F(TrainingPageAgenda, TheProfileListsOpenTheMembersAppointmentsOrTasks) {
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(true);
    auto* page = OpenMember("S00004");
    ASSERT_TRUE(page);
    // Pairs each profile button with the agenda view it must lead to: events with the event list,
    // tasks with the task list.
    struct {
        int OpenType;
        TFrameCalendarV2::TView View;
    } const cases[] = {{TFrameMemberProfile::otEvents, TFrameCalendarV2::cvListEvent},
                       {TFrameMemberProfile::otTasks, TFrameCalendarV2::cvListTask}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.OpenType);
        page->ProfileFrame()->OpenButton(c.OpenType)->click();
        ASSERT_TRUE(page->IsLayerShown(TFrameTrainingCRUD::LayerAgenda));
        TFrameCalendarV2* agenda = AgendaOf(page);
        ASSERT_NE(agenda, nullptr);
        ASSERT_TRUE(WaitUntil([] { return TTaskRunner::Outstanding() == 0; }, 30000));
        ExpectMemberList(agenda, c.View, page->MemberId());
        TViewModelCalendarV2* vm = agenda->ViewModel();
        // Tasks and events keep their entity filter in separate bindings, so the one belonging to
        // the view is picked. Its description must contain the name shown on the profile card.
        const TEnumForBinding& entity = c.View == TFrameCalendarV2::cvListTask ? vm->EntityRBTask() : vm->EntityRB();
        EXPECT_TRUE(entity.Description().contains(page->ViewModel()->Profile()->Card()->Name())) << entity.Description().toStdString();
        auto* drawer = agenda->findChild<TFilterDrawer*>(QStringLiteral("mtvFilter"));
        ASSERT_NE(drawer, nullptr);
        // The drawer left open is closed at the next opening.
        drawer->Open();
        page->CloseLayer(TFrameTrainingCRUD::LayerAgenda);
    }
    // A third opening, after the tasks pass left its drawer open. There is no wait here, so the
    // drawer must already be closed when the click returns.
    page->ProfileFrame()->OpenButton(TFrameMemberProfile::otEvents)->click();
    EXPECT_FALSE(AgendaOf(page)->findChild<TFilterDrawer*>(QStringLiteral("mtvFilter"))->IsOpen());
}

TEST_F(TrainingPageAgenda, WithoutTheNewAgendaNothingOpens) {
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(false);
    auto* page = OpenMember("S00004");
    ASSERT_TRUE(page);
    // ClickAdd still checks that the menu opens and closes, so both entries stay clickable with
    // the switch off.
    ClickAdd(page, "lbiNewTask");
    ClickAdd(page, "lbiNewEvent");
    // The agenda is made, but neither it nor a placeholder shows.
    EXPECT_NE(page->Agenda(), nullptr);
    EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerAgenda));
    EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerPlaceholder));
    for (int type : {TFrameMemberProfile::otEvents, TFrameMemberProfile::otTasks}) {
        page->ProfileFrame()->OpenButton(type)->click();
        EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerAgenda)) << type;
    }
}

TEST_F(TrainingPageAgenda, ASaveInTheAgendaClosesItAndReadsTheListsAgain) {
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(true);
    auto* page = OpenMember("S00004");
    ASSERT_TRUE(page);
    ClickAdd(page, "lbiNewTask");
    TFrameCalendarV2* agenda = AgendaOf(page);
    ASSERT_NE(agenda, nullptr);
    ASSERT_TRUE(WaitUntil([] { return TTaskRunner::Outstanding() == 0; }, 30000));
    // Captured after the first load has ended and before the save. The lists must be filled at
    // this point, or the check for a second reading would have nothing to go by.
    const TProfileLists lists(page->ProfileFrame()->lvEvent(), page->ProfileFrame()->lvTaskX());
    ASSERT_TRUE(lists.Filled());
    // What an editor of the agenda does after it saved.
    agenda->EditorHost(false).ReloadAfterSave();
    ASSERT_TRUE(WaitUntil([&] { return !page->IsLayerShown(TFrameTrainingCRUD::LayerAgenda); }, 30000));
    EXPECT_TRUE(page->IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithText));
    auto* saved = page->findChild<QLabel*>(QStringLiteral("lblBaseSaveOkWithText"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->text(), QStringLiteral("Operação registada"));
    // The page's lists may still be loading when the agenda has closed, so the tasks are waited
    // for once more before the lists are compared.
    ASSERT_TRUE(WaitUntil([] { return TTaskRunner::Outstanding() == 0; }, 30000));
    lists.ExpectReadAgain();
}

TEST_F(TrainingPageAgenda, TheAgendaIsNoLongerAPlaceholderOfThePage) {
    // Both lists are static, so no page is opened here. The first is the page's own list, the
    // second the program-wide one, where a name has the form page, dot, frame.
    for (const TFrameTrainingCRUD::TPlaceholder& p : TFrameTrainingCRUD::Placeholders())
        EXPECT_NE(p.FrameClass, QStringLiteral("TFrameCalendarV2")) << p.Action.toStdString();
    for (const TUnbuiltPlace& p : TUnbuilt::Collect())
        EXPECT_NE(p.Name, QStringLiteral("TFrameTrainingCRUD.TFrameCalendarV2")) << p.ReachedFrom.toStdString();
}

}  // namespace
