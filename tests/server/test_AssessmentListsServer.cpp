// The club-wide lists of physical assessments, meal plans and nutritional
// assessments on the stand-in: the indexes a page needs come with the
// store's schema (no demo data needed), the demo shows every state of each
// list for tagged members, a page and its count agree with each state, and
// a state is the member's, from the latest assessment, as the trainers'
// wallet shows it for physical assessments and the nutritionists' for
// nutritional ones.

#include "ServerTestEnv.h"

#include "DB.Client.FAsst.h"
#include "DB.Client.NutAsst.h"
#include "DB.Client.NutPMbr.h"
#include "DB.Client.NutrioMemberWallet.h"
#include "DB.Client.TrainerMemberWallet.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Server.Store.h"
#include "TestSupport.h"

#include <QSet>

#include <functional>

namespace {

using namespace ServerTest;

TEST(ServerAssessmentListsSchema, AStoreWithoutDemoDataHasTheListsIndexes) {
    const QString file = TestSupport::MakeTempDir(QStringLiteral("lists-db")) + QStringLiteral("/new.db");
    TServerStore store(file);
    QSet<QString> names;
    {
        TServerStore::TQuery q(store, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
        while (q.Next()) names << q.Value(0).toString();
    }
    for (const char* index : {"WktPMbr_EndValidity", "WktPMbr_Member", "FAsst_NextFitAsstDate", "FAsst_Member", "NutPMbr_EndValidity",
                              "NutPMbr_Member", "NutAsst_NextNutAsstDate", "NutAsst_Member"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(index))) << index;
    // A page walks the due-date index, not the whole table.
    TServerStore::TQuery plan(store, QStringLiteral("EXPLAIN QUERY PLAN SELECT r.\"Id\" FROM \"FAsst\" r ORDER BY r.\"NextFitAsstDate\", "
                                                    "r.\"Id\" LIMIT 50 OFFSET 500"));
    QString detail;
    while (plan.Next()) detail += plan.Value(3).toString() + QLatin1Char('\n');
    EXPECT_TRUE(detail.contains(QStringLiteral("FAsst_NextFitAsstDate"))) << detail.toStdString();
    EXPECT_FALSE(detail.contains(QStringLiteral("TEMP B-TREE"))) << detail.toStdString();
}

class ServerAssessmentLists : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FModule = SignedIn();
    }
    std::unique_ptr<TRestConnection> FModule;
};

// Each state (1 expired, 2 valid, 3 about to expire) has rows in each
// list, every row of a state is of that state, the count is the rows', and
// some of the rows' members have tags.
TEST_F(ServerAssessmentLists, TheDemoShowsEveryStateOfEachList) {
    const qint32 all = -9999999;
    QSet<qint64> taggedMembers;
    const QString tagged =
        ScalarOnServer(QStringLiteral("SELECT GROUP_CONCAT(\"Id\") FROM \"Entity\" WHERE COALESCE(\"TagNames\", '') <> ''")).toString();
    for (const QString& id : tagged.split(QLatin1Char(','), Qt::SkipEmptyParts)) taggedMembers << id.toLongLong();
    for (qint32 state : {1, 2, 3}) {
        SCOPED_TRACE(state);
        QSet<qint64> members;
        TDBClientFAsst fasst;
        auto a = fasst.GetAllFAsst(QString(), all, all, all, 0, TDateTime(), TDateTime(), 0, state, 1000, 0, QString(), 1, false);
        ASSERT_TRUE(a);
        EXPECT_GT(a->Count(), 0);
        EXPECT_EQ(fasst.GetCountAllFAsst(QString(), all, all, all, 0, TDateTime(), TDateTime(), 0, state, QString(), 1, false), a->Count());
        for (const TFAsstView* r : *a) {
            EXPECT_EQ(r->AssessmentAssigned(), state);
            EXPECT_GE(r->FAsstOrder(), 1);
            members << r->MemberId();
        }
        TDBClientNutPMbr plans;
        auto p = plans.GetAllNutPMbr(QString(), all, all, all, 0, TDateTime(), TDateTime(), 0, state, 1000, 0, QString(), 1, false);
        ASSERT_TRUE(p);
        EXPECT_GT(p->Count(), 0);
        EXPECT_EQ(plans.GetCountAllNutPMbr(QString(), all, all, all, 0, TDateTime(), TDateTime(), 0, state, QString(), 1, false), p->Count());
        for (const TNutPMbrView* r : *p) {
            EXPECT_EQ(r->NutritionAssigned(), state);
            members << r->MemberId();
        }
        TDBClientNutAsst nutrition;
        auto n = nutrition.GetAllNutAsst(QString(), all, all, all, 0, TDateTime(), TDateTime(), 0, state, 1000, 0, QString(), 1, false);
        ASSERT_TRUE(n);
        EXPECT_GT(n->Count(), 0);
        EXPECT_EQ(nutrition.GetCountAllNutAsst(QString(), all, all, all, 0, TDateTime(), TDateTime(), 0, state, QString(), 1, false),
                  n->Count());
        for (const TNutAsstView* r : *n) {
            EXPECT_EQ(r->AssessmentAssigned(), state);
            EXPECT_GE(r->NutAsstOrder(), 1);
            members << r->MemberId();
        }
        EXPECT_TRUE(members.intersects(taggedMembers));
    }
}

