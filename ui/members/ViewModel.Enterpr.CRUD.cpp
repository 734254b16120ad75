/*
 * Loads, creates and saves the one company an editor works on. Jobs named "load" and "save" talk
 * to the server and build their results apart from the view model; the handlers that receive those
 * results are what change its state. Every change of company passes through SetEnterpr, which
 * takes over the client that a loaded company came from. A new company is held by the view model
 * itself, and its linked records by the garbage collector.
 */
#include "ViewModel.Enterpr.CRUD.h"

#include "DB.Client.Enterpr.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Sys.Exceptions.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QUuid>

#include <optional>

namespace {

// The save job captures these bytes instead of the live object, so edits made while it runs cannot
// mix into what is sent.
QByteArray EnterprSnapshot(const TDBObject* aObject) {
    TDBJsonSerializer s;
    return s.ToJson(aObject).Text();
}

// Enterpr is a bare pointer obtained from Client, so the two travel together until SetEnterpr
// stores both.
struct TLoaded {
    std::unique_ptr<TDBClientEnterpr> Client;
    TEnterpr* Enterpr = nullptr;
};

// Success speaks for the save alone. A reload that fails afterwards leaves it true, with Reloaded
// null and the reason in ReloadError.
struct TSaved {
    bool Success = false;
    QString Message;
    qint64 Id = 0;
    std::unique_ptr<TDBClientEnterpr> Client;
    TEnterpr* Reloaded = nullptr;
    QString ReloadError;
};

}  // namespace

TViewModelEnterprCRUD::TViewModelEnterprCRUD(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelEnterprCRUD::~TViewModelEnterprCRUD() = default;

void TViewModelEnterprCRUD::SetEnterpr(TEnterpr* aEnterpr, std::unique_ptr<TDBClientEnterpr> aOwner) {
    // The old company and what it was made with live until the editor has rebound.
    auto oldOwner = std::move(FOwner);
    // Moving out leaves FOwned null, so NewEnterpr can store its own company only after this call.
    auto oldOwned = std::move(FOwned);
    FEnterpr = aEnterpr;
    FOwner = std::move(aOwner);
    emit EnterprChanged();
    // Comes after the signal, because listeners may still be reading records that the previous
    // company points to. Records added for the next company before this call would be emptied too.
    GarbageCollector().Empty();
}

void TViewModelEnterprCRUD::NewEnterpr() {
    auto e = std::make_unique<TEnterpr>();
    TEnterpr* raw = e.get();
    // Has to come before the first records.Add, since it empties the collector. Listeners
    // therefore hear EnterprChanged twice: first with no company, then with the finished one.
    SetEnterpr(nullptr);
    TGarbageCollector& records = GarbageCollector();
    // Id 0 marks a company the server has not stored yet; the save handler tests for it when a
    // reload fails.
    raw->SetId(0);
    raw->SetEntityTypeId(int(TEntityType::etEnterpr));
    auto* term = records.Add(std::make_unique<TPayTerm>());
    term->SetId(-1);
    term->SetDescription(QStringLiteral("Pronto Pagamento"));
    raw->SetPayTermId(term);
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    auto* club = records.Add(std::make_unique<TClub>());
    club->SetId(settings.ClubId());
    club->SetName(settings.ClubName());
    raw->SetClubId(club);
    auto* mech = records.Add(std::make_unique<TPayMech>());
    mech->SetId(-1);
    mech->SetDescription(QStringLiteral("Numerário"));
    raw->SetPayMechId(mech);
    auto* country = records.Add(std::make_unique<TCountry>());
    country->SetId(-1);
    country->SetCountryCode(QStringLiteral("PT"));
    country->SetName(QStringLiteral("Portugal"));
    raw->SetCountryId(country);
    raw->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces));
    // Set only once every default is in place, so Enterpr() gives null rather than a half-filled
    // company. FEnterpr and FOwned then refer to the same object.
    FEnterpr = raw;
    FOwned = std::move(e);
    emit EnterprChanged();
}

