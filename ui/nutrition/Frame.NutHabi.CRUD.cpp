/*
 * Edits a member's food diaries: a history strip picks the diary, and each of its meals gets a
 * TFrameNutHItm row. The view model owns the diaries and answers through the signals Loaded,
 * Saved, Deleted and Cancelled, whose handlers redraw the screen and end the busy state. LoadFrame
 * only adds rows, so ClearItemFrames has to run before a diary is shown again, and before the
 * items behind the rows go away. Edit states from the rows and the view model meet in Update,
 * which forwards them to the host.
 */
#include "Frame.NutHabi.CRUD.h"

#include "DB.Schema.h"
#include "Frame.HistoryStrip.h"
#include "Frame.MyDialog.h"
#include "Frame.RecordStripPopups.h"
#include "Frame.NutHItm.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "NutPlan.Pickers.h"
#include "SmallSearch.Load.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.Widgets.h"
#include "ViewModel.NutHabi.CRUD.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The popup's body must already have a layout, since the button is added to it at once.
QPushButton* NutHabiEntry(TAnchoredPopup* aPopup, const char* aName, const QString& aText) {
    auto* b = new QPushButton(aText, aPopup->Body());
    b->setObjectName(QString::fromLatin1(aName));
    aPopup->Body()->layout()->addWidget(b);
    return b;
}

}  // namespace

