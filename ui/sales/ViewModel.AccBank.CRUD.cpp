/*
 * Holds the bank account being edited and moves it between the server, the pickers and the bound
 * editor. A new, copied or loaded account enters through Show, which replaces account, owner and
 * wrapper together and then signals the change. The pickers write through the wrapper, whose state
 * changes come back to Update and go on to the frame's observer. Saving sends a copy and shows the
 * stored account through the same path.
 */
#include "ViewModel.AccBank.CRUD.h"

#include "AccBankDecor.h"
#include "Cash.Shared.h"
#include "DB.Client.DocScSt.h"
#include "DB.Client.AccBank.h"
#include "DB.Schema.h"
#include "Sys.BindSource.h"
#include "Sys.IbanCheck.h"


TViewModelAccBankCRUD::TViewModelAccBankCRUD(iObserver* aObserver, QObject* aParent)
    : TViewModelBase(aParent), FiObserver(aObserver), FBind(new TBindSource(this)) {}

// The bind source is a child object and outlives FShown, so it has to let go of the wrapper before
// the members are destroyed.
TViewModelAccBankCRUD::~TViewModelAccBankCRUD() { FShown.Drop(FBind); }

// Emits after the swap, so listeners already find the new account and wrapper. A null account
// leaves no wrapper and an inactive bind source, and is signalled as well.
void TViewModelAccBankCRUD::Show(TAccBank* aAccBank, std::shared_ptr<void> aOwner) {
    FShown.Show(FBind, GarbageCollector(), this, aAccBank, std::move(aOwner));
    emit AccBankChanged();
}

TAccBank* TViewModelAccBankCRUD::NewAccBank(qint64 aConpanyId) {
    auto owner = std::make_shared<TGarbageCollector>();
    auto* a = AccAccountVM::NewAccount<TAccBank>(*owner, aConpanyId);
    // FShown now shares the owner, which keeps the returned account alive only until another one
    // is shown.
    Show(a, owner);
    return a;
}

void TViewModelAccBankCRUD::SetAccBank(const TAccBank* aAccBank) {
    // The account already on screen is left alone, with its wrapper and any edits.
    if (aAccBank == FShown.Account) return;
    auto copy = CashDesk::CopyRecord(aAccBank);
    Show(copy.Record, copy.Owner);
}

// If the account no longer exists or the read fails, aDone gets the text and the account on screen
// stays.
void TViewModelAccBankCRUD::GetAccBank(qint64 aId, std::function<void(const QString&)> aDone) {
    AccAccountVM::Load<TAccBank, TDBClientAccBank>(
        Tasks(), aId, [this](TAccBank* aLoaded, std::shared_ptr<void> aOwner) { Show(aLoaded, std::move(aOwner)); },
        std::move(aDone));
}

// Id and description change as a pair while the bind source is inactive. Without a bank the old
// link stays and the account is only marked modified.
void TViewModelAccBankCRUD::SetBank(const TBank* aBank) {
    if (!FShown.Decor) return;
    FBind->SetActive(false);
    if (aBank) {
        FShown.Decor->SetBankID(int(aBank->Id()));
        FShown.Decor->SetBankDesc(aBank->Description());
    } else {
        FShown.Decor->SetStateObj(TStateObj::Modified);
    }
    FBind->SetActive(true);
}

void TViewModelAccBankCRUD::SetDocScSt(const TDocScSt* aDocScSt) {
    AccAccountVM::PickSeries(FBind, FShown.Decor.get(), aDocScSt);
}

void TViewModelAccBankCRUD::SetClub(const TClub* aClub) {
    if (!FShown.Decor) return;
    FBind->SetActive(false);
    // The empty row stands for "no club": the link goes, never its id.
    if (aClub && aClub->Id() > 0) {
        FShown.Decor->SetClubID(int(aClub->Id()));
        FShown.Decor->SetClubDesc(aClub->Name());
    } else {
        FShown.Decor->ClearClub();
    }
    FBind->SetActive(true);
}

void TViewModelAccBankCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

// Without an account it returns false and leaves the text empty. Blank texts count as missing, but
// their format isn't looked at: a malformed IBAN passes here and is reported by
// CheckAccountNumbers.
bool TViewModelAccBankCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    if (!FShown.Account) return false;
    // The texts and the links (a link without a key counts as missing).
    const TAccBank* a = FShown.Account;
    QStringList missing = AccAccountVM::MissingCommon(a);
    if (a->IBAN().trimmed().isEmpty()) missing << QStringLiteral("IBAN");
    if (a->BIC().trimmed().isEmpty()) missing << QStringLiteral("BIC");
    if (a->CreditorEntity().trimmed().isEmpty()) missing << QStringLiteral("Entidade credora");
    if (!AccAccountVM::Linked(a->BankID())) missing << QStringLiteral("BankID");
    return AccAccountVM::RequiredColumnsText(missing, aErrorInfo);
}

QString TViewModelAccBankCRUD::CheckIban(const QString& aIban) {
    // Drops all white space, tabs included, and raises the case: "pt50 0002" is checked as
    // "PT500002".
    const QString iban = aIban.simplified().remove(QLatin1Char(' ')).toUpper();
    if (iban.isEmpty()) return QString();
    try {
        // The validator reports a bad number by throwing, which is turned into the warning text.
        TIbanCheck::ValidateIban(iban);
    } catch (const std::exception&) {
        return QStringLiteral("IBAN inválido");
    }
    return QString();
}

QString TViewModelAccBankCRUD::CheckBic(const QString& aBic) {
    // Only the ends are trimmed, so a space inside the code reaches the validator.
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
    return TIbanCheck::IsValidCreditorId(id) ? QString() : QStringLiteral("Identificador de credor inválido");
}

// Empty texts also come back for blank numbers or when no account is shown, so they don't prove
// that the numbers are filled in.
TViewModelAccBankCRUD::TNumberChecks TViewModelAccBankCRUD::CheckAccountNumbers() const {
    TNumberChecks c;
    if (!FShown.Account) return c;
    c.Iban = CheckIban(FShown.Account->IBAN());
    c.Bic = CheckBic(FShown.Account->BIC());
    c.Creditor = CheckCreditorId(FShown.Account->CreditorEntity());
    return c;
}

void TViewModelAccBankCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                                std::function<void(const QString&)> aFailed) {
    // Neither callback is called on this early return, so a caller must not wait for one.
    if (!FShown.Account || Tasks().IsRunning(QStringLiteral("save"))) return;
    // The copy is taken before the job starts, so later edits aren't sent, and on success the
    // stored account replaces them. A server refusal reaches aDone with false; an error in the job
    // reaches aFailed.
    AccAccountVM::SaveAndReload<TAccBank, TDBClientAccBank>(
        Tasks(), FShown.Account, [this](TAccBank* aStored, std::shared_ptr<void> aOwner) { Show(aStored, std::move(aOwner)); },
        std::move(aDone), std::move(aFailed));
}
