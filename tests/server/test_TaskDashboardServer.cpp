// The tasks dashboard on the stand-in server: its figures per state (and
// their expired part), per category and per responsible are the rows the
// task list answers for the same filter, and the test's own recount of the
// stored tasks; over the seed's month and over a generated set of 5,000.

#include "ServerTestEnv.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include <QSqlQuery>

#include <map>

namespace {

using namespace ServerTest;

// Stands for "no filter" in two places: as the responsible in a TDashFilter, and as the state
// passed to Rows, where it asks for the tasks of every state.
constexpr qint32 kTaskDashAnyone = -9999999;
// Used as a responsible kind. Recount adds a kind condition only for values of 0 and up, so this
// negative value leaves the kind open.
constexpr qint32 kTaskDashNobody = -9999997;

// Eight disjoint counters, a pair for each state: the tasks not expired and the expired ones. A
// state's whole number is therefore the sum of its pair, and Total is the sum of all eight.
struct TTaskFigures {
    int Open = 0, OpenExp = 0, Scheduled = 0, ScheduledExp = 0, Done = 0, DoneExp = 0, Canceled = 0, CanceledExp = 0;
    // Member by member, so one EXPECT_EQ on two records checks all eight counters.
    bool operator==(const TTaskFigures&) const = default;
    int Total() const { return Open + OpenExp + Scheduled + ScheduledExp + Done + DoneExp + Canceled + CanceledExp; }
    // Takes the base that the totals, the category rows and the staff rows share, so the same code
    // sums any of them. It adds to what is there, which is how CheckFigures builds its sums.
    void Add(const TTaskXDashboardBase& r) {
        Open += r.TotalOpen(), OpenExp += r.TotalOpenExp(), Scheduled += r.TotalScheduled(), ScheduledExp += r.TotalScheduledExp();
        Done += r.TotalDone(), DoneExp += r.TotalDoneExp(), Canceled += r.TotalCanceled(), CanceledExp += r.TotalCanceledExp();
    }
    // Files one stored task. State 0 has no case of its own: it lands in default with any value
    // other than 1, 2 and 3, and counts as open.
    void Count(int aState, bool aExpired) {
        switch (aState) {
        case 1: ++(aExpired ? DoneExp : Done); break;
        case 2: ++(aExpired ? CanceledExp : Canceled); break;
        case 3: ++(aExpired ? ScheduledExp : Scheduled); break;
        default: ++(aExpired ? OpenExp : Open); break;
        }
    }
};

// Lets a failed EXPECT_EQ print the figures in words: "open 3+1" is three open tasks in time and
// one expired.
std::ostream& operator<<(std::ostream& os, const TTaskFigures& f) {
    return os << "open " << f.Open << "+" << f.OpenExp << " scheduled " << f.Scheduled << "+" << f.ScheduledExp << " done " << f.Done << "+"
              << f.DoneExp << " cancelled " << f.Canceled << "+" << f.CanceledExp;
}

// A null record gives all zeros. Category and staff rows can be passed as they are, since they
// derive from the base.
TTaskFigures FiguresOf(const TTaskXDashboardBase* aRecord) {
    TTaskFigures f;
    if (aRecord) f.Add(*aRecord);
    return f;
}

// Filled by position in the tests, so the order of the fields matters. A filter that stops after
// End keeps the defaults: any responsible of any kind.
struct TDashFilter {
    const char* Name;
    // 0 takes every club; Recount adds the club condition only above 0.
    qint32 Club = 0;
    // Index into Recount's columns: 0 is the deadline, 1 the creation, 2 the completion. Another
    // value would read past that array.
    qint32 DateKind = 0;
    // Both ends belong to the range (BETWEEN), so the tests end a period one millisecond before
    // the next one starts.
    TDateTime Start, End;
    // An entity's id, 0 for tasks without a responsible, or kTaskDashAnyone.
    qint32 Responsible = kTaskDashAnyone;
    // An EntityTypeId. Recount looks at it only when Responsible is kTaskDashAnyone.
    qint32 ResponsibleKind = kTaskDashNobody;
};

// CheckFigures is the core: it asks the dashboard for its figures, then compares them with the
// task list's rows (Rows) and with a direct count of the table (Recount). Generate adds tasks for
// the large case, and TearDown takes them out again.
class ServerTaskDashboard : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FModule = SignedIn();
    }
    // Works from the id range, not from what was inserted, so a Generate that stopped halfway is
    // cleaned up too. FFirstGenerated is still 0 in tests that generate nothing, and the seed's
    // tasks stay.
    void TearDown() override {
        if (FFirstGenerated > 0)
            ScalarOnServer(QStringLiteral("DELETE FROM main.\"TaskX\" WHERE \"Id\" BETWEEN ? AND ?"), {FFirstGenerated, FLastGenerated});
        TServerFixture::TearDown();
    }
    // A null result converts to 0, which the callers read as "none".
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
    // First column of each row, in the query's order. A query that fails gives an empty list, the
    // same as one without rows.
    static QList<qint64> Keys(const QString& aSql) {
        QList<qint64> out;
        Server().RunOnServer([&](TVantorService& s) {
            QSqlQuery q(s.Store().Database());
            if (q.exec(aSql))
                while (q.next()) out << q.value(0).toLongLong();
        });
        return out;
    }

    // The recount: the stored tasks of the filter by state, expired when the
    // deadline's day ended before the task was done (or before now).
    static TTaskFigures Recount(const TDashFilter& f, const TDateTime& aNow) {
        static const char* const columns[] = {"Deadline", "Created", "Done"};
        // The LEFT JOIN keeps tasks whose EntityIdAT is null; an inner join would drop them and
        // the recount would miss every task without a responsible. The joined entity serves only
        // the condition on the kind.
        QString sql = QStringLiteral(
                          "SELECT COALESCE(t.\"TaskXStatusId\", 0), t.\"Deadline\", t.\"Done\" FROM \"TaskX\" t "
                          "LEFT JOIN \"Entity\" at ON at.\"Id\" = t.\"EntityIdAT\" WHERE t.\"%1\" BETWEEN ? AND ?")
                          .arg(QLatin1String(columns[f.DateKind]));
        // Values are bound by position, so each condition below must append its placeholder and
        // its value together and in the same order.
        QVariantList values{f.Start.Ms(), f.End.Ms()};
        if (f.Club > 0) sql += QStringLiteral(" AND t.\"ClubId\" = ?"), values << f.Club;
        // Needs IS NULL, as "= ?" matches no null column. The order of the branches gives the
        // precedence: no responsible, then one given person, and the kind only when anyone will
        // do.
        if (f.Responsible == 0) sql += QStringLiteral(" AND t.\"EntityIdAT\" IS NULL");
        else if (f.Responsible != kTaskDashAnyone) sql += QStringLiteral(" AND t.\"EntityIdAT\" = ?"), values << f.Responsible;
        else if (f.ResponsibleKind >= 0) sql += QStringLiteral(" AND at.\"EntityTypeId\" = ?"), values << f.ResponsibleKind;
        TTaskFigures out;
        Server().RunOnServer([&](TVantorService& s) {
            QSqlQuery q(s.Store().Database());
            q.prepare(sql);
            for (int i = 0; i < values.size(); ++i) q.bindValue(i, values.at(i));
            if (!q.exec()) return;
            while (q.next()) {
                const int state = q.value(0).toInt();
                const QDate deadlineDay = TDateTime::FromMs(q.value(1).toLongLong()).Date();
                // A done task is judged by the moment it was done, any other by now; a task in
                // state 1 without a done time also falls back to now.
                const TDateTime when = state == 1 && !q.value(2).isNull() ? TDateTime::FromMs(q.value(2).toLongLong()) : aNow;
                // Compares days, not times. With a deadline on the 10th at 09:00, a task done on
                // the 10th at 23:00 is in time, and one done on the 11th at 00:30 is expired.
                out.Count(state, when.Date() > deadlineDay);
            }
        });
        return out;
    }

    // The client is a temporary that is gone when this returns, so the record has to be an owned
    // one, unlike the list in Rows.
    TDBOwned<TTaskXDashboard> Figures(const TDashFilter& f) {
        return TDBClientDashBoard().GetTaskXDashboard_V2(qint32(CompanyId()), f.Club, f.DateKind, f.Start, f.End, f.Responsible,
                                                         f.ResponsibleKind);
    }
    // The rows the list answers for the filter and a state (and a category);
    // aExpired gets how many of them show as expired.
    int Rows(const TDashFilter& f, qint32 aState, int* aExpired = nullptr, qint32 aResponsible = 0, bool aByResponsible = false,
             qint64 aType = 0) {
        // An empty list asks for every category. type is declared outside the if because the list
        // is given its address and the call below still needs it.
        TDBList<TId> types;
        TId type;
        if (aType > 0) {
            type.SetId(qint32(aType));
            types.AddObject(&type);
        }
        // A flag of its own is needed because 0 is a real responsible here (nobody) and cannot
        // also mean "use the filter's". When it is set, the filter's kind is dropped as well.
        const qint32 who = aByResponsible ? aResponsible : f.Responsible;
        const qint32 whoKind = aByResponsible ? kTaskDashNobody : f.ResponsibleKind;
        // The rows belong to the client: it lives while they are read.
        TDBClientDashBoard client;
        const auto rows = client.GetTaskXDashboardDetailed_V2(qint32(CompanyId()), f.Club, f.DateKind, f.Start, f.End, who, whoKind, aState,
                                                              kTaskDashAnyone, types, 0);
        if (aExpired) *aExpired = 0;
        // No list at all gives -1, which matches no expected count, so it cannot pass for an empty
        // list.
        if (!rows) return -1;
        // The list has no expired flag that is read here: a row shows as expired by a substatus id
        // of 100 or more.
        if (aExpired)
            for (const TTaskXView* v : *rows) *aExpired += v->TaskXSubstatusId() >= 100 ? 1 : 0;
        return int(rows->Count());
    }
    // The company of the club with the lowest id; every dashboard and list call is made for it.
    static qint64 CompanyId() { return Key(QStringLiteral("SELECT \"CompanyId\" FROM \"Club\" ORDER BY \"Id\"")); }

    // Every figure of the filter against the list's rows and the recount;
    // aEachGroup: each category's and responsible's list as well.
    void CheckFigures(const TDashFilter& f, bool aEachGroup) {
        SCOPED_TRACE(f.Name);
        const auto record = Figures(f);
        // Leaves only CheckFigures: the caller's loop goes on with the next filter.
        ASSERT_TRUE(record);
        const TTaskFigures figures = FiguresOf(record->TaskXDashboardBase());
        // Now is read after the dashboard has answered. As expiry goes by days, the gap between
        // the two matters only if midnight falls in it.
        EXPECT_EQ(figures, Recount(f, TDateTime::Now()));
        // Per state: the list of that state has the state's tasks, the expired part among them.
        const struct {
            // All holds the expired part too. With Open 12 and OpenExp 5, the list of state 0 must
            // have 17 rows, 5 of them showing as expired.
            qint32 State;
            int All, Expired;
        } states[] = {{0, figures.Open + figures.OpenExp, figures.OpenExp},
                      {3, figures.Scheduled + figures.ScheduledExp, figures.ScheduledExp},
                      {1, figures.Done + figures.DoneExp, figures.DoneExp},
                      {2, figures.Canceled + figures.CanceledExp, figures.CanceledExp}};
        for (const auto& s : states) {
            int expired = 0;
            EXPECT_EQ(Rows(f, s.State, &expired), s.All) << "state " << s.State;
            EXPECT_EQ(expired, s.Expired) << "state " << s.State;
        }
        int expiredAll = 0;
        EXPECT_EQ(Rows(f, kTaskDashAnyone, &expiredAll), figures.Total());
        // The categories and the responsibles add up to the states.
        TTaskFigures byType, byStaff;
        // Summed over all categories, the one with id 0 included. That one gets no list call,
        // because an aType of 0 means no category filter in Rows and would bring back every task.
        for (const TTaskXDashboardType* t : record->TaskXDashboardType()) {
            byType.Add(*t);
            if (aEachGroup && t->EventTpId() > 0) {
                EXPECT_EQ(Rows(f, kTaskDashAnyone, nullptr, 0, false, t->EventTpId()), FiguresOf(t).Total()) << t->EventTitle().toStdString();
            }
        }
        for (const TTaskXDashboardEntityStaff* s : record->TaskXDashEntityStaffList()) {
            byStaff.Add(*s);
            // Only when the filter names no responsible, since Rows puts the row's entity in the
            // place of the filter's. The row with entity 0 is asked for as well, and must give the
            // tasks without a responsible.
            if (aEachGroup && f.Responsible == kTaskDashAnyone) {
                EXPECT_EQ(Rows(f, kTaskDashAnyone, nullptr, s->EntityId(), true), FiguresOf(s).Total()) << s->EntityName().toStdString();
            }
        }
        // A task left out of the groups, or counted in two of them, shows up here even when each
        // group's own list was not asked for.
        EXPECT_EQ(byType, figures);
        EXPECT_EQ(byStaff, figures);
    }

    // aCount tasks around today (never on today or yesterday, so the day
    // cannot turn between the call and the recount) in both clubs, of every
    // state, category and responsible and of none, with done dates before
    // and after their deadline's day.
    void Generate(int aCount) {
        const QList<qint64> clubs = Keys(QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\""));
        const QList<qint64> types = Keys(QStringLiteral("SELECT \"Id\" FROM \"EventTp\" ORDER BY \"Id\" LIMIT 7"));
        const QList<qint64> staff = Keys(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"EntityTypeId\" BETWEEN 4 AND 7 ORDER BY \"Id\""));
        ASSERT_FALSE(clubs.isEmpty());
        // Reserves a block of ids by moving the sequence on, and gets back the block's last id.
        // From 100 with 5000 tasks it returns 5100, and the block is 101 to 5100.
        FLastGenerated = Key(QStringLiteral("UPDATE main.\"Sequences\" SET \"Value\" = \"Value\" + ? WHERE \"Name\" = 'Id_TaskX' RETURNING \"Value\""),
                             {aCount});
        FFirstGenerated = FLastGenerated - aCount + 1;
        const TDateTime today = TDateTime::Now().DatePart();
        QStringList rows;
        // Writes the gathered rows as one INSERT and empties the list. With 5000 tasks the call
        // after the loop finds nothing left, and an INSERT without rows would be a syntax error,
        // hence the early return.
        auto flush = [&rows] {
            if (rows.isEmpty()) return;
            ScalarOnServer(QStringLiteral("INSERT INTO main.\"TaskX\" (\"Id\", \"Description\", \"Created\", \"TaskStatusId\", \"SystemTask\", "
                                          "\"TaskTypeId\", \"Deadline\", \"Done\", \"RecVersion\", \"TaskXStatusId\", \"TaskXVersion\", "
                                          "\"EntityIdAT\", \"ClubId\", \"EventTpId\") VALUES ") +
                           rows.join(QLatin1Char(',')));
            rows.clear();
        };
        for (int i = 0; i < aCount; ++i) {
            // 37 and 81 share no factor, so 81 tasks in a row take every offset from -40 to 40
            // once: i = 0 gives -40, i = 1 gives -3, i = 2 gives 34. Offsets 0 and -1 are moved to
            // 2.
            int offset = (i * 37) % 81 - 40;
            if (offset == 0 || offset == -1) offset = 2;
            // Hours 8 to 17. The done time below is -6, 6, 18, 30 or 42 hours away from it, by i %
            // 5: the first two stay on the deadline's day, the other three fall on a later day and
            // make the task expired.
            const TDateTime deadline = today.AddDays(offset).AddHours(8 + i % 10);
            // The i / 13 term shifts the cycle of four every 13 tasks, so that a state is not tied
            // to the same clubs and hours: i = 12 and i = 13 both give 0.
            const int state = (i * 7 + i / 13) % 4;
            // Done half a day to two days after the deadline, or on its day.
            const QString done = state == 1 ? QString::number(deadline.AddHours((i % 5) * 12 - 6).Ms()) : QStringLiteral("NULL");
            // One slot more than there are categories, slot 0 being none. With 7 categories, i = 8
            // has none and i = 9 gets the first. The responsibles below are dealt out the same
            // way.
            const qint64 type = types.isEmpty() || i % (types.size() + 1) == 0 ? 0 : types.at(i % (types.size() + 1) - 1);
            const qint64 who = staff.isEmpty() || i % (staff.size() + 1) == 0 ? 0 : staff.at(i % (staff.size() + 1) - 1);
            // %1 appears twice and one arg fills both. Every 17th task has a null state whatever
            // was worked out above: i = 68 works out as state 1 and has a done time, yet it is
            // stored without a state and counts as open.
            rows << QStringLiteral("(%1, 'gerada %1', %2, %3, 0, 0, %4, %5, 0, %6, 1, %7, %8, %9)")
                        .arg(FFirstGenerated + i)
                        .arg(deadline.AddDays(-(i % 9)).Ms())
                        .arg(state == 1 ? 1 : 0)
                        .arg(deadline.Ms())
                        .arg(done)
                        .arg(i % 17 == 0 ? QStringLiteral("NULL") : QString::number(state))
                        .arg(who ? QString::number(who) : QStringLiteral("NULL"))
                        .arg(clubs.at(i % clubs.size()))
                        .arg(type ? QString::number(type) : QStringLiteral("NULL"));
            if (rows.size() == 500) flush();
        }
        flush();
        // Makes sure every batch arrived before any figure is compared.
        ASSERT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"TaskX\" WHERE \"Id\" BETWEEN ? AND ?"), {FFirstGenerated, FLastGenerated}), aCount);
    }

    std::unique_ptr<TRestConnection> FModule;
    // The block of ids Generate reserved, both ends included; 0 until then.
    qint64 FFirstGenerated = 0, FLastGenerated = 0;
};

