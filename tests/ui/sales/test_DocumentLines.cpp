// The engine's customer and line operations over an in-memory data access:
// positions and renumbering, the quota rules by state and amount, duplicate
// quotas, member discounts, debit items, the club rules per kind of thing
// sold, quantities, the customer of a started document, supplier and
// credit-note lines, edits all or nothing. Every refusal leaves the
// document's JSON as it was.

#include "DB.JsonSerializer.h"
#include "Document.Invoice.h"
#include "SalesMemoryInvoice.h"

#include <gtest/gtest.h>

namespace {

using SalesTest::TMemoryInvoice;

// Turns the whole invoice into JSON text. Two equal texts taken before and after a call are how
// these tests show that nothing changed, so the check reaches as far as what the serializer
// writes.
QByteArray DocumentLinesJson(const TInvoice& aInvoice) { return TDBJsonSerializer().ToJson(&aInvoice).Text(); }

// googletest builds a new fixture for every test and every parameter case, so the counters, the
// event lists and the in-memory data start afresh. Tests work mostly on Sale and make a second
// document through NewDocument when they need one.
class DocumentLines : public ::testing::Test {
protected:
    DocumentLines() : Data(std::make_shared<TMemoryInvoice>()), Engine(Data) {
        // The tax comes first because Product and Quota hand Vat to what they build. The type with
        // id 40 must likewise exist before NewDocument prepares an invoice with that id.
        Vat = Data->Builder.Tax(1, 23);
        Type = Data->Type<TInvSeCu>(40, QStringLiteral("FR"), 0);
        // Prices given to the engine include tax under this type: 12.3 at 23 percent gives a net
        // unit price of 10.
        Type->SetVATIncluded(1);
        Sale = NewDocument();
        // Records the abort flag as the engine passes it and leaves it alone, so BeforeAdd gets
        // one entry per event and shows what the engine had already decided.
        Engine.SetOnBeforeAddItemToInvoice([this](TInvoice&, TDBObject*&, bool& aAbort, QString, TDocumentInvoice*) {
            BeforeAdd << aAbort;
        });
        Engine.SetOnAfterAddEntityToInvoice([this](TInvoice&, TEntity*& aValue, TDocumentInvoice*) { EntityEvents << aValue; });
    }

    // Prepares an empty invoice with the ids 30 and 40 and no customer. The arena makes the object
    // and nothing here deletes it. It does not touch Sale, so a test that wants the new document
    // as its subject assigns it.
    TInvoice* NewDocument() {
        TInvoice* inv = Data->Arena.Make<TInvoice>();
        Engine.PrepareNewInvoice(*inv, 30, 40, nullptr);
        return inv;
    }

    template <typename T>
    T* Make(qint64 aId) {
        return Data->Make<T>(aId);
    }

    // A product sold in the clubs given (none: an empty club list).
    TOthProd* Product(qint64 aId, double aPrice, std::initializer_list<TClub*> aClubs = {}) {
        auto* p = Make<TOthProd>(aId);
        p->SetProductCode(QStringLiteral("P%1").arg(aId));
        p->SetDescription(QStringLiteral("Produto %1").arg(aId));
        p->SetSalePrice(aPrice);
        p->SetPriceWithTax(1);
        p->SetEnabled(1);
        p->SetCustomerDiscount(1);
        p->SetTaxId(Vat);
        for (TClub* c : aClubs) {
            // The link's id is built from both ids: product 2 in a club with id 5 gets 25. Ids
            // stay distinct as long as the club ids are below 10.
            auto* pc = Make<TProdClu>(aId * 10 + c->Id());
            pc->SetClubId(c);
            pc->SetProductId(p);
            p->ProdCluList().Add(pc);
        }
        return p;
    }
    // A product linked to the series club, so it passes the club check and a test can look at
    // something else.
    TOthProd* Sold(qint64 aId, double aPrice) { return Product(aId, aPrice, {Data->SeriesClub}); }

    TMember* Member(const QString& aCode, TClub* aClub) {
        // Ids run 500, 501 and so on, so several members in one test stay different objects with
        // different ids. The code given is what later shows up as the document's EntityCode.
        auto* m = Make<TMember>(500 + Members++);
        m->SetName(QStringLiteral("Sócio ") + aCode);
        m->SetCustomCod(aCode);
        m->SetClubId(aClub);
        return m;
    }

