// The purchases' rules, headless: the supplier document's VAT group, euro
// discount, texts and kinds; the supplier documents list's signed totals,
// cancelled mark, filters and stubs; the supplier's checks and defaults; the
// stand-in's average cost.

#include "DB.Schema.h"
#include "Grid.Model.h"
#include "Server.Stock.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Supplie.CRUD.h"
#include "ViewModel.SupplieDoc.CRUD.h"
#include "ViewModel.SupplieDoc.Search.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using TDocVM = TViewModelSupplieDocCRUD;
using TListVM = TViewModelSupplieDocSearch;

// TaxGroupOf keeps the line's own group when the typed rate equals the line's rate and a group is
// set. Otherwise it takes the first rate in the list with that percentage, or 0 when none has it.
TEST(SupplierDocument, VatGroupKeepsTheLinesOwnRateElseTheFirstOfThatPercentage) {
    TTax a, b, c;
    a.SetId(11);
    a.SetTaxPercente(23);
    b.SetId(12);
    b.SetTaxPercente(6);
    c.SetId(13);
    c.SetTaxPercente(23);
    // The order is part of the test: ids 11 and 13 are both 23 %, and 11 wins because it comes
    // first.
    const QList<const TTax*> rates{&a, &b, &c};
    struct TCase {
        double Typed, LineRate;
        qint32 LineGroup, Expected;
        const char* Why;
    };
    // Typing 23 on a line already at 23 with group 13 keeps 13, although 11 comes first in the
    // list. From a line at 6 with group 12 the same 23 gives 11. With group 0 there is nothing to
    // keep, so equal rates still lead to the search.
    const TCase cases[] = {
        {23, 23, 13, 13, "the product's own rate keeps its id"},
        {23, 6, 12, 11, "two rates of 23 %: the first"},
        {6, 23, 13, 12, "another rate typed"},
        {13, 23, 13, 0, "a rate no VAT rate has"},
        {23, 23, 0, 11, "no group yet: the first of that percentage"},
    };
    for (const TCase& t : cases) EXPECT_EQ(TDocVM::TaxGroupOf(rates, t.Typed, t.LineRate, t.LineGroup), t.Expected) << t.Why;
}

// The percentage is the euro amount over quantity times price, rounded to two decimals: 10 over 2
// x 25 is 20, and 1 over 3 x 1 is 33.33.
TEST(SupplierDocument, EuroDiscountBecomesAPercentageOfQuantityTimesPrice) {
    struct TCase {
        double Euro, Quantity, Price;
        bool Converts;
        double Percent;
    };
    const TCase cases[] = {{10, 2, 25, true, 20}, {1, 3, 1, true, 33.33}, {0.125, 1, 1, true, 12.5}, {5, 0, 10, false, 0}, {5, 3, 0, false, 0}};
    for (const TCase& t : cases) {
        // Starts at -1, a value no conversion here gives, so a refused conversion that wrote to it
        // anyway would be seen.
        double percent = -1;
        EXPECT_EQ(TDocVM::EuroDiscountPercent(t.Euro, t.Quantity, t.Price, percent), t.Converts) << t.Euro << " " << t.Quantity;
        if (t.Converts) EXPECT_DOUBLE_EQ(percent, t.Percent);
        else EXPECT_EQ(percent, -1) << "a zero base changes nothing";
    }
    EXPECT_EQ(TDocVM::EuroDiscountZeroText, QString::fromUtf8("Não é possível converter o desconto: a quantidade ou o preço unitário é zero."));
}

