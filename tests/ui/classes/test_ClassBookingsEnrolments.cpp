// A member's class enrolments: free places, order, the current season, the
// schedule-type switches, and the "Turmas" tab of the program's member
// editor: enrol (the free places follow the server's new count, the
// enrolment is listed under its season), refusals, and cancel; the day's
// list of classes counts each class's enrolled members as the tab does.

#include "ClassBookingsTestSupport.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MyDialog.h"
#include "Frame.SchCEnt.Search.h"
#include "Frame.TrainerDailyClasses.Presences.h"
#include "Frame.TrainerDailyClasses.Search.h"
#include "Screen.Factory.h"
#include "ViewModel.SchCEnt.Search.h"
#include "ViewModel.TrainerDailyClasses.Presences.h"
#include "iView.Refresh.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace ClassBookingsTest;
using TEnrolVM = TViewModelSchCEntSearch;

// Makes classes in memory for the rule tests. The arena owns the objects, so the pointers are good
// as long as this struct lives, and the tests keep it in a local beside their lists.
struct TClassObjects {
    TObjectArena Arena;
    // Fills in the fields the rules below work with. The class lasts one hour, so aHour + 1 must
    // still be a valid hour.
    TSchClas* Make(qint64 aId, int aDay, int aHour, const QString& aModality, const QString& aStudio, int aPlaces) {
        auto* c = Arena.Make<TSchClas>();
        c->SetId(aId);
        c->SetDayWkId(aDay);
        // The date is the same for all classes made here and just carries the hour; the weekday
        // comes from DayWkId.
        c->SetClassStart(TDateTime::EncodeDateTime(2025, 9, 1, aHour, 0));
        c->SetClassEnd(TDateTime::EncodeDateTime(2025, 9, 1, aHour + 1, 0));
        c->SetAvailability(aPlaces);
        auto* x = Arena.Make<TClassX>();
        x->SetDescription(aModality);
        c->SetClassXId(x);
        auto* s = Arena.Make<TStudio>();
        s->SetDescription(aStudio);
        c->SetStudioId(s);
        return c;
    }
};

TEST(EnrolmentRules, FreePlacesNeverGoBelowZeroAndUncountedClassesKeepThemAll) {
    TClassObjects o;
    const QList<TSchClas*> classes{o.Make(1, 2, 18, QStringLiteral("Pilates"), QStringLiteral("A"), 20),
                                   o.Make(2, 2, 19, QStringLiteral("Yoga"), QStringLiteral("A"), 15),
                                   o.Make(3, 3, 19, QStringLiteral("Yoga"), QStringLiteral("A"), 8)};
    // Class 1 has 20 places and 23 enrolled, which would be -3 and becomes 0. Class 2 has no count
    // and keeps its 15. Class 3 appears twice: the first count applies, 8 - 5 = 3, where the
    // second would give 7. The result follows the order of the classes.
    const QList<int> free = TEnrolVM::FreePlaces(classes, {{1, 23}, {3, 5}, {3, 1}});
    EXPECT_EQ(free, (QList<int>{0, 15, 3})) << "over-full, uncounted, the first count of a class";
}

TEST(EnrolmentRules, ClassesSortByDayTimeModalityStudioAndId) {
    TClassObjects o;
    // Each pair of neighbours in the result is decided by a different rule. Day 2 comes before day
    // 3, and 7:00 (id 3) before 18:00. "pilates" precedes "Yoga" despite its small letter and
    // studio Z, so case does not count. Studio A goes before B, and ids 4 and 6, equal in the
    // rest, go by id although 6 comes first here.
    QList<TSchClas*> classes{o.Make(9, 3, 8, QStringLiteral("Ritmo Latino"), QStringLiteral("A"), 1),
                             o.Make(7, 2, 18, QStringLiteral("Yoga"), QStringLiteral("B"), 1),
                             o.Make(6, 2, 18, QStringLiteral("Yoga"), QStringLiteral("A"), 1),
                             o.Make(5, 2, 18, QStringLiteral("pilates"), QStringLiteral("Z"), 1),
                             o.Make(4, 2, 18, QStringLiteral("Yoga"), QStringLiteral("A"), 1),
                             o.Make(3, 2, 7, QStringLiteral("Yoga"), QStringLiteral("A"), 1)};
    TEnrolVM::SortClasses(classes);
    QList<qint64> ids;
    for (const TSchClas* c : classes) ids << c->Id();
    EXPECT_EQ(ids, (QList<qint64>{3, 5, 4, 6, 7, 9}));
}

