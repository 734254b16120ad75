/*
 * Builds the leads conversion grid for a salesman or source listing from one class, with the kind
 * fixed at construction. That kind picks the columns, the cell function, the footer and the server
 * call, and these have to agree, because rows are cast to the row type of the kind without a
 * runtime check. Loading goes through a query object that carries copies of the filters, and its
 * rows later feed the cells, the footer totals and the drill-down. Cells and footer values are
 * matched to their fields purely by position.
 */
#include "ViewModel.DashboardCenter.Prospects.CVRResume.h"

#include "DB.Client.DashBoard.h"
#include "Dashboard.Leads.Loaded.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"

namespace LeadsRules = LeadsDashboardRules;

namespace {

using TLeadsResumeVM = TViewModelDashboardCenterProspectsCVRResume;
using TLeadsResumeKind = TLeadsResumeVM::TKind;

// Copies either row type into one common struct, so the cells, totals and drill-down need not know
// which server view they read. The cast is unchecked: a kind that differs from the one the rows
// were loaded with would read the wrong type.
TLeadsResumeVM::TRowValues LeadsResumeValues(TLeadsResumeKind aKind, const TDBObject& aRow) {
    TLeadsResumeVM::TRowValues v;
    // A generic lambda serves both row types because they share these accessor names; a renamed
    // accessor in one of them breaks the build here.
    auto fill = [&v](const auto& r) {
        v.TypeId = r.TypeId();
        v.TypeDescription = r.TypeDescription();
        v.Open = r.TotalOpenProspec();
        v.Won = r.TotalWinProspec();
        v.Lost = r.TotalLostProspec();
        v.CVR = r.CVR();
    };
    if (aKind == TLeadsResumeKind::SaleMan) fill(static_cast<const TProspecDashboardSaleManCVR&>(aRow));
    else fill(static_cast<const TProspecDashboardStatusRCVR&>(aRow));
    return v;
}

// The order here is the contract with LeadsResumeCell, which knows fields by index. The source
// kind inserts "Total" at index 4, so its rate sits at 5 instead of 4. The last three fields are
// hidden and carry the bare counts next to the link versions.
QList<TGridField> LeadsResumeFields(TLeadsResumeKind aKind) {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    QList<TGridField> f;
    if (aKind == TLeadsResumeKind::SaleMan) f << TGridField(QStringLiteral("SalemanNameCalc"), QStringLiteral("Comercial"), 200);
    else f << TGridField(QStringLiteral("TypeDescription"), QStringLiteral("Fonte de Angariação"), 200);
    f << TGridField(QStringLiteral("TotalOpenProspecCalc"), QStringLiteral("Abertos"), 160, right, TGridFieldKind::Html)
      << TGridField(QStringLiteral("TotalWinProspecCalc"), QStringLiteral("Ganhos"), 160, right, TGridFieldKind::Html)
      << TGridField(QStringLiteral("TotalLostProspecCalc"), QStringLiteral("Perdidos"), 160, right, TGridFieldKind::Html);
    if (aKind == TLeadsResumeKind::Source) f << TGridField(QStringLiteral("TotalProspec"), QStringLiteral("Total"), 160, right, TGridFieldKind::Integer);
    f << TGridField(QStringLiteral("CVRCalc"), QStringLiteral("CVR"), 160, right)
      << TGridField(QStringLiteral("TotalOpenProspec"), QStringLiteral("Aberto"), 80, right, TGridFieldKind::Integer, false)
      << TGridField(QStringLiteral("TotalWinProspec"), QStringLiteral("Ganho"), 80, right, TGridFieldKind::Integer, false)
      << TGridField(QStringLiteral("TotalLostProspec"), QStringLiteral("Perdido"), 80, right, TGridFieldKind::Integer, false);
    return f;
}

// Answers a cell by field index, undoing the extra source column with a shift. Field 5 of a source
// row becomes 5 - 1 = 4, the rate; field 5 of a salesman row stays 5, the bare open count.
TDashboardRowsModel::TCell LeadsResumeCell(TLeadsResumeKind aKind) {
    return [aKind](const TDBObject& aRow, int aField) -> QVariant {
        const TLeadsResumeVM::TRowValues v = LeadsResumeValues(aKind, aRow);
        // The by-source rows have a "Total" column after the three counts.
        const int shift = aKind == TLeadsResumeKind::Source ? 1 : 0;
        switch (aField) {
        case 0: return aKind == TLeadsResumeKind::SaleMan ? LeadsRules::StaffName(v.TypeDescription) : v.TypeDescription;
        case 1: return LeadsRules::CountLink(v.Open);
        case 2: return LeadsRules::CountLink(v.Won);
        case 3: return LeadsRules::CountLink(v.Lost);
        default: break;
        }
        // Must be tested before the shifted switch: there, source field 4 would turn into 3 and
        // come out empty.
        if (shift && aField == 4) return v.Open + v.Won + v.Lost;
        switch (aField - shift) {
        case 4: return LeadsRules::RateText(v.CVR);
        case 5: return v.Open;
        case 6: return v.Won;
        case 7: return v.Lost;
        default: return {};
        }
    };
}

// Footer labels, in the same order as the values LeadsResumeSummary returns; a change to one list
// needs the same change in the other.
QList<TGridField> LeadsResumeSummaryFields(TLeadsResumeKind aKind) {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    QList<TGridField> f{{QStringLiteral("CountRegisters"), QStringLiteral("Nr. REGISTOS"), 180, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer},
                        {QStringLiteral("TotalOpenProspec"), QStringLiteral("TOTAL ABERTOS"), 160, right, TGridFieldKind::Integer},
                        {QStringLiteral("TotalWinProspec"), QStringLiteral("TOTAL GANHOS"), 160, right, TGridFieldKind::Integer},
                        {QStringLiteral("TotalLostProspec"), QStringLiteral("TOTAL PERDIDOS"), 160, right, TGridFieldKind::Integer}};
    if (aKind == TLeadsResumeKind::Source) f << TGridField(QStringLiteral("TotalProspec"), QStringLiteral("TOTAL"), 160, right, TGridFieldKind::Integer);
    f << TGridField(QStringLiteral("CVRCalc"), QStringLiteral("CVR GLOBAL"), 160, right);
    return f;
}

TDashboardListViewModel::TSummary LeadsResumeSummary(TLeadsResumeKind aKind) {
    return [aKind](const QList<TDBObject*>& aRows) -> QVariantList {
        const TLeadsResumeVM::TTotals t = TLeadsResumeVM::TotalsOf(aKind, aRows);
        QVariantList out{t.CountRegisters, t.Open, t.Won, t.Lost};
        // The total goes in before the rate, and for the source kind alone, just as in the footer
        // fields.
        if (aKind == TLeadsResumeKind::Source) out << t.Total;
        out << LeadsRules::RateText(t.CVR);
        return out;
    };
}

}  // namespace

