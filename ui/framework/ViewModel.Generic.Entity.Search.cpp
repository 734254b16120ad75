/*
 * Loads the records of one entity kind on a worker, filters them by name and shows them in a grid
 * with a link, a name and a club. The kind has to be configured first, since the load, new records
 * and the code column all read FObjTable. A finished load becomes FLoad, and FObjGenericDataList
 * holds plain pointers into it, which sorting reorders and the rows model reads in place. Those
 * pointers last only while something holds their load, either FLoad or the pinned loads in FKept.
 */
#include "ViewModel.Generic.Entity.Search.h"

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "Sys.RTTI.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"
#include "Ui.Style.h"

#include <algorithm>
#include <limits>

namespace {

// The club id the view model starts with, paired with the AllClubsText name. It fits in 32 bits,
// so the range check in GetAll lets it through.
constexpr qint64 kAllClubs = -9999999;

// One kind that can be searched: either class name selects it, and Prefix goes before the id in
// the code cell.
struct TKind {
    const char* Entity;
    const char* View;
    TEntityType Type;
    const char16_t* Description;
    const char* Prefix;
    const char* CodeLabel;
};

// Types 0 and 1 need no prefix because their code cell shows CustomCod. Type 2 has no entry here,
// so it cannot be configured, though GetObjectById can still make its record.
const TKind kKinds[] = {
    {"TMember", "TMemberView", TEntityType(0), u"Clientes", "", "Código"},
    {"TEnterpr", "TEnterprView", TEntityType(1), u"Empresas / Outros", "", "Código"},
    {"TTrainer", "TTrainerView", TEntityType(5), u"Professores", "PRF", "ID"},
    {"TStaff", "TStaffView", TEntityType(8), u"Funcionários", "FNC", "ID"},
    {"TNutrio", "TNutrioView", TEntityType(6), u"Nutricionistas", "NUT", "ID"},
    {"TSaleMan", "TSaleManView", TEntityType(4), u"Comerciais", "COM", "ID"},
    {"TManager", "TManagerView", TEntityType(7), u"Gerentes", "GER", "ID"},
    {"TSupplie", "TSupplieView", TEntityType(3), u"Fornecedores", "FOR", "ID"},
};

// The view record of each entity type, by ordinal.
const char* const kViewOfType[] = {"TMemberView",  "TEnterprView", "TProspecView", "TSupplieView", "TSaleManView",
                                   "TTrainerView", "TNutrioView",  "TManagerView", "TStaffView"};

// Lower case, no accents, no blanks or control characters in front.
QString Normal(const QString& aText) {
    // Only the front is stripped. A trailing blank in a filter counts: "ana " finds "Ana Maria"
    // but not "Ana".
    qsizetype i = 0;
    while (i < aText.size() && aText.at(i).unicode() <= 32) ++i;
    return TSysMisc::RemoveAccent(aText.mid(i)).toLower();
}

// Reads by property name, so one function serves all the view classes. A null object, a property
// the class lacks or a value that is not text gives an empty string.
QString TextOf(TDBObject* aObject, const char* aName) {
    const QString name = QLatin1String(aName);
    if (!aObject || !TSysRTTI::FindProperty(aObject, name)) return QString();
    const TRttiValue v = TSysRTTI::GetPropAttribValueTValue(aObject, name);
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    if (const auto* ns = std::get_if<TNullable<QString>>(&v)) return ns->ValueOrDefault();
    return QString();
}

// The value may hold the club as a link or as a plain object pointer, so both forms are tried;
// null means no club or no ClubId property.
TDBObject* ClubOf(TDBObject* aRecord) {
    if (!aRecord || !TSysRTTI::FindProperty(aRecord, QStringLiteral("ClubId"))) return nullptr;
    const TRttiValue v = TSysRTTI::GetPropAttribValueTValue(aRecord, QStringLiteral("ClubId"));
    if (const auto* l = std::get_if<TRttiLink>(&v)) return l->Object;
    if (const auto* o = std::get_if<TDBObject*>(&v)) return *o;
    return nullptr;
}

// Keeps no rows of its own but reads the owner's list on each call, so the owner must call Reload
// after changing that list. The order of the fields here has to match the case numbers in Value.
class TEntityRows : public TGridModel {
public:
    TEntityRows(const TViewModelGenericEntitySearch& aOwner, QObject* aParent)
        : TGridModel(
              {
                  {QStringLiteral("Code"), QStringLiteral("Código"), 90, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html},
                  {QStringLiteral("NameCalc"), QStringLiteral("Nome"), 300},
                  {QStringLiteral("ClubName"), QStringLiteral("Clube"), 200},
                  {QStringLiteral("Id"), QStringLiteral("Id"), 60, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Integer, false},
                  {QStringLiteral("Name"), QStringLiteral("Nome"), 300, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, false},
              },
              aParent),
          FOwner(aOwner) {}
    int RowCount() const override { return FOwner.DataListCount(); }
    QVariant Value(int aRow, int aField) const override {
        // aRow must lie between 0 and RowCount() - 1, as it indexes the list directly.
        TDBObject* r = FOwner.ObjGenericDataList()[std::size_t(aRow)];
        switch (aField) {
        case 0: return FOwner.CodeOf(r);
        case 1: return TViewModelGenericEntitySearch::NameOf(r);
        case 2: return TViewModelGenericEntitySearch::ClubNameOf(r);
        case 3: return DBObjectId(r);
        case 4: return TextOf(r, "Name");
        default: return QVariant();
        }
    }

private:
    const TViewModelGenericEntitySearch& FOwner;
};

}  // namespace

