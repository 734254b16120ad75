// A member's billing data against the stand-in server: the discount groups
// (counted, joined, created, managed), the discount lookups by kind, the
// refusals of a holder chain and of a duplicate mandate, and the payment
// section, the invoice holder panel and the discount panel inside the
// member editor and the company editor, as a user clicks them.

#include "DataClientStandIn.h"
#include "MembersTestUtil.h"
#include "Server.Seed.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include "DB.Client.DiscGrp.h"
#include "DB.Client.Discoun.h"
#include "DB.Client.Enterpr.h"
#include "DB.Client.Member.h"
#include "DB.Schema.Views.h"
#include "EntDocDecor.h"
#include "Frame.CustomBIV2.h"
#include "Frame.DiscGrpCRUD.h"
#include "Frame.EntDoc.h"
#include "Frame.EntDocDiscoun.h"
#include "Frame.EntDocDiscounV2.h"
#include "Frame.EntDocV2.h"
#include "Frame.Enterpr.CRUD.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MenuOptions.h"
#include "IBAN.h"
#include "Members.Widgets.h"
#include "Sys.Connection.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "ViewModel.DiscGrpCRUD.h"
#include "ViewModel.EntDocV2.h"
#include "ViewModel.Member.CRUD.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using MembersTest::InfoText;
using MembersTest::TOutcome;
using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;

namespace {

// The editors take an iDestroyFrame in their constructor. This one does nothing with the request,
// so a frame lives until the fixture's unique_ptr lets it go.
struct TBillingDestroySpy : iDestroyFrame {
    void DestroyFrame(QWidget*) override {}
};

// The database is seeded once for the suite and shared by its tests. A test that writes to seeded
// members or groups therefore puts them back when others count on them, and new members come from
// FreeMember with an index of their own.
class BillingFlows : public DCTest::TStandInFixture {
protected:
    // The suites' company has four members: the billing demo gets its own.
    static void SetUpTestSuite() {
        // The base class goes first, as the seed runs inside the service through RunOnServer.
        // Begin and Commit enclose the whole seed in one transaction.
        TStandInFixture::SetUpTestSuite();
        RunOnServer([](TVantorService& s) {
            s.Store().Begin();
            SeedBillingDemo(s.Store(), true);
            s.Store().Commit();
        });
    }
    void SetUp() override {
        TStandInFixture::SetUp();
        // An optional, so that it is built after the base SetUp and can be dropped before the base
        // TearDown.
        FFirstClub.emplace();
    }
    void TearDown() override {
        // The editors go first. They were given the address of FDestroy, which is declared after
        // them and would otherwise be destroyed before them. The wait then lets tasks they started
        // finish while the base fixture is still up.
        FEditor.reset();
        FCompany.reset();
        EXPECT_TRUE(WaitForTasks());
        FFirstClub.reset();
        TStandInFixture::TearDown();
    }
    // A NULL or a value that is no number becomes 0. That is why the tests check a looked-up id
    // with ASSERT_GT(id, 0) before they rely on it.
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    // The seeded groups: the first of a discount's, of the first club or the other.
    static qint64 GroupOf(const char* aDiscount, bool aOtherClub = false) {
        // The group is reached through its members, so a group without members is not found. %1
        // becomes = or <>, which compares the member's club with that of S00001. The two question
        // marks take the discount's name and then that member's id. The lowest group id wins,
        // which keeps the choice stable while tests add groups with higher ids.
        return Key(QStringLiteral("SELECT g.\"Id\" FROM \"DiscGrp\" g JOIN \"Discoun\" d ON d.\"Id\" = g.\"DiscounId\" "
                                  "JOIN \"EntDoc\" x ON x.\"DiscGrpId\" = g.\"Id\" JOIN \"Entity\" e ON e.\"Id\" = x.\"Id\" "
                                  "WHERE d.\"Description\" = ? AND e.\"ClubId\" %1 (SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?) "
                                  "ORDER BY g.\"Id\" LIMIT 1")
                       .arg(aOtherClub ? QStringLiteral("<>") : QStringLiteral("=")),
                   {QString::fromUtf8(aDiscount), FirstMember()});
    }
    static qint64 FirstMember() { return Key(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00001'")); }
    // The offset counts from 0 in id order, so offsets 0 and 1 give two different members of a
    // group of two. The answer reflects the moment of the call: once a member has left the group,
    // the same offset can give another one.
    static qint64 MemberOfGroup(qint64 aGroup, int aOffset = 0) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"EntDoc\" WHERE \"DiscGrpId\" = ? ORDER BY \"Id\" LIMIT 1 OFFSET ?"), {aGroup, aOffset});
    }
    // A new active member of the settings' club, without discount, group or holder.
    static qint64 FreeMember(int aIndex = 0) {
        // The member is made through the view model, as the editor would do it, and not by SQL.
        // The index goes into name and e-mail, so give each call in the suite a different one.
        TViewModelMemberCRUD vm;
        vm.NewMember();
        vm.Member()->SetName(QStringLiteral("Cliente Faturação %1").arg(aIndex));
        vm.Member()->SetEmail(QStringLiteral("faturacao.teste%1@exemplo.pt").arg(aIndex));
        vm.Member()->SetCellPhone(QStringLiteral("912345678"));
        TOutcome saved;
        vm.SaveUpdateAndReload(TDateTime::Today(), nullptr, 0, 0, false, saved.Done());
        // EXPECT and not ASSERT, because the ASSERT macros of GoogleTest work only in functions
        // that return void. After a failed save the caller may get 0.
        EXPECT_TRUE(saved.Wait());
        EXPECT_TRUE(saved.Success) << saved.Message.toStdString();
        return vm.Member() ? vm.Member()->Id() : 0;
    }
    static qint64 DiscountNamed(const char* aName) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Discoun\" WHERE \"Description\" = ?"), {QString::fromUtf8(aName)});
    }
    // The member paid by its holder, and that holder.
    static qint64 HolderPaysMember() {
        // The inner join on Member wants a holder that is itself a member, so members with a
        // company as holder are left out. This still holds after a test makes such a member be
        // paid by its company.
        return Key(QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Member\" h ON h.\"Id\" = m.\"CustomIdBi\" WHERE "
                                  "m.\"DirectDebitBillId\" = 1 ORDER BY m.\"Id\" LIMIT 1"));
    }
    static qint64 HolderOf(qint64 aMember) {
        return Key(QStringLiteral("SELECT \"CustomIdBi\" FROM \"Member\" WHERE \"Id\" = ?"), {aMember});
    }
    // Saves one change to a stored member without any editor, so that the answer comes straight
    // from the server's rules. Returns null when the member cannot be read. Records that aChange
    // links to the member must live in the caller until this returns.
    std::unique_ptr<TSysResponseTest> SaveMember(qint64 aId, const std::function<void(TMember&)>& aChange) {
        // Kept in a variable until the save is done, since m is a plain pointer handed out by this
        // client.
        TDBClientMember client;
        TMember* m = client.Get(qint32(aId), true);
        if (!m) return nullptr;
        aChange(*m);
        return TDBClientMember().SaveUpdate(m, false);
    }
    TFrameMemberCRUD& OpenMember(qint64 aId) {
        TMember record;
        // The record carries the id alone. The editor loads the rest, which is why loading is
        // awaited before the tab is changed.
        record.SetId(aId);
        FEditor = std::make_unique<TFrameMemberCRUD>(nullptr, &record, &FDestroy, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr);
        FEditor->resize(1366, 768);
        // Shown for real, because isVisible() is true only when the widget and its parents are
        // shown. For the same reason the financial tab is made current below: widgets on a tab
        // that is not current count as not visible.
        FEditor->show();
        EXPECT_TRUE(WaitUntil([this] { return !FEditor->IsLoadingData(); }));
        EXPECT_TRUE(WaitForTasks());
        FEditor->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiFinancial);
        EXPECT_TRUE(WaitForTasks());
        return *FEditor;
    }
    template <typename T>
    T* Slot(TFrameMemberCRUD::TSubFrame aSlot) {
        // Gives null when the slot is empty or holds a frame of another type, so the tests assert
        // the pointer before use. After a save that reloads the editor, ask for the frame again
        // and do not keep the old pointer.
        return dynamic_cast<T*>(FEditor->SubFrame(aSlot));
    }
    // Loading comes first and the tasks after it, since the end of loading can leave tasks behind.
    // False means that one of the two waits gave up.
    bool Idle() { return WaitUntil([this] { return !FEditor->IsLoadingData(); }) && WaitForTasks(); }
    // Waits for the save to end but does not say whether it was accepted. The caller checks the
    // info text, the editor's state or the database.
    void Save(TFrameMemberCRUD& aEditor) {
        aEditor.frmMenuOptions()->btnSave->click();
        EXPECT_TRUE(Idle());
    }
    // Stands for the row a user picks in the member search. The id is set and nothing else, so the
    // frames under test must find club and group by themselves.
    static std::shared_ptr<TCustomView> RowOf(qint64 aId) {
        auto row = std::make_shared<TMemberView>();
        row->SetId(aId);
        return row;
    }

    std::unique_ptr<TFrameMemberCRUD> FEditor;
    std::unique_ptr<TFrameEnterprCRUD> FCompany;
    TBillingDestroySpy FDestroy;
    std::optional<MembersTest::TFirstCompanyAndClub> FFirstClub;
};

