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
using TVM = TViewModelFAsstSearch;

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
    // The list's rows of the member after "Ver resultados", by key with their state.
    static QHash<qint64, qint64> ListRows(TFrameFAsstSearch& aList, const QString& aCode, qint64 aMember) {
        aList.edtMember->setText(aCode);
        aList.mtvFilter->btnResults()->click();
        EXPECT_TRUE(WaitForTasks());
        QHash<qint64, qint64> rows;
        for (const TFAsstView* r : aList.ViewModel()->Rows())
            if (r->MemberId() == aMember) rows.insert(r->Id(), r->AssessmentAssigned());
        return rows;
    }
    // The assessment badge of the member's row in the trainers' wallet.
    QString WalletBadge(const QString& aCode) {
        TFrameFilterParams p;
        p.TrainerId = int(MemberWallet::kAll);
        p.TrainerName = QStringLiteral("Todos");
        p.WorkoutAssignedId = p.AssessmentAssignedId = int(MemberWallet::kAll);
        p.ClubId = int(MemberWallet::kAll);
        p.ClubName = QStringLiteral("Todos");
        p.TagOperator = 1;
        TScreenArgs args;
        args.SetParams(p);
        auto* w = Open<TFrameMemberWallet>(QStringLiteral("TFrameTrainerMemberWallet"), args);
        if (!w) return QString();
        w->edtMember->setText(aCode);
        w->ShowResults();
        EXPECT_TRUE(WaitForTasks());
        const TGridModel* m = w->ViewModel()->Model();
        EXPECT_EQ(m->RowCount(), 1);
        return m->RowCount() == 1 ? TGridModel::PlainText(m->DisplayText(0, m->FieldIndex(QStringLiteral("AssessmentAssignedTag"))))
                                  : QString();
    }
};

TEST_F(AssessmentFigures, TheLatestAssessmentDecidesAExpirarOnTheListAndTheMembersScreens) {
    const QString code = QStringLiteral("S00004");
    const qint64 member = MemberIdOf(code);
    ASSERT_GT(member, 0);
    const TDateTime now = TDateTime::Now();
    // This morning, due again in three days; replaced an hour later by one
    // valid for two months (both after the demo's own).
    const qint64 earlier = Assessment(member, now.AddMs(-2 * 3600000LL), now.AddDays(3));
    const qint64 latest = Assessment(member, now.AddMs(-3600000LL), now.AddDays(60));

    auto* list = Open<TFrameFAsstSearch>(QStringLiteral("TFrameFAsstSearch"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ViewModel()->Status().Description, QStringLiteral("A expirar")) << "the side menu's list";
    list->ViewModel()->SetClub(TVM::kAll, QStringLiteral("Todos"));
    EXPECT_TRUE(ListRows(*list, code, member).isEmpty()) << "the member's assessment is valid";
    EXPECT_EQ(WalletBadge(code), QStringLiteral("Válida"));
    TFrameMemberCRUD* editor = MemberEditor(member);
    ASSERT_NE(editor, nullptr);
    TFrameMemberDashboardV2* activity = Activity(*editor);
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->TrainingDetail(1)->text(), QStringLiteral("Válida"));
    // Every assessment of the member: the replaced one is expired.
    list->ViewModel()->SetStatus(TVM::kAll);
    const QHash<qint64, qint64> all = ListRows(*list, code, member);
    EXPECT_EQ(all.value(latest), qint64(TAssessmentAssigned::aaValidAssessment));
    EXPECT_EQ(all.value(earlier), qint64(TAssessmentAssigned::aaExpiredAssessment));

    // A newer one due in two days: the member is about to expire, everywhere.
    const qint64 newest = Assessment(member, now.AddMs(-1800000LL), now.AddDays(2));
    list->ViewModel()->SetStatus(qint64(TAssessmentAssigned::aaWillExpireAssessment));
    EXPECT_EQ(ListRows(*list, code, member), (QHash<qint64, qint64>{{newest, qint64(TAssessmentAssigned::aaWillExpireAssessment)}}));
    EXPECT_EQ(WalletBadge(code), QStringLiteral("A expirar"));
    TFrameMemberCRUD* again = MemberEditor(member);
    ASSERT_NE(again, nullptr);
    TFrameMemberDashboardV2* still = Activity(*again);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->TrainingDetail(1)->text(), QStringLiteral("Válida")) << "about to expire is still valid";
}

}  // namespace
