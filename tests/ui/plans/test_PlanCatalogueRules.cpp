// The plan catalogue's rules without a server: the plan wrapper's texts and
// null rules, the entries and bookings a type gives, the zone, schedule and
// class-kind lists (only what is missing added, all days in order, the time
// range, what is selected after a removal), a new plan's defaults, the links
// a save drops, the price date's limit, and the packs' wrappers, duplicate
// check, validation and common clubs.

#include "DB.Schema.h"
#include "PackDecor.h"
#include "PerProdDecor.h"
#include "ViewModel.PackOnlineCRUD.h"
#include "ViewModel.PerProdCRUD.h"
#include "ViewModel.PerProdTabs.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Keeps the reports in the order they came, so a test can count how often a change was reported
// and not only whether it was.
class TCatalogueObserver : public iObserver {
public:
    QList<TStateObj> States;
    void Update(TStateObj aStateObj) override { States << aStateObj; }
};

// The arena owns the zone, so it must outlive the plan rows that link to it.
TAccZone* CatalogueZone(TObjectArena& aArena, qint64 aId, const char* aName) {
    auto* z = aArena.Make<TAccZone>();
    z->SetId(aId);
    z->SetDescription(QString::fromUtf8(aName));
    return z;
}

// One number is put in all four fields of a plan, and each text is checked against it. Pack type
// and priority know only 0 and 1, the other two know 0 to 4, and a number outside the range, such
// as 5 or -1, gives an empty text and not a wrong one.
TEST(PlanCatalogueRules, PlanWrapperTextsFollowTheirValues) {
    struct TCase {
        qint64 Id;
        const char* Access;
        const char* Booking;
        const char* Pack;
        const char* Priority;
    };
    for (const TCase& c : {TCase{0, "Não permite entradas", "Não permite reservas", "Não controla sessões", "Normal"},
                           TCase{1, "Por dia", "Por dia", "Sessões de PT", "Prioritária"},
                           TCase{2, "Por semana", "Por semana", "", ""}, TCase{3, "Por mês", "Por mês", "", ""},
                           TCase{4, "Livre", "Livre", "", ""}, TCase{5, "", "", "", ""}, TCase{-1, "", "", "", ""}}) {
        TPerProd plan;
        plan.SetAccTypeId(c.Id);
        plan.SetAccTypeIdC(c.Id);
        plan.SetPackTypeId(c.Id);
        plan.SetClassAdvancePriority(int(c.Id));
        TPerProdDecor d(&plan, nullptr);
        EXPECT_EQ(d.AccTypeDesc(), QString::fromUtf8(c.Access)) << c.Id;
        EXPECT_EQ(d.AccTypeCDesc(), QString::fromUtf8(c.Booking)) << c.Id;
        EXPECT_EQ(d.PackTypeDesc(), QString::fromUtf8(c.Pack)) << c.Id;
        EXPECT_EQ(d.ClassAdvancePriorityDesc(), QString::fromUtf8(c.Priority)) << c.Id;
    }
}

TEST(PlanCatalogueRules, PlanWrapperNullsAndLinks) {
    TPerProd plan;
    TCatalogueObserver seen;
    TPerProdDecor d(&plan, &seen);
    // Null numbers read 0; a set stores a value, never null.
    EXPECT_EQ(d.AccessNumber(), 0);
    EXPECT_EQ(d.ClassTicketNr(), 0);
    EXPECT_EQ(d.ChangeStatus(), 0);
    d.SetAccessNumber(0);
    EXPECT_TRUE(plan.AccessNumber().HasValue());
    // Setting 0 on a null number is still a change, and it is reported exactly once.
    EXPECT_EQ(seen.States, QList<TStateObj>{TStateObj::Modified});
    // No period: id 0 and an empty text; an empty text sets nothing.
    EXPECT_EQ(d.PeriodId(), 0);
    d.SetPeriodDesc(QString());
    EXPECT_EQ(plan.PeriodId(), nullptr);
    // An agreement chosen on a plan without one creates the link.
    d.SetAgreemId(7);
    d.SetAgreemDesc(QStringLiteral("Renovação anual"));
    ASSERT_NE(plan.AgreemId(), nullptr);
    EXPECT_EQ(plan.AgreemId()->Id(), 7);
    EXPECT_EQ(d.AgreemDesc(), QStringLiteral("Renovação anual"));
    d.SetTagNames(QString());
    EXPECT_TRUE(plan.TagNames().HasValue()) << "an empty tag text is a value";
    // Read-only texts ignore a set.
    d.SetAccTypeDesc(QStringLiteral("x"));
    EXPECT_EQ(d.AccTypeDesc(), QStringLiteral("Não permite entradas"));
}

