// The food diary and its meal editor: where an added meal goes among the
// diary's meals, the duplicate refusal, a new diary's date and state, the
// member who wants no nutrition plans, a meal's null text and its removal,
// and against the stand-in the flow new diary with three meals → remove one
// → save → reload, and the screen's chips, dialogs and texts.

#include "NutritionRecordsTestSupport.h"

#include "DB.Schema.h"
#include "Frame.HistoryStrip.h"
#include "Frame.MyDialog.h"
#include "Frame.NutHItm.h"
#include "Frame.NutHabi.CRUD.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "NutHItmDecor.h"
#include "NutMealRow.h"
#include "ViewModel.NutHItm.h"
#include "ViewModel.NutHabi.CRUD.h"
#include "Ui.Widgets.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

using namespace NutritionRecordsTest;
using TAdd = TViewModelNutHabiCRUD::TAddResult;

// The type lives in the arena and its time falls on a full hour. Give each type its own id and
// name: a meal takes a copy of its type, so a duplicate cannot be told by this pointer.
TNutMTyp* DiaryMealType(TObjectArena& aArena, qint64 aId, const QString& aName, int aHour) {
    auto* t = aArena.Make<TNutMTyp>();
    t->SetId(aId);
    t->SetDescription(aName);
    t->SetMealTime(TDateTime::FromTime(aHour, 0));
    return t;
}

// Names follow the order of Items(), so comparing them checks where each meal was inserted. A meal
// without a type still yields "?", which keeps the length equal to the number of meals.
QStringList DiaryMeals(const TViewModelNutHabiCRUD& aVm) {
    QStringList names;
    for (const TNutHItm* i : aVm.Items()) names << (i->NutMTypId() ? i->NutMTypId()->Description() : QStringLiteral("?"));
    return names;
}

// Returns the last visible dialog among the frame's descendants, or nullptr when none is open.
// Visibility is the filter because a dialog can still be a child after it has been hidden; the
// frame itself must be shown, or nothing inside it counts as visible.
TFrameMyDialog* DiaryOpenDialog(const QWidget& aFrame) {
    TFrameMyDialog* open = nullptr;
    for (TFrameMyDialog* d : aFrame.findChildren<TFrameMyDialog*>())
        if (d->isVisible()) open = d;
    return open;
}

