#include "Server.Filter.h"
#include "Server.ReadGuard.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.Classes.h"
#include "DB.Schema.Views.h"
#include "Server.Store.h"
#include "SysMisc.h"

#include <QHash>
#include <QStringList>

#include <QMutexLocker>
#include <cmath>
#include <optional>

#include <simdjson.h>

namespace {

constexpr qint64 kMsPerDay = 86400000;
constexpr int kMaxPageSize = 1000;

QString Quote(const QString& aName) { return QLatin1Char('"') + aName + QLatin1Char('"'); }

bool OwnsField(const TClassMeta& aLevel, const QString& aFieldName) {
    const QByteArray name = aFieldName.toLatin1();
    for (int i = 0; i < aLevel.FieldCount; ++i)
        if (qstrcmp(aLevel.Fields[i].Name, name.constData()) == 0) return true;
    return false;
}

const TFieldMeta* OwnField(const TClassMeta& aLevel, const QString& aFieldName) {
    const QByteArray name = aFieldName.toLatin1();
    for (int i = 0; i < aLevel.FieldCount; ++i)
        if (qstrcmp(aLevel.Fields[i].Name, name.constData()) == 0) return &aLevel.Fields[i];
    return nullptr;
}

// A column of the searched class, of a subclass of it, or reached through
// links ("ProdGrpId.ProdGTId.Description"), with the joins it needs. Over a
// list table (TServerStore::TListTable), the columns it holds are read from
// it and the class's tables are joined only for the others.
class TQueryShape {
public:
    struct TColumn {
        QString Expr;
        const TFieldMeta* Field = nullptr;
        bool Outer = false;  // reached through an outer join: may be empty on any row
    };

    explicit TQueryShape(const TClassMeta& aClass, const TServerStore::TListTable* aList = nullptr) : FList(aList) {
        TNode main;
        main.Class = &aClass;
        const QList<const TClassMeta*> chain = TServerStore::Chain(aClass);
        if (FList) {
            FListAlias = NewAlias();
            FRoot = Quote(FList->Table) + QLatin1Char(' ') + FListAlias;
        }
        for (int i = 0; i < chain.size(); ++i) {
            const QString alias = NewAlias();
            main.Levels.insert(chain[i], alias);
            // The list's rows change with these tables: they name its state too.
            FTables << QString::fromLatin1(chain[i]->Table);
            if (i == 0 && !FList) FRoot = TServerStore::Table(*chain[i]) + QLatin1Char(' ') + alias;
            else
                FChainJoins.insert(alias, QStringLiteral(" JOIN %1 %2 ON %2.\"Id\" = %3.\"Id\"")
                                              .arg(TServerStore::Table(*chain[i]), alias,
                                                   FList ? FListAlias : main.Levels.value(chain[0])));
            FMainAliases << alias;
        }
        FNodes << main;
    }

    // Throws EServerReply(501) for a path the class does not have.
    TColumn Column(const QString& aPath) {
        const QStringList parts = aPath.split(QLatin1Char('.'));
        int node = 0;
        QString prefix;
        for (int i = 0; i < parts.size(); ++i) {
            const QString fieldName = QLatin1Char('F') + parts[i];
            const TClassMeta* level = LevelOwning(*FNodes[node].Class, fieldName);
            if (!level) throw EServerReply(501, QStringLiteral("Filtro não disponível no servidor local: %1.").arg(aPath));
            const bool outer = node != 0 || !FNodes[0].Levels.contains(level);
            const TFieldMeta* field = OwnField(*level, fieldName);
            QString expr;
            if (!outer && FList && FList->Holds(QString::fromLatin1(level->Table), parts[i])) {
                expr = FListAlias + QLatin1Char('.') + Quote(parts[i]);
            } else {
                const QString alias = Alias(node, level);
                if (!outer) Use(alias);
                expr = alias + QLatin1Char('.') + Quote(parts[i]);
            }
            if (i + 1 == parts.size()) return {expr, field, outer};
            if (field->Kind != TFieldKind::Link || !field->TargetMeta)
                throw EServerReply(501, QStringLiteral("Filtro não disponível no servidor local: %1.").arg(aPath));
            prefix += (prefix.isEmpty() ? QString() : QStringLiteral(".")) + parts[i];
            node = LinkNode(prefix, expr, *field->TargetMeta);
        }
        throw EServerReply(501, QStringLiteral("Filtro não disponível no servidor local: %1.").arg(aPath));
    }

    bool Has(const QString& aPath) {
        try {
            Column(aPath);
            return true;
        } catch (const EServerReply&) {
            return false;
        }
    }

    // The class's tables, those the conditions look at first (the database
    // joins them in this order, so a row that fails is dropped before the
    // other tables are read), then the outer joins.
    QString From() const {
        QString from = FRoot;
        for (const QString& alias : FUsed) from += FChainJoins.value(alias);
        // Every row of a list table has its rows in all the class's tables.
        if (!FList)
            for (const QString& alias : FMainAliases)
                if (!FUsed.contains(alias)) from += FChainJoins.value(alias);
        return from + FFrom;
    }
    QString Key() const { return (FList ? FListAlias : FMainAliases.first()) + QStringLiteral(".\"Id\""); }
    const QStringList& Tables() const { return FTables; }
    const TServerStore::TListTable* List() const { return FList; }
    // Whether the expression is the list table's name column (its order).
    bool IsListName(const QString& aExpr) const { return FList && aExpr == FListAlias + QStringLiteral(".\"Name\""); }
    // A table of the class joined (inner) for a column read from it.
    void Use(const QString& aAlias) {
        if (FChainJoins.contains(aAlias) || aAlias == FMainAliases.first())
            if (!FUsed.contains(aAlias)) FUsed << aAlias;
    }
    // The columns of the main class's tables that the view's fields take:
    // for each field, the first column of its name, root first; aUsed gets
    // the tables they need joined (none when the list table holds them).
    void ViewColumns(const TClassMeta& aView, QStringList& aExprs, QList<const TFieldMeta*>& aFields, QStringList& aUsed) const {
        const QList<const TClassMeta*> chain = TServerStore::Chain(*FNodes.first().Class);
        aView.ForEachField([&](const TFieldMeta& f) {
            if (f.Kind == TFieldKind::Link || f.Kind == TFieldKind::List || f.IsSecret()) return;
            const QString column = f.ColumnName();
            for (int i = 0; i < chain.size(); ++i)
                for (int k = 0; k < chain[i]->FieldCount; ++k)
                    if (chain[i]->Fields[k].Kind != TFieldKind::List && chain[i]->Fields[k].ColumnName() == column) {
                        if (FList && FList->Holds(QString::fromLatin1(chain[i]->Table), column)) {
                            aExprs << FListAlias + QLatin1Char('.') + Quote(column);
                        } else {
                            aExprs << FMainAliases.at(i) + QLatin1Char('.') + Quote(column);
                            if (!aUsed.contains(FMainAliases.at(i))) aUsed << FMainAliases.at(i);
                        }
                        aFields << &f;
                        return;
                    }
        });
    }

private:
    struct TNode {
        const TClassMeta* Class = nullptr;
        QHash<const TClassMeta*, QString> Levels;
    };

