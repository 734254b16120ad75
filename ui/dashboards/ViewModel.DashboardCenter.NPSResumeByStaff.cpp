/*
 * Lists one score row per staff member for a period, club and tag filter. LoadData notes the staff
 * type and returns a query closure; the loaded rows are then drawn by the lambda given to the base
 * class, which reads that same type for the code prefix. The rows stay valid through the owner
 * object returned with them.
 */
#include "ViewModel.DashboardCenter.NPSResumeByStaff.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Dashboard.NPS.Rules.h"
#include "Dashboard.Sales.Lists.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// The order must match the cases 0, 1 and 2 of the cell lambda in the constructor.
QList<TGridField> NpsResumeFields() {
    return {{QStringLiteral("IdLink"), QStringLiteral("Código"), 100, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html, true, gftNone, false},
            {QStringLiteral("SalemanNameCalc"), QStringLiteral("Nome"), 196, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, true, gftNone, false},
            {QStringLiteral("NPSDesc"), QStringLiteral("NPS"), 120, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Html, true, gftNone, false}};
}

QList<TGridField> NpsResumeSummaryFields() {
    return {{QStringLiteral("Count"), QStringLiteral("Nr. Registos"), 200, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer}};
}

}  // namespace

TViewModelDashboardCenterNPSResumeByStaff::TViewModelDashboardCenterNPSResumeByStaff(QObject* aParent)
    : TDashboardListViewModel(
          NpsResumeFields(),
          [this](const TDBObject& aRow, int aField) -> QVariant {
              // The lambda captures this because the prefix depends on the type of the latest
              // load, which the row is not asked for. The cast expects every row to be a
              // TNPSStaff.
              const auto& r = static_cast<const TNPSStaff&>(aRow);
              switch (aField) {
              case 0: return IdLink(FEntityTypeId, r);
              case 1: return NPSRules::StaffName(r.Name());
              case 2: return NPSRules::ScoreDesc(r.NPS());
              default: return {};
              }
          },
          {}, NpsResumeSummaryFields(), [](const QList<TDBObject*>& aRows) { return QVariantList{int(aRows.size())}; }, aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClubEnumBinding(int(settings.ClubId()), settings.ClubName());
    SetTagsEnumBinding(false);
}

void TViewModelDashboardCenterNPSResumeByStaff::SetTagsEnumBinding(bool aTagExclude) {
    SetBinding(Tags, aTagExclude ? 1 : 0, aTagExclude ? QStringLiteral("Excluir as etiquetas") : QStringLiteral("Incluir as etiquetas"),
               QStringLiteral("TTags"));
}

// The link target is the bare entity id, while the visible text has the type's prefix before it:
// id 12 gives the target "12" and the text prefix plus 12.
QString TViewModelDashboardCenterNPSResumeByStaff::IdLink(int aEntityTypeId, const TNPSStaff& r) {
    const QString id = QString::number(r.EntityId());
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%4</font></a>")
        .arg(id, TSysVarSettingsVantor::GetInstance().GridLinkColor(), NPSRules::StaffPrefix(aEntityTypeId), id);
}

TDashboardListViewModel::TQuery TViewModelDashboardCenterNPSResumeByStaff::LoadData(TDateTime aBeginDate, TDateTime aEndDate, const QString& aTagNames,
                                                                                   int aEntityTypeId) {
    // Stored before the query runs, so cells drawn in the meantime already use the new type's
    // prefix.
    FEntityTypeId = aEntityTypeId;
    const TDateTime begin = aBeginDate.DatePart(), end = SalesLists::EndOfDay(aEndDate);
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId()), club = qint32(GetClubIdEnumBinding());
    const bool exclude = GetTagsIdEnumBinding();
    // Captures copies of the locals and parameters and uses no member, so later filter changes do
    // not reach a running query.
    return [=] {
        auto client = std::make_shared<TDBClientDashBoard>();
        TDBOwnedList<TNPSStaff> owned = client->GetNPSStaffScore(begin, end, company, club, aTagNames, 1, exclude, aEntityTypeId);
        // Keeps client and list alive together, since loaded.Rows holds only pointers into the
        // list. A null list gives no rows.
        struct TOwner {
            std::shared_ptr<TDBClientDashBoard> Client;
            TDBOwnedList<TNPSStaff> List;
        };
        auto owner = std::make_shared<TOwner>(TOwner{client, std::move(owned)});
        TDashboardLoaded loaded;
        loaded.Owner = owner;
        if (owner->List)
            for (TNPSStaff* r : *owner->List) loaded.Rows << r;
        return loaded;
    };
}

const TNPSStaff* TViewModelDashboardCenterNPSResumeByStaff::Row(int aRow) const { return static_cast<const TNPSStaff*>(Rows()->Row(aRow)); }