TEST(FoodDiary, AddedMealGoesBeforeTheFirstOfTheSameOrLaterTime) {
    TObjectArena arena;
    TNutMTyp* breakfast = DiaryMealType(arena, 1, QStringLiteral("Pequeno-almoço"), 8);
    TNutMTyp* lunch = DiaryMealType(arena, 2, QStringLiteral("Almoço"), 13);
    TNutMTyp* dinner = DiaryMealType(arena, 3, QStringLiteral("Jantar"), 20);
    TNutMTyp* brunch = DiaryMealType(arena, 4, QStringLiteral("Merenda"), 13);
    TNutMTyp* early = DiaryMealType(arena, 5, QStringLiteral("Cedo"), 6);
    TNutMTyp* late = DiaryMealType(arena, 6, QStringLiteral("Ceia"), 23);

    TViewModelNutHabiCRUD vm;
    TTestHost host;
    vm.SetObserver(&host);
    // A valid type is still refused while there is no diary, so NewNutHabi has to come before the
    // first successful add.
    EXPECT_EQ(vm.AddNutMTyp(lunch), TAdd::NoDiary);
    TMember member;
    member.SetId(9);
    ASSERT_EQ(vm.NewNutHabi(&member), TViewModelNutHabiCRUD::TNewResult::Created);
    EXPECT_EQ(host.Last(), TStateObj::New);
    // Added as 20:00, 08:00, 13:00. Breakfast goes before dinner, then lunch stops at dinner, the
    // first meal not earlier than 13:00, and lands between the two.
    for (TNutMTyp* t : {dinner, breakfast, lunch}) ASSERT_EQ(vm.AddNutMTyp(t), TAdd::Added);
    EXPECT_EQ(host.Last(), TStateObj::Modified);
    EXPECT_EQ(DiaryMeals(vm), (QStringList{"Pequeno-almoço", "Almoço", "Jantar"}));

    // The cases build on each other: After is the whole list once that row has run on top of the
    // earlier ones, so rows cannot be reordered or run alone.
    struct TCase {
        TNutMTyp* Type;
        TAdd Result;
        QStringList After;
    };
    // Merenda at 13:00 stops at Almoço, also 13:00, and takes index 1. Cedo at 6 stops at the
    // first meal, and Ceia at 23 finds no later one and goes to the end. The two refusals leave
    // the list as it was.
    const QList<TCase> cases = {
        {brunch, TAdd::Added, {"Pequeno-almoço", "Merenda", "Almoço", "Jantar"}},  // before the one of the same time
        {early, TAdd::Added, {"Cedo", "Pequeno-almoço", "Merenda", "Almoço", "Jantar"}},
        {late, TAdd::Added, {"Cedo", "Pequeno-almoço", "Merenda", "Almoço", "Jantar", "Ceia"}},
        {lunch, TAdd::Duplicate, {"Cedo", "Pequeno-almoço", "Merenda", "Almoço", "Jantar", "Ceia"}},
        {nullptr, TAdd::NoMealType, {"Cedo", "Pequeno-almoço", "Merenda", "Almoço", "Jantar", "Ceia"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type ? c.Type->Description().toStdString() : std::string("none"));
        EXPECT_EQ(vm.AddNutMTyp(c.Type), c.Result);
        EXPECT_EQ(DiaryMeals(vm), c.After);
    }
    // A new meal: id 0, the type's time, an empty text that is present, its own copy of the type.
    const TNutHItm* added = vm.Items().at(2);
    // Index 2 is Merenda, behind Cedo and Pequeno-almoço.
    EXPECT_EQ(added->Id(), 0);
    EXPECT_EQ(added->MealTime(), TDateTime::FromTime(13, 0));
    // HasValue() is what separates an empty text from a null one; Value() is read only after it
    // holds.
    ASSERT_TRUE(added->FoodDescription().HasValue());
    EXPECT_TRUE(added->FoodDescription().Value().isEmpty());
    // The pointers differ while the ids agree, which shows that the meal does not refer to the
    // caller's type object.
    EXPECT_NE(added->NutMTypId(), brunch);
    EXPECT_EQ(added->NutMTypId()->Id(), 4);
    EXPECT_EQ(added->NutHabiId(), vm.NutHabi());
    EXPECT_EQ(TViewModelNutHabiCRUD::MealTimeText(brunch), QStringLiteral("13:00"));
}

// Follows one diary from refusal through creation, re-dating and a refused save to cancelling,
// with no server involved.
TEST(FoodDiary, NewDiaryKeepsItsTimeUntilRedatedAndNeedsANutritionist) {
    // The clock is pinned so that the new diary's date can be compared to the minute. This is a
    // plain TEST with no fixture to clear the clock, so the test does that itself once the diary
    // exists.
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 18, 35); });
    TViewModelNutHabiCRUD vm;
    TTestHost host;
    vm.SetObserver(&host);
    TMember member;
    member.SetId(9);
    member.SetNoNutritionPlan(1);
    EXPECT_EQ(vm.NewNutHabi(&member), TViewModelNutHabiCRUD::TNewResult::NoNutritionPlan);
    // A refusal has no side effects: no diary is added and the host hears no state at all, not
    // even Unchanged.
    EXPECT_EQ(vm.Count(), 0);
    EXPECT_TRUE(host.States.isEmpty());

    member.SetNoNutritionPlan(0);
    ASSERT_EQ(vm.NewNutHabi(&member), TViewModelNutHabiCRUD::TNewResult::Created);
    TDateTime::SetClock({});
    // The stored value keeps 18:35, though the text made from it shows just the day.
    EXPECT_EQ(vm.NutHabi()->NutHabiDate(), TDateTime::EncodeDateTime(2026, 1, 5, 18, 35));
    EXPECT_EQ(TViewModelNutHabiCRUD::NutHabiDateDesc(vm.NutHabi()), QStringLiteral("05-01-2026"));
    EXPECT_EQ(vm.NutHabi()->MemberId()->Id(), 9);
    // Without a nutritionist in the session the field stays empty, and the save further down
    // depends on that to be refused.
    EXPECT_FALSE(vm.NutHabi()->NutrioId());
    vm.SetNutHabiDate(TDateTime::EncodeDateTime(2025, 12, 20, 9, 10));
    // Re-dating drops the time: 20-12-2025 09:10 is stored as 20-12-2025 at midnight.
    EXPECT_EQ(vm.NutHabi()->NutHabiDate(), TDateTime::FromDate(2025, 12, 20));
    EXPECT_EQ(host.Last(), TStateObj::Modified);

    // The spy must be connected before the save, because the refusal is emitted during the call.
    // The required fields are checked before any task starts, hence no outstanding task.
    QSignalSpy saved(&vm, &TViewModelNutHabiCRUD::Saved);
    vm.SaveUpdate();
    EXPECT_EQ(TTaskRunner::Outstanding(), 0);
    ASSERT_EQ(saved.count(), 1);
    // The names of the missing fields follow the line break. The nutritionist is the one thing
    // lacking here, so a single name appears.
    EXPECT_EQ(saved.at(0).at(1).toString(), QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista"));
    EXPECT_TRUE(saved.at(0).at(2).toBool());

    vm.SetNutrio(7, QStringLiteral("Diana"));
    EXPECT_EQ(vm.GetNutrioId(), 7);
    // Cancelling the new diary takes it away without the server.
    vm.CancelChanges();
    EXPECT_EQ(TTaskRunner::Outstanding(), 0);
    EXPECT_EQ(vm.Count(), 0);
    // With no diary left there is nothing to read the nutritionist from, and the id falls back to
    // NoSelection instead of keeping 7.
    EXPECT_EQ(vm.GetNutrioId(), TViewModelNutHabiCRUD::NoSelection);
    EXPECT_EQ(host.Last(), TStateObj::Unchanged);
}

