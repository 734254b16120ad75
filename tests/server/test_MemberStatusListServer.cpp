// The members-by-status list of the stand-in: for every filter and the
// periods the clients tab opens, as many rows as the figure counts with the
// same rule; a reason narrows to the rows whose period has it; the optional
// data only when asked; the staff hand-over and the batch cancellation's
// refusals.

#include "ServerTestEnv.h"

#include "DB.Client.DashBoard.h"
#include "DB.Client.Member.h"
#include "DB.Client.SaleManMemberWallet.h"
#include "DB.Schema.Views.h"
#include "Server.MemberStatusFilter.h"
#include "Server.Store.h"

#include <QHash>

namespace {

using namespace ServerTest;
namespace MSF = MemberStatusFilter;

// Stands for no narrowing wherever a club, staff or reason argument takes it. Zero could not be
// told from it by accident, since the retention and debt arguments use zero as their own default.
constexpr qint32 kMslAll = -9999999;

// Compares the list a client call returns with two independent readings of the same store: the
// rule run over the stored facts, and a plain SQL join. The tests hold no fixed row counts, so
// they follow the seed as it changes, and each one also demands some non-empty results so that two
// empty answers cannot agree by chance.
class ServerMemberStatusList : public TSignedInFixture {
protected:
    // Only the period, filter, reason and group ids vary; club and staff stay open. The single
    // aOptional flag drives all five optional-data switches at once, so a test sees either none of
    // that data or all of it.
    static TDBOwnedList<TMemberStatusRegistrationView> List(int aFilter, TDateTime aStart, TDateTime aEnd, int aReason = kMslAll, bool aOptional = false,
                                                            int aRetention = 0, int aDebt = 0) {
        TDBClientDashBoard c;
        return c.GetStatusMembersViewSQL2(aStart, aEnd, 1, 0, kMslAll, kMslAll, kMslAll, kMslAll, aFilter, aOptional, aOptional, QString(), 1, false,
                                          aReason, aRetention, aDebt, aOptional, aOptional, aOptional);
    }
    // The rule's own count over the stored facts (up to today is up to now, as the list reads it).
    static int Count(int aFilter, TDateTime aStart, TDateTime aEnd, int aRetention = 0, int aDebt = 0) {
        // The lambda adds to this local by reference and the method returns it straight
        // afterwards, so the count depends on RunOnServer finishing the work before it returns.
        int n = 0;
        Server().RunOnServer([&](TVantorService& s) {
            MSF::TQuestion q;
            // One reading of the store's clock serves the end of the period, the facts and the
            // rule, so a member cannot change state between two of them.
            q.Now = s.Store().Now();
            q.Start = aStart;
            q.End = MSF::AskedEnd(aEnd, q.Now);
            q.RetentionGroupId = aRetention;
            q.DebtGroupId = aDebt;
            const MSF::TRule rule = MSF::RuleOf(aFilter);
            for (const MSF::TMemberFacts& f : MSF::ReadFacts(s.Store(), MSF::TMemberScope(), q.Now)) n += rule(f, q);
        });
        return n;
    }
};

TEST_F(ServerMemberStatusList, EveryFilterKeepsWhomItsRuleCounts) {
    const TDateTime now = TDateTime::Now();
    // Goes back 240 months and then to 1 January of that year: from 15 June 2025 this gives 15
    // June 2005, then 1 January 2005.
    const TDateTime since = TDateTime::FromDate(now.Date().addMonths(-240).year(), 1, 1);
    // The last day of the previous month, found by stepping back from the first of this one. On 15
    // March 2025 it is 28 February, and in January it falls in December of the year before, which
    // is why the next line takes the year from here and not from now.
    const TDateTime month = TDateTime::FromDate(now.Year(), now.Month(), 1).AddDays(-1).DatePart();
    const TDateTime monthStart = TDateTime::FromDate(month.Year(), month.Month(), 1);
    int nonZero = 0;
    for (int f = 0; f <= 22; ++f) {
        // The second period is the whole previous month: its end is the following midnight less
        // one millisecond, so the last day counts in full and the first instant of the current
        // month stays out.
        for (const auto& [start, end] : {std::pair{since, now}, std::pair{monthStart, month.AddDays(1).AddMs(-1)}}) {
            SCOPED_TRACE(std::to_string(f) + " from " + start.Date().toString(Qt::ISODate).toStdString());
            // Filters 15 and 14 are the two asked with a group id. List and Count must get the
            // same ids, or they would be answering different questions.
            const int retention = f == 15 ? 2 : 0, debt = f == 14 ? 1 : 0;
            const auto rows = List(f, start, end, kMslAll, false, retention, debt);
            ASSERT_TRUE(rows);
            const int n = Count(f, start, end, retention, debt);
            EXPECT_EQ(rows->Count(), n);
            nonZero += n > 0;
            // A set drops repeats, so its size equals the row count only when no member is listed
            // twice. A join that multiplied rows would show here.
            QSet<int> members;
            for (const auto* r : *rows) members.insert(r->MemberId());
            EXPECT_EQ(members.size(), rows->Count()) << "each member once";
        }
    }
    // There are 23 filters over two periods, so 46 comparisons; at least 21 of them must have
    // counted somebody. Without this, an empty store would pass every equality above.
    EXPECT_GT(nonZero, 20);
    // A filter without a rule and a period that ends before it starts.
    EXPECT_ANY_THROW(List(23, since, now));
    EXPECT_ANY_THROW(List(16, now, since));
}

TEST_F(ServerMemberStatusList, AReasonNarrowsAndOptionalDataOnlyWhenAsked) {
    const TDateTime now = TDateTime::Now();
    const TDateTime since = TDateTime::FromDate(2000, 1, 1);
    const auto all = List(7, since, now);
    ASSERT_TRUE(all);
    ASSERT_GT(all->Count(), 0);
    // The id is what the list is asked with, but a row shows only the reason's title, so the title
    // is read as well to count the matching rows in the full list.
    const qint64 reason = Key(QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 1 ORDER BY \"Id\" LIMIT 1"));
    const QString title = ScalarOnServer(QStringLiteral("SELECT \"Title\" FROM \"StatusR\" WHERE \"Id\" = ?"), {reason}).toString();
    int withReason = 0;
    for (const auto* r : *all) withReason += r->StatusReason() == title;
    const auto narrowed = List(7, since, now, int(reason));
    ASSERT_TRUE(narrowed);
    EXPECT_EQ(narrowed->Count(), withReason);
    // The count must lie strictly between zero and the full list. At either end, a list that
    // ignored the reason or one that lost every row could still pass the equality.
    EXPECT_GT(withReason, 0);
    EXPECT_LT(withReason, all->Count());

