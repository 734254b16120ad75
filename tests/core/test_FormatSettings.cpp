// The desktop format settings and their formatters and readers.

#include "Sys.Exceptions.h"
#include "Sys.FormatSettings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TDateTime DT(int y, int m, int d, int h = 0, int n = 0, int s = 0, int ms = 0) {
    return TDateTime::EncodeDateTime(y, m, d, h, n, s, ms);
}

struct TClockScope {
    explicit TClockScope(const TDateTime& aNow) {
        TDateTime::SetClock([aNow]() { return aNow; });
    }
    ~TClockScope() { TDateTime::SetClock({}); }
};

TEST(FormatSettings, PortugueseDefaultsAndReplacement) {
    const TFormatSettings g = TFormatSettings::Global();
    EXPECT_EQ(g.DecimalSeparator, u',');
    EXPECT_EQ(g.ThousandSeparator, u' ');
    EXPECT_EQ(g.ShortDateFormat, QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(g.LongTimeFormat, QStringLiteral("hh:nn:ss"));
    ASSERT_EQ(g.LongMonthNames.size(), 12);
    ASSERT_EQ(g.ShortMonthNames.size(), 12);
    ASSERT_EQ(g.LongDayNames.size(), 7);
    ASSERT_EQ(g.ShortDayNames.size(), 7);
    EXPECT_EQ(g.LongMonthNames[2], QString::fromUtf8("mar\xc3\xa7o"));
    EXPECT_EQ(TFormatSettings::PtPT().ShortDayNames[6], QString::fromUtf8("s\xc3\xa1" "b"));

    {
        TFormatSettings other;
        other.DecimalSeparator = u'.';
        TFormatSettingsScope scope(other);
        EXPECT_EQ(TFormatSettings::Global().DecimalSeparator, u'.');
        EXPECT_EQ(TFormatSettings::FormatFloat(QStringLiteral("0.0"), 1.5), QStringLiteral("1.5"));
        // pt-PT settings do not follow the desktop.
        EXPECT_EQ(TFormatSettings::PtPT().DecimalSeparator, u',');
    }
    EXPECT_EQ(TFormatSettings::Global().DecimalSeparator, u',');

    TFormatSettings changed;
    changed.DateSeparator = u'-';
    TFormatSettings::SetGlobal(changed);
    EXPECT_EQ(TFormatSettings::Global().DateSeparator, u'-');
    TFormatSettings::ResetGlobal();
    EXPECT_EQ(TFormatSettings::Global().DateSeparator, u'/');
}

TEST(FormatSettings, FormatDateTime) {
    const TDateTime v = DT(2024, 3, 5, 7, 8, 9, 45);  // a Tuesday
    const struct {
        const char *Format, *Expected;
    } cases[] = {
        {"d/m/yy", "5/3/24"},
        {"dd/mm/yyyy", "05/03/2024"},
        {"DD-MM-YYYY", "05-03-2024"},
        {"yyyymmdd", "20240305"},
        {"yyy", "2024"},
        {"ddd dddd", "ter ter\xc3\xa7" "a-feira"},
        {"mmm mmmm", "mar mar\xc3\xa7o"},
        {"h:n:s", "7:8:9"},
        {"hh:nn:ss.zzz", "07:08:09.045"},
        {"z", "45"},
        {"hh:mm", "07:08"},            // m right after an hour is the minute
        {"hh:nn, dd mmm", "07:08, 05 mar"},
        {"'Dia' dd \"de\" mmmm", "Dia 05 de mar\xc3\xa7o"},
        {"ddddd", "05/03/2024"},
        {"c", "05/03/2024 07:08:09"},
        {"dd mmm, yyyy ", "05 mar, 2024 "},
        {"", ""},
        {"'unterminated", "unterminated"},
        {"x", "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFormatSettings::FormatDateTime(QString::fromUtf8(c.Format), v), QString::fromUtf8(c.Expected))
            << c.Format;

    EXPECT_EQ(TFormatSettings::FormatDateTime(QStringLiteral("c"), DT(2024, 3, 5)), QStringLiteral("05/03/2024"));
    EXPECT_EQ(TFormatSettings::FormatDateTime(QStringLiteral("ddd"), DT(2024, 3, 10)), QStringLiteral("dom"));
    EXPECT_EQ(TFormatSettings::FormatDateTime(QStringLiteral("dddd"), DT(2024, 3, 9)), QString::fromUtf8("s\xc3\xa1" "bado"));
    EXPECT_EQ(TFormatSettings::FormatDateTime(QStringLiteral("mmmm"), DT(2024, 12, 9)), QStringLiteral("dezembro"));

    // "/" and ":" stand for the separators of the settings.
    TFormatSettings fs;
    fs.DateSeparator = u'-';
    fs.TimeSeparator = u'.';
    EXPECT_EQ(TFormatSettings::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), v, fs), QStringLiteral("05-03-2024 07.08"));
    EXPECT_EQ(TFormatSettings::FormatDateTime(QStringLiteral("dd'/'mm"), v, fs), QStringLiteral("05/03"));
}

TEST(FormatSettings, FormatFloat) {
    const struct {
        const char* Format;
        double Value;
        const char* Expected;
    } cases[] = {
        {"#,##0.00", 1234567.891, "1 234 567,89"},
        {"#,##0.00", -1234567.891, "-1 234 567,89"},
        {"#,##0", 999999.5, "1 000 000"},
        {"#,##0.00", 0.5, "0,50"},
        {"0.00", 0, "0,00"},
        {"0.00", 1.005, "1,01"},       // decimal halves go away from zero
        {"0.00", 2.675, "2,68"},
        {"0.00", -0.001, "0,00"},      // no "-0,00"
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"#.##", 0.5, ",5"},
        {"0.###", 1.5, "1,5"},
        {"0.###", 1.23456, "1,235"},
        {"00000", 42, "00042"},
        {"00-000", 1234, "01-234"},
        {"0.000", 1e-7, "0,000"},
        {"0.00;(0.00);zero", -5, "(5,00)"},
        {"0.00;(0.00);zero", 0, "zero"},
        {"0.00;(0.00);zero", 5, "5,00"},
        {"0.00;;zero", -5, "-5,00"},   // empty negative section: the first, with a sign
        {"0.00 \xe2\x82\xac", 3, "3,00 \xe2\x82\xac"},
        {"\"Total: \"0.0", 2.25, "Total: 2,3"},
        {"0", 123456789012345678.0, "123456789012346000"},  // 15 significant digits
        {"0.00", 1e-300, "0,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFormatSettings::FormatFloat(QString::fromUtf8(c.Format), c.Value), QString::fromUtf8(c.Expected))
            << c.Format << " / " << c.Value;

    EXPECT_EQ(TFormatSettings::FormatFloat(QStringLiteral("0.00"), std::nan("")), QStringLiteral("NAN"));
    EXPECT_EQ(TFormatSettings::FormatFloat(QStringLiteral("0.00"), -std::numeric_limits<double>::infinity()),
              QStringLiteral("-INF"));
}

TEST(FormatSettings, FloatToStr) {
    const struct {
        double Value;
        const char* Expected;
    } cases[] = {
        {0, "0"},           {255, "255"},        {1.5, "1,5"},         {-0.25, "-0,25"},
        {1e20, "1E20"},     {1.5e-7, "1,5E-7"}, {0.0001, "0,0001"},   {1.0 / 3.0, "0,333333333333333"},
        {1e15, "1E15"},     {123456789012345.0, "123456789012345"},  {100, "100"},
        {0.1 + 0.2, "0,3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFormatSettings::FloatToStr(c.Value), QString::fromUtf8(c.Expected)) << c.Value;
}

TEST(FormatSettings, StrToDateTime) {
    TClockScope clock(DT(2024, 6, 15, 12));
    const struct {
        const char* Text;
        TDateTime Expected;
    } cases[] = {
        {"05/03/2024", DT(2024, 3, 5)},
        {"5/3/2024 10:20", DT(2024, 3, 5, 10, 20)},
        {"05/03/2024 10:20:30.5", DT(2024, 3, 5, 10, 20, 30, 500)},
        {"05/03/2024 10:20:30,25", DT(2024, 3, 5, 10, 20, 30, 250)},
        {"5/3/24", DT(2024, 3, 5)},
        {"5/3/80", DT(1980, 3, 5)},   // two-digit years within 50 years of now
        {"5/3/73", DT(2073, 3, 5)},
        {"5/3", DT(2024, 3, 5)},      // this year
        {"10:20", TDateTime::FromTime(10, 20)},
        {"  29/02/2024  ", DT(2024, 2, 29)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFormatSettings::StrToDateTime(QString::fromUtf8(c.Text)), c.Expected) << c.Text;

    for (const char* bad : {"", "abc", "31/02/2024", "05-03-2024", "05/03/2024 24:00", "05/03/2024 10", "5",
                            "05/03/2024 10:20:30.1234", "05/03/2024x", "10:61", "1234567890/1/1"}) {
        EXPECT_THROW(TFormatSettings::StrToDateTime(QString::fromUtf8(bad)), EConvertError) << bad;
        TDateTime out = DT(2000, 1, 1);
        EXPECT_FALSE(TFormatSettings::TryStrToDateTime(QString::fromUtf8(bad), out)) << bad;
    }

    // Field order follows the short date format.
    TFormatSettings us;
    us.ShortDateFormat = QStringLiteral("MM/dd/yyyy");
    EXPECT_EQ(TFormatSettings::StrToDateTime(QStringLiteral("03/05/2024"), us), DT(2024, 3, 5));
    EXPECT_EQ(TFormatSettings::StrToDateTime(QStringLiteral("03/05"), us), DT(2024, 3, 5));
    TFormatSettings iso;
    iso.ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    iso.DateSeparator = u'-';
    EXPECT_EQ(TFormatSettings::StrToDateTime(QStringLiteral("2024-03-05 08:00"), iso), DT(2024, 3, 5, 8));

    // What the formatter writes, the reader reads.
    const TDateTime v = DT(2031, 11, 30, 23, 59, 58);
    EXPECT_EQ(TFormatSettings::StrToDateTime(TFormatSettings::FormatDateTime(QStringLiteral("c"), v)), v);
}

}  // namespace
