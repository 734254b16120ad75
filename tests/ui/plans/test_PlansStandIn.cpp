// The plan and pending-product view models against the stand-in server: what
// the wizard offers and builds, the picker's rows, the stand-in's rules for
// pending products and the pending list's reads, cancels and code lookups.

#include "PlansTestSupport.h"

#include "DB.Client.PenProd.h"
#include "DB.Client.PerProd.h"
#include "PenProdDecor.h"
#include "Sys.VarSettingsVantor.Club.h"
#include "ViewModel.PenProdSearch.h"
#include "ViewModel.PerProd.Search.h"
#include "ViewModel.PerProdWizard.SearchV2.h"

#include <QAbstractItemModelTester>
#include <QUuid>

namespace {

using PlansTest::WaitForTasks;
using PlansTest::WaitUntil;

class PlansStandIn : public PlansTest::TPlansStandIn {
protected:
    // Loads the wizard and waits.
    void Load(TViewModelPerProdWizardSearchV2& aVm) {
        bool done = false;
        QString error;
        // Both callbacks set done, so a failed load ends the wait at once and its text is reported
        // below instead of a timeout.
        aVm.LoadWizardData(0, 0, [&] { done = true; }, [&](const QString& aText) { error = aText; done = true; });
        ASSERT_TRUE(WaitUntil([&] { return done; }));
        // An ASSERT leaves this helper only, not the test that called it, so a test that depends
        // on rows checks for them again.
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    static QStringList Offered(const TPickListModel& aModel) {
        QStringList out;
        // rowCount and TextAt work on visible rows, so a filter in force narrows the result.
        for (int r = 0; r < aModel.rowCount(); ++r) out << aModel.TextAt(r);
        return out;
    }
    // A pending product of the member, as the wizard makes it.
    static TPenProd* NewPending(TObjectArena& aArena, qint64 aMember, qint64 aProduct, double aQuantity, double aPrice) {
        TPenProdValues v;
        v.Quantity = aQuantity;
        v.UnitPrice = aPrice;
        v.DeliveryDate = TDateTime::Now();
        // Each call draws a new Guid. The server answers a known Guid with the row already stored,
        // so a reused one would not make a second row.
        v.Guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        v.RecVersion = TDateTime::Now();
        v.MemberId = aMember;
        v.OthProdId = aProduct;
        v.ClubId = ClubId();
        // The record lives in the caller's arena, which must last until the save is done.
        return v.Make(aArena);
    }
};

// The demo's switches reach the desktop where it reads its system settings:
// the member editor shows the pending-products tab.
TEST_F(PlansStandIn, DemoSwitchesOnThePendingProductsTabForTheDesktop) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // The settings object is shared by the whole process, so the old value is kept here and put
    // back at the end.
    const bool before = settings.EnablePenProd();
    InstallSettingsServerOfDataClients();
    // Switched off first, so that the true read below can only come from GetSystemSetting.
    settings.SetEnablePenProd(false);
    settings.GetSystemSetting();
    EXPECT_TRUE(settings.EnablePenProd());
    // The server is taken out again before the flag is restored, so neither reaches later tests.
    settings.SetSettingsServer(nullptr);
    settings.SetEnablePenProd(before);
}

TEST_F(PlansStandIn, WizardOffersTheClubsPlansAndEveryClubsWithTheSetting) {
    TViewModelPerProdWizardSearchV2 vm;
    QAbstractItemModelTester tester(vm.pbsPerProd(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    Load(vm);
    const QStringList ours = Offered(*vm.pbsPerProd());
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(ours.isEmpty());
    const QString club = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {ClubId()}).toString();
    for (const QString& name : ours) EXPECT_TRUE(name.contains(club)) << name.toStdString();
    EXPECT_TRUE(Offered(*vm.pbsPack()).contains(QStringLiteral("Pack Entrada")));
    EXPECT_FALSE(Offered(*vm.pbsPack()).contains(QStringLiteral("Pack Verão"))) << "online packs are not sold at the desk";

    TSysVarSettingsVantor::GetInstance().SetDirectDebitLoadAllCustomers(true);
    // A second view model is loaded under the new setting, while vm keeps the rows it read before.
    // That makes the two counts comparable.
    TViewModelPerProdWizardSearchV2 all;
    Load(all);
    EXPECT_GT(all.pbsPerProd()->rowCount(), ours.size());
    // A search in capitals without accents finds the accented plan.
    vm.pbsPerProd()->SetFilter(QStringLiteral("MANHAS"));
    // vm still holds just its own club's plans, and one of them matches. The filter compares
    // without case and accents, but the text shown keeps its "ã".
    ASSERT_EQ(vm.pbsPerProd()->rowCount(), 1);
    EXPECT_TRUE(vm.pbsPerProd()->TextAt(0).startsWith(QStringLiteral("Mensalidade manhãs")));
}

TEST_F(PlansStandIn, WizardRecordsOfAPlanAndOfAPackLeaveOutPlansNotOffered) {
    TViewModelPerProdWizardSearchV2 vm;
    Load(vm);
    const TDateTime start = vm.PayStartDate();
    EXPECT_EQ(start.Date().day(), 1);
    const qint64 livre = ProductId("LIVRE-1");
    // NewEntPro starts the list afresh with one record; it does not add to what is there.
    vm.NewEntPro(start, TViewModelPerProdWizardSearchV2::PerdictEndDateForEntPro(start, livre), livre);
    ASSERT_EQ(vm.Ent_ProList()->Count(), 1);
    const TEnt_Pro* r = vm.Ent_ProList()->At(0);
    // Id 0 marks the record as not saved yet, and plan and product carry the same id.
    EXPECT_EQ(r->Id(), 0);
    EXPECT_EQ(r->PerProdId()->Id(), livre);
    EXPECT_EQ(r->ProductId()->Id(), livre);
    EXPECT_DOUBLE_EQ(r->PerProdId()->SalePrice(), 39.9);
    EXPECT_TRUE(r->Guid().Value().startsWith(QLatin1Char('{')));
    EXPECT_EQ(r->Canceled().Value(), 0);
    // Start and end are valid, so the refusal comes from the plan: a plan missing from the loaded
    // offer cannot be added by its id.
    EXPECT_FALSE(vm.AddEntProForPerProd(ProductId("LIVRE-2"), start, start)) << "a plan of the other club is not offered";

    const qint64 pack = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Pack\" WHERE \"Description\" = 'Pack Entrada'")).toLongLong();
    QString name;
    // The pack's plans arrive later, and its name is handed over once the list is built. The error
    // callback is empty, so a failed read would show as a timeout of the wait below.
    vm.NewListEntPro(start, start, pack, [&](const QString& aName) { name = aName; }, {});
    ASSERT_TRUE(WaitUntil([&] { return !name.isEmpty(); }));
    EXPECT_EQ(name, QStringLiteral("Pack Entrada"));
    QList<qint64> plans;
    for (const TEnt_Pro* e : *vm.Ent_ProList()) plans << e->PerProdId()->Id();
    // "LIVRE-1" was in the list already and appears once, which shows that the pack replaces the
    // earlier record.
    EXPECT_EQ(plans, (QList<qint64>{livre, ProductId("PT10-1")})) << "ANUAL-2 is sold in the other club only";
    const QList<QStringList> rows = vm.EntProRows();
    ASSERT_EQ(rows.size(), 2);
    // A row holds the plan's name with its club, the price with a decimal comma and whether it
    // renews, in the order of the header below.
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("Mensalidade livre (%1)").arg(
                                        Scalar(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {ClubId()}).toString()),
                                    QStringLiteral("39,90"), QStringLiteral("Sim")}));
    EXPECT_EQ(TViewModelPerProdWizardSearchV2::EntProHeader(QStringLiteral("EUR")),
              (QStringList{QStringLiteral("Planos incluídos"), QStringLiteral("PVP (EUR)"), QStringLiteral("Com renovação?")}));
    // The plan without agreement is offered all the same and does not renew.
    const qint64 loose = ProductId("TRIM-1");
    vm.NewEntPro(start, start, loose);
    ASSERT_EQ(vm.Ent_ProList()->Count(), 1);
    // The null agreement is what turns the renewal column to "Não", so code that reads AgreemId
    // has to allow for null.
    EXPECT_EQ(vm.Ent_ProList()->At(0)->PerProdId()->AgreemId(), nullptr);
    // QList::value gives an empty entry for a missing index, so a short row fails the comparison
    // instead of stopping the run.
    EXPECT_EQ(vm.EntProRows().value(0).value(2), QStringLiteral("Não"));
    // After "Adicionar": the chosen date, one month to the end.
    vm.SetStartDateOnEntPro(TDateTime::EncodeDateTime(2026, 1, 31, 10, 30));
    for (const TEnt_Pro* e : *vm.Ent_ProList()) {
        // The time of day is dropped: 31-01-2026 10:30 is stored as the start of that day. The end
        // is worked out anew from the chosen date and falls on 28-02-2026, replacing the end given
        // to NewEntPro.
        EXPECT_EQ(e->StartOfAgreement(), TDateTime::FromDate(2026, 1, 31));
        EXPECT_EQ(e->EndOfAgreement().Value().Date(), QDate(2026, 2, 28));
    }
}

