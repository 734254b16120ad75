/*
 * Lists leads in detail, with filters, grouping, ticking and a change of salesman for the ticked
 * rows. The pickers' bindings are frozen into a query struct, whose load fetches the rows and
 * sorts them by the grouping before the grid gets them. Grid cells are looked up by position, and
 * the tick state lives on the row objects themselves, where the group selection and the salesman
 * change both find it. Server work runs as tasks that receive copies of what they need and report
 * through callbacks.
 */
#include "ViewModel.DashboardCenter.ProspectsDetailsV2.h"

#include "DB.Client.DashBoard.h"
#include "Dashboard.Leads.Loaded.h"
#include "DB.Client.Prospec.h"
#include "DB.Client.Setting.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Dashboard.Helpers.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <algorithm>

namespace {

using TLeadsDetailVM = TViewModelDashboardCenterProspectsDetailsV2;

// Index of each grid field, in exactly the order of LeadsDetailFields. A field added or moved in
// one place must be added or moved in the other, or cells show up under the wrong heading.
enum TLeadsDetailField {
    ldIdSelected, ldIdLink, ldName, ldEmail, ldCellPhone, ldPhone, ldPhone2, ldAddress, ldPostalCode, ldCity, ldSource, ldReason, ldClub,
    ldSaleman, ldCreated, ldLastActivity, ldNextAction, ldCustomCod, ldHotLeadTag, ldStageTag, ldNoGroup, ldSalemanGroup, ldSourceGroup,
    ldReasonGroup, ldStageGroup, ldHotLeadGroup
};

QList<TGridField> LeadsDetailFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    // Labels hold accented UTF-8 text and need fromUtf8; the names are plain ASCII, so fromLatin1
    // is enough.
    auto text = [&](const char* aName, const char* aLabel, int aWidth, bool aShown) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aLabel), aWidth, left, TGridFieldKind::Text, aShown);
    };
    auto html = [&](const char* aName, const char* aLabel, int aWidth, bool aShown, Qt::Alignment aAlign) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aLabel), aWidth, aAlign, TGridFieldKind::Html, aShown);
    };
    // Group fields start hidden; ConfigGroup shows the one that matches the chosen grouping.
    auto group = [&](const char* aName, const char* aLabel) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aLabel), 20, left, TGridFieldKind::Html, false, gftGroup, false);
    };
    TGridField id = html("IdLink", "ID", 78, true, left);
    id.Tag = gftCount;
    id.ReadOnly = true;
    TGridField name = text("Name", "Nome", 300, true);
    name.ReadOnly = true;
    return {{QStringLiteral("IdSelected"), QStringLiteral(" "), 40, centre, TGridFieldKind::Check, true, gftNone, false},
            id,
            name,
            text("Email", "Email", 200, true),
            text("CellPhone", "Telemóvel", 110, true),
            text("Phone", "Telefone", 110, false),
            text("Phone2", "Telefone 2", 110, false),
            text("AddressDetail", "Morada", 200, false),
            text("PostalCode", "Código Postal", 100, false),
            text("City", "Localidade", 200, false),
            text("StatusRSDesc", "F. Angariação", 163, true),
            text("StatusRCDesc", "M. Cancelamento", 160, true),
            text("ClubName", "Clube", 120, true),
            text("SalemanName", "Comercial", 150, true),
            text("EntityCreatedDate", "Data de Criação", 100, false),
            text("LastActivity", "Últ. Alteração", 100, false),
            html("NextAction", "Próx. Contacto", 100, true, left),
            html("CustomCod", "Convertido", 80, false, left),
            html("HotLeadTag", "Contacto \"Quente\"", 206, true, centre),
            html("StageTag", "Estado", 114, true, centre),
            group("NoGroup", "Não agrupar"),
            group("SalemanNameGroup", "Comercial"),
            group("StatusRSDescGroup", "F. Angariação"),
            group("StatusRCDescGroup", "M. Cancelamento"),
            group("StageTagGroup", "Estado"),
            group("HotLeadTagGroup", "Contacto \"Quente\"")};
}