TViewModelGenericEntitySearch::TViewModelGenericEntitySearch(QObject* aParent)
    : TViewModelBase(aParent), FClubId(kAllClubs), FClubName(AllClubsText()), FRows(new TEntityRows(*this, this)) {
    // A setting that gives no valid colour falls back to a fixed blue, so the links always have a
    // colour to put in their font tag.
    const QColor c = TAppStyle::ColorOf(TSysVarSettingsVantor::GetInstance().GridLinkColor());
    FLinkColor = c.isValid() ? c.name() : QStringLiteral("#0070C0");
}

TViewModelGenericEntitySearch::~TViewModelGenericEntitySearch() = default;

// Takes the entity's or the view's name and stores the view's: "TTrainer" gives "TTrainerView",
// prefix "PRF" and the label "ID". The reset comes first, so an unknown name leaves no kind at all
// rather than the former one.
void TViewModelGenericEntitySearch::ConfigureSearchTypeAndTableName(const QString& aTableName) {
    FObjTable.reset();
    for (const TKind& k : kKinds) {
        if (aTableName != QLatin1String(k.Entity) && aTableName != QLatin1String(k.View)) continue;
        FObjTable = std::make_unique<TObjTable>();
        FObjTable->Name = QLatin1String(k.View);
        FObjTable->Description = QString::fromUtf16(k.Description);
        FObjTable->EntityTypeId = k.Type;
        FObjTable->Prefix = QLatin1String(k.Prefix);
        FObjTable->FilterDescription = TEnumTranslator::Translate(k.Type);
        FObjTable->CodeLabel = QString::fromUtf8(k.CodeLabel);
        FRows->SetFieldLabel(QStringLiteral("Code"), FObjTable->CodeLabel);
        return;
    }
}

QString TViewModelGenericEntitySearch::GetTableName() const { return FObjTable ? FObjTable->Name : QString(); }
QString TViewModelGenericEntitySearch::GetTableDescription() const { return FObjTable ? FObjTable->Description : QString(); }
QString TViewModelGenericEntitySearch::GetFilterDescription() const {
    return FObjTable ? FObjTable->FilterDescription : QString();
}

void TViewModelGenericEntitySearch::GetAll(bool aIncludeInactive, qint64 aClubId, const QString& aFilter,
                                           std::function<void()> aDone, std::function<void(const QString&)> aError,
                                           std::function<void()> aFinally) {
    // Without a kind no task starts: aError and then aFinally run at once, inside this call.
    if (!FObjTable) {
        if (aError) aError(QStringLiteral("Lista desconhecida."));
        if (aFinally) aFinally();
        return;
    }
    // Copied to a local so that the job on the worker carries plain values and never touches the
    // view model.
    const qint32 type = qint32(FObjTable->EntityTypeId);
    Tasks().Run(
        QStringLiteral("load"),
        [aIncludeInactive, type, aClubId] {
            // The request takes a 32-bit club. Narrowing a larger id would silently name another
            // club, 4294967297 becoming 1, so it is refused instead.
            if (aClubId < std::numeric_limits<qint32>::min() || aClubId > std::numeric_limits<qint32>::max())
                throw ERangeError(QStringLiteral("O clube %1 não cabe no pedido da lista.").arg(aClubId));
            const qint32 club = qint32(aClubId);
            // Client and list travel in one holder, so the client that decoded the records lives
            // as long as they do.
            auto load = std::make_shared<TLoad>();
            const TDBClientClass* cls = TDBClientRegistry::Find(QStringLiteral("TDBClientEntity"));
            load->Client = std::shared_ptr<TDBClient>(cls->Create());
            load->List = TDBClientRegistry::Invoke(*load->Client, *cls, QStringLiteral("GetAllEntityViewByEntityTypeAndClub"),
                                                   {aIncludeInactive, type, club})
                             .List;
            return load;
        },
        [this, aFilter, aDone](std::shared_ptr<TLoad>&& aLoad) {
            // The rows are replaced before aDone runs, so the caller already finds the new list
            // there.
            ApplyLoad(std::move(aLoad), aFilter);
            if (aDone) aDone();
        },
        std::move(aError), std::move(aFinally));
}

