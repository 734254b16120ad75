/*
 * Keeps one process-wide table from tab to maker, created on first use, so makers can be installed
 * during start-up.
 */
#include "Dashboard.TabMakers.h"

#include <QHash>

namespace {

QHash<int, TDashboardTabMaker>& Makers() {
    static QHash<int, TDashboardTabMaker> makers;
    return makers;
}

}  // namespace

namespace TDashboardTabMakers {

void Install(TTabsDashboardCenter aTab, TDashboardTabMaker aMaker) { Makers().insert(int(aTab), std::move(aMaker)); }

void Remove(TTabsDashboardCenter aTab) { Makers().remove(int(aTab)); }

// The pointer aims into the table itself, so a later Install or Remove can invalidate it.
const TDashboardTabMaker* Find(TTabsDashboardCenter aTab) {
    const auto it = Makers().constFind(int(aTab));
    return it == Makers().constEnd() ? nullptr : &it.value();
}

}  // namespace TDashboardTabMakers
