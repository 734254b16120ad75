// The lists of members' meal plans and nutritional assessments: cells and
// titles, the nutritionist's first filter and its right, against the
// stand-in the rows of each state (with the assessment's ordinal; an
// assessment's state is its member's latest assessment's), the
// frames opened from a nutritionist-wallet row, the tag chips a refresh
// keeps or clears, the delete of the ticked row, and the row a link hands
// to the opener.

#include "../assessment/ClubListsTestSupport.h"

#include "DB.Schema.Views.h"
#include "Frame.MyDialog.h"
#include "Frame.NutAsst.Search.h"
#include "Frame.NutPMbr.Search.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Ui.Widgets.h"
#include "ViewModel.NutAsst.Search.h"
#include "ViewModel.NutPMbr.Search.h"
#include "iView.Lookup.h"

#include <QAbstractItemModelTester>
#include <QMap>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

using namespace ClubListsTest;
using TPlans = TViewModelNutPMbrSearch;
using TAssessments = TViewModelNutAsstSearch;
using TListFilterMode = MemberRecordList::TFilterMode;

// Checks the two lists at two levels. Some tests work the view models directly, building a query,
// fetching its rows and handing them back with SetPage; others open the frames by screen name,
// click as a user would and wait for the background tasks before reading anything. Plans and
// assessments are saved through the fixture first, and raw SQL tells what the database really
// holds. Demo rows may belong to the same members, so several checks look for an id or a minimum
// count instead of an exact list.
class NutritionLists : public TClubListsStandIn {
protected:
    // Takes a plain literal so that a table of cases can hold screen names. Tests that pass
    // aOpened find in it the records the frame handed to its opener; they declare that list before
    // the frame, so it outlives it.
    template <class TFrame>
    static std::unique_ptr<TFrame> Open(const char* aScreen, TDBObject* aRecord, QList<TDBObject*>* aOpened = nullptr) {
        return OpenList<TFrame>(QString::fromLatin1(aScreen), aRecord, aOpened);
    }
};

// Nothing is loaded here: the texts come from static functions and the titles from fresh view
// models, which is why every count reads 0.
TEST_F(NutritionLists, CellsTitlesAndFirstFilters) {
    TNutPMbrView plan;
    plan.SetId(31);
    plan.SetMemberId(7);
    TNutAsstView assessment;
    assessment.SetId(32);
    assessment.SetMemberId(7);
    // Both links show the record and carry it (the opener reads its member).
    EXPECT_EQ(TPlans::IdLink(plan, QStringLiteral("#FF0000FF")), QStringLiteral("<a href=\"31\"><font color=\"#FF0000FF\">PNC31</font></a>"));
    // The href carries the bare id, and only the visible text gets the list's prefix: id 32 gives
    // href 32 and ANC32, while plan 31 above gives PNC31.
    EXPECT_EQ(TAssessments::IdLink(assessment, QStringLiteral("#FF0000FF")),
              QStringLiteral("<a href=\"32\"><font color=\"#FF0000FF\">ANC32</font></a>"));
    // States 0 to 3 each have an image and a text, worded in the gender of "plano" or "avaliação".
    // 4 and -1 lie just outside that range on either side and must give an empty cell.
    const struct {
        qint64 State;
        const char* Plan;
        const char* Assessment;
    } tags[] = {{0, "<IMG src=\"npaWithoutNutPlan\"><z>Sem plano</z>", "<IMG src=\"naaWithoutNutAsst\"><z>Sem avaliação</z>"},
                {1, "<IMG src=\"npaExpiredNutPlan\"><z>Expirado</z>", "<IMG src=\"naaExpiredNutAsst\"><z>Expirada</z>"},
                {2, "<IMG src=\"npaValidNutPlan\"><z>Válido</z>", "<IMG src=\"naaValidNutAsst\"><z>Válida</z>"},
                {3, "<IMG src=\"npaWillExpireNutPlan\"><z>A expirar</z>", "<IMG src=\"naaWillExpireNutAsst\"><z>A expirar</z>"},
                {4, "", ""},
                {-1, "", ""}};
    for (const auto& t : tags) {
        EXPECT_EQ(TPlans::NutritionAssignedTag(t.State), QString::fromUtf8(t.Plan)) << t.State;
        EXPECT_EQ(TAssessments::AssessmentAssignedTag(t.State), QString::fromUtf8(t.Assessment)) << t.State;
    }
    // A nutritionist signed in sees their own records; "A expirar" first.
    SignInAs(&TNutrio::StaticMeta, AnyNutritionist(), QStringLiteral("Nina Nutri"));
    // Built after the sign-in and checked with no call in between: the first filter has to come
    // from the user signed in at that moment.
    TPlans plans;
    TAssessments assessments;
    // The casts give both pointers the common base type; a braced list in a range-for cannot be
    // deduced from two different types.
    for (TViewModelMemberRecordList* vm : {static_cast<TViewModelMemberRecordList*>(&plans), static_cast<TViewModelMemberRecordList*>(&assessments)}) {
        EXPECT_EQ(vm->Staff().Id, AnyNutritionist());
        EXPECT_EQ(vm->Status().Id, 3);
        EXPECT_EQ(vm->Status().Description, QStringLiteral("A expirar"));
        EXPECT_EQ(vm->LoadingTitle().left(2), QStringLiteral("0 "));
    }
    EXPECT_EQ(plans.TitleText(), QStringLiteral("0 Planos alimentares - Nina Nutri"));
    // Plans have a wording of their own after a delete, compared letter by letter; assessments
    // show the same title before and after.
    EXPECT_EQ(plans.TitleAfterDelete(), QStringLiteral("0 Planos nuticionais - Nina Nutri"));
    EXPECT_EQ(assessments.TitleText(), QStringLiteral("0 Avaliações nutricionais - Nina Nutri"));
    EXPECT_EQ(assessments.TitleAfterDelete(), assessments.TitleText());
    // A trainer is no nutritionist.
    SignInAs(&TTrainer::StaticMeta, AnyTrainer(), QStringLiteral("Bruno"));
    // A new view model is needed, as the two above took their filter from the nutritionist. The
    // trainer's own id must not end up as a nutritionist filter, so it falls back to all.
    EXPECT_EQ(TPlans().Staff().Id, TPlans::kAll);
}

