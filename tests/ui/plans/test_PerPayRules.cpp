// The quota planner's rules without a server: bar titles, extents, amounts,
// colours, row keys and captions, the month axis, the row order, row
// heights and zoom, the refusals of the actions, the direct-debit question,
// the quota wrapper's figures and the shift's days.

#include "PerPayDecor.h"
#include "ViewModel.PerPayCRUD.h"
#include "ViewModel.PerPayDetail.h"
#include "ViewModel.PerPayShiftRight.h"
#include "ViewModel.PerPayV2.h"

#include "DB.Schema.h"
#include "Sys.VarSettingsVantor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// A day at midnight. Comparing a result with it also checks that the result carries no time of
// day.
TDateTime QuotaDay(int aYear, int aMonth, int aDay) { return TDateTime::FromDate(aYear, aMonth, aDay); }

// A quota with its plan and member, as the planner receives one.
struct TQuotaFixture {
    // Makes the fixture's objects. The pointers below are plain views into it and are not deleted
    // here, so nothing may use them once the fixture is gone.
    TObjectArena Arena;
    TPerPay* Pay = nullptr;
    TPerProd* Plan = nullptr;
    TMember* Member = nullptr;
    // Null until WithEntPro() is called: a quota starts without a member plan.
    TEnt_Pro* EntPro = nullptr;

    // The member's percentage and the plan's customer-discount flag are separate on purpose: the
    // percentage counts only when the plan allows it. For a debit of 30 and 10 percent, 27 is owed
    // with the flag and 30 without it.
    TQuotaFixture(double aDebit, int aState, bool aCustomerDiscount = false, double aMemberPercent = 0) {
        Pay = Arena.Make<TPerPay>();
        Plan = Arena.Make<TPerProd>();
        // The ids 7, 40 and 9 (the member plan's) are distinct so that each can be recognised in a
        // row key such as 7_40_9.
        Plan->SetId(7);
        // The angle brackets are there to show where a text is escaped for HTML and where it is
        // used as it stands.
        Plan->SetDescription(QStringLiteral("Mensalidade <livre>"));
        Plan->SetProductCode(QStringLiteral("LIVRE"));
        Plan->SetCustomerDiscount(aCustomerDiscount ? 1 : 0);
        Member = Arena.Make<TMember>();
        Member->SetId(40);
        Member->SetCustomCod(QStringLiteral("S00040"));
        // With 0 the member has no discount object at all, which also covers the null path.
        if (aMemberPercent != 0) {
            auto* d = Arena.Make<TDiscoun>();
            d->SetDiscountPerc(aMemberPercent);
            Member->SetDiscounId(d);
        }
        Pay->SetId(100);
        Pay->SetDebit(aDebit);
        Pay->SetPPStateId(aState);
        Pay->SetPerProdId(Plan);
        Pay->SetMemberId(Member);
        Pay->SetBeginDate(QuotaDay(2026, 3, 1));
        Pay->SetEndDate(QuotaDay(2026, 3, 31));
    }
    // Gives the quota a member plan. A negative aRenewable leaves the plan without an agreement,
    // while 0 and 1 add one that does not or does renew. The agreement belongs to the plan and the
    // start, cancelling and exclusion to the member plan.
    TEnt_Pro* WithEntPro(int aRenewable, bool aCanceled = false, int aExcluded = 0) {
        EntPro = Arena.Make<TEnt_Pro>();
        EntPro->SetId(9);
        EntPro->SetStartOfAgreement(QuotaDay(2026, 1, 15));
        EntPro->SetExcludedDirectDebit(aExcluded);
        if (aCanceled) {
            EntPro->SetCanceled(1);
            EntPro->SetCanceledIn(QuotaDay(2026, 4, 2));
        }
        if (aRenewable >= 0) {
            auto* a = Arena.Make<TAgreem>();
            a->SetRenewable(aRenewable);
            Plan->SetAgreemId(a);
        }
        Pay->SetEnt_ProId(EntPro);
        return EntPro;
    }
};

// The states as plain integers, the form in which the quota's setter and the rule functions take
// them.
constexpr int kUnpaid = int(TPPState::ppsUnpaid);
constexpr int kPaid = int(TPPState::ppsPaid);
constexpr int kStandby = int(TPPState::ppsStandby);
constexpr int kAuthorized = int(TPPState::ppsAuthorized);

// A title shows as little as its dates need. One day gives its number, and the same or the next
// month gives two numbers, as in 20 a 5 for 20 January to 5 February. Two months apart adds the
// month names, and a change of year adds the years even from December to January. The planner puts
// six blanks in front, a sale three.
TEST(PerPayRules, BarTitlesFollowTheDistanceBetweenTheDates) {
    struct TCase {
        TDateTime Begin, End;
        bool Sales;
        const char* Title;
    } cases[] = {
        {QuotaDay(2026, 3, 1), QuotaDay(2026, 3, 1), false, "      1"},
        {QuotaDay(2026, 1, 5), QuotaDay(2026, 1, 20), false, "      5 a 20"},
        {QuotaDay(2026, 1, 20), QuotaDay(2026, 2, 5), false, "      20 a 5"},
        {QuotaDay(2026, 1, 5), QuotaDay(2026, 3, 4), false, "      5 JAN a 4 MAR"},
        {QuotaDay(2025, 12, 15), QuotaDay(2026, 1, 14), false, "      15 DEZ 2025 a 14 JAN 2026"},
        {QuotaDay(2026, 3, 1), QuotaDay(2026, 3, 31), false, "      1 a 31"},
        {QuotaDay(2026, 1, 5), QuotaDay(2026, 1, 20), true, "   5 a 20"},
    };
    for (const TCase& c : cases) EXPECT_EQ(PerPayPlan::BarTitle(c.Begin, c.End, c.Sales), QString::fromUtf8(c.Title));
}

