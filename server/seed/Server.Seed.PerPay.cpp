// The quota desk: a member with plans of every kind (renewing, not
// renewing, cancelled, a quota without plan) and quotas in every state with
// remarks and payment links in every status; a member paying by direct
// debit with a plan excluded and a collection holding a locked and an
// unlocked detail.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.PerPayRules.h"
#include "Server.Seed.h"
#include "Server.Store.h"
#include "methods/Server.Methods.DirectDebit.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QDate>

#include <algorithm>

using namespace ServerKit;

namespace {

struct TSeedPerPayKit {
    TServerStore& Store;
    TObjectArena& Arena;
    qint64 User = 0;
    TDateTime Now;

    qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return FirstKey(Store, aSql, aValues); }
    qint64 Member(const char* aCode) { return Key(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {S(aCode)}); }
    qint64 Plan(const char* aCode) { return Key(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ?"), {S(aCode)}); }
    double Price(qint64 aPlan) {
        QSqlQuery& q = Store.Run(QStringLiteral("SELECT \"SalePrice\" FROM \"Product\" WHERE \"Id\" = ?"), {aPlan});
        const double p = q.next() ? q.value(0).toDouble() : 0;
        q.finish();
        return p;
    }

    qint64 EntPro(qint64 aMember, qint64 aPlan, QDate aStart, int aExcluded, bool aCanceled, QDate aCanceledIn) {
        auto* e = Arena.Make<TEnt_Pro>();
        e->SetStartOfAgreement(TDateTime::FromDate(aStart));
        e->SetGuid(QStringLiteral("{5EED0051-0000-4000-8000-%1}").arg(aMember * 1000 + aPlan, 12, 10, QLatin1Char('0')));
        // Given when it starts, or now for one that starts later.
        e->SetCreatedIn(std::min(TDateTime::FromDate(aStart), TDateTime::Now()));
        e->SetRecVersion(Now);
        e->SetExcludedDirectDebit(aExcluded);
        if (aCanceled) {
            e->SetCanceled(1);
            e->SetCanceledIn(TDateTime::FromDate(aCanceledIn));
            e->SetCanceledIn2(TDateTime::FromDate(aCanceledIn));
            e->SetUserXIdCa(Ref<TUserX>(Arena, User));
        }
        e->SetMemberId(Ref<TMember>(Arena, aMember));
        e->SetEntityId(Ref<TEntity>(Arena, aMember));
        e->SetPerProdId(Ref<TPerProd>(Arena, aPlan));
        e->SetProductId(Ref<TProduct>(Arena, aPlan));
        e->SetUserXIdCr(Ref<TUserX>(Arena, User));
        return Store.Save(e);
    }

    qint64 Quota(qint64 aMember, qint64 aPlan, qint64 aEntPro, QDate aBegin, int aState, const char* aRemarks = nullptr, bool aLast = false,
                 double aDiscountPerPay = 0, int aExcluded = 0) {
        auto* p = Arena.Make<TPerPay>();
        const double price = Price(aPlan);
        const ServerPerPay::TPlanPeriod period = ServerPerPay::PlanPeriodOf(Store, aPlan);
        p->SetBeginDate(TDateTime::FromDate(aBegin));
        p->SetEndDate(TDateTime::FromDate((period.Valid() ? period.Next(aBegin) : aBegin.addMonths(1)).addDays(-1)));
        p->SetPPStateId(aState);
        p->SetDebit(price);
        p->SetCredit(aState == int(TPPState::ppsPaid) ? price - aDiscountPerPay : 0);
        p->SetDiscountPerPay(aDiscountPerPay);
        if (aRemarks) p->SetRemarks(S(aRemarks));
        if (aRemarks || aState == int(TPPState::ppsPaid)) p->SetChanged(std::min(TDateTime::FromDate(aBegin), TDateTime::Now()));
        p->SetRecVersion(Now);
        p->SetEndOfAgreement(aLast ? 1 : 0);
        p->SetExcludedDirectDebit(aExcluded);
        p->SetEnt_ProId(Ref<TEnt_Pro>(Arena, aEntPro));
        p->SetEntityId(Ref<TEntity>(Arena, aMember));
        p->SetMemberId(Ref<TMember>(Arena, aMember));
        p->SetProductId(Ref<TProduct>(Arena, aPlan));
        p->SetPerProdId(Ref<TPerProd>(Arena, aPlan));
        p->SetUserXId(Ref<TUserX>(Arena, aRemarks || aState == int(TPPState::ppsPaid) ? User : 0));
        return Store.Save(p);
    }

    // A plan given as the plans tab gives one, billed per its period up to
    // aUntil; its quotas in order.
    struct TGiven {
        qint64 EntPro = 0;
        QList<qint64> Quotas;
    };
    TGiven Give(qint64 aMember, qint64 aPlan, QDate aStart, QDate aUntil, int aExcluded = 0) {
        const ServerPerPay::TOutcome o = ServerPerPay::LaunchMemberPlan(
            Store, {.Member = aMember,
                    .Plan = aPlan,
                    .Start = aStart,
                    .Until = aUntil,
                    .Excluded = aExcluded,
                    .UserXId = User,
                    // Given when it starts, or now for one that starts later.
                    .Given = std::min(TDateTime::FromDate(aStart), TDateTime::Now()),
                    .Guid = QStringLiteral("{5EED0051-0000-4000-8000-%1}").arg(aMember * 1000 + aPlan, 12, 10, QLatin1Char('0'))});
        if (!o.Success) {
            qWarning("seed: member %lld: %s", aMember, qUtf8Printable(o.Message));
            return {};
        }
        return {o.Id, ServerPerPay::QuotasOfMemberPlan(Store, o.Id)};
    }
    // What happened to a quota the plan made: its state (paid settles it
    // less its discount), remarks, the agreement's end.
    void Mark(qint64 aQuota, int aState, const char* aRemarks = nullptr, bool aLast = false, double aDiscountPerPay = 0) {
        auto* p = LoadAs<TPerPay>(Store, aQuota, Arena);
        if (!p) return;
        p->SetPPStateId(aState);
        p->SetCredit(aState == int(TPPState::ppsPaid) ? p->Debit() - aDiscountPerPay : 0);
        p->SetDiscountPerPay(aDiscountPerPay);
        if (aRemarks) p->SetRemarks(S(aRemarks));
        if (aRemarks || aState == int(TPPState::ppsPaid)) p->SetChanged(std::min(p->BeginDate(), TDateTime::Now()));
        else p->SetUserXId(nullptr);
        p->SetEndOfAgreement(aLast ? 1 : 0);
        Store.Save(p);
    }

    void Link(qint64 aMember, qint64 aClub, qint64 aPlan, qint64 aQuota, int aStatus, int aDaysAgo) {
        auto* m = Arena.Make<TMBPay>();
        const TDateTime asked = TDateTime::Now().AddDays(-aDaysAgo);
        m->SetDescription(QStringLiteral("Quota"));
        m->SetAmount(Price(aPlan));
        m->SetRequestTimestamp(asked);
        m->SetLang(QStringLiteral("PT"));
        m->SetExpiredDate(asked.AddDays(3));
        m->SetEndPointURL(QStringLiteral("https://pagamentos.vantor.example/link/seed-%1").arg(aStatus));
        m->SetMBPayStatusId(aStatus);
        if (aStatus == int(TMBPayStatus::mbpsPaid)) m->SetPaymentTimeStamp(asked.AddHours(5));
        if (aStatus == int(TMBPayStatus::mbpsError)) m->SetErrorMessage(QStringLiteral("Cartão recusado"));
        m->SetRecVersion(Now);
        m->SetMBPayTypeId(0);
        m->SetIdPayLink(QStringLiteral("seed-%1-%2").arg(aQuota).arg(aStatus));
        m->SetEntityId(Ref<TEntity>(Arena, aMember));
        m->SetClubId(Ref<TClub>(Arena, aClub));
        const qint64 id = Store.Save(m);
        auto* i = Arena.Make<TMBPayIt>();
        i->SetPayAmount(Price(aPlan));
        i->SetDebit(Price(aPlan));
        i->SetQuantity(1);
        i->SetMBPayId(Ref<TMBPay>(Arena, id));
        i->SetPerPayId(Ref<TPerPay>(Arena, aQuota));
        i->SetProductId(Ref<TProduct>(Arena, aPlan));
        Store.Save(i);
    }
};

}  // namespace

VANTOR_SERVER_SEED(PerPay) {
    TObjectArena arena;
    TSeedPerPayKit k{aStore, arena, 0, aStore.Now()};
    k.User = k.Key(QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 desk = k.Member("S00004");
    const qint64 payer = k.Member("S00003");
    if (desk <= 0 || payer <= 0 || k.User <= 0) return;
    // Seeded once: the member plans made here carry their own Guid prefix.
    if (k.Key(QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"Guid\" LIKE '{5EED0051-%' LIMIT 1")) > 0) return;
    const qint64 club = k.Key(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {desk});

    // A monthly plan whose agreement does not renew (the second club's
    // mornings plan; the catalogue keeps its number of plans).
    const qint64 monthly = k.Key(QStringLiteral("SELECT \"Id\" FROM \"Period\" WHERE \"MonthNumber\" = 1 ORDER BY \"Id\" LIMIT 1"));
    const qint64 fixedPlan = k.Plan("MANHAS-2");
    if (fixedPlan > 0 && monthly > 0) {
        auto* a = arena.Make<TAgreem>();
        a->SetDescription(QStringLiteral("Sem renovação"));
        a->SetRenewable(0);
        a->SetRecVersion(k.Now);
        a->SetPeriodId(Ref<TPeriod>(arena, monthly));
        const qint64 agreement = aStore.Save(a);
        aStore.Run(QStringLiteral("UPDATE main.\"PerProd\" SET \"AgreemId\" = ? WHERE \"Id\" = ?"), {agreement, fixedPlan}).finish();
    }

    // The quotas sit around the real today (the planner opens on it), not
    // the demo's fixed seed time.
    const QDate today = TDateTime::Now().Date();
    const QDate month(today.year(), today.month(), 1);
    const int unpaid = int(TPPState::ppsUnpaid), paid = int(TPPState::ppsPaid);
    const int standby = int(TPPState::ppsStandby), authorized = int(TPPState::ppsAuthorized), cancel = int(TPPState::ppsCancel);

    // Renewing plan: paid, suspended, authorised, in debt and pending quotas.
    const qint64 free = k.Plan("LIVRE-1");
    const TSeedPerPayKit::TGiven renewing = k.Give(desk, free, month.addMonths(-6), month.addMonths(2));
    const int states[] = {paid, paid, paid, standby, authorized, unpaid, unpaid, unpaid, unpaid};
    const char* remarks[] = {nullptr, nullptr, nullptr, "Férias", "Autorizado pela direção", nullptr, nullptr, nullptr, nullptr};
    qint64 linked = 0;
    for (int i = 0; i < int(renewing.Quotas.size()) && i < 9; ++i) {
        k.Mark(renewing.Quotas.at(i), states[i], remarks[i], i == 8);
        if (i == 6) linked = renewing.Quotas.at(i);
    }
    // A plan that does not renew, one quota discounted.
    if (fixedPlan > 0) {
        const TSeedPerPayKit::TGiven fixed = k.Give(desk, fixedPlan, month.addMonths(-2), month.addMonths(3));
        for (int i = 0; i < int(fixed.Quotas.size()) && i < 6; ++i)
            k.Mark(fixed.Quotas.at(i), i == 0 ? paid : unpaid, nullptr, i == 5, i == 1 ? 5.0 : 0.0);
    }
    // A cancelled plan.
    const qint64 mornings = k.Plan("MANHAS-1");
    const qint64 cancelled = k.EntPro(desk, mornings, month.addMonths(-8), 0, true, month.addMonths(-5));
    k.Quota(desk, mornings, cancelled, month.addMonths(-8), paid);
    k.Quota(desk, mornings, cancelled, month.addMonths(-7), paid);
    k.Quota(desk, mornings, cancelled, month.addMonths(-6), cancel);
    // A quota without plan.
    k.Quota(desk, k.Plan("TRIM-1"), 0, month.addMonths(1), unpaid, "Quota avulsa");
    // A plan without agreement (the first club's quarterly one): its member
    // plan has a start and no renewal, and takes no further quotas.
    const qint64 loose = k.Plan("TRIM-1");
    if (loose > 0) {
        aStore.Run(QStringLiteral("UPDATE main.\"PerProd\" SET \"AgreemId\" = NULL WHERE \"Id\" = ?"), {loose}).finish();
        const TSeedPerPayKit::TGiven plan = k.Give(desk, loose, month.addMonths(3), month.addMonths(3));
        if (!plan.Quotas.isEmpty()) k.Mark(plan.Quotas.first(), unpaid, nullptr, true);
    }
    // Payment links in every status.
    for (int s = int(TMBPayStatus::mbpsWaitsPayment); s <= int(TMBPayStatus::mbpsError); ++s) k.Link(desk, club, free, linked, s, 5 - s);

    // Direct debit: two plans, one excluded; a collection with a locked and an unlocked detail.
    for (qint64 q : k.Give(payer, free, month.addMonths(-2), month.addMonths(1)).Quotas) k.Mark(q, unpaid);
    for (qint64 q : k.Give(payer, k.Plan("PT10-1"), month.addMonths(-1), month.addMonths(1), 1).Quotas) k.Mark(q, unpaid);
    // The payer pays by direct debit (its bank details and mandate); last
    // month's collection of its first two quotas went to the bank through the
    // run engine's steps and waits for the answer; one of them was unlocked
    // in the planner afterwards.
    const qint64 account = k.Key(QStringLiteral("SELECT \"Id\" FROM \"AccBank\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 directDebit = k.Key(QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = ? ORDER BY \"Id\""), {int(TPayMcTy::pmtDD)});
    const qint64 company = k.Key(QStringLiteral("SELECT \"CompanyId\" FROM \"Account\" WHERE \"Id\" = ?"), {account});
    if (account > 0 && directDebit > 0 && company > 0) {
        aStore.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"PayMechId\" = ?, \"IBAN\" = ?, \"BICSWIFT\" = 'CGDIPTPL', \"MandateIdentification\" = ?, "
                                  "\"StartDirectTranfer\" = ?, \"SeqTypeId\" = 1 WHERE \"Id\" = ?"),
                   {directDebit, DemoIban(QStringLiteral("0035"), 330003), QStringLiteral("MDD%1").arg(payer, 6, 10, QLatin1Char('0')),
                    TDateTime::FromDate(month.addMonths(-6)).Ms(), payer})
            .finish();
        QString iban, creditor;
        {
            TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"IBAN\", \"CreditorEntity\" FROM \"AccBank\" WHERE \"Id\" = ?"), {account});
            if (q.Next()) {
                iban = q.Text(0);
                creditor = q.Text(1);
            }
        }
        const std::function<TDateTime()> clock = aStore.Clock();
        const TDateTime processed = TDateTime::FromDate(month.addMonths(-1)).AddHours(10);
        aStore.SetClock([processed] { return processed; });
        const qint64 payerClub = k.Key(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {payer});
        ServerDebit::TAsked asked{account, company, payerClub, k.User, TDateTime::FromDate(month.addMonths(-2)), TDateTime::FromDate(month).AddMs(-1000),
                                  QStringLiteral("Cobrança mensal"), iban, creditor, 99};
        const QJsonObject answer = QJsonDocument::fromJson(ServerDebit::PrePrepareRun(aStore, arena, asked)).object();
        const qint64 debit = answer.value(QStringLiteral("FSuccess")).toBool() ? answer.value(QStringLiteral("FId")).toVariant().toLongLong() : 0;
        if (debit > 0) {
            ServerDebit::PrepareRun(aStore, debit);
            ServerDebit::ExportRun(aStore, debit, month.addMonths(-1).addDays(6));
            const QList<qint64> lines = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"DebItmD\" WHERE \"DebitId\" = ? ORDER BY \"Id\""), {debit});
            aStore.SetClock([processed] { return processed.AddDays(8); });
            if (lines.size() > 1)
                aStore.Run(QStringLiteral("UPDATE main.\"DebItmD\" SET \"DebItmDPayId\" = 1, \"UserXId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                           {k.User, aStore.Now().Ms(), lines.last()})
                    .finish();
        }
        aStore.SetClock(clock);
    }

    // Several members at once (a customer group at the point of sale): the
    // payer and the quota desk's member, whose rows the planner shows together.
}
