// The satisfaction (NPS) dashboard: the score of a period against the
// club's goal, the split by level, the score per salesman, trainer or
// nutritionist, the latest answers and the answers list behind every figure.
// Everything is counted at the call from the stored survey answers: an
// answer is in a period by its submission (its creation while it is not
// answered), its level follows its score (9-10 promoters, 7-8 passives,
// 0-6 detractors, no score: none), and its staff is its member's current
// salesman, trainer and nutritionist. Every figure and the list it opens
// read one condition, so a count equals the rows of its list.

#include "Server.AreaKit.h"
#include "Server.MemberStatusFilter.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"

#include <algorithm>
#include <map>

using namespace ServerKit;

namespace {

constexpr quint16 kNpsDashScreen = 996;
constexpr int kNpsDashTopStaff = 10;
constexpr int kNpsDashTopAnswers = 20;

const QString kNpsDashLevelSql = QStringLiteral(
    "(CASE WHEN a.\"Score\" IS NULL OR a.\"Score\" < 0 THEN 0 WHEN a.\"Score\" <= 6 THEN 1 WHEN a.\"Score\" <= 8 THEN 2 ELSE 3 END)");
const QString kNpsDashAtSql = QStringLiteral("COALESCE(a.\"Submitted\", a.\"Created\")");

// The staff column of a kind (4 salesman, 5 trainer, 6 nutritionist) and its table.
struct TNpsDashStaffKind {
    QString Column, Table;
};
TNpsDashStaffKind NpsDashStaffKind(qint64 aKind) {
    switch (aKind) {
    case 4: return {QStringLiteral("cu.\"SaleManId\""), QStringLiteral("SaleMan")};
    case 5: return {QStringLiteral("m.\"TrainerId\""), QStringLiteral("Trainer")};
    case 6: return {QStringLiteral("m.\"NutrioId\""), QStringLiteral("Nutrio")};
    default: throw BadRequest(S("Tipo de colaborador inválido."));
    }
}

// What narrows the answers: the period, company, club and tags of every
// call; the staff member and level of the answers list.
struct TNpsDashFilter {
    TDateTime Begin, End;
    MemberStatusFilter::TMemberScope Scope;
    qint64 StaffKind = 0, StaffId = kAll;
    qint64 Level = kAll;
};

// Begin, end, company, club, then (at aTags) tag names, operator, exclusion.
TNpsDashFilter NpsDashFilterOf(TCallContext& c, int aTags) {
    TNpsDashFilter f;
    f.Begin = c.Arg(0).Dt;
    f.End = c.Arg(1).Dt;
    f.Scope.Company = c.Arg(2).Int;
    f.Scope.Club = c.Arg(3).Int;
    f.Scope.TagNames = c.Arg(aTags).Text;
    f.Scope.TagOperator = c.Arg(aTags + 1).Int;
    f.Scope.TagExclude = c.Arg(aTags + 2).Bool;
    if (f.Scope.Club > 0 && FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"Id\" = ?"), {f.Scope.Club}) <= 0)
        throw BadRequest(S("O clube indicado não existe."));
    return f;
}

// "FROM ... WHERE ..." of the answers a filter keeps, its values appended.
QString NpsDashFrom(const TNpsDashFilter& f, QVariantList& aValues) {
    QString sql = QStringLiteral(
        " FROM \"SurResp\" a JOIN \"Member\" m ON m.\"Id\" = a.\"MemberId\" JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
        "LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" WHERE ") +
                  kNpsDashAtSql + QStringLiteral(" >= ? AND ") + kNpsDashAtSql + QStringLiteral(" <= ?");
    aValues << f.Begin.Ms() << f.End.Ms();
    QVariantList scopeValues;
    const QString scope = MemberStatusFilter::ScopeCondition(f.Scope, scopeValues);
    if (!scope.isEmpty()) {
        sql += QStringLiteral(" AND ") + scope;
        aValues << scopeValues;
    }
    if (f.StaffKind == 4 || f.StaffKind == 5 || f.StaffKind == 6) {
        const QString column = NpsDashStaffKind(f.StaffKind).Column;
        if (f.StaffId == 0) {
            sql += QStringLiteral(" AND COALESCE(%1, 0) = 0").arg(column);
        } else if (f.StaffId > 0) {
            sql += QStringLiteral(" AND %1 = ?").arg(column);
            aValues << f.StaffId;
        }
    }
    if (f.Level >= 0 && f.Level <= 3) {
        sql += QStringLiteral(" AND ") + kNpsDashLevelSql + QStringLiteral(" = ?");
        aValues << f.Level;
    }
    return sql;
}

// Promoters minus detractors over the answers with a score, in percent.
double NpsDashScore(qint64 aDetractors, qint64 aPassives, qint64 aPromoters) {
    const qint64 scored = aDetractors + aPassives + aPromoters;
    return scored > 0 ? double(aPromoters - aDetractors) * 100.0 / double(scored) : 0.0;
}

double NpsDashRound2(double aValue) { return std::round(aValue * 100.0) / 100.0; }

int NpsDashGoal(TServerStore& aStore) {
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeySection\" = 'SrcAPI' AND \"KeyField\" = 'NPSGoal'"));
    return q.Next() ? q.Value(0).toString().trimmed().toInt() : 0;
}

