/*
 * Builds a sortable, groupable list of single quotas and runs batch changes on the ticked ones.
 * The constructor hands the base list model the column tables with the functions that fill cells,
 * totals and ticks, then sets the starting filters as bindings. A load goes from QueryOf, which
 * copies the filters into a plain record, to GetPerPay, which wraps that record in a job that
 * fetches and sorts the rows. Actions read the tick kept in each row: the refusal methods answer
 * first, then a batch method copies the selected ids and passes them to MemberBatches. The product
 * family and the staff kind live in members beside the bindings, so they must be set through
 * SetProdGrp and SetStaff.
 */
#include "ViewModel.DashboardCenter.PerPayDetail.h"

#include "DB.Client.Ent_Pro.h"
#include "DB.Client.MBPay.h"
#include "DB.Client.PerPay.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Dashboard.Helpers.h"
#include "SMS.Client.System.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QSet>

#include <algorithm>

namespace {

using TDetailVM = TViewModelDashboardCenterPerpayDetail;

// The order here is the column order of PerPayDetailFields, because PerPayDetailCell picks a value
// by this number: a column added, moved or removed in one must change in the other. The entries
// after pdNoGroup also follow the grouping numbers 1 to 8, so pdPlanGroup - pdNoGroup gives 7, the
// plan grouping.
enum TPerPayDetailField {
    pdIdSelected, pdMemberCode, pdMemberName, pdCellPhone, pdEmail, pdTaxPayer, pdStatus, pdClub, pdFamily, pdSubFamily, pdPlan,
    pdPPState, pdBegin, pdEnd, pdDebit, pdDiscount, pdCredit, pdDocDate, pdDocNo, pdPayMech, pdSaleman, pdNutrio, pdTrainer, pdLastCheckIn,
    pdRemarks, pdChanged, pdTagNames, pdNoGroup, pdEntityGroup, pdSalemanGroup, pdNutrioGroup, pdTrainerGroup, pdFamilyGroup,
    pdSubFamilyGroup, pdPlanGroup, pdPayMechGroup
};

// The field names are keys as well as labels' partners: ShowGroupField finds the grouping columns
// by the names given here, so renaming one means changing its table too.
QList<TGridField> PerPayDetailFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    const QString round = TSysVarSettingsVantor::GetInstance().PrinterRound();
    // The label carries a %1 for the currency code, and the number format comes from the settings.
    // These columns also ask the grid for a sum, which is why their cells must stay numbers.
    auto money = [&](const char* aName, const QString& aLabel) {
        TGridField f(QString::fromLatin1(aName), aLabel.arg(currency), 120, right, TGridFieldKind::Number, true, gftSum);
        f.Format = round;
        return f;
    };
    // Columns that start out of view; their cells are still filled by PerPayDetailCell in the
    // usual way.
    auto hidden = [&](const char* aName, const char* aLabel, int aWidth) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aLabel), aWidth, left, TGridFieldKind::Text, false);
    };
    // Grouping columns also start out of view; ShowGroupField turns on at most one of them. They
    // are Html fields because their cells wrap the text in a link.
    auto group = [&](const char* aName, const char* aLabel) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aLabel), 20, left, TGridFieldKind::Html, false, gftGroup, false);
    };
    // Built apart from the list because it needs ReadOnly set after construction: the cell holds
    // link markup, not the bare code. Its footer counts rows.
    TGridField code(QStringLiteral("MemberCode"), QStringLiteral("Código"), 65, left, TGridFieldKind::Html, true, gftCount);
    code.ReadOnly = true;
    return {{QStringLiteral("IdSelected"), QStringLiteral(" "), 40, centre, TGridFieldKind::Check, true, gftNone, false},
            code,
            {QStringLiteral("MemberName"), QStringLiteral("Cliente"), 159, left},
            hidden("MemberCellPhone", "Telemóvel", 90),
            hidden("MemberEmail", "Email", 220),
            hidden("TaxPayerNumber", "Contribuinte", 100),
            {QStringLiteral("IconMemberStatus"), QStringLiteral("Estado"), 95, centre, TGridFieldKind::Html},
            hidden("ClubName", "Clube", 140),
            hidden("ProdGTDescription", "Família", 90),
            hidden("ProdGrpDescription", "Subfamília", 130),
            {QStringLiteral("PerProdDescription"), QStringLiteral("Plano"), 236, left},
            hidden("PPState", "Estado da Quota", 100),
            {QStringLiteral("BeginDate"), QStringLiteral("Início"), 88, centre},
            {QStringLiteral("EndDate"), QStringLiteral("Fim"), 88, centre},
            money("Debit", QStringLiteral("Pendente (%1)")),
            money("Discount", QStringLiteral("Desconto (%1)")),
            money("Credit", QStringLiteral("Liquidado (%1)")),
            hidden("DocumentDateCalc", "Data Documento", 120),
            hidden("DocumentNo", "Documento", 120),
            hidden("PayMechDescription", "Meio de Pagamento", 190),
            hidden("SalemanName", "Comercial", 200),
            hidden("NutrioName", "Nutricionista", 200),
            hidden("TrainerName", "Professor", 200),
            hidden("LastCheckInCalc", "Última Entrada", 130),
            {QStringLiteral("Remarks"), QStringLiteral("Comentário"), 96, left},
            {QStringLiteral("ChangedCalc"), QStringLiteral("Utilizador"), 93, left},
            {QStringLiteral("TagNames"), QStringLiteral("Etiquetas"), 82, left},
            group("NoGroup", "Não agrupar"),
            group("EntityNameGroup", "Cliente"),
            group("SalemanNameGroup", "Comercial"),
            group("NutrioNameGroup", "Nutricionista"),
            group("TrainerNameGroup", "Professor"),
            group("ProdGTDescriptionGroup", "Família"),
            group("ProdGrpDescriptionGroup", "Subfamília"),
            group("PerProdDescriptionGroup", "Plano"),
            group("PayMechDescriptionGroup", "PayMechDescriptionGroup")};
}