TEST(PlanCatalogueRules, ScheduleRowTexts) {
    const char* days[] = {"Todos os dias", "domingo", "segunda", "terça", "quarta", "quinta", "sexta", "sábado"};
    // Index 0 is the every-day entry and 1 to 7 are Sunday to Saturday, so 8 is the first number
    // without a text.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(TSchPProDecor::DayText(i), QString::fromUtf8(days[i]));
    EXPECT_TRUE(TSchPProDecor::DayText(8).isEmpty());
    TSchPPro row;
    row.SetScheduleStart(TDateTime::FromTime(8, 5, 9));
    // Milliseconds are cut and not rounded: 23:59:59.999 is shown as 23:59:59 and does not run
    // over into the next day.
    row.SetScheduleEnd(TDateTime::FromTime(23, 59, 59, 999));
    EXPECT_EQ(TSchPProDecor(&row, nullptr).DetailForBinding(), QStringLiteral("08:05:09 - 23:59:59"));
}

// Both panels follow the same rule for the number that goes with a type: 0 for none, 1 for per
// day, per week and per month, and 999 for free.
TEST(PlanCatalogueRules, AccessAndBookingTypesSetTheirCounts) {
    struct TCase {
        int Type, Count;
    };
    for (const TCase& c : {TCase{0, 0}, TCase{1, 1}, TCase{2, 1}, TCase{3, 1}, TCase{4, 999}}) {
        TPerProd plan;
        // Starts from 55, a number no type gives, so a type that failed to write its count would
        // be noticed, the 0 of type 0 included.
        plan.SetAccessNumber(55);
        TCatalogueObserver seen;
        TViewModelPerProdAccess access;
        access.SetObserver(&seen);
        access.SetPerProd(&plan);
        access.SetAccType(c.Type);
        EXPECT_EQ(plan.AccTypeId(), c.Type);
        EXPECT_EQ(plan.AccessNumber().ValueOrDefault(), c.Count) << c.Type;
        EXPECT_TRUE(seen.States.contains(TStateObj::Modified));
        // This panel gets no observer, so the choice also has to work when there is nobody to
        // report to.
        TViewModelPerProdClassX bookings;
        bookings.SetPerProd(&plan);
        bookings.SetAccType(c.Type);
        EXPECT_EQ(plan.AccTypeIdC(), c.Type);
        EXPECT_EQ(plan.ClassTicketNr().ValueOrDefault(), c.Count) << c.Type;
    }
}

TEST(PlanCatalogueRules, AllZonesAddOnlyTheMissingOnes) {
    TObjectArena arena;
    TPerProd plan;
    // The plan starts with zones 1 and 3, which leaves a gap: of the four offered below only 2 and
    // 4 are missing.
    for (qint64 id : {1, 3}) {
        auto* row = arena.Make<TAZ_Prod>();
        row->SetAccZoneId(CatalogueZone(arena, id, id == 1 ? "Ginásio" : "Spa"));
        plan.AZ_ProdList().Add(row);
    }
    TCatalogueObserver seen;
    TViewModelAZ_Prod vm;
    vm.SetObserver(&seen);
    // Taking the plan builds the display rows from the list it already has, so there are two
    // before anything is added.
    vm.SetPerProd(&plan);
    ASSERT_EQ(vm.Rows().size(), 2u);
    const QList<TPerProdChoice> all{{1, QStringLiteral("Ginásio")}, {2, QStringLiteral("Piscina")}, {3, QStringLiteral("Spa")},
                                    {4, QStringLiteral("Sauna")}};
    EXPECT_EQ(vm.AddAccZones(all), 2);
    ASSERT_EQ(plan.AZ_ProdList().Count(), 4);
    // The new rows go to the end in the order offered, so 2 and 4 follow 1 and 3 and the list is
    // not sorted again.
    EXPECT_EQ(plan.AZ_ProdList().At(2)->AccZoneId()->Id(), 2);
    EXPECT_EQ(plan.AZ_ProdList().At(3)->AccZoneId()->Description(), QStringLiteral("Sauna"));
    // A new row must also point back to its plan, not only be in its list.
    EXPECT_EQ(plan.AZ_ProdList().At(3)->ProductId(), &plan);
    EXPECT_EQ(vm.Rows().size(), 4u);
    // Two zones were added in one call, and that counts as one report.
    EXPECT_EQ(seen.States.count(TStateObj::Modified), 1);
    // Every zone present: no change reported.
    EXPECT_EQ(vm.AddAccZones(all), 0);
    EXPECT_EQ(seen.States.count(TStateObj::Modified), 1);
    // Removal; the "none" type empties without a report.
    EXPECT_TRUE(vm.RemoveByIndex(0));
    EXPECT_EQ(plan.AZ_ProdList().At(0)->AccZoneId()->Id(), 3);
    EXPECT_FALSE(vm.RemoveByIndex(9));
    vm.ClearAZ_ProdList();
    EXPECT_TRUE(plan.AZ_ProdList().IsEmpty());
    EXPECT_TRUE(vm.Rows().empty());
    // The second report is that of the removal at index 0. The index out of range and the clearing
    // add none.
    EXPECT_EQ(seen.States.count(TStateObj::Modified), 2);
}

