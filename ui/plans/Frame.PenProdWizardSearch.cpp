/*
 * Runs a wizard of two pages: a filtered product list, then the quantity and price of the chosen
 * product. LoadWizardData fills the list, NextOption makes the pending product and fills the
 * number boxes, and SaveOption writes the boxes back and hands the result to the owner's callback.
 * Nothing is stored here; that is up to the receiver. The page shown and the position of the
 * button bar are separate values and must be changed together.
 */
#include "Frame.PenProdWizardSearch.h"

#include "DB.Schema.h"
#include "Frame.MenuOptions.h"
#include "Plans.Widgets.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "ViewModel.PenProdWizardSearch.h"
#include "Ui.NumberBox.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The range of 0 to 99999 keeps out negative quantities and prices, and three decimals allow a
// quantity such as 0.125.
QDoubleSpinBox* PenWizardNumber(QWidget* aParent, const char* aName) {
    auto* n = new TNumberBox(aParent);
    n->setObjectName(QString::fromLatin1(aName));
    n->setDecimals(3);
    n->setRange(0, 99999);
    n->setFixedHeight(32);
    return n;
}
}  // namespace

// Builds both pages and leaves the wizard in insert mode on the first one. The list stays empty
// until LoadWizardData is called. Widgets made here as children of the frame move to their page
// further down.
TFramePenProdWizardSearch::TFramePenProdWizardSearch(QWidget* aOwner, TSelectObject aSelectObject, TCancelObject aCancelObject,
                                                     iDestroyFrame* aDestroyFrame)
    : TfrFrame(aOwner),
      lblTitle(new QLabel(this)),
      btnClose(PlansUi::Glyph(TImageListId::FrameBase, "Close", this, "btnClose")),
      tcWizard(new QStackedWidget(this)),
      edSearch(new QLineEdit(this)),
      lbOthProd(new QListView(this)),
      lblSelectedName(new QLabel(this)),
      nmbQuantity(PenWizardNumber(this, "nmbQuantity")),
      nmbUnitPrice(PenWizardNumber(this, "nmbUnitPrice")),
      nmbTotal(PenWizardNumber(this, "nmbTotal")),
      FSelectObject(std::move(aSelectObject)),
      FCancelObject(std::move(aCancelObject)),
      FDestroyFrame(aDestroyFrame) {
    setObjectName(QStringLiteral("frmPenProdWizardSearch"));
    setAutoFillBackground(true);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    tcWizard->setObjectName(QStringLiteral("tcWizard"));
    edSearch->setObjectName(QStringLiteral("edSearch"));
    lbOthProd->setObjectName(QStringLiteral("lbOthProd"));
    lblSelectedName->setObjectName(QStringLiteral("lblSelectedName"));
    // The total is worked out from the other two boxes, so it cannot be typed. It has two decimals
    // where they have three: 1.333 at 1.5 gives 1.9995, shown as 2.00.
    nmbTotal->setReadOnly(true);
    nmbTotal->setDecimals(2);
    nmbTotal->setButtonSymbols(QAbstractSpinBox::NoButtons);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(PlansUi::TitleBar(this, lblTitle, {btnClose}));
    v->addWidget(tcWizard, 1);

    auto* list = new QWidget(tcWizard);
    list->setObjectName(QStringLiteral("tbiSearchOthProd"));
    auto* lv = new QVBoxLayout(list);
    lv->setContentsMargins(16, 12, 16, 8);
    edSearch->setParent(list);
    edSearch->setPlaceholderText(QStringLiteral("Designação do produto"));
    edSearch->setFixedHeight(32);
    edSearch->setClearButtonEnabled(true);
    PlansUi::StyleList(lbOthProd);
    lbOthProd->setParent(list);
    lv->addWidget(edSearch);
    lv->addWidget(lbOthProd, 1);
    // The order in which the pages are added gives them their index, 0 for the list and 1 for the
    // product. It must agree with the values of TStep, which are used as page indexes.
    tcWizard->addWidget(list);

    auto* pen = new QWidget(tcWizard);
    pen->setObjectName(QStringLiteral("tbiPenProd"));
    auto* pv = new QVBoxLayout(pen);
    pv->setContentsMargins(16, 12, 16, 8);
    QFont f = lblSelectedName->font();
    f.setBold(true);
    f.setPointSize(12);
    lblSelectedName->setFont(f);
    lblSelectedName->setParent(pen);
    pv->addWidget(lblSelectedName);
    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("Quantidade"), nmbQuantity);
    form->addRow(QStringLiteral("Preço unitário"), nmbUnitPrice);
    form->addRow(QStringLiteral("Total"), nmbTotal);
    pv->addLayout(form);
    pv->addStretch(1);
    tcWizard->addWidget(pen);

    FMenuOptions = new TFrameMenuOptions(this, TMenuState::Unchanged, TMode::Wizard, 0, 1, true, false, false, false);
    FMenuOptions->setObjectName(QStringLiteral("frmMenuOptions"));
    // Gives the button bar this frame as the target for its options.
    FMenuOptions->FMenuOptions = this;
    FMenuOptions->setFixedHeight(48);
    FMenuOptions->btnSave->SetGlyphIndex(8);
    FMenuOptions->btnSave->setText(QStringLiteral("Adicionar"));
    v->addWidget(FMenuOptions);

    FVM = new TViewModelPenProdWizardSearch(this);
    WatchTasks(&FVM->Tasks());
    lbOthProd->setModel(FVM->pbsOthProd());

    // Filters at each change of the text and makes the first match current, so that NextOption has
    // a row to work with. With no match the current row is not set.
    connect(edSearch, &QLineEdit::textChanged, this, [this](const QString& aText) {
        FVM->pbsOthProd()->SetFilter(aText);
        if (FVM->pbsOthProd()->rowCount() > 0) lbOthProd->setCurrentIndex(FVM->pbsOthProd()->index(0));
    });
    connect(lbOthProd, &QListView::doubleClicked, this, [this] { NextOption(); });
    connect(btnClose, &QAbstractButton::clicked, this, [this] { CancelEditOption(); });
    // nmbTotal is left out because it is only a result: setting it must not start another
    // calculation.
    for (QDoubleSpinBox* box : {nmbQuantity, nmbUnitPrice})
        connect(box, &QDoubleSpinBox::textChanged, this, [this] { nmbChangeTracking(); });
    // Comes last because Configure needs the button bar, and clearing the search text can run the
    // filter handler, which needs FVM.
    ConfigForInsertPerProd();
}

