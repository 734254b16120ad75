// The base of the report data clients.

#include "DB.Client.Report.h"
#include "SysVarRestConnection.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportClientTest, EncodeStringParameterBlanksEveryPercentSign) {
    const struct {
        const char* In;
        const char* Out;
    } cases[] = {
        {"Vendas %Janeiro", "Vendas  Janeiro"},
        {"100%", "100 "},
        {"%%a%", "  a "},
        {"sem sinal", "sem sinal"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDBClientReport::EncodeStringParameter(QString::fromUtf8(c.In)), QString::fromUtf8(c.Out)) << c.In;
}

TEST(ReportClientTest, KeepsTheConnectionAndDecodesServerSide) {
    TSysVarRestConnection::GetInstance().SetConnectedCloud(false);
    TRestReportConnection connection;
    {
        TDBClientReport client(&connection);
        EXPECT_EQ(client.RestReportInstance(), &connection);
        EXPECT_TRUE(client.Serializer().ServerSide());
    }
    // The client leaves the connection to its owner.
    EXPECT_NE(connection.SMReportDocumentClient(), nullptr);
}

}  // namespace