TEST(PlanCatalogueRules, SchedulesAllDaysInOrderAndTheRangeCheck) {
    struct TRange {
        TDateTime Start, End;
        bool Valid;
    };
    // The end must be later than the start by at least a whole second: 12:00:00 to 12:00:01
    // passes, but 12:00:00.100 to 12:00:00.900 lies within one second and is refused. A range
    // cannot run over midnight, so 13:00 to 12:00 is refused too.
    for (const TRange& r : {TRange{TDateTime::FromTime(12, 0), TDateTime::FromTime(12, 0), false},
                            TRange{TDateTime::FromTime(12, 0), TDateTime::FromTime(12, 0, 1), true},
                            TRange{TDateTime::FromTime(12, 0, 0, 100), TDateTime::FromTime(12, 0, 0, 900), false},
                            TRange{TDateTime::FromTime(13, 0), TDateTime::FromTime(12, 0), false},
                            TRange{TDateTime::FromTime(0, 0), TDateTime::FromTime(23, 59, 59, 999), true}})
        EXPECT_EQ(TViewModelSchPPro::IsValidRange(r.Start, r.End), r.Valid) << r.Start.Hour() << " " << r.End.Hour();

    TPerProd plan;
    TViewModelSchPPro vm;
    vm.SetPerProd(&plan);
    vm.AddDayOfWeek(0, TDateTime::FromTime(8, 0), TDateTime::FromTime(12, 0));
    ASSERT_EQ(plan.SchPProList().Count(), 7);
    // Days are numbered from Sunday as 1, but the every-day choice adds them from Monday, so 1
    // comes last.
    const qint64 order[] = {2, 3, 4, 5, 6, 7, 1};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(plan.SchPProList().At(i)->DayWkId(), order[i]);
    // The same weekday and range twice: both kept.
    vm.AddDayOfWeek(4, TDateTime::FromTime(8, 0), TDateTime::FromTime(12, 0));
    vm.AddDayOfWeek(4, TDateTime::FromTime(8, 0), TDateTime::FromTime(12, 0));
    // Seven rows from the every-day choice and two equal ones for day 4 make nine; unlike zones,
    // schedules are not checked for duplicates.
    EXPECT_EQ(plan.SchPProList().Count(), 9);
    EXPECT_EQ(vm.Rows().back()->Description(), QStringLiteral("quarta"));
    // The lookup's order: every day first, Sunday last.
    const QList<TPerProdChoice> days = TViewModelSchPPro::DayChoices();
    // Seven weekdays and the every-day entry.
    ASSERT_EQ(days.size(), 8);
    EXPECT_EQ(days.first().Description, QStringLiteral("Todos os dias"));
    EXPECT_EQ(days.last().Id, 1);
}

