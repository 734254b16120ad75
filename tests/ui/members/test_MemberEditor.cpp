// The member editor: its rules (save checks, answers, the record that names
// the member, the status line of a history) and the editor itself against
// the stand-in server: loading, the new-member wizard and its save, the
// status changes with their popups and messages, the header's actions and
// closing.

#include "TestPaths.h"
#include "../MemberStateTestSupport.h"
#include "../SmallSendPanel.h"
#include "DataClientStandIn.h"
#include "MembersTestUtil.h"
#include "../ScreenSpies.h"
#include "TestSupport.h"

#include "DB.Client.MbrStat.h"
#include "DB.Client.Member.h"
#include "DB.Client.Prospec.h"
#include "DB.Client.StatusR.h"
#include "DB.Schema.Views.h"
#include "Frame.Contrac.SearchV2.h"
#include "Frame.Custom.h"
#include "Frame.EntDocHealthSystem.h"
#include "Frame.Entity.h"
#include "Frame.EntityDrinkMc.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.EntityRGPD.h"
#include "Frame.HeaderMemberV2.h"
#include "Frame.Ident.h"
#include "Frame.MbrStat.h"
#include "Frame.Member.CRUD.Parts.h"
#include "Frame.Member.DashboardV2.h"
#include "Frame.MemberAssocEntities.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.Navigation.h"
#include "Record.Changes.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Custom.h"
#include "ViewModel.HeaderEntity.h"
#include "ViewModel.Ident.h"
#include "Sys.RecordVersion.h"
#include "ViewModel.Member.CRUD.h"
#include "ViewModel.MemberAssocEntities.h"
#include "ViewModel.MemberDashBoardV2.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

#include <functional>
#include <memory>

using MembersTest::TOutcome;
using MembersTest::InfoText;
using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;

