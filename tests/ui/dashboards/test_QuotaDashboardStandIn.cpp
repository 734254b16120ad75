// The quotas dashboard against the stand-in: for every state and several
// periods, the tab's figures by plan equal the detail list's rows grouped
// by plan, and both equal the test's own recount of the stored quotas; the
// batches change the store as asked, refuse a paid quota or a denied club
// whole, and give one member plan or one tag link per member.

#include "DashboardsTestSupport.h"

#include "DB.Client.Ent_Pro.h"
#include "DB.Client.MBPay.h"
#include "DB.Client.Member.h"
#include "DB.Client.PerPay.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "Sys.VarPermissions.h"

#include <QHash>

#include <cmath>

namespace {

using namespace DashboardsTest;

// Goes into the filter arguments a call leaves open. With it in the plan's place rows of different
// plans come back together; a plan's Id or kNoPlan there narrows the list.
constexpr int kQdAll = -9999999;

// Amounts are compared as whole cents, so sums don't depend on the order of addition. Rounding
// matters: 19.99 * 100 is 1998.9999999999998 as a double, which a plain cast would cut to 1998,
// while llround gives 1999.
qint64 QdCents(double aValue) { return qint64(std::llround(aValue * 100.0)); }

// Totals of one plan, in cents. The zero defaults let a hash's operator[] start a new plan at
// nothing, and the defaulted comparison is what lets two whole hashes be compared with EXPECT_EQ.
struct TQdSum {
    int Count = 0;
    qint64 Debit = 0, Credit = 0, Discount = 0;
    bool operator==(const TQdSum&) const = default;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of TQdSum;
// without it a failed comparison would print raw bytes. The amounts read as cents: 1999 is 19.99.
void PrintTo(const TQdSum& s, std::ostream* aOut) {
    *aOut << "{" << s.Count << " quotas, debit " << s.Debit << ", credit " << s.Credit << ", discount " << s.Discount << "}";
}

// Rows asks the client as the dashboard's list would, while Recount, Quotas and StateOf go to the
// store past the client, so an error in the client's path can't hide in both sides of a
// comparison.
class QuotaDashboardStandIn : public TDashboardsStandIn {
protected:
    // The client calls and the recount's WHERE both take the company from here, which keeps both
    // sides on the same clubs.
    static qint64 Company() { return TSysVarSettingsVantor::GetInstance().CompanyId(); }

