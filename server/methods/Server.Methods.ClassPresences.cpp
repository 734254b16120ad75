// The bookings analysis: one row per booking of the classes the classes tab
// counts (Server.ClassDashboard's held classes), members' and guests', with
// the booking's state, the problems recorded on it, the trainer's
// confirmation, the member's entry that day and the rating. The summary
// adds up exactly the rows the list gives for the same arguments, so each
// of the tab's booking tiles equals the rows its list opens with.
//
// The booking-result flags: a cancelled flag of 1 reads the cancelled
// bookings (a cancellation clears the valid flag); 0 reads those not
// cancelled, the valid flag then telling made bookings (1) from refused
// attempts (0); -9999999 leaves either out.

#include "Server.AreaKit.h"
#include "Server.ClassDashboard.h"
#include "Server.Methods.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <iterator>

using namespace ServerKit;

namespace {

constexpr quint16 kPresencesScreen = 930;
// This id plays two parts: sent as the entity filter it selects the guests' bookings, and each
// guest's row carries it as its member id. A client can therefore send back the id of a guest's
// row and get the guests. It has to stay below zero, so that it cannot meet a stored member's id
// or the positive-id test in PresencesOf.
constexpr qint64 kPresencesGuestId = -8888888;

struct TPresencesArgs {
    ClassDashboard::TFilter Classes;
    // Each of these starts as kAll, which adds no condition. A caller inside the server, such as
    // MemberMadeBookings, sets just the ones it needs.
    qint64 DaiClaId = kAll, ValidTicket = kAll, Canceled = kAll, EntityId = kAll, ClassDtId = kAll;
    int Confirmation = 0;
    bool Entries = true;  // each row's entry of the day (the list's column; a count needs none)
};

// Zero and negative ids count as not given, like kAll, so a client that sends 0 for the daily
// class or the class detail gets all of them.
bool PresencesSet(qint64 aId) { return aId != kAll && aId > 0; }

// The arguments are read by position and their order is the call's contract: the daily class sits
// at 7, between the club and the weekday, and the class type comes last at 14. The class selection
// goes into Classes and the booking conditions beside it, since PresencesOf applies the two at
// different steps.
TPresencesArgs PresencesArgsOf(TCallContext& c) {
    TPresencesArgs a;
    ClassDashboard::TFilter& f = a.Classes;
    f.StartDate = c.Arg(0).Dt;
    f.EndDate = c.Arg(1).Dt;
    f.StartTime = c.Arg(2).Dt;
    f.EndTime = c.Arg(3).Dt;
    f.ClassXId = c.Arg(4).Int;
    f.TrainerId = c.Arg(5).Int;
    f.ClubId = c.Arg(6).Int;
    a.DaiClaId = c.Arg(7).Int;
    f.DayWkId = c.Arg(8).Int;
    a.ValidTicket = c.Arg(9).Int;
    a.Canceled = c.Arg(10).Int;
    const qint64 confirmation = c.Arg(11).Int;
    a.EntityId = c.Arg(12).Int;
    a.ClassDtId = c.Arg(13).Int;
    f.ClassTpId = c.Arg(14).Int;
    // The check is made on the 64-bit value before it is narrowed to int, so a large number cannot
    // wrap into 0 to 2.
    if (confirmation < 0 || confirmation > 2) throw EServerReply(400, QStringLiteral("Filtro de presenças desconhecido."));
    a.Confirmation = int(confirmation);
    // Only the dates are compared, so a period of a single day is accepted whatever times the two
    // values carry.
    if (f.EndDate.DatePart() < f.StartDate.DatePart())
        throw EServerReply(400, QStringLiteral("A data final não pode ser anterior à data inicial."));
    return a;
}

// The problems recorded on a booking, in the order the booking rules check them.
struct TPresencesProblem {
    // The name goes into the SELECT as a quoted column of DaiClaP, so it must match the stored
    // spelling letter for letter, odd spellings included.
    const char* Column;
    const char* Text;
};
// The position in this table is also the position of the column in the query's result, and the
// order of the texts in ErrorInfo. A new problem needs one entry here and nothing else: both the
// SELECT and the reading loop run over the table.
constexpr TPresencesProblem kPresencesProblems[] = {
    {"Unpaid", "Quotas em atraso"},
    {"ToleranceExceeded", "Tolerância de entrada ultrapassada"},
    {"OverlapTicket", "Marcação sobreposta"},
    {"AdvanceExeceeded", "Antecedência ultrapassada"},
    {"AvailabilityExceeded", "Lotação esgotada"},
    {"ClassTicketExceeded", "Limite de aulas do plano atingido"},
    {"OutOfSchedule", "Fora do horário do plano"},
    {"UnfinishedClassReached", "Limite de aulas por terminar atingido"},
    {"AbsenseClassReached", "Limite de faltas atingido"},
    {"NoValidAccess", "Sem acesso válido"},
    {"ClassNotIncluded", "Aula não incluída no plano"},
    {"Warning", "Aviso"},
};

// One booking as the list and the summary read it.
struct TPresencesRow {
    qint64 Id = 0, DaiClaId = 0, EntityId = 0, UserXId = 0;
    TDateTime TicketDate;
    int Valid = 0, Canceled = 0, Confirmed = 0, Score = 0;
    QString GuestName, Name, CellPhone, Phone, Phone2, Email, CustomCod, UserName, ErrorInfo;
    bool Marketing = false, Guest = false;
    qint64 Gender = -1;  // 0 man, 1 woman, else none
    // Points into the Classes of the same TPresencesList; the row does not own it.
    const ClassCalendar::TClass* Class = nullptr;
    TDateTime CheckIn, CheckOut;
};

// The rows point into Classes, so the two travel together. Classes must not be changed once the
// rows are read: adding to it or detaching it could move its elements and leave the pointers
// hanging.
struct TPresencesList {
    QList<ClassCalendar::TClass> Classes;
    QList<TPresencesRow> Rows;
};

// The cancelled flag is tested first because a cancellation also clears the valid flag; the other
// way round, a cancelled booking would read as a refused attempt.
QString PresencesStatus(const TPresencesRow& r) {
    if (r.Canceled != 0) return QStringLiteral("Cancelada");
    if (r.Valid == 0) return QStringLiteral("Tentativa (sem sucesso)");
    return QStringLiteral("Efetuada");
}

// The member's entries of the period: each class takes the last entry of
// its day that began before the class ended.
using TPresencesEntries = QHash<qint64, QList<QPair<qint64, qint64>>>;

// Reads the entries of the whole period in one query instead of one per booking, grouped by
// member. The upper bound is the midnight after the end date, excluded: for 1 to 31 March it reads
// from 1 March 00:00 up to, but not including, 1 April 00:00. The order by CheckIn matters, as
// PresencesEntryOf walks each list backwards and stops early. A missing exit is read as 0.
TPresencesEntries PresencesEntriesOf(TServerStore& aStore, const ClassDashboard::TFilter& aFilter) {
    TPresencesEntries out;
    TServerStore::TQuery q(aStore,
                           QStringLiteral("SELECT \"EntityId\", \"CheckIn\", COALESCE(\"CheckOut\", 0) FROM \"AccReq\" WHERE \"CheckIn\" >= ? "
                                          "AND \"CheckIn\" < ? AND \"BlockCheckIn\" = 0 AND \"EntityId\" IS NOT NULL ORDER BY \"CheckIn\""),
                           {aFilter.StartDate.DatePart().Ms(), aFilter.EndDate.DatePart().AddDays(1).Ms()});
    while (q.Next()) out[q.Int(0)] << qMakePair(q.Int(1), q.Int(2));
    return out;
}

// Leaves the row's times at zero when it finds no entry. Guests are passed over, because their
// row's EntityId is that of a member and the entry found would be the member's.
void PresencesEntryOf(TPresencesRow& r, const TPresencesEntries& aEntries) {
    if (r.Guest || !r.Class) return;
    const auto it = aEntries.constFind(r.EntityId);
    if (it == aEntries.constEnd()) return;
    const qint64 dayStart = r.Class->Start.DatePart().Ms();
    const qint64 classEnd = r.Class->End.Ms();
    for (auto e = it->crbegin(); e != it->crend(); ++e) {
        // Walking from the latest entry back, those after the class's end are skipped and the
        // first one left is taken. For a class from 18:00 to 19:00 and entries at 09:00, 17:45 and
        // 20:10, 20:10 is skipped and 17:45 taken. An entry at the very moment of the end still
        // counts.
        if (e->first > classEnd) continue;
        // The list is in time order, so once an entry lies before the class's day the remaining
        // ones do too.
        if (e->first < dayStart) break;
        r.CheckIn = TDateTime::FromMs(e->first);
        // With no exit recorded the stored 0 is not turned into a date, and CheckOut stays zero.
        if (e->second > 0) r.CheckOut = TDateTime::FromMs(e->second);
        return;
    }
}

// The one selection behind the list, the summary and MemberMadeBookings; a condition added here
// changes all three alike. It first settles the classes, then reads their bookings in one query,
// then adds the entries if asked, and last sorts.
TPresencesList PresencesOf(TServerStore& aStore, const TPresencesArgs& a) {
    TPresencesList out;
    for (const ClassCalendar::TClass& c : ClassDashboard::HeldClasses(aStore, a.Classes)) {
        if (c.DaiClaId <= 0) continue;  // no daily class stored: no bookings
        if (PresencesSet(a.DaiClaId) && c.DaiClaId != a.DaiClaId) continue;
        if (PresencesSet(a.ClassDtId) && c.ClassDtId != a.ClassDtId) continue;
        out.Classes << c;
    }
    // Without classes the IN list would be empty, and there can be no bookings, so the query is
    // not run.
    if (out.Classes.isEmpty()) return out;
    // Filled only after Classes is complete, since appending could move the elements these
    // pointers name; the loop goes through as_const so that it does not detach the list.
    QHash<qint64, const ClassCalendar::TClass*> byDaily;
    QStringList ids;
    for (const ClassCalendar::TClass& c : std::as_const(out.Classes)) {
        byDaily.insert(c.DaiClaId, &c);
        ids << QString::number(c.DaiClaId);
    }

    QStringList where{QStringLiteral("p.\"DaiClaId\" IN (%1)").arg(ids.join(QLatin1Char(',')))};
    QVariantList values;
    // With cancelled bookings asked for, ValidTicket is ignored: a cancellation clears that flag,
    // so asking for valid ones as well would find none. Cancelled 0 with valid 0 gives the refused
    // attempts, and cancelled 0 with valid 1 the bookings made.
    if (a.Canceled == 1) {
        where << QStringLiteral("p.\"Canceled\" <> 0");
    } else if (a.Canceled == 0) {
        where << QStringLiteral("p.\"Canceled\" = 0");
        if (a.ValidTicket == 1) where << QStringLiteral("p.\"ValidTicket\" <> 0");
        else if (a.ValidTicket == 0) where << QStringLiteral("p.\"ValidTicket\" = 0");
    } else if (a.ValidTicket == 1) {
        where << QStringLiteral("p.\"ValidTicket\" <> 0");
    } else if (a.ValidTicket == 0) {
        where << QStringLiteral("p.\"ValidTicket\" = 0");
    }
    if (a.Confirmation == ClassDashboard::cfNotConfirmed) where << QStringLiteral("p.\"ConfirmedTicket\" NOT IN (2, 3)");
    if (a.Confirmation == ClassDashboard::cfConfirmed) where << QStringLiteral("p.\"ConfirmedTicket\" IN (2, 3)");
    if (a.EntityId == kPresencesGuestId) {
        where << ClassDashboard::GuestSql();
    } else if (a.EntityId > 0) {
        // A member's own bookings: not the guests the member brought.
        where << QStringLiteral("p.\"EntityId\" = ?") << QStringLiteral("NOT (%1)").arg(ClassDashboard::GuestSql());
        values << a.EntityId;
    }

    QStringList problems;
    for (const TPresencesProblem& pr : kPresencesProblems) problems << QStringLiteral("p.\"%1\"").arg(QLatin1String(pr.Column));
    // Entity is an inner join, so a booking whose entity is not stored gives no row, while the
    // left joins keep bookings without a member, customer or user row. Both parts are filled in by
    // one arg call, so text put in for the first marker is not searched for the second.
    TServerStore::TQuery q(
        aStore,
        QStringLiteral("SELECT p.\"Id\", p.\"DaiClaId\", p.\"EntityId\", p.\"TicketDate\", p.\"ValidTicket\", p.\"Canceled\", p.\"ConfirmedTicket\", "
                       "COALESCE(p.\"GuestName\", ''), p.\"MemberScoreSubmitted\", COALESCE(p.\"UserXId\", 0), e.\"Name\", "
                       "COALESCE(e.\"CellPhone\", ''), COALESCE(e.\"Phone\", ''), COALESCE(e.\"Phone2\", ''), COALESCE(e.\"Email\", ''), "
                       "COALESCE(e.\"MarketingPromotionsAuth\", 0), COALESCE(cu.\"CustomCod\", ''), COALESCE(m.\"GenderId\", -1), "
                       "COALESCE(u.\"UserName\", ''), %1 FROM \"DaiClaP\" p JOIN \"Entity\" e ON e.\"Id\" = p.\"EntityId\" "
                       "LEFT JOIN \"Member\" m ON m.\"Id\" = p.\"EntityId\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = p.\"EntityId\" "
                       "LEFT JOIN \"UserX\" u ON u.\"Id\" = p.\"UserXId\" WHERE %2 ORDER BY p.\"Id\"")
            .arg(problems.join(QStringLiteral(", ")), where.join(QStringLiteral(" AND "))),
        values);
    // The fixed columns are numbered 0 to 18 and the problem columns follow. A column added to the
    // fixed part has to move this number, or the flags are read from the wrong columns.
    const int firstProblem = 19;
    while (q.Next()) {
        TPresencesRow r;
        r.Id = q.Int(0);
        r.DaiClaId = q.Int(1);
        r.EntityId = q.Int(2);
        r.TicketDate = TDateTime::FromMs(q.Int(3));
        r.Valid = int(q.Int(4));
        r.Canceled = int(q.Int(5));
        r.Confirmed = int(q.Int(6));
        r.GuestName = q.Value(7).toString();
        // Within a row, a filled guest name is what marks a guest; the id is still that of the
        // joined entity.
        r.Guest = !r.GuestName.isEmpty();
        r.Score = int(q.Int(8));
        r.UserXId = q.Int(9);
        r.Name = q.Value(10).toString();
        r.CellPhone = q.Value(11).toString();
        r.Phone = q.Value(12).toString();
        r.Phone2 = q.Value(13).toString();
        r.Email = q.Value(14).toString();
        r.Marketing = q.Int(15) != 0;
        r.CustomCod = q.Value(16).toString();
        r.Gender = q.Int(17);
        r.UserName = q.Value(18).toString();
        QStringList recorded;
        for (int i = 0; i < int(std::size(kPresencesProblems)); ++i)
            if (q.Int(firstProblem + i) != 0) recorded << QString::fromUtf8(kPresencesProblems[i].Text);
        r.ErrorInfo = recorded.join(QStringLiteral("; "));
        r.Class = byDaily.value(r.DaiClaId);
        out.Rows << r;
    }
    // The entries cost a second query over the whole period, so they are read only when asked for
    // and when there are rows to give them to.
    if (a.Entries && !out.Rows.isEmpty()) {
        const TPresencesEntries entries = PresencesEntriesOf(aStore, a.Classes);
        for (TPresencesRow& r : out.Rows) PresencesEntryOf(r, entries);
    }
    // By class start, then the booking.
    std::stable_sort(out.Rows.begin(), out.Rows.end(), [](const TPresencesRow& l, const TPresencesRow& r) {
        // Bookings of classes that start at the same moment fall back on the booking's id, which
        // makes the order the same at each call.
        const qint64 ls = l.Class ? l.Class->Start.Ms() : 0, rs = r.Class ? r.Class->Start.Ms() : 0;
        return ls != rs ? ls < rs : l.Id < r.Id;
    });
    return out;
}

QByteArray DailyClassesPresencesDashboard(TCallContext& c) {
    const TPresencesArgs args = PresencesArgsOf(c);
    const TPresencesList list = PresencesOf(c.Store, args);
    const QHash<qint64, QString> modalities = NamesByKey(c.Store, QStringLiteral("SELECT \"Id\", \"Description\" FROM \"ClassX\""));
    const QHash<qint64, QString> groups = NamesByKey(c.Store, QStringLiteral("SELECT \"Id\", COALESCE(\"ShortDesc\", '') FROM \"ClassDt\""));
    const QHash<qint64, QString> clubs = NamesByKey(c.Store, QStringLiteral("SELECT \"Id\", \"Name\" FROM \"Club\""));
    // Each trainer is looked up once, however many classes they gave. With no classes the set is
    // empty and the name query is left out.
    QSet<qint64> trainerIds;
    for (const ClassCalendar::TClass& k : list.Classes) trainerIds.insert(k.TrainerId);
    QStringList trainerKeys;
    for (qint64 id : std::as_const(trainerIds)) trainerKeys << QString::number(id);
    const QHash<qint64, QString> trainers =
        trainerKeys.isEmpty() ? QHash<qint64, QString>()
                              : NamesByKey(c.Store, QStringLiteral("SELECT \"Id\", \"Name\" FROM \"Entity\" WHERE \"Id\" IN (%1)")
                                                            .arg(trainerKeys.join(QLatin1Char(','))));
    // The rows are made in the arena and rows holds plain pointers to them, so the JSON must be
    // built before the arena goes out of scope.
    TObjectArena arena;
    QList<TDBObject*> rows;
    rows.reserve(list.Rows.size());
    for (const TPresencesRow& r : list.Rows) {
        auto* v = arena.Make<TDailyClassesPresencesDashboard>();
        const ClassCalendar::TClass* k = r.Class;
        if (k) {
            v->SetDaiClaId(int(k->DaiClaId));
            v->SetClassStart(k->Start);
            v->SetClassEnd(k->End);
            v->SetClassStartTime(k->Start.Time().toString(QStringLiteral("HH:mm")));
            v->SetAvailability(double(k->Availability));
            v->SetClassXDescription(modalities.value(k->ClassXId));
            v->SetClassDtShortDesc(groups.value(k->ClassDtId));
            v->SetTrainerName(trainers.value(k->TrainerId));
            v->SetClubName(clubs.value(k->ClubId));
        }
        v->SetMemberId(int(r.Guest ? kPresencesGuestId : r.EntityId));
        v->SetMemberName(r.Guest ? QStringLiteral("Convidado") : r.Name);
        v->SetGuestName(r.GuestName);
        // The contact details, gender and customer code were joined through EntityId, so on a
        // guest's row they describe the member and not the guest; they are left blank there.
        if (!r.Guest) {
            v->SetCustomCod(r.CustomCod);
            v->SetCellPhone(r.CellPhone);
            v->SetPhone(r.Phone);
            v->SetPhone2(r.Phone2);
            // The contact is the mobile number, or the first phone when there is no mobile; Phone2
            // is not considered.
            v->SetContact(r.CellPhone.isEmpty() ? r.Phone : r.CellPhone);
            v->SetEmail(r.Email);
            v->SetMarketingPromotionsAuth(r.Marketing);
            v->SetMale(r.Gender == 0 ? 1 : 0);
            v->SetFemale(r.Gender == 1 ? 1 : 0);
            v->SetCheckIn(r.CheckIn);
            v->SetCheckOut(r.CheckOut);
        }
        v->SetTicketDate(r.TicketDate);
        v->SetConfirmedTicket(r.Confirmed);
        v->SetErrorInfo(r.ErrorInfo);
        v->SetDailyClassStatus(PresencesStatus(r));
        v->SetUserXId(int(r.UserXId));
        // A booking without a user, read as id 0, is shown as made through the app.
        v->SetUserName(r.UserXId > 0 ? r.UserName : QStringLiteral("App"));
        v->SetMemberScoreSubmitted(r.Score);
        rows << v;
    }
    return JsonOfList(rows);
}

// Counts over the same rows as the list. Classes and members are counted once each, through sets,
// whereas men and women are counted per booking: one man with three bookings adds 1 to the members
// and 3 to the men. A class without a matching booking is not counted.
QByteArray DailyClassesPresencesDashboardSummary(TCallContext& c) {
    const TPresencesList list = PresencesOf(c.Store, PresencesArgsOf(c));
    QSet<qint64> classes, members;
    int males = 0, females = 0, scores = 0;
    qint64 scoreSum = 0;
    for (const TPresencesRow& r : list.Rows) {
        classes.insert(r.DaiClaId);
        if (!r.Guest) {
            members.insert(r.EntityId);
            if (r.Gender == 0) ++males;
            if (r.Gender == 1) ++females;
        }
        // Ratings outside 1 to 5 count as not rated and stay out of the average: scores of 5, 4
        // and 0 give two ratings with an average of 4.5.
        if (r.Score >= 1 && r.Score <= 5) {
            ++scores;
            scoreSum += r.Score;
        }
    }
    const int n = int(list.Rows.size());
    TDailyClassesPresencesDashboardSummary s;
    s.SetCountPresences(n);
    s.SetCountClasses(int(classes.size()));
    s.SetMembersWhoTookClasses(int(members.size()));
    s.SetCountMales(males);
    s.SetCountFemales(females);
    // The share is taken over all the bookings, guests and members of no known gender included, so
    // the two percentages need not add up to 100. With 10 bookings, 5 by men, 3 by women and 2 for
    // guests, they are 50 and 30. An empty list gives 0 instead of a division by zero.
    s.SetPercOfMales(n ? 100.0 * males / n : 0.0);
    s.SetPercOfFemales(n ? 100.0 * females / n : 0.0);
    s.SetScoreCount(scores);
    s.SetScoreAverage(scores ? double(scoreSum) / scores : 0.0);
    return JsonOf(&s);
}

}  // namespace

