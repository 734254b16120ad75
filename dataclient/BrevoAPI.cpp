/*
 * Talks to the Brevo REST API for account checks, contact lists, imports and mail, over one curl
 * handle per client. Operations go through Request, which adds the key header, hands back status
 * and body whatever the status, and throws EBrevoError when the transport fails. Account checks,
 * key checks and list emptying turn failures into a text, enum or bool, while list reading,
 * imports and mail let errors reach the caller. Answers are read through ParseObject and bodies
 * are written with TJsonWriter.
 */
#include "BrevoAPI.h"

#include "Sys.Deployment.h"
#include "Sys.Http.h"
#include "Sys.JsonWriter.h"
#include "SysMisc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include "Sys.Curl.h"

#include <cstring>

namespace {

// The quotes are part of the search text, so {"code":"unauthorized"} matches while the bare word
// inside a longer sentence does not.
const QByteArray kUnauthorized = QByteArrayLiteral("\"unauthorized\"");
const QString kPublicBaseUrl = QStringLiteral("https://api.brevo.com");
// Both limits are in milliseconds: 15 s to connect and 180 s for the request.
constexpr long kConnectTimeoutMs = 15000;
constexpr long kTimeoutMs = 180000;

// Looks at the body alone; callers combine it with the status themselves.
bool SaysUnauthorized(const QByteArray& aBody) { return aBody.contains(kUnauthorized); }

// Throws both for broken JSON and for valid JSON whose root is not an object, such as [1,2], so
// callers can read keys straight away.
QJsonObject ParseObject(const QByteArray& aJson) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(aJson, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw EBrevoError(QStringLiteral("A resposta do serviço de Email Marketing não é um objeto JSON."));
    return doc.object();
}

// A missing key or a value that is not a number, even "5" in quotes, gives 0 instead of an error.
qint32 IntOf(const QJsonObject& aObject, const char* aKey) {
    return qint32(aObject.value(QLatin1String(aKey)).toInteger(0));
}

// A missing key or a value that is not a string gives an empty text, so a number under the key is
// not converted.
QString TextOf(const QJsonObject& aObject, const char* aKey) {
    return aObject.value(QLatin1String(aKey)).toString();
}

// "https://host[:port]" without a trailing "/"; http only for a loopback host,
// so the key never crosses a network in clear.
QByteArray CheckedBaseUrl(const QString& aBaseUrl) {
    QString base = aBaseUrl.trimmed();
    while (base.endsWith(u'/')) base.chop(1);
    if (!IsHttpsOrLoopbackUrl(base))
        throw EBrevoError(QStringLiteral("O endereço do serviço de Email Marketing não é válido (tem de usar HTTPS)."));
    return base.toUtf8();
}

}  // namespace

// ------------------------------------------------------------- answers --

TContactListObj::TContactListObj(const QByteArray& aJson) {
    const QJsonObject root = ParseObject(aJson);
    // Without "count" the object stays empty, even if the answer has a "lists" array.
    if (!root.contains(QStringLiteral("count"))) return;
    // This is the number the service reports, not the size of FLists: an answer with count 120 and
    // 50 entries gives Count() 120 and 50 items in Lists().
    FCount = IntOf(root, "count");
    for (const QJsonValue& v : root.value(QStringLiteral("lists")).toArray()) {
        const QJsonObject o = v.toObject();
        TContactListInfo info;
        info.ID = IntOf(o, "id");
        info.Name = TextOf(o, "name");
        info.FolderID = IntOf(o, "folderId");
        info.UniqueSubscribers = IntOf(o, "uniqueSubscribers");
        info.TotalBlacklisted = IntOf(o, "totalBlacklisted");
        info.TotalSubscribers = IntOf(o, "totalSubscribers");
        FLists.push_back(info);
    }
}

