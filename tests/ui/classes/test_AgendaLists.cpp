// The agenda's lists: the appointment rows and footer, the task rows'
// grouping, ticks by group, the ids a change of state sends and the people
// a message reaches (headless); then the task list against the stand-in:
// loaded, ticked, grouped, reassigned, a mixed selection changed without
// permission 604, and its links.

#include "AgendaTestSupport.h"
#include "../SmallSendPanel.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.CalendarTaskList.h"
#include "Frame.CalendarV2.h"
#include "Frame.FilterParams.h"
#include "Frame.TaskX.Search.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.CalendarV2.h"
#include "Frame.MyDialog.h"
#include "Frame.SendMailing.h"
#include "Frame.TaskX.CRUDV2.h"
#include "ViewModel.TaskX.CRUDV2.h"
#include "Grid.View.h"
#include "Sys.Connection.h"
#include "Sys.FormatSettings.h"
#include "ViewModel.CalendarV2.Lists.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using FrameworkTest::WaitForTasks;

// Task views made in the test, with the rows the lists make of them.
class TAgendaListsViews {
public:
    // A negative category leaves the task without a type, and a staff id of 0 leaves it without a
    // responsible. The type's id is 100 plus the category, so code that took one for the other
    // would show up: category 9 has type 109.
    TTaskXView* Task(qint64 aId, int aCategory, qint64 aStaff, const QString& aStaffName) {
        auto* v = FArena.Make<TTaskXView>();
        v->SetId(aId);
        v->SetDeadline(TDateTime::FromDate(2026, 1, 5));
        if (aCategory >= 0) {
            auto* tp = FArena.Make<TEventTp>();
            tp->SetId(100 + aCategory);
            tp->SetTitle(QStringLiteral("Tipo %1").arg(aCategory));
            tp->SetEventCategoryId(aCategory);
            v->SetEventTpId(tp);
        }
        if (aStaff) {
            auto* at = FArena.Make<TEntityView2>();
            at->SetId(aStaff);
            at->SetName(aStaffName);
            v->SetEntityIdAT(at);
        }
        return v;
    }
    TEntityView2* Member(qint64 aId, const char* aCode, int aConsent) {
        auto* m = FArena.Make<TCustomView2>();
        m->SetId(aId);
        m->SetEntityTypeId(0);
        m->SetName(QStringLiteral("Sócio %1").arg(aId));
        m->SetCustomCod(QString::fromLatin1(aCode));
        m->SetCellPhone(QStringLiteral("91000000%1").arg(aId));
        m->SetEmail(QStringLiteral("s%1@exemplo.pt").arg(aId));
        m->SetMarketingPromotionsAuth(aConsent);
        return m;
    }
    // No email and no consent are set here, which is what the recipient test relies on: an email
    // to a prospect has an empty contact.
    TEntityView2* Prospect(qint64 aId) {
        auto* p = FArena.Make<TEntityView2>();
        p->SetId(aId);
        p->SetEntityTypeId(2);
        p->SetName(QStringLiteral("Prospect %1").arg(aId));
        p->SetCellPhone(QStringLiteral("93000000%1").arg(aId));
        return p;
    }
    // A fresh list is built from FTasks at the moment of the call, so tasks must be added before
    // it; the rows come in the order of the Add calls.
    void Load(TCalendarV2Lists& aLists, int aGrouping) {
        TViewModelTaskXSearch::TLoaded loaded;
        auto list = std::make_shared<TDBList<TTaskXView>>();
        for (TTaskXView* v : FTasks) list->AddObject(v);
        loaded.Views = list;
        aLists.SetTasks(std::move(loaded), aGrouping);
    }
    // The view is handed back so that a caller can go on to set its person in the same statement.
    TTaskXView* Add(TTaskXView* aView) {
        FTasks << aView;
        return aView;
    }
    // The views are passed around as raw pointers. Tests declare this helper before their
    // TCalendarV2Lists, so the lists are destroyed first.
    TObjectArena FArena;
    QList<TTaskXView*> FTasks;
};

// Recipients come from ticked rows and not from distinct people, so a member with two ticked tasks
// is listed twice. A ticked task without a person adds no one.
TEST(AgendaListsRules, RecipientsOfTheTickedTasksByKindOfMessage) {
    TAgendaListsViews views;
    TEntityView2* member = views.Member(31, "S00031", 1);
    views.Add(views.Task(1, 0, 0, {}))->SetEntityIdRB(member);
    views.Add(views.Task(2, 0, 0, {}))->SetEntityIdRB(views.Prospect(12));
    views.Add(views.Task(3, 0, 0, {}));                                  // nobody
    views.Add(views.Task(4, 0, 0, {}))->SetEntityIdRB(member);           // the same member again
    views.Add(views.Task(5, 0, 0, {}))->SetEntityIdRB(views.Member(32, "S00032", 0));  // not ticked
    TCalendarV2Lists lists;
    views.Load(lists, 0);
    // Rows are indexed from 0, so this ticks tasks 1 to 4 and leaves task 5. Member 32 must
    // therefore not appear in the results below.
    for (int r = 0; r < 4; ++r) lists.TaskRows()[std::size_t(r)].FIsSelected = true;

    struct TCase {
        int Type;
        QStringList Contacts;  // in list order
        QList<bool> Cellphone;
    };
    // The prospect is the case that differs by type: an empty contact for email, the phone for
    // WhatsApp and SMS, and a fixed text for the app. That text ends in two spaces, which the
    // comparison includes, and it still counts as a cellphone contact.
    const TCase cases[] = {
        {smtEmailMarketing, {"s31@exemplo.pt", "", "s31@exemplo.pt"}, {false, false, false}},
        {smtWhatsApp, {"9100000031", "9300000012", "9100000031"}, {true, true, true}},
        {smtAppNotification, {"9100000031", "APP indisponível  ", "9100000031"}, {true, true, true}},
        {smtSms, {"9100000031", "9300000012", "9100000031"}, {true, true, true}},
    };
    for (const TCase& c : cases) {
        const QList<TSendRecipient> got = lists.Recipients(c.Type);
        // The size is asserted, not just expected, because the loop below reads indexes 0 to 2.
        ASSERT_EQ(got.size(), 3) << c.Type << ": no one for the task without a person; the member twice";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(got[i].Contact, c.Contacts[i]) << c.Type << " " << i;
            EXPECT_EQ(got[i].ContactIsCellphone, c.Cellphone[i]) << c.Type << " " << i;
            // Consent is not marked as verified at this stage, even for the member whose marketing
            // authorisation is set; the two flags are separate.
            EXPECT_FALSE(got[i].ConsentVerified);
        }
        EXPECT_EQ(got[0].Code, QStringLiteral("S00031"));
        EXPECT_TRUE(got[0].MarketingPromotionsAuth);
        // A prospect was given no code of its own, so one is made from PRS and the id: 12 gives
        // PRS12.
        EXPECT_EQ(got[1].Code, QStringLiteral("PRS12"));
        EXPECT_FALSE(got[1].MarketingPromotionsAuth);
    }
}

