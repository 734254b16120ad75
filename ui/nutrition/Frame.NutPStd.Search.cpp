/*
 * Lists the standard meal plans for choosing one, with a side panel that filters by nutritionist
 * and description. The filter choices are only stored or typed until LoadData runs, at
 * construction and from "Ver resultados". LoadData locks the grid, asks the view model for the
 * rows and unlocks it in the callback. A click on a row's link then hands that plan to the
 * function given by the opener.
 */
#include "Frame.NutPStd.Search.h"

#include "DB.Schema.Views.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "SmallSearch.Load.h"
#include "Ui.PopupRule.h"
#include "ViewModel.NutPStd.Search.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the grid and the hidden filter panel, connects them and ends with a first load. That load
// comes last because LoadData uses the panel, the title and the grid, and reads the description
// box.
TFrameNutPStdSearch::TFrameNutPStdSearch(QWidget* aOwner, std::function<void(TDBObject*)> aFrameShortcut)
    : TfrFrame(aOwner), FVMNutPStdSearch(new TViewModelNutPStdSearch(this)), FFrameShortcut(std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameNutPStdSearch"));
    WatchTasks(&FVMNutPStdSearch->Tasks());
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    auto* top = new QHBoxLayout();
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont f = lblTitle->font();
    f.setBold(true);
    lblTitle->setFont(f);
    btnFilterMaster = new QPushButton(QStringLiteral("Filtro"), this);
    btnFilterMaster->setObjectName(QStringLiteral("btnFilterMaster"));
    top->addWidget(lblTitle, 1);
    top->addWidget(btnFilterMaster);
    lay->addLayout(top);
    auto* body = new QHBoxLayout();
    grdData = new TDataGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    // The grid shows the view model's own rows, so a search refills the grid without any copying
    // here.
    grdData->SetGridModel(FVMNutPStdSearch->Rows());
    grdData->SetStretchField(QStringLiteral("Title"));
    body->addWidget(grdData, 1);

    mtvFilter = new QWidget(this);
    mtvFilter->setObjectName(QStringLiteral("mtvFilter"));
    mtvFilter->setFixedWidth(280);
    auto* filter = new QVBoxLayout(mtvFilter);
    auto* head = new QHBoxLayout();
    head->addWidget(new QLabel(QStringLiteral("Filtros"), mtvFilter), 1);
    btnCloseFilter = new QPushButton(QStringLiteral("✕"), mtvFilter);
    btnCloseFilter->setObjectName(QStringLiteral("btnCloseFilter"));
    head->addWidget(btnCloseFilter);
    filter->addLayout(head);
    filter->addWidget(new QLabel(QStringLiteral("Nutricionista"), mtvFilter));
    ffrmSmallSearchNutrioOS = new TFrameSmallSearchForPopup(mtvFilter, this, QStringLiteral("Name"), false, QString(), false, true,
                                                            QStringLiteral("Todos"), TViewModelNutPStdSearch::AllNutrios, true, true,
                                                            QStringLiteral("Sem nutricionista"), -9999997);
    ffrmSmallSearchNutrioOS->setObjectName(QStringLiteral("ffrmSmallSearchNutrioOS"));
    ffrmSmallSearchNutrioOS->SetClassName(QStringLiteral("TNutrioView"));
    ffrmSmallSearchNutrio = new TFrameSearchWithButtonAndPopup(mtvFilter, true, true, 100, true, false, false);
    ffrmSmallSearchNutrio->setObjectName(QStringLiteral("ffrmSmallSearchNutrio"));
    ffrmSmallSearchNutrio->ffrmObjectSearch = ffrmSmallSearchNutrioOS;
    ffrmSmallSearchNutrio->Init();
    // This button is not bound to the view model; its text is set by hand here and again in
    // SearchObject.
    ffrmSmallSearchNutrio->btnObjctId->setText(FVMNutPStdSearch->NutrioDescription());
    filter->addWidget(ffrmSmallSearchNutrio);
    filter->addWidget(new QLabel(QStringLiteral("Plano"), mtvFilter));
    edtDescription = new QLineEdit(mtvFilter);
    edtDescription->setObjectName(QStringLiteral("edtDescription"));
    edtDescription->setPlaceholderText(QStringLiteral("Designação"));
    edtDescription->setClearButtonEnabled(true);
    filter->addWidget(edtDescription);
    filter->addStretch(1);
    btnSearch = new QPushButton(QStringLiteral("Ver resultados"), mtvFilter);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    filter->addWidget(btnSearch);
    mtvFilter->hide();
    body->addWidget(mtvFilter);
    lay->addLayout(body, 1);

    connect(btnFilterMaster, &QPushButton::clicked, mtvFilter, &QWidget::show);
    // Closing the panel starts no search: changed filters stay in the panel and count at the next
    // "Ver resultados".
    connect(btnCloseFilter, &QPushButton::clicked, mtvFilter, &QWidget::hide);
    PopupRule::FollowCloseButton(mtvFilter, btnCloseFilter);
    connect(btnSearch, &QPushButton::clicked, this, &TFrameNutPStdSearch::LoadData);
    // The lookup opens on the nutritionist now stored in the view model, which may be one of the
    // special rows.
    connect(ffrmSmallSearchNutrio->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchNutrio->StartSearch();
        ffrmSmallSearchNutrioOS->RefreshFrame(TSmallSearchType::ByMethod, true, FVMNutPStdSearch->GetNutrioId(), -9999997);
    });
    // Must name the same field that ChooseRow tests, or clicks on the link are ignored.
    grdData->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(grdData, &TDataGrid::LinkClicked, this,
            [this](int aRow, const QString& aField, const QString&) { ChooseRow(aRow, aField); });
    LoadData();
}

