/*
 * Loads a year of monthly member figures and turns them into grid cells and chart values. The load
 * runs as a task on copied filter values; its answer is stored whole, and a rebuild derives the
 * shown months, the other year's months and a total row from it. Grid and chart both read those
 * derived rows, so they stay in step, and the chart skips the total. The chosen view changes which
 * cells carry a variation and which series is shown, without a new load. The grid object holds no
 * data: it asks its owner for the row count and for each cell.
 */
#include "ViewModel.DashboardCenter.Clients.Graph.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"

#include <QFont>
#include <QFontMetrics>
#include <QLocale>

namespace R = ClientsDashboardRules;

// Keeps a reference to the owner, which is still being constructed at this point. That works
// because the captions are static and the row lists are declared before the grid, so they already
// exist.
TClientsHistoryGrid::TClientsHistoryGrid(TViewModelDashboardCenterClientsGraph& aOwner, QObject* aParent)
    : TGridModel({}, aParent), FOwner(aOwner) {
    const QStringList& c = TViewModelDashboardCenterClientsGraph::Captions();
    QList<TGridField> fields;
    fields << TGridField(QStringLiteral("MonthYear"), c.at(0), 120, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html, true, gftNone, false);
    // These names follow the order of captions 1 to 6 and of the kinds table in Cell. The three
    // lists share the column number, so a change to one needs the same change in the others.
    static const char* const names[] = {"FirstRegistrationLink", "RegistrationLink", "StandByLink", "StandByRegistrationLink", "CanceledLink",
                                        "ActiveLink"};
    for (int i = 0; i < 6; ++i)
        fields << TGridField(QString::fromLatin1(names[i]), c.at(i + 1), 150, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Html, true,
                             gftNone, false);
    SetFields(fields);
}

int TClientsHistoryGrid::RowCount() const { return int(FOwner.Rows().size()); }

QVariant TClientsHistoryGrid::Value(int aRow, int aField) const { return FOwner.Cell(aRow, aField); }

TViewModelDashboardCenterClientsGraph::TViewModelDashboardCenterClientsGraph(QObject* aParent)
    : TViewModelBase(aParent), FGrid(new TClientsHistoryGrid(*this, this)) {}

TViewModelDashboardCenterClientsGraph::~TViewModelDashboardCenterClientsGraph() = default;

const QStringList& TViewModelDashboardCenterClientsGraph::Captions() {
    static const QStringList c = {QStringLiteral("Mês"),       QStringLiteral("Inscrições"),           QStringLiteral("Reinscrições"),
                                  QStringLiteral("Suspensos"), QStringLiteral("Suspensões (término)"), QStringLiteral("Cancelamentos"),
                                  QStringLiteral("Ativos")};
    return c;
}

QString TViewModelDashboardCenterClientsGraph::ViewDescription(TSelectViewDashboardClients aView) {
    switch (aView) {
    case TSelectViewDashboardClients::tsvdcEnrolled: return QStringLiteral("(Re) + Inscritos");
    case TSelectViewDashboardClients::tsvdcStandy: return QStringLiteral("Suspensos");
    case TSelectViewDashboardClients::tsvdcCanceled: return QStringLiteral("Cancelamentos");
    default: return QStringLiteral("Ativos");
    }
}

QString TViewModelDashboardCenterClientsGraph::ViewDescription() const { return ViewDescription(FView); }

// The rows don't depend on the view, just the cell texts do, so the grid is reloaded without a
// rebuild.
void TViewModelDashboardCenterClientsGraph::SetView(TSelectViewDashboardClients aView) {
    FView = aView;
    FGrid->Reload();
}

// Adds spaces on the left until the text is at least 60 wide in the default font, so a short count
// gets more of them than a long one. A count that is already wide enough stays as it is.
QString TViewModelDashboardCenterClientsGraph::CountText(int aCount) {
    QString text = QString::asprintf("%d", aCount);
    const QFontMetrics metrics{QFont()};
    while (metrics.horizontalAdvance(text) < 60) text.prepend(QLatin1Char(' '));
    return text;
}

