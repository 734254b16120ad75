#pragma once
// The paged searches of the stand-in server ("GetAllByGenericFilter" of any
// server class, its "_V2" and "ForMailing" forms, and their counts): one
// implementation driven by the route's inputs (by name and kind) and the
// searched class's tables. A page and its count use the same condition, so
// the count is always the number of rows the pages walk through.
//
// Inputs: the "...Filter" text (case-insensitive contains on the columns of
// the search column, or the class's usual text columns), an id or ordinal
// per filter input (ids <= 0 and negative ordinals, -9999999 included, mean
// "all"; a row without a club belongs to every club), "aIncludeDisabled" /
// "aDisabled" (false: enabled rows only), "aEnabled" as a number (1 enabled
// only, 0 disabled only, anything else all), lists of ids, the prospect date
// filter, the page size and index (from 0) and the sort list (ordinals of the
// class's sort enumeration, direction 1 largest first), the key breaking ties.

#include "Server.Call.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QVariant>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TServerStore;
struct TClassMeta;

// Where pages of searches start: the sort values of the first row of pages
// served before, so that a later page is found by seeking in an index
// rather than by counting rows from the top. Shared by the workers; each
// search's anchors hold for one generation of the data (TServerStore::
// Generation) and are dropped when it moves on.
class TPageAnchors {
public:
    struct TFound {
        qint64 Position = 0;
        QVariantList Values;  // empty: start from the top
        qint64 Total = -1;    // the number of rows, when a page has reached the end
    };
    // The nearest anchor at or before the position.
    TFound Find(const QString& aSearch, qint64 aPosition, qint64 aGeneration);
    void Keep(const QString& aSearch, qint64 aGeneration, qint64 aPosition, const QVariantList& aValues);
    void KeepTotal(const QString& aSearch, qint64 aGeneration, qint64 aTotal);
    // Forgets every search (the tables' change numbers may run again over other rows).
    void Clear();

private:
    struct TSearchAnchors {
        qint64 Generation = -1;
        quint64 Used = 0;
        QMap<qint64, QVariantList> Anchors;
        qint64 Total = -1;
    };
    TSearchAnchors* Entry(const QString& aSearch, qint64 aGeneration);
    QMutex FMutex;
    quint64 FUse = 0;
    QHash<QString, TSearchAnchors> FSearches;
};

// The tag filter of the lists that take one (aTagNames, aTagOperator,
// aTagExclude): the tag text is split on ";" into items ("#OURO;#NOVO;"),
// each matched without case as a whole item of the row's tag column (the
// "#" optional on either side). Operator 1, which every screen sends, keeps
// a row with any of the items; any other operator (0) a row with all of
// them; exclude keeps the rows with none of them. An empty tag text
// filters nothing (the condition is empty). aColumn is the SQL of the tag
// column ("e.\"TagNames\""); the items' values go to aValues in order.
QStringList TagFilterItems(const QString& aTagNames);
QString TagFilterCondition(const QString& aColumn, const QString& aTagNames, qint64 aOperator, bool aExclude, QVariantList& aValues);

// The inputs of a search as the generic searches read them, for bespoke
// ones: the ids of a JSON list of TId, and a sort list as (ordinal,
// direction) pairs; 400 when unreadable.
QList<qint64> FilterIdList(const QByteArray& aJson, const QString& aName);
QList<QPair<int, int>> FilterSortList(const QByteArray& aJson);

// Whether the route is a paged generic search or the count of one.
bool IsGenericFilterRoute(const TRestRoute& aRoute);
// Where a generic search (a page or its count) takes its text and the
// ordinal of the column the text is matched against (-1: no such input;
// TextParam -1 for any other route), and the class it searches.
struct TGenericSearchText {
    int TextParam = -1;
    int ColumnParam = -1;
    const TClassMeta* Class = nullptr;
};
TGenericSearchText GenericSearchTextOf(const TRestRoute& aRoute);
// The columns of the searched class the text is matched against for an
// ordinal (below 0: the class's usual columns); empty for an ordinal the
// class has no column for.
QStringList GenericSearchColumns(const TRestRoute& aRoute, int aSearchColumn);
// The JSON result of the call (a list, or the count); EServerReply when an
// input cannot be read or placed.
// aDeniedClubs: clubs whose records a search of every club leaves out (the
// caller's login may not work on them).
QByteArray GenericFilterAnswer(TServerStore& aStore, const TRestRoute& aRoute, const QList<TArg>& aArgs,
                               TPageAnchors* aAnchors = nullptr, const QList<qint64>& aDeniedClubs = {});

// A condition on the key column of a class's own table that holds when a
// column of the class, of its bases or reached through links ("ClubId",
// "Enabled" of a base table, "ClubId.CompanyId") passes aTest (SQL with "?"
// marks, e.g. "<> 0", or with "%c" where the column goes); empty when the
// class has no such column.
QString KeyCondition(const TClassMeta& aClass, const QString& aColumnPath, const QString& aTest);

// The view class of a route's list answer and the entity class it shows
// ("TMemberView" shows "TMember"); null when the answer is no such list.
const TClassMeta* ViewOfRoute(const TRestRoute& aRoute);
const TClassMeta* EntityOfView(const TClassMeta& aView);
// The rows of an entity class matching a condition on its own table (as
// TServerStore::Keys takes it), as view records, in key order.
QByteArray ViewListAnswer(TServerStore& aStore, const TClassMeta& aView, const TClassMeta& aEntity, const QString& aWhere,
                          const QVariantList& aValues);
