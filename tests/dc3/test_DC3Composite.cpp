// The operations that do more than one standard call: the account writes
// that read their answer again, the till description, the supplier view
// delete, the statements and prints of the report server, and the results
// that the caller owns.

#include "DC3TestEnv.h"

#include "DB.Client.Group3.h"
#include "DB.Client.Report.AccMov.h"
#include "DB.Client.Report.SalesReport.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Rest.Wire.h"
#include "Sys.Exceptions.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace {

using namespace DC3Test;

class DC3Composite : public TDataClientFixture {
protected:
    // Builds the answer from a real TReportResponse, so its member names follow the class and need
    // no upkeep here. The arena owns the record, which is why the JSON text and not the record is
    // returned.
    static QByteArray ReportJson(bool aSuccess, const QByteArray& aFile) {
        TObjectArena arena;
        auto* r = arena.Make<TReportResponse>();
        r->SetSuccess(aSuccess);
        r->SetReportFile(aFile);
        return JsonOf(r);
    }
};

// The account writes parse the answer as a plain object: null gives none,
// anything but an object is refused, members fill the record.
TEST_F(DC3Composite, AccountWritesReadTheAnswerAsAPlainObject) {
    // The first four members are given in every row. When Raises is set, only Raised is checked;
    // when None is set, no field of the record is read.
    struct Case {
        const char* Name;
        QByteArray Answer;
        bool Raises;       // EConvertError with the text below
        bool None;         // no record
        bool Success = false;
        int Id = 0;
        int ErrorCode = 0;
        const char* Message = "";
        // The default fits answers that are not objects. A row that expects another text has to
        // fill the members before this one, because the rows are positional.
        const char* Raised = "The input value is not a valid Object";
    };
    // The null row returns no record without raising, while the array, the number and the quoted
    // text raise. An FMessageX of null must read as an empty text, and an absent FSuccess as
    // false, even though FId 4 is still taken over.
    const Case cases[] = {
        {"null", "null", false, true},
        {"array", "[1]", true, false},
        {"number", "12", true, false},
        {"text", "\"False\"", true, false},
        {"refused", R"({"FSuccess":false,"FId":12,"FErrorCode":3,"FMessageX":"Conta em uso","FClassNameX":"","FUnitNameX":""})",
         false, false, false, 12, 3, "Conta em uso"},
        {"saved, with the type member", R"({"$type":"Sys.Response.Test.TSysResponseTest","FSuccess":true,"FId":7,"FMessageX":null})",
         false, false, true, 7, 0, ""},
        {"names without the F", R"({"success":true,"id":9,"messageX":"ok"})", false, false, true, 9, 0, "ok"},
        // Value-set members by name, as the server's codec writes them, or by ordinal.
        {"done by name", R"({"FSuccess":true,"FId":5,"FDone":"PInserted","FKind":"ekOther"})", false, false, true, 5, 0, ""},
        {"done by ordinal", R"({"FSuccess":true,"FId":6,"FDone":1})", false, false, true, 6, 0, ""},
        {"done naming no value", R"({"FSuccess":true,"FId":6,"FDone":"PSideways"})", true, false, false, 0, 0, "",
         "O membro \"FDone\" da resposta está fora dos valores."},
        // A record that does not say it succeeded is not a success.
        {"no success member", R"({"FId":4})", false, false, false, 4, 0, ""},
    };
    TObjectArena arena;
    auto* cash = arena.Make<TAccCash>();
    cash->SetId(31);
    cash->SetDescription(QStringLiteral("Caixa 1"));

    // Runs the whole table for both writes, so the two are held to the same reading of the answer.
    for (const bool save : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(save ? "SaveUpdate " : "Delete ") + c.Name);
            // Drops the previous round's records; the checks at the end of the loop expect exactly
            // one call and one time-out.
            ClearRecords();
            App.Script(save ? QStringLiteral("TSMAccount.SaveUpdate") : QStringLiteral("TSMAccount.Delete"), c.Answer);
            TDBClientAccount client;
            auto call = [&] { return save ? client.SaveUpdate(cash) : client.Delete(cash); };
            if (c.Raises) {
                // A plain try is used instead of EXPECT_THROW because the message is compared too.
                // An error of another type is not caught here and fails the test.
                try {
                    call();
                    // Reached only when the call returned although the row expects an error.
                    ADD_FAILURE() << "no error";
                } catch (const EConvertError& e) {
                    EXPECT_EQ(e.Message(), QString::fromUtf8(c.Raised));
                }
            } else {
                // The record belongs to the caller, so it is freed at the end of this block and
                // not with the client.
                const std::unique_ptr<TSysResponseTest> r = call();
                if (c.None) {
                    EXPECT_EQ(r, nullptr);
                } else {
                    // Stops the test before the lines below read through a null pointer.
                    ASSERT_NE(r, nullptr);
                    EXPECT_EQ(r->Success(), c.Success);
                    EXPECT_EQ(r->Id(), c.Id);
                    EXPECT_EQ(r->ErrorCode(), c.ErrorCode);
                    EXPECT_EQ(r->MessageX(), QString::fromUtf8(c.Message));
                }
            }
            // Checked for the raising rows as well: the request had already gone out when its
            // answer was refused, so one call is recorded either way.
            const QList<TCall> calls = App.Calls();
            ASSERT_EQ(calls.size(), 1);
            EXPECT_EQ(calls[0].Method, save ? "SaveUpdate" : "Delete");
            // The recorder shows an object as its qualified class name in braces, so this checks
            // the class sent and not its fields.
            EXPECT_EQ(calls[0].Sent, QStringList{QStringLiteral("{DB.Schema.TAccCash}")});
            // A single entry also shows that the write was sent once, with the usual limit of
            // 240000 ms.
            EXPECT_EQ(Timeouts(), std::vector<int>{240000});
        }
    }
}