// Works on a meal with neither type nor text, first through the decorator, then through the row
// widget, and ends by removing it from the diary's list.
TEST(FoodDiary, MealEditorNullTextAndRemovingTheLastMeal) {
    TObjectArena arena;
    auto* diary = arena.Make<TNutHabi>();
    auto* item = arena.Make<TNutHItm>();
    item->SetMealTime(TDateTime::FromTime(10, 30));
    diary->NutHItmList().Add(item);

    // Without a meal type the label is empty; a null text reads empty.
    TTestHost host;
    // Both getters must cope with a missing type, giving an empty name and the id 0.
    TNutHItmDecor decor(item, &host);
    EXPECT_EQ(decor.NutMTypIdDescription(), QString());
    EXPECT_EQ(decor.NutMTypIdId(), 0);
    // Checked on the item itself: the null is stored as such, and the decorator merely presents it
    // as empty text.
    EXPECT_FALSE(item->FoodDescription().HasValue());
    EXPECT_EQ(decor.FoodDescription(), QString());

    TfrFrame host2;
    QList<TFrameNutHItm*> removed;
    // The row is a stack object with host2 as its parent, so it must be declared after host2. It
    // is then destroyed first and leaves the parent, which would otherwise try to delete it. The
    // callback also refers to the removed list, which has to outlive the row.
    TFrameNutHItm row(&host2, &host, [&](TFrameNutHItm* aFrame) { removed << aFrame; }, &host2);
    host2.resize(600, 400);
    host2.show();
    // The row is given the list as well as the meal, since confirming the removal takes the meal
    // out of that list.
    row.RefreshFrame(item, &diary->NutHItmList());
    auto* memo = row.findChild<QPlainTextEdit*>(QStringLiteral("mmFoodDescription"));
    auto* label = row.findChild<QLabel*>(QStringLiteral("lblNutMTypIdDescription"));
    ASSERT_TRUE(memo && label);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_TRUE(label->text().isEmpty());

    // A keystroke stores a value, which stays a value when the memo is emptied.
    host.States.clear();
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("a"));
    EXPECT_EQ(item->FoodDescription().Value(), QStringLiteral("a"));
    EXPECT_EQ(host.Last(), TStateObj::Modified);
    // Emptying the memo does not bring the null back: the text goes from null to "a" to an empty
    // value that is present.
    QTest::keyClick(memo, Qt::Key_Backspace);
    ASSERT_TRUE(item->FoodDescription().HasValue());
    EXPECT_TRUE(item->FoodDescription().Value().isEmpty());

    // "Não, manter a refeição" keeps it; "Sim, remover refeição" takes the last meal out.
    for (const bool confirm : {false, true}) {
        // Cleared on both passes so that the keep pass can prove that nothing was reported.
        // Keeping comes first because the confirming pass uses up the only meal.
        host.States.clear();
        row.findChild<QPushButton*>(QStringLiteral("btnRemoveMeal"))->click();
        TFrameMyDialog* dialog = row.DeleteHItmDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->Title(), QStringLiteral("Remover refeição?"));
        EXPECT_EQ(dialog->MessageInfo(), QStringLiteral("Quer mesmo remover a refeição?"));
        EXPECT_EQ(dialog->btn2->text(), QStringLiteral("Não, manter a refeição"));
        (confirm ? dialog->btn1 : dialog->btn2)->click();
        // One meal and no callback after keeping; no meal and one callback after confirming.
        EXPECT_EQ(diary->NutHItmList().Count(), confirm ? 0 : 1);
        EXPECT_EQ(removed.size(), confirm ? 1 : 0);
        if (confirm) EXPECT_EQ(host.Last(), TStateObj::Modified);
        else EXPECT_TRUE(host.States.isEmpty());
    }
    // The callback receives the row itself, which tells the owner which widget to take away.
    EXPECT_EQ(removed.value(0), &row);
}

