// Meal plans: the members' plans (oldest first by the start of validity,
// a save that also tells the member in the app) and the club's standard
// plans (by a text of the title, without regard to case or accents, and by
// nutritionist). Plans are saved whole with their days and meals.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.MemberRecords.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include <algorithm>

namespace {

using namespace ServerKit;

// The nutritionist ids of the standard-plan lists.
constexpr qint64 kNutPlanAllNutrios = -9999999;
constexpr qint64 kNutPlanNoNutrio = -9999997;

// Lower case without accents, for the contains-search of titles.
QString NutPlanFolded(const QString& aText) {
    const QString decomposed = aText.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar ch : decomposed)
        if (ch.category() != QChar::Mark_NonSpacing) out.append(ch.toLower());
    return out;
}

// What a plan needs before the store takes it: a nutritionist link with no
// id is no link, and days outside 0-7 or repeated are dropped.
void NutPlanPrepare(TNutPlan& aPlan) {
    QList<TNutPDay*> keep;
    QSet<int> seen;
    for (TNutPDay* d : aPlan.NutPDayList()) {
        if (!d || d->DayWkId() < 0 || d->DayWkId() > 7 || seen.contains(d->DayWkId())) continue;
        seen.insert(d->DayWkId());
        keep.append(d);
    }
    if (keep.size() != aPlan.NutPDayList().Count()) {
        aPlan.NutPDayList().Clear();
        for (TNutPDay* d : keep) aPlan.NutPDayList().Add(d);
    }
}

QByteArray NutPStdGetByDescription(TCallContext& c) {
    const QString text = NutPlanFolded(c.Arg(0).Text.trimmed());
    const qint64 nutrio = c.Arg(1).Int;
    QString where;
    QVariantList values;
    if (nutrio == kNutPlanNoNutrio) where = QStringLiteral("\"NutrioId\" IS NULL");
    else if (nutrio != kNutPlanAllNutrios) {
        where = QStringLiteral("\"NutrioId\" = ?");
        values << nutrio;
    }
    TObjectArena arena;
    QList<TDBObject*> found;
    for (TDBObject* o : c.Store.LoadAll(TNutPStd::StaticMeta, arena, where, values)) {
        auto* p = static_cast<TNutPStd*>(o);
        if (text.isEmpty() || NutPlanFolded(p->Title()).contains(text)) found.append(p);
    }
    return JsonOfList(found);
}

QByteArray NutPStdSave(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* plan = dynamic_cast<TNutPStd*>(DecodeEntity(c.Arg(0), TNutPStd::StaticMeta, serializer));
    if (!plan) throw BadRequest(QStringLiteral("Plano em falta."));
    if (plan->NutrioId() && plan->NutrioId()->Id() <= 0) plan->SetNutrioId(nullptr);
    NutPlanPrepare(*plan);
    return SaveAndAnswer(c, plan);
}

QByteArray NutPMbrGetAllByMember(TCallContext& c) {
    TObjectArena arena;
    QList<TDBObject*> plans = c.Store.LoadAll(TNutPMbr::StaticMeta, arena, QStringLiteral("\"MemberId\" = ?"), {c.Arg(0).Int});
    std::stable_sort(plans.begin(), plans.end(), [](TDBObject* a, TDBObject* b) {
        const auto* x = static_cast<TNutPMbr*>(a);
        const auto* y = static_cast<TNutPMbr*>(b);
        if (x->StartValidity() != y->StartValidity()) return x->StartValidity() < y->StartValidity();
        return x->Id() < y->Id();
    });
    return JsonOfList(plans);
}

TNutPMbr* NutPMbrDecoded(TCallContext& c, TDBJsonSerializer& aSerializer) {
    auto* plan = dynamic_cast<TNutPMbr*>(DecodeEntity(c.Arg(0), TNutPMbr::StaticMeta, aSerializer));
    if (!plan) throw BadRequest(QStringLiteral("Plano em falta."));
    NutPlanPrepare(*plan);
    return plan;
}

QByteArray NutPMbrSave(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    return SaveAndAnswer(c, NutPMbrDecoded(c, serializer));
}

// The save, then a notice in the member's app.
QByteArray NutPMbrSaveAndNotify(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    TNutPMbr* plan = NutPMbrDecoded(c, serializer);
    const QByteArray answer = SaveAndAnswer(c, plan);
    const qint64 member = TServerStore::KeyOf(plan->MemberId());
    if (member > 0) {
        TObjectArena arena;
        const TDateTime now = NowOf(c.Store);
        c.Store.Save(MemberNotice(c.Store, arena, member, now, QStringLiteral("Tem um plano alimentar novo: %1").arg(plan->Title())));
    }
    return answer;
}

}  // namespace

VANTOR_SERVER_METHODS(NutritionPlans) {
    using A = TAccessRule;
    aMethods.Read("TSMNutPStd.GetByDescription", A::BackOffice(), &NutPStdGetByDescription);
    aMethods.Write("TSMNutPStd.SaveUpdate", A::BackOffice(), &NutPStdSave);
    aMethods.Read("TSMNutPMbr.GetAllByMember", A::BackOffice(), &NutPMbrGetAllByMember);
    aMethods.Write("TSMNutPMbr.SaveUpdate", A::BackOffice(), &NutPMbrSave);
    aMethods.Write("TSMNutPMbr.SaveUpdateAndSendNotify", A::BackOffice(), &NutPMbrSaveAndNotify);
}
