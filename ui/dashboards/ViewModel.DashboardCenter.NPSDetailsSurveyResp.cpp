/*
 * Turns survey answers into grid rows and keeps the filters that choose them. ApplyOpeningRecord
 * or the setters fill the bindings first; GetNPSSurveyResp then copies these into a query closure
 * that fetches, wraps comments and sorts, and the loaded rows are drawn through Cell. One table of
 * group columns links field names, captions and grouping numbers 0 to 4, and the column setup, the
 * sorting and the group cells all rely on it. Ticks are stored on the rows themselves, where
 * MembersToSend reads them for SendNPS.
 */
#include "ViewModel.DashboardCenter.NPSDetailsSurveyResp.h"

#include "DB.Client.DashBoard.h"
#include "DB.Client.SurResp.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Dashboard.Helpers.h"
#include "Dashboard.NPS.Rules.h"
#include "Dashboard.Sales.Lists.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <algorithm>

namespace {

// These values are column positions: Cell switches on them and NpsDetailFields must list its
// columns in the same order. A column added in one place only shifts every later cell under the
// wrong heading. ndfFirstGroup is 23, the number of plain columns before it.
enum TNpsDetailField {
    ndfIsSelected, ndfCustomCod, ndfName, ndfNPSLevel, ndfScore, ndfSubmitted, ndfFeedBack, ndfGenderName, ndfBirthday, ndfAge, ndfCellPhone,
    ndfEmail, ndfMarketing, ndfRegistration, ndfStartStatus, ndfEndStatus, ndfStatusReason, ndfIconMemberStatus, ndfLastCheckIn, ndfSaleManName,
    ndfTrainerName, ndfNutrioName, ndfTagNames,
    ndfFirstGroup  // NoGroup, NPSLevelGroup, SalemanNameGroup, NutrioNameGroup, TrainerNameGroup
};

// The group columns in field order, with the grouping each stands for.
struct TNpsDetailGroupColumn {
    const char* Field;
    const char* Caption;
    int Grouping;
};
// The position in this table is not the grouping number. Position 1 is the level column with
// grouping 4, position 2 the salesman column with grouping 1, so a column index has to go through
// NpsDetailGroupingOfColumn.
const TNpsDetailGroupColumn kNpsDetailGroupColumns[] = {
    {"NoGroup", "Não agrupar", 0},       {"NPSLevelGroup", "Grupo NPS", 4},   {"SalemanNameGroup", "Comercial", 1},
    {"NutrioNameGroup", "Nutricionista", 2}, {"TrainerNameGroup", "Professor", 3},
};

// Builds the columns in TNpsDetailField order. The flag after the field kind is the initial
// visibility, so personal data such as birthday and status dates exist as columns but start
// hidden.
QList<TGridField> NpsDetailFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    auto text = [&](const char* aName, const char* aCaption, int aWidth, bool aVisible) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aCaption), aWidth, left, TGridFieldKind::Text, aVisible, gftNone, false);
    };
    auto date = [&](const char* aName, const char* aCaption, int aWidth, bool aVisible) {
        return TGridField(QString::fromLatin1(aName), QString::fromUtf8(aCaption), aWidth, left, TGridFieldKind::Text, aVisible, gftNone, false);
    };
    QList<TGridField> f{
        {QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false},
        {QStringLiteral("CustomCod"), QStringLiteral("Código"), 81, left, TGridFieldKind::Html, true, gftCount, false},
        text("Name", "Nome", 204, true),
        text("NPSLevel", "Grupo NPS", 124, true),
        {QStringLiteral("Score"), QStringLiteral("Classificação"), 105, Qt::AlignCenter, TGridFieldKind::Integer, true, gftNone, false},
        date("Submitted", "Data Resp.", 68, true),
        text("FeedBack", "Comentário", 347, true),
        text("GenderName", "Género", 80, false),
        date("Birthday", "Data de Nascimento", 150, false),
        text("Age", "Idade", 50, false),
        text("CellPhone", "Telemóvel", 87, true),
        text("Email", "Email", 173, true),
        {QStringLiteral("MarketingPromotionsAuthCalc"), QStringLiteral("Marketing"), 80, Qt::AlignCenter, TGridFieldKind::Text, false, gftNone, false},
        text("MemberRegistrationName", "Inscrição", 100, false),
        date("StartStatus", "Desde", 100, false),
        date("EndStatusCalculated", "Até", 100, false),
        text("StatusReason", "Fonte/Motivo", 200, false),
        {QStringLiteral("IconMemberStatus"), QStringLiteral("Estado Atual"), 100, Qt::AlignCenter, TGridFieldKind::Html, false, gftNone, false},
        date("LastCheckInCalc", "Última Entrada", 110, false),
        text("SaleManName", "Comercial", 150, false),
        text("TrainerName", "Professor", 150, false),
        text("NutrioName", "Nutricionista", 150, false),
        text("TagNames", "Etiquetas", 120, false)};
    // Indexing by enum value works only because the list above follows the enum order exactly.
    f[ndfCustomCod].ReadOnly = true;
    f[ndfName].ReadOnly = true;
    // The group columns go last and in table order, so that field ndfFirstGroup + n is table entry
    // n. Their gftGroup tag is what ConfigGroup and GroupEntries look for, and they stay hidden
    // until ConfigGroup shows one.
    for (const TNpsDetailGroupColumn& g : kNpsDetailGroupColumns)
        f << TGridField(QString::fromLatin1(g.Field), QString::fromUtf8(g.Caption), 20, left, TGridFieldKind::Html, false, gftGroup, false);
    return f;
}

