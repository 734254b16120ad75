/*
 * Turns the picked filters into one server query, loads the members on a worker and serves them to
 * a grid and to the sending panel. Each setter stores a pick in FBindings and emits
 * BindingChanged; Query reads the picks back. FRows owns the records while FOrder holds pointers
 * to them in display order, so SetRows replaces both and then reloads the model. Ticks are written
 * into the records themselves, where the count and the recipients read them, so a new load drops
 * them.
 */
#include "ViewModel.MessageCenter.Members.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.h"
#include "Frame.ContactList.h"
#include "SysMisc.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardList.h"

#include <QThreadPool>

#include <algorithm>

namespace MessageCenterMembers {

// Paid and unpaid active members keep the joining reason but turn the "Desde" date off. Values
// without a case of their own, sfActive among them, take the default with the date on.
TReasonSwitch ReasonFor(int aStatusFilter) {
    switch (aStatusFilter) {
    case sfCancelled: return {QStringLiteral("Motivo de Cancelamento"), TReasonKind::Cancellation, true};
    case sfSuspended: return {QStringLiteral("Motivo de Suspensão"), TReasonKind::StandBy, true};
    case sfPaidActive:
    case sfUnpaidActive: return {QStringLiteral("Motivo de Adesão"), TReasonKind::LeadingSource, false};
    default: return {QStringLiteral("Motivo de Adesão"), TReasonKind::LeadingSource, true};
    }
}

// The picked value can't be sent as it is: sfActive (3) becomes status 1 with filter 10, and
// sfSuspended (8) becomes status 3 with filter 11. The three active filters share status 1 and
// differ only in the second number. An unknown value gives two zeros.
std::pair<int, int> StatusPair(int aStatusFilter) {
    switch (aStatusFilter) {
    case sfCancelled: return {4, 7};
    case sfActive: return {1, 10};
    case sfPaidActive: return {1, 4};
    case sfUnpaidActive: return {1, 5};
    case sfSuspended: return {3, 11};
    default: return {0, 0};
    }
}

// A number that SMSCellPhoneValidate refuses is still shown, but in red. It is escaped because the
// column is drawn as HTML.
QString CellPhoneCalc(const QString& aCellPhone) {
    const char* color = TSysMisc::SMSCellPhoneValidate(aCellPhone) ? "#000000" : "#FF0000";
    return QStringLiteral("<font color=\"%1\">%2  </font>").arg(QLatin1String(color), aCellPhone.toHtmlEscaped());
}

// Only 1 counts as consent, the same test that Recipients makes; any other value shows the red
// "Não".
QString MarketingDesc(int aAuth) {
    return aAuth == 1 ? QStringLiteral("Sim") : QStringLiteral("<a href=\"\"><font color=\"#FF0000\">Não</font></a>");
}

// A status other than 1, 3 or 4 leaves the cell empty.
QString IconMemberStatus(int aMemberStatusId) {
    switch (aMemberStatusId) {
    case 1: return QStringLiteral("<IMG src=\"active\"><z>%1</z>").arg(QStringLiteral("Ativo"));
    case 3: return QStringLiteral("<IMG src=\"StandBy\"><z>%1</z>").arg(QStringLiteral("Suspenso"));
    case 4: return QStringLiteral("<IMG src=\"noActive\"><z>%1</z>").arg(QStringLiteral("Cancelado"));
    default: return QString();
    }
}

// A zero birthday means that none is stored; it gives a blank instead of an age counted from date
// zero.
QString AgeCalc(TDateTime aBirthday, TDateTime aNow) {
    if (aBirthday.IsZero()) return QStringLiteral(" ");
    return QString::number(TSysMisc::AgeOfAPerson(aBirthday, aNow));
}

// Without a type the name is returned bare, before kNoType could be cast to TEntityType. Otherwise
// the prefix is the first letter of the type's translated name, in upper case.
QString StaffText(int aEntityType, const QString& aName) {
    if (aEntityType == kNoType) return aName;
    const QString plural = TEnumTranslator::Translate(TEntityType(aEntityType), true, false);
    return QStringLiteral("(%1) %2").arg(plural.left(1).toUpper(), aName);
}

}  // namespace MessageCenterMembers

using namespace MessageCenterMembers;