// Only text that is not a JSON object raises. A missing or differently shaped "plan" or "relay"
// leaves that part at its defaults.
TAccountObject TBrevoAPI::CreateAccountObjectFromJSON(const QString& aJson) {
    TAccountObject account;
    const QJsonObject root = ParseObject(aJson.toUtf8());
    const QJsonValue plan = root.value(QStringLiteral("plan"));
    if (plan.isArray())
        for (const QJsonValue& v : plan.toArray()) {
            const QJsonObject o = v.toObject();
            account.Plan.push_back({TextOf(o, "type"), IntOf(o, "credits"), TextOf(o, "creditsType")});
        }
    const QJsonValue relay = root.value(QStringLiteral("relay"));
    // If this is skipped the relay stays disabled, with empty texts and port 0.
    if (relay.isObject()) {
        const QJsonObject r = relay.toObject();
        account.Relay.Enabled = r.value(QStringLiteral("enabled")).toBool();
        const QJsonObject data = r.value(QStringLiteral("data")).toObject();
        account.Relay.Data.UserName = TextOf(data, "userName");
        account.Relay.Data.Relay = TextOf(data, "relay");
        account.Relay.Data.Port = IntOf(data, "port");
    }
    return account;
}

// ---------------------------------------------------------------- HTTP --

struct TBrevoAPI::THttp {
    // Owned by this struct and null when curl could not create it. A curl easy handle must not be
    // used by two threads at once, so the same holds for the client.
    CURL* Handle = nullptr;
    ~THttp() {
        if (Handle) curl_easy_cleanup(Handle);
    }
};

TBrevoAPI::TBrevoAPI(const QString& aAPIKey) : TBrevoAPI(aAPIKey, QString()) {}

TBrevoAPI::TBrevoAPI(const QString& aAPIKey, const QString& aBaseUrl)
    : FAPIKey(aAPIKey), FHttp(std::make_unique<THttp>()) {
    // A bad address is reported by the first request, where each operation
    // turns failures into its own answer.
    const QString base = aBaseUrl.isEmpty() ? DefaultBaseUrl() : aBaseUrl;
    try {
        // The checked form is stored, so Request can append a path without looking at the address
        // again.
        FBaseUrl = CheckedBaseUrl(base);
    } catch (const EBrevoError&) {
        // Empty is the marker for a refused address, which Request tests before it sends anything.
        FBaseUrl.clear();
    }
    // A null result is kept here and reported by Request, so construction does not fail because of
    // it.
    FHttp->Handle = curl_easy_init();
}

// Has to be defined in this file, after THttp: the unique_ptr member needs the complete type to
// destroy it, and the header only declares it.
TBrevoAPI::~TBrevoAPI() {
    WipeText(FAPIKey);
}

QString TBrevoAPI::DefaultBaseUrl() {
    // A setting of nothing but spaces is trimmed to empty and so counts as not set.
    const QString value = TSysDeployment::GetInstance().Value(QStringLiteral("BrevoApiUrl")).trimmed();
    return value.isEmpty() ? kPublicBaseUrl : value;
}

// Returns normally for any HTTP status, 404 and 500 included; a caller that cares must test
// Status. The transport's EHttpError is turned into EBrevoError, so callers deal with one error
// type.
TBrevoAPI::THttpAnswer TBrevoAPI::Request(const char* aVerb, const QByteArray& aPath, const QByteArray& aBody) {
    if (FBaseUrl.isEmpty())
        throw EBrevoError(QStringLiteral("O endereço do serviço de Email Marketing não é válido (tem de usar HTTPS)."));
    if (!FHttp->Handle) throw EBrevoError(QStringLiteral("Não foi possível preparar o pedido ao serviço de Email Marketing."));

    THttpRequest request;
    // Anything other than "POST" goes out as GET, so a further verb needs its own mapping here.
    request.Verb = std::strcmp(aVerb, "POST") == 0 ? THttpRequest::TVerb::Post : THttpRequest::TVerb::Get;
    request.Url = FBaseUrl + aPath;
    request.Body = aBody;
    request.ConnectTimeoutMs = kConnectTimeoutMs;
    request.TimeoutMs = kTimeoutMs;
    QByteArray key = FAPIKey.toUtf8();
    // The key header must stay first in the list, because the wipes below clear Headers.first().
    request.Headers << "api-key: " + key << "accept: application/json" << "content-type: application/json";
    // The header now has its own copy of the key, so this temporary UTF-8 form can be cleared
    // before the request runs.
    WipeBytes(key);
    THttpAnswer answer;
    try {
        // The client's handle is passed in each time, which lets curl reuse an open connection
        // when one client makes several requests, as SendContactList does.
        THttpResponse r = HttpPerform(request, FHttp->Handle);
        answer.Status = r.Status;
        answer.Body = std::move(r.Body);
    } catch (const EHttpError& e) {
        // The wipe has to come before the throw, which would otherwise skip the one after the try
        // block.
        WipeBytes(request.Headers.first());
        throw EBrevoError(QStringLiteral("Falha na ligação ao serviço de Email Marketing: %1").arg(e.Message()));
    }
    WipeBytes(request.Headers.first());
    return answer;
}

