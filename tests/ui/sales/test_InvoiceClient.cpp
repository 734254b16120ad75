// The engine's data access against a recording fake of the server: each
// operation's server method and values, the one-entry caches of document
// type, series and company, and the closing of a series that asks nothing.

#include "DataClientTestEnv.h"
#include "Document.Invoice.h"
#include "Invoice.Client.h"

#include "DB.Schema.h"
#include "Sys.Response.Test.h"

#include <gtest/gtest.h>

namespace {

using DCTest::JsonOf;
using DCTest::TWireCase;

class InvoiceClient : public DCTest::TDataClientFixture {
protected:
    // Counts the calls recorded since the last ClearRecords, matching class and method but not the
    // values sent, so reads of different ids add up.
    int CallsOf(const char* aServerClass, const char* aMethod) const {
        int n = 0;
        for (const DCTest::TCall& c : ServerCalls())
            if (c.ServerClass == QLatin1String(aServerClass) && c.Method == QLatin1String(aMethod)) ++n;
        return n;
    }

    // What the server answers for the type, the series (with its club and
    // company) and the company read by the header.
    void ScriptHeader(qint64 aTypeId, qint64 aSeriesId, qint64 aCompanyId, const QString& aCity) {
        // The objects serve only to produce the JSON given to the fake, so a local arena is enough
        // for them.
        TObjectArena arena;
        auto* type = arena.Make<TInvSeCu>();
        type->SetId(aTypeId);
        type->SetTypeCode(QStringLiteral("FR"));
        auto* address = arena.Make<TAddress>();
        // Derived from the company, so company 10 has address 110 and company 11 has address 111.
        address->SetId(aCompanyId + 100);
        address->SetCity(aCity);
        auto* company = arena.Make<TCompany>();
        company->SetId(aCompanyId);
        company->SetName(QStringLiteral("Empresa %1").arg(aCompanyId));
        company->SetAddressIdCp(address);
        auto* club = arena.Make<TClub>();
        club->SetId(3);
        club->SetName(QStringLiteral("Clube Centro"));
        auto* series = arena.Make<TDocSct>();
        series->SetId(aSeriesId);
        series->SetSectionCode(QStringLiteral("A"));
        series->SetEnabled(1);
        series->SetClubId(club);
        series->SetCompanyId(company);
        // Answers are registered by class and method, without the id asked for. A test that wants
        // another type, series or company has to call ScriptHeader again before reading it.
        Fake.Script(QStringLiteral("TSMDocSett.Get"), JsonOf(type));
        Fake.Script(QStringLiteral("TSMDocSct.Get"), JsonOf(series));
        Fake.Script(QStringLiteral("TSMCompany.GetCompany"), JsonOf(company));
    }
};

TEST_F(InvoiceClient, EachOperationReachesItsServerMethod) {
    TInvoiceClient client;
    TObjectArena arena;
    auto* invoice = arena.Make<TInvoice>();
    TDBList<TAccMov> movements;
    movements.Add(arena.Make<TAccMov>());
    // Both save cases expect this as their last value. SaveInvoiceAndPayment passes false for the
    // flag before it, so swapping the two would show up there.
    bool confirm = true;
    // Each entry holds a label, the call, the server class and method, the HTTP verb and the
    // values expected in order. GetTaxList and GetAccount expect a value the caller does not pass,
    // "True" and "False"; those capitalised forms belong to GET requests, while the POST cases
    // expect lower-case booleans.
    const TWireCase cases[] = {
        {"GetDocSett", [&] { client.GetDocSett(41); }, "TSMDocSett", "Get", "GET", {"41"}},
        {"GetDocSct", [&] { client.GetDocSct(30); }, "TSMDocSct", "Get", "GET", {"30"}},
        {"GetCompanyAddress", [&] { client.GetCompanyAddress(10); }, "TSMCompany", "GetCompany", "GET", {"10"}},
        // The debit id is not sent.
        {"SaveInvoice", [&] { client.SaveInvoice(10, *invoice, true, confirm, 99); }, "TSMInvoice", "SaveInvoice", "POST",
         {"10", "{DB.Schema.TInvoice}", "true", "true"}},
        {"SaveInvoiceAndPayment", [&] { client.SaveInvoiceAndPayment(10, *invoice, movements, false, confirm, 99); },
         "TSMInvoice", "SaveInvoiceAndPayment", "POST", {"10", "{DB.Schema.TInvoice}", "[1]", "false", "true"}},
        {"CancelInvoice", [&] { client.CancelInvoice(10, 55, QStringLiteral("Preço errado")); }, "TSMInvoice", "CancelInvoice",
         "GET", {"10", "55", "Preço errado"}},
        {"GetInvoice", [&] { client.GetInvoice(55); }, "TSMInvoice", "Get", "GET", {"55"}},
        {"GetAllInvoiceByEntity", [&] { client.GetAllInvoiceByEntity(8); }, "TSMInvoice", "GetAllInvoiceByEntity", "GET", {"8"}},
        {"GetAllInvoice", [&] { client.GetAllInvoice(30, 41); }, "TSMInvoice", "GetAllInvoice", "GET", {"30", "41"}},
        {"DeleteInvoice", [&] { client.DeleteInvoice(*invoice); }, "TSMInvoice", "Delete", "POST", {"{DB.Schema.TInvoice}"}},
        {"GetTaxList", [&] { client.GetTaxList(); }, "TSMTax", "GetAll", "GET", {"True"}},
        {"GetPayMech", [&] { client.GetPayMech(4); }, "TSMPayMech", "Get", "GET", {"4"}},
        {"GetAccount", [&] { client.GetAccount(6); }, "TSMAccount", "Get", "GET", {"6", "False"}},
        {"GetTaxHold", [&] { client.GetTaxHold(2); }, "TSMTaxHold", "Get", "GET", {"2"}},
        {"GetInvoiceForPrint", [&] { client.GetInvoiceForPrint(55, 1); }, "TSMInvoice", "GetInvoiceForPrint", "GET", {"55", "1"}},
        {"GetInvoicesBy", [&] { client.GetInvoicesBy(12); }, "TSMInvoice", "GetInvoicesBy", "GET", {"12"}},
        {"GetInvoiceForDetail", [&] { client.GetInvoiceForDetail(55); }, "TSMInvoice", "GetInvoiceForDetail", "GET", {"55"}},
    };
    ExpectWire(cases);

    // The calls of the table are dropped first, so that the empty list checked below speaks for
    // CloseDocumentWhithHash alone.
    ClearRecords();
    EXPECT_EQ(client.CloseDocumentWhithHash(30, 41, 2026, 1, 9, true), nullptr);
    EXPECT_TRUE(ServerCalls().isEmpty()) << "closing a series reached the server";
}

TEST_F(InvoiceClient, DocumentsInARowReadTypeSeriesAndCompanyOnce) {
    ScriptHeader(41, 30, 10, QStringLiteral("Lisboa"));
    // One engine, and so one client, serves both documents; the caches live in the client, and a
    // new one per document would read everything twice.
    TDocumentInvoice engine(std::make_shared<TInvoiceClient>());
    TObjectArena arena;
    for (int i = 0; i < 2; ++i) {
        auto* invoice = arena.Make<TInvoice>();
        engine.PrepareNewInvoice(*invoice, 30, 41, nullptr);
        // Made of the type code "FR" and the section code "A" scripted above, with dots where the
        // number will stand.
        EXPECT_EQ(invoice->DocumentNo(), QStringLiteral("FR A..."));
        EXPECT_EQ(invoice->DocAddsId()->AddressIdCp()->City(), TNullable<QString>(QStringLiteral("Lisboa")));
    }
    // These counts cover both passes of the loop: the first document reads from the server, the
    // second finds type, series and company already kept.
    EXPECT_EQ(CallsOf("TSMDocSett", "Get"), 1);
    EXPECT_EQ(CallsOf("TSMDocSct", "Get"), 1);
    EXPECT_EQ(CallsOf("TSMCompany", "GetCompany"), 1);
}

TEST_F(InvoiceClient, CachesKeepOneEntryEach) {
    TInvoiceClient client;
    ScriptHeader(41, 30, 10, QStringLiteral("Lisboa"));
    EXPECT_EQ(client.GetCompanyAddress(10)->City(), TNullable<QString>(QStringLiteral("Lisboa")));
    EXPECT_EQ(client.GetDocSett(41)->Id(), 41);
    // From here the fake answers with the second set. Reading company 11 as "Porto" therefore
    // proves a new request, since a reused entry would still say "Lisboa".
    ScriptHeader(42, 31, 11, QStringLiteral("Porto"));
    // Another company has its own address; another type replaces the one kept.
    EXPECT_EQ(client.GetCompanyAddress(11)->City(), TNullable<QString>(QStringLiteral("Porto")));
    EXPECT_EQ(client.GetCompanyAddress(11)->City(), TNullable<QString>(QStringLiteral("Porto")));
    EXPECT_EQ(client.GetDocSett(42)->Id(), 42);
    EXPECT_EQ(client.GetDocSett(42)->Id(), 42);
    // Three reads, two requests: company 10, then company 11, whose second read comes from the
    // cache. The type counts the same way with 41, 42 and 42.
    EXPECT_EQ(CallsOf("TSMCompany", "GetCompany"), 2);
    EXPECT_EQ(CallsOf("TSMDocSett", "Get"), 2);
    // Only the number of requests matters here, as the fake now answers with type 42 whatever is
    // asked. Reading 42 pushed 41 out, so asking for 41 again must cost a third request.
    client.GetDocSett(41);
    EXPECT_EQ(CallsOf("TSMDocSett", "Get"), 3) << "the first type was still kept";
}

}  // namespace
