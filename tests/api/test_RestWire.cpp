// Text forms of path values and date-times.

#include "ApiTestPrinters.h"
#include "Rest.Wire.h"

#include <gtest/gtest.h>

namespace {

TEST(RestWire, PercentEncodingKeepsOnlyTheSafeBytes) {
    const struct {
        const char16_t* Text;
        const char* Expected;
    } cases[] = {
        {u"Jo\u00E3o Silva/2", "Jo%C3%A3o%20Silva%2F2"},
        {u"50% off", "50%25%20off"},
        {u"a+b=c&d", "a+b=c&d"},
        {u"ana.b.c@x.pt", "ana%2Eb%2Ec@x%2Ept"},
        {u"%2E", "%252E"},
        {u"#?:\\^`{|}", "%23%3F%3A%5C%5E%60%7B%7C%7D"},
        {u"\"!$'()*,-;<=>[]_~", "\"!$'()*,-;<=>[]_~"},
        {u"\t\x7F", "%09%7F"},
        {u"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RestWire::PercentEncode(QStringView(c.Text)), QByteArray(c.Expected)) << c.Expected;
    EXPECT_EQ(RestWire::PercentEncodeHost(u"conta-1.api.example.com"), QByteArray("conta-1.api.example.com"));
    EXPECT_EQ(RestWire::PercentEncodeHost(u"a b"), QByteArray("a%20b"));
}

TEST(RestWire, DateTimeTextShowsTheTimeOnlyWhenThereIsOne) {
    const struct {
        TDateTime Value;
        const char* Expected;
    } cases[] = {
        {TDateTime::EncodeDateTime(2024, 3, 1), "2024-03-01.0"},
        {TDateTime::EncodeDateTime(2024, 3, 1, 14, 5, 9, 120), "2024-03-01 14:05:09.120"},
        {TDateTime::EncodeDateTime(2024, 3, 1, 14, 5, 9, 5), "2024-03-01 14:05:09.5"},
        {TDateTime::EncodeDateTime(2024, 3, 1, 0, 0, 0, 7), "2024-03-01 00:00:00.7"},
        {TDateTime::EncodeDateTime(987, 1, 2, 23, 59, 59, 999), "0987-01-02 23:59:59.999"},
        {TDateTime(), "1899-12-30.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(RestWire::DateTimeText(c.Value), QString::fromLatin1(c.Expected));
}

TEST(RestWire, AnswerDateTimesAreReadInYearMonthDayOrder) {
    const struct {
        const char* Text;
        bool Ok;
        TDateTime Expected;
    } cases[] = {
        {"2025-03-07 09:05:03.042", true, TDateTime::EncodeDateTime(2025, 3, 7, 9, 5, 3, 42)},
        {"2025-03-07", true, TDateTime::EncodeDateTime(2025, 3, 7)},
        {"2025-03-07T09:05", true, TDateTime::EncodeDateTime(2025, 3, 7, 9, 5)},
        {"2025-03-07 09:05:03.5", true, TDateTime::EncodeDateTime(2025, 3, 7, 9, 5, 3, 500)},
        {"12:00:00.000", true, TDateTime::FromTime(12, 0)},
        {"", true, TDateTime()},
        {"07/03/2025", false, {}},
        {"2025-02-30", false, {}},
        {"2025-03-07 24:00", false, {}},
        {"2025-03-0709:05", false, {}},
        {"abc", false, {}},
    };
    for (const auto& c : cases) {
        TDateTime v = TDateTime::FromMs(1);
        EXPECT_EQ(RestWire::TryParseDateTime(QString::fromLatin1(c.Text), v), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(v, c.Expected) << c.Text;
        }
    }
}

}  // namespace
