// Date texts and date arithmetic of TSysMisc.

#include "Sys.Exceptions.h"
#include "Sys.FormatSettings.h"
#include "SysMisc.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// The defaults let a table row give a bare date, which then means midnight.
TDateTime MakeDT(int y, int m, int d, int h = 0, int n = 0, int s = 0, int ms = 0) {
    return TDateTime::EncodeDateTime(y, m, d, h, n, s, ms);
}

// Used for failure messages only. The form ends at the seconds, so two values that differ in
// milliseconds print alike.
std::string Show(const TDateTime& v) { return TSysMisc::FormatDateTimeToSAFT(v).toStdString(); }

// ---------------------------------------------------------------------------
// Texts

TEST(SysMiscDates, FixedTextForms) {
    const TDateTime v = MakeDT(2024, 3, 1, 10, 20, 30);
    EXPECT_EQ(TSysMisc::DateToString(v), QStringLiteral("01-03-2024"));
    EXPECT_EQ(TSysMisc::FormatDateToSAFT(v), QStringLiteral("2024-03-01"));
    EXPECT_EQ(TSysMisc::FormatDateTimeToSAFT(v), QStringLiteral("2024-03-01T10:20:30"));
    EXPECT_EQ(TSysMisc::FormatDateToQrCode(v), QStringLiteral("20240301"));
    EXPECT_EQ(TSysMisc::DateAndTimeFromIso8601SEPA(v), QStringLiteral("2024-03-01T10:20:30"));
    EXPECT_EQ(TSysMisc::DateFromIso8601SEPA(v), QStringLiteral("2024-03-01"));

    // Small years keep four digits; these forms never depend on the desktop settings.
    TFormatSettings odd;
    // Separators that none of the expected texts contain: a form that took them from the settings
    // would show up at once.
    odd.DateSeparator = u'.';
    odd.TimeSeparator = u'h';
    TFormatSettingsScope scope(odd);
    const TDateTime early = MakeDT(99, 1, 2, 3, 4, 5);
    EXPECT_EQ(TSysMisc::FormatDateTimeToSAFT(early), QStringLiteral("0099-01-02T03:04:05"));
    EXPECT_EQ(TSysMisc::FormatDateToQrCode(early), QStringLiteral("00990102"));
    EXPECT_EQ(TSysMisc::DateToString(early), QStringLiteral("02-01-0099"));
}

TEST(SysMiscDates, SepaFormsRefuseDatesBeyondFourDigitYears) {
    // Year 10000 is the first that needs a fifth digit.
    const TDateTime tooLate = MakeDT(10000, 1, 1);
    // The message is compared in full, so the error is caught by hand; FAIL ends the test if none
    // is raised.
    try {
        TSysMisc::DateAndTimeFromIso8601SEPA(tooLate);
        FAIL() << "no error";
    } catch (const ESysError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ocorreu um erro ao formatar a data com formato "
                                              "\"yyyy\"-\"mm\"-\"dd\"T\"hh\":\"nn\":\"ss\"\" "));
    }
    try {
        TSysMisc::DateFromIso8601SEPA(tooLate);
        FAIL() << "no error";
    } catch (const ESysError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ocorreu um erro ao formatar a data com formato\"yyy-mm-dd\" "));
    }
}