TEST_F(PlansStandIn, PickerOffersNotDefinedFirstOrEveryPlanWithItsClubs) {
    TViewModelPerProdSearch favourite;
    bool done = false;
    // The flag chooses the mode: false lists one favourite to pick, with "(Não definido)" on top,
    // and true lists plans to tick for a pack.
    favourite.GetAllPerProd(int(ClubId()), false, [&] { done = true; }, {});
    ASSERT_TRUE(WaitUntil([&] { return done; }));
    // At least two entries are needed: the "(Não definido)" line and one real plan, which is read
    // at index 1 below.
    ASSERT_GE(favourite.PerProdList().size(), 2);
    EXPECT_EQ(favourite.PerProdList().first()->Id(), TViewModelPerProdSearch::NotDefinedId);
    EXPECT_EQ(favourite.Rows()->TextAt(0), QStringLiteral("(Não definido)"));
    EXPECT_EQ(favourite.FavouriteSelection(0)->Count(), 0) << "\"(Não definido)\" hands back no plan";
    const auto chosen = favourite.FavouriteSelection(1);
    ASSERT_EQ(chosen->Count(), 1);
    // The rows and PerProdList share their positions, so row 1 has to give back the plan at index
    // 1.
    EXPECT_EQ(chosen->At(0)->Id(), favourite.PerProdList().at(1)->Id());
    // A row past the end gives an empty list and not null, the same answer as for "(Não
    // definido)".
    EXPECT_EQ(favourite.FavouriteSelection(999)->Count(), 0);

    TViewModelPerProdSearch pack;
    // done is still true from the first load. Without the reset the wait would end before the
    // pack's plans are there.
    done = false;
    pack.GetAllPerProd(int(ClubId()), true, [&] { done = true; }, {});
    ASSERT_TRUE(WaitUntil([&] { return done; }));
    EXPECT_EQ(pack.PackSelection()->Count(), 0) << "nothing ticked: an empty list";
    const qint64 other = ProductId("ANUAL-2");
    int row = -1;
    // The row is looked up by id, as the order of the offer is not something this test relies on.
    for (int r = 0; r < pack.Rows()->rowCount(); ++r)
        if (pack.Rows()->IdAt(r) == other) row = r;
    ASSERT_GE(row, 0) << "pack mode offers the plans of every club";
    ASSERT_TRUE(pack.Rows()->setData(pack.Rows()->index(row), Qt::Checked, Qt::CheckStateRole));
    const auto ticked = pack.PackSelection();
    ASSERT_EQ(ticked->Count(), 1);
    const TPerProd* p = ticked->At(0);
    EXPECT_EQ(p->Id(), other);
    // The ticked plan brings its availability along, with the club's name and the product filled
    // in, so a caller can show the clubs without another read.
    ASSERT_EQ(p->ProdCluList().Count(), 1);
    const TProdClu* availability = p->ProdCluList().At(0);
    ASSERT_NE(availability->ClubId(), nullptr);
    EXPECT_FALSE(availability->ClubId()->Name().isEmpty());
    EXPECT_EQ(availability->ProductId()->Id(), other);
}