// The description has no server method of its own here: the client reads the whole record with Get
// and takes the text from it.
TEST_F(DC3Composite, TillDescriptionComesFromAFullRead) {
    TObjectArena arena;
    auto* cash = arena.Make<TAccCash>();
    cash->SetId(5);
    cash->SetDescription(QStringLiteral("Caixa da receção"));
    App.Script(QStringLiteral("TSMAccCash.Get"), JsonOf(cash));
    TDBClientAccCash client;
    EXPECT_EQ(client.GetAccCashDescription(5), QStringLiteral("Caixa da receção"));
    App.Script(QStringLiteral("TSMAccCash.Get"), "null");
    // A till that does not exist gives an empty text, not an error. QString() equals any empty
    // string, so the check does not tell a null text from an empty one.
    EXPECT_EQ(client.GetAccCashDescription(6), QString());
    const QList<TCall> calls = App.Calls();
    // The records are not cleared between the two reads, so both appear, in the order in which
    // they were made.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].Method, "Get");
    // The second value is the flag that Get takes after the id; a bool travels as the text "True".
    EXPECT_EQ(calls[0].Sent, (QStringList{"5", "True"}));
    EXPECT_EQ(calls[1].Sent, (QStringList{"6", "True"}));
}

// The supplier sent is new and carries nothing but the view's id.
TEST_F(DC3Composite, SupplierViewDeleteSendsOnlyTheId) {
    TObjectArena arena;
    auto* view = arena.Make<TSupplieView>();
    SetDBObjectId(*view, 42);
    // A second filled field on the view. If the delete copied the view's data into the supplier it
    // sends, the IBAN would show up in the body compared below.
    view->SetIBAN(QStringLiteral("PT50000201231234567890154"));
    // The values are pieces of JSON, so the message brings its own quotes inside the C++ string.
    App.Script(QStringLiteral("TSMSupplie.Delete"), ResponseJson("false", "42", "\"Fornecedor com documentos\"", false));
    TDBClientSupplie client;
    const std::unique_ptr<TSysResponseTest> r = client.DeleteView(view);
    ASSERT_NE(r, nullptr);
    // A refusal by the server comes back as a record with its message; it does not raise.
    EXPECT_FALSE(r->Success());
    EXPECT_EQ(r->MessageX(), QStringLiteral("Fornecedor com documentos"));

    // Built the way the client should build its own: a fresh supplier with the id set and
    // everything else at its default.
    TSupplie expected;
    expected.SetId(42);
    const QList<TCall> calls = App.Calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].Method, "Delete");
    ASSERT_EQ(calls[0].Body.size(), 1);
    // Both sides pass through Qt's JSON classes, which sort the members of an object and drop the
    // spacing, so only names and values can make them differ.
    EXPECT_EQ(QJsonDocument(calls[0].Body[0].toObject()).toJson(QJsonDocument::Compact),
              QJsonDocument::fromJson(JsonOf(&expected)).toJson(QJsonDocument::Compact));
}

