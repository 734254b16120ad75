#pragma once
// The wire's JSON writer and the raw JSON value that travels between the codec,
// the proxies and the call layer.
//
// The server expects compact, plain-ASCII JSON: every UTF-16 code unit from 128
// up and every control character without a short escape is written as \uXXXX
// with upper-case hex digits, "/" is left alone, and a double always shows a "."
// or an exponent (5 is 5.0). Members are written in the order the caller gives,
// so "$type" and "$id" come first when the codec writes them first.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <string_view>
#include <utility>

// A JSON value held as its UTF-8 text. Empty means "no value" (a missing value,
// which the call layer sends as null); the text "null" is a JSON null.
class TJSONValue {
public:
    TJSONValue() = default;
    explicit TJSONValue(QByteArray aText) : FText(std::move(aText)) {}
    static TJSONValue Null() { return TJSONValue(QByteArrayLiteral("null")); }

    bool IsEmpty() const noexcept { return FText.isEmpty(); }
    bool IsNull() const noexcept { return FText == "null"; }
    const QByteArray& Text() const noexcept { return FText; }
    QString ToString() const { return QString::fromUtf8(FText); }

    bool operator==(const TJSONValue&) const = default;

private:
    QByteArray FText;
};

// Appends compact ASCII JSON to a byte array. Commas are placed by looking at
// the last byte written, so the writer keeps no nesting state of its own and
// the caller is responsible for balancing Begin/End.
class TJsonWriter {
public:
    explicit TJsonWriter(QByteArray& aOut) : FOut(aOut), FStart(aOut.size()) {}

    void BeginObject();
    void EndObject() { FOut.append('}'); }
    void BeginArray();
    void EndArray() { FOut.append(']'); }
    void Key(QStringView aName);
    void Key(QLatin1StringView aName);
    void KeyUtf8(std::string_view aUtf8);

    void String(QStringView aText);
    void StringUtf8(std::string_view aUtf8);
    void Int(qint64 aValue);
    void UInt(quint64 aValue);
    void Double(double aValue);  // raises EConvertError for NaN and infinities
    void Bool(bool aValue);
    void Null();
    // Already-encoded JSON; the caller guarantees it is valid compact ASCII.
    void Raw(QByteArrayView aJson);

    // The pieces, for callers that build text by hand.
    static void AppendString(QByteArray& aOut, QStringView aText);
    static void AppendUtf8String(QByteArray& aOut, std::string_view aUtf8);
    static void AppendDouble(QByteArray& aOut, double aValue);
    // The same text written at aOut, which has room for MaxDoubleText bytes;
    // returns the end. Raises EConvertError for NaN and infinities.
    static constexpr int MaxDoubleText = 32;
    static char* WriteDouble(char* aOut, double aValue);
    // General float text with up to 15 significant digits, "." as separator and
    // exponent form where the general format chooses it (1E20, 1E-5); NaN and
    // infinities as NAN, INF and -INF. No ".0" is added.
    static QByteArray GeneralFloatText(double aValue);

private:
    void Separate();
    QByteArray& FOut;
    qsizetype FStart;
};
