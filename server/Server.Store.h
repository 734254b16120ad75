#pragma once
// The stand-in server's database: one SQLite file with the tables the model
// generator emits, read and written through the entity metadata only, so a
// new class needs nothing here.
//
// Loading: an entity comes with its owned sub-records (links and lists that
// cascade remove) in full, its other links as full objects one level deep
// (deeper links and other lists as "$proxy" descriptors), and its secret
// fields empty. Saving: a new key from the class's sequence when the key is
// 0, owned sub-records and owned lists saved whole, "RecVersion" stamped,
// and a secret field that comes back empty keeps its stored value.
//
// One store (one connection) belongs to one thread; several stores may
// share the file (WAL: readers do not wait for the writer).

#include "DB.Meta.h"
#include "DB.Object.h"
#include "Sys.DateTime.h"
#include "Sys.Exceptions.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <string_view>
#include <QVariant>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// A database error, with the text a client shows.
VANTOR_DECLARE_ERROR(EStoreError, ESysError)
// A unique key of a table already holds the value.
VANTOR_DECLARE_ERROR(EStoreUniqueError, EStoreError)
// What a client sent does not fit the table: a required column left empty,
// a text longer than its column (a 400, not a server fault).
VANTOR_DECLARE_ERROR(EStoreInputError, EStoreError)
// A row is still referenced, or points at a row that does not exist.
VANTOR_DECLARE_ERROR(EStoreForeignKeyError, EStoreError)
// The row is a club's that the current call may not work on (a 403).
VANTOR_DECLARE_ERROR(EStoreDeniedError, EStoreError)
// A save carries a RecVersion other than the stored one: another save changed
// the row since it was read (a 409, as a unique value taken is; nothing written).
VANTOR_DECLARE_ERROR(EStoreVersionError, EStoreUniqueError)

struct sqlite3;
struct sqlite3_stmt;

class TServerStore {
public:
    // Opens the database file: the owner's connection creates the tables of
    // a new file and the indexes; a worker's connection takes the file as it is.
    enum class TOpen { Owner, Worker };
    explicit TServerStore(const QString& aFileName, TOpen aOpen = TOpen::Owner);
    ~TServerStore();
    TServerStore(const TServerStore&) = delete;
    TServerStore& operator=(const TServerStore&) = delete;

    // The most characters a memo field keeps (a note, a mail's body, a
    // description): far past any written by hand or made from a template;
    // a save past it is refused naming the field. A text field keeps its
    // declared length.
    static constexpr qsizetype kMaxMemoCharacters = qsizetype(1) << 20;

    // The write-ahead log's limit: a commit that leaves the log past it
    // checkpoints the whole log and starts it again, waiting for the reads
    // then open (each lasts one call). Without it the log never restarts
    // while some read is always open, and grows without end. Process-wide;
    // default 16 MB.
    static void SetWalLimit(qint64 aBytes);
    static qint64 WalLimit();
    // For the commit hook: the page size, and a restart wanted once the
    // transaction has let go.
    int PageSize() const { return FPageSize; }
    void WantWalRestart() { FWalRestartWanted = true; }

    // Whether the file was made by this store (the caller then seeds it).
    bool IsNew() const { return FIsNew; }
    QSqlDatabase Database() const;

    // One transaction; the deferred link checks run at Commit. A writing
    // transaction takes the write lock at once (waiting for another
    // connection's), a reading one reads one snapshot.
    void Begin(bool aWrite = true);
    void Commit();
    void Rollback();

    // The clock of RecVersion (the seed fixes it so that its data is the same every time).
    void SetClock(std::function<TDateTime()> aClock) { FClock = std::move(aClock); }
    const std::function<TDateTime()>& Clock() const { return FClock; }
    TDateTime Now() const { return FClock ? FClock() : TDateTime::Now(); }

