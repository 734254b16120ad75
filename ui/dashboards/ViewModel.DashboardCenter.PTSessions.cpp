/*
 * Fetches the session figures per trainer on a worker, copies them into plain rows and turns these
 * into totals, a two-series bar chart and HTML grid cells; a second, smaller view model loads the
 * penetration rate the same way. The setters only store filters, and nothing is fetched until
 * LoadData, which copies the filters it needs before the worker starts. The worker calls static
 * functions that touch no member; the success step then swaps FRows and, for the summary,
 * recomputes FTotals before the caller is told. Plot and CellText take their rows as arguments, so
 * they do not depend on a load.
 */
#include "ViewModel.DashboardCenter.PTSessions.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Sys.VarSettingsVantor.h"

#include <QDate>

using namespace PTSessionsDash;

// Copies field by field, so the row needs neither the view object nor its list afterwards and can
// be handed from the worker to the view model. A figure added to the row must be added here too,
// or it stays 0.
TPTSessionsSummaryRow TPTSessionsSummaryRow::Of(const TSessioXDashboardSummaryView& v) {
    TPTSessionsSummaryRow r;
    r.EntityIdOw = v.EntityIdOw();
    r.EntityNameOw = v.EntityNameOw();
    r.Predicted = v.Predicted(), r.Done = v.Done(), r.Canceled = v.Canceled(), r.NotScheduled = v.NotScheduled();
    r.NotConfirmed = v.NotConfirmed(), r.NewAdhesions = v.NewAdhesions(), r.Dropouts = v.Dropouts();
    r.PredictedHours = v.PredictedHours(), r.DoneHours = v.DoneHours(), r.CanceledHours = v.CanceledHours();
    r.NotScheduledHours = v.NotScheduledHours(), r.NotConfirmedHours = v.NotConfirmedHours();
    r.PredictedValue = v.PredictedValue(), r.DoneValue = v.DoneValue();
    return r;
}

TViewModelDashboardCenterPTSessions::TViewModelDashboardCenterPTSessions(QObject* aParent) : TViewModelBase(aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    FClubId = int(settings.ClubId());
    FClubName = settings.ClubName();
    FTrainerName = QStringLiteral("Todos");
    FPeriodDesc = TEnumTranslator::Translate(TSessioXDateFilter::sdfScheduling);
    FViewDesc = TEnumTranslator::Translate(TPTSessionsView::fptsvPredictedAndDone);
    // An empty list, not null: the failure path of LoadData does the same, so FRows can be
    // dereferenced without a check.
    FRows = std::make_shared<const QList<TPTSessionsSummaryRow>>();
}

void TViewModelDashboardCenterPTSessions::SetClubEnumBinding(int aId, const QString& aName) {
    FClubId = aId;
    FClubName = aId == kAll ? QStringLiteral("Todos") : aName;
}

// LoadData sends no trainer with its request; here the choice only reaches FilterRecord.
void TViewModelDashboardCenterPTSessions::SetTrainerEnumBinding(int aId, const QString& aName) {
    FTrainerId = aId;
    FTrainerName = aId == kAll ? QStringLiteral("Todos") : aName;
}

void TViewModelDashboardCenterPTSessions::SetPeriodEnumBinding(int aId, const QString& aDescription) {
    FPeriodId = aId;
    FPeriodDesc = aDescription;
}

void TViewModelDashboardCenterPTSessions::SetPTSessionsViewEnumBinding(int aId, const QString& aDescription) {
    FViewId = aId;
    FViewDesc = aDescription;
}

// The last day is found by going one month on and one day back, which handles month lengths and
// leap years: from 15 February 2024, first is 1 February, then 1 March, then 29 February. Starting
// from day 1 also keeps addMonths from clamping the day.
std::pair<TDateTime, TDateTime> TViewModelDashboardCenterPTSessions::DefaultPeriod(const TDateTime& aNow) {
    const QDate today = aNow.Date();
    const QDate first(today.year(), today.month(), 1);
    return {TDateTime::FromDate(first), TDateTime::FromDate(first.addMonths(1).addDays(-1))};
}