// Counts a member's bookings that were made and not cancelled, without those for guests, through
// the selection the list uses. The period picks the classes by their dates, not the bookings by
// when they were made.
int ClassDashboard::MemberMadeBookings(TServerStore& aStore, qint64 aMember, const TDateTime& aFrom, const TDateTime& aTo) {
    TPresencesArgs a;
    a.Classes.StartDate = aFrom;
    a.Classes.EndDate = aTo;
    a.Classes.StartTime = aFrom.DatePart();
    // The times run from 00:00:00.000 to 23:59:59.999, so that the time filter covers the whole
    // day.
    a.Classes.EndTime = aTo.DatePart().AddMs(TDateTime::MsPerDay - 1);
    a.ValidTicket = 1;
    a.Canceled = 0;
    a.EntityId = aMember;
    // Only the number of rows is used, so the query for the entries is spared.
    a.Entries = false;
    return int(PresencesOf(aStore, a).Rows.size());
}

VANTOR_SERVER_METHODS(ClassPresences) {
    const TAccessRule screen = TAccessRule::Screen(kPresencesScreen);
    aMethods.Read("TSMDashBoard.GetDailyClassesPresencesDashboard", screen, &DailyClassesPresencesDashboard);
    aMethods.Read("TSMDashBoard.GetDailyClassesPresencesDashboardSummary", screen, &DailyClassesPresencesDashboardSummary);
}
