/*
 * Exposes one TEntDoc as Qt properties, so a form can bind by name without knowing where a value
 * is stored. Some properties are columns of the entity, some belong to records it links to, such
 * as the payment term or the country, and some are texts or states computed on each read. The
 * class holds no copy of the values: a read goes to the entity, and a write goes through to it and
 * then sets the state. Properties with an empty setter still look writable to a binding.
 */
#pragma once
// The observer wrapper of a customer's billing data: tax number, credit,
// IBAN and SEPA mandate, payment term and mechanism, bank, country,
// discount and discount group, direct-debit billing of members, health
// system. Writes marked "nothing" in a binding are accepted and ignored.

#include "Decor.h"
#include "Sys.Converters.h"
#include "Sys.DateTime.h"

#include <QString>

// The forward declaration is enough because this header only stores and passes pointers; the
// schema header is needed in the source file alone.
class TEntDoc;

// Holds the entity and the observer by plain pointer and deletes neither. The entity must live as
// long as properties are read or written, the observer until the destructor has run.
class TEntDocDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int Id READ Id WRITE SetId)
    Q_PROPERTY(QString Fax READ Fax WRITE SetFax)
    Q_PROPERTY(QString TaxPayerNumber READ TaxPayerNumber WRITE SetTaxPayerNumber)
    Q_PROPERTY(double CreditLineValue READ CreditLineValue WRITE SetCreditLineValue)
    Q_PROPERTY(int SuspendedCredit READ SuspendedCredit WRITE SetSuspendedCredit)
    Q_PROPERTY(int PriceTag READ PriceTag WRITE SetPriceTag)
    Q_PROPERTY(double Balance READ Balance WRITE SetBalance)
    Q_PROPERTY(int NotSendWarning READ NotSendWarning WRITE SetNotSendWarning)
    Q_PROPERTY(QString IBAN READ IBAN WRITE SetIBAN)
    Q_PROPERTY(QString MandateIdentification READ MandateIdentification WRITE SetMandateIdentification)
    Q_PROPERTY(TDateTime StartDirectTranfer READ StartDirectTranfer WRITE SetStartDirectTranfer)
    Q_PROPERTY(int PayTermId READ PayTermId WRITE SetPayTermId)
    Q_PROPERTY(int PayMechId READ PayMechId WRITE SetPayMechId)
    Q_PROPERTY(QString PayMechDescription READ PayMechDescription WRITE SetPayMechDescription)
    Q_PROPERTY(QString PayTermDescription READ PayTermDescription WRITE SetPayTermDescription)
    Q_PROPERTY(int PayMcTyId READ PayMcTyId WRITE SetPayMcTyId)
    Q_PROPERTY(int DiscounId READ DiscounId WRITE SetDiscounId)
    Q_PROPERTY(QString DiscounDesc READ DiscounDesc WRITE SetDiscounDesc)
    Q_PROPERTY(QString DiscounPromotionalCode READ DiscounPromotionalCode WRITE SetDiscounPromotionalCode)
    Q_PROPERTY(double DiscountPerc READ DiscountPerc WRITE SetDiscountPerc)
    Q_PROPERTY(int BankId READ BankId WRITE SetBankId)
    Q_PROPERTY(QString BankDescription READ BankDescription WRITE SetBankDescription)
    Q_PROPERTY(int TaxId READ TaxId WRITE SetTaxId)
    Q_PROPERTY(int CountryId READ CountryId WRITE SetCountryId)
    Q_PROPERTY(QString CountryName READ CountryName WRITE SetCountryName)
    Q_PROPERTY(QString CountryCode READ CountryCode WRITE SetCountryCode)
    Q_PROPERTY(int ShipId READ ShipId WRITE SetShipId)
    Q_PROPERTY(QString BICSWIFT READ BICSWIFT WRITE SetBICSWIFT)
    Q_PROPERTY(int SeqTypeId READ SeqTypeId WRITE SetSeqTypeId)
    Q_PROPERTY(int DirectDebitBillId READ DirectDebitBillId WRITE SetDirectDebitBillId)
    Q_PROPERTY(QString DirectDebitBillName READ DirectDebitBillName WRITE SetDirectDebitBillName)
    Q_PROPERTY(int CustomIdBi READ CustomIdBi WRITE SetCustomIdBi)
    Q_PROPERTY(int EnterprID READ EnterprID)
    Q_PROPERTY(QString HealthSystem READ HealthSystem WRITE SetHealthSystem)
    Q_PROPERTY(int DirectDebitBillType READ DirectDebitBillType WRITE SetDirectDebitBillType)
    Q_PROPERTY(int DiscGrpId READ DiscGrpId WRITE SetDiscGrpId)
    Q_PROPERTY(QString DiscGrpDesc READ DiscGrpDesc WRITE SetDiscGrpDesc)
    Q_PROPERTY(QString MinActiveMembersDesc READ MinActiveMembersDesc WRITE SetMinActiveMembersDesc)
    Q_PROPERTY(QString DiscGrpInfo READ DiscGrpInfo WRITE SetDiscGrpInfo)
    Q_PROPERTY(int DiscountState READ DiscountState WRITE SetDiscountState)