namespace {

// ---------------------------------------------------------------- rules

TEST(MemberEditorRules, SaveChecksBuildOneText) {
    const QString both =
        QStringLiteral("Os campos email e telemóvel não são válidos.\r\nSe não tiver, desabilite-os clicando nos botões ao lado.");
    const QString email = QStringLiteral("O campo email não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    const QString phone = QStringLiteral("O campo Telemóvel não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    const QString pay = QStringLiteral("Verifique a informação de pagamento.");
    struct TCase {
        const char* Name;
        TMemberSaveCheck Check;
        QString Expected;
    };
    // "Não tem" is the text of a field the user has switched off. It passes both checks, while an
    // empty field does not.
    const QString none = QStringLiteral("Não tem");
    const QString iban = QStringLiteral("O IBAN de PT deve ter 25 caracteres e tem 9.");
    // The check holds the e-mail, the mobile, whether the billing was opened, whether the payment
    // data is right, and a text that names the wrong field. A payment that is wrong counts only
    // once the billing was opened: the last row has both the error and its text and still gives
    // nothing. Two bad contacts share one sentence, and the payment text follows on a new line.
    const TCase cases[] = {
        {"has none for both", {none, none, false, true, {}}, QString()},
        {"valid with blanks", {QStringLiteral(" ana @ exemplo.pt "), QStringLiteral("912345678"), true, true, {}}, QString()},
        {"empty e-mail", {QString(), QStringLiteral("912345678"), false, true, {}}, email},
        {"bad mobile", {QStringLiteral("ana@exemplo.pt"), QStringLiteral("12"), false, true, {}}, phone},
        {"empty mobile", {QStringLiteral("ana@exemplo.pt"), QString(), false, true, {}}, phone},
        {"both and payment", {QStringLiteral("ana"), QStringLiteral("x"), true, false, {}}, both + QStringLiteral("\r\n") + pay},
        {"payment alone", {none, none, true, false, {}}, pay},
        {"payment with the field named", {none, none, true, false, iban}, pay + QStringLiteral("\r\n") + iban},
        {"billing never opened", {none, none, false, false, iban}, QString()},
    };
    for (const TCase& c : cases) EXPECT_EQ(MemberSaveCheckText(c.Check), c.Expected) << c.Name;
    // Blanks inside the address go as well as those around it, and so does the tab at the end.
    EXPECT_EQ(MemberEmailWithoutBlanks(QStringLiteral(" ana @exemplo .pt\t")), QStringLiteral("ana@exemplo.pt"));
}

TEST(MemberEditorRules, AnswersOfTheServer) {
    struct TCase {
        bool Success;
        const char* Message;
        const char* Empty;
        const char* Expected;
    };
    // The server's own words win when there are any. A message of only blanks or line ends counts
    // as empty: a success then shows the fallback of the caller, which may itself be empty, and a
    // failure shows the general save error.
    const TCase cases[] = {
        {true, "", "NPS enviado.", "NPS enviado."},
        {true, " \r\n", "NPS enviado.", "NPS enviado."},
        {true, "Inquérito enviado.", "NPS enviado.", "Inquérito enviado."},
        {false, "", "", "Ocorreu um erro na gravação!"},
        {false, "\t", "", "Ocorreu um erro na gravação!"},
        {false, "O cliente não existe.", "", "O cliente não existe."},
        {true, "", "", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TFrameMemberCRUD::AnswerText(c.Success, QString::fromUtf8(c.Message), QString::fromUtf8(c.Empty)),
                  QString::fromUtf8(c.Expected))
            << c.Message;
}

// A refused save reads the stored member again only when the copy edited is
// no longer the record; any other refusal keeps the edits for another try.
TEST(MemberEditorRules, ARefusedSaveReopensOnlyAnOutdatedCopy) {
    using R = TViewModelMemberCRUD::TRefusedSave;
    // Only two refusals mean that the stored record has moved on: the stale text and the
    // anonymised client. The others, an empty text included, can be put right in the form, so a
    // reload there would only throw away the user's typing.
    const std::pair<QString, R> cases[] = {
        {RecordVersion::StaleText, R::Reopen},
        {QStringLiteral("O cliente foi anonimizado; os dados pessoais não podem ser repostos."), R::Reopen},
        {QStringLiteral("O email \"a@b@x.pt\" não é válido: indique um só endereço."), R::KeepEdits},
        {QStringLiteral("Acesso negado: o seu perfil não tem acesso ao clube 2."), R::KeepEdits},
        {QStringLiteral("O registo foi alterado"), R::KeepEdits},
        {QString(), R::KeepEdits},
    };
    // The 7 stands for a member that is already stored; any id other than 0 would do for these
    // rows.
    for (const auto& [text, expected] : cases) EXPECT_EQ(TViewModelMemberCRUD::AfterRefusedSave(7, text), expected) << text.toStdString();
    // A new member has no stored copy to read.
    EXPECT_EQ(TViewModelMemberCRUD::AfterRefusedSave(0, RecordVersion::StaleText), R::KeepEdits);
    // Row 1 is the refusal for an anonymised client. With id 0 it keeps the edits as well, so the
    // missing id decides before the text does.
    EXPECT_EQ(TViewModelMemberCRUD::AfterRefusedSave(0, cases[1].first), R::KeepEdits);
}

TEST(MemberEditorRules, RecordsNameTheirMember) {
    TMember member;
    member.SetId(5);
    TMemberView view;
    view.SetId(6);
    TMemberWithTrainer trainer;
    trainer.SetMemberId(7);
    TMemberWithNutrio nutrio;
    nutrio.SetMemberId(8);
    TClub club;
    club.SetId(9);
    struct TCase {
        const char* Name;
        const TDBObject* Record;
        qint32 Expected;
    };
    // Where the id is read depends on the class of the record: a member and a view give their own
    // Id, the two lists with staff give their MemberId. The club has id 9 and still yields 0, so
    // the id of some other record is not taken for a member's.
    const TCase cases[] = {{"member", &member, 5}, {"view", &view, 6},  {"with trainer", &trainer, 7},
                           {"with nutritionist", &nutrio, 8}, {"other class", &club, 0}, {"nothing", nullptr, 0}};
    for (const TCase& c : cases) EXPECT_EQ(TFrameMemberCRUD::MemberIdOf(c.Record), c.Expected) << c.Name;
}

TEST(MemberEditorRules, StatusLineOfTheHistory) {
    // A fixed moment is passed in, so "scheduled", "until" and "since" do not depend on the day
    // the test runs.
    const TDateTime now = TDateTime::FromDate(2026, 4, 1).AddHours(10);
    const auto day = [](int m, int d) { return TDateTime::FromDate(2026, m, d); };
    struct TRow {
        int State;
        TDateTime Start;
        TDateTime End;
    };
    struct TCase {
        const char* Name;
        int Current;
        QList<TRow> Rows;
        const char* Text;
        bool Undo;
        int Future;
    };
    // A change is scheduled when its row starts after the fixed moment of 1 April: a suspension
    // from the 10th is announced, and one from 20 March to 9 April is running and shows its end.
    // The last number is the state to come, or the current one when nothing is planned. The two
    // "cancelled" histories hold the same rows in a different order and must give the same line.
    const TCase cases[] = {
        {"active", 1, {{1, day(1, 5), {}}}, "Ativo desde 05-01-2026", false, 1},
        {"cancellation scheduled", 1, {{1, day(1, 5), day(5, 1)}, {4, day(5, 1), {}}}, "Cancelamento agendado para 01-05-2026", true, 4},
        {"suspension scheduled", 1, {{1, day(1, 5), day(4, 10)}, {3, day(4, 10), day(4, 20)}, {1, day(4, 21), {}}},
         "Suspensão agendada para 10-04-2026", true, 3},
        {"suspended now", 3, {{1, day(1, 5), day(3, 20)}, {3, day(3, 20), day(4, 9)}, {1, day(4, 10), {}}},
         "Suspenso até 09-04-2026", true, 1},
        {"cancelled", 4, {{1, day(1, 5), day(3, 1)}, {4, day(3, 1), {}}}, "Cancelado desde 01-03-2026", true, 4},
        {"rows out of order", 4, {{4, day(3, 1), {}}, {1, day(1, 5), day(3, 1)}}, "Cancelado desde 01-03-2026", true, 4},
        {"no history: the status alone", 1, {}, "Ativo", false, 1},
    };
    for (const TCase& c : cases) {
        TMember m;
        m.SetMemberStatusId(c.Current);
        // The rows are owned by this vector and the member's list is given plain pointers, so the
        // vector has to live until the header has been checked.
        std::vector<std::unique_ptr<TMbrStat>> rows;
        for (const TRow& r : c.Rows) {
            rows.push_back(std::make_unique<TMbrStat>());
            rows.back()->SetMemberStatusId(r.State);
            rows.back()->SetStartStatus(r.Start);
            // An open row keeps its end unset. Setting an empty date instead would no longer be
            // the same as having no end.
            if (!r.End.IsZero()) rows.back()->SetEndStatus(r.End);
            m.MbrStatList().Add(rows.back().get());
        }
        // The editor reads the line and the scheduled change from its header.
        TViewModelHeaderEntity header;
        header.SetEntityForBinding(&m, now);
        const TEntityForBinding* line = header.EntityForBinding();
        EXPECT_EQ(line->FutureMemberStatus(), QString::fromUtf8(c.Text)) << c.Name;
        // The undo link is either this exact text or empty, so its text alone tells whether there
        // is something to undo.
        EXPECT_EQ(line->CancelFutureMemberStatus(), c.Undo ? QStringLiteral("(anular)") : QString()) << c.Name;
        EXPECT_EQ(int(line->FutureMemberStatusId()), c.Future) << c.Name;
    }
}

// ---------------------------------------------------------------- against the stand-in

struct TDestroySpy : iDestroyFrame {
    QList<QWidget*> Containers;
    void DestroyFrame(QWidget* aContainer) override { Containers << aContainer; }
};

// An open member list, as the main window is: it hears the broadcasts.
using TEditorListSpy = ScreenTest::TListSpy;

class MemberEditor : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FFirstClub.emplace();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        // The settings and the session are single objects shared by the whole program, and tests
        // here change them. Their values are kept now and put back in TearDown, so that one test
        // does not change the start of the next.
        FPenProd = settings.EnablePenProd();
        FCalendar = settings.NewCalendarEnabled();
        auto& session = TSysConnection::GetInstance();
        FDeniedRoles = session.DeniedRolesUI();
        FDeniedClubs = session.DeniedClubsUI();
    }
    void TearDown() override {
        // The editor goes first. It holds a pointer to FDestroy and a callback that writes to
        // FTitles, and both are declared after it, so they would be destroyed before it if it were
        // left to the fixture's own destructor.
        FEditor.reset();
        EXPECT_TRUE(WaitForTasks());
        FFirstClub.reset();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetEnablePenProd(FPenProd);
        settings.SetNewCalendarEnabled(FCalendar);
        auto& session = TSysConnection::GetInstance();
        session.SetDeniedRolesUI(FDeniedRoles);
        session.SetDeniedClubsUI(FDeniedClubs, 1);
        TStandInFixture::TearDown();
    }
    qint32 MemberIdOf(const char* aCode) {
        TDBClientMember client;
        const TMember* m = client.GetByCustomerCode(QString::fromLatin1(aCode), false);
        return m ? qint32(m->Id()) : 0;
    }
    // The editor for aRecord, once it has loaded.
    TFrameMemberCRUD& Open(TDBObject* aRecord) {
        // Null as aRecord opens the wizard for a new member. When an editor is already open, the
        // new one is built before the old one is destroyed, and a reference from an earlier call
        // must not be used after this.
        FEditor = std::make_unique<TFrameMemberCRUD>(nullptr, aRecord, &FDestroy, nullptr,
                                                     [this](const QString& aTitle) { FTitles << aTitle; }, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr);
        FEditor->resize(1366, 768);
        FEditor->show();
        // Two waits: first for the editor's own loading flag, then for the background tasks, among
        // them those that the sub-frames may have started.
        EXPECT_TRUE(WaitUntil([this] { return !FEditor->IsLoadingData(); }));
        EXPECT_TRUE(WaitForTasks());
        return *FEditor;
    }
    TFrameMemberCRUD& OpenMember(qint32 aId) {
        TMember record;
        // The id is enough, since the editor reads the member from the server. The record itself
        // lives only until Open returns, by which time the load has ended.
        record.SetId(aId);
        return Open(&record);
    }
    // To be called after an action that goes to the server. If the editor never stops loading, the
    // second wait is skipped and the result is false.
    bool WaitIdle() { return WaitUntil([this] { return !FEditor->IsLoadingData(); }) && WaitForTasks(); }
    // A new active member made through the editor's own save.
    static qint32 NewMember(const QString& aName) { return MemberStateTest::NewMember(aName); }
    // The first reason of a kind, as the lookup would hand it.
    static std::unique_ptr<TStatusR> Reason(TMemberStatusReason aKind) { return MemberStateTest::Reason(aKind); }
    static void Pick(TFrameMemberCRUD& aEditor, TStatusR* aReason) { MemberStateTest::Pick(aEditor, aReason); }
    int Status(TFrameMemberCRUD& aEditor) {
        const TMember* m = aEditor.ViewModel()->Member();
        // The -1 for no member cannot be mistaken for one of the states that the tests compare
        // with.
        return m ? m->MemberStatusId().ValueOrDefault() : -1;
    }
    QString StatusLine(TFrameMemberCRUD& aEditor) {
        TFrameHeaderMemberV2* h = aEditor.frmHeaderEntity();
        return h ? h->lblStatus->text() : QString();
    }
    // Answers the open question with its first button.
    bool Confirm(TFrameMemberCRUD& aEditor, const QString& aTitle) {
        if (!aEditor.IsQuestionOpen()) return false;
        // Starts from whichever dialog is found first and then prefers a visible one with the
        // expected title, because dialogs answered earlier may still exist as hidden children.
        TFrameMyDialog* d = aEditor.findChild<TFrameMyDialog*>(QString(), Qt::FindChildrenRecursively);
        const QList<TFrameMyDialog*> dialogs = aEditor.findChildren<TFrameMyDialog*>();
        for (TFrameMyDialog* candidate : dialogs)
            if (candidate->isVisible() && candidate->Title() == aTitle) d = candidate;
        // A question with a different title is not answered. The false makes the test fail at the
        // call, before the wrong action could be confirmed.
        if (!d || d->Title() != aTitle) return false;
        d->btn1->click();
        return true;
    }
    std::unique_ptr<TFrameMemberCRUD> FEditor;
    TDestroySpy FDestroy;
    QStringList FTitles;
    std::optional<MembersTest::TFirstCompanyAndClub> FFirstClub;
    bool FPenProd = false;
    bool FCalendar = false;
    QString FDeniedRoles;
    QString FDeniedClubs;
};

TEST_F(MemberEditor, AMemberWithTrainerOpensItsMemberOnQuotas) {
    const qint32 id = MemberIdOf("S00001");
    // This kind of record names its member in MemberId, not in its own id, and the editor must
    // open that member.
    TMemberWithTrainer record;
    record.SetMemberId(id);
    TFrameMemberCRUD& e = Open(&record);
    ASSERT_NE(e.ViewModel()->Member(), nullptr);
    EXPECT_EQ(e.MemberId(), id);
    EXPECT_EQ(e.tcClient()->currentIndex(), int(TFrameMemberCRUD::tiAgreement));
    // The documents tab belongs to the wizard alone; for a stored member it is hidden.
    EXPECT_FALSE(e.tcClient()->isTabVisible(TFrameMemberCRUD::tiEntDoc));
    EXPECT_TRUE(e.tcClient()->tabBar()->isVisibleTo(&e));
    EXPECT_FALSE(e.IsWizard());
    EXPECT_TRUE(e.tcClient()->isEnabled());
    // Filling the fields with loaded data must not count as an edit, or the save button would be
    // on before the user has done anything.
    EXPECT_FALSE(e.HasUserChanges());
    EXPECT_FALSE(e.frmMenuOptions()->btnSave->isEnabled());
    ASSERT_FALSE(FTitles.isEmpty());
    // The tab's title is the header's code line.
    EXPECT_EQ(FTitles.last(), QStringLiteral("Cód.: S00001"));
    EXPECT_EQ(FTitles.last(), e.frmHeaderEntity()->lblCustomCod->text());

    // The frames shown with the member, and the lazy ones on their tab's
    // first selection.
    EXPECT_TRUE(e.IsSubFrameLoaded(TFrameMemberCRUD::sfCustom));
    EXPECT_TRUE(e.IsSubFrameLoaded(TFrameMemberCRUD::sfPerPay));
    // (the access users' tab, the program's own frame, stands for the lazy ones)
    EXPECT_FALSE(e.IsSubFrameLoaded(TFrameMemberCRUD::sfUserX));
    ASSERT_NE(e.SubFrame(TFrameMemberCRUD::sfUserX), nullptr);
    // A frame that is not installed is replaced by a placeholder. The cast giving null shows that
    // the real frame sits in the slot although it has not been loaded yet.
    EXPECT_EQ(dynamic_cast<TMemberSubFramePlaceholder*>(e.SubFrame(TFrameMemberCRUD::sfUserX)), nullptr);
    e.tcClient()->setCurrentIndex(TFrameMemberCRUD::tiCard);
    EXPECT_TRUE(e.IsSubFrameLoaded(TFrameMemberCRUD::sfUserX));
    // Leaves the tab and comes back: the frame must still count as loaded.
    e.tcClient()->setCurrentIndex(TFrameMemberCRUD::tiAgreement);
    e.tcClient()->setCurrentIndex(TFrameMemberCRUD::tiCard);
    EXPECT_TRUE(e.IsSubFrameLoaded(TFrameMemberCRUD::sfUserX));
    ASSERT_TRUE(WaitForTasks());
    // The members' own frames fill their slots and show the member.
    TMember* member = e.ViewModel()->Member();
    auto* code = dynamic_cast<TFrameCustom*>(e.SubFrame(TFrameMemberCRUD::sfCustom));
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->edCustomCod()->text(), QStringLiteral("S00001"));
    // The import of a prospect is offered only while the member is new.
    EXPECT_TRUE(code->btnConvertProspect()->isHidden());
    ASSERT_NE(dynamic_cast<TFrameEntDocHealthSystem*>(e.SubFrame(TFrameMemberCRUD::sfEntDocHealthSystem)), nullptr);
    EXPECT_TRUE(e.IsSubFrameLoaded(TFrameMemberCRUD::sfEntDocHealthSystem));
    auto* cards = dynamic_cast<TFrameIdent*>(e.SubFrame(TFrameMemberCRUD::sfIdent));
    ASSERT_NE(cards, nullptr);
    // The pointers are compared, not the contents: the sub-frame must work on the very member of
    // the editor, so that what is edited there goes with the editor's save.
    EXPECT_EQ(cards->ViewModel()->Entity(), member);
    auto* staff = dynamic_cast<TFrameMemberAssocEntities*>(e.SubFrame(TFrameMemberCRUD::sfMemberAssocEntities));
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(staff->ViewModel()->Member(), member);
    auto* first = dynamic_cast<TFrameMbrStat*>(e.SubFrame(TFrameMemberCRUD::sfMbrStat));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isHidden());  // only a new member is subscribed
    auto* activity = dynamic_cast<TFrameMemberDashboardV2*>(e.SubFrame(TFrameMemberCRUD::sfDashboard));
    ASSERT_NE(activity, nullptr);
    // The activity frame is there from the start but loads only when its tab is first selected;
    // just after that it already knows the member's id and code.
    EXPECT_FALSE(e.IsSubFrameLoaded(TFrameMemberCRUD::sfDashboard));
    e.tcClient()->setCurrentIndex(TFrameMemberCRUD::tiDashboard);
    EXPECT_TRUE(e.IsSubFrameLoaded(TFrameMemberCRUD::sfDashboard));
    EXPECT_EQ(activity->ViewModel()->Member().Id, id);
    EXPECT_EQ(activity->ViewModel()->Member().CustomCod, QStringLiteral("S00001"));
    e.tcClient()->setCurrentIndex(TFrameMemberCRUD::tiAgreement);
    // The member header names the member.
    TFrameHeaderMemberV2* header = e.frmHeaderEntity();
    EXPECT_EQ(header->EntityID(), member);
    EXPECT_TRUE(header->lblCustomCod->text().contains(QStringLiteral("S00001")));
    EXPECT_FALSE(header->lblName->text().isEmpty());
    EXPECT_TRUE(header->isVisibleTo(&e));
    // The contracts and consent tabs are the members' own frames.
    EXPECT_NE(dynamic_cast<TFrameEntityRGPD*>(e.SubFrame(TFrameMemberCRUD::sfEntityRGPD)), nullptr);
    ASSERT_NE(dynamic_cast<TFrameContracSearchV2*>(e.SubFrame(TFrameMemberCRUD::sfContracts)), nullptr);
    EXPECT_FALSE(e.IsSubFrameLoaded(TFrameMemberCRUD::sfContracts));
    e.tcClient()->setCurrentIndex(TFrameMemberCRUD::tiContract);
    EXPECT_TRUE(e.IsSubFrameLoaded(TFrameMemberCRUD::sfContracts));
    e.tcClient()->setCurrentIndex(TFrameMemberCRUD::tiAgreement);

    // An edit enables the save; the refresh of another member's tab does not.
    e.Update(TStateObj::Modified);
    EXPECT_TRUE(e.HasUserChanges());
    EXPECT_TRUE(e.frmMenuOptions()->btnSave->isEnabled());
}

