// The sales tab's figures: takings by day or month, the rankings by staff,
// family, sub-family and payment method, and the average lifetime value.
// Every figure is summed in cents from the one sales rule
// (Server.SalesReport), read from the stored documents at the call.

#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.SalesReport.h"

#include "DB.Schema.Views.h"
#include "EnumHelper.h"
#include "Server.Store.h"

#include <QHash>

#include <algorithm>
#include <map>

using namespace ServerKit;

namespace {

constexpr quint16 kSalesReportScreen = 900;
constexpr int kSalesReportTop = 10;

SalesReport::TFilter SalesReportFilter(TCallContext& c, int aBegin, int aEnd, int aClub, int aCompany) {
    SalesReport::TFilter f;
    f.Begin = c.Arg(aBegin).Dt;
    f.End = c.Arg(aEnd).Dt;
    if (f.End < f.Begin) throw BadRequest(S("A data inicial é superior à data final"));
    f.CompanyId = c.Arg(aCompany).Int;
    const qint64 club = c.Arg(aClub).Int;
    f.Clubs = SalesReport::ReportClubs(c.Store, c.Session ? c.Session->UserXId : 0, f.CompanyId, club);
    if (club > 0 && f.Clubs.isEmpty()) throw BadRequest(S("Utilizador sem permissões (clube) para esta operação"));
    return f;
}

struct TSalesSum {
    qint64 Net = 0, Tax = 0, Discount = 0, Gross = 0;
    void Add(const SalesReport::TLine& aLine) {
        Net += aLine.Net;
        Tax += aLine.Tax;
        Discount += aLine.Discount;
        Gross += aLine.Gross;
    }
};

TTopSalesReportView* SalesRow(TObjectArena& aArena, const TSalesSum& aSum, qint64 aId) {
    auto* v = aArena.Make<TTopSalesReportView>();
    v->SetId(aId);
    v->SetNetTotal(double(aSum.Net) / 100.0);
    v->SetTaxAmount(double(aSum.Tax) / 100.0);
    v->SetDiscountAmount(double(aSum.Discount) / 100.0);
    v->SetAmountTotal(double(aSum.Gross) / 100.0);
    return v;
}

// Largest first (then by key); with aTakeTop the ten largest.
template <typename Key>
QList<std::pair<Key, TSalesSum>> Ranked(const std::map<Key, TSalesSum>& aSums, bool aTakeTop) {
    QList<std::pair<Key, TSalesSum>> rows(aSums.begin(), aSums.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.Gross > b.second.Gross; });
    if (aTakeTop && rows.size() > kSalesReportTop) rows.resize(kSalesReportTop);
    return rows;
}

QByteArray SalesBetweenDate(TCallContext& c) {
    const SalesReport::TFilter f = SalesReportFilter(c, 0, 1, 3, 4);
    const bool byDay = c.Arg(2).Int == int(TTypeGroupingTime::tgtMonth);
    std::map<qint64, TSalesSum> buckets;  // by the bucket's first day
    SalesReport::ForEachLine(c.Store, f, [&](const SalesReport::TLine& l) {
        const QDate d = l.Date.Date();
        buckets[TDateTime::FromDate(byDay ? d : QDate(d.year(), d.month(), 1)).Ms()].Add(l);
    });
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const auto& [at, sum] : buckets) {
        const QDate d = TDateTime::FromMs(at).Date();
        TTopSalesReportView* v = SalesRow(arena, sum, rows.size() + 1);
        v->SetPeriod(QString::number(d.day()));
        v->SetPeriodMonth(QString::number(d.month()));
        v->SetPeriodYear(QString::number(d.year()));
        v->SetDocumentDate(TDateTime::FromDate(d));
        rows << v;
    }
    return JsonOfList(rows);
}

QByteArray TopSalesStaff(TCallContext& c) {
    const SalesReport::TFilter f = SalesReportFilter(c, 0, 1, 3, 4);
    const qint64 kind = c.Arg(5).Int;
    QString table;
    if (kind == int(TEntityType::etSaleman)) table = QStringLiteral("SaleMan");
    else if (kind == int(TEntityType::etTrainer)) table = QStringLiteral("Trainer");
    else if (kind == int(TEntityType::etNutrio)) table = QStringLiteral("Nutrio");
    else throw BadRequest(S("Tipo de colaborador inválido."));
    std::map<qint64, TSalesSum> sums;
    SalesReport::ForEachLine(c.Store, f, [&](const SalesReport::TLine& l) {
        sums[kind == int(TEntityType::etSaleman) ? l.SaleManId : kind == int(TEntityType::etTrainer) ? l.TrainerId : l.NutrioId].Add(l);
    });
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const auto& [staff, sum] : Ranked(sums, c.Arg(2).Bool)) {
        TTopSalesReportView* v = SalesRow(arena, sum, rows.size() + 1);
        v->SetSalemanId(qint32(staff));
        if (staff > 0) {
            TServerStore::TQuery q(c.Store,
                                   QStringLiteral("SELECT e.\"Name\", COALESCE(s.\"PhotoId\", 0), COALESCE(ph.\"RecVersion\", 0) FROM \"Entity\" e"
                                                  " LEFT JOIN \"%1\" s ON s.\"Id\" = e.\"Id\" LEFT JOIN \"Photo\" ph ON ph.\"Id\" = s.\"PhotoId\""
                                                  " WHERE e.\"Id\" = ?")
                                       .arg(table),
                                   {staff});
            if (q.Next()) {
                v->SetSalemanName(q.Value(0).toString());
                v->SetPhotoId(q.Int(1));
                v->SetPhotoRV(TDateTime::FromMs(q.Int(2)));
            }
        }
        rows << v;
    }
    return JsonOfList(rows);
}

