/*
 * Edits one standard meal plan held by the view model, with the title and nutritionist bound to it
 * and the day tabs rebuilt from it. The load and save overrides pass requests to the view model
 * and take the outcome in callbacks. Picking a day or a meal changes the plan first, then redraws
 * the tabs and marks the page Modified. Callbacks that can outlive the page hold it through a
 * QPointer and do nothing once it is gone.
 */
#include "Frame.NutPStd.CRUD.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.NutPDays.h"
#include "Frame.RecordPicker.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "NutPStdDecor.h"
#include "NutPlan.Pickers.h"
#include "NutPlan.Days.h"
#include "SmallSearch.Load.h"
#include "Sys.BindSource.h"
#include "Ui.PopupRule.h"
#include "ViewModel.NutPStd.CRUD.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>


// The order matters: the view model exists before anything observes it, the widgets exist before
// they are bound or connected, and Start comes last because a load ends in FillPickers and
// Rebuild, which use the pickers, the day tabs and the title box.
TFrameNutPStdCRUD::TFrameNutPStdCRUD(QWidget* aOwner, const TDBObject* aNutPStd, iDestroyFrame* aDestroyFrame,
                                     std::function<void(const QString&)> aSetTitle)
    : TFrameNutModelEditor(aOwner, QStringLiteral("TNutPStd"), QStringLiteral("tcNutPStd"), QStringLiteral("Novo plano"),
                           aDestroyFrame),
      FVMNutPStdCRUD(new TViewModelNutPStdCRUD(this)),
      FSetTitle(std::move(aSetTitle)) {
    setObjectName(QStringLiteral("TFrameNutPStdCRUD"));
    FVMNutPStdCRUD->SetObserver(this);
    SetEditorTasks(FVMNutPStdCRUD->Tasks());
    QWidget* page = DetailPage();

    edTitle = RecordPicker::Edit(QStringLiteral("edTitle"), 30, page);
    // The row "Sem nutricionista" carries the id NoNutrioId, so choosing no nutritionist arrives
    // in SearchObject like any other choice.
    ffrmSmallSearchNutrioOS = new TFrameSmallSearchForPopup(page, this, QStringLiteral("Name"), false, QString(), false, true,
                                                            QStringLiteral("Sem nutricionista"), TNutPStdDecor::NoNutrioId, true);
    ffrmSmallSearchNutrioOS->setObjectName(QStringLiteral("ffrmSmallSearchNutrioOS"));
    ffrmSmallSearchNutrioOS->SetClassName(QStringLiteral("TNutrioView"));
    ffrmSmallSearchNutrio = new TFrameSearchWithButtonAndPopup(page, true, true, 180, true, false, false);
    ffrmSmallSearchNutrio->setObjectName(QStringLiteral("ffrmSmallSearchNutrio"));
    ffrmSmallSearchNutrio->ffrmObjectSearch = ffrmSmallSearchNutrioOS;
    ffrmSmallSearchNutrio->Init();
    ffrmSmallSearchNutrio->setMinimumHeight(36);
    ffrmSmallSearchNutrio->setMaximumWidth(420);

    btnNutOptions = new QToolButton(page);
    btnNutOptions->setObjectName(QStringLiteral("btnNutOptions"));
    btnNutOptions->setText(QStringLiteral("⋯"));
    frmDays = new TFrameNutPDays(page, this, this);

    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(4);
    int r = 0;
    grid->addWidget(FieldCaption(QStringLiteral("Nome do plano"), true, page), r++, 0);
    grid->addWidget(edTitle, r++, 0);
    grid->addWidget(FieldCaption(QStringLiteral("Nutricionista"), false, page), r++, 0);
    grid->addWidget(ffrmSmallSearchNutrio, r++, 0);
    grid->addWidget(btnNutOptions, r++, 0, Qt::AlignRight);
    grid->addWidget(frmDays, r++, 0);
    // r has already moved past the last row: six widgets fill rows 0 to 5 and leave r at 6, so r -
    // 1 is row 5, the day tabs, which take the spare height.
    grid->setRowStretch(r - 1, 1);
    // The cast is unchecked, so the detail page's layout must be a QVBoxLayout.
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid, 1);

    // The options popup and the two picker layers lie over the editor.
    pppNutOptions = new QWidget(this);
    pppNutOptions->setObjectName(QStringLiteral("pppNutOptions"));
    pppNutOptions->setAutoFillBackground(true);
    auto* options = new QVBoxLayout(pppNutOptions);
    options->setContentsMargins(6, 6, 6, 6);
    lbiAddMeal = new QPushButton(QStringLiteral("Adicionar refeição"), pppNutOptions);
    lbiAddMeal->setObjectName(QStringLiteral("lbiAddMeal"));
    lbiAddDay = new QPushButton(QStringLiteral("Adicionar dia"), pppNutOptions);
    lbiAddDay->setObjectName(QStringLiteral("lbiAddDay"));
    options->addWidget(lbiAddMeal);
    options->addWidget(lbiAddDay);
    pppNutOptions->hide();
    // Both pickers are children of the frame itself and sit in no layout; PlaceLayers gives them
    // their geometry.
    lytMealSearch = new TNutPlanPicker(this, TNutPlanPicker::TKind::Meals);
    lytDaysSearch = new TNutPlanPicker(this, TNutPlanPicker::TKind::Days);
    // These four members point to the pickers' own widgets; nothing new is created here.
    lvMeal = lytMealSearch->lvList;
    lvDays = lytDaysSearch->lvList;
    btnCloseMealSearch = lytMealSearch->btnClose;
    btnCloseDaysSearch = lytDaysSearch->btnClose;

    TBindSource* bind = FVMNutPStdCRUD->pbsNutPStdDecor();
    bind->Bind(edTitle, "Title");
    // The button shows the plan's NutrioName through the binding, so SearchObject only has to
    // change the view model and never sets the text itself.
    bind->BindCustom(ffrmSmallSearchNutrio->btnObjctId, "NutrioName", RecordPicker::ButtonText(ffrmSmallSearchNutrio->btnObjctId));
    // The lookup is refreshed at each click with the plan's present nutritionist, since that may
    // have changed since the last opening.
    connect(ffrmSmallSearchNutrio->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchNutrio->StartSearch();
        ffrmSmallSearchNutrioOS->RefreshFrame(TSmallSearchType::ByMethod, true, FVMNutPStdCRUD->GetNutrioId(), TLookupId::None);
    });
    connect(btnNutOptions, &QToolButton::clicked, this, [this] {
        // A second click on the button closes the popup instead of placing it again.
        if (pppNutOptions->isVisible()) {
            pppNutOptions->hide();
            return;
        }
        // Placed before it is shown, because the popup hangs from the button's current position.
        PlaceLayers();
        PopupRule::Follow(pppNutOptions, btnNutOptions);
        pppNutOptions->show();
        pppNutOptions->raise();
    });
    connect(lbiAddMeal, &QPushButton::clicked, this, [this] { ShowLayer(lytMealSearch); });
    connect(lbiAddDay, &QPushButton::clicked, this, [this] { ShowLayer(lytDaysSearch); });
    connect(frmDays, &TFrameNutPDays::RemoveDayRequested, this, &TFrameNutPStdCRUD::AskRemoveDay);
    connect(FVMNutPStdCRUD, &TViewModelNutPStdCRUD::NutPStdChanged, this, &TFrameNutPStdCRUD::Rebuild);
    connect(this, &TFrameRecordEditor::RecordLoaded, this, [this](bool aOk) {
        // After a failed load the tab keeps the title it had.
        if (aOk) ShowTabTitle();
    });
    connect(this, &TFrameRecordEditor::RecordSaved, this, [this] { ShowTabTitle(); });
    Start(aNutPStd);
}

