// A customer's billing data: the wrapper's texts and rules, the view
// model's IBAN and BIC checks, the mandate identification, and what it asks
// the stand-in server (bank list, duplicates, billing groups, the help desk).

#include "CustomBIDecor.h"
#include "DataClientStandIn.h"
#include "EntDocDecor.h"
#include "IBAN.h"
#include "MembersTestUtil.h"
#include "Sys.BindSource.h"
#include "Sys.Connection.h"
#include "ViewModel.EntDoc.h"

#include "DB.Client.Engine.h"
#include "DB.Client.Member.h"
#include "DB.Client.Custom.h"
#include "Rest.Connection.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <atomic>

using MembersTest::TObserverSpy;
using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;

namespace {

// Told apart from a refusal below: with this text the BIC check still returns true, while a
// refused IBAN returns false with some other text.
const QString kNotRegistered = TViewModelEntDoc::BicNotRegistered;

// ---------------------------------------------------------------- the wrapper

TEST(EntDocDecor, PaymentTermAndMechanismTextsAreIndependent) {
    // Mechanism and term are set one at a time and then swapped, so a text taken from the wrong
    // record fails in one half or the other. A missing record reads as "...", not as an empty
    // string.
    TMember m;
    TPayMech cash;
    cash.SetDescription(QStringLiteral("Numerário"));
    m.SetPayMechId(&cash);
    TEntDocDecor decor(&m, nullptr);
    EXPECT_EQ(decor.PayTermDescription(), QStringLiteral("..."));
    EXPECT_EQ(decor.PayMechDescription(), QStringLiteral("Numerário"));
    TPayTerm prompt;
    prompt.SetDescription(QStringLiteral("Pronto pagamento"));
    m.SetPayTermId(&prompt);
    m.SetPayMechId(nullptr);
    EXPECT_EQ(decor.PayTermDescription(), QStringLiteral("Pronto pagamento"));
    EXPECT_EQ(decor.PayMechDescription(), QStringLiteral("..."));
    // The mechanism is null again here, so its type has to read as 0 without a record behind it.
    EXPECT_EQ(decor.PayMcTyId(), 0);
}

TEST(EntDocDecor, SequenceTypeReadsZeroForNullAndIgnoresTheSameValue) {
    TMember m;
    TObserverSpy spy;
    TEntDocDecor decor(&m, &spy);
    // Once the wrapper has been read, the member itself must hold a 0 and no longer null, and the
    // spy must have heard nothing: filling in the default is not an edit by the user.
    EXPECT_EQ(decor.SeqTypeId(), 0);
    ASSERT_TRUE(m.SeqTypeId().HasValue());
    EXPECT_EQ(m.SeqTypeId().Value(), 0);
    EXPECT_TRUE(spy.States.isEmpty());
    // Writing 0 over 0 is silent, and writing 2 over 0 reports Modified exactly once. Without the
    // comparison, a form that merely writes its values back would mark the record as changed.
    decor.SetSeqTypeId(0);
    EXPECT_TRUE(spy.States.isEmpty());
    decor.SetSeqTypeId(2);
    EXPECT_EQ(spy.Modified(), 1);
}

TEST(EntDocDecor, DirectDebitBillingIsAMembersOnly) {
    TEnterpr firm;
    TObserverSpy spy;
    TEntDocDecor company(&firm, &spy);
    // The setters run before the getters, so the zeros below show that the writes were dropped for
    // a company and not just that nothing had been set. No change may be reported for them either.
    company.SetDirectDebitBillId(1);
    company.SetCustomIdBi(5);
    EXPECT_EQ(company.DirectDebitBillId(), 0);
    EXPECT_EQ(company.DirectDebitBillType(), 0);
    EXPECT_EQ(company.CustomIdBi(), 0);
    EXPECT_EQ(company.DirectDebitBillName(), QString());
    EXPECT_EQ(spy.Modified(), 0);

    TMember m;
    TEntDocDecor member(&m, nullptr);
    // The name follows the type: 0, which a new member has, is the customer himself, and 1 is the
    // holder of the invoice.
    EXPECT_EQ(member.DirectDebitBillName(), QStringLiteral("O próprio"));
    member.SetDirectDebitBillId(1);
    EXPECT_EQ(member.DirectDebitBillType(), 1);
    EXPECT_EQ(member.DirectDebitBillName(), QStringLiteral("Titular da fatura"));
}

// One row of the discount table. Name becomes the end of the test's name, so it must be unique and
// made of letters, digits or underscores. Code has three states that matter: null, blank and real
// text. The char texts are UTF-8 and must be read with fromUtf8, or the accents would not compare
// equal.
struct TDiscountCase {
    const char* Name;
    double Percent;
    const char* Description;
    TNullable<QString> Code;
    const char* Expected;
};

class EntDocDiscount : public ::testing::TestWithParam<TDiscountCase> {};

TEST_P(EntDocDiscount, DescriptionWithOrWithoutTheCode) {
    const TDiscountCase& c = GetParam();
    TDiscoun d;
    d.SetDiscountPerc(c.Percent);
    d.SetDescription(QString::fromUtf8(c.Description));
    d.SetPromotionalCode(c.Code);
    TMember m;
    m.SetDiscounId(&d);
    // The wrapper is a temporary without an observer; the text is built from the member's discount
    // at the moment of the call.
    EXPECT_EQ(TEntDocDecor(&m, nullptr).DiscounDesc(), QString::fromUtf8(c.Expected));
}

// The percentage has two decimals and a comma, so 12.5 gives "12,50 %" and 7.333 gives "7,33 %".
// Blanks only decide whether the code is shown: "  \t" counts as none and drops the brackets, but
// " A1 " is shown with its spaces, as "( A1 )".
INSTANTIATE_TEST_SUITE_P(
    Cases, EntDocDiscount,
    ::testing::Values(TDiscountCase{"WithCode", 10, "Verão", QStringLiteral("VERAO"), "10,00 % - Verão (VERAO)"},
                      TDiscountCase{"BlankCode", 12.5, "Família", QStringLiteral("  \t"), "12,50 % - Família"},
                      TDiscountCase{"NullCode", 5, "Estudante", {}, "5,00 % - Estudante"},
                      TDiscountCase{"CodeKeptUntrimmed", 7.333, "Amigo", QStringLiteral(" A1 "), "7,33 % - Amigo ( A1 )"}),
    [](const auto& aInfo) { return std::string(aInfo.param.Name); });

TEST(EntDocDecor, DiscountStateAndGroupTexts) {
    TMember m;
    TEntDocDecor decor(&m, nullptr);
    EXPECT_EQ(decor.DiscountState(), 0);
    EXPECT_EQ(decor.DiscounDesc(), QString());
    // Without a group the text is still a full paragraph saying that nothing is defined, unlike
    // the discount's own description, which is empty.
    EXPECT_EQ(decor.DiscGrpDesc(), QStringLiteral("<p style=\"color: #000000;\"><b>Desconto recorrente: </b>Não definido</p>"));
    TDiscoun own;
    m.SetDiscounId(&own);
    // The state goes from 0 with no discount, to 1 with the member's own, to 2 once a group with a
    // discount is there.
    EXPECT_EQ(decor.DiscountState(), 1);
    TDiscoun groupDiscount;
    groupDiscount.SetDescription(QStringLiteral("<b>Grupo</b> & amigos"));
    groupDiscount.SetDiscountPerc(15);
    groupDiscount.SetMinActiveMembers(3);
    TDiscGrp group;
    group.SetDiscounId(&groupDiscount);
    m.SetDiscGrpId(&group);
    // The member's own discount is still set here, so 2 also shows that the group's discount takes
    // precedence over it.
    EXPECT_EQ(decor.DiscountState(), 2);
    // A description typed by someone is text, never markup.
    EXPECT_EQ(decor.DiscGrpDesc(), QStringLiteral("<p style=\"color: #000000;\"><b>Desconto recorrente:  </b>&lt;b&gt;Grupo&lt;/b&gt; "
                                                  "&amp; amigos - 15,00 % (Min. 3 clientes ativos)       </p>"));
    // The minimum of 3 comes from the group's discount record and appears both here and within the
    // brackets of the text above.
    EXPECT_EQ(decor.MinActiveMembersDesc(), QStringLiteral("<p style=\"color: #000000;\"><b>Clientes ativos no grupo: </b>3</p>"));
    // Only the seam is checked: the escaped description closes its paragraph, and the active
    // customers follow after a CRLF.
    EXPECT_TRUE(decor.DiscGrpInfo().contains(QStringLiteral("&lt;b&gt;Grupo&lt;/b&gt; &amp; amigos</p>\r\n<b>Clientes ativos")));
}

TEST(EntDocDecor, CountryShowsCodeAndName) {
    TMember m;
    TEntDocDecor decor(&m, nullptr);
    // The getter is not the mirror of the setter. It joins code and name, so "Espanha" set below
    // is read back as "ES - Espanha", and without a country it gives an empty text with no lone
    // dash.
    EXPECT_EQ(decor.CountryName(), QString());
    decor.SetCountryCode(QStringLiteral("ES"));
    decor.SetCountryName(QStringLiteral("Espanha"));
    EXPECT_EQ(decor.CountryName(), QStringLiteral("ES - Espanha"));
}

// ---------------------------------------------------------------- IBAN and BIC checks

struct TBicCase {
    const char* Name;
    const char* Iban;
    const char* Bic;
    // Valid and Error are independent: a BIC that is well formed but not on record is valid and
    // still carries a message.
    bool Valid;
    const char* Error;  // nullptr: any non-empty text; "" : none
};

// Bank code, country and BIC, chosen to set the cases apart: one BIC stored with eleven
// characters, one with eight, one bank with none, and a code 0007 that exists for Spain only.
// Changing a row changes what the cases below prove.
const std::vector<TViewModelEntDoc::TBankRow> kBanks = {
    {QStringLiteral("0035"), QStringLiteral("PT"), QStringLiteral("CGDIPTPLXXX")},
    {QStringLiteral("0033"), QStringLiteral("PT"), QStringLiteral("BCOMPTPL")},
    {QStringLiteral("0269"), QStringLiteral("PT"), {}},
    {QStringLiteral("0007"), QStringLiteral("ES"), QStringLiteral("BESCPTPL")},
};

class BicCheck : public ::testing::TestWithParam<TBicCase> {};

TEST_P(BicCheck, AgainstTheIbanAndTheBanks) {
    const TBicCase& c = GetParam();
    QString error;
    EXPECT_EQ(TViewModelEntDoc::IsValidBICSWIFT(QString::fromUtf8(c.Iban), QString::fromUtf8(c.Bic), kBanks, error), c.Valid);
    if (c.Error) EXPECT_EQ(error, QString::fromUtf8(c.Error));
    else EXPECT_FALSE(error.trimmed().isEmpty());
}

// The bank code is the four digits after the check digits: PT50 0035 leads to the row 0035 of PT.
// A typed CGDIPTPL matches the stored CGDIPTPLXXX, but a stored eight-character BIC does not count
// as a match, even for the same eight typed. Code 0007 finds nothing, because its row is for ES
// and the IBAN is PT. The Brazilian IBAN comes with a Brazilian BIC, so only the SEPA rule can
// refuse it. PT51 instead of PT50 breaks the check digits, and there any reason given will do.
INSTANTIATE_TEST_SUITE_P(
    Cases, BicCheck,
    ::testing::Values(
        TBicCase{"HeadOfficeMatchesItsBranchXXX", "PT50 0035 0123 1234 5678 9016 1", "CGDIPTPL", true, ""},
        TBicCase{"LowerCaseStillMatches", "PT50003501231234567890161", "cgdiptplxxx", true, ""},
        TBicCase{"ElevenAgainstEightIsNotTheSame", "PT50003301231234567890140", "BCOMPTPL", true, "BIC - formato válido, mas sem registo no nosso sistema."},
        TBicCase{"UnknownBankCode", "PT50000201231234567890154", "BGALPTTG", true, "BIC - formato válido, mas sem registo no nosso sistema."},
        TBicCase{"BankWithoutBic", "PT50026901231234567890193", "BKBKPTPL", true, "BIC - formato válido, mas sem registo no nosso sistema."},
        TBicCase{"OtherCountrysBankOfTheSameCode", "PT50000701231234567890158", "BESCPTPL", true,
                 "BIC - formato válido, mas sem registo no nosso sistema."},
        TBicCase{"BicOfAnotherCountry", "PT50003501231234567890161", "BSCHESMM", false, "O país do BIC não é igual ao país do IBAN."},
        TBicCase{"CountryOutsideSepa", "BR9700360305000010009795493P1", "BBDEBRSP", false, "País não suportado pelo SEPA"},
        TBicCase{"WrongCheckDigitsSayWhy", "PT51003501231234567890161", "CGDIPTPL", false, nullptr},
        TBicCase{"MalformedBic", "PT50003501231234567890161", "12AB", false, nullptr}),
    [](const auto& aInfo) { return std::string(aInfo.param.Name); });

TEST(BillingViewModel, IbanOutsideSepaSaysSo) {
    QString error;
    EXPECT_FALSE(TViewModelEntDoc::IsValidIBAN(QStringLiteral("BR9700360305000010009795493P1"), error));
    EXPECT_EQ(error, QStringLiteral("País não suportado pelo SEPA"));
    error.clear();
    // Spaces and hyphens between the groups are accepted. The text was emptied just before, so the
    // next check shows that a valid IBAN adds none.
    EXPECT_TRUE(TViewModelEntDoc::IsValidIBAN(QStringLiteral("PT50 0002-0123 1234 5678 9015 4"), error));
    EXPECT_EQ(error, QString());
    // No IBAN at all: it is missing, said once.
    EXPECT_FALSE(TViewModelEntDoc::IsValidIBAN(QString(), error));
    EXPECT_EQ(TViewModelEntDoc::PaymentProblemText(TViewModelEntDoc::TPaymentField::IBAN, error), QStringLiteral("Indique o IBAN."));
}

TEST(BillingViewModel, NewBillingDataWithoutTermGetsTermOneWithoutAChange) {
    TViewModelEntDoc vm;
    TObserverSpy spy;
    // The observer is attached before the entity, so a change reported while the missing term is
    // being filled in would be recorded.
    vm.SetObserver(&spy);
    TMember m;
    vm.SetEntDoc(&m);
    ASSERT_NE(m.PayTermId(), nullptr);
    EXPECT_EQ(m.PayTermId()->Id(), 1);
    EXPECT_EQ(vm.EntDocDecor()->PayTermId(), 1);
    EXPECT_TRUE(spy.States.isEmpty());
    EXPECT_EQ(vm.EntDocDecor()->StateObj(), TStateObj::Unchanged);
    // No country record reads as id 0, so callers need no null check.
    EXPECT_EQ(vm.GetCountryId(), 0);
    // A term already there is left alone.
    TPayTerm thirty;
    thirty.SetId(4);
    TMember other;
    other.SetPayTermId(&thirty);
    vm.SetEntDoc(&other);
    EXPECT_EQ(other.PayTermId()->Id(), 4);
    EXPECT_TRUE(spy.States.isEmpty());
}

TEST(BillingViewModel, ChosenRecordsAreCopiedAndNoneClearsOnlyWhereItShould) {
    TViewModelEntDoc vm;
    TMember m;
    TPayMech cash;
    cash.SetId(2);
    cash.SetDescription(QStringLiteral("Numerário"));
    m.SetPayMechId(&cash);
    vm.SetEntDoc(&m);
    TCountry es;
    es.SetId(8);
    es.SetCountryCode(QStringLiteral("ES"));
    es.SetName(QStringLiteral("Espanha"));
    vm.SetCountry(&es);
    EXPECT_EQ(vm.EntDocDecor()->CountryName(), QStringLiteral("ES - Espanha"));
    EXPECT_EQ(vm.GetCountryId(), 8);
    vm.SetPayMech(nullptr);
    // A null mechanism is ignored: the member still points at the very record it was given.
    // Country and discount behave differently, as null clears them below.
    EXPECT_EQ(m.PayMechId(), &cash);
    vm.SetCountry(nullptr);
    EXPECT_EQ(m.CountryId(), nullptr);
    TDiscoun d;
    d.SetId(3);
    d.SetDescription(QStringLiteral("Verão"));
    d.SetDiscountPerc(10);
    vm.SetDiscoun(&d);
    EXPECT_EQ(vm.EntDocDecor()->DiscounDesc(), QStringLiteral("10,00 % - Verão"));
    vm.SetDiscoun(nullptr);
    EXPECT_EQ(m.DiscounId(), nullptr);
}

TEST(BillingViewModel, WrapperIsReleasedWhenTheEntityIsReplaced) {
    TViewModelEntDoc vm;
    auto first = std::make_unique<TMember>();
    vm.SetEntDoc(first.get());
    // A QPointer turns null when its object is destroyed. No event loop runs between the
    // replacement and the check, so the old wrapper must be deleted at once; a deleteLater would
    // fail here.
    QPointer<TEntDocDecor> old(vm.EntDocDecor());
    TMember second;
    vm.SetEntDoc(&second);
    EXPECT_TRUE(old.isNull());
    // The entity belongs to the caller, who may free it once the view model has been given
    // another. Anything still bound to the first one would now read freed memory.
    first.reset();
    // Refreshing the bound widgets reads the new entity only.
    QLineEdit edit;
    vm.pbsEntDoc()->Bind(&edit, "TaxPayerNumber");
    // Written to the entity directly and after Bind, so the edit gets the number through
    // RefreshBinding.
    second.SetTaxPayerNumber(QStringLiteral("501122338"));
    vm.RefreshBinding();
    EXPECT_EQ(edit.text(), QStringLiteral("501122338"));
}

// The mandate identification follows the IBAN it was made for.
class MandateIdentification : public ::testing::Test {
protected:
    void SetUp() override {
        // The random draw becomes a counter, so the identifications can be foretold: the last six
        // digits of the IBAN, then the number drawn. An IBAN ending in 890140 with draw 40 gives
        // 89014040.
        TIBAN::SetRandomDraw([this](quint32) { return FDraw++; });
        FMember.SetIBAN(QStringLiteral("PT50003501231234567890161"));
        FMember.SetMandateIdentification(QStringLiteral("789016112345"));
        FMember.SetSeqTypeId(2);
        FMember.SetStartDirectTranfer(TDateTime::FromDate(2024, 1, 2));
        FVM.SetEntDoc(&FMember);
    }
    // The draw is shared by the whole process and its lambda holds this fixture, so it must be
    // taken out before the fixture is gone.
    void TearDown() override { TIBAN::SetRandomDraw({}); }
    // Each new identification uses up one draw, so the ending 40, 41 and so on also tells how many
    // were made.
    quint32 FDraw = 40;
    TMember FMember;
    TViewModelEntDoc FVM;
};

TEST_F(MandateIdentification, SameIbanTypedDifferentlyKeepsIt) {
    QString made;
    // This form hands the identification back through its second argument, and the form without it
    // writes to the member. Lower case, spaces and hyphens do not make another IBAN, so the stored
    // identification is returned and kept.
    FVM.RefreshMandateIdentification(QStringLiteral("pt50 0035 0123 1234 5678 9016 1"), made);
    EXPECT_EQ(made, QStringLiteral("789016112345"));
    FVM.RefreshMandateIdentification(QStringLiteral("PT50-0035-0123-1234-5678-9016-1"));
    EXPECT_EQ(FMember.MandateIdentification().Value(), QStringLiteral("789016112345"));
    // Sequence and start date belong to the mandate; resetting them for a mere change of spelling
    // would restart a running debit.
    EXPECT_EQ(FMember.SeqTypeId().Value(), 2);
    EXPECT_EQ(FMember.StartDirectTranfer().Value(), TDateTime::FromDate(2024, 1, 2));
}

TEST_F(MandateIdentification, NewIbanMakesANewOneAndStartsTheSequenceAgain) {
    QString made;
    FVM.RefreshMandateIdentification(QStringLiteral("PT50 0033 0123 1234 5678 9014 0"), made);
    // Last six digits 890140 and the first draw, 40.
    EXPECT_EQ(made, QStringLiteral("89014040"));
    EXPECT_EQ(FMember.SeqTypeId().Value(), 0);
    // The other form also moves the start of the debits, once per new IBAN.
    FMember.SetSeqTypeId(2);
    // Taken before the call, and compared by its day only, so the check holds whether the start is
    // stored with or without a time of day, and also across midnight.
    const TDateTime before = TDateTime::Now();
    FVM.RefreshMandateIdentification(QStringLiteral("PT50000701231234567890158"));
    EXPECT_EQ(FMember.MandateIdentification().Value(), QStringLiteral("89015841"));
    EXPECT_EQ(FMember.SeqTypeId().Value(), 0);
    EXPECT_GE(FMember.StartDirectTranfer().Value(), before.DatePart());
    // The same IBAN again: a further identification would have used the next draw and ended in 42.
    FVM.RefreshMandateIdentification(QStringLiteral("PT50000701231234567890158"));
    EXPECT_EQ(FMember.MandateIdentification().Value(), QStringLiteral("89015841"));
}

TEST_F(MandateIdentification, EmptyIdentificationIsMadeEvenForTheSameIban) {
    FMember.SetMandateIdentification(QString());
    QString made;
    FVM.RefreshMandateIdentification(FMember.IBAN().Value(), made);
    // The IBAN is unchanged, so only the empty identification can have caused this one: 890161
    // followed by the first draw, 40.
    EXPECT_EQ(made, QStringLiteral("89016140"));
}

TEST(BillingViewModel, MandateAndBicBelongToCustomersOnly) {
    TSupplie supplier;
    supplier.SetIBAN(QStringLiteral("PT50003501231234567890161"));
    supplier.SetBICSWIFT(QStringLiteral("CGDIPTPL"));
    supplier.SetMandateIdentification(QStringLiteral("X1"));
    TViewModelEntDoc vm;
    vm.SetEntDoc(&supplier);
    QString made;
    // The IBAN differs from the supplier's, so a customer would get a new identification here. For
    // a supplier this call and both clears leave the record as it was.
    vm.RefreshMandateIdentification(QStringLiteral("PT50003301231234567890140"), made);
    vm.ClearBICSWIFT();
    vm.ClearMandateIdentification();
    EXPECT_EQ(supplier.MandateIdentification().Value(), QStringLiteral("X1"));
    EXPECT_EQ(supplier.BICSWIFT().Value(), QStringLiteral("CGDIPTPL"));
}

TEST(BillingViewModel, BicRequestBodyEscapesEveryValue) {
    // The arguments are bank code, name, IBAN, BIC and the address of the page. Each check below
    // looks at one of them where it lands in the HTML: the name in the heading, the BIC in its
    // line, the address inside the href, where & must become &amp; too.
    const QString body = TViewModelEntDoc::BicRegistrationBody(QStringLiteral("1234"), QStringLiteral("<script>Ana & Rui</script>"),
                                                               QStringLiteral("PT50"), QStringLiteral("\"X\""),
                                                               QStringLiteral("https://calc.example/?a=1&b=2"));
    EXPECT_FALSE(body.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(body.contains(QStringLiteral("<h4>&lt;script&gt;Ana &amp; Rui&lt;/script&gt;</h4>")));
    EXPECT_TRUE(body.contains(QStringLiteral("BICSWIFT: &quot;X&quot;<br>")));
    EXPECT_TRUE(body.contains(QStringLiteral("<a href=\"https://calc.example/?a=1&amp;b=2\">")));
    // No page configured, or one that is not a web address: no link.
    EXPECT_FALSE(TViewModelEntDoc::BicRegistrationBody({}, {}, {}, {}, QString()).contains(QStringLiteral("BANK CODE")));
    EXPECT_FALSE(TViewModelEntDoc::BicRegistrationBody({}, {}, {}, {}, QStringLiteral("javascript:alert(1)")).contains(QStringLiteral("href")));
}

// ---------------------------------------------------------------- against the stand-in

class BillingStandIn : public DCTest::TStandInFixture {
protected:
    void TearDown() override {
        // The order matters: jobs still running may ask the factory for a connection, so they
        // finish first, then the factory is put back, and only then is the base fixture taken
        // down.
        EXPECT_TRUE(WaitForTasks());
        SetDBConnectionFactory(nullptr);
        TStandInFixture::TearDown();
    }
    // Counts the server connections made from now on.
    std::shared_ptr<std::atomic<int>> CountConnections() {
        // Shared and atomic, because the factory keeps its own copy of the pointer and may be
        // called from worker threads while the test reads the count.
        auto count = std::make_shared<std::atomic<int>>(0);
        SetDBConnectionFactory([count](int aTimeoutMs) {
            ++*count;
            // The connection itself is the usual one; only the counting is added.
            return TSysConnection::GetInstance().RestInitialize(aTimeoutMs);
        });
        return count;
    }
};

TEST_F(BillingStandIn, BankListIsReadOnceAndFillsTheBic) {
    const auto connections = CountConnections();
    TViewModelEntDoc vm;
    TMember m;
    vm.SetEntDoc(&m);
    int ready = 0;
    vm.LoadBankList([&ready] { ++ready; });
    // Asked again before the first answer has been waited for: both callers must be called back,
    // yet only one connection may be made.
    vm.LoadBankList([&ready] { ++ready; });
    ASSERT_TRUE(WaitUntil([&] { return ready == 2; }));
    vm.LoadBankList([&ready] { ++ready; });
    // No waiting here on purpose: with the list already loaded, the callback runs before
    // LoadBankList returns.
    EXPECT_EQ(ready, 3);
    EXPECT_EQ(connections->load(), 1);
    ASSERT_TRUE(vm.IsBankListLoaded());

    QString error;
    // Besides finding the BIC, this stores the IBAN in the member without its spaces.
    EXPECT_TRUE(vm.RefreshBICSWIFT(QStringLiteral("PT50 0035 0123 1234 5678 9016 1"), error));
    EXPECT_EQ(m.IBAN().Value(), QStringLiteral("PT50003501231234567890161"));
    EXPECT_EQ(m.BICSWIFT().Value(), QStringLiteral("CGDIPTPL"));
    EXPECT_EQ(error, QString());

    // The seeded bank without a BIC: the BIC typed stays, "not on record".
    m.SetBICSWIFT(QStringLiteral("BKBKPTPL"));
    // Still true, since the IBAN is good. The typed BIC must survive, because the bank's row has
    // nothing to replace it with.
    EXPECT_TRUE(vm.RefreshBICSWIFT(QStringLiteral("PT50026901231234567890193"), error));
    EXPECT_EQ(m.BICSWIFT().Value(), QStringLiteral("BKBKPTPL"));
    EXPECT_EQ(error, kNotRegistered);

    // An IBAN that is not one clears the BIC and says why.
    error.clear();
    // The first IBAN with its last digit changed from 1 to 2, so the check digits no longer agree.
    EXPECT_FALSE(vm.RefreshBICSWIFT(QStringLiteral("PT50 0035 0123 1234 5678 9016 2"), error));
    EXPECT_EQ(m.BICSWIFT().Value(), QString());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_NE(error, kNotRegistered);
}

TEST_F(BillingStandIn, ServerKnowsTheBicOfABankCode) {
    TViewModelEntDoc vm;
    // Starts as "?", so that an answer can be told from a callback that never ran.
    QString bic = QStringLiteral("?");
    vm.GetBICSWIFT(QStringLiteral("PT50 0033 0123 1234 5678 9014 0"), [&bic](const QString& a) { bic = a; });
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(bic, QStringLiteral("BCOMPTPL"));
    // A bare bank code is accepted as well as a whole IBAN. An unknown code answers with an empty
    // text, which replaces the BIC left from the first call.
    vm.GetBICSWIFT(QStringLiteral("9999"), [&bic](const QString& a) { bic = a; });
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(bic, QString());
}

TEST_F(BillingStandIn, DuplicateTaxNumberAndIbanAreNamed) {
    TViewModelEntDoc vm;
    QString tax = QStringLiteral("?"), iban = QStringLiteral("?"), none = QStringLiteral("?");
    // The three questions run side by side and write to locals by reference, so the wait below
    // must come before the texts are read.
    vm.GetEntityByTaxPayerNumber(QStringLiteral("213456788"), [&tax](const QString& a) { tax = a; });
    vm.GetEntityByIban(QStringLiteral("pt50 0035 0123 1234 5678 9016 1"), [&iban](const QString& a) { iban = a; });
    vm.GetEntityByTaxPayerNumber(QStringLiteral("999999990"), [&none](const QString& a) { none = a; });
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(tax.startsWith(QStringLiteral("O NIF 213456788 já está atribuído a: "))) << tax.toStdString();
    EXPECT_TRUE(tax.contains(QStringLiteral("(S00001)")));
    // The message names the IBAN in its stored form, in upper case and without spaces, not as it
    // was typed.
    EXPECT_TRUE(iban.startsWith(QStringLiteral("O IBAN PT50003501231234567890161 já está associado a: "))) << iban.toStdString();
    // Nobody found is an answer too: the callback runs with an empty text.
    EXPECT_EQ(none, QString());
}

TEST_F(BillingStandIn, BillingGroupListsTheHolderFirstAndKnowsItsOwner) {
    TDBClientCustom customers;
    const TCustom* holder = customers.GetByCustomerCode(QStringLiteral("S00001"), false);
    ASSERT_NE(holder, nullptr);
    TDBClientMember members;
    TMember* billed = members.GetByCustomerCode(QStringLiteral("S00003"), true);
    ASSERT_NE(billed, nullptr);
    // A record with nothing but the id is enough to link the billed member to the holder.
    TCustom ref;
    ref.SetId(holder->Id());
    billed->SetCustomIdBi(&ref);
    billed->SetDirectDebitBillId(1);
    // get() blocks until the save has ended; without it the group could be read before the link is
    // on the server.
    ASSERT_TRUE(DCTest::Written(members.SaveUpdate(billed, false).get()));

    TViewModelEntDoc vm;
    // Attached while the model is still empty, so it watches the rows arrive; Fatal ends the run
    // at the first breach of the model's rules.
    QAbstractItemModelTester tester(vm.pbsCustomBiGroup(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    bool loaded = false;
    vm.GetAllCustomerAggregates(qint32(billed->Id()), qint32(holder->Id()), [&loaded](bool aOk) { loaded = aOk; });
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(loaded);
    // Loading and showing are two steps: the rows are put into the model only here, after the load
    // has reported success.
    vm.SetCustomerAggregates();
    ASSERT_EQ(vm.pbsCustomBiGroup()->rowCount(), 2);
    EXPECT_TRUE(vm.pbsCustomBiGroup()->index(0, 0).data().toString().startsWith(QStringLiteral("S00001 ")));
    EXPECT_TRUE(vm.pbsCustomBiGroup()->index(1, 0).data().toString().startsWith(QStringLiteral("S00003 ")));
    EXPECT_TRUE(vm.pbsCustomBiGroup()->index(1, 0).data(TCustomBiGroupModel::HolderRole).toString().startsWith(QStringLiteral("S00001")));
    EXPECT_TRUE(vm.IsGroupCustumOwner(0));
    EXPECT_FALSE(vm.IsGroupCustumOwner(1));
    // Two rows, so 2 is just past the end and -1 is what Qt gives for no selection. Both must
    // answer false and not reach into the list.
    EXPECT_FALSE(vm.IsGroupCustumOwner(2));
    EXPECT_FALSE(vm.IsGroupCustumOwner(-1));
}

TEST_F(BillingStandIn, BicRequestReachesTheHelpDeskAsOneSubjectLine) {
    const QDir outbox(Outbox());
    // The outbox may already hold mails, so the new one is found by taking away those listed here.
    const QStringList before = outbox.entryList({QStringLiteral("*.eml")});
    TViewModelEntDoc vm;
    QString message;
    bool sent = false, answered = false;
    // The bank code carries a line break followed by what would read as a Bcc header if it were
    // copied as it stands.
    vm.SendBicRegistrationRequest(QStringLiteral("1234\r\nBcc: intruso@exemplo.pt"), QStringLiteral("Ana <b>Silva</b>"),
                                  QStringLiteral("PT50026901231234567890193"), QStringLiteral("BKBKPTPL"),
                                  [&](const QString& aMessage, bool aSent) {
                                      message = aMessage;
                                      sent = aSent;
                                      answered = true;
                                  });
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(answered);
    EXPECT_TRUE(sent) << message.toStdString();
    EXPECT_EQ(message, QStringLiteral("Pedido enviado ao suporte."));
    QStringList added = outbox.entryList({QStringLiteral("*.eml")});
    for (const QString& f : before) added.removeAll(f);
    ASSERT_EQ(added.size(), 1);
    QFile mail(outbox.filePath(added.first()));
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(mail.readAll());
    // Headers end at the first empty line; cutting there keeps the body from satisfying or
    // spoiling the checks on them.
    const QString headers = text.section(QStringLiteral("\r\n\r\n"), 0, 0);
    // The CRLF has become one space, so the Bcc text stays inside the subject, and no header line
    // starts with it.
    EXPECT_TRUE(headers.contains(QStringLiteral("Subject: 1234 Bcc: intruso@exemplo.pt - Novo BIC: BKBKPTPL")));
    EXPECT_FALSE(headers.contains(QStringLiteral("\nBcc:")));
    EXPECT_TRUE(text.contains(QStringLiteral("<h4>Ana &lt;b&gt;Silva&lt;/b&gt;</h4>")));
}

}  // namespace
