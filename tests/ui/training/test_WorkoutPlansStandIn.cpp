// The member workout plans against the stand-in: the history newest first,
// a new plan saved (insertion date stamped by the server, the member told
// when asked) and read back whole, import from another member's plan, the
// delete, the permissions, and the list (status windows, the two-ticks
// refusal, link targets per configuration, the frame's delete).

#include "WorkoutPlansTestSupport.h"

#include "Workout.PlanGraph.h"

#include "DB.Client.WktPMbr.h"
#include "Frame.MyDialog.h"
#include "Frame.WktPMbr.Search.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "ViewModel.WktPMbr.CRUD.h"
#include "ViewModel.WktPMbr.Search.h"
#include "WorkoutPlan.h"

#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Ui.Widgets.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>

namespace {

using namespace WorkoutPlansTest;
using TCrud = TViewModelWktPMbrCRUD;
using TList = TViewModelWktPMbrSearch;

class WorkoutPlansStandIn : public TWorkoutPlansStandIn {
protected:
    // A plan of the member ending at aEnd, saved through the data client.
    qint64 SavePlanEnding(qint64 aMember, const QString& aTitle, TDateTime aEnd, qint64 aExercise = 0) {
        // The whole graph is made in this local arena, so only the id leaves the method and
        // callers read the plan again by that id.
        TObjectArena arena;
        auto* p = arena.Make<TWktPMbr>();
        p->SetTitle(aTitle);
        // The start is derived from the end and cut to the date: an end two days ago starts 32
        // days ago, an end in three days starts 27 days ago. The start therefore lies before the
        // end for whatever end a test picks.
        p->SetStartValidity(aEnd.AddDays(-30).DatePart());
        p->SetEndValidity(aEnd);
        p->SetRecVersion(TDateTime::Now());
        auto* m = arena.Make<TMember>();
        // The id alone is enough to refer to a stored member. The trainer and the exercise below
        // are referred to in the same way.
        m->SetId(aMember);
        p->SetMemberId(m);
        auto* t = arena.Make<TTrainer>();
        t->SetId(AnyTrainerId());
        p->SetTrainerId(t);
        // Without an exercise the plan is saved with no training at all, which is enough for the
        // list tests because they look at dates and states.
        if (aExercise > 0) {
            auto* training = arena.Make<TWktWkPn>();
            training->SetTitle(QStringLiteral("Treino A"));
            // Day 0 is a real value and not "unset"; the import test reads it back with a fallback
            // of -1 to tell the two apart.
            training->SetDayOfWeek(0);
            // Parent and child are linked both ways: the child points to its parent here and is
            // added to the parent's list below.
            training->SetWktPlanId(p);
            auto* e = arena.Make<TWktPnDt>();
            auto* w = arena.Make<TWkt>();
            w->SetId(aExercise);
            e->SetWktId(w);
            e->SetWktOrder(1);
            e->SetWktWkPnId(training);
            training->WktPnDtList().Add(e);
            p->WktWkPnList().Add(training);
        }
        TDBClientWktPMbr client;
        auto r = client.SaveUpdate(p);
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // method that returns an id. A null reply marks the test as failed, gives 0 and lets the
        // caller go on.
        EXPECT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : std::string());
        return r ? r->Id() : 0;
    }
};

