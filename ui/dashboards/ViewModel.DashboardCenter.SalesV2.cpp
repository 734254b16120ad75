/*
 * Runs the sales tab's queries for the club and period kind held here, and the lifetime value's
 * query in a class of its own. The public loads read club and company at the call, bind them with
 * the dates into a query and pass it to Load, which runs it on the given channel with its own data
 * client. The rows come back as a shared list that also holds that client. Changing the club or
 * the period kind starts no query and counts from the next load on.
 */
#include "ViewModel.DashboardCenter.SalesV2.h"

#include "DB.Client.SalesReport.h"
#include "DB.SchemaEnum.h"
#include "EnumHelper.h"
#include "Sys.VarSettingsVantor.h"

TViewModelDashboardCenterSalesV2::TViewModelDashboardCenterSalesV2(QObject* aParent) : TViewModelBase(aParent) {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    FClubId = s.ClubId();
    FClubName = s.ClubName();
}

TViewModelDashboardCenterSalesV2::~TViewModelDashboardCenterSalesV2() = default;

void TViewModelDashboardCenterSalesV2::SetClub(qint64 aId, const QString& aName) {
    FClubId = aId;
    FClubName = aName;
}

QString TViewModelDashboardCenterSalesV2::PeriodKindText() const {
    return FPeriodKind == TPeriodKind::Annual ? QStringLiteral("Análise Anual") : QStringLiteral("Análise Mensal");
}

void TViewModelDashboardCenterSalesV2::Load(const QString& aChannel,
                                            std::function<std::unique_ptr<TDBList<TTopSalesReportView>>(TDBClientSalesReport&)> aQuery,
                                            TDone aDone) {
    // Keeps the client and its rows together for as long as a panel holds the list. Members are
    // destroyed in reverse order, so List goes before the Client that owns the rows; swapping the
    // two declarations would turn that round.
    struct TAnswer {
        std::unique_ptr<TDBClientSalesReport> Client;
        std::unique_ptr<TDBList<TTopSalesReportView>> List;
    };
    // The success and the error callback both need the one function, so it is moved once into a
    // shared holder and each callback copies the pointer.
    auto done = std::make_shared<TDone>(std::move(aDone));
    Tasks().Run(
        aChannel,
        [query = std::move(aQuery)]() -> TList {
            auto answer = std::make_shared<TAnswer>();
            answer->Client = std::make_unique<TDBClientSalesReport>();
            answer->List = query(*answer->Client);
            // A query without a list gives a null TList. The success callback swaps it for an
            // empty list, so aDone can read its list without a null check, with an empty error
            // text.
            if (!answer->List) return TList();
            // This pointer shares ownership of the whole answer but points at the list inside it:
            // the client lives until the last holder of the list lets go.
            return TList(answer, answer->List.get());
        },
        [done](TList&& aList) { (*done)(aList ? aList : std::make_shared<const TDBList<TTopSalesReportView>>(), QString()); },
        [done](const QString& aError) { (*done)(std::make_shared<const TDBList<TTopSalesReportView>>(), aError); });
}

void TViewModelDashboardCenterSalesV2::LoadSalesBetweenDate(TDateTime aBegin, TDateTime aEnd, TDone aDone) {
    // The period kind only picks the grouping of the sums; the dates are used as the caller gives
    // them.
    const int grouping = int(FPeriodKind == TPeriodKind::Annual ? TTypeGroupingTime::tgtYear : TTypeGroupingTime::tgtMonth);
    const qint32 club = qint32(FClubId), company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    Load(GraphChannel, [=](TDBClientSalesReport& c) { return c.GetTopSalesBetweenDate(aBegin, aEnd, grouping, club, company); }, std::move(aDone));
}

void TViewModelDashboardCenterSalesV2::LoadTopSalesStaff(TDateTime aBegin, TDateTime aEnd, TEntityType aKind, TDone aDone) {
    if (aKind != TEntityType::etSaleman && aKind != TEntityType::etTrainer && aKind != TEntityType::etNutrio) {
        // Cancelled first, so that a staff query still running for an earlier kind does not land
        // its rows after the empty list. aDone is called here directly, before the function
        // returns.
        Tasks().Cancel(StaffChannel);
        aDone(std::make_shared<const TDBList<TTopSalesReportView>>(), QString());
        return;
    }
    const qint32 club = qint32(FClubId), company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    Load(StaffChannel, [=](TDBClientSalesReport& c) { return c.GetTopSalesStaff(aBegin, aEnd, true, club, company, int(aKind)); }, std::move(aDone));
}

void TViewModelDashboardCenterSalesV2::LoadTopSalesProdGrp(TDateTime aBegin, TDateTime aEnd, TProdGrpKind aKind, TDone aDone) {
    const qint32 club = qint32(FClubId), company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    Load(ProdGrpChannel,
         [=](TDBClientSalesReport& c) {
             return aKind == TProdGrpKind::SubFamily ? c.GetTopSubFamily(aBegin, aEnd, true, club, company)
                                                     : c.GetTopFamily(aBegin, aEnd, true, club, company);
         },
         std::move(aDone));
}

void TViewModelDashboardCenterSalesV2::LoadTopSalesPayMech(TDateTime aBegin, TDateTime aEnd, TDone aDone) {
    const qint32 club = qint32(FClubId), company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    Load(PayMechChannel, [=](TDBClientSalesReport& c) { return c.GetTopPayMech(aBegin, aEnd, club, company); }, std::move(aDone));
}

TViewModelDashboardCenterSalesAverageLifetimeValue::TViewModelDashboardCenterSalesAverageLifetimeValue(QObject* aParent)
    : TViewModelBase(aParent) {}

TViewModelDashboardCenterSalesAverageLifetimeValue::~TViewModelDashboardCenterSalesAverageLifetimeValue() = default;

void TViewModelDashboardCenterSalesAverageLifetimeValue::GetAverageLifetimeValue(TDateTime aBegin, TDateTime aEnd, qint64 aClubId,
                                                                                  qint64 aCompanyId,
                                                                                  std::function<void(TValue, const QString&)> aDone) {
    // Value() is null from here until the new figures land, and stays null when the query fails.
    FValue.reset();
    // Whole days, whatever the times given: an end of 31 March 10:00 becomes 31 March
    // 23:59:59.999, so the last day counts in full.
    const TDateTime begin = aBegin.DatePart(), end = aEnd.DatePart().AddMs(TDateTime::MsPerDay - 1);
    auto done = std::make_shared<std::function<void(TValue, const QString&)>>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("ltv"),
        [=]() -> TValue {
            const TDBOwned<TAverageLifetimeValue> v =
                TDBClientSalesReport().GetAverageLifetimeValue(begin, end, qint32(aClubId), qint32(aCompanyId));
            if (!v) return TValue();
            // The figures are copied out as plain numbers, so the result does not depend on the
            // record, which is local to the job.
            return std::make_shared<const TFigures>(TFigures{v->AvgMonthsLifetime(), v->AvgMonthlyFee(), v->AvgNetMonthlyFee(),
                                                             v->AvgLifetimeValue(), v->AvgNetLifetimeValue()});
        },
        [this, done](TValue&& aValue) {
            // Stored before the call, so Value() already agrees with what aDone receives. A null
            // value with an empty text means no figures, not a failure.
            FValue = aValue;
            (*done)(FValue, QString());
        },
        [done](const QString& aError) { (*done)(nullptr, aError); });
}
