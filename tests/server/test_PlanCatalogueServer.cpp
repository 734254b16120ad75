// The plan catalogue on the stand-in: a plan saved as one object (its
// zones, schedules, class kinds and club rows replaced whole), the price
// locked under existing quotas unless forced, the batch that carries a new
// price to the open quotas from a date, packs saved with their items, and
// who may write them.

#include "ServerTestEnv.h"

#include "DB.Client.Pack.h"
#include "DB.Client.PerProd.h"
#include "DB.Schema.h"
#include "Sys.Response.Test.h"

namespace {

using namespace ServerTest;

class ServerPlanCatalogue : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FModule = SignedIn();
    }
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
    static qint64 Plan(const char* aCode) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ?"), {QString::fromLatin1(aCode)});
    }
    // A plan with quotas of every kind: the one whose quotas the demo varies most.
    static qint64 PlanWithQuotas() {
        return Key(QStringLiteral("SELECT \"PerProdId\" FROM \"PerPay\" WHERE \"PerProdId\" IS NOT NULL GROUP BY \"PerProdId\" "
                                  "ORDER BY COUNT(DISTINCT \"PPStateId\") DESC, \"PerProdId\" LIMIT 1"));
    }
    std::unique_ptr<TRestConnection> FModule;
    TDBClientPerProd Plans;
    TDBClientPack Packs;
};

TEST_F(ServerPlanCatalogue, APlanIsReadWithItsListsAndSavedWithThemReplacedWhole) {
    const qint64 id = Plan("LIVRE-1");
    ASSERT_GT(id, 0);
    TPerProd* plan = Plans.Get(qint32(id), true);
    ASSERT_NE(plan, nullptr);
    EXPECT_FALSE(plan->ProdCluList().IsEmpty()) << "every plan has its club rows";
    for (TProdClu* row : plan->ProdCluList()) {
        ASSERT_NE(row->ClubId(), nullptr);
        EXPECT_FALSE(row->ClubId()->Name().isEmpty()) << "a club row names its club";
    }
    const qint64 zoneA = Key(QStringLiteral("SELECT min(\"Id\") FROM \"AccZone\""));
    const qint64 zoneB = Key(QStringLiteral("SELECT max(\"Id\") FROM \"AccZone\""));
    ASSERT_NE(zoneA, zoneB) << "the demo has two zones at least";

    TObjectArena arena;
    plan->AZ_ProdList().Clear();
    for (qint64 z : {zoneA, zoneB}) {
        auto* row = arena.Make<TAZ_Prod>();
        auto* zone = arena.Make<TAccZone>();
        zone->SetId(z);
        row->SetAccZoneId(zone);
        plan->AZ_ProdList().Add(row);
    }
    plan->SchPProList().Clear();
    auto* s = arena.Make<TSchPPro>();
    s->SetDayWkId(2);
    s->SetScheduleStart(TDateTime::FromTime(8, 0));
    s->SetScheduleEnd(TDateTime::FromTime(12, 0));
    plan->SchPProList().Add(s);
    plan->SetCheckAccessZone(0);  // the server follows the lists, not what was sent
    plan->SetCheckSchedule(0);
    auto saved = Plans.SaveUpdate(plan, false);
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : std::string());

    TPerProd* again = Plans.Get(qint32(id), true);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->AZ_ProdList().Count(), 2);
    EXPECT_FALSE(again->AZ_ProdList().At(0)->AccZoneId()->Description().isEmpty());
    ASSERT_EQ(again->SchPProList().Count(), 1);
    EXPECT_EQ(again->SchPProList().At(0)->DayWkId(), 2);
    EXPECT_EQ(again->CheckAccessZone(), 1);
    EXPECT_EQ(again->CheckSchedule(), 1);
    const qint64 keptZoneRow = again->AZ_ProdList().At(0)->Id();

    // One zone dropped, the schedule list emptied: those rows go, the other stays.
    again->AZ_ProdList().Remove(again->AZ_ProdList().At(1));
    again->SchPProList().Clear();
    saved = Plans.SaveUpdate(again, false);
    ASSERT_TRUE(saved && saved->Success());
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"AZ_Prod\" WHERE \"ProductId\" = ?"), {id}), 1);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"Id\" FROM \"AZ_Prod\" WHERE \"ProductId\" = ?"), {id}), keptZoneRow);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"SchPPro\" WHERE \"PerProdId\" = ?"), {id}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"CheckSchedule\" FROM \"PerProd\" WHERE \"Id\" = ?"), {id}), 0);
}