// Categories 9 and 3 are restricted, 10 and 0 are not. A task without a type counts as category 0
// and so stays changeable.
TEST(AgendaListsRules, ChangesOfStateLeaveOutRestrictedCategoriesWithoutPermission) {
    TAgendaListsViews views;
    views.Add(views.Task(1, 9, 0, {}));   // PT session
    views.Add(views.Task(2, 10, 0, {}));  // follow-up
    views.Add(views.Task(3, -1, 0, {}));  // no type: category 0
    views.Add(views.Task(4, 3, 0, {}));   // workout plan
    views.Add(views.Task(5, 7, 0, {}));   // not ticked
    TCalendarV2Lists lists;
    views.Load(lists, 0);
    for (int r = 0; r < 4; ++r) lists.TaskRows()[std::size_t(r)].FIsSelected = true;
    QString note;
    // With the permission the ticked ids come back whole, in row order, and the note is left
    // empty.
    EXPECT_EQ(lists.GetListTaskIDSelected(true, note), (QList<qint64>{1, 2, 3, 4}));
    EXPECT_TRUE(note.isEmpty());
    // Without it tasks 1 and 4 drop out and 2 and 3 remain. The note is filled through the
    // reference argument, so the caller can send what is left and still tell the user.
    EXPECT_EQ(lists.GetListTaskIDSelected(false, note), (QList<qint64>{2, 3}));
    EXPECT_EQ(note, QStringLiteral("Não tem permissões para alterar algumas tarefas."));
}

TEST(AgendaListsRules, GroupsByIdShowTheirColumnAndTickTheirRows) {
    TAgendaListsViews views;
    views.Add(views.Task(1, 0, 7, QStringLiteral("Rui")));
    views.Add(views.Task(2, 0, 8, QStringLiteral("Rui")));  // another Rui
    views.Add(views.Task(3, 0, 7, QStringLiteral("Rui")));
    views.Add(views.Task(4, 0, 0, {}));
    TCalendarV2Lists lists;
    views.Load(lists, gcdtdTaskEntityAT);
    TTaskXRowsModel& model = *lists.TaskModel();
    // ColumnOfField gives a negative number for a field that has no column. Grouping by
    // responsible shows the group's name column in place of the plain one, so the two checks must
    // hold together.
    EXPECT_GE(model.ColumnOfField(model.FieldIndex(QStringLiteral("EntityIdATNameGroup"))), 0);
    EXPECT_LT(model.ColumnOfField(model.FieldIndex(QStringLiteral("EntityIdATName"))), 0);
    TGridGroupModel groups(&model, {});
    // Staff 7 has two tasks, staff 8 one, and one task has nobody: three groups out of four rows.
    // The group without a responsible comes last, at index 2.
    ASSERT_EQ(groups.GroupCount(), 3) << "two staff of one name stay apart";
    EXPECT_EQ(groups.GroupText(2), QStringLiteral("Sem responsável"));

    // The match is by id: rows 0 and 2 belong to staff 7 and are ticked, while row 1 has the same
    // name under id 8 and stays clear.
    lists.SelectRowsByGroup(gcdtdTaskEntityAT, 7, true);
    EXPECT_EQ(lists.SelectedCount(), 2);
    EXPECT_FALSE(lists.TaskRows()[1].FIsSelected);
    // Ungrouped, the id plays no part and the whole list is ticked. Unticking staff 7 afterwards
    // takes two off the four, so ticks outside the group are kept.
    lists.SelectRowsByGroup(gcdtdNonGrouped, 0, true);
    EXPECT_EQ(lists.SelectedCount(), 4);
    lists.SelectRowsByGroup(gcdtdTaskEntityAT, 7, false);
    EXPECT_EQ(lists.SelectedCount(), 2);

    lists.ShowGroupColumn(gcdtdNonGrouped);
    EXPECT_LT(model.ColumnOfField(model.FieldIndex(QStringLiteral("EntityIdATNameGroup"))), 0);
    EXPECT_GE(model.ColumnOfField(model.FieldIndex(QStringLiteral("EntityIdATName"))), 0);
    // A new group model is made after the column has changed back; a group field of -1 means a
    // flat list.
    TGridGroupModel flat(&model, {});
    EXPECT_EQ(flat.GroupField(), -1);
}