TFramePenProdWizardSearch::~TFramePenProdWizardSearch() = default;

// The reset shared by both modes: first page, empty search, bar at position 0. Clearing a search
// text also lifts the filter through the handler of textChanged. The loaded products are not
// touched.
void TFramePenProdWizardSearch::Configure() {
    edSearch->clear();
    FMenuOptions->btnSave->setText(QStringLiteral("Adicionar"));
    tcWizard->setCurrentIndex(tbiSearchOthProd);
    lblTitle->setText(QStringLiteral("Adicionar produto"));
    FMenuOptions->SetPosition(0);
    FMenuOptions->ChangeModeAndState(TMenuState::Unchanged, TMode::Wizard);
}

// Insert mode: SaveOption hands over a pending product with the quantity and price from the boxes.
void TFramePenProdWizardSearch::ConfigForInsertPerProd() {
    FSelectOthProd = false;
    for (QDoubleSpinBox* box : {nmbQuantity, nmbUnitPrice, nmbTotal}) box->setEnabled(true);
    Configure();
}

// Select mode: SaveOption hands over the chosen product itself. Quantity and price are not used
// then, so the boxes are disabled.
void TFramePenProdWizardSearch::ConfigForSelectOthProd() {
    FSelectOthProd = true;
    for (QDoubleSpinBox* box : {nmbQuantity, nmbUnitPrice, nmbTotal}) box->setEnabled(false);
    Configure();
}

