// The supplier documents' own gate on the stand-in: what a supplier's
// document may not hold is refused with a 400 naming the line and leaves
// every table as it was; a product saved with the costs it was read with
// keeps those its purchases made; a bank account keeps no creditor
// identifier whose check digits fail.

#include "ServerTestEnv.h"

#include "DB.Client.AccBank.h"
#include "DB.Client.Documen.h"
#include "DB.Client.Invoice.h"
#include "DB.Client.OthProd.h"
#include "DB.Proxy.h"
#include "DB.Schema.h"
#include "Invoice.Calculation.h"
#include "Rest.Client.h"
#include "Sys.Response.Test.h"

#include <QSqlQuery>
#include <QUuid>

#include <functional>

namespace {

using namespace ServerTest;

// Fixture for tests that issue supplier documents through the signed-in session and then read the
// server's tables directly. SetUp picks the seeded rows they share, Document() builds and computes
// a document from them, and a test may spoil the result before Issue() sends it. Comparing
// ServerDigest() before and after a call shows whether a refusal left anything behind.
class ServerSupplierGate : public TSignedInFixture {
protected:
    void SetUp() override {
        TSignedInFixture::SetUp();
        FCompany = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Company\""));
        // The series must be enabled and belong to FCompany. The club is then read from the series
        // itself, so the two agree on every document built here.
        FSeries = Key(QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"CompanyId\" = ? AND \"Enabled\" = 1 ORDER BY \"Id\" LIMIT 1"), {FCompany});
        FClub = Key(QStringLiteral("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {FSeries});
        FSupplier = Key(QStringLiteral("SELECT \"Id\" FROM \"Supplie\" ORDER BY \"Id\" LIMIT 1"));
        // The join with OthProd keeps to products that TDBClientOthProd can load by the same key,
        // as the costs test does. StockInOut = 1 makes purchases and credits show in Stock(), and
        // a non-null TaxId is needed for FTax below.
        FProduct = Key(QStringLiteral("SELECT p.\"Id\" FROM \"Product\" p JOIN \"OthProd\" o ON o.\"Id\" = p.\"Id\" "
                                      "WHERE p.\"StockInOut\" = 1 AND p.\"Enabled\" = 1 AND p.\"TaxId\" IS NOT NULL ORDER BY p.\"Id\" LIMIT 1"));
        FTax = Key(QStringLiteral("SELECT \"TaxId\" FROM \"Product\" WHERE \"Id\" = ?"), {FProduct});
        // One key left at 0 makes the product 0, so a seed lacking any of these rows stops the
        // test here, before its body runs.
        ASSERT_GT(FCompany * FSeries * FClub * FSupplier * FProduct * FTax, 0);
        for (qint64 id : {FTax}) {
            auto* tax = FArena.Make<TTax>();
            tax->SetId(id);
            // The rate comes from the database, so the totals Calculation() works out use the
            // percentage the server stores for this tax.
            tax->SetTaxPercente(ScalarOnServer(QStringLiteral("SELECT \"TaxPercente\" FROM \"Tax\" WHERE \"Id\" = ?"), {id}).toDouble());
            FTaxes.Add(tax);
        }
    }
    template <typename T>
    T* Stub(qint64 aId) {
        // An object carrying only its key, enough to point a link at an existing row without
        // loading it. The arena owns it, so callers never delete it.
        T* o = FArena.Make<T>();
        o->SetId(aId);
        return o;
    }
    // What varies between lines; product, tax and product type are the same for each line
    // Document() makes.
    struct TLine {
        const char* Text;
        double Quantity, Price;
    };
    // A supplier's document of the product as the editor computes it (prices without tax).
    TInvoice* Document(qint64 aType, QList<TLine> aLines) {
        // Types used below: -20 a purchase, -21 a supplier's credit note, -24 a stock exit. The
        // result is computed but not sent, so a test can still change it.
        auto* inv = FArena.Make<TInvoice>();
        auto* type = FArena.Make<TInvSeSu>();
        type->SetId(aType);
        inv->SetDocSettId(type);
        inv->SetDocSctId(Stub<TDocSct>(FSeries));
        inv->SetClubId(Stub<TClub>(FClub));
        inv->SetVATIncluded(0);
        // A new Guid for each call keeps documents built from the same lines distinct.
        inv->SetGuid(QUuid::createUuid().toString());
        // The supplier's key serves as an entity key here: the link is to a TEntity, not to the
        // supplier's own class.
        inv->SetEntityId(Stub<TEntity>(FSupplier));
        inv->SetEntityName(QStringLiteral("Fornecedor"));
        inv->SetPayLimit(TDateTime::Today().AddDays(30));
        inv->SetCompanyTaxRegistrationNr(QStringLiteral("500000000"));
        auto* adds = FArena.Make<TDocAdds>();
        adds->SetCompanyName(QStringLiteral("Clube Demo"));
        adds->SetAddressIdCp(FArena.Make<TAddress>());
        inv->SetDocAddsId(adds);
        int n = 0;
        for (const TLine& l : aLines) {
            auto* line = FArena.Make<TInvItem>();
            // Numbered from 1 in the order given, which is why the refusals below speak of "linha
            // 1".
            line->SetLineNumber(++n);
            line->SetDescription(QString::fromUtf8(l.Text));
            line->SetQuantity(l.Quantity);
            line->SetUnitPrice(l.Price);
            line->SetTaxGroup(qint32(FTax));
            // Tax group and percentage must describe the same tax; FTaxes holds just the one
            // loaded for FTax, so index 0 is it.
            line->SetTaxPercent(FTaxes.At(0)->TaxPercente());
            line->SetProdTypId(int(TProdTyp::ptProducts));
            line->SetProductId(Stub<TProduct>(FProduct));
            // The line is tied both ways: it links to its document and is added to the document's
            // list.
            line->SetInvoiceId(inv);
            inv->InvItemList().Add(line);
        }
        // Must come after the last line is added, since the totals are worked out from the lines.
        // A test that alters a total afterwards gets a header that disagrees with them.
        FCalculation.Calculation(*inv, FTaxes);
        return inv;
    }
    TIssued Issue(const TInvoice* aInvoice) const { return IssueDocument(FCompany, aInvoice); }
    double ProductCell(const char* aColumn) const {
        // A column name cannot be a bound value, so it is put into the text; the key is bound.
        return ScalarOnServer(QStringLiteral("SELECT \"%1\" FROM \"Product\" WHERE \"Id\" = ?").arg(QLatin1String(aColumn)), {FProduct}).toDouble();
    }
    double Stock() const {
        // Adds up every Prod_Wh row of the product, so a check on stock does not depend on which
        // row a document moved. A product without rows counts as 0.
        return ScalarOnServer(QStringLiteral("SELECT COALESCE(SUM(\"Stock\"), 0) FROM \"Prod_Wh\" WHERE \"ProductId\" = ?"), {FProduct}).toDouble();
    }

    qint64 FCompany = 0, FSeries = 0, FClub = 0, FSupplier = 0, FProduct = 0, FTax = 0;
    // Owns the documents, lines and stubs a test makes, and the tax FTaxes points to. FTaxes is
    // declared later and so is destroyed first, while its tax still exists.
    TObjectArena FArena;
    TInvoiceCalculation FCalculation;
    TDBList<TTax> FTaxes;
};