// The statements and prints: the report server's method, the values in its
// order, texts as they are unless the line says otherwise, and a report
// response that stays with the client.
TEST_F(DC3Composite, ReportCallsSendTheirValuesInOrder) {
    // Owns the rows and the company used by the calls below, so it has to live until the last call
    // has been made.
    TObjectArena arena;
    auto* company = arena.Make<TCompany>();
    company->SetId(1);
    TDBList<TDocumentView> documents;
    documents.Add(arena.Make<TDocumentView>());
    documents.Add(arena.Make<TDocumentView>());
    TDBList<TInventoryView> inventory;
    inventory.Add(arena.Make<TInventoryView>());
    TDBList<TAccMovView> movements;
    movements.Add(arena.Make<TAccMovView>());
    auto* movement = arena.Make<TAccMovView>();
    // Left empty on purpose: an empty list must still be sent, and is recorded as "[0]".
    TDBList<TAccMovDetailedView> detailed;
    TDBList<TInvoice> invoices;
    invoices.Add(arena.Make<TInvoice>());
    TDBList<TVATSummaryView> vat;
    const TDateTime day = TDateTime::FromDate(2024, 5, 2);
    // The expected text comes from the same function that writes dates for the wire, so the table
    // does not repeat the format.
    const QString dayText = RestWire::DateTimeText(day);
    const QString companyType = QStringLiteral("{%1}").arg(TCompany::StaticMeta.QualifiedName());

    // Declared outside the loop because the responses belong to these clients. Clients made inside
    // the loop would leave the pointers in kept dangling.
    TDBClientDocumen documen;
    TDBClientStock stock;
    TDBClientReportAccMov accMov;
    TDBClientReportSalesReport salesMap;

    struct Case {
        const char* Name;
        // Returns a plain pointer that the test must not delete. The lambdas capture by reference
        // and are valid only while this function runs.
        std::function<TReportResponse*()> Call;
        const char* ServerClass;
        const char* Method;
        // The values as recorded: a list as its count in brackets, an object as its class in
        // braces, the rest as text. Two document rows therefore give "[2]".
        QStringList Sent;
    };
    const Case cases[] = {
        {"current-account statement",
         [&] {
             // Four of the texts contain a percent sign, and all four are expected unchanged:
             // "Clube 10%" must not arrive as "Clube 10 ".
             return documen.GetEntityDocumenHistory(documents, company, QStringLiteral("Clube 10%"), day, day, QStringLiteral("Ana%"),
                                                    QStringLiteral("C1"), QStringLiteral("123%"), 1.5, 2, 3, 4,
                                                    QStringLiteral("joao%"), day, QStringLiteral("EUR"));
         },
         "TSMReportEntityDocumen", "GetEntityDocumenHistory",
         {"[2]", companyType, "Clube 10%", dayText, dayText, "Ana%", "C1", "123%", "1.5", "2", "3", "4", "joao%", dayText, "EUR"}},
        {"document list",
         [&] {
             // The title sits between the club and the dates, a value the statement above does not
             // have. The totals 10 and 2.25 are expected as "10" and "2.25", without padding and
             // with a point.
             return documen.GetEntityDocumen(documents, company, QStringLiteral("Clube"), QStringLiteral("Título"), day, day,
                                             QStringLiteral("Ana"), QStringLiteral("C1"), QStringLiteral("123"), 10, 2.25,
                                             QStringLiteral("joao"), day, QStringLiteral("EUR"));
         },
         "TSMReportEntityDocumen", "GetEntityDocumen",
         {"[2]", companyType, "Clube", "Título", dayText, dayText, "Ana", "C1", "123", "10", "2.25", "joao", dayText, "EUR"}},
        {"inventory PDF",
         [&] { return stock.GetInventoryPDF(inventory, day, company, 2, QStringLiteral("maria%"), day, QStringLiteral("EUR")); },
         "TSMReportInventory", "GetInventory", {"[1]", dayText, companyType, "2", "maria%", dayText, "EUR"}},
        {"movement list", [&] { return accMov.Get(movements, 1, QStringLiteral("E%R")); }, "TSMReportAccMov", "GetAccMov",
         {"[1]", "1", "E%R"}},
        {"one movement", [&] { return accMov.GetAccMovment(movement, 2, QStringLiteral("EUR")); }, "TSMReportAccMov",
         "GetAccMovment", {QStringLiteral("{%1}").arg(TAccMovView::StaticMeta.QualifiedName()), "2", "EUR"}},
        {"movement history", [&] { return accMov.GetAccMovHistory(detailed, 3, QStringLiteral("EUR")); }, "TSMReportAccMov",
         "GetAccMovHistory", {"[0]", "3", "EUR"}},
        {"monthly movements", [&] { return accMov.GetAccMovMonthly(movements, 4, QStringLiteral("EUR")); }, "TSMReportAccMov",
         "GetAccMovMonthly", {"[1]", "4", "EUR"}},
        // Only the extraction user name is encoded here.
        {"sales map",
         [&] { return salesMap.GetSalesMap(invoices, company, day, day, day, QStringLiteral("joao 50%"), vat, 1, QStringLiteral("E%")); },
         "TSMReportSalesMap", "GetSalesMap",
         {"[1]", companyType, dayText, dayText, dayText, "joao 50 ", "[0]", "1", "E%"}},
    };

    // Scripted on the report server, with a different file text for each successful answer, so
    // that the responses can be told apart once all calls are done.
    Report.Script(QStringLiteral("TSMReportEntityDocumen.GetEntityDocumenHistory"), ReportJson(true, "%PDF-history"));
    Report.Script(QStringLiteral("TSMReportEntityDocumen.GetEntityDocumen"), ReportJson(true, "%PDF-list"));
    // The one answer without success. It must still come back as a response, with no exception and
    // no null.
    Report.Script(QStringLiteral("TSMReportInventory.GetInventory"), ReportJson(false, ""));
    Report.Script(QStringLiteral("TSMReportAccMov.GetAccMov"), ReportJson(true, "%PDF-mov"));
    Report.Script(QStringLiteral("TSMReportAccMov.GetAccMovment"), ReportJson(true, "%PDF-one"));
    Report.Script(QStringLiteral("TSMReportAccMov.GetAccMovHistory"), ReportJson(true, "%PDF-hist"));
    Report.Script(QStringLiteral("TSMReportAccMov.GetAccMovMonthly"), ReportJson(true, "%PDF-month"));
    Report.Script(QStringLiteral("TSMReportSalesMap.GetSalesMap"), ReportJson(true, "%PDF-map"));

    // Plain pointers without ownership, in the order of the cases.
    std::vector<TReportResponse*> kept;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearRecords();
        TReportResponse* r = nullptr;
        // The assertion wraps the assignment so that an exception is reported under the name of
        // the case and ends the test.
        ASSERT_NO_THROW(r = c.Call());
        ASSERT_NE(r, nullptr);
        kept.push_back(r);
        // A report call must go to the report server alone; nothing may reach the application
        // server.
        EXPECT_TRUE(App.Calls().isEmpty());
        const QList<TCall> calls = Report.Calls();
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].ServerClass, QLatin1String(c.ServerClass));
        EXPECT_EQ(calls[0].Method, QLatin1String(c.Method));
        EXPECT_EQ(calls[0].Sent, c.Sent);
    }
    // Every response is still the client's after the later calls.
    ASSERT_EQ(kept.size(), 8u);
    // The positions follow the table above: 2 is the inventory, 7 the sales map. Adding or moving
    // a case means changing these indexes and the count.
    EXPECT_EQ(kept[0]->ReportFile(), "%PDF-history");
    EXPECT_EQ(kept[1]->ReportFile(), "%PDF-list");
    EXPECT_FALSE(kept[2]->Success());
    EXPECT_EQ(kept[3]->ReportFile(), "%PDF-mov");
    EXPECT_EQ(kept[7]->ReportFile(), "%PDF-map");
}