TFrameNutHabiCRUD::TFrameNutHabiCRUD(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForSearch,
                                     std::function<void()> aParentRefresh)
    : TfrFrame(aOwner),
      FVMNutHabi(new TViewModelNutHabiCRUD(this)),
      FiObserverParent(aObserver),
      FParentForSearch(aParentForSearch ? aParentForSearch : this) {
    (void)aParentRefresh;
    setObjectName(QStringLiteral("frmNutHabiCRUD"));
    FVMNutHabi->SetObserver(this);
    WatchTasks(&FVMNutHabi->Tasks());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    outer->addWidget(rcBackground);
    auto* page = new QVBoxLayout(rcBackground);

    auto* top = new QHBoxLayout;
    lbNutHabi = new TFrameHistoryStrip(rcBackground);
    lbNutHabi->setObjectName(QStringLiteral("lbNutHabi"));
    btnNewNutHabi = lbNutHabi->NewButton();
    btnNewNutHabi->setObjectName(QStringLiteral("btnNewNutHabi"));
    btnNutHabiOptions = lbNutHabi->OptionsButton();
    btnNutHabiOptions->setObjectName(QStringLiteral("btnNutHabiOptions"));
    top->addWidget(lbNutHabi, 1);
    gplNutrio = new QWidget(rcBackground);
    gplNutrio->setObjectName(QStringLiteral("gplNutrio"));
    {
        auto* l = new QHBoxLayout(gplNutrio);
        l->addWidget(new QLabel(QStringLiteral("Nutricionista"), gplNutrio));
        auto* list = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString(), false, false, QString(), 0,
                                                   true);
        list->setObjectName(QStringLiteral("ffrmSmallSearchNutrioList"));
        list->SetClassName(QStringLiteral("TNutrioView"));
        ffrmSmallSearchNutrio = new TFrameSearchWithButtonAndPopup(gplNutrio, true, true, 100, true, false, false);
        ffrmSmallSearchNutrio->setObjectName(QStringLiteral("ffrmSmallSearchNutrio"));
        ffrmSmallSearchNutrio->ffrmObjectSearch = list;
        ffrmSmallSearchNutrio->Init();
        ffrmSmallSearchNutrio->setMinimumHeight(34);
        ffrmSmallSearchNutrio->setMinimumWidth(220);
        // Opens the list with the diary's current nutritionist id; the choice comes back through
        // SearchObject.
        connect(ffrmSmallSearchNutrio->btnObjctId, &QAbstractButton::clicked, this, [this, list] {
            ffrmSmallSearchNutrio->StartSearch();
            list->RefreshFrame(TSmallSearchType::ByMethod, true, FVMNutHabi->GetNutrioId(), 0);
        });
        l->addWidget(ffrmSmallSearchNutrio);
    }
    top->addWidget(gplNutrio);
    page->addLayout(top);

    // The diary: its options (add a meal) and its meals, one editor each.
    gplNutHabi = new QWidget(rcBackground);
    gplNutHabi->setObjectName(QStringLiteral("gplNutHabi"));
    {
        auto* l = new QVBoxLayout(gplNutHabi);
        l->setContentsMargins(0, 0, 0, 0);
        auto* head = new QHBoxLayout;
        head->addWidget(RecordStrip::Title(gplNutHabi, QStringLiteral("Refeições")), 1);
        btnNutOptions = new QToolButton(gplNutHabi);
        btnNutOptions->setObjectName(QStringLiteral("btnNutOptions"));
        btnNutOptions->setText(QStringLiteral("⋯"));
        head->addWidget(btnNutOptions);
        l->addLayout(head);
        vsbNutHItmList = new QScrollArea(gplNutHabi);
        vsbNutHItmList->setObjectName(QStringLiteral("vsbNutHItmList"));
        vsbNutHItmList->setWidgetResizable(true);
        vsbNutHItmList->setFrameShape(QFrame::NoFrame);
        gplvsbNutHItmList = new QWidget(vsbNutHItmList);
        gplvsbNutHItmList->setObjectName(QStringLiteral("gplvsbNutHItmList"));
        FItemLayout = new QVBoxLayout(gplvsbNutHItmList);
        FItemLayout->setContentsMargins(0, 0, 0, 0);
        // This stretch keeps the rows at the top and must stay the last entry, because LoadFrame
        // inserts in front of it.
        FItemLayout->addStretch(1);
        vsbNutHItmList->setWidget(gplvsbNutHItmList);
        l->addWidget(vsbNutHItmList, 1);
    }
    page->addWidget(gplNutHabi, 1);

    const RecordStrip::TOptions options = RecordStrip::MakeOptions(
        this, {QStringLiteral("pppNutHabiOptions"), QStringLiteral("lbiEditNutHabiDate"), QStringLiteral("lbiDeleteNutHabi"),
               QStringLiteral("Eliminar plano")});
    pppNutHabiOptions = options.Popup;
    lbiEditNutHabiDate = options.EditDate;
    lbiDeleteNutHabi = options.Delete;
    pppNutOptions = new TAnchoredPopup(this);
    pppNutOptions->setObjectName(QStringLiteral("pppNutOptions"));
    // Needed before NutHabiEntry, which adds its button to this layout.
    new QVBoxLayout(pppNutOptions->Body());
    lbiAddMeal = NutHabiEntry(pppNutOptions, "lbiAddMeal", QStringLiteral("Adicionar refeição"));

    // The picker's parent can be a widget outside this frame, so that it can lie over the host;
    // the destructor then has to free it.
    gplMealSearch = new TNutPlanPicker(FParentForSearch, TNutPlanPicker::TKind::Meals);

    const RecordStrip::TDateDialog date = RecordStrip::MakeDateDialog(
        this, {QStringLiteral("gplNutDateEdit"), QStringLiteral("btnNutDateCancel"), QStringLiteral("deNutDate"),
               QStringLiteral("btnNutDateConfirm"), QStringLiteral("DIÁRIO"), QStringLiteral("Data do diário alimentar"), true});
    gplNutDateEdit = date.Popup;
    deNutDate = date.Date;
    // The new date goes to the diary and the strip is rebuilt, because its chips show the dates.
    // The dialog closes even when there is no diary.
    connect(date.Confirm, &QPushButton::clicked, this, [this] {
        if (FVMNutHabi->NutHabi()) {
            FVMNutHabi->SetNutHabiDate(TDateTime::FromDate(deNutDate->date()));
            ShowHistory();
        }
        gplNutDateEdit->Close();
    });

    connect(lbNutHabi, &TFrameHistoryStrip::ChipClicked, this, [this](int aRow) {
        // A negative row is no chip. The rows are freed before Select changes the current diary,
        // as they still point at the items of the old one.
        if (aRow < 0) return;
        ClearItemFrames();
        FVMNutHabi->Select(aRow);
        LoadFrame();
        RefreshListState();
    });
    connect(lbNutHabi, &TFrameHistoryStrip::NewClicked, this, &TFrameNutHabiCRUD::NewClicked);
    connect(lbNutHabi, &TFrameHistoryStrip::OptionsClicked, this,
            [this] { RecordStrip::Toggle(pppNutHabiOptions, btnNutHabiOptions, QSize(220, 96)); });
    connect(btnNutOptions, &QToolButton::clicked, this, [this] { RecordStrip::Toggle(pppNutOptions, btnNutOptions, QSize(220, 56)); });
    connect(lbiAddMeal, &QPushButton::clicked, this, [this] {
        pppNutOptions->Close();
        // Placed again before showing, because the parent may have changed size since the last
        // time.
        PlaceMealSearch();
        gplMealSearch->show();
        gplMealSearch->raise();
    });
    connect(lbiEditNutHabiDate, &QPushButton::clicked, this, [this] {
        pppNutHabiOptions->Close();
        const TNutHabi* d = FVMNutHabi->NutHabi();
        if (!d) return;
        // The dialog starts from the diary's own date each time, so a date left over from a
        // cancelled dialog is not offered again.
        deNutDate->setDate(d->NutHabiDate().Date());
        gplNutDateEdit->Open();
    });
    connect(lbiDeleteNutHabi, &QPushButton::clicked, this, [this] {
        pppNutHabiOptions->Close();
        if (!FVMNutHabi->NutHabi()) return;
        RecordStrip::AskDelete(*this, RecordStrip::DiaryDelete, [this] { DeleteNutHabi(); });
    });

    // The rows must go while the items they point at still exist, so this signal has to be handled
    // directly and not queued.
    connect(FVMNutHabi, &TViewModelNutHabiCRUD::AboutToReplace, this, &TFrameNutHabiCRUD::ClearItemFrames);
    // A failed load shows its error and then follows the same path, so the screen matches what the
    // view model holds and does not stay blocked. The picker is refilled here because the meal
    // types are read from the view model; its index goes to AddMealClicked.
    connect(FVMNutHabi, &TViewModelNutHabiCRUD::Loaded, this, [this](bool aOk, const QString& aError) {
        if (!aOk) ShowBaseErrorMessage(aError);
        gplMealSearch->Fill(FVMNutHabi->NutMTypList(), [this](int aIndex) { AddMealClicked(aIndex); });
        ShowHistory();
        LoadFrame();
        Busy(false);
        Update(TStateObj::Unchanged);
    });
    // Only a successful save returns to Unchanged. After a refusal or an error the rows and the
    // edit state stay, so the user can correct the diary and save again.
    connect(FVMNutHabi, &TViewModelNutHabiCRUD::Saved, this, [this](bool aOk, const QString& aMessage, bool aInfo) {
        if (aOk) {
            ShowHistory();
            LoadFrame();
            Update(TStateObj::Unchanged);
        } else if (aInfo) {
            ShowBaseInfoMessage(aMessage);
        } else {
            ShowBaseErrorMessage(aMessage);
        }
        Busy(false);
    });
    // On failure the present rows stay, and calling LoadFrame would add them a second time. The
    // strip is redrawn in both cases.
    connect(FVMNutHabi, &TViewModelNutHabiCRUD::Deleted, this, [this](bool aOk, const QString& aMessage) {
        if (!aOk) ShowBaseErrorMessage(aMessage);
        ShowHistory();
        if (aOk) LoadFrame();
        Busy(false);
        Update(TStateObj::Unchanged);
    });
    connect(FVMNutHabi, &TViewModelNutHabiCRUD::Cancelled, this, [this](bool aOk, const QString& aError) {
        if (!aOk) ShowBaseErrorMessage(aError);
        // Cancelling drops the rows here, since what they show may no longer be what the diary
        // holds.
        ClearItemFrames();
        ShowHistory();
        LoadFrame();
        Busy(false);
        Update(TStateObj::Unchanged);
    });
    // Puts the screen in its starting state: with no diary the meal area and the options are
    // disabled.
    ShowHistory();
    LoadFrame();
}

