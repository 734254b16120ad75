#include "ViewModel.AccBank.CRUD.h"

#include "AccBankDecor.h"
#include "Cash.Shared.h"
#include "DB.Client.DocScSt.h"
#include "DB.Client.AccBank.h"
#include "DB.Schema.h"
#include "Sys.BindSource.h"
#include "Sys.IbanCheck.h"

#include <QRegularExpression>

TViewModelAccBankCRUD::TViewModelAccBankCRUD(iObserver* aObserver, QObject* aParent)
    : TViewModelBase(aParent), FiObserver(aObserver), FBind(new TBindSource(this)) {}

TViewModelAccBankCRUD::~TViewModelAccBankCRUD() {
    // The wrapper goes before the account it watches.
    FBind->SetActive(false);
    FAccBankDecor.reset();
}

void TViewModelAccBankCRUD::Show(TAccBank* aAccBank, std::shared_ptr<void> aOwner) {
    FBind->SetActive(false);
    FAccBankDecor.reset();
    GarbageCollector().Empty();
    FOwner = std::move(aOwner);
    FAccBank = aAccBank;
    if (FAccBank) {
        FAccBankDecor = std::make_unique<TAccBankDecor>(FAccBank, this, &GarbageCollector());
        FBind->SetDataObject(FAccBankDecor.get());
        FBind->SetActive(true);
    }
    emit AccBankChanged();
}

TAccBank* TViewModelAccBankCRUD::NewAccBank(qint64 aConpanyId) {
    auto owner = std::make_shared<TGarbageCollector>();
    auto* a = owner->Add(std::make_unique<TAccBank>());
    a->SetId(0);
    auto* company = owner->Add(std::make_unique<TCompany>());
    company->SetId(aConpanyId);
    a->SetCompanyId(company);
    a->SetEnabled(1);
    Show(a, owner);
    return a;
}

void TViewModelAccBankCRUD::SetAccBank(const TAccBank* aAccBank) {
    if (aAccBank == FAccBank) return;
    auto copy = CashDesk::CopyRecord(aAccBank);
    Show(copy.Record, copy.Owner);
}

