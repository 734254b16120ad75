// The classes tab of the dashboard centre and its per-class analysis: the
// bookings of a period's classes, their figures per modality and per
// trainer, and each class with its summary, all over one selection of
// classes (Server.ClassDashboard).

#include "Server.AreaKit.h"
#include "Server.ClassDashboard.h"
#include "Server.Methods.h"

#include <map>

using namespace ServerKit;

namespace {

constexpr quint16 kClassesDashboardScreen = 930;

// The filter of the arguments: dates and times, then the ids in the call's order.
ClassDashboard::TFilter ClassDashFilterOf(TCallContext& c, bool aSchedule, bool aConfirmation) {
    ClassDashboard::TFilter f;
    f.StartDate = c.Arg(0).Dt;
    f.EndDate = c.Arg(1).Dt;
    f.StartTime = c.Arg(2).Dt;
    f.EndTime = c.Arg(3).Dt;
    // From here the positions depend on the flags, so the reading order must match the call. With
    // neither flag the weekday is argument 7 and ClassTpId 8; with confirmation alone they are 7
    // and 9, confirmation being 8; with both, the schedule is 7, the weekday 8, confirmation 9 and
    // ClassTpId 10.
    int i = 4;
    f.ClassXId = c.Arg(i++).Int;
    f.TrainerId = c.Arg(i++).Int;
    f.ClubId = c.Arg(i++).Int;
    if (aSchedule) f.SchClasId = c.Arg(i++).Int;
    f.DayWkId = c.Arg(i++).Int;
    if (aConfirmation) {
        // The range is tested on the 64-bit value before it is narrowed to int, so a huge number
        // cannot wrap into 0 to 2.
        const qint64 confirmation = c.Arg(i++).Int;
        if (confirmation < 0 || confirmation > 2) throw EServerReply(400, QStringLiteral("Filtro de presenças desconhecido."));
        f.Confirmation = int(confirmation);
    }
    f.ClassTpId = c.Arg(i++).Int;
    // Only the day parts are compared, so a period within one day passes whatever times the two
    // dates carry; 2 May to 1 May throws.
    if (f.EndDate.DatePart() < f.StartDate.DatePart())
        throw EServerReply(400, QStringLiteral("A data final não pode ser anterior à data inicial."));
    return f;
}

// Fills the figures that the grouped rows and the summary share through their base type. The cost
// is not among them: a caller that shows it sets it itself from TTotals.Cost.
void ClassDashFill(TClassesDashboardBase& aRow, const ClassDashboard::TTotals& aTotals) {
    aRow.SetCountClasses(aTotals.Classes);
    aRow.SetCountPresences(aTotals.Presences);
    aRow.SetMinPresences(aTotals.MinPresences);
    aRow.SetMaxPresences(aTotals.MaxPresences);
    aRow.SetAvgPresences(aTotals.AvgPresences());
    aRow.SetPercOfMales(aTotals.PercOfMales());
    aRow.SetPercOfFemales(aTotals.PercOfFemales());
    aRow.SetSumAvailability(aTotals.Places);
    aRow.SetAvgOccupation(aTotals.AvgOccupation());
    aRow.SetCountMales(aTotals.Males);
    aRow.SetCountFemales(aTotals.Females);
    aRow.SetTotalScoreCount(aTotals.Ratings);
    aRow.SetTotalScoreAverage(aTotals.RatingAverage());
}

QByteArray ClassesDashboardLight(TCallContext& c) {
    // The two false flags say that this call has neither a schedule nor a confirmation argument; a
    // wrong flag would shift the ids read after it.
    const ClassDashboard::TBookings b = ClassDashboard::Bookings(c.Store, ClassDashFilterOf(c, false, false));
    TClassesDashboardLight light;
    light.SetGuestTickets(b.Guests);
    light.SetValidTickets(b.Valid);
    light.SetConfirmedTickets(b.Confirmed);
    light.SetNotConfirmedTickets(b.NotConfirmed);
    light.SetNotValidTickets(b.Refused);
    return JsonOf(&light);
}

// One row per modality or per trainer, ordered by name, then id.
template <typename TRow, typename TKeyOf, typename TFillRow>
QByteArray ClassDashGrouped(TCallContext& c, TKeyOf aKeyOf, TFillRow aFillRow) {
    const QList<ClassDashboard::TOccurrence> classes = ClassDashboard::Occurrences(c.Store, ClassDashFilterOf(c, false, true));
    // The map's key order is the row order, and the id in the key keeps namesakes apart: ("Ana",
    // 4) and ("Ana", 9) give two rows, in that order. A key seen for the first time starts from a
    // default TTotals.
    std::map<std::pair<QString, qint64>, ClassDashboard::TTotals> groups;
    for (const ClassDashboard::TOccurrence& o : classes) groups[aKeyOf(o)].Add(o);
    // The list holds bare pointers to rows made by the arena, so the arena must live until
    // JsonOfList has run.
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const auto& [key, totals] : groups) {
        auto* r = arena.Make<TRow>();
        // The shared figures go in first; aFillRow then adds the key and whatever only this row
        // type has.
        ClassDashFill(*r, totals);
        aFillRow(*r, key, totals);
        rows << r;
    }
    return JsonOfList(rows);
}