TEST_F(ServerTaskDashboard, TheSeedsMonthFiguresAreTheListsRowsAndTheStoredTasks) {
    // The suites' seed month.
    const QDate first(2026, 1, 1);
    // Ends on 31 January at 23:59:59.999, so a task at midnight on 1 February stays out.
    const TDateTime start = TDateTime::FromDate(first), end = TDateTime::FromDate(first.addMonths(1)).AddMs(-1);
    const qint32 club = qint32(Key(QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\"")));
    const qint32 trainer = qint32(Key(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"EntityTypeId\" = 5 ORDER BY \"Id\"")));
    // The filters cover each branch of Recount: the club, the three date columns, no responsible,
    // one person and one kind.
    const TDashFilter filters[] = {
        {"the month, every club and responsible", 0, 0, start, end},
        {"the first club", club, 0, start, end},
        {"by creation", 0, 1, start, end},
        {"by completion", 0, 2, start, end},
        {"no responsible", 0, 0, start, end, 0, kTaskDashNobody},
        {"one trainer", 0, 0, start, end, trainer, 5},
        {"every trainer", 0, 0, start, end, kTaskDashAnyone, 5},
    };
    // The list for each group is asked for with the first filter only, which has no responsible of
    // its own. f must stay a reference: the address of a copy would never equal that of
    // filters[0].
    for (const TDashFilter& f : filters) CheckFigures(f, &f == &filters[0]);
    // The seed has tasks of every state, expired ones, and tasks without responsible.
    const auto record = Figures(filters[0]);
    ASSERT_TRUE(record);
    const TTaskFigures all = FiguresOf(record->TaskXDashboardBase());
    // Without these the comparisons above could pass on nothing, as zero figures equal an empty
    // list and an empty recount.
    EXPECT_GT(all.OpenExp, 0);
    EXPECT_GT(all.Scheduled + all.ScheduledExp, 0);
    EXPECT_GT(all.DoneExp, 0);
    EXPECT_GT(all.Canceled + all.CanceledExp, 0);
    // Stays false when there is no row with entity 0, and also when that row has another name.
    bool nobody = false;
    for (const TTaskXDashboardEntityStaff* s : record->TaskXDashEntityStaffList())
        if (s->EntityId() == 0) nobody = s->EntityName() == QStringLiteral("Sem Responsável");
    EXPECT_TRUE(nobody);
}

