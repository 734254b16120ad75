// The agenda in member mode, opened from the member editor's "Novo
// Agendamento" as the program builds it, and the modes' effects.

#include "AgendaTestSupport.h"

#include "DB.Client.Member.h"
#include "Frame.Member.CRUD.h"
#include "iView.Refresh.h"

#include <QLabel>

namespace {

using namespace AgendaTest;

class AgendaMemberMode : public TAgendaStandIn {
protected:
    class TNoDestroy : public iDestroyFrame {
    public:
        void DestroyFrame(QWidget*) override {}
    };
    TNoDestroy FDestroy;
};

TEST_F(AgendaMemberMode, NovoAgendamentoOpensTheMembersAgenda) {
    TDBClientMember client;
    const TMember* found = client.GetByCustomerCode(QStringLiteral("S00002"), false);
    ASSERT_NE(found, nullptr);
    TMember record;
    record.SetId(found->Id());
    TFrameMemberCRUD editor(nullptr, &record, &FDestroy, nullptr, {}, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    editor.resize(1366, 768);
    editor.show();
    ASSERT_TRUE(WaitUntil([&] { return !editor.IsLoadingData(); }, 20000));
    ASSERT_TRUE(WaitForTasks(20000));
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(true);
    Click(editor, QStringLiteral("lbiNewEvent"));
    auto* agenda = editor.findChild<TFrameCalendarV2*>();
    ASSERT_NE(agenda, nullptr);
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_TRUE(agenda->isVisible());
    EXPECT_EQ(agenda->ViewModel()->Mode(), TCalendarMode::Member);
    ASSERT_NE(agenda->ViewModel()->Member(), nullptr);
    EXPECT_EQ(agenda->ViewModel()->Member()->Id(), found->Id());
    EXPECT_EQ(agenda->CurrentView(), TFrameCalendarV2::cvWeek);
    // The entity filter and the availability link belong to normal mode.
    EXPECT_FALSE(Child<QWidget>(*agenda, QStringLiteral("gplMemberEvent"))->isEnabled());
    EXPECT_FALSE(Child<QWidget>(*agenda, QStringLiteral("lblFooterSetAvailability"))->isEnabled());
    // A new appointment is the member's.
    TEventView* e = agenda->ViewModel()->NewEventView(SeedMonday().AddHours(15), SeedMonday().AddHours(16), CalendarIds::All,
                                                      QString(), CalendarIds::None, QString(), false, CalendarIds::None);
    ASSERT_NE(e->EntityIdRB(), nullptr);
    EXPECT_EQ(e->EntityIdRB()->Id(), found->Id());
    EXPECT_EQ(e->EntityIdRB()->EntityTypeId(), 0);
    EXPECT_EQ(e->EntityIdOw(), nullptr);  // "Todos" names no owner
    Click(editor, QStringLiteral("btnCloseCalendar"));
    EXPECT_FALSE(agenda->isVisible());
}

TEST_F(AgendaMemberMode, ASavedEditorHidesAndOnlyNormalModeSaysSo) {
    TFrameCalendarV2 normal(nullptr, {});
    normal.resize(1366, 768);
    normal.show();
    normal.ShowEventCRUD(true);
    TCalendarEditorHost host = normal.EditorHost(true);
    host.Saved(0);  // 0 leaves the editor open
    EXPECT_TRUE(normal.Overlays().IsVisible(TCalendarOverlay::EventCRUD));
    host.Saved(7);
    EXPECT_FALSE(normal.Overlays().IsVisible(TCalendarOverlay::EventCRUD));
    EXPECT_TRUE(normal.IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithText));
    normal.AutoHideDialog();

    TMember member;
    member.SetId(1);
    TFrameCalendarV2 special(nullptr, {});
    special.resize(1366, 768);
    special.show();
    special.RefreshFrame(WeekParams(), &member);
    special.ShowEventCRUD(true);
    special.EditorHost(true).Saved(7);
    EXPECT_FALSE(special.Overlays().IsVisible(TCalendarOverlay::EventCRUD));
    EXPECT_FALSE(special.IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithText));
    ASSERT_TRUE(WaitForTasks(20000));
}

}  // namespace