// ---------------------------------------------------------- operations --

QString TBrevoAPI::BrevoAccount() {
    try {
        const THttpAnswer a = Request("GET", "/v3/account");
        // Tested before the status, since a refused key normally comes with an error status and
        // would otherwise be shown as an unavailable service.
        if (SaysUnauthorized(a.Body)) return QStringLiteral("Dados da conta inválidos.");
        // Another refusal or error of the service is no account to show.
        if (a.Status < 200 || a.Status > 299) return QStringLiteral("Serviço indisponível");
        // Called for its check alone: a 2xx answer that is not a JSON object throws here and ends
        // in the catch below as unavailable.
        ParseObject(a.Body);
        return QStringLiteral("Ver detalhe");
    } catch (...) {
        return QStringLiteral("Serviço indisponível");
    }
}

TBrevoAPI::TKeyCheck TBrevoAPI::CheckBrevoApiKey() {
    try {
        const THttpAnswer a = Request("GET", "/v3/account");
        if (SaysUnauthorized(a.Body)) return TKeyCheck::Invalid;
        if (a.Status >= 200 && a.Status <= 299) return TKeyCheck::Valid;
        // Reached for statuses outside 2xx without the unauthorized marker: 403 gives Invalid, 503
        // gives Unreachable.
        return a.Status >= 500 ? TKeyCheck::Unreachable : TKeyCheck::Invalid;
    } catch (...) {
        return TKeyCheck::Unreachable;
    }
}

bool TBrevoAPI::TestBrevoApiKey() {
    try {
        // Same request as CheckBrevoApiKey, but here a refused key and an unreachable service both
        // come out as false.
        const THttpAnswer a = Request("GET", "/v3/account");
        // An error page of the service proves nothing about the key.
        return !SaysUnauthorized(a.Body) && a.Status >= 200 && a.Status <= 299;
    } catch (...) {
        return false;
    }
}

std::unique_ptr<TContactListObj> TBrevoAPI::GetContactList() {
    try {
        const THttpAnswer a = Request("GET", "/v3/contacts/lists?limit=50&offset=0&sort=desc");
        // An unreadable body throws inside the try, so it reaches the caller with the same prefix
        // as a transport failure.
        if (a.Status == 200) return std::make_unique<TContactListObj>(a.Body);
        // Callers must tell the results apart: an object with no lists means a refused key or an
        // account without lists, and null means another error status.
        if (SaysUnauthorized(a.Body)) return std::make_unique<TContactListObj>();
        return nullptr;
    } catch (const ESysError& e) {
        throw EBrevoError(QStringLiteral("Erro ao obter a lista de contatos: ") + e.Message());
    } catch (const std::exception& e) {
        throw EBrevoError(QStringLiteral("Erro ao obter a lista de contatos: ") + QString::fromUtf8(e.what()));
    }
}

bool TBrevoAPI::RemoveAllContactsInList(qint32 aListId) {
    try {
        const THttpAnswer a =
            Request("POST", "/v3/contacts/lists/" + QByteArray::number(aListId) + "/contacts/remove", R"({"all":true})");
        // Other success codes count as failure too: a 204 gives false, and SendContactList then
        // warns about old contacts.
        return a.Status == 200;
    } catch (...) {
        return false;
    }
}