TFrameNutPStdCRUD::~TFrameNutPStdCRUD() = default;

QList<QToolButton*> TFrameNutPStdCRUD::MealAddButtons() const { return lytMealSearch->AddButtons(); }
QList<QToolButton*> TFrameNutPStdCRUD::DayAddButtons() const { return lytDaysSearch->AddButtons(); }

TDBObject* TFrameNutPStdCRUD::Record() const { return FVMNutPStdCRUD->NutPStd(); }

QWidget* TFrameNutPStdCRUD::FirstEdit() const { return edTitle; }

QString TFrameNutPStdCRUD::TabTitle(const QString& aPlanTitle) { return QStringLiteral("Plano Alimentar ") + aPlanTitle.trimmed(); }

// The title callback is optional and the plan may be absent; either case leaves the tab's name
// alone. The name comes from the plan, not from the edit box.
void TFrameNutPStdCRUD::ShowTabTitle() {
    if (FSetTitle && FVMNutPStdCRUD->NutPStd()) FSetTitle(TabTitle(FVMNutPStdCRUD->NutPStd()->Title()));
}

// Puts the tabs back to the "all days" one before building from the plan, so days of an earlier
// state do not stay visible. Without a plan the title box is disabled.
void TFrameNutPStdCRUD::Rebuild() {
    frmDays->HideAllButAllDays();
    frmDays->Rebuild(FVMNutPStdCRUD->NutPStd());
    edTitle->setEnabled(FVMNutPStdCRUD->NutPStd() != nullptr);
}