QByteArray NpsDashScoreCall(TCallContext& c) {
    const TNpsDashFilter f = NpsDashFilterOf(c, 4);
    QVariantList values;
    const QString from = NpsDashFrom(f, values);
    qint64 counts[4] = {};
    {
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT ") + kNpsDashLevelSql + QStringLiteral(", COUNT(*)") + from +
                                            QStringLiteral(" GROUP BY 1"),
                               values);
        while (q.Next()) {
            const qint64 level = q.Int(0);
            if (level >= 0 && level <= 3) counts[level] = q.Int(1);
        }
    }
    const qint64 all = counts[0] + counts[1] + counts[2] + counts[3];
    const qint64 scored = counts[1] + counts[2] + counts[3];
    TObjectArena arena;
    auto* nps = arena.Make<TNPS>();
    nps->SetId(1);
    nps->SetNPS(NpsDashScore(counts[1], counts[2], counts[3]));
    nps->SetNPSGoal(NpsDashGoal(c.Store));
    // Levels in order, none first; the three levels as shares of the
    // answers with a score (promoters minus detractors is the score), none
    // as its share of every answer.
    for (int level = 0; level <= 3; ++level) {
        auto* l = arena.Make<TNPSScoreLevel>();
        l->SetScoreLevel(level);
        l->SetScoreLevelCount(qint32(counts[level]));
        const qint64 base = level == 0 ? all : scored;
        l->SetScoreLevelPerc(base > 0 ? NpsDashRound2(double(counts[level]) * 100.0 / double(base)) : 0.0);
        nps->NPSScoreLevel().Add(l);
    }
    return JsonOf(nps);
}

// Every staff member of a kind with a score (0: the answers without one),
// best first; aLimit rows at most (0: all).
QByteArray NpsDashStaff(TCallContext& c, int aLimit) {
    TNpsDashFilter f = NpsDashFilterOf(c, 4);
    const qint64 kind = c.Arg(7).Int;
    const TNpsDashStaffKind k = NpsDashStaffKind(kind);
    QVariantList values;
    const QString from = NpsDashFrom(f, values);
    struct TRow {
        qint64 Id = 0;
        qint64 Det = 0, Pas = 0, Pro = 0;
        double Score = 0;
        QString Name;
        qint64 PhotoId = 0;
        TDateTime PhotoRV;
    };
    QList<TRow> rows;
    {
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT COALESCE(%1, 0), SUM(CASE WHEN %2 = 1 THEN 1 ELSE 0 END), "
                                              "SUM(CASE WHEN %2 = 2 THEN 1 ELSE 0 END), SUM(CASE WHEN %2 = 3 THEN 1 ELSE 0 END)")
                                       .arg(k.Column, kNpsDashLevelSql) +
                                   from + QStringLiteral(" GROUP BY 1"),
                               values);
        while (q.Next()) {
            TRow r;
            r.Id = q.Int(0);
            r.Det = q.Int(1);
            r.Pas = q.Int(2);
            r.Pro = q.Int(3);
            if (r.Det + r.Pas + r.Pro == 0) continue;  // answers without a score give none
            r.Score = NpsDashScore(r.Det, r.Pas, r.Pro);
            rows << r;
        }
    }
    for (TRow& r : rows) {
        if (r.Id <= 0) continue;
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT e.\"Name\", COALESCE(s.\"PhotoId\", 0), COALESCE(ph.\"RecVersion\", 0) FROM \"Entity\" e"
                                              " LEFT JOIN \"%1\" s ON s.\"Id\" = e.\"Id\" LEFT JOIN \"Photo\" ph ON ph.\"Id\" = s.\"PhotoId\""
                                              " WHERE e.\"Id\" = ?")
                                   .arg(k.Table),
                               {r.Id});
        if (q.Next()) {
            r.Name = q.Value(0).toString();
            r.PhotoId = q.Int(1);
            r.PhotoRV = TDateTime::FromMs(q.Int(2));
        }
    }
    std::sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) {
        if (a.Score != b.Score) return a.Score > b.Score;
        const qint64 na = a.Det + a.Pas + a.Pro, nb = b.Det + b.Pas + b.Pro;
        if (na != nb) return na > nb;
        if (a.Name != b.Name) return a.Name < b.Name;
        return a.Id < b.Id;
    });
    if (aLimit > 0 && rows.size() > aLimit) rows.resize(aLimit);
    TObjectArena arena;
    QList<TDBObject*> out;
    for (const TRow& r : rows) {
        auto* v = arena.Make<TNPSStaff>();
        v->SetEntityId(qint32(r.Id));
        v->SetName(r.Name);
        v->SetPhotoId(qint32(r.PhotoId));
        v->SetPhotoRecVersion(r.PhotoRV);
        v->SetNPS(r.Score);
        out << v;
    }
    return JsonOfList(out);
}