void TViewModelDashboardCenterClientsGraph::GetMembersDashboardSummary(const TFrameFilterParams& aFilter, int aYear, bool aCompare,
                                                                       std::function<void(bool, const QString&)> aDone) {
    const TDateTime start = TDateTime::FromDate(aYear, 1, 1);
    // The last millisecond of 31 December, so the range takes in the whole final day.
    const TDateTime end = TDateTime::FromDate(aYear, 12, 31).AddMs(TDateTime::MsPerDay - 1);
    // The comparison year is the one before, for example 2023 when 2024 is chosen. NoYear tells
    // the server that there is none.
    const qint32 homolog = aCompare ? aYear - 1 : NoYear;
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    const TFrameFilterParams p = aFilter;
    // Success and failure both need the callback, but it can be moved just once, so the two
    // closures share it. It is called without a test and must hold a function.
    auto done = std::make_shared<std::function<void(bool, const QString&)>>(std::move(aDone));
    // The first closure works on copied values and leaves the members alone. The other two write
    // the members, and they store the rows before calling back, so the caller already reads the
    // new state.
    Tasks().Run(
        Channel,
        [=]() -> QList<TMonth> {
            TDBClientDashBoard c;
            const auto rows = c.GetMembersDashboardSummary(start, end, homolog, company, p.ClubId, p.SaleManId, p.TrainerId, p.NutrioId,
                                                           p.TagNames, p.TagOperator, p.TagExclude);
            QList<TMonth> out;
            // A null answer becomes an empty list and takes the success path: no rows and no
            // total.
            if (!rows) return out;
            for (const TMemberDashboardSummary* r : *rows) {
                TMonth m;
                m.StartDate = r->StartDate();
                m.EndDate = r->EndDate();
                m.Active = r->Active();
                m.ActiveVar = r->ActiveVar();
                m.Canceled = r->Canceled();
                m.CanceledVar = r->CanceledVar();
                m.FirstRegistration = r->FirstRegistration();
                m.FirstRegistrationVar = r->FirstRegistrationVar();
                m.Registration = r->Registration();
                m.RegistrationVar = r->RegistrationVar();
                m.StandBy = r->StandBy();
                m.StandByVar = r->StandByVar();
                m.StandByRegistration = r->StandByRegistration();
                out << m;
            }
            return out;
        },
        [this, aYear, aCompare, done](QList<TMonth>&& aAnswer) {
            SetAnswer(aAnswer, aYear, aCompare);
            (*done)(true, QString());
        },
        [this, aYear, aCompare, done](const QString& aError) {
            // A failed load clears the rows, so the figures of an earlier year don't stay under
            // the newly chosen one.
            SetAnswer({}, aYear, aCompare);
            (*done)(false, aError);
        });
}

// Keeps the answer as received, with its year and comparison flag. Rebuild starts from these three
// each time and can be repeated without a server call.
void TViewModelDashboardCenterClientsGraph::SetAnswer(const QList<TMonth>& aAnswer, int aYear, bool aCompare) {
    FAnswer = aAnswer;
    FYear = aYear;
    FCompare = aCompare;
    Rebuild();
}

void TViewModelDashboardCenterClientsGraph::Rebuild() {
    FRows.clear();
    FOther.clear();
    if (FCompare) {
        // Split by year against the chosen year, whatever the answer's order.
        R::Split(FAnswer, FYear, FRows, FOther);
    } else {
        // Totals in the answer are dropped, because the total row is computed below from the
        // months that are shown.
        for (const TMonth& m : FAnswer)
            if (!m.IsTotal()) FRows << m;
    }
    // A month still to come has no figures yet: it is left out, not shown as 0.
    const TDateTime today = TDateTime::Today();
    // Compares the day the month starts, so on 15 May the May row stays and the June row goes.
    // This must come before the total, which would otherwise take in the months left out.
    FRows.removeIf([&today](const TMonth& aMonth) { return today < aMonth.StartDate.DatePart(); });
    // The total goes last, and just when there are months to add up: an empty year shows no rows
    // at all.
    if (!FRows.isEmpty()) FRows << R::Total(FRows);
    FGrid->Reload();
}