// Builds a complete JSON array, which is "[]" for a null list or when no row is selected.
QByteArray TBrevoAPI::ContactPayload(const TDBList<TEntityForMailing>* aContacts, qint32 aContactType) {
    QByteArray out;
    TJsonWriter w(out);
    w.BeginArray();
    if (aContacts)
        for (const TEntityForMailing* row : *aContacts) {
            // Null entries are passed over like unselected rows, so the array can be shorter than
            // the list.
            if (!row || !row->IsSelected()) continue;
            const QString first = TSysMisc::GetFirstName(row->MemberName());
            const QString last = TSysMisc::GetLastName(row->MemberName());
            w.BeginObject();
            // Mobile contacts carry their number under attributes alone, without a top-level
            // EMAIL. Any other type value takes the e-mail layout.
            if (aContactType == ContactTypeMobile) {
                w.Key(QLatin1StringView("attributes"));
                w.BeginObject();
                w.Key(QLatin1StringView("SMS"));
                w.String(row->Contact());
                w.Key(QLatin1StringView("NOME"));
                w.String(first);
                w.Key(QLatin1StringView("SOBRENOME"));
                w.String(last);
                w.EndObject();
            } else {
                // The address is written twice, once as the contact's own field and once among its
                // attributes.
                w.Key(QLatin1StringView("EMAIL"));
                w.String(row->Contact());
                w.Key(QLatin1StringView("attributes"));
                w.BeginObject();
                w.Key(QLatin1StringView("EMAIL"));
                w.String(row->Contact());
                w.Key(QLatin1StringView("NOME"));
                w.String(first);
                w.Key(QLatin1StringView("SOBRENOME"));
                w.String(last);
                w.Key(QLatin1StringView("SMS"));
                // SMS goes out as an empty text for e-mail contacts; SendContactList sends it
                // together with "emptyContactsAttributes" set to true.
                w.String(QString());
                w.EndObject();
            }
            w.EndObject();
        }
    w.EndArray();
    return out;
}

// Works in a fixed order: empty an existing list, build the body, send the import. The two service
// calls are not one transaction, so the removal stays done when the import fails, and the error
// texts depend on how far it got.
bool TBrevoAPI::SendContactList(qint32 aListId, const QString& aNewListName,
                                const TDBList<TEntityForMailing>* aContacts, QString& aErrorMsg, qint32 aContactType) {
    const bool existing = aListId != 0;
    // The import replaces the list's contacts; a failed removal is told, not hidden.
    const bool removed = existing ? RemoveAllContactsInList(aListId) : true;

    QByteArray body;
    TJsonWriter w(body);
    w.BeginObject();
    w.Key(QLatin1StringView("jsonBody"));
    // The payload is already JSON and must go in raw; written as a string it would arrive as one
    // quoted text instead of an array.
    w.Raw(ContactPayload(aContacts, aContactType));
    // The body names its target in one of two ways, listIds for an existing list or newList for id
    // 0, never both.
    if (existing) {
        w.Key(QLatin1StringView("listIds"));
        w.BeginArray();
        w.Int(aListId);
        w.EndArray();
    } else {
        w.Key(QLatin1StringView("newList"));
        w.BeginObject();
        w.Key(QLatin1StringView("listName"));
        w.String(aNewListName);
        w.Key(QLatin1StringView("folderId"));
        w.Int(1);
        w.EndObject();
    }
    w.Key(QLatin1StringView("emailBlacklist"));
    w.Bool(false);
    w.Key(QLatin1StringView("disableNotification"));
    w.Bool(false);
    w.Key(QLatin1StringView("smsBlacklist"));
    w.Bool(false);
    w.Key(QLatin1StringView("updateExistingContacts"));
    w.Bool(true);
    w.Key(QLatin1StringView("emptyContactsAttributes"));
    w.Bool(true);
    w.EndObject();

    const QString notRemoved =
        QStringLiteral("Atenção: não foi possível remover os contactos que a lista já tinha; a lista pode ter "
                       "contactos antigos.");
    const QString maybeEmpty =
        QStringLiteral("Atenção: a importação falhou depois de os contactos da lista serem removidos; a lista pode "
                       "ter ficado vazia.");
    THttpAnswer a;
    try {
        a = Request("POST", "/v3/contacts/import", body);
    } catch (const EBrevoError& e) {
        // For a new list nothing was removed beforehand, so the original error goes on unchanged.
        if (!existing) throw;
        // Which warning applies depends on the removal: if it worked the list may now be empty, if
        // it failed old contacts may still be there.
        throw EBrevoError(e.Message() + QStringLiteral("\r\n") + (removed ? maybeEmpty : notRemoved));
    }
    // Only 202 counts as accepted; even a 200 raises with the body as its message. This check
    // stands outside the try, so the warning is not added a second time.
    if (a.Status != 202) {
        QString message = QString::fromUtf8(a.Body);
        if (existing) message += QStringLiteral("\r\n") + (removed ? maybeEmpty : notRemoved);
        throw EBrevoError(message);
    }
    // Despite its name, this parameter receives the success text. When the method throws, the
    // caller's string is left untouched.
    aErrorMsg = QStringLiteral("Dados enviados com sucesso.\r\nAceda à sua conta Brevo para prosseguir o envio da sua "
                               "campanha.");
    if (!removed) aErrorMsg += QStringLiteral("\r\n") + notRemoved;
    return true;
}

