/*
 * Feeds two member grids: members grouped by their discount, and members grouped by the customer
 * who is billed for them. Each constructor gives the base class a column list and a lambda that
 * turns a row and a column index into a cell, then sets the starting filters. The query methods
 * copy the current filters into a closure, which makes the database call when it is run and
 * returns the client together with the list. Changing a filter therefore affects only queries
 * built afterwards. The cell lambdas and Row() cast without a check, so each model must be loaded
 * only with rows of its own type.
 */
#include "ViewModel.Discoun.Dashboard.h"
#include "Sys.FormatSettings.h"

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Sys.VarSettingsVantor.h"

namespace {

const Qt::Alignment kMembersLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kMembersCentre = Qt::AlignCenter;

// These values are positions in the list DiscounFields builds and also the cases of the cell
// lambda, so all three must change together. For example, dfStatus is 4 and the fifth column is
// "Estado".
enum TDiscounField { dfIdLink, dfName, dfDiscGrp, dfClub, dfStatus, dfGroup };

QList<TGridField> DiscounFields() {
    QList<TGridField> f{{QStringLiteral("IdLink"), QStringLiteral("Código"), 90, kMembersLeft, TGridFieldKind::Html},
                        {QStringLiteral("Name"), QStringLiteral("Nome"), 200, kMembersLeft},
                        {QStringLiteral("DiscGrp"), QStringLiteral("ID do Grupo"), 100, kMembersLeft},
                        {QStringLiteral("ClubId.Name"), QStringLiteral("Clube"), 200, kMembersLeft},
                        {QStringLiteral("MemberStatusTag"), QStringLiteral("Estado"), 120, kMembersCentre, TGridFieldKind::Html},
                        {QStringLiteral("DiscounGroup"), QStringLiteral("Grupo Desconto"), 200, kMembersLeft, TGridFieldKind::Text, true, gftGroup}};
    // The flag is set by index once the list exists, so it lands on the code column only while
    // dfIdLink matches that column's place.
    f[dfIdLink].ReadOnly = true;
    return f;
}

// Positions in AggregatesFields. This list has no discount group column, so the group is 4 here
// and 5 in the discount grid; the two enums are not interchangeable.
enum TAggregatesField { afIdLink, afName, afClub, afStatus, afGroup };

QList<TGridField> AggregatesFields() {
    QList<TGridField> f{{QStringLiteral("IdLink"), QStringLiteral("Código"), 90, kMembersLeft, TGridFieldKind::Html},
                        {QStringLiteral("MemberId.Name"), QStringLiteral("Nome"), 200, kMembersLeft},
                        {QStringLiteral("MemberId.ClubId.Name"), QStringLiteral("Clube"), 200, kMembersLeft},
                        {QStringLiteral("MemberStatusTag"), QStringLiteral("Estado"), 120, kMembersCentre, TGridFieldKind::Html},
                        {QStringLiteral("CustomIdBiGroup"), QStringLiteral("Chefe do Agregado"), 225, kMembersLeft, TGridFieldKind::Text, true,
                         gftGroup}};
    f[afIdLink].ReadOnly = true;
    return f;
}

// A member whose state is null in the database is shown with the tag of state 0.
int MembersStatusOf(const TNullable<qint32>& aStatus) { return aStatus.ValueOr(0); }

}  // namespace

// ---------------------------------------------------------------- discounts

TViewModelDiscounDashboard::TViewModelDiscounDashboard(QObject* aParent)
    : TDashboardListViewModel(
          DiscounFields(),
          [](const TDBObject& aRow, int aField) -> QVariant {
              const auto& r = static_cast<const TMemberView&>(aRow);
              switch (aField) {
              case dfIdLink: return DashboardHelpers::MemberCodeLink(r.Id(), r.CustomCod());
              case dfName: return r.Name();
              case dfDiscGrp: return DiscGrp(r);
              // The club may be null, in which case the cell is an empty text.
              case dfClub: return r.ClubId() ? r.ClubId()->Name() : QString();
              case dfStatus: return DashboardHelpers::MemberStatusTag(MembersStatusOf(r.MemberStatusId()));
              case dfGroup: return DiscounGroup(r);
              default: return {};
              }
          },
          {}, {}, {}, aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClub(settings.ClubId(), settings.ClubName());
    SetBinding(Discoun, DashboardList::kAll, DashboardList::AllText);
}

