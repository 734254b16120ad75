/*
 * Runs a described operation as one server call and turns the answer into the result form its
 * description asks for. ExecuteDBClientOp first has CheckedRoute match the operation, its values
 * and the server route, then takes the cached proxy description, opens a connection, converts the
 * arguments, executes and decodes. The order matters: a mismatch is raised before a connection is
 * opened, and decoding ends before the command and connection are released. The connection factory
 * and the proxy method cache are shared by the whole process, each behind its own mutex. The
 * remaining functions check descriptions, rewrite JSON as ASCII text and read or set a record's Id
 * through its metadata.
 */
#include "DB.Client.Engine.h"

#include "DB.Meta.h"
#include "Rest.Connection.h"
#include "Rest.Proxy.Call.h"
#include "Rest.Routes.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"

#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <deque>
#include <limits>
#include <map>
#include <string>

namespace {

// ------------------------------------------------------------- factory --

QMutex gFactoryMutex;
// Read and written under gFactoryMutex. While it is empty, NewDBConnection goes to the session.
TDBConnectionFactory gFactory;

// ------------------------------------------------------ proxy methods --

// What the generated proxy writes for a kind: the type code and type name on
// the wire. Must stay the generator's table, or the bytes would differ.
struct TWireKind {
    int Code;
    const char* TypeName;
};

TWireKind WireKind(TRestKind aKind) {
    switch (aKind) {
    case TRestKind::Int32: return {6, "Integer"};
    case TRestKind::Int64: return {18, "Int64"};
    case TRestKind::Boolean: return {4, "Boolean"};
    case TRestKind::Double: return {7, "Double"};
    case TRestKind::DateTime: return {11, "TDateTime"};
    case TRestKind::String: return {26, "string"};
    case TRestKind::JSON: return {37, "TJSONValue"};
    }
    return {0, ""};
}

// The proxy description of one route, made on its first use and kept for the
// process: the same constants a generated proxy method carries.
struct TCachedMethod {
    // Method holds raw pointers into Text and Meta, so neither may change once Method is filled,
    // and the struct must not be moved or copied. The cache keeps it behind a unique_ptr for that
    // reason.
    std::string Text;
    std::vector<TDSRestParameterMetaData> Meta;
    TProxyMethod Method{};
};

// The key is the route's address, not its text, so routes must stay at a fixed address. Entries
// are not removed, which keeps the returned reference valid after the lock is released. The lock
// also covers the building, so two threads cannot make the same entry twice.
const TProxyMethod& ProxyMethodOf(const TRestRoute& aRoute) {
    static QMutex mutex;
    static std::map<const TRestRoute*, std::unique_ptr<TCachedMethod>> cache;
    QMutexLocker lock(&mutex);
    auto it = cache.find(&aRoute);
    if (it != cache.end()) return it->second->Method;
    auto made = std::make_unique<TCachedMethod>();
    const bool post = std::string_view(aRoute.Verb) == "POST";
    // A POST route has its method name in quotes: class TSMEmail with method SaveUpdate gives
    // TSMEmail."SaveUpdate" under POST and TSMEmail.SaveUpdate under another verb.
    made->Text = std::string(aRoute.ServerClass) + "." + (post ? "\"" : "") + aRoute.Method + (post ? "\"" : "");
    for (std::size_t i = 0; i < aRoute.ParamCount; ++i) {
        const TWireKind k = WireKind(aRoute.Params[i].Kind);
        made->Meta.push_back({aRoute.Params[i].Name, 1, k.Code, k.TypeName});
    }
    const TWireKind r = WireKind(aRoute.Result.Kind);
    // The result is described last, after the parameters and without a name, so a route with two
    // parameters has three entries in Meta.
    made->Meta.push_back({"", 4, r.Code, r.TypeName});
    // Taken only now that Text and Meta are complete; a later push_back could move the array and
    // leave Method pointing at freed memory.
    made->Method = TProxyMethod{aRoute.Verb, made->Text.c_str(), made->Meta.data(), made->Meta.size()};
    // Bound before the move below empties made. The move passes on the pointer, not the struct, so
    // the reference still holds.
    const TProxyMethod& method = made->Method;
    cache.emplace(&aRoute, std::move(made));
    return method;
}

// ----------------------------------------------------------- checking --

const char* ArgKindName(TDBArgKind aKind) {
    switch (aKind) {
    case TDBArgKind::Int32: return "Int32";
    case TDBArgKind::Int64: return "Int64";
    case TDBArgKind::Boolean: return "Boolean";
    case TDBArgKind::Double: return "Double";
    case TDBArgKind::DateTime: return "DateTime";
    case TDBArgKind::String: return "String";
    case TDBArgKind::Object: return "Object";
    case TDBArgKind::List: return "List";
    }
    return "?";
}

// Objects and lists travel alike as JSON, so the route check cannot tell one from the other;
// ValueFits does that on the value itself.
TRestKind RouteKindOf(TDBArgKind aKind) {
    switch (aKind) {
    case TDBArgKind::Int32: return TRestKind::Int32;
    case TDBArgKind::Int64: return TRestKind::Int64;
    case TDBArgKind::Boolean: return TRestKind::Boolean;
    case TDBArgKind::Double: return TRestKind::Double;
    case TDBArgKind::DateTime: return TRestKind::DateTime;
    case TDBArgKind::String: return TRestKind::String;
    case TDBArgKind::Object:
    case TDBArgKind::List: return TRestKind::JSON;
    }
    return TRestKind::JSON;
}

// The kind of a constant that Sends puts on the wire; nothing (monostate) is
// a none object.
TRestKind RouteKindOf(const TDBClientValue& aValue) {
    // The numbers are positions in TDBClientValue: 0 is monostate, 7 an object and 8 a list, and
    // these three go to JSON. Reordering the variant without changing this switch would give
    // constants the wrong kind.
    switch (aValue.index()) {
    case 1: return TRestKind::Int32;
    case 2: return TRestKind::Int64;
    case 3: return TRestKind::Boolean;
    case 4: return TRestKind::Double;
    case 5: return TRestKind::DateTime;
    case 6: return TRestKind::String;
    default: return TRestKind::JSON;
    }
}

// The held type must match exactly, apart from the widening to Int64 and monostate, which stands
// for a none object or list. A null object or list pointer also fits, since only the type is
// looked at.
bool ValueFits(const TDBClientValue& aValue, TDBArgKind aKind) {
    switch (aKind) {
    case TDBArgKind::Int32: return std::holds_alternative<qint32>(aValue);
    // A 32-bit value widens without loss.
    case TDBArgKind::Int64: return std::holds_alternative<qint64>(aValue) || std::holds_alternative<qint32>(aValue);
    case TDBArgKind::Boolean: return std::holds_alternative<bool>(aValue);
    case TDBArgKind::Double: return std::holds_alternative<double>(aValue);
    case TDBArgKind::DateTime: return std::holds_alternative<TDateTime>(aValue);
    case TDBArgKind::String: return std::holds_alternative<QString>(aValue);
    case TDBArgKind::Object:
        return std::holds_alternative<const TDBObject*>(aValue) || std::holds_alternative<std::monostate>(aValue);
    case TDBArgKind::List:
        return std::holds_alternative<const TDBListBase*>(aValue) || std::holds_alternative<std::monostate>(aValue);
    }
    return false;
}

QString Where(const char* aServerClass, const char* aMethod) {
    return QStringLiteral("%1.%2").arg(QLatin1String(aServerClass), QLatin1String(aMethod));
}

// A scalar is matched only as "not JSON": an operation expecting a number passes against a String
// route. The mismatch would then show in CallScalar, where std::get throws for another type.
bool ResultFits(TDBResultKind aKind, TRestKind aRouteResult) {
    switch (aKind) {
    case TDBResultKind::None: return true;
    case TDBResultKind::Scalar: return aRouteResult != TRestKind::JSON;
    default: return aRouteResult == TRestKind::JSON;
    }
}

// One server parameter as the call fills it: the operation's argument (with
// its declared kind and encoding) or a constant.
struct TSlot {
    // Points into the caller's values or the operation's Sends, without a copy, so both must
    // outlive the slots.
    const TDBClientValue* Value;
    TRestKind Kind;
    bool Encoded;
    bool IsList;
};

// The route of the operation, checked against its description and the
// values; raises EArgumentError before anything is sent.
const TRestRoute& CheckedRoute(const TDBClientClass& aClass, const TDBClientOp& aOp,
                               const std::vector<TDBClientValue>& aArgs, std::vector<TSlot>& aSlots) {
    const char* serverClass = aOp.ServerClass ? aOp.ServerClass : aClass.ServerClass;
    const char* method = aOp.ServerMethod ? aOp.ServerMethod : aOp.Name;
    const QString where = Where(serverClass, method);
    const TRestRoute* route = FindRestRoute(serverClass, method);
    if (!route)
        throw EArgumentError(QStringLiteral("O método %1 não existe no servidor (operação %2.%3).")
                                 .arg(where, QLatin1String(aClass.Name), QLatin1String(aOp.Name)));
    // Must come before the slots are made: it proves there are as many values as parameters, which
    // the indexing of Params below relies on.
    CheckDBClientArgs(aClass, aOp, aArgs);

    aSlots.clear();
    if (aOp.Sends.empty()) {
        for (std::size_t i = 0; i < aArgs.size(); ++i) {
            const TDBClientParam& p = aOp.Params[i];
            aSlots.push_back({&aArgs[i], RouteKindOf(p.Kind), p.Encoded, p.Kind == TDBArgKind::List});
        }
    } else {
        // Sends may reorder, repeat or leave out arguments. With two arguments, A(1),
        // C(qint32(0)), A(0) makes three slots: the second argument, the constant 0 and the first
        // argument. The route must then have three parameters.
        for (const TDBClientSend& s : aOp.Sends) {
            if (s.Arg >= 0) {
                if (std::size_t(s.Arg) >= aArgs.size())
                    throw EArgumentError(QStringLiteral("A operação %1.%2 envia um argumento que não tem.")
                                             .arg(QLatin1String(aClass.Name), QLatin1String(aOp.Name)));
                const TDBClientParam& p = aOp.Params[std::size_t(s.Arg)];
                aSlots.push_back({&aArgs[std::size_t(s.Arg)], RouteKindOf(p.Kind), p.Encoded, p.Kind == TDBArgKind::List});
            } else {
                // A constant takes its kind from the type it holds, with no widening: a qint32
                // constant does not fit an Int64 parameter, while a qint32 value given for an
                // argument declared Int64 does.
                aSlots.push_back({&s.Constant, RouteKindOf(s.Constant), false,
                                  std::holds_alternative<const TDBListBase*>(s.Constant)});
            }
        }
    }
    // Equal counts are settled first, and the loop stops as soon as fits is false, so
    // route->Params is not read past its end.
    bool fits = aSlots.size() == route->ParamCount && ResultFits(aOp.Result, route->Result.Kind);
    for (std::size_t i = 0; fits && i < aSlots.size(); ++i) fits = aSlots[i].Kind == route->Params[i].Kind;
    if (!fits)
        throw EArgumentError(QStringLiteral("A operação %1.%2 não corresponde ao método %3 do servidor.")
                                 .arg(QLatin1String(aClass.Name), QLatin1String(aOp.Name), where));
    // Decode dereferences ResultClass for these four kinds. The two response kinds have a fixed
    // class and need none.
    const bool objectResult = aOp.Result == TDBResultKind::Object || aOp.Result == TDBResultKind::CallerObject ||
                              aOp.Result == TDBResultKind::List || aOp.Result == TDBResultKind::CallerList;
    if (objectResult && !aOp.ResultClass)
        throw EArgumentError(QStringLiteral("A operação %1.%2 não diz a classe do resultado.")
                                 .arg(QLatin1String(aClass.Name), QLatin1String(aOp.Name)));
    return *route;
}

// The getter follows the route's kind, so the variant holds what the server method declares.
// CheckedRoute has already refused a JSON route for a scalar result.
TDBClientValue ScalarOf(const TDSRestValue& aValue, TRestKind aKind) {
    switch (aKind) {
    case TRestKind::Int32: return aValue.GetInt32();
    case TRestKind::Int64: return aValue.GetInt64();
    case TRestKind::Boolean: return aValue.GetBoolean();
    case TRestKind::Double: return aValue.GetDouble();
    case TRestKind::DateTime: return aValue.AsDateTime();
    case TRestKind::String: return aValue.GetWideString();
    case TRestKind::JSON: break;
    }
    return {};
}

// The answer decoded as the operation's result kind, while the connection
// still holds it.
void Decode(TDBClient& aClient, const TDBClientOp& aOp, const TRestRoute& aRoute, const TDSRestValue& aValue,
            TDBClientResult& aResult, std::unique_ptr<TDBListBase> aList) {
    // None and Scalar leave here, before the answer is asked for a JSON value.
    switch (aOp.Result) {
    case TDBResultKind::None: return;
    case TDBResultKind::Scalar: aResult.Scalar = ScalarOf(aValue, aRoute.Result.Kind); return;
    default: break;
    }
    const TJSONValue json = aValue.GetJSONValue();
    switch (aOp.Result) {
    case TDBResultKind::Object:
        aResult.Object = aClient.Serializer()->FromJson(json, *aOp.ResultClass);
        return;
    case TDBResultKind::CallerObject: {
        // Kept in a variable because Serializer() makes a new serializer at each call; TakeObjects
        // has to be asked of the one that decoded.
        TDBJsonSerializer* s = aClient.Serializer();
        aResult.Object = s->FromJson(json, *aOp.ResultClass, false);
        aResult.Arena = s->TakeObjects();
        return;
    }
    case TDBResultKind::List:
    case TDBResultKind::CallerList: {
        const bool caller = aOp.Result == TDBResultKind::CallerList;
        TDBJsonSerializer* s = aClient.Serializer();
        // Typed calls pass in a TDBList of their item type, which their later static_cast depends
        // on. A call without a list gets a plain TDBListBase.
        if (!aList) aList = std::make_unique<TDBListBase>();
        // Set before decoding, as it decides who keeps the items: the serializer for List, or the
        // arena taken below for CallerList.
        s->Deserializer().SetOwnsObjects(!caller);
        // JSON null answers none; an empty array an empty list.
        if (s->Deserializer().DecodeList(json, *aOp.ResultClass, *aList)) aResult.List = std::move(aList);
        if (caller) aResult.Arena = s->TakeObjects();
        return;
    }
    case TDBResultKind::Response:
        aResult.Response = TDBJsonSerializer::ReadResponseTest(json);
        return;
    case TDBResultKind::ResponseIntf: {
        TDBJsonSerializer* s = aClient.Serializer();
        TDBObject* object = s->FromJson(json, TSysResponseTest::StaticMeta, false);
        // A JSON null leaves ResponseIntf empty, so the caller has to test the pointer.
        if (!object) return;
        auto* record = dynamic_cast<TSysResponseTest*>(object);
        if (!record) throw EDBJsonError(QStringLiteral("A resposta não é um registo de resposta."));
        // The interface keeps everything decoded with the record alive.
        auto arena = std::make_shared<TObjectArena>(s->TakeObjects());
        // This shared_ptr counts references on the arena but points at the record inside it. The
        // record and whatever was decoded with it go when the last copy goes.
        aResult.ResponseIntf = std::shared_ptr<ISysResponseTest>(arena, record);
        return;
    }
    default: return;
    }
}

}  // namespace

