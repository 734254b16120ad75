// The nutrition questionnaire: coded answers stored exactly as picked
// ("Não respondeu" 2 for yes/no, 0 elsewhere), what a new questionnaire
// starts with, the nutritionist it needs before a save, the flow new →
// save → re-date → delete against the stand-in, and the screen locking its
// history while a memo or a time box is being changed.

#include "NutritionRecordsTestSupport.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.HistoryStrip.h"
#include "Frame.MyDialog.h"
#include "Frame.NutQues.CRUD.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "NutritionRecord.Tabs.h"
#include "ViewModel.NutQues.CRUD.h"
#include "Ui.Widgets.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

namespace {

using namespace NutritionRecordsTest;
using TA = TViewModelNutQuesCRUD::TAnswer;
using TT = TViewModelNutQuesCRUD::TText;
using TNutQuests = MemberRecordTest::TRecordsOf<TViewModelNutQuesCRUD>;

// The eight coded answers, for checks that must hold for each of them. The list is built on the
// first call and then shared.
const QList<TA>& NutQuesAllAnswers() {
    static const QList<TA> all{TA::BowelFunction, TA::SleepQuality, TA::PhysicalActivity, TA::Smoker,
                               TA::DrinkAlcohol,  TA::Pregnant,     TA::HumanRace,        TA::WaterIntake};
    return all;
}

// For these three, 0 already means "Não", so "Não respondeu" needs the separate code 2. The other
// answers use 0 for it.
bool NutQuesIsYesNo(TA a) { return a == TA::Smoker || a == TA::DrinkAlcohol || a == TA::Pregnant; }

TEST(NutritionQuestionnaire, NewQuestionnaireDefaultsAndState) {
    // A fixed clock lets the date of the new questionnaire and its text be compared exactly.
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    for (const bool nutritionist : {false, true}) {
        SCOPED_TRACE(nutritionist ? "signed in as a nutritionist" : "signed in as someone else");
        std::unique_ptr<TAsNutritionist> as;
        // Held by a pointer so that the sign-in happens in the second pass only and lasts to the
        // end of that pass. It comes before New(), which takes the nutritionist from whoever is
        // signed in.
        if (nutritionist) as = std::make_unique<TAsNutritionist>(41, QStringLiteral("Diana"));
        TNutQuests t;
        t.Member.SetGenderId(2);
        TViewModelNutQuesCRUD& vm = t.VM;
        const TNutQues* q = t.New();
        ASSERT_TRUE(q);
        EXPECT_EQ(q, vm.NutQues());
        EXPECT_EQ(vm.Count(), 1);
        EXPECT_EQ(vm.CurrentIndex(), 0);
        EXPECT_EQ(q->Id(), 0);
        EXPECT_EQ(q->NutQuestDate(), TDateTime::EncodeDateTime(2026, 1, 5, 10, 15));
        EXPECT_EQ(TViewModelNutQuesCRUD::NutQuesDateDesc(q), QStringLiteral("05-01-2026"));
        ASSERT_TRUE(q->Guid().HasValue());
        // 32 hex digits, 4 dashes and 2 braces make 38 characters.
        EXPECT_EQ(q->Guid().Value().size(), 38);
        EXPECT_EQ(q->Guid().Value(), q->Guid().Value().toUpper());
        EXPECT_TRUE(q->Guid().Value().startsWith(QLatin1Char('{')));
        for (TA a : NutQuesAllAnswers()) {
            // The code differs by kind of answer, 2 for yes/no and 0 for the rest, while the text
            // on the next line is the same for all.
            EXPECT_EQ(vm.Answer(a), NutQuesIsYesNo(a) ? 2 : 0) << int(a);
            EXPECT_EQ(vm.AnswerText(a), QStringLiteral("Não respondeu")) << int(a);
        }
        EXPECT_FALSE(q->ConsultationReason().HasValue());
        EXPECT_FALSE(q->GetUpTime().HasValue());
        ASSERT_TRUE(q->MemberId());
        EXPECT_EQ(q->MemberId()->Id(), 3);
        // The gender set on the test's member before New() has to arrive with the member in the
        // questionnaire.
        EXPECT_EQ(q->MemberId()->GenderId(), 2);
        if (nutritionist) {
            ASSERT_TRUE(q->NutrioId());
            EXPECT_EQ(q->NutrioId()->Id(), 41);
            EXPECT_EQ(q->NutrioId()->Name(), QStringLiteral("Diana"));
            EXPECT_EQ(vm.GetNutrioId(), 41);
        } else {
            EXPECT_FALSE(q->NutrioId());
            // Without a nutritionist the record holds no object at all, and the view model answers
            // with NoSelection.
            EXPECT_EQ(vm.GetNutrioId(), TViewModelNutQuesCRUD::NoSelection);
        }
        // Reported as changed, not as new.
        EXPECT_EQ(t.Host.Last(), TStateObj::Modified);
    }
    // Takes the fixed clock away again, so that later tests do not run at this date.
    TDateTime::SetClock({});
}

TEST(NutritionQuestionnaire, AnswersAreStoredAsPicked) {
    TNutQuests t;
    t.New();
    TViewModelNutQuesCRUD& vm = t.VM;
    // Last is the highest code the answer accepts. The codes run from 0 to Last without a gap, and
    // Last + 1 must be refused.
    struct TCase {
        TA Answer;
        int Last;
        const char* LookupName;
    };
    const QList<TCase> cases = {{TA::BowelFunction, 4, "TBowelFunction"}, {TA::SleepQuality, 8, "TSleepQuality"},
                                {TA::PhysicalActivity, 5, "TPhysicalActivity"}, {TA::HumanRace, 3, "THumanRace"},
                                {TA::WaterIntake, 7, "TWaterIntake"},         {TA::Smoker, 2, "TSmoker"},
                                {TA::DrinkAlcohol, 2, "TDrinkAlcohol"},       {TA::Pregnant, 2, "TPregnant"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.LookupName);
        // The name and the answer must map to each other in both directions, as the lookup entries
        // carry only the name.
        EXPECT_EQ(TViewModelNutQuesCRUD::LookupName(c.Answer), QLatin1String(c.LookupName));
        EXPECT_EQ(TViewModelNutQuesCRUD::AnswerOfLookup(QLatin1String(c.LookupName)), c.Answer);
        // Counting down leaves 0 as the last value stored, which is what the check after the
        // refused entries expects. For BowelFunction, 4, 3, 2, 1 and 0 are stored, then 5 and a
        // null entry leave the 0 in place.
        for (int v = c.Last; v >= 0; --v) {
            const TEnumForBinding entry(v, QString(), QString(), QLatin1String(c.LookupName));
            vm.SetAnswer(c.Answer, &entry);
            EXPECT_EQ(vm.Answer(c.Answer), v);
        }
        // A value the answer does not know, or no entry, changes nothing.
        const TEnumForBinding wrong(c.Last + 1, QString());
        vm.SetAnswer(c.Answer, &wrong);
        vm.SetAnswer(c.Answer, nullptr);
        EXPECT_EQ(vm.Answer(c.Answer), 0);
    }
    // A lookup name that belongs to none of the answers gives an empty optional, not some default
    // answer.
    EXPECT_FALSE(TViewModelNutQuesCRUD::AnswerOfLookup(QStringLiteral("TBooleanAnswer")).has_value());
    // The yes/no texts: 0 "Não", 1 "Sim", 2 "Não respondeu".
    EXPECT_EQ(TViewModelNutQuesCRUD::AnswerText(TA::Pregnant, 0), QStringLiteral("Não"));
    EXPECT_EQ(TViewModelNutQuesCRUD::AnswerText(TA::Pregnant, 1), QStringLiteral("Sim"));
    EXPECT_EQ(TViewModelNutQuesCRUD::AnswerText(TA::Pregnant, 2), QStringLiteral("Não respondeu"));
    EXPECT_EQ(TViewModelNutQuesCRUD::AnswerText(TA::SleepQuality, 8), QStringLiteral("Mais de 10 horas/noite"));
    EXPECT_EQ(TViewModelNutQuesCRUD::AnswerText(TA::WaterIntake, 0), QStringLiteral("Não respondeu"));
}

TEST(NutritionQuestionnaire, TextsAndTimes) {
    TNutQuests t;
    t.New();
    TViewModelNutQuesCRUD& vm = t.VM;
    TTestHost& host = t.Host;
    // New() has already reported a state; clearing here lets the last line count only the changes
    // made below.
    host.States.clear();
    // Text that is too long is cut, not refused: 200 characters become 128 here, and 3000 become
    // 2048 in the food remark.
    vm.SetText(TT::Pathologies, QString(200, QLatin1Char('p')));
    EXPECT_EQ(vm.NutQues()->Pathologies().Value().size(), 128);
    vm.SetText(TT::FoodRemark, QString(3000, QLatin1Char('f')));
    EXPECT_EQ(vm.NutQues()->FoodRemark().Value().size(), 2048);
    // An empty text leaves the field without a value instead of storing an empty string.
    vm.SetText(TT::Pathologies, QString());
    EXPECT_FALSE(vm.NutQues()->Pathologies().HasValue());
    vm.SetTime(TViewModelNutQuesCRUD::TTime::GetUpTime, QTime(7, 30));
    EXPECT_EQ(vm.NutQues()->GetUpTime().Value(), TDateTime::FromTime(7, 30));
    EXPECT_EQ(vm.Time(TViewModelNutQuesCRUD::TTime::GetUpTime), QTime(7, 30));
    // A default QTime is invalid, and setting it clears the field in the same way as an empty text
    // does.
    vm.SetTime(TViewModelNutQuesCRUD::TTime::GetUpTime, QTime());
    EXPECT_FALSE(vm.NutQues()->GetUpTime().HasValue());
    // Three texts and two times were set, and each reported Modified once, the clearing ones
    // included.
    EXPECT_EQ(host.States, (QList<TStateObj>(5, TStateObj::Modified)));
}

TEST(NutritionQuestionnaire, SaveWithoutNutritionistSendsNothingAndCancelOfNewNeedsNoServer) {
    TNutQuests t;
    t.New();
    // New() runs here with nobody signed in as a nutritionist, so the required field is empty and
    // the message names it.
    MemberRecordTest::ExpectSaveRefused(t.VM, [&] { t.VM.SaveUpdate(); },
                                        QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista"), true);
    // After the refusal the record still counts as changed, so the entered data can be completed
    // and saved again.
    EXPECT_EQ(t.Host.Last(), TStateObj::Modified);
    MemberRecordTest::ExpectCancelDropsTheNewOne(t.VM, t.Host);
}

class NutritionQuestionnaireStandIn : public TNutritionRecordsStandIn {};

TEST_F(NutritionQuestionnaireStandIn, NewSaveRedateDelete) {
    const qint64 memberId = MemberWithRecords();
    ASSERT_GT(memberId, 0);
    THeldMember held = Hold(memberId);
    TNutQuests t;
    TViewModelNutQuesCRUD& vm = t.VM;
    ASSERT_TRUE(t.Load(held.Member));
    // The number to return to once the questionnaire made below has been deleted.
    const int before = vm.Count();
    ASSERT_GT(before, 0);
    // Newest first, the first one shown.
    MemberRecordTest::ExpectNewestFirst(vm, [](const TNutQues* aQues) { return aQues->NutQuestDate(); });

    const TEnumForBinding sim(1, QStringLiteral("Sim"));
    const TEnumForBinding water(5, QString());
    const qint64 id = MemberRecordTest::ExpectNewOneSaved(
        t,
        [&] {
            vm.NewNutQues(held.Member);
            // Needed for the save to go through, since a questionnaire without a nutritionist is
            // refused.
            vm.SetNutrio(AnyNutrio(), QStringLiteral("Nutricionista"));
            vm.SetSmoker(&sim);
            vm.SetWaterIntake(&water);
            vm.SetText(TT::AllergiesIintolerances, QStringLiteral("Glúten"));
            vm.SetTime(TViewModelNutQuesCRUD::TTime::BedTime, QTime(23, 15));
        },
        [&] { vm.SaveUpdate(); });
    ASSERT_GT(id, 0);
    // "Não respondeu" is a stored value: 2 for the untouched yes/no answers, 0 elsewhere.
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutQues\" WHERE \"Id\" = ? AND \"Smoker\" = 1 AND \"DrinkAlcohol\" = 2 "
                                 "AND \"Pregnant\" = 2 AND \"WaterIntakeId\" = 5 AND \"BowelFunctionId\" = 0 "
                                 "AND \"AllergiesIintolerances\" = 'Glúten' AND \"ConsultationReason\" IS NULL"),
                  {id}),
              1);
    // Only the time of day is compared; any date stored with it is left out by TimePart.
    EXPECT_EQ(vm.At(0)->BedTime().Value().TimePart(), TDateTime::FromTime(23, 15));

    vm.Select(0);
    // The date is given with 16:45, but the day alone is kept: the query below expects midnight of
    // 30 November 2025.
    MemberRecordTest::ExpectRedatedAndSaved(
        t, TDateTime::FromDate(2025, 11, 30), [&] { vm.SetNutQuestDate(TDateTime::EncodeDateTime(2025, 11, 30, 16, 45)); },
        [&] { vm.SaveUpdate(); });
    EXPECT_EQ(Key(QStringLiteral("SELECT \"NutQuestDate\" FROM \"NutQues\" WHERE \"Id\" = ?"), {id}), TDateTime::FromDate(2025, 11, 30).Ms());

    // Deleted by its id and not by its position, because the list is sorted by date and the new
    // date may have moved the record.
    const QList<QVariant> deleted = MemberRecordTest::DeleteListed(vm, id);
    ASSERT_EQ(deleted.size(), 2);
    EXPECT_TRUE(deleted.at(0).toBool());
    EXPECT_EQ(vm.Count(), before);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutQues\" WHERE \"Id\" = ?"), {id}), 0);
}

