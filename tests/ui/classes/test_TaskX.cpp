// The task editor and the task list popup: the editor's rules headless (the
// category rule, its texts, notes, what a save sends), its layouts by
// category, and against the stand-in server a new task saved with a note
// then its state changed, the popup's rows and links, and the follow-up of
// the prospect editor made through the real editor.

#include "ClassesTestSupport.h"

#include "DB.Client.TaskX.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.Prospec.Parts.h"
#include "Frame.TaskX.CRUDV2.h"
#include "Frame.TaskX.Search.h"
#include "Grid.View.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "TaskXDecor.h"
#include "ViewModel.Prospec.CRUDV2.h"
#include "ViewModel.TaskX.CRUDV2.h"
#include "ViewModel.TaskX.Search.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

// Checks the task editor from its view model up to the stored rows, along with the row builder and
// the popup of the task list. The first tests hand a session and an arena-built task to a view
// model, or a view object to TaskXRows, and read texts, links and the save copy back without a
// server. The TaskXEditor tests drive real widgets, wait with WaitForTasks until background work
// has ended, and only then compare the screen with SQL read through Scalar. Many expected texts
// come from shared constants: the session's names, its clock of 5 January 2026 09:00, and the
// linked person's name, which the editor shortens to Ana Silva.
TTaskXSession TaskXTestSession() {
    TTaskXSession s;
    s.ClubId = 1;
    s.ClubName = QStringLiteral("Clube Centro");
    s.StaffEntityId = 7;
    s.StaffName = QStringLiteral("Helena Gestora");
    s.UserXId = 3;
    s.UserName = QStringLiteral("helena");
    s.Now = TDateTime::FromDate(2026, 1, 5).AddHours(9);
    return s;
}

// Task and the person linked to it are both made in Arena, so the template has to stay in scope
// for as long as a test uses either pointer.
struct TTaskXTemplate {
    TObjectArena Arena;
    TTaskX* Task = nullptr;
    // A member (kind 0, with its code) or a prospect linked; 0: none.
    explicit TTaskXTemplate(qint64 aRegarding = 0, int aKind = 0) {
        Task = Arena.Make<TTaskX>();
        Task->SetDeadline(TDateTime::FromDate(2026, 1, 9));
        // Without an id the task keeps no linked entity at all and aKind is ignored.
        if (aRegarding == 0) return;
        TEntity* e;
        // Only kind 0 builds a TMember, and its code is set here because the TEntity pointer used
        // below no longer gives access to SetCustomCod. Any other kind builds a prospect, whose
        // displayed code comes from its id, as in PRS12.
        if (aKind == 0) {
            auto* m = Arena.Make<TMember>();
            m->SetCustomCod(QStringLiteral("S00042"));
            e = m;
        } else {
            e = Arena.Make<TProspec>();
        }
        e->SetId(aRegarding);
        e->SetName(QStringLiteral("Ana Maria Silva"));
        // The kind is stored on the entity as well, so that the type id and the C++ class agree: a
        // TProspec made with aKind 2 also carries type id 2.
        e->SetEntityTypeId(aKind);
        Task->SetEntityIdRB(e);
    }
};

class TCountingObserver : public iObserver {
public:
    // Keeps every state in order of arrival, so a test can check how many notifications came, in
    // which order, or that there were none.
    void Update(TStateObj aState) override { States << aState; }
    QList<TStateObj> States;
};

// ---------------------------------------------------------------- headless rules

TEST(TaskXViewModel, TheCategoryDecidesWhoMayStayLinked) {
    struct TCase {
        const char* Name;
        int Category;
        int LinkedKind;
        bool Kept;
    };
    const TCase cases[] = {
        {"busy empties a member", 15, 0, false},
        {"available empties a prospect", 16, 2, false},
        {"an assessment empties a prospect", 1, 2, false},
        {"absent days empty a prospect", 12, 2, false},
        {"an assessment keeps a member", 1, 0, true},
        {"a PT session keeps a member", 9, 0, true},
        {"a follow-up keeps a prospect", 10, 2, true},
        {"a prospect's follow-up keeps it", 11, 2, true},
    };
    // Each case gets its own view model and task, because a link emptied by one category would
    // already be missing for the next case.
    for (const TCase& c : cases) {
        TViewModelTaskXCRUDV2 vm;
        TTaskXTemplate t(42, c.LinkedKind);
        vm.NewTaskX(*t.Task, TaskXTestSession());
        // The category comes in as the last argument, together with the event type. Nothing else
        // runs between this call and the checks, so the link rule has to be applied inside
        // SetEventTp.
        vm.SetEventTp(5, QStringLiteral("Tipo"), QStringLiteral("#FF112233"), c.Category);
        // One comparison covers both outcomes: busy (15) with a member must leave an id other than
        // 42, while an assessment (1) must still report 42.
        EXPECT_EQ(vm.EntityRBId() == 42, c.Kept) << c.Name;
        EXPECT_EQ(vm.Category(), c.Category) << c.Name;
        // The text must go with the link, or the editor would still name a person who is no longer
        // on the task.
        if (!c.Kept) {
            EXPECT_TRUE(vm.EntityIdRBDesc().isEmpty()) << c.Name;
        }
    }
}

