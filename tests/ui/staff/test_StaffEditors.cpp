// The staff editors of the five kinds: the kind table (new-record defaults,
// the access tab, the "RGPD" button, the background), the refusals of a save
// in their order, the switches' mappings, the wizard of a new trainer with
// a login, a nutritionist made inactive and kept out of the agenda, the
// broadcasts Add then Update, and the header search's replacement.

#include "StaffTestSupport.h"
#include "../ScreenStandIn.h"

#include "DB.Schema.h"
#include "Frame.Entity.h"
#include "Frame.EntitySwitch.h"
#include "Frame.HeaderEntity.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.StaffKind.CRUD.h"
#include "Frame.UserX.CRUD.h"
#include "Frame.UserX.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.Connection.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.PopupRule.h"
#include "Ui.Widgets.h"
#include "ViewModel.EntitySwitch.h"
#include "ViewModel.StaffKind.CRUD.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

using StaffTest::WaitForTasks;
using StaffTest::WaitUntil;

// Every broadcast a list would get, while it lives.
class TBroadcastListener : public QWidget, public iRefreshGenericSearch {
public:
    struct TNotice {
        int Id;
        QString Table;
        TSearchUpdateType Type;
    };
    // Appends the notices in order of arrival, so the tests can use first() for the oldest and
    // last() for the newest. The search type is left unnamed and not kept, so notices can't be
    // told apart by it.
    void RefreshGenericSearch(TSearchType, int aId, const QString& aTableName, TSearchUpdateType aType) override {
        Notices.append({aId, aTableName, aType});
    }
    QList<TNotice> Notices;
};

// --------------------------------------------------------------------------- headless rules

TEST(StaffKindTable, EachKindAsItsEditorIs) {
    using K = TStaffKind;
    // The expected values are written out a second time here, not taken from the table, so a
    // change to a kind's table entry has to be repeated in its row. The rows are filled by
    // position: the two permissions come view first, the two numbers calendar first, then manager.
    const struct {
        K Kind;
        const char* Frame;
        quint16 View, Edit;
        const char* Caption;
        const char* Broadcast;
        qint32 Calendar, Manager;
        bool Agenda, Logins, RGPD, Background;
    } rows[] = {
        {K::Trainer, "TFrameTrainerCRUD", 200, 201, "Professores ", "TTrainerView", 1, 1, true, true, true, true},
        {K::Staff, "TFrameStaffCRUD", 250, 251, "Funcionários ", "TStaffView", 0, 0, false, false, true, true},
        {K::Manager, "TFrameManagerCRUD", 400, 401, "Gerentes ", "TManagerView", 1, 0, true, true, false, false},
        {K::Nutrio, "TFrameNutrioCRUD", 300, 301, "Nutricionistas ", "TNutrioView", 1, 0, true, true, true, false},
        {K::SaleMan, "TFrameSaleManCRUD", 350, 351, "Comerciais ", "TSaleManView", 1, 0, true, true, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Frame);
        const TStaffKindInfo& i = TViewModelStaffKindCRUD::Info(r.Kind);
        // Compares addresses, not contents: the lookup by frame name has to return the very entry
        // Info gives. That is why i is a reference; a copy would have another address and fail
        // here.
        EXPECT_EQ(TViewModelStaffKindCRUD::InfoOfFrame(QString::fromLatin1(r.Frame)), &i);
        EXPECT_EQ(i.ViewPermission, r.View);
        EXPECT_EQ(i.EditPermission, r.Edit);
        // The captions hold accented letters, so both sides are read as UTF-8, while the frame and
        // table names are plain ASCII. The space at the end of each caption takes part in the
        // comparison.
        EXPECT_EQ(QString::fromUtf8(i.Caption), QString::fromUtf8(r.Caption));
        EXPECT_EQ(QString::fromLatin1(i.BroadcastTable), QString::fromLatin1(r.Broadcast));
        EXPECT_EQ(i.NewCalendarAvailable, r.Calendar);
        EXPECT_EQ(i.NewManager, r.Manager);
        EXPECT_EQ(i.AgendaSwitch, r.Agenda);
        EXPECT_EQ(i.LoginUsers, r.Logins);
        EXPECT_EQ(i.RGPDButton, r.RGPD);
        EXPECT_EQ(i.BackgroundEnabledAtCreation, r.Background);
    }
}