// The text is escaped because the cell is rendered as HTML. It therefore may differ from the plain
// value that GroupText returns for the same row.
QString LeadsDetailGroupLink(const QString& aText) {
    return QStringLiteral("<a href=\"0\"><font color=\"#232B31\">%1</font></a>").arg(aText.toHtmlEscaped());
}

// A won or lost status takes priority over the stage, so a lead closed while in negotiation reads
// as won or lost. Otherwise the stage is translated, and one outside the enum's range gives an
// empty text instead of reaching the translator.
QString LeadsDetailStageText(const TProspecDashboardDetail& r) {
    if (r.ProspectStatusId() == int(TProspectStatus::psWin) || r.ProspectStatusId() == int(TProspectStatus::psLost))
        return TEnumTranslator::Translate(TProspectStatus(r.ProspectStatusId()));
    if (r.ProspectStageId() < 0 || r.ProspectStageId() > int(TProspectStage::psgQueuing)) return QString();
    return TEnumTranslator::Translate(TProspectStage(r.ProspectStageId()));
}

QString LeadsDetailHotLeadText(int aHotLead) {
    if (aHotLead < 0 || aHotLead > int(THotLead::hlVeryHot)) return QString();
    return TEnumTranslator::Translate(THotLead(aHotLead));
}

QVariant LeadsDetailCell(const TDBObject& aRow, int aField) {
    const auto& r = static_cast<const TProspecDashboardDetail&>(aRow);
    switch (aField) {
    case ldIdSelected: return r.IsSelected();
    case ldIdLink: return TLeadsDetailVM::IdLink(r.Id());
    case ldName: return r.Name();
    case ldEmail: return r.Email();
    case ldCellPhone: return r.CellPhone();
    case ldPhone: return r.Phone();
    case ldPhone2: return r.Phone2();
    case ldAddress: return r.AddressDetail();
    case ldPostalCode: return r.PostalCode();
    case ldCity: return r.City();
    case ldSource: return r.StatusRSDesc();
    case ldReason: return r.StatusRCDesc();
    case ldClub: return r.ClubName();
    case ldSaleman: return r.SalemanName();
    case ldCreated: return DashboardHelpers::DayText(r.EntityCreatedDate());
    case ldLastActivity: return DashboardHelpers::DayText(r.LastActivity());
    // Today is read at each call, so the overdue colour follows the date while the list stays
    // open.
    case ldNextAction: return TLeadsDetailVM::NextActionText(r.NextAction(), TDateTime::Today());
    case ldCustomCod:
        if (r.CustomCod().isEmpty()) return QString();
        // The id is filled in first, then colour and code in a single two-argument call. Qt
        // replaces those together, so a code that happens to contain "%3" is not taken for a
        // placeholder.
        return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
            .arg(r.CustomId())
            .arg(TSysVarSettingsVantor::GetInstance().GridLinkColor(), r.CustomCod().toHtmlEscaped());
    case ldHotLeadTag: return TLeadsDetailVM::HotLeadTag(r.HotLeadId());
    case ldStageTag: return TLeadsDetailVM::StageTag(r.ProspectStatusId(), r.ProspectStageId());
    case ldNoGroup: return QString();
    case ldSalemanGroup: return LeadsDetailGroupLink(r.SalemanName());
    case ldSourceGroup: return LeadsDetailGroupLink(r.StatusRSDesc());
    case ldReasonGroup: return LeadsDetailGroupLink(r.StatusRCDesc());
    case ldStageGroup: return LeadsDetailGroupLink(LeadsDetailStageText(r));
    case ldHotLeadGroup: return LeadsDetailGroupLink(LeadsDetailHotLeadText(r.HotLeadId()));
    default: return {};
    }
}

