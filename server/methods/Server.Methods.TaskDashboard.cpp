// The dashboard centre's tasks tab: the period's tasks by state (with the
// expired ones), by category and by responsible, counted over the same
// selection and state rule as the task lists the figures open.

#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.TaskDashboard.h"

namespace {

constexpr quint16 kTaskDashboardScreen = 980;

QByteArray TaskDashboardFigures(TCallContext& c) { return TaskDashboard::DashboardCounts(c, TaskDashboard::CountFilterOfArgs(c)); }

}  // namespace

VANTOR_SERVER_METHODS(TaskDashboard) {
    using A = TAccessRule;
    aMethods.Read("TSMDashBoard.GetTaskXDashboard_V2", A::Screen(kTaskDashboardScreen), &TaskDashboardFigures);
    aMethods.Read("TSMDashBoard.GetTaskXDashboard", A::Screen(kTaskDashboardScreen), &TaskDashboardFigures);
}
