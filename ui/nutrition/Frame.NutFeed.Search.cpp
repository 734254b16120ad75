/*
 * Shows tips and recipes in two tabs that share one view model, one filter drawer and one corner
 * menu. Most actions ask ActiveType which tab is meant, and small lookups turn that type into its
 * grid, count label and title box. Every reload goes through Load, which blocks the screen,
 * queries by title and, in its callback, refreshes the tab and unblocks the screen. Deletion runs
 * from AskDelete through DeleteOption and ends in another Load.
 */
#include "Frame.NutFeed.Search.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "NutritionSearch.Tabs.h"
#include "Ui.Style.h"
#include "ViewModel.NutFeed.Search.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFrameNutFeedSearch::TFrameNutFeedSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, std::function<void(TDBObject*)> aFrameShortcut)
    : TfrFrame(aOwner),
      FVMNutFeedSearch(new TViewModelNutFeedSearch(this)),
      FDestroyFrame(aDestroyFrame),
      FFrameShortcut(std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameNutFeedSearch"));
    WatchTasks(&FVMNutFeedSearch->Tasks());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    root->addWidget(rcBackground);
    auto* rows = new QVBoxLayout(rcBackground);
    rows->setContentsMargins(16, 12, 16, 12);

    tcMaster = new QTabWidget(rcBackground);
    tcMaster->setObjectName(QStringLiteral("tcMaster"));
    // The order of the tabs matters: ActiveType takes index 1 for recipes. MakePage also fills the
    // grid, label and button pointers, so the object names can only be set after both calls.
    tcMaster->addTab(MakePage(TNutFeedType::nftTip, grdData1, lblCount1, btnNewTip, QStringLiteral("Nova dica")), QStringLiteral("Dicas"));
    tcMaster->addTab(MakePage(TNutFeedType::nftRecipe, grdData2, lblCount2, btnNewRecipe, QStringLiteral("Nova receita")),
                     QStringLiteral("Receitas"));
    btnNewTip->setObjectName(QStringLiteral("btnNewTip"));
    btnNewRecipe->setObjectName(QStringLiteral("btnNewRecipe"));
    grdData1->setObjectName(QStringLiteral("grdData1"));
    grdData2->setObjectName(QStringLiteral("grdData2"));
    lblCount1->setObjectName(QStringLiteral("lblCount1"));
    lblCount2->setObjectName(QStringLiteral("lblCount2"));

    // The callback adds the help button to the corner while it is being built; the other corner
    // controls come back in the returned struct.
    const NutritionSearchTabs::TCorner corner =
        NutritionSearchTabs::MakeCorner(tcMaster, QStringLiteral("Eliminar dica"), [this](QWidget* aCorner) {
            btnInfo = new QToolButton(aCorner);
            btnInfo->setObjectName(QStringLiteral("btnInfo"));
            btnInfo->setText(QStringLiteral("?"));
            btnInfo->setToolTip(QStringLiteral("Ajuda"));
            btnInfo->setFixedSize(30, 30);
            return btnInfo;
        });
    btnEdit = corner.Edit;
    pppMoreMenu = corner.Menu;
    lbiDelete = corner.Delete;
    btnFilterMaster = corner.Filter;
    rows->addWidget(tcMaster, 1);

    mtvFilter = new TFilterDrawer(this);
    mtvFilter->setObjectName(QStringLiteral("mtvFilter"));
    auto* caption = new QLabel(QStringLiteral("Título"), mtvFilter);
    edtTitle1 = new QLineEdit(mtvFilter);
    edtTitle1->setObjectName(QStringLiteral("edtTitle1"));
    edtTitle2 = new QLineEdit(mtvFilter);
    edtTitle2->setObjectName(QStringLiteral("edtTitle2"));
    // Both boxes get the same look, as they share one caption and OpenFilter shows one of them at
    // a time.
    for (QLineEdit* e : {edtTitle1, edtTitle2}) {
        e->setPlaceholderText(QStringLiteral("Título"));
        e->setClearButtonEnabled(true);
        e->setMinimumHeight(34);
    }
    mtvFilter->Filters()->addWidget(caption);
    mtvFilter->Filters()->addWidget(edtTitle1);
    mtvFilter->Filters()->addWidget(edtTitle2);
    mtvFilter->Filters()->addStretch(1);

    // Connected only now because QTabWidget emits currentChanged when its first tab is added, and
    // a load at that point would use the filter drawer before it exists.
    connect(tcMaster, &QTabWidget::currentChanged, this, [this] { LoadData(); });
    connect(btnFilterMaster, &QAbstractButton::clicked, this, &TFrameNutFeedSearch::OpenFilter);
    connect(mtvFilter, &TFilterDrawer::ResultsClicked, this, &TFrameNutFeedSearch::LoadData);
    connect(btnInfo, &QAbstractButton::clicked, this, [this] { ShowBaseHelpHtmlMessage(HelpHtml, QStringLiteral("Ajuda")); });
    connect(btnEdit, &QAbstractButton::clicked, this, &TFrameNutFeedSearch::ShowOptions);
    connect(lbiDelete, &QAction::triggered, this, &TFrameNutFeedSearch::AskDelete);
    // A tick in a grid's header marks or clears all rows of that grid's own type, whichever tab is
    // active.
    FTipTick.Attach(grdData1, [this](bool aMark) { FVMNutFeedSearch->MarkAllRows(TNutFeedType::nftTip, aMark); });
    FRecipeTick.Attach(grdData2, [this](bool aMark) { FVMNutFeedSearch->MarkAllRows(TNutFeedType::nftRecipe, aMark); });
    // Single ticks and the header tick arrive as different signals, and both must refresh the
    // selection count.
    for (TDataGrid* g : {grdData1, grdData2}) {
        connect(g, &TDataGrid::CheckChanged, this, &TFrameNutFeedSearch::CountSelected);
        connect(g->Header(), &TGridHeader::AllCheckedToggled, this, &TFrameNutFeedSearch::CountSelected);
    }

    rcBackground->setEnabled(false);
    LoadData();
}

