// The quota desk against the stand-in: the planner's loads and every quota
// and member-plan operation as the planner sends them, checked in the
// stand-in's tables.

#include "PlansTestSupport.h"

#include "DB.Client.DebItmD.h"
#include "DB.Client.PerPay.h"
#include "DB.Schema.Views.h"
#include "EnumHelper.h"
#include "Sys.Math.h"
#include "ViewModel.PerPayDetail.h"
#include "ViewModel.PerPayV2.h"

#include <QDir>

#include <set>

using namespace PlansTest;

namespace {

class PerPayStandIn : public TPlansStandIn {
protected:
    static qint64 Desk() { return MemberId("S00004"); }
    static qint64 Payer() { return MemberId("S00003"); }
    // A quota of the member in a state, the n-th by begin date.
    static qint64 QuotaOf(qint64 aMember, int aState, int aIndex = 0, bool aWithPlan = true) {
        // aIndex counts from zero, and Id breaks ties between equal begin dates, so the same call
        // gives the same row while the data stands still. The count runs over the rows in that
        // state now: once a test changes a quota's state, the same index can mean another quota.
        // Only the NOT is pasted into the text; the values are bound.
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" = ? AND (\"Ent_ProId\" IS %1 NULL) "
                                     "ORDER BY \"BeginDate\", \"Id\" LIMIT 1 OFFSET ?")
                          .arg(aWithPlan ? QStringLiteral("NOT") : QString()),
                      {aMember, aState, aIndex})
            .toLongLong();
    }
    static QVariant Column(qint64 aQuota, const char* aColumn) {
        // A column name can't be a bound parameter, so it is pasted into the statement; pass
        // literals only. The id is bound.
        return Scalar(QStringLiteral("SELECT \"%1\" FROM \"PerPay\" WHERE \"Id\" = ?").arg(QString::fromLatin1(aColumn)), {aQuota});
    }
    // The quota as the planner holds it after a load.
    static TPerPayValues Values(qint64 aQuota) {
        TDBClientPerPay client;
        const qint64 member = Scalar(QStringLiteral("SELECT \"MemberId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {aQuota}).toLongLong();
        // The wide range makes the read independent of the quota's own dates. The values are taken
        // from the entity while the list and its client still live.
        auto list = client.GetBetween(qint32(member), TDateTime::FromDate(2000, 1, 1), TDateTime::FromDate(2100, 1, 1), true, true, true);
        for (TPerPay* p : *list)
            if (p->Id() == aQuota) return TPerPayValues::Of(*p);
        // ADD_FAILURE marks the test failed but doesn't leave it, and unlike FAIL it is allowed in
        // a function that returns a value. The caller goes on with default values.
        ADD_FAILURE() << "quota " << aQuota << " not read";
        return {};
    }
    // Reads the quota anew on each call, so several operations in a row on one quota aren't
    // refused as stale. A test that needs an outdated copy has to fill its own TPerPayOp and hold
    // it.
    static TPerPayAnswer Op(TPerPayOpKind aKind, qint64 aQuota, double aValue = 0, TDateTime aDate = {}, const QString& aText = {}, int aState = 0) {
        TPerPayOp op;
        op.Kind = aKind;
        op.PerPay = Values(aQuota);
        op.Value = aValue;
        op.Date = aDate;
        op.Text = aText;
        op.State = aState;
        return TViewModelPerPayV2::RunOp(op);
    }
    // The outbox may already hold files, so tests compare this count before and after a send and
    // don't expect a fixed number.
    static int OutboxCount() { return int(QDir(Outbox()).entryList(QDir::Files).size()); }
};

TEST_F(PerPayStandIn, LoadSortsLivePlansFirstAndMergesPeriods) {
    TViewModelPerPayV2 vm;
    TViewModelPerPayV2::TLoad load;
    load.EntityId = int(Desk());
    load.ClubId = int(ClubId());
    const TDateTime today = TDateTime::Today();
    load.Begin = TDateTime::FromDate(today.Date().addMonths(-3));
    load.End = TDateTime::FromDate(today.Date().addMonths(1));
    // Starts below zero so that a callback that never ran fails the check below, just as a zero
    // debt would.
    double late = -1;
    vm.Load(load, [&](double aLate) { late = aLate; }, [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
    ASSERT_TRUE(WaitForTasks());
    ASSERT_FALSE(vm.PerPayList().empty());
    EXPECT_GT(late, 0) << "the member owes the quotas in debt";
    const size_t first = vm.PerPayList().size();
    bool seenCanceled = false;
    for (const TPerPay* p : vm.PerPayList()) {
        const bool canceled = p->Ent_ProId() && p->Ent_ProId()->Canceled().ValueOrDefault() != 0;
        // The flag turns true at the first cancelled plan and stays so. The order live, cancelled,
        // live fails at the third quota; live, live, cancelled passes. A quota without a plan
        // counts as live.
        EXPECT_FALSE(seenCanceled && !canceled) << "a cancelled plan's quota before a live one";
        seenCanceled = seenCanceled || canceled;
        ASSERT_NE(p->PerProdId(), nullptr);
        ASSERT_NE(p->MemberId(), nullptr);
    }
    // The same months again and a step back: nothing twice.
    load.Clean = false;
    // End stays as it was, so the new period of ten months contains the four already loaded. With
    // Clean off the view model keeps its list and has to leave out the quotas it already holds.
    load.Begin = TDateTime::FromDate(today.Date().addMonths(-9));
    vm.Load(load, {}, {});
    ASSERT_TRUE(WaitForTasks());
    std::set<qint64> ids;
    // insert gives false in second when the id is already in the set, which is how a quota merged
    // twice shows up.
    for (const TPerPay* p : vm.PerPayList()) EXPECT_TRUE(ids.insert(p->Id()).second) << p->Id();
    // Strictly more: the step back must bring older quotas in, and the first ones must still be
    // there.
    EXPECT_GT(vm.PerPayList().size(), first);
}

TEST_F(PerPayStandIn, LoadsShareOneChannelTheNewestWins) {
    TViewModelPerPayV2 vm;
    TViewModelPerPayV2::TLoad a;
    a.EntityId = int(Payer());
    a.Begin = TDateTime::FromDate(2000, 1, 1);
    a.End = TDateTime::FromDate(2100, 1, 1);
    TViewModelPerPayV2::TLoad b = a;
    b.EntityId = int(Desk());
    int answers = 0;
    // The second load starts before the first is waited for. Both callbacks raise the same
    // counter, so one answer means that the replaced load stays silent, and the member check below
    // shows that the answer kept is the second one's.
    vm.Load(a, [&](double) { ++answers; }, {});
    vm.Load(b, [&](double) { ++answers; }, {});
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(answers, 1);
    for (const TPerPay* p : vm.PerPayList()) EXPECT_EQ(p->MemberId()->Id(), Desk());
}

TEST_F(PerPayStandIn, SuspendTwoWithReasonAndUndo) {
    // Two pending quotas no payment link holds: a suspension would end the link.
    const auto unlinked = [](int aIndex) {
        // The same order as QuotaOf, but quotas with a row in MBPayIt are left out, whatever the
        // state of that link.
        return Scalar(QStringLiteral("SELECT q.\"Id\" FROM \"PerPay\" q WHERE q.\"MemberId\" = ? AND q.\"PPStateId\" = ? AND q.\"Ent_ProId\" IS NOT NULL "
                                     "AND NOT EXISTS (SELECT 1 FROM \"MBPayIt\" i WHERE i.\"PerPayId\" = q.\"Id\") ORDER BY q.\"BeginDate\", q.\"Id\" LIMIT 1 OFFSET ?"),
                      {Desk(), int(TPPState::ppsUnpaid), aIndex})
            .toLongLong();
    };
    // Both ids are fetched before either state changes. If b were looked up after a was suspended,
    // a would have left the unpaid set and offset 2 would land one quota further on.
    const qint64 a = unlinked(1), b = unlinked(2);
    ASSERT_GT(a, 0);
    for (qint64 q : {a, b}) {
        const TPerPayAnswer r = Op(TPerPayOpKind::SaveState, q, 0, {}, QStringLiteral("Lesão"), int(TPPState::ppsStandby));
        EXPECT_TRUE(r.Success) << r.Message.toStdString();
        EXPECT_EQ(Column(q, "PPStateId").toInt(), int(TPPState::ppsStandby));
        EXPECT_EQ(Column(q, "Remarks").toString(), QStringLiteral("Lesão"));
        EXPECT_FALSE(Column(q, "UserXId").isNull());
    }
    // Going back to unpaid with an empty text must clear the reason to NULL, not leave the old one
    // or an empty string.
    for (qint64 q : {a, b}) {
        EXPECT_TRUE(Op(TPerPayOpKind::SaveState, q, 0, {}, QString(), int(TPPState::ppsUnpaid)).Success);
        EXPECT_EQ(Column(q, "PPStateId").toInt(), int(TPPState::ppsUnpaid));
        EXPECT_TRUE(Column(q, "Remarks").isNull());
    }
}

TEST_F(PerPayStandIn, StaleAndPaidChangesAreRefused) {
    const qint64 q = QuotaOf(Desk(), int(TPPState::ppsUnpaid), 3);
    TPerPayOp op;
    op.Kind = TPerPayOpKind::SaveState;
    // The copy is taken before the version is raised below and is sent unchanged afterwards, which
    // is the position of a planner whose list is out of date.
    op.PerPay = Values(q);
    op.State = int(TPPState::ppsStandby);
    op.Text = QStringLiteral("x");
    // Plays the other user: only RecVersion changes, so the refusal can come from nothing but the
    // version comparison.
    Exec(QStringLiteral("UPDATE main.\"PerPay\" SET \"RecVersion\" = \"RecVersion\" + 1000 WHERE \"Id\" = ?"), {q});
    TPerPayAnswer r = TViewModelPerPayV2::RunOp(op);
    EXPECT_FALSE(r.Success);
    EXPECT_EQ(r.Message, QStringLiteral("A quota foi alterada por outro utilizador. Atualize a lista."));
    EXPECT_EQ(Column(q, "PPStateId").toInt(), int(TPPState::ppsUnpaid));

    const qint64 paid = QuotaOf(Desk(), int(TPPState::ppsPaid));
    // Op reads the paid quota fresh, so its version matches and the refusal comes from its state.
    r = Op(TPerPayOpKind::SaveState, paid, 0, {}, QStringLiteral("x"), int(TPPState::ppsStandby));
    EXPECT_FALSE(r.Success);
    EXPECT_EQ(r.Message, QStringLiteral("Não pode alterar quotas liquidadas."));
    // Goes through Op so that it carries the raised version. Sending the old op again would bring
    // the stale message instead of the one about paid quotas.
    r = Op(TPerPayOpKind::SaveState, q, 0, {}, QString(), int(TPPState::ppsPaid));
    EXPECT_EQ(r.Message, QStringLiteral("Não pode alterar quotas liquidadas.")) << "nor made paid";
}

TEST_F(PerPayStandIn, AuthoriseAndDiscountsAndTheirRemoval) {
    const qint64 q = QuotaOf(Desk(), int(TPPState::ppsUnpaid), 4);
    EXPECT_TRUE(Op(TPerPayOpKind::Authorize, q, 0, {}, QStringLiteral("Direção")).Success);
    EXPECT_EQ(Column(q, "PPStateId").toInt(), int(TPPState::ppsAuthorized));
    // The full amount is read once, before any discount; the expectations below all start from it.
    const double debit = Column(q, "Debit").toDouble();
    EXPECT_TRUE(Op(TPerPayOpKind::DiscountValue, q, 5).Success);
    EXPECT_DOUBLE_EQ(Column(q, "DiscountPerPay").toDouble(), 5.0);
    EXPECT_TRUE(Op(TPerPayOpKind::DiscountPercentage, q, 10).Success);
    // The percentage is taken of the debit and replaces the discount of 5 set before; it isn't
    // added to it. A debit of 40 gives 4.00, not 9.00.
    EXPECT_DOUBLE_EQ(Column(q, "DiscountPerPay").toDouble(), TSysMath::SMRoundTo(debit * 0.1, -2));
    const QDate begin = TDateTime::FromMs(Column(q, "BeginDate").toLongLong()).Date();
    const QDate end = TDateTime::FromMs(Column(q, "EndDate").toLongLong()).Date();
    EXPECT_TRUE(Op(TPerPayOpKind::DiscountProRata, q, 0, TDateTime::FromDate(begin.addDays(10))).Success);
    // Both the first and the last day count: from the 1st to the 30th daysTo gives 29, so the
    // quota has 30 days.
    const double days = begin.daysTo(end) + 1;
    // The amount still due is rounded first and the discount is what is left of the debit. With
    // 35.00 over 31 days, starting 10 days late, 35 * 21 / 31 is 23.71 and the discount 11.29. The
    // outer rounding removes the floating point remainder of the subtraction.
    EXPECT_DOUBLE_EQ(Column(q, "DiscountPerPay").toDouble(), TSysMath::SMRoundTo(debit - TSysMath::SMRoundTo(debit * (days - 10) / days, -2), -2));
    const TPerPayAnswer outside = Op(TPerPayOpKind::DiscountProRata, q, 0, TDateTime::FromDate(end.addDays(3)));
    EXPECT_FALSE(outside.Success);
    // A discount may not exceed the debit. The next call shows that zero is valid and is the way
    // to remove a discount.
    EXPECT_FALSE(Op(TPerPayOpKind::DiscountValue, q, debit + 1).Success);
    EXPECT_TRUE(Op(TPerPayOpKind::DiscountValue, q, 0).Success);
    EXPECT_DOUBLE_EQ(Column(q, "DiscountPerPay").toDouble(), 0.0);
    const qint64 paid = QuotaOf(Desk(), int(TPPState::ppsPaid), 1);
    // The paid state is refused even for a zero discount, so removal is no way around the rule.
    EXPECT_EQ(Op(TPerPayOpKind::DiscountValue, paid, 0).Message, QStringLiteral("Não pode alterar descontos de quotas liquidadas."));
}

TEST_F(PerPayStandIn, EndDateMovesTheFollowingQuotasAndFurtherQuotas) {
    const qint64 payer = Payer();
    const qint64 plan = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND \"ExcludedDirectDebit\" = 0"), {payer}).toLongLong();
    // Sorted by begin date descending, offset 1 is the last quota but one and the query below
    // takes the last. The two are neighbours, so moving the end of the first must push the second.
    const qint64 q = Scalar(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"Ent_ProId\" = ? ORDER BY \"BeginDate\" DESC LIMIT 1 OFFSET 1"), {plan}).toLongLong();
    const qint64 next = Scalar(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"Ent_ProId\" = ? ORDER BY \"BeginDate\" DESC LIMIT 1"), {plan}).toLongLong();
    // Both dates are read before the operation, since it rewrites them.
    const TDateTime end = TDateTime::FromMs(Column(q, "EndDate").toLongLong());
    const TDateTime nextBegin = TDateTime::FromMs(Column(next, "BeginDate").toLongLong());
    TPerPayOp op;
    op.Kind = TPerPayOpKind::SetEndDate;
    op.PerPay = Values(q);
    op.Date = end.AddDays(5);
    const TPerPayAnswer r = TViewModelPerPayV2::RunOp(op);
    ASSERT_TRUE(r.Success) << r.Message.toStdString();
    EXPECT_EQ(TDateTime::FromMs(Column(next, "BeginDate").toLongLong()), nextBegin.AddDays(5));

    const qint64 before = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ?"), {plan}).toLongLong();
    TPerPayOp renew;
    renew.Kind = TPerPayOpKind::RenewEntPro;
    renew.EntProId = plan;
    EXPECT_TRUE(TViewModelPerPayV2::RunOp(renew).Success);
    TPerPayOp here;
    here.Kind = TPerPayOpKind::ShiftPerPay;
    // Read after the end date was moved, so the operation carries the new dates and version of
    // that quota.
    here.PerPay = Values(next);
    EXPECT_TRUE(TViewModelPerPayV2::RunOp(here).Success);
    // One quota comes from the renewal and one from the shift, which inserts a quota as well as
    // moving the marked one.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ?"), {plan}).toLongLong(), before + 2);
    // Had the marked quota stayed where it was, two would begin on this date. Dates are stored as
    // milliseconds, hence Ms().
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"BeginDate\" = ?"), {plan, nextBegin.AddDays(5).Ms()})
                  .toLongLong(),
              1)
        << "the new quota took the marked one's place, which moved on";
}