// A zero date gives an empty text instead of a formatted null date.
QString PerPayDetailStamp(TDateTime aAt) { return aAt.IsZero() ? QString() : aAt.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")); }

// The text is escaped because it lands inside markup: a plan called "A & B <new>" would otherwise
// break the cell.
QString PerPayDetailGroupText(const QString& aText) {
    return QStringLiteral("<a href=\"0\"><font color=\"#232B31\">%1</font></a>").arg(aText.toHtmlEscaped());
}

// The text of a row a grouping compares (1 to 8).
QString PerPayDetailGroupValue(const TPerPayView& r, int aGroup) {
    // These numbers are shared with the grouping columns of the enum, GroupColumnOrigin,
    // SortByColumn and ShowGroupField; a new grouping has to be added in each. Group 0 or an
    // unknown one gives an empty text for each row, so such rows compare as equal.
    switch (aGroup) {
    case 1: return r.MemberName();
    case 2: return r.SalemanName();
    case 3: return r.NutrioName();
    case 4: return r.TrainerName();
    case 5: return r.ProdGTDescription();
    case 6: return r.ProdGrpDescription();
    case 7: return r.PerProdDescription();
    case 8: return r.PayMechDescription();
    default: return QString();
    }
}

// The cast is unchecked, so the list may hold nothing but TPerPayView rows; GetPerPay keeps to
// that when it fills it.
QVariant PerPayDetailCell(const TDBObject& aRow, int aField) {
    const auto& r = static_cast<const TPerPayView&>(aRow);
    switch (aField) {
    case pdIdSelected: return r.IsSelected();
    case pdMemberCode:
        // The link carries both ids: member 12 with quota 345 gives "_12_#345#". Colour and code
        // go in through one two-argument call, so a percent sign with a digit inside the code is
        // not taken for another placeholder.
        return QStringLiteral("<a href=\"_%1_#%2#\"><font color=\"%3\">%4</font></a>")
            .arg(r.MemberId())
            .arg(r.Id())
            .arg(TSysVarSettingsVantor::GetInstance().GridLinkColor(), r.MemberCode().toHtmlEscaped());
    case pdMemberName: return r.MemberName();
    case pdCellPhone: return r.MemberCellPhone();
    case pdEmail: return r.MemberEmail();
    case pdTaxPayer: return r.TaxPayerNumber();
    case pdStatus:
        // The row carries the state's text: its picture by the text of 1, 3 or 4.
        for (int id : {1, 3, 4})
            if (r.MemberStatus() == TEnumTranslator::Translate(TMemberStatus(id))) return DashboardHelpers::MemberStatusTag(id);
        // A state text that matches none of the three leaves the cell empty. The match is on
        // translated text, so the row and the translator must use the same wording.
        return QString();
    case pdClub: return r.ClubName();
    case pdFamily: return r.ProdGTDescription();
    case pdSubFamily: return r.ProdGrpDescription();
    case pdPlan: return r.PerProdDescription();
    case pdPPState: return r.PPState();
    case pdBegin: return DashboardHelpers::DayText(r.BeginDate());
    case pdEnd: return DashboardHelpers::DayText(r.EndDate());
    // Amounts are returned as numbers, not text, so that the grid can format, sort and add them
    // up.
    case pdDebit: return r.Debit();
    case pdDiscount: return r.Discount();
    case pdCredit: return r.Credit();
    case pdDocDate: return DashboardHelpers::DayText(r.DocumentDate());
    case pdDocNo: return r.DocumentNo();
    case pdPayMech: return r.PayMechDescription();
    case pdSaleman: return r.SalemanName();
    case pdNutrio: return r.NutrioName();
    case pdTrainer: return r.TrainerName();
    case pdLastCheckIn: return r.LastCheckIn().IsZero() ? QStringLiteral(" ") : PerPayDetailStamp(r.LastCheckIn());
    // Remarks can be unset; ValueOrDefault turns that into a plain value for the cell.
    case pdRemarks: return r.Remarks().ValueOrDefault();
    case pdChanged:
        // A quota never changed shows nothing. Otherwise the user's name and " @ " come before the
        // time stamp, or the stamp stands alone when the user id is 0.
        if (r.Changed().IsZero()) return QString();
        return (r.UserXId() != 0 ? r.UserXName() + QStringLiteral(" @ ") : QString()) + PerPayDetailStamp(r.Changed());
    case pdTagNames: return r.TagNames();
    case pdNoGroup: return QString();
    default:
        // The distance from pdNoGroup is the grouping number, so the eight grouping columns need
        // no case of their own: pdSalemanGroup is 2 places on and shows the text of group 2.
        if (aField > pdNoGroup && aField <= pdPayMechGroup) return PerPayDetailGroupText(PerPayDetailGroupValue(r, aField - pdNoGroup));
        return {};
    }
}

// Returns the values in the column order of PerPayDetailSummaryFields; the two must change
// together. Members are counted once through a set, quotas by row: three quotas held by two
// members give 2 and 3. With no rows the counts are 0.
QVariantList PerPayDetailSummary(const QList<TDBObject*>& aRows) {
    DashboardList::TCents debit, discount, credit;
    QSet<qint64> members;
    for (const TDBObject* o : aRows) {
        const auto* r = static_cast<const TPerPayView*>(o);
        members.insert(r->MemberId());
        debit.Add(r->Debit());
        discount.Add(r->Discount());
        credit.Add(r->Credit());
    }
    return {int(members.size()), int(aRows.size()), debit.Value(), discount.Value(), credit.Value()};
}

// Five columns, in the order in which PerPayDetailSummary returns its values. The money labels end
// in a space because the currency is appended: with the code EUR the first reads "TOTAL PENDENTE
// (EUR)".
QList<TGridField> PerPayDetailSummaryFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QString currency = QStringLiteral("(%1)").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode());
    auto money = [&](const char* aName, const char* aLabel) {
        TGridField f(QString::fromLatin1(aName), QString::fromUtf8(aLabel) + currency, 180, right, TGridFieldKind::Number);
        f.Format = TSysVarSettingsVantor::GetInstance().PrinterRound();
        return f;
    };
    return {{QStringLiteral("CountMember"), QStringLiteral("Nr. CLIENTES"), 180, left, TGridFieldKind::Integer},
            {QStringLiteral("CountPerPay"), QStringLiteral("TOTAL QUOTAS"), 180, left, TGridFieldKind::Integer},
            money("TotalDebit", "TOTAL PENDENTE "),
            money("TotalDiscount", "TOTAL DESCONTO "),
            money("TotalCredit", "TOTAL LIQUIDADO ")};
}

}  // namespace

