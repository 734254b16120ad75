// The member's nutrition record view model: the rules it decides alone
// (the order of appointments, the plans in force, the twelve months ahead,
// the member a record names, the cards it refuses).

#include "NutritionRecordTestSupport.h"

#include "DB.Schema.Views.h"
#include "ViewModel.Nutrition.h"

#include <optional>

namespace {

TDateTime NutritionRecordAt(int aYear, int aMonth, int aDay, int aHour = 0, int aMinute = 0) {
    return TDateTime::EncodeDateTime(aYear, aMonth, aDay, aHour, aMinute);
}

TEST(NutritionRecordViewModel, AppointmentsGoByStartThenTitleAsStored) {
    TObjectArena arena;
    auto event = [&arena](TDateTime aStart, const char* aTitle) {
        auto* e = arena.Make<TEventView>();
        e->SetStartEvent(aStart);
        if (aTitle) e->SetTitle(QString::fromUtf8(aTitle));
        return static_cast<const TEventView*>(e);
    };
    const TDateTime nine = NutritionRecordAt(2026, 1, 12, 9);
    const TDateTime ten = NutritionRecordAt(2026, 1, 12, 10);
    QList<const TEventView*> events{event(ten, "Consulta"), event(ten, "avaliação"), event(ten, nullptr), event(nine, "Zeta"),
                                    event(ten, "Avaliação")};
    TViewModelNutrition::SortEvents(events);
    QStringList titles;
    for (const TEventView* e : events) titles << e->Title().ValueOr(QStringLiteral("(sem título)"));
    // Without a title first; then by the codes of the characters, capitals before small letters.
    EXPECT_EQ(titles, QStringList({QStringLiteral("Zeta"), QStringLiteral("(sem título)"), QStringLiteral("Avaliação"),
                                   QStringLiteral("Consulta"), QStringLiteral("avaliação")}));
}

TEST(NutritionRecordViewModel, PlansInForce) {
    const TDateTime now = NutritionRecordAt(2026, 1, 5, 10, 15);
    struct TCase {
        const char* Name;
        TDateTime Start;
        std::optional<TDateTime> End;
        std::optional<int> Canceled;
        bool InForce;
    };
    const TCase cases[] = {
        {"started, ends later", now.AddDays(-30), now.AddDays(30), std::nullopt, true},
        {"ends later today", now.AddDays(-30), now.AddHours(2), 0, true},
        {"starts tomorrow", now.AddDays(1), now.AddDays(60), std::nullopt, false},
        {"ended yesterday", now.AddDays(-60), now.AddDays(-1), std::nullopt, false},
        {"cancelled", now.AddDays(-30), now.AddDays(30), 1, false},
        {"without end", now.AddDays(-300), std::nullopt, std::nullopt, true},
        {"without end, cancelled", now.AddDays(-300), std::nullopt, 1, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TEnt_Pro plan;
        plan.SetStartOfAgreement(c.Start);
        if (c.End) plan.SetEndOfAgreement(*c.End);
        if (c.Canceled) plan.SetCanceled(*c.Canceled);
        EXPECT_EQ(TViewModelNutrition::PlanInForce(plan, now), c.InForce);
    }
}

TEST(NutritionRecordViewModel, TwelveMonthsOnKeepsTheDayOrTakesTheMonthsLast) {
    EXPECT_EQ(TViewModelNutrition::TwelveMonthsOn(NutritionRecordAt(2026, 1, 5, 10, 15)), NutritionRecordAt(2027, 1, 5, 10, 15));
    EXPECT_EQ(TViewModelNutrition::TwelveMonthsOn(NutritionRecordAt(2028, 2, 29, 8)), NutritionRecordAt(2029, 2, 28, 8));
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

// A card without a birthday or without a gender is refused; "Outro" is a gender.
TEST(NutritionRecordViewModel, CardsWithoutBirthdayOrGenderAreRefused) {
    struct TCase {
        const char* Name;
        TDateTime Birthday;
        int Gender;
        bool Refused;
    };
    const TDateTime born = NutritionRecordAt(1990, 3, 14);
    for (const TCase& c : {TCase{"complete", born, int(TGender::Female), false}, TCase{"outro", born, int(TGender::Other), false},
                           TCase{"male", born, int(TGender::Male), false}, TCase{"no birthday", TDateTime(), 0, true},
                           TCase{"no gender", born, -1, true}}) {
        SCOPED_TRACE(c.Name);
        TMemberDetailView card;
        card.SetBirthday(c.Birthday);
        card.SetGenderId(c.Gender);
        EXPECT_EQ(TViewModelNutrition::OpenRefusal(card),
                  c.Refused ? TViewModelNutrition::MissingBirthdayOrGender : QString());
    }
}

}  // namespace
