/*
 * Calls server methods over HTTP with libcurl and turns the JSON answers into typed output
 * parameters. A command places its inputs in the URL path or a JSON body, Exchange sends them and
 * checks the status, and ReadAnswer hands the elements of the "result" array to the outputs. Each
 * connection keeps one curl handle, made at the first request, so cookies and open connections
 * carry over between calls. The session id is shared state too: CheckAnswer takes it from an
 * answer or clears it on a refusal, and the next Send passes it on.
 */
#include "Rest.Client.h"

#include "Rest.Wire.h"

#include <QStringDecoder>

#include "Sys.Curl.h"
#include "Sys.Memory.h"
#include <simdjson.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <utility>

namespace {

using namespace TDBXDataTypes;

// These names appear in error texts only; an unknown type gives "?" rather than failing while an
// error is being reported.
const char* TypeNameOf(int aType) {
    switch (aType) {
    case BooleanType: return "Boolean";
    case Int32Type: return "Integer";
    case DoubleType: return "Double";
    case DateTimeType: return "TDateTime";
    case Int64Type: return "Int64";
    case WideStringType: return "string";
    case JsonValueType: return "TJSONValue";
    default: return "?";
    }
}

// ---------------------------------------------------------------- JSON inputs

bool IsCompactAscii(const QByteArray& aText) {
    // One pass with two flags: inside a string blanks are allowed, outside they mean the text is
    // not compact. So {"a":"b c"} passes and {"a": 1} does not.
    bool inString = false;
    bool escaped = false;
    for (const char ch : aText) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 || b < 0x20) return false;
        if (inString) {
            // The character after a backslash is skipped, so the quote in \" does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (b == '\\')
                escaped = true;
            else if (b == '"')
                inString = false;
        } else if (b == '"') {
            inString = true;
        } else if (b == ' ') {
            return false;
        }
    }
    return true;
}

// Walks the parsed tree depth first and writes it again without the input's spacing. The
// value_unsafe calls rely on the switch: each getter is used only under its own type.
void WriteElement(TJsonWriter& aWriter, simdjson::dom::element aElement) {
    using simdjson::dom::element_type;
    switch (aElement.type()) {
    case element_type::ARRAY: {
        aWriter.BeginArray();
        const simdjson::dom::array items = aElement.get_array().value_unsafe();
        for (simdjson::dom::element item : items) WriteElement(aWriter, item);
        aWriter.EndArray();
        break;
    }
    case element_type::OBJECT: {
        aWriter.BeginObject();
        const simdjson::dom::object fields = aElement.get_object().value_unsafe();
        for (simdjson::dom::key_value_pair field : fields) {
            aWriter.KeyUtf8(field.key);
            WriteElement(aWriter, field.value);
        }
        aWriter.EndObject();
        break;
    }
    case element_type::INT64: aWriter.Int(aElement.get_int64().value_unsafe()); break;
    case element_type::UINT64: aWriter.UInt(aElement.get_uint64().value_unsafe()); break;
    case element_type::DOUBLE: aWriter.Double(aElement.get_double().value_unsafe()); break;
    case element_type::STRING: aWriter.StringUtf8(aElement.get_string().value_unsafe()); break;
    case element_type::BOOL: aWriter.Bool(aElement.get_bool().value_unsafe()); break;
    case element_type::NULL_VALUE: aWriter.Null(); break;
    }
}

// Writes a JSON input as compact ASCII. The text is checked first: a value
// that is not JSON is refused here rather than sent to the server.
void WriteJsonInput(TJsonWriter& aWriter, const TDSRestParameter& aParam) {
    // An empty value is written as null, so the parameter still fills its place among the body's
    // values.
    const TJSONValue value = aParam.Value().GetJSONValue();
    if (value.IsEmpty()) {
        aWriter.Null();
        return;
    }
    simdjson::dom::parser parser;
    // The parser reads a little past the end of the text, so it gets a padded copy.
    const simdjson::padded_string padded(value.Text().constData(), size_t(value.Text().size()));
    simdjson::dom::element root;
    if (parser.parse(padded).get(root) != simdjson::SUCCESS)
        throw EArgumentError(QStringLiteral("O parâmetro %1 não contém JSON válido.").arg(aParam.Name()));
    // Text already in the wire form goes out unchanged, digits and escapes included; only other
    // text is rebuilt from the tree. The parse above comes first because IsCompactAscii does not
    // check the grammar.
    if (IsCompactAscii(value.Text()))
        aWriter.Raw(value.Text());
    else
        WriteElement(aWriter, root);
}

// The declared type of the parameter picks the writer. JSON goes first because WriteJsonInput
// treats its empty value itself, so the null test below serves the plain types.
void WriteBodyValue(TJsonWriter& aWriter, const TDSRestParameter& aParam) {
    const TDSRestValue& v = aParam.Value();
    if (aParam.DBXType() == JsonValueType) {
        WriteJsonInput(aWriter, aParam);
        return;
    }
    if (v.IsNull()) {
        aWriter.Null();
        return;
    }
    switch (aParam.DBXType()) {
    case BooleanType: aWriter.Bool(v.GetBoolean()); break;
    case Int32Type: aWriter.Int(v.GetInt32()); break;
    case Int64Type: aWriter.Int(v.GetInt64()); break;
    case DoubleType: aWriter.Double(v.GetDouble()); break;
    case DateTimeType: aWriter.String(RestWire::DateTimeText(v.AsDateTime())); break;
    case WideStringType: aWriter.String(v.GetWideString()); break;
    default:
        throw EArgumentError(QStringLiteral("Tipo de parâmetro desconhecido: %1").arg(aParam.DBXType()));
    }
}