namespace {

// Each enumerator is the index of the same field in McmFields, so fSel is 0 and fCellPhone 14. A
// field must be added at the same position in both, or Value answers for the wrong column.
enum TMcmField { fSel, fCode, fName, fPhone, fEmail, fMarketing, fSince, fGender, fAge, fClub, fStatus, fMemberId, fBirthday, fStatusId, fCellPhone };

// The last four fields have no caption and no width. They carry plain values beside the formatted
// cells, such as the bare number behind CellPhoneCalc.
QList<TGridField> McmFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment center = Qt::AlignCenter;
    return {TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, center, TGridFieldKind::Check),
            TGridField(QStringLiteral("CustomCod"), QStringLiteral("Código"), 78, left, TGridFieldKind::Html),
            TGridField(QStringLiteral("Name"), QStringLiteral("Nome"), 200),
            TGridField(QStringLiteral("CellPhoneCalc"), QStringLiteral("Telemóvel"), 120, left, TGridFieldKind::Html),
            TGridField(QStringLiteral("Email"), QStringLiteral("Email"), 160),
            TGridField(QStringLiteral("MarketingPromotionsAuthDesc"), QStringLiteral("Marketing"), 87, center, TGridFieldKind::Html),
            TGridField(QStringLiteral("StartStatus"), QStringLiteral("Desde"), 120),
            TGridField(QStringLiteral("GenderName"), QStringLiteral("Género"), 100),
            TGridField(QStringLiteral("AgeCalc"), QStringLiteral("Idade"), 100, center),
            TGridField(QStringLiteral("ClubName"), QStringLiteral("Clube"), 150),
            TGridField(QStringLiteral("IconMemberStatus"), QStringLiteral("Estado Atual"), 120, center, TGridFieldKind::Html),
            TGridField(QStringLiteral("MemberId"), QString(), 0, left, TGridFieldKind::Integer, false),
            TGridField(QStringLiteral("Birthday"), QString(), 0, left, TGridFieldKind::Text, false),
            TGridField(QStringLiteral("MemberStatusId"), QString(), 0, left, TGridFieldKind::Integer, false),
            TGridField(QStringLiteral("CellPhone"), QString(), 0, left, TGridFieldKind::Text, false)};
}

QString McmDay(TDateTime aDate) { return aDate.IsZero() ? QString() : aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

TMessageCenterMembersModel::TMessageCenterMembersModel(TViewModelMessageCenterMembers* aOwner)
    : TGridModel(McmFields(), aOwner), FOwner(aOwner) {}

int TMessageCenterMembersModel::RowCount() const { return FOwner->RowCount(); }

// Cells are built from the record on every call and nothing is cached, so a changed tick shows at
// the next read. A row out of range gives an invalid value.
QVariant TMessageCenterMembersModel::Value(int aRow, int aField) const {
    const TMemberStatusRegistrationView* r = FOwner->Row(aRow);
    if (!r) return {};
    switch (aField) {
    case fSel: return r->IsSelected();
    case fCode: return DashboardList::MemberLink(r->MemberId(), r->CustomCod());
    case fName: return r->Name();
    case fPhone: return CellPhoneCalc(r->CellPhone());
    case fEmail: return r->Email();
    case fMarketing: return MarketingDesc(r->MarketingPromotionsAuth());
    case fSince: return McmDay(r->StartStatus());
    case fGender: return r->GenderName();
    case fAge: return AgeCalc(r->Birthday(), TDateTime::Now());
    case fClub: return r->ClubName();
    case fStatus: return IconMemberStatus(r->MemberStatusId());
    case fMemberId: return r->MemberId();
    case fBirthday: return McmDay(r->Birthday());
    case fStatusId: return r->MemberStatusId();
    case fCellPhone: return r->CellPhone();
    default: return {};
    }
}

// Only the tick column can be written. The tick goes straight into the record, and false is
// returned when nothing was set.
bool TMessageCenterMembersModel::SetChecked(int aRow, int aField, bool aChecked) {
    TMemberStatusRegistrationView* r = FOwner->Row(aRow);
    if (!r || aField != fSel) return false;
    r->SetIsSelected(aChecked);
    return true;
}

TViewModelMessageCenterMembers::TViewModelMessageCenterMembers(QObject* aParent)
    : TViewModelBase(aParent),
      FModel(new TMessageCenterMembersModel(this)) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // Item dereferences what Find returns, so every picker's name needs a value here before it is
    // first read. A new filter must be added to this constructor too.
    FBindings.Set(Club, settings.ClubId(), settings.ClubName());
    FBindings.Set(MemberStatus, sfActive, TEnumTranslator::Translate(TMembersStatusFilter::msfAllActiveMembers));
    FBindings.Set(Tags, 0, TEnumTranslator::Translate(TTags::tagsInclude));
    for (const QString* name : {&Staff, &LeadingSource, &CancelationReason, &StandByReason})
        FBindings.Set(*name, kAll, QStringLiteral("Todos"));
}

TViewModelMessageCenterMembers::~TViewModelMessageCenterMembers() = default;

int TViewModelMessageCenterMembers::RowCount() const { return int(FOrder.size()); }

