#pragma once
// The e-mail-marketing data client: a club's contact lists and account on the
// marketing service, and exports of members into a list. The club's API key
// is read afresh from the club's settings by each operation and handed to the
// marketing client; nothing here keeps it.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TBrevoAPI;

class TDBClientBrevo : public TDBClientT<TDBClientBrevo> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // The club's lists ("<name> (<n> contactos)"); any failure of the
    // marketing service raises "Serviço indisponível".
    TDBOwnedList<TBrevoListItem> GetAllContactList(qint32 aClubId);
    // The marketing client's account text.
    QString LoadBrevoIfoAccount(qint32 aClubId);
    // Contacts sent as e-mail contacts; aListId 0 makes a new list aListName.
    bool SendEmailListToBrevo(qint32 aClubId, qint32 aListId, const QString& aListName,
                              const TDBList<TEntityForMailing>& aContactList, QString& aErrorMsg);
    // The same with mobile-phone contacts.
    bool SendWhatsAppListToBrevo(qint32 aClubId, qint32 aListId, const QString& aListName,
                                 const TDBList<TEntityForMailing>& aContactList, QString& aErrorMsg);
    // Checks a key without a club or a server call: valid, invalid, or
    // "Serviço indisponível" when the service cannot be reached.
    static QString TestBrevoApiKey(const QString& aApiKey);

private:
    // Reads the club's key (raising the configuration message when there is
    // none) and runs aWork on a marketing client made with it, while the
    // server connection stays open.
    template <typename TWork>
    auto WithBrevo(qint32 aClubId, TWork&& aWork);
    bool SendList(qint32 aClubId, qint32 aListId, const QString& aListName,
                  const TDBList<TEntityForMailing>& aContactList, QString& aErrorMsg, qint32 aContactType);
};