TEST(TaskXViewModel, TheTextsOfATask) {
    TViewModelTaskXCRUDV2 vm;
    TTaskXTemplate prospect(12, 2);
    vm.NewTaskX(*prospect.Task, TaskXTestSession());
    // The prospect's code is PRS plus the id 12, and of Ana Maria Silva only the first and last
    // names are shown.
    EXPECT_EQ(vm.EntityIdRBDesc(), QStringLiteral("PRS12 - Ana Silva"));
    EXPECT_TRUE(vm.IsReadOnlyEntityRB());
    // The creator line joins the session's staff name, not its user name, with the day of the
    // session's clock.
    EXPECT_EQ(vm.EntityIdOwDesc(), QStringLiteral("Criado por: Helena Gestora @ 05-01-2026"));
    EXPECT_EQ(vm.ClubIdDesc(), QStringLiteral("Clube Centro"));
    EXPECT_EQ(vm.TaskStatusIdDesc(), TEnumTranslator::Translate(TTaskXStatus::tstOpen));
    EXPECT_EQ(vm.EventTpIdColor(), QColor(0xC6, 0xC4, 0xC4)) << "no category";
    // The person filter follows the kind of the linked entity, here 2 for a prospect.
    EXPECT_EQ(vm.EntityTypeFilter(), 2);

    struct TResponsible {
        const char* Name;
        qint64 Id;  // -1: no responsible object
        QString Expected;
    };
    // The prefix is the first letter of the translated type name, in upper case. Taking it from
    // the translator keeps the test valid if that text changes.
    const QString trainer = TEnumTranslator::Translate(TEntityType::etTrainer).left(1).toUpper();
    const TResponsible who[] = {
        {"none", -1, QStringLiteral("...")},
        {"nobody", -9999997, QStringLiteral("Sem responsável")},
        {"all", -9999999, QStringLiteral("Sem responsável")},
        {"id 0", 0, QStringLiteral("Sem responsável")},
        {"a trainer", 8, trainer + QStringLiteral(" - Rui Lopes")},
    };
    for (const TResponsible& r : who) {
        TViewModelTaskXCRUDV2 one;
        TTaskXTemplate member(42, 0);
        one.NewTaskX(*member.Task, TaskXTestSession());
        // With -1 the setter is not called, which is how "..." (never set) is told apart from id
        // 0, which was set and reads as nobody. The same real name goes in with each id, so the
        // two negative ids show that the id decides the text and not the name.
        if (r.Id != -1) one.SetEntityIdAT(r.Id, QStringLiteral("Rui Lopes"), int(TEntityType::etTrainer));
        EXPECT_EQ(one.EntityIdAtDesc(), r.Expected) << r.Name;
        EXPECT_EQ(one.EntityIdRBDesc(), QStringLiteral("S00042 - Ana Silva"));
    }

    // A colour kept "#AARRGGBB" shows opaque; a colour that is not one, grey.
    vm.SetEventTp(5, QStringLiteral("Sessão"), QStringLiteral("#80E53935"), 9);
    // A QColor made from three numbers has alpha 255, so this comparison would fail if the 80 at
    // the front of the text were kept as transparency.
    EXPECT_EQ(vm.EventTpIdColor(), QColor(0xE5, 0x39, 0x35));
    vm.SetEventTp(5, QStringLiteral("Sessão"), QStringLiteral("vermelho?"), 9);
    EXPECT_EQ(vm.EventTpIdColor(), QColor(0xC6, 0xC4, 0xC4));
}