void TViewModelDiscounDashboard::SetDiscoun(int aId, double aDiscountPerc, const QString& aDescription) {
    // For kAll the percentage and description are ignored, so callers may pass anything for them.
    SetBinding(Discoun, aId, aId == DashboardList::kAll ? DashboardList::AllText : DiscounText(aDiscountPerc, aDescription));
}

TDashboardListViewModel::TQuery TViewModelDiscounDashboard::GetDiscounDashboard() const {
    // Captured by value, so the closure never reads the view model and can run after the filters
    // have changed.
    return [club = GetClubId(), discount = GetDiscounId()] {
        auto client = std::make_shared<TDBClientMember>();
        auto list = client->GetDiscounDashboard(club, discount);
        return DashboardList::LoadedOf(std::move(client), std::move(list));
    };
}

const TMemberView* TViewModelDiscounDashboard::Row(int aRow) const { return static_cast<const TMemberView*>(Rows()->Row(aRow)); }

QString TViewModelDiscounDashboard::DiscounText(double aDiscountPerc, const QString& aDescription) {
    // Both texts are filled in by one arg call, so a description that itself contains "%1" is left
    // as it is. Chained calls would replace it.
    return QStringLiteral("%1% - %2").arg(TFormatSettings::FixedText(aDiscountPerc), aDescription);
}

QString TViewModelDiscounDashboard::DiscounGroup(const TMemberView& aRow) {
    const TDiscoun* d = aRow.DiscounId();
    return d ? DiscounText(d->DiscountPerc(), d->Description()) : QStringLiteral("Sem desconto");
}

QString TViewModelDiscounDashboard::DiscGrp(const TMemberView& aRow) {
    const TDiscGrp* g = aRow.DiscGrpId();
    return g ? QStringLiteral("GRUPO-%1").arg(g->Id()) : QStringLiteral("-");
}

// ---------------------------------------------------------------- aggregates

TViewModelAggregatesDashboard::TViewModelAggregatesDashboard(QObject* aParent)
    : TDashboardListViewModel(
          AggregatesFields(),
          [](const TDBObject& aRow, int aField) -> QVariant {
              const auto& r = static_cast<const TMbrStat&>(aRow);
              const TMember* m = r.MemberId();
              // Answered before the null check because CustomIdBiGroup handles a missing member
              // itself and gives an empty text. The other columns give an invalid QVariant in that
              // case.
              if (aField == afGroup) return CustomIdBiGroup(r);
              if (!m) return {};
              switch (aField) {
              case afIdLink: return DashboardHelpers::MemberCodeLink(m->Id(), m->CustomCod());
              case afName: return m->Name();
              case afClub: return m->ClubId() ? m->ClubId()->Name() : QString();
              case afStatus: return DashboardHelpers::MemberStatusTag(MembersStatusOf(m->MemberStatusId()));
              default: return {};
              }
          },
          {}, {}, {}, aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClub(settings.ClubId(), settings.ClubName());
    // Two holders of one name are two groups.
    Rows()->SetGroupNumberOf([](const TDBObject& aRow, int) -> qint64 {
        // The group number is the holder's id, so holders 5 and 9 stay apart even if their texts
        // are equal. Rows without a member or a holder share the number 0.
        const TMember* m = static_cast<const TMbrStat&>(aRow).MemberId();
        return m && m->CustomIdBi() ? m->CustomIdBi()->Id() : 0;
    });
}

TDashboardListViewModel::TQuery TViewModelAggregatesDashboard::GetAggregatesDashboard() const {
    return [club = GetClubId()] {
        auto client = std::make_shared<TDBClientMember>();
        auto list = client->GetAggregatesDashboard(club);
        return DashboardList::LoadedOf(std::move(client), std::move(list));
    };
}

const TMbrStat* TViewModelAggregatesDashboard::Row(int aRow) const { return static_cast<const TMbrStat*>(Rows()->Row(aRow)); }

QString TViewModelAggregatesDashboard::CustomIdBiGroup(const TMbrStat& aRow) {
    const TMember* m = aRow.MemberId();
    const TCustom* holder = m ? m->CustomIdBi() : nullptr;
    // A member with holder code "A12" and name "Silva" gives "A12 - Silva". A missing member and a
    // missing holder both end in the empty text.
    return holder ? holder->CustomCod() + QStringLiteral(" - ") + holder->Name() : QString();
}