TEST(AgendaListsRules, AppointmentRowsAndFooter) {
    TObjectArena arena;
    // Each appointment starts at 09:30 on 5 January 2026. The type's id is the same as its
    // category here, and a session is attached when asked for, which decides the alert of category
    // 9. The title holds angle brackets on purpose, to test escaping.
    auto make = [&arena](qint64 aId, int aCategory, int aMinutes, bool aSession, int aState) {
        auto* e = arena.Make<TEventView>();
        e->SetId(aId);
        e->SetStartEvent(TDateTime::FromDate(2026, 1, 5).AddHours(9).AddMinutes(30));
        e->SetDuration(aMinutes);
        e->SetTitle(QStringLiteral("Horário <das 9>"));
        e->SetEventStatusId(aState);
        auto* tp = arena.Make<TEventTpView>();
        tp->SetId(aCategory);
        tp->SetTitle(QStringLiteral("Tipo"));
        tp->SetEventCategoryId(aCategory);
        tp->SetEventColor(QStringLiteral("#FF43A047"));
        e->SetEventTpId(tp);
        if (aSession) e->SetSessioXId(arena.Make<TSessioXViewAur>());
        return e;
    };
    // The end time is worked out from the duration: 09:30 plus 45 minutes gives 10:15. The link's
    // target is the bare id, while the visible text has the AGE prefix.
    const auto plain = CalendarListRows::MakeEventRow(*make(5, 1, 45, false, 1), QStringLiteral("#266BA6"));
    EXPECT_EQ(plain.IdLink, QStringLiteral("<a href=\"5\"><font color=\"#266BA6\">AGE5</font></a>"));
    EXPECT_EQ(plain.PeriodTime, QStringLiteral("09:30 - 10:15"));
    EXPECT_EQ(plain.DateDesc, QStringLiteral("05-01-2026"));
    EXPECT_TRUE(plain.IconEventStatus.contains(QStringLiteral("IconEventStatus_Done")));
    // In category 17 the visible text is HOR without a number, but the target still carries the id
    // 6, so the link can find its appointment. State 9 has no icon.
    const auto schedule = CalendarListRows::MakeEventRow(*make(6, 17, 60, false, 9), QStringLiteral("#266BA6"));
    EXPECT_EQ(schedule.IdLink, QStringLiteral("<a href=\"6\"><font color=\"#266BA6\">HOR</font></a>"));
    EXPECT_TRUE(schedule.EventTypeDesc.contains(QStringLiteral("Horário &lt;das 9&gt;"))) << "the title is escaped";
    EXPECT_TRUE(schedule.IconEventStatus.isEmpty());
    // The alert depends on the session alone: both rows are of category 9 and one hour long, and
    // just the one without a session shows it.
    EXPECT_TRUE(CalendarListRows::MakeEventRow(*make(7, 9, 60, false, 0), {}).EventTypeDesc.contains(QStringLiteral("NoSessionAlert")));
    EXPECT_FALSE(CalendarListRows::MakeEventRow(*make(8, 9, 60, true, 0), {}).EventTypeDesc.contains(QStringLiteral("NoSessionAlert")));

    TCalendarV2Lists lists;
    TCalendarV2Lists::TEventsLoaded loaded;
    loaded.Views = {make(1, 1, 45, false, 0), make(2, 1, 60, false, 0), make(3, 1, 45, false, 0)};
    lists.SetEvents(std::move(loaded));
    // The minutes are added up and given as decimal hours: 45 + 60 + 45 = 150 minutes, which is
    // 2.5.
    EXPECT_DOUBLE_EQ(lists.CalendarTotalHours(), 2.5);
    // 0.5 formatted with one decimal is three characters long, and the middle one is the separator
    // in force. Taking it from there keeps the footer checks independent of the regional settings.
    const QString separator = TFormatSettings::FormatFloat(QStringLiteral("0.0"), 0.5).mid(1, 1);
    // The footer shows hundredths of an hour, not minutes: 2.5 hours reads 2 and 50.
    EXPECT_EQ(CalendarListRows::EventFooter(3, lists.CalendarTotalHours()), QStringLiteral("3 Agendamentos (2") + separator + QStringLiteral("50h)"));
    EXPECT_EQ(CalendarListRows::EventFooter(0, 0), QStringLiteral("0 Agendamentos (0") + separator + QStringLiteral("00h)"));
    // The day and the time are dropped: 14 February at 10:00 gives the 1st at midnight up to one
    // millisecond before 1 March. The end belongs to the month, so a next-month start is outside.
    const auto month = TCalendarV2Lists::MonthOf(TDateTime::FromDate(2026, 2, 14).AddHours(10));
    EXPECT_EQ(month.first, TDateTime::FromDate(2026, 2, 1));
    EXPECT_EQ(month.second, TDateTime::FromDate(2026, 3, 1).AddMs(-1));
}

// ---------------------------------------------------------------- against the stand-in

class AgendaTaskList : public ClassesTest::TClassesStandIn {
protected:
    // The seed's month, every type, grouped as asked.
    TCalendarListHost Host(int aGrouping) {
        // The frame reaches its surroundings through these callbacks. The opening ones just write
        // a line to Opened, so a test can tell which was called and with which id.
        TCalendarListHost h;
        h.TaskQuery = [] {
            TViewModelTaskXSearch::TQuery q;
            q.StartDate = TDateTime::FromDate(2025, 12, 1);
            q.EndDate = TDateTime::FromDate(2026, 2, 1).AddMs(-1);
            q.TaskStatusId = -9999999;
            const QVariantList ids = AllTypes();
            for (const QVariant& v : ids) q.EventTypeIds << v.toLongLong();
            return q;
        };
        // The grouping is captured by value because the callback runs long after this method has
        // returned.
        h.Grouping = [aGrouping] { return aGrouping; };
        h.OpenTask = [this](qint64 aId) { Opened << QStringLiteral("task %1").arg(aId); };
        h.OpenMemberDetail = [this](qint64 aId) { Opened << QStringLiteral("member %1").arg(aId); };
        h.OpenProspecDetail = [this](qint64 aId) { Opened << QStringLiteral("prospect %1").arg(aId); };
        return h;
    }
    static QVariantList AllTypes() {
        QVariantList out;
        // Scalar gives back a single value, so the ids are fetched one at a time by offset. The
        // ordering by Id is what keeps the offsets from repeating or skipping a type.
        const qint64 n = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"EventTp\"")).toLongLong();
        for (qint64 i = 0; i < n; ++i)
            out << Scalar(QStringLiteral("SELECT \"Id\" FROM \"EventTp\" ORDER BY \"Id\" LIMIT 1 OFFSET ?"), {i});
        return out;
    }
    static QString Info(const TfrFrame& aFrame) {
        // A closed popup gives an empty string, so a comparison with an expected message fails
        // with readable output instead of reading a dialog that was not opened.
        return aFrame.IsPopupOpen(TfrFrame::TBasePopup::Info) ? aFrame.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo() : QString();
    }
    QStringList Opened;
};