// SelectViewId carries the kind of date (FPeriodId), not the chart view, which is not in the
// record. Member, state and adhesions start at kAll, for the caller to narrow.
TFrameFilterParams TViewModelDashboardCenterPTSessions::FilterRecord(const TDateTime& aStart, const TDateTime& aEnd) const {
    TFrameFilterParams p;
    p.TrainerId = FTrainerId;
    p.TrainerName = FTrainerName;
    p.ClubId = FClubId;
    p.ClubName = FClubName;
    p.SelectViewId = FPeriodId;
    p.SelectViewDesc = FPeriodDesc;
    p.StartDate = aStart.DatePart();
    p.EndDate = aEnd.DatePart();
    p.MemberId = kAll;
    p.SessioXStateFilter = kAll;
    p.SessioXAdhesionsFilter = kAll;
    p.GroupColumnsDashboardPTSessionDetailId = 2;
    return p;
}

// Runs on the worker, hence static and with its own client. A null list gives no rows and null
// entries are skipped, so callers cannot tell a null answer from an empty one.
QList<TPTSessionsSummaryRow> TViewModelDashboardCenterPTSessions::GetSessioXDashboardSummary(int aSessioXDateFilter, const TDateTime& aStartDate,
                                                                                              const TDateTime& aEndDate, int aClubId, int aCompanyId) {
    TDBClientDashBoard client;
    const auto list = client.GetSessioXDashboardSummary(aSessioXDateFilter, aStartDate, aEndDate, aClubId, aCompanyId);
    QList<TPTSessionsSummaryRow> rows;
    if (list)
        for (const TSessioXDashboardSummaryView* v : *list)
            if (v) rows << TPTSessionsSummaryRow::Of(*v);
    return rows;
}

// Sums the seven counts only; the hours and values of the rows are not totalled here.
TTotals TViewModelDashboardCenterPTSessions::GetSessioXDashboardSummaryHeader(const QList<TPTSessionsSummaryRow>& aRows) {
    TTotals t;
    for (const TPTSessionsSummaryRow& r : aRows) {
        t.Predicted += r.Predicted, t.Done += r.Done, t.Canceled += r.Canceled, t.NewAdhesions += r.NewAdhesions;
        t.Dropouts += r.Dropouts, t.NotScheduled += r.NotScheduled, t.NotConfirmed += r.NotConfirmed;
    }
    return t;
}

void TViewModelDashboardCenterPTSessions::LoadData(const TDateTime& aStart, const TDateTime& aEnd, std::function<void()> aDone,
                                                   std::function<void(const QString&)> aFailed, std::function<void()> aFinally) {
    // Filters and company are read before the task starts, so changing a filter during a load does
    // not alter the request under way.
    const int kind = FPeriodId, club = FClubId;
    const int company = int(TSysVarSettingsVantor::GetInstance().CompanyId());
    const TDateTime start = aStart.DatePart(), end = aEnd.DatePart();
    // Held through shared pointers so that copies of the task's lambdas share one callback. Either
    // callback may be empty, which is why each is tested before its call.
    auto done = std::make_shared<decltype(aDone)>(std::move(aDone));
    auto failed = std::make_shared<decltype(aFailed)>(std::move(aFailed));
    Tasks().Run(
        QStringLiteral("load"),
        [kind, start, end, club, company] {
            return TRows(std::make_shared<const QList<TPTSessionsSummaryRow>>(GetSessioXDashboardSummary(kind, start, end, club, company)));
        },
        [this, done](TRows&& aRows) {
            // Rows and totals are both replaced before the callback, so it may read Rows() and
            // Totals() at once. Replacing the pointer leaves the old list intact for anyone still
            // holding it.
            FRows = std::move(aRows);
            FTotals = GetSessioXDashboardSummaryHeader(*FRows);
            if (*done) (*done)();
        },
        [this, failed](const QString& aError) {
            // The tiles keep their figures; the grid shows no rows.
            FRows = std::make_shared<const QList<TPTSessionsSummaryRow>>();
            if (*failed) (*failed)(aError);
        },
        std::move(aFinally));
}

