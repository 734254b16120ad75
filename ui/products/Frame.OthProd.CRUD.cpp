/*
 * Edits one product in three tabs that share the record held by the view model. The base editor
 * drives the work through the overrides here: NewRecord or LoadRecord obtains the record, ShowTabs
 * hands it to the tabs, ValidateFrame checks it and SaveRecord stores it. Loading and saving are
 * asynchronous and report back through LoadFinished, SaveFinished and SaveFailed. A new product
 * swaps the tab bar for the step bar.
 */
#include "Frame.OthProd.CRUD.h"

#include "DB.Schema.h"
#include "Frame.Navigation.h"
#include "Frame.Photo.h"
#include "Frame.ProdAss.h"
#include "Frame.ProdStock.h"
#include "Frame.Product.h"
#include "Record.Follow.h"
#include "ViewModel.OthProd.CRUD.h"

#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

TRecordEditorSetup OthProdSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TOthProd");
    s.SearchType = TSearchType::Product;
    s.TabsName = QStringLiteral("tcOthProd");
    s.NewTitle = QStringLiteral("Novo produto");
    s.Refusal = TRecordEditorSetup::TRefusal::Info;
    return s;
}

// Puts a frame into a tab page and lets it fill the page. The page must have a QVBoxLayout, as the
// cast is unchecked; the layout also makes the frame a child of the page.
void OthProdTabPage(QWidget* aPage, QWidget* aFrame) {
    auto* lay = static_cast<QVBoxLayout*>(aPage->layout());
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(aFrame, 1);
}

}  // namespace

TFrameOthProdCRUD::TFrameOthProdCRUD(QWidget* aOwner, const TDBObject* aOthProd, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, OthProdSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMOthProdCRUD(new TViewModelOthProdCRUD(this)) {
    setObjectName(QStringLiteral("TFrameOthProdCRUD"));
    SetEditorTasks(FVMOthProdCRUD->Tasks());
    frmProduct = new TFrameProduct(nullptr, this, this);
    frmProduct->ConfigForProductService();
    OthProdTabPage(AddTab(QStringLiteral("tiProduct"), QStringLiteral("Produto")), frmProduct);
    frmProdStock = new TFrameProdStock(nullptr, this);
    OthProdTabPage(AddTab(QStringLiteral("tiProdStock"), QStringLiteral("Custos/Stocks")), frmProdStock);
    frmProdAss = new TFrameProdAss(nullptr, this, this);
    OthProdTabPage(AddTab(QStringLiteral("tiProdAss"), QStringLiteral("Produtos Associados")), frmProdAss);
    // After the first save of a new product: the tabs on top, no step bar.
    connect(this, &TFrameRecordEditor::RecordSaved, this, [this](qint64, bool aWasNew) {
        if (aWasNew) frmNavigation->setFixedHeight(0);
    });
    // Sales and supplier documents move the stock the "Custos/Stocks" tab
    // shows: read again, whatever the user is editing.
    new TRecordFollower(this, RecordChangeKinds::Stock(), [this] {
        FVMOthProdCRUD->ReadStock([this] { frmProdStock->RefreshStock(); });
    }, &FVMOthProdCRUD->Tasks());
    // Comes last because the overrides use the tabs and the view model. Virtual calls made from
    // the base constructor would not reach this class yet.
    Start(aOthProd);
}

TDBObject* TFrameOthProdCRUD::Record() const { return FVMOthProdCRUD->OthProd(); }

QWidget* TFrameOthProdCRUD::FirstEdit() const { return frmProduct->edProductCode; }

// Gives the same record pointer to the three tabs, so they must be refreshed together whenever the
// view model holds another record.
void TFrameOthProdCRUD::ShowTabs() {
    TOthProd* p = FVMOthProdCRUD->OthProd();
    frmProduct->RefreshFrame(p);
    frmProdStock->RefreshFrame(p);
    frmProdAss->RefreshFrame(p);
}

void TFrameOthProdCRUD::RefreshFrame() {
    TFrameRecordEditor::RefreshFrame();
    // Without a record yet, the tabs are left untouched.
    if (Record()) ShowTabs();
}

void TFrameOthProdCRUD::NewOption() {
    TFrameRecordEditor::NewOption();
    // A new product goes step by step: the step bar instead of the tabs
    // (low enough that the editor fits the workspace with the header).
    frmNavigation->setFixedHeight(56);
    tcTabs->tabBar()->hide();
}

// The record exists at once, but its clubs arrive later, so the product tab is refreshed a second
// time from the callback. QPointer turns null if the editor is closed in the meantime, and the
// answer is then dropped.
void TFrameOthProdCRUD::NewRecord() {
    FVMOthProdCRUD->NewOthProd();
    QPointer<TFrameOthProdCRUD> self(this);
    FVMOthProdCRUD->NewOthProdClubs([self] {
        if (self) self->frmProduct->RefreshFrame(self->FVMOthProdCRUD->OthProd());
    });
}

void TFrameOthProdCRUD::LoadRecord(qint64 aId) {
    QPointer<TFrameOthProdCRUD> self(this);
    FVMOthProdCRUD->GetOthProd(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

// The first callback carries the outcome of the save, the second a failure text; both are ignored
// once the editor is gone.
void TFrameOthProdCRUD::SaveRecord() {
    QPointer<TFrameOthProdCRUD> self(this);
    FVMOthProdCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}

// Only the product tab is checked; a rule for the other tabs has to be added here.
bool TFrameOthProdCRUD::ValidateFrame(QString& aErrorInfo) { return frmProduct->ValidateFrame(aErrorInfo); }

void TFrameOthProdCRUD::AutoHideDialog() {
    TFrameRecordEditor::AutoHideDialog();
    frmProduct->AutoHideDialog();
    frmProdAss->AutoHideDialog();
}
