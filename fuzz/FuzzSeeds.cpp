// Writes the seed corpora of the fuzz targets with the project's own writers:
// the codec (entities and views), the call layer (server requests), the
// stand-in server (answers and the entities it serves), the frame builder of
// the card reader, and the ini writer (settings files, the update index).
//
//   fuzz_seeds <corpus folder> <dictionary folder>     (scripts/fuzz.sh seeds)
//
// Each input is in the form its target's entry reads (fuzz/entries).

#include "Fuzz.Targets.h"
#include "FuzzProcess.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.Classes.h"
#include "QEN.Command.h"
#include "QEN.Command.Schema.h"
#include "Rest.Client.h"
#include "Rest.Routes.h"
#include "Rest.ReportRoutes.h"
#include "Server.Service.h"
#include "Sys.IniFile.h"
#include "Sys.Response.Test.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <simdjson.h>

#include <cstdio>
#include <set>

namespace {

// Set by main before the first seeds function runs, since Write builds its paths from it.
QString gOut;
int gWritten = 0;

// Stores one input as <corpus>/<target>/<name>. A name used twice for a target replaces the
// earlier file but is counted again. A file that cannot be opened or a short write ends the whole
// program with status 1.
void Write(const char* aTarget, const QString& aName, const QByteArray& aBytes) {
    const QString folder = gOut + u'/' + QLatin1String(aTarget);
    QDir().mkpath(folder);
    QFile f(folder + u'/' + aName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(aBytes) != aBytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    ++gWritten;
}

// Takes numbers rather than a string literal because an input may hold zero bytes, at which a
// QByteArray made from a literal would stop.
QByteArray Bytes(std::initializer_list<uint8_t> aBytes) {
    QByteArray out;
    for (const uint8_t b : aBytes) out.append(char(b));
    return out;
}

// ------------------------------------------------------------------ entities

// Every member set to a value of its kind; links and lists hold one filled
// object of their class down to aDepth levels.
void Fill(TDBObject* aObject, TObjectArena& aArena, int aDepth) {
    // The class's own field metadata drives the filling, so a new member of a known kind is
    // covered without a change here.
    aObject->ClassMeta().ForEachField([&](const TFieldMeta& f) {
        TDBObject* o = aObject;
        switch (f.Kind) {
        case TFieldKind::Int32: f.Int32(o) = 7; break;
        // Too large for 32 bits, so a reader that narrows the value would show it.
        case TFieldKind::Int64: f.Int64(o) = 1234567890123; break;
        case TFieldKind::Double: f.Double(o) = 12.5; break;
        case TFieldKind::Bool: f.Bool(o) = true; break;
        // Accented letters, quotes and a line break make the JSON writer encode and escape.
        case TFieldKind::Text: f.Text(o) = QStringLiteral("Concei\u00E7\u00E3o \"Ana\"\n"); break;
        case TFieldKind::DateTime: f.DateTime(o) = TDateTime::EncodeDateTime(2024, 3, 1, 14, 5, 9, 120); break;
        // Ordinal 1 differs from the zero default; an enumeration with fewer than two values has
        // to stay at 0.
        case TFieldKind::Enum: f.EnumOrdinal(o) = f.Enum && f.Enum->Count > 1 ? 1 : 0; break;
        case TFieldKind::NInt32: f.NInt32(o).SetValue(-3); break;
        case TFieldKind::NInt64: f.NInt64(o).SetValue(42); break;
        case TFieldKind::NDouble: f.NDouble(o).SetValue(0.1); break;
        // Set to false, which is not the same as a nullable left unset.
        case TFieldKind::NBool: f.NBool(o).SetValue(false); break;
        case TFieldKind::NText: f.NText(o).SetValue(QStringLiteral("texto")); break;
        case TFieldKind::NDateTime: f.NDateTime(o).SetValue(TDateTime::FromDate(1999, 12, 31)); break;
        // Three control bytes and the six characters of " bytes" make 9. The length is given
        // because the data starts with a zero byte.
        case TFieldKind::Blob: f.Blob(o).SetData(QByteArray("\x00\x01\x02 bytes", 9)); break;
        case TFieldKind::Link:
        case TFieldKind::List:
            // The depth ends the recursion, which classes that link to each other would otherwise
            // keep going for ever. With a depth of 1 the linked object is filled but its own links
            // and lists stay empty.
            if (aDepth > 0 && f.TargetMeta && f.TargetMeta->Create) {
                TDBObject* item = aArena.Adopt(f.TargetMeta->Create());
                Fill(item, aArena, aDepth - 1);
                if (f.Kind == TFieldKind::Link)
                    f.SetLinkObject(o, item);
                else
                    f.AppendListItem(o, item);
            }
            break;
        }
    });
}

// Finds the class by address in Fuzz::EntityClasses; -1 when it is not listed. The callers in the
// end take their class from that same list, and the position is what the entity input carries.
int ClassIndex(const TClassMeta& aClass) {
    const auto classes = Fuzz::EntityClasses();
    for (size_t i = 0; i < classes.size(); ++i)
        if (classes[i] == &aClass) return int(i);
    return -1;
}

const TClassMeta* ClassNamed(const QString& aQualifiedName) {
    for (const TClassMeta* m : Fuzz::EntityClasses())
        if (m->QualifiedName() == aQualifiedName) return m;
    return nullptr;
}

// Needs a class whose Create is set; EntitySeeds passes over those without one. The objects belong
// with the arena, which lives until the text has been made.
QByteArray FilledJson(const TClassMeta& aClass, int aDepth) {
    TObjectArena arena;
    TDBObject* o = arena.Adopt(aClass.Create());
    Fill(o, arena, aDepth);
    TDBJsonSerializer codec(true);
    return codec.ToJson(o).Text();
}

QByteArray EntityInput(uint8_t aMode, const TClassMeta& aClass, const QByteArray& aJson) {
    const int index = ClassIndex(aClass);
    // Input form: the mode, the class position in two bytes with the high one first, then the
    // JSON. Position 300 becomes 0x01 0x2C. The seeds use mode 0 for one object, 1 for a list and
    // 2 for the "server-" inputs.
    return Bytes({aMode, uint8_t(index >> 8), uint8_t(index & 0xFF)}) + aJson;
}

void EntitySeeds() {
    // Enough classes to hold every kind of member, a few of them with their
    // links and lists filled, lists and the server's codec.
    std::set<TFieldKind> seen;
    int n = 0;
    for (const TClassMeta* m : Fuzz::EntityClasses()) {
        if (!m->Create) continue;
        bool fresh = false;
        // The insert must stay on the left of ||. The other way round, the first new kind would
        // stop the remaining kinds of the class from being recorded.
        m->ForEachField([&](const TFieldMeta& f) { fresh = seen.insert(f.Kind).second || fresh; });
        // A class is kept when it brings a kind not seen before, or when it is number 0, 40, 80
        // and so on among the classes that can be created.
        if (!fresh && n % 40 != 0) {
            ++n;
            continue;
        }
        ++n;
        // Fill knows 16 kinds. This class's kinds are already in the set, so links and lists are
        // filled only while some kind is still to come, and only for classes under 40 fields,
        // which keeps the seeds small.
        const bool deep = seen.size() < 16 && m->TotalFieldCount() < 40;
        Write("entity", QStringLiteral("class-%1").arg(m->ClassName()), EntityInput(0, *m, FilledJson(*m, deep ? 1 : 0)));
    }
    for (const char* name : {"DB.Schema.TMember", "DB.Schema.TClub", "DB.Schema.TProduct"}) {
        const TClassMeta* m = ClassNamed(QString::fromLatin1(name));
        if (!m) continue;
        // Depth 0 keeps the list items short; the same object twice is enough to make a list of
        // more than one. The "server-" input is filled one level deeper.
        const QByteArray item = FilledJson(*m, 0);
        Write("entity", QStringLiteral("list-%1").arg(m->ClassName()), EntityInput(1, *m, "[" + item + "," + item + "]"));
        Write("entity", QStringLiteral("server-%1").arg(m->ClassName()), EntityInput(2, *m, FilledJson(*m, 1)));
    }
    // FCompanyId refers to $id 1, the very object that holds it, so the reader meets a reference
    // to an object it has not finished reading.
    const QByteArray shared = R"({"$type":"DB.Schema.TClub","$id":1,"FId":3,"FName":"Sede","FCompanyId":{"$ref":1}})";
    if (const TClassMeta* club = ClassNamed(QStringLiteral("DB.Schema.TClub"))) Write("entity", QStringLiteral("ref-cycle"), EntityInput(0, *club, shared));
}

// -------------------------------------------------------------------- server

using namespace TDBXDataTypes;
using namespace TDBXParameterDirections;

// The switch has no default, so a compiler that warns about unhandled enumerators will point here
// when a kind is added.
int DbxTypeOf(TRestKind aKind) {
    switch (aKind) {
    case TRestKind::Int32: return Int32Type;
    case TRestKind::Int64: return Int64Type;
    case TRestKind::Boolean: return BooleanType;
    case TRestKind::Double: return DoubleType;
    case TRestKind::DateTime: return DateTimeType;
    case TRestKind::String: return WideStringType;
    case TRestKind::JSON: return JsonValueType;
    }
    return JsonValueType;
}

QByteArray JsonValueFor(const TRestRouteValue& aValue) {
    // ContentClass must not be null; an empty string means no class. Without a known class the
    // value is "[]" for a list and "null" otherwise, and with one it is a filled object, wrapped
    // in an array for a list.
    const TClassMeta* m = *aValue.ContentClass ? ClassNamed(QString::fromLatin1(aValue.ContentClass)) : nullptr;
    if (!m) return aValue.List ? "[]" : "null";
    const QByteArray item = FilledJson(*m, 0);
    return aValue.List ? "[" + item + "]" : item;
}

struct TRequestText {
    QByteArray Path;  // from "/datasnap/"
    QByteArray Body;
};

// The request the call layer makes of a route with plain values.
TRequestText RequestOf(const TRestRoute& aRoute) {
    std::vector<TDSRestParameterMetaData> meta;
    // The parameters go in first, in route order, and the return value after them, so that ordinal
    // i below is parameter i of the route.
    for (size_t i = 0; i < aRoute.ParamCount; ++i)
        meta.push_back({aRoute.Params[i].Name, InParameter, DbxTypeOf(aRoute.Params[i].Kind), ""});
    meta.push_back({"", ReturnParameter, DbxTypeOf(aRoute.Result.Kind), ""});
    TDSRestConnection connection;
    // Host and port only fill the front of the URL, which is cut away again at the end.
    connection.SetHost(QStringLiteral("localhost"));
    connection.SetPort(0);
    TDSRestCommand command(&connection);
    command.SetRequestType(QLatin1String(aRoute.Verb));
    command.SetText(QStringLiteral("%1.%2").arg(QLatin1String(aRoute.ServerClass), QLatin1String(aRoute.Method)));
    // The parameters are described here before the loop fetches them by ordinal to set their
    // values.
    command.Prepare(meta.data(), meta.size());
    for (size_t i = 0; i < aRoute.ParamCount; ++i) {
        TDSRestValue& v = command.Parameters().GetParameterByOrdinal(int(i))->Value();
        switch (aRoute.Params[i].Kind) {
        case TRestKind::Int32: v.SetInt32(1); break;
        case TRestKind::Int64: v.SetInt64(1); break;
        case TRestKind::Boolean: v.SetBoolean(false); break;
        case TRestKind::Double: v.SetDouble(2.5); break;
        case TRestKind::DateTime: v.SetAsDateTime(TDateTime::FromDate(2024, 3, 1)); break;
        case TRestKind::String: v.SetWideString(QStringLiteral("a")); break;
        // A JSON parameter gets a filled object of the class the route names, not just any JSON.
        case TRestKind::JSON: v.SetJSONValue(TJSONValue(JsonValueFor(aRoute.Params[i]))); break;
        }
    }
    const QByteArray url = command.RequestUrl();
    // Drops the scheme and host, so the path starts at "/datasnap/", the form in which the server
    // target reads it.
    return {url.mid(url.indexOf("/datasnap/")), command.RequestBody()};
}

// The same in the server target's input form.
QByteArray RequestInput(const TRestRoute& aRoute, bool aReport) {
    const TRequestText request = RequestOf(aRoute);
    const bool post = qstrcmp(aRoute.Verb, "POST") == 0;
    const bool signIn = qstrcmp(aRoute.ServerClass, "TSMAuth") == 0;
    // Bit 1 marks a POST, 4 a route of TSMAuth, 16 a report route. A POST to TSMAuth that is no
    // report gives 1 + 4 = 5.
    const uint8_t flags = uint8_t((post ? 1 : 0) | (signIn ? 4 : 0) | (aReport ? 16 : 0));
    // The flags byte comes first, then the path up to a line feed, then the body, which may be
    // empty.
    return QByteArray(1, char(flags)) + request.Path + '\n' + request.Body;
}

// The same with the route picked by its number: only the path values follow.
QByteArray PickedRouteInput(size_t aIndex, bool aReport) {
    const TRestRoute& route = aReport ? ReportRestRoutes()[aIndex] : RestRoutes()[aIndex];
    const TRequestText request = RequestOf(route);
    // Only the length of this text is used, to cut the class and method off the path; it must
    // therefore be spelled as the call layer spells them.
    const QByteArray prefix = QByteArray("/datasnap/rest/") + route.ServerClass + '/' + route.Method + '/';
    // Bit 32 says that a route number follows instead of a full path. The POST and sign-in bits
    // are left out in this form.
    const uint8_t flags = uint8_t(32 | (aReport ? 16 : 0));
    // The number takes two bytes, high one first: route 40 is 0x00 0x28. It counts within the
    // table that bit 16 selects, so it stands for another route once a table's order changes.
    return QByteArray(1, char(flags)) + char(aIndex >> 8) + char(aIndex & 0xFF) + request.Path.mid(prefix.size()) +
           '\n' + request.Body;
}

QByteArray ReasonOf(int aStatus) {
    switch (aStatus) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 500: return "Internal Server Error";
    default: return "Not Implemented";
    }
}

// The answer as it travels, in the answer target's input form.
QByteArray AnswerInput(uint8_t aLayout, const TServerReply& aReply) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(aReply.Status) + ' ' + ReasonOf(aReply.Status) + "\r\n";
    head += "Content-Type: " + aReply.ContentType + "\r\n";
    // Taken from the body itself, so head and body agree in the seeds and any mismatch comes from
    // the fuzzer's own changes.
    head += "Content-Length: " + QByteArray::number(aReply.Body.size()) + "\r\n";
    if (!aReply.Pragma.isEmpty()) head += "Pragma: " + aReply.Pragma + "\r\n";
    // The layout byte goes before the head. Each header line ends its own line, and the extra line
    // break here makes the blank line that closes the head.
    return QByteArray(1, char(aLayout)) + head + "\r\n" + aReply.Body;
}