TEST(PerPayRules, ShortQuotasAreDrawnOneWeekLong) {
    TDateTime start, stop;
    // Two days apart is under a week, so the bar is stretched to seven days: from 1 March to 8
    // March.
    PerPayPlan::BarExtent(QuotaDay(2026, 3, 1), QuotaDay(2026, 3, 3), start, stop);
    EXPECT_EQ(start, QuotaDay(2026, 3, 1));
    EXPECT_EQ(stop, QuotaDay(2026, 3, 8));
    // The start loses its time of day. The distance is counted in days and not in elapsed hours:
    // from 10:00 on the 1st to midnight on the 8th is less than seven full days, yet it counts as
    // seven and is not stretched.
    PerPayPlan::BarExtent(QuotaDay(2026, 3, 1).AddHours(10), QuotaDay(2026, 3, 8), start, stop);
    EXPECT_EQ(start, QuotaDay(2026, 3, 1));
    EXPECT_EQ(stop, QuotaDay(2026, 3, 9)) << "seven days apart: to the end of the last day";
    // The stop is the midnight after the last day, so a quota ending on 31 March is drawn up to 1
    // April.
    PerPayPlan::BarExtent(QuotaDay(2026, 3, 1), QuotaDay(2026, 3, 31), start, stop);
    EXPECT_EQ(stop, QuotaDay(2026, 4, 1));
}

// Four quotas take the amount through its branches: paid, member discount, rounding, and stored
// discount with credit.
TEST(PerPayRules, BarAmountsByStateAndCustomerDiscount) {
    // 30 less 2 and 3 gives 25. Neither the credit of 25 nor the member's 10 percent is taken off
    // once the quota is paid.
    TQuotaFixture paid(30, kPaid, true, 10);
    paid.Pay->SetDiscountPerPay(2);
    paid.Pay->SetDiscount(3);
    paid.Pay->SetCredit(25);
    EXPECT_DOUBLE_EQ(PerPayPlan::BarAmount(*paid.Pay), 25.0) << "paid: debit less both discounts, not the credit";

    // Ten percent of 30 is 3, leaving 27; taking off the stored 4 instead would give 26, and
    // taking off both 23.
    TQuotaFixture member(30, kUnpaid, true, 10);
    member.Pay->SetDiscount(4);
    EXPECT_DOUBLE_EQ(PerPayPlan::BarAmount(*member.Pay), 27.0) << "member discount instead of the stored discount";

    TQuotaFixture rounding(0.25, kUnpaid, true, 50);
    EXPECT_DOUBLE_EQ(PerPayPlan::BarAmount(*rounding.Pay), 0.13) << "the member's discount of 0.125 rounds half to even to 0.12, leaving 0.13";
    // The wrapper must round in the same way as the bar, or the detail and the planner would
    // differ by a cent.
    EXPECT_DOUBLE_EQ(TPerPayDecor::PendentOf(*rounding.Pay), PerPayPlan::BarAmount(*rounding.Pay));

    // The plan does not grant the customer discount, so the stored 4 counts, with the credit of 6
    // and the 1 of DiscountPerPay: 30 - 4 - 6 - 1 = 19.
    TQuotaFixture plain(30, kStandby, false, 10);
    plain.Pay->SetDiscount(4);
    plain.Pay->SetCredit(6);
    plain.Pay->SetDiscountPerPay(1);
    EXPECT_DOUBLE_EQ(PerPayPlan::BarAmount(*plain.Pay), 19.0);

    auto& s = TSysVarSettingsVantor::GetInstance();
    // Only the beginning is compared, because the currency code comes from the settings. The
    // amount uses a decimal comma.
    const QString text = PerPayPlan::BarText(27, s.CurrencyCode(), false, false);
    EXPECT_TRUE(text.startsWith(QStringLiteral("       27,00 ")));
    // With both flags set the text is struck through and has three blanks in front, not seven.
    EXPECT_EQ(PerPayPlan::BarText(25, QStringLiteral("EUR"), true, true), QStringLiteral("<S>   25,00 EUR</S>"));
}

TEST(PerPayRules, ColoursByStateAndDueDate) {
    // Today is passed in, so the results do not depend on the day the test runs.
    const TDateTime today = QuotaDay(2026, 3, 10);
    using C = PerPayPlan::TBarColour;
    // The beginning date matters for unpaid quotas: up to and including today they are in debt,
    // later they are pending. The checks below give the other states dates on the far side of that
    // limit to show that their colour stays.
    EXPECT_EQ(PerPayPlan::BarColour(kUnpaid, QuotaDay(2026, 3, 10), today), C::Unpaid) << "begins today: in debt";
    EXPECT_EQ(PerPayPlan::BarColour(kUnpaid, QuotaDay(2026, 3, 11), today), C::OutOfRange) << "begins tomorrow: pending";
    EXPECT_EQ(PerPayPlan::BarColour(kPaid, QuotaDay(2026, 3, 11), today), C::Paid);
    EXPECT_EQ(PerPayPlan::BarColour(kStandby, QuotaDay(2026, 1, 1), today), C::Standby);
    EXPECT_EQ(PerPayPlan::BarColour(kAuthorized, QuotaDay(2026, 1, 1), today), C::Authorized);
    EXPECT_EQ(PerPayPlan::BarColourSetting(C::OutOfRange), QStringLiteral("PPSSOutOfRangeColor"));
}