    QString NewAlias() { return QStringLiteral("t%1").arg(FAliasCount++); }

    // The level of the class's chain, or of one of its subclasses, that holds the field.
    static const TClassMeta* LevelOwning(const TClassMeta& aClass, const QString& aFieldName) {
        for (const TClassMeta* level : TServerStore::Chain(aClass))
            if (OwnsField(*level, aFieldName)) return level;
        for (const TClassMeta* c : SchemaEntityClasses())
            if (c != &aClass && c->InheritsFrom(aClass) && OwnsField(*c, aFieldName)) return c;
        return nullptr;
    }

    QString Alias(int aNode, const TClassMeta* aLevel) {
        TNode& n = FNodes[aNode];
        if (const auto it = n.Levels.constFind(aLevel); it != n.Levels.cend()) return it.value();
        const QString root = aNode == 0 && FList ? FListAlias : n.Levels.value(&n.Class->RootMeta());
        const QString alias = NewAlias();
        FFrom += QStringLiteral(" LEFT JOIN %1 %2 ON %2.\"Id\" = %3.\"Id\"").arg(TServerStore::Table(*aLevel), alias, root);
        FTables << QString::fromLatin1(aLevel->Table);
        FNodes[aNode].Levels.insert(aLevel, alias);
        return alias;
    }

    int LinkNode(const QString& aPath, const QString& aLinkColumn, const TClassMeta& aTarget) {
        if (const auto it = FNodeByPath.constFind(aPath); it != FNodeByPath.cend()) return it.value();
        TNode n;
        n.Class = &aTarget;
        const QString alias = NewAlias();
        const TClassMeta& root = aTarget.RootMeta();
        FFrom += QStringLiteral(" LEFT JOIN %1 %2 ON %2.\"Id\" = %3").arg(TServerStore::Table(root), alias, aLinkColumn);
        FTables << QString::fromLatin1(root.Table);
        n.Levels.insert(&root, alias);
        FNodes << n;
        FNodeByPath.insert(aPath, int(FNodes.size() - 1));
        return int(FNodes.size() - 1);
    }