TEST_F(WorkoutPlansStandIn, HistoryComesNewestFirst) {
    const qint64 member = MemberIdOf("S00004");
    ASSERT_GT(member, 0);
    TCrud vm;
    // The static fetch only reads; SetPlansOfMember hands the result to the view model, and it is
    // the view model's order that is checked.
    vm.SetPlansOfMember(TCrud::FetchPlansOfMember(qint32(member)));
    QStringList titles;
    for (const TWktPMbr* p : vm.WktPMbrList()) titles << p->Title();
    // The member may have more than three plans, since only the first three titles are compared.
    ASSERT_GE(titles.size(), 3);
    EXPECT_EQ(titles.mid(0, 3), (QStringList{QStringLiteral("Força II"), QStringLiteral("Força I"), QStringLiteral("Adaptação")}));
    // The server's own order is the oldest first by the start of validity.
    TDBClientWktPMbr client;
    auto raw = client.GetBy(qint32(member), false, false);
    // Each plan is compared with the one before it, and equal starts are accepted.
    for (qsizetype i = 1; i < raw->Count(); ++i) EXPECT_LE(raw->At(i - 1)->StartValidity(), raw->At(i)->StartValidity());

    // The history row supplies only the id. The plan is fetched by it, and TakePlan returns the
    // pointer that SetWktPMbr then puts under edit, or null when there is none.
    TWktPMbr* first = vm.TakePlan(TCrud::FetchPlan(qint32(vm.WktPMbrList().front()->Id())));
    ASSERT_TRUE(first);
    vm.SetWktPMbr(first, false);
    EXPECT_FALSE(vm.IsEmptyDates());
    ASSERT_TRUE(first->MemberId());
    EXPECT_EQ(first->MemberId()->CustomCod(), QStringLiteral("S00004"));
    ASSERT_TRUE(first->TrainerId());
    EXPECT_FALSE(first->TrainerId()->Name().isEmpty());
    EXPECT_EQ(first->WktWkPnList().Count(), 3);
    EXPECT_GT(TWorkoutPlan::WktWkDoTotal(first), 0);
}

TEST_F(WorkoutPlansStandIn, NewPlanSavedStampedAndReadBackWhole) {
    const qint64 bench = CatalogueExercise(QStringLiteral("Supino plano teste"));
    const qint64 memberId = MemberIdOf("S00002");
    TMember* member = LoadMember(memberId);
    ASSERT_TRUE(member);
    TCrud vm;
    // The member is set before NewWktPMbr, and the new plan is put under edit before the trainer,
    // training and exercise are added.
    vm.SetMember(member);
    TWktPMbr* plan = vm.NewWktPMbr(true);
    vm.SetWktPMbr(plan, false);
    plan->SetTitle(QStringLiteral("Plano novo"));
    vm.SetTrainer(AnyTrainerId(), QStringLiteral("Professor"));
    TWktWkPn* training = vm.AddTraining(QStringLiteral("Treino A"));
    // One pinned set of 12 repetitions at weight 30 goes in with a count of 3, so the stored
    // exercise must come back with exactly three sets.
    TWktSet* pinned = vm.GetNewWktSet();
    pinned->SetReps(12);
    pinned->SetWeight(30);
    TCrud::TChosenExercise chosen;
    chosen.Id = bench;
    chosen.Description = QStringLiteral("Supino plano teste");
    chosen.WorkoutBasedOnId = 2;
    vm.AddExercise(training, chosen, pinned, 3);

    QString error;
    // Saving has three steps: PrepareSave gives what is to be sent, or null with the reason in
    // error; SavePlan is static and makes the call; FinishSave takes the reply into the view
    // model.
    auto sent = vm.PrepareSave(error);
    ASSERT_TRUE(sent) << error.toStdString();
    // The two seconds are a margin: a stamp cut to whole seconds could otherwise fall just before
    // the moment noted here.
    const TDateTime before = TDateTime::Now().AddSeconds(-2);
    ASSERT_TRUE(vm.FinishSave(TCrud::SavePlan(sent, false), error)) << error.toStdString();
    TWktPMbr* stored = vm.WktPMbr();
    // FinishSave puts the plan read back in place of the one sent. Pointers taken before a save no
    // longer refer to the edited plan, so the code asks the view model again after each one.
    ASSERT_NE(stored, plan);
    EXPECT_GT(stored->Id(), 0);
    EXPECT_GE(stored->WorkoutDate(), before);
    EXPECT_EQ(vm.WktPMbrList().front(), stored);  // in the history in place of the new one
    ASSERT_EQ(stored->WktWkPnList().Count(), 1);
    const TWktPnDt* e = stored->WktWkPnList().At(0)->WktPnDtList().At(0);
    ASSERT_TRUE(e->WktId());
    EXPECT_EQ(e->WktId()->Description(), QStringLiteral("Supino plano teste"));  // the catalogue entry, whole
    EXPECT_EQ(e->WktPDStList().Count(), 3);

    // An update keeps the insertion date; with notice the member gets one.
    const TDateTime stamped = stored->WorkoutDate();
    // The member may already have notices, so they are counted first and the check is for exactly
    // one more.
    const qint64 notices = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {memberId}).toLongLong();
    stored->SetTitle(QStringLiteral("Plano alterado"));
    // The date is emptied on purpose: if the update stored what it was sent, the insertion date
    // would be lost and the comparison with the first stamp would fail.
    stored->SetWorkoutDate(TDateTime());
    sent = vm.PrepareSave(error);
    ASSERT_TRUE(sent);
    // The second argument asks for the member to be told; the first save passed false.
    ASSERT_TRUE(vm.FinishSave(TCrud::SavePlan(sent, true), error)) << error.toStdString();
    EXPECT_EQ(vm.WktPMbr()->Title(), QStringLiteral("Plano alterado"));
    EXPECT_EQ(vm.WktPMbr()->WorkoutDate(), stamped);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {memberId}).toLongLong(), notices + 1);

    // Gone after a delete.
    const qint64 id = vm.WktPMbr()->Id();
    const TCrud::TDeleteResult deleted = TCrud::DeletePlan(qint32(id));
    EXPECT_TRUE(deleted.Success) << deleted.Message.toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"WktPMbr\" WHERE \"Id\" = ?"), {id}).toLongLong(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"WktPnDt\" d JOIN \"WktWkPn\" t ON t.\"Id\" = d.\"WktWkPnId\" WHERE t.\"WktPlanId\" = ?"), {id})
                  .toLongLong(),
              0);
    // Deleting the same id again must report failure, so success means that a plan was really
    // there.
    EXPECT_FALSE(TCrud::DeletePlan(qint32(id)).Success);
}