TEST(PlanCatalogueRules, ClassKindsAddMissingAndSelectionAfterRemoval) {
    TPerProd plan;
    TCatalogueObserver seen;
    TViewModelProdCla vm;
    vm.SetObserver(&seen);
    vm.SetPerProd(&plan);
    // The result is the number of kinds really added, so offering the same kind again gives 0.
    EXPECT_EQ(vm.AddClassXs({{5, QStringLiteral("Pilates")}}), 1);
    EXPECT_EQ(vm.AddClassXs({{5, QStringLiteral("Pilates")}}), 0) << "a listed kind changes nothing";
    EXPECT_EQ(vm.AddClassXs({{4, QStringLiteral("Yoga")}, {5, QStringLiteral("Pilates")}, {6, QStringLiteral("Ciclo Indoor")}}), 2);
    ASSERT_EQ(plan.ProdClaList().Count(), 3);
    EXPECT_EQ(plan.ProdClaList().At(1)->ClassXId()->Id(), 4) << "server order after the ones listed";
    // One kind from the first call, none from the second and two from the third make three. Zones
    // differ here: a call that adds several reports once.
    EXPECT_EQ(seen.States.count(TStateObj::Modified), 3) << "one report per kind added";

    struct TCase {
        int Remove, Selected, Left;
    };
    // Of three rows: the first removed selects the (new) first, the third selects the second.
    for (const TCase& c : {TCase{0, 0, 2}, TCase{2, 1, 2}}) {
        TPerProd p;
        TViewModelProdCla v;
        v.SetPerProd(&p);
        v.AddClassXs({{1, QStringLiteral("A")}, {2, QStringLiteral("B")}, {3, QStringLiteral("C")}});
        // The result is the index to select afterwards, counted in the shortened list. Removing
        // the last of three rows leaves indexes 0 and 1, so 1 is returned.
        EXPECT_EQ(v.RemoveByIndex(c.Remove), c.Selected);
        EXPECT_EQ(p.ProdClaList().Count(), c.Left);
    }
    TPerProd single;
    TViewModelProdCla one;
    one.SetPerProd(&single);
    one.AddClassXs({{1, QStringLiteral("A")}});
    // With the last row gone there is nothing to select, which is -1. A removal that finds no row
    // gives -1 as well, so the result does not tell the two apart.
    EXPECT_EQ(one.RemoveByIndex(0), -1);
    EXPECT_EQ(one.RemoveByIndex(0), -1) << "no row, nothing removed";
}

TEST(PlanCatalogueRules, ANewPlanCarriesTheCatalogueDefaults) {
    TViewModelPerProdCRUD vm;
    // The clubs are passed in, so the defaults can be checked without a server; each club becomes
    // one row of the plan.
    vm.NewPerProd({{1, QStringLiteral("Clube Centro")}, {2, QStringLiteral("Clube Norte")}});
    TPerProd* p = vm.PerProd();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Id(), 0);
    EXPECT_EQ(p->Enabled(), 1);
    EXPECT_EQ(p->PeriodicProduct(), 1);
    EXPECT_EQ(p->PriceWithTax(), 1);
    EXPECT_EQ(p->CustomerDiscount(), 1);
    EXPECT_EQ(p->AverageMonthlyFee(), 1);
    EXPECT_EQ(p->ProRataOnFirstPerPay(), 0);
    ASSERT_NE(p->ProdUniId(), nullptr);
    // The unit has id -1 and not 0. This difference is what lets it survive the cleaning of links
    // before a save.
    EXPECT_EQ(p->ProdUniId()->Id(), -1);
    // The group, its inner link and the period exist on a new plan although nothing has been
    // chosen. They are placeholders with id 0, so code that reads through them finds an object.
    ASSERT_NE(p->ProdGrpId(), nullptr);
    ASSERT_NE(p->ProdGrpId()->ProdGTId(), nullptr);
    ASSERT_NE(p->PeriodId(), nullptr);
    ASSERT_EQ(p->ProdCluList().Count(), 2);
    EXPECT_EQ(p->ProdCluList().At(1)->ClubId()->Name(), QStringLiteral("Clube Norte"));
    EXPECT_EQ(p->ProdCluList().At(0)->ProductId(), p);

    // A save drops the links to id 0 but keeps the new-plan unit, and sets
    // the checks from the lists.
    TViewModelPerProdCRUD::NormaliseLinks(p);
    EXPECT_EQ(p->PeriodId(), nullptr);
    EXPECT_EQ(p->ProdGrpId(), nullptr);
    ASSERT_NE(p->ProdUniId(), nullptr);
    // The flag is set wrongly on purpose. The plan has no zones, so SetChecks must bring it back
    // to 0 and not merely raise flags; the two schedules turn the other flag from unset to 1.
    p->SetCheckAccessZone(1);
    TObjectArena arena;
    for (int i = 0; i < 2; ++i) p->SchPProList().Add(arena.Make<TSchPPro>());
    TViewModelPerProdCRUD::SetChecks(p);
    EXPECT_EQ(p->CheckAccessZone(), 0);
    EXPECT_EQ(p->CheckSchedule(), 1);
}

