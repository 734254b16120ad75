#pragma once
// The clients tab's pure rules (QtCore only): the value axis's step, the
// staff button's caption, the records its figures open, the history grid's
// cells, the comparison split, the panels' colours, the age donut's slices
// and the retention hint.

#include "EnumHelper.h"
#include "Frame.FilterParams.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace ClientsDashboardRules {

inline const QString Grey = QStringLiteral("#C8C8C8");
inline const QString Good = QStringLiteral("#00BAAD");
inline const QString Bad = QStringLiteral("#C70039");
inline const QString Unchanged = QStringLiteral("#D3D4D9");

// The axis step of a range d = (greatest − least) × 0.2: never 0; 1 below 1,
// the first of 1, 2, 5 not below d under 10, else d to the nearest 10,
// halves to even. A range of 0 or less: 10.
double AxisStep(double aRange);
// The value axis of a chart whose values run from aLeast to aGreatest:
// minimum, maximum and step (the history's rule: the minimum is the least
// value when not negative, the maximum the greatest or least + 100).
struct TAxis {
    double Min = 0, Max = 0, Step = 10;
};
TAxis Axis(double aLeast, double aGreatest);
// Grid lines from the minimum to the first step at or above the maximum.
QList<QPair<QString, double>> Ticks(const TAxis& aAxis);

// "(C) name" for a salesman, "(P) name" a trainer, "(N) name" a nutritionist;
// the lookup's own "Todos" row (type -9999997) as it is.
QString StaffCaption(int aEntityTypeId, const QString& aName);

// The record a figure opens: cleared, with the staff, club and tag fields of aFrom.
TFrameFilterParams DetailBase(const TFrameFilterParams& aFrom);
// Tiles and the breakdown: 1 January of the year 240 months back to now.
TFrameFilterParams TileDetail(const TFrameFilterParams& aFrom, const TDateTime& aNow, TMembersStatusFilter aFilter,
                              TGroupColumnsDashboardClientsMemberStatus aGrouping);
// Panels: now − 240 months to now + 24 months.
TFrameFilterParams PanelDetail(const TFrameFilterParams& aFrom, const TDateTime& aNow, TMembersStatusFilter aFilter,
                               TGroupColumnsDashboardClientsMemberStatus aGrouping, int aDebtGroupId = 0, int aRetentionGroupId = 0);
// The history grid's columns 1 to 6 and the filter each opens; -1 for another.
int ColumnFilter(int aColumn);

// The history's month record, as the grid reads it.
struct TMonth {
    TDateTime StartDate, EndDate;  // StartDate 0: the total row
    int Active = 0, Canceled = 0, FirstRegistration = 0, Registration = 0, StandBy = 0, StandByRegistration = 0;
    double ActiveVar = 0, CanceledVar = 0, FirstRegistrationVar = 0, RegistrationVar = 0, StandByVar = 0;
    bool IsTotal() const { return StartDate.IsZero(); }
};
// The total of a year: the counts that add up (not the active nor the suspended).
TMonth Total(const QList<TMonth>& aMonths);
// The comparison answer split against the chosen year: its months, and the others.
void Split(const QList<TMonth>& aAnswer, int aChosenYear, QList<TMonth>& aChosen, QList<TMonth>& aOther);
// The figure of the same month a year earlier (or the total's), as text; empty without one.
QString ComparisonValue(const QList<TMonth>& aOther, const TMonth& aRow, int aKind);
int Figure(const TMonth& aMonth, int aKind);  // kinds: 0 active, 1 cancelled, 2 first, 3 re, 4 suspended, 5 end of suspension

// A cell's variation picture and colour: a rise is good or bad news.
struct TVariation {
    QString Picture;  // "UpGreen", "UpRed", "DownGreen", "DownRed", "Equal"
    QString Color;
};
TVariation VariationOf(double aVar, bool aRiseIsGood);
// The grid's month ("MMMM") and the chart's label ("mmm" upper case), in Portuguese.
QString MonthName(const TDateTime& aDate);
QString ShortMonthName(const TDateTime& aDate);
// The cell formats (aValue already written as the grid writes counts).
QString GreyValue(const QString& aValue);
QString GreyPair(const QString& aComparison, const QString& aValue);
QString LinkValue(const QString& aLinkColor, const QString& aValue);
QString ComparisonPair(const QString& aComparison, const QString& aLinkColor, const QString& aValue);
// The variation's absolute value with one decimal and the desktop's separator.
QString PercentText(double aVar);
QString VariationCell(double aVar, bool aRiseIsGood, const QString& aLinkColor, const QString& aValue);
inline const QString TotalLabel = QStringLiteral("<a href=\"\"><font color=\"#C8C8C8\">TOTAL  </font></a>");

// Colours of the retention (groups 1 to 5) and debtors (1 to 4) bars; an
// unknown group takes the bar before's (the first group's for the first).
QStringList RetentionColors(const QList<int>& aGroupIds);
QStringList DebtColors(const QList<int>& aGroupIds);
inline const QStringList AgeColors = {QStringLiteral("#10BBE5"), QStringLiteral("#0E98BA"), QStringLiteral("#0B758F"),
                                      QStringLiteral("#085365"), QStringLiteral("#05303A")};
inline const QStringList AgeLegend = {QStringLiteral("0 - 17"), QStringLiteral("18 - 25"), QStringLiteral("26 - 45"),
                                      QStringLiteral("46 - 64"), QStringLiteral("65 +")};

// The age donut: each group's count (a later item of a group replaces the
// earlier), the total and the five slices; a total of 0 draws no slice.
struct TAgeSlice {
    double Start = 0, End = 0;
    int Value = 0;
    QString Color;
};
struct TAgeDonut {
    int Counts[5] = {};
    int Total = 0;
    QList<TAgeSlice> Slices;
};
TAgeDonut AgeDonut(const QList<QPair<int, int>>& aGroupCounts);

// The retention hint: the value, and its share in parentheses when known.
QString RetentionHint(int aValue, const QList<double>& aPercents, int aIndex);

}  // namespace ClientsDashboardRules
