#include "ViewModel.DashboardCenter.Clients.h"

#include "DB.Client.DashBoard.h"
#include "Dashboard.Clients.Rules.h"
#include "Sys.VarSettingsVantor.h"

TViewModelDashboardCenterClients::TViewModelDashboardCenterClients(QObject* aParent) : TViewModelBase(aParent) {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    FClubId = int(s.ClubId());
    FClubName = s.ClubName();
}

TViewModelDashboardCenterClients::~TViewModelDashboardCenterClients() = default;

void TViewModelDashboardCenterClients::SetClubEnumBinding(int aId, const QString& aName) {
    FClubId = aId;
    FClubName = aName;
}

void TViewModelDashboardCenterClients::SetStaff(int aId, int aEntityTypeId, const QString& aName) {
    FStaffId = aId;
    FStaffType = aEntityTypeId;
    FStaffName = ClientsDashboardRules::StaffCaption(aEntityTypeId, aName);
}

QString TViewModelDashboardCenterClients::TagsDescription() const { return FTagExclude ? ExcludeTags : IncludeTags; }

TFrameFilterParams TViewModelDashboardCenterClients::MakeFilterParams() const {
    TFrameFilterParams p;
    p.ClubId = FClubId;
    p.ClubName = FClubName;
    p.SaleManId = p.TrainerId = p.NutrioId = AllId;
    p.TagNames = FTagNames;
    p.TagOperator = 1;
    p.TagExclude = FTagExclude;
    switch (FStaffType) {
    case 4:
        p.SaleManId = FStaffId;
        p.SaleManName = FStaffName;
        break;
    case 5:
        p.TrainerId = FStaffId;
        p.TrainerName = FStaffName;
        break;
    case 6:
        p.NutrioId = FStaffId;
        p.NutrioName = FStaffName;
        break;
    default: break;
    }
    return p;
}

namespace {

struct TClientsArgs {
    qint32 Company, Club, Saleman, Trainer, Nutrio;
    QString Tags;
    qint32 Operator;
    bool Exclude;
};

TClientsArgs ClientsArgsOf(const TFrameFilterParams& p) {
    return {qint32(TSysVarSettingsVantor::GetInstance().CompanyId()), p.ClubId, p.SaleManId, p.TrainerId, p.NutrioId, p.TagNames, p.TagOperator,
            p.TagExclude};
}

}  // namespace

template <typename T, typename TQuery>
void TViewModelDashboardCenterClients::LoadList(const QString& aChannel, TQuery aQuery, std::function<void(TList<T>, const QString&)> aDone) {
    struct TAnswer {
        std::unique_ptr<TDBClientDashBoard> Client;
        TDBOwnedList<T> List;
    };
    const TClientsArgs a = ClientsArgsOf(FFrameFilterParams);
    auto done = std::make_shared<std::function<void(TList<T>, const QString&)>>(std::move(aDone));
    Tasks().Run(
        aChannel,
        [a, query = std::move(aQuery)]() -> TList<T> {
            auto answer = std::make_shared<TAnswer>();
            answer->Client = std::make_unique<TDBClientDashBoard>();
            answer->List = query(*answer->Client, a);
            if (!answer->List) return TList<T>();
            return TList<T>(answer, answer->List.get());
        },
        [done](TList<T>&& aList) { (*done)(aList ? aList : std::make_shared<const TDBList<T>>(), QString()); },
        [done](const QString& aError) { (*done)(std::make_shared<const TDBList<T>>(), aError); });
}

void TViewModelDashboardCenterClients::DashboardActiveMember(std::function<void(const TCounts&, bool, const QString&)> aDone) {
    const TClientsArgs a = ClientsArgsOf(FFrameFilterParams);
    auto done = std::make_shared<std::function<void(const TCounts&, bool, const QString&)>>(std::move(aDone));
    Tasks().Run(
        ActiveChannel,
        [a]() -> TCounts {
            TDBClientDashBoard c;
            const auto d = c.DashboardActiveMember2(a.Company, a.Club, a.Saleman, a.Trainer, a.Nutrio, a.Tags, a.Operator, a.Exclude);
            TCounts n;
            if (!d) return n;
            n.Total = d->TotalActiveMembers();
            n.Paid = d->PaidActiveMembers();
            n.Unpaid = d->UnpaidActiveMembers();
            n.WithoutAgreem = d->ActiveMembersWithouthAgreem();
            n.Live = d->LiveActiveMembers();
            n.Sleepers = d->SleepersActiveMembers();
            n.Low = d->LowActiveMembers();
            n.NPSNone = d->NPSNone();
            n.NPSDetractors = d->NPSDetractors();
            n.NPSPassives = d->NPSPassives();
            n.NPSPromoters = d->NPSPromoters();
            n.StandBy = d->StandByMembers();
            n.Canceled = d->CanceledMembers();
            return n;
        },
        [done](TCounts&& aCounts) { (*done)(aCounts, true, QString()); },
        [done](const QString& aError) { (*done)(TCounts(), false, aError); });
}

void TViewModelDashboardCenterClients::GetMemberRetentionDashboard(std::function<void(TList<TRetentionDashboadView>, const QString&)> aDone) {
    LoadList<TRetentionDashboadView>(
        RetentionChannel,
        [](TDBClientDashBoard& c, const TClientsArgs& a) {
            return c.GetMemberRetentionDashboard(a.Company, a.Club, a.Saleman, a.Trainer, a.Nutrio, a.Tags, a.Operator, a.Exclude);
        },
        std::move(aDone));
}

void TViewModelDashboardCenterClients::GetMemberDebtDashboard(std::function<void(TList<TDebtDashboadView>, const QString&)> aDone) {
    LoadList<TDebtDashboadView>(
        DebtChannel,
        [](TDBClientDashBoard& c, const TClientsArgs& a) {
            return c.GetMemberDebtDashboard(a.Company, a.Club, a.Saleman, a.Trainer, a.Nutrio, a.Tags, a.Operator, a.Exclude);
        },
        std::move(aDone));
}

void TViewModelDashboardCenterClients::GetMemberAgeGroupDashboard(std::function<void(TList<TAgeGroupDashboadView>, const QString&)> aDone) {
    LoadList<TAgeGroupDashboadView>(
        AgeChannel,
        [](TDBClientDashBoard& c, const TClientsArgs& a) {
            return c.GetMemberAgeGroupDashboard(a.Company, a.Club, a.Saleman, a.Trainer, a.Nutrio, a.Tags, a.Operator, a.Exclude);
        },
        std::move(aDone));
}

void TViewModelDashboardCenterClients::GetMemberGenderDashboard(std::function<void(TList<TGenderDashboadView>, const QString&)> aDone) {
    LoadList<TGenderDashboadView>(
        GenderChannel,
        [](TDBClientDashBoard& c, const TClientsArgs& a) {
            return c.GetMemberGenderDashboard(a.Company, a.Club, a.Saleman, a.Trainer, a.Nutrio, a.Tags, a.Operator, a.Exclude);
        },
        std::move(aDone));
}