TEST(SysMiscDates, StringToDate) {
    EXPECT_EQ(TSysMisc::StringToDate(QStringLiteral("01-03-2024")), MakeDT(2024, 3, 1));
    EXPECT_EQ(TSysMisc::StringToDate(QStringLiteral("1-3-2024")), MakeDT(2024, 3, 1));
    EXPECT_EQ(TSysMisc::StringToDate(QStringLiteral("29-02-2024")), MakeDT(2024, 2, 29));
    // The refused texts cover days the calendar lacks (31-02, or 29-02 in a common year), too few
    // or too many parts, other separators, the year first, a leading sign and the year 0.
    for (const char* bad : {"", "2024-03-01", "31-02-2024", "29-02-2023", "aa-bb-cccc", "01-03", "01-03-2024-5",
                            "01/03/2024", "-1-03-2024", "01-03-0"}) {
        EXPECT_THROW(TSysMisc::StringToDate(QString::fromUtf8(bad)), EConvertError) << bad;
    }
    // Written and read back.
    for (const TDateTime& d : {MakeDT(2024, 12, 31), MakeDT(1900, 1, 1), MakeDT(2000, 2, 29)})
        EXPECT_EQ(TSysMisc::StringToDate(TSysMisc::DateToString(d)), d) << Show(d);
}

TEST(SysMiscDates, Iso8601Reading) {
    // Without a zone the text is wall-clock time as it stands.
    EXPECT_EQ(TSysMisc::DateTimeFromIso8601(QStringLiteral("2024-03-01T10:20:30")), MakeDT(2024, 3, 1, 10, 20, 30));
    // The digits after the mark are a fraction of a second, not a count of milliseconds: .5 is 500
    // ms.
    EXPECT_EQ(TSysMisc::DateTimeFromIso8601(QStringLiteral("2024-03-01T10:20:30.5")), MakeDT(2024, 3, 1, 10, 20, 30, 500));
    // A comma serves as the decimal mark too, and digits finer than a millisecond are lost: 123456
    // gives 123 ms.
    EXPECT_EQ(TSysMisc::DateTimeFromIso8601(QStringLiteral("2024-03-01T10:20:30,123456")),
              MakeDT(2024, 3, 1, 10, 20, 30, 123));
    EXPECT_EQ(TSysMisc::DateTimeFromIso8601(QStringLiteral("2024-03-01T10:20")), MakeDT(2024, 3, 1, 10, 20));
    EXPECT_EQ(TSysMisc::DateTimeFromIso8601(QStringLiteral("2024-03-01")), MakeDT(2024, 3, 1));
    // Hour 24 is accepted as the end of the day and so becomes midnight of the next one; 25:00:00
    // is refused below.
    EXPECT_EQ(TSysMisc::DateTimeFromIso8601(QStringLiteral("2024-03-01T24:00:00")), MakeDT(2024, 3, 2));

    // The same instant written in different zones reads as the same value.
    const TDateTime utc = TSysMisc::DateTimeFromIso8601(QStringLiteral("2024-03-01T08:20:30Z"));
    // The offset is taken off to reach UTC: 10:20:30 less two hours is 08:20:30.
    EXPECT_EQ(TSysMisc::DateTimeFromIso8601(QStringLiteral("2024-03-01T10:20:30+02:00")), utc);
    EXPECT_EQ(TSysMisc::DateTimeFromIso8601(QStringLiteral("2024-03-01T09:20:30+0100")), utc);
    // A negative offset is added: 23:50:30 plus 8:30 passes midnight and gives 08:20:30 on 1
    // March, since 2024 has a 29 February.
    EXPECT_EQ(TSysMisc::DateTimeFromIso8601(QStringLiteral("2024-02-29T23:50:30-08:30")), utc);
    // ...and that value is this machine's wall clock of the instant.
    const QDateTime instant(QDate(2024, 3, 1), QTime(8, 20, 30), QTimeZone::utc());
    // The expected value is worked out by Qt in the local zone, because a fixed time would only
    // hold on machines of one zone.
    EXPECT_EQ(utc, TDateTime::FromQDateTime(instant.toLocalTime()));

    // Besides impossible dates and times, this refuses an offset of 15 hours, a blank in place of
    // the "T" and text left over after the zone.
    for (const char* bad : {"", "2024-13-01T00:00:00", "01-03-2024", "2024-03-01T25:00:00", "2024-03-01T10:20:30+15:00",
                            "2024-03-01 10:20:30", "2024-03-01T10:20:30Zjunk", "2024-02-30", "2024-03-01T10:60"}) {
        EXPECT_THROW(TSysMisc::DateTimeFromIso8601(QString::fromUtf8(bad)), EConvertError) << bad;
    }
}

