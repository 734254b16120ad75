#include "Server.Service.h"

#include "DB.JsonSerializer.h"
#include "DB.Proxy.h"
#include "DB.Schema.Classes.h"
#include "DB.Json.Format.h"
#include "Rest.Routes.h"
#include "Server.Documents.h"
#include "Server.Filter.h"
#include "Server.Report.h"
#include "Server.Seed.h"
#include "Rest.ReportRoutes.h"
#include "Sys.Deployment.h"
#include "Sys.JsonWriter.h"
#include "Sys.Response.Test.h"
#include "SysEncryptation.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>

#include <simdjson.h>

#include <functional>

namespace {

// ---------------------------------------------------------------- arguments

struct TArg {
    TRestKind Kind = TRestKind::String;
    bool Null = false;
    QString Text;
    qint64 Int = 0;
    double Dbl = 0;
    bool Bool = false;
    TDateTime Dt;
    QByteArray Json;  // JSON kind: the value's text
};

EServerReply BadRequest(const QString& aText) { return EServerReply(400, aText); }

// The date-time text of the path and the body: "2024-03-01.0",
// "2024-03-01 14:05:09.120", "2024-03-01 14:05:09.5" (milliseconds without
// leading zeros); the entity form ("2024-03-01 14:05:09.120" or a date
// alone) reads the same.
bool ParseWireDateTime(const QString& aText, TDateTime& aOut) {
    const QString t = aText.trimmed();
    if (t.isEmpty()) {
        aOut = TDateTime();
        return true;
    }
    QString datePart = t.section(QLatin1Char(' '), 0, 0);
    QString timePart = t.section(QLatin1Char(' '), 1);
    QString msPart;
    if (timePart.isEmpty()) {
        msPart = datePart.section(QLatin1Char('.'), 1);
        datePart = datePart.section(QLatin1Char('.'), 0, 0);
    } else {
        msPart = timePart.section(QLatin1Char('.'), 1);
        timePart = timePart.section(QLatin1Char('.'), 0, 0);
    }
    const QStringList d = datePart.split(QLatin1Char('-'));
    if (d.size() != 3) return false;
    bool ok1, ok2, ok3;
    const int y = d[0].toInt(&ok1), mo = d[1].toInt(&ok2), da = d[2].toInt(&ok3);
    if (!ok1 || !ok2 || !ok3 || !QDate::isValid(y, mo, da)) return false;
    int h = 0, mi = 0, s = 0, ms = 0;
    if (!timePart.isEmpty()) {
        const QStringList tp = timePart.split(QLatin1Char(':'));
        if (tp.size() < 2 || tp.size() > 3) return false;
        bool a, b, c = true;
        h = tp[0].toInt(&a);
        mi = tp[1].toInt(&b);
        if (tp.size() == 3) s = tp[2].toInt(&c);
        if (!a || !b || !c || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return false;
    }
    if (!msPart.isEmpty()) {
        bool ok;
        ms = msPart.toInt(&ok);
        if (!ok || ms < 0 || ms > 999) return false;
    }
    aOut = TDateTime::EncodeDateTime(y, mo, da, h, mi, s, ms);
    return true;
}

TArg PathArg(const TRestRouteValue& p, const QString& aText) {
    TArg a;
    a.Kind = p.Kind;
    const QString name = QString::fromLatin1(p.Name);
    bool ok = true;
    if (aText == QLatin1String("null") && p.Kind != TRestKind::String) {
        a.Null = true;
        return a;
    }
    switch (p.Kind) {
    case TRestKind::Boolean:
        if (aText.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) a.Bool = true;
        else if (aText.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0) ok = false;
        break;
    case TRestKind::Int32: {
        const qint64 v = aText.toLongLong(&ok);
        ok = ok && v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
        a.Int = v;
        break;
    }
    case TRestKind::Int64: a.Int = aText.toLongLong(&ok); break;
    case TRestKind::Double: a.Dbl = aText.toDouble(&ok); break;
    case TRestKind::DateTime: ok = ParseWireDateTime(aText, a.Dt); break;
    case TRestKind::String: a.Text = aText; break;
    case TRestKind::JSON: ok = false; break;
    }
    if (!ok) throw BadRequest(QStringLiteral("Valor inválido para o parâmetro %1.").arg(name));
    return a;
}

TArg BodyArg(const TRestRouteValue& p, simdjson::dom::element e) {
    TArg a;
    a.Kind = p.Kind;
    const QString name = QString::fromLatin1(p.Name);
    auto bad = [&] { return BadRequest(QStringLiteral("Valor inválido para o parâmetro %1.").arg(name)); };
    if (p.Kind == TRestKind::JSON) {
        a.Json = QByteArray::fromStdString(simdjson::minify(e));
        a.Null = e.is_null();
        return a;
    }
    if (e.is_null()) {
        a.Null = true;
        return a;
    }
    switch (p.Kind) {
    case TRestKind::Boolean:
        if (!e.is_bool()) throw bad();
        a.Bool = bool(e);
        break;
    case TRestKind::Int32:
    case TRestKind::Int64: {
        int64_t v;
        if (e.get_int64().get(v) != simdjson::SUCCESS) throw bad();
        if (p.Kind == TRestKind::Int32 && (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max()))
            throw bad();
        a.Int = v;
        break;
    }
    case TRestKind::Double: {
        double v;
        if (e.get_double().get(v) != simdjson::SUCCESS) throw bad();
        a.Dbl = v;
        break;
    }
    case TRestKind::String:
    case TRestKind::DateTime: {
        std::string_view v;
        if (e.get_string().get(v) != simdjson::SUCCESS) throw bad();
        a.Text = QString::fromUtf8(v.data(), qsizetype(v.size()));
        if (p.Kind == TRestKind::DateTime && !ParseWireDateTime(a.Text, a.Dt)) throw bad();
        break;
    }
    case TRestKind::JSON: break;
    }
    return a;
}

// ---------------------------------------------------------------- answers

QByteArray JsonString(const QString& aText) {
    QByteArray out;
    TJsonWriter::AppendString(out, aText);
    return out;
}

QByteArray JsonOf(const TDBObject* aObject) {
    if (!aObject) return QByteArrayLiteral("null");
    TDBJsonSerializer s(true);
    return s.ToJson(aObject).Text();
}

QByteArray JsonOfList(const QList<TDBObject*>& aObjects) {
    TDBList<TDBObject> list;
    for (TDBObject* o : aObjects) list.Add(o);
    TDBJsonSerializer s(true);
    return s.ToJson(list).Text();
}

QByteArray ResponseRecord(bool aSuccess, TSysCRUDOperation aDone, qint64 aId, const QString& aMessage = QString()) {
    TSysResponseTest r;
    r.SetSuccess(aSuccess);
    r.SetDone(aDone);
    r.SetId(static_cast<qint32>(aId));
    r.SetErrorCode(aSuccess ? 0 : 1);
    r.SetKind(TFDCommandExceptionKind::ekOther);
    r.SetMessageX(aMessage);
    return JsonOf(&r);
}

QByteArray DateTimeResult(TDateTime aValue) {
    QByteArray out;
    TJsonWriter::AppendString(out, DBJsonFormat::DateTimeToText(aValue));
    return out;
}

const TClassMeta& EntityClassOf(const char* aContentClass) {
    const TClassMeta* c = TServerStore::FindEntityClass(QString::fromLatin1(aContentClass));
    if (!c) throw EServerReply(500, QStringLiteral("Classe desconhecida: %1").arg(QString::fromLatin1(aContentClass)));
    return *c;
}

bool IsEntityContent(const TRestRouteValue& v) {
    return v.Kind == TRestKind::JSON && *v.ContentClass && TServerStore::FindEntityClass(QString::fromLatin1(v.ContentClass));
}

const TClassMeta& Meta(const char* aName) {
    const TClassMeta* c = TServerStore::FindEntityClass(QString::fromLatin1(aName));
    Q_ASSERT(c);
    return *c;
}

bool IsStaff(const TClassMeta& aClass) {
    for (const char* n : {"TStaff", "TManager", "TNutrio", "TTrainer", "TSaleMan"})
        if (aClass.InheritsFrom(QLatin1String(n))) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- the call

struct TCallContext {
    TVantorService& Service;
    const TRestRoute& Route;
    QList<TArg> Args;
    std::shared_ptr<TServerSession> Session;
    TServerReply& Reply;

    TServerStore& Store() { return Service.Store(); }
    const TArg& Arg(int i) const { return Args.at(i); }
};

using THandler = std::function<QByteArray(TCallContext&)>;

struct TVantorService::TImpl {
    // --------------------------------------------------------- generic methods

    static QByteArray GenericGet(TCallContext& c) {
        const TClassMeta& cls = EntityClassOf(c.Route.Result.ContentClass);
        TObjectArena arena;
        return JsonOf(c.Store().Load(cls, c.Arg(0).Int, arena));
    }

    // The usual inputs of a list, placed on the class's columns (its bases'
    // included): a false "...Disabled" flag leaves disabled rows out, a true
    // "...Enabled" flag (and the "GetAllEnable..." methods) keeps enabled rows
    // only, and an id input ("aClubId", "aCompanyID") narrows to rows of that
    // id when it is > 0 (a row without a club belongs to every club).
    struct TListInputs {
        QStringList Where;
        QVariantList Values;
    };

    static QString EnabledColumn(const TClassMeta& aClass) {
        for (const char* name : {"Enabled", "Enable"})
            if (!KeyCondition(aClass, QString::fromLatin1(name), QStringLiteral("<> 0")).isEmpty()) return QString::fromLatin1(name);
        return {};
    }

    static QString IdColumn(const TClassMeta& aClass, const QString& aInput) {
        QString column = aInput.mid(1);
        if (column.endsWith(QLatin1String("ID"))) column = column.chopped(2) + QStringLiteral("Id");
        if (!KeyCondition(aClass, column, QStringLiteral("= ?")).isEmpty()) return column;
        // A class kept per club belongs to the club's company.
        if (column == QLatin1String("CompanyId") && !KeyCondition(aClass, QStringLiteral("ClubId.CompanyId"), QStringLiteral("= ?")).isEmpty())
            return QStringLiteral("ClubId.CompanyId");
        return {};
    }

    // Whether every input of a list can be placed (from aFrom on); a text
    // input is the one at aFrom - 1 when there is one.
    static bool ListInputsPlaceable(const TClassMeta& aClass, const TRestRoute& r, std::size_t aFrom) {
        for (std::size_t i = aFrom; i < r.ParamCount; ++i) {
            const QString name = QString::fromLatin1(r.Params[i].Name);
            if (r.Params[i].Kind == TRestKind::Boolean) {
                if (name.contains(QLatin1String("Enable")) && EnabledColumn(aClass).isEmpty()) return false;
                continue;
            }
            if (r.Params[i].Kind != TRestKind::Int32 && r.Params[i].Kind != TRestKind::Int64) return false;
            if (IdColumn(aClass, name).isEmpty()) return false;
        }
        return true;
    }

    static TListInputs ListInputs(TCallContext& c, const TClassMeta& cls, std::size_t aFrom) {
        TListInputs in;
        const QString method = QString::fromLatin1(c.Route.Method);
        bool enabledOnly = method.startsWith(QLatin1String("GetAllEnable")) || method.contains(QLatin1String("ByEnabled"));
        for (int i = int(aFrom); i < int(c.Route.ParamCount); ++i) {
            const QString name = QString::fromLatin1(c.Route.Params[i].Name);
            const TArg& a = c.Arg(i);
            if (c.Route.Params[i].Kind == TRestKind::Boolean) {
                if (name.contains(QLatin1String("Disabled")) && !a.Bool) {
                    const QString cond = KeyCondition(cls, QStringLiteral("Disabled"), QStringLiteral("= 0"));
                    if (!cond.isEmpty()) in.Where << cond;
                } else if (name.contains(QLatin1String("Enable")) && a.Bool) {
                    enabledOnly = true;
                }
                continue;
            }
            if (a.Null || a.Int <= 0) continue;
            const QString column = IdColumn(cls, name);
            if (column.isEmpty()) continue;
            const bool club = column == QLatin1String("ClubId");
            // Rows without a club belong to every club.
            in.Where << KeyCondition(cls, column, club ? QStringLiteral("(%c = ? OR %c IS NULL)") : QStringLiteral("= ?"));
            in.Values << a.Int;
        }
        if (enabledOnly) {
            const QString column = EnabledColumn(cls);
            if (!column.isEmpty()) in.Where << KeyCondition(cls, column, QStringLiteral("<> 0"));
        }
        return in;
    }

    static QByteArray GenericList(TCallContext& c) {
        const TClassMeta& cls = EntityClassOf(c.Route.Result.ContentClass);
        const TListInputs in = ListInputs(c, cls, 0);
        TObjectArena arena;
        return JsonOfList(c.Store().LoadAll(cls, arena, in.Where.join(QLatin1String(" AND ")), in.Values));
    }

    static QString TextColumn(const TClassMeta& aClass) {
        for (const char* name : {"Description", "Name"})
            if (!KeyCondition(aClass, QString::fromLatin1(name), QStringLiteral("IS NULL")).isEmpty()) return QString::fromLatin1(name);
        return {};
    }

    // Case-insensitive "contains" on the class's description or name, with
    // the list's other inputs.
    static QByteArray GenericByText(TCallContext& c) {
        const TClassMeta& cls = EntityClassOf(c.Route.Result.ContentClass);
        const QString field = TextColumn(cls);
        if (field.isEmpty())
            throw EServerReply(501, QStringLiteral("Método não disponível no servidor local: %1.%2")
                                        .arg(QString::fromLatin1(c.Route.ServerClass), QString::fromLatin1(c.Route.Method)));
        TListInputs in;
        in.Where << KeyCondition(cls, field, QStringLiteral("instr(vfold(coalesce(%c, '')), vfold(?)) > 0"));
        in.Values << c.Arg(0).Text;
        const TListInputs rest = ListInputs(c, cls, 1);
        in.Where << rest.Where;
        in.Values << rest.Values;
        TObjectArena arena;
        return JsonOfList(c.Store().LoadAll(cls, arena, in.Where.join(QLatin1String(" AND ")), in.Values));
    }

    // Lists of view records ("GetAllView", "GetByName" answering views): the
    // rows of the entity the view shows, with the list's usual inputs.
    static QByteArray GenericViewList(TCallContext& c) {
        const TClassMeta* view = ViewOfRoute(c.Route);
        const TClassMeta* entity = view ? EntityOfView(*view) : nullptr;
        if (!entity) throw EServerReply(500, QStringLiteral("Classe desconhecida."));
        const bool byText = c.Route.ParamCount > 0 && c.Route.Params[0].Kind == TRestKind::String;
        TListInputs in;
        if (byText) {
            in.Where << KeyCondition(*entity, TextColumn(*entity), QStringLiteral("instr(vfold(coalesce(%c, '')), vfold(?)) > 0"));
            in.Values << c.Arg(0).Text.trimmed();
        }
        const TListInputs rest = ListInputs(c, *entity, byText ? 1 : 0);
        in.Where << rest.Where;
        in.Values << rest.Values;
        return ViewListAnswer(c.Store(), *view, *entity, in.Where.join(QLatin1String(" AND ")), in.Values);
    }

    // The customer (or member) with a customer code; null when there is none.
    static QByteArray GenericByCustomerCode(TCallContext& c) {
        const TClassMeta& cls = EntityClassOf(c.Route.Result.ContentClass);
        const QList<qint64> keys =
            c.Store().Keys(cls, KeyCondition(cls, QStringLiteral("CustomCod"), QStringLiteral("= ?")), {c.Arg(0).Text.trimmed()}, 1);
        TObjectArena arena;
        return JsonOf(keys.isEmpty() ? nullptr : c.Store().Load(cls, keys.first(), arena));
    }

    static TDBObject* DecodeEntity(const TArg& aArg, const TClassMeta& aClass, TDBJsonSerializer& aSerializer) {
        if (aArg.Null) throw BadRequest(QStringLiteral("Registo em falta."));
        try {
            TDBObject* o = aSerializer.FromJson(TJSONValue(aArg.Json), aClass);
            if (!o) throw BadRequest(QStringLiteral("Registo em falta."));
            return o;
        } catch (const EServerReply&) {
            throw;
        } catch (const ESysError& e) {
            throw BadRequest(e.Message());
        }
    }

    // The class a write takes: its input's, or (for an input the catalogue
    // leaves bare) the class the server class keeps.
    static const TClassMeta& WrittenClass(const TRestRoute& r) {
        if (*r.Params[0].ContentClass) return EntityClassOf(r.Params[0].ContentClass);
        const TClassMeta* kept = ServerClassEntity(r.ServerClass);
        if (!kept) throw EServerReply(500, QStringLiteral("Classe desconhecida."));
        return *kept;
    }

    static QByteArray GenericSave(TCallContext& c) {
        const TClassMeta& cls = WrittenClass(c.Route);
        TDBJsonSerializer serializer(true);
        TDBObject* o = DecodeEntity(c.Arg(0), cls, serializer);
        const TFieldMeta* key = o->ClassMeta().KeyField();
        const bool insert = !key || (key->Kind == TFieldKind::Int32 ? key->Int32(o) == 0 : key->Int64(o) == 0);
        const qint64 id = c.Store().Save(o);
        return ResponseRecord(true, insert ? TSysCRUDOperation::PInserted : TSysCRUDOperation::PUpdated, id);
    }

    static QByteArray GenericDelete(TCallContext& c) {
        const TClassMeta& cls = WrittenClass(c.Route);
        TDBJsonSerializer serializer(true);
        TDBObject* o = DecodeEntity(c.Arg(0), cls, serializer);
        const TFieldMeta* key = o->ClassMeta().KeyField();
        const qint64 id = key->Kind == TFieldKind::Int32 ? key->Int32(o) : key->Int64(o);
        if (!c.Store().Delete(o->ClassMeta(), id))
            return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("O registo já não existe."));
        return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
    }

    // The class a server class keeps: the content of its "Get".
    static const TClassMeta* ServerClassEntity(const char* aServerClass) {
        const TRestRoute* get = FindRestRoute(aServerClass, "Get");
        if (get && IsEntityContent(get->Result)) return &EntityClassOf(get->Result.ContentClass);
        return nullptr;
    }

    static QByteArray GenericMaxRecVersion(TCallContext& c) {
        const TClassMeta* cls = ServerClassEntity(c.Route.ServerClass);
        return DateTimeResult(cls ? c.Store().MaxRecVersion(*cls) : TDateTime());
    }

    static QList<TFilterArg> FilterArgs(const TCallContext& c) {
        QList<TFilterArg> args;
        for (const TArg& a : c.Args) {
            TFilterArg f;
            f.Kind = a.Kind;
            f.Null = a.Null;
            f.Text = a.Text;
            f.Int = a.Int;
            f.Bool = a.Bool;
            f.Dt = a.Dt;
            f.Json = a.Json;
            args << f;
        }
        return args;
    }

    static QByteArray GenericFilter(TCallContext& c) { return GenericFilterAnswer(c.Store(), c.Route, FilterArgs(c)); }

    // Sales documents (Server.Documents.cpp).
    static QByteArray Documents(TCallContext& c) {
        const QList<TFilterArg> args = FilterArgs(c);
        const TDocumentsCall call{c.Store(), c.Session ? c.Session->UserXId : 0, args};
        return FindDocumentsHandler(QByteArray(c.Route.ServerClass) + '.' + c.Route.Method)(call);
    }

    static QByteArray Refused(TCallContext& c) {
        throw EServerReply(403, QStringLiteral("Operação recusada pelo servidor local: %1.%2")
                                    .arg(QString::fromLatin1(c.Route.ServerClass), QString::fromLatin1(c.Route.Method)));
    }

    // --------------------------------------------------------- sign-in

    struct TSignIn {
        QString Email, Password;
        bool Hash = true;
        int ModuleId = -1;
        QString DeviceId;
        bool AllowMultipleDevices = true;
    };

    static int ModuleFromVersionJson(const QByteArray& aJson) {
        simdjson::dom::parser parser;
        simdjson::dom::element e;
        if (parser.parse(aJson.constData(), size_t(aJson.size())).get(e) != simdjson::SUCCESS) return -1;
        int64_t v;
        if (e["FModuleId"].get_int64().get(v) == simdjson::SUCCESS) return int(v);
        return -1;
    }

    static QByteArray SignIn(TCallContext& c) {
        TSignIn s;
        const QByteArray method = c.Route.Method;
        s.Email = c.Arg(0).Text;
        s.Password = c.Arg(1).Text;
        s.Hash = c.Arg(2).Bool;
        if (method == "Authentication2" || method == "Authentication3") s.ModuleId = ModuleFromVersionJson(c.Arg(5).Json);
        if (method == "Authentication3") {
            s.DeviceId = c.Arg(7).Text;
            s.AllowMultipleDevices = c.Arg(9).Bool;
        }
        if (method == "Authentication4") {
            s.ModuleId = int(c.Arg(12).Int);
            s.DeviceId = c.Arg(17).Text;
            s.AllowMultipleDevices = c.Arg(19).Bool;
        }
        return SignInAnswer(c, s);
    }
    static QByteArray SignInAnswer(TCallContext& c, const TSignIn& s);
};

namespace {

// The refusal kinds of a sign-in (the login record's "MessageKind").
enum TLoginKind { lkOK = 0, lkWrongUserOrPass = 1, lkUnpaidMember = 2, lkUserDisabled = 3, lkInvalidClassTypeMember = 4,
                  lkInvalidClassType = 7, lkTermsAndConditions = 8, lkMoreThanOneDevice = 9 };

bool IsBackOffice(int aModule) {
    return aModule == int(TModuleId::R7X) || aModule == int(TModuleId::R7XOffice) || aModule == int(TModuleId::R7XVantor);
}

bool SameDigest(const QString& a, const QString& b) {
    // Compared whole, so the time taken says nothing about how much matched.
    const QByteArray x = a.toUpper().toLatin1(), y = b.toUpper().toLatin1();
    if (x.size() != y.size() || x.isEmpty()) return false;
    int diff = 0;
    for (qsizetype i = 0; i < x.size(); ++i) diff |= x[i] ^ y[i];
    return diff == 0;
}

QString NewSessionId() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QString id;
    for (quint32 w : words) id += QStringLiteral("%1").arg(w, 8, 16, QLatin1Char('0'));
    return id.toUpper();
}

}  // namespace

QByteArray TVantorService::TImpl::SignInAnswer(TCallContext& c, const TSignIn& s) {
    TVantorService& self = c.Service;
    TServerStore& store = *self.FStore;
    int kind = lkOK;
    qint64 userId = 0;
    qint64 entityId = 0;
    {
        QSqlQuery& q = store.Run(QStringLiteral("SELECT \"Id\", \"UserPassword\", \"Disabled\", \"EntityId\" FROM \"UserX\" "
                                                "WHERE lower(\"UserEmail\") = lower(?)"),
                                 {s.Email.trimmed()});
        if (!q.next()) {
            kind = lkWrongUserOrPass;
        } else {
            userId = q.value(0).toLongLong();
            const QString stored = q.value(1).toString();
            const bool disabled = q.value(2).toInt() != 0;
            entityId = q.value(3).toLongLong();
            const QString expected = s.Hash ? TSysEncryptation::MD5WithPassForEncrypt(stored) : stored;
            const QString given = s.Hash ? s.Password : TSysEncryptation::MD5(s.Password);
            if (!SameDigest(expected, given)) kind = lkWrongUserOrPass;
            else if (disabled) kind = lkUserDisabled;
        }
        q.finish();
    }
    TObjectArena arena;
    TDBObject* user = nullptr;
    if (kind == lkOK) {
        user = store.Load(Meta("TUserX"), userId, arena);
        const TClassMeta* entityClass = nullptr;
        if (entityId) {
            TObjectArena probe;
            if (TDBObject* e = store.Load(Meta("TEntity"), entityId, probe)) entityClass = &e->ClassMeta();
        }
        const bool member = entityClass && entityClass->InheritsFrom(QLatin1String("TMember"));
        if (IsBackOffice(s.ModuleId) && !(entityClass && IsStaff(*entityClass))) kind = lkInvalidClassType;
        else if (s.ModuleId == int(TModuleId::TovuMember) && !member) kind = lkInvalidClassTypeMember;
        if (kind == lkOK && member) {
            QSqlQuery& q = store.Run(QStringLiteral("SELECT d.\"Balance\", e.\"DataProcessingAuth\" FROM \"EntDoc\" d "
                                                    "JOIN \"Entity\" e ON e.\"Id\" = d.\"Id\" WHERE d.\"Id\" = ?"),
                                     {entityId});
            if (q.next()) {
                if (q.value(0).toDouble() < 0) kind = lkUnpaidMember;
                else if (!q.value(1).isNull() && q.value(1).toInt() == 0) kind = lkTermsAndConditions;
            }
            q.finish();
        }
        if (kind == lkOK && !s.AllowMultipleDevices && !s.DeviceId.isEmpty()) {
            QMutexLocker lock(&self.FSessionMutex);
            for (const auto& other : std::as_const(self.FSessions))
                if (other->UserXId == userId && !other->DeviceId.isEmpty() && other->DeviceId != s.DeviceId)
                    kind = lkMoreThanOneDevice;
        }
    }

    auto* login = static_cast<TDBObject*>(arena.Adopt(Meta("TULogin").Create()));
    const TClassMeta& lm = login->ClassMeta();
    lm.FindField("FUserEmail")->NText(login) = s.Email;
    lm.FindField("FMessageKind")->NInt32(login) = kind;
    if (s.ModuleId >= 0) lm.FindField("FModuleId")->NInt32(login) = s.ModuleId;
    if (kind == lkOK) {
        lm.FindField("FUserXId")->Link(login).SetObject(user);
        // The sign-in is kept as a record of who came in when.
        store.Save(login);
        auto session = std::make_shared<TServerSession>();
        session->Id = NewSessionId();
        session->UserXId = userId;
        session->DeviceId = s.DeviceId;
        session->Created = TDateTime::Now();
        session->Idle.start();
        {
            QMutexLocker lock(&self.FSessionMutex);
            self.FSessions.insert(session->Id, session);
        }
        c.Reply.Pragma = QStringLiteral("dssession=%1,dssessionexpires=%2")
                             .arg(session->Id)
                             .arg(qint64(self.FOptions.SessionMinutes) * 60000)
                             .toLatin1();
    }
    return JsonOf(login);
}

// ---------------------------------------------------------------- bespoke methods

namespace {


QByteArray SettingsWhere(TCallContext& c, const QString& aWhere, const QVariantList& aValues) {
    TObjectArena arena;
    return JsonOfList(c.Store().LoadAll(Meta("TSetting"), arena, aWhere, aValues));
}

QByteArray SettingGetAll(TCallContext& c) {
    if (c.Arg(0).Text.isEmpty()) return SettingsWhere(c, QString(), {});
    return SettingsWhere(c, QStringLiteral("\"KeySection\" = ?"), {c.Arg(0).Text});
}

QByteArray SettingGet(TCallContext& c) {
    const QList<qint64> keys = c.Store().Keys(Meta("TSetting"), QStringLiteral("\"KeySection\" = ? AND \"KeyField\" = ?"),
                                              {c.Arg(0).Text, c.Arg(1).Text});
    TObjectArena arena;
    return JsonOf(keys.isEmpty() ? nullptr : c.Store().Load(Meta("TSetting"), keys.first(), arena));
}

// The settings the system keeps for itself and those a user may change.
QByteArray SettingSystem(TCallContext& c) { return SettingsWhere(c, QStringLiteral("\"EditableByUser\" = 0"), {}); }
QByteArray SettingEditable(TCallContext& c) { return SettingsWhere(c, QStringLiteral("\"EditableByUser\" <> 0"), {}); }
QByteArray SettingAll(TCallContext& c) { return SettingsWhere(c, QString(), {}); }
QByteArray SettingMaxRecVersion(TCallContext& c) { return DateTimeResult(c.Store().MaxRecVersion(Meta("TSetting"))); }

QByteArray ClubByCompany(TCallContext& c) {
    TObjectArena arena;
    QString where = QStringLiteral("\"CompanyId\" = ?");
    if (QByteArray(c.Route.Method).contains("Enabled")) where += QStringLiteral(" AND \"Enabled\" <> 0");
    return JsonOfList(c.Store().LoadAll(Meta("TClub"), arena, where, {c.Arg(0).Int}));
}

QByteArray ClubSetOfClub(TCallContext& c) {
    TObjectArena arena;
    TDBObject* club = c.Store().Load(Meta("TClub"), c.Arg(0).Int, arena);
    if (!club) return QByteArrayLiteral("null");
    return JsonOf(club->ClassMeta().FindField("FClubSetId")->Link(club).Peek());
}

// A session may see and end only itself.
QByteArray SessionDelete(TCallContext& c) {
    const bool own = c.Session && c.Arg(0).Text == c.Session->Id;
    return own && c.Service.EndSession(c.Session->Id) ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}
QByteArray SessionThis(TCallContext& c) { return JsonString(c.Session ? c.Session->Id : QString()); }
QByteArray SessionGet(TCallContext& c) {
    return JsonString(c.Session && c.Arg(0).Text == c.Session->Id ? c.Session->Id : QString());
}
QByteArray SessionDateTime(TCallContext& c) { return DateTimeResult(c.Session ? c.Session->Created : TDateTime()); }

QByteArray UserByEntity(TCallContext& c) {
    TObjectArena arena;
    return JsonOfList(c.Store().LoadAll(Meta("TUserX"), arena, QStringLiteral("\"EntityId\" = ?"), {c.Arg(0).Int}));
}

QByteArray UserByEmail(TCallContext& c) {
    const QList<qint64> keys =
        c.Store().Keys(Meta("TUserX"), QStringLiteral("lower(\"UserEmail\") = lower(?)"), {c.Arg(0).Text.trimmed()});
    TObjectArena arena;
    return JsonOf(keys.isEmpty() ? nullptr : c.Store().Load(Meta("TUserX"), keys.first(), arena));
}

QByteArray UserManagersAndStaff(TCallContext& c) {
    TObjectArena arena;
    QList<TDBObject*> out;
    for (TDBObject* u : c.Store().LoadAll(Meta("TUserX"), arena, c.Arg(1).Bool ? QString() : QStringLiteral("\"Disabled\" = 0"))) {
        const TDBObject* e = u->ClassMeta().FindField("FEntityId")->Link(u).Peek();
        if (e && IsStaff(e->ClassMeta())) out.append(u);
    }
    return JsonOfList(out);
}

// A new password as a client sends it: its MD5 digest, or the password
// itself (then kept as its digest). Empty when there is none.
QString NewPasswordDigest(const QString& aGiven) {
    static const QRegularExpression digest(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    const QString t = aGiven.trimmed();
    if (t.isEmpty()) return {};
    return digest.match(t).hasMatch() ? t.toUpper() : TSysEncryptation::MD5(t).toUpper();
}

// Whether a password (its digest or itself) is the one stored.
bool PasswordMatches(const QString& aStored, const QString& aGiven) {
    return SameDigest(aStored, aGiven) || SameDigest(aStored, TSysEncryptation::MD5(aGiven));
}

// The signed-in user changes their own password.
QByteArray UserChangePassword(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    if (!c.Session || c.Session->UserXId != id)
        throw EServerReply(403, QStringLiteral("Só pode alterar a sua própria palavra-passe."));
    QSqlQuery& q = c.Store().Run(QStringLiteral("SELECT \"UserPassword\" FROM \"UserX\" WHERE \"Id\" = ?"), {id});
    const QString stored = q.next() ? q.value(0).toString() : QString();
    q.finish();
    const QString newDigest = NewPasswordDigest(c.Arg(2).Text);
    if (!PasswordMatches(stored, c.Arg(1).Text))
        return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("Palavra-passe atual errada."));
    if (newDigest.isEmpty())
        return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("A nova palavra-passe está vazia."));
    c.Store().Run(QStringLiteral("UPDATE \"UserX\" SET \"UserPassword\" = ?, \"ChangePasswordNextLogin\" = 0, \"RecVersion\" = ? "
                                 "WHERE \"Id\" = ?"),
                  {newDigest, c.Store().Now().Ms(), id}).finish();
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

// ---------------------------------------------------------------- recovery by PIN, credentials by mail

constexpr qint64 kPinMinutes = 15;
constexpr int kPinAttempts = 5;

struct TUserRow {
    bool Found = false;
    qint64 Id = 0;
    QString Email, Digest, Recovery;
    TDateTime RecoveryAt;
    bool Disabled = false;
    qint64 EntityId = 0;
};

TUserRow UserRow(TCallContext& c, const QString& aWhere, const QVariant& aValue) {
    TUserRow r;
    QSqlQuery& q = c.Store().Run(QStringLiteral("SELECT \"Id\", \"UserEmail\", \"UserPassword\", \"RecoveryPass\", \"RecoveryDateTime\", "
                                                "\"Disabled\", \"EntityId\" FROM \"UserX\" WHERE ") + aWhere,
                                 {aValue});
    if (q.next()) {
        r.Found = true;
        r.Id = q.value(0).toLongLong();
        r.Email = q.value(1).toString();
        r.Digest = q.value(2).toString();
        r.Recovery = q.value(3).toString();
        r.RecoveryAt = TDateTime::FromMs(q.value(4).toLongLong());
        r.Disabled = q.value(5).toInt() != 0;
        r.EntityId = q.value(6).toLongLong();
    }
    q.finish();
    return r;
}

TUserRow UserRowByEmail(TCallContext& c, const QString& aEmail) {
    return UserRow(c, QStringLiteral("lower(\"UserEmail\") = lower(?)"), aEmail.trimmed());
}

bool IsStaffEntity(TCallContext& c, qint64 aEntityId) {
    if (aEntityId <= 0) return false;
    TObjectArena probe;
    const TDBObject* e = c.Store().Load(Meta("TEntity"), aEntityId, probe);
    return e && IsStaff(e->ClassMeta());
}

bool CallerIsStaff(TCallContext& c) {
    if (!c.Session) return false;
    const TUserRow caller = UserRow(c, QStringLiteral("\"Id\" = ?"), c.Session->UserXId);
    return caller.Found && IsStaffEntity(c, caller.EntityId);
}

// The server has no mail server: what it would send is written to the
// outbox folder, one file per message, readable by its owner only.
void SendMail(TCallContext& c, const QString& aTo, const QString& aSubject, const QString& aBody) {
    QString folder = c.Service.Options().Outbox;
    if (folder.isEmpty()) folder = QFileInfo(c.Service.Options().Database).absoluteDir().filePath(QStringLiteral("outbox"));
    if (!QDir().mkpath(folder)) throw EServerReply(500, QStringLiteral("Não foi possível enviar o email."));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString name = QStringLiteral("%1-%2.eml")
                             .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
                             .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    QFile f(QDir(folder).filePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw EServerReply(500, QStringLiteral("Não foi possível enviar o email."));
    QByteArray text = "To: " + aTo.toUtf8() + "\r\nSubject: " + aSubject.toUtf8() +
                      "\r\nContent-Type: text/plain; charset=UTF-8\r\n\r\n" + aBody.toUtf8() + "\r\n";
    f.write(text);
}

QString DigestOfPin(const QString& aPin) { return TSysEncryptation::MD5WithPassForEncrypt(aPin.trimmed()); }

// A PIN is sent to a known, enabled login; an unknown e-mail gets the same
// answer, so the answer does not tell which e-mails have a login.
QByteArray UserSendPin(TCallContext& c) {
    const QString email = c.Arg(0).Text.trimmed();
    if (email.isEmpty()) return ResponseRecord(false, TSysCRUDOperation::PNone, 0, QStringLiteral("Insira um email."));
    const TUserRow u = UserRowByEmail(c, email);
    if (u.Found && !u.Disabled) {
        const QString pin = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
        c.Store().Run(QStringLiteral("UPDATE \"UserX\" SET \"RecoveryPass\" = ?, \"RecoveryDateTime\" = ? WHERE \"Id\" = ?"),
                      {DigestOfPin(pin), TDateTime::Now().Ms(), u.Id}).finish();
        c.Service.ClearPinFailures(u.Id);
        SendMail(c, u.Email, QStringLiteral("Recuperação de senha"),
                 QStringLiteral("O PIN para alterar a sua senha é %1.\r\nÉ válido durante %2 minutos.").arg(pin).arg(kPinMinutes));
    }
    return ResponseRecord(true, TSysCRUDOperation::PNone, 0, QStringLiteral("Foi enviado um PIN para o email indicado."));
}

// Whether the PIN is the one last sent to the login and still valid. Too
// many wrong PINs void it.
bool PinValid(TCallContext& c, const TUserRow& u, const QString& aPin) {
    if (!u.Found || u.Disabled || u.Recovery.isEmpty() || aPin.trimmed().isEmpty()) return false;
    const qint64 age = TDateTime::Now().Ms() - u.RecoveryAt.Ms();
    if (age < 0 || age > kPinMinutes * 60000 || !SameDigest(u.Recovery, DigestOfPin(aPin))) {
        if (c.Service.PinFailure(u.Id) >= kPinAttempts || age > kPinMinutes * 60000)
            c.Store().Run(QStringLiteral("UPDATE \"UserX\" SET \"RecoveryPass\" = NULL, \"RecoveryDateTime\" = NULL WHERE \"Id\" = ?"),
                          {u.Id}).finish();
        return false;
    }
    return true;
}

QByteArray UserCheckPin(TCallContext& c) {
    return PinValid(c, UserRowByEmail(c, c.Arg(0).Text), c.Arg(1).Text) ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

// The new password takes effect, the PIN is spent and the login's sessions end.
QByteArray UserConfirmPasswordChange(TCallContext& c) {
    const TUserRow u = UserRowByEmail(c, c.Arg(0).Text);
    if (!PinValid(c, u, c.Arg(1).Text))
        return ResponseRecord(false, TSysCRUDOperation::PNone, 0, QStringLiteral("O PIN inserido não é válido."));
    const QString digest = NewPasswordDigest(c.Arg(2).Text);
    if (digest.isEmpty())
        return ResponseRecord(false, TSysCRUDOperation::PNone, u.Id, QStringLiteral("A nova palavra-passe está vazia."));
    c.Store().Run(QStringLiteral("UPDATE \"UserX\" SET \"UserPassword\" = ?, \"RecoveryPass\" = NULL, \"RecoveryDateTime\" = NULL, "
                                 "\"ChangePasswordNextLogin\" = 0, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                  {digest, c.Store().Now().Ms(), u.Id}).finish();
    c.Service.ClearPinFailures(u.Id);
    c.Service.EndSessionsOfUser(u.Id);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, u.Id);
}

// The credentials sent again: a new provisional password (a stored digest
// cannot be sent), changed at the next sign-in. Staff only.
QByteArray UserSendCredentials(TCallContext& c) {
    if (!CallerIsStaff(c)) throw EServerReply(403, QStringLiteral("Operação reservada a colaboradores."));
    const TUserRow u = UserRow(c, QStringLiteral("\"Id\" = ?"), c.Arg(0).Int);
    if (!u.Found) return ResponseRecord(false, TSysCRUDOperation::PNone, c.Arg(0).Int, QStringLiteral("O utilizador não existe."));
    static const char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString password;
    for (int i = 0; i < 10; ++i) password += QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(int(sizeof kAlphabet) - 1)]);
    c.Store().Run(QStringLiteral("UPDATE \"UserX\" SET \"UserPassword\" = ?, \"ChangePasswordNextLogin\" = 1, \"RecVersion\" = ? "
                                 "WHERE \"Id\" = ?"),
                  {TSysEncryptation::MD5(password).toUpper(), c.Store().Now().Ms(), u.Id}).finish();
    SendMail(c, u.Email, QStringLiteral("Credenciais de acesso"),
             QStringLiteral("Utilizador: %1\r\nSenha provisória: %2\r\nTerá de a alterar na próxima entrada.").arg(u.Email, password));
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, u.Id);
}

// Ends the login's other sessions and voids a pending PIN: the login
// itself or a member of staff may ask.
QByteArray UserResetLoginInfo(TCallContext& c) {
    const TUserRow u = UserRowByEmail(c, c.Arg(0).Text);
    const bool self = u.Found && c.Session && c.Session->UserXId == u.Id;
    if (!self && !CallerIsStaff(c)) throw EServerReply(403, QStringLiteral("Operação reservada a colaboradores."));
    if (!u.Found) return ResponseRecord(false, TSysCRUDOperation::PNone, 0, QStringLiteral("O utilizador não existe."));
    c.Store().Run(QStringLiteral("UPDATE \"UserX\" SET \"RecoveryPass\" = NULL, \"RecoveryDateTime\" = NULL WHERE \"Id\" = ?"), {u.Id})
        .finish();
    c.Service.ClearPinFailures(u.Id);
    c.Service.EndSessionsOfUser(u.Id, c.Session ? c.Session->Id : QString());
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, u.Id);
}

// The login of an e-mail and password (as the sign-in checks it); null when they do not match.
bool CredentialsMatch(const TUserRow& u, const QString& aPassword, bool aHash) {
    if (!u.Found) return false;
    return aHash ? SameDigest(TSysEncryptation::MD5WithPassForEncrypt(u.Digest), aPassword)
                 : SameDigest(u.Digest, TSysEncryptation::MD5(aPassword));
}

QByteArray UserGetBy(TCallContext& c) {
    const TUserRow u = UserRowByEmail(c, c.Arg(0).Text);
    if (!CredentialsMatch(u, c.Arg(1).Text, c.Arg(3).Bool)) return QByteArrayLiteral("null");
    TObjectArena arena;
    return JsonOf(c.Store().Load(Meta("TUserX"), u.Id, arena));
}

QByteArray UserEntityId(TCallContext& c) {
    const TUserRow u = UserRowByEmail(c, c.Arg(0).Text);
    if (!CredentialsMatch(u, c.Arg(1).Text, false) || u.EntityId <= 0) return QByteArrayLiteral("null");
    return QByteArray::number(u.EntityId);
}

// A login that other records refer to (its sign-ins, above all) is kept:
// the answer says so in the words the client looks for.
QByteArray UserCancel(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    TDBObject* o = TVantorService::TImpl::DecodeEntity(c.Arg(0), Meta("TUserX"), serializer);
    const qint64 id = o->ClassMeta().KeyField()->Int64(o);
    for (const TClassMeta* cls : SchemaEntityClasses()) {
        for (int i = 0; i < cls->FieldCount; ++i) {
            const TFieldMeta& f = cls->Fields[i];
            if (f.Kind != TFieldKind::Link || !f.TargetMeta || qstrcmp(f.TargetMeta->Name, "TUserX") != 0) continue;
            QSqlQuery& q = c.Store().Run(QStringLiteral("SELECT 1 FROM %1 WHERE \"%2\" = ? LIMIT 1").arg(TServerStore::Table(*cls), f.ColumnName()),
                                         {id});
            const bool used = q.next();
            q.finish();
            if (used)
                return ResponseRecord(false, TSysCRUDOperation::PNone, id,
                                      QStringLiteral("As credenciais estão em uso (violation of FOREIGN KEY constraint on table \"%1\").")
                                          .arg(QString::fromLatin1(cls->Table)));
        }
    }
    if (!c.Store().Delete(Meta("TUserX"), id))
        return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("O registo já não existe."));
    c.Service.EndSessionsOfUser(id);
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
}

