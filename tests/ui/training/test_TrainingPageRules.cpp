// The trainer's page's rules, headless: which member a record opens the
// page for, tab permissions and locking, what "Guardar" does per tab, the
// not-interested texts, the reference tables' age and when the evolution
// charts can open.

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "ViewModel.Training.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using TVT = TViewModelTraining;

// Members and member rows have ids from 41 to 45, while plans and assessments have their own ids
// from 900 on. If a record's own id were returned in place of its member's, the number would show
// it at once.
TEST(TrainingPageRules, TheMemberOfEachRecordKind) {
    TObjectArena arena;
    auto* member = arena.Make<TMember>();
    member->SetId(41);
    auto* view = arena.Make<TMemberView>();
    view->SetId(42);
    auto* wallet = arena.Make<TTrainerMemberWalletView>();
    wallet->SetId(43);
    auto* planRow = arena.Make<TWktPMbrView>();
    planRow->SetId(900);
    planRow->SetMemberId(44);
    auto* asstRow = arena.Make<TFAsstView>();
    asstRow->SetId(901);
    asstRow->SetMemberId(45);
    auto* plan = arena.Make<TWktPMbr>();
    plan->SetId(902);
    // A plan record is linked to the member object, where a plan row holds a plain number. The 41
    // expected for it is therefore the id of the linked member.
    plan->SetMemberId(member);
    auto* asst = arena.Make<TFAsst>();
    asst->SetId(903);
    auto* planWithoutMember = arena.Make<TWktPMbr>();
    planWithoutMember->SetId(904);
    // The club has a valid id, 46, and still has to give 0: the record's class decides, not the
    // mere presence of an id.
    auto* club = arena.Make<TClub>();
    club->SetId(46);
    struct TCase {
        const char* Name;
        const TDBObject* Record;
        qint64 Expected;
    };
    const TCase cases[] = {
        {"member", member, 41},
        {"member row", view, 42},
        {"wallet row", wallet, 43},
        {"plan row: its member, not the plan", planRow, 44},
        {"assessment row: its member", asstRow, 45},
        {"plan record: its member", plan, 41},
        {"assessment record without member", asst, 0},
        {"plan record without member", planWithoutMember, 0},
        {"another class", club, 0},
        {"nothing", nullptr, 0},
    };
    for (const TCase& c : cases) EXPECT_EQ(TVT::MemberIdOf(c.Record), c.Expected) << c.Name;
}

// Checks the permission number of each tab, then which tabs stay enabled while one is being
// edited. Assessments and questionnaires share number 706, so a change to one of them must not be
// taken for a change to both.
TEST(TrainingPageRules, PermissionsAndLockingOfTheTabs) {
    EXPECT_EQ(TVT::TabPermission(TVT::tabProfile), 0);
    EXPECT_EQ(TVT::TabPermission(TVT::tabPlans), 703);
    EXPECT_EQ(TVT::TabPermission(TVT::tabAssessments), 706);
    EXPECT_EQ(TVT::TabPermission(TVT::tabQuestionnaires), 706);
    EXPECT_EQ(TVT::TabPermission(TVT::tabPTSessions), 2010);
    EXPECT_EQ(TVT::TabPermission(TVT::tabNotes), 720);
    // Changes on the plan tab: only it; the notes keep their own state.
    for (int tab = 0; tab < TVT::TabCount; ++tab) {
        const bool notes = tab == TVT::tabNotes;
        // The third argument tells of changes on the current tab, the fourth is the notes tab's
        // own state. With changes on the plans and notes on, plans and notes are enabled; with
        // notes off, only plans. Without changes each tab is enabled except notes that are off.
        EXPECT_EQ(TVT::TabEnabled(tab, TVT::tabPlans, true, true), tab == TVT::tabPlans || notes) << tab;
        EXPECT_EQ(TVT::TabEnabled(tab, TVT::tabPlans, true, false), tab == TVT::tabPlans) << tab;
        EXPECT_EQ(TVT::TabEnabled(tab, TVT::tabPlans, false, false), !notes) << tab;
        EXPECT_TRUE(TVT::TabEnabled(tab, TVT::tabAssessments, false, true)) << tab;
    }
}

// The outcome depends on the tab and on whether its editor is enabled. Plans and assessments ask
// about notifying first, questionnaires save at once. The profile, PT sessions and notes tabs do
// nothing even with the flag true, and a disabled editor turns a saving tab into one that does
// nothing.
TEST(TrainingPageRules, WhatSaveDoesOnEachTab) {
    struct TCase {
        int Tab;
        bool EditorEnabled;
        TVT::TSaveAction Expected;
    };
    const TCase cases[] = {
        {TVT::tabPlans, true, TVT::TSaveAction::AskNotify},
        {TVT::tabAssessments, true, TVT::TSaveAction::AskNotify},
        {TVT::tabQuestionnaires, true, TVT::TSaveAction::SaveNow},
        {TVT::tabPlans, false, TVT::TSaveAction::Nothing},
        {TVT::tabQuestionnaires, false, TVT::TSaveAction::Nothing},
        {TVT::tabProfile, true, TVT::TSaveAction::Nothing},
        {TVT::tabPTSessions, true, TVT::TSaveAction::Nothing},
        {TVT::tabNotes, true, TVT::TSaveAction::Nothing},
    };
    for (const TCase& c : cases) EXPECT_EQ(TVT::SaveActionOf(c.Tab, c.EditorEnabled), c.Expected) << c.Tab << " " << c.EditorEnabled;
}