    // The stored quotas of a state whose begin lies in the period, of the
    // company's clubs, by plan: the pending amount is the debit less the
    // quota's discount and what was paid (members here have no discount of
    // their own on these plans, which the check below asserts).
    static QHash<qint64, TQdSum> Recount(int aState, QDate aBegin, QDate aEnd) {
        QHash<qint64, TQdSum> out;
        // The lambda fills the hash by reference, so the return below relies on RunOnServer coming
        // back after the query has been read to its end.
        RunOnServer([&](TVantorService& s) {
            s.Store().Begin(false);
            // The LEFT JOINs keep quotas with no plan and members with no discount, and a missing
            // plan becomes key 0, as in the client's rows. The values bind by position. The period
            // is half-open: an end of 31 January becomes "before 1 February", so a quota that
            // begins at any hour of the last day still counts.
            TServerStore::TQuery q(
                s.Store(),
                QStringLiteral("SELECT COALESCE(q.\"PerProdId\", 0), q.\"Debit\", q.\"Credit\", q.\"DiscountPerPay\", "
                               "COALESCE(p.\"CustomerDiscount\", 0) * COALESCE(d.\"DiscountPerc\", 0) FROM \"PerPay\" q "
                               "JOIN \"Member\" m ON m.\"Id\" = COALESCE(q.\"MemberId\", q.\"EntityId\") JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                               "JOIN \"Club\" c ON c.\"Id\" = e.\"ClubId\" LEFT JOIN \"Product\" p ON p.\"Id\" = q.\"PerProdId\" "
                               "LEFT JOIN \"EntDoc\" ed ON ed.\"Id\" = m.\"Id\" LEFT JOIN \"Discoun\" d ON d.\"Id\" = ed.\"DiscounId\" "
                               "WHERE q.\"PPStateId\" = ? AND q.\"BeginDate\" >= ? AND q.\"BeginDate\" < ? AND c.\"CompanyId\" = ?"),
                {aState, TDateTime::FromDate(aBegin).Ms(), TDateTime::FromDate(aEnd.addDays(1)).Ms(), Company()});
            while (q.Next()) {
                EXPECT_EQ(q.Value(4).toDouble(), 0.0) << "a member's own discount: the recount would need it";
                // A plan gets an entry here only when a quota of it is read, so a plan with no
                // quota in the period is absent rather than zero.
                TQdSum& sum = out[q.Int(0)];
                ++sum.Count;
                // A debit of 30.00 with a quota discount of 3.00 and 10.00 paid leaves 17.00
                // pending, added as 1700. Each quota is rounded by itself before it is added, as
                // the test does with the client's rows.
                sum.Debit += QdCents(q.Value(1).toDouble() - q.Value(3).toDouble() - q.Value(2).toDouble());
                sum.Credit += QdCents(q.Value(2).toDouble());
                sum.Discount += QdCents(q.Value(3).toDouble());
            }
            s.Store().Commit();
        });
        return out;
    }
    // The tests hang their periods on the newest quota stored and not on today's date, so they
    // keep finding data however old the seed grows.
    static QDate LatestBegin() {
        return TDateTime::FromMs(Scalar(QStringLiteral("SELECT max(\"BeginDate\") FROM \"PerPay\"")).toLongLong()).Date();
    }
    // The end goes in as the last day itself, while Recount adds a day to it, so their agreement
    // also shows that the client's period includes the whole last day. Tests that need another
    // filter repeat this call with one argument changed.
    std::unique_ptr<TDBList<TPerPayView>> Rows(int aState, QDate aBegin, QDate aEnd, const QString& aTags = QString(), bool aExclude = false) {
        return FClient.GetPerPay(aState, TDateTime::FromDate(aBegin), TDateTime::FromDate(aEnd), kQdAll, int(Company()), kQdAll, kQdAll, kQdAll,
                                 kQdAll, kQdAll, kQdAll, kQdAll, 0, aTags, 1, 0, aExclude, false, TDateTime(), TDateTime(), false);
    }
    // Quotas of a state in the seed's last months, the first aCount of them.
    static QList<qint64> Quotas(int aState, int aCount) {
        // The Id breaks ties between equal begin dates, so the same store yields the same choice.
        // The list can be shorter than aCount, so its size must be known before it is indexed. The
        // join on MemberId leaves out quotas without a member.
        QList<qint64> out;
        RunOnServer([&](TVantorService& s) {
            s.Store().Begin(false);
            TServerStore::TQuery q(s.Store(),
                                   QStringLiteral("SELECT q.\"Id\" FROM \"PerPay\" q JOIN \"Entity\" e ON e.\"Id\" = q.\"MemberId\" "
                                                  "WHERE q.\"PPStateId\" = ? AND e.\"ClubId\" IS NOT NULL ORDER BY q.\"BeginDate\" DESC, q.\"Id\" LIMIT ?"),
                                   {aState, aCount});
            while (q.Next()) out << q.Int(0);
            s.Store().Commit();
        });
        return out;
    }
    // The entries are made in the caller's arena, which therefore has to outlive the list. Order
    // and duplicates are kept: {member, member} gives two entries, which the once-per-member test
    // depends on. Ids are narrowed to 32 bits.
    static std::unique_ptr<TDBList<TId>> Ids(const QList<qint64>& aIds, TObjectArena& aArena) {
        auto list = std::make_unique<TDBList<TId>>();
        for (qint64 id : aIds) {
            auto* t = aArena.Make<TId>();
            t->SetId(qint32(id));
            list->Add(t);
        }
        return list;
    }
    // Reads the stored value and not the batch's answer, so a batch that reports success without
    // writing is caught.
    static int StateOf(qint64 aQuota) {
        return Scalar(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {aQuota}).toInt();
    }