TEST_F(NutritionQuestionnaireStandIn, ScreenLocksHistoryWhileChanged) {
    THeldMember held = Hold(MemberWithRecords());
    TTestHost host;
    TFrameNutQuesCRUD frame(nullptr, &host);
    frame.resize(1200, 760);
    frame.show();
    // A frame that has only been shown has no member yet; RefreshFrame supplies one, and its data
    // is there once the tasks are done.
    EXPECT_FALSE(frame.HasMemberSet());
    frame.RefreshFrame(held.Member);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(frame.HasMemberSet());
    auto* list = frame.findChild<TFrameHistoryStrip*>(QStringLiteral("lbNutQues"));
    auto* newButton = frame.findChild<QAbstractButton*>(QStringLiteral("btnNewNutQues"));
    ASSERT_TRUE(list && newButton);
    const int before = list->Count();
    ASSERT_GT(before, 0);

    // Every memo and both time boxes report Modified while typing.
    for (const char* name : {"mmConsultationReason", "mmFoodRemark", "mmMedicalRemark", "tmeGetUpTime", "tmeBedTime"}) {
        SCOPED_TRACE(name);
        QWidget* box = frame.findChild<QWidget*>(QLatin1String(name));
        ASSERT_TRUE(box);
        // Emptied for each box, so that a report left by the one before cannot pass for this
        // one's.
        host.States.clear();
        MemberRecordTest::ExpectEditLocksTheStrip(frame, host, {"lbNutQues", "btnNewNutQues", "lbiDeleteNutQues"}, [&] {
            // The keys need the focus on the box. A memo takes a typed letter, while a time box is
            // stepped down by one hour, which would change nothing at hour 0 because the box does
            // not wrap round.
            box->setFocus();
            if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) QTest::keyClicks(memo, QStringLiteral("x"));
            else QTest::keyClick(box, Qt::Key_Down);  // the seeded times are after 01:00
        });
    }

    // The memos "Tipos de dieta" and "Défices nutricionais" have no field: not shown.
    EXPECT_EQ(frame.findChild<QWidget*>(QStringLiteral("mmDietType")), nullptr);
    EXPECT_EQ(frame.findChild<QWidget*>(QStringLiteral("mmNutritionalDeficit")), nullptr);

    newButton->click();
    EXPECT_EQ(host.Last(), TStateObj::Modified);
    // The new questionnaire is listed before it is saved, at the front and selected, and the strip
    // stays locked while it is unsaved.
    EXPECT_EQ(list->Count(), before + 1);
    EXPECT_EQ(list->Current(), 0);
    EXPECT_TRUE(list->IsLocked());
    for (const char* name : {"ffrmSmallSearchBowelFunction", "ffrmSmallSearchSleepQuality", "ffrmSmallSearchPhysicalActivity",
                             "ffrmSmallSearchSmoker", "ffrmSmallSearchDrinkAlcohol", "ffrmSmallSearchPregnant",
                             "ffrmSmallSearchHumanRace", "ffrmSmallSearchWaterIntake"}) {
        auto* picker = frame.findChild<TFrameSearchWithButtonAndPopup*>(QLatin1String(name));
        ASSERT_TRUE(picker) << name;
        // All eight show the same text, although three of them hold code 2 and the other five hold
        // 0.
        EXPECT_EQ(picker->btnObjctId->text(), QStringLiteral("Não respondeu")) << name;
    }

    // Picking through the lookups: the yes/no rows are "Não", "Sim", "Não respondeu".
    struct TPick {
        // Row and Stored are equal in each pick, because the lookups list their entries in code
        // order. Both are given so that the row clicked and the value stored are checked
        // separately.
        const char* Picker;
        int Row;
        TA Answer;
        int Stored;
        const char* Shown;
    };
    // Pregnant and SleepQuality are picked twice, to show that an answer can be taken back to "Não
    // respondeu": code 2 for the first, 0 for the second.
    const QList<TPick> picks = {{"ffrmSmallSearchPregnant", 1, TA::Pregnant, 1, "Sim"},
                                {"ffrmSmallSearchPregnant", 2, TA::Pregnant, 2, "Não respondeu"},
                                {"ffrmSmallSearchSmoker", 0, TA::Smoker, 0, "Não"},
                                {"ffrmSmallSearchSleepQuality", 3, TA::SleepQuality, 3, "Cerca de 6 horas/noite"},
                                {"ffrmSmallSearchSleepQuality", 0, TA::SleepQuality, 0, "Não respondeu"},
                                {"ffrmSmallSearchWaterIntake", 7, TA::WaterIntake, 7, "Mais do que 3 litros"}};
    for (const TPick& p : picks) {
        SCOPED_TRACE(std::string(p.Picker) + " row " + std::to_string(p.Row));
        auto* picker = frame.findChild<TFrameSearchWithButtonAndPopup*>(QLatin1String(p.Picker));
        picker->btnObjctId->click();
        ASSERT_TRUE(WaitForTasks());
        // The list is named after its picker with "List" added. It is looked up only after the
        // click and the wait, when the picker has opened it.
        auto* rows = frame.findChild<TFrameSmallSearchForPopup*>(QLatin1String(p.Picker) + QStringLiteral("List"));
        ASSERT_TRUE(rows);
        rows->PickRow(p.Row);
        EXPECT_EQ(frame.ViewModel()->Answer(p.Answer), p.Stored);
        EXPECT_EQ(picker->btnObjctId->text(), QString::fromUtf8(p.Shown));
    }

    // The manager is no nutritionist: the save is refused before the server.
    frame.SaveNutQues();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(frame, TfrFrame::TBasePopup::Info), QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista"));
    // The refused save leaves the screen in its changed state, and the questionnaire stays open
    // for the steps below.
    EXPECT_EQ(host.Last(), TStateObj::Modified);

    // The date dialog's close button changes nothing; "Confirmar" re-dates at once.
    auto* options = frame.findChild<QAbstractButton*>(QStringLiteral("btnNutQuesOptions"));
    options->click();
    frame.findChild<QPushButton*>(QStringLiteral("lbiEditNutQuestDate"))->click();
    auto* date = frame.findChild<QDateEdit*>(QStringLiteral("deNutDate"));
    date->setDate(QDate(2025, 12, 1));
    frame.findChild<QPushButton*>(QStringLiteral("btnNutDateCancel"))->click();
    // The date typed before closing the dialog must not reach the strip.
    EXPECT_NE(list->ItemText(0), QStringLiteral("01-12-2025"));
    options->click();
    frame.findChild<QPushButton*>(QStringLiteral("lbiEditNutQuestDate"))->click();
    // Set again after reopening, so the test does not depend on whether the dialog kept the date
    // that was cancelled.
    date->setDate(QDate(2025, 12, 1));
    frame.findChild<QPushButton*>(QStringLiteral("btnNutDateConfirm"))->click();
    EXPECT_EQ(list->ItemText(0), QStringLiteral("01-12-2025"));

    // The questionnaire was never saved, so cancelling removes it with its answers and its new
    // date, and the strip is back to its first count.
    frame.CancelChanges();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(list->Count(), before);
    EXPECT_EQ(host.Last(), TStateObj::Unchanged);
}