// A record or a view row of the kind opens it; anything else is a new one.
TEST(StaffKindTable, OpenedWithTheRecordOrItsViewRow) {
    // The three objects get different ids, 7, 8 and 9, so a result shows which one was read, and 0
    // can only mean "not of this kind".
    TTrainer trainer;
    trainer.SetId(7);
    TTrainerView view;
    view.SetId(8);
    TNutrio nutrio;
    nutrio.SetId(9);
    EXPECT_EQ(TViewModelStaffKindCRUD::IdOf(TStaffKind::Trainer, &trainer), 7);
    EXPECT_EQ(TViewModelStaffKindCRUD::IdOf(TStaffKind::Trainer, &view), 8);
    // The nutritionist has id 9, yet asked for as a trainer it gives 0: the object's class
    // decides, not whether it has an id.
    EXPECT_EQ(TViewModelStaffKindCRUD::IdOf(TStaffKind::Trainer, &nutrio), 0);
    EXPECT_EQ(TViewModelStaffKindCRUD::IdOf(TStaffKind::Nutrio, &nutrio), 9);
    // A null record gives 0 as well, the same answer as for a record of another kind.
    EXPECT_EQ(TViewModelStaffKindCRUD::IdOf(TStaffKind::Staff, nullptr), 0);
    EXPECT_TRUE(TViewModelStaffKindCRUD::IsRecordOf(TStaffKind::Trainer, &trainer));
    // The view row gives an id but is no record: IdOf accepts both classes, IsRecordOf just the
    // record's own.
    EXPECT_FALSE(TViewModelStaffKindCRUD::IsRecordOf(TStaffKind::Trainer, &view));
}

TEST(StaffKindNewRecord, DefaultsOfEachKind) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // The settings are a singleton shared with the other tests of the process, so the club is
    // remembered here and put back at the end.
    const qint32 clubBefore = settings.ClubId();
    settings.SetClubId(3);
    // Casting the counter to TStaffKind needs the kinds to be numbered from 0 without gaps up to
    // StaffKindCount - 1.
    for (int k = 0; k < StaffKindCount; ++k) {
        const auto kind = TStaffKind(k);
        SCOPED_TRACE(TViewModelStaffKindCRUD::Info(kind).Frame);
        std::unique_ptr<TViewModelStaffKindCRUD> vm(TViewModelStaffKindCRUD::Make(kind));
        vm->NewRecord();
        TEntity* e = vm->Record();
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(TViewModelStaffKindCRUD::IsRecordOf(kind, e));
        EXPECT_EQ(e->Id(), 0);
        EXPECT_EQ(e->Disabled(), 0);
        EXPECT_EQ(e->CalendarAvailable(), TViewModelStaffKindCRUD::Info(kind).NewCalendarAvailable);
        // Manager is read through TTrainer, so the cast skips this check for the other kinds.
        if (auto* t = dynamic_cast<TTrainer*>(e)) {
            EXPECT_EQ(t->Manager(), 1);
        }
        // ClubId() returns a pointer to a club object, not a number, so it is checked for null
        // before its id is compared with the 3 set above.
        ASSERT_NE(e->ClubId(), nullptr);
        EXPECT_EQ(e->ClubId()->Id(), 3);
        // The new record has its Guid before any save: in braces, upper-case hexadecimal, groups
        // of 8-4-4-4-12, such as {0A1B2C3D-1111-4222-8333-0123456789AB}. Lower case or missing
        // braces fail the match.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$")).match(e->Guid().ValueOrDefault()).hasMatch())
            << e->Guid().ValueOrDefault().toStdString();
    }
    settings.SetClubId(clubBefore);
}

// The refusals of a save in their order: the club, the permission, then
// the e-mail and mobile checks (the examples of "Não tem" and blanks).
class StaffKindSaveRefusal : public StaffTest::TStaffStandIn {};