    const TServerStore::TListTable* FList = nullptr;
    QString FListAlias;
    QString FRoot;
    QStringList FTables;                  // every table joined
    QHash<QString, QString> FChainJoins;  // by alias
    QStringList FUsed;                    // the class's tables the conditions use, in that order
    QString FFrom;                        // the outer joins
    QStringList FMainAliases;
    QList<TNode> FNodes;
    QHash<QString, int> FNodeByPath;
    int FAliasCount = 0;
};

// ---------------------------------------------------------------- what a class is searched by

struct TSearchRules {
    const char* Class;                       // the rules hold for this class and its subclasses
    QList<QStringList> SearchColumns;        // by ordinal of the search-column enumeration
    QStringList TextColumns;                 // without a search column
    QStringList SortColumns;                 // by ordinal of the sort enumeration
    QString DefaultSort;                     // an empty sort list
};

const QList<TSearchRules>& Rules() {
    static const QList<TSearchRules> rules = [] {
        QList<TSearchRules> r;
        // TSearchColumnForCustom / TSortTypeForEntity
        r << TSearchRules{"TCustom",
                          {{"CustomCod", "Name"}, {"CustomCod"}, {"Name"}, {"CellPhone", "Phone", "Phone2"}, {"Email"},
                           {"TaxPayerNumber"}, {"IBAN"}, {"MandateIdentification"}, {"BICSWIFT"}},
                          {"CustomCod", "Name"},
                          {"CustomCod", "Name", "Id"},
                          "Name"};
        // TSearchColumnForProspec / TSortTypeForProspec
        r << TSearchRules{"TProspec",
                          {{"Id", "Name", "CellPhone", "Phone", "Email"}, {"Name"}, {"CellPhone", "Phone", "Phone2"}, {"Email"}, {"Id"}},
                          {"Id", "Name", "CellPhone", "Phone", "Email"},
                          {"Id", "Name", "HotLeadId", "LastActivity", "NextAction", "SalemanId", "StatusRIdS", "StatusRIdC"},
                          "Name"};
        // TSortTypeForProduct; the text is found in the code, the description or the sub-family
        r << TSearchRules{"TProduct",
                          {},
                          {"ProductCode", "Description", "ProdGrpId.Description"},
                          {"ProductCode", "Description", "ProdGrpId.ProdGTId.Description", "ProdGrpId.Description"},
                          "Description"};
        // TSortTypeForTaskX; the text is found in the party the task is about
        r << TSearchRules{"TTaskX",
                          {},
                          {"EntityIdRB.Name", "EntityIdRB.CustomCod"},
                          {"EntityIdRB.CustomCod", "EntityIdRB.Name", "EntityIdAT.Name", "Deadline", "RecVersion"},
                          "Deadline"};
        return r;
    }();
    return rules;
}

const TSearchRules* RulesOf(const TClassMeta& aClass) {
    for (const TSearchRules& r : Rules())
        if (aClass.InheritsFrom(QLatin1String(r.Class))) return &r;
    return nullptr;
}

// The searched class: the entity of a list's rows ("TMemberView" searches "TMember").
const TClassMeta* SearchedClass(const TRestRoute& aPage) {
    QString content = QString::fromLatin1(aPage.Result.ContentClass).section(QLatin1Char('.'), -1);
    if (content.isEmpty()) {
        const TRestRoute* get = FindRestRoute(aPage.ServerClass, "Get");
        if (get) content = QString::fromLatin1(get->Result.ContentClass).section(QLatin1Char('.'), -1);
    }
    if (const TClassMeta* c = TServerStore::FindEntityClass(content)) return c;
    if (content.endsWith(QLatin1String("View"))) return TServerStore::FindEntityClass(content.chopped(4));
    return nullptr;
}

const TClassMeta* ViewClass(const TRestRoute& aPage) {
    const QString content = QString::fromLatin1(aPage.Result.ContentClass).section(QLatin1Char('.'), -1);
    for (const TClassMeta* v : SchemaViewClasses())
        if (v->ClassName() == content) return v;
    return nullptr;
}

// The page route of a count ("GetCountAllByGenericFilter_V2" pages with "GetAllByGenericFilter_V2").
const TRestRoute* PageRoute(const TRestRoute& aRoute) {
    const QByteArray m = aRoute.Method;
    if (!m.startsWith("GetCount")) return &aRoute;
    const QByteArray page = "Get" + m.mid(8);
    return FindRestRoute(aRoute.ServerClass, std::string_view(page.constData(), size_t(page.size())));
}

QList<qint64> IdsOf(const QByteArray& aJson, const QString& aName) {
    QList<qint64> out;
    simdjson::dom::parser parser;
    simdjson::dom::element e;
    const simdjson::padded_string padded(aJson.constData(), size_t(aJson.size()));
    simdjson::dom::array items;
    if (parser.parse(padded).get(e) != simdjson::SUCCESS || (!e.is_null() && e.get_array().get(items) != simdjson::SUCCESS))
        throw BadRequest(QStringLiteral("Valor inválido para o parâmetro %1.").arg(aName));
    if (e.is_null()) return out;
    for (simdjson::dom::element item : items) {
        int64_t id;
        if (item["FId"].get_int64().get(id) != simdjson::SUCCESS)
            throw BadRequest(QStringLiteral("Valor inválido para o parâmetro %1.").arg(aName));
        out << id;
    }
    return out;
}

struct TSortKey {
    int For = 0;
    int Direction = 0;
};

QList<TSortKey> SortKeysOf(const QByteArray& aJson) {
    QList<TSortKey> out;
    simdjson::dom::parser parser;
    simdjson::dom::element e;
    const simdjson::padded_string padded(aJson.constData(), size_t(aJson.size()));
    simdjson::dom::array items;
    if (parser.parse(padded).get(e) != simdjson::SUCCESS) throw BadRequest(QStringLiteral("Lista de ordenação inválida."));
    if (e.is_null()) return out;
    if (e.get_array().get(items) != simdjson::SUCCESS) throw BadRequest(QStringLiteral("Lista de ordenação inválida."));
    for (simdjson::dom::element item : items) {
        int64_t f = 0, d = 0;
        if (item["FSortTypeFor"].get_int64().get(f) != simdjson::SUCCESS) throw BadRequest(QStringLiteral("Lista de ordenação inválida."));
        if (item["FSortTypeDirection"].get_int64().get(d) != simdjson::SUCCESS) d = 0;
        out << TSortKey{int(f), int(d)};
    }
    return out;
}

// The search's text, and the ordinal of the column it is matched against.
bool IsSearchTextInput(const TRestRouteValue& aParam) {
    return aParam.Kind == TRestKind::String && std::string_view(aParam.Name).ends_with("Filter");
}
bool IsSearchColumnInput(const TRestRouteValue& aParam) { return std::string_view(aParam.Name).starts_with("aSearchColumnFor"); }

// The columns a search's text is matched against (aSearchColumn < 0: the
// class's usual ones); empty for an ordinal the class has no column for.
QStringList TextColumnsOf(const TSearchRules* aRules, TQueryShape* aShape, int aSearchColumn) {
    if (aRules && aSearchColumn >= 0) return aSearchColumn < aRules->SearchColumns.size() ? aRules->SearchColumns.at(aSearchColumn) : QStringList();
    if (aRules) return aRules->TextColumns;
    if (!aShape) return {QStringLiteral("Name"), QStringLiteral("Description")};
    return {aShape->Has(QStringLiteral("Name")) ? QStringLiteral("Name") : QStringLiteral("Description")};
}

// Inputs named otherwise than the column they filter.
QString ColumnOfInput(const QString& aName) {
    static const QHash<QString, QString> aliases{
        {QStringLiteral("aStageId"), QStringLiteral("ProspectStageId")},
        {QStringLiteral("aTaskStatusXId"), QStringLiteral("TaskStatusId")},
        {QStringLiteral("aCompanyId"), QStringLiteral("ClubId.CompanyId")},
    };
    if (const auto it = aliases.constFind(aName); it != aliases.cend()) return it.value();
    return aName.mid(1);
}

struct TSearch {
    QString Where;
    QVariantList Values;
    struct TOrder {
        QString Expr;
        bool Desc = false;
        bool NotNull = false;  // a column of the class's own tables that is never empty
    };
    QList<TOrder> Order;
    int PageSize = -1;
    qint64 PageIndex = 0;
    // The rows are found from the keys a full-text index gives, not by walking an order.
    bool ByKey = false;

