#include "Server.Store.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <tuple>
#include <cmath>

#include <QSqlDriver>
#include <sqlite3.h>

#include "DB.Proxy.h"
#include "DB.Schema.Classes.h"
#include "DB.Schema.Sql.h"
#include "DB.Schema.Views.h"
#include "DB.SecretMarker.h"
#include "Server.Follows.h"
#include "Server.ReadGuard.h"
#include "SysMisc.h"
#include "Sys.RecordVersion.h"
#include "Sys.Validation.h"

#include <QAtomicInteger>
#include <QHash>
#include <QMutex>
#include <QDateTime>
#include <QFile>
#include <QReadWriteLock>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>
#include <vector>

namespace {

QString QuotedName(const QString& aName) { return QLatin1Char('"') + aName + QLatin1Char('"'); }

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

QVariant ScalarValue(const TFieldMeta& f, TDBObject* o);

// A person's kind is her class's, whatever a request or an import says (a
// member sent as a manager's kind would be listed and picked as one).
void KeepKindOfPerson(TDBObject* aObject) {
    auto* person = dynamic_cast<TEntity*>(aObject);
    if (!person) return;
    static const std::pair<const char*, TEntityType> kinds[] = {
        {"TMember", TEntityType::etMember},   {"TEnterpr", TEntityType::etEnterpr}, {"TProspec", TEntityType::etProspec},
        {"TSupplie", TEntityType::etSupplie}, {"TSaleMan", TEntityType::etSaleman}, {"TTrainer", TEntityType::etTrainer},
        {"TNutrio", TEntityType::etNutrio},   {"TManager", TEntityType::etManager}, {"TStaff", TEntityType::etStaff}};
    for (const auto& [cls, kind] : kinds)
        if (aObject->ClassMeta().InheritsFrom(QLatin1String(cls))) {
            person->SetEntityTypeId(int(kind));
            return;
        }
}

}  // namespace

QVariant TServerStore::ColumnValue(const TFieldMeta& aField, const TDBObject* aObject) {
    return ScalarValue(aField, const_cast<TDBObject*>(aObject));
}