TEST(TaskXViewModel, NotesAndTheSaveCopy) {
    TViewModelTaskXCRUDV2 vm;
    TCountingObserver observer;
    vm.SetObserver(&observer);
    TTaskXTemplate t(0);
    vm.NewTaskX(*t.Task, TaskXTestSession());
    EXPECT_FALSE(vm.AddTaskItem(QStringLiteral("   "), 3, QStringLiteral("helena")));
    EXPECT_EQ(vm.NoteCount(), 0);
    // The observer was attached before NewTaskX, so the empty list also shows that loading a task
    // sends no notification.
    EXPECT_TRUE(observer.States.isEmpty()) << "a blank note changes nothing";
    EXPECT_TRUE(vm.AddTaskItem(QStringLiteral("Ligar amanhã"), 3, QStringLiteral("helena")));
    // A note without an author is still accepted. The missing name is replaced only in the line
    // that is shown, as checked below.
    EXPECT_TRUE(vm.AddTaskItem(QStringLiteral("Sem autor"), 0, QString()));
    // This stops the test on a wrong count, because the lines are read by index next.
    ASSERT_EQ(vm.NoteCount(), 2);
    const auto lines = vm.NoteLines();
    EXPECT_EQ(lines[0].first, QStringLiteral("Ligar amanhã"));
    // Only the start is compared, which leaves the moment after the @ open.
    EXPECT_TRUE(lines[0].second.startsWith(QStringLiteral("helena @ ")));
    EXPECT_TRUE(lines[1].second.startsWith(QStringLiteral("Desconhecido @ ")));
    EXPECT_EQ(observer.States, (QList<TStateObj>{TStateObj::Modified, TStateObj::Modified}));

    // "No one" as responsible and an empty person are not sent.
    vm.SetEntityIdAT(-9999997, QStringLiteral("Sem responsável"), -9999997);
    // Choosing a kind while no person is linked creates an entity object without a person. The
    // next check confirms that it exists, since otherwise the null link in the copy would prove
    // nothing.
    vm.SetEntityTypeFilter(2);  // an empty prospect link
    ASSERT_NE(vm.TaskX()->EntityIdRB(), nullptr);
    // Description and deadline are passed in by the caller, so the copy must carry 12 January and
    // not the 9 January that the template put on the task.
    const TTaskXWorkerCopy copy = vm.PrepareSave(QStringLiteral("Rever plano"), TDateTime::FromDate(2026, 1, 12));
    ASSERT_NE(copy.Task, nullptr);
    EXPECT_EQ(copy.Task->EntityIdAT(), nullptr);
    EXPECT_EQ(copy.Task->EntityIdRB(), nullptr);
    EXPECT_EQ(copy.Task->Description().ValueOrDefault(), QStringLiteral("Rever plano"));
    EXPECT_EQ(copy.Task->Deadline(), TDateTime::FromDate(2026, 1, 12));
    // Both notes travel inside the task copy, the one without an author included.
    EXPECT_EQ(copy.Task->TaskItmList().Count(), 2);
    EXPECT_EQ(copy.Task->TaskXVersion(), 1);
}

TEST(TaskXViewModel, WhatEachCategoryOffers) {
    struct TCase {
        int Category;
        QString Extra;
        bool Restricted;
    };
    // In these cases the restricted categories are exactly those with an extra option: 1, 3, 6 and
    // 9 have both, while 0, 7 and 11 have neither.
    const TCase cases[] = {
        {0, QString(), false},
        {1, QStringLiteral("Iniciar avaliação"), true},
        {3, QStringLiteral("Iniciar plano"), true},
        {6, QStringLiteral("Iniciar consulta"), true},
        {7, QString(), false},
        {9, QStringLiteral("Marcar sessão como dada"), true},
        {11, QString(), false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TViewModelTaskXCRUDV2::ExtraOptionText(c.Category), c.Extra) << c.Category;
        EXPECT_EQ(TViewModelTaskXCRUDV2::IsRestrictedCategory(c.Category), c.Restricted) << c.Category;
    }
}

// ---------------------------------------------------------------- rows of the lists

class TTaskXViews {
public:
    // A done row takes its deadline as the completion date, and an open row gets no completion
    // date. aShown goes into the substatus, from which the state picture is chosen.
    TTaskXView* Add(qint64 aId, TDateTime aDeadline, bool aDone, int aShown) {
        auto* v = FArena.Make<TTaskXView>();
        v->SetId(aId);
        v->SetDeadline(aDeadline);
        if (aDone) v->SetDone(aDeadline);
        v->SetTaskXSubstatusId(aShown);
        return v;
    }
    // Owns the views that Add returns, so those pointers can be used until the TTaskXViews object
    // goes out of scope.
    TObjectArena FArena;
};

