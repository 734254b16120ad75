// The NPS dashboard: the rules of the gauge, the levels, the bands and the
// records as tables; the tab, the answers list and the score by staff
// against the stand-in, whose figures equal the rows of the lists they
// open and the test's own recount of the stored answers; the goal saved by
// staff holding the dashboard; the survey sent once per ticked member.

// The club type before the shared test helpers that cast to it.
#include "DB.Schema.h"
#include "DashboardsTestSupport.h"

#include "DB.Client.DashBoard.h"
#include "DB.Client.Setting.h"
#include "DB.Client.SurResp.h"
#include "DB.Schema.Views.h"
#include "Dashboard.NPS.Rules.h"
#include "Frame.DashboardCenter.NPS.Lists.h"
#include "Frame.DashboardCenter.NPS.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.TagNames.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Sys.FormatSettings.h"
#include "Sys.Response.Test.h"
#include "ViewModel.DashboardCenter.NPSDetailsSurveyResp.h"
#include "ViewModel.DashboardCenter.NPSResumeByStaff.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <map>
#include <set>

namespace {

using namespace DashboardsTest;
using TNpsDetailVM = TViewModelDashboardCenterNPSDetailsSurveyResp;

// ---------------------------------------------------------------- rules

TEST(NPSRulesTable, NeedleAngleFollowsTheScaleAndStopsAtItsEnds) {
    // The needle turns linearly, angle = (NPS + 100) * 0.9: 75 gives 157.5 and -100 gives 0. The
    // 150 and -250 cases show that a score outside the scale rests at 180 or 0 instead of turning
    // further.
    const struct {
        double NPS, Angle;
    } cases[] = {{0, 90}, {-100, 0}, {100, 180}, {150, 180}, {-250, 0}, {50, 135}, {75, 157.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NPSRules::NeedleAngle(c.NPS), c.Angle) << c.NPS;
    // The arcs cover the half circle and their edges meet the needle at 0, 50 and 75.
    double edge = 0;
    // ScaleArcs holds widths, not positions, so the running sum turns them into edges: widths of
    // 90, 45, 22.5 and 22.5 degrees give 90, 135, 157.5 and 180. The exact comparison of doubles
    // holds because these values have exact binary forms.
    QList<double> edges;
    for (const NPSRules::TArc& a : NPSRules::ScaleArcs()) edges << (edge += a.Degrees);
    EXPECT_EQ(edges, (QList<double>{90, 135, 157.5, 180}));
}

TEST(NPSRulesTable, GoalTextComparesTheRoundedScoreWithTheGoal) {
    // A score equal to the goal counts as reached, and a goal of 0 is a goal like the others. The
    // text carries no number of points in this case, but it still ends in the link that opens the
    // goal's editor.
    const QString same = NPSRules::GoalText(0, 0);
    EXPECT_TRUE(same.contains(QStringLiteral("Parabéns! O seu NPS está dentro do objetivo definido.")));
    EXPECT_TRUE(same.contains(QStringLiteral("<a href=\"nps\">alterar</a>")));
    // The points are the difference of the rounded figures, 120 - 112 = 8. Rounding 112.5 half up
    // would give 113 and a text of 7 points.
    const QString below = NPSRules::GoalText(12.5, 20);  // 112 (half to even) against 120
    EXPECT_TRUE(below.contains(QStringLiteral("O seu NPS está <font color=\"#DA0034\">8 pontos abaixo</font> do objectivo definido.")));
    const QString above = NPSRules::GoalText(30, 20);
    EXPECT_TRUE(above.contains(QStringLiteral("Parabéns! O seu NPS está <font color=\"#00BDAD\"> 10 pontos acima</font> do objectivo definido.")));
    // Halves go to the even neighbour, so 12.5 falls to 12 while 13.5 rises to 14. A small
    // negative score must round to a plain "0", with no minus sign left over.
    EXPECT_EQ(NPSRules::ResultText(12.5), QStringLiteral("12"));
    EXPECT_EQ(NPSRules::ResultText(13.5), QStringLiteral("14"));
    EXPECT_EQ(NPSRules::ResultText(-0.4), QStringLiteral("0"));
}

TEST(NPSRulesTable, LevelRowsFillOnlyTheLevelsTheAnswerGives) {
    TObjectArena arena;
    auto* nps = arena.Make<TNPS>();
    // Adds one level to the answer as the server would send it. The order of the calls is the
    // order of the levels in the answer, which the rows must not depend on.
    auto level = [&](int aLevel, int aCount, double aPerc) {
        auto* l = arena.Make<TNPSScoreLevel>();
        l->SetScoreLevel(aLevel);
        l->SetScoreLevelCount(aCount);
        l->SetScoreLevelPerc(aPerc);
        nps->NPSScoreLevel().Add(l);
    };
    level(3, 12, 100);
    // Answers without a score come last here: they must not take the detractors' row.
    level(0, 4, 25);
    // The rows are fixed as 3, 2, 1 whatever the answer holds. Levels 2 and 1 are absent here, so
    // they must show zeros, and the 4 answers of level 0 must appear in no row.
    const QList<NPSRules::TLevelRow> rows = NPSRules::LevelRows(nps);
    ASSERT_EQ(rows.size(), 3);
    // The href is the level's number. The tab receives it when the link is clicked and opens the
    // answers of that level.
    EXPECT_EQ(rows[0].CountLink, QStringLiteral("<a href=\"3\">12 Promotores</a>"));
    EXPECT_EQ(rows[0].PercentText, QStringLiteral("100,00% "));
    EXPECT_EQ(rows[1].CountLink, QStringLiteral("<a href=\"2\">0 Passivos</a>"));
    EXPECT_EQ(rows[2].CountLink, QStringLiteral("<a href=\"1\">0 Detratores</a>"));
    EXPECT_EQ(rows[2].PercentText, QStringLiteral("0,00% "));
    // A null answer still gives its rows, with counts of 0, so a caller may index them before
    // anything has been read.
    EXPECT_EQ(NPSRules::LevelRows(nullptr)[0].Count, 0);
}

TEST(NPSRulesTable, StaffBandsAreHalfOpenOnTheUnroundedScore) {
    const struct {
        double NPS;
        const char* Text;
    } cases[] = {
        {100, "<b><font color=\"#00BDAD\">+100,00  </font></b>"}, {74, "<b><font color=\"#00BDAD\">+74,00  </font></b>"},
        {74.5, "<b><font color=\"#00BDAD\">+74,00  </font></b>"}, {50, "<b><font color=\"#00BDAD\">+50,00  </font></b>"},
        {49.5, "<b><font color=\"#FFC300\">+50,00  </font></b>"}, {49, "<b><font color=\"#FFC300\">+49,00  </font></b>"},
        {0, "<b><font color=\"#FFC300\">0,00  </font></b>"},      {-5, "<b><font color=\"#DA0034\">-5,00  </font></b>"},
        {100.5, "<b><font color=\"#DA0034\">100,00  </font></b>"}, {62.5, "<b><font color=\"#00BDAD\">+62,00  </font></b>"},
        {63.5, "<b><font color=\"#00BDAD\">+64,00  </font></b>"},
    };
    // The colour comes from the raw score and the figure from the rounded one. So 49.5 shows
    // +50,00 in the yellow of the band below 50, while 50 shows the same figure in green. Halves
    // round to even here too: 62.5 shows 62 and 63.5 shows 64. The plus sign is written for the
    // bands above zero; 0 has none and -5 brings its own sign.
    for (const auto& c : cases) EXPECT_EQ(NPSRules::ScoreDesc(c.NPS), QString::fromUtf8(c.Text)) << c.NPS;
    // The row of answers whose member has nobody assigned comes with no name, and this caption
    // stands in for it.
    EXPECT_EQ(NPSRules::StaffName(QString()), QStringLiteral("Sem Colaborador"));
}

TEST(NPSRulesTable, LatestAnswerCells) {
    TNPSSurveyRespLigth r;
    r.SetCustomCod(QStringLiteral("NPS007"));
    r.SetName(QStringLiteral("Ana Maria Sousa"));
    r.SetSubmitted(TDateTime::EncodeDateTime(2026, 1, 3, 9, 0));
    r.SetScoreLevel(3);
    r.SetScore(9);
    // The date is written day first and without its time: 3 January at 9:00 becomes 03-01-2026.
    EXPECT_TRUE(NPSRules::LatestInfo(r).contains(QStringLiteral("<i>@03-01-2026: </i><i> ...  </i>")));
    // The name is cut to its first and last words, so "Ana Maria Sousa" becomes "Ana Sousa".
    EXPECT_TRUE(NPSRules::LatestInfo(r).contains(QStringLiteral("<b>NPS007 - Ana Sousa  </b>")));
    EXPECT_EQ(NPSRules::LatestScore(r), QStringLiteral("<b><font color=\"#00BDAD\">9  </font></b>"));
    EXPECT_TRUE(NPSRules::LatestLevel(r).contains(QStringLiteral("npsPromoters")));
    // The score of 9 is still set, so this shows that the level decides: at level 0 both the
    // picture and the score stay empty.
    r.SetScoreLevel(0);
    EXPECT_TRUE(NPSRules::LatestLevel(r).isEmpty());
    EXPECT_TRUE(NPSRules::LatestScore(r).isEmpty());
}

TEST(NPSRulesTable, RecordsOfTheFigures) {
    // The start time, 15:00, is later than the end time, 8:00, on the same day. The record must
    // drop both times, or this one-day period would be upside down and match nothing.
    const TFrameFilterParams tab = NPSRules::TabRecord(TDateTime::EncodeDateTime(2026, 1, 7, 15, 0), TDateTime::EncodeDateTime(2026, 1, 7, 8, 0),
                                                       -9999999, QStringLiteral("Todos"), QStringLiteral("#OURO;"), true);
    EXPECT_EQ(tab.StartDate, TDateTime::EncodeDateTime(2026, 1, 7, 0, 0));
    // The end is the day's last millisecond, 23:59:59.999, so a comparison with <= takes in the
    // whole last day without touching the next one.
    EXPECT_EQ(tab.EndDate, TDateTime::EncodeDateTime(2026, 1, 7, 0, 0).AddMs(TDateTime::MsPerDay - 1));
    EXPECT_EQ(tab.TagOperator, 1);
    EXPECT_EQ(tab.SaleManId, -9999999);
    const TFrameFilterParams detractors = NPSRules::LevelRecord(tab, 1);
    EXPECT_EQ(detractors.GroupColumnsDashboardNPSDetailId, 4);
    EXPECT_EQ(detractors.NPSLevelId, 1);
    EXPECT_EQ(detractors.NPSLevelDesc, QStringLiteral("Detratores"));
    EXPECT_EQ(NPSRules::LevelRecord(tab, -9999999).NPSLevelDesc, QStringLiteral("Todos"));
    const struct {
        int Kind, Group;
    } kinds[] = {{4, 1}, {5, 3}, {6, 2}, {7, 0}};
    // Kinds and groupings are numbered in different orders, so one can't be worked out from the
    // other by an offset: kind 5 goes to grouping 3 but kind 6 to grouping 2. Kind 7 has no
    // grouping of its own and gives 0, the flat list.
    for (const auto& k : kinds) {
        const TFrameFilterParams d = NPSRules::DetailedRecord(tab, k.Kind);
        EXPECT_EQ(d.GroupColumnsDashboardNPSDetailId, k.Group) << k.Kind;
        EXPECT_EQ(d.EntityTypeEnum, k.Kind);
        EXPECT_EQ(d.EntityName, QStringLiteral("Todos"));
    }
    EXPECT_EQ(NPSRules::ResumeRecord(tab, 5).EntityTypeEnum, 5);
    // "Resumo NPS": a trainer's row hands over the last load's record whole.
    TNPSStaff trainer;
    trainer.SetEntityId(41);
    trainer.SetName(QStringLiteral("Rita Professora"));
    // The row's person goes into the field of the kind asked for: kind 5 fills TrainerId and
    // TrainerName. The salesman and the nutritionist must stay at -9999999, or the list would be
    // narrowed by a second person as well.
    const TFrameFilterParams answers = NPSRules::StaffAnswersRecord(tab, 5, trainer);
    EXPECT_EQ(answers.TrainerId, 41);
    EXPECT_EQ(answers.TrainerName, QStringLiteral("Rita Professora"));
    EXPECT_EQ(answers.SaleManId, -9999999);
    EXPECT_EQ(answers.NutrioId, -9999999);
    EXPECT_EQ(answers.GroupColumnsDashboardNPSDetailId, 0);
    EXPECT_EQ(answers.EndDate, tab.EndDate);
    EXPECT_EQ(answers.TagNames, tab.TagNames);
    EXPECT_EQ(answers.ClubId, tab.ClubId);
    // A message of blanks counts as no message, so the user gets the general error text instead of
    // an empty popup.
    EXPECT_EQ(NPSRules::SaveMessage(QStringLiteral("  ")), QStringLiteral("Ocorreu um erro na gravação!"));
}

TEST(NPSRulesTable, DefaultPeriodIsTwelveMonthsClampedToTheMonth) {
    // 2023 has no 29 February, so going back twelve months lands on the 28th and not on 1 March.
    EXPECT_EQ(TViewModelDashboardCenterNPS::DefaultStart(QDate(2024, 2, 29)), QDate(2023, 2, 28));
    EXPECT_EQ(TViewModelDashboardCenterNPS::DefaultStart(QDate(2026, 1, 7)), QDate(2025, 1, 7));
}

// ---------------------------------------------------------------- the answers list's rules

struct TNpsAnswerSpec {
    // The tests fill this struct by position inside braces, so the order of the fields matters.
    // The fields with defaults come last, which lets a case leave out whatever its sorting does
    // not look at.
    int Id, Member;
    const char* Code;
    TDateTime Submitted;
    const char* Saleman = "";
    int Level = 3;
    bool Selected = false;
};

// Builds answers in memory, without a server, and reads an order back as a list of codes. A failed
// sort then shows at once which rows changed places.
class NPSAnswersRules : public ::testing::Test {
protected:
    QList<TDBObject*> Rows(const QList<TNpsAnswerSpec>& aSpecs) {
        QList<TDBObject*> rows;
        for (const TNpsAnswerSpec& s : aSpecs) {
            // The list holds bare pointers and the arena holds the objects. Sorting moves only the
            // pointers, and nothing here deletes them.
            auto* r = FArena.Make<TNPSSurveyResp>();
            r->SetId(s.Id);
            r->SetEntityId(s.Member);
            r->SetCustomCod(QString::fromUtf8(s.Code));
            r->SetSubmitted(s.Submitted);
            r->SetSalemanName(QString::fromUtf8(s.Saleman));
            r->SetScoreLevel(s.Level);
            r->SetIsSelected(s.Selected);
            rows << r;
        }
        return rows;
    }
    // The cast is unchecked, so it holds only for lists made by Rows, whose objects have this one
    // type.
    static QStringList Codes(const QList<TDBObject*>& aRows) {
        QStringList out;
        for (const TDBObject* o : aRows) out << static_cast<const TNPSSurveyResp*>(o)->CustomCod();
        return out;
    }
    TObjectArena FArena;
};

TEST_F(NPSAnswersRules, OrderOfEachGrouping) {
    const TDateTime day = TDateTime::EncodeDateTime(2026, 1, 5, 9, 0);
    QList<TDBObject*> rows = Rows({{1, 1, "B2", day.AddHours(1)}, {2, 2, "a1", day.AddHours(3)}, {3, 3, "C3", day.AddDays(-1)}});
    // C3 is from the day before and comes first. Then a1 of 12:00 stands ahead of B2 of 10:00, so
    // the order is not simply ascending by time, nor by code with capitals first: either would put
    // B2 ahead of a1.
    EXPECT_TRUE(TNpsDetailVM::SortByColumn(rows, QStringLiteral("NoGroup")));
    EXPECT_EQ(Codes(rows), (QStringList{QStringLiteral("C3"), QStringLiteral("a1"), QStringLiteral("B2")}));
    // Accents and case do not part two salesmen; no salesman comes first.
    rows = Rows({{1, 1, "X1", day.AddHours(2), "Álvaro"}, {2, 2, "X2", day.AddHours(1), "alvaro"}, {3, 3, "X3", day.AddHours(5), ""}});
    EXPECT_TRUE(TNpsDetailVM::SortByColumn(rows, QStringLiteral("SalemanNameGroup")));
    // X1 and X2 have the same salesman once accents and case are ignored, so the time decides: X2
    // at 10:00 goes ahead of X1 at 11:00. X3 has the latest time and still leads, because the
    // empty name is compared first.
    EXPECT_EQ(Codes(rows), (QStringList{QStringLiteral("X3"), QStringLiteral("X2"), QStringLiteral("X1")}));
    rows = Rows({{1, 1, "L3", day, "", 3}, {2, 2, "L0", day, "", 0}, {3, 3, "L1", day, "", 1}});
    EXPECT_TRUE(TNpsDetailVM::SortByColumn(rows, QStringLiteral("NPSLevelGroup")));
    // The levels rise from 0, so answers without a score form the first group.
    EXPECT_EQ(Codes(rows), (QStringList{QStringLiteral("L0"), QStringLiteral("L1"), QStringLiteral("L3")}));
    // An unknown column is reported by the return value and does not raise an error.
    EXPECT_FALSE(TNpsDetailVM::SortByColumn(rows, QStringLiteral("Other")));
}

TEST_F(NPSAnswersRules, CellsCommentsAndCaptions) {
    EXPECT_EQ(TNpsDetailVM::WrapComment(QString(200, QLatin1Char('a'))), QString(200, QLatin1Char('a')));
    const QString wrapped = TNpsDetailVM::WrapComment(QString(401, QLatin1Char('b')));
    // Breaks fall after each 200 characters: 401 letters give lines of 200, 200 and 1, hence two
    // breaks, the first at index 200. A text of exactly 200 gets none, so no empty line trails it.
    EXPECT_EQ(wrapped.count(QStringLiteral("\r\n")), 2);
    EXPECT_EQ(wrapped.indexOf(QStringLiteral("\r\n")), 200);
    TNPSSurveyResp r;
    r.SetId(15);
    r.SetEntityId(27);
    r.SetCustomCod(QStringLiteral("NPS001"));
    r.SetMemberStatusId(2);
    const QString link = TNpsDetailVM::CodeLink(r);
    // The link carries both ids, the answer's before the underscore and the member's after it. An
    // answer alone can't open a member, which is why a link without the underscore reads back as
    // 0.
    EXPECT_TRUE(link.startsWith(QStringLiteral("<a href=\"15_27\">")));
    EXPECT_EQ(TNpsDetailVM::MemberOfLink(QStringLiteral("15_27")), 27);
    EXPECT_EQ(TNpsDetailVM::MemberOfLink(QStringLiteral("15")), 0);
    // Dates of 0 and the states without a picture stay empty.
    for (int field : {5, 15, 18}) EXPECT_EQ(TNpsDetailVM::Cell(r, field).toString(), QString()) << field;
    EXPECT_EQ(TNpsDetailVM::Cell(r, 17).toString(), QString());
    r.SetMemberStatusId(99);
    EXPECT_EQ(TNpsDetailVM::Cell(r, 17).toString(), QString());
    // Status 1 does have a picture, which shows that column 17 works and that the empty cells
    // above come from their states.
    r.SetMemberStatusId(1);
    EXPECT_TRUE(TNpsDetailVM::Cell(r, 17).toString().contains(QStringLiteral("mstPaid")));
    r.SetGenderId(1);
    EXPECT_EQ(TNpsDetailVM::Cell(r, 7).toString(), TNpsDetailVM::GenderName(1));
    EXPECT_EQ(TNpsDetailVM::GenderName(-1), QString());
    // The server's own text wins when there is one. Without it, the success flag chooses between
    // the two standard texts.
    EXPECT_EQ(TNpsDetailVM::SendAnswerText(true, QString()), QStringLiteral("NPS enviado."));
    EXPECT_EQ(TNpsDetailVM::SendAnswerText(true, QStringLiteral("Feito.")), QStringLiteral("Feito."));
    EXPECT_EQ(TNpsDetailVM::SendAnswerText(false, QString()), QStringLiteral("Ocorreu um erro na gravação!"));

    TNpsDetailVM vm;
    // The caption is derived from the level's number, and the text handed in is ignored for a
    // known level: 3 shows "Promotores" and not "qualquer".
    vm.SetNPSLevel(3, QStringLiteral("qualquer"));
    EXPECT_EQ(vm.BindingText(TNpsDetailVM::NPSLevel), QStringLiteral("Promotores"));
    // Kind 5 puts "(P) " in front of the name, which tells a trainer from other staff in the same
    // picker. With the kind left open at -9999997, the name stands alone.
    vm.SetEntityViewFilterFromRecord(41, 5, QStringLiteral("Rita"));
    EXPECT_EQ(vm.BindingText(TNpsDetailVM::Staff), QStringLiteral("(P) Rita"));
    vm.SetEntityViewFilterFromRecord(-9999997, -9999997, QStringLiteral("Todos"));
    EXPECT_EQ(vm.BindingText(TNpsDetailVM::Staff), QStringLiteral("Todos"));
    // The tester runs its checks on the model as soon as it is built, here before any load, and
    // Fatal ends the process at the first broken rule instead of just logging it.
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
}

// ---------------------------------------------------------------- against the stand-in

struct TNpsStored {
    // One stored answer as read straight from the tables. A staff id of 0 means that the member
    // has nobody of that kind, the same id under which the server reports those answers.
    qint64 Id = 0, Member = 0, Saleman = 0, Trainer = 0, Nutrio = 0;
    // -1 marks an answer without a score. It can't be 0, because 0 is a real score and counts as a
    // detractor.
    int Score = -1;
    // Submitted stays zero for a survey not yet answered, while At has a time in either case and
    // decides whether the answer falls in the period.
    TDateTime At, Submitted;
    QString Tags;
};

// Compares three views of the same data: the figures the client reads, the lists they open, and a
// recount made here from the stored rows. The recount shares no code with the server's figures, so
// an error in them can't hide in both.
class NPSDashboardStandIn : public TDashboardsStandIn {
protected:
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        // The period must match the one the tab picks on first show, twelve months back to the end
        // of today. It is built from the test clock, so that it stays in step with the seeded
        // answers.
        FYearStart = TDateTime::FromDate(TestNow().Date().addMonths(-12));
        FYearEnd = TDateTime::FromDate(TestNow().Date()).AddMs(TDateTime::MsPerDay - 1);
        // Opening a list is replaced by noting the record it would get. The tests then check the
        // record and, where needed, open the list with it themselves. This has to be in place
        // before OpenTab hands the host to the screen.
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        callbacks->ShowNPSDetail = [this](const TFrameFilterParams& p) { FDetails << p; };
        callbacks->ShowNPSResume = [this](const TFrameFilterParams& p) { FResumes << p; };
        FHost.DashboardCenter = callbacks;
        FHost.FrameShortcut = [this](TDBObject* aObject) {
            if (auto* m = dynamic_cast<TMemberView*>(aObject)) FOpenedMembers << m->Id();
        };
    }
    void TearDown() override {
        // The screen goes first, while the server it talks to and the fixture its callbacks point
        // to are both still there.
        FCentre.reset();
        TDashboardsStandIn::TearDown();
    }
    static qint64 Company() { return TSysVarSettingsVantor::GetInstance().CompanyId(); }
    // Every stored answer of the company's members, as the store keeps it.
    static QList<TNpsStored> Stored() {
        QList<TNpsStored> out;
        // The lambda fills `out` by reference, so the list is complete only because the work on
        // the server has ended by the time it is returned.
        RunOnServer([&](TVantorService& s) {
            s.Store().Begin(false);
            // Members without a customer row or without staff must not drop out, hence the LEFT
            // JOINs and the COALESCE to 0. Members whose entity has no club are counted along with
            // those of the company's clubs.
            TServerStore::TQuery q(s.Store(),
                                   QStringLiteral("SELECT a.\"Id\", a.\"MemberId\", a.\"Score\", a.\"Submitted\", a.\"Created\", COALESCE(cu.\"SaleManId\", 0), "
                                                  "COALESCE(m.\"TrainerId\", 0), COALESCE(m.\"NutrioId\", 0), COALESCE(e.\"TagNames\", '') "
                                                  "FROM \"SurResp\" a JOIN \"Member\" m ON m.\"Id\" = a.\"MemberId\" JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                                  "LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" LEFT JOIN \"Club\" c ON c.\"Id\" = e.\"ClubId\" "
                                                  "WHERE e.\"ClubId\" IS NULL OR c.\"CompanyId\" = ?"),
                                   {Company()});
            while (q.Next()) {
                TNpsStored a;
                a.Id = q.Int(0);
                a.Member = q.Int(1);
                a.Score = q.IsNull(2) ? -1 : int(q.Int(2));
                a.Submitted = q.IsNull(3) ? TDateTime() : TDateTime::FromMs(q.Int(3));
                // An unanswered survey has no submission time, so it takes its place in the period
                // by the time it was created.
                a.At = q.IsNull(3) ? TDateTime::FromMs(q.Int(4)) : a.Submitted;
                a.Saleman = q.Int(5);
                a.Trainer = q.Int(6);
                a.Nutrio = q.Int(7);
                a.Tags = q.Value(8).toString();
                out << a;
            }
            s.Store().Commit();
        });
        return out;
    }
    // Reads the store anew on each call, so a recount made after a test has sent surveys includes
    // them. Both ends of the period are included.
    QList<TNpsStored> InYear() const {
        QList<TNpsStored> out;
        for (const TNpsStored& a : Stored())
            if (a.At >= FYearStart && a.At <= FYearEnd) out << a;
        return out;
    }
    // The usual NPS split: 0 to 6 are detractors (1), 7 and 8 passives (2), 9 and 10 promoters
    // (3). The test for a negative score must come first, or unanswered surveys would count as
    // detractors.
    static int LevelOf(int aScore) { return aScore < 0 ? 0 : aScore <= 6 ? 1 : aScore <= 8 ? 2 : 3; }
    // The share of promoters minus the share of detractors, in points from -100 to 100. Scores 10,
    // 9, 7 and 3 give (2 - 1) * 100 / 4 = 25. Unscored answers are left out of the divisor too,
    // and with nothing scored the result is 0 instead of a division by zero.
    static double ScoreOf(const QList<int>& aScores) {
        int det = 0, pro = 0, all = 0;
        for (int s : aScores) {
            if (s < 0) continue;
            ++all;
            det += LevelOf(s) == 1;
            pro += LevelOf(s) == 3;
        }
        return all ? (pro - det) * 100.0 / all : 0.0;
    }
    // Asks for the answers list through the client. The defaults narrow nothing within the company
    // and the year, so each call names just the filter it is about.
    TDBOwnedList<TNPSSurveyResp> Answers(int aStaff = -9999999, int aKind = -9999997, int aLevel = -9999999, const QString& aTags = QString()) {
        return FClient.GetNPSSurveyResp(FYearStart, FYearEnd, qint32(Company()), -9999999, aStaff, aKind, aTags, 1, false, aLevel);
    }
    // Opens the dashboard on its NPS tab and returns once the first load has ended. The returned
    // tab belongs to FCentre, so it is valid until the next OpenTab or the end of the test.
    TFrameDashboardCenterNPS* OpenTab() {
        TFrameFilterParams p;
        p.TabIndex = int(TTabsDashboardCenter::tdNPS);
        TScreenArgs args;
        args.SetParams(p);
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDashboardCenter"));
        // ASSERT_TRUE can't be used in a function that returns a value, so the check is followed
        // by a plain return of null. The callers assert on the pointer.
        EXPECT_TRUE(entry);
        if (!entry) return nullptr;
        FCentre.reset(dynamic_cast<TFrameDashboardCenter*>(entry->Make(FHost, args)));
        FCentre->resize(1366, 900);
        FCentre->show();
        auto* tab = qobject_cast<TFrameDashboardCenterNPS*>(FCentre->TabFrame(TTabsDashboardCenter::tdNPS));
        EXPECT_NE(tab, nullptr);
        if (tab) {
            EXPECT_TRUE(WaitUntil([tab] { return !tab->IsLoadingData(); }, 60000));
        }
        return tab;
    }
    template <typename T>
    T* OpenList(const char* aScreen, const TFrameFilterParams& aParams) {
        TScreenArgs args;
        args.SetParams(aParams);
        T* f = OpenScreen<T>(aScreen, FHost, args, QSize(1366, 768));
        if (f) {
            // Both conditions are needed: before the screen has started nothing is loading yet,
            // and the wait could end with the list still empty.
            EXPECT_TRUE(WaitUntil([f] { return f->IsStarted() && !f->ListViewModel()->IsLoading(); }, 60000));
        }
        return f;
    }
    // Every setting a session may not change unless it manages.
    static TDBClientSetting& Settings() {
        static TDBClientSetting client;
        return client;
    }

    TDateTime FYearStart, FYearEnd;
    TDBClientDashBoard FClient;
    TScreenHost FHost;
    // What the screen asked to open, in order. The tests check the size before the last entry, so
    // a click that opens nothing, or opens twice, is noticed.
    QList<TFrameFilterParams> FDetails, FResumes;
    QList<qint64> FOpenedMembers;
    std::unique_ptr<TFrameDashboardCenter> FCentre;
};

TEST_F(NPSDashboardStandIn, FiguresEqualTheListsRowsAndTheRecount) {
    const QList<TNpsStored> year = InYear();
    // With few or no answers the comparisons below could agree on zeros and prove nothing, so the
    // test stops here without a proper seed.
    ASSERT_GT(year.size(), 100) << "the seed's year of answers";
    QList<int> scores;
    int levels[4] = {};
    for (const TNpsStored& a : year) {
        scores << a.Score;
        ++levels[LevelOf(a.Score)];
    }
    for (int l = 0; l < 4; ++l) EXPECT_GT(levels[l], 0) << "every level in the seed: " << l;

    TDBOwned<TNPS> nps = FClient.GetNPSScore(FYearStart, FYearEnd, qint32(Company()), -9999999, QString(), 1, false);
    ASSERT_TRUE(nps);
    // Both sides are quotients in floating point and may be worked out in a different order, hence
    // a tolerance in place of equality.
    EXPECT_NEAR(nps->NPS(), ScoreOf(scores), 1e-9);
    EXPECT_EQ(nps->NPSGoal(), 50.0);
    int sum = 0;
    for (const TNPSScoreLevel* l : nps->NPSScoreLevel()) {
        EXPECT_EQ(l->ScoreLevelCount(), levels[l->ScoreLevel()]) << l->ScoreLevel();
        // Each level's count is the answers list of that level.
        EXPECT_EQ(int(Answers(-9999999, -9999997, l->ScoreLevel())->Count()), l->ScoreLevelCount()) << l->ScoreLevel();
        sum += l->ScoreLevelCount();
    }
    TDBOwnedList<TNPSSurveyResp> all = Answers();
    // The loop sees only the levels the server sent. Comparing their sum with the whole list
    // reveals a level it left out.
    EXPECT_EQ(sum, int(all->Count()));

    // Each staff member's score is the recount of the answers of the members they follow.
    for (int kind : {4, 5, 6}) {
        std::map<qint64, QList<int>> byStaff;
        // Groups the scores by the person the member is assigned to: 4 the salesman, 5 the
        // trainer, 6 the nutritionist. Unscored answers go in as -1: ScoreOf passes over them, but
        // the size of the group still counts them, as the list does.
        for (const TNpsStored& a : year) byStaff[kind == 4 ? a.Saleman : kind == 5 ? a.Trainer : a.Nutrio] << a.Score;
        TDBOwnedList<TNPSStaff> staff = FClient.GetNPSStaffScore(FYearStart, FYearEnd, qint32(Company()), -9999999, QString(), 1, false, kind);
        ASSERT_TRUE(staff);
        EXPECT_GE(int(staff->Count()), 3);
        for (const TNPSStaff* s : *staff) {
            // A person missing from the map gets an empty group from operator[], which gives a
            // score of 0 and a size of 0, so staff without answers are checked as well.
            EXPECT_NEAR(s->NPS(), ScoreOf(byStaff[s->EntityId()]), 1e-9) << kind << " " << s->EntityId();
            // Its answers list has that person's answers (0: those without).
            EXPECT_EQ(int(Answers(s->EntityId(), kind)->Count()), int(byStaff[s->EntityId()].size())) << kind << " " << s->EntityId();
        }
        TDBOwnedList<TNPSStaff> top = FClient.GetNPSTopStaffScore(FYearStart, FYearEnd, qint32(Company()), -9999999, QString(), 1, false, kind);
        EXPECT_LE(int(top->Count()), 10);
        // The best scores come first. Equal neighbours are allowed, so the order among ties is
        // left open.
        for (int i = 1; i < int(top->Count()); ++i) EXPECT_GE(top->At(i - 1)->NPS(), top->At(i)->NPS());
    }

    // The latest answers are the list's newest answered rows.
    TDBOwnedList<TNPSSurveyRespLigth> latest = FClient.GetNPSTopSurveyRespLight(FYearStart, FYearEnd, qint32(Company()), -9999999, QString(), 1, false);
    // These pointers lead into the rows of `all`, which has to stay alive until the comparison is
    // over.
    QList<const TNPSSurveyResp*> answered;
    for (const TNPSSurveyResp* r : *all)
        if (!r->Submitted().IsZero()) answered << r;
    // Newest first, and the higher id first when two times are equal. Without the second key the
    // comparison position by position would hang on the order in which the rows happened to
    // arrive.
    std::stable_sort(answered.begin(), answered.end(), [](auto* a, auto* b) { return a->Submitted() != b->Submitted() ? a->Submitted() > b->Submitted() : a->Id() > b->Id(); });
    // Asserted and not just expected, because the loop below indexes 20 rows.
    ASSERT_EQ(int(latest->Count()), 20);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(latest->At(i)->Id(), answered[i]->Id()) << i;

    // The tags filter the figures and the list alike.
    TDBOwned<TNPS> tagged = FClient.GetNPSScore(FYearStart, FYearEnd, qint32(Company()), -9999999, QStringLiteral("#OURO;"), 1, false);
    int taggedSum = 0;
    for (const TNPSScoreLevel* l : tagged->NPSScoreLevel()) taggedSum += l->ScoreLevelCount();
    EXPECT_EQ(taggedSum, int(Answers(-9999999, -9999997, -9999999, QStringLiteral("#OURO;"))->Count()));
    // Equal sums would also come from a filter that both sides ignore. A smaller one shows that
    // the tag really narrows the answers.
    EXPECT_LT(taggedSum, sum);
    EXPECT_LT(tagged->NPS(), 50.0) << "the tagged members answer below the goal";
}

TEST_F(NPSDashboardStandIn, GoalSavedByStaffHoldingTheDashboardOnly) {
    const QVariant role = Scalar(QStringLiteral("SELECT \"UserRole\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()});
    const QVariant denied = Scalar(QStringLiteral("SELECT \"DeniedRolesUI\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()});
    const QVariant goal = Scalar(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeySection\" = 'SrcAPI' AND \"KeyField\" = 'NPSGoal'"));
    // The user becomes a plain salesman who is still allowed the dashboard: the denied list names
    // 9999. The last step of the test puts 996 there instead, which takes the dashboard away.
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"UserRole\" = 'saleman', \"DeniedRolesUI\" = '#9999;' WHERE \"UserEmail\" = ?"), {Login()});
    // The values were read before the update, and the guard puts them back even when a failed
    // ASSERT leaves the test early.
    auto restore = qScopeGuard([&] {
        Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"UserRole\" = ?, \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"), {role, denied, Login()});
        Exec(QStringLiteral("UPDATE main.\"Setting\" SET \"KeyValue\" = ? WHERE \"KeySection\" = 'SrcAPI' AND \"KeyField\" = 'NPSGoal'"), {goal});
    });