QByteArray NpsDashTopStaff(TCallContext& c) { return NpsDashStaff(c, kNpsDashTopStaff); }
QByteArray NpsDashAllStaff(TCallContext& c) { return NpsDashStaff(c, 0); }

// The newest answered answers of the period.
QByteArray NpsDashLatest(TCallContext& c) {
    const TNpsDashFilter f = NpsDashFilterOf(c, 4);
    QVariantList values;
    const QString from = NpsDashFrom(f, values);
    TServerStore::TQuery q(c.Store,
                           QStringLiteral("SELECT a.\"Id\", COALESCE(a.\"Score\", 0), ") + kNpsDashLevelSql +
                               QStringLiteral(", COALESCE(a.\"Feedback\", ''), COALESCE(a.\"Submitted\", 0), m.\"Id\", COALESCE(cu.\"CustomCod\", ''), "
                                              "e.\"Name\", COALESCE(m.\"PhotoId\", 0), COALESCE((SELECT ph.\"RecVersion\" FROM \"Photo\" ph "
                                              "WHERE ph.\"Id\" = m.\"PhotoId\"), 0)") +
                               from + QStringLiteral(" AND a.\"Submitted\" IS NOT NULL ORDER BY a.\"Submitted\" DESC, a.\"Id\" DESC LIMIT %1").arg(kNpsDashTopAnswers),
                           values);
    TObjectArena arena;
    QList<TDBObject*> out;
    while (q.Next()) {
        auto* v = arena.Make<TNPSSurveyRespLigth>();
        v->SetId(qint32(q.Int(0)));
        v->SetScore(qint32(q.Int(1)));
        v->SetScoreLevel(qint32(q.Int(2)));
        v->SetFeedBack(q.Value(3).toString());
        v->SetSubmitted(TDateTime::FromMs(q.Int(4)));
        v->SetEntityId(qint32(q.Int(5)));
        v->SetCustomCod(q.Value(6).toString());
        v->SetName(q.Value(7).toString());
        v->SetPhotoId(qint32(q.Int(8)));
        v->SetPhotoRecVersion(TDateTime::FromMs(q.Int(9)));
        out << v;
    }
    return JsonOfList(out);
}