// ---------------------------------------------------------------- the server's rules

TEST_F(BillingFlows, GroupsCountTheirActiveMembersOfTheClub) {
    // The two seeded groups differ on purpose: Família has 3 members and a minimum of 2, while
    // Empresa has 2 members, for which the discount panel shows its warning.
    const qint64 reaches = GroupOf("Família");
    const qint64 below = GroupOf("Empresa");
    ASSERT_GT(reaches, 0);
    ASSERT_GT(below, 0);
    TDBClientMember members;
    EXPECT_EQ(members.GetCountMembersByDiscGrp(qint32(reaches)), 3);
    EXPECT_EQ(members.GetCountMembersByDiscGrp(qint32(below)), 2);
    const qint64 club = Key(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {MemberOfGroup(reaches)});
    const auto listed = members.GetByDiscountGroup(qint32(reaches), qint32(club));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->Count(), 3);
    // An id 1000 above the real club stands for a club the group has no members in. No list and an
    // empty list are both accepted as the answer.
    const auto otherClub = members.GetByDiscountGroup(qint32(reaches), qint32(club + 1000));
    EXPECT_TRUE(!otherClub || otherClub->IsEmpty());
}

TEST_F(BillingFlows, DiscountKindsSplitByTheMinimumOfActiveMembers) {
    TDBClientDiscoun client;
    // The last argument picks the kind: 1 gives discounts for a single member, with a minimum
    // below 2, and 2 gives those for groups, with a minimum of 2 or more.
    const auto individual = client.GetAll2(true, true, 1);
    const auto groups = client.GetAll2(true, true, 2);
    ASSERT_TRUE(individual && groups);
    QStringList one, many;
    for (const TDiscoun* d : *individual) {
        EXPECT_EQ(d->SingleDiscount(), 0);
        EXPECT_LT(d->MinActiveMembers(), 2);
        one << d->Description();
    }
    // Starts below any valid percentage, so the first discount passes. From then on the list must
    // not fall, though equal percentages may follow each other.
    double last = -1;
    for (const TDiscoun* d : *groups) {
        EXPECT_EQ(d->SingleDiscount(), 0);
        EXPECT_GE(d->MinActiveMembers(), 2);
        EXPECT_GE(d->DiscountPerc(), last);
        last = d->DiscountPerc();
        many << d->Description();
    }
    // Looks for the seeded names and does not compare whole lists, because the percentage test
    // saves further enabled discounts into the same table.
    EXPECT_TRUE(one.contains(QStringLiteral("Sénior"))) << one.join(',').toStdString();
    EXPECT_TRUE(many.contains(QStringLiteral("Família")) && many.contains(QStringLiteral("Empresa")));
}