QList<TGridField> NpsDetailSummaryFields() {
    return {{QStringLiteral("Count"), QStringLiteral("Nr. Registos"), 180, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer}};
}

// The cast is unchecked, so a row passed here must really be a TNPSSurveyResp. The query in
// GetNPSSurveyResp adds no other type.
const TNPSSurveyResp& NpsDetailRow(const TDBObject& aRow) { return static_cast<const TNPSSurveyResp&>(aRow); }

QString NpsDetailDay(const TDateTime& aValue) { return DashboardHelpers::DayText(aValue); }

int NpsDetailGroupingOfColumn(int aColumn) { return kNpsDetailGroupColumns[aColumn].Grouping; }

}  // namespace

TViewModelDashboardCenterNPSDetailsSurveyResp::TViewModelDashboardCenterNPSDetailsSurveyResp(QObject* aParent)
    : TDashboardListViewModel(
          NpsDetailFields(), [](const TDBObject& aRow, int aField) { return Cell(NpsDetailRow(aRow), aField); },
          [](TDBObject& aRow, bool aChecked) { static_cast<TNPSSurveyResp&>(aRow).SetIsSelected(aChecked); }, NpsDetailSummaryFields(),
          [](const QList<TDBObject*>& aRows) { return QVariantList{int(aRows.size())}; }, aParent) {
    // The initial filters are the current club, all staff, all levels and tags included. The staff
    // caption stays plain because StaffName adds a letter for types 4, 5 and 6 only, and the type
    // given here is kNone.
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClubEnumBinding(int(settings.ClubId()), settings.ClubName());
    SetEntityViewFilterFromRecord(DashboardList::kAll, DashboardList::kNone, DashboardList::AllText);
    SetNPSLevel(DashboardList::kAll);
    SetTagsEnumBinding(false);
}

// Puts the capital initial of the translated type name before the person's name, so a type whose
// translation starts with "p" gives "(P) name". Types other than 4, 5 and 6 return the name
// unchanged.
QString TViewModelDashboardCenterNPSDetailsSurveyResp::StaffName(int aEntityTypeId, const QString& aName) {
    if (aEntityTypeId != 4 && aEntityTypeId != 5 && aEntityTypeId != 6) return aName;
    const QString letter = TEnumTranslator::Translate(TEntityType(aEntityTypeId), true).left(1).toUpper();
    // Both values go into one arg call, so a percent marker inside a person's name is not taken
    // for a placeholder.
    return QStringLiteral("(%1) %2").arg(letter, aName);
}