TMemberStatusRegistrationView* TViewModelMessageCenterMembers::Row(int aRow) const {
    return aRow >= 0 && aRow < FOrder.size() ? FOrder.at(aRow) : nullptr;
}

const QString& TViewModelMessageCenterMembers::ReasonBinding(TReasonKind aKind) {
    switch (aKind) {
    case TReasonKind::Cancellation: return CancelationReason;
    case TReasonKind::StandBy: return StandByReason;
    default: return LeadingSource;
    }
}

// A null pointer leaves the pick as it was and emits nothing; the staff and reason overloads that
// take a pointer do the same.
void TViewModelMessageCenterMembers::SetClubEnumBinding(const TClub* aClub) {
    if (aClub) SetClubEnumBinding(int(aClub->Id()), aClub->Name());
}

void TViewModelMessageCenterMembers::SetClubEnumBinding(int aId, const QString& aName) {
    FBindings.Set(Club, aId, aName);
    emit BindingChanged();
}

void TViewModelMessageCenterMembers::SetMemberStatusEnumBinding(int aId, const QString& aDescription) {
    FBindings.Set(MemberStatus, aId, aDescription);
    emit BindingChanged();
}

void TViewModelMessageCenterMembers::SetTagsEnumBinding(int aId, const QString& aDescription) {
    FBindings.Set(Tags, aId, aDescription);
    emit BindingChanged();
}

void TViewModelMessageCenterMembers::SetEntityViewFilter(const TEntityView* aStaff) {
    if (aStaff) SetEntityViewFilter(int(aStaff->Id()), int(aStaff->EntityTypeId()), aStaff->Name());
}

// The type is stored before the text is built from it. Query later uses it to decide which staff
// field receives the id, so id and type must change together.
void TViewModelMessageCenterMembers::SetEntityViewFilter(int aId, int aEntityType, const QString& aName) {
    // "Todos" carries no entity type.
    FStaffType = aId == kAll ? kNoType : aEntityType;
    FBindings.Set(Staff, aId, StaffText(FStaffType, aName));
    emit BindingChanged();
}

void TViewModelMessageCenterMembers::SetStatusR(TReasonKind aKind, const TStatusR* aReason) {
    if (aReason) SetStatusR(aKind, int(aReason->Id()), aReason->Title());
}

void TViewModelMessageCenterMembers::SetStatusR(TReasonKind aKind, int aId, const QString& aTitle) {
    FBindings.Set(ReasonBinding(aKind), aId, aTitle);
    emit BindingChanged();
}

// Writes the status binding directly instead of through its setter, so BindingChanged goes out
// once, from SetStatusR, when status, shown reason and reset reason already agree. Choosing
// sfSuspended (8), for example, makes StandBy the shown kind, puts its pick back to kAll and
// returns the label "Motivo de Suspensão" with the date on.
TReasonSwitch TViewModelMessageCenterMembers::ChooseStatus(int aId, const QString& aDescription) {
    FBindings.Set(MemberStatus, aId, aDescription);
    const TReasonSwitch s = ReasonFor(aId);
    FShownReason = s.Kind;
    SetStatusR(s.Kind, kAll, QStringLiteral("Todos"));
    return s;
}

TMessageCenterMembersQuery TViewModelMessageCenterMembers::Query(TDateTime aSince, const QString& aTagNames, int aCompanyId,
                                                                 TDateTime aNow) const {
    TMessageCenterMembersQuery q;
    q.StartTime = aSince;
    q.EndTime = aNow;
    const auto [status, filter] = StatusPair(FBindings.Id(MemberStatus));
    q.MemberStatusId = status;
    q.MembersStatusFilterId = filter;
    q.CompanyId = aCompanyId;
    q.ClubId = FBindings.Id(Club);
    if (FStaffType == int(TEntityType::etSaleman)) q.SalemanId = FBindings.Id(Staff);
    if (FStaffType == int(TEntityType::etTrainer)) q.TrainerId = FBindings.Id(Staff);
    if (FStaffType == int(TEntityType::etNutrio)) q.NutrioId = FBindings.Id(Staff);
    q.TagNames = aTagNames;
    q.TagOperator = 1;
    q.TagExclude = GetTagsIdEnumBinding();
    // Only the reason on show is sent. Picks made earlier for the other two kinds stay in their
    // bindings without effect.
    q.StatusRId = ReasonItem(FShownReason).Id();
    return q;
}