// A meal's time: none (zero) reads as no time and shows blank; midnight is a
// time like any other and never turns into none; a dated value keeps its day.
TEST(FoodDiary, MealTimeNoneAndMidnight) {
    // Midnight at the start of a real day, used below as a dated value.
    const TDateTime day = TDateTime::EncodeDateTime(2026, 1, 5);
    struct TCase {
        const char* Name;
        TDateTime Stored;
        QDateTime Value;
        TDateTime Expected;
    };
    // The date part merely makes the QDateTime valid. It must not reach the stored value, as the
    // undated results below show.
    const QDateTime at(QDate(2000, 1, 1), QTime(0, 0));
    // Zero means no time, so an undated 00:00 is stored one day on to stay distinct from it, while
    // 13:30 needs no shift. A dated meal already differs from zero: 5 January 09:00 set to 00:00
    // becomes 5 January 00:00. An invalid value clears the time back to zero.
    const TCase cases[] = {
        {"midnight, undated", {}, at, TDateTime::FromTime(0, 0).AddDays(1)},
        {"midnight over a time", TDateTime::FromTime(13, 0), at, TDateTime::FromTime(0, 0).AddDays(1)},
        {"afternoon, undated", {}, QDateTime(QDate(2000, 1, 1), QTime(13, 30)), TDateTime::FromTime(13, 30)},
        {"midnight of a dated meal", day.AddHours(9), at, day},
        {"cleared", TDateTime::FromTime(8, 0), QDateTime(), TDateTime()},
    };
    for (const TCase& c : cases) {
        // Each case is a round trip: the value is stored, then shown again, and must come back
        // with the same validity and the same hour and minute, whatever day the stored form
        // carries.
        const TDateTime stored = NutMealRow::StoredMealTime(c.Stored, c.Value);
        EXPECT_EQ(stored, c.Expected) << c.Name;
        EXPECT_EQ(NutMealRow::ShownMealTime(stored).isValid(), c.Value.isValid()) << c.Name;
        if (c.Value.isValid()) {
            EXPECT_EQ(NutMealRow::ShownMealTime(stored).time(), c.Value.time()) << c.Name;
            EXPECT_EQ(NutMealRow::MealTimeText(stored), c.Value.time().toString(QStringLiteral("HH:mm"))) << c.Name;
        } else {
            EXPECT_EQ(NutMealRow::MealTimeText(stored), QString()) << c.Name;
        }
    }

    // In the meal editor: no time shows blank; choosing 00:00 stores a time.
    TObjectArena arena;
    auto* diary = arena.Make<TNutHabi>();
    auto* item = arena.Make<TNutHItm>();
    diary->NutHItmList().Add(item);
    TTestHost host;
    TfrFrame parent;
    // Declared after its parent for the same reason as any stack child widget: it has to be
    // destroyed first.
    TFrameNutHItm row(&parent, &host, [](TFrameNutHItm*) {}, &parent);
    parent.resize(600, 400);
    parent.show();
    row.RefreshFrame(item, &diary->NutHItmList());
    auto* time = row.findChild<NutMealRow::TMealTimeEdit*>(QStringLiteral("tmeMealTime"));
    ASSERT_TRUE(time);
    EXPECT_FALSE(time->Time().isValid()) << time->text().toStdString();
    // Filling the row must not write to the meal. A blank editor leaves the zero in place.
    EXPECT_TRUE(item->MealTime().IsZero());
    // Left blank: still no time. Typing 00:00: midnight.
    emit time->editingFinished();
    EXPECT_TRUE(item->MealTime().IsZero());
    // Typing starts at the first position so that the four digits fill hours and minutes; Return
    // then commits them.
    time->setCursorPosition(0);
    QTest::keyClicks(time, QStringLiteral("0000"));
    QTest::keyClick(time, Qt::Key_Return);
    EXPECT_FALSE(item->MealTime().IsZero());
    EXPECT_EQ(item->MealTime().Time(), QTime(0, 0));
    EXPECT_EQ(host.Last(), TStateObj::Modified);
    // Refreshing from the meal proves that the stored form of midnight is read back as 00:00 and
    // not as blank.
    row.RefreshFrame(item, &diary->NutHItmList());
    EXPECT_EQ(time->text(), QStringLiteral("00:00"));
}

