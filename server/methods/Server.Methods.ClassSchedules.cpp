// "Análise por Horários": one row per weekly schedule over its classes of a
// period, with the summary of the same classes. A row is a schedule as it
// was given: its weekday, its times and the trainer who taught, so a
// substituted class or one moved to other times makes a row of its own and
// each row is exactly the per-class analysis's rows for its link (schedule,
// weekday, times, modality and trainer). Over the shared selection of
// classes of Server.ClassDashboard; without the permission to see every
// trainer's classes a caller sees only the classes they gave.

#include "Server.AreaKit.h"
#include "Server.ClassDashboard.h"
#include "Server.Methods.h"

#include "Sys.VarPermissions.h"

#include <QTime>

#include <map>
#include <tuple>

using namespace ServerKit;

namespace {

constexpr quint16 kSchedulesDashboardScreen = 930;
constexpr quint16 kSchedulesAnyTrainer = 946;

// Dates and times, then modality, trainer, club, weekday, presences, class type.
ClassDashboard::TFilter SchedulesFilterOf(TCallContext& c) {
    ClassDashboard::TFilter f;
    f.StartDate = c.Arg(0).Dt;
    f.EndDate = c.Arg(1).Dt;
    f.StartTime = c.Arg(2).Dt;
    f.EndTime = c.Arg(3).Dt;
    f.ClassXId = c.Arg(4).Int;
    f.TrainerId = c.Arg(5).Int;
    f.ClubId = c.Arg(6).Int;
    f.DayWkId = c.Arg(7).Int;
    const qint64 confirmation = c.Arg(8).Int;
    if (confirmation < 0 || confirmation > 2) throw EServerReply(400, QStringLiteral("Filtro de presenças desconhecido."));
    f.Confirmation = int(confirmation);
    f.ClassTpId = c.Arg(9).Int;
    if (f.EndDate.DatePart() < f.StartDate.DatePart())
        throw EServerReply(400, QStringLiteral("A data final não pode ser anterior à data inicial."));
    return f;
}

// The classes of the call; a caller without the permission for every
// trainer only the classes they gave (none when they asked for another).
QList<ClassDashboard::TOccurrence> SchedulesClassesOf(TCallContext& c) {
    ClassDashboard::TFilter f = SchedulesFilterOf(c);
    if (TSysVarPermissions::IsDenied(TSysVarPermissions::EffectiveDeniedRolesUI(c.DeniedRolesUI(), c.Role()), kSchedulesAnyTrainer)) {
        const qint64 own = c.Session ? c.Session->EntityId : 0;
        const bool other = f.TrainerId != ClassDashboard::kAll && f.TrainerId > 0 && f.TrainerId != own;
        if (own <= 0 || other) return {};
        f.TrainerId = own;
    }
    return ClassDashboard::Occurrences(c.Store, f);
}

QString SchedulesDayAbbrev(int aDayWkId) {
    static const char* const days[] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};
    return aDayWkId >= 1 && aDayWkId <= 7 ? QString::fromUtf8(days[aDayWkId - 1]) : QString();
}

QString SchedulesTime(int aMsOfDay) { return QTime::fromMSecsSinceStartOfDay(aMsOfDay).toString(QStringLiteral("HH:mm")); }

// A row's key in the answer's order: weekday, start, modality, trainer, then ids.
using TSchedulesKey = std::tuple<int, int, QString, QString, qint64, qint64, int>;

struct TSchedulesGroup {
    ClassDashboard::TTotals Totals;
    const ClassDashboard::TOccurrence* First = nullptr;
};

QByteArray ScheduleClassesDashboard(TCallContext& c) {
    const QList<ClassDashboard::TOccurrence> classes = SchedulesClassesOf(c);
    std::map<TSchedulesKey, TSchedulesGroup> groups;
    for (const ClassDashboard::TOccurrence& o : classes) {
        TSchedulesGroup& g = groups[TSchedulesKey{o.DayWkId, o.Start.MsOfDay(), o.ClassX, o.Trainer, o.SchClasId, o.TrainerId, o.End.MsOfDay()}];
        if (!g.First) g.First = &o;
        g.Totals.Add(o);
    }
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const auto& [key, g] : groups) {
        const ClassDashboard::TOccurrence& o = *g.First;
        const ClassDashboard::TTotals& t = g.Totals;
        auto* r = arena.Make<TScheduleClassesDashboard>();
        r->SetCountClasses(t.Classes);
        r->SetCountPresences(t.Presences);
        r->SetMinPresences(t.MinPresences);
        r->SetMaxPresences(t.MaxPresences);
        r->SetAvgPresences(t.AvgPresences());
        r->SetPercOfMales(t.PercOfMales());
        r->SetPercOfFemales(t.PercOfFemales());
        r->SetSumAvailability(t.Places);
        r->SetAvgOccupation(t.AvgOccupation());
        r->SetCountMales(t.Males);
        r->SetCountFemales(t.Females);
        r->SetTotalScoreCount(t.Ratings);
        r->SetTotalScoreAverage(t.RatingAverage());
        r->SetSchClasId(o.SchClasId);
        r->SetClassXId(o.ClassXId);
        r->SetClassXDescription(o.ClassX);
        r->SetTrainerId(o.TrainerId);
        r->SetTrainerName(o.Trainer);
        r->SetDayWkId(o.DayWkId);
        r->SetSchDescription(QStringLiteral("%1 %2-%3").arg(SchedulesDayAbbrev(o.DayWkId), SchedulesTime(o.Start.MsOfDay()),
                                                            SchedulesTime(o.End.MsOfDay())));
        r->SetValueForTrainer(t.Cost);
        r->SetStartTime(o.Start.TimePart());
        r->SetEndTime(o.End.TimePart());
        rows << r;
    }
    return JsonOfList(rows);
}

QByteArray ScheduleClassesDashboardSummary(TCallContext& c) {
    ClassDashboard::TTotals t;
    for (const ClassDashboard::TOccurrence& o : SchedulesClassesOf(c)) t.Add(o);
    TScheduleClassesDashboardSummary s;
    s.SetCountClasses(t.Classes);
    s.SetCountPresences(t.Presences);
    s.SetMinPresences(t.MinPresences);
    s.SetMaxPresences(t.MaxPresences);
    s.SetAvgPresences(t.AvgPresences());
    s.SetPercOfMales(t.PercOfMales());
    s.SetPercOfFemales(t.PercOfFemales());
    s.SetSumAvailability(t.Places);
    s.SetAvgOccupation(t.AvgOccupation());
    s.SetCountMales(t.Males);
    s.SetCountFemales(t.Females);
    s.SetTotalScoreCount(t.Ratings);
    s.SetTotalScoreAverage(t.RatingAverage());
    s.SetValueForTrainer(t.Cost);
    return JsonOf(&s);
}

}  // namespace

VANTOR_SERVER_METHODS(ClassSchedules) {
    using A = TAccessRule;
    const A screen = A::Screen(kSchedulesDashboardScreen);
    aMethods.Read("TSMDashBoard.GetScheduleClassesDashboard", screen, &ScheduleClassesDashboard);
    aMethods.Read("TSMDashBoard.GetScheduleClassesDashboardSummary", screen, &ScheduleClassesDashboardSummary);
}