    // Without the optional data the address, plan, debt and cards stay empty.
    const auto plain = List(16, since, now);
    const auto full = List(16, since, now, kMslAll, true);
    ASSERT_TRUE(plain && full);
    // Optional data may fill in columns but must not add or drop members, for instance through a
    // join to an address or card that a member lacks.
    ASSERT_EQ(plain->Count(), full->Count());
    // Not every member has an address, a plan or a card, so one row showing each is enough.
    bool anyAddress = false, anyPlan = false, anyCard = false;
    for (const auto* r : *plain) {
        EXPECT_TRUE(r->City().isEmpty() && r->ProductDescription().isEmpty() && r->CardsNumbers().isEmpty());
        EXPECT_EQ(r->LatePaymentTotal(), 0.0);
    }
    for (const auto* r : *full) {
        anyAddress = anyAddress || !r->City().isEmpty();
        anyPlan = anyPlan || !r->ProductDescription().isEmpty();
        anyCard = anyCard || !r->CardsNumbers().isEmpty();
    }
    EXPECT_TRUE(anyAddress);
    EXPECT_TRUE(anyPlan);
    EXPECT_TRUE(anyCard);
}

// Each row's member data and the names of its club, staff, country, job,
// payment method and plan, as one join over the stored records reads them
// (members without a club, salesman or plan included).
TEST_F(ServerMemberStatusList, RowsCarryTheStoredNamesOfTheirMembers) {
    const TDateTime now = TDateTime::Now();
    const TDateTime since = TDateTime::FromDate(2000, 1, 1);
    QHash<qint64, QStringList> stored;
    Server().RunOnServer([&](TVantorService& s) {
        // The LEFT JOINs keep members whose links are empty, and COALESCE turns what is missing
        // into an empty text or a zero id, the form the rows are compared in. Only the Entity
        // record is required of a member.
        TServerStore::TQuery q(
            s.Store(),
            QStringLiteral(
                "SELECT m.\"Id\", COALESCE(cu.\"CustomCod\", ''), COALESCE(e.\"Name\", ''), COALESCE(e.\"CellPhone\", ''), "
                "COALESCE(e.\"Email\", ''), COALESCE(ed.\"TaxPayerNumber\", ''), COALESCE(co.\"CountryCode\", ''), "
                "COALESCE(jb.\"Description\", ''), COALESCE(e.\"ClubId\", 0), COALESCE(cl.\"Name\", ''), COALESCE(cu.\"SaleManId\", 0), "
                "COALESCE(sm.\"Name\", ''), COALESCE(m.\"TrainerId\", 0), COALESCE(tr.\"Name\", ''), COALESCE(m.\"NutrioId\", 0), "
                "COALESCE(nu.\"Name\", ''), COALESCE(pm.\"Description\", ''), COALESCE(e.\"TagNames\", ''), COALESCE(pr.\"Description\", ''), "
                "COALESCE(pg.\"Description\", ''), COALESCE(gt.\"Description\", ''), COALESCE(ad.\"City\", '') "
                "FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" "
                "LEFT JOIN \"EntDoc\" ed ON ed.\"Id\" = m.\"Id\" LEFT JOIN \"Country\" co ON co.\"Id\" = ed.\"CountryId\" "
                "LEFT JOIN \"Job\" jb ON jb.\"Id\" = m.\"JobId\" LEFT JOIN \"Club\" cl ON cl.\"Id\" = e.\"ClubId\" "
                "LEFT JOIN \"Entity\" sm ON sm.\"Id\" = cu.\"SaleManId\" LEFT JOIN \"Entity\" tr ON tr.\"Id\" = m.\"TrainerId\" "
                "LEFT JOIN \"Entity\" nu ON nu.\"Id\" = m.\"NutrioId\" LEFT JOIN \"PayMech\" pm ON pm.\"Id\" = ed.\"PayMechId\" "
                "LEFT JOIN \"Product\" pr ON pr.\"Id\" = e.\"PerProdIdA\" LEFT JOIN \"ProdGrp\" pg ON pg.\"Id\" = pr.\"ProdGrpId\" "
                "LEFT JOIN \"ProdGT\" gt ON gt.\"Id\" = pg.\"ProdGTId\" LEFT JOIN \"Address\" ad ON ad.\"Id\" = e.\"AddressIdBi\""));
        while (q.Next()) {
            QStringList row;
            // Column 0 is the key, so the list index is the column number less one: the country
            // code is column 6 and index 5, the city column 21 and index 20. The index lists
            // further down use this numbering. Ids become text so that one string list can hold
            // the whole row.
            for (int i = 1; i <= 21; ++i) row << q.Value(i).toString();
            stored.insert(q.Int(0), row);
        }
    });
    for (const bool optional : {false, true}) {
        SCOPED_TRACE(optional ? "with the optional data" : "without it");
        const auto rows = List(16, since, now, kMslAll, optional);
        ASSERT_TRUE(rows);
        ASSERT_GT(rows->Count(), 3);
        // Each name a row shows, and how many rows show one (the seed gives each kind to some).
        QList<int> shown(21, 0);
        qint64 last = 0;
        for (const auto* r : *rows) {
            SCOPED_TRACE(r->CustomCod().toStdString());
            // Starting from zero and strictly rising, the ids also prove that no member comes
            // twice.
            EXPECT_GT(r->MemberId(), last) << "in the members' order";
            last = r->MemberId();
            ASSERT_TRUE(stored.contains(r->MemberId()));
            // A copy, because the plain run blanks the plan, group and city entries, and the
            // second run needs the stored ones intact.
            QStringList want = stored.value(r->MemberId());
            if (!optional)
                for (int i : {17, 18, 19, 20}) want[i].clear();
            // The order must follow the SELECT above field by field, since the two lists are
            // compared by position.
            const QStringList got{r->CustomCod(), r->Name(), r->CellPhone(), r->Email(), r->TaxPayerNumber(), r->CountryCode(),
                                  r->JobDescription(), QString::number(r->ClubId()), r->ClubName(), QString::number(r->SalemanId()),
                                  r->SalemanName(), QString::number(r->TrainerId()), r->TrainerName(), QString::number(r->NutrioId()),
                                  r->NutrioName(), r->PayMechDescription(), r->TagNames(), r->ProductDescription(),
                                  r->ProdGrpDescription(), r->ProdGTDescription(), r->City()};
            EXPECT_EQ(got, want);
            // An absent id reads as "0" and an absent name as an empty text; neither counts as
            // shown.
            for (int i = 0; i < 21; ++i) shown[i] += !got.at(i).isEmpty() && got.at(i) != QStringLiteral("0");
        }
        // Club, salesman, trainer, nutritionist, payment method and country names all met at least once.
        for (int i : {5, 8, 10, 12, 14, 15}) EXPECT_GT(shown.at(i), 0) << "column " << i;
        if (optional) {
            // Index 19 is left out: it is compared with the store like the others but need not be
            // filled in any row.
            for (int i : {17, 18, 20}) EXPECT_GT(shown.at(i), 0) << "column " << i;
        }
        // Some member without a salesman, so a missing link reads as empty.
        EXPECT_LT(shown.at(10), rows->Count());
    }
}

