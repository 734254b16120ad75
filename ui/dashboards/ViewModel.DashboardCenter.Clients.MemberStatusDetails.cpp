/*
 * Lists members with their status, contacts, plan, staff and debt, and runs batch changes on the
 * ticked ones. The bindings and the visible columns are turned into a query record; the load built
 * from it fetches the rows, sorts them for the chosen grouping and hands them over with their
 * owner. One function gives a row's grouping text, and the cells, group keys, sorting and ticking
 * by group all rely on it. Batch actions collect the distinct ticked member ids first, refuse bad
 * input at once through the answer callback, and then run as tasks on a copy of the ids.
 */
#include "ViewModel.DashboardCenter.Clients.MemberStatusDetails.h"

#include "DB.Client.DashBoard.h"
#include "DB.Client.Member.h"
#include "DB.Client.NutrioMemberWallet.h"
#include "DB.Client.SaleManMemberWallet.h"
#include "DB.Client.SurResp.h"
#include "DB.Client.TrainerMemberWallet.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Dashboard.Clients.Rules.h"
#include "Dashboard.Helpers.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <algorithm>

namespace {

using TMsdVM = TViewModelDashboardCenterClientsMemberStatusDetails;
using TMsdRow = TMemberStatusRegistrationView;

// The position of each column in MemberStatusDetailsFields, in the same order. The cell function
// receives this number, so both lists must change together. The last twelve are the grouping
// columns, whose order differs from that of the grouping values.
enum TMemberStatusDetailsField {
    msdIsSelected, msdCustomCod, msdName, msdAddress, msdPostalCode, msdCity, msdGenderName, msdBirthday, msdAge, msdTaxPayer, msdIBAN,
    msdCountryCode, msdIdentityCard, msdJob, msdCellPhone, msdPhone, msdEmail, msdClubName, msdMarketing, msdRegistration, msdLifeTime,
    msdStartStatus, msdEndStatus, msdStatusReason, msdUserXName, msdIconStatus, msdProduct, msdProdGT, msdProdGrp, msdLastCheckIn,
    msdPayMech, msdLatePayment, msdSaleMan, msdTrainer, msdNutrio, msdNpsLevel, msdSurveyScore, msdCards, msdTagNames,
    // the grouping fields, in the order of the rows' table
    msdGroupSaleman, msdGroupNutrio, msdGroupTrainer, msdGroupStart, msdGroupReason, msdGroupProdGT, msdGroupProdGrp, msdGroupProduct,
    msdGroupGender, msdGroupAge, msdGroupPayMech, msdGroupNps
};

// The grouping field of each TGroupColumnsDashboardClientsMemberStatus value (1 to 12).
constexpr int kMsdGroupFieldOf[] = {-1, msdGroupSaleman, msdGroupTrainer, msdGroupNutrio, msdGroupStart, msdGroupReason, msdGroupProdGT,
                                    msdGroupProdGrp, msdGroupProduct, msdGroupGender, msdGroupAge, msdGroupPayMech, msdGroupNps};

QList<TGridField> MemberStatusDetailsFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // Builds a plain text column. Labels are read as UTF-8 because they hold accented letters;
    // names are plain ASCII.
    auto text = [&](const char* aName, const char* aLabel, int aWidth, bool aShown, Qt::Alignment aAlign = Qt::AlignLeft | Qt::AlignVCenter) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aLabel), aWidth, aAlign, TGridFieldKind::Text, aShown);
    };
    // Builds a grouping column, hidden at first. ShowGroupField makes the one in use visible.
    auto group = [&](const char* aName, const char* aLabel) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aLabel), 20, left, TGridFieldKind::Html, false, gftGroup, false);
    };
    TGridField code(QStringLiteral("CustomCod"), QStringLiteral("Código"), 90, left, TGridFieldKind::Html, true, gftCount);
    code.ReadOnly = true;
    TGridField since = text("StartStatus", "Desde", 100, true, centre);
    since.ReadOnly = true;
    // Hidden at first, yet its amounts are still loaded, because the totals below the list need
    // them.
    TGridField debt(QStringLiteral("LatePaymentTotal"), QStringLiteral("Dívida (%1)").arg(settings.CurrencyCode()), 110, right, TGridFieldKind::Number,
                    false);
    debt.Format = settings.PrinterRound();
    return {{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, centre, TGridFieldKind::Check, true, gftNone, false},
            code,
            text("Name", "Nome", 260, true),
            text("Address", "Morada", 220, false),
            text("PostalCode", "Código Postal", 110, false),
            text("City", "Localidade", 130, false),
            text("GenderName", "Género", 90, false),
            text("Birthday", "Data de Nascimento", 130, false, centre),
            text("Age", "Idade", 60, true, centre),
            text("TaxPayerNumber", "Contribuinte", 110, false),
            text("IBAN", "IBAN", 220, false),
            text("CountryCode", "País", 60, false, centre),
            text("IdentityCard", "CC / BI", 110, false),
            text("JobDescription", "Profissão", 140, false),
            text("CellPhone", "Telemóvel", 110, true),
            text("Phone", "Telefone", 110, false),
            text("Email", "Email", 210, true),
            text("ClubName", "Clube", 140, false),
            text("MarketingPromotionsAuthCalc", "Marketing", 90, false, centre),
            text("MemberRegistrationName", "Inscrição", 120, false),
            text("LifeTime", "Antiguidade (dias)", 130, false, right),
            since,
            text("EndStatusCalculated", "Até", 100, true, centre),
            text("StatusReason", "Fonte/Motivo", 170, true),
            text("UserXName", "Utilizador", 200, false),
            {QStringLiteral("IconMemberStatus"), QStringLiteral("Estado Atual"), 120, centre, TGridFieldKind::Html},
            text("ProductDescription", "Plano Pref.", 236, true),
            text("ProdGTDescription", "Família", 130, false),
            text("ProdGrpDescription", "SubFamília", 130, false),
            text("LastCheckInCalc", "Última Entrada", 120, true, centre),
            text("PayMechDescription", "Meio de Pagamento", 160, true),
            debt,
            text("SaleManName", "Comercial", 170, false),
            text("TrainerName", "Professor", 170, false),
            text("NutrioName", "Nutricionista", 170, false),
            text("NPSLevel", "Grupo NPS", 140, false),
            text("SurveyLastScore", "Classificação", 100, false, centre),
            text("CardsNumbers", "Cartão", 262, false),
            text("TagNames", "Etiquetas", 160, true),
            group("SalemanNameGroup", "Comercial"),
            group("NutrioNameGroup", "Nutricionista"),
            group("TrainerNameGroup", "Professor"),
            group("StartStatusGroup", "Desde"),
            group("StatusReasonGroup", "Fonte / Motivo"),
            group("ProdGTDescriptionGroup", "Família"),
            group("ProdGrpDescriptionGroup", "Subfamília"),
            group("ProductDescriptionGroup", "Plano Preferido"),
            group("GenderNameGroup", "Género"),
            group("AgeDescriptionGroup", "Faixa Etária"),
            group("PayMechDescriptionGroup", "Meio de Pagamento"),
            group("NPSLevelGroup", "Grupo NPS")};
}