TFrameNutPStdSearch::~TFrameNutPStdSearch() = default;

// Runs the search with the filters as they stand now. The title is emptied and the grid disabled
// first, so no row can be chosen while the answer is awaited. The callback does nothing if the
// frame has been destroyed meanwhile.
void TFrameNutPStdSearch::LoadData() {
    mtvFilter->hide();
    lblTitle->clear();
    grdData->setEnabled(false);
    QPointer<TFrameNutPStdSearch> self(this);
    FVMNutPStdSearch->GetNutPStdByDescription(edtDescription->text(), FVMNutPStdSearch->GetNutrioId(),
                                              [self](bool aOk, const QString& aError) {
                                                  if (!self) return;
                                                  if (!aOk) self->ShowBaseErrorMessage(aError);
                                                  else if (self->grdData->HasDataRows()) self->grdData->SelectFirstRow();
                                                  // Reached after a failure too: the grid is enabled
                                                  // again only if it has rows, and the title shows the
                                                  // view model's count in both cases.
                                                  self->grdData->setEnabled(self->grdData->HasDataRows());
                                                  self->lblTitle->setText(self->FVMNutPStdSearch->GetNutPStdCount());
                                                  // Sent last, when the grid and title already show
                                                  // the outcome, so a listener can read them.
                                                  emit self->Loaded(aOk);
                                              });
}

// Stores the chosen nutritionist as a filter and shows the name, but does not search. The cast
// also gives null for a null object, so that case returns with the lookup still open.
void TFrameNutPStdSearch::SearchObject(TSearchedObject& aObject) {
    const auto* view = dynamic_cast<const TEntityView*>(aObject.Object);
    if (!view) return;
    FVMNutPStdSearch->SetNutrio(int(view->Id()), view->Name());
    ffrmSmallSearchNutrio->btnObjctId->setText(view->Name());
    ffrmSmallSearchNutrio->EndSearch();
}

// Passes the plan on only when a function was given, the click was on the link field and there are
// rows. A row without a plan is ignored. The frame does not close itself after the choice.
void TFrameNutPStdSearch::ChooseRow(int aRow, const QString& aField) {
    if (!FFrameShortcut || aField != QLatin1String("IdLink") || FVMNutPStdSearch->Count() == 0) return;
    if (TDBObject* plan = FVMNutPStdSearch->NutPStdAt(aRow)) FFrameShortcut(plan);
}