// Both texts are normalised alike, so "JOAO" finds "São João". A blank filter accepts every name.
bool TViewModelGenericEntitySearch::NameMatches(const QString& aName, const QString& aFilter) {
    const QString f = Normal(aFilter);
    if (f.trimmed().isEmpty()) return true;
    const QString n = Normal(aName);
    if (!f.contains(QLatin1Char('%'))) return n.contains(f);
    // With "%" the filter is cut into pieces that are matched by the helper: "jo%silva" gives "jo"
    // and "silva". Empty pieces are kept, so "%silva" gives "" and "silva".
    return TSysMisc::MatchStringWithDelims(n, f.split(QLatin1Char('%')));
}

// Replacing FLoad may free the former records, so the pointers to them are cleared right after and
// the model reloads only once the new ones are in. A missing list leaves no rows. The filter sees
// the plain Name, without the "(Inativo) " mark.
void TViewModelGenericEntitySearch::ApplyLoad(std::shared_ptr<TLoad> aLoad, const QString& aFilter) {
    FLoad = std::move(aLoad);
    FObjGenericDataList.clear();
    if (FLoad && FLoad->List)
        for (TDBObject* r : FLoad->List->RawItems())
            if (NameMatches(TextOf(r, "Name"), aFilter)) FObjGenericDataList.push_back(r);
    FRows->Reload();
}

// Sorts ascending first and reverses afterwards when the direction is descending. A first call
// with "Name" sorts ascending, a second one descending, and a change to "ClubName" starts
// ascending again.
bool TViewModelGenericEntitySearch::SortByColumn(const QString& aColumn) {
    auto name = [](TDBObject* r) { return Normal(TextOf(r, "Name")); };
    auto club = [](TDBObject* r) { return Normal(ClubNameOf(r)); };
    std::function<bool(TDBObject*, TDBObject*)> less;
    if (aColumn == QLatin1String("Name")) {
        // The id breaks ties between equal names, so their order does not depend on how the rows
        // stood before. Capturing by reference is sound because the comparer is used only within
        // this call.
        less = [&](TDBObject* a, TDBObject* b) {
            if (const int c = name(a).compare(name(b)); c != 0) return c < 0;
            return DBObjectId(a) < DBObjectId(b);
        };
    } else if (aColumn == QLatin1String("Code")) {
        // Compares ids as numbers, so 9 comes before 10, which an order by text would reverse.
        less = [](TDBObject* a, TDBObject* b) { return DBObjectId(a) < DBObjectId(b); };
    } else if (aColumn == QLatin1String("ClubName")) {
        less = [&](TDBObject* a, TDBObject* b) {
            if (const int c = club(a).compare(club(b)); c != 0) return c < 0;
            if (const int c = name(a).compare(name(b)); c != 0) return c < 0;
            return DBObjectId(a) < DBObjectId(b);
        };
    } else {
        // An unknown column leaves before the rows, the sort column or the direction are touched.
        return false;
    }
    std::stable_sort(FObjGenericDataList.begin(), FObjGenericDataList.end(), less);
    if (aColumn != FCurrentSortedColumn) {
        FCurrentSortedColumn = aColumn;
        FCurrentSortAscending = true;
    } else {
        FCurrentSortAscending = !FCurrentSortAscending;
    }
    if (!FCurrentSortAscending) std::reverse(FObjGenericDataList.begin(), FObjGenericDataList.end());
    FRows->Reload();
    return true;
}

