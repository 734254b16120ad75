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


TColorButton* EntityButton(QWidget* aParent, const char* aName, const QString& aText, const QColor& aFill, const QColor& aText2) {
    auto* b = new TColorButton(aParent);
    b->setObjectName(QLatin1String(aName));
    b->setText(aText);
    b->SetColors(aFill, aFill, aText2);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(120, 30);
    return b;
}

}  // namespace

TFrameGenericEntitySearch::TFrameGenericEntitySearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const QString& aTableName,
                                                     TSearchType aSearchType, TFrameShortcut aFrameShortcut,
                                                     TFrameSetTitle aFrameSetTitle)
    : TfrFrame(aOwner),
      FViewModel(new TViewModelGenericEntitySearch(this)),
      FDestroyFrame(aDestroyFrame),
      FTableName(aTableName),
      FSearchType(aSearchType),
      FFrameShortcut(std::move(aFrameShortcut)),
      FFrameSetTitle(std::move(aFrameSetTitle)) {
    setObjectName(QStringLiteral("frmGenericEntitySearch"));
    const QColor menuIcon = TAppStyle::SettingColor("MenuIconColor", Qt::white);
    const QColor menuSide = TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31));
    const QColor menuFont = TAppStyle::SettingColor("MenuFontColor", Qt::white);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 24, 8, 8);
    FContent = new QWidget(this);
    outer->addWidget(FContent);
    auto* rows = new QVBoxLayout(FContent);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);

    auto* header = new QHBoxLayout();
    header->setSpacing(8);
    FTitle = new QLabel(FContent);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    FTitle->setTextFormat(Qt::PlainText);
    QFont tf = FTitle->font();
    tf.setPixelSize(17);
    tf.setBold(true);
    FTitle->setFont(tf);
    TAppStyle::SetTextColor(FTitle, menuSide);
    header->addWidget(FTitle, 1);
    header->addSpacing(164);
    FExport = EntityButton(FContent, "btnExport", QStringLiteral("Exportar"), menuIcon, menuSide);
    header->addWidget(FExport);
    FFilter = EntityButton(FContent, "btnFilter", QStringLiteral("Filtro"), menuIcon, menuSide);
    header->addWidget(FFilter);
    rows->addLayout(header);

    FGrid = new TDataGrid(FContent);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FViewModel->Rows());
    FGrid->SetStretchField(QStringLiteral("NameCalc"));
    FGrid->SetSortEnabled(true);
    FGrid->SetSortHandler([this](const QString& aField) { SortColumn(aField); });
    rows->addWidget(FGrid, 1);

    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    FNew = EntityButton(FContent, "btnNew", QStringLiteral("Novo"), menuSide, menuFont);
    bottom->addWidget(FNew);
    rows->addLayout(bottom);

    FDrawer = new TFilterDrawer(this);
    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Clube"), FDrawer));
    FClubPicker = new TClubPicker(FDrawer, this);
    FDrawer->Filters()->addWidget(FClubPicker);
    FEntityLabel = new QLabel(QStringLiteral("Colaborador"), FDrawer);
    FEntityLabel->setObjectName(QStringLiteral("lblEntity"));
    FDrawer->Filters()->addWidget(FEntityLabel);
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
    switchIcon();
    connect(FInactive, &QToolButton::toggled, this, switchIcon);
    FDrawer->Filters()->addWidget(FInactive);

    FViewModel->ConfigureSearchTypeAndTableName(FTableName);
    SetTitle(0);
    FEntityLabel->setText(FViewModel->GetFilterDescription());
    FGrid->ApplyFieldSizes();
    ConfigGrid(FGrid);

    connect(FFilter, &QAbstractButton::clicked, FDrawer, &TFilterDrawer::Open);
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameGenericEntitySearch::LoadData);
    connect(FExport, &QAbstractButton::clicked, this, &TFrameGenericEntitySearch::Export);
    connect(FNew, &QAbstractButton::clicked, this, &TFrameGenericEntitySearch::NewRecord);
    connect(FGrid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) {
        if (aField != QLatin1String("Code") || aRow < 0 || aRow >= FViewModel->DataListCount()) return;
        FViewModel->PinShown();
        if (FFrameShortcut) FFrameShortcut(FViewModel->ObjGenericDataList()[std::size_t(aRow)]);
    });
    FClubPicker->OpenRequested = [this] { FClubPicker->OpenSearch(FViewModel->GetFilterClubId(), -9999997); };
    FClubPicker->Picked = [this](TDBObject* aClub) { FViewModel->SetClub(aClub); };
    connect(FViewModel, &TViewModelGenericEntitySearch::ClubChanged, this,
            [this] { FClubPicker->SetText(FViewModel->GetFilterClubName()); });
    FClubPicker->SetText(FViewModel->GetFilterClubName());
    WatchTasks(&FViewModel->Tasks());
    FIsLoading = false;
    LoadData();
}

TFrameGenericEntitySearch::~TFrameGenericEntitySearch() = default;

void TFrameGenericEntitySearch::SetTitle(int aCount) {
    FTitle->setText(QStringLiteral("%1 %2").arg(aCount).arg(FViewModel->GetTableDescription()));
}

void TFrameGenericEntitySearch::LoadData() {
    if (FIsLoading) return;
    StartLoadingData();
    FContent->setEnabled(false);
    SetTitle(0);
    if (FFrameSetTitle) FFrameSetTitle(FViewModel->GetTableDescription());
    FDrawer->Close();
    FViewModel->GetAll(
        FInactive->isChecked(), FViewModel->GetFilterClubId(), FName->text().trimmed(), [this] { FGrid->SelectFirstRow(); },
        [this](const QString& aText) { ShowBaseErrorMessage(aText, QStringLiteral("Erro")); },
        [this] {
            StopLoadingData();
            FGrid->setEnabled(FViewModel->DataListCount() > 0);
            SetTitle(FViewModel->DataListCount());
            FContent->setEnabled(true);
        });
}

void TFrameGenericEntitySearch::SortColumn(const QString& aField) {
    if (FIsLoading) return;
    if (FViewModel->SortByColumn(aField == QLatin1String("NameCalc") ? QStringLiteral("Name") : aField))
        FGrid->SetSortIndicator(aField, FViewModel->SortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    FGrid->SelectFirstRow();
    FGrid->setEnabled(FViewModel->DataListCount() > 0);
}

void TFrameGenericEntitySearch::RefreshFrame(const QString& aTableName, TSearchType aSearchType) {
    if (aTableName == FTableName && aSearchType == FSearchType) LoadData();
}

void TFrameGenericEntitySearch::RefreshGenericSearch(TSearchType, int, const QString&, TSearchUpdateType) {
    if (!FIsLoading) LoadData();
}

void TFrameGenericEntitySearch::DestroyFrame(QWidget*) {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

void TFrameGenericEntitySearch::SearchObject(TSearchedObject& aObject) {
    if (aObject.Object && aObject.Object->ClassMeta().ClassName() == QLatin1String("TClub")) {
        FViewModel->SetClub(aObject.Object);
        FClubPicker->CloseSearch();
    }
}

void TFrameGenericEntitySearch::NewRecord() {
    if (TDBObject* record = FViewModel->CreateNewObject(); record && FFrameShortcut) FFrameShortcut(record);
}

void TFrameGenericEntitySearch::Export() {
    TGridExport::ExportDataGrid(*this, *FGrid, FViewModel->GetTableDescription(), 0, 0);
}
