// The nutritional assessments list's "A expirar" against the nutritionists'
// wallet, as the program builds them against the stand-in: the member's
// latest nutritional assessment decides, in the list (opened as from the
// side menu, on "A expirar") and in the wallet's badge alike. An earlier
// assessment whose next date falls this week, replaced by a later one valid
// for two months, is no member about to expire and shows expired among the
// member's assessments; a newer one due in two days is about to expire, on
// the list and in the wallet.

#include "../FiguresJourney.h"

#include "DB.Schema.Views.h"
#include "Frame.NutAsst.Search.h"
#include "ViewModel.NutAsst.Search.h"

#include <algorithm>

namespace {

using NutritionAssessmentFigures = FiguresJourney::TFiguresStandIn;

TEST_F(NutritionAssessmentFigures, TheLatestAssessmentDecidesAExpirarOnTheListAndInTheWallet) {
    // The demo member the nutrition demo leaves without assessments.
    const QString code = QStringLiteral("S00004");
    const qint64 member = MemberIdOf(code);
    const qint64 nutrio = Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Nutrio\"")).toLongLong();
    // After any the member may hold (another suite's), a minute apart.
    const TDateTime after = TDateTime::FromMs(std::max(
        TDateTime::Now().AddMs(-2 * 3600000LL).Ms(),
        Scalar(QStringLiteral("SELECT MAX(\"NutAsstDate\") FROM \"NutAsst\" WHERE \"MemberId\" = ?"), {member}).toLongLong()));
    LatestAssessmentJourney<TFrameNutAsstSearch>("TFrameNutAsstSearch", "TFrameNutrioMemberWallet", code, [&](int aK, const TDateTime& aNext) {
        return Add(TNutAsst::StaticMeta, [&](TObjectArena& arena) -> TDBObject* {
            const TDateTime made = after.AddMs(60000LL * aK);
            auto* m = arena.Make<TNutMeas>();
            m->SetWeight(70);
            m->SetHeight(1.70);
            auto* a = arena.Make<TNutAsst>();
            a->SetNutMeasId(m);
            a->SetFBMMethId(1);
            a->SetNutAsstDate(made);
            a->SetNextNutAsstDate(aNext);
            a->SetRecVersion(made);
            a->SetMemberId(ServerKit::Ref<TMember>(arena, member));
            a->SetNutrioId(ServerKit::Ref<TNutrio>(arena, nutrio));
            return a;
        });
    });
}

}  // namespace
