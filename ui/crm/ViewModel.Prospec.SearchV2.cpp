/*
 * Runs the prospect search and feeds its grid. GetAllByGenericFilter hands the arguments to Search
 * as a task; Search queries the server through a client of its own and returns a page with flat
 * rows, the total, the prospect list and that client. The done callback then moves the rows into
 * the model, which turns them into links, pictures and dates when a cell is read. The rows point
 * into the prospect list, so they are replaced or emptied before the list is let go. Ticks live in
 * the rows themselves, and the bulk actions collect their ids from there.
 */
#include "ViewModel.Prospec.SearchV2.h"

#include "Enum.Translator.h"

#include "DB.Client.Prospec.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"

#include <QLocale>

#include <array>

// ---------------------------------------------------------------- texts

namespace ProspecSearchText {

// For id 42 the link target is "42" and the shown text "PRS42". The id fills both %1 places, so
// target and caption cannot differ.
QString IdLink(qint64 aId) {
    // One pass: the id written after the prefix must not be read as a placeholder.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%1</font></a>")
        .arg(QString::number(aId), TSysVarSettingsVantor::GetInstance().GridLinkColor().toHtmlEscaped(), QStringLiteral("PRS"));
}

// The link carries the numeric id while the cell shows the code. An id of 0 or less means no
// customer is linked and gives an empty cell. The code is escaped because the cell is drawn as
// HTML.
QString CustomCod(qint64 aCustomId, const QString& aCode) {
    if (aCustomId <= 0) return {};
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(QString::number(aCustomId), TSysVarSettingsVantor::GetInstance().GridLinkColor().toHtmlEscaped(), aCode.toHtmlEscaped());
}

// The names are indexed by the hot lead number, so their order must follow it. Numbers outside 0
// to 3 are clamped: 7 gives "hlVeryHot" and -1 gives "hlNone".
QString HotLeadPicture(int aHotLeadId) {
    static const std::array<const char*, 4> names{"hlNone", "hlCool", "hlHot", "hlVeryHot"};
    return QString::fromLatin1(names[std::size_t(qBound(0, aHotLeadId, 3))]);
}

// A won or lost status outranks the stage: a won prospect at stage 3 shows "psWin", while an open
// one at stage 3 shows "psgSleeper". Stage numbers outside 0 to 6 are clamped to the nearest end,
// so the array is never read past its bounds.
QString StagePicture(int aStatusId, int aStageId) {
    if (aStatusId == int(TProspectStatus::psWin)) return QStringLiteral("psWin");
    if (aStatusId == int(TProspectStatus::psLost)) return QStringLiteral("psLost");
    static const std::array<const char*, 7> names{"psgNew",     "psgFollowup",    "psgScheduled", "psgSleeper",
                                                  "psgPending", "psgNegotiating", "psgQueuing"};
    return QString::fromLatin1(names[std::size_t(qBound(0, aStageId, 6))]);
}

namespace {
// The name is written twice, as the picture source and as text inside the z tag, so the cell value
// has a text part besides the image.
QString PictureCell(const QString& aName) { return QStringLiteral("<IMG src=\"%1\"><z>%1</z>").arg(aName); }
}  // namespace

QString HotLeadTag(int aHotLeadId) { return PictureCell(HotLeadPicture(aHotLeadId)); }

QString StageTag(int aStatusId, int aStageId) { return PictureCell(StagePicture(aStatusId, aStageId)); }

QString LastActivityDesc(TDateTime aLastActivity) {
    return aLastActivity.IsZero() ? QString() : aLastActivity.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy"));
}

// The comparison uses the start of the day, so a contact due today is not yet late. Due at 09:00
// and checked at 15:00 the same day, it is compared with 00:00 and keeps #232B31; one due the day
// before gets #C70039. The link has an empty target, so a click on it carries no id.
QString NextActionDesc(TDateTime aNextAction, TDateTime aToday) {
    if (aNextAction.IsZero()) return {};
    const QString colour = aNextAction < aToday.DatePart() ? QStringLiteral("#C70039") : QStringLiteral("#232B31");
    return QStringLiteral("<a href=\"\"><font color=\"%1\">%2  </font></a>")
        .arg(colour, aNextAction.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")));
}

}  // namespace ProspecSearchText

// ---------------------------------------------------------------- rows

namespace {

// These numbers are positions in the list SearchFields returns, and Value switches on them. A
// column added, removed or moved in one must be changed the same way in the other, or cells show
// another column's data.
enum TField {
    fIsSelected, fIdLink, fName, fEmail, fCellPhone, fSalemanIdName, fStatusRIdTitle, fClubName, fLastActivityDesc,
    fNextActionDesc, fCustomCod, fHotLeadTag, fStageTag
};

// The check-box column carries tag 4: the column chooser leaves it out.
constexpr int kTagNotChosen = 4;

// The texts here are the starting labels. The one of StatusRIdTitle is replaced at each search,
// found by its field name, so that name must match the one used in GetAllByGenericFilter.
QList<TGridField> SearchFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    using K = TGridFieldKind;
    return {
        {QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, K::Check, true, kTagNotChosen, false},
        {QStringLiteral("IdLink"), QStringLiteral("ID"), 79, left, K::Html, true, gftNone, false},
        {QStringLiteral("Name"), QStringLiteral("Nome"), 150, left, K::Text, true, gftNone, false},
        {QStringLiteral("Email"), QStringLiteral("Email"), 120, left, K::Text, false, gftNone, false},
        {QStringLiteral("CellPhone"), QStringLiteral("Telemóvel"), 90, left, K::Text, false, gftNone, false},
        {QStringLiteral("SalemanIdName"), QStringLiteral("Comercial"), 132, left, K::Text, true, gftNone, false},
        {QStringLiteral("StatusRIdTitle"), QStringLiteral("Fonte angariação"), 163, left, K::Text, true, gftNone, false},
        {QStringLiteral("ClubName"), QStringLiteral("Clube"), 160, left, K::Text, false, gftNone, false},
        {QStringLiteral("LastActivityDesc"), QStringLiteral("Últ. Alteração"), 100, left, K::Text, false, gftNone, false},
        {QStringLiteral("NextActionDesc"), QStringLiteral("Próx. Contacto"), 100, left, K::Html, true, gftNone, false},
        {QStringLiteral("CustomCod"), QStringLiteral("Convertido"), 100, left, K::Html, false, gftNone, false},
        {QStringLiteral("HotLeadTag"), QStringLiteral("Contacto \"Quente\""), 120, Qt::AlignCenter, K::Html, true, gftNone, false},
        {QStringLiteral("StageTag"), QStringLiteral("Estado"), 110, Qt::AlignCenter, K::Html, true, gftNone, false},
    };
}

}  // namespace