public:
    // aRecords receives the link records that setters have to make. A list passed in is held by
    // reference and must outlive the wrapper.
    TEntDocDecor(TEntDoc* aEntDoc, iObserver* aiObserver, TGarbageCollector* aRecords = nullptr);
    ~TEntDocDecor() override;

    // Hands out the wrapped entity itself. Changes made through this pointer bypass Modified, so
    // the state does not follow them.
    TEntDoc* EntDoc() const { return FEntDoc; }

    int Id() const;
    // The key cannot be changed from a form: the value is dropped and the state is not touched.
    void SetId(int) {}
    QString Fax() const;
    void SetFax(const QString& aValue);
    QString TaxPayerNumber() const;
    void SetTaxPayerNumber(const QString& aValue);
    double CreditLineValue() const;
    void SetCreditLineValue(double aValue);
    // Nullable in the entity; a null reads as the default, as it does for CreditLineValue and
    // StartDirectTranfer.
    int SuspendedCredit() const;
    void SetSuspendedCredit(int aValue);
    int PriceTag() const;
    void SetPriceTag(int aValue);
    double Balance() const;
    void SetBalance(double aValue);
    int NotSendWarning() const;
    void SetNotSendWarning(int aValue);
    QString IBAN() const;
    void SetIBAN(const QString& aValue);
    QString MandateIdentification() const;
    void SetMandateIdentification(const QString& aValue);
    TDateTime StartDirectTranfer() const;
    void SetStartDirectTranfer(TDateTime aValue);
    // The id and description pairs for term, mechanism, discount and bank each address one linked
    // record. Setting one half does not look up the other, so a caller that picks another record
    // has to set both.
    int PayTermId() const;
    void SetPayTermId(int aValue);
    int PayMechId() const;
    void SetPayMechId(int aValue);
    QString PayMechDescription() const;
    void SetPayMechDescription(const QString& aValue);
    QString PayTermDescription() const;
    void SetPayTermDescription(const QString& aValue);
    // Stored on the payment mechanism, so writing it supplies a mechanism record when the entity
    // has none.
    int PayMcTyId() const;
    void SetPayMcTyId(int aValue);
    int DiscounId() const;
    void SetDiscounId(int aValue);
    // "%.2f %% - %s (%s)" with the promotional code, "%.2f %% - %s" without.
    QString DiscounDesc() const;
    void SetDiscounDesc(const QString& aValue);
    QString DiscounPromotionalCode() const;
    void SetDiscounPromotionalCode(const QString& aValue);
    // Belongs to the entity's own discount; the percentage of a group's discount appears only
    // inside DiscGrpDesc.
    double DiscountPerc() const;
    void SetDiscountPerc(double aValue);
    int BankId() const;
    void SetBankId(int aValue);
    QString BankDescription() const;
    // Supplies a bank record when none is linked, so even an empty description leaves the entity
    // with a bank link.
    void SetBankDescription(const QString& aValue);
    int TaxId() const;
    void SetTaxId(int aValue);
    int CountryId() const;
    void SetCountryId(int aValue);
    // The code, " - " and the name; empty without a country.
    QString CountryName() const;
    void SetCountryName(const QString& aValue);
    QString CountryCode() const;
    void SetCountryCode(const QString& aValue);
    int ShipId() const;
    void SetShipId(int aValue);
    QString BICSWIFT() const;
    void SetBICSWIFT(const QString& aValue);
    // A null sequence type reads 0 (and is stored as 0, as unchanged).
    int SeqTypeId() const;
    void SetSeqTypeId(int aValue);
    // Of members only: who pays the direct debits, and the holder billed.
    int DirectDebitBillId() const;
    void SetDirectDebitBillId(int aValue);
    QString DirectDebitBillName() const;
    void SetDirectDebitBillName(const QString&) {}
    int CustomIdBi() const;
    void SetCustomIdBi(int aValue);
    // Gives the same number as Id, but its property has no WRITE part, so a binding sees it as
    // read-only.
    int EnterprID() const;
    QString HealthSystem() const;
    void SetHealthSystem(const QString& aValue);
    // Derived from DirectDebitBillId; to change it, write that property.
    int DirectDebitBillType() const;
    void SetDirectDebitBillType(int) {}
    int DiscGrpId() const;
    void SetDiscGrpId(int aValue);
    // Rich-text lines of the discount group.
    QString DiscGrpDesc() const;
    void SetDiscGrpDesc(const QString&) {}
    // A separate line for the minimum that comes with the group's discount; it reads 0 where
    // DiscGrpDesc reads as not defined.
    QString MinActiveMembersDesc() const;
    void SetMinActiveMembersDesc(const QString&) {}
    QString DiscGrpInfo() const;
    void SetDiscGrpInfo(const QString&) {}
    // 0 none, 1 a discount, 2 a discount group.
    int DiscountState() const;
    // The state follows from which links are set, so it changes through SetDiscounId and
    // SetDiscGrpId and not from here.
    void SetDiscountState(int) {}

private:
    // Must come after the store in a new setter, so that code reacting to the state reads the new
    // value.
    void Modified();
    // Not owned. Most accessors use it unchecked, so a wrapper around null answers only the
    // guarded ones, such as Id, DiscGrpId and DiscountState.
    TEntDoc* FEntDoc;
    // Kept so that the destructor can remove exactly what the constructor registered.
    iObserver* FiObserver;
    // Refers either to the caller's list or to the wrapper's own, and cannot be switched later.
    TGarbageCollector& FRecords;
};