TEST(PerPayRules, RowHeightsAndZoomBounds) {
    // The height is 18 per line with a floor of 48, so the floor covers none, one and two lines,
    // and three lines give 54.
    EXPECT_EQ(PerPayPlan::RowHeight(0), 48);
    EXPECT_EQ(PerPayPlan::RowHeight(1), 48);
    EXPECT_EQ(PerPayPlan::RowHeight(2), 48) << "18 x 2 = 36 stays at 48";
    EXPECT_EQ(PerPayPlan::RowHeight(3), 54);
    // Each step changes the row by 50 and the column by 48. Growing stops at 1050 and 1008: 1000
    // and 960 just reach them, and the next step changes nothing. Shrinking stops at 100 and 48:
    // 150 and 96 become 100 and 48, then stay. A delta of 0 leaves both as they are, even a row of
    // 48, which is below the limit for shrinking.
    struct TCase {
        int Row, Column, Delta, RowAfter, ColumnAfter;
    } cases[] = {
        {48, 200, 120, 98, 248}, {1000, 960, 120, 1050, 1008}, {1050, 1008, 120, 1050, 1008},
        {150, 96, -120, 100, 48}, {100, 48, -120, 100, 48},    {48, 200, 0, 48, 200},
    };
    for (const TCase& c : cases) {
        const PerPayPlan::TZoom z = PerPayPlan::Zoom({c.Row, c.Column}, c.Delta);
        EXPECT_EQ(z.RowHeight, c.RowAfter) << c.Row << " " << c.Delta;
        EXPECT_EQ(z.ColumnWidth, c.ColumnAfter) << c.Column << " " << c.Delta;
    }
}

TEST(PerPayRules, RowKeysLinesAndCaptions) {
    TQuotaFixture q(30, kUnpaid);
    // The key joins the ids of the plan, the member and the member plan, with 0 for a missing
    // member plan. Quotas with equal keys share a row, so two member plans of the same product get
    // separate rows.
    EXPECT_EQ(PerPayPlan::RowKey(*q.Pay), QStringLiteral("7_40_0"));
    EXPECT_EQ(PerPayPlan::PlanLine(*q.Pay, true, false), QString()) << "no member plan: no line";
    q.WithEntPro(1);
    EXPECT_EQ(PerPayPlan::RowKey(*q.Pay), QStringLiteral("7_40_9"));
    // The second argument says whether the member pays by direct debit, which adds the icon, and
    // the third whether the planner is selling, which takes it away again.
    EXPECT_EQ(PerPayPlan::PlanLine(*q.Pay, false, false), QStringLiteral("Início: 15-01-2026 | Com renovação."));
    EXPECT_EQ(PerPayPlan::PlanLine(*q.Pay, true, false), QStringLiteral("<IMG src=\"ddBlue\"> Início: 15-01-2026 | Com renovação."));
    EXPECT_EQ(PerPayPlan::PlanLine(*q.Pay, true, true), QStringLiteral("Início: 15-01-2026 | Com renovação.")) << "no icon when selling";
    // Without renewal the start is left out of the line. The exclusion set next turns the icon
    // from blue to red.
    q.Plan->AgreemId()->SetRenewable(0);
    q.EntPro->SetExcludedDirectDebit(1);
    EXPECT_EQ(PerPayPlan::PlanLine(*q.Pay, true, false), QStringLiteral("<IMG src=\"ddRed\"> Sem renovação."));
    // Without an agreement there is no renewal to speak of, so the start stands alone.
    q.Plan->SetAgreemId(nullptr);
    EXPECT_EQ(PerPayPlan::PlanLine(*q.Pay, false, false), QStringLiteral("Início: 15-01-2026"));
    // A cancelled plan shows only that and its date, whatever the rest would have said.
    q.EntPro->SetCanceled(1);
    q.EntPro->SetCanceledIn(QuotaDay(2026, 4, 2));
    EXPECT_EQ(PerPayPlan::PlanLine(*q.Pay, false, false), QStringLiteral("Cancelado (02-04-2026)"));
    // The plan's name is escaped, so its brackets show as text inside the markup. The line is
    // inserted as given, since it may carry an image tag of its own. The name is grey here because
    // the plan is still cancelled, and dark once that is taken back.
    EXPECT_EQ(PerPayPlan::RowCaption(*q.Pay, false, QStringLiteral("L")),
              QStringLiteral("<b><font color=\"#D3D4D9\">Mensalidade &lt;livre&gt;</font></b><br><font color=\"#D3D4D9\">L</font>"));
    q.EntPro->SetCanceled(0);
    EXPECT_EQ(PerPayPlan::RowCaption(*q.Pay, true, QStringLiteral("L")),
              QStringLiteral("<b><font color=\"#232B31\">(S00040) Mensalidade &lt;livre&gt;</font></b><br><font color=\"#D3D4D9\">L</font>"));
}

