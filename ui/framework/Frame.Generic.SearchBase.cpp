/*
 * Builds the frame that the generic list screens share and connects its buttons, grid and drawer
 * to the steps each screen overrides. The constructor makes only the content widget and the title
 * row; a derived constructor then calls the Add and Make methods in the order its parts should
 * appear, creates the drawer and the club picker itself, and calls ConnectSteps last. From then on
 * clicks arrive here and go out through the virtual methods, and a clicked code travels from
 * PinRecord to the opener's procedure.
 */
#include "Frame.Generic.SearchBase.h"

#include "DB.Object.h"
#include "Frame.SearchParts.h"
#include "Grid.View.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TFrameGenericSearchBase::TFrameGenericSearchBase(QWidget* aOwner, const QString& aName, iDestroyFrame* aDestroyFrame,
                                                 const QString& aTableName, TSearchType aSearchType, TFrameShortcut aFrameShortcut,
                                                 TFrameSetTitle aFrameSetTitle)
    : TfrFrame(aOwner),
      FDestroyFrame(aDestroyFrame),
      FTableName(aTableName),
      FSearchType(aSearchType),
      FFrameShortcut(std::move(aFrameShortcut)),
      FFrameSetTitle(std::move(aFrameSetTitle)) {
    setObjectName(aName);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 24, 8, 8);
    // All the rows sit on this one widget, so a screen can block its title row, grid and buttons
    // together by disabling it during a load.
    FContent = new QWidget(this);
    outer->addWidget(FContent);
    FRows = new QVBoxLayout(FContent);
    FRows->setContentsMargins(0, 0, 0, 0);
    FRows->setSpacing(8);
    FTitleRow = new QHBoxLayout();
    FTitleRow->setSpacing(8);
    FRows->addLayout(FTitleRow);
}

TFrameGenericSearchBase::~TFrameGenericSearchBase() = default;

QColor TFrameGenericSearchBase::MenuIcon() { return TAppStyle::SettingColor("MenuIconColor", Qt::white); }
QColor TFrameGenericSearchBase::MenuSide() { return TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31)); }
QColor TFrameGenericSearchBase::MenuFont() { return TAppStyle::SettingColor("MenuFontColor", Qt::white); }

TColorButton* TFrameGenericSearchBase::Button(QWidget* aParent, const char* aName, const QString& aText, int aWidth, const QColor& aFill,
                                              const QColor& aText2) {
    auto* b = new TColorButton(aParent);
    b->setObjectName(QLatin1String(aName));
    b->setText(aText);
    b->SetColors(aFill, aFill, aText2);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(aWidth, 30);
    return b;
}

void TFrameGenericSearchBase::AddTitle(const QString& aText) {
    FTitle = new QLabel(aText, FContent);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    // A description that contains markup characters is shown as written instead of being rendered.
    FTitle->setTextFormat(Qt::PlainText);
    QFont tf = FTitle->font();
    tf.setPixelSize(17);
    tf.setBold(true);
    FTitle->setFont(tf);
    TAppStyle::SetTextColor(FTitle, MenuSide());
    FTitleRow->addWidget(FTitle, 1);
}

void TFrameGenericSearchBase::AddExportAndFilter() {
    FExport = Button(FContent, "btnExport", QStringLiteral("Exportar"), 120, MenuIcon(), MenuSide());
    FTitleRow->addWidget(FExport);
    FFilter = Button(FContent, "btnFilter", QStringLiteral("Filtro"), 120, MenuIcon(), MenuSide());
    FTitleRow->addWidget(FFilter);
}

void TFrameGenericSearchBase::AddGrid(TGridModel* aModel, const QString& aStretch) {
    FGrid = new TDataGrid(FContent);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(aModel);
    FGrid->SetStretchField(aStretch);
    FGrid->SetSortEnabled(true);
    // SortColumn is virtual, so a header click reaches the sort of the screen that owns the grid.
    FGrid->SetSortHandler([this](const QString& aField) { SortColumn(aField); });
    // A double click or Enter on a result opens it, as its code does.
    FGrid->SetOpenLinkField(QStringLiteral("Code"));
    FRows->addWidget(FGrid, 1);
}

void TFrameGenericSearchBase::MakeNew(QWidget* aParent) {
    FNew = Button(aParent, "btnNew", QStringLiteral("Novo"), 120, MenuSide(), MenuFont());
}

// FFilter, FDrawer, FExport, FNew and FGrid must all exist by now: they start as nullptr, and Qt
// makes no connection from or to a null object.
void TFrameGenericSearchBase::ConnectSteps() {
    connect(FFilter, &QAbstractButton::clicked, FDrawer, &TFilterDrawer::Open);
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameGenericSearchBase::LoadData);
    connect(FExport, &QAbstractButton::clicked, this, &TFrameGenericSearchBase::Export);
    connect(FNew, &QAbstractButton::clicked, this, &TFrameGenericSearchBase::NewRecord);
    // Links in other columns are ignored here. A row without a record, or an opener that gave no
    // procedure, makes the click do nothing.
    connect(FGrid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) {
        if (aField != QLatin1String("Code")) return;
        TDBObject* record = PinRecord(aRow);
        if (record && FFrameShortcut) FFrameShortcut(record);
    });
}

// The count is filled in first and the description last, so a percent sign in the description is
// never taken for a placeholder. A count of 12 and the description "Clubes" give "12 Clubes".
void TFrameGenericSearchBase::SetTitle(int aCount, const QString& aDescription) {
    FTitle->setText(QStringLiteral("%1 %2").arg(aCount).arg(aDescription));
}

void TFrameGenericSearchBase::RefreshFrame(const QString& aTableName, TSearchType aSearchType) {
    if (aTableName == FTableName && aSearchType == FSearchType) LoadData();
}

// The widget passed in is not used: the request goes on to the opener with this frame's own parent
// as the container. Without an FDestroyFrame nothing happens.
void TFrameGenericSearchBase::DestroyFrame(QWidget*) {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

// Only an object whose class name is TClub is accepted; for anything else, or for none, the filter
// keeps its club and the search is not closed from here.
void TFrameGenericSearchBase::SearchObject(TSearchedObject& aObject) {
    if (aObject.Object && aObject.Object->ClassMeta().ClassName() == QLatin1String("TClub")) {
        PickClub(aObject.Object);
        FClubPicker->CloseSearch();
    }
}
