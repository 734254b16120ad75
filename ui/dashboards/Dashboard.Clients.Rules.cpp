/*
 * Computes what the clients tab draws and opens: chart axes, history cells, filter records, bar
 * colours and donut slices. History months pass through Split, which parts the chosen year from
 * the others; Total and ComparisonValue then read those lists, and the cell functions wrap the
 * resulting texts in markup. Figure's kind numbers select the count for a comparison. A record for
 * a figure starts in DetailBase and gets its period and filters from TileDetail or PanelDetail.
 * Nothing is kept between calls, and the current time comes from the caller.
 */
#include "Dashboard.Clients.Rules.h"

#include <algorithm>

#include "Dashboard.Sales.Rules.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "Sys.FormatSettings.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace ClientsDashboardRules {

namespace {

constexpr int kClientsAllStaffType = -9999997;

// Shifts the date by calendar months and adds the time of day back as milliseconds since midnight.
// A day the target month lacks becomes that month's last day, so the 31st of March less one month
// is the end of February.
TDateTime ClientsMonthsFrom(const TDateTime& aAt, int aMonths) {
    return TDateTime::FromDate(aAt.Date().addMonths(aMonths)).AddMs(aAt.Ms() - aAt.DatePart().Ms());
}

// Ids count from 1. An id outside the palette repeats the colour before it: ids 2, 9, 3 give the
// second, second and third colours. The palette must not be empty, because its first entry is the
// starting colour.
QStringList ClientsColors(const QList<int>& aIds, const QStringList& aPalette) {
    QStringList out;
    QString last = aPalette.first();
    for (int id : aIds) {
        if (id >= 1 && id <= aPalette.size()) last = aPalette.at(id - 1);
        out << last;
    }
    return out;
}

}  // namespace

double AxisStep(double aRange) {
    if (aRange <= 0) return 10;
    const double d = aRange * 0.2;
    if (d < 1) return 1;
    if (d < 10) {
        // A range of 12 gives 2.4 and so a step of 5; a range of 30 gives 6, which is above 5, and
        // so 10.
        for (double s : {1.0, 2.0, 5.0})
            if (s >= d) return s;
        return 10;
    }
    // Nearest multiple of 10, halves to the even multiple.
    const double tens = d / 10.0;
    // A range of 125 gives 25, so 2.5 tens, which falls to the even 2 and a step of 20; a range of
    // 175 gives 3.5 tens, which rises to 4 and a step of 40.
    double r = std::floor(tens);
    const double frac = tens - r;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
    return std::max(10.0, r * 10.0);
}

// Values from 20 to 120 give an axis from 20 to 120 in steps of 20. If both ends are 0, the
// maximum becomes 100, so the axis is not empty.
TAxis Axis(double aLeast, double aGreatest) {
    TAxis a;
    a.Min = aLeast >= 0 ? aLeast : 0;
    a.Max = aGreatest > 0 ? aGreatest : aLeast + 100;
    a.Step = AxisStep(aGreatest - aLeast);
    // One value (a year's first month alone): a step each side of it, or the
    // chart would draw an empty range with its one point off it.
    if (a.Max <= a.Min) {
        // A single value of 50 has step 10 and gets the axis 40 to 60; a single 4 gets 0 to 14, as
        // the minimum is held at 0.
        a.Min = std::max(0.0, a.Min - a.Step);
        a.Max = aGreatest + a.Step;
    }
    return a;
}

QList<QPair<QString, double>> Ticks(const TAxis& aAxis) {
    QList<QPair<QString, double>> out;
    // Starts on a multiple of the step at or below the minimum, so the labels are multiples of it:
    // 23 to 118 in steps of 20 gives 20, 40 and so on to 120. The step must not be 0, since it
    // divides here.
    const double from = std::floor(aAxis.Min / aAxis.Step) * aAxis.Step;
    for (double v = from; out.size() < 100; v += aAxis.Step) {
        out.append({SalesDashboardRules::AxisLabel(v), v});
        // Tested after the append, so the line that reaches or passes the maximum is included. The
        // loop's limit of 100 lines ends it even if the maximum is never reached.
        if (v >= aAxis.Max) break;
    }
    return out;
}

QString StaffCaption(int aEntityTypeId, const QString& aName) {
    if (aEntityTypeId == kClientsAllStaffType) return aName;
    // The letter is the first one of the translated plural, so changing that translation changes
    // the caption.
    const QString plural = TEnumTranslator::Translate(TEntityType(aEntityTypeId), true);
    const QString letter = plural.isEmpty() ? QString() : plural.left(1).toUpper();
    return QStringLiteral("(%1) %2").arg(letter, aName);
}