TEST_F(AgendaTaskList, ALoadedMonthIsTickedGroupedAndReassigned) {
    TCalendarV2Lists lists;
    TFrameCalendarTaskList frame(nullptr, lists, Host(gcdtdNonGrouped));
    frame.resize(1300, 700);
    frame.show();
    frame.LoadList();
    ASSERT_TRUE(WaitForTasks());
    const int n = int(lists.TaskRows().size());
    ASSERT_GE(n, 10) << "the seed's month has tasks";
    EXPECT_EQ(frame.lblFooterCount->text(), QStringLiteral("%1 Tarefas").arg(n));
    EXPECT_FALSE(frame.btnMore->isEnabled());

    QAbstractItemModel* shown = frame.grdDataTask->model();
    // The ticks go through the view's model, as a click on the box would, and not straight into
    // the rows. That way the count label and the button have to follow.
    for (int r = 0; r < 3; ++r) ASSERT_TRUE(shown->setData(shown->index(r, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(frame.lblMore->text(), QStringLiteral("(3) Selecionados"));
    EXPECT_TRUE(frame.btnMore->isEnabled());

    // Three tasks to a salesman.
    const qint64 sales = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"EntityTypeId\" = 4 ORDER BY \"Id\"")).toLongLong();
    QString unused;
    // The ids are taken before the change, since the reload after saving clears the ticks. Passing
    // true keeps restricted categories in, so the list is the full set of three.
    const QList<qint64> ids = lists.GetListTaskIDSelected(true, unused);
    frame.btnMoreClick();
    frame.lbiChangeStaff->click();
    ASSERT_TRUE(frame.gplEntityATChange->isVisible());
    EXPECT_FALSE(frame.btnSaveChangeStaff->isEnabled()) << "until a choice is made";
    // This makes the choice without going through the search field. A click on a disabled button
    // does nothing, so the saved rows below also show that the choice enabled it.
    frame.SetStaffChange(sales, QStringLiteral("Comercial"), 4);
    frame.btnSaveChangeStaff->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(frame.gplEntityATChange->isVisible());
    for (qint64 id : ids) EXPECT_EQ(Scalar(QStringLiteral("SELECT \"EntityIdAT\" FROM \"TaskX\" WHERE \"Id\" = ?"), {id}).toLongLong(), sales);
    EXPECT_EQ(frame.lblMore->text(), QStringLiteral("(0) Selecionados")) << "reloaded";

    // Grouped by responsible: the first group's box ticks its rows only.
    TFrameCalendarTaskList grouped(nullptr, lists, Host(gcdtdTaskEntityAT));
    grouped.resize(1300, 700);
    grouped.show();
    // This frame works on the same lists object as the first one, so loading here replaces the
    // rows that both read.
    grouped.LoadList();
    ASSERT_TRUE(WaitForTasks());
    TGridGroupModel* groups = grouped.grdDataTask->GroupModel();
    ASSERT_NE(groups, nullptr);
    ASSERT_GE(groups->GroupCount(), 2);
    // A group's row: its caption and its count of tasks.
    for (int g = 0; g < groups->GroupCount(); ++g)
        EXPECT_EQ(groups->index(g, 0).data().toString(),
                  groups->GroupText(g) + QStringLiteral("  Nr. Tarefas: %1").arg(groups->GroupRowCount(g)));
    // The ID and the person's code are bold in the grouped list too, by field.
    const QModelIndex firstTask = groups->index(0, 0, groups->index(0, 0));
    // In the grouped view a row number no longer matches the position in TaskRows, because the
    // groups have rows of their own. The SourceRow role gives the index that does.
    const int taskRow = firstTask.data(TGridRole::SourceRow).toInt();
    ASSERT_GE(taskRow, 0);
    TGridModel* taskModel = lists.TaskModel();
    for (const char* field : {"IdLink", "EntityIdRBCod", "EntityIdRBName", "DeadlineCalc"}) {
        // The column is looked up by field name because grouping changes which columns are shown;
        // a fixed number could point at another field.
        const QModelIndex cell = grouped.grdDataTask->IndexOfSourceRow(taskRow, taskModel->ColumnOfField(taskModel->FieldIndex(QString::fromLatin1(field))));
        ASSERT_TRUE(cell.isValid()) << field;
        const bool bold = QLatin1String(field) == QLatin1String("IdLink") || QLatin1String(field) == QLatin1String("EntityIdRBCod");
        EXPECT_EQ(grouped.grdDataTask->CellStyle(cell).Bold, bold) << field;
    }
    ASSERT_TRUE(groups->setData(groups->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    // The previous ticks are gone with the reload, so the total must be exactly the size of the
    // first group.
    EXPECT_EQ(lists.SelectedCount(), groups->GroupRowCount(0));
    EXPECT_EQ(grouped.lblMore->text(), QStringLiteral("(%1) Selecionados").arg(groups->GroupRowCount(0)));

    // The first group reassigned to the responsible of the second with the
    // last group closed and the list scrolled: read again, the closed group
    // is still closed (the others open) and the list where it was.
    ASSERT_GE(groups->GroupCount(), 3);
    // The first row below the second group leads back to its task, and from there to the
    // responsible who will receive the first group.
    const int second = groups->index(0, 0, groups->index(1, 0)).data(TGridRole::SourceRow).toInt();
    ASSERT_GE(second, 0);
    const qint64 target = Scalar(QStringLiteral("SELECT COALESCE(\"EntityIdAT\", 0) FROM \"TaskX\" WHERE \"Id\" = ?"),
                                 {lists.TaskRows()[std::size_t(second)].FId})
                              .toLongLong();
    // COALESCE turns a missing responsible into 0, so this stops the test if the second group is
    // the one with nobody.
    ASSERT_GT(target, 0) << "the second group has a responsible";
    // The closed group is remembered by caption and not by index: once the first group's tasks
    // move to the second responsible, the groups are counted anew. At least three groups are
    // required so that the last one takes no part in the move.
    const QString closed = groups->GroupText(groups->GroupCount() - 1);
    grouped.grdDataTask->collapse(groups->index(groups->GroupCount() - 1, 0));
    QScrollBar* bar = grouped.grdDataTask->verticalScrollBar();
    // The scroll range is brought up to date while events are processed, so the maximum is read
    // after that and not right after collapsing.
    QApplication::processEvents();
    ASSERT_GT(bar->maximum(), 0);
    // Halfway is neither the top nor the bottom, so a list that jumped to either end after the
    // reload would be noticed.
    bar->setValue(bar->maximum() / 2);
    const int place = bar->value();
    grouped.btnMoreClick();
    grouped.lbiChangeStaff->click();
    grouped.SetStaffChange(target, groups->GroupText(1), 5);
    grouped.btnSaveChangeStaff->click();
    ASSERT_TRUE(WaitForTasks());
    // The group model is asked for again after the reload, since the pointer from before may no
    // longer be the one in use.
    groups = grouped.grdDataTask->GroupModel();
    ASSERT_NE(groups, nullptr);
    for (int g = 0; g < groups->GroupCount(); ++g)
        EXPECT_EQ(grouped.grdDataTask->isExpanded(groups->index(g, 0)), groups->GroupText(g) != closed) << groups->GroupText(g).toStdString();
    // With the first group merged away the list can be shorter, so the old place is capped at the
    // new maximum. The check that follows rules out a match at the very top.
    EXPECT_EQ(bar->value(), std::min(place, bar->maximum()));
    EXPECT_GT(bar->value(), 0);
}

TEST_F(AgendaTaskList, AMixedSelectionWithoutPermission604ChangesOnlyWhatItMay) {
    TCalendarV2Lists lists;
    TFrameCalendarTaskList frame(nullptr, lists, Host(gcdtdNonGrouped));
    frame.resize(1300, 700);
    frame.show();
    frame.LoadList();
    ASSERT_TRUE(WaitForTasks());
    qint64 pt = 0, free = 0;
    // The rows are taken by reference, so the ticks land in the list itself. The first suitable
    // row of each kind is kept; an id of 0 means none has been found yet.
    for (TObjGenericTaskXData& r : lists.TaskRows()) {
        if (!pt && r.FEventCategoryId == 9 && r.FTaskXSubstatusId % 100 == 0) {
            pt = r.FId;
            r.FIsSelected = true;
        } else if (!free && r.FEventCategoryId != 9 && !TViewModelTaskXCRUDV2::IsRestrictedCategory(r.FEventCategoryId) &&
                   r.FTaskXSubstatusId % 100 == 0) {
            free = r.FId;
            r.FIsSelected = true;
        }
    }
    ASSERT_GT(pt, 0);
    ASSERT_GT(free, 0);
    // The permission is taken away after loading and ticking, so the restricted task is already in
    // the selection when the change is asked for.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#604;"));
    frame.lbiChangeStatusClick();
    EXPECT_FALSE(frame.btnConfirmChangeStatus->isEnabled());
    frame.SetStatusChange(int(TTaskXStatus::tstCanceled), QStringLiteral("Cancelado"));
    frame.btnConfirmChangeStatus->click();
    ASSERT_TRUE(WaitForTasks());
    // The allowed task is saved as cancelled, status 2, although it was ticked together with one
    // that may not change.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"TaskXStatusId\" FROM \"TaskX\" WHERE \"Id\" = ?"), {free}).toInt(), 2);
    // An untouched task may hold no status at all, so NULL is read as 0 and both mean unchanged.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COALESCE(\"TaskXStatusId\", 0) FROM \"TaskX\" WHERE \"Id\" = ?"), {pt}).toInt(), 0);
    EXPECT_TRUE(Info(frame).contains(QStringLiteral("Não tem permissões para alterar algumas tarefas."))) << Info(frame).toStdString();

    // Only restricted tasks ticked: nothing is sent.
    for (TObjGenericTaskXData& r : lists.TaskRows()) r.FIsSelected = r.FId == pt;
    // The log is counted before the attempt. An equal count afterwards shows that no log entry was
    // written, which the status alone would not tell.
    const qint64 logs = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TaskLog\"")).toLongLong();
    frame.lbiChangeStatusClick();
    frame.SetStatusChange(int(TTaskXStatus::tstDone), QStringLiteral("Concluído"));
    frame.btnConfirmChangeStatus->click();
    ASSERT_TRUE(WaitForTasks());
    // The panel closes even though there was nothing to send, and the message stands alone this
    // time, hence the exact comparison.
    EXPECT_FALSE(frame.gplTaskXStatusChange->isVisible());
    EXPECT_EQ(Info(frame), QStringLiteral("Não tem permissões para alterar algumas tarefas."));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TaskLog\"")).toLongLong(), logs);
}

