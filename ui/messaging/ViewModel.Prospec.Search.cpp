/*
 * Builds search arguments from the picks and the caller's inputs, fetches one page of prospects on
 * a worker and shows it in a grid of formatted cells. Args only reads state; its result goes to
 * GetAllByGenericFilterForMailing, which clears the list, runs the search and passes the answer to
 * SetPage. SetPage replaces the rows, the total and the caption of the reason column. Ticks live
 * in the rows, so they cover the page shown and go with the next load. Recipients and the objects
 * for opening are made from those rows.
 */
#include "ViewModel.Prospec.Search.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.ContactList.h"
#include "SysMisc.h"
#include "Sys.VarSettingsVantor.h"

#include <algorithm>

namespace MessageCenterProspec {

// Follows the same split as Args: lost prospects are filtered by the reason they were lost, all
// others by their source.
QString ReasonCaption(int aStatus) {
    return aStatus == scLost ? QStringLiteral("Motivo de cancelamento") : QStringLiteral("Fonte de angariação");
}

namespace {
QString LinkColor() { return TSysVarSettingsVantor::GetInstance().GridLinkColor().toHtmlEscaped(); }
// aText goes in unescaped, so it has to be a fixed text like the ones passed here, not data from a
// record.
QString Picture(const char* aName, const QString& aText) {
    return QStringLiteral("<IMG src=\"%1\"><z>%2</z>").arg(QLatin1String(aName), aText);
}
}  // namespace

// The id serves as the link's target and, behind the prefix, as its text: 57 gives target 57 and
// text PRS57. The arguments are filled in one pass, so %1 may stand twice.
QString IdLink(qint64 aId) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%1</font></a>").arg(QString::number(aId), LinkColor(), QStringLiteral("PRS"));
}

QString CellPhoneCalc(const QString& aCellPhone) {
    const char* color = TSysMisc::SMSCellPhoneValidate(aCellPhone) ? "#000000" : "#FF0000";
    return QStringLiteral("<a href=\"\"><font color=\"%1\">%2</font></a>").arg(QLatin1String(color), aCellPhone.toHtmlEscaped());
}

// An id of 0 or less means the prospect has not become a member, and the cell stays empty.
QString CustomCodLink(qint64 aCustomId, const QString& aCode) {
    if (aCustomId <= 0) return QString();
    // Padded before it is escaped, so that the ten characters are counted on the visible text.
    // "A&B" gets seven spaces; its escaped form already has seven characters and would get only
    // three. Longer codes are not cut.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(QString::number(aCustomId), LinkColor(), aCode.leftJustified(10, QLatin1Char(' ')).toHtmlEscaped());
}

// The status outranks the stage: status 1 with stage 3 shows "Ganho", not "Adormecido". The stage
// is looked at only when the prospect is neither won nor lost, and an unknown one gives an empty
// cell.
QString StageTag(int aStatusId, int aStageId) {
    if (aStatusId == 1) return Picture("psWin", QStringLiteral("Ganho"));
    if (aStatusId == 2) return Picture("psLost", QStringLiteral("Perdido"));
    switch (aStageId) {
    case 0: return Picture("psgNew", QStringLiteral("Novo"));
    case 1: return Picture("psgFollowup", QStringLiteral("Contactar"));
    case 2: return Picture("psgScheduled", QStringLiteral("Agendado"));
    case 3: return Picture("psgSleeper", QStringLiteral("Adormecido"));
    default: return QString();
    }
}

QString HotLeadTag(int aHotLeadId) {
    static const char* const names[] = {"hlNone", "hlCool", "hlHot", "hlVeryHot"};
    // Clamped because the value indexes names: 7 becomes 3 and reads "3 de 3 Chamas", and -1
    // becomes 0. The hidden HotLeadId field keeps the unclamped number.
    const int level = std::clamp(aHotLeadId, 0, 3);
    return Picture(names[level], QStringLiteral("%1 de 3 Chamas").arg(level));
}

