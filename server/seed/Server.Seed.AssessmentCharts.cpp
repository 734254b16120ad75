// The evolution charts' demo: S00004 gets three physical and four nutrition
// assessments interleaved over the two years before the seed's day (a
// steady loss of weight and waist, one nutrition visit without a weight so
// that the weight chart leaves it out, the second physical one by a
// skinfold method), and S00002 and S00003 a nutrition assessment between
// their physical ones. Saved whole, with their measures, as a save call
// saves them.

#include "Server.Seed.h"
#include "Server.AreaKit.h"
#include "Server.DemoAssessments.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace seed_asst_charts {

qint64 SeedChartsMember(TServerStore& aStore, const char* aCode) {
    return FirstKey(aStore,
                         QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" "
                                        "WHERE c.\"CustomCod\" = ?"),
                         {QString::fromLatin1(aCode)});
}

}  // namespace seed_asst_charts

VANTOR_SERVER_SEED(AssessmentCharts) {
    using namespace seed_asst_charts;
    const qint64 trainer = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 nutrio = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Nutrio\" ORDER BY \"Id\" LIMIT 1"));
    if (trainer <= 0 || nutrio <= 0) return;
    const QDate day = aStore.Now().Date();
    TObjectArena arena;

    // A questionnaire the member's physical assessments belong to.
    const auto questionnaire = [&](qint64 aMember, const QDate& aCreated) {
        const qint64 stored = FirstKey(
            aStore, QStringLiteral("SELECT \"Id\" FROM \"FaQuest\" WHERE \"MemberId\" = ? ORDER BY \"Id\" LIMIT 1"), {aMember});
        if (stored > 0) return stored;
        auto* q = arena.Make<TFaQuest>();
        q->SetCreated(TDateTime::FromDate(aCreated).AddHours(9));
        q->SetRecVersion(aStore.Now());
        q->SetMemberId(Ref<TMember>(arena, aMember));
        q->SetTrainerId(Ref<TTrainer>(arena, trainer));
        q->SetFitnessLevel(2);
        q->SetTargetGoals(1);
        q->SetSmoker(0);
        q->SetParQ1(0);
        q->SetParQ2(0);
        q->SetParQ4(0);
        q->SetParQ5(0);
        q->SetParQ6(0);
        q->SetParQ7(0);
        q->SetTMP_ShowApi35(1);
        q->SetGuid(QStringLiteral("{5EED0121-0000-4000-8000-%1}").arg(aMember, 12, 10, QLatin1Char('0')));
        return aStore.Save(q);
    };

    if (const qint64 member = SeedChartsMember(aStore, "S00004"); member > 0) {
        const bool female = FirstKey(aStore, QStringLiteral("SELECT COALESCE(\"GenderId\", 0) FROM \"Member\" WHERE \"Id\" = ?"),
                                     {member}) == 1;
        const QDate first = day.addMonths(-23);
        const qint64 quest = questionnaire(member, first.addDays(-7));
        // Physical and nutrition visits taking turns every three or four months.
        struct TVisit {
            int Months;
            bool Physical;
        };
        const TVisit visits[] = {{0, true}, {3, false}, {7, true}, {10, false}, {14, false}, {17, true}, {21, false}};
        int k = 0;
        for (const TVisit& v : visits) {
            const QDate date = first.addMonths(v.Months).addDays(k * 3);
            if (v.Physical)
                DemoAssessments::SavePhysical(aStore, arena, member, trainer, quest, date, k, female, k == 2 ? 2 : 1, k);
            else
                DemoAssessments::SaveNutrition(aStore, arena, member, nutrio, date, k, female, k != 3, k);
            ++k;
        }
    }

    // Members with physical assessments get a nutrition one in between.
    int guid = 100;
    for (const char* code : {"S00002", "S00003"}) {
        const qint64 member = SeedChartsMember(aStore, code);
        if (member <= 0) continue;
        const qint64 oldest = FirstKey(
            aStore, QStringLiteral("SELECT MIN(\"FitAsstDate\") FROM \"FAsst\" WHERE \"MemberId\" = ?"), {member});
        const QDate after = oldest > 0 ? TDateTime::FromMs(oldest).Date() : day.addMonths(-6);
        DemoAssessments::SaveNutrition(aStore, arena, member, nutrio, after.addDays(45), 1, false, true, guid++);
    }
}