namespace {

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
// required column left empty, a text longer than its column, a memo (a
// note, a body, a description) longer than any a back office writes: its
// declared length is nominal, and without a bound every read of the record
// would carry whatever one save put in.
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
    if (!isNull && f.Kind == TFieldKind::Blob && f.Is(ffMemo)) {
        // UTF-8 characters: every byte but those that go on one.
        const QByteArray bytes = aValue.toByteArray();
        qsizetype length = bytes.size();
        if (length > TServerStore::kMaxMemoCharacters)
            for (const char c : bytes) length -= (uchar(c) & 0xC0) == 0x80 ? 1 : 0;
        if (length > TServerStore::kMaxMemoCharacters)
            throw EStoreInputError(QStringLiteral("Texto demasiado longo em %1: %2 caracteres, no máximo %3.")
                                       .arg(ColumnInMessage(aLevel, f))
                                       .arg(length)
                                       .arg(TServerStore::kMaxMemoCharacters));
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

// The guard's view of the current call (Server.ReadGuard.h), read by the
// views once per statement.
void GuardRowsFunction(sqlite3_context* aContext, int, sqlite3_value**) {
    sqlite3_result_int(aContext, static_cast<const TServerStore*>(sqlite3_user_data(aContext))->ReadsEveryClub() ? 1 : 0);
}
void GuardColumnsFunction(sqlite3_context* aContext, int, sqlite3_value**) {
    sqlite3_result_int64(aContext, static_cast<const TServerStore*>(sqlite3_user_data(aContext))->ReadableColumns());
}
void GuardUserFunction(sqlite3_context* aContext, int, sqlite3_value**) {
    sqlite3_result_int64(aContext, static_cast<const TServerStore*>(sqlite3_user_data(aContext))->ScopeUserXId());
}
void GuardSelfFunction(sqlite3_context* aContext, int, sqlite3_value**) {
    sqlite3_result_int64(aContext, static_cast<const TServerStore*>(sqlite3_user_data(aContext))->ScopeSelfId());
}
void GuardEntityFunction(sqlite3_context* aContext, int, sqlite3_value**) {
    sqlite3_result_int64(aContext, static_cast<const TServerStore*>(sqlite3_user_data(aContext))->ScopeEntityId());
}

// vfold(text): the text case-folded over the whole of Unicode, for equality
// without regard to case (SQLite's lower() folds ASCII only).
void FoldFunction(sqlite3_context* aContext, int aCount, sqlite3_value** aValues) {
    if (aCount != 1 || sqlite3_value_type(aValues[0]) == SQLITE_NULL) {
        sqlite3_result_null(aContext);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(aValues[0]));
    const QByteArray folded = QString::fromUtf8(text, sqlite3_value_bytes(aValues[0])).toCaseFolded().toUtf8();
    sqlite3_result_text(aContext, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

// vsearchfold(text): the text as searches compare it (SearchFold), what
// the trigram indexes hold.
void SearchFoldFunction(sqlite3_context* aContext, int aCount, sqlite3_value** aValues) {
    if (aCount != 1 || sqlite3_value_type(aValues[0]) == SQLITE_NULL) {
        sqlite3_result_null(aContext);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(aValues[0]));
    const QByteArray folded = TServerStore::SearchFold(QString::fromUtf8(text, sqlite3_value_bytes(aValues[0]))).toUtf8();
    sqlite3_result_text(aContext, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

// vcents(amount): a stored amount in whole cents, half to even (as the
// documents list and the reports round); NULL is 0. Lets a report sum
// cents in the query, exactly.
void CentsFunction(sqlite3_context* aContext, int aCount, sqlite3_value** aValues) {
    if (aCount != 1 || sqlite3_value_type(aValues[0]) == SQLITE_NULL) {
        sqlite3_result_int64(aContext, 0);
        return;
    }
    sqlite3_result_int64(aContext, sqlite3_int64(std::nearbyint(sqlite3_value_double(aValues[0]) * 100.0)));
}

// vcontains(text, part): whether the text holds the part, both folded by
// SearchFold (SQLite's lower() folds ASCII only, and names here are
// Portuguese: "goncalves" finds "Gonçalves"); an empty text holds only an
// empty part. ASCII on both
// sides, the common case of a search, is compared byte by byte.
struct TFoldedPart {
    QByteArray Ascii;  // lower-cased, when the part is ASCII
    bool IsAscii = false;
    QString Folded;
    bool FoldedBeyondAscii = false;  // an ASCII text, folded, never holds it
};

bool IsAscii(const unsigned char* aText, int aSize) {
    for (int i = 0; i < aSize; ++i)
        if (aText[i] >= 0x80) return false;
    return true;
}

unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Whether a letter outside ASCII folds into text with ASCII in it (the
// Kelvin sign into "k", "ß" into "ss", "ç" into "c", ...); worked out once
// from the search's folding.
// What a letter of the first plane outside ASCII folds into: 0 text
// without ASCII, 1 to 127 that one ASCII letter ("ç" into "c"), kInto
// other text with ASCII in it ("ß" into "ss").
constexpr unsigned char kInto = 0xFF;
unsigned char FoldKind(char32_t aCode) {
    static const std::vector<unsigned char> table = [] {
        std::vector<unsigned char> t(0x10000, 0);
        for (char32_t c = 0x80; c < 0x10000; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF) continue;
            const QString folded = TServerStore::SearchFold(QString(QChar(char16_t(c))));
            if (folded.size() == 1 && folded[0].unicode() < 0x80) {
                t[c] = static_cast<unsigned char>(folded[0].unicode());
                continue;
            }
            for (const QChar f : folded)
                if (f.unicode() < 0x80) t[c] = kInto;
        }
        return t;
    }();
    return aCode >= 0x10000 ? kInto : table[aCode];  // beyond the first plane: the slow way
}

// The next letter of a UTF-8 text at aAt (moved past it); false when the
// bytes are no UTF-8.
bool NextCode(const unsigned char* aText, int aSize, int& aAt, char32_t& aCode) {
    const unsigned char b = aText[aAt];
    const int length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (length == 0 || aAt + length > aSize) return false;
    aCode = length == 1 ? b : b & (0x7F >> length);
    for (int k = 1; k < length; ++k) aCode = (aCode << 6) | (aText[aAt + k] & 0x3F);
    aAt += length;
    return true;
}

// Whether any letter of a UTF-8 text outside ASCII folds into ASCII.
bool FoldsIntoAscii(const unsigned char* aText, int aSize) {
    for (int i = 0; i < aSize;) {
        if (aText[i] < 0x80) {
            ++i;
            continue;
        }
        char32_t code = 0;
        if (!NextCode(aText, aSize, i, code) || FoldKind(code) != 0) return true;  // not UTF-8: the slow way
    }
    return false;
}

// The text folded for an ASCII part, byte for letter: ASCII lower-cased, a
// letter that folds into one ASCII letter as that letter, any other letter
// as a byte no ASCII part holds. False when the text needs the whole fold
// (a letter that folds into more than one, bytes that are no UTF-8).
bool FoldForAsciiPart(const unsigned char* aText, int aSize, QByteArray& aOut) {
    aOut.clear();
    aOut.reserve(aSize);
    for (int i = 0; i < aSize;) {
        if (aText[i] < 0x80) {
            aOut += char(Lower(aText[i++]));
            continue;
        }
        char32_t code = 0;
        if (!NextCode(aText, aSize, i, code)) return false;
        const unsigned char kind = FoldKind(code);
        if (kind == kInto) return false;
        aOut += kind == 0 ? char(0x80) : char(kind);
    }
    return true;
}

// Whether the bytes hold the lower-cased ASCII part, ASCII case aside.
bool HoldsAscii(const unsigned char* aText, int aSize, const QByteArray& aPart) {
    const int n = int(aPart.size());
    const auto* want = reinterpret_cast<const unsigned char*>(aPart.constData());
    for (int at = 0; at + n <= aSize; ++at) {
        int i = 0;
        while (i < n && Lower(aText[at + i]) == want[i]) ++i;
        if (i == n) return true;
    }
    return false;
}

void ContainsFunction(sqlite3_context* aContext, int aCount, sqlite3_value** aValues) {
    if (aCount != 2 || sqlite3_value_type(aValues[1]) == SQLITE_NULL) {
        sqlite3_result_int(aContext, 0);
        return;
    }
    // The part is folded once per statement (SQLite keeps it beside the parameter).
    TFoldedPart made;
    const auto* part = static_cast<const TFoldedPart*>(sqlite3_get_auxdata(aContext, 1));
    if (!part) {
        const auto* p = sqlite3_value_text(aValues[1]);
        const int n = sqlite3_value_bytes(aValues[1]);
        made.IsAscii = IsAscii(p, n);
        made.Folded = TServerStore::SearchFold(QString::fromUtf8(reinterpret_cast<const char*>(p), n));
        for (const QChar ch : std::as_const(made.Folded)) made.FoldedBeyondAscii = made.FoldedBeyondAscii || ch.unicode() >= 0x80;
        if (made.IsAscii)
            for (int i = 0; i < n; ++i) made.Ascii += char(Lower(p[i]));
        sqlite3_set_auxdata(aContext, 1, new TFoldedPart(made), [](void* a) { delete static_cast<TFoldedPart*>(a); });
        part = &made;
    }
    const bool null = sqlite3_value_type(aValues[0]) == SQLITE_NULL;
    const auto* text = null ? reinterpret_cast<const unsigned char*>("") : sqlite3_value_text(aValues[0]);
    const int size = null ? 0 : sqlite3_value_bytes(aValues[0]);
    // An ASCII part against an ASCII text, or against a text none of whose
    // other letters folds into ASCII: compared byte by byte; against one
    // whose letters fold into one ASCII letter each (the accented names),
    // against those letters byte by byte.
    if (part->IsAscii) {
        if (IsAscii(text, size) || !FoldsIntoAscii(text, size)) {
            sqlite3_result_int(aContext, HoldsAscii(text, size, part->Ascii) ? 1 : 0);
            return;
        }
        thread_local QByteArray letters;
        if (FoldForAsciiPart(text, size, letters)) {
            sqlite3_result_int(aContext,
                               HoldsAscii(reinterpret_cast<const unsigned char*>(letters.constData()), int(letters.size()), part->Ascii) ? 1 : 0);
            return;
        }
    }
    // A part with a letter beyond ASCII once folded, against an ASCII text
    // (which folds into ASCII): not held, without folding the text.
    if (part->FoldedBeyondAscii && IsAscii(text, size)) {
        sqlite3_result_int(aContext, 0);
        return;
    }
    const QString folded = TServerStore::SearchFold(QString::fromUtf8(reinterpret_cast<const char*>(text), size));
    sqlite3_result_int(aContext, folded.contains(part->Folded) ? 1 : 0);
}

std::atomic<qint64> gWalLimit{16 * 1024 * 1024};

// Every transaction of this process's stores holds the gate shared; the log's
// restart holds it alone, for the moment the copy takes. SQLite's own
// checkpoints (passive, every few thousand pages, and a restart's wait for readers)
// starve under steady reads: some read always holds an older snapshot, so
// the log is never wholly copied and grows without end. A waiting restart
// holds back new transactions (the lock favours writers), and gives up
// after a while rather than wait on a long read.
QReadWriteLock gTransactionGate;
// Stores of one thread share its hold (a read lock taken twice by one
// thread would wait behind a waiting restart, which waits for the first).
thread_local int tGateHolds = 0;

// The passive copy waits for two flushes to the disk: run every 1,000 pages
// (SQLite's own figure), a writer of small transactions of many tables and
// indexes (a document is some 50 pages) spent more time waiting for them
// than working. 3,000 pages (12 MB) stay under the log's restart limit.
constexpr int kWalPassiveFrames = 3000;

int WalCommitHook(void* aStore, sqlite3* aDb, const char* aName, int aFrames) {
    auto* store = static_cast<TServerStore*>(aStore);
    if (qint64(aFrames) * (store->PageSize() + 24) >= gWalLimit.load(std::memory_order_relaxed)) store->WantWalRestart();
    else if (aFrames >= kWalPassiveFrames) sqlite3_wal_checkpoint_v2(aDb, aName, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

}  // namespace

void TServerStore::SetWalLimit(qint64 aBytes) { gWalLimit = qMax<qint64>(aBytes, 64 * 1024); }

qint64 TServerStore::WalLimit() { return gWalLimit; }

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
    FDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnectionName);
    QSqlDatabase& db = FDb;
    db.setDatabaseName(aFileName);
    if (!db.open()) throw EStoreError(QStringLiteral("Não foi possível abrir a base de dados %1: %2")
                                          .arg(aFileName, db.lastError().text()));
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        FRaw = *static_cast<sqlite3* const*>(handle.data());
    }
    if (!FRaw) throw EStoreError(QStringLiteral("A base de dados %1 não é SQLite.").arg(aFileName));
    sqlite3_create_function_v2(FRaw, "vcontains", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &ContainsFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(FRaw, "vfold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &FoldFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(FRaw, "vsearchfold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &SearchFoldFunction, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(FRaw, "vcents", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &CentsFunction, nullptr, nullptr, nullptr);
    // A page cache and a memory map as big as SQLite allows (2 GB): without
    // them every read of a big table goes back to the file.
    // A writer waits for another connection's write to end rather than fail.
    for (const char* pragma : {"PRAGMA foreign_keys = ON", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                               "PRAGMA cache_size = -65536", "PRAGMA mmap_size = 2147418112", "PRAGMA temp_store = MEMORY",
                               "PRAGMA busy_timeout = 15000"}) {
        QSqlQuery q(db);
        if (!q.exec(QString::fromLatin1(pragma))) Fail(q);
    }
    {
        // A log that was restarted is cut back to the limit on disk too.
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA journal_size_limit = %1").arg(WalLimit()))) Fail(q);
        if (!q.exec(QStringLiteral("PRAGMA page_size")) || !q.next()) Fail(q);
        FPageSize = q.value(0).toInt();
        q.finish();
    }
    sqlite3_wal_hook(FRaw, &WalCommitHook, this);
    if (aOpen == TOpen::Worker) {
        InstallConnectionObjects();
        return;
    }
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
    InstallConnectionObjects();
}

// The guard of every statement of a call: views over the stored tables of
// the same names, the triggers that refuse a denied club's row, and the
// functions they read the call's scope by (Server.ReadGuard.h).
void TServerStore::ReadGuardStatements(QStringList& aStatements) {
    aStatements << QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS \"%1\" (\"ClubId\" INTEGER PRIMARY KEY)")
                       .arg(QLatin1String(ServerReadGuard::kDeniedClubTable));
    for (const ServerReadGuard::TGuardedTable& t : ServerReadGuard::Tables()) {
        QStringList columns;
        {
            QSqlQuery q(Database());
            if (!q.exec(QStringLiteral("PRAGMA main.table_info(%1)").arg(QuotedName(t.Table)))) Fail(q);
            while (q.next()) {
                const QString column = q.value(1).toString();
                QString expr = QuotedName(column);
                for (const ServerReadGuard::TGuardedTable::TColumn& g : t.Columns)
                    if (g.Column == column)
                        expr = QStringLiteral("CASE WHEN %1 THEN %2 END AS %2").arg(ServerReadGuard::Qualified(g.Readable, QString()), expr);
                columns << expr;
            }
        }
        if (columns.isEmpty()) continue;  // a table this file does not hold
        const QString stored = QStringLiteral("main.") + QuotedName(t.Table);
        QString view = QStringLiteral("CREATE TEMP VIEW %1 AS SELECT %2 FROM %3").arg(QuotedName(t.Table), columns.join(QLatin1String(", ")), stored);
        QStringList shown;
        if (!t.DeniedRow.isEmpty())
            shown << QStringLiteral("((SELECT vguard_rows()) OR NOT (%1))").arg(ServerReadGuard::Qualified(t.DeniedRow, QString()));
        if (!t.HiddenRow.isEmpty()) shown << QStringLiteral("NOT (%1)").arg(ServerReadGuard::Qualified(t.HiddenRow, QString()));
        if (!t.CompanyRow.isEmpty())
            shown << QStringLiteral("(%1 OR NOT (%2))")
                         .arg(ServerReadGuard::Qualified(t.CompanyReadable, QString()), ServerReadGuard::Qualified(t.CompanyRow, QString()));
        if (!shown.isEmpty()) view += QStringLiteral(" WHERE ") + shown.join(QStringLiteral(" AND "));
        // A write of a denied club's row, or a change or removal of a row the call may not read.
        const auto refused = [&](const QString& aQualifier) {
            QStringList out;
            if (!t.DeniedRow.isEmpty())
                out << QStringLiteral("(NOT (SELECT vguard_rows()) AND (%1))").arg(ServerReadGuard::Qualified(t.DeniedRow, aQualifier));
            if (!t.HiddenRow.isEmpty() && aQualifier == QLatin1String("OLD."))
                out << QStringLiteral("(%1)").arg(ServerReadGuard::Qualified(t.HiddenRow, aQualifier));
            if (!t.CompanyRow.isEmpty() && aQualifier == QLatin1String("OLD."))
                out << QStringLiteral("(NOT %1 AND (%2))")
                           .arg(ServerReadGuard::Qualified(t.CompanyReadable, aQualifier), ServerReadGuard::Qualified(t.CompanyRow, aQualifier));
            return out.join(QStringLiteral(" OR "));
        };
        const QString refuse = QStringLiteral(" BEGIN SELECT RAISE(ABORT, '%1'); END").arg(QLatin1String(ServerReadGuard::kDeniedWrite));
        const QString name = QStringLiteral("VantorGuard_") + t.Table + QLatin1Char('_');
        const QString onInsert = refused(QStringLiteral("NEW.")), onDelete = refused(QStringLiteral("OLD."));
        QString onUpdate = onDelete;
        if (!onInsert.isEmpty()) onUpdate += (onUpdate.isEmpty() ? QString() : QStringLiteral(" OR ")) + onInsert;
        for (const auto& [event, suffix, when] : {std::tuple{"INSERT", "Insert", onInsert}, std::tuple{"UPDATE", "Update", onUpdate},
                                                  std::tuple{"DELETE", "Delete", onDelete}})
            if (!when.isEmpty())
                aStatements << QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE %2 ON %3 WHEN %4")
                                      .arg(QuotedName(name + QLatin1String(suffix)), QLatin1String(event), stored, when) +
                                  refuse;
        aStatements << view;
    }
}

void TServerStore::SetReadScope(const TReadScope& aScope) {
    FScope = aScope;
    std::sort(FScope.DeniedClubs.begin(), FScope.DeniedClubs.end());
    FScoped = true;
    if (!FScope.DeniedClubs.isEmpty() && (!FDeniedKnown || FDeniedWritten != FScope.DeniedClubs)) WriteDeniedClubs(FScope.DeniedClubs);
}

void TServerStore::ClearReadScope() {
    FScoped = false;
    FScope = TReadScope();
}

void TServerStore::WriteDeniedClubs(const QList<qint64>& aClubs) {
    const QString table = QStringLiteral("temp.\"%1\"").arg(QLatin1String(ServerReadGuard::kDeniedClubTable));
    {
        TQuery q(*this, QStringLiteral("DELETE FROM ") + table);
        q.Next();
    }
    for (qint64 club : aClubs) {
        TQuery q(*this, QStringLiteral("INSERT OR IGNORE INTO %1 (\"ClubId\") VALUES (?)").arg(table));
        q.Bind(0, club);
        q.Next();
    }
    FDeniedWritten = aClubs;
    FDeniedKnown = true;
}

bool TServerStore::ReadsEveryRow() const {
    return FTrusted > 0 || !FScoped ||
           (FScope.DeniedClubs.isEmpty() && (FScope.Columns & (ServerReadGuard::kEveryPerson | ServerReadGuard::kEveryColumn)) != 0 &&
            (FScope.Columns & ServerReadGuard::kCompanyRows) == ServerReadGuard::kCompanyRows);
}

quint32 TServerStore::ReadableColumns() const {
    if (ReadsEverything()) return 0xFFFFFFFFu >> 1;
    return FScope.Columns;
}

QString TServerStore::ReadScopeKey() const {
    if (ReadsEverything()) return QString();
    QStringList clubs;
    for (qint64 c : FScope.DeniedClubs) clubs << QString::number(c);
    return QStringLiteral("d%1;c%2;u%3;e%4;s%5")
        .arg(clubs.join(QLatin1Char(',')))
        .arg(FScope.Columns)
        .arg(FScope.UserXId)
        .arg(FScope.EntityId)
        .arg(FScope.SelfId);
}

QString TServerStore::DeniedText() const {
    if (FScope.DeniedClubs.isEmpty()) return QStringLiteral("Acesso negado: o seu perfil não pode ver este registo.");
    if (FScope.DeniedClubs.size() == 1)
        return QStringLiteral("Acesso negado: o seu perfil não tem acesso ao clube %1.").arg(FScope.DeniedClubs.first());
    return QStringLiteral("Acesso negado: o seu perfil não tem acesso ao clube deste registo.");
}

// Every link column is indexed (lookups by owner and the link checks of a
// delete would otherwise read whole tables), and so are the columns the
// paged searches sort by. Idempotent, so an older file gets them on opening.
namespace {

// Name, key and disabled flag, then the person's own columns a list row shows.
QString NameViewColumns() {
    QStringList columns{QStringLiteral("Name"), QStringLiteral("Id"), QStringLiteral("Disabled")};
    const TClassMeta* entity = TServerStore::FindEntityClass(u"TEntity");
    for (const TClassMeta* v : SchemaViewClasses()) {
        if (v->ClassName() != QLatin1String("TEntityView")) continue;
        v->ForEachField([&](const TFieldMeta& f) {
            if (f.Kind == TFieldKind::List) return;
            const QString column = f.ColumnName();
            if (columns.contains(column) || !entity) return;
            for (int i = 0; i < entity->FieldCount; ++i)
                if (entity->Fields[i].Kind != TFieldKind::List && entity->Fields[i].ColumnName() == column) {
                    columns << column;
                    return;
                }
        });
    }
    for (QString& c : columns) c = QLatin1Char('"') + c + QLatin1Char('"');
    return columns.join(QLatin1String(", "));
}

}  // namespace

void TServerStore::CreateSearchIndexes() {
    QStringList statements;
    for (const TClassMeta* c : SchemaEntityClasses()) {
        if (!c->Table) continue;
        const QString table = QString::fromLatin1(c->Table);
        for (int i = 0; i < c->FieldCount; ++i) {
            const TFieldMeta& f = c->Fields[i];
            if (f.Kind != TFieldKind::Link) continue;
            statements << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_%1_%2\" ON %3 (\"%2\")")
                              .arg(table, f.ColumnName(), QuotedName(table));
        }
    }
    // A number per entity table that every change of the table moves on,
    // whoever makes it (this server's connections, a tool): what was learnt
    // from a snapshot of some tables holds while their numbers stay.
    statements << QStringLiteral("CREATE TABLE IF NOT EXISTS \"VantorChanges\" (\"Name\" TEXT NOT NULL PRIMARY KEY, "
                                 "\"Value\" INTEGER NOT NULL) WITHOUT ROWID");
    for (const TClassMeta* c : SchemaEntityClasses()) {
        if (!c->Table) continue;
        const QString table = QString::fromLatin1(c->Table);
        statements << QStringLiteral("INSERT OR IGNORE INTO \"VantorChanges\" VALUES ('%1', 0)").arg(table);
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            statements << QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"Changes_%1_%2\" AFTER %2 ON %3 "
                                         "BEGIN UPDATE \"VantorChanges\" SET \"Value\" = \"Value\" + 1 WHERE \"Name\" = '%1'; END")
                              .arg(table, QLatin1String(event), QuotedName(table));
    }
    // The names in order with what the lists filter on and show beside
    // them: a page walks the index and reads, of a person's row, nothing
    // else (the other tables a member spans are still read per row kept).
    statements << QStringLiteral("DROP INDEX IF EXISTS \"Ix_Entity_Name\"")
               << QStringLiteral("DROP INDEX IF EXISTS \"Ix_Entity_NameKey\"")
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_Entity_NameView\" ON \"Entity\" (%1)").arg(NameViewColumns())
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_Product_Description\" ON \"Product\" (\"Description\", \"Id\")")
               // The access dashboards: a period's passages, and each person's last effective entry.
               // (The period's passages with whose and whether effective:
               // a window of entries is read off the index alone.)
               << QStringLiteral("DROP INDEX IF EXISTS \"Ix_AccReq_CheckIn\"")
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_AccReq_Passages\" ON \"AccReq\" (\"CheckIn\", \"ValidAccess\", \"EntityId\")")
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_AccReq_LastEntry\" ON \"AccReq\" (\"ValidAccess\", \"EntityId\", \"CheckIn\")")
               // The sales figures sum a period's lines by staff, product or
               // day: the lines of a document with what the sums read, so a
               // year's lines are read from the index alone.
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_InvItem_Sales\" ON \"InvItem\" (\"InvoiceId\", \"SaleManId\", \"TrainerId\", "
                                 "\"NutrioId\", \"ProductId\", \"NetTotal\", \"AmountTotal\", \"DiscountAmount\", \"Quantity\")")
               // The customers by code: the wallets' pages walk them in that order.
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_Custom_Code\" ON \"Custom\" (\"CustomCod\")")
               // The sign-in log: a period's attempts in time order.
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_ULogin_Time\" ON \"ULogin\" (\"RecVersion\", \"Id\")")
               // The message history: a period's SMS and e-mails, and the
               // app's push notifications, each in send order.
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_Mailing_SendIn\" ON \"Mailing\" (\"SendIn\")")
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_Notify_PushAt\" ON \"Notify\" (COALESCE(NULLIF(\"PushSendIn\", 0), \"NotifyDate\")) "
                                 "WHERE \"Push\" = 1")
               // The notes of a period by either of their dates, in order.
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_Notify_Created\" ON \"Notify\" (\"Created\", \"Id\")")
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_Notify_NotifyDate\" ON \"Notify\" (\"NotifyDate\", \"Id\")")
               // A company's documents by date, in order (the pending documents).
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_Documen_CompanyDate\" ON \"Documen\" (\"CompanyId\", \"DocumentDate\", \"Id\")")
               // The movements of a span of receipts in order, with the
               // mechanism and amounts the receipts list reads: off the index
               // alone.
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_AccMov_Receipt\" ON \"AccMov\" (\"PaymentId\", \"Id\", \"PayMechId\", \"Credit\", \"Debit\")")
               // And their settled accounts in line order, off the index alone.
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_PayItem_Receipt\" ON \"PayItem\" (\"PaymentId\", \"LineNumber\", \"Id\", \"CurAcctId\")")
               // The members' status histories, each in its order, with what
               // the member-status figures read of a period (the clients tab
               // reads them all, off the index alone).
               // The pending members, looked at after every write (their first
               // quota may have been paid): few rows, whatever the members.
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_Member_Pending\" ON \"Member\" (\"Id\") WHERE \"MemberStatusId\" = 2")
               << QStringLiteral("DROP INDEX IF EXISTS \"Ix_MbrStat_History\"")
               << QStringLiteral("CREATE INDEX IF NOT EXISTS \"Ix_MbrStat_Periods\" ON \"MbrStat\" (\"MemberId\", \"StartStatus\", \"Id\", "
                                 "\"MemberStatusId\", \"EndStatus\", \"StatusRId\", \"UserXId\", \"MemberRegistrationId\")");
    // The club-wide lists of members' records walk them by due date (end of
    // validity, next assessment) and key; a member's history and the
    // assessment's place among the member's read them by member and date;
    // the wallets group them by member for each one's latest due date.
    const struct {
        const char* Table;
        const char* Due;
        const char* ByMember;
    } recordLists[] = {{"WktPMbr", "EndValidity", "StartValidity"},
                       {"FAsst", "NextFitAsstDate", "FitAsstDate"},
                       {"NutPMbr", "EndValidity", "StartValidity"},
                       {"NutAsst", "NextNutAsstDate", "NutAsstDate"}};
    for (const auto& l : recordLists) {
        const QString table = QString::fromLatin1(l.Table);
        statements << QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1_%2\" ON \"%1\" (\"%2\", \"Id\")").arg(table, QLatin1String(l.Due))
                   << QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1_Member\" ON \"%1\" (\"MemberId\", \"%2\")").arg(table, QLatin1String(l.ByMember))
                   << QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1_MemberDue\" ON \"%1\" (\"MemberId\", \"%2\")").arg(table, QLatin1String(l.Due));
    }
    // Contains-searches on names and customer codes: trigram full-text
    // indexes of the columns without their accents (the tokenizer folds the
    // case), kept in step by triggers (whoever writes). An index of an
    // older database, which held the accents, is made again.
    for (const TTextIndex& ix : TextIndexes()) {
        const QString table = QuotedName(QString::fromLatin1(ix.Table)), column = QuotedName(QString::fromLatin1(ix.Column));
        const QString fts = QuotedName(QString::fromLatin1(ix.Index));
        const QString name = QString::fromLatin1(ix.Index);
        const QString newValue = AccentFoldSelect(QStringLiteral("new.\"Id\""), QStringLiteral("new.") + column, QString());
        const QString oldValue = AccentFoldSelect(QStringLiteral("old.\"Id\""), QStringLiteral("old.") + column, QString());
        const QString insertTrigger = QStringLiteral("CREATE TRIGGER \"%1_Insert\" AFTER INSERT ON %2 BEGIN "
                                                     "INSERT INTO %3(rowid, %4) SELECT k, v FROM (%5); END")
                                          .arg(name, table, fts, column, newValue);
        bool exists = false, current = false;
        {
            QSqlQuery q(Database());
            q.prepare(QStringLiteral("SELECT (SELECT 1 FROM sqlite_master WHERE name = ?), (SELECT sql FROM sqlite_master WHERE name = ?)"));
            q.addBindValue(name);
            q.addBindValue(name + QStringLiteral("_Insert"));
            if (q.exec() && q.next()) {
                exists = !q.value(0).isNull();
                current = q.value(1).toString() == insertTrigger;
            }
        }
        if (!current)
            for (const char* event : {"Insert", "Delete", "Update"})
                statements << QStringLiteral("DROP TRIGGER IF EXISTS \"%1_%2\"").arg(name, QLatin1String(event));
        statements << QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS %1 USING fts5(%2, content=%3, content_rowid='Id', "
                                     "tokenize='trigram')")
                          .arg(fts, column, QStringLiteral("'%1'").arg(QLatin1String(ix.Table)));
        if (!current) {
            if (exists) statements << QStringLiteral("INSERT INTO %1(%1) VALUES ('delete-all')").arg(fts);
            statements << QStringLiteral("INSERT INTO %1(rowid, %2) SELECT k, v FROM (%3)")
                              .arg(fts, column, AccentFoldSelect(QStringLiteral("\"Id\""), column, table))
                       << insertTrigger
                       << QStringLiteral("CREATE TRIGGER \"%1_Delete\" AFTER DELETE ON %2 BEGIN "
                                         "INSERT INTO %3(%3, rowid, %4) SELECT 'delete', k, v FROM (%5); END")
                              .arg(name, table, fts, column, oldValue)
                       << QStringLiteral("CREATE TRIGGER \"%1_Update\" AFTER UPDATE OF %4 ON %2 BEGIN "
                                         "INSERT INTO %3(%3, rowid, %4) SELECT 'delete', k, v FROM (%5); "
                                         "INSERT INTO %3(rowid, %4) SELECT k, v FROM (%6); END")
                              .arg(name, table, fts, column, oldValue, newValue);
        }
    }
    for (const TListTable& list : ListTables()) ListTableStatements(list, statements);
    // What follows a quota's write, whoever writes it (Server.Follows.h);
    // a trigger is made again only when its text changed.
    statements << ServerFollows::TableStatements();
    for (const ServerFollows::TTrigger& t : ServerFollows::Triggers()) {
        QSqlQuery q(Database());
        q.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"));
        q.addBindValue(t.Name);
        if (!q.exec()) Fail(q);
        if (q.next() && q.value(0).toString() == t.Sql) continue;
        statements << QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QuotedName(t.Name)) << t.Sql;
    }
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