QList<TGridField> LeadsDetailSummaryFields() {
    return {{QStringLiteral("CountProspect"), QStringLiteral("Nr. REGISTOS"), 180, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer}};
}

QVariantList LeadsDetailSummary(const QList<TDBObject*>& aRows) { return {int(aRows.size())}; }

// Sort key that ignores case and accents, so "Ângela" and "angela" fall together.
QString LeadsDetailKey(const QString& aText) { return TSysMisc::RemoveAccent(aText).toLower(); }

}  // namespace

// The third argument is what a click on the check column does: it writes the flag on the row, the
// same flag that SelectRowsByGroup sets and the salesman change reads.
TViewModelDashboardCenterProspectsDetailsV2::TViewModelDashboardCenterProspectsDetailsV2(QObject* aParent)
    : TDashboardListViewModel(
          LeadsDetailFields(), &LeadsDetailCell,
          [](TDBObject& aRow, bool aChecked) { static_cast<TProspecDashboardDetail&>(aRow).SetIsSelected(aChecked); },
          LeadsDetailSummaryFields(), &LeadsDetailSummary, aParent) {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    SetBinding(ClubId, int(s.ClubId()), s.ClubName());
    SetBinding(ProspectStageId, DashboardList::kAll, DashboardList::AllText, QStringLiteral("TProspectStage"));
    SetBinding(HotLeadId, DashboardList::kAll, DashboardList::AllText, QStringLiteral("THotLead"));
    SetBinding(SalemanId, DashboardList::kAll, DashboardList::AllText);
    SetBinding(StatusRSId, DashboardList::kAll, DashboardList::AllText);
    SetBinding(StatusRCId, DashboardList::kAll, DashboardList::AllText);
    SetBinding(ProspectDateId, 0, TEnumTranslator::Translate(TProspectDate::pdNone), QStringLiteral("TProspectDate"));
    SetBinding(GroupBy, 0, TEnumTranslator::Translate(TGroupColumnsDashboardProspectDetail::gcdpdNonGrouped),
               QStringLiteral("TGroupColumnsDashboardProspectDetail"));
    // Zero means no salesman chosen yet, which SaleManChangeRefusal turns into a refusal.
    SetBinding(SaleManForChange, 0, QString());
}

// Ids other than 1 and 2 count as open, including values that match no status.
TViewModelDashboardCenterProspectsDetailsV2::TStatusChoice TViewModelDashboardCenterProspectsDetailsV2::ChoiceOf(int aProspectStatusId) {
    if (aProspectStatusId == 1) return TStatusChoice::Won;
    if (aProspectStatusId == 2) return TStatusChoice::Lost;
    return TStatusChoice::Open;
}

// Takes a snapshot of the pickers for one load. Stage counts just for open leads and the
// cancellation reason just for lost ones; in the other cases "all" is sent, so a stage picked
// earlier does not silently narrow a list of won leads.
TProspectsDetailQuery TViewModelDashboardCenterProspectsDetailsV2::QueryOf(const TDateTime& aBegin, const TDateTime& aEnd, TStatusChoice aChoice) const {
    TProspectsDetailQuery q;
    q.Begin = aBegin.DatePart();
    q.End = aEnd.DatePart();
    q.ProspectDateId = BindingId(ProspectDateId);
    q.Company = int(TSysVarSettingsVantor::GetInstance().CompanyId());
    q.ClubId = BindingId(ClubId);
    q.SaleManId = BindingId(SalemanId);
    q.ProspectStatusId = int(aChoice);
    q.ProspectStageId = aChoice == TStatusChoice::Open ? BindingId(ProspectStageId) : DashboardList::kAll;
    q.HotLeadId = BindingId(HotLeadId);
    q.StatusRIdS = BindingId(StatusRSId);
    q.StatusRIdC = aChoice == TStatusChoice::Lost ? BindingId(StatusRCId) : DashboardList::kAll;
    // A negative grouping id is raised to 0, which means no grouping.
    q.GroupColumnName = GroupFieldName(qMax(0, BindingId(GroupBy)));
    return q;
}