// Takes the same two steps as a successful load, but runs at once and calls nobody back.
void TViewModelDashboardCenterPTSessions::SetRows(QList<TPTSessionsSummaryRow> aRows) {
    FRows = std::make_shared<const QList<TPTSessionsSummaryRow>>(std::move(aRows));
    FTotals = GetSessioXDashboardSummaryHeader(*FRows);
}

// The view picks which two tiles are compared; a value that is neither of the two tested below
// shows Predicted against Done. Names and colours come from TileLook, so the bars match the tiles.
TBarPlot TViewModelDashboardCenterPTSessions::Plot(const QList<TPTSessionsSummaryRow>& aRows, int aView) {
    TBarPlot plot;
    TBarSeriesPlot first, second;
    auto look = [](TTile aTile) { return TileLook(aTile); };
    TTile a = TTile::Predicted, b = TTile::Done;
    if (aView == int(TPTSessionsView::fptsvNotScheduleAndNotConfirmed)) a = TTile::NotScheduled, b = TTile::NotConfirmed;
    else if (aView == int(TPTSessionsView::fptsNewAdhesionsAndDrpout)) a = TTile::NewAdhesions, b = TTile::Dropouts;
    first.Name = look(a).Caption, first.Color = look(a).Text;
    second.Name = look(b).Caption, second.Color = look(b).Text;
    double top = 0;
    for (const TPTSessionsSummaryRow& r : aRows) {
        plot.Categories << Initials(r.EntityNameOw);
        // Filled by position so that Of can pick a count by tile. The order must follow the fields
        // of TTotals: all are whole numbers, so a swap would compile and plot the wrong figure.
        PTSessionsDash::TTotals t{r.Predicted, r.Done, r.Canceled, r.NotScheduled, r.NotConfirmed, r.NewAdhesions, r.Dropouts};
        first.Values << t.Of(a);
        second.Values << t.Of(b);
        // One maximum over both series, since they share the value axis.
        top = std::max({top, double(t.Of(a)), double(t.Of(b))});
    }
    plot.Series = {first, second};
    // Whole numbers on the value axis, at most six steps: more labels than
    // the chart's height holds would be cut.
    const int step = top <= 6 ? 1 : int(std::ceil(top / 6.0));
    plot.ValueMin = 0;
    // Rounds the top up to a whole step, so the last tick is the end of the axis. A top of 13
    // gives step 3, end 15 and ticks 0, 3, 6, 9, 12, 15; a top of 0 gives step 1 and end 1, so the
    // axis never has zero length.
    plot.ValueMax = std::max(1, int(std::ceil(top / step)) * step);
    for (int v = 0; v <= plot.ValueMax; v += step) plot.ValueTicks << qMakePair(QString::number(v), double(v));
    return plot;
}

// The order is that of the column numbers in CellText; change both together.
QStringList TViewModelDashboardCenterPTSessions::Captions() {
    return {QStringLiteral("Professor"),   QStringLiteral("Sessões Previstas"), QStringLiteral("Sessões Confirmadas"),
            QStringLiteral("Canceladas"),  QStringLiteral("Por Agendar"),        QStringLiteral("Por Confirmar"),
            QStringLiteral("Novas Adesões"), QStringLiteral("Desistências")};
}