// Caller-owned results outlive the client; a text comes back exactly.
TEST_F(DC3Composite, CallerOwnedResultsOutliveTheClient) {
    TObjectArena arena;
    // The ids 101 and 102 are read again once the client is gone, which shows that the rows
    // survived and kept their order.
    TDBList<TAccMovView> rows;
    for (const qint64 id : {101, 102}) {
        auto* row = arena.Make<TAccMovView>();
        SetDBObjectId(*row, id);
        rows.Add(row);
    }
    auto* fee = arena.Make<TAverageMonthlyFee>();
    fee->SetAmountTotal(1234.5);
    auto* lifetime = arena.Make<TAverageLifetimeValue>();
    lifetime->SetAvgMonthlyFee(39.9);
    App.Script(QStringLiteral("TSMAccMov.GetAccMovViewSummary"), JsonOf(rows));
    App.Script(QStringLiteral("TSMSalesReport.GetAverageMonthlyFee2"), JsonOf(fee));
    App.Script(QStringLiteral("TSMSalesReport.GetAverageLifetimeValue"), JsonOf(lifetime));
    // The blanks inside the JSON quotes are part of the text and must come back, so the client may
    // not trim the link.
    App.Script(QStringLiteral("TSMMBPay.GetPendingPaymentLink"), "\" https://pay.example/abc \"");

    // Declared before the inner block so that they outlive the clients made in it. Each holder
    // owns its result, unlike the report responses, which stay with their client.
    TDBOwnedList<TAccMovView> summary;
    TDBOwned<TAverageMonthlyFee> fee2;
    TDBOwned<TAverageLifetimeValue> value;
    {
        // The clients exist only inside this block and are destroyed at its closing brace, before
        // the results are read.
        TDBClientAccMov movements;
        summary = movements.GetAccMovViewSummary(TDateTime::FromDate(2024, 1, 1), TDateTime::FromDate(2024, 1, 31), 1, 2, 3, 4, 1);
        TDBClientSalesReport sales;
        fee2 = sales.GetAverageMonthlyFee2(TDateTime::FromDate(2024, 1, 31), 1, 2);
        value = sales.GetAverageLifetimeValue(TDateTime::FromDate(2024, 1, 1), TDateTime::FromDate(2024, 1, 31), 1, 2);
        TDBClientMBPay pays;
        EXPECT_EQ(pays.GetPendingPaymentLink(5, QStringLiteral("pt")), QStringLiteral(" https://pay.example/abc "));
    }
    // The clients are gone; the sanitizer would catch a freed object here.
    ASSERT_TRUE(summary);
    // The count stops the test before At() is called on rows that are not there.
    ASSERT_EQ(summary->Count(), 2);
    EXPECT_EQ(DBObjectId(summary->At(0)), 101);
    EXPECT_EQ(DBObjectId(summary->At(1)), 102);
    ASSERT_TRUE(fee2);
    EXPECT_DOUBLE_EQ(fee2->AmountTotal(), 1234.5);
    ASSERT_TRUE(value);
    EXPECT_DOUBLE_EQ(value->AvgMonthlyFee(), 39.9);
}

}  // namespace