// A group of rows without the value still gets a caption.
QString MemberStatusDetailsGroupCell(const QString& aText) {
    // The text goes into an HTML cell, so it is escaped: a name with an ampersand or an angle
    // bracket shows as typed and can't break the link around it.
    return QStringLiteral("<a href=\"0\"><font color=\"#232B31\">%1</font></a>")
        .arg(aText.isEmpty() ? QStringLiteral("Sem informação") : aText.toHtmlEscaped());
}

QVariant MemberStatusDetailsCell(const TDBObject& aRow, int aField) {
    const auto& r = static_cast<const TMsdRow&>(aRow);
    using DashboardHelpers::DayText;
    switch (aField) {
    case msdIsSelected: return r.IsSelected();
    case msdCustomCod: return DashboardList::MemberLink(r.MemberId(), r.CustomCod());
    case msdName: return r.Name();
    case msdAddress: return r.Address();
    case msdPostalCode: return r.PostalCode();
    case msdCity: return r.City();
    case msdGenderName: return r.GenderName();
    case msdBirthday: return DayText(r.Birthday());
    case msdAge:
        // No birthday, no age.
        return r.Birthday().IsZero() ? QString() : QString::number(TSysMisc::AgeOfAPerson(r.Birthday(), TDateTime::Now()));
    case msdTaxPayer: return r.TaxPayerNumber();
    case msdIBAN: return r.IBAN();
    case msdCountryCode: return r.CountryCode();
    case msdIdentityCard: return r.IdentityCard();
    case msdJob: return r.JobDescription();
    case msdCellPhone: return r.CellPhone();
    case msdPhone: return r.Phone();
    case msdEmail: return r.Email();
    case msdClubName: return r.ClubName();
    // Any value other than 0 counts as consent here.
    case msdMarketing: return r.MarketingPromotionsAuth() != 0 ? QStringLiteral("Sim") : QStringLiteral("Não");
    case msdRegistration: return r.MemberRegistrationName();
    case msdLifeTime: return QString::number(r.LifeTime());
    case msdStartStatus: return DayText(r.StartStatus());
    case msdEndStatus: return DayText(r.EndStatus());
    case msdStatusReason: return r.StatusReason();
    case msdUserXName:
        // Shows who set the status and on which day. Three dots stand in for a missing user name,
        // so the day keeps its place.
        return QStringLiteral("%1 @ %2").arg(r.UserXName().isEmpty() ? QStringLiteral("...") : r.UserXName(), DayText(r.StartStatus()));
    case msdIconStatus: return DashboardHelpers::MemberStatusTag(r.MemberStatusId());
    case msdProduct: return r.ProductDescription();
    case msdProdGT: return r.ProdGTDescription();
    case msdProdGrp: return r.ProdGrpDescription();
    case msdLastCheckIn: return DayText(r.LastCheckIn());
    case msdPayMech: return r.PayMechDescription();
    case msdLatePayment: return r.LatePaymentTotal();
    case msdSaleMan: return r.SalemanName();
    case msdTrainer: return r.TrainerName();
    case msdNutrio: return r.NutrioName();
    // Gives an empty text for a level outside the enumeration, so a member without a level has a
    // blank cell.
    case msdNpsLevel: return TMsdVM::NpsLevelText(r.SurveyLastScoreLevel());
    // A negative score means there is none and leaves the cell blank. A score of 0 is a real one
    // and is shown.
    case msdSurveyScore: return r.SurveyLastScore() < 0 ? QString() : QString::number(r.SurveyLastScore());
    case msdCards: return r.CardsNumbers();
    case msdTagNames: return r.TagNames();
    case msdGroupStart:
        // The day is followed by three spaces inside the link. SelectRowsByGroup trims the value
        // it gets for this grouping, so the two belong together.
        return QStringLiteral("<a href=\"0\"><font color=\"#232B31\">%1   </font></a>").arg(DayText(r.StartStatus()));
    default:
        // Looks the grouping up from its column, the reverse of kMsdGroupFieldOf. A field that
        // matches none of the twelve gives an empty value.
        for (int g = 1; g <= 12; ++g)
            if (kMsdGroupFieldOf[g] == aField) return MemberStatusDetailsGroupCell(TMsdVM::GroupValue(r, g));
        return {};
    }
}

QList<TGridField> MemberStatusDetailsSummaryFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    TGridField debt(QStringLiteral("LatePaymentTotal"),
                    QStringLiteral("TOTAL EM DÍVIDA (%1)").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode()), 200,
                    Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number);
    debt.Format = TSysVarSettingsVantor::GetInstance().PrinterRound();
    return {{QStringLiteral("CountMembers"), QStringLiteral("TOTAL DE REGISTOS"), 200, left, TGridFieldKind::Integer},
            {QStringLiteral("CountMales"), QStringLiteral("TOTAL DE MASCULINOS"), 200, left, TGridFieldKind::Integer},
            {QStringLiteral("CountFemales"), QStringLiteral("TOTAL DE FEMININOS"), 200, left, TGridFieldKind::Integer}, debt};
}

// Makes the function that computes the totals. It holds the flag through a shared pointer and
// reads it at each count, so it follows the query built last without knowing the view model.
TDashboardListViewModel::TSummary MemberStatusDetailsSummary(std::shared_ptr<std::atomic<bool>> aDebtShown) {
    return [aDebtShown](const QList<TDBObject*>& aRows) -> QVariantList {
        int males = 0, females = 0;
        DashboardList::TCents debt;
        for (const TDBObject* o : aRows) {
            const auto* r = static_cast<const TMsdRow*>(o);
            // Code 0 counts as male and 1 as female; any other adds to the number of records
            // alone. Ten rows with four males, five females and one other give 10, 4 and 5, so the
            // last two need not add up to the first.
            if (r->GenderId() == 0) ++males;
            else if (r->GenderId() == 1) ++females;
            debt.Add(r->LatePaymentTotal());
        }
        // Rows read without their debts leave "..." in its place.
        const QVariant total = aDebtShown->load() ? QVariant(debt.Value()) : QVariant(QStringLiteral("..."));
        // The order must match MemberStatusDetailsSummaryFields: records, males, females, debt.
        return {int(aRows.size()), males, females, total};
    };
}

}  // namespace

// Creates the debt flag before the base class is built. The totals function passed to the base
// needs it, and a member of this class wouldn't exist yet at that point, hence the second
// constructor that takes it as an argument. It starts as false, so the debt total reads as three
// dots until a query is built.
TViewModelDashboardCenterClientsMemberStatusDetails::TViewModelDashboardCenterClientsMemberStatusDetails(QObject* aParent)
    : TViewModelDashboardCenterClientsMemberStatusDetails(std::make_shared<std::atomic<bool>>(false), aParent) {}