TEST_F(StaffKindSaveRefusal, ChecksInOrderWithTheirTexts) {
    const QString clubText = QStringLiteral("Utilizador sem permissões (clube) para esta operação");
    const QString permText = QStringLiteral("Utilizador sem permissões para esta operação.");
    const QString mailText = QStringLiteral("O campo email não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    const QString phoneText = QStringLiteral("O campo Telemóvel não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    const QString bothText =
        QStringLiteral("Os campos email e telemóvel não são válidos.\r\nSe não tiver, desabilite-os clicando nos botões ao lado.");
    TSysConnection& session = TSysConnection::GetInstance();
    const QString roles = session.DeniedRolesUI();
    // With no role denied, the rows below get past the permission check and reach the contact
    // checks. The session is a singleton, so its roles are put back at the end.
    session.SetDeniedRolesUI(QString());
    const struct {
        const char* Email;
        const char* Phone;
        QString Expected;
    } contacts[] = {
        {"Não tem", "Não tem", QString()},
        {"ana@clube.pt", "912345678", QString()},
        {"ana @clube.pt", "912345678", QString()},
        {"", "912345678", mailText},
        {"ana@", "912345678", mailText},
        {"ana@clube.pt", "12", phoneText},
        {"", "", bothText},
    };
    TTrainer t;
    // "Não tem" counts as a valid answer for someone without the contact, while an empty field is
    // refused. A blank inside the address is tolerated, an address with nothing after the @ is
    // not, and "12" is too short for a mobile. Two bad fields give one joint text, not the first
    // field's.
    for (const auto& c : contacts) {
        SCOPED_TRACE(c.Email);
        t.SetEmail(QString::fromUtf8(c.Email));
        t.SetCellPhone(QString::fromUtf8(c.Phone));
        EXPECT_EQ(TViewModelStaffKindCRUD::SaveRefusal(TStaffKind::Trainer, &t), c.Expected);
    }
    // The permission comes before the contacts, the club before the permission.
    t.SetEmail(QString());
    // 201 is the trainer's edit permission and 301 the nutritionist's. With 201 denied the trainer
    // stops at the permission, while the same record saved as a nutritionist passes on to the
    // contacts. Both are empty there, the phone still from the last row, hence the joint text.
    session.SetDeniedRolesUI(TSysVarPermissions::MakeToken(201));
    EXPECT_EQ(TViewModelStaffKindCRUD::SaveRefusal(TStaffKind::Trainer, &t), permText);
    EXPECT_EQ(TViewModelStaffKindCRUD::SaveRefusal(TStaffKind::Nutrio, &t), bothText);
    // A club the session may not work on.
    const qint64 clubId = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" DESC LIMIT 1")).toLongLong();
    const QString deniedBefore = session.DeniedClubsUI();
    session.SetDeniedClubsUI(TSysVarPermissions::MakeToken(clubId), TSysVarSettingsVantor::GetInstance().CompanyId());
    TClub club;
    club.SetId(clubId);
    t.SetClubId(&club);
    // Permission 201 is still denied and the contacts are still empty, so all three refusals apply
    // to this trainer and the text shows that the club's wins.
    EXPECT_EQ(TViewModelStaffKindCRUD::SaveRefusal(TStaffKind::Trainer, &t), clubText);
    // Staff needs 251, which isn't denied, so here the club is put before the contacts alone.
    EXPECT_EQ(TViewModelStaffKindCRUD::SaveRefusal(TStaffKind::Staff, &t), clubText);
    // club is declared after t and destroyed before it, so the link is removed while both exist.
    t.SetClubId(nullptr);
    session.SetDeniedClubsUI(deniedBefore, TSysVarSettingsVantor::GetInstance().CompanyId());
    session.SetDeniedRolesUI(roles);
    // With no record there is nothing to refuse: the answer is the empty text, the same as for a
    // save that may go on.
    EXPECT_EQ(TViewModelStaffKindCRUD::SaveRefusal(TStaffKind::Trainer, nullptr), QString());
}

class TCountingObserver : public iObserver {
public:
    // Keeps the states themselves and not just a count, so a test can check both how often the
    // editor was told and what.
    void Update(TStateObj aState) override { States << aState; }
    QList<TStateObj> States;
};