    // googletest builds a new fixture object for each test, so no test inherits this client from
    // another.
    TDBClientPerPay FClient;
};

// The tab's figures, the list's rows and the store's quotas agree for every
// state, in a month, the month before and a whole year.
TEST_F(QuotaDashboardStandIn, FiguresEqualTheRowsAndTheStoredQuotas) {
    const QDate last = LatestBegin();
    ASSERT_TRUE(last.isValid());
    const QDate month(last.year(), last.month(), 1);
    // With a newest begin of 15 March 2024 these are 1 to 31 March, 1 to 29 February, and 1 April
    // 2023 to 31 March 2024. Going to the next month's first day and back one day gives the last
    // day whatever the month's length.
    const QList<QPair<QDate, QDate>> periods{{month, month.addMonths(1).addDays(-1)},
                                             {month.addMonths(-1), month.addDays(-1)},
                                             {month.addMonths(-11), month.addMonths(1).addDays(-1)}};
    // Two empty hashes are equal, so the comparisons alone would pass on an empty store; this
    // count rules that out at the end.
    int quotasSeen = 0;
    for (const auto& [begin, end] : periods) {
        for (int state = 0; state <= 3; ++state) {
            SCOPED_TRACE(QStringLiteral("state %1, %2 to %3").arg(state).arg(begin.toString(Qt::ISODate), end.toString(Qt::ISODate)).toStdString());
            const auto byPlan =
                FClient.GetPerPayGroupByProduct(state, TDateTime::FromDate(begin), TDateTime::FromDate(end), kQdAll, int(Company()), kQdAll);
            ASSERT_TRUE(byPlan);
            QHash<qint64, TQdSum> figures;
            for (const TPerPayGroupByProductView* r : *byPlan) {
                // Must come before the assignment, which would overwrite an earlier row of the
                // same plan and hide the duplicate.
                EXPECT_FALSE(figures.contains(r->Id())) << "a plan twice";
                // The group's total is rounded once, the rows below one by one. The two agree as
                // long as amounts are whole cents: two rows of 0.008 would give 2 here and 1 + 1
                // there, but two of 0.004 would give 1 here and 0 there.
                figures[r->Id()] = TQdSum{r->Count(), QdCents(r->Debit()), QdCents(r->Credit()), QdCents(r->Discount())};
            }
            const auto rows = Rows(state, begin, end);
            ASSERT_TRUE(rows);
            QHash<qint64, TQdSum> listed;
            for (const TPerPayView* r : *rows) {
                // The row carries its state as translated text, so the number asked for is
                // translated before the comparison.
                EXPECT_EQ(r->PPState(), TEnumTranslator::Translate(TPPState(state)));
                TQdSum& s = listed[r->PerProdId()];
                ++s.Count;
                s.Debit += QdCents(r->Debit());
                s.Credit += QdCents(r->Credit());
                s.Discount += QdCents(r->Discount());
            }
            // Hashes are equal only with the same keys and the same values, so a plan missing on
            // one side fails, and so does an extra group whose figures are all zero.
            EXPECT_EQ(figures, listed);
            EXPECT_EQ(figures, Recount(state, begin, end));
            quotasSeen += int(rows->Count());
        }
    }
    EXPECT_GT(quotasSeen, 0) << "the seed's quotas";
}

// The list's filters: a plan, the member's tag (any of, none of), the end
// of agreement; each a subset of the unfiltered rows that holds its rows.
TEST_F(QuotaDashboardStandIn, ListFiltersKeepTheirRows) {
    const QDate last = LatestBegin();
    // From a newest begin of 15 March 2024 this runs from 1 February 2023 to that same 15 March,
    // not to the end of the month.
    const QDate begin = QDate(last.year(), last.month(), 1).addMonths(-13), end = last;
    const auto all = Rows(int(TPPState::ppsUnpaid), begin, end);
    ASSERT_TRUE(all);
    ASSERT_GT(all->Count(), 0);
    // Taking the plan from a row already listed means that ofPlan is at least 1, so the filter is
    // tested on a real match.
    const qint64 plan = all->At(0)->PerProdId();
    int ofPlan = 0;
    for (const TPerPayView* r : *all) ofPlan += r->PerProdId() == plan ? 1 : 0;
    // The same call as Rows makes for unpaid quotas, except for the tenth argument, which is the
    // plan instead of kQdAll.
    const auto byPlan = FClient.GetPerPay(0, TDateTime::FromDate(begin), TDateTime::FromDate(end), kQdAll, int(Company()), kQdAll, kQdAll,
                                          kQdAll, kQdAll, int(plan), kQdAll, kQdAll, 0, QString(), 1, 0, false, false, TDateTime(), TDateTime(), false);
    ASSERT_TRUE(byPlan);
    EXPECT_EQ(int(byPlan->Count()), ofPlan);

    // One member tagged: "any of" keeps their rows only, "none of" the others.
    const qint64 member = all->At(0)->MemberId();
    // Kept as a QVariant so that a null goes back as a null and not as an empty text.
    const QVariant tags = Scalar(QStringLiteral("SELECT \"TagNames\" FROM \"Entity\" WHERE \"Id\" = ?"), {member});
    // Replaces the member's tags for the two lists below; the rows in "all" were read before and
    // serve as the expected result.
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = '#QUOTATESTE;' WHERE \"Id\" = ?"), {member});
    int ofMember = 0;
    for (const TPerPayView* r : *all) ofMember += r->MemberId() == member ? 1 : 0;
    const auto tagged = Rows(0, begin, end, QStringLiteral("#QUOTATESTE;"));
    const auto untagged = Rows(0, begin, end, QStringLiteral("#QUOTATESTE;"), true);
    // Restored before the next assertion: a failed ASSERT leaves the test at once, and the member
    // would keep the test tag.
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = ? WHERE \"Id\" = ?"), {tags, member});
    ASSERT_TRUE(tagged && untagged);
    EXPECT_EQ(int(tagged->Count()), ofMember);
    for (const TPerPayView* r : *tagged) EXPECT_EQ(r->MemberId(), member);
    // The two lists share out the unfiltered rows: of 40 rows with 3 of the member, this one must
    // hold 37.
    EXPECT_EQ(int(untagged->Count()), int(all->Count()) - ofMember);

    // Here the state is left open and the period is held against the end date, as the count below
    // does; the other lists of this test go by the begin date.
    const auto endings = FClient.GetPerPay(kQdAll, TDateTime::FromDate(begin), TDateTime::FromDate(end), kQdAll, int(Company()), kQdAll, kQdAll,
                                           kQdAll, kQdAll, kQdAll, kQdAll, kQdAll, 0, QString(), 1, 1, false, false, TDateTime(), TDateTime(), true);
    ASSERT_TRUE(endings);
    const int stored = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" q JOIN \"Entity\" e ON e.\"Id\" = q.\"MemberId\" JOIN \"Club\" c ON "
                                             "c.\"Id\" = e.\"ClubId\" WHERE q.\"EndOfAgreement\" <> 0 AND q.\"EndDate\" >= ? AND q.\"EndDate\" < ? "
                                             "AND c.\"CompanyId\" = ?"),
                              {TDateTime::FromDate(begin).Ms(), TDateTime::FromDate(end.addDays(1)).Ms(), Company()})
                           .toInt();
    EXPECT_EQ(int(endings->Count()), stored);
}

