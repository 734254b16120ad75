// The plan and pending-product rules that need no server: the detail line of
// a member plan, a new member's list, the discount bounds, the pending
// product's wrapper, its list's sums and menu, and the wizards' rounding.

#include "Ent_ProDecor.h"
#include "PenProdDecor.h"
#include "Plans.PickList.h"
#include "ViewModel.EntProV2.h"
#include "ViewModel.PenProdSearch.h"
#include "ViewModel.PenProdWizardSearch.h"
#include "ViewModel.PerProdWizard.SearchV2.h"

#include "DB.Schema.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

TDateTime PlanDay(int aYear, int aMonth, int aDay) { return TDateTime::FromDate(aYear, aMonth, aDay); }

// A wizard record as the plan wizard makes it, in an arena of the test.
TEnt_Pro* WizardRecord(TObjectArena& aArena, qint64 aPlanId, const QString& aName, TDateTime aStart) {
    // Everything the record points to comes from the same arena and is never deleted by the tests,
    // so the arena has to outlive the record.
    auto* r = aArena.Make<TEnt_Pro>();
    auto* plan = aArena.Make<TPerProd>();
    plan->SetId(aPlanId);
    plan->SetDescription(aName);
    auto* product = aArena.Make<TProduct>();
    // Plan and product share one id and one name, so a check through either pointer expects the
    // same value.
    product->SetId(aPlanId);
    product->SetDescription(aName);
    r->SetPerProdId(plan);
    r->SetProductId(product);
    r->SetStartOfAgreement(aStart);
    // QDate::addMonths keeps the day where it exists, so a start of 01-03-2026 ends on 01-04-2026.
    r->SetEndOfAgreement(TDateTime::FromDate(aStart.Date().addMonths(1)));
    // A fixed Guid that is not null, so that the list test can show that a copy does not take it
    // over.
    r->SetGuid(QStringLiteral("{G}"));
    return r;
}

TEST(EntProDecor, DetailLineFollowsTheRecordsState) {
    TObjectArena arena;
    TEnt_Pro* r = WizardRecord(arena, 7, QStringLiteral("Mensalidade livre"), PlanDay(2026, 3, 1));
    // An empty End stands for a record without an end date. Id 0 stands for one that was never
    // saved, which drops the "[id]" prefix as well as the end.
    struct TCase {
        const char* Name;
        qint64 Id;
        std::optional<TDateTime> End;
        bool Cancelled;
        QString Expected;
    };
    const TCase cases[] = {
        // An unsaved record shows "..." even though it has an end.
        {"unsaved", 0, PlanDay(2026, 4, 1), false, QStringLiteral("01-03-2026 | ...")},
        {"saved", 42, PlanDay(2026, 4, 1), false, QStringLiteral("[42]   01-03-2026 | 01-04-2026")},
        {"saved without end", 42, std::nullopt, false, QStringLiteral("[42]   01-03-2026 | ...")},
        {"cancelled", 42, PlanDay(2026, 4, 1), true, QStringLiteral("[42]   01-03-2026 | 01-04-2026 (Cancelado a 15-03-2026)")},
    };
    // One record serves all the cases, so each pass sets id, end, cancel flag and cancel date
    // again and nothing carries over from the case before.
    for (const TCase& c : cases) {
        r->SetId(c.Id);
        r->SetEndOfAgreement(c.End ? TNullable<TDateTime>(*c.End) : TNullable<TDateTime>());
        r->SetCanceled(c.Cancelled ? 1 : 0);
        // The cancel date is set even where Cancelled is false. Those lines must still come out
        // without "(Cancelado a ...)", which shows that the flag decides and not the date.
        r->SetCanceledIn(PlanDay(2026, 3, 15));
        // The decorator is built after the setters have run, so this test does not ask it to
        // follow later changes of the record.
        TEnt_ProDecor d(r, nullptr);
        EXPECT_EQ(d.DetailForBinding(), c.Expected) << c.Name;
        EXPECT_EQ(d.Canceled(), c.Cancelled) << c.Name;
        EXPECT_EQ(d.Description(), QStringLiteral("Mensalidade livre"));
    }
}

