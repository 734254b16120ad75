// A pack added from the member's quota planner, as the program builds the
// member editor against the stand-in: the message counts the quotas the
// pack's plans made, all of them (one text for the whole pack), and the
// planner shows those quotas; one plan making one quota keeps its text; a
// plan added during a suspension says when it starts. A cancelled member's
// planner adds no plan until she re-enrols, whatever the room beside the
// side menu.

#include "PlansTestSupport.h"

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MenuOptions.h"
#include "Frame.PerProdWizard.SearchV2.h"
#include "Frame.PerpayV2.h"
#include "Frame.MyDialog.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.PerProdWizard.SearchV2.h"
#include "methods/Server.Methods.Plans.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "ViewModel.PerPayV2.h"

#include <QDateEdit>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

namespace {

using namespace PlansTest;

class PackFigures : public TMemberEditorStandIn {
protected:
    static TFramePerpayV2* Planner(TFrameMemberCRUD& aEditor) {
        aEditor.tcClient()->setCurrentIndex(TFrameMemberCRUD::tiAgreement);
        auto* p = dynamic_cast<TFramePerpayV2*>(aEditor.SubFrame(TFrameMemberCRUD::sfPerPay));
        EXPECT_NE(p, nullptr);
        if (p) {
            EXPECT_TRUE(WaitUntil([p] { return !p->IsLoadingData(); }) && WaitForTasks());
        }
        return p;
    }
    // Adds a pack (or a plan) through the planner's wizard, as a
    // receptionist does; the planner's information text after it.
    static QString AddThroughTheWizard(TFrameMemberCRUD& aEditor, TFramePerpayV2& aPlanner, bool aPack, const QString& aName) {
        TFramePerProdWizardSearchV2* w = OpenWizard(aEditor, aPlanner, aPack);
        if (!w) return QString();
        Pick(aPack ? w->lbPack : w->lbPerProd, aName);
        w->frmMenuOptions()->btnNext->click();
        EXPECT_TRUE(WaitUntil([w] { return w->CurrentTab() == TFramePerProdWizardSearchV2::tbiEntPro; }));
        w->frmMenuOptions()->btnSave->click();
        EXPECT_TRUE(WaitUntil([&aPlanner] { return !aPlanner.IsLoadingData(); }, 20000) && WaitForTasks());
        return PopupText(aPlanner, TfrFrame::TBasePopup::Info);
    }
    // The planner's wizard as its add (or pack) button opens it, loaded.
    static TFramePerProdWizardSearchV2* OpenWizard(TFrameMemberCRUD& aEditor, TFramePerpayV2& aPlanner, bool aPack) {
        if (aPack) {
            aPlanner.findChild<QToolButton*>(QStringLiteral("btnShortcutAdd"))->click();
            aPlanner.findChild<QPushButton*>(QStringLiteral("lbiPack"))->click();
        } else {
            aPlanner.findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
        }
        // The planner's wizard, shown over the editor (the new member's plans tab has one of its own).
        TFramePerProdWizardSearchV2* w = nullptr;
        for (auto* candidate : aEditor.findChildren<TFramePerProdWizardSearchV2*>(QStringLiteral("frmPerProdWizardSearch")))
            if (candidate->isVisible()) w = candidate;
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        EXPECT_TRUE(WaitUntil([w] { return !w->IsLoadingData(); }) && WaitForTasks());
        return w;
    }
    // The quotas the planner shows of the member's plans made after aAfter (a plan key).
    static QList<const TPerPay*> ShownQuotasOfPlansAfter(const TFramePerpayV2& aPlanner, qint64 aAfter) {
        QList<const TPerPay*> out;
        for (const TPerPay* q : aPlanner.ViewModel()->PerPayList())
            if (q->Ent_ProId() && q->Ent_ProId()->Id() > aAfter) out << q;
        return out;
    }
};

TEST_F(PackFigures, APacksMessageCountsTheQuotasItsPlansMade) {
    const qint64 member = NewMember(QStringLiteral("Marta Pack Manhãs"));
    ASSERT_GT(member, 0);
    // The demo's desk pack of two plans.
    ASSERT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PackItm\" i JOIN \"Pack\" p ON p.\"Id\" = i.\"PackId\" WHERE "
                                    "p.\"Description\" = ?"),
                     {QStringLiteral("Pack Manhãs com PT")})
                  .toInt(),
              2);
    TFrameMemberCRUD* e = Editor(member);
    ASSERT_NE(e, nullptr);
    TFramePerpayV2* planner = Planner(*e);
    ASSERT_NE(planner, nullptr);
    const qint64 before = Scalar(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Ent_Pro\"")).toLongLong();

    const QString said = AddThroughTheWizard(*e, *planner, true, QStringLiteral("Pack Manhãs com PT"));
    // Two plans, each with its first quota.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND \"Id\" > ?"), {member, before}).toInt(), 2);
    const int made = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" q JOIN \"Ent_Pro\" e ON e.\"Id\" = q.\"Ent_ProId\" "
                                           "WHERE e.\"MemberId\" = ? AND e.\"Id\" > ?"),
                            {member, before})
                         .toInt();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(said, TViewModelPerPayV2::QuotasMadeText(made));
    EXPECT_EQ(said, QStringLiteral("Foram geradas 2 quotas."));
    // The planner shows those quotas, one of each plan.
    const QList<const TPerPay*> shown = ShownQuotasOfPlansAfter(*planner, before);
    ASSERT_EQ(shown.size(), made);
    EXPECT_NE(shown[0]->Ent_ProId()->Id(), shown[1]->Ent_ProId()->Id());

    // One plan, one quota: the one-quota text.
    const qint64 beforePlan = Scalar(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Ent_Pro\"")).toLongLong();
    EXPECT_EQ(AddThroughTheWizard(*e, *planner, false, QStringLiteral("Mensalidade manhãs")), QStringLiteral("Foi gerada 1 quota."));
    EXPECT_EQ(ShownQuotasOfPlansAfter(*planner, beforePlan).size(), 1);
}