// These numbers belong to the answer target's input and do not follow the order of TRestKind; no
// kind gives 6.
uint8_t LayoutOf(TRestKind aKind) {
    switch (aKind) {
    case TRestKind::JSON: return 0;
    case TRestKind::String: return 1;
    case TRestKind::Int64: return 2;
    case TRestKind::Double: return 3;
    case TRestKind::DateTime: return 4;
    case TRestKind::Boolean: return 5;
    case TRestKind::Int32: return 7;
    }
    return 0;
}

// The first value of an answer's "result", when it is an object.
QByteArray FirstResult(const QByteArray& aBody) {
    // The elements point into the parser's memory, so the parser has to outlive them. The body is
    // copied into a padded string because simdjson may read past the end of its input.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    const simdjson::padded_string padded(aBody.constData(), size_t(aBody.size()));
    if (parser.parse(padded).get(root) != simdjson::SUCCESS) return {};
    simdjson::dom::array result;
    if (root["result"].get(result) != simdjson::SUCCESS || result.size() == 0) return {};
    simdjson::dom::element first = result.at(0).value_unsafe();
    // A list result sits one array deeper: {"result":[[{A},{B}]]} gives {A}, just as
    // {"result":[{A}]} does.
    if (first.type() == simdjson::dom::element_type::ARRAY) {
        simdjson::dom::array items = first.get_array().value_unsafe();
        if (items.size() == 0) return {};
        first = items.at(0).value_unsafe();
    }
    // Anything else, such as a number, a text or null, gives an empty array, which ServerSeeds
    // takes as no entity to store.
    if (first.type() != simdjson::dom::element_type::OBJECT) return {};
    return QByteArray::fromStdString(simdjson::minify(first));
}

