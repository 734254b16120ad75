#pragma once
// The state of the bar under paged lists, without widgets: the current page
// (1-based), the page count (at least 1) and the page size. Moving to another
// page or changing the page size calls the owner's page-change procedure,
// which reloads with Page() and ItemsPerPage() and then gives the new item
// count to SetPageTotal(). Setting the page or the total calls nothing.

#include <QString>
#include <QStringList>

#include <functional>

class TPageNavigation {
public:
    using TFrameUpdatePage = std::function<void()>;

    // The page sizes offered, in order.
    static const QStringList& ItemsPerPageChoices();

    // Page 1 of 1 with aItemsPerPage items per page; aItemPerPageIndex is the
    // choice that matches aItemsPerPage.
    void Init(TFrameUpdatePage aFrameUpdatePage, int aItemsPerPage, int aItemPerPageIndex);

    int ItemsPerPage() const { return FItemsPerPage; }
    int ItemPerPageIndex() const { return FItemPerPageIndex; }
    int Page() const { return FPage; }
    void SetPage(int aValue) { FPage = aValue; }
    // The page count.
    int PageTotal() const { return FPageTotal; }
    // From the list's item count: pages rounded up, at least 1; a page past
    // the end becomes the last page.
    void SetPageTotal(int aItemCount);
    // "de <page count>".
    QString PageCountText() const;

    // Each calls the page-change procedure when it moves (or always, for
    // first and last).
    void First();
    void Back();
    void Next();
    void Last();
    // The number typed in the page box and confirmed with Enter, kept within
    // 1 and the page count; a text that is not a whole number does nothing.
    void EnterPage(const QString& aText);
    // A new page size from the choices: back to page 1, then the callback. A
    // text that is not a whole number changes the page size and calls nothing.
    void ChangeItemsPerPage(int aIndex, const QString& aText);

private:
    void Changed() const;
    TFrameUpdatePage FFrameUpdatePage;
    int FItemsPerPage = 20;
    int FItemPerPageIndex = 0;
    int FPage = 1;
    int FPageTotal = 1;
};
