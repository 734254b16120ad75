/*
 * Declares two Qt objects that offer the fields of a record as named properties, flattening linked
 * objects into simple numbers and texts. Each one stores plain pointers to its record, its
 * observer and a collector, and deletes none of them, so all three must outlive it. Reading goes
 * straight to the record; writing also reports the change through SetStateObj.
 */
#pragma once
// The observer wrappers of a document series (TDocSctDecor: its fields,
// club, warehouse and origin) and of one entry of the types it offers
// (TDocScStDecor). Links a write needs (a club, a warehouse, a type) are made
// in the collector given (the view model's) and live as long as it does.

#include "Decor.h"

#include <QString>

// Forward declarations are enough because only pointers are stored here; code that uses what
// DocSct() or DocScSt() returns has to include the full types.
class TDocScSt;
class TDocSct;
class TGarbageCollector;

// Qt looks properties up by their text name at run time, so the compiler does not catch a renamed
// one that is still used by its old name. No property declares a NOTIFY signal; changes are
// reported by SetStateObj in the setters.
class TDocSctDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString SectionCode READ SectionCode WRITE SetSectionCode)
    Q_PROPERTY(int RestartEveryYear READ RestartEveryYear WRITE SetRestartEveryYear)
    Q_PROPERTY(int SelfBilling READ SelfBilling WRITE SetSelfBilling)
    Q_PROPERTY(int CashVatScheme READ CashVatScheme WRITE SetCashVatScheme)
    Q_PROPERTY(int ThirdPartieBilling READ ThirdPartieBilling WRITE SetThirdPartieBilling)
    Q_PROPERTY(int SourceBillingId READ SourceBillingId WRITE SetSourceBillingId)
    Q_PROPERTY(QString EACCode READ EACCode WRITE SetEACCode)
    Q_PROPERTY(int Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int ClubId READ ClubId WRITE SetClubId)
    Q_PROPERTY(int VisibleForAllClubs READ VisibleForAllClubs WRITE SetVisibleForAllClubs)
    Q_PROPERTY(int AssociateCustomerClub READ AssociateCustomerClub WRITE SetAssociateCustomerClub)
    Q_PROPERTY(int AllowBillingOfOtherClub READ AllowBillingOfOtherClub WRITE SetAllowBillingOfOtherClub)
    Q_PROPERTY(int AllowBillingOfOtherCompany READ AllowBillingOfOtherCompany WRITE SetAllowBillingOfOtherCompany)
    Q_PROPERTY(int WHouseId READ WHouseId WRITE SetWHouseId)
    Q_PROPERTY(int AvailableForDirectDebit READ AvailableForDirectDebit WRITE SetAvailableForDirectDebit)
    Q_PROPERTY(QString ClubName READ ClubName WRITE SetClubName)
    Q_PROPERTY(QString WHouseDesc READ WHouseDesc WRITE SetWHouseDesc)
    Q_PROPERTY(QString SourceBillingDesc READ SourceBillingDesc WRITE SetSourceBillingDesc)
