// The shared ASCII JSON writer: what the server sees of strings, numbers and
// member order.

#include "ApiTestPrinters.h"
#include "Sys.Exceptions.h"
#include "Sys.JsonWriter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks the exact bytes that TJsonWriter appends to a QByteArray, first through its static
// functions and then through a writer object that emits one nested document. Each table row starts
// with a fresh buffer, so a failing row does not disturb the next. Expected texts are compared
// byte for byte, so a change in the case of an escape digit or in the form of an exponent fails
// here.
struct TStringCase {
    const char16_t* Text;
    const char* Expected;
};

TEST(JsonWriter, StringsAreAsciiWithUpperCaseEscapes) {
    const TStringCase cases[] = {
        {u"plain", R"("plain")"},
        {u"linha\nnova \u00E7\u00E3", R"("linha\nnova \u00E7\u00E3")"},
        {u"q\"b\\s/", R"("q\"b\\s/")"},
        {u"\b\t\f\r", R"("\b\t\f\r")"},
        {u"\x01\x1F\x7F", "\"\\u0001\\u001F\x7F\""},
        {u"\u20AC\U0001F600", R"("\u20AC\uD83D\uDE00")"},
        {u"", R"("")"},
    };
    for (const auto& c : cases) {
        QByteArray out;
        TJsonWriter::AppendString(out, QStringView(c.Text));
        EXPECT_EQ(out, QByteArray(c.Expected)) << QString::fromUtf16(c.Text).toStdString();
    }
}

TEST(JsonWriter, Utf8StringsGiveTheSameEscapesAndSurviveBadBytes) {
    QByteArray out;
    TJsonWriter::AppendUtf8String(out, "Jo\xC3\xA3o \xE2\x82\xAC \xF0\x9F\x98\x80 \xFF\xC3");
    EXPECT_EQ(out, QByteArray(R"("Jo\u00E3o \u20AC \uD83D\uDE00 \uFFFD\uFFFD")"));
}

struct TDoubleCase {
    double Value;
    const char* Body;     // in a JSON body
    const char* General;  // general float text (path values)
};

TEST(JsonWriter, DoublesHave15DigitsAndAlwaysAPointOrExponentInBodies) {
    // The body form adds ".0" when the text has neither point nor exponent: 5 gives 5.0, but 1E20
    // stays. 1234567890123456 has 16 digits, so it is rounded to 15 and takes the exponent form.
    // Negative zero loses its sign.
    const TDoubleCase cases[] = {
        {12.5, "12.5", "12.5"},
        {5, "5.0", "5"},
        {-0.25, "-0.25", "-0.25"},
        {0, "0.0", "0"},
        {-0.0, "0.0", "0"},
        {0.1 + 0.2, "0.3", "0.3"},
        {1e20, "1E20", "1E20"},
        {1e-5, "1E-5", "1E-5"},
        {0.0001, "0.0001", "0.0001"},
        {123456789012345.0, "123456789012345.0", "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15", "1.23456789012346E15"},
        {-1.5e-7, "-1.5E-7", "-1.5E-7"},
    };
    for (const auto& c : cases) {
        QByteArray out;
        TJsonWriter::AppendDouble(out, c.Value);
        EXPECT_EQ(out, QByteArray(c.Body)) << c.Value;
        EXPECT_EQ(TJsonWriter::GeneralFloatText(c.Value), QByteArray(c.General)) << c.Value;
    }
}

TEST(JsonWriter, NonFiniteDoublesAreRefusedInBodies) {
    QByteArray out;
    EXPECT_THROW(TJsonWriter::AppendDouble(out, std::numeric_limits<double>::quiet_NaN()), EConvertError);
    EXPECT_THROW(TJsonWriter::AppendDouble(out, std::numeric_limits<double>::infinity()), EConvertError);
    // The general text accepts an infinity that the body form refuses with an exception.
    EXPECT_EQ(TJsonWriter::GeneralFloatText(-std::numeric_limits<double>::infinity()), QByteArray("-INF"));
}

TEST(JsonWriter, MembersKeepTheirOrderAndCommasFallInPlace) {
    QByteArray out = "prefix:";  // appending to existing bytes is not confused by them
    TJsonWriter w(out);
    w.BeginObject();
    w.Key(QLatin1StringView("$type"));
    w.String(u"DB.Schema.TClub");
    w.Key(QLatin1StringView("$id"));
    w.Int(1);
    w.Key(u"FName");
    w.String(u"Ginásio");
    w.Key(u"FList");
    w.BeginArray();
    w.BeginObject();
    w.EndObject();
    w.Null();
    w.Bool(false);
    w.UInt(18446744073709551615ULL);
    w.Double(2);
    // Raw text counts as one array element: the writer puts the comma before it and copies the
    // rest unchanged.
    w.Raw("{\"a\":[]}");
    w.EndArray();
    w.KeyUtf8("FEmpty");
    w.BeginArray();
    w.EndArray();
    w.EndObject();
    EXPECT_EQ(out, QByteArray(R"(prefix:{"$type":"DB.Schema.TClub","$id":1,"FName":"Gin\u00E1sio","FList":[{},null,false,18446744073709551615,2.0,{"a":[]}],"FEmpty":[]})"));
}

}  // namespace
