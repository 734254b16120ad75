// The header's state menu: what each action does for each state and
// scheduled change (the view model's table), and a pending member's menu
// in the member editor the program builds, against the stand-in: told why
// it is not active yet, suspended (back to pending, as the popup says and
// the header shows), the suspension undone, then cancelled.

#include "../MemberStateTestSupport.h"
#include "../ScreenStandIn.h"
#include "MembersTestUtil.h"

#include "Record.Changes.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Member.CRUD.h"

#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using MembersTest::InfoText;
using MembersTest::WaitForTasks;
using MemberStateTest::Idle;
using A = TMemberStatusAction;
using K = TMemberStatusStep::TKind;

TEST(MemberStatusMenu, EachActionForEachStateAndScheduledChange) {
    const QString pending = QStringLiteral("O cliente está pendente: passa a ativo quando a primeira quota do plano estiver paga.");
    struct TCase {
        A Action;
        int Status, Scheduled;
        K Kind;
        const char* Text;
    };
    const TCase cases[] = {
        // Re-enrol.
        {A::ReEnrol, 4, 4, K::OpenReEnrol, ""},
        {A::ReEnrol, 0, 0, K::OpenReEnrol, ""},
        {A::ReEnrol, 1, 1, K::Refuse, "O cliente já se encontra ativo."},
        {A::ReEnrol, 3, 1, K::Refuse, "O cliente está suspenso. Para voltar ao estado ativo, anule a suspensão."},
        // Cancel: a pending member as an active one.
        {A::Cancel, 1, 1, K::OpenCancel, ""},
        {A::Cancel, 2, 2, K::OpenCancel, ""},
        {A::Cancel, 1, 4, K::OpenCancel, ""},
        {A::Cancel, 2, 3, K::Refuse, "O cliente tem uma suspensão agendada. Para cancelar a inscrição, anule o agendamento da suspensão."},
        {A::Cancel, 3, 1, K::Refuse, "O cliente está suspenso. Para cancelar a inscrição, anule a suspensão."},
        {A::Cancel, 4, 4, K::Refuse, "O cliente já se encontra cancelado."},
        // Suspend.
        {A::StandBy, 1, 1, K::OpenStandBy, ""},
        {A::StandBy, 2, 2, K::OpenStandBy, ""},
        {A::StandBy, 0, 0, K::OpenStandBy, ""},
        {A::StandBy, 2, 3, K::Refuse, "O cliente já tem uma suspensão agendada."},
        {A::StandBy, 1, 4, K::Refuse, "O cliente tem um cancelamento agendado. Para suspender, anule o agendamento do cancelamento."},
        {A::StandBy, 3, 1, K::Refuse, "O cliente já se encontra suspenso."},
        {A::StandBy, 4, 4, K::Refuse, "O cliente está cancelado. Não é possível aplicar uma suspensão."},
        // Undo.
        {A::Undo, 3, 1, K::UndoStandBy, ""},
        {A::Undo, 2, 3, K::UndoStandBy, ""},
        {A::Undo, 1, 4, K::UndoCancel, ""},
        {A::Undo, 4, 4, K::UndoCancel, ""},
        {A::Undo, 2, 2, K::Refuse, "O cliente não tem nenhuma suspensão ou cancelamento por anular."},
        // A staff record has no registration.
        {A::StandBy, 99, 99, K::Refuse, "Este registo é de um funcionário: não tem inscrição para alterar."},
    };
    for (const TCase& c : cases) {
        const TMemberStatusStep step = TViewModelMemberCRUD::StatusStep(c.Action, c.Status, c.Scheduled);
        EXPECT_EQ(step.Kind, c.Kind) << int(c.Action) << " " << c.Status << "/" << c.Scheduled;
        EXPECT_EQ(step.Text, QString::fromUtf8(c.Text)) << int(c.Action) << " " << c.Status << "/" << c.Scheduled;
    }
    EXPECT_EQ(TViewModelMemberCRUD::StatusStep(A::ReEnrol, 2, 2).Text, pending);
}