    // Builds a quota with its own plan, and a link that puts the plan in the series club. What is
    // pending is debit less credit less discount: 30, 10 and 5 leave 15. State 0 is the one the
    // rules accept.
    TPerPay* Quota(double aDebit, double aCredit = 0, double aDiscount = 0, qint64 aState = 0, TMember* aMember = nullptr) {
        auto* plan = Make<TPerProd>(900 + Quotas);
        plan->SetProductCode(QStringLiteral("LIVRE"));
        plan->SetDescription(QStringLiteral("Mensalidade"));
        plan->SetTaxId(Vat);
        plan->SetCustomerDiscount(1);
        auto* pc = Make<TProdClu>(9900 + Quotas);
        pc->SetClubId(Data->SeriesClub);
        plan->ProdCluList().Add(pc);
        // The counter moves here, at its last use, so plan, link and quota share one offset: 900,
        // 9900 and 700 for the first, 901, 9901 and 701 for the next.
        auto* q = Make<TPerPay>(700 + Quotas++);
        q->SetDebit(aDebit);
        q->SetCredit(aCredit);
        q->SetDiscountPerPay(aDiscount);
        q->SetPPStateId(aState);
        q->SetBeginDate(TDateTime::FromDate(2026, 5, 1));
        q->SetEndDate(TDateTime::FromDate(2026, 5, 31));
        // Without a member given, a new one with code S1 is made for each quota. That code is the
        // prefix expected in the debit item refusals.
        q->SetMemberId(aMember ? aMember : Member(QStringLiteral("S1"), Data->SeriesClub));
        q->SetPerProdId(plan);
        return q;
    }

    // The engine takes the index by reference and writes back where the line landed, so the local
    // copy is returned. Passing false for aClub turns the club check off.
    qint32 Add(TDBObject* aValue, double aPrice, double aQuantity = 1, qint32 aIndex = 0, bool aClub = true) {
        Engine.AddItemToInvoice(*Sale, aValue, aIndex, aPrice, aQuantity, QString(), aClub);
        return aIndex;
    }

    // The refusal's text; the document must be as it was.
    QString Refusal(const std::function<void()>& aOperation) {
        // The snapshot must be taken before the operation runs. It watches Sale alone, so tests
        // that refuse on another document compare or count for themselves.
        const QByteArray before = DocumentLinesJson(*Sale);
        try {
            aOperation();
        } catch (const EDocumentError& e) {
            // An EXPECT rather than an ASSERT, so the message is still returned and the caller can
            // check the text as well.
            EXPECT_EQ(DocumentLinesJson(*Sale), before) << "a refusal changed the document";
            return e.Message();
        }
        // Reached when nothing was thrown. The empty text returned next also fails the caller's
        // comparison. An exception of another type is not caught here and goes on to googletest.
        ADD_FAILURE() << "not refused";
        return QString();
    }

    // Data has to stay above Engine: members are initialised in declaration order, and Engine is
    // built from Data.
    std::shared_ptr<TMemoryInvoice> Data;
    TDocumentInvoice Engine;
    TTax* Vat;
    TInvSeCu* Type;
    TInvoice* Sale;
    // The abort flags in the order the events ran; false means the item was about to be added.
    QList<bool> BeforeAdd;
    QList<TEntity*> EntityEvents;
    int Members = 0;
    int Quotas = 0;
};

// ---------------------------------------------------------------- positions

TEST_F(DocumentLines, AppendsOrInsertsAndRenumbersTheLinesAfter) {
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Add(Sold(i, 1.0 * i), 1.0 * i), i - 1);
    EXPECT_EQ(Add(Sold(4, 4), 4), 3) << "index 0 appends";
    // Asks for position 1, so P5 goes between P1 and P2 and the three lines after it move down by
    // one.
    const qint32 at = Add(Sold(5, 5), 5, 1, 1);
    EXPECT_EQ(at, 1);
    const TDBList<TInvItem>& lines = Sale->InvItemList();
    ASSERT_EQ(lines.Count(), 5);
    QStringList order;
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        order << lines.At(i)->ProductCode().ValueOrDefault();
        // Line numbers count from zero and must match the position after an insertion too, since
        // edits can look a line up by its number.
        EXPECT_EQ(lines.At(i)->LineNumber(), i) << "line " << i;
    }
    EXPECT_EQ(order, (QStringList{"P1", "P5", "P2", "P3", "P4"}));
    EXPECT_DOUBLE_EQ(Sale->GrossTotal(), 15.0);
}