TEST(EntProList, CopiesKeepOrderDuplicatesAndSkipRecordsOfAMember) {
    TObjectArena arena;
    TViewModelEntProV2 vm;
    // The list does not exist until the first record is added: the getter gives null, and a
    // removal reports false instead of failing.
    EXPECT_EQ(vm.Ent_ProList(), nullptr);
    EXPECT_FALSE(vm.DeteleEntProToList(0)) << "no list yet";
    TEnt_Pro* a = WizardRecord(arena, 1, QStringLiteral("A"), PlanDay(2026, 1, 1));
    TEnt_Pro* b = WizardRecord(arena, 2, QStringLiteral("B"), PlanDay(2026, 1, 1));
    TEnt_Pro* c = WizardRecord(arena, 3, QStringLiteral("C"), PlanDay(2026, 1, 1));
    TEnt_Pro* owned = WizardRecord(arena, 4, QStringLiteral("D"), PlanDay(2026, 1, 1));
    // The member is what sets this record apart from the other three, so the refusal below can
    // only come from it.
    auto* member = arena.Make<TMember>();
    member->SetId(99);
    owned->SetMemberId(member);
    EXPECT_TRUE(vm.AddNewEntProToList(a));
    EXPECT_TRUE(vm.AddNewEntProToList(b));
    EXPECT_TRUE(vm.AddNewEntProToList(a)) << "the same plan twice gives two rows";
    EXPECT_TRUE(vm.AddNewEntProToList(c));
    EXPECT_FALSE(vm.AddNewEntProToList(owned)) << "a record that names a member is not added";
    vm.ReloadEntPro();
    // Five adds and one refusal leave four rows: A, B, A, C.
    ASSERT_EQ(vm.Ent_ProList()->Count(), 4);
    // The copies are the view model's, with nothing but plan, product and dates.
    const TEnt_Pro* copy = vm.Ent_ProList()->At(0);
    EXPECT_NE(copy, a);
    EXPECT_EQ(copy->PerProdId()->Id(), 1);
    EXPECT_EQ(copy->ProductId()->Id(), 1);
    // The source carries "{G}", so a null Guid here means the copy was built field by field and
    // not cloned.
    EXPECT_TRUE(copy->Guid().IsNull());
    EXPECT_EQ(copy->StartOfAgreement(), a->StartOfAgreement());
    // Removing from the middle keeps the others in order.
    EXPECT_TRUE(vm.DeteleEntProToList(1));
    // Index 1 was B, so A, A, C remain at 0 to 2. Index 3 is now one past the end and has to be
    // refused, although it was valid before the removal.
    EXPECT_FALSE(vm.DeteleEntProToList(3));
    QStringList names;
    for (const TEnt_Pro* r : *vm.Ent_ProList()) names << r->PerProdId()->Description();
    EXPECT_EQ(names, (QStringList{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("C")}));
    // No further ReloadEntPro is called after the removal, yet the decorators must already match
    // the three rows left. Index 1 now shows the second A, which stood at index 2 before.
    ASSERT_EQ(vm.Ent_ProDecorList().size(), 3u);
    EXPECT_EQ(vm.Ent_ProDecorList()[1]->Description(), QStringLiteral("A"));
}

TEST(PlanWizardRules, EndIsOneCalendarMonthLaterAndStartIsTheFirstOfTheMonth) {
    // Where the target month is too short, the end falls on its last day: 31 January gives 28
    // February in 2026 and 29 February in the leap year 2024. A December start must also carry
    // into the next year.
    EXPECT_EQ(TViewModelPerProdWizardSearchV2::PerdictEndDateForEntPro(PlanDay(2026, 1, 31), 5).Date(), QDate(2026, 2, 28));
    EXPECT_EQ(TViewModelPerProdWizardSearchV2::PerdictEndDateForEntPro(PlanDay(2024, 1, 31), 5).Date(), QDate(2024, 2, 29));
    EXPECT_EQ(TViewModelPerProdWizardSearchV2::PerdictEndDateForEntPro(PlanDay(2026, 12, 15), 5).Date(), QDate(2027, 1, 15));
    TViewModelPerProdWizardSearchV2 vm;
    vm.LoadPayStartDate();
    // The expected date is worked out from the local calendar, so the test holds in any month it
    // is run in.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(vm.PayStartDate().Date(), QDate(today.year(), today.month(), 1));
}