// The file explorer sees one configured folder only: paths are relative to
// it, and neither "..", an absolute path nor a link may lead out of it.
QString ConfinedPath(TCallContext& c, const QString& aPath, bool aMustBeFile) {
    const QString root = c.Service.Options().FilesFolder;
    if (root.isEmpty()) throw EServerReply(403, QStringLiteral("O explorador de ficheiros não está disponível."));
    const QString base = QFileInfo(root).canonicalFilePath();
    QString rel = aPath;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    auto refuse = [&] { return EServerReply(403, QStringLiteral("Caminho fora da pasta permitida.")); };
    if (rel.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(aPath) || rel.contains(QLatin1Char(':'))) throw refuse();
    for (const QString& part : rel.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (part == QLatin1String("..")) throw refuse();
    const QString joined = rel.isEmpty() ? base : QDir(base).filePath(rel);
    const QFileInfo info(joined);
    if (!info.exists()) throw EServerReply(404, QStringLiteral("O caminho não existe."));
    const QString real = info.canonicalFilePath();
    if (base.isEmpty() || (real != base && !real.startsWith(base + QLatin1Char('/')))) throw refuse();
    if (aMustBeFile && !QFileInfo(real).isFile()) throw EServerReply(404, QStringLiteral("O ficheiro não existe."));
    return real;
}

QString RelativeToFiles(TCallContext& c, const QString& aReal) {
    return QDir(QFileInfo(c.Service.Options().FilesFolder).canonicalFilePath()).relativeFilePath(aReal);
}

TDBObject* FileView(TObjectArena& aArena, const QString& aName, const QString& aPath, bool aIsFile) {
    const TClassMeta* meta = nullptr;
    for (const TClassMeta* v : SchemaViewClasses())
        if (qstrcmp(v->Name, "TFileView") == 0) meta = v;
    if (!meta) throw EServerReply(500, QStringLiteral("Classe TFileView em falta."));
    TDBObject* o = aArena.Adopt(meta->Create());
    meta->FindField("FFileName")->Text(o) = aName;
    meta->FindField("FFilePath")->Text(o) = aPath;
    meta->FindField("FIsFile")->Bool(o) = aIsFile;
    return o;
}

QByteArray FilesList(TCallContext& c) {
    const QString dir = ConfinedPath(c, c.Arg(0).Text, false);
    TObjectArena arena;
    QList<TDBObject*> out;
    const QString base = QFileInfo(c.Service.Options().FilesFolder).canonicalFilePath();
    for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name)) {
        const QString real = f.canonicalFilePath();
        // A link that leads out of the folder is not shown.
        if (real.isEmpty() || (real != base && !real.startsWith(base + QLatin1Char('/')))) continue;
        out << FileView(arena, f.fileName(), RelativeToFiles(c, f.absoluteFilePath()), f.isFile());
    }
    return JsonOfList(out);
}