TEST_F(PerPayStandIn, CancelFromADateAndWhollyWithHistory) {
    // A new member has no plans yet, so the counts below are exact and don't depend on the seeded
    // data.
    const qint64 member = NewMember(QStringLiteral("Quota Cancelamentos"));
    auto add = [&](const char* aPlan, QDate aStart) {
        TPerPayOp op;
        op.Kind = TPerPayOpKind::AddEntPro;
        op.MemberId = member;
        op.PlanId = ProductId(aPlan);
        op.Date = TDateTime::FromDate(aStart);
        const TPerPayAnswer r = TViewModelPerPayV2::RunOp(op);
        EXPECT_TRUE(r.Success) << r.Message.toStdString();
        // The answer isn't used for the new plan's id. Ids grow, so the highest one of this member
        // is the plan just added.
        return Scalar(QStringLiteral("SELECT MAX(\"Id\") FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {member}).toLongLong();
    };
    const QDate start = TDateTime::Today().Date().addMonths(-3);
    const qint64 a = add("LIVRE-1", start), b = add("MANHAS-1", start);
    // One quota a month with both ends counted: a start on 10 January seen on 10 April gives
    // January, February, March and April.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ?"), {a}).toLongLong(), 4) << "launched up to today";
    TPerPayOp cancel;
    cancel.Kind = TPerPayOpKind::CancelEntPro;
    cancel.EntProId = a;
    // The quotas from this date on go and the earlier ones stay. In the same example the date is
    // 10 March, which leaves January and February.
    cancel.Date = TDateTime::FromDate(start.addMonths(2));
    EXPECT_TRUE(TViewModelPerPayV2::RunOp(cancel).Success);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ?"), {a}).toLongLong(), 2);
    cancel.EntProId = b;
    // An empty date cancels the whole plan, so no quota is kept for the months gone by.
    cancel.Date = TDateTime();
    EXPECT_TRUE(TViewModelPerPayV2::RunOp(cancel).Success);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ?"), {b}).toLongLong(), 0) << "past ones included";

    TViewModelPerPayV2 vm;
    vm.LoadEntProLog(int(member), {});
    ASSERT_TRUE(WaitForTasks());
    // Both plans must still be listed, also the one left without quotas: cancelling keeps the
    // Ent_Pro row as history.
    ASSERT_EQ(vm.adsData()->RowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        const TEnt_Pro* e = vm.adsData()->Row(r);
        EXPECT_FALSE(TEntProLogModel::CreatedBy(*e).isEmpty());
        EXPECT_TRUE(TEntProLogModel::CanceledBy(*e).contains(QStringLiteral(" @ ")));
        EXPECT_NE(TEntProLogModel::CancelationDate(*e), QStringLiteral("-"));
    }
}

TEST_F(PerPayStandIn, DirectDebitExclusionAndUnlock) {
    const qint64 payer = Payer();
    const qint64 plan = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND \"ExcludedDirectDebit\" = 1"), {payer}).toLongLong();
    TPerPayOp op;
    op.Kind = TPerPayOpKind::ExcludedDirectDebit;
    op.MemberId = payer;
    op.EntProId = plan;
    op.Flag = 0;
    op.Text = QStringLiteral("PT | 01-01-2026");
    EXPECT_TRUE(TViewModelPerPayV2::RunOp(op).Success);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"ExcludedDirectDebit\" FROM \"Ent_Pro\" WHERE \"Id\" = ?"), {plan}).toInt(), 0);
    // The flag is kept on the plan and on its quotas. A maximum of 0 means that no quota of the
    // plan still carries it.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT MAX(\"ExcludedDirectDebit\") FROM \"PerPay\" WHERE \"Ent_ProId\" = ?"), {plan}).toInt(), 0);

    const qint64 locked = Scalar(QStringLiteral("SELECT d.\"Id\" FROM \"DebItmD\" d WHERE d.\"DebItmDPayId\" = 0 AND d.\"CustomIdBi\" = ?"), {payer}).toLongLong();
    ASSERT_GT(locked, 0);
    // The unlock works once: the same call on the next line finds the debit already unlocked and
    // must fail.
    auto answer = TDBClientDebItmD().SetDebitPerpayUnlocked(qint32(locked));
    EXPECT_TRUE(answer->Success());
    EXPECT_FALSE(TDBClientDebItmD().SetDebitPerpayUnlocked(qint32(locked))->Success()) << "only once";
    const qint64 quota = Scalar(QStringLiteral("SELECT \"PerPayId\" FROM \"DebItmD\" WHERE \"Id\" = ?"), {locked}).toLongLong();
    TDBClientDebItmD reader;  // owns what it decodes
    auto details = reader.GetDebitState(qint32(quota));
    ASSERT_EQ(details->Count(), 1);
    // Fourteen characters are exactly the fixed label with its colon and space; what follows
    // varies from run to run and isn't compared.
    EXPECT_EQ(TViewModelPerPayDetail::UnlockText(*details->At(0), QStringLiteral("#000")).left(14), QStringLiteral("Desbloqueado: "));
    EXPECT_EQ(TViewModelPerPayDetail::RequestedCollectionText(*details->At(0)).size(), 10);
}