TEST_F(AgendaTaskList, LinksOpenTheTaskOrThePersonAndMessagesReachTheTickedPeople) {
    // It is made before the frame, so it is in place when the send panel is built and is still
    // there when the frame is destroyed.
    TSmallSendPanelScope smallPanel;  // it keeps what the host handed over
    TCalendarV2Lists lists;
    TFrameCalendarTaskList frame(nullptr, lists, Host(gcdtdNonGrouped));
    frame.resize(1300, 700);
    frame.show();
    frame.LoadList();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_FALSE(lists.TaskRows().empty());
    // The link is addressed by row and field name, so the test does not depend on where the column
    // is drawn.
    frame.grdDataTask->ClickLink(0, QStringLiteral("IdLink"));
    ASSERT_FALSE(Opened.isEmpty());
    EXPECT_EQ(Opened.last(), QStringLiteral("task %1").arg(lists.TaskRows().front().FId));
    // The first row of each kind is remembered, with -1 for not found: entity type 2 is a prospect
    // and 0 a member.
    int withProspect = -1, withMember = -1;
    for (int r = 0; r < int(lists.TaskRows().size()); ++r) {
        if (lists.TaskRows()[std::size_t(r)].FEntityIdRBType == 2 && withProspect < 0) withProspect = r;
        if (lists.TaskRows()[std::size_t(r)].FEntityIdRBType == 0 && withMember < 0) withMember = r;
    }
    ASSERT_GE(withProspect, 0);
    ASSERT_GE(withMember, 0);
    // Both clicks are on the same field. The person's type decides which of the two callbacks
    // runs, and the id passed is the person's, not the task's.
    frame.grdDataTask->ClickLink(withProspect, QStringLiteral("EntityIdRBCod"));
    EXPECT_EQ(Opened.last(), QStringLiteral("prospect %1").arg(lists.TaskRows()[std::size_t(withProspect)].FEntityIdRB));
    frame.grdDataTask->ClickLink(withMember, QStringLiteral("EntityIdRBCod"));
    EXPECT_EQ(Opened.last(), QStringLiteral("member %1").arg(lists.TaskRows()[std::size_t(withMember)].FEntityIdRB));

    // The flags are set directly on the rows here; the send action reads them from the lists, so
    // no checkbox is needed.
    lists.TaskRows()[std::size_t(withProspect)].FIsSelected = true;
    lists.TaskRows()[std::size_t(withMember)].FIsSelected = true;
    frame.lbiSendPushClick();
    ASSERT_TRUE(frame.gplSendMailing->isVisible());
    // The cast gives null if the frame built some other kind of panel, and the next line stops the
    // test before it is used.
    auto* panel = dynamic_cast<TSendMailingPanel*>(frame.SendPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MailingType(), smtAppNotification);
    ASSERT_EQ(panel->Recipients().size(), 2);
    bool sawApp = false;
    // The two recipients come in row order, which depends on the data, so the prospect's fixed
    // text is looked for in both.
    for (const TSendRecipient& r : panel->Recipients()) sawApp = sawApp || r.Contact == QStringLiteral("APP indisponível  ");
    EXPECT_TRUE(sawApp);
    panel->btnSendMailingClose->click();
    EXPECT_FALSE(frame.gplSendMailing->isVisible());

    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#801;"));
    frame.lbiSendSmsClick();
    // The SMS action answers with a message when role 801 is denied; the selection from before is
    // still ticked, so it is not an empty list that stops it.
    EXPECT_EQ(Info(frame), QStringLiteral("Utilizador sem permissões para esta operação."));
}

}  // namespace