TProspecSearchModel::TProspecSearchModel(QObject* aParent) : TGridModel(SearchFields(), aParent) {}

// Replacing the rows invalidates pointers that Row handed out earlier, so callers must not keep
// them across a search.
void TProspecSearchModel::SetRows(std::vector<TObjGenericProspecData> aRows) {
    FRows = std::move(aRows);
    Reload();
}

// Takes a position in FRows, not a row on screen, and answers null outside the range. Value, data
// and ExportValue rely on that null instead of checking bounds themselves.
const TObjGenericProspecData* TProspecSearchModel::Row(int aRow) const {
    return aRow >= 0 && aRow < int(FRows.size()) ? &FRows[std::size_t(aRow)] : nullptr;
}

QVariant TProspecSearchModel::Value(int aRow, int aField) const {
    const TObjGenericProspecData* r = Row(aRow);
    if (!r) return {};
    namespace T = ProspecSearchText;
    switch (aField) {
    case fIsSelected: return r->FIsSelected;
    case fIdLink: return T::IdLink(r->FId);
    case fName: return r->FName;
    case fEmail: return r->FEmail;
    case fCellPhone: return r->FCellPhone;
    case fSalemanIdName: return r->FSalemanIdName;
    case fStatusRIdTitle: return r->FStatusRIdTitle;
    case fClubName: return r->FClubName;
    case fLastActivityDesc: return T::LastActivityDesc(r->FLastActivity);
    // Today is read at each call, so the colour of a late contact follows the calendar without a
    // new search.
    case fNextActionDesc: return T::NextActionDesc(r->FNextAction, TDateTime::Today());
    case fCustomCod: return T::CustomCod(r->FCustomId, r->FCustomCod);
    case fHotLeadTag: return T::HotLeadTag(r->FHotLeadId);
    case fStageTag: return T::StageTag(r->FProspectStatusId, r->FProspectStageId);
    default: return {};
    }
}