// The base class gets plain functions and a lambda, none of which use this object, so they can be
// handed over before its own members are built. The lambda writes a tick straight into the row,
// which is where Selected later looks for it.
TViewModelDashboardCenterPerpayDetail::TViewModelDashboardCenterPerpayDetail(QObject* aParent)
    : TDashboardListViewModel(
          PerPayDetailFields(), &PerPayDetailCell, [](TDBObject& aRow, bool aChecked) { static_cast<TPerPayView&>(aRow).SetIsSelected(aChecked); },
          PerPayDetailSummaryFields(), &PerPayDetailSummary, aParent) {
    // The list starts on the club of the settings, with state 0 and no grouping; member state,
    // plan and payment means start unrestricted.
    const auto& s = TSysVarSettingsVantor::GetInstance();
    SetBinding(Club, s.ClubId(), s.ClubName());
    SetBinding(MemberStatus, DashboardList::kAll, DashboardList::AllText, QStringLiteral("TMemberStatus"));
    SetBinding(PerPay, 0, StateText(0, false), QStringLiteral("TPPStateDashboard"));
    SetBinding(PerProd, DashboardList::kAll, DashboardList::AllText);
    SetBinding(PayMech, DashboardList::kAll, DashboardList::AllText);
    SetBinding(Group, 0, TEnumTranslator::Translate(TGroupColumnsDashboardQuotas::gcdqNonGrouped), QStringLiteral("TGroupColumnsDashboardQuotas"));
    SetBinding(Tags, 0, TEnumTranslator::Translate(TTags::tagsInclude), QStringLiteral("TTags"));
    SetBinding(FilterPerPayDate, 0, TEnumTranslator::Translate(TFilterPerPayDate::fppdBegin), QStringLiteral("TFilterPerPayDate"));
    // SetProdGrp and SetStaff are used here instead of SetBinding because they also set FFamily
    // and FStaffEntityType, which the query getters read. The two empty texts are not shown: with
    // kAll the caption is the fixed "Todas / Todas".
    SetProdGrp(DashboardList::kAll, DashboardList::kAll, QString(), QString());
    SetBinding(Tag, 0, QString());
    SetStaff(DashboardList::kAll, DashboardList::kNone, DashboardList::AllText);
}

// The range is tested before the cast, so a negative number or one above ppsCancel reads as the
// text for all states and never reaches the translator as a bad enum value.
QString TViewModelDashboardCenterPerpayDetail::StateText(int aState, bool aPlural) {
    if (aState < 0 || aState > int(TPPState::ppsCancel)) return DashboardList::AllText;
    return TEnumTranslator::Translate(TPPState(aState), aPlural);
}