TEST(TaskXRows, DeadlinesStatesCategoriesAndLinks) {
    // The clock is passed to DeadlineCalc as an argument, so the result does not depend on the day
    // the test runs.
    const TDateTime now = TDateTime::FromDate(2026, 1, 5).AddHours(10);
    // Midnight of the same day, so that the offsets below land on exact day boundaries.
    const TDateTime today = now.DatePart();
    TTaskXViews views;
    struct TDeadline {
        const char* Name;
        TDateTime Deadline;
        bool Done;
        bool Red;
    };
    // Red goes by calendar day and not by hour: at 10:00 a deadline at 18:00 today is still ahead
    // and yet red, while midnight tomorrow is not. A completed task is not red even when its
    // deadline has passed.
    const TDeadline deadlines[] = {
        {"yesterday, open", today.AddDays(-1), false, true},
        {"yesterday, done", today.AddDays(-1), true, false},
        {"today, open", today.AddHours(18), false, true},
        {"tomorrow, open", today.AddDays(1), false, false},
    };
    for (const TDeadline& d : deadlines) {
        const TObjGenericTaskXData row = TaskXRows::MakeRow(*views.Add(1, d.Deadline, d.Done, 0), QStringLiteral("#266BA6"));
        const QString cell = TaskXRows::DeadlineCalc(row, now);
        EXPECT_EQ(cell.contains(QStringLiteral("#C70039")), d.Red) << d.Name;
        // The two spaces at the end of the format are copied into the text, so the date must be
        // followed by both of them in the cell.
        EXPECT_TRUE(cell.contains(d.Deadline.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy  ")))) << d.Name;
    }

    // Shown state 101 selects the picture and caption for a task that was done and expired.
    TTaskXView* late = views.Add(7, today.AddDays(-3), true, 101);
    const TObjGenericTaskXData lateRow = TaskXRows::MakeRow(*late, QStringLiteral("#266BA6"));
    EXPECT_EQ(TaskXRows::TaskStatusIcon(lateRow), QStringLiteral("<IMG src=\"DoneExp\"><z>Concluído (Exp)</z>"));
    // The href holds the bare number and only the visible text has the TAR prefix, so a click
    // hands over an id that needs no stripping.
    EXPECT_EQ(TaskXRows::IdLink(lateRow, QStringLiteral("#266BA6")),
              QStringLiteral("<a href=\"7\"><font color=\"#266BA6\">TAR7</font></a>"));
    TTaskXView* odd = views.Add(8, today, false, 55);
    // A state without a picture, here 55, gives an empty cell instead of markup that names an
    // unknown image.
    EXPECT_TRUE(TaskXRows::TaskStatusIcon(TaskXRows::MakeRow(*odd, QString())).isEmpty());

    // The category column shows the type's title, with a category or
    // without one, never the task's description.
    TObjectArena arena;
    auto* typed = views.Add(9, today, false, 0);
    typed->SetDescription(QStringLiteral("Ligar"));
    auto* tp = arena.Make<TEventTp>();
    tp->SetId(3);
    tp->SetTitle(QStringLiteral("Sessão de PT"));
    tp->SetEventCategoryId(9);
    tp->SetEventColor(QStringLiteral("#FFE53935"));
    typed->SetEventTpId(tp);
    EXPECT_EQ(TaskXRows::MakeRow(*typed, QString()).FEventTpIdDesc, QStringLiteral("Sessão de PT"));
    tp->SetEventCategoryId(0);
    EXPECT_EQ(TaskXRows::MakeRow(*typed, QString()).FEventTpIdDesc, QStringLiteral("Sessão de PT"));

    // Names placed in markup are escaped; the prospect's code links "PRS".
    auto* member = arena.Make<TCustomView2>();
    member->SetId(31);
    member->SetEntityTypeId(0);
    member->SetCustomCod(QStringLiteral("<b>S1</b>"));
    typed->SetEntityIdRB(member);
    const TObjGenericTaskXData memberRow = TaskXRows::MakeRow(*typed, QStringLiteral("#266BA6"));
    // The member's code is escaped before it goes into the link, and two spaces follow it. Without
    // the escape, its b tags would be read as markup.
    EXPECT_TRUE(memberRow.FEntityIdRBCod.contains(QStringLiteral("&lt;b&gt;S1&lt;/b&gt;  ")));
    EXPECT_TRUE(memberRow.FEntityIdRBCod.startsWith(QStringLiteral("<a href=\"31\">")));
    auto* prospect = arena.Make<TEntityView2>();
    prospect->SetId(12);
    prospect->SetEntityTypeId(2);
    typed->SetEntityIdRB(prospect);
    EXPECT_TRUE(TaskXRows::MakeRow(*typed, QStringLiteral("#266BA6")).FEntityIdRBCod.contains(QStringLiteral("PRS12</font>")));

    // Prospect and Id matter only where Ok is true: the row for "PRS" alone lists a value for
    // Prospect that is never compared.
    struct TAnchor {
        const char* Anchor;
        bool Ok;
        bool Prospect;
        qint64 Id;
    };
    const TAnchor anchors[] = {
        {"31", true, false, 31}, {"PRS12", true, true, 12}, {"PRS", false, true, 0}, {"abc", false, false, 0}, {"", false, false, 0},
    };
    for (const TAnchor& a : anchors) {
        // Both outputs are reset for every case, so a parse that succeeds without writing them
        // cannot pass on values left by an earlier anchor.
        bool isProspect = false;
        qint64 id = 0;
        EXPECT_EQ(TaskXRows::ParseEntityAnchor(QString::fromLatin1(a.Anchor), isProspect, id), a.Ok) << a.Anchor;
        if (a.Ok) {
            EXPECT_EQ(isProspect, a.Prospect) << a.Anchor;
            EXPECT_EQ(id, a.Id) << a.Anchor;
        }
    }
    // Two rows of one colour share one dot picture.
    EXPECT_EQ(TaskXRows::ColorDotName(QStringLiteral("#ffe53935")), TaskXRows::ColorDotName(QStringLiteral("#FFE53935")));
}

// ---------------------------------------------------------------- the editor on screen

class TaskXEditor : public ClassesTest::TClassesStandIn {
protected:
    // The order by id makes each run pick the same member, the one with the lowest id. The result
    // must not be 0, because TTaskXTemplate would then link nobody.
    static qint64 AnyMember() { return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\"")).toLongLong(); }
};