class MemberStateMenu : public ScreenTest::TScreenStandIn {
protected:
    void SetUp() override {
        TScreenStandIn::SetUp();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        FClub = settings.ClubId();
        FCompany = settings.CompanyId();
        settings.SetCompanyId(1);
        settings.SetClubId(1);
    }
    void TearDown() override {
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetClubId(FClub);
        settings.SetCompanyId(FCompany);
        TScreenStandIn::TearDown();
    }
    // A new member with the first club's free plan, saved as the new-member wizard saves it.
    static qint32 NewMemberWithPlan(const QString& aName) {
        return MemberStateTest::NewMember(aName, Scalar(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'LIVRE-1'")).toLongLong());
    }
    TFrameMemberCRUD* Editor(qint32 aId) {
        TMember record;
        record.SetId(aId);
        TScreenArgs args;
        args.SetRecord(&record);
        auto* e = OpenScreen<TFrameMemberCRUD>("TFrameMemberCRUD", TScreenHost{}, args, QSize(1366, 768));
        EXPECT_TRUE(e && Idle(*e));
        return e;
    }
    int FClub = 0, FCompany = 0;
};

TEST_F(MemberStateMenu, APendingMemberIsToldWhyNotActiveSuspendedRestoredAndCancelled) {
    const qint32 id = NewMemberWithPlan(QStringLiteral("Pendente Do Menu"));
    ASSERT_GT(id, 0);
    TFrameMemberCRUD* e = Editor(id);
    ASSERT_NE(e, nullptr);
    TFrameHeaderMemberV2* header = e->frmHeaderEntity();
    EXPECT_EQ(header->StateCaption(), QStringLiteral("Pendente"));

    // "Ativo": the first quota does that.
    header->btnPaid->click();
    EXPECT_EQ(InfoText(*e), QStringLiteral("O cliente está pendente: passa a ativo quando a primeira quota do plano estiver paga."));
    EXPECT_FALSE(e->gplChangeStatus()->IsOpen());
    e->AutoHideDialog();

    // "Suspenso" from today: the popup, then the server.
    MemberStateTest::Suspend(*e, QDate::currentDate(), QDate::currentDate().addDays(6));
    EXPECT_EQ(e->ViewModel()->Member()->MemberStatusId().ValueOrDefault(), 3);
    EXPECT_EQ(header->StateCaption(), QStringLiteral("Suspenso"));
    e->AutoHideDialog();

    // "(anular)": pending again.
    MemberStateTest::Undo(*e, QStringLiteral("Anular suspensão"));
    EXPECT_EQ(e->ViewModel()->Member()->MemberStatusId().ValueOrDefault(), 2);
    EXPECT_EQ(header->StateCaption(), QStringLiteral("Pendente"));
    e->AutoHideDialog();

    // "Cancelado" in full.
    MemberStateTest::CancelInFull(*e);
    EXPECT_EQ(e->ViewModel()->Member()->MemberStatusId().ValueOrDefault(), 4);
    EXPECT_EQ(header->StateCaption(), QStringLiteral("Cancelado"));
}

// The member stays open while its first quota is paid at the till: the
// till's announcement of the sale makes the header "Ativo", as the server
// made the member.
TEST_F(MemberStateMenu, AnOpenPendingMemberShowsActiveOnceTheTillPaysItsFirstQuota) {
    const QString name = QStringLiteral("Pendente Paga Ao Balcao");
    const qint32 id = NewMemberWithPlan(name);
    ASSERT_GT(id, 0);
    TFrameMemberCRUD* e = Editor(id);
    ASSERT_NE(e, nullptr);
    TFrameHeaderMemberV2* header = e->frmHeaderEntity();
    ASSERT_EQ(header->StateCaption(), QStringLiteral("Pendente"));

    const qint64 sale = MemberStateTest::PayFirstQuota(id, name, QStringLiteral("{00000000-0000-4000-8000-000000991148}"), &Scalar);
    ASSERT_GT(sale, 0);
    ASSERT_EQ(Scalar(QStringLiteral("SELECT \"MemberStatusId\" FROM \"Member\" WHERE \"Id\" = ?"), {id}).toInt(), 1);
    QObject till;  // the sale's view model, as the till announces its documents
    TRecordChanges::Announce(TRecordChangeKind::Document, &till, {id}, {sale});
    ASSERT_TRUE(FrameworkTest::WaitUntil([header] { return header->StateCaption() == QStringLiteral("Ativo"); }, 20000))
        << header->StateCaption().toStdString();
    ASSERT_TRUE(Idle(*e));
    EXPECT_EQ(e->ViewModel()->Member()->MemberStatusId().ValueOrDefault(), 1);
}

// The suspension popup names the state the member returns to, as her
// history holds it: a pending member back to "Pendente", an active one to
// "Ativo". Suspended from today, the pending member's header shows the
// suspension and its end, with "(anular)"; suspended from a later day, the
// suspension scheduled.
TEST_F(MemberStateMenu, APendingMembersSuspensionReturnsHerToPendingAndTheHeaderShowsIt) {
    const qint32 pending = NewMemberWithPlan(QStringLiteral("Pendente Suspensa"));
    const qint32 active = MemberStateTest::NewMember(QStringLiteral("Ativa Suspensa"));
    ASSERT_GT(pending, 0);
    ASSERT_GT(active, 0);
    const QString hint = QStringLiteral("O estado do/a cliente irá passar para o estado Suspenso e voltará, automaticamente, ao estado %1 no final "
                                        "da suspensão.");
    const struct {
        qint32 Member;
        const char* State;
    } cases[] = {{pending, "Pendente"}, {active, "Ativo"}};
    for (const auto& c : cases) {
        TFrameMemberCRUD* e = Editor(c.Member);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->frmHeaderEntity()->StateCaption(), QString::fromUtf8(c.State));
        e->frmHeaderEntity()->btnStandBy->click();
        ASSERT_TRUE(e->gplChangeStatusToStandBy()->IsOpen()) << c.State;
        EXPECT_EQ(e->lblStandByHint()->text(), hint.arg(QString::fromUtf8(c.State)));
        e->AutoHideDialog();
        e->gplChangeStatusToStandBy()->Close();
    }

    TFrameMemberCRUD* e = Editor(pending);
    ASSERT_NE(e, nullptr);
    TFrameHeaderMemberV2* header = e->frmHeaderEntity();
    const QDate today = QDate::currentDate();
    const auto day = [](const QDate& aDay) { return aDay.toString(QStringLiteral("dd-MM-yyyy")); };
    MemberStateTest::Suspend(*e, today, today.addDays(6));
    EXPECT_EQ(header->StateCaption(), QStringLiteral("Suspenso"));
    EXPECT_EQ(header->lblStatus->text(), QStringLiteral("Suspenso até %1").arg(day(today.addDays(6))));
    EXPECT_EQ(header->lblCancelFutureStatus->text(), QStringLiteral("(anular)"));
    e->AutoHideDialog();
    MemberStateTest::Undo(*e, QStringLiteral("Anular suspensão"));
    ASSERT_EQ(header->StateCaption(), QStringLiteral("Pendente"));
    e->AutoHideDialog();

    MemberStateTest::Suspend(*e, today.addDays(3), today.addDays(10));
    EXPECT_EQ(header->StateCaption(), QStringLiteral("Pendente"));
    EXPECT_EQ(header->lblStatus->text(), QStringLiteral("Suspensão agendada para %1").arg(day(today.addDays(3))));
    EXPECT_EQ(header->lblCancelFutureStatus->text(), QStringLiteral("(anular)"));
}

}  // namespace