TEST(PlanWizardRules, DiscountPercentBounds) {
    // An empty text means the percentage is accepted, and a refusal is the message to show. That
    // is why the loop compares isEmpty() with Accepted.
    struct TCase {
        double Percent;
        bool Accepted;
    };
    // Both ends belong to the range. The upper one leaves a little slack, as 100.004 passes and
    // 100.01 does not, while -0.01 is already refused at the lower end.
    for (const TCase& c : {TCase{0, true}, TCase{100, true}, TCase{100.004, true}, TCase{100.01, false}, TCase{-0.01, false}, TCase{55.5, true}})
        EXPECT_EQ(TViewModelPerProdWizardSearchV2::CheckDiscountPercent(c.Percent).isEmpty(), c.Accepted) << c.Percent;
    EXPECT_EQ(TViewModelPerProdWizardSearchV2::CheckDiscountPercent(101), QStringLiteral("A percentagem de desconto tem de estar entre 0 e 100."));
}

TEST(PickList, FilterIgnoresCaseAndAccentsAndKeepsOrder) {
    TPickListModel model;
    // The tester follows the model's signals and aborts on a breach of the item model contract. It
    // is attached before SetItems, so filling, filtering and ticking are all watched.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetItems({{1, QStringLiteral("Mensalidade manhãs")}, {2, QStringLiteral("Anual livre")}, {3, QStringLiteral("MANHÃS Sénior")}});
    EXPECT_EQ(model.rowCount(), 3);
    // The three spellings differ in case and in the accent, on either side of the comparison, and
    // must find the same two rows.
    for (const QString& filter : {QStringLiteral("MANHAS"), QStringLiteral("manhãs"), QStringLiteral("Manhas")}) {
        model.SetFilter(filter);
        ASSERT_EQ(model.rowCount(), 2) << filter.toStdString();
        EXPECT_EQ(model.IdAt(0), 1);
        // IdAt takes a visible row: with the filter on, row 1 is the third item, because the
        // second one is hidden.
        EXPECT_EQ(model.IdAt(1), 3);
    }
    // An empty filter brings back the hidden rows, so filtering must not drop items from the
    // source.
    model.SetFilter(QString());
    EXPECT_EQ(model.rowCount(), 3);
    model.SetCheckable(true);
    model.SetFilter(QStringLiteral("livre"));
    // With "livre" as the filter, visible row 0 is the item with id 2, which is second in the
    // source.
    EXPECT_TRUE(model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole));
    model.SetFilter(QString());
    // The result holds source positions counted from 0. The ticked item is therefore 1, neither
    // its id 2 nor the row 0 it had when it was ticked.
    EXPECT_EQ(model.CheckedSources(), QList<int>{1}) << "a tick survives the filter";
    model.ClearChecks();
    EXPECT_TRUE(model.CheckedSources().isEmpty());
}

// ---------------------------------------------------------------- pending products

struct TPenRows {
    // The rows are made in this arena, while List is shared with the view model. Declare a
    // TPenRows before the view model that reads it, so that the rows outlive their reader.
    TObjectArena Arena;
    std::shared_ptr<TDBList<TPenProd>> List = std::make_shared<TDBList<TPenProd>>();
    TPenProd* Add(qint64 aId, double aQuantity, double aPrice, int aStatus, const char* aUser = "ana") {
        auto* p = Arena.Make<TPenProd>();
        p->SetId(aId);
        p->SetQuantity(aQuantity);
        p->SetUnitPrice(aPrice);
        p->SetPenProdStatusId(aStatus);
        // A fixed time with a one-digit day, month, minute and second, so the expected text also
        // checks the leading zeros.
        p->SetRecVersion(TDateTime::EncodeDateTime(2026, 2, 3, 14, 5, 9));
        // A null aUser leaves UserXId unset, which the decorator shows as "Sistema".
        if (aUser) {
            auto* u = Arena.Make<TUserX>();
            u->SetUserName(QString::fromLatin1(aUser));
            p->SetUserXId(u);
        }
        auto* product = Arena.Make<TOthProd>();
        product->SetProductCode(QStringLiteral("P%1").arg(aId));
        product->SetDescription(QStringLiteral("Produto %1").arg(aId));
        p->SetOthProdId(product);
        List->Add(p);
        return p;
    }
};