// Gives one path segment as text: true becomes "True", -5 becomes "-5" and a null becomes "null".
// Doubles, dates and strings are percent-encoded because their text may hold characters that a
// path cannot carry.
QByteArray PathValue(const TDSRestParameter& aParam) {
    const TDSRestValue& v = aParam.Value();
    // JSON belongs in a POST body. In a GET each input is sent in the path, so a JSON input ends
    // here, before anything is sent.
    if (aParam.DBXType() == JsonValueType)
        throw EArgumentError(
            QStringLiteral("O parâmetro JSON %1 não pode seguir no caminho do pedido.").arg(aParam.Name()));
    if (v.IsNull()) return QByteArrayLiteral("null");
    switch (aParam.DBXType()) {
    case BooleanType: return v.GetBoolean() ? QByteArrayLiteral("True") : QByteArrayLiteral("False");
    case Int32Type: return QByteArray::number(v.GetInt32());
    case Int64Type: return QByteArray::number(v.GetInt64());
    case DoubleType: return RestWire::PercentEncode(QString::fromLatin1(TJsonWriter::GeneralFloatText(v.GetDouble())));
    case DateTimeType: return RestWire::PercentEncode(RestWire::DateTimeText(v.AsDateTime()));
    case WideStringType: return RestWire::PercentEncode(v.GetWideString());
    default:
        throw EArgumentError(QStringLiteral("Tipo de parâmetro desconhecido: %1").arg(aParam.DBXType()));
    }
}

// ---------------------------------------------------------------- answers

QString ElementText(simdjson::dom::element aElement) { return QString::fromStdString(simdjson::to_string(aElement)); }

// For a value of an accepted kind whose content does not fit, such as the string "abc" for an
// integer.
[[noreturn]] void CannotConvert(simdjson::dom::element aElement, const QString& aTypeName) {
    throw EConvertError(QStringLiteral("Cannot convert JSON value %1 input into %2").arg(ElementText(aElement), aTypeName));
}

// For a kind of value the target type does not accept at all, such as an object for a Boolean.
[[noreturn]] void NoConversion(simdjson::dom::element aElement) {
    throw EConvertError(QStringLiteral("No conversion exists for JSON value %1").arg(ElementText(aElement)));
}

bool IsNumber(simdjson::dom::element e) {
    using simdjson::dom::element_type;
    return e.type() == element_type::INT64 || e.type() == element_type::UINT64 || e.type() == element_type::DOUBLE;
}

// The caller must have checked IsNumber: the default branch reads a double without testing the
// type. Integers beyond 2^53 may be rounded.
double NumberOf(simdjson::dom::element e) {
    using simdjson::dom::element_type;
    switch (e.type()) {
    case element_type::INT64: return double(e.get_int64().value_unsafe());
    case element_type::UINT64: return double(e.get_uint64().value_unsafe());
    default: return e.get_double().value_unsafe();
    }
}

