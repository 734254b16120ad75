// The login-users panel: its rules by kind of person, the permission tests,
// the rows and their buttons, adding, sending again, looking at and
// deleting logins against the stand-in, the pending logins of a new person,
// and the permissions popup.

#include "StaffTestSupport.h"

#include "Frame.DeniedRoleUI.h"
#include "Frame.MyDialog.h"
#include "Frame.UserX.CRUD.h"
#include "Frame.UserX.h"
#include "Rest.Connection.h"
#include "Server.Service.h"
#include "Sys.RecordVersion.h"
#include "Sys.SignIn.h"
#include "Sys.VarPermissions.h"
#include "Ui.Widgets.h"
#include "ViewModel.DeniedRoleUI.h"
#include "ViewModel.UserX.CRUD.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

using StaffTest::TActingAs;
using StaffTest::TDenying;
using StaffTest::WaitForTasks;
using VM = TViewModelUserXCRUD;
using K = TViewModelUserXCRUD::TPersonKind;

TEST(UserXRules, KindsDecideTheEditPermissionThePermissionsButtonAndTheRoleDefault) {
    TTrainer trainer;
    TTrainer head;
    head.SetManager(1);
    TManager manager;
    TNutrio nutrio;
    TStaff staff;
    TMember member;
    TSaleMan sale;
    TEnterpr company;
    const struct {
        const TEntity* Person;
        K Kind;
        quint16 Permission;
        bool Permissions;
        std::optional<QString> Default;
    } cases[] = {
        {&trainer, K::Trainer, 201, true, TSysVarPermissions::DeniedRoleUITrainer()},
        {&head, K::Trainer, 201, true, TSysVarPermissions::DeniedRoleUITrainerManager()},
        {&manager, K::Manager, 401, true, QString()},
        {&nutrio, K::Nutrio, 301, true, TSysVarPermissions::DeniedRoleUINutrio()},
        {&staff, K::Staff, 251, false, std::nullopt},
        {&member, K::Member, 51, false, std::nullopt},
        {&sale, K::SaleMan, 351, true, TSysVarPermissions::DeniedRoleUISaleman()},
        {&company, K::Enterpr, 0, false, std::nullopt},
        {nullptr, K::None, 0, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        EXPECT_EQ(VM::KindOf(c.Person), c.Kind);
        EXPECT_EQ(VM::EditPermissionOf(c.Kind), c.Permission);
        if (c.Kind != K::None) {
            EXPECT_EQ(VM::ShowsPermissions(c.Kind), c.Permissions);
        }
        EXPECT_EQ(VM::RoleDefault(c.Person), c.Default);
    }
}

TEST(UserXRules, RefusalTextsAndTheListKeptWhenEveryBoxIsTicked) {
    EXPECT_EQ(VM::SaveErrorText(QStringLiteral("Este email já está em uso (violation of PRIMARY or UNIQUE KEY constraint).")), VM::EmailTaken);
    // The store's own words are not the ones the panel looks for.
    EXPECT_EQ(VM::SaveErrorText(QStringLiteral("violation of UNIQUE KEY constraint")), QStringLiteral("violation of UNIQUE KEY constraint"));
    EXPECT_EQ(VM::DeleteErrorText(QStringLiteral("Em uso (Violation Of FOREIGN KEY constraint on table \"ULogin\")")), VM::LoginUsed);
    EXPECT_EQ(VM::DeleteErrorText(QStringLiteral("O registo já não existe.")), QStringLiteral("O registo já não existe."));
    EXPECT_EQ(VM::ShownRefusal(QString()), VM::SaveError);
    EXPECT_EQ(VM::DeniedRolesToSave(K::SaleMan, QString()), QStringLiteral("#401;"));
    EXPECT_EQ(VM::DeniedRolesToSave(K::Trainer, QString()), QStringLiteral("#401;"));
    EXPECT_EQ(VM::DeniedRolesToSave(K::Manager, QString()), QString());
    EXPECT_EQ(VM::DeniedRolesToSave(K::Nutrio, QStringLiteral("#50;")), QStringLiteral("#50;"));
}

class UserXPanel : public StaffTest::TStaffStandIn {
protected:
    // The panel as a host builds it, showing a saved person read the way a host's job does.
    std::unique_ptr<TFrameUserXCRUD> Panel(TEntity* aPerson) {
        auto panel = std::make_unique<TFrameUserXCRUD>(nullptr, nullptr);
        panel->resize(900, 500);
        panel->LoadData(aPerson);
        if (aPerson && aPerson->Id() != 0) {
            const TFrameUserXCRUD::TShow show = panel->LoadDataWork()(qint32(aPerson->Id()));
            EXPECT_TRUE(show().isEmpty());
        } else {
            panel->RefreshFrame();
        }
        panel->show();
        return panel;
    }
    static TFrameUserX* Row(const TFrameUserXCRUD& aPanel, const QString& aEmail) {
        for (TFrameUserX* r : aPanel.Rows())
            if (r->lblUserEmail->text() == aEmail) return r;
        return nullptr;
    }
    static QString Info(const TFrameUserXCRUD& aPanel) {
        return aPanel.IsPopupOpen(TfrFrame::TBasePopup::Info) ? aPanel.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo() : QString();
    }
    // The notice or the error open over the panel.
    static QString Shown(const TFrameUserXCRUD& aPanel) {
        if (aPanel.IsPopupOpen(TfrFrame::TBasePopup::Error)) return aPanel.Dialog(TfrFrame::TBasePopup::Error)->MessageInfo();
        return Info(aPanel);
    }
    static void Add(TFrameUserXCRUD& aPanel, const QString& aEmail) {
        aPanel.btnAddUserX->click();
        ASSERT_TRUE(aPanel.pppUserX()->IsOpen());
        aPanel.edUserEmail()->setText(aEmail);
        aPanel.btnConfirm()->click();
        EXPECT_FALSE(aPanel.pppUserX()->IsOpen());
        EXPECT_TRUE(WaitForTasks());
    }
    // The first button of the question open over the panel.
    static void Answer(TFrameUserXCRUD& aPanel, bool aYes) {
        TFrameMyDialog* d = nullptr;
        for (TFrameMyDialog* x : aPanel.findChildren<TFrameMyDialog*>())
            if (x->isVisibleTo(&aPanel) && x->MyDialogType() != TMyDialogType::mdtOk && x->MyDialogType() != TMyDialogType::mdtError) d = x;
        ASSERT_NE(d, nullptr) << "no question open";
        (aYes ? d->btn1 : d->btn2)->click();
        EXPECT_TRUE(WaitForTasks());
    }
    TTrainer FTrainer;
};

// The club test first (a person of an unknown club fails, one without a
// club passes), then the edit permission of the person's kind.
TEST_F(UserXPanel, PermissionTestsClubFirstThenTheKindsEditPermission) {
    DCTest::TDemoRows rows;
    TClub unknown;
    unknown.SetId(987654);
    TMember ofClub, ofUnknownClub, noClub;
    ofClub.SetId(10);
    ofClub.SetClubId(rows.Club());
    ofUnknownClub.SetId(11);
    ofUnknownClub.SetClubId(&unknown);
    noClub.SetId(12);
    TTrainer trainer;
    trainer.SetId(13);
    trainer.SetClubId(rows.Club());
    const struct {
        TEntity* Person;
        QString Denied;
        QString Expected;
    } cases[] = {
        {nullptr, QString(), VM::NoClubPermission},
        {&ofClub, QString(), QString()},
        {&ofUnknownClub, QString(), VM::NoClubPermission},
        {&noClub, QString(), QString()},
        {&ofClub, QStringLiteral("#51;"), VM::NoRolePermission},
        {&trainer, QStringLiteral("#51;"), QString()},
        {&trainer, QStringLiteral("#201;"), VM::NoRolePermission},
        {&ofClub, TSysVarPermissions::MakeToken(rows.Club()->Id()), QString()},  // a role list names screens, not clubs
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Denied.toStdString());
        TDenying denying(c.Denied.isEmpty() ? QStringLiteral("#2012;") : c.Denied);
        VM vm;
        vm.SetUserXList(c.Person);
        EXPECT_EQ(vm.CheckPermissions(), c.Expected);
    }
    // A club the session denies fails like an unknown one.
    const QString clubsBefore = TSysConnection::GetInstance().DeniedClubsUI();
    TSysConnection::GetInstance().SetDeniedClubsUI(TSysVarPermissions::MakeToken(rows.Club()->Id()), 1);
    VM vm;
    vm.SetUserXList(&ofClub);
    EXPECT_EQ(vm.CheckPermissions(), VM::NoClubPermission);
    TSysConnection::GetInstance().SetDeniedClubsUI(clubsBefore, 1);
}