// The quotas that hang on no plan are a group named "Sem plano" in the
// figures and the rows, and its filter lists those quotas alone.
TEST_F(QuotaDashboardStandIn, TheQuotasOfNoPlanAreNamedAndListedAlone) {
    const QDate last = LatestBegin();
    const QDate begin = QDate(last.year(), last.month(), 1).addMonths(-13), end = last;
    // Has to exist before the lists are read, and as a named local it stays in scope until the
    // test ends.
    const TQuotaWithoutPlan noPlan(TSysVarSettingsVantor::GetInstance().ClubId(), begin, end, 35);
    ASSERT_GT(noPlan.Id, 0);
    const auto all = Rows(int(TPPState::ppsUnpaid), begin, end);
    ASSERT_TRUE(all);
    int withoutPlan = 0;
    for (const TPerPayView* r : *all)
        if (r->PerProdId() == 0) {
            ++withoutPlan;
            EXPECT_EQ(r->PerProdDescription(), QStringLiteral("Sem plano"));
        }
    // Without at least one such quota the name check in the loop above would never have run.
    ASSERT_GT(withoutPlan, 0);
    const auto byPlan = FClient.GetPerPayGroupByProduct(0, TDateTime::FromDate(begin), TDateTime::FromDate(end), kQdAll, int(Company()), kQdAll);
    ASSERT_TRUE(byPlan);
    int groups = 0;
    for (const TPerPayGroupByProductView* r : *byPlan)
        if (r->Id() == 0) {
            ++groups;
            EXPECT_EQ(r->PerProdDescription(), QStringLiteral("Sem plano"));
            // The figures' group and the list's rows must count the same quotas, the one made by
            // this test among them.
            EXPECT_EQ(r->Count(), withoutPlan);
        } else {
            EXPECT_NE(r->PerProdDescription(), QStringLiteral("Sem plano"));
        }
    // The loop alone would also pass with no such group, or with the quotas split over several.
    EXPECT_EQ(groups, 1);
    // These quotas carry plan 0 in the answers, yet the filter is asked for them with this value;
    // kQdAll in the same place would bring the quotas of the plans too.
    constexpr int kNoPlan = -9999997;
    const auto alone = FClient.GetPerPay(0, TDateTime::FromDate(begin), TDateTime::FromDate(end), kQdAll, int(Company()), kQdAll, kQdAll,
                                         kQdAll, kQdAll, kNoPlan, kQdAll, kQdAll, 0, QString(), 1, 0, false, false, TDateTime(), TDateTime(), false);
    ASSERT_TRUE(alone);
    EXPECT_EQ(int(alone->Count()), withoutPlan);
    for (const TPerPayView* r : *alone) EXPECT_EQ(r->PerProdId(), 0);
}