TEST(PerPayRules, MonthAxisAndPeriods) {
    // Counts calendar months from the second date to the first and ignores the days: January to
    // March is 2 even from the 31st to the 10th, and 31 December to 1 January is 1. When the first
    // date lies earlier the result is 0, not negative.
    EXPECT_EQ(PerPayPlan::MonthsBetween(QuotaDay(2026, 3, 10), QuotaDay(2026, 1, 31)), 2);
    EXPECT_EQ(PerPayPlan::MonthsBetween(QuotaDay(2026, 1, 10), QuotaDay(2026, 3, 1)), 0);
    EXPECT_EQ(PerPayPlan::MonthsBetween(QuotaDay(2027, 1, 1), QuotaDay(2026, 12, 31)), 1);
    // Two months back, the current one and ten ahead make 13. From March 2026 that runs from
    // January 2026 to January 2027, on first days of the month.
    const QList<TDateTime> axis = PerPayPlan::MonthAxis(QuotaDay(2026, 3, 10), 2, 10);
    ASSERT_EQ(axis.size(), 13);
    EXPECT_EQ(axis.first(), QuotaDay(2026, 1, 1));
    EXPECT_EQ(axis.last(), QuotaDay(2027, 1, 1));
    EXPECT_EQ(PerPayPlan::MonthHeader(QuotaDay(2026, 2, 1)), QStringLiteral("FEV 26"));
}

// The days marked quotas cover, whatever order they were marked in.
TEST(PerPayRules, MarkedPeriodRunsFromTheEarliestStartToTheLatestEnd) {
    // Only the dates matter to the rule, so plain quotas without plan or member are enough.
    TPerPay march, april, overlapping;
    march.SetBeginDate(TDateTime::FromDate(2026, 3, 1));
    march.SetEndDate(TDateTime::FromDate(2026, 3, 31));
    april.SetBeginDate(TDateTime::FromDate(2026, 4, 1));
    april.SetEndDate(TDateTime::FromDate(2026, 4, 30));
    overlapping.SetBeginDate(TDateTime::FromDate(2026, 3, 15));
    overlapping.SetEndDate(TDateTime::FromDate(2026, 4, 14));
    // The later quota comes first in two cases: a rule that took the start of the first mark and
    // the end of the last would fail there. The third adds a quota whose days the others already
    // cover, which must not change the period.
    struct TCase {
        const char* Name;
        QList<TPerPay*> Marked;
        QDate Begin, End;
    } cases[] = {
        {"one", {&march}, QDate(2026, 3, 1), QDate(2026, 3, 31)},
        {"two, the later first", {&april, &march}, QDate(2026, 3, 1), QDate(2026, 4, 30)},
        {"one inside the others' days", {&overlapping, &april, &march}, QDate(2026, 3, 1), QDate(2026, 4, 30)},
    };
    for (const TCase& c : cases) {
        const PerPayPlan::TPeriod p = PerPayPlan::MarkedPeriod(c.Marked);
        EXPECT_EQ(p.Begin.Date(), c.Begin) << c.Name;
        EXPECT_EQ(p.End.Date(), c.End) << c.Name;
    }
    // With nothing marked both dates are zero, so a caller can tell this from a real period by
    // IsZero().
    const PerPayPlan::TPeriod none = PerPayPlan::MarkedPeriod({});
    EXPECT_TRUE(none.Begin.IsZero());
    EXPECT_TRUE(none.End.IsZero());
}

TEST(PerPayRules, SortOrderLivePlansFirstThenCodePlanDateAndId) {
    TObjectArena arena;
    // Builds a quota with just the fields the order looks at: the id, member code, plan name,
    // beginning and whether the member plan is cancelled.
    auto quota = [&](qint64 aId, const char* aCode, const char* aPlan, TDateTime aBegin, int aCanceled) {
        auto* p = arena.Make<TPerPay>();
        p->SetId(aId);
        p->SetBeginDate(aBegin);
        auto* plan = arena.Make<TPerProd>();
        plan->SetDescription(QString::fromUtf8(aPlan));
        p->SetPerProdId(plan);
        auto* m = arena.Make<TMember>();
        m->SetCustomCod(QString::fromUtf8(aCode));
        p->SetMemberId(m);
        auto* e = arena.Make<TEnt_Pro>();
        if (aCanceled) e->SetCanceled(1);
        p->SetEnt_ProId(e);
        return p;
    };
    // The input is out of order on each level. Quota 1 is cancelled and goes last, and quota 4 has
    // an empty code, which sorts before S1. Quota 5 begins earlier than 2 and 3 but its plan B
    // comes after A. Quotas 2 and 3 are equal up to the id.
    std::vector<TPerPay*> list{quota(1, "S2", "A", QuotaDay(2026, 1, 1), 1), quota(5, "S1", "B", QuotaDay(2026, 1, 1), 0),
                               quota(3, "S1", "A", QuotaDay(2026, 2, 1), 0), quota(2, "S1", "A", QuotaDay(2026, 2, 1), 0),
                               quota(4, "", "Z", QuotaDay(2026, 5, 1), 0)};
    // The sort is stable and 3 is given before 2, so 2 can come first only if the comparison
    // itself looks at the id.
    std::stable_sort(list.begin(), list.end(), &PerPayPlan::SortLess);
    QList<qint64> ids;
    for (const TPerPay* p : list) ids << p->Id();
    EXPECT_EQ(ids, (QList<qint64>{4, 2, 3, 5, 1}));
}