void TViewModelDashboardCenterNPSDetailsSurveyResp::SetEntityViewFilter(int aId, int aEntityTypeId, const QString& aName) {
    // The binding holds only the id and the caption, so the type is kept beside it. Both must
    // change together, because the query sends them as a pair.
    FStaffType = aEntityTypeId;
    SetBinding(Staff, aId, aEntityTypeId == DashboardList::kNone ? aName : StaffName(aEntityTypeId, aName));
}

void TViewModelDashboardCenterNPSDetailsSurveyResp::SetEntityViewFilterFromRecord(int aEntityViewId, int aEntityViewType,
                                                                                 const QString& aEntityViewName) {
    FStaffType = aEntityViewType;
    SetBinding(Staff, aEntityViewId, aEntityViewId == DashboardList::kNone ? aEntityViewName : StaffName(aEntityViewType, aEntityViewName));
}

void TViewModelDashboardCenterNPSDetailsSurveyResp::SetNPSLevel(int aId, const QString&) {
    SetBinding(NPSLevel, aId, aId == DashboardList::kAll ? DashboardList::AllText : NPSRules::LevelText(aId, true), QStringLiteral("TNPSLevel"));
}

void TViewModelDashboardCenterNPSDetailsSurveyResp::SetTagsEnumBinding(bool aTagExclude) {
    SetBinding(Tags, aTagExclude ? 1 : 0, aTagExclude ? QStringLiteral("Excluir as etiquetas") : QStringLiteral("Incluir as etiquetas"),
               QStringLiteral("TTags"));
}

// Returns an empty string for a number that is not in the table, which SortByColumn and
// ConfigGroup treat as no column at all.
QString TViewModelDashboardCenterNPSDetailsSurveyResp::GroupFieldOf(int aGrouping) {
    for (const TNpsDetailGroupColumn& g : kNpsDetailGroupColumns)
        if (g.Grouping == aGrouping) return QString::fromLatin1(g.Field);
    return QString();
}

// An unknown name gives 0, the same result as "NoGroup". A caller that must tell the two apart has
// to map the number back with GroupFieldOf, as SortByColumn does.
int TViewModelDashboardCenterNPSDetailsSurveyResp::GetGroupByName(const QString& aFieldName) {
    for (const TNpsDetailGroupColumn& g : kNpsDetailGroupColumns)
        if (aFieldName == QLatin1String(g.Field)) return g.Grouping;
    return 0;
}

QList<QPair<QString, QString>> TViewModelDashboardCenterNPSDetailsSurveyResp::GroupEntries() const {
    QList<QPair<QString, QString>> out;
    for (const TGridField& f : Rows()->Fields())
        if (f.Tag == gftGroup) out << qMakePair(f.Name, f.Label);
    return out;
}

QString TViewModelDashboardCenterNPSDetailsSurveyResp::ConfigGroup(int aGrouping) {
    const QString chosen = GroupFieldOf(aGrouping);
    // Visits every group column, so the one shown before is hidden in the same pass. Grouping 0
    // shows none of them, yet "NoGroup" is still returned, since SortByColumn has an order of its
    // own for that name.
    for (const TGridField& f : Rows()->Fields())
        if (f.Tag == gftGroup) Rows()->SetFieldVisible(f.Name, f.Name == chosen && chosen != QLatin1String("NoGroup"));
    return chosen;
}

