// Studios, closing days and class videos against the stand-in, built the way
// the program builds them (the screen factory): saves with their first and
// later notices, refusals, the class videos screen's lists, deletions with
// their question, and the write permissions of the stand-in.

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "ArchGrpDecor.h"
#include "DB.Client.ArchGrp.h"
#include "DB.Client.ClosDay.h"
#include "DB.Client.Studio.h"
#include "DB.Schema.h"
#include "Frame.ArchGrp.CRUD.h"
#include "Frame.ArchGrp.Search.h"
#include "Frame.Archive.Search.h"
#include "Frame.ClosDay.CRUD.h"
#include "Frame.MenuOptions.h"
#include "Enum.Translator.h"
#include "Frame.MyDialog.h"
#include "TestSupport.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "Frame.OfflineClass.h"
#include "Frame.Studio.CRUD.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.ArchGrp.Search.h"
#include "ViewModel.Archive.Search.h"
#include "ViewModel.Studio.CRUD.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;
using TPopup = TfrFrame::TBasePopup;

// Each test drives a frame as a user would, through its widgets, signals and popups, and then
// reads the tables with Scalar or Rows to check what was really stored. The settings singleton is
// shared by the tests, so SetUp gives it the demo company and club again before each one.
class StudiosVideos : public DCTest::TStandInFixture {
protected:
    // The base fixture comes first because the club name is read from the database. The id must
    // already be in the settings when the query runs, so that the name and the id describe the
    // same club.
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetClubName(Scalar(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {settings.ClubId()}).toString());
        settings.SetMultipleClub(true);
    }
    // Tasks started by a frame may still be running when the test body returns, so they are
    // awaited before the base fixture is torn down under them.
    void TearDown() override {
        ASSERT_TRUE(WaitForTasks());
        TStandInFixture::TearDown();
    }
    // Builds a screen by its registered name and returns it shown and owned by the caller. The
    // frame is handed the record by pointer, so tests declare the record before the frame: locals
    // are destroyed in reverse order and the record then outlives its editor. The shortcut, when
    // given, receives the records the screen asks to have opened.
    template <typename TFrame>
    std::unique_ptr<TFrame> Open(const QString& aScreen, TDBObject* aRecord, std::function<void(TDBObject*)> aShortcut = {}) {
        const TScreenEntry* entry = TScreenFactory::Find(aScreen);
        EXPECT_NE(entry, nullptr) << aScreen.toStdString();
        // EXPECT_NE records the failure but does not leave the function, so the null entry has to
        // be stopped here before Make is called on it.
        if (!entry) return nullptr;
        TScreenHost host;
        host.FrameShortcut = std::move(aShortcut);
        TScreenArgs args;
        args.SetRecord(aRecord);
        // The factory returns a general type. If the name belongs to a screen of another class the
        // cast gives null, and the caller's ASSERT_TRUE ends the test.
        std::unique_ptr<TFrame> f(dynamic_cast<TFrame*>(entry->Make(host, args)));
        EXPECT_NE(f, nullptr);
        if (f) {
            f->resize(1000, 700);
            f->show();
        }
        return f;
    }
    // A table name cannot be bound as a query parameter, so it is put into the text. Pass only
    // fixed names written in the tests.
    static int Rows(const QString& aTable) { return Scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(aTable)).toInt(); }
};