// Gives the suite its own name. The demo company, the wait for tasks and the clearing of the clock
// come from the base fixture.
class FoodDiaryStandIn : public TNutritionRecordsStandIn {};

// The stages share one frame and one diary, so each relies on the state the previous one left:
// create, add, remove, save, edit, move to midnight, delete.
TEST_F(FoodDiaryStandIn, NewDiaryWithThreeMealsRemoveOneSaveReload) {
    // This deletes the member's questionnaires and diaries, so it has to run before the frame
    // reads them.
    const qint64 memberId = MemberWithoutRecords();
    ASSERT_GT(memberId, 0);
    THeldMember held = Hold(memberId);
    // No nutritionist is picked in this test, yet saving requires one; the new diary gets it from
    // the session. The former session values return when this object goes out of scope.
    TAsNutritionist as(AnyNutrio(), QStringLiteral("Diana Nutricionista"));
    TTestHost host;
    TFrameNutHabiCRUD frame(nullptr, &host);
    frame.resize(1200, 760);
    frame.show();
    frame.RefreshFrame(held.Member);
    // The diaries are read by a task, so the strip and the panel are not meaningful before it is
    // done.
    ASSERT_TRUE(WaitForTasks());
    auto* list = frame.findChild<TFrameHistoryStrip*>(QStringLiteral("lbNutHabi"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_FALSE(frame.findChild<QWidget*>(QStringLiteral("gplNutHabi"))->isEnabled());

    frame.findChild<QAbstractButton*>(QStringLiteral("btnNewNutHabi"))->click();
    EXPECT_EQ(host.Last(), TStateObj::New);
    // The unsaved diary already has its chip.
    EXPECT_EQ(list->Count(), 1);
    auto* overlay = frame.findChild<QWidget*>(QStringLiteral("lytMealSearch"));
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->isVisible());
    const QList<const TNutMTyp*> types = frame.ViewModel()->NutMTypList();
    QList<QToolButton*> add = frame.MealAddButtons();
    // The buttons match the meal types one to one, so an index into the types is also an index
    // into the buttons.
    ASSERT_EQ(add.size(), types.size());
    ASSERT_GE(types.size(), 3);
    // Added out of time order: the diary keeps them in time order.
    QList<int> picks;
    // Takes every second type from the end: six types give 5, 3, 1 and five give 4, 2, 0. Four
    // give just 3, 1, which is too few, so the fixed order 2, 0, 1 is used instead; it needs the
    // three types asserted above.
    for (int i = types.size() - 1; i >= 0 && picks.size() < 3; i -= 2) picks << i;
    if (picks.size() < 3) picks = {2, 0, 1};
    for (int i : picks) {
        add.at(i)->click();
        EXPECT_TRUE(frame.IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithText));
        auto* notice = frame.findChild<QLabel*>(QStringLiteral("lblBaseSaveOkWithText"));
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->text(), QStringLiteral("Refeição adicionada"));
    }
    EXPECT_EQ(host.Last(), TStateObj::Modified);
    ASSERT_EQ(frame.ItemFrames().size(), 3);
    // The same type again is refused.
    add.at(picks.at(0))->click();
    EXPECT_EQ(PopupText(frame, TfrFrame::TBasePopup::Info),
              QStringLiteral("A refeição já foi associada ao plano. Não é possível duplicar."));
    ASSERT_EQ(frame.ItemFrames().size(), 3);

    // Write in each, remove the middle one.
    const QList<TFrameNutHItm*> rows = frame.ItemFrames();
    // The texts are numbered by row position, so after the middle row goes "Prato 0" and "Prato 2"
    // must remain.
    for (int i = 0; i < rows.size(); ++i) {
        auto* memo = rows.at(i)->findChild<QPlainTextEdit*>(QStringLiteral("mmFoodDescription"));
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("Prato %1").arg(i));
    }
    rows.at(1)->findChild<QPushButton*>(QStringLiteral("btnRemoveMeal"))->click();
    ASSERT_TRUE(rows.at(1)->DeleteHItmDialog());
    rows.at(1)->DeleteHItmDialog()->btn1->click();
    // Deferred deletions normally wait for the event loop, so they are forced here before
    // counting. From now on the rows are fetched again, because the list taken earlier may hold a
    // deleted one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame.ItemFrames().size(), 2);
    EXPECT_EQ(frame.ViewModel()->Items().size(), 2);

    frame.SaveNutHabi();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(host.Last(), TStateObj::Unchanged);
    ASSERT_EQ(list->Count(), 1);
    const TNutHabi* saved = frame.ViewModel()->NutHabi();
    ASSERT_TRUE(saved);
    // The id is copied because later saves reload the diary, after which a pointer taken now may
    // no longer be valid.
    const qint64 savedId = saved->Id();
    ASSERT_GT(savedId, 0);
    const QList<TNutHItm*> items = frame.ViewModel()->Items();
    ASSERT_EQ(items.size(), 2);
    EXPECT_LT(items.at(0)->MealTime().MsOfDay(), items.at(1)->MealTime().MsOfDay());
    EXPECT_EQ(items.at(0)->FoodDescription().Value(), QStringLiteral("Prato 0"));
    EXPECT_EQ(items.at(1)->FoodDescription().Value(), QStringLiteral("Prato 2"));
    EXPECT_EQ(frame.ItemFrames().size(), 2);
    // Counted in the database too, so the removed meal is known not to have been sent.
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutHItm\" WHERE \"NutHabiId\" = ?"), {savedId}), 2);

    // After the save, editing a meal changes the reloaded diary and a second save sends it.
    auto* memo = frame.ItemFrames().at(0)->findChild<QPlainTextEdit*>(QStringLiteral("mmFoodDescription"));
    memo->setFocus();
    // The cursor goes to the end first so that the "!" is appended and the text becomes "Prato
    // 0!", which the later steps use to find this meal.
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, QStringLiteral("!"));
    EXPECT_EQ(host.Last(), TStateObj::Modified);
    // Unsaved changes lock the strip, which keeps the user from moving to another diary in the
    // middle of an edit.
    EXPECT_TRUE(list->IsLocked());
    frame.SaveNutHabi();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutHItm\" WHERE \"NutHabiId\" = ? AND \"FoodDescription\" = ?"),
                  {savedId, QStringLiteral("Prato 0!")}),
              1);

    // A meal moved to midnight is kept at 00:00, not as a meal without time.
    auto* time = frame.ItemFrames().at(0)->findChild<NutMealRow::TMealTimeEdit*>(QStringLiteral("tmeMealTime"));
    ASSERT_TRUE(time);
    // The meal already has a time, so it is selected as a whole and replaced by the typed digits.
    time->selectAll();
    QTest::keyClicks(time, QStringLiteral("0000"));
    QTest::keyClick(time, Qt::Key_Return);
    EXPECT_EQ(host.Last(), TStateObj::Modified);
    frame.SaveNutHabi();
    ASSERT_TRUE(WaitForTasks());
    // A midnight mistaken for no time would arrive as NULL, which the screen alone might not
    // reveal.
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutHItm\" WHERE \"NutHabiId\" = ? AND \"MealTime\" IS NULL"), {savedId}), 0);
    // Looked up by its text and not by index, since a new time may give the meal another place in
    // the list.
    const TNutHItm* midnight = nullptr;
    for (const TNutHItm* i : frame.ViewModel()->Items())
        if (i->FoodDescription().ValueOrDefault() == QLatin1String("Prato 0!")) midnight = i;
    ASSERT_TRUE(midnight);
    EXPECT_FALSE(midnight->MealTime().IsZero());
    EXPECT_EQ(midnight->MealTime().Time(), QTime(0, 0));
    QStringList shown;
    for (TFrameNutHItm* row : frame.ItemFrames()) shown << row->findChild<NutMealRow::TMealTimeEdit*>(QStringLiteral("tmeMealTime"))->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("00:00"))) << shown.join(QLatin1Char(',')).toStdString();

    // The delete dialog: the second button keeps, the first removes the diary and its meals.
    for (const bool confirm : {false, true}) {
        // Read again on each pass while the diary still exists. Keeping comes first, so the
        // confirming pass still has a diary to delete.
        const qint64 id = frame.ViewModel()->NutHabi()->Id();
        frame.findChild<QAbstractButton*>(QStringLiteral("btnNutHabiOptions"))->click();
        frame.findChild<QPushButton*>(QStringLiteral("lbiDeleteNutHabi"))->click();
        TFrameMyDialog* dialog = DiaryOpenDialog(frame);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->Title(), QStringLiteral("Remover diário?"));
        EXPECT_EQ(dialog->MessageInfo(), QStringLiteral("Quer mesmo remover o diário alimentar?\r\nAtenção: esta operação é irreversível."));
        EXPECT_EQ(dialog->btn1->text(), QStringLiteral("Sim, remover diário"));
        EXPECT_EQ(dialog->btn2->text(), QStringLiteral("Não, manter diário"));
        (confirm ? dialog->btn1 : dialog->btn2)->click();
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutHabi\" WHERE \"Id\" = ?"), {id}), confirm ? 0 : 1);
        // Two meals survive the keep pass; confirming must leave no orphaned rows behind.
        EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutHItm\" WHERE \"NutHabiId\" = ?"), {id}), confirm ? 0 : 2);
    }
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(frame.ItemFrames().isEmpty());
}

