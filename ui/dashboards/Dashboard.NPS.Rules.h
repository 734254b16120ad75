#pragma once
// The rules of the satisfaction (NPS) dashboard, QtCore only: the gauge's
// needle and goal text, the level rows, the score bands of the staff
// rankings, the latest answers' cells and the filter records each figure
// hands to the screens it opens.

#include "Frame.FilterParams.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QString>

class TNPS;
class TNPSStaff;
class TNPSSurveyRespLigth;

namespace NPSRules {

constexpr int kAll = -9999999;
constexpr int kMissing = -9999997;  // the placeholder of a failed read
inline const QString AllText = QStringLiteral("Todos");
inline const QString NoStaffName = QStringLiteral("Sem Colaborador");
inline const QString NoData = QStringLiteral("Sem dados para o período escolhido.");
inline const QString PeriodRefused = QStringLiteral("O período selecionado não é válido.");
inline const QString SaveFailed = QStringLiteral("Ocorreu um erro na gravação!");
inline const QString ColorBad = QStringLiteral("#DA0034");
inline const QString ColorFair = QStringLiteral("#FFC300");
inline const QString ColorGood = QStringLiteral("#00BDAD");
inline const QString ColorLight = QStringLiteral("#7DFFF9");
// The information layer's pictures (the dashboards' image numbers).
constexpr int kImageNone = -1;
constexpr int kImageNoData = 11;
constexpr int kImageError = 12;

// Half to even, to a whole number.
double RoundWhole(double aValue);
// The level's text (TNPSLevel 0 to 3); empty for another value.
QString LevelText(int aLevel, bool aPlural);

// --- The gauge -----------------------------------------------------------------
// The needle's clockwise angle from the left end: 0 at -100, 90 at 0, 180 at 100.
double NeedleAngle(double aNPS);
// The four arcs of the half circle, from the left end, in degrees.
struct TArc {
    double Degrees;
    QString Color;
};
QList<TArc> ScaleArcs();
// The goal text (HTML) with its "alterar" link (target "nps").
QString GoalText(double aNPS, double aNPSGoal);
// The result value: the NPS rounded to a whole number.
QString ResultText(double aNPS);

// --- The levels ------------------------------------------------------------------
struct TLevelRow {
    int Level = 0;          // 3 promoters, 2 passives, 1 detractors
    int Count = 0;
    double Percent = 0;
    QString PercentText;    // "12,50% "
    QString CountLink;      // "<a href=\"3\">12 Promotores</a>"
};
// The three rows, promoters first, from the answer (nil: zeros). Level 0
// (answers without a score) fills no row.
QList<TLevelRow> LevelRows(const TNPS* aNPS);

// --- The staff rankings ------------------------------------------------------------
struct TBand {
    QString Color;
    bool Plus = false;
};
// 50 to 100 good with "+", above 0 and below 50 fair with "+", 0 fair,
// below 0 or above 100 bad (judged on the unrounded score).
TBand BandOf(double aNPS);
// The coloured score: rounded to a whole number, written with two decimals.
QString ScoreDesc(double aNPS);
QString StaffName(const QString& aName);
// "COM", "PRF", "NUT" of the staff kinds 4, 5, 6 (empty for another).
QString StaffPrefix(int aEntityTypeId);
// The staff kinds of the ranking's picker, in order.
struct TStaffKind {
    int Id;
    QString Text;
};
QList<TStaffKind> StaffKinds();
QString StaffKindText(int aEntityTypeId);
// The grouping of "Detalhado" for a staff kind.
int DetailGroupOfKind(int aEntityTypeId);

// --- The latest answers ---------------------------------------------------------------
QString LatestInfo(const TNPSSurveyRespLigth& aRow);
// The level's picture and plural text; empty for level 0 or another.
QString LatestLevel(const TNPSSurveyRespLigth& aRow);
QString LatestScore(const TNPSSurveyRespLigth& aRow);
QString LevelPicture(int aLevel);

// --- Records ---------------------------------------------------------------------------
// The tab's filter of a load: the day of aStart from 00:00, the end of aEnd's day.
TFrameFilterParams TabRecord(TDateTime aStart, TDateTime aEnd, int aClubId, const QString& aClubName, const QString& aTagNames, bool aTagExclude);
// What a level's count link opens (aLevel -9999999: the details icon).
TFrameFilterParams LevelRecord(const TFrameFilterParams& aTab, int aLevel);
TFrameFilterParams ResumeRecord(const TFrameFilterParams& aTab, int aEntityTypeId);
TFrameFilterParams DetailedRecord(const TFrameFilterParams& aTab, int aEntityTypeId);
TFrameFilterParams LatestRecord(const TFrameFilterParams& aTab);
// "Resumo NPS": the answers of one staff member, on the last load's
// record whole (club, period, tags), not grouped.
TFrameFilterParams StaffAnswersRecord(const TFrameFilterParams& aLoaded, int aEntityTypeId, const TNPSStaff& aRow);
// "Ocorreu um erro na gravação!" for an empty or blank message.
QString SaveMessage(const QString& aMessage);

}  // namespace NPSRules