    TViewModelDashboardCenterNPS vm;
    // Decimals are cut off towards zero, not rounded: -12.7 is stored as -12, where rounding down
    // would give -13, and 73.9 as 73.
    const QList<std::pair<double, QString>> cases{{-12.7, QStringLiteral("-12")}, {0, QStringLiteral("0")}, {73.9, QStringLiteral("73")}};
    for (const auto& [value, stored] : cases) {
        bool done = false, ok = false;
        vm.SaveNPSGoal(value, [&](bool aSuccess, const QString&) { done = true; ok = aSuccess; });
        // The save answers through its callback, so the table is read only after that has come.
        ASSERT_TRUE(WaitUntil([&] { return done; }, 30000));
        EXPECT_TRUE(ok) << value;
        EXPECT_EQ(Scalar(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeySection\" = 'SrcAPI' AND \"KeyField\" = 'NPSGoal'")).toString(),
                  stored);
    }
    // The gauge's text follows the goal read with the score.
    TDBOwned<TNPS> nps = FClient.GetNPSScore(FYearStart, FYearEnd, qint32(Company()), -9999999, QString(), 1, false);
    // This is the last value saved in the loop above, so the order of the cases matters here.
    EXPECT_EQ(nps->NPSGoal(), 73.0);

    // Out of range: refused with its reason, nothing stored.
    TSetting wild;
    wild.SetKeySection(QStringLiteral("SrcAPI"));
    wild.SetKeyField(QStringLiteral("NPSGoal"));
    wild.SetKeyValue(QStringLiteral("150"));
    auto refused = Settings().SaveUpdate(&wild);
    ASSERT_TRUE(refused);
    // A bad value comes back as an answer with its reason. A missing right, further down, arrives
    // as an exception instead.
    EXPECT_FALSE(refused->Success());
    EXPECT_EQ(refused->MessageX(), QStringLiteral("O objetivo NPS tem de ser um número inteiro entre -100 e 100."));

    // Any other setting stays the manager's.
    auto list = Settings().GetAll(QString());
    ASSERT_TRUE(list);
    TSetting* other = nullptr;
    for (TSetting* st : *list)
        if (st->KeyField() != QLatin1String("NPSGoal")) other = st;
    ASSERT_TRUE(other);
    // The row goes back exactly as it was read, so its content can't be the cause: the refusal is
    // about who may save it.
    EXPECT_THROW(Settings().SaveUpdate(other), std::exception);

    // Without the dashboard's permission the goal is refused too.
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#996;' WHERE \"UserEmail\" = ?"), {Login()});
    // 10 lies within the range, so nothing but the missing permission can refuse it.
    wild.SetKeyValue(QStringLiteral("10"));
    EXPECT_THROW(Settings().SaveUpdate(&wild), std::exception);
}