QString TServerStore::AccentFoldSelect(const QString& aKey, const QString& aText, const QString& aFrom) {
    // The letters the fold changes, from the fold itself (its table is short).
    static const QList<QPair<QChar, QChar>> letters = [] {
        QList<QPair<QChar, QChar>> out;
        for (char16_t c = 0x80; c < 0xD800; ++c) {
            const QString folded = TSysMisc::RemoveAccent(QString(QChar(c)));
            if (folded.size() == 1 && folded[0] != QChar(c)) out.append({QChar(c), folded[0]});
        }
        return out;
    }();
    // A replace() per letter, some at a time: SQLite's parser takes only so
    // many calls inside one another.
    constexpr int kPerStage = 15;
    QString select;
    for (int at = 0; at < letters.size() || at == 0; at += kPerStage) {
        QString value = at == 0 ? aText : QStringLiteral("v");
        for (int i = at; i < std::min<int>(int(letters.size()), at + kPerStage); ++i)
            value = QStringLiteral("replace(%1, '%2', '%3')").arg(value, QString(letters[i].first), QString(letters[i].second));
        if (at == 0) select = QStringLiteral("SELECT %1 AS k, %2 AS v%3").arg(aKey, value, aFrom.isEmpty() ? QString() : QStringLiteral(" FROM ") + aFrom);
        else select = QStringLiteral("SELECT k, %1 AS v FROM (%2)").arg(value, select);
    }
    return select;
}

