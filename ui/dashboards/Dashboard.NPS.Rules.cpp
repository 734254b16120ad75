/*
 * Turns NPS figures into the gauge, the texts and the filter records of the NPS dashboard. Levels
 * run from 1 (detractors) to 3 (promoters), and the rows, pictures and colours all rely on those
 * numbers; staff kinds are the entity types 4, 5 and 6. TabRecord makes the base record, and the
 * other record functions copy one and change the filters of the screen or list they serve. No
 * function here keeps state between calls.
 */
#include "Dashboard.NPS.Rules.h"

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Sys.FormatSettings.h"
#include "Sys.Math.h"
#include "SysMisc.h"

#include <algorithm>

namespace NPSRules {

double RoundWhole(double aValue) { return TSysMath::SMRoundTo(aValue, 0); }

QString LevelText(int aLevel, bool aPlural) {
    // Checked before the cast, so the translator is not given a number outside the levels. Level 0
    // is let through and has a text, though no picture or colour.
    if (aLevel < 0 || aLevel > 3) return QString();
    return TEnumTranslator::Translate(TNPSLevel(aLevel), aPlural);
}

// Maps -100 to 100 onto a half circle: -100 gives 0 degrees, 0 gives 90, 50 gives 135 and 100
// gives 180. Values outside are held at the ends.
double NeedleAngle(double aNPS) { return std::clamp((aNPS + 100.0) * 180.0 / 200.0, 0.0, 180.0); }

// The sweeps add up to the needle's 180 degrees. Read from the low end, the colours change at
// scores 0, 50 and 75, so a change to NeedleAngle's scale must be made here too.
QList<TArc> ScaleArcs() { return {{90, ColorBad}, {45, ColorFair}, {22.5, ColorLight}, {22.5, ColorGood}}; }

QString GoalText(double aNPS, double aNPSGoal) {
    // Both scores are rounded before they are compared, so the text agrees with whole points. A
    // score of 42.4 against a goal of 50 gives 142 and 150, that is 8 points below; 49.8 counts as
    // reaching 50.
    const qint64 b = qint64(RoundWhole(aNPS + 100.0));
    const qint64 c = qint64(RoundWhole(aNPSGoal + 100.0));
    QString text;
    if (c > b)
        text = QStringLiteral("O seu NPS está <font color=\"%1\">%2 pontos abaixo</font> do objectivo definido.").arg(ColorBad).arg(c - b);
    else if (c < b)
        text = QStringLiteral("Parabéns! O seu NPS está <font color=\"%1\"> %2 pontos acima</font> do objectivo definido.").arg(ColorGood).arg(b - c);
    else
        text = QStringLiteral("Parabéns! O seu NPS está dentro do objetivo definido.");
    return QStringLiteral("<p align=\"center\">%1\r\n<a href=\"nps\">alterar</a></p>").arg(text);
}

// A score just below 0 reads 0, not -0.
QString ResultText(double aNPS) { return QString::number(RoundWhole(aNPS) + 0.0, 'f', 0); }

namespace {
QString NpsRulesPercent(double aValue) {
    QString n = QString::number(aValue, 'f', 2);
    // QString::number writes a point whatever the locale, so the separator of the format settings
    // is put in afterwards.
    n.replace(QLatin1Char('.'), TFormatSettings::Global().DecimalSeparator);
    return n + QStringLiteral("% ");
}
QString NpsRulesTwoDecimals(double aValue) {
    QString n = QString::number(aValue, 'f', 2);
    n.replace(QLatin1Char('.'), TFormatSettings::Global().DecimalSeparator);
    return n;
}
QString NpsRulesCountLink(int aLevel, int aCount) {
    // The link's target is the level, not the count, so a click tells which level to open.
    return QStringLiteral("<a href=\"%1\">%2 %3</a>").arg(aLevel).arg(aCount).arg(LevelText(aLevel, true));
}
}  // namespace

QList<TLevelRow> LevelRows(const TNPS* aNPS) {
    QList<TLevelRow> rows;
    // The order fixes the index used below: level 3 is row 0 and level 1 is row 2. Each row starts
    // with zero texts, so a level without answers, or a null aNPS, still shows.
    for (int level : {3, 2, 1}) {
        TLevelRow r;
        r.Level = level;
        r.PercentText = NpsRulesPercent(0);
        r.CountLink = NpsRulesCountLink(level, 0);
        rows << r;
    }
    if (!aNPS) return rows;
    for (const TNPSScoreLevel* l : aNPS->NPSScoreLevel()) {
        const int level = l->ScoreLevel();
        if (level < 1 || level > 3) continue;  // answers without a score have no row
        // Maps the level to its row as 3 - level, so level 2 goes to row 1. It holds only while
        // the rows are built from 3 down to 1.
        TLevelRow& r = rows[3 - level];
        r.Count = l->ScoreLevelCount();
        r.Percent = l->ScoreLevelPerc();
        r.PercentText = NpsRulesPercent(r.Percent);
        r.CountLink = NpsRulesCountLink(level, r.Count);
    }
    return rows;
}

TBand BandOf(double aNPS) {
    // The tests run from the top down and share no value: 50 is good, 0 is fair without a plus
    // sign. Whatever matches none, such as a negative score, gets the bad colour.
    if (aNPS >= 50 && aNPS <= 100) return {ColorGood, true};
    if (aNPS > 0 && aNPS < 50) return {ColorFair, true};
    if (aNPS == 0) return {ColorFair, false};
    return {ColorBad, false};
}

QString ScoreDesc(double aNPS) {
    const TBand band = BandOf(aNPS);
    return QStringLiteral("<b><font color=\"%1\">%2%3  </font></b>")
        .arg(band.Color, band.Plus ? QStringLiteral("+") : QString(), NpsRulesTwoDecimals(RoundWhole(aNPS)));
}

QString StaffName(const QString& aName) { return aName.isEmpty() ? NoStaffName : aName; }

QString StaffPrefix(int aEntityTypeId) {
    switch (aEntityTypeId) {
    case 4: return QStringLiteral("COM");
    case 5: return QStringLiteral("PRF");
    case 6: return QStringLiteral("NUT");
    default: return QString();
    }
}

// StaffKindText searches this list, but StaffPrefix, DetailGroupOfKind and StaffAnswersRecord have
// their own cases, so a new kind must be added to them as well.
QList<TStaffKind> StaffKinds() {
    return {{4, QStringLiteral("Comercial")}, {5, QStringLiteral("Professor")}, {6, QStringLiteral("Nutricionista")}};
}

QString StaffKindText(int aEntityTypeId) {
    for (const TStaffKind& k : StaffKinds())
        if (k.Id == aEntityTypeId) return k.Text;
    return QString();
}

int DetailGroupOfKind(int aEntityTypeId) {
    switch (aEntityTypeId) {
    case 4: return int(TGroupColumnsDashboardNPSDetail::gcdndSaleMan);
    case 5: return int(TGroupColumnsDashboardNPSDetail::gcdndTrainer);
    case 6: return int(TGroupColumnsDashboardNPSDetail::gcdndNutrio);
    default: return int(TGroupColumnsDashboardNPSDetail::gcdndNonGrouped);
    }
}

QString LatestInfo(const TNPSSurveyRespLigth& r) {
    const QString feedback = r.FeedBack().isEmpty() ? QStringLiteral("...") : r.FeedBack().toHtmlEscaped();
    // Code, name and feedback are escaped since they are free text inside markup. One arg call
    // fills all four places, so a "%1" typed in a feedback is not replaced.
    return QStringLiteral("<br><b>%1 - %2  </b><br><font color=\"#57565C\"><i>@%3: </i><i> %4  </i></font>")
        .arg(r.CustomCod().toHtmlEscaped(), TSysMisc::GetFirstLastName(r.Name()).toHtmlEscaped(),
             TFormatSettings::FormatDateTime(QStringLiteral("dd-mm-yyyy"), r.Submitted()), feedback);
}

QString LevelPicture(int aLevel) {
    switch (aLevel) {
    case 1: return QStringLiteral("npsDetractors");
    case 2: return QStringLiteral("npsPassives");
    case 3: return QStringLiteral("npsPromoters");
    default: return QString();
    }
}

namespace {
QString NpsRulesLevelColor(int aLevel) {
    switch (aLevel) {
    case 1: return ColorBad;
    case 2: return ColorFair;
    case 3: return ColorGood;
    default: return QString();
    }
}
}  // namespace

QString LatestLevel(const TNPSSurveyRespLigth& r) {
    const QString picture = LevelPicture(r.ScoreLevel());
    // An answer without a score has no picture, and its cell stays empty instead of showing a
    // broken image.
    if (picture.isEmpty()) return QString();
    return QStringLiteral("<img src=\"%1\" width=\"24\" height=\"24\"><z>%2</z>").arg(picture, LevelText(r.ScoreLevel(), true));
}

QString LatestScore(const TNPSSurveyRespLigth& r) {
    const QString color = NpsRulesLevelColor(r.ScoreLevel());
    if (color.isEmpty()) return QString();
    return QStringLiteral("<b><font color=\"%1\">%2  </font></b>").arg(color).arg(r.Score());
}

TFrameFilterParams TabRecord(TDateTime aStart, TDateTime aEnd, int aClubId, const QString& aClubName, const QString& aTagNames, bool aTagExclude) {
    TFrameFilterParams p;
    p.StartDate = aStart.DatePart();
    // Stretches the period to the last millisecond of the end day, so answers given during that
    // day count whatever hour aEnd has.
    p.EndDate = aEnd.DatePart().AddMs(TDateTime::MsPerDay - 1);
    p.ClubId = aClubId;
    p.ClubName = aClubName;
    p.TagNames = aTagNames;
    p.TagOperator = 1;
    p.TagExclude = aTagExclude;
    p.NPSLevelId = kAll;
    p.NPSLevelDesc = AllText;
    // The three staff filters start open together; StaffAnswersRecord later narrows one of them.
    p.SaleManId = p.TrainerId = p.NutrioId = kAll;
    p.SaleManName = p.TrainerName = p.NutrioName = AllText;
    return p;
}

TFrameFilterParams LevelRecord(const TFrameFilterParams& aTab, int aLevel) {
    TFrameFilterParams p = aTab;
    p.GroupColumnsDashboardNPSDetailId = int(TGroupColumnsDashboardNPSDetail::gcdndNPSLevel);
    p.NPSLevelId = aLevel;
    // kAll is not a level, so LevelText would give an empty text for it.
    p.NPSLevelDesc = aLevel == kAll ? AllText : LevelText(aLevel, true);
    return p;
}

TFrameFilterParams ResumeRecord(const TFrameFilterParams& aTab, int aEntityTypeId) {
    TFrameFilterParams p = aTab;
    p.EntityTypeEnum = aEntityTypeId;
    // Only the kind of staff is narrowed, to list every member of it; EntityName is left as it is
    // in the tab's record.
    p.EntityId = kAll;
    return p;
}

TFrameFilterParams DetailedRecord(const TFrameFilterParams& aTab, int aEntityTypeId) {
    TFrameFilterParams p = aTab;
    p.GroupColumnsDashboardNPSDetailId = DetailGroupOfKind(aEntityTypeId);
    p.EntityTypeEnum = aEntityTypeId;
    p.EntityId = kAll;
    p.EntityName = AllText;
    return p;
}

TFrameFilterParams LatestRecord(const TFrameFilterParams& aTab) {
    TFrameFilterParams p = aTab;
    p.GroupColumnsDashboardNPSDetailId = 0;
    // Opens the level again, so the latest answers show whichever level aTab carried.
    p.NPSLevelId = kAll;
    p.NPSLevelDesc = AllText;
    return p;
}

TFrameFilterParams StaffAnswersRecord(const TFrameFilterParams& aLoaded, int aEntityTypeId, const TNPSStaff& aRow) {
    TFrameFilterParams p = aLoaded;
    p.TagOperator = 1;
    // Cleared before the switch, so that a salesman, trainer or nutritionist already in the loaded
    // record does not narrow the answers along with the clicked row. Period, club and tags stay as
    // loaded.
    p.SaleManId = p.TrainerId = p.NutrioId = kAll;
    p.SaleManName = p.TrainerName = p.NutrioName = AllText;
    p.GroupColumnsDashboardNPSDetailId = 0;
    p.EntityTypeEnum = aEntityTypeId;
    switch (aEntityTypeId) {
    case 4: p.SaleManId = aRow.EntityId(); p.SaleManName = StaffName(aRow.Name()); break;
    case 5: p.TrainerId = aRow.EntityId(); p.TrainerName = StaffName(aRow.Name()); break;
    case 6: p.NutrioId = aRow.EntityId(); p.NutrioName = StaffName(aRow.Name()); break;
    // With another kind all three filters stay open.
    default: break;
    }
    return p;
}

// A message of blanks alone counts as empty; any other is returned untrimmed.
QString SaveMessage(const QString& aMessage) { return aMessage.trimmed().isEmpty() ? SaveFailed : aMessage; }

}  // namespace NPSRules