// Uses seeded diaries and never saves: what it changes on screen has to be gone after the cancel.
TEST_F(FoodDiaryStandIn, ChipsNewestFirstShowTheirMealsAndCancelRestores) {
    // The member with the most diaries, the lowest id winning a tie, so the choice is the same on
    // each run.
    const qint64 memberId = MemberWithRecords();
    THeldMember held = Hold(memberId);
    TTestHost host;
    TFrameNutHabiCRUD frame(nullptr, &host);
    frame.resize(1200, 760);
    frame.show();
    frame.RefreshFrame(held.Member);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(frame.HasMemberSet());
    auto* list = frame.findChild<TFrameHistoryStrip*>(QStringLiteral("lbNutHabi"));
    const int count = int(Key(QStringLiteral("SELECT count(*) FROM \"NutHabi\" WHERE \"MemberId\" = ?"), {memberId}));
    ASSERT_GE(count, 2);
    ASSERT_EQ(list->Count(), count);
    TViewModelNutHabiCRUD* vm = frame.ViewModel();
    // Newest first, with equal dates allowed. The order is checked on the view model, and the
    // texts then tie chip i to diary i.
    for (int i = 1; i < count; ++i) EXPECT_GE(vm->At(i - 1)->NutHabiDate(), vm->At(i)->NutHabiDate());
    for (int i = 0; i < count; ++i) EXPECT_EQ(list->ItemText(i), TViewModelNutHabiCRUD::NutHabiDateDesc(vm->At(i)));

    // Another chip shows that diary's meals.
    for (int chip : {1, 0}) {
        // Chip 1 comes first so that the selection really moves, and chip 0 last, so the steps
        // below work on the newest diary.
        list->Chip(chip)->click();
        EXPECT_EQ(vm->CurrentIndex(), chip);
        const QList<TFrameNutHItm*> rows = frame.ItemFrames();
        ASSERT_EQ(rows.size(), vm->At(chip)->NutHItmList().Count());
        // Rows and meals are compared position by position; a null text must appear as an empty
        // memo.
        for (int r = 0; r < rows.size(); ++r)
            EXPECT_EQ(rows.at(r)->findChild<QPlainTextEdit*>(QStringLiteral("mmFoodDescription"))->toPlainText(),
                      vm->At(chip)->NutHItmList().At(r)->FoodDescription().ValueOr(QString()));
    }

    // Changes to a saved diary: removing a meal and re-dating, then cancelling.
    const int meals = frame.ItemFrames().size();
    // Remembered so that the cancel can be checked against the number of meals before the removal.
    ASSERT_GE(meals, 3);
    frame.ItemFrames().at(0)->findChild<QPushButton*>(QStringLiteral("btnRemoveMeal"))->click();
    frame.ItemFrames().at(0)->DeleteHItmDialog()->btn1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frame.findChild<QAbstractButton*>(QStringLiteral("btnNutHabiOptions"))->click();
    frame.findChild<QPushButton*>(QStringLiteral("lbiEditNutHabiDate"))->click();
    // A leap day, so the date also has to pass as a valid calendar day. The chip at index 0 takes
    // the new text at once, before any save.
    frame.findChild<QDateEdit*>(QStringLiteral("deNutDate"))->setDate(QDate(2024, 2, 29));
    frame.findChild<QPushButton*>(QStringLiteral("btnNutDateConfirm"))->click();
    EXPECT_EQ(list->ItemText(0), QStringLiteral("29-02-2024"));
    EXPECT_EQ(host.Last(), TStateObj::Modified);
    // The nutritionist through its lookup: the choice is the diary's.
    host.States.clear();
    // The states were cleared just before, so the Modified seen below comes from choosing the
    // nutritionist and not from the earlier edits.
    auto* nutrio = frame.findChild<TFrameSearchWithButtonAndPopup*>(QStringLiteral("ffrmSmallSearchNutrio"));
    ASSERT_TRUE(nutrio);
    nutrio->btnObjctId->click();
    // Opening the lookup starts a read. Picking row 0 earlier would find no rows.
    ASSERT_TRUE(WaitForTasks());
    auto* rows = frame.findChild<TFrameSmallSearchForPopup*>(QStringLiteral("ffrmSmallSearchNutrioList"));
    ASSERT_TRUE(rows);
    rows->PickRow(0);
    ASSERT_TRUE(vm->NutHabi()->NutrioId());
    EXPECT_GT(vm->GetNutrioId(), 0);
    EXPECT_EQ(nutrio->btnObjctId->text(), vm->NutHabi()->NutrioId()->Name());
    EXPECT_FALSE(nutrio->btnObjctId->text().isEmpty());
    EXPECT_EQ(host.Last(), TStateObj::Modified);
    EXPECT_TRUE(list->IsLocked());
    // While the diary has unsaved changes it cannot be deleted; they must be saved or cancelled
    // first.
    EXPECT_FALSE(frame.findChild<QPushButton*>(QStringLiteral("lbiDeleteNutHabi"))->isEnabled());
    // Unlike a diary that was never saved, this one stays and returns to its saved form, so the
    // test waits for tasks before comparing.
    frame.CancelChanges();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(host.Last(), TStateObj::Unchanged);
    // The date and the removed meal both have to come back, which shows that the cancel undoes the
    // edits together.
    EXPECT_NE(list->ItemText(0), QStringLiteral("29-02-2024"));
    EXPECT_EQ(frame.ItemFrames().size(), meals);

    // Saving a diary of another nutritionist's member keeps working as manager:
    // the nutritionist is already set on a seeded diary.
    EXPECT_GT(vm->GetNutrioId(), 0);
}