// kAll has a sentence of its own, since the usual prefix with the plural state text would not read
// well for it.
QString TViewModelDashboardCenterPerpayDetail::TitleOf(int aPPStateId) {
    if (aPPStateId == DashboardList::kAll) return QStringLiteral("Lista de todas as quotas");
    return QStringLiteral("Lista de Quotas ") + StateText(aPPStateId, true);
}

// The kind is shortened to the capital first letter of its plural text: a kind that reads
// "professores" with the name Ana gives "(P) Ana". With kNone the name stands alone, as for the
// entry that means everybody.
QString TViewModelDashboardCenterPerpayDetail::StaffCaption(int aEntityTypeId, const QString& aName) {
    if (aEntityTypeId == DashboardList::kNone) return aName;
    const QString kind = TEnumTranslator::Translate(TEntityType(aEntityTypeId), true);
    return QStringLiteral("(%1) %2").arg(kind.left(1).toUpper(), aName);
}

// One binding serves three staff filters, and the entity type decides which of them it feeds. The
// type is stored first, so code that reads the getters while the binding is being set finds the
// new type.
void TViewModelDashboardCenterPerpayDetail::SetStaff(int aId, int aEntityTypeId, const QString& aName) {
    FStaffEntityType = aEntityTypeId;
    SetBinding(Staff, aId, StaffCaption(aEntityTypeId, aName));
}

// At most one of these three getters returns the chosen id, and the others give kAll. Staff member
// 17 with type 5 makes the trainer filter 17 and leaves salesman and nutritionist open.
int TViewModelDashboardCenterPerpayDetail::GetSaleManId() const { return FStaffEntityType == 4 ? BindingId(Staff) : DashboardList::kAll; }
int TViewModelDashboardCenterPerpayDetail::GetTrainerId() const { return FStaffEntityType == 5 ? BindingId(Staff) : DashboardList::kAll; }
int TViewModelDashboardCenterPerpayDetail::GetNutrioId() const { return FStaffEntityType == 6 ? BindingId(Staff) : DashboardList::kAll; }

// The binding has room for one id and takes the subfamily; the family goes to FFamily. If either
// is kAll the caption says "Todas / Todas", which agrees with the two query getters below when a
// family comes with kAll.
void TViewModelDashboardCenterPerpayDetail::SetProdGrp(int aFamily, int aSubFamily, const QString& aFamilyText, const QString& aSubFamilyText) {
    FFamily = aFamily;
    const bool unset = aFamily == DashboardList::kAll || aSubFamily == DashboardList::kAll;
    SetBinding(ProdGrp, aSubFamily, unset ? QStringLiteral("Todas / Todas") : QStringLiteral("%1 / %2").arg(aFamilyText, aSubFamilyText));
}

// Gives one id that is either a family or a subfamily; ProdGrpFilter tells which, so the two must
// be sent together and changed together. Family 3 with subfamily kNone gives 3, family 3 with
// subfamily 12 gives 12, and family 3 with kAll gives kAll, which means no restriction.
int TViewModelDashboardCenterPerpayDetail::ProdGrpOrTProdGTId() const {
    const int f = FFamily, s = BindingId(ProdGrp);
    if (f == DashboardList::kAll && s == DashboardList::kAll) return DashboardList::kAll;
    if (f != DashboardList::kAll && s == DashboardList::kNone) return f;
    if (f != DashboardList::kAll && s == DashboardList::kAll) return DashboardList::kAll;
    return s;
}

// Returns 1 exactly when a real subfamily is chosen, and 0 when the id is a family or there is no
// restriction. Family 3 with subfamily 12 gives 1; family 3 with kNone gives 0.
int TViewModelDashboardCenterPerpayDetail::ProdGrpFilter() const {
    const int f = FFamily, s = BindingId(ProdGrp);
    if (f == DashboardList::kAll && s == DashboardList::kAll) return 0;
    if (f != DashboardList::kAll && (s == DashboardList::kNone || s == DashboardList::kAll)) return 0;
    return s == DashboardList::kAll || s == DashboardList::kNone ? 0 : 1;
}