TEST(TrainingPageRules, NotInterestedTextsOnlyOnTheirTab) {
    TMember m;
    EXPECT_TRUE(TVT::NotInterestedText(TVT::tabPlans, &m).isEmpty());
    // Both marks are set together, so each tab has to pick its own text. Questionnaires must stay
    // empty although the member carries both.
    m.SetNoWorkout(1);
    m.SetNoAssessment(1);
    EXPECT_EQ(TVT::NotInterestedText(TVT::tabPlans, &m), QStringLiteral("Cliente sem interesse em planos de treino"));
    EXPECT_EQ(TVT::NotInterestedText(TVT::tabAssessments, &m), QStringLiteral("Cliente sem interesse em realizar avaliação física/nutricional"));
    EXPECT_TRUE(TVT::NotInterestedText(TVT::tabQuestionnaires, &m).isEmpty());
    EXPECT_TRUE(TVT::NotInterestedText(TVT::tabPlans, nullptr).isEmpty());
}

TEST(TrainingPageRules, AgesOfTheReferenceTablesAndTheEvolutionCheck) {
    const TDateTime birthday = TDateTime::FromDate(1990, 3, 10);
    // The age goes up on the birthday itself: 2026 less 1990 is 36, but at 23:59 on the day before
    // it is still 35. An empty birthday gives 0, not a count from some zero date.
    EXPECT_EQ(TVT::AgeOn(birthday, TDateTime::EncodeDateTime(2026, 3, 9, 23, 59)), 35);
    EXPECT_EQ(TVT::AgeOn(birthday, TDateTime::FromDate(2026, 3, 10)), 36);
    EXPECT_EQ(TVT::AgeOn(TDateTime(), TDateTime::FromDate(2026, 3, 10)), 0);

    // The conditions are added one at a time to the same member, so the order of these steps
    // matters. A birthday alone is not enough, nor is a birthday with gender Other; with Female
    // the charts can open.
    TMember m;
    EXPECT_FALSE(TVT::CanShowEvolution(nullptr));
    EXPECT_FALSE(TVT::CanShowEvolution(&m)) << "no birthday, no gender";
    m.SetBirthday(birthday);
    EXPECT_FALSE(TVT::CanShowEvolution(&m)) << "no gender";
    m.SetGenderId(qint64(TGender::Other));
    EXPECT_FALSE(TVT::CanShowEvolution(&m));
    m.SetGenderId(qint64(TGender::Female));
    EXPECT_TRUE(TVT::CanShowEvolution(&m));
}

TEST(TrainingPageRules, ActionsWithAndWithoutTheNewAgenda) {
    using A = TVT::TAction;
    using R = TVT::TActionResult;
    // The second argument is the new agenda's switch, the third whether there is a member. New
    // tasks and appointments follow the switch: off gives Nothing, on gives Placeholder. An app
    // notification needs a member and gives Placeholder even with the switch off.
    EXPECT_EQ(TVT::ActionResultOf(A::NewTask, false, true), R::Nothing);
    EXPECT_EQ(TVT::ActionResultOf(A::NewAppointment, false, true), R::Nothing);
    EXPECT_EQ(TVT::ActionResultOf(A::NewTask, true, true), R::Placeholder);
    EXPECT_EQ(TVT::ActionResultOf(A::NewAppointment, true, true), R::Placeholder);
    EXPECT_EQ(TVT::ActionResultOf(A::PTSessions, false, true), R::Nothing);
    EXPECT_EQ(TVT::ActionResultOf(A::NewAppNotification, false, false), R::Nothing) << "no member";
    EXPECT_EQ(TVT::ActionResultOf(A::NewAppNotification, false, true), R::Placeholder);
}

// A load without a member says so at once and accepts nothing.
TEST(TrainingPageRules, ALoadOfNoMember) {
    TViewModelTraining vm;
    // Starts as Loaded, the opposite of what is expected, so a callback that is never called fails
    // the test. The result is read straight after LoadData with no wait, so the callback must run
    // before that call returns.
    TVT::TLoadResult result = TVT::TLoadResult::Loaded;
    vm.LoadData(0, [&](TVT::TLoadResult r, const QString&) { result = r; });
    EXPECT_EQ(result, TVT::TLoadResult::NoMember);
    EXPECT_FALSE(vm.HasMember());
    EXPECT_EQ(vm.MemberId(), 0);
    EXPECT_TRUE(vm.Title().isEmpty());
}

}  // namespace
