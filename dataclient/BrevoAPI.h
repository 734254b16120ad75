#pragma once
// Client of the e-mail-marketing service's REST API (version 3): the account,
// the contact lists, contact imports and transactional e-mail.
//
// One client per operation. The API key is held only while the client lives,
// goes out only in the "api-key" header, is wiped when the client is freed and
// is never logged. The service address is the deployment setting
// "BrevoApiUrl" (default https://api.brevo.com); plain http is accepted only
// for a loopback host.

#include "DB.Object.h"
#include "DB.Schema.Views.h"
#include "Sys.Exceptions.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

VANTOR_DECLARE_ERROR(EBrevoError, ESysError)

// One contact list of the account.
struct TContactListInfo {
    qint32 ID = 0;
    QString Name;
    qint32 FolderID = 0;
    qint32 UniqueSubscribers = 0;
    qint32 TotalBlacklisted = 0;
    qint32 TotalSubscribers = 0;
};

// The contact lists of an answer: "count" and one entry per element of "lists".
class TContactListObj {
public:
    TContactListObj() = default;
    // From the answer's JSON text; EBrevoError when it is not a JSON object.
    explicit TContactListObj(const QByteArray& aJson);

    qint32 Count() const { return FCount; }
    const std::vector<TContactListInfo>& Lists() const { return FLists; }

private:
    qint32 FCount = 0;
    std::vector<TContactListInfo> FLists;
};

struct TAccountPlanItem {
    QString Type;
    qint32 Credits = 0;
    QString CreditsType;
};

struct TAccountRelayData {
    QString UserName;
    QString Relay;
    qint32 Port = 0;
};

struct TAccountRelay {
    bool Enabled = false;
    TAccountRelayData Data;
};

struct TAccountObject {
    std::vector<TAccountPlanItem> Plan;
    TAccountRelay Relay;
};

class TBrevoAPI {
public:
    // Contact layouts of an import.
    static constexpr qint32 ContactTypeEmail = 0;
    static constexpr qint32 ContactTypeMobile = 1;

    explicit TBrevoAPI(const QString& aAPIKey);
    // aBaseUrl: the service address ("https://host[:port]"); empty: the setting.
    TBrevoAPI(const QString& aAPIKey, const QString& aBaseUrl);
    ~TBrevoAPI();
    TBrevoAPI(const TBrevoAPI&) = delete;
    TBrevoAPI& operator=(const TBrevoAPI&) = delete;

    // The deployment setting, or the public service address.
    static QString DefaultBaseUrl();

    // "Ver detalhe", "Dados da conta inválidos." or "Serviço indisponível"; never raises.
    QString BrevoAccount();
    // Never raises: false for a refused key and for any failure.
    bool TestBrevoApiKey();
    // The same told apart: a service that cannot be reached (or answers with
    // its own error) is no verdict on the key.
    enum class TKeyCheck { Valid, Invalid, Unreachable };
    TKeyCheck CheckBrevoApiKey();
    // The first 50 lists, newest first. Status 200: the lists; another status:
    // an empty object when the key was refused, else none. Failures raise
    // EBrevoError "Erro ao obter a lista de contatos: ...".
    std::unique_ptr<TContactListObj> GetContactList();
    // True exactly on status 200; false on any failure.
    bool RemoveAllContactsInList(qint32 aListId);
    // Imports the selected rows into list aListId (emptied first) or, with 0,
    // into a new list aNewListName in folder 1. True on status 202 with the
    // confirmation in aErrorMsg; any other answer raises EBrevoError with the
    // service's answer. When the list could not be emptied first the
    // confirmation says so; when an import into an existing list fails the
    // error says that the list may now be empty.
    bool SendContactList(qint32 aListId, const QString& aNewListName, const TDBList<TEntityForMailing>* aContacts,
                         QString& aErrorMsg, qint32 aContactType);

    static TAccountObject CreateAccountObjectFromJSON(const QString& aJson);
    // The "jsonBody" array of an import: one object per selected row.
    static QByteArray ContactPayload(const TDBList<TEntityForMailing>* aContacts, qint32 aContactType);

    // Transactional e-mail; the answer's body.
    QString sendMail(const QString& FromMail, const QString& FromName, const QString& ToMail, const QString& ToName,
                     const QString& Subject, const QString& htmlContent);
    QString sendMailWithPDF(const QString& FromMail, const QString& FromName, const QString& ToMail,
                            const QString& ToName, const QString& Subject, const QString& htmlContent,
                            const QString& PDFPath);

    struct THttpAnswer {
        long Status = 0;
        QByteArray Body;
    };

private:
    // One request; EBrevoError on a transport failure.
    THttpAnswer Request(const char* aVerb, const QByteArray& aPath, const QByteArray& aBody = QByteArray());
    QString PostMail(const QString& FromMail, const QString& FromName, const QString& ToMail, const QString& ToName,
                     const QString& Subject, const QString& htmlContent, const QString* aAttachment);

    struct THttp;
    QString FAPIKey;
    QByteArray FBaseUrl;
    std::unique_ptr<THttp> FHttp;
};
