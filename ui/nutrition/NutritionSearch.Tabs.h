#pragma once
// The parts of the nutrition lists with one tab per kind of record (tips and
// recipes; plans, recommendations and meals): a tab's page with its count,
// add button and grid, the corner of the tab bar with the ticked rows'
// menu and the filter button, and what a tab shows once its rows are read.

#include <QString>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;
class TDataGrid;
class TGridModel;

namespace NutritionSearchTabs {

// A tab's page: the count (bold, in the menu's colour) and the add button
// above the grid of aModel, aStretchField taking the width left.
struct TPage {
    QWidget* Page = nullptr;
    QLabel* Count = nullptr;
    QPushButton* New = nullptr;
    TDataGrid* Grid = nullptr;
};
TPage MakePage(TGridModel* aModel, const QString& aNewText, const QString& aStretchField);

// The corner of the tab bar: what aLead makes in it first (may be empty),
// "(0) Selecionados" with its menu of one delete entry, and "Filtro".
struct TCorner {
    QPushButton* Edit = nullptr;
    QMenu* Menu = nullptr;
    QAction* Delete = nullptr;
    QPushButton* Filter = nullptr;
};
TCorner MakeCorner(QTabWidget* aTabs, const QString& aDeleteText, const std::function<QWidget*(QWidget* aCorner)>& aLead = {});

// "(n) Selecionados", enabled while a row is ticked.
void ShowSelected(QPushButton* aEdit, int aTicked);
// The menu opens under the button, or closes when open.
void ToggleMenu(QMenu* aMenu, QPushButton* aEdit);
// A tab's rows were read: aSelectRow (kept in range) is selected, the grid
// is enabled only with rows, and the count shows aCountText.
void ShowLoaded(TDataGrid* aGrid, QLabel* aCount, int aRows, int aSelectRow, const QString& aCountText);

}  // namespace NutritionSearchTabs