TEST_F(BillingFlows, DiscountPercentKeptWithTwoDecimalsAndBounded) {
    // Stored is compared only when Saved is true. A refused case must bring a message instead.
    struct TCase {
        double Sent;
        int Min;
        bool Saved;
        double Stored;
    };
    // The value is rounded to two decimals before the limits are checked: 100.001 becomes 100 and
    // passes, while 100.01 stays above 100 and is refused. 12.125 and 12.375 are exact in binary,
    // so they are true ties, and they go to the even digit: 12.12 and 12.38. Plain rounding up
    // would give 12.13 for the first.
    for (const TCase& c : {TCase{12.125, 0, true, 12.12}, TCase{12.375, 3, true, 12.38}, TCase{100.001, 0, true, 100},
                           TCase{100.01, 0, false, 0}, TCase{-0.5, 0, false, 0}, TCase{10, -1, false, 0}}) {
        TDiscoun d;
        d.SetDescription(QStringLiteral("Teste %1").arg(c.Sent));
        d.SetDiscountPerc(c.Sent);
        d.SetEnabled(1);
        d.SetMinActiveMembers(c.Min);
        const auto answer = TDBClientDiscoun().SaveUpdate(&d);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->Success(), c.Saved) << c.Sent << " " << answer->MessageX().toStdString();
        if (!c.Saved) {
            EXPECT_FALSE(answer->MessageX().isEmpty());
            continue;
        }
        // Read back through a client of its own, so the comparison is with what the server stored
        // and not with the object that was sent.
        TDBClientDiscoun reader;
        const TDiscoun* stored = reader.Get(answer->Id());
        ASSERT_TRUE(stored);
        EXPECT_DOUBLE_EQ(stored->DiscountPerc(), c.Stored);
    }
    // The loop accepts any text for a refusal. The exact wording is checked once here.
    TDiscoun wrong;
    wrong.SetDescription(QStringLiteral("Demais"));
    wrong.SetDiscountPerc(101);
    EXPECT_EQ(TDBClientDiscoun().SaveUpdate(&wrong)->MessageX(), QStringLiteral("A percentagem de desconto tem de estar entre 0 e 100."));
}

TEST_F(BillingFlows, BatchUpdateRefusesOtherClubsAndOtherGroupsAndWritesNothingThen) {
    const qint64 group = GroupOf("Empresa");
    const qint64 otherGroup = GroupOf("Família");
    const qint64 otherClubMember = MemberOfGroup(GroupOf("Família", true));
    ASSERT_GT(otherClubMember, 0);
    const qint64 club = Key(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {MemberOfGroup(group)});
    // Sends the complete membership of the group together with its discount. A member of the group
    // that is not in the list leaves it, and a listed one without a group joins.
    auto send = [&](QList<qint64> aIds, qint64 aDiscount) {
        // The arena makes the ids and the list holds pointers to them, so both have to last until
        // BatchUpdateDiscountGroup returns. The same goes for g and d, which g points to.
        TObjectArena arena;
        TDBList<TId> list;
        for (qint64 id : aIds) {
            auto* i = arena.Make<TId>();
            i->SetId(qint32(id));
            list.Add(i);
        }
        TDiscGrp g;
        g.SetId(group);
        TDiscoun d;
        d.SetId(aDiscount);
        g.SetDiscounId(&d);
        return TDBClientMember().BatchUpdateDiscountGroup(list, &g, qint32(club));
    };
    const qint64 kept = MemberOfGroup(group);
    const qint64 family = DiscountNamed("Família");
    const qint64 company = DiscountNamed("Empresa");
    // The first id is acceptable and the second is not. The whole batch has to be refused, not
    // just the second id.
    auto answer = send({kept, otherClubMember}, family);
    EXPECT_FALSE(answer->Success());
    EXPECT_EQ(answer->MessageX(), QStringLiteral("O cliente selecionado não é do mesmo clube."));
    answer = send({kept, MemberOfGroup(otherGroup)}, family);
    EXPECT_EQ(answer->MessageX(), QStringLiteral("O cliente selecionado já se encontra num Grupo de Desconto."));
    // Both refused calls also carried the discount Família. The count of 2 and the unchanged
    // discount show that neither the members nor the discount were written.
    EXPECT_EQ(TDBClientMember().GetCountMembersByDiscGrp(qint32(group)), 2);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"DiscounId\" FROM \"DiscGrp\" WHERE \"Id\" = ?"), {group}), company);

    // One member left out, a new one in, the discount as sent.
    const qint64 dropped = MemberOfGroup(group, 1);
    const qint64 joined = FreeMember(5);
    answer = send({kept, joined}, family);
    EXPECT_TRUE(answer->Success()) << answer->MessageX().toStdString();
    // A member without a group has NULL in the column, which COALESCE turns into 0.
    EXPECT_EQ(Key(QStringLiteral("SELECT COALESCE(\"DiscGrpId\", 0) FROM \"EntDoc\" WHERE \"Id\" = ?"), {dropped}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"DiscGrpId\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {joined}), group);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"DiscounId\" FROM \"DiscGrp\" WHERE \"Id\" = ?"), {group}), family);
    // As it was.
    EXPECT_TRUE(send({kept, dropped}, company)->Success());
}

