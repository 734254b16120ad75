// The first sale against the stand-in: a sale in the demo series for a
// member billed to a company, products by button (with the products sold
// with it), by description and by code, a quota and a pending product, an
// edit and a removal, saved through the engine: stored with the billing
// customer and its lines. An open invoice then shows in the customer's
// balance. The catalogue read for the picker.

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"
#include "ViewModel.Invoice.CRUD.h"
#include "ViewModel.ProductSearch.h"

#include "DB.Client.CurAcct.h"
#include "DB.Client.DocSct.h"
#include "DB.Client.Invoice.h"
#include "DB.Schema.h"
#include "Server.SalesKit.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

class SalesFirstSale : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        // The demo company of the suites is small: the sale's customers are added here.
        RunOnServer([](TVantorService& s) {
            TServerStore& store = s.Store();
            // The customers are seeded in one transaction, and it is committed before a test looks
            // them up with Key or sells to them.
            store.Begin();
            SalesKit::SeedSaleCustomers(store);
            store.Commit();
        });
        // ClubId() can be null, so it is tested before its Id is read. The loop does not stop at a
        // match: with several matching series the last one is kept.
        const auto series = FSeries.GetAll(-1);
        // The club's series that offers the sales types (registered with the tax authority).
        for (TDocSct* s : *series)
            if (s->ClubId() && s->ClubId()->Id() == TSysVarSettingsVantor::GetInstance().ClubId() &&
                s->SectionCode() == QStringLiteral("C1"))
                SeriesId = qint32(s->Id());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with the 0
        // that means no series was found.
        ASSERT_NE(SeriesId, 0);
    }

    // A key of the demo data by an SQL query of the stand-in's store.
    static qint64 Key(const QString& aSql) {
        // Stays 0 when the query gives no row, which is why callers assert a key greater than 0.
        // Only the first column of the first row is read. The lambda writes to this local by
        // reference, so RunOnServer has to have run it by the time it returns.
        qint64 key = 0;
        RunOnServer([&](TVantorService& s) {
            QSqlQuery& q = s.Store().Run(aSql);
            if (q.next()) key = q.value(0).toLongLong();
            // The query is a reference obtained from the store, so it is finished here to release
            // its result set once the value is copied out.
            q.finish();
        });
        return key;
    }
    static qint64 CustomerByCode(const char* aCode) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = '%1'").arg(QString::fromLatin1(aCode)));
    }
    static qint64 ProductByCode(const char* aCode) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = '%1'").arg(QString::fromLatin1(aCode)));
    }

    // Runs a step of the view model and waits for its answer; the refusal's text.
    static QString Step(const std::function<void(TViewModelInvoiceCRUD::TDoneProc)>& aStep) {
        bool done = false;
        QString error;
        // The callback writes to locals of this function, so the wait below must stay in the same
        // scope.
        aStep([&](const QString& aError) {
            done = true;
            error = aError;
        });
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. On a timeout the
        // returned text is still empty, as for an accepted step; the failure recorded here tells
        // the two apart.
        EXPECT_TRUE(WaitUntil([&] { return done; }, 20000));
        return error;
    }

    // Gives one entry per line in document order, so the size of the list is also the number of
    // lines.
    QStringList Codes(const TViewModelInvoiceCRUD& aVM) const {
        QStringList codes;
        for (const TInvItem* line : aVM.Invoice()->InvItemList()) codes << line->ProductCode().ValueOrDefault();
        return codes;
    }

    TDBClientDocSct FSeries;
    qint32 SeriesId = 0;
};