TEST(StaffSwitches, MappingsWriteTheFieldAndTellTheEditor) {
    // Disabled picks the switch under test, and its mapping is inverted: a ticked "Ativo" means a
    // stored 0. Values other than 0 and 1 show as ticked in both switches: a Disabled of 5 is
    // ticked and a click writes 1, a CalendarAvailable of 7 is ticked and a click writes 0.
    const struct {
        bool Disabled;
        qint32 Stored;
        bool Shown;
        qint32 AfterClick;
    } rows[] = {
        {true, 0, true, 1}, {true, 1, false, 0}, {true, 5, true, 1},   // "Ativo": ticked unless 1
        {false, 0, false, 1}, {false, 1, true, 0}, {false, 7, true, 0},  // agenda: ticked unless 0
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Stored);
        TTrainer t;
        if (r.Disabled) t.SetDisabled(r.Stored);
        else t.SetCalendarAvailable(r.Stored);
        // Declared before the frame, which is given its address, so it is destroyed after the
        // frame.
        TCountingObserver editor;
        std::unique_ptr<TFrameEntitySwitch> frame;
        if (r.Disabled) frame = std::make_unique<TFrameEntityDisabled>(nullptr, &editor);
        else frame = std::make_unique<TFrameCalendarAvailable>(nullptr, &editor);
        // Showing the record sets the box without telling the editor. If it did tell it, merely
        // opening a person would mark the editor as changed.
        frame->RefreshFrame(&t);
        EXPECT_EQ(frame->CheckBox()->isChecked(), r.Shown);
        EXPECT_TRUE(editor.States.isEmpty()) << "showing a record writes nothing";
        // click() toggles the box and emits the signals of a user's click, so this one call has to
        // write the field and send exactly one Modified.
        frame->CheckBox()->click();
        EXPECT_EQ(r.Disabled ? t.Disabled() : t.CalendarAvailable(), r.AfterClick);
        ASSERT_EQ(editor.States.size(), 1);
        EXPECT_EQ(editor.States.first(), TStateObj::Modified);
    }
    EXPECT_EQ(TFrameEntityDisabled().chkDisabled()->text(), QStringLiteral("Ativo"));
    EXPECT_EQ(TFrameCalendarAvailable().chkCalendarAvailable()->text(), QStringLiteral("Mostrar colaborador nas marcações da agenda"));
}

// --------------------------------------------------------------------------- the editors on the stand-in

class StaffEditors : public StaffTest::TStaffStandIn {
protected:
    // Stands in for the host that closes editors: it counts the requests and destroys nothing, so
    // the editor can still be examined afterwards.
    class TDestroyCount : public iDestroyFrame {
    public:
        void DestroyFrame(QWidget*) override { ++Count; }
        int Count = 0;
    };
    // Opens a screen in a container of its own and returns it once its data is loaded. A null
    // record opens a new one. The container stays in FContainers until the fixture ends, so
    // editors opened earlier in a test live on beside later ones.
    TFrameStaffKindCRUD* Open(const char* aScreen, TDBObject* aRecord) {
        TScreenHost host;
        host.DestroyFrame = &FDestroy;
        TScreenArgs args;
        args.SetRecord(aRecord);
        FContainers.push_back(std::make_unique<QWidget>());
        auto* f = ScreenTest::MakeInContainer<TFrameStaffKindCRUD>(QString::fromLatin1(aScreen), host, args, *FContainers.back());
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. If no editor was
        // made, the lambda's null check makes the wait fail without touching f, and the caller's
        // own ASSERT_NE stops the test.
        EXPECT_TRUE(WaitForTasks());
        EXPECT_TRUE(WaitUntil([f] { return f && !f->IsLoadingData(); }));
        return f;
    }
    // Reads the stored value from the database, not from the editor's record. A column name can't
    // be bound as a parameter, so it is put into the text, and just the id is bound:
    // Column("Disabled", 5) asks for "Disabled" where "Id" is 5.
    static QVariant Column(const char* aColumn, qint64 aId) {
        return Scalar(QStringLiteral("SELECT \"%1\" FROM \"Entity\" WHERE \"Id\" = ?").arg(QLatin1String(aColumn)), {aId});
    }
    // Declared before the containers and so destroyed after them: the hosts keep a pointer to it
    // while the editors exist.
    TDestroyCount FDestroy;
    std::vector<std::unique_ptr<QWidget>> FContainers;
};