TEST(SupplierDocument, KindsStatusTextsAndLocalOptions) {
    // Purchases (-20) and credit notes (-21) need a supplier. Stock entries (-23) and exits (-24)
    // do not.
    EXPECT_TRUE(TDocVM::AsksForSupplier(-20));
    EXPECT_TRUE(TDocVM::AsksForSupplier(-21));
    EXPECT_FALSE(TDocVM::AsksForSupplier(-23));
    EXPECT_FALSE(TDocVM::AsksForSupplier(-24));
    // The position in the array is the status id. Status 0 has an empty text on purpose, and so
    // has an id beyond the table, such as 9.
    const char* const statuses[] = {"", "Anulado", "Documento faturado", "Documento de resumo", "Autofaturação", "Por conta de terceiros"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(TDocVM::StatusDescription(i), QString::fromUtf8(statuses[i])) << i;
    EXPECT_TRUE(TDocVM::StatusDescription(9).isEmpty());
    const QString missing = QString::fromUtf8(
        "O documento de compra ainda não foi definido. Para o definir, aceda a <b>Configurações > Opções Locais</b>.");
    // -9999997 stands for an option that is not set. Either of the two being unset is enough for
    // the refusal, and the text is the same for both.
    EXPECT_EQ(TDocVM::LocalOptionsRefusal(-9999997, -20), missing);
    EXPECT_EQ(TDocVM::LocalOptionsRefusal(4, -9999997), missing);
    EXPECT_TRUE(TDocVM::LocalOptionsRefusal(4, -20).isEmpty());
    // The header's number: a new document says it waits for one.
    const struct {
        // The dots give way to " (novo)" only while the id is 0: "VFT C1..." becomes "VFT C1
        // (novo)" for a new document and stays as it is for document 12. An empty number stays
        // empty even with id 0.
        qint64 Id;
        const char* Stored;
        const char* Shown;
    } numbers[] = {{0, "VFT C1...", "VFT C1 (novo)"}, {0, "VNC C12026...", "VNC C12026 (novo)"}, {12, "VFT C1/7", "VFT C1/7"},
                   {12, "VFT C1...", "VFT C1..."}, {0, "", ""}};
    for (const auto& n : numbers)
        EXPECT_EQ(TDocVM::HeaderNumber(n.Id, QString::fromLatin1(n.Stored)), QString::fromLatin1(n.Shown)) << n.Stored;
}

// The document stores positive totals and carries its sign in the multiplier flag, so a gross of
// 61.5 with flag -1 is listed as -61.5. The mark depends on the status alone and leaves the
// amounts untouched.
TEST(SupplierDocumentsList, TotalsTakeTheDocumentsSignAndOnlyCancelledOnesAreMarked) {
    struct TCase {
        int Flag, Status;
        double Net, Gross;
        const char* Mark;
    };
    const TCase cases[] = {{1, 0, 100, 123, ""}, {-1, 0, -50, -61.5, ""}, {1, 1, 100, 123, "A"}, {-1, 1, -50, -61.5, "A"}};
    for (const TCase& t : cases) {
        TInvoice d;
        d.SetMultiplierFlag(t.Flag);
        d.SetStatusId(t.Status);
        // The expected values are signed, so the sign is taken off before storing. Otherwise the
        // flag would turn -50 back into 50.
        d.SetNetTotal(std::abs(t.Net));
        d.SetGrossTotal(std::abs(t.Gross));
        EXPECT_DOUBLE_EQ(TListVM::NetTotalCalc(d), t.Net);
        EXPECT_DOUBLE_EQ(TListVM::GrossTotalCalc(d), t.Gross);
        EXPECT_EQ(TListVM::StatusIdDesc(d), QString::fromLatin1(t.Mark));
    }
    EXPECT_EQ(TListVM::CountText(0), QStringLiteral("0 Documentos"));
    EXPECT_EQ(TListVM::CountText(12), QStringLiteral("12 Documentos"));
}

TEST(SupplierDocumentsList, DefaultsTodosAndTheNewDocumentStubs) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    TListVM vm;
    // A new list starts on the session's club, while its other filters start at All.
    EXPECT_EQ(vm.GetClubId(), settings.ClubId());
    EXPECT_EQ(vm.Filter(TListVM::TFilter::Club).Text, settings.ClubName());
    for (TListVM::TFilter f : {TListVM::TFilter::DocSct, TListVM::TFilter::InvSeSu, TListVM::TFilter::Supplier, TListVM::TFilter::User}) {
        EXPECT_EQ(vm.Filter(f).Id, TListVM::All);
        EXPECT_EQ(vm.Filter(f).Text, QStringLiteral("Todos"));
    }
    TSupplieView v;
    v.SetId(42);
    v.SetName(QStringLiteral("Águas"));
    vm.SetEntity(&v);
    EXPECT_EQ(vm.GetEntityId(), 42);
    // Null is not a way to clear the supplier filter. Setting the filter to All, as below, is.
    vm.SetEntity(nullptr);
    EXPECT_EQ(vm.GetEntityId(), 42) << "a missing argument is ignored";
    vm.SetFilter(TListVM::TFilter::Supplier, TListVM::All, QStringLiteral("whatever"));
    EXPECT_EQ(vm.GetEntityId(), TListVM::All);
    EXPECT_EQ(vm.Filter(TListVM::TFilter::Supplier).Text, QStringLiteral("Todos"));

    const struct {
        TListVM::TNewKind Kind;
        qint32 Type;
        const char* Text;
    } kinds[] = {{TListVM::TNewKind::Purchase, -20, "Compra"},
                 {TListVM::TNewKind::CreditNote, -21, "Nota de crédito"},
                 {TListVM::TNewKind::StockIn, -23, "Entrada de stock"},
                 {TListVM::TNewKind::StockOut, -24, "Saída de stock"}};
    for (const auto& k : kinds) {
        EXPECT_EQ(TListVM::MenuTextOf(k.Kind), QString::fromUtf8(k.Text));
        // The stub is an unsaved document (id 0) whose type id and name tell the editor what to
        // open. The name is the menu's text, later used as the title of the tab.
        TInvoice* stub = vm.NewDocument(k.Kind, TListVM::MenuTextOf(k.Kind));
        // Both pointers are checked first because the next lines go through them.
        ASSERT_TRUE(stub && stub->DocSettId());
        EXPECT_EQ(stub->Id(), 0);
        EXPECT_EQ(stub->DocSettId()->Id(), k.Type);
        EXPECT_EQ(stub->DocSettId()->Name(), QString::fromUtf8(k.Text));
    }
    // Qt's tester checks the model for broken indexes and counts, and in Fatal mode it aborts the
    // run at the first inconsistency.
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Fixes the position of the net total column: inserting or moving a column before it changes
    // this index.
    EXPECT_EQ(vm.Rows()->FieldIndex(QStringLiteral("NetTotalCalc")), 8);
}