// ----------------------------------------------------------------- API --

const TDBClientOp* TDBClientClass::FindOp(const QString& aName) const {
    // Null entries are skipped, and a name present in both lists gives the one from Ops.
    for (const auto* ops : {&Ops, &Composite})
        for (const TDBClientOp* op : *ops)
            if (op && aName == QLatin1String(op->Name)) return op;
    return nullptr;
}

void CheckDBClientArgs(const TDBClientClass& aClass, const TDBClientOp& aOp, const std::vector<TDBClientValue>& aArgs) {
    // The count is compared first because the loop below uses the same index for values and
    // parameters.
    if (aArgs.size() != aOp.Params.size())
        throw EArgumentError(QStringLiteral("A operação %1.%2 recebeu %3 valores em vez de %4.")
                                 .arg(QLatin1String(aClass.Name), QLatin1String(aOp.Name))
                                 .arg(aArgs.size())
                                 .arg(aOp.Params.size()));
    for (std::size_t i = 0; i < aArgs.size(); ++i)
        if (!ValueFits(aArgs[i], aOp.Params[i].Kind))
            throw EArgumentError(QStringLiteral("A operação %1.%2: o valor do parâmetro %3 não é do tipo %4.")
                                     .arg(QLatin1String(aClass.Name), QLatin1String(aOp.Name),
                                          QLatin1String(aOp.Params[i].Name), QLatin1String(ArgKindName(aOp.Params[i].Kind))));
}

