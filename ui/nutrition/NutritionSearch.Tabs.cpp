/*
 * Builds the shared widgets of the tabbed nutrition lists and updates what they show, while
 * keeping no state of its own. MakePage and MakeCorner create the widgets and hand back plain
 * pointers, connecting no signals, so the caller wires the buttons and the delete action itself.
 * The caller later passes those same pointers to ShowSelected when the ticks change, to ToggleMenu
 * on a click, and to ShowLoaded after a read.
 */
#include "NutritionSearch.Tabs.h"

#include "Grid.View.h"
#include "Ui.Style.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace NutritionSearchTabs {

TPage MakePage(TGridModel* aModel, const QString& aNewText, const QString& aStretchField) {
    TPage p;
    p.Page = new QWidget();
    auto* rows = new QVBoxLayout(p.Page);
    rows->setContentsMargins(0, 8, 0, 0);
    auto* top = new QHBoxLayout();
    const QColor menu = TAppStyle::SettingColor("MenuSideColor", QColor(0x26, 0x6B, 0xA6));
    const QColor icon = TAppStyle::SettingColor("MenuIconColor", QColor(0xFF, 0xFF, 0xFF));
    p.Count = new QLabel(p.Page);
    TAppStyle::SetTextColor(p.Count, menu);
    // The label's own font is taken and altered, so the count keeps the family it inherited and
    // grows by a fifth: 10 points become 12.
    QFont f = p.Count->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    p.Count->setFont(f);
    p.New = new QPushButton(aNewText, p.Page);
    p.New->setMinimumHeight(34);
    p.New->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; padding: 0 14px; }")
                             .arg(menu.name(), icon.name()));
    top->addWidget(p.Count);
    top->addStretch(1);
    top->addWidget(p.New);
    rows->addLayout(top);
    p.Grid = new TDataGrid(p.Page);
    p.Grid->SetGridModel(aModel);
    p.Grid->SetStretchField(aStretchField);
    p.Grid->ApplyFieldSizes();
    rows->addWidget(p.Grid, 1);
    return p;
}

TCorner MakeCorner(QTabWidget* aTabs, const QString& aDeleteText, const std::function<QWidget*(QWidget*)>& aLead) {
    TCorner c;
    auto* corner = new QWidget(aTabs);
    auto* bar = new QHBoxLayout(corner);
    bar->setContentsMargins(0, 0, 0, 4);
    // An empty aLead, or one that returns null, adds nothing, and the bar then starts with the
    // selection button.
    if (aLead)
        if (QWidget* lead = aLead(corner)) bar->addWidget(lead);
    c.Edit = new QPushButton(QStringLiteral("(0) Selecionados"), corner);
    c.Edit->setObjectName(QStringLiteral("btnEdit"));
    c.Edit->setEnabled(false);
    c.Edit->setMinimumHeight(32);
    // The button is the menu's parent, so deleting the corner takes the menu and its action with
    // it.
    c.Menu = new QMenu(c.Edit);
    c.Menu->setObjectName(QStringLiteral("pppMoreMenu"));
    c.Delete = c.Menu->addAction(aDeleteText);
    c.Delete->setObjectName(QStringLiteral("lbiDelete"));
    c.Filter = new QPushButton(QStringLiteral("Filtro"), corner);
    c.Filter->setObjectName(QStringLiteral("btnFilterMaster"));
    c.Filter->setMinimumHeight(32);
    bar->addWidget(c.Edit);
    bar->addWidget(c.Filter);
    aTabs->setCornerWidget(corner, Qt::TopRightCorner);
    return c;
}

void ShowSelected(QPushButton* aEdit, int aTicked) {
    aEdit->setText(QStringLiteral("(%1) Selecionados").arg(aTicked));
    aEdit->setEnabled(aTicked > 0);
}

void ToggleMenu(QMenu* aMenu, QPushButton* aEdit) {
    if (aMenu->isVisible()) aMenu->hide();
    else aMenu->popup(aEdit->mapToGlobal(QPoint(0, aEdit->height())));
}

void ShowLoaded(TDataGrid* aGrid, QLabel* aCount, int aRows, int aSelectRow, const QString& aCountText) {
    // Row -1 becomes 0, and row 7 of a list that shrank to 5 rows becomes 4. With no rows there is
    // no index to clamp to, so the selection is left alone.
    if (aRows > 0) aGrid->SelectSourceRow(qBound(0, aSelectRow, aRows - 1));
    aGrid->setEnabled(aRows > 0);
    aCount->setText(aCountText);
}

}  // namespace NutritionSearchTabs
