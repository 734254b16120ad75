/*
 * Shows the tag list as a grid with a "Novo" button and a small menu that deletes the marked tags.
 * Rows come from the view model's asynchronous load; a click on a row's link or on "Novo" hands a
 * tag object to the callback given at construction. Marking rows drives the options button and its
 * menu through ShowSelectedCount. Deletion goes from lbiDeleteClick through a question to
 * DeleteConfirmed, which ends in a fresh LoadData whatever the outcome. Callbacks that may come
 * late hold a QPointer to the frame and do nothing once it is gone.
 */
#include "Frame.Tag.Search.h"

#include "Crm.Widgets.h"
#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Grid.View.h"
#include "Prospec.Lookups.h"
#include "TagDecor.h"
#include "Ui.PopupRule.h"
#include "ViewModel.Tag.Search.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TFrameTagSearch::TFrameTagSearch(QWidget* aOwner, TTagCRUDFrameShortcut aTagCRUDFrameShortcut)
    : TfrFrame(aOwner), FVMTagSearch(new TViewModelTagSearch(this)), FTagCRUDFrameShortcut(std::move(aTagCRUDFrameShortcut)) {
    WatchTasks(&FVMTagSearch->Tasks());
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(16, 12, 16, 12);
    auto* top = new QHBoxLayout();
    lblTitle = CrmHeading(QStringLiteral("0 Etiquetas"), this);
    top->addWidget(lblTitle);
    top->addStretch(1);
    btnOptions = new QPushButton(QStringLiteral("(0) Selecionados"), this);
    btnOptions->setEnabled(false);
    top->addWidget(btnOptions);
    rows->addLayout(top);
    grdData = new TDataGrid(this);
    grdData->SetGridModel(FVMTagSearch->adsData());
    grdData->SetStretchField(QStringLiteral("TagNameWithColor"));
    rows->addWidget(grdData, 1);
    ConfigGrid(grdData);
    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    btnNew = new QPushButton(QStringLiteral("Novo"), this);
    bottom->addWidget(btnNew);
    rows->addLayout(bottom);

    // The menu is a plain child outside any layout, so it floats over the grid; btnOptionsClick
    // has to give it a geometry before each showing.
    auto* menu = new QFrame(this);
    menu->setFrameShape(QFrame::StyledPanel);
    menu->setAutoFillBackground(true);
    auto* menuRows = new QVBoxLayout(menu);
    menuRows->setContentsMargins(4, 4, 4, 4);
    lbiDelete = ProspecMenuEntry(QStringLiteral("Eliminar"), menu);
    menuRows->addWidget(lbiDelete);
    menu->hide();
    pppOptions = menu;

    connect(btnOptions, &QPushButton::clicked, this, &TFrameTagSearch::btnOptionsClick);
    connect(lbiDelete, &QAbstractButton::clicked, this, &TFrameTagSearch::lbiDeleteClick);
    connect(grdData, &TDataGrid::CheckChanged, this, &TFrameTagSearch::ShowSelectedCount);
    grdData->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) {
        // Without a callback the link does nothing, and Row may give null, in which case no editor
        // is opened.
        if (aField != QLatin1String("IdLink") || !FTagCRUDFrameShortcut) return;
        if (TTagDecor* d = FVMTagSearch->adsData()->Row(aRow)) FTagCRUDFrameShortcut(d->Tag());
    });
    connect(btnNew, &QPushButton::clicked, this, [this] {
        if (FTagCRUDFrameShortcut) FTagCRUDFrameShortcut(FVMTagSearch->CreateNewObjectTTag());
    });
    // Comes last because LoadData writes to the title, the grid and, through its callback, the
    // options button and the menu.
    LoadData();
}

void TFrameTagSearch::LoadData() {
    lblTitle->setText(QStringLiteral("0 Etiquetas"));
    // The grid stays disabled until finish has run, and afterwards too when the load left no data
    // rows.
    grdData->setEnabled(false);
    QPointer<TFrameTagSearch> self(this);
    auto finish = [self] {
        if (!self) return;
        self->grdData->setEnabled(self->grdData->HasDataRows());
        self->grdData->SelectFirstRow();
        self->lblTitle->setText(QStringLiteral("%1 %2").arg(self->FVMTagSearch->TagListCount()).arg(QStringLiteral("Etiquetas")));
        self->ShowSelectedCount();
    };
    // A failed load also runs finish, so that title, grid and counter match what the model holds
    // and do not stay in the loading state.
    FVMTagSearch->GetAllTags(finish, [self, finish](const QString& aText) {
        if (!self) return;
        self->ShowBaseErrorMessage(aText);
        finish();
    });
}

void TFrameTagSearch::CloseFrame() { FVMTagSearch->Tasks().Cancel(QStringLiteral("load")); }

// Runs on each change of a mark and after each load. With nothing marked the button is disabled,
// so an open menu is hidden here as well; its button could no longer close it.
void TFrameTagSearch::ShowSelectedCount() {
    const int n = FVMTagSearch->GetCountSelected();
    btnOptions->setText(QStringLiteral("(%1) Selecionados").arg(n));
    btnOptions->setEnabled(n > 0);
    if (n == 0) pppOptions->hide();
}

void TFrameTagSearch::btnOptionsClick() {
    if (pppOptions->isVisible()) {
        pppOptions->hide();
        return;
    }
    // The menu hangs under the button's lower left corner, in frame coordinates, and is pushed
    // left if it would pass the right edge. With a frame 400 wide and a button 120 wide at x 300,
    // w is 160 and x becomes min(300, 240) = 240.
    const QPoint below = btnOptions->mapTo(this, QPoint(0, btnOptions->height()));
    const int w = qMax(btnOptions->width(), 160);
    pppOptions->setGeometry(qMin(below.x(), width() - w), below.y(), w, pppOptions->sizeHint().height());
    PopupRule::Follow(pppOptions, btnOptions);
    pppOptions->show();
    pppOptions->raise();
}

void TFrameTagSearch::lbiDeleteClick() {
    pppOptions->hide();
    // The count is used for the early exit and for the singular or plural wording; it is not
    // passed on to DeleteConfirmed.
    const int n = FVMTagSearch->GetCountSelected();
    if (n == 0) return;
    QPointer<TFrameTagSearch> self(this);
    ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Eliminar etiquetas"),
                 n == 1 ? QStringLiteral("Eliminar a etiqueta selecionada?") : QStringLiteral("Eliminar as %1 etiquetas selecionadas?").arg(n),
                 QStringLiteral("Eliminar"), QStringLiteral("Cancelar"), [self] {
                     if (self) self->DeleteConfirmed();
                 });
}

void TFrameTagSearch::DeleteConfirmed() {
    QPointer<TFrameTagSearch> self(this);
    // Both callbacks reload, because some tags may be gone even when not all could be deleted. The
    // first one reports a partial failure before reloading, the second reloads first and then
    // shows its error.
    FVMTagSearch->DeleteSelected(
        [self](bool aAllDeleted, const QString& aError) {
            if (!self) return;
            if (!aAllDeleted) self->ShowBaseErrorMessage(aError);
            self->LoadData();
        },
        [self](const QString& aText) {
            if (!self) return;
            self->LoadData();
            self->ShowBaseErrorMessage(aText);
        });
}