namespace {

void AppendUnicodeEscape(QString& aOut, char16_t aUnit) {
    static const char kHex[] = "0123456789ABCDEF";
    aOut += QLatin1String("\\u");
    for (int shift = 12; shift >= 0; shift -= 4) aOut += QLatin1Char(kHex[(aUnit >> shift) & 0xF]);
}

}  // namespace

// Walks the text once, with inString telling whether blanks count. They are dropped between tokens
// and kept inside strings, so { "a b": 1 } becomes {"a b":1}.
QString DBAsciiJsonText(const QByteArray& aUtf8Json) {
    const QString text = QString::fromUtf8(aUtf8Json);
    QString out;
    out.reserve(text.size());
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (!inString) {
            if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') continue;
            if (c == u'"') inString = true;
            if (c < 32 || c > 127) AppendUnicodeEscape(out, c);
            else out += QChar(c);
            continue;
        }
        // A backslash is consumed together with what follows it. Otherwise the quote in \" would
        // end the string early and later blanks would be lost.
        if (c == u'\\' && i + 1 < text.size()) {
            const char16_t next = text.at(i + 1).unicode();
            // The bound makes sure that four characters follow the u before they are read.
            if (next == u'u' && i + 5 < text.size()) {
                // One spelling for every escape: upper-case hex.
                out += QLatin1String("\\u");
                for (qsizetype k = i + 2; k < i + 6; ++k) out += text.at(k).toUpper();
                i += 5;
            } else {
                out += QChar(c);
                out += QChar(next);
                ++i;
            }
            continue;
        }
        // Escaped quotes were handled above, so a quote that gets here closes the string.
        if (c == u'"') inString = false;
        if (c < 32 || c > 127) AppendUnicodeEscape(out, c);
        else out += QChar(c);
    }
    return out;
}