TEST_F(NutritionQuestionnaireStandIn, MemberWithoutQuestionnairesAndTheDeleteDialog) {
    const qint64 memberId = MemberWithoutRecords();
    ASSERT_GT(memberId, 0);
    THeldMember held = Hold(memberId);
    TTestHost host;
    TFrameNutQuesCRUD frame(nullptr, &host);
    frame.resize(1200, 760);
    frame.show();
    frame.RefreshFrame(held.Member);
    ASSERT_TRUE(WaitForTasks());
    auto* detail = frame.findChild<QWidget*>(QStringLiteral("gplNutQuesDetail"));
    auto* nutrio = frame.findChild<QWidget*>(QStringLiteral("gplNutrio"));
    auto* options = frame.findChild<QAbstractButton*>(QStringLiteral("btnNutQuesOptions"));
    ASSERT_TRUE(detail && nutrio && options);
    // With no questionnaire to edit, the detail, the nutritionist and the options are disabled;
    // making one enables them.
    EXPECT_FALSE(detail->isEnabled());
    EXPECT_FALSE(nutrio->isEnabled());
    EXPECT_FALSE(options->isEnabled());

    // Signed in before the button is clicked, because a new questionnaire takes its nutritionist
    // at that moment. This is also what lets the save below pass the required-field check.
    TAsNutritionist as(AnyNutrio(), QStringLiteral("Diana Nutricionista"));
    frame.findChild<QAbstractButton*>(QStringLiteral("btnNewNutQues"))->click();
    EXPECT_TRUE(detail->isEnabled());
    EXPECT_TRUE(options->isEnabled());
    EXPECT_EQ(frame.findChild<TFrameSearchWithButtonAndPopup*>(QStringLiteral("ffrmSmallSearchNutrio"))->btnObjctId->text(),
              QStringLiteral("Diana Nutricionista"));
    frame.SaveNutQues();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(host.Last(), TStateObj::Unchanged);
    // The member had none before, so exactly one row must exist now.
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutQues\" WHERE \"MemberId\" = ?"), {memberId}), 1);

    // The delete dialog: its second button keeps the questionnaire, its first removes it.
    for (const bool confirm : {false, true}) {
        options->click();
        frame.findChild<QPushButton*>(QStringLiteral("lbiDeleteNutQues"))->click();
        TFrameMyDialog* dialog = nullptr;
        // The frame can have several dialogs as children; the visible one is the one the click has
        // just opened.
        for (TFrameMyDialog* d : frame.findChildren<TFrameMyDialog*>())
            if (d->isVisible()) dialog = d;
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->Title(), QStringLiteral("Remover questionário?"));
        EXPECT_EQ(dialog->MessageInfo(), QStringLiteral("Quer mesmo remover o questionário?\r\nAtenção: esta operação é irreversível."));
        EXPECT_EQ(dialog->btn1->text(), QStringLiteral("Sim, remover questionário"));
        EXPECT_EQ(dialog->btn2->text(), QStringLiteral("Não, manter questionário"));
        (confirm ? dialog->btn1 : dialog->btn2)->click();
        ASSERT_TRUE(WaitForTasks());
        // The table is asked after each answer: still 1 row after the second button, 0 after the
        // first.
        EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutQues\" WHERE \"MemberId\" = ?"), {memberId}), confirm ? 0 : 1);
    }
    // The member's only questionnaire is gone, so the detail is disabled again as it was at the
    // start.
    EXPECT_FALSE(detail->isEnabled());
}

}  // namespace