// What the planner says over a member who is suspended today: the plan
// starts after the suspension, and the server's sentence that says so
// follows the count.
TEST_F(PackFigures, APlanAddedDuringASuspensionSaysWhenItStarts) {
    const qint64 member = NewMember(QStringLiteral("Rita Suspensa Com Plano"));
    ASSERT_GT(member, 0);
    const qint32 reason = qint32(Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 2")).toLongLong());
    const auto suspended = TDBClientMember().StandBy(qint32(member), TDateTime::Today(), TDateTime::Today().AddDays(20), reason);
    ASSERT_TRUE(suspended && suspended->Success());
    TFrameMemberCRUD* e = Editor(member);
    ASSERT_NE(e, nullptr);
    TFramePerpayV2* planner = Planner(*e);
    ASSERT_NE(planner, nullptr);
    const QString day = TDateTime::Today().AddDays(21).Date().toString(QStringLiteral("dd-MM-yyyy"));
    EXPECT_EQ(AddThroughTheWizard(*e, *planner, false, QStringLiteral("Mensalidade manhãs")),
              QStringLiteral("Foi gerada 1 quota.\nO plano começa a %1, no fim da suspensão do cliente.").arg(day));
}

// A member who has given notice: the wizard says from its first step that
// her plans end on the scheduled day and must start before it, refuses a
// start on that day at its last step (nothing sent), and a start before it
// gives the plan, ended on that day, as the planner then says.
TEST_F(PackFigures, APlanForAMemberWhoLeavesEndsOnHerScheduledDay) {
    const qint64 member = NewMember(QStringLiteral("Inês De Saída Com Plano"));
    ASSERT_GT(member, 0);
    const TDateTime leaves = TDateTime::Today().AddDays(40);
    const auto cancelled = TDBClientMember().Cancel(qint32(member), leaves, 0);
    ASSERT_TRUE(cancelled && cancelled->Success());
    const QString day = leaves.Date().toString(QStringLiteral("dd-MM-yyyy"));
    TFrameMemberCRUD* e = Editor(member);
    ASSERT_NE(e, nullptr);
    TFramePerpayV2* planner = Planner(*e);
    ASSERT_NE(planner, nullptr);
    const auto plans = [member] { return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {member}).toInt(); };
    const int before = plans();

    TFramePerProdWizardSearchV2* w = OpenWizard(*e, *planner, false);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->CurrentTab(), TFramePerProdWizardSearchV2::tbiSearchPerProd);
    EXPECT_TRUE(w->lblNotice->isVisible());
    EXPECT_EQ(w->lblNotice->text(),
              QStringLiteral("O cliente tem um cancelamento agendado para %1: os planos que lhe adicionar terminam nessa data e têm de começar antes dela.")
                  .arg(day));
    Pick(w->lbPerProd, QStringLiteral("Mensalidade manhãs"));
    w->frmMenuOptions()->btnNext->click();
    ASSERT_TRUE(WaitUntil([w] { return w->CurrentTab() == TFramePerProdWizardSearchV2::tbiEntPro; }));
    EXPECT_TRUE(w->lblNotice->isVisible());

    w->dteStartDate->setDate(leaves.Date());
    w->frmMenuOptions()->btnSave->click();
    EXPECT_EQ(PopupText(*w, TfrFrame::TBasePopup::Info),
              QStringLiteral("O cliente tem um cancelamento agendado para %1. Para lhe adicionar planos que comecem nessa data ou depois, "
                             "anule o agendamento do cancelamento.")
                  .arg(day));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(plans(), before) << "nothing sent";
    EXPECT_TRUE(w->isVisible()) << "the wizard stays at its step";

    w->dteStartDate->setDate(TDateTime::Today().Date());
    w->frmMenuOptions()->btnSave->click();
    EXPECT_TRUE(WaitUntil([planner] { return !planner->IsLoadingData(); }, 20000) && WaitForTasks());
    EXPECT_EQ(PopupText(*planner, TfrFrame::TBasePopup::Info),
              QStringLiteral("Foi gerada 1 quota.\nO plano termina a %1, no cancelamento agendado do cliente.").arg(day));
    EXPECT_EQ(plans(), before + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT MAX(\"CanceledIn\") FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {member}).toLongLong(), leaves.Ms());
}

// A cancelled member's planner at 1366x768, beside the side menu's bar and
// beside its open panel: adding a plan says why not (the wizard stays shut,
// the message whole in the room), as the server says to a plan sent anyway,
// and the demo's cancelled pack member shows nothing pending from her
// cancellation. Re-enrolled, she gets her plan.
TEST_F(PackFigures, JourneyACancelledMembersPlannerAddsNoPlanUntilSheReEnrols) {
    const QString refusal = QStringLiteral("O cliente está cancelado. Para lhe adicionar planos, faça primeiro a reinscrição do cliente.");
    const qint64 member = NewMember(QStringLiteral("Sara Cancelada No Planeador"));
    ASSERT_GT(member, 0);
    const auto cancelled = TDBClientMember().Cancel(qint32(member), TDateTime::Today(), 0);
    ASSERT_TRUE(cancelled && cancelled->Success());
    const qint64 demo = MemberId("PTS007");
    ASSERT_GT(demo, 0) << "the demo's member whose pack the cancel ended";
    const qint64 since = Scalar(QStringLiteral("SELECT MAX(\"StartStatus\") FROM \"MbrStat\" WHERE \"MemberId\" = ? AND \"MemberStatusId\" = 4"), {demo})
                             .toLongLong();
    ASSERT_GT(since, 0);

    // The workspace beside the side menu's bar (52) and beside its panel (290), below the window's bar.
    for (const QSize room : {QSize(1366 - 52, 708), QSize(1366 - 290, 708)}) {
        SCOPED_TRACE(room.width());
        for (const qint64 who : {member, demo}) {
            TFrameMemberCRUD* e = Editor(who);
            ASSERT_NE(e, nullptr);
            QWidget* window = e->window();
            window->resize(room);
            e->resize(room);
            TFramePerpayV2* planner = Planner(*e);
            ASSERT_NE(planner, nullptr);
            planner->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
            EXPECT_EQ(PopupText(*planner, TfrFrame::TBasePopup::Info), refusal);
            for (auto* w : e->findChildren<TFramePerProdWizardSearchV2*>(QStringLiteral("frmPerProdWizardSearch")))
                EXPECT_FALSE(w->isVisible()) << "the wizard stays shut";
            if (TFrameMyDialog* d = planner->Dialog(TfrFrame::TBasePopup::Info)) {
                const QRect shown(d->mapTo(window, QPoint(0, 0)), d->size());
                EXPECT_TRUE(window->rect().contains(shown)) << "the message whole in the room";
            }
            planner->Popup(TfrFrame::TBasePopup::Info)->Close();
            if (who == demo) {
                for (const TPerPay* q : planner->ViewModel()->PerPayList())
                    EXPECT_FALSE(q->PPStateId() == 0 && q->EndDate().Ms() >= since) << "a quota pending from her cancellation: " << q->Id();
            }
            CloseEditors();
        }
    }

    // A plan sent anyway: the server's refusal is the planner's line.
    TViewModelPerPayV2 vm;
    TPerPayOp op;
    op.Kind = TPerPayOpKind::AddEntPro;
    op.MemberId = member;
    op.PlanId = ProductId("MANHAS-1");
    op.Date = TDateTime::Today();
    op.PerPay.Caption = QStringLiteral("Mensalidade manhãs");
    bool done = false;
    TPerPayBatch batch;
    vm.Run({op}, [&](const TPerPayBatch& b) {
        batch = b;
        done = true;
    }, [&](const QString&) { done = true; });
    ASSERT_TRUE(WaitUntil([&] { return done; }, 20000));
    EXPECT_EQ(TViewModelPerPayV2::AddedPlansLines(batch), QStringList{QStringLiteral("Mensalidade manhãs: ") + refusal});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {member}).toInt(), 0);

    const qint32 source = qint32(Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 0")).toLongLong());
    const auto back = TDBClientMember().Enable(qint32(member), TDateTime::Today(), source);
    ASSERT_TRUE(back && back->Success());
    TFrameMemberCRUD* e = Editor(member);
    ASSERT_NE(e, nullptr);
    TFramePerpayV2* planner = Planner(*e);
    ASSERT_NE(planner, nullptr);
    EXPECT_EQ(AddThroughTheWizard(*e, *planner, false, QStringLiteral("Mensalidade manhãs")), QStringLiteral("Foi gerada 1 quota."));
}