// The steps build on one document: the positions 3, 4 and 6 used further down hold only for the
// picks, quota and pending product added in this order.
TEST_F(SalesFirstSale, AMemberBilledToACompanyBuysAndTheDocumentIsTheCompanys) {
    TViewModelInvoiceCRUD vm;
    EXPECT_EQ(Step([&](auto done) { vm.NewInvoice(SeriesId, -1, done); }), QString());
    ASSERT_NE(vm.Invoice(), nullptr);
    EXPECT_EQ(vm.Invoice()->DocSettId()->Id(), -1) << "the invoice-receipt";
    EXPECT_EQ(vm.Invoice()->VATIncluded(), 1);
    EXPECT_EQ(vm.AccountMovement(), 1);

    const qint64 member = CustomerByCode("V00001");
    const qint64 company = CustomerByCode("E0001");
    ASSERT_GT(member, 0);
    ASSERT_GT(company, 0);
    // Choosing the member leaves the member as the document's entity and sets the company as the
    // owner. The company becomes the entity only in the stored invoice, checked at the end.
    EXPECT_EQ(Step([&](auto done) { vm.AddEntityToInvoice(member, done); }), QString());
    ASSERT_NE(vm.Invoice()->EntityId(), nullptr);
    EXPECT_EQ(vm.Invoice()->EntityId()->Id(), member);
    EXPECT_FALSE(vm.IsOwnerGroup()) << "billed to the company";
    EXPECT_EQ(vm.OwnerCustomId(), company);
    ASSERT_NE(vm.CustomBiGroupList(), nullptr);
    EXPECT_EQ(vm.CustomBiGroupList()->Count(), 2) << "the company, then the member billed to it";

    // The picker: a button with its two products, a description, a code.
    TViewModelProductSearch picker;
    // Links the picker to the view model, so that accepted picks become lines of vm's invoice.
    // Declared after vm, the picker is destroyed before it.
    picker.SetProductLaunch(&vm);
    QStringList said;
    QObject::connect(&picker, &TViewModelProductSearch::Information, [&](const QString& t) { said << t; });
    // Five picks go out without waiting in between. TSHIRT brings TOALHA and AGUA50 with it,
    // ISOT33 comes alone, and the padded code still finds AGUA50, which gets a second line of its
    // own. The unknown code and the disabled GARRAFA add a message each and no line, which makes
    // five lines.
    picker.PickProduct(ProductByCode("TSHIRT"));
    picker.PickProductOnly(ProductByCode("ISOT33"));
    picker.PickProductByCode(QStringLiteral("  AGUA50 "), TSysVarSettingsVantor::GetInstance().ClubId());
    picker.PickProductByCode(QStringLiteral("NAOEXISTE"), TSysVarSettingsVantor::GetInstance().ClubId());
    picker.PickProductOnly(ProductByCode("GARRAFA"));
    ASSERT_TRUE(WaitUntil([&] { return picker.PendingPicks() == 0; }, 20000));
    EXPECT_EQ(Codes(vm), (QStringList{"TSHIRT", "TOALHA", "AGUA50", "ISOT33", "AGUA50"})) << "in the order of the picks";
    EXPECT_EQ(said, (QStringList{TViewModelProductSearch::NoCodeText, TViewModelProductSearch::InactiveText}));
    // A product the club does not sell.
    picker.PickProductOnly(ProductByCode("CADEADO"));
    ASSERT_TRUE(WaitUntil([&] { return picker.PendingPicks() == 0; }, 20000));
    // Index 2 is the third message, after the two checked above. value() gives an empty string if
    // it is absent, so the test fails here without an out-of-range access.
    EXPECT_EQ(said.value(2), QStringLiteral("Produto não disponível para venda neste clube."));
    EXPECT_EQ(vm.Invoice()->InvItemList().Count(), 5);

    // The member's quota and pending product.
    const qint64 quota = Key(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = %1").arg(member));
    const qint64 pending = Key(QStringLiteral("SELECT \"Id\" FROM \"PenProd\" WHERE \"MemberId\" = %1").arg(member));
    ASSERT_GT(quota, 0);
    ASSERT_GT(pending, 0);
    EXPECT_EQ(Step([&](auto done) { vm.AddQuota(quota, done); }), QString());
    EXPECT_EQ(Step([&](auto done) { vm.AddQuota(quota, done); }), QString()) << "the same quota again: nothing";
    EXPECT_EQ(Step([&](auto done) { vm.AddPendingProduct(pending, done); }), QString());
    // Five picked lines, one quota and one pending product. The repeated quota also answers
    // without an error but adds no line. Fatal, because At(6) below needs the seventh line.
    ASSERT_EQ(vm.Invoice()->InvItemList().Count(), 7);
    EXPECT_EQ(vm.GetPerPayIdList(), QList<qint64>{quota});
    const TInvItem* pendingLine = vm.Invoice()->InvItemList().At(6);
    EXPECT_DOUBLE_EQ(pendingLine->Quantity(), 3);
    EXPECT_DOUBLE_EQ(pendingLine->UnitPriceWithTax(), 2.5);

    // Edit the isotonic drink to two units, remove the second water.
    TObjectArena arena;
    auto* values = arena.Make<TInvItem>();
    // Line numbers count from 0 here, as At() does: 3 is ISOT33, after TSHIRT, TOALHA and the
    // first AGUA50. This object only carries the new values; the number tells EditObject which
    // line to change.
    values->SetLineNumber(3);
    values->SetQuantity(2);
    values->SetUnitPriceWithTax(2.2);
    ASSERT_NE(vm.EditObject(values), nullptr);
    // Done after the edit, since removing position 4 moves the quota and the pending product up to
    // 4 and 5.
    vm.RemoveObject(vm.Invoice()->InvItemList().At(4));
    EXPECT_EQ(Codes(vm).size(), 6);
    // T-shirt 15 + towel 9.5 + water 1 + 2 x 2.2 + quota 39.9 + 3 x 2.5
    EXPECT_NEAR(vm.Invoice()->GrossTotal(), 15 + 9.5 + 1 + 4.4 + 39.9 + 7.5, 0.001);
    // 77.3, taken before saving so that the stored document can be compared with what the view
    // model showed.
    const double total = vm.Invoice()->GrossTotal();

    TViewModelInvoiceCRUD::TSaveOutcome saved;
    bool done = false;
    vm.SaveInvoice(TSysVarSettingsVantor::GetInstance().CompanyId(), false, true, [&](const auto& aOut) {
        saved = aOut;
        done = true;
    });
    ASSERT_TRUE(WaitUntil([&] { return done; }, 20000));
    ASSERT_TRUE(saved.Success) << saved.Message.toStdString();
    ASSERT_GT(saved.InvoiceId, 0);

    // Reads the invoice back through a separate client, so the checks below see what was stored
    // and not the view model's own copy.
    TDBClientInvoice reader;
    TInvoice* stored = reader.Get(saved.InvoiceId);
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored->EntityId(), nullptr);
    EXPECT_EQ(stored->EntityId()->Id(), company) << "issued to the billing customer";
    EXPECT_EQ(stored->InvItemList().Count(), 6);
    EXPECT_NEAR(stored->GrossTotal(), total, 0.001);
    // An invoice-receipt settles at once: no balance.
    EXPECT_DOUBLE_EQ(TDBClientCurAcct().GetEntityBalance(qint32(company)), 0.0);
}

