#include "Frame.AccReqAccesses.WeeklyAverage.Dashboard.h"

#include "Frame.SmallSearchForPopup.h"

namespace {

TDashboardListLook WeeklyLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Análise de média de entradas");
    l.ExportTitle = QStringLiteral("Média Semanal Entradas");
    l.StretchField = QStringLiteral("EntityName");
    l.Selection = true;
    l.ErrorsAsInfo = true;
    TGridGroupOptions g;
    g.CountFormat = QStringLiteral("Total: %g");
    g.Summary = true;
    g.ShowGroupCount = true;
    l.Grouping = g;
    // Each level closed after a load.
    l.GroupsOpen = false;
    return l;
}

}  // namespace

TFrameAccReqAccessesWeeklyAverageDashboard::TFrameAccReqAccessesWeeklyAverageDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame,
                                                                                       TFrameShortcut aFrameShortcut,
                                                                                       const TFrameFilterParams& aFrameFilterParams,
                                                                                       std::function<void(int)> aFrameShortcutCredits)
    : TAccReqMembersListFrame(aOwner, new TViewModelAccReqAccessesWeeklyAverageDashboard, WeeklyLook(), aDestroyFrame, std::move(aFrameShortcut),
                              aFrameFilterParams, std::move(aFrameShortcutCredits)),
      FVM(static_cast<TViewModelAccReqAccessesWeeklyAverageDashboard*>(ListViewModel())) {
    BuildFilters([this] {
        AddFilterLabel(QStringLiteral("Agrupar por:"));
        AddPicker(QStringLiteral("FfrmSmallSearchGroupBy"), TViewModelAccReqAccessesWeeklyAverageDashboard::GroupBy,
                  QStringLiteral("TGroupColumnsDashboardAccReqWeekAverage"), QStringLiteral("Description"), false,
                  [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999997); });
    });
    Start();
}

TFrameAccReqAccessesWeeklyAverageDashboard::~TFrameAccReqAccessesWeeklyAverageDashboard() = default;

TDashboardListViewModel::TQuery TFrameAccReqAccessesWeeklyAverageDashboard::Query() { return FVM->GetAccessWeekAverageByEntity(MembersQuery()); }

std::optional<TGridGroupOptions> TFrameAccReqAccessesWeeklyAverageDashboard::GroupingOfLoad() const {
    if (!FVM->GroupsByLevel()) return std::nullopt;
    return Look().Grouping;
}
