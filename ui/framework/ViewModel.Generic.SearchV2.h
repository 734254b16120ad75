#pragma once
// The view model of the one list screen of the small reference tables
// (seasons, studios, banks, currencies, document types, discount codes,
// status reasons, staff kinds, suppliers and the like). The table is named by
// the class name of its entity or view record and a TSearchType; from these
// the view model knows the title, the extra columns, the data client, the
// list operation and its arguments, how a record becomes a row, how a row is
// deleted and which empty record stands for a new one.
//
// Server calls (list, get, delete) run on Tasks(); the rows are built, sorted
// and filtered on the GUI thread only. Records shown live as long as the rows
// that show them; a record handed to an opener (PinShown), and every new
// record, lives as long as the view model.

#include "Enum.Helper.Client.h"
#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "ViewModel.Base.h"
#include "ViewModel.SmallSearch.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// One row of the list.
struct TObjGenericData {
    TDBObject* ObjData = nullptr;
    QString Description;          // shown
    QString Code;                 // shown: a link in markup
    QString OriginalDescription;  // plain, for sorting
    QString OriginalCode;         // plain, for sorting and filtering
    qint64 Id = 0;
    bool IsSelected = false;
    QString Status;
    QString Club;
    QString Extra1;
    QString Extra2;
};

using TObjGenericDataList = std::vector<std::shared_ptr<TObjGenericData>>;

class TViewModelGenericSearchV2 : public TViewModelBase {
    Q_OBJECT
public:
    // The table shown.
    struct TObjTable {
        QString Name;         // the class name used from then on ("TSupplieView" for "TSupplie")
        QString Description;  // the screen title
        int Id = 0;
        bool ShowSelection = true;
    };

    // What a list call brought: the client that decoded the records, and them.
    struct TLoad {
        std::shared_ptr<TDBClient> Client;
        std::unique_ptr<TDBListBase> List;
        std::vector<std::shared_ptr<void>> Holders;  // clients of records added later
    };

    // How an action of the screen ends (GUI thread; any may be empty).
    struct TSteps {
        std::function<void()> Done;
        std::function<void(const QString& aText)> Error;    // a failure: the mapped text
        std::function<void(const QString& aText)> Refused;  // the server said no: its message
        std::function<void()> Finally;
    };

    explicit TViewModelGenericSearchV2(QObject* aParent = nullptr);
    ~TViewModelGenericSearchV2() override;

    void ConfigureSearchTypeAndTableName(TSearchType aSearchType, const QString& aTableName);
    void SetTableForSmallSearch();
    QString GetTableName() const;
    QString GetTableDescription() const;
    bool GetShowSelection() const;
    int GetColumCodeSize() const { return 78; }
    TSearchType SearchType() const { return FSearchType; }
    const TObjTable* Table() const { return FObjTable.get(); }

    // Reloads the list (aFilterBooleanValue: the inactive/online check box;
    // aFilterIntegerValue: the settings' company).
    void GetAll(const QString& aClassName, bool aFilterBooleanValue, int aFilterIntegerValue, TSteps aSteps = {});
    // The rows of a list already decoded (the done step of GetAll).
    void ApplyLoad(std::shared_ptr<TLoad> aLoad);

    // Deletes a row's record; aSteps.Refused gets the server's message when it
    // refuses. On success the row leaves both lists.
    void Delete(std::shared_ptr<TObjGenericData> aRow, TSteps aSteps = {});

    std::shared_ptr<TObjGenericData> GetObjGenericDataForDelete() const;
    // Why a record cannot be removed at all (the agenda's system categories:
    // negative keys and the available kind); empty when it can be asked.
    static QString DeleteRefusal(const TDBObject* aRecord);
    int GetFirstSelectedIndex() const;
    int GetCountSelected() const;
    int DataListCount() const { return int(FShown.size()); }
    void MarkAllRows(bool aIsSelect);
    const TObjGenericDataList& Shown() const { return FShown; }
    const TObjGenericDataList& Full() const { return FFull; }

    void ApplyFilterDescription(const QString& aFilter);
    void ClearFilterDescription();
    bool SortByColumn(const QString& aColumn);
    QString SortedColumn() const { return FSortedColumn; }
    bool SortAscending() const { return FSortAscending; }

    // A change of a record elsewhere: Add puts its row on top, Update
    // replaces it, Remove changes nothing. The record is read in a job.
    void RefreshGenericSearch(const QString& aClassName, qint64 aId, TSearchUpdateType aSearchUpdateType, TSteps aSteps = {});
    // The rows of a refresh notice whose record came back (GUI thread).
    void ApplyRefresh(TSearchUpdateType aSearchUpdateType, TDBObject* aObject, std::shared_ptr<void> aHolder);

    // An empty record of the table's class for a new record (the view model's).
    TDBObject* CreateNewObject(const QString& aClassName);
    // The records of the rows shown live on with the view model (an opener got one).
    void PinShown();

    // The club filter.
    void SetClubEnumBinding(const TDBObject* aClub);
    qint64 GetClubIdEnumBinding() const { return FClubId; }
    QString GetClubNameEnumBinding() const { return FClubName; }

    // A record as its row shows it (the link colour of the settings).
    static TObjGenericData FillGenericData(TDBObject* aObject, const QString& aClassName, const QString& aLinkColor);
    // The rows as the grid shows them.
    TGridModel* Rows() const { return FRows; }

    // Every data client and operation the configuration names, checked
    // against the registry: one line per mismatch.
    static QStringList CheckTables();
    // Every call the configuration can make by name: the record's read
    // ("Get"), each list call, the delete ("Delete", or "DeleteView" for a
    // list of view records).
    static QList<TViewModelSmallSearch::TTableCall> TableCalls();
    // Every class name the configuration knows.
    static QStringList TableNames();

signals:
    void ClubChanged();

private:
    void Rebind();
    int FieldOfRows(const char* aName) const;

    TSearchType FSearchType = TSearchType::Other;
    std::unique_ptr<TObjTable> FObjTable;
    QString FClientName;
    TObjGenericDataList FShown;
    TObjGenericDataList FFull;
    std::shared_ptr<TLoad> FLoad;
    std::vector<std::shared_ptr<void>> FKept;
    TObjectArena FNewObjects;
    qint64 FClubId;  // -9999999: every club
    QString FClubName;
    QString FSortedColumn = QStringLiteral("Description");
    bool FSortAscending = true;
    int FGeneration = 0;
    TGridModel* FRows;
};