TEST(SysMiscDates, Iso8601RoundTrip) {
    // July stands beside winter dates so that, where the machine's zone has summer time, both
    // offsets are used.
    for (const TDateTime& v : {MakeDT(2024, 3, 1, 10, 20, 30, 45), MakeDT(2024, 7, 15, 23, 59, 59, 999), MakeDT(1999, 12, 31),
                               MakeDT(2025, 1, 1, 0, 0, 1)}) {
        // The overload decides the direction: a TDateTime is written as text, a QString is read
        // back.
        const QString text = TSysMisc::DateTimeFromIso8601(v);
        // Only the start is compared, as the written text may go on after the seconds; the 45 and
        // 999 ms must survive the way back.
        EXPECT_TRUE(text.startsWith(TSysMisc::FormatDateTimeToSAFT(v))) << text.toStdString();
        EXPECT_EQ(TSysMisc::DateTimeFromIso8601(text), v) << text.toStdString();
    }
}

TEST(SysMiscDates, StrToDateTimeWithDots) {
    EXPECT_EQ(TSysMisc::StrToDateTimeFormat(QStringLiteral("01.03.2024")), MakeDT(2024, 3, 1));
    EXPECT_EQ(TSysMisc::StrToDateTimeFormat(QStringLiteral("01.03.2024 10:20:30")), MakeDT(2024, 3, 1, 10, 20, 30));
    // Blanks around the text, single digits and missing seconds are accepted.
    EXPECT_EQ(TSysMisc::StrToDateTimeFormat(QStringLiteral(" 1.3.2024 10:20 ")), MakeDT(2024, 3, 1, 10, 20));
    for (const char* bad : {"", "01/03/2024", "xx", "31.02.2024", "01.03.2024 25:00", "01.03.2024 10:20 junk"})
        EXPECT_THROW(TSysMisc::StrToDateTimeFormat(QString::fromUtf8(bad)), EConvertError) << bad;
}

TEST(SysMiscDates, NamedFormats) {
    EXPECT_EQ(TSysMisc::FormatedDatePeriod(MakeDT(2024, 3, 1), MakeDT(2024, 3, 31)), QStringLiteral("01-mar-2024 a 31-mar-2024"));
    // pt-PT names whatever the desktop says; the format starts with a blank.
    TFormatSettings english;
    english.ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    english.ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // From here on the English names are in force, and the two functions part ways: the
    // notification keeps its Portuguese names while the period below follows the settings.
    TFormatSettingsScope scope(english);
    EXPECT_EQ(TSysMisc::GetNotifyDescription(QStringLiteral("Yoga"), MakeDT(2024, 3, 1, 10, 20)),
              QString::fromUtf8("Yoga,  sex 01 mar, 10:20"));
    // The literal is split after \xa1 because a hex escape takes in all hex digits that follow,
    // and the "b" would be read as one of them.
    EXPECT_EQ(TSysMisc::GetNotifyDescription(QStringLiteral("Aquavento"), MakeDT(2024, 8, 3, 7, 5)),
              QString::fromUtf8("Aquavento,  s\xc3\xa1" "b 03 ago, 07:05"));
    EXPECT_EQ(TSysMisc::FormatedDatePeriod(MakeDT(2024, 3, 1), MakeDT(2024, 5, 2)), QStringLiteral("01-Mar-2024 a 02-May-2024"));
}

