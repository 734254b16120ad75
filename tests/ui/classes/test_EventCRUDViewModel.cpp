// The appointment editor's view model without a server: the records it
// builds from the agenda's template and from an existing event, the picks
// and what they tell the editor, the participant type, and what the extra
// menu entry opens.

#include "../framework/FrameworkTestUtil.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Event.CRUDV2.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using namespace EventRules;

// Keeps the states in order of arrival, so a test can check both how many notifications came and
// what each one said.
class TStateCounter : public iObserver {
public:
    void Update(TStateObj aState) override { States.push_back(aState); }
    std::vector<TStateObj> States;
};

class EventCRUDViewModel : public ::testing::Test {
protected:
    // The club settings and the session are shared by the whole process. The old club is read
    // before it is overwritten, since TearDown needs it; the ids set here (club 3, entity 41 of
    // type 7, user 9) are the ones NewEventFromTheTemplate expects back.
    void SetUp() override {
        auto& settings = TSysVarSettingsVantor::GetInstance();
        FClubId = settings.ClubId();
        FClubName = settings.ClubName();
        settings.SetClubId(3);
        settings.SetClubName(QStringLiteral("Clube Norte"));
        auto& session = TSysConnection::GetInstance();
        session.SetEntityId(41);
        session.SetName(QStringLiteral("Helena Gestora"));
        session.SetEntityTypeId(7);
        session.SetUserXId(9);
    }
    // Puts the club back and drops any clock a test has fixed; otherwise the tests that run later
    // in the same process would see this fixture's club and a time that stands still.
    void TearDown() override {
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetClubId(FClubId);
        settings.SetClubName(FClubName);
        TDateTime::SetClock({});
    }
    int FClubId = 0;
    QString FClubName;
    // Holds the linked records the tests make, which they never delete themselves. Declared before
    // FModel so that it is destroyed after it.
    TObjectArena FArena;
    // Must stay above FModel: the model is given this address when it is built, and members are
    // built in the order of their declaration.
    TStateCounter FObserver;
    TViewModelEventCRUDV2 FModel{&FObserver};
};

// The pick of the repetition: only the first repetition of an event that
// did not repeat moves its end to 31-12-2099 (its time kept); changing one
// repetition for another, or back to "Nunca", leaves the end as it is.
TEST_F(EventCRUDViewModel, TheRepetitionPickSetsTheEndOnlyWhenRepeatingStarts) {
    // Both ends share the time 11:30, so a match with never shows that the date moved and the time
    // did not.
    const TDateTime end = TDateTime::EncodeDateTime(2026, 1, 5, 11, 30);
    const TDateTime never = TDateTime::EncodeDateTime(2099, 12, 31, 11, 30);
    struct TCase {
        int From, To;
        TDateTime End;
    };
    // From 0 to 1, an end of 05-01-2026 11:30 becomes 31-12-2099 11:30; from 2 to 3 the same end
    // stays on 05-01-2026.
    const TCase cases[] = {
        {0, 1, never}, {0, 2, never}, {0, 4, never},  // "Nunca" to "Diário", "Semanal", "Anual"
        {0, 0, end},                                  // "Nunca" again
        {2, 3, end},                                  // "Semanal" to "Mensal"
        {2, 0, end},                                  // back to "Nunca"
        {3, 3, end},
    };
    for (const TCase& c : cases) {
        // The rule is checked alone first and then through the model, so a failure tells whether
        // the rule or its use in SetEventFrequency is at fault.
        EXPECT_EQ(EventRules::EndAfterFrequencyPick(c.From, c.To, end), c.End) << c.From << " -> " << c.To;
        TEventView blank;
        TEventView* e = FModel.NewEvent(blank);
        // End and frequency go straight into the record before it is opened, so the pick under
        // test is the only one the model handles.
        e->SetEndEvent(end);
        e->SetEventFrequencyId(c.From);
        FModel.SetEventView(e);
        // The model holds this very record and not a copy, which is why e can be read after the
        // pick.
        ASSERT_EQ(FModel.EventView(), e);
        FModel.SetEventFrequency(c.To);
        EXPECT_EQ(e->EventFrequencyId(), c.To);
        EXPECT_EQ(e->EndEvent(), c.End) << c.From << " -> " << c.To;
    }
}

