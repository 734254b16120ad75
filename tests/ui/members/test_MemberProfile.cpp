// The member's profile block shared by the trainer's page and the nutrition
// record: its rules (texts, refusals, dot colours, the task line, plans in
// force) as tables, and the block against the stand-in (card, lists,
// counters, contracted plans read once, a member that does not exist).

#include "DataClientStandIn.h"
#include "MembersTestUtil.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.MemberProfile.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.MemberProfile.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <optional>

namespace {

using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;
using TVM = TViewModelMemberProfile;

TDateTime Day(int aYear, int aMonth, int aDay) { return TDateTime::FromDate(aYear, aMonth, aDay); }

// Distinct colours for every setting the dots read; restored afterwards.
class ProfileColours : public ::testing::Test {
protected:
    // The setting object is a single shared instance, so the real values are saved before being
    // overwritten. The place of each value in this list is its only label: TearDown reads it back
    // by index, so both orders must change together.
    void SetUp() override {
        auto& s = TSysVarSettingsVantor::GetInstance();
        FSaved = {s.EventTypeFitnessAssessment(), s.EventTypeWorkoutPlan(), s.EventTypeNutritionAssesment(), s.EventTypeNone(),
                  s.TtFitnessAssessmentColor(),   s.TtWorkoutPlanColor(),   s.TtNoneColor()};
        // The seven values differ only in their red part, from 0x11 to 0x77, so a dot that reads
        // the wrong setting shows up as a wrong number. Both notations occur: "$FF110000" carries
        // a leading alpha pair and gives red 0x11, while "#550000" has none and gives red 0x55.
        s.SetEventTypeFitnessAssessment(QStringLiteral("$FF110000"));
        s.SetEventTypeWorkoutPlan(QStringLiteral("$FF220000"));
        s.SetEventTypeNutritionAssesment(QStringLiteral("$FF330000"));
        s.SetEventTypeNone(QStringLiteral("$FF440000"));
        s.SetTtFitnessAssessmentColor(QStringLiteral("#550000"));
        s.SetTtWorkoutPlanColor(QStringLiteral("#660000"));
        s.SetTtNoneColor(QStringLiteral("#770000"));
    }
    // Runs after a failed test too, so the changed colours do not leak into later tests that read
    // the same instance.
    void TearDown() override {
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.SetEventTypeFitnessAssessment(FSaved[0]);
        s.SetEventTypeWorkoutPlan(FSaved[1]);
        s.SetEventTypeNutritionAssesment(FSaved[2]);
        s.SetEventTypeNone(FSaved[3]);
        s.SetTtFitnessAssessmentColor(FSaved[4]);
        s.SetTtWorkoutPlanColor(FSaved[5]);
        s.SetTtNoneColor(FSaved[6]);
    }
    QStringList FSaved;
};

// Expected dot with only a red part, matching the colours set in SetUp: Red(0x11) equals what
// "$FF110000" parses to.
QColor Red(int aRed) { return QColor(aRed, 0, 0); }

// The same type number can give different dots, because the options decide which types count as an
// assessment. Type 1 is red 0x11 with the training options but falls to the "none" colour 0x44
// with the nutrition ones; type 3 goes the other way, 0x44 against 0x33.
TEST_F(ProfileColours, AppointmentDotsFollowTheTypeRuleOfThePage) {
    const TMemberProfileOptions training = TMemberProfileOptions::Training();
    const TMemberProfileOptions nutrition = TMemberProfileOptions::Nutrition();
    struct TCase {
        const char* Name;
        // A pointer, so that the rows share the two option objects above, which must outlive the
        // table.
        const TMemberProfileOptions* Options;
        int Type;
        QString TypeColour;
        bool NewCalendar;
        QColor Expected;
    };
    // The last two rows switch to the new agenda, where the settings are ignored: type 1 takes its
    // own "$FF00FF00" and turns green instead of 0x11, and an empty type colour gives NoColour,
    // not the "none" setting.
    const TCase cases[] = {
        {"training, assessment", &training, 1, {}, false, Red(0x11)},
        {"training, first assessment", &training, 10, {}, false, Red(0x11)},
        {"training, workout plan", &training, 2, {}, false, Red(0x22)},
        {"training, nutrition assessment is another type", &training, 3, {}, false, Red(0x44)},
        {"training, no type", &training, 0, {}, false, Red(0x44)},
        {"nutrition, assessment", &nutrition, 3, {}, false, Red(0x33)},
        {"nutrition, first assessment", &nutrition, 11, {}, false, Red(0x33)},
        {"nutrition, a training assessment is another type", &nutrition, 1, {}, false, Red(0x44)},
        {"new agenda: the type's own colour", &training, 1, QStringLiteral("$FF00FF00"), true, QColor(0, 255, 0)},
        {"new agenda: a type without colour", &nutrition, 3, {}, true, TVM::NoColour},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TVM::EventDotColour(*c.Options, c.Type, c.TypeColour, c.NewCalendar), c.Expected) << c.Name;
}

// Tasks read the three Tt colours, not the EventType ones. Without the new agenda only the
// category counts; with it only the event's colour does.
TEST_F(ProfileColours, TaskDotsByCategoryWithoutTheNewAgenda) {
    struct TCase {
        int Category;
        QString EventColour;
        bool NewCalendar;
        QColor Expected;
    };
    // Categories 1 and 12 share the assessment colour 0x55, 2 gives 0x66, and both 0 and 3 fall to
    // 0x77. Category 3 appears twice with a blue event colour: ignored at first (0x77), used once
    // the flag is true.
    const TCase cases[] = {
        {1, {}, false, Red(0x55)},  {12, {}, false, Red(0x55)}, {2, {}, false, Red(0x66)},
        {0, {}, false, Red(0x77)},  {3, QStringLiteral("#FF0000FF"), false, Red(0x77)},
        {3, QStringLiteral("#0000FF"), true, QColor(0, 0, 255)},  {1, {}, true, TVM::NoColour},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TVM::TaskDotColour(c.Category, c.EventColour, c.NewCalendar), c.Expected) << c.Category << " " << c.NewCalendar;
}

TEST(MemberProfileRules, FactTexts) {
    // "Today" is passed in, so the expected ages stay right whatever day the test runs.
    const TDateTime today = Day(2026, 1, 5);
    // The age counts completed years: born on 5 January 1990 it is 36 on 5 January 2026, born one
    // day later it is still 35.
    EXPECT_EQ(TVM::BirthdayText(Day(1990, 1, 5), today), QStringLiteral("36 anos (05-01-1990)"));
    EXPECT_EQ(TVM::BirthdayText(Day(1990, 1, 6), today), QStringLiteral("35 anos (06-01-1990)")) << "the day before the birthday";
    EXPECT_EQ(TVM::BirthdayText(TDateTime(), today), QStringLiteral("Sem data de nascimento"));
    EXPECT_EQ(TVM::GenderText(0), QStringLiteral("Masculino"));
    EXPECT_EQ(TVM::GenderText(1), QStringLiteral("Feminino"));
    EXPECT_EQ(TVM::GenderText(2), QStringLiteral("Outro"));
    // A gender outside the three known ones gives an empty text, not a default.
    EXPECT_EQ(TVM::GenderText(-1), QString());
    EXPECT_EQ(TVM::LastEntryText(TDateTime::EncodeDateTime(2025, 12, 30, 18, 5)), QStringLiteral("30-12-2025"));
    EXPECT_EQ(TVM::LastEntryText(TDateTime()), QStringLiteral("Sem entradas"));
    // The line adds its label only when there is a date. Without one it is the same bare text as
    // LastEntryText, with no "Última Entrada:" before it.
    EXPECT_EQ(TVM::LastEntryLine(TDateTime::EncodeDateTime(2025, 12, 30, 18, 5)), QStringLiteral("Última Entrada:30-12-2025"));
    EXPECT_EQ(TVM::LastEntryLine(TDateTime()), QStringLiteral("Sem entradas"));
    // Compared to the letter, double spaces included. The href "0" is what the label hands to
    // linkActivated when the link is used.
    EXPECT_EQ(TVM::PaymentHtml(true), QStringLiteral("<B>Pagamentos em dia  </B><A href=\"0\">(ver planos contratados)</A>"));
    EXPECT_EQ(TVM::PaymentHtml(false), QStringLiteral("<B>Pagamento em dívida ou suspensos  </B>  <A href=\"0\">(ver planos contratados)</A>"));
    auto& s = TSysVarSettingsVantor::GetInstance();
    // The expected colour is read from the setting, so this holds for any configured error colour;
    // for paid-up members only a difference from it is required.
    EXPECT_EQ(TVM::PaymentColour(false), TVM::ColourOf(s.FormFontErrorColor()));
    EXPECT_NE(TVM::PaymentColour(true), TVM::PaymentColour(false));
    EXPECT_EQ(TVM::EntriesText(7), QStringLiteral("7 Acessos ao clube"));
    EXPECT_EQ(TVM::ClassesText(0), QStringLiteral("0 Participações"));
}

// The card is usable only with a birthday and gender 0 or 1. Gender 2 has a text of its own
// ("Outro") and is still refused, with the same result as a gender of -1.
TEST(MemberProfileRules, RefusalsOfTheCard) {
    struct TCase {
        const char* Name;
        int Gender;
        TDateTime Birthday;
        TMemberCardRefusal Expected;
    };
    const TCase cases[] = {
        {"man with birthday", 0, Day(1990, 3, 1), TMemberCardRefusal::None},
        {"woman with birthday", 1, Day(1990, 3, 1), TMemberCardRefusal::None},
        {"other", 2, Day(1990, 3, 1), TMemberCardRefusal::MissingFacts},
        {"no gender", -1, Day(1990, 3, 1), TMemberCardRefusal::MissingFacts},
        {"no birthday", 1, TDateTime(), TMemberCardRefusal::MissingFacts},
    };
    for (const TCase& c : cases) {
        // A new card for each row, so no value from the row before can hide a missing one.
        TMemberDetailView card;
        card.SetGenderId(c.Gender);
        card.SetBirthday(c.Birthday);
        EXPECT_EQ(TVM::RefusalOf(&card), c.Expected) << c.Name;
    }
    // A null card is valid input and means the member was not found, which is kept apart from a
    // card with missing facts.
    EXPECT_EQ(TVM::RefusalOf(nullptr), TMemberCardRefusal::NotFound);
    EXPECT_EQ(TVM::RefusalText(TMemberCardRefusal::NotFound), QStringLiteral("Cliente não encontrado."));
    EXPECT_EQ(TVM::RefusalText(TMemberCardRefusal::MissingFacts),
              QStringLiteral("Não é possível continuar. Verifique campos \"Data de nascimento\" e \"Sexo\" na ficha cliente."));
    EXPECT_TRUE(TVM::RefusalText(TMemberCardRefusal::None).isEmpty());
}

// The text after the date depends on the category: with one, the title wins even though a
// description exists; with category 0 the description wins, and the title returns only when the
// description is empty.
TEST(MemberProfileRules, TheTaskLineAndTheAssignee) {
    struct TCase {
        const char* Name;
        int Category;
        QString Title, Description, Expected;
    };
    const TCase cases[] = {
        {"a category: the title", 3, QStringLiteral("Plano de treino"), QStringLiteral("Rever"), QStringLiteral("14-01-2026 | Plano de treino")},
        {"no category: the description", 0, QStringLiteral("Tarefa"), QStringLiteral("Ligar ao cliente"), QStringLiteral("14-01-2026 | Ligar ao cliente")},
        {"no category, no description: the title", 0, QStringLiteral("Tarefa"), QString(), QStringLiteral("14-01-2026 | Tarefa")},
    };
    for (const TCase& c : cases) {
        TTaskXShortView t;
        // The time of day is set on purpose: 16:30 must not appear in the line, which shows
        // 14-01-2026 alone.
        t.SetDeadline(TDateTime::EncodeDateTime(2026, 1, 14, 16, 30));
        t.SetEventCategoryId(c.Category);
        t.SetTitle(c.Title);
        t.SetDescription(c.Description);
        EXPECT_EQ(TVM::TaskLineText(t), c.Expected) << c.Name;
    }
    TTaskXShortView t;
    // Only the first and last words of the assignee's name are kept; the two in the middle are
    // dropped.
    t.SetEntityATName(QStringLiteral("Bruno Miguel Costa Treinador"));
    EXPECT_EQ(TVM::TaskOwnerText(t), QStringLiteral("Bruno Treinador"));
}

// A plan is in force when it has started, has not ended and is not cancelled. The moment is passed
// in, so the table does not depend on the clock.
TEST(MemberProfileRules, ContractedPlansInForce) {
    const TDateTime now = TDateTime::EncodeDateTime(2026, 1, 5, 10, 15);
    struct TCase {
        const char* Name;
        TDateTime Start;
        // Empty optionals mean the setter is not called at all, so the rule meets a field that was
        // never set. That differs from a zero: a never-set end means open-ended, and a never-set
        // cancel flag counts as not cancelled.
        std::optional<TDateTime> End;
        std::optional<int> Canceled;
        bool Expected;
    };
    // The start is inclusive: a plan starting at exactly 10:15, the moment asked about, already
    // counts. The ended one stops on 4 January, a day earlier, and is out although its start and
    // cancel flag are fine.
    const TCase cases[] = {
        {"running", Day(2025, 1, 1), Day(2026, 12, 31), 0, true},
        {"open-ended", Day(2025, 1, 1), std::nullopt, std::nullopt, true},
        {"not started", Day(2026, 2, 1), std::nullopt, 0, false},
        {"ended", Day(2025, 1, 1), Day(2026, 1, 4), 0, false},
        {"cancelled", Day(2025, 1, 1), std::nullopt, 1, false},
        {"starts this instant", now, std::nullopt, std::nullopt, true},
    };
    for (const TCase& c : cases) {
        TEnt_Pro p;
        p.SetStartOfAgreement(c.Start);
        if (c.End) p.SetEndOfAgreement(*c.End);
        if (c.Canceled) p.SetCanceled(*c.Canceled);
        EXPECT_EQ(TVM::PlanInForce(p, now), c.Expected) << c.Name;
    }
}

class MemberProfileStandIn : public DCTest::TStandInFixture {
protected:
    // Ids are looked up by the member's code, so the tests do not depend on the numbers the store
    // gave its rows.
    static qint32 MemberId(const char* aCode) {
        return qint32(Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)}).toLongLong());
    }
    // Returns the load's error, empty on success. The starting text "not called" makes a callback
    // that never ran fail the caller's comparison with an empty string. The callback writes to a
    // local, so the wait has to come before the return.
    static QString Loaded(TVM& aVM, qint32 aId) {
        QString error = QStringLiteral("not called");
        aVM.Load(aId, [&](const QString& e) { error = e; });
        EXPECT_TRUE(WaitForTasks(30000));
        return error;
    }
};