// Shared by both mail methods; a null aAttachment leaves the "attachment" key out altogether.
QString TBrevoAPI::PostMail(const QString& FromMail, const QString& FromName, const QString& ToMail,
                            const QString& ToName, const QString& Subject, const QString& htmlContent,
                            const QString* aAttachment) {
    QByteArray body;
    TJsonWriter w(body);
    w.BeginObject();
    w.Key(QLatin1StringView("sender"));
    w.BeginObject();
    w.Key(QLatin1StringView("name"));
    w.String(FromName);
    w.Key(QLatin1StringView("email"));
    w.String(FromMail);
    w.EndObject();
    w.Key(QLatin1StringView("to"));
    w.BeginArray();
    w.BeginObject();
    w.Key(QLatin1StringView("email"));
    w.String(ToMail);
    w.Key(QLatin1StringView("name"));
    w.String(ToName);
    w.EndObject();
    w.EndArray();
    w.Key(QLatin1StringView("subject"));
    w.String(Subject);
    w.Key(QLatin1StringView("htmlContent"));
    w.String(htmlContent);
    if (aAttachment) {
        w.Key(QLatin1StringView("attachment"));
        w.BeginArray();
        w.BeginObject();
        w.Key(QLatin1StringView("content"));
        w.String(*aAttachment);
        w.Key(QLatin1StringView("name"));
        w.String(QStringLiteral("attachment-1.pdf"));
        w.EndObject();
        w.EndArray();
    }
    w.EndObject();
    // The status is dropped, so a refusal by the service comes back as text like a success does,
    // and the caller has to read the body. Transport failures still throw.
    return QString::fromUtf8(Request("POST", "/v3/smtp/email", body).Body);
}

QString TBrevoAPI::sendMail(const QString& FromMail, const QString& FromName, const QString& ToMail,
                            const QString& ToName, const QString& Subject, const QString& htmlContent) {
    return PostMail(FromMail, FromName, ToMail, ToName, Subject, htmlContent, nullptr);
}

// Differs from sendMail in the attachment and in the quotes. The last argument is sent as the
// attachment's content text itself; no file is opened here.
QString TBrevoAPI::sendMailWithPDF(const QString& FromMail, const QString& FromName, const QString& ToMail,
                                   const QString& ToName, const QString& Subject, const QString& htmlContent,
                                   const QString& PDFPath) {
    QString subject = Subject;
    QString html = htmlContent;
    // Double quotes become single ones in the subject and the HTML, so class="x" is sent as
    // class='x'. Text that must keep its double quotes is changed too.
    subject.replace(u'"', u'\'');
    html.replace(u'"', u'\'');
    return PostMail(FromMail, FromName, ToMail, ToName, subject, html, &PDFPath);
}