QVariant TProspecSearchModel::data(const QModelIndex& aIndex, int aRole) const {
    // The pictures draw their own caption: the name carried for exports and
    // sorting is not shown.
    if (aRole == Qt::DisplayRole && aIndex.isValid()) {
        // The index holds view positions. Column and row are both translated first, because the
        // field numbers and FRows follow their own order and not that of the screen.
        const int field = FieldOfColumn(aIndex.column());
        if (field == fHotLeadTag || field == fStageTag) {
            const int row = SourceRow(aIndex.row());
            if (const TObjGenericProspecData* r = Row(row)) {
                const QString name = field == fHotLeadTag ? ProspecSearchText::HotLeadPicture(r->FHotLeadId)
                                                          : ProspecSearchText::StagePicture(r->FProspectStatusId, r->FProspectStageId);
                return QStringLiteral("<IMG src=\"%1\">").arg(name);
            }
        }
    }
    return TGridModel::data(aIndex, aRole);
}

// An export writes what the picture means, not its name.
QVariant TProspecSearchModel::ExportValue(int aRow, int aField) const {
    // Only the two picture columns need their own text here; the others export what the base model
    // gives.
    if (aField != fHotLeadTag && aField != fStageTag) return TGridModel::ExportValue(aRow, aField);
    const TObjGenericProspecData* r = Row(aRow);
    if (!r) return QString();
    // The clamping is the same as in HotLeadPicture, so an out-of-range number exports the meaning
    // of the picture shown: 7 is written as the text of 3.
    if (aField == fHotLeadTag) return TEnumTranslator::Translate(THotLead(qBound(0, r->FHotLeadId, 3)));
    // Win and loss come before the stage here too, in step with StagePicture. If the two orders
    // differed, the export would contradict the grid.
    if (r->FProspectStatusId == int(TProspectStatus::psWin) || r->FProspectStatusId == int(TProspectStatus::psLost))
        return TEnumTranslator::Translate(TProspectStatus(r->FProspectStatusId));
    return TEnumTranslator::Translate(TProspectStage(qBound(0, r->FProspectStageId, 6)));
}

// Only the check-box column can be changed, and aRow is a position in FRows. False means nothing
// was stored. No change signal is sent from here, unlike in SetAllSelected.
bool TProspecSearchModel::SetChecked(int aRow, int aField, bool aChecked) {
    if (aField != fIsSelected || aRow < 0 || aRow >= int(FRows.size())) return false;
    FRows[std::size_t(aRow)].FIsSelected = aChecked;
    return true;
}

QStringList TProspecSearchModel::ChooserFields() const {
    QStringList out;
    for (const TGridField& f : Fields())
        if (f.Tag >= 0 && f.Tag <= 2) out << f.Name;
    return out;
}

// ---------------------------------------------------------------- view model

TViewModelProspecSearchV2::TViewModelProspecSearchV2(QObject* aParent)
    : TViewModelBase(aParent), FData(new TProspecSearchModel(this)), FDBClientProspec(std::make_shared<TDBClientProspec>()) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // The search starts on the club of the settings when there is one (id above 0), otherwise on
    // the entry for all clubs.
    FClubId = settings.ClubId() > 0 ? TEnumForBinding(settings.ClubId(), settings.ClubName()) : TEnumForBinding(AllId, QStringLiteral("Todos"));
    FSalemanId = TEnumForBinding(AllId, QStringLiteral("Todos"));
    FStageId = TEnumForBinding(AllId, QStringLiteral("Todos"));
    FStatusRId = TEnumForBinding(AllId, QStringLiteral("Todos"));
    // This is the salesman to assign, not a filter, so it starts with id 0 and no name instead of
    // the entry for all.
    FSaleManForChange = TEnumForBinding(0, QString());
    FSearchColumnForProspec = TEnumForBinding(int(TSearchColumnForProspec::scfpName), QString());
    // The id has to be set before this line, because GetSearchColumnPromptText reads it back from
    // the same field.
    FSearchColumnForProspec.SetDescription(QStringLiteral("Filtrar prospect por ") + GetSearchColumnPromptText());
    for (TProspectDate d : {TProspectDate::pdNone, TProspectDate::pdCreatedDate, TProspectDate::pdNextActionDate,
                            TProspectDate::pdEmptyNextActionDate})
        FProspectDateEnumBinding << TEnumForBinding(int(d), TEnumTranslator::Translate(d));
}

