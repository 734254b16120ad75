// The rules of a member's payment section, invoice holder and recurring
// discount that need no server: the payer and mechanism states, the BIC
// message rule, the refusals of a group takeover and of a group's new
// member, the warning against the minimum, the discount operations, the
// group editor's list and validation, and the mandate made on request.

#include "DiscGrpDecor.h"
#include "Garbage.Collector.h"
#include "EntDocDecor.h"
#include "Frame.EntDoc.h"
#include "IBAN.h"
#include "MembersTestUtil.h"
#include "ViewModel.DiscGrpCRUD.h"
#include "ViewModel.EntDocV2.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using MembersTest::TObserverSpy;

namespace {

// The record goes to the collector, which owns it, so the returned pointer is good only while
// aRecords lives. The id is the kind plus 100, so id and kind differ and a rule that took one for
// the other would show.
TPayMech* MechanismOf(TGarbageCollector& aRecords, int aKind) {
    auto* m = aRecords.Add(std::make_unique<TPayMech>());
    m->SetId(aKind + 100);
    m->SetPayMcTyId(aKind);
    return m;
}

// ---------------------------------------------------------------- payer and mechanism

TEST(BillingRules, MechanismAndBankFieldsFollowThePayerTheMechanismAndTheParty) {
    struct TCase {
        const char* Name;
        // Chooses the class built for the row. Payer is applied only to 'm', since the other two
        // are built without it.
        char Party;  // 'm' member, 'e' company, 's' supplier
        int Payer;
        // Every value from 0 up is a real kind, so "no mechanism" needs a negative number.
        int Mechanism;  // -1: none
        bool MechanismOpen;
        bool BankOpen;
    };
    const int dd = int(TPayMcTy::pmtDD);
    const int cash = int(TPayMcTy::pmtNU);
    // The mechanism opens for a member who pays for himself (payer 0) and for a company. The bank
    // fields also need a mechanism other than cash, and having none counts as open:
    // MemberWithoutMechanism gives true, true, while MemberPaysCash gives true, false.
    const TCase cases[] = {
        {"MemberPaysByDirectDebit", 'm', 0, dd, true, true},
        {"MemberPaysCash", 'm', 0, cash, true, false},
        {"MemberWithoutMechanism", 'm', 0, -1, true, true},
        {"HolderPaysForTheMember", 'm', 1, dd, false, false},
        {"CompanyByDirectDebit", 'e', 0, dd, true, true},
        {"CompanyCash", 'e', 0, cash, true, false},
        {"CompanyWithoutMechanism", 'e', 0, -1, true, true},
        {"SupplierNeverOpens", 's', 0, dd, false, false},
    };
    for (const TCase& c : cases) {
        // Declared before the party so that it is destroyed after it: the mechanism the party
        // points to outlives the party.
        TGarbageCollector records;
        std::unique_ptr<TEntDoc> party;
        if (c.Party == 'm') {
            auto m = std::make_unique<TMember>();
            m->SetDirectDebitBillId(c.Payer);
            party = std::move(m);
        } else if (c.Party == 'e') {
            party = std::make_unique<TEnterpr>();
        } else {
            party = std::make_unique<TSupplie>();
        }
        // For -1 the party's mechanism stays unset, which is the state the two WithoutMechanism
        // rows test.
        if (c.Mechanism >= 0) party->SetPayMechId(MechanismOf(records, c.Mechanism));
        TViewModelEntDocV2 vm;
        vm.SetEntDoc(party.get());
        EXPECT_EQ(vm.PayMechEnabled(), c.MechanismOpen) << c.Name;
        EXPECT_EQ(vm.BankFieldsEnabled(), c.BankOpen) << c.Name;
        // The view model holds a plain pointer to the party, so it lets go of it before the row's
        // objects are destroyed.
        vm.SetEntDoc(nullptr);
    }
}

TEST(BillingRules, PayerChangesOnlyWhenItDiffersAndTheHolderPaysCash) {
    TMember m;
    TGarbageCollector records;
    m.SetPayMechId(MechanismOf(records, int(TPayMcTy::pmtDD)));
    TObserverSpy spy;
    TViewModelEntDocV2 vm;
    vm.SetObserver(&spy);
    vm.SetEntDoc(&m);
    // Drops whatever attaching the member reported, so that the empty list checked below speaks
    // only for the setter.
    spy.States.clear();
    // A new member has payer 0 already. Setting the same value returns false and must not notify,
    // otherwise the editor would count as modified without a change.
    EXPECT_FALSE(vm.SetDirectDebitBillId(0));
    EXPECT_TRUE(spy.States.isEmpty());
    EXPECT_TRUE(vm.SetDirectDebitBillId(1));
    EXPECT_EQ(m.DirectDebitBillId(), 1);
    EXPECT_GT(spy.Modified(), 0);
    EXPECT_EQ(vm.StateObj(), TStateObj::Modified);

    // Cash replaces the direct debit set above. The new mechanism is recognised by its fixed id,
    // its text and its kind, so all three are checked.
    EXPECT_TRUE(vm.SetPayMechCash());
    ASSERT_NE(m.PayMechId(), nullptr);
    EXPECT_EQ(m.PayMechId()->Id(), TViewModelEntDocV2::CashId);
    EXPECT_EQ(m.PayMechId()->Description(), QStringLiteral("Numerário"));
    EXPECT_EQ(m.PayMechId()->PayMcTyId().ValueOrDefault(), int(TPayMcTy::pmtNU));
    // Cash already: no second change.
    EXPECT_FALSE(vm.SetPayMechCash());
    vm.SetEntDoc(nullptr);
}

TEST(BillingRules, CompaniesHaveNoPayer) {
    // For a company the setter refuses and the getter answers 0, so callers can ask for the payer
    // without first checking what kind of party is loaded.
    TEnterpr e;
    TViewModelEntDocV2 vm;
    vm.SetEntDoc(&e);
    EXPECT_FALSE(vm.SetDirectDebitBillId(1));
    EXPECT_EQ(vm.DirectDebitBillId(), 0);
    vm.SetEntDoc(nullptr);
}

// ---------------------------------------------------------------- texts and marks

TEST(BillingRules, BicMessageRule) {
    // Stands for the text already on the screen. BicMessageText gets it as its second argument and
    // returns it when the message is BicNotRegistered.
    const QString shown = QStringLiteral("IBAN válido. Autorização de Débito Direto criada automaticamente");
    // The hint names the link its screen shows: a member's, a company's.
    const QString member = QStringLiteral("BIC não detetado. Clique em \"Ver/editar dados bancários\" e insira o BIC correto.");
    const QString company = QStringLiteral("BIC não detetado. Clique em \"Ver detalhes\" e insira o BIC correto.");
    struct TCase {
        QString Message;
        QString Link;
        QString Expected;
    };
    // Two wordings of an empty BIC, with and without the "BIC - " prefix, both turn into the hint,
    // and the link argument picks which hint. Another message, such as BicCountryDiffers, passes
    // through unchanged, and an empty message stays empty instead of keeping the text shown.
    const TCase cases[] = {
        {TViewModelEntDoc::BicNotRegistered, TFrameEntDoc::DetailLinkMember, shown},  // the text shown stays
        {QStringLiteral("BIC - Não pode ser vazio."), TFrameEntDoc::DetailLinkMember, member},
        {QStringLiteral("O BIC está vazio."), TFrameEntDoc::DetailLinkMember, member},
        {QStringLiteral("BIC - Não pode ser vazio."), TFrameEntDoc::DetailLinkCompany, company},
        {TViewModelEntDoc::BicCountryDiffers, TFrameEntDoc::DetailLinkCompany, TViewModelEntDoc::BicCountryDiffers},
        {QString(), TFrameEntDoc::DetailLinkMember, QString()},
    };
    // The rows have no name, so a failure is identified by its message and link.
    for (const TCase& c : cases)
        EXPECT_EQ(TFrameEntDoc::BicMessageText(c.Message, shown, c.Link), c.Expected) << c.Message.toStdString() << " / " << c.Link.toStdString();
}

TEST(BillingRules, GroupTakeoverAndNewMemberRefusals) {
    struct TCase {
        qint64 Group, Club, Own;
        QString Takeover;
        QString Join;
    };
    // An empty text means "not refused".
    const QString none;
    // The group is looked at before the club in both rules. With group 7 in club 2 and own club 1,
    // the takeover is refused for the club but joining is refused for the group. With group 0 in
    // club 2, the takeover says NoGroup and only joining gets as far as the club.
    const TCase cases[] = {
        {7, 1, 1, none, TViewModelDiscGrpCRUD::AlreadyGrouped},
        {7, 2, 1, TViewModelEntDocV2::OtherClub, TViewModelDiscGrpCRUD::AlreadyGrouped},
        {0, 1, 1, TViewModelEntDocV2::NoGroup, none},
        {0, 2, 1, TViewModelEntDocV2::NoGroup, TViewModelDiscGrpCRUD::OtherClub},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TViewModelEntDocV2::DiscGrpByMemberRefusal(c.Group, c.Club, c.Own), c.Takeover) << c.Group << " " << c.Club;
        EXPECT_EQ(TViewModelDiscGrpCRUD::AddRefusal(c.Group, c.Club, c.Own), c.Join) << c.Group << " " << c.Club;
    }
    // The table compares against the constants themselves, so the wording the user reads is
    // checked here once.
    EXPECT_EQ(TViewModelEntDocV2::OtherClub, QStringLiteral("O cliente selecionado não é do mesmo clube."));
    EXPECT_EQ(TViewModelEntDocV2::NoGroup, QStringLiteral("O cliente selecionado não está inserido em nenhum grupo de desconto."));
}