TEST(Supplier, ContactChecksBlanksAndIban) {
    const QString both = QString::fromUtf8("Os campos email e telemóvel não são válidos.\r\nSe não tiver, desabilite-os clicando nos botões ao lado.");
    const QString email = QString::fromUtf8("O campo email não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    const QString phone = QString::fromUtf8("O campo Telemóvel não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    const QString none = QString::fromUtf8("Não tem");
    struct TCase {
        QString Email, Phone, Expected;
    };
    // "Não tem" is the accepted way to say that there is no email or phone, while an empty field
    // is refused. Blanks around the "@" are let through. When both fields fail, one joint text
    // replaces the two single ones.
    const TCase cases[] = {{none, none, QString()},
                           {QStringLiteral("compras @ serra.pt"), none, QString()},
                           {QString(), none, email},
                           {none, QString(), phone},
                           {QStringLiteral("x@"), QStringLiteral("12"), both},
                           {QStringLiteral("a@b.pt"), QStringLiteral("912345678"), QString()}};
    for (const TCase& t : cases) EXPECT_EQ(TViewModelSupplieCRUD::CheckContacts(t.Email, t.Phone), t.Expected) << t.Email.toStdString();

    TSupplie s;
    s.SetIBAN(QStringLiteral("PT50 0002 0123 1234 5678 9015 4"));
    s.SetBICSWIFT(QString());
    // RemoveBlanks changes the supplier in place and takes out the inner blanks too, so an IBAN
    // typed in groups of four is stored as one run.
    TViewModelSupplieCRUD::RemoveBlanks(s);
    EXPECT_EQ(s.IBAN().ValueOrDefault(), QStringLiteral("PT50000201231234567890154"));
    EXPECT_TRUE(s.BICSWIFT().ValueOrDefault().isEmpty()) << "an empty BIC stays empty";
    s.SetBICSWIFT(QStringLiteral("CGDI PTPL"));
    TViewModelSupplieCRUD::RemoveBlanks(s);
    EXPECT_EQ(s.BICSWIFT().ValueOrDefault(), QStringLiteral("CGDIPTPL"));

    // The IBAN is optional: an empty one brings no message.
    EXPECT_TRUE(TViewModelSupplieCRUD::IbanMessage(QString()).isEmpty());
    EXPECT_TRUE(TViewModelSupplieCRUD::IbanMessage(QStringLiteral("PT50000201231234567890154")).isEmpty());
    // Differs from the accepted IBAN in its last digit alone, which is enough to break the
    // checksum.
    EXPECT_EQ(TViewModelSupplieCRUD::IbanMessage(QStringLiteral("PT50000201231234567890155")), QString::fromUtf8("IBAN inválido"));
}

TEST(Supplier, NewSupplierDefaults) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    TViewModelSupplieCRUD vm;
    vm.NewSupplie();
    const TSupplie* s = vm.Supplie();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Id(), 0);
    // All four links must exist before they are followed below. A missing one stops the test
    // instead of crashing it.
    ASSERT_TRUE(s->PayTermId() && s->PayMechId() && s->CountryId() && s->ClubId());
    EXPECT_EQ(s->PayTermId()->Id(), -1);
    EXPECT_EQ(s->PayTermId()->Description(), QStringLiteral("Pronto Pagamento"));
    EXPECT_EQ(s->PayMechId()->Id(), -1);
    EXPECT_EQ(s->PayMechId()->Description(), QString::fromUtf8("Numerário"));
    EXPECT_EQ(s->CountryId()->CountryCode(), QStringLiteral("PT"));
    EXPECT_EQ(s->CountryId()->Name(), QStringLiteral("Portugal"));
    EXPECT_EQ(s->ClubId()->Id(), settings.ClubId());
    const QString guid = s->Guid().ValueOrDefault();
    // 32 hexadecimal digits, 4 hyphens and the 2 braces make 38 characters.
    EXPECT_EQ(guid.size(), 38);
    EXPECT_TRUE(guid.startsWith(u'{') && guid.endsWith(u'}'));
}

// The new average is (stock x average + quantity x price) / (stock + quantity), rounded to two
// decimals: (30 x 1 + 10 x 2) / 40 gives 1.25, and 3.01 / 3 gives 1.0.
TEST(StockRule, AverageCostIsWeightedOverTheStockOnHand) {
    struct TCase {
        double Stock, Average, Quantity, Price, Expected;
    };
    // With no stock, or a negative one, the old average is left out and the purchase price becomes
    // the average: a stock of -3 at 9 gives 2.5, not a mix of both.
    const TCase cases[] = {{0, 0, 10, 2.5, 2.5}, {-3, 9, 10, 2.5, 2.5}, {10, 2, 10, 4, 3}, {30, 1, 10, 2, 1.25}, {1, 1, 2, 1.005, 1.0}};
    for (const TCase& t : cases) EXPECT_DOUBLE_EQ(ServerStock::AverageCost(t.Stock, t.Average, t.Quantity, t.Price), t.Expected) << t.Stock;
}