    // What the current call may read (Server.ReadGuard.h): the clubs whose
    // rows it may not see, the groups of guarded columns and the kinds of
    // person it may read (ServerReadGuard::TColumnBits), its own login, its
    // own person (read whatever its kind) and, for anyone but staff, the
    // person whose guarded fields it reads. Without a scope every row and
    // column reads.
    struct TReadScope {
        QList<qint64> DeniedClubs;
        quint32 Columns = 0;
        qint64 UserXId = 0;
        qint64 EntityId = 0;
        qint64 SelfId = 0;
    };
    void SetReadScope(const TReadScope& aScope);
    void ClearReadScope();
    // Whether a statement now reads every row and every column.
    bool ReadsEverything() const { return FTrusted > 0 || !FScoped; }
    // Whether it reads every row (no denied club, every kind of person).
    bool ReadsEveryRow() const;
    bool ReadsEveryClub() const { return FTrusted > 0 || !FScoped || FScope.DeniedClubs.isEmpty(); }
    quint32 ReadableColumns() const;
    // The caller's own login and (but for staff) person, whose fields it reads.
    qint64 ScopeUserXId() const { return FScoped && FTrusted == 0 ? FScope.UserXId : 0; }
    qint64 ScopeEntityId() const { return FScoped && FTrusted == 0 ? FScope.EntityId : 0; }
    qint64 ScopeSelfId() const { return FScoped && FTrusted == 0 ? FScope.SelfId : 0; }
    // The scope as text: what a cache of answers must be keyed by.
    QString ReadScopeKey() const;
    // For as long as it lives, the store's own reads see everything: the
    // rules that must know a denied row to refuse it, the server's own
    // consequences of a write, the operations that need a value the caller
    // does not see (the door's card lookup).
    class TTrusted {
    public:
        explicit TTrusted(TServerStore& aStore) : FStore(aStore) { ++FStore.FTrusted; }
        ~TTrusted() { --FStore.FTrusted; }
        TTrusted(const TTrusted&) = delete;
        TTrusted& operator=(const TTrusted&) = delete;

    private:
        TServerStore& FStore;
    };
    // The refusal of a denied club's row.
    QString DeniedText() const;
    // A login's e-mail another login has (the login panel's words).
    static QString EmailTakenText() { return QStringLiteral("Este eMail já foi registado."); }
    // A person removed while a login is still theirs (a 409).
    static QString PersonWithLoginText() { return QStringLiteral("Não é possível remover o registo, existem credenciais associadas."); }

    // The next key of a class's sequence.
    qint64 NextKey(const TClassMeta& aClass);

    // The entity of the class (or its most derived class) with the key; null when absent.
    TDBObject* Load(const TClassMeta& aClass, qint64 aId, TObjectArena& aArena);
    // The most derived class of the row with the key; null when absent.
    const TClassMeta* ClassOf(const TClassMeta& aClass, qint64 aId);
    // The keys of a class's rows matching an SQL condition on its own table
    // (values bound in order), in key order; aLimit < 0: all.
    QList<qint64> Keys(const TClassMeta& aClass, const QString& aWhere = QString(),
                       const QVariantList& aValues = {}, int aLimit = -1, int aOffset = 0);
    qint64 Count(const TClassMeta& aClass, const QString& aWhere = QString(), const QVariantList& aValues = {});
    QList<TDBObject*> LoadAll(const TClassMeta& aClass, TObjectArena& aArena, const QString& aWhere = QString(),
                              const QVariantList& aValues = {}, int aLimit = -1, int aOffset = 0);

    // What a save does with secret fields. A login's credentials (its
    // password digest, its recovery PIN) are written only by the methods
    // made for them: a save of what a client sent keeps the stored ones (a
    // new login has none). The keys of outside services are the client's to
    // set. Either way a secret sent back empty keeps its stored value.
    enum class TSecrets { Write, KeepCredentials };
    // Inserts or updates the entity and its owned sub-records; returns its key
    // (also set on the object). EStoreError and its kinds on failure.
    qint64 Save(TDBObject* aObject, TSecrets aSecrets = TSecrets::Write);
    // Many new rows of one class written as Save writes them (a key from the
    // class's sequence, "RecVersion" stamped, the column checks, the write
    // guard asked, links to existing rows), with the insert statements of
    // the class's tables prepared once and the keys taken from the sequence
    // a block at a time. A link is written as the key of what it points at:
    // an owned target is inserted first, by its own inserter. Owned lists
    // are not written: an object with items in one is refused.
    class TInserter {
    public:
        TInserter(TServerStore& aStore, const TClassMeta& aClass);
        TInserter(const TInserter&) = delete;
        TInserter& operator=(const TInserter&) = delete;
        // Takes keys for the next aCount inserts in one step (else one each).
        void Reserve(qint64 aCount);
        // Inserts the object as a new row; returns its key (also set on it).
        qint64 Insert(TDBObject* aObject);

