// The physical assessments list's "A expirar" against the member's own
// screens, as the program builds them against the stand-in: the member's
// latest assessment decides, in the list (opened as from the side menu, on
// "A expirar"), in the trainers' wallet and in the member editor's activity
// tab. An earlier assessment whose next date falls this week, replaced by a
// later one valid for two months, is no member about to expire; a newer one
// due in two days is, on the list and in the wallet alike.

#include "../FiguresJourney.h"
#include "ClubListsTestSupport.h"

#include "DB.Schema.Views.h"
#include "EnumHelper.h"
#include "Frame.FAsst.Search.h"
#include "Frame.FilterParams.h"
#include "Frame.MemberWallet.h"
#include "Frame.SearchParts.h"
#include "Grid.Model.h"
#include "Ui.Widgets.h"
#include "ViewModel.FAsst.Search.h"
#include "ViewModel.MemberWallet.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using namespace FiguresJourney;

class AssessmentFigures : public TFiguresStandIn {
protected:
    // An assessment of the member made at aDate, next due at aNext.
    qint64 Assessment(qint64 aMember, const TDateTime& aDate, const TDateTime& aNext) {
        const qint64 trainer = Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Trainer\"")).toLongLong();
        const qint64 quest =
            Add(TFaQuest::StaticMeta, [&](TObjectArena& arena) { return ClubListsTest::MakeFaQuest(arena, aMember, trainer, aDate); });
        return Add(TFAsst::StaticMeta,
                   [&](TObjectArena& arena) { return ClubListsTest::MakeFAsst(arena, aMember, trainer, quest, aDate, aNext); });
    }
};

TEST_F(AssessmentFigures, TheLatestAssessmentDecidesAExpirarOnTheListAndTheMembersScreens) {
    const QString code = QStringLiteral("S00004");
    const qint64 member = MemberIdOf(code);
    const TDateTime now = TDateTime::Now();
    // From this morning, half an hour apart (all after the demo's own).
    LatestAssessmentJourney<TFrameFAsstSearch>(
        "TFrameFAsstSearch", "TFrameTrainerMemberWallet", code,
        [&](int aK, const TDateTime& aNext) { return Assessment(member, now.AddMs(-7200000LL + aK * 1800000LL), aNext); },
        [&](bool aExpiring) {
            TFrameMemberCRUD* editor = MemberEditor(member);
            ASSERT_NE(editor, nullptr);
            TFrameMemberDashboardV2* activity = Activity(*editor);
            ASSERT_NE(activity, nullptr);
            EXPECT_EQ(activity->TrainingDetail(1)->text(), QStringLiteral("Válida")) << (aExpiring ? "about to expire is still valid" : "");
        });
}

}  // namespace
