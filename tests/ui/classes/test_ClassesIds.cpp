// Ids are 64-bit, many server arguments 32-bit: every area of the classes
// screens that hands an id to the stand-in (the trainer's daily classes,
// the schedule editor, the summary card, the task editor, the member's
// enrolments, the timetable's filters, the agenda's staff filter) refuses
// one that does not fit with the conversion's message, and sends the
// largest that fits unchanged (the stand-in then answers it as it answers
// any unknown id). A cut id would reach the stand-in and name another record.

#include "ClassesTestSupport.h"

#include "Classes.Pickers.h"
#include "DB.Schema.h"
#include "Frame.MemberDetail.h"
#include "Frame.MyDialog.h"
#include "Frame.TaskX.CRUDV2.h"
#include "Sys.Exceptions.h"
#include "ViewModel.CalendarV2.h"
#include "ViewModel.SchCEnt.Search.h"
#include "ViewModel.SchClasCRUDV2.h"
#include "ViewModel.SchClasSearchV2.h"
#include "ViewModel.TrainerDailyClasses.Search.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace {

using FrameworkTest::WaitForTasks;

QString Refusal(qint64 aId) { return QStringLiteral("O identificador %1 não pode ser pedido ao servidor.").arg(aId); }

class ClassesIds : public ClassesTest::TClassesStandIn {};

TEST_F(ClassesIds, EveryAreaRefusesAnIdThatDoesNotFitAndSendsOneThatDoes) {
    // Each area: what the user is told after the id was handed over.
    struct TArea {
        const char* Name;
        std::function<QString(qint64)> Shown;
    };
    const TArea areas[] = {
        {"daily classes: booking",
         [](qint64 aId) {
             TViewModelTrainerDailyClassesSearch vm;
             TDailyClassTarget target;
             target.SchClaId = aId;
             target.ClassStart = ClassesTest::SeedNow();
             QString shown;
             vm.Take2(aId, target, [&shown](bool, const QString& aMessage) { shown = aMessage; },
                      [&shown](const QString& aError) { shown = aError; });
             EXPECT_TRUE(WaitForTasks());
             return shown;
         }},
        {"schedule editor: a day's exception",
         [](qint64 aId) {
             TViewModelSchClasCRUDV2 vm;
             QString shown;
             vm.RemoveDailyClassException(aId, [&shown](bool, const QString& aMessage) { shown = aMessage; });
             EXPECT_TRUE(WaitForTasks());
             return shown;
         }},
        {"summary card",
         [](qint64 aId) {
             QWidget host;
             iClassesQuickView* card = TClassesPickers::MakeQuickView(&host, {});
             EXPECT_NE(card, nullptr);
             if (!card) return QString();
             card->ShowMember(aId);
             EXPECT_TRUE(WaitForTasks());
             auto* frame = host.findChild<TFrameMemberDetail*>();
             EXPECT_NE(frame, nullptr);
             if (!frame || !frame->IsPopupOpen(TfrFrame::TBasePopup::Error)) return QString();
             return frame->Dialog(TfrFrame::TBasePopup::Error)->MessageInfo();
         }},
        {"task editor",
         [](qint64 aId) {
             TFrameTaskXCRUDV2 editor(nullptr);
             editor.InitFrame({});
             TObjectArena arena;
             auto* task = arena.Make<TTaskX>();
             task->SetId(aId);
             editor.RefreshFrame(task, false, false);
             EXPECT_TRUE(WaitForTasks());
             if (!editor.IsPopupOpen(TfrFrame::TBasePopup::Error)) return QString();
             return editor.Dialog(TfrFrame::TBasePopup::Error)->MessageInfo();
         }},
        {"member's enrolments",
         [](qint64 aId) {
             TViewModelSchCEntSearch vm;
             QString shown;
             vm.Load(aId, [] {}, [&shown](const QString& aError) { shown = aError; });
             EXPECT_TRUE(WaitForTasks());
             return shown;
         }},
        {"timetable: trainer filter",
         [](qint64 aId) {
             TViewModelSchClasSearchV2 vm;
             vm.Trainer.Id = aId;
             QString shown;
             vm.RefreshData([&shown](const QString& aError) { shown = aError; });
             EXPECT_TRUE(WaitForTasks());
             return shown;
         }},
        {"agenda: staff filter",
         [](qint64 aId) {
             TCalendarStaff staff;
             staff.Id = aId;
             staff.EntityTypeId = 4;
             try {
                 EXPECT_EQ(TViewModelCalendarV2::EventOwnerFilter(staff).Id, aId);
                 EXPECT_EQ(TViewModelCalendarV2::TaskOwnerFilter(staff).Id, aId);
             } catch (const ESysError& e) {
                 return e.Message();
             }
             return QString();
         }},
    };
    const qint64 ids[] = {(qint64(1) << 31) - 1, (qint64(1) << 31) + 1, qint64(1) << 53};
    for (const TArea& area : areas) {
        for (const qint64 id : ids) {
            SCOPED_TRACE(std::string(area.Name) + " " + std::to_string(id));
            const QString shown = area.Shown(id);
            if (id <= std::numeric_limits<qint32>::max())
                EXPECT_NE(shown, Refusal(id)) << "sent unchanged";
            else
                EXPECT_EQ(shown, Refusal(id)) << shown.toStdString();
        }
    }
}

}  // namespace