QString TViewModelDashboardCenterClientsGraph::Cell(int aRow, int aField) const {
    if (aRow < 0 || aRow >= FRows.size()) return QString();
    const TMonth& m = FRows.at(aRow);
    if (aField == 0) return m.IsTotal() ? R::TotalLabel : R::MonthName(m.StartDate);
    // Field 1.. 6: first, re, suspended, end of suspension, cancelled, active; as figure kinds.
    static const int kinds[] = {2, 3, 4, 5, 1, 0};
    // Field 0 has returned above, so the index runs from 0 to 5. Field 1 gives kind 2 (first
    // registrations) and field 6 gives kind 0 (active).
    const int kind = kinds[aField - 1];
    const QString value = CountText(R::Figure(m, kind));
    const QString link = TSysVarSettingsVantor::GetInstance().GridLinkColor();
    if (FCompare) {
        // The total row carries grey text in place of links, in line with DetailOf, which refuses
        // it. Its active and suspended cells stay empty.
        if (m.IsTotal()) return kind == 0 || kind == 4 ? QString() : R::GreyPair(R::ComparisonValue(FOther, m, kind), value);
        return R::ComparisonPair(R::ComparisonValue(FOther, m, kind), link, value);
    }
    if (m.IsTotal()) return kind == 0 || kind == 4 ? QString() : R::GreyValue(value);
    using V = TSelectViewDashboardClients;
    // Just the columns of the chosen view show their variation, and the others a plain link. The
    // enrolled view marks two columns, first and repeated registrations. Kind 5, the end of a
    // suspension, has no variation in the record and falls to the default.
    switch (kind) {
    case 0: return FView == V::tsvdcActive ? R::VariationCell(m.ActiveVar, true, link, value) : R::LinkValue(link, value);
    case 1: return FView == V::tsvdcCanceled ? R::VariationCell(m.CanceledVar, false, link, value) : R::LinkValue(link, value);
    case 2: return FView == V::tsvdcEnrolled ? R::VariationCell(m.FirstRegistrationVar, true, link, value) : R::LinkValue(link, value);
    case 3: return FView == V::tsvdcEnrolled ? R::VariationCell(m.RegistrationVar, true, link, value) : R::LinkValue(link, value);
    case 4: return FView == V::tsvdcStandy ? R::VariationCell(m.StandByVar, false, link, value) : R::LinkValue(link, value);
    default: return R::LinkValue(link, value);
    }
}

// Fills aOut for the list behind a cell: the caller's filter through DetailBase, then the dates of
// the clicked month, no grouping and the column's status filter. When it returns false, aOut is
// left untouched.
bool TViewModelDashboardCenterClientsGraph::DetailOf(int aRow, int aColumn, const TFrameFilterParams& aFilter, TFrameFilterParams& aOut) const {
    if (aRow < 0 || aRow >= FRows.size() || FRows.at(aRow).IsTotal()) return false;
    const int filter = R::ColumnFilter(aColumn);
    if (filter < 0) return false;
    aOut = R::DetailBase(aFilter);
    aOut.StartDate = FRows.at(aRow).StartDate;
    aOut.EndDate = FRows.at(aRow).EndDate;
    aOut.Grouping = int(TGroupColumnsDashboardClientsMemberStatus::gcdcmsNonAgroup);
    aOut.MemberStatusFilter = filter;
    return true;
}

int TViewModelDashboardCenterClientsGraph::ViewValue(const TMonth& aMonth, TSelectViewDashboardClients aView) {
    switch (aView) {
    case TSelectViewDashboardClients::tsvdcEnrolled: return aMonth.Registration + aMonth.FirstRegistration;
    case TSelectViewDashboardClients::tsvdcStandy: return aMonth.StandBy;
    case TSelectViewDashboardClients::tsvdcCanceled: return aMonth.Canceled;
    default: return aMonth.Active;
    }
}