// Each kind opened new: the wizard, the access tab's content, the "RGPD"
// button, the option bar with Save only on the last step.
TEST_F(StaffEditors, EachKindNewInTheWizard) {
    for (int k = 0; k < StaffKindCount; ++k) {
        const TStaffKindInfo& info = TViewModelStaffKindCRUD::Info(TStaffKind(k));
        SCOPED_TRACE(info.Frame);
        TFrameStaffKindCRUD* f = Open(info.Frame, nullptr);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->objectName(), QString::fromLatin1(info.Frame));
        EXPECT_EQ(f->Tabs()->objectName(), QString::fromLatin1(info.TabControl));
        EXPECT_TRUE(f->IsWizard());
        EXPECT_TRUE(f->HasUserChanges()) << "a new record counts as changed";
        // In the wizard the header row is folded to nothing and the navigation row has the height
        // instead. The header gets its height back after the first save, as the next test checks.
        EXPECT_EQ(f->HeaderRow()->height(), 0);
        EXPECT_EQ(f->NavigationRow()->maximumHeight(), TFrameStaffKindCRUD::HeaderHeight);
        // isVisibleTo(f) asks whether the bar would show if f were shown, so the answer doesn't
        // depend on a window being on screen.
        EXPECT_FALSE(f->Tabs()->tabBar()->isVisibleTo(f));
        EXPECT_FALSE(f->Tabs()->isTabVisible(TFrameStaffKindCRUD::tiDrinkMc));
        EXPECT_EQ(f->Tabs()->tabText(TFrameStaffKindCRUD::tiEntity), QStringLiteral("Dados Pessoais"));
        EXPECT_EQ(f->Tabs()->tabText(TFrameStaffKindCRUD::tiCard), QStringLiteral("Dados de Acesso"));
        // Asked relative to the page that holds the switch: the page is hidden while another tab
        // is current, and a plain isVisible() would be false for all kinds.
        EXPECT_EQ(f->frmCalendarAvailable()->isVisibleTo(f->Tabs()->widget(1)), info.AgendaSwitch);
        // A kind without logins, such as Staff, has a null frame here, not a hidden one, so
        // callers must check the pointer before using it.
        EXPECT_EQ(f->frmUserX() != nullptr, info.LoginUsers);
        EXPECT_EQ(f->frmHeaderEntity()->btnShowRGPD->isVisibleTo(f->frmHeaderEntity()), info.RGPDButton);
        // Holds for Manager and Nutrio too, although their table entry says the background is not
        // enabled at creation: by the time loading has ended it is enabled.
        EXPECT_TRUE(f->Background()->isEnabled());
        EXPECT_TRUE(f->frmEntityDisabled()->chkDisabled()->isChecked()) << "a new person is active";
        EXPECT_EQ(f->frmCalendarAvailable()->chkCalendarAvailable()->isChecked(), info.NewCalendarAvailable == 1);
        // Delete and cancel-while-deleting do nothing; the editors never delete.
        f->DeleteOption();
        f->CancelDeleteOption();
        EXPECT_EQ(FDestroy.Count, 0);
    }
}