TEST(PerPayRules, RefusalsPerActionInOrder) {
    // The role check is a function from a role's number to whether the user has it. This one
    // grants them all, the next one all but the number given, which shows which role an action
    // asks for.
    auto all = [](quint16) { return true; };
    auto without = [](quint16 aMissing) { return [aMissing](quint16 aId) { return aId != aMissing; }; };
    using A = PerPayPlan::TAction;
    // Passes with the club check false and no role check given, so neither may be consulted for
    // this action.
    EXPECT_EQ(PerPayPlan::CheckAction(A::ShowDetail, false, {}, {kUnpaid}), QString()) << "the detail asks no club nor role";
    // None marked and two marked get the same refusal: the rule is exactly one.
    EXPECT_EQ(PerPayPlan::CheckAction(A::ShowDetail, true, all, {}), PerPayPlan::SingleRefusal);
    EXPECT_EQ(PerPayPlan::CheckAction(A::ShowDetail, true, all, {kUnpaid, kPaid}), PerPayPlan::SingleRefusal);
    EXPECT_EQ(PerPayPlan::CheckAction(A::Settle, false, all, {kUnpaid}), PerPayPlan::ClubRefusal);
    EXPECT_EQ(PerPayPlan::CheckAction(A::Settle, true, without(500), {kUnpaid}), PerPayPlan::RoleRefusal);
    // One paid quota among the marked ones is enough to refuse them all. An authorized one is not
    // paid and passes.
    EXPECT_EQ(PerPayPlan::CheckAction(A::Settle, true, all, {kUnpaid, kPaid}), QStringLiteral("Não pode selecionar quotas liquidadas."));
    EXPECT_EQ(PerPayPlan::CheckAction(A::Settle, true, all, {kUnpaid, kAuthorized}), QString());
    EXPECT_EQ(PerPayPlan::CheckAction(A::PayLink, true, all, {kUnpaid, kPaid}), QString()) << "the server decides on paid quotas";
    EXPECT_EQ(PerPayPlan::CheckAction(A::AuthorizeAdd, true, without(58), {kUnpaid}), PerPayPlan::RoleRefusal);
    // Taking an authorization away passes without the role that adding one needs.
    EXPECT_EQ(PerPayPlan::CheckAction(A::AuthorizeRemove, true, without(58), {kUnpaid}), QString());
    EXPECT_EQ(PerPayPlan::CheckAction(A::AuthorizeRemove, true, all, {kPaid}),
              QStringLiteral("Não pode Adicionar/Remover Autorização de quotas liquidadas."));
    EXPECT_EQ(PerPayPlan::CheckAction(A::SuspendAdd, true, without(51), {kUnpaid}), PerPayPlan::RoleRefusal);
    EXPECT_EQ(PerPayPlan::CheckAction(A::SuspendRemove, true, all, {kPaid}),
              QStringLiteral("Não pode Adicionar/Remover Suspensão de quotas liquidadas."));
    EXPECT_EQ(PerPayPlan::CheckAction(A::DiscountRemove, true, all, {kPaid}), QStringLiteral("Não pode alterar descontos de quotas liquidadas."));
    EXPECT_EQ(PerPayPlan::CheckAction(A::SetEndDate, true, without(57), {kUnpaid}), PerPayPlan::RoleRefusal);
    EXPECT_EQ(PerPayPlan::CheckAction(A::CancelPlan, true, without(62), {kUnpaid}), PerPayPlan::RoleRefusal);
    // Both quotas may be cancelled on their own; it is the number of them that is refused.
    EXPECT_EQ(PerPayPlan::CheckAction(A::CancelPlan, true, all, {kUnpaid, kUnpaid}), PerPayPlan::SingleRefusal);
    EXPECT_EQ(PerPayPlan::CheckAction(A::DirectDebit, false, all, {kUnpaid}), PerPayPlan::ClubRefusal) << "club before the rest";
}

TEST(PerPayRules, DirectDebitQuestionNamesTheOppositeAndProposals) {
    // The argument is the current setting, and the question, the button and Flag describe the
    // opposite one. Flag is the value to store, so an excluded plan gets 0 and an included one 1.
    const auto excluded = PerPayPlan::DirectDebitQuestion(true);
    EXPECT_EQ(excluded.Question, QStringLiteral("Pretende <B>incluir </B> este plano no envio para débito direto?"));
    EXPECT_EQ(excluded.Confirm, QStringLiteral("Sim, incluir"));
    EXPECT_EQ(excluded.Flag, 0);
    const auto included = PerPayPlan::DirectDebitQuestion(false);
    EXPECT_EQ(included.Confirm, QStringLiteral("Sim, excluir"));
    EXPECT_EQ(included.Flag, 1);
    // The proposed start is the day after the last quota ends, at midnight: 31 March at 23:00
    // gives 1 April.
    EXPECT_EQ(PerPayPlan::AddMoreProposal(QuotaDay(2026, 3, 31).AddHours(23)), QuotaDay(2026, 4, 1));
    // No debt gives an empty text and not a total of zero.
    EXPECT_EQ(PerPayPlan::LateAmountText(0, QStringLiteral("EUR")), QString());
    EXPECT_EQ(PerPayPlan::LateAmountText(12.5, QStringLiteral("EUR")), QStringLiteral("Total em dívida: 12,50 EUR"));
}