TEST(EnrolmentRules, TheSeasonOfTodayTheSwitchesAndTheDays) {
    TObjectArena arena;
    auto season = [&](qint64 aId, QDate aFrom, QDate aTo) {
        auto* s = arena.Make<TSeason>();
        s->SetId(aId);
        s->SetDescription(QStringLiteral("Época %1").arg(aId));
        s->SetSeasonStart(TDateTime::FromDate(aFrom));
        s->SetSeasonEnd(TDateTime::FromDate(aTo));
        return s;
    };
    // The later season stands first in the list, so the right answer must come from the dates and
    // not from the position.
    const QList<TSeason*> seasons{season(2, QDate(2026, 9, 1), QDate(2027, 7, 31)), season(1, QDate(2025, 9, 1), QDate(2026, 7, 31))};
    EXPECT_EQ(TEnrolVM::CurrentSeason(seasons, QDate(2026, 1, 5)), 1);
    EXPECT_EQ(TEnrolVM::CurrentSeason(seasons, QDate(2026, 7, 31)), 1) << "both ends count";
    // 15 August lies between the end of one season on 31 July and the start of the next on 1
    // September.
    EXPECT_EQ(TEnrolVM::CurrentSeason(seasons, QDate(2026, 8, 15)), 0) << "none: the filter stays on Todas";
    // One switch alone gives its plain type, 0 or 1. Both on and both off have values of their
    // own, so the two cases cannot be confused with each other or with a type.
    const std::tuple<bool, bool, qint64> switches[] = {{true, true, -9999999}, {true, false, 0}, {false, true, 1}, {false, false, -9999997}};
    for (const auto& [presential, online, type] : switches) EXPECT_EQ(TEnrolVM::ScheduleType(presential, online), type);
    // Days count from Sunday as 1, so Monday is 2 and Saturday 7, while 0 is left for all days.
    EXPECT_EQ(TEnrolVM::WeekDayDesc(0), QStringLiteral("Todos Os Dias"));
    EXPECT_EQ(TEnrolVM::WeekDayDesc(2), QStringLiteral("Segunda"));
    EXPECT_EQ(TEnrolVM::WeekDayDesc(7), QStringLiteral("Sábado"));
    TEnrolVM vm;
    // The choice of all days has id 0 in the list but reaches the filter as -9999999. A real day
    // such as 3 passes unchanged.
    vm.SetFilter(TEnrolVM::fkDayOfWeek, 0, QStringLiteral("Todos os dias"));
    EXPECT_EQ(vm.GetFilterDayOfWeekXId(), -9999999);
    vm.SetFilter(TEnrolVM::fkDayOfWeek, 3, QStringLiteral("terça"));
    EXPECT_EQ(vm.GetFilterDayOfWeekXId(), 3);
}

// The editor's host needs an opener. This one ignores the requests and opens nothing, so a test
// cannot leave the editor through it.
class TEnrolOpener : public iScreenOpener {
public:
    TfrFrame* OpenScreen(const TScreenRequest&) override { return nullptr; }
    void OpenRecord(TDBObject*, bool) override {}
    void ShowInfo(const QString&) override {}
};

// Requests to destroy a frame are ignored: the editor goes away with its container in TearDown.
class TEnrolDestroy : public iDestroyFrame {
public:
    void DestroyFrame(QWidget*) override {}
};

