/*
 * Runs the leads tab's five queries as tasks and turns the salesman list into grid rows. The
 * chosen club and salesman are copied with the period into a record, and each query works from
 * that record, so changing a choice later does not alter a load under way. Four queries go through
 * LoadList, which hands over a list together with the data client that decoded it; the global rate
 * is a plain number and runs its own task. The salesman grid's view model then holds the list for
 * as long as its rows model points into it.
 */
#include "ViewModel.DashboardCenter.ProspectsV2.h"

#include "DB.Client.DashBoard.h"
#include "Dashboard.Kit.h"
#include "Dashboard.Leads.Rules.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardList.h"

#include <utility>

namespace LeadsRules = LeadsDashboardRules;


TViewModelDashboardCenterProspectsV2::TViewModelDashboardCenterProspectsV2(QObject* aParent) : TViewModelBase(aParent) {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    FClubId = int(s.ClubId());
    FClubName = s.ClubName();
}

TViewModelDashboardCenterProspectsV2::~TViewModelDashboardCenterProspectsV2() = default;

// The id decides the text: for AllId the name passed in is ignored and the common text stored, so
// callers may pass anything there.
void TViewModelDashboardCenterProspectsV2::SetClubEnumBinding(int aId, const QString& aName) {
    FClubId = aId;
    FClubName = aId == LeadsRules::AllId ? LeadsRules::AllText : aName;
}

// Two ids have fixed texts: AllId takes AllText and 0 takes NoStaff, so SetStaff(0, "Ana") stores
// NoStaff and not "Ana". Any other id keeps the name it was given.
void TViewModelDashboardCenterProspectsV2::SetStaff(int aId, const QString& aName) {
    FStaffId = aId;
    FStaffName = aId == LeadsRules::AllId ? LeadsRules::AllText : aId == 0 ? LeadsRules::NoStaff : aName;
}

// Times of day are cut off here, so two loads of the same days make the same record whatever the
// boxes hold as time.
TFrameFilterParams TViewModelDashboardCenterProspectsV2::MakeFilterParams(const TDateTime& aStart, const TDateTime& aEnd) const {
    return LeadsRules::TabRecord(aStart.DatePart(), aEnd.DatePart(), FClubId, FClubName, FStaffId, FStaffName);
}

namespace {

// Plain values that the query lambdas copy, so a running task refers neither to the record nor to
// this object.
struct TLeadsTabArgs {
    TDateTime Begin, End;
    qint32 Company, Club, SaleMan;
};

// Reads the company from the settings on the caller's side, before the task starts. The braces
// fill the struct by position, and company, club and salesman share one type: a swapped order
// would still compile.
TLeadsTabArgs LeadsTabArgsOf(const TFrameFilterParams& p) {
    return {p.StartDate.DatePart(), p.EndDate.DatePart(), qint32(TSysVarSettingsVantor::GetInstance().CompanyId()), p.ClubId, p.SaleManId};
}

}  // namespace

// T is named by the caller and TQuery is deduced from the lambda. The callback gets a usable list
// in every outcome: a null answer becomes an empty list with no error text, a failure an empty
// list with the text.
template <typename T, typename TQuery>
void TViewModelDashboardCenterProspectsV2::LoadList(const QString& aChannel, TQuery aQuery, TDone<T> aDone) {
    // Each query has a data client of its own, kept with the list it decoded.
    struct TAnswer {
        // Declared before the list so that it is destroyed after it: members go in reverse order,
        // and the list must not outlive its client.
        std::unique_ptr<TDBClientDashBoard> Client;
        TDBOwnedList<T> List;
    };
    // Both the success and the error callback need the one function; moving it into either would
    // leave the other without it, so they share it.
    auto done = std::make_shared<TDone<T>>(std::move(aDone));
    Tasks().Run(
        aChannel,
        [query = std::move(aQuery)]() -> TList<T> {
            // The pointer returned below aims at the list but owns the whole answer (shared_ptr's
            // aliasing constructor), so whoever keeps the list keeps the client alive too.
            auto answer = std::make_shared<TAnswer>();
            answer->Client = std::make_unique<TDBClientDashBoard>();
            answer->List = query(*answer->Client);
            if (!answer->List) return TList<T>();
            return TList<T>(answer, answer->List.get());
        },
        [done](TList<T>&& aList) { (*done)(aList ? aList : std::make_shared<const TDBList<T>>(), QString()); },
        [done](const QString& aError) { (*done)(std::make_shared<const TDBList<T>>(), aError); });
}

// The status id travels beside the record because the record's arguments do not include it; the
// lambda copies it with them.
void TViewModelDashboardCenterProspectsV2::GetProspecDashboadByProspectStage(const TFrameFilterParams& p, int aProspectStatusId,
                                                                             TDone<TProspecDashboard> aDone) {
    const TLeadsTabArgs a = LeadsTabArgsOf(p);
    LoadList<TProspecDashboard>(
        StageChannel,
        [a, aProspectStatusId](TDBClientDashBoard& c) {
            return c.GetProspecDashboadByProspectStage(a.Begin, a.End, a.Company, a.Club, a.SaleMan, aProspectStatusId);
        },
        std::move(aDone));
}

void TViewModelDashboardCenterProspectsV2::GetProspecDashboadByStatusRCVR(const TFrameFilterParams& p, TDone<TProspecDashboardStatusRCVR> aDone) {
    const TLeadsTabArgs a = LeadsTabArgsOf(p);
    LoadList<TProspecDashboardStatusRCVR>(
        SourceChannel,
        [a](TDBClientDashBoard& c) { return c.GetProspecDashboadByStatusRCVR(a.Begin, a.End, a.Company, a.Club, a.SaleMan, true); },
        std::move(aDone));
}

