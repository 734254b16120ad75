/*
 * Reads a club's contact lists and account text from the marketing service and exports members
 * into its lists. The club operations run through WithBrevo, which fetches the club from the
 * server, takes the API key out of its settings, builds a TBrevoAPI on the stack and runs the
 * caller's lambda on it. A club without settings or without a key raises ESysError before the
 * lambda starts. TestBrevoApiKey stands apart: it is static and checks the key it is given.
 */
#include "DB.Client.Brevo.h"

#include "BrevoAPI.h"
#include "Rest.Connection.h"
#include "Rest.Proxy.TSMClub.h"
#include "Sys.Exceptions.h"

#include <algorithm>

namespace {

const QString kNotConfigured = QStringLiteral(
    "Ainda não configurou a sua integração de Email Marketing com a Brevo.\r\n\r\n"
    "Aceda à QEN Academy, Módulo 14, para visualizar como o pode fazer.");
const QString kKeyValid = QStringLiteral("Parabéns! A sua APIKey é válida!");
const QString kKeyInvalid = QStringLiteral("Desculpe... A sua APIKey não é válida...");

// The contact lists of the club's marketing account, for the lookups.
const TDBClientOp kGetAllContactList{.Name = "GetAllContactList", .Params = {{"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TBrevoListItem::StaticMeta,
                                     .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientBrevo>(c).GetAllContactList(DBArg<qint32>(a, 0))); }};

}  // namespace

const TDBClientClass& TDBClientBrevo::ClientClass() {
    // Every operation is composite (the club read plus the marketing
    // service); none is a plain server call. The lookups reach the lists.
    static const TDBClientClass k{"TDBClientBrevo", "TSMClub", {},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientBrevo>()); },
                                 {&kGetAllContactList}};
    return k;
}

// The return type is deduced, so this definition has to stay above the methods that call it. aWork
// receives a reference to a local client and must not keep it after returning.
template <typename TWork>
auto TDBClientBrevo::WithBrevo(qint32 aClubId, TWork&& aWork) {
    std::unique_ptr<TRestConnection> connection = NewDBConnection(240000);
    if (!connection) throw ESysError(QStringLiteral("Não foi possível abrir a ligação ao servidor."));
    const TJSONValue answer = connection->SMClubClient()->Get(aClubId, true);
    // The club (and the key in it) is freed with this operation, not kept
    // until the data client goes.
    TDBJsonSerializer* serializer = Serializer();
    TClub* club = serializer->FromJson<TClub>(answer, false);
    TObjectArena clubObjects = serializer->TakeObjects();
    // An answer that decodes to no club and a club without settings both end in the same
    // configuration message.
    TClubSet* settings = club ? club->ClubSetId() : nullptr;
    if (!settings) throw ESysError(kNotConfigured);
    QString key = settings->BrevoAPIKey().ValueOrDefault();
    // The key is copied out first and then dropped from the decoded club, so the settings no
    // longer hold it while aWork runs.
    settings->SetBrevoAPIKey(TNullable<QString>());
    if (key.isEmpty()) throw ESysError(kNotConfigured);
    TBrevoAPI brevo(key);
    key.fill(QChar(u'\0'));
    return aWork(brevo);
}

TDBOwnedList<TBrevoListItem> TDBClientBrevo::GetAllContactList(qint32 aClubId) {
    TObjectArena items;
    auto list = std::make_unique<TDBList<TBrevoListItem>>();
    WithBrevo(aClubId, [&](TBrevoAPI& brevo) {
        try {
            const std::unique_ptr<TContactListObj> lists = brevo.GetContactList();
            // No answer object leaves the caller with an empty list, not an error.
            if (!lists) return;
            // "count" is the account's total; only the lists the answer holds are listed.
            const qsizetype n = std::min<qsizetype>(qsizetype(lists->Count()), qsizetype(lists->Lists().size()));
            // With a count of 120 and 50 lists in the answer, n is 50, so the index stays inside
            // Lists().
            for (qsizetype i = 0; i < n; ++i) {
                const TContactListInfo& info = lists->Lists()[size_t(i)];
                auto item = std::make_unique<TBrevoListItem>(
                    info.ID, QStringLiteral("%1 (%2 contactos)").arg(info.Name).arg(info.UniqueSubscribers));
                // The arena takes ownership and the list keeps only the pointer, which is why both
                // are handed back together at the end.
                list->Add(static_cast<TBrevoListItem*>(items.Adopt(std::move(item))));
            }
        } catch (...) {
            // Whatever fails inside the lambda becomes this one message and the original detail is
            // dropped. A missing key or connection is raised outside the try and keeps its own
            // text.
            throw ESysError(QStringLiteral("Serviço indisponível"));
        }
    });
    return TDBOwnedList<TBrevoListItem>(std::move(items), std::move(list));
}

// Unlike GetAllContactList, exceptions from the marketing client are not translated here.
QString TDBClientBrevo::LoadBrevoIfoAccount(qint32 aClubId) {
    return WithBrevo(aClubId, [](TBrevoAPI& brevo) { return brevo.BrevoAccount(); });
}

bool TDBClientBrevo::SendList(qint32 aClubId, qint32 aListId, const QString& aListName,
                              const TDBList<TEntityForMailing>& aContactList, QString& aErrorMsg, qint32 aContactType) {
    // Cleared before the club is read, so text from an earlier call does not survive even when
    // WithBrevo throws. Configuration and connection failures arrive as exceptions, not through
    // aErrorMsg.
    aErrorMsg.clear();
    return WithBrevo(aClubId, [&](TBrevoAPI& brevo) {
        return brevo.SendContactList(aListId, aListName, &aContactList, aErrorMsg, aContactType);
    });
}

bool TDBClientBrevo::SendEmailListToBrevo(qint32 aClubId, qint32 aListId, const QString& aListName,
                                          const TDBList<TEntityForMailing>& aContactList, QString& aErrorMsg) {
    return SendList(aClubId, aListId, aListName, aContactList, aErrorMsg, TBrevoAPI::ContactTypeEmail);
}

bool TDBClientBrevo::SendWhatsAppListToBrevo(qint32 aClubId, qint32 aListId, const QString& aListName,
                                             const TDBList<TEntityForMailing>& aContactList, QString& aErrorMsg) {
    return SendList(aClubId, aListId, aListName, aContactList, aErrorMsg, TBrevoAPI::ContactTypeMobile);
}

QString TDBClientBrevo::TestBrevoApiKey(const QString& aApiKey) {
    // A key of blanks only is refused without a service call. Other keys are passed on untrimmed,
    // as typed.
    if (aApiKey.trimmed().isEmpty()) return kKeyInvalid;
    TBrevoAPI brevo(aApiKey);
    switch (brevo.CheckBrevoApiKey()) {
        case TBrevoAPI::TKeyCheck::Valid: return kKeyValid;
        case TBrevoAPI::TKeyCheck::Unreachable: return QStringLiteral("Serviço indisponível");
        case TBrevoAPI::TKeyCheck::Invalid: break;
    }
    return kKeyInvalid;
}