TEST_F(MemberEditor, PendingProductsShowTheirCountInTheErrorColour) {
    // Switched on before the editor opens, so that the tab is already wanted when the member is
    // loaded. TearDown puts the old value back.
    TSysVarSettingsVantor::GetInstance().SetEnablePenProd(true);
    TFrameMemberCRUD& withPending = OpenMember(MemberIdOf("S00001"));
    ASSERT_TRUE(withPending.tcClient()->isTabVisible(TFrameMemberCRUD::tiPenProd));
    EXPECT_EQ(withPending.tcClient()->tabText(TFrameMemberCRUD::tiPenProd),
              QStringLiteral("Pendente (%1)").arg(withPending.ViewModel()->PenProdCount()));
    // Without this the title check above would also pass with a count of 0.
    EXPECT_GT(withPending.ViewModel()->PenProdCount(), 0);
    // The expected colour comes from the same setting with a fallback, so the test holds for a
    // style that changes the colour.
    EXPECT_EQ(withPending.tcClient()->tabBar()->tabTextColor(TFrameMemberCRUD::tiPenProd),
              TAppStyle::SettingColor(QStringLiteral("FormFontErrorColor"), QColor(0xC7, 0x00, 0x39)));

    // Opening the second editor destroys the first, so withPending must not be touched from here
    // on.
    TFrameMemberCRUD& without = OpenMember(NewMember(QStringLiteral("Sem Pendentes")));
    EXPECT_EQ(without.ViewModel()->PenProdCount(), 0);
    // With nothing pending the title is the plain plural, without a number in brackets.
    EXPECT_EQ(without.tcClient()->tabText(TFrameMemberCRUD::tiPenProd), QStringLiteral("Pendentes"));
}