void ThrowDBClientArgClass(const char* aExpected) {
    throw EArgumentError(QStringLiteral("Foi dado um objeto que não é da classe %1.").arg(QLatin1String(aExpected)));
}

void SetDBConnectionFactory(TDBConnectionFactory aFactory) {
    QMutexLocker lock(&gFactoryMutex);
    gFactory = std::move(aFactory);
}

std::unique_ptr<TRestConnection> NewDBConnection(int aTimeoutMs) {
    TDBConnectionFactory factory;
    {
        // Only the copy is made under the lock. The factory runs after it is released, so a slow
        // one does not hold up other threads, and one that calls SetDBConnectionFactory does not
        // deadlock.
        QMutexLocker lock(&gFactoryMutex);
        factory = gFactory;
    }
    if (factory) return factory(aTimeoutMs);
    return TSysConnection::GetInstance().RestInitialize(aTimeoutMs);
}

TDBClientResult ExecuteDBClientOp(TDBClient& aClient, const TDBClientClass& aClass, const TDBClientOp& aOp,
                                  const std::vector<TDBClientValue>& aArgs, std::unique_ptr<TDBListBase> aList) {
    std::vector<TSlot> callSlots;
    const TRestRoute& route = CheckedRoute(aClass, aOp, aArgs, callSlots);
    const TProxyMethod& method = ProxyMethodOf(route);

    std::unique_ptr<TRestConnection> connection = NewDBConnection(aOp.TimeoutMs);
    if (!connection || !connection->DSRestConnection1())
        throw ESysError(QStringLiteral("Não foi possível abrir a ligação ao servidor."));

    // The texts and JSON values the arguments refer to, alive for the call.
    std::deque<QString> texts;
    // A deque keeps references to its elements valid while more are added at the end. A vector
    // could move them and break arguments already made from earlier texts or values.
    std::deque<TJSONValue> jsons;
    std::vector<TProxyArg> args;
    args.reserve(callSlots.size());
    for (const TSlot& slot : callSlots) {
        const TDBClientValue& v = *slot.Value;
        switch (slot.Kind) {
        case TRestKind::Int32: args.emplace_back(std::get<qint32>(v)); break;
        case TRestKind::Int64:
            // ValueFits lets a qint32 through for an Int64 parameter, so it is widened here;
            // std::get<qint64> alone would throw for it.
            args.emplace_back(std::holds_alternative<qint32>(v) ? qint64(std::get<qint32>(v)) : std::get<qint64>(v));
            break;
        case TRestKind::Boolean: args.emplace_back(std::get<bool>(v)); break;
        case TRestKind::Double: args.emplace_back(std::get<double>(v)); break;
        case TRestKind::DateTime: args.emplace_back(std::get<TDateTime>(v)); break;
        case TRestKind::String:
            texts.push_back(slot.Encoded ? TDBClient::EncodeStringParameter(std::get<QString>(v)) : std::get<QString>(v));
            args.emplace_back(texts.back());
            break;
        case TRestKind::JSON: {
            // A new serializer per argument, kept by the data client.
            TDBJsonSerializer* s = aClient.Serializer();
            // A null list pointer fails this test and the object test after it, and is sent like
            // monostate, as a none object.
            if (const auto* list = std::get_if<const TDBListBase*>(&v); list && *list)
                jsons.push_back(s->ToJson(**list));
            else if (const auto* object = std::get_if<const TDBObject*>(&v))
                jsons.push_back(s->ToJson(*object));
            else
                jsons.push_back(s->ToJson(static_cast<const TDBObject*>(nullptr)));
            args.emplace_back(jsons.back());
            break;
        }
        }
    }

    // Made after the connection, so it goes before it.
    std::unique_ptr<TDSRestCommand> command;
    // The answer is a reference to a value it does not own, so it is decoded while command and
    // connection are still in scope. What leaves this function is the decoded result.
    const TDSRestValue& answer = ProxyExecute(connection->DSRestConnection1(), command, method, args.data(), args.size());
    TDBClientResult result;
    Decode(aClient, aOp, route, answer, result, std::move(aList));
    return result;
}