TEST_F(TaskXEditor, ANewTaskIsSavedWithItsNoteThenItsStateChanges) {
    TFrameTaskXCRUDV2 editor(nullptr);
    editor.resize(640, 620);
    QList<qint64> saved;
    int reloads = 0;
    // The two callbacks are how the editor reports a save to its surroundings: one receives the id
    // of the saved task, the other asks for a reload.
    TTaskXEditorHost host;
    host.Saved = [&saved](qint64 aId) { saved << aId; };
    host.ReloadAfterSave = [&reloads] { ++reloads; };
    editor.InitFrame(host);
    editor.show();

    TTaskXTemplate t(AnyMember(), 0);
    editor.RefreshFrame(t.Task, false, false);
    EXPECT_TRUE(editor.btnSave->isEnabled()) << "a new task can be saved at once";
    // The options menu and the state area need a stored task, so they start disabled. The menu is
    // checked again after the task has been reopened.
    EXPECT_FALSE(editor.btnMoreOptions->isEnabled());
    EXPECT_FALSE(editor.lytTaskStatus->isEnabled());
    EXPECT_TRUE(editor.edtEntityIdRB->isReadOnly());
    EXPECT_TRUE(editor.tbcDetail->isTabVisible(1));

    QTest::keyClicks(editor.edtDescription, QStringLiteral("Ligar ao cliente"));
    editor.edtTaskItm->setText(QStringLiteral("Prefere de manhã"));
    // Adding a note updates the list and the count in the tab's caption at once. Its row in
    // TaskItm needs the task's id, which exists only after the save.
    editor.btnAddTaskItm->click();
    EXPECT_EQ(editor.lbTaskItm->count(), 1);
    EXPECT_EQ(editor.tbcDetail->tabText(1), QStringLiteral("Notas (1)"));
    editor.btnSave->click();
    // The save runs in the background, so the callbacks and the table can be checked only after
    // this wait.
    ASSERT_TRUE(WaitForTasks());
    // The test must stop here if nothing was saved, because front() needs a list that is not
    // empty.
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(reloads, 1);
    const qint64 id = saved.front();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Description\" FROM \"TaskX\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("Ligar ao cliente"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Comment\" FROM \"TaskItm\" WHERE \"TaskXId\" = ?"), {id}).toString(),
              QStringLiteral("Prefere de manhã"));

    // Opened again from the server: a saved task, its note, then done.
    TObjectArena arena;
    // This object holds nothing but the id, so the note and the creator checked below can only
    // have been loaded by the editor.
    auto* stored = arena.Make<TTaskX>();
    stored->SetId(id);
    editor.RefreshFrame(stored, false, false);
    ASSERT_TRUE(WaitForTasks());
    // Unlike a new task, a stored one that was just opened has nothing to save yet.
    EXPECT_FALSE(editor.btnSave->isEnabled());
    EXPECT_TRUE(editor.btnMoreOptions->isEnabled());
    EXPECT_EQ(editor.lbTaskItm->count(), 1);
    EXPECT_TRUE(editor.lblEntityOw->text().startsWith(QStringLiteral("Criado por: ")));
    editor.btnMoreOptions->click();
    ASSERT_TRUE(editor.pppMoreMenu->isVisible());
    // Done in the menu changes nothing in the task yet. It opens a panel where a state must be
    // picked and then confirmed.
    editor.lbiDone->click();
    ASSERT_TRUE(editor.gplTaskXStatusChange->isVisible());
    EXPECT_FALSE(editor.btnConfirmChangeStatus->isEnabled()) << "nothing chosen yet";
    // pick.Entry points to this local, so it has to stay in scope while the selection is in use.
    TEnumForBinding done(int(TTaskXStatus::tstDone), TEnumTranslator::Translate(TTaskXStatus::tstDone));
    TSearchedObject pick;
    pick.Entry = &done;
    editor.ffrmTaskStatusChange->SearchObject(pick);
    ASSERT_TRUE(editor.btnConfirmChangeStatus->isEnabled());
    editor.btnConfirmChangeStatus->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(editor.gplTaskXStatusChange->isVisible());
    // A change of state reports through the same Saved callback as a full save, which makes two
    // calls in all.
    EXPECT_EQ(saved.size(), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"TaskXStatusId\" FROM \"TaskX\" WHERE \"Id\" = ?"), {id}).toInt(), 1);
    // Moving to done also fills in the completion date, so both columns must change together.
    EXPECT_FALSE(Scalar(QStringLiteral("SELECT \"Done\" FROM \"TaskX\" WHERE \"Id\" = ?"), {id}).isNull());
}

