#pragma once
// The club-wide lists of members' records (workout plans, physical
// assessments, meal plans, nutritional assessments) share one filter: member
// text or id, staff, club, company, a date window on the due date (end of
// validity, next assessment) or on the insertion date, the due state, and
// tags with include or exclude. A page is the keys in due-date order, then
// the rows of those keys. Rules: docs/server.md.

#include "Server.MemberFigures.h"
#include "Server.Methods.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class TServerStore;

namespace ServerRecordList {

// One list's table and columns (unquoted names).
struct TSpec {
    const char* Table;         // "FAsst"
    const char* DueColumn;     // the date the state comes from ("NextFitAsstDate")
    const char* InsertColumn;  // the insertion date ("FitAsstDate")
    const char* StaffColumn;   // "TrainerId", "NutrioId"
    // Set for the assessments of a member (physical and nutritional): the
    // state a filter asks for is the member's, from the member's latest
    // assessment; an earlier one,
    // replaced, is in no state but expired.
    const MemberFigures::TDatedRecord* Latest = nullptr;
};

// The inputs of GetAll... and GetCountAll...: member text, member, staff,
// club, company, begin, end, date kind, state, [page size, page index],
// tag names, tag operator, tag exclude.
struct TQuery {
    QString MemberText;
    qint64 MemberId = -9999999;
    qint64 StaffId = -9999999;
    qint64 ClubId = -9999999;
    qint64 CompanyId = -9999999;
    TDateTime Begin;
    TDateTime End;
    bool ByInsertion = false;
    qint64 Status = -9999999;
    qint64 PageSize = 50;
    qint64 PageIndex = 0;
    QString TagNames;
    qint64 TagOperator = 1;
    bool TagExclude = false;
    TDateTime Now;
};

TQuery QueryOf(TCallContext& aCall, bool aPaged);

// The keys of the query's page, in due-date order (then key).
QList<qint64> PageKeys(TServerStore& aStore, const TSpec& aSpec, const TQuery& aQuery);
// How many records the query keeps over all pages.
qint64 Count(TServerStore& aStore, const TSpec& aSpec, const TQuery& aQuery);
// The records the query keeps, by professional (0: none), with the
// professional's name: the named ones by name, then the records without one.
struct TStaffCount {
    qint64 StaffId = 0;
    QString StaffName;
    qint64 Count = 0;
};
QList<TStaffCount> CountByStaff(TServerStore& aStore, const TSpec& aSpec, const TQuery& aQuery);
// "IN (1,2,3)" of keys (never empty: callers stop on no keys).
QString KeyList(const QList<qint64>& aKeys);

}  // namespace ServerRecordList