// A member of another club than the desk's: the planner's wizard offers the
// plans sold in her club (each one the server sells her), not the desk's
// (which it would refuse), and the one picked is made.
TEST_F(PackFigures, TheWizardOffersThePlansOfTheMembersClubNotTheDesks) {
    const qint64 desk = TSysVarSettingsVantor::GetInstance().ClubId();
    const qint64 other = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"Id\" <> ? AND \"Name\" = 'Clube Norte'"), {desk}).toLongLong();
    ASSERT_GT(other, 0) << "the demo's second club";
    const qint64 member = NewMember(QStringLiteral("Nuno Sócio do Norte"));
    ASSERT_GT(member, 0);
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"ClubId\" = ? WHERE \"Id\" = ?"), {other, member});
    const auto refusal = [member](qint64 aPlan) {
        QString text;
        RunOnServer([&](TVantorService& s) { text = ServerPlans::PlanRefusalForMember(s.Store(), member, aPlan); });
        return text;
    };
    // The desk's club sells a plan the member's club does not: the fault the wizard must not offer.
    TViewModelPerProdWizardSearchV2 deskOnly;
    bool done = false;
    deskOnly.LoadWizardData(0, 0, [&] { done = true; }, [&](const QString&) { done = true; });
    ASSERT_TRUE(WaitUntil([&] { return done; }));
    ASSERT_NE(deskOnly.PerProdList(), nullptr);
    bool refusedOne = false;
    for (const TPerProd* p : *deskOnly.PerProdList()) refusedOne = refusedOne || !refusal(p->Id()).isEmpty();
    EXPECT_TRUE(refusedOne) << "the desk's plans include one not sold in Clube Norte";

    TFrameMemberCRUD* e = Editor(member);
    ASSERT_NE(e, nullptr);
    TFramePerpayV2* planner = Planner(*e);
    ASSERT_NE(planner, nullptr);
    planner->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
    TFramePerProdWizardSearchV2* w = nullptr;
    for (auto* candidate : e->findChildren<TFramePerProdWizardSearchV2*>(QStringLiteral("frmPerProdWizardSearch")))
        if (candidate->isVisible()) w = candidate;
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitUntil([w] { return !w->IsLoadingData(); }) && WaitForTasks());
    const TDBList<TPerProd>* offered = w->ViewModel()->PerProdList();
    ASSERT_NE(offered, nullptr);
    ASSERT_GT(offered->Count(), 0);
    for (const TPerProd* p : *offered) EXPECT_EQ(refusal(p->Id()), QString()) << p->Description().toStdString();
    w->frmMenuOptions()->btnCancel->click();

    const QString first = offered->At(0)->Description();
    EXPECT_EQ(AddThroughTheWizard(*e, *planner, false, first), QStringLiteral("Foi gerada 1 quota.")) << first.toStdString();
}

