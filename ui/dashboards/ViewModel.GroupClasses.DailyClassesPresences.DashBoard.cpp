/*
 * Builds the bookings grid: its columns, cell texts, sort orders, filter defaults and the query
 * that fetches rows and summary. The constructor hands the base class the column lists and the
 * cell callbacks, sets the filters to their starting values, then installs the sort table before
 * choosing its first column. A load starts in GetDailyClassesPresencesDashboard, which copies the
 * filters into a plain struct and returns a closure; that closure makes both server calls and
 * passes back the row pointers together with the object that owns them. The grid, the sort keys
 * and the recipients all read the same record type, and rows with the guest id are treated apart
 * in each of them.
 */
#include "ViewModel.GroupClasses.DailyClassesPresences.DashBoard.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Classes.Rules.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarSettingsVantor.h"

namespace {

using TPresencesVM = TViewModelGroupClassesDailyClassesPresencesDashBoard;

const Qt::Alignment kPresencesLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kPresencesRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kPresencesCentre = Qt::AlignCenter;

// The position of an entry here is the column number that the cell callback in the constructor
// receives, so this list and the TField enum must keep the same order. Inserting a column in one
// without the other would show every later column's value under the wrong heading. A column left
// sortable also needs an entry of the same name in the constructor's sort table; the thirteen
// sortable columns here have one each.
QList<TGridField> PresencesFields() {
    // Left-aligned sortable text is the default, so an entry spells out its alignment and kind
    // when it departs from that or has to reach the last argument to switch sorting off.
    auto f = [](const char* aName, const QString& aLabel, int aWidth, Qt::Alignment aAlign = kPresencesLeft,
                TGridFieldKind aKind = TGridFieldKind::Text, bool aSortable = true) {
        return TGridField(QString::fromLatin1(aName), aLabel, aWidth, aAlign, aKind, true, gftNone, aSortable);
    };
    QList<TGridField> out{
        f("IsSelected", QStringLiteral(" "), 40, kPresencesCentre, TGridFieldKind::Check, false),
        f("ClassStart", QStringLiteral("Data"), 130),
        f("ClassXDescription", QStringLiteral("Modalidade"), 128),
        f("ClassXDuration", QStringLiteral("Duração"), 74, kPresencesCentre, TGridFieldKind::Integer, false),
        f("TrainerName", QStringLiteral("Professor"), 138),
        f("ClassDtShortDesc", QStringLiteral("Turma"), 128),
        f("CustomCod", QStringLiteral("Código"), 69, kPresencesLeft, TGridFieldKind::Html),
        f("MemberNameCalc", QStringLiteral("Cliente"), 211),
        f("GenderDesc", QStringLiteral("Género"), 68, kPresencesCentre),
        f("CellPhone", QStringLiteral("Telemóvel"), 88),
        f("Phone", QStringLiteral("Telefone"), 88, kPresencesLeft, TGridFieldKind::Text, false),
        f("Phone2", QStringLiteral("Telefone 2"), 88, kPresencesLeft, TGridFieldKind::Text, false),
        f("TicketDate", QStringLiteral("Registado"), 160),
        f("MemberScoreSubmittedDesc", QStringLiteral("Avaliação"), 88, kPresencesCentre, TGridFieldKind::Html, false),
        f("DailyClassStatus", QStringLiteral("Reserva"), 140, kPresencesLeft, TGridFieldKind::Text, false),
        f("ConfirmedTicketDesc", QStringLiteral("Confirmação"), 160),
        f("ErrorInfo", QStringLiteral("Ocorrências"), 229),
        f("CheckIn", QStringLiteral("Entrada"), 71, kPresencesCentre),
        f("CheckOut", QStringLiteral("Saída"), 56, kPresencesCentre),
        f("UserName", QStringLiteral("Reservado por"), 150, kPresencesLeft, TGridFieldKind::Text, false),
    };
    // The check box has no grouping role.
    out[0].Tag = 4;
    return out;
}

// The order must match the values SummaryRow returns, as these are paired by position. The two
// gender totals are text because CountWithShare has already joined count and share into one
// string; the average stays a number and gets its one decimal from the format.
QList<TGridField> PresencesSummaryFields() {
    auto f = [](const char* aName, const QString& aLabel, int aWidth, TGridFieldKind aKind, const QString& aFormat = QString()) {
        TGridField g(QString::fromLatin1(aName), aLabel, aWidth, kPresencesRight, aKind);
        g.Format = aFormat;
        return g;
    };
    // The row spreads over the workspace beside the side menu (about 1300 for the grid at 1366);
    // "AVALIAÇÃO MÉDIA" on one line (a wrapped first line loses its accents).
    return {f("CountPresences", QStringLiteral("TOTAL PARTICIPAÇÕES"), 175, TGridFieldKind::Integer),
            f("CountMalesCalc", QStringLiteral("TOTAL MASCULINOS"), 175, TGridFieldKind::Text),
            f("CountFemalesCalc", QStringLiteral("TOTAL FEMININOS"), 175, TGridFieldKind::Text),
            f("CountClasses", QStringLiteral("TOTAL AULAS"), 150, TGridFieldKind::Integer),
            f("MembersWhoTookClasses", QStringLiteral("TOTAL CLIENTES"), 150, TGridFieldKind::Integer),
            f("ScoreCount", QStringLiteral("TOTAL AVALIAÇÕES"), 175, TGridFieldKind::Integer),
            f("ScoreAverage", QStringLiteral("AVALIAÇÃO MÉDIA"), 260, TGridFieldKind::Number, QStringLiteral("###,#0.0"))};
}

// The cast is unchecked, so it holds for rows of this view model alone: they come from
// GetDailyClassesPresencesDashboard, which loads just this record type.
const TDailyClassesPresencesDashboard& PresencesRowOf(const TDBObject& aRow) { return static_cast<const TDailyClassesPresencesDashboard&>(aRow); }

using TPresencesText = QString (*)(const TDailyClassesPresencesDashboard&);
using TPresencesTime = TDateTime (*)(const TDailyClassesPresencesDashboard&);

// Ascending by a key, ties broken by the further keys in order (texts by
// their code units, dates by value).
struct TPresencesKey {
    // A key sets exactly one of the three readers, and the PresencesBy... helpers below build it
    // that way. Number is the fallback that is called without a null test, so a key with none set
    // would call a null pointer.
    TPresencesText Text = nullptr;
    TPresencesTime Time = nullptr;
    int (*Number)(const TDailyClassesPresencesDashboard&) = nullptr;
};

// Gives a negative, zero or positive result for one key. Times and numbers are compared rather
// than subtracted: a difference in milliseconds can exceed an int, and its sign would then be
// wrong.
int PresencesCompare(const TPresencesKey& k, const TDailyClassesPresencesDashboard& l, const TDailyClassesPresencesDashboard& r) {
    if (k.Text) return DashboardList::CompareText(k.Text(l), k.Text(r));
    if (k.Time) {
        const qint64 a = k.Time(l).Ms(), b = k.Time(r).Ms();
        return a < b ? -1 : a > b ? 1 : 0;
    }
    const int a = k.Number(l), b = k.Number(r);
    return a < b ? -1 : a > b ? 1 : 0;
}

// The keys are captured by value because the comparator outlives the list it was built from. For
// "TrainerName", two bookings with the same trainer at 09:00 and 10:00 give 0 on the first key and
// -1 on the second, so the 09:00 row goes first and the class name is not looked at.
TDashboardSortColumn PresencesSort(const char* aField, QList<TPresencesKey> aKeys) {
    return {QString::fromLatin1(aField), [aKeys](const TDBObject& a, const TDBObject& b) {
                const auto& l = PresencesRowOf(a);
                const auto& r = PresencesRowOf(b);
                for (const TPresencesKey& k : aKeys) {
                    const int c = PresencesCompare(k, l, r);
                    if (c != 0) return c < 0;
                }
                // Rows equal on all keys must give false both ways round; a sort needs a strict
                // order, and answering true for equals would break it.
                return false;
            }};
}

QString PresencesClassX(const TDailyClassesPresencesDashboard& r) { return r.ClassXDescription(); }
QString PresencesTrainer(const TDailyClassesPresencesDashboard& r) { return r.TrainerName(); }
QString PresencesClassDt(const TDailyClassesPresencesDashboard& r) { return r.ClassDtShortDesc(); }
// Blank for a guest whatever the record holds, so guests share one key in the code sort and are
// then ordered by name. The code cell uses this function too, which keeps what is shown and what
// is sorted in step.
QString PresencesCode(const TDailyClassesPresencesDashboard& r) { return TPresencesVM::IsGuest(r) ? QString() : r.CustomCod(); }
QString PresencesName(const TDailyClassesPresencesDashboard& r) { return r.MemberName(); }
QString PresencesCellPhone(const TDailyClassesPresencesDashboard& r) { return r.CellPhone(); }
QString PresencesErrors(const TDailyClassesPresencesDashboard& r) { return r.ErrorInfo(); }
// The date sorts read the stored value and not the cell's text: as "dd-MM-yyyy" text, 02-01-2025
// would come before 31-12-2024.
TDateTime PresencesStart(const TDailyClassesPresencesDashboard& r) { return r.ClassStart(); }
TDateTime PresencesTicket(const TDailyClassesPresencesDashboard& r) { return r.TicketDate(); }
TDateTime PresencesIn(const TDailyClassesPresencesDashboard& r) { return r.CheckIn(); }
TDateTime PresencesOut(const TDailyClassesPresencesDashboard& r) { return r.CheckOut(); }
int PresencesMale(const TDailyClassesPresencesDashboard& r) { return r.Male(); }
// Sorts by the raw number, not the text shown, so 0 and 1 stay two separate groups although both
// read "Não confirmado"; the later keys order rows within each number.
int PresencesConfirmed(const TDailyClassesPresencesDashboard& r) { return r.ConfirmedTicket(); }

TPresencesKey PresencesByText(TPresencesText aText) { return {aText, nullptr, nullptr}; }
TPresencesKey PresencesByTime(TPresencesTime aTime) { return {nullptr, aTime, nullptr}; }
TPresencesKey PresencesByNumber(int (*aNumber)(const TDailyClassesPresencesDashboard&)) { return {nullptr, nullptr, aNumber}; }

// Keeps the rows and the summary of one load in a single object, so that one shared pointer can
// hold both alive.
struct TPresencesLoad {
    TDBOwnedList<TDailyClassesPresencesDashboard> Rows;
    TDBOwned<TDailyClassesPresencesDashboardSummary> Summary;
};

// One shared record that lasts for the whole run, so a reference to it stays valid. It serves as
// the summary's starting value and as the fallback in SummaryRecord.
const TDailyClassesPresencesDashboardSummary& PresencesZeroSummary() {
    static const TDailyClassesPresencesDashboardSummary zero;
    return zero;
}

// Reads the setting on each call, so a changed format applies the next time a share is written; an
// empty setting falls back to two decimals.
QString PresencesNumberFormat() {
    const QString f = TSysVarSettingsVantor::GetInstance().PrinterRound();
    return f.isEmpty() ? QStringLiteral("###,##0.00") : f;
}

}  // namespace