TEST(BillingRules, WarningWhileFewerActiveThanTheMinimum) {
    // The arguments are the active members, then the minimum. The comparison is strict: 3 of 5
    // warns, 5 of 5 does not, and a minimum of 0 does not warn even with nobody active.
    EXPECT_TRUE(TViewModelEntDocV2::BelowMinimum(3, 5));
    EXPECT_FALSE(TViewModelEntDocV2::BelowMinimum(5, 5));
    EXPECT_FALSE(TViewModelEntDocV2::BelowMinimum(6, 5));
    EXPECT_FALSE(TViewModelEntDocV2::BelowMinimum(0, 0));
}

// ---------------------------------------------------------------- the discount operations

TEST(BillingRules, DiscountStatesThroughTheOperations) {
    TMember m;
    TObserverSpy spy;
    TViewModelEntDocV2 vm;
    vm.SetObserver(&spy);
    vm.SetEntDoc(&m);
    ASSERT_NE(vm.EntDocDecor(), nullptr);
    // The states seen in this test are 0 for no discount, 1 for an individual one and 2 for a
    // group.
    EXPECT_EQ(vm.EntDocDecor()->DiscountState(), 0);

    // Group id 4 and discount id 9 differ on purpose of the check on DiscGrpId below: a 9 there
    // would mean the discount's id was taken for the group's.
    TDiscGrpData group;
    group.Id = 4;
    group.DiscounId = 9;
    group.Description = QStringLiteral("Família");
    group.DiscountPerc = 10;
    group.MinActiveMembers = 5;
    vm.SetDiscGrp(&group);
    EXPECT_EQ(vm.EntDocDecor()->DiscountState(), 2);
    EXPECT_EQ(vm.DiscGrpId(), 4);
    EXPECT_EQ(vm.GroupMinActiveMembers(), 5);
    // Only part of the description is matched, so text around it is allowed. The percentage is
    // written with a decimal comma and two decimals, so 10 becomes "10,00 %".
    EXPECT_TRUE(vm.EntDocDecor()->DiscGrpDesc().contains(QStringLiteral("Família - 10,00 % (Min. 5 clientes ativos)")))
        << vm.EntDocDecor()->DiscGrpDesc().toStdString();

    // An individual discount drops the group.
    TDiscoun senior;
    senior.SetId(11);
    senior.SetDescription(QStringLiteral("Sénior"));
    senior.SetDiscountPerc(12.5);
    // Compared with a count taken just before, because the group set above may have reported
    // changes too.
    const int before = spy.Modified();
    vm.SetIndividualDiscoun(&senior);
    EXPECT_GT(spy.Modified(), before);
    EXPECT_EQ(vm.EntDocDecor()->DiscountState(), 1);
    EXPECT_EQ(m.DiscGrpId(), nullptr);
    ASSERT_NE(m.DiscounId(), nullptr);
    EXPECT_EQ(m.DiscounId()->Id(), 11);
    EXPECT_EQ(vm.EntDocDecor()->DiscounDesc(), QStringLiteral("12,50 % - Sénior"));

    // The group is put back first, so clearing starts from a group discount and must leave neither
    // kind of link behind.
    vm.SetDiscGrp(&group);
    vm.ClearAllDiscount();
    EXPECT_EQ(vm.EntDocDecor()->DiscountState(), 0);
    EXPECT_EQ(m.DiscounId(), nullptr);
    EXPECT_EQ(m.DiscGrpId(), nullptr);
    vm.SetEntDoc(nullptr);
}