TFrameNutHabiCRUD::~TFrameNutHabiCRUD() {
    // The editors point into the view model's diaries: they go first.
    ClearItemFrames();
    // When the parent is this frame, Qt frees the picker with the other children. The pointer is
    // null if the host's widget has already freed it, and deleting null does nothing.
    if (FParentForSearch != this) delete gplMealSearch.data();
}

void TFrameNutHabiCRUD::RefreshFrame(const TMember* aMember) {
    Busy(true);
    FVMNutHabi->RefreshMember(aMember);
    // A null member or one with id 0 ends the busy state here; for any other member the Loaded
    // handler does it.
    if (!aMember || aMember->Id() == 0) Busy(false);
}

bool TFrameNutHabiCRUD::HasMemberSet() const { return FVMNutHabi && FVMNutHabi->Member(); }

void TFrameNutHabiCRUD::SaveNutHabi() {
    // Ignored while another operation runs (the host's button stays usable).
    if (!FVMNutHabi->NutHabi() || !rcBackground->isEnabled()) return;
    Busy(true);
    FVMNutHabi->SaveUpdate();
    // If no save is under way after the call, the screen is released here; otherwise the Saved
    // handler releases it.
    if (!FVMNutHabi->IsSaving()) Busy(false);
}

void TFrameNutHabiCRUD::CancelChanges() {
    // The Cancelled handler ends this busy state.
    Busy(true);
    FVMNutHabi->CancelChanges();
}