public:
    // Without aLinks the wrapper uses the collector returned by GarbageCollector(), and links it
    // creates then live as long as that one keeps them.
    TDocSctDecor(TDocSct* aDocSct, iObserver* aObserver, TGarbageCollector* aLinks = nullptr);
    ~TDocSctDecor() override;

    // Hands out the wrapped record itself. Changes made directly on it bypass the setters, so the
    // wrapper is not marked Modified.
    TDocSct* DocSct() const { return FDocSct; }
    QString Description() const;
    void SetDescription(const QString& aValue);
    QString SectionCode() const;
    void SetSectionCode(const QString& aValue);
    int RestartEveryYear() const;
    void SetRestartEveryYear(int aValue);
    int SelfBilling() const;
    void SetSelfBilling(int aValue);
    int CashVatScheme() const;
    void SetCashVatScheme(int aValue);
    int ThirdPartieBilling() const;
    void SetThirdPartieBilling(int aValue);
    int SourceBillingId() const;
    // Stores any number unchecked; outside 0 to 3 the description is simply empty.
    void SetSourceBillingId(int aValue);
    // Empty for null; an empty text is stored as null.
    QString EACCode() const;
    void SetEACCode(const QString& aValue);
    int Enabled() const;
    void SetEnabled(int aValue);
    // 0 stands for no record, no club, or a club whose id is 0; the three cannot be told apart
    // here.
    int ClubId() const;
    void SetClubId(int aValue);
    int VisibleForAllClubs() const;
    void SetVisibleForAllClubs(int aValue);
    int AssociateCustomerClub() const;
    void SetAssociateCustomerClub(int aValue);
    int AllowBillingOfOtherClub() const;
    void SetAllowBillingOfOtherClub(int aValue);
    int AllowBillingOfOtherCompany() const;
    void SetAllowBillingOfOtherCompany(int aValue);
    int WHouseId() const;
    void SetWHouseId(int aValue);
    int AvailableForDirectDebit() const;
    void SetAvailableForDirectDebit(int aValue);
    QString ClubName() const;
    void SetClubName(const QString& aValue);
    QString WHouseDesc() const;
    void SetWHouseDesc(const QString& aValue);
    QString SourceBillingDesc() const;
    // The text is ignored because the description is derived from SourceBillingId; only the state
    // changes. To choose another origin, set the id.
    void SetSourceBillingDesc(const QString&) { SetStateObj(TStateObj::Modified); }

    // The long text of an origin; empty for a value without one.
    static QString SourceBillingText(int aValue);

private:
    // A setter has to call this before it goes through the record's club; getters test the link
    // instead and never create one.
    void EnsureClub();
    void EnsureWHouse();
    // May be null: getters then return 0 or empty texts, and setters change only the state.
    TDocSct* FDocSct;
    iObserver* FObserver;
    // Set in the constructor to the given collector or the fallback, so the Ensure methods use it
    // without a test.
    TGarbageCollector* FLinks;
};

// Follows the same rules as TDocSctDecor, with a single linked object, the TDocSett. IsEnabled,
// Status and DocSettTypeCodeName are derived from other values and therefore read-only.
class TDocScStDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool IsEnabled READ IsEnabled)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(int DocSettId READ DocSettId WRITE SetDocSettId)
    Q_PROPERTY(QString DocSettTypeCode READ DocSettTypeCode WRITE SetDocSettTypeCode)
    Q_PROPERTY(QString DocSettName READ DocSettName WRITE SetDocSettName)
    Q_PROPERTY(QString DocSettDescription READ DocSettDescription WRITE SetDocSettDescription)
    Q_PROPERTY(QString DocSettTypeCodeName READ DocSettTypeCodeName)
public:
    // Inline lets the header define these texts while the whole program shares one copy. They are
    // fixed and do not pass through TEnumTranslator.
    static inline const QString ActiveText = QStringLiteral("Ativo");
    static inline const QString InactiveText = QStringLiteral("Inativo");

    TDocScStDecor(TDocScSt* aDocScSt, iObserver* aObserver, TGarbageCollector* aLinks = nullptr);
    ~TDocScStDecor() override;

    TDocScSt* DocScSt() const { return FDocScSt; }
    int Enabled() const;
    void SetEnabled(int aValue);
    bool IsEnabled() const { return Enabled() != 0; }
    // "Ativo" when Enabled is 1, else "Inativo".
    QString Status() const;
    int DocSettId() const;
    void SetDocSettId(int aValue);
    QString DocSettTypeCode() const;
    void SetDocSettTypeCode(const QString& aValue);
    QString DocSettName() const;
    void SetDocSettName(const QString& aValue);
    QString DocSettDescription() const;
    void SetDocSettDescription(const QString& aValue);
    // Code, a blank and name; empty without a type.
    QString DocSettTypeCodeName() const;

private:
    // Does nothing without a record, so the setters still test FDocScSt after calling it.
    void EnsureDocSett();
    TDocScSt* FDocScSt;
    iObserver* FObserver;
    TGarbageCollector* FLinks;
};