// Copies just the fields named here; a filter that must follow the user into the detail has to be
// added to this list.
TFrameFilterParams DetailBase(const TFrameFilterParams& aFrom) {
    TFrameFilterParams p;
    p.SaleManId = aFrom.SaleManId;
    p.SaleManName = aFrom.SaleManName;
    p.NutrioId = aFrom.NutrioId;
    p.NutrioName = aFrom.NutrioName;
    p.TrainerId = aFrom.TrainerId;
    p.TrainerName = aFrom.TrainerName;
    p.ClubId = aFrom.ClubId;
    p.ClubName = aFrom.ClubName;
    p.TagNames = aFrom.TagNames;
    p.TagOperator = aFrom.TagOperator;
    p.TagExclude = aFrom.TagExclude;
    return p;
}

TFrameFilterParams TileDetail(const TFrameFilterParams& aFrom, const TDateTime& aNow, TMembersStatusFilter aFilter,
                              TGroupColumnsDashboardClientsMemberStatus aGrouping) {
    TFrameFilterParams p = DetailBase(aFrom);
    // The start depends on the year alone: from any day of 2024 it is the first of January 2004.
    p.StartDate = TDateTime::FromDate(aNow.Date().addMonths(-240).year(), 1, 1);
    p.EndDate = aNow;
    p.Grouping = int(aGrouping);
    p.MemberStatusFilter = int(aFilter);
    return p;
}

TFrameFilterParams PanelDetail(const TFrameFilterParams& aFrom, const TDateTime& aNow, TMembersStatusFilter aFilter,
                               TGroupColumnsDashboardClientsMemberStatus aGrouping, int aDebtGroupId, int aRetentionGroupId) {
    TFrameFilterParams p = DetailBase(aFrom);
    // Unlike TileDetail, both ends keep the day and time of aNow, moved by whole months.
    p.StartDate = ClientsMonthsFrom(aNow, -240);
    p.EndDate = ClientsMonthsFrom(aNow, 24);
    p.Grouping = int(aGrouping);
    p.MemberStatusFilter = int(aFilter);
    p.DebtGroupId = aDebtGroupId;
    p.DebRetentionGroupId = aRetentionGroupId;
    return p;
}

// These column numbers are not Figure's kinds: first registrations are column 1 here but kind 2
// there.
int ColumnFilter(int aColumn) {
    using F = TMembersStatusFilter;
    switch (aColumn) {
    case 1: return int(F::msfFirstRegistration);
    case 2: return int(F::msfRegistration);
    case 3: return int(F::msfAllStandbyMembers);
    case 4: return int(F::msfStandByRegistration);
    case 5: return int(F::msfAllCanceledMembers);
    case 6: return int(F::msfAllActiveMembers);
    default: return -1;
    }
}

TMonth Total(const QList<TMonth>& aMonths) {
    TMonth t;
    for (const TMonth& m : aMonths) {
        // Total rows are left out, or their counts would be added a second time. Active and the
        // variations stay at 0 in the result.
        if (m.IsTotal()) continue;
        t.Canceled += m.Canceled;
        t.FirstRegistration += m.FirstRegistration;
        t.Registration += m.Registration;
        t.StandBy += m.StandBy;
        t.StandByRegistration += m.StandByRegistration;
    }
    return t;
}

void Split(const QList<TMonth>& aAnswer, int aChosenYear, QList<TMonth>& aChosen, QList<TMonth>& aOther) {
    // Both results are emptied before the answer is read, so aAnswer must not be the same list as
    // either of them.
    aChosen.clear();
    aOther.clear();
    for (const TMonth& m : aAnswer) {
        if (m.IsTotal()) continue;
        (m.StartDate.Year() == aChosenYear ? aChosen : aOther) << m;
    }
}

int Figure(const TMonth& aMonth, int aKind) {
    switch (aKind) {
    case 0: return aMonth.Active;
    case 1: return aMonth.Canceled;
    case 2: return aMonth.FirstRegistration;
    case 3: return aMonth.Registration;
    case 4: return aMonth.StandBy;
    default: return aMonth.StandByRegistration;
    }
}

QString ComparisonValue(const QList<TMonth>& aOther, const TMonth& aRow, int aKind) {
    if (aRow.IsTotal()) return aOther.isEmpty() ? QString() : QString::number(Figure(Total(aOther), aKind));
    // The match is on the exact date, so a row finds its partner only if both months start on the
    // same day of the month. A partner with a count of 0 gives "0", a missing one an empty text.
    const QDate before = aRow.StartDate.Date().addMonths(-12);
    for (const TMonth& m : aOther)
        if (!m.IsTotal() && m.StartDate.Date() == before) return QString::number(Figure(m, aKind));
    return QString();
}

// The arrow follows the sign and the colour follows the meaning: a rise of 5 is "UpGreen" when
// rising is good and "UpRed" when it is not.
TVariation VariationOf(double aVar, bool aRiseIsGood) {
    if (aVar == 0) return {QStringLiteral("Equal"), Unchanged};
    if (aVar > 0) return aRiseIsGood ? TVariation{QStringLiteral("UpGreen"), Good} : TVariation{QStringLiteral("UpRed"), Bad};
    return aRiseIsGood ? TVariation{QStringLiteral("DownRed"), Bad} : TVariation{QStringLiteral("DownGreen"), Good};
}