void TFrameNutHabiCRUD::DeleteNutHabi() {
    Busy(true);
    FVMNutHabi->Delete();
}

void TFrameNutHabiCRUD::NewClicked() {
    if (!FVMNutHabi->Member()) return;
    // The rows are cleared only after the view model has accepted the new diary, so a refusal
    // leaves the present one on screen.
    if (FVMNutHabi->NewNutHabi(FVMNutHabi->Member()) == TViewModelNutHabiCRUD::TNewResult::NoNutritionPlan) {
        ShowBaseInfoMessage(TViewModelNutHabiCRUD::NoNutritionPlan);
        return;
    }
    ClearItemFrames();
    ShowHistory();
    LoadFrame();
    // A new diary leads straight to the meal picker, so that meals can be added at once.
    PlaceMealSearch();
    gplMealSearch->show();
    gplMealSearch->raise();
}

void TFrameNutHabiCRUD::AddMealClicked(int aIndex) {
    // The index counts in the list that filled the picker, so both must have the same order. An
    // index outside the list is ignored.
    const QList<const TNutMTyp*> types = FVMNutHabi->NutMTypList();
    if (aIndex < 0 || aIndex >= types.size()) return;
    switch (FVMNutHabi->AddNutMTyp(types.at(aIndex))) {
        case TViewModelNutHabiCRUD::TAddResult::Added:
            // All rows are built again, so they follow the order of the view model's items. A
            // duplicate only shows a message and leaves the rows alone.
            ClearItemFrames();
            LoadFrame();
            ShowBaseSaveOkWithText(TViewModelNutHabiCRUD::MealAdded);
            break;
        case TViewModelNutHabiCRUD::TAddResult::Duplicate: ShowBaseInfoMessage(TViewModelNutHabiCRUD::DuplicateMeal); break;
        default: break;
    }
}

// The enabled state of rcBackground doubles as the busy flag that SaveNutHabi tests.
void TFrameNutHabiCRUD::Busy(bool aBusy) {
    rcBackground->setEnabled(!aBusy);
    if (aBusy) StartCursor();
    else StopCursor();
}

// Skips rows that were freed elsewhere, whose QPointer has become null.
QList<TFrameNutHItm*> TFrameNutHabiCRUD::ItemFrames() const {
    QList<TFrameNutHItm*> frames;
    for (const QPointer<TFrameNutHItm>& f : FItemFrames)
        if (f) frames << f;
    return frames;
}

QList<QToolButton*> TFrameNutHabiCRUD::MealAddButtons() const { return gplMealSearch ? gplMealSearch->AddButtons() : QList<QToolButton*>(); }

// Adds a row for each meal of the current diary and leaves existing rows in place, so callers
// clear them first. Without a diary it only disables the area.
void TFrameNutHabiCRUD::LoadFrame() {
    const bool any = FVMNutHabi->NutHabi() != nullptr;
    gplNutHabi->setEnabled(any);
    if (!any) return;
    // Painting is held back until all rows are in, which avoids a redraw for each one.
    gplvsbNutHItmList->setUpdatesEnabled(false);
    TDBList<TNutHItm>* list = FVMNutHabi->ItemList();
    const QList<TNutHItm*> items = FVMNutHabi->Items();
    for (int i = 0; i < items.size(); ++i) {
        // This frame is the row's observer, so its edits reach Update, and also the popup host, so
        // the removal question covers the whole diary and not just the row.
        auto* f = new TFrameNutHItm(gplvsbNutHItmList, this, [this](TFrameNutHItm* aFrame) { RemoveItemFrame(aFrame); }, this);
        f->setProperty("Tag", i);
        f->RefreshFrame(items.at(i), list);
        // Inserts before the closing stretch: with two rows the layout counts 3 entries, so the
        // third row goes in at index 2.
        FItemLayout->insertWidget(FItemLayout->count() - 1, f);
        f->show();
        FItemFrames << f;
    }
    gplvsbNutHItmList->setUpdatesEnabled(true);
}