void TViewModelDashboardCenterProspectsV2::GetProspecDashboadBySaleManCVR(const TFrameFilterParams& p, TDone<TProspecDashboardSaleManCVR> aDone) {
    const TLeadsTabArgs a = LeadsTabArgsOf(p);
    LoadList<TProspecDashboardSaleManCVR>(
        SaleManChannel,
        [a](TDBClientDashBoard& c) { return c.GetProspecDashboadBySaleManCVR(a.Begin, a.End, a.Company, a.Club, a.SaleMan, true); },
        std::move(aDone));
}

void TViewModelDashboardCenterProspectsV2::GetProspecDashboadByStatusClosed(const TFrameFilterParams& p, TDone<TProspecDashboard> aDone) {
    const TLeadsTabArgs a = LeadsTabArgsOf(p);
    LoadList<TProspecDashboard>(
        ClosedChannel, [a](TDBClientDashBoard& c) { return c.GetProspecDashboadByStatusClosed(a.Begin, a.End, a.Company, a.Club, a.SaleMan); },
        std::move(aDone));
}

// A double needs nothing kept alive, so a temporary client that lives for the one call is enough.
// On failure the rate text is "..." and the error comes second; on success the error is empty.
void TViewModelDashboardCenterProspectsV2::GetProspecDashboadGlobalCVR(const TFrameFilterParams& p,
                                                                       std::function<void(const QString&, const QString&)> aDone) {
    const TLeadsTabArgs a = LeadsTabArgsOf(p);
    auto done = std::make_shared<std::function<void(const QString&, const QString&)>>(std::move(aDone));
    Tasks().Run(
        GlobalCVRChannel,
        [a]() -> double { return TDBClientDashBoard().GetProspecDashboadGlobalCVR(a.Begin, a.End, a.Company, a.Club, a.SaleMan); },
        [done](double&& aRate) { (*done)(QString::number(LeadsRules::RoundRate(aRate)), QString()); },
        [done](const QString& aError) { (*done)(QStringLiteral("..."), aError); });
}

// ---------------------------------------------------------------- salesman grid

namespace {

// The values are column positions and must follow the order of LeadsStaffFields: LeadsStaffCell
// gets the position and picks the value by it.
enum TLeadsStaffField { lsPhoto, lsName, lsOpen, lsWon, lsLost, lsCVR };

QList<TGridField> LeadsStaffFields() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    return {{QStringLiteral("PhotoCalc"), QString(), 58, Qt::AlignCenter, TGridFieldKind::Html, true, gftNone, false},
            {QStringLiteral("SalemanNameCalc"), QString(), 195, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, true, gftNone, false},
            {QStringLiteral("TotalOpenProspec"), QStringLiteral("Aberto"), 79, right, TGridFieldKind::Integer, true, gftNone, false},
            {QStringLiteral("TotalWinProspec"), QStringLiteral("Ganho"), 79, right, TGridFieldKind::Integer, true, gftNone, false},
            {QStringLiteral("TotalLostProspec"), QStringLiteral("Perdido"), 79, right, TGridFieldKind::Integer, true, gftNone, false},
            {QStringLiteral("CVRCalc"), QStringLiteral("CVR"), 119, right, TGridFieldKind::Text, true, gftNone, false}};
}

// The cast is unchecked and holds because SetList, which fills this model, puts in rows of this
// type alone.
QVariant LeadsStaffCell(const TDBObject& aRow, int aField) {
    const auto& r = static_cast<const TProspecDashboardSaleManCVR&>(aRow);
    switch (aField) {
    case lsPhoto:
        // The name is escaped because it lands inside a quoted attribute, where a quote would end
        // it early.
        return QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"40\" height=\"40\"></p>")
            .arg(TViewModelDashboardCenterProspectsStaffCVR::PhotoName(r, TSysVarSettingsVantor::GetInstance().DemoMode()).toHtmlEscaped());
    case lsName: return LeadsRules::StaffName(r.TypeDescription());
    case lsOpen: return r.TotalOpenProspec();
    case lsWon: return r.TotalWinProspec();
    case lsLost: return r.TotalLostProspec();
    case lsCVR: return LeadsRules::RateText(r.CVR());
    default: return {};
    }
}

}  // namespace

TViewModelDashboardCenterProspectsStaffCVR::TViewModelDashboardCenterProspectsStaffCVR(QObject* aParent)
    : TViewModelBase(aParent), FRows(new TDashboardRowsModel(LeadsStaffFields(), &LeadsStaffCell, {}, this)) {}

TViewModelDashboardCenterProspectsStaffCVR::~TViewModelDashboardCenterProspectsStaffCVR() = default;

// Null is ignored and the present rows stay; to clear the grid, pass an empty list.
void TViewModelDashboardCenterProspectsStaffCVR::SetList(TList aList) {
    if (!aList) return;
    QList<TDBObject*> rows;
    // The rows model takes non-const pointers, hence the cast; LeadsStaffCell reads the rows as
    // const.
    for (const TProspecDashboardSaleManCVR* r : *aList) rows << const_cast<TProspecDashboardSaleManCVR*>(r);
    // The rows model points into the list: the former list goes only once the new rows are shown.
    const TList former = std::exchange(FList, std::move(aList));
    FRows->SetRows(rows);
}

int TViewModelDashboardCenterProspectsStaffCVR::RowCount() const { return FRows->RowCount(); }

// Demo mode is a parameter and not read here, so the result depends on the arguments alone.
QString TViewModelDashboardCenterProspectsStaffCVR::PhotoName(const TProspecDashboardSaleManCVR& aRow, bool aDemoMode) {
    return TDashboardPhotos::NameOf({aRow.TypeId(), aRow.PhotoId(), aRow.PhotoRV()}, aDemoMode);
}
