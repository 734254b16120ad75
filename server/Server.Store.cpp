#include "Server.Store.h"

#include <QSqlDriver>
#include <sqlite3.h>

#include "DB.Proxy.h"
#include "DB.Schema.Classes.h"
#include "DB.Schema.Sql.h"
#include "Sys.Validation.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>

namespace {

QString Quote(const QString& aName) { return QLatin1Char('"') + aName + QLatin1Char('"'); }

// The owned sub-records of an entity nest a few levels at most; the guard
// stops a corrupt cycle of owned objects from recursing without end.
constexpr int kMaxOwnedDepth = 16;

bool IsRecVersion(const TFieldMeta& f) {
    return f.Kind == TFieldKind::DateTime && QLatin1String(f.Name).compare(QLatin1String("FRecVersion"), Qt::CaseInsensitive) == 0;
}

void SetKey(TDBObject* aObject, qint64 aId) {
    const TFieldMeta* key = aObject->ClassMeta().KeyField();
    if (!key) return;
    if (key->Kind == TFieldKind::Int32) key->Int32(aObject) = static_cast<qint32>(aId);
    else key->Int64(aObject) = aId;
}

QVariant ScalarValue(const TFieldMeta& f, TDBObject* o) {
    switch (f.Kind) {
    case TFieldKind::Int32: return f.Int32(o);
    case TFieldKind::Int64: return f.Int64(o);
    case TFieldKind::Double: return f.Double(o);
    case TFieldKind::Bool: return f.Bool(o) ? 1 : 0;
    case TFieldKind::Text: return f.Text(o);
    case TFieldKind::DateTime: return f.DateTime(o).Ms();
    case TFieldKind::Enum: return f.EnumOrdinal(o);
    case TFieldKind::NInt32: return f.NInt32(o).HasValue() ? QVariant(f.NInt32(o).Value()) : QVariant();
    case TFieldKind::NInt64: return f.NInt64(o).HasValue() ? QVariant(f.NInt64(o).Value()) : QVariant();
    case TFieldKind::NDouble: return f.NDouble(o).HasValue() ? QVariant(f.NDouble(o).Value()) : QVariant();
    case TFieldKind::NBool: return f.NBool(o).HasValue() ? QVariant(f.NBool(o).Value() ? 1 : 0) : QVariant();
    case TFieldKind::NText: return f.NText(o).HasValue() ? QVariant(f.NText(o).Value()) : QVariant();
    case TFieldKind::NDateTime:
        return f.NDateTime(o).HasValue() ? QVariant(f.NDateTime(o).Value().Ms()) : QVariant();
    case TFieldKind::Blob: {
        const QByteArray& data = f.Blob(o).RawData();
        if (data.isEmpty()) return f.IsRequired() ? QVariant(QByteArray("")) : QVariant();
        return data;
    }
    case TFieldKind::Link:
    case TFieldKind::List: break;
    }
    return {};
}

}  // namespace

qint64 TServerStore::KeyOf(const TDBObject* aObject) {
    const TFieldMeta* key = aObject ? aObject->ClassMeta().KeyField() : nullptr;
    if (!key) return 0;
    auto* o = const_cast<TDBObject*>(aObject);
    return key->Kind == TFieldKind::Int32 ? key->Int32(o) : key->Int64(o);
}

qint64 TServerStore::LinkKey(const TDBLinkBase& aLink) {
    if (const TDBObject* target = aLink.Peek()) return KeyOf(target);
    return aLink.DescriptorKey().toLongLong();
}