void ServerSeeds() {
    const std::set<QByteArray> classes = {"TSMAuth",   "TSMSession", "TSMFileExplorer", "TSMMember",
                                          "TSMAccCash", "TSMClub",    "TSMUserX",        "TSMProduct"};
    const QStringList unserved = TVantorService::UnservedMethods();
    int answers = 0;
    for (size_t i = 0; i < RestRouteCount(); ++i) {
        const TRestRoute& r = RestRoutes()[i];
        if (!classes.count(QByteArray(r.ServerClass))) continue;
        const QString name = QStringLiteral("%1.%2").arg(QLatin1String(r.ServerClass), QLatin1String(r.Method));
        if (unserved.contains(name)) continue;
        const QByteArray input = RequestInput(r, false);
        Write("server", name, input);
        // The very bytes written as the server seed are served here, so the answer seed is the
        // real reply to that request.
        const TServerReply reply = Fuzz::ServeInput(input);
        // Keeps answers 0, 4, 8 and so on. The counter moves only for routes that passed both
        // filters above.
        if (answers++ % 4 == 0) Write("answer", name, AnswerInput(LayoutOf(r.Result.Kind), reply));
        // What the server serves of an entity, descriptors and all.
        const QByteArray entity = FirstResult(reply.Body);
        const TClassMeta* m = *r.Result.ContentClass ? ClassNamed(QString::fromLatin1(r.Result.ContentClass)) : nullptr;
        // Only a successful answer with a known class is stored, and only below 6000 bytes, to
        // keep the corpus small. FirstResult gives a single object even for a list route, hence
        // mode 0.
        if (reply.Status == 200 && m && !entity.isEmpty() && entity.size() < 6000)
            Write("entity", QStringLiteral("served-%1").arg(name), EntityInput(0, *m, entity));
    }
    if (ReportRestRouteCount() > 0) Write("server", QStringLiteral("report-first"), RequestInput(ReportRestRoutes()[0], true));
    // A sample of the other routes in the picked form.
    for (size_t i = 0; i < RestRouteCount(); i += 40) {
        const TRestRoute& r = RestRoutes()[i];
        Write("server", QStringLiteral("picked-%1.%2").arg(QLatin1String(r.ServerClass), QLatin1String(r.Method)),
              PickedRouteInput(i, false));
    }
    if (ReportRestRouteCount() > 1) Write("server", QStringLiteral("picked-report"), PickedRouteInput(1, true));

    // The update folder, a path out of it, and requests that must be refused.
    const QByteArray extra[] = {
        QByteArray(1, '\0') + "/Beta.txt\n",
        QByteArray(1, '\0') + "/Freshet.ini\n",
        QByteArray(1, '\0') + "/%2E%2E/outside.txt\n",
        QByteArray(1, '\0') + "/datasnap/rest/TSMNothing/Get/1/\n",
        QByteArray(1, char(8)) + "Basic Zm9vOmJhcg==\n/datasnap/rest/TSMSession/GetThis/\n",
        QByteArray(1, char(1)) + "/datasnap/rest/TSMMember/SaveUpdate/\n{\"_parameters\":[null,true]}",
        QByteArray(1, '\0') + "/datasnap/rest/DSAdmin/GetPlatformName/\n",
    };
    int k = 0;
    for (const QByteArray& input : extra) {
        // k is raised here and only read in the next statement, so a request and its answer share
        // one number.
        Write("server", QStringLiteral("edge-%1").arg(++k), input);
        Write("answer", QStringLiteral("edge-%1").arg(k), AnswerInput(0, Fuzz::ServeInput(input)));
    }
}

