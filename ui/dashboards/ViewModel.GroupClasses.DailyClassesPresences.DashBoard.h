#pragma once
// "Análise de Marcações ": the bookings of group classes over a period, one
// row per booking (members' and guests'), with the server's summary of the
// same rows. The rules of the screen live here as named functions: the
// booking-result flags of a load, the row texts (confirmation, duration,
// rating, entry and exit, gender, guest name), the summary's counts with
// their shares, the sort keys and who may be sent a message (members only:
// a guest's row is never a recipient).

#include "Frame.FilterParams.h"
#include "SendMailing.Recipient.h"
#include "ViewModel.DashboardList.h"

#include <optional>

class TDailyClassesPresencesDashboard;
class TDailyClassesPresencesDashboardSummary;

class TViewModelGroupClassesDailyClassesPresencesDashBoard : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString ClassX = QStringLiteral("ClassX");
    static inline const QString ClassTp = QStringLiteral("ClassTp");
    static inline const QString ClassDt = QStringLiteral("ClassDt");
    static inline const QString Trainer = QStringLiteral("Trainer");
    static inline const QString DayOfWeekX = QStringLiteral("DayOfWeekX");
    static inline const QString EnrolledInClass = QStringLiteral("EnrolledInClass");
    static inline const QString TicketType = QStringLiteral("TicketType");
    static constexpr int kGuestId = -8888888;

    // The grid's columns, in order.
    enum TField {
        pfIsSelected, pfClassStart, pfClassX, pfDuration, pfTrainer, pfClassDt, pfCustomCod, pfMemberName, pfGender, pfCellPhone, pfPhone,
        pfPhone2, pfTicketDate, pfScore, pfStatus, pfConfirmation, pfErrorInfo, pfCheckIn, pfCheckOut, pfUserName
    };

    explicit TViewModelGroupClassesDailyClassesPresencesDashBoard(QObject* aParent = nullptr);

    // --- Rules ------------------------------------------------------------------
    // The valid-booking and cancelled flags a load sends for a booking
    // result (0 all, 1 made, 2 cancelled, 3 refused attempts); another value
    // keeps the load's start (0 and 0, or 1 and 0 for the guests' record).
    struct TBookingFlags {
        int Valid = 0, Canceled = 0;
        bool operator==(const TBookingFlags&) const = default;
    };
    static TBookingFlags BookingFlags(int aTicketType, bool aGuestsRecord);
    // 0 and 1 "Não confirmado"; 2 and 3 "Confirmado"; else "...".
    static QString ConfirmedTicketText(int aConfirmedTicket);
    // A rating of 1 to 5 in bold in its colour, a blank each side; 0 and others nothing.
    static QString ScoreText(int aScore);
    // "hh:nn", or "..." without a time.
    static QString TimeText(const TDateTime& aTime);
    // "F" for a woman, else "M" for a man, else "...".
    static QString GenderText(int aMale, int aFemale);
    // Whole minutes from start to end, never below 0.
    static int DurationMinutes(const TDateTime& aStart, const TDateTime& aEnd);
    // "12 (40,00 %)": a count with its share in the number format PrinterRound.
    static QString CountWithShare(int aCount, double aPercent);
    static bool IsGuest(const TDailyClassesPresencesDashboard& aRow);
    // The name the "Cliente" column shows: a guest's "Convidado - name".
    static QString NameText(const TDailyClassesPresencesDashboard& aRow);
    // A ticked row as a recipient: members only (a guest or a row without
    // a member is none); e-mail marketing goes to the e-mail, the rest to
    // the mobile phone.
    static std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType);

    // The record's filters, the class group back to "Todas".
    void SetBindingsFromRecord(const TFrameFilterParams& aRecord) override;
    // Whether the class-group filter is offered (setting UseSchCEnt).
    static bool ClassGroupOffered();

    // The arguments of a load besides the pickers.
    struct TQueryArgs {
        TDateTime StartDate, EndDate, StartTime, EndTime;
        TBookingFlags Flags;
        int EntityId = -9999999;
    };
    // What the last query sent (the fifteen arguments as the call orders them).
    struct TSent {
        TDateTime StartDate, EndDate, StartTime, EndTime;
        int ClassXId = 0, TrainerId = 0, ClubId = 0, DaiClaId = 0, DayWkId = 0, ValidTicket = 0, Canceled = 0, EnrolledInClass = 0,
            EntityId = 0, ClassDtId = 0, ClassTpId = 0;
    };
    TQuery GetDailyClassesPresencesDashboard(const TQueryArgs& aArgs);
    const TSent& LastSent() const { return FSent; }

    const TDailyClassesPresencesDashboard* Row(int aRow) const;
    // The server's summary of the shown rows (zeros after a failure).
    const TDailyClassesPresencesDashboardSummary& SummaryRecord() const;

private:
    static QVariantList SummaryRow(const TDailyClassesPresencesDashboardSummary& aSummary);
    TSent FSent;
};