// One editor is taken through a refused save, a first save and a later save, to show that the id
// given by the first save is the one the later save updates.
TEST_F(StudiosVideos, StudioRefusedWithoutClubThenSavedTwice) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const int club = settings.ClubId();
    // The club is missing only while the editor is being opened, which is when the new studio
    // takes its club from the settings. It is put back right after, so the later steps have a real
    // club to pick.
    settings.SetClubId(0);  // no current club: a new studio has none
    TStudio fresh;
    auto f = Open<TFrameStudioCRUD>(QStringLiteral("TFrameStudioCRUD"), &fresh);
    ASSERT_TRUE(f);
    settings.SetClubId(club);
    const int before = Rows(QStringLiteral("Studio"));
    f->edDescription->setText(QStringLiteral("Sala Zen"));
    // QLineEdit emits textEdited for typing but not for setText, so the signal is emitted by hand.
    // Without it the editor would not learn of the change.
    emit f->edDescription->textEdited(QStringLiteral("Sala Zen"));
    ASSERT_TRUE(f->frmMenuOptions->btnSave->isEnabled());
    f->frmMenuOptions->btnSave->click();
    // No wait is needed: the required fields are checked during the click, before anything is
    // sent.
    ASSERT_TRUE(f->IsPopupOpen(TPopup::Error));
    EXPECT_EQ(f->Dialog(TPopup::Error)->MessageInfo(), QStringLiteral("Campos de preenchimento obrigatório: \r\nClube"));
    EXPECT_EQ(Rows(QStringLiteral("Studio")), before) << "nothing was sent";

    TClub picked;
    picked.SetId(club);
    picked.SetName(settings.ClubName());
    TSearchedObject pick;
    pick.Object = &picked;
    // Stands for the user choosing a club in a search. A chosen record travels in Object, while a
    // chosen list entry, as in the closing day test, travels in Entry.
    f->SearchObject(pick);
    // The spy starts after the refused save, so its count holds successful saves only. Argument 0
    // of RecordSaved is the record's id and argument 1 is true when the record was new.
    QSignalSpy saved(f.get(), &TFrameRecordEditor::RecordSaved);
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitUntil([&] { return saved.count() == 1; }));
    EXPECT_TRUE(saved.at(0).at(1).toBool()) << "the first save announces a new studio";
    const qint64 id = saved.at(0).at(0).toLongLong();
    EXPECT_GT(id, 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"ClubId\" FROM \"Studio\" WHERE \"Id\" = ?"), {id}).toLongLong(), club);
    // With the change stored there is nothing left to save, so the button stays off until the next
    // edit.
    EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled());

    f->edDescription->setText(QStringLiteral("Sala Zen 2"));
    emit f->edDescription->textEdited(QStringLiteral("Sala Zen 2"));
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitUntil([&] { return saved.count() == 2; }));
    EXPECT_FALSE(saved.at(1).at(1).toBool()) << "a later save updates";
    // The same id shows that the editor kept what the first save returned. If it still held 0,
    // this save would have made a second studio.
    EXPECT_EQ(saved.at(1).at(0).toLongLong(), id);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Description\" FROM \"Studio\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("Sala Zen 2"));
}

// Follows the two choices that change what is stored, every club and open all day, and then tries
// the date rule without the editor.
TEST_F(StudiosVideos, ClosingDayForEveryClubAndTheDateRule) {
    TClosDay fresh;
    auto f = Open<TFrameClosDayCRUD>(QStringLiteral("TFrameClosDayCRUD"), &fresh);
    ASSERT_TRUE(f);
    // A new closing day starts as closed, so its period is on view until another schedule is
    // chosen.
    EXPECT_TRUE(f->gplTimeClosed->isVisibleTo(f.get()));
    f->edDescription->setText(QStringLiteral("Feriado municipal"));
    emit f->edDescription->textEdited(QStringLiteral("Feriado municipal"));
    TClub all;
    // This id marks the choice of all clubs and belongs to no row in Club. It must not reach the
    // table, which is why ClubId is expected to be null below.
    all.SetId(-9999999);
    all.SetName(QStringLiteral("Todos os clubes"));
    TSearchedObject pickAll;
    pickAll.Object = &all;
    f->SearchObject(pickAll);
    // The entry's value, 0, is what ends up in the Enabled column, and it also hides the period.
    TEnumForBinding open(0, QStringLiteral("Aberto todo o dia"), QString(), QStringLiteral("TCloseDaySchedule"));
    TSearchedObject pickOpen;
    pickOpen.Entry = &open;
    f->SearchObject(pickOpen);
    EXPECT_FALSE(f->gplTimeClosed->isVisibleTo(f.get())) << "open all day: no period";
    QSignalSpy saved(f.get(), &TFrameRecordEditor::RecordSaved);
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitUntil([&] { return saved.count() == 1; }));
    const qint64 id = saved.at(0).at(0).toLongLong();
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"ClubId\" FROM \"ClosDay\" WHERE \"Id\" = ?"), {id}).isNull()) << "every club: no link";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Enabled\" FROM \"ClosDay\" WHERE \"Id\" = ?"), {id}).toInt(), 0);

    // The stand-in refuses a period that ends before it starts.
    TClosDay bad;
    bad.SetDescription(QStringLiteral("Ao contrário"));
    bad.SetEnabled(1);
    bad.SetStartClosed(TDateTime::EncodeDateTime(2026, 5, 2));
    bad.SetEndClosed(TDateTime::EncodeDateTime(2026, 5, 1));
    TDBClientClosDay client;
    const auto answer = client.SaveUpdate(&bad);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Success());
    EXPECT_EQ(answer->MessageX(), QStringLiteral("A data de fim tem de ser posterior à data de início."));
}