// Copies the filters into a plain record, so the job made from it does not depend on bindings the
// user may change while it runs. The period, the tags and the document dates are not bindings and
// come in as arguments.
TPerPayDetailQuery TViewModelDashboardCenterPerpayDetail::QueryOf(TDateTime aBegin, TDateTime aEnd, const QString& aTagNames, bool aCheckDocDate,
                                                                  TDateTime aBeginDoc, TDateTime aEndDoc, bool aEndOfAgreement) const {
    TPerPayDetailQuery q;
    q.PPStateId = BindingId(PerPay);
    q.BeginPerPay = aBegin;
    q.EndPerPay = aEnd;
    q.MemberStatusId = BindingId(MemberStatus);
    q.Company = int(TSysVarSettingsVantor::GetInstance().CompanyId());
    q.ClubId = BindingId(Club);
    q.SalemanId = GetSaleManId();
    q.TrainerId = GetTrainerId();
    q.NutrioId = GetNutrioId();
    q.PerProdId = BindingId(PerProd);
    q.PayMechId = BindingId(PayMech);
    q.ProdGrpOrProdGtId = ProdGrpOrTProdGTId();
    q.ProdGrpFilter = ProdGrpFilter();
    q.TagNames = aTagNames;
    q.TagOperator = 1;
    q.FilterPerPayDate = BindingId(FilterPerPayDate);
    q.TagExclude = GetTagsEnumBindingBoolean();
    q.CheckDocDate = aCheckDocDate;
    // The document dates lose their time of day, while the quota period above is passed on as
    // given.
    q.BeginDocDate = aBeginDoc.DatePart();
    q.EndDocDate = aEndDoc.DatePart();
    q.EndOfAgreement = aEndOfAgreement;
    // A negative binding, such as the value for "all", falls back to 0, the ungrouped list.
    q.Group = qMax(0, BindingId(Group));
    return q;
}

// Maps a grouping number to the data field behind it, in the order used by PerPayDetailGroupValue.
// Group 0 and numbers outside 0 to 8 give an empty name.
QString TViewModelDashboardCenterPerpayDetail::GroupColumnOrigin(int aGroup) {
    static const char* const origins[] = {"", "MemberName", "SalemanName", "NutrioName", "TrainerName", "ProdGTDescription",
                                          "ProdGrpDescription", "PerProdDescription", "PayMechDescription"};
    return aGroup >= 0 && aGroup <= 8 ? QString::fromLatin1(origins[aGroup]) : QString();
}

// Orders the rows by group text, then member name, then begin date, so that rows of one group lie
// next to each other. The keys are worked out once per row before sorting, which spares building
// them again at each comparison.
void TViewModelDashboardCenterPerpayDetail::SortByColumn(QList<TDBObject*>& aRows, int aGroup) {
    struct TKeyed {
        QString First, Name;
        qint64 Begin;
        TDBObject* Row;
    };
    QList<TKeyed> keyed;
    keyed.reserve(aRows.size());
    for (TDBObject* o : aRows) {
        const auto* r = static_cast<const TPerPayView*>(o);
        // Grouping by member, no grouping and unknown numbers leave the first key empty: the name
        // key that follows already gives the order. With group 7 the plan comes first and the name
        // only breaks ties.
        const bool byName = aGroup <= 1 || aGroup > 8;
        keyed << TKeyed{byName ? QString() : DashboardList::SearchKey(PerPayDetailGroupValue(*r, aGroup)), DashboardList::SearchKey(r->MemberName()),
                        r->BeginDate().Ms(), o};
    }
    // A stable sort keeps rows that tie on all three keys in the order in which they were fetched,
    // so a reload of the same data does not shuffle them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) {
        if (a.First != b.First) return a.First < b.First;
        if (a.Name != b.Name) return a.Name < b.Name;
        return a.Begin < b.Begin;
    });
    // Only the pointers change places; the rows themselves are neither copied nor freed.
    for (int i = 0; i < keyed.size(); ++i) aRows[i] = keyed[i].Row;
}

// Returns the job without running it. The record is captured by value and the model is not
// captured, so the job can run after the filters have changed.
TDashboardListViewModel::TQuery TViewModelDashboardCenterPerpayDetail::GetPerPay(const TPerPayDetailQuery& q) {
    return [q] {
        // Keeps the client and the fetched list together. Members are destroyed in reverse order,
        // so the list goes before the client that produced it.
        struct TOwner {
            TDBClientPerPay Client;
            std::unique_ptr<TDBList<TPerPayView>> List;
        };
        auto owner = std::make_shared<TOwner>();
        owner->List = owner->Client.GetPerPay(q.PPStateId, q.BeginPerPay, q.EndPerPay, q.MemberStatusId, q.Company, q.ClubId, q.SalemanId,
                                              q.TrainerId, q.NutrioId, q.PerProdId, q.PayMechId, q.ProdGrpOrProdGtId, q.ProdGrpFilter,
                                              q.TagNames, q.TagOperator, q.FilterPerPayDate, q.TagExclude, q.CheckDocDate, q.BeginDocDate,
                                              q.EndDocDate, q.EndOfAgreement);
        TDashboardLoaded loaded;
        // A null list is shown as an empty one.
        if (owner->List)
            for (TPerPayView* r : *owner->List) loaded.Rows << r;
        // The grouping is not sent with the query; it only decides the order here.
        SortByColumn(loaded.Rows, q.Group);
        // The rows are bare pointers into the list, so the result must carry its owner: without it
        // they would dangle as soon as this function returned.
        loaded.Owner = owner;
        return loaded;
    };
}