// Each case spoils one thing in a document that is otherwise in order, so the words expected can
// only come from that one check. The end of the test issues credit notes that fit, to show the
// gate does not refuse them all.
TEST_F(ServerSupplierGate, WhatASuppliersDocumentMayNotHoldIsRefusedAndWritesNothing) {
    // The purchase a credit note below credits, of 10.
    const TIssued source = Issue(Document(-20, {{"Água", 10, 0.22}}));
    ASSERT_GT(source.Id, 0) << source.Text.toStdString();
    // The source has a single line, so its document key is enough to find the line the credit
    // notes refer to.
    const qint64 sourceLine = Key(QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ?"), {source.Id});
    const QString sourceNo = ScalarOnServer(QStringLiteral("SELECT \"DocumentNo\" FROM \"Documen\" WHERE \"Id\" = ?"), {source.Id}).toString();
    // Builds a credit note of the given quantity against the source line. Nothing is used up until
    // it is issued, so a refused one leaves the remaining quantity as it was.
    const auto creditOf = [&](double aQuantity) {
        TInvoice* note = Document(-21, {{"Água", aQuantity, 0.22}});
        auto* ref = FArena.Make<TInvRef>();
        ref->SetReason(QStringLiteral("Garrafas partidas"));
        ref->SetDocumentNoOr(sourceNo);
        // By key, as the credit notes of the server name their source: an issued line is never sent again.
        TInvRef::StaticMeta.FindField("FInvItemIdOr")->Link(ref).SetDescriptor(
            TProxyDescriptor{QStringLiteral("link"), QVariant(sourceLine), QStringLiteral("TInvItem"), QString()});
        note->InvItemList().At(0)->InvRefList().Add(ref);
        return note;
    };
    // Make is a function so that each document is built in its own turn, and Says is a fragment of
    // the answer, not the whole text.
    struct TCase {
        const char* What;
        std::function<TInvoice*()> Make;
        const char* Says;
    };
    const TCase cases[] = {
        {"a negative quantity", [&] { return Document(-20, {{"Água", -4, 0.22}}); }, "A linha 1 (Água) tem quantidade negativa."},
        {"a negative price", [&] { return Document(-20, {{"Água", 4, -0.22}}); }, "A linha 1 (Água) tem preço negativo."},
        {"a negative quantity on a stock exit", [&] { return Document(-24, {{"Água", -4, 0.22}}); }, "A linha 1 (Água) tem quantidade negativa."},
        {"a price whose cents a document cannot hold", [&] { return Document(-20, {{"Água", 1, 1e15}}); },
         "A linha 1 (Água) tem um preço demasiado grande: o máximo é 99 999 999 999,99."},
        {"a gross total a cent above its lines",
         [&] {
             // Ten at 0.22 give 2.20 before tax. The gross depends on the rate read from the
             // database, so the words expected here carry no figure, while the net case below can
             // name 2.19 and 2.20.
             TInvoice* inv = Document(-20, {{"Água", 10, 0.22}});
             inv->SetGrossTotal(inv->GrossTotal() + 0.01);
             return inv;
         },
         "O total com imposto do documento"},
        {"a net total a cent below its lines",
         [&] {
             TInvoice* inv = Document(-20, {{"Água", 10, 0.22}});
             inv->SetNetTotal(inv->NetTotal() - 0.01);
             return inv;
         },
         "O total sem imposto do documento (2.19) não corresponde à soma das linhas (2.20)."},
        {"a header of 1,230.00 over a line of 0.50",
         [&] {
             TInvoice* inv = Document(-20, {{"Água", 1, 0.5}});
             inv->SetGrossTotal(1230);
             return inv;
         },
         "O total com imposto do documento (1230.00) não corresponde à soma das linhas"},
        {"a credit note crediting more than its purchase line has left", [&] { return creditOf(11); },
         "A linha 1 (Água) credita mais do que resta da linha 1 do documento"},
        {"a negative withholding",
         [&] {
             // Added after the totals are computed, so they still match the lines and the negative
             // amount is the only thing wrong.
             TInvoice* inv = Document(-20, {{"Água", 10, 0.22}});
             auto* hold = FArena.Make<TDocHold>();
             hold->SetTaxAmount(-1);
             hold->SetTaxpercent(25);
             hold->SetDocumenId(inv);
             inv->DocHoldList().Add(hold);
             return inv;
         },
         "A retenção do documento não pode ser negativa."},
    };
    // Read after the source purchase was issued, so its 10 are already counted in this starting
    // point.
    const double stock = Stock();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TInvoice* document = c.Make();
        // Taken after the document is built and just before it is sent, so the comparison covers
        // the sending alone.
        const QByteArray before = ServerDigest();
        const TIssued answer = Issue(document);
        EXPECT_EQ(answer.Status, 400) << answer.Text.toStdString();
        EXPECT_TRUE(answer.Text.contains(QString::fromUtf8(c.Says))) << answer.Text.toStdString();
        EXPECT_EQ(ServerDigest(), before) << "a refusal writes nothing";
    }
    EXPECT_DOUBLE_EQ(Stock(), stock);
    // A credit note within what the line has left is issued, with the type's sign; the rest of the line then once more.
    const TIssued credit = Issue(creditOf(6));
    ASSERT_GT(credit.Id, 0) << credit.Text.toStdString();
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"MultiplierFlag\" FROM \"Documen\" WHERE \"Id\" = ?"), {credit.Id}).toInt(), -1);
    EXPECT_DOUBLE_EQ(Stock(), stock - 6);
    EXPECT_EQ(Issue(creditOf(5)).Status, 400) << "4 left of the line";
    EXPECT_GT(Issue(creditOf(4)).Id, 0);
}

