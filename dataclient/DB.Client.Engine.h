#pragma once
// The one call engine of every data client. An operation is a constant
// description (TDBClientOp: name, parameters, result, and the few ways it
// departs from the standard call) plus a one-line typed body that hands its
// arguments to the engine:
//
//   const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}},
//                          TDBResultKind::Object, &TMember::StaticMeta};
//   TMember* TDBClientMember::Get(qint32 Id, bool Detailed) { return CallObject<TMember>(kGet, {Id, Detailed}); }
//
// The standard operation: a new connection from the connection factory (the
// session's RestInitialize with the operation's time-out), object and list
// arguments turned into JSON by a new serializer each, encoded texts with
// every '%' made a blank, the server method called with the arguments in
// order (or as Sends says), the answer decoded before the connection is
// freed, and the connection freed on every path. Nothing is caught.
//
// The same descriptions make the by-name registry (TDBClientRegistry): a
// screen can create a data client from its class name and call an operation
// with a list of dynamic values.

#include "DB.Client.h"
#include "DB.Client.Report.h"
#include "DB.Json.Serializer.h"
#include "DB.Object.h"
#include "DB.Proxy.h"
#include "Sys.DateTime.h"
#include "Sys.Response.Test.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

class TRestConnection;
struct TClassMeta;

// The declared type of an operation's parameter.
enum class TDBArgKind { Int32, Int64, Boolean, Double, DateTime, String, Object, List };

struct TDBClientParam {
    const char* Name;      // as the operation names it ("aMemberId")
    TDBArgKind Kind;
    bool Encoded = false;  // a text whose every '%' is sent as a blank
};

// One argument value. An object or list argument is referred to, not owned;
// a none object is sent as the serializer sends none.
using TDBClientValue = std::variant<std::monostate, qint32, qint64, bool, double, TDateTime, QString,
                                    const TDBObject*, const TDBListBase*>;

// What fills one server parameter when an operation sends its arguments in
// another order or adds constants: one of the operation's own arguments (by
// index in its parameter list) or a constant value.
struct TDBClientSend {
    int Arg = -1;
    TDBClientValue Constant;
    static TDBClientSend A(int aIndex) { return TDBClientSend{aIndex, {}}; }
    static TDBClientSend C(TDBClientValue aValue) { return TDBClientSend{-1, std::move(aValue)}; }
};

enum class TDBResultKind {
    None,          // the answer is not read (a procedure)
    Scalar,        // Integer, Int64, Boolean, text, TDateTime, Double: the proxy's value unchanged
    Object,        // entity or view record, default decode: lives until the data client is freed
    CallerObject,  // the same, decoded for the caller, who owns it and what hangs from it
    List,          // a new list (the caller's); items default-decoded (the data client's)
    CallerList,    // a new list whose items are the caller's too
    Response,      // TSysResponseTest read member by member; the caller's
    ResponseIntf,  // the response record through the general decoder, handed over as an interface
};

struct TDBClientResult;
class TDBClient;

// The by-name form of an operation whose typed body does more than one
// standard call (filter rows added, arguments encoded, an answer read its own
// way): the registry runs the typed body through it, with the arguments
// already checked against the parameters, so that a screen calling by name
// gets what a typed call gets.
using TDBClientBody = TDBClientResult (*)(TDBClient& aClient, const std::vector<TDBClientValue>& aArgs);

struct TDBClientOp {
    const char* Name;                     // the operation's name, as screens call it
    std::vector<TDBClientParam> Params;   // in the operation's own order
    TDBResultKind Result = TDBResultKind::Scalar;
    const TClassMeta* ResultClass = nullptr;  // object results: the class; list results: the item class
    const char* ServerMethod = nullptr;   // nullptr: the same as Name
    const char* ServerClass = nullptr;    // nullptr: the data client's own server class
    std::vector<TDBClientSend> Sends = {};  // empty: every argument, in its own order
    int TimeoutMs = 240000;               // read and connect time-out of the call
    TDBClientBody Body = nullptr;         // by-name calls run this instead of the standard call
};

// A data-client class as the registry knows it.
struct TDBClientClass {
    const char* Name;          // "TDBClientMember"
    const char* ServerClass;   // "TSMMember"
    std::vector<const TDBClientOp*> Ops;
    std::function<std::unique_ptr<TDBClient>()> Create;
    // Operations computed by the client without a server method of their own
    // (a filter list with its "all" rows, a view delete, ...); each has a Body.
    std::vector<const TDBClientOp*> Composite = {};
    // Ops, then Composite: exact, case-sensitive; nullptr if none.
    const TDBClientOp* FindOp(const QString& aName) const;
};