// Makes a new record of the type's view class with its id set; nothing is looked up in the loaded
// list. FMade takes ownership, so the caller must not delete the result, and each call makes
// another record.
TDBObject* TViewModelGenericEntitySearch::GetObjectById(qint64 aId, TEntityType aEntityType) {
    const int type = int(aEntityType);
    // The type is the index into kViewOfType, so anything outside 0 to 8 has to stop here.
    if (type < 0 || type >= int(std::size(kViewOfType))) return nullptr;
    const TClassMeta* meta = nullptr;
    for (const TClassMeta* m : {&TMemberView::StaticMeta, &TEnterprView::StaticMeta, &TProspecView::StaticMeta,
                                &TSupplieView::StaticMeta, &TSaleManView::StaticMeta, &TTrainerView::StaticMeta,
                                &TNutrioView::StaticMeta, &TManagerView::StaticMeta, &TStaffView::StaticMeta})
        if (m->ClassName() == QLatin1String(kViewOfType[type])) meta = m;
    if (!meta) return nullptr;
    std::unique_ptr<TDBObject> record = meta->Create();
    SetDBObjectId(*record, aId);
    return FMade.Adopt(std::move(record));
}

TDBObject* TViewModelGenericEntitySearch::CreateNewObject() {
    // Id 0 goes into the new record; without a configured kind there is none to make and the
    // result is null.
    return FObjTable ? GetObjectById(0, FObjTable->EntityTypeId) : nullptr;
}

// Holds the shown load so that record pointers already handed out survive the next GetAll, which
// replaces FLoad. The search keeps a load from being stored twice.
void TViewModelGenericEntitySearch::PinShown() {
    if (FLoad && std::find(FKept.begin(), FKept.end(), FLoad) == FKept.end()) FKept.push_back(FLoad);
}

void TViewModelGenericEntitySearch::SetClub(const TDBObject* aClub) {
    // Null keeps the current club instead of going back to all clubs.
    if (!aClub) return;
    FClubId = DBObjectId(aClub);
    // The cast only suits TextOf's parameter type; the club is read, not changed.
    FClubName = TextOf(const_cast<TDBObject*>(aClub), "Name");
    emit ClubChanged();
}

// The link's target is the record id for every kind, while the visible code differs: a trainer
// with id 42 shows "PRF42", types 0 and 1 show their CustomCod.
QString TViewModelGenericEntitySearch::CodeOf(TDBObject* aRecord) const {
    const qint64 id = DBObjectId(aRecord);
    const bool customer = FObjTable && (int(FObjTable->EntityTypeId) == 0 || int(FObjTable->EntityTypeId) == 1);
    // CustomCod is text from the record, so it is escaped before it enters the HTML. Passing it in
    // one arg call with the colour keeps a "%1" inside it from being taken as a placeholder.
    if (customer)
        return QStringLiteral("<a href=\"%1\"><font color=\"%2\"><b>%3</b></font></a>")
            .arg(id)
            .arg(FLinkColor, TextOf(aRecord, "CustomCod").toHtmlEscaped());
    // The id is filled in twice, first as the target (%1) and last as the visible number (%4)
    // after the prefix.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\"><b>%3%4</b></font></a>")
        .arg(id)
        .arg(FLinkColor, FObjTable ? FObjTable->Prefix : QString())
        .arg(id);
}

// Serves display only: a record whose Disabled is 1 reads "(Inativo) Ana", while sorting and
// filtering use the bare Name. View classes without that property are never marked.
QString TViewModelGenericEntitySearch::NameOf(TDBObject* aRecord) {
    const QString name = TextOf(aRecord, "Name");
    if (TSysRTTI::FindProperty(aRecord, QStringLiteral("Disabled")) &&
        TSysRTTI::GetPropAttribValue(aRecord, QStringLiteral("Disabled")).toInt() == 1)
        return QStringLiteral("(Inativo) ") + name;
    return name;
}

// A record of no club (a supplier of the company) belongs to every club.
QString TViewModelGenericEntitySearch::ClubNameOf(TDBObject* aRecord) {
    // ClubOf returns null both for a class without ClubId and for a record without a club, so the
    // property is tested first: the former shows nothing, the latter the all-clubs text.
    if (!aRecord || !TSysRTTI::FindProperty(aRecord, QStringLiteral("ClubId"))) return QString();
    TDBObject* club = ClubOf(aRecord);
    return club ? TextOf(club, "Name") : AllClubsText();
}
