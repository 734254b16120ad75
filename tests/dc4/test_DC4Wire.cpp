// What the group-class, agenda and dashboard operations put on the wire where
// they depart from the standard call: renamed methods, calls to another
// server class, reordered and constant arguments, encoded and plain texts,
// an enumeration as its ordinal, a 32-bit id widened, and the time-out each
// asks its connection for. One row per departure.

#include "DC4TestEnv.h"

#include "DB.Client.Group4.h"
#include "Rest.Wire.h"
#include "Sys.Exceptions.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace {

using namespace DC4Test;

// Runs data-client operations against a fake server and compares what it recorded with the request
// each call should produce. The first test is a table: a row holds a label, a lambda that makes a
// client and calls one operation, then the expected server class, method, HTTP verb and argument
// texts, and ExpectWire takes the whole table. The second test goes through
// TDBClientRegistry::Invoke instead, and reads the recorded calls from Fake itself. Both rely on
// the recorder of the fixture, so a test that makes a second round of calls has to clear it first.
class DC4Wire : public TDataClientFixture {};

// The expected dates come from RestWire::DateTimeText and not from literals. A change in its
// format changes the expected texts too, so the rows pin down which moment is sent in which
// position, not how a date is spelled.
QString Text(TDateTime aValue) { return RestWire::DateTimeText(aValue); }