TEST_F(PlansStandIn, ServerRefusesPendingProductsItCannotKeep) {
    const qint64 member = NewMember(QStringLiteral("Rita Regras"));
    struct TCase {
        const char* Name;
        qint64 Member;
        const char* Product;
        double Quantity;
        double Price;
        int Status;
    };
    // Each case breaks one rule and keeps the other values acceptable, so a refusal points to that
    // rule. The quantity 0.004 is above zero as sent and becomes 0.00 at two places, so the check
    // has to come after the rounding.
    const TCase cases[] = {
        {"no member", 0, "AGUA50", 1, 1, 0},
        {"disabled product", member, "GARRAFA", 1, 7.5, 0},
        {"a plan is no other product", member, "LIVRE-1", 1, 1, 0},
        {"quantity zero", member, "AGUA50", 0, 1, 0},
        {"quantity rounds to zero", member, "AGUA50", 0.004, 1, 0},
        {"negative price", member, "AGUA50", 1, -0.01, 0},
        {"born paid", member, "AGUA50", 1, 1, 1},
    };
    TDBClientPenProd client;
    for (const TCase& c : cases) {
        TObjectArena arena;
        TPenProd* p = NewPending(arena, c.Member, ProductId(c.Product), c.Quantity, c.Price);
        // NewPending takes no status, so it is set here, after the record is made.
        p->SetPenProdStatusId(c.Status);
        EXPECT_TRUE(DCTest::Refused(client.SaveUpdate(p).get())) << c.Name;
    }
    // Statuses 0 and 1 are both counted, because one of the cases was sent as paid. A refusal must
    // leave no row behind.
    EXPECT_EQ(PendingCount(member, 0) + PendingCount(member, 1), 0);

    // Rounded half to even; the user is the session's; the same Guid answers the stored row.
    TObjectArena arena;
    TPenProd* p = NewPending(arena, member, ProductId("AGUA50"), 2.125, 0.375);
    const auto saved = client.SaveUpdate(p);
    ASSERT_TRUE(DCTest::Written(saved.get()));
    const qint64 id = saved->Id();
    // The values are read from the table and not from the answer, so this checks what was stored:
    // 2.125 as 2.12 and 0.375 as 0.38.
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT \"Quantity\" FROM \"PenProd\" WHERE \"Id\" = ?"), {id}).toDouble(), 2.12);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT \"UnitPrice\" FROM \"PenProd\" WHERE \"Id\" = ?"), {id}).toDouble(), 0.38);
    // NewPending sets no user, so an id above 0 must have been filled in by the server.
    EXPECT_GT(Scalar(QStringLiteral("SELECT \"UserXId\" FROM \"PenProd\" WHERE \"Id\" = ?"), {id}).toLongLong(), 0);
    // The same record is sent twice with one Guid, as in a repeated request. The answer counts as
    // written, but it names the first row and the count stays at 1.
    const auto again = client.SaveUpdate(p);
    ASSERT_TRUE(DCTest::Written(again.get()));
    EXPECT_EQ(again->Id(), id);
    EXPECT_EQ(PendingCount(member, 0), 1);

    // Updates: the stored RecVersion, and pending to cancelled only.
    std::unique_ptr<TDBList<TPenProd>> stored(client.GetBy(qint32(member), 0));
    ASSERT_EQ(stored->Count(), 1);
    // The variants below start from the stored row, so each differs from it only in the fields it
    // sets.
    TPenProdValues v = TPenProdValues::Of(*stored->At(0));
    TObjectArena updates;
    TPenProdValues paid = v;
    paid.StatusId = 1;
    EXPECT_TRUE(DCTest::Refused(client.SaveUpdate(paid.Make(updates)).get())) << "paid is set by a sale only";
    TPenProdValues stale = v;
    stale.StatusId = 2;
    // One second older than the stored version. The status asked for is an allowed one, so the
    // refusal, as its message says, is about the version.
    stale.RecVersion = TDateTime::FromMs(v.RecVersion.Ms() - 1000);
    const auto refused = client.SaveUpdate(stale.Make(updates));
    ASSERT_TRUE(DCTest::Refused(refused.get()));
    EXPECT_EQ(refused->MessageX(), QStringLiteral("O produto pendente foi alterado por outro utilizador. Atualize a lista."));
    TPenProdValues cancel = v;
    cancel.StatusId = 2;
    // The refused updates above left the row as it was, so the RecVersion in v still matches and
    // the cancel goes through.
    EXPECT_TRUE(DCTest::Written(client.SaveUpdate(cancel.Make(updates)).get()));
    EXPECT_TRUE(DCTest::Refused(client.SaveUpdate(cancel.Make(updates)).get())) << "a cancelled row stays cancelled";
    EXPECT_EQ(PendingCount(member, 2), 1);
}

