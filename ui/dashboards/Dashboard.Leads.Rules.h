#pragma once
// The leads dashboard's pure rules (QtCore only): the rates' texts, the
// period check, the records each figure hands to the screen it opens, the
// donuts' slices and legends, and the count links of the conversion
// summaries. The tab, its panels and the summaries all read them.

#include "Frame.FilterParams.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace LeadsDashboardRules {

constexpr int AllId = -9999999;
constexpr int AllStaffType = -9999997;
inline const QString AllText = QStringLiteral("Todos");
inline const QString NoStaff = QStringLiteral("Sem Colaborador");
inline const QString NoDeals = QStringLiteral("Sem negócios no período escolhido.");
inline const QString PeriodRefused = QStringLiteral("O período selecionado não é válido.");
inline const QString Others = QStringLiteral("Outros");
constexpr int GlyphNoData = 11;
constexpr int MaxSlices = 10;

// Empty when the period loads (equal days do; the hours do not count).
QString PeriodRefusal(const TDateTime& aStart, const TDateTime& aEnd);
// A rate rounded to the nearest integer, halves to even ("12" for 12.5).
int RoundRate(double aRate);
// "34 %".
QString RateText(double aRate);
// "CVR: 12%".
QString GlobalCVRTitle(double aRate);
// Won out of every deal, in percent; 0 without deals.
double CVR(qint64 aOpen, qint64 aWon, qint64 aLost);
// A salesman's name, "Sem Colaborador" when empty.
QString StaffName(const QString& aName);

// The tab's record of a load: the period, club, salesman and the "Todos" of
// the lists' other filters.
TFrameFilterParams TabRecord(const TDateTime& aStart, const TDateTime& aEnd, int aClubId, const QString& aClubName, int aSaleManId,
                             const QString& aSaleManName);
// What each loader changes in its copy of the tab's record.
TFrameFilterParams StageRecord(TFrameFilterParams p);
TFrameFilterParams SourceRecord(TFrameFilterParams p);
TFrameFilterParams SaleManRecord(TFrameFilterParams p);
TFrameFilterParams ClosedRecord(TFrameFilterParams p);
TFrameFilterParams HotContactsRecord(TFrameFilterParams p);
TFrameFilterParams FollowUpRecord(TFrameFilterParams p);
// The follow-up tiles' records from the follow-up loader's: the done tasks
// of the period, the open ones from a year before aNow to a year after.
TFrameFilterParams FollowUpDoneRecord(TFrameFilterParams p);
TFrameFilterParams FollowUpOpenRecord(TFrameFilterParams p, const TDateTime& aNow);

// The panels' clicks.
// A stage bar (aStage, its text) or "more" (AllId, "Todos").
TFrameFilterParams StageClickRecord(TFrameFilterParams p, int aStage, const QString& aStageText);
// "Ganhos" (aStatus 1) or "Perdidos" (2) of the closed deals.
TFrameFilterParams ClosedClickRecord(TFrameFilterParams p, int aStatus);
// "more" of the sources: grouped by the reason of loss for lost deals, else by source.
TFrameFilterParams SourceMoreRecord(TFrameFilterParams p);
TFrameFilterParams SaleManMoreRecord(TFrameFilterParams p);

// One slice of a donut and its legend line.
struct TSlice {
    double Start = 0, End = 0;
    qint64 Count = 0;
    int Color = 0;  // palette index
    QString Title;
    qint64 Open = 0, Won = 0, Lost = 0;  // the source legend's CVR
    int TypeId = 0;
};
struct TSliceInput {
    qint64 Count = 0;
    QString Title;
    qint64 Open = 0, Won = 0, Lost = 0;
    int TypeId = 0;
};
// In list order, on a 0 to 100 scale, the last ending at 100; more than ten
// elements give nine and "Outros" (the rest's sums) in the tenth colour.
// Counts that add up to 0 give no slice.
QList<TSlice> Slices(const QList<TSliceInput>& aInput);
// The legend's lines: the same ten (or fewer) as the slices, also when every count is 0.
QList<TSlice> LegendLines(const QList<TSliceInput>& aInput);
// The sources' twelve colours.
const QStringList& SourcePalette();
inline const QString WonColor = QStringLiteral("#00BAAD");
inline const QString LostColor = QStringLiteral("#C70039");
// "%d Negócios concluídos" (the plain title when the total is 0).
QString ClosedTitle(qint64 aTotal);
// "%d Negócios em aberto" (the plain title when the total is 0).
QString StageTitle(qint64 aTotal);

// A count of the conversion summaries: padded with blanks to 10, as a link
// numbered with the count itself.
QString CountLink(qint64 aCount);

// The drill-down of a summary's count cell. aColumn: 1 "Abertos", 2
// "Ganhos", 3 "Perdidos".
enum class TResumeKind { SaleMan, Source };
TFrameFilterParams DrillDownRecord(TFrameFilterParams p, TResumeKind aKind, int aColumn, int aClubId, const QString& aClubName,
                                   int aStaffId, const QString& aStaffName, int aTypeId, const QString& aTypeDescription);

}  // namespace LeadsDashboardRules
