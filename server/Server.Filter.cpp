#include "Server.Filter.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.Classes.h"
#include "Server.Store.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <functional>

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
// links ("ProdGrpId.ProdGTId.Description"), with the joins it needs.
class TQueryShape {
public:
    struct TColumn {
        QString Expr;
        const TFieldMeta* Field = nullptr;
    };

    explicit TQueryShape(const TClassMeta& aClass) {
        TNode main;
        main.Class = &aClass;
        const QList<const TClassMeta*> chain = TServerStore::Chain(aClass);
        for (int i = 0; i < chain.size(); ++i) {
            const QString alias = NewAlias();
            main.Levels.insert(chain[i], alias);
            if (i == 0) FFrom = TServerStore::Table(*chain[i]) + QLatin1Char(' ') + alias;
            else
                FFrom += QStringLiteral(" JOIN %1 %2 ON %2.\"Id\" = %3.\"Id\"")
                             .arg(TServerStore::Table(*chain[i]), alias, main.Levels.value(chain[0]));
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
            const QString alias = Alias(node, level);
            const TFieldMeta* field = OwnField(*level, fieldName);
            if (i + 1 == parts.size()) return {alias + QLatin1Char('.') + Quote(parts[i]), field};
            if (field->Kind != TFieldKind::Link || !field->TargetMeta)
                throw EServerReply(501, QStringLiteral("Filtro não disponível no servidor local: %1.").arg(aPath));
            prefix += (prefix.isEmpty() ? QString() : QStringLiteral(".")) + parts[i];
            node = LinkNode(prefix, alias + QLatin1Char('.') + Quote(parts[i]), *field->TargetMeta);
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

    QString From() const { return FFrom; }
    QString Key() const { return FMainAliases.first() + QStringLiteral(".\"Id\""); }
    // The main class's tables, root first (a view row takes the first column of a name).
    QString AllColumns() const {
        QStringList out;
        for (const QString& a : FMainAliases) out << a + QStringLiteral(".*");
        return out.join(QLatin1String(", "));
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
        const QString root = n.Levels.value(&n.Class->RootMeta());
        const QString alias = NewAlias();
        FFrom += QStringLiteral(" LEFT JOIN %1 %2 ON %2.\"Id\" = %3.\"Id\"").arg(TServerStore::Table(*aLevel), alias, root);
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
        n.Levels.insert(&root, alias);
        FNodes << n;
        FNodeByPath.insert(aPath, int(FNodes.size() - 1));
        return int(FNodes.size() - 1);
    }

    QString FFrom;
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
    QString OrderBy;
    int PageSize = -1;
    qint64 PageIndex = 0;
};

void AddCondition(TSearch& s, const QString& aCondition) {
    s.Where += (s.Where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + aCondition;
}

TSearch BuildSearch(TQueryShape& aShape, const TClassMeta& aClass, const TRestRoute& aRoute, const QList<TArg>& aArgs) {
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
        if (a.Kind == TRestKind::String && name.endsWith(QLatin1String("Filter"))) {
            text = a.Text.trimmed();
        } else if (name.startsWith(QLatin1String("aSearchColumnFor"))) {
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
            // An id <= 0 or a negative ordinal asks for all.
            if (link ? a.Int <= 0 : a.Int < 0) continue;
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
        QStringList columns;
        if (rules && searchColumn >= 0) {
            if (searchColumn >= rules->SearchColumns.size())
                throw BadRequest(QStringLiteral("Coluna de pesquisa desconhecida: %1.").arg(searchColumn));
            columns = rules->SearchColumns.at(searchColumn);
        } else if (rules) {
            columns = rules->TextColumns;
        } else {
            columns << (aShape.Has(QStringLiteral("Name")) ? QStringLiteral("Name") : QStringLiteral("Description"));
        }
        QStringList any;
        for (const QString& c : columns) {
            any << QStringLiteral("instr(vfold(coalesce(%1, '')), vfold(?)) > 0").arg(aShape.Column(c).Expr);
            s.Values << text;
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

    QStringList order;
    if (rules) {
        for (const TSortKey& k : sortKeys) {
            if (k.For < 0 || k.For >= rules->SortColumns.size())
                throw BadRequest(QStringLiteral("Ordenação desconhecida: %1.").arg(k.For));
            order << aShape.Column(rules->SortColumns.at(k.For)).Expr + (k.Direction == 1 ? QStringLiteral(" DESC") : QString());
        }
        if (order.isEmpty()) order << aShape.Column(rules->DefaultSort).Expr;
    }
    order << aShape.Key();
    s.OrderBy = QStringLiteral(" ORDER BY ") + order.join(QLatin1String(", "));
    return s;
}

// View records from the rows of a query whose first column is the key and
// whose other columns (from aFirst on) are the tables' own, root first.
void FillViewRows(QSqlQuery& q, const TClassMeta& aView, TObjectArena& aArena, int aFirst,
                  const std::function<void(qint64, TDBObject*)>& aTake) {
    QHash<QString, int> columns;
    while (q.next()) {
        if (columns.isEmpty()) {
            const QSqlRecord rec = q.record();
            for (int i = rec.count() - 1; i >= aFirst; --i) columns.insert(rec.fieldName(i), i);
        }
        TDBObject* row = aArena.Adopt(aView.Create());
        aView.ForEachField([&](const TFieldMeta& f) {
            if (f.Kind == TFieldKind::Link || f.Kind == TFieldKind::List || f.IsSecret()) return;
            const int col = columns.value(f.ColumnName(), -1);
            if (col >= 0) TServerStore::SetScalar(f, row, q.value(col));
        });
        aTake(q.value(0).toLongLong(), row);
    }
}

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

QByteArray GenericFilterAnswer(TServerStore& aStore, const TRestRoute& aRoute, const QList<TArg>& aArgs) {
    const TRestRoute* page = PageRoute(aRoute);
    const TClassMeta* cls = page ? SearchedClass(*page) : nullptr;
    if (!cls) throw EServerReply(501, QStringLiteral("Pesquisa não disponível no servidor local."));
    TQueryShape shape(*cls);
    TSearch s = BuildSearch(shape, *cls, aRoute, aArgs);
    // One ordered key list serves the count and every page of a filter.
    const QList<qint64> all = aStore.KeysOf(QStringLiteral("SELECT ") + shape.Key() + QStringLiteral(" FROM ") + shape.From() +
                                                s.Where + s.OrderBy,
                                            s.Values);
    if (page != &aRoute) return QByteArray::number(all.size());
    QList<qint64> keys = all;
    if (s.PageSize > 0) keys = all.mid(qsizetype(qMin(s.PageIndex * s.PageSize, qint64(all.size()))), s.PageSize);
    TObjectArena arena;
    QList<TDBObject*> rows;
    if (const TClassMeta* view = ViewClass(*page); view && !keys.isEmpty()) {
        TQueryShape plain(*cls);
        QStringList marks;
        QVariantList values;
        for (qint64 k : std::as_const(keys)) {
            marks << QStringLiteral("?");
            values << k;
        }
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT ") + plain.Key() + QStringLiteral(", ") + plain.AllColumns() +
                                      QStringLiteral(" FROM ") + plain.From() + QStringLiteral(" WHERE ") + plain.Key() +
                                      QStringLiteral(" IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                                  values);
        QHash<qint64, TDBObject*> byKey;
        FillViewRows(q, *view, arena, 1, [&](qint64 aKey, TDBObject* aRow) { byKey.insert(aKey, aRow); });
        q.finish();
        for (qint64 k : std::as_const(keys))
            if (TDBObject* row = byKey.value(k)) rows << row;
    } else if (!view) {
        for (qint64 k : std::as_const(keys))
            if (TDBObject* o = aStore.Load(*cls, k, arena)) rows << o;
    }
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
    QString sql = QStringLiteral("SELECT ") + plain.Key() + QStringLiteral(", ") + plain.AllColumns() + QStringLiteral(" FROM ") +
                  plain.From();
    if (!aWhere.isEmpty())
        sql += QStringLiteral(" WHERE ") + plain.Key() + QStringLiteral(" IN (SELECT \"Id\" FROM ") + TServerStore::Table(aEntity) +
               QStringLiteral(" WHERE ") + aWhere + QLatin1Char(')');
    sql += QStringLiteral(" ORDER BY ") + plain.Key();
    TObjectArena arena;
    QList<TDBObject*> rows;
    QSqlQuery& q = aStore.Run(sql, aValues);
    FillViewRows(q, aView, arena, 1, [&](qint64, TDBObject* aRow) { rows << aRow; });
    q.finish();
    return JsonOfList(rows);
}
