/*
 * Shows a searchable list of plans and hands the chosen ones to the owner's callback. One flag,
 * FConfigForPack, fixed at construction, selects between two modes: checking several plans for a
 * pack, or clicking one favourite, whose tag is kept in FSelectedTag. LoadData fills the view
 * model's row list, the search box filters that same list, and Confirm asks the view model for the
 * plans that match the mode. The frame neither saves nor closes itself; both are up to the
 * callbacks.
 */
#include "Frame.PerProd.Search.h"

#include "DB.Schema.h"
#include "Plans.Widgets.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "ViewModel.PerProd.Search.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kFavouriteHelp = QStringLiteral(
    "O plano preferido servirá para, em listagens de clientes (no Dashboard), poder ver qual é o plano do/a cliente. Como o/a "
    "cliente pode ter vários planos ao mesmo tempo para o mesmo período, esta é uma forma de se fazer essa classificação.<br><span> "
    "</span><br>O software vai preencher este campo automaticamente mas se achar que o plano preferido pode ser outro diferente do "
    "sugerido, é só escolher o plano da lista.");
}  // namespace

// The const widget pointers are set in the initialiser list, the rest of the state from the
// arguments. The mode is read while building, so a frame can't be switched from one mode to the
// other later.
TFramePerProdSearch::TFramePerProdSearch(QWidget* aOwner, TSelectObjects aSelectObjects, TCancelObject aCancelObject,
                                         iDestroyFrame* aDestroyFrame, bool aConfigForPack)
    : TfrFrame(aOwner),
      lblTitle(new QLabel(this)),
      btnClose(PlansUi::Glyph(TImageListId::FrameBase, "Close", this, "btnClose")),
      edSearch(new QLineEdit(this)),
      lbPerProd(new QListView(this)),
      btnConfirm(new QPushButton(this)),
      lytInfo(new QWidget(this)),
      FSelectObjects(std::move(aSelectObjects)),
      FCancelObject(std::move(aCancelObject)),
      FDestroyFrame(aDestroyFrame),
      FConfigForPack(aConfigForPack) {
    setObjectName(QStringLiteral("frmPerProdSearch"));
    setAutoFillBackground(true);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    edSearch->setObjectName(QStringLiteral("edSearch"));
    lbPerProd->setObjectName(QStringLiteral("lbPerProd"));
    btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    lytInfo->setObjectName(QStringLiteral("lytInfo"));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(PlansUi::TitleBar(this, lblTitle, {btnClose}));
    auto* body = new QVBoxLayout();
    body->setContentsMargins(16, 12, 16, 12);
    edSearch->setPlaceholderText(QStringLiteral("Designação do plano"));
    edSearch->setFixedHeight(32);
    edSearch->setClearButtonEnabled(true);
    body->addWidget(edSearch);
    PlansUi::StyleList(lbPerProd);
    lbPerProd->setSpacing(3);
    body->addWidget(lbPerProd, 1);
    auto* info = new QVBoxLayout(lytInfo);
    info->setContentsMargins(0, 8, 0, 8);
    auto* infoTitle = new QLabel(QStringLiteral("Como funciona?"), lytInfo);
    QFont f = infoTitle->font();
    f.setBold(true);
    infoTitle->setFont(f);
    auto* infoText = new QLabel(kFavouriteHelp, lytInfo);
    infoText->setObjectName(QStringLiteral("lblInfo"));
    infoText->setWordWrap(true);
    infoText->setTextFormat(Qt::RichText);
    info->addWidget(infoTitle);
    info->addWidget(infoText, 1);
    body->addWidget(lytInfo);
    btnConfirm->setFixedHeight(40);
    btnConfirm->setCursor(Qt::PointingHandCursor);
    body->addWidget(btnConfirm);
    v->addLayout(body, 1);

    FVMPerProdSearch = new TViewModelPerProdSearch(this);
    WatchTasks(&FVMPerProdSearch->Tasks());
    // The view is tied to the view model's row list while it is still empty; LoadData fills it
    // later without touching the view.
    lbPerProd->setModel(FVMPerProdSearch->Rows());

    // Pack mode collects its choice from the checks in the rows. Favourite mode needs the click
    // handling below, and also the help text, which is about the favourite plan only.
    if (FConfigForPack) {
        lblTitle->setText(QStringLiteral("Selecione o(s) plano(s)"));
        btnConfirm->setText(QStringLiteral("Confirmar"));
        lytInfo->hide();
        lytInfo->setFixedHeight(0);
    } else {
        lblTitle->setText(QStringLiteral("Definir Plano Predefinido"));
        btnConfirm->setText(QStringLiteral("Escolher"));
        // At least the room of old, more where its text needs it.
        lytInfo->setMinimumHeight(150);
        // The selection changes only by clicking.
        lbPerProd->installEventFilter(this);
        connect(lbPerProd, &QListView::clicked, this, [this](const QModelIndex& aIndex) {
            // The choice is stored by the row's SourceRole value and not by its position in the
            // view, which changes as the filter hides rows.
            FSelectedTag = aIndex.data(TPickListModel::SourceRole).toInt();
            // The stored tag is no part of the model, so no model signal repaints the rows; the
            // view is asked to do it here.
            lbPerProd->viewport()->update();
        });
        connect(lbPerProd, &QListView::doubleClicked, this, [this] { Confirm(); });
    }
    connect(edSearch, &QLineEdit::textChanged, this, [this](const QString& aText) { FVMPerProdSearch->Rows()->SetFilter(aText); });
    connect(btnConfirm, &QAbstractButton::clicked, this, &TFramePerProdSearch::Confirm);
    connect(btnClose, &QAbstractButton::clicked, this, [this] {
        if (FCancelObject) FCancelObject();
    });
}

TFramePerProdSearch::~TFramePerProdSearch() = default;

// Swallows the keys that move the current row, because they would shift the highlight without
// changing FSelectedTag, and Confirm would then hand back another plan than the one highlighted.
// Other keys pass through. Pack mode never installs this filter, so the keys work there.
bool TFramePerProdSearch::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == lbPerProd && aEvent->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(aEvent)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: return true;
        default: break;
        }
    }
    return TfrFrame::eventFilter(aWatched, aEvent);
}

// The host can call this at each showing: the plans are read until one read succeeds, and from
// then on the call only resets the search and the checks.
void TFramePerProdSearch::LoadData() {
    if (FisLoaded) {
        ClearSelection();
        return;
    }
    setEnabled(false);
    StartCursor();
    FVMPerProdSearch->GetAllPerProd(
        TSysVarSettingsVantor::GetInstance().ClubId(), FConfigForPack,
        [this] {
            // Set only on success. After a failed read it stays false, so the next showing tries
            // again.
            FisLoaded = true;
            setEnabled(true);
            StopCursor();
        },
        [this](const QString& aText) {
            setEnabled(true);
            StopCursor();
            ShowBaseErrorMessage(aText);
        });
}

// Emptying the search box also lifts the filter, through its textChanged connection, so the full
// list is back for the next use.
void TFramePerProdSearch::ClearSelection() {
    edSearch->clear();
    FVMPerProdSearch->Rows()->ClearChecks();
}

// Reached from the button and, in favourite mode, from a double click, whose first click has
// already stored the tag.
void TFramePerProdSearch::Confirm() {
    if (!FSelectObjects) return;
    edSearch->clear();
    // Either call yields a list that is passed straight into the callback as a temporary, so this
    // frame keeps no hold on the plans.
    if (FConfigForPack) FSelectObjects(FVMPerProdSearch->PackSelection());
    else FSelectObjects(FVMPerProdSearch->FavouriteSelection(FSelectedTag));
}