// A plan read back after its save (or opened again) carries its
// exercises' catalogue photos, as the plan made on screen (by hand or by
// the AI generator) had them: two before, two after.
TEST_F(WorkoutPlansStandIn, ExercisePhotosAreThereAfterTheSave) {
    // Takes the lowest exercise id with exactly two photos, so the choice is repeatable and the
    // counts of 2 below hold.
    const qint64 pictured = Scalar(QStringLiteral("SELECT \"WktId\" FROM \"WktPhot\" GROUP BY \"WktId\" HAVING COUNT(*) = 2 ORDER BY \"WktId\" LIMIT 1"))
                                .toLongLong();
    ASSERT_GT(pictured, 0) << "the seed has an exercise with two photos";
    TMember* member = LoadMember(MemberIdOf("S00002"));
    ASSERT_TRUE(member);
    TCrud vm;
    vm.SetMember(member);
    TWktPMbr* plan = vm.NewWktPMbr(true);
    vm.SetWktPMbr(plan, false);
    plan->SetTitle(QStringLiteral("Plano com fotos"));
    vm.SetTrainer(AnyTrainerId(), QStringLiteral("Professor"));
    TWktWkPn* training = vm.AddTraining(QStringLiteral("Treino A"));
    TCrud::TChosenExercise chosen;
    chosen.Id = pictured;
    chosen.Description = QStringLiteral("Com fotos");
    chosen.WorkoutBasedOnId = 2;
    // No pinned set and a count of 0: the exercise is added without asking for sets, as only its
    // photos matter here.
    TWktPnDt* exercise = vm.AddExercise(training, chosen, nullptr, 0);
    ASSERT_TRUE(exercise && exercise->WktId());
    bool fetched = false;
    // The photos arrive in a callback from a background task. An ASSERT inside the lambda leaves
    // only the lambda, so the fetched flag is what tells the test that the callback ran to its
    // end.
    vm.FetchExercisePhotos(pictured, [&](const TDBList<TWktPhot>* aPhotos) {
        ASSERT_TRUE(aPhotos);
        // The photos are hung on the exercise's catalogue entry, reached through WktId, and not on
        // the plan line itself.
        TWktPlanGraph::AttachPhotos(exercise, *aPhotos);
        fetched = true;
    });
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(fetched);
    ASSERT_EQ(exercise->WktId()->WktPhotList().Count(), 2);

    QString error;
    auto sent = vm.PrepareSave(error);
    ASSERT_TRUE(sent) << error.toStdString();
    ASSERT_TRUE(vm.FinishSave(TCrud::SavePlan(sent, false), error)) << error.toStdString();
    const TWktPnDt* saved = vm.WktPMbr()->WktWkPnList().At(0)->WktPnDtList().At(0);
    ASSERT_TRUE(saved->WktId());
    EXPECT_EQ(saved->WktId()->WktPhotList().Count(), 2);
    // Opened again from the history: the same photos.
    TWktPMbr* again = vm.TakePlan(TCrud::FetchPlan(qint32(vm.WktPMbr()->Id())));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->WktWkPnList().At(0)->WktPnDtList().At(0)->WktId()->WktPhotList().Count(), 2);
    EXPECT_TRUE(TCrud::DeletePlan(qint32(vm.WktPMbr()->Id())).Success);
}