TEST_F(ServerPlanCatalogue, APriceUnderQuotasIsLockedUnlessForced) {
    const qint64 id = PlanWithQuotas();
    ASSERT_GT(id, 0);
    TPerProd* plan = Plans.Get(qint32(id), true);
    ASSERT_NE(plan, nullptr);
    const double before = plan->SalePrice();
    plan->SetSalePrice(before + 7);
    auto answer = Plans.SaveUpdate(plan, false);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Success());
    EXPECT_EQ(answer->MessageX(), QStringLiteral("O preço não pode ser alterado, existem quotas para este Plano."));
    EXPECT_DOUBLE_EQ(ScalarOnServer(QStringLiteral("SELECT \"SalePrice\" FROM \"Product\" WHERE \"Id\" = ?"), {id}).toDouble(), before)
        << "nothing is saved";

    // Any other change of the same plan goes through; the price forced too.
    plan->SetSalePrice(before);
    plan->SetPaymentTolerance(9);
    answer = Plans.SaveUpdate(plan, false);
    ASSERT_TRUE(answer && answer->Success());
    plan = Plans.Get(qint32(id), true);  // as stored after that save
    ASSERT_NE(plan, nullptr);
    plan->SetSalePrice(before + 7);
    answer = Plans.SaveUpdate(plan, true);
    ASSERT_TRUE(answer && answer->Success());
    EXPECT_DOUBLE_EQ(ScalarOnServer(QStringLiteral("SELECT \"SalePrice\" FROM \"Product\" WHERE \"Id\" = ?"), {id}).toDouble(),
                     before + 7);
}

TEST_F(ServerPlanCatalogue, TheBatchRepricesOnlyTheOpenUndiscountedQuotasFromTheDate) {
    const qint64 id = PlanWithQuotas();
    ASSERT_GT(id, 0);
    // Every quota of the plan begins on or after the earliest one: a date
    // after that splits them.
    const qint64 firstBegin = Key(QStringLiteral("SELECT min(\"BeginDate\") FROM \"PerPay\" WHERE \"PerProdId\" = ?"), {id});
    const TDateTime from = TDateTime::FromMs(firstBegin).AddDays(1).DatePart();
    struct TQuota {
        qint64 Id;
        int State;
        double Debit, Credit, Discount, DiscountPerPay;
        qint64 Begin;
    };
    auto quotas = [&] {
        QList<TQuota> out;
        const qint64 n = Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"PerProdId\" = ?"), {id});
        for (qint64 i = 0; i < n; ++i) {
            const QString row = ScalarOnServer(
                                    QStringLiteral("SELECT \"Id\" || ';' || \"PPStateId\" || ';' || \"Debit\" || ';' || \"Credit\" || ';' || "
                                                   "\"Discount\" || ';' || \"DiscountPerPay\" || ';' || \"BeginDate\" FROM \"PerPay\" "
                                                   "WHERE \"PerProdId\" = ? ORDER BY \"Id\" LIMIT 1 OFFSET ?"),
                                    {id, i})
                                    .toString();
            const QStringList f = row.split(QLatin1Char(';'));
            out << TQuota{f[0].toLongLong(), f[1].toInt(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble(), f[5].toDouble(), f[6].toLongLong()};
        }
        return out;
    };
    const QList<TQuota> before = quotas();
    ASSERT_GE(before.size(), 3);

    TPerProd* plan = Plans.Get(qint32(id), true);
    ASSERT_NE(plan, nullptr);
    const double price = 123.45;
    plan->SetSalePrice(price);
    const auto answer = Plans.SaveUpdateBatchUpdatePerPay(plan, from.AddHours(15));  // the time of day does not count
    ASSERT_TRUE(answer && answer->Success()) << (answer ? answer->MessageX().toStdString() : std::string());

    int expected = 0;
    bool sawKept = false;
    for (const TQuota& q : before) {
        const bool open = q.State == int(TPPState::ppsUnpaid) || q.State == int(TPPState::ppsAuthorized) ||
                          q.State == int(TPPState::ppsStandby);
        const bool repriced = open && q.Begin >= from.Ms() && q.Credit == 0 && q.Discount == 0 && q.DiscountPerPay == 0;
        expected += repriced ? 1 : 0;
        sawKept = sawKept || !repriced;
        const double now = ScalarOnServer(QStringLiteral("SELECT \"Debit\" FROM \"PerPay\" WHERE \"Id\" = ?"), {q.Id}).toDouble();
        EXPECT_DOUBLE_EQ(now, repriced ? price : q.Debit) << "quota " << q.Id << " state " << q.State;
    }
    EXPECT_GT(expected, 0);
    EXPECT_TRUE(sawKept) << "the demo plan keeps some quotas (paid, discounted or earlier)";
    EXPECT_EQ(answer->MessageX(), QStringLiteral("Foram atualizadas %1 quotas.").arg(expected));
    EXPECT_DOUBLE_EQ(ScalarOnServer(QStringLiteral("SELECT \"SalePrice\" FROM \"Product\" WHERE \"Id\" = ?"), {id}).toDouble(), price);
}