QString TServerStore::SearchFold(const QString& aText) { return TSysMisc::RemoveAccent(aText.toCaseFolded()); }

const QList<TServerStore::TTextIndex>& TServerStore::TextIndexes() {
    static const QList<TTextIndex> indexes{{"Entity", "Name", "Fts_Entity_Name"}, {"Custom", "CustomCod", "Fts_Custom_CustomCod"}};
    return indexes;
}

bool TServerStore::TListTable::Holds(const QString& aSource, const QString& aColumn) const {
    for (const TColumn& c : Columns)
        if (c.Name == aColumn && c.Source == aSource) return true;
    return false;
}

const QList<TServerStore::TListTable>& TServerStore::ListTables() {
    static const QList<TListTable> lists = [] {
        QList<TListTable> out;
        // The members' search: what its rows show (the view) and what it
        // filters on, which the view holds too.
        const struct {
            const char* Table;
            const char16_t* Class;
            const char* View;
        } wanted[] = {{"MemberList", u"TMember", "TMemberView"}};
        for (const auto& w : wanted) {
            TListTable list;
            list.Table = QString::fromLatin1(w.Table);
            list.Class = FindEntityClass(w.Class);
            if (!list.Class) continue;
            const QList<const TClassMeta*> chain = Chain(*list.Class);
            const QString root = QString::fromLatin1(chain.first()->Table);
            list.Columns << TListTable::TColumn{root, QStringLiteral("Name")} << TListTable::TColumn{root, QStringLiteral("Id")};
            for (const TClassMeta* v : SchemaViewClasses()) {
                if (v->ClassName() != QLatin1String(w.View)) continue;
                v->ForEachField([&](const TFieldMeta& f) {
                    if (f.Kind == TFieldKind::List || f.IsSecret()) return;
                    const QString column = f.ColumnName();
                    // The first of the class's tables with the column, root first (as a search reads it).
                    for (const TClassMeta* level : chain)
                        for (int i = 0; i < level->FieldCount; ++i)
                            if (level->Fields[i].Kind != TFieldKind::List && level->Fields[i].ColumnName() == column) {
                                if (!list.Holds(QString::fromLatin1(level->Table), column))
                                    list.Columns << TListTable::TColumn{QString::fromLatin1(level->Table), column};
                                return;
                            }
                });
            }
            out << list;
        }
        return out;
    }();
    return lists;
}

const TServerStore::TListTable* TServerStore::ListTableOf(const TClassMeta& aClass) {
    for (const TListTable& list : ListTables())
        if (list.Class == &aClass) return &list;
    return nullptr;
}

// The list table made (and filled from its class's tables, in one go) when
// missing or when its columns are not those wanted, and the triggers that
// keep it in step: a row is there while all the class's tables hold the key,
// written again from them at any insert or update of one, gone at a delete.
void TServerStore::ListTableStatements(const TListTable& aList, QStringList& aStatements) {
    const QList<const TClassMeta*> chain = Chain(*aList.Class);
    const QString list = QuotedName(aList.Table);
    const QString rootName = QString::fromLatin1(chain.first()->Table);
    const QString root = QuotedName(rootName);
    // Columns as PRAGMA table_info gives them: name and declared type.
    auto columnsOf = [&](const QString& aTable) {
        QList<QPair<QString, QString>> out;
        QSqlQuery q(Database());
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuotedName(aTable)))) Fail(q);
        while (q.next()) out << qMakePair(q.value(1).toString(), q.value(2).toString());
        return out;
    };
    // The copies declared as their tables declare them: the same affinity, so the same values and comparisons.
    QHash<QString, QString> declared;
    for (const TClassMeta* level : chain) {
        const QString table = QString::fromLatin1(level->Table);
        for (const auto& [name, type] : columnsOf(table)) declared.insert(table + QLatin1Char('.') + name, type);
    }
    QList<QPair<QString, QString>> wantedColumns;
    QStringList definitions, names, values;
    for (const TListTable::TColumn& c : aList.Columns) {
        const QString type = declared.value(c.Source + QLatin1Char('.') + c.Name);
        const bool key = c.Name == QLatin1String("Name") || c.Name == QLatin1String("Id");
        wantedColumns << qMakePair(c.Name, type);
        names << QuotedName(c.Name);
        values << QuotedName(c.Source) + QLatin1Char('.') + QuotedName(c.Name);
        definitions << QuotedName(c.Name) + QLatin1Char(' ') + type + (key ? QStringLiteral(" NOT NULL") : QString());
    }
    QString select = QStringLiteral("SELECT ") + values.join(QLatin1String(", ")) + QStringLiteral(" FROM ") + root;
    for (int i = 1; i < chain.size(); ++i) select += QStringLiteral(" JOIN %1 ON %1.\"Id\" = %2.\"Id\"").arg(Table(*chain[i]), root);
    const QString insert = QStringLiteral("INSERT OR REPLACE INTO %1 (%2) ").arg(list, names.join(QLatin1String(", "))) + select;
    if (columnsOf(aList.Table) != wantedColumns) {
        aStatements << QStringLiteral("DROP TABLE IF EXISTS %1").arg(list)
                    << QStringLiteral("CREATE TABLE %1 (%2, PRIMARY KEY (\"Name\", \"Id\")) WITHOUT ROWID")
                           .arg(list, definitions.join(QLatin1String(", ")))
                    << insert + QStringLiteral(" ORDER BY %1.\"Name\", %1.\"Id\"").arg(root);
    }
    for (const TClassMeta* level : chain) {
        const QString table = QString::fromLatin1(level->Table);
        // The row's place in the list is its name: the old one, or for the other tables the person's own.
        const QString oldName = table == rootName ? QStringLiteral("old.\"Name\"")
                                                  : QStringLiteral("(SELECT \"Name\" FROM %1 WHERE \"Id\" = old.\"Id\")").arg(root);
        const QString remove = QStringLiteral("DELETE FROM %1 WHERE \"Name\" = %2 AND \"Id\" = old.\"Id\"; ").arg(list, oldName);
        const QString add = insert + QStringLiteral(" WHERE %1.\"Id\" = new.\"Id\"; ").arg(root);
        QStringList copied{QStringLiteral("\"Id\"")};
        for (const TListTable::TColumn& c : aList.Columns)
            if (c.Source == table && c.Name != QLatin1String("Id")) copied << QuotedName(c.Name);
        const QString prefix = aList.Table + QLatin1Char('_') + table + QLatin1Char('_');
        const QString on = QuotedName(table);
        const QPair<QString, QString> wanted[] = {
            {prefix + QStringLiteral("Insert"), QStringLiteral("AFTER INSERT ON %1 BEGIN %2END").arg(on, add)},
            {prefix + QStringLiteral("Update"),
             QStringLiteral("AFTER UPDATE OF %1 ON %2 BEGIN %3%4END").arg(copied.join(QLatin1String(", ")), on, remove, add)},
            {prefix + QStringLiteral("Delete"), QStringLiteral("AFTER DELETE ON %1 BEGIN %2END").arg(on, remove)}};
        for (const auto& [name, body] : wanted) {
            // Made again only when its text is not the one wanted (a change of schema would make every connection prepare again).
            const QString sql = QStringLiteral("CREATE TRIGGER %1 ").arg(QuotedName(name)) + body;
            QSqlQuery q(Database());
            q.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"));
            q.addBindValue(name);
            if (!q.exec()) Fail(q);
            if (q.next() && q.value(0).toString() == sql) continue;
            aStatements << QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QuotedName(name)) << sql;
        }
    }
}

TServerStore::~TServerStore() {
    if (FInGate) sqlite3_exec(FRaw, "ROLLBACK", nullptr, nullptr, nullptr);
    FWalRestartWanted = false;
    LeaveGate();
    FUsedStatements.clear();
    FStatements.clear();
    for (sqlite3_stmt* s : std::as_const(FRawStatements)) sqlite3_finalize(s);
    FRawStatements.clear();
    for (sqlite3_stmt* s : FVersionStatements) sqlite3_finalize(s);
    FVersionStatements.clear();
    // The handle is the store's own: a lookup by name from another thread
    // than the one that opened it finds nothing, and the connection would
    // stay open.
    FDb.close();
    FDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(FConnectionName);
}

QSqlDatabase TServerStore::Database() const { return FDb; }

