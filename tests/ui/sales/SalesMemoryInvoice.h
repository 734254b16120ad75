/*
 * Stands in for the server behind iInvoice, so document code can run on plain objects and hash
 * tables. The constructor links a company, two clubs and a series; a test then adds the other
 * records it needs before it calls the engine. Lookups by id read the tables, while saves and
 * cancellations append a line of text to Calls and return the shared Answer. Afterwards the test
 * compares Calls and SentYear with what it expected to be sent.
 */
#pragma once
// The document engine's data access kept in memory: a company with its
// address, the series' club and another club, a series "A" of the first, and
// whatever types, mechanisms, accounts and withholdings a test registers.
// What reaches "the server" is recorded in Calls.

#include "Document.Invoice.h"
#include "SalesTestData.h"
#include "Sys.Response.Test.h"

#include "DB.Schema.Views.h"

#include <QHash>
#include <QStringList>

namespace SalesTest {

// GetDocumentDate returns this fixed moment instead of the clock, so expected dates don't depend
// on the day the tests run.
const TDateTime kNow = TDateTime::EncodeDateTime(2026, 5, 4, 10, 30, 0);

// Everything the engine asks of the outside, kept in memory; records what reaches "the server".
class TMemoryInvoice : public iInvoice {
public:
    // The order matters: Currency and Country must exist before Company takes them, and SeriesClub
    // and Company before Series does.
    TMemoryInvoice() {
        Currency = Make<TCurrenc>(1);
        Country = Make<TCountry>(351);
        Company = Make<TCompany>(10);
        Company->SetName(QStringLiteral("Vantor Demo, Lda"));
        Company->SetBusinessName(QStringLiteral("Clubes Vantor"));
        Company->SetTaxRegistrationNr(QStringLiteral("509999990"));
        Company->SetCapital(5000);
        Company->SetCurrencId(Currency);
        Company->SetCountryId(Country);
        CompanyAddress = Make<TAddress>(70);
        CompanyAddress->SetAddressDetail(QStringLiteral("Av. da Liberdade, 1"));
        CompanyAddress->SetCity(QStringLiteral("Lisboa"));
        CompanyAddress->SetPostalCode(QStringLiteral("1250-001"));
        // The key is the company's id, 10, and not the address's own 70, because GetCompanyAddress
        // looks up by company.
        Addresses[10] = CompanyAddress;
        SeriesClub = NewClub(20, QStringLiteral("Clube Centro"), true);
        OtherClub = NewClub(21, QStringLiteral("Clube Norte"), false);
        Series = Make<TDocSct>(30);
        Series->SetSectionCode(QStringLiteral("A"));
        Series->SetEnabled(1);
        Series->SetClubId(SeriesClub);
        Series->SetCompanyId(Company);
        Sections[30] = Series;
    }

    template <typename T>
    T* Make(qint64 aId) {
        T* o = Arena.Make<T>();
        o->SetId(aId);
        return o;
    }

    TClub* NewClub(qint64 aId, const QString& aName, bool aWithAddress) {
        auto* club = Make<TClub>(aId);
        club->SetName(aName);
        club->SetEmail(aName.toLower().remove(QLatin1Char(' ')) + QStringLiteral("@demo.pt"));
        auto* set = Make<TClubSet>(aId);
        set->SetDocFooter(QStringLiteral("Obrigado, %1").arg(aName));
        club->SetClubSetId(set);
        if (aWithAddress) {
            // The offset keeps address ids apart from club ids: club 20 gets address 120. Club 21
            // is built without one, which gives tests a club whose address was never set.
            auto* a = Make<TAddress>(aId + 100);
            a->SetAddressDetail(QStringLiteral("Rua do ") + aName);
            a->SetCity(QStringLiteral("Évora"));
            club->SetAddressId(a);
        }
        return club;
    }

    // A type of that class and code, registered under aId.
    template <typename T>
    T* Type(qint64 aId, const QString& aCode, qint32 aCurrentAccount) {
        // T must derive from TDocSett to fit the table, yet the caller gets the concrete T* back
        // for further setup. Registering an id again replaces the earlier entry.
        T* t = Make<T>(aId);
        t->SetTypeCode(aCode);
        t->SetCurrentAccountId(aCurrentAccount);
        Types[aId] = t;
        return t;
    }

    // For an id nobody registered, value() gives a null pointer and, unlike operator[], adds no
    // entry; the other table lookups behave alike.
    TDocSett* GetDocSett(qint32 aId) override { return Types.value(aId); }
    TDocSct* GetDocSct(qint32 aId) override { return Sections.value(aId); }
    TDateTime GetDocumentDate() override { return kNow; }
    qint32 GetUserXId() override { return 77; }
    TAddress* GetCompanyAddress(qint32 aCompanyId) override { return Addresses.value(aCompanyId); }