TViewModelDashboardCenterClientsMemberStatusDetails::TViewModelDashboardCenterClientsMemberStatusDetails(std::shared_ptr<std::atomic<bool>> aDebtShown,
                                                                                                         QObject* aParent)
    : TDashboardListViewModel(
          MemberStatusDetailsFields(), &MemberStatusDetailsCell,
          [](TDBObject& aRow, bool aChecked) { static_cast<TMsdRow&>(aRow).SetIsSelected(aChecked); }, MemberStatusDetailsSummaryFields(),
          MemberStatusDetailsSummary(aDebtShown), aParent),
      FDebtShown(std::move(aDebtShown)) {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    SetBinding(Club, int(s.ClubId()), s.ClubName());
    // Starts with no staff role, so StaffIdOf gives the value for all to each of the three roles.
    SetEntityViewFilter(DashboardList::kAll, DashboardList::kNone, DashboardList::AllText);
    SetTagsEnumBinding(false);
    SetGroupByEnumBinding(0);
    // Kinds 0 to 2 are the three reason pickers: source, cancellation and suspension. Each keeps
    // its own choice, and QueryOf reads the one that fits the filter.
    for (int kind = 0; kind < 3; ++kind) SetBinding(ReasonBinding(kind), DashboardList::kAll, DashboardList::AllText);
    SetBinding(StaffForChange, 0, QString());
    SetBinding(StatusRForChange, 0, QString());
    SetBinding(Tag, 0, QString());
    // Two groups of one caption stay two: the grouping's text is the key.
    Rows()->SetGroupKeyOf([](const TDBObject& aRow, int aField) {
        // Uses the plain grouping value and not the cell. Rows with no reason and rows whose
        // reason reads "Sem informação" share a caption, but their keys are an empty text and that
        // text, so they remain two groups.
        for (int g = 1; g <= 12; ++g)
            if (kMsdGroupFieldOf[g] == aField) return GroupValue(static_cast<const TMsdRow&>(aRow), g);
        return QString();
    });
}

// One picker serves salesmen, trainers and nutritionists, and an id means nothing without its
// role. The role and the id are therefore set together here; setting the binding alone would send
// the id under the old role.
void TViewModelDashboardCenterClientsMemberStatusDetails::SetEntityViewFilter(int aId, int aEntityTypeId, const QString& aName) {
    FStaffEntityType = aEntityTypeId;
    SetBinding(Staff, aId, ClientsDashboardRules::StaffCaption(aEntityTypeId, aName));
}

// Gives the chosen id to its own role and the value for all to the others. With trainer 7 chosen,
// the query gets 7 as trainer and no restriction by salesman or nutritionist.
int TViewModelDashboardCenterClientsMemberStatusDetails::StaffIdOf(int aEntityTypeId) const {
    return FStaffEntityType == aEntityTypeId ? GetEntityViewFilterId() : DashboardList::kAll;
}

void TViewModelDashboardCenterClientsMemberStatusDetails::SetTagsEnumBinding(bool aExclude) {
    const TTags t = aExclude ? TTags::tagsExclude : TTags::tagsInclude;
    SetBinding(Tags, int(t), TEnumTranslator::Translate(t), QStringLiteral("TTags"));
}

void TViewModelDashboardCenterClientsMemberStatusDetails::SetGroupByEnumBinding(int aId) {
    // A value outside 0 to 12 falls back to no grouping, so 13 becomes 0. The tables indexed by
    // grouping have thirteen entries and rely on this range.
    const int id = aId >= 0 && aId <= 12 ? aId : 0;
    SetBinding(GroupBy, id, TEnumTranslator::Translate(TGroupColumnsDashboardClientsMemberStatus(id)),
               QStringLiteral("TGroupColumnsDashboardClientsMemberStatus"));
}

QString TViewModelDashboardCenterClientsMemberStatusDetails::ReasonBinding(int aReasonKind) {
    switch (aReasonKind) {
    case 1: return CancelationReason;
    case 2: return StandByReason;
    default: return LeadingSource;
    }
}