TEST_F(DocumentLines, AProductLineTakesItsPriceTaxAndData) {
    TOthProd* p = Sold(1, 12.3);
    p->SetDescription2(QStringLiteral("Tamanho M"));
    p->SetStockInOut(1);
    p->SetLastCost(4);
    p->SetAverageCost(5);
    // The type is changed after the document was prepared, and the line added next must still
    // follow it.
    Type->SetMovStockId(-1);
    // With 1 the type picks the average cost, 5, over the last cost, 4. The two costs differ so
    // that the choice can be seen.
    Type->SetCostPriceId(1);
    Add(p, 12.3, 2);
    const TInvItem* line = Sale->InvItemList().At(0);
    EXPECT_DOUBLE_EQ(line->UnitPriceWithTax(), 12.3);
    // 12.3 divided by 1.23 is 10, compared with a tolerance because the division is not exact in
    // binary.
    EXPECT_NEAR(line->UnitPrice(), 10.0, 1e-9);
    EXPECT_EQ(line->TaxGroup(), TNullable<qint32>(1));
    EXPECT_DOUBLE_EQ(line->TaxPercent(), 23);
    EXPECT_EQ(line->Description2(), TNullable<QString>(QStringLiteral("Tamanho M")));
    EXPECT_DOUBLE_EQ(line->UnitCostPrice(), 5) << "average cost by the type";
    EXPECT_EQ(line->MoveStock(), -1);
    EXPECT_EQ(line->ProductId(), p);
    EXPECT_DOUBLE_EQ(Sale->GrossTotal(), 24.6);
}

// ---------------------------------------------------------------- quotas

struct TQuotaCase {
    // Becomes the last part of the generated test's name, so it must be unique in the table and
    // hold just letters, digits and underscores.
    const char* Name;
    double Debit, Credit, Discount;
    qint64 State;
    double Price;
    const char* Refusal;  // empty: added
};

class QuotaRules : public DocumentLines, public ::testing::WithParamInterface<TQuotaCase> {};

TEST_P(QuotaRules, RefusedOrAddedAsTheQuotaStands) {
    const TQuotaCase& c = GetParam();
    TPerPay* q = Quota(c.Debit, c.Credit, c.Discount, c.State);
    // Looks at the first character: an empty text ends there at once, which sends the case to the
    // branch that expects a line.
    if (*c.Refusal) {
        EXPECT_EQ(Refusal([&] { Add(q, c.Price); }), QString::fromUtf8(c.Refusal));
        EXPECT_TRUE(BeforeAdd.isEmpty()) << "no event for a refusal";
        // The same through a debit item, its text prefixed by the member's code.
        auto* item = Make<TDebItmD>(1);
        item->SetPerPayId(q);
        item->SetDebit(c.Price);
        // Debit and quota amount are equal, so no collection discount comes in and the refusal is
        // the same as for the quota alone.
        item->SetPerPayAmount(c.Price);
        EXPECT_EQ(Refusal([&] { Engine.AddDebItemToInvoice(*Sale, item); }), QStringLiteral("(S1) ") + QString::fromUtf8(c.Refusal));
    } else {
        Add(q, c.Price, 3);
        ASSERT_EQ(Sale->InvItemList().Count(), 1);
        const TInvItem* line = Sale->InvItemList().At(0);
        EXPECT_DOUBLE_EQ(line->Quantity(), 1) << "a quota is one unit whatever was asked";
        EXPECT_DOUBLE_EQ(line->UnitPriceWithTax(), c.Price);
        ASSERT_EQ(line->ItemPPList().Count(), 1);
        EXPECT_EQ(line->ItemPPList().At(0)->PerPayId(), q);
        EXPECT_EQ(line->ItemPPList().At(0)->CustomCod(), QStringLiteral("S1"));
    }
}