TEST_F(BillingFlows, SavesRefuseAHolderChainEitherWayAndAMandateOfAnotherCustomer) {
    // The seed already has paid pointing to holder. The test tries to lengthen that link at both
    // ends: someone to paid, which would give someone, paid, holder, and then holder to someone,
    // which would give paid, holder, someone.
    const qint64 paid = HolderPaysMember();
    const qint64 holder = HolderOf(paid);
    ASSERT_GT(paid, 0);
    ASSERT_GT(holder, 0);
    const qint64 someone = FreeMember(7);
    // The holder chosen has a holder itself.
    TCustom paidRecord;
    paidRecord.SetId(paid);
    auto answer = SaveMember(someone, [&](TMember& m) { m.SetCustomIdBi(&paidRecord); });
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Success());
    EXPECT_EQ(answer->MessageX(), QStringLiteral("O cliente escolhido como Titular da Fatura tem outro Titular da Fatura."));
    // The holder of others gets a holder.
    TCustom someoneRecord;
    someoneRecord.SetId(someone);
    answer = SaveMember(holder, [&](TMember& m) { m.SetCustomIdBi(&someoneRecord); });
    EXPECT_EQ(answer->MessageX(), QStringLiteral("Este cliente é Titular da Fatura de outros clientes e não pode ter outro Titular da Fatura."));
    // A mandate another customer holds.
    const QString taken = Scalar(QStringLiteral("SELECT \"MandateIdentification\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {holder}).toString();
    // With an empty mandate the duplicate check below would prove nothing.
    ASSERT_FALSE(taken.isEmpty());
    answer = SaveMember(someone, [&](TMember& m) { m.SetMandateIdentification(taken); });
    EXPECT_EQ(answer->MessageX(),
              QStringLiteral("A autorização de débito direto %1 já está atribuída a outro cliente. Gere uma nova autorização.").arg(taken));
    // A refused save must leave no trace, so someone still has no holder after these attempts.
    EXPECT_EQ(Key(QStringLiteral("SELECT COALESCE(\"CustomIdBi\", 0) FROM \"Member\" WHERE \"Id\" = ?"), {someone}), 0);
    // Its own mandate saved again is no duplicate.
    EXPECT_TRUE(SaveMember(holder, [](TMember&) {})->Success());
}

// ---------------------------------------------------------------- the view model against the server

TEST_F(BillingFlows, GroupTakenOverThroughAMemberOfTheSameClubOnly) {
    TMember* m = nullptr;
    TDBClientMember client;
    m = client.Get(qint32(FreeMember(2)), true);
    ASSERT_TRUE(m);
    TViewModelEntDocV2 vm;
    vm.SetEntDoc(m);
    struct TCase {
        qint64 Through;
        bool Changed;
        QString Text;
    };
    const qint64 reaches = GroupOf("Família");
    // The cases share one view model and the order counts: the two refusals come first and the
    // takeover last, so the checks after the loop see the group that was taken.
    for (const TCase& c : {TCase{MemberOfGroup(GroupOf("Família", true)), false, TViewModelEntDocV2::OtherClub},
                           TCase{FreeMember(3), false, TViewModelEntDocV2::NoGroup},
                           TCase{MemberOfGroup(reaches), true, TViewModelEntDocV2::GroupTaken}}) {
        // A fresh outcome for each case, so that the result of the one before cannot be taken for
        // this one's.
        TOutcome done;
        vm.SetDiscGrpByMember(c.Through, done.Done());
        ASSERT_TRUE(done.Wait());
        EXPECT_EQ(done.Success, c.Changed);
        EXPECT_EQ(done.Message, c.Text);
    }
    EXPECT_EQ(vm.DiscGrpId(), reaches);
    // The member has not been saved with the group yet, so the count is the 3 members already
    // stored in it.
    EXPECT_EQ(vm.MembersCount(), 3);
    EXPECT_EQ(vm.GroupMinActiveMembers(), 2);
    EXPECT_EQ(vm.StateObj(), TStateObj::Modified);
    // Detaches the member, which came from client and not from the view model, before both go out
    // of scope.
    vm.SetEntDoc(nullptr);
}

// ---------------------------------------------------------------- the member editor

TEST_F(BillingFlows, MemberPaidByTheHolderPaysCashWithClosedFieldsAndSaves) {
    TFrameMemberCRUD& editor = OpenMember(HolderPaysMember());
    auto* pay = Slot<TFrameEntDocV2>(TFrameMemberCRUD::sfEntDocV2);
    auto* holder = Slot<TFrameCustomBIV2>(TFrameMemberCRUD::sfCustomBIV2);
    ASSERT_TRUE(pay && holder);
    // The payment section has its own loading to finish, apart from the editor's, so its fields
    // are read only after IsLoaded().
    ASSERT_TRUE(WaitUntil([pay] { return pay->IsLoaded(); }));
    EXPECT_TRUE(pay->rdbInvoiceHolder->isChecked());
    EXPECT_TRUE(pay->rdbInvoiceHolder->isEnabled());
    // With the holder paying, the member's own IBAN and payment mechanism cannot be edited. The
    // section must still count as valid, or the save below would stop at the payment message.
    EXPECT_FALSE(pay->edIBAN->isEnabled());
    EXPECT_FALSE(pay->ffrmSmallSearchPayMech->isEnabled());
    EXPECT_TRUE(pay->lblHolderInfo->isVisible());
    EXPECT_TRUE(pay->HasValidPaymentInfo());
    EXPECT_TRUE(holder->rdbOther->isChecked());
    EXPECT_FALSE(holder->edCustomIdBI->text().isEmpty());
    // A change, and the save goes through.
    editor.Update(TStateObj::Modified);
    // The editor was marked as modified by hand, without touching a field, so this save tests the
    // payment check alone. The state going back to Unchanged shows that the save went through.
    Save(editor);
    EXPECT_NE(InfoText(editor), QStringLiteral("Verifique a informação de pagamento."));
    EXPECT_EQ(editor.StateObj(), TStateObj::Unchanged);
}

TEST_F(BillingFlows, HolderRemovedClosesThePayersHolderChoice) {
    OpenMember(HolderPaysMember());
    auto* pay = Slot<TFrameEntDocV2>(TFrameMemberCRUD::sfEntDocV2);
    auto* holder = Slot<TFrameCustomBIV2>(TFrameMemberCRUD::sfCustomBIV2);
    ASSERT_TRUE(pay && holder);
    // The click is on the invoice holder panel, but the checks are on the payment section too:
    // without a holder, the choice that the holder pays must close and the member pays itself
    // again. Nothing is saved, so the seeded pair stays for the other tests.
    holder->rdbHimself->click();
    EXPECT_TRUE(pay->rdbHimself->isChecked());
    EXPECT_FALSE(pay->rdbInvoiceHolder->isEnabled());
    EXPECT_TRUE(pay->ffrmSmallSearchPayMech->isEnabled());
    EXPECT_EQ(holder->edCustomIdBI->text(), QStringLiteral("O próprio"));
    EXPECT_FALSE(holder->lytHolder->isVisible());
    EXPECT_EQ(FEditor->StateObj(), TStateObj::Modified);
}

TEST_F(BillingFlows, IbanOfASeededBankFillsBicAndMandateAndIsSaved) {
    // The mandate ends in a random number. Fixing the draw makes the whole mandate predictable.
    TIBAN::SetRandomDraw([](quint32) { return 31337u; });
    // The member whose IBAN is of a bank the table lacks pays by direct debit.
    const qint64 id = Key(QStringLiteral("SELECT \"Id\" FROM \"EntDoc\" WHERE \"IBAN\" LIKE 'PT__0079%' LIMIT 1"));
    ASSERT_GT(id, 0);
    // The IBAN and the mandate are kept for the restore at the end. The BIC needs no copy, as it
    // was empty and is set back to NULL.
    const QString seededIban = Scalar(QStringLiteral("SELECT \"IBAN\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {id}).toString();
    const QString seededMandate =
        Scalar(QStringLiteral("SELECT \"MandateIdentification\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {id}).toString();
    TFrameMemberCRUD& editor = OpenMember(id);
    auto* pay = Slot<TFrameEntDocV2>(TFrameMemberCRUD::sfEntDocV2);
    ASSERT_TRUE(pay);
    ASSERT_TRUE(WaitUntil([pay] { return pay->IsLoaded(); }));
    ASSERT_TRUE(pay->edIBAN->isEnabled());
    // Its BIC is empty: not detected.
    pay->edIBAN->setFocus();
    // A blank at the end makes the field check itself again without changing the account, since
    // blanks are dropped from the text.
    QTest::keyClick(pay->edIBAN, Qt::Key_End);
    QTest::keyClick(pay->edIBAN, Qt::Key_Space);
    ASSERT_TRUE(WaitForTasks());
    // The hint names the link the section shows.
    EXPECT_EQ(pay->lblCheck->property("Message").toString(), TFrameEntDoc::BicMissing(TFrameEntDoc::DetailLinkMember));
    // The label holds rich text, so the link's wording is compared in its escaped form.
    EXPECT_TRUE(pay->lblOpenDDDetail->text().contains(TFrameEntDoc::DetailLinkMember.toHtmlEscaped()));
    // On these fields Tag tells the result of the check: 0 while the BIC is missing, 1 once the
    // value is accepted.
    EXPECT_EQ(pay->edBICSWIFT->property("Tag").toInt(), 0);
    EXPECT_FALSE(pay->HasValidPaymentInfo());

    // A Caixa Geral de Depósitos IBAN, typed with blanks.
    const QString iban = QStringLiteral("PT50 0035 0123 1234 5678 9016 1");
    pay->edIBAN->clear();
    // Typed key by key, so the checks run as they do for a user, also on the incomplete IBAN.
    QTest::keyClicks(pay->edIBAN, iban);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(pay->edIBAN->text(), QStringLiteral("PT50003501231234567890161"));
    EXPECT_EQ(pay->edBICSWIFT->text(), QStringLiteral("CGDIPTPL"));
    // The last six digits of the IBAN, 890161, followed by the drawn number 31337.
    EXPECT_EQ(pay->edMandateIdentification->text(), QStringLiteral("89016131337"));
    EXPECT_EQ(pay->lblCheck->property("Message").toString(), TFrameEntDoc::IbanValid);
    EXPECT_TRUE(pay->lblCheck->property("Success").toBool());
    EXPECT_EQ(pay->edIBAN->property("Tag").toInt(), 1);
    EXPECT_EQ(pay->edBICSWIFT->property("Tag").toInt(), 1);
    // The Tag of this button tells whether confirming will send a report. It is 0 here because the
    // bank table supplied the BIC.
    EXPECT_EQ(pay->btnConfirmDDDetail->property("Tag").toInt(), 0);
    EXPECT_TRUE(pay->HasValidPaymentInfo());
    Save(editor);
    TIBAN::SetRandomDraw({});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"BICSWIFT\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("CGDIPTPL"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"MandateIdentification\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {id}).toString(),
              QStringLiteral("89016131337"));
    EXPECT_EQ(Key(QStringLiteral("SELECT \"SeqTypeId\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {id}), 0);
    // Read again, the section shows what was saved.
    pay = Slot<TFrameEntDocV2>(TFrameMemberCRUD::sfEntDocV2);
    // The save reloaded the editor, so the section is fetched again and its loading awaited before
    // the fields are compared.
    ASSERT_TRUE(WaitUntil([pay] { return pay->IsLoaded(); }));
    EXPECT_EQ(pay->edIBAN->text(), QStringLiteral("PT50003501231234567890161"));
    // The member as seeded, for the other tests.
    Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"IBAN\" = ?, \"BICSWIFT\" = NULL, \"MandateIdentification\" = ? WHERE \"Id\" = ?"),
         {seededIban, seededMandate, id});
}

TEST_F(BillingFlows, ValidBicTheTableLacksIsReportedOnConfirm) {
    const qint64 id = Key(QStringLiteral("SELECT \"Id\" FROM \"EntDoc\" WHERE \"IBAN\" LIKE 'PT__0079%' LIMIT 1"));
    OpenMember(id);
    auto* pay = Slot<TFrameEntDocV2>(TFrameMemberCRUD::sfEntDocV2);
    ASSERT_TRUE(pay && WaitUntil([pay] { return pay->IsLoaded(); }));
    // The outbox may already hold files from other tests, so the checks compare with this number
    // and not with zero.
    const int before = int(QDir(Outbox()).entryList(QDir::Files).size());
    pay->lblOpenDDDetailClick();
    EXPECT_TRUE(pay->gplDDDetail->IsOpen());
    // The keys are added to what the field holds. This works because the BIC of this member is
    // empty, which the IBAN test restores after its save.
    QTest::keyClicks(pay->edBICSWIFT, QStringLiteral("BPNPPTPL"));
    ASSERT_TRUE(WaitForTasks());
    // The two tags say different things: the BIC is accepted for its form, and the button is
    // marked because the table lacks the bank. Confirming then closes the panel and leaves exactly
    // one new file in the outbox.
    EXPECT_EQ(pay->edBICSWIFT->property("Tag").toInt(), 1);
    EXPECT_EQ(pay->btnConfirmDDDetail->property("Tag").toInt(), 1);
    pay->btnConfirmDDDetail->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(pay->gplDDDetail->IsOpen());
    EXPECT_EQ(int(QDir(Outbox()).entryList(QDir::Files).size()), before + 1);
    // An IBAN whose bank the table knows: its BIC, nothing to report.
    pay->edIBAN->clear();
    QTest::keyClicks(pay->edIBAN, QStringLiteral("PT50003501231234567890161"));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(pay->edBICSWIFT->text(), QStringLiteral("CGDIPTPL"));
    pay->lblOpenDDDetailClick();
    ASSERT_TRUE(WaitForTasks());
    // The BIC now comes from the table, so the mark is gone and the second confirmation adds no
    // file: the count stays at before + 1.
    EXPECT_EQ(pay->btnConfirmDDDetail->property("Tag").toInt(), 0);
    pay->btnConfirmDDDetail->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(int(QDir(Outbox()).entryList(QDir::Files).size()), before + 1);
}

TEST_F(BillingFlows, ChoosingTheHolderAsPayerSetsCashAndTheSaveIsNotBlocked) {
    // A member with a company as holder pays itself by direct debit.
    const qint64 id = Key(QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Enterpr\" e ON e.\"Id\" = m.\"CustomIdBi\" "
                                         "ORDER BY m.\"Id\" LIMIT 1"));
    ASSERT_GT(id, 0);
    // Gives the member a mechanism of the direct debit type, so that the change to cash below is a
    // real one. It has to run before the editor opens, as the editor reads the stored value.
    Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"PayMechId\" = (SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = ? LIMIT 1) WHERE \"Id\" = ?"),
         {int(TPayMcTy::pmtDD), id});
    TFrameMemberCRUD& editor = OpenMember(id);
    auto* pay = Slot<TFrameEntDocV2>(TFrameMemberCRUD::sfEntDocV2);
    ASSERT_TRUE(pay && WaitUntil([pay] { return pay->IsLoaded(); }));
    EXPECT_TRUE(pay->rdbHimself->isChecked());
    EXPECT_TRUE(pay->rdbInvoiceHolder->isEnabled());
    pay->rdbInvoiceHolder->click();
    // One click changes two things: who pays and, as a consequence, the payment mechanism, which
    // becomes cash and closes the IBAN field.
    EXPECT_TRUE(pay->PayMechChanged());
    EXPECT_FALSE(pay->edIBAN->isEnabled());
    EXPECT_EQ(pay->ViewModel()->EntDocDecor()->PayMechDescription(), QStringLiteral("Numerário"));
    EXPECT_TRUE(pay->HasValidPaymentInfo());
    Save(editor);
    // 1 is the same value that HolderPaysMember() looks for in members paid by their holder.
    EXPECT_EQ(Key(QStringLiteral("SELECT \"DirectDebitBillId\" FROM \"Member\" WHERE \"Id\" = ?"), {id}), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT p.\"PayMcTyId\" FROM \"EntDoc\" d JOIN \"PayMech\" p ON p.\"Id\" = d.\"PayMechId\" "
                                    "WHERE d.\"Id\" = ?"),
                     {id})
                  .toInt(),
              int(TPayMcTy::pmtNU));
}

