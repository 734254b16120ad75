#pragma once
// What the bank and the cash account view models do alike: the account
// shown with its wrapper, a new account of the company, the load, the
// series' caption, the required-column text and the save that reads the
// stored account back. The view models keep their own picks and checks.

#include "Cash.Shared.h"
#include "DB.Schema.h"
#include "Sys.BindSource.h"
#include "Garbage.Collector.h"
#include "Sys.TaskRunner.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class iObserver;
class TClub;
class TDBObject;
class TDocScSt;

// What the account editors ask of their view model.
class iAccountViewModel {
public:
    virtual ~iAccountViewModel() = default;
    // The account shown (nullptr: none).
    virtual TDBObject* Account() const = 0;
    // A new account of the company, shown: active, nothing chosen yet.
    virtual void NewAccount(qint64 aCompanyId) = 0;
    // Reads the account with its links in the background and shows it;
    // aDone gets an empty text or the error's.
    virtual void GetAccount(qint64 aId, std::function<void(const QString& aError)> aDone) = 0;
    // A pick of the series or the club pickers; nothing (or the empty row)
    // removes the club.
    virtual void SetDocScSt(const TDocScSt* aDocScSt) = 0;
    virtual void SetClub(const TClub* aClub) = 0;
    // True when nothing is missing; otherwise aErrorInfo lists what is.
    virtual bool ValidateRequiredColunms(QString& aErrorInfo) const = 0;
    // Saves a copy of the account; on success reads the stored one back and
    // shows it. aDone: the outcome and the server's message (GUI thread).
    virtual void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                                     std::function<void(const QString&)> aFailed) = 0;
};

namespace AccAccountVM {

// The account on screen, what owns it and its wrapper on the bind source.
template <typename TAccount, typename TDecor>
struct TShown {
    std::shared_ptr<void> Owner;
    TAccount* Account = nullptr;
    std::unique_ptr<TDecor> Decor;

    // The wrapper goes before the account it watches.
    void Drop(TBindSource* aBind) {
        aBind->SetActive(false);
        Decor.reset();
    }

    void Show(TBindSource* aBind, TGarbageCollector& aLinks, iObserver* aObserver, TAccount* aAccount,
              std::shared_ptr<void> aOwner) {
        Drop(aBind);
        aLinks.Empty();
        Owner = std::move(aOwner);
        Account = aAccount;
        if (!Account) return;
        Decor = std::make_unique<TDecor>(Account, aObserver, &aLinks);
        aBind->SetDataObject(Decor.get());
        aBind->SetActive(true);
    }
};

// A new account of the company: id 0, active; aOwner owns it.
template <typename TAccount>
TAccount* NewAccount(TGarbageCollector& aOwner, qint64 aCompanyId) {
    auto* a = aOwner.Add(std::make_unique<TAccount>());
    a->SetId(0);
    auto* company = aOwner.Add(std::make_unique<TCompany>());
    company->SetId(aCompanyId);
    a->SetCompanyId(company);
    a->SetEnabled(1);
    return a;
}

// Reads the account with its series in the background; aShow gets it and
// its owner, then aDone an empty text, or aDone gets the error's.
template <typename TAccount, typename TClient>
void Load(TTaskRunner& aTasks, qint64 aId, std::function<void(TAccount*, std::shared_ptr<void>)> aShow,
          std::function<void(const QString&)> aDone) {
    aTasks.Run(
        QStringLiteral("load"),
        [aId] {
            auto client = std::make_shared<TClient>();
            TAccount* a = client->Get(qint32(aId), true);
            return std::make_pair(AccSeriesNamed(a, std::shared_ptr<void>(client)), a);
        },
        [aShow, aDone](std::pair<std::shared_ptr<void>, TAccount*>&& aLoaded) {
            if (!aLoaded.second) {
                if (aDone) aDone(QStringLiteral("A conta já não existe."));
                return;
            }
            aShow(aLoaded.second, aLoaded.first);
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(aText);
        });
}

// Saves a copy of the account; on success reads the stored one back for
// aShow. aDone: the outcome and the server's message.
template <typename TAccount, typename TClient>
void SaveAndReload(TTaskRunner& aTasks, const TAccount* aAccount,
                   std::function<void(TAccount*, std::shared_ptr<void>)> aShow,
                   std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
    const auto sent = CashDesk::CopyRecord(aAccount);
    struct TSaved {
        bool Success = false;
        QString Message;
        std::shared_ptr<TClient> Client;
        std::shared_ptr<void> Owner;
        TAccount* Stored = nullptr;
    };
    aTasks.Run(
        QStringLiteral("save"),
        [sent] {
            TSaved s;
            s.Client = std::make_shared<TClient>();
            const auto response = s.Client->SaveUpdate(sent.Record);
            s.Success = response && response->Success();
            s.Message = response ? response->MessageX() : QString();
            if (s.Success) {
                s.Stored = s.Client->Get(qint32(response->Id()), true);
                s.Owner = AccSeriesNamed(s.Stored, std::shared_ptr<void>(s.Client));
            }
            return s;
        },
        [aShow, aDone](TSaved&& aSaved) {
            if (aSaved.Success && aSaved.Stored) aShow(aSaved.Stored, aSaved.Owner);
            if (aDone) aDone(aSaved.Success, aSaved.Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// A series' picker caption: "Sector: Type".
inline QString SeriesCaption(const TDocScSt* aDocScSt) {
    const QString sector = aDocScSt->DocSctId() ? aDocScSt->DocSctId()->Description() : QString();
    const QString type = aDocScSt->DocSettId() ? aDocScSt->DocSettId()->Name() : QString();
    return sector + QStringLiteral(": ") + type;
}

// A series picked, or nothing (then only marked modified).
template <typename TDecor>
void PickSeries(TBindSource* aBind, TDecor* aDecor, const TDocScSt* aDocScSt) {
    if (!aDecor) return;
    aBind->SetActive(false);
    if (aDocScSt) {
        aDecor->SetDocScStId(int(aDocScSt->Id()));
        aDecor->SetDocScStDesc(SeriesCaption(aDocScSt));
    } else {
        aDecor->SetStateObj(TStateObj::Modified);
    }
    aBind->SetActive(true);
}

// A link without a key counts as missing.
template <typename TLink>
bool Linked(const TLink* aLink) {
    return aLink && aLink->Id() > 0;
}

// The columns every account needs: its name, company and series.
template <typename TAccount>
QStringList MissingCommon(const TAccount* aAccount) {
    QStringList missing;
    if (aAccount->Description().trimmed().isEmpty()) missing << QStringLiteral("Designação");
    if (!Linked(aAccount->CompanyId())) missing << QStringLiteral("CompanyId");
    if (!Linked(aAccount->DocScStId())) missing << QStringLiteral("Documento");
    return missing;
}

// True when nothing is missing; otherwise aErrorInfo lists what is.
inline bool RequiredColumnsText(const QStringList& aMissing, QString& aErrorInfo) {
    if (aMissing.isEmpty()) return true;
    aErrorInfo = QStringLiteral("Campos de preenchimento obrigatório: \r\n") + aMissing.join(QStringLiteral("\r\n")) +
                 QStringLiteral("\r\n");
    return false;
}

}  // namespace AccAccountVM