QStringList TViewModelDashboardCenterClientsGraph::ChartLabels() const {
    QStringList out;
    for (const TMonth& m : FRows)
        if (!m.IsTotal()) out << R::ShortMonthName(m.StartDate);
    return out;
}

QList<double> TViewModelDashboardCenterClientsGraph::ChartValues(bool aComparison) const { return ChartValues(FView, aComparison); }

QList<double> TViewModelDashboardCenterClientsGraph::ChartValues(TSelectViewDashboardClients aView, bool aComparison) const {
    QList<double> out;
    // Without a comparison there is no other year, so the list is empty and not a row of zeros.
    if (aComparison && !FCompare) return out;
    if (aComparison) {
        // The other year's value of each month shown (0 for one it lacks).
        for (const TMonth& m : FRows) {
            if (m.IsTotal()) continue;
            double value = 0;
            // Matches months by their start date a year earlier: 1 March 2024 looks for 1 March
            // 2023. Going by date and not by position keeps the values aligned with the labels
            // when the other year lacks a month or when future months were left out.
            const QDate before = m.StartDate.Date().addMonths(-12);
            for (const TMonth& o : FOther)
                if (o.StartDate.Date() == before) value = ViewValue(o, aView);
            out << value;
        }
        return out;
    }
    for (const TMonth& m : FRows)
        if (!m.IsTotal()) out << ViewValue(m, aView);
    return out;
}

const QList<TViewModelDashboardCenterClientsGraph::TChartSeries>& TViewModelDashboardCenterClientsGraph::ChartSeries() {
    using V = TSelectViewDashboardClients;
    // The position in this list is the series number that ChartSeriesShown takes, so the order
    // matters. The first four belong to the chosen year and the last four to the comparison, with
    // the views in the same order in both halves.
    static const QList<TChartSeries> series{
        {QStringLiteral("srEnrolled"), QStringLiteral("(Re)Inscrições"), V::tsvdcEnrolled, false},
        {QStringLiteral("srStandBy"), QStringLiteral("Suspensos"), V::tsvdcStandy, false},
        {QStringLiteral("srCanceled"), QStringLiteral("Cancelados"), V::tsvdcCanceled, false},
        {QStringLiteral("srActive"), QStringLiteral("Ativos Homologo"), V::tsvdcActive, false},
        {QStringLiteral("srEnrolledHomolog"), QStringLiteral("(Re)Inscrições Homologos"), V::tsvdcEnrolled, true},
        {QStringLiteral("srStandByHomolog"), QStringLiteral("Suspensos Homologos"), V::tsvdcStandy, true},
        {QStringLiteral("srCanceledHomolog"), QStringLiteral("Cacelados Homologo"), V::tsvdcCanceled, true},
        {QStringLiteral("srActiveHomolog"), QStringLiteral("Ativos Homologo"), V::tsvdcActive, true},
    };
    return series;
}

bool TViewModelDashboardCenterClientsGraph::ChartSeriesShown(int aSeries) const {
    if (aSeries < 0 || aSeries >= ChartSeries().size()) return false;
    const TChartSeries& s = ChartSeries().at(aSeries);
    // With the enrolled view, series 0 is shown, and series 4 joins it when comparing. The other
    // six stay hidden.
    return s.View == FView && (!s.Comparison || FCompare);
}

R::TAxis TViewModelDashboardCenterClientsGraph::ChartAxis() const {
    bool found = false;
    double least = 0, greatest = 0;
    // The first value sets both ends. Starting from 0 instead would hold the least at 0 for values
    // such as 120 and 150, where it should be 120.
    auto take = [&](const TMonth& m) {
        const double v = ViewValue(m, FView);
        if (!found || v < least) least = v;
        if (!found || v > greatest) greatest = v;
        found = true;
    };
    for (const TMonth& m : FRows)
        if (!m.IsTotal()) take(m);
    // The other year's months count too, so that both series fit one axis. Without any months the
    // axis is asked for from 0 to 0.
    if (FCompare)
        for (const TMonth& m : FOther) take(m);
    return R::Axis(least, greatest);
}