// With debit 30 and credit 10, 20 is pending: a price of 20 passes and 25 is refused. States other
// than 0 are refused although the full 30 is owed. In OverPaid 30 less 35 leaves -5, so a price of
// 0 is already above it and the text differs from that of PaidInFull, where exactly 0 is pending.
const TQuotaCase kQuotaCases[] = {
    {"Open", 30, 10, 0, 0, 20, ""},
    {"AboveWhatIsPending", 30, 10, 0, 0, 25, "O valor é superior ao pendente"},
    {"DiscountCounts", 30, 10, 5, 0, 15, ""},
    {"Settled", 30, 0, 0, 1, 30, "A quota está Liquidada"},
    {"Suspended", 30, 0, 0, 2, 30, "A quota está Suspensa"},
    {"Authorised", 30, 0, 0, 3, 30, "A quota está Autorizada"},
    {"Cancelled", 30, 0, 0, 4, 30, "A quota está Cancelada"},
    {"UnknownState", 30, 0, 0, 7, 30, "A quota não está pendente."},
    {"NothingOwed", 0, 0, 0, 0, 0, "O valor pendente é Zero"},
    {"PaidInFull", 30, 30, 0, 0, 0, "O valor pendente é Zero"},
    {"OverPaid", 30, 35, 0, 0, 0, "O valor é superior ao pendente"},
};

