/*
 * Holds the supplier being edited and replaces it after a load, a save or a request for a new one.
 * A supplier that was read lives in its client, kept through FOwner; a new one lives in the
 * collector with its linked records. Each replacement follows the same order: the editor is told
 * first through SupplieChanged, and the old records are freed afterwards.
 */
#include "ViewModel.Supplie.CRUD.h"

#include "DB.Client.Supplie.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "ISys.Response.Test.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.AccBank.CRUD.h"
#include "ViewModel.Enterpr.CRUD.h"

#include <QUuid>

namespace {

struct TSupplieRead {
    // The client travels with the supplier it read, because SetSupplie takes it as the owner.
    std::shared_ptr<TDBClientSupplie> Client;
    TSupplie* Supplie = nullptr;
};

struct TSupplieSaved {
    bool Success = false;
    QString Message;
    qint64 Id = 0;
    TSupplieRead Reloaded;
};

}  // namespace

TViewModelSupplieCRUD::TViewModelSupplieCRUD(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelSupplieCRUD::~TViewModelSupplieCRUD() = default;

void TViewModelSupplieCRUD::SetSupplie(TSupplie* aSupplie, std::shared_ptr<void> aOwner) {
    // The old supplier and its owner live until the editor has rebound.
    auto old = std::move(FOwner);
    FSupplie = aSupplie;
    FOwner = std::move(aOwner);
    emit SupplieChanged();
}

void TViewModelSupplieCRUD::NewSupplie() {
    // The editor lets go of the old supplier here, since the next line frees records it may be
    // bound to. SupplieChanged is therefore emitted twice, first with no supplier and then with
    // the new one.
    SetSupplie(nullptr);
    GarbageCollector().Empty();
    TGarbageCollector& records = GarbageCollector();
    auto* s = records.Add(std::make_unique<TSupplie>());
    // Id 0 marks a supplier not stored yet; SaveUpdateAndReload tests for it.
    s->SetId(0);
    s->SetEntityTypeId(int(TEntityType::etSupplie));
    auto* term = records.Add(std::make_unique<TPayTerm>());
    term->SetId(-1);
    term->SetDescription(QStringLiteral("Pronto Pagamento"));
    s->SetPayTermId(term);
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    auto* club = records.Add(std::make_unique<TClub>());
    club->SetId(settings.ClubId());
    club->SetName(settings.ClubName());
    s->SetClubId(club);
    auto* mech = records.Add(std::make_unique<TPayMech>());
    mech->SetId(-1);
    mech->SetDescription(QString::fromUtf8("Numerário"));
    s->SetPayMechId(mech);
    auto* country = records.Add(std::make_unique<TCountry>());
    country->SetId(-1);
    country->SetCountryCode(QStringLiteral("PT"));
    country->SetName(QStringLiteral("Portugal"));
    s->SetCountryId(country);
    s->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces));
    // Set directly, as the collector is the owner and FOwner stays empty.
    FSupplie = s;
    emit SupplieChanged();
}

void TViewModelSupplieCRUD::GetSupplie(qint32 aId, TDone aDone) {
    Tasks().Run(
        QStringLiteral("load"),
        [aId] {
            TSupplieRead r;
            r.Client = std::make_shared<TDBClientSupplie>();
            r.Supplie = r.Client->Get(aId, true);
            return r;
        },
        [this, aDone](TSupplieRead&& r) {
            // The supplier shown so far stays when the one asked for does not exist.
            if (!r.Supplie) {
                if (aDone) aDone(false, QStringLiteral("O fornecedor não existe."));
                return;
            }
            SetSupplie(r.Supplie, r.Client);
            // Emptied only after SetSupplie, because the supplier just replaced may be a new one
            // that lives in the collector.
            GarbageCollector().Empty();
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

void TViewModelSupplieCRUD::RemoveBlanks(TSupplie& aSupplie) {
    // Only the space character is removed: PT50 0002 becomes PT500002. A field without text is not
    // written, so null does not turn into an empty text.
    if (const QString iban = aSupplie.IBAN().ValueOrDefault(); !iban.isEmpty()) aSupplie.SetIBAN(QString(iban).remove(u' '));
    if (const QString bic = aSupplie.BICSWIFT().ValueOrDefault(); !bic.isEmpty()) aSupplie.SetBICSWIFT(QString(bic).remove(u' '));
}

QString TViewModelSupplieCRUD::CheckContacts(const QString& aEmail, const QString& aCellPhone) {
    return TViewModelEnterprCRUD::CheckContacts(aEmail, aCellPhone);
}

QString TViewModelSupplieCRUD::IbanMessage(const QString& aIban) { return TViewModelAccBankCRUD::CheckIban(aIban); }

void TViewModelSupplieCRUD::SaveUpdateAndReload(TDone aDone) {
    if (!FSupplie) {
        if (aDone) aDone(false, QStringLiteral("Não há fornecedor para gravar."));
        return;
    }
    RemoveBlanks(*FSupplie);
    // Taken on the calling thread, so edits made while the job runs neither reach the job nor race
    // with it. RemoveBlanks comes before, and so its result is what gets saved.
    const QByteArray snapshot = TDBJsonSerializer().ToJson(FSupplie).Text();
    Tasks().Run(
        QStringLiteral("save"),
        [snapshot] {
            TSupplieSaved s;
            TDBJsonSerializer reader;
            const TSupplie* copy = reader.FromJson<TSupplie>(TJSONValue(snapshot));
            if (!copy) throw ESysError(QStringLiteral("Não foi possível preparar o fornecedor para gravar."));
            const auto answer = TDBClientSupplie().SaveUpdate(copy);
            s.Success = answer && answer->Success();
            s.Message = answer ? answer->MessageX() : QString();
            // Without an answer, success stays false and the id is 0.
            s.Id = answer ? answer->Id() : 0;
            if (s.Success) {
                // A client of its own, because it has to outlive the job as the owner of the
                // supplier read again.
                s.Reloaded.Client = std::make_shared<TDBClientSupplie>();
                s.Reloaded.Supplie = s.Reloaded.Client->Get(qint32(s.Id), true);
            }
            return s;
        },
        [this, aDone](TSupplieSaved&& s) {
            if (s.Success && s.Reloaded.Supplie) {
                SetSupplie(s.Reloaded.Supplie, s.Reloaded.Client);
                GarbageCollector().Empty();
            } else if (s.Success && FSupplie && FSupplie->Id() == 0) {
                // The save worked but the supplier could not be read back. The new id is put into
                // the one being edited, as another save would otherwise send id 0 again.
                FSupplie->SetId(s.Id);
            }
            if (aDone) aDone(s.Success, s.Message);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

void TViewModelSupplieCRUD::CancelTasks() {
    // The names must match those given to Run in GetSupplie and SaveUpdateAndReload.
    Tasks().Cancel(QStringLiteral("load"));
    Tasks().Cancel(QStringLiteral("save"));
}