TEST_F(NPSDashboardStandIn, MissingGoalIsMadeByTheSave) {
    const QVariant goal = Scalar(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeySection\" = 'SrcAPI' AND \"KeyField\" = 'NPSGoal'"));
    Exec(QStringLiteral("DELETE FROM main.\"Setting\" WHERE \"KeySection\" = 'SrcAPI' AND \"KeyField\" = 'NPSGoal'"));
    // The guard updates and does not insert: it counts on the save below having made the row
    // again.
    auto restore = qScopeGuard([&] {
        Exec(QStringLiteral("UPDATE main.\"Setting\" SET \"KeyValue\" = ? WHERE \"KeySection\" = 'SrcAPI' AND \"KeyField\" = 'NPSGoal'"), {goal});
    });
    // A goal that is not stored reads as 0 and does not make the score fail.
    EXPECT_EQ(FClient.GetNPSScore(FYearStart, FYearEnd, qint32(Company()), -9999999, QString(), 1, false)->NPSGoal(), 0.0);
    TViewModelDashboardCenterNPS vm;
    bool done = false, ok = false;
    vm.SaveNPSGoal(-12, [&](bool aSuccess, const QString&) { done = true; ok = aSuccess; });
    ASSERT_TRUE(WaitUntil([&] { return done; }, 30000));
    EXPECT_TRUE(ok);
    // Counts rows instead of reading one value, so a row made twice would be noticed.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Setting\" WHERE \"KeySection\" = 'SrcAPI' AND \"KeyField\" = 'NPSGoal' AND \"KeyValue\" = '-12'")).toInt(), 1);
}

