// The agenda in member mode, opened from the member editor's "Novo
// Agendamento" as the program builds it, and the modes' effects.

#include "AgendaTestSupport.h"

#include "Agenda.Overlay.h"
#include "DB.Client.Member.h"
#include "Frame.Event.CRUDV2.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Planner.View.h"
#include "Sys.VarSettingsVantor.Club.h"
#include "iView.Refresh.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using namespace AgendaTest;

// Checks the agenda that belongs to one member: the member editor's button opens it, appointments
// made in it carry that member, and its appointment editor hides after a save. The first test
// clicks the button with the new agenda switched off and then on, follows a double click through
// to a save, and reads the stored row back with SQL. It changes the settings singleton on the way,
// so it has to restore it. The second test needs no member editor: it calls the host's Saved
// callback by hand on two agendas and compares what they show.
class AgendaMemberMode : public TAgendaStandIn {
protected:
    // The editor under test is a local variable, so a request to destroy it must be ignored;
    // deleting it here would destroy it a second time when the test ends.
    class TNoDestroy : public iDestroyFrame {
    public:
        void DestroyFrame(QWidget*) override {}
    };
    TNoDestroy FDestroy;
};

// Without the new agenda the button says why and opens nothing; with the
// demo's own switch (read from the stand-in) it opens the member's agenda,
// and an appointment made there is stored as the member's.
TEST_F(AgendaMemberMode, NovoAgendamentoOpensTheMembersAgenda) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const bool calendar = settings.NewCalendarEnabled();
    // The settings outlive this test, so the destructor puts them back on every way out, a failed
    // ASSERT included. Being declared before the client and the editor, it runs after both are
    // gone.
    struct TRestore {
        bool Calendar;
        ~TRestore() {
            TSysVarSettingsVantor::GetInstance().SetSettingsServer(nullptr);
            TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(Calendar);
        }
    } restore{calendar};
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

    settings.SetNewCalendarEnabled(false);
    Click(editor, QStringLiteral("lbiNewEvent"));
    // No agenda may exist at all at this point; a hidden one would also be found and fail the
    // check.
    EXPECT_EQ(editor.findChild<TFrameCalendarV2*>(), nullptr);
    ASSERT_TRUE(editor.IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(editor.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), AgendaOverlay::NotEnabledText);
    editor.AutoHideDialog();

    // The demo company's system settings turn the new agenda on.
    InstallSettingsServerOfDataClients();
    // The flag was set to false above, so finding it true afterwards shows that it was read from
    // the server installed just before. Swapping the two calls would lose that.
    settings.GetSystemSetting();
    ASSERT_TRUE(settings.NewCalendarEnabled());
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

    // A double click on the week makes one, saved as the member's.
    const TDateTime start = SeedMonday().AddDays(1).AddHours(15);
    // The signal is emitted directly for column 1, the day after the seed's Monday, from 15:00 to
    // 15:45, so no pixel position is involved. The editor is looked up without a wait and must
    // therefore exist once the signal has been handled.
    emit agenda->WeekView()->DoubleClicked(1, start, start.AddMinutes(45));
    auto* appointment = agenda->findChild<TFrameEventCRUDV2*>();
    ASSERT_NE(appointment, nullptr);
    ASSERT_NE(appointment->ViewModel()->EventView(), nullptr);
    ASSERT_NE(appointment->ViewModel()->EventView()->EntityIdRB(), nullptr);
    EXPECT_EQ(appointment->ViewModel()->EventView()->EntityIdRB()->Id(), found->Id());
    // SearchObject receives the picked entry but no field name, so the studio's own button is
    // pressed first. The entry is a local that picked merely points to, and it has to live until
    // the call returns.
    appointment->ffrmSmallSearchStudio->btnObjctId->click();
    TEnumForBinding noStudio(0, QStringLiteral("Sem espaço"));
    TSearchedObject picked;
    picked.Entry = &noStudio;
    appointment->SearchObject(picked);
    appointment->edTitle->setText(QStringLiteral("Avaliação na agenda do cliente"));
    // The spy has to be attached before the click, or the signal would be missed. Its first
    // argument is the id under which the row is then looked up.
    QSignalSpy saved(appointment, &TFrameEventCRUDV2::EventSaved);
    appointment->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_EQ(saved.count(), 1);
    const qint64 id = saved.at(0).at(0).toLongLong();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"EntityIdRB\" FROM \"Event\" WHERE \"Id\" = ?"), {id}).toLongLong(), found->Id());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Title\" FROM \"Event\" WHERE \"Id\" = ?"), {id}).toString(),
              QStringLiteral("Avaliação na agenda do cliente"));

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
    // Nothing is stored here: the callback is called by hand, so 7 need not be the id of an
    // existing row.
    host.Saved(7);
    EXPECT_FALSE(normal.Overlays().IsVisible(TCalendarOverlay::EventCRUD));
    EXPECT_TRUE(normal.IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithText));
    normal.AutoHideDialog();

    TMember member;
    member.SetId(1);
    TFrameCalendarV2 special(nullptr, {});
    special.resize(1366, 768);
    special.show();
    // The member passed here is what sets this agenda apart from the first one. It is declared
    // before the agenda, so the pointer stays valid for as long as the agenda lives.
    special.RefreshFrame(WeekParams(), &member);
    special.ShowEventCRUD(true);
    special.EditorHost(true).Saved(7);
    EXPECT_FALSE(special.Overlays().IsVisible(TCalendarOverlay::EventCRUD));
    EXPECT_FALSE(special.IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithText));
    // Lets pending work finish while both agendas still exist.
    ASSERT_TRUE(WaitForTasks(20000));
}

}  // namespace