QString StringOf(simdjson::dom::element e) {
    const std::string_view s = e.get_string().value_unsafe();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Reads a whole number from a JSON number or a string and checks it against the target's range.
// 12.0 and " 12 " give 12; 12.5 is refused, and so is 3000000000 for an Int32.
qint64 IntegerOf(simdjson::dom::element e, const QString& aTypeName, qint64 aMin, qint64 aMax) {
    using simdjson::dom::element_type;
    qint64 result = 0;
    bool ok = false;
    switch (e.type()) {
    case element_type::INT64:
        result = e.get_int64().value_unsafe();
        ok = true;
        break;
    case element_type::UINT64: break;  // above every signed range
    case element_type::DOUBLE: {
        const double d = e.get_double().value_unsafe();
        // The limits stay just inside the qint64 range (about 9.22e18), so the cast below is
        // defined. NaN, infinities and fractions fail here too.
        ok = std::isfinite(d) && d == std::trunc(d) && d >= -9.2e18 && d <= 9.2e18;
        result = ok ? qint64(d) : 0;
        break;
    }
    case element_type::STRING: result = StringOf(e).trimmed().toLongLong(&ok); break;
    default: NoConversion(e);
    }
    // The range test uses the 64-bit result, before the caller narrows it to 32 bits.
    if (!ok || result < aMin || result > aMax) CannotConvert(e, aTypeName);
    return result;
}

// Converts one answer element to the type the output was declared with. A value that does not fit
// throws EConvertError; it is never replaced by a default.
void StoreElement(TDSRestParameter& aParam, simdjson::dom::element e) {
    using simdjson::dom::element_type;
    TDSRestValue& v = aParam.Value();
    const QString typeName = QString::fromLatin1(TypeNameOf(aParam.DBXType()));
    // Comes before the null test, so a JSON output receives even a null as its JSON text.
    if (aParam.DBXType() == JsonValueType) {
        v.SetJSONValue(TJSONValue(QByteArray::fromStdString(simdjson::to_string(e))));
        return;
    }
    if (e.type() == element_type::NULL_VALUE) {
        v.SetNull();
        return;
    }
    switch (aParam.DBXType()) {
    case BooleanType:
        if (e.type() == element_type::BOOL) {
            v.SetBoolean(e.get_bool().value_unsafe());
        } else if (IsNumber(e)) {
            // Only the number 1 means true; 0, 2 and -1 all give false.
            v.SetBoolean(NumberOf(e) == 1);
        } else if (e.type() == element_type::STRING) {
            const QString s = StringOf(e).trimmed();
            if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                v.SetBoolean(true);
            else if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                v.SetBoolean(false);
            else
                CannotConvert(e, typeName);
        } else {
            NoConversion(e);
        }
        break;
    case Int32Type:
        v.SetInt32(qint32(IntegerOf(e, typeName, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())));
        break;
    case Int64Type:
        v.SetInt64(IntegerOf(e, typeName, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()));
        break;
    case DoubleType:
        if (IsNumber(e)) {
            v.SetDouble(NumberOf(e));
        } else if (e.type() == element_type::STRING) {
            bool ok = false;
            const double d = StringOf(e).trimmed().toDouble(&ok);
            if (!ok) CannotConvert(e, typeName);
            v.SetDouble(d);
        } else {
            NoConversion(e);
        }
        break;
    case WideStringType:
        if (e.type() == element_type::STRING)
            v.SetWideString(StringOf(e));
        else
            v.SetWideString(ElementText(e));  // numbers, objects and arrays as their JSON text
        break;
    case DateTimeType: {
        // Dates arrive as strings only; a number has no conversion.
        if (e.type() != element_type::STRING) NoConversion(e);
        TDateTime dt;
        if (!RestWire::TryParseDateTime(StringOf(e), dt)) CannotConvert(e, typeName);
        v.SetAsDateTime(dt);
        break;
    }
    default: NoConversion(e);
    }
}

// Charset named by a Content-Type header; empty when none.
QByteArray CharsetOf(const QByteArray& aContentType) {
    // Splits the header at ";" and finds the charset parameter in any letter case. From
    // text/plain; Charset="UTF-8" it returns UTF-8, without the quotes.
    for (const QByteArray& part : aContentType.split(';')) {
        const QByteArray p = part.trimmed();
        if (p.toLower().startsWith("charset=")) {
            // 8 is the length of "charset=".
            QByteArray cs = p.mid(8).trimmed();
            if (cs.size() >= 2 && cs.startsWith('"') && cs.endsWith('"')) cs = cs.mid(1, cs.size() - 2);
            return cs;
        }
    }
    return {};
}

// Falls back to UTF-8 when the header names no charset or one that Qt does not know.
QString DecodeBody(const QByteArray& aBody, const QByteArray& aContentType) {
    const QByteArray charset = CharsetOf(aContentType);
    if (!charset.isEmpty()) {
        if (auto enc = QStringConverter::encodingForName(charset.constData())) {
            QStringDecoder decoder(*enc);
            return decoder.decode(aBody);
        }
    }
    return QString::fromUtf8(aBody);
}

// The body as UTF-8 JSON text for the parser.
QByteArray BodyAsUtf8(const QByteArray& aBody, const QByteArray& aContentType) {
    const QByteArray charset = CharsetOf(aContentType).toLower();
    // A body already in UTF-8 is passed on as it is, which keeps the spare room that CollectBody
    // reserved for the parser.
    if (charset.isEmpty() || charset == "utf-8" || charset == "utf8") return aBody;
    return DecodeBody(aBody, aContentType).toUtf8();
}

// The answer's "result" array into the output parameters (the first element
// into each when the array has one, else one element per output in order);
// an answer without it leaves them as they were.
// The elements of "result" as the text they arrived in, for outputs that
// are all JSON values (the lists): read in place without building a
// document, so a list of 100,000 records is parsed once, by its decoder,
// instead of parsed, written out again and parsed once more. False when the
// text does not suit (no spare room for the parser's padding, not UTF-8, not
// an object with a "result" array): the full reading decides then.
// A single value is moved to the front of the answer's own bytes (taken
// then) rather than copied out: a list of 100,000 records is a hundred
// megabytes, and fresh memory that size costs more than the move.
bool ReadJsonAnswerInPlace(std::vector<TDSRestParameter>& aParams, QByteArray& aJson) {
    // Direction 1 is a pure input; every other direction receives a value. A single output of
    // another type sends the whole answer to the full reading, which knows the conversions.
    for (const auto& p : aParams)
        if (p.Direction() != 1 && p.DBXType() != JsonValueType) return false;
    // The parser may read SIMDJSON_PADDING bytes past the text, so that many must already belong
    // to the buffer.
    if (aJson.capacity() - aJson.size() < qsizetype(simdjson::SIMDJSON_PADDING)) return false;
    namespace od = simdjson::ondemand;
    // Kept per thread so that its work buffers serve later answers too. The views collected below
    // point into aJson, not into the parser.
    thread_local od::parser parser;
    od::document doc;
    if (parser.iterate(aJson.constData(), size_t(aJson.size()), size_t(aJson.capacity())).get(doc) != simdjson::SUCCESS) return false;
    od::object obj;
    od::array result;
    if (doc.get_object().get(obj) != simdjson::SUCCESS || obj["result"].get_array().get(result) != simdjson::SUCCESS) return false;
    // The views are gathered first and stored only once the whole array has been read, so any
    // return of false leaves the outputs and aJson untouched for the full reading.
    std::vector<std::string_view> items;
    for (auto item : result) {
        od::value v;
        od::json_type type;
        if (item.get(v) != simdjson::SUCCESS || v.type().get(type) != simdjson::SUCCESS) return false;
        std::string_view raw;
        // Arrays and objects are walked to find where they end; a scalar is a single token, whose
        // raw text may carry trailing blanks. The trimming loop removes those.
        if (type == od::json_type::array) {
            od::array a;
            if (v.get_array().get(a) != simdjson::SUCCESS || a.raw_json().get(raw) != simdjson::SUCCESS) return false;
        } else if (type == od::json_type::object) {
            od::object o;
            if (v.get_object().get(o) != simdjson::SUCCESS || o.raw_json().get(raw) != simdjson::SUCCESS) return false;
        } else {
            raw = v.raw_json_token();
        }
        while (!raw.empty() && std::isspace(static_cast<unsigned char>(raw.back()))) raw.remove_suffix(1);
        items.push_back(raw);
    }
    const size_t count = items.size();
    size_t outputs = 0;
    for (const auto& p : aParams) outputs += p.Direction() != 1;
    if (count == 1 && outputs == 1) {
        // The offset is taken before data() is called, since a shared buffer would be copied there
        // and the view would still point at the old one. In {"result":[[1,2]]} the item starts at
        // offset 11 and is 5 bytes long.
        const qsizetype at = items[0].data() - aJson.constData();
        const qsizetype size = qsizetype(items[0].size());
        char* d = aJson.data();  // the answer's only holder: no copy
        // Source and target may overlap when the item is longer than what stands before it, so
        // memmove is needed rather than memcpy.
        std::memmove(d, d + at, size_t(size));
        aJson.truncate(size);  // the room past the end stays for the decoder's padding
        for (auto& p : aParams)
            if (p.Direction() != 1) p.Value().SetJSONValue(TJSONValue(std::move(aJson)));
        // The views are not used after this point: the bytes they point at have moved.
        return true;
    }
    size_t next = 0;
    for (auto& p : aParams) {
        if (p.Direction() == 1) continue;
        // A lone element goes to every output; otherwise each output takes the next one. With two
        // elements and three outputs, the third gets nothing and keeps its value.
        const std::string_view* raw = count == 1 ? &items[0] : next < count ? &items[next++] : nullptr;
        if (!raw) continue;
        QByteArray text;
        // Spare room past the end lets the decoder parse the text in place.
        text.reserve(qsizetype(raw->size()) + qsizetype(simdjson::SIMDJSON_PADDING));
        text.append(raw->data(), qsizetype(raw->size()));
        p.Value().SetJSONValue(TJSONValue(std::move(text)));
    }
    return true;
}

void ReadAnswer(std::vector<TDSRestParameter>& aParams, TDSRestConnection::THttpAnswer&& aAnswer) {
    // The body is taken out of the answer so that json becomes its only holder; a second holder
    // would make data() copy the buffer in the in-place reading.
    QByteArray json = BodyAsUtf8(std::exchange(aAnswer.Body, QByteArray()), aAnswer.Header("Content-Type"));
    // The fast reading leaves json unchanged when it returns false, so the full parse below starts
    // from the complete text.
    if (ReadJsonAnswerInPlace(aParams, json)) return;
    simdjson::dom::parser parser;
    simdjson::padded_string padded(json.constData(), size_t(json.size()));
    simdjson::dom::element root;
    if (parser.parse(padded).get(root) != simdjson::SUCCESS) {
        // Bytes that are not UTF-8 although no other charset was named.
        const QByteArray repaired = QString::fromUtf8(json).toUtf8();
        // Decoding turns each invalid sequence into the replacement character, so one bad byte
        // does not lose the whole answer. If the text still does not parse, the outputs stay as
        // they are.
        padded = simdjson::padded_string(repaired.constData(), size_t(repaired.size()));
        if (parser.parse(padded).get(root) != simdjson::SUCCESS) return;
    }
    simdjson::dom::object obj;
    simdjson::dom::array result;
    if (root.get(obj) != simdjson::SUCCESS || obj["result"].get(result) != simdjson::SUCCESS) return;

    const size_t count = result.size();
    size_t next = 0;
    for (auto& p : aParams) {
        if (p.Direction() == 1) continue;
        // The same sharing rule as in the in-place reading; the two must agree, because the output
        // types decide which one runs.
        if (count == 1) {
            StoreElement(p, result.at(0).value_unsafe());
        } else if (next < count) {
            StoreElement(p, result.at(next++).value_unsafe());
        }
    }
}

// Works on a copy, so the caller's answer keeps its body and headers after the reading.
void ReadAnswer(std::vector<TDSRestParameter>& aParams, const TDSRestConnection::THttpAnswer& aAnswer) {
    ReadAnswer(aParams, TDSRestConnection::THttpAnswer(aAnswer));
}

// Text that goes into a URL as given, made fit for a request line: bytes
// that cannot stand there, and "#" (it would end the URL), become "%XX".
QByteArray RequestLineText(const QString& aText) {
    // "a b#é" becomes "a%20b%23%C3%A9". The percent sign itself passes through, so text that is
    // already encoded is not encoded twice.
    QByteArray out;
    for (const char ch : aText.toUtf8()) {
        const auto b = static_cast<unsigned char>(ch);
        if (b > ' ' && b < 0x7F && b != '#')
            out += ch;
        else
            out += '%' + QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
    }
    return out;
}

// Appends a request filter as the query of the URL: after a final "/", then
// "?" unless the filter brings its own.
void AppendFilter(QByteArray& aUrl, const QString& aFilter) {
    // With a URL ending in "Get/", both "top=5" and "?top=5" give "Get/?top=5". An empty filter
    // adds nothing, not even the "?".
    if (aFilter.isEmpty()) return;
    if (!aUrl.endsWith('/')) aUrl += '/';
    if (!aFilter.startsWith(QLatin1Char('?'))) aUrl += '?';
    aUrl += RequestLineText(aFilter);
}

// ---------------------------------------------------------------- transport

void EnsureCurlGlobal() {
    // curl's global setup must run once, before any handle is made, and call_once holds back other
    // threads until it is done.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Turns a curl failure into an exception with a number and a message that says whether sending or
// receiving failed. It reads the connect time from the handle, so it must run before the handle
// performs another request.
[[noreturn]] void ThrowTransport(CURLcode aCode, CURL* aHandle) {
    curl_off_t connectTime = 0;
    curl_easy_getinfo(aHandle, CURLINFO_CONNECT_TIME_T, &connectTime);
    // Decides the cases that the code alone leaves open: a timeout with no connect time counts as
    // a sending error, one after connecting as a receiving error.
    const bool connected = connectTime > 0;
    bool sending = false;
    int number = 0;
    QString text;
    switch (aCode) {
    case CURLE_COULDNT_CONNECT:
        sending = true;
        number = 12029;
        text = QStringLiteral("Não foi possível estabelecer ligação ao servidor.");
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        sending = true;
        number = 12007;
        text = QStringLiteral("Não foi possível resolver o nome ou o endereço do servidor.");
        break;
    case CURLE_OPERATION_TIMEDOUT:
        sending = !connected;
        number = 12002;
        text = QStringLiteral("A operação excedeu o tempo limite.");
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        sending = true;
        number = 12175;
        text = QStringLiteral("Ocorreu um erro de segurança na ligação ao servidor.");
        break;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        sending = true;
        number = 12005;
        text = QStringLiteral("O endereço do servidor é inválido.");
        break;
    case CURLE_SEND_ERROR:
        sending = true;
        number = 12030;
        text = QStringLiteral("A ligação ao servidor terminou de forma anormal.");
        break;
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        number = 12030;
        text = QStringLiteral("A ligação ao servidor terminou de forma anormal.");
        break;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
        number = 12152;
        text = QStringLiteral("O servidor devolveu uma resposta inválida.");
        break;
    default:
        sending = !connected;
        number = 12004;
        text = QStringLiteral("Erro interno: %1").arg(QString::fromUtf8(curl_easy_strerror(aCode)));
        break;
    }
    // CURLE_GOT_NOTHING, for example, gives "Error receiving data: (12030)" followed by its text.
    const QString format = sending ? QStringLiteral("Error sending data: (%1) %2") : QStringLiteral("Error receiving data: (%1) %2");
    throw ENetHTTPClientException(number, format.arg(number).arg(text));
}

}  // namespace

// ================================================================ values

void TDSRestValue::Require(int aType) const {
    // A value keeps the type of its parameter for life. A setter or getter of another type throws
    // instead of converting, so SetInt32 on a string parameter fails at the call and not on the
    // server.
    if (FType != aType)
        throw EArgumentError(QStringLiteral("Valor do tipo %1 num parâmetro do tipo %2.")
                                 .arg(QString::fromLatin1(TypeNameOf(aType)), QString::fromLatin1(TypeNameOf(FType))));
}

void TDSRestValue::SetInt32(qint32 aValue) { Require(Int32Type); FValue = aValue; }
void TDSRestValue::SetInt64(qint64 aValue) { Require(Int64Type); FValue = aValue; }
void TDSRestValue::SetBoolean(bool aValue) { Require(BooleanType); FValue = aValue; }
void TDSRestValue::SetDouble(double aValue) { Require(DoubleType); FValue = aValue; }
void TDSRestValue::SetWideString(const QString& aValue) { Require(WideStringType); FValue = aValue; }
void TDSRestValue::SetAsDateTime(TDateTime aValue) { Require(DateTimeType); FValue = aValue; }

void TDSRestValue::SetJSONValue(const TJSONValue& aValue) {
    Require(JsonValueType);
    // An empty JSON value is stored as null, so IsNull and the request writers see one form of
    // "nothing".
    if (aValue.IsEmpty())
        FValue = std::monostate{};
    else
        FValue = aValue;
}

// Like the getters below, a null reads as the type's zero or empty value; a caller that must tell
// null from 0 has to ask IsNull first.
qint32 TDSRestValue::GetInt32() const {
    Require(Int32Type);
    return IsNull() ? 0 : std::get<qint32>(FValue);
}
qint64 TDSRestValue::GetInt64() const {
    Require(Int64Type);
    return IsNull() ? 0 : std::get<qint64>(FValue);
}
bool TDSRestValue::GetBoolean() const {
    Require(BooleanType);
    return IsNull() ? false : std::get<bool>(FValue);
}
double TDSRestValue::GetDouble() const {
    Require(DoubleType);
    return IsNull() ? 0.0 : std::get<double>(FValue);
}
QString TDSRestValue::GetWideString() const {
    Require(WideStringType);
    return IsNull() ? QString() : std::get<QString>(FValue);
}
TDateTime TDSRestValue::AsDateTime() const {
    Require(DateTimeType);
    return IsNull() ? TDateTime() : std::get<TDateTime>(FValue);
}
TJSONValue TDSRestValue::GetJSONValue() const {
    Require(JsonValueType);
    return IsNull() ? TJSONValue() : std::get<TJSONValue>(FValue);
}

TDSRestParameter* TDSRestParameterList::GetParameterByOrdinal(int aOrdinal) {
    // Ordinals start at 0: with three parameters, 0 to 2 are valid. The pointer returned leads
    // into the list and is dead after the next Prepare.
    if (aOrdinal < 0 || aOrdinal >= Count())
        throw ERangeError(QStringLiteral("Parâmetro %1 inexistente.").arg(aOrdinal));
    return &FItems[size_t(aOrdinal)];
}

const TDSRestParameter* TDSRestParameterList::GetParameterByOrdinal(int aOrdinal) const {
    // Borrows the range check of the other overload. The cast changes nothing, since that method
    // only looks the item up.
    return const_cast<TDSRestParameterList*>(this)->GetParameterByOrdinal(aOrdinal);
}

// ================================================================ connection

struct TDSRestConnection::THttpClient {
    // Owns the curl handle, and with it the cookies and the open connections; they end when the
    // connection object is destroyed.
    CURL* Handle = nullptr;
    ~THttpClient() {
        if (Handle) curl_easy_cleanup(Handle);
    }
};

TDSRestConnection::TDSRestConnection(const TDSRestConnectionSettings& aSettings)
    : FProtocol(aSettings.Protocol),
      FHost(aSettings.Host),
      FPort(aSettings.Port),
      FUrlPath(aSettings.ConnectedCloud ? aSettings.UrlPath : QString()),
      FUserName(aSettings.UserName),
      FPassword(aSettings.Password),
      FConnection(aSettings.Connection),
      FConnectTimeout(aSettings.TimeoutMs),
      FResponseTimeout(aSettings.TimeoutMs) {
    // Goes through the setter so that the context gets its final slash.
    SetContext(aSettings.Context);
}

TDSRestConnection::~TDSRestConnection() = default;

void TDSRestConnection::SetContext(const QString& v) {
    FContext = v;
    // ContextUrl joins the context and the sub-context directly, so without this slash the two
    // would run together.
    if (!FContext.endsWith(QLatin1Char('/'))) FContext += QLatin1Char('/');
}

// The command keeps a plain pointer to this connection, which must therefore outlive it.
std::unique_ptr<TDSRestCommand> TDSRestConnection::CreateCommand() { return std::make_unique<TDSRestCommand>(this); }

// Builds scheme, host, port, path, context and sub-context in that order. An empty protocol
// becomes http, an empty host localhost, and a port of 0 is left out; the path "app" with the
// context "ds/" gives "/app/ds/".
QByteArray TDSRestConnection::ContextUrl(const QString& aSubContext) const {
    QByteArray url = (FProtocol.isEmpty() ? QStringLiteral("http") : FProtocol).toUtf8();
    url += "://";
    url += RestWire::PercentEncodeHost(FHost.isEmpty() ? QStringLiteral("localhost") : FHost);
    if (FPort > 0) url += ':' + QByteArray::number(FPort);
    if (!FUrlPath.isEmpty()) url += '/' + FUrlPath.toUtf8();
    url += '/' + FContext.toUtf8() + aSubContext.toUtf8();
    return url;
}

QByteArray TDSRestConnection::BaseUrl() const { return ContextUrl(RestContext()); }

QByteArray TDSRestConnection::CacheUrl() const { return ContextUrl(CacheContext()); }

QByteArray TDSRestConnection::THttpAnswer::Header(const QByteArray& aName) const {
    // Returns the first header of that name in any letter case, or an empty value when there is
    // none.
    for (const auto& h : Headers)
        if (h.first.compare(aName, Qt::CaseInsensitive) == 0) return h.second;
    return {};
}

void TDSRestConnection::THttpAnswer::AddHeadLine(const QByteArray& aLine) {
    const QByteArray line = aLine.trimmed();
    if (line.startsWith("HTTP/")) {
        // A new status line (after a 1xx, or the only one): start over.
        StatusLine = line;
        // Headers of an interim answer such as 100 must not mix with those of the final one.
        Headers.clear();
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        // Splits at the first colon only, so a value may hold colons of its own. The blank line
        // that ends the head has no colon and is dropped.
        Headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
}

namespace {

// Room for the whole body as announced, plus the parser's padding: a big
// answer is then written once and read in place, never copied as it grows.
constexpr qsizetype kMaxReservedBody = qsizetype(1) << 30;

size_t CollectBody(char* aData, size_t aSize, size_t aCount, void* aUser) {
    auto* answer = static_cast<TDSRestConnection::THttpAnswer*>(aUser);
    // True for the first piece of the body. curl has delivered the headers by then, so the
    // announced length can be read.
    if (answer->Body.isEmpty()) {
        bool ok = false;
        const qsizetype announced = answer->Header("Content-Length").toLongLong(&ok);
        // The length is only a hint: without one, or above the limit, the buffer simply grows with
        // each piece.
        if (ok && announced > 0 && announced <= kMaxReservedBody) {
            answer->Body.reserve(announced + qsizetype(simdjson::SIMDJSON_PADDING));
            SysMemory::AdviseHugePages(answer->Body.constData(), answer->Body.capacity());
        }
    }
    answer->Body.append(aData, qsizetype(aSize * aCount));
    // curl treats any other count as a write error and aborts the transfer.
    return aSize * aCount;
}

size_t CollectHeader(char* aData, size_t aSize, size_t aCount, void* aUser) {
    // curl's line is not zero-terminated, so its length has to be given.
    static_cast<TDSRestConnection::THttpAnswer*>(aUser)->AddHeadLine(QByteArray(aData, qsizetype(aSize * aCount)));
    return aSize * aCount;
}

}  // namespace

TDSRestConnection::THttpAnswer TDSRestConnection::Send(TVerb aVerb, const QByteArray& aUrl, const QByteArray& aBody,
                                                       const QByteArray& aAccept) {
    // Performs one request on the connection's own handle and returns the answer whatever its
    // status; only transport failures throw here. Options that never change are set once, the
    // others before each request, since the handle remembers them.
    EnsureCurlGlobal();
    if (!FHttp) {
        FHttp = std::make_unique<THttpClient>();
        FHttp->Handle = curl_easy_init();
        if (!FHttp->Handle) throw ENetHTTPClientException(12004, QStringLiteral("Error sending data: (12004) Erro interno."));
        CURL* h = FHttp->Handle;
        // Keeps curl from using signals for timeouts, which would disturb a program with several
        // threads.
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        // Segments come from parameter values, and curl would otherwise fold a value of "." or
        // ".." out of the path.
        curl_easy_setopt(h, CURLOPT_PATH_AS_IS, 1L);
        // A redirect is not followed; its 3xx status comes back and CheckAnswer turns it into an
        // exception.
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");  // cookie engine, in memory only
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &CollectBody);
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &CollectHeader);
        // The stand-in server closes a connection idle for 30 s: one idle for
        // 20 s is not used again, so a request never meets it being closed.
        curl_easy_setopt(h, CURLOPT_MAXAGE_CONN, 20L);
    }
    CURL* h = FHttp->Handle;

    THttpAnswer answer;
    curl_easy_setopt(h, CURLOPT_URL, aUrl.constData());
    // Negative timeouts count as 0, which curl reads as its default limit for connecting and as no
    // limit for the whole transfer.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(qMax(FConnectTimeout, 0)));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(qMax(FResponseTimeout, 0)));
    curl_easy_setopt(h, CURLOPT_FORBID_REUSE, FCloseAfterRequest ? 1L : 0L);
    // The callbacks write into this local object, so both pointers are set again for each request.
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &answer);
    if (aVerb == TVerb::Post) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // curl does not copy the body, so aBody must stay alive until the transfer ends. The
        // explicit size below lets it be empty or hold zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, aBody.constData());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(aBody.size()));
    } else {
        // Takes the handle back from an earlier POST; DELETE is this same request with another
        // verb.
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
    // Reset after every exchange: the handle serves the next request.
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, aVerb == TVerb::Delete ? "DELETE" : nullptr);

    QList<QByteArray> lines;
    lines << "Accept: " + aAccept
          << "Content-Type: text/plain;charset=UTF-8"
          << "If-Modified-Since: Mon, 1 Oct 1990 05:00:00 GMT"
          << "Connection: " + FConnection.toUtf8();
    // "Name:" with no value tells curl to leave that header out.
    lines << (FSessionID.isEmpty() ? QByteArray("Pragma:") : "Pragma: dssession=" + FSessionID.toUtf8());
    // Without a user name no Authorization header is added at all.
    if (!FUserName.isEmpty())
        lines << "Authorization: Basic " + (FUserName + QLatin1Char(':') + FPassword).toUtf8().toBase64();
    // Stops curl from announcing a large POST with "Expect: 100-continue" and waiting for the
    // server's go-ahead.
    lines << "Expect:";
    curl_slist* headers = nullptr;
    for (const QByteArray& line : lines) {
        // A value with a line break would forge headers; such values are cut there.
        QByteArray safe = line;
        if (const qsizetype cut = safe.indexOf('\r'); cut >= 0) safe.truncate(cut);
        if (const qsizetype cut = safe.indexOf('\n'); cut >= 0) safe.truncate(cut);
        // curl_slist_append copies the text, so the local line may end with the loop.
        headers = curl_slist_append(headers, safe.constData());
    }
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);

    const CURLcode rc = curl_easy_perform(h);
    // The handle must let go of the list before it is freed, and of the body before the caller
    // frees it. This comes before the error check, because ThrowTransport would leave the list
    // unfreed.
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, nullptr);
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, nullptr);
    if (rc != CURLE_OK) ThrowTransport(rc, h);

    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    answer.Status = int(status);
    return answer;
}