namespace {

// The nutrition record makes both editors through the makers the program installs.
TEST_F(NutritionQuestionnaireStandIn, RecordTabsMakeBothEditors) {
    THeldMember held = Hold(MemberWithRecords());
    for (TNutritionRecordTab tab : {TNutritionRecordTab::Questionnaires, TNutritionRecordTab::FoodDiary}) {
        SCOPED_TRACE(NutritionRecordTabs::FrameClass(tab).toStdString());
        // Checked first, because the maker is called directly further down.
        ASSERT_TRUE(NutritionRecordTabs::HasTabMaker(tab));
        QWidget page;
        page.resize(1200, 760);
        TTestHost host;
        TNutritionTabContext context;
        context.Page = &page;
        context.Observer = &host;
        context.ParentForSearch = &page;
        // TabMaker returns the function for this tab, and calling it with the context builds the
        // editor: its frame and the functions through which the record drives it.
        const TNutritionTabEditor editor = NutritionRecordTabs::TabMaker(tab)(context);
        ASSERT_TRUE(editor.Frame);
        EXPECT_EQ(QString::fromLatin1(editor.Frame->metaObject()->className()), NutritionRecordTabs::FrameClass(tab));
        // The frame must be a child of the given page, so that it is shown with the page and
        // deleted with it.
        EXPECT_EQ(editor.Frame->parentWidget(), &page);
        page.show();
        // All four functions must be set before they are used, since the rest of the test works
        // through them without knowing which editor is behind them.
        ASSERT_TRUE(editor.HasMemberSet && editor.RefreshFrame && editor.Save && editor.CancelChanges);
        EXPECT_FALSE(editor.HasMemberSet());
        editor.RefreshFrame(held.Member);
        ASSERT_TRUE(WaitForTasks());
        EXPECT_TRUE(editor.HasMemberSet());
        // Found by type and not by name, so the same check serves both editors.
        auto* strip = editor.Frame->findChild<TFrameHistoryStrip*>();
        ASSERT_TRUE(strip);
        EXPECT_GT(strip->Count(), 0);
        // A save of an unchanged record goes through and reports Unchanged.
        editor.Save(false);
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(host.Last(), TStateObj::Unchanged);
        EXPECT_EQ(PopupText(*editor.Frame, TfrFrame::TBasePopup::Error), QString());
    }
}

}  // namespace