TEST_F(MemberEditor, AMemberThatDoesNotExistStopsTheLoadWithAMessage) {
    TFrameMemberCRUD& e = OpenMember(987654);
    EXPECT_EQ(e.ViewModel()->Member(), nullptr);
    // With no member loaded the editor reports id 0, the same as for a new one. What tells the two
    // apart is that Member() is null here.
    EXPECT_EQ(e.MemberId(), 0);
    EXPECT_TRUE(e.IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_FALSE(e.IsLoadingData());
    EXPECT_FALSE(e.tcClient()->isEnabled());  // nothing to edit
    // Nothing of the header or the option bar acts on a member that is not there.
    e.btnCanceledClick();
    e.SaveOption();
    EXPECT_FALSE(e.gplChangeStatus()->IsOpen());
    EXPECT_FALSE(e.IsLoadingData());
}

TEST_F(MemberEditor, NewMemberRunsTheWizardAndItsSaveSubscribes) {
    TEditorListSpy list;
    list.show();
    // A null record is what starts the wizard.
    TFrameMemberCRUD& e = Open(nullptr);
    ASSERT_NE(e.ViewModel()->Member(), nullptr);
    EXPECT_TRUE(e.IsWizard());
    EXPECT_EQ(e.tcClient()->currentIndex(), int(TFrameMemberCRUD::tiEntity));
    // The tabs are collected by index, so the comparison fails for a missing step as well as for a
    // tab too many.
    QList<int> visible;
    for (int i = 0; i < e.tcClient()->count(); ++i)
        if (e.tcClient()->isTabVisible(i)) visible << i;
    EXPECT_EQ(visible, (QList<int>{TFrameMemberCRUD::tiEntity, TFrameMemberCRUD::tiCard, TFrameMemberCRUD::tiFinancial,
                                   TFrameMemberCRUD::tiEntDoc}));
    EXPECT_EQ(e.StateObj(), TStateObj::New);
    // A new member counts as changed from the start, so closing or saving treats it as unsaved
    // work even before a field is filled.
    EXPECT_TRUE(e.HasUserChanges());
    // The personal step checks its own fields before it is left.
    e.NextOption();
    EXPECT_EQ(e.tcClient()->currentIndex(), int(TFrameMemberCRUD::tiEntity));
    EXPECT_EQ(e.frmNavigation()->PositionValue(), 0);
    EXPECT_EQ(e.frmMenuOptions()->Position(), 0);
    EXPECT_EQ(InfoText(e), QStringLiteral("Os campos email e telemóvel não são válidos.\r\nSe não tiver, desabilite-os clicando nos botões ao lado."));
    e.AutoHideDialog();
    // The fields are set on the member itself. The pointer is good until the save, which replaces
    // the member by the one read back.
    TMember* m = e.ViewModel()->Member();
    m->SetName(QStringLiteral("Marta Nova Sócia"));
    m->SetEmail(QStringLiteral("marta.nova@exemplo.pt"));
    m->SetCellPhone(QStringLiteral("912345679"));
    e.NextOption();
    EXPECT_EQ(e.tcClient()->currentIndex(), int(TFrameMemberCRUD::tiCard));
    // From the card step, two moves pass the financial step and end at the documents, the fourth
    // step, which is position 3 counted from 0.
    e.NextOption();
    e.NextOption();
    EXPECT_EQ(e.tcClient()->currentIndex(), int(TFrameMemberCRUD::tiEntDoc));
    EXPECT_EQ(e.frmNavigation()->PositionValue(), 3);
    EXPECT_EQ(e.frmMenuOptions()->Position(), 3);
    e.NextOption();  // past the last step: stays
    EXPECT_EQ(e.tcClient()->currentIndex(), int(TFrameMemberCRUD::tiEntDoc));
    e.BackOption();
    EXPECT_EQ(e.tcClient()->currentIndex(), int(TFrameMemberCRUD::tiFinancial));

    // The real first-registration and customer-code frames: the date and
    // lead source picked are what the subscription gets; without a
    // prospect list installed the import says so.
    auto* first = dynamic_cast<TFrameMbrStat*>(e.SubFrame(TFrameMemberCRUD::sfMbrStat));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isHidden());
    EXPECT_EQ(first->deDate()->date(), QDate::currentDate());
    // Three days back and not today: the field starts on today, so a date that was not taken over
    // would show up when the stored history row is compared.
    const QDate subscribed = QDate::currentDate().addDays(-3);
    first->deDate()->setDate(subscribed);
    auto source = Reason(TMemberStatusReason::msrLeadingSource);
    TSearchedObject picked;
    // The picked object is only pointed to, so the reason stays owned by the test.
    picked.Object = source.get();
    first->SearchObject(picked);
    EXPECT_EQ(first->GetStatusRId(), int(source->Id()));
    auto* code = dynamic_cast<TFrameCustom*>(e.SubFrame(TFrameMemberCRUD::sfCustom));
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(code->btnConvertProspect()->isHidden());
    // Without the program's picker (put back after: the suites after this one need it).
    struct TKeep {
        // The installed factory is read when the object is made, which is before it is replaced
        // below. The destructor puts it back even when an ASSERT leaves the test early.
        TFrameMemberCRUD::TProspectPickerFactory Installed = TFrameMemberCRUD::ProspectPickerFactory();
        ~TKeep() { TFrameMemberCRUD::SetProspectPickerFactory(Installed); }
    } keep;
    TFrameMemberCRUD::SetProspectPickerFactory(nullptr);
    code->btnConvertProspect()->click();
    EXPECT_EQ(InfoText(e), QStringLiteral("A pesquisa de prospects não está disponível."));
    e.AutoHideDialog();

    // An empty e-mail is refused with its sentence, on the step that holds
    // it: the tab, the step bar and the option bar of that step.
    m->SetEmail(QString());
    e.SaveOption();
    EXPECT_EQ(InfoText(e), QStringLiteral("O campo email não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado."));
    // Still 0, so nothing was sent to the server.
    EXPECT_EQ(e.MemberId(), 0);
    EXPECT_EQ(e.tcClient()->currentIndex(), int(TFrameMemberCRUD::tiEntity));
    EXPECT_EQ(e.frmNavigation()->PositionValue(), 0);
    EXPECT_EQ(e.frmMenuOptions()->Position(), 0);

    // The e-mail kept is the one checked.
    e.AutoHideDialog();
    m->SetEmail(QStringLiteral(" marta.nova @exemplo.pt"));
    e.SaveOption();
    // Read straight after the call and before any wait, since the form has to be closed to input
    // as soon as the save starts.
    EXPECT_FALSE(e.gplBackground()->isEnabled());  // the form waits for the save
    EXPECT_TRUE(e.IsLoadingData());
    ASSERT_TRUE(WaitIdle());
    // An ASSERT, because what follows reads the member that the save brought back.
    ASSERT_NE(e.MemberId(), 0);
    EXPECT_EQ(e.ViewModel()->Member()->Email().ValueOrDefault(), QStringLiteral("marta.nova@exemplo.pt"));
    EXPECT_FALSE(e.IsWizard());
    EXPECT_EQ(e.tcClient()->currentIndex(), int(TFrameMemberCRUD::tiAgreement));
    EXPECT_FALSE(e.tcClient()->isTabVisible(TFrameMemberCRUD::tiEntDoc));
    EXPECT_TRUE(e.tcClient()->isTabVisible(TFrameMemberCRUD::tiDashboard));
    EXPECT_FALSE(e.HasUserChanges());
    EXPECT_EQ(Status(e), 1);  // subscribed: active
    // Exactly one notice, an Add that carries the new id, so an open list can show the member
    // without being loaded again.
    ASSERT_EQ(list.Notices.size(), 1);
    EXPECT_EQ(list.Notices[0].Type, TSearchType::Entity);
    EXPECT_EQ(list.Notices[0].Id, e.MemberId());
    EXPECT_EQ(list.Notices[0].Table, QStringLiteral("TMemberView"));
    EXPECT_EQ(list.Notices[0].Update, TSearchUpdateType::Add);
    EXPECT_TRUE(first->isHidden());
    EXPECT_TRUE(code->btnConvertProspect()->isHidden());
    {
        TDBClientMbrStat states;
        const auto rows = states.GetAllStatus(e.MemberId(), false);
        ASSERT_TRUE(rows);
        ASSERT_FALSE(rows->IsEmpty());
        // The first row of the history starts on the date picked in the first-registration frame,
        // which is three days ago.
        EXPECT_EQ(rows->At(0)->StartStatus().Date(), subscribed);
    }

    // An existing member save-updates and tells no list.
    const qint32 id = e.MemberId();
    e.ViewModel()->Member()->SetName2(QStringLiteral("Marta"));
    // The name is set on the record and not typed into a field, so the test itself reports the
    // edit to the editor.
    e.Update(TStateObj::Modified);
    e.SaveOption();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(e.MemberId(), id);
    // Still the one notice from the subscription.
    EXPECT_EQ(list.Notices.size(), 1);
    TDBClientMember client;
    // Read through a separate client, so the check is on what the server stored and not on what
    // the editor shows.
    const TMember* stored = client.Get(id, false);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Name2().ValueOrDefault(), QStringLiteral("Marta"));
}

// The sales area's list as the editor sees it: it asks to be shown when
// refreshed and hands over what the test picks.
class TFakeProspectPicker : public QLabel, public iProspectPicker {
public:
    // The owner becomes the Qt parent, which deletes the picker with it; the test's pointer is
    // only good while the editor lives. The two callbacks are the editor's: one takes the record
    // picked, the other opens the popup.
    TFakeProspectPicker(QWidget* aOwner, std::function<void(TDBObject*)> aPicked, std::function<void()> aShow)
        : QLabel(QStringLiteral("prospects"), aOwner), Picked(std::move(aPicked)), Show(std::move(aShow)) {}
    QWidget* PickerWidget() override { return this; }
    void RefreshPicker() override {
        // The count lets a test tell a refresh from a new picker. Calling Show from here means the
        // popup opens because the list asks for it, not because the button was clicked.
        ++Refreshes;
        Show();
    }
    std::function<void(TDBObject*)> Picked;
    std::function<void()> Show;
    int Refreshes = 0;
};