TEST_F(PerPayStandIn, PaymentLinksByEmailAndSmsLandInTheOutbox) {
    const qint64 a = QuotaOf(Desk(), int(TPPState::ppsUnpaid), 5), paid = QuotaOf(Desk(), int(TPPState::ppsPaid), 2);
    TPerPayOp op;
    op.Kind = TPerPayOpKind::CheckPayLink;
    // One quota that can be sent and one that can't. The check still succeeds, and its message
    // tells which are left out.
    op.Ids = {int(a), int(paid)};
    op.ClubId = int(ClubId());
    op.Channel = int(TCommunicationChannels::ccEmail);
    TPerPayAnswer check = TViewModelPerPayV2::RunOp(op);
    EXPECT_TRUE(check.Success) << check.Message.toStdString();
    EXPECT_TRUE(check.Message.contains(QStringLiteral("Não serão enviados"))) << "the paid one is named";
    const int before = OutboxCount();
    const qint64 links = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"MBPayIt\" WHERE \"PerPayId\" = ?"), {a}).toLongLong();
    // The same op goes on with its ids, club and channel. Two quotas go in, but just one file and
    // one link for the unpaid one may come out.
    op.Kind = TPerPayOpKind::SendPayLink;
    EXPECT_TRUE(TViewModelPerPayV2::RunOp(op).Success);
    EXPECT_EQ(OutboxCount(), before + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"MBPayIt\" WHERE \"PerPayId\" = ?"), {a}).toLongLong(), links + 1);
    // The highest MBPay id is the link just made. Its club is compared with the member's own
    // Entity row, because the op carries the club of the session.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT m.\"ClubId\" FROM \"MBPay\" m JOIN \"MBPayIt\" i ON i.\"MBPayId\" = m.\"Id\" WHERE i.\"PerPayId\" = ? "
                                    "ORDER BY m.\"Id\" DESC LIMIT 1"),
                     {a})
                  .toLongLong(),
              Scalar(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {Desk()}).toLongLong())
        << "the member's club, not the session's";

    // SmsCredits hands out a reference to a function shared by the whole process, so a replacement
    // outlives this test unless it is put back at the end.
    auto saved = TViewModelPerPayV2::SmsCredits();
    // An exception from the credit query must turn into a failed answer with a message and must
    // not escape from RunOp.
    TViewModelPerPayV2::SmsCredits() = [](int) -> QString { throw std::runtime_error("down"); };
    op.Channel = int(TCommunicationChannels::ccSMS);
    const TPerPayAnswer down = TViewModelPerPayV2::RunOp(op);
    EXPECT_FALSE(down.Success);
    EXPECT_EQ(down.Message, QStringLiteral("Serviço indisponível"));
    TViewModelPerPayV2::SmsCredits() = [](int) { return QStringLiteral("120"); };
    EXPECT_TRUE(TViewModelPerPayV2::RunOp(op).Success);
    // One file from the email and one from this SMS: the attempt with the service down left
    // nothing behind.
    EXPECT_EQ(OutboxCount(), before + 2);
    op.Ids.clear();
    EXPECT_EQ(TViewModelPerPayV2::RunOp(op).Message, QStringLiteral("Não foram selecionadas quotas para envio."));
    // The EXPECT checks above don't leave the test, so this line is reached when one fails. An
    // ASSERT placed before it would return early and leave the replacement in force for later
    // tests.
    TViewModelPerPayV2::SmsCredits() = saved;
}