// Fixture for the "Turmas" tab inside the real member editor. The setting that turns class
// enrolments on is shared by the whole process, so it is saved, switched on before an editor is
// built and put back afterwards.
class EnrolmentsTab : public TBookingsStandIn {
protected:
    void SetUp() override {
        TBookingsStandIn::SetUp();
        FUseSchCEnt = TSysVarSettingsVantor::GetInstance().UseSchCEnt();
        TSysVarSettingsVantor::GetInstance().SetUseSchCEnt(true);
    }
    void TearDown() override {
        FContainer.reset();
        TSysVarSettingsVantor::GetInstance().SetUseSchCEnt(FUseSchCEnt);
        TBookingsStandIn::TearDown();
    }
    // The member editor as the program opens it, on its "Turmas" tab.
    TFrameSchCEntSearch* Tab(qint64 aMemberId) {
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameMemberCRUD"));
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        // The container is kept by the fixture, so the tab returned below stays valid until
        // TearDown. A second call in the same test would destroy the first editor and its tab.
        FContainer = std::make_unique<QWidget>();
        FContainer->resize(1366, 768);
        TScreenHost host;
        host.Container = FContainer.get();
        host.DestroyFrame = &FDestroy;
        host.Opener = &FOpener;
        host.SetTitle = [](const QString&) {};
        // The record carries the id alone; the editor loads the rest from the server, which the
        // wait below allows for.
        TMember record;
        record.SetId(aMemberId);
        TScreenArgs args;
        args.SetRecord(&record);
        auto* e = dynamic_cast<TFrameMemberCRUD*>(entry->Make(host, args));
        EXPECT_NE(e, nullptr);
        if (!e) return nullptr;
        e->resize(1366, 768);
        FContainer->show();
        // Two waits in this order: first until the editor reports its own loading as done, then
        // for the tasks still running. If the first one fails, the second is skipped.
        EXPECT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }) && WaitForTasks());
        // Choosing the tab starts its own load, so the frame in it is fetched after another wait.
        // The result is null when the slot holds no frame of this type.
        e->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiSchCEnt);
        EXPECT_TRUE(WaitForTasks());
        return dynamic_cast<TFrameSchCEntSearch*>(e->SubFrame(TFrameMemberCRUD::sfSchCEnt));
    }
    // A member of the test's own, without enrolments (the demo's are enrolled).
    static qint64 NewMember(const QString& aName, const QString& aCode) {
        qint64 id = 0;
        // The lambda writes the id by reference, so the code relies on RunOnServer having run it
        // by the time it returns.
        RunOnServer([&](TVantorService& s) {
            TServerStore& st = s.Store();
            st.Begin();
            TObjectArena arena;
            // An existing member serves as the model: its club, payment, country and type keys are
            // copied, so that the new record points to rows that exist in the demo data.
            const qint64 modelId = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1"));
            auto* model = ServerKit::LoadAs<TMember>(st, modelId, arena);
            auto* m = arena.Make<TMember>();
            m->SetName(aName);
            m->SetEntityTypeId(model->EntityTypeId());
            m->SetEntityCreatedDate(model->EntityCreatedDate());
            m->SetClubId(model->ClubId());
            m->SetPayTermId(model->PayTermId());
            m->SetPayMechId(model->PayMechId());
            m->SetCountryId(model->CountryId());
            m->SetCustomCod(aCode);
            m->SetMemberStatusId(1);
            id = st.Save(m);
            st.Commit();
        });
        return id;
    }
    // The rows here are the schedules themselves, so their own id is compared. Gives -1 when the
    // schedule is not listed.
    static int RowOf(TFrameSchCEntSearch& f, qint64 aSchClasId) {
        auto* m = f.ViewModel()->adsData();
        for (int r = 0; r < m->RowCount(); ++r)
            if (m->Row(r)->Id() == aSchClasId) return r;
        return -1;
    }
    std::unique_ptr<QWidget> FContainer;
    TEnrolOpener FOpener;
    TEnrolDestroy FDestroy;
    bool FUseSchCEnt = false;
};