TEST_F(WorkoutPlansStandIn, ImportFromAnotherMembersPlanKeepsTheEditedPlansOwnData) {
    const qint64 bench = CatalogueExercise(QStringLiteral("Remada importada"));
    // The source belongs to another member and holds one training with one exercise; the counts
    // and names after the copy rest on that.
    const qint64 source = SavePlanEnding(MemberIdOf("S00003"), QStringLiteral("Origem"), TDateTime::Now().AddDays(20), bench);
    TMember* member = LoadMember(MemberIdOf("S00002"));
    TCrud vm;
    vm.SetMember(member);
    TWktPMbr* plan = vm.NewWktPMbr(true);
    vm.SetWktPMbr(plan, false);
    // CopyFromWktPMbr changes the plan in place, so its own end, trainer and member are noted
    // before the copy. Trainer and member are compared as pointers: the very same objects must
    // stay.
    const TDateTime end = plan->EndValidity();
    TTrainer* trainer = plan->TrainerId();
    const TMember* owner = plan->MemberId();
    ASSERT_TRUE(vm.CopyFromWktPMbr(TCrud::FetchPlanDetailed(qint32(source))));
    EXPECT_EQ(plan->Title(), QStringLiteral("Origem"));
    EXPECT_EQ(plan->EndValidity(), end);
    EXPECT_EQ(plan->TrainerId(), trainer);
    EXPECT_EQ(plan->MemberId(), owner);
    ASSERT_EQ(plan->WktWkPnList().Count(), 1);
    // A copied training has id 0, so it counts as not stored yet and not as the source plan's
    // training.
    EXPECT_EQ(plan->WktWkPnList().At(0)->Id(), 0);
    // The fallback of -1 makes an unset day fail, where a fallback of 0 would hide it.
    EXPECT_EQ(plan->WktWkPnList().At(0)->DayOfWeek().ValueOr(-1), 0);
    EXPECT_EQ(plan->WktWkPnList().At(0)->WktPnDtList().At(0)->WktId()->Description(), QStringLiteral("Remada importada"));
    // Nothing read, nothing copied.
    EXPECT_FALSE(vm.CopyFromWktPMbr(TCrud::FetchPlanDetailed(999999)));
}

TEST_F(WorkoutPlansStandIn, PermissionsAndTheMemberWithoutInterest) {
    const QString refused = QStringLiteral("Utilizador sem permissões para esta operação.");
    // Each case pairs a denied role, written as a number between # and ;, with the permission it
    // must refuse.
    const struct {
        const char* Denied;
        quint16 Permission;
    } cases[] = {{"#703;", TCrud::kImportMemberPlan}, {"#711;", TCrud::kImportTemplate}, {"#704;", TCrud::kEditPlans}, {"#705;", TCrud::kChangeTrainer}};
    for (const auto& c : cases) {
        // The roles are emptied first, which clears the previous case and shows that the refusal
        // comes from this one role.
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        EXPECT_EQ(TCrud::RefusalFor(c.Permission), QString()) << c.Denied;
        TSysConnection::GetInstance().SetDeniedRolesUI(QString::fromLatin1(c.Denied));
        EXPECT_EQ(TCrud::RefusalFor(c.Permission), refused) << c.Denied;
    }
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#704;"));
    TCrud vm;
    // No member is set yet, so the only thing that can refuse here is the denied role for editing
    // plans.
    EXPECT_EQ(vm.NewPlanRefusal(), refused);
    TSysConnection::GetInstance().SetDeniedRolesUI(QString());
    TObjectArena arena;
    auto* member = arena.Make<TMember>();
    member->SetNoWorkout(1);
    vm.SetMember(member);
    EXPECT_EQ(vm.NewPlanRefusal(), QStringLiteral("Cliente sem interesse em planos de treino"));
    // The flag is changed on the member already handed over, so the refusal has to be worked out
    // at each call and not remembered from SetMember.
    member->SetNoWorkout(0);
    EXPECT_EQ(vm.NewPlanRefusal(), QString());
}

