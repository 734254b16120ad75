/*
 * Builds three tabs that share one filter drawer, one edit menu and one view model, then keeps
 * grids, counts and buttons in step with that view model. A load disables the page, asks the view
 * model for one tab's rows, and its answer refreshes the tab, enables the page and emits
 * LoadFinished. Deleting runs from the menu through a question to the view model, and ends in
 * another load. The load, question and delete callbacks hold the frame through a QPointer, so one
 * that runs after the frame is gone does nothing.
 */
#include "Frame.NutritionModel.Search.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "NutritionSearch.Tabs.h"
#include "NutritionTips.Widgets.h"
#include "Ui.Style.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Same order as the pages are added to tcMaster, because ActiveTab turns the tab widget's index
// into a tab through this table.
constexpr TNutritionModelTab kNutritionModelTabs[] = {TNutritionModelTab::Plans, TNutritionModelTab::Recommendations,
                                                      TNutritionModelTab::MealTypes};

}  // namespace

TFrameNutritionModelSearch::TFrameNutritionModelSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame,
                                                       std::function<void(TDBObject*)> aFrameShortcut)
    : TfrFrame(aOwner),
      FVM(new TViewModelNutritionModelSearch(this)),
      FDestroyFrame(aDestroyFrame),
      FFrameShortcut(std::move(aFrameShortcut)),
      FNutrioSink(std::make_unique<NutritionTips::TSearchSink>([this](TDBObject* aObject) { NutrioPicked(aObject); })) {
    setObjectName(QStringLiteral("TFrameNutritionModelSearch"));
    WatchTasks(&FVM->Tasks());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    root->addWidget(rcBackground);
    auto* rows = new QVBoxLayout(rcBackground);
    rows->setContentsMargins(16, 12, 16, 12);
    tcMaster = new QTabWidget(rcBackground);
    tcMaster->setObjectName(QStringLiteral("tcMaster"));
    tcMaster->addTab(MakePage(TNutritionModelTab::Plans, QStringLiteral("Novo plano")), QStringLiteral("Planos Alimentares"));
    tcMaster->addTab(MakePage(TNutritionModelTab::Recommendations, QStringLiteral("Nova recomendação")), QStringLiteral("Recomendações"));
    tcMaster->addTab(MakePage(TNutritionModelTab::MealTypes, QStringLiteral("Nova refeição")), QStringLiteral("Refeições"));

    // The corner's edit button, menu and filter button serve all three tabs, so their handlers ask
    // ActiveTab what to act on.
    const NutritionSearchTabs::TCorner corner = NutritionSearchTabs::MakeCorner(tcMaster, QStringLiteral("Eliminar plano"));
    btnEdit = corner.Edit;
    pppMoreMenu = corner.Menu;
    lbiDelete = corner.Delete;
    btnFilterMaster = corner.Filter;
    rows->addWidget(tcMaster, 1);

    mtvFilter = new TFilterDrawer(this);
    mtvFilter->setObjectName(QStringLiteral("mtvFilter"));
    mtvFilter->Filters()->addWidget(new QLabel(QStringLiteral("Nome"), mtvFilter));
    const QString prompts[] = {QStringLiteral("Nome do plano"), QStringLiteral("Nome da recomendação"), QStringLiteral("Nome da refeição")};
    const QString names[] = {QStringLiteral("edtName1"), QStringLiteral("edtName2"), QStringLiteral("edtName3")};
    // NameBox finds a box by the tab's enum value, so prompts and names must stay in that order.
    for (size_t i = 0; i < 3; ++i) {
        FNames[i] = new QLineEdit(mtvFilter);
        FNames[i]->setObjectName(names[i]);
        FNames[i]->setPlaceholderText(prompts[i]);
        FNames[i]->setClearButtonEnabled(true);
        FNames[i]->setMinimumHeight(34);
        mtvFilter->Filters()->addWidget(FNames[i]);
    }
    lblNutrio = new QLabel(QStringLiteral("Nutricionista"), mtvFilter);
    mtvFilter->Filters()->addWidget(lblNutrio);
    // The picker gets a bare pointer to the sink; the frame keeps ownership through FNutrioSink. A
    // pick comes back through the sink to NutrioPicked.
    frmSmallSearchNutrio = NutritionTips::MakeNutrioPicker(mtvFilter, FNutrioSink.get(), QStringLiteral("frmSmallSearchNutrio"),
                                                           NutritionTips::TNutrioExtraRows::NoneThenAll);
    frmSmallSearchNutrio.Button->btnObjctId->setText(FVM->NutrioDescription());
    mtvFilter->Filters()->addWidget(frmSmallSearchNutrio.Button);
    mtvFilter->Filters()->addStretch(1);

    // Connected after the pages are in and the drawer exists: adding the first page already
    // changes the current index, and a load at that moment would use mtvFilter and the name boxes
    // before they are made.
    connect(tcMaster, &QTabWidget::currentChanged, this, [this] { LoadData(); });
    connect(btnFilterMaster, &QAbstractButton::clicked, this, &TFrameNutritionModelSearch::OpenFilter);
    connect(mtvFilter, &TFilterDrawer::ResultsClicked, this, &TFrameNutritionModelSearch::LoadData);
    connect(btnEdit, &QAbstractButton::clicked, this, &TFrameNutritionModelSearch::ShowOptions);
    connect(lbiDelete, &QAction::triggered, this, &TFrameNutritionModelSearch::AskDelete);
    connect(frmSmallSearchNutrio.Button->btnObjctId, &QAbstractButton::clicked, this, [this] {
        // -9999997 as the search id: every nutritionist, active or not.
        NutritionTips::OpenNutrioPicker(frmSmallSearchNutrio, FVM->GetNutrioId(), NutritionTips::kNoNutrio);
    });
    rcBackground->setEnabled(false);
    LoadData();
}