TEST_F(NPSDashboardStandIn, TabLoadsItsPanelsAndOpensTheAnswers) {
    TFrameDashboardCenterNPS* tab = OpenTab();
    ASSERT_TRUE(tab);
    // First show: the last twelve months, the session's club, including tags, no tags.
    EXPECT_EQ(tab->StartDate()->date(), QDate(2025, 1, 7));
    EXPECT_EQ(tab->EndDate()->date(), QDate(2026, 1, 7));
    // The first load takes the club of the session, while the recounts elsewhere cover the whole
    // company.
    EXPECT_EQ(tab->FilterParams().ClubId, int(TSysVarSettingsVantor::GetInstance().ClubId()));
    EXPECT_EQ(tab->TagModePicker()->text(), QStringLiteral("Incluir as etiquetas"));
    EXPECT_EQ(tab->FilterParams().EndDate, TDateTime::FromDate(QDate(2026, 1, 7)).AddMs(TDateTime::MsPerDay - 1));
    // "..." is the text that stands there until a score has been read, so its absence shows that
    // the load reached the gauge.
    EXPECT_FALSE(tab->GraphGoal()->lblGoal()->text().contains(QStringLiteral("...")));
    EXPECT_GT(tab->TopByStaff()->Grid()->GridModel()->RowCount(), 0);
    EXPECT_EQ(tab->TopSurveyResp()->Grid()->GridModel()->RowCount(), 20);

    // An inverted period is refused; the same day loads that whole day.
    tab->StartDate()->setDate(QDate(2026, 1, 8));
    tab->findChild<QPushButton*>(QStringLiteral("btnRefresh"))->click();
    EXPECT_EQ(PopupText(*tab, TPopup::Info), QStringLiteral("O período selecionado não é válido."));
    tab->AutoHideDialog();

    // "Todos" and the choice of a kind: only the staff panel reloads.
    tab->StartDate()->setDate(QDate(2025, 1, 7));
    tab->SetClub(-9999999, QStringLiteral("Todos"));
    tab->btnSearchClick();
    ASSERT_TRUE(WaitUntil([tab] { return !tab->IsLoadingData(); }, 60000));
    EXPECT_EQ(tab->FilterParams().ClubId, -9999999);
    // Taken after the search has settled, so a later change could only come from choosing the
    // kind. The number staying the same shows that the score was not read again.
    const int loads = tab->ScoreLoads();
    tab->TopByStaff()->ChooseEntityType(5);
    ASSERT_TRUE(WaitUntil([tab] { return !tab->IsLoadingData(); }, 60000));
    EXPECT_EQ(tab->ScoreLoads(), loads);
    tab->TopByStaff()->lbiDetailClick();
    ASSERT_EQ(FDetails.size(), 1);
    EXPECT_EQ(FDetails.last().GroupColumnsDashboardNPSDetailId, 3);
    tab->TopByStaff()->lbiResumeClick();
    ASSERT_EQ(FResumes.size(), 1);
    EXPECT_EQ(FResumes.last().EntityTypeEnum, 5);

    // The promoters' count opens the answers of that level, grouped by level.
    QLabel* promoters = tab->ScoreLevel()->CountLink(0);
    // The label holds the whole link, such as <a href="3">12 Promotores</a>. Taking what follows
    // the first ">" and then its first word leaves 12.
    const int count = promoters->text().section(QLatin1Char('>'), 1).section(QLatin1Char(' '), 0, 0).toInt();
    EXPECT_GT(count, 0);
    // Sends the href by hand, as a click on the link would.
    emit promoters->linkActivated(QStringLiteral("3"));
    ASSERT_EQ(FDetails.size(), 2);
    const TFrameFilterParams record = FDetails.last();
    EXPECT_EQ(record.NPSLevelId, 3);
    EXPECT_EQ(record.GroupColumnsDashboardNPSDetailId, 4);
    auto* list = OpenList<TFrameDashboardCenterNPSDetailsSurveyResp>("TFrameDashboardCenterNPSDetailsSurveyResp", record);
    ASSERT_TRUE(list);
    // The list was opened from the very record the tab handed over, so this ties the number shown
    // to the rows behind it.
    EXPECT_EQ(list->ViewModel()->RowCount(), count);
    EXPECT_EQ(list->Picker(TNpsDetailVM::NPSLevel)->btnObjctId->text(), QStringLiteral("Promotores"));
    EXPECT_EQ(list->cmbColGroup->currentText(), QStringLiteral("Grupo NPS"));
    EXPECT_TRUE(list->IsGrouped());

    // The ticked members get the survey again: one request each.
    TNpsDetailVM* vm = list->ViewModel();
    // One member may have several answers in the list. The set counts people, so rows are ticked
    // until three different members are reached, however many rows that takes.
    std::set<qint64> members;
    const int check = vm->Rows()->CheckField();
    for (int i = 0; i < vm->RowCount() && members.size() < 3; ++i) {
        vm->Rows()->SetChecked(i, check, true);
        members.insert(vm->Row(i)->EntityId());
    }
    const QList<qint64> toSend = vm->MembersToSend();
    // Ticking two answers of one member must not send the survey twice, so the ids come out
    // without duplicates.
    EXPECT_EQ(int(toSend.size()), int(members.size()));
    // Counts the open surveys of just these members. Each request adds one row without a
    // submission time, so the difference before and after is the number of requests made.
    auto requests = [&] {
        QStringList ids;
        for (qint64 m : members) ids << QString::number(m);
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"SurResp\" WHERE \"Submitted\" IS NULL AND \"MemberId\" IN (%1)").arg(ids.join(QLatin1Char(',')))).toInt();
    };
    const int before = requests();
    list->btnConfirmSendNPSClick();
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_EQ(requests(), before + int(members.size()));
    EXPECT_EQ(PopupText(*list, TPopup::Info), QStringLiteral("Inquérito NPS enviado."));

    // A code opens its member (the part after "_").
    const TNPSSurveyResp* first = vm->Row(0);
    // The grid reports the href without its markup. Cutting the cell's text at the quotes leaves
    // that part, for example 15_27.
    emit list->grdData->LinkClicked(0, QStringLiteral("CustomCod"), TNpsDetailVM::CodeLink(*first).section(QLatin1Char('"'), 1, 1));
    ASSERT_FALSE(FOpenedMembers.isEmpty());
    EXPECT_EQ(FOpenedMembers.last(), first->EntityId());
}

