#pragma once
// The generic lookups: a lookup frame names the kind of record it offers by a
// class-name text ("TSeason", "TTrainerView", "TDocSett"); TSmallSearchClients
// turns the name into the data client that serves it (made on first use,
// kept until the holder is freed, records decoded by it living as long) and
// calls that client's operations by name through the data clients' registry.
// Every name, operation and number of arguments the lookups use is checked
// against the registry by CheckTables(); a call that does not fit its
// operation is refused with EArgumentError and a message, before anything
// is sent.
//
// TViewModelSmallSearch is the view model of the lookup frames: its clients
// serve the calls made on the GUI thread (tests, the search box's direct
// calls), and it keeps the clients of every job that handed records to its
// frame, so that a record handed to an owner stays valid while the frame lives.
//
// GetAllEnumTable builds the value lists of the enumerations the lookups
// offer under a class name ("TEventStatus", "TTaskStatusFilter"), rows in
// display order, texts from the enumeration translator or the list's own.

#include "DB.Client.Engine.h"
#include "ViewModel.Base.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class TEnumForBinding;

using TEnumList = std::vector<std::unique_ptr<TEnumForBinding>>;

// The data clients of one holder, by lookup class name.
class TSmallSearchClients {
public:
    TSmallSearchClients();
    ~TSmallSearchClients();
    TSmallSearchClients(const TSmallSearchClients&) = delete;
    TSmallSearchClients& operator=(const TSmallSearchClients&) = delete;

    // The lookup class names, in the order they are compared.
    static const QStringList& ClassNames();
    // The data-client class of a lookup class name ("TDBClientSeason"); empty
    // for a name outside the table (exact, case-sensitive).
    static QString ClientNameOf(const QString& aClassName);
    // The registry's class of that client; EArgumentError when there is none.
    static const TDBClientClass& ClientClassOf(const QString& aClassName);

    // The client of a class name, made on first use; names that share a
    // client share the instance. EArgumentError for a name outside the table.
    TDBClient& Client(const QString& aClassName);
    // Whether the client of that name was made already.
    bool HasClient(const QString& aClassName) const;
    int ClientCount() const { return int(FClients.size()); }

    // The record of an id, read by the client's "Get": with the id alone,
    // or (by its parameters) the id and True, or the id, True and False.
    // An id that does not fit the parameter is ERangeError. Null when the
    // server has none.
    TDBObject* GetObjectById(qint64 aId, const QString& aClassName);
    // "GetByCode" with (aCode, True).
    TDBObject* GetObjectByCode(const QString& aCode, const QString& aClassName);
    // "GetByDescription" with (aDescription): the list is the caller's, its
    // records the client's.
    std::unique_ptr<TDBListBase> GetAllObjectByDescription(const QString& aDescription, const QString& aClassName);
    // Any list operation by name with its arguments, unchanged.
    std::unique_ptr<TDBListBase> GetAllObjectByMethodName(const QString& aMethodName, const QString& aClassName,
                                                          const std::vector<TDBClientValue>& aParams);
    // The same, for operations that answer something else than a list.
    TDBClientResult Invoke(const QString& aMethodName, const QString& aClassName,
                           const std::vector<TDBClientValue>& aParams);

    // The arguments "Get" takes for an id, by its parameters.
    static std::vector<TDBClientValue> GetArgs(const TDBClientOp& aGet, qint64 aId);

private:
    std::map<QString, std::unique_ptr<TDBClient>> FClients;  // by client class name
    std::vector<TObjectArena> FArenas;                        // records handed over by operations
};

class TViewModelSmallSearch : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelSmallSearch(QObject* aParent = nullptr);
    ~TViewModelSmallSearch() override;

    // Calls on the caller's thread, through this view model's own clients.
    TDBObject* GetObjectById(qint64 aId, const QString& aClassName);
    TDBObject* GetObjectByCode(const QString& aCode, const QString& aClassName);
    std::unique_ptr<TDBListBase> GetAllObjectByDescription(const QString& aDescription, const QString& aClassName);
    std::unique_ptr<TDBListBase> GetAllObjectByMethodName(const QString& aMethodName, const QString& aClassName,
                                                          const std::vector<TDBClientValue>& aParams);
    static TEnumList GetAllEnumTable(const QString& aClassName);
    TDBClient& GetDBClient(const QString& aClassName) { return FClients.Client(aClassName); }
    TSmallSearchClients& Clients() { return FClients; }

    // The clients of a job (and what they decoded) live on with the view model.
    void Keep(std::shared_ptr<void> aHolder);

    // Every name the enumeration lists answer to.
    static QStringList EnumTableNames();

    // Every class name, operation and argument list of the lookups checked
    // against the data clients' registry: one line per mismatch.
    static QStringList CheckTables();
    // Every call the lookups' tables can make by name: where it comes from,
    // the data client and its operation.
    struct TTableCall {
        QString Where;
        QString ClientName;
        QString Op;
    };
    static QList<TTableCall> TableCalls();

private:
    TSmallSearchClients FClients;
    std::vector<std::shared_ptr<void>> FKept;
};