TEST_F(EnrolmentsTab, AMemberIsEnrolledFromTheEditorThenTheEnrolmentIsCancelled) {
    // The clock is fixed before the editor opens, because the tab preselects the season that
    // contains today.
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    const qint64 sch = MakeSchedule({.Modality = QStringLiteral("Hidroginástica"), .DayWkId = 4, .StartHour = 16, .Places = 3});
    // A new member starts without enrolments, so the counts of 1 and later 0 belong to this test
    // alone.
    const qint64 member = NewMember(QStringLiteral("Teresa Inscrita"), QStringLiteral("ENR001"));
    TFrameSchCEntSearch* tab = Tab(member);
    ASSERT_NE(tab, nullptr) << "the program fills the editor's Turmas slot";
    QAbstractItemModelTester tester(tab->ViewModel()->adsData(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const qint64 season = CurrentSeason();
    const QString seasonName = Scalar(QStringLiteral("SELECT \"Description\" FROM \"Season\" WHERE \"Id\" = ?"), {season}).toString();
    EXPECT_EQ(tab->ViewModel()->Filter(TEnrolVM::fkSeason).Id, season) << "the season of today";
    EXPECT_TRUE(tab->lblTitle->text().startsWith(QStringLiteral("Lista de Aulas/Turmas - Época: ")));
    const int row = RowOf(*tab, sch);
    ASSERT_GE(row, 0);
    EXPECT_EQ(tab->ViewModel()->adsData()->FreePlaces(row), 3);

    ASSERT_TRUE(ClickGridLink(*tab->grdData, row, QStringLiteral("AddMember")));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(tab->IsPopupOpen(TPopup::SaveOkWithTextLarge));
    // One of three places is taken. The row is looked up again because the list may have been
    // filled anew.
    EXPECT_EQ(tab->ViewModel()->adsData()->FreePlaces(RowOf(*tab, sch)), 2) << "the server's new count";
    // An ASSERT, since the first element of the list is read right after it.
    ASSERT_EQ(tab->ViewModel()->SchCEntCount(), 1);
    const TSchCEntRow& listed = tab->ViewModel()->SchCEntRows().front();
    EXPECT_EQ(listed.SchClasId, sch);
    EXPECT_EQ(listed.Group, seasonName);
    EXPECT_TRUE(listed.Title.startsWith(QStringLiteral("Hidroginástica - ")));
    // The list starts with the season as a heading, so an enrolment's position in the list differs
    // from its position in the view model.
    EXPECT_EQ(tab->lbSchCEnt->item(0)->text(), seasonName) << "grouped under its season";
    tab->AutoHideDialog();

    // A second enrolment in the same class is refused with the server's words.
    ASSERT_TRUE(ClickGridLink(*tab->grdData, RowOf(*tab, sch), QStringLiteral("AddMember")));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*tab, TPopup::Error), QStringLiteral("O cliente já se encontra inscrito neste horário."));
    tab->AutoHideDialog();

    // Cancelled from the list, after the question.
    auto* remove = tab->lbSchCEnt->itemWidget(tab->lbSchCEnt->item(tab->ListRowOf(0)))->findChild<QPushButton*>(QStringLiteral("rcremovestyle"));
    ASSERT_NE(remove, nullptr);
    remove->click();
    ASSERT_TRUE(tab->IsQuestionOpen());
    auto* question = tab->findChild<TFrameMyDialog*>();
    ASSERT_NE(question, nullptr);
    QList<TFrameMyDialog*> dialogs = tab->findChildren<TFrameMyDialog*>();
    // The tab can hold more than one dialog of this type, so the one to confirm is picked by its
    // title.
    TFrameMyDialog* ask = nullptr;
    for (TFrameMyDialog* d : dialogs)
        if (d->Title() == QStringLiteral("Cancelar inscrição?")) ask = d;
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->MessageInfo(), QStringLiteral("Quer cancelar inscrição do cliente neste horário?"));
    ask->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(tab->ViewModel()->SchCEntCount(), 0);
    // The place is given back: 2 + 1 = 3, as before the enrolment.
    EXPECT_EQ(tab->ViewModel()->adsData()->FreePlaces(RowOf(*tab, sch)), 3);
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM \"SchCEnt\" WHERE \"EntityId\" = ?"), {member}), 0);
}