TEST(PlanCatalogueRules, ThePriceDateMayNotPassSixtyDaysAhead) {
    const TDateTime now = TDateTime::EncodeDateTime(2026, 1, 5, 10, 15);
    // Sixty days from 5 January 2026 are 26 to the end of January, 28 in February and 6 in March,
    // which gives 6 March. The 10:15 of the starting moment is dropped, so the limit is a
    // midnight.
    const TDateTime limit = TDateTime::FromDate(2026, 3, 6);
    EXPECT_EQ(TViewModelPerProdCRUD::PriceChangeLimit(now).Ms(), limit.Ms());
    struct TCase {
        TDateTime In, Out;
    };
    // One day past the limit is pulled back to it, and the limit itself is allowed. Earlier dates
    // stay as they are, whether today or months in the past.
    for (const TCase& c : {TCase{TDateTime::FromDate(2026, 3, 7), limit}, TCase{TDateTime::FromDate(2026, 3, 6), limit},
                           TCase{TDateTime::FromDate(2025, 6, 1), TDateTime::FromDate(2025, 6, 1)},
                           TCase{TDateTime::FromDate(2026, 1, 5), TDateTime::FromDate(2026, 1, 5)}})
        EXPECT_EQ(TViewModelPerProdCRUD::ClampPriceChangeDate(c.In, now).Ms(), c.Out.Ms()) << c.In.Date().toString().toStdString();
}

TEST(PlanCatalogueRules, PackWrappersTextsAndPrice) {
    TPerProd plan;
    plan.SetDescription(QStringLiteral("Anual livre"));
    plan.SetEnabled(0);
    TPackItm item;
    item.SetProductId(&plan);
    // The mark for an inactive plan is added when the text is read and is not stored in the
    // description, so it disappears as soon as the plan is enabled.
    EXPECT_EQ(TPackItmDecor(&item, nullptr).Description(), QStringLiteral("(Inativo) Anual livre"));
    plan.SetEnabled(1);
    EXPECT_EQ(TPackItmDecor(&item, nullptr).Description(), QStringLiteral("Anual livre"));
    TPackItm empty;
    // An item without a plan reads as id 0, so callers need no null check of their own.
    EXPECT_EQ(TPackItmDecor(&empty, nullptr).ProductId(), 0);

    TPack pack;
    TPackDecor d(&pack, nullptr);
    EXPECT_EQ(d.HighlightDesc(), QStringLiteral("Não")) << "a null highlight reads 0";
    pack.SetRequestIBAN(1);
    EXPECT_EQ(d.RequestIBANDesc(), QStringLiteral("Sim"));
    // Only 0 and 1 have a text; another number gives an empty one and is not taken for yes.
    pack.SetRequestIBAN(2);
    EXPECT_TRUE(d.RequestIBANDesc().isEmpty());
    // The advertised price is written with "." whatever the desktop's format.
    const QLocale before;
    // Portuguese writes decimals with a comma, so a price formatted by the default locale would
    // come out as 49,90 and fail the check.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    d.SetAdvertisedPriceValue(49.9);
    EXPECT_EQ(pack.AdvertisedPrice().ValueOrDefault(), QStringLiteral("49.90"));
    QLocale::setDefault(before);
    struct TCase {
        const char* Text;
        double Value;
    };
    // Reading is more lenient than writing: a point or a comma is accepted, blanks around the
    // number are ignored, and an empty or unreadable text gives 0.
    for (const TCase& c : {TCase{"49.90", 49.9}, TCase{"49,90", 49.9}, TCase{" 10 ", 10}, TCase{"", 0}, TCase{"abc", 0}})
        EXPECT_DOUBLE_EQ(TPackDecor::PriceValue(QString::fromLatin1(c.Text)), c.Value) << c.Text;
}

// Makes an enabled plan with one club row for each pair of id and name, in the order given.
// Everything belongs to the arena, which must outlive the packs that use the plan.
TPerProd* CataloguePlan(TObjectArena& aArena, qint64 aId, std::initializer_list<std::pair<qint64, const char*>> aClubs) {
    auto* p = aArena.Make<TPerProd>();
    p->SetId(aId);
    p->SetDescription(QStringLiteral("Plano %1").arg(aId));
    p->SetEnabled(1);
    for (const auto& [id, name] : aClubs) {
        auto* row = aArena.Make<TProdClu>();
        auto* club = aArena.Make<TClub>();
        club->SetId(id);
        club->SetName(QString::fromUtf8(name));
        row->SetClubId(club);
        p->ProdCluList().Add(row);
    }
    return p;
}