// A new trainer with a login through the wizard: the steps move from the
// event loop; after the first save the login exists, its credentials are in
// the outbox, a list hears Add; a second save sends Update.
TEST_F(StaffEditors, NewTrainerWithALoginThroughTheWizard) {
    TBroadcastListener list;
    TFrameStaffKindCRUD* f = Open("TFrameTrainerCRUD", nullptr);
    ASSERT_NE(f, nullptr);
    TFrameEntity* entity = f->frmEntity();
    entity->edName()->setText(QStringLiteral("Paulo Professor Novo"));
    auto* t = dynamic_cast<TTrainer*>(f->ViewModel()->Record());
    ASSERT_NE(t, nullptr);
    // The name, e-mail and mobile go straight into the record the save will check. With the two
    // contacts left empty the save would be refused before reaching the server.
    t->SetName(QStringLiteral("Paulo Professor Novo"));
    t->SetEmail(QStringLiteral("paulo.novo@demo.vantor"));
    t->SetCellPhone(QStringLiteral("912345600"));
    f->frmMenuOptions()->btnNext->click();
    EXPECT_EQ(f->Tabs()->currentIndex(), TFrameStaffKindCRUD::tiEntity) << "the step changes from the event loop";
    // The click has returned but the tab changes in a later turn of the event loop, so the access
    // tab's widgets are used only after this wait.
    ASSERT_TRUE(WaitUntil([f] { return f->Tabs()->currentIndex() == TFrameStaffKindCRUD::tiCard; }));
    EXPECT_TRUE(f->frmMenuOptions()->isEnabled());
    TFrameUserXCRUD* logins = f->frmUserX();
    ASSERT_NE(logins, nullptr);
    logins->btnAddUserX->click();
    logins->edUserEmail()->setText(QStringLiteral("paulo.novo@demo.vantor"));
    logins->btnConfirm()->click();
    ASSERT_EQ(logins->Rows().size(), 1);
    // Confirming adds the row to the frame alone. The new person has no id yet that a login could
    // point to, and the database still knows no such login.
    EXPECT_EQ(LoginId(QStringLiteral("paulo.novo@demo.vantor")), 0) << "pending until the first save";
    f->frmMenuOptions()->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    // Waits for a positive id as well as the end of loading, since the id shows that the new
    // record was stored. The second save below already has one and waits for loading alone.
    ASSERT_TRUE(WaitUntil([f] { return !f->IsLoadingData() && f->RecordId() > 0; }));
    const qint64 id = f->RecordId();
    EXPECT_EQ(PersonOf(QStringLiteral("paulo.novo@demo.vantor")), id);
    EXPECT_EQ(MailsWith(QStringLiteral("Utilizador: paulo.novo@demo.vantor")).size(), 1);
    // The first save turns the wizard into the normal editor in place: the tabs appear, the first
    // one is current again and the changes are cleared.
    EXPECT_FALSE(f->IsWizard());
    EXPECT_TRUE(f->Tabs()->tabBar()->isVisibleTo(f));
    EXPECT_EQ(f->Tabs()->currentIndex(), TFrameStaffKindCRUD::tiEntity);
    EXPECT_EQ(f->HeaderRow()->maximumHeight(), TFrameStaffKindCRUD::HeaderHeight);
    EXPECT_FALSE(f->HasUserChanges());
    // The new-record defaults reached the database, in two tables: CalendarAvailable is in
    // "Entity" and Manager in "Trainer", both under the same id.
    EXPECT_EQ(Column("CalendarAvailable", id).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Manager\" FROM \"Trainer\" WHERE \"Id\" = ?"), {id}).toInt(), 1);
    ASSERT_EQ(list.Notices.size(), 1);
    EXPECT_EQ(list.Notices.first().Table, QStringLiteral("TTrainerView"));
    EXPECT_EQ(list.Notices.first().Type, TSearchUpdateType::Add);
    EXPECT_EQ(list.Notices.first().Id, id);

    f->frmEntity()->edPhone()->setText(QStringLiteral("219999999"));
    // Marks the editor as changed by hand, as a switch would through the observer. Without changes
    // Save is disabled, and click() on a disabled button does nothing.
    f->Update(TStateObj::Modified);
    f->frmMenuOptions()->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_TRUE(WaitUntil([f] { return !f->IsLoadingData(); }));
    // One more notice and no extra: each of the two saves sent exactly one broadcast.
    ASSERT_EQ(list.Notices.size(), 2);
    EXPECT_EQ(list.Notices.last().Type, TSearchUpdateType::Update);
}