void TServerStore::Begin(bool aWrite) {
    if (!FInGate) {
        if (tGateHolds++ == 0) gTransactionGate.lockForRead();
        FInGate = true;
    }
    try {
        TQuery q(*this, aWrite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        q.Next();
    } catch (...) {
        LeaveGate();
        throw;
    }
}

void TServerStore::LeaveGate() {
    if (FInGate) {
        FInGate = false;
        if (--tGateHolds == 0) gTransactionGate.unlock();
    }
    if (!FWalRestartWanted || tGateHolds > 0) return;
    FWalRestartWanted = false;
    // After a restart that found a long read, the next tries wait a while.
    static std::atomic<qint64> sNextTry{0};
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now < sNextTry.load()) return;
    if (!gTransactionGate.tryLockForWrite(250)) {
        sNextTry = now + 1000;
        return;
    }
    const int rc = sqlite3_wal_checkpoint_v2(FRaw, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    gTransactionGate.unlock();
    if (rc != SQLITE_OK) sNextTry = now + 1000;
}

void TServerStore::Commit() {
    // A cached statement left mid-way would keep the transaction busy.
    for (QSqlQuery* statement : std::as_const(FUsedStatements)) statement->finish();
    FUsedStatements.clear();
    for (sqlite3_stmt* s : std::as_const(FRawStatements)) sqlite3_reset(s);
    try {
        TQuery q(*this, QStringLiteral("COMMIT"));
        q.Next();
    } catch (const EStoreError&) {
        // A deferred link check failed: the transaction is still open.
        Rollback();
        throw;
    }
    LeaveGate();
}

void TServerStore::Rollback() {
    for (QSqlQuery* statement : std::as_const(FUsedStatements)) statement->finish();
    FUsedStatements.clear();
    for (sqlite3_stmt* s : std::as_const(FRawStatements)) sqlite3_reset(s);
    sqlite3_exec(FRaw, "ROLLBACK", nullptr, nullptr, nullptr);
    // It may have undone the write of the denied clubs' table.
    FDeniedKnown = false;
    LeaveGate();
}

void TServerStore::Fail(const QSqlQuery& aQuery) const { FailWith(aQuery.lastError().databaseText()); }

void TServerStore::FailWith(const QString& text) const {
    // The one translation of the database's errors: the caller reads
    // Portuguese only, and the database's own words go to the log.
    if (text.contains(QLatin1String(ServerReadGuard::kDeniedWrite))) throw EStoreDeniedError(DeniedText());
    qWarning("vantor-server: database error: %s", qUtf8Printable(text));
    // "UNIQUE constraint failed: UserX.UserEmail, ..."
    const QString where = text.section(QLatin1Char(':'), 1).trimmed();
    QStringList labels;
    for (const QString& c : where.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString column = c.trimmed().section(QLatin1Char('.'), 1);
        if (!column.isEmpty()) labels << TSysValidation::GetErrorMessage(column);
    }
    const QString named = labels.isEmpty() ? QString() : QStringLiteral(": %1").arg(labels.join(QStringLiteral(", ")));
    if (text.startsWith(QLatin1String("UNIQUE constraint failed"))) {
        if (where == QLatin1String("UserX.UserEmail")) throw EStoreUniqueError(EmailTakenText());
        throw EStoreUniqueError(QStringLiteral("Já existe um registo com o mesmo valor%1.").arg(named));
    }
    if (text.startsWith(QLatin1String("NOT NULL constraint failed")))
        throw EStoreInputError(QStringLiteral("Campo obrigatório em falta%1.").arg(named));
    if (text.startsWith(QLatin1String("CHECK constraint failed")))
        throw EStoreInputError(QStringLiteral("Texto demasiado longo%1.").arg(named));
    if (text.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive))
        throw EStoreForeignKeyError(QStringLiteral("Não é possível gravar ou remover o registo: existem registos associados."));
    throw EStoreError(QStringLiteral("Erro da base de dados: a operação não foi concluída."));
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
    FUsedStatements.insert(&q);
    q.finish();
    for (int i = 0; i < aValues.size(); ++i) q.bindValue(i, aValues.at(i));
    if (!q.exec()) Fail(q);
    return q;
}

QString TServerStore::Table(const TClassMeta& aClass) { return QuotedName(QString::fromLatin1(aClass.Table)); }

QString TServerStore::StoredTable(const TClassMeta& aClass) { return QStringLiteral("main.") + Table(aClass); }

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
    static const QString sql = QStringLiteral("UPDATE %1 SET \"Value\" = \"Value\" + 1 WHERE \"Name\" = ? RETURNING \"Value\"")
                                   .arg(QuotedName(QString::fromLatin1(SchemaSqlSequenceTable())));
    TQuery q(*this, sql);
    q.Bind(0, QVariant(QString::fromLatin1(root.Sequence)));
    if (!q.Next()) throw EStoreError(QStringLiteral("Sequência em falta: %1").arg(QString::fromLatin1(root.Sequence)));
    return q.Int(0);
}

// ---------------------------------------------------------------- loading
// Entities are read through SQLite's own interface: one query per entity
// (its tables joined) instead of one per table, without building a record
// of every column for each row.

TServerStore::TQuery::TQuery(TServerStore& aStore, const QString& aSql, const QVariantList& aValues)
    : FStore(aStore), FStatement(aStore.RawStatement(aSql)) {
    for (int i = 0; i < aValues.size(); ++i) Bind(i, aValues.at(i));
}

TServerStore::TQuery::~TQuery() { sqlite3_reset(FStatement); }

void TServerStore::TQuery::Bind(int aIndex, qint64 aValue) { sqlite3_bind_int64(FStatement, aIndex + 1, aValue); }

namespace {

// One value bound as SQLite stores it (whole numbers, reals, blobs, UTF-8 text).
void BindColumn(sqlite3_stmt* aStatement, int aAt, const QVariant& aValue) {
    if (aValue.isNull()) {
        sqlite3_bind_null(aStatement, aAt);
        return;
    }
    switch (aValue.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: sqlite3_bind_int64(aStatement, aAt, aValue.toLongLong()); break;
    case QMetaType::Double: sqlite3_bind_double(aStatement, aAt, aValue.toDouble()); break;
    case QMetaType::QByteArray: {
        const QByteArray data = aValue.toByteArray();
        sqlite3_bind_blob64(aStatement, aAt, data.constData(), sqlite3_uint64(data.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray text = aValue.toString().toUtf8();
        sqlite3_bind_text64(aStatement, aAt, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    }
}

}  // namespace

void TServerStore::TQuery::Bind(int aIndex, const QVariant& aValue) { BindColumn(FStatement, aIndex + 1, aValue); }

bool TServerStore::TQuery::Next() {
    const int rc = sqlite3_step(FStatement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    FStore.FailWith(QString::fromUtf8(sqlite3_errmsg(FStore.FRaw)));
}

bool TServerStore::TQuery::IsNull(int aColumn) const { return sqlite3_column_type(FStatement, aColumn) == SQLITE_NULL; }

qint64 TServerStore::TQuery::Int(int aColumn) const { return sqlite3_column_int64(FStatement, aColumn); }

double TServerStore::TQuery::Real(int aColumn) const { return sqlite3_column_double(FStatement, aColumn); }

QVariant TServerStore::TQuery::Value(int aColumn) const {
    switch (sqlite3_column_type(FStatement, aColumn)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(FStatement, aColumn)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(FStatement, aColumn));
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(FStatement, aColumn)),
                                 sqlite3_column_bytes(FStatement, aColumn));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(FStatement, aColumn)), sqlite3_column_bytes(FStatement, aColumn));
    default: return QVariant();
    }
}

QString TServerStore::TQuery::Text(int aColumn) const {
    if (sqlite3_column_type(FStatement, aColumn) != SQLITE_TEXT) return Value(aColumn).toString();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, aColumn));
    const int bytes = sqlite3_column_bytes(FStatement, aColumn);
    return bytes == 0 ? QString() : QString::fromUtf8(text, bytes);
}

std::string_view TServerStore::TQuery::Utf8(int aColumn) {
    const int type = sqlite3_column_type(FStatement, aColumn);
    if (type == SQLITE_NULL) return {};
    if (type != SQLITE_TEXT) {
        FConverted = Text(aColumn).toUtf8();
        return {FConverted.constData(), size_t(FConverted.size())};
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, aColumn));
    return {text, size_t(sqlite3_column_bytes(FStatement, aColumn))};
}

void TServerStore::TrimStatementCache() {
    constexpr int kKept = 512;
    if (FStatements.size() > kKept) {
        FUsedStatements.clear();
        FStatements.clear();
    }
    if (FRawStatements.size() > kKept) {
        for (sqlite3_stmt* s : std::as_const(FRawStatements)) sqlite3_finalize(s);
        FRawStatements.clear();
        for (auto& [key, plan] : FSavePlans)
            for (TSaveLevel& level : plan.Levels) level.InsertStatement = level.UpdateStatement = nullptr;
    }
}

sqlite3_stmt* TServerStore::RawStatement(const QString& aSql) {
    sqlite3_stmt*& slot = FRawStatements[aSql];
    if (!slot) {
        const QByteArray sql = aSql.toUtf8();
        if (sqlite3_prepare_v3(FRaw, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &slot, nullptr) != SQLITE_OK) {
            const QString error = QString::fromUtf8(sqlite3_errmsg(FRaw));
            FRawStatements.remove(aSql);
            FailWith(error);
        }
    }
    return slot;
}

qint64 TServerStore::Generation(const QStringList& aTables) {
    QStringList marks;
    QVariantList names;
    for (const QString& table : aTables) {
        marks << QStringLiteral("?");
        names << table;
    }
    TQuery q(*this, QStringLiteral("SELECT total(\"Value\") FROM \"VantorChanges\" WHERE \"Name\" IN (%1)").arg(marks.join(QLatin1Char(','))),
             names);
    return q.Next() ? qint64(q.Value(0).toDouble()) : 0;
}

bool TServerStore::RowExists(const TClassMeta& aClass, qint64 aId, TRows aRows) {
    TQuery q(*this, QStringLiteral("SELECT 1 FROM %1 WHERE \"Id\" = ?").arg(aRows == TRows::Stored ? StoredTable(aClass) : Table(aClass)));
    q.Bind(0, aId);
    return q.Next();
}

bool TServerStore::StoredRowExists(const TClassMeta& aClass, qint64 aId) { return RowExists(aClass, aId, TRows::Stored); }

const TClassMeta& TServerStore::MostDerived(const TClassMeta& aClass, qint64 aId, TRows aRows) {
    const TClassMeta* current = &aClass;
    for (;;) {
        const TClassMeta* next = nullptr;
        for (const TClassMeta* s : Subclasses().value(current))
            if (RowExists(*s, aId, aRows)) {
                next = s;
                break;
            }
        if (!next) return *current;
        current = next;
    }
}

const TClassMeta* TServerStore::ClassOf(const TClassMeta& aClass, qint64 aId) {
    return RowExists(aClass, aId) ? &MostDerived(aClass, aId) : nullptr;
}