TEST_F(MemberProfileStandIn, TheBlockShowsTheSeededMember) {
    // Declared before the frame, which gets a plain pointer to it: locals are destroyed in reverse
    // order, so the frame goes first.
    TVM vm(TMemberProfileOptions::Training());
    ASSERT_EQ(Loaded(vm, MemberId("S00004")), QString());
    ASSERT_NE(vm.Card(), nullptr);
    EXPECT_EQ(vm.Refusal(), TMemberCardRefusal::None);
    ASSERT_NE(vm.Member(), nullptr);
    // Card and member are two objects filled by the same load; this ties them to one person.
    EXPECT_EQ(vm.Member()->Id(), vm.Card()->Id());
    EXPECT_EQ(vm.Member()->CustomCod(), QStringLiteral("S00004"));
    ASSERT_NE(vm.Member()->TrainerId(), nullptr);
    EXPECT_EQ(vm.Member()->TrainerId()->Name(), QStringLiteral("Bruno Treinador"));

    TFrameMemberProfile frame;
    frame.SetViewModel(&vm);
    frame.RefreshFrame();
    EXPECT_EQ(frame.ValueLabel(QStringLiteral("txtTrainer"))->text(), QStringLiteral("Bruno Treinador"));
    EXPECT_EQ(frame.ValueLabel(QStringLiteral("txtNutrio"))->text(), QStringLiteral("Diana Nutricionista"));
    EXPECT_TRUE(frame.ValueLabel(QStringLiteral("txtJob"))->text().isEmpty());
    // The expected text comes from the same rule the table tests check, so the seeded entry date
    // need not be repeated here.
    EXPECT_EQ(frame.ValueLabel(QStringLiteral("txtLastEntry"))->text(), TVM::LastEntryText(vm.Card()->LastEntryDate()));
    // The age grows with the real date, so only the fixed part of the text is matched.
    EXPECT_TRUE(frame.ValueLabel(QStringLiteral("txtBirthday"))->text().contains(QStringLiteral(" anos (")));
    EXPECT_TRUE(frame.lblPayment()->text().contains(QStringLiteral("(ver planos contratados)")));
    // The activity tab's two open tasks; appointments in start order.
    EXPECT_EQ(frame.lvTaskX()->count(), 2);
    // isHidden reports an explicit hide. The frame is never shown here, so isVisible would be
    // false for its labels in either case and prove nothing.
    EXPECT_TRUE(frame.lblNoTaskX()->isHidden());
    // At least two appointments are needed: with fewer, the order check below would compare no
    // pair and pass without testing anything.
    ASSERT_GT(frame.lvEvent()->count(), 1);
    EXPECT_TRUE(frame.lblNoEvent()->isHidden());
    const QList<const TEventView*> events = vm.EventViewList();
    // Less-or-equal lets two appointments share a start time.
    for (int i = 1; i < events.size(); ++i) EXPECT_LE(events[i - 1]->StartEvent(), events[i]->StartEvent());
    // Rows are widgets placed on the list items, so their texts are found by object name inside
    // the row, not on the item. Matching row 0 with the first event shows that the list keeps the
    // view model's order.
    auto* first = frame.lvEvent()->itemWidget(frame.lvEvent()->item(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->findChild<QLabel*>(QStringLiteral("txtEventDate"))->text(), TVM::EventDateText(*events.first()));
    EXPECT_EQ(first->findChild<QLabel*>(QStringLiteral("txtColor"))->text(), QStringLiteral("•"));
    EXPECT_TRUE(frame.OpenButton(TFrameMemberProfile::otEntries)->text().contains(QStringLiteral("Acessos ao clube")));
    EXPECT_TRUE(frame.OpenButton(TFrameMemberProfile::otGroupClasses)->text().contains(QStringLiteral("Participações")));

    // The shortcuts and the link go to the host.
    QSignalSpy open(&frame, &TFrameMemberProfile::OpenRequested);
    // A spy records only what is emitted after it is built, so both must exist before the clicks.
    QSignalSpy plans(&frame, &TFrameMemberProfile::ContractedPlansRequested);
    frame.OpenButton(TFrameMemberProfile::otEvents)->click();
    frame.OpenButton(TFrameMemberProfile::otEntries)->click();
    ASSERT_EQ(open.count(), 2);
    // The signal carries the number of the shortcut, in click order: 3 for the appointments, 0 for
    // the entries.
    EXPECT_EQ(open[0][0].toInt(), 3);
    EXPECT_EQ(open[1][0].toInt(), 0);
    // The signal is emitted directly, with the href from the payment text, so no mouse position
    // over the link is needed.
    emit frame.lblPayment()->linkActivated(QStringLiteral("0"));
    EXPECT_EQ(plans.count(), 1);

    // A reload of the tasks runs as a job and shows the list again.
    frame.RefreshTaskXList();
    EXPECT_EQ(frame.lvTaskX()->count(), 0) << "emptied while it reloads";
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_EQ(frame.lvTaskX()->count(), 2);
}

TEST_F(MemberProfileStandIn, ContractedPlansAreReadOnceAndAnOpenEndedOneIsInForce) {
    const qint32 id = MemberId("S00002");
    TVM vm(TMemberProfileOptions::Training());
    ASSERT_EQ(Loaded(vm, id), QString());
    // Loading a member does not bring the contracted plans; they are read on request through
    // LoadEntProList.
    EXPECT_FALSE(vm.EntProListLoaded());
    // Starts non-empty, so a callback that never runs fails the check below.
    QString error = QStringLiteral("?");
    vm.LoadEntProList([&](const QString& e) { error = e; });
    ASSERT_TRUE(WaitForTasks(30000));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QStringList first = vm.ContractedPlanTexts();
    ASSERT_FALSE(first.isEmpty());
    // Cancelled on the server meanwhile: the page keeps what it read.
    Exec(QStringLiteral("UPDATE main.\"Ent_Pro\" SET \"Canceled\" = 1 WHERE \"MemberId\" = ? AND \"EndOfAgreement\" IS NULL"), {id});
    // The second request comes after the rows have changed in the store, so equal texts can only
    // mean that the first result was kept.
    vm.LoadEntProList([&](const QString& e) { error = e; });
    ASSERT_TRUE(WaitForTasks(30000));
    const QStringList second = vm.ContractedPlanTexts();
    // A new load of the member reads them again.
    ASSERT_EQ(Loaded(vm, id), QString());
    vm.LoadEntProList([&](const QString& e) { error = e; });
    ASSERT_TRUE(WaitForTasks(30000));
    const QStringList fresh = vm.ContractedPlanTexts();
    // The seeded plans are put back before the comparisons.
    Exec(QStringLiteral("UPDATE main.\"Ent_Pro\" SET \"Canceled\" = 0 WHERE \"MemberId\" = ? AND \"EndOfAgreement\" IS NULL"), {id});
    EXPECT_EQ(second, first);
    // The update touched only plans without an end date. A shorter fresh list therefore proves two
    // things: the new load read the store again, and at least one open-ended plan had been listed
    // as in force.
    EXPECT_LT(fresh.size(), first.size());

    TFrameMemberContractedPlans panel;
    panel.ShowPlans(first);
    EXPECT_EQ(panel.lvPlans()->count(), first.size());
    EXPECT_TRUE(panel.lblNoPlans()->isHidden());
    // An empty list after a filled one checks that the label comes back when the same panel is
    // reused.
    panel.ShowPlans({});
    EXPECT_FALSE(panel.lblNoPlans()->isHidden());
    EXPECT_EQ(panel.lblNoPlans()->text(), QStringLiteral("Não exitem planos contratualizados atualmente"));
    QSignalSpy closed(&panel, &TFrameMemberContractedPlans::CloseRequested);
    panel.btnClose()->click();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(MemberProfileStandIn, AMemberThatDoesNotExistLeavesTheBlockEmpty) {
    TVM vm(TMemberProfileOptions::Training());
    // A missing member is not a load error: the error text is empty and the outcome is reported
    // through Refusal instead.
    ASSERT_EQ(Loaded(vm, 987654321), QString());
    EXPECT_EQ(vm.Card(), nullptr);
    EXPECT_EQ(vm.Member(), nullptr);
    // The id falls back to 0 and does not keep the number that was asked for.
    EXPECT_EQ(vm.MemberId(), 0);
    EXPECT_EQ(vm.Refusal(), TMemberCardRefusal::NotFound);
    TFrameMemberProfile frame;
    frame.SetViewModel(&vm);
    // Refreshing must cope with a null card: the lists stay empty, their "none" labels appear, and
    // the birthday is blank rather than "Sem data de nascimento".
    frame.RefreshFrame();
    EXPECT_EQ(frame.lvEvent()->count(), 0);
    EXPECT_FALSE(frame.lblNoEvent()->isHidden());
    EXPECT_FALSE(frame.lblNoTaskX()->isHidden());
    EXPECT_TRUE(frame.ValueLabel(QStringLiteral("txtBirthday"))->text().isEmpty());
}

}  // namespace