// A saved trainer's logins: one row each, every button enabled; a refused
// test shows its text and opens nothing.
TEST_F(UserXPanel, RowsOfASavedPersonAndARefusedTest) {
    FTrainer.SetId(PersonOf(QStringLiteral("treinador@demo.vantor")));
    auto panel = Panel(&FTrainer);
    EXPECT_EQ(panel->lblCaption->text(), TFrameUserXCRUD::Caption);
    ASSERT_EQ(panel->Rows().size(), 2);
    for (const char* email : {"treinador@demo.vantor", "bruno.app@demo.vantor"}) {
        TFrameUserX* row = Row(*panel, QString::fromLatin1(email));
        ASSERT_NE(row, nullptr) << email;
        for (QPushButton* b : {row->btnPermission, row->btnDelete, row->btnResend, row->btnShow}) {
            EXPECT_TRUE(b->isEnabled());
            EXPECT_TRUE(b->isVisibleTo(row));
            EXPECT_EQ(b->width(), TFrameUserX::ButtonWidth);
        }
    }
    TDenying denying(QStringLiteral("#201;"));
    panel->btnAddUserX->click();
    EXPECT_FALSE(panel->pppUserX()->IsOpen());
    EXPECT_EQ(Info(*panel), VM::NoRolePermission);
}

