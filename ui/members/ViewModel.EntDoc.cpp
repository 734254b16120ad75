/*
 * Edits the billing data of one entity, checks its tax number, IBAN and BIC, and keeps its
 * direct-debit mandate in step with the account. SetEntDoc wraps the entity in a decorator bound
 * to the form; the selection setters write through Change, which reports the edit and binds again.
 * BIC checks use the bank list, so LoadBankList has to finish before a bank can be recognised.
 * Apart from that, GetAllCustomerAggregates fetches the customers billed to one holder, and
 * SetCustomerAggregates then puts them in the grid model.
 */
#include "ViewModel.EntDoc.h"

#include "CustomBIDecor.h"
#include "DB.Client.Bank.h"
#include "DB.Client.Custom.h"
#include "DB.Client.Email.h"
#include "DB.Schema.h"
#include "EntDocDecor.h"
#include "Enum.Translator.h"
#include "IBAN.h"
#include "Members.Records.h"
#include "Sys.BindSource.h"
#include "Sys.Exceptions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QDebug>

// ---------------------------------------------------------------- the billing group's rows

int TCustomBiGroupModel::rowCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : int(FRows.size()); }

QVariant TCustomBiGroupModel::data(const QModelIndex& aIndex, int aRole) const {
    if (!checkIndex(aIndex, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const TCustomBIDecor* row = FRows.at(size_t(aIndex.row()));
    if (aRole == Qt::DisplayRole) return row->CustomForBinding();
    if (aRole == HolderRole) return row->CustomIdBIForBinding();
    return {};
}

// The model borrows these pointers: the view model owns the decorators and has to empty the model
// before it frees them.
void TCustomBiGroupModel::SetRows(std::vector<TCustomBIDecor*> aRows) {
    beginResetModel();
    FRows = std::move(aRows);
    endResetModel();
}

// ---------------------------------------------------------------- binding and lookups

TViewModelEntDoc::TViewModelEntDoc(QObject* aParent)
    : TViewModelBase(aParent), FBindSource(new TBindSource(this)), FGroupModel(new TCustomBiGroupModel(this)) {
    FBindSource->SetActive(false);
}

// The source and the model are child objects, destroyed after the decorators they point to, so
// both let go of them first.
TViewModelEntDoc::~TViewModelEntDoc() {
    FBindSource->SetDataObject(nullptr);
    FGroupModel->SetRows({});
}

bool TViewModelEntDoc::IsCustomer() const { return dynamic_cast<const TCustom*>(FEntDoc) != nullptr; }

void TViewModelEntDoc::SetEntDoc(TEntDoc* aEntDoc) {
    FBindSource->SetActive(false);
    FEntDoc = aEntDoc;
    // Kept to the end of the method, so that the source is given the new decorator before the old
    // one is destroyed.
    std::unique_ptr<TEntDocDecor> old = std::move(FEntDocDecor);
    if (FEntDoc) {
        FEntDocDecor = std::make_unique<TEntDocDecor>(FEntDoc, this, &GarbageCollector());
        // The IBAN the entity came with is remembered, so that RefreshMandateIdentification can
        // tell a changed account from the same one entered again.
        FMandateIban = TIBAN::ProcessIBAN(FEntDoc->IBAN().ValueOrDefault());
        // The default term is no change of the user's.
        if (FEntDocDecor->PayTermId() == 0) {
            // The id is written to the entity's own record, which is made if missing, and not
            // through the decorator, which has this view model as its observer.
            TEntDoc* e = FEntDoc;
            EnsureRecord(e->PayTermId(), [e](TPayTerm* t) { e->SetPayTermId(t); }, GarbageCollector())->SetId(1);
        }
    }
    FBindSource->SetDataObject(FEntDocDecor.get());
    FBindSource->SetActive(true);
}

// Runs aSet at once, so the callers' lambdas may capture by reference. A decorator exists only
// together with an entity, which is why those lambdas use FEntDoc without a test. Modified goes
// out after aSet, so an observer that reads the entity finds the new values.
void TViewModelEntDoc::Change(const std::function<void()>& aSet) {
    if (!FEntDocDecor) return;
    FBindSource->SetActive(false);
    aSet();
    Update(TStateObj::Modified);
    RefreshBinding();
}

void TViewModelEntDoc::SetCountry(const TCountry* aCountry) {
    Change([&] {
        if (aCountry) {
            FEntDocDecor->SetCountryId(int(aCountry->Id()));
            FEntDocDecor->SetCountryName(aCountry->Name());
            FEntDocDecor->SetCountryCode(aCountry->CountryCode());
        } else {
            // Null takes the country off the entity; bank and discount work the same way.
            FEntDoc->SetCountryId(nullptr);
        }
    });
}

void TViewModelEntDoc::SetPayMech(const TPayMech* aPayMech) {
    Change([&] {
        // Null leaves the current mechanism as it is, and the payment term below follows the same
        // rule.
        if (!aPayMech) return;
        FEntDocDecor->SetPayMechId(int(aPayMech->Id()));
        FEntDocDecor->SetPayMechDescription(aPayMech->Description());
        FEntDocDecor->SetPayMcTyId(aPayMech->PayMcTyId().ValueOrDefault());
    });
}

void TViewModelEntDoc::SetPayTerm(const TPayTerm* aPayTerm) {
    Change([&] {
        if (!aPayTerm) return;
        FEntDocDecor->SetPayTermId(int(aPayTerm->Id()));
        FEntDocDecor->SetPayTermDescription(aPayTerm->Description());
    });
}

void TViewModelEntDoc::SetBank(const TBank* aBank) {
    Change([&] {
        if (aBank) {
            FEntDocDecor->SetBankId(int(aBank->Id()));
            FEntDocDecor->SetBankDescription(aBank->Description());
        } else {
            FEntDoc->SetBankId(nullptr);
        }
    });
}

void TViewModelEntDoc::SetDiscoun(const TDiscoun* aDiscoun) {
    Change([&] {
        if (aDiscoun) {
            FEntDocDecor->SetDiscounId(int(aDiscoun->Id()));
            FEntDocDecor->SetDiscounDesc(aDiscoun->Description());
            FEntDocDecor->SetDiscountPerc(aDiscoun->DiscountPerc());
            FEntDocDecor->SetDiscounPromotionalCode(aDiscoun->PromotionalCode().ValueOrDefault());
        } else {
            FEntDoc->SetDiscounId(nullptr);
        }
    });
}

void TViewModelEntDoc::SetDirectDebitBillId(const TEnumForBinding& aOption) {
    Change([&] { FEntDocDecor->SetDirectDebitBillId(aOption.Id()); });
}

int TViewModelEntDoc::GetCountryId() const { return FEntDocDecor ? FEntDocDecor->CountryId() : NoId; }

void TViewModelEntDoc::RefreshBinding() {
    FBindSource->SetActive(false);
    FBindSource->SetDataObject(FEntDocDecor.get());
    FBindSource->SetActive(true);
}

void TViewModelEntDoc::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

bool TViewModelEntDoc::ValidateRequiredColunms(QString& aErrorInfo) {
    aErrorInfo.clear();
    return !FEntDocDecor || FEntDocDecor->ValidateRequiredColunms(FEntDoc, aErrorInfo);
}

// Spaces are removed before the check, and the number is written back only if that changed it.
// "123 456 789" is stored as "123456789" and counts as an edit, while a number without spaces
// reports none. Without a country the check gets an empty country code.
QString TViewModelEntDoc::TaxPayerNumberRefusal() {
    if (!FEntDoc) return QString();
    const QString typed = FEntDoc->TaxPayerNumber().ValueOrDefault();
    const QString number = QString(typed).remove(QLatin1Char(' ')).trimmed();
    if (number != typed) Change([&] { FEntDocDecor->SetTaxPayerNumber(number); });
    const TCountry* country = FEntDoc->CountryId();
    return TSysMisc::TaxNumberRefusal(number, country ? country->CountryCode() : QString());
}

// ---------------------------------------------------------------- IBAN, BIC and mandate

bool TViewModelEntDoc::IsValidIBAN(const QString& aIBAN, QString& aErroInfo) { return TIBAN::ValidIBAN(aIBAN, aErroInfo); }

// True has two meanings, told apart by the text: a match with the bank list, or, with
// BicNotRegistered in aErroInfo, a well-formed BIC that the list doesn't confirm. False is for a
// malformed BIC or IBAN, or for two different countries.
bool TViewModelEntDoc::IsValidBICSWIFT(const QString& aIBAN, const QString& aBICSWIFT, const std::vector<TBankRow>& aBanks,
                                       QString& aErroInfo) {
    // Eight characters name a head office: its branch code is "XXX".
    QString bic = aBICSWIFT.trimmed().toUpper();
    if (bic.size() == 8) bic += QStringLiteral("XXX");
    if (!TIBAN::ValidBic(bic, aErroInfo)) return false;
    const QString iban = QString(aIBAN).remove(QLatin1Char(' '));
    if (!TIBAN::ValidIBAN(iban, aErroInfo)) return false;
    const QString country = TIBAN::GetIBANCountryCode(iban);
    // An IBAN that begins with PT and a BIC whose country letters are ES are refused here, before
    // the bank list is looked at.
    if (country != TIBAN::GetBicCountryCode(bic)) {
        aErroInfo = BicCountryDiffers;
        return false;
    }
    const QString code = TIBAN::GetBankCode(iban);
    for (const TBankRow& bank : aBanks) {
        // A bank code identifies a bank only within its country, so both have to agree.
        if (bank.BankCode != code || bank.CountryCode.compare(country, Qt::CaseInsensitive) != 0) continue;
        // A bank without a BIC on record knows none to match.
        if (bank.BIC.HasValue() && bank.BIC.Value().toUpper() == bic) return true;
        // The first bank with this code and country decides; no later row is looked at.
        break;
    }
    aErroInfo = BicNotRegistered;
    return true;
}

bool TViewModelEntDoc::IsValidBICSWIFT(const QString& aIBAN, const QString& aBICSWIFT, QString& aErroInfo) const {
    return IsValidBICSWIFT(aIBAN, aBICSWIFT, FBanks, aErroInfo);
}

// The label is added only where the reason doesn't name it: "too short" becomes "IBAN: too short",
// while "IBAN too short" stays as it is.
QString TViewModelEntDoc::PaymentProblemText(TPaymentField aField, const QString& aReason) {
    const QString label = aField == TPaymentField::IBAN ? QStringLiteral("IBAN") : QStringLiteral("BIC");
    if (aReason.contains(label)) return aReason;
    return (aField == TPaymentField::IBAN ? QStringLiteral("IBAN: ") : QStringLiteral("BIC/SWIFT: ")) + aReason;
}

// The IBAN is tested first so that its fault is reported for its own field, as the BIC check would
// refuse it too. A BIC that is merely not registered passes, because that check returns true for
// it.
TViewModelEntDoc::TPaymentProblem TViewModelEntDoc::PaymentProblem(const QString& aIBAN, const QString& aBICSWIFT) const {
    QString reason;
    if (!IsValidIBAN(aIBAN, reason)) return {TPaymentField::IBAN, PaymentProblemText(TPaymentField::IBAN, reason)};
    if (!IsValidBICSWIFT(aIBAN, aBICSWIFT, reason)) return {TPaymentField::BIC, PaymentProblemText(TPaymentField::BIC, reason)};
    return {};
}

// Strips the IBAN to letters and digits, stores it and takes the BIC from the bank list. An
// invalid IBAN empties the BIC and isn't stored. If no bank on the list supplies a BIC, the one
// already entered stays and is checked against the IBAN.
bool TViewModelEntDoc::RefreshBICSWIFT(const QString& aIBAN, QString& aErroInfo) {
    if (!FEntDocDecor) return false;
    const QString iban = TSysMisc::RemoveCharsExceptDigitsAndLetters(aIBAN);
    if (!TIBAN::ValidIBAN(iban, aErroInfo)) {
        FEntDocDecor->SetBICSWIFT(QString());
        return false;
    }
    FEntDocDecor->SetIBAN(iban);
    const QString code = TIBAN::GetBankCode(iban);
    const QString country = TIBAN::GetIBANCountryCode(iban);
    for (const TBankRow& bank : FBanks) {
        if (bank.BankCode == code && bank.CountryCode.compare(country, Qt::CaseInsensitive) == 0 && bank.BIC.HasValue() &&
            !bank.BIC.Value().isEmpty()) {
            FEntDocDecor->SetBICSWIFT(bank.BIC.Value());
            return true;
        }
    }
    const bool valid = IsValidBICSWIFT(FEntDocDecor->IBAN(), FEntDocDecor->BICSWIFT(), aErroInfo);
    // The BIC in the field was kept without a bank on the list to supply it, and the text tells
    // the caller so.
    if (valid) aErroInfo = BicNotRegistered;
    return valid;
}

// Fetches the list once and runs aThen when it is there, at once if it was loaded before. Calls
// made during a fetch join the queue and start no second job. A failure empties the queue and
// calls the aFailed of the call that started the job; a later call can then fetch again.
void TViewModelEntDoc::LoadBankList(std::function<void()> aThen, std::function<void(const QString&)> aFailed) {
    if (FBankListLoaded) {
        if (aThen) aThen();
        return;
    }
    if (aThen) FBankListWaiting.push_back(std::move(aThen));
    if (FBankListLoading) return;
    FBankListLoading = true;
    Tasks().Run(
        QStringLiteral("banks"),
        [] {
            TDBClientBank client;
            std::vector<TBankRow> rows;
            if (const auto banks = client.GetAll())
                for (const TBank* b : *banks) rows.push_back(TBankRow{b->BankCode().ValueOrDefault(), b->CountryCode(), b->BIC()});
            return rows;
        },
        [this](std::vector<TBankRow>&& aRows) {
            FBanks = std::move(aRows);
            FBankListLoaded = true;
            // The queue is moved out before the callbacks run, so one that calls LoadBankList
            // again can't change the vector being walked. It finds the list loaded and has its own
            // callback run at once.
            std::vector<std::function<void()>> waiting = std::move(FBankListWaiting);
            FBankListWaiting.clear();
            for (auto& then : waiting) then();
        },
        [this, aFailed](const QString& aError) {
            FBankListWaiting.clear();
            if (aFailed) aFailed(aError);
            else qWarning().noquote() << "Lista de bancos:" << aError;
        },
        [this] { FBankListLoading = false; });
}

void TViewModelEntDoc::GetBICSWIFT(const QString& aIBAN, std::function<void(const QString&)> aAnswer) {
    // A valid IBAN is asked by its bank code; any other text as it is.
    QString code = aIBAN;
    QString ignored;
    if (TIBAN::ValidIBAN(aIBAN, ignored)) code = TIBAN::GetBankCode(aIBAN);
    Tasks().Run(
        QString(),
        [code] {
            TDBClientBank client;
            const TBank* bank = client.GetBy(code);
            // An empty answer stands for an unknown bank as well as for one without a BIC on
            // record.
            return bank ? bank->BIC().ValueOrDefault() : QString();
        },
        [aAnswer](QString&& aBic) {
            if (aAnswer) aAnswer(aBic);
        },
        [](const QString& aError) { qWarning().noquote() << "BIC do banco:" << aError; });
}

// Makes a new mandate when the account differs from the remembered one or when there is no mandate
// yet. The out parameter is filled with the current mandate first, so the early returns hand back
// an unchanged one. Entities that aren't customers keep what they have.
void TViewModelEntDoc::RefreshMandateIdentification(const QString& aIBAN, QString& aNewMandateIdentification) {
    aNewMandateIdentification = FEntDocDecor ? FEntDocDecor->MandateIdentification() : QString();
    if (!FEntDocDecor || !IsCustomer()) return;
    const QString iban = TIBAN::ProcessIBAN(QString(aIBAN).remove(QLatin1Char(' ')));
    const QString old = FEntDocDecor->MandateIdentification();
    if (iban == FMandateIban && !old.isEmpty()) return;
    FEntDocDecor->SetMandateIdentification(TIBAN::GenerateMandateIdentification(iban, old));
    // Remembering the account here makes a second call with the same IBAN keep the mandate just
    // made.
    FMandateIban = iban;
    aNewMandateIdentification = FEntDocDecor->MandateIdentification();
    // A new mandate sets the sequence type back to 0, whatever it was under the old one.
    FEntDocDecor->SetSeqTypeId(0);
}

// The start date moves only when the mandate's text has changed. Comparing before and after is
// enough, since the other overload returns the current mandate when it makes none.
void TViewModelEntDoc::RefreshMandateIdentification(const QString& aIBAN) {
    if (!FEntDocDecor) return;
    const QString old = FEntDocDecor->MandateIdentification();
    QString made;
    RefreshMandateIdentification(aIBAN, made);
    if (made != old) FEntDocDecor->SetStartDirectTranfer(TDateTime::Now());
}

void TViewModelEntDoc::ClearMandateIdentification() {
    if (FEntDocDecor && IsCustomer()) FEntDocDecor->SetMandateIdentification(QString());
}

void TViewModelEntDoc::ClearBICSWIFT() {
    if (FEntDocDecor && IsCustomer()) FEntDocDecor->SetBICSWIFT(QString());
}

// Every text put into the page is escaped, so a name such as "A & B" shows as typed and can't
// alter the markup.
QString TViewModelEntDoc::BicRegistrationBody(const QString& aGymId, const QString& aEntityName, const QString& aIBAN,
                                              const QString& aBIC, const QString& aCalculatorUrl) {
    QString body = QStringLiteral("<!DOCTYPE html><html><head><title>Pedido de Suporte - BICSWIFT </title></head><body><h3>") +
                   aGymId.toHtmlEscaped() + QStringLiteral("</h3><h4>") + aEntityName.toHtmlEscaped() +
                   QStringLiteral("</h4><p> IBAN: ") + aIBAN.toHtmlEscaped() + QStringLiteral("<br>BICSWIFT: ") +
                   aBIC.toHtmlEscaped() + QStringLiteral("<br>");
    const QString url = aCalculatorUrl.trimmed();
    // Only a web address becomes a link; an empty setting or another scheme leaves the line out.
    // Both places of the %1 get the same escaped address.
    if (url.startsWith(QLatin1String("https://")) || url.startsWith(QLatin1String("http://")))
        body += QStringLiteral("BANK CODE: Ver em <a href=\"%1\">%1</a>").arg(url.toHtmlEscaped());
    return body + QStringLiteral("</p></body></html>");
}

// Subject and body are finished before the job starts, so it works on its own copies. aUpdateUI
// gets the server's message and verdict, or the error text with false.
void TViewModelEntDoc::SendBicRegistrationRequest(const QString& aGymId, const QString& aEntityName, const QString& aIBAN,
                                                  const QString& aBIC, std::function<void(const QString&, bool)> aUpdateUI) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString url = settings.GetValue(settings.ModuleSection(), QStringLiteral("IbanCalculatorUrl"), QString());
    // A subject is one line.
    const QString subject = (aGymId + QStringLiteral(" - Novo BIC: ") + aBIC).simplified();
    const QString body = BicRegistrationBody(aGymId, aEntityName, aIBAN, aBIC, url);
    Tasks().Run(
        QString(),
        [subject, body] {
            TEmail mail;
            mail.SetSubject(subject);
            mail.SetBody(body.toUtf8());
            TDBClientEmail client;
            auto answer = client.ScheduleHelpDeskEmail(&mail);
            // The exception takes a missing answer to the error callback, before the lines below
            // would read from it.
            if (!answer.get()) throw ESysError(QStringLiteral("O servidor não respondeu ao pedido."));
            return std::make_pair(answer->MessageX(), answer->Success());
        },
        [aUpdateUI](std::pair<QString, bool>&& aAnswer) {
            if (aUpdateUI) aUpdateUI(aAnswer.first, aAnswer.second);
        },
        [aUpdateUI](const QString& aError) {
            if (aUpdateUI) aUpdateUI(aError, false);
        });
}

// ---------------------------------------------------------------- server look-ups

void TViewModelEntDoc::GetEntityByTaxPayerNumber(const QString& aTaxPayerNumber, TAnswer aAnswer) {
    // An error is only logged and aAnswer isn't called, so a caller must not wait for an answer;
    // the look-up by IBAN below does the same.
    Tasks().Run(
        QString(),
        [aTaxPayerNumber] {
            TDBClientCustom client;
            return client.GetEntityByTaxPayerNumber(aTaxPayerNumber);
        },
        [aAnswer](QString&& aText) {
            if (aAnswer) aAnswer(aText);
        },
        [](const QString& aError) { qWarning().noquote() << "Verificação do NIF:" << aError; });
}

void TViewModelEntDoc::GetEntityByIban(const QString& aIban, TAnswer aAnswer) {
    Tasks().Run(
        QString(),
        [aIban] {
            TDBClientCustom client;
            return client.GetEntityByIban(aIban);
        },
        [aAnswer](QString&& aText) {
            if (aAnswer) aAnswer(aText);
        },
        [](const QString& aError) { qWarning().noquote() << "Verificação do IBAN:" << aError; });
}

namespace {
// Carries the list together with the client that fetched it. In this order of declaration the list
// is destroyed before the client.
struct TAggregates {
    std::unique_ptr<TDBClientCustom> Client;
    std::unique_ptr<TDBList<TCustom>> List;
};
}  // namespace

void TViewModelEntDoc::GetAllCustomerAggregates(qint32 aCustomId, qint32 aCustomIdBi, std::function<void(bool)> aDone) {
    Tasks().Run(
        QStringLiteral("aggregates"),
        [aCustomId, aCustomIdBi] {
            TAggregates a;
            a.Client = std::make_unique<TDBClientCustom>();
            a.List = a.Client->GetAllCustomerAggregates(aCustomId, aCustomIdBi);
            return a;
        },
        [this, aDone](TAggregates&& a) {
            // The order matters: the model drops its pointers, then the decorators go, then the
            // customers they wrap, and last the client of the old list. The model stays empty
            // until SetCustomerAggregates is called.
            FGroupModel->SetRows({});
            FCustomBiGroupList.clear();
            FCustomList = std::move(a.List);
            FDBClientCustom = std::move(a.Client);
            // A null list leaves no rows and still ends in aDone(true); false is kept for a failed
            // job.
            if (FCustomList)
                for (TCustom* c : *FCustomList)
                    FCustomBiGroupList.push_back(std::make_unique<TCustomBIDecor>(c, this, &GarbageCollector()));
            if (aDone) aDone(true);
        },
        [aDone](const QString& aError) {
            qWarning().noquote() << "Clientes do titular:" << aError;
            if (aDone) aDone(false);
        });
}

void TViewModelEntDoc::SetCustomerAggregates() {
    std::vector<TCustomBIDecor*> rows;
    for (const auto& w : FCustomBiGroupList) rows.push_back(w.get());
    FGroupModel->SetRows(std::move(rows));
}

// The index counts the fetched customers, whether or not the grid model shows them yet. One out of
// range gives null.
TCustomBIDecor* TViewModelEntDoc::CustomerAggregate(int aIndex) const {
    return aIndex >= 0 && aIndex < int(FCustomBiGroupList.size()) ? FCustomBiGroupList.at(size_t(aIndex)).get() : nullptr;
}

// A member is the owner if it has no holder or is its own: member 12 is with no holder or with
// holder 12, but not with holder 40. A company counts as owner, another kind of customer doesn't.
bool TViewModelEntDoc::IsGroupCustumOwner(int aListIndex) const {
    const TCustomBIDecor* row = CustomerAggregate(aListIndex);
    if (!row || !row->Custom()) return false;
    const TCustom* c = row->Custom();
    if (const auto* m = dynamic_cast<const TMember*>(c)) return !m->CustomIdBi() || m->CustomIdBi()->Id() == m->Id();
    return dynamic_cast<const TEnterpr*>(c) != nullptr;
}