// A plan's state follows from its own expiry, so all three plans can be saved up front. An
// assessment's state depends on which one is the member's latest, so those are saved one by one
// inside the loop, each just before its query.
TEST_F(NutritionLists, RowsOfEachStateOrdinalsAndOrder) {
    const qint64 member = MemberIdOf("S00002");
    ASSERT_GT(member, 0);
    const TDateTime now = TDateTime::Now();
    // Measured from the one fixed now, expiry a day ago gives state 1, in two days state 3 and in
    // forty days state 2. The start dates of 60, 25 and 5 days ago are spread out for the
    // insertion date filter at the end.
    const qint64 planExpired = SaveNutPMbr(member, QStringLiteral("Antigo"), now.AddDays(-60), now.AddDays(-1));
    const qint64 planExpiring = SaveNutPMbr(member, QStringLiteral("Quase"), now.AddDays(-25), now.AddDays(2));
    const qint64 planValid = SaveNutPMbr(member, QStringLiteral("Novo"), now.AddDays(-5), now.AddDays(40));
    // Each assessment made after every other of the member's: the member's
    // latest, whose state is the member's.
    const TDateTime before = TDateTime::FromMs(
        std::max(now.Ms(), Key(QStringLiteral("SELECT MAX(\"NutAsstDate\") FROM \"NutAsst\" WHERE \"MemberId\" = ?"), {member})));
    // The counter puts each assessment one minute after the previous one: before plus 1, 2 and 3
    // minutes. Equal dates would leave it to the id to say which is the latest.
    int made = 0;
    auto latestAssessment = [&](TDateTime aNext) { return SaveNutAsst(member, before.AddMs(60000LL * ++made), aNext); };

    TPlans plans;
    TAssessments assessments;
    // The testers follow both models through every SetPage below. With fatal reporting, a broken
    // row or reset signal stops the run at once.
    QAbstractItemModelTester planTester(plans.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester asstTester(assessments.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // No frame fills in the filters here, so they are set by hand. With the club at all, the
    // member's own club plays no part in the results.
    for (TViewModelMemberRecordList* vm : {static_cast<TViewModelMemberRecordList*>(&plans), static_cast<TViewModelMemberRecordList*>(&assessments)}) {
        vm->SetMemberId(member);
        vm->SetClub(TPlans::kAll, QStringLiteral("Todos"));
    }
    // The order 1, 3, 2 matters: the valid assessment has to be saved last, and assessmentsMade is
    // read by position afterwards.
    const struct {
        qint64 State;
        qint64 Plan;
        TDateTime AssessmentDue;
    } states[] = {{1, planExpired, now.AddDays(-3)}, {3, planExpiring, now.AddDays(5)}, {2, planValid, now.AddDays(50)}};
    QList<qint64> assessmentsMade;
    for (const auto& s : states) {
        plans.SetStatus(s.State);
        plans.SetPage(TPlans::GetList(plans.BuildQuery(TListFilterMode::State, {}, {}, QString(), 50, 1, QString(), 0)));
        QList<qint64> ids;
        for (const TNutPMbrView* r : plans.Rows()) {
            ids << r->Id();
            EXPECT_EQ(r->NutritionAssigned(), s.State);
        }
        // Only membership is checked, since the member may have demo plans in the same state. The
        // total must still equal the rows, which shows that they all fitted on one page.
        EXPECT_TRUE(ids.contains(s.Plan)) << s.State;
        EXPECT_EQ(plans.Total(), plans.Rows().size());

        // Saved right before its query, while it is still the latest. Were all three saved first,
        // the one due in five days would already count as expired and the query for state 3 would
        // not find it.
        const qint64 assessment = latestAssessment(s.AssessmentDue);
        assessmentsMade << assessment;
        assessments.SetStatus(s.State);
        assessments.SetPage(TAssessments::GetList(assessments.BuildQuery(TListFilterMode::State, {}, {}, QString(), 50, 1, QString(), 0)));
        ids.clear();
        for (const TNutAsstView* r : assessments.Rows()) {
            ids << r->Id();
            EXPECT_EQ(r->AssessmentAssigned(), s.State);
        }
        // The member once, with its latest.
        EXPECT_EQ(ids, QList<qint64>{assessment}) << s.State;
    }
    const qint64 asstExpired = assessmentsMade[0];
    const qint64 asstExpiring = assessmentsMade[1];
    const qint64 asstValid = assessmentsMade[2];
    // Every state: by due date; the assessments' ordinals by their own date.
    assessments.SetStatus(TAssessments::kAll);
    assessments.SetPage(TAssessments::GetList(assessments.BuildQuery(TListFilterMode::State, {}, {}, QString(), 50, 1, QString(), 0)));
    ASSERT_GE(assessments.Rows().size(), 3);
    // Neighbours are compared in pairs, and equal due dates are allowed.
    for (qsizetype i = 1; i < assessments.Rows().size(); ++i)
        EXPECT_LE(assessments.Rows()[i - 1]->NextNutAsstDate(), assessments.Rows()[i]->NextNutAsstDate());
    QMap<qint64, qint64> order;
    for (const TNutAsstView* r : assessments.Rows()) {
        order[r->Id()] = r->NutAsstOrder();
        // The expected ordinal is counted independently in SQL: assessments of the member with an
        // earlier date, plus those of the same date whose id is not greater. The row counts
        // itself, so the first is 1; two on the same date with ids 5 and 6, and none earlier, are
        // 1 and 2.
        const qint64 place = Key(QStringLiteral("SELECT COUNT(*) FROM \"NutAsst\" WHERE \"MemberId\" = ? AND (\"NutAsstDate\" < ? OR "
                                                "(\"NutAsstDate\" = ? AND \"Id\" <= ?))"),
                                 {member, r->NutAsstDate().Ms(), r->NutAsstDate().Ms(), r->Id()});
        EXPECT_EQ(r->NutAsstOrder(), place);
    }
    // The later of the two comes later among the member's (other areas' demo
    // rows may fall between them).
    EXPECT_GT(order.value(asstExpiring), order.value(asstExpired));
    // Replaced by the valid one, the other two are expired, whatever their due dates.
    QMap<qint64, qint64> state;
    // States are read again from the last page, as the saves made since the first queries have
    // changed them: the assessment due in five days was 3 in its own round and is 1 now.
    for (const TNutAsstView* r : assessments.Rows()) state[r->Id()] = r->AssessmentAssigned();
    EXPECT_EQ(state.value(asstExpired), 1);
    EXPECT_EQ(state.value(asstExpiring), 1);
    EXPECT_EQ(state.value(asstValid), 2);
    // The loop left the state at 2, while the plan looked for has state 3, so the filter goes back
    // to all. The window from 26 to 24 days ago then holds only the plan started 25 days ago; the
    // others lie at 60 and 5.
    plans.SetStatus(TPlans::kAll);
    plans.SetPage(TPlans::GetList(plans.BuildQuery(TListFilterMode::InsertDate, now.AddDays(-26), now.AddDays(-24), QString(), 50, 1, QString(), 0)));
    QList<qint64> inserted;
    for (const TNutPMbrView* r : plans.Rows()) inserted << r->Id();
    EXPECT_EQ(inserted, QList<qint64>{planExpiring});
}

TEST_F(NutritionLists, WalletRowsAndTheTagsARefreshKeeps) {
    const qint64 member = MemberIdOf("S00003");
    // Filled by hand instead of being fetched. The id of a wallet row is the member's id, which is
    // what the query is expected to carry below.
    TNutrioMemberWalletView wallet;
    wallet.SetId(member);
    wallet.SetCustomCod(QStringLiteral("S00003"));
    wallet.SetNutrioId(AnyNutritionist());
    wallet.SetNutrioName(QStringLiteral("Nina"));
    auto plans = Open<TFrameNutPMbrSearch>("TFrameNutPMbrSearch", &wallet);
    auto assessments = Open<TFrameNutAsstSearch>("TFrameNutAsstSearch", &wallet);
    ASSERT_TRUE(plans && assessments);
    // Opened from a wallet row, a list starts with every state, not with "A expirar", and names it
    // in the gender of its own records.
    EXPECT_EQ(plans->ViewModel()->Status().Description, QStringLiteral("Todos"));
    EXPECT_EQ(assessments->ViewModel()->Status().Description, QStringLiteral("Todas"));
    for (TFrameMemberRecordList* list : {static_cast<TFrameMemberRecordList*>(plans.get()), static_cast<TFrameMemberRecordList*>(assessments.get())}) {
        const auto q = list->CurrentQuery();
        EXPECT_EQ(q.MemberId, member);
        EXPECT_EQ(q.MemberFilter, QStringLiteral("S00003"));
        EXPECT_EQ(q.StaffId, AnyNutritionist());
        EXPECT_EQ(q.Status, TPlans::kAll);
        // The first query finds the member by id. Pressing the results button drops that id and
        // leaves the code in the box as the member filter, so a user who changes the text is not
        // held to the old member.
        list->mtvFilter->btnResults()->click();
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(list->CurrentQuery().MemberId, TPlans::kAll);
        EXPECT_EQ(list->CurrentQuery().MemberFilter, QStringLiteral("S00003"));
    }
    // A dashboard's refresh without insertion dates: the meal-plan list keeps
    // its tags, the assessment list clears them.
    TFrameFilterParams tagged;
    // This flag makes the refresh filter by insertion date. The default parameters further down
    // lack it, and the list returns to filtering by state.
    tagged.ShowCreateDate = true;
    tagged.StartDate = TDateTime::Now().AddDays(-30);
    tagged.EndDate = TDateTime::Now();
    tagged.ClubId = TPlans::kAll;
    tagged.ClubName = QStringLiteral("Todos");
    tagged.NutrioId = TPlans::kAll;
    tagged.NutrioName = QStringLiteral("Todos");
    tagged.TagNames = QStringLiteral("#OURO;");
    TFrameFilterParams plain;
    for (TFrameMemberRecordList* list : {static_cast<TFrameMemberRecordList*>(plans.get()), static_cast<TFrameMemberRecordList*>(assessments.get())}) {
        ASSERT_TRUE(list->ffrmTagNames);
        // The tagged refresh has to come first: it puts "#OURO;" into the filter, so that the
        // plain one has something to keep or clear.
        list->RefreshFrame(tagged);
        ASSERT_TRUE(WaitForTasks());
        EXPECT_TRUE(list->rdbInsertDate->isChecked());
        EXPECT_EQ(list->CurrentQuery().FilterDate, 1);
        EXPECT_EQ(list->CurrentQuery().TagNames, QStringLiteral("#OURO;"));
        list->RefreshFrame(plain);
        ASSERT_TRUE(WaitForTasks());
        EXPECT_TRUE(list->rdbState->isChecked());
    }
    EXPECT_EQ(plans->CurrentQuery().TagNames, QStringLiteral("#OURO;"));
    EXPECT_EQ(assessments->CurrentQuery().TagNames, QString());
}

TEST_F(NutritionLists, NutritionistFilterNeedsItsRight) {
    const struct {
        const char* Screen;
        const char* Denied;
    } cases[] = {{"TFrameNutPMbrSearch", "#752;"}, {"TFrameNutAsstSearch", "#753;"}};
    for (const auto& c : cases)
        for (bool denied : {false, true}) {
            // Set on every pass before the frame is opened, because the connection is a singleton
            // and still holds the value of the pass before. Each list answers to its own right,
            // 752 for plans and 753 for assessments.
            TSysConnection::GetInstance().SetDeniedRolesUI(denied ? QString::fromLatin1(c.Denied) : QString());
            auto list = Open<TFrameMemberRecordList>(c.Screen, nullptr);
            ASSERT_TRUE(list);
            EXPECT_EQ(list->ffrmSmallSearchStaff->isEnabled(), !denied) << c.Screen;
        }
}

TEST_F(NutritionLists, AnAssessmentDeletedFromItsListAndALinkOpened) {
    const qint64 member = MemberIdOf("S00001");
    const TDateTime now = TDateTime::Now();
    QList<qint64> mine;
    // Made 101 and 102 days ago and due in 20 and 40 hours. They guarantee the two rows needed
    // below: one to delete and one to remain for the link.
    for (int d : {1, 2}) mine << SaveNutAsst(member, now.AddDays(-100 - d), now.AddHours(20 * d));
    QList<TDBObject*> opened;
    auto list = Open<TFrameNutAsstSearch>("TFrameNutAsstSearch", nullptr, &opened);
    ASSERT_TRUE(list);
    auto* vm = list->ViewModel();
    vm->SetClub(TAssessments::kAll, QStringLiteral("Todos"));
    // Every state: "A expirar" holds the member's latest only.
    vm->SetStatus(TAssessments::kAll);
    list->edtMember->setText(QStringLiteral("S00001"));
    list->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GE(vm->Rows().size(), 2);
    // The id is read before the delete, since the reload that follows replaces the rows.
    const qint64 gone = vm->Rows()[1]->Id();
    // The tick is set on the model, so the test emits the grid's signal itself to let the frame
    // know of it.
    vm->Model()->SetChecked(1, 0, true);
    emit list->grdData->CheckChanged();
    list->btnSelected->click();
    ASSERT_TRUE(ConfirmDelete(*list));
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"NutAsst\" WHERE \"Id\" = ?"), {gone}), 0);
    // After the delete the list has to be usable again: first row current, title recounted, grid
    // enabled.
    EXPECT_EQ(list->grdData->CurrentSourceRow(), 0);
    EXPECT_EQ(list->lblTitle->text(), vm->TitleText());
    EXPECT_TRUE(list->grdData->isEnabled());
    // The link hands over a row of the list with the member: the record opens.
    list->grdData->ClickLink(0, QStringLiteral("IdLink"));
    ASSERT_EQ(opened.size(), 1);
    auto* row = dynamic_cast<TNutAsstView*>(opened.front());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->MemberId(), member);
    EXPECT_EQ(row->Id(), vm->Rows()[0]->Id());
}