// Suspend two quotas with a reason and undo; authorise; a paid quota in the
// selection refuses the whole batch, naming it; reasons are checked.
TEST_F(QuotaDashboardStandIn, StateChangesAndTheirRefusals) {
    const QList<qint64> two = Quotas(int(TPPState::ppsUnpaid), 2);
    ASSERT_EQ(two.size(), 2);
    // Declared ahead of the batches because it holds the entries of each list passed to them; the
    // lists themselves are temporaries that last until their call returns.
    TObjectArena arena;
    auto r = FClient.BatchStateChanges(*Ids(two, arena), int(TPPState::ppsStandby), QStringLiteral("Teste: lesão"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Success()) << r->MessageX().toStdString();
    for (qint64 q : two) {
        EXPECT_EQ(StateOf(q), int(TPPState::ppsStandby));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Remarks\" FROM \"PerPay\" WHERE \"Id\" = ?"), {q}).toString(), QStringLiteral("Teste: lesão"));
    }
    // Going back to unpaid takes an empty reason, unlike the suspension, and must clear the stored
    // remark to null, as the loop below checks.
    r = FClient.BatchStateChanges(*Ids(two, arena), int(TPPState::ppsUnpaid), QString());
    ASSERT_TRUE(r && r->Success());
    for (qint64 q : two) {
        EXPECT_EQ(StateOf(q), int(TPPState::ppsUnpaid));
        EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"Remarks\" FROM \"PerPay\" WHERE \"Id\" = ?"), {q}).isNull());
    }
    // Only the first quota moves to authorised. The second stays unpaid and serves as the witness
    // in the refusals below.
    r = FClient.BatchStateChanges(*Ids({two[0]}, arena), int(TPPState::ppsAuthorized), QStringLiteral("Transferência"));
    ASSERT_TRUE(r && r->Success());
    EXPECT_EQ(StateOf(two[0]), int(TPPState::ppsAuthorized));

    const QList<qint64> paid = Quotas(int(TPPState::ppsPaid), 1);
    ASSERT_EQ(paid.size(), 1);
    struct TCase {
        const char* Name;
        QList<qint64> Ids;
        int State;
        QString Reason;
        QString Refusal;  // the start of the message
    };
    // In the first case the unpaid quota comes before the paid one, so a batch that wrote as it
    // went would already have changed it when it met the refusal. The blank reason has three
    // spaces, so a check for an empty text alone would miss it; 41 characters is one over the
    // limit.
    const TCase cases[] = {
        {"a paid quota", {two[1], paid[0]}, int(TPPState::ppsStandby), QStringLiteral("Motivo"), QStringLiteral("Não pode alterar quotas liquidadas")},
        {"a blank reason", {two[1]}, int(TPPState::ppsStandby), QStringLiteral("   "), QStringLiteral("Preencha o motivo.")},
        {"a reason of 41", {two[1]}, int(TPPState::ppsStandby), QString(41, QLatin1Char('x')), QStringLiteral("O motivo tem mais de 40")},
        {"paid is no state to set", {two[1]}, int(TPPState::ppsPaid), QStringLiteral("Motivo"), QStringLiteral("Estado de quota inválido.")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        r = FClient.BatchStateChanges(*Ids(c.Ids, arena), c.State, c.Reason);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->Success());
        EXPECT_TRUE(r->MessageX().startsWith(c.Refusal)) << r->MessageX().toStdString();
        // Checked after each case: a refusal that had still written something would show here.
        EXPECT_EQ(StateOf(two[1]), int(TPPState::ppsUnpaid));
    }
    // Undoes the authorisation, so both quotas leave the test unpaid, as they were chosen.
    r = FClient.BatchStateChanges(*Ids({two[0]}, arena), int(TPPState::ppsUnpaid), QString());
    ASSERT_TRUE(r && r->Success());
}

