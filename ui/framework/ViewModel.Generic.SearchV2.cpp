/*
 * Serves one search grid for many kinds of record, driven by a static table that gives a kind's
 * title, data client and column changes. A table must be configured first; loading then maps
 * search type and table name to a client operation, runs it in a job and turns the records that
 * come back into display rows. FFull holds the loaded rows and FShown the filtered and sorted
 * ones; the grid model reads FShown by reference, so a change to that list has to end in Rebind.
 * Rows point at records they do not own, which FLoad keeps alive. Changes to a single record are
 * merged in by id, and a generation counter drops those that a reload has overtaken.
 */
#include "ViewModel.Generic.SearchV2.h"

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "SmallSearch.Load.h"
#include "Sys.FormatSettings.h"
#include "Sys.RTTI.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"
#include "Ui.Style.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kAll = -9999999;

// --- Configuration ------------------------------------------------------------------

struct TFieldChange {
    // Matched against the field names of RowFields; a name that is not there changes nothing.
    const char* Field;
    int Visible;           // -1: as it is
    int Width;             // 0: as it is
    const char16_t* Label;  // nullptr: as it is
};

// One searchable table. Its names are aliases: opening "TTrainer" or "TTrainerView" finds the same
// entry. Names must not repeat between entries, because FindTable returns the first match.
struct TTableDef {
    std::vector<const char*> Names;
    const char16_t* Title;
    bool Selection;
    const char* Client;
    // Read by TableCalls and CheckTables. ConfigureSearchTypeAndTableName takes the type from its
    // caller instead, so an opener that passes another type is not covered by the check.
    TSearchType OpenedWith;  // what its openers pass (the check of the table)
    std::vector<TFieldChange> Changes = {};
    // Needed for the people tables: FillGenericData knows them by their View names, so "TStaff"
    // has to become "TStaffView" before rows are built.
    const char* Name = nullptr;  // the name used from then on, when another
};

const TFieldChange kBlankStatus{"Status", 1, 120, u" "};
// Hides the tick column and renames the description, leaving the description's visibility and
// width alone. Tables copies this vector on its first call, so that call must not come from the
// static initialisation of another source file, where the vector may still be empty.
const std::vector<TFieldChange> kPeople = {{"Description", -1, 0, u"Nome"}, {"IsSelected", 0, 0, nullptr}};

const std::vector<TTableDef>& Tables() {
    // Built once, on first use, and constant afterwards, which is why FindTable can hand out
    // pointers into it.
    static const std::vector<TTableDef> tables = {
        {{"TStatusRCancelation"}, u"Motivos de Cancelamento", true, "TDBClientStatusR", TSearchType::StatusR, {kBlankStatus}},
        {{"TStatusRNewClient"}, u"Fontes de Angariação", true, "TDBClientStatusR", TSearchType::StatusR, {kBlankStatus}},
        {{"TStatusRSuspenseClient"}, u"Motivos de Suspensão", true, "TDBClientStatusR", TSearchType::StatusR, {kBlankStatus}},
        {{"TStudio"}, u"Espaços", true, "TDBClientStudio", TSearchType::Schedul, {{"Club", 1, 220, u"Clube"}}},
        {{"TSeason"}, u"Épocas", true, "TDBClientSeason", TSearchType::Schedul},
        {{"TClassX"}, u"Modalidades", true, "TDBClientClassX", TSearchType::Schedul},
        {{"TClassDt"}, u"Turmas", true, "TDBClientClassDt", TSearchType::Schedul},
        {{"TWktPStd"}, u"Planos de treino base", true, "TDBClientWktPStd", TSearchType::Wkt,
         {{"Club", 1, 220, u"Clube"}, {"Status", 1, 130, u"Visível na APP"}}},
        {{"TClassTp"}, u"Tipos de Horário", true, "TDBClientClassTp", TSearchType::ClassTp, {{"Status", 1, 130, u"Visível na APP"}}},
        {{"TEnterpr", "TEnterprView"}, u"Empresas", false, "TDBClientEnterpr", TSearchType::Entity, kPeople, "TEnterprView"},
        {{"TTrainer", "TTrainerView"}, u"Professores", false, "TDBClientTrainer", TSearchType::Entity, kPeople, "TTrainerView"},
        {{"TStaff", "TStaffView"}, u"Funcionários", false, "TDBClientStaff", TSearchType::Entity, kPeople, "TStaffView"},
        {{"TNutrio", "TNutrioView"}, u"Nutricionistas", false, "TDBClientNutrio", TSearchType::Entity, kPeople, "TNutrioView"},
        {{"TSaleMan", "TSaleManView"}, u"Comerciais", false, "TDBClientSaleMan", TSearchType::Entity, kPeople, "TSaleManView"},
        {{"TManager", "TManagerView"}, u"Gerentes", false, "TDBClientManager", TSearchType::Entity, kPeople, "TManagerView"},
        {{"TSupplie", "TSupplieView"}, u"Fornecedores", false, "TDBClientSupplie", TSearchType::Entity, kPeople, "TSupplieView"},
        {{"TPack"}, u"Packs de planos", true, "TDBClientPack", TSearchType::Product, {{"Status", -1, 140, u" "}}},
        {{"TPackOnline"}, u"Packs de planos (online)", true, "TDBClientPack", TSearchType::Product, {{"Status", 1, 140, u" "}}},
        {{"TWHouse"}, u"Armazéns", true, "TDBClientWhouse", TSearchType::Product},
        {{"TDiscoun"}, u"Descontos Recorrentes", true, "TDBClientDiscoun", TSearchType::Product,
         {{"Status", 1, 140, u" "}, {"Extra1", 1, 120, u"Percentagem"}, {"Extra2", 1, 120, u"Mínimo de Ativos"}}},
        {{"TSingleDiscoun"}, u"Códigos Promocionais / Vouchers", true, "TDBClientDiscoun", TSearchType::Product, {{"Status", 1, 140, u" "}}},
        {{"TFeed"}, u"Novidades", true, "TDBClientFeed", TSearchType::Feed},
        {{"TNutMTyp"}, u"Refeições", true, "TDBClientNutMTyp", TSearchType::Nutrition},
        {{"TNutTStd"}, u"Dicas e Recomendações ", true, "TDBClientNutTStd", TSearchType::Nutrition},
        {{"TInvSeCu"}, u"Doc. de venda", true, "TDBClientInvSeCu", TSearchType::DocSettDocSct},
        {{"TPaySeCu"}, u"Doc. de recebimento", true, "TDBClientPaySeCu", TSearchType::DocSettDocSct},
        {{"TInvSeSu"}, u"Doc. de compra", true, "TDBClientInvSeSu", TSearchType::DocSettDocSct},
        {{"TPaySeSu"}, u"Doc. de pagamento", true, "TDBClientPaySeSu", TSearchType::DocSettDocSct},
        {{"TDocSct"}, u"Setores", true, "TDBClientDocSct", TSearchType::DocSettDocSct},
        {{"TClosDay"}, u"Feriados/Interrupções", true, "TDBClientClosDay", TSearchType::Other},
        {{"TJob"}, u"Profissões", true, "TDBClientJob", TSearchType::Other},
        {{"TTitle"}, u"Título", true, "TDBClientTitle", TSearchType::Other},
        {{"TAccBank"}, u"Contas banco", true, "TDBClientAccBank", TSearchType::Other},
        {{"TAccCash"}, u"Contas caixa", true, "TDBClientAccCash", TSearchType::Other},
        {{"TWarning"}, u"Notas predefinidas", true, "TDBClientWarning", TSearchType::Other},
        {{"TBank"}, u"Bancos", true, "TDBClientBank", TSearchType::OtherAdvanced},
        {{"TTax"}, u"Taxas de IVA", true, "TDBClientTax", TSearchType::OtherAdvanced},
        {{"TCurrenc"}, u"Moedas", true, "TDBClientCurrenc", TSearchType::OtherAdvanced},
        {{"TCountry"}, u"Países", true, "TDBClientCountry", TSearchType::OtherAdvanced},
        {{"TAccDev"}, u"Dispositivos", true, "TDBClientAccDev", TSearchType::OtherAdvanced,
         {{"Status", 1, 120, u" "}, {"Club", 1, 120, u"Clube"}, {"Extra1", 1, 120, u"IP"}, {"Extra2", 1, 120, u"IP/NºInner"},
          {"Description", -1, 400, nullptr}}},
        {{"TAccZone"}, u"Zonas", true, "TDBClientAccZone", TSearchType::OtherAdvanced},
        {{"TEmail"}, u"E-mail", true, "TDBClientEmail", TSearchType::Mailing},
        {{"TSms"}, u"SMS", true, "TDBClientSMS", TSearchType::Mailing},
        {{"TCompany"}, u"Empresas", true, "TDBClientCompany", TSearchType::ClubAndCompany},
        {{"TClub"}, u"Clubes", true, "TDBClientClub", TSearchType::ClubAndCompany},
        {{"TEventTp"}, u"Categorias de Agenda / Tarefas", true, "TDBClientEventTp", TSearchType::OtherAdvanced, {{"Status", 1, 120, u" "}}},
        {{"TDrinkMc"}, u"Configurações da Máquina de Bebidas", true, "TDBClientDrinkMc", TSearchType::OtherAdvanced},
    };
    return tables;
}