// ---------------------------------------------------------------- the agenda as the program builds it

namespace {

// The empty class adds nothing to the fixture; it gives these tests a suite name of their own.
class AgendaWithLists : public AgendaTest::TAgendaStandIn {};

TEST_F(AgendaWithLists, TheTaskViewIsTheListAndItsLinksOpenTheRealEditor) {
    TFrameCalendarV2 agenda(nullptr, {});
    agenda.resize(1366, 768);
    agenda.show();
    agenda.RefreshFrame(TaskParams());
    // The refresh loads through background tasks, so the rows can be read only after none is
    // outstanding.
    ASSERT_TRUE(FrameworkTest::WaitUntil([] { return TTaskRunner::Outstanding() == 0; }, 20000));
    ASSERT_TRUE(WaitForTasks());
    auto* list = agenda.findChild<TFrameCalendarTaskList*>();
    ASSERT_NE(list, nullptr) << "the task view is the real list, not a placeholder";
    TCalendarV2Lists& lists = agenda.ViewModel()->Lists();
    ASSERT_FALSE(lists.TaskRows().empty()) << "view " << int(agenda.CurrentView()) << ", task types "
                                           << agenda.CheckedTaskTypeIds().size() << ", period "
                                           << agenda.TaskStartDate().ToQDateTime().toString().toStdString();
    EXPECT_EQ(list->lblFooterCount->text(), QStringLiteral("%1 Tarefas").arg(lists.TaskRows().size()));

    // A task's id opens it in the agenda's task editor.
    list->grdDataTask->ClickLink(0, QStringLiteral("IdLink"));
    // The editor loads its task in the background too, and its options button is checked after
    // that load.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(agenda.Overlays().IsVisible(TCalendarOverlay::TaskXCRUD));
    auto* editor = agenda.findChild<TFrameTaskXCRUDV2*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->btnMoreOptions->isEnabled()) << "an existing task, loaded";