// "Visualizar" shows the account code and the login, never a password.
TEST_F(UserXPanel, ViewShowsTheClubAndTheLoginWithoutPassword) {
    FTrainer.SetId(PersonOf(QStringLiteral("treinador@demo.vantor")));
    auto panel = Panel(&FTrainer);
    TFrameUserX* row = Row(*panel, QStringLiteral("treinador@demo.vantor"));
    ASSERT_NE(row, nullptr);
    row->UserX()->SetUserPassword(QStringLiteral("segredo-que-nao-aparece"));
    row->btnShow->click();
    EXPECT_EQ(Info(*panel), QStringLiteral("CLUBE: 1234\nEMAIL: treinador@demo.vantor"));
}

// A new login of a saved person: the server keeps it, mails a provisional
// password to it alone, and a second one of the same e-mail or a
// non-e-mail is refused with the texts the user reads.
TEST_F(UserXPanel, AddingALoginMailsItsCredentialsAndRefusalsLeaveTheList) {
    TNutrio nutrio;
    nutrio.SetId(PersonOf(QStringLiteral("nutricionista@demo.vantor")));
    auto panel = Panel(&nutrio);
    ASSERT_EQ(panel->Rows().size(), 1);
    Add(*panel, QStringLiteral("  diana.app@demo.vantor "));
    EXPECT_EQ(panel->lblBaseSaveOkWithText()->text(), TFrameUserXCRUD::Scheduled);
    ASSERT_EQ(panel->Rows().size(), 2);
    ASSERT_NE(Row(*panel, QStringLiteral("diana.app@demo.vantor")), nullptr);
    EXPECT_EQ(Stored("UserRole", QStringLiteral("diana.app@demo.vantor")), QStringLiteral("nutrio"));
    EXPECT_EQ(Stored("ChangePasswordNextLogin", QStringLiteral("diana.app@demo.vantor")), QStringLiteral("1"));
    const QStringList mails = MailsWith(QStringLiteral("Utilizador: diana.app@demo.vantor"));
    ASSERT_EQ(mails.size(), 1);
    EXPECT_TRUE(mails[0].contains(QStringLiteral("Senha provisória")));
    EXPECT_TRUE(mails[0].contains(QStringLiteral("To: diana.app@demo.vantor")) || mails[0].contains(QStringLiteral("<diana.app@demo.vantor>")))
        << mails[0].toStdString();

    const struct {
        const char* Email;
        QString Shown;
    } refused[] = {
        {"GESTOR@demo.vantor", VM::EmailTaken},
        {"sem-arroba", QStringLiteral("O email indicado não é válido.")},
        {"", QStringLiteral("O email indicado não é válido.")},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.Email);
        Add(*panel, QString::fromLatin1(r.Email));
        EXPECT_EQ(Info(*panel), r.Shown);
        EXPECT_EQ(panel->Rows().size(), 2);
        panel->AutoHideDialog();
    }
    EXPECT_EQ(panel->edUserEmail()->maxLength(), 128);
}