TEST(PenProdDecor, LastChangedNamesTheUserOrTheSystem) {
    TPenRows rows;
    TPenProdDecor byUser(rows.Add(1, 2, 1.5, 0), nullptr);
    TPenProdDecor bySystem(rows.Add(2, 1, 1, 0, nullptr), nullptr);
    EXPECT_EQ(byUser.LastChanged(), QStringLiteral("ana @ 03-02-2026 14:05:09"));
    EXPECT_EQ(bySystem.LastChanged(), QStringLiteral("Sistema @ 03-02-2026 14:05:09"));
    EXPECT_DOUBLE_EQ(byUser.Total(), 3.0);
    // Add never sets a club, and the decorator must answer that with an empty text.
    EXPECT_EQ(byUser.ClubName(), QString());
    EXPECT_EQ(byUser.ProductCode(), QStringLiteral("P1"));
}

TEST(PenProdList, SumRoundsEachLineAndEndsInABlank) {
    // Lines holds pairs of quantity and unit price, in that order.
    struct TCase {
        const char* Name;
        std::vector<std::pair<double, double>> Lines;
        QString Expected;
    };
    // Eighths are exact in binary, so these are true ties: 0.125 goes down to 0.12 and 0.375 up to
    // 0.38, which makes 0,50. Rounding ties upwards would give 0,51.
    const TCase cases[] = {
        {"no rows", {}, QStringLiteral("0,00 ")},
        {"one line", {{2, 1.5}}, QStringLiteral("3,00 ")},
        // Each line is rounded before the sum: 1.12 + 1.12, not 2.25 rounded.
        {"lines rounded first", {{1, 1.125}, {1, 1.125}}, QStringLiteral("2,24 ")},
        {"half to even", {{1, 0.125}, {1, 0.375}}, QStringLiteral("0,50 ")},
    };
    for (const TCase& c : cases) {
        TPenRows rows;
        qint64 id = 0;
        for (const auto& [q, p] : c.Lines) rows.Add(++id, q, p, 0);
        TViewModelPenProdSearch vm;
        vm.SetPenProdList(nullptr, rows.List);
        EXPECT_EQ(vm.GetPenProdSum(), c.Expected) << c.Name;
    }
}