TEST_F(EnrolmentsTab, WithoutTheClubOrTheEditRightNothingIsSent) {
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    const qint64 sch = MakeSchedule({.Modality = QStringLiteral("Hidroginástica"), .DayWkId = 5, .StartHour = 8});
    const qint64 member = NewMember(QStringLiteral("Tomás Sem Direitos"), QStringLiteral("ENR002"));
    TFrameSchCEntSearch* tab = Tab(member);
    ASSERT_NE(tab, nullptr);
    tab->SetPermissionOnClub(false);
    ASSERT_TRUE(ClickGridLink(*tab->grdData, RowOf(*tab, sch), QStringLiteral("AddMember")));
    EXPECT_EQ(PopupText(*tab, TPopup::Info), QStringLiteral("Utilizador sem permissões (clube) para esta operação"));
    tab->AutoHideDialog();
    // The club right is given back before the role is denied, so the second refusal can have just
    // one cause.
    tab->SetPermissionOnClub(true);
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#51;"));
    ASSERT_TRUE(ClickGridLink(*tab->grdData, RowOf(*tab, sch), QStringLiteral("AddMember")));
    EXPECT_EQ(PopupText(*tab, TPopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
    // Waiting before the count matters: a request sent in spite of the refusals would have reached
    // the database by now and be seen.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM \"SchCEnt\" WHERE \"EntityId\" = ?"), {member}), 0);

    // An enrolment in an inactive schedule is listed as such.
    TSysConnection::GetInstance().SetDeniedRolesUI(QString());
    // The enrolment is written directly to the database. The new id is the highest plus one, and
    // COALESCE makes it 1 when the table is empty.
    Exec(QStringLiteral("INSERT INTO main.\"SchCEnt\" (\"Id\", \"StandBy\", \"StandByDate\", \"RecVersion\", \"SchClasId\", \"EntityId\") "
                        "VALUES ((SELECT COALESCE(MAX(\"Id\"), 0) + 1 FROM \"SchCEnt\"), 0, 0, 0, ?, ?)"),
         {sch, member});
    Exec(QStringLiteral("UPDATE main.\"SchClas\" SET \"Enabled\" = 0 WHERE \"Id\" = ?"), {sch});
    // The database was changed behind the tab's back, so it has to be told to load again.
    tab->RefreshFrame();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(tab->ViewModel()->SchCEntCount(), 1);
    EXPECT_TRUE(tab->ViewModel()->SchCEntRows().front().Title.startsWith(QStringLiteral("(INATIVO) ")));
}

// The trainer's classes of a day, as the program builds them, on the seed's Monday.
std::unique_ptr<TFrameTrainerDailyClassesSearch> OpenDay() {
    // Opens the day's list beside the editor, through the factory as well. It returns null after a
    // recorded failure, so callers check the result.
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameTrainerDailyClassesSearch"));
    EXPECT_NE(entry, nullptr);
    if (!entry) return nullptr;
    TScreenHost host;
    host.FrameShortcut = [](TDBObject*) {};
    std::unique_ptr<TFrameTrainerDailyClassesSearch> frame(static_cast<TFrameTrainerDailyClassesSearch*>(entry->Make(host, TScreenArgs())));
    frame->resize(1366, 768);
    frame->show();
    EXPECT_TRUE(WaitForTasks());
    frame->SetClassDate(QDate(2026, 1, 5));
    EXPECT_TRUE(WaitForTasks());
    return frame;
}

int DayIndexOf(TFrameTrainerDailyClassesSearch& aDay, qint64 aSchClasId) {
    auto* m = aDay.ViewModel()->adsData();
    for (int r = 0; r < m->RowCount(); ++r)
        if (m->Row(r)->SchClasId() == aSchClasId) return r;
    return -1;
}

// The row belongs to the model, so the pointer should be fetched again after a reload. A class
// that is not listed gives null.
const TSchClaView* DayRowOf(TFrameTrainerDailyClassesSearch& aDay, qint64 aSchClasId) {
    const int r = DayIndexOf(aDay, aSchClasId);
    return r >= 0 ? aDay.ViewModel()->adsData()->Row(r) : nullptr;
}

// One figure in two places: the day's "Inscritos" of a class is what the
// Turmas tab's "Vagas" leaves of its places, for the demo's full junior
// group (Step, Monday 17:00) and for a class a member is enrolled in from
// the tab, seen again in the day's list after its reload.
TEST_F(EnrolmentsTab, TheDaysEnrolledAndTheTabsFreePlacesAreOneFigure) {
    const qint64 juniors = Id(QStringLiteral("SELECT s.\"Id\" FROM \"SchClas\" s JOIN \"ClassDt\" g ON g.\"Id\" = s.\"ClassDtId\" "
                                             "WHERE g.\"ShortDesc\" = 'KIDS' AND s.\"DayWkId\" = 2 AND s.\"Enabled\" = 1"));
    ASSERT_GT(juniors, 0) << "the demo's Monday junior group";
    const qint64 places = Id(QStringLiteral("SELECT \"Availability\" FROM \"SchClas\" WHERE \"Id\" = ?"), {juniors});
    const qint64 sch = MakeSchedule({.Modality = QStringLiteral("Hidroginástica"), .DayWkId = 2, .StartHour = 16, .Places = 3});
    const qint64 member = NewMember(QStringLiteral("Olga Das Duas Listas"), QStringLiteral("ENR003"));
    // The tab and the day's list are open at the same time and meet only in the server's data, so
    // equal figures mean that both count alike.
    TFrameSchCEntSearch* tab = Tab(member);
    ASSERT_NE(tab, nullptr);
    auto day = OpenDay();
    ASSERT_TRUE(day);

    const int tabRow = RowOf(*tab, juniors);
    ASSERT_GE(tabRow, 0);
    const TSchClaView* dayRow = DayRowOf(*day, juniors);
    ASSERT_NE(dayRow, nullptr);
    EXPECT_EQ(dayRow->Availability(), places);
    // The subtraction holds because the group is exactly full. Free places stop at 0, so with more
    // members than places the tab could not tell how many are enrolled.
    EXPECT_EQ(dayRow->SubscriberCount(), places - tab->ViewModel()->adsData()->FreePlaces(tabRow));
    EXPECT_EQ(dayRow->SubscriberCount(), 12) << "the full group";
    EXPECT_EQ(tab->ViewModel()->adsData()->FreePlaces(tabRow), 0);
    // Its "ID": no booking made that day, the group's members are its list.
    ASSERT_TRUE(ClickGridLink(*day->grdData, DayIndexOf(*day, juniors), QStringLiteral("IdLink")));
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(day->gplPresences->isVisible()) << PopupText(*day, TPopup::Info).toStdString();
    ASSERT_NE(day->PresencesFrame(), nullptr);
    EXPECT_EQ(day->PresencesFrame()->ViewModel()->adsData()->RowCount(), 12);
    EXPECT_EQ(day->PresencesFrame()->lblTitle->text(), QStringLiteral("12 Inscritos"));
    day->AutoHideDialog();

    // The starting point before the enrolment: nobody enrolled in the day's list and three places
    // free in the tab.
    ASSERT_NE(DayRowOf(*day, sch), nullptr);
    EXPECT_EQ(DayRowOf(*day, sch)->SubscriberCount(), 0);
    EXPECT_EQ(tab->ViewModel()->adsData()->FreePlaces(RowOf(*tab, sch)), 3);
    ASSERT_TRUE(ClickGridLink(*tab->grdData, RowOf(*tab, sch), QStringLiteral("AddMember")));
    ASSERT_TRUE(WaitForTasks());
    tab->AutoHideDialog();
    EXPECT_EQ(tab->ViewModel()->adsData()->FreePlaces(RowOf(*tab, sch)), 2);
    // The enrolment was made in the other frame, so the day's list is reloaded explicitly before
    // it is compared.
    day->RefreshFrame();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_NE(DayRowOf(*day, sch), nullptr);
    EXPECT_EQ(DayRowOf(*day, sch)->SubscriberCount(), 3 - tab->ViewModel()->adsData()->FreePlaces(RowOf(*tab, sch)));
    // The comparison above would also pass if neither figure had moved, as 3 - 3 = 0. The fixed
    // number shows that the enrolment really arrived: 3 - 2 = 1.
    EXPECT_EQ(DayRowOf(*day, sch)->SubscriberCount(), 1);
}

}  // namespace