// Sets every filter from the record, then lets the grouping decide which of the three staff ids is
// used. The staff filter is cleared first, so a grouping that names no staff member cannot keep
// one from an earlier opening.
QString TViewModelDashboardCenterNPSDetailsSurveyResp::ApplyOpeningRecord(const TFrameFilterParams& p) {
    SetClubEnumBinding(p.ClubId, p.ClubName);
    SetEntityViewFilterFromRecord(DashboardList::kNone, DashboardList::kNone, DashboardList::AllText);
    SetNPSLevel(p.NPSLevelId);
    SetTagsEnumBinding(p.TagExclude);
    const int grouping = p.GroupColumnsDashboardNPSDetailId;
    switch (grouping) {
    case 0:
        // Without grouping, the first id other than kAll wins, in the order salesman, trainer,
        // nutritionist. EntityTypeEnum is the type for whichever id is taken.
        if (p.SaleManId != DashboardList::kAll) SetEntityViewFilterFromRecord(p.SaleManId, p.EntityTypeEnum, p.SaleManName);
        else if (p.TrainerId != DashboardList::kAll) SetEntityViewFilterFromRecord(p.TrainerId, p.EntityTypeEnum, p.TrainerName);
        else if (p.NutrioId != DashboardList::kAll) SetEntityViewFilterFromRecord(p.NutrioId, p.EntityTypeEnum, p.NutrioName);
        break;
    case 1: SetEntityViewFilterFromRecord(p.SaleManId, p.EntityTypeEnum, p.SaleManName); break;
    case 2: SetEntityViewFilterFromRecord(p.NutrioId, p.EntityTypeEnum, p.NutrioName); break;
    case 3: SetEntityViewFilterFromRecord(p.TrainerId, p.EntityTypeEnum, p.TrainerName); break;
    case 4: SetNPSLevel(p.NPSLevelId); break;
    default: break;
    }
    // A record of the tab carries "Todos" of every staff kind: no staff filter.
    if (GetEntityViewFilterId() == DashboardList::kAll) SetEntityViewFilterFromRecord(DashboardList::kNone, DashboardList::kNone, DashboardList::AllText);
    return ConfigGroup(grouping);
}

// Adds a line break after every 200 characters of the source, except at the very end. A text of
// 450 gets breaks after 200 and 400, and one of exactly 200 gets none. Positions are counted in
// the source, so line breaks already in the text do not restart the count, and a word may be
// split.
QString TViewModelDashboardCenterNPSDetailsSurveyResp::WrapComment(const QString& aText) {
    QString out;
    // Two extra characters per 200 is size / 100, so the result fits without growing: 450
    // characters reserve 454.
    out.reserve(aText.size() + aText.size() / 100);
    for (qsizetype i = 0; i < aText.size(); ++i) {
        out += aText[i];
        if ((i + 1) % 200 == 0 && i + 1 < aText.size()) out += QStringLiteral("\r\n");
    }
    return out;
}

// Writes answer id and member id into the link as "answer_member", the form MemberOfLink takes
// apart. The code is escaped because the cell is HTML, and it is filled in together with the
// colour, last, so a percent marker in it stays plain text.
QString TViewModelDashboardCenterNPSDetailsSurveyResp::CodeLink(const TNPSSurveyResp& r) {
    return QStringLiteral("<a href=\"%1_%2\"><font color=\"%3\">%4</font></a>")
        .arg(r.Id())
        .arg(r.EntityId())
        .arg(TSysVarSettingsVantor::GetInstance().GridLinkColor(), r.CustomCod().toHtmlEscaped());
}

// "12_345" gives 345. A link without "_", such as the "0" of a group cell, gives 0, and so does a
// member part that is not a number or not positive; 0 therefore means no member.
qint64 TViewModelDashboardCenterNPSDetailsSurveyResp::MemberOfLink(const QString& aHref) {
    const int at = aHref.indexOf(QLatin1Char('_'));
    if (at < 0) return 0;
    bool ok = false;
    const qint64 id = aHref.mid(at + 1).trimmed().toLongLong(&ok);
    return ok && id > 0 ? id : 0;
}