QByteArray ClassesDashboard(TCallContext& c) {
    return ClassDashGrouped<TClassesDashboard>(
        c, [](const ClassDashboard::TOccurrence& o) { return std::make_pair(o.ClassX, o.ClassXId); },
        [](TClassesDashboard& r, const std::pair<QString, qint64>& aKey, const ClassDashboard::TTotals&) {
            r.SetClassXId(aKey.second);
            r.SetClassXDescription(aKey.first);
        });
}

// Differs from ClassesDashboard in its key and in adding the summed cost, which ClassDashFill
// leaves out.
QByteArray TrainersDashboard(TCallContext& c) {
    return ClassDashGrouped<TTrainersDashboard>(
        c, [](const ClassDashboard::TOccurrence& o) { return std::make_pair(o.Trainer, o.TrainerId); },
        [](TTrainersDashboard& r, const std::pair<QString, qint64>& aKey, const ClassDashboard::TTotals& aTotals) {
            r.SetTrainerId(aKey.second);
            r.SetTrainerName(aKey.first);
            r.SetTotalValue(aTotals.Cost);
        });
}

// Gives one row per class, in the order Occurrences returns them. It builds its filter with the
// same flags as DailyClassesDashboardSummary, so equal arguments mean the same filter for the rows
// and for their summary.
QByteArray DailyClassesDashboard(TCallContext& c) {
    const QList<ClassDashboard::TOccurrence> classes = ClassDashboard::Occurrences(c.Store, ClassDashFilterOf(c, true, true));
    TObjectArena arena;
    QList<TDBObject*> rows;
    // Read once before the loop, then used to find the occupation level of each class.
    const QList<ClassDashboard::TBand> bands = ClassDashboard::Bands(c.Store);
    for (const ClassDashboard::TOccurrence& o : classes) {
        auto* r = arena.Make<TDailyClassesDashboard>();
        r->SetDaiClaId(o.DaiClaId);
        r->SetClassStart(o.Start);
        r->SetClassEnd(o.End);
        r->SetClassXId(o.ClassXId);
        r->SetClassXDescription(o.ClassX);
        r->SetTrainerId(o.TrainerId);
        r->SetTrainerName(o.Trainer);
        r->SetSchClasId(o.SchClasId);
        r->SetDayWkId(o.DayWkId);
        r->SetPresencesCount(o.Presences);
        r->SetMalesCount(o.Males);
        r->SetFemalesCount(o.Females);
        r->SetAvailability(o.Places);
        r->SetOccupationPerc(o.Occupation);
        r->SetOccupationId(ClassDashboard::LevelOf(bands, o.Occupation));
        r->SetValueForTrainer(o.Cost);
        r->SetSchDescription(o.Schedule);
        // A class without presences gets 0.0 instead of a division by zero. The factor 100.0 keeps
        // the arithmetic in floating point: 3 males among 4 presences give 75.0.
        r->SetPercOfMales(o.Presences ? 100.0 * o.Males / o.Presences : 0.0);
        r->SetPercOfFemales(o.Presences ? 100.0 * o.Females / o.Presences : 0.0);
        r->SetSubstitution(o.Substituted);
        r->SetScoreCount(o.Ratings);
        r->SetScoreAverage(o.RatingAverage());
        rows << r;
    }
    return JsonOfList(rows);
}

// Adds the selected classes into a single TTotals. With no class selected, the answer is still one
// summary, filled from the default totals.
QByteArray DailyClassesDashboardSummary(TCallContext& c) {
    ClassDashboard::TTotals totals;
    for (const ClassDashboard::TOccurrence& o : ClassDashboard::Occurrences(c.Store, ClassDashFilterOf(c, true, true))) totals.Add(o);
    TDailyClassesDashboardSummary summary;
    ClassDashFill(summary, totals);
    summary.SetValueForTrainer(totals.Cost);
    return JsonOf(&summary);
}

}  // namespace

// The calls share one access rule but not one argument layout: each handler's flags to
// ClassDashFilterOf fix which positions it reads.
VANTOR_SERVER_METHODS(ClassDashboard) {
    using A = TAccessRule;
    const A screen = A::Screen(kClassesDashboardScreen);
    aMethods.Read("TSMDashBoard.GetClassesDashboardLight", screen, &ClassesDashboardLight);
    aMethods.Read("TSMDashBoard.GetClassesDashboard", screen, &ClassesDashboard);
    aMethods.Read("TSMDashBoard.GetTrainersDashboard", screen, &TrainersDashboard);
    aMethods.Read("TSMDashBoard.GetDailyClassesDashboard", screen, &DailyClassesDashboard);
    aMethods.Read("TSMDashBoard.GetDailyClassesDashboardSummary", screen, &DailyClassesDashboardSummary);
}