TEST_F(ServerMemberStatusList, HandOverAndBatchCancelRefusals) {
    TObjectArena arena;
    // The ids are made in the arena, declared before the lambda, so they outlive each list. A list
    // passed as a temporary lives until the end of its statement, which covers the call that reads
    // it.
    auto ids = [&arena](std::initializer_list<qint64> aIds) {
        auto list = std::make_unique<TDBList<TId>>();
        for (qint64 i : aIds) {
            auto* t = arena.Make<TId>();
            t->SetId(qint32(i));
            list->Add(t);
        }
        return list;
    };
    const qint64 member = Member("CD001");
    ASSERT_GT(member, 0);
    TDBClientSaleManMemberWallet wallet;
    const auto none = wallet.SetSaleManOnMember(*ids({member}), 0);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->Success());
    EXPECT_EQ(none->MessageX(), QStringLiteral("Não foi escolhido nenhum colaborador."));
    // Here the staff id is given and the members are missing, the reverse of the call above. Only
    // the failure is checked, not its message.
    const auto empty = wallet.SetSaleManOnMember(*ids({}), 5);
    EXPECT_FALSE(empty->Success());

    TDBClientMember members;
    const qint64 leading = Key(QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 0 ORDER BY \"Id\" LIMIT 1"));
    // Taken before the first batch cancellation and compared after the last one, so a refusal that
    // still wrote a history row would be caught.
    const int before = int(Key(QStringLiteral("SELECT COUNT(*) FROM \"MbrStat\"")));
    const auto noReason = members.BatchCancel(*ids({member}), TDateTime(), 0);
    EXPECT_EQ(noReason->MessageX(), QStringLiteral("Insira o motivo de cancelamento."));
    // The reason exists but has kind 0, while the cancellation list above is narrowed with one of
    // kind 1. It therefore passes the missing-reason check and must be turned down for its kind.
    const auto wrongKind = members.BatchCancel(*ids({member}), TDateTime(), qint32(leading));
    EXPECT_EQ(wrongKind->MessageX(), QStringLiteral("O motivo escolhido não é um motivo de cancelamento."));
    const auto nobody = members.BatchCancel(*ids({}), TDateTime(), qint32(leading));
    EXPECT_FALSE(nobody->Success());
    for (const auto* r : {noReason.get(), wrongKind.get(), nobody.get()}) EXPECT_FALSE(r->Success());
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"MbrStat\"")), before) << "nothing recorded";
}

}  // namespace