TDBObject* TServerStore::Load(const TClassMeta& aClass, qint64 aId, TObjectArena& aArena) {
    TLoadCache cache;
    TLoadCache* outer = tLoadCache;
    tLoadCache = &cache;
    try {
        TDBObject* o = LoadAt(aClass, aId, aArena, 0);
        tLoadCache = outer;
        // A row the guard leaves out is refused, not absent.
        if (!o && !ReadsEveryRow() && StoredRowExists(aClass, aId)) throw EStoreDeniedError(DeniedText());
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
    // A class without subclasses is read at once; the row's absence shows then.
    const bool final = Subclasses().value(&aClass).isEmpty();
    if (!final && !RowExists(aClass, aId)) return nullptr;
    const TClassMeta& actual = final ? aClass : MostDerived(aClass, aId);
    TDBObject* object = aArena.Adopt(actual.Create());
    if (tLoadCache) tLoadCache->insert({&root, aId}, object);
    if (!Fill(actual, object, aId, aArena, aDepth)) {
        if (tLoadCache) tLoadCache->remove({&root, aId});
        return nullptr;
    }
    return object;
}

const TServerStore::TLoadPlan& TServerStore::LoadPlan(const TClassMeta& aClass) {
    auto it = FLoadPlans.constFind(&aClass);
    if (it != FLoadPlans.cend()) return it.value();
    TLoadPlan plan;
    QStringList columns, from;
    const QList<const TClassMeta*> chain = Chain(aClass);
    for (int i = 0; i < chain.size(); ++i) {
        const TClassMeta& level = *chain[i];
        const QString alias = QStringLiteral("t%1").arg(i);
        from << (i == 0 ? Table(level) + QLatin1Char(' ') + alias
                        : QStringLiteral("JOIN %1 %2 ON %2.\"Id\" = t0.\"Id\"").arg(Table(level), alias));
        for (int f = 0; f < level.FieldCount; ++f) {
            if (level.Fields[f].Kind == TFieldKind::List) continue;
            columns << alias + QLatin1Char('.') + QuotedName(level.Fields[f].ColumnName());
            plan.Fields << &level.Fields[f];
        }
    }
    plan.Sql = QStringLiteral("SELECT %1 FROM %2 WHERE t0.\"Id\" = ?").arg(columns.join(QLatin1String(", ")), from.join(QLatin1Char(' ')));
    return FLoadPlans.insert(&aClass, plan).value();
}

bool TServerStore::Fill(const TClassMeta& aClass, TDBObject* aObject, qint64 aId, TObjectArena& aArena, int aDepth) {
    struct TPendingLink {
        const TFieldMeta* Field;
        qint64 Key;
    };
    QList<TPendingLink> links;
    {
        const TLoadPlan& plan = LoadPlan(aClass);
        TQuery q(*this, plan.Sql);
        q.Bind(0, aId);
        if (!q.Next()) return false;
        for (int col = 0; col < plan.Fields.size(); ++col) {
            const TFieldMeta& f = *plan.Fields[col];
            if (f.Kind == TFieldKind::Link) {
                if (!q.IsNull(col)) links.append({&f, q.Int(col)});
                continue;
            }
            // Secrets never leave the server, but for the club's keys of
            // outside services in a staff session; the club's hidden
            // gateway fields never leave it at all.
            if (IsHiddenGatewayField(aClass, f)) continue;
            if (f.IsSecret() && FReadServiceKeys && IsMarkedSecret(aClass, f)) {
                if (!q.IsNull(col) && !q.Value(col).toString().isEmpty()) TServerStore::SetScalar(f, aObject, StoredSecretMarker);
                continue;
            }
            if (f.IsSecret() && !(FReadServiceKeys && IsServiceKey(aClass, f))) continue;
            TServerStore::SetScalar(f, aObject, q.Value(col));
        }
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
    for (const TClassMeta* level : Chain(aClass))
        for (int i = 0; i < level->FieldCount; ++i) {
            const TFieldMeta& f = level->Fields[i];
            if (f.Kind != TFieldKind::List) continue;
            TDBListBase& list = f.List(aObject);
            const TFieldMeta* back = f.Is(ffCascadeRemove) && f.TargetMeta && f.BackField ? f.TargetMeta->FindField(f.BackField) : nullptr;
            if (!back) {
                list.SetDescriptor({QStringLiteral("list"), QVariant(aId), ownerClass, f.FieldName()});
                continue;
            }
            QList<qint64> keys;
            {
                TQuery q(*this, QStringLiteral("SELECT \"Id\" FROM %1 WHERE %2 = ? ORDER BY \"Id\"")
                                       .arg(Table(*f.TargetMeta), QuotedName(back->ColumnName())));
                q.Bind(0, aId);
                while (q.Next()) keys.append(q.Int(0));
            }
            for (qint64 k : keys)
                if (TDBObject* item = LoadAt(*f.TargetMeta, k, aArena, aDepth)) list.AddObject(item);
        }
    return true;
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

bool TServerStore::IsServiceKey(const TClassMeta& aLevel, const TFieldMeta& aField) {
    if (!aField.IsSecret() || !aLevel.InheritsFrom(QLatin1String("TClubSet"))) return false;
    QString name = aField.FieldName();
    if (name.startsWith(u'F')) name.remove(0, 1);
    return name == QLatin1String("OpenAIApiKey") || name == QLatin1String("BrevoAPIKey") ||
           name == QLatin1String("DropBoxRefreshToken") || name == QLatin1String("SMSPassword") ||
           name == QLatin1String("EasyPayApiKey");
}

bool TServerStore::IsMarkedSecret(const TClassMeta& aLevel, const TFieldMeta& aField) {
    return aField.IsSecret() && aLevel.InheritsFrom(QLatin1String("TClubSet")) && !IsServiceKey(aLevel, aField) &&
           !IsHiddenGatewayField(aLevel, aField);
}

bool TServerStore::IsHiddenGatewayField(const TClassMeta& aLevel, const TFieldMeta& aField) {
    if (!aLevel.InheritsFrom(QLatin1String("TClubSet"))) return false;
    QString name = aField.FieldName();
    if (name.startsWith(u'F')) name.remove(0, 1);
    static const QStringList hidden = {QStringLiteral("BaseURLMB"),   QStringLiteral("GatewayKeyMB"), QStringLiteral("EntityMB"),
                                       QStringLiteral("SubEntityMB"), QStringLiteral("MBKeyMB"),      QStringLiteral("MBWayKeyMB")};
    return hidden.contains(name);
}

qint64 TServerStore::Save(TDBObject* aObject, TSecrets aSecrets) { return SaveAt(aObject, 0, aSecrets); }

// The link of a child to the owner of the cascading list it belongs to (a
// quota link's line): saving the child must not save the owner again.
bool TServerStore::IsBackLinkOfOwnedList(const TClassMeta& aLevel, const TFieldMeta& aLink) {
    if (!aLink.TargetMeta) return false;
    bool back = false;
    aLink.TargetMeta->ForEachField([&](const TFieldMeta& l) {
        if (l.Kind == TFieldKind::List && l.Is(ffCascadeRemove) && l.BackField && l.TargetMeta &&
            qstrcmp(l.BackField, aLink.Name) == 0 && aLevel.InheritsFrom(*l.TargetMeta))
            back = true;
    });
    return back;
}

namespace {

// A value bound as the cached statements of Run bind it: a null text or
// null bytes are NULL, not empty.
void BindWritten(sqlite3_stmt* aStatement, int aAt, const QVariant& aValue) {
    const int type = aValue.typeId();
    if ((type == QMetaType::QString && aValue.toString().isNull()) || (type == QMetaType::QByteArray && aValue.toByteArray().isNull()))
        sqlite3_bind_null(aStatement, aAt);
    else
        BindColumn(aStatement, aAt, aValue);
}

}  // namespace

TServerStore::TSavePlan& TServerStore::SavePlan(const TClassMeta& aClass) {
    auto it = FSavePlans.find(&aClass);
    if (it != FSavePlans.end()) return it->second;
    TSavePlan plan;
    aClass.ForEachField([&](const TFieldMeta& f) {
        if (IsRecVersion(f)) plan.RecVersions << &f;
    });
    for (const TClassMeta* level : Chain(aClass)) {
        TSaveLevel l;
        l.Class = level;
        QStringList cols{QStringLiteral("\"Id\"")}, marks{QStringLiteral("?")}, sets;
        for (int i = 0; i < level->FieldCount; ++i) {
            const TFieldMeta& f = level->Fields[i];
            if (f.Kind == TFieldKind::List) {
                if (f.Is(ffCascadeRemove)) plan.OwnedLists << &f;
                continue;
            }
            if (f.Is(ffKey)) continue;
            TSaveField field;
            field.Field = &f;
            // A list's child names its owner: the owner is the one saving it, not saved again from here.
            field.OwnsTarget = f.Kind == TFieldKind::Link && f.Is(ffCascadeRemove) && !IsBackLinkOfOwnedList(*level, f);
            field.Credential = IsCredential(*level, f);
            l.Fields << field;
            cols << QuotedName(f.ColumnName());
            marks << QStringLiteral("?");
            sets << QStringLiteral("%1 = ?").arg(cols.last());
        }
        l.Insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(StoredTable(*level), cols.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
        if (!sets.isEmpty())
            l.Update = QStringLiteral("UPDATE %1 SET %2 WHERE \"Id\" = ?").arg(StoredTable(*level), sets.join(QLatin1String(", ")));
        l.Exists = QStringLiteral("SELECT 1 FROM %1 WHERE \"Id\" = ?").arg(StoredTable(*level));
        plan.Levels << l;
    }
    return FSavePlans.emplace(&aClass, std::move(plan)).first->second;
}

void TServerStore::Write(sqlite3_stmt* aStatement, const QVariantList& aValues) {
    for (int i = 0; i < aValues.size(); ++i) BindWritten(aStatement, i + 1, aValues.at(i));
    const int rc = sqlite3_step(aStatement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(FRaw));
        sqlite3_reset(aStatement);
        sqlite3_clear_bindings(aStatement);
        FailWith(error);
    }
    sqlite3_reset(aStatement);
    sqlite3_clear_bindings(aStatement);
}

qint64 TServerStore::SaveAt(TDBObject* aObject, int aGuard, TSecrets aSecrets) {
    // What a save was sent that cannot be written is the sender's to mend (a 400, with why).
    if (aGuard > kMaxOwnedDepth) throw EStoreInputError(QStringLiteral("Registos encadeados em demasia."));
    const TClassMeta& meta = aObject->ClassMeta();
    if (meta.Kind != TClassKind::Entity || !meta.Table)
        throw EStoreInputError(QStringLiteral("A classe %1 não é gravável.").arg(meta.ClassName()));
    const TClassMeta& root = meta.RootMeta();
    TSavePlan& plan = SavePlan(meta);
    qint64 id = KeyOf(aObject);
    bool insert = id == 0;
    const bool newKey = insert;
    if (!insert) {
        TQuery q(*this, plan.Levels.first().Exists);
        q.Bind(0, id);
        insert = !q.Next();
        if (insert && root.Generator != TKeyGenerator::None)
            throw EStoreInputError(QStringLiteral("O registo %1 com a chave %2 não existe.").arg(meta.ClassName()).arg(id));
        // A stored row the guard leaves out of the call's reads is not its to write.
        if (!insert && !ReadsEveryRow() && !RowExists(root, id)) throw EStoreDeniedError(DeniedText());
    } else {
        // A table of fixed rows (no key sequence) is written by key only.
        if (!root.Sequence)
            throw EStoreInputError(QStringLiteral("Não é possível criar registos de %1: a tabela tem registos fixos; indique a chave do "
                                                  "registo a alterar.")
                                       .arg(QString::fromLatin1(root.Table)));
        id = NextKey(meta);
        SetKey(aObject, id);
    }
    KeepKindOfPerson(aObject);
    if (FGuard && FTrusted == 0) FGuard->Stamp(*this, insert ? 0 : id, aObject);
    if (FGuard) FGuard->BeforeWrite(*this, meta, insert ? 0 : id, aObject);
    if (insert && FGuard) FInserted.insert({&root, id});
    // The clock is read only for a class that keeps a version (reading the
    // local time is not free, and most rows of a document keep none). A
    // stored row is written only over the version it was read at.
    if (!plan.RecVersions.isEmpty()) {
        const TDateTime version = insert ? Now() : NextVersion(plan, aObject, id);
        for (const TFieldMeta* f : std::as_const(plan.RecVersions)) f->DateTime(aObject) = version;
    }

    for (int at = 0; at < plan.Levels.size(); ++at) {
        TSaveLevel& level = plan.Levels[at];
        const TClassMeta* levelClass = level.Class;
        QVariantList values;
        values.reserve(level.Fields.size() + 1);
        QList<int> written;  // the fields given a value, when some are left out
        bool all = true;
        auto put = [&](int aField, const QVariant& aValue) {
            CheckColumnValue(*levelClass, *level.Fields.at(aField).Field, aValue);
            values << aValue;
            written << aField;
        };
        for (int i = 0; i < level.Fields.size(); ++i) {
            const TSaveField& sf = level.Fields.at(i);
            const TFieldMeta& f = *sf.Field;
            if (f.Kind == TFieldKind::Link) {
                TDBLinkBase& link = f.Link(aObject);
                QVariant key;
                if (TDBObject* target = link.Peek()) {
                    qint64 targetKey = sf.OwnsTarget ? SaveAt(target, aGuard + 1, aSecrets) : KeyOf(target);
                    if (targetKey == 0)
                        throw EStoreInputError(
                            QStringLiteral("O registo ligado em %1 ainda não foi gravado.").arg(ColumnInMessage(*levelClass, f)));
                    key = targetKey;
                } else if (link.Descriptor()) {
                    key = link.DescriptorKey();
                }
                // During a call a link to a row that is gone (a photo deleted
                // meanwhile) is the client's mistake, named, not a failed commit.
                if (FGuard && !key.isNull() && key.toLongLong() != 0 && f.TargetMeta && !f.Is(ffCascadeRemove) &&
                    !RowExists(*f.TargetMeta, key.toLongLong())) {
                    if (!ReadsEveryRow() && StoredRowExists(*f.TargetMeta, key.toLongLong())) throw EStoreDeniedError(DeniedText());
                    throw EStoreInputError(QStringLiteral("O registo ligado em %1 não existe (chave %2).")
                                               .arg(ColumnInMessage(*levelClass, f))
                                               .arg(key.toLongLong()));
                }
                put(i, key.isNull() ? QVariant() : QVariant(key.toLongLong()));
                continue;
            }
            if (!insert && FGuard && FGuard->KeepsStored(*levelClass, f, aObject)) {
                all = false;
                continue;
            }
            if (aSecrets == TSecrets::KeepCredentials && sf.Credential) {
                if (insert) put(i, f.Kind == TFieldKind::Text ? QVariant(QStringLiteral("")) : QVariant());
                else all = false;
                continue;
            }
            // The hidden gateway fields keep what is stored; a service key
            // that the session could read is stored as sent (empty clears
            // it); any other secret sent back empty keeps what is stored.
            // A marked secret sent back as its marker keeps what is stored (a
            // new row stores none); a staff session's empty one clears it.
            const bool marked = IsMarkedSecret(*levelClass, f);
            if (marked && ScalarValue(f, aObject).toString() == StoredSecretMarker) {
                if (insert) put(i, f.Kind == TFieldKind::Text ? QVariant(QStringLiteral("")) : QVariant());
                else all = false;
                continue;
            }
            if (!insert && (IsHiddenGatewayField(*levelClass, f) ||
                            (IsEmptySecret(f, aObject) && !(FReadServiceKeys && (IsServiceKey(*levelClass, f) || marked))))) {
                all = false;
                continue;
            }
            put(i, ScalarValue(f, aObject));
        }
        // The level's own row, when the object is stored (the root's was just looked up).
        bool levelExists = false;
        if (!insert) {
            if (at == 0) {
                levelExists = true;
            } else {
                TQuery q(*this, level.Exists);
                q.Bind(0, id);
                levelExists = q.Next();
            }
        }
        if (levelExists) {
            if (values.isEmpty()) continue;
            sqlite3_stmt* statement = nullptr;
            if (all) {
                if (!level.UpdateStatement) level.UpdateStatement = RawStatement(level.Update);
                statement = level.UpdateStatement;
            } else {
                QStringList sets;
                for (int i : std::as_const(written)) sets << QStringLiteral("%1 = ?").arg(QuotedName(level.Fields.at(i).Field->ColumnName()));
                statement = RawStatement(
                    QStringLiteral("UPDATE %1 SET %2 WHERE \"Id\" = ?").arg(StoredTable(*levelClass), sets.join(QLatin1String(", "))));
            }
            values << id;
            Write(statement, values);
        } else {
            sqlite3_stmt* statement = nullptr;
            if (all) {
                if (!level.InsertStatement) level.InsertStatement = RawStatement(level.Insert);
                statement = level.InsertStatement;
            } else {
                QStringList cols{QStringLiteral("\"Id\"")}, marks{QStringLiteral("?")};
                for (int i : std::as_const(written)) {
                    cols << QuotedName(level.Fields.at(i).Field->ColumnName());
                    marks << QStringLiteral("?");
                }
                statement = RawStatement(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                             .arg(StoredTable(*levelClass), cols.join(QLatin1String(", ")), marks.join(QLatin1String(", "))));
            }
            values.prepend(id);
            Write(statement, values);
        }
    }
    for (const TFieldMeta* list : std::as_const(plan.OwnedLists)) SaveOwnedList(*list, aObject, id, aGuard, aSecrets, newKey);
    return id;
}

TDateTime TServerStore::NextVersion(const TSavePlan& aPlan, const TDBObject* aObject, qint64 aId) {
    const TFieldMeta* field = aPlan.RecVersions.first();
    const TClassMeta* level = nullptr;
    for (const TSaveLevel& l : aPlan.Levels)
        for (const TSaveField& f : l.Fields)
            if (f.Field == field) level = l.Class;
    const TDateTime now = Now();
    if (!level) return now;
    // The table itself, not what a call's read rules show of it.
    TQuery q(*this, QStringLiteral("SELECT %1 FROM %2 WHERE \"Id\" = ?").arg(QuotedName(field->ColumnName()), StoredTable(*level)));
    q.Bind(0, aId);
    if (!q.Next()) return now;
    const qint64 stored = q.Int(0);
    const qint64 sent = field->DateTime(const_cast<TDBObject*>(aObject)).Ms();
    if (sent != 0 && sent != stored) throw EStoreVersionError(RecordVersion::StaleText);
    // Two saves within one millisecond (or under a clock set back) still differ.
    return TDateTime::FromMs(qMax(now.Ms(), stored + 1));
}

// ---------------------------------------------------------------- versions moved by any statement

namespace {

// A temporary trigger's body cannot name a stored table (the read guard's
// views stand in front of them): the move is a statement of its own, run
// from the trigger by this function.
void VersionMoveFunction(sqlite3_context* aContext, int, sqlite3_value** aArgs) {
    auto* store = static_cast<TServerStore*>(sqlite3_user_data(aContext));
    const QString error = store->MoveVersion(sqlite3_value_int(aArgs[0]), sqlite3_value_int64(aArgs[1]), sqlite3_value_int(aArgs[2]) != 0);
    if (error.isEmpty()) sqlite3_result_null(aContext);
    else sqlite3_result_error(aContext, error.toUtf8().constData(), -1);
}

int VersionCommitHook(void* aStore) {
    static_cast<TServerStore*>(aStore)->ForgetVersionMoves();
    return 0;
}

void VersionRollbackHook(void* aStore) { static_cast<TServerStore*>(aStore)->ForgetVersionMoves(); }

// The sign-in log's RecVersion is the attempt's moment, not a version.
bool KeepsMoment(const QString& aTable) { return aTable == QLatin1String("ULogin"); }

}  // namespace

bool TServerStore::IsServerKept(const TClassMeta& aLevel, const TFieldMeta& aField) {
    static const struct {
        const char* Level;
        const char* Field;
    } kept[] = {{"TMember", "FMemberStatusId"}, {"TProduct", "FLastCost"}, {"TProduct", "FAverageCost"}, {"TEntity", "FLastCheckIn"}};
    return std::any_of(std::begin(kept), std::end(kept),
                       [&](const auto& k) { return qstrcmp(aLevel.Name, k.Level) == 0 && qstrcmp(aField.Name, k.Field) == 0; });
}

QString TServerStore::MoveVersion(int aTable, qint64 aId, bool aMovedByStatement) {
    if (FVersionMoved.contains({aTable, aId})) return QString();
    FVersionMoved.insert({aTable, aId});
    if (aMovedByStatement || aTable < 0 || aTable >= int(FVersionStatements.size())) return QString();
    sqlite3_stmt*& statement = FVersionStatements[size_t(aTable)];
    if (!statement) {
        const QByteArray& sql = FVersionMoves[aTable];
        if (sqlite3_prepare_v3(FRaw, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            // A table this file does not hold: nothing of it is written.
            sqlite3_finalize(statement);
            statement = nullptr;
            return QString();
        }
    }
    sqlite3_bind_int64(statement, 1, Now().Ms());
    sqlite3_bind_int64(statement, 2, aId);
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(FRaw));
}

void TServerStore::VersionStatements(QStringList& aStatements, QList<QByteArray>& aMoves) {
    // Each table of a versioned class, with the table and column of its version.
    struct TVersioned {
        const TClassMeta* Level;
        QString Table, VersionTable, Column;
    };
    QList<TVersioned> tables;
    QStringList versionTables;
    for (const TClassMeta* c : SchemaEntityClasses()) {
        const QList<const TClassMeta*> chain = Chain(*c);
        const TClassMeta* holder = nullptr;
        const TFieldMeta* version = nullptr;
        for (const TClassMeta* level : chain)
            for (int i = 0; i < level->FieldCount && !version; ++i)
                if (IsRecVersion(level->Fields[i])) {
                    holder = level;
                    version = &level->Fields[i];
                }
        if (!version || !holder->Table || KeepsMoment(QString::fromLatin1(holder->Table))) continue;
        const QString versionTable = QString::fromLatin1(holder->Table);
        if (!versionTables.contains(versionTable)) versionTables << versionTable;
        for (const TClassMeta* level : chain) {
            if (!level->Table) continue;
            const TVersioned t{level, QString::fromLatin1(level->Table), versionTable, version->ColumnName()};
            const bool known = std::any_of(tables.cbegin(), tables.cend(), [&t](const TVersioned& k) {
                return k.Table == t.Table && k.VersionTable == t.VersionTable;
            });
            if (!known) tables << t;
        }
    }
    for (const QString& table : std::as_const(versionTables)) {
        const auto column = std::find_if(tables.cbegin(), tables.cend(), [&table](const TVersioned& t) { return t.Table == table; });
        aMoves << QStringLiteral("UPDATE main.%1 SET %2 = MAX(?, %2 + 1) WHERE \"Id\" = ?")
                      .arg(QuotedName(table), QuotedName(column->Column))
                      .toUtf8();
    }
    for (const TVersioned& t : std::as_const(tables)) {
        QStringList changed;
        {
            QSqlQuery q(Database());
            if (!q.exec(QStringLiteral("PRAGMA main.table_info(%1)").arg(QuotedName(t.Table)))) Fail(q);
            while (q.next()) {
                const QString column = q.value(1).toString();
                bool kept = column == QLatin1String("Id");
                for (int i = 0; i < t.Level->FieldCount && !kept; ++i)
                    kept = t.Level->Fields[i].Kind != TFieldKind::List && t.Level->Fields[i].ColumnName() == column &&
                           IsServerKept(*t.Level, t.Level->Fields[i]);
                if (!kept) changed << QStringLiteral("NEW.%1 IS NOT OLD.%1").arg(QuotedName(column));
            }
        }
        if (changed.isEmpty()) continue;  // a table this file does not hold
        const int number = int(versionTables.indexOf(t.VersionTable));
        const QString column = QuotedName(t.Column);
        const bool own = t.Table == t.VersionTable;
        const QString name = QuotedName(QStringLiteral("VantorVersion_%1_%2").arg(t.Table, t.VersionTable));
        // Only a change moves it: a statement that writes what is stored leaves the version.
        aStatements << QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 AFTER UPDATE ON main.%2 WHEN %3 "
                                     "BEGIN SELECT vversion_move(%4, NEW.\"Id\", %5); END")
                          .arg(name, QuotedName(t.Table), changed.join(QLatin1String(" OR ")))
                          .arg(number)
                          .arg(own ? QStringLiteral("NEW.%1 IS NOT OLD.%1").arg(column) : QStringLiteral("0"));
        // A row inserted by this transaction keeps the version it was inserted with.
        if (own)
            aStatements << QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 AFTER INSERT ON main.%2 BEGIN SELECT vversion_move(%3, NEW.\"Id\", 1); END")
                              .arg(QuotedName(QStringLiteral("VantorVersionNew_%1").arg(t.Table)), QuotedName(t.Table))
                              .arg(number);
    }
}

namespace {

// What every connection of one schema installs: the same text, made once.
struct TConnectionScript {
    QByteArray Sql;
    QList<QByteArray> VersionMoves;
};

}  // namespace

// The guard's views and triggers and the versions' triggers, temporary
// objects of the connection. Their text depends only on the stored tables'
// definitions: it is made once per schema and run as one transaction (one
// by one, each was a transaction of its own).
void TServerStore::InstallConnectionObjects() {
    for (const auto& [name, function] : {std::pair{"vguard_rows", &GuardRowsFunction}, std::pair{"vguard_cols", &GuardColumnsFunction},
                                         std::pair{"vguard_user", &GuardUserFunction}, std::pair{"vguard_entity", &GuardEntityFunction},
                                         std::pair{"vguard_self", &GuardSelfFunction}})
        sqlite3_create_function_v2(FRaw, name, 0, SQLITE_UTF8, this, function, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(FRaw, "vversion_move", 3, SQLITE_UTF8, this, &VersionMoveFunction, nullptr, nullptr, nullptr);
    // What was moved is known for one transaction (an autocommitted statement's too).
    sqlite3_commit_hook(FRaw, &VersionCommitHook, this);
    sqlite3_rollback_hook(FRaw, &VersionRollbackHook, this);

    QByteArray schema;
    {
        QSqlQuery q(Database());
        if (!q.exec(QStringLiteral("SELECT \"name\", \"sql\" FROM main.sqlite_schema WHERE \"type\" = 'table' ORDER BY \"name\""))) Fail(q);
        while (q.next()) schema += q.value(0).toString().toUtf8() + '\x01' + q.value(1).toString().toUtf8() + '\x02';
    }
    static QMutex made;
    static QHash<QByteArray, std::shared_ptr<const TConnectionScript>> scripts;
    std::shared_ptr<const TConnectionScript> script;
    {
        QMutexLocker lock(&made);
        script = scripts.value(schema);
    }
    if (!script) {
        QStringList statements;
        auto fresh = std::make_shared<TConnectionScript>();
        ReadGuardStatements(statements);
        VersionStatements(statements, fresh->VersionMoves);
        fresh->Sql = (QStringLiteral("BEGIN;\n") + statements.join(QStringLiteral(";\n")) + QStringLiteral(";\nCOMMIT;")).toUtf8();
        script = fresh;
        QMutexLocker lock(&made);
        scripts.insert(schema, script);
    }
    char* error = nullptr;
    if (sqlite3_exec(FRaw, script->Sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString text = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        sqlite3_exec(FRaw, "ROLLBACK", nullptr, nullptr, nullptr);
        FailWith(text);
    }
    FVersionMoves = script->VersionMoves;
    FVersionStatements.assign(size_t(FVersionMoves.size()), nullptr);
}

// ---------------------------------------------------------------- many inserts

TServerStore::TInserter::TInserter(TServerStore& aStore, const TClassMeta& aClass) : FStore(aStore), FClass(aClass) {
    if (aClass.Kind != TClassKind::Entity || !aClass.Table)
        throw EStoreError(QStringLiteral("A classe %1 não é gravável.").arg(aClass.ClassName()));
    for (const TClassMeta* level : Chain(aClass)) {
        TLevel l;
        l.Class = level;
        QStringList cols{QStringLiteral("\"Id\"")}, marks{QStringLiteral("?")};
        for (int i = 0; i < level->FieldCount; ++i) {
            const TFieldMeta& f = level->Fields[i];
            if (f.Kind == TFieldKind::List) {
                if (f.Is(ffCascadeRemove)) FOwnedLists << &f;
                continue;
            }
            if (IsRecVersion(f)) FRecVersions << &f;
            if (f.Is(ffKey)) continue;
            l.Fields << &f;
            cols << QuotedName(f.ColumnName());
            marks << QStringLiteral("?");
        }
        l.Statement = aStore.RawStatement(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(StoredTable(*level), cols.join(QLatin1String(", ")), marks.join(QLatin1String(", "))));
        FLevels << l;
    }
}

void TServerStore::TInserter::Reserve(qint64 aCount) {
    if (aCount <= 0) return;
    const TClassMeta& root = FClass.RootMeta();
    if (!root.Sequence) throw EStoreError(QStringLiteral("A classe %1 não tem sequência de chaves.").arg(root.ClassName()));
    TQuery q(FStore, QStringLiteral("UPDATE %1 SET \"Value\" = \"Value\" + ? WHERE \"Name\" = ? RETURNING \"Value\"")
                         .arg(QuotedName(QString::fromLatin1(SchemaSqlSequenceTable()))));
    q.Bind(0, aCount);
    q.Bind(1, QVariant(QString::fromLatin1(root.Sequence)));
    if (!q.Next()) throw EStoreError(QStringLiteral("Sequência em falta: %1").arg(QString::fromLatin1(root.Sequence)));
    FLastKey = q.Int(0);
    FNextKey = FLastKey - aCount + 1;
}


qint64 TServerStore::TInserter::Insert(TDBObject* aObject) {
    const TClassMeta& meta = aObject->ClassMeta();
    if (&meta != &FClass)
        throw EStoreError(QStringLiteral("%1 gravado como %2.").arg(meta.ClassName(), FClass.ClassName()));
    if (KeyOf(aObject) != 0) throw EStoreError(QStringLiteral("%1: só registos novos.").arg(meta.ClassName()));
    for (const TFieldMeta* list : std::as_const(FOwnedLists))
        if (!list->List(aObject).RawItems().isEmpty())
            throw EStoreError(QStringLiteral("%1.%2: a lista não é gravada aqui.").arg(meta.ClassName(), list->FieldName()));
    const qint64 id = FNextKey <= FLastKey ? FNextKey++ : FStore.NextKey(meta);
    SetKey(aObject, id);
    KeepKindOfPerson(aObject);
    if (FStore.FGuard) {
        FStore.FGuard->BeforeWrite(FStore, meta, 0, aObject);
        FStore.FInserted.insert({&meta.RootMeta(), id});
    }
    const TDateTime now = FStore.Now();
    for (const TFieldMeta* f : std::as_const(FRecVersions)) f->DateTime(aObject) = now;

    for (const TLevel& level : std::as_const(FLevels)) {
        sqlite3_stmt* s = level.Statement;
        sqlite3_bind_int64(s, 1, id);
        int at = 2;
        for (const TFieldMeta* f : level.Fields) {
            QVariant value;
            if (f->Kind == TFieldKind::Link) {
                TDBLinkBase& link = f->Link(aObject);
                QVariant given;
                if (TDBObject* target = link.Peek()) {
                    given = KeyOf(target);
                    if (given.toLongLong() == 0)
                        throw EStoreError(QStringLiteral("%1.%2 aponta para um registo ainda não gravado.")
                                              .arg(meta.ClassName(), f->FieldName()));
                } else if (link.Descriptor()) {
                    given = link.DescriptorKey();
                }
                const qint64 key = given.isNull() ? 0 : given.toLongLong();
                if (FStore.FGuard && key != 0 && f->TargetMeta && !f->Is(ffCascadeRemove)) {
                    const QPair<const TClassMeta*, qint64> target{f->TargetMeta, key};
                    if (!FLinkedSeen.contains(target) && !FStore.FInserted.contains({&f->TargetMeta->RootMeta(), key})) {
                        if (!FStore.RowExists(*f->TargetMeta, key) && !FStore.ReadsEveryRow() && FStore.StoredRowExists(*f->TargetMeta, key))
                            throw EStoreDeniedError(FStore.DeniedText());
                        if (!FStore.RowExists(*f->TargetMeta, key))
                            throw EStoreInputError(QStringLiteral("O registo ligado em %1 não existe (chave %2).")
                                                       .arg(ColumnInMessage(*level.Class, *f))
                                                       .arg(key));
                        FLinkedSeen.insert(target);
                    }
                }
                if (!given.isNull()) value = key;
            } else {
                value = ScalarValue(*f, aObject);
            }
            CheckColumnValue(*level.Class, *f, value);
            BindColumn(s, at++, value);
        }
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) {
            const QString error = QString::fromUtf8(sqlite3_errmsg(FStore.FRaw));
            sqlite3_reset(s);
            FStore.FailWith(error);
        }
        sqlite3_reset(s);
    }
    return id;
}

void TServerStore::SaveOwnedList(const TFieldMeta& aList, TDBObject* aOwner, qint64 aOwnerId, int aGuard, TSecrets aSecrets,
                                 bool aNewOwner) {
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
    // The list is saved whole: children no longer in it go (an owner new
    // from its sequence has no others).
    if (aNewOwner) return;
    QList<qint64> stored;
    {
        TQuery q(*this, QStringLiteral("SELECT \"Id\" FROM %1 WHERE %2 = ?").arg(StoredTable(*aList.TargetMeta), QuotedName(back->ColumnName())));
        q.Bind(0, aOwnerId);
        while (q.Next()) stored.append(q.Int(0));
    }
    for (qint64 k : stored)
        if (!kept.contains(k)) Delete(*aList.TargetMeta, k);
}

bool TServerStore::Delete(const TClassMeta& aClass, qint64 aId) {
    if (!StoredRowExists(aClass, aId)) return false;
    if (FGuard) FGuard->BeforeWrite(*this, MostDerived(aClass, aId, TRows::Stored), aId, nullptr);
    // A person with a login keeps it until the login is removed.
    if (const TClassMeta* entity = FindEntityClass(u"TEntity"); entity && aClass.InheritsFrom(*entity)) {
        QSqlQuery& q = Run(QStringLiteral("SELECT 1 FROM \"UserX\" WHERE \"EntityId\" = ? LIMIT 1"), {aId});
        const bool referenced = q.next();
        q.finish();
        if (referenced)
            throw EStoreForeignKeyError(PersonWithLoginText());
    }
    // A passage removed (a double read, a test card, a mistaken forced
    // entry) is corrected, as an access system's log is: the person's last
    // entry is then the latest counted passage that remains. Refusing would
    // leave a wrong passage with no way to mend it; keeping the last entry
    // would name an entry that no longer exists.
    const bool passage = qstrcmp(aClass.RootMeta().Table, "AccReq") == 0;
    qint64 person = 0;
    if (passage) {
        TQuery q(*this, QStringLiteral("SELECT COALESCE(\"EntityId\", 0) FROM main.\"AccReq\" WHERE \"Id\" = ?"), {aId});
        if (q.Next()) person = q.Int(0);
    }
    Run(QStringLiteral("DELETE FROM %1 WHERE \"Id\" = ?").arg(StoredTable(aClass.RootMeta())), {aId}).finish();
    if (person > 0) {
        // The last entry is the server's own figure, whoever removed the passage (as the door writes it).
        TTrusted trusted(*this);
        Run(QStringLiteral("UPDATE main.\"Entity\" SET \"LastCheckIn\" = (SELECT MAX(a.\"CheckIn\") FROM main.\"AccReq\" a "
                           "WHERE a.\"EntityId\" = ? AND a.\"ValidAccess\" = 1) WHERE \"Id\" = ?"),
            {person, person})
            .finish();
    }
    return true;
}

TDateTime TServerStore::MaxRecVersion(const TClassMeta& aClass) {
    const TFieldMeta* rv = nullptr;
    for (int i = 0; i < aClass.FieldCount; ++i)
        if (IsRecVersion(aClass.Fields[i])) rv = &aClass.Fields[i];
    if (!rv) return TDateTime();
    QSqlQuery& q = Run(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QuotedName(rv->ColumnName()), Table(aClass)));
    const qint64 ms = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return TDateTime::FromMs(ms);
}