void TServerStore::SetScalar(const TFieldMeta& f, TDBObject* o, const QVariant& v) {
    const bool null = v.isNull();
    switch (f.Kind) {
    case TFieldKind::Int32: f.Int32(o) = v.toInt(); break;
    case TFieldKind::Int64: f.Int64(o) = v.toLongLong(); break;
    case TFieldKind::Double: f.Double(o) = v.toDouble(); break;
    case TFieldKind::Bool: f.Bool(o) = v.toInt() != 0; break;
    case TFieldKind::Text: f.Text(o) = v.toString(); break;
    case TFieldKind::DateTime: f.DateTime(o) = TDateTime::FromMs(v.toLongLong()); break;
    case TFieldKind::Enum: f.EnumOrdinal(o) = v.toInt(); break;
    case TFieldKind::NInt32: if (null) f.NInt32(o).Clear(); else f.NInt32(o) = v.toInt(); break;
    case TFieldKind::NInt64: if (null) f.NInt64(o).Clear(); else f.NInt64(o) = v.toLongLong(); break;
    case TFieldKind::NDouble: if (null) f.NDouble(o).Clear(); else f.NDouble(o) = v.toDouble(); break;
    case TFieldKind::NBool: if (null) f.NBool(o).Clear(); else f.NBool(o) = v.toInt() != 0; break;
    case TFieldKind::NText: if (null) f.NText(o).Clear(); else f.NText(o) = v.toString(); break;
    case TFieldKind::NDateTime:
        if (null) f.NDateTime(o).Clear();
        else f.NDateTime(o) = TDateTime::FromMs(v.toLongLong());
        break;
    case TFieldKind::Blob: f.Blob(o).SetData(null ? QByteArray() : v.toByteArray()); break;
    case TFieldKind::Link:
    case TFieldKind::List: break;
    }
}

