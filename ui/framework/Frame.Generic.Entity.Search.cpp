/*
 * Puts the people's list together from the base screen's parts and runs it against its view model.
 * The constructor lays out the widgets, configures the view model, connects the signals and then
 * starts the first load. Each load reads its filter values, closes the drawer and hands GetAll the
 * callbacks that bring the result to the screen. The club, the rows and the sort direction live in
 * the view model, while the name and the inactive switch are read from their widgets when a load
 * starts.
 */
#include "Frame.Generic.Entity.Search.h"

#include "Frame.SearchParts.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Images.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kSwitchOn = 17;   // of the menu icons
constexpr int kSwitchOff = 18;

}  // namespace

TFrameGenericEntitySearch::TFrameGenericEntitySearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const QString& aTableName,
                                                     TSearchType aSearchType, TFrameShortcut aFrameShortcut,
                                                     TFrameSetTitle aFrameSetTitle)
    : TFrameGenericSearchBase(aOwner, QStringLiteral("frmGenericEntitySearch"), aDestroyFrame, aTableName, aSearchType,
                              std::move(aFrameShortcut), std::move(aFrameSetTitle)),
      FViewModel(new TViewModelGenericEntitySearch(this)) {
    // Empty for now: the label has to exist before SetTitle writes to it further down, once the
    // view model knows its table.
    AddTitle(QString());
    // Where the other lists show their selection.
    TitleRow()->addSpacing(164);
    AddExportAndFilter();
    AddGrid(FViewModel->Rows(), QStringLiteral("NameCalc"));

    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    MakeNew(FContent);
    bottom->addWidget(FNew);
    Rows()->addLayout(bottom);

    FDrawer = new TFilterDrawer(this);
    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Clube"), FDrawer));
    FClubPicker = new TClubPicker(FDrawer, this);
    FDrawer->Filters()->addWidget(FClubPicker);
    FEntityLabel = new QLabel(QStringLiteral("Colaborador"), FDrawer);
    FEntityLabel->setObjectName(QStringLiteral("lblEntity"));
    FDrawer->Filters()->addWidget(FEntityLabel);
    // Typing here filters nothing by itself; the text is read, trimmed, the next time LoadData
    // runs, as it does from the drawer's results button.
    FName = new QLineEdit(FDrawer);
    FName->setObjectName(QStringLiteral("edName"));
    FName->setClearButtonEnabled(true);
    FDrawer->Filters()->addWidget(FName);
    FInactive = new QToolButton(FDrawer);
    FInactive->setObjectName(QStringLiteral("btnInactive"));
    FInactive->setText(QStringLiteral("Incluir inativos"));
    FInactive->setCheckable(true);
    FInactive->setAutoRaise(true);
    FInactive->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FInactive->setIconSize(QSize(32, 32));
    auto switchIcon = [this] {
        FInactive->setIcon(TViewModelImages::GetInstance().Icon(TImageListId::BaseMenu, FInactive->isChecked() ? kSwitchOn : kSwitchOff));
    };
    // Called once by hand, because toggled is emitted only on a change and the unchecked button
    // would otherwise start without an icon.
    switchIcon();
    connect(FInactive, &QToolButton::toggled, this, switchIcon);
    FDrawer->Filters()->addWidget(FInactive);

    // Comes before the descriptions are read, since the view model is told its table only here.
    FViewModel->ConfigureSearchTypeAndTableName(FTableName);
    SetTitle(0, FViewModel->GetTableDescription());
    FEntityLabel->setText(FViewModel->GetFilterDescription());
    FGrid->ApplyFieldSizes();
    ConfigGrid(FGrid);

    ConnectSteps();
    FClubPicker->OpenRequested = [this] { FClubPicker->OpenSearch(FViewModel->GetFilterClubId(), -9999997); };
    FClubPicker->Picked = [this](TDBObject* aClub) { FViewModel->SetClub(aClub); };
    connect(FViewModel, &TViewModelGenericEntitySearch::ClubChanged, this,
            [this] { FClubPicker->SetText(FViewModel->GetFilterClubName()); });
    FClubPicker->SetText(FViewModel->GetFilterClubName());
    WatchTasks(&FViewModel->Tasks());
    // LoadData returns at once while this flag is set, so it is cleared just before the first
    // load.
    FIsLoading = false;
    LoadData();
}

TFrameGenericEntitySearch::~TFrameGenericEntitySearch() = default;

// The title shows 0 and the content stays disabled until the last callback writes the count and
// enables it again. An empty result leaves the grid disabled, but the buttons work again along
// with FContent, so the filter can still be changed.
void TFrameGenericEntitySearch::LoadData() {
    if (FIsLoading) return;
    StartLoadingData();
    FContent->setEnabled(false);
    SetTitle(0, FViewModel->GetTableDescription());
    if (FFrameSetTitle) FFrameSetTitle(FViewModel->GetTableDescription());
    FDrawer->Close();
    FViewModel->GetAll(
        FInactive->isChecked(), FViewModel->GetFilterClubId(), FName->text().trimmed(), [this] { FGrid->SelectFirstRow(); },
        [this](const QString& aText) { ShowBaseErrorMessage(aText, QStringLiteral("Erro")); },
        [this] {
            StopLoadingData();
            FGrid->setEnabled(FViewModel->DataListCount() > 0);
            SetTitle(FViewModel->DataListCount(), FViewModel->GetTableDescription());
            FContent->setEnabled(true);
        });
}

// The NameCalc column is sorted by the field Name, yet the arrow belongs on the clicked column: a
// click on NameCalc calls SortByColumn with "Name" and SetSortIndicator with "NameCalc". When
// SortByColumn returns false, the arrow stays as it was.
void TFrameGenericEntitySearch::SortColumn(const QString& aField) {
    if (FIsLoading) return;
    if (FViewModel->SortByColumn(aField == QLatin1String("NameCalc") ? QStringLiteral("Name") : aField))
        FGrid->SetSortIndicator(aField, FViewModel->SortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    FGrid->SelectFirstRow();
    FGrid->setEnabled(FViewModel->DataListCount() > 0);
}

// The arguments are ignored: whatever changed, the whole list is loaded again with the current
// filters.
void TFrameGenericEntitySearch::RefreshGenericSearch(TSearchType, int, const QString&, TSearchUpdateType) {
    if (!FIsLoading) LoadData();
}

// A row outside 0 to DataListCount() - 1 gives nullptr, and the base class then opens nothing.
// PinShown runs before the pointer is taken from the list.
TDBObject* TFrameGenericEntitySearch::PinRecord(int aRow) {
    if (aRow < 0 || aRow >= FViewModel->DataListCount()) return nullptr;
    FViewModel->PinShown();
    return FViewModel->ObjGenericDataList()[std::size_t(aRow)];
}

void TFrameGenericEntitySearch::PickClub(TDBObject* aClub) { FViewModel->SetClub(aClub); }

void TFrameGenericEntitySearch::NewRecord() {
    if (TDBObject* record = FViewModel->CreateNewObject(); record && FFrameShortcut) FFrameShortcut(record);
}

void TFrameGenericEntitySearch::Export() {
    TGridExport::ExportDataGrid(*this, *FGrid, FViewModel->GetTableDescription(), 0, 0);
}