TEST_F(PlansStandIn, PendingListReadsCountsAndCancelsStopAtTheFirstRefusal) {
    const qint64 member = NewMember(QStringLiteral("Rui Anulações"));
    TDBClientPenProd client;
    QList<qint64> ids;
    for (double price : {1.0, 2.0, 3.0}) {
        TObjectArena arena;
        const auto saved = client.SaveUpdate(NewPending(arena, member, ProductId("AGUA50"), 1, price));
        ASSERT_TRUE(DCTest::Written(saved.get()));
        // The ids are kept in the order of saving, so that each row's fate can be checked after
        // the cancel.
        ids << saved->Id();
    }
    TViewModelPenProdSearch vm;
    // -1 means no answer yet, as 0 would be a valid count.
    int count = -1;
    vm.GetPenProdByMember(qint32(member), 0, [&](int aCount) { count = aCount; }, {});
    ASSERT_TRUE(WaitUntil([&] { return count >= 0; }));
    EXPECT_EQ(count, 3);
    ASSERT_EQ(vm.adsData()->RowCount(), 3);
    EXPECT_EQ(vm.GetPenProdSum(), QStringLiteral("6,00 "));
    EXPECT_EQ(vm.PenProdDecorList()[0]->ProductCode(), QStringLiteral("AGUA50"));
    // The server's read fills in club and user, so neither falls back to the empty name or
    // "Sistema".
    EXPECT_FALSE(vm.PenProdDecorList()[0]->ClubName().isEmpty());
    EXPECT_FALSE(vm.PenProdDecorList()[0]->LastChanged().startsWith(QStringLiteral("Sistema")));

    // The second row changes meanwhile: the first is cancelled, the third untouched.
    vm.MarkAllRows(true);
    // The change is made in the table behind the view model's back, so its copy of the second row
    // now carries an old RecVersion.
    Exec(QStringLiteral("UPDATE main.\"PenProd\" SET \"RecVersion\" = \"RecVersion\" + 5000 WHERE \"Id\" = ?"), {ids[1]});
    QString refusal;
    bool finished = false;
    // Success, refusal and failure all end the wait. Only the refusal sets the text, so the
    // comparison below tells which one was called.
    vm.CancelPenProd(
        0, [&](int) { finished = true; },
        [&](const QString& aMessage) {
            refusal = aMessage;
            finished = true;
        },
        [&](const QString&) { finished = true; });
    ASSERT_TRUE(WaitUntil([&] { return finished; }));
    EXPECT_EQ(refusal, QStringLiteral("O produto pendente foi alterado por outro utilizador. Atualize a lista."));
    auto status = [](qint64 aId) { return Scalar(QStringLiteral("SELECT \"PenProdStatusId\" FROM \"PenProd\" WHERE \"Id\" = ?"), {aId}).toInt(); };
    // The rows are saved one after the other and not as a unit: the cancel made before the refusal
    // stays, and the third row is never reached.
    EXPECT_EQ(status(ids[0]), 2);
    EXPECT_EQ(status(ids[1]), 0);
    EXPECT_EQ(status(ids[2]), 0);

    // Another filter: the title still counts the pending ones.
    const TEnumForBinding cancelled(2, QStringLiteral("Anulados"));
    vm.SetPenProdStatus(&cancelled);
    count = -1;
    vm.GetPenProdByMember(qint32(member), 2, [&](int aCount) { count = aCount; }, {});
    ASSERT_TRUE(WaitUntil([&] { return count >= 0; }));
    // The two numbers answer different questions: 2 counts the rows still pending, ids[1] and
    // ids[2], while the list shows the single cancelled row, ids[0].
    EXPECT_EQ(count, 2);
    EXPECT_EQ(vm.adsData()->RowCount(), 1);
}