// -------------------------------------------------------------- small ones

void ResponseSeeds() {
    TDBJsonSerializer codec(true);
    TSysResponseTest ok(true, 12, nullptr);
    Write("response", QStringLiteral("success"), codec.ToJson(&ok).Text());
    // Built through the setters to give a refusal with its code, message, class and unit filled
    // in.
    TSysResponseTest failed;
    failed.SetSuccess(false);
    failed.SetErrorCode(-1);
    failed.SetMessageX(QStringLiteral("J\u00E1 existe um registo com o mesmo valor (violation of UNIQUE KEY)."));
    failed.SetClassNameX(QStringLiteral("EStoreUniqueError"));
    failed.SetUnitNameX(QStringLiteral("Server.Store"));
    Write("response", QStringLiteral("failure"), codec.ToJson(&failed).Text());
    // Each member has a type other than its own, such as "12" for a number or an array for a text,
    // to reach the codec's conversions.
    Write("response", QStringLiteral("texts-for-numbers"),
          R"({"FSuccess":"True","FId":"12","FErrorCode":"0","FMessageX":null,"FClassNameX":1,"FUnitNameX":[]})");
    Write("response", QStringLiteral("null"), "null");
}

void IniSeeds() {
    const QString path = Fuzz::ScratchDir() + QStringLiteral("/seed.ini");
    // A file left from before would mix its old keys into the seed.
    QFile::remove(path);
    TIniFile ini(path);
    ini.WriteString(QStringLiteral("Connection"), QStringLiteral("Host"), QStringLiteral("api.vantor.invalid"));
    ini.WriteInteger(QStringLiteral("Connection"), QStringLiteral("Port"), 443);
    ini.WriteBool(QStringLiteral("Connection"), QStringLiteral("ConnectedCloud"), true);
    // A line break inside a value, which an ini file cannot hold as it is, so the writer has to
    // deal with it.
    ini.WriteString(QStringLiteral("Utilizador"), QStringLiteral("Nome"), QStringLiteral("Jo\u00E3o\r\nSilva"));
    ini.WriteString(QStringLiteral("Cores"), QStringLiteral("Fundo"), QStringLiteral("0xFF266BA6"));
    QFile f(path);
    // The file is read back while ini still exists, so this counts on each Write call having
    // reached the disk.
    f.open(QIODevice::ReadOnly);
    Write("ini", QStringLiteral("settings"), f.readAll());
    // What the project's writer would hardly produce: a byte order mark, blanks around names and
    // values, a repeated key, a line without "=", an empty key, a section repeated in other case,
    // and hexadecimal numbers, where $1F90 is 8080 and -0x10 is -16.
    Write("ini", QStringLiteral("hand-written"),
          "\xEF\xBB\xBF; comment\r\n  [ QEN_GAT ]  \r\nAddrClientQEN = 127.0.0.1 \r\nPortQEN=$1F90\r\nPortQEN=1\r\n"
          "keyless\r\n=novalue\r\n[Empty]\r\n[qen_gat]\r\nLineEnd=-0x10\r\n");
}