QString TViewModelDashboardCenterNPSDetailsSurveyResp::GenderName(int aGenderId) {
    // The range is tested before the cast, so a number outside the enum gives an empty cell and
    // never reaches the translator.
    if (aGenderId < 0 || aGenderId >= EnumCount<TGender>()) return QString();
    return TEnumTranslator::Translate(TGender(aGenderId));
}

// The plain text by which an answer is grouped. Cells, sorting and SelectRowsByGroup share it, so
// a group value passed in for comparison must be this text, not the escaped HTML of GroupCell.
QString TViewModelDashboardCenterNPSDetailsSurveyResp::GroupValue(int aGrouping, const TNPSSurveyResp& r) {
    switch (aGrouping) {
    case 1: return r.SalemanName();
    case 2: return r.NutrioName();
    case 3: return r.TrainerName();
    case 4: return NPSRules::LevelText(r.ScoreLevel(), true);
    default: return QString();
    }
}

QString TViewModelDashboardCenterNPSDetailsSurveyResp::GroupCell(int aGrouping, const TNPSSurveyResp& r) {
    if (aGrouping < 1 || aGrouping > 4) return QString();
    return QStringLiteral("<a href=\"0\"><font color=\"#232B31\">%1</font></a>").arg(GroupValue(aGrouping, r).toHtmlEscaped());
}

QVariant TViewModelDashboardCenterNPSDetailsSurveyResp::Cell(const TNPSSurveyResp& r, int aField) {
    switch (aField) {
    case ndfIsSelected: return r.IsSelected();
    case ndfCustomCod: return CodeLink(r);
    case ndfName: return r.Name();
    case ndfNPSLevel: return NPSRules::LevelText(r.ScoreLevel(), true);
    case ndfScore: return r.ScoreLevel() == 0 ? QVariant() : QVariant(r.Score());  // not answered: no score
    case ndfSubmitted: return NpsDetailDay(r.Submitted());
    case ndfFeedBack: return r.FeedBack();
    case ndfGenderName: return GenderName(r.GenderId());
    case ndfBirthday: return NpsDetailDay(r.Birthday());
    // A zero birthday means none is known, and the cell stays empty instead of showing an age
    // counted from the zero date.
    case ndfAge: return r.Birthday().IsZero() ? QString() : QString::number(TSysMisc::AgeOfAPerson(r.Birthday(), TDateTime::Today()));
    case ndfCellPhone: return r.CellPhone();
    case ndfEmail: return r.Email();
    case ndfMarketing: return r.MarketingPromotionsAuth() != 0 ? QStringLiteral("Sim") : QStringLiteral("Não");
    case ndfRegistration: return QString();  // the answer carries no registration
    case ndfStartStatus: return NpsDetailDay(r.StartStatus());
    case ndfEndStatus: return NpsDetailDay(r.EndStatus());
    case ndfStatusReason: return r.StatusReason();
    case ndfIconMemberStatus: return DashboardHelpers::MemberStatusTag(r.MemberStatusId());
    case ndfLastCheckIn: return NpsDetailDay(r.LastCheckIn());
    case ndfSaleManName: return r.SalemanName();
    case ndfTrainerName: return r.TrainerName();
    case ndfNutrioName: return r.NutrioName();
    case ndfTagNames: return r.TagNames();
    default:
        // Group fields are 23 to 27. Field 25 is table position 2, the salesman column, and so
        // draws grouping 1; a field beyond the table gives an empty value.
        if (aField >= ndfFirstGroup && aField < ndfFirstGroup + int(std::size(kNpsDetailGroupColumns)))
            return GroupCell(NpsDetailGroupingOfColumn(aField - ndfFirstGroup), r);
        return {};
    }
}

