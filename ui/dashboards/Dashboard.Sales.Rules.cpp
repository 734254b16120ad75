#include "Dashboard.Sales.Rules.h"

#include "Sys.FormatSettings.h"

#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"

#include <QHash>
#include <QLocale>

#include <cmath>

namespace SalesDashboardRules {

namespace {

double RoundTo(double aValue, int aDecimals) {
    const double scale = std::pow(10.0, aDecimals);
    return std::nearbyint(aValue * scale) / scale;  // ties to even
}

double FieldOf(const TTopSalesReportView* aRow, bool aVATIncluded) { return aVATIncluded ? aRow->AmountTotal() : aRow->NetTotal(); }

QDate DateOf(const TTopSalesReportView* aRow, bool aAnnual) {
    return QDate(aRow->PeriodYear().toInt(), aRow->PeriodMonth().toInt(), aAnnual ? 1 : aRow->Period().toInt());
}

}  // namespace

QString PeriodRefusal(const TDateTime& aStart, const TDateTime& aEnd, bool aAnnual) {
    if (const QString r = DashboardHelpers::PeriodRefusal(aStart, aEnd); !r.isEmpty()) return r;
    const qint64 days = aStart.Date().daysTo(aEnd.Date());
    if (!aAnnual && days > 31) return MonthTooLong;
    if (aAnnual && days > 365) return YearTooLong;
    return QString();
}

QList<TBar> Bars(const QList<const TTopSalesReportView*>& aRows, const TDateTime& aStart, const TDateTime& aEnd, bool aAnnual,
                 bool aVATIncluded) {
    QList<TBar> bars;
    const QLocale pt(QLocale::Portuguese, QLocale::Portugal);
    QDate d = aAnnual ? QDate(aStart.Year(), aStart.Month(), 1) : aStart.Date();
    const QDate last = aEnd.Date();
    while (d.isValid() && d <= last) {
        TBar b;
        b.Day = TDateTime::FromDate(d);
        b.Label = (aAnnual ? pt.toString(d, QStringLiteral("MMM")).remove(QLatin1Char('.')) : QString::number(d.day())).toUpper();
        for (const TTopSalesReportView* r : aRows)
            if (DateOf(r, aAnnual) == d) {
                b.Value = aVATIncluded ? RoundTo(r->AmountTotal(), 2) : RoundTo(r->NetTotal(), 3);
                break;
            }
        bars << b;
        d = aAnnual ? d.addMonths(1) : d.addDays(1);
    }
    return bars;
}

double Total(const QList<const TTopSalesReportView*>& aRows, bool aVATIncluded) {
    double total = 0;
    for (const TTopSalesReportView* r : aRows) total += FieldOf(r, aVATIncluded);
    return total;
}

double Greatest(const QList<const TTopSalesReportView*>& aRows, bool aVATIncluded) {
    if (aRows.isEmpty()) return 0;
    double g = FieldOf(aRows.front(), aVATIncluded);
    for (const TTopSalesReportView* r : aRows) g = std::max(g, FieldOf(r, aVATIncluded));
    return g;
}

double AxisStep(double aGreatest) {
    if (aGreatest <= 0) return 10;
    if (0.2 * aGreatest < 1) return 1;
    const double s = aGreatest / 5.0;
    const double e = std::ceil(std::log10(s) - 1.0);
    const double p = std::pow(10.0, e);
    return std::ceil(s / p) * p;
}

QString AxisLabel(double aValue) {
    // Cutting the last three digits ("1K" at 1 200) would misplace every bar between the ticks.
    if (std::fabs(aValue) < 1000) return TFormatSettings::FormatFloat(QStringLiteral("0"), aValue);
    return TFormatSettings::FormatFloat(QStringLiteral("0.###"), aValue / 1000.0) + QLatin1Char('K');
}

QList<QPair<QString, double>> AxisTicks(double aGreatest) {
    const double step = AxisStep(aGreatest);
    QList<QPair<QString, double>> ticks;
    double v = 0;
    do {
        ticks.append({AxisLabel(v), v});
        v += step;
    } while (v < aGreatest + step && ticks.size() < 100);
    return ticks;
}

int CalloutWidth(int aLabelWidth) { return aLabelWidth > 24 ? aLabelWidth + 8 : 32; }

QString VATLink(bool aVATIncluded) {
    const QString link = aVATIncluded ? QStringLiteral("<a href=\"1\"><font color=\"%1\">com IVA incluído</font></a>")
                                      : QStringLiteral("<a href=\"0\"><font color=\"%1\">sem IVA incluído</font></a>");
    return link.arg(QStringLiteral("#266BA6"));
}

bool VATAfterClick(const QString& aAnchor) { return aAnchor == QLatin1String("0"); }

QString PayMechIcon(int aPayMcTyId) {
    switch (aPayMcTyId) {
        case 1: return QStringLiteral("multibanco");
        case 2: return QStringLiteral("cheque");
        case 8: return QStringLiteral("numerario");
        case 11: return QStringLiteral("transferencia");
        case 12: return QStringLiteral("debitodireto");
        default: return QStringLiteral("outro");
    }
}

int StaffGrouping(TEntityType aEntityType) {
    switch (aEntityType) {
        case TEntityType::etTrainer: return 4;
        case TEntityType::etNutrio: return 3;
        default: return 2;
    }
}

int ProdGrpGrouping(bool aFamily) { return aFamily ? 5 : 6; }

QString PayMechIconFile(const QString& aIcon) {
    static const QHash<QString, QString> files{{QStringLiteral("multibanco"), QStringLiteral("atm")},
                                               {QStringLiteral("cheque"), QStringLiteral("card")},
                                               {QStringLiteral("numerario"), QStringLiteral("cash")},
                                               {QStringLiteral("transferencia"), QStringLiteral("transfer")},
                                               {QStringLiteral("debitodireto"), QStringLiteral("repeat")}};
    return QStringLiteral(":/vantor/icons/%1.svg").arg(files.value(aIcon, QStringLiteral("money")));
}

QList<TSegment> Segments(const QList<double>& aValues, const QStringList& aTitles) {
    QList<TSegment> rows;
    double total = 0;
    for (qsizetype i = 0; i < aValues.size(); ++i)
        if (aValues[i] > 0) {
            TSegment s;
            s.Value = aValues[i];
            s.Title = aTitles.value(i);
            rows << s;
            total += aValues[i];
        }
    if (rows.size() > MaxSegments) {
        TSegment others;
        others.Title = OthersTitle;
        for (qsizetype i = MaxSegments - 1; i < rows.size(); ++i) others.Value += rows[i].Value;
        rows.resize(MaxSegments - 1);
        rows << others;
    }
    double start = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        TSegment& s = rows[i];
        s.Color = int(i);
        s.Start = start;
        s.End = i + 1 == rows.size() ? 100.0 : start + (total > 0 ? s.Value * 100.0 / total : 0.0);
        start = s.End;
    }
    return rows;
}

int WholeMonths(const TDateTime& aBegin, const TDateTime& aEnd) {
    return int(std::trunc(double(aBegin.Date().daysTo(aEnd.Date())) / 30.4375));
}

QString LifetimeRefusal(const TDateTime& aBegin, const TDateTime& aEnd) {
    return WholeMonths(aBegin, aEnd) > 24 ? LifetimeTooLong : QString();
}

QPair<TDateTime, TDateTime> MonthBefore(const TDateTime& aDate) {
    const QDate first = QDate(aDate.Year(), aDate.Month(), 1).addMonths(-1);
    const QDate last = first.addMonths(1).addDays(-1);
    return {TDateTime::FromDate(first), TDateTime::FromDate(last).AddMs(TDateTime::MsPerDay - 1)};
}

}  // namespace SalesDashboardRules
