// The dashboard centre's plans and assessments tab: what the staff
// registered in a period (over the club-wide record lists' own filter, so a
// figure equals the rows of the list it opens) and today's coverage of the
// active members by the state of their latest workout plan, physical
// assessment, meal plan and nutrition assessment, whole or per trainer or
// nutritionist (by the client wallets' state rule, so a state's count equals
// the wallet's rows for it). Rules: docs/dashboards.md.

#include "Server.AreaKit.h"
#include "Server.Filter.h"
#include "Server.Methods.AssessmentLists.h"
#include "Server.Methods.h"
#include "Server.PlanStatus.h"
#include "Server.Store.h"

#include "DB.Schema.Views.h"

#include <QHash>
#include <QMap>

using namespace ServerKit;

namespace {

// Answers staff dashboard queries with counts taken from the store, and writes nothing to it. Two
// constant descriptions of each record kind drive the code, so the handlers are thin wrappers that
// pick one. The period handlers turn their arguments into a ServerRecordList query and let that
// module count. The coverage handlers go through PlansDashCoverage, which reads one row per active
// member and folds the rows into counters per professional; these are then listed as they are or
// summed by PlansDashTotal. The registration block at the end ties each handler to its method name
// under one access rule.
constexpr quint16 kPlansDashScreen = 965;

// --------------------------------------------------------------------------- registered in a period

const ServerRecordList::TSpec kPlansDashWorkouts{"WktPMbr", "EndValidity", "WorkoutDate", "TrainerId"};
// The table, end column and staff column given here appear again in the matching TPlansDashItem
// below, so a change to one of them belongs in both places.
const ServerRecordList::TSpec kPlansDashFAssts{"FAsst", "NextFitAsstDate", "FitAsstDate", "TrainerId"};
const ServerRecordList::TSpec kPlansDashNutPlans{"NutPMbr", "EndValidity", "NutriotionPlanDate", "NutrioId"};
const ServerRecordList::TSpec kPlansDashNutAssts{"NutAsst", "NextNutAsstDate", "NutAsstDate", "NutrioId"};

// The record lists' query of "inserted between", over every professional.
ServerRecordList::TQuery PlansDashPeriod(TCallContext& c, qint64 aClub, qint64 aCompany, const TDateTime& aBegin, const TDateTime& aEnd,
                                         int aTagsAt) {
    // Club and company come in as values because the callers hold them at different argument
    // positions. aTagsAt is the first of three consecutive arguments: with 4, the names are
    // argument 4, the operator 5 and the exclude flag 6.
    ServerRecordList::TQuery q;
    q.ClubId = aClub;
    q.CompanyId = aCompany;
    q.Begin = aBegin;
    q.End = aEnd;
    q.ByInsertion = true;
    q.TagNames = c.Arg(aTagsAt).Text;
    q.TagOperator = c.Arg(aTagsAt + 1).Int;
    q.TagExclude = c.Arg(aTagsAt + 2).Bool;
    q.Now = NowOf(c.Store);
    return q;
}

// aBeginDate, aEndDate, aCompanyId, aClubId, tags.
QByteArray PlansDashProductivity(TCallContext& c) {
    // The order differs from PlansDashByStaff: dates come first here, then company (2) and club
    // (3). Both ids are plain integers, so swapping them would still compile and would filter on
    // the wrong column.
    const ServerRecordList::TQuery q = PlansDashPeriod(c, c.Arg(3).Int, c.Arg(2).Int, c.Arg(0).Dt, c.Arg(1).Dt, 4);
    TStaffProductivity r;
    // The four counts share one query, so they cover the same period, scope, tags and current
    // time.
    r.SetCountWorkout(qint32(ServerRecordList::Count(c.Store, kPlansDashWorkouts, q)));
    r.SetCountAssessment(qint32(ServerRecordList::Count(c.Store, kPlansDashFAssts, q)));
    r.SetCountNutPlan(qint32(ServerRecordList::Count(c.Store, kPlansDashNutPlans, q)));
    r.SetCountNutAssessment(qint32(ServerRecordList::Count(c.Store, kPlansDashNutAssts, q)));
    return JsonOf(&r);
}

// aClubId, aCompanyId, aBeginDate, aEndDate, tags: one row per professional
// (0 for the records without one).
QByteArray PlansDashByStaff(TCallContext& c, const ServerRecordList::TSpec& aSpec, const char* aNoStaff) {
    const ServerRecordList::TQuery q = PlansDashPeriod(c, c.Arg(0).Int, c.Arg(1).Int, c.Arg(2).Dt, c.Arg(3).Dt, 4);
    // The list holds bare pointers to records made in the arena, so the arena has to outlive the
    // JsonOfList call.
    TObjectArena arena;
    QList<TDBObject*> out;
    for (const ServerRecordList::TStaffCount& s : ServerRecordList::CountByStaff(c.Store, aSpec, q)) {
        auto* r = arena.Make<TDashBoardEntityCount>();
        r->SetEntityId(s.StaffId);
        r->SetEntityName(s.StaffId == 0 ? QString::fromUtf8(aNoStaff) : s.StaffName);
        r->SetCount(qint32(s.Count));
        out << r;
    }
    return JsonOfList(out);
}

// These wrappers give the registration a plain function taking only the call context; they differ
// only in the spec and in the label for records without a professional.
QByteArray PlansDashWktByTrainer(TCallContext& c) { return PlansDashByStaff(c, kPlansDashWorkouts, "Sem Professor"); }
QByteArray PlansDashFAsstByTrainer(TCallContext& c) { return PlansDashByStaff(c, kPlansDashFAssts, "Sem Professor"); }
QByteArray PlansDashNutPlanByNutrio(TCallContext& c) { return PlansDashByStaff(c, kPlansDashNutPlans, "Sem Nutricionista"); }
QByteArray PlansDashNutAsstByNutrio(TCallContext& c) { return PlansDashByStaff(c, kPlansDashNutAssts, "Sem Nutricionista"); }

// --------------------------------------------------------------------------- today's coverage

// A follow-up item as the wallets read it: the member's records, their end
// of validity, the member's "no interest" flag and the professional.
struct TPlansDashItem {
    // Coverage groups this table by its "MemberId" column, so a table named here needs one.
    const char* Table;
    // The greatest value of this column among a member's records decides the member's state.
    const char* End;
    // A column of "Member", not of the record's table; any non-zero value means no interest.
    const char* NoInterest;
    // Also read from "Member": a member counts under the professional set on the member, whoever
    // made the records.
    const char* StaffColumn;
    const char* NoStaff;
};

const TPlansDashItem kPlansDashWorkoutItem{"WktPMbr", "EndValidity", "NoWorkout", "TrainerId", "Sem Professor"};
const TPlansDashItem kPlansDashFAsstItem{"FAsst", "NextFitAsstDate", "NoAssessment", "TrainerId", "Sem Professor"};
const TPlansDashItem kPlansDashNutPlanItem{"NutPMbr", "EndValidity", "NoNutritionPlan", "NutrioId", "Sem Nutricionista"};
// Shares the "NoAssessment" flag with the physical assessment, so a member who has it set is
// without interest in both.
const TPlansDashItem kPlansDashNutAsstItem{"NutAsst", "NextNutAsstDate", "NoAssessment", "NutrioId", "Sem Nutricionista"};

// The five counters in the order of the coverage states.
struct TPlansDashCounts {
    // A member adds to at most one counter, so their sum never exceeds the active members in
    // scope.
    qint64 Without = 0, Expired = 0, Valid = 0, WillExpire = 0, NotInterest = 0;
};

struct TPlansDashStaffCounts {
    qint64 StaffId = 0;
    QString StaffName;
    TPlansDashCounts Counts;
};

// aClubId, aCompanyId, aWithNotInterest, tags: today's active members in
// scope, each once, by professional. A member without interest counts
// apart (and only when asked); the others by their latest record's state
// with the wallets' window of seven days.
QList<TPlansDashStaffCounts> PlansDashCoverage(TCallContext& c, const TPlansDashItem& aItem) {
    const qint64 club = c.Arg(0).Int;
    const qint64 company = c.Arg(1).Int;
    const bool withNotInterest = c.Arg(2).Bool;
    const qint64 now = NowOf(c.Store).Ms();
    // Table and column names cannot be bound as SQL parameters, so they are quoted into the text.
    // They come from the constants above, while the caller's values go through bound marks.
    const auto quoted = [](const char* aName) { return QStringLiteral("\"%1\"").arg(QLatin1StringView(aName)); };
    QString where = QStringLiteral(" WHERE m.\"MemberStatusId\" = ?");
    // Values must be appended in the order of their marks. The SELECT and its joins hold no mark,
    // so the status comes first, then club, company and tags.
    QVariantList values{kStateActive};
    // Zero or a negative id means no club filter. When set, it also drops entities without a club,
    // since NULL equals nothing.
    if (club > 0) {
        where += QStringLiteral(" AND e.\"ClubId\" = ?");
        values << club;
    }
    // Unlike the club filter, this keeps entities without a club, whichever company is asked for.
    // With both filters set, both must hold.
    if (company > 0) {
        where += QStringLiteral(" AND (e.\"ClubId\" IS NULL OR e.\"ClubId\" IN (SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?))");
        values << company;
    }
    QVariantList tagValues;
    if (const QString tags = TagFilterCondition(QStringLiteral("e.\"TagNames\""), c.Arg(3).Text, c.Arg(4).Int, c.Arg(5).Bool, tagValues);
        !tags.isEmpty()) {
        where += QStringLiteral(" AND ") + tags;
        // Appended only together with the condition, so the number of values stays equal to the
        // number of marks.
        values << tagValues;
    }
    // The latest end of each member's records, read once over the item's member index.
    const QString sql =
        QStringLiteral("SELECT COALESCE(m.%1, 0), COALESCE(s.\"Name\", ''), COALESCE(m.%2, 0), COALESCE(i.n, 0), COALESCE(i.latest, 0) "
                       "FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" LEFT JOIN \"Entity\" s ON s.\"Id\" = m.%1 "
                       "LEFT JOIN (SELECT \"MemberId\" AS member, COUNT(*) AS n, MAX(%4) AS latest FROM %3 GROUP BY \"MemberId\") i "
                       "ON i.member = m.\"Id\"")
            .arg(quoted(aItem.StaffColumn), quoted(aItem.NoInterest), quoted(aItem.Table), quoted(aItem.End)) +
        where;
    QMap<qint64, TPlansDashStaffCounts> byStaff;
    // Columns: professional's id and name, no-interest flag, number of records, latest end. The
    // subquery yields at most one row per member, so the join cannot count anyone twice, and the
    // LEFT JOIN keeps members who have no records.
    TServerStore::TQuery q(c.Store, sql, values);
    while (q.Next()) {
        const qint64 staff = q.Int(0);
        // The entry is created before the flag is tested, so a professional whose members all lack
        // interest still gets a row, with zeros when that counter was not asked for.
        TPlansDashStaffCounts& s = byStaff[staff];
        s.StaffId = staff;
        s.StaffName = staff == 0 ? QString::fromUtf8(aItem.NoStaff) : q.Value(1).toString();
        TPlansDashCounts& n = s.Counts;
        // Tested before the records: a member with the flag and an expired plan is not counted as
        // expired.
        if (q.Int(2) != 0) {
            if (withNotInterest) ++n.NotInterest;
            continue;
        }
        // The count is tested rather than the latest end, because both a missing record and
        // records with no end read as 0 there. A member with one record and no end goes on to
        // StatusOf instead of counting as without.
        if (q.Int(3) == 0) {
            ++n.Without;
            continue;
        }
        // Judges the furthest end, not the newest record: with ends on 10 March and 5 April, 5
        // April decides. The time was read once, so every member is measured against the same
        // moment.
        switch (ServerPlanStatus::StatusOf(q.Int(4), now, ServerPlanStatus::kWillExpireMs)) {
            case TWorkoutAssigned::waValidWorkout: ++n.Valid; break;
            case TWorkoutAssigned::waWillExpireWorkout: ++n.WillExpire; break;
            // Any state other than the two above lands here, so each member who reaches the switch
            // is counted.
            default: ++n.Expired; break;
        }
    }
    // The named professionals by name, then the members without one.
    QList<TPlansDashStaffCounts> out = byStaff.values();
    std::stable_sort(out.begin(), out.end(), [](const TPlansDashStaffCounts& a, const TPlansDashStaffCounts& b) {
        // When just one side has id 0, the other goes first. Ids 0, 3 "rui" and 7 "Ana" come out
        // as 7, 3, 0.
        if ((a.StaffId == 0) != (b.StaffId == 0)) return b.StaffId == 0;
        const int byName = QString::compare(a.StaffName, b.StaffName, Qt::CaseInsensitive);
        // The id settles equal names, so namesakes keep the same order from call to call.
        return byName != 0 ? byName < 0 : a.StaffId < b.StaffId;
    });
    return out;
}

// Adding the rows is exact because each member belongs to a single professional's row. Valid 4
// under id 3 and Valid 2 under id 0 give 6; an empty list gives zeros.
TPlansDashCounts PlansDashTotal(const QList<TPlansDashStaffCounts>& aRows) {
    TPlansDashCounts t;
    for (const TPlansDashStaffCounts& r : aRows) {
        t.Without += r.Counts.Without;
        t.Expired += r.Counts.Expired;
        t.Valid += r.Counts.Valid;
        t.WillExpire += r.Counts.WillExpire;
        t.NotInterest += r.Counts.NotInterest;
    }
    return t;
}

// A template because the whole-scope record and the per-trainer record share these setter names.
template <class TRecord>
void PlansDashSetWktOrAsst(TRecord& r, const TPlansDashCounts& n) {
    r.SetWithoutWktOrAsst(qint32(n.Without));
    r.SetExpiredWktOrAsst(qint32(n.Expired));
    r.SetValidWktOrAsst(qint32(n.Valid));
    r.SetWillExpireSoon(qint32(n.WillExpire));
    r.SetNotInterest(qint32(n.NotInterest));
}

// The nutrition records name their first three counters differently, so they need their own
// mapping from the same counts.
template <class TRecord>
void PlansDashSetNutrition(TRecord& r, const TPlansDashCounts& n) {
    r.SetWithout(qint32(n.Without));
    r.SetExpired(qint32(n.Expired));
    r.SetValid(qint32(n.Valid));
    r.SetWillExpireSoon(qint32(n.WillExpire));
    r.SetNotInterest(qint32(n.NotInterest));
}

// The total is the sum of the per-trainer rows, so for equal arguments it agrees with
// PlansDashTrainerWorkouts.
QByteArray PlansDashWorkouts(TCallContext& c) {
    TWorkoutOrAssessmentDashboard r;
    PlansDashSetWktOrAsst(r, PlansDashTotal(PlansDashCoverage(c, kPlansDashWorkoutItem)));
    return JsonOf(&r);
}

QByteArray PlansDashAssessments(TCallContext& c) {
    TWorkoutOrAssessmentDashboard r;
    PlansDashSetWktOrAsst(r, PlansDashTotal(PlansDashCoverage(c, kPlansDashFAsstItem)));
    return JsonOf(&r);
}

QByteArray PlansDashNutPlans(TCallContext& c) {
    TNutPlanDashboard r;
    PlansDashSetNutrition(r, PlansDashTotal(PlansDashCoverage(c, kPlansDashNutPlanItem)));
    return JsonOf(&r);
}

QByteArray PlansDashNutAssts(TCallContext& c) {
    TNutAssessmentDashboard r;
    PlansDashSetNutrition(r, PlansDashTotal(PlansDashCoverage(c, kPlansDashNutAsstItem)));
    return JsonOf(&r);
}

QByteArray PlansDashTrainers(TCallContext& c, const TPlansDashItem& aItem) {
    TObjectArena arena;
    QList<TDBObject*> out;
    for (const TPlansDashStaffCounts& s : PlansDashCoverage(c, aItem)) {
        auto* r = arena.Make<TTrainerWorkoutOrAssessmentDashboard>();
        r->SetTrainerId(qint32(s.StaffId));
        r->SetTrainerName(s.StaffName);
        PlansDashSetWktOrAsst(*r, s.Counts);
        out << r;
    }
    return JsonOfList(out);
}

// TRow appears in no parameter, so the caller has to name it. It needs the professional's id and
// name setters besides those PlansDashSetNutrition uses.
template <class TRow>
QByteArray PlansDashNutrios(TCallContext& c, const TPlansDashItem& aItem) {
    TObjectArena arena;
    QList<TDBObject*> out;
    for (const TPlansDashStaffCounts& s : PlansDashCoverage(c, aItem)) {
        auto* r = arena.Make<TRow>();
        r->SetNutrioId(qint32(s.StaffId));
        r->SetNutrioName(s.StaffName);
        PlansDashSetNutrition(*r, s.Counts);
        out << r;
    }
    return JsonOfList(out);
}

QByteArray PlansDashTrainerWorkouts(TCallContext& c) { return PlansDashTrainers(c, kPlansDashWorkoutItem); }
QByteArray PlansDashTrainerAssessments(TCallContext& c) { return PlansDashTrainers(c, kPlansDashFAsstItem); }
QByteArray PlansDashNutrioPlans(TCallContext& c) { return PlansDashNutrios<TNutrioNutPlanDashboard>(c, kPlansDashNutPlanItem); }
QByteArray PlansDashNutrioAssts(TCallContext& c) { return PlansDashNutrios<TNutrioNutAssessmentDashboard>(c, kPlansDashNutAsstItem); }

}  // namespace