// The series program's files: a byte that picks the file, then its bytes.
void AtSeriesSeeds() {
    // The first byte is 0 for the ini-like series file and 1 for the files made of plain lines.
    Write("atseries", QStringLiteral("series-file"),
          QByteArray(1, '\0') + "\xEF\xBB\xBF[Serie1]\r\nserie=C12026\r\ntipoSerie=N\r\nclasseDoc=SI\r\ntipoDoc=FT\r\n"
                                "numInicialSeq=1\r\ndataInicioPrevUtiliz=01-01-2026\r\nnumCertSWFatur=9999\r\n"
                                "codValidacaoSerie=JFJ3KS2M\r\nestado=A\r\ndataEstado=02-01-2026\r\n"
                                "justificacao=Fim, \"do\" ano\r\n; a comment\r\n[Serie2]\r\nserie=C22026\r\nestado=F\r\n");
    // February has no 31st, so this date has the right shape but no valid value. The next seed
    // puts letters where a number belongs.
    Write("atseries", QStringLiteral("series-file-bad-date"), QByteArray(1, '\0') + "[S]\nserie=X\ndataEstado=31-02-2026\n");
    Write("atseries", QStringLiteral("series-file-bad-number"), QByteArray(1, '\0') + "[S]\nnumInicialSeq=abc\n");
    Write("atseries", QStringLiteral("credentials"), QByteArray(1, '\1') + "509999990/1\r\nportal-secret\r\n");
    // Ends its lines with a bare line feed and has a third line, while the credentials seed has
    // two lines ending in CR LF.
    Write("atseries", QStringLiteral("return-three-lines"), QByteArray(1, '\1') + "2001\nABCD2345\nmais\n");
}