QString TViewModelDashboardCenterPTSessions::CellText(const TPTSessionsSummaryRow& r, int aColumn, int aPeriodKind) {
    // Both texts go in with one arg call, so a percent sign in the second cannot be taken for a
    // placeholder. The count is padded to five characters, and longer ones are kept whole.
    auto link = [](int aCount, const QString& aGrey) {
        return QStringLiteral("<a href=\"0\"><b><font color=\"#266BA6\">%1</font></b> <font color=\"#939393\">%2</font></a>")
            .arg(QString::number(aCount).leftJustified(5, QLatin1Char(' ')).toHtmlEscaped(), aGrey.toHtmlEscaped());
    };
    auto hours = [](double aHours) { return QStringLiteral("(") + HoursText(aHours) + QStringLiteral(")"); };
    auto value = [](double aValue) { return QStringLiteral("(") + ValueText(aValue) + QStringLiteral(")"); };
    switch (aColumn) {
    // Id 0 is the row of no trainer, whose name is shown as it came instead of through
    // TrainerCaption. Both are escaped because the cell is HTML.
    case 0: return (r.EntityIdOw == 0 ? r.EntityNameOw : TrainerCaption(r.EntityNameOw)).toHtmlEscaped();
    case 1: return link(r.Predicted, hours(r.PredictedHours) + QStringLiteral("  ") + value(r.PredictedValue));
    case 2: return link(r.Done, hours(r.DoneHours) + QStringLiteral("  ") + value(r.DoneValue));
    case 3: return link(r.Canceled, hours(r.CanceledHours));
    case 4: return link(r.NotScheduled, hours(r.NotScheduledHours));
    case 5: return link(r.NotConfirmed, hours(r.NotConfirmedHours));
    case 6:
    case 7: {
        const int count = aColumn == 6 ? r.NewAdhesions : r.Dropouts;
        // The adhesion counts are links only for this kind of date; for the others the cell is the
        // bare number, with nothing to click.
        if (aPeriodKind != int(TSessioXDateFilter::sdfScheduling)) return QString::number(count);
        return QStringLiteral("<a href=\"0\"><b><font color=\"%1\">%2</font></b></a>")
            .arg(TSysVarSettingsVantor::GetInstance().GridLinkColor(), QString::number(count));
    }
    default: return QString();
    }
}

// ---------------------------------------------------------------- the penetration rate

TViewModelDashboardCenterPTSessionsPenetrationRate::TViewModelDashboardCenterPTSessionsPenetrationRate(QObject* aParent)
    : TViewModelBase(aParent), FRows(std::make_shared<const QList<TPTPenetrationRow>>()) {}

// As with the summary, rows are copied out of the answer, and a null list gives an empty result.
// Each trainer's rate is taken as received, not computed from the two counts.
QList<TPTPenetrationRow> TViewModelDashboardCenterPTSessionsPenetrationRate::GetSessioXPenetrationRate(int aCompany, int aClubId) {
    TDBClientDashBoard client;
    const auto list = client.GetSessioXPenetrationRate(aCompany, aClubId);
    QList<TPTPenetrationRow> rows;
    if (list)
        for (const TSessioXPenetrationRateView* v : *list)
            if (v) rows << TPTPenetrationRow{v->TrainerId(), v->TrainerName(), v->ClubName(), v->CountClient(), v->CountClientWithSessioX(),
                                             v->PenetrationRate()};
    return rows;
}

// Sums the clients first and hands over the two sums, because averaging the trainers' rates would
// weigh them all alike: 10 of 100 and 30 of 50 make 40 of 150, about 27%, while the mean of 10%
// and 60% is 35%.
QString TViewModelDashboardCenterPTSessionsPenetrationRate::GlobalLine(const QList<TPTPenetrationRow>& aRows) {
    qint64 active = 0, pt = 0;
    for (const TPTPenetrationRow& r : aRows) active += r.CountClient, pt += r.CountClientWithSessioX;
    return GlobalRateLine(pt, active);
}

// Unlike the summary's load, company and club come from the caller, as this class stores no
// filters. A failure leaves an empty list, not the previous rows.
void TViewModelDashboardCenterPTSessionsPenetrationRate::LoadData(int aCompany, int aClubId, std::function<void()> aDone,
                                                                  std::function<void(const QString&)> aFailed, std::function<void()> aFinally) {
    auto done = std::make_shared<decltype(aDone)>(std::move(aDone));
    auto failed = std::make_shared<decltype(aFailed)>(std::move(aFailed));
    Tasks().Run(
        QStringLiteral("load"),
        [aCompany, aClubId] { return TRows(std::make_shared<const QList<TPTPenetrationRow>>(GetSessioXPenetrationRate(aCompany, aClubId))); },
        [this, done](TRows&& aRows) {
            FRows = std::move(aRows);
            if (*done) (*done)();
        },
        [this, failed](const QString& aError) {
            FRows = std::make_shared<const QList<TPTPenetrationRow>>();
            if (*failed) (*failed)(aError);
        },
        std::move(aFinally));
}