// "Reenviar": the question, then a new provisional password by mail; "Não" sends nothing.
TEST_F(UserXPanel, SendingTheCredentialsAgainAsksFirst) {
    TSaleMan sale;
    sale.SetId(PersonOf(QStringLiteral("comercial@demo.vantor")));
    auto panel = Panel(&sale);
    TFrameUserX* row = Row(*panel, QStringLiteral("comercial@demo.vantor"));
    ASSERT_NE(row, nullptr);
    const int before = int(MailsWith(QStringLiteral("Utilizador: comercial@demo.vantor")).size());
    row->btnResend->click();
    EXPECT_TRUE(panel->IsQuestionOpen());
    Answer(*panel, false);
    EXPECT_EQ(MailsWith(QStringLiteral("Utilizador: comercial@demo.vantor")).size(), before);
    row->btnResend->click();
    Answer(*panel, true);
    EXPECT_EQ(panel->lblBaseSaveOkWithText()->text(), TFrameUserXCRUD::Sent);
    EXPECT_EQ(MailsWith(QStringLiteral("Utilizador: comercial@demo.vantor")).size(), before + 1);
}

// A login that signed in is kept, with the words the user reads; one never used goes.
TEST_F(UserXPanel, DeletingAUsedLoginIsRefusedAndAnUnusedOneGoes) {
    FTrainer.SetId(PersonOf(QStringLiteral("treinador@demo.vantor")));
    auto panel = Panel(&FTrainer);
    const int before = int(panel->Rows().size());
    Row(*panel, QStringLiteral("treinador@demo.vantor"))->btnDelete->click();
    Answer(*panel, true);
    EXPECT_EQ(Info(*panel), VM::LoginUsed);
    EXPECT_EQ(panel->Rows().size(), before);
    panel->AutoHideDialog();
    Add(*panel, QStringLiteral("apagar.depois@demo.vantor"));
    ASSERT_EQ(panel->Rows().size(), before + 1);
    TFrameUserX* fresh = Row(*panel, QStringLiteral("apagar.depois@demo.vantor"));
    ASSERT_NE(fresh, nullptr);
    fresh->btnDelete->click();
    Answer(*panel, false);  // "Não, voltar ao formulário"
    EXPECT_EQ(panel->Rows().size(), before + 1);
    Row(*panel, QStringLiteral("apagar.depois@demo.vantor"))->btnDelete->click();
    Answer(*panel, true);
    EXPECT_EQ(panel->Rows().size(), before);
    EXPECT_EQ(LoginId(QStringLiteral("apagar.depois@demo.vantor")), 0);
}