// The argument is a reference but the lambda captures a copy, so the query stays valid after the
// caller's struct is gone.
TDashboardListViewModel::TQuery TViewModelDashboardCenterProspectsDetailsV2::GetProspecDashboadDetail(const TProspectsDetailQuery& q) {
    return [q] {
        auto client = std::make_shared<TDBClientDashBoard>();
        auto list = client->GetProspecDashboadDetail(q.Begin, q.End, q.ProspectDateId, q.Company, q.ClubId, q.SaleManId, q.ProspectStatusId,
                                                     q.ProspectStageId, q.HotLeadId, q.StatusRIdS, q.StatusRIdC);
        // The list is fetched in its own statement first, because the client is moved away here
        // and could not be called afterwards.
        TDashboardLoaded loaded = LeadsDashboardRules::LoadedOf(std::move(client), std::move(list));
        // Sorting belongs to the load, so rows arrive already ordered by group and the grid does
        // not have to reorder them.
        SortByColumn(loaded.Rows, q.GroupColumnName);
        return loaded;
    };
}

// The array position is the grouping id, which is not the order of the group columns in the grid:
// 4 gives "SalemanNameGroup". An id outside 0 to 5, such as -1 or 9, gives "NoGroup".
QString TViewModelDashboardCenterProspectsDetailsV2::GroupFieldName(int aGroup) {
    static const char* const fields[] = {"NoGroup", "StageTagGroup", "StatusRSDescGroup", "StatusRCDescGroup", "SalemanNameGroup", "HotLeadTagGroup"};
    return aGroup >= 0 && aGroup <= 5 ? QString::fromLatin1(fields[aGroup]) : QStringLiteral("NoGroup");
}

QString TViewModelDashboardCenterProspectsDetailsV2::ConfigGroup(int aGroup) {
    const QString name = GroupFieldName(aGroup);
    // Hides all the group fields before showing one, so going from grouping 1 to 4 leaves just the
    // salesman group visible. The returned name is one that SortByColumn accepts.
    for (int g = 0; g <= 5; ++g) Rows()->SetFieldVisible(GroupFieldName(g), false);
    if (name != QLatin1String("NoGroup")) Rows()->SetFieldVisible(name, true);
    return name;
}

// Orders rows by the group's text and, within a group, by id. With "NoGroup" the key function
// stays empty and the id leads. An unknown name returns false and leaves the rows as they were.
// For example, leads 7 (Ana), 3 (Rui) and 5 (Ana) sorted by salesman come out as 5, 7, 3.
bool TViewModelDashboardCenterProspectsDetailsV2::SortByColumn(QList<TDBObject*>& aRows, const QString& aGroupColumnName) {
    std::function<QString(const TProspecDashboardDetail&)> key;
    if (aGroupColumnName == QLatin1String("SalemanNameGroup")) key = [](const TProspecDashboardDetail& r) { return r.SalemanName(); };
    else if (aGroupColumnName == QLatin1String("StatusRSDescGroup")) key = [](const TProspecDashboardDetail& r) { return r.StatusRSDesc(); };
    else if (aGroupColumnName == QLatin1String("StatusRCDescGroup")) key = [](const TProspecDashboardDetail& r) { return r.StatusRCDesc(); };
    else if (aGroupColumnName == QLatin1String("StageTagGroup")) key = [](const TProspecDashboardDetail& r) { return LeadsDetailStageText(r); };
    else if (aGroupColumnName == QLatin1String("HotLeadTagGroup"))
        key = [](const TProspecDashboardDetail& r) { return LeadsDetailHotLeadText(r.HotLeadId()); };
    else if (aGroupColumnName != QLatin1String("NoGroup")) return false;
    // Pairs each row with its key so that the accent removal and lower-casing run once per row and
    // not at each comparison.
    struct TKeyed {
        QString First;
        TDBObject* Row;
    };
    QList<TKeyed> keyed;
    keyed.reserve(aRows.size());
    for (TDBObject* o : aRows) {
        const auto& r = static_cast<const TProspecDashboardDetail&>(*o);
        keyed << TKeyed{key ? LeadsDetailKey(key(r)) : r.Name().toLower(), o};
    }
    const bool byId = !key;
    std::stable_sort(keyed.begin(), keyed.end(), [byId](const TKeyed& a, const TKeyed& b) {
        const auto& ra = static_cast<const TProspecDashboardDetail&>(*a.Row);
        const auto& rb = static_cast<const TProspecDashboardDetail&>(*b.Row);
        if (byId) {
            // Ids decide the ungrouped order; the name matters just for rows that share an id, and
            // the stable sort keeps the incoming order if both are equal.
            if (ra.Id() != rb.Id()) return ra.Id() < rb.Id();
            return DashboardList::CompareText(a.First, b.First) < 0;
        }
        if (const int c = DashboardList::CompareText(a.First, b.First); c != 0) return c < 0;
        return ra.Id() < rb.Id();
    });
    // Writes the same pointers back in their new order; no row is created, copied or released.
    for (qsizetype i = 0; i < keyed.size(); ++i) aRows[i] = keyed[i].Row;
    return true;
}

