#pragma once
// The view model of a customer's billing data: binds the billing wrapper,
// copies records chosen in lookups into it, checks IBAN and BIC against the
// bank table, finds the BIC of an IBAN, makes the SEPA mandate
// identification again when the IBAN changes, asks the server which other
// customer uses a tax number or an IBAN, asks the help desk to register a
// BIC, and lists the customers that share one billing holder.

#include "Nullable.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TBank;
class TBindSource;
class TCountry;
class TCustom;
class TCustomBIDecor;
class TDBClientCustom;
class TDiscoun;
class TEntDoc;
class TEntDocDecor;
class TEnumForBinding;
class TPayMech;
class TPayTerm;
template <typename T>
class TDBList;

// The customers of one billing holder, one row each (its code and name).
class TCustomBiGroupModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum TRole { HolderRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    void SetRows(std::vector<TCustomBIDecor*> aRows);

private:
    std::vector<TCustomBIDecor*> FRows;
};

class TViewModelEntDoc : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    static constexpr int NoId = -9999997;
    static inline const QString BicNotRegistered = QStringLiteral("BIC - formato válido, mas sem registo no nosso sistema.");
    static inline const QString BicCountryDiffers = QStringLiteral("O país do BIC não é igual ao país do IBAN.");

    // A bank as the checks read it.
    struct TBankRow {
        QString BankCode;
        QString CountryCode;
        TNullable<QString> BIC;
    };

    explicit TViewModelEntDoc(QObject* aParent = nullptr);
    ~TViewModelEntDoc() override;

    TBindSource* pbsEntDoc() const { return FBindSource; }
    TCustomBiGroupModel* pbsCustomBiGroup() const { return FGroupModel; }
    TEntDoc* EntDoc() const { return FEntDoc; }
    TEntDocDecor* EntDocDecor() const { return FEntDocDecor.get(); }
    iObserver* Observer() const { return FiObserver; }
    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }

    // A new wrapper over the billing data; without a payment term the term
    // becomes 1 (not a change the editor is told of). The previous wrapper
    // is released.
    void SetEntDoc(TEntDoc* aEntDoc);
    void SetCountry(const TCountry* aCountry);
    void SetPayMech(const TPayMech* aPayMech);
    void SetPayTerm(const TPayTerm* aPayTerm);
    void SetBank(const TBank* aBank);
    void SetDiscoun(const TDiscoun* aDiscoun);
    void SetDirectDebitBillId(const TEnumForBinding& aOption);
    int GetCountryId() const;
    void RefreshBinding();
    void Update(TStateObj aStateObj) override;
    bool ValidateRequiredColunms(QString& aErrorInfo);
    // The tax number as it will be kept (its blanks taken out of the record)
    // against the rule the server keeps too, by the record's country
    // (TSysMisc::TaxNumberRefusal): "O NIF 123456780 não é válido.", or empty
    // when it may be kept.
    QString TaxPayerNumberRefusal();

    // --- IBAN, BIC and mandate ----------------------------------------------
    static bool IsValidIBAN(const QString& aIBAN, QString& aErroInfo);
    // The checks of a BIC against an IBAN and the banks given: false with
    // the reason, or true (with BicNotRegistered when no bank of the IBAN's
    // code and country has that BIC).
    static bool IsValidBICSWIFT(const QString& aIBAN, const QString& aBICSWIFT, const std::vector<TBankRow>& aBanks,
                                QString& aErroInfo);
    // Against the bank list read (see LoadBankList).
    bool IsValidBICSWIFT(const QString& aIBAN, const QString& aBICSWIFT, QString& aErroInfo) const;
    // What keeps the bank data from being saved, the IBAN first, then the
    // BIC, with the field named as the screen labels it (the reason alone
    // when it names it already: "O IBAN de PT deve ter 25 caracteres e tem
    // 9."); Field None when both are valid.
    enum class TPaymentField { None, IBAN, BIC };
    struct TPaymentProblem {
        TPaymentField Field = TPaymentField::None;
        QString Text;
    };
    TPaymentProblem PaymentProblem(const QString& aIBAN, const QString& aBICSWIFT) const;
    static QString PaymentProblemText(TPaymentField aField, const QString& aReason);
    // The IBAN reduced to letters and digits into the wrapper, and the BIC of
    // its bank (by code and country) into the wrapper's BIC; an invalid IBAN
    // clears the BIC and answers false with the reason.
    bool RefreshBICSWIFT(const QString& aIBAN, QString& aErroInfo);
    // The bank list is read once, on a worker; aThen runs on the GUI thread
    // once it is there (at once when it already is). aFailed gets the text
    // of a failed read.
    void LoadBankList(std::function<void()> aThen = {}, std::function<void(const QString&)> aFailed = {});
    bool IsBankListLoaded() const { return FBankListLoaded; }
    const std::vector<TBankRow>& BankList() const { return FBanks; }
    // The BIC of the IBAN's bank as the server knows it (empty when none).
    void GetBICSWIFT(const QString& aIBAN, std::function<void(const QString&)> aAnswer);

    // A new mandate identification, but only when the IBAN (letters and
    // digits) differs from the one the current identification was made for
    // or there is none; the sequence type then starts again (0). Customers only.
    void RefreshMandateIdentification(const QString& aIBAN, QString& aNewMandateIdentification);
    // The same; a new identification also moves the start of the debits to now.
    void RefreshMandateIdentification(const QString& aIBAN);
    void ClearMandateIdentification();
    void ClearBICSWIFT();
    // Asks the help desk to register a BIC; aUpdateUI gets the server's
    // message and whether it was sent.
    void SendBicRegistrationRequest(const QString& aGymId, const QString& aEntityName, const QString& aIBAN, const QString& aBIC,
                                    std::function<void(const QString&, bool)> aUpdateUI);
    // The body of that request (every value escaped).
    static QString BicRegistrationBody(const QString& aGymId, const QString& aEntityName, const QString& aIBAN,
                                       const QString& aBIC, const QString& aCalculatorUrl);

    // --- server look-ups (answers on the GUI thread while this lives; a
    // failure is logged) --------------------------------------------------
    using TAnswer = std::function<void(const QString&)>;
    void GetEntityByTaxPayerNumber(const QString& aTaxPayerNumber, TAnswer aAnswer);
    void GetEntityByIban(const QString& aIban, TAnswer aAnswer);
    // Reads the customers of a billing holder (aDone on the GUI thread).
    void GetAllCustomerAggregates(qint32 aCustomId, qint32 aCustomIdBi, std::function<void(bool)> aDone = {});
    void SetCustomerAggregates();
    int CustomerAggregateCount() const { return int(FCustomBiGroupList.size()); }
    TCustomBIDecor* CustomerAggregate(int aIndex) const;
    bool IsGroupCustumOwner(int aListIndex) const;

protected:
    bool IsCustomer() const;
    // A write through the wrapper: unbound meanwhile, then Modified and rebound.
    void Change(const std::function<void()>& aSet);
    // The IBAN (letters and digits) the current mandate identification belongs to.
    QString FMandateIban;

private:
    TBindSource* FBindSource;
    TCustomBiGroupModel* FGroupModel;
    TEntDoc* FEntDoc = nullptr;
    std::unique_ptr<TEntDocDecor> FEntDocDecor;
    iObserver* FiObserver = nullptr;
    std::vector<TBankRow> FBanks;
    bool FBankListLoaded = false;
    bool FBankListLoading = false;
    std::vector<std::function<void()>> FBankListWaiting;
    std::unique_ptr<TDBClientCustom> FDBClientCustom;  // owns FCustomList's rows
    std::unique_ptr<TDBList<TCustom>> FCustomList;
    std::vector<std::unique_ptr<TCustomBIDecor>> FCustomBiGroupList;
};