TFrameNutFeedSearch::~TFrameNutFeedSearch() = default;

// Builds one tab and returns its widget; the grid, count label and add button go back through the
// reference parameters. The handlers capture the type by value, so each tab keeps creating and
// opening its own kind of item.
QWidget* TFrameNutFeedSearch::MakePage(TNutFeedType aType, TDataGrid*& aGrid, QLabel*& aCount, QPushButton*& aNew,
                                       const QString& aNewText) {
    const NutritionSearchTabs::TPage p =
        NutritionSearchTabs::MakePage(FVMNutFeedSearch->Model(aType), aNewText, QStringLiteral("Title"));
    aGrid = p.Grid;
    aCount = p.Count;
    aNew = p.New;
    connect(aNew, &QAbstractButton::clicked, this, [this, aType] {
        if (FFrameShortcut) FFrameShortcut(FVMNutFeedSearch->GetNewNutFeed(aType));
    });
    aGrid->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(aGrid, &TDataGrid::LinkClicked, this, [this, aType](int aRow, const QString& aField, const QString&) {
        // Only the id link opens an item, and only when the host gave a callback. A row without an
        // item is ignored.
        if (aField != QLatin1String("IdLink") || !FFrameShortcut) return;
        if (TNutFeed* item = FVMNutFeedSearch->GetNutFeedAt(aType, aRow)) FFrameShortcut(item);
    });
    return p.Page;
}

// Any index other than 1 counts as tips, including the -1 that QTabWidget returns when it has no
// current tab.
TNutFeedType TFrameNutFeedSearch::ActiveType() const {
    return tcMaster->currentIndex() == 1 ? TNutFeedType::nftRecipe : TNutFeedType::nftTip;
}

TDataGrid* TFrameNutFeedSearch::Grid(TNutFeedType aType) const { return aType == TNutFeedType::nftTip ? grdData1 : grdData2; }
QLabel* TFrameNutFeedSearch::CountLabel(TNutFeedType aType) const { return aType == TNutFeedType::nftTip ? lblCount1 : lblCount2; }
QLineEdit* TFrameNutFeedSearch::TitleBox(TNutFeedType aType) const { return aType == TNutFeedType::nftTip ? edtTitle1 : edtTitle2; }

void TFrameNutFeedSearch::RefreshFrame(int aTabIndex) {
    // Skipping the hidden tab loses nothing, because switching to it triggers a load of its own.
    if (aTabIndex == tcMaster->currentIndex()) LoadData();
}

void TFrameNutFeedSearch::LoadData() { Load(ActiveType(), 0, {}); }