// Chooses, for a status filter, the caption of the reason picker, which picker it is and the
// member status to query. A suspension filter gives reason kind 2, so the reason is read from
// StandByReason, and member status 3. Filters not named here get the enrolment source and status
// 1.
TMemberStatusReasonRow TViewModelDashboardCenterClientsMemberStatusDetails::ReasonRowOf(int aFilter) {
    using F = TMembersStatusFilter;
    switch (F(aFilter)) {
    case F::msfAllCanceledMembers:
    case F::msfAllCanceledMembersSince: return {QStringLiteral("Motivo de Cancelamento"), 1, 4, false};
    case F::msfAllStandbyMembers:
    case F::msfStandByRegistration:
    case F::msfAllStandbyMembersSince: return {QStringLiteral("Motivo de Suspensão"), 2, 3, false};
    case F::msfNPSActiveMembersNone:
    case F::msfNPSActiveMembersDetractors:
    case F::msfNPSActiveMembersPassives:
    case F::msfNPSActiveMembersPromoters: return {QStringLiteral("Motivo de Adesão"), 0, 1, true};
    default: return {QStringLiteral("Motivo de Adesão"), 0, 1, false};
    }
}

// Decides which optional data the server should add, from the columns on show and the grouping, so
// a load doesn't ask for data that nobody sees.
TViewModelDashboardCenterClientsMemberStatusDetails::TOptionalData
TViewModelDashboardCenterClientsMemberStatusDetails::OptionalDataOf(int aGrouping, const QStringList& aShown) {
    TOptionalData d;
    auto shown = [&](std::initializer_list<const char*> aFields) {
        return std::any_of(aFields.begin(), aFields.end(), [&](const char* f) { return aShown.contains(QLatin1String(f)); });
    };
    // Groupings 6 to 8 are family, subfamily and product, and their captions and sort keys come
    // from the product texts. They need that data even with all three product columns hidden.
    d.PerProd = (aGrouping >= 6 && aGrouping <= 8) || shown({"ProductDescription", "ProdGrpDescription", "ProdGTDescription"});
    d.Address = shown({"Address", "PostalCode", "City"});
    d.LifeTime = shown({"LifeTime"});
    d.LatePaymentTotal = shown({"LatePaymentTotal"});
    d.Ident = shown({"CardsNumbers"});
    return d;
}

// Reads the grid's present state, so a column switched on or off counts from the next query built.
QStringList TViewModelDashboardCenterClientsMemberStatusDetails::ShownFields() const {
    QStringList out;
    for (const TGridField& f : Rows()->Fields())
        if (f.Visible) out << f.Name;
    return out;
}

// Collects everything a load needs into one record, read from the bindings and the grid at the
// moment of the call. The dates, filter, tags and the two group ids come from the caller. The
// result is a plain copy that later changes to the pickers don't reach.
TMemberStatusDetailsQuery TViewModelDashboardCenterClientsMemberStatusDetails::QueryOf(TDateTime aStart, TDateTime aEnd, int aFilter,
                                                                                       const QString& aTagNames, int aRetentionGroupId,
                                                                                       int aDebtGroupId) const {
    const TMemberStatusReasonRow row = ReasonRowOf(aFilter);
    const int grouping = GetGroupByIdEnumBinding();
    const TOptionalData optional = OptionalDataOf(grouping, ShownFields());
    TMemberStatusDetailsQuery q;
    q.StartStatus = aStart;
    q.EndStatus = aEnd;
    q.MemberStatusId = row.MemberStatus;
    q.CompanyId = int(TSysVarSettingsVantor::GetInstance().CompanyId());
    q.ClubId = BindingId(Club);
    // At most one of these three carries a staff id, since the picker holds one role at a time.
    q.SalemanId = StaffIdOf(int(TEntityType::etSaleman));
    q.TrainerId = StaffIdOf(int(TEntityType::etTrainer));
    q.NutrioId = StaffIdOf(int(TEntityType::etNutrio));
    q.MembersStatusFilterId = aFilter;
    q.AddPerProd = optional.PerProd;
    q.AddAddress = optional.Address;
    q.TagNames = aTagNames;
    q.TagOperator = 1;
    q.TagExclude = GetTagsIdEnumBinding();
    // Takes the reason from the picker that belongs to the filter. A choice left in one of the
    // other two has no effect on this load.
    q.StatusRId = BindingId(ReasonBinding(row.ReasonKind));
    q.RetentionGroupId = aRetentionGroupId;
    q.DebtGroupId = aDebtGroupId;
    q.LifeTime = optional.LifeTime;
    // The totals' debt adds the rows' debts whether their column is shown or not.
    q.LatePaymentTotal = true;
    q.Ident = optional.Ident;
    // Not sent to the server: the load uses it afterwards to sort the rows.
    q.Grouping = grouping;
    return q;
}