TEST_F(TaskXEditor, LayoutsByCategoryAndPermissions) {
    TFrameTaskXCRUDV2 editor(nullptr);
    editor.resize(640, 620);
    // An empty host is accepted: the editor can be shown and laid out without any callback.
    editor.InitFrame({});
    editor.show();
    TTaskXTemplate fromProspect(0);
    // The third argument marks a follow-up opened from the prospect. It hides the notes and locks
    // the event type, and the next RefreshFrame with false has to undo both.
    editor.RefreshFrame(fromProspect.Task, false, true);
    EXPECT_FALSE(editor.tbcDetail->isTabVisible(1)) << "no notes for a follow-up opened from the prospect";
    EXPECT_FALSE(editor.lytEventType->isEnabled());

    struct TCase {
        int Category;
        QString Title;
        QString Extra;
        bool KindPicker;
        bool Notes;
        bool Detail;
    };
    const TCase cases[] = {
        {16, QStringLiteral("DISPONIBILIDADE"), QString(), false, true, true},
        {3, QStringLiteral("TAREFA"), QStringLiteral("Iniciar plano"), false, true, true},
        {9, QStringLiteral("TAREFA"), QStringLiteral("Marcar sessão como dada"), false, true, true},
        {11, QStringLiteral("TAREFA"), QString(), false, false, true},
        {17, QStringLiteral("TAREFA"), QString(), false, false, false},
        {0, QStringLiteral("TAREFA"), QString(), true, true, true},
    };
    TTaskXTemplate plain(0);
    editor.RefreshFrame(plain.Task, false, false);
    // All cases run on one frame, so each also checks that the layout before it was undone: 17
    // disables the detail grid and 0, coming right after it, must enable it again.
    for (const TCase& c : cases) {
        editor.ApplyCategoryLayout(c.Category);
        EXPECT_EQ(editor.lblTitle->text(), c.Title) << c.Category;
        // The menu is closed here, so isVisible would be false for every category. isVisibleTo
        // asks whether the option would show if the menu were open.
        EXPECT_EQ(editor.lbiExtraOption->isVisibleTo(editor.pppMoreMenu), !c.Extra.isEmpty()) << c.Category;
        if (!c.Extra.isEmpty()) {
            EXPECT_EQ(editor.lbiExtraOption->text(), c.Extra) << c.Category;
        }
        EXPECT_EQ(editor.ffrmSmallSearchEntityType->isEnabled(), c.KindPicker) << c.Category;
        EXPECT_EQ(editor.tbcDetail->isTabVisible(1), c.Notes) << c.Category;
        EXPECT_EQ(editor.grdDetail->isEnabled(), c.Detail) << c.Category;
    }

    // 13 and the categories above 17 have no layout of their own: they show
    // category 0's, whatever the task opened before them showed (the title of
    // an availability, the disabled grid and hidden notes of a group class, the
    // extra option of a PT session).
    struct TLayout {
        QString Title;
        bool Extra;
        bool KindPicker;
        bool Notes;
        bool Detail;
        bool Creator;
        bool EntityRow;
        // Compares every field, so a part added to the struct must be added here too, or a
        // difference in it would go unnoticed.
        bool operator==(const TLayout& o) const {
            return Title == o.Title && Extra == o.Extra && KindPicker == o.KindPicker && Notes == o.Notes && Detail == o.Detail &&
                   Creator == o.Creator && EntityRow == o.EntityRow;
        }
    };
    // Reads the state from the widgets on each call, in the same field order as the expected
    // layouts.
    const auto shown = [&editor] {
        return TLayout{editor.lblTitle->text(), editor.lbiExtraOption->isVisibleTo(editor.pppMoreMenu),
                       editor.ffrmSmallSearchEntityType->isEnabled(), editor.tbcDetail->isTabVisible(1),
                       editor.grdDetail->isEnabled(), editor.lblEntityOw->isEnabled(), editor.gplEntityIdRB->isEnabled()};
    };
    const TLayout plainLayout{QStringLiteral("TAREFA"), false, true, true, true, true, true};
    // 16 has its own title and loses the kind picker and the entity row. 17 keeps the plain title
    // and loses every other part.
    const auto expected = [&](int aCategory) {
        switch (aCategory) {
        case 16: return TLayout{QStringLiteral("DISPONIBILIDADE"), false, false, true, true, true, false};
        case 17: return TLayout{QStringLiteral("TAREFA"), false, false, false, false, false, false};
        default: return plainLayout;  // 13, 18
        }
    };
    // Turns a layout into text for the failure message, with each flag as 0 or 1.
    const auto print = [](const TLayout& l) {
        return l.Title.toStdString() + " extra " + std::to_string(l.Extra) + " kind " + std::to_string(l.KindPicker) + " notes " +
               std::to_string(l.Notes) + " detail " + std::to_string(l.Detail) + " creator " + std::to_string(l.Creator) + " row " +
               std::to_string(l.EntityRow);
    };
    // The start must be ascending, because next_permutation returns false once it wraps round to
    // the sorted order. From here the loop covers all 24 orders, or 96 layout checks, while
    // another start would skip the orders before it.
    std::array<int, 4> order{13, 16, 17, 18};
    do {
        // Each order starts after a PT session, which has an extra option.
        editor.ApplyCategoryLayout(9);
        ASSERT_TRUE(editor.lbiExtraOption->isVisibleTo(editor.pppMoreMenu));
        // Collects the categories applied so far, so a failure names the whole path that led to
        // it, such as 13 16 17.
        std::string trail;
        for (const int c : order) {
            trail += std::to_string(c) + " ";
            editor.ApplyCategoryLayout(c);
            const TLayout got = shown();
            EXPECT_TRUE(got == expected(c)) << "after " << trail << ": " << print(got);
        }
    } while (std::next_permutation(order.begin(), order.end()));
    // The rule itself: 13, above 17 and none take category 0's layout.
    for (const auto& [category, layout] : std::initializer_list<std::pair<int, int>>{{13, 0}, {18, 0}, {40, 0}, {-1, 0}, {0, 0}, {12, 12}, {16, 16}, {17, 17}})
        EXPECT_EQ(TViewModelTaskXCRUDV2::LayoutCategory(category), layout) << category;

    // Without permission 600 nothing is saved.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#600;"));
    const qint64 before = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TaskX\"")).toLongLong();
    QTest::keyClicks(editor.edtDescription, QStringLiteral("sem permissao"));
    // Calling the handler directly reaches the permission check without depending on whether the
    // button is enabled.
    editor.btnSaveClick();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(editor.IsPopupOpen(TfrFrame::TBasePopup::Info));
    // The count taken before the attempt is the proof: the message alone would not show that no
    // row was written.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TaskX\"")).toLongLong(), before);
}