// The plain text a row is grouped under, drawn from the same sources as the sort keys but without
// accents or case removed. Grouping 0 and unknown types give an empty string.
QString TViewModelDashboardCenterProspectsDetailsV2::GroupText(const TProspecDashboardDetail& r, int aGroupType) {
    switch (TGroupColumnsDashboardProspectDetail(aGroupType)) {
    case TGroupColumnsDashboardProspectDetail::gcdpdProspectStage: return LeadsDetailStageText(r);
    case TGroupColumnsDashboardProspectDetail::gcdpdProspectStatusRS: return r.StatusRSDesc();
    case TGroupColumnsDashboardProspectDetail::gcdpdProspectStatusRC: return r.StatusRCDesc();
    case TGroupColumnsDashboardProspectDetail::gcdpdSaleMan: return r.SalemanName();
    case TGroupColumnsDashboardProspectDetail::gcdpdHotLead: return LeadsDetailHotLeadText(r.HotLeadId());
    default: return QString();
    }
}

// Ticks or unticks a whole group, or all rows for grouping 0. The match with GroupText is exact,
// including case and accents, so aGroupValue has to be the plain text and not the cell's HTML
// link. An empty value selects the rows that have no text for that grouping.
void TViewModelDashboardCenterProspectsDetailsV2::SelectRowsByGroup(int aGroupType, const QString& aGroupValue, bool aSelectValue) {
    for (TDBObject* o : Rows()->RowList()) {
        auto* r = static_cast<TProspecDashboardDetail*>(o);
        if (aGroupType == 0 || GroupText(*r, aGroupType) == aGroupValue) r->SetIsSelected(aSelectValue);
    }
    // The flags are set directly on the rows, so the grid has to be told; one notice covers the
    // full range. The test avoids a range of 0 to -1 on an empty list.
    if (Rows()->RowCount() > 0) Rows()->RowsChanged(0, Rows()->RowCount() - 1);
}

const TProspecDashboardDetail* TViewModelDashboardCenterProspectsDetailsV2::Row(int aRow) const {
    return static_cast<const TProspecDashboardDetail*>(Rows()->Row(aRow));
}

