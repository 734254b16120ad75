#pragma once
// What the small widgets need of the lookups they carry, so that any lookup
// can serve them: the search button opens a popup list, the record header a
// search box. The lookup frames implement these (or an adapter does).

#include "Enum.Helper.Client.h"

#include <QString>

class QWidget;
class iObserver;

// The list the search button opens under itself.
class iPopupLookup {
public:
    virtual ~iPopupLookup() = default;
    // The widget the popup holds.
    virtual QWidget* LookupWidget() = 0;
    // Type-ahead: no item selected, the list back at its top, and only the
    // items whose folded text (FoldSearchText) holds aFoldedText; an empty
    // text shows every item.
    virtual void FilterItems(const QString& aFoldedText) = 0;
};

// The search box of the record header.
class iHeaderLookup {
public:
    virtual ~iHeaderLookup() = default;
    virtual QWidget* LookupWidget() = 0;
    // The class whose records it searches ("TMember", ...).
    virtual void SetLookupClassName(const QString& aClassName) = 0;
    // Ready for a search by code or by description: nothing loaded on
    // opening, the search box shown, no caption.
    virtual void OpenLookup(TSmallSearchType aSearchType) = 0;
    // Reloads the record it holds.
    virtual void RefreshObject() = 0;
};

// The strip of a record's tags in the record header.
class iTagStrip {
public:
    virtual ~iTagStrip() = default;
    virtual QWidget* TagWidget() = 0;
    // The tags as the record keeps them; all the tags of the class loaded
    // or not; an add button or not.
    virtual void ShowTagNames(const QString& aTagNames, bool aLoadAllTags, bool aWithAddButton) = 0;
    virtual QString TagNames() const = 0;
    // The record's editor, told of every tag the user adds or removes
    // (nullptr: nobody), and the layer the catalogue opens over (nullptr:
    // the strip keeps its own). A strip that edits nothing ignores both.
    virtual void SetTagHost(iObserver* aObserver, QWidget* aParentForTagSearch) {
        (void)aObserver;
        (void)aParentForTagSearch;
    }
};