TEST_F(NutritionLists, AMealPlanDeletedKeepsTheListsOwnTitle) {
    const qint64 member = MemberIdOf("S00001");
    const TDateTime now = TDateTime::Now();
    // With four days left the plan falls under "A expirar", the state the list starts with, so
    // this test leaves the state filter alone.
    const qint64 gone = SaveNutPMbr(member, QStringLiteral("Para apagar"), now.AddDays(-3), now.AddDays(4));
    QList<TDBObject*> opened;
    auto list = Open<TFrameNutPMbrSearch>("TFrameNutPMbrSearch", nullptr, &opened);
    ASSERT_TRUE(list);
    auto* vm = list->ViewModel();
    vm->SetClub(TPlans::kAll, QStringLiteral("Todos"));
    list->edtMember->setText(QStringLiteral("S00001"));
    list->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    // The plan is looked up by id because other plans of the member may stand before it. If it is
    // missing, row stays -1 and the test ends before ticking a row that does not exist.
    int row = -1;
    for (int i = 0; i < vm->Rows().size(); ++i)
        if (vm->Rows()[i]->Id() == gone) row = i;
    ASSERT_GE(row, 0);
    vm->Model()->SetChecked(row, 0, true);
    emit list->grdData->CheckChanged();
    ASSERT_TRUE(ConfirmDelete(*list));
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"NutPMbr\" WHERE \"Id\" = ?"), {gone}), 0);
    // It names the state it is filtered by, as a load does.
    EXPECT_EQ(list->lblTitle->text(), vm->TitleAfterDelete(qint32(vm->Status().Id)));
    EXPECT_TRUE(list->lblTitle->text().endsWith(QStringLiteral(" - ") + vm->Status().Description)) << list->lblTitle->text().toStdString();
    EXPECT_TRUE(list->lblTitle->text().contains(QStringLiteral("Planos nuticionais")));
    // The deleted plan may have been the only one in this state. With no rows left there is no
    // link to click, and this part is skipped.
    if (list->grdData->HasDataRows()) {
        list->grdData->ClickLink(0, QStringLiteral("IdLink"));
        ASSERT_EQ(opened.size(), 1);
        auto* plan = dynamic_cast<TNutPMbrView*>(opened.front());
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->MemberId(), vm->Rows()[0]->MemberId());
    }
}

}  // namespace