// Tries each write twice, first with its permission denied and then with it granted, so that the
// permission is the only thing that differs between the refusal and the success.
TEST_F(StudiosVideos, WritesNeedTheirPermissions) {
    // Kept so that the user's own denied roles can be put back at the end, since the loop
    // overwrites the whole column.
    const QString denied =
        Scalar(QStringLiteral("SELECT \"DeniedRolesUI\" FROM \"UserX\" WHERE \"UserEmail\" = 'gestor@demo.vantor'")).toString();
    struct TCase {
        const char* Denied;
        std::function<bool()> Write;  // true when the write went through
    };
    // A refusal may come as an exception, an empty answer or an answer without success, and all
    // three become false. An unrelated exception would look the same, which is why the loop also
    // needs the same write to succeed.
    auto refusedOrDone = [](auto&& aCall) {
        try {
            const auto r = aCall();
            return r && r->Success();
        } catch (const std::exception&) {
            return false;
        }
    };
    // Each case pairs a denied code with a write that depends on it. The records are built inside
    // the lambdas, so the second attempt starts from a new record and carries nothing over from
    // the first.
    const TCase cases[] = {
        {"#655;", [&] {
             TStudio s;
             s.SetDescription(QStringLiteral("Sem permissão"));
             TDBClientStudio c;
             return refusedOrDone([&] { return c.SaveUpdate(&s); });
         }},
        {"#1030;", [&] {
             TClosDay d;
             d.SetDescription(QStringLiteral("Sem permissão"));
             d.SetStartClosed(TDateTime::EncodeDateTime(2026, 5, 1));
             // The end lies after the start on the same day, so the date rule cannot be what
             // refuses this write.
             d.SetEndClosed(TDateTime::EncodeDateTime(2026, 5, 1, 23, 59));
             TDBClientClosDay c;
             return refusedOrDone([&] { return c.SaveUpdate(&d); });
         }},
        {"#1020;", [&] {
             TArchGrp g;
             g.SetTitle(QStringLiteral("Sem permissão"));
             g.SetColor(QStringLiteral("#FF5A7896"));
             TDBClientArchGrp c;
             return refusedOrDone([&] { return c.SaveUpdate(&g); });
         }},
    };
    // Replaces the user's whole list of denied roles. A null value denies nothing.
    auto deny = [](const QVariant& aRoles) {
        Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = 'gestor@demo.vantor'"), {aRoles});
    };
    for (const TCase& c : cases) {
        deny(QString::fromLatin1(c.Denied));
        EXPECT_FALSE(c.Write()) << c.Denied;
        deny(QVariant());
        EXPECT_TRUE(c.Write()) << c.Denied << ": the same write with the permission";
    }
    // A null column reads as empty text, so empty is written back as null.
    deny(denied.isEmpty() ? QVariant() : QVariant(denied));
    // Two attempts must leave exactly one row: none would mean the permitted write was lost, and
    // two that the denied one was stored after all.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"Studio\" WHERE \"Description\" = 'Sem permissão'")).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"ArchGrp\" WHERE \"Title\" = 'Sem permissão'")).toInt(), 1);
}

