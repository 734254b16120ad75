// The member's nutrition record view model: the order of appointments, the
// member a record names, the cards it refuses.

#include "NutritionRecordTestSupport.h"

#include "DB.Schema.Views.h"
#include "ViewModel.MemberProfile.h"
#include "ViewModel.Nutrition.h"


namespace {

TDateTime NutritionRecordAt(int aYear, int aMonth, int aDay, int aHour = 0, int aMinute = 0) {
    return TDateTime::EncodeDateTime(aYear, aMonth, aDay, aHour, aMinute);
}

// The profile's order, as the record lists its appointments: by start, and
// at the same minute by title, an appointment without one first.
TEST(NutritionRecordViewModel, AppointmentsAtTheSameMinuteGoByTitle) {
    TObjectArena arena;
    auto event = [&arena](TDateTime aStart, const char* aTitle) {
        auto* e = arena.Make<TEventView>();
        e->SetStartEvent(aStart);
        if (aTitle) e->SetTitle(QString::fromUtf8(aTitle));
        return static_cast<const TEventView*>(e);
    };
    const TDateTime nine = NutritionRecordAt(2026, 1, 12, 9);
    const TDateTime ten = NutritionRecordAt(2026, 1, 12, 10);
    QList<const TEventView*> events{event(ten, "Consulta"), event(ten, nullptr), event(nine, "Zeta"), event(ten, "Avaliação")};
    TViewModelMemberProfile::SortEvents(events);
    QStringList titles;
    for (const TEventView* e : events) titles << e->Title().ValueOr(QStringLiteral("(sem título)"));
    EXPECT_EQ(titles, QStringList({QStringLiteral("Zeta"), QStringLiteral("(sem título)"), QStringLiteral("Avaliação"),
                                   QStringLiteral("Consulta")}));
}

// A row of the lists opens its member's record, not the row's own id.
TEST(NutritionRecordViewModel, TheMemberEachRecordNames) {
    TMember member;
    member.SetId(11);
    TMemberView memberView;
    memberView.SetId(12);
    TNutrioMemberWalletView wallet;
    wallet.SetId(13);
    TNutPMbrView plan;
    plan.SetId(900);
    plan.SetMemberId(14);
    TNutAsstView assessment;
    assessment.SetId(901);
    assessment.SetMemberId(15);
    TMemberDetailView card;
    card.SetId(16);
    TNutPMbr storedPlan;
    storedPlan.SetId(902);
    struct TCase {
        const TDBObject* Record;
        qint64 Opened;
        qint64 Chosen;
    };
    for (const TCase& c : {TCase{&member, 11, 0}, TCase{&memberView, 12, 12}, TCase{&wallet, 13, 0}, TCase{&plan, 14, 0},
                           TCase{&assessment, 15, 0}, TCase{&card, 0, 16}, TCase{&storedPlan, 0, 0}, TCase{nullptr, 0, 0}}) {
        SCOPED_TRACE(c.Record ? c.Record->ClassMeta().Name : "null");
        EXPECT_EQ(TViewModelNutrition::MemberIdOf(c.Record), c.Opened);
        EXPECT_EQ(TViewModelNutrition::ChosenMemberIdOf(c.Record), c.Chosen);
    }
}

// No card, a card without a birthday or without a gender: the record does
// not work on it; "Outro" is a gender here.
TEST(NutritionRecordViewModel, WhatALoadOfACardEndsWith) {
    using O = TViewModelNutrition::TLoadOutcome;
    struct TCase {
        const char* Name;
        TDateTime Birthday;
        int Gender;
        O Outcome;
    };
    const TDateTime born = NutritionRecordAt(1990, 3, 14);
    for (const TCase& c : {TCase{"female", born, int(TGender::Female), O::Loaded}, TCase{"outro", born, int(TGender::Other), O::Loaded},
                           TCase{"male", born, int(TGender::Male), O::Loaded}, TCase{"no birthday", TDateTime(), 0, O::Refused},
                           TCase{"no gender", born, -1, O::Refused}}) {
        SCOPED_TRACE(c.Name);
        TMemberDetailView card;
        card.SetBirthday(c.Birthday);
        card.SetGenderId(c.Gender);
        EXPECT_EQ(TViewModelNutrition::OutcomeOf(&card), c.Outcome);
    }
    EXPECT_EQ(TViewModelNutrition::OutcomeOf(nullptr), O::NotFound);
    EXPECT_EQ(TViewModelNutrition::OutcomeText(O::NotFound), QStringLiteral("Cliente não encontrado."));
    EXPECT_EQ(TViewModelNutrition::OutcomeText(O::Loaded), QString());
}

}  // namespace