TEST(PenProdList, SelectionMenuPaymentIdsAndTheHeaderText) {
    TPenRows rows;
    // Ids 10 and 12 are pending (status 0) and id 11 is paid (status 1), so the ticks below can
    // tell the two kinds apart.
    rows.Add(10, 1, 2, 0);
    rows.Add(11, 1, 3, 1);
    rows.Add(12, 2, 4, 0);
    TViewModelPenProdSearch vm;
    QAbstractItemModelTester tester(vm.adsData(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    vm.SetPenProdList(nullptr, rows.List);
    ASSERT_EQ(vm.adsData()->RowCount(), 3);
    auto menu = vm.MenuState();
    EXPECT_FALSE(menu.EditEnabled);
    EXPECT_EQ(menu.EditText, QStringLiteral("(0) Selecionados"));
    // Row 1 is id 11, the paid one. It may be opened and edited, but it yields nothing to settle.
    vm.adsData()->SetChecked(1, 0, true);
    menu = vm.MenuState();
    EXPECT_TRUE(menu.EditEnabled);
    EXPECT_TRUE(menu.DetailEnabled) << "one row: detail";
    EXPECT_EQ(vm.GetSelectedPenProdDecor()->Id(), 11);
    EXPECT_TRUE(vm.GetPenProdForPayment().isEmpty()) << "a paid row is not settled";
    vm.adsData()->SetChecked(2, 0, true);
    menu = vm.MenuState();
    EXPECT_FALSE(menu.DetailEnabled) << "two rows: no detail";
    EXPECT_EQ(menu.EditText, QStringLiteral("(2) Selecionados"));
    // Rows 11 and 12 are ticked, and the paid one is left out.
    EXPECT_EQ(vm.GetPenProdForPayment(), QList<int>{12});
    vm.MarkAllRows(true);
    EXPECT_EQ(vm.GetPenProdForPayment(), (QList<int>{10, 12}));
    vm.MarkAllRows(false);
    EXPECT_EQ(vm.GetCountPenProdSelected(), 0);

    // The sum covers the whole list whatever is ticked or paid: 1 x 2 + 1 x 3 + 2 x 4 = 13. No
    // status was chosen yet, so this also shows that the view model starts on the pending filter.
    EXPECT_EQ(vm.InfoHtml(QStringLiteral("EUR")), QStringLiteral("<font color=\"#C70039\">Total  Pendente (EUR): <b>13,00 </b></font>"));
    EXPECT_TRUE(vm.CanCancel());
    const TEnumForBinding paid(1, QStringLiteral("Liquidados"));
    vm.SetPenProdStatus(&paid);
    EXPECT_EQ(vm.GetPenProdStatusId(), 1);
    EXPECT_FALSE(vm.CanCancel()) << "\"Anular\" only on the pending filter";
    EXPECT_TRUE(vm.InfoHtml(QStringLiteral("EUR")).isEmpty());
    // A null status is ignored and the last choice stays, so the id is still 1 and not back to 0.
    vm.SetPenProdStatus(nullptr);
    EXPECT_EQ(vm.GetPenProdStatusId(), 1);
    EXPECT_EQ(TViewModelPenProdSearch::TitleCount(0), QString());
    EXPECT_EQ(TViewModelPenProdSearch::TitleCount(3), QStringLiteral("3"));
    EXPECT_EQ(TViewModelPenProdSearch::GetMemberForPayment(77)->Id(), 77);
}

TEST(PenProdWizardRules, QuantityAndPriceRoundHalfToEvenAndTotalsReadTypedTexts) {
    auto list = std::make_unique<TDBList<TOthProd>>();
    TObjectArena arena;
    auto* water = arena.Make<TOthProd>();
    water->SetId(5);
    water->SetSalePrice(1.25);
    list->Add(water);
    TViewModelPenProdWizardSearch vm;
    vm.SetEntityId(31);
    // The list moves into the view model while its product stays in the arena. As vm is declared
    // last it is destroyed first, before the product it refers to.
    vm.SetOthProdList(nullptr, std::move(list));
    // The first argument picks the product and the last one the club. The member comes from
    // SetEntityId, which therefore has to be called before.
    const TPenProd* pen = vm.NewPenProd(5, 8, 2);
    EXPECT_DOUBLE_EQ(pen->UnitPrice(), 1.25);
    EXPECT_DOUBLE_EQ(pen->Quantity(), 1);
    EXPECT_EQ(pen->MemberId()->Id(), 31);
    EXPECT_EQ(pen->ClubId()->Id(), 2);
    EXPECT_EQ(pen->PenProdStatusId(), 0);
    EXPECT_TRUE(pen->Guid().startsWith(QLatin1Char('{')));
    // An unknown id still gives a record, priced at 0, so the caller does not get null here.
    EXPECT_DOUBLE_EQ(vm.NewPenProd(404, 8, 2)->UnitPrice(), 0) << "a product no longer listed";
    struct TCase {
        double Quantity;
        double Price;
        double QuantityStored;
        double PriceStored;
    };
    // Quantity and price are each rounded to two places, ties to the even digit: 2.125 becomes
    // 2.12, but 2.375 becomes 2.38.
    for (const TCase& c : {TCase{2.125, 0.375, 2.12, 0.38}, TCase{2.375, 0.125, 2.38, 0.12}, TCase{1, 9.5, 1, 9.5}}) {
        vm.ApplyQuantityAndPrice(c.Quantity, c.Price);
        EXPECT_DOUBLE_EQ(vm.PenProd()->Quantity(), c.QuantityStored) << c.Quantity;
        EXPECT_DOUBLE_EQ(vm.PenProd()->UnitPrice(), c.PriceStored) << c.Price;
    }
    // A blank or unreadable text counts as 0, so the total is 0 while the user is still typing.
    // The decimal sign read here is the point.
    EXPECT_DOUBLE_EQ(TViewModelPenProdWizardSearch::TotalOf(QStringLiteral("3"), QString()), 0);
    EXPECT_DOUBLE_EQ(TViewModelPenProdWizardSearch::TotalOf(QStringLiteral("3"), QStringLiteral("2.5")), 7.5);
    EXPECT_DOUBLE_EQ(TViewModelPenProdWizardSearch::TotalOf(QStringLiteral("x"), QStringLiteral("2.5")), 0);
}

}  // namespace