// Goes through all nine columns so that the one shown for an earlier grouping is hidden again.
// Group 0 shows none, and the NoGroup column itself stays hidden.
void TViewModelDashboardCenterPerpayDetail::ShowGroupField(int aGroup) {
    static const char* const fields[] = {"NoGroup", "EntityNameGroup", "SalemanNameGroup", "NutrioNameGroup", "TrainerNameGroup",
                                         "ProdGTDescriptionGroup", "ProdGrpDescriptionGroup", "PerProdDescriptionGroup", "PayMechDescriptionGroup"};
    for (int g = 0; g <= 8; ++g) Rows()->SetFieldVisible(QString::fromLatin1(fields[g]), g == aGroup && g > 0);
}

// Ticks or clears the rows whose group text equals the given value, or the whole list for group 0.
// The value must be the plain text of PerPayDetailGroupValue, not the escaped markup that the
// grouping cell shows.
void TViewModelDashboardCenterPerpayDetail::SelectRowsByGroup(int aGroup, const QString& aGroupValue, bool aSelect) {
    for (TDBObject* o : Rows()->RowList()) {
        auto* r = static_cast<TPerPayView*>(o);
        if (aGroup == 0 || PerPayDetailGroupValue(*r, aGroup) == aGroupValue) r->SetIsSelected(aSelect);
    }
    // The ticks were written to the rows directly, past the grid, so the same list is handed to it
    // again.
    Rows()->SetRows(Rows()->RowList());
}

const TPerPayView* TViewModelDashboardCenterPerpayDetail::Row(int aRow) const { return static_cast<const TPerPayView*>(Rows()->Row(aRow)); }

// Gives borrowed pointers in list order. They are valid only while the loaded list lives, so work
// that outlasts the call takes ids instead.
QList<const TPerPayView*> TViewModelDashboardCenterPerpayDetail::Selected() const {
    QList<const TPerPayView*> out;
    for (const TDBObject* o : Rows()->RowList())
        if (static_cast<const TPerPayView*>(o)->IsSelected()) out << static_cast<const TPerPayView*>(o);
    return out;
}

QList<qint64> TViewModelDashboardCenterPerpayDetail::SelectedQuotaIds() const {
    QList<qint64> out;
    for (const TPerPayView* r : Selected()) out << r->Id();
    return out;
}

// Each member appears once, in the order of the first ticked quota, and an id of 0 is left out:
// quotas of members 5, 5, 0 and 9 give 5 and 9.
QList<qint64> TViewModelDashboardCenterPerpayDetail::SelectedMemberIds() const {
    QList<qint64> out;
    for (const TPerPayView* r : Selected())
        if (r->MemberId() != 0 && !out.contains(r->MemberId())) out << r->MemberId();
    return out;
}

// Several quotas can hang on one plan, so its id is taken once; a quota with an id of 0 here adds
// nothing.
QList<qint64> TViewModelDashboardCenterPerpayDetail::SelectedEntProIds() const {
    QList<qint64> out;
    for (const TPerPayView* r : Selected())
        if (r->Ent_ProId() != 0 && !out.contains(r->Ent_ProId())) out << r->Ent_ProId();
    return out;
}

bool TViewModelDashboardCenterPerpayDetail::ClubAllowed(qint64 aClubId) {
    // A quota always has a club: none and unknown ones are refused.
    return aClubId > 0 && TSysVarPermissions::HasLoadedClubUIPermission(aClubId);
}

// One quota of a club that is not allowed refuses the whole selection; no row is silently dropped.
// An empty selection has nothing to refuse and gives an empty text.
QString TViewModelDashboardCenterPerpayDetail::ClubRefusal() const {
    for (const TPerPayView* r : Selected())
        if (!ClubAllowed(r->ClubId())) return NoClubPermission;
    return QString();
}