// Defaulted here and not in the header, where TSearchSink is only declared and the unique_ptr
// could not delete it.
TFrameNutritionModelSearch::~TFrameNutritionModelSearch() = default;

// Makes one tab's page and files its widgets under the tab's enum value, the index the header's
// accessors use. Object names count from 1, so value 0 gives lblCount1, btnNew1 and grdData1.
QWidget* TFrameNutritionModelSearch::MakePage(TNutritionModelTab aTab, const QString& aNewText) {
    const size_t i = size_t(aTab);
    const NutritionSearchTabs::TPage p = NutritionSearchTabs::MakePage(
        FVM->Model(aTab), aNewText,
        aTab == TNutritionModelTab::MealTypes ? QStringLiteral("Description") : QStringLiteral("NutrioName2"));
    FCounts[i] = p.Count;
    FCounts[i]->setObjectName(QStringLiteral("lblCount%1").arg(i + 1));
    FNewButtons[i] = p.New;
    FNewButtons[i]->setObjectName(QStringLiteral("btnNew%1").arg(i + 1));
    FGrids[i] = p.Grid;
    FGrids[i]->setObjectName(QStringLiteral("grdData%1").arg(i + 1));
    // The view model makes the new record and the host opens it; without a host callback the
    // button does nothing.
    connect(FNewButtons[i], &QAbstractButton::clicked, this, [this, aTab] {
        if (FFrameShortcut) FFrameShortcut(FVM->GetNew(aTab));
    });
    FGrids[i]->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(FGrids[i], &TDataGrid::LinkClicked, this, [this, aTab](int aRow, const QString& aField, const QString&) {
        if (aField != QLatin1String("IdLink") || !FFrameShortcut) return;
        // A row without a record gives null and the click is dropped.
        if (TDBObject* r = FVM->RecordAt(aTab, aRow)) FFrameShortcut(r);
    });
    FTicks[i].Attach(FGrids[i], [this, aTab](bool aMark) { FVM->MarkAllRows(aTab, aMark); });
    // A single row's tick and the header's tick both end in CountSelected, so the edit button
    // follows either.
    connect(FGrids[i], &TDataGrid::CheckChanged, this, &TFrameNutritionModelSearch::CountSelected);
    connect(FGrids[i]->Header(), &TGridHeader::AllCheckedToggled, this, &TFrameNutritionModelSearch::CountSelected);
    return p.Page;
}

// The index is clamped to the table: -1, which a tab widget without a current page reports,
// becomes 0 and so Plans.
TNutritionModelTab TFrameNutritionModelSearch::ActiveTab() const { return kNutritionModelTabs[qBound(0, tcMaster->currentIndex(), 2)]; }

// A request for a hidden tab can be skipped, since switching to that tab loads it anyway.
void TFrameNutritionModelSearch::RefreshFrame(int aTabIndex) {
    if (aTabIndex == tcMaster->currentIndex()) LoadData();
}

void TFrameNutritionModelSearch::LoadData() { Load(ActiveTab(), 0, {}); }

