// Demo data of the club-wide lists of physical assessments, meal plans and
// nutritional assessments: for three tagged members (never S00004, whose
// history other screens show), one record of each kind in each due state
// (expired, about to expire, valid). The due dates count from the day the
// server starts, not from the seed's day, so a demo opened any day shows
// every state (the rows' state is worked out at the server's own clock).
// A member's latest assessment, physical or nutritional, is the member's
// state: the first member's expired one, the second's about to expire and
// the third's valid are made at the seed's time, the member's latest; the
// others are the member's oldest, replaced. A latest nutritional assessment
// holds the measures of the nutrition demo's visits (lipids among them), as
// a member's latest one always does. The meal plans (each row in its own
// state) are all the members' oldest, so what other screens show as their
// latest plan is unchanged.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Seed.NutritionMeasures.h"
#include "Server.Store.h"

#include <QSqlQuery>

using namespace ServerKit;

VANTOR_SERVER_SEED(AssessmentLists) {
    // Members with a health questionnaire (a physical assessment needs one).
    const QList<qint64> members = AllKeys(
        aStore, QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" LEFT JOIN \"Custom\" c ON "
                               "c.\"Id\" = m.\"Id\" WHERE e.\"Disabled\" = 0 AND COALESCE(c.\"CustomCod\", '') <> 'S00004' AND EXISTS "
                               "(SELECT 1 FROM \"FaQuest\" q WHERE q.\"MemberId\" = m.\"Id\") ORDER BY m.\"Id\" DESC LIMIT 3"));
    const qint64 trainer = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 nutrio = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Nutrio\" ORDER BY \"Id\" LIMIT 1"));
    if (members.isEmpty() || trainer <= 0 || nutrio <= 0) return;

    static const char* const kTags[] = {"#OURO;", "#NOVO;#ATLETA;", "#JOVEM;"};
    // Due dates from today at 21:00: expired, about to expire, valid.
    const int dueInDays[] = {-12, 3, 75};
    const TDateTime today = TDateTime::Now().DatePart();
    const TDateTime rec = aStore.Now();
    const TDateTime seedDay = rec.DatePart();
    TObjectArena arena;
    for (int i = 0; i < members.size(); ++i) {
        const qint64 member = members[i];
        aStore.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = ? WHERE \"Id\" = ? AND COALESCE(\"TagNames\", '') = ''"),
                   {QString::fromLatin1(kTags[i % 3]), member})
            .finish();
        const qint64 quest = FirstKey(
            aStore, QStringLiteral("SELECT \"Id\" FROM \"FaQuest\" WHERE \"MemberId\" = ? ORDER BY \"Id\" DESC LIMIT 1"), {member});
        for (int s = 0; s < 3; ++s) {
            const TDateTime due = today.AddDays(dueInDays[s]).AddHours(21);
            // Inserted three years before the seed's day: the members' first
            // records.
            const TDateTime inserted = seedDay.AddDays(-1100 + 10 * s + i).AddHours(10);
            // The member's own state: its latest assessment, made as the seed runs.
            const TDateTime assessed = s == i % 3 ? rec.AddMs(-60000LL * (3 - i)) : inserted;
            const int salt = i * 10 + s;

            auto* a = arena.Make<TFAsst>();
            a->SetFitAsstDate(assessed);
            a->SetNextFitAsstDate(due);
            a->SetGuid(QStringLiteral("{5EED0120-0000-4000-8000-%1}").arg(salt, 12, 10, QLatin1Char('0')));
            a->SetRecVersion(rec);
            a->SetMemberId(Ref<TMember>(arena, member));
            a->SetTrainerId(Ref<TTrainer>(arena, trainer));
            a->SetFaQuestId(Ref<TFaQuest>(arena, quest));
            auto* fm = arena.Make<TFaMeasu>();
            fm->SetWeight(68 + i * 4 + s);
            fm->SetHeight(1.62 + i * 0.05);
            a->SetFaMeasuId(fm);
            aStore.Save(a);

            const bool latest = s == i % 3;
            auto* n = arena.Make<TNutAsst>();
            n->SetNutAsstDate(latest ? assessed : inserted.AddHours(1));
            n->SetNextNutAsstDate(due);
            n->SetFBMMethId(1);
            n->SetRecVersion(rec);
            n->SetGuid(QStringLiteral("{5EED0120-0001-4000-8000-%1}").arg(salt, 12, 10, QLatin1Char('0')));
            n->SetNutrioId(Ref<TNutrio>(arena, nutrio));
            n->SetMemberId(Ref<TMember>(arena, member));
            auto* nm = arena.Make<TNutMeas>();
            if (latest) {
                seed_nutrition_assessments::SeedNutAsstMeasures(nm, 20 + i, 0, i % 2 == 1);
            } else {
                nm->SetWeight(68 + i * 4 + s);
                nm->SetHeight(1.62 + i * 0.05);
            }
            n->SetNutMeasId(nm);
            aStore.Save(n);

            auto* p = arena.Make<TNutPMbr>();
            p->SetTitle(s == 0 ? S("Plano de outono") : s == 1 ? S("Plano de manutenção") : S("Plano de definição"));
            p->SetGuid(QStringLiteral("{5EED0120-0002-4000-8000-%1}").arg(salt, 12, 10, QLatin1Char('0')));
            p->SetRecVersion(rec);
            p->SetNutriotionPlanDate(inserted);
            p->SetStartValidity(inserted.DatePart());
            p->SetEndValidity(due);
            p->SetMemberId(Ref<TMember>(arena, member));
            p->SetNutrioId(Ref<TNutrio>(arena, nutrio));
            aStore.Save(p);
        }
    }
}