// An object handed to the caller together with everything decoded with it
// (its links, lists and their items). Moving it moves the ownership.
template <typename T>
class TDBOwned {
public:
    TDBOwned() = default;
    TDBOwned(TObjectArena aArena, T* aObject) : FArena(std::move(aArena)), FObject(aObject) {}
    T* get() const { return FObject; }
    T* operator->() const { return FObject; }
    T& operator*() const { return *FObject; }
    explicit operator bool() const { return FObject != nullptr; }
    TObjectArena& Arena() { return FArena; }

private:
    TObjectArena FArena;
    T* FObject = nullptr;
};

// A list handed to the caller with its items.
template <typename T>
class TDBOwnedList {
public:
    TDBOwnedList() = default;
    TDBOwnedList(TObjectArena aArena, std::unique_ptr<TDBList<T>> aList)
        : FArena(std::move(aArena)), FList(std::move(aList)) {}
    TDBList<T>* get() const { return FList.get(); }
    TDBList<T>* operator->() const { return FList.get(); }
    TDBList<T>& operator*() const { return *FList; }
    explicit operator bool() const { return FList != nullptr; }
    TObjectArena& Arena() { return FArena; }
    std::unique_ptr<TDBList<T>> ReleaseList() { return std::move(FList); }

private:
    TObjectArena FArena;
    std::unique_ptr<TDBList<T>> FList;
};

// What an operation returned, in the form its kind gives; the by-name call
// hands it back as it is.
struct TDBClientResult {
    TDBClientValue Scalar;                      // Scalar
    TDBObject* Object = nullptr;                // Object, CallerObject (then owned through Arena)
    std::unique_ptr<TDBListBase> List;          // List, CallerList
    std::unique_ptr<TSysResponseTest> Response; // Response
    std::shared_ptr<ISysResponseTest> ResponseIntf;
    TObjectArena Arena;                         // caller-owned objects
};

// The pieces of a composite operation's Body: the client as its own class,
// an argument as the typed body takes it, the typed result as a by-name one.
// A client or object argument of another class raises EArgumentError.
[[noreturn]] void ThrowDBClientArgClass(const char* aExpected);

template <typename C>
C& DBClientAs(TDBClient& aClient) {
    C* client = dynamic_cast<C*>(&aClient);
    if (!client) ThrowDBClientArgClass(C::ClientClass().Name);
    return *client;
}

template <typename T>
T DBArg(const std::vector<TDBClientValue>& aArgs, std::size_t aIndex) {
    const TDBClientValue& v = aArgs.at(aIndex);
    if constexpr (std::is_pointer_v<T>) {
        using O = std::remove_cv_t<std::remove_pointer_t<T>>;
        const auto* object = std::get_if<const TDBObject*>(&v);
        if (!object || !*object) return nullptr;
        const O* typed = dynamic_cast<const O*>(*object);
        if (!typed) ThrowDBClientArgClass(O::StaticMeta.Name);
        return typed;
    } else {
        return std::get<T>(v);
    }
}

inline TDBClientResult DBResultOf(std::unique_ptr<TSysResponseTest> aResponse) {
    TDBClientResult r;
    r.Response = std::move(aResponse);
    return r;
}
template <typename T>
TDBClientResult DBResultOf(std::unique_ptr<TDBList<T>> aList) {
    TDBClientResult r;
    r.List = std::move(aList);
    return r;
}
template <typename T>
TDBClientResult DBResultOf(TDBOwnedList<T> aList) {
    TDBClientResult r;
    r.Arena = std::move(aList.Arena());
    r.List = aList.ReleaseList();
    return r;
}
inline TDBClientResult DBResultOf(TDBClientValue aScalar) {
    TDBClientResult r;
    r.Scalar = std::move(aScalar);
    return r;
}

// An answer's JSON as the text some operations also hand back: written
// compactly, every code unit below 32 or above 127 as a "\u" escape with
// upper-case hex (escapes already there spelled the same way).
QString DBAsciiJsonText(const QByteArray& aUtf8Json);

// Checks argument values against an operation's parameters (number and
// kinds); EArgumentError naming the operation when they do not fit.
void CheckDBClientArgs(const TDBClientClass& aClass, const TDBClientOp& aOp, const std::vector<TDBClientValue>& aArgs);

// Where an operation takes its connection: the session's RestInitialize by
// default. Tests install a spy to see the time-out asked for.
using TDBConnectionFactory = std::function<std::unique_ptr<TRestConnection>(int aTimeoutMs)>;
void SetDBConnectionFactory(TDBConnectionFactory aFactory);  // empty: back to the session
std::unique_ptr<TRestConnection> NewDBConnection(int aTimeoutMs);

// The engine. Runs the operation on the data client (its serializers go to
// the client's garbage collector) and fills aList (list kinds) when given.
// aArgs must match the operation's parameters in number and kind: a mismatch
// raises EArgumentError before anything is sent.
TDBClientResult ExecuteDBClientOp(TDBClient& aClient, const TDBClientClass& aClass, const TDBClientOp& aOp,
                                  const std::vector<TDBClientValue>& aArgs,
                                  std::unique_ptr<TDBListBase> aList = nullptr);