// The answers list: every answer of the filter with its member's data,
// newest first.
QByteArray NpsDashAnswers(TCallContext& c) {
    TNpsDashFilter f = NpsDashFilterOf(c, 6);
    f.StaffId = c.Arg(4).Int;
    f.StaffKind = c.Arg(5).Int;
    f.Level = c.Arg(9).Int;
    QVariantList values{c.Store.Now().Ms()};
    QVariantList fromValues;
    const QString from = NpsDashFrom(f, fromValues);
    values << fromValues;
    // The member's history row in effect today, read in one pass.
    const QString current = QStringLiteral(
        "LEFT JOIN (SELECT * FROM (SELECT s2.\"MemberId\", s2.\"StartStatus\", s2.\"EndStatus\", s2.\"StatusRId\", "
        "ROW_NUMBER() OVER (PARTITION BY s2.\"MemberId\" ORDER BY s2.\"StartStatus\" DESC, s2.\"Id\" DESC) AS rn FROM \"MbrStat\" s2 "
        "WHERE s2.\"StartStatus\" <= ?) WHERE rn = 1) s ON s.\"MemberId\" = m.\"Id\" "
        "LEFT JOIN \"StatusR\" r ON r.\"Id\" = s.\"StatusRId\" LEFT JOIN \"Entity\" sm ON sm.\"Id\" = cu.\"SaleManId\" "
        "LEFT JOIN \"Entity\" tr ON tr.\"Id\" = m.\"TrainerId\" LEFT JOIN \"Entity\" nu ON nu.\"Id\" = m.\"NutrioId\" ");
    // The joins go before the condition of the filter.
    QString tail = from;
    const int where = tail.indexOf(QStringLiteral(" WHERE "));
    tail.insert(where, QLatin1Char(' ') + current);
    const QString sql =
        QStringLiteral("SELECT a.\"Id\", COALESCE(a.\"Score\", 0), ") + kNpsDashLevelSql +
        QStringLiteral(", COALESCE(a.\"Feedback\", ''), COALESCE(a.\"Submitted\", 0), m.\"Id\", COALESCE(cu.\"CustomCod\", ''), e.\"Name\", "
                       "COALESCE(e.\"MarketingPromotionsAuth\", 0), COALESCE(e.\"Email\", ''), COALESCE(e.\"CellPhone\", ''), "
                       "COALESCE(e.\"TagNames\", ''), COALESCE(e.\"LastCheckIn\", 0), COALESCE(m.\"Birthday\", 0), "
                       "COALESCE(e.\"EntityCreatedDate\", 0), COALESCE(m.\"GenderId\", -1), COALESCE(s.\"StartStatus\", 0), "
                       "COALESCE(s.\"EndStatus\", 0), COALESCE(m.\"MemberStatusId\", 0), COALESCE(r.\"Title\", ''), COALESCE(tr.\"Name\", ''), "
                       "COALESCE(sm.\"Name\", ''), COALESCE(nu.\"Name\", '')") +
        tail + QStringLiteral(" ORDER BY ") + kNpsDashAtSql + QStringLiteral(" DESC, a.\"Id\" DESC");
    // The positions of the values: the history's moment first, then the filter's.
    TServerStore::TQuery q(c.Store, sql, values);
    TObjectArena arena;
    QList<TDBObject*> out;
    while (q.Next()) {
        auto* v = arena.Make<TNPSSurveyResp>();
        v->SetId(qint32(q.Int(0)));
        v->SetScore(qint32(q.Int(1)));
        v->SetScoreLevel(qint32(q.Int(2)));
        v->SetFeedBack(q.Value(3).toString());
        v->SetSubmitted(TDateTime::FromMs(q.Int(4)));
        v->SetEntityId(qint32(q.Int(5)));
        v->SetCustomCod(q.Value(6).toString());
        v->SetName(q.Value(7).toString());
        v->SetMarketingPromotionsAuth(qint32(q.Int(8)));
        v->SetEmail(q.Value(9).toString());
        v->SetCellPhone(q.Value(10).toString());
        v->SetTagNames(q.Value(11).toString());
        v->SetLastCheckIn(TDateTime::FromMs(q.Int(12)));
        v->SetBirthday(TDateTime::FromMs(q.Int(13)));
        v->SetEntityCreatedDate(TDateTime::FromMs(q.Int(14)));
        v->SetGenderId(qint32(q.Int(15)));
        v->SetStartStatus(TDateTime::FromMs(q.Int(16)));
        v->SetEndStatus(TDateTime::FromMs(q.Int(17)));
        v->SetMemberStatusId(qint32(q.Int(18)));
        v->SetStatusReason(q.Value(19).toString());
        v->SetTrainerName(q.Value(20).toString());
        v->SetSalemanName(q.Value(21).toString());
        v->SetNutrioName(q.Value(22).toString());
        out << v;
    }
    return JsonOfList(out);
}

}  // namespace

VANTOR_SERVER_METHODS(NPSDashboard) {
    using A = TAccessRule;
    aMethods.Read("TSMDashBoard.GetNPSScore", A::Screen(kNpsDashScreen), &NpsDashScoreCall);
    aMethods.Read("TSMDashBoard.GetNPSTopStaffScore", A::Screen(kNpsDashScreen), &NpsDashTopStaff);
    aMethods.Read("TSMDashBoard.GetNPSStaffScore", A::Screen(kNpsDashScreen), &NpsDashAllStaff);
    aMethods.Read("TSMDashBoard.GetNPSTopSurveyRespLight", A::Screen(kNpsDashScreen), &NpsDashLatest);
    aMethods.Read("TSMDashBoard.GetNPSSurveyResp", A::Screen(kNpsDashScreen), &NpsDashAnswers);
}