// The type is a parameter and is captured by the callback, so the answer lands in the tab it was
// asked for. aSelectRow is the row to select afterwards, and aAfter is an optional step once the
// tab is up to date.
void TFrameNutFeedSearch::Load(TNutFeedType aType, int aSelectRow, std::function<void()> aAfter) {
    mtvFilter->Close();
    rcBackground->setEnabled(false);
    CountLabel(aType)->clear();
    QPointer<TFrameNutFeedSearch> self(this);
    FVMNutFeedSearch->GetNutFeedByDescription(TitleBox(aType)->text(), aType, [self, aType, aSelectRow, aAfter](const QString& aError) {
        // The frame may be gone when the answer comes, so nothing of it is touched before this
        // test.
        if (!self) return;
        (aType == TNutFeedType::nftTip ? self->FTipTick : self->FRecipeTick).Reloaded();
        NutritionSearchTabs::ShowLoaded(self->Grid(aType), self->CountLabel(aType), self->FVMNutFeedSearch->NutFeedCount(aType),
                                        aSelectRow, self->FVMNutFeedSearch->GetNutFeedCount(aType));
        self->rcBackground->setEnabled(true);
        self->CountSelected();
        // The error is shown once the screen is usable again. aAfter runs even after a failed
        // load, since the deletion it reports has already taken place, and LoadFinished is emitted
        // last.
        if (!aError.isEmpty()) self->ShowBaseErrorMessage(aError);
        if (aAfter) aAfter();
        emit self->LoadFinished();
    });
}

void TFrameNutFeedSearch::CountSelected() {
    // Counts the ticks of the active tab only; a reload calls this again, so the button follows a
    // change of tab.
    NutritionSearchTabs::ShowSelected(btnEdit, FVMNutFeedSearch->GetCountNutFeedSelected(ActiveType()));
}

void TFrameNutFeedSearch::OpenFilter() {
    const bool tips = ActiveType() == TNutFeedType::nftTip;
    edtTitle1->setVisible(tips);
    edtTitle2->setVisible(!tips);
    mtvFilter->Open();
}

void TFrameNutFeedSearch::ShowOptions() {
    // The menu is shared by both tabs, so its text is set each time just before it is shown.
    lbiDelete->setText(ActiveType() == TNutFeedType::nftTip ? QStringLiteral("Eliminar dica") : QStringLiteral("Eliminar receita"));
    NutritionSearchTabs::ToggleMenu(pppMoreMenu, btnEdit);
}

void TFrameNutFeedSearch::AskDelete() {
    pppMoreMenu->hide();
    const TNutFeedType type = ActiveType();
    // Exactly one tick is required: none or three give the same message and no question.
    if (FVMNutFeedSearch->GetCountNutFeedSelected(type) != 1) {
        ShowBaseInfoMessage(OneRowOnly);
        return;
    }
    const bool tip = type == TNutFeedType::nftTip;
    // The question may outlive the frame, so the answer is checked through a QPointer.
    QPointer<TFrameNutFeedSearch> self(this);
    ShowQuestion(TMyDialogType::mdtYesNoDelete, tip ? QStringLiteral("Eliminar dica?") : QStringLiteral("Eliminar receita?"),
                 (tip ? QStringLiteral("Quer mesmo eliminar a dica?") : QStringLiteral("Quer mesmo eliminar a receita?")) +
                     QStringLiteral("\r\nAtenção: esta operação é irreversível."),
                 QStringLiteral("Sim, eliminar"), QStringLiteral("Não, voltar ao formulário"), [self] {
                     if (self) self->DeleteOption();
                 });
}

// Looks up the type and the ticked row again on confirmation instead of taking them from
// AskDelete, and stops quietly if that row no longer has an item.
void TFrameNutFeedSearch::DeleteOption() {
    const TNutFeedType type = ActiveType();
    const int row = FVMNutFeedSearch->FirstSelectedRow(type);
    TNutFeed* item = FVMNutFeedSearch->GetNutFeedAt(type, row);
    if (!item) return;
    // The ticked row is the one deleted (it becomes the current row).
    TDataGrid* grid = Grid(type);
    grid->SelectSourceRow(row);
    rcBackground->setEnabled(false);
    QPointer<TFrameNutFeedSearch> self(this);
    FVMNutFeedSearch->DeleteNutFeed(
        item,
        [self, type, row](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            self->rcBackground->setEnabled(true);
            // A refused deletion leaves the list as it is and shows the given message; there is no
            // reload.
            if (!aSuccess) {
                self->ShowBaseInfoMessage(aMessage);
                return;
            }
            // After the reload the row above is selected: deleting row 5 selects row 4, and
            // deleting row 0 stays on row 0.
            self->Load(type, row > 0 ? row - 1 : 0, [self] {
                if (self) self->ShowBaseInfoMessage(Deleted);
            });
        },
        [self](const QString& aError) {
            if (!self) return;
            self->rcBackground->setEnabled(true);
            self->ShowBaseErrorMessage(aError);
        });
}