// ---------------------------------------------------------------- rules

TPresencesVM::TBookingFlags TPresencesVM::BookingFlags(int aTicketType, bool aGuestsRecord) {
    // Used just for a value outside 0 to 3; the four known results return their own flags and
    // ignore aGuestsRecord. So type 3 gives 0 and 0 even for the guests' record, while type 7
    // there gives 1 and 0.
    TBookingFlags start;
    if (aGuestsRecord) start = {1, 0};
    switch (aTicketType) {
    case 0: return {ClassesRules::kAll, ClassesRules::kAll};
    case 1: return {1, 0};
    case 2: return {1, 1};
    case 3: return {0, 0};
    default: return start;
    }
}

QString TPresencesVM::ConfirmedTicketText(int aConfirmedTicket) {
    switch (aConfirmedTicket) {
    case 0:
    case 1: return QStringLiteral("Não confirmado");
    case 2:
    case 3: return QStringLiteral("Confirmado");
    default: return QStringLiteral("...");
    }
}

QString TPresencesVM::ScoreText(int aScore) {
    static const char* const colours[] = {"#E41615", "#F27B1D", "#F3BB30", "#31A942", "#009242"};
    // The range test must come before the array is read, as the index is the rating less one: 4
    // takes colours[3], and 0 would read before the start.
    if (aScore < 1 || aScore > 5) return QString();
    return QStringLiteral("<b><font color=\"%1\"> %2 </font></b>").arg(QLatin1String(colours[aScore - 1])).arg(aScore);
}

