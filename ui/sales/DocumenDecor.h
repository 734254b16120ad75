#pragma once
// The observer wrapper of a document header: the customer data printed on
// it, its type and series and the staff of a sale. The "Bi" properties show
// the member's billing customer when the member is billed to another
// customer record, and their setters write that customer too. The staff
// properties read the member of the document, or the lines when the
// document is not for a member. A linked object a setter needs and that is
// missing (the additional data, the billing address, the country, a staff
// record) is made on the spot and kept in the wrapper's collector.

#include "Decor.h"

#include "Sys.DateTime.h"

class TAddress;
class TCustom;
class TDocumen;

class TDocumenDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int DocumentNr READ DocumentNr WRITE SetDocumentNr)
    Q_PROPERTY(QString DocumentDateForBinding READ DocumentDateForBinding)
    Q_PROPERTY(int StatusId READ StatusId WRITE SetStatusId)
    Q_PROPERTY(int Issued READ Issued WRITE SetIssued)
    Q_PROPERTY(int OpenStatus READ OpenStatus)
    Q_PROPERTY(QString DocSctDesctription READ DocSctDesctription)
    Q_PROPERTY(QString DocSettName READ DocSettName)
    Q_PROPERTY(int DocSettId READ DocSettId)
    Q_PROPERTY(int DocSctId READ DocSctId)
    Q_PROPERTY(QString DocSctAndSettDescrip READ DocSctAndSettDescrip)
    Q_PROPERTY(QString SettDescripAndDocSct READ SettDescripAndDocSct)
    Q_PROPERTY(QString EntityName READ EntityName WRITE SetEntityName)
    Q_PROPERTY(QString TaxRegistrationNr READ TaxRegistrationNr WRITE SetTaxRegistrationNr)
    Q_PROPERTY(QString AddressDetail READ AddressDetail WRITE SetAddressDetail)
    Q_PROPERTY(QString City READ City WRITE SetCity)
    Q_PROPERTY(QString PostalCode READ PostalCode WRITE SetPostalCode)
    Q_PROPERTY(QString EntityNameBi READ EntityNameBi WRITE SetEntityName)
    Q_PROPERTY(QString TaxRegistrationNrBi READ TaxRegistrationNrBi WRITE SetTaxRegistrationNr)
    Q_PROPERTY(QString HealthSystemBi READ HealthSystemBi WRITE SetHealthSystem)
    Q_PROPERTY(QString AddressDetailBi READ AddressDetailBi WRITE SetAddressDetail)
    Q_PROPERTY(QString CityBi READ CityBi WRITE SetCity)
    Q_PROPERTY(QString PostalCodeBi READ PostalCodeBi WRITE SetPostalCode)
    Q_PROPERTY(int CountryIdE READ CountryIdE WRITE SetCountryIdE)
    Q_PROPERTY(QString CountryNameE READ CountryNameE WRITE SetCountryNameE)
    Q_PROPERTY(QString CountryCodeE READ CountryCodeE WRITE SetCountryCodeE)
    Q_PROPERTY(QString TrainerName READ TrainerName WRITE SetTrainerName)
    Q_PROPERTY(int TrainerId READ TrainerId WRITE SetTrainerId)
    Q_PROPERTY(QString NutrioName READ NutrioName WRITE SetNutrioName)
    Q_PROPERTY(int NutrioId READ NutrioId WRITE SetNutrioId)
    Q_PROPERTY(QString SaleManName READ SaleManName WRITE SetSaleManName)
    Q_PROPERTY(int SaleManId READ SaleManId WRITE SetSaleManId)
public:
    // Neither is owned; aObserver is registered until the wrapper goes.
    TDocumenDecor(TDocumen* aDocumen, iObserver* aObserver);
    ~TDocumenDecor() override;

    TDocumen* Documen() const { return FDocumen; }

    // Written without notice.
    int DocumentNr() const;
    void SetDocumentNr(int aValue);
    TDateTime DocumentDate() const;
    void SetDocumentDate(const TDateTime& aValue);
    int StatusId() const;
    void SetStatusId(int aValue);
    int Issued() const;
    void SetIssued(int aValue);

    QString DocumentDateForBinding() const;  // "dd-mm-yyyy"
    // 1 for an invoice with its hash record.
    int OpenStatus() const;
    QString DocSctDesctription() const;
    QString DocSettName() const;
    int DocSettId() const;
    int DocSctId() const;
    QString DocSctAndSettDescrip() const;  // series " | " type
    QString SettDescripAndDocSct() const;  // type " / " series

    QString EntityName() const;
    QString TaxRegistrationNr() const;
    QString AddressDetail() const;
    QString City() const;
    QString PostalCode() const;
    QString EntityNameBi() const;
    QString TaxRegistrationNrBi() const;
    QString HealthSystemBi() const;
    QString AddressDetailBi() const;
    QString CityBi() const;
    QString PostalCodeBi() const;
    void SetEntityName(const QString& aValue);
    void SetTaxRegistrationNr(const QString& aValue);
    void SetHealthSystem(const QString& aValue);
    void SetAddressDetail(const QString& aValue);
    void SetCity(const QString& aValue);
    void SetPostalCode(const QString& aValue);

    int CountryIdE() const;
    QString CountryNameE() const;  // code " - " name
    QString CountryCodeE() const;
    void SetCountryIdE(int aValue);
    void SetCountryNameE(const QString& aValue);
    void SetCountryCodeE(const QString& aValue);

    QString TrainerName() const;
    int TrainerId() const;
    QString NutrioName() const;
    int NutrioId() const;
    QString SaleManName() const;
    int SaleManId() const;
    void SetTrainerName(const QString& aValue);
    void SetTrainerId(int aValue);
    void SetNutrioName(const QString& aValue);
    void SetNutrioId(int aValue);
    void SetSaleManName(const QString& aValue);
    void SetSaleManId(int aValue);

    // The member's billing customer when it is another record; else none.
    TCustom* BillingCustomer() const;

private:
    enum class TStaffKind { Trainer, Nutrio, SaleMan };
    enum class TAddressPart { Detail, City, PostalCode };
    TAddress* DocumentAddress(bool aCreate);
    QString AddressPartOf(const TAddress* aAddress, TAddressPart aPart) const;
    void SetAddressPart(TAddressPart aPart, const QString& aValue);
    TDBObject* StaffOf(TStaffKind aKind) const;
    void SetStaff(TStaffKind aKind, const int* aId, const QString* aName);

    TDocumen* FDocumen;
    iObserver* FiObserver;
};