QString DayText(TDateTime aDate) { return aDate.IsZero() ? QString() : aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace MessageCenterProspec


namespace {

// The enumerators are the indexes of McpFields, thirteen shown fields followed by nine hidden
// ones. Both lists must keep the same order, as Value and data choose by these numbers.
enum TMcpField {
    pfSel, pfId, pfName, pfEmail, pfPhone, pfSaleman, pfReason, pfClub, pfLast, pfNext, pfCustom, pfHot, pfStage,
    pfStatusId, pfHotId, pfLastValue, pfNextValue, pfIdValue, pfPhone1, pfPhone2, pfCellPhone, pfStageId
};

QList<TGridField> McpFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment center = Qt::AlignCenter;
    // Hidden fields carry plain values for cells that are shown formatted, so FId is available
    // beside its link and the stage number beside its tag.
    auto hidden = [&](const char* aName) { return TGridField(QString::fromLatin1(aName), QString(), 0, left, TGridFieldKind::Text, false); };
    return {TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, center, TGridFieldKind::Check),
            TGridField(QStringLiteral("IdLink"), QStringLiteral("ID"), 90, left, TGridFieldKind::Html),
            TGridField(QStringLiteral("Name"), QStringLiteral("Nome"), 220),
            TGridField(QStringLiteral("Email"), QStringLiteral("Email"), 180),
            TGridField(QStringLiteral("CellPhoneCalc"), QStringLiteral("Telemóvel"), 120, left, TGridFieldKind::Html),
            TGridField(QStringLiteral("SalemanIdName"), QStringLiteral("Comercial"), 132),
            TGridField(QStringLiteral("StatusRIdTitle"), QStringLiteral("Fonte angariação"), 180),
            TGridField(QStringLiteral("ClubName"), QStringLiteral("Clube"), 150),
            TGridField(QStringLiteral("LastActivityDesc"), QStringLiteral("Última alteração"), 120, center),
            TGridField(QStringLiteral("NextActionDesc"), QStringLiteral("Próx. contacto"), 120, center),
            TGridField(QStringLiteral("CustomCod"), QStringLiteral("Convertido"), 100, left, TGridFieldKind::Html),
            TGridField(QStringLiteral("HotLeadTag"), QStringLiteral("Contacto \"Quente\""), 140, center, TGridFieldKind::Html),
            TGridField(QStringLiteral("StageTag"), QStringLiteral("Estado"), 120, center, TGridFieldKind::Html),
            hidden("ProspectStatusId"), hidden("HotLeadId"), hidden("LastActivity"), hidden("NextAction"), hidden("Id"),
            hidden("Phone"), hidden("Phone2"), hidden("CellPhone"), hidden("ProspectStageId")};
}

}  // namespace

TMessageCenterProspecModel::TMessageCenterProspecModel(TViewModelProspecSearch* aOwner) : TGridModel(McpFields(), aOwner), FOwner(aOwner) {}

int TMessageCenterProspecModel::RowCount() const { return FOwner->RowCount(); }

QVariant TMessageCenterProspecModel::Value(int aRow, int aField) const {
    // The cast picks the const overload of Row; FOwner points to a non-const object even inside
    // this const method.
    const TObjGenericProspecData* r = static_cast<const TViewModelProspecSearch*>(FOwner)->Row(aRow);
    if (!r) return {};
    switch (aField) {
    case pfSel: return r->FIsSelected;
    case pfId: return MessageCenterProspec::IdLink(r->FId);
    case pfName: return r->FName;
    case pfEmail: return r->FEmail;
    case pfPhone: return MessageCenterProspec::CellPhoneCalc(r->FCellPhone);
    case pfSaleman: return r->FSalemanIdName;
    case pfReason: return r->FStatusRIdTitle;
    case pfClub: return r->FClubName;
    case pfLast: return MessageCenterProspec::DayText(r->FLastActivity);
    case pfNext: return MessageCenterProspec::DayText(r->FNextAction);
    case pfCustom: return MessageCenterProspec::CustomCodLink(r->FCustomId, r->FCustomCod);
    case pfHot: return MessageCenterProspec::HotLeadTag(r->FHotLeadId);
    case pfStage: return MessageCenterProspec::StageTag(r->FProspectStatusId, r->FProspectStageId);
    case pfStatusId: return r->FProspectStatusId;
    case pfHotId: return r->FHotLeadId;
    case pfLastValue: return MessageCenterProspec::DayText(r->FLastActivity);
    case pfNextValue: return MessageCenterProspec::DayText(r->FNextAction);
    case pfIdValue: return r->FId;
    case pfPhone1: return r->FPhone;
    case pfPhone2: return r->FPhone2;
    case pfCellPhone: return r->FCellPhone;
    case pfStageId: return r->FProspectStageId;
    default: return {};
    }
}

// For display, the two picture columns lose their caption and keep only the picture. Value still
// returns the whole cell, so a reader of Value gets the words as well.
QVariant TMessageCenterProspecModel::data(const QModelIndex& aIndex, int aRole) const {
    if (aRole == Qt::DisplayRole && aIndex.isValid()) {
        // The column is translated to a field first, since the enumerators number fields and not
        // grid columns.
        const int field = FieldOfColumn(aIndex.column());
        if (field == pfHot || field == pfStage) {
            const QString cell = TGridModel::data(aIndex, aRole).toString();
            const int caption = cell.indexOf(QLatin1String("<z>"));
            // A cell without a caption, such as the empty one of an unknown stage, is returned
            // unchanged.
            return caption < 0 ? cell : cell.left(caption);
        }
    }
    return TGridModel::data(aIndex, aRole);
}

