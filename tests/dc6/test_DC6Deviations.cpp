// What each deviating operation puts on the wire: server class and method
// (renamed, another spelling), verb, the values in the server's order (encoded
// texts with "%" made a blank, other texts as typed, arguments left out), and
// the time-out of its connection.

#include "DC6TestEnv.h"
#include "DB.Client.Group6.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using namespace DC6Test;

namespace {

// One row of the table: Run performs a single client operation, and the other fields say what the
// server has to have received from it. Name labels the row in failure output.
struct TWireCase {
    const char* Name;
    std::function<void()> Run;
    const char* ServerClass;
    const char* Method;
    const char* Verb;
    // Path values as the wire writes them (Booleans "True"/"False"), body
    // values as JSON text; "*": any value (date-times); "~X": containing X.
    QStringList Sent;
};

// Three ways to compare: "*" accepts anything, "~TEmail" accepts a text that contains TEmail, and
// other texts must be equal. An expected value that really begins with a tilde can therefore not
// be written literally.
bool Matches(const QString& aExpected, const QString& aActual) {
    if (aExpected == QLatin1String("*")) return true;
    if (aExpected.startsWith(u'~')) return aActual.contains(aExpected.mid(1));
    return aExpected == aActual;
}

// Holds the id list and the objects that the table's operations send, so they stay alive for the
// whole test, after the lambda that asked for them has returned.
class DC6Wire : public TDataClientFixture {
protected:
    // Two ids, the shape of every id list these operations take.
    TDBList<TId>& Ids() {
        // Filled once; the many rows that call this share the same two ids, which is why they all
        // expect "[2]".
        if (FIds.Count() == 0)
            for (const qint32 id : {11, 12}) {
                TId* item = FArena.Make<TId>();
                item->SetId(id);
                FIds.Add(item);
            }
        return FIds;
    }
    template <typename T>
    T* Make() {
        return FArena.Make<T>();
    }

private:
    // Declared before FIds, so on destruction the list goes before the arena that made its items.
    TObjectArena FArena;
    TDBList<TId> FIds;
};

// Builds the table first and runs it afterwards in one loop. The lambdas capture the locals by
// reference, which works because they are called before this function returns.
TEST_F(DC6Wire, DeviationsReachTheServerAsDescribed) {
    // Default-constructed and passed wherever an operation wants a date-time; the rows expect "*"
    // there, so its value has no effect on the outcome.
    const TDateTime d;
    QString strJson;
    // Passed to RecoverPassword with a known message, which is compared after the loop to show
    // that the operation left it alone.
    TSysResponseTest untouched;
    untouched.SetMessageX(QStringLiteral("antes"));
    // Stands for the four date-times that the wallet operations send between the ids and the flag.
    const QStringList walletTail{QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*")};

    const std::vector<TWireCase> cases{
        {"nutrio wallet page: filter encoded, tags as typed",
         [&] {
             // Each percent sign becomes one blank, so "ana 10% off" arrives with two blanks after
             // the 10, while the tags "vip%" stay as typed. The two flags look different because
             // the one before the id list is a path value, "True", and the one after it is a body
             // value, "false".
             TDBClientNutrioMemberWallet c;
             c.GetNutrioMemberWallet(QStringLiteral("ana 10% off"), 1, 2, 3, 4, 5, 6, 7, 8, 9, d, d, d, d, true, Ids(), 20,
                                     0, QStringLiteral("vip%"), 1, false);
         },
         "TSMNutrioMemberWallet", "GetNutrioMemberWallet", "POST",
         QStringList{"ana 10  off", "1", "2", "3", "4", "5", "6", "7", "8", "9"} + walletTail +
             QStringList{"True", "[2]", "20", "0", "vip%", "1", "false"}},
        {"nutrio wallet count: no paging",
         [&] {
             // A filter of a lone "%" arrives as one blank, not as an empty text. The null QString
             // for the tags still takes its place as an empty value, and it follows the list
             // directly because there are no paging values.
             TDBClientNutrioMemberWallet c;
             c.GetCountNutrioMemberWallet(QStringLiteral("%"), 1, 2, 3, 4, 5, 6, 7, 8, 9, d, d, d, d, false, Ids(),
                                          QString(), 0, true);
         },
         "TSMNutrioMemberWallet", "GetCountNutrioMemberWallet", "POST",
         QStringList{" ", "1", "2", "3", "4", "5", "6", "7", "8", "9"} + walletTail +
             QStringList{"False", "[2]", "", "0", "true"}},
        {"trainer wallet count: filter encoded",
         [&] {
             // Takes ten ids where the nutrio operations take nine. Two percent signs in a row
             // give two blanks; they are not merged.
             TDBClientTrainerMemberWallet c;
             c.GetCountTrainerMemberWallet(QStringLiteral("50%%"), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, d, d, d, d, false,
                                           Ids(), QStringLiteral("a%"), 2, false);
         },
         "TSMTrainerMemberWallet", "GetCountTrainerMemberWallet", "POST",
         QStringList{"50  ", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"} + walletTail +
             QStringList{"False", "[2]", "a%", "2", "false"}},
        {"salesman wallet page",
         [&] {
             // No dates and no tags here: the flag follows the four ids, then come the list and
             // the two paging values.
             TDBClientSaleManMemberWallet c;
             c.GetSaleManMemberWallet(QStringLiteral("x%y"), 1, 2, 3, 4, false, Ids(), 50, 1);
         },
         "TSMSaleManMemberWallet", "GetSaleManMemberWallet", "POST",
         {"x y", "1", "2", "3", "4", "False", "[2]", "50", "1"}},
        {"assignment of a salesman",
         [&] {
             TDBClientSaleManMemberWallet c;
             c.SetSaleManOnMember(Ids(), 5);
         },
         "TSMSaleManMemberWallet", "SetSaleManOnMember", "POST", {"[2]", "5"}},
        {"e-mail template Get takes two values",
         [&] {
             // The flag goes out as a second value here, whereas the SMS template's Get in the
             // next row has none.
             TDBClientTeEmail c;
             c.Get(3, true);
         },
         "TSMTeEmail", "Get", "GET", {"3", "True"}},
        {"SMS template Get takes one",
         [&] {
             TDBClientTeSms c;
             c.Get(3);
         },
         "TSMTeSms", "Get", "GET", {"3"}},
        {"SaveEmail reaches SaveUpdate with any object",
         [&] {
             // The client's method name differs from the server's, so the row expects SaveUpdate.
             // The object's JSON is not compared in full; it just has to contain the class name.
             TDBClientEmail c;
             c.SaveEmail(Make<TEmail>());
         },
         "TSMEmail", "SaveUpdate", "POST", {"~TEmail"}},
        {"RecoverPassword sends the encoded address alone",
         [&] {
             // Two arguments go in and one value comes out: the record is not sent, and the
             // percent sign in the address becomes a blank.
             TDBClientEmail c;
             c.RecoverPassword(QStringLiteral("ana%x@club.pt"), &untouched);
         },
         "TSMEmail", "RecoverPassword", "GET", {"ana x@club.pt"}},
        {"ScheduleEmail encodes its six texts",
         [&] {
             // Every one of the six texts has a percent sign, so a text that missed the encoding
             // would fail its own position in the comparison.
             TDBClientEmail c;
             c.ScheduleEmail(QStringLiteral("a%b"), QStringLiteral("c%d"), QStringLiteral("e%f"),
                             QStringLiteral("50% off"), QStringLiteral("body 10%"), QStringLiteral("f%.pdf"), d, 1, 2);
         },
         "TSMEmail", "ScheduleEmail", "GET", {"a b", "c d", "e f", "50  off", "body 10 ", "f .pdf", "*", "1", "2"}},
        {"ScheduleSMSCreditEmail keeps percent signs",
         [&] {
             // The opposite of ScheduleEmail: the same kind of texts go out unchanged, so the
             // encoding cannot be applied to all e-mail operations alike.
             TDBClientEmail c;
             c.ScheduleSMSCreditEmail(1, QStringLiteral("o%"), QStringLiteral("e%"), QStringLiteral("s%"),
                                      QStringLiteral("b%"), QStringLiteral("n%"), QStringLiteral("c%"),
                                      QStringLiteral("10%"));
         },
         "TSMEmail", "ScheduleSMSCreditEmail", "GET", {"1", "o%", "e%", "s%", "b%", "n%", "c%", "10%"}},
        {"ScheduleSuportEmail keeps percent signs",
         [&] {
             TDBClientEmail c;
             c.ScheduleSuportEmail(QStringLiteral("s%"), QStringLiteral("100% ok"));
         },
         "TSMEmail", "ScheduleSuportEmail", "GET", {"s%", "100% ok"}},
        {"ScheduleFeedBackEmail keeps percent signs",
         [&] {
             TDBClientEmail c;
             c.ScheduleFeedBackEmail(3, QStringLiteral("s%"), QStringLiteral("b%"));
         },
         "TSMEmail", "ScheduleFeedBackEmail", "GET", {"3", "s%", "b%"}},
        {"GetLastEmailBy encodes the address",
         [&] {
             // Here the address is encoded again, "a%b" arriving as "a b", unlike the texts of the
             // two operations above.
             TDBClientEmail c;
             c.GetLastEmailBy(4, QStringLiteral("a%b"));
         },
         "TSMEmail", "GetLastEmailBy", "GET", {"4", "a b"}},
        {"ScheduleInvoiceEmail encodes the attachment name",
         [&] {
             // The report object sits between the ids and the name, which makes this a POST; the
             // name after it is encoded all the same.
             TDBClientEmail c;
             c.ScheduleInvoiceEmail(1, 2, Make<TReportResponse>(), QStringLiteral("fatura 5%.pdf"));
         },
         "TSMEmail", "ScheduleInvoiceEmail", "POST", {"1", "2", "~TReportResponse", "fatura 5 .pdf"}},
        {"ScheduleEmailAndNotAcc encodes the attachment name",
         [&] {
             // A leading percent sign leaves a leading blank, " x", so the value is not trimmed.
             // The last flag follows the object in the body and is therefore written "true" in
             // lower case.
             TDBClientEmail c;
             c.ScheduleEmailAndNotAcc(1, 2, 3, Make<TReportResponse>(), QStringLiteral("%x"), true);
         },
         "TSMEmail", "ScheduleEmailAndNotAcc", "POST", {"1", "2", "3", "~TReportResponse", " x", "true"}},
        {"SendContractLinkEmail",
         [&] {
             TDBClientEmail c;
             c.SendContractLinkEmail(1, 2, 3);
         },
         "TSMEmail", "SendContractLinkEmail", "GET", {"1", "2", "3"}},
        {"SMS client goes to TSMSms",
         [&] {
             // An operation without arguments; the empty list makes the size check below demand
             // that nothing was sent.
             TDBClientSMS c;
             c.GetScheduledSMS();
         },
         "TSMSms", "GetScheduledSMS", "GET", {}},
        {"ScheduleSms keeps the message as typed",
         [&] {
             TDBClientSMS c;
             c.ScheduleSms(Ids(), QStringLiteral("50% desconto"), d, d, 1);
         },
         "TSMSms", "ScheduleSms", "POST", {"[2]", "50% desconto", "*", "*", "1"}},
        {"notification GetAll sends Detailed alone",
         [&] {
             // The entity 5 is accepted by the client but not sent. A server that expects one
             // value would read the wrong one if it were.
             TDBClientNotify c;
             c.GetAll(5, true);
         },
         "TSMNotify", "GetAll", "GET", {"True"}},
        {"SchedulePush keeps the message as typed",
         [&] {
             TDBClientNotify c;
             c.SchedulePush(Ids(), QStringLiteral("20%"), d, d, 1);
         },
         "TSMNotify", "SchedulePush", "POST", {"[2]", "20%", "*", "*", "1"}},
        {"feed GetAll with the JSON text",
         [&] {
             // The text argument does not appear among the values sent; the flag is the whole
             // request.
             TDBClientFeed c;
             c.GetAll(true, strJson);
         },
         "TSMFeed", "GetAll", "GET", {"True"}},
        {"prospect search: filter encoded",
         [&] {
             // The empty sort list still takes its place, as "[0]", between the paging values and
             // the last id.
             TDBClientProspec c;
             TDBList<TSortBy> sort;
             c.GetAllByGenericFilter(QStringLiteral("p%q"), 1, 2, 3, 4, 5, 6, 7, 8, true, 20, 0, sort, 9, d, d);
         },
         "TSMProspec", "GetAllByGenericFilter", "POST",
         {"p q", "1", "2", "3", "4", "5", "6", "7", "8", "True", "20", "0", "[0]", "9", "*", "*"}},
        {"prospect count: no sort list, no paging",
         [&] {
             // Without the sort list there is no body value left, which is why this one is a GET
             // although the search above is a POST.
             TDBClientProspec c;
             c.GetCountAllByGenericFilter(QStringLiteral("p%q"), 1, 2, 3, 4, 5, 6, 7, 8, false, 9, d, d);
         },
         "TSMProspec", "GetCountAllByGenericFilter", "GET",
         {"p q", "1", "2", "3", "4", "5", "6", "7", "8", "False", "9", "*", "*"}},
        {"SetLost sends the reason",
         [&] {
             // The pair to SetWin below, which takes and sends the prospect's id and no reason.
             TDBClientProspec c;
             c.SetLost(4, 9);
         },
         "TSMProspec", "SetLost", "GET", {"4", "9"}},
        {"SetWin sends the prospect alone",
         [&] {
             TDBClientProspec c;
             c.SetWin(4);
         },
         "TSMProspec", "SetWin", "GET", {"4"}},
        {"survey batch",
         [&] {
             TDBClientSurResp c;
             c.BatchInsertNPSSurvey(Ids());
         },
         "TSMSurResp", "BatchInsertNPSSurvey", "POST", {"[2]"}},
        {"archive path keeps its percent sign",
         [&] {
             // Slashes, the percent sign and the blank all arrive as typed. Encoding this text
             // like a filter would turn the folder "100%" into another name.
             TClientFileExplorer c;
             c.GetListOfFiles(QStringLiteral("fotos/100%/a b"));
         },
         "TSMFileExplorer", "GetListOfFiles", "GET", {"fotos/100%/a b"}},
    };

    for (const TWireCase& tc : cases) {
        SCOPED_TRACE(tc.Name);
        // All rows share one fake server; without this the calls and time-outs of earlier rows
        // would add up and the checks for a single entry would fail from the second row on.
        ClearRecords();
        // Fatal, so an operation that throws ends the test here and the rows after it are not run;
        // SCOPED_TRACE names the row in the message.
        ASSERT_NO_THROW(tc.Run());
        const QList<TCall> calls = ServerCalls();
        ASSERT_EQ(calls.size(), 1);
        const TCall& call = calls.front();
        EXPECT_EQ(call.ServerClass, QLatin1String(tc.ServerClass));
        EXPECT_EQ(call.Method, QLatin1String(tc.Method));
        EXPECT_EQ(call.Verb, QByteArray(tc.Verb));
        // Must be fatal, since the loop below indexes the received values by the expected count
        // and would read past the end of a shorter list. The failure text shows all received
        // values joined by a bar.
        ASSERT_EQ(call.Sent.size(), tc.Sent.size()) << call.Sent.join(u'|').toStdString();
        for (qsizetype i = 0; i < tc.Sent.size(); ++i)
            EXPECT_TRUE(Matches(tc.Sent[i], call.Sent[i]))
                << "#" << i << " expected " << tc.Sent[i].toStdString() << " got " << call.Sent[i].toStdString();
        EXPECT_EQ(Timeouts(), std::vector<int>{240000});
    }
    // The record handed to RecoverPassword is neither sent nor changed.
    EXPECT_EQ(untouched.MessageX(), QStringLiteral("antes"));
}

// Two different entities give the same values on the wire. Both calls are compared with each
// other, so the check holds whatever form the flag is written in.
TEST_F(DC6Wire, NotificationGetAllIgnoresTheEntity) {
    TDBClientNotify c;
    c.GetAll(5, false);
    c.GetAll(9, false);
    const QList<TCall> calls = ServerCalls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].Sent, calls[1].Sent);
}

}  // namespace