TFramePenProdWizardSearch::TStep TFramePenProdWizardSearch::CurrentStep() const { return TStep(tcWizard->currentIndex()); }

// Blocks the list page and the button bar during a read. btnClose lies outside both, so the wizard
// can still be closed. Each call with true needs one with false in both callbacks.
void TFramePenProdWizardSearch::SetStandBy(bool aStandBy) {
    if (aStandBy) StartCursor();
    else StopCursor();
    tcWizard->widget(tbiSearchOthProd)->setEnabled(!aStandBy);
    FMenuOptions->setEnabled(!aStandBy);
}

// Loads the products of the club in the settings for the given member. On failure the wizard stays
// open and shows the error.
void TFramePenProdWizardSearch::LoadWizardData(qint32 aEntityId) {
    SetStandBy(true);
    FVM->SetEntityId(aEntityId);
    FVM->GetAllOthProd(
        TSysVarSettingsVantor::GetInstance().ClubId(),
        [this] {
            SetStandBy(false);
            // The first product is made current, so the user can go on without clicking in the
            // list.
            if (FVM->pbsOthProd()->rowCount() > 0) lbOthProd->setCurrentIndex(FVM->pbsOthProd()->index(0));
        },
        [this](const QString& aText) {
            SetStandBy(false);
            ShowBaseErrorMessage(aText);
        });
}

// Goes from the list to the product page. On the second page, or with no current row, it does
// nothing.
void TFramePenProdWizardSearch::NextOption() {
    if (CurrentStep() != tbiSearchOthProd) return;
    const QModelIndex current = lbOthProd->currentIndex();
    if (!current.isValid()) return;
    const qint64 id = current.data(TPickListModel::IdRole).toLongLong();
    // The pending product is asked for on each pass, and its values overwrite the boxes. After
    // Back and Next, a quantity or price typed before is therefore gone.
    const TPenProd* pen = FVM->NewPenProd(id, TSysConnection::GetInstance().UserXId(), TSysVarSettingsVantor::GetInstance().ClubId());
    FVM->SetOthProd(id);
    lblSelectedName->setText(current.data().toString());
    nmbQuantity->setValue(pen->Quantity());
    nmbUnitPrice->setValue(pen->UnitPrice());
    // Setting the boxes one after the other can give a passing total from the new quantity and the
    // old price. This line leaves the right one: 2 at 4.5 gives 9.
    nmbTotal->setValue(pen->Quantity() * pen->UnitPrice());
    tcWizard->setCurrentIndex(tbiPenProd);
    FMenuOptions->SetPosition(tbiPenProd);
}

// Only changes the page and the bar; the list keeps its filter and current row.
void TFramePenProdWizardSearch::BackOption() {
    if (CurrentStep() == tbiSearchOthProd) return;
    tcWizard->setCurrentIndex(tbiSearchOthProd);
    FMenuOptions->SetPosition(tbiSearchOthProd);
}

// Works from the texts of the boxes, not from their values, since it runs at each change of the
// text while the user types.
void TFramePenProdWizardSearch::nmbChangeTracking() {
    nmbTotal->setValue(TViewModelPenProdWizardSearch::TotalOf(nmbQuantity->text(), nmbUnitPrice->text()));
}

// Ignored on the list page and when there is no callback. In select mode it passes on the product
// that NextOption set.
void TFramePenProdWizardSearch::SaveOption() {
    if (!FSelectObject || CurrentStep() != tbiPenProd) return;
    if (FSelectOthProd) {
        FSelectObject(FVM->OthProd());
        return;
    }
    // The boxes reach the pending product only here, so the step must come before the hand-over.
    // The total is not passed on.
    FVM->ApplyQuantityAndPrice(nmbQuantity->value(), nmbUnitPrice->value());
    FSelectObject(FVM->PenProd());
}

// The wizard does not hide itself; closing it is left to the owner's callback, which may be empty.
void TFramePenProdWizardSearch::CancelEditOption() {
    if (FCancelObject) FCancelObject();
}