void TViewModelAccBankCRUD::GetAccBank(qint64 aId, std::function<void(const QString&)> aDone) {
    Tasks().Run(
        QStringLiteral("load"),
        [aId] {
            auto client = std::make_shared<TDBClientAccBank>();
            TAccBank* a = client->Get(qint32(aId), true);
            return std::make_pair(AccSeriesNamed(a, std::shared_ptr<void>(client)), a);
        },
        [this, aDone](std::pair<std::shared_ptr<void>, TAccBank*>&& aLoaded) {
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

void TViewModelAccBankCRUD::SetBank(const TBank* aBank) {
    if (!FAccBankDecor) return;
    FBind->SetActive(false);
    if (aBank) {
        FAccBankDecor->SetBankID(int(aBank->Id()));
        FAccBankDecor->SetBankDesc(aBank->Description());
    } else {
        FAccBankDecor->SetStateObj(TStateObj::Modified);
    }
    FBind->SetActive(true);
}

void TViewModelAccBankCRUD::SetDocScSt(const TDocScSt* aDocScSt) {
    if (!FAccBankDecor) return;
    FBind->SetActive(false);
    if (aDocScSt) {
        FAccBankDecor->SetDocScStId(int(aDocScSt->Id()));
        const QString sector = aDocScSt->DocSctId() ? aDocScSt->DocSctId()->Description() : QString();
        const QString type = aDocScSt->DocSettId() ? aDocScSt->DocSettId()->Name() : QString();
        FAccBankDecor->SetDocScStDesc(sector + QStringLiteral(": ") + type);
    } else {
        FAccBankDecor->SetStateObj(TStateObj::Modified);
    }
    FBind->SetActive(true);
}

void TViewModelAccBankCRUD::SetClub(const TClub* aClub) {
    if (!FAccBankDecor) return;
    FBind->SetActive(false);
    // The empty row stands for "no club": the link goes, never its id.
    if (aClub && aClub->Id() > 0) {
        FAccBankDecor->SetClubID(int(aClub->Id()));
        FAccBankDecor->SetClubDesc(aClub->Name());
    } else {
        FAccBankDecor->ClearClub();
    }
    FBind->SetActive(true);
}

void TViewModelAccBankCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

bool TViewModelAccBankCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    if (!FAccBank) return false;
    // The texts and the links (a link without a key counts as missing).
    auto linked = [](const auto* aLink) { return aLink && aLink->Id() > 0; };
    QStringList missing;
    if (FAccBank->Description().trimmed().isEmpty()) missing << QStringLiteral("Designação");
    if (!linked(FAccBank->CompanyId())) missing << QStringLiteral("CompanyId");
    if (!linked(FAccBank->DocScStId())) missing << QStringLiteral("Documento");
    if (FAccBank->IBAN().trimmed().isEmpty()) missing << QStringLiteral("IBAN");
    if (FAccBank->BIC().trimmed().isEmpty()) missing << QStringLiteral("BIC");
    if (FAccBank->CreditorEntity().trimmed().isEmpty()) missing << QStringLiteral("Entidade credora");
    if (!linked(FAccBank->BankID())) missing << QStringLiteral("BankID");
    if (missing.isEmpty()) return true;
    aErrorInfo = QStringLiteral("Campos de preenchimento obrigatório: \r\n") + missing.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return false;
}

QString TViewModelAccBankCRUD::CheckIban(const QString& aIban) {
    const QString iban = aIban.simplified().remove(QLatin1Char(' ')).toUpper();
    if (iban.isEmpty()) return QString();
    try {
        TIbanCheck::ValidateIban(iban);
    } catch (const std::exception&) {
        return QStringLiteral("IBAN inválido");
    }
    return QString();
}

QString TViewModelAccBankCRUD::CheckBic(const QString& aBic) {
    const QString bic = aBic.trimmed().toUpper();
    if (bic.isEmpty()) return QString();
    try {
        TIbanCheck::ValidateBic(bic);
    } catch (const std::exception&) {
        return QStringLiteral("BIC inválido");
    }
    return QString();
}

// A SEPA creditor identifier: country, two check digits, a three-character
// business code the check leaves out, and the national identifier; the
// digits are ISO 7064 mod 97-10 over the identifier, the country and "00".
QString TViewModelAccBankCRUD::CheckCreditorId(const QString& aCreditorId) {
    const QString id = aCreditorId.simplified().remove(QLatin1Char(' ')).toUpper();
    if (id.isEmpty()) return QString();
    static const QRegularExpression shape(QStringLiteral("^([A-Z]{2})([0-9]{2})([A-Z0-9]{3})([A-Z0-9]{1,28})$"));
    const auto m = shape.match(id);
    const QString wrong = QStringLiteral("Identificador de credor inválido");
    if (!m.hasMatch() || !TIbanCheck::IsKnownCountry(m.captured(1))) return wrong;
    const QString text = m.captured(4) + m.captured(1) + QStringLiteral("00");
    int rest = 0;
    for (const QChar c : text) {
        const int v = c.isDigit() ? c.digitValue() : c.unicode() - 'A' + 10;
        rest = (v >= 10 ? rest * 100 : rest * 10) + v;
        rest %= 97;
    }
    return 98 - rest == m.captured(2).toInt() ? QString() : wrong;
}

TViewModelAccBankCRUD::TNumberChecks TViewModelAccBankCRUD::CheckAccountNumbers() const {
    TNumberChecks c;
    if (!FAccBank) return c;
    c.Iban = CheckIban(FAccBank->IBAN());
    c.Bic = CheckBic(FAccBank->BIC());
    c.Creditor = CheckCreditorId(FAccBank->CreditorEntity());
    return c;
}

void TViewModelAccBankCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                                std::function<void(const QString&)> aFailed) {
    if (!FAccBank || Tasks().IsRunning(QStringLiteral("save"))) return;
    const auto sent = CashDesk::CopyRecord(FAccBank);
    struct TSaved {
        bool Success = false;
        QString Message;
        std::shared_ptr<TDBClientAccBank> Client;
        std::shared_ptr<void> Owner;
        TAccBank* Stored = nullptr;
    };
    Tasks().Run(
        QStringLiteral("save"),
        [sent] {
            TSaved s;
            s.Client = std::make_shared<TDBClientAccBank>();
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
