// The agenda over the member's nutrition record, as the program builds both:
// "Nova Tarefa" and "Novo Agendamento" open the signed-in staff member's week
// with the member, the profile's "[ver+]" open the member's lists, the
// 30-day shortcuts still go to the main window; without the new agenda
// nothing opens; the close button hides it; a save in the agenda closes it
// and reads the record's lists again.

#include "NutritionRecordTestSupport.h"

#include "Frame.CalendarV2.h"
#include "Frame.MemberProfile.h"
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

// Monday 0:00 and the last millisecond of Sunday of this week.
std::pair<TDateTime, TDateTime> NutritionAgendaWeek() {
    const QDate today = QDate::currentDate();
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    return {TDateTime::FromDate(monday), TDateTime::FromDate(monday.addDays(7)).AddMs(-1)};
}

// The main window as the record sees it: it takes down what it is asked to open.
class TNutritionAgendaOpener : public QWidget, public iScreenOpener, public iDestroyFrame {
public:
    TfrFrame* OpenScreen(const TScreenRequest& aRequest) override {
        Requests << aRequest;
        return nullptr;
    }
    void OpenRecord(TDBObject*, bool) override {}
    void ShowInfo(const QString&) override {}
    void DestroyFrame(QWidget*) override {}
    QList<TScreenRequest> Requests;
};

class NutritionRecordAgenda : public TRecordStandIn {
protected:
    void SetUp() override {
        TRecordStandIn::SetUp();
        FNewCalendar = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled();
    }
    void TearDown() override {
        delete FFrame.data();
        TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(FNewCalendar);
        TRecordStandIn::TearDown();
    }
    TFrameNutritionCRUD* Open(const char* aCode) {
        auto* member = FArena.Make<TMember>();
        member->SetId(Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)})
                          .toLongLong());
        TScreenHost h;
        h.Container = &FHost;
        h.DestroyFrame = &FHost;
        h.Opener = &FHost;
        TScreenArgs a;
        a.SetRecord(member);
        FFrame = qobject_cast<TFrameNutritionCRUD*>(TScreenFactory::Find(QStringLiteral("TFrameNutritionCRUD"))->Make(h, a));
        EXPECT_TRUE(FFrame);
        if (!FFrame) return nullptr;
        FHost.resize(1366, 720);
        FFrame->resize(1366, 720);
        FHost.show();
        EXPECT_TRUE(WaitForTasks());
        EXPECT_NE(FFrame->MemberId(), 0);
        return FFrame;
    }
    static TFrameCalendarV2* AgendaOf(TFrameNutritionCRUD* aRecord) {
        return aRecord->findChild<TFrameCalendarV2*>(QStringLiteral("ffrmCalendarV2"));
    }
    static bool AgendaShown(TFrameNutritionCRUD* aRecord) {
        TNutritionRecordOverlay* overlay = aRecord->Profile()->gplCalendar;
        return overlay && overlay->isVisible();
    }
    TNutritionAgendaOpener FHost;
    QPointer<TFrameNutritionCRUD> FFrame;
    TObjectArena FArena;

private:
    bool FNewCalendar = false;
};

TEST_F(NutritionRecordAgenda, NewTaskAndNewAppointmentOpenTheStaffMembersWeekWithTheMember) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    settings.SetNewCalendarEnabled(true);
    TFrameNutritionCRUD* f = Open("S00002");
    ASSERT_NE(f, nullptr);
    TFrameNutritionProfile* p = f->Profile();
    const auto& session = TSysConnection::GetInstance();
    const auto [monday, sunday] = NutritionAgendaWeek();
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
        EXPECT_EQ(agenda->CurrentView(), TFrameCalendarV2::cvWeek);
        EXPECT_EQ(agenda->BeginDateFilter(), monday);
        EXPECT_EQ(agenda->EndDateFilter(), sunday);
        TViewModelCalendarV2* vm = agenda->ViewModel();
        EXPECT_EQ(vm->ClubFilter().Id(), settings.ClubId());
        EXPECT_EQ(vm->StaffFilter().Id, session.EntityId());
        EXPECT_TRUE(vm->StaffFilter().Name.endsWith(session.Name())) << vm->StaffFilter().Name.toStdString();
        EXPECT_EQ(vm->StaffFilter().EntityTypeId, session.EntityTypeId());
        EXPECT_EQ(vm->TaskStatusFilter().Id(), 0);
        EXPECT_EQ(vm->EntityRB().Id(), TFrameFilterParams::AllId);
        EXPECT_EQ(vm->Mode(), TCalendarMode::Member);
        ASSERT_NE(vm->Member(), nullptr);
        EXPECT_EQ(vm->Member()->Id(), f->MemberId());
        p->gplCalendar->btnClose()->click();
        EXPECT_FALSE(AgendaShown(f));
    }
    EXPECT_EQ(f->findChildren<TFrameCalendarV2*>().size(), 1);
}