TEST(PackFiguresText, QuotasMadeAndTheLinesAfterAddingPlans) {
    EXPECT_EQ(TViewModelPerPayV2::QuotasMadeText(0), QStringLiteral("Foram geradas 0 quotas."));
    EXPECT_EQ(TViewModelPerPayV2::QuotasMadeText(1), QStringLiteral("Foi gerada 1 quota."));
    EXPECT_EQ(TViewModelPerPayV2::QuotasMadeText(12), QStringLiteral("Foram geradas 12 quotas."));
    struct TCase {
        const char* Name;
        TPerPayBatch Batch;
        QStringList Lines;
    };
    auto batch = [](QList<TPerPayAnswer> aAnswers, QStringList aRefusals, int aMade) {
        TPerPayBatch b;
        b.Answers = std::move(aAnswers);
        b.Refusals = std::move(aRefusals);
        b.QuotasMade = aMade;
        return b;
    };
    const TCase cases[] = {
        {"a pack of two plans, each answered for its own quota",
         batch({{true, QStringLiteral("Foi gerada 1 quota."), 7}, {true, QStringLiteral("Foi gerada 1 quota."), 8}}, {}, 2),
         {QStringLiteral("Foram geradas 2 quotas.")}},
        {"one plan refused: its line, then the other's quotas",
         batch({{false, QStringLiteral("O plano não existe."), 0}, {true, QStringLiteral("Foram geradas 3 quotas."), 9}},
               {QStringLiteral("Plano X: O plano não existe.")}, 3),
         {QStringLiteral("Plano X: O plano não existe."), QStringLiteral("Foram geradas 3 quotas.")}},
        {"every plan refused: their lines only", batch({{false, QStringLiteral("Não."), 0}}, {QStringLiteral("Não.")}, -1),
         {QStringLiteral("Não.")}},
        {"no plan added (another operation): the server's text", batch({{true, QStringLiteral("Foi criada 1 quota."), 3}}, {}, -1),
         {QStringLiteral("Foi criada 1 quota.")}},
        {"a plan starting after the member's suspension: the count, then when it starts",
         batch({{true, QStringLiteral("Foi gerada 1 quota. O plano começa a 01-04-2027, no fim da suspensão do cliente."), 5}}, {}, 1),
         {QStringLiteral("Foi gerada 1 quota."), QStringLiteral("O plano começa a 01-04-2027, no fim da suspensão do cliente.")}},
        {"a pack's two plans after the suspension: the sentence once",
         batch({{true, QStringLiteral("Foi gerada 1 quota. O plano começa a 01-04-2027, no fim da suspensão do cliente."), 5},
                {true, QStringLiteral("Foram geradas 0 quotas. O plano começa a 01-04-2027, no fim da suspensão do cliente."), 6}},
               {}, 1),
         {QStringLiteral("Foi gerada 1 quota."), QStringLiteral("O plano começa a 01-04-2027, no fim da suspensão do cliente.")}},
    };
    for (const TCase& c : cases) EXPECT_EQ(TViewModelPerPayV2::AddedPlansLines(c.Batch), c.Lines) << c.Name;
    // Only a cancelled member is told so by the planner itself.
    for (const int state : {0, 1, 2, 3, 99}) EXPECT_EQ(PerPayPlan::AddPlanRefusal(state), QString()) << state;
    EXPECT_EQ(PerPayPlan::AddPlanRefusal(4), PerPayPlan::CancelledRefusal);
}

}  // namespace
