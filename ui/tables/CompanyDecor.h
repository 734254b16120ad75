#pragma once
// The observer wrapper of the issuing company: its texts (nullable columns
// read empty and store what is written, an empty text too), capital, flags,
// and the country and currency links with the texts their lookups show.

#include "Decor.h"

class TCompany;
class TCountry;
class TCurrenc;

class TCompanyDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QString BusinessName READ BusinessName WRITE SetBusinessName)
    Q_PROPERTY(QString TaxEntity READ TaxEntity WRITE SetTaxEntity)
    Q_PROPERTY(QString TaxRegistrationNr READ TaxRegistrationNr WRITE SetTaxRegistrationNr)
    Q_PROPERTY(QString Registration READ Registration WRITE SetRegistration)
    Q_PROPERTY(QString RegistrationNumber READ RegistrationNumber WRITE SetRegistrationNumber)
    Q_PROPERTY(QString Email READ Email WRITE SetEmail)
    Q_PROPERTY(QString WebPage READ WebPage WRITE SetWebPage)
    Q_PROPERTY(QString Phone READ Phone WRITE SetPhone)
    Q_PROPERTY(QString PhoneDesc READ PhoneDesc WRITE SetPhoneDesc)
    Q_PROPERTY(QString Phone2 READ Phone2 WRITE SetPhone2)
    Q_PROPERTY(QString Phone2Desc READ Phone2Desc WRITE SetPhone2Desc)
    Q_PROPERTY(QString CellPhone READ CellPhone WRITE SetCellPhone)
    Q_PROPERTY(QString CellPhoneDesc READ CellPhoneDesc WRITE SetCellPhoneDesc)
    Q_PROPERTY(QString PrintingNotes READ PrintingNotes WRITE SetPrintingNotes)
    Q_PROPERTY(QString PrintingNotes2 READ PrintingNotes2 WRITE SetPrintingNotes2)
    Q_PROPERTY(double Capital READ Capital WRITE SetCapital)
    Q_PROPERTY(int Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int DemoMode READ DemoMode WRITE SetDemoMode)
    Q_PROPERTY(int SingleAuditFile READ SingleAuditFile WRITE SetSingleAuditFile)
    Q_PROPERTY(QString CountryName READ CountryName WRITE SetCountryName)
    Q_PROPERTY(QString CurrencName READ CurrencName WRITE SetCurrencName)
    Q_PROPERTY(bool EnabledChecked READ EnabledChecked WRITE SetEnabledChecked)
    Q_PROPERTY(bool DemoModeChecked READ DemoModeChecked WRITE SetDemoModeChecked)
    Q_PROPERTY(bool SingleAuditFileChecked READ SingleAuditFileChecked WRITE SetSingleAuditFileChecked)
    Q_PROPERTY(QString CapitalText READ CapitalText WRITE SetCapitalText)
public:
    TCompanyDecor(TCompany* aCompany, iObserver* aiObserver);
    ~TCompanyDecor() override;
    TCompany* Company() const { return FCompany; }
    QString Name() const;
    void SetName(const QString& aValue);
    QString BusinessName() const;
    void SetBusinessName(const QString& aValue);
    QString TaxEntity() const;
    void SetTaxEntity(const QString& aValue);
    QString TaxRegistrationNr() const;
    void SetTaxRegistrationNr(const QString& aValue);
    QString Registration() const;
    void SetRegistration(const QString& aValue);
    QString RegistrationNumber() const;
    void SetRegistrationNumber(const QString& aValue);
    QString Email() const;
    void SetEmail(const QString& aValue);
    QString WebPage() const;
    void SetWebPage(const QString& aValue);
    QString Phone() const;
    void SetPhone(const QString& aValue);
    QString PhoneDesc() const;
    void SetPhoneDesc(const QString& aValue);
    QString Phone2() const;
    void SetPhone2(const QString& aValue);
    QString Phone2Desc() const;
    void SetPhone2Desc(const QString& aValue);
    QString CellPhone() const;
    void SetCellPhone(const QString& aValue);
    QString CellPhoneDesc() const;
    void SetCellPhoneDesc(const QString& aValue);
    QString PrintingNotes() const;
    void SetPrintingNotes(const QString& aValue);
    QString PrintingNotes2() const;
    void SetPrintingNotes2(const QString& aValue);
    double Capital() const;
    void SetCapital(double aValue);
    int Enabled() const;
    void SetEnabled(int aValue);
    int DemoMode() const;
    void SetDemoMode(int aValue);
    int SingleAuditFile() const;
    void SetSingleAuditFile(int aValue);
    // The linked country: id (0 without one), code, "code - name" (the
    // setter writes the name); a write links an empty country first.
    qint64 CountryId() const;
    void SetCountryId(qint64 aValue);
    QString CountryCode() const;
    void SetCountryCode(const QString& aValue);
    QString CountryName() const;
    void SetCountryName(const QString& aValue);
    // The linked currency: id (0 without one) and name.
    qint64 CurrencId() const;
    void SetCurrencId(qint64 aValue);
    QString CurrencName() const;
    void SetCurrencName(const QString& aValue);
    // The flags as check boxes: checked for any value but 0; a tick writes 1.
    bool EnabledChecked() const { return Enabled() != 0; }
    void SetEnabledChecked(bool aValue) { SetEnabled(aValue ? 1 : 0); }
    bool DemoModeChecked() const { return DemoMode() != 0; }
    void SetDemoModeChecked(bool aValue) { SetDemoMode(aValue ? 1 : 0); }
    bool SingleAuditFileChecked() const { return SingleAuditFile() != 0; }
    void SetSingleAuditFileChecked(bool aValue) { SetSingleAuditFile(aValue ? 1 : 0); }
    // The capital as the edit shows it; a text that is no number keeps the value.
    QString CapitalText() const;
    void SetCapitalText(const QString& aValue);

private:
    TCountry* LinkedCountry();
    TCurrenc* LinkedCurrenc();
    iObserver* FiObserver;
    TCompany* FCompany;
};