namespace {

bool IsEmptySecret(const TFieldMeta& f, TDBObject* o) {
    if (!f.IsSecret()) return false;
    if (f.Kind == TFieldKind::Text) return f.Text(o).isEmpty();
    if (f.Kind == TFieldKind::NText) return f.NText(o).ValueOr(QString()).isEmpty();
    return false;
}

// A login's password digest and recovery PIN (the secrets of the login
// classes and of the record of its sign-ins).
bool IsCredential(const TClassMeta& aLevel, const TFieldMeta& f) {
    return f.IsSecret() && (aLevel.InheritsFrom(QLatin1String("TUserX")) || aLevel.InheritsFrom(QLatin1String("TULogin")));
}

// The name of a column in a message: its label and where it is.
QString ColumnInMessage(const TClassMeta& aLevel, const TFieldMeta& f) {
    const QString column = f.ColumnName();
    const QString where = QStringLiteral("%1.%2").arg(QString::fromLatin1(aLevel.Table), column);
    const QString label = TSysValidation::GetErrorMessage(column);
    return label == column ? where : QStringLiteral("%1 (%2)").arg(label, where);
}

// What the table would refuse, refused first with the client's words: a
// required column left empty, a text longer than its column.
void CheckColumnValue(const TClassMeta& aLevel, const TFieldMeta& f, const QVariant& aValue) {
    const bool isNull = aValue.isNull() || (aValue.typeId() == QMetaType::QString && aValue.toString().isNull());
    if (isNull && f.IsRequired() && !f.IsNullable())
        throw EStoreInputError(QStringLiteral("Campo obrigatório em falta: %1.").arg(ColumnInMessage(aLevel, f)));
    if (!isNull && f.Length > 0 && (f.Kind == TFieldKind::Text || f.Kind == TFieldKind::NText)) {
        // Counted as the database counts: characters, not UTF-16 units.
        const QString text = aValue.toString();
        qsizetype length = text.size();
        if (length > f.Length)
            for (const QChar c : text) length -= c.isLowSurrogate() ? 1 : 0;
        if (length > f.Length)
            throw EStoreInputError(QStringLiteral("Texto demasiado longo em %1: %2 caracteres, no máximo %3.")
                                       .arg(ColumnInMessage(aLevel, f))
                                       .arg(length)
                                       .arg(f.Length));
    }
}

// The classes that derive directly from each class.
const QHash<const TClassMeta*, QList<const TClassMeta*>>& Subclasses() {
    static const auto map = [] {
        QHash<const TClassMeta*, QList<const TClassMeta*>> m;
        for (const TClassMeta* c : SchemaEntityClasses())
            if (c->Base) m[c->Base].append(c);
        return m;
    }();
    return map;
}

using TLoadCache = QHash<QPair<const TClassMeta*, qint64>, TDBObject*>;
thread_local TLoadCache* tLoadCache = nullptr;

QAtomicInteger<quint64> gConnectionSerial;

// vfold(text): the text case-folded over the whole of Unicode (SQLite's
// lower() folds ASCII only, and names here are Portuguese).
void FoldFunction(sqlite3_context* aContext, int aCount, sqlite3_value** aValues) {
    if (aCount != 1 || sqlite3_value_type(aValues[0]) == SQLITE_NULL) {
        sqlite3_result_null(aContext);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(aValues[0]));
    const QByteArray folded = QString::fromUtf8(text, sqlite3_value_bytes(aValues[0])).toCaseFolded().toUtf8();
    sqlite3_result_text(aContext, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

}  // namespace

TServerStore::TServerStore(const QString& aFileName, TOpen aOpen) {
    FConnectionName = QStringLiteral("vantor-server-%1").arg(++gConnectionSerial);
    FIsNew = !QFileInfo::exists(aFileName) || QFileInfo(aFileName).size() == 0;
    if (aOpen == TOpen::Owner && !QFileInfo::exists(aFileName)) {
        // It holds password digests: readable by its owner only, whatever the
        // umask. SQLite gives its WAL and shared-memory files the same mode.
        QFile file(aFileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            throw EStoreError(QStringLiteral("Não foi possível criar a base de dados %1: %2").arg(aFileName, file.errorString()));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnectionName);
    db.setDatabaseName(aFileName);
    if (!db.open()) throw EStoreError(QStringLiteral("Não foi possível abrir a base de dados %1: %2")
                                          .arg(aFileName, db.lastError().text()));
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        if (sqlite3* raw = *static_cast<sqlite3* const*>(handle.data()))
            sqlite3_create_function_v2(raw, "vfold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &FoldFunction, nullptr, nullptr,
                                       nullptr);
    }
    // A page cache and a memory map big enough for the demo database: without
    // them every read of a big table goes back to the file.
    // A writer waits for another connection's write to end rather than fail.
    for (const char* pragma : {"PRAGMA foreign_keys = ON", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                               "PRAGMA cache_size = -65536", "PRAGMA mmap_size = 268435456", "PRAGMA temp_store = MEMORY",
                               "PRAGMA busy_timeout = 15000"}) {
        QSqlQuery q(db);
        if (!q.exec(QString::fromLatin1(pragma))) Fail(q);
    }
    if (aOpen == TOpen::Worker) return;
    if (FIsNew) {
        Begin();
        try {
            for (const char* sql : SchemaSqlStatements()) {
                QSqlQuery q(db);
                if (!q.exec(QString::fromUtf8(sql))) Fail(q);
            }
            Commit();
        } catch (...) {
            Rollback();
            throw;
        }
    }
    CreateSearchIndexes();
}

// Every link column is indexed (lookups by owner and the link checks of a
// delete would otherwise read whole tables), and so are the columns the
// paged searches sort by. Idempotent, so an older file gets them on opening.
void TServerStore::CreateSearchIndexes() {
    QStringList statements;
    for (const TClassMeta* c : SchemaEntityClasses()) {
        if (!c->Table) continue;
        const QString table = QString::fromLatin1(c->Table);
        for (int i = 0; i < c->FieldCount; ++i) {
            const TFieldMeta& f = c->Fields[i];
            if (f.Kind != TFieldKind::Link) continue;
            statements << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_%1_%2\" ON %3 (\"%2\")")
                              .arg(table, f.ColumnName(), Quote(table));
        }
    }
    statements << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_Entity_Name\" ON \"Entity\" (\"Name\", \"Id\")")
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_Product_Description\" ON \"Product\" (\"Description\", \"Id\")");
    Begin();
    try {
        for (const QString& sql : std::as_const(statements)) {
            QSqlQuery q(Database());
            if (!q.exec(sql)) Fail(q);
        }
        Commit();
    } catch (...) {
        Rollback();
        throw;
    }
}