// Writes the tick into the row itself, where GetCountSelected and Recipients find it; other
// columns are refused.
bool TMessageCenterProspecModel::SetChecked(int aRow, int aField, bool aChecked) {
    TObjGenericProspecData* r = FOwner->Row(aRow);
    if (!r || aField != pfSel) return false;
    r->FIsSelected = aChecked;
    return true;
}

TViewModelProspecSearch::TViewModelProspecSearch(QObject* aParent)
    : TViewModelBase(aParent),
      FModel(new TMessageCenterProspecModel(this)) {
    FBindings.Set(Club, TSysVarSettingsVantor::GetInstance().ClubId(), TSysVarSettingsVantor::GetInstance().ClubName());
    for (const QString* name : {&Saleman, &Stage, &StatusR}) FBindings.Set(*name, MessageCenterProspec::kAll, QStringLiteral("Todos"));
    // Both lists run from 0 to the named enumerator inclusive, so index and id are equal. A value
    // added after that enumerator would not be listed.
    for (int i = 0; i <= int(TSortTypeForProspec::stfpStatusRIdC); ++i)
        FSortList << TEnumForBinding(i, TEnumTranslator::Translate(TSortTypeForProspec(i)));
    for (int i = 0; i <= int(TProspectDate::pdNextActionDate); ++i)
        FProspectDateEnumBinding << TEnumForBinding(i, TEnumTranslator::Translate(TProspectDate(i)));
}

TViewModelProspecSearch::~TViewModelProspecSearch() = default;

// The pointer leads into FRows and is good only until SetPage replaces the rows.
const TObjGenericProspecData* TViewModelProspecSearch::Row(int aRow) const {
    return aRow >= 0 && aRow < int(FRows.size()) ? &FRows[size_t(aRow)] : nullptr;
}

TObjGenericProspecData* TViewModelProspecSearch::Row(int aRow) {
    return aRow >= 0 && aRow < int(FRows.size()) ? &FRows[size_t(aRow)] : nullptr;
}

// An index outside the list, such as -1 for no choice, falls back to sort type 0.
int TViewModelProspecSearch::GetSortTypeId(int aIndex) const {
    return aIndex >= 0 && aIndex < FSortList.size() ? FSortList.at(aIndex).Id() : 0;
}

void TViewModelProspecSearch::SetClub(const TClub* aClub) {
    if (aClub) SetClub(int(aClub->Id()), aClub->Name());
}

void TViewModelProspecSearch::SetClub(int aId, const QString& aName) {
    FBindings.Set(Club, aId, aName);
    emit BindingChanged();
}

void TViewModelProspecSearch::SetSaleMan(const TSaleManView* aSaleMan) {
    if (aSaleMan) SetSaleMan(int(aSaleMan->Id()), aSaleMan->Name());
}

void TViewModelProspecSearch::SetSaleMan(int aId, const QString& aName) {
    FBindings.Set(Saleman, aId, aName);
    emit BindingChanged();
}

void TViewModelProspecSearch::SetStage(int aId, const QString& aDescription) {
    FBindings.Set(Stage, aId, aDescription);
    emit BindingChanged();
}

void TViewModelProspecSearch::SetStatusR(const TStatusR* aStatusR) {
    if (aStatusR) SetStatusR(int(aStatusR->Id()), aStatusR->Title());
    else SetStatusR(MessageCenterProspec::kAll, QStringLiteral("Todos"));
}

void TViewModelProspecSearch::SetStatusR(int aId, const QString& aTitle) {
    FBindings.Set(StatusR, aId, aTitle);
    emit BindingChanged();
}

TProspecSearchArgs TViewModelProspecSearch::Args(const QString& aText, int aStatus, int aRowsPerPage, int aPage, int aSortIndex,
                                                 int aSortDirection, int aProspectDate, const QDate& aBegin, const QDate& aEnd,
                                                 int aCompanyId) const {
    TProspecSearchArgs a;
    a.ProspecFilter = aText;
    a.SearchColumnForProspecId = 0;
    a.CompanyId = aCompanyId;
    a.ClubId = FBindings.Id(Club);
    a.SalemanId = FBindings.Id(Saleman);
    a.StageId = FBindings.Id(Stage);
    // Any status other than won or lost is searched as open.
    a.ProspectStatusId = aStatus == MessageCenterProspec::scWon ? MessageCenterProspec::scWon : aStatus == MessageCenterProspec::scLost ? MessageCenterProspec::scLost : MessageCenterProspec::scOpen;
    // One StatusR pick serves two fields. It goes to StatusRIdC for lost prospects and to
    // StatusRIdS otherwise, and the other field is set to kAll so that it doesn't filter.
    if (a.ProspectStatusId == MessageCenterProspec::scLost) {
        a.StatusRIdC = FBindings.Id(StatusR);
        a.StatusRIdS = MessageCenterProspec::kAll;
        a.MemberStatusReason = TMemberStatusReason::msrCancelationReason;
    } else {
        a.StatusRIdS = FBindings.Id(StatusR);
        a.StatusRIdC = MessageCenterProspec::kAll;
        a.MemberStatusReason = TMemberStatusReason::msrLeadingSource;
    }
    a.Disabled = false;
    a.NumberOfRecords = aRowsPerPage;
    // Pages are counted from 1 by the caller and from 0 in the search: page 1 becomes index 0.
    a.PageIndex = aPage - 1;
    a.SortBy = GetSortTypeId(aSortIndex);
    a.SortDirection = aSortDirection;
    a.ProspectDate = aProspectDate;
    a.StartDate = TDateTime::FromDate(aBegin);
    // The end day counts in full: one day less a millisecond is added, so an end of 5 March
    // reaches 23:59:59.999 and leaves out 6 March.
    a.EndDate = TDateTime::FromDate(aEnd).AddMs(TDateTime::MsPerDay - 1);
    return a;
}

