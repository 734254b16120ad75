#pragma once
// The call layer of the application server: a connection (where the server is,
// the credentials, the session id and one HTTP client kept for keep-alive and
// cookies), commands (one server method, prepared once, with typed parameters
// by ordinal) and the errors a call raises. Proxies fill a command and run it.
//
// JSON values are held by value (TJSONValue), so a result stays valid for as
// long as the caller keeps it and no ownership flags are needed on the values.

#include "Sys.DateTime.h"
#include "Sys.Exceptions.h"
#include "Sys.JsonWriter.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <variant>
#include <vector>

// Type codes of parameter values.
namespace TDBXDataTypes {
constexpr int BooleanType = 4;
constexpr int Int32Type = 6;
constexpr int DoubleType = 7;
constexpr int DateTimeType = 11;
constexpr int Int64Type = 18;
constexpr int WideStringType = 26;
constexpr int JsonValueType = 37;
}  // namespace TDBXDataTypes

// Parameter directions.
namespace TDBXParameterDirections {
constexpr int InParameter = 1;
constexpr int OutParameter = 2;
constexpr int InOutParameter = 3;
constexpr int ReturnParameter = 4;
}  // namespace TDBXParameterDirections

// One parameter of a server method, as the proxies describe it in constant
// arrays: inputs in the server's order, the return value last.
struct TDSRestParameterMetaData {
    const char* Name;
    int Direction;
    int DBXType;
    const char* TypeName;
};

// An answer with a status other than 200, 201 or 202.
class TDSRestProtocolException : public ESysError {
public:
    TDSRestProtocolException(int aStatus, const QString& aMessage, const QString& aResponseText)
        : ESysError(aMessage), FStatus(aStatus), FResponseText(aResponseText) {}
    int Status() const { return FStatus; }
    const QString& ResponseText() const { return FResponseText; }

private:
    int FStatus;
    QString FResponseText;
};

// The request could not be sent or the answer not received: "Error sending
// data: (12029) ..." for a failed connect, "Error receiving data: (...) ...".
class ENetHTTPClientException : public ESysError {
public:
    ENetHTTPClientException(int aErrorCode, const QString& aMessage)
        : ESysError(aMessage), FErrorCode(aErrorCode) {}
    int ErrorCode() const { return FErrorCode; }

private:
    int FErrorCode;
};

// The typed value of one parameter. Setting a value of another type than the
// parameter's is a programming error and raises EArgumentError.
class TDSRestValue {
public:
    explicit TDSRestValue(int aDBXType) : FType(aDBXType) {}

    int DBXType() const { return FType; }
    bool IsNull() const { return std::holds_alternative<std::monostate>(FValue); }
    void SetNull() { FValue = std::monostate{}; }

    void SetInt32(qint32 aValue);
    void SetInt64(qint64 aValue);
    void SetBoolean(bool aValue);
    void SetDouble(double aValue);
    void SetWideString(const QString& aValue);
    void SetAsDateTime(TDateTime aValue);
    // An empty value makes the parameter null.
    void SetJSONValue(const TJSONValue& aValue);

    // Readers give the type's zero for a null value.
    qint32 GetInt32() const;
    qint64 GetInt64() const;
    bool GetBoolean() const;
    double GetDouble() const;
    QString GetWideString() const;
    QString GetString() const { return GetWideString(); }
    TDateTime AsDateTime() const;
    // Empty when the value is null; a JSON null of an answer is the text "null".
    TJSONValue GetJSONValue() const;

private:
    void Require(int aType) const;
    int FType;
    std::variant<std::monostate, qint32, qint64, bool, double, QString, TDateTime, TJSONValue> FValue;
};

class TDSRestParameter {
public:
    TDSRestParameter(const TDSRestParameterMetaData& aMeta, int aOrdinal)
        : FName(QString::fromLatin1(aMeta.Name)),
          FDirection(aMeta.Direction),
          FTypeName(QString::fromLatin1(aMeta.TypeName)),
          FOrdinal(aOrdinal),
          FValue(aMeta.DBXType) {}

    const QString& Name() const { return FName; }
    int Direction() const { return FDirection; }
    int DBXType() const { return FValue.DBXType(); }
    const QString& TypeName() const { return FTypeName; }
    int Ordinal() const { return FOrdinal; }
    TDSRestValue& Value() { return FValue; }
    const TDSRestValue& Value() const { return FValue; }

private:
    QString FName;
    int FDirection;
    QString FTypeName;
    int FOrdinal;
    TDSRestValue FValue;
};