// The same checks as on the seed's month, with enough rows for every mix of state, club, category
// and responsible.
TEST_F(ServerTaskDashboard, FiveThousandGeneratedTasksCountAsTheListsRows) {
    Generate(5000);
    const TDateTime today = TDateTime::Now().DatePart();
    // From 45 days back to the end of the 45th day ahead. Generated deadlines lie within 40 days
    // of today, so all are inside; creation goes back up to 48 days, so the filter by creation
    // leaves some out.
    const TDateTime start = today.AddDays(-45), end = today.AddDays(46).AddMs(-1);
    const qint32 club = qint32(Key(QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" DESC")));
    const qint32 staff = qint32(Key(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"EntityTypeId\" = 4 ORDER BY \"Id\"")));
    const TDashFilter filters[] = {
        {"every club and responsible", 0, 0, start, end},
        {"the last club", club, 0, start, end},
        {"by creation", 0, 1, start, end},
        {"by completion", 0, 2, start, end},
        {"no responsible", 0, 0, start, end, 0, kTaskDashNobody},
        {"one salesman", 0, 0, start, end, staff, 4},
        {"every salesman", 0, 0, start, end, kTaskDashAnyone, 4},
    };
    for (const TDashFilter& f : filters) CheckFigures(f, &f == &filters[0]);
    const auto record = Figures(filters[0]);
    ASSERT_TRUE(record);
    // At least, not exactly: seed tasks may fall in the same days.
    EXPECT_GE(FiguresOf(record->TaskXDashboardBase()).Total(), 5000);
}