// The model is a child object, so Qt deletes it only after the members of this class are gone.
// Emptying it here keeps its rows from pointing at prospects already released with the list.
TViewModelProspecSearchV2::~TViewModelProspecSearchV2() { FData->SetRows({}); }

QString TViewModelProspecSearchV2::StatusRTitleLabel(TMemberStatusReason aReason) {
    return aReason == TMemberStatusReason::msrLeadingSource ? QStringLiteral("F. Angariação") : QStringLiteral("M. Cancelamento");
}

// Returns false when the search should not run at all. In the id column "prs 42" becomes "42" and
// "PRS007" becomes "7", while "abc" or a bare "PRS" gives false. Blank text gives true with an
// empty filter. Other columns pass the text on unchanged.
bool TViewModelProspecSearchV2::FilterForColumn(const QString& aText, int aSearchColumn, QString& aFilter) {
    if (aSearchColumn != int(TSearchColumnForProspec::scfpId)) {
        aFilter = aText;
        return true;
    }
    QString digits = QLocale().toUpper(aText);
    digits.remove(QStringLiteral("PRS"));
    bool ok = false;
    const qint64 id = digits.trimmed().toLongLong(&ok);
    aFilter = ok ? QString::number(id) : QString();
    // Nothing typed lists everything; a text that is no id lists nothing.
    return ok || aText.trimmed().isEmpty();
}

// Called inside the task, so it works only from its arguments and leaves the view model alone; the
// page carries the results back to the done callback.
TProspecSearchPage TViewModelProspecSearchV2::Search(const TProspecSearchArgs& a) {
    TProspecSearchPage page;
    page.StatusRIsLeadingSource = a.MemberStatusReason == TMemberStatusReason::msrLeadingSource;
    QString filter;
    // A text that is no id returns here without asking the server: no rows, no list and no client
    // in the page.
    if (!FilterForColumn(a.ProspecFilter, a.SearchColumnForProspecId, filter)) return page;
    page.Client = std::make_shared<TDBClientProspec>();
    // The arena owns the sort entry, which the list only points at, so it has to stay alive until
    // the query below has been made.
    TObjectArena arena;
    TDBList<TSortBy> sort;
    auto* by = arena.Make<TSortBy>();
    by->SetSortTypeFor(a.SortBy);
    by->SetSortTypeDirection(a.SortDirection);
    sort.Add(by);
    page.List = page.Client->GetAllByGenericFilter(filter, a.SearchColumnForProspecId, a.CompanyId, a.ClubId, a.SalemanId,
                                                   a.ProspectStatusId, a.StageId, a.StatusRIdS, a.StatusRIdC, a.Disabled,
                                                   a.NumberOfRecords, a.PageIndex, sort, a.ProspectDate, a.StartDate, a.EndDate);
    // The count takes the same filters but no page or sort, so it covers the whole result. With
    // 120 matches and 50 records a page, the list holds up to 50 while Total is 120. A filter
    // added to one call belongs in the other as well.
    page.Total = page.Client->GetCountAllByGenericFilter(filter, a.SearchColumnForProspecId, a.CompanyId, a.ClubId,
                                                         a.SalemanId, a.ProspectStatusId, a.StageId, a.StatusRIdS,
                                                         a.StatusRIdC, a.Disabled, a.ProspectDate, a.StartDate, a.EndDate);
    if (!page.List) return page;
    page.Rows.reserve(std::size_t(page.List->Count()));
    for (const TProspec* p : *page.List) {
        TObjGenericProspecData r;
        // A plain pointer into page.List, usable only while that list lives; the other values are
        // copied out, so showing cells does not need the prospect.
        r.FObjData = p;
        r.FCellPhone = p->CellPhone().ValueOrDefault();
        r.FPhone = p->Phone().ValueOrDefault();
        r.FPhone2 = p->Phone2().ValueOrDefault();
        r.FEmail = p->Email().ValueOrDefault();
        r.FId = p->Id();
        r.FName = p->Name();
        r.FHotLeadId = p->HotLeadId();
        r.FLastActivity = p->LastActivity().ValueOrDefault();
        r.FNextAction = p->NextAction().ValueOrDefault();
        if (const TClub* club = p->ClubId()) r.FClubName = club->Name();
        // Without a linked customer both fields keep their defaults. The status change later takes
        // a filled code as the sign of a converted prospect.
        if (const TCustom* custom = p->CustomId()) {
            r.FCustomId = custom->Id();
            r.FCustomCod = custom->CustomCod();
        }
        if (const TSaleMan* s = p->SalemanId()) r.FSalemanIdName = s->Name();
        // One column serves two reasons: the source of the lead or the reason of the cancellation,
        // depending on what was searched. The header label is chosen from the same argument.
        const TStatusR* reason = page.StatusRIsLeadingSource ? p->StatusRIdS() : p->StatusRIdC();
        if (reason) r.FStatusRIdTitle = reason->Title();
        r.FProspectStageId = p->ProspectStageId();
        r.FProspectStatusId = p->ProspectStatusId();
        page.Rows.push_back(std::move(r));
    }
    return page;
}