TEST_F(MemberEditor, AWonProspectPickedFillsTheNewMember) {
    int made = 0;
    TFakeProspectPicker* picker = nullptr;
    // Read before the fake is installed, so that the reset object below has the real factory to
    // put back.
    const TFrameMemberCRUD::TProspectPickerFactory installed = TFrameMemberCRUD::ProspectPickerFactory();
    TFrameMemberCRUD::SetProspectPickerFactory(
        [&](QWidget* aOwner, std::function<void(TDBObject*)> aPicked, std::function<void()> aShow) -> iProspectPicker* {
            // The factory writes to locals of this test, so it must be gone before they are. The
            // reset object is declared after them and is destroyed first, which takes the factory
            // out in time.
            ++made;
            picker = new TFakeProspectPicker(aOwner, std::move(aPicked), std::move(aShow));
            return picker;
        });
    // The program's picker back for the suites after this one.
    struct TReset {
        TFrameMemberCRUD::TProspectPickerFactory Installed;
        ~TReset() { TFrameMemberCRUD::SetProspectPickerFactory(Installed); }
    } reset{installed};

    TDBClientProspec prospects;
    const TDBList<TSortBy> noSort;
    const qint32 all = -9999999;
    const auto found = prospects.GetAllByGenericFilter(QStringLiteral("Vera"), 1, all, all, all, all, all, all, all, true, 10, 0,
                                                       noSort, 0, TDateTime(), TDateTime());
    const TProspec* vera =
        DCTest::FindIf(found.get(), [](const TProspec& p) { return p.Name() == QStringLiteral("Vera Lúcia Moreira"); });
    ASSERT_NE(vera, nullptr);

    TFrameMemberCRUD& e = Open(nullptr);
    auto* code = dynamic_cast<TFrameCustom*>(e.SubFrame(TFrameMemberCRUD::sfCustom));
    ASSERT_NE(code, nullptr);
    code->btnConvertProspect()->click();
    ASSERT_NE(picker, nullptr);
    // The name is given by the editor, as the fake sets none itself.
    EXPECT_EQ(picker->objectName(), QStringLiteral("ffrmProspecSearchMbr"));
    EXPECT_EQ(picker->Refreshes, 1);
    ASSERT_NE(e.gplSelectProspect(), nullptr);
    EXPECT_TRUE(e.gplSelectProspect()->IsOpen());
    EXPECT_TRUE(e.gplSelectProspect()->isAncestorOf(picker));

    // Closed and asked again: the same list, loaded again.
    e.btnSelectProspectCloseClick();
    EXPECT_FALSE(e.gplSelectProspect()->IsOpen());
    code->btnConvertProspect()->click();
    // The picker was made once and refreshed twice: the editor keeps it when the popup closes.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(picker->Refreshes, 2);

    // Something that is not a prospect view changes nothing.
    TProspec raw;
    raw.SetId(vera->Id());
    picker->Picked(&raw);
    EXPECT_FALSE(e.gplSelectProspect()->IsOpen());
    EXPECT_TRUE(e.ViewModel()->Member()->Name().isEmpty());

    // A prospect gone meanwhile: its error, the list closed, nothing copied.
    code->btnConvertProspect()->click();
    TProspecView gone;
    // An id that is not in the data, as if the prospect had been deleted after the list was
    // loaded.
    gone.SetId(987654321);
    picker->Picked(&gone);
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(e.IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_FALSE(e.gplSelectProspect()->IsOpen());
    // The busy cursor has to end on the failed path as well, not only after a copy.
    EXPECT_FALSE(e.IsCursorRunning());
    EXPECT_TRUE(e.ViewModel()->Member()->Name().isEmpty());
    EXPECT_EQ(e.ViewModel()->ProspecId(), 0);
    e.AutoHideDialog();

    code->btnConvertProspect()->click();
    TProspecView chosen;
    // Only the id is set. The name and the tax number checked below therefore come from the server
    // and not from the record picked.
    chosen.SetId(vera->Id());
    picker->Picked(&chosen);
    ASSERT_TRUE(WaitIdle());
    const TMember* m = e.ViewModel()->Member();
    EXPECT_EQ(m->Name(), QStringLiteral("Vera Lúcia Moreira"));
    EXPECT_EQ(m->TaxPayerNumber().ValueOrDefault(), QStringLiteral("256789010"));
    EXPECT_EQ(e.ViewModel()->ProspecId(), qint32(vera->Id()));
    // The copy fills the form but stores nothing: the member has no id and is still new, and its
    // save is what will subscribe it.
    EXPECT_EQ(e.MemberId(), 0);
    EXPECT_EQ(e.StateObj(), TStateObj::New);
    EXPECT_FALSE(e.gplSelectProspect()->IsOpen());
    EXPECT_FALSE(e.IsCursorRunning());
    // The source of the prospect is the first registration's reason.
    auto* first = dynamic_cast<TFrameMbrStat*>(e.SubFrame(TFrameMemberCRUD::sfMbrStat));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetStatusRId(), e.ViewModel()->GetStatusRId());
    // The comparison above would also hold with both at 0, so the reason must be a real one too.
    EXPECT_GT(first->GetStatusRId(), 0);
    // The code frame names the prospect instead of offering the import again.
    EXPECT_FALSE(code->lblFromProspecId()->isHidden());
    EXPECT_EQ(code->lblFromProspecId()->text(), QStringLiteral("Convertido do Prospect: %1").arg(vera->Id()));
    EXPECT_TRUE(code->btnConvertProspect()->isHidden());
}

TEST_F(MemberEditor, SaveNeedsTheClubAndTheRole) {
    TFrameMemberCRUD& e = OpenMember(MemberIdOf("S00002"));
    auto& session = TSysConnection::GetInstance();
    // Denied roles and denied clubs are texts of entries written as # followed by the number and a
    // semicolon. With role 51 denied and no club denied, the save stops at the role.
    session.SetDeniedRolesUI(QStringLiteral("#51;"));
    e.SaveOption();
    EXPECT_EQ(InfoText(e), QStringLiteral("Utilizador sem permissões para esta operação."));
    const qint64 club = e.ViewModel()->Member()->ClubId()->Id();
    // The role is still denied here, yet the message is the one for the club, so the club is
    // checked before the role.
    session.SetDeniedClubsUI(QStringLiteral("#%1;").arg(club), 1);
    e.SaveOption();
    EXPECT_EQ(InfoText(e), QStringLiteral("Utilizador sem permissões (clube) para esta operação"));
    EXPECT_FALSE(e.IsLoadingData());
}

