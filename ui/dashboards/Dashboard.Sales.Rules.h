#pragma once
// The sales tab's pure rules (QtCore only): the period checks of its two
// "Atualizar" buttons, the bars of a period and their total, the value
// axis's step and labels, the hint's width, the payment types' icons, the
// donut's segments and the lifetime value's period check. The clients and
// leads tabs use the axis rules too.

#include "DB.SchemaEnum.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

class TTopSalesReportView;

namespace SalesDashboardRules {

inline const QString NoSales = QStringLiteral("Sem vendas para o período escolhido.");
inline const QString MonthTooLong = QStringLiteral("O intervalo selecionado é superior a 31 dias");
inline const QString YearTooLong = QStringLiteral("O intervalo selecionado é superior um ano");
inline const QString LifetimeTooLong = QStringLiteral("O período selecionado não pode ultrapassar 24 meses");
// Glyphs of the information cover: no data, an error.
constexpr int GlyphNoData = 11;
constexpr int GlyphError = 12;

// The "Atualizar" check of a monthly (at most 31 whole days) or annual (at
// most 365) period; empty when it loads.
QString PeriodRefusal(const TDateTime& aStart, const TDateTime& aEnd, bool aAnnual);

// One bar of the takings chart.
struct TBar {
    TDateTime Day;  // the day, or the first day of the month
    QString Label;  // "d" or "MMM", upper case
    double Value = 0;
};
// A bar for every day (monthly) or month (annual) of the period, each with
// the first row of its date: gross to 2 decimals with VAT, net to 3
// without, half to even; 0 without a row.
QList<TBar> Bars(const QList<const TTopSalesReportView*>& aRows, const TDateTime& aStart, const TDateTime& aEnd, bool aAnnual,
                 bool aVATIncluded);
// The rows' total and greatest value of the same field (0 for no rows).
double Total(const QList<const TTopSalesReportView*>& aRows, bool aVATIncluded);
double Greatest(const QList<const TTopSalesReportView*>& aRows, bool aVATIncluded);

// The value axis's step from the greatest value: 10 when not above 0, 1
// when a fifth of it is below 1, else a fifth rounded up to its leading digit.
double AxisStep(double aGreatest);
// The label of a tick at aValue, for that value: thousands in "K" with the
// decimals they need (1 200 is "1,2K", 3 000 "3K"), smaller values whole.
QString AxisLabel(double aValue);
// The grid lines (label, value) from 0 to the first step at or above aGreatest.
QList<QPair<QString, double>> AxisTicks(double aGreatest);
// The hint's width for a label of aLabelWidth pixels.
int CalloutWidth(int aLabelWidth);

// The subtitle link that switches VAT: "1" targets without, "0" with.
QString VATLink(bool aVATIncluded);
// The VAT mode a click on a link's target gives.
bool VATAfterClick(const QString& aAnchor);

// The grouping of the sales summary and detail a ranking's "Resumo" and
// "Detalhado" open: 4 trainers, 3 nutritionists, 2 salesmen (any other
// kind); 5 families, 6 sub-families.
int StaffGrouping(TEntityType aEntityType);
int ProdGrpGrouping(bool aFamily);
inline const QString AllProdGroups = QStringLiteral("Todas");

// The staff ranking's help ("Ajuda"), in the font colour of the help text.
inline const QString StaffHelpHtml = QStringLiteral(
    "<font color=\"#232B31\">Ao efetuar uma <b>Nova Venda</b>, é possível <b>Associar Colaboradores</b> à fatura.<br>Por defeito, o "
    "software associa à fatura, os colaboradores que estiverem definidos na ficha de cliente.<br><span> </span><br><b>Importante</b>:<br>Os "
    "colaboradores que ficam associados às faturas, são os que forem definidos desta forma.<br>Não tem que ver com a pessoa que está a fazer "
    "a venda/fatura.<br></font>");

// A payment type's icon name: its own for types 1, 2, 8, 11 and 12, else "outro".
QString PayMechIcon(int aPayMcTyId);
// The picture of an icon name (the framework's icons).
QString PayMechIconFile(const QString& aIcon);

// The donut's segments of a ranking: rows above 0 in their order, each its
// share of their total, the last ending at 100; more than ten rows give nine
// and an "Outros" segment of the rest.
struct TSegment {
    double Start = 0, End = 0, Value = 0;
    int Color = 0;  // palette index
    QString Title;
};
QList<TSegment> Segments(const QList<double>& aValues, const QStringList& aTitles);
inline const QString OthersTitle = QStringLiteral("Outros");
constexpr int MaxSegments = 10;

// Whole months between two dates: their days over 30.4375, truncated.
int WholeMonths(const TDateTime& aBegin, const TDateTime& aEnd);
// Empty when the lifetime value may load for the period (at most 24 whole months).
QString LifetimeRefusal(const TDateTime& aBegin, const TDateTime& aEnd);
// The calendar month before aDate: its first day and the end of its last.
QPair<TDateTime, TDateTime> MonthBefore(const TDateTime& aDate);

}  // namespace SalesDashboardRules