TEST(SysMiscDates, TimeAgo) {
    // A fixed noon is passed in as the present moment, so the results do not depend on the real
    // clock.
    const TDateTime ref = MakeDT(2024, 3, 10, 12, 0);
    // Units are cut, not rounded: 90 minutes is 1 hour and 119 seconds is 1 minute. Hours are used
    // up to 24 even across midnight, so 23 h 59 min before noon on the 10th shows 23 hours with
    // the date of the 9th. At exactly 24 hours the text changes to "Ontem", and 50 hours gives the
    // time and date alone.
    const struct {
        qint64 SecondsBefore;
        const char* Expected;
    } cases[] = {
        {90 * 60, "H\xc3\xa1 01 hora, 10 mar, 2024 "},
        {60 * 60, "H\xc3\xa1 01 hora, 10 mar, 2024 "},
        {3 * 3600 + 59, "H\xc3\xa1 03 horas, 10 mar, 2024 "},
        {23 * 3600 + 59 * 60, "H\xc3\xa1 23 horas, 09 mar, 2024 "},
        {60, "H\xc3\xa1 01 minuto, 10 mar, 2024 "},
        {119, "H\xc3\xa1 01 minuto, 10 mar, 2024 "},
        {59 * 60, "H\xc3\xa1 59 minutos, 10 mar, 2024 "},
        {30, "Agora mesmo, 10 mar, 2024 "},
        {0, "Agora mesmo, 10 mar, 2024 "},
        {30 * 3600, "Ontem \xc3\xa0s 06:00"},
        {24 * 3600, "Ontem \xc3\xa0s 12:00"},
        {50 * 3600, "10:00, 08 mar, 2024 "},
        {400 * 24 * 3600, "12:00, 04 fev, 2023 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSysMisc::TimeAgoString(ref.AddSeconds(-c.SecondsBefore), ref), QString::fromUtf8(c.Expected))
            << c.SecondsBefore;
    // A moment after the reference, even by one second, gives an empty text.
    EXPECT_EQ(TSysMisc::TimeAgoString(ref.AddSeconds(1), ref), QString());

    // Older moments use the desktop's names; the recent ones always pt-PT.
    TFormatSettings english;
    english.ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    TFormatSettingsScope scope(english);
    EXPECT_EQ(TSysMisc::TimeAgoString(ref.AddHours(-50), ref), QStringLiteral("10:00, 08 Mar, 2024 "));
    EXPECT_EQ(TSysMisc::TimeAgoString(ref.AddHours(-2), ref), QString::fromUtf8("H\xc3\xa1 02 horas, 10 mar, 2024 "));
}

// ---------------------------------------------------------------------------
// Arithmetic

TEST(SysMiscDates, AgeAndBirthday) {
    // A year counts only once the birthday is reached: born on 15 March 2000, the person is 23 on
    // 14 March 2024 and 24 a day later. Someone born on 29 February turns a year older on 1 March
    // in a common year. A birth after the reference date gives 0, not a negative age.
    const struct {
        TDateTime Birth, On;
        int Age;
    } ages[] = {
        {MakeDT(2000, 3, 15), MakeDT(2024, 3, 14), 23}, {MakeDT(2000, 3, 15), MakeDT(2024, 3, 15), 24},
        {MakeDT(2000, 3, 15), MakeDT(2024, 2, 20), 23}, {MakeDT(2000, 3, 15), MakeDT(2024, 4, 1), 24},
        {MakeDT(2030, 1, 1), MakeDT(2024, 3, 15), 0},   {MakeDT(2024, 3, 15), MakeDT(2024, 3, 15), 0},
        {MakeDT(2000, 2, 29), MakeDT(2001, 2, 28), 0},  {MakeDT(2000, 2, 29), MakeDT(2001, 3, 1), 1},
        {MakeDT(2000, 3, 15, 23), MakeDT(2024, 3, 15, 1), 24},  // the time of day does not matter
    };
    for (const auto& c : ages) EXPECT_EQ(TSysMisc::AgeOfAPerson(c.Birth, c.On), c.Age) << Show(c.Birth) << Show(c.On);

    // Day and month must both match, so a birth on 29 February has no birthday in 2023, neither on
    // 28 February nor on 1 March. An empty birth date gives false even against 30 December 1899,
    // day zero of the date count, where a plain comparison would match.
    const struct {
        TDateTime Birth, On;
        bool Expected;
    } birthdays[] = {
        {MakeDT(1990, 2, 28), MakeDT(2024, 2, 28), true}, {MakeDT(1992, 2, 29), MakeDT(2024, 2, 29), true},
        {MakeDT(1992, 2, 29), MakeDT(2023, 2, 28), false},    {MakeDT(1992, 2, 29), MakeDT(2023, 3, 1), false},
        {MakeDT(1990, 6, 1), MakeDT(2024, 6, 2), false},      {TDateTime(), MakeDT(1899, 12, 30), false},
        {MakeDT(1985, 12, 25, 8), MakeDT(2024, 12, 25, 23), true},
    };
    for (const auto& c : birthdays)
        EXPECT_EQ(TSysMisc::CheckBirthday(c.Birth, c.On), c.Expected) << Show(c.Birth) << Show(c.On);
}

TEST(SysMiscDates, Composition) {
    // The date comes from the first value and the time from the second; the 23:59 and the year
    // 1999 are dropped.
    EXPECT_EQ(TSysMisc::ConcatDateTime(MakeDT(2024, 3, 1, 23, 59), MakeDT(1999, 1, 1, 10, 20, 30)), MakeDT(2024, 3, 1, 10, 20, 30));
    // Three days from 27 February pass over the leap day to 1 March, and the hour is kept.
    EXPECT_EQ(TSysMisc::AddPaymentTolerance(MakeDT(2024, 2, 27, 10), 3), MakeDT(2024, 3, 1, 10));
    EXPECT_EQ(TSysMisc::AddPaymentTolerance(MakeDT(2024, 2, 27, 10), 0), MakeDT(2024, 2, 27, 10));

    EXPECT_EQ(TSysMisc::SecondsToTime(3661), TDateTime::FromTime(1, 1, 1));
    // Whole days drop out: 86400 + 3661 seconds gives 01:01:01, the same as 3661.
    EXPECT_EQ(TSysMisc::SecondsToTime(86400 + 3661), TDateTime::FromTime(1, 1, 1));
    EXPECT_EQ(TSysMisc::SecondsToTime(86399), TDateTime::FromTime(23, 59, 59));
    // 10 * 3600 + 20 * 60 + 30 = 37230; the date and the 900 ms do not count.
    EXPECT_EQ(TSysMisc::TimeToSeconds(MakeDT(2024, 3, 1, 10, 20, 30, 900)), 37230u);
    EXPECT_EQ(TSysMisc::TimeToSeconds(TSysMisc::SecondsToTime(45678)), 45678u);

    EXPECT_DOUBLE_EQ(TSysMisc::MinToDecHours(90), 1.5);
    EXPECT_DOUBLE_EQ(TSysMisc::MinToDecHours(-30), -0.5);
    // Starting at -1 shows whether both outputs are really written.
    int h = -1, m = -1;
    TSysMisc::ConvertMinutesToHoursAndMinutes(135, h, m);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(m, 15);
    // The variables still hold 2 and 15 here, so the zero hours must be written too.
    TSysMisc::ConvertMinutesToHoursAndMinutes(59, h, m);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(m, 59);
}

TEST(SysMiscDates, RoundDateTimeTo) {
    // Per is the number of slots in a day: 96 gives quarters of an hour, 24 hours, 1440 minutes.
    // 10:07:30 is slot 40.5 of 96 and goes to 40, which is 10:00; 10:22:30 is slot 41.5 and goes
    // to 42, which is 10:30. 23:55 rounds up to slot 96, midnight of the next day. With zero or a
    // negative count the value comes back unchanged.
    const struct {
        TDateTime In;
        int Per;
        TDateTime Out;
    } cases[] = {
        {MakeDT(2024, 3, 1, 10, 7), 96, MakeDT(2024, 3, 1, 10, 0)},
        {MakeDT(2024, 3, 1, 10, 8), 96, MakeDT(2024, 3, 1, 10, 15)},
        {MakeDT(2024, 3, 1, 10, 7, 30), 96, MakeDT(2024, 3, 1, 10, 0)},    // exactly half: to even
        {MakeDT(2024, 3, 1, 10, 22, 30), 96, MakeDT(2024, 3, 1, 10, 30)},  // exactly half: to even
        {MakeDT(2024, 3, 1, 23, 55), 96, MakeDT(2024, 3, 2)},
        {MakeDT(2024, 3, 1, 10, 30), 24, MakeDT(2024, 3, 1, 10)},
        {MakeDT(2024, 3, 1, 11, 30), 24, MakeDT(2024, 3, 1, 12)},
        {MakeDT(2024, 3, 1, 10, 20, 29, 500), 1440, MakeDT(2024, 3, 1, 10, 20)},
        {MakeDT(2024, 3, 1, 10, 7), 0, MakeDT(2024, 3, 1, 10, 7)},
        {MakeDT(2024, 3, 1, 10, 7), -96, MakeDT(2024, 3, 1, 10, 7)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSysMisc::RoundDateTimeTo(c.In, c.Per), c.Out) << Show(c.In) << " / " << c.Per;
}

// Anonymous Gregorian algorithm (Meeus/Jones/Butcher), written independently.
QDate ReferenceEaster(int y) {
    // Integer division throughout. For 2024: a = 10, b = 20, c = 24, d = 5, e = 0, then f = 1, g =
    // 6, h = 4.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    // For 2024 this goes on with i = 6, k = 0, l = 5 and m = 0. The sum 4 + 5 + 114 = 123 then
    // gives month 123 / 31 = 3 and day 123 % 31 + 1 = 31, so 31 March.
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(y, month, day);
}

TEST(SysMiscDates, EasterAndCarnival) {
    // Carnival lies 47 days before Easter: 31 March 2024 less 47 days is 13 February.
    const struct {
        int Year;
        QDate Easter, Carnival;
    } cases[] = {
        {2024, QDate(2024, 3, 31), QDate(2024, 2, 13)},
        {2025, QDate(2025, 4, 20), QDate(2025, 3, 4)},
        {2026, QDate(2026, 4, 5), QDate(2026, 2, 17)},
        {1981, QDate(1981, 4, 19), QDate(1981, 3, 3)},   // April 26 moved back a week
        {1954, QDate(1954, 4, 18), QDate(1954, 3, 2)},   // April 25 moved back a week
        {2000, QDate(2000, 4, 23), QDate(2000, 3, 7)},   // leap year, Carnival across February 29
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TSysMisc::EasterDate(c.Year), TDateTime::FromDate(c.Easter)) << c.Year;
        EXPECT_EQ(TSysMisc::CarnivalDate(c.Year), TDateTime::FromDate(c.Carnival)) << c.Year;
    }
    // Starts at the first full year of the Gregorian calendar. ASSERT stops at the first wrong
    // year, where EXPECT could report thousands.
    for (int y = 1583; y <= 4099; ++y) {
        const TDateTime easter = TSysMisc::EasterDate(y);
        ASSERT_EQ(easter, TDateTime::FromDate(ReferenceEaster(y))) << y;
        // Qt counts weekdays from Monday as 1, so 7 is Sunday; 47 days earlier is a Tuesday, 2.
        ASSERT_EQ(easter.Date().dayOfWeek(), 7) << y;
        ASSERT_EQ(TSysMisc::CarnivalDate(y).Date().dayOfWeek(), 2) << y;
    }
    // Years below 1 must raise instead of giving a computed date.
    EXPECT_THROW(TSysMisc::EasterDate(0), ERangeError);
    EXPECT_THROW(TSysMisc::EasterDate(-5), ERangeError);
}

}  // namespace