// A nutritionist made inactive and not offered in the agenda.
TEST_F(StaffEditors, NutritionistMadeInactiveAndOutOfTheAgenda) {
    const qint64 id = PersonOf(QStringLiteral("nutricionista@demo.vantor"));
    ASSERT_GT(id, 0);
    // Opened from a list's row with nothing but the id set; the editor loads the rest itself.
    TNutrioView view;
    view.SetId(id);
    TFrameStaffKindCRUD* f = Open("TFrameNutrioCRUD", &view);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->RecordId(), id);
    EXPECT_FALSE(f->IsWizard());
    EXPECT_FALSE(f->frmMenuOptions()->btnSave->isEnabled());
    // Both switches must start ticked, because a click toggles: from here one click each gives
    // Disabled 1 and CalendarAvailable 0. Starting unticked, the same clicks would store the
    // opposite.
    ASSERT_TRUE(f->frmEntityDisabled()->chkDisabled()->isChecked());
    ASSERT_TRUE(f->frmCalendarAvailable()->chkCalendarAvailable()->isChecked());
    // Contacts the save accepts.
    f->ViewModel()->Record()->SetEmail(QStringLiteral("nutricionista@demo.vantor"));
    f->ViewModel()->Record()->SetCellPhone(QStringLiteral("912000444"));
    // No call to Update is needed here, as the switches themselves tell the editor that the record
    // was modified.
    f->frmEntityDisabled()->chkDisabled()->click();
    f->frmCalendarAvailable()->chkCalendarAvailable()->click();
    EXPECT_TRUE(f->HasUserChanges());
    EXPECT_TRUE(f->frmMenuOptions()->btnSave->isEnabled());
    f->frmMenuOptions()->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_TRUE(WaitUntil([f] { return !f->IsLoadingData(); }));
    EXPECT_EQ(Column("Disabled", id).toInt(), 1);
    EXPECT_EQ(Column("CalendarAvailable", id).toInt(), 0);
    EXPECT_FALSE(f->HasUserChanges());
    // The box still shows the person as inactive after the save, in line with the stored 1.
    EXPECT_FALSE(f->frmEntityDisabled()->chkDisabled()->isChecked());
}

// A save refused before the server: the popup names it, nothing is written.
TEST_F(StaffEditors, RefusedSaveKeepsTheEditor) {
    const qint64 id = PersonOf(QStringLiteral("comercial@demo.vantor"));
    TSaleManView view;
    view.SetId(id);
    TFrameStaffKindCRUD* f = Open("TFrameSaleManCRUD", &view);
    ASSERT_NE(f, nullptr);
    // Read from the database before the edit, so the comparison below shows that the stored
    // address is untouched while the editor's record already holds the bad one.
    const QString before = Column("Email", id).toString();
    f->ViewModel()->Record()->SetEmail(QStringLiteral("sem-arroba"));
    // Enables Save, so that the click reaches the checks and it is the e-mail without an @ that
    // stops it.
    f->Update(TStateObj::Modified);
    f->frmMenuOptions()->btnSave->click();
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(Column("Email", id).toString(), before);
    // The editor stays marked as changed, so the user can correct the field and save again.
    EXPECT_TRUE(f->HasUserChanges());
}

// The header search's record replaces the one shown after "Cancelar
// alterações?" when there are edits, and the mark clears; a record of
// another class changes nothing.
TEST_F(StaffEditors, HeaderSearchReplacesAfterAsking) {
    const qint64 trainer = PersonOf(QStringLiteral("treinador@demo.vantor"));
    const qint64 other = PersonOf(QStringLiteral("coordenador@demo.vantor"));
    TTrainerView view;
    view.SetId(trainer);
    TFrameStaffKindCRUD* f = Open("TFrameTrainerCRUD", &view);
    ASSERT_NE(f, nullptr);
    TNutrio stranger;
    stranger.SetId(1);
    // There are no edits yet, so nothing but the nutritionist's class keeps the shown trainer in
    // place.
    f->SearchEntity(&stranger);
    EXPECT_EQ(f->RecordId(), trainer);
    f->Update(TStateObj::Modified);
    TTrainer chosen;
    chosen.SetId(other);
    chosen.SetName(QStringLiteral("Outro"));
    // The call returns while the question is still open, so the choice has to be remembered until
    // the answer. The shown record changes in the click on btn1 or later.
    f->SearchEntity(&chosen);
    EXPECT_TRUE(f->IsQuestionOpen());
    EXPECT_EQ(f->RecordId(), trainer) << "nothing replaced before the answer";
    auto* yes = f->findChild<QAbstractButton*>(QStringLiteral("btn1"));
    ASSERT_NE(yes, nullptr);
    yes->click();
    ASSERT_TRUE(WaitUntil([f, other] { return f->RecordId() == other; }));
    EXPECT_FALSE(f->HasUserChanges());
    // Lets the tasks started for the new record end before the test's locals and the editor are
    // destroyed.
    EXPECT_TRUE(WaitForTasks());
}