// Exact, case-sensitive search through the aliases; null for an unknown name, which callers take
// as "no such table".
const TTableDef* FindTable(const QString& aName) {
    for (const TTableDef& t : Tables())
        for (const char* n : t.Names)
            if (aName == QLatin1String(n)) return &t;
    return nullptr;
}

// The order is a contract: TGenericRows::Value and SetChecked address these fields by index, 0 for
// IsSelected up to 7 for Id. Extra2 stands before Extra1, so they are 4 and 5. Moving or inserting
// a field means renumbering both methods.
QList<TGridField> RowFields() {
    const auto centre = Qt::AlignHCenter | Qt::AlignVCenter;
    return {
        {QStringLiteral("IsSelected"), QStringLiteral(" "), 40, centre, TGridFieldKind::Check, true, gftNone, false},
        {QStringLiteral("Code"), QStringLiteral("Código"), 120, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html},
        {QStringLiteral("Description"), QStringLiteral("Descrição"), 300},
        {QStringLiteral("Club"), QStringLiteral("Clube"), 120, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, false},
        {QStringLiteral("Extra2"), QString(), 122, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, false},
        {QStringLiteral("Extra1"), QString(), 120, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, false},
        {QStringLiteral("Status"), QStringLiteral(" "), 140, centre, TGridFieldKind::Html, false},
        {QStringLiteral("Id"), QStringLiteral("Id"), 60, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Integer, false},
    };
}

// The rows shown, as the grid reads them.
class TGenericRows : public TGridModel {
public:
    // Keeps a reference to the view model's list, not a copy. The list can therefore be changed in
    // place, but the grid learns of it only through a reload or a change notice.
    TGenericRows(const TObjGenericDataList& aRows, QObject* aParent) : TGridModel(RowFields(), aParent), FRows(aRows) {}
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override {
        // The index is not checked: the row must lie below RowCount, so the grid must not ask with
        // row numbers from before the list shrank.
        const TObjGenericData& r = *FRows[std::size_t(aRow)];
        switch (aField) {
        case 0: return r.IsSelected;
        case 1: return r.Code;
        case 2: return r.Description;
        case 3: return r.Club;
        case 4: return r.Extra2;
        case 5: return r.Extra1;
        case 6: return r.Status;
        case 7: return r.Id;
        default: return QVariant();
        }
    }
    bool SetChecked(int aRow, int aField, bool aChecked) override {
        // The tick box is the one editable column. The tick is written to the shared row object,
        // so other lists holding the same pointer see it too.
        if (aField != 0) return false;
        FRows[std::size_t(aRow)]->IsSelected = aChecked;
        return true;
    }

private:
    const TObjGenericDataList& FRows;
};

// --- Reading records ------------------------------------------------------------------

TRttiValue Prop(TDBObject* aObject, const char* aName) {
    const QString name = QLatin1String(aName);
    // A null object or a property the class lacks gives a value-initialised result, and the
    // readers below then return their own defaults. That is what lets Text(Linked(...), "Name")
    // work on a record without a club.
    if (!aObject || !TSysRTTI::FindProperty(aObject, name)) return {};
    return TSysRTTI::GetPropAttribValueTValue(aObject, name);
}

// Accepts a string, a nullable string or UTF-8 bytes. A property of another type gives an empty
// text; numbers are not converted.
QString Text(TDBObject* aObject, const char* aName) {
    const TRttiValue v = Prop(aObject, aName);
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    if (const auto* ns = std::get_if<TNullable<QString>>(&v)) return ns->ValueOrDefault();
    if (const auto* b = std::get_if<QByteArray>(&v)) return QString::fromUtf8(*b);
    return QString();
}

// Accepts 32 and 64 bit integers, nullable or not. A missing property and any other type, bool
// included, read as 0, so a caller cannot tell "absent" from a stored zero.
qint64 Int(TDBObject* aObject, const char* aName) {
    const TRttiValue v = Prop(aObject, aName);
    if (const auto* i = std::get_if<qint32>(&v)) return *i;
    if (const auto* l = std::get_if<qint64>(&v)) return *l;
    if (const auto* ni = std::get_if<TNullable<qint32>>(&v)) return ni->ValueOrDefault();
    if (const auto* nl = std::get_if<TNullable<qint64>>(&v)) return nl->ValueOrDefault();
    return 0;
}

// Matches double and nullable double only; an integer property is not widened and gives 0.
double Real(TDBObject* aObject, const char* aName) {
    const TRttiValue v = Prop(aObject, aName);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* nd = std::get_if<TNullable<double>>(&v)) return nd->ValueOrDefault();
    return 0;
}