TEST(BillingRules, NewMandateOnRequestEvenForTheSameIban) {
    // The draw is shared by the whole program. A fixed number makes the identification predictable
    // here.
    TIBAN::SetRandomDraw([](quint32) { return 4242u; });
    TMember m;
    const QString iban = QStringLiteral("PT50003501231234567890161");
    m.SetIBAN(iban);
    m.SetMandateIdentification(QStringLiteral("OLD"));
    // Starts at 1 so that the 0 expected after the new mandate is a real reset and not the initial
    // value.
    m.SetSeqTypeId(1);
    TViewModelEntDocV2 vm;
    vm.SetEntDoc(&m);
    QString made;
    vm.NewMandateIdentification(iban, made);
    // The identification is the last six digits of the IBAN followed by the drawn number. It is
    // returned in made and also stored in the member, replacing "OLD".
    EXPECT_EQ(made, QStringLiteral("890161") + QStringLiteral("4242"));
    EXPECT_EQ(m.MandateIdentification().ValueOrDefault(), made);
    EXPECT_EQ(m.SeqTypeId().ValueOrDefault(), 0);
    // Asked again with the same IBAN: another identification.
    TIBAN::SetRandomDraw([](quint32) { return 7u; });
    vm.NewMandateIdentification(iban, made);
    // The number is appended without padding: 890161 and 7 give seven digits more than nothing
    // else, 8901617.
    EXPECT_EQ(made, QStringLiteral("8901617"));
    // Takes the fixed draw away, since it would otherwise stay in force for the tests that run
    // later in the same process.
    TIBAN::SetRandomDraw({});
    vm.SetEntDoc(nullptr);
}