    std::shared_ptr<ISysResponseTest> SaveInvoice(qint32 aCompanyId, TInvoice& aInvoice, bool aSignWithHash,
                                                  bool& aUserConfirmation, qint32) override {
        // The flags are logged as 1 or 0, so company 10, signed and unconfirmed, reads
        // "SaveInvoice 10 1 0". aUserConfirmation is only read, never changed for the caller.
        Calls << QStringLiteral("SaveInvoice %1 %2 %3").arg(aCompanyId).arg(aSignWithHash).arg(aUserConfirmation);
        // Copied during the call, so later changes to the invoice don't affect it; the next save
        // overwrites it.
        SentYear = aInvoice.DocumentYear();
        return Answer;
    }
    std::shared_ptr<ISysResponseTest> SaveInvoiceAndPayment(qint32 aCompanyId, TInvoice& aInvoice,
                                                            const TDBList<TAccMov>& aAccMovList, bool aSignWithHash,
                                                            bool& aUserConfirmation, qint32) override {
        // Only the number of account movements is logged, not their contents.
        Calls << QStringLiteral("SaveInvoiceAndPayment %1 %2 %3 %4")
                     .arg(aCompanyId)
                     .arg(aAccMovList.Count())
                     .arg(aSignWithHash)
                     .arg(aUserConfirmation);
        SentYear = aInvoice.DocumentYear();
        return Answer;
    }
    std::shared_ptr<ISysResponseTest> CancelInvoice(qint32 aCompanyId, qint32 aInvoiceId, const QString& aReason) override {
        // The reason is filled in last, so a marker such as %1 inside it isn't replaced by a later
        // argument.
        Calls << QStringLiteral("CancelInvoice %1 %2 %3").arg(aCompanyId).arg(aInvoiceId).arg(aReason);
        return Answer;
    }
    TInvoice* GetInvoice(qint32) override { return nullptr; }
    std::unique_ptr<TDBList<TInvoice>> GetAllInvoiceByEntity(qint32) override {
        Calls << QStringLiteral("GetAllInvoiceByEntity");
        return std::make_unique<TDBList<TInvoice>>();
    }
    std::unique_ptr<TDBList<TInvoice>> GetAllInvoice(qint32, qint32) override {
        Calls << QStringLiteral("GetAllInvoice");
        return std::make_unique<TDBList<TInvoice>>();
    }
    std::shared_ptr<ISysResponseTest> DeleteInvoice(TInvoice&) override { return Answer; }
    std::unique_ptr<TDBList<TTax>> GetTaxList() override {
        Calls << QStringLiteral("GetTaxList");
        auto list = std::make_unique<TDBList<TTax>>();
        // The list receives the very TTax objects Builder.Taxes() holds, not copies.
        for (TTax* t : Builder.Taxes()) list->Add(t);
        return list;
    }
    TPayMech* GetPayMech(qint32 aId) override { return Mechs.value(aId); }
    TAccount* GetAccount(qint32 aId) override { return Accounts.value(aId); }
    TTaxHold* GetTaxHold(qint32 aId) override { return Holds.value(aId); }
    TDBOwned<TInvoicePrintView> GetInvoiceForPrint(qint32, qint32) override { return {}; }
    TDBOwnedList<TInvoiceView> GetInvoicesBy(qint32) override { return {}; }
    TDBOwned<TInvoiceView> GetInvoiceForDetail(qint32) override { return {}; }
    std::shared_ptr<ISysResponseTest> CloseDocumentWhithHash(qint32, qint32, qint32, qint32, qint32, bool) override {
        // An empty pointer, not Answer, so a caller must check it before use.
        return nullptr;
    }

    // Declared first and therefore destroyed last, after the builder and the tables that point to
    // objects made here.
    TObjectArena Arena;
    SalesTest::TSaleBuilder Builder;
    QHash<qint64, TDocSett*> Types;
    QHash<qint64, TDocSct*> Sections;
    QHash<qint64, TAddress*> Addresses;
    // No helper fills Mechs, Accounts or Holds; a test inserts into them directly, under the id
    // the engine will ask for.
    QHash<qint64, TPayMech*> Mechs;
    QHash<qint64, TAccount*> Accounts;
    QHash<qint64, TTaxHold*> Holds;
    TCurrenc* Currency;
    TCountry* Country;
    TCompany* Company;
    TAddress* CompanyAddress;
    TClub* SeriesClub;
    TClub* OtherClub;
    TDocSct* Series;
    QStringList Calls;
    qint32 SentYear = 0;
    // One object serves every save, cancel and delete, so a change made to it stays visible in
    // later answers.
    std::shared_ptr<TSysResponseTest> Answer = std::make_shared<TSysResponseTest>();
};

}  // namespace SalesTest