TEST_F(BillingFlows, DiscountPanelShowsTheGroupItsCountAndTheWarning) {
    struct TCase {
        const char* Discount;
        int Count;
        bool Warning;
    };
    for (const TCase& c : {TCase{"Família", 3, false}, TCase{"Empresa", 2, true}}) {
        OpenMember(MemberOfGroup(GroupOf(c.Discount)));
        auto* panel = Slot<TFrameEntDocDiscounV2>(TFrameMemberCRUD::sfEntDocDiscounV2);
        ASSERT_TRUE(panel);
        ASSERT_TRUE(WaitForTasks());
        EXPECT_TRUE(panel->rdbGroup->isChecked()) << c.Discount;
        EXPECT_TRUE(panel->btnManageGroup->isVisible());
        EXPECT_FALSE(panel->btnNewGroup->isVisible());
        // The tags around the number are part of the comparison, so an expected 3 does not match a
        // count such as 13.
        EXPECT_TRUE(panel->lblMembers->text().contains(QStringLiteral("</b>%1</p>").arg(c.Count))) << panel->lblMembers->text().toStdString();
        EXPECT_TRUE(panel->lblDiscGrpDesc->text().contains(QString::fromUtf8(c.Discount)));
        EXPECT_EQ(panel->lblWarning->isVisible(), c.Warning) << c.Discount;
        // Showing a group must not count as a change of it.
        EXPECT_FALSE(panel->DiscountChanged());
        // Without this the next OpenMember would build the new editor while the old one still
        // exists, because the assignment destroys the old one last.
        FEditor.reset();
    }
}