// Walks one open screen through opening records, deleting videos, a refused category deletion and
// a rebuild. The steps build on each other: the counts taken at the start are the base for the
// later checks, so a new step that adds or removes rows must adjust them.
TEST_F(StudiosVideos, ClassVideosListsDeleteAndRebuild) {
    QList<TDBObject*> opened;
    auto screen = Open<TFrameOfflineClass>(QStringLiteral("TFrameOfflineClass"), nullptr,
                                           [&opened](TDBObject* aRecord) { opened << aRecord; });
    ASSERT_TRUE(screen);
    ASSERT_TRUE(WaitForTasks());
    TFrameArchGrpSearch* groups = screen->frmArchGrpSearch();
    // The id is stored as a number because the frame is replaced later in the test, and the
    // comparison at the end must not need the old frame.
    const quint64 groupsId = TestSupport::ObjectId(groups);
    TFrameArchiveSearch* videos = screen->frmArchiveSearch();
    ASSERT_NE(groups, nullptr);
    ASSERT_NE(videos, nullptr);
    // In Fatal mode the testers stop the run as soon as a model breaks Qt's model rules, so they
    // watch the ticking, deleting and reloading that follow without further checks.
    QAbstractItemModelTester groupTester(groups->ViewModel()->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester videoTester(videos->ViewModel()->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int categories = Rows(QStringLiteral("ArchGrp"));
    const int stored = Rows(QStringLiteral("Archive"));
    EXPECT_EQ(groups->lblTitle->text(), QStringLiteral("%1  Categoria(s)").arg(categories));
    EXPECT_EQ(videos->lblTitle->text(), QStringLiteral("%1 Vídeo(s)").arg(stored));
    // Two videos are deleted below and at least one must remain, or no category would be in use
    // for the refusal step.
    ASSERT_GE(stored, 3);

    // The "ID" link and the add button open the editors through the main window.
    groups->grdData->ClickLink(0, QStringLiteral("IdLink"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(DBObjectId(opened.at(0)), DBObjectId(groups->ViewModel()->ArchGrpAt(0)));
    videos->btnAdd->click();
    ASSERT_EQ(opened.size(), 2);
    // Id 0 marks a new record, so the add button asks for an empty editor and not for the video in
    // some row.
    EXPECT_EQ(DBObjectId(opened.at(1)), 0);
    videos->grdData->ClickLink(0, QStringLiteral("LinkCalc"));
    EXPECT_EQ(opened.size(), 2) << "a video's address opens nothing";

    // Two videos ticked and deleted after the question; one reload.
    videos->TickRow(0, true);
    videos->TickRow(1, true);
    EXPECT_EQ(videos->btnEdit->text(), QStringLiteral("(2) Selecionados"));
    EXPECT_TRUE(videos->btnEdit->isEnabled());
    // The spy is attached before the deletion is triggered, so that the reload cannot be missed.
    QSignalSpy reloaded(videos, &TFrameVideoList::LoadFinished);
    videos->lbiDelete->trigger();
    // The question is a child of the list frame that asked it, and nothing is deleted until btn1
    // confirms.
    auto* question = videos->findChild<TFrameMyDialog*>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->MessageInfo(), QStringLiteral("Quer mesmo eliminar os vídeos selecionados?"));
    question->btn1->click();
    ASSERT_TRUE(WaitUntil([&] { return reloaded.count() == 1; }));
    ASSERT_TRUE(WaitForTasks());
    // Counted again once all tasks are done: the first wait ends at the first reload and would not
    // notice one reload per deleted video.
    EXPECT_EQ(reloaded.count(), 1);
    EXPECT_EQ(Rows(QStringLiteral("Archive")), stored - 2);
    EXPECT_EQ(videos->ViewModel()->ArchiveListCount(), stored - 2);
    EXPECT_EQ(videos->btnEdit->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(videos->btnEdit->isEnabled());

    // A category with videos is kept; the run stops there.
    const qint64 withVideos =
        Scalar(QStringLiteral("SELECT \"ArchGrpId\" FROM \"Archive\" GROUP BY \"ArchGrpId\" ORDER BY \"ArchGrpId\" LIMIT 1")).toLongLong();
    // -1 means not found. The loop notes the row of the chosen category in use and the first row
    // without videos. With 2, 0 and 0 videos in rows 0 to 2, and row 0 the chosen one, blocked is
    // 0 and empty is 1.
    int blocked = -1, empty = -1;
    for (int r = 0; r < groups->ViewModel()->ArchGrpListCount(); ++r) {
        const qint64 id = DBObjectId(groups->ViewModel()->ArchGrpAt(r));
        const int inUse = Scalar(QStringLiteral("SELECT count(*) FROM \"Archive\" WHERE \"ArchGrpId\" = ?"), {id}).toInt();
        if (id == withVideos) blocked = r;
        else if (inUse == 0 && empty < 0) empty = r;
    }
    ASSERT_GE(blocked, 0);
    // The order is what gives the check below its meaning. Were the empty category above the one
    // in use, it could be deleted before the refusal, and the unchanged count would no longer show
    // that the run stops.
    ASSERT_GT(empty, blocked) << "the demo lists a category in use before an empty one";
    groups->TickRow(blocked, true);
    groups->TickRow(empty, true);
    QSignalSpy groupsReloaded(groups, &TFrameVideoList::LoadFinished);
    groups->lbiDelete->trigger();
    auto* groupQuestion = groups->findChild<TFrameMyDialog*>();
    ASSERT_NE(groupQuestion, nullptr);
    EXPECT_EQ(groupQuestion->MessageInfo(), QStringLiteral("Quer mesmo eliminar as categorias selecionadas?"));
    groupQuestion->btn1->click();
    // The list is reloaded even though the deletion was refused, and the reload clears the ticks.
    ASSERT_TRUE(WaitUntil([&] { return groupsReloaded.count() == 1; }));
    EXPECT_TRUE(groups->IsPopupOpen(TPopup::Error));
    EXPECT_EQ(Rows(QStringLiteral("ArchGrp")), categories) << "nothing after the refusal was deleted";
    EXPECT_EQ(groups->btnEdit->text(), QStringLiteral("(0) Selecionados"));

    // A category saved in its editor rebuilds the open screen's category list.
    screen->setParent(nullptr);
    QSignalSpy rebuilt(screen.get(), &TFrameOfflineClass::ListRebuilt);
    TArchGrp fresh;
    // Nothing in the test links this editor to the open screen, so the rebuild has to be set off
    // by the save itself.
    auto editor = Open<TFrameArchGrpCRUD>(QStringLiteral("TFrameArchGrpCRUD"), &fresh);
    ASSERT_TRUE(editor);
    editor->edTitle->setText(QStringLiteral("Yoga"));
    emit editor->edTitle->textEdited(QStringLiteral("Yoga"));
    // Picks the first colour of the palette. It is stored as alpha, red, green and blue, so the
    // opaque C70039 becomes #FFC70039.
    editor->findChild<QAbstractButton*>(QStringLiteral("cpkColor_0"))->click();
    QSignalSpy saved(editor.get(), &TFrameRecordEditor::RecordSaved);
    editor->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitUntil([&] { return saved.count() == 1; }));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Color\" FROM \"ArchGrp\" WHERE \"Id\" = ?"), {saved.at(0).at(0)}).toString(),
              QStringLiteral("#FFC70039"));
    // One save may lead to more than one rebuild, so at least one is asked for, and the remaining
    // tasks are awaited before the new list is read.
    ASSERT_TRUE(WaitUntil([&] { return rebuilt.count() >= 1; }));
    ASSERT_TRUE(WaitForTasks());
    // The frame is fetched from the screen again, because groups still refers to the one that was
    // replaced.
    EXPECT_NE(TestSupport::ObjectId(screen->frmArchGrpSearch()), groupsId) << "the list frame was built anew";
    EXPECT_EQ(screen->frmArchGrpSearch()->ViewModel()->ArchGrpListCount(), categories + 1);
}

}  // namespace
