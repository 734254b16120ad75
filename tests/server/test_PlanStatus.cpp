// The state of a member plan from its end of validity: the per-row rule and
// the SQL conditions the lists and the activity counters select with agree
// at every border.

#include "Server.PlanStatus.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

constexpr qint64 kPlanNow = 1'000'000'000;
constexpr qint64 kPlanHour = 3600 * 1000;

TEST(PlanStatus, StatusAtTheBorders) {
    struct TCase {
        qint64 End;
        TWorkoutAssigned Status;
    } cases[] = {
        {kPlanNow - 1, TWorkoutAssigned::waExpiredWorkout},
        {0, TWorkoutAssigned::waExpiredWorkout},
        {kPlanNow, TWorkoutAssigned::waWillExpireWorkout},
        {kPlanNow + 167 * kPlanHour, TWorkoutAssigned::waWillExpireWorkout},
        {kPlanNow + 168 * kPlanHour, TWorkoutAssigned::waWillExpireWorkout},
        {kPlanNow + 168 * kPlanHour + 1, TWorkoutAssigned::waValidWorkout},
        {kPlanNow + 5000 * kPlanHour, TWorkoutAssigned::waValidWorkout},
    };
    for (const TCase& c : cases) EXPECT_EQ(ServerPlanStatus::StatusOf(c.End, kPlanNow), c.Status) << c.End - kPlanNow;
}

TEST(PlanStatus, ConditionsSelectExactlyTheRowsOfTheirState) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plan-status"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(db.open());
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE p (\"EndValidity\" INTEGER)")));
        const QList<qint64> ends{0, kPlanNow - 1, kPlanNow, kPlanNow + 1, kPlanNow + 168 * kPlanHour, kPlanNow + 168 * kPlanHour + 1, kPlanNow + 9000 * kPlanHour};
        for (qint64 e : ends) {
            q.prepare(QStringLiteral("INSERT INTO p VALUES (?)"));
            q.addBindValue(e);
            ASSERT_TRUE(q.exec());
        }
        const TWorkoutAssigned states[] = {TWorkoutAssigned::waExpiredWorkout, TWorkoutAssigned::waWillExpireWorkout,
                                           TWorkoutAssigned::waValidWorkout, TWorkoutAssigned::waWithoutWorkout};
        for (TWorkoutAssigned s : states) {
            QVariantList values;
            const QString where = ServerPlanStatus::Condition(QStringLiteral("\"EndValidity\""), s, kPlanNow, values);
            q.prepare(QStringLiteral("SELECT \"EndValidity\" FROM p WHERE ") + where);
            for (const QVariant& v : values) q.addBindValue(v);
            ASSERT_TRUE(q.exec());
            QList<qint64> selected;
            while (q.next()) selected << q.value(0).toLongLong();
            QList<qint64> expected;
            if (s != TWorkoutAssigned::waWithoutWorkout)
                for (qint64 e : ends)
                    if (ServerPlanStatus::StatusOf(e, kPlanNow) == s) expected << e;
            EXPECT_EQ(selected, expected) << int(s);
        }
        QVariantList values;
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM p WHERE ") + ServerPlanStatus::NotExpiredCondition(QStringLiteral("\"EndValidity\""), kPlanNow, values));
        for (const QVariant& v : values) q.addBindValue(v);
        ASSERT_TRUE(q.exec() && q.next());
        EXPECT_EQ(q.value(0).toInt(), 5);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("plan-status"));
}

}  // namespace