TEST_F(BillingFlows, IndividualDiscountShownAndRemoved) {
    // An individual discount is stored on the member's own EntDoc row. The discount of a group is
    // stored on the DiscGrp row, so this join finds individual ones only.
    const qint64 id = Key(QStringLiteral("SELECT d.\"Id\" FROM \"EntDoc\" d JOIN \"Discoun\" x ON x.\"Id\" = d.\"DiscounId\" WHERE "
                                         "x.\"Description\" = ? LIMIT 1"),
                          {QStringLiteral("Sénior")});
    TFrameMemberCRUD& editor = OpenMember(id);
    auto* panel = Slot<TFrameEntDocDiscounV2>(TFrameMemberCRUD::sfEntDocDiscounV2);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->rdbIndividual->isChecked());
    EXPECT_TRUE(panel->frmSmallSearchDiscount->btnObjctId()->text().contains(QStringLiteral("Sénior")));
    // Filling the panel sets radio buttons and the search button, and none of that may mark the
    // editor as modified. The click on rdbNone must.
    EXPECT_EQ(editor.StateObj(), TStateObj::Unchanged);
    panel->rdbNone->click();
    EXPECT_EQ(editor.StateObj(), TStateObj::Modified);
    EXPECT_FALSE(panel->lytIndividual->isVisible());
    // With a change not saved, the group cannot be managed.
    panel->rdbGroup->click();
    EXPECT_TRUE(panel->btnNewGroup->isVisible());
    EXPECT_TRUE(panel->btnJoinGroup->isVisible());
    EXPECT_FALSE(panel->btnManageGroup->isVisible());
    // The group option is chosen but no group was made or joined, so the member is saved without a
    // discount.
    Save(editor);
    EXPECT_EQ(Key(QStringLiteral("SELECT COALESCE(\"DiscounId\", 0) FROM \"EntDoc\" WHERE \"Id\" = ?"), {id}), 0);
}

