// What the operations put on the wire where they depart from the standard
// call: renamed methods, reordered, repeated and constant arguments, encoded
// and plain texts, percent-encoded remarks, and the time-out each asks its
// connection for. One row per departure.

#include "DC5TestEnv.h"

#include "DB.Client.Group5.h"
#include "Rest.Wire.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace {

using namespace DC5Test;

// Adds nothing to the fixture; it only gives these tests a suite name of their own. Fake, the
// recording server used below, comes from the base class.
class DC5Wire : public TDataClientFixture {};

// Each row of the table holds a label, the client call, and then what must arrive: server class,
// method, verb and the arguments in wire order. A last number, where given, is the expected
// time-out in milliseconds. A new departure needs only a new row.
TEST_F(DC5Wire, OperationsSendWhatTheirServerMethodExpects) {
    // Two different moments, so that a call that swapped its start and end would not match the
    // expected order.
    const TDateTime start = TDateTime::EncodeDateTime(2024, 3, 1, 8, 0), end = TDateTime::EncodeDateTime(2024, 3, 31, 20, 0);
    // The expected dates are made with the wire formatter itself, so the rows check where a date
    // stands among the arguments and not how it is written. GetAllForDashBoard, for example,
    // expects s, e, s, e.
    const QString s = RestWire::DateTimeText(start), e = RestWire::DateTimeText(end);

    // Objects are compared by their type name alone, as in "{DB.Schema.TCompany}". The ids given
    // to these objects therefore do not appear in the expected arguments.
    TCompany company;
    company.SetId(2);
    TFAsst fasst;
    fasst.SetId(11);
    TNutAsst nutAsst;
    nutAsst.SetId(12);
    TWktPStd plan;
    plan.SetId(13);
    // Lists are compared by their number of elements, so this one shows up as "[1]", between the
    // paging values and the tag names of GetAllWktView.
    TDBList<TSortBy> sortBy;
    TSortBy sort;
    sortBy.Add(&sort);
    // Three elements, expected as "[3]". The count has to be changed in the row if an element is
    // added or removed here.
    TDBList<TId> devices;
    TId d1, d2, d3;
    devices.Add(&d1);
    devices.Add(&d2);
    devices.Add(&d3);
    // Two rows, expected as "[2]" and as the only argument of ImportWktPlan: the 99 given to
    // ImportWktPMbr as its first argument is not sent.
    TDBList<TWktForImport> wktRows;
    TWktForImport w1, w2;
    wktRows.Add(&w1);
    wktRows.Add(&w2);
    TDBList<TFAsstForImport> fasstRows;
    TFAsstForImport f1;
    fasstRows.Add(&f1);

    // An encoded text has each percent sign replaced by a blank while its own blanks stay: "12%3
    // 4" arrives as "12 3 4" and "50% off" with two blanks. A plain text such as "a%b" arrives as
    // it was given. Booleans are written True or False in a path, but true or false in a body
    // after an object, so the two spellings below are not interchangeable. Rows that use the
    // locals above capture them by reference and so must be run before this function returns.
    const TWireCase cases[] = {
        // Reference tables.
        {"Bank.GetBy encodes the code", [] { TDBClientBank().GetBy("12%3 4"); }, "TSMBank", "GetBy", "GET", {"12 3 4"}},
        {"Discoun.GetAll sends its first flag unchanged as aEnabled",
         [] { TDBClientDiscoun().GetAll(true, false); }, "TSMDiscoun", "GetAll", "GET", {"True", "False"}},
        {"Discoun.GetAllOrderByPerc does the same", [] { TDBClientDiscoun().GetAllOrderByPerc(true, true); },
         "TSMDiscoun", "GetAllOrderByPerc", "GET", {"True", "True"}},
        {"Company.SaveUpdate sends the photo flag after the company",
         [&] { TDBClientCompany().SaveUpdate(&company, true); }, "TSMCompany", "SaveUpdate", "POST",
         {"{DB.Schema.TCompany}", "true"}},
        // Catalogues and automation.
        {"Archive.GetBy sends the title as it is", [] { TDBClientArchive().GetBy("50% off", 3); }, "TSMArchive",
         "GetBy", "GET", {"50% off", "3"}},
        {"Whouse.GetByDescription encodes", [] { TDBClientWhouse().GetByDescription("50% off"); }, "TSMWhouse",
         "GetByDescription", "GET", {"50  off"}},
        {"ProdGT.GetByDescription makes each of two percent signs a blank",
         [] { TDBClientProdGT().GetByDescription("a%%b"); }, "TSMProdGT", "GetByDescription", "GET", {"a  b"}},
        {"EventTp.GetAllForGenericSearch asks for every type",
         [] { TDBClientEventTp().GetAllForGenericSearch(); }, "TSMEventTp", "GetAll", "GET", {"False"}},
        {"EventTp.GetAllEnabled asks for the enabled ones", [] { TDBClientEventTp().GetAllEnabled(); }, "TSMEventTp",
         "GetAll", "GET", {"True"}},
        {"EventTp.GetAllForEdit asks for the enabled ones", [] { TDBClientEventTp().GetAllForEdit(false); },
         "TSMEventTp", "GetAll", "GET", {"True"}},
        {"EventTp.GetAllForEditForProspec asks for the enabled ones",
         [] { TDBClientEventTp().GetAllForEditForProspec(); }, "TSMEventTp", "GetAll", "GET", {"True"}},
        {"Cron.GetAll waits 74 s", [] { TDBClientCron().GetAll(); }, "TSMCron", "GetAll", "GET", {}, 74000},
        {"TriggerX.Execute waits two hours", [] { TDBClientTriggerX().Execute(5); }, "TSMTriggerX", "Execute", "GET",
         {"5"}, 7200000},
        {"TriggerX.ExecuteWithRefDate waits the default",
         [&] { TDBClientTriggerX().ExecuteWithRefDate(5, start); }, "TSMTriggerX", "ExecuteWithRefDate", "GET",
         {"5", s}},
        // Access control.
        {"AccDev.GetByDeviceName encodes the name", [] { TDBClientAccDev().GetByDeviceName("Porta%1"); },
         "TSMAccDev", "GetByDeviceName", "GET", {"Porta 1"}},
        {"AccReq.GetAllForDashBoard sends each moment as date and as time",
         [&] { TDBClientAccReq().GetAllForDashBoard(1, 2, 3, 4, start, end, 1, 0, "vip%", 2, false); }, "TSMAccReq",
         "GetAllForDashBoard", "GET", {"1", "2", "3", "4", s, e, s, e, "1", "0", "vip%", "2", "False"}},
        {"AccReq.GetAccessEntriesPerDayView moves the movement filter before the dates",
         [&] { TDBClientAccReq().GetAccessEntriesPerDayView(1, 2, 3, start, end, 5, 1, true); }, "TSMAccReq",
         "GetAccessEntriesPerDayView", "GET", {"1", "2", "3", "5", s, e, "1", "True"}},
        {"AccReq.GetValidsOfDayByStaffForMobile encodes the filter",
         [&] { TDBClientAccReq().GetValidsOfDayByStaffForMobile("Ana%Rita", true, start, 7, 1, 5, 20, 0); },
         "TSMAccReq", "GetValidsOfDayByStaffForMobile", "GET", {"Ana Rita", "True", s, "7", "1", "5", "20", "0"}},
        {"AccReq.GetAccess encodes card and device",
         [] { TDBClientAccReq().GetAccess("12%34", "dev%1", 0, 60, 1, 0, 15, 1); }, "TSMAccReq", "GetAccess", "GET",
         {"12 34", "dev 1", "0", "60", "1", "0", "15", "1"}},
        {"AccReq.GetAccessCountByEntity keeps the tag names",
         [&] { TDBClientAccReq().GetAccessCountByEntity(1, 2, start, end, 10, "a%b", 1, true, false); }, "TSMAccReq",
         "GetAccessCountByEntity", "GET", {"1", "2", s, e, "10", "a%b", "1", "True", "False"}},
        {"AccReq.GetAllBetweenDatesWithPhotos sends the device ids as JSON",
         [&] { TDBClientAccReq().GetAllBetweenDatesWithPhotos(start, end, devices, 100); }, "TSMAccReq",
         "GetAllBetweenDatesWithPhotos", "POST", {s, e, "[3]", "100"}},
        // Workout.
        {"Wkt.Get reaches Get2", [] { TDBClientWkt().Get(3, true); }, "TSMWkt", "Get2", "GET", {"3", "True"}},
        {"Wkt.GetAll reaches GetAll2", [] { TDBClientWkt().GetAll(false); }, "TSMWkt", "GetAll2", "GET", {"False"}},
        {"Wkt.GetAllWktView encodes the description, not the tags",
         [&] { TDBClientWkt().GetAllWktView("50%", 1, 2, 20, 0, sortBy, "a%b", 0, 1); }, "TSMWkt", "GetAllWktView",
         "POST", {"50 ", "1", "2", "20", "0", "[1]", "a%b", "0", "1"}},
        {"Wkt.GetCountAllWktView encodes the description",
         [] { TDBClientWkt().GetCountAllWktView("x%", 1, 2, "t%", 0, 1); }, "TSMWkt", "GetCountAllWktView", "GET",
         {"x ", "1", "2", "t%", "0", "1"}},
        {"WktPStd.Get reaches Get2", [] { TDBClientWktPStd().Get(4, false); }, "TSMWktPStd", "Get2", "GET",
         {"4", "False"}},
        {"WktPStd.GetAll reaches GetAll2", [] { TDBClientWktPStd().GetAll(1, 2, true); }, "TSMWktPStd", "GetAll2",
         "GET", {"1", "2", "True"}},
        {"WktPStd.Delete sends the plan with its own class", [&] { TDBClientWktPStd().Delete(&plan); }, "TSMWktPStd",
         "Delete", "POST", {"{DB.Schema.TWktPStd}"}},
        {"WktPMbr.GetBy reaches GetBy2", [] { TDBClientWktPMbr().GetBy(5, true, false); }, "TSMWktPMbr", "GetBy2",
         "GET", {"5", "True", "False"}},
        {"WktPMbr.GetWorkoutPlanDone reaches GetWorkoutPlanDone2", [] { TDBClientWktPMbr().GetWorkoutPlanDone(5); },
         "TSMWktPMbr", "GetWorkoutPlanDone2", "GET", {"5"}},
        {"WktPMbr.ImportWktPMbr sends only the list to ImportWktPlan",
         [&] { TDBClientWktPMbr().ImportWktPMbr(99, wktRows); }, "TSMWktPMbr", "ImportWktPlan", "POST", {"[2]"},
         3600000},
        {"WktPMbr.SetWktPnDtMemberRemarks percent-encodes blank and percent sign",
         [] { TDBClientWktPMbr().SetWktPnDtMemberRemarks(3, "a b%"); }, "TSMWktPMbr", "SetWktPnDtMemberRemarks",
         "GET", {"3", "a%20b%25"}},
        {"WktPMbr.SetWktPnDtMemberRemarks percent-encodes UTF-8 bytes",
         [] { TDBClientWktPMbr().SetWktPnDtMemberRemarks(3, QStringLiteral("\u00e7")); }, "TSMWktPMbr",
         "SetWktPnDtMemberRemarks", "GET", {"3", "%C3%A7"}},
        {"WktPMbr.GetAllWktPMbr encodes the filter, not the tags",
         [&] { TDBClientWktPMbr().GetAllWktPMbr("x%y", 1, 2, 3, 4, start, end, 0, 1, 20, 0, "t%", 0, false); },
         "TSMWktPMbr", "GetAllWktPMbr", "GET",
         {"x y", "1", "2", "3", "4", s, e, "0", "1", "20", "0", "t%", "0", "False"}},
        // Physical assessment.
        {"FAsst.GetBy reaches GetBy2", [] { TDBClientFAsst().GetBy(5, false); }, "TSMFAsst", "GetBy2", "GET",
         {"5", "False"}},
        {"FAsst.GetAllFAsst reaches GetAllFasst and encodes the filter",
         [&] { TDBClientFAsst().GetAllFAsst("a%", 1, 2, 3, 4, start, end, 0, 1, 20, 0, "t%", 0, true); }, "TSMFAsst",
         "GetAllFasst", "GET", {"a ", "1", "2", "3", "4", s, e, "0", "1", "20", "0", "t%", "0", "True"}},
        {"FAsst.SaveUpdate sends a false notify flag", [&] { TDBClientFAsst().SaveUpdate(&fasst, false); },
         "TSMFAsst", "SaveUpdate", "POST", {"{DB.Schema.TFAsst}", "false"}},
        {"FAsst.ImportFAsst waits an hour", [&] { TDBClientFAsst().ImportFAsst(fasstRows); }, "TSMFAsst",
         "ImportFAsst", "POST", {"[1]"}, 3600000},
        // Nutrition.
        {"NutAsst.SaveUpdate sends a false notify flag", [&] { TDBClientNutAsst().SaveUpdate(&nutAsst, false); },
         "TSMNutAsst", "SaveUpdate", "POST", {"{DB.Schema.TNutAsst}", "false"}},
        {"NutFeed.GetByDescription encodes the title, not the type",
         [] { TDBClientNutFeed().GetByDescription("50%", 2); }, "TSMNutFeed", "GetByDescription", "GET",
         {"50 ", "2"}},
        {"NutTStd.GetByDescription encodes the description", [] { TDBClientNutTStd().GetByDescription("a%", 4); },
         "TSMNutTStd", "GetByDescription", "GET", {"a ", "4"}},
        {"NutPMbr.GetCountAllNutPMbr encodes the filter, not the tags",
         [&] { TDBClientNutPMbr().GetCountAllNutPMbr("%", 1, 2, 3, 4, start, end, 0, 1, "t%", 0, false); },
         "TSMNutPMbr", "GetCountAllNutPMbr", "GET", {" ", "1", "2", "3", "4", s, e, "0", "1", "t%", "0", "False"}},
    };

    // Time-outs are compared in milliseconds: 74000 is 74 s, 3600000 one hour (60 * 60 * 1000) and
    // 7200000 two hours. A row without a number takes the default of its field, which is how
    // ExecuteWithRefDate is set apart from Execute, although both are called on the same client
    // with the same id.
    ExpectWire(cases);
}