TEST_F(ServerPlanCatalogue, ANewPlanNeedsWhatTheCatalogueRequires) {
    TObjectArena arena;
    auto* plan = arena.Make<TPerProd>();
    plan->SetProductCode(QStringLiteral("NOVO-CAT"));
    plan->SetDescription(QStringLiteral("Plano novo"));
    plan->SetSalePrice(30);
    plan->SetEnabled(1);
    auto* unit = arena.Make<TProdUni>();
    unit->SetId(-1);  // the editor's new-plan unit
    plan->SetProdUniId(unit);
    auto answer = Plans.SaveUpdate(plan, true);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Success());
    EXPECT_EQ(answer->MessageX(), QStringLiteral("Indique a taxa de IVA do plano."));

    auto link = [&](auto* aObject, const char* aTable) {
        aObject->SetId(Key(QStringLiteral("SELECT min(\"Id\") FROM \"%1\"").arg(QString::fromLatin1(aTable))));
        return aObject;
    };
    plan->SetTaxId(link(arena.Make<TTax>(), "Tax"));
    plan->SetProdGrpId(link(arena.Make<TProdGrp>(), "ProdGrp"));
    plan->SetPeriodId(link(arena.Make<TPeriod>(), "Period"));
    // No agreement: a plan that does not renew by itself is a plan all the same.
    plan->SetProductCode(QStringLiteral("LIVRE-1"));
    answer = Plans.SaveUpdate(plan, true);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->MessageX(), QStringLiteral("Já existe um produto com o código LIVRE-1."));

    plan->SetProductCode(QStringLiteral("NOVO-CAT"));
    auto* club = arena.Make<TProdClu>();
    club->SetClubId(link(arena.Make<TClub>(), "Club"));
    plan->ProdCluList().Add(club);
    answer = Plans.SaveUpdate(plan, true);
    ASSERT_TRUE(answer && answer->Success()) << answer->MessageX().toStdString();
    EXPECT_GT(Key(QStringLiteral("SELECT \"ProdUniId\" FROM \"Product\" WHERE \"Id\" = ?"), {answer->Id()}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"ProdClu\" WHERE \"ProductId\" = ?"), {answer->Id()}), 1);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"PerProd\" WHERE \"Id\" = ? AND \"AgreemId\" IS NULL"), {answer->Id()}), 1)
        << "saved without an agreement";
}

TEST_F(ServerPlanCatalogue, PacksAreSavedWithTheirItemsAndOnlinePacksNeedPlans) {
    TObjectArena arena;
    auto* pack = arena.Make<TPack>();
    pack->SetDescription(QStringLiteral("Pack de teste"));
    pack->SetOnlineSelling(1);
    auto answer = Packs.SaveUpdate(pack);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Success());
    EXPECT_EQ(answer->MessageX(), QStringLiteral("Lista de planos não pode estar vazia"));

    for (const char* code : {"LIVRE-1", "ANUAL-2"}) {
        auto* item = arena.Make<TPackItm>();
        auto* product = arena.Make<TPerProd>();
        product->SetId(Plan(code));
        item->SetProductId(product);
        pack->PackItmList().Add(item);
    }
    answer = Packs.SaveUpdate(pack);
    ASSERT_TRUE(answer && answer->Success()) << answer->MessageX().toStdString();
    const qint64 id = answer->Id();

    TPack* stored = Packs.Get(qint32(id), true);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->PackItmList().Count(), 2);
    auto* firstPlan = dynamic_cast<TPerProd*>(stored->PackItmList().At(0)->ProductId());
    ASSERT_NE(firstPlan, nullptr) << "an item's product comes as the plan";
    EXPECT_FALSE(firstPlan->ProdCluList().IsEmpty()) << "with the clubs it is sold in";

    // Items are saved whole: the one left out goes.
    stored->PackItmList().Remove(stored->PackItmList().At(1));
    answer = Packs.SaveUpdate(stored);
    ASSERT_TRUE(answer && answer->Success());
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"PackItm\" WHERE \"PackId\" = ?"), {id}), 1);

    answer = Packs.Delete(stored);
    ASSERT_TRUE(answer && answer->Success());
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Pack\" WHERE \"Id\" = ?"), {id}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"PackItm\" WHERE \"PackId\" = ?"), {id}), 0);
}

TEST_F(ServerPlanCatalogue, OnlyStaffAllowedTheCatalogueWriteIt) {
    const qint64 id = Plan("LIVRE-1");
    TRawHttp manager(Server().Port());
    ASSERT_TRUE(manager.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    const THttpAnswer read = manager.Call("GET", "TSMPerProd/Get/" + QByteArray::number(id) + "/True/");
    ASSERT_EQ(read.Status, 200);
    const QByteArray save = "{\"_parameters\":[" + read.Result() + ",false]}";
    EXPECT_EQ(manager.Call("POST", "TSMPerProd/%22SaveUpdate%22/", save).Status, 200);

    TRawHttp sales(Server().Port());
    ASSERT_TRUE(sales.SignIn(QStringLiteral("comercial@demo.vantor"), TModuleId::R7XVantor));
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#450;' WHERE \"UserEmail\" = 'comercial@demo.vantor'"));
    EXPECT_EQ(sales.Call("GET", "TSMPerProd/Get/" + QByteArray::number(id) + "/True/").Status, 200) << "reading stays open";
    EXPECT_EQ(sales.Call("POST", "TSMPerProd/%22SaveUpdate%22/", save).Status, 403);
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = NULL WHERE \"UserEmail\" = 'comercial@demo.vantor'"));
}

}  // namespace