TEST_F(BillingFlows, JoiningAGroupThroughAMemberOfTheClubAndRefusedThroughAnother) {
    const qint64 id = FreeMember(10);
    TFrameMemberCRUD& editor = OpenMember(id);
    auto* panel = Slot<TFrameEntDocDiscounV2>(TFrameMemberCRUD::sfEntDocDiscounV2);
    ASSERT_TRUE(panel);
    panel->rdbGroup->click();
    panel->btnJoinGroup->click();
    EXPECT_TRUE(panel->gplJoin->IsOpen());
    // Calls the handler of the search directly with the picked row, so the search popup itself
    // takes no part in the test.
    panel->MemberPicked(RowOf(MemberOfGroup(GroupOf("Família", true))));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(InfoText(editor), TViewModelEntDocV2::OtherClub);
    EXPECT_FALSE(panel->DiscountChanged());
    EXPECT_EQ(panel->ViewModel()->DiscGrpId(), 0);
    // Hides the message before the next step, so that the next check of the info text cannot pass
    // or fail on an old one.
    editor.AutoHideDialog();
    const qint64 reaches = GroupOf("Família");
    panel->MemberPicked(RowOf(MemberOfGroup(reaches)));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(InfoText(editor), TViewModelEntDocV2::GroupTaken);
    // Joining so far exists in the editor alone. The member's row gets the group with the save
    // further down, and until then managing the group is refused.
    EXPECT_TRUE(panel->DiscountChanged());
    EXPECT_TRUE(panel->btnManageGroup->isVisible());
    // Managing before the save is refused.
    editor.AutoHideDialog();
    panel->btnManageGroup->click();
    EXPECT_EQ(InfoText(editor), TFrameEntDocDiscounV2::SaveFirst);
    EXPECT_FALSE(panel->gplDiscGrp->IsOpen());
    editor.AutoHideDialog();
    Save(editor);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"DiscGrpId\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {id}), reaches);
    // The flag is the save's: a reload clears it.
    panel = Slot<TFrameEntDocDiscounV2>(TFrameMemberCRUD::sfEntDocDiscounV2);
    EXPECT_FALSE(panel->DiscountChanged());
    // Undo for the other tests.
    Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscGrpId\" = NULL WHERE \"Id\" = ?"), {id});
}

TEST_F(BillingFlows, NewGroupMadeInTheEditorBecomesTheMembersGroup) {
    const qint64 id = FreeMember(12);
    TFrameMemberCRUD& editor = OpenMember(id);
    auto* panel = Slot<TFrameEntDocDiscounV2>(TFrameMemberCRUD::sfEntDocDiscounV2);
    ASSERT_TRUE(panel);
    panel->rdbGroup->click();
    panel->btnNewGroup->click();
    ASSERT_TRUE(panel->frmDiscGrpCRUD);
    TFrameDiscGrpCRUD* crud = panel->frmDiscGrpCRUD;
    EXPECT_TRUE(panel->gplDiscGrp->IsOpen());
    // A new group can be saved from the start, unlike an existing one, where the button waits for
    // a change. The click below shows that the discount is checked at the save.
    EXPECT_TRUE(crud->btnSaveDiscGrp->isEnabled());
    EXPECT_FALSE(crud->lbDiscGrpMembers->isVisible());
    EXPECT_EQ(crud->lblHint->text(), TFrameDiscGrpCRUD::NewGroupHint);
    crud->btnSaveDiscGrp->click();
    EXPECT_EQ(InfoText(editor), QStringLiteral("Campos de preenchimento obrigatório: \r\nDesconto de Grupo"));
    editor.AutoHideDialog();
    // Must outlive the use of picked, which holds a plain pointer to the discount this client
    // handed out.
    TDBClientDiscoun discounts;
    TDiscoun* family = discounts.Get(qint32(DiscountNamed("Família")));
    ASSERT_TRUE(family);
    TSearchedObject picked;
    picked.Object = family;
    crud->SearchObject(picked);
    EXPECT_EQ(crud->frmSmallSearchDiscount->btnObjctId()->text(), QStringLiteral("10,00 % - Família"));
    const qint64 groups = Key(QStringLiteral("SELECT COUNT(*) FROM \"DiscGrp\""));
    crud->btnSaveDiscGrp->click();
    ASSERT_TRUE(WaitForTasks());
    // The group is written at once by its own save button, but the member's link to it waits for
    // the save of the editor, which is therefore marked as modified.
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"DiscGrp\"")), groups + 1);
    EXPECT_FALSE(panel->gplDiscGrp->IsOpen());
    EXPECT_TRUE(panel->DiscountChanged());
    EXPECT_GT(panel->ViewModel()->DiscGrpId(), 0);
    EXPECT_EQ(editor.StateObj(), TStateObj::Modified);
    Save(editor);
    EXPECT_EQ(Key(QStringLiteral("SELECT COALESCE(\"DiscGrpId\", 0) FROM \"EntDoc\" WHERE \"Id\" = ?"), {id}),
              Key(QStringLiteral("SELECT MAX(\"Id\") FROM \"DiscGrp\"")));
    // Takes the member out again, so that the new group does not stay filled for the other tests.
    Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscGrpId\" = NULL WHERE \"Id\" = ?"), {id});
}