void TViewModelProspecSearchV2::GetAllByGenericFilter(const TProspecSearchArgs& aArgs, std::function<void()> aDone,
                                                      TFailed aFailed) {
    // The label changes at once, before the new rows arrive, and stays changed if the load fails.
    FData->SetFieldLabel(QStringLiteral("StatusRIdTitle"), StatusRTitleLabel(aArgs.MemberStatusReason));
    Tasks().Run(
        QStringLiteral("load"), [aArgs] { return std::make_shared<TProspecSearchPage>(Search(aArgs)); },
        [this, aDone](std::shared_ptr<TProspecSearchPage>&& aPage) {
            FListTotal = aPage->Total;
            // The order matters: the old rows point into the old list, so they go first, then the
            // list, and the client last.
            FData->SetRows(std::move(aPage->Rows));
            FProspecList = aPage->List;
            // A page refused for its id text has no client; the previous one is then kept, so this
            // pointer does not become null.
            if (aPage->Client) FDBClientProspec = aPage->Client;
            FHasRowList = true;
            if (aDone) aDone();
        },
        [this, aFailed](const QString& aText) {
            // A failed load leaves nothing of the former result behind. FHasRowList goes back to
            // false, which tells a failure from a search that found nothing, where it is true with
            // zero rows.
            FListTotal = 0;
            FData->SetRows({});
            FProspecList.reset();
            FHasRowList = false;
            if (aFailed) aFailed(aText);
        });
}

// Counts ticks in the loaded rows only, converted prospects included, so it can exceed the number
// of ids GetSelectedProspecForStatusChange returns.
int TViewModelProspecSearchV2::GetCountSelected() const {
    int n = 0;
    for (const TObjGenericProspecData& r : FData->Rows())
        if (r.FIsSelected) ++n;
    return n;
}

QList<qint64> TViewModelProspecSearchV2::SelectedIds() const {
    QList<qint64> ids;
    for (const TObjGenericProspecData& r : FData->Rows())
        if (r.FIsSelected) ids << r.FId;
    return ids;
}

// Ticked prospects that already have a customer code are counted but left out of the ids. With
// three ticked and one of them converted, it returns two ids and sets the count to 1, so the
// caller can tell the user about the difference.
QList<qint64> TViewModelProspecSearchV2::GetSelectedProspecForStatusChange(int& aCountConvertedProspects) const {
    aCountConvertedProspects = 0;
    QList<qint64> ids;
    for (const TObjGenericProspecData& r : FData->Rows()) {
        if (!r.FIsSelected) continue;
        if (!r.FCustomCod.isEmpty()) ++aCountConvertedProspects;
        else ids << r.FId;
    }
    return ids;
}

void TViewModelProspecSearchV2::SetAllSelected(bool aSelected) {
    for (TObjGenericProspecData& r : FData->Rows()) r.FIsSelected = aSelected;
    // One notice covers the whole range. It is skipped for an empty grid, where the last row would
    // be -1.
    if (FData->RowCount() > 0) FData->RowsChanged(0, FData->RowCount() - 1);
}

// Null leaves the current club in place; going back to all clubs is done by LoadAllClub.
void TViewModelProspecSearchV2::SetClub(const TClub* aClub) {
    if (!aClub) return;
    FClubId = TEnumForBinding(int(aClub->Id()), aClub->Name());
    emit BindingChanged();
}