// Further quotas come from the quota's member plan and its agreement: a
// quota without either says which is missing.
TEST(PerPayRules, FurtherQuotasNeedAMemberPlanWithAnAgreement) {
    TQuotaFixture q(30, kUnpaid);
    EXPECT_EQ(PerPayPlan::AddMoreRefusal(*q.Pay),
              QStringLiteral("Esta quota não pertence a um plano do cliente: não é possível criar mais quotas a partir dela."));
    // The -1 gives the quota a member plan but its plan no agreement, so the message moves on to
    // the second thing missing.
    q.WithEntPro(-1);
    EXPECT_EQ(PerPayPlan::AddMoreRefusal(*q.Pay),
              QStringLiteral("O plano desta quota não tem fidelização definida: não é possível criar mais quotas a partir dela."));
    // Whether the agreement renews makes no difference here; it only has to exist.
    for (int renewable : {0, 1}) {
        TQuotaFixture r(30, kUnpaid);
        r.WithEntPro(renewable);
        EXPECT_EQ(PerPayPlan::AddMoreRefusal(*r.Pay), QString()) << renewable;
    }
}

// The wrapper derives its figures from the quota it is given and writes through to it, so the
// checks look at both sides.
TEST(PerPayRules, WrapperFiguresAndWrites) {
    TQuotaFixture paid(30, kPaid, true, 10);
    paid.Pay->SetDiscount(2);
    TPerPayDecor paidDecor(paid.Pay, nullptr);
    // A paid quota owes nothing, although its debit is still 30. Its discount stays at the stored
    // 2 and is not worked out again as 10 percent, which would be 3.
    EXPECT_DOUBLE_EQ(paidDecor.Pendent(), 0.0);
    EXPECT_DOUBLE_EQ(paidDecor.Discount(), 2.0) << "a paid quota keeps its stored discount";

    TQuotaFixture member(30, kUnpaid, true, 10);
    TPerPayDecor decor(member.Pay, nullptr);
    EXPECT_DOUBLE_EQ(decor.Pendent(), 27.0);
    EXPECT_DOUBLE_EQ(decor.Discount(), 3.0);
    // The pending amount is derived, so writing it must neither change the figure nor mark the
    // wrapper as modified, which would make it look in need of saving.
    decor.SetPendent(5);
    EXPECT_EQ(decor.StateObj(), TStateObj::Unchanged) << "writing the pending amount changes nothing";
    EXPECT_DOUBLE_EQ(decor.Pendent(), 27.0);

    // Set on the quota directly to start from paid. Suspending overwrites that state and nothing
    // remembers it, so lifting the suspension gives unpaid.
    member.Pay->SetPPStateId(kPaid);
    decor.SetPPStateSuspended(1);
    EXPECT_EQ(member.Pay->PPStateId(), kStandby);
    decor.SetPPStateSuspended(0);
    EXPECT_EQ(member.Pay->PPStateId(), kUnpaid) << "never back to paid";
    EXPECT_EQ(decor.StateObj(), TStateObj::Modified);
    decor.SetPPStateAuthorized(1);
    EXPECT_EQ(decor.PPStateDescription(), QStringLiteral("Autorizada"));
    EXPECT_EQ(decor.ProductCodAndDescription(), QStringLiteral("LIVRE - Mensalidade <livre>"));
    EXPECT_EQ(decor.BeginEndDateDesc(), QStringLiteral("01-03-2026 a 31-03-2026"));

    TQuotaFixture system(30, kStandby);
    // A change without a user is put down to the system, with the time to the second. Once the
    // state is unpaid, the same quota shows nothing.
    system.Pay->SetChanged(QuotaDay(2026, 3, 2).AddHours(9));
    EXPECT_EQ(TPerPayDecor(system.Pay, nullptr).LastChanged(), QStringLiteral("Sistema @ 02-03-2026 09:00:00"));
    system.Pay->SetPPStateId(kUnpaid);
    EXPECT_EQ(TPerPayDecor(system.Pay, nullptr).LastChanged(), QString()) << "unpaid without a user shows nothing";

    TQuotaFixture noPlan(10, kUnpaid);
    noPlan.Pay->SetPerProdId(nullptr);
    TPerPayDecor planless(noPlan.Pay, nullptr);
    // Writing a product on a quota without a plan must first create the plan object that holds the
    // id.
    planless.SetProductId(12);
    ASSERT_NE(noPlan.Pay->PerProdId(), nullptr);
    EXPECT_EQ(noPlan.Pay->PerProdId()->Id(), 12);
}