QByteArray FilesParent(TCallContext& c) {
    const QString real = ConfinedPath(c, c.Arg(0).Text, false);
    const QString base = QFileInfo(c.Service.Options().FilesFolder).canonicalFilePath();
    const QString parent = real == base ? base : QFileInfo(real).absolutePath();
    TObjectArena arena;
    const QString rel = parent == base ? QString() : RelativeToFiles(c, parent);
    return JsonOf(FileView(arena, QFileInfo(parent).fileName(), rel, false));
}

QByteArray FilesPhoto(TCallContext& c) {
    QFile f(ConfinedPath(c, c.Arg(0).Text, true));
    if (!f.open(QIODevice::ReadOnly)) throw EServerReply(404, QStringLiteral("O ficheiro não existe."));
    TObjectArena arena;
    TDBObject* photo = arena.Adopt(Meta("TPhoto").Create());
    Meta("TPhoto").FindField("FPhoto")->Blob(photo).SetData(f.readAll());
    return JsonOf(photo);
}


struct TBespoke {
    const char* Key;
    QByteArray (*Handler)(TCallContext&);
};

const TBespoke kBespoke[] = {
    {"TSMAuth.Authentication", &TVantorService::TImpl::SignIn},
    {"TSMAuth.Authentication2", &TVantorService::TImpl::SignIn},
    {"TSMAuth.Authentication3", &TVantorService::TImpl::SignIn},
    {"TSMAuth.Authentication4", &TVantorService::TImpl::SignIn},
    {"TSMSetting.GetAll", &SettingGetAll},
    {"TSMSetting.Get", &SettingGet},
    {"TSMSetting.GetSystemSetting", &SettingSystem},
    {"TSMSetting.GetEditableSetting", &SettingEditable},
    {"TSMSetting.GetAllSetting", &SettingAll},
    {"TSMSetting.GetMaxRecVersion", &SettingMaxRecVersion},
    {"TSMClub.GetAllClubByCompany", &ClubByCompany},
    {"TSMClub.GetAllEnabledClubByCompany", &ClubByCompany},
    {"TSMClub.GetClubSet", &ClubSetOfClub},
    {"TSMSession.Delete", &SessionDelete},
    {"TSMSession.GetThis", &SessionThis},
    {"TSMSession.GetAll", &SessionThis},
    {"TSMSession.Get", &SessionGet},
    {"TSMSession.GetSessionDateTime", &SessionDateTime},
    {"TSMUserX.GetByEntity", &UserByEntity},
    {"TSMUserX.GetByUserEmail", &UserByEmail},
    {"TSMUserX.GetAllUserManagerAndStaff", &UserManagersAndStaff},
    {"TSMUserX.ChangePassword", &UserChangePassword},
    {"TSMUserX.SendValidationPIN", &UserSendPin},
    {"TSMUserX.RecoverPassword", &UserSendPin},
    {"TSMUserX.CheckValidationPIN", &UserCheckPin},
    {"TSMUserX.ConfirmPasswordChange", &UserConfirmPasswordChange},
    {"TSMUserX.ConfirmPasswordChangeMultipleDev", &UserConfirmPasswordChange},
    {"TSMUserX.SendEmailWhithPassword", &UserSendCredentials},
    {"TSMUserX.ResetUserLoginInfo", &UserResetLoginInfo},
    {"TSMUserX.GetBy", &UserGetBy},
    {"TSMUserX.GetUserEntityID", &UserEntityId},
    {"TSMUserX.CancelUserX", &UserCancel},
    {"TSMFileExplorer.GetListOfFiles", &FilesList},
    {"TSMFileExplorer.GetParentPath", &FilesParent},
    {"TSMFileExplorer.GetPhoto", &FilesPhoto},
    {"TSMCompany.GetCompany", &TVantorService::TImpl::GenericGet},
    {"TSMInvoice.SaveInvoice", &TVantorService::TImpl::Documents},
    {"TSMInvoice.SaveInvoiceAndPayment", &TVantorService::TImpl::Documents},
    {"TSMInvoice.CancelInvoice", &TVantorService::TImpl::Documents},
    {"TSMInvoice.Delete", &TVantorService::TImpl::Documents},
};