TEST_F(TaskXEditor, ACancelledTaskCannotChangeStateAndARestrictedOneNeedsPermission) {
    const qint64 cancelled = Scalar(QStringLiteral("SELECT \"Id\" FROM \"TaskX\" WHERE \"TaskXStatusId\" = 2 ORDER BY \"Id\"")).toLongLong();
    // COALESCE counts a task without a state as open, the same as state 0.
    const qint64 pt = Scalar(QStringLiteral("SELECT t.\"Id\" FROM \"TaskX\" t JOIN \"EventTp\" tp ON tp.\"Id\" = t.\"EventTpId\" "
                                            "WHERE tp.\"EventCategoryId\" = 9 AND COALESCE(t.\"TaskXStatusId\", 0) = 0 ORDER BY t.\"Id\""))
                          .toLongLong();
    // A query without a match would leave no usable id, so the test stops here instead of failing
    // later on an empty editor.
    ASSERT_GT(cancelled, 0) << "the seed has cancelled tasks";
    ASSERT_GT(pt, 0) << "the seed has open PT-session tasks";
    TFrameTaskXCRUDV2 editor(nullptr);
    editor.resize(640, 620);
    editor.InitFrame({});
    editor.show();
    TObjectArena arena;
    auto* one = arena.Make<TTaskX>();
    one->SetId(cancelled);
    editor.RefreshFrame(one, false, false);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(editor.lbiDone->isEnabled());

    // The same object is reused with another id, so RefreshFrame must load the second task and
    // replace what the cancelled one left on screen.
    one->SetId(pt);
    editor.RefreshFrame(one, false, false);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(editor.lbiExtraOption->text(), QStringLiteral("Marcar sessão como dada"));
    // The permission is removed only after the task has loaded, so the refusal has to come from
    // the click handler and not from the way the menu was set up.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#604;"));
    editor.lbiDoneClick();
    EXPECT_FALSE(editor.gplTaskXStatusChange->isVisible());
    EXPECT_TRUE(editor.IsPopupOpen(TfrFrame::TBasePopup::Info));
}