TEST_F(WorkoutPlansStandIn, ListStatusWindowsOrderAndCount) {
    const qint64 member = MemberIdOf("S00003");
    // One moment serves the seeding, the windows and the queries. With a fresh Now() in each place
    // the limits would shift while the test runs.
    const TDateTime now = TDateTime::Now();
    // An end two days ago lies before now and gives state 1; three days ahead is 72 hours, inside
    // the 168-hour window, and gives state 3; thirty days ahead is 720 hours, past it, and gives
    // state 2.
    SavePlanEnding(member, QStringLiteral("Expirado"), now.AddDays(-2));
    SavePlanEnding(member, QStringLiteral("A expirar"), now.AddDays(3));
    SavePlanEnding(member, QStringLiteral("Válido"), now.AddDays(30));

    // The windows the client sends for each state.
    const auto expiring = TList::StateWindow(3, now);
    EXPECT_EQ(expiring.first, now);
    // 168 hours are seven days. The valid window starts at the same moment as this one ends, so
    // there is no gap between the two states.
    EXPECT_EQ(expiring.second, now.AddHours(168));
    const auto valid = TList::StateWindow(2, now);
    EXPECT_EQ(valid.first, now.AddHours(168));
    // 3600 months are 300 years, which in practice leaves the window open at its end. Only the
    // dates are compared, not the time of day.
    EXPECT_EQ(valid.second.Date(), now.Date().addMonths(3600));
    // An empty date leaves that side open: expired plans have no lower limit, and state 0 has no
    // window at all.
    EXPECT_EQ(TList::StateWindow(1, now), std::make_pair(TDateTime(), now));
    EXPECT_EQ(TList::StateWindow(0, now), std::make_pair(TDateTime(), TDateTime()));

    TList vm(false);
    vm.SetMemberId(member);
    vm.SetClub(TList::kAll, QStringLiteral("Todos"));
    vm.SetTrainer(TList::kAll, QStringLiteral("Todos"));
    const struct {
        qint64 State;
        const char* Title;
    } cases[] = {{1, "Expirado"}, {3, "A expirar"}, {2, "Válido"}};
    for (const auto& c : cases) {
        vm.SetWorkoutAssigned(c.State);
        // The caller counts pages from 1 and the query from 0, so page 1 becomes PageIndex 0.
        const TList::TQuery q = vm.BuildQuery(TList::TFilterMode::State, {}, {}, QString(), 50, 1, QString(), 0, now);
        EXPECT_EQ(q.Status, c.State);
        EXPECT_EQ(q.PageIndex, 0);
        vm.SetPage(TList::GetWktPMbrList(q));
        QStringList titles;
        for (const TWktPMbrView* r : vm.Rows()) {
            titles << r->Title();
            EXPECT_EQ(r->WorkoutAssigned(), c.State) << r->Title().toStdString();
        }
        // The member may have other plans in the same state, so the seeded title need only be
        // among the rows, while each row must carry the state asked for.
        EXPECT_TRUE(titles.contains(QString::fromUtf8(c.Title))) << c.Title;
        // Holds because everything fits on one page of 50; with smaller pages the total exceeds
        // the rows, as the paged query below shows.
        EXPECT_EQ(vm.Total(), vm.Rows().size());
    }
    // "Sem plano" lists no plan; "Todos" lists them by end of validity.
    vm.SetWorkoutAssigned(0);
    vm.SetPage(TList::GetWktPMbrList(vm.BuildQuery(TList::TFilterMode::State, {}, {}, QString(), 50, 1, QString(), 0, now)));
    EXPECT_TRUE(vm.Rows().isEmpty());
    EXPECT_EQ(vm.Total(), 0);
    vm.SetWorkoutAssigned(TList::kAll);
    vm.SetPage(TList::GetWktPMbrList(vm.BuildQuery(TList::TFilterMode::State, {}, {}, QString(), 50, 1, QString(), 0, now)));
    ASSERT_GE(vm.Rows().size(), 3);
    for (qsizetype i = 1; i < vm.Rows().size(); ++i) EXPECT_LE(vm.Rows()[i - 1]->EndValidity(), vm.Rows()[i]->EndValidity());
    // A page of two of them, the count of all.
    TList::TQuery paged = vm.BuildQuery(TList::TFilterMode::State, {}, {}, QString(), 2, 2, QString(), 0, now);
    vm.SetPage(TList::GetWktPMbrList(paged));
    // This is the second page of two rows: with three plans it holds one row, while Total still
    // counts all three.
    EXPECT_LE(vm.Rows().size(), 2);
    EXPECT_GE(vm.Total(), 3);
    // The member text finds the member by code or name.
    vm.SetMemberId(TList::kAll);
    // The member id filter is off, so the text alone has to narrow the list to this member.
    vm.SetPage(TList::GetWktPMbrList(vm.BuildQuery(TList::TFilterMode::State, {}, {}, QStringLiteral("S00003"), 50, 1, QString(), 0, now)));
    ASSERT_FALSE(vm.Rows().isEmpty());
    for (const TWktPMbrView* r : vm.Rows()) EXPECT_EQ(r->CustomCod(), QStringLiteral("S00003"));
    // The end-date mode sends the boxes' dates and no state.
    const TList::TQuery byEnd = vm.BuildQuery(TList::TFilterMode::DueDate, now, now.AddDays(5), QString(), 50, 1, QString(), 0, now);
    EXPECT_EQ(byEnd.Status, TList::kAll);
    EXPECT_EQ(byEnd.FilterDate, 0);
    vm.SetPage(TList::GetWktPMbrList(byEnd));
    // The five days from now lie inside the seven-day window, so each plan that ends in them is in
    // state 3 although no state was sent.
    for (const TWktPMbrView* r : vm.Rows()) EXPECT_EQ(r->WorkoutAssigned(), 3);
    // FilterDate tells the server which date the limits apply to: 1 for the insertion date, 0 for
    // the end of validity.
    EXPECT_EQ(vm.BuildQuery(TList::TFilterMode::InsertDate, now, now, QString(), 50, 1, QString(), 0, now).FilterDate, 1);
}

