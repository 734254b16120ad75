#include "ViewModel.AccCash.CRUD.h"

#include "AccCashDecor.h"
#include "Cash.Shared.h"
#include "DB.Client.DocScSt.h"
#include "DB.Client.AccCash.h"
#include "DB.Schema.h"
#include "Sys.BindSource.h"

TViewModelAccCashCRUD::TViewModelAccCashCRUD(iObserver* aObserver, QObject* aParent)
    : TViewModelBase(aParent), FiObserver(aObserver), FBind(new TBindSource(this)) {}

TViewModelAccCashCRUD::~TViewModelAccCashCRUD() {
    FBind->SetActive(false);
    FAccCashDecor.reset();
}

void TViewModelAccCashCRUD::Show(TAccCash* aAccCash, std::shared_ptr<void> aOwner) {
    FBind->SetActive(false);
    FAccCashDecor.reset();
    GarbageCollector().Empty();
    FOwner = std::move(aOwner);
    FAccCash = aAccCash;
    if (FAccCash) {
        FAccCashDecor = std::make_unique<TAccCashDecor>(FAccCash, this, &GarbageCollector());
        FBind->SetDataObject(FAccCashDecor.get());
        FBind->SetActive(true);
    }
    emit AccCashChanged();
}

TAccCash* TViewModelAccCashCRUD::NewAccCash(qint64 aConpanyId) {
    auto owner = std::make_shared<TGarbageCollector>();
    auto* a = owner->Add(std::make_unique<TAccCash>());
    a->SetId(0);
    auto* company = owner->Add(std::make_unique<TCompany>());
    company->SetId(aConpanyId);
    a->SetCompanyId(company);
    a->SetEnabled(1);
    Show(a, owner);
    return a;
}

void TViewModelAccCashCRUD::SetAccCash(const TAccCash* aAccCash) {
    if (aAccCash == FAccCash) return;
    auto copy = CashDesk::CopyRecord(aAccCash);
    Show(copy.Record, copy.Owner);
}

void TViewModelAccCashCRUD::GetAccCash(qint64 aId, std::function<void(const QString&)> aDone) {
    Tasks().Run(
        QStringLiteral("load"),
        [aId] {
            auto client = std::make_shared<TDBClientAccCash>();
            TAccCash* a = client->Get(qint32(aId), true);
            return std::make_pair(AccSeriesNamed(a, std::shared_ptr<void>(client)), a);
        },
        [this, aDone](std::pair<std::shared_ptr<void>, TAccCash*>&& aLoaded) {
            if (!aLoaded.second) {
                if (aDone) aDone(QStringLiteral("A conta já não existe."));
                return;
            }
            Show(aLoaded.second, aLoaded.first);
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(aText);
        });
}

void TViewModelAccCashCRUD::SetClub(const TClub* aClub) {
    if (!FAccCashDecor) return;
    FBind->SetActive(false);
    if (aClub && aClub->Id() > 0) {
        FAccCashDecor->SetClubId(int(aClub->Id()));
        FAccCashDecor->SetClubName(aClub->Name());
    } else {
        FAccCashDecor->ClearClub();
    }
    FBind->SetActive(true);
}

void TViewModelAccCashCRUD::SetUserX(const TUserX* aUserX) {
    if (!FAccCashDecor) return;
    FBind->SetActive(false);
    if (aUserX && aUserX->Id() > 0) {
        FAccCashDecor->SetUserXId(int(aUserX->Id()));
        FAccCashDecor->SetUserXName(aUserX->UserName());
    } else {
        FAccCashDecor->ClearUserX();
    }
    FBind->SetActive(true);
}

void TViewModelAccCashCRUD::SetDocScSt(const TDocScSt* aDocScSt) {
    if (!FAccCashDecor) return;
    FBind->SetActive(false);
    if (aDocScSt) {
        FAccCashDecor->SetDocScStId(int(aDocScSt->Id()));
        const QString sector = aDocScSt->DocSctId() ? aDocScSt->DocSctId()->Description() : QString();
        const QString type = aDocScSt->DocSettId() ? aDocScSt->DocSettId()->Name() : QString();
        FAccCashDecor->SetDocScStDesc(sector + QStringLiteral(": ") + type);
    } else {
        FAccCashDecor->SetStateObj(TStateObj::Modified);
    }
    FBind->SetActive(true);
}

void TViewModelAccCashCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

bool TViewModelAccCashCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    if (!FAccCash) return false;
    auto linked = [](const auto* aLink) { return aLink && aLink->Id() > 0; };
    QStringList missing;
    if (FAccCash->Description().trimmed().isEmpty()) missing << QStringLiteral("Designação");
    if (!linked(FAccCash->CompanyId())) missing << QStringLiteral("CompanyId");
    if (!linked(FAccCash->DocScStId())) missing << QStringLiteral("Documento");
    if (missing.isEmpty()) return true;
    aErrorInfo = QStringLiteral("Campos de preenchimento obrigatório: \r\n") + missing.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return false;
}

void TViewModelAccCashCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                                std::function<void(const QString&)> aFailed) {
    if (!FAccCash || Tasks().IsRunning(QStringLiteral("save"))) return;
    const auto sent = CashDesk::CopyRecord(FAccCash);
    struct TSaved {
        bool Success = false;
        QString Message;
        std::shared_ptr<TDBClientAccCash> Client;
        std::shared_ptr<void> Owner;
        TAccCash* Stored = nullptr;
    };
    Tasks().Run(
        QStringLiteral("save"),
        [sent] {
            TSaved s;
            s.Client = std::make_shared<TDBClientAccCash>();
            const auto response = s.Client->SaveUpdate(sent.Record);
            s.Success = response && response->Success();
            s.Message = response ? response->MessageX() : QString();
            if (s.Success) {
                s.Stored = s.Client->Get(qint32(response->Id()), true);
                s.Owner = AccSeriesNamed(s.Stored, std::shared_ptr<void>(s.Client));
            }
            return s;
        },
        [this, aDone](TSaved&& aSaved) {
            if (aSaved.Success && aSaved.Stored) Show(aSaved.Stored, aSaved.Owner);
            if (aDone) aDone(aSaved.Success, aSaved.Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