// An unsaved person: "Confirmar" adds a pending row (no server), whose
// "Reenviar", "Visualizar" and "Permissões" are disabled; deleting it asks
// no server either; after the person's first save the pending logins are
// saved for its id and mailed.
TEST_F(UserXPanel, PendingLoginsOfANewPersonAreSavedAfterItsFirstSave) {
    TMember fresh;
    fresh.SetId(0);
    auto panel = Panel(&fresh);
    EXPECT_TRUE(panel->Rows().isEmpty());
    // No pending login: nothing to save, no text.
    EXPECT_TRUE(panel->SaveForNewUserWork()(0)().isEmpty());
    Add(*panel, QStringLiteral("novo.socio@demo.vantor"));
    Add(*panel, QStringLiteral("descartado@demo.vantor"));
    ASSERT_EQ(panel->Rows().size(), 2);
    TFrameUserX* row = Row(*panel, QStringLiteral("novo.socio@demo.vantor"));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->btnResend->isEnabled());
    EXPECT_FALSE(row->btnShow->isEnabled());
    EXPECT_FALSE(row->btnPermission->isVisibleTo(row));  // members have no permissions
    EXPECT_TRUE(row->btnDelete->isEnabled());
    EXPECT_EQ(LoginId(QStringLiteral("novo.socio@demo.vantor")), 0);
    Row(*panel, QStringLiteral("descartado@demo.vantor"))->btnDelete->click();
    Answer(*panel, true);
    ASSERT_EQ(panel->Rows().size(), 1);

    const qint64 member = Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"Member\" WHERE \"Id\" NOT IN (SELECT \"EntityId\" FROM \"UserX\" "
                                                "WHERE \"EntityId\" IS NOT NULL)"))
                              .toLongLong();
    ASSERT_GT(member, 0);
    const TFrameUserXCRUD::TShow show = panel->SaveForNewUserWork()(qint32(member));
    EXPECT_EQ(show(), QString());
    EXPECT_EQ(PersonOf(QStringLiteral("novo.socio@demo.vantor")), member);
    EXPECT_EQ(Stored("UserRole", QStringLiteral("novo.socio@demo.vantor")), QStringLiteral("member"));
    EXPECT_EQ(MailsWith(QStringLiteral("Utilizador: novo.socio@demo.vantor")).size(), 1);
    ASSERT_EQ(panel->Rows().size(), 1);
    EXPECT_TRUE(Row(*panel, QStringLiteral("novo.socio@demo.vantor"))->btnResend->isEnabled());
    EXPECT_EQ(LoginId(QStringLiteral("descartado@demo.vantor")), 0);
}

// A refused pending login comes back as the host's text; the list is read again.
TEST_F(UserXPanel, AFailedSaveForNewUserGivesItsText) {
    TMember fresh;
    fresh.SetId(0);
    auto panel = Panel(&fresh);
    Add(*panel, QStringLiteral("treinador@demo.vantor"));
    // Saved as another member's (that member's own login is read again after the refusal).
    const qint64 member = PersonOf(QStringLiteral("socio.termos@demo.vantor"));
    ASSERT_GT(member, 0);
    EXPECT_EQ(panel->SaveForNewUserWork()(qint32(member))(), VM::EmailTaken);
    ASSERT_EQ(panel->Rows().size(), 1);
    EXPECT_EQ(panel->Rows().first()->lblUserEmail->text(), QStringLiteral("socio.termos@demo.vantor"));
}