TEST_F(PlansStandIn, ProductCodeMakesAPendingProductOnlyForAnEnabledProduct) {
    TViewModelPenProdSearch vm;
    const qint64 member = NewMember(QStringLiteral("Célia Códigos"));
    struct TCase {
        const char* Code;
        bool Found;
    };
    // A disabled product and an unknown code must look the same to the caller: no record is made.
    for (const TCase& c : {TCase{"AGUA50", true}, TCase{"GARRAFA", false}, TCase{"NAOEXISTE", false}}) {
        bool done = false;
        // made stays null if the failure callback runs, and a success callback may also hand over
        // null. The test accepts either as not found.
        TPenProd* made = nullptr;
        vm.GetPenProdByProductCode(qint32(member), QString::fromLatin1(c.Code), int(ClubId()), 1, [&](TPenProd* aPen) {
            made = aPen;
            done = true;
        }, [&](const QString&) { done = true; });
        ASSERT_TRUE(WaitUntil([&] { return done; })) << c.Code;
        EXPECT_EQ(made != nullptr, c.Found) << c.Code;
        if (made) {
            EXPECT_DOUBLE_EQ(made->Quantity(), 1);
            // The caller gives no price, so 1.0 has to come from the product found by its code.
            EXPECT_DOUBLE_EQ(made->UnitPrice(), 1.0);
            EXPECT_EQ(made->MemberId()->Id(), member);
            EXPECT_EQ(made->OthProdId()->Id(), ProductId("AGUA50"));
        }
    }
}

}  // namespace