VANTOR_SERVER_METHODS(PlansDashboard) {
    using A = TAccessRule;
    const A rule = A::Screen(kPlansDashScreen);
    aMethods.Read("TSMDashBoard.GetStaffProductivity", rule, &PlansDashProductivity);
    aMethods.Read("TSMDashBoard.CountWktPlanByTrainer", rule, &PlansDashWktByTrainer);
    aMethods.Read("TSMDashBoard.CountAssessmentByTrainer", rule, &PlansDashFAsstByTrainer);
    aMethods.Read("TSMDashBoard.CountNutPlanByNutrio", rule, &PlansDashNutPlanByNutrio);
    // The professional in the name tells the kind: by trainer counts physical assessments, by
    // nutritionist nutrition ones.
    aMethods.Read("TSMDashBoard.CountAssessmentByNutrio", rule, &PlansDashNutAsstByNutrio);
    // From here on the handlers take club, company, the no-interest flag and tags, with no period.
    aMethods.Read("TSMDashBoard.GetWorkoutDashBoard", rule, &PlansDashWorkouts);
    aMethods.Read("TSMDashBoard.GetAssessmentDashBoard", rule, &PlansDashAssessments);
    aMethods.Read("TSMDashBoard.GetNutritionPlanDashBoard", rule, &PlansDashNutPlans);
    aMethods.Read("TSMDashBoard.GetNutAssessmentDashBoard", rule, &PlansDashNutAssts);
    aMethods.Read("TSMDashBoard.GetAllTrainersWorkoutDashBoard", rule, &PlansDashTrainerWorkouts);
    aMethods.Read("TSMDashBoard.GetAllTrainersAssessmentDashBoard", rule, &PlansDashTrainerAssessments);
    aMethods.Read("TSMDashBoard.GetAllNutrioNutPlanDashBoard", rule, &PlansDashNutrioPlans);
    aMethods.Read("TSMDashBoard.GetAllNutrioNutAssessmentDashBoard", rule, &PlansDashNutrioAssts);
}