// A supplier's document names the supplier by a tax number that passes its
// check digit; a foreign supplier's is its country's. Refused 400 naming
// the number, nothing written.
TEST_F(ServerSupplierGate, ASuppliersDocumentNamesATaxNumberThatPassesItsCheckDigit) {
    const qint64 portugal = Key(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'PT'"));
    const qint64 spain = Key(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'ES'"));
    ASSERT_TRUE(portugal != 0 && spain != 0);
    // The Portuguese check digit weighs the first eight digits by 9 down to 2. For 50196484 the
    // sum is 184, which leaves 8 when divided by 11, and 11 - 8 = 3. So 501964843 passes and the
    // same number ending in 0 does not.
    struct TCase {
        const char* What;
        qint64 Type;
        const char* Number;
        qint64 Country;
        bool Issued;
    };
    const TCase cases[] = {
        {"a purchase", -20, "501964843", portugal, true},
        {"a purchase to a number a digit off", -20, "501964840", portugal, false},
        {"a foreign supplier's purchase", -20, "B12345674", spain, true},
        {"a supplier's credit note a digit off", -21, "501964840", portugal, false},
        {"a supplier's credit note", -21, "501964843", portugal, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The credit notes here refer to no purchase line, so what decides their outcome is the
        // tax number.
        TInvoice* document = Document(c.Type, {{"Água", 2, 0.22}});
        document->SetTaxRegistrationNr(QString::fromLatin1(c.Number));
        // The country chooses the rule: B12345674 starts with a letter and could not pass as a
        // Portuguese number, but is accepted with Spain.
        document->SetCountryIdE(Stub<TCountry>(c.Country));
        const QByteArray before = ServerDigest();
        const TIssued answer = Issue(document);
        if (c.Issued) {
            EXPECT_GT(answer.Id, 0) << answer.Status << " " << answer.Text.toStdString();
            // An issued document does change the tables, so the digest comparison below is for
            // refusals only.
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << answer.Text.toStdString();
        EXPECT_TRUE(answer.Text.contains(QStringLiteral("O NIF %1 não é válido.").arg(QString::fromLatin1(c.Number)))) << answer.Text.toStdString();
        EXPECT_EQ(ServerDigest(), before) << "a refusal writes nothing";
    }
}

// The order is the point: read the product, let a purchase change its costs, then save the copy
// read earlier. The save must carry its own changes without putting the older costs back.
TEST_F(ServerSupplierGate, AProductSavedAsItWasReadKeepsTheCostsItsPurchasesMade) {
    TDBClientOthProd products;
    TOthProd* loaded = products.Get(qint32(FProduct), true);
    ASSERT_NE(loaded, nullptr);
    const double stock = Stock();
    // A purchase at a price no stock document used before.
    const double price = qRound64((ProductCell("LastCost") + 1.37) * 100) / 100.0;
    const TIssued purchase = Issue(Document(-20, {{"Compra nova", 6, price}}));
    ASSERT_GT(purchase.Id, 0) << purchase.Text.toStdString();
    // Read between the purchase and the save; these are the values the save must leave alone.
    const double last = ProductCell("LastCost"), average = ProductCell("AverageCost");
    EXPECT_DOUBLE_EQ(last, price);
    ASSERT_NE(loaded->LastCost(), last) << "the editor holds the costs it read before the purchase";
    // The editor saves what it read, costs included: they stay as the purchase left them.
    loaded->SetDescription2(QStringLiteral("Guardado depois da compra"));
    const auto saved = products.SaveUpdate(loaded);
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : std::string());
    EXPECT_DOUBLE_EQ(ProductCell("LastCost"), last);
    EXPECT_DOUBLE_EQ(ProductCell("AverageCost"), average);
    // Only the purchase's 6 are added; saving the product moves no stock.
    EXPECT_DOUBLE_EQ(Stock(), stock + 6);
    // Costs sent for a new product are none of its own: it has bought nothing.
    TOthProd fresh;
    // The purchase's key makes the code differ from one run to the next on the same database.
    fresh.SetProductCode(QStringLiteral("GATE%1").arg(purchase.Id));
    fresh.SetDescription(QStringLiteral("Produto novo"));
    fresh.SetTaxId(Stub<TTax>(FTax));
    fresh.SetProdGrpId(Stub<TProdGrp>(Key(QStringLiteral("SELECT \"ProdGrpId\" FROM \"Product\" WHERE \"Id\" = ?"), {FProduct})));
    fresh.SetLastCost(99);
    fresh.SetAverageCost(98);
    const auto added = products.SaveUpdate(&fresh);
    ASSERT_TRUE(added && added->Success()) << (added ? added->MessageX().toStdString() : std::string());
    // Had the costs sent been stored, the sum would be 99 + 98 = 197.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"LastCost\" + \"AverageCost\" FROM \"Product\" WHERE \"Id\" = ?"), {added->Id()}).toDouble(), 0);
}

// The check digits follow the mod 97 rule over the national identifier, the country's letters as
// numbers (P = 25, T = 29) and 00, leaving out the business code ZZZ. For PT and 123456 that is
// 123456252900, which leaves 25 when divided by 97, and 98 - 25 = 73.
TEST_F(ServerSupplierGate, ABankAccountKeepsOnlyACreditorIdentifierWhoseCheckDigitsHold) {
    const qint64 account = Key(QStringLiteral("SELECT \"Id\" FROM \"AccBank\" ORDER BY \"Id\" LIMIT 1"));
    ASSERT_GT(account, 0);
    // Kept so the account can be given its own value back at the end.
    const QString stored = ScalarOnServer(QStringLiteral("SELECT \"CreditorEntity\" FROM \"AccBank\" WHERE \"Id\" = ?"), {account}).toString();
    // Sent and Kept differ where the save tidies the text: lower case and spaces are accepted, but
    // stored as capitals without spaces.
    struct TCase {
        const char* Sent;
        const char* Kept;  // null: refused
    };
    const TCase cases[] = {
        {"PT73ZZZ123456", "PT73ZZZ123456"},
        {"pt73 zzz 123456", "PT73ZZZ123456"},
        {"DE98ZZZ09999999999", "DE98ZZZ09999999999"},
        {"PT12ZZZ123456", nullptr},  // a wrong check digit
        {"PT73ZZZ123457", nullptr},  // another national identifier
        {"XX73ZZZ123456", nullptr},  // no such country
        {"PT73ZZ", nullptr},         // no identifier after the business code
    };
    TDBClientAccBank banks;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Sent);
        // Read again for each case, so a save starts from the row as it now stands, not from an
        // object an earlier case changed.
        TAccBank* a = banks.Get(qint32(account), true);
        ASSERT_NE(a, nullptr);
        a->SetCreditorEntity(QString::fromLatin1(c.Sent));
        const QByteArray before = ServerDigest();
        const auto answer = banks.SaveUpdate(a);
        ASSERT_NE(answer, nullptr);
        if (c.Kept) {
            EXPECT_TRUE(answer->Success()) << answer->MessageX().toStdString();
            EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"CreditorEntity\" FROM \"AccBank\" WHERE \"Id\" = ?"), {account}).toString(),
                      QString::fromLatin1(c.Kept));
        } else {
            // A refusal comes back as an answer without success, its reason in MessageX(), so the
            // answer itself is never null here.
            EXPECT_FALSE(answer->Success());
            EXPECT_TRUE(answer->MessageX().startsWith(QStringLiteral("Identificador de credor inválido"))) << answer->MessageX().toStdString();
            EXPECT_EQ(ServerDigest(), before) << "a refusal writes nothing";
        }
    }
    // Written straight to the table, not through the client, so the earlier value returns whatever
    // form it had.
    Server().RunOnServer([&](TVantorService& s) {
        s.Store().Run(QStringLiteral("UPDATE main.\"AccBank\" SET \"CreditorEntity\" = ? WHERE \"Id\" = ?"), {stored, account}).finish();
    });
}

