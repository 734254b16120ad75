/*
 * Lists standard recommendations and passes the chosen ones to its opener through callbacks.
 * LoadData is the centre: the constructor, the drawer's results signal and RefreshFrame run it,
 * and it reads the title from the edit and the nutritionist from the view model. The ticks are
 * counted and collected by the view model; a tick, the header's tick-all, a reload and a change of
 * mode all lead to CountSelected, which enables or disables the button that hands over the list.
 */
#include "Frame.NutTStd.Search.h"

#include "DB.Schema.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "NutritionTips.Widgets.h"
#include "Ui.Style.h"
#include "ViewModel.NutTStd.Search.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TFrameNutTStdSearch::TFrameNutTStdSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TShortcut aFrameShortcut,
                                         TShortcutList aFrameShortcutList)
    : TfrFrame(aOwner),
      FVMNutTStdSearch(new TViewModelNutTStdSearch(this)),
      FDestroyFrame(aDestroyFrame),
      FFrameShortcut(std::move(aFrameShortcut)),
      FFrameShortcutList(std::move(aFrameShortcutList)),
      FNutrioSink(std::make_unique<NutritionTips::TSearchSink>([this](TDBObject* aObject) { NutrioPicked(aObject); })) {
    setObjectName(QStringLiteral("TFrameNutTStdSearch"));
    WatchTasks(&FVMNutTStdSearch->Tasks());
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(8, 8, 8, 8);
    auto* bar = new QHBoxLayout();
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont f = lblTitle->font();
    f.setBold(true);
    lblTitle->setFont(f);
    btnEdit = new QPushButton(QStringLiteral("Selecionar"), this);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnEdit->setMinimumHeight(32);
    // Hidden to match FMultipleCopy, which starts false; SetMultipleCopy shows it.
    btnEdit->hide();
    btnFilterMaster = new QPushButton(QStringLiteral("Filtro"), this);
    btnFilterMaster->setObjectName(QStringLiteral("btnFilterMaster"));
    btnFilterMaster->setMinimumHeight(32);
    bar->addWidget(lblTitle);
    bar->addStretch(1);
    bar->addWidget(btnEdit);
    bar->addWidget(btnFilterMaster);
    rows->addLayout(bar);
    grdData = new TDataGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVMNutTStdSearch->Model());
    grdData->SetStretchField(QStringLiteral("Title"));
    grdData->ApplyFieldSizes();
    rows->addWidget(grdData, 1);

    mtvFilter = new TFilterDrawer(this);
    mtvFilter->setObjectName(QStringLiteral("mtvFilter"));
    mtvFilter->Filters()->addWidget(new QLabel(QStringLiteral("Nutricionista"), mtvFilter));
    ffrmSmallSearchNutrio =
        NutritionTips::MakeNutrioPicker(mtvFilter, FNutrioSink.get(), QStringLiteral("ffrmSmallSearchNutrio"),
                                        NutritionTips::TNutrioExtraRows::AllThenNone);
    // Nobody has been picked yet, so the button shows the view model's text for its starting
    // filter.
    ffrmSmallSearchNutrio.Button->btnObjctId->setText(FVMNutTStdSearch->NutrioDescription());
    mtvFilter->Filters()->addWidget(ffrmSmallSearchNutrio.Button);
    mtvFilter->Filters()->addWidget(new QLabel(QStringLiteral("Recomendação"), mtvFilter));
    edtDescription = new QLineEdit(mtvFilter);
    edtDescription->setObjectName(QStringLiteral("edtDescription"));
    edtDescription->setPlaceholderText(QStringLiteral("Designação"));
    edtDescription->setClearButtonEnabled(true);
    edtDescription->setMinimumHeight(34);
    mtvFilter->Filters()->addWidget(edtDescription);
    mtvFilter->Filters()->addStretch(1);

    connect(ffrmSmallSearchNutrio.Button->btnObjctId, &QAbstractButton::clicked, this, [this] {
        NutritionTips::OpenNutrioPicker(ffrmSmallSearchNutrio, FVMNutTStdSearch->GetNutrioId(), NutritionTips::kNoNutrio);
    });
    connect(btnFilterMaster, &QAbstractButton::clicked, this, [this] { mtvFilter->Open(); });
    // Typing a title starts no search; the text is read when the drawer asks for results.
    connect(mtvFilter, &TFilterDrawer::ResultsClicked, this, &TFrameNutTStdSearch::LoadData);
    grdData->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) {
        // Links of other fields are ignored, and so is a click when the opener gave no
        // single-choice callback.
        if (aField != QLatin1String("IdLink") || !FFrameShortcut) return;
        if (TNutTStd* r = FVMNutTStdSearch->GetNutTStdAt(aRow)) FFrameShortcut(r);
    });
    connect(btnEdit, &QAbstractButton::clicked, this, [this] {
        if (!FMultipleCopy || !FFrameShortcutList || FVMNutTStdSearch->NutTStdCount() == 0) return;
        const QList<TDBObject*> chosen = FVMNutTStdSearch->GetSelectedNutTStdList();
        // An empty list is not handed over, so the callback can count on at least one record.
        if (!chosen.isEmpty()) FFrameShortcutList(chosen);
    });
    FTick.Attach(grdData, [this](bool aMark) { FVMNutTStdSearch->MarkAllRows(aMark); });
    connect(grdData, &TDataGrid::CheckChanged, this, &TFrameNutTStdSearch::CountSelected);
    connect(grdData->Header(), &TGridHeader::AllCheckedToggled, this, &TFrameNutTStdSearch::CountSelected);
    // The first load starts here with an empty title, so the opener need not ask for one.
    LoadData();
}

