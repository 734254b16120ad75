/*
 * Keeps each tab's tag in the tab bar's own data for that tab, so it moves and goes with the tab,
 * and reads it back together with the tab's caption and state.
 */
#include "Ui.Tabs.h"

#include <QTabBar>
#include <QTabWidget>

int TabTag(const QTabWidget* aTabs, int aIndex) {
    if (!aTabs || aIndex < 0 || aIndex >= aTabs->count()) return 0;
    // Data never set converts to 0, the same answer as for a bad index.
    return aTabs->tabBar()->tabData(aIndex).toInt();
}

void SetTabTag(QTabWidget* aTabs, int aIndex, int aTag) {
    if (!aTabs || aIndex < 0 || aIndex >= aTabs->count()) return;
    aTabs->tabBar()->setTabData(aIndex, aTag);
}

QList<TTabInfo> TabInfos(const QTabWidget* aTabs) {
    QList<TTabInfo> out;
    if (!aTabs) return out;
    for (int i = 0; i < aTabs->count(); ++i)
        out << TTabInfo{aTabs->tabText(i), aTabs->isTabVisible(i), aTabs->isTabEnabled(i), TabTag(aTabs, i),
                        i == aTabs->currentIndex()};
    return out;
}