TDashboardListViewModel::TQuery TViewModelDashboardCenterClientsMemberStatusDetails::GetStatusMembersViewSQL(const TMemberStatusDetailsQuery& q) {
    // Tells the totals whether the rows of this query carry debts. Without it the sum would show
    // as a figure even for rows read without them.
    FDebtShown->store(q.LatePaymentTotal);
    // Captures the record by value and nothing of the view model, so the load doesn't depend on
    // what the pickers do meanwhile.
    return [q] {
        TDBClientDashBoard client;
        auto owner = std::make_shared<TDBOwnedList<TMsdRow>>(client.GetStatusMembersViewSQL2(
            q.StartStatus, q.EndStatus, q.MemberStatusId, q.CompanyId, q.ClubId, q.SalemanId, q.TrainerId, q.NutrioId, q.MembersStatusFilterId,
            q.AddPerProd, q.AddAddress, q.TagNames, q.TagOperator, q.TagExclude, q.StatusRId, q.RetentionGroupId, q.DebtGroupId, q.LifeTime,
            q.LatePaymentTotal, q.Ident));
        TDashboardLoaded loaded;
        if (*owner)
            for (TMsdRow* r : **owner) loaded.Rows << r;
        // The rows are raw pointers into this list, so it travels with them and keeps them alive.
        // The sort below just reorders the pointers and leaves the ownership alone.
        loaded.Owner = owner;
        SortByGrouping(loaded.Rows, q.Grouping);
        return loaded;
    };
}

// Translates a level to its text. A level below 0 or above the last one gives an empty text, which
// as a group gets the caption for missing information.
QString TViewModelDashboardCenterClientsMemberStatusDetails::NpsLevelText(int aLevel) {
    if (aLevel < 0 || aLevel > int(TNPSLevel::npsPromoters)) return QString();
    return TEnumTranslator::Translate(TNPSLevel(aLevel), true);
}

QString TViewModelDashboardCenterClientsMemberStatusDetails::GroupValue(const TMemberStatusRegistrationView& r, int aGrouping) {
    switch (aGrouping) {
    case 1: return r.SalemanName();
    case 2: return r.TrainerName();
    case 3: return r.NutrioName();
    case 4: return DashboardHelpers::DayText(r.StartStatus());
    case 5: return r.StatusReason();
    case 6: return r.ProdGTDescription();
    case 7: return r.ProdGrpDescription();
    case 8: return r.ProductDescription();
    case 9: return r.GenderName();
    case 10: return r.AgeGroupDescription();
    case 11: return r.PayMechDescription();
    case 12: return NpsLevelText(r.SurveyLastScoreLevel());
    default: return QString();
    }
}

void TViewModelDashboardCenterClientsMemberStatusDetails::SortByGrouping(QList<TDBObject*>& aRows, int aGrouping) {
    // No grouping (0) and the NPS grouping (12) keep the order in which the rows came.
    if (aGrouping <= 0 || aGrouping >= 12) return;  // the server's order
    // The keys of each grouping, in order; the age band and the payment
    // method compare by code point, every other text without accents or case.
    struct TKeyed {
        QStringList Keys;
        qint64 Start = 0;
        TDBObject* Row = nullptr;
    };
    // The keys are worked out once per row before sorting, since the comparison runs many times
    // for each row.
    QList<TKeyed> keyed;
    keyed.reserve(aRows.size());
    for (TDBObject* o : aRows) {
        const auto& r = *static_cast<const TMsdRow*>(o);
        const QString name = DashboardList::SearchKey(r.Name());
        TKeyed k{{}, 0, o};
        switch (aGrouping) {
        // Sorts by the full time stamp, not by the day shown: of two rows with the same day, the
        // one with the earlier hour comes first, and the name decides at equal times.
        case 4: k.Start = r.StartStatus().Ms(); k.Keys = {name}; break;
        // The product groupings sort by all three product levels, starting with the one grouped
        // by. They don't use the name, so members with the same product stay in the server's
        // order.
        case 6: k.Keys = {DashboardList::SearchKey(r.ProdGTDescription()), DashboardList::SearchKey(r.ProdGrpDescription()), DashboardList::SearchKey(r.ProductDescription())}; break;
        case 7: k.Keys = {DashboardList::SearchKey(r.ProdGrpDescription()), DashboardList::SearchKey(r.ProdGTDescription()), DashboardList::SearchKey(r.ProductDescription())}; break;
        case 8: k.Keys = {DashboardList::SearchKey(r.ProductDescription()), DashboardList::SearchKey(r.ProdGTDescription()), DashboardList::SearchKey(r.ProdGrpDescription())}; break;
        case 10:
        case 11: k.Keys = {GroupValue(r, aGrouping), name}; break;
        default: k.Keys = {DashboardList::SearchKey(GroupValue(r, aGrouping)), name}; break;
        }
        keyed << k;
    }
    // The sort is stable, so rows equal on every key keep the order they came in.
    std::stable_sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) {
        // Start is 0 for every grouping but 4, so the test passes straight on to the texts there.
        if (a.Start != b.Start) return a.Start < b.Start;
        // All rows of one call have the same number of keys, because the grouping is the same for
        // each. That is what allows the size of one list to index both.
        for (qsizetype i = 0; i < a.Keys.size(); ++i) {
            const int c = DashboardList::CompareText(a.Keys.at(i), b.Keys.at(i));
            if (c != 0) return c < 0;
        }
        return false;
    });
    for (qsizetype i = 0; i < keyed.size(); ++i) aRows[i] = keyed[i].Row;
}