QString MonthName(const TDateTime& aDate) {
    return QLocale(QLocale::Portuguese, QLocale::Portugal).toString(aDate.Date(), QStringLiteral("MMMM"));
}

QString ShortMonthName(const TDateTime& aDate) {
    // The dot that locale data may put after a short month name is removed.
    return QLocale(QLocale::Portuguese, QLocale::Portugal).toString(aDate.Date(), QStringLiteral("MMM")).remove(QLatin1Char('.')).toUpper();
}

QString GreyValue(const QString& aValue) { return QStringLiteral("<a href=\"\"><font color=\"%1\">%2  </font></a>").arg(Grey, aValue); }

QString GreyPair(const QString& aComparison, const QString& aValue) {
    // The grey fills both places marked %1 from one argument.
    return QStringLiteral("<a href=\"\"><font color=\"%1\">%2</font><font color=\"%1\">%3  </font></a>").arg(Grey, aComparison, aValue);
}

QString LinkValue(const QString& aLinkColor, const QString& aValue) {
    return QStringLiteral("<a href=\"0\"><font color=\"%1\">%2  </font></a>").arg(aLinkColor, aValue);
}

QString ComparisonPair(const QString& aComparison, const QString& aLinkColor, const QString& aValue) {
    return QStringLiteral("<a href=\"0\"><font color=\"%1\">%2</font><font color=\"%3\">%4  </font></a>").arg(Grey, aComparison, aLinkColor, aValue);
}

QString PercentText(double aVar) {
    // The sign is dropped here; VariationCell shows the direction by its picture. With a comma as
    // separator, -12.34 becomes "12,3".
    return QString::number(std::fabs(aVar), 'f', 1).replace(QLatin1Char('.'), TFormatSettings::Global().DecimalSeparator);
}

// The per cent in 11 pixels: the grid's markup takes sizes as styles.
QString VariationCell(double aVar, bool aRiseIsGood, const QString& aLinkColor, const QString& aValue) {
    const TVariation v = VariationOf(aVar, aRiseIsGood);
    const QString pct = PercentText(aVar);
    // The percent sign after %2 is literal text. One arg call fills the five places, so text put
    // in by one value is not searched for markers again.
    return QStringLiteral("<a href=\"0\"><font color=\"%1\" style=\"font-size:11px\">%2%  </font><IMG src=\"%3\"><font color=\"%4\">%5  </font></a>")
        .arg(v.Color, pct, v.Picture, aLinkColor, aValue);
}

QStringList RetentionColors(const QList<int>& aGroupIds) {
    return ClientsColors(aGroupIds, {QStringLiteral("#2CF4EE"), QStringLiteral("#0CE6DF"), QStringLiteral("#0ABAB5"),
                                     QStringLiteral("#088E8B"), QStringLiteral("#056360")});
}

QStringList DebtColors(const QList<int>& aGroupIds) {
    return ClientsColors(aGroupIds, {QStringLiteral("#EC3257"), QStringLiteral("#DC143C"), QStringLiteral("#B21031"), QStringLiteral("#880C25")});
}

TAgeDonut AgeDonut(const QList<QPair<int, int>>& aGroupCounts) {
    TAgeDonut d;
    bool seen[5] = {};
    for (const auto& [id, count] : aGroupCounts) {
        if (id < 1 || id > 5) continue;
        // Assigned, not added, so Total has to be summed after this loop, once the later items
        // have replaced the earlier ones.
        d.Counts[id - 1] = count;
        seen[id - 1] = true;
    }
    for (int g = 0; g < 5; ++g)
        if (seen[g]) d.Total += d.Counts[g];
    // Leaves before the division below; the counts are still returned.
    if (d.Total <= 0) return d;
    // Each end from the running count: the ends never go back and the last is
    // exactly 100 (adding shares could overshoot it, and a range that passes
    // the circle is drawn again from 0).
    double at = 0;
    int running = 0;
    for (int g = 0; g < 5; ++g) {
        running += d.Counts[g];
        // Counts 1, 1, 1, 0, 0 end at about 33.3, 66.7, 100, 100 and 100, so an empty group still
        // gets a slice, of no width. Multiplying by 100.0 first keeps the division from being done
        // in whole numbers.
        const double end = g == 4 ? 100.0 : running * 100.0 / d.Total;
        d.Slices << TAgeSlice{at, end, d.Counts[g], AgeColors.at(g)};
        at = end;
    }
    return d;
}

QString RetentionHint(int aValue, const QList<double>& aPercents, int aIndex) {
    QString text = QString::number(aValue);
    // The share is written with up to six significant digits and a decimal point: 12 with 33.5
    // gives "12 (33.5%)". An index outside the list leaves the value alone.
    if (aIndex >= 0 && aIndex < aPercents.size()) text += QStringLiteral(" (") + QString::number(aPercents.at(aIndex)) + QStringLiteral("%)");
    return text;
}

}  // namespace ClientsDashboardRules