void TViewModelProspecSearchV2::SetStage(const TEnumForBinding* aStage) {
    if (!aStage) return;
    FStageId = TEnumForBinding(aStage->Id(), aStage->Description());
    emit BindingChanged();
}

void TViewModelProspecSearchV2::SetSaleMan(const TSaleManView* aSaleMan) {
    if (!aSaleMan) return;
    FSalemanId = TEnumForBinding(int(aSaleMan->Id()), aSaleMan->Name());
    emit BindingChanged();
}

// Unlike the club, stage and salesman setters, null has a meaning here: it resets the filter to
// all reasons.
void TViewModelProspecSearchV2::SetStatusR(const TStatusR* aStatusR) {
    FStatusRId = aStatusR ? TEnumForBinding(int(aStatusR->Id()), aStatusR->Title()) : TEnumForBinding(AllId, QStringLiteral("Todos"));
    emit BindingChanged();
}

void TViewModelProspecSearchV2::SetSaleManForChange(const TSaleManView* aSaleMan) {
    if (!aSaleMan) return;
    FSaleManForChange = TEnumForBinding(int(aSaleMan->Id()), aSaleMan->Name());
    emit BindingChanged();
}

QString TViewModelProspecSearchV2::GetSearchColumnPromptText() const {
    // Ids outside 0 to scfpId fall back to the name column's text, so the cast below only sees
    // numbers in that range.
    const int id = FSearchColumnForProspec.Id();
    if (id < 0 || id > int(TSearchColumnForProspec::scfpId))
        return TEnumTranslator::Translate(TSearchColumnForProspec::scfpName);
    return TEnumTranslator::Translate(TSearchColumnForProspec(id));
}

void TViewModelProspecSearchV2::SetSearchColumnId(const TEnumForBinding* aSearchColumn) {
    if (!aSearchColumn) return;
    // The id goes in first, since the prompt text is derived from it.
    FSearchColumnForProspec.SetId(aSearchColumn->Id());
    FSearchColumnForProspec.SetDescription(QStringLiteral("Filtrar prospect por ") + GetSearchColumnPromptText());
    emit BindingChanged();
}

void TViewModelProspecSearchV2::LoadAllClub() { FClubId = TEnumForBinding(AllId, QStringLiteral("Todos")); }

// Id 0 marks a prospect not saved yet. The view is handed to the garbage collector, so the caller
// uses the pointer but must not delete it.
TProspecView* TViewModelProspecSearchV2::CreateNewProspec() {
    auto view = std::make_unique<TProspecView>();
    view->SetId(0);
    return GarbageCollector().Add(std::move(view));
}

// Makes a fresh view with only id, name and entity type. The type is read through the row's
// prospect pointer, so the row must belong to the currently loaded list; a row without a prospect
// counts as etProspec. Ownership is as in CreateNewProspec.
TProspecView* TViewModelProspecSearchV2::GetProspecForOpen(const TObjGenericProspecData* aRow) {
    if (!aRow) return nullptr;
    auto view = std::make_unique<TProspecView>();
    view->SetId(aRow->FId);
    view->SetName(aRow->FName);
    view->SetEntityTypeId(aRow->FObjData ? aRow->FObjData->EntityTypeId() : int(TEntityType::etProspec));
    return GarbageCollector().Add(std::move(view));
}

void TViewModelProspecSearchV2::SetSaleManOnProspec(int aSaleManId,
                                                     std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                                                     TFailed aFailed) {
    // The ids are taken before the task starts, so ticks changed while it runs have no effect on
    // it. Converted prospects are included here, unlike for a status change.
    const QList<qint64> ids = SelectedIds();
    Tasks().Run(
        QStringLiteral("salesman"),
        [ids, aSaleManId] {
            TObjectArena arena;
            TDBList<TId> list;
            for (qint64 id : ids) {
                auto* item = arena.Make<TId>();
                item->SetId(qint32(id));
                list.Add(item);
            }
            const auto response = TDBClientProspec().SetSaleManOnProspec(list, aSaleManId);
            // Success needs both a response and its success flag; without a response the message
            // is empty. aFailed is kept for a task that itself failed, while a refusal by the
            // server arrives through aDone with false.
            return std::make_pair(response && response->Success(), response ? response->MessageX() : QString());
        },
        [aDone](std::pair<bool, QString>&& aResult) {
            if (aDone) aDone(aResult.first, aResult.second);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