void TViewModelEnterprCRUD::GetEnterpr(qint32 aId, TDone aDone) {
    Tasks().Run(
        QStringLiteral("load"),
        [aId] {
            TLoaded l;
            l.Client = std::make_unique<TDBClientEnterpr>();
            l.Enterpr = l.Client->Get(aId, true);
            return l;
        },
        [this, aDone](TLoaded&& l) {
            // An id without a company is reported as a failure, and the company shown before stays
            // as it was.
            if (!l.Enterpr) {
                if (aDone) aDone(false, QStringLiteral("A empresa não existe."));
                return;
            }
            // Runs before aDone, so the callback already finds the new company in Enterpr().
            SetEnterpr(l.Enterpr, std::move(l.Client));
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

void TViewModelEnterprCRUD::Normalise(TEnterpr* aEnterpr) {
    if (!aEnterpr) return;
    // The e-mail as it was checked: without the blanks that a paste brings.
    if (const QString email = aEnterpr->Email().ValueOrDefault(); !email.isEmpty() && email != HasNone) {
        // HasNone is left out above because it contains a blank itself: "Não tem" would turn into
        // "Nãotem" and no longer compare equal. Only the plain space is removed here, not tabs or
        // other white space.
        QString checked = email;
        checked.remove(u' ');
        aEnterpr->SetEmail(checked);
    }
    // Grouping goes as well: "PT50 0002-01" becomes "PT50000201". An empty IBAN is not written
    // back.
    if (const QString iban = aEnterpr->IBAN().ValueOrDefault(); !iban.isEmpty())
        aEnterpr->SetIBAN(TSysMisc::RemoveCharsExceptDigitsAndLetters(iban));
    // The BIC on its own: a BIC typed with blanks is wrong with or without an IBAN.
    if (const QString bic = aEnterpr->BICSWIFT().ValueOrDefault(); !bic.isEmpty())
        aEnterpr->SetBICSWIFT(TSysMisc::RemoveCharsExceptDigitsAndLetters(bic));
}

void TViewModelEnterprCRUD::SaveUpdateAndReload(TDone aDone) {
    if (!FEnterpr) {
        if (aDone) aDone(false, QStringLiteral("Não há empresa para gravar."));
        return;
    }
    // Works on the live company and before the snapshot, so the editor's object and the copy sent
    // hold the same values. They stay normalised even if the save fails.
    Normalise(FEnterpr);
    const QByteArray snapshot = EnterprSnapshot(FEnterpr);
    Tasks().Run(
        QStringLiteral("save"),
        [snapshot] {
            TSaved s;
            TDBJsonSerializer reader;
            const TEnterpr* copy = reader.FromJson<TEnterpr>(TJSONValue(snapshot));
            // Stops the job before anything is sent.
            if (!copy) throw ESysError(QStringLiteral("Não foi possível preparar a empresa para gravar."));
            const auto answer = TDBClientEnterpr().SaveUpdate(copy);
            // No answer at all counts as a failed save, with an empty message and Id 0.
            s.Success = answer && answer->Success();
            s.Message = answer ? answer->MessageX() : QString();
            s.Id = answer ? answer->Id() : 0;
            if (s.Success) {
                // The company is already stored at this point. An exception leaving the job would
                // end in the error handler, which reports the save as failed, so it is turned into
                // text here.
                try {
                    s.Client = std::make_unique<TDBClientEnterpr>();
                    s.Reloaded = s.Client->Get(qint32(s.Id), true);
                    if (!s.Reloaded) s.ReloadError = QStringLiteral("A empresa não existe.");
                } catch (const std::exception& e) {
                    s.ReloadError = TTaskRunner::ErrorText(e);
                }
            }
            return s;
        },
        [this, aDone](TSaved&& s) {
            QString message = s.Message;
            if (s.Success) {
                if (s.Reloaded) {
                    // Replaces the edited object with the one read back, so pointers taken from
                    // Enterpr() before the save must not be kept.
                    SetEnterpr(s.Reloaded, std::move(s.Client));
                } else {
                    // Saved all the same: the Id keeps the next save from creating it again.
                    if (FEnterpr && FEnterpr->Id() == 0) FEnterpr->SetId(s.Id);
                    message = QStringLiteral("A empresa foi gravada, mas não foi possível voltar a lê-la: %1").arg(s.ReloadError);
                }
            }
            if (aDone) aDone(s.Success, message);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

QString TViewModelEnterprCRUD::CheckContacts(const QString& aEmail, const QString& aCellPhone) {
    QString email = aEmail;
    email.remove(u' ');
    const bool emailOk = aEmail == HasNone || (!email.isEmpty() && TSysMisc::IsValidEmail(email));
    const bool phoneOk = aCellPhone == HasNone || (!aCellPhone.isEmpty() && TSysMisc::IsValidCellPhone(aCellPhone));
    // Tested first so that one message covers both fields; the later tests would name just one.
    if (!emailOk && !phoneOk)
        return QStringLiteral("Os campos email e telemóvel não são válidos.\r\nSe não tiver, desabilite-os clicando nos botões ao lado.");
    if (!emailOk)
        return QStringLiteral("O campo email não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    if (!phoneOk)
        return QStringLiteral("O campo Telemóvel não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    return QString();
}

// The cast is there because Tasks() is reached through a non-const object; the call only asks for
// the state.
bool TViewModelEnterprCRUD::IsBusy() const { return const_cast<TViewModelEnterprCRUD*>(this)->Tasks().IsBusy(); }

// The names must match those given to Run in GetEnterpr and SaveUpdateAndReload.
void TViewModelEnterprCRUD::CancelTasks() {
    Tasks().Cancel(QStringLiteral("load"));
    Tasks().Cancel(QStringLiteral("save"));
}