// Compares the names, photo ids, photo versions and titles in the record with the stored rows, one
// by one.
TEST_F(ServerTaskDashboard, CategoriesAndResponsiblesCarryTheirNamesColoursAndPhotos) {
    const QDate first(2026, 1, 1);
    const auto record = Figures({"month", 0, 0, TDateTime::FromDate(first), TDateTime::FromDate(first.addMonths(1)).AddMs(-1)});
    ASSERT_TRUE(record);
    bool photo = false, noPhoto = false, noCategory = false;
    for (const TTaskXDashboardEntityStaff* s : record->TaskXDashEntityStaffList()) {
        // Entity 0 is the group without a responsible and has no stored row to compare with.
        if (s->EntityId() == 0) continue;
        const QString name = ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {s->EntityId()}).toString();
        EXPECT_EQ(s->EntityName(), name);
        // A null photo id is read as 0, the value the record gives for a person without a photo.
        const qint64 stored = Key(QStringLiteral("SELECT COALESCE(\"EntityPhotoId\", 0) FROM \"Entity\" WHERE \"Id\" = ?"), {s->EntityId()});
        EXPECT_EQ(s->EntityPhotoId(), stored);
        (s->EntityPhotoId() ? photo : noPhoto) = true;
        if (s->EntityPhotoId()) {
            EXPECT_EQ(s->EntityPhotoRV().Ms(), Key(QStringLiteral("SELECT \"RecVersion\" FROM \"Photo\" WHERE \"Id\" = ?"), {s->EntityPhotoId()}));
        }
    }
    for (const TTaskXDashboardType* t : record->TaskXDashboardType()) {
        if (t->EventTpId() == 0) {
            noCategory = true;
            EXPECT_EQ(t->EventTitle(), QStringLiteral("Sem categoria"));
            continue;
        }
        EXPECT_EQ(t->EventTitle(), ScalarOnServer(QStringLiteral("SELECT \"Title\" FROM \"EventTp\" WHERE \"Id\" = ?"), {t->EventTpId()}).toString());
    }
    // The seed must offer both kinds of person and a task without a category, or the branches
    // above would go unchecked.
    EXPECT_TRUE(photo);
    EXPECT_TRUE(noPhoto);
    EXPECT_TRUE(noCategory);
}

}  // namespace
