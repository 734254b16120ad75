// The rules of the sale's view models and wrappers without a server: the
// billing group's owner, what a line is offered at, the header's change
// rule, the wrappers' texts (line, total, document header with its billing
// customer and staff), the line editor's values and the picker's catalogue
// in memory (sorting, switching, search folding, the body's rows), and the
// sale over a data access in memory (payment order, lines through the engine).

#include "../framework/FrameworkTestUtil.h"
#include "DB.Schema.h"
#include "DocumenDecor.h"
#include "InvItemDecor.h"
#include "InvoiceDecor.h"
#include "SalesMemoryInvoice.h"
#include "ViewModel.Documen.h"
#include "ViewModel.DocumenItem.h"
#include "ViewModel.Invoice.CRUD.h"
#include "ViewModel.ProductSearch.h"

#include <gtest/gtest.h>

namespace {

struct TSaleObserverSpy : iObserver {
    int Updates = 0;
    void Update(TStateObj) override { ++Updates; }
};

// ---------------------------------------------------------------- sale view model

TEST(SaleViewModel, TheOwnerOfABillingGroup) {
    TObjectArena a;
    auto member = [&](qint64 aId, const char* aCode, TCustom* aBilling) {
        auto* m = a.Make<TMember>();
        m->SetId(aId);
        m->SetCustomCod(QString::fromLatin1(aCode));
        m->SetCustomIdBi(aBilling);
        return m;
    };
    auto* company = a.Make<TEnterpr>();
    company->SetId(90);
    company->SetCustomCod(QStringLiteral("E1"));
    const struct {
        const char* Name;
        std::function<void(TDBList<TCustom>&)> Fill;
        qint64 Chosen;
        bool IsOwner;
        qint64 Owner;
    } cases[] = {
        {"no group", nullptr, 5, true, 5},
        {"billed to a company", [&](TDBList<TCustom>& l) { l.Add(company); l.Add(member(5, "S5", company)); }, 5, false, 90},
        {"holder of a family", [&](TDBList<TCustom>& l) {
             TMember* h = member(7, "S7", nullptr);
             l.Add(member(8, "S8", h));
             l.Add(h);
         }, 7, true, 7},
        {"dependant of a family", [&](TDBList<TCustom>& l) {
             TMember* h = member(17, "S17", nullptr);
             l.Add(h);
             l.Add(member(18, "S18", h));
         }, 18, false, 17},
        // Sorted by code: "S2" (billed elsewhere) comes after "S10" and wins.
        {"later codes win", [&](TDBList<TCustom>& l) {
             l.Add(member(2, "S2", company));
             l.Add(member(10, "S10", nullptr));
         }, 3, false, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TDBList<TCustom> group;
        if (c.Fill) c.Fill(group);
        const TBillingGroupOwner o = TViewModelInvoiceCRUD::OwnerOfGroup(c.Fill ? &group : nullptr, c.Chosen);
        EXPECT_EQ(o.IsOwnerGroup, c.IsOwner);
        EXPECT_EQ(o.OwnerCustomId, c.Owner);
    }
}

TEST(SaleViewModel, WhatEachThingIsOfferedAt) {
    TObjectArena a;
    auto* product = a.Make<TOthProd>();
    product->SetSalePrice(9.5);
    auto* quota = a.Make<TPerPay>();
    quota->SetDebit(30);
    quota->SetCredit(10);
    quota->SetDiscountPerPay(5);
    auto* pending = a.Make<TPenProd>();
    pending->SetQuantity(3);
    pending->SetUnitPrice(2.5);
    const struct {
        const char* Name;
        TDBObject* Value;
        double Price, Quantity;
    } cases[] = {{"product", product, 9.5, 1}, {"quota", quota, 15, 1}, {"pending", pending, 2.5, 3}, {"other", a.Make<TClub>(), 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        double price = -1, quantity = -1;
        TViewModelInvoiceCRUD::PriceAndQuantityOf(c.Value, price, quantity);
        EXPECT_DOUBLE_EQ(price, c.Price);
        EXPECT_DOUBLE_EQ(quantity, c.Quantity);
    }
}

TEST(SaleViewModel, TheBillingDataOfTheMemberGoOnTheCustomerRead) {
    TObjectArena a;
    auto* onMember = a.Make<TCustom>();
    onMember->SetName(QStringLiteral("Empresa (dados do sócio)"));
    onMember->SetTaxPayerNumber(QStringLiteral("509999990"));
    onMember->SetHealthSystem(QStringLiteral("SNS1"));
    auto* pt = a.Make<TCountry>();
    pt->SetId(351);
    onMember->SetCountryId(pt);
    auto* address = a.Make<TAddress>();
    address->SetId(44);
    address->SetCity(QStringLiteral("Braga"));
    onMember->SetAddressIdBi(address);
    auto* read = a.Make<TEnterpr>();
    read->SetName(QStringLiteral("Empresa"));
    auto* other = a.Make<TCountry>();
    other->SetId(34);
    read->SetCountryId(other);
    read->SetAddressIdBi(a.Make<TAddress>());
    TViewModelInvoiceCRUD::CopyBillingData(*read, *onMember);
    EXPECT_EQ(read->Name(), QStringLiteral("Empresa (dados do sócio)"));
    EXPECT_EQ(read->TaxPayerNumber(), TNullable<QString>(QStringLiteral("509999990")));
    EXPECT_EQ(read->HealthSystem(), TNullable<QString>(QStringLiteral("SNS1")));
    EXPECT_EQ(read->CountryId()->Id(), 351);
    EXPECT_EQ(read->AddressIdBi()->Id(), 44);
    EXPECT_EQ(read->AddressIdBi()->City(), TNullable<QString>(QStringLiteral("Braga")));
}

TEST(SaleViewModel, TheTotalWithTwoDecimals) {
    TObjectArena a;
    auto* inv = a.Make<TInvoice>();
    inv->SetGrossTotal(12.5);
    TInvoiceDecor decor(inv, nullptr);
    EXPECT_EQ(decor.GrossTotalForBinding(), QStringLiteral("12,50"));
}

// ---------------------------------------------------------------- document header

TEST(DocumentHeader, TheTypeAndSeriesChangeOnlyBeforeTheSaleStarts) {
    TObjectArena a;
    auto* empty = a.Make<TInvoice>();
    auto* withCustomer = a.Make<TInvoice>();
    withCustomer->SetEntityId(a.Make<TMember>());
    auto* withLine = a.Make<TInvoice>();
    withLine->InvItemList().Add(a.Make<TInvItem>());
    auto* receipt = a.Make<TDocumen>();
    auto* receiptWithCustomer = a.Make<TDocumen>();
    receiptWithCustomer->SetEntityId(a.Make<TMember>());
    EXPECT_TRUE(TViewModelDocumen::CanChangeDocSctOrDocSett(nullptr));
    EXPECT_TRUE(TViewModelDocumen::CanChangeDocSctOrDocSett(empty));
    EXPECT_FALSE(TViewModelDocumen::CanChangeDocSctOrDocSett(withCustomer));
    EXPECT_FALSE(TViewModelDocumen::CanChangeDocSctOrDocSett(withLine));
    EXPECT_TRUE(TViewModelDocumen::CanChangeDocSctOrDocSett(receipt));
    EXPECT_FALSE(TViewModelDocumen::CanChangeDocSctOrDocSett(receiptWithCustomer));
}

class DocumentWrapper : public ::testing::Test {
protected:
    DocumentWrapper() {
        Doc = A.Make<TInvoice>();
        Doc->SetEntityName(QStringLiteral("Rui Sócio"));
        Doc->SetDocAddsId(A.Make<TDocAdds>());
        Member = A.Make<TMember>();
        Member->SetId(5);
        Doc->SetEntityId(Member);
    }
    TCustom* BilledTo(qint64 aId) {
        auto* c = A.Make<TEnterpr>();
        c->SetId(aId);
        c->SetName(QStringLiteral("Empresa Faturada"));
        Member->SetCustomIdBi(c);
        return c;
    }
    TObjectArena A;
    TInvoice* Doc;
    TMember* Member;
    TSaleObserverSpy Spy;
};

TEST_F(DocumentWrapper, TheBillingPropertiesShowAndWriteTheBillingCustomer) {
    TCustom* company = BilledTo(90);
    TDocumenDecor d(Doc, &Spy);
    EXPECT_EQ(d.EntityName(), QStringLiteral("Rui Sócio"));
    EXPECT_EQ(d.EntityNameBi(), QStringLiteral("Empresa Faturada"));
    d.setProperty("EntityNameBi", QStringLiteral("Outra, Lda"));
    EXPECT_EQ(Doc->EntityName(), TNullable<QString>(QStringLiteral("Outra, Lda")));
    EXPECT_EQ(company->Name(), QStringLiteral("Outra, Lda"));
    EXPECT_EQ(Spy.Updates, 1);
    // A city on a document and a billing customer without addresses: both made.
    d.SetCity(QStringLiteral("Faro"));
    ASSERT_NE(Doc->DocAddsId()->AddressIdBi(), nullptr);
    EXPECT_EQ(Doc->DocAddsId()->AddressIdBi()->Id(), 0);
    EXPECT_EQ(d.AddressDetail(), QString());
    ASSERT_NE(company->AddressIdBi(), nullptr);
    EXPECT_EQ(company->AddressIdBi()->City(), TNullable<QString>(QStringLiteral("Faro")));
    EXPECT_EQ(d.CityBi(), QStringLiteral("Faro"));
}

TEST_F(DocumentWrapper, AMemberBilledToItselfReadsAndWritesTheDocumentOnly) {
    TCustom* self = BilledTo(5);
    TDocumenDecor d(Doc, &Spy);
    EXPECT_EQ(d.EntityNameBi(), QStringLiteral("Rui Sócio"));
    d.SetTaxRegistrationNr(QString());
    EXPECT_EQ(Doc->TaxRegistrationNr(), TNullable<QString>(QString())) << "empty, not null";
    EXPECT_TRUE(self->TaxPayerNumber().IsNull());
}

TEST_F(DocumentWrapper, TheStaffOfAMemberOrOfTheLines) {
    auto* line = A.Make<TInvItem>();
    auto* trainer = A.Make<TTrainer>();
    trainer->SetId(33);
    trainer->SetName(QStringLiteral("Ana Treinadora"));
    line->SetTrainerId(trainer);
    Doc->InvItemList().Add(line);
    TDocumenDecor d(Doc, &Spy);
    EXPECT_EQ(d.TrainerId(), 0) << "a member without trainer: the lines are not asked";
    d.SetTrainerId(44);
    ASSERT_NE(Member->TrainerId(), nullptr);
    EXPECT_EQ(d.TrainerId(), 44);
    EXPECT_EQ(Spy.Updates, 1);

    auto* company = A.Make<TEnterpr>();
    Doc->SetEntityId(company);
    EXPECT_EQ(d.TrainerId(), 33);
    EXPECT_EQ(d.TrainerName(), QStringLiteral("Ana Treinadora"));
    d.SetTrainerId(55);
    EXPECT_EQ(d.TrainerId(), 33) << "a company customer's staff are not written";
    EXPECT_EQ(Spy.Updates, 1);
}

TEST_F(DocumentWrapper, PlainFieldsCountryAndJoinedTexts) {
    auto* sct = A.Make<TDocSct>();
    sct->SetDescription(QStringLiteral("Série Centro"));
    auto* sett = A.Make<TDocSett>();
    sett->SetName(QStringLiteral("Fatura-recibo"));
    Doc->SetDocSctId(sct);
    Doc->SetDocSettId(sett);
    Doc->SetDocumentDate(TDateTime::FromDate(2026, 5, 4));
    Doc->SetDocAddsId(nullptr);
    TDocumenDecor d(Doc, &Spy);
    EXPECT_EQ(d.SettDescripAndDocSct(), QStringLiteral("Fatura-recibo / Série Centro"));
    EXPECT_EQ(d.DocSctAndSettDescrip(), QStringLiteral("Série Centro | Fatura-recibo"));
    EXPECT_EQ(d.DocumentDateForBinding(), QStringLiteral("04-05-2026"));
    EXPECT_EQ(d.CountryNameE(), QString());
    d.SetDocumentNr(12);
    d.SetStatusId(2);
    EXPECT_EQ(Doc->DocumentNr(), 12);
    EXPECT_EQ(Spy.Updates, 0) << "plain fields say nothing";
    d.SetCountryCodeE(QStringLiteral("PT"));
    d.SetCountryNameE(QStringLiteral("Portugal"));
    EXPECT_EQ(d.CountryNameE(), QStringLiteral("PT - Portugal"));
    // A document without its additional data gets one for the address.
    d.SetPostalCode(QStringLiteral("1000-001"));
    ASSERT_NE(Doc->DocAddsId(), nullptr);
    EXPECT_EQ(d.PostalCode(), QStringLiteral("1000-001"));
}

// ---------------------------------------------------------------- line wrapper and editor

TEST(DocumentItem, TheLineTextsByPriceMode) {
    TObjectArena a;
    auto* line = a.Make<TInvItem>();
    line->SetDescription(QStringLiteral("Toalha"));
    line->SetQuantity(2);
    line->SetUnitPrice(12.5);
    line->SetUnitPriceWithTax(15.375);
    line->SetNetTotal(25);
    line->SetAmountTotal(30.75);
    line->SetDescription2(QStringLiteral("Azul"));
    TInvItemDecor net(line, 0, nullptr);
    EXPECT_EQ(net.QuantityUnitPrice(), QStringLiteral("12,50 x 2,00"));
    EXPECT_EQ(net.TotalItem(), QStringLiteral("25,00"));
    EXPECT_EQ(net.DetailForBinding(), QStringLiteral("Azul"));
    TInvItemDecor gross(line, 1, nullptr);
    EXPECT_EQ(gross.QuantityUnitPrice(), QStringLiteral("15,38 x 2,00"));
    EXPECT_EQ(gross.TotalItem(), QStringLiteral("30,75"));
    for (int month : {5, 6}) {
        auto* link = a.Make<TItemPP>();
        link->SetBeginDate(TDateTime::FromDate(2026, month, 1));
        link->SetEndDate(TDateTime::FromDate(2026, month, 30));
        link->SetCustomCod(QStringLiteral("S%1").arg(month));
        line->ItemPPList().Add(link);
    }
    EXPECT_TRUE(gross.DetailForBinding().endsWith(QStringLiteral(" > S6"))) << gross.DetailForBinding().toStdString();
    EXPECT_TRUE(gross.DetailForBinding().contains(QStringLiteral("2026"))) << gross.DetailForBinding().toStdString();
    EXPECT_EQ(gross.CustomCod(), QStringLiteral("S6"));
}

TEST(DocumentItem, TheEditorsValuesAndItsRules) {
    TObjectArena a;
    auto* product = a.Make<TOthProd>();
    product->SetDescription2(QStringLiteral("Do catálogo"));
    auto* line = a.Make<TInvItem>();
    line->SetId(12);
    line->SetProductId(product);
    line->SetDescription2(QStringLiteral("Escrito na venda"));
    line->SetQuantity(1);
    line->SetUnitPriceWithTax(9.5);
    TViewModelDocumenItem vm;
    vm.SetInvItem(line, 1);
    EXPECT_TRUE(vm.CanEdit());
    const auto open = vm.OpenEditor();
    EXPECT_DOUBLE_EQ(open.Price, 9.5);
    EXPECT_EQ(open.Detail, QStringLiteral("Do catálogo")) << "an other product's line opens on its product's detail";
    EXPECT_EQ(line->Description2(), TNullable<QString>(QStringLiteral("Do catálogo")));
    TInvItem* values = vm.EditedLine(8.125, 2.125, 10.005);
    EXPECT_EQ(values->Id(), 12);
    EXPECT_DOUBLE_EQ(values->Quantity(), 2.12) << "ties to even";
    EXPECT_DOUBLE_EQ(values->UnitPriceWithTax(), 8.12);
    EXPECT_DOUBLE_EQ(line->Quantity(), 1) << "the line itself waits for the engine";
    line->SetPenProdId(a.Make<TPenProd>());
    EXPECT_FALSE(vm.CanEdit()) << "a line that settles a pending product";
}

// ---------------------------------------------------------------- product picker

class PickerCatalogue : public ::testing::Test {
protected:
    TProdGT* Type(qint64 aId, const char* aName) {
        auto* t = A.Make<TProdGT>();
        t->SetId(aId);
        t->SetDescription(QString::fromUtf8(aName));
        return t;
    }
    TProdGrp* Group(qint64 aId, const char* aName, TProdGT* aType) {
        auto* g = A.Make<TProdGrp>();
        g->SetId(aId);
        g->SetDescription(QString::fromUtf8(aName));
        g->SetProdGTId(aType);
        return g;
    }
    void Product(qint64 aId, const char* aName, TProdGrp* aGroup) {
        auto* p = A.Make<TOthProd>();
        p->SetId(aId);
        p->SetDescription(QString::fromUtf8(aName));
        p->SetSalePrice(1.5);
        p->SetProdGrpId(aGroup);
        List.Add(p);
    }
    TObjectArena A;
    TDBList<TOthProd> List;
};

TEST_F(PickerCatalogue, TypesAndGroupsSortedProductsAsServed) {
    TProdGT* shop = Type(1, "Loja");
    TProdGT* bar = Type(2, "Bar");
    TProdGT* barToo = Type(3, "Bar");
    TProdGrp* drinks = Group(10, "Bebidas", bar);
    TProdGrp* bars = Group(11, "Barras", bar);
    Product(100, "Água", drinks);
    Product(101, "T-shirt", Group(12, "Vestuário", shop));
    Product(102, "Isotónica", drinks);
    Product(103, "Barra", bars);
    Product(104, "Sumo", Group(13, "Sumos", barToo));
    TViewModelProductSearch vm;
    vm.SetCatalogue(nullptr, &List);
    auto texts = [](const QList<TEnumForBinding>& l) {
        QStringList t;
        for (const auto& e : l) t << QStringLiteral("%1 %2").arg(e.Id()).arg(e.Description());
        return t;
    };
    EXPECT_EQ(texts(vm.ProdGTList()), (QStringList{"2 Bar", "3 Bar", "1 Loja"})) << "by text, then by key";
    EXPECT_EQ(texts(vm.ProdGrpList()), (QStringList{"11 Barras", "10 Bebidas"}));
    EXPECT_EQ(texts(vm.ProdList()), (QStringList{"103 Barra"}));
    vm.LoadProd(10);
    EXPECT_EQ(texts(vm.ProdList()), (QStringList{"100 Água", "102 Isotónica"})) << "in the server's order";
    EXPECT_EQ(vm.ProdList().value(0).IdString(), QStringLiteral("1.5"));
    vm.LoadGrp(1);
    EXPECT_EQ(texts(vm.ProdGrpList()), (QStringList{"12 Vestuário"}));
    EXPECT_EQ(TViewModelProductSearch::IndexOfId(12, vm.ProdGrpList()), 0);
    EXPECT_EQ(TViewModelProductSearch::IndexOfId(99, vm.ProdGrpList()), -1);
    EXPECT_EQ(vm.OthProdForAdvanceSearchList().size(), 5);
}

TEST_F(PickerCatalogue, AnEmptyCatalogueLoadsNothing) {
    TViewModelProductSearch vm;
    vm.SetCatalogue(nullptr, &List);
    EXPECT_TRUE(vm.IsLoaded());
    EXPECT_TRUE(vm.ProdGTList().isEmpty());
    EXPECT_TRUE(vm.ProdList().isEmpty());
}

TEST(ProductPicker, SearchFoldingAndBodyRows) {
    EXPECT_TRUE(TViewModelProductSearch::Matches(QStringLiteral("Água 50cl"), QStringLiteral("agua")));
    EXPECT_TRUE(TViewModelProductSearch::Matches(QStringLiteral("Bebida isotónica"), QStringLiteral("ISOTON")));
    EXPECT_TRUE(TViewModelProductSearch::Matches(QStringLiteral("Toalha"), QString()));
    EXPECT_FALSE(TViewModelProductSearch::Matches(QStringLiteral("Toalha"), QStringLiteral("água")));
    const struct {
        int Buttons, Width, Height;
    } rows[] = {{20, 600, 448}, {0, 600, 112}, {1, 600, 112}, {5, 560, 112}, {6, 560, 224}, {3, 0, 112}};
    for (const auto& r : rows)
        EXPECT_EQ(TViewModelProductSearch::BodyHeight(r.Buttons, r.Width), r.Height) << r.Buttons << " in " << r.Width;
}

TEST(ProductPicker, WithoutAReceiverNothingIsRead) {
    TViewModelProductSearch vm;
    vm.PickProduct(1);
    vm.PickProductByCode(QStringLiteral("X"), 1);
    EXPECT_EQ(vm.PendingPicks(), 0);
    EXPECT_FALSE(vm.Tasks().IsBusy());
}

}  // namespace

// ---------------------------------------------------------------- the sale over a data access in memory

namespace {

class SaleOverMemory : public ::testing::Test {
protected:
    void SetUp() override {
        // No club to read from a server: the sale takes the series' club.
        auto& s = TSysVarSettingsVantor::GetInstance();
        FClub = s.ClubId();
        s.SetClubId(0);
        Data = std::make_shared<SalesTest::TMemoryInvoice>();
        Vat = Data->Builder.Tax(1, 23);
        auto* receipt = Data->Make<TPaySeCu>(50);
        receipt->SetAccountMovementId(1);
        auto* type = Data->Type<TInvSeCu>(40, QStringLiteral("FR"), 0);
        type->SetVATIncluded(1);
        type->SetPaySettId(receipt);
        VM = std::make_unique<TViewModelInvoiceCRUD>(nullptr, [this] { return std::static_pointer_cast<iInvoice>(Data); });
        QString error = QStringLiteral("never");
        VM->NewInvoice(30, 40, [&](const QString& e) { error = e; });
        ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return error != QStringLiteral("never"); }));
        ASSERT_EQ(error, QString());
    }
    void TearDown() override { TSysVarSettingsVantor::GetInstance().SetClubId(FClub); }

