// A member's answers to the satisfaction survey: bands and cells, the
// order of the answers, the list of a demo member, the empty list with its
// help, and a failed load.

#include "CrmTestSupport.h"

#include "DB.Client.Member.h"
#include "Frame.MyDialog.h"
#include "Frame.SurveyResponse.Search.h"
#include "ViewModel.SurveyResponse.Search.h"

#include <QAbstractItemModelTester>
#include <QTableView>

namespace {

using CrmTest::WaitForTasks;
using TPopup = TfrFrame::TBasePopup;

// Checks the band of a score, the band's label and the coloured number separately. The label is
// made from the band, while the number is made from the score itself, so a missing score goes
// through both paths.
TEST(SurveyBands, ScoresFallIntoTheirBands) {
    struct TCase {
        TNullable<qint32> Score;
        TNPSLevel Level;
        QString Desc;
        QString Value;
    };
    // The markup is written out in full, so a change to the icon name, its size or the label has
    // to be made here as well.
    const QString detractors = QStringLiteral("<IMG height=\"24\" width=\"24\" src=\"npsDetractors\"><z>Detratores</z>");
    const QString passives = QStringLiteral("<IMG height=\"24\" width=\"24\" src=\"npsPassives\"><z>Passivos</z>");
    const QString promoters = QStringLiteral("<IMG height=\"24\" width=\"24\" src=\"npsPromoters\"><z>Promotores</z>");
    // The cases sit on both sides of each border: 6 and 7, then 8 and 9. A missing score is
    // treated as 0, so it lands among the detractors and is shown as a red 0.
    const TCase cases[] = {
        {std::nullopt, TNPSLevel::npsDetractors, detractors, QStringLiteral("<b><font color=\"#DA0034\">0  </font></b>")},
        {0, TNPSLevel::npsDetractors, detractors, QStringLiteral("<b><font color=\"#DA0034\">0  </font></b>")},
        {6, TNPSLevel::npsDetractors, detractors, QStringLiteral("<b><font color=\"#DA0034\">6  </font></b>")},
        {7, TNPSLevel::npsPassives, passives, QStringLiteral("<b><font color=\"#FFC300\">7  </font></b>")},
        {8, TNPSLevel::npsPassives, passives, QStringLiteral("<b><font color=\"#FFC300\">8  </font></b>")},
        {9, TNPSLevel::npsPromoters, promoters, QStringLiteral("<b><font color=\"#00BDAD\">9  </font></b>")},
        {10, TNPSLevel::npsPromoters, promoters, QStringLiteral("<b><font color=\"#00BDAD\">10  </font></b>")},
    };
    for (const TCase& c : cases) {
        // The -1 for a missing score is used only in the failure message; the functions under test
        // get the nullable itself.
        const int shown = c.Score.ValueOr(-1);
        EXPECT_EQ(TViewModelSurveyResponseSearch::LevelOf(c.Score), c.Level) << shown;
        EXPECT_EQ(TViewModelSurveyResponseSearch::NPSDesc(TViewModelSurveyResponseSearch::LevelOf(c.Score)), c.Desc) << shown;
        EXPECT_EQ(TViewModelSurveyResponseSearch::NPSValueDesc(c.Score), c.Value) << shown;
    }
}

TEST(SurveyOrder, NewestFirstThenTheHigherScoreAndUndatedLast) {
    TObjectArena arena;
    // The name goes into the feedback text, which is how the answers are told apart after sorting.
    auto answer = [&](const char* aName, TNullable<TDateTime> aDate, TNullable<qint32> aScore) {
        auto* r = arena.Make<TSurResp>();
        r->SetFeedback(QString::fromUtf8(aName));
        r->SetSubmitted(aDate);
        r->SetScore(aScore);
        return r;
    };
    const TDateTime may = TDateTime::FromDate(2026, 5, 1);
    const TDateTime june = TDateTime::FromDate(2026, 6, 1);
    std::vector<const TSurResp*> answers = {
        answer("undated", std::nullopt, 10),   answer("may 7", may, 7),           answer("june", june, 3),
        answer("may unscored", may, std::nullopt), answer("may 9", may, 9), answer("zero date", TDateTime(), 8),
    };
    // The date decides first, so june with a 3 comes before may with a 9. Within May the order is
    // 9, 7, then no score. A zero date ranks with the missing ones at the end, even though its
    // answer has an 8.
    TViewModelSurveyResponseSearch::SortAnswers(answers);
    QStringList order;
    for (const TSurResp* r : answers) order << r->Feedback().ValueOrDefault();
    EXPECT_EQ(order, (QStringList{QStringLiteral("june"), QStringLiteral("may 9"), QStringLiteral("may 7"),
                                  QStringLiteral("may unscored"), QStringLiteral("undated"), QStringLiteral("zero date")}));
}

class SurveyResponse : public CrmTest::TCrmStandIn {
protected:
    static qint64 MemberId(const QString& aCode) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {aCode}).toLongLong();
    }
    // Gives back a frame whose load has ended, so tests can read the rows at once. aPopup decides
    // whether the frame shows its header.
    std::unique_ptr<TFrameSurveyResponseSearch> Open(qint64 aMember, bool aPopup = true) {
        auto frame = std::make_unique<TFrameSurveyResponseSearch>(nullptr, aMember, aPopup);
        frame->resize(1000, 600);
        frame->show();
        frame->RefreshFrame();
        EXPECT_TRUE(WaitForTasks());
        return frame;
    }
};

