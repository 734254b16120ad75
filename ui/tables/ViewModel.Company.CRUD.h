#pragma once
// The issuing company in its editor: a new one (active, not a demo, one
// SAF-T file, tax entity "Global", a new address) or one read again in
// detail, wrapped; its country and currency picks, its logo and the save
// that sends the logo only when it changed.

#include "DB.Client.Company.h"
#include "DB.Schema.h"
#include "ViewModel.Reference.CRUD.h"

#include <QByteArray>

class TCompanyDecor;

class TViewModelCompanyCRUD : public TViewModelReferenceOf<TCompany, TDBClientCompany> {
public:
    explicit TViewModelCompanyCRUD(QObject* aParent = nullptr);
    TCompany* Company() const { return Typed(); }
    TCompanyDecor* CompanyDecor() const;
    // The logo changed since the company was read.
    bool PhotoUpdated() const { return FUpdatePhoto; }

    void NewRecord() override;
    // nullptr: a new company.
    void SetCompany(const TCompany* aCompany);
    void SetCountry(const TCountry* aCountry);
    void SetCurrenc(const TCurrenc* aCurrenc);
    // A new logo (an empty stream removes it).
    void PhotoUpdate(const QByteArray& aStream);
    void SaveUpdateAndReload(TDone aDone, TFailed aFailed) override;

    // The tax-entity field is edited exactly while the company issues no
    // single SAF-T file.
    static bool TaxEntityEditable(bool aSingleAuditFile) { return !aSingleAuditFile; }

protected:
    std::unique_ptr<TDecor> MakeDecor(TCompany* aCompany) override;
    void Prepare(TCompany* aCompany) override;

private:
    static TSend SendCompany(bool aUpdatePhoto);
    bool FUpdatePhoto = false;
};
