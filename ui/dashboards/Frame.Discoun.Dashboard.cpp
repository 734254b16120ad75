#include "Frame.Discoun.Dashboard.h"

#include "DB.Schema.h"
#include "Frame.SmallSearchForPopup.h"
#include "ViewModel.Discoun.Dashboard.h"

namespace {

// Groups headed by their text and " (n clientes)", every group open.
TDashboardListLook MembersLook(const QString& aTitle, const QString& aExportTitle, const QString& aNameField) {
    TDashboardListLook l;
    l.Title = aTitle;
    l.ExportTitle = aExportTitle;
    l.StretchField = aNameField;
    TGridGroupOptions g;
    g.Summary = false;
    g.ShowGroupCount = true;
    g.GroupCountFormat = QStringLiteral(" (%d clientes)");
    g.GroupCountSeparator = QString();
    l.Grouping = g;
    return l;
}

void MembersClubsByDescription(TFrameSmallSearchForPopup& aList, int aCurrent) {
    aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, -9999997);
}

}  // namespace

TFrameDiscounDashboard::TFrameDiscounDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut)
    : TDashboardListFrame(aOwner, new TViewModelDiscounDashboard,
                          MembersLook(QStringLiteral("Clientes c/ Descontos Recorrentes"), QStringLiteral("Descontos Recorrentes"),
                                      QStringLiteral("Name")),
                          std::move(aFrameShortcut), {}),
      FVM(static_cast<TViewModelDiscounDashboard*>(ListViewModel())),
      FDestroyFrame(aDestroyFrame) {
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("frmSmallSearchClub"), TViewModelDiscounDashboard::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
              &MembersClubsByDescription);
    AddFilterLabel(QStringLiteral("Desconto"));
    AddPicker(QStringLiteral("frmSmallSearchDiscount"), TViewModelDiscounDashboard::Discoun, QStringLiteral("TDiscoun2"),
              QStringLiteral("Description"), true, &MembersClubsByDescription);
    Start();
}

bool TFrameDiscounDashboard::BindPicked(const QString& aBinding, TSearchedObject& aObject) {
    const auto* discount = dynamic_cast<const TDiscoun*>(aObject.Object);
    if (aBinding != TViewModelDiscounDashboard::Discoun || !discount) return false;
    FVM->SetDiscoun(int(discount->Id()), discount->DiscountPerc(), discount->Description());
    return true;
}

TDashboardListViewModel::TQuery TFrameDiscounDashboard::Query() { return FVM->GetDiscounDashboard(); }

TFrameAggregatesDashboard::TFrameAggregatesDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut)
    : TDashboardListFrame(aOwner, new TViewModelAggregatesDashboard,
                          MembersLook(QStringLiteral("Clientes Agregados (Titulares FT)"), QStringLiteral("Agregados"),
                                      QStringLiteral("MemberId.Name")),
                          std::move(aFrameShortcut), {}),
      FVM(static_cast<TViewModelAggregatesDashboard*>(ListViewModel())),
      FDestroyFrame(aDestroyFrame) {
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("frmSmallSearchClub"), TViewModelAggregatesDashboard::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
              &MembersClubsByDescription);
    Start();
}

TDashboardListViewModel::TQuery TFrameAggregatesDashboard::Query() { return FVM->GetAggregatesDashboard(); }
