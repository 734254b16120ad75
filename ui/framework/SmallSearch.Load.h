#pragma once
// What the lookup lists load for a class name: which operation of which data
// client, with which arguments, which lists keep only the clubs the user may
// open, and which extra rows stand in front ("Todos", "Sem ..."). The table is
// data (SmallSearch.Load.cpp); LoadSmallSearch is the one function that runs
// it, on a worker: it makes its own data clients and hands back everything
// the rows show, so that the frame keeps it as long as it needs to.

#include "ViewModel.SmallSearch.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TEnumForBinding;

// Sentinel ids of the lookups.
namespace TLookupId {
constexpr qint64 None = -9999997;  // the clear row; no value
constexpr qint64 All = -9999999;   // every club, product, plan, group...
}  // namespace TLookupId

struct TSmallSearchRequest {
    QString ClassName;
    QString Description;                    // empty for the popup list
    qint64 SearchIdParam = TLookupId::None;  // a club, company or sector id, a flag, or a sentinel
    qint64 DefaultIdForSelect = TLookupId::None;
    qint32 CompanyId = 0;  // the settings' company and club, read on the GUI thread
    qint32 ClubId = 0;
    bool ShowExtraFilterItem = false;
    QString ExtraFilterItemText;
    qint64 ExtraFilterItemId = 0;
    bool ShowExtraFilterItem2 = false;
    QString ExtraFilterItemText2;
    qint64 ExtraFilterItemId2 = 0;
    // People by entity type.
    bool ForEntity = false;
    QList<int> EntityTypeIds;
    bool AddAllOptionForEntity = false;
    // Whether the user may open a club (the session's permission when empty).
    std::function<bool(qint64 aClubId)> MayOpenClub;
};

// One row's object: a record (or an extra row) or an enumeration entry.
struct TSmallSearchEntry {
    TDBObject* Object = nullptr;
    const TEnumForBinding* Enum = nullptr;
};

// Everything one load made; the rows point into it.
struct TSmallSearchLoad {
    TSmallSearchLoad();
    ~TSmallSearchLoad();
    TSmallSearchLoad(TSmallSearchLoad&&) noexcept;
    TSmallSearchLoad& operator=(TSmallSearchLoad&&) noexcept;

    std::unique_ptr<TSmallSearchClients> Clients;  // the clients and what they decoded
    std::unique_ptr<TDBListBase> ServerList;       // the list object of the answer
    TObjectArena Extras;                           // extra rows and "Todos" rows
    TEnumList Enums;                               // enumeration entries
    std::vector<TSmallSearchEntry> Entries;        // in the order the rows show them
    bool IsEnum = false;
    bool HasList = false;  // a list came back (without one not even the clear row shows)
};

// The popup list's load (RefreshFrame or, with ForEntity, RefreshFrameForEntity).
TSmallSearchLoad LoadSmallSearch(const TSmallSearchRequest& aRequest);

// The search box's list: its own operation for a few kinds (whatever the
// text), GetByDescription with the text for the others.
TSmallSearchLoad LoadSmallSearchBox(const QString& aClassName, const QString& aText);

// The names the popup routes to the enumeration lists.
const QStringList& SmallSearchEnumNames();

// A new object of a model class by name (entity or view record); null when
// the model has none.
std::unique_ptr<TDBObject> NewModelObject(const QString& aClassName);