    private:
        struct TLevel {
            const TClassMeta* Class = nullptr;
            QList<const TFieldMeta*> Fields;  // after "Id", in the statement's order
            sqlite3_stmt* Statement = nullptr;
        };
        TServerStore& FStore;
        const TClassMeta& FClass;
        QList<TLevel> FLevels;
        QList<const TFieldMeta*> FRecVersions;
        QList<const TFieldMeta*> FOwnedLists;
        qint64 FNextKey = 0;
        qint64 FLastKey = -1;
        QSet<QPair<const TClassMeta*, qint64>> FLinkedSeen;  // link targets known to exist
    };
    // Deletes the entity with the key (its owned sub-records go with it);
    // false when there is none.
    bool Delete(const TClassMeta& aClass, qint64 aId);

    // The rules a call keeps on what it writes, whichever method writes it
    // (who may write a kind of record, records that may no longer change):
    // asked before each record a save writes (owned sub-records included)
    // and before each delete. It throws to refuse; the call then rolls back.
    class TWriteGuard {
    public:
        virtual ~TWriteGuard() = default;
        // aObject: what a save writes, null for a delete; aStoredId: the key
        // of the stored row it replaces or deletes, 0 for a new row.
        virtual void BeforeWrite(TServerStore& aStore, const TClassMeta& aClass, qint64 aStoredId, const TDBObject* aObject) = 0;
        // Before the rules, what the server states about a record a save
        // writes (a kept message's login, club and state), whatever it was sent.
        virtual void Stamp(TServerStore& aStore, qint64 aStoredId, TDBObject* aObject) {
            (void)aStore;
            (void)aStoredId;
            (void)aObject;
        }
        // Whether an update keeps the stored value of a field whatever it was
        // sent (aLevel: the class that declares it): a field the caller may
        // not read came to it empty, and is not the caller's to change.
        virtual bool KeepsStored(const TClassMeta& aLevel, const TFieldMeta& aField, const TDBObject* aObject) {
            (void)aLevel;
            (void)aField;
            (void)aObject;
            return false;
        }
    };
    // Set for one call (null: none, as for the seed). While one is set, a
    // save's links must point at rows that exist (400 otherwise).
    void SetWriteGuard(TWriteGuard* aGuard) {
        FGuard = aGuard;
        FInserted.clear();
    }
    // The keys of outside services kept in a club's settings (the AI
    // service's first) are read out only for a staff session: set per call,
    // off otherwise (the member app, the seed). Every other secret stays in.
    void SetReadServiceKeys(bool aRead) { FReadServiceKeys = aRead; }
    static bool IsServiceKey(const TClassMeta& aLevel, const TFieldMeta& aField);
    // The club settings' fields of a second payment gateway: never read out,
    // kept through every update.
    static bool IsHiddenGatewayField(const TClassMeta& aLevel, const TFieldMeta& aField);
    // The club settings' other secrets: a staff session reads only whether
    // one is stored (StoredSecretMarker); its save keeps one sent back as
    // the marker and stores any other value, an empty one clearing it.
    static bool IsMarkedSecret(const TClassMeta& aLevel, const TFieldMeta& aField);

    // Whether a save of the current call inserted the row (a new document
    // gains its lines in the same call).
    bool InsertedByThisCall(const TClassMeta& aClass, qint64 aId) const { return FInserted.contains({&aClass.RootMeta(), aId}); }
    // A scalar field's value as a save writes it to its column.
    static QVariant ColumnValue(const TFieldMeta& aField, const TDBObject* aObject);

    // Drops the prepared statements once there are more than a call's worth
    // would ever need (texts made with values in them would otherwise pile
    // up for the life of the thread). Only between calls: none may be in use.
    void TrimStatementCache();

    // The latest RecVersion of a class's table (zero when empty or none).
    TDateTime MaxRecVersion(const TClassMeta& aClass);
    // The columns only the server's own operations write (a member's state,
    // a product's costs, a person's last entry at the door): a save keeps the
    // stored value whatever it was sent,
    // so a change of them alone leaves the row's version (an editor opened
    // before it loses nothing by saving, and is not refused).
    static bool IsServerKept(const TClassMeta& aLevel, const TFieldMeta& aField);
    // For the version triggers: the row aId of the versioned table number
    // aTable changed; its version moves, once a transaction (a row inserted,
    // or whose version the statement moved itself, is not moved again). The
    // database's error, or empty.
    QString MoveVersion(int aTable, qint64 aId, bool aMovedByStatement);
    void ForgetVersionMoves() { FVersionMoved.clear(); }