QString TPresencesVM::TimeText(const TDateTime& aTime) {
    return aTime.IsZero() ? QStringLiteral("...") : aTime.Time().toString(QStringLiteral("HH:mm"));
}

QString TPresencesVM::GenderText(int aMale, int aFemale) {
    // The female flag is tested first, so it wins if both are 1.
    if (aFemale == 1) return QStringLiteral("F");
    if (aMale == 1) return QStringLiteral("M");
    return QStringLiteral("...");
}

// Worked out in milliseconds and cut down, not rounded: 18:00:00 to 18:45:30 is 2730000 ms, which
// gives 45. An end at or before the start gives 0.
int TPresencesVM::DurationMinutes(const TDateTime& aStart, const TDateTime& aEnd) {
    const qint64 ms = aEnd.Ms() - aStart.Ms();
    return ms > 0 ? int(ms / 60000) : 0;
}

QString TPresencesVM::CountWithShare(int aCount, double aPercent) {
    return QStringLiteral("%1 (%2 %)").arg(aCount).arg(TFormatSettings::FormatFloat(PresencesNumberFormat(), aPercent));
}

bool TPresencesVM::IsGuest(const TDailyClassesPresencesDashboard& aRow) { return aRow.MemberId() == kGuestId; }

// Guests take their name from GuestName and not MemberName; the prefix belongs to the text shown
// and is not stored in the row.
QString TPresencesVM::NameText(const TDailyClassesPresencesDashboard& aRow) {
    return IsGuest(aRow) ? QStringLiteral("Convidado - ") + aRow.GuestName() : aRow.MemberName();
}

