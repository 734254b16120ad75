/*
 * Picks a shared handler for a route from its method name, input kinds and content classes, and
 * holds those handlers. Find tests beforehand what a handler relies on, such as a text column or a
 * known class, so a new rule there must make the same tests. List handlers turn inputs into SQL
 * conditions with "?" marks and a parallel list of values, joined with AND. Write handlers decode
 * the first input into an object, then save it or delete by its key. ListInputsPlaceable and
 * ListInputs have to agree on how an input's name leads to a column.
 */
#include "Server.Generic.h"

#include "DB.JsonSerializer.h"
#include "Server.Filter.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include <QStringList>

// Reads the first input alone: the Boolean inputs Find allows after the key have no effect on the
// answer.
QByteArray GenericGet(TCallContext& c) {
    const TClassMeta& cls = EntityClassOf(c.Route.Result.ContentClass);
    TObjectArena arena;
    return JsonOf(c.Store.Load(cls, c.Arg(0).Int, arena));
}

namespace {

// The usual inputs of a list, placed on the class's columns (its bases'
// included): a false "...Disabled" flag leaves disabled rows out, a true
// "...Enabled" flag (and the "GetAllEnable..." methods) keeps enabled rows
// only, and an id input ("aClubId", "aCompanyID") narrows to rows of that
// id when it is > 0 (a row without a club belongs to every club).
struct TListInputs {
    // Conditions and values are matched by position: one with a "?" adds its value at the same
    // moment, while "= 0" and "<> 0" add none.
    QStringList Where;
    QVariantList Values;
};

// An empty KeyCondition means the class has no such column, so the condition is built here just to
// probe for it. "Enabled" is preferred to "Enable".
QString EnabledColumn(const TClassMeta& aClass) {
    for (const char* name : {"Enabled", "Enable"})
        if (!KeyCondition(aClass, QString::fromLatin1(name), QStringLiteral("<> 0")).isEmpty()) return QString::fromLatin1(name);
    return {};
}

// Drops the leading letter and evens out the ending: "aCompanyID" becomes "CompanyID", then
// "CompanyId". A company column of the class itself is taken before the path through its club.
QString IdColumn(const TClassMeta& aClass, const QString& aInput) {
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
bool ListInputsPlaceable(const TClassMeta& aClass, const TRestRoute& r, std::size_t aFrom) {
    for (std::size_t i = aFrom; i < r.ParamCount; ++i) {
        const QString name = QString::fromLatin1(r.Params[i].Name);
        if (r.Params[i].Kind == TRestKind::Boolean) {
            // A flag naming "Enable" needs a column to act on. Other flags pass:
            // "aIncludeDisabled" is accepted even for a class without "Disabled", and ListInputs
            // then adds no condition for it.
            if (name.contains(QLatin1String("Enable")) && EnabledColumn(aClass).isEmpty()) return false;
            continue;
        }
        // Beyond flags, an input has to be an integer id; a text, date or JSON input here leaves
        // the route without a list handler.
        if (r.Params[i].Kind != TRestKind::Int32 && r.Params[i].Kind != TRestKind::Int64) return false;
        if (IdColumn(aClass, name).isEmpty()) return false;
    }
    return true;
}

TListInputs ListInputs(TCallContext& c, const TClassMeta& cls, std::size_t aFrom) {
    TListInputs in;
    const QString method = QString::fromLatin1(c.Route.Method);
    // The name alone can ask for enabled rows: "GetAllEnabled" matches the first test and
    // "GetByEnabledDescription" the second, with no flag among their inputs.
    bool enabledOnly = method.startsWith(QLatin1String("GetAllEnable")) || method.contains(QLatin1String("ByEnabled"));
    for (int i = int(aFrom); i < int(c.Route.ParamCount); ++i) {
        const QString name = QString::fromLatin1(c.Route.Params[i].Name);
        const TArg& a = c.Arg(i);
        if (c.Route.Params[i].Kind == TRestKind::Boolean) {
            // A true flag adds nothing, so disabled rows are listed beside the enabled ones.
            if (name.contains(QLatin1String("Disabled")) && !a.Bool) {
                const QString cond = KeyCondition(cls, QStringLiteral("Disabled"), QStringLiteral("= 0"));
                if (!cond.isEmpty()) in.Where << cond;
            } else if (name.contains(QLatin1String("Enable")) && a.Bool) {
                enabledOnly = true;
            }
            continue;
        }
        // An absent, zero or negative id does not narrow the list: with "aClubId" 3 and
        // "aCompanyID" 0, the single condition is the club's and the single value is 3.
        if (a.Null || a.Int <= 0) continue;
        const QString column = IdColumn(cls, name);
        if (column.isEmpty()) continue;
        const bool club = column == QLatin1String("ClubId");
        // Rows without a club belong to every club.
        in.Where << KeyCondition(cls, column, club ? QStringLiteral("(%c = ? OR %c IS NULL)") : QStringLiteral("= ?"));
        // One value is enough for the club's condition too, since it names the column twice but
        // has one "?".
        in.Values << a.Int;
    }
    // Added once at the end, so a method name and a flag that both ask for enabled rows give one
    // condition, not two.
    if (enabledOnly) {
        const QString column = EnabledColumn(cls);
        if (!column.isEmpty()) in.Where << KeyCondition(cls, column, QStringLiteral("<> 0"));
    }
    return in;
}

QByteArray GenericList(TCallContext& c) {
    const TClassMeta& cls = EntityClassOf(c.Route.Result.ContentClass);
    const TListInputs in = ListInputs(c, cls, 0);
    TObjectArena arena;
    return JsonOfList(c.Store.LoadAll(cls, arena, in.Where.join(QLatin1String(" AND ")), in.Values));
}

// "IS NULL" only probes for the column and is never run. A class with both columns is searched by
// "Description".
QString TextColumn(const TClassMeta& aClass) {
    for (const char* name : {"Description", "Name"})
        if (!KeyCondition(aClass, QString::fromLatin1(name), QStringLiteral("IS NULL")).isEmpty()) return QString::fromLatin1(name);
    return {};
}

// Case-insensitive "contains" on the class's description or name, with
// the list's other inputs.
QByteArray GenericByText(TCallContext& c) {
    const TClassMeta& cls = EntityClassOf(c.Route.Result.ContentClass);
    const QString field = TextColumn(cls);
    // Find gives this handler only to classes with a text column; the check keeps an empty column
    // name from reaching KeyCondition.
    if (field.isEmpty())
        throw EServerReply(501, QStringLiteral("Método não disponível no servidor local: %1.%2")
                                    .arg(QString::fromLatin1(c.Route.ServerClass), QString::fromLatin1(c.Route.Method)));
    TListInputs in;
    in.Where << KeyCondition(cls, field, QStringLiteral("vcontains(%c, ?)"));
    in.Values << c.Arg(0).Text;
    // Input 0 is the text, so the rest are read from 1. Their conditions and values follow the
    // text's in the same order, which keeps each "?" with its value.
    const TListInputs rest = ListInputs(c, cls, 1);
    in.Where << rest.Where;
    in.Values << rest.Values;
    TObjectArena arena;
    return JsonOfList(c.Store.LoadAll(cls, arena, in.Where.join(QLatin1String(" AND ")), in.Values));
}

// Lists of view records ("GetAllView", "GetByName" answering views): the
// rows of the entity the view shows, with the list's usual inputs.
QByteArray GenericViewList(TCallContext& c) {
    const TClassMeta* view = ViewOfRoute(c.Route);
    const TClassMeta* entity = view ? EntityOfView(*view) : nullptr;
    if (!entity) throw EServerReply(500, QStringLiteral("Classe desconhecida."));
    // One handler serves both kinds of view list: "GetByName" starts with a text, while a
    // "GetAllView" with a text input is turned down by ListInputsPlaceable.
    const bool byText = c.Route.ParamCount > 0 && c.Route.Params[0].Kind == TRestKind::String;
    TListInputs in;
    if (byText) {
        in.Where << KeyCondition(*entity, TextColumn(*entity), QStringLiteral("vcontains(%c, ?)"));
        in.Values << c.Arg(0).Text.trimmed();
    }
    const TListInputs rest = ListInputs(c, *entity, byText ? 1 : 0);
    in.Where << rest.Where;
    in.Values << rest.Values;
    return ViewListAnswer(c.Store, *view, *entity, in.Where.join(QLatin1String(" AND ")), in.Values);
}

// The customer (or member) with a customer code; null when there is none.
QByteArray GenericByCustomerCode(TCallContext& c) {
    const TClassMeta& cls = EntityClassOf(c.Route.Result.ContentClass);
    // The code is bound as trimmed text, so " 120 " looks for "120". The record is then loaded by
    // the key found.
    const QList<qint64> keys =
        c.Store.Keys(cls, KeyCondition(cls, QStringLiteral("CustomCod"), QStringLiteral("= ?")), {c.Arg(0).Text.trimmed()}, 1);
    TObjectArena arena;
    return JsonOf(keys.isEmpty() ? nullptr : c.Store.Load(cls, keys.first(), arena));
}

}  // namespace

TDBObject* DecodeEntity(const TArg& aArg, const TClassMeta& aClass, TDBJsonSerializer& aSerializer) {
    // An absent input and JSON that yields no object get the same 400. Nothing here deletes the
    // returned object, and both handlers keep their serializer in scope while they use it.
    if (aArg.Null) throw BadRequest(QStringLiteral("Registo em falta."));
    try {
        TDBObject* o = aSerializer.FromJson(TJSONValue(aArg.Json), aClass);
        if (!o) throw BadRequest(QStringLiteral("Registo em falta."));
        return o;
    } catch (const EServerReply&) {
        // The reply thrown above leaves unchanged; errors raised while decoding become a 400
        // carrying their message.
        throw;
    } catch (const ESysError& e) {
        throw BadRequest(e.Message());
    }
}

const TClassMeta& WrittenClass(const TRestRoute& r) {
    // An empty class name marks a bare input. The route must have a first input, which Find
    // ensures before choosing a write handler.
    if (*r.Params[0].ContentClass) return EntityClassOf(r.Params[0].ContentClass);
    const TClassMeta* kept = ServerClassEntity(r.ServerClass);
    if (!kept) throw EServerReply(500, QStringLiteral("Classe desconhecida."));
    return *kept;
}

const TClassMeta* ServerClassEntity(const char* aServerClass) {
    const TRestRoute* get = FindRestRoute(aServerClass, "Get");
    if (get && IsEntityContent(get->Result)) return &EntityClassOf(get->Result.ContentClass);
    return nullptr;
}

QByteArray SaveAndAnswer(TCallContext& c, TDBObject* o) {
    const TFieldMeta* key = o->ClassMeta().KeyField();
    // Decided before the save, from the key as it was sent: 0, or a class without a key, answers
    // PInserted, while 15 answers PUpdated. It labels the answer and is not passed to Save.
    const bool insert = !key || (key->Kind == TFieldKind::Int32 ? key->Int32(o) == 0 : key->Int64(o) == 0);
    const qint64 id = c.Store.Save(o, TServerStore::TSecrets::KeepCredentials);
    return ResponseRecord(true, insert ? TSysCRUDOperation::PInserted : TSysCRUDOperation::PUpdated, id);
}

namespace {

QByteArray GenericSave(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    return SaveAndAnswer(c, DecodeEntity(c.Arg(0), WrittenClass(c.Route), serializer));
}

QByteArray GenericDelete(TCallContext& c) {
    const TClassMeta& cls = WrittenClass(c.Route);
    TDBJsonSerializer serializer(true);
    TDBObject* o = DecodeEntity(c.Arg(0), cls, serializer);
    const TFieldMeta* key = o->ClassMeta().KeyField();
    // Only the key of the record sent is used; its other values are not compared with the stored
    // row.
    const qint64 id = key->Kind == TFieldKind::Int32 ? key->Int32(o) : key->Int64(o);
    // A row already gone is answered as an unsuccessful record with PNone, not as an HTTP error.
    if (!c.Store.Delete(o->ClassMeta(), id))
        return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("O registo já não existe."));
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
}

QByteArray GenericMaxRecVersion(TCallContext& c) {
    const TClassMeta* cls = ServerClassEntity(c.Route.ServerClass);
    // The Int32 inputs Find allows on this method are not read, so they do not change the date
    // answered.
    return DateTimeResult(cls ? c.Store.MaxRecVersion(*cls) : TDateTime());
}

QByteArray GenericFilter(TCallContext& c) {
    return GenericFilterAnswer(c.Store, c.Route, c.Args, &c.Service.PageAnchors(), c.DeniedClubs());
}

// Being a handler of its own, it gives these routes a 403, where an empty result from Find would
// say that no method fits.
QByteArray RefusedCall(TCallContext& c) {
    throw EServerReply(403, QStringLiteral("Operação recusada pelo servidor local: %1.%2")
                                .arg(QString::fromLatin1(c.Route.ServerClass), QString::fromLatin1(c.Route.Method)));
}

// Methods that would let a client read any table or column, or rewrite data
// in bulk: never served.
bool IsRefused(const TRestRoute& r) {
    // The full names are compared with their server class, but the "Try" prefix refuses such a
    // method on whatever server class it stands.
    const QByteArray key = QByteArray(r.ServerClass) + '.' + r.Method;
    return key == "TSMProxy.RemoteProxyLoad" || key == "TSMProxy.RemoteProxyBlobLoad" ||
           key == "TSMSyncLnk.GetSourceRecord" || QByteArray(r.Method).startsWith("Try");
}

// True when there are no inputs from aFrom on, so a "Get" with nothing but its key passes.
bool AllKind(const TRestRoute& r, std::size_t aFrom, TRestKind aKind) {
    for (std::size_t i = aFrom; i < r.ParamCount; ++i)
        if (r.Params[i].Kind != aKind) return false;
    return true;
}

TGenericMethod Find(const TRestRoute& r) {
    // The first match wins, so refusals come before any rule that could serve the route.
    if (IsRefused(r)) return {&RefusedCall, false};
    if (IsGenericFilterRoute(r)) return {&GenericFilter, false};
    const QByteArray m = r.Method;
    const bool entityOne = IsEntityContent(r.Result) && !r.Result.List;
    const bool entityList = IsEntityContent(r.Result) && r.Result.List;
    // A JSON input without a class is accepted when the server class's "Get" tells which entity it
    // keeps; WrittenClass later resolves it the same way.
    const bool bareFirst = r.ParamCount > 0 && r.Params[0].Kind == TRestKind::JSON && !*r.Params[0].ContentClass &&
                           ServerClassEntity(r.ServerClass);
    const bool firstEntity = (r.ParamCount > 0 && IsEntityContent(r.Params[0]) && !r.Params[0].List) || bareFirst;
    // The write handlers answer a response record, so a write route declaring another kind of
    // result gets none of them.
    const bool responseResult = QByteArray(r.Result.ContentClass).endsWith("TSysResponseTest") ||
                                (r.Result.Kind == TRestKind::JSON && !*r.Result.ContentClass);
    if (m == "Get" && entityOne && r.ParamCount >= 1 &&
        (r.Params[0].Kind == TRestKind::Int32 || r.Params[0].Kind == TRestKind::Int64) && AllKind(r, 1, TRestKind::Boolean))
        return {&GenericGet, false};
    if (const TClassMeta* view = ViewOfRoute(r); view && EntityOfView(*view)) {
        const TClassMeta& shown = *EntityOfView(*view);
        // The inputs are placed on the entity shown, not on the view, because the conditions run
        // on the entity's table.
        if (m == "GetAllView" && ListInputsPlaceable(shown, r, 0)) return {&GenericViewList, false};
        if (m == "GetByName" && r.ParamCount >= 1 && r.Params[0].Kind == TRestKind::String && !TextColumn(shown).isEmpty() &&
            ListInputsPlaceable(shown, r, 1))
            return {&GenericViewList, false};
    }
    if (m == "GetByCustomerCode" && entityOne && r.ParamCount >= 1 && r.Params[0].Kind == TRestKind::String &&
        AllKind(r, 1, TRestKind::Boolean) && !KeyCondition(EntityClassOf(r.Result.ContentClass), QStringLiteral("CustomCod"), QStringLiteral("= ?")).isEmpty())
        return {&GenericByCustomerCode, false};
    // Lists by ids ("GetAllWHouseByCompany", "GetByScheduleClass"): each id input placed on its column.
    if ((m.startsWith("GetBy") || m.startsWith("GetAllBy") || (m.startsWith("GetAll") && m.contains("By"))) && entityList &&
        r.ParamCount > 0 && (r.Params[0].Kind == TRestKind::Int32 || r.Params[0].Kind == TRestKind::Int64) &&
        ListInputsPlaceable(EntityClassOf(r.Result.ContentClass), r, 0))
        return {&GenericList, false};
    // The enabled variants need no handler of their own, as ListInputs reads that wish from the
    // method's name.
    if ((m == "GetAll" || m == "GetAllEnabled" || m == "GetAllEnable") && entityList &&
        ListInputsPlaceable(EntityClassOf(r.Result.ContentClass), r, 0))
        return {&GenericList, false};
    if ((m == "GetByDescription" || m == "GetByName" || m == "GetByEnabledDescription") && entityList && r.ParamCount >= 1 &&
        r.Params[0].Kind == TRestKind::String && !TextColumn(EntityClassOf(r.Result.ContentClass)).isEmpty() &&
        ListInputsPlaceable(EntityClassOf(r.Result.ContentClass), r, 1))
        return {&GenericByText, false};
    // The timetable's save may warn about daily classes already made; the stand-in makes none, so it saves as usual.
    if ((m == "SaveUpdate" || m.startsWith("SaveUserX") || m == "SaveUpdateWithCheckingDaiCla") && firstEntity && responseResult)
        return {&GenericSave, true};
    if (m == "Delete" && firstEntity && responseResult) return {&GenericDelete, true};
    if (m == "GetMaxRecVersion" && r.Result.Kind == TRestKind::DateTime && AllKind(r, 0, TRestKind::Int32) &&
        ServerClassEntity(r.ServerClass))
        return {&GenericMaxRecVersion, false};
    // No rule fits, so the handler stays null: a "GetAll" with a text input ends here unless it is
    // a paged search.
    return {};
}

}  // namespace

TGenericMethod GenericMethodOf(const TRestRoute& aRoute) { return Find(aRoute); }