// The two callbacks receive different numbers: a meal row gives its index in NutMTypList, which
// AddMealClicked looks up again, while a day row gives the day's id directly. The days picker
// needs no list, as its days are fixed.
void TFrameNutPStdCRUD::FillPickers() {
    lytMealSearch->Fill(FVMNutPStdCRUD->NutMTypList(), [this](int aIndex) { AddMealClicked(aIndex); });
    lytDaysSearch->Fill({}, [this](int aDay) { AddDayClicked(aDay); });
}

void TFrameNutPStdCRUD::NewRecord() {
    QPointer<TFrameNutPStdCRUD> self(this);
    // Id 0 asks the view model for a new plan; the final true makes Loaded take the path for new
    // records.
    FVMNutPStdCRUD->LoadNutPStd(0, [self](bool aOk, const QString& aError) {
        if (self) self->Loaded(aOk, aError, true);
    });
}

void TFrameNutPStdCRUD::LoadRecord(qint64 aId) {
    QPointer<TFrameNutPStdCRUD> self(this);
    FVMNutPStdCRUD->LoadNutPStd(aId, [self](bool aOk, const QString& aError) {
        if (self) self->Loaded(aOk, aError, false);
    });
}

// Common end of both loads. A stored plan, or a failure of either kind, goes through LoadFinished;
// only a new plan that loaded well reaches the lines after it. The pickers are filled first, so
// both successful paths have them ready.
void TFrameNutPStdCRUD::Loaded(bool aOk, const QString& aError, bool aNew) {
    if (IsClosing()) return;
    if (aOk) FillPickers();
    if (!aNew || !aOk) {
        LoadFinished(aOk, aError);
        // Done after LoadFinished, so the editor stays disabled whatever that call did to it.
        if (!aOk) rcBackground->setEnabled(false);
        return;
    }
    NewOption();
    Update(TStateObj::New);
    rcBackground->setEnabled(true);
}

// The save can end in two ways: the first callback brings a success flag and a message, the second
// only an error text. They lead to different base methods.
void TFrameNutPStdCRUD::SaveRecord() {
    QPointer<TFrameNutPStdCRUD> self(this);
    FVMNutPStdCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}

// Takes the lookup's choice into the plan. An object that is not a TEntityView still sets its id,
// with an empty name; a null object changes nothing and leaves the search open.
void TFrameNutPStdCRUD::SearchObject(TSearchedObject& aObject) {
    if (!aObject.Object) return;
    const auto* view = dynamic_cast<const TEntityView*>(aObject.Object);
    const qint64 id = DBObjectId(aObject.Object);
    FVMNutPStdCRUD->SetNutrio(id, view ? view->Name() : QString());
    ffrmSmallSearchNutrio->EndSearch();
}

