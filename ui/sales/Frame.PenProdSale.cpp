/*
 * Shows a customer's pending products in a grid and passes them to the host's callback, one at a
 * time from a row's Action link or as a batch once a load has finished. InitFrame supplies the
 * callbacks, and the ids given to SetPenProdId go to the view model with the next customer load.
 * The view model holds the list, and its ListChanged signal drives ShowRows. FSettling counts the
 * host calls still waiting for an answer.
 */
#include "Frame.PenProdSale.h"

#include "DB.Schema.h"
#include "Grid.View.h"
#include "PenProdDecor.h"
#include "Ui.Style.h"
#include "ViewModel.PenProdSale.h"

#include <QPointer>
#include <QVBoxLayout>

TFramePenProdSale::TFramePenProdSale(QWidget* aParent) : TfrFrame(aParent) {
    setObjectName(QStringLiteral("frmPenProdSale"));
    FVMPenProd = new TViewModelPenProdSale(this);
    WatchTasks(&FVMPenProd->Tasks());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    // Without this a plain child widget would not paint the Window colour set on its palette
    // below.
    rcBackground->setAutoFillBackground(true);
    QPalette pal = rcBackground->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    rcBackground->setPalette(pal);
    root->addWidget(rcBackground);
    auto* v = new QVBoxLayout(rcBackground);
    v->setContentsMargins(8, 8, 8, 8);
    grdData = new TDataGrid(rcBackground);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVMPenProd->Rows());
    grdData->SetStretchField(QStringLiteral("Description"));
    ConfigGrid(grdData);
    v->addWidget(grdData);
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) {
        if (aField == QLatin1String("Action")) Settle(aRow);
    });
    connect(FVMPenProd, &TViewModelPenProdSale::ListChanged, this, &TFramePenProdSale::ShowRows);
    // Sets the initial state by hand, since no ListChanged has reached this frame yet: with no
    // rows the grid starts disabled.
    ShowRows();
}

TFramePenProdSale::~TFramePenProdSale() = default;

void TFramePenProdSale::InitFrame(TAddPenProd aAddPenProd, TFrameSetTitle aFrameSetTitle) {
    FAddPenProd = std::move(aAddPenProd);
    FFrameSetTitle = std::move(aFrameSetTitle);
}

// Stays true while a host answer is outstanding, even when the base class has nothing loading.
bool TFramePenProdSale::IsLoadingData() const { return FSettling > 0 || TfrFrame::IsLoadingData(); }

// Selects the first row only when nothing is selected, so a list change does not move the user's
// current row.
void TFramePenProdSale::ShowRows() {
    const bool rows = FVMPenProd->Rows()->RowCount() > 0;
    grdData->setEnabled(rows);
    if (rows && grdData->CurrentSourceRow() < 0) grdData->SelectFirstRow();
}

void TFramePenProdSale::RefreshFrame(const TEntity* aEntity) { RefreshFrame(aEntity ? aEntity->Id() : 0); }

// Zero means no customer: the list and caption are emptied and the panel stays disabled until a
// later load answers. NoEntity is tested before the id is narrowed to qint32 for the query.
void TFramePenProdSale::RefreshFrame(qint64 aEntityId) {
    if (aEntityId == 0) {
        FVMPenProd->ClearPenProd();
        rcBackground->setEnabled(false);
        if (FFrameSetTitle) FFrameSetTitle(QString());
        return;
    }
    if (aEntityId == TViewModelPenProdSale::NoEntity) {
        FVMPenProd->ClearEntity();
        return;
    }
    rcBackground->setEnabled(false);
    // The answer can arrive after the frame is destroyed; the guarded pointer turns null then and
    // the callback leaves.
    QPointer<TFramePenProdSale> self(this);
    FVMPenProd->GetPenProdForPayment(qint32(aEntityId), FPenProdIdList, [self](const QString& aError) {
        if (!self) return;
        self->rcBackground->setEnabled(true);
        const int count = self->FVMPenProd->GetPenProdCount();
        if (self->FFrameSetTitle) self->FFrameSetTitle(count > 0 ? QString::number(count) : QString());
        if (!aError.isEmpty()) {
            self->ShowBaseErrorMessage(aError);
            return;
        }
        self->AddPenProdForPayment();
        self->ShowRows();
    });
}

void TFramePenProdSale::AddPenProdForPayment() {
    if (!FAddPenProd) return;
    QList<qint64> ids;
    // The ids are copied first, so the loop does not depend on the view model's list while an
    // answer restores a product.
    for (const TPenProdDecor* d : FVMPenProd->ForPayment()) ids << d->Id();
    QPointer<TFramePenProdSale> self(this);
    for (qint64 id : ids) {
        // Counted before the call, because the host may answer from inside it. Two ids bring the
        // count to 2, and it returns to 0 only after both answers.
        ++FSettling;
        FAddPenProd(id, [self, id](const QString& aError) {
            if (!self) return;
            --self->FSettling;
            // Refused by the sale: it stays a pending product of the list.
            if (!aError.isEmpty()) self->FVMPenProd->RestorePenProd(id);
        });
    }
}

void TFramePenProdSale::Settle(int aRow) {
    const qint64 id = FVMPenProd->IdAt(aRow);
    if (id == 0 || !FAddPenProd) return;
    grdData->SelectSourceRow(aRow);
    // Disabled until the host answers, so a second click cannot settle the same row twice.
    rcBackground->setEnabled(false);
    ++FSettling;
    QPointer<TFramePenProdSale> self(this);
    FAddPenProd(id, [self, id](const QString& aError) {
        if (!self) return;
        --self->FSettling;
        self->rcBackground->setEnabled(true);
        if (!aError.isEmpty()) {
            self->ShowBaseInfoMessage(aError);
            return;
        }
        // Removes by id, not by aRow, because rows may have moved by the time the answer comes.
        self->FVMPenProd->RemovePenProdFromList(id);
    });
}

void TFramePenProdSale::RestorePenProd(qint64 aPenProdId) { FVMPenProd->RestorePenProd(aPenProdId); }

void TFramePenProdSale::RestoreAllPenProd() { FVMPenProd->RestoreAllPenProd(); }

void TFramePenProdSale::ClearFrame() { FVMPenProd->ClearEntity(); }