TEST_F(PerPayStandIn, ClubShiftOfSomeDaysAndBack) {
    const qint64 q = QuotaOf(Payer(), int(TPPState::ppsUnpaid), 0);
    const TDateTime begin = TDateTime::FromMs(Column(q, "BeginDate").toLongLong());
    const qint64 club = Scalar(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {Payer()}).toLongLong();
    TDBClientPerPay client;
    auto r = client.ShiftRightAllPerPay(begin, 3, qint32(club));
    ASSERT_TRUE(r->Success()) << r->MessageX().toStdString();
    EXPECT_EQ(TDateTime::FromMs(Column(q, "BeginDate").toLongLong()), begin.AddDays(3));
    // The way back starts from the moved date, since that is where the quotas begin now.
    r = client.ShiftRightAllPerPay(begin.AddDays(3), -3, qint32(club));
    EXPECT_TRUE(r->Success());
    EXPECT_EQ(TDateTime::FromMs(Column(q, "BeginDate").toLongLong()), begin);
    EXPECT_EQ(client.ShiftRightAllPerPay(begin, 0, qint32(club))->MessageX(), QStringLiteral("A nova data tem de ser diferente da data de início."));
}

TEST_F(PerPayStandIn, DetailReadsDocumentsDebitsAndLinks) {
    // Takes a quota whose link comes from the seed data, told by the prefix of its IdPayLink. It
    // has to belong to the desk member, whose quotas are searched below.
    const qint64 linked = Scalar(QStringLiteral("SELECT i.\"PerPayId\" FROM \"MBPayIt\" i JOIN \"MBPay\" m ON m.\"Id\" = i.\"MBPayId\" "
                                                "WHERE m.\"IdPayLink\" LIKE 'seed-%' LIMIT 1"))
                              .toLongLong();
    ASSERT_GT(linked, 0);
    TDBClientPerPay client;
    auto list = client.GetBetween(qint32(Desk()), TDateTime::FromDate(2000, 1, 1), TDateTime::FromDate(2100, 1, 1), true, true, true);
    // Points into the list, so the list and its client must stay alive as long as the view model
    // uses the quota.
    TPerPay* quota = nullptr;
    for (TPerPay* p : *list)
        if (p->Id() == linked) quota = p;
    ASSERT_NE(quota, nullptr);
    TViewModelPerPayDetail vm;
    vm.SetPerPay(quota);
    EXPECT_EQ(vm.ValueTexts().size(), 5);
    // Three loads start without a wait between them. The rows of this first one are checked at the
    // end, so the loads of the other tabs must not displace it.
    vm.LoadTab(TViewModelPerPayDetail::tbLinks, {}, [](const QString& t) { ADD_FAILURE() << t.toStdString(); });
    vm.LoadTab(TViewModelPerPayDetail::tbDocuments, {}, [](const QString& t) { ADD_FAILURE() << t.toStdString(); });
    vm.LoadTab(TViewModelPerPayDetail::tbDebits, {}, [](const QString& t) { ADD_FAILURE() << t.toStdString(); });
    ASSERT_TRUE(WaitForTasks());
    // At least five, as each of the five state texts below needs a row of its own. Column 3 holds
    // that text.
    EXPECT_GE(vm.adsMBPay()->RowCount(), 5);
    QStringList states;
    for (int r = 0; r < vm.adsMBPay()->RowCount(); ++r) states << vm.adsMBPay()->Value(r, 3).toString();
    for (const char* s : {"Aguarda pagamento", "Pago", "Expirado", "Cancelado", "Em erro"}) EXPECT_TRUE(states.contains(QString::fromUtf8(s))) << s;
    EXPECT_EQ(vm.adsItemPP()->RowCount(), 0);
}

TEST_F(PerPayStandIn, FavouriteIsTheLatestPlanWithoutAStoredOne) {
    TViewModelPerPayV2 vm;
    vm.LoadFavorite(int(Desk()), {});
    ASSERT_TRUE(WaitForTasks());
    // ASSERT and not EXPECT, because the lines below dereference the favourite.
    ASSERT_NE(vm.Favorite(), nullptr);
    EXPECT_FALSE(vm.Favorite()->ProductDesc().isEmpty());
    EXPECT_GT(vm.Favorite()->PerProdIdA(), 0);
}

}  // namespace