TServerStore::~TServerStore() {
    FStatements.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(FConnectionName, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(FConnectionName);
}

QSqlDatabase TServerStore::Database() const { return QSqlDatabase::database(FConnectionName, false); }

void TServerStore::Begin(bool aWrite) {
    QSqlQuery q(Database());
    if (!q.exec(aWrite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"))) Fail(q);
}

void TServerStore::Commit() {
    // A cached statement left mid-way would keep the transaction busy.
    for (const auto& statement : std::as_const(FStatements)) statement->finish();
    QSqlQuery q(Database());
    if (!q.exec(QStringLiteral("COMMIT"))) {
        // A deferred link check failed: the transaction is still open.
        const QString text = q.lastError().databaseText();
        Rollback();
        if (text.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive))
            throw EStoreForeignKeyError(
                QStringLiteral("Não é possível gravar ou remover o registo: existem registos associados."));
        throw EStoreError(QStringLiteral("Erro da base de dados: %1").arg(text));
    }
}

void TServerStore::Rollback() {
    for (const auto& statement : std::as_const(FStatements)) statement->finish();
    QSqlQuery q(Database());
    q.exec(QStringLiteral("ROLLBACK"));
}

void TServerStore::Fail(const QSqlQuery& aQuery) const {
    const QString text = aQuery.lastError().databaseText();
    // "UNIQUE constraint failed: UserX.UserEmail, ..."
    if (text.startsWith(QLatin1String("UNIQUE constraint failed"))) {
        const QString cols = text.section(QLatin1Char(':'), 1).trimmed();
        const QString table = cols.section(QLatin1Char('.'), 0, 0);
        QStringList names;
        for (const QString& c : cols.split(QLatin1Char(','))) names << c.trimmed().section(QLatin1Char('.'), 1);
        throw EStoreUniqueError(
            QStringLiteral("Já existe um registo com o mesmo valor (violation of UNIQUE KEY constraint \"UQ_%1_%2\" on table \"%1\").")
                .arg(table, names.join(QLatin1Char('_'))));
    }
    if (text.startsWith(QLatin1String("NOT NULL constraint failed")))
        throw EStoreInputError(QStringLiteral("Campo obrigatório em falta: %1.").arg(text.section(QLatin1Char(':'), 1).trimmed()));
    if (text.startsWith(QLatin1String("CHECK constraint failed")))
        throw EStoreInputError(QStringLiteral("Texto demasiado longo: %1.").arg(text.section(QLatin1Char(':'), 1).trimmed()));
    if (text.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive))
        throw EStoreForeignKeyError(QStringLiteral("Não é possível gravar ou remover o registo: existem registos associados."));
    throw EStoreError(QStringLiteral("Erro da base de dados: %1").arg(text));
}

const QList<qint64>& TServerStore::KeysOf(const QString& aSql, const QVariantList& aValues) {
    constexpr int kKeptLists = 16;
    QSqlQuery& changes = Run(QStringLiteral("SELECT total_changes()"));
    const qint64 now = changes.next() ? changes.value(0).toLongLong() : -1;
    changes.finish();
    QString id = aSql;
    for (const QVariant& v : aValues) id += QChar(0x1F) + v.toString();
    TKeyList& list = FKeyLists[id];
    list.Used = ++FKeyListUse;
    if (list.Changes != now || now < 0) {
        list.Keys.clear();
        QSqlQuery& q = Run(aSql, aValues);
        while (q.next()) list.Keys.append(q.value(0).toLongLong());
        q.finish();
        list.Changes = now;
    }
    if (FKeyLists.size() > kKeptLists) {
        // The least recently used list goes.
        auto oldest = FKeyLists.begin();
        for (auto it = FKeyLists.begin(); it != FKeyLists.end(); ++it)
            if (it->Used < oldest->Used) oldest = it;
        if (oldest.key() != id) FKeyLists.erase(oldest);
    }
    return FKeyLists[id].Keys;
}

QSqlQuery& TServerStore::Run(const QString& aSql, const QVariantList& aValues) {
    auto& slot = FStatements[aSql];
    if (!slot) {
        slot = std::make_shared<QSqlQuery>(Database());
        slot->setForwardOnly(true);
        if (!slot->prepare(aSql)) {
            const std::shared_ptr<QSqlQuery> failed = slot;
            FStatements.remove(aSql);
            Fail(*failed);
        }
    }
    QSqlQuery& q = *slot;
    q.finish();
    for (int i = 0; i < aValues.size(); ++i) q.bindValue(i, aValues.at(i));
    if (!q.exec()) Fail(q);
    return q;
}

QString TServerStore::Table(const TClassMeta& aClass) { return Quote(QString::fromLatin1(aClass.Table)); }

QList<const TClassMeta*> TServerStore::Chain(const TClassMeta& aClass) {
    QList<const TClassMeta*> chain;
    for (const TClassMeta* c = &aClass; c; c = c->Base) chain.prepend(c);
    return chain;
}

const TClassMeta* TServerStore::FindEntityClass(QStringView aName) {
    static const auto byName = [] {
        QHash<QString, const TClassMeta*> m;
        for (const TClassMeta* c : SchemaEntityClasses()) {
            m.insert(c->ClassName(), c);
            m.insert(c->QualifiedName(), c);
        }
        return m;
    }();
    return byName.value(aName.toString(), nullptr);
}

qint64 TServerStore::NextKey(const TClassMeta& aClass) {
    const TClassMeta& root = aClass.RootMeta();
    if (!root.Sequence) throw EStoreError(QStringLiteral("A classe %1 não tem sequência de chaves.").arg(root.ClassName()));
    QSqlQuery& q = Run(QStringLiteral("UPDATE %1 SET \"Value\" = \"Value\" + 1 WHERE \"Name\" = ? RETURNING \"Value\"")
                           .arg(Quote(QString::fromLatin1(SchemaSqlSequenceTable()))),
                       {QString::fromLatin1(root.Sequence)});
    if (!q.next()) throw EStoreError(QStringLiteral("Sequência em falta: %1").arg(QString::fromLatin1(root.Sequence)));
    const qint64 value = q.value(0).toLongLong();
    q.finish();
    return value;
}

const TClassMeta& TServerStore::MostDerived(const TClassMeta& aClass, qint64 aId) {
    const TClassMeta* current = &aClass;
    for (;;) {
        const auto subs = Subclasses().value(current);
        const TClassMeta* next = nullptr;
        for (const TClassMeta* s : subs) {
            QSqlQuery& q = Run(QStringLiteral("SELECT 1 FROM %1 WHERE \"Id\" = ?").arg(Table(*s)), {aId});
            const bool found = q.next();
            q.finish();
            if (found) {
                next = s;
                break;
            }
        }
        if (!next) return *current;
        current = next;
    }
}

const TClassMeta* TServerStore::ClassOf(const TClassMeta& aClass, qint64 aId) {
    QSqlQuery& q = Run(QStringLiteral("SELECT 1 FROM %1 WHERE \"Id\" = ?").arg(Table(aClass)), {aId});
    const bool found = q.next();
    q.finish();
    return found ? &MostDerived(aClass, aId) : nullptr;
}

TDBObject* TServerStore::Load(const TClassMeta& aClass, qint64 aId, TObjectArena& aArena) {
    TLoadCache cache;
    TLoadCache* outer = tLoadCache;
    tLoadCache = &cache;
    try {
        TDBObject* o = LoadAt(aClass, aId, aArena, 0);
        tLoadCache = outer;
        return o;
    } catch (...) {
        tLoadCache = outer;
        throw;
    }
}

TDBObject* TServerStore::LoadAt(const TClassMeta& aClass, qint64 aId, TObjectArena& aArena, int aDepth) {
    const TClassMeta& root = aClass.RootMeta();
    if (tLoadCache) {
        if (TDBObject* known = tLoadCache->value({&root, aId}, nullptr)) return known;
    }
    {
        QSqlQuery& q = Run(QStringLiteral("SELECT 1 FROM %1 WHERE \"Id\" = ?").arg(Table(aClass)), {aId});
        const bool found = q.next();
        q.finish();
        if (!found) return nullptr;
    }
    const TClassMeta& actual = MostDerived(aClass, aId);
    TDBObject* object = aArena.Adopt(actual.Create());
    if (tLoadCache) tLoadCache->insert({&root, aId}, object);
    for (const TClassMeta* level : Chain(actual)) FillLevel(*level, object, aId, aArena, aDepth);
    return object;
}

void TServerStore::FillLevel(const TClassMeta& aLevel, TDBObject* aObject, qint64 aId, TObjectArena& aArena,
                             int aDepth) {
    struct TPendingLink {
        const TFieldMeta* Field;
        qint64 Key;
    };
    QList<TPendingLink> links;
    {
        QSqlQuery& q = Run(QStringLiteral("SELECT * FROM %1 WHERE \"Id\" = ?").arg(Table(aLevel)), {aId});
        if (!q.next()) {
            q.finish();
            return;
        }
        // The columns of "SELECT *" keep their places: found by name once per table.
        auto map = FColumnMaps.constFind(&aLevel);
        if (map == FColumnMaps.cend()) {
            const QSqlRecord rec = q.record();
            QList<int> columns(aLevel.FieldCount, -1);
            for (int i = 0; i < aLevel.FieldCount; ++i)
                if (aLevel.Fields[i].Kind != TFieldKind::List) columns[i] = rec.indexOf(aLevel.Fields[i].ColumnName());
            map = FColumnMaps.insert(&aLevel, columns);
        }
        for (int i = 0; i < aLevel.FieldCount; ++i) {
            const TFieldMeta& f = aLevel.Fields[i];
            if (f.Kind == TFieldKind::List) continue;
            const int col = map.value().at(i);
            if (col < 0) continue;
            const QVariant v = q.value(col);
            if (f.Kind == TFieldKind::Link) {
                if (!v.isNull()) links.append({&f, v.toLongLong()});
                continue;
            }
            // Secrets never leave the server.
            if (f.IsSecret()) continue;
            TServerStore::SetScalar(f, aObject, v);
        }
        q.finish();
    }
    const QString ownerClass = aObject->ClassMeta().ClassName();
    for (const TPendingLink& l : links) {
        const TFieldMeta& f = *l.Field;
        TDBLinkBase& link = f.Link(aObject);
        const bool owned = f.Is(ffCascadeRemove);
        if (f.TargetMeta && (owned || aDepth < 1)) {
            if (TDBObject* target = LoadAt(*f.TargetMeta, l.Key, aArena, owned ? aDepth : aDepth + 1)) {
                link.SetObject(target);
                continue;
            }
        }
        link.SetDescriptor({QStringLiteral("single"), QVariant(l.Key), ownerClass, f.FieldName()});
    }
    for (int i = 0; i < aLevel.FieldCount; ++i) {
        const TFieldMeta& f = aLevel.Fields[i];
        if (f.Kind != TFieldKind::List) continue;
        TDBListBase& list = f.List(aObject);
        if (!f.Is(ffCascadeRemove) || !f.TargetMeta || !f.BackField) {
            list.SetDescriptor({QStringLiteral("list"), QVariant(aId), ownerClass, f.FieldName()});
            continue;
        }
        const TFieldMeta* back = f.TargetMeta->FindField(f.BackField);
        if (!back) continue;
        const QString sql = QStringLiteral("SELECT \"Id\" FROM %1 WHERE %2 = ? ORDER BY \"Id\"")
                                .arg(Table(*f.TargetMeta), Quote(back->ColumnName()));
        QList<qint64> keys;
        {
            QSqlQuery& q = Run(sql, {aId});
            while (q.next()) keys.append(q.value(0).toLongLong());
            q.finish();
        }
        for (qint64 k : keys) {
            if (TDBObject* item = LoadAt(*f.TargetMeta, k, aArena, aDepth)) list.AddObject(item);
        }
    }
}

QList<qint64> TServerStore::Keys(const TClassMeta& aClass, const QString& aWhere, const QVariantList& aValues,
                                 int aLimit, int aOffset) {
    QString sql = QStringLiteral("SELECT \"Id\" FROM %1").arg(Table(aClass));
    if (!aWhere.isEmpty()) sql += QStringLiteral(" WHERE ") + aWhere;
    sql += QStringLiteral(" ORDER BY \"Id\"");
    QVariantList values = aValues;
    if (aLimit >= 0) {
        sql += QStringLiteral(" LIMIT ? OFFSET ?");
        values << aLimit << qMax(0, aOffset);
    }
    QList<qint64> keys;
    QSqlQuery& q = Run(sql, values);
    while (q.next()) keys.append(q.value(0).toLongLong());
    q.finish();
    return keys;
}

qint64 TServerStore::Count(const TClassMeta& aClass, const QString& aWhere, const QVariantList& aValues) {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(Table(aClass));
    if (!aWhere.isEmpty()) sql += QStringLiteral(" WHERE ") + aWhere;
    QSqlQuery& q = Run(sql, aValues);
    const qint64 n = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return n;
}

QList<TDBObject*> TServerStore::LoadAll(const TClassMeta& aClass, TObjectArena& aArena, const QString& aWhere,
                                        const QVariantList& aValues, int aLimit, int aOffset) {
    QList<TDBObject*> out;
    TLoadCache cache;
    TLoadCache* outer = tLoadCache;
    tLoadCache = &cache;
    try {
        for (qint64 k : Keys(aClass, aWhere, aValues, aLimit, aOffset))
            if (TDBObject* o = LoadAt(aClass, k, aArena, 0)) out.append(o);
    } catch (...) {
        tLoadCache = outer;
        throw;
    }
    tLoadCache = outer;
    return out;
}

qint64 TServerStore::Save(TDBObject* aObject, TSecrets aSecrets) { return SaveAt(aObject, 0, aSecrets); }

qint64 TServerStore::SaveAt(TDBObject* aObject, int aGuard, TSecrets aSecrets) {
    if (aGuard > kMaxOwnedDepth) throw EStoreError(QStringLiteral("Registos encadeados em demasia."));
    const TClassMeta& meta = aObject->ClassMeta();
    if (meta.Kind != TClassKind::Entity || !meta.Table)
        throw EStoreError(QStringLiteral("A classe %1 não é gravável.").arg(meta.ClassName()));
    const TClassMeta& root = meta.RootMeta();
    qint64 id = KeyOf(aObject);
    bool insert = id == 0;
    if (!insert) {
        QSqlQuery& q = Run(QStringLiteral("SELECT 1 FROM %1 WHERE \"Id\" = ?").arg(Table(root)), {id});
        insert = !q.next();
        q.finish();
        if (insert && root.Generator != TKeyGenerator::None)
            throw EStoreError(QStringLiteral("O registo %1 com a chave %2 não existe.").arg(meta.ClassName()).arg(id));
    } else {
        id = NextKey(meta);
        SetKey(aObject, id);
    }
    const TDateTime now = Now();
    meta.ForEachField([&](const TFieldMeta& f) {
        if (IsRecVersion(f)) f.DateTime(aObject) = now;
    });

    for (const TClassMeta* level : Chain(meta)) {
        QStringList cols{QStringLiteral("\"Id\"")};
        QVariantList values{id};
        auto put = [&](const TFieldMeta& f, const QVariant& aValue) {
            CheckColumnValue(*level, f, aValue);
            cols << Quote(f.ColumnName());
            values << aValue;
        };
        for (int i = 0; i < level->FieldCount; ++i) {
            const TFieldMeta& f = level->Fields[i];
            if (f.Is(ffKey) || f.Kind == TFieldKind::List) continue;
            if (f.Kind == TFieldKind::Link) {
                TDBLinkBase& link = f.Link(aObject);
                QVariant key;
                if (TDBObject* target = link.Peek()) {
                    qint64 targetKey = f.Is(ffCascadeRemove) ? SaveAt(target, aGuard + 1, aSecrets) : KeyOf(target);
                    if (targetKey == 0)
                        throw EStoreError(QStringLiteral("%1.%2 aponta para um registo ainda não gravado.")
                                              .arg(meta.ClassName(), f.FieldName()));
                    key = targetKey;
                } else if (link.Descriptor()) {
                    key = link.DescriptorKey();
                }
                put(f, key.isNull() ? QVariant() : QVariant(key.toLongLong()));
                continue;
            }
            if (aSecrets == TSecrets::KeepCredentials && IsCredential(*level, f)) {
                if (insert) put(f, f.Kind == TFieldKind::Text ? QVariant(QStringLiteral("")) : QVariant());
                continue;
            }
            // A secret sent back empty keeps what is stored.
            if (!insert && IsEmptySecret(f, aObject)) continue;
            put(f, ScalarValue(f, aObject));
        }
        bool levelExists = false;
        if (!insert) {
            QSqlQuery& q = Run(QStringLiteral("SELECT 1 FROM %1 WHERE \"Id\" = ?").arg(Table(*level)), {id});
            levelExists = q.next();
            q.finish();
        }
        if (levelExists) {
            if (cols.size() > 1) {
                QStringList sets;
                for (int i = 1; i < cols.size(); ++i) sets << QStringLiteral("%1 = ?").arg(cols.at(i));
                QVariantList updateValues = values.mid(1);
                updateValues << id;
                Run(QStringLiteral("UPDATE %1 SET %2 WHERE \"Id\" = ?").arg(Table(*level), sets.join(QLatin1String(", "))),
                    updateValues)
                    .finish();
            }
        } else {
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
            Run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(Table(*level), cols.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
                values)
                .finish();
        }
    }
    for (const TClassMeta* level : Chain(meta))
        for (int i = 0; i < level->FieldCount; ++i) {
            const TFieldMeta& f = level->Fields[i];
            if (f.Kind == TFieldKind::List && f.Is(ffCascadeRemove)) SaveOwnedList(f, aObject, id, aGuard, aSecrets);
        }
    return id;
}

void TServerStore::SaveOwnedList(const TFieldMeta& aList, TDBObject* aOwner, qint64 aOwnerId, int aGuard, TSecrets aSecrets) {
    TDBListBase& list = aList.List(aOwner);
    // A list the client never had (still a descriptor) is left as stored.
    if (list.HasUnreadDescriptor() || !aList.TargetMeta || !aList.BackField) return;
    const TFieldMeta* back = aList.TargetMeta->FindField(aList.BackField);
    if (!back) return;
    QList<qint64> kept;
    for (TDBObject* item : list.RawItems()) {
        back->SetLinkObject(item, aOwner);
        kept.append(SaveAt(item, aGuard + 1, aSecrets));
    }
    // The list is saved whole: children no longer in it go.
    QList<qint64> stored;
    {
        QSqlQuery& q = Run(QStringLiteral("SELECT \"Id\" FROM %1 WHERE %2 = ?")
                               .arg(Table(*aList.TargetMeta), Quote(back->ColumnName())),
                           {aOwnerId});
        while (q.next()) stored.append(q.value(0).toLongLong());
        q.finish();
    }
    for (qint64 k : stored)
        if (!kept.contains(k)) Delete(*aList.TargetMeta, k);
}

bool TServerStore::Delete(const TClassMeta& aClass, qint64 aId) {
    {
        QSqlQuery& q = Run(QStringLiteral("SELECT 1 FROM %1 WHERE \"Id\" = ?").arg(Table(aClass)), {aId});
        const bool found = q.next();
        q.finish();
        if (!found) return false;
    }
    // A person with a login keeps it until the login is removed; the client
    // knows this case by these words.
    if (const TClassMeta* entity = FindEntityClass(u"TEntity"); entity && aClass.InheritsFrom(*entity)) {
        QSqlQuery& q = Run(QStringLiteral("SELECT 1 FROM \"UserX\" WHERE \"EntityId\" = ? LIMIT 1"), {aId});
        const bool referenced = q.next();
        q.finish();
        if (referenced)
            throw EStoreForeignKeyError(QStringLiteral(
                "violation of FOREIGN KEY constraint \"FK_UserX_Entity_EntityId\" on table \"UserX\""));
    }
    Run(QStringLiteral("DELETE FROM %1 WHERE \"Id\" = ?").arg(Table(aClass.RootMeta())), {aId}).finish();
    return true;
}

TDateTime TServerStore::MaxRecVersion(const TClassMeta& aClass) {
    const TFieldMeta* rv = nullptr;
    for (int i = 0; i < aClass.FieldCount; ++i)
        if (IsRecVersion(aClass.Fields[i])) rv = &aClass.Fields[i];
    if (!rv) return TDateTime();
    QSqlQuery& q = Run(QStringLiteral("SELECT MAX(%1) FROM %2").arg(Quote(rv->ColumnName()), Table(aClass)));
    const qint64 ms = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return TDateTime::FromMs(ms);
}