// Calls a server method that returns a string and treats an empty reply as failure; transport and
// status errors come out as their own exceptions.
void TDSRestConnection::TestConnection() {
    static const TDSRestParameterMetaData kMeta[] = {{"", TDBXParameterDirections::ReturnParameter, WideStringType, "string"}};
    TDSRestCommand command(this);
    command.SetRequestType(QStringLiteral("GET"));
    command.SetText(QStringLiteral("DSAdmin.GetPlatformName"));
    command.Prepare(kMeta);
    // The network connection is closed after this one exchange, whatever its
    // outcome; the cookie jar stays with the handle.
    FCloseAfterRequest = true;
    try {
        command.Execute();
    } catch (...) {
        FCloseAfterRequest = false;
        throw;
    }
    FCloseAfterRequest = false;
    if (command.Parameters().GetParameterByOrdinal(0)->Value().GetWideString().isEmpty())
        throw ESysError(QStringLiteral("Unexpected server method result"));
}

// ================================================================ command

void TDSRestCommand::Prepare(const TDSRestParameterMetaData* aMeta, std::size_t aCount) {
    // The new list is built aside and then moved in, so a failure halfway leaves the old
    // parameters. Ordinals are the positions in aMeta, which FirstBodyOrdinal and the URL loop
    // rely on.
    std::vector<TDSRestParameter> items;
    items.reserve(aCount);
    for (std::size_t i = 0; i < aCount; ++i) items.emplace_back(aMeta[i], int(i));
    FParameters.FItems = std::move(items);
}