TEST_F(EventCRUDViewModel, NewEventFromTheTemplate) {
    // With the clock fixed at 10:15 the default times can be foretold: the start falls back to the
    // full hour, 10:00, and the end takes the time one hour later, 11:00, on the open end's date.
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    TEventView blank;
    // The only value the first template sets, so it shows that a template's value is kept while
    // the empty ones get defaults.
    blank.SetAdvanceNotify(15);
    TEventView* e = FModel.NewEvent(blank);
    EXPECT_EQ(e->Id(), 0);
    EXPECT_TRUE(e->Title().HasValue());
    EXPECT_EQ(e->StartEvent(), TDateTime::EncodeDateTime(2026, 1, 5, 10, 0));
    EXPECT_EQ(e->EndEvent(), TDateTime::EncodeDateTime(2099, 12, 31, 11, 0));
    EXPECT_EQ(e->AdvanceNotify(), 15);
    EXPECT_EQ(e->EventVersion(), 1);
    EXPECT_EQ(e->ClubId()->Id(), 3);
    EXPECT_EQ(e->ClubId()->Name(), "Clube Norte");
    EXPECT_EQ(e->UserXId()->Id(), 9);
    ASSERT_NE(e->EntityIdOw(), nullptr);
    EXPECT_EQ(e->EntityIdOw()->Id(), 41) << "without a responsible in the template, the signed-in user";
    EXPECT_EQ(e->EntityIdOw()->EntityTypeId(), 7);

    // A template with its own times, club, participant and task: here the defaults must give way.
    // The clock still says 10:15, so a start of 9:00 can only come from the template.
    TEventView t;
    t.SetStartEvent(TDateTime::EncodeDateTime(2026, 1, 7, 9, 0));
    t.SetEndEvent(TDateTime::EncodeDateTime(2026, 1, 7, 9, 30));
    auto* prospect = FArena.Make<TProspecView>();
    prospect->SetId(88);
    prospect->SetName(QStringLiteral("Rui Costa"));
    prospect->SetEntityTypeId(2);
    t.SetEntityIdRB(prospect);
    auto* club = FArena.Make<TClubView>();
    club->SetId(4);
    club->SetName(QStringLiteral("Clube Sul"));
    t.SetClubId(club);
    auto* task = FArena.Make<TTaskXView>();
    task->SetId(321);
    t.SetTaskXId(task);
    e = FModel.NewEvent(t);
    EXPECT_EQ(e->StartEvent(), t.StartEvent());
    EXPECT_EQ(e->EndEvent(), t.EndEvent());
    EXPECT_EQ(e->ClubId()->Id(), 4);
    // The participant is reached through a base type, so the cast proves that the copy kept the
    // prospect's own class and not just its base part.
    ASSERT_NE(dynamic_cast<TProspecView*>(e->EntityIdRB()), nullptr);
    EXPECT_NE(e->EntityIdRB(), prospect) << "a copy, never the agenda's record";
    EXPECT_EQ(e->TaskXId()->Id(), 321);
}

// One event stays open through the whole test and each step starts from what the step before left.
// A pick added or removed here changes the number of notifications expected near the end.
TEST_F(EventCRUDViewModel, PicksNotifyAndParticipantRules) {
    TEventView source;
    source.SetId(55);
    auto* member = FArena.Make<TMemberView>();
    member->SetId(12);
    member->SetName(QStringLiteral("Ana Silva"));
    member->SetCustomCod(QStringLiteral("S00012"));
    source.SetEntityIdRB(member);
    // GetEventView builds the editor's record from the source and SetEventView opens it; neither
    // may notify, or the count below would start too high.
    FModel.SetEventView(FModel.GetEventView(source));
    ASSERT_TRUE(FObserver.States.empty()) << "opening is no change";
    EXPECT_EQ(FModel.EntityTypeFilter().Description, "Cliente");

    TEventTp followUp;
    followUp.SetId(5);
    followUp.SetTitle(QStringLiteral("Follow-up"));
    followUp.SetEventCategoryId(10);
    followUp.SetEventColor(QStringLiteral("#FFFF8A14"));
    FModel.SetEventTp(&followUp);
    EXPECT_EQ(FModel.EventView()->EntityIdRB()->Id(), 12) << "a follow-up keeps its member";
    // The colour text has its alpha first, so #FFFF8A14 is an opaque FF8A14, the same order
    // fromRgba takes.
    EXPECT_EQ(FModel.Calc().EventTpIdColor, QColor::fromRgba(0xFFFF8A14));

    TEventTp busy;
    busy.SetId(6);
    busy.SetTitle(QStringLiteral("Ocupado"));
    busy.SetEventCategoryId(15);
    busy.SetEventColor(QStringLiteral("#FF57565C"));
    FModel.SetEventTp(&busy);
    // A cleared participant is still a record, with id 0, so its id can be read without a null
    // check.
    EXPECT_EQ(FModel.EventView()->EntityIdRB()->Id(), 0) << "busy clears any participant";

    // The type alone, before any person is picked, replaces the participant with a TProspecView of
    // type 2.
    FModel.SetEntityTypeFilter(2, QStringLiteral("Prospect"));
    ASSERT_NE(dynamic_cast<TProspecView*>(FModel.EventView()->EntityIdRB()), nullptr);
    EXPECT_EQ(FModel.EventView()->EntityIdRB()->EntityTypeId(), 2);

    TSessioX session;
    session.SetId(12);
    session.SetSessionTime(60);
    FModel.SetSessioXId(&session);
    // The text is made of the session's id, 12, and its time, 60.
    EXPECT_EQ(FModel.Calc().SessioXDesc, "(SPT12) 60min");
    // For the session null is a real pick: it removes the link and notifies, unlike the null picks
    // at the end of this test.
    FModel.SetSessioXId(nullptr);
    EXPECT_EQ(FModel.EventView()->SessioXId(), nullptr);
    // Stopping the repetition pulls the end back to the start; taking the stop away puts the open
    // end there again.
    FModel.SetEventStopRepeat(1);
    EXPECT_EQ(FModel.EventView()->EndEvent(), FModel.EventView()->StartEvent());
    FModel.SetEventStopRepeat(0);
    EXPECT_EQ(FModel.EventView()->EndEvent(), NeverEnd());

    // Every pick above told the editor, the participant type and the session included.
    ASSERT_EQ(FObserver.States.size(), 7u);
    // The seven are two event types, one participant type, the session set and removed, and the
    // repetition stopped and resumed.
    for (TStateObj s : FObserver.States) EXPECT_EQ(s, TStateObj::Modified);

    const size_t before = FObserver.States.size();
    FModel.SetClub(nullptr);
    FModel.SetStudio(nullptr);
    FModel.SetEntityIdOw(nullptr);
    FModel.SetEventTp(nullptr);
    EXPECT_EQ(FObserver.States.size(), before) << "a nil pick changes nothing";
}