void CsvSeeds() {
    // The first name holds the delimiter inside quotes, and the second has doubled quotes that
    // stand for one each: Rui "Z".
    Write("csv", QStringLiteral("members-comma"),
          "Codigo,Nome,\"Data de nascimento\",Email\r\n1,\"Silva, Ana\",01/02/1990,ana@x.pt\r\n2,\"Rui \"\"Z\"\"\",,\r\n");
    // Here the apostrophe does the quoting and the semicolon separates; the last row has
    // delimiters but no values.
    Write("csv", QStringLiteral("prospects-semicolon-apostrophe"),
          "Nome;Telem\xC3\xB3vel;'Pr\xC3\xB3ximo Contacto'\n'Jo\xC3\xA3o;Maria';912345678;3-4-24\n;;\n");
    // The quoted field runs over a line break, so splitting the file into lines first would break
    // this row.
    Write("csv", QStringLiteral("tab-bom"), "\xEF\xBB\xBFNome\tEmail\r\nA\t\"multi\r\nline\"\r\n");
    // 0xE3 and 0x80 are "ã" and the euro sign in Windows-1252 but are not valid UTF-8 here, so a
    // reader must fall back to that code page to get them.
    Write("csv", QStringLiteral("windows-1252"), "Nome;Valor\r\nJo\xE3o;\x80 5\r\n");
    // UTF-16 with the low byte first: a two-byte mark and six characters make 14 bytes. The length
    // is given because every second byte of the text is zero.
    Write("csv", QStringLiteral("utf16"), QByteArray("\xFF\xFEN\0o\0,\0x\0\r\0\n\0", 14));
    Write("csv", QStringLiteral("no-delimiter"), "Nome\r\nAna\r\n");
    // The quote opened in the second row is never closed before the file ends.
    Write("csv", QStringLiteral("open-quote"), "a,b\r\n\"c,d\r\n");
}

// A frame is compact JSON between the bytes 0x02 and 0x03. The JSON writer escapes control
// characters, so neither byte can turn up inside.
QByteArray FrameOf(const QJsonObject& aJson) {
    return QByteArray("\x02") + QJsonDocument(aJson).toJson(QJsonDocument::Compact) + "\x03";
}

void FrameSeeds() {
    // The device member goes by FUniqueDeveceId here and by FUniqueDeviceId in the door and init
    // frames. The two are different names, and the dictionary carries both.
    const QByteArray card = FrameOf({{QStringLiteral("Caption"), QENCommandName(TQENCommands::QEN_CardReaderRequest)},
                                     {QENMemberName(QStringLiteral("FCardNumber")), QStringLiteral("0012345")},
                                     {QENMemberName(QStringLiteral("FUniqueDeveceId")), QStringLiteral("GAT-1")}});
    // "caption" in lower case, where the other frames write "Caption".
    const QByteArray door = FrameOf({{QStringLiteral("caption"), QENCommandName(TQENCommands::QEN_ForceDoorOpenWithCard)},
                                     {QENMemberName(QStringLiteral("FCardNumber")), QStringLiteral("77")},
                                     {QENMemberName(QStringLiteral("FUniqueDeviceId")), QStringLiteral("R2")},
                                     {QENMemberName(QStringLiteral("FForceAccess")), 1}});
    const QByteArray init = FrameOf({{QStringLiteral("Caption"), QENCommandName(TQENCommands::QEN_InitDeviceRequest)},
                                     {QENMemberName(QStringLiteral("FUniqueDeviceId")), QStringLiteral("G1")},
                                     {QENMemberName(QStringLiteral("FDeviceType")), QStringLiteral("reader")},
                                     {QENMemberName(QStringLiteral("FRemoteLocation")), QStringLiteral("porta")},
                                     {QENMemberName(QStringLiteral("FTcpPort")), 8000}});
    const QByteArray access = FrameOf({{QStringLiteral("Caption"), QENCommandName(TQENCommands::QEN_AccessRequest)},
                                       {QENMemberName(QStringLiteral("FAccessRequestId")), 99}});
    const QByteArray response = TQENCommand::QEN_InitDeviceResponseQEN(QStringLiteral("G1"), true, QStringLiteral("ok")).toUtf8();
    const QByteArray removed = TQENCommand::QEN_RemoveDeviceResponseQEN(true).toUtf8();
    Write("frame", QStringLiteral("card"), QByteArray(1, char(255)) + card);
    Write("frame", QStringLiteral("door-split"), QByteArray(1, '\0') + door + init);
    // Bytes outside any frame come first, and later a frame whose content is a lone brace, so the
    // splitter has to find the good frames around them.
    Write("frame", QStringLiteral("junk-between"), QByteArray(1, '\3') + "junk" + access + "\x02{\x03" + response + removed);
    // A whole frame, then the same one without its last byte, the closing 0x03, as when the rest
    // has not arrived yet.
    Write("frame", QStringLiteral("unclosed-rest"), QByteArray(1, '\1') + card + card.left(card.size() - 1));
}