// Returns the ids of the ticked rows in list order and, through the argument, how many of them
// already have a customer code. Three ticked rows of which one is converted give three ids and a
// count of 1. The count is reset first, so its old value does not matter.
QList<qint64> TViewModelDashboardCenterProspectsDetailsV2::GetSelectedProspecForStatusChange(int& aCountConvertedProspects) const {
    QList<qint64> ids;
    aCountConvertedProspects = 0;
    for (const TDBObject* o : Rows()->RowList()) {
        const auto* r = static_cast<const TProspecDashboardDetail*>(o);
        if (!r->IsSelected()) continue;
        ids << r->Id();
        if (!r->CustomCod().isEmpty()) ++aCountConvertedProspects;
    }
    return ids;
}

// An empty string means the change may go ahead. It checks the chosen salesman and not whether any
// row is ticked.
QString TViewModelDashboardCenterProspectsDetailsV2::SaleManChangeRefusal() const {
    return BindingId(SaleManForChange) <= 0 ? NoSaleManChosen : QString();
}

void TViewModelDashboardCenterProspectsDetailsV2::SetSaleManOnProspec(std::function<void(bool, const QString&)> aDone,
                                                                      std::function<void(const QString&)> aFailed) {
    int converted = 0;
    const QList<qint64> ids = GetSelectedProspecForStatusChange(converted);
    const int salesman = BindingId(SaleManForChange);
    // With nothing ticked or no salesman, this returns without calling either callback, so a
    // caller that waits for an answer must check both beforehand. The ids are copied before the
    // task starts, and ticks changed later have no effect on it.
    if (ids.isEmpty() || salesman <= 0) return;
    auto done = std::make_shared<std::function<void(bool, const QString&)>>(std::move(aDone));
    auto failed = std::make_shared<std::function<void(const QString&)>>(std::move(aFailed));
    Tasks().Run(
        QStringLiteral("salesman"),
        [ids, salesman]() -> std::pair<bool, QString> {
            // Declared before the list so that it is destroyed after it: the list holds pointers
            // to the objects made in the arena.
            TObjectArena arena;
            TDBList<TId> list;
            for (qint64 id : ids) {
                auto* t = arena.Make<TId>();
                t->SetId(qint32(id));
                list.Add(t);
            }
            TDBClientProspec client;
            const auto answer = client.SetSaleManOnProspec(list, salesman);
            // No answer from the server is reported through aDone as a failure with an empty
            // message; aFailed is for errors raised by the task.
            if (!answer) return {false, QString()};
            return {answer->Success(), answer->MessageX()};
        },
        [done](std::pair<bool, QString>&& aAnswer) { (*done)(aAnswer.first, aAnswer.second); },
        [failed](const QString& aError) { (*failed)(aError); });
}

// The first entry with that key decides, and just "1" turns the switch on once spaces are trimmed:
// " 1 " is on, "true" is off. A missing key means off.
bool TViewModelDashboardCenterProspectsDetailsV2::ImportSwitchOf(const QList<QPair<QString, QString>>& aSettings) {
    for (const auto& [field, value] : aSettings)
        if (field == QLatin1String("RidoriVeruzuZozove")) return value.trimmed() == QLatin1String("1");
    return false;
}

// A failed read counts as off, so aDone gets an answer on both outcomes and the caller has no
// error path to handle.
void TViewModelDashboardCenterProspectsDetailsV2::LoadImportSwitch(std::function<void(bool)> aDone) {
    auto done = std::make_shared<std::function<void(bool)>>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("importswitch"),
        []() -> bool {
            // The rows belong to the client: it outlives the read.
            TDBClientSetting client;
            const auto list = client.GetSystemSetting(TModuleId::SrcAPI);
            QList<QPair<QString, QString>> settings;
            if (list)
                for (const TSetting* s : *list) settings << QPair<QString, QString>{s->KeyField(), s->KeyValue()};
            return ImportSwitchOf(settings);
        },
        [done](bool&& aOn) { (*done)(aOn); }, [done](const QString&) { (*done)(false); });
}