// Follows one customer's balance from 0 to 34.9 after the sale and back to 0 after the
// cancellation, using a document type that is not settled on issue.
TEST_F(SalesFirstSale, AnOpenInvoiceIsOwedUntilItIsCancelled) {
    const qint64 invoiceType = Key(QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = 'FT'"));
    const qint64 customer = CustomerByCode("V00002");
    ASSERT_GT(invoiceType, 0);
    TViewModelInvoiceCRUD vm;
    ASSERT_EQ(Step([&](auto done) { vm.NewInvoice(SeriesId, qint32(invoiceType), done); }), QString());
    ASSERT_EQ(Step([&](auto done) { vm.AddEntityToInvoice(customer, done); }), QString());
    EXPECT_TRUE(vm.IsOwnerGroup()) << "the holder of its family";
    EXPECT_EQ(vm.CustomBiGroupList()->Count(), 3);
    // The starting point: with nothing owed before, the 34.9 found later comes from this sale
    // alone.
    EXPECT_DOUBLE_EQ(vm.EntityBalance(), 0.0);
    TViewModelProductSearch picker;
    picker.SetProductLaunch(&vm);
    picker.PickProductOnly(ProductByCode("WHEY1KG"));
    ASSERT_TRUE(WaitUntil([&] { return picker.PendingPicks() == 0; }, 20000));
    ASSERT_EQ(vm.Invoice()->InvItemList().Count(), 1);

    TViewModelInvoiceCRUD::TSaveOutcome saved;
    bool done = false;
    vm.SaveInvoice(TSysVarSettingsVantor::GetInstance().CompanyId(), false, true, [&](const auto& aOut) {
        saved = aOut;
        done = true;
    });
    ASSERT_TRUE(WaitUntil([&] { return done; }, 20000));
    ASSERT_TRUE(saved.Success) << saved.Message.toStdString();
    EXPECT_DOUBLE_EQ(TDBClientCurAcct().GetEntityBalance(qint32(customer)), 34.9);
    // The same balance is checked again through the view model, which loads it anew before
    // EntityBalance is read.
    EXPECT_EQ(Step([&](auto done2) { vm.LoadBalanceByEntity(customer, done2); }), QString());
    EXPECT_DOUBLE_EQ(vm.EntityBalance(), 34.9);

    // Still true from the save. Without the reset the wait below would end at once and the checks
    // would read the outcome of the save.
    done = false;
    vm.CancelInvoice(TSysVarSettingsVantor::GetInstance().CompanyId(), saved.InvoiceId, QStringLiteral("Engano"),
                     [&](const auto& aOut) {
                         saved = aOut;
                         done = true;
                     });
    ASSERT_TRUE(WaitUntil([&] { return done; }, 20000));
    EXPECT_TRUE(saved.Success) << saved.Message.toStdString();
    EXPECT_DOUBLE_EQ(TDBClientCurAcct().GetEntityBalance(qint32(customer)), 0.0) << "a cancelled document owes nothing";
}

TEST_F(SalesFirstSale, TheCatalogueOfTheClubIsItsEnabledProductsWhole) {
    TViewModelProductSearch picker;
    // A marker that is not empty: if the callback never ran, the comparison with an empty string
    // would fail instead of passing unnoticed.
    QString error = QStringLiteral("never");
    picker.GetAllOthProd(TSysVarSettingsVantor::GetInstance().ClubId(), [&](const QString& e) { error = e; });
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(error, QString());
    QStringList types;
    for (const TEnumForBinding& t : picker.ProdGTList()) types << t.Description();
    EXPECT_EQ(types, (QStringList{"Bar", "Loja"})) << "sorted; plans are not other products";
    QStringList names;
    // The list holds product codes, despite its name. Two sold products must be present and two
    // excluded ones absent, so other products in the demo data do not disturb the test.
    for (const auto& c : picker.OthProdForAdvanceSearchList()) names << c.ProductCode;
    EXPECT_TRUE(names.contains(QStringLiteral("TSHIRT")));
    EXPECT_TRUE(names.contains(QStringLiteral("AGUA50")));
    EXPECT_FALSE(names.contains(QStringLiteral("GARRAFA"))) << "disabled";
    EXPECT_FALSE(names.contains(QStringLiteral("CADEADO"))) << "sold in the other club only";
}

TEST_F(SalesFirstSale, AGetOfAnUnknownDocumentKeepsTheCurrentOne) {
    TViewModelInvoiceCRUD vm;
    ASSERT_EQ(Step([&](auto done) { vm.NewInvoice(SeriesId, -1, done); }), QString());
    TInvoice* current = vm.Invoice();
    TDBList<TAccMov>* movements = vm.AccMovList();
    bool done = false;
    // Starts as a valid pointer, so the null expected below can only come from the callback.
    TInvoice* got = current;
    vm.GetInvoice(987654, [&](TInvoice* aInvoice) {
        got = aInvoice;
        done = true;
    });
    ASSERT_TRUE(WaitUntil([&] { return done; }, 20000));
    EXPECT_EQ(got, nullptr);
    // Compares pointers: the very same invoice object must still be in place, not an equal one
    // loaded again. The same goes for the movement list.
    EXPECT_EQ(vm.Invoice(), current);
    EXPECT_EQ(vm.AccMovList(), movements);
    // A series that does not exist: said, and the document stays.
    EXPECT_EQ(Step([&](auto d) { vm.NewInvoice(987654, -1, d); }), QStringLiteral("Sector ou Documento não definidos."));
    // A refused NewInvoice must not replace or clear the open document either.
    EXPECT_EQ(vm.Invoice(), current);
}

}  // namespace