// A supplier's document sent with its lines unnumbered (0) stores them
// numbered 1, 2, ... in their order, as the seed's are.
TEST_F(ServerSupplierGate, APurchaseSentWithoutLineNumbersStoresThemFromOne) {
    TInvoice* purchase = Document(-20, {{"Água", 2, 0.22}, {"Água fresca", 1, 0.25}, {"Água com gás", 3, 0.3}});
    for (TInvItem* line : purchase->InvItemList()) line->SetLineNumber(0);
    const TIssued issued = Issue(purchase);
    ASSERT_GT(issued.Id, 0) << issued.Text.toStdString();
    QStringList stored;
    Server().RunOnServer([&](TVantorService& s) {
        // Ordered by key, not by LineNumber, so the check also shows that the lines were written
        // in the order sent. Sorting by number would hide a mix-up.
        QSqlQuery& q = s.Store().Run(QStringLiteral("SELECT \"LineNumber\", \"Description\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? ORDER BY \"Id\""),
                                     {issued.Id});
        while (q.next()) stored << QStringLiteral("%1 %2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        // Run() hands back a reference to a query the store holds, so the finished SELECT is
        // released here before the store is used again.
        q.finish();
    });
    EXPECT_EQ(stored, (QStringList{QStringLiteral("1 Água"), QStringLiteral("2 Água fresca"), QStringLiteral("3 Água com gás")}));
}

// "Lista de Documentos" holds the sales documents: a purchase, a stock
// document or a supplier's credit note is in lists of its own (and not in
// "VALOR TOTAL").
TEST_F(ServerSupplierGate, TheDocumentsListLeavesTheSuppliersDocumentsOut) {
    // Issued first so that the period holds at least one supplier document for the list to leave
    // out.
    const TIssued purchase = Issue(Document(-20, {{"Água", 10, 0.22}}));
    ASSERT_GT(purchase.Id, 0) << purchase.Text.toStdString();
    // The upper bound is included in the search, so it is the last millisecond of today:
    // tomorrow's start less 1 ms.
    const TDateTime from = TDateTime::FromDate(2000, 1, 1), to = TDateTime::Today().AddDays(1).AddMs(-1);
    // A document's kind is told by which table holds its DocSettId: InvSeSu for the suppliers'
    // types, InvSeCu for those the list should show. The period and company are the same as the
    // search's.
    const auto countOf = [&](const char* aTable) {
        return Key(QStringLiteral("SELECT COUNT(*) FROM \"Documen\" d JOIN \"%1\" k ON k.\"Id\" = d.\"DocSettId\" "
                                  "WHERE d.\"CompanyId\" = ? AND d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ?")
                       .arg(QLatin1String(aTable)),
                   {FCompany, from.Ms(), to.Ms()});
    };
    // Both kinds must be present, or the comparison below could hold without the list having left
    // anything out.
    ASSERT_GT(countOf("InvSeSu"), 0);
    ASSERT_GT(countOf("InvSeCu"), 0);
    TDBClientDocumen client;  // holds the documents of the list
    const auto list = client.GetCustomSearchList(qint32(FCompany), -9999999, -9999999, -9999999, from, to, 0, QString(), -9999999, false);
    ASSERT_TRUE(list);
    EXPECT_EQ(qint64(list->Count()), countOf("InvSeCu"));
    // Equal counts alone could hide one document standing in for another, so the purchase is also
    // looked for by key.
    for (const TDocumen* d : *list) EXPECT_NE(d->Id(), purchase.Id);
}

}  // namespace