TEST_F(MemberEditor, CancelUndoSuspendAndReEnrolAgainstTheServer) {
    TEditorListSpy list;
    list.show();
    // A member of its own, so that the history read at the end holds only what this test did.
    const qint32 id = NewMember(QStringLiteral("Rui Estados"));
    TFrameMemberCRUD& e = OpenMember(id);
    ASSERT_EQ(Status(e), 1);
    // The three reasons are owned here for the whole test, because they are handed to the editor
    // as plain pointers.
    auto cancelReason = Reason(TMemberStatusReason::msrCancelationReason);
    auto source = Reason(TMemberStatusReason::msrLeadingSource);
    auto pause = Reason(TMemberStatusReason::msrStandByReason);

    // Cancel "na totalidade": the date of the edit is not sent. The header's
    // state menu runs the editor's action.
    e.frmHeaderEntity()->btnCanceled->click();
    ASSERT_TRUE(e.gplChangeStatus()->IsOpen());
    EXPECT_EQ(e.lblChangeStatusTitle()->text(), QStringLiteral("Cancelar a inscrição a partir de"));
    EXPECT_EQ(e.lblStatusRId()->text(), QStringLiteral("Motivo de cancelamento"));
    EXPECT_TRUE(e.rbCancelContractFrom()->isChecked());
    EXPECT_EQ(e.btnOption2()->text(), QStringLiteral("Não, voltar atrás"));
    // Confirming without a reason is refused, and the popup stays open so that the user can go on
    // from there.
    e.btnConfirmChangeStatusClick();
    EXPECT_EQ(InfoText(e), QStringLiteral("Insira o motivo de cancelamento."));
    EXPECT_TRUE(e.gplChangeStatus()->IsOpen());
    // A date 40 days ahead is set on purpose before choosing the cancellation in full. If it were
    // sent, the cancellation would only be scheduled and the status would stay 1; the 4 below
    // shows that it was not.
    e.dteChangeStatus()->setDate(QDate::currentDate().addDays(40));
    e.rbCancelContractNow()->setChecked(true);
    EXPECT_FALSE(e.dteChangeStatus()->isEnabled());
    Pick(e, cancelReason.get());
    e.btnConfirmChangeStatusClick();
    // The popup closes at once, before the server has answered. The message about the result comes
    // after the wait.
    EXPECT_FALSE(e.gplChangeStatus()->IsOpen());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Status(e), 4);  // in effect today
    EXPECT_EQ(StatusLine(e), QStringLiteral("Cancelado desde %1").arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))));
    EXPECT_TRUE(e.IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithTextLarge));
    EXPECT_EQ(e.lblBaseSaveOkWithTextLarge()->text(), QStringLiteral("Cancelamento efetuado"));
    ASSERT_FALSE(list.Notices.isEmpty());
    EXPECT_EQ(list.Notices.last().Update, TSearchUpdateType::Update);
    // The change is stored by its own request and followed by a reload, so nothing is left for the
    // save button.
    EXPECT_FALSE(e.HasUserChanges());

    // What a cancelled member is refused, in the popup's words.
    e.AutoHideDialog();
    e.btnCanceledClick();
    EXPECT_EQ(InfoText(e), QStringLiteral("O cliente já se encontra cancelado."));
    e.btnStandByClick();
    EXPECT_EQ(InfoText(e), QStringLiteral("O cliente está cancelado. Não é possível aplicar uma suspensão."));

    // Undo the cancellation: the header's "(anular)".
    QLabel* undo = e.frmHeaderEntity()->lblCancelFutureStatus;
    ASSERT_EQ(undo->text(), QStringLiteral("(anular)"));
    // The undo link is a label and not a button, so it has no click() to call. The test sends it a
    // mouse release directly, and sendEvent returns after it has been handled.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), undo->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(undo, &release);
    ASSERT_TRUE(Confirm(e, QStringLiteral("Anular cancelamento")));
    ASSERT_TRUE(WaitIdle());
    // With the cancellation undone the member is active again, without a re-enrolment.
    EXPECT_EQ(Status(e), 1);
    EXPECT_EQ(e.lblBaseSaveOkWithTextLarge()->text(), QStringLiteral("Cancelamento anulado com sucesso"));
    EXPECT_TRUE(e.lblBaseSaveOkWithTextLargeDetail()->text().startsWith(
        QStringLiteral("Agora já pode adicionar os planos pretendidos à ficha de cliente.")));
    e.AutoHideDialog();

    // A suspension asks for the dates first, then an end not before the
    // start, then the reason.
    e.btnStandByClick();
    ASSERT_TRUE(e.gplChangeStatusToStandBy()->IsOpen());
    EXPECT_TRUE(TFrameMemberCRUD::IsEmptyDate(e.dtpStartToSuspense()));
    EXPECT_TRUE(TFrameMemberCRUD::IsEmptyDate(e.dtpEndToSuspense()));
    e.btnConfirmChangeStatusToStandByClick();
    EXPECT_EQ(InfoText(e), QStringLiteral("Selecione as datas a utilizar na operação."));
    // The end lies five days before the start. The reason is missing too, but the dates are
    // checked first, so the message is about them.
    e.dtpStartToSuspense()->setDate(QDate::currentDate().addDays(10));
    e.dtpEndToSuspense()->setDate(QDate::currentDate().addDays(5));
    e.btnConfirmChangeStatusToStandByClick();
    EXPECT_EQ(InfoText(e), QStringLiteral("A data de fim da suspensão não pode ser anterior à data de início."));
    e.dtpEndToSuspense()->setDate(QDate::currentDate().addDays(20));
    e.btnConfirmChangeStatusToStandByClick();
    EXPECT_EQ(InfoText(e), QStringLiteral("Selecione o motivo da suspensão."));
    Pick(e, pause.get());
    e.btnConfirmChangeStatusToStandByClick();
    ASSERT_TRUE(WaitIdle());
    // The suspension starts in ten days, so the member is still active today and only the future
    // state of the header is 3.
    EXPECT_EQ(Status(e), 1);
    EXPECT_EQ(e.frmHeaderEntity()->GetFutureMemberStatus(), 3);
    EXPECT_EQ(StatusLine(e),
              QStringLiteral("Suspensão agendada para %1").arg(QDate::currentDate().addDays(10).toString(QStringLiteral("dd-MM-yyyy"))));

    // A scheduled suspension stops the cancel and a second suspension.
    e.AutoHideDialog();
    e.btnCanceledClick();
    EXPECT_EQ(InfoText(e),
              QStringLiteral("O cliente tem uma suspensão agendada. Para cancelar a inscrição, anule o agendamento da suspensão."));
    e.btnStandByClick();
    EXPECT_EQ(InfoText(e), QStringLiteral("O cliente já tem uma suspensão agendada."));
    // The same action undoes a suspension or a cancellation. It goes by what is scheduled, and the
    // title of the question tells which one it is.
    e.lblCancelFutureStatusClick();
    ASSERT_TRUE(Confirm(e, QStringLiteral("Anular suspensão")));
    ASSERT_TRUE(WaitIdle());
    // A future state equal to the present one means that nothing is scheduled any more.
    EXPECT_EQ(e.frmHeaderEntity()->GetFutureMemberStatus(), 1);

    // A scheduled cancellation stops a suspension.
    e.AutoHideDialog();
    e.btnCanceledClick();
    Pick(e, cancelReason.get());
    // The popup opens again with "from a date" chosen, so this time the date is sent: the status
    // stays 1 and the future state becomes 4.
    e.dteChangeStatus()->setDate(QDate::currentDate().addDays(30));
    e.btnConfirmChangeStatusClick();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Status(e), 1);
    EXPECT_EQ(e.frmHeaderEntity()->GetFutureMemberStatus(), 4);
    e.AutoHideDialog();
    e.btnStandByClick();
    EXPECT_EQ(InfoText(e), QStringLiteral("O cliente tem um cancelamento agendado. Para suspender, anule o agendamento do cancelamento."));
    e.lblCancelFutureStatusClick();
    ASSERT_TRUE(Confirm(e, QStringLiteral("Anular cancelamento")));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(e.frmHeaderEntity()->GetFutureMemberStatus(), 1);

    // Suspended now: the cancel names the suspension.
    e.AutoHideDialog();
    e.btnStandByClick();
    // With today as the start the suspension takes effect at once and the status itself becomes 3.
    e.dtpStartToSuspense()->setDate(QDate::currentDate());
    e.dtpEndToSuspense()->setDate(QDate::currentDate().addDays(7));
    Pick(e, pause.get());
    e.btnConfirmChangeStatusToStandByClick();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Status(e), 3);
    e.AutoHideDialog();
    e.btnCanceledClick();
    EXPECT_EQ(InfoText(e), QStringLiteral("O cliente está suspenso. Para cancelar a inscrição, anule a suspensão."));
    // A suspended member is not re-enrolled either: the way back to active is to undo the
    // suspension.
    e.btnPaidClick();
    EXPECT_EQ(InfoText(e), QStringLiteral("O cliente está suspenso. Para voltar ao estado ativo, anule a suspensão."));
    e.lblCancelFutureStatusClick();
    ASSERT_TRUE(Confirm(e, QStringLiteral("Anular suspensão")));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Status(e), 1);

    // Re-enrolment: the second button confirms.
    e.AutoHideDialog();
    e.btnCanceledClick();
    Pick(e, cancelReason.get());
    // The date is left as the popup set it, and the status of 4 that follows shows that this
    // cancels from today.
    e.btnConfirmChangeStatusClick();
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(Status(e), 4);
    e.AutoHideDialog();
    e.btnPaidClick();
    ASSERT_TRUE(e.gplChangeStatus()->IsOpen());
    EXPECT_EQ(e.lblChangeStatusTitle()->text(), QStringLiteral("Reinscrever cliente a partir de"));
    // Cancelling and re-enrolling share one popup. For the re-enrolment the choice and the first
    // button are hidden, and the second button, which steps back when cancelling, becomes the one
    // that confirms.
    EXPECT_FALSE(e.rbCancelContractNow()->isVisibleTo(e.gplChangeStatus()));
    EXPECT_FALSE(e.btnConfirmChangeStatus()->isVisibleTo(e.gplChangeStatus()));
    EXPECT_EQ(e.btnOption2()->text(), QStringLiteral("Confirmar"));
    e.btnOption2Click();
    EXPECT_EQ(InfoText(e), QStringLiteral("Insira a fonte de angatiação."));
    Pick(e, source.get());
    e.btnOption2Click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Status(e), 1);
    EXPECT_EQ(e.lblBaseSaveOkWithTextLarge()->text(), QStringLiteral("Reinscrição efetuada com sucesso"));

    // Every change left its rows on the server.
    TDBClientMbrStat states;
    const auto rows = states.GetAllStatus(id, false);
    ASSERT_TRUE(rows);
    QList<int> kinds;
    for (const TMbrStat* r : *rows) kinds << r->MemberStatusId();
    // Three rows remain: the subscription, the last cancellation and the re-enrolment. The
    // cancellations and suspensions that were undone along the way are no longer in the history.
    EXPECT_EQ(kinds, (QList<int>{1, 4, 1}));
}