TEST_F(NPSDashboardStandIn, OverlappingLoadsSettleOnTheNewest) {
    TFrameDashboardCenterNPS* tab = OpenTab();
    ASSERT_TRUE(tab);
    // Three loads at once, the last for the tagged members: only the newest
    // comes back, and the tab does not stay busy for the ones it dropped.
    tab->btnRefreshClick();
    tab->TopByStaff()->ChooseEntityType(6);
    tab->TagNames()->Refresh(QStringLiteral("#OURO;"), false, true);
    tab->btnRefreshClick();
    // Being idle is not enough here: an older load could still arrive and overwrite the figures.
    // The wait also asks that no task is left running.
    ASSERT_TRUE(WaitUntil([tab] { return !tab->IsLoadingData() && TTaskRunner::Outstanding() == 0; }, 60000));
    EXPECT_EQ(tab->FilterParams().TagNames, QStringLiteral("#OURO;"));
    // Asks the server directly with the period and club the tab ended on, so the gauge is compared
    // with the figures of the newest request.
    TDBOwned<TNPS> tagged = FClient.GetNPSScore(tab->FilterParams().StartDate, tab->FilterParams().EndDate, qint32(Company()),
                                               tab->FilterParams().ClubId, QStringLiteral("#OURO;"), 1, false);
    EXPECT_EQ(tab->GraphGoal()->lblResult()->text(), QStringLiteral("<b>%1</b>/100").arg(NPSRules::ResultText(tagged->NPS())));
    // The panels must be usable again, even though some loads they were waiting for were dropped.
    EXPECT_TRUE(tab->TopByStaff()->isEnabled());
    EXPECT_TRUE(tab->TopSurveyResp()->isEnabled());
}