void UpdateSeeds() {
    const QString path = Fuzz::ScratchDir() + QStringLiteral("/seed-index.ini");
    // As in IniSeeds, the file must start out absent and is read back while the writer still
    // exists.
    QFile::remove(path);
    TIniFile ini(path);
    ini.WriteString(QStringLiteral("Vantor"), QStringLiteral("AppName"), QStringLiteral("Vantor"));
    ini.WriteString(QStringLiteral("Vantor"), QStringLiteral("AppFileName"), QStringLiteral("VantorSetup.exe"));
    ini.WriteString(QStringLiteral("Vantor"), QStringLiteral("AppFilePath"), QStringLiteral("https://updates.vantor.invalid/"));
    ini.WriteString(QStringLiteral("Vantor"), QStringLiteral("AppVersion"), QStringLiteral("4.1.162"));
    // 64 characters, the length of a SHA-256 written in hexadecimal.
    ini.WriteString(QStringLiteral("Vantor"), QStringLiteral("AppFileSHA256"), QString(64, u'a'));
    ini.WriteString(QStringLiteral("Doorwell"), QStringLiteral("AppVersion"), QStringLiteral("1.0"));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray index = f.readAll();
    // The first line is a version, the second a name, and the index follows. The index has 4.1.162
    // for Vantor against 4.1.161 here, while the next seed has the same 1.0 on both sides.
    Write("update", QStringLiteral("newer"), "4.1.161\nVantor\n" + index);
    Write("update", QStringLiteral("two-parts"), "1.0\nDoorwell\n" + index);
    // ACME-1 is also the beginning of ACME-10, so a search by plain text would take one for the
    // other.
    Write("update", QStringLiteral("beta-list"), "4.1.161\nACME-1\nEnabled=True\r\nACME-1, ACME-10\r\n");
}

// ---------------------------------------------------------- dictionaries

QString gDictOut;