INSTANTIATE_TEST_SUITE_P(States, QuotaRules, ::testing::ValuesIn(kQuotaCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DocumentLines, AQuotaAlreadyOnTheDocumentAddsNothingAndSaysNothing) {
    TPerPay* q = Quota(30);
    Add(q, 30);
    EXPECT_TRUE(Engine.IsItemAlreadyAdded(*Sale, q));
    const QByteArray before = DocumentLinesJson(*Sale);
    // A duplicate is no refusal: the call returns normally and the caller gets no exception to
    // react to.
    EXPECT_NO_THROW(Add(q, 30));
    EXPECT_EQ(DocumentLinesJson(*Sale), before);
    EXPECT_EQ(BeforeAdd, (QList<bool>{false, true})) << "the event still runs, already aborted";
    // The same quota through a debit item.
    auto* item = Make<TDebItmD>(2);
    item->SetPerPayId(q);
    item->SetDebit(30);
    item->SetPerPayAmount(30);
    Engine.AddDebItemToInvoice(*Sale, item);
    EXPECT_EQ(Sale->InvItemList().Count(), 1);
}

TEST_F(DocumentLines, AMemberDiscountAppliesOnlyToPlansThatAllowIt) {
    for (const int allow : {1, 0}) {
        SCOPED_TRACE(allow);
        // Both rounds share one fixture, so the second needs a fresh document to have its own line
        // at position 0.
        Sale = NewDocument();
        TMember* m = Member(QStringLiteral("S7"), Data->SeriesClub);
        auto* d = Make<TDiscoun>(3);
        // The expected 10.0 shows that the percentage is rounded on its way to the line; 10.004
        // would fail the comparison.
        d->SetDiscountPerc(10.004);
        m->SetDiscounId(d);
        TPerPay* q = Quota(30, 0, 0, 0, m);
        q->PerProdId()->SetCustomerDiscount(allow);
        Add(q, 30);
        EXPECT_DOUBLE_EQ(Sale->InvItemList().At(0)->DiscountGlobal(), allow ? 10.0 : 0.0);
    }
}

TEST_F(DocumentLines, ADebitItemCarriesTheCollectionDiscount) {
    TPerPay* q = Quota(30);
    auto* item = Make<TDebItmD>(3);
    item->SetPerPayId(q);
    item->SetPerPayAmount(30);
    // The collection asks 27 for a quota amount of 30. The line keeps the price of 30 and carries
    // the difference of 3 as its discount, which is 10 percent, so the total is 27.
    item->SetDebit(27);
    Engine.AddDebItemToInvoice(*Sale, item);
    const TInvItem* line = Sale->InvItemList().At(0);
    EXPECT_DOUBLE_EQ(line->UnitPriceWithTax(), 30);
    EXPECT_DOUBLE_EQ(line->DiscountAmount(), 3);
    EXPECT_DOUBLE_EQ(line->DiscountGlobal(), 10);
    EXPECT_DOUBLE_EQ(Sale->GrossTotal(), 27);
}

// ---------------------------------------------------------------- clubs and quantities

TEST_F(DocumentLines, TheClubRulesRefuseEachKindSoldElsewhere) {
    auto* pending = Make<TPenProd>(1);
    pending->SetQuantity(3);
    pending->SetUnitPrice(2.5);
    pending->SetClubId(Data->OtherClub);
    // The product itself is sold in the series club, so the refusal can come just from the pending
    // item's own club.
    pending->SetOthProdId(Sold(9, 2.5));
    TPerPay* quota = Quota(30);
    auto* otherPlanClub = Make<TProdClu>(77);
    otherPlanClub->SetClubId(Data->OtherClub);
    // Quota links its plan to the series club. That link has to go first, or the plan would still
    // be sold here.
    quota->PerProdId()->ProdCluList().Clear();
    quota->PerProdId()->ProdCluList().Add(otherPlanClub);
    const struct {
        const char* Name;
        TDBObject* Value;
        const char* Text;
    } cases[] = {
        {"no club list", Product(1, 5), "Produto não disponível para venda neste clube."},
        {"another club", Product(2, 5, {Data->OtherClub}), "Produto não disponível para venda neste clube."},
        {"plan of another club", quota, "Produto não disponível para venda neste clube."},
        {"pending elsewhere", pending, "O Produto não pode ser liquidado neste clube."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Refusal([&] { Add(c.Value, 5); }), QString::fromUtf8(c.Text));
    }
    // Without the club check (a payment link's items) they are sold.
    Add(cases[0].Value, 5, 1, 0, false);
    // One line in all: the loop's refusals left none behind.
    EXPECT_EQ(Sale->InvItemList().Count(), 1);
}

TEST_F(DocumentLines, AQuantityThatIsNotAboveZeroIsRefused) {
    for (const double q : {0.0, -1.0})
        EXPECT_EQ(Refusal([&] { Add(Sold(1, 5), 5, q); }), QStringLiteral("A quantidade não pode ser inferior a zero!"));
}

TEST_F(DocumentLines, APendingProductIsSoldAtItsQuantityAndLinked) {
    auto* pending = Make<TPenProd>(1);
    pending->SetQuantity(3);
    pending->SetUnitPrice(2.5);
    pending->SetClubId(Data->SeriesClub);
    pending->SetOthProdId(Sold(9, 2.5));
    Add(pending, 2.5, 3);
    const TInvItem* line = Sale->InvItemList().At(0);
    EXPECT_EQ(line->PenProdId(), pending);
    EXPECT_DOUBLE_EQ(line->Quantity(), 3);
    EXPECT_DOUBLE_EQ(Sale->GrossTotal(), 7.5);
}

// ---------------------------------------------------------------- the customer

TEST_F(DocumentLines, TheCustomerOfAStartedDocumentStays) {
    TMember* first = Member(QStringLiteral("S1"), Data->SeriesClub);
    Engine.AddEntityToInvoice(*Sale, first, false);
    Add(Sold(1, 5), 5);
    EXPECT_EQ(Refusal([&] { Engine.AddEntityToInvoice(*Sale, Member(QStringLiteral("S2"), Data->SeriesClub), false); }),
              QStringLiteral("Documento iniciado. Não pode alterar o Cliente."));
    TMember* second = Member(QStringLiteral("S3"), Data->SeriesClub);
    // The last argument set to true lets the customer be replaced although the document already
    // has a line; with false the same change was refused above.
    Engine.AddEntityToInvoice(*Sale, second, true);
    EXPECT_EQ(Sale->EntityId(), second);
    EXPECT_EQ(Sale->EntityCode(), TNullable<QString>(QStringLiteral("S3")));
}

TEST_F(DocumentLines, ACustomerOfAnotherClubIsRefusedBeforeAnythingIsWritten) {
    Data->Series->SetAllowBillingOfOtherClub(0);
    // Billing another company's customers is allowed, so the club rule alone can refuse this one.
    Data->Series->SetAllowBillingOfOtherCompany(1);
    TMember* stranger = Member(QStringLiteral("N1"), Data->OtherClub);
    auto* term = Make<TPayTerm>(1);
    term->SetDays(30);
    // The term is set before the refused call, so a payment limit written too early would show up
    // in the JSON comparison.
    stranger->SetPayTermId(term);
    EXPECT_EQ(Refusal([&] { Engine.AddEntityToInvoice(*Sale, stranger, false); }),
              QStringLiteral("O Cliente não está inscrito neste Clube."));
    EXPECT_TRUE(EntityEvents.isEmpty());
    Data->Series->SetAllowBillingOfOtherClub(1);
    Engine.AddEntityToInvoice(*Sale, stranger, false);
    EXPECT_EQ(Sale->EntityId(), stranger);
    EXPECT_EQ(Sale->PaymentLimit(), SalesTest::kNow.AddDays(30));
    EXPECT_EQ(EntityEvents, (QList<TEntity*>{stranger}));
}

TEST_F(DocumentLines, ClearingTheCustomerGivesTheDocumentBackToTheSeriesClub) {
    // Makes the document take over its customer's club, which is why ClubId becomes OtherClub
    // below. Billing other clubs must be allowed as well, or the customer would be refused.
    Data->Series->SetAssociateCustomerClub(1);
    Data->Series->SetAllowBillingOfOtherClub(1);
    TMember* m = Member(QStringLiteral("N1"), Data->OtherClub);
    auto* address = Make<TAddress>(5);
    address->SetCity(QStringLiteral("Porto"));
    m->SetAddressIdBi(address);
    Engine.AddEntityToInvoice(*Sale, m, false);
    EXPECT_EQ(Sale->ClubId(), Data->OtherClub);
    ASSERT_NE(Sale->DocAddsId()->AddressIdBi(), nullptr);
    EXPECT_NE(Sale->DocAddsId()->AddressIdBi(), address) << "a copy";
    EXPECT_EQ(Sale->DocAddsId()->AddressIdBi()->City(), TNullable<QString>(QStringLiteral("Porto")));
    Engine.AddEntityToInvoice(*Sale, nullptr, false);
    EXPECT_EQ(Sale->EntityId(), nullptr);
    EXPECT_EQ(Sale->EntityName(), TNullable<QString>(QString()));
    EXPECT_EQ(Sale->DocAddsId()->AddressIdBi(), nullptr);
    EXPECT_EQ(Sale->ClubId(), Data->SeriesClub);
}

TEST_F(DocumentLines, OnlyCustomersAreCustomers) {
    auto* supplier = Make<TSupplie>(3);
    // A supplier given to the customer call is passed over: no exception, no customer set and no
    // event.
    Engine.AddEntityToInvoice(*Sale, supplier, false);
    EXPECT_EQ(Sale->EntityId(), nullptr);
    EXPECT_TRUE(EntityEvents.isEmpty());
    Engine.AddEntityToInvoiceSupplie(*Sale, supplier, false);
    EXPECT_EQ(Sale->EntityId(), supplier);
    EXPECT_EQ(Sale->EntityCode(), TNullable<QString>(QString()));
    Add(Sold(1, 1), 1);
    EXPECT_EQ(Refusal([&] { Engine.AddEntityToInvoiceSupplie(*Sale, Make<TSupplie>(4), false); }),
              QStringLiteral("Documento iniciado. Não pode alterar o Fornecedor."));
}

TEST_F(DocumentLines, ACreditNoteTakesTheCustomerOfItsSource) {
    TMember* m = Member(QStringLiteral("S9"), Data->SeriesClub);
    m->SetTaxPayerNumber(QStringLiteral("213456788"));
    Engine.AddEntityToInvoice(*Sale, m, false);
    TInvoice* credit = NewDocument();
    Engine.AddEntityDataToInvoice(*credit, Sale, false);
    EXPECT_EQ(credit->EntityId(), m);
    EXPECT_EQ(credit->TaxRegistrationNr(), TNullable<QString>(QStringLiteral("213456788")));
    EXPECT_EQ(credit->EntityCode(), TNullable<QString>(QStringLiteral("S9")));
    // The one event comes from adding the member to Sale.
    EXPECT_EQ(EntityEvents.size(), 1) << "no event for a copied customer";
    // A source of a series of another club, where this series may not bill it.
    auto* otherSeries = Make<TDocSct>(31);
    otherSeries->SetClubId(Data->OtherClub);
    otherSeries->SetCompanyId(Data->Company);
    Sale->SetDocSctId(otherSeries);
    Data->Series->SetAllowBillingOfOtherClub(0);
    TInvoice* refused = NewDocument();
    // Refusal compares Sale, and the document under test here is another one, so the snapshot is
    // taken by hand.
    const QByteArray before = DocumentLinesJson(*refused);
    EXPECT_THROW(Engine.AddEntityDataToInvoice(*refused, Sale, false), EDocumentError);
    EXPECT_EQ(DocumentLinesJson(*refused), before);
}

// ---------------------------------------------------------------- credit notes and supplier lines

TEST_F(DocumentLines, ACreditNoteLineCopiesItsSourceWithinItsQuantity) {
    Add(Quota(30), 30);
    const TInvItem* source = Sale->InvItemList().At(0);
    TInvoice* credit = NewDocument();
    qint32 index = 0;
    // The source line is a quota of one unit, so 2 is more than it holds, and 0 is refused as
    // well.
    EXPECT_THROW(Engine.AddInvItemToInvoice(*credit, source, index, 30, 2), EDocumentError);
    EXPECT_THROW(Engine.AddInvItemToInvoice(*credit, source, index, 30, 0), EDocumentError);
    EXPECT_TRUE(credit->InvItemList().IsEmpty());
    TInvItem* copy = Engine.AddInvItemToInvoice(*credit, source, index, 30, 1);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    ASSERT_EQ(copy->ItemPPList().Count(), 1);
    // The link between line and quota is a new object, while both links point to the same quota.
    EXPECT_NE(copy->ItemPPList().At(0), source->ItemPPList().At(0));
    EXPECT_EQ(copy->ItemPPList().At(0)->PerPayId(), source->ItemPPList().At(0)->PerPayId());
    EXPECT_DOUBLE_EQ(credit->GrossTotal(), 30);
}

TEST_F(DocumentLines, ASupplierLineAndANewFreeLine) {
    auto* purchase = Data->Type<TInvSeSu>(41, QStringLiteral("VFT"), -1);
    purchase->SetUnitPriceId(1);
    TInvoice* doc = Data->Arena.Make<TInvoice>();
    Engine.PrepareNewInvoice(*doc, 30, 41, nullptr);
    TOthProd* p = Sold(1, 10);
    // 3.125 is exact in binary and lies halfway between two cents. The expected result is 3.12,
    // not 3.13, and with 23 percent tax that makes 3.8376.
    p->SetAverageCost(3.125);
    // Receives the lines made by CreateNewInvItem, so it must outlive their use. Such a line is
    // not on the document until AddInvItemToInvoiceSupplie is called, which is why the document
    // ends with one line although two were created.
    TObjectArena owned;
    TInvItem* line = Engine.CreateNewInvItem(doc, p, owned);
    EXPECT_DOUBLE_EQ(line->UnitPrice(), 3.12) << "the rounded average cost";
    EXPECT_NEAR(line->UnitPriceWithTax(), 3.8376, 1e-9);
    TInvItem* empty = Engine.CreateNewInvItem(doc, Quota(10), owned);
    ASSERT_NE(empty, nullptr);
    EXPECT_NE(dynamic_cast<TOthProd*>(empty->ProductId()), nullptr) << "the empty line of its empty product";
    EXPECT_DOUBLE_EQ(empty->Quantity(), 0);
    qint32 index = 0;
    line->SetQuantity(0);
    EXPECT_THROW(Engine.AddInvItemToInvoiceSupplie(*doc, line, index), EDocumentError);
    line->SetQuantity(4);
    TInvItem* added = Engine.AddInvItemToInvoiceSupplie(*doc, line, index);
    ASSERT_NE(added, nullptr);
    EXPECT_DOUBLE_EQ(added->Quantity(), 4);
    EXPECT_EQ(doc->InvItemList().Count(), 1);
}

// ---------------------------------------------------------------- edits and removals

TEST_F(DocumentLines, AnEditFindsItsLineAndAppliesEverything) {
    Add(Sold(1, 5), 5);
    Add(Sold(2, 8), 8);
    TObjectArena arena;
    auto* values = arena.Make<TInvItem>();
    values->SetLineNumber(1);
    values->SetQuantity(2);
    values->SetUnitPriceWithTax(7);
    values->SetDiscount1(10);
    TInvItem* edited = Engine.EditInvItemOnAnInvoice(Sale, values);
    ASSERT_EQ(edited, Sale->InvItemList().At(1)) << "key 0: by line number";
    EXPECT_DOUBLE_EQ(edited->Quantity(), 2);
    EXPECT_DOUBLE_EQ(edited->UnitPriceWithTax(), 7);
    // Two units at 7 are 14, less 10 percent 12.6, plus the untouched first line of 5.
    EXPECT_DOUBLE_EQ(Sale->GrossTotal(), 5 + 12.6);
    // The line object itself wins over a number that names another line.
    TInvItem* first = Sale->InvItemList().At(0);
    // Gives the first line the second line's number on purpose. Three units at 5 make 15, while
    // the second line keeps its 12.6.
    first->SetLineNumber(1);
    first->SetQuantity(3);
    EXPECT_EQ(Engine.EditInvItemOnAnInvoice(Sale, first), first);
    EXPECT_DOUBLE_EQ(Sale->GrossTotal(), 15 + 12.6);
    values->SetLineNumber(9);
    // No line has number 9, and the edit answers with null instead of an exception, so callers
    // have to test the result.
    EXPECT_EQ(Engine.EditInvItemOnAnInvoice(Sale, values), nullptr);
    values->SetLineNumber(1);
    values->SetQuantity(0);
    EXPECT_EQ(Refusal([&] { Engine.EditInvItemOnAnInvoice(Sale, values); }), QStringLiteral("A quantidade não pode ser inferior a zero!"));
}

TEST_F(DocumentLines, AQuotaLinePricedAboveWhatIsPendingKeepsItsValues) {
    Add(Quota(30, 10), 20);
    TObjectArena arena;
    auto* values = arena.Make<TInvItem>();
    values->SetLineNumber(0);
    values->SetQuantity(5);
    values->SetUnitPriceWithTax(25);
    // 30 less 10 leaves 20 pending, so 25 is refused, and the quantity of 5 sent along is not
    // applied either.
    EXPECT_EQ(Refusal([&] { Engine.EditInvItemOnAnInvoice(Sale, values); }), QStringLiteral("O valor é superior ao pendente"));
    values->SetUnitPriceWithTax(18);
    TInvItem* line = Engine.EditInvItemOnAnInvoice(Sale, values);
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->UnitPriceWithTax(), 18);
    EXPECT_DOUBLE_EQ(line->Quantity(), 1) << "a quota line stays one unit";
}