    QString OrderBy() const {
        QStringList terms;
        for (const TOrder& o : Order) terms << o.Expr + (o.Desc ? QStringLiteral(" DESC") : QString());
        return QStringLiteral(" ORDER BY ") + terms.join(QLatin1String(", "));
    }
    bool OrderHasNoNulls() const {
        for (const TOrder& o : Order)
            if (!o.NotNull) return false;
        return true;
    }
};

void AddCondition(TSearch& s, const QString& aCondition) {
    s.Where += (s.Where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + aCondition;
}

// ---------------------------------------------------------------- contains-searches

// The trigram index of a column of the searched class's own tables; null when none.
const char* TextIndexOf(const TQueryShape::TColumn& aColumn) {
    if (aColumn.Outer || !aColumn.Field) return nullptr;
    for (const TServerStore::TTextIndex& ix : TServerStore::TextIndexes())
        if (aColumn.Field->ColumnName() == QLatin1String(ix.Column)) {
            const TClassMeta* owner = TServerStore::FindEntityClass(QString(QLatin1Char('T') + QString::fromLatin1(ix.Table)));
            if (owner && OwnField(*owner, aColumn.Field->FieldName()) == aColumn.Field) return ix.Index;
        }
    return nullptr;
}

// The text as one phrase of the index's query language, without the
// accents the index drops.
QString IndexPhrase(const QString& aText) {
    QString t = TSysMisc::RemoveAccent(aText);
    return QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Whether few rows hold the text, so that the search starts from them
// rather than walk the names in order: a page then reads about (rows /
// matches) names per row it shows, against the matches sorted whole the
// other way, so "few" is up to the square root of ten times the rows.
// Counted once per text and state of the table.
bool FewRowsHold(TServerStore& aStore, const char* aIndex, const QString& aText) {
    static QMutex mutex;
    static QHash<QString, QPair<qint64, bool>> known;
    const QString table = QString::fromLatin1(aIndex).section(QLatin1Char('_'), 1, 1);
    const qint64 generation = aStore.Generation({table});
    const QString key = QString::fromLatin1(aIndex) + QChar(0x1F) + aText;
    {
        QMutexLocker lock(&mutex);
        if (const auto it = known.constFind(key); it != known.cend() && it->first == generation) return it->second;
    }
    qint64 rows = 0;
    {
        // The keys run on from 1: the largest is about the number of rows, read at once.
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT max(\"Id\") FROM \"%1\"").arg(table));
        rows = q.Next() ? q.Int(0) : 0;
    }
    const qint64 few = qMax<qint64>(64, qint64(std::sqrt(10.0 * double(rows))));
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM \"%1\" WHERE \"%1\" MATCH ? LIMIT %2)")
                                       .arg(QLatin1String(aIndex))
                                       .arg(few + 1),
                           {IndexPhrase(aText)});
    const bool isFew = q.Next() && q.Int(0) <= few;
    QMutexLocker lock(&mutex);
    if (known.size() > 1000) known.clear();
    known.insert(key, {generation, isFew});
    return isFew;
}

// The condition that a column holds the text, case folded. A column with a
// trigram index and a text of three characters or more: where few rows hold
// it, the rows the index finds (checked); where many do, the check alone on
// the column (the page walks the names' index and reads no row it drops).
// Where few codes hold it, the customer code's check is the index's alone,
// so that it needs only the key and the row of a dropped entry is never read.
// aByKey: whether the rows are those of the index (false: the check alone).
QString HoldsText(TServerStore* aStore, TQueryShape& aShape, const TQueryShape::TColumn& aColumn, const QString& aText,
                  QVariantList& aValues, bool& aByKey) {
    const char* index = aStore && aText.size() >= 3 ? TextIndexOf(aColumn) : nullptr;
    const QString inIndex = QStringLiteral("%1 IN (SELECT rowid FROM \"%2\" WHERE \"%2\" MATCH ?)").arg(aShape.Key(), QLatin1String(index));
    aByKey = false;
    if (index && FewRowsHold(*aStore, index, aText)) {
        aByKey = true;
        if (QLatin1String(index) == QLatin1String("Fts_Custom_CustomCod")) {
            aValues << IndexPhrase(aText);
            return inIndex;
        }
        aValues << IndexPhrase(aText) << aText;
        return QStringLiteral("(%1 AND vcontains(%2, ?))").arg(inIndex, aColumn.Expr);
    }
    aValues << aText;
    return QStringLiteral("vcontains(%1, ?)").arg(aColumn.Expr);
}

