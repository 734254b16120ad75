// The text forms of the entity JSON: date-times and the digits-first base 64.

#include "DB.Json.Format.h"
#include "Sys.Exceptions.h"

#include <QDate>
#include <cstdio>

#include <gtest/gtest.h>

namespace {

using namespace DBJsonFormat;

// Pins the text forms in both directions: a value is written and compared with its expected text,
// then the text is read back and compared with the value. Dates are also checked against QDate
// over a long range, so the calendar arithmetic is not its own witness. The two readers refuse
// differently: TextToDateTime throws EConvertError, while DecodeBase64 returns an empty optional.
TEST(JsonFormatTest, DateTimeTextForms) {
    struct Case {
        TDateTime Value;
        const char* Text;
    };
    // The zero value gives an empty text, a whole day drops its time, and a time on day zero drops
    // its date. Other values have both, with three digits of milliseconds. The dates before
    // 1899-12-30 lie below zero, yet their time still counts forward from midnight: 03:04:05 in
    // year 999 stays that.
    const Case cases[] = {
        {TDateTime(), ""},
        {TDateTime::EncodeDateTime(2025, 3, 7), "2025-03-07"},
        {TDateTime::FromDays(0.5), "12:00:00.000"},
        {TDateTime::FromTime(0, 0, 0, 1), "00:00:00.001"},
        {TDateTime::EncodeDateTime(2025, 3, 7, 9, 5, 3, 42), "2025-03-07 09:05:03.042"},
        {TDateTime::EncodeDateTime(1899, 12, 31, 23, 59, 59, 999), "1899-12-31 23:59:59.999"},
        {TDateTime::EncodeDateTime(1850, 1, 2), "1850-01-02"},
        {TDateTime::EncodeDateTime(999, 1, 2, 3, 4, 5), "0999-01-02 03:04:05.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(DateTimeToText(c.Value), QString::fromLatin1(c.Text));
        // Every written form reads back to the same value.
        EXPECT_EQ(TextToDateTime(std::string_view(c.Text)), c.Value);
    }
}

TEST(JsonFormatTest, DateTimeReadingAcceptsShortFormsAndRefusesOthers) {
    // Seconds and milliseconds may be left out, and "T" may stand for the space. A fraction counts
    // by place, so ".5" is 500 milliseconds and not 5. Empty text is the zero value, not an error.
    EXPECT_EQ(TextToDateTime(std::string_view("2025-03-07 09:05")), TDateTime::EncodeDateTime(2025, 3, 7, 9, 5));
    EXPECT_EQ(TextToDateTime(std::string_view("2025-03-07T09:05:03")), TDateTime::EncodeDateTime(2025, 3, 7, 9, 5, 3));
    EXPECT_EQ(TextToDateTime(std::string_view("09:05:03.5")), TDateTime::FromTime(9, 5, 3, 500));
    EXPECT_EQ(TextToDateTime(QString()), TDateTime());

    // Covers impossible dates and hours, another date order, a point with no digits after it,
    // trailing characters, and months and days without their leading zero. A single space is
    // refused although an empty text is accepted.
    const char* bad[] = {"2025-02-30", "2025-13-01", "07/03/2025", "2025-03-07 25:00", "12:00:00.",
                         "2025-03-07 09:05:03.042x", "now", "2025-3-7", " "};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(TextToDateTime(std::string_view(text)), EConvertError);
    }
}

// Reading and writing do their own calendar arithmetic; QDate is the judge.
// Every day of 1800 to 2200 (1900 and 2100 are not leap years, 2000 is), and
// every eleventh day from year 1 to 9999, is read from its text and written
// back. 1899-12-30 is the zero value, which is written as "".
TEST(JsonFormatTest, CalendarDatesReadAndWriteLikeQDate) {
    const QDate zero(1899, 12, 30);
    const QDate denseFrom(1800, 1, 1);
    const QDate denseTo(2200, 12, 31);
    // The loop gives up after five mismatches, as one arithmetic error could otherwise report
    // thousands of days.
    int mismatches = 0;
    for (QDate d(1, 1, 1); d.isValid() && d <= QDate(9999, 12, 31) && mismatches < 5;
         d = d.addDays(d >= denseFrom && d <= denseTo ? 1 : 11)) {
        const TDateTime expected = TDateTime::FromDate(d);
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year(), d.month(), d.day());
        const TDateTime read = TextToDateTime(std::string_view(text));
        QByteArray written;
        // Appends to the buffer it is given, which is why written is created anew for each date.
        AppendDateTimeText(written, expected);
        // For 1899-12-30 the two directions differ: its full text reads as the zero value, but
        // that value is written as an empty text.
        if (read != expected || written != (d == zero ? QByteArray() : QByteArray(text))) {
            ++mismatches;
            ADD_FAILURE() << text << " read as " << read.Ms() << " (want " << expected.Ms() << "), written as "
                          << written.constData();
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The edges of the range: the last millisecond of year 9999 and the first day of year 1 are
    // read, while year 0 is refused.
    EXPECT_EQ(TextToDateTime(std::string_view("9999-12-31 23:59:59.999")),
              TDateTime::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(TextToDateTime(std::string_view("0001-01-01")), TDateTime::FromDate(QDate(1, 1, 1)));
    EXPECT_THROW(TextToDateTime(std::string_view("1900-02-29")), EConvertError);
    EXPECT_THROW(TextToDateTime(std::string_view("0000-01-01")), EConvertError);
}

TEST(JsonFormatTest, Base64UsesTheDigitsFirstAlphabetAndPadding) {
    struct Case {
        QByteArray Bytes;
        const char* Text;
    };
    // The digits take 0 to 9, then come A to Z, a to z, "+" and "/". "Man" splits into the six-bit
    // values 19, 22, 5 and 46, which give J, M, 5 and k. The last two rows repeat the values 63
    // and 62.
    const Case cases[] = {
        {QByteArray(), ""},
        {QByteArray(3, '\0'), "0000"},
        {QByteArray("Man"), "JM5k"},  // the common alphabet would give "TWFu"
        {QByteArray("M"), "JG=="},
        {QByteArray("Ma"), "JM4="},
        {QByteArray("\xFF\xFF\xFF", 3), "////"},
        {QByteArray("\xFB\xEF\xBE", 3), "++++"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(EncodeBase64(c.Bytes), QByteArray(c.Text));
        // The result is an optional, so this comparison also fails on a refusal; the empty text
        // must decode to empty bytes.
        EXPECT_EQ(DecodeBase64(c.Text), c.Bytes);
    }
}

TEST(JsonFormatTest, Base64LengthsAndEveryByteRoundTrip) {
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(char(i));
    for (int n = 0; n <= 7; ++n) {
        SCOPED_TRACE(n);
        // Takes the n bytes that end at value 249, so lengths 0 to 7 pass through each remainder
        // of 3 at least twice.
        const QByteArray bytes = all.mid(250 - n, n);
        const QByteArray text = EncodeBase64(bytes);
        // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 =
        // 8, with two padding signs as 4 % 3 is 1.
        EXPECT_EQ(text.size(), (n + 2) / 3 * 4);
        EXPECT_EQ(text.endsWith("=="), n % 3 == 1);
        // A text ending in "==" also ends in "=", so the double form is excluded to find a single
        // sign.
        EXPECT_EQ(text.endsWith("=") && !text.endsWith("=="), n % 3 == 2);
        EXPECT_EQ(DecodeBase64(std::string_view(text.constData(), size_t(text.size()))), bytes);
    }
    const QByteArray text = EncodeBase64(all);
    EXPECT_EQ(DecodeBase64(std::string_view(text.constData(), size_t(text.size()))), all);
}

// Only a text in the encoder's form is read: anything else, read in part,
// would keep less than was sent.
TEST(JsonFormatTest, Base64ThatIsNotWholeIsRefused) {
    // These fail by a foreign character, a length that is not a multiple of four, or padding that
    // is too long or has data after it. "J===" carries six bits, too few for one byte.
    for (const char* text : {"first", "JM5k JM5k", "JM5kJ-5k", "-JM5k", "JM5", "J", "JM5k=", "JM5k====", "J===", "JG=a", "J=G=", "JM=k",
                             "JM5k\n", " JM5k"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DecodeBase64(text).has_value());
    }
    EXPECT_EQ(DecodeBase64("JM5kJG=="), QByteArray("ManM"));
    // H is 17, or 010001 in bits. Its first two bits complete the byte of "M" and the other four
    // are dropped, so "JH==" reads like "JG==".
    EXPECT_EQ(DecodeBase64("JH=="), QByteArray("M")) << "a last group's spare bits are padding";
}

}  // namespace
