/*
 * Shows the products tied to one product as rows with a remove glyph, and adds or removes them
 * through a view model. The list is redrawn when the view model emits RowsChanged, so the handlers
 * here change the model and leave the rows alone. A removal goes from the glyph to a question and
 * then to the model; an addition goes from a picker built on demand to ProductPicked. Both popups
 * hang on a host widget that may outlive this panel, which is why the destructor has work to do.
 */
#include "Frame.ProdAss.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.PenProdWizardSearch.h"
#include "Frame.PerProdTabs.h"
#include "Ui.Widgets.h"
#include "ViewModel.ProdAss.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// With no popup parent the panel hosts its own popups, and Qt then frees them as its children.
TFrameProdAss::TFrameProdAss(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForPopups)
    : TfrFrame(aOwner), FVMProdAss(new TViewModelProdAss(this)), FPopupHost(aParentForPopups ? aParentForPopups : this) {
    setObjectName(QStringLiteral("TFrameProdAss"));
    FVMProdAss->SetObserver(aObserver);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    lblHint = new QLabel(TViewModelProdAss::Hint, this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setWordWrap(true);
    lay->addWidget(lblHint);
    auto* top = new QHBoxLayout;
    top->addWidget(PerProdUi::Caption(QStringLiteral("Produtos Associados"), this, true));
    top->addStretch(1);
    btnAdd = new QPushButton(QStringLiteral("Adicionar produto"), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setCursor(Qt::PointingHandCursor);
    top->addWidget(btnAdd);
    lay->addLayout(top);
    lbProdAss = PerProdUi::RowList(this, "lbProdAss");
    lay->addWidget(lbProdAss);
    lay->addStretch(1);

    lytPicker = new TOverlayPopup(FPopupHost, QSize(720, 520), true);
    lytPicker->setObjectName(QStringLiteral("lytPicker"));
    new QVBoxLayout(lytPicker->Body());
    lytPicker->Body()->layout()->setContentsMargins(0, 0, 0, 0);
    lytPicker->hide();

    pppRemove = new TOverlayPopup(FPopupHost, QSize(440, 230), true);
    pppRemove->setObjectName(QStringLiteral("pppRemove"));
    auto* box = new QVBoxLayout(pppRemove->Body());
    box->setContentsMargins(0, 0, 0, 0);
    ffrmRemove = new TFrameMyDialog(pppRemove->Body(), TMyDialogType::mdtYesNoConfirm, QStringLiteral("Remover produto associado?"),
                                    QStringLiteral("Este item deixará de estar associado ao produto.\nQuer mesmo remover?"),
                                    QStringLiteral("Sim, remover produto"), QStringLiteral("Não, voltar ao formulário"), 168);
    ffrmRemove->setObjectName(QStringLiteral("ffrmRemove"));
    box->addWidget(ffrmRemove);
    pppRemove->hide();

    // Filled just for an outside host. The entries are QPointers, so if the host is destroyed
    // first they turn null and the destructor deletes nothing twice.
    if (FPopupHost != this) FHostedPopups = {lytPicker, pppRemove};
    connect(btnAdd, &QPushButton::clicked, this, &TFrameProdAss::btnAddClick);
    connect(FVMProdAss, &TViewModelProdAss::RowsChanged, this, &TFrameProdAss::FillRows);
    connect(ffrmRemove->btn1, &QAbstractButton::clicked, this, [this] {
        // The question stores no row of its own: it acts on the list's current row, which
        // RemoveRowClick set before opening it. The row is read before the model is touched,
        // because FillRows clears the list and with it the current row.
        const int row = lbProdAss->currentRow();
        pppRemove->Close();
        if (row >= 0) FVMProdAss->RemoveProdAss(row);
    });
    connect(ffrmRemove->btn2, &QAbstractButton::clicked, pppRemove, &TOverlayPopup::Close);
    connect(ffrmRemove->btnClose, &QAbstractButton::clicked, pppRemove, &TOverlayPopup::Close);
}

TFrameProdAss::~TFrameProdAss() {
    for (const QPointer<QWidget>& w : FHostedPopups) delete w.data();
}

void TFrameProdAss::RefreshFrame(TProduct* aProduct) { FVMProdAss->SetProduct(aProduct); }

void TFrameProdAss::FillRows() {
    lbProdAss->clear();
    const QStringList names = FVMProdAss->Descriptions();
    // The glyph's handler captures the row's index, not the product, so the whole list is rebuilt
    // to keep the two in step. With rows 0, 1 and 2, once row 1 is gone the old row 2 is redrawn
    // with index 1.
    for (int i = 0; i < names.size(); ++i) PerProdUi::AddRow(lbProdAss, names[i], QString(), [this, i] { RemoveRowClick(i); });
}

void TFrameProdAss::RemoveRowClick(int aRow) {
    lbProdAss->setCurrentRow(aRow);
    if (pppRemove->IsOpen()) return;
    pppRemove->Open();
    pppRemove->raise();
}

void TFrameProdAss::btnAddClick() {
    // The previous picker is freed here and not when a product is picked, since ProductPicked runs
    // inside the picker's own callback. Deleting the initial null is harmless.
    delete FPicker;
    FPicker = new TFramePenProdWizardSearch(
        lytPicker->Body(), [this](TDBObject* aObject) { ProductPicked(aObject); }, [this] { lytPicker->Close(); }, nullptr);
    FPicker->setObjectName(QStringLiteral("frmPenProdWizardSearch"));
    FPicker->ConfigForSelectOthProd();
    lytPicker->Body()->layout()->addWidget(FPicker);
    lytPicker->Open();
    lytPicker->raise();
    FPicker->LoadWizardData(0);
}

void TFrameProdAss::ProductPicked(TDBObject* aObject) {
    auto* product = dynamic_cast<TOthProd*>(aObject);
    // A null object or one of another class ends here, with the picker still open.
    if (!product) return;
    lytPicker->Close();
    QString message;
    // A refusal with an empty message is passed over silently.
    if (!FVMProdAss->AddProdAss(product, message) && !message.isEmpty()) ShowBaseInfoMessage(message);
}

void TFrameProdAss::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppRemove->Close();
    lytPicker->Close();
}
