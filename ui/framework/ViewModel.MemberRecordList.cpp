/*
 * Builds the cell texts and leading columns of a club-wide list of members' records, and keeps the
 * filters that a load turns into a query. The constructor takes the first filters from the
 * settings and the session; BuildQuery later joins them with the values the caller passes in.
 * Ticks live in the rows of the derived class and are reached through RowCount, IsTicked and
 * SetTicked, so the counter, the title and the delete check read current data each time.
 */
#include "ViewModel.MemberRecordList.h"

#include "StatusFilter.h"
#include "Sys.Connection.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"

namespace MemberRecordList {

QString SelectedText(int aCount) { return QStringLiteral("(%1) Selecionados").arg(aCount); }

QString TagModeText(bool aExclude) {
    return aExclude ? QStringLiteral("Excluir as etiquetas") : QStringLiteral("Incluir as etiquetas");
}

// The three arg steps fill the markers from the lowest up, so aColor and aPrefix must hold no
// marker such as %1, or the id would land there. Target 7, prefix "N" and id 12 give the text N12
// pointing at 7.
QString LinkCell(qint64 aTarget, const QString& aColor, const QString& aPrefix, qint64 aId) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%4</font></a>").arg(aTarget).arg(aColor, aPrefix).arg(aId);
}

// The picture list may be shorter than four: with two pictures, state 2 gives an empty cell
// instead of reading past the end.
QString StatusCell(qint64 aStatus, const QStringList& aPictures, const QString& aText) {
    if (aStatus < 0 || aStatus > 3 || aStatus >= aPictures.size()) return {};
    return QStringLiteral("<IMG src=\"%1\"><z>%2</z>").arg(aPictures.at(int(aStatus)), aText);
}

// The range is checked before aText is called, so aText only has to know the states 0 to 3.
QString StatusCell(qint64 aStatus, const QStringList& aPictures, const std::function<QString(qint64)>& aText) {
    if (aStatus < 0 || aStatus > 3 || !aText) return {};
    return StatusCell(aStatus, aPictures, aText(aStatus));
}

QString OrderText(qint64 aOrder) { return QStringLiteral("%1ª").arg(aOrder); }

QDate DateCell(TDateTime aValue) { return aValue.IsZero() ? QDate() : aValue.Date(); }

// The order must match TLeadingField, because TMemberRecordRows picks the value by position and
// accepts ticks in field 0 only. A list's own columns follow from lfFirstOwn, which is 4.
QList<TGridField> LeadingFields(const QString& aIdCaption, int aIdWidth) {
    return {
        TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false),
        TGridField(QStringLiteral("IdLink"), aIdCaption, aIdWidth, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html),
        TGridField(QStringLiteral("CustomCod"), QStringLiteral("Código"), 78),
        TGridField(QStringLiteral("MemberName"), QStringLiteral("Cliente"), 200),
    };
}

}  // namespace MemberRecordList

TViewModelMemberRecordList::TViewModelMemberRecordList(TMemberRecordListConfig aConfig, QObject* aParent)
    : TViewModelBase(aParent), FConfig(std::move(aConfig)) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    if (settings.ClubId() > 0) FClub = {settings.ClubId(), settings.ClubName()};
    const TSysConnection& session = TSysConnection::GetInstance();
    // Classes are compared by the address of their TClassMeta; a null StaffClass leaves the staff
    // filter open.
    if (FConfig.StaffClass && session.EntityType() == FConfig.StaffClass && session.EntityId() > 0)
        FStaff = {session.EntityId(), session.Name()};
    SetStatus(3);
}

void TViewModelMemberRecordList::SetStatus(qint64 aId) {
    if (aId >= 0 && aId <= 3 && FConfig.StatusText) FStatus = {aId, FConfig.StatusText(aId)};
    else FStatus = {kAll, QStringLiteral("Todos")};
}

std::pair<TDateTime, TDateTime> TViewModelMemberRecordList::StateWindow(qint64 aState, TDateTime aNow) {
    const bool known = aState >= 0 && aState <= 3;
    const TStatusWindow w = StatusFilter::Window(known ? qint32(aState) : StatusFilter::kAllId, aNow);
    return {w.BeginDate, w.EndDate};
}

