// The call layer's handling of an answer: the head (status line and headers,
// line by line as the transfer hands them over) and the body, read into the
// output parameters of a command. Input: a byte that picks the command's
// parameters, then the raw answer (head, an empty line, body).

#include "Fuzz.Targets.h"

#include "Rest.Client.h"

#include <simdjson.h>

namespace Fuzz {

namespace {

using namespace TDBXDataTypes;
using namespace TDBXParameterDirections;

// A parameter table together with its length. The tables differ in size, so one array can hold
// them all only as pointers, and a pointer no longer knows its count, which Prepare needs.
struct TLayout {
    const TDSRestParameterMetaData* Params;
    std::size_t Count;
};

constexpr TDSRestParameterMetaData kJson[] = {{"", ReturnParameter, JsonValueType, "TJSONValue"}};
constexpr TDSRestParameterMetaData kText[] = {{"", ReturnParameter, WideStringType, "string"}};
// The in parameter takes ordinal 0, so the return value sits at ordinal 1; CheckOutputs skips the
// first and reads the second.
constexpr TDSRestParameterMetaData kInt64[] = {{"aId", InParameter, Int64Type, "Int64"},
                                               {"", ReturnParameter, Int64Type, "Int64"}};
constexpr TDSRestParameterMetaData kDouble[] = {{"", ReturnParameter, DoubleType, "Double"}};
constexpr TDSRestParameterMetaData kDateTime[] = {{"", ReturnParameter, DateTimeType, "TDateTime"}};
// The in-out text counts as an output too, so CheckOutputs reads both parameters.
constexpr TDSRestParameterMetaData kBool[] = {{"aText", InOutParameter, WideStringType, "string"},
                                              {"", ReturnParameter, BooleanType, "Boolean"}};
// Has one output for each type that CheckOutputs has a case for; a type added here needs a case
// there, or its value goes unread.
constexpr TDSRestParameterMetaData kEvery[] = {
    {"aBool", OutParameter, BooleanType, "Boolean"},   {"aInt", OutParameter, Int32Type, "Integer"},
    {"aLong", OutParameter, Int64Type, "Int64"},       {"aReal", OutParameter, DoubleType, "Double"},
    {"aWhen", OutParameter, DateTimeType, "TDateTime"}, {"aText", OutParameter, WideStringType, "string"},
    {"", ReturnParameter, JsonValueType, "TJSONValue"},
};
constexpr TDSRestParameterMetaData kInt32[] = {{"", ReturnParameter, Int32Type, "Integer"}};

// The order is part of the input format: the first byte modulo 8 is the index, so byte 10 picks
// kInt64. Adding or moving an entry changes what existing inputs exercise.
constexpr TLayout kLayouts[] = {
    {kJson, std::size(kJson)},     {kText, std::size(kText)},         {kInt64, std::size(kInt64)},
    {kDouble, std::size(kDouble)}, {kDateTime, std::size(kDateTime)}, {kBool, std::size(kBool)},
    {kEvery, std::size(kEvery)},   {kInt32, std::size(kInt32)},
};

// The status code of a status line as the transfer reads it
// ("HTTP/<version> <three digits>"); 0 when it is no status line.
int StatusOf(const QByteArray& aLine) {
    if (!aLine.startsWith("HTTP/")) return 0;
    const qsizetype blank = aLine.indexOf(' ');
    // The shortest line that passes ends right after the digits: in "HTTP/1.1 200" the blank is at
    // 8 and the size is 12. This also ensures that three characters can be taken below.
    if (blank < 0 || aLine.size() < blank + 4) return 0;
    const QByteArray code = aLine.mid(blank + 1, 3);
    for (const char c : code)
        if (c < '0' || c > '9') return 0;
    // A fourth digit must not be cut off: "HTTP/1.1 2000" gives 0, not 200.
    if (aLine.size() > blank + 4 && aLine.at(blank + 4) != ' ') return 0;
    return code.toInt();
}

// Every output is read by its own type, and a JSON output is JSON.
void CheckOutputs(const TDSRestCommand& aCommand) {
    for (int i = 0; i < aCommand.Parameters().Count(); ++i) {
        const TDSRestParameter& p = *aCommand.Parameters().GetParameterByOrdinal(i);
        if (p.Direction() == InParameter) continue;
        const TDSRestValue& v = p.Value();
        try {
            // The values are dropped; what counts is that the getter matching the declared type
            // does not throw.
            switch (p.DBXType()) {
            case BooleanType: (void)v.GetBoolean(); break;
            case Int32Type: (void)v.GetInt32(); break;
            case Int64Type: (void)v.GetInt64(); break;
            case DoubleType: (void)v.GetDouble(); break;
            case DateTimeType: (void)v.AsDateTime(); break;
            case WideStringType: (void)v.GetWideString(); break;
            case JsonValueType: {
                const TJSONValue json = v.GetJSONValue();
                // An empty value is allowed and must leave here, as simdjson reports an error for
                // empty text.
                if (json.IsEmpty()) break;
                simdjson::dom::parser parser;
                simdjson::dom::element root;
                // simdjson may read past the end of the text, so it gets a copy with the padding
                // it needs.
                const simdjson::padded_string padded(json.Text().constData(), size_t(json.Text().size()));
                Require(parser.parse(padded).get(root) == simdjson::SUCCESS, "a JSON output holds JSON",
                        json.ToString());
                break;
            }
            default: break;
            }
        } catch (const ESysError& e) {
            Require(false, "an output is read by its own type", e.Message());
        }
    }
}

}  // namespace

int Answer(const uint8_t* aData, size_t aSize) {
    TInput in{aData, aSize};
    const TLayout& layout = kLayouts[in.Byte() % std::size(kLayouts)];
    const QByteArray raw = in.Rest();

    qsizetype headEnd = raw.indexOf("\r\n\r\n");
    qsizetype bodyStart = headEnd + 4;
    // Bare line feeds count only when no CRLF pair ends the head anywhere, so a CRLF empty line
    // later in the input wins over an earlier "\n\n".
    if (headEnd < 0) {
        headEnd = raw.indexOf("\n\n");
        bodyStart = headEnd + 2;
    }
    // Without an empty line everything is head and the body is empty; this also replaces the
    // bodyStart worked out from -1.
    if (headEnd < 0) headEnd = bodyStart = raw.size();

    TDSRestConnection::THttpAnswer answer;
    // The split removes the line feed, so it is put back; a carriage return before it stays on the
    // line.
    for (const QByteArray& line : raw.left(headEnd).split('\n')) answer.AddHeadLine(line + '\n');
    answer.Status = StatusOf(answer.StatusLine);
    if (answer.Status == 0) return 0;  // the transfer itself refuses such an answer
    answer.Body = raw.mid(bodyStart);

    TDSRestConnection connection;
    // A session must exist beforehand, or the check that a refused call ends it would prove
    // nothing.
    connection.SetSessionID(QStringLiteral("FUZZSESSION"));
    TDSRestCommand command(&connection);
    command.SetRequestType(QStringLiteral("GET"));
    command.SetText(QStringLiteral("TSMFuzz.Answer"));
    command.Prepare(layout.Params, layout.Count);

    // Checked in both directions: a protocol error with one of these statuses fails, and so does a
    // normal return with any other, such as 204.
    const bool accepted = answer.Status == 200 || answer.Status == 201 || answer.Status == 202;
    try {
        command.ApplyAnswer(answer);
    } catch (const TDSRestProtocolException& e) {
        Require(!accepted, "only a refusing status raises the protocol error", QString::number(answer.Status));
        Require(e.Status() == answer.Status, "the protocol error carries the status");
        Require(connection.SessionID().isEmpty(), "a refused call ends the session");
        return 0;
    } catch (const ESysError&) {
        return 0;  // a value of the wrong kind
    }
    Require(accepted, "a refusing status raises the protocol error", QString::number(answer.Status));
    // Reached only when ApplyAnswer returned without an error, so every output should now be
    // readable.
    CheckOutputs(command);
    return 0;
}

}  // namespace Fuzz