// 10 % and back to none; a paid quota is refused; a quota of a denied club
// refuses every batch.
TEST_F(QuotaDashboardStandIn, DiscountsAndTheClubCheck) {
    const QList<qint64> two = Quotas(int(TPPState::ppsUnpaid), 2);
    ASSERT_EQ(two.size(), 2);
    TObjectArena arena;
    auto discountOf = [](qint64 q) { return Scalar(QStringLiteral("SELECT \"DiscountPerPay\" FROM \"PerPay\" WHERE \"Id\" = ?"), {q}).toDouble(); };
    auto debitOf = [](qint64 q) { return Scalar(QStringLiteral("SELECT \"Debit\" FROM \"PerPay\" WHERE \"Id\" = ?"), {q}).toDouble(); };
    QList<double> was;
    // The batches below overwrite the discounts, and setting 0 % is not the same as putting back a
    // discount that was there before.
    for (qint64 q : two) was << discountOf(q);
    auto r = FClient.BatchDiscountPercentage(*Ids(two, arena), 10);
    ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : "");
    // The percentage is taken from the full debit: 30.00 gives 3.00. Comparing in cents allows for
    // rounding: 10 % of 29.99 is 2.999, and both that and a stored 3.00 become 300.
    for (qint64 q : two) EXPECT_EQ(QdCents(discountOf(q)), QdCents(debitOf(q) * 0.1));
    r = FClient.BatchDiscountPercentage(*Ids(two, arena), 0);
    ASSERT_TRUE(r && r->Success());
    for (qint64 q : two) EXPECT_EQ(discountOf(q), 0.0);
    const QList<qint64> paid = Quotas(int(TPPState::ppsPaid), 1);
    // The unpaid quota comes first again, so its discount staying at 0 shows that the batch was
    // refused before any write.
    r = FClient.BatchDiscountPercentage(*Ids({two[0], paid[0]}, arena), 5);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Success());
    EXPECT_EQ(discountOf(two[0]), 0.0);
    for (int i = 0; i < two.size(); ++i)
        Exec(QStringLiteral("UPDATE main.\"PerPay\" SET \"DiscountPerPay\" = ? WHERE \"Id\" = ?"), {was[i], two[i]});

    // The club of the first quota denied to the login.
    const qint64 club = Id(QStringLiteral("SELECT e.\"ClubId\" FROM \"PerPay\" q JOIN \"Entity\" e ON e.\"Id\" = q.\"MemberId\" WHERE q.\"Id\" = ?"), {two[0]});
    const qint64 member = Id(QStringLiteral("SELECT \"MemberId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {two[0]});
    // The denial is written straight to the login's row, and the calls that follow are expected to
    // obey it at once.
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = ? WHERE \"UserEmail\" = ?"), {TSysVarPermissions::MakeToken(club), Login()});
    const QString noClub = QStringLiteral("Utilizador sem permissões (clube) para esta operação");
    r = FClient.BatchStateChanges(*Ids(two, arena), int(TPPState::ppsStandby), QStringLiteral("Motivo"));
    // EXPECT and not ASSERT from here on, so that the line lifting the denial is reached even
    // after a failure. The leading test of r keeps a null answer from being dereferenced.
    EXPECT_TRUE(r && !r->Success() && r->MessageX() == noClub);
    r = FClient.BatchDiscountPercentage(*Ids(two, arena), 10);
    EXPECT_TRUE(r && !r->Success() && r->MessageX() == noClub);
    TDBClientMember members;
    const qint64 tag = Id(QStringLiteral("SELECT \"Id\" FROM \"Tag\" ORDER BY \"Id\" LIMIT 1"));
    // The same denial has to reach the member batches, where the selection holds members and the
    // club is found without a quota.
    r = members.BatchAddTag(*Ids({member}, arena), qint32(tag));
    EXPECT_TRUE(r && !r->Success() && r->MessageX() == noClub);
    // Clears the column instead of restoring a saved value, so the test counts on a login that
    // starts with no denied clubs.
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = NULL WHERE \"UserEmail\" = ?"), {Login()});
    EXPECT_EQ(StateOf(two[0]), int(TPPState::ppsUnpaid));
}