TEST_F(MemberEditor, TheServerRefusesWhatThePopupsRefuse) {
    const qint32 id = NewMember(QStringLiteral("Teresa Servidor"));
    const TDateTime today = TDateTime::Today();
    TDBClientMember client;
    // These calls go to the server without the editor, so its popups cannot have stopped them
    // first. A null Message means that only the success is checked, and Column is the status
    // stored after the step.
    struct TStep {
        const char* Name;
        std::function<std::unique_ptr<TSysResponseTest>()> Call;
        bool Success;
        const char* Message;  // the refusal's text
        int Column;           // the member's status after it
    };
    // The steps build on each other. A cancellation in 30 days leaves the status at 1 but blocks a
    // suspension; cancelling at once then replaces the planned one and gives 4, and the undo leads
    // back to 1. The refused steps must leave the status as it was before them.
    const TStep steps[] = {
        {"end before start", [&] { return client.StandBy(id, today.AddDays(5), today.AddDays(2), 0); }, false,
         "A data de fim da suspensão não pode ser anterior à data de início.", 1},
        {"no dates", [&] { return client.StandBy(id, TDateTime(), TDateTime(), 0); }, false,
         "Selecione as datas a utilizar na operação.", 1},
        {"cancel later", [&] { return client.Cancel(id, today.AddDays(30), 0); }, true, nullptr, 1},
        {"suspend with a cancellation scheduled", [&] { return client.StandBy(id, today, today.AddDays(5), 0); }, false,
         "O cliente tem um cancelamento agendado. Para suspender, anule o agendamento do cancelamento.", 1},
        {"cancel now replaces it", [&] { return client.Cancel(id, TDateTime(), 0); }, true, nullptr, 4},
        {"undo", [&] { return client.RevertCancel(id); }, true, nullptr, 1},
        {"suspend now", [&] { return client.StandBy(id, today, today.AddDays(5), 0); }, true, nullptr, 3},
        {"cancel a suspended member", [&] { return client.Cancel(id, TDateTime(), 0); }, false,
         "O cliente está suspenso. Para cancelar a inscrição, anule a suspensão.", 3},
        {"re-enrol a suspended member", [&] { return client.Enable(id, TDateTime(), 0); }, false,
         "O cliente está suspenso. Para voltar ao estado ativo, anule a suspensão.", 3},
        {"end the suspension", [&] { return client.RemoveStandBy(id); }, true, nullptr, 1},
        {"re-enrol an active member", [&] { return client.Enable(id, TDateTime(), 0); }, false, "O cliente já se encontra ativo.", 1},
        {"undo what is not there", [&] { return client.RevertCancel(id); }, false, "O cliente não está cancelado.", 1},
    };
    for (const TStep& s : steps) {
        const auto answer = s.Call();
        ASSERT_TRUE(answer) << s.Name;
        EXPECT_EQ(answer->Success(), s.Success) << s.Name << ": " << answer->MessageX().toStdString();
        if (s.Message) {
            EXPECT_EQ(answer->MessageX(), QString::fromUtf8(s.Message)) << s.Name;
        }
        TDBClientMember reader;
        // The status is read again after each step, refused ones included, so a refusal that still
        // changed something would be noticed.
        const TMember* m = reader.Get(id, false);
        ASSERT_NE(m, nullptr) << s.Name;
        EXPECT_EQ(m->MemberStatusId().ValueOrDefault(), s.Column) << s.Name;
    }
}

TEST_F(MemberEditor, StatusActionsNeedTheirRoles) {
    TFrameMemberCRUD& e = OpenMember(NewMember(QStringLiteral("Ana Papéis")));
    // The denied role stops the cancellation, while the suspension asks for a different one and
    // still opens its popup.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#53;"));
    e.btnCanceledClick();
    EXPECT_EQ(InfoText(e), QStringLiteral("Utilizador sem permissões para esta operação."));
    EXPECT_FALSE(e.gplChangeStatus()->IsOpen());
    e.AutoHideDialog();
    e.btnStandByClick();  // role 51 only
    EXPECT_TRUE(e.gplChangeStatusToStandBy()->IsOpen());
}

TEST_F(MemberEditor, HeaderActions) {
    TFrameMemberCRUD& e = OpenMember(MemberIdOf("S00002"));
    auto& session = TSysConnection::GetInstance();
    // Denies the role that the SMS option asks for. The push option below still opens, so it does
    // not depend on this role.
    session.SetDeniedRolesUI(QStringLiteral("#801;"));
    // The header's add options run the editor's actions.
    e.frmHeaderEntity()->lbiNewSMS->click();
    EXPECT_EQ(InfoText(e), QStringLiteral("Utilizador sem permissões para esta operação."));
    EXPECT_FALSE(e.gplPlaceholder()->IsOpen());
    {
        // The messaging area's panel over the editor, with the member as its one recipient.
        TSmallSendPanelScope smallPanel;
        e.frmHeaderEntity()->lbiNewPush->click();  // the club is enough
        auto* mailing = e.findChild<QWidget*>(QStringLiteral("gplSendMailing"));
        ASSERT_NE(mailing, nullptr);
        EXPECT_TRUE(mailing->isVisible());
        EXPECT_FALSE(e.gplPlaceholder()->IsOpen());
        auto* panel = mailing->findChild<TSendMailingPanel*>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->MailingType(), 3);
        // One recipient, the member of the editor, so a message started here cannot go to the
        // selection of some list.
        ASSERT_EQ(panel->Recipients().size(), 1);
        EXPECT_EQ(panel->Recipients().first().Code, QStringLiteral("S00002"));
        panel->btnSendMailingClose->click();
        EXPECT_FALSE(mailing->isVisible());
    }

    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(false);
    // With the calendar switched off the action does nothing: no popup, and the filter is not even
    // filled in.
    e.lbiNewEventClick();
    EXPECT_FALSE(e.gplPlaceholder()->IsOpen());
    EXPECT_TRUE(e.CalendarFilter().StartDate.IsZero());
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(true);
    e.lbiNewTaskXClick();
    // The member's agenda opens over the editor (the classes area's maker);
    // without it, a placeholder naming the agenda.
    if (TFrameMemberCRUD::HasCalendarMaker()) {
        // The agenda is made by another area, so the test finds its parts by object name and not
        // through the editor's own methods.
        auto* agenda = e.findChild<QWidget*>(QStringLiteral("gplCalendar"));
        ASSERT_NE(agenda, nullptr);
        EXPECT_TRUE(agenda->isVisible());
        auto* title = agenda->findChild<QLabel*>(QStringLiteral("lblCalendarTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->text().contains(e.ViewModel()->Member()->Name()));
        // A longer wait than usual, because the agenda loads its own data and must have finished
        // before it is closed.
        ASSERT_TRUE(WaitForTasks(20000));
        agenda->findChild<QAbstractButton*>(QStringLiteral("btnCloseCalendar"))->click();
        EXPECT_FALSE(agenda->isVisible());
    } else {
        EXPECT_TRUE(e.gplPlaceholder()->IsOpen());
    }
    const TFrameFilterParams& p = e.CalendarFilter();
    // The filter covers a whole week. Qt counts Monday as day 1, and six days later is the Sunday.
    EXPECT_EQ(p.StartDate.Date().dayOfWeek(), 1);
    EXPECT_EQ(p.EndDate.Date(), p.StartDate.Date().addDays(6));
    EXPECT_EQ(p.EventStatusId, TFrameFilterParams::AllId);
    EXPECT_EQ(p.EventStatusDescription, QStringLiteral("Todos"));
    EXPECT_EQ(p.CalendarViewId, 1);
    EXPECT_TRUE(p.CalendarShowGroupClasses);

    // The survey goes to the member; the server's word is shown.
    e.lbiSendNPSClick();
    ASSERT_TRUE(Confirm(e, QStringLiteral("Enviar questionário NPS (APP)")));
    ASSERT_TRUE(WaitIdle());
    // Only that something is shown is checked: the wording is the server's and may differ.
    EXPECT_FALSE(InfoText(e).isEmpty());

    // No card reader configured: the card message, two lines.
    e.AutoHideDialog();
    e.btnReadCCClick();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(InfoText(e), QStringLiteral("Não foi possível ler o cartão.\r\nVerifique as ligações do leitor e a posição do cartão."));
    // A card that could not be read leaves the member as it was, so there is nothing to save.
    EXPECT_FALSE(e.HasUserChanges());

    // A file link that is no web address is not opened.
    e.AutoHideDialog();
    // A well-formed link with another scheme must be turned down with a message instead of being
    // handed to the system.
    e.ViewModel()->Member()->SetFileLink(QStringLiteral("file:///etc/passwd"));
    e.btnFileLinkClick();
    EXPECT_EQ(InfoText(e), QStringLiteral("O link indicado não é um endereço http ou https válido."));
}

// The card reader is the fake program: the member takes the card's data,
// the record counts as changed, and the PIN sent is the setting's default.
TEST_F(MemberEditor, ACardReadFillsTheMemberAndMarksItChanged) {
    // The folder and the files in it are removed when the object goes out of scope at the end of
    // the test.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString data = dir.filePath(QStringLiteral("cc.txt"));
    const QString picture = dir.filePath(QStringLiteral("cc.jpg"));
    const QString record = dir.filePath(QStringLiteral("record.txt"));
    {
        // The block closes the file at its end, so the text is completely written before the fake
        // reader opens it.
        QFile f(data);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("MARIA DA CONCEIÇÃO SOUSA\r\n213456788\r\n12345678 9 ZX1\r\n17 4 2031\r\nF\r\n3 11 1985\r\n"
                               "RUA DO SALITRE, 112 2 ESQ\r\nLISBOA\r\n1250-199 LISBOA\r\n")
                    .toUtf8());
        QImage image(200, 240, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(picture, "JPG"));
    }
    // The fake reader is a program of its own, so it learns through the environment where its
    // input lies and where to record how it was called.
    qputenv("FAKE_CIDLET_RECORD", record.toLocal8Bit());
    qputenv("FAKE_CIDLET_DATA", data.toLocal8Bit());
    qputenv("FAKE_CIDLET_PICTURE", picture.toLocal8Bit());
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString section = settings.ModuleSection();
    // The reader now set is kept so that it can be put back at the end, since the settings are
    // shared with the tests that follow.
    const QString before = settings.GetValue(section, QStringLiteral("CitizenCardReader"), QString());
    settings.SetValue(section, QStringLiteral("CitizenCardReader"), QStringLiteral(VANTOR_FAKE_CIDLET));

    TFrameMemberCRUD& e = OpenMember(NewMember(QStringLiteral("Leitura Cartão")));
    ASSERT_FALSE(e.HasUserChanges());
    e.btnReadCCClick();
    // The form is closed to input while the card is read, so nothing typed meanwhile can mix with
    // the data that the card fills in.
    EXPECT_FALSE(e.gplBackground()->isEnabled());
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(e.gplBackground()->isEnabled());
    // The card gives the name in capitals and the member gets it with only the first letter of
    // each word in upper case, "Da" included.
    EXPECT_EQ(e.ViewModel()->Member()->Name(), QStringLiteral("Maria Da Conceição Sousa"));
    EXPECT_TRUE(e.HasUserChanges());
    EXPECT_TRUE(e.frmMenuOptions()->btnSave->isEnabled());
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("pin:8492"));

    settings.SetValue(section, QStringLiteral("CitizenCardReader"), before);
    for (const char* v : {"FAKE_CIDLET_RECORD", "FAKE_CIDLET_DATA", "FAKE_CIDLET_PICTURE"}) qunsetenv(v);
}