namespace {

// A member's plans follow her state, as the dialogs promise: cancelled "na
// totalidade" from the header, her plan ends with its pending quota and the
// editor says so; "(anular)" brings both back and says so; a suspension over
// her quota suspends it, and its undo makes it pending again.
TEST_F(MemberStateMenu, JourneyPlansAndQuotasFollowTheCancellationTheSuspensionAndTheirUndo) {
    const qint32 id = NewMemberWithPlan(QStringLiteral("Plano Segue O Estado"));
    ASSERT_GT(id, 0);
    const auto count = [id](const char* aSql) { return Scalar(QString::fromUtf8(aSql), {id}).toLongLong(); };
    const char* running = "SELECT COUNT(*) FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND COALESCE(\"Canceled\", 0) = 0";
    const char* pending = "SELECT COUNT(*) FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" = 0";
    const char* suspended = "SELECT COUNT(*) FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PPStateId\" = 2";
    ASSERT_EQ(count(running), 1);
    ASSERT_EQ(count(pending), 1);
    TFrameMemberCRUD* e = Editor(id);
    ASSERT_NE(e, nullptr);
    TFrameHeaderMemberV2* header = e->frmHeaderEntity();

    MemberStateTest::CancelInFull(*e);
    EXPECT_EQ(header->StateCaption(), QStringLiteral("Cancelado"));
    ASSERT_TRUE(e->IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithTextLarge));
    EXPECT_EQ(e->lblBaseSaveOkWithTextLarge()->text(), QStringLiteral("Cancelamento efetuado"));
    EXPECT_TRUE(e->lblBaseSaveOkWithTextLargeDetail()->text().endsWith(QStringLiteral("Foi cancelado 1 plano e eliminada 1 quota.")))
        << e->lblBaseSaveOkWithTextLargeDetail()->text().toStdString();
    EXPECT_EQ(count(running), 0);
    EXPECT_EQ(count(pending), 0);
    e->AutoHideDialog();

    MemberStateTest::Undo(*e, QStringLiteral("Anular cancelamento"));
    EXPECT_EQ(header->StateCaption(), QStringLiteral("Pendente"));
    EXPECT_EQ(e->lblBaseSaveOkWithTextLarge()->text(), QStringLiteral("Cancelamento anulado com sucesso"));
    EXPECT_EQ(e->lblBaseSaveOkWithTextLargeDetail()->text(), QStringLiteral("Foi reposto 1 plano e 1 quota."));
    EXPECT_EQ(count(running), 1);
    EXPECT_EQ(count(pending), 1);
    e->AutoHideDialog();

    // The quota begins today: a suspension from today over its month holds it.
    const QDate today = QDate::currentDate();
    MemberStateTest::Suspend(*e, today, today.addMonths(1));
    EXPECT_TRUE(InfoText(*e).contains(QStringLiteral("Foi suspensa 1 quota pendente: "))) << InfoText(*e).toStdString();
    EXPECT_EQ(count(suspended), 1);
    EXPECT_EQ(count(pending), 0);
    e->AutoHideDialog();
    MemberStateTest::Undo(*e, QStringLiteral("Anular suspensão"));
    EXPECT_EQ(InfoText(*e), QStringLiteral("Suspensão anulada. Voltou a ficar pendente 1 quota."));
    EXPECT_EQ(count(suspended), 0);
    EXPECT_EQ(count(pending), 1);
}

}  // namespace
