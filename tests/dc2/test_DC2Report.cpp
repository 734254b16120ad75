// The printable documents of a sales document and of a receipt: both reach
// the report server's one document method with the view, the print date and
// the model type, and the report response stays with the report data client.

#include "DC2Fake.h"

#include "DB.Client.Report.Invoice.h"
#include "DB.Client.Report.Payment.h"
#include "Rest.Wire.h"
#include "Sys.InitApp.h"
#include "Sys.Report.Connection.h"
#include "SysVarRestConnection.h"

#include <QString>

#include <functional>
#include <memory>

namespace {

using namespace DC2Test;

// Checks that the invoice and the payment report clients end up at one and the same server method.
// A fake server stands where the local report server would be, one answer is scripted for both
// clients, and a table runs each client with its own view but equal date and model type. The
// fixture resets the shared report connection before and after each test, so that no connection
// from another test, with another port, is used.
class DC2Report : public ::testing::Test {
protected:
    void SetUp() override {
        TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
        auto& rest = TSysVarRestConnection::GetInstance();
        rest.SetHost(QStringLiteral("127.0.0.1"));
        // A local report server listens on the port after the application server's.
        rest.SetPort(Report.Port() - 1);
        rest.SetProtocol(QStringLiteral("http"));
        rest.SetUserNameGymId(QStringLiteral("1234"));
        rest.SetConnectedCloud(false);
        TSysReportConnection::GetReportInstance().ResetForTests();
    }
    void TearDown() override { TSysReportConnection::GetReportInstance().ResetForTests(); }

    TFakeServer Report;
};

TEST_F(DC2Report, BothDocumentsReachTheSameReportMethod) {
    TObjectArena arena;
    // Describes a report that failed but still carries a message and file bytes. All three must
    // reach the caller as data: an unsuccessful report is a response, not an exception.
    auto* answer = arena.Make<TReportResponse>();
    answer->SetId(1);
    answer->SetSuccess(false);
    answer->SetMessageX(QStringLiteral("Modelo inexistente"));
    answer->SetReportFile(QByteArray("%PDF-1.4"));
    // Scripted once for both cases, since both clients call a method of this name.
    Report.Script(QStringLiteral("Get"), JsonOf(answer));

    const TDateTime printDate = TDateTime::EncodeDateTime(2024, 3, 1, 9, 30, 0);
    TInvoiceView invoiceView;
    // The two views have different ids, 77 here and 31 below, so a mix-up of the two would show in
    // the body.
    invoiceView.SetId(77);
    TPaymentView paymentView;
    paymentView.SetId(31);

    struct Case {
        const char* Name;
        std::function<TReportResponse*()> Call;
        const char* ViewType;
        qint64 ViewId;
    };
    // Declared outside the loop because each client keeps the response it returns and the loop
    // reads it through a raw pointer.
    TDBClientReportInvoice invoices;
    TDBClientReportPayment payments;
    const Case cases[] = {
        {"invoice", [&] { return invoices.Get(&invoiceView, printDate, 2); }, "DB.Schema.ViewAur.TInvoiceView", 77},
        {"payment", [&] { return payments.Get(&paymentView, printDate, 2); }, "DB.Schema.ViewAur.TPaymentView", 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Has to drop the recorded calls but leave the scripted answer in place, as the second
        // case still needs it.
        Report.Clear();
        TReportResponse* response = c.Call();
        ASSERT_NE(response, nullptr);
        EXPECT_FALSE(response->Success());
        EXPECT_EQ(response->MessageX(), QStringLiteral("Modelo inexistente"));
        EXPECT_EQ(response->ReportFile(), QByteArray("%PDF-1.4"));
        const QList<TCall> calls = Report.Calls();
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].Verb, QByteArray("POST"));
        EXPECT_EQ(calls[0].ServerClass, QStringLiteral("TSMReportDocument"));
        EXPECT_EQ(calls[0].Method, QStringLiteral("Get"));
        // An object argument is recorded as its type name in braces, so this line checks the class
        // of the view, the wire form of the date and the order of the three arguments. The content
        // of the view is checked apart, in the body.
        EXPECT_EQ(calls[0].Sent, QStringList({QStringLiteral("{%1}").arg(QLatin1String(c.ViewType)),
                                              RestWire::DateTimeText(printDate), QStringLiteral("2")}));
        EXPECT_EQ(calls[0].Body.at(0).toObject().value(QStringLiteral("FId")).toInteger(), c.ViewId);
    }
}

}  // namespace
