// The measures of a member's physical and nutrition assessments between two
// days, for the evolution charts: each kind with its measurement record,
// oldest first. Rules: docs/server.md.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include <limits>

using namespace ServerKit;

namespace {

constexpr quint16 kChartsAsstView = 706;

// Whole days: the start day from its midnight, the end day to its last
// moment, whatever times the dates carry; a reversed period is empty. A
// zero end means no upper bound.
QByteArray ChartsMeasuresOf(TCallContext& c, const TClassMeta& aClass, const char* aDateColumn) {
    const qint64 member = c.Arg(0).Int;
    const qint64 from = c.Arg(1).Dt.DatePart().Ms();
    const TDateTime end = c.Arg(2).Dt;
    const qint64 to = end.IsZero() ? std::numeric_limits<qint64>::max() : end.DatePart().AddDays(1).Ms();
    QList<qint64> ids;
    {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"Id\" FROM %1 WHERE \"MemberId\" = ? AND \"%2\" >= ? AND \"%2\" < ? "
                                                  "ORDER BY \"%2\", \"Id\"")
                                       .arg(TServerStore::Table(aClass), QLatin1StringView(aDateColumn)),
                                   {member, from, to});
        while (q.next()) ids << q.value(0).toLongLong();
        q.finish();
    }
    TObjectArena arena;
    QList<TDBObject*> rows;
    rows.reserve(ids.size());
    for (qint64 id : ids)
        if (TDBObject* o = c.Store.Load(aClass, id, arena)) rows << o;
    return JsonOfList(rows);
}

QByteArray FAsstMeasuresBetweenDates(TCallContext& c) { return ChartsMeasuresOf(c, TFAsst::StaticMeta, "FitAsstDate"); }

QByteArray NutAsstMeasuresBetweenDates(TCallContext& c) {
    return ChartsMeasuresOf(c, TNutAsst::StaticMeta, "NutAsstDate");
}

}  // namespace

VANTOR_SERVER_METHODS(AssessmentCharts) {
    using A = TAccessRule;
    aMethods.Read("TSMFAsst.GetMeasuresBetweenDates", A::Screen(kChartsAsstView), &FAsstMeasuresBetweenDates);
    aMethods.Read("TSMNutAsst.GetMeasuresBetweenDates", A::BackOffice(), &NutAsstMeasuresBetweenDates);
}