// Another screen changed the member's state: the open editor reads it
// again on the tab the user is on, never over unsaved edits; a change of
// another member reads nothing.
TEST_F(MemberEditor, AStateChangedElsewhereIsReadAgainButNeverOverUnsavedEdits) {
    const qint32 id = NewMember(QStringLiteral("Rita Outro Ecrã"));
    TFrameMemberCRUD& e = OpenMember(id);
    ASSERT_EQ(Status(e), 1);
    e.tcClient()->setCurrentIndex(TFrameMemberCRUD::tiEntity);
    // The sender of the announcement. It is an object other than the editor, so the change counts
    // as made on another screen.
    const QObject elsewhere;
    const TMember* shown = e.ViewModel()->Member();

    // An id that is not the member's. The checks come straight after, as the announcement that
    // does count, further down, starts the load before it returns.
    TRecordChanges::Announce(TRecordChangeKind::MemberState, &elsewhere, {id + 100000});
    EXPECT_FALSE(e.IsLoadingData()) << "another member's change";
    EXPECT_EQ(e.ViewModel()->Member(), shown);

    auto reason = Reason(TMemberStatusReason::msrCancelationReason);
    // Cancelled directly on the server, so the editor cannot know of it until the change is
    // announced.
    ASSERT_TRUE(TDBClientMember().Cancel(id, TDateTime(), qint32(reason->Id()))->Success());
    TRecordChanges::Announce(TRecordChangeKind::MemberState, &elsewhere, {id});
    EXPECT_TRUE(e.IsLoadingData());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Status(e), 4);
    EXPECT_NE(e.ViewModel()->Member(), shown) << "read again";
    EXPECT_EQ(e.tcClient()->currentIndex(), int(TFrameMemberCRUD::tiEntity)) << "the tab the user is on stays";
    EXPECT_FALSE(e.HasUserChanges());

    // An edit not saved yet: the change elsewhere does not replace it; the save reads the member then.
    QTest::keyClicks(e.frmEntity()->edName(), QStringLiteral(" Lopes"));
    ASSERT_TRUE(e.HasUserChanges());
    shown = e.ViewModel()->Member();
    // The server now has the member active again while the editor still shows it cancelled, with a
    // name that is not saved.
    ASSERT_TRUE(TDBClientMember().RevertCancel(id)->Success());
    TRecordChanges::Announce(TRecordChangeKind::MemberState, &elsewhere, {id});
    ASSERT_TRUE(WaitIdle());
    // The same object with the typed name: the announcement was heard, but the unsaved edit kept
    // the reload away.
    EXPECT_EQ(e.ViewModel()->Member(), shown);
    EXPECT_EQ(e.ViewModel()->Member()->Name(), QStringLiteral("Rita Outro Ecrã Lopes"));
    EXPECT_TRUE(e.HasUserChanges());
    // The save sends the name and then reads the member back, so the state changed elsewhere
    // arrives with it: the name is kept and the status is 1 again.
    e.SaveOption();
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(e.HasUserChanges()) << InfoText(e).toStdString();
    EXPECT_EQ(Status(e), 1);
    EXPECT_EQ(e.ViewModel()->Member()->Name(), QStringLiteral("Rita Outro Ecrã Lopes"));
}

TEST_F(MemberEditor, ClosingWaitsForTheSaveAndReloadAsksFirst) {
    TFrameMemberCRUD& e = OpenMember(MemberIdOf("S00002"));
    // Marks the member as edited without changing a field, which is enough for the reload to ask
    // before it throws edits away.
    e.Update(TStateObj::Modified);
    e.ReloadMemberData();
    EXPECT_TRUE(e.IsQuestionOpen());  // edits would be lost
    EXPECT_FALSE(e.IsLoadingData());

    e.SaveOption();
    // An ASSERT, because the refusal to close below means something only while the save is still
    // running.
    ASSERT_TRUE(e.IsTaskRunning());
    e.CloseFrame();
    // The close is turned down with a message instead of being put off: after the save it has to
    // be asked for again, and only then is the container given up.
    EXPECT_TRUE(FDestroy.Containers.isEmpty());
    EXPECT_FALSE(InfoText(e).isEmpty());
    ASSERT_TRUE(WaitIdle());
    e.CloseFrame();
    EXPECT_EQ(FDestroy.Containers.size(), 1);
}

}  // namespace

// The drink-machine tab: shown where the server keeps the machine's
// settings; the profile picked goes with the member's save.
TEST_F(MemberEditor, DrinkMachineProfileIsSavedWithTheMember) {
    const qint32 id = MemberIdOf("S00003");
    TFrameMemberCRUD& e = OpenMember(id);
    ASSERT_NE(e.ViewModel()->Member(), nullptr);
    EXPECT_EQ(e.tcClient()->tabText(TFrameMemberCRUD::tiDrinkMc), QStringLiteral("Controlo de Bebidas"));
    EXPECT_TRUE(e.tcClient()->isTabVisible(TFrameMemberCRUD::tiDrinkMc)) << "the demo keeps the SrcQuiv section";
    auto* panel = e.findChild<TFrameEntityDrinkMc*>();
    ASSERT_TRUE(panel);
    // Takes the newest profile stored rather than a fixed id. On an empty table the result
    // converts to 0, and the ASSERT stops the test there.
    const qint64 profileId = Scalar(QStringLiteral("SELECT MAX(\"Id\") FROM \"DrinkMc\"")).toLongLong();
    ASSERT_GT(profileId, 0);
    TDrinkMc profile;
    profile.SetId(profileId);
    // Read from the table, so the button can be compared with the stored text.
    profile.SetDescription(Scalar(QStringLiteral("SELECT \"Description\" FROM \"DrinkMc\" WHERE \"Id\" = ?"), {profileId}).toString());
    TSearchedObject picked;
    // The panel gets a plain pointer to a local, which stays alive until the end of the test and
    // so past the save.
    picked.Object = &profile;
    panel->SearchObject(picked);
    EXPECT_EQ(panel->frmSmallSearchDrinkMc.Button->btnObjctId->text(), profile.Description());
    EXPECT_TRUE(e.HasUserChanges());
    EXPECT_TRUE(e.frmMenuOptions()->btnSave->isEnabled());
    e.SaveOption();
    ASSERT_TRUE(WaitIdle());
    // Read straight from the member's row in the database: the profile went with the editor's
    // ordinary save and needed no request from the test.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"DrinkMcId\" FROM \"Entity\" WHERE \"Id\" = ?"), {id}).toLongLong(), profileId);
    // The link may be null when the member has no profile. It then counts as 0, so the test
    // reports a difference instead of crashing.
    EXPECT_EQ(e.ViewModel()->Member()->DrinkMcId() ? e.ViewModel()->Member()->DrinkMcId()->Id() : 0, profileId);
}