// Shows one picker and hides the other. aLayer must be one of the two, or both end up hidden.
void TFrameNutPStdCRUD::ShowLayer(QWidget* aLayer) {
    pppNutOptions->hide();
    lytMealSearch->setVisible(aLayer == lytMealSearch);
    lytDaysSearch->setVisible(aLayer == lytDaysSearch);
    PlaceLayers();
    aLayer->raise();
}

// The pickers stand at the right edge, at most 360 wide and never wider than half the page. With a
// page of 1000 by 700 they are 360 wide at x 632 and 550 high; at 600 by 300 they are 300 wide at
// x 292 and 200 high.
void TFrameNutPStdCRUD::PlaceLayers() {
    const int w = qMin(360, width() / 2);
    for (QWidget* layer : {lytMealSearch, lytDaysSearch}) layer->setGeometry(width() - w - 8, 92, w, qMax(200, height() - 150));
    const QPoint at = btnNutOptions->mapTo(this, QPoint(0, btnNutOptions->height()));
    pppNutOptions->adjustSize();
    // Aligns the right edges of popup and button: with the button at x 900 and 30 wide, a popup of
    // 160 starts at 770 and both end at 930. The lower bound 0 keeps its left side on the page.
    // The width is valid only after adjustSize.
    pppNutOptions->move(qMax(0, at.x() - pppNutOptions->width() + btnNutOptions->width()), at.y());
}

// No layout moves the layers, so each resize must place them again.
void TFrameNutPStdCRUD::resizeEvent(QResizeEvent* aEvent) {
    TFrameNutModelEditor::resizeEvent(aEvent);
    PlaceLayers();
}

void TFrameNutPStdCRUD::AddDayClicked(int aDayWkId) {
    QPointer<TFrameNutPStdCRUD> self(this);
    FVMNutPStdCRUD->AddNutPDay(
        aDayWkId,
        [self, aDayWkId](bool aAdded) {
            // When no day was added, the tabs and the state stay as they are.
            if (!self || !aAdded) return;
            // The day's tab is made visible before the rebuild and selected last, once its rows
            // exist.
            self->frmDays->ShowDayTab(aDayWkId);
            self->frmDays->Rebuild(self->FVMNutPStdCRUD->NutPStd());
            self->frmDays->SelectDay(aDayWkId);
            self->ShowBaseSaveOkWithText(DayAdded);
            self->Update(TStateObj::Modified);
        },
        [self](const QString& aText) {
            if (self) self->ShowBaseErrorMessage(aText);
        });
}

void TFrameNutPStdCRUD::AddMealClicked(int aIndex) {
    const QList<const TNutMTyp*> types = FVMNutPStdCRUD->NutMTypList();
    if (aIndex < 0 || aIndex >= types.size()) return;
    // The day is read before the rebuild so that the same tab can be selected again afterwards;
    // the meal goes to that day.
    const int day = frmDays->CurrentDayWkId();
    if (!FVMNutPStdCRUD->AddNutMTyp(day, types.at(aIndex))) return;
    frmDays->Rebuild(FVMNutPStdCRUD->NutPStd());
    frmDays->SelectDay(day);
    ShowBaseSaveOkWithText(MealAdded);
    Update(TStateObj::Modified);
}

// Nothing is removed until the question is answered with yes; the empty second handler means that
// "no" has no effect. The tab is then hidden without a rebuild of the others, and the page becomes
// Modified.
void TFrameNutPStdCRUD::AskRemoveDay(int aDayWkId) {
    QPointer<TFrameNutPStdCRUD> self(this);
    ffrmDeleteDayMyDialog = ShowQuestion(
        TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover dia?"), QStringLiteral("Quer mesmo remover o dia?"),
        QStringLiteral("Sim, remover dia"), QStringLiteral("Não, manter o dia"),
        [self, aDayWkId] {
            if (!self) return;
            self->FVMNutPStdCRUD->RemoveNutPDay(aDayWkId);
            self->frmDays->HideRemovedDay(aDayWkId);
            self->Update(TStateObj::Modified);
        },
        {}, 160);
}