// "Permissões": a manager only; a stored-less trainer login shows the
// trainer's default with "Guardar" off; "Colar" before any "Copiar" does
// nothing; a copied list pasted on another login enables "Guardar" and is
// saved; every box ticked keeps "#401;" for a salesman.
TEST_F(UserXPanel, PermissionsPopupCopyPasteAndSave) {
    FTrainer.SetId(PersonOf(QStringLiteral("treinador@demo.vantor")));
    auto panel = Panel(&FTrainer);
    TFrameUserX* used = Row(*panel, QStringLiteral("treinador@demo.vantor"));
    TFrameUserX* other = Row(*panel, QStringLiteral("bruno.app@demo.vantor"));
    ASSERT_TRUE(used && other);
    {
        TActingAs trainer(&TTrainer::StaticMeta);
        used->btnPermission->click();
        EXPECT_FALSE(panel->pppPermission()->IsOpen());
        EXPECT_EQ(Info(*panel), VM::ManagersOnly);
        panel->AutoHideDialog();
    }
    used->btnPermission->click();
    ASSERT_TRUE(panel->pppPermission()->IsOpen());
    EXPECT_EQ(used->UserX()->DeniedRolesUI().ValueOrDefault(), TSysVarPermissions::DeniedRoleUITrainer());
    QList<qint64> shown = DeniedListIds(panel->ffrmDeniedRoleUI()->GetDeniedRoleUIString());
    QList<qint64> expected = DeniedListIds(TSysVarPermissions::DeniedRoleUITrainer());
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(panel->btnConfirmPermission()->isEnabled());
    EXPECT_EQ(panel->tcPermissions()->currentIndex(), 0);
    EXPECT_TRUE(panel->htmlCopy()->isEnabled());
    // Nothing copied yet.
    panel->htmlPasteAnchorClick();
    EXPECT_FALSE(panel->btnConfirmPermission()->isEnabled());
    // Allow one more screen and copy the list.
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < panel->ffrmDeniedRoleUI()->lbList()->count() && !first; ++i)
        if (QListWidgetItem* it = panel->ffrmDeniedRoleUI()->ItemOfRow(i); it && it->checkState() == Qt::Unchecked) first = it;
    ASSERT_NE(first, nullptr);
    first->setCheckState(Qt::Checked);
    EXPECT_TRUE(panel->btnConfirmPermission()->isEnabled());
    const QString copied = panel->ffrmDeniedRoleUI()->GetDeniedRoleUIString();
    emit panel->htmlCopy()->linkActivated(QStringLiteral("copy"));
    EXPECT_EQ(TSysVarSettingsVantor::GetInstance().DeniedRoleUIForImport(), copied);
    panel->tcPermissions()->setCurrentIndex(1);
    EXPECT_FALSE(panel->htmlCopy()->isEnabled());
    panel->btnClosePermission()->click();
    EXPECT_FALSE(panel->pppPermission()->IsOpen());

    other->btnPermission->click();
    ASSERT_TRUE(panel->pppPermission()->IsOpen());
    panel->tcPermissions()->setCurrentIndex(0);
    EXPECT_FALSE(panel->btnConfirmPermission()->isEnabled());
    emit panel->htmlPaste()->linkActivated(QStringLiteral("paste"));
    EXPECT_EQ(panel->lblBaseSaveOkWithText()->text(), TFrameUserXCRUD::Pasted);
    EXPECT_TRUE(panel->btnConfirmPermission()->isEnabled());
    panel->btnConfirmPermission()->click();
    EXPECT_TRUE(WaitForTasks());
    EXPECT_FALSE(panel->pppPermission()->IsOpen());
    EXPECT_EQ(panel->lblBaseSaveOkWithText()->text(), TFrameUserXCRUD::PermissionsSaved);
    EXPECT_EQ(Stored("DeniedRolesUI", QStringLiteral("bruno.app@demo.vantor")), copied);

    // That login's next sign-in gets them.
    TSysConnection& session = TSysConnection::GetInstance();
    session.ResetForTests();
    TSysSignIn::GetInstance().Install();
    session.SetLogin(QStringLiteral("bruno.app@demo.vantor"));
    session.SetPassword(TVantorService::DemoPassword());
    const std::unique_ptr<TRestConnection> signedIn = session.RestInitialize();
    ASSERT_TRUE(session.IsLogged());
    EXPECT_EQ(session.DeniedRolesUI(), copied);
}