TEST_F(NPSDashboardStandIn, ResumeByStaffOpensATrainersAnswers) {
    // The same record the tab would hand over, built by hand, because this test does not open the
    // tab. The kind has to be added, since the list of staff depends on it.
    TFrameFilterParams p = NPSRules::TabRecord(FYearStart, FYearEnd, -9999999, QStringLiteral("Todos"), QString(), false);
    p.EntityTypeEnum = 5;
    auto* resume = OpenList<TFrameDashboardCenterNPSResumeByStaff>("TFrameDashboardCenterNPSResumeByStaff", p);
    ASSERT_TRUE(resume);
    TViewModelDashboardCenterNPSResumeByStaff* vm = resume->ViewModel();
    ASSERT_GT(vm->RowCount(), 0);
    // Passes over the row with id 0, the answers of members without a trainer, because a real
    // trainer is needed for the link.
    int row = 0;
    while (row < vm->RowCount() && vm->Row(row)->EntityId() == 0) ++row;
    ASSERT_LT(row, vm->RowCount());
    const TNPSStaff* trainer = vm->Row(row);
    EXPECT_TRUE(vm->Rows()->Value(row, 0).toString().contains(QStringLiteral("PRF%1").arg(trainer->EntityId())))
        << vm->Rows()->Value(row, 0).toString().toStdString();
    emit resume->grdData->LinkClicked(row, QStringLiteral("IdLink"), QString::number(trainer->EntityId()));
    ASSERT_EQ(FDetails.size(), 1);
    const TFrameFilterParams record = FDetails.last();
    EXPECT_EQ(record.TrainerId, trainer->EntityId());
    EXPECT_EQ(record.SaleManId, -9999999);
    // Grouping 0 opens the flat list: with a single person there is nothing to group by.
    EXPECT_EQ(record.GroupColumnsDashboardNPSDetailId, 0);
    auto* list = OpenList<TFrameDashboardCenterNPSDetailsSurveyResp>("TFrameDashboardCenterNPSDetailsSurveyResp", record);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->IsGrouped());
    EXPECT_EQ(list->Picker(TNpsDetailVM::Staff)->btnObjctId->text(), QStringLiteral("(P) %1").arg(trainer->Name()));
    int expected = 0;
    // The comparison adds 1 for each stored answer of a member of this trainer. Unanswered surveys
    // count as well, as they do in the list.
    for (const TNpsStored& a : InYear()) expected += a.Trainer == trainer->EntityId();
    EXPECT_EQ(list->ViewModel()->RowCount(), expected);
}