void TViewModelProspecSearch::SetPage(TProspecSearchPage aPage) {
    FPage = std::move(aPage);
    FRows = std::move(FPage.Rows);
    // A moved-from container may hold anything, so it is cleared; FPage then keeps only the page's
    // other values.
    FPage.Rows.clear();
    FListTotal = FPage.Total;
    // The caption is set before the reload, so that heading and rows change together.
    FModel->SetFieldLabel(QStringLiteral("StatusRIdTitle"), ReasonColumnCaption());
    FModel->Reload();
}

// Follows the page on show and not the current picks, which may have changed since it was loaded.
QString TViewModelProspecSearch::ReasonColumnCaption() const {
    return TViewModelProspecSearchV2::StatusRTitleLabel(FPage.StatusRIsLeadingSource ? TMemberStatusReason::msrLeadingSource
                                                                                     : TMemberStatusReason::msrCancelationReason);
}

void TViewModelProspecSearch::GetAllByGenericFilterForMailing(const TProspecSearchArgs& aArgs, std::function<void()> aDone,
                                                              std::function<void(const QString&)> aFailed, std::function<void()> aFinally) {
    // The previous page goes before the query: a failure leaves none.
    TProspecSearchPage none;
    // The empty page takes its reason kind from the query, so the column heading is already right
    // while the search runs and stays so if it fails.
    none.StatusRIsLeadingSource = aArgs.MemberStatusReason != TMemberStatusReason::msrCancelationReason;
    SetPage(std::move(none));
    Tasks().Run(
        QStringLiteral("load"), [aArgs] { return std::make_shared<TProspecSearchPage>(TViewModelProspecSearchV2::Search(aArgs)); },
        [this, aDone](std::shared_ptr<TProspecSearchPage>&& aPage) {
            SetPage(std::move(*aPage));
            if (aDone) aDone();
        },
        std::move(aFailed), std::move(aFinally));
}

int TViewModelProspecSearch::GetCountSelected() const {
    return int(std::count_if(FRows.cbegin(), FRows.cend(), [](const TObjGenericProspecData& r) { return r.FIsSelected; }));
}

// The code is built as IdLink shows it, PRS57 for id 57. Each ticked prospect passes true where
// the member list passes its marketing consent.
QList<TSendRecipient> TViewModelProspecSearch::Recipients(int aMailingType) const {
    QList<TSendRecipient> out;
    for (const TObjGenericProspecData& r : FRows)
        if (r.FIsSelected)
            out << ContactList::Recipient(r.FId, QStringLiteral("%1%2").arg(QStringLiteral("PRS")).arg(r.FId), r.FName, r.FEmail, r.FCellPhone,
                                          true, aMailingType);
    return out;
}

// Fills in only id, name and entity type, without reading the database. FOpened owns the object,
// so the caller must not delete it, and it stays valid after the rows are replaced.
TDBObject* TViewModelProspecSearch::ProspecForOpen(int aRow) {
    const TObjGenericProspecData* r = Row(aRow);
    if (!r) return nullptr;
    auto view = std::make_unique<TProspecView>();
    view->SetId(r->FId);
    view->SetName(r->FName);
    view->SetEntityTypeId(int(TEntityType::etProspec));
    FOpened.push_back(std::move(view));
    return FOpened.back().get();
}

// Gives null for a prospect without a member, the same test that leaves the "Convertido" cell
// empty. Otherwise FOpened keeps the object, which carries the member's id alone.
TDBObject* TViewModelProspecSearch::CustomForOpen(int aRow) {
    const TObjGenericProspecData* r = Row(aRow);
    if (!r || r->FCustomId <= 0) return nullptr;
    auto member = std::make_unique<TMemberView>();
    member->SetId(r->FCustomId);
    FOpened.push_back(std::move(member));
    return FOpened.back().get();
}