// Any request type other than POST, in any letter case, is sent by Run as GET.
bool TDSRestCommand::IsPost() const { return FRequestType.compare(QLatin1String("POST"), Qt::CaseInsensitive) == 0; }

// Ordinal of the first input that travels in the body; Count() when none.
int TDSRestCommand::FirstBodyOrdinal() const {
    // For a POST with the inputs (integer, JSON, string) this gives 1: the integer goes into the
    // path, the JSON and everything after it into the body. For a GET it gives Count(), so no
    // input goes into the body.
    const auto& items = FParameters.FItems;
    if (IsPost())
        for (const auto& p : items)
            if ((p.Direction() == 1 || p.Direction() == 3) && p.DBXType() == JsonValueType) return p.Ordinal();
    return FParameters.Count();
}

QByteArray TDSRestCommand::RequestUrl(const QString& ARequestFilter) const {
    QByteArray url = FConnection->BaseUrl();
    QByteArray text = FText.toUtf8();
    // Only the first dot separates class and method: "T.Get" becomes "T/Get", and a later dot
    // stays.
    if (const qsizetype dot = text.indexOf('.'); dot >= 0) text[dot] = '/';
    text.replace("\"", "%22");
    url += text;
    url += '/';
    const int firstBody = FirstBodyOrdinal();
    for (const auto& p : FParameters.FItems) {
        // Directions 1 and 3 are sent; 3 also takes a value back from the answer.
        if (p.Direction() != 1 && p.Direction() != 3) continue;
        // The path stops exactly where RequestBody begins, so no input is sent twice or left out.
        // For "T.Get" with 7 and true the path ends in "T/Get/7/True/".
        if (p.Ordinal() >= firstBody) break;
        url += PathValue(p);
        url += '/';
    }
    AppendFilter(url, ARequestFilter);
    return url;
}

