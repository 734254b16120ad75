// A class whose places are all its group's, as a trainer opens it from the
// program's main window at 1366 x 768, the side menu closed and then open:
// its "ID" opens the list of the group's members (its class of the day made
// for it), one is marked present from the list, and the day's figures follow.

#include "ClassBookingsTestSupport.h"

#include "DB.Schema.Views.h"
#include "Frame.TrainerDailyClasses.Presences.h"
#include "Frame.TrainerDailyClasses.Search.h"
#include "Grid.View.h"
#include "Shell.SideMenu.h"
#include "Shell.Workspace.h"
#include "View.Main.R7XOffice.h"
#include "ViewModel.TrainerDailyClasses.Presences.h"
#include "ViewModel.TrainerDailyClasses.Search.h"

#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using namespace ClassBookingsTest;

class ClassListJourney : public TBookingsStandIn {
protected:
    void SetUp() override {
        TBookingsStandIn::SetUp();
        FWindow = std::make_unique<TViewMainR7XOffice>();
        FWindow->resize(1366, 768);
        FWindow->show();
        ASSERT_TRUE(WaitForTasks());
    }
    void TearDown() override {
        FWindow.reset();
        TBookingsStandIn::TearDown();
    }
    // "Validação de Reservas" as the side menu opens it (the open tab again after the first time).
    TFrameTrainerDailyClassesSearch* Day() {
        FWindow->MenuEntryClick(QStringLiteral("lbiTrainerDailyClasses"));
        EXPECT_TRUE(WaitForTasks());
        TShellWorkspace* tabs = FWindow->Workspace();
        TScreenContainer* page = tabs->ContainerAt(tabs->currentIndex());
        return page ? dynamic_cast<TFrameTrainerDailyClassesSearch*>(page->Frame()) : nullptr;
    }
    // The side menu as the user leaves it, by its drawer button.
    void SideMenu(bool aOpen) {
        TSideMenu* menu = FWindow->SideMenu();
        if (menu->IsPanel() != aOpen) menu->btnDrawer()->click();
        EXPECT_TRUE(WaitForTasks());
        QCoreApplication::processEvents();
    }
    static int RowOf(TFrameTrainerDailyClassesSearch& aDay, qint64 aSchClasId) {
        auto* m = aDay.ViewModel()->adsData();
        for (int r = 0; r < m->RowCount(); ++r)
            if (m->Row(r)->SchClasId() == aSchClasId) return r;
        return -1;
    }
    std::unique_ptr<TViewMainR7XOffice> FWindow;
};

TEST_F(ClassListJourney, AGroupOnlyClassListsItsGroupsMembersWhoCanBeMarkedPresent) {
    // The demo's full junior group (Step, Monday 17:00, 12 places), on Mondays no test books.
    const qint64 juniors = Id(QStringLiteral("SELECT s.\"Id\" FROM \"SchClas\" s JOIN \"ClassDt\" g ON g.\"Id\" = s.\"ClassDtId\" "
                                             "WHERE g.\"ShortDesc\" = 'KIDS' AND s.\"DayWkId\" = 2 AND s.\"Enabled\" = 1"));
    ASSERT_GT(juniors, 0);
    int closedWidth = 0;
    for (const bool menuOpen : {false, true}) {
        SCOPED_TRACE(menuOpen ? "side menu open" : "side menu closed");
        TFrameTrainerDailyClassesSearch* day = Day();
        ASSERT_NE(day, nullptr);
        SideMenu(menuOpen);
        ASSERT_EQ(FWindow->SideMenu()->IsPanel(), menuOpen);
        if (menuOpen) EXPECT_LT(day->width(), closedWidth) << "the workspace is narrower with the menu open";
        else closedWidth = day->width();
        const QDate monday = menuOpen ? QDate(2026, 2, 9) : QDate(2026, 2, 2);
        day->SetClassDate(monday);
        ASSERT_TRUE(WaitForTasks());
        const int row = RowOf(*day, juniors);
        ASSERT_GE(row, 0);
        ASSERT_EQ(day->ViewModel()->adsData()->Row(row)->DaiClaId(), 0) << "no booking nor class of that day yet";
        EXPECT_EQ(day->ViewModel()->adsData()->Row(row)->SubscriberCount(), 12);

        // Its "ID": the group's members, whole in the window.
        ASSERT_TRUE(ClickGridLink(*day->grdData, row, QStringLiteral("IdLink")));
        ASSERT_TRUE(WaitForTasks());
        ASSERT_TRUE(day->gplPresences->isVisible()) << PopupText(*day, TPopup::Info).toStdString();
        const QRect shown(day->gplPresences->mapTo(FWindow.get(), QPoint(0, 0)), day->gplPresences->size());
        EXPECT_TRUE(FWindow->rect().contains(shown));
        TFrameTrainerDailyClassesPresences* list = day->PresencesFrame();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->lblTitle->text(), QStringLiteral("12 Inscritos"));
        auto* rows = list->ViewModel()->adsData();
        ASSERT_EQ(rows->RowCount(), 12);
        for (int r = 0; r < rows->RowCount(); ++r) EXPECT_TRUE(TViewModelTrainerDailyClassesPresences::HoldsPlace(rows->Row(r))) << r;

        // One marked present from the list: her booking of that day, confirmed by the staff.
        const qint64 member = rows->Row(0)->EntityId();
        ASSERT_TRUE(ClickGridLink(*list->grdData, 0, QStringLiteral("ConfirmedTag")));
        ASSERT_TRUE(WaitForTasks());
        const qint64 from = TDateTime::FromDate(monday).Ms(), to = TDateTime::FromDate(monday.addDays(1)).Ms();
        EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" WHERE d.\"SchClasId\" = ? "
                                    "AND d.\"ClassStart\" >= ? AND d.\"ClassStart\" < ? AND p.\"EntityId\" = ? AND p.\"Canceled\" = 0 "
                                    "AND p.\"ConfirmedTicket\" IN (2, 3)"),
                     {juniors, from, to, member}),
                  1);
        EXPECT_EQ(list->lblTitle->text(), QStringLiteral("12 Inscritos")) << "booked, still one place";
        ASSERT_TRUE(WaitForTasks());
        const int again = RowOf(*day, juniors);
        ASSERT_GE(again, 0);
        EXPECT_GT(day->ViewModel()->adsData()->Row(again)->DaiClaId(), 0);
        EXPECT_EQ(day->ViewModel()->adsData()->Row(again)->SubscriberCount(), 12);
        EXPECT_EQ(day->ViewModel()->adsData()->Row(again)->ConfirmedCount(), 1);
        QTest::keyClick(day->gplPresences, Qt::Key_Escape);
        EXPECT_FALSE(day->gplPresences->isVisible());
    }
}

}  // namespace