// Deletes at once, so it must not run from a row's own click; RemoveItemFrame is the way for that.
// Rows already freed are null here, and deleting null does nothing.
void TFrameNutHabiCRUD::ClearItemFrames() {
    for (qsizetype i = FItemFrames.size() - 1; i >= 0; --i) delete FItemFrames.at(i).data();
    FItemFrames.clear();
}

void TFrameNutHabiCRUD::RemoveItemFrame(TFrameNutHItm* aFrame) {
    // Freed once the click that asked for it is over.
    FItemLayout->removeWidget(aFrame);
    FItemFrames.removeAll(aFrame);
    aFrame->deleteLater();
}

void TFrameNutHabiCRUD::ShowHistory() {
    QStringList texts;
    for (int i = 0; i < FVMNutHabi->Count(); ++i) texts << TViewModelNutHabiCRUD::NutHabiDateDesc(FVMNutHabi->At(i));
    // The strip is refilled as a whole, with the view model's current index marked, so call this
    // after any change to the diaries or their dates.
    lbNutHabi->SetItems(texts, FVMNutHabi->CurrentIndex());
    RefreshListState();
}

// Matches the controls to the diaries: the meal area needs a current diary, while the nutritionist
// and the options need only a non-empty list. The name is blank when the diary has no
// nutritionist.
void TFrameNutHabiCRUD::RefreshListState() {
    const bool any = FVMNutHabi->Count() > 0;
    gplNutHabi->setEnabled(any && FVMNutHabi->NutHabi());
    gplNutrio->setEnabled(any);
    lbNutHabi->SetOptionsEnabled(any);
    const TNutHabi* d = FVMNutHabi->NutHabi();
    ffrmSmallSearchNutrio->btnObjctId->setText(d && d->NutrioId() ? d->NutrioId()->Name() : QString());
}

void TFrameNutHabiCRUD::Update(TStateObj aStateObj) {
    const bool unchanged = aStateObj == TStateObj::Unchanged;
    // While there are unsaved edits the strip is locked and deletion is disabled, so the diary
    // being edited stays the current one until it is saved or cancelled.
    lbNutHabi->SetLocked(!unchanged);
    lbiDeleteNutHabi->setEnabled(unchanged);
    FStateObj = aStateObj;
    if (FiObserverParent) FiObserverParent->Update(aStateObj);
}

void TFrameNutHabiCRUD::SearchObject(TSearchedObject& aObject) {
    // Results of another class, or none at all, are ignored. The name on the button is refreshed
    // last, from the diary that was just changed.
    auto* n = dynamic_cast<TNutrioView*>(aObject.Object);
    if (!n) return;
    FVMNutHabi->SetNutrio(n->Id(), n->Name());
    ffrmSmallSearchNutrio->EndSearch();
    RefreshListState();
}

void TFrameNutHabiCRUD::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppNutOptions->Close();
    pppNutHabiOptions->Close();
}

void TFrameNutHabiCRUD::PlaceMealSearch() {
    if (!gplMealSearch) return;
    // Half the parent's width, kept between 300 and 420, 8 pixels from the right edge. A parent of
    // 700 by 600 gives width 350, x 342 and height 584; a parent 200 wide gives width 300 at x 0.
    const int w = qMin(420, qMax(300, FParentForSearch->width() / 2));
    gplMealSearch->setGeometry(qMax(0, FParentForSearch->width() - w - 8), 8, w, qMax(240, FParentForSearch->height() - 16));
}

void TFrameNutHabiCRUD::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // Keeps the picker in place when this frame is resized; PlaceMealSearch does nothing if the
    // picker is gone.
    PlaceMealSearch();
}