QByteArray TDSRestCommand::RequestBody() const {
    if (!IsPost()) return {};
    const int firstBody = FirstBodyOrdinal();
    std::vector<const TDSRestParameter*> values;
    for (const auto& p : FParameters.FItems)
        if ((p.Direction() == 1 || p.Direction() == 3) && p.Ordinal() >= firstBody) values.push_back(&p);
    QByteArray body;
    TJsonWriter writer(body);
    // One value is sent bare. Several are wrapped in order: the JSON [1] and the string "x" give
    // {"_parameters":[[1],"x"]}. A POST without body values has an empty body.
    if (values.size() == 1) {
        WriteBodyValue(writer, *values.front());
    } else if (values.size() > 1) {
        writer.BeginObject();
        writer.Key(QLatin1StringView("_parameters"));
        writer.BeginArray();
        for (const auto* p : values) WriteBodyValue(writer, *p);
        writer.EndArray();
        writer.EndObject();
    }
    return body;
}

TDSRestConnection::THttpAnswer TDSRestConnection::Exchange(TVerb aVerb, const QByteArray& aUrl, const QByteArray& aBody,
                                                           const QByteArray& aAccept) {
    // Each answer passes CheckAnswer before the caller sees it, so whatever is returned has status
    // 200, 201 or 202.
    THttpAnswer answer = Send(aVerb, aUrl, aBody, aAccept);
    CheckAnswer(answer);
    return answer;
}