// The base class is built before FKind is set, so the field lists and functions are made from the
// aKind argument and not from the member.
TViewModelDashboardCenterProspectsCVRResume::TViewModelDashboardCenterProspectsCVRResume(TLeadsResumeKind aKind, QObject* aParent)
    : TDashboardListViewModel(LeadsResumeFields(aKind), LeadsResumeCell(aKind), {}, LeadsResumeSummaryFields(aKind), LeadsResumeSummary(aKind),
                              aParent),
      FKind(aKind) {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    SetBinding(Club, int(s.ClubId()), s.ClubName());
    SetBinding(Staff, LeadsRules::AllId, LeadsRules::AllText);
}

// Adds up the counts first and takes the global rate from the sums, so large rows weigh more than
// small ones, unlike an average of the row rates. Rows of 2, 1, 1 and 3, 0, 3 (open, won, lost)
// give 5, 1, 4 and a total of 10.
TViewModelDashboardCenterProspectsCVRResume::TTotals TViewModelDashboardCenterProspectsCVRResume::TotalsOf(TLeadsResumeKind aKind, const QList<TDBObject*>& aRows) {
    TTotals t;
    t.CountRegisters = int(aRows.size());
    for (const TDBObject* o : aRows) {
        const TRowValues v = LeadsResumeValues(aKind, *o);
        t.Open += v.Open;
        t.Won += v.Won;
        t.Lost += v.Lost;
    }
    t.Total = t.Open + t.Won + t.Lost;
    t.CVR = LeadsRules::CVR(t.Open, t.Won, t.Lost);
    return t;
}

// The id decides the text: the "all" id and 0 (no staff) get fixed captions and aName is ignored
// for them.
void TViewModelDashboardCenterProspectsCVRResume::SetStaff(int aId, const QString& aName) {
    SetBinding(Staff, aId, aId == LeadsRules::AllId ? LeadsRules::AllText : aId == 0 ? LeadsRules::NoStaff : aName);
}

TDashboardListViewModel::TQuery TViewModelDashboardCenterProspectsCVRResume::GetProspecDashboadBySaleManCVR(const TDateTime& aBeginDate,
                                                                                                         const TDateTime& aEndDate) const {
    // Dates lose their time part and the pickers are read now, so a filter changed after this call
    // does not alter a query already made. The lambda copies these locals and does not touch the
    // view model.
    const TDateTime begin = aBeginDate.DatePart(), end = aEndDate.DatePart();
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    const qint32 club = BindingId(Club), staff = BindingId(Staff);
    const TLeadsResumeKind kind = FKind;
    return [=] {
        auto client = std::make_shared<TDBClientDashBoard>();
        if (kind == TLeadsResumeKind::SaleMan)
            return LeadsRules::LoadedOf(client, client->GetProspecDashboadBySaleManCVR(begin, end, company, club, staff, false));
        return LeadsRules::LoadedOf(client, client->GetProspecDashboadByStatusRCVR(begin, end, company, club, staff, false));
    };
}

TViewModelDashboardCenterProspectsCVRResume::TRowValues TViewModelDashboardCenterProspectsCVRResume::Values(int aRow) const {
    const TDBObject* o = Rows()->Row(aRow);
    // When there is no such row the result is zero counts and an empty description, so callers
    // need no null check.
    return o ? LeadsResumeValues(FKind, *o) : TRowValues();
}

TFrameFilterParams TViewModelDashboardCenterProspectsCVRResume::DrillDown(const TFrameFilterParams& aKept, int aRow, int aColumn) const {
    const TRowValues v = Values(aRow);
    return LeadsRules::DrillDownRecord(aKept, FKind, aColumn, BindingId(Club), BindingText(Club), BindingId(Staff), BindingText(Staff), v.TypeId,
                              v.TypeDescription);
}