// Methods that would let a client read any table or column, or rewrite data
// in bulk: never served.
bool IsRefused(const TRestRoute& r) {
    const QByteArray key = QByteArray(r.ServerClass) + '.' + r.Method;
    return key == "TSMProxy.RemoteProxyLoad" || key == "TSMProxy.RemoteProxyBlobLoad" ||
           key == "TSMSyncLnk.GetSourceRecord" || QByteArray(r.Method).startsWith("Try");
}

bool AllKind(const TRestRoute& r, std::size_t aFrom, TRestKind aKind) {
    for (std::size_t i = aFrom; i < r.ParamCount; ++i)
        if (r.Params[i].Kind != aKind) return false;
    return true;
}

THandler HandlerOf(const TRestRoute& r) {
    using I = TVantorService::TImpl;
    if (IsRefused(r)) return &I::Refused;
    const QByteArray key = QByteArray(r.ServerClass) + '.' + r.Method;
    for (const TBespoke& b : kBespoke)
        if (key == b.Key) return b.Handler;
    if (IsGenericFilterRoute(r)) return &I::GenericFilter;
    const QByteArray m = r.Method;
    const bool entityOne = IsEntityContent(r.Result) && !r.Result.List;
    const bool entityList = IsEntityContent(r.Result) && r.Result.List;
    const bool bareFirst = r.ParamCount > 0 && r.Params[0].Kind == TRestKind::JSON && !*r.Params[0].ContentClass &&
                           I::ServerClassEntity(r.ServerClass);
    const bool firstEntity = (r.ParamCount > 0 && IsEntityContent(r.Params[0]) && !r.Params[0].List) || bareFirst;
    const bool responseResult = QByteArray(r.Result.ContentClass).endsWith("TSysResponseTest") ||
                                (r.Result.Kind == TRestKind::JSON && !*r.Result.ContentClass);
    if (m == "Get" && entityOne && r.ParamCount >= 1 &&
        (r.Params[0].Kind == TRestKind::Int32 || r.Params[0].Kind == TRestKind::Int64) && AllKind(r, 1, TRestKind::Boolean))
        return &I::GenericGet;
    if (const TClassMeta* view = ViewOfRoute(r); view && EntityOfView(*view)) {
        const TClassMeta& shown = *EntityOfView(*view);
        if (m == "GetAllView" && I::ListInputsPlaceable(shown, r, 0)) return &I::GenericViewList;
        if (m == "GetByName" && r.ParamCount >= 1 && r.Params[0].Kind == TRestKind::String && !I::TextColumn(shown).isEmpty() &&
            I::ListInputsPlaceable(shown, r, 1))
            return &I::GenericViewList;
    }
    if (m == "GetByCustomerCode" && entityOne && r.ParamCount >= 1 && r.Params[0].Kind == TRestKind::String &&
        AllKind(r, 1, TRestKind::Boolean) && !KeyCondition(EntityClassOf(r.Result.ContentClass), QStringLiteral("CustomCod"), QStringLiteral("= ?")).isEmpty())
        return &I::GenericByCustomerCode;
    // Lists by ids ("GetAllWHouseByCompany", "GetByScheduleClass"): each id input placed on its column.
    if ((m.startsWith("GetBy") || m.startsWith("GetAllBy") || (m.startsWith("GetAll") && m.contains("By"))) && entityList &&
        r.ParamCount > 0 && (r.Params[0].Kind == TRestKind::Int32 || r.Params[0].Kind == TRestKind::Int64) &&
        I::ListInputsPlaceable(EntityClassOf(r.Result.ContentClass), r, 0))
        return &I::GenericList;
    if ((m == "GetAll" || m == "GetAllEnabled" || m == "GetAllEnable") && entityList &&
        I::ListInputsPlaceable(EntityClassOf(r.Result.ContentClass), r, 0))
        return &I::GenericList;
    if ((m == "GetByDescription" || m == "GetByName" || m == "GetByEnabledDescription") && entityList && r.ParamCount >= 1 &&
        r.Params[0].Kind == TRestKind::String && !I::TextColumn(EntityClassOf(r.Result.ContentClass)).isEmpty() &&
        I::ListInputsPlaceable(EntityClassOf(r.Result.ContentClass), r, 1))
        return &I::GenericByText;
    // The timetable's save may warn about daily classes already made; the stand-in makes none, so it saves as usual.
    if ((m == "SaveUpdate" || m.startsWith("SaveUserX") || m == "SaveUpdateWithCheckingDaiCla") && firstEntity && responseResult)
        return &I::GenericSave;
    if (m == "Delete" && firstEntity && responseResult) return &I::GenericDelete;
    if (m == "GetMaxRecVersion" && r.Result.Kind == TRestKind::DateTime && AllKind(r, 0, TRestKind::Int32) &&
        I::ServerClassEntity(r.ServerClass))
        return &I::GenericMaxRecVersion;
    return nullptr;
}