// Decides what a menu entry opens without opening it. Permission 51 comes first, then the clubs of
// the selection, then the entry's own permission where it has one. A filled Refusal means stop,
// and the caller shows it; otherwise the other fields describe the dialog.
TViewModelDashboardCenterPerpayDetail::TAction TViewModelDashboardCenterPerpayDetail::SubMenuAction(TEntry aEntry, bool aAdd) const {
    TAction a;
    if (!TSysVarPermissions::HasRolesUIPermission(quint16(51))) {
        a.Refusal = NoPermission;
        return a;
    }
    if (const QString club = ClubRefusal(); !club.isEmpty()) {
        a.Refusal = club;
        return a;
    }
    // A dialog's action: what it opens, its title and text, its mode.
    auto dialog = [](TOpens aOpens, const QString& aTitle, const QString& aText, int aMode) {
        TAction d;
        d.Opens = aOpens;
        d.Title = aTitle;
        d.Text = aText;
        d.Mode = aMode;
        return d;
    };
    // Writes the refusal into the result as it returns false, so a caller only has to return a.
    auto need = [&](quint16 aPermission) {
        if (TSysVarPermissions::HasRolesUIPermission(aPermission)) return true;
        a.Refusal = NoPermission;
        return false;
    };
    switch (aEntry) {
    case TEntry::Authorization:
        if (aAdd) {
            if (!need(58)) return a;
            // Replaces the whole result, which loses nothing: a Refusal would have led to a return
            // before this point.
            a = dialog(TOpens::ChangeStatus, QStringLiteral("Autorização"), {}, mdAuthorize);
        } else {
            if (!need(59)) return a;
            a = dialog(TOpens::Confirm, QStringLiteral("Remover autorização?"), QStringLiteral("Quer mesmo remover as autorizações?"),
                       mdRemoveAuthorization);
        }
        return a;
    case TEntry::Suspension:
        if (aAdd) {
            if (!need(60)) return a;
            a = dialog(TOpens::ChangeStatus, QStringLiteral("Suspensão"), {}, mdSuspend);
        } else {
            if (!need(61)) return a;
            a = dialog(TOpens::Confirm, QStringLiteral("Remover suspensão?"), QStringLiteral("Quer mesmo remover as suspensões?"),
                       mdRemoveSuspension);
        }
        return a;
    case TEntry::Discount:
        if (aAdd) a = dialog(TOpens::DiscountDialog, QStringLiteral("Descontos"), {}, -1);
        else a = dialog(TOpens::Confirm, QStringLiteral("Remover descontos?"), QStringLiteral("Quer mesmo eliminar os descontos?"), mdRemoveDiscounts);
        return a;
    case TEntry::Tags:
        // Filled in field by field because the tag dialog needs a tag mode, a question and a
        // warning, which the helper above does not set.
        a.Opens = TOpens::TagDialog;
        a.Title = QStringLiteral("Escolha uma etiqueta");
        a.TagMode = aAdd ? QStringLiteral("AddTag") : QStringLiteral("DeleteTag");
        a.Question = aAdd ? QStringLiteral("Qual a etiqueta que pretende associar?") : QStringLiteral("Qual a etiqueta que pretende remover?");
        a.Warning = aAdd ? QStringLiteral("Atenção! Ao executar esta operação, os clientes ficarão associados à etiqueta que selecionar.")
                         : QStringLiteral("Atenção! Ao executar esta operação, os clientes deixarão de estar associados à etiqueta que selecionar.");
        return a;
    }
    return a;
}

// An empty text means the link may go out. Sending by SMS needs permission 500 on top of the
// checks shared with the other channels.
QString TViewModelDashboardCenterPerpayDetail::PayLinkRefusal(TCommunicationChannels aChannel) const {
    if (!TSysVarPermissions::HasRolesUIPermission(quint16(51))) return NoPermission;
    if (const QString club = ClubRefusal(); !club.isEmpty()) return club;
    if (aChannel == TCommunicationChannels::ccSMS && !TSysVarPermissions::HasRolesUIPermission(quint16(500))) return NoPermission;
    return QString();
}

QString TViewModelDashboardCenterPerpayDetail::PlansRefusal() const {
    return TSysVarPermissions::HasRolesUIPermission(quint16(51)) ? QString() : NoPermission;
}

// Both permissions are needed, and they are tested before the clubs, so a user without them gets
// the permission text whatever is ticked.
QString TViewModelDashboardCenterPerpayDetail::CancelPlanRefusal() const {
    if (!TSysVarPermissions::HasRolesUIPermission(quint16(51)) || !TSysVarPermissions::HasRolesUIPermission(quint16(62))) return NoPermission;
    return ClubRefusal();
}

// An empty reason counts as blank too, since all_of is true for an empty range. Characters up to
// code 32 are ignored, which covers spaces, tabs and line breaks.
QString TViewModelDashboardCenterPerpayDetail::ReasonRefusal(const QString& aReason) {
    const bool blank = std::all_of(aReason.cbegin(), aReason.cend(), [](QChar c) { return c.unicode() <= 32; });
    return blank ? QStringLiteral("Preencha o motivo.") : QString();
}

// Zero is refused and 100 is accepted. A value that is not a number fails both comparisons and is
// refused as well.
QString TViewModelDashboardCenterPerpayDetail::DiscountRefusal(double aPercent) {
    return aPercent > 0 && aPercent <= 100 ? QString() : QStringLiteral("Insira um valor válido.");
}

// The ids are copied before the job is handed over, so it works on what was ticked at the call,
// even if the list is reloaded meanwhile. The member ids go along as the change notice for quotas.
void TViewModelDashboardCenterPerpayDetail::SetPerPayState(int aNewPPStateId, const QString& aRemarks, TAnswer aDone, TFailed aFailed) {
    const QList<qint64> ids = SelectedQuotaIds();
    MemberBatches::Run(
        Tasks(),
        [=] {
            // The arena is handed to IdList for the list it builds, so it has to stay in scope
            // until the client call has returned.
            TObjectArena arena;
            TDBClientPerPay client;
            return DashboardList::AnswerOf(client.BatchStateChanges(*DashboardList::IdList(ids, arena), aNewPPStateId, aRemarks));
        },
        std::move(aDone), std::move(aFailed), MemberBatches::Change(TRecordChangeKind::Quota, SelectedMemberIds()));
}