// A member sent twice gets one tag link and one member plan; the plans of
// the selection are cancelled once each, from a date or wholly.
TEST_F(QuotaDashboardStandIn, TagsAndMemberPlansOncePerMember) {
    const QList<qint64> quotas = Quotas(int(TPPState::ppsUnpaid), 1);
    ASSERT_EQ(quotas.size(), 1);
    const qint64 member = Id(QStringLiteral("SELECT \"MemberId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quotas[0]});
    const qint64 tag = Id(QStringLiteral("SELECT \"Id\" FROM \"Tag\" WHERE \"TagName\" = 'JOVEM'"));
    ASSERT_GT(tag, 0);
    const QVariant tagsWere = Scalar(QStringLiteral("SELECT \"TagNames\" FROM \"Entity\" WHERE \"Id\" = ?"), {member});
    TObjectArena arena;
    TDBClientMember members;
    // The duplicate is tried within one batch here and across two batches just below; both must
    // succeed and leave a single link.
    auto r = members.BatchAddTag(*Ids({member, member}, arena), qint32(tag));
    ASSERT_TRUE(r && r->Success());
    r = members.BatchAddTag(*Ids({member}, arena), qint32(tag));
    ASSERT_TRUE(r && r->Success());
    const QString tagged = Scalar(QStringLiteral("SELECT \"TagNames\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString();
    // The marks around the name keep a longer tag that merely starts with the same letters from
    // being counted.
    EXPECT_EQ(tagged.count(QStringLiteral("#JOVEM;")), 1) << tagged.toStdString();
    r = members.BatchRemoveTag(*Ids({member}, arena), qint32(tag));
    ASSERT_TRUE(r && r->Success());
    // The column may be null once the last tag is gone, hence the COALESCE.
    EXPECT_FALSE(Scalar(QStringLiteral("SELECT COALESCE(\"TagNames\", '') FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString().contains(QStringLiteral("JOVEM")));
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = ? WHERE \"Id\" = ?"), {tagsWere, member});

    const qint64 plan = Id(QStringLiteral("SELECT \"PerProdId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quotas[0]});
    const int plansBefore = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {member}).toInt();
    TDBClientEnt_Pro entPros;
    // The member is sent twice, yet the count below may rise by just one: from 2 plans to 3, not
    // to 4.
    r = entPros.BatchSaveUpdate(*Ids({member, member}, arena), qint32(plan), TDateTime::FromDate(QDate(2031, 1, 1)));
    ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : "");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {member}).toInt(), plansBefore + 1);
    // The new plan is found as the member's highest Id, which relies on Ids that rise with each
    // insert.
    const qint64 made = Id(QStringLiteral("SELECT max(\"Id\") FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {member});
    // The new plan must have quotas first, or finding no unpaid ones after the cancellation would
    // prove nothing.
    EXPECT_GT(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ?"), {made}).toInt(), 0);
    // Wholly: every unpaid quota of the new plan goes.
    r = entPros.BatchCancel(*Ids({made, made}, arena), TDateTime());
    ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : "");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Canceled\" FROM \"Ent_Pro\" WHERE \"Id\" = ?"), {made}).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"PPStateId\" = 0"), {made}).toInt(), 0);
    r = entPros.BatchCancel(*Ids({made}, arena), TDateTime());
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Success()) << "a cancelled plan again";
    // Cancelling marks the plan but keeps its row, so the test deletes it itself, the quotas first
    // because they refer to it.
    Exec(QStringLiteral("DELETE FROM main.\"PerPay\" WHERE \"Ent_ProId\" = ?"), {made});
    Exec(QStringLiteral("DELETE FROM main.\"Ent_Pro\" WHERE \"Id\" = ?"), {made});
}

