#pragma once
// The agenda's tasks as the task lists and the tasks dashboard read them:
// one filter, one rule for the state a task shows (expired or not) and one
// selection, so that a figure of the dashboard and the list it opens are
// the same tasks.

#include "Sys.DateTime.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct TArg;
struct TCallContext;

namespace TaskDashboard {

constexpr qint64 kAnyone = -9999999;
constexpr qint64 kNoResponsible = -9999997;

// The filter the lists and the dashboard share; the recipient is either
// one entity (RecipientIsKind false) or a kind of entity.
struct TFilter {
    qint64 CompanyId = 0;
    qint64 ClubId = 0;
    int DateKind = 0;  // 0 deadline, 1 creation, 2 done
    TDateTime Start;
    TDateTime End;
    qint64 Responsible = kAnyone;  // 0 or kNoResponsible: none; kAnyone: anyone
    qint64 ResponsibleKind = kAnyone;
    qint64 State = kAnyone;
    qint64 Recipient = kAnyone;
    bool RecipientIsKind = false;
    QList<qint64> Types;  // empty: every type
    int Order = 0;        // 0 deadline, 1 state, 2 category, 3 responsible
};

// The ids of a JSON list of TId, in order, without repeats (400 when unreadable).
QList<qint64> IdsOfArg(const TArg& aArg);

// The detailed lists' arguments: company, club, date kind, start, end,
// responsible, its kind, state, recipient, type ids, order.
TFilter FilterOfArgs(TCallContext& c);
// The dashboard's: company, club, date kind, start, end, responsible, its kind.
TFilter CountFilterOfArgs(TCallContext& c);

// The state shown: the state, plus 100 when the deadline's day ended before
// the task was done, or has ended for a task not done. aDone is the done
// time in ms, null when none.
int DisplayStatus(int aState, const TDateTime& aDeadline, const QVariant& aDone, const TDateTime& aNow);

// The tasks' table with its joins ("t" the task, "rb" the recipient, "at"
// the responsible, "ow" the creator, "cl" the club, "tp" the type) and the
// condition of a filter, its values appended to aValues.
QString FromSql();
QString WhereSql(const TFilter& aFilter, const TDateTime& aNow, QVariantList& aValues);

// The rows of the detailed lists (TTaskXView), in the filter's order.
QByteArray DashboardTasks(TCallContext& c, const TFilter& aFilter);

// The figures of one group of tasks: per state, how many are in time and
// how many expired.
struct TCounts {
    int Open = 0, OpenExp = 0, Scheduled = 0, ScheduledExp = 0, Done = 0, DoneExp = 0, Canceled = 0, CanceledExp = 0;
    // A task of that shown state (DisplayStatus).
    void Add(int aShownState);
    int Total() const { return Open + OpenExp + Scheduled + ScheduledExp + Done + DoneExp + Canceled + CanceledExp; }
};

// The dashboard record (TTaskXDashboard): the counts of the filter's tasks,
// per category (event type; 0 for none) and per responsible (0 for none).
QByteArray DashboardCounts(TCallContext& c, const TFilter& aFilter);

}  // namespace TaskDashboard