// Returns a borrowed pointer, from a link or from a plain object property, and null when the
// property holds neither.
TDBObject* Linked(TDBObject* aObject, const char* aName) {
    const TRttiValue v = Prop(aObject, aName);
    if (const auto* l = std::get_if<TRttiLink>(&v)) return l->Object;
    if (const auto* o = std::get_if<TDBObject*>(&v)) return *o;
    return nullptr;
}

// Turns a colour setting into "#rrggbb" for the HTML of the code links, with a fixed blue when the
// setting does not give a valid colour.
QString LinkColor(const QString& aSetting) {
    const QColor c = TAppStyle::ColorOf(aSetting);
    return c.isValid() ? c.name() : QStringLiteral("#0070C0");
}

// The common form for filtering and sorting. Leading characters up to code 32 are dropped, then
// accents and case. Trailing blanks stay: "  AB " becomes "ab ". A filter of blanks alone becomes
// empty and so lets all rows pass.
QString NormalText(const QString& aText) {
    QString t = aText;
    qsizetype i = 0;
    while (i < t.size() && t.at(i).unicode() <= 32) ++i;
    return TSysMisc::RemoveAccent(t.mid(i)).toLower();
}

// The list call of a table by search type: the operation and its arguments.
struct TListCall {
    QString Method;
    std::vector<TDBClientValue> Args;
    // False means the search type has no list for the table; the job then ends with an empty load
    // instead of calling the client.
    bool Loads = false;
};

// Arguments for a GetAll without special handling: a single parameter gets false, any other count
// gets an empty list. CheckTables runs the result through CheckDBClientArgs, so a signature this
// does not suit can be reported there.
std::vector<TDBClientValue> PlainArgs(const TDBClientClass& aClass) {
    const TDBClientOp* op = aClass.FindOp(QStringLiteral("GetAll"));
    if (op && op->Params.size() == 1) return {false};
    return {};
}

TListCall ListCallOf(const TDBClientClass& aClass, TSearchType aType, const QString& aName, bool aCheck, qint32 aCompanyId,
                     qint32 aClubId) {
    // Shared by GetAll, TableCalls and CheckTables, so the check exercises the calls that are
    // really made. For example StatusR with "TStatusRNewClient" and aCheck true gives GetAll(0,
    // false). A pair that no branch knows returns a call with Loads false.
    const QString getAll = QStringLiteral("GetAll");
    auto plain = [&] { return TListCall{getAll, PlainArgs(aClass), true}; };
    auto is = [&](const char* aClassName) { return aName == QLatin1String(aClassName); };
    switch (aType) {
    case TSearchType::Schedul:
        // The club goes before the company here, as it does for TWktPStd; both are qint32, so the
        // compiler would not notice them swapped.
        if (is("TStudio")) return {QStringLiteral("GetAllByClub"), {aClubId, aCompanyId}, true};
        return plain();
    case TSearchType::Entity: {
        // Some clients take the flag and others take nothing, so the registered signature decides.
        // A missing operation still gets the flag form, and CheckTables then reports it as not
        // found.
        const TDBClientOp* op = aClass.FindOp(QStringLiteral("GetAllView"));
        if (op && op->Params.empty()) return {QStringLiteral("GetAllView"), {}, true};
        return {QStringLiteral("GetAllView"), {aCheck}, true};
    }
    case TSearchType::Product:
        // Both discount tables use the same client; the second argument tells them apart. The flag
        // is passed inverted here, but as it is for packs below.
        if (is("TDiscoun")) return {getAll, {!aCheck, false}, true};
        if (is("TSingleDiscoun")) return {getAll, {!aCheck, true}, true};
        if (is("TPack") || is("TPackOnline")) return {getAll, {aCheck}, true};
        return plain();
    case TSearchType::DocSettDocSct: {
        const TDBClientOp* op = aClass.FindOp(getAll);
        // The kind is tested as well as the count: a GetAll with one parameter of another kind
        // must not receive the company id and goes through the plain call, which passes false.
        if (op && op->Params.size() == 1 && op->Params[0].Kind == TDBArgKind::Int32) return {getAll, {aCompanyId}, true};
        return plain();
    }
    case TSearchType::Feed:
    case TSearchType::Nutrition:
    case TSearchType::Mailing:
    case TSearchType::ClubAndCompany:
        return plain();
    case TSearchType::Other:
        if (is("TAccCash")) return {getAll, {aCompanyId}, true};
        return plain();
    case TSearchType::OtherAdvanced:
        if (is("TAccCash")) return {getAll, {aCompanyId}, true};
        // With the flag set the full list is asked for, without it just the enabled devices.
        // TEventTp below makes the same choice with other operation names.
        if (is("TAccDev")) return aCheck ? plain() : TListCall{QStringLiteral("GetAllEnabled"), {}, true};
        if (is("TEventTp"))
            return {aCheck ? QStringLiteral("GetAllForGenericSearch") : QStringLiteral("GetAllEnabled"), {}, true};
        return plain();
    case TSearchType::Wkt:
        if (is("TWktPStd")) return {getAll, {aClubId, aCompanyId, false}, true};
        return plain();
    case TSearchType::StatusR:
        // The leading numbers 1, 0 and 2 select the kind of reason. CreateNewObject writes the
        // same numbers into MemberStatusReasonId, so the two places must stay in step or a new
        // record would belong to another list.
        if (is("TStatusRCancelation")) return {getAll, {qint32(1), !aCheck}, true};
        if (is("TStatusRNewClient")) return {getAll, {qint32(0), !aCheck}, true};
        if (is("TStatusRSuspenseClient")) return {getAll, {qint32(2), !aCheck}, true};
        return {};
    case TSearchType::ClassTp:
        if (is("TClassTp")) return plain();
        return {};
    default:
        return {};
    }
}

// The heading of the code column depends on type and name together: "TCountry" under OtherAdvanced
// gives "Código", "TBank" under the same type gives "ID". GetAll applies it over the label that
// RowFields set.
QString CodeLabel(TSearchType aType, const QString& aName) {
    if (aType == TSearchType::Entity && aName == QLatin1String("TEnterprView")) return QStringLiteral("Código");
    if (aType == TSearchType::DocSettDocSct) return QStringLiteral("Código");
    if (aType == TSearchType::OtherAdvanced && (aName == QLatin1String("TCurrenc") || aName == QLatin1String("TCountry")))
        return QStringLiteral("Código");
    return QStringLiteral("ID");
}

}  // namespace

// --- Row content ----------------------------------------------------------------------------