TEST_F(WorkoutPlansStandIn, ListRowsTicksAndLinks) {
    const qint64 member = MemberIdOf("S00004");
    // The same rows are checked in both configurations: false browses, true selects a plan for
    // another screen.
    for (bool select : {false, true}) {
        TList vm(select);
        vm.SetMemberId(member);
        vm.SetClub(TList::kAll, QStringLiteral("Todos"));
        vm.SetTrainer(TList::kAll, QStringLiteral("Todos"));
        vm.SetWorkoutAssigned(TList::kAll);
        vm.SetPage(TList::GetWktPMbrList(vm.BuildQuery(TList::TFilterMode::State, {}, {}, QString(), 50, 1, QString(), 0)));
        // The tester stays attached while rows are ticked below and aborts the run when the model
        // breaks the rules of Qt's item models.
        QAbstractItemModelTester tester(vm.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        ASSERT_GE(vm.Rows().size(), 3);
        const TWktPMbrView& row = *vm.Rows().front();
        // Browsing leads to the member and selecting to the plan. For plan 12 of member 4 the link
        // target is 4 or 12, but the visible text is PTC12 in both.
        EXPECT_EQ(vm.LinkTarget(row), select ? row.Id() : member);
        const QString link = TWktPMbrRowsModel::IdLink(row, select, QStringLiteral("#FF0000FF"));
        EXPECT_TRUE(link.startsWith(QStringLiteral("<a href=\"%1\">").arg(select ? row.Id() : member)));
        EXPECT_TRUE(link.contains(QStringLiteral(">PTC%1<").arg(row.Id())));
        EXPECT_EQ(vm.Model()->ColumnOfField(0) >= 0, !select);  // the tick column in browse only

        // No tick and two ticks get the same refusal; only exactly one tick lets the delete go on.
        EXPECT_EQ(vm.DeleteRefusal(), QStringLiteral("Para remover deverá selecionar apenas um registo."));
        vm.Rows()[0]->SetIsSelected(true);
        EXPECT_EQ(vm.DeleteRefusal(), QString());
        vm.Rows()[1]->SetIsSelected(true);
        EXPECT_EQ(vm.DeleteRefusal(), QStringLiteral("Para remover deverá selecionar apenas um registo."));
        vm.Rows()[1]->SetIsSelected(false);
        // One row is still ticked, so the refusal that follows can come only from the permission.
        TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#704;"));
        EXPECT_EQ(vm.DeleteRefusal(), QStringLiteral("Utilizador sem permissões para esta operação."));
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
    }
    const struct {
        qint64 State;
        const char* Cell;
    } tags[] = {{0, "<IMG src=\"waWithoutWorkout\"><z>Sem plano</z>"},
                {1, "<IMG src=\"waExpiredWorkout\"><z>Expirado</z>"},
                {2, "<IMG src=\"waValidWorkout\"><z>Válido</z>"},
                {3, "<IMG src=\"waWillExpireWorkout\"><z>A expirar</z>"},
                {4, ""}};
    // States 0 to 3 each have a picture and a text; state 4 has neither and gives an empty cell.
    for (const auto& t : tags) EXPECT_EQ(TWktPMbrRowsModel::WorkoutAssignedTag(t.State), QString::fromUtf8(t.Cell));
    EXPECT_EQ(TList::SelectedText(2), QStringLiteral("(2) Selecionados"));
}

TEST_F(WorkoutPlansStandIn, ListFrameDeletesTheTickedRowNotTheCurrentOne) {
    const qint64 member = MemberIdOf("S00001");
    const TDateTime now = TDateTime::Now();
    // Both ends, 48 and 96 hours ahead, fall in the seven-day window, so the frame's "will expire"
    // filter shows both plans.
    const qint64 keep = SavePlanEnding(member, QStringLiteral("Fica"), now.AddDays(2));
    const qint64 gone = SavePlanEnding(member, QStringLiteral("Sai"), now.AddDays(4));
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameWktPMbrSearch"));
    ASSERT_TRUE(entry);
    TScreenHost host;
    QList<qint64> opened;
    // Notes the member of each plan row the frame asks to open; objects of other types are passed
    // over.
    host.FrameShortcut = [&](TDBObject* o) {
        if (auto* v = dynamic_cast<TWktPMbrView*>(o)) opened << v->MemberId();
    };
    TScreenArgs args;
    args.Set(QStringLiteral("PlanState"), QStringLiteral("waWillExpireWorkout")).Set(QStringLiteral("ForSelection"), false);
    std::unique_ptr<TfrFrame> frame(entry->Make(host, args));
    auto* list = dynamic_cast<TFrameWktPMbrSearch*>(frame.get());
    ASSERT_TRUE(list);
    list->resize(1200, 700);
    list->show();
    ASSERT_TRUE(WaitForTasks());
    // Only this member's plans, of every club.
    list->ViewModel()->SetClub(TList::kAll, QStringLiteral("Todos"));
    list->edtMember->setText(QStringLiteral("S00001"));
    list->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    auto* vm = list->ViewModel();
    ASSERT_EQ(vm->Rows().size(), 2);
    // The title names the state the list is filtered by, not the trainer's "Todos".
    EXPECT_EQ(list->lblTitle->text(), vm->TitleText(qint32(vm->Status().Id)));
    EXPECT_TRUE(list->lblTitle->text().endsWith(QStringLiteral(" - ") + vm->Status().Description)) << list->lblTitle->text().toStdString();
    EXPECT_FALSE(list->btnSelected->isEnabled());
    // The current row is the first; the tick goes on the second.
    list->grdData->SelectSourceRow(0);
    // The row is looked up by id, so the test does not depend on the order of the two plans.
    const int goneRow = vm->Rows()[0]->Id() == gone ? 0 : 1;
    vm->Model()->SetChecked(goneRow, 0, true);
    // The tick was set directly on the model, so the grid's signal is sent by hand to make the
    // frame refresh its selection button.
    emit list->grdData->CheckChanged();
    EXPECT_EQ(list->btnSelected->text(), QStringLiteral("(1) Selecionados"));
    list->btnSelected->click();
    list->btnDelete->click();
    ASSERT_TRUE(list->IsQuestionOpen());
    auto* dialog = list->findChild<TFrameMyDialog*>();
    ASSERT_TRUE(dialog);
    // btn1 confirms the question. The delete and the reload run as tasks, so the counts are read
    // only after waiting.
    dialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"WktPMbr\" WHERE \"Id\" = ?"), {gone}).toLongLong(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"WktPMbr\" WHERE \"Id\" = ?"), {keep}).toLongLong(), 1);
    ASSERT_EQ(vm->Rows().size(), 1);
    EXPECT_EQ(list->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    // Two ticks: refused, nothing deleted.
    SavePlanEnding(member, QStringLiteral("Outro"), now.AddDays(5));
    // The third plan was saved outside the frame, which sees it only after a refresh.
    list->RefreshFrame2();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(vm->Rows().size(), 2);
    // Counted just before the click, so the later comparison shows that the refused delete removed
    // nothing.
    const qint64 plans = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"WktPMbr\" WHERE \"MemberId\" = ?"), {member}).toLongLong();
    vm->SetAllSelected(true);
    list->btnDelete->click();
    // The refusal comes before the question: the user gets the message and is not asked to
    // confirm.
    EXPECT_FALSE(list->IsQuestionOpen());
    EXPECT_EQ(FrameworkTest::PopupText(*list, TfrFrame::TBasePopup::Info), QStringLiteral("Para remover deverá selecionar apenas um registo."));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"WktPMbr\" WHERE \"MemberId\" = ?"), {member}).toLongLong(), plans);
    // A link opens the member of the row (browse configuration).
    emit list->grdData->LinkClicked(0, QStringLiteral("IdLink"), QString::number(member));
    EXPECT_EQ(opened, (QList<qint64>{member}));
}