// The wizard's value discount on a quota: at most what is still owed after
// the member's own discount, in cents; the state shown is the wrapper's.
TEST(PerPayRules, DiscountValueLimitIsThePendingAfterTheMembersDiscount) {
    // The limit is worked out in order: credit and DiscountPerPay come off first, then the
    // member's percentage is taken on what is left. 30 - 5 - 2.5 = 22.5, and 10 percent less is
    // 20.25, so 20.25 passes and 20.26 does not. The value is compared in cents, so 30.004 counts
    // as 30. Zero is accepted and a negative value refused.
    struct TCase {
        double Debit;
        bool CustomerDiscount;
        double MemberPercent;
        double Credit;
        double DiscountPerPay;
        double Value;
        bool Accepted;
    } cases[] = {
        {30, false, 0, 0, 0, 30, true},     {30, false, 0, 0, 0, 30.01, false},  {30, false, 0, 0, 0, 30.004, true},
        {30, true, 10, 0, 0, 27, true},     {30, true, 10, 0, 0, 27.01, false},  {30, true, 10, 0, 0, 28, false},
        {30, false, 10, 0, 0, 30, true},    {30, true, 0, 0, 0, 30, true},       {30, true, 10, 5, 2.5, 20.25, true},
        {30, true, 10, 5, 2.5, 20.26, false}, {30, false, 0, 0, 0, 0, true},     {30, false, 0, 0, 0, -0.01, false},
    };
    for (const TCase& c : cases) {
        TQuotaFixture q(c.Debit, kUnpaid, c.CustomerDiscount, c.MemberPercent);
        q.Pay->SetCredit(c.Credit);
        q.Pay->SetDiscountPerPay(c.DiscountPerPay);
        TViewModelPerPayCRUD vm;
        vm.SetPerPay(q.Pay);
        EXPECT_EQ(vm.CheckDiscountValue(c.Value).isEmpty(), c.Accepted)
            << c.Value << " on " << c.Debit << " with " << c.MemberPercent << "% (plan discount " << c.CustomerDiscount << ")";
    }
    TQuotaFixture q(30, kUnpaid, true, 10);
    TViewModelPerPayCRUD vm;
    vm.SetPerPay(q.Pay);
    EXPECT_DOUBLE_EQ(vm.Pending(), 27);
    EXPECT_EQ(vm.CheckDiscountValue(27.5), QStringLiteral("O valor do desconto não pode ser superior ao valor pendente da quota."));
    EXPECT_EQ(vm.PerPayDecor()->PPStateDescription(), QStringLiteral("Pendente / Em dívida"));
    // Changed behind the view model's back: the figures are read from the quota at each call, so
    // the pending amount drops to 0 without setting the quota again.
    q.Pay->SetPPStateId(kPaid);
    EXPECT_DOUBLE_EQ(vm.Pending(), 0);
    EXPECT_FALSE(vm.CheckDiscountValue(0.01).isEmpty()) << "a paid quota owes nothing";
    EXPECT_EQ(vm.PerPayDecor()->PPStateDescription(), QStringLiteral("Liquidada"));
    // Without a quota there is no upper limit to compare with, so 500 passes and only the sign is
    // checked.
    vm.SetPerPay(nullptr);
    EXPECT_TRUE(vm.CheckDiscountValue(500).isEmpty()) << "without a quota only a negative value is refused";
    EXPECT_FALSE(vm.CheckDiscountValue(-1).isEmpty());
}

TEST(PerPayRules, DetailTextsAndLinks) {
    TObjectArena arena;
    auto* d = arena.Make<TDebItmD>();
    d->SetId(31);
    auto* debit = arena.Make<TDebit>();
    // No item is attached yet, so the state text comes from the debit. Further down an item is
    // added, and its own state then takes over.
    debit->SetDebitStateId(int(TDebitState::dtsWaitingReturn));
    d->SetDebitId(debit);
    EXPECT_EQ(TViewModelPerPayDetail::RequestedCollectionText(*d), QStringLiteral("..."));
    EXPECT_EQ(TViewModelPerPayDetail::ItemStateText(*d), QStringLiteral("Aguarda retorno do banco"));
    // The link's target is just the id, 31, by which a click can tell which line to unlock.
    EXPECT_TRUE(TViewModelPerPayDetail::UnlockText(*d, QStringLiteral("#123456")).startsWith(QStringLiteral("<a href=\"31\">")));
    // Once this id is set the line counts as unlocked and the link gives way to a text. Until a
    // user is set, dots stand in for the name.
    d->SetDebItmDPayId(1);
    EXPECT_EQ(TViewModelPerPayDetail::UnlockText(*d, QStringLiteral("#123456")), QStringLiteral("Desbloqueado:... "));
    auto* user = arena.Make<TUserX>();
    user->SetUserName(QStringLiteral("Ana"));
    d->SetUserXId(user);
    EXPECT_EQ(TViewModelPerPayDetail::UnlockText(*d, QStringLiteral("#123456")), QStringLiteral("Desbloqueado: Ana"));
    auto* item = arena.Make<TDebItem>();
    item->SetItemStateId(int(TItemState::isRejectedTransaction));
    d->SetDebItemId(item);
    EXPECT_EQ(TViewModelPerPayDetail::ItemStateText(*d), QStringLiteral("Não cobrado"));

    // The address sits inside a quoted attribute, so its ampersands and quotes must be escaped: an
    // unescaped quote would end the attribute early.
    EXPECT_EQ(TViewModelPerPayDetail::PaymentUrlCell(QStringLiteral("https://x/p?a=1&b=\"2\"")),
              QStringLiteral("<a href=\"https://x/p?a=1&amp;b=&quot;2&quot;\"><img src=\"paymentlink\"></a>"));
    EXPECT_TRUE(TViewModelPerPayDetail::IsCopyableLink(QStringLiteral("https://pagamentos.exemplo/l/1")));
    EXPECT_FALSE(TViewModelPerPayDetail::IsCopyableLink(QStringLiteral("http://pagamentos.exemplo/l/1")));
    // Contains the word https but does not begin with that scheme, so looking for the word
    // anywhere in the text would not do.
    EXPECT_FALSE(TViewModelPerPayDetail::IsCopyableLink(QStringLiteral("javascript:alert('https')")));
    EXPECT_EQ(TViewModelPerPayDetail::DocumentStatusText(1), QStringLiteral("Documento anulado"));
    EXPECT_EQ(TViewModelPerPayDetail::DocumentStatusText(0), QString());
    EXPECT_EQ(TViewModelPerPayDetail::MBPayStatusText(2), QStringLiteral("Expirado"));
    // A status number without a text of its own gives an empty one.
    EXPECT_EQ(TViewModelPerPayDetail::MBPayStatusText(9), QString());
}