// The remarks are percent-encoded by the client and then once more by the
// call layer as a path value: the raw request line carries both layers.
TEST_F(DC5Wire, RemarksArePercentEncodedBeforeThePathEncoding) {
    // Blank and percent sign become %20 and %25 in the client, giving "a%20b%25". The call layer
    // then encodes each of those percent signs as %25, which gives "a%2520b%2525". Decoding the
    // path once leads back to the first form, the one that the table above expects.
    TDBClientWktPMbr().SetWktPnDtMemberRemarks(3, "a b%");
    const auto requests = Fake.Requests();
    // Guards the access to the first element, and also shows that the call led to a single
    // request.
    ASSERT_EQ(requests.size(), 1);
    // Looks at the undecoded target, because the parsed arguments have already lost the outer
    // layer. Only a part is compared, as other path segments come before it.
    EXPECT_TRUE(requests[0].Target.contains("/SetWktPnDtMemberRemarks/3/a%2520b%2525")) << requests[0].Target.constData();
}

// Calls the static encoder directly, so it needs neither the fixture nor a server. What is checked
// is the inner layer alone, before any path encoding.
TEST(DC5RemarksEncoding, EveryByteOutsideThePlainSetBecomesAnEscape) {
    struct TCase {
        // Written as UTF-16 units with escapes for the accented letters, so the input does not
        // depend on the encoding of the source file.
        const char16_t* In;
        const char* Out;
    };
    // Escapes are made per UTF-8 byte and not per character: U+00E7 gives two (%C3%A7), the euro
    // sign three (%E2%82%AC). Blank, quotes, #, %, <, >, line feed, tab and 0x7F are escaped as
    // well, while !, +, &, =, ?, / and the backslash pass through unchanged. The percent sign must
    // be escaped, or a text that already contains "%20" could not be told from an encoded blank.
    const TCase cases[] = {
        {u"", ""},
        {u"Treino_A-1.ok~", "Treino_A-1.ok~"},
        {u"a b%", "a%20b%25"},
        {u"\"#%'<>", "%22%23%25%27%3C%3E"},
        {u"linha\nnova\t!", "linha%0Anova%09!"},
        {u"\u00e7\u00e3o", "%C3%A7%C3%A3o"},
        {u"\u20ac", "%E2%82%AC"},
        {u"+&=?/\\", "+&=?/\\"},
        {u"\x7f", "%7F"},
    };
    for (const TCase& c : cases) {
        // Without a length, fromUtf16 reads up to the terminating zero, so an input with a zero
        // character inside would be cut short there.
        const QString in = QString::fromUtf16(c.In);
        // Latin-1 is enough for the expected side, since encoded text is plain ASCII. The input is
        // streamed because the cases have no labels.
        EXPECT_EQ(TDBClientWktPMbr::PercentEncodeRemarks(in), QString::fromLatin1(c.Out)) << in.toStdString();
    }
}

}  // namespace