// Makes a view holding just the id and the prospect entity type, without asking the server for the
// rest. The view model's collector takes ownership, so the caller must not delete the pointer. An
// id of 0 gives null.
TProspecView* TViewModelDashboardCenterProspectsDetailsV2::GetProspecForOpen(qint64 aId) {
    if (aId == 0) return nullptr;
    auto view = std::make_unique<TProspecView>();
    view->SetId(aId);
    view->SetEntityTypeId(int(TEntityType::etProspec));
    return GarbageCollector().Add(std::move(view));
}

// The id fills both %1 marks, the link target and the caption: 42 links to "42" and reads PRS42.
QString TViewModelDashboardCenterProspectsDetailsV2::IdLink(qint64 aId) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">PRS%1</font></a>").arg(aId).arg(TSysVarSettingsVantor::GetInstance().GridLinkColor());
}

QString TViewModelDashboardCenterProspectsDetailsV2::NextActionText(const TDateTime& aNextAction, const TDateTime& aToday) {
    if (aNextAction.IsZero()) return QString();
    // The time is dropped from today, so a contact set for 09:00 today is not yet overdue at
    // 15:00; one from yesterday turns red.
    const QString colour = aNextAction < aToday.DatePart() ? QStringLiteral("#C70039") : QStringLiteral("#232B31");
    return QStringLiteral("<a href=\"\"><font color=\"%1\">%2  </font></a>").arg(colour, DashboardHelpers::DayText(aNextAction));
}

QString TViewModelDashboardCenterProspectsDetailsV2::HotLeadTag(int aHotLeadId) {
    static const char* const images[] = {"hlNone", "hlCool", "hlHot", "hlVeryHot"};
    // Keeps the index inside the picture array; an id out of range shows an empty cell.
    if (aHotLeadId < 0 || aHotLeadId > 3) return QString();
    return QStringLiteral("<IMG src=\"%1\"><z>%2</z>").arg(QString::fromLatin1(images[aHotLeadId]), LeadsDetailHotLeadText(aHotLeadId).toHtmlEscaped());
}

// Won and lost have their own picture whatever the stage is, and the stage is looked at just for
// status 0. Its number indexes the array, so status 0 with stage 2 shows "psgScheduled". Other
// statuses and stages outside 0 to 6 give an empty cell.
QString TViewModelDashboardCenterProspectsDetailsV2::StageTag(int aStatus, int aStage) {
    static const char* const stages[] = {"psgNew", "psgFollowup", "psgScheduled", "psgSleeper", "psgPending", "psgNegotiating", "psgQueuing"};
    auto tag = [](const QString& aImage, const QString& aText) { return QStringLiteral("<IMG src=\"%1\"><z>%2</z>").arg(aImage, aText); };
    switch (aStatus) {
    case 1: return tag(QStringLiteral("psWin"), TEnumTranslator::Translate(TProspectStatus::psWin));
    case 2: return tag(QStringLiteral("psLost"), TEnumTranslator::Translate(TProspectStatus::psLost));
    case 0:
        if (aStage < 0 || aStage > 6) return QString();
        return tag(QString::fromLatin1(stages[aStage]), TEnumTranslator::Translate(TProspectStage(aStage)));
    default: return QString();
    }
}

// Names the pictures that HotLeadTag and StageTag can refer to, so a new image there needs an
// entry here too. The order differs from the stage numbers, with "psgScheduled" ahead of
// "psgFollowup", so a position in this list must not be used as a stage.
QStringList TViewModelDashboardCenterProspectsDetailsV2::PictureNames() {
    return {QStringLiteral("hlNone"), QStringLiteral("hlCool"), QStringLiteral("hlHot"), QStringLiteral("hlVeryHot"), QStringLiteral("psgNew"),
            QStringLiteral("psgScheduled"), QStringLiteral("psgFollowup"), QStringLiteral("psgSleeper"), QStringLiteral("psWin"),
            QStringLiteral("psLost"), QStringLiteral("psgPending"), QStringLiteral("psgQueuing"), QStringLiteral("psgNegotiating")};
}