// Follows the same path as SetPerPayState. The percentage is passed on as given; DiscountRefusal
// holds the range rule and belongs before this call.
void TViewModelDashboardCenterPerpayDetail::ApplyDiscount(double aDiscount, TAnswer aDone, TFailed aFailed) {
    const QList<qint64> ids = SelectedQuotaIds();
    MemberBatches::Run(
        Tasks(),
        [=] {
            TObjectArena arena;
            TDBClientPerPay client;
            return DashboardList::AnswerOf(client.BatchDiscountPercentage(*DashboardList::IdList(ids, arena), aDiscount));
        },
        std::move(aDone), std::move(aFailed), MemberBatches::Change(TRecordChangeKind::Quota, SelectedMemberIds()));
}

namespace {

// Shared by the check and the sending, which differ only in the client call at the end. It uses
// nothing of the model, just copied ids and the settings, so it can run as a job.
std::pair<bool, QString> PerPayDetailLink(const QList<qint64>& aIds, TCommunicationChannels aChannel, bool aCheck) {
    QString credits;
    // Only SMS needs the credits; for other channels the text stays empty. If they can't be read,
    // the answer is a failure with a message and no link call is made.
    if (aChannel == TCommunicationChannels::ccSMS) {
        try {
            credits = TSMSClientSystem().GetCredits(qint32(TSysVarSettingsVantor::GetInstance().ClubId()));
        } catch (...) {
            return {false, QStringLiteral("Serviço indisponível")};
        }
    }
    // Only sending is tested here, because CheckPayLinkForPerPay has already turned away an empty
    // selection.
    if (!aCheck && aIds.isEmpty()) return {false, QStringLiteral("Não foram selecionadas quotas para envio.")};
    TObjectArena arena;
    TDBClientMBPay client;
    const qint32 club = qint32(TSysVarSettingsVantor::GetInstance().ClubId());
    auto ids = DashboardList::IdList(aIds, arena);
    return DashboardList::AnswerOf(aCheck ? client.CheckPayLinkForPerPay(*ids, club, aChannel, credits)
                                     : client.SendPayLinkForPerPay(*ids, club, aChannel, credits));
}

}  // namespace

void TViewModelDashboardCenterPerpayDetail::CheckPayLinkForPerPay(TCommunicationChannels aChannel, TAnswer aDone, TFailed aFailed) {
    const QList<qint64> ids = SelectedQuotaIds();
    // The check refuses an empty selection as the send does, without a call.
    if (ids.isEmpty()) {
        // Here the answer comes before the method returns, not from a job, so a caller must have
        // its state ready before calling. A missing callback is allowed.
        if (aDone) aDone(false, QStringLiteral("Não foram selecionadas quotas para envio."));
        return;
    }
    MemberBatches::Run(Tasks(), [=] { return PerPayDetailLink(ids, aChannel, true); }, std::move(aDone), std::move(aFailed));
}

// An empty selection is not caught here but inside the job, so its message arrives through the
// same route as any other answer. No change notice is passed, unlike for the batch changes.
void TViewModelDashboardCenterPerpayDetail::SendPayLinkForPerPay(TCommunicationChannels aChannel, TAnswer aDone, TFailed aFailed) {
    const QList<qint64> ids = SelectedQuotaIds();
    MemberBatches::Run(Tasks(), [=] { return PerPayDetailLink(ids, aChannel, false); }, std::move(aDone), std::move(aFailed));
}

// Plans are added to members, not to quotas: a member with three ticked quotas is passed once.
void TViewModelDashboardCenterPerpayDetail::AddNewEntPro(const QList<TNewPlan>& aPlans, std::function<void(bool, const QString&)> aEach,
                                                         TAnswer aDone, TFailed aFailed) {
    MemberBatches::AddPlans(Tasks(), SelectedMemberIds(), aPlans, std::move(aEach), std::move(aDone), std::move(aFailed));
}

// Works on the distinct plans behind the ticked quotas, so two quotas of one plan send its id
// once. The notice is of the plan kind but carries member ids.
void TViewModelDashboardCenterPerpayDetail::CancelEntPro(TDateTime aBeginCancelIn, TAnswer aDone, TFailed aFailed) {
    const QList<qint64> plans = SelectedEntProIds();
    MemberBatches::Run(
        Tasks(),
        [=] {
            TObjectArena arena;
            TDBClientEnt_Pro client;
            return DashboardList::AnswerOf(client.BatchCancel(*DashboardList::IdList(plans, arena), aBeginCancelIn));
        },
        std::move(aDone), std::move(aFailed), MemberBatches::Change(TRecordChangeKind::Plan, SelectedMemberIds()));
}

// Tags belong to members, so the distinct member ids are sent. The true asks for the tag to be
// added; DeleteTagOnMember makes the same call with false.
void TViewModelDashboardCenterPerpayDetail::SetTagOnMember(int aTagId, TAnswer aDone, TFailed aFailed) {
    MemberBatches::ChangeTag(Tasks(), SelectedMemberIds(), aTagId, true, std::move(aDone), std::move(aFailed));
}

void TViewModelDashboardCenterPerpayDetail::DeleteTagOnMember(int aTagId, TAnswer aDone, TFailed aFailed) {
    MemberBatches::ChangeTag(Tasks(), SelectedMemberIds(), aTagId, false, std::move(aDone), std::move(aFailed));
}