TEST_F(FoodDiaryStandIn, MemberWhoWantsNoPlansGetsNoNewDiary) {
    const qint64 memberId = MemberWithRecords();
    // Set before the member is held, because the refusal depends on the member object passed to
    // the frame.
    Exec(QStringLiteral("UPDATE main.\"Member\" SET \"NoNutritionPlan\" = 1 WHERE \"Id\" = ?"), {memberId});
    THeldMember held = Hold(memberId);
    TTestHost host;
    TFrameNutHabiCRUD frame(nullptr, &host);
    frame.show();
    frame.RefreshFrame(held.Member);
    ASSERT_TRUE(WaitForTasks());
    auto* list = frame.findChild<TFrameHistoryStrip*>(QStringLiteral("lbNutHabi"));
    const int before = list->Count();
    // The flag blocks new diaries but does not hide the existing ones.
    EXPECT_GT(before, 0);
    frame.findChild<QAbstractButton*>(QStringLiteral("btnNewNutHabi"))->click();
    EXPECT_EQ(PopupText(frame, TfrFrame::TBasePopup::Info), QStringLiteral("Cliente sem interesse em planos de alimentares"));
    EXPECT_EQ(list->Count(), before);
    // The refusal must not leave the host in the New state, which would make the record look
    // edited.
    EXPECT_EQ(host.Last(), TStateObj::Unchanged);
    // Cleared again because MemberWithRecords() picks this same member for other tests, which
    // expect it without the flag.
    Exec(QStringLiteral("UPDATE main.\"Member\" SET \"NoNutritionPlan\" = 0 WHERE \"Id\" = ?"), {memberId});
}

}  // namespace