QString SalesGroupName(TServerStore& aStore, const char* aTable, qint64 aId) {
    if (aId <= 0) return QString();
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"Description\" FROM \"%1\" WHERE \"Id\" = ?").arg(QLatin1String(aTable)), {aId});
    return q.Next() ? q.Value(0).toString() : QString();
}

QByteArray TopGroups(TCallContext& c, bool aSubFamily) {
    const SalesReport::TFilter f = SalesReportFilter(c, 0, 1, 3, 4);
    std::map<std::pair<qint64, qint64>, TSalesSum> sums;  // (family, sub-family)
    SalesReport::ForEachLine(c.Store, f, [&](const SalesReport::TLine& l) { sums[{l.ProdGTId, aSubFamily ? l.ProdGrpId : 0}].Add(l); });
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const auto& [key, sum] : Ranked(sums, c.Arg(2).Bool)) {
        TTopSalesReportView* v = SalesRow(arena, sum, rows.size() + 1);
        const QString family = SalesGroupName(c.Store, "ProdGT", key.first);
        v->SetProdGTId(qint32(key.first));
        v->SetProdGTDesc(family.isEmpty() ? S("Sem família") : family);
        if (aSubFamily) {
            const QString group = SalesGroupName(c.Store, "ProdGrp", key.second);
            v->SetProdGrpId(qint32(key.second));
            v->SetProdGrpDesc(group.isEmpty() ? S("Sem subfamília") : group);
        }
        rows << v;
    }
    return JsonOfList(rows);
}

QByteArray TopFamily(TCallContext& c) { return TopGroups(c, false); }
QByteArray TopSubFamily(TCallContext& c) { return TopGroups(c, true); }

QByteArray TopPayMech(TCallContext& c) {
    const SalesReport::TFilter f = SalesReportFilter(c, 0, 1, 2, 3);
    std::map<qint64, TSalesSum> sums;
    SalesReport::ForEachPayment(c.Store, f, [&](const SalesReport::TPayment& p) {
        TSalesSum& s = sums[p.PayMechId];
        s.Gross += p.Amount;
        s.Net += p.Amount;
    });
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const auto& [mech, sum] : Ranked(sums, false)) {
        TTopSalesReportView* v = SalesRow(arena, sum, rows.size() + 1);
        v->SetPayMechId(qint32(mech));
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT \"Description\", COALESCE(\"PayMcTyId\", -1) FROM \"PayMech\" WHERE \"Id\" = ?"), {mech});
        if (q.Next()) {
            v->SetPayMechDesc(q.Value(0).toString());
            v->SetPayMcTyId(qint32(q.Int(1)));
        }
        rows << v;
    }
    return JsonOfList(rows);
}

QByteArray AverageLifetimeValue(TCallContext& c) {
    const SalesReport::TFilter f = SalesReportFilter(c, 0, 1, 2, 3);
    const SalesReport::TLifetime l = SalesReport::Lifetime(c.Store, f);
    TAverageLifetimeValue v;
    v.SetId(1);
    v.SetAvgDaysLifetime(l.AvgDays);
    v.SetAvgMonthsLifetime(l.AvgMonths);
    v.SetAvgMonthlyFee(l.AvgMonthlyFee);
    v.SetAvgNetMonthlyFee(l.AvgNetMonthlyFee);
    v.SetAvgLifetimeValue(l.LifetimeValue);
    v.SetAvgNetLifetimeValue(l.NetLifetimeValue);
    return JsonOf(&v);
}

}  // namespace

VANTOR_SERVER_METHODS(SalesReport) {
    using A = TAccessRule;
    const A rule = A::Screen(kSalesReportScreen);
    aMethods.Read("TSMSalesReport.GetSalesBetweenDate", rule, &SalesBetweenDate);
    aMethods.Read("TSMSalesReport.GetTopSalesStaff", rule, &TopSalesStaff);
    aMethods.Read("TSMSalesReport.GetTopFamily", rule, &TopFamily);
    aMethods.Read("TSMSalesReport.GetTopSubFamily", rule, &TopSubFamily);
    aMethods.Read("TSMSalesReport.GetTopPayMech", rule, &TopPayMech);
    aMethods.Read("TSMSalesReport.GetAverageLifetimeValue", rule, &AverageLifetimeValue);
}