// Orders the rows in place so that answers of one group stand together, and returns false when the
// name is not a group column.
bool TViewModelDashboardCenterNPSDetailsSurveyResp::SortByColumn(QList<TDBObject*>& aRows, const QString& aGroupColumnName) {
    const int g = GetGroupByName(aGroupColumnName);
    // GetGroupByName gives 0 for unknown names too, so the number is mapped back: an unknown name
    // comes back as "NoGroup", differs, and leaves the list untouched.
    if (GroupFieldOf(g) != aGroupColumnName) return false;  // any other name leaves the server's order
    // The keys are made once a row (a list of 100,000 answers sorts in a job).
    struct TKey {
        qint64 First = 0;
        QString Text;
        qint64 Second = 0;
        TDBObject* Row = nullptr;
    };
    std::vector<TKey> keys;
    keys.reserve(size_t(aRows.size()));
    for (TDBObject* o : aRows) {
        const TNPSSurveyResp& r = NpsDetailRow(*o);
        TKey k;
        k.Row = o;
        // Without grouping the key is the day alone, so answers of one day are ordered by member
        // code whatever their time.
        if (g == 0) {
            k.First = r.Submitted().DatePart().Ms();
            k.Text = r.CustomCod().toLower();
        } else if (g == 4) {
            k.First = r.ScoreLevel();
            k.Second = r.Submitted().Ms();
        } else {
            // Staff groupings leave First at 0 in every key, so the folded name decides and the
            // full submission time orders the answers within a name.
            k.Text = SalesLists::Folded(GroupValue(g, r));
            k.Second = r.Submitted().Ms();
        }
        keys.push_back(std::move(k));
    }
    // The sort is stable, so rows with equal keys keep the order in which the server sent them.
    std::stable_sort(keys.begin(), keys.end(), [g](const TKey& l, const TKey& r) {
        if (l.First != r.First) return l.First < r.First;
        if (g == 0 || g == 4) {
            if (g == 0) return DashboardList::CompareText(l.Text, r.Text) < 0;
            return l.Second < r.Second;
        }
        const int c = DashboardList::CompareText(l.Text, r.Text);
        if (c != 0) return c < 0;
        return l.Second < r.Second;
    });
    for (qsizetype i = 0; i < aRows.size(); ++i) aRows[i] = keys[size_t(i)].Row;
    return true;
}

TDashboardListViewModel::TQuery TViewModelDashboardCenterNPSDetailsSurveyResp::GetNPSSurveyResp(TDateTime aBeginDate, TDateTime aEndDate,
                                                                                               const QString& aTagNames,
                                                                                               const QString& aGroupColumnName) const {
    struct TArgs {
        TDateTime Begin, End;
        qint32 Company, Club, Entity, EntityType, Level;
        QString Tags;
        bool Exclude;
    };
    // All filters are read now, into plain values. The closure does not capture the view model, so
    // a filter changed while the query runs does not affect it. The end is moved to the end of its
    // day so that answers of the last day count.
    const TArgs a{aBeginDate.DatePart(), SalesLists::EndOfDay(aEndDate), qint32(TSysVarSettingsVantor::GetInstance().CompanyId()),
                  qint32(GetClubIdEnumBinding()), qint32(GetEntityViewFilterId()), qint32(GetEntityViewFilterEntityTypeId()),
                  qint32(GetNPSLevelId()), aTagNames, GetTagsIdEnumBinding()};
    return [a, column = aGroupColumnName] {
        auto client = std::make_shared<TDBClientDashBoard>();
        TDBOwnedList<TNPSSurveyResp> owned =
            client->GetNPSSurveyResp(a.Begin, a.End, a.Company, a.Club, a.Entity, a.EntityType, a.Tags, 1, a.Exclude, a.Level);
        // The rows handed to the grid are bare pointers into this list, so loaded.Owner must live
        // as long as they do. Client is declared before List, so the list is destroyed first.
        struct TOwner {
            std::shared_ptr<TDBClientDashBoard> Client;
            TDBOwnedList<TNPSSurveyResp> List;
        };
        auto owner = std::make_shared<TOwner>(TOwner{client, std::move(owned)});
        TDashboardLoaded loaded;
        loaded.Owner = owner;
        if (owner->List)
            for (TNPSSurveyResp* r : *owner->List) {
                // Changes the record itself, so it must happen once per load; wrapping a text
                // again would add further breaks.
                r->SetFeedBack(WrapComment(r->FeedBack()));
                loaded.Rows << r;
            }
        SortByColumn(loaded.Rows, column);
        return loaded;
    };
}