    // The task list popup of a day, as a strip's count line opens it.
    agenda.Overlays().Show(TCalendarOverlay::TaskXCRUD, false);
    agenda.Overlays().Show(TCalendarOverlay::SearchTaskX, true);
    agenda.TaskSearch()->RefreshDay(TDateTime::FromDate(2026, 1, 5), -9999999, -9999999, -9999997);
    ASSERT_TRUE(WaitForTasks());
    auto* popup = agenda.findChild<TFrameTaskXSearch*>();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->ViewModel()->Rows().empty()) << "the seed's day has open tasks";
    popup->grdData->ClickLink(0, QStringLiteral("IdLink"));
    ASSERT_TRUE(WaitForTasks());
    // The editor was hidden before the popup opened, so seeing it again shows that the popup's own
    // link brought it up.
    EXPECT_TRUE(agenda.Overlays().IsVisible(TCalendarOverlay::TaskXCRUD));
}

// The task list's change panels, opened from its "Ações" menu in the agenda
// the program makes: Escape closes each as its "Fechar" does (nothing
// changed), Enter confirms the choice made.
TEST_F(AgendaWithLists, TheTaskListsChangePanelsCloseOnEscapeAndConfirmOnEnter) {
    TFrameCalendarV2* agenda = MakeAgenda(TaskParams());
    ASSERT_NE(agenda, nullptr);
    auto* list = agenda->findChild<TFrameCalendarTaskList*>();
    ASSERT_NE(list, nullptr);
    TCalendarV2Lists& lists = agenda->ViewModel()->Lists();
    ASSERT_GE(lists.TaskRows().size(), 2U);
    QAbstractItemModel* shown = list->grdDataTask->model();
    for (int r = 0; r < 2; ++r) ASSERT_TRUE(shown->setData(shown->index(r, 0), Qt::Checked, Qt::CheckStateRole));
    QString unused;
    const QList<qint64> ids = lists.GetListTaskIDSelected(true, unused);
    // Each call reads the database afresh and gives one text per task, responsible and status with
    // a slash between, such as 12/0. COALESCE is needed because joining NULL to a text in SQL
    // gives NULL, which would hide the other half.
    const auto states = [&ids] {
        QStringList out;
        for (qint64 id : ids)
            out << Scalar(QStringLiteral("SELECT COALESCE(\"EntityIdAT\", 0) || '/' || COALESCE(\"TaskXStatusId\", 0) FROM \"TaskX\" WHERE \"Id\" = ?"), {id}).toString();
        return out;
    };
    const QStringList before = states();
    const qint64 logs = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TaskLog\"")).toLongLong();

    for (QPushButton* item : {list->lbiChangeStatus, list->lbiChangeStaff}) {
        SCOPED_TRACE(item->text().toStdString());
        // The menu item decides which panel has to open, so both go through the same steps.
        QWidget* panel = item == list->lbiChangeStatus ? list->gplTaskXStatusChange : list->gplEntityATChange;
        list->btnMore->click();
        item->click();
        ASSERT_TRUE(panel->isVisible());
        // The key is sent to the grid and not to the panel, so Escape has to work wherever in the
        // list the focus is.
        QTest::keyClick(list->grdDataTask, Qt::Key_Escape);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_TRUE(list->grdDataTask->isVisible()) << "the list stays";
    }
    // A change started by mistake would run in the background; waiting first makes sure it would
    // be seen in the comparison.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(states(), before);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TaskLog\"")).toLongLong(), logs);

    // Enter with nothing chosen does nothing; with a responsible chosen it saves.
    list->btnMore->click();
    list->lbiChangeStaff->click();
    // Here the key goes to the panel. It must stay open without a choice, or the user would take
    // the change for saved.
    QTest::keyClick(list->gplEntityATChange, Qt::Key_Return);
    EXPECT_TRUE(list->gplEntityATChange->isVisible());
    const qint64 sales = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"EntityTypeId\" = 4 ORDER BY \"Id\"")).toLongLong();
    list->SetStaffChange(sales, QStringLiteral("Comercial"), 4);
    QTest::keyClick(list->gplEntityATChange, Qt::Key_Return);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(list->gplEntityATChange->isVisible());
    // The ids were collected before the first panel opened, so they also show that cancelling kept
    // the same tasks ticked for this save.
    for (qint64 id : ids) EXPECT_EQ(Scalar(QStringLiteral("SELECT \"EntityIdAT\" FROM \"TaskX\" WHERE \"Id\" = ?"), {id}).toLongLong(), sales);
}

}  // namespace