TEST_F(SurveyResponse, AMembersAnswersNewestFirstWithTheirCount) {
    const auto frame = Open(MemberId(QStringLiteral("S00004")));
    TSurveyResponseModel* rows = frame->ViewModel()->Data();
    // In fatal mode the tester aborts the run when the model breaks the rules of Qt's item models.
    // It stays attached to the end of the test, so it also watches the second load replace the
    // rows.
    QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester summaryTester(frame->ViewModel()->Summary(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(rows->rowCount(), 6);
    QStringList scores;
    // Missing scores are written as -1 to keep their place in the list. The 9 stands after the 6
    // because its answer is older: the score counts only between answers of the same day.
    for (int r = 0; r < rows->rowCount(); ++r) scores << QString::number(rows->Row(r)->Score().ValueOr(-1));
    // The answer of ten days ago has no score; 8 and 7 share a day; the unsent one comes last.
    EXPECT_EQ(scores, (QStringList{QStringLiteral("-1"), QStringLiteral("8"), QStringLiteral("7"), QStringLiteral("6"),
                                   QStringLiteral("9"), QStringLiteral("-1")}));
    // Row 5 is the answer that was never sent, and its missing date has to show as empty text, not
    // as a zero date.
    EXPECT_EQ(rows->data(rows->index(5, TSurveyResponseModel::colSubmitted)).toString(), QString());
    EXPECT_EQ(rows->data(rows->index(1, TSurveyResponseModel::colFeedBack)).toString(), QStringLiteral("Gosto muito das aulas de grupo."));
    EXPECT_EQ(rows->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Data Resp."));
    EXPECT_EQ(rows->headerData(2, Qt::Horizontal).toString(), QStringLiteral("NPS"));
    EXPECT_EQ(frame->ViewModel()->Summary()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nr. Registos"));
    EXPECT_EQ(frame->ViewModel()->Summary()->data(frame->ViewModel()->Summary()->index(0, 0)).toInt(), 6);
    EXPECT_TRUE(frame->grdData->isEnabled());
    EXPECT_FALSE(frame->IsPopupOpen(TPopup::Help));
    // isHidden tells whether the header itself was hidden. isVisible would also depend on its
    // parents being shown.
    EXPECT_FALSE(frame->rcHeader->isHidden());
    EXPECT_EQ(frame->lblTitle->text(), QStringLiteral("Lista de avalições NPS"));

    // Loaded again, the list is the same (not added to).
    frame->RefreshFrame();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(rows->rowCount(), 6);
}

TEST_F(SurveyResponse, AMemberWithoutAnswersGetsTheHelp) {
    const auto frame = Open(MemberId(QStringLiteral("S00002")), false);
    EXPECT_EQ(frame->ViewModel()->Data()->rowCount(), 0);
    EXPECT_EQ(frame->ViewModel()->Summary()->Count(), 0);
    // With no rows the grid is disabled and the help opens in its place.
    EXPECT_FALSE(frame->grdData->isEnabled());
    EXPECT_TRUE(frame->rcHeader->isHidden()) << "no header outside a popup";
    ASSERT_TRUE(frame->IsPopupOpen(TPopup::Help));
    TFrameMyDialog* help = frame->Dialog(TPopup::Help);
    EXPECT_EQ(help->Title(), QStringLiteral("Questionários NPS"));
    EXPECT_TRUE(help->IsHtmlMessageShown());
    EXPECT_TRUE(help->MessageInfo().contains(QStringLiteral("O cliente ainda não respondeu a qualquer questionário. ")));
    EXPECT_TRUE(help->MessageInfo().contains(QStringLiteral("Ver mais aqui")));
}

// A failed load leaves the list empty and says why, without the help meant
// for a member who never answered.
TEST_F(SurveyResponse, AFailedLoadShowsTheErrorAndNoHelp) {
    const qint64 member = MemberId(QStringLiteral("S00004"));
    const auto frame = Open(member);
    // The list has to be full first; otherwise the zero rows below would not prove that the failed
    // load emptied it.
    ASSERT_EQ(frame->ViewModel()->Data()->rowCount(), 6);
    Exec(QStringLiteral("ALTER TABLE \"SurResp\" RENAME TO \"SurRespAway\""));
    frame->RefreshFrame();
    // Kept in a variable so that the table gets its name back before any fatal assert can end the
    // test.
    const bool ended = WaitForTasks();
    Exec(QStringLiteral("ALTER TABLE \"SurRespAway\" RENAME TO \"SurResp\""));
    ASSERT_TRUE(ended);
    EXPECT_EQ(frame->ViewModel()->Data()->rowCount(), 0);
    EXPECT_EQ(frame->ViewModel()->Summary()->Count(), 0);
    ASSERT_TRUE(frame->IsPopupOpen(TPopup::Info));
    // The wording comes from the failure underneath, so the test asks for some text and not for a
    // fixed one.
    EXPECT_FALSE(frame->Dialog(TPopup::Info)->MessageInfo().isEmpty());
    EXPECT_FALSE(frame->IsPopupOpen(TPopup::Help));
    EXPECT_FALSE(frame->grdData->isEnabled());
}

}  // namespace