QString TViewModelDashboardCenterClientsMemberStatusDetails::GroupFieldOf(int aGrouping) {
    // Guards the table below: 0 would look up column -1, and values above 12 lie past its end.
    if (aGrouping < 1 || aGrouping > 12) return QString();
    return MemberStatusDetailsFields().at(kMsdGroupFieldOf[aGrouping]).Name;
}

void TViewModelDashboardCenterClientsMemberStatusDetails::ShowGroupField(int aGrouping) {
    // Shows the column of this grouping and hides the other eleven. With 0 no number matches, so
    // all twelve are hidden.
    for (int g = 1; g <= 12; ++g) Rows()->SetFieldVisible(Rows()->Field(kMsdGroupFieldOf[g]).Name, g == aGrouping);
}

const TMemberStatusRegistrationView* TViewModelDashboardCenterClientsMemberStatusDetails::Row(int aRow) const {
    return static_cast<const TMsdRow*>(Rows()->Row(aRow));
}

// The ticked rows in grid order. The pointers belong to the loaded list, so they must not be kept
// beyond it; the batch actions work with ids instead.
QList<const TMemberStatusRegistrationView*> TViewModelDashboardCenterClientsMemberStatusDetails::Selected() const {
    QList<const TMsdRow*> out;
    for (const TDBObject* o : Rows()->RowList())
        if (static_cast<const TMsdRow*>(o)->IsSelected()) out << static_cast<const TMsdRow*>(o);
    return out;
}

// The distinct members behind the ticked rows, in the order first met. A member can have several
// rows, and a batch should name each one once: ticked rows with ids 5, 7, 5 and 0 give 5 and 7.
QList<qint64> TViewModelDashboardCenterClientsMemberStatusDetails::SelectedMemberIds() const {
    QList<qint64> out;
    for (const TMsdRow* r : Selected())
        if (r->MemberId() != 0 && !out.contains(r->MemberId())) out << r->MemberId();
    return out;
}

// Ticks or clears the rows of one group, or every row when the grouping is 0. The value is the
// plain grouping text, so the group without information is addressed by an empty text and not by
// its caption. Rows outside the group keep their ticks.
void TViewModelDashboardCenterClientsMemberStatusDetails::SelectRowsByGroup(int aGrouping, const QString& aGroupValue, bool aSelect) {
    // The day cell ends in three spaces, which a value taken from it may still carry. The plain
    // grouping text has none and would not match.
    const QString value = aGrouping == 4 ? aGroupValue.trimmed() : aGroupValue;
    for (TDBObject* o : Rows()->RowList()) {
        auto* r = static_cast<TMsdRow*>(o);
        if (aGrouping == 0 || GroupValue(*r, aGrouping) == value) r->SetIsSelected(aSelect);
    }
    // The ticks were set on the row objects directly, so the grid has to be told that its rows
    // changed.
    Rows()->RowsChanged(0, Rows()->RowCount() - 1);
}

// An empty text means the permission is held; otherwise the text is the refusal to show.
QString TViewModelDashboardCenterClientsMemberStatusDetails::PermissionRefusal(quint16 aPermission) {
    return TSysVarPermissions::HasRolesUIPermission(aPermission) ? QString() : NoPermission;
}

// Returns true when nothing is ticked, after giving the refusal through aDone if there is one. The
// caller must then return without starting a task.
bool TViewModelDashboardCenterClientsMemberStatusDetails::RefuseEmpty(const QList<qint64>& aIds, const TAnswer& aDone) const {
    if (!aIds.isEmpty()) return false;
    if (aDone) aDone(false, NoSelection);
    return true;
}