TEST_F(NPSDashboardStandIn, FailedReadKeepsThePanelsAndTheEditorOpensAtZero) {
    // A club the server does not know: the score is refused.
    TSysVarSettingsVantor::GetInstance().SetClubId(987654);
    TFrameDashboardCenterNPS* tab = OpenTab();
    ASSERT_TRUE(tab);
    EXPECT_TRUE(PopupText(*tab, TPopup::Info).contains(QStringLiteral("O clube indicado não existe.")));
    // The failed read leaves the texts from before it, so no figure appears that was never
    // received.
    EXPECT_EQ(tab->GraphGoal()->lblGoal()->text(), QStringLiteral("..."));
    EXPECT_EQ(tab->ViewModel()->NPS()->Id(), NPSRules::kMissing);
    tab->AutoHideDialog();
    emit tab->GraphGoal()->lblGoal()->linkActivated(QStringLiteral("nps"));
    EXPECT_TRUE(tab->GoalEditor()->isVisible());
    EXPECT_EQ(tab->GoalBox()->value(), 0);
    // The box opens at 0 with no goal known behind it, so saving is blocked until the user has set
    // a value. The next step does that and the button comes alive.
    EXPECT_FALSE(tab->btnSaveNPSGoal()->isEnabled());
    tab->GoalBox()->setValue(-12);
    EXPECT_TRUE(tab->btnSaveNPSGoal()->isEnabled());
    tab->findChild<QToolButton*>(QStringLiteral("btnCloseNPSGoal"))->click();
    EXPECT_FALSE(tab->GoalEditor()->isVisible());
}