// Works without a connection. CheckedRoute compares kinds and counts, not contents, so zeros,
// empty texts and monostate are enough to test a description.
void CheckDBClientOp(const TDBClientClass& aClass, const TDBClientOp& aOp) {
    // Values of the declared kinds stand in for the arguments.
    std::vector<TDBClientValue> values;
    for (const TDBClientParam& p : aOp.Params) {
        switch (p.Kind) {
        case TDBArgKind::Int32: values.emplace_back(qint32(0)); break;
        case TDBArgKind::Int64: values.emplace_back(qint64(0)); break;
        case TDBArgKind::Boolean: values.emplace_back(false); break;
        case TDBArgKind::Double: values.emplace_back(0.0); break;
        case TDBArgKind::DateTime: values.emplace_back(TDateTime()); break;
        case TDBArgKind::String: values.emplace_back(QString()); break;
        case TDBArgKind::Object:
        case TDBArgKind::List: values.emplace_back(std::monostate()); break;
        }
    }
    std::vector<TSlot> callSlots;
    CheckedRoute(aClass, aOp, values, callSlots);
}

qint64 DBObjectId(const TDBObject* aObject) {
    if (!aObject) return 0;
    const TClassMeta& meta = aObject->ClassMeta();
    const TFieldMeta* field = meta.KeyField();
    // Without a declared key field, the field named FId serves as the Id. SetDBObjectId looks it
    // up the same way, so an Id is read and written by one rule, as DeleteViewAs needs when it
    // copies one from a view record to an entity.
    if (!field) field = meta.FindField("FId");
    if (!field)
        throw EArgumentError(QStringLiteral("A classe %1 não tem Id.").arg(meta.ClassName()));
    switch (field->Kind) {
    case TFieldKind::Int32: return field->Ref<qint32>(aObject);
    case TFieldKind::Int64: return field->Ref<qint64>(aObject);
    case TFieldKind::NInt32: return field->Ref<TNullable<qint32>>(aObject).ValueOrDefault();
    case TFieldKind::NInt64: return field->Ref<TNullable<qint64>>(aObject).ValueOrDefault();
    default: break;
    }
    throw EArgumentError(QStringLiteral("O Id da classe %1 não é um número inteiro.").arg(meta.ClassName()));
}