TEST_F(TaskXEditor, ThePopupListsADaysTasksAndItsLinksOpenThem) {
    TFrameTaskXSearch popup(nullptr);
    popup.resize(1000, 500);
    // All three callbacks write to one list with a different word in front, so the last entry
    // shows both which callback ran and which id it got.
    QList<QString> opened;
    popup.InitFrame([&opened](qint64 aId) { opened << QStringLiteral("task %1").arg(aId); },
                    [&opened](qint64 aId) { opened << QStringLiteral("member %1").arg(aId); },
                    [&opened](qint64 aId) { opened << QStringLiteral("prospect %1").arg(aId); });
    popup.show();
    TViewModelTaskXSearch::TQuery q;
    q.StartDate = TDateTime::FromDate(2026, 1, 5);
    // One millisecond is taken off so that the range ends at 23:59:59.999 and a task due at
    // midnight of the next day stays out.
    q.EndDate = q.StartDate.AddDays(1).AddMs(-1);
    popup.Refresh(q);
    ASSERT_TRUE(WaitForTasks());
    const auto& rows = popup.ViewModel()->Rows();
    ASSERT_FALSE(rows.empty()) << "the seed's day has tasks";
    EXPECT_EQ(popup.lblTaskXCount->text(), QStringLiteral("%1 Tarefas").arg(rows.size()));
    EXPECT_TRUE(popup.grdData->isEnabled());
    // The rows name their pictures in markup, so each name must also be registered with the grid
    // or the cell would have no image to draw.
    EXPECT_FALSE(TDataGrid::Picture(QStringLiteral("DoneExp")).isNull());
    EXPECT_FALSE(TDataGrid::Picture(TaskXRows::ColorDotName(rows.front().FTaskXColor)).isNull());

    popup.grdData->ClickLink(0, QStringLiteral("IdLink"));
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last(), QStringLiteral("task %1").arg(rows.front().FId));
    // The handler is called with chosen anchors, so the prospect and member paths do not depend on
    // whom the first row happens to link to.
    popup.grdDataCellAnchorClick(0, QStringLiteral("EntityIdRBCod"), QStringLiteral("PRS12"));
    EXPECT_EQ(opened.last(), QStringLiteral("prospect 12"));
    popup.grdDataCellAnchorClick(0, QStringLiteral("EntityIdRBCod"), QStringLiteral("31"));
    EXPECT_EQ(opened.last(), QStringLiteral("member 31"));
    const int before = int(opened.size());
    popup.grdDataCellAnchorClick(0, QStringLiteral("EntityIdRBCod"), QStringLiteral("x1"));
    EXPECT_EQ(opened.size(), before) << "an anchor that is not a number is ignored";

    // A day without tasks.
    q.StartDate = TDateTime::FromDate(2040, 1, 1);
    q.EndDate = q.StartDate.AddDays(1);
    popup.Refresh(q);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(popup.ViewModel()->Rows().empty());
    EXPECT_EQ(popup.lblTaskXCount->text(), QStringLiteral("0 Tarefas"));
    // An empty result disables the grid as well as setting the count to 0.
    EXPECT_FALSE(popup.grdData->isEnabled());
}

TEST_F(TaskXEditor, TheProspectEditorsFollowUpIsMadeWithTheRealEditor) {
    // The factory has to be installed before it is called below, since calling an empty
    // std::function throws.
    ASSERT_TRUE(bool(ProgramProspecEditorParts().TaskEditor)) << "installed by the program's screens";
    const qint64 prospect = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Prospec\" ORDER BY \"Id\"")).toLongLong();
    ASSERT_GT(prospect, 0);
    QWidget owner;
    owner.resize(640, 620);
    int afterSave = 0;
    std::unique_ptr<iProspecTaskEditor> part(ProgramProspecEditorParts().TaskEditor(&owner, [&afterSave] { ++afterSave; }, {}));
    // The task and the prospect are made in the arena inside this shared object, so handing over
    // the shared pointer keeps both alive for the part.
    auto followUp = std::make_shared<TNewFollowUp>();
    followUp->Task = followUp->Arena.Make<TTaskX>();
    followUp->Task->SetDeadline(TDateTime::FromDate(2026, 1, 8));
    auto* p = followUp->Arena.Make<TProspec>();
    p->SetId(prospect);
    p->SetName(QStringLiteral("Prospect"));
    p->SetEntityTypeId(2);
    followUp->Task->SetEntityIdRB(p);
    owner.show();
    part->RefreshFrame(followUp, true, true);
    // Finding this frame type below the part's widget shows that the factory built the real
    // editor.
    auto* editor = part->Widget()->findChild<TFrameTaskXCRUDV2*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->tbcDetail->isTabVisible(1));
    QTest::keyClicks(editor->edtDescription, QStringLiteral("Follow-up pela ficha"));
    editor->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(afterSave, 1);
    // The row is looked up by its description, so that text must not occur in any other task.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"EntityIdRB\" FROM \"TaskX\" WHERE \"Description\" = 'Follow-up pela ficha'")).toLongLong(),
              prospect);
    part.release();  // a widget of the owner
}

}  // namespace