// Checks an operation against the server method it calls (the method exists,
// takes values of the same kinds in the same order, answers the result's
// kind) without calling it; EArgumentError naming both when it does not fit.
void CheckDBClientOp(const TDBClientClass& aClass, const TDBClientOp& aOp);

// The "Id" of any entity or view record read and set through its metadata
// (64-bit; a none object reads as 0).
qint64 DBObjectId(const TDBObject* aObject);
void SetDBObjectId(TDBObject& aObject, qint64 aId);

// The report operation of a report data client: a new report connection from
// the report session (120000 ms read time-out), aCall runs the report proxy
// method on it (arguments converted with the client's own serializer and
// EncodeStringParameter by the caller's body), the answer is decoded as
// TReportResponse by the client's serializer, which owns it, and the
// connection is freed on every path.
class TReportResponse;
TReportResponse* ExecuteDBClientReportOp(TDBClientReport& aClient,
                                         const std::function<TJSONValue(TRestReportConnection&)>& aCall);

// Base of the hand-written data clients: the typed bodies.
template <typename TSelf>
class TDBClientT : public TDBClient {
public:
    using TDBClient::TDBClient;

protected:
    TDBClientResult Run(const TDBClientOp& aOp, std::initializer_list<TDBClientValue> aArgs,
                        std::unique_ptr<TDBListBase> aList = nullptr) {
        return ExecuteDBClientOp(*this, TSelf::ClientClass(), aOp, std::vector<TDBClientValue>(aArgs), std::move(aList));
    }
    template <typename T>
    T* CallObject(const TDBClientOp& aOp, std::initializer_list<TDBClientValue> aArgs) {
        return static_cast<T*>(Run(aOp, aArgs).Object);
    }
    template <typename T>
    TDBOwned<T> CallOwned(const TDBClientOp& aOp, std::initializer_list<TDBClientValue> aArgs) {
        auto r = Run(aOp, aArgs);
        return TDBOwned<T>(std::move(r.Arena), static_cast<T*>(r.Object));
    }
    template <typename T>
    std::unique_ptr<TDBList<T>> CallList(const TDBClientOp& aOp, std::initializer_list<TDBClientValue> aArgs) {
        auto r = Run(aOp, aArgs, std::make_unique<TDBList<T>>());
        return std::unique_ptr<TDBList<T>>(static_cast<TDBList<T>*>(r.List.release()));
    }
    template <typename T>
    TDBOwnedList<T> CallOwnedList(const TDBClientOp& aOp, std::initializer_list<TDBClientValue> aArgs) {
        auto r = Run(aOp, aArgs, std::make_unique<TDBList<T>>());
        return TDBOwnedList<T>(std::move(r.Arena), std::unique_ptr<TDBList<T>>(static_cast<TDBList<T>*>(r.List.release())));
    }
    std::unique_ptr<TSysResponseTest> CallResponse(const TDBClientOp& aOp, std::initializer_list<TDBClientValue> aArgs) {
        return std::move(Run(aOp, aArgs).Response);
    }
    std::shared_ptr<ISysResponseTest> CallResponseIntf(const TDBClientOp& aOp, std::initializer_list<TDBClientValue> aArgs) {
        return std::move(Run(aOp, aArgs).ResponseIntf);
    }
    template <typename S>
    S CallScalar(const TDBClientOp& aOp, std::initializer_list<TDBClientValue> aArgs) {
        return std::get<S>(Run(aOp, aArgs).Scalar);
    }
    void CallNone(const TDBClientOp& aOp, std::initializer_list<TDBClientValue> aArgs) { Run(aOp, aArgs); }
    // The view delete: a new entity of the client's own table carrying only
    // the view record's 64-bit Id, deleted by aDeleteOp; the entity is freed
    // on every path and the response record is the caller's.
    template <typename TEntity>
    std::unique_ptr<TSysResponseTest> DeleteViewAs(const TDBObject* aView, const TDBClientOp& aDeleteOp) {
        auto entity = std::make_unique<TEntity>();
        SetDBObjectId(*entity, DBObjectId(aView));
        return CallResponse(aDeleteOp, {static_cast<const TDBObject*>(entity.get())});
    }
};

// Every data-client class by name, for the generic lookups.
class TDBClientRegistry {
public:
    // nullptr when no class of that name exists (exact, case-sensitive).
    static const TDBClientClass* Find(const QString& aClientName);
    static std::vector<const TDBClientClass*> All();
    // Calls the operation by name with dynamic values (a composite operation
    // through its Body); EArgumentError when the client has no such operation
    // or the values do not fit its parameters.
    static TDBClientResult Invoke(TDBClient& aClient, const TDBClientClass& aClass, const QString& aOp,
                                  const std::vector<TDBClientValue>& aArgs);
};