// The expected texts follow the verb. In the GET rows a flag reads "True" or "False", in the POST
// rows "true" or "false". The rows that pass an entity or a list are POST rows: an entity is
// expected as its type name in braces, a list as its element count in brackets, so two ids give
// "[2]". A new row must use the spelling of its verb, or it fails although the client sends the
// right value.
TEST_F(DC4Wire, OperationsSendWhatTheirServerMethodExpects) {
    // The start and the end differ in both day and hour, so a client that swaps the two ends of a
    // range yields texts that no longer match the row.
    const TDateTime d1 = TDateTime::EncodeDateTime(2024, 3, 1, 8, 0);
    const TDateTime d2 = TDateTime::EncodeDateTime(2024, 3, 31, 20, 0);
    // The dashboard rows pass this time window right after the date range. The four moments are
    // all different, so a time sent in the place of a date, or the two times exchanged, is
    // noticed.
    const TDateTime t1 = TDateTime::FromTime(7, 30), t2 = TDateTime::FromTime(21, 15);
    // These texts must exist before the table, because its expected lists are filled from them
    // while it is being built. The lambdas, in contrast, use d1, d2, t1 and t2 by reference and
    // read them when they are run.
    const QString s1 = Text(d1), s2 = Text(d2), st1 = Text(t1), st2 = Text(t2);

    // The SaveUpdate lambda takes the address of this object, so it has to live until the table
    // has been run. Its id of 17 does not show in the expected row, which names only the entity
    // type.
    TSchClas schClas;
    schClas.SetId(17);
    // One list serves the rows that need ids. What they check is that the list arrives in its
    // place with two elements; the ids themselves are left unset and appear in no row. The
    // elements are added by address, so id1 and id2 stay in the same scope as the list.
    TDBList<TId> ids;
    TId id1, id2;
    ids.Add(&id1);
    ids.Add(&id2);
    // Left empty on purpose: the filter row expects "[0]" as its last argument, which shows that
    // an empty list is still sent and not left out.
    TDBList<TSortBy> sortBy;

    // Mostly small, rising numbers are passed, so a shifted or swapped argument shows at once.
    // Some rows need special values. 5000000000 does not fit in 32 bits and would arrive as
    // 705032704 if it were cut. -1987321 must keep its sign when widened. GetLastFollowUpProspect
    // gets only 42, yet "42", "11" and "1" are expected, since the client adds the last two
    // itself. For texts, encoding puts one space in place of each percent sign: "10% a%%b" becomes
    // "10  a  b", still eight characters long. Rows said to keep % expect the text unchanged.
    const TWireCase cases[] = {
        // Class model: descriptions encoded, "Get" with one or two parameters.
        {"ClassX.GetByDescription encodes", [] { TDBClientClassX().GetByDescription("10% a%%b"); }, "TSMClassX",
         "GetByDescription", "GET", {"10  a  b"}},
        {"Season.GetByDescription encodes", [] { TDBClientSeason().GetByDescription("Ver%o"); }, "TSMSeason",
         "GetByDescription", "GET", {"Ver o"}},
        {"ClassDt.GetByDescription encodes", [] { TDBClientClassDt().GetByDescription("%"); }, "TSMClassDt",
         "GetByDescription", "GET", {" "}},
        {"Studio.GetByDescription encodes", [] { TDBClientStudio().GetByDescription("Sala 5%"); }, "TSMStudio",
         "GetByDescription", "GET", {"Sala 5 "}},
        {"ClosDay.GetByDescription keeps a text without %", [] { TDBClientClosDay().GetByDescription("Natal"); },
         "TSMClosDay", "GetByDescription", "GET", {"Natal"}},
        {"ClassX.Get sends Id and Detailed", [] { TDBClientClassX().Get(4, true); }, "TSMClassX", "Get", "GET",
         {"4", "True"}},
        {"SchClas.GetAllSchClas reaches GetAllSchClas2",
         [] { TDBClientSchClas().GetAllSchClas(1, 2, 3, 4, 5, true, false, 6, 7, 8, 9); }, "TSMSchCla", "GetAllSchClas2",
         "GET", {"1", "2", "3", "4", "5", "True", "False", "6", "7", "8", "9"}},
        {"SchClas.SaveUpdate sends the warning flag after the entity",
         [&] { TDBClientSchClas().SaveUpdate(&schClas, true); }, "TSMSchCla", "SaveUpdateWithCheckingDaiCla", "POST",
         {"{DB.Schema.TSchClas}", "true"}},
        {"SchCEnt.GetByEntity widens a sentinel id", [] { TDBClientSchCEnt().GetByEntity(-1987321, 1); }, "TSMSchCEnt",
         "GetByEntity", "GET", {"-1987321", "1"}},
        {"SchCEnt.SubscribeScheduleClass sends 64-bit ids",
         [] { TDBClientSchCEnt().SubscribeScheduleClass(5000000000LL, 12); }, "TSMSchCEnt", "SubscribeScheduleClass",
         "GET", {"5000000000", "12"}},
        {"SchCEnt.GetSchClasEntSubscribers reaches ...2",
         [] { TDBClientSchCEnt().GetSchClasEntSubscribers(1, 2, 3, 4, 5, 6, 7, true); }, "TSMSchCEnt",
         "GetSchClasEntSubscribers2", "GET", {"1", "2", "3", "4", "5", "6", "7", "True"}},
        {"SchCEnt.GetSubscribers asks the dashboard",
         [] { TDBClientSchCEnt().GetSubscribers(1, 2, 3, 4, 5, 6, 7, true, false); }, "TSMDashBoard",
         "GetSchCEntSubscribers2", "GET", {"1", "2", "3", "4", "5", "6", "7", "True", "False"}},
        {"SchCEnt.GetSchCEntSubscribersView asks the dashboard",
         [] { TDBClientSchCEnt().GetSchCEntSubscribersView(1, 2, 3, 4, 5, 6, 7, 1); }, "TSMDashBoard",
         "GetSchCEntSubscribersView", "GET", {"1", "2", "3", "4", "5", "6", "7", "1"}},
        {"SchCEnt.GetSchCEntSubscribersNumber asks the dashboard",
         [] { TDBClientSchCEnt().GetSchCEntSubscribersNumber(1, 2, 3, 4, 5, 6, 7, false); }, "TSMDashBoard",
         "GetSchCEntSubscribersNumber", "GET", {"1", "2", "3", "4", "5", "6", "7", "False"}},

        // Daily classes, presences and tickets.
        {"DaiClaP.GetByDailyClass reaches GetValidTicket", [] { TDBClientDaiClaP().GetByDailyClass(31, true); },
         "TSMDaiClaP", "GetValidTicket", "GET", {"31", "True"}},
        {"ClassTicket.TakeMember reaches TakeWaitingList in order",
         [&] { TDBClientClassTicket().TakeMember(101, 202, d1, 3, 4, 5, 6); }, "TSMClassTicket", "TakeWaitingList",
         "GET", {"101", "202", s1, "3", "4", "5", "6"}},
        {"ClassTicket.TakeTicketGuest keeps %",
         [&] { TDBClientClassTicket().TakeTicketGuest(202, d1, "Rita 100% Silva"); }, "TSMClassTicket",
         "TakeTicketGuest", "GET", {"202", s1, "Rita 100% Silva"}},
        {"ClassTicket.TakeTicketGuestForMobile encodes",
         [&] { TDBClientClassTicket().TakeTicketGuestForMobile(202, d1, "Rita 100% Silva"); }, "TSMClassTicket",
         "TakeTicketGuestForMobile", "GET", {"202", s1, "Rita 100  Silva"}},
        {"ClassTicket.ConfirmTicketListForMobile sends the id list as JSON",
         [&] { TDBClientClassTicket().ConfirmTicketListForMobile(9, ids, 1); }, "TSMClassTicket",
         "ConfirmTicketListForMobile", "POST", {"9", "[2]", "1"}},

        // Agenda.
        {"CalendarEvent.Get", [] { TDBClientCalendarEvent().Get(55, true); }, "TSMCalendarEvent", "Get", "GET",
         {"55", "True"}},
        {"CalendarEvent.GetTEvent sends the same request as Get", [] { TDBClientCalendarEvent().GetTEvent(55, true); },
         "TSMCalendarEvent", "Get", "GET", {"55", "True"}},
        {"CalendarEvent.GetMemberDetail asks the task class", [] { TDBClientCalendarEvent().GetMemberDetail(8); },
         "TSMTaskX", "GetMemberDetail", "GET", {"8"}},
        {"CalendarEvent.GetProspecDetail asks the task class", [] { TDBClientCalendarEvent().GetProspecDetail(9); },
         "TSMTaskX", "GetProspecDetail", "GET", {"9"}},
        {"CalendarEvent.GetAllViewStaff sends the ordinal",
         [] { TDBClientCalendarEvent().GetAllViewStaff(TEntityType::etTrainer); }, "TSMCalendarEvent",
         "GetAllViewStaff", "GET", {"5"}},
        {"CalendarEvent.GetAllEventView_V2 sends its ten arguments",
         [&] { TDBClientCalendarEvent().GetAllEventView_V2(d1, d2, 1, 2, 3, ids, 4, true, 5, 6); }, "TSMCalendarEvent",
         "GetAllEventView_V2", "POST", {s1, s2, "1", "2", "3", "[2]", "4", "true", "5", "6"}},
        {"TaskX.GetLastFollowUpProspect asks for the one latest follow-up",
         [] { TDBClientTaskX().GetLastFollowUpProspect(42); }, "TSMTaskX", "GetTaskXShortView", "GET",
         {"42", "11", "1"}},
        {"TaskX.SaveUpdateV2 reaches SaveUpdate_V2", [] { TTaskX t; TDBClientTaskX().SaveUpdateV2(&t); }, "TSMTaskX",
         "SaveUpdate_V2", "POST", {"{DB.Schema.TTaskX}"}},
        {"TaskX.SetTaskStatusV2 reaches SetTaskStatus_V2", [&] { TDBClientTaskX().SetTaskStatusV2(ids, 3); },
         "TSMTaskX", "SetTaskStatus_V2", "POST", {"[2]", "3"}},
        {"TaskX.SetEntityAssignedToV2 reaches SetEntityAssignedTo_V2",
         [&] { TDBClientTaskX().SetEntityAssignedToV2(ids, 77); }, "TSMTaskX", "SetEntityAssignedTo_V2", "POST",
         {"[2]", "77"}},
        {"TaskX.GetAllByGenericFilterV2 encodes the filter",
         [&] { TDBClientTaskX().GetAllByGenericFilterV2("Jo%o", ids, 1, 2, 3, 4, 5, 20, 0, sortBy); }, "TSMTaskX",
         "GetAllByGenericFilter_V2", "POST", {"Jo o", "[2]", "1", "2", "3", "4", "5", "20", "0", "[0]"}},
        {"TaskX.GetCountAllByGenericFilter encodes the filter",
         [&] { TDBClientTaskX().GetCountAllByGenericFilter("a%", ids, 1, 2, 3, 4, 5); }, "TSMTaskX",
         "GetCountAllByGenericFilter", "POST", {"a ", "[2]", "1", "2", "3", "4", "5"}},
        {"TaskX.GetCountAllByGenericFilterV2 reaches ..._V2 and encodes",
         [&] { TDBClientTaskX().GetCountAllByGenericFilterV2("a%", ids, 1, 2, 3, 4, 5); }, "TSMTaskX",
         "GetCountAllByGenericFilter_V2", "POST", {"a ", "[2]", "1", "2", "3", "4", "5"}},
        {"TaskX.RescheduleTaskXProspect keeps %",
         [&] { TDBClientTaskX().RescheduleTaskXProspect(3, d1, "50% feito"); }, "TSMTaskX", "RescheduleTaskXProspect",
         "GET", {"3", s1, "50% feito"}},
        {"TaskX.SetStatusDoneProspect keeps %", [] { TDBClientTaskX().SetStatusDoneProspect(3, "50% feito"); },
         "TSMTaskX", "SetStatusDoneProspect", "GET", {"3", "50% feito"}},
        {"SessioX.SetRemarks keeps %", [] { TDBClientSessioX().SetRemarks(3, "50% feito"); }, "TSMSessioX",
         "SetRemarks", "GET", {"3", "50% feito"}},
        {"SessioX.SetTrainer reaches EntityOwner", [&] { TDBClientSessioX().SetTrainer(ids, 77); }, "TSMSessioX",
         "EntityOwner", "POST", {"[2]", "77"}},
        {"SessioX.GetSessioX reaches Get", [] { TDBClientSessioX().GetSessioX(6, false); }, "TSMSessioX", "Get", "GET",
         {"6", "False"}},
        {"SessioX.ConfirmByDate sends the date as a date-time",
         [] { TDBClientSessioX().ConfirmByDate(6, TDateTime::FromDate(2024, 3, 1)); }, "TSMSessioX", "ConfirmByDate",
         "GET", {"6", Text(TDateTime::FromDate(2024, 3, 1))}},

        // Dashboard: renamed queries, argument order, tag names as they are.
        {"DashBoard.GetAllTrainerWorkoutDashboard reaches GetAllTrainersWorkoutDashBoard",
         [] { TDBClientDashBoard().GetAllTrainerWorkoutDashboard(1, 2, true, "Tag 10%", 0, false); }, "TSMDashBoard",
         "GetAllTrainersWorkoutDashBoard", "GET", {"1", "2", "True", "Tag 10%", "0", "False"}},
        {"DashBoard.GetAllTrainerAssessmentDashboard reaches GetAllTrainersAssessmentDashBoard",
         [] { TDBClientDashBoard().GetAllTrainerAssessmentDashboard(1, 2, false, "", 1, true); }, "TSMDashBoard",
         "GetAllTrainersAssessmentDashBoard", "GET", {"1", "2", "False", "", "1", "True"}},
        {"DashBoard.GetMemberWithoutWorkout reaches GetMembersWithoutWorkout",
         [] { TDBClientDashBoard().GetMemberWithoutWorkout(1, 2); }, "TSMDashBoard", "GetMembersWithoutWorkout", "GET",
         {"1", "2"}},
        {"DashBoard.GetMemberExpiredWorkout reaches GetMembersExpiredWorkout",
         [] { TDBClientDashBoard().GetMemberExpiredWorkout(1, 2); }, "TSMDashBoard", "GetMembersExpiredWorkout", "GET",
         {"1", "2"}},
        {"DashBoard.GetMemberValidWorkout reaches GetMembersValidWorkout",
         [] { TDBClientDashBoard().GetMemberValidWorkout(1, 2); }, "TSMDashBoard", "GetMembersValidWorkout", "GET",
         {"1", "2"}},
        {"DashBoard.GetMemberWithoutAssessment reaches GetMembersWithoutAssessment",
         [] { TDBClientDashBoard().GetMemberWithoutAssessment(1, 2); }, "TSMDashBoard", "GetMembersWithoutAssessment",
         "GET", {"1", "2"}},
        {"DashBoard.GetMemberExpiredAssessment reaches GetMembersExpiredAssessment",
         [] { TDBClientDashBoard().GetMemberExpiredAssessment(1, 2); }, "TSMDashBoard", "GetMembersExpiredAssessment",
         "GET", {"1", "2"}},
        {"DashBoard.GetMemberValidAssessment reaches GetMembersValidAssessment",
         [] { TDBClientDashBoard().GetMemberValidAssessment(1, 2); }, "TSMDashBoard", "GetMembersValidAssessment",
         "GET", {"1", "2"}},
        {"DashBoard.GetStatusMembersViewSQL reaches GetStatusMembersView with the tag filter before aStatusRId",
         [&] { TDBClientDashBoard().GetStatusMembersViewSQL(d1, d2, 1, 2, 3, 4, 5, 6, 7, true, false, "a%b", 8, true, 9); },
         "TSMDashBoard", "GetStatusMembersView", "GET",
         {s1, s2, "1", "2", "3", "4", "5", "6", "7", "True", "False", "a%b", "8", "True", "9"}},
        {"DashBoard.GetStatusMembersViewSQL2 reaches GetStatusMembersView2",
         [&] {
             // The call passes twenty values. The first fifteen have the same kinds and order as
             // in GetStatusMembersViewSQL above; the five new ones, two numbers and three flags,
             // follow at the end. The closing flags alternate between true and false, so
             // exchanging two neighbours changes the expected list.
             TDBClientDashBoard().GetStatusMembersViewSQL2(d1, d2, 1, 2, 3, 4, 5, 6, 7, true, false, "x", 8, false, 9, 10,
                                                           11, true, false, true);
         },
         "TSMDashBoard", "GetStatusMembersView2", "GET",
         {s1, s2, "1", "2", "3", "4", "5", "6", "7", "True", "False", "x", "8", "False", "9", "10", "11", "True", "False",
          "True"}},
        {"DashBoard.GetClassesDashboardLigth sends nine arguments to GetClassesDashboardLight",
         [&] { TDBClientDashBoard().GetClassesDashboardLigth(d1, d2, t1, t2, 1, 2, 3, 4, 5); }, "TSMDashBoard",
         "GetClassesDashboardLight", "GET", {s1, s2, st1, st2, "1", "2", "3", "4", "5"}},
        {"DashBoard.GetDailyClassesDashboard puts aSchClasId after aClubId",
         [&] { TDBClientDashBoard().GetDailyClassesDashboard(d1, d2, t1, t2, 1, 2, 3, 44, 5, 6, 7); }, "TSMDashBoard",
         "GetDailyClassesDashboard", "GET", {s1, s2, st1, st2, "1", "2", "3", "44", "5", "6", "7"}},
        {"DashBoard.GetDailyClassesPresencesDashboardSummary sends the presence filter in order",
         [&] {
             // Four moments are followed by the numbers 1 to 11, fifteen values in all. Each
             // number equals its place after the moments, so a failing row tells directly which
             // parameter moved: a 9 found where 8 is expected means the eighth was skipped or
             // exchanged.
             TDBClientDashBoard().GetDailyClassesPresencesDashboardSummary(d1, d2, t1, t2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                                          11);
         },
         "TSMDashBoard", "GetDailyClassesPresencesDashboardSummary", "GET",
         {s1, s2, st1, st2, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {"DashBoard.GetNPSSurveyResp puts aScoreLevel after the tag filter",
         [&] { TDBClientDashBoard().GetNPSSurveyResp(d1, d2, 1, 2, 3, 4, "VIP%", 1, false, 2); }, "TSMDashBoard",
         "GetNPSSurveyResp", "GET", {s1, s2, "1", "2", "3", "4", "VIP%", "1", "False", "2"}},
        {"DashBoard.GetTaskXDashboardDetailed_V2 sends the event types as JSON",
         [&] { TDBClientDashBoard().GetTaskXDashboardDetailed_V2(1, 2, 3, d1, d2, 4, 5, 6, 7, ids, 8); }, "TSMDashBoard",
         "GetTaskXDashboardDetailed_V2", "POST", {"1", "2", "3", s1, s2, "4", "5", "6", "7", "[2]", "8"}},
    };

    // The lambdas hold references to the locals above, so the table has to be run here, before the
    // scope ends. It must not be kept in a static or returned for later use.
    ExpectWire(cases);
}

// The lookups call "Get" by name: the modality's takes two values, the
// season's one; a wrong count is refused before anything is sent.
TEST_F(DC4Wire, GetByNameTakesTheClassOwnParameterCount) {
    // Invoke is given an existing client together with the description of its class, so both
    // objects are made here and used for the accepted as well as the refused calls.
    TDBClientClassX classX;
    TDBClientSeason season;
    // The description is fetched from the same class as the client it is used with. The two have
    // to be paired correctly, since the operation is named only by the text "Get", which both
    // classes offer with different parameters.
    const auto& classXClass = TDBClientClassX::ClientClass();
    const auto& seasonClass = TDBClientSeason::ClientClass();

    // The number is written as qint32(4) to fix the type of the value handed over, as the
    // parameters are matched at run time and not by the compiler.
    EXPECT_NO_THROW(TDBClientRegistry::Invoke(classX, classXClass, "Get", {qint32(4), true}));
    EXPECT_NO_THROW(TDBClientRegistry::Invoke(season, seasonClass, "Get", {qint32(4)}));
    // An ASSERT stops the test here when a call is missing, because the next lines index the
    // recorded calls and would otherwise read past the end.
    ASSERT_EQ(Fake.Calls().size(), 2);
    // Same texts as in the table row for ClassX.Get: a call by name must put the same request on
    // the wire as the direct call.
    EXPECT_EQ(Fake.Calls()[0].Sent, (QStringList{"4", "True"}));
    EXPECT_EQ(Fake.Calls()[1].Sent, (QStringList{"4"}));

    // Drops the two accepted calls. Without this the final check would find them and fail even if
    // both refusals sent nothing.
    ClearRecords();
    // One value too few here, one too many in the next line, so the count is checked in both
    // directions: missing values are not filled in and surplus ones are not ignored.
    EXPECT_THROW(TDBClientRegistry::Invoke(classX, classXClass, "Get", {qint32(4)}), EArgumentError);
    EXPECT_THROW(TDBClientRegistry::Invoke(season, seasonClass, "Get", {qint32(4), true}), EArgumentError);
    // The exceptions alone would not prove that the refusal came early enough; the empty record
    // does.
    EXPECT_TRUE(Fake.Calls().isEmpty());
}

}  // namespace