// Two desks show one trainer's logins. The second saves a login's
// permissions first; the first desk's save, made on the login as it read
// it, is refused in the server's words and its rows are read again: the
// login shows what is stored. A change made on that then goes through.
TEST_F(UserXPanel, PermissionsSavedElsewhereAreShownNotOverwritten) {
    const QString login = QStringLiteral("bruno.app@demo.vantor");
    // Screens denied and allowed, so a box is there to tick and one to clear.
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"),
         {TSysVarPermissions::DeniedRoleUITrainer(), login});
    FTrainer.SetId(PersonOf(login));
    TTrainer same;
    same.SetId(FTrainer.Id());
    auto first = Panel(&FTrainer);
    auto second = Panel(&same);
    // The login's first screen of aFrom turned over and "Guardar": the list saved.
    const auto turnOverAndSave = [&login](TFrameUserXCRUD& aPanel, Qt::CheckState aFrom) -> QString {
        TFrameUserX* row = Row(aPanel, login);
        EXPECT_NE(row, nullptr);
        if (!row) return {};
        row->btnPermission->click();
        EXPECT_TRUE(aPanel.pppPermission()->IsOpen());
        TFrameDeniedRoleUI* roles = aPanel.ffrmDeniedRoleUI();
        QListWidgetItem* item = nullptr;
        for (int i = 0; i < roles->lbList()->count() && !item; ++i)
            if (QListWidgetItem* it = roles->ItemOfRow(i); it && it->checkState() == aFrom) item = it;
        EXPECT_NE(item, nullptr);
        if (!item) return {};
        item->setCheckState(aFrom == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        const QString list = roles->GetDeniedRoleUIString();
        aPanel.btnConfirmPermission()->click();
        EXPECT_TRUE(WaitForTasks());
        return list;
    };

    const QString theirs = turnOverAndSave(*second, Qt::Unchecked);
    ASSERT_EQ(Stored("DeniedRolesUI", login), theirs) << Shown(*second).toStdString();
    const QString mine = turnOverAndSave(*first, Qt::Checked);
    ASSERT_NE(mine, theirs);
    EXPECT_EQ(Shown(*first), RecordVersion::StaleText);
    EXPECT_EQ(Stored("DeniedRolesUI", login), theirs) << "nothing of the old copy written";
    TFrameUserX* row = Row(*first, login);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->UserX()->DeniedRolesUI().ValueOrDefault(), theirs) << "the login as stored";
    EXPECT_TRUE(first->isEnabled());

    first->AutoHideDialog();
    const QString again = turnOverAndSave(*first, Qt::Checked);
    EXPECT_TRUE(Shown(*first).isEmpty()) << Shown(*first).toStdString();
    ASSERT_NE(first->lblBaseSaveOkWithText(), nullptr);
    EXPECT_EQ(first->lblBaseSaveOkWithText()->text(), TFrameUserXCRUD::PermissionsSaved);
    EXPECT_EQ(Stored("DeniedRolesUI", login), again);
}

TEST_F(UserXPanel, EveryBoxTickedKeepsOnlyTheManagersScreenForASalesman) {
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#50;' WHERE \"UserEmail\" = 'comercial@demo.vantor'"));
    TSaleMan sale;
    sale.SetId(PersonOf(QStringLiteral("comercial@demo.vantor")));
    auto panel = Panel(&sale);
    TFrameUserX* row = Row(*panel, QStringLiteral("comercial@demo.vantor"));
    ASSERT_NE(row, nullptr);
    row->btnPermission->click();
    ASSERT_TRUE(panel->pppPermission()->IsOpen());
    QListWidget* list = panel->ffrmDeniedRoleUI()->lbList();
    for (int i = 0; i < list->count(); ++i)
        if (QListWidgetItem* it = panel->ffrmDeniedRoleUI()->ItemOfRow(i)) it->setCheckState(Qt::Checked);
    panel->btnConfirmPermission()->click();
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(Stored("DeniedRolesUI", QStringLiteral("comercial@demo.vantor")), QStringLiteral("#401;"));
}

}  // namespace