class TDSRestParameterList {
public:
    int Count() const { return int(FItems.size()); }
    // ERangeError for an ordinal outside the list.
    TDSRestParameter* GetParameterByOrdinal(int aOrdinal);
    const TDSRestParameter* GetParameterByOrdinal(int aOrdinal) const;

private:
    friend class TDSRestCommand;
    std::vector<TDSRestParameter> FItems;
};

// What shapes the requests of a connection; the connection module fills it
// from the connection settings.
struct TDSRestConnectionSettings {
    QString Protocol = QStringLiteral("https");
    QString Host;
    int Port = 443;
    QString UrlPath;  // used only when ConnectedCloud
    bool ConnectedCloud = false;
    QString Context = QStringLiteral("datasnap/");
    QString Connection = QStringLiteral("Keep-Alive");
    QString UserName;
    QString Password;
    int TimeoutMs = 240000;  // connect and response time-out
};

class TDSRestCommand;

class TDSRestConnection {
public:
    explicit TDSRestConnection(const TDSRestConnectionSettings& aSettings = {});
    ~TDSRestConnection();
    TDSRestConnection(const TDSRestConnection&) = delete;
    TDSRestConnection& operator=(const TDSRestConnection&) = delete;

    QString Protocol() const { return FProtocol; }
    void SetProtocol(const QString& v) { FProtocol = v; }
    QString Host() const { return FHost; }
    void SetHost(const QString& v) { FHost = v; }
    int Port() const { return FPort; }
    void SetPort(int v) { FPort = v; }
    QString UrlPath() const { return FUrlPath; }
    void SetUrlPath(const QString& v) { FUrlPath = v; }
    QString Context() const { return FContext; }
    void SetContext(const QString& v);  // a missing final "/" is added
    QString RestContext() const { return QStringLiteral("rest/"); }
    // Where the server's result cache is reached (cached answers of the proxies' twins).
    QString CacheContext() const { return QStringLiteral("cache/"); }
    QString UserName() const { return FUserName; }
    void SetUserName(const QString& v) { FUserName = v; }
    QString Password() const { return FPassword; }
    void SetPassword(const QString& v) { FPassword = v; }
    QString Connection() const { return FConnection; }
    void SetConnection(const QString& v) { FConnection = v; }
    int ConnectTimeout() const { return FConnectTimeout; }
    void SetConnectTimeout(int v) { FConnectTimeout = v; }
    int ResponseTimeout() const { return FResponseTimeout; }
    void SetResponseTimeout(int v) { FResponseTimeout = v; }

    QString SessionID() const { return FSessionID; }
    void SetSessionID(const QString& v) { FSessionID = v; }

    // A new command bound to this connection; the caller owns it.
    std::unique_ptr<TDSRestCommand> CreateCommand();

    // Calls DSAdmin.GetPlatformName; an empty answer fails with "Unexpected
    // server method result". The network connection is closed afterwards.
    void TestConnection();

    // protocol://host[:port][/urlpath]/context rest/
    QByteArray BaseUrl() const;
    // protocol://host[:port][/urlpath]/context cache/
    QByteArray CacheUrl() const;

    // One exchange on the wire; used by the commands and the cached values.
    enum class TVerb { Get, Post, Delete };
    struct THttpAnswer {
        int Status = 0;
        QByteArray StatusLine;  // "HTTP/1.1 404 Not Found"
        QList<QPair<QByteArray, QByteArray>> Headers;
        QByteArray Body;
        QByteArray Header(const QByteArray& aName) const;  // first of that name
        // One line of the answer's head as it arrived: a status line starts
        // over (after a 1xx), "Name: value" adds a header, anything else is
        // ignored.
        void AddHeadLine(const QByteArray& aLine);
    };
    static inline const QByteArray AcceptJson = QByteArrayLiteral("application/JSON");
    // The twins' Accept value: the answer stays on the server, we learn where.
    static inline const QByteArray AcceptCache = QByteArrayLiteral("application/rest");
    THttpAnswer Send(TVerb aVerb, const QByteArray& aUrl, const QByteArray& aBody, const QByteArray& aAccept = AcceptJson);
    // Send, then the protocol's rules for every answer: a status other than
    // 200, 201 or 202 clears the session id and raises
    // TDSRestProtocolException; a "dssession=" in "Pragma" becomes the session id.
    THttpAnswer Exchange(TVerb aVerb, const QByteArray& aUrl, const QByteArray& aBody,
                         const QByteArray& aAccept = AcceptJson);
    // Those rules alone, for an answer that has arrived.
    void CheckAnswer(const THttpAnswer& aAnswer);

private:
    QString FProtocol;
    QString FHost;
    int FPort;
    QString FUrlPath;
    QString FContext;
    QString FUserName;
    QString FPassword;
    QString FConnection;
    int FConnectTimeout;
    int FResponseTimeout;
    QString FSessionID;
    bool FCloseAfterRequest = false;