// Percent-decoding of one path segment, as UTF-8.
QString DecodeSegment(const QByteArray& aRaw) { return QString::fromUtf8(QByteArray::fromPercentEncoding(aRaw)); }

bool CheckBasic(const QByteArray& aHeader, const QString& aAccount) {
    if (!aHeader.startsWith("Basic ")) return false;
    const QByteArray decoded = QByteArray::fromBase64(aHeader.mid(6).trimmed());
    const qsizetype colon = decoded.indexOf(':');
    if (colon < 0) return false;
    QString prefix;
    try {
        prefix = TSysDeployment::GetInstance().TransportPasswordPrefix();
    } catch (const ESysError&) {
        return false;
    }
    const QByteArray user = decoded.left(colon), password = decoded.mid(colon + 1);
    const QByteArray wantUser = aAccount.toUtf8(), wantPassword = (prefix + aAccount).toUtf8();
    int diff = int(user.size() ^ wantUser.size()) | int(password.size() ^ wantPassword.size());
    for (qsizetype i = 0; i < qMin(user.size(), wantUser.size()); ++i) diff |= user[i] ^ wantUser[i];
    for (qsizetype i = 0; i < qMin(password.size(), wantPassword.size()); ++i) diff |= password[i] ^ wantPassword[i];
    return diff == 0;
}