// Returns no value rather than an empty recipient, so a caller has to test the result before using
// it. The single test on the id covers both kinds of row without a member, since the guest id is
// negative.
std::optional<TSendRecipient> TPresencesVM::RecipientOf(const TDBObject& aRow, int aMailingType) {
    const auto& r = PresencesRowOf(aRow);
    // The guest id is not 0 but names no member: members only.
    if (r.MemberId() <= 0) return std::nullopt;
    TSendRecipient s;
    s.Id = r.MemberId();
    s.Code = r.CustomCod();
    s.Name = r.MemberName();
    s.MarketingPromotionsAuth = r.MarketingPromotionsAuth();
    // This flag and the contact below hang on the same condition and must change together, or an
    // e-mail address would be labelled a mobile number. The contact is handed over as stored,
    // empty included.
    s.ContactIsCellphone = aMailingType != smtEmailMarketing;
    s.Contact = aMailingType == smtEmailMarketing ? r.Email() : r.CellPhone();
    return s;
}

bool TPresencesVM::ClassGroupOffered() { return TSysVarSettingsVantor::GetInstance().UseSchCEnt(); }

// ---------------------------------------------------------------- the view model

TPresencesVM::TViewModelGroupClassesDailyClassesPresencesDashBoard(QObject* aParent)
    : TDashboardListViewModel(
          PresencesFields(),
          [](const TDBObject& aRow, int aField) -> QVariant {
              // aField is the column's position in PresencesFields, matched here through the
              // TField names; a number with no case gives an empty cell.
              const auto& r = PresencesRowOf(aRow);
              switch (aField) {
              case pfIsSelected: return r.IsSelected();
              case pfClassStart: return r.ClassStart().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm"));
              case pfClassX: return r.ClassXDescription();
              // Computed from the two times of the class for each cell; the duration is not read
              // from the record.
              case pfDuration: return DurationMinutes(r.ClassStart(), r.ClassEnd());
              case pfTrainer: return r.TrainerName();
              case pfClassDt: return r.ClassDtShortDesc();
              // A guest's row has no code: an empty link that opens nothing.
              case pfCustomCod: return DashboardList::MemberLink(r.MemberId(), PresencesCode(r));
              // Shows the guest prefix, whereas RecipientOf takes the plain member name.
              case pfMemberName: return NameText(r);
              case pfGender: return GenderText(r.Male(), r.Female());
              case pfCellPhone: return r.CellPhone();
              case pfPhone: return r.Phone();
              case pfPhone2: return r.Phone2();
              // A booking without a date shows a blank cell, unlike the entry and exit times,
              // which show "...".
              case pfTicketDate:
                  return r.TicketDate().IsZero() ? QString() : r.TicketDate().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
              case pfScore: return ScoreText(r.MemberScoreSubmitted());
              case pfStatus: return r.DailyClassStatus();
              case pfConfirmation: return ConfirmedTicketText(r.ConfirmedTicket());
              case pfErrorInfo: return r.ErrorInfo();
              case pfCheckIn: return TimeText(r.CheckIn());
              case pfCheckOut: return TimeText(r.CheckOut());
              case pfUserName: return r.UserName();
              default: return {};
              }
          },
          [](TDBObject& aRow, bool aChecked) { static_cast<TDailyClassesPresencesDashboard&>(aRow).SetIsSelected(aChecked); },
          PresencesSummaryFields(), {}, aParent) {
    // Supplies both the function that turns a summary into cells and the zero record to start
    // from.
    SetServerSummary(&SummaryRow, PresencesZeroSummary());
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // The club starts at the one in the settings, while the class, trainer and weekday filters
    // start at "all".
    SetBinding(Club, int(settings.ClubId()), settings.ClubName());
    SetBinding(ClassX, ClassesRules::kAll, QStringLiteral("Todas"));
    SetBinding(ClassTp, ClassesRules::kAll, QStringLiteral("Todas"));
    SetBinding(ClassDt, ClassesRules::kAll, QStringLiteral("Todas"));
    SetBinding(Trainer, ClassesRules::kAll, QStringLiteral("Todos"));
    SetBinding(DayOfWeekX, ClassesRules::kAll, QStringLiteral("Todos os dias"), QStringLiteral("TDayOfWeekX"));
    SetBinding(EnrolledInClass, 0, ClassesRules::ConfirmationName(0), QStringLiteral("TEnrolledInClass"));
    SetBinding(TicketType, 0, QStringLiteral("Todos"), QStringLiteral("TTicketType"));
    // The filters that a record can set. ClassDt is left out, which is why SetBindingsFromRecord
    // puts it back itself.
    SetRecordBindings({Club, ClassX, ClassTp, Trainer, DayOfWeekX, EnrolledInClass, TicketType});
    // Each name must equal a field name in PresencesFields. The first key is the column itself and
    // the rest settle ties, mostly by class start, class name or member name. The table has to be
    // in place before SortByColumn below names one of its entries.
    SetSortTable({
        PresencesSort("ClassStart", {PresencesByTime(&PresencesStart), PresencesByText(&PresencesClassX)}),
        PresencesSort("ClassXDescription", {PresencesByText(&PresencesClassX), PresencesByTime(&PresencesStart)}),
        PresencesSort("TrainerName", {PresencesByText(&PresencesTrainer), PresencesByTime(&PresencesStart), PresencesByText(&PresencesClassX)}),
        PresencesSort("ClassDtShortDesc", {PresencesByText(&PresencesClassDt), PresencesByText(&PresencesClassX)}),
        PresencesSort("CustomCod", {PresencesByText(&PresencesCode), PresencesByText(&PresencesName)}),
        PresencesSort("MemberNameCalc", {PresencesByText(&PresencesName), PresencesByTime(&PresencesStart), PresencesByText(&PresencesClassX)}),
        PresencesSort("GenderDesc", {PresencesByNumber(&PresencesMale), PresencesByText(&PresencesName)}),
        // The mobile phone, then the name (the grid's own column for the contact).
        PresencesSort("CellPhone", {PresencesByText(&PresencesCellPhone), PresencesByText(&PresencesName)}),
        PresencesSort("TicketDate", {PresencesByTime(&PresencesTicket), PresencesByText(&PresencesName)}),
        PresencesSort("ConfirmedTicketDesc",
                      {PresencesByNumber(&PresencesConfirmed), PresencesByTime(&PresencesStart), PresencesByText(&PresencesClassX)}),
        PresencesSort("ErrorInfo", {PresencesByText(&PresencesErrors), PresencesByText(&PresencesClassX)}),
        PresencesSort("CheckIn", {PresencesByTime(&PresencesIn), PresencesByTime(&PresencesStart), PresencesByText(&PresencesClassX)}),
        PresencesSort("CheckOut", {PresencesByTime(&PresencesOut), PresencesByTime(&PresencesStart), PresencesByText(&PresencesClassX)}),
    });
    // Sorted by the class start, ascending, before any click: the first
    // click on "Data" lists the latest classes first.
    SortByColumn(QStringLiteral("ClassStart"));
}