TFrameNutTStdSearch::~TFrameNutTStdSearch() = default;

// Can be called again on a frame that is kept between uses. The flag is set first because
// CountSelected reads it. Ticks are not cleared here and no rows are loaded.
void TFrameNutTStdSearch::SetMultipleCopy(bool aMultiple) {
    FMultipleCopy = aMultiple;
    FVMNutTStdSearch->Model()->SetFieldVisible(QStringLiteral("IsSelected"), aMultiple);
    btnEdit->setVisible(aMultiple);
    CountSelected();
}

// In single mode the button is off whatever is ticked; in multiple mode 0 ticked rows disable it
// and 1 is enough to enable it.
void TFrameNutTStdSearch::CountSelected() { btnEdit->setEnabled(FMultipleCopy && FVMNutTStdSearch->GetCountNutTStdSelected() > 0); }

void TFrameNutTStdSearch::NutrioPicked(TDBObject* aObject) {
    const auto picked = NutritionTips::PickedNutrio(aObject);
    // Without a usable choice the filter and the button's text stay as they were.
    if (!picked) return;
    // The choice counts at the next load.
    FVMNutTStdSearch->SetNutrio(picked->Id, picked->Name);
    ffrmSmallSearchNutrio.Button->btnObjctId->setText(picked->Name);
    ffrmSmallSearchNutrio.Button->EndSearch();
}

// Loads the rows for the current filters. The grid is disabled and the count cleared until the
// answer comes, so a row of the previous list cannot be clicked in the meantime.
void TFrameNutTStdSearch::LoadData() {
    mtvFilter->Close();
    grdData->setEnabled(false);
    lblTitle->clear();
    QPointer<TFrameNutTStdSearch> self(this);
    FVMNutTStdSearch->GetNutTStdByDescription(edtDescription->text(), FVMNutTStdSearch->GetNutrioId(), [self](const QString& aError) {
        // The frame was destroyed while the load ran: there is nothing left to fill.
        if (!self) return;
        // The header's tick belonged to the previous rows, so it is told of the reload before the
        // ticks are counted again.
        self->FTick.Reloaded();
        const int count = self->FVMNutTStdSearch->NutTStdCount();
        if (count > 0) self->grdData->SelectFirstRow();
        // With 0 rows the grid stays disabled; with 3, the first is selected and the grid can be
        // used.
        self->grdData->setEnabled(count > 0);
        self->lblTitle->setText(self->FVMNutTStdSearch->GetNutTStdCount());
        self->CountSelected();
        // An error is shown only after the grid, count and button match what the view model holds.
        // LoadFinished follows a failed load as well.
        if (!aError.isEmpty()) self->ShowBaseErrorMessage(aError);
        emit self->LoadFinished();
    });
}
