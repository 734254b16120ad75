#pragma once
// The view model of the list of one kind of person that has no search screen
// of its own: companies, members, trainers, staff, nutritionists, salesmen,
// managers and suppliers. It asks the entity data client for the kind's list
// (inactive records or not, one club or all), filters it by name and sorts it
// on the GUI thread, and shows it with a code link, the name ("(Inativo) "
// in front of inactive ones) and the club.

#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TViewModelGenericEntitySearch : public TViewModelBase {
    Q_OBJECT
public:
    struct TObjTable {
        QString Name;          // the view class listed ("TTrainerView")
        QString Description;   // the plural title
        TEntityType EntityTypeId = TEntityType(0);
        QString Prefix;        // before the id in the code
        QString FilterDescription;
        QString CodeLabel;
    };

    struct TLoad {
        std::shared_ptr<TDBClient> Client;
        std::unique_ptr<TDBListBase> List;
    };

    explicit TViewModelGenericEntitySearch(QObject* aParent = nullptr);
    ~TViewModelGenericEntitySearch() override;

    void ConfigureSearchTypeAndTableName(const QString& aTableName);
    QString GetTableName() const;
    QString GetTableDescription() const;
    QString GetFilterDescription() const;
    const TObjTable* Table() const { return FObjTable.get(); }

    // Reloads the list in a job; the name filter applies when it comes back.
    void GetAll(bool aIncludeInactive, qint64 aClubId, const QString& aFilter, std::function<void()> aDone = {},
                std::function<void(const QString&)> aError = {}, std::function<void()> aFinally = {});
    // The rows of a list already decoded, filtered by name (GUI thread).
    void ApplyLoad(std::shared_ptr<TLoad> aLoad, const QString& aFilter);
    // Whether a name passes the name filter ("ab%cd": both, in that order).
    static bool NameMatches(const QString& aName, const QString& aFilter);

    bool SortByColumn(const QString& aColumn);
    QString SortedColumn() const { return FCurrentSortedColumn; }
    bool SortAscending() const { return FCurrentSortAscending; }

    TDBObject* CreateNewObject();
    TDBObject* GetObjectById(qint64 aId, TEntityType aEntityType);
    int DataListCount() const { return int(FObjGenericDataList.size()); }
    const std::vector<TDBObject*>& ObjGenericDataList() const { return FObjGenericDataList; }
    // The records shown live on with the view model (an opener got one).
    void PinShown();

    qint64 GetFilterClubId() const { return FClubId; }
    QString GetFilterClubName() const { return FClubName; }
    void SetClub(const TDBObject* aClub);

    // The calculated texts of a record.
    QString CodeOf(TDBObject* aRecord) const;
    static QString NameOf(TDBObject* aRecord);
    static QString AllClubsText() { return QStringLiteral("Todos"); }
    static QString ClubNameOf(TDBObject* aRecord);

    TGridModel* Rows() const { return FRows; }

signals:
    void ClubChanged();

private:
    std::unique_ptr<TObjTable> FObjTable;
    std::shared_ptr<TLoad> FLoad;
    std::vector<std::shared_ptr<TLoad>> FKept;
    TObjectArena FMade;
    std::vector<TDBObject*> FObjGenericDataList;
    qint64 FClubId;  // -9999999: every club
    QString FClubName;
    QString FCurrentSortedColumn = QStringLiteral("Name");
    bool FCurrentSortAscending = true;
    QString FLinkColor;
    TGridModel* FRows;
};