// The base class applies the record first, then the class group is reset; without the reset, a
// group picked earlier would go on narrowing the rows opened from a new record.
void TPresencesVM::SetBindingsFromRecord(const TFrameFilterParams& aRecord) {
    TDashboardListViewModel::SetBindingsFromRecord(aRecord);
    // The record carries no class group.
    SetBinding(ClassDt, ClassesRules::kAll, QStringLiteral("Todas"));
}

// Reads the filters at the moment of the call and returns the work as a closure, so nothing is
// fetched until that closure runs. Dates, times, flags and the entity come from the caller, the
// rest from the bindings.
TDashboardListViewModel::TQuery TPresencesVM::GetDailyClassesPresencesDashboard(const TQueryArgs& a) {
    TSent s;
    s.StartDate = a.StartDate;
    s.EndDate = a.EndDate;
    s.StartTime = a.StartTime;
    s.EndTime = a.EndTime;
    s.ClassXId = BindingId(ClassX);
    s.TrainerId = BindingId(Trainer);
    s.ClubId = BindingId(Club);
    s.DaiClaId = ClassesRules::kAll;  // never one class: the record's class is in its dates and times
    s.DayWkId = BindingId(DayOfWeekX);
    // The booking-result filter arrives here through a.Flags alone. The TicketType binding is not
    // read in this method, so a caller has to turn it into flags with BookingFlags before asking
    // for a query.
    s.ValidTicket = a.Flags.Valid;
    s.Canceled = a.Flags.Canceled;
    s.EnrolledInClass = BindingId(EnrolledInClass);
    s.EntityId = a.EntityId;
    // Without class groups the filter is not offered and sends "all".
    s.ClassDtId = ClassGroupOffered() ? BindingId(ClassDt) : ClassesRules::kAll;
    s.ClassTpId = BindingId(ClassTp);
    // Recorded when the query is built, not when it runs, so LastSent describes the latest query
    // requested even if its load fails.
    FSent = s;
    // Captures the copied arguments and not the view model, so a filter changed afterwards cannot
    // alter a load already built, and the closure touches no member of this object.
    return [s] {
        auto load = std::make_shared<TPresencesLoad>();
        TDBClientDashBoard client;
        load->Rows = client.GetDailyClassesPresencesDashboard(s.StartDate, s.EndDate, s.StartTime, s.EndTime, s.ClassXId, s.TrainerId, s.ClubId,
                                                              s.DaiClaId, s.DayWkId, s.ValidTicket, s.Canceled, s.EnrolledInClass, s.EntityId,
                                                              s.ClassDtId, s.ClassTpId);
        // Takes the same fifteen arguments in the same order as the rows call. A filter added to
        // one must be added to the other, or the totals would describe different bookings from
        // those listed.
        load->Summary = client.GetDailyClassesPresencesDashboardSummary(s.StartDate, s.EndDate, s.StartTime, s.EndTime, s.ClassXId, s.TrainerId,
                                                                        s.ClubId, s.DaiClaId, s.DayWkId, s.ValidTicket, s.Canceled,
                                                                        s.EnrolledInClass, s.EntityId, s.ClassDtId, s.ClassTpId);
        TDashboardLoaded loaded;
        // With no list returned, the rows stay empty and the summary is still passed on.
        if (load->Rows)
            for (TDailyClassesPresencesDashboard* r : *load->Rows) {
                // A guest's row keeps no code of its own (grid, sort, messages).
                if (IsGuest(*r)) r->SetCustomCod(QString());
                // Stores plain pointers to records that the list in load owns, in the order the
                // server sent them.
                loaded.Rows << r;
            }
        loaded.Summary = load->Summary.get();
        // Hands over shared ownership of the load. Without it, load would be destroyed when the
        // closure returns, leaving the row and summary pointers dangling.
        loaded.Owner = load;
        return loaded;
    };
}

QVariantList TPresencesVM::SummaryRow(const TDailyClassesPresencesDashboardSummary& s) {
    // Seven values in the order of PresencesSummaryFields. The shares come from the server's own
    // percentages and are not recalculated from the counts.
    return {s.CountPresences(), CountWithShare(s.CountMales(), s.PercOfMales()), CountWithShare(s.CountFemales(), s.PercOfFemales()),
            s.CountClasses(),   s.MembersWhoTookClasses(),                         s.ScoreCount(),
            s.ScoreAverage()};
}

const TDailyClassesPresencesDashboard* TPresencesVM::Row(int aRow) const {
    // aRow is a position in the rows as the list model holds them. A null from the model passes
    // through the cast as null.
    return static_cast<const TDailyClassesPresencesDashboard*>(Rows()->Row(aRow));
}

const TDailyClassesPresencesDashboardSummary& TPresencesVM::SummaryRecord() const {
    const auto* s = ServerSummary<TDailyClassesPresencesDashboardSummary>();
    // Returns a reference, so it needs a real record even when no summary is held; the zero record
    // fills that gap and callers need no null test.
    return s ? *s : PresencesZeroSummary();
}