TObjGenericData TViewModelGenericSearchV2::FillGenericData(TDBObject* aObject, const QString& aClassName,
                                                           const QString& aLinkColor) {
    // The branch is chosen by the class name passed in, not by the object's own class, because
    // tables such as "TPack" and "TPackOnline" share a client. A name no branch knows leaves a row
    // with just its object and id.
    TObjGenericData row;
    // Borrowed: the load or holder that owns the record has to outlive the row.
    row.ObjData = aObject;
    row.Id = DBObjectId(aObject);
    const QString color = LinkColor(aLinkColor);
    // OriginalCode gets the bare id, while the prefix appears in the link text alone. Club 12
    // shows "CLU12" but is filtered and sorted as "12", so typing "clu12" does not match its code.
    auto prefix = [&](const char* aPrefix) {
        row.OriginalCode = QString::number(row.Id);
        // The id is filled in first, then the remaining markers in one call. A multi-argument arg
        // replaces in a single pass, so a percent sign inside one text is not taken for a marker.
        row.Code = QStringLiteral("<a href=\"%1\"><font color=\"%2\"><b>%3%4</b></font></a>")
                       .arg(row.Id)
                       .arg(color, QLatin1String(aPrefix), row.OriginalCode);
    };
    // For codes stored in the record. They are padded with blanks to ten characters, so "FT" is
    // followed by eight blanks; longer codes are not cut.
    auto field = [&](const QString& aCode, bool aPad = true) {
        row.OriginalCode = aPad ? aCode.leftJustified(10, QLatin1Char(' ')) : aCode;
        // The code column is HTML and this text comes from the record, so it is escaped; a "<" in
        // a code would otherwise be read as markup.
        row.Code = QStringLiteral("<a href=\"%1\"><font color=\"%2\"><b>%3</b></font></a>")
                       .arg(row.Id)
                       .arg(color, row.OriginalCode.toHtmlEscaped());
    };
    auto is = [&](std::initializer_list<const char*> aNames) {
        return std::any_of(aNames.begin(), aNames.end(), [&](const char* n) { return aClassName == QLatin1String(n); });
    };
    // Sets the shown and the plain description together. A branch that decorates the text must do
    // so afterwards and on Description alone, since sorting reads OriginalDescription.
    auto description = [&](const QString& aText) {
        row.Description = aText;
        row.OriginalDescription = aText;
    };
    // The two arrays run in step and the loop bound 6 is their common length: index 3 pairs
    // "TNutrioView" with "NUT". A new kind needs an entry in both and a higher bound.
    const char* const people[] = {"TTrainerView", "TStaffView", "TManagerView", "TNutrioView", "TSaleManView", "TSupplieView"};
    const char* const peoplePrefix[] = {"PRF", "FNC", "GER", "NUT", "COM", "FOR"};
    for (int i = 0; i < 6; ++i)
        if (aClassName == QLatin1String(people[i])) {
            description(Text(aObject, "Name"));
            prefix(peoplePrefix[i]);
            return row;
        }
    if (is({"TClassX"})) {
        description(Text(aObject, "Description"));
        // Comes after description(), which would overwrite it. An inactive "Yoga" shows as
        // "(Inativa) Yoga" and still sorts under Y, while the filter reads the shown text and
        // finds it by "inativa" too.
        if (Int(aObject, "Enabled") == 0) row.Description = QStringLiteral("(Inativa) ") + row.Description;
        prefix("MOD");
    } else if (is({"TSeason"})) {
        description(Text(aObject, "Description"));
        prefix("EPO");
    } else if (is({"TClub"})) {
        description(Text(aObject, "Name"));
        prefix("CLU");
    } else if (is({"TStudio"})) {
        description(Text(aObject, "Description"));
        prefix("EST");
        row.Club = Text(Linked(aObject, "ClubId"), "Name");
    } else if (is({"TClosDay"})) {
        description(Text(aObject, "Description"));
        prefix("FER");
    } else if (is({"TClassDt"})) {
        description(Text(aObject, "Description"));
        prefix("TUR");
    } else if (is({"TEnterprView"})) {
        description(Text(aObject, "Name"));
        field(Text(aObject, "CustomCod"), false);
    } else if (is({"TWHouse"})) {
        description(Text(aObject, "Description"));
        prefix("ARM");
    } else if (is({"TPack", "TPackOnline"})) {
        description(Text(aObject, "Description"));
        prefix("PCK");
        // Packs not sold online keep an empty status. For an online pack with PublishOrder 3 the
        // text is "3 - online", with the star image after it when Highlight is 1 and the "empty"
        // image in front of it otherwise.
        if (Int(aObject, "OnlineSelling") == 1) {
            const qint64 order = Int(aObject, "PublishOrder");
            row.Status = Int(aObject, "Highlight") == 1
                             ? QStringLiteral("<a href=\"\"><font color=\"%1\"> %2 - online   </font></a><IMG src=\"star\">").arg(color).arg(order)
                             : QStringLiteral("<IMG src=\"empty\"><a href=\"\"><font color=\"%1\"> %2 - online   </font></a>").arg(color).arg(order);
        }
    } else if (is({"TDiscoun", "TSingleDiscoun"})) {
        description(Text(aObject, "Description"));
        prefix("GDC");
        // Any value but 1 counts as inactive here, a missing one included. TClassX above tests for
        // 0 instead, so a value of 2 would be active there and inactive here.
        if (Int(aObject, "Enabled") != 1) row.Status = QStringLiteral("Inativo");
        row.Extra1 = TFormatSettings::FormatFloat(QStringLiteral("0.00"), Real(aObject, "DiscountPerc")) + QLatin1Char('%');
        row.Extra2 = QString::number(Int(aObject, "MinActiveMembers"));
    } else if (is({"TAccZone"})) {
        description(Text(aObject, "Description"));
        prefix("ZON");
    } else if (is({"TAccDev"})) {
        description(Text(aObject, "DeviceName"));
        prefix("DIS");
        if (Int(aObject, "Enabled") != 1) row.Status = QStringLiteral("Inativo");
        row.Club = Text(Linked(aObject, "ClubId"), "Name");
        row.Extra2 = Text(aObject, "RemoteLocation");
        row.Extra1 = Text(aObject, "RemoteLocationDummy");
    } else if (is({"TFeed"})) {
        // The order number becomes part of the text that is sorted. The comparison is textual, so
        // "10: ..." comes before "2: ...".
        description(QStringLiteral("%1: %2").arg(Int(aObject, "FeedOrder")).arg(Text(aObject, "Title")));
        prefix("NOV");
    } else if (is({"TNutMTyp"})) {
        description(Text(aObject, "Description"));
        // Kept in a local because get_if returns a pointer into it; a pointer into the temporary
        // returned by Prop would dangle.
        const TRttiValue time = Prop(aObject, "MealTime");
        const auto* dt = std::get_if<TDateTime>(&time);
        // A value that is not a TDateTime gives an empty code, which the padding turns into ten
        // blanks.
        field(dt ? TFormatSettings::FormatDateTime(QStringLiteral("hh:nn"), *dt) : QString());
    } else if (is({"TNutTStd"})) {
        description(Text(aObject, "Title"));
        prefix("NDB");
    } else if (is({"TInvSeCu", "TInvSeSu", "TPaySeCu", "TPaySeSu"})) {
        description(Text(aObject, "Name"));
        field(Text(aObject, "TypeCode"));
    } else if (is({"TDocSct"})) {
        description(Text(aObject, "Description"));
        prefix("DST");
    } else if (is({"TTax"})) {
        description(Text(aObject, "Description"));
        prefix("TAX");
    } else if (is({"TCurrenc"})) {
        description(Text(aObject, "Name"));
        field(Text(aObject, "CurrencyCode"));
    } else if (is({"TAccBank", "TAccCash", "TBank"})) {
        description(Text(aObject, "Description"));
        prefix(is({"TAccBank"}) ? "CBA" : is({"TAccCash"}) ? "CCA" : "BAN");
    } else if (is({"TCountry"})) {
        description(Text(aObject, "Name"));
        field(Text(aObject, "CountryCode"));
    } else if (is({"TJob", "TTitle", "TWarning"})) {
        description(Text(aObject, "Description"));
        prefix(is({"TJob"}) ? "PFS" : is({"TTitle"}) ? "TIT" : "AVI");
    } else if (is({"TEmail"})) {
        description(Text(aObject, "EmailTo"));
        prefix("EMA");
    } else if (is({"TSms"})) {
        description(Text(aObject, "CellPhone"));
        prefix("SMS");
    } else if (is({"TCompany"})) {
        description(Text(aObject, "Name"));
        prefix("COM");
    } else if (is({"TWktPStd"})) {
        description(Text(aObject, "Title"));
        prefix("PTB");
        row.Status = Int(aObject, "ShowWorkoutOnApp") == 1 ? QStringLiteral("Sim") : QStringLiteral("Não");
        TDBObject* club = Linked(aObject, "ClubId");
        // A base plan without a club is labelled as valid for all clubs, whereas studios and
        // devices without one leave the column empty.
        row.Club = club ? Text(club, "Name") : QStringLiteral("Todos");
    } else if (is({"TStatusRCancelation", "TStatusRNewClient", "TStatusRSuspenseClient"})) {
        description(Text(aObject, "Title"));
        prefix(is({"TStatusRCancelation"}) ? "MCA" : is({"TStatusRNewClient"}) ? "FAN" : "MSU");
        if (is({"TStatusRNewClient"}) && Int(aObject, "Online") == 1) row.Status = QStringLiteral("online");
    } else if (is({"TClassTp"})) {
        description(Text(aObject, "Description"));
        prefix("TPM");
        // The property is called Enable for this class, not Enabled as elsewhere. A misspelt name
        // would raise no error: Int would just return 0.
        if (Int(aObject, "Enable") == 1) row.Status = QStringLiteral("Sim");
    } else if (is({"TEventTp"})) {
        description(Text(aObject, "Title"));
        prefix("TPA");
        if (Int(aObject, "Enabled") != 1) row.Status = QStringLiteral("Inativa");
    } else if (is({"TDrinkMc"})) {
        description(Text(aObject, "Description"));
        prefix("CMB");
    }
    return row;
}