    TOthProd* Product(qint64 aId, double aPrice) {
        auto* p = Data->Make<TOthProd>(aId);
        p->SetProductCode(QStringLiteral("P%1").arg(aId));
        p->SetSalePrice(aPrice);
        p->SetPriceWithTax(1);
        p->SetTaxId(Vat);
        auto* sold = Data->Make<TProdClu>(aId);
        sold->SetClubId(Data->SeriesClub);
        p->ProdCluList().Add(sold);
        return p;
    }

    int FClub = 0;
    std::shared_ptr<SalesTest::TMemoryInvoice> Data;
    TTax* Vat = nullptr;
    std::unique_ptr<TViewModelInvoiceCRUD> VM;
};

TEST_F(SaleOverMemory, AMovementTakesTheMechanismAccountAmountAndSignInThatOrder) {
    VM->AddObject(Product(1, 12.5));
    VM->AddObject(Product(2, 7.5));
    EXPECT_DOUBLE_EQ(VM->Invoice()->GrossTotal(), 20);
    EXPECT_EQ(VM->AccountMovement(), 1) << "the sign of the type's payment setting";
    Data->Mechs[7] = Data->Make<TPayMech>(7);
    Data->Accounts[9] = Data->Make<TAccCash>(9);
    TAccMov* m = VM->AddAccCashMov(Data->Mechs[7], Data->Accounts[9]);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->PayMechId()->Id(), 7);
    EXPECT_EQ(m->AccountId()->Id(), 9);
    EXPECT_DOUBLE_EQ(m->Credit(), 20) << "a sale books what comes in";
    EXPECT_DOUBLE_EQ(m->Debit(), 0);
    VM->ClearPayMech();
    EXPECT_TRUE(VM->AccMovList()->IsEmpty());
}

TEST_F(SaleOverMemory, LinesAreAddedEditedAndRemovedThroughTheEngine) {
    VM->AddObject(Product(1, 12.5));
    TInvItem* line = VM->Invoice()->InvItemList().At(0);
    TOthProd* elsewhere = Product(2, 3);
    elsewhere->ProdCluList().Clear();
    EXPECT_THROW(VM->AddObject(elsewhere), EDocumentError) << "the club is checked";
    EXPECT_EQ(VM->Invoice()->InvItemList().Count(), 1);
    TObjectArena a;
    auto* values = a.Make<TInvItem>();
    values->SetLineNumber(0);
    values->SetQuantity(2);
    values->SetUnitPriceWithTax(10);
    EXPECT_EQ(VM->EditObject(values), line);
    EXPECT_DOUBLE_EQ(VM->Invoice()->GrossTotal(), 20);
    EXPECT_EQ(VM->InvoiceDecor()->GrossTotalForBinding(), QStringLiteral("20,00"));
    VM->RemoveObject(line);
    EXPECT_TRUE(VM->Invoice()->InvItemList().IsEmpty());
}

}  // namespace