    // A prepared statement from the cache, values bound in order and run.
    QSqlQuery& Run(const QString& aSql, const QVariantList& aValues = {});
    // The same through SQLite's own interface, for the reads that must be
    // quick (no record of every column is built for each row). Read its rows
    // before the next query of the same text; it is reset when it goes.
    class TQuery {
    public:
        TQuery(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {});
        ~TQuery();
        TQuery(const TQuery&) = delete;
        TQuery& operator=(const TQuery&) = delete;
        void Bind(int aIndex, qint64 aValue);
        void Bind(int aIndex, const QVariant& aValue);
        bool Next();
        bool IsNull(int aColumn) const;
        qint64 Int(int aColumn) const;
        // A column as a number, as Value(aColumn).toDouble() gives it for numbers.
        double Real(int aColumn) const;
        QVariant Value(int aColumn) const;
        // A column as text, as Value(aColumn).toString() gives it; stored text without a QVariant.
        QString Text(int aColumn) const;
        // A text column's UTF-8 as stored, valid until the next step (empty
        // for null); a column of another kind as Text gives it.
        std::string_view Utf8(int aColumn);

    private:
        TServerStore& FStore;
        sqlite3_stmt* FStatement;
        QByteArray FConverted;
    };

    // A number that every change of the tables moves on, through any
    // connection: equal numbers, equal rows in them (as of this transaction).
    qint64 Generation(const QStringList& aTables);

    // The key of an entity, and of the row a link points at (0: none).
    static qint64 KeyOf(const TDBObject* aObject);
    static qint64 LinkKey(const TDBLinkBase& aLink);
    // The class's table, quoted: what a read names (the guard's view of it
    // during a call).
    static QString Table(const TClassMeta& aClass);
    // The stored table itself (main."Member"): what a write names.
    static QString StoredTable(const TClassMeta& aClass);
    // The class and its bases, root first.
    static QList<const TClassMeta*> Chain(const TClassMeta& aClass);
    // A column's value into a scalar field (links and lists are left alone).
    static void SetScalar(const TFieldMeta& aField, TDBObject* aObject, const QVariant& aValue);
    // A text as searches compare it: case folded over the whole of Unicode
    // and without the accents the client's drop-downs drop ("João" and
    // "joao" are one). vcontains and the trigram indexes hold to it.
    static QString SearchFold(const QString& aText);
    // A SELECT of aKey as "k" and the text aText without those accents as
    // "v" (both SQL, over aFrom when given), in plain SQL: what the
    // indexes' triggers store, so that any connection writing the tables
    // keeps them.
    static QString AccentFoldSelect(const QString& aKey, const QString& aText, const QString& aFrom);
    // The text columns kept in a trigram full-text index (contains-searches
    // of three characters or more find their rows there), folded as above.
    struct TTextIndex {
        const char* Table;
        const char* Column;
        const char* Index;
    };
    static const QList<TTextIndex>& TextIndexes();
    // A list table: the columns a class's list rows show and are searched
    // by, copied from the class's tables into one table clustered by name
    // and key ("WITHOUT ROWID"), kept in step by triggers on those tables
    // (whoever writes them). A page of the list in name order is then one
    // short read of one table instead of a row read from each of the
    // class's tables for every row shown. Made and filled on opening.
    struct TListTable {
        struct TColumn {
            QString Source;  // the class's table it is copied from (unquoted)
            QString Name;
        };
        QString Table;  // unquoted
        const TClassMeta* Class = nullptr;
        QList<TColumn> Columns;  // "Name" and "Id" first: the primary key
        bool Holds(const QString& aSource, const QString& aColumn) const;
    };
    static const QList<TListTable>& ListTables();
    // The list table of exactly this class (not of its bases); null when none.
    static const TListTable* ListTableOf(const TClassMeta& aClass);
    // The entity class with the unit-qualified or plain name; null when unknown.
    static const TClassMeta* FindEntityClass(QStringView aName);

private:
    void CreateSearchIndexes();
    void InstallConnectionObjects();
    void ReadGuardStatements(QStringList& aStatements);
    // Every update of a row of a class that keeps a RecVersion moves it
    // (strictly after the stored one, on the store's clock), whatever
    // statement makes it: temporary triggers on each table of the class,
    // and the update of each version table (aMoves).
    void VersionStatements(QStringList& aStatements, QList<QByteArray>& aMoves);
    void WriteDeniedClubs(const QList<qint64>& aClubs);
    // The rows a lookup sees: the call's (through the guard) or every stored one.
    enum class TRows { Visible, Stored };
    bool StoredRowExists(const TClassMeta& aClass, qint64 aId);
    void ListTableStatements(const TListTable& aList, QStringList& aStatements);
    struct TLoadPlan {
        QString Sql;  // every column of the class's tables, joined, of one key
        QList<const TFieldMeta*> Fields;
    };
    sqlite3_stmt* RawStatement(const QString& aSql);
    bool RowExists(const TClassMeta& aClass, qint64 aId, TRows aRows = TRows::Visible);
    const TLoadPlan& LoadPlan(const TClassMeta& aClass);
    TDBObject* LoadAt(const TClassMeta& aClass, qint64 aId, TObjectArena& aArena, int aDepth);
    const TClassMeta& MostDerived(const TClassMeta& aClass, qint64 aId, TRows aRows = TRows::Visible);
    bool Fill(const TClassMeta& aClass, TDBObject* aObject, qint64 aId, TObjectArena& aArena, int aDepth);
    // What a save of a class writes, worked out once per class: per table
    // its columns and the statements that write all of them.
    struct TSaveField {
        const TFieldMeta* Field = nullptr;
        bool OwnsTarget = false;  // a link whose target the save writes first
        bool Credential = false;
    };
    struct TSaveLevel {
        const TClassMeta* Class = nullptr;
        QList<TSaveField> Fields;  // after "Id", in the statements' order
        QString Insert, Update, Exists;
        sqlite3_stmt* InsertStatement = nullptr;
        sqlite3_stmt* UpdateStatement = nullptr;
    };
    struct TSavePlan {
        QList<TSaveLevel> Levels;  // root first
        QList<const TFieldMeta*> RecVersions;
        QList<const TFieldMeta*> OwnedLists;
    };
    TSavePlan& SavePlan(const TClassMeta& aClass);
    // Runs a writing statement with the values bound in order; fails as Run does.
    void Write(sqlite3_stmt* aStatement, const QVariantList& aValues);
    qint64 SaveAt(TDBObject* aObject, int aGuard, TSecrets aSecrets);
    // The RecVersion an update of the stored row aId stamps, strictly after
    // the stored one; EStoreVersionError when the object carries another
    // version than the stored one (none, zero, is a caller that never read it).
    TDateTime NextVersion(const TSavePlan& aPlan, const TDBObject* aObject, qint64 aId);
    static bool IsBackLinkOfOwnedList(const TClassMeta& aLevel, const TFieldMeta& aLink);
    // aNewOwner: the owner's key was just taken from its sequence (nothing stored points at it yet).
    void SaveOwnedList(const TFieldMeta& aList, TDBObject* aOwner, qint64 aOwnerId, int aGuard, TSecrets aSecrets, bool aNewOwner);
    // Ends this store's hold on the transaction gate; restarts the log when a commit asked.
    void LeaveGate();
    [[noreturn]] void Fail(const QSqlQuery& aQuery) const;
    [[noreturn]] void FailWith(const QString& aDatabaseText) const;