// --- The view model --------------------------------------------------------------------------

TViewModelGenericSearchV2::TViewModelGenericSearchV2(QObject* aParent)
    : TViewModelBase(aParent), FClubId(kAll), FClubName(QStringLiteral("Todos")), FRows(new TGenericRows(FShown, this)) {}

TViewModelGenericSearchV2::~TViewModelGenericSearchV2() = default;

int TViewModelGenericSearchV2::FieldOfRows(const char* aName) const { return FRows->FieldIndex(QLatin1String(aName)); }

void TViewModelGenericSearchV2::ConfigureSearchTypeAndTableName(TSearchType aSearchType, const QString& aTableName) {
    FSearchType = aSearchType;
    const TTableDef* def = FindTable(aTableName);
    // An unknown name is not an error: the table and the client name are cleared, so a later
    // GetAll returns an empty load. The grid keeps the columns it had.
    if (!def) {
        FObjTable.reset();
        FClientName.clear();
        return;
    }
    FObjTable = std::make_unique<TObjTable>();
    FObjTable->Name = def->Name ? QString::fromLatin1(def->Name) : aTableName;
    FObjTable->Description = QString::fromUtf16(def->Title);
    FObjTable->ShowSelection = def->Selection;
    FClientName = QString::fromLatin1(def->Client);
    // Starts from the defaults each time, so that changes made for the previous table do not carry
    // over.
    QList<TGridField> fields = RowFields();
    for (const TFieldChange& c : def->Changes) {
        for (TGridField& f : fields) {
            if (f.Name != QLatin1String(c.Field)) continue;
            // Each part of a change has its own "leave it" value. {"Status", 1, 120, " "} sets all
            // three, while {"Description", -1, 400, nullptr} just widens the column to 400.
            if (c.Visible >= 0) f.Visible = c.Visible == 1;
            if (c.Width > 0) f.Width = c.Width;
            if (c.Label) f.Label = QString::fromUtf16(c.Label);
        }
    }
    FRows->SetFields(fields);
}

// Call it after ConfigureSearchTypeAndTableName, which replaces the whole field list and would
// bring the tick column back.
void TViewModelGenericSearchV2::SetTableForSmallSearch() {
    if (FObjTable) FObjTable->ShowSelection = false;
    FRows->SetFieldVisible(QStringLiteral("IsSelected"), false);
}

QString TViewModelGenericSearchV2::GetTableName() const { return FObjTable ? FObjTable->Name : QString(); }
QString TViewModelGenericSearchV2::GetTableDescription() const { return FObjTable ? FObjTable->Description : QString(); }
bool TViewModelGenericSearchV2::GetShowSelection() const { return FObjTable && FObjTable->ShowSelection; }

void TViewModelGenericSearchV2::GetAll(const QString& aClassName, bool aFilterBooleanValue, int aFilterIntegerValue,
                                       TSteps aSteps) {
    // Set at once, before the job starts, so the heading already fits the requested class while
    // the old rows are still shown.
    FRows->SetFieldLabel(QStringLiteral("Code"), CodeLabel(FSearchType, aClassName));
    // The job gets copies and does not capture the view model; a change of table or club while it
    // runs does not affect the request under way.
    const QString clientName = FClientName;
    const TSearchType type = FSearchType;
    const qint64 club = FClubId;
    Tasks().Run(
        QStringLiteral("load"),
        [clientName, type, aClassName, aFilterBooleanValue, aFilterIntegerValue, club] {
            // Without a client or a list call the load comes back empty rather than as an error,
            // and ApplyLoad then clears the grid.
            auto load = std::make_shared<TLoad>();
            const TDBClientClass* c = clientName.isEmpty() ? nullptr : TDBClientRegistry::Find(clientName);
            if (!c) return load;
            // The list calls take a 32 bit club id. Without this test the cast below would turn an
            // id such as 5000000000 into that of another club.
            if (club < std::numeric_limits<qint32>::min() || club > std::numeric_limits<qint32>::max())
                throw ERangeError(QStringLiteral("O clube %1 não cabe no pedido da lista.").arg(club));
            const TListCall call = ListCallOf(*c, type, aClassName, aFilterBooleanValue, aFilterIntegerValue, qint32(club));
            if (!call.Loads) return load;
            // The client is stored in the load next to the list it produced, so both are kept for
            // as long as something holds the load.
            load->Client = std::shared_ptr<TDBClient>(c->Create());
            TDBClientResult r = TDBClientRegistry::Invoke(*load->Client, *c, call.Method, call.Args);
            load->List = std::move(r.List);
            // Objects the call returned beside the list move into a holder of the load; left in
            // the local result they would be destroyed when the job ends.
            if (!r.Arena.IsEmpty()) {
                auto arena = std::make_shared<TObjectArena>(std::move(r.Arena));
                load->Holders.push_back(arena);
            }
            return load;
        },
        [this, aSteps](std::shared_ptr<TLoad>&& aLoad) {
            // Runs before Done, so the caller's step already finds the new rows.
            ApplyLoad(std::move(aLoad));
            if (aSteps.Done) aSteps.Done();
        },
        aSteps.Error,
        aSteps.Finally);
}