    QByteArray ContextUrl(const QString& aSubContext) const;

    struct THttpClient;
    std::unique_ptr<THttpClient> FHttp;  // made on the first request
};

// One server method as a reusable request.
class TDSRestCommand {
public:
    explicit TDSRestCommand(TDSRestConnection* aConnection) : FConnection(aConnection) {}

    TDSRestConnection* Connection() const { return FConnection; }
    const QString& RequestType() const { return FRequestType; }
    void SetRequestType(const QString& v) { FRequestType = v; }
    const QString& Text() const { return FText; }
    void SetText(const QString& v) { FText = v; }

    // Builds the parameter list from the records, replacing any earlier one.
    void Prepare(const TDSRestParameterMetaData* aMeta, std::size_t aCount);
    template <std::size_t N>
    void Prepare(const TDSRestParameterMetaData (&aMeta)[N]) {
        Prepare(aMeta, N);
    }

    TDSRestParameterList& Parameters() { return FParameters; }
    const TDSRestParameterList& Parameters() const { return FParameters; }

    // Sends one request and fills the output parameters from the answer. The
    // outputs are cleared first, so a call never yields an earlier result. A
    // request filter that is not empty goes after the path as its query.
    void Execute(const QString& ARequestFilter = QString());
    // Like Execute, with the cache's Accept value: the server stores the answer
    // and replies with where it stored it, a text that lands in the return
    // parameter.
    void ExecuteCache(const QString& ARequestFilter = QString());
    // What Execute does with an answer that arrived: the protocol's checks
    // (TDSRestConnection::CheckAnswer), then the outputs read from the body.
    void ApplyAnswer(const TDSRestConnection::THttpAnswer& aAnswer);

    // The request as it goes on the wire (full URL, and the body of a POST).
    QByteArray RequestUrl(const QString& ARequestFilter = QString()) const;
    QByteArray RequestBody() const;

private:
    bool IsPost() const;
    int FirstBodyOrdinal() const;
    void Run(const QByteArray& aAccept, const QString& aRequestFilter);

    TDSRestConnection* FConnection;
    QString FRequestType;
    QString FText;
    TDSRestParameterList FParameters;
};

// Base of every proxy: the connection it calls through (not owned) and the
// instance-owner flag that the connection module always passes as true.
class TDSRestClient {
public:
    explicit TDSRestClient(TDSRestConnection* ARestConnection) : TDSRestClient(ARestConnection, true) {}
    TDSRestClient(TDSRestConnection* ARestConnection, bool AInstanceOwner)
        : FConnection(ARestConnection), FInstanceOwner(AInstanceOwner) {}
    virtual ~TDSRestClient() = default;
    TDSRestClient(const TDSRestClient&) = delete;
    TDSRestClient& operator=(const TDSRestClient&) = delete;

    TDSRestConnection* Connection() const { return FConnection; }
    bool InstanceOwner() const { return FInstanceOwner; }

protected:
    TDSRestConnection* FConnection;
    bool FInstanceOwner;
};

class TDSAdminRestClient : public TDSRestClient {
public:
    using TDSRestClient::TDSRestClient;
};

// What a proxy's cached twin hands back: the location of an answer stored on
// the server, to be read or dropped later. Shared: it goes with its last
// reference.
class IDSRestCachedJSONValue {
public:
    virtual ~IDSRestCachedJSONValue() = default;
    // The item's path in the server's result cache ("0/0/0").
    virtual QString Path() const = 0;
    // Fetches the cached value through the connection's cache context. Values
    // are held by value, so AOwnsObject changes nothing and stays for the
    // callers' sake, like the proxies' instance-owner flag.
    virtual TJSONValue GetValue(TDSRestConnection* AConnection, bool AOwnsObject = true,
                                const QString& ARequestFilter = QString()) = 0;
    // Deletes the cached item on the server.
    virtual void DeleteCommand(TDSRestConnection* AConnection) = 0;
};

class TDSRestCachedJSONValue : public IDSRestCachedJSONValue {
public:
    explicit TDSRestCachedJSONValue(const QString& aPath) : FPath(aPath) {}
    QString Path() const override { return FPath; }
    TJSONValue GetValue(TDSRestConnection* AConnection, bool AOwnsObject = true,
                        const QString& ARequestFilter = QString()) override;
    void DeleteCommand(TDSRestConnection* AConnection) override;

private:
    QByteArray ItemUrl(TDSRestConnection& aConnection, const QString& aRequestFilter) const;
    QString FPath;
};