TSearch BuildSearch(TQueryShape& aShape, const TClassMeta& aClass, const TRestRoute& aRoute, const QList<TArg>& aArgs,
                    TServerStore* aStore, const QList<qint64>& aDeniedClubs) {
    TSearch s;
    const TSearchRules* rules = RulesOf(aClass);
    QString text;
    int searchColumn = -1;
    int dateKind = 0;
    TDateTime start, end;
    bool haveStart = false, haveEnd = false;
    QList<TSortKey> sortKeys;
    for (int i = 0; i < int(aRoute.ParamCount) && i < aArgs.size(); ++i) {
        const QString name = QString::fromLatin1(aRoute.Params[i].Name);
        const TArg& a = aArgs.at(i);
        if (IsSearchTextInput(aRoute.Params[i])) {
            text = a.Text.trimmed();
        } else if (IsSearchColumnInput(aRoute.Params[i])) {
            searchColumn = a.Null ? -1 : int(a.Int);
        } else if (name == QLatin1String("aNumberOfRecords")) {
            s.PageSize = int(qBound(qint64(1), a.Int, qint64(kMaxPageSize)));
        } else if (name == QLatin1String("aPageIndex")) {
            s.PageIndex = qMax(qint64(0), a.Int);
        } else if (name == QLatin1String("aSortByList")) {
            sortKeys = SortKeysOf(a.Json);
        } else if (name == QLatin1String("aIncludeDisabled") || name == QLatin1String("aDisabled")) {
            if (!a.Bool) AddCondition(s, aShape.Column(QStringLiteral("Disabled")).Expr + QStringLiteral(" = 0"));
        } else if (name == QLatin1String("aEnabled") && a.Kind == TRestKind::Int32) {
            const QString col = aShape.Column(QStringLiteral("Enabled")).Expr;
            if (!a.Null && a.Int == 1) AddCondition(s, col + QStringLiteral(" <> 0"));
            else if (!a.Null && a.Int == 0) AddCondition(s, col + QStringLiteral(" = 0"));
        } else if (name == QLatin1String("aProspectDate")) {
            dateKind = a.Null ? 0 : int(a.Int);
        } else if (name == QLatin1String("aStartDate")) {
            start = a.Dt;
            haveStart = !a.Null && !a.Dt.IsZero();
        } else if (name == QLatin1String("aEndDate")) {
            end = a.Dt;
            haveEnd = !a.Null && !a.Dt.IsZero();
        } else if (name == QLatin1String("aShowValidContacts")) {
            if (a.Bool)
                AddCondition(s, QStringLiteral("(coalesce(%1, '') <> '' OR coalesce(%2, '') <> '')")
                                    .arg(aShape.Column(QStringLiteral("Email")).Expr, aShape.Column(QStringLiteral("CellPhone")).Expr));
        } else if (a.Kind == TRestKind::JSON && name.endsWith(QLatin1String("IdList"))) {
            const QList<qint64> ids = IdsOf(a.Json, name);
            if (ids.isEmpty()) continue;
            const QString col = aShape.Column(name.mid(1).chopped(4)).Expr;
            QStringList marks;
            for (qint64 id : ids) {
                marks << QStringLiteral("?");
                s.Values << id;
            }
            AddCondition(s, col + QStringLiteral(" IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'));
        } else if (a.Kind == TRestKind::Int32 || a.Kind == TRestKind::Int64) {
            if (a.Null) continue;
            const TQueryShape::TColumn col = aShape.Column(ColumnOfInput(name));
            const bool link = col.Field && col.Field->Kind == TFieldKind::Link;
            // An id <= 0 or a negative ordinal asks for all: every club
            // but those the caller may not work on.
            if (link ? a.Int <= 0 : a.Int < 0) {
                if (name == QLatin1String("aClubId") && !aDeniedClubs.isEmpty()) {
                    QStringList marks;
                    for (qint64 club : aDeniedClubs) {
                        marks << QStringLiteral("?");
                        s.Values << club;
                    }
                    AddCondition(s, QStringLiteral("(%1 IS NULL OR %1 NOT IN (%2))").arg(col.Expr, marks.join(QLatin1Char(','))));
                }
                continue;
            }
            if (name == QLatin1String("aClubId"))
                AddCondition(s, QStringLiteral("(%1 = ? OR %1 IS NULL)").arg(col.Expr));
            else
                AddCondition(s, col.Expr + QStringLiteral(" = ?"));
            s.Values << a.Int;
        } else {
            throw EServerReply(501, QStringLiteral("Filtro não disponível no servidor local: %1.").arg(name));
        }
    }

    if (!text.isEmpty()) {
        const QStringList columns = TextColumnsOf(rules, &aShape, searchColumn);
        if (columns.isEmpty()) throw BadRequest(QStringLiteral("Coluna de pesquisa desconhecida: %1.").arg(searchColumn));
        // A column the caller may not read is no filter of its (it would tell its values).
        if (aStore)
            for (const QString& c : std::as_const(columns))
                if (!ServerReadGuard::ColumnReadable(*aStore, aClass, c))
                    throw EServerReply(403, QStringLiteral("Acesso negado: o seu perfil não pode pesquisar por este campo."));
        QStringList any;
        // Found by key when every column's rows come from an index (one checked alone means a walk).
        s.ByKey = !columns.isEmpty();
        for (const QString& c : columns) {
            bool byKey = false;
            any << HoldsText(aStore, aShape, aShape.Column(c), text, s.Values, byKey);
            s.ByKey = s.ByKey && byKey;
        }
        AddCondition(s, QLatin1Char('(') + any.join(QLatin1String(" OR ")) + QLatin1Char(')'));
    }

    if (dateKind > 0) {
        static const char* const dateColumns[] = {"", "EntityCreatedDate", "NextAction", "NextAction", "LastActivity"};
        if (dateKind > 4) throw BadRequest(QStringLiteral("Filtro de data desconhecido: %1.").arg(dateKind));
        const QString col = aShape.Column(QString::fromLatin1(dateColumns[dateKind])).Expr;
        if (dateKind == 3) {
            AddCondition(s, col + QStringLiteral(" IS NULL"));
        } else {
            if (haveStart) {
                AddCondition(s, col + QStringLiteral(" >= ?"));
                s.Values << start.Ms();
            }
            if (haveEnd) {
                // A date alone takes in its whole day.
                const qint64 until = end.Ms() % kMsPerDay == 0 ? end.Ms() + kMsPerDay - 1 : end.Ms();
                AddCondition(s, col + QStringLiteral(" <= ?"));
                s.Values << until;
            }
        }
    }

    auto orderOn = [&](const QString& aPath, bool aDesc) {
        const TQueryShape::TColumn c = aShape.Column(aPath);
        s.Order << TSearch::TOrder{c.Expr, aDesc, !c.Outer && c.Field && c.Field->IsRequired() && !c.Field->IsNullable()};
    };
    if (rules) {
        for (const TSortKey& k : sortKeys) {
            if (k.For < 0 || k.For >= rules->SortColumns.size())
                throw BadRequest(QStringLiteral("Ordenação desconhecida: %1.").arg(k.For));
            orderOn(rules->SortColumns.at(k.For), k.Direction == 1);
        }
        if (s.Order.isEmpty()) orderOn(rules->DefaultSort, false);
    }
    s.Order << TSearch::TOrder{aShape.Key(), false, true};
    return s;
}

// View records from the rows of a query whose columns from First on are
// those TQueryShape::ViewColumns named.
struct TViewRows {
    TViewRows(TServerStore& aStore, const TClassMeta& aView, const TClassMeta& aEntity, TQueryShape& aShape)
        : Store(aStore), View(aView) {
        // The same for every search of the class: worked out once per worker.
        struct TKnown {
            QStringList Exprs;
            QList<const TFieldMeta*> Fields;
            QStringList Used;
        };
        using TKey = std::pair<std::pair<const TClassMeta*, const TClassMeta*>, const void*>;
        thread_local QHash<TKey, TKnown> known;
        const TKey key{{&aView, &aEntity}, aShape.List()};
        auto it = known.constFind(key);
        if (it == known.cend()) {
            TKnown k;
            aShape.ViewColumns(aView, k.Exprs, k.Fields, k.Used);
            it = known.insert(key, k);
        }
        Exprs = it->Exprs;
        Fields = it->Fields;
        for (const QString& alias : it->Used) aShape.Use(alias);
        // A person's club comes with its name, as the lists show it: the key
        // with the row, the name from the few clubs there are (a join would
        // read the club's row again for every row of the page).
        if (aView.InheritsFrom(QLatin1String("TEntityView")) && aShape.Has(QStringLiteral("ClubId"))) {
            const TQueryShape::TColumn club = aShape.Column(QStringLiteral("ClubId"));
            if (club.Field && club.Field->TargetMeta && club.Field->TargetMeta->FindField(QLatin1String("FName"))) {
                Exprs << club.Expr;
                ClubTable = TServerStore::Table(club.Field->TargetMeta->RootMeta());
                WithClub = true;
            }
        }
    }
    TDBObject* Read(const TServerStore::TQuery& q, int aFirst, TObjectArena& aArena) const {
        TDBObject* row = aArena.Adopt(View.Create());
        for (int i = 0; i < Fields.size(); ++i) TServerStore::SetScalar(*Fields[i], row, q.Value(aFirst + i));
        if (WithClub) {
            const int at = aFirst + int(Fields.size());
            if (!q.IsNull(at)) {
                auto club = std::make_unique<TClubView>();
                club->SetId(q.Int(at));
                club->SetName(ClubName(q.Int(at)));
                static_cast<TEntityView*>(row)->ClubIdLink().Own(std::move(club));
            }
        }
        return row;
    }
    QString ClubName(qint64 aId) const {
        if (const auto it = ClubNames.constFind(aId); it != ClubNames.cend()) return it.value();
        TServerStore::TQuery q(Store, QStringLiteral("SELECT \"Name\" FROM %1 WHERE \"Id\" = ?").arg(ClubTable), {aId});
        const QString name = q.Next() ? q.Value(0).toString() : QString();
        ClubNames.insert(aId, name);
        return name;
    }
    TServerStore& Store;
    QString ClubTable;
    mutable QHash<qint64, QString> ClubNames;
    const TClassMeta& View;
    QStringList Exprs;
    QList<const TFieldMeta*> Fields;
    bool WithClub = false;
};

}  // namespace

bool IsGenericFilterRoute(const TRestRoute& aRoute) {
    const QByteArray m = aRoute.Method;
    if (!m.contains("ByGenericFilter")) return false;
    if (m.startsWith("GetCount")) {
        const TRestRoute* page = PageRoute(aRoute);
        return page && page != &aRoute && aRoute.Result.Kind == TRestKind::Int32 && SearchedClass(*page);
    }
    return m.startsWith("GetAll") && aRoute.Result.Kind == TRestKind::JSON && SearchedClass(aRoute);
}

TGenericSearchText GenericSearchTextOf(const TRestRoute& aRoute) {
    TGenericSearchText t;
    if (!IsGenericFilterRoute(aRoute)) return t;
    t.Class = SearchedClass(*PageRoute(aRoute));
    for (int i = 0; i < int(aRoute.ParamCount); ++i) {
        if (IsSearchTextInput(aRoute.Params[i])) t.TextParam = i;
        else if (IsSearchColumnInput(aRoute.Params[i])) t.ColumnParam = i;
    }
    return t;
}

QStringList GenericSearchColumns(const TRestRoute& aRoute, int aSearchColumn) {
    const TGenericSearchText t = GenericSearchTextOf(aRoute);
    return t.Class ? TextColumnsOf(RulesOf(*t.Class), nullptr, aSearchColumn) : QStringList();
}

namespace {

// Rows from the one that sorts where the anchor's values are: each sort
// column equal so far and the next one past, or all equal.
QString FromAnchor(const TSearch& s, const QVariantList& aAnchor, QVariantList& aValues) {
    // All one way: one row value, which the database seeks to in an index
    // of those columns. Compared column by column, it would seek by the
    // first only and read every row that shares its value (a common name)
    // before the anchor's key.
    bool oneWay = true;
    for (const TSearch::TOrder& o : s.Order) oneWay = oneWay && o.Desc == s.Order.first().Desc;
    if (oneWay && s.Order.size() > 1) {
        QStringList columns, marks;
        for (int i = 0; i < s.Order.size(); ++i) {
            columns << s.Order[i].Expr;
            marks << QStringLiteral("?");
            aValues << aAnchor[i];
        }
        aValues << aAnchor[0];
        const bool desc = s.Order.first().Desc;
        return QStringLiteral("(%1) %2 (%3) AND %4 %2 ?")
            .arg(columns.join(QLatin1String(", ")), desc ? QStringLiteral("<=") : QStringLiteral(">="), marks.join(QLatin1String(", ")),
                 s.Order.first().Expr);
    }
    QStringList any;
    for (int i = 0; i <= s.Order.size(); ++i) {
        QStringList all;
        for (int j = 0; j < i && j < s.Order.size(); ++j) {
            all << s.Order[j].Expr + QStringLiteral(" = ?");
            aValues << aAnchor[j];
        }
        if (i < s.Order.size()) {
            all << s.Order[i].Expr + (s.Order[i].Desc ? QStringLiteral(" < ?") : QStringLiteral(" > ?"));
            aValues << aAnchor[i];
        }
        any << QLatin1Char('(') + all.join(QLatin1String(" AND ")) + QLatin1Char(')');
    }
    // The first column's bound alone lets the database seek in its index.
    aValues << aAnchor[0];
    return QStringLiteral("(%1) AND %2 %3 ?")
        .arg(any.join(QLatin1String(" OR ")), s.Order[0].Expr, s.Order[0].Desc ? QStringLiteral("<=") : QStringLiteral(">="));
}

}  // namespace

TPageAnchors::TFound TPageAnchors::Find(const QString& aSearch, qint64 aPosition, qint64 aGeneration) {
    QMutexLocker lock(&FMutex);
    auto it = FSearches.find(aSearch);
    if (it == FSearches.end() || it->Generation != aGeneration) return {};
    it->Used = ++FUse;
    TFound found;
    found.Total = it->Total;
    auto at = it->Anchors.upperBound(aPosition);
    if (at != it->Anchors.begin()) {
        --at;
        found.Position = at.key();
        found.Values = at.value();
    }
    return found;
}

// The anchors of a search for the generation (those of another one are
// dropped; a search not used for long goes). Called with the mutex held.
TPageAnchors::TSearchAnchors* TPageAnchors::Entry(const QString& aSearch, qint64 aGeneration) {
    constexpr int kSearches = 64;
    TSearchAnchors& s = FSearches[aSearch];
    // An older snapshot's findings never replace a newer one's.
    if (aGeneration < s.Generation) return nullptr;
    if (s.Generation != aGeneration) s = TSearchAnchors{aGeneration, 0, {}, -1};
    s.Used = ++FUse;
    if (FSearches.size() > kSearches) {
        auto oldest = FSearches.begin();
        for (auto i = FSearches.begin(); i != FSearches.end(); ++i)
            if (i->Used < oldest->Used) oldest = i;
        if (oldest.key() != aSearch) FSearches.erase(oldest);
    }
    return &FSearches[aSearch];
}

void TPageAnchors::Keep(const QString& aSearch, qint64 aGeneration, qint64 aPosition, const QVariantList& aValues) {
    constexpr int kAnchorsPerSearch = 100000;
    QMutexLocker lock(&FMutex);
    if (TSearchAnchors* s = Entry(aSearch, aGeneration); s && s->Anchors.size() < kAnchorsPerSearch) s->Anchors.insert(aPosition, aValues);
}

void TPageAnchors::Clear() {
    QMutexLocker lock(&FMutex);
    FSearches.clear();
}

void TPageAnchors::KeepTotal(const QString& aSearch, qint64 aGeneration, qint64 aTotal) {
    QMutexLocker lock(&FMutex);
    if (TSearchAnchors* s = Entry(aSearch, aGeneration)) s->Total = aTotal;
}

QByteArray GenericFilterAnswer(TServerStore& aStore, const TRestRoute& aRoute, const QList<TArg>& aArgs, TPageAnchors* aAnchors,
                               const QList<qint64>& aDeniedClubs) {
    const TRestRoute* page = PageRoute(aRoute);
    const TClassMeta* cls = page ? SearchedClass(*page) : nullptr;
    if (!cls) throw EServerReply(501, QStringLiteral("Pesquisa não disponível no servidor local."));
    // A class with a list table is searched there when its rows are walked
    // in name order (a page is then a few neighbouring rows of one table);
    // in another order, or from the few keys a full-text index gives, its
    // own tables serve better (the list is clustered by name alone).
    std::optional<TQueryShape> listed;
    TSearch s;
    if (const TServerStore::TListTable* list = TServerStore::ListTableOf(*cls)) {
        listed.emplace(*cls, list);
        s = BuildSearch(*listed, *cls, aRoute, aArgs, &aStore, aDeniedClubs);
        if (s.ByKey || s.Order.isEmpty() || !listed->IsListName(s.Order.first().Expr)) listed.reset();
    }
    std::optional<TQueryShape> plain;
    if (!listed) {
        plain.emplace(*cls);
        s = BuildSearch(*plain, *cls, aRoute, aArgs, &aStore, aDeniedClubs);
    }
    TQueryShape& shape = listed ? *listed : *plain;
    if (page != &aRoute) {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT COUNT(*) FROM ") + shape.From() + s.Where, s.Values);
        return QByteArray::number(q.Next() ? q.Int(0) : 0);
    }

    // The page in SQL. Where an earlier page of the same search showed where
    // a row at or before this page's first sits, the query seeks there
    // instead of counting rows from the top, so a page costs the same deep
    // in a big table as at its start.
    const TClassMeta* view = ViewClass(*page);
    const bool paged = s.PageSize > 0;
    const qint64 position = paged ? s.PageIndex * s.PageSize : 0;
    const bool anchored = paged && aAnchors && s.OrderHasNoNulls();
    // The rows a search finds are the caller's (its denied clubs out): its anchors too.
    const QString search = aStore.ReadScopeKey() + QChar(0x1F) + shape.From() + s.Where + s.OrderBy() + QChar(0x1F) +
                           [&] {
                               QStringList v;
                               for (const QVariant& x : s.Values) v << x.toString();
                               return v.join(QChar(0x1F));
                           }();
    const qint64 generation = anchored ? aStore.Generation(shape.Tables()) : 0;
    const TPageAnchors::TFound anchor = anchored ? aAnchors->Find(search, position, generation) : TPageAnchors::TFound{};

    QStringList select{shape.Key()};
    for (const TSearch::TOrder& o : s.Order) select << o.Expr;
    std::optional<TViewRows> viewRows;
    if (view) {
        viewRows.emplace(aStore, *view, *cls, shape);
        select << viewRows->Exprs;
    }
    QString sql = QStringLiteral("SELECT ") + select.join(QLatin1String(", ")) + QStringLiteral(" FROM ") + shape.From() + s.Where;
    QVariantList values = s.Values;
    if (!anchor.Values.isEmpty())
        sql += (s.Where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + FromAnchor(s, anchor.Values, values);
    sql += s.OrderBy();
    if (paged) {
        // One row more than the page: where the next page starts.
        sql += QStringLiteral(" LIMIT ? OFFSET ?");
        values << s.PageSize + 1 << position - anchor.Position;
    }

    TObjectArena arena;
    QList<TDBObject*> rows;
    QList<qint64> keys;
    // A page past the end costs nothing once the end is known.
    if (anchor.Total >= 0 && position >= anchor.Total) return JsonOfList(rows);
    const int orderColumns = int(s.Order.size());
    qint64 n = 0;
    bool more = false;
    {
        TServerStore::TQuery q(aStore, sql, values);
        auto sortValues = [&] {
            QVariantList v;
            for (int i = 0; i < orderColumns; ++i) v << q.Value(1 + i);
            return v;
        };
        for (; q.Next(); ++n) {
            if (anchored && (n == 0 || n == s.PageSize)) aAnchors->Keep(search, generation, position + n, sortValues());
            if (paged && n == s.PageSize) {
                more = true;
                break;
            }
            if (viewRows) rows << viewRows->Read(q, 1 + orderColumns, arena);
            else keys << q.Int(0);
        }
    }
    // The end is reached: there are position + n rows (or fewer, when none was found past an anchor).
    if (anchored && !more) aAnchors->KeepTotal(search, generation, position + n);
    for (qint64 k : std::as_const(keys))
        if (TDBObject* o = aStore.Load(*cls, k, arena)) rows << o;
    return JsonOfList(rows);
}

QString KeyCondition(const TClassMeta& aClass, const QString& aColumnPath, const QString& aTest) {
    TQueryShape shape(aClass);
    if (!shape.Has(aColumnPath)) return {};
    const QString column = shape.Column(aColumnPath).Expr;
    QString test = aTest.contains(QLatin1String("%c")) ? aTest : QStringLiteral("%c ") + aTest;
    test.replace(QLatin1String("%c"), column);
    return QStringLiteral("\"Id\" IN (SELECT %1 FROM %2 WHERE %3)").arg(shape.Key(), shape.From(), test);
}

const TClassMeta* ViewOfRoute(const TRestRoute& aRoute) {
    if (aRoute.Result.Kind != TRestKind::JSON || !aRoute.Result.List) return nullptr;
    const QString content = QString::fromLatin1(aRoute.Result.ContentClass).section(QLatin1Char('.'), -1);
    for (const TClassMeta* v : SchemaViewClasses())
        if (v->ClassName() == content) return v;
    return nullptr;
}

const TClassMeta* EntityOfView(const TClassMeta& aView) {
    const QString name = aView.ClassName();
    return name.endsWith(QLatin1String("View")) ? TServerStore::FindEntityClass(name.chopped(4)) : nullptr;
}

QByteArray ViewListAnswer(TServerStore& aStore, const TClassMeta& aView, const TClassMeta& aEntity, const QString& aWhere,
                          const QVariantList& aValues) {
    TQueryShape plain(aEntity);
    const TViewRows viewRows(aStore, aView, aEntity, plain);
    QString sql = QStringLiteral("SELECT ") + (QStringList{plain.Key()} + viewRows.Exprs).join(QLatin1String(", ")) + QStringLiteral(" FROM ") +
                  plain.From();
    if (!aWhere.isEmpty())
        sql += QStringLiteral(" WHERE ") + plain.Key() + QStringLiteral(" IN (SELECT \"Id\" FROM ") + TServerStore::Table(aEntity) +
               QStringLiteral(" WHERE ") + aWhere + QLatin1Char(')');
    sql += QStringLiteral(" ORDER BY ") + plain.Key();
    TObjectArena arena;
    QList<TDBObject*> rows;
    TServerStore::TQuery q(aStore, sql, aValues);
    while (q.Next()) rows << viewRows.Read(q, 1, arena);
    return JsonOfList(rows);
}

QStringList TagFilterItems(const QString& aTagNames) {
    QStringList items;
    for (QString t : aTagNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        t = t.trimmed();
        if (t.startsWith(QLatin1Char('#'))) t.remove(0, 1);
        t = t.trimmed().toUpper();
        if (!t.isEmpty() && !items.contains(t)) items << t;
    }
    return items;
}

QString TagFilterCondition(const QString& aColumn, const QString& aTagNames, qint64 aOperator, bool aExclude, QVariantList& aValues) {
    const QStringList items = TagFilterItems(aTagNames);
    if (items.isEmpty()) return {};
    // The row's items between ";" marks, without "#": ";OURO;NOVO;".
    const QString row = QStringLiteral("(';' || replace(upper(IFNULL(%1, '')), '#', '') || ';')").arg(aColumn);
    QStringList parts;
    for (const QString& item : items) {
        parts << QStringLiteral("instr(%1, ?) > 0").arg(row);
        aValues << QLatin1Char(';') + item + QLatin1Char(';');
    }
    // Exclude keeps the rows with none of the items, whatever the operator.
    const bool any = aOperator == 1 || aExclude;
    const QString joined = QLatin1Char('(') + parts.join(any ? QStringLiteral(" OR ") : QStringLiteral(" AND ")) + QLatin1Char(')');
    return aExclude ? QStringLiteral("NOT ") + joined : joined;
}

QList<qint64> FilterIdList(const QByteArray& aJson, const QString& aName) { return IdsOf(aJson, aName); }

QList<QPair<int, int>> FilterSortList(const QByteArray& aJson) {
    QList<QPair<int, int>> out;
    for (const TSortKey& k : SortKeysOf(aJson)) out << qMakePair(k.For, k.Direction);
    return out;
}