// A state filter keeps each member's latest assessment only, so a member is
// at most once in a state, and the members of the list's state are the
// ones the professionals' wallet shows in it (the wallet's warning window
// of 7 days is the list's 168 hours): the physical assessments and the
// trainers' wallet, the nutritional ones and the nutritionists' wallet.
// A list's row: its key, its member and its assessment's date.
struct TAlsListedRow {
    qint64 Id, MemberId, DateMs;
};

// The state of each member among a wallet's rows.
template <typename TRows>
QHash<qint64, qint64> AlsWalletStates(const TRows& aRows) {
    QHash<qint64, qint64> states;
    // (A member without interest shows "SIT", the state kept underneath.)
    if (aRows)
        for (const auto* r : *aRows) states.insert(r->Id(), r->AssessmentAssigned());
    return states;
}

// A list's rows of the state aState, each checked to be of it (aDate: a
// row's assessment date).
template <typename TRows, typename TDate>
QList<TAlsListedRow> AlsListedRows(const TRows& aRows, qint32 aState, TDate aDate) {
    QList<TAlsListedRow> out;
    if (aRows)
        for (const auto* r : *aRows) {
            EXPECT_EQ(r->AssessmentAssigned(), aState);
            out << TAlsListedRow{r->Id(), r->MemberId(), aDate(*r).Ms()};
        }
    return out;
}

TEST_F(ServerAssessmentLists, AStateIsTheMembersStateAsTheWalletShowsIt) {
    constexpr qint32 all = -9999999;
    struct TKind {
        const char* Name;
        const char* Table;
        const char* DateColumn;
        // The wallet's state of each member.
        std::function<QHash<qint64, qint64>()> Wallet;
        // The list's rows of a state.
        std::function<QList<TAlsListedRow>(qint32)> List;
    };
    const TKind kinds[] = {
        {"physical", "FAsst", "FitAsstDate",
         [] {
             TDBList<TId> anyStatus;
             return AlsWalletStates(TDBClientTrainerMemberWallet().GetTrainerMemberWallet(
                 QString(), 0, all, all, all, all, 7, 7, all, all, 0, TDateTime(), TDateTime(), TDateTime(), TDateTime(), false, anyStatus,
                 100000, 0, QString(), 1, false));
         },
         [](qint32 aState) {
             return AlsListedRows(
                 TDBClientFAsst().GetAllFAsst(QString(), all, all, all, 0, TDateTime(), TDateTime(), 0, aState, 100000, 0, QString(), 1, false),
                 aState, [](const TFAsstView& r) { return r.FitAsstDate(); });
         }},
        {"nutritional", "NutAsst", "NutAsstDate",
         [] {
             TDBList<TId> anyStatus;
             return AlsWalletStates(TDBClientNutrioMemberWallet().GetNutrioMemberWallet(
                 QString(), 0, all, all, all, 7, 7, all, all, 0, TDateTime(), TDateTime(), TDateTime(), TDateTime(), false, anyStatus, 100000,
                 0, QString(), 1, false));
         },
         [](qint32 aState) {
             return AlsListedRows(
                 TDBClientNutAsst().GetAllNutAsst(QString(), all, all, all, 0, TDateTime(), TDateTime(), 0, aState, 100000, 0, QString(), 1,
                                                  false),
                 aState, [](const TNutAsstView& r) { return r.NutAsstDate(); });
         }},
    };
    for (const TKind& k : kinds) {
        SCOPED_TRACE(k.Name);
        const QHash<qint64, qint64> walletState = k.Wallet();
        ASSERT_FALSE(walletState.isEmpty());
        for (qint32 state : {1, 2, 3}) {
            SCOPED_TRACE(state);
            QSet<qint64> listed;
            for (const TAlsListedRow& r : k.List(state)) {
                EXPECT_FALSE(listed.contains(r.MemberId)) << "member " << r.MemberId << " twice";
                listed << r.MemberId;
                // The member's latest: no assessment of the member made after it.
                EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"MemberId\" = ? AND (\"%2\" > ? OR "
                                                     "(\"%2\" = ? AND \"Id\" > ?))")
                                          .arg(QLatin1String(k.Table), QLatin1String(k.DateColumn)),
                                      {r.MemberId, r.DateMs, r.DateMs, r.Id}),
                          0)
                    << r.Id;
            }
            QSet<qint64> inWallet;
            for (auto it = walletState.cbegin(); it != walletState.cend(); ++it)
                if (it.value() == state) inWallet << it.key();
            EXPECT_EQ(listed, inWallet);
            EXPECT_FALSE(listed.isEmpty());
        }
    }
}

}  // namespace