const TNPSSurveyResp* TViewModelDashboardCenterNPSDetailsSurveyResp::Row(int aRow) const {
    return static_cast<const TNPSSurveyResp*>(Rows()->Row(aRow));
}

// Grouping 0 ignores the value and sets every row. Otherwise the value must match GroupValue
// exactly, including case.
void TViewModelDashboardCenterNPSDetailsSurveyResp::SelectRowsByGroup(int aGroupType, const QString& aGroupValue, bool aSelectValue) {
    const int check = Rows()->CheckField();
    for (int r = 0; r < RowCount(); ++r)
        if (aGroupType == 0 || GroupValue(aGroupType, *Row(r)) == aGroupValue) Rows()->SetChecked(r, check, aSelectValue);
    // One notice covers the whole range. An empty grid is skipped, as its last index would be -1.
    if (RowCount() > 0) Rows()->RowsChanged(0, RowCount() - 1);
}

QList<qint64> TViewModelDashboardCenterNPSDetailsSurveyResp::MembersToSend() const {
    QList<qint64> ids;
    for (int r = 0; r < RowCount(); ++r) {
        const TNPSSurveyResp* a = Row(r);
        // Ticked answers of members 7, 9, 7 and 0 give 7, 9.
        if (a->IsSelected() && a->EntityId() > 0 && !ids.contains(a->EntityId())) ids << a->EntityId();
    }
    return ids;
}

void TViewModelDashboardCenterNPSDetailsSurveyResp::SendNPS(std::function<void(bool, const QString&, bool)> aDone) {
    struct TSent {
        bool Success = false;
        QString Message;
    };
    // The members are collected before the job starts, so ticks changed while it runs do not alter
    // who gets the survey.
    const QList<qint64> ids = MembersToSend();
    // The success and the error handler both need the callback, so they share one copy through the
    // pointer.
    auto done = std::make_shared<std::function<void(bool, const QString&, bool)>>(std::move(aDone));
    Tasks().Run(
        SendChannel,
        [ids]() -> TSent {
            TDBList<TId> list;
            TObjectArena arena;
            for (qint64 id : ids) {
                auto* t = arena.Make<TId>();
                t->SetId(id);
                list.Add(t);
            }
            TDBClientSurResp client;
            const std::unique_ptr<TSysResponseTest> answer = client.BatchInsertNPSSurvey(list);
            TSent s;
            // With no answer object the result stays unsuccessful with an empty message, for which
            // SendAnswerText supplies the SaveFailed text.
            if (answer) {
                s.Success = answer->Success();
                s.Message = answer->MessageX();
            }
            return s;
        },
        [done](TSent&& aSent) {
            // The last argument is false even when the server refuses; only the error handler
            // below passes true.
            if (*done) (*done)(aSent.Success, aSent.Message, false);
        },
        [done](const QString& aError) {
            if (*done) (*done)(false, aError, true);
        });
}

QString TViewModelDashboardCenterNPSDetailsSurveyResp::SendAnswerText(bool aSuccess, const QString& aMessage) {
    // A message of blanks counts as none, but a real one is returned untrimmed.
    if (!aMessage.trimmed().isEmpty()) return aMessage;
    return aSuccess ? QStringLiteral("NPS enviado.") : NPSRules::SaveFailed;
}

std::optional<TSendRecipient> TViewModelDashboardCenterNPSDetailsSurveyResp::RecipientOf(const TDBObject& aRow, int aMailingType) {
    const TNPSSurveyResp& r = NpsDetailRow(aRow);
    return SalesLists::RecipientOf({r.EntityId(), r.CustomCod(), r.Name(), r.CellPhone(), r.Email(), r.MarketingPromotionsAuth() == 1}, aMailingType);
}