TEST_F(EventCRUDViewModel, WhatTheExtraEntryOpens) {
    TEventView source;
    source.SetId(1);
    auto* member = FArena.Make<TMemberView>();
    member->SetId(12);
    source.SetEntityIdRB(member);
    FModel.SetEventView(FModel.GetEventView(source));
    // Pairs an event category with the class name of the screen it opens; 1 and 2 share one, as do
    // 4 and 5.
    struct TCase {
        int Category;
        const char* ClassName;  // null: nothing
    };
    for (const TCase& c : {TCase{1, "TFAsst"}, TCase{2, "TFAsst"}, TCase{3, "TWktPMbr"}, TCase{4, "TNutAsstView"},
                           TCase{5, "TNutAsstView"}, TCase{6, "TNutPMbrView"}, TCase{9, nullptr}, TCase{0, nullptr}}) {
        const auto target = FModel.GetObjForOpen(c.Category);
        EXPECT_EQ(target.has_value(), c.ClassName != nullptr) << c.Category;
        // A failed EXPECT does not end the loop, so this test keeps an empty target from being
        // read.
        if (target && c.ClassName) {
            EXPECT_EQ(target->ClassName, QString::fromLatin1(c.ClassName));
            EXPECT_EQ(target->MemberId, 12);
        }
    }
    // The same event with a prospect: categories 1 to 6, which all opened something for the
    // member, now open nothing.
    auto* prospect = FArena.Make<TProspecView>();
    prospect->SetId(88);
    prospect->SetEntityTypeId(2);
    source.SetEntityIdRB(prospect);
    FModel.SetEventView(FModel.GetEventView(source));
    for (int category = 1; category <= 6; ++category) EXPECT_FALSE(FModel.GetObjForOpen(category).has_value()) << category;
}

TEST_F(EventCRUDViewModel, OutOfRangeIdsAreRefusedNotCut) {
    // The callbacks hold these three by reference, so the test must not end before one of them has
    // run.
    TViewModelEventCRUDV2::TWriteAnswer answer;
    QString error;
    bool answered = false;
    // The id is 8589934592, whose low 32 bits are all zero: cut to 32 bits it would turn into id
    // 0. The 1 is made 64-bit before the shift, as an int cannot be shifted by 33.
    FModel.ConfirmSessioX(
        qint64(1) << 33, [&](const TViewModelEventCRUDV2::TWriteAnswer& a) { answer = a, answered = true; },
        [&](const QString& aText) { error = aText, answered = true; });
    ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return answered; }));
    EXPECT_FALSE(answer.Success);
    // The message must quote the number in full, which shows that it was refused before any
    // narrowing.
    EXPECT_TRUE(error.contains(QString::number(qint64(1) << 33))) << error.toStdString();
}

}  // namespace