TEST_F(DocumentLines, RemovingLines) {
    int removed = 0;
    Engine.SetOnAfterRemoveItemFromInvoice([&](TInvoice&, TDocumentInvoice*) { ++removed; });
    for (int i = 1; i <= 5; ++i) Add(Sold(i, i), i);
    Engine.RemoveItemFromInvoice(*Sale, Sale->InvItemList().At(0));
    EXPECT_EQ(Sale->InvItemList().Count(), 4);
    EXPECT_DOUBLE_EQ(Sale->GrossTotal(), 14);
    Engine.RemoveAllItemFromInvoice(*Sale);
    EXPECT_TRUE(Sale->InvItemList().IsEmpty());
    EXPECT_DOUBLE_EQ(Sale->GrossTotal(), 0);
    // The event runs once per call, not per line: one for the single removal and one for the four
    // lines cleared together.
    EXPECT_EQ(removed, 2);
}

TEST_F(DocumentLines, APaymentLinkItemKeepsItsDiscountsForTheNextCalculation) {
    auto* item = Make<TMBPayIt>(1);
    item->SetProductId(Sold(1, 10));
    // The amount covers the whole quantity: 20 for 2 units gives the unit price of 10.
    item->SetPayAmount(20);
    item->SetQuantity(2);
    item->SetDiscountPerc(5);
    // The two percentages stay apart on the line: the item's own 5 goes to Discount1 and the
    // promotional code's 10 to DiscountGlobal.
    item->SetPromCodePerc(10);
    item->SetPromCodeAmount(2);
    Engine.AddMBPayItToInvoice(*Sale, item, QStringLiteral("PROMO"));
    const TInvItem* line = Sale->InvItemList().At(0);
    EXPECT_DOUBLE_EQ(line->UnitPriceWithTax(), 10);
    EXPECT_DOUBLE_EQ(line->Discount1(), 5);
    EXPECT_DOUBLE_EQ(line->DiscountGlobal(), 10);
    EXPECT_EQ(line->PromotionalCode(), TNullable<QString>(QStringLiteral("PROMO")));
}

}  // namespace