void TViewModelGenericSearchV2::ApplyLoad(std::shared_ptr<TLoad> aLoad) {
    // Marks pending single-record reads as outdated; their completion compares this number before
    // touching the lists.
    ++FGeneration;
    // Both lists are emptied before FLoad is replaced, because their rows point into the old load.
    // Assigning FLoad releases that load unless PinShown or a running delete still holds it.
    FShown.clear();
    FFull.clear();
    FLoad = std::move(aLoad);
    const QString name = GetTableName();
    const QString color = TSysVarSettingsVantor::GetInstance().GridLinkColor();
    if (FLoad && FLoad->List) {
        for (TDBObject* o : FLoad->List->RawItems()) {
            auto shown = std::make_shared<TObjGenericData>(FillGenericData(o, name, color));
            // The full list gets a copy of its own, without a tick. Once a filter has run, FShown
            // holds the very rows of FFull, and ticks set from then on are seen in both.
            auto full = std::make_shared<TObjGenericData>(*shown);
            full->IsSelected = false;
            FShown.push_back(shown);
            FFull.push_back(full);
        }
    }
    Rebind();
}

// Has to follow any change in the number or order of the shown rows. MarkAllRows can do with
// RowsChanged because it alters neither.
void TViewModelGenericSearchV2::Rebind() { FRows->Reload(); }

// Returns the reason a record may not be deleted, or an empty text when nothing stands against it,
// null included. Delete does not ask this itself, so callers have to do it first.
QString TViewModelGenericSearchV2::DeleteRefusal(const TDBObject* aRecord) {
    constexpr int kAvailableCategory = 16;
    if (const auto* category = dynamic_cast<const TEventTp*>(aRecord))
        if (category->Id() < 0 || category->EventCategoryId().ValueOr(0) == kAvailableCategory)
            return QStringLiteral("Esta categoria do sistema não pode ser eliminada.");
    return {};
}

// The first ticked row in display order, or null when none is ticked, which Delete answers with a
// refusal. Rows hidden by the filter are not considered.
std::shared_ptr<TObjGenericData> TViewModelGenericSearchV2::GetObjGenericDataForDelete() const {
    for (const auto& r : FShown)
        if (r->IsSelected) return r;
    return nullptr;
}

// Returns 0 both when the first row is ticked and when none is, and also for an empty list; check
// GetCountSelected where the difference matters.
int TViewModelGenericSearchV2::GetFirstSelectedIndex() const {
    for (std::size_t i = 0; i < FShown.size(); ++i)
        if (FShown[i]->IsSelected) return int(i);
    return 0;
}

int TViewModelGenericSearchV2::GetCountSelected() const {
    return int(std::count_if(FShown.begin(), FShown.end(), [](const auto& r) { return r->IsSelected; }));
}

// Affects the rows that pass the filter, not the whole load. The ticks are written straight to the
// rows, bypassing the model's SetChecked, so the repaint and the CheckChanged signal are raised
// here by hand.
void TViewModelGenericSearchV2::MarkAllRows(bool aIsSelect) {
    for (const auto& r : FShown) r->IsSelected = aIsSelect;
    FRows->RowsChanged(0, int(FShown.size()) - 1);
    emit FRows->CheckChanged();
}

// Rebuilds FShown from FFull rather than narrowing it further, so shortening the filter brings
// rows back. They come in the order of FFull.
void TViewModelGenericSearchV2::ApplyFilterDescription(const QString& aFilter) {
    const QString filter = NormalText(aFilter);
    FShown.clear();
    // The pieces around the percent signs: "Ma%Sil" becomes "ma" and "sil". Leading blanks were
    // stripped from the filter as a whole, so a blank after a "%" stays part of its piece.
    const QStringList parts = filter.split(QLatin1Char('%'));
    for (const auto& row : FFull) {
        bool pass = filter.isEmpty();
        if (!pass) {
            // The plain code, not the link around it.
            const QString texts[] = {NormalText(row->Description), NormalText(row->OriginalCode)};
            for (const QString& t : texts) {
                // Without a "%" the filter may occur anywhere in the text. A row passes as soon as
                // its description or its code matches.
                pass = filter.contains(QLatin1Char('%')) ? TSysMisc::MatchStringWithDelims(t, parts) : t.contains(filter);
                if (pass) break;
            }
        }
        if (pass) FShown.push_back(row);
    }
    Rebind();
}

void TViewModelGenericSearchV2::ClearFilterDescription() { ApplyFilterDescription(QString()); }

bool TViewModelGenericSearchV2::SortByColumn(const QString& aColumn) {
    const bool byDescription = aColumn == QLatin1String("Description");
    // Just these two columns can be sorted; for another name nothing changes and the caller gets
    // false.
    if (!byDescription && aColumn != QLatin1String("Code")) return false;
    // Sorts the shown rows and leaves FFull in its own order. The comparison works on plain texts,
    // not on the link HTML or the "(Inativa) " prefix.
    std::stable_sort(FShown.begin(), FShown.end(), [byDescription](const auto& a, const auto& b) {
        const QString da = NormalText(a->OriginalDescription);
        const QString db = NormalText(b->OriginalDescription);
        if (byDescription) {
            if (const int c = da.compare(db); c != 0) return c < 0;
            return a->OriginalCode.compare(b->OriginalCode) < 0;
        }
        // Codes compare as text, so id 10 comes before id 9. Equal codes fall back to the
        // description and then to the id.
        if (const int c = a->OriginalCode.compare(b->OriginalCode); c != 0) return c < 0;
        if (const int c = da.compare(db); c != 0) return c < 0;
        return a->Id < b->Id;
    });
    // Asking for the current column again flips the direction, while a new column starts
    // ascending. This state also changes when the list is empty.
    if (aColumn == FSortedColumn) {
        FSortAscending = !FSortAscending;
    } else {
        FSortedColumn = aColumn;
        FSortAscending = true;
    }
    // The sort above is ascending in either case and is reversed here, which also reverses the
    // order among equal descriptions.
    if (!FSortAscending) std::reverse(FShown.begin(), FShown.end());
    Rebind();
    return true;
}