// Accepts an answer or throws with its status, message and decoded body. It also maintains the
// session id, so it has to run for every answer of the connection, in the order they arrive.
void TDSRestConnection::CheckAnswer(const THttpAnswer& answer) {
    if (answer.Status != 200 && answer.Status != 201 && answer.Status != 202) {
        const QByteArray contentType = answer.Header("Content-Type");
        const QString responseText = DecodeBody(answer.Body, contentType);
        QString message;
        if (answer.Status >= 300) {
            QString version;
            if (answer.StatusLine.startsWith("HTTP/1.0"))
                version = QStringLiteral("HTTP/1.0 ");
            else if (answer.StatusLine.startsWith("HTTP/1.1"))
                version = QStringLiteral("HTTP/1.1 ");
            else if (answer.StatusLine.startsWith("HTTP/2"))
                version = QStringLiteral("HTTP/2.0 ");
            // The reason phrase is whatever follows the code on the status line.
            const QList<QByteArray> parts = answer.StatusLine.split(' ');
            // In "HTTP/1.1 404 Not Found" the first two parts take 8 and 3 characters, plus 2
            // blanks: the reason starts at 13. A line without a reason gives an empty one.
            const QByteArray reason = parts.size() > 2 ? answer.StatusLine.mid(parts[0].size() + parts[1].size() + 2) : QByteArray();
            message = version + QStringLiteral("%1 %2").arg(answer.Status).arg(QString::fromLatin1(reason));

            simdjson::dom::parser parser;
            const QByteArray utf8 = responseText.toUtf8();
            const simdjson::padded_string padded(utf8.constData(), size_t(utf8.size()));
            simdjson::dom::object obj;
            // The body may be plain text or HTML; the message then stays with the status line
            // alone.
            if (parser.parse(padded).get(obj) == simdjson::SUCCESS) {
                // A missing key and a null both read as empty, so the next key gets its turn;
                // numbers and objects are shown as their JSON text.
                auto textOf = [&](const char* aKey) -> QString {
                    simdjson::dom::element e;
                    if (obj[aKey].get(e) != simdjson::SUCCESS) return {};
                    if (e.type() == simdjson::dom::element_type::STRING) return StringOf(e);
                    if (e.type() == simdjson::dom::element_type::NULL_VALUE) return {};
                    return ElementText(e);
                };
                QString detail = textOf("error");
                if (detail.isEmpty()) detail = textOf("SessionExpired");
                if (!detail.isEmpty()) message += QStringLiteral(":\r\n") + detail;
            }
        }
        // Any refused answer drops the session id, so the next request goes out without one.
        SetSessionID(QString());
        throw TDSRestProtocolException(answer.Status, message, responseText);
    }

    const QByteArray pragma = [&] {
        for (const auto& h : answer.Headers)
            if (h.first.compare("Pragma", Qt::CaseInsensitive) == 0 && h.second.contains("dssession=")) return h.second;
        return QByteArray();
    }();
    if (const qsizetype at = pragma.indexOf("dssession="); at >= 0) {
        // 10 is the length of "dssession=". From "dssession=12.34,x=5" the id taken is "12.34".
        QByteArray id = pragma.mid(at + 10);
        if (const qsizetype comma = id.indexOf(','); comma >= 0) id.truncate(comma);
        id = id.trimmed();
        // An answer without an id keeps the current session.
        if (!id.isEmpty()) SetSessionID(QString::fromUtf8(id));
    }
}