    QString FConnectionName;
    QSqlDatabase FDb;
    bool FIsNew = false;
    std::function<TDateTime()> FClock;
    QHash<QString, std::shared_ptr<QSqlQuery>> FStatements;
    // The cached statements run since the last commit or rollback (the ones
    // that may be left mid-way).
    QSet<QSqlQuery*> FUsedStatements;
    std::unordered_map<const TClassMeta*, TSavePlan> FSavePlans;  // stable while saves nest
    sqlite3* FRaw = nullptr;
    int FPageSize = 4096;
    bool FInGate = false;
    bool FWalRestartWanted = false;
    QHash<QString, sqlite3_stmt*> FRawStatements;
    QHash<const TClassMeta*, TLoadPlan> FLoadPlans;
    TWriteGuard* FGuard = nullptr;
    bool FReadServiceKeys = false;
    QSet<QPair<const TClassMeta*, qint64>> FInserted;
    bool FScoped = false;
    TReadScope FScope;
    int FTrusted = 0;
    // The denied clubs the temp table holds (unknown after a rollback, which may have undone a write of it).
    QList<qint64> FDeniedWritten;
    bool FDeniedKnown = false;
    // The versioned rows this transaction moved or inserted (table number, key).
    QSet<QPair<int, qint64>> FVersionMoved;
    std::vector<sqlite3_stmt*> FVersionStatements;  // per versioned table: its move, prepared when first needed
    QList<QByteArray> FVersionMoves;

};
