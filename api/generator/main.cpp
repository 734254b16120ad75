// vantor_apigen: reads the method catalogue (one JSON file per server class)
// and writes the typed proxy classes and the routing table of the stand-in
// server. Any row that breaks a rule stops the build with a message naming the
// file, the class and the method.
//
//   vantor_apigen --out <dir> [--model-classes <file> [--unknown-classes-warn]] [--proxies-only [--report-routes]]
//                 [--plain-proxies] <catalogue.json>...
//
// --plain-proxies leaves out the request-filter argument and the cached twins
// (the report server's proxies have neither).

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

struct TKind {
    const char* Word;       // catalogue word
    int Code;               // type code on the wire
    const char* TypeName;   // type name on the wire
    const char* InType;     // C++ type of an input
    const char* OutType;    // C++ type of a result
    const char* Setter;
    const char* Getter;
    const char* RouteKind;
};

const TKind kKinds[] = {
    {"Int32", 6, "Integer", "qint32", "qint32", "SetInt32", "GetInt32", "Int32"},
    {"Int64", 18, "Int64", "qint64", "qint64", "SetInt64", "GetInt64", "Int64"},
    {"Boolean", 4, "Boolean", "bool", "bool", "SetBoolean", "GetBoolean", "Boolean"},
    {"Double", 7, "Double", "double", "double", "SetDouble", "GetDouble", "Double"},
    {"DateTime", 11, "TDateTime", "TDateTime", "TDateTime", "SetAsDateTime", "AsDateTime", "DateTime"},
    {"String", 26, "string", "const QString&", "QString", "SetWideString", "GetWideString", "String"},
    {"JSON", 37, "TJSONValue", "const TJSONValue&", "TJSONValue", "SetJSONValue", "GetJSONValue", "JSON"},
};

const TKind* FindKind(const QString& aWord) {
    for (const TKind& k : kKinds)
        if (aWord == QLatin1String(k.Word)) return &k;
    return nullptr;
}

struct TContent {
    QString Shape;  // "one", "list" or empty
    QString Class;
    QString Unit;
    // The type argument of a generic content class (a page of rows, a
    // response holding data): its shape, class and unit.
    QString OfShape;
    QString OfClass;
    QString OfUnit;
    QString Qualified() const { return Class.isEmpty() ? QString() : Unit + QLatin1Char('.') + Class; }
    QString OfQualified() const { return OfClass.isEmpty() ? QString() : OfUnit + QLatin1Char('.') + OfClass; }
};

struct TParam {
    QString Name;
    const TKind* Kind = nullptr;
    bool Secret = false;
    TContent Content;
};

struct TMethod {
    QString Name;
    QString Verb;
    QList<TParam> Params;
    const TKind* Result = nullptr;
    TContent ResultContent;
};

struct TServerClass {
    QString File;
    QString ServerClass;
    QString ProxyClass;
    QString Property;  // the connection module's property of this proxy
    QList<TMethod> Methods;
};

QStringList gErrors;
// Whether the proxies get the request-filter argument and the cached twins.
bool gTwins = true;

void Error(const QString& aWhere, const QString& aText) { gErrors << aWhere + QStringLiteral(": ") + aText; }