// Staff, club, tag mode and member come from the stored filters, the rest from the arguments.
TViewModelMemberRecordList::TQuery TViewModelMemberRecordList::BuildQuery(TFilterMode aMode, TDateTime aBegin, TDateTime aEnd,
                                                                           const QString& aMemberText, qint32 aPageSize, qint32 aPage,
                                                                           const QString& aTagNames, qint32 aCompanyId,
                                                                           TDateTime aNow) const {
    TQuery q;
    switch (aMode) {
    case TFilterMode::DueDate:
    case TFilterMode::InsertDate:
        q.BeginDate = aBegin;
        q.EndDate = aEnd;
        // The state is left out in the date modes, but FStatus keeps its pick for a return to the
        // State mode.
        q.Status = qint32(kAll);
        q.FilterDate = aMode == TFilterMode::InsertDate ? 1 : 0;
        break;
    case TFilterMode::State: {
        q.Status = qint32(FStatus.Id);
        q.FilterDate = 0;
        // aBegin and aEnd are ignored here: the state's own window, counted from aNow, takes their
        // place.
        const auto window = StateWindow(FStatus.Id, aNow);
        q.BeginDate = window.first;
        q.EndDate = window.second;
        break;
    }
    }
    q.StaffId = qint32(FStaff.Id);
    q.ClubId = qint32(FClub.Id);
    q.CompanyId = aCompanyId;
    q.NumberOfRecords = aPageSize;
    // Pages count from 1 on screen and from 0 in the query: page 3 is sent as 2, and 0 or less as
    // 0.
    q.PageIndex = qMax(0, aPage - 1);
    q.TagNames = aTagNames;
    q.TagExclude = FTagExclude;
    q.TagOperator = 1;
    q.MemberFilter = aMemberText;
    q.MemberId = qint32(FMemberId);
    return q;
}

int TViewModelMemberRecordList::GetCountSelected() const {
    int n = 0;
    for (int i = 0; i < RowCount(); ++i)
        if (IsTicked(i)) ++n;
    return n;
}

int TViewModelMemberRecordList::FirstSelectedRow() const {
    for (int i = 0; i < RowCount(); ++i)
        if (IsTicked(i)) return i;
    return -1;
}

void TViewModelMemberRecordList::SetAllSelected(bool aSelected) {
    const int n = RowCount();
    for (int i = 0; i < n; ++i) SetTicked(i, aSelected);
    // One notice covers the whole range after all ticks are set; an empty list sends none, as its
    // last row would be -1.
    if (n > 0 && FModel) FModel->RowsChanged(0, n - 1);
}

QString TViewModelMemberRecordList::LoadingTitle() const { return QStringLiteral("0 ") + FConfig.Noun; }

QString TViewModelMemberRecordList::Title(const QString& aNoun, qint32 aStatus) const {
    // The state a load filtered by comes first: "Todos" alone would read as every state.
    QStringList filters;
    // aStatus is handed on as it is, so it must be kAll or a state StatusText knows.
    if (aStatus != kAll && FConfig.StatusText) filters << FConfig.StatusText(aStatus);
    if (filters.isEmpty() || FStaff.Id != kAll) filters << FStaff.Description;
    return QStringLiteral("%1 %2 - %3").arg(FTotal).arg(aNoun, filters.join(QStringLiteral(" - ")));
}

QString TViewModelMemberRecordList::TitleText(qint32 aStatus) const { return Title(FConfig.Noun, aStatus); }

QString TViewModelMemberRecordList::TitleAfterDelete(qint32 aStatus) const {
    return Title(FConfig.NounAfterDelete.isEmpty() ? FConfig.Noun : FConfig.NounAfterDelete, aStatus);
}

QString TViewModelMemberRecordList::DeleteRefusal() const {
    // The count is tested first, so no tick or two ticks give this message whatever the user's
    // permissions.
    if (GetCountSelected() != 1) return QStringLiteral("Para remover deverá selecionar apenas um registo.");
    if (FConfig.DeletePermission && !TSysVarPermissions::HasRolesUIPermission(FConfig.DeletePermission))
        return QStringLiteral("Utilizador sem permissões para esta operação.");
    return {};
}

bool TViewModelMemberRecordList::CanChangeStaff() const {
    return !FConfig.StaffPermission || TSysVarPermissions::HasRolesUIPermission(FConfig.StaffPermission);
}