TEST(PerPayRules, ShiftDaysAndConfirmation) {
    EXPECT_EQ(PerPayPlan::ShiftDays(QuotaDay(2026, 3, 1), QuotaDay(2026, 3, 5)), 4);
    // The count keeps its sign, so moving quotas to an earlier day gives a negative number.
    EXPECT_EQ(PerPayPlan::ShiftDays(QuotaDay(2026, 3, 5), QuotaDay(2026, 3, 1)), -4);
    // Only the days count: twenty hours later on the same day is 0, which the shift treats as
    // equal dates.
    EXPECT_EQ(PerPayPlan::ShiftDays(QuotaDay(2026, 3, 5), QuotaDay(2026, 3, 5).AddHours(20)), 0);
    EXPECT_EQ(TViewModelPerPayShiftRight::Confirmation(QuotaDay(2026, 3, 1), QuotaDay(2026, 3, 5)),
              QStringLiteral("Quer mesmo mover as quotas com início a 01-03-2026 para 05-03-2026?"));
}

// What a batch of the planner announces to the open screens: the kind of
// the accepted operations (a plan's over a quota's), the members the
// planner shows and those the operations name; a link sent is a payment
// request; nothing for a link checked or refusals alone.
TEST(PerPayRules, ABatchAnnouncesWhatItsAcceptedOperationsChanged) {
    using K = TPerPayOpKind;
    // An operation with its kind and the member it names; 0 stands for no member named.
    const auto op = [](K aKind, qint64 aMember = 0) {
        TPerPayOp o;
        o.Kind = aKind;
        o.PerPay.MemberId = aMember;
        return o;
    };
    // Answers pair with operations by position, so the list of booleans reads in the order of the
    // operations.
    const auto batch = [](QList<bool> aAccepted) {
        TPerPayBatch b;
        for (bool ok : aAccepted) b.Answers << TPerPayAnswer{ok, QString()};
        return b;
    };
    struct TCase {
        const char* Name;
        QList<TPerPayOp> Ops;
        QList<bool> Accepted;
        std::optional<TRecordChangeKind> Kind;
        QList<qint64> Members;
    };
    // Each case runs with member 5 as the one the planner shows. Operation 7 or 8 adds its member
    // to that. A refused plan operation does not raise the kind to Plan, and in the last case the
    // second operation has no answer, so it counts as not accepted and the kind stays Quota.
    const TCase cases[] = {
        {"a state saved", {op(K::SaveState, 7)}, {true}, TRecordChangeKind::Quota, {5, 7}},
        {"a discount and a cancelled plan", {op(K::DiscountValue), op(K::CancelEntPro)}, {true, true}, TRecordChangeKind::Plan, {5}},
        {"the plan refused, the quota not", {op(K::DiscountValue), op(K::CancelEntPro)}, {true, false}, TRecordChangeKind::Quota, {5}},
        {"every operation refused", {op(K::Delete), op(K::AddEntPro)}, {false, false}, std::nullopt, {}},
        {"a link checked, then sent", {op(K::CheckPayLink), op(K::SendPayLink, 8)}, {true, true}, TRecordChangeKind::PayLink, {5, 8}},
        {"a link checked", {op(K::CheckPayLink)}, {true}, std::nullopt, {}},
        {"a link refused", {op(K::SendPayLink)}, {false}, std::nullopt, {}},
        {"an end date", {op(K::SetEndDate)}, {true}, TRecordChangeKind::Plan, {5}},
        {"answers missing", {op(K::Authorize), op(K::RenewEntPro)}, {true}, TRecordChangeKind::Quota, {5}},
    };
    for (const TCase& c : cases) {
        const std::optional<TRecordChange> change = TViewModelPerPayV2::ChangeOf(c.Ops, batch(c.Accepted), {5});
        ASSERT_EQ(change.has_value(), c.Kind.has_value()) << c.Name;
        // Nothing announced was the expected result here, so there is no kind or member list to
        // compare.
        if (!change) continue;
        EXPECT_EQ(change->Kind, *c.Kind) << c.Name;
        QList<qint64> members = change->EntityIds;
        // Zeros, order and repeats are no part of what is promised, so they are taken out before
        // comparing. Sorting comes before unique(), which drops only neighbouring repeats.
        members.removeAll(0);
        std::sort(members.begin(), members.end());
        members.erase(std::unique(members.begin(), members.end()), members.end());
        EXPECT_EQ(members, c.Members) << c.Name;
    }
    // The planner of no member names none.
    const auto none = TViewModelPerPayV2::ChangeOf({op(K::SaveState)}, batch({true}), {PerPayPlan::NoEntity});
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->EntityIds.contains(PerPayPlan::NoEntity));
}

}  // namespace
