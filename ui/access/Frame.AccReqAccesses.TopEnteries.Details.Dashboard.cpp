#include "Frame.AccReqAccesses.TopEnteries.Details.Dashboard.h"

namespace {

TDashboardListLook TopLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Análise de entradas detalhadas");
    l.ExportTitle = QStringLiteral("Top Entradas");
    l.StretchField = QStringLiteral("EntityName");
    l.Selection = true;
    l.ErrorsAsInfo = true;
    return l;
}

}  // namespace

TFrameAccReqAccessesTopEnteriesDetailsDashboard::TFrameAccReqAccessesTopEnteriesDetailsDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame,
                                                                                                 TFrameShortcut aFrameShortcut,
                                                                                                 const TFrameFilterParams& aFrameFilterParams,
                                                                                                 std::function<void(int)> aFrameShortcutCredits)
    : TAccReqMembersListFrame(aOwner, new TViewModelAccReqAccessesTopEnteriesDetailsDashboard, TopLook(), aDestroyFrame, std::move(aFrameShortcut),
                              aFrameFilterParams, std::move(aFrameShortcutCredits)),
      FVM(static_cast<TViewModelAccReqAccessesTopEnteriesDetailsDashboard*>(ListViewModel())) {
    BuildFilters({});
    Start();
}

TFrameAccReqAccessesTopEnteriesDetailsDashboard::~TFrameAccReqAccessesTopEnteriesDetailsDashboard() = default;
