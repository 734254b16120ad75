#pragma once
// The figures of one member that several screens show: the last entry, the
// entries and the group classes of a period, and the state of the latest
// assessment. Each is defined here once, and every method that answers one
// of them reads it from here, so the client wallets, the member's page, the
// member editor's activity tab and the lists those figures open cannot
// disagree.
//
// - An entry is an effective passage (ValidAccess 1, the access list's
//   "Acessos efetivos"); the last entry is the latest one up to now, or the
//   member's own mark when that is later (entries purged), never one after
//   now.
// - The entries of a period are those of its days, both whole: the rows the
//   access list shows when the member's counter opens it.
// - The group classes of a period are the bookings the bookings analysis
//   lists for the member over the same days.
// - A member's physical assessment, and a member's nutritional assessment,
//   is the latest one of its kind made (by date, then key): its next date
//   decides whether the member's assessment is valid, about to expire or
//   expired; an earlier one, replaced, decides nothing.

#include "Sys.DateTime.h"

#include <QString>
#include <QtGlobal>

class TMemberDashboardView;
class TServerStore;

namespace MemberFigures {

// SQL: the member's last entry (ms, or NULL) at aNowMs. aMember is an SQL
// expression of the member's id ("e.\"Id\"").
QString LastEntrySql(const QString& aMember, qint64 aNowMs);
TDateTime LastEntry(TServerStore& aStore, qint64 aMember);

// The member's entries of the days of aFrom to aTo.
int Entries(TServerStore& aStore, qint64 aMember, const TDateTime& aFrom, const TDateTime& aTo);
// The member's group classes (bookings made, not cancelled) of the days of aFrom to aTo.
int GroupClasses(TServerStore& aStore, qint64 aMember, const TDateTime& aFrom, const TDateTime& aTo);

// The counters both the member editor's activity tab and the trainer's page
// of a member read for a period: entries, group classes, the last of each,
// and whether the quotas are paid.
void FillActivity(TServerStore& aStore, qint64 aMember, const TDateTime& aFrom, const TDateTime& aTo, TMemberDashboardView& aView);

// A kind of dated record with a due date (an assessment and its next date).
struct TDatedRecord {
    const char* Table;  // "FAsst"
    const char* Date;   // the record's date, "FitAsstDate"
    const char* Due;    // "NextFitAsstDate"
};
inline constexpr TDatedRecord kPhysicalAssessment{"FAsst", "FitAsstDate", "NextFitAsstDate"};
inline constexpr TDatedRecord kNutritionAssessment{"NutAsst", "NutAsstDate", "NextNutAsstDate"};

// SQL: the due date of the member's latest record (NULL without one).
// aMember is an SQL expression of the member's id.
QString LatestDueSql(const TDatedRecord& aKind, const QString& aMember);
// SQL condition: the record aAlias ("r") is its member's latest.
QString IsLatestSql(const TDatedRecord& aKind, const QString& aAlias);
// Whether the member's latest record is not yet expired at aNowMs.
bool LatestValid(TServerStore& aStore, const TDatedRecord& aKind, qint64 aMember, qint64 aNowMs);

}  // namespace MemberFigures