// Loads aTab with its own name filter and then selects aSelectRow. The tab travels with the
// callback, so the rows land in the grid that asked even if another tab is active by then. On an
// error the page is still enabled again and the message shown; aAfter, when given, and
// LoadFinished follow in both cases.
void TFrameNutritionModelSearch::Load(TNutritionModelTab aTab, int aSelectRow, std::function<void()> aAfter) {
    mtvFilter->Close();
    rcBackground->setEnabled(false);
    CountLabel(aTab)->clear();
    QPointer<TFrameNutritionModelSearch> self(this);
    FVM->GetByDescription(aTab, NameBox(aTab)->text(), [self, aTab, aSelectRow, aAfter](const QString& aError) {
        if (!self) return;
        // The header tick is told of the new rows before the grid shows them and the selection is
        // counted.
        self->FTicks[size_t(aTab)].Reloaded();
        NutritionSearchTabs::ShowLoaded(self->Grid(aTab), self->CountLabel(aTab), self->FVM->Count(aTab), aSelectRow,
                                        self->FVM->GetCount(aTab));
        self->rcBackground->setEnabled(true);
        self->CountSelected();
        if (!aError.isEmpty()) self->ShowBaseErrorMessage(aError);
        if (aAfter) aAfter();
        emit self->LoadFinished();
    });
}

void TFrameNutritionModelSearch::CountSelected() {
    NutritionSearchTabs::ShowSelected(btnEdit, FVM->GetCountSelected(ActiveTab()));
}

// Shows the active tab's name box and hides the other two. Hiding keeps their text, so a tab finds
// its own name filter again at its next load. Meal types have no nutritionist filter.
void TFrameNutritionModelSearch::OpenFilter() {
    const TNutritionModelTab tab = ActiveTab();
    for (TNutritionModelTab t : kNutritionModelTabs) NameBox(t)->setVisible(t == tab);
    const bool nutrio = tab != TNutritionModelTab::MealTypes;
    lblNutrio->setVisible(nutrio);
    frmSmallSearchNutrio.Button->setVisible(nutrio);
    mtvFilter->Open();
}

void TFrameNutritionModelSearch::ShowOptions() {
    // The menu is shared, so its delete entry is reworded for the active tab each time before it
    // opens.
    lbiDelete->setText(TViewModelNutritionModelSearch::DeleteEntry(ActiveTab()));
    NutritionSearchTabs::ToggleMenu(pppMoreMenu, btnEdit);
}

// A pick that yields no nutritionist leaves both the filter and the button's text as they were.
void TFrameNutritionModelSearch::NutrioPicked(TDBObject* aObject) {
    const auto picked = NutritionTips::PickedNutrio(aObject);
    if (!picked) return;
    // The choice counts at the next load.
    FVM->SetNutrio(picked->Id, picked->Name);
    frmSmallSearchNutrio.Button->btnObjctId->setText(picked->Name);
    frmSmallSearchNutrio.Button->EndSearch();
}

void TFrameNutritionModelSearch::AskDelete() {
    pppMoreMenu->hide();
    const TNutritionModelTab tab = ActiveTab();
    // None ticked and several ticked are both turned away, because DeleteOption takes just the
    // first ticked row.
    if (FVM->GetCountSelected(tab) != 1) {
        ShowBaseInfoMessage(OneRowOnly);
        return;
    }
    QPointer<TFrameNutritionModelSearch> self(this);
    ShowQuestion(TMyDialogType::mdtYesNoDelete, TViewModelNutritionModelSearch::DeleteTitle(tab), TViewModelNutritionModelSearch::DeleteMessage(tab),
                 QStringLiteral("Sim, eliminar"), QStringLiteral("Não, voltar ao formulário"), [self] {
                     if (self) self->DeleteOption();
                 });
}

// Runs once the question is confirmed, and reads the tab and the ticked row afresh. If no record
// is found there, nothing is sent.
void TFrameNutritionModelSearch::DeleteOption() {
    const TNutritionModelTab tab = ActiveTab();
    // The ticked row is the one deleted, not the grid's current row.
    const int row = FVM->FirstSelectedRow(tab);
    TDBObject* record = FVM->RecordAt(tab, row);
    if (!record) return;
    Grid(tab)->SelectSourceRow(row);
    rcBackground->setEnabled(false);
    QPointer<TFrameNutritionModelSearch> self(this);
    FVM->Delete(
        tab, record,
        [self, tab, row](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            self->rcBackground->setEnabled(true);
            // A refusal comes here with its message, a failure to the second callback. Neither
            // reloads the list, so the page must be enabled by hand and the ticks stay.
            if (!aSuccess) {
                self->ShowBaseInfoMessage(aMessage);
                return;
            }
            // Selects the row above the deleted one: after deleting row 4 it is row 3, after row 0
            // it stays 0. The success message is passed as the follow-up so that it appears over
            // the reloaded list.
            self->Load(tab, row > 0 ? row - 1 : 0, [self] {
                if (self) self->ShowBaseInfoMessage(Deleted);
            });
        },
        [self](const QString& aError) {
            if (!self) return;
            self->rcBackground->setEnabled(true);
            self->ShowBaseErrorMessage(aError);
        });
}