// Sorts upwards by code and then name, and reverses the whole list, so both come out descending.
// Rows equal in both also end up in the reverse of their incoming order: codes A, B, B named x, y,
// z become B z, B y, A x. A stable sort with a descending comparison would treat such ties
// differently.
void TViewModelMessageCenterMembers::SortRows(QList<TMemberStatusRegistrationView*>& aRows) {
    std::stable_sort(aRows.begin(), aRows.end(), [](const TMemberStatusRegistrationView* a, const TMemberStatusRegistrationView* b) {
        const int code = DashboardList::CompareText(a->CustomCod(), b->CustomCod());
        if (code != 0) return code < 0;
        return DashboardList::CompareText(a->Name(), b->Name()) < 0;
    });
    std::reverse(aRows.begin(), aRows.end());
}

// Runs on the worker, so it opens a client of its own and, being static, works only from the query
// it is given.
TViewModelMessageCenterMembers::TRows TViewModelMessageCenterMembers::Fetch(const TMessageCenterMembersQuery& q) {
    TDBClientDashBoard client;
    return client.GetStatusMembersViewSQL(q.StartTime, q.EndTime, q.MemberStatusId, q.CompanyId, q.ClubId, q.SalemanId, q.TrainerId,
                                          q.NutrioId, q.MembersStatusFilterId, q.AddPerProd, false, q.TagNames, q.TagOperator,
                                          q.TagExclude, q.StatusRId);
}

// aOrder must point at the records of aRows, because FOrder only borrows them. An empty aRows
// without an order clears the list.
void TViewModelMessageCenterMembers::SetRows(TRows aRows, std::optional<QList<TMemberStatusRegistrationView*>> aOrder) {
    // The swap leaves the old rows in aRows, which keeps them alive while FOrder and the model may
    // still point at them.
    std::swap(FRows, aRows);
    if (aOrder) {
        FOrder = std::move(*aOrder);
    } else {
        FOrder.clear();
        // FRows can be empty of a list, after a clear for instance, and must be tested before its
        // rows are counted.
        if (FRows)
            for (int i = 0; i < FRows->Count(); ++i) FOrder << FRows->At(i);
        SortRows(FOrder);
    }
    FModel->Reload();
    // The old rows go after the model let them go, on a worker (a hundred
    // thousand members).
    if (aRows) TTaskRunner::Pool().start([old = std::make_shared<TRows>(std::move(aRows))]() mutable { old.reset(); });
}

void TViewModelMessageCenterMembers::GetStatusMembersViewForMailing(const TMessageCenterMembersQuery& aQuery, std::function<void()> aDone,
                                                                    std::function<void(const QString&)> aFailed,
                                                                    std::function<void()> aFinally) {
    // The old rows go before the query; a failure leaves none.
    SetRows(TRows());
    // The task works on a copy of the query and touches no member; the rows reach this object only
    // in the success callback.
    Tasks().Run(
        QStringLiteral("load"),
        [aQuery] {
            // Sorted on the worker: 100,000 members' codes and names.
            auto loaded = std::make_shared<std::pair<TRows, QList<TMemberStatusRegistrationView*>>>(Fetch(aQuery), QList<TMemberStatusRegistrationView*>());
            if (loaded->first)
                for (int i = 0; i < loaded->first->Count(); ++i) loaded->second << loaded->first->At(i);
            SortRows(loaded->second);
            return loaded;
        },
        [this, aDone](std::shared_ptr<std::pair<TRows, QList<TMemberStatusRegistrationView*>>>&& aLoaded) {
            // The order was built from these same rows, so the two are handed over in one call and
            // nothing is sorted again here.
            SetRows(std::move(aLoaded->first), std::move(aLoaded->second));
            if (aDone) aDone();
        },
        [this, aFailed](const QString& aText) {
            SetRows(TRows());
            if (aFailed) aFailed(aText);
        },
        std::move(aFinally));
}

QString TViewModelMessageCenterMembers::CountText() const {
    return FOrder.isEmpty() ? QString() : QStringLiteral("%1 CLIENTES").arg(FOrder.size());
}

int TViewModelMessageCenterMembers::GetCountSelected() const {
    // Counts by walking all rows, since ticks are set in the records and no running total is kept.
    return int(std::count_if(FOrder.cbegin(), FOrder.cend(), [](const TMemberStatusRegistrationView* r) { return r->IsSelected(); }));
}

void TViewModelMessageCenterMembers::SetAllSelected(bool aSelected) { FModel->SetAllChecked(fSel, aSelected); }

// Takes the ticked rows in display order. Rows without marketing consent are handed over too, with
// false in that argument.
QList<TSendRecipient> TViewModelMessageCenterMembers::Recipients(int aMailingType) const {
    QList<TSendRecipient> out;
    for (const TMemberStatusRegistrationView* r : FOrder)
        if (r->IsSelected())
            out << ContactList::Recipient(r->MemberId(), r->CustomCod(), r->Name(), r->Email(), r->CellPhone(),
                                          r->MarketingPromotionsAuth() == 1, aMailingType);
    return out;
}