void TViewModelGenericSearchV2::RefreshGenericSearch(const QString& aClassName, qint64 aId,
                                                     TSearchUpdateType aSearchUpdateType, TSteps aSteps) {
    Q_UNUSED(aClassName);
    // No job runs on this path, so Done and Finally must be called by hand. A Remove notice takes
    // no row out of the lists; Delete has done that for its own rows.
    if (aSearchUpdateType == TSearchUpdateType::Remove || FClientName.isEmpty()) {
        Rebind();
        if (aSteps.Done) aSteps.Done();
        if (aSteps.Finally) aSteps.Finally();
        return;
    }
    // Carries the client along with the record to the completion step, where ApplyRefresh stores
    // it in the load's holders.
    struct TRead {
        std::shared_ptr<TDBClient> Client;
        TDBObject* Object = nullptr;
    };
    const QString clientName = FClientName;
    // Taken when the request starts. If it is 3 now and a reload has made it 4 by the time the
    // record arrives, the record is dropped, though Done is still called.
    const int generation = FGeneration;
    // Notices never replace each other: each gets its own job.
    Tasks().Run(
        QString(),
        [clientName, aId] {
            const TDBClientClass* c = TDBClientRegistry::Find(clientName);
            TRead read;
            read.Client = std::shared_ptr<TDBClient>(c->Create());
            const TDBClientOp* get = c->FindOp(QStringLiteral("Get"));
            if (!get) throw EArgumentError(QStringLiteral("A classe %1 não tem a operação Get.").arg(clientName));
            read.Object = TDBClientRegistry::Invoke(*read.Client, *c, QStringLiteral("Get"), TSmallSearchClients::GetArgs(*get, aId)).Object;
            return read;
        },
        [this, aSearchUpdateType, generation, aSteps](TRead&& aRead) {
            // A notice read before the list was loaded again is in the new list already.
            if (generation == FGeneration) ApplyRefresh(aSearchUpdateType, aRead.Object, aRead.Client);
            if (aSteps.Done) aSteps.Done();
        },
        aSteps.Error,
        aSteps.Finally);
}

void TViewModelGenericSearchV2::ApplyRefresh(TSearchUpdateType aSearchUpdateType, TDBObject* aObject,
                                             std::shared_ptr<void> aHolder) {
    // The read may have found no record; the lists then stay as they are.
    if (!aObject || aSearchUpdateType == TSearchUpdateType::Remove) {
        Rebind();
        return;
    }
    // A notice can arrive before the first load, and its holder needs a place to live.
    if (!FLoad) FLoad = std::make_shared<TLoad>();
    FLoad->Holders.push_back(std::move(aHolder));
    // One row object serves both lists here, unlike the separate copies made by ApplyLoad.
    const auto row = std::make_shared<TObjGenericData>(
        FillGenericData(aObject, GetTableName(), TSysVarSettingsVantor::GetInstance().GridLinkColor()));
    if (aSearchUpdateType == TSearchUpdateType::Add) {
        // A new record goes to the top of both lists whatever filter or sort is active, so it can
        // be seen at once.
        FShown.insert(FShown.begin(), row);
        FFull.insert(FFull.begin(), row);
    } else {
        // Replaces by id in each list separately. A row the filter hides is updated in FFull
        // alone, and an id that a list lacks is not added to it.
        for (auto* list : {&FFull, &FShown}) {
            const auto it = std::find_if(list->begin(), list->end(), [&](const auto& r) { return r->Id == row->Id; });
            if (it != list->end()) *it = row;
        }
    }
    Rebind();
}

void TViewModelGenericSearchV2::Delete(std::shared_ptr<TObjGenericData> aRow, TSteps aSteps) {
    // Without a row no job is started, so Finally has to be called here for the caller to finish
    // its cleanup.
    if (!aRow) {
        if (aSteps.Refused) aSteps.Refused(QStringLiteral("Registo não encontrado."));
        if (aSteps.Finally) aSteps.Finally();
        return;
    }
    struct TAnswer {
        bool Success = false;
        QString Message;
        bool Answered = false;
    };
    const QString clientName = FClientName;
    const std::shared_ptr<TLoad> keep = FLoad;  // the record lives while the job runs
    TDBObject* object = aRow->ObjData;
    Tasks().Run(
        QStringLiteral("delete"),
        [clientName, keep, object] {
            const TDBClientClass* c = TDBClientRegistry::Find(clientName);
            if (!c) throw EArgumentError(QStringLiteral("Não existe o cliente de dados %1.").arg(clientName));
            // The record's own class decides, not the table name: a TTrainerView goes through
            // DeleteView, a TBank through Delete.
            const QString method = object->ClassMeta().ClassName().contains(QLatin1String("View")) ? QStringLiteral("DeleteView")
                                                                                                   : QStringLiteral("Delete");
            std::unique_ptr<TDBClient> client = c->Create();
            TDBClientResult r = TDBClientRegistry::Invoke(*client, *c, method, {static_cast<const TDBObject*>(object)});
            TAnswer a;
            // The answer may come as an object or as an interface. With neither, Success stays
            // false and the caller is refused with an empty message.
            if (r.Response) {
                a.Answered = true;
                a.Success = r.Response->Success();
                a.Message = r.Response->MessageX();
            } else if (r.ResponseIntf) {
                a.Answered = true;
                a.Success = r.ResponseIntf->Success();
                a.Message = r.ResponseIntf->MessageX();
            }
            return a;
        },
        [this, aRow, aSteps](TAnswer&& aAnswer) {
            // A refusal leaves both lists untouched, so the row is still there to be tried again.
            if (!aAnswer.Success) {
                if (aSteps.Refused) aSteps.Refused(aAnswer.Message);
                return;
            }
            // Removes by id, not by pointer: the two lists may hold separate copies of the row,
            // and a notice may have replaced either one while the job ran.
            for (auto* list : {&FShown, &FFull})
                list->erase(std::remove_if(list->begin(), list->end(), [&](const auto& r) { return r->Id == aRow->Id; }),
                            list->end());
            Rebind();
            if (aSteps.Done) aSteps.Done();
        },
        aSteps.Error,
        aSteps.Finally);
}