namespace {

TEST_F(AgendaWithLists, TheAppointmentListShowsTheMonthWithItsCountAndHours) {
    TFrameCalendarV2 agenda(nullptr, {});
    agenda.resize(1366, 768);
    agenda.show();
    TFrameFilterParams p = TaskParams();
    p.CalendarViewId = 0;
    // The period asked for is one week, 5 to 11 January, ending a millisecond before the 12th. The
    // list still answers with the month around it, which is why the rows are checked by month and
    // not by these dates.
    p.StartDate = TDateTime::FromDate(2026, 1, 5);
    p.EndDate = TDateTime::FromDate(2026, 1, 12).AddMs(-1);
    p.EventStatusId = -9999999;
    p.EntityId = -9999999;
    p.EntityTypeEnum = -9999997;
    p.CalendarShowGroupClasses = true;
    agenda.RefreshFrame(p);
    ASSERT_TRUE(FrameworkTest::WaitUntil([] { return TTaskRunner::Outstanding() == 0; }, 20000));
    ASSERT_TRUE(WaitForTasks());
    auto* list = agenda.findChild<TFrameCalendarEventList*>();
    ASSERT_NE(list, nullptr);
    TCalendarV2Lists& lists = agenda.ViewModel()->Lists();
    ASSERT_FALSE(lists.EventRows().empty()) << list->lblFooterCount->text().toStdString() << ", types "
                                            << agenda.CheckedEventTypeIds().size();
    // The expected footer is worked out from the rows and hours now loaded, so it holds whatever
    // number of appointments the seed has.
    EXPECT_EQ(list->lblFooterCount->text(), CalendarListRows::EventFooter(int(lists.EventRows().size()), lists.CalendarTotalHours()));
    for (const TCalendarEventListRow& r : lists.EventRows()) EXPECT_EQ(r.Start.Date().month(), 1) << "the month of the filter";
    // An appointment's link names it; a class of the timetable is "HOR" (the month holds both).
    int appointment = -1, groupClass = -1;
    // The first row of each kind is enough; -1 marks a kind not met.
    for (int r = 0; r < int(lists.EventRows().size()); ++r) {
        const bool isClass = lists.EventRows()[std::size_t(r)].Category == CalendarIds::CatGroupClass;
        if (isClass && groupClass < 0) groupClass = r;
        if (!isClass && appointment < 0) appointment = r;
    }
    ASSERT_GE(appointment, 0);
    ASSERT_GE(groupClass, 0) << "the timetable's classes are in the list";
    // EventRows holds the data of the appointments and EventRow the texts made for display, and
    // the same index serves both.
    EXPECT_TRUE(lists.EventRow(appointment).IdLink.contains(QStringLiteral("AGE%1").arg(lists.EventRows()[std::size_t(appointment)].Id)));
    EXPECT_TRUE(lists.EventRow(groupClass).IdLink.contains(QStringLiteral("HOR")));
    EXPECT_FALSE(lists.EventRow(groupClass).IdLink.contains(QStringLiteral("AGE")));

    // The rows of today (the seed's Monday) are filled light in every
    // column, the others keep the grid's; the ID and the code are bold.
    TGridModel* model = lists.EventModel();
    int today = 0, other = 0;
    for (int r = 0; r < int(lists.EventRows().size()); ++r) {
        // The time is cut off before comparing, so an appointment at any hour of the day counts as
        // today.
        const bool isToday = lists.EventRows()[std::size_t(r)].Start.DatePart() == TDateTime::Today();
        (isToday ? today : other)++;
        for (int field = 0; field < int(model->Fields().size()); ++field) {
            // Not every field need have a column; the negative ones are passed over, as there is
            // no cell to look at.
            const int column = model->ColumnOfField(field);
            if (column < 0) continue;
            const QModelIndex cell = list->grdDataEvent->IndexOfSourceRow(r, column);
            if (!cell.isValid()) continue;  // not fetched by the view yet
            const TGridCellStyle style = list->grdDataEvent->CellStyle(cell);
            // An invalid colour means that the row sets no fill of its own and the grid's stays.
            EXPECT_EQ(style.Fill, isToday ? CalendarListRows::TodayFill : QColor()) << r << " " << field;
            const QString name = model->Field(field).Name;
            EXPECT_EQ(style.Bold, name == QLatin1String("IdLink") || name == QLatin1String("EntityCode")) << name.toStdString();
        }
    }
    // Both counts must be above zero, or the loop would have passed without testing one of its two
    // cases.
    EXPECT_GT(today, 0) << "the seed has appointments on its Monday";
    EXPECT_GT(other, 0);
}

TEST(AgendaListsRules, TheLooksOfTheRows) {
    // The time of day is 10:15 on purpose: rows from earlier and from later on the same date must
    // both be filled.
    const TDateTime today = TDateTime::EncodeDateTime(2026, 1, 5, 10, 15);
    struct TCase {
        TDateTime Start;
        const char* Field;
        bool Bold;
        bool Filled;
    };
    // The cases sit on the edges of the day: 00:00 and 23:59 on the 5th are filled, 23:59 on the
    // 4th and 00:00 on the 6th are not. An appointment without a start gets no fill but keeps its
    // bold code, since bold depends on the field alone.
    const TCase cases[] = {
        {TDateTime::EncodeDateTime(2026, 1, 5, 0, 0), "IdLink", true, true},
        {TDateTime::EncodeDateTime(2026, 1, 5, 23, 59), "EntityDesc", false, true},
        {TDateTime::EncodeDateTime(2026, 1, 5, 8, 0), "EntityCode", true, true},
        {TDateTime::EncodeDateTime(2026, 1, 4, 23, 59), "IdLink", true, false},
        {TDateTime::EncodeDateTime(2026, 1, 6, 0, 0), "DateDesc", false, false},
        {TDateTime(), "EntityCode", true, false},
    };
    for (const TCase& c : cases) {
        // The style is changed in place, so a new one is made for each case and nothing carries
        // over from the one before.
        TGridCellStyle style;
        CalendarListRows::EventCellStyle(c.Start, QString::fromLatin1(c.Field), today, style);
        EXPECT_EQ(style.Bold, c.Bold) << c.Field;
        EXPECT_EQ(style.Fill.isValid(), c.Filled) << c.Start.Date().toString().toStdString() << " " << c.Field;
        if (c.Filled) {
            EXPECT_EQ(style.Fill, CalendarListRows::TodayFill);
        }
    }
    // Task rows have no date rule: the field alone decides the bold, and no fill is set. The names
    // are also those of the task list, so the person's code is EntityIdRBCod here and not
    // EntityCode.
    for (const auto& [field, bold] : std::initializer_list<std::pair<const char*, bool>>{
             {"IdLink", true}, {"EntityIdRBCod", true}, {"EntityIdRBName", false}, {"IsSelected", false}, {"EntityIdATNameGroup", false}}) {
        TGridCellStyle style;
        CalendarListRows::TaskCellStyle(QString::fromLatin1(field), style);
        EXPECT_EQ(style.Bold, bold) << field;
        EXPECT_FALSE(style.Fill.isValid()) << field;
    }
}

}  // namespace
