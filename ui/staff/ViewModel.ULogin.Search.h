#pragma once
// The log of sign-in attempts: the filters (application, result, person,
// e-mail, period), the records of the last load wrapped for the grid, and
// their order (newest first after a load; a column's caption sorts by it,
// a second click turns the order).

#include "Grid.Model.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QString>

#include <memory>
#include <vector>

class TDBClientULogin;
class TULogin;
class TULoginDecor;
class TULoginGridModel;
template <typename T>
class TDBList;

class TViewModelULoginSearch : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int AllId = -9999999;
    static inline const QString AllModules = QStringLiteral("Todos");
    static inline const QString AllMessageKinds = QStringLiteral("Todas");

    explicit TViewModelULoginSearch(QObject* aParent = nullptr);
    ~TViewModelULoginSearch() override;

    struct TFilter {
        int Id = AllId;
        QString Description;
    };
    const TFilter& ModuleFilter() const { return FModuleId; }
    const TFilter& MessageKindFilter() const { return FMessageKindId; }
    int GetModuleId() const { return FModuleId.Id; }
    int GetMessageKindId() const { return FMessageKindId.Id; }
    void SetModuleId(int aModuleId);
    void SetMessageKindId(int aMessageKindId);
    qint32 EntityId() const { return FEntityId; }
    void SetEntityId(qint32 aId) { FEntityId = aId; }

    struct TQuery {
        TDateTime BeginDate, EndDate;
        QString UserEmail;
        qint32 EntityId = AllId;
        int MessageKindId = AllId;
        int ModuleId = AllId;
    };
    struct TLoaded {
        std::shared_ptr<TDBClientULogin> Client;
        std::shared_ptr<TDBList<TULogin>> List;
    };
    // Worker: the attempts of the query's whole days.
    static TLoaded GetAllULogin(const TQuery& aQuery);
    // GUI thread: wraps them, newest first.
    void ShowULogin(TLoaded&& aLoaded);
    void Clear();

    // False for a column the list does not sort by (the order stays).
    bool SortByColumn(const QString& aColumn);
    QString CurrentSortedColumn() const { return FCurrentSortedColumn; }
    bool CurrentSortAscending() const { return FCurrentSortAscending; }

    int Count() const { return int(FOrder.size()); }
    const TULoginDecor* At(int aRow) const;
    TGridModel* Model() const;

private:
    // The sort keys of a column, one per attempt in the answer's order: the
    // rank of its shown text among the column's texts.
    const std::vector<int>& SortKeys(const QString& aColumn);

    TLoaded FLoaded;
    // The attempts in the answer's order; their wrappers, made when a row is
    // first asked for; and the shown order, as positions in that list.
    std::vector<TULogin*> FULogins;
    mutable std::vector<std::unique_ptr<TULoginDecor>> FULoginDecorList;
    std::vector<int> FOrder;
    std::vector<qint64> FTimes;
    QString FSortKeysColumn;
    std::vector<int> FSortKeys;
    QString FCurrentSortedColumn = QStringLiteral("Recversion");
    bool FCurrentSortAscending = true;
    TFilter FModuleId{AllId, AllModules};
    TFilter FMessageKindId{AllId, AllMessageKinds};
    qint32 FEntityId = AllId;
    TULoginGridModel* FModel;
};