bool IsIdentifier(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

const QSet<QString>& CppKeywords() {
    static const QSet<QString> words = {
        "alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char", "class", "const",
        "constexpr", "continue", "default", "delete", "do", "double", "else", "enum", "explicit", "export",
        "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
        "namespace", "new", "not", "nullptr", "operator", "or", "private", "protected", "public", "register",
        "return", "short", "signed", "sizeof", "static", "struct", "switch", "template", "this", "throw", "true",
        "try", "typedef", "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "while",
        "xor", "concept", "requires", "co_await", "co_return", "co_yield", "char8_t", "consteval", "constinit",
        // Qt keyword macros
        "emit", "signals", "slots", "foreach", "forever", "vParams_"};
    return words;
}

// Names a proxy method must not take: they are members of the proxy bases.
const QSet<QString>& ReservedMethods() {
    static const QSet<QString> words = {"Connection", "InstanceOwner", "FConnection", "FInstanceOwner"};
    return words;
}

void CheckKeys(const QJsonObject& aObj, const QSet<QString>& aAllowed, const QString& aWhere) {
    for (auto it = aObj.begin(); it != aObj.end(); ++it)
        if (!aAllowed.contains(it.key())) Error(aWhere, QStringLiteral("unknown key \"%1\"").arg(it.key()));
}

bool IsUnit(const QString& aUnit) {
    static const QRegularExpression unitRe(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*$"));
    return unitRe.match(aUnit).hasMatch();
}

// The type argument of a generic content class: {"content", "class", "unit"}.
void ReadTypeArgument(const QJsonObject& aObj, TContent& c, const QString& aWhere) {
    if (!aObj.contains(QLatin1String("of"))) return;
    const QString where = aWhere + QStringLiteral(", type argument");
    if (!aObj.value(QLatin1String("of")).isObject()) {
        Error(where, QStringLiteral("\"of\" must be an object with content, class and unit"));
        return;
    }
    if (c.Class.isEmpty()) Error(where, QStringLiteral("\"of\" is given without a content class"));
    const QJsonObject of = aObj.value(QLatin1String("of")).toObject();
    CheckKeys(of, {"content", "class", "unit", "note"}, where);
    c.OfShape = of.value(QLatin1String("content")).toString();
    c.OfClass = of.value(QLatin1String("class")).toString();
    c.OfUnit = of.value(QLatin1String("unit")).toString();
    if (c.OfShape != QLatin1String("one") && c.OfShape != QLatin1String("list"))
        Error(where, QStringLiteral("content must be \"one\" or \"list\", not \"%1\"").arg(c.OfShape));
    if (!IsIdentifier(c.OfClass)) Error(where, QStringLiteral("content class \"%1\" is not a class name").arg(c.OfClass));
    if (!IsUnit(c.OfUnit)) Error(where, QStringLiteral("content class \"%1\" needs its unit (\"unit\")").arg(c.OfClass));
}

TContent ReadContent(const QJsonObject& aObj, const TKind* aKind, const QString& aWhere) {
    TContent c;
    c.Shape = aObj.value(QLatin1String("content")).toString();
    c.Class = aObj.value(QLatin1String("class")).toString();
    c.Unit = aObj.value(QLatin1String("unit")).toString();
    ReadTypeArgument(aObj, c, aWhere);
    const bool any = !c.Shape.isEmpty() || !c.Class.isEmpty() || !c.Unit.isEmpty();
    if (!any) return c;
    if (aKind && QLatin1String(aKind->Word) != QLatin1String("JSON"))
        Error(aWhere, QStringLiteral("content is given for a value of kind %1; only JSON values have content").arg(aKind->Word));
    if (c.Shape != QLatin1String("one") && c.Shape != QLatin1String("list"))
        Error(aWhere, QStringLiteral("content must be \"one\" or \"list\", not \"%1\"").arg(c.Shape));
    if (!IsIdentifier(c.Class)) Error(aWhere, QStringLiteral("content class \"%1\" is not a class name").arg(c.Class));
    if (!IsUnit(c.Unit))
        Error(aWhere, QStringLiteral("content class \"%1\" needs its unit (\"unit\")").arg(c.Class));
    return c;
}

bool ReadCatalogue(const QString& aPath, TServerClass& aOut) {
    QFile f(aPath);
    if (!f.open(QIODevice::ReadOnly)) {
        Error(aPath, QStringLiteral("cannot be read"));
        return false;
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        Error(aPath, QStringLiteral("not a JSON object (%1 at offset %2)").arg(pe.errorString()).arg(pe.offset));
        return false;
    }
    const QJsonObject root = doc.object();
    CheckKeys(root, {"serverClass", "proxyClass", "property", "note", "methods"}, aPath);
    aOut.File = aPath;
    aOut.ServerClass = root.value(QLatin1String("serverClass")).toString();
    if (!IsIdentifier(aOut.ServerClass)) {
        Error(aPath, QStringLiteral("\"serverClass\" is missing or not a class name"));
        return false;
    }
    if (QFileInfo(aPath).completeBaseName() != aOut.ServerClass)
        Error(aPath, QStringLiteral("the file must be named %1.json after its server class").arg(aOut.ServerClass));
    aOut.ProxyClass = aOut.ServerClass + QStringLiteral("Client");
    if (root.contains(QLatin1String("proxyClass")) && root.value(QLatin1String("proxyClass")).toString() != aOut.ProxyClass)
        Error(aPath, QStringLiteral("the proxy class of %1 is %2").arg(aOut.ServerClass, aOut.ProxyClass));
    // The property is the proxy class without its "T" unless the file names
    // another (the few irregular names of the connection module).
    aOut.Property = root.value(QLatin1String("property")).toString(aOut.ProxyClass.mid(1));
    if (!IsIdentifier(aOut.Property) || !aOut.Property.endsWith(QLatin1String("Client")))
        Error(aPath, QStringLiteral("the property \"%1\" is not a name ending in Client").arg(aOut.Property));

    const QJsonArray methods = root.value(QLatin1String("methods")).toArray();
    if (methods.isEmpty()) Error(aPath, QStringLiteral("\"methods\" is missing or empty"));
    QSet<QString> seen;
    for (const QJsonValue& mv : methods) {
        const QJsonObject mo = mv.toObject();
        TMethod m;
        m.Name = mo.value(QLatin1String("name")).toString();
        const QString where = QStringLiteral("%1: %2.%3").arg(aPath, aOut.ServerClass, m.Name);
        CheckKeys(mo, {"name", "verb", "params", "result", "note", "caller"}, where);
        if (!IsIdentifier(m.Name) || CppKeywords().contains(m.Name) || ReservedMethods().contains(m.Name))
            Error(where, QStringLiteral("the method name is missing or cannot be a C++ method name"));
        if (seen.contains(m.Name)) Error(where, QStringLiteral("the method is listed twice"));
        seen.insert(m.Name);
        m.Verb = mo.value(QLatin1String("verb")).toString();

        QSet<QString> paramNames;
        bool hasJson = false;
        for (const QJsonValue& pv : mo.value(QLatin1String("params")).toArray()) {
            const QJsonObject po = pv.toObject();
            TParam p;
            p.Name = po.value(QLatin1String("name")).toString();
            const QString pwhere = where + QStringLiteral(", parameter ") + p.Name;
            CheckKeys(po, {"name", "kind", "secret", "content", "class", "unit", "of", "note"}, pwhere);
            if (!IsIdentifier(p.Name)) Error(pwhere, QStringLiteral("the parameter name is missing or invalid"));
            if (p.Name == QLatin1String("ARequestFilter"))
                Error(pwhere, QStringLiteral("the name is the proxies' own request-filter argument"));
            if (paramNames.contains(p.Name)) Error(pwhere, QStringLiteral("the parameter is listed twice"));
            paramNames.insert(p.Name);
            p.Kind = FindKind(po.value(QLatin1String("kind")).toString());
            if (!p.Kind)
                Error(pwhere, QStringLiteral("unknown kind \"%1\" (Int32, Int64, Boolean, Double, DateTime, String, JSON)")
                                  .arg(po.value(QLatin1String("kind")).toString()));
            else if (QLatin1String(p.Kind->Word) == QLatin1String("JSON"))
                hasJson = true;
            p.Secret = po.value(QLatin1String("secret")).toBool(false);
            p.Content = ReadContent(po, p.Kind, pwhere);
            m.Params << p;
        }
        if (mo.contains(QLatin1String("params")) && !mo.value(QLatin1String("params")).isArray())
            Error(where, QStringLiteral("\"params\" must be an array"));

        // The verb follows from the inputs: POST exactly when one is JSON.
        const QString expected = hasJson ? QStringLiteral("POST") : QStringLiteral("GET");
        if (m.Verb != QLatin1String("GET") && m.Verb != QLatin1String("POST"))
            Error(where, QStringLiteral("verb must be GET or POST, not \"%1\"").arg(m.Verb));
        else if (m.Verb != expected)
            Error(where, hasJson ? QStringLiteral("verb is GET but an input is JSON: it must be POST")
                                 : QStringLiteral("verb is POST but no input is JSON: it must be GET"));

        const QJsonObject ro = mo.value(QLatin1String("result")).toObject();
        CheckKeys(ro, {"kind", "content", "class", "unit", "of", "note"}, where + QStringLiteral(", result"));
        m.Result = FindKind(ro.value(QLatin1String("kind")).toString());
        if (!m.Result) Error(where, QStringLiteral("the result kind is missing or unknown"));
        m.ResultContent = ReadContent(ro, m.Result, where + QStringLiteral(", result"));
        aOut.Methods << m;
    }
    // A twin is named after its method: no method may take that name.
    if (gTwins)
        for (const TMethod& m : aOut.Methods)
            if (m.Result && QLatin1String(m.Result->Word) == QLatin1String("JSON") &&
                seen.contains(m.Name + QStringLiteral("_Cache")))
                Error(QStringLiteral("%1: %2.%3_Cache").arg(aPath, aOut.ServerClass, m.Name),
                      QStringLiteral("the name is taken by the cached twin of %1").arg(m.Name));
    return true;
}

QString CppName(const QString& aName) { return CppKeywords().contains(aName) ? aName + QLatin1Char('_') : aName; }

QString CString(const QString& s) {
    QString out = QStringLiteral("\"");
    for (const QChar c : s) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

// Writes only when the text changed, so an unchanged catalogue rebuilds nothing.
bool WriteIfChanged(const QString& aPath, const QString& aText) {
    const QByteArray bytes = aText.toUtf8();
    QFile in(aPath);
    if (in.open(QIODevice::ReadOnly) && in.readAll() == bytes) return true;
    in.close();
    QFile out(aPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        Error(aPath, QStringLiteral("cannot be written"));
        return false;
    }
    return true;
}

// The proxy's request-filter argument, after the method's own inputs.
const QLatin1String kFilterArg("ARequestFilter");
const QLatin1String kCachedResult("std::shared_ptr<IDSRestCachedJSONValue>");

bool HasTwin(const TMethod& m) { return QLatin1String(m.Result->Word) == QLatin1String("JSON"); }

// A method's declaration (aQualifier empty) or definition head; a twin has the
// cached handle as its result and "_Cache" after its name.
QString Signature(const TMethod& m, const QString& aQualifier, bool aFilter, bool aTwin = false) {
    QStringList args;
    for (const TParam& p : m.Params) args << QStringLiteral("%1 %2").arg(QLatin1String(p.Kind->InType), CppName(p.Name));
    if (aFilter)
        args << (aQualifier.isEmpty() ? QStringLiteral("const QString& %1 = QString()").arg(kFilterArg)
                                      : QStringLiteral("const QString& %1").arg(kFilterArg));
    return QStringLiteral("%1 %2%3%4(%5)")
        .arg(aTwin ? QString(kCachedResult) : QString(QLatin1String(m.Result->OutType)), aQualifier, m.Name,
             aTwin ? QStringLiteral("_Cache") : QString(), args.join(QStringLiteral(", ")));
}

// aTwins: the request-filter argument and, for every method with a JSON
// result, its cached twin (the application server's proxies).
void WriteProxy(const TServerClass& c, const QString& aDir, bool aTwins) {
    const QString header = QStringLiteral("Rest.Proxy.%1.h").arg(c.ServerClass);
    QString h;
    QTextStream hs(&h);
    hs << "#pragma once\n// Generated by vantor_apigen from " << QFileInfo(c.File).fileName() << ". Do not edit.\n\n"
       << "#include \"Rest.Client.h\"\n\n"
       << "class " << c.ProxyClass << " : public TDSAdminRestClient {\npublic:\n"
       << "    explicit " << c.ProxyClass << "(TDSRestConnection* ARestConnection);\n"
       << "    " << c.ProxyClass << "(TDSRestConnection* ARestConnection, bool AInstanceOwner);\n"
       << "    ~" << c.ProxyClass << "() override;\n\n";
    for (const TMethod& m : c.Methods) {
        hs << "    " << Signature(m, QString(), aTwins) << ";\n";
        if (aTwins && HasTwin(m)) hs << "    " << Signature(m, QString(), true, true) << ";\n";
    }
    hs << "\nprotected:\n";
    for (const TMethod& m : c.Methods) {
        hs << "    std::unique_ptr<TDSRestCommand> F" << m.Name << "Command;\n";
        if (aTwins && HasTwin(m)) hs << "    std::unique_ptr<TDSRestCommand> F" << m.Name << "Command_Cache;\n";
    }
    hs << "};\n";
    WriteIfChanged(aDir + QLatin1Char('/') + header, h);

    // Every method is one row of constants and a one-line body through the
    // shared call path; methods with the same parameters share one list.
    QString s;
    QTextStream ss(&s);
    ss << "// Generated by vantor_apigen from " << QFileInfo(c.File).fileName() << ". Do not edit.\n\n"
       << "#include \"" << header << "\"\n\n#include \"Rest.Proxy.Call.h\"\n\n";
    // The constants live in a namespace of the class (not an anonymous one),
    // so that several proxies can be compiled as one unit.
    const QString meta = c.ServerClass + QStringLiteral("_Meta");
    ss << "namespace " << meta << " {\n\n";
    // A twin needs no description of its own: the runtime derives its list
    // from its method's.
    std::map<QString, int> metaIndex;
    QList<int> metaOf;
    for (const TMethod& m : c.Methods) {
        QString rows;
        for (const TParam& p : m.Params)
            rows += QStringLiteral("    {%1, 1, %2, \"%3\"},\n").arg(CString(p.Name)).arg(p.Kind->Code).arg(QLatin1String(p.Kind->TypeName));
        rows += QStringLiteral("    {\"\", 4, %1, \"%2\"},\n").arg(m.Result->Code).arg(QLatin1String(m.Result->TypeName));
        auto it = metaIndex.find(rows);
        if (it == metaIndex.end()) {
            it = metaIndex.emplace(rows, int(metaIndex.size())).first;
            ss << "const TDSRestParameterMetaData kParams" << it->second << "[] = {\n" << rows << "};\n";
        }
        metaOf << it->second;
    }
    ss << "\n";
    for (int i = 0; i < c.Methods.size(); ++i) {
        const TMethod& m = c.Methods[i];
        const QString text = m.Verb == QLatin1String("POST") ? QStringLiteral("%1.\\\"%2\\\"").arg(c.ServerClass, m.Name)
                                                             : QStringLiteral("%1.%2").arg(c.ServerClass, m.Name);
        ss << "const TProxyMethod kMethod_" << m.Name << "{\"" << m.Verb << "\", \"" << text << "\", kParams" << metaOf[i]
           << ", " << (m.Params.size() + 1) << "};\n";
    }
    ss << "\n}  // namespace " << meta << "\n\n"
       << c.ProxyClass << "::" << c.ProxyClass << "(TDSRestConnection* ARestConnection)\n"
       << "    : TDSAdminRestClient(ARestConnection) {}\n\n"
       << c.ProxyClass << "::" << c.ProxyClass << "(TDSRestConnection* ARestConnection, bool AInstanceOwner)\n"
       << "    : TDSAdminRestClient(ARestConnection, AInstanceOwner) {}\n\n"
       << c.ProxyClass << "::~" << c.ProxyClass << "() = default;\n";
    const QString qualifier = c.ProxyClass + QStringLiteral("::");
    const QString filter = aTwins ? QStringLiteral(", ") + kFilterArg : QString();
    for (const TMethod& m : c.Methods) {
        QStringList args;
        for (const TParam& p : m.Params) args << CppName(p.Name);
        const QString list = args.join(QStringLiteral(", "));
        ss << "\n" << Signature(m, qualifier, aTwins) << " {\n"
           << "    return ProxyExecute(FConnection, F" << m.Name << "Command, " << meta << "::kMethod_" << m.Name << ", {" << list << "}"
           << filter << ")." << m.Result->Getter << "();\n}\n";
        if (aTwins && HasTwin(m))
            ss << "\n" << Signature(m, qualifier, true, true) << " {\n"
               << "    return ProxyExecuteCache(FConnection, F" << m.Name << "Command_Cache, " << meta << "::kMethod_" << m.Name << ", {"
               << list << "}" << filter << ");\n}\n";
    }
    WriteIfChanged(aDir + QStringLiteral("/Rest.Proxy.%1.cpp").arg(c.ServerClass), s);
}

void WriteUmbrella(const QList<TServerClass>& aClasses, const QString& aDir) {
    QString h = QStringLiteral("#pragma once\n// Generated by vantor_apigen: every proxy class. Do not edit.\n\n");
    for (const TServerClass& c : aClasses) h += QStringLiteral("#include \"Rest.Proxy.%1.h\"\n").arg(c.ServerClass);
    h += QStringLiteral("\n// X(property, proxy class) for every proxy, in server-class order.\n#define VANTOR_FOR_EACH_PROXY(X)");
    for (const TServerClass& c : aClasses) h += QStringLiteral(" \\\n    X(%1, %2)").arg(c.Property, c.ProxyClass);
    h += QStringLiteral("\n");
    WriteIfChanged(aDir + QStringLiteral("/Rest.Proxy.h"), h);
}

void WriteRoutes(const QList<TServerClass>& aClasses, const QString& aDir, bool aReport = false) {
    QString h = QStringLiteral(R"(#pragma once
// Generated by vantor_apigen: the server classes and methods of the catalogue,
// for the stand-in server's routing. Do not edit.

#include <cstddef>
#include <string_view>

enum class TRestKind { Int32, Int64, Boolean, Double, DateTime, String, JSON };

struct TRestRouteValue {
    const char* Name;          // empty for the result
    TRestKind Kind;
    bool Secret;               // never logged or shown
    const char* ContentClass;  // unit-qualified class of a JSON value, or ""
    bool List;                 // the JSON value is a list of ContentClass
    const char* ContentOf;     // type argument of a generic ContentClass, or ""
    bool OfList;               // the type argument is a list of ContentOf
};

struct TRestRoute {
    const char* ServerClass;
    const char* Method;
    const char* Verb;  // "GET" or "POST"
    const TRestRouteValue* Params;
    std::size_t ParamCount;
    TRestRouteValue Result;
};

// Every route, sorted by server class and method.
const TRestRoute* RestRoutes();
std::size_t RestRouteCount();
// The route of a server class and method; nullptr when the catalogue has none.
const TRestRoute* FindRestRoute(std::string_view aServerClass, std::string_view aMethod);
)");
    // The report server's classes get a table of their own beside the
    // application server's: the same types, other names.
    const QString base = aReport ? QStringLiteral("Rest.ReportRoutes") : QStringLiteral("Rest.Routes");
    const QString prefix = aReport ? QStringLiteral("Report") : QString();
    if (aReport)
        h = QStringLiteral("#pragma once\n// Generated by vantor_apigen: the report server's classes and methods, for the\n"
                           "// stand-in server's routing. Do not edit.\n\n#include \"Rest.Routes.h\"\n\n"
                           "const TRestRoute* ReportRestRoutes();\nstd::size_t ReportRestRouteCount();\n"
                           "const TRestRoute* FindReportRestRoute(std::string_view aServerClass, std::string_view aMethod);\n");
    WriteIfChanged(aDir + QStringLiteral("/%1.h").arg(base), h);

    struct TRow {
        const TServerClass* Class;
        const TMethod* Method;
    };
    std::vector<TRow> rows;
    for (const TServerClass& c : aClasses)
        for (const TMethod& m : c.Methods) rows.push_back({&c, &m});
    // Byte order, as std::string_view compares.
    std::sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) {
        const QByteArray ka = a.Class->ServerClass.toLatin1(), kb = b.Class->ServerClass.toLatin1();
        if (ka != kb) return ka < kb;
        return a.Method->Name.toLatin1() < b.Method->Name.toLatin1();
    });

    auto value = [](const QString& aName, const TKind* aKind, bool aSecret, const TContent& aContent) {
        auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
        return QStringLiteral("{%1, TRestKind::%2, %3, %4, %5, %6, %7}")
            .arg(CString(aName), QLatin1String(aKind->RouteKind), flag(aSecret), CString(aContent.Qualified()),
                 flag(aContent.Shape == QLatin1String("list")), CString(aContent.OfQualified()),
                 flag(aContent.OfShape == QLatin1String("list")));
    };

    QString s;
    QTextStream ss(&s);
    ss << "// Generated by vantor_apigen. Do not edit.\n\n#include \"" << base << ".h\"\n\n#include <algorithm>\n\nnamespace {\n\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Method->Params.isEmpty()) continue;
        ss << "const TRestRouteValue kParams" << i << "[] = {\n";
        for (const TParam& p : rows[i].Method->Params) ss << "    " << value(p.Name, p.Kind, p.Secret, p.Content) << ",\n";
        ss << "};\n";
    }
    ss << "\nconst TRestRoute kRoutes[] = {\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        const TMethod& m = *rows[i].Method;
        ss << "    {" << CString(rows[i].Class->ServerClass) << ", " << CString(m.Name) << ", \"" << m.Verb << "\", "
           << (m.Params.isEmpty() ? QStringLiteral("nullptr") : QStringLiteral("kParams%1").arg(i)) << ", " << m.Params.size()
           << ", " << value(QString(), m.Result, false, m.ResultContent) << "},\n";
    }
    if (rows.empty()) ss << "    {\"\", \"\", \"\", nullptr, 0, {\"\", TRestKind::JSON, false, \"\", false, \"\", false}},\n";
    ss << "};\n\nconstexpr std::size_t kCount = " << rows.size() << ";\n\n}  // namespace\n\n"
       << "const TRestRoute* " << prefix << "RestRoutes() { return kRoutes; }\n\n"
       << "std::size_t " << prefix << "RestRouteCount() { return kCount; }\n\n"
       << "const TRestRoute* Find" << prefix << "RestRoute(std::string_view aServerClass, std::string_view aMethod) {\n"
       << "    auto less = [](const TRestRoute& r, std::pair<std::string_view, std::string_view> k) {\n"
       << "        const std::string_view c(r.ServerClass);\n"
       << "        return c != k.first ? c < k.first : std::string_view(r.Method) < k.second;\n"
       << "    };\n"
       << "    const auto* end = kRoutes + kCount;\n"
       << "    const auto* it = std::lower_bound(kRoutes, end, std::pair{aServerClass, aMethod}, less);\n"
       << "    if (it == end || aServerClass != it->ServerClass || aMethod != it->Method) return nullptr;\n"
       << "    return it;\n"
       << "}\n";
    WriteIfChanged(aDir + QStringLiteral("/%1.cpp").arg(base), s);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString outDir;
    QStringList modelClasses;  // every file given; their union is the model
    bool unknownWarns = false;
    bool proxiesOnly = false;
    bool reportRoutes = false;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--out") && i + 1 < args.size())
            outDir = args[++i];
        else if (args[i] == QLatin1String("--proxies-only"))
            proxiesOnly = true;
        else if (args[i] == QLatin1String("--report-routes"))
            reportRoutes = true;
        else if (args[i] == QLatin1String("--plain-proxies"))
            gTwins = false;
        else if (args[i] == QLatin1String("--model-classes") && i + 1 < args.size())
            modelClasses << args[++i];
        else if (args[i] == QLatin1String("--unknown-classes-warn"))
            unknownWarns = true;
        else
            files << args[i];
    }
    if (outDir.isEmpty()) {
        std::fprintf(stderr, "usage: vantor_apigen --out <dir> [--model-classes <file> [--unknown-classes-warn]] [--proxies-only [--report-routes]] "
                             "[--plain-proxies] <catalogue.json>...\n");
        return 2;
    }

    QList<TServerClass> classes;
    QSet<QString> names;
    QSet<QString> properties;
    for (const QString& f : files) {
        TServerClass c;
        if (!ReadCatalogue(f, c)) continue;
        if (names.contains(c.ServerClass)) Error(f, QStringLiteral("server class %1 is in two files").arg(c.ServerClass));
        if (properties.contains(c.Property)) Error(f, QStringLiteral("the property %1 is taken by another class").arg(c.Property));
        names.insert(c.ServerClass);
        properties.insert(c.Property);
        classes << c;
    }

    // Every content class (and type argument) must exist in the generated
    // model. While the model is still being filled in, the build may ask for
    // warnings instead of errors.
    if (!modelClasses.isEmpty()) {
        QSet<QString> known;
        for (const QString& path : modelClasses) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                Error(path, QStringLiteral("cannot be read"));
                continue;
            }
            for (const QByteArray& raw : f.readAll().split('\n')) {
                const QString line = QString::fromUtf8(raw.trimmed());
                if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
                known.insert(line);
                // A generic instance ("U.TPage<U.TRow>") also vouches for its generic class.
                if (line.contains(QLatin1Char('<'))) known.insert(line.left(line.indexOf(QLatin1Char('<'))));
            }
        }
        if (gErrors.isEmpty()) {
            QSet<QString> warned;
            for (const TServerClass& c : classes)
                for (const TMethod& m : c.Methods) {
                    QList<TContent> contents{m.ResultContent};
                    for (const TParam& p : m.Params) contents << p.Content;
                    for (const TContent& ct : contents)
                        for (const QString& name : {ct.Qualified(), ct.OfQualified()}) {
                            if (name.isEmpty() || known.contains(name)) continue;
                            const QString text = QStringLiteral("%1.%2: content class %3 is not in the model")
                                                     .arg(c.ServerClass, m.Name, name);
                            if (!unknownWarns)
                                Error(c.File, text);
                            else if (!warned.contains(name)) {
                                // One line per missing class keeps the build log readable.
                                warned.insert(name);
                                std::fprintf(stderr, "vantor_apigen: warning: %s: %s\n", qPrintable(c.File), qPrintable(text));
                            }
                        }
                }
        }
    }

    if (gErrors.isEmpty()) {
        QDir().mkpath(outDir);
        for (const TServerClass& c : classes) WriteProxy(c, outDir, gTwins);
        if (!proxiesOnly) {
            WriteUmbrella(classes, outDir);
            WriteRoutes(classes, outDir);
        } else if (reportRoutes) {
            WriteRoutes(classes, outDir, true);
        }
    }
    if (!gErrors.isEmpty()) {
        for (const QString& e : gErrors) std::fprintf(stderr, "vantor_apigen: %s\n", qPrintable(e));
        return 1;
    }
    return 0;
}
