#pragma once
// The bar under paged lists: "Itens por página:" with its choices, first and
// previous buttons, "Página:" with the page box, "de N", next and last
// buttons. The logic is TPageNavigation's; this only shows it.

#include "Frame.h"
#include "PageNavigation.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;

class TFramePageNavigation : public TfrFrame {
    Q_OBJECT
public:
    TFramePageNavigation(QWidget* aParent, TPageNavigation::TFrameUpdatePage aFrameUpdatePage, int aItemsPerPage,
                         int aItemPerPageIndex);

    // Starts over: page 1 of 1.
    void Init(TPageNavigation::TFrameUpdatePage aFrameUpdatePage, int aItemsPerPage, int aItemPerPageIndex);

    int ItemsPerPage() const { return FState.ItemsPerPage(); }
    int Page() const { return FState.Page(); }
    // Shown in the page box; no callback.
    void SetPage(int aValue);
    int PageTotal() const { return FState.PageTotal(); }
    // The list's item count; no callback.
    void SetPageTotal(int aItemCount);

    QComboBox* const cmbItemPerPage;
    QToolButton* const btnFirst;
    QToolButton* const btnBack;
    QSpinBox* const nmbPage;
    QLabel* const lblPageCount;
    QToolButton* const btnNext;
    QToolButton* const btnLast;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void ShowState();
    TPageNavigation FState;
    bool FShowing = false;
};