TEST_F(WorkoutPlansStandIn, ListTrainerFilterNeedsItsPermissionAndSelectHidesTheTicks) {
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameWktPMbrSearch"));
    ASSERT_TRUE(entry);
    for (bool denied : {false, true}) {
        // The role is set before the frame is made, and each pass makes a new frame, because the
        // trainer filter is checked as it stands after opening.
        TSysConnection::GetInstance().SetDeniedRolesUI(denied ? QStringLiteral("#705;") : QString());
        // Host and arguments are declared before the frame, so they are destroyed after it.
        TScreenHost host;
        TScreenArgs args;
        args.Set(QStringLiteral("PlanState"), QStringLiteral("waWillExpireWorkout")).Set(QStringLiteral("ForSelection"), false);
        std::unique_ptr<TfrFrame> frame(entry->Make(host, args));
        auto* list = dynamic_cast<TFrameWktPMbrSearch*>(frame.get());
        ASSERT_TRUE(list);
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(list->ffrmSmallSearchStaff->isEnabled(), !denied);
        EXPECT_EQ(list->ViewModel()->WorkoutAssigned().Id, 3);
    }
    TSysConnection::GetInstance().SetDeniedRolesUI(QString());
    // The plan editor's panel: plans valid, no ticks, no selection button.
    TFrameFilterParams params;
    // Made directly and not through the factory: 2 is the state to start with and true the
    // selecting configuration. The frame gets the address of params, which is declared first and
    // so outlives it.
    TFrameWktPMbrSearch select(nullptr, nullptr, [](TDBObject*) {}, nullptr, &params, 2, true);
    select.show();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(select.ViewModel()->WorkoutAssigned().Id, 2);
    EXPECT_FALSE(select.btnSelected->isVisible());
    // A negative column means that the model does not show the field.
    EXPECT_LT(select.ViewModel()->Model()->ColumnOfField(0), 0);
    EXPECT_TRUE(select.rdbState->isChecked());
    EXPECT_EQ(select.CurrentQuery().Status, 2);
}

}  // namespace