TEST(PlanCatalogueRules, OnlinePacksRefuseDuplicatesValidateAndOfferCommonClubs) {
    TObjectArena arena;
    TViewModelPackOnlineCRUD vm;
    vm.NewPack();
    QString error;
    EXPECT_FALSE(vm.ValidateRequiredColunms(error));
    // Other missing fields are named first and the plan list follows on a line of its own, so only
    // the end of the text is compared here.
    EXPECT_TRUE(error.endsWith(QStringLiteral("\r\nLista de planos não pode estar vazia"))) << error.toStdString();
    vm.Pack()->SetDescription(QStringLiteral("Pack online"));
    // The error text is replaced on each call and not appended to, so the earlier message does not
    // show up again.
    EXPECT_FALSE(vm.ValidateRequiredColunms(error));
    EXPECT_EQ(error, QStringLiteral("Lista de planos não pode estar vazia")) << "alone when nothing else is missing";
    EXPECT_TRUE(vm.GetClubsInfo().isEmpty());

    TPerProd* three = CataloguePlan(arena, 10, {{1, "Centro"}, {2, "Norte"}, {3, "Sul"}});
    ASSERT_TRUE(vm.AddPackItm(three, error));
    // A successful add clears the text left by the validation before it.
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(vm.AddPackItm(three, error)) << "a plan already in the pack";
    EXPECT_EQ(error, QStringLiteral("Ocorreu um erro."));
    EXPECT_EQ(vm.Pack()->PackItmList().Count(), 1);
    // This call works out the list of common clubs as well as the text, so it has to be repeated
    // after each added plan before the list is read.
    vm.GetClubsInfo();
    EXPECT_EQ(vm.ClubAvailableList().size(), 3);
    EXPECT_TRUE(vm.ValidateRequiredColunms(error)) << error.toStdString();

    // The second plan has Sul and Norte, so Centro drops out of the common clubs. The result reads
    // Norte, Sul, which is not the order of this second plan.
    ASSERT_TRUE(vm.AddPackItm(CataloguePlan(arena, 11, {{3, "Sul"}, {2, "Norte"}}), error));
    const QString info = vm.GetClubsInfo();
    EXPECT_EQ(vm.ClubAvailableList(), (QStringList{QStringLiteral("Norte"), QStringLiteral("Sul")}));
    EXPECT_EQ(info.count(QStringLiteral("\r\n")), 2);
    // Centro is in the first plan but not in the second, so adding a plan that has only Centro
    // leaves nothing common to all three.
    ASSERT_TRUE(vm.AddPackItm(CataloguePlan(arena, 12, {{1, "Centro"}}), error));
    vm.GetClubsInfo();
    EXPECT_TRUE(vm.ClubAvailableList().isEmpty()) << "no club common to every plan";

    // The desk pack takes a plan twice.
    TViewModelPackCRUD desk;
    desk.NewPack();
    desk.AddPackItm(three);
    desk.AddPackItm(three);
    // The items are rebuilt from the pack's list here, so they are counted only after the reload.
    desk.ReloadPackItmList();
    EXPECT_EQ(desk.Items().size(), 2u);
}

TEST(PlanCatalogueRules, YesNoChoicesOfAnOnlinePackCountAsChanges) {
    TCatalogueObserver seen;
    TViewModelPackOnlineCRUD vm;
    // The observer is attached before the pack is made, and the total below is still two, so
    // making a new pack is not itself reported as a change.
    vm.SetObserver(&seen);
    vm.NewPack();
    EXPECT_EQ(vm.Decor()->HighlightDesc(), QStringLiteral("Não"));
    vm.SetHighLight(1);
    vm.SetRequestIBAN(1);
    EXPECT_EQ(vm.Pack()->Highlight().ValueOrDefault(), 1);
    EXPECT_EQ(vm.Pack()->RequestIBAN(), 1);
    EXPECT_EQ(vm.Decor()->HighlightDesc(), QStringLiteral("Sim"));
    EXPECT_EQ(seen.States.count(TStateObj::Modified), 2) << "the choice can be saved, not lost on close";
}

}  // namespace