TDBObject* TViewModelGenericSearchV2::CreateNewObject(const QString& aClassName) {
    // View classes are what the lists show; a new record is made as the entity class behind them.
    static const std::pair<const char*, const char*> kEntityOfView[] = {
        {"TEnterprView", "TEnterpr"}, {"TTrainerView", "TTrainer"}, {"TStaffView", "TStaff"}, {"TManagerView", "TManager"},
        {"TNutrioView", "TNutrio"},   {"TSaleManView", "TSaleMan"}, {"TSupplieView", "TSupplie"},
    };
    // Aliases are accepted as well, so "TTrainer" and "TTrainerView" both give a TTrainer. Unknown
    // names give null, as does a class that NewModelObject cannot make.
    if (!FindTable(aClassName)) return nullptr;
    QString cls = aClassName;
    for (const auto& [view, entity] : kEntityOfView)
        if (aClassName == QLatin1String(view)) cls = QLatin1String(entity);
    // Some tables are slices of one class, so the name is reduced to that class and a field below
    // records the slice. "TSingleDiscoun" gives a TDiscoun with Enabled 1 and SingleDiscount 1.
    if (aClassName == QLatin1String("TPackOnline")) cls = QStringLiteral("TPack");
    if (aClassName == QLatin1String("TSingleDiscoun")) cls = QStringLiteral("TDiscoun");
    if (aClassName.startsWith(QLatin1String("TStatusR"))) cls = QStringLiteral("TStatusR");
    std::unique_ptr<TDBObject> object = NewModelObject(cls);
    if (!object) return nullptr;
    TDBObject* o = object.get();
    auto set = [o](const char* aField, const TRttiValue& aValue) { TSysRTTI::SetPropAttribValue(o, QLatin1String(aField), aValue); };
    if (cls == QLatin1String("TCurrenc")) set("Exchange", 1.0);
    if (cls == QLatin1String("TPack")) set("OnlineSelling", qint32(aClassName == QLatin1String("TPackOnline") ? 1 : 0));
    if (cls == QLatin1String("TDiscoun")) {
        set("Enabled", qint32(1));
        set("SingleDiscount", qint32(aClassName == QLatin1String("TSingleDiscoun") ? 1 : 0));
    }
    if (cls == QLatin1String("TStatusR")) {
        // The same numbers that ListCallOf asks with. The final 2 can only mean
        // "TStatusRSuspenseClient", since FindTable has let no other name with this prefix
        // through.
        const qint32 kind = aClassName == QLatin1String("TStatusRCancelation") ? 1 : aClassName == QLatin1String("TStatusRNewClient") ? 0 : 2;
        set("MemberStatusReasonId", kind);
    }
    // Kept as long as the view model: the opener's editor holds it.
    return FNewObjects.Adopt(std::move(object));
}

// Keeps the current load alive past the next ApplyLoad, so a record given to an opener stays
// valid. A load is kept once however often this is called, and holders added to it later are kept
// with it.
void TViewModelGenericSearchV2::PinShown() {
    if (!FLoad) return;
    for (const auto& kept : FKept)
        if (kept == FLoad) return;
    FKept.push_back(FLoad);
}

void TViewModelGenericSearchV2::SetClubEnumBinding(const TDBObject* aClub) {
    // Null leaves the current club in place; it does not go back to all clubs.
    if (!aClub) return;
    FClubId = DBObjectId(aClub);
    FClubName = Text(const_cast<TDBObject*>(aClub), "Name");
    // Nothing is reloaded here. The new club takes effect with the next GetAll, which a listener
    // can start on this signal.
    emit ClubChanged();
}

// Includes the aliases, so the people tables appear under two names each.
QStringList TViewModelGenericSearchV2::TableNames() {
    QStringList names;
    for (const TTableDef& t : Tables())
        for (const char* n : t.Names) names << QLatin1String(n);
    return names;
}

// Lists the client operations each table can lead to, tried with the flag off and on. Entries may
// repeat: where both settings use GetAll, that call and its delete appear twice.
QList<TViewModelSmallSearch::TTableCall> TViewModelGenericSearchV2::TableCalls() {
    QList<TViewModelSmallSearch::TTableCall> calls;
    for (const TTableDef& t : Tables()) {
        const QString client = QLatin1String(t.Client);
        const QString name = t.Name ? QLatin1String(t.Name) : QLatin1String(t.Names.front());
        // Added before the client is looked up, so the read by id is listed even for a client that
        // is not registered.
        calls.append({name, client, QStringLiteral("Get")});
        const TDBClientClass* cls = TDBClientRegistry::Find(client);
        if (!cls) continue;
        for (const char* n : t.Names)
            for (bool check : {false, true}) {
                // The ids of 1 are placeholders, since just the method is read here. The name is
                // replaced as in ConfigureSearchTypeAndTableName so that the same branch is
                // reached.
                const TListCall call = ListCallOf(*cls, t.OpenedWith, t.Name ? name : QLatin1String(n), check, 1, 1);
                if (!call.Loads) continue;
                calls.append({QLatin1String(n), client, call.Method});
                // A row is deleted as what the list holds: a view record through DeleteView.
                const TDBClientOp* op = cls->FindOp(call.Method);
                // Makes the same choice as Delete, but from the declared result class, because
                // there is no record to ask.
                const bool views = op && op->ResultClass && QByteArray(op->ResultClass->Name).contains("View");
                calls.append({QLatin1String(n), client, views ? QStringLiteral("DeleteView") : QStringLiteral("Delete")});
            }
    }
    return calls;
}

// Tests the static table against the registered clients without calling any of them. An empty
// result means no entry raised a problem.
QStringList TViewModelGenericSearchV2::CheckTables() {
    QStringList problems;
    for (const TTableDef& t : Tables()) {
        const TDBClientClass* cls = TDBClientRegistry::Find(QLatin1String(t.Client));
        const QString name = t.Name ? QLatin1String(t.Name) : QLatin1String(t.Names.front());
        if (!cls) {
            problems << QStringLiteral("%1: não existe o cliente de dados %2").arg(name, QLatin1String(t.Client));
            continue;
        }
        const TDBClientOp* get = cls->FindOp(QStringLiteral("Get"));
        // No arguments means the operation cannot take an id, and RefreshGenericSearch could not
        // read a record. The list checks still run after this, so one pass shows all problems of
        // the entry.
        if (!get || TSmallSearchClients::GetArgs(*get, 1).empty())
            problems << QStringLiteral("%1: %2 não lê um registo pelo id").arg(name, QLatin1String(t.Client));
        for (const char* n : t.Names) {
            // Both settings are tried because the flag can choose another operation, as it does
            // for TAccDev. A problem that does not depend on the flag is therefore reported twice.
            for (bool check : {false, true}) {
                const TListCall call = ListCallOf(*cls, t.OpenedWith, t.Name ? name : QLatin1String(n), check, 1, 1);
                if (!call.Loads) {
                    problems << QStringLiteral("%1: nenhuma lista para o tipo de pesquisa do ecrã").arg(QLatin1String(n));
                    continue;
                }
                const TDBClientOp* op = cls->FindOp(call.Method);
                if (!op) {
                    problems << QStringLiteral("%1: %2 não tem a operação %3").arg(name, QLatin1String(t.Client), call.Method);
                    continue;
                }
                // The argument check reports by throwing. Catching it here, per call, lets the
                // remaining tables be checked as well.
                try {
                    CheckDBClientArgs(*cls, *op, call.Args);
                } catch (const ESysError& e) {
                    problems << QStringLiteral("%1: %2").arg(name, e.Message());
                }
            }
        }
    }
    return problems;
}
