#pragma once
// The tabs of the dashboard centre are frames of several areas: the centre
// (ui/dashboards) makes each one through the maker installed for its tab,
// so that an area hosting a tab (ui/access's entries) installs it at start
// as the dashboards area installs its own, neither linking the other. A tab
// without a maker shows the framework's placeholder.

#include "Enum.Helper.Client.h"
#include "Screen.Open.h"

#include <functional>
#include <memory>

class QWidget;
class TfrFrame;

// What a tab's frame is made with: its parent (the tab's page), the host
// of the centre (its openers, title and the dashboard callbacks).
struct TDashboardTabContext {
    QWidget* Parent = nullptr;
    TScreenHost Host;
    // A layer over the whole centre, tab bar included (hidden): where the
    // sales tab shows its lifetime-value panel.
    QWidget* Cover = nullptr;
};

using TDashboardTabMaker = std::function<TfrFrame*(const TDashboardTabContext&)>;

namespace TDashboardTabMakers {

// A second maker of the same tab replaces the first.
void Install(TTabsDashboardCenter aTab, TDashboardTabMaker aMaker);
// Tests put a maker of their own and take it away again.
void Remove(TTabsDashboardCenter aTab);
// nullptr when no area installed one.
const TDashboardTabMaker* Find(TTabsDashboardCenter aTab);

}  // namespace TDashboardTabMakers

// A tab's frame that reloads when the centre asks (the PT sessions tab,
// after one of the lists it opened changed sessions).
class iDashboardCenterTab {
public:
    virtual ~iDashboardCenterTab() = default;
    virtual void RefreshFrame(bool aGetToServer) = 0;
};