// The goal's editor as its link opens it: Escape closes it as its "✕" does,
// saving nothing; Enter in the goal's box saves the value typed.
TEST_F(NPSDashboardStandIn, TheGoalEditorClosesOnEscapeAndSavesOnEnter) {
    const QString read = QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeySection\" = 'SrcAPI' AND \"KeyField\" = 'NPSGoal'");
    const QVariant goal = Scalar(read);
    // Puts the goal back however the test ends, since the second half really changes it.
    const auto restore = qScopeGuard([&goal] {
        Exec(QStringLiteral("UPDATE main.\"Setting\" SET \"KeyValue\" = ? WHERE \"KeySection\" = 'SrcAPI' AND \"KeyField\" = 'NPSGoal'"), {goal});
    });
    TFrameDashboardCenterNPS* tab = OpenTab();
    ASSERT_TRUE(tab);
    emit tab->GraphGoal()->lblGoal()->linkActivated(QStringLiteral("nps"));
    ASSERT_TRUE(tab->GoalEditor()->isVisible());
    // Changes the box first, so that closing with Escape has something to throw away. With the old
    // value left in place, a save would pass unnoticed.
    tab->GoalBox()->setValue(61);
    QTest::keyClick(tab->GoalBox(), Qt::Key_Escape);
    EXPECT_FALSE(tab->GoalEditor()->isVisible());
    EXPECT_EQ(Scalar(read), goal) << "nothing saved";

    emit tab->GraphGoal()->lblGoal()->linkActivated(QStringLiteral("nps"));
    ASSERT_TRUE(tab->GoalEditor()->isVisible());
    tab->GoalBox()->setFocus();
    // The typed digits must replace what stands in the box. Without the selection they would be
    // put in beside the old digits.
    tab->GoalBox()->selectAll();
    QTest::keyClicks(tab->GoalBox(), QStringLiteral("64"));
    QTest::keyClick(tab->GoalBox(), Qt::Key_Return);
    EXPECT_FALSE(tab->GoalEditor()->isVisible());
    EXPECT_TRUE(WaitUntil([tab] { return !tab->IsLoadingData(); }, 60000));
    // The editor closes at once while the save is still on its way, so the stored value is polled
    // for instead of read a single time.
    EXPECT_TRUE(WaitUntil([&read] { return Scalar(read).toString() == QLatin1String("64"); }, 20000)) << Scalar(read).toString().toStdString();
}

TEST_F(NPSDashboardStandIn, TicksByHeaderAndByGroup) {
    // The level -9999999 leaves all levels in the list, and LevelRecord still asks for the
    // grouping by level that this test needs.
    TFrameFilterParams p = NPSRules::LevelRecord(NPSRules::TabRecord(FYearStart, FYearEnd, -9999999, QStringLiteral("Todos"), QString(), false), -9999999);
    auto* grouped = OpenList<TFrameDashboardCenterNPSDetailsSurveyResp>("TFrameDashboardCenterNPSDetailsSurveyResp", p);
    ASSERT_TRUE(grouped);
    ASSERT_TRUE(grouped->IsGrouped());
    TGridGroupModel* groups = grouped->grdData->GroupModel();
    TNpsDetailVM* vm = grouped->ViewModel();
    ASSERT_GE(groups->GroupCount(), 3);
    // A group's tick takes exactly the answers of its caption, twice clears them.
    for (int g = 0; g < groups->GroupCount(); ++g) {
        // The caption is trimmed before it is compared with the text of a row's level, which
        // carries no padding.
        const QString caption = groups->GroupText(g).trimmed();
        int ofLevel = 0;
        for (int r = 0; r < vm->RowCount(); ++r) ofLevel += NPSRules::LevelText(vm->Row(r)->ScoreLevel(), true) == caption;
        groups->SetGroupChecked(g, true);
        EXPECT_EQ(vm->GetCountSelected(), ofLevel) << caption.toStdString();
        EXPECT_EQ(grouped->btnSelected->text(), QStringLiteral("(%1) Selecionados").arg(ofLevel));
        // Cleared before the next group is ticked, or the counts of the groups would add up and no
        // longer match a single caption.
        groups->SetGroupChecked(g, false);
        EXPECT_EQ(vm->GetCountSelected(), 0);
        EXPECT_FALSE(grouped->btnSelected->isEnabled());
    }
    // Not grouped: the header's box ticks every answer, then clears them.
    p.GroupColumnsDashboardNPSDetailId = 0;
    auto* flat = OpenList<TFrameDashboardCenterNPSDetailsSurveyResp>("TFrameDashboardCenterNPSDetailsSurveyResp", p);
    ASSERT_TRUE(flat);
    EXPECT_FALSE(flat->IsGrouped());
    // The first call ticks every row because none is ticked yet, and the second finds them all
    // ticked and clears them.
    flat->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(flat->btnSelected->text(), QStringLiteral("(%1) Selecionados").arg(flat->ViewModel()->RowCount()));
    flat->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(flat->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(flat->btnSelected->isEnabled());
}

TEST_F(NPSDashboardStandIn, SurveyBatchLeavesOutIdsOfNoMember) {
    const qint64 member = Id(QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" WHERE c.\"CustomCod\" = 'NPS002'"));
    ASSERT_GT(member, 0);
    const int before = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"SurResp\" WHERE \"MemberId\" = ?"), {member}).toInt();
    TDBList<TId> ids;
    // The ids are locals handed over by address, so they have to outlive the call. Two of them
    // can't belong to a member and stand before the real one, which shows that they are passed
    // over and do not end the batch.
    TId zero(0), negative(-4), real{qint32(member)};
    ids.Add(&zero);
    ids.Add(&negative);
    ids.Add(&real);
    auto answer = TDBClientSurResp().BatchInsertNPSSurvey(ids);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Success()) << answer->MessageX().toStdString();
    // Just one row more: the member got one survey, and the call counts as a success although two
    // ids were left out.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"SurResp\" WHERE \"MemberId\" = ?"), {member}).toInt(), before + 1);
    TDBList<TId> none;
    none.Add(&zero);
    // When no usable id remains, the batch reports a failure instead of a success that sent
    // nothing.
    EXPECT_FALSE(TDBClientSurResp().BatchInsertNPSSurvey(none)->Success());
}

}  // namespace