// Writes libFuzzer's dictionary format: one quoted word a line, with "#" for remarks. The set has
// sorted the words and dropped repeats, so equal words give an equal file on each run.
void WriteDictionary(const char* aTarget, const std::set<QByteArray>& aWords) {
    QByteArray text = "# Written by fuzz_seeds: the keys, markers and names its target's input uses.\n";
    for (const QByteArray& word : aWords) {
        if (word.isEmpty()) continue;
        text += '"';
        for (const char c : word) {
            // Where char is signed, a byte such as 0xEF is negative and would come out wrong in
            // hexadecimal; the cast keeps it in 0 to 255.
            const auto b = static_cast<unsigned char>(c);
            if (b == '"' || b == '\\')
                text += '\\' + QByteArray(1, c);
            else if (b < 0x20 || b >= 0x7F)
                text += "\\x" + QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
            else
                text += c;
        }
        text += "\"\n";
    }
    QDir().mkpath(gDictOut);
    QFile f(gDictOut + u'/' + QLatin1String(aTarget) + QStringLiteral(".dict"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

void Dictionaries() {
    // The words keep their own JSON quotes and, for members, the colon, so one insertion by the
    // fuzzer gives a complete token.
    std::set<QByteArray> json = {"$type", "$id", "$ref", "$proxy", "$lazyblob", "key", "class", "member",
                                 "true", "false", "null", "\"2024-03-01 14:05:09.120\"", "\"12:30\"", "\"\"",
                                 "\\u0000", "\\uD83D\\uDE00", "1e308", "-9223372036854775808", "4294967296"};
    for (const TClassMeta* m : Fuzz::EntityClasses()) {
        // Class and member names come from the metadata, so the dictionary follows the schema when
        // the seeds are written again.
        json.insert('"' + m->QualifiedName().toLatin1() + '"');
        m->ForEachField([&](const TFieldMeta& f) { json.insert('"' + QByteArray(f.Name) + "\":"); });
    }
    WriteDictionary("entity", json);
    // 2147483648 and -2147483649 lie just outside the 32-bit range on either side.
    WriteDictionary("response", {"\"FSuccess\":", "\"FId\":", "\"FErrorCode\":", "\"FMessageX\":",
                                 "\"FClassNameX\":", "\"FUnitNameX\":", "\"FDone\":", "\"FKind\":", "true",
                                 "false", "\"True\"", "null", "2147483648", "-2147483649"});
    WriteDictionary("answer", {"HTTP/1.1 ", "HTTP/1.0 ", "HTTP/2 ", "100 Continue", "200 OK", "202", "204", "302",
                               "401", "403 Forbidden", "500", "503 Service Unavailable", "Content-Type: ",
                               "application/json", ";charset=", "charset=\"utf-8\"", "windows-1252", "UTF-16",
                               "Pragma: ", "dssession=", ",", "\r\n\r\n", "{\"result\":[", "\"error\":",
                               "\"SessionExpired\":", "\"True\"", "1.5e3", "\"2024-03-01 14:05\""});
    WriteDictionary("ini", {"[", "]", "=", ";", "\r\n", "\xEF\xBB\xBF", "0x", "-0x", "$", "-0x80000000",
                            "0xFFFFFFFF", "2147483648", "[Fuzz]", "Key="});
    WriteDictionary("atseries", {"[", "]", "=", ";", "#", "\r\n", "\xEF\xBB\xBF", "serie=", "tipoDoc=", "numInicialSeq=",
                                 "dataInicioPrevUtiliz=", "seqUltimoDocEmitido=", "numCertSWFatur=", "codValidacaoSerie=",
                                 "estado=", "dataEstado=", "31-12-2026", "29-02-2025", "0", "2147483648", "2001"});
    WriteDictionary("csv", {",", ";", "\t", "\"", "'", "\"\"", "''", "\r\n", "\r", "\n", "\xEF\xBB\xBF",
                            "\xFF\xFE", "\xFE\xFF", "\xC3\xA3", "\x80"});
    std::set<QByteArray> frame = {"\x02", "\x03", "\"Caption\":", "\"caption\":", "true", "null"};
    // Goes through the commands by ordinal, which needs their values to run from 0 to
    // QENCommandCount - 1 without a gap.
    for (int i = 0; i < QENCommandCount; ++i) frame.insert('"' + QENCommandName(TQENCommands(i)).toLatin1() + '"');
    // These members are listed by hand, so a new one has to be added here; QENMemberName turns
    // each into the name used in a frame.
    for (const char* field : {"FUniqueDeviceId", "FUniqueDeveceId", "FCardNumber", "FDoor", "FForceAccess",
                              "FDeviceType", "FRemoteLocation", "FTcpPort", "FSuccessful", "FResulttext",
                              "FResult", "FParameters", "FAccessRequestId"})
        frame.insert('"' + QENMemberName(QLatin1String(field)).toLatin1() + "\":");
    WriteDictionary("frame", frame);
    WriteDictionary("update", {"[", "]", "=", "\n", "AppName=", "AppFileName=", "AppFilePath=", "AppVersion=",
                               "AppFileSHA256=", "MaxServerVersion=", "MinServerVersion=", "Enabled=True", ".",
                               "..", "/", "\\", "4.1.161", "999999999999999999", "\xEF\xBB\xBF", "\xFF\xFE"});
    std::set<QByteArray> server = {"/datasnap/rest/", "_parameters", "%2E", "%2F", "%22", "..", "/", "?",
                                   "/Beta.txt", "/Freshet.ini", "outside.txt", "Basic ", "null", "[]", "{}", "True", "False"};
    // Class and method go in as separate words, each with its slash, so the fuzzer can join a
    // method to a class that does not have it.
    for (size_t i = 0; i < RestRouteCount(); ++i) {
        server.insert(RestRoutes()[i].ServerClass + QByteArray("/"));
        server.insert(RestRoutes()[i].Method + QByteArray("/"));
    }
    for (const TClassMeta* m : Fuzz::EntityClasses()) server.insert("{\"$type\":\"" + m->QualifiedName().toLatin1() + '"');
    WriteDictionary("server", server);
    // This target gets a dictionary only; none of the functions above writes inputs for it.
    WriteDictionary("httphead", {"Transfer-Encoding: ", "chunked", "identity", "Content-Length: ", "\r\n", "\r\n\r\n", ";",
                                 "0\r\n\r\n", "0x", "+", "HTTP/1.1", "HTTP/1.0", "/datasnap/rest/", "/arquivo/", "%22", "%20",
                                 "PT50", "Connection: close", "Expect: 100-continue", "Pragma: dssession=", "Authorization: Basic ",
                                 "FFFFFFFFFFFFFFFF", "0004000400", "509999990"});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds <corpus folder> <dictionary folder>\n");
        return 2;
    }
    // Both folders are read before PrepareProcess, because QGuiApplication may remove the options
    // it knows from argv and change argc.
    gOut = QString::fromLocal8Bit(argv[1]);
    gDictOut = QString::fromLocal8Bit(argv[2]);
    Fuzz::PrepareProcess(&argc, &argv);
    EntitySeeds();
    ServerSeeds();
    ResponseSeeds();
    IniSeeds();
    AtSeriesSeeds();
    CsvSeeds();
    FrameSeeds();
    UpdateSeeds();
    Dictionaries();
    // Counts the inputs stored by Write; the dictionaries are not included.
    std::printf("%d seed inputs written to %s\n", gWritten, qPrintable(gOut));
    return 0;
}