QString SessionOfPragma(const QByteArray& aPragma) {
    const qsizetype at = aPragma.indexOf("dssession=");
    if (at < 0) return {};
    QByteArray rest = aPragma.mid(at + 10);
    const qsizetype comma = rest.indexOf(',');
    if (comma >= 0) rest.truncate(comma);
    return QString::fromLatin1(rest.trimmed());
}

TServerReply ErrorReply(int aStatus, const QString& aMessage, const char* aKey = "error") {
    TServerReply r;
    r.Status = aStatus;
    QByteArray body;
    TJsonWriter w(body);
    w.BeginObject();
    w.Key(QLatin1StringView(aKey));
    w.String(aMessage);
    w.EndObject();
    r.Body = body;
    return r;
}

}  // namespace

// ---------------------------------------------------------------- the service

TVantorService::TVantorService(const TServerOptions& aOptions) : FOptions(aOptions) {
    if (!FOptions.DeploymentFile.isEmpty()) TSysDeployment::GetInstance().SetFileName(FOptions.DeploymentFile);
    FStore = std::make_unique<TServerStore>(FOptions.Database);
    if (FStore->IsNew() && FOptions.Seed) SeedDemoCompany(*FStore, FOptions.DemoMembers);
}

TVantorService::~TVantorService() = default;