// ---------------------------------------------------------------- the group editor's data

TEST(DiscGrpRules, WrapperTextsAndTheDiscountItMakes) {
    TDiscGrp group;
    TObserverSpy spy;
    // The wrapper works on a group that has no discount yet. Reading then gives an empty text and
    // 0, and the first setter creates the discount that the later ones fill.
    TDiscGrpDecor decor(&group, &spy);
    EXPECT_EQ(decor.DiscounDesc(), QString());
    EXPECT_EQ(decor.DiscounMinActiveMembers(), 0);
    decor.SetDiscounDesc(QStringLiteral("Família"));
    decor.SetDiscGrpDiscountPerc(12.5);
    decor.SetDiscounMinActiveMembers(3);
    ASSERT_NE(group.DiscounId(), nullptr);
    EXPECT_EQ(decor.DiscounDesc(), QStringLiteral("12,50 % - Família"));
    // One notice for each of the three setters; creating the discount adds none of its own.
    EXPECT_EQ(spy.Modified(), 3);
}

TEST(DiscGrpRules, NewGroupNeedsItsDiscountAndTickedRowsGoFromTheLast) {
    TViewModelDiscGrpCRUD vm;
    TObserverSpy spy;
    vm.SetObserver(&spy);
    vm.NewDiscGrp();
    QString text;
    // A new group without a discount is refused, and text receives the heading followed by the
    // missing field on a line of its own.
    EXPECT_FALSE(vm.ValidateRequiredColunms(text));
    EXPECT_EQ(text, QStringLiteral("Campos de preenchimento obrigatório: \r\nDesconto de Grupo"));
    TDiscoun family;
    family.SetId(3);
    family.SetDescription(QStringLiteral("Família"));
    family.SetDiscountPerc(10);
    family.SetMinActiveMembers(2);
    vm.SetDiscoun(&family);
    EXPECT_TRUE(vm.ValidateRequiredColunms(text));
    EXPECT_GT(spy.Modified(), 0);
    // The minimum comes from the discount chosen, not from a value entered for the group.
    EXPECT_EQ(vm.GroupData().MinActiveMembers, 2);

    TDiscGrpMembersModel* rows = vm.pbsDiscGrpMembers();
    // Watches the model's signals and indexes during the changes below and aborts on the first
    // inconsistency, so a removal without proper row notices cannot pass.
    QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows->SetRows({{1, QStringLiteral("Ana"), QStringLiteral("S00031"), false},
                   {2, QStringLiteral("Rui"), QStringLiteral("S00033"), false},
                   {3, QStringLiteral("Eva"), QStringLiteral("S00035"), false}});
    EXPECT_EQ(rows->index(1, 0).data().toString(), QStringLiteral("S00033 - Rui"));
    EXPECT_FALSE(rows->AnyChecked());
    // The ticked rows surround one that stays. Removing row 0 first would move Eva from row 2 to
    // row 1, so the removal has to run from the end for the remaining positions to hold.
    rows->setData(rows->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    rows->setData(rows->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(rows->AnyChecked());
    spy.States.clear();
    EXPECT_TRUE(vm.DeleteCheckedMembers());
    ASSERT_EQ(vm.GetDiscGrpMembersCount(), 1);
    EXPECT_EQ(rows->Rows().first().Id, 2);
    // Two rows were removed but the change is reported once, for the whole operation.
    EXPECT_EQ(spy.Modified(), 1);
    // Nothing ticked: nothing removed, no change.
    spy.States.clear();
    // True even though nothing was ticked: the result tells whether a group is loaded, not whether
    // rows went away.
    EXPECT_TRUE(vm.DeleteCheckedMembers());
    EXPECT_EQ(vm.GetDiscGrpMembersCount(), 1);
    EXPECT_TRUE(spy.States.isEmpty());
}

TEST(DiscGrpRules, NothingLoadedNothingRemoved) {
    // NewDiscGrp is not called, so there is no group to work on. Both operations answer false in
    // that state.
    TViewModelDiscGrpCRUD vm;
    EXPECT_FALSE(vm.DeleteCheckedMembers());
    QString text;
    EXPECT_FALSE(vm.ValidateRequiredColunms(text));
}

}  // namespace