void SetDBObjectId(TDBObject& aObject, qint64 aId) {
    const TClassMeta& meta = aObject.ClassMeta();
    const TFieldMeta* field = meta.KeyField();
    if (!field) field = meta.FindField("FId");
    if (!field)
        throw EArgumentError(QStringLiteral("A classe %1 não tem Id.").arg(meta.ClassName()));
    const bool narrow = field->Kind == TFieldKind::Int32 || field->Kind == TFieldKind::NInt32;
    // Tested before anything is written, so the object is unchanged on failure. An Id of
    // 3000000000 for a 32-bit field raises ERangeError; the cast below would otherwise turn it
    // into -1294967296 and name another record.
    if (narrow && (aId < std::numeric_limits<qint32>::min() || aId > std::numeric_limits<qint32>::max()))
        throw ERangeError(QStringLiteral("O Id %1 não cabe na classe %2.").arg(aId).arg(meta.ClassName()));
    switch (field->Kind) {
    case TFieldKind::Int32: field->Int32(&aObject) = qint32(aId); return;
    case TFieldKind::Int64: field->Int64(&aObject) = aId; return;
    case TFieldKind::NInt32: field->NInt32(&aObject) = qint32(aId); return;
    case TFieldKind::NInt64: field->NInt64(&aObject) = aId; return;
    default: break;
    }
    throw EArgumentError(QStringLiteral("O Id da classe %1 não é um número inteiro.").arg(meta.ClassName()));
}