// For an answer that did not come through Run: the same check and reading, but the outputs are not
// cleared first, so those the answer does not fill keep their values.
void TDSRestCommand::ApplyAnswer(const TDSRestConnection::THttpAnswer& aAnswer) {
    FConnection->CheckAnswer(aAnswer);
    ReadAnswer(FParameters.FItems, aAnswer);
}

// Differs from ExecuteCache only in the Accept header; both share the request building and the
// reading in Run.
void TDSRestCommand::Execute(const QString& ARequestFilter) { Run(TDSRestConnection::AcceptJson, ARequestFilter); }

void TDSRestCommand::ExecuteCache(const QString& ARequestFilter) { Run(TDSRestConnection::AcceptCache, ARequestFilter); }

void TDSRestCommand::Run(const QByteArray& aAccept, const QString& aRequestFilter) {
    // Outputs never carry over from an earlier call.
    for (auto& p : FParameters.FItems)
        if (p.Direction() != 1) p.Value().SetNull();

    // Everything that can fail on our side fails before anything is sent.
    const QByteArray url = RequestUrl(aRequestFilter);
    // Built as a local because curl reads these bytes during the transfer without copying them.
    const QByteArray body = RequestBody();
    // The temporary answer picks the overload that takes the body over instead of copying it. If
    // the exchange throws, the outputs stay null.
    ReadAnswer(FParameters.FItems,
               FConnection->Exchange(IsPost() ? TDSRestConnection::TVerb::Post : TDSRestConnection::TVerb::Get, url, body,
                                     aAccept));
}

// ================================================================ cached values

QByteArray TDSRestCachedJSONValue::ItemUrl(TDSRestConnection& aConnection, const QString& aRequestFilter) const {
    // The path is the server's own; it goes as given.
    QByteArray url = aConnection.CacheUrl() + RequestLineText(FPath.startsWith(QLatin1Char('/')) ? FPath.mid(1) : FPath);
    // The same filter rule as for commands, so "?" and "/" are placed alike.
    AppendFilter(url, aRequestFilter);
    return url;
}

// Fetches the stored value anew at each call; nothing is kept in this object.
TJSONValue TDSRestCachedJSONValue::GetValue(TDSRestConnection* AConnection, bool /*AOwnsObject*/,
                                            const QString& ARequestFilter) {
    if (!AConnection) throw EArgumentError(QStringLiteral("Falta a ligação para ler o valor guardado no servidor."));
    static const TDSRestParameterMetaData kResult = {"", TDBXParameterDirections::ReturnParameter, JsonValueType,
                                                     "TJSONValue"};
    // A list with a single JSON output lets ReadAnswer do the work, including the in-place reading
    // for large values.
    std::vector<TDSRestParameter> result;
    result.emplace_back(kResult, 0);
    ReadAnswer(result, AConnection->Exchange(TDSRestConnection::TVerb::Get, ItemUrl(*AConnection, ARequestFilter), {}));
    // An answer without a "result" leaves the output null, which comes back as an empty
    // TJSONValue.
    return result.front().Value().GetJSONValue();
}

void TDSRestCachedJSONValue::DeleteCommand(TDSRestConnection* AConnection) {
    if (!AConnection) throw EArgumentError(QStringLiteral("Falta a ligação para apagar o valor guardado no servidor."));
    // The answer's content is not used, but a status outside 200 to 202 still throws from
    // Exchange.
    AConnection->Exchange(TDSRestConnection::TVerb::Delete, ItemUrl(*AConnection, QString()), {});
}
