/*
 * Lists the members of a club ranked by their number of entries and turns the ticked ones into
 * mailing recipients. The constructor gives the dashboard list kit the columns, a cell reader, the
 * tick setter and a one-figure summary, then presets the club and tag pickers.
 * GetAccessCountByEntity packs the query values into a function that, when run, asks the client
 * and returns the row pointers together with the object that owns them. Row and Recipients read
 * those rows back by casting them to their concrete type.
 */
#include "ViewModel.AccReqAccesses.TopEnteriesDetails.Dashboard.h"

#include "DB.Client.AccReq.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"

namespace {

using TTopRow = TAccessCountByEntity;

// Client and answer of one load share one lifetime. Members are destroyed in reverse order, so the
// answer goes before the client that fetched it.
struct TTopLoaded {
    TDBClientAccReq Client;
    std::unique_ptr<TDBList<TTopRow>> Answer;
};

// The values are the column positions in TopFields, and the cell reader gets them as aField. Both
// lists must change together: with tfCellPhone missing here, field 3 would put the e-mail under
// "Telefone".
enum TTopField { tfIsSelected, tfEntityIdCalc, tfEntityName, tfCellPhone, tfEmail, tfAccessCount };

QList<TGridField> TopFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // The server ranks: no column sorts.
    auto f = [left](const char* aName, const char* aLabel, int aWidth, TGridFieldKind aKind = TGridFieldKind::Text) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aLabel), aWidth, left, aKind, true, gftNone, false);
    };
    return {TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false),
            f("EntityIdCalc", "Código", 90, TGridFieldKind::Html),
            f("EntityName", "Nome", 200),
            f("CellPhone", "Telefone", 120),
            f("Email", "Email", 200),
            TGridField(QStringLiteral("AccessCount"), QString::fromUtf8("Nº de entradas"), 150, Qt::AlignRight | Qt::AlignVCenter,
                       TGridFieldKind::Integer, true, gftNone, false)};
}

// The cast is unchecked; it holds because the load fills the list with TTopRow objects and nothing
// else.
const TTopRow& TopRow(const TDBObject& aRow) { return static_cast<const TTopRow&>(aRow); }

}  // namespace

TViewModelAccReqAccessesTopEnteriesDetailsDashboard::TViewModelAccReqAccessesTopEnteriesDetailsDashboard(QObject* aParent)
    : TDashboardListViewModel(
          TopFields(),
          [](const TDBObject& aRow, int aField) -> QVariant {
              const TTopRow& r = TopRow(aRow);
              switch (aField) {
              case tfIsSelected: return r.IsSelected();
              case tfEntityIdCalc: return DashboardList::MemberLink(r.EntityId(), r.CustomCod());
              case tfEntityName: return r.EntityName();
              case tfCellPhone: return r.CellPhone();
              case tfEmail: return r.Email();
              case tfAccessCount: return r.AccessCount();
              default: return {};
              }
          },
          [](TDBObject& aRow, bool aChecked) { static_cast<TTopRow&>(aRow).SetIsSelected(aChecked); },
          {{QStringLiteral("CountRegisters"), QStringLiteral("Nr. REGISTOS"), 180, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer}},
          [](const QList<TDBObject*>& aRows) { return QVariantList{int(aRows.size())}; }, aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClubEnumBinding1(settings.ClubId(), settings.ClubName());
    SetTagsEnumBinding(0);
}

TViewModelAccReqAccessesTopEnteriesDetailsDashboard::~TViewModelAccReqAccessesTopEnteriesDetailsDashboard() = default;

void TViewModelAccReqAccessesTopEnteriesDetailsDashboard::SetTagsEnumBinding(int aId) {
    // Zero means include and any other id means exclude, so 0 gives tagsInclude while 1 and 5 both
    // give tagsExclude.
    const TTags tags = aId == 0 ? TTags::tagsInclude : TTags::tagsExclude;
    SetBinding(Tags, int(tags), TEnumTranslator::Translate(tags), QStringLiteral("TTags"));
}

TDashboardListViewModel::TQuery TViewModelAccReqAccessesTopEnteriesDetailsDashboard::GetAccessCountByEntity(const TAccReqMembersQuery& q) {
    // The query is captured by value because the function may run after the caller's aQuery is
    // gone.
    return [q] {
        auto loaded = std::make_shared<TTopLoaded>();
        loaded->Answer = loaded->Client.GetAccessCountByEntity(q.ClubId, q.CompanyId, q.StartDate, q.EndDate, q.NumberOfRecords, q.TagNames,
                                                               q.TagOperator, q.TagExclude, q.DistincAccessByDay);
        TDashboardLoaded out;
        if (loaded->Answer)
            for (TTopRow* r : *loaded->Answer) out.Rows << r;
        // The rows are bare pointers into the answer, so the owner has to travel with them;
        // without it they would dangle as soon as this function returned.
        out.Owner = loaded;
        return out;
    };
}

const TAccessCountByEntity* TViewModelAccReqAccessesTopEnteriesDetailsDashboard::Row(int aRow) const {
    return static_cast<const TTopRow*>(Rows()->Row(aRow));
}

QList<TSendRecipient> TViewModelAccReqAccessesTopEnteriesDetailsDashboard::Recipients(int aMailingType) const {
    // AccReqTickedMember is only declared in the included header; its body and the instantiation
    // for this row type are in the weekly averages' source file.
    return TDashboardListViewModel::Recipients(aMailingType,
                                               [](const TDBObject& aRow, int aType) { return AccReqTickedMember(TopRow(aRow), aType); });
}