// Gives the ticked members a new salesman, trainer or nutritionist. The checks run in order of
// role, staff id and selection, and the first that fails answers at once. An unknown role answers
// with an empty message, the other two with their own texts.
void TViewModelDashboardCenterClientsMemberStatusDetails::SetStaffOnMember(int aStaffId, int aEntityTypeId, TAnswer aDone, TFailed aFailed) {
    // The ids are read before the task starts, so ticks changed while it runs don't alter the
    // batch.
    const QList<qint64> ids = SelectedMemberIds();
    if (aEntityTypeId != int(TEntityType::etSaleman) && aEntityTypeId != int(TEntityType::etTrainer) && aEntityTypeId != int(TEntityType::etNutrio)) {
        if (aDone) aDone(false, QString());
        return;
    }
    if (aStaffId <= 0) {
        if (aDone) aDone(false, NoStaff);
        return;
    }
    if (RefuseEmpty(ids, aDone)) return;
    MemberBatches::Run(
        Tasks(),
        [=] {
            // The arena is declared before the id list that is built with it, and both stay in
            // scope until the server call has returned.
            TObjectArena arena;
            const auto list = DashboardList::IdList(ids, arena);
            if (aEntityTypeId == int(TEntityType::etTrainer))
                return DashboardList::AnswerOf(TDBClientTrainerMemberWallet().SetTrainerOnMember(*list, aStaffId));
            if (aEntityTypeId == int(TEntityType::etNutrio))
                return DashboardList::AnswerOf(TDBClientNutrioMemberWallet().SetNutrioOnMember(*list, aStaffId));
            // Reached for the salesman role alone, as any role but these three was refused above.
            return DashboardList::AnswerOf(TDBClientSaleManMemberWallet().SetSaleManOnMember(*list, aStaffId));
        },
        std::move(aDone), std::move(aFailed));
}

// Cancels the ticked members on the given date for one reason. A missing reason is refused before
// an empty selection, so with neither the user is told about the reason.
void TViewModelDashboardCenterClientsMemberStatusDetails::CancelMember(TDateTime aCancellation, int aStatusRId, TAnswer aDone, TFailed aFailed) {
    const QList<qint64> ids = SelectedMemberIds();
    if (aStatusRId <= 0) {
        if (aDone) aDone(false, NoReason);
        return;
    }
    if (RefuseEmpty(ids, aDone)) return;
    MemberBatches::Run(
        Tasks(),
        [=] {
            TObjectArena arena;
            return DashboardList::AnswerOf(TDBClientMember().BatchCancel(*DashboardList::IdList(ids, arena), aCancellation, aStatusRId));
        },
        std::move(aDone), std::move(aFailed), MemberBatches::Change(TRecordChangeKind::MemberState, ids));
}

void TViewModelDashboardCenterClientsMemberStatusDetails::SendNPS(TAnswer aDone, TFailed aFailed) {
    // The survey needs nothing but the members, so an empty selection is the one refusal here.
    const QList<qint64> ids = SelectedMemberIds();
    if (RefuseEmpty(ids, aDone)) return;
    MemberBatches::Run(
        Tasks(),
        [=] {
            TObjectArena arena;
            return DashboardList::AnswerOf(TDBClientSurResp().BatchInsertNPSSurvey(*DashboardList::IdList(ids, arena)));
        },
        std::move(aDone), std::move(aFailed));
}

// Passes the plans on for the distinct ticked members, so a member listed in two rows is named
// once in the batch. The list of plans isn't checked here.
void TViewModelDashboardCenterClientsMemberStatusDetails::AddNewEntPro(const QList<TNewPlan>& aPlans, TAnswer aEach, TAnswer aDone, TFailed aFailed) {
    const QList<qint64> members = SelectedMemberIds();
    if (RefuseEmpty(members, aDone)) return;
    MemberBatches::AddPlans(Tasks(), members, aPlans, std::move(aEach), std::move(aDone), std::move(aFailed));
}

// The common path of adding and removing a tag; aAdd tells which. A tag id of 0, the value the Tag
// binding starts with, means none is chosen and is refused before the selection is looked at.
void TViewModelDashboardCenterClientsMemberStatusDetails::ChangeTag(int aTagId, bool aAdd, TAnswer aDone, TFailed aFailed) {
    const QList<qint64> ids = SelectedMemberIds();
    if (aTagId <= 0) {
        if (aDone) aDone(false, NoTag);
        return;
    }
    if (RefuseEmpty(ids, aDone)) return;
    MemberBatches::ChangeTag(Tasks(), ids, aTagId, aAdd, std::move(aDone), std::move(aFailed));
}

void TViewModelDashboardCenterClientsMemberStatusDetails::SetTagOnMember(int aTagId, TAnswer aDone, TFailed aFailed) {
    ChangeTag(aTagId, true, std::move(aDone), std::move(aFailed));
}

void TViewModelDashboardCenterClientsMemberStatusDetails::DeleteTagOnMember(int aTagId, TAnswer aDone, TFailed aFailed) {
    ChangeTag(aTagId, false, std::move(aDone), std::move(aFailed));
}