void TVantorService::ExpireSessions() {
    QMutexLocker lock(&FSessionMutex);
    FSessions.clear();
}

int TVantorService::SessionCount() const {
    QMutexLocker lock(&FSessionMutex);
    return int(FSessions.size());
}

int TVantorService::EndSessionsOfUser(qint64 aUserXId, const QString& aKeep) {
    QMutexLocker lock(&FSessionMutex);
    int n = 0;
    for (auto it = FSessions.begin(); it != FSessions.end();) {
        if ((*it)->UserXId == aUserXId && (*it)->Id != aKeep) {
            it = FSessions.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

int TVantorService::PinFailure(qint64 aUserXId) {
    QMutexLocker lock(&FSessionMutex);
    return ++FPinFailures[aUserXId];
}

void TVantorService::ClearPinFailures(qint64 aUserXId) {
    QMutexLocker lock(&FSessionMutex);
    FPinFailures.remove(aUserXId);
}

bool TVantorService::EndSession(const QString& aId) {
    QMutexLocker lock(&FSessionMutex);
    return FSessions.remove(aId) > 0;
}

QStringList TVantorService::UnservedMethods() {
    QStringList out;
    for (std::size_t i = 0; i < RestRouteCount(); ++i) {
        const TRestRoute& r = RestRoutes()[i];
        if (!HandlerOf(r)) out << QStringLiteral("%1.%2").arg(QString::fromLatin1(r.ServerClass), QString::fromLatin1(r.Method));
    }
    return out;
}

QStringList TVantorService::DemoLogins() { return DemoCompanyLogins(); }
QString TVantorService::DemoPassword() { return DemoCompanyPassword(); }

namespace {

struct TDecodedCall {
    const TRestRoute* Route = nullptr;
    QString ServerClass, Method;
    QList<TArg> Args;
};

// Routing on the raw path (each segment percent-decoded after the split, an
// empty segment a value) and decoding of the inputs by kind: the path values
// up to the first JSON input, the body from it on. Throws EServerReply.
TDecodedCall DecodeCall(const TServerRequest& aRequest, const TRestRoute* (*aFind)(std::string_view, std::string_view)) {
    const QByteArray marker = "/datasnap/rest/";
    const qsizetype at = aRequest.Path.indexOf(marker);
    if (at < 0) throw EServerReply(404, QStringLiteral("Caminho desconhecido."));
    QByteArray tail = aRequest.Path.mid(at + marker.size());
    const qsizetype query = tail.indexOf('?');
    if (query >= 0) tail.truncate(query);
    QList<QByteArray> raw = tail.split('/');
    if (raw.size() > 2 && raw.last().isEmpty()) raw.removeLast();  // the "/" after the last value
    if (raw.size() < 2 || raw.at(1).isEmpty()) throw EServerReply(404, QStringLiteral("Método em falta."));
    TDecodedCall call;
    call.ServerClass = DecodeSegment(raw.at(0));
    call.Method = DecodeSegment(raw.at(1));
    if (call.Method.size() >= 2 && call.Method.startsWith(QLatin1Char('"')) && call.Method.endsWith(QLatin1Char('"')))
        call.Method = call.Method.mid(1, call.Method.size() - 2);
    const QByteArray cls = call.ServerClass.toUtf8(), meth = call.Method.toUtf8();
    call.Route = aFind(std::string_view(cls.constData(), size_t(cls.size())), std::string_view(meth.constData(), size_t(meth.size())));
    const QString name = call.ServerClass + QLatin1Char('.') + call.Method;
    if (!call.Route) throw EServerReply(404, QStringLiteral("Método desconhecido: %1").arg(name));
    const TRestRoute& route = *call.Route;
    if (aRequest.Verb != route.Verb)
        throw EServerReply(405, QStringLiteral("O método %1 pede %2.").arg(name, QString::fromLatin1(route.Verb)));

    std::size_t pathCount = 0;
    while (pathCount < route.ParamCount && route.Params[pathCount].Kind != TRestKind::JSON) ++pathCount;
    const std::size_t bodyCount = route.ParamCount - pathCount;
    const qsizetype given = raw.size() - 2;
    if (given != qsizetype(pathCount))
        throw BadRequest(QStringLiteral("O método %1 recebe %2 valores no caminho; vieram %3.").arg(name).arg(pathCount).arg(given));
    for (std::size_t i = 0; i < pathCount; ++i) call.Args << PathArg(route.Params[i], DecodeSegment(raw.at(qsizetype(i) + 2)));
    if (bodyCount > 0) {
        simdjson::dom::parser parser;
        simdjson::dom::element body;
        const simdjson::padded_string padded(aRequest.Body.constData(), size_t(aRequest.Body.size()));
        if (parser.parse(padded).get(body) != simdjson::SUCCESS) throw BadRequest(QStringLiteral("Corpo do pedido inválido."));
        if (bodyCount == 1) {
            call.Args << BodyArg(route.Params[pathCount], body);
        } else {
            simdjson::dom::array values;
            if (body["_parameters"].get_array().get(values) != simdjson::SUCCESS || values.size() != bodyCount)
                throw BadRequest(QStringLiteral("O método %1 recebe %2 valores no corpo.").arg(name).arg(bodyCount));
            std::size_t i = pathCount;
            for (simdjson::dom::element e : values) call.Args << BodyArg(route.Params[i++], e);
        }
    }
    return call;
}

const TRestRoute* FindAppRoute(std::string_view c, std::string_view m) { return FindRestRoute(c, m); }
const TRestRoute* FindReportRoute(std::string_view c, std::string_view m) { return FindReportRestRoute(c, m); }

}  // namespace

TServerReply TVantorService::Handle(const TServerRequest& aRequest) {
    if (!CheckBasic(aRequest.Authorization, FOptions.Account))
        return ErrorReply(401, QStringLiteral("Credenciais de acesso ao servidor inválidas."));
    // The connection test needs no session.
    if (aRequest.Path.contains("/datasnap/rest/DSAdmin/GetPlatformName/") || aRequest.Path.endsWith("/datasnap/rest/DSAdmin/GetPlatformName")) {
        TServerReply r;
        r.Body = "{\"result\":[" + JsonString(QStringLiteral("Linux")) + "]}";
        return r;
    }
    try {
        TDecodedCall call = DecodeCall(aRequest, &FindAppRoute);
        std::shared_ptr<TServerSession> session;
        const bool signIn = call.ServerClass == QLatin1String("TSMAuth");
        {
            QMutexLocker lock(&FSessionMutex);
            const qint64 idleLimit = qint64(FOptions.SessionMinutes) * 60000;
            for (auto it = FSessions.begin(); it != FSessions.end();) {
                if ((*it)->Idle.hasExpired(idleLimit)) it = FSessions.erase(it);
                else ++it;
            }
            session = FSessions.value(SessionOfPragma(aRequest.Pragma));
            if (session) session->Idle.restart();
        }
        if (!session && !signIn) return ErrorReply(403, QStringLiteral("Session has expired"), "SessionExpired");

        // What serves a route follows from the catalogue alone: found once.
        thread_local QHash<const TRestRoute*, THandler> handlers;
        auto known = handlers.constFind(call.Route);
        if (known == handlers.cend()) known = handlers.insert(call.Route, HandlerOf(*call.Route));
        const THandler handler = known.value();
        if (!handler)
            return ErrorReply(501, QStringLiteral("Método ainda não disponível no servidor local: %1.%2").arg(call.ServerClass, call.Method));

        TServerReply reply;
        TCallContext context{*this, *call.Route, call.Args, session, reply};
        FStore->Begin();
        QByteArray result;
        try {
            result = handler(context);
            FStore->Commit();
        } catch (...) {
            FStore->Rollback();
            throw;
        }
        reply.Body = "{\"result\":[" + result + "]}";
        return reply;
    } catch (const EServerReply& e) {
        return ErrorReply(e.Status(), e.Message());
    } catch (const ESysError& e) {
        return ErrorReply(500, e.Message());
    } catch (const std::exception& e) {
        return ErrorReply(500, QString::fromUtf8(e.what()));
    }
}

TServerReply TVantorService::HandleReport(const TServerRequest& aRequest) {
    if (!CheckBasic(aRequest.Authorization, FOptions.Account))
        return ErrorReply(401, QStringLiteral("Credenciais de acesso ao servidor inválidas."));
    if (aRequest.Path.contains("/datasnap/rest/DSAdmin/GetPlatformName")) {
        TServerReply r;
        r.Body = "{\"result\":[" + JsonString(QStringLiteral("Linux")) + "]}";
        return r;
    }
    try {
        const TDecodedCall call = DecodeCall(aRequest, &FindReportRoute);
        QList<TReportValue> values;
        for (int i = 0; i < call.Args.size(); ++i) {
            const TArg& a = call.Args.at(i);
            TReportValue v;
            v.Name = QString::fromLatin1(call.Route->Params[i].Name);
            switch (a.Kind) {
            case TRestKind::Boolean: v.Text = a.Bool ? QStringLiteral("Sim") : QStringLiteral("Não"); break;
            case TRestKind::Int32:
            case TRestKind::Int64: v.Text = QString::number(a.Int); break;
            case TRestKind::Double: v.Text = QString::number(a.Dbl, 'f', 2); break;
            case TRestKind::DateTime: v.Text = DBJsonFormat::DateTimeToText(a.Dt); break;
            case TRestKind::String: v.Text = a.Text; break;
            case TRestKind::JSON: v.Json = a.Json; break;
            }
            if (a.Null) v.Text = QStringLiteral("-");
            values << v;
        }
        const QByteArray pdf = ReportPdf(call.ServerClass + QLatin1Char('.') + call.Method, values);
        TServerReply reply;
        reply.Body = "{\"result\":[" + ReportResponseJson(pdf) + "]}";
        return reply;
    } catch (const EServerReply& e) {
        return ErrorReply(e.Status(), e.Message());
    } catch (const ESysError& e) {
        return ErrorReply(500, e.Message());
    } catch (const std::exception& e) {
        return ErrorReply(500, QString::fromUtf8(e.what()));
    }
}

TServerReply TVantorService::HandleUpdateFile(const QByteArray& aPath) const {
    TServerReply r;
    r.ContentType = "application/octet-stream";
    if (FOptions.UpdateFolder.isEmpty()) return ErrorReply(404, QStringLiteral("Sem pasta de atualizações."));
    const QString rel = QString::fromUtf8(QByteArray::fromPercentEncoding(aPath)).section(QLatin1Char('?'), 0, 0);
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& p : parts)
        if (p == QLatin1String("..") || p == QLatin1String(".") || p.contains(QLatin1Char('\\')))
            return ErrorReply(404, QStringLiteral("Ficheiro desconhecido."));
    const QString base = QFileInfo(FOptions.UpdateFolder).canonicalFilePath();
    const QString file = QFileInfo(QDir(base).filePath(parts.join(QLatin1Char('/')))).canonicalFilePath();
    if (base.isEmpty() || file.isEmpty() || !file.startsWith(base + QLatin1Char('/')) || !QFileInfo(file).isFile())
        return ErrorReply(404, QStringLiteral("Ficheiro desconhecido."));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return ErrorReply(404, QStringLiteral("Ficheiro desconhecido."));
    r.Body = f.readAll();
    if (file.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) r.ContentType = "text/plain; charset=UTF-8";
    return r;
}