// Reading needs one of the two openers' permissions.
TEST_F(QuotaDashboardStandIn, ReadsNeedEitherOpener) {
    const QVariant was = Scalar(QStringLiteral("SELECT \"DeniedRolesUI\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()});
    const QDate last = LatestBegin();
    // A refusal arrives as an exception and becomes false. A list without groups still counts as
    // readable, since only the pointer is looked at.
    auto read = [&] {
        try {
            return FClient.GetPerPayGroupByProduct(0, TDateTime::FromDate(last), TDateTime::FromDate(last), kQdAll, int(Company()), kQdAll) != nullptr;
        } catch (...) {
            return false;
        }
    };
    // Either role denied alone leaves the other to open the read; only both together close it.
    // Each pass overwrites the column, so denials don't add up from case to case.
    for (const auto& [denied, readable] : {std::pair{"#920;", true}, std::pair{"#910;", true}, std::pair{"#910;#920;", false}}) {
        Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"), {QString::fromLatin1(denied), Login()});
        EXPECT_EQ(read(), readable) << denied;
    }
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"), {was, Login()});
}

// Payment links are asked by the quota list (51, and 500 for SMS) and by the
// member's quota planner (500): an e-mail link passes with either, an SMS
// link only with 500.
TEST_F(QuotaDashboardStandIn, PayLinkRightsPerChannel) {
    const QVariant was = Scalar(QStringLiteral("SELECT \"DeniedRolesUI\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()});
    const QList<qint64> quotas = Quotas(int(TPPState::ppsUnpaid), 1);
    ASSERT_EQ(quotas.size(), 1);
    const qint32 club = qint32(Id(QStringLiteral("SELECT e.\"ClubId\" FROM \"PerPay\" q JOIN \"Entity\" e ON e.\"Id\" = q.\"MemberId\" WHERE q.\"Id\" = ?"),
                                 {quotas[0]}));
    TObjectArena arena;
    TDBClientMBPay links;
    // Whether the stand-in answered (a refusal of the quota itself is still an answer).
    auto answered = [&](TCommunicationChannels aChannel) {
        try {
            return links.CheckPayLinkForPerPay(*Ids(quotas, arena), club, aChannel, QStringLiteral("100")) != nullptr;
        } catch (const ESysError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("permissão"))) << e.Message().toStdString();
            return false;
        }
    };
    using C = TCommunicationChannels;
    struct TCase {
        const char* Denied;
        C Channel;
        bool Answered;
    };
    // The empty text stands for no denial and shows that both channels work at all. For SMS the
    // denial of 500 alone already refuses, so the pair with 51 is tried for e-mail only, where it
    // takes both.
    const TCase cases[] = {
        {"", C::ccEmail, true},      {"#500;", C::ccEmail, true}, {"#51;", C::ccEmail, true}, {"#51;#500;", C::ccEmail, false},
        {"", C::ccSMS, true},        {"#51;", C::ccSMS, true},    {"#500;", C::ccSMS, false},
    };
    for (const TCase& c : cases) {
        Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"), {QString::fromLatin1(c.Denied), Login()});
        EXPECT_EQ(answered(c.Channel), c.Answered) << c.Denied << " channel " << int(c.Channel);
    }
    // Puts back the roles the login had before the first case, a null included.
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"), {was, Login()});
}

}  // namespace