// A user's staff editor at 1366x768 and in the main window's workspace
// (side menu closed and open): the access tab's "Reenviar" question opens
// whole where it can be seen, inside the window, never under the option bar,
// whatever the height of the page that holds the logins.
TEST_F(StaffEditors, TheResendQuestionOpensInSight) {
    const qint64 id = PersonOf(QStringLiteral("treinador@demo.vantor"));
    ASSERT_GT(id, 0);
    TTrainerView view;
    view.SetId(id);
    TFrameStaffKindCRUD* f = Open("TFrameTrainerCRUD", &view);
    ASSERT_NE(f, nullptr);
    QTabBar* tabs = f->Tabs()->tabBar();
    // A real mouse click in the middle of the tab, so the page is reached the way a user reaches
    // it and not by setting the index.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TFrameStaffKindCRUD::tiCard).center());
    ASSERT_EQ(f->Tabs()->currentIndex(), TFrameStaffKindCRUD::tiCard);
    ASSERT_TRUE(WaitForTasks());
    TFrameUserXCRUD* logins = f->frmUserX();
    ASSERT_NE(logins, nullptr);
    ASSERT_FALSE(logins->Rows().isEmpty());
    QWidget* window = f->window();
    const QWidget* bar = f->findChild<TFrameMenuOptions*>(QStringLiteral("frmMenuOptions"));
    ASSERT_NE(bar, nullptr);
    // The full screen first, then the two workspaces, 52 and 290 pixels narrower. Those two have
    // the same height, so between them just the width changes.
    for (const QSize room : {QSize(1366, 768), QSize(1314, 653), QSize(1076, 653)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(room.width()).arg(room.height()).toStdString());
        window->resize(room);
        f->resize(room);
        // Resizing only posts the layout requests. They are carried out here so that the question
        // is placed against the final geometry and not the previous size's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        logins->Rows().first()->btnResend->click();
        ASSERT_TRUE(logins->IsQuestionOpen());
        TOverlayPopup* question = nullptr;
        // The window may hold several popups of this name, so the visible one is taken; none
        // visible leaves the pointer null and the next check stops the test.
        for (auto* p : window->findChildren<TOverlayPopup*>(QStringLiteral("pppQuestion")))
            if (p->isVisible()) question = p;
        ASSERT_NE(question, nullptr);
        // The popup, the option bar and the buttons have different parents, so all of them are
        // mapped to the window's coordinates before they are compared.
        const QRect at(question->mapTo(window, QPoint(0, 0)), question->size());
        EXPECT_TRUE(window->rect().contains(at)) << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
        // Lying inside the window isn't enough, since a parent can cut off a child that reaches
        // beyond it. The part that can be seen must be the whole popup.
        EXPECT_EQ(PopupRule::SeenRect(question), question->rect()) << "all of it in sight";
        EXPECT_FALSE(at.intersects(QRect(bar->mapTo(window, QPoint(0, 0)), bar->size()))) << "clear of the option bar";
        const TFrameMyDialog* dialog = question->findChild<TFrameMyDialog*>();
        ASSERT_NE(dialog, nullptr);
        // The casts give the braced list the single element type the loop needs. Both answers must
        // lie wholly within the popup, or the question couldn't be answered.
        for (const QAbstractButton* b : {static_cast<const QAbstractButton*>(dialog->btn1), static_cast<const QAbstractButton*>(dialog->btn2)}) {
            const QRect button(b->mapTo(window, QPoint(0, 0)), b->size());
            EXPECT_TRUE(at.contains(button)) << b->text().toStdString();
        }
        // Closed before the next size, so that the next click opens and places a new question; one
        // left open would satisfy IsQuestionOpen() with the old placement.
        logins->CloseQuestion();
    }
}

}  // namespace