TEST_F(BillingFlows, ManagingAGroupRemovesAMemberAndChangesTheDiscount) {
    // A group of its own, so the seeded ones stay as they are.
    const qint64 first = FreeMember(20);
    const qint64 second = FreeMember(21);
    TDiscGrp group;
    TDiscoun company;
    company.SetId(DiscountNamed("Empresa"));
    group.SetDiscounId(&company);
    // The group has no id yet, so this creates it, and the answer carries the new id.
    const auto made = TDBClientDiscGrp().SaveUpdate(&group);
    ASSERT_TRUE(made && made->Success());
    const qint64 groupId = made->Id();
    // The members are put in by SQL before the editor opens, so that it loads first as a member of
    // a group of two.
    Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscGrpId\" = ? WHERE \"Id\" IN (?, ?)"), {groupId, first, second});

    TFrameMemberCRUD& editor = OpenMember(first);
    auto* panel = Slot<TFrameEntDocDiscounV2>(TFrameMemberCRUD::sfEntDocDiscounV2);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(WaitForTasks());
    panel->btnManageGroup->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(panel->frmDiscGrpCRUD);
    TFrameDiscGrpCRUD* crud = panel->frmDiscGrpCRUD;
    // Nothing has changed yet, so there is nothing to save. Removing a member below enables the
    // button.
    EXPECT_FALSE(crud->btnSaveDiscGrp->isEnabled());
    EXPECT_EQ(crud->lbNumberOfMembers->text(), QStringLiteral("Total de clientes ativos: 2"));
    EXPECT_TRUE(crud->SvgDelete_gray->isVisible());
    TDiscGrpMembersModel* rows = crud->ViewModel()->pbsDiscGrpMembers();
    // The order of the rows is not assumed: the row is looked up by the member's id, and -1 means
    // it was not found.
    int secondRow = -1;
    for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->index(r, 0).data(TDiscGrpMembersModel::IdRole).toLongLong() == second) secondRow = r;
    ASSERT_GE(secondRow, 0);
    // Ticks the row through the model, as the check box in the list would. The delete icon then
    // changes from gray to red.
    rows->setData(rows->index(secondRow, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(crud->SvgDelete_red->isVisible());
    crud->SvgDelete_red->click();
    // The member has left the list shown, not yet the database. Removal and new discount are
    // stored together by the save below.
    EXPECT_EQ(crud->lbNumberOfMembers->text(), QStringLiteral("Total de clientes ativos: 1"));
    EXPECT_TRUE(crud->btnSaveDiscGrp->isEnabled());
    // A member of another group cannot join.
    crud->MemberPicked(RowOf(MemberOfGroup(GroupOf("Família"))));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(InfoText(editor), TViewModelDiscGrpCRUD::AlreadyGrouped);
    editor.AutoHideDialog();
    TDBClientDiscoun discounts;
    TSearchedObject picked;
    picked.Object = discounts.Get(qint32(DiscountNamed("Família")));
    crud->SearchObject(picked);
    crud->btnSaveDiscGrp->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(panel->gplDiscGrp->IsOpen());
    EXPECT_EQ(Key(QStringLiteral("SELECT COALESCE(\"DiscGrpId\", 0) FROM \"EntDoc\" WHERE \"Id\" = ?"), {second}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"DiscounId\" FROM \"DiscGrp\" WHERE \"Id\" = ?"), {groupId}), DiscountNamed("Família"));
    // The member itself stays in the same group, yet the panel reports a change, because the group
    // behind it was changed.
    EXPECT_TRUE(panel->DiscountChanged());
    // Only the first member needs this, as the second left the group with the save.
    Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscGrpId\" = NULL WHERE \"Id\" = ?"), {first});
}

TEST_F(BillingFlows, DuplicateMandateRefusedByTheEditorsSave) {
    const qint64 holder = HolderOf(HolderPaysMember());
    const QString taken = Scalar(QStringLiteral("SELECT \"MandateIdentification\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {holder}).toString();
    const qint64 id = Key(QStringLiteral("SELECT \"Id\" FROM \"EntDoc\" WHERE \"IBAN\" LIKE 'PT__0079%' LIMIT 1"));
    TFrameMemberCRUD& editor = OpenMember(id);
    auto* pay = Slot<TFrameEntDocV2>(TFrameMemberCRUD::sfEntDocV2);
    ASSERT_TRUE(pay && WaitUntil([pay] { return pay->IsLoaded(); }));
    pay->lblOpenDDDetailClick();
    // The member's BIC is empty, which alone makes the payment section invalid. It is filled in so
    // that the save gets past that check and meets the refusal of the mandate.
    QTest::keyClicks(pay->edBICSWIFT, QStringLiteral("BPNPPTPL"));
    // Cleared first, because typed keys are added to the text already there.
    pay->edMandateIdentification->clear();
    QTest::keyClicks(pay->edMandateIdentification, taken);
    ASSERT_TRUE(WaitForTasks());
    Save(editor);
    EXPECT_EQ(InfoText(editor),
              QStringLiteral("A autorização de débito direto %1 já está atribuída a outro cliente. Gere uma nova autorização.").arg(taken));
    // The message alone does not prove the refusal, so the stored mandate is read too.
    EXPECT_NE(Scalar(QStringLiteral("SELECT \"MandateIdentification\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {id}).toString(), taken);
}

// ---------------------------------------------------------------- the company editor

TEST_F(BillingFlows, CompanyPaymentTabHoldsTheBillingFrameAndItsAggregates) {
    const qint64 id = Key(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'E0001'"));
    TEnterpr record;
    record.SetId(id);
    FCompany = std::make_unique<TFrameEnterprCRUD>(nullptr, &record, &FDestroy, nullptr, nullptr);
    FCompany->resize(1366, 768);
    FCompany->show();
    ASSERT_TRUE(WaitForTasks());
    TFrameEntDoc* pay = FCompany->frmEntDoc();
    ASSERT_TRUE(pay);
    ASSERT_TRUE(WaitUntil([pay] { return pay->IsLoaded(); }));
    // isHidden() tells whether the frame itself was hidden. Not being visible would prove nothing
    // here, as that is also true of a frame on a tab that is not current.
    EXPECT_TRUE(FCompany->frmEntDocDiscoun()->isHidden());
    EXPECT_TRUE(pay->ffrmSmallSearchPayMech->isEnabled());
    // Its overlays cover the editor.
    EXPECT_TRUE(FCompany->isAncestorOf(pay->gplDDDetail));
    // The overlay is a field of the payment section but a child widget of the editor, so it can
    // cover the whole editor and not just the tab.
    EXPECT_FALSE(pay->isAncestorOf(pay->gplDDDetail));
    FCompany->tcEnterpr()->setCurrentIndex(1);
    pay->btnShowDetail->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(pay->gplGroupDetail->IsOpen());
    // The company itself comes first, followed by two others of its group. Row 0 is thus the owner
    // and row 1 is not.
    ASSERT_EQ(pay->lbCustomGroup->model()->rowCount(), 3);
    EXPECT_TRUE(pay->lbCustomGroup->model()->index(0, 0).data().toString().startsWith(QStringLiteral("E0001")));
    EXPECT_TRUE(pay->ViewModel()->IsGroupCustumOwner(0));
    EXPECT_FALSE(pay->ViewModel()->IsGroupCustumOwner(1));
}

}  // namespace