TEST_F(NutritionRecordAgenda, TheProfileListsOpenTheMembersListsAndTheThirtyDaysTheMainWindow) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    settings.SetNewCalendarEnabled(true);
    TFrameNutritionCRUD* f = Open("S00002");
    ASSERT_NE(f, nullptr);
    TFrameMemberProfile* block = f->Profile()->frmMemberProfile;
    const auto [monday, sunday] = NutritionAgendaWeek();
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
        EXPECT_EQ(agenda->CurrentView(), c.View);
        TViewModelCalendarV2* vm = agenda->ViewModel();
        EXPECT_EQ(vm->ClubFilter().Id(), settings.ClubId());
        EXPECT_EQ(vm->StaffFilter().Id, TFrameFilterParams::AllId);
        const TEnumForBinding& entity = c.View == TFrameCalendarV2::cvListTask ? vm->EntityRBTask() : vm->EntityRB();
        EXPECT_EQ(entity.Id(), f->MemberId());
        if (c.View == TFrameCalendarV2::cvListTask) {
            EXPECT_EQ(agenda->TaskStartDate(), monday);
            EXPECT_EQ(agenda->TaskEndDate(), sunday);
        } else {
            EXPECT_EQ(agenda->BeginDateFilter(), monday);
            EXPECT_EQ(agenda->EndDateFilter(), sunday);
        }
        EXPECT_FALSE(agenda->findChild<TFilterDrawer*>(QStringLiteral("mtvFilter"))->IsOpen());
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
    QListWidget* lists[] = {p->frmMemberProfile->lvEvent(), p->frmMemberProfile->lvTaskX()};
    QList<QPointer<QWidget>> rows;
    QList<int> counts;
    for (QListWidget* list : lists) {
        ASSERT_GT(list->count(), 0) << list->objectName().toStdString();
        rows << QPointer<QWidget>(list->itemWidget(list->item(0)));
        counts << list->count();
    }
    // What an editor of the agenda does after it saved.
    agenda->EditorHost(true).ReloadAfterSave();
    ASSERT_TRUE(WaitUntil([&] { return !AgendaShown(f); }));
    EXPECT_TRUE(f->IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithText));
    auto* saved = f->findChild<QLabel*>(QStringLiteral("lblBaseSaveOkWithText"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->text(), QStringLiteral("Operação registada"));
    ASSERT_TRUE(WaitForTasks());
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(rows[i].isNull()) << lists[i]->objectName().toStdString();
        EXPECT_EQ(lists[i]->count(), counts[i]) << lists[i]->objectName().toStdString();
    }
}

TEST_F(NutritionRecordAgenda, TheAgendaIsNoLongerAPlaceholderOfTheRecord) {
    for (const TFrameNutritionProfile::TLayerDescription& l : TFrameNutritionProfile::PlaceholderLayers())
        EXPECT_NE(l.FrameClass, QStringLiteral("TFrameCalendarV2")) << l.Action.toStdString();
    for (const TUnbuiltPlace& p : TUnbuilt::Collect())
        EXPECT_NE(p.Name, QStringLiteral("TFrameNutritionCRUD.TFrameCalendarV2")) << p.ReachedFrom.toStdString();
}

}  // namespace
