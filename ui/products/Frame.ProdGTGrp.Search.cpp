#include "Frame.ProdGTGrp.Search.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.RecordPicker.h"
#include "Frame.SearchParts.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Ui.PopupRule.h"
#include "Ui.Widgets.h"
#include "ViewModel.ProdGTGrp.Search.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using TVM = TViewModelProdGTGrpSearch;

TFrameProdGTGprSearch::TFrameProdGTGprSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut)
    : TfrFrame(aOwner), FVMProdGTGrpSearch(new TVM(this)), FDestroyFrame(aDestroyFrame), FFrameShortcut(std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameProdGTGprSearch"));
    WatchTasks(&FVMProdGTGrpSearch->Tasks());
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    auto* top = new QHBoxLayout;
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    bold.setPixelSize(18);
    lblTitle->setFont(bold);
    top->addWidget(lblTitle);
    top->addStretch(1);
    btnSelected = new QPushButton(TVM::SelectionText(0), this);
    btnSelected->setObjectName(QStringLiteral("btnSelected"));
    btnSelected->setEnabled(false);
    top->addWidget(btnSelected);
    btnFilter = new QPushButton(QStringLiteral("Filtro"), this);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    top->addWidget(btnFilter);
    lay->addLayout(top);

    tcProdGTGrp = new QTabWidget(this);
    tcProdGTGrp->setObjectName(QStringLiteral("tcProdGTGrp"));
    auto page = [this](const QString& aName, TGridModel* aModel, const QString& aNewText, TDataGrid*& aGrid, QPushButton*& aNew) {
        auto* w = new QWidget(tcProdGTGrp);
        w->setObjectName(aName);
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 8, 0, 0);
        aGrid = new TDataGrid(w);
        aGrid->setObjectName(QStringLiteral("grd") + aName.mid(2));
        aGrid->SetGridModel(aModel);
        aGrid->SetStretchField(QStringLiteral("Description"));
        ConfigGrid(aGrid);
        v->addWidget(aGrid, 1);
        auto* bottom = new QHBoxLayout;
        bottom->addStretch(1);
        aNew = new QPushButton(aNewText, w);
        aNew->setObjectName(QStringLiteral("btnNew") + aName.mid(2));
        bottom->addWidget(aNew);
        v->addLayout(bottom);
        return w;
    };
    tcProdGTGrp->addTab(page(QStringLiteral("tiProdGT"), FVMProdGTGrpSearch->adsProdGT(), QStringLiteral("Nova família"), grdProdGT,
                             btnNewProdGT),
                        QStringLiteral("Famílias"));
    tcProdGTGrp->addTab(page(QStringLiteral("tiProdGrp"), FVMProdGTGrpSearch->adsProdGrp(), QStringLiteral("Nova subfamília"),
                             grdProdGrp, btnNewProdGrp),
                        QStringLiteral("Subfamílias"));
    lay->addWidget(tcProdGTGrp, 1);

    // The selection button's menu: its one entry deletes.
    pppMenu = new QFrame(this);
    pppMenu->setObjectName(QStringLiteral("pppMenu"));
    static_cast<QFrame*>(pppMenu)->setFrameShape(QFrame::StyledPanel);
    pppMenu->setAutoFillBackground(true);
    auto* menu = new QVBoxLayout(pppMenu);
    lbiDelete = new QPushButton(pppMenu);
    lbiDelete->setObjectName(QStringLiteral("lbiDelete"));
    lbiDelete->setFlat(true);
    menu->addWidget(lbiDelete);
    pppMenu->hide();

    mvFilter = new TFilterDrawer(this);
    auto* filters = mvFilter->Filters();
    filters->addWidget(RecordPicker::Caption(QStringLiteral("Designação"), mvFilter));
    for (QLineEdit** e : {&edProdGTFilter, &edProdGrpFilter}) {
        *e = new QLineEdit(mvFilter);
        (*e)->setPlaceholderText(QStringLiteral("Designação"));
        (*e)->setClearButtonEnabled(true);
        (*e)->setMinimumHeight(32);
        filters->addWidget(*e);
    }
    edProdGTFilter->setObjectName(QStringLiteral("edProdGTFilter"));
    edProdGrpFilter->setObjectName(QStringLiteral("edProdGrpFilter"));
    filters->addStretch(1);

    pppDelete = new TOverlayPopup(this, QSize(440, 230), true);
    pppDelete->setObjectName(QStringLiteral("pppDelete"));
    auto* box = new QVBoxLayout(pppDelete->Body());
    box->setContentsMargins(0, 0, 0, 0);
    ffrmDelete = new TFrameMyDialog(pppDelete->Body(), TMyDialogType::mdtYesNoDelete, QString(), QString(), QStringLiteral("Sim, eliminar"),
                                    QStringLiteral("Não, voltar ao formulário"), 160);
    ffrmDelete->setObjectName(QStringLiteral("ffrmDelete"));
    box->addWidget(ffrmDelete);
    pppDelete->hide();

    connect(tcProdGTGrp, &QTabWidget::currentChanged, this, [this] {
        pppMenu->hide();
        LoadData();
    });
    connect(btnFilter, &QPushButton::clicked, this, [this] {
        const bool families = CurrentTab() == TVM::tiProdGT;
        edProdGTFilter->setVisible(families);
        edProdGrpFilter->setVisible(!families);
        mvFilter->IsOpen() ? mvFilter->Close() : mvFilter->Open();
    });
    connect(mvFilter, &TFilterDrawer::ResultsClicked, this, [this] { LoadData(); });
    connect(btnNewProdGT, &QPushButton::clicked, this, [this] {
        if (FFrameShortcut) FFrameShortcut(FVMProdGTGrpSearch->GetNewProdGT());
    });
    connect(btnNewProdGrp, &QPushButton::clicked, this, [this] {
        if (FFrameShortcut) FFrameShortcut(FVMProdGTGrpSearch->GetNewProdGrp());
    });
    for (TDataGrid* g : {grdProdGT, grdProdGrp}) {
        connect(g, &TDataGrid::CheckChanged, this, &TFrameProdGTGprSearch::ShowSelectedCount);
        g->SetOpenLinkField(QStringLiteral("IdLink"));
        connect(g, &TDataGrid::LinkClicked, this, [this, g](int aRow, const QString& aField, const QString&) {
            if (aField != QLatin1String("IdLink") || !FFrameShortcut) return;
            TDBObject* record = g == grdProdGT ? static_cast<TDBObject*>(FVMProdGTGrpSearch->ProdGTAt(aRow))
                                               : static_cast<TDBObject*>(FVMProdGTGrpSearch->ProdGrpAt(aRow));
            if (record) FFrameShortcut(record);
        });
    }
    connect(btnSelected, &QPushButton::clicked, this, [this] {
        if (pppMenu->isVisible()) {
            pppMenu->hide();
            return;
        }
        lbiDelete->setText(CurrentTab() == TVM::tiProdGT ? QStringLiteral("Eliminar família") : QStringLiteral("Eliminar subfamília"));
        pppMenu->adjustSize();
        const QPoint at = btnSelected->mapTo(this, QPoint(0, btnSelected->height()));
        pppMenu->move(qMin(at.x(), width() - pppMenu->width()), at.y());
        PopupRule::Follow(pppMenu, btnSelected);
        pppMenu->show();
        pppMenu->raise();
    });
    connect(lbiDelete, &QPushButton::clicked, this, &TFrameProdGTGprSearch::OpenDeleteQuestion);
    connect(ffrmDelete->btn1, &QAbstractButton::clicked, this, &TFrameProdGTGprSearch::DeleteCurrent);
    connect(ffrmDelete->btn2, &QAbstractButton::clicked, pppDelete, &TOverlayPopup::Close);
    connect(ffrmDelete->btnClose, &QAbstractButton::clicked, pppDelete, &TOverlayPopup::Close);
    LoadData();
}

TFrameProdGTGprSearch::~TFrameProdGTGprSearch() = default;

int TFrameProdGTGprSearch::CurrentTab() const { return tcProdGTGrp->currentIndex(); }

TDataGrid* TFrameProdGTGprSearch::CurrentGrid() const { return CurrentTab() == TVM::tiProdGT ? grdProdGT : grdProdGrp; }

void TFrameProdGTGprSearch::RefreshFrame(int aTabIndex) {
    if (aTabIndex == CurrentTab()) LoadData();
}

void TFrameProdGTGprSearch::LoadData(std::function<void()> aAfter) {
    mvFilter->Close();
    lblTitle->clear();
    setEnabled(false);
    auto done = [this, aAfter](const QString& aError) {
        ShowLoaded(aError);
        if (aAfter) aAfter();
    };
    if (CurrentTab() == TVM::tiProdGT)
        FVMProdGTGrpSearch->GetProdGTByDescription(edProdGTFilter->text().trimmed(), done);
    else
        FVMProdGTGrpSearch->GetProdGrpByDescription(edProdGrpFilter->text().trimmed(), done);
}

void TFrameProdGTGprSearch::ShowLoaded(const QString& aError) {
    setEnabled(true);
    TDataGrid* grid = CurrentGrid();
    grid->ApplyFieldSizes();
    if (grid->HasDataRows()) grid->SelectFirstRow();
    grid->setEnabled(grid->HasDataRows());
    lblTitle->setText(CurrentTab() == TVM::tiProdGT ? FVMProdGTGrpSearch->GetProdGTCount() : FVMProdGTGrpSearch->GetProdGrpCount());
    btnSelected->setText(TVM::SelectionText(0));
    btnSelected->setEnabled(false);
    if (!aError.isEmpty()) ShowBaseErrorMessage(aError);
}

void TFrameProdGTGprSearch::ShowSelectedCount() {
    const int n = CurrentTab() == TVM::tiProdGT ? FVMProdGTGrpSearch->GetCountProdGTSelected() : FVMProdGTGrpSearch->GetCountProdGrpSelected();
    btnSelected->setText(TVM::SelectionText(n));
    btnSelected->setEnabled(TVM::SelectionEnabled(n));
}

void TFrameProdGTGprSearch::OpenDeleteQuestion() {
    pppMenu->hide();
    if (pppDelete->IsOpen()) {
        pppDelete->Close();
        return;
    }
    const bool families = CurrentTab() == TVM::tiProdGT;
    ffrmDelete->SetTitle(families ? QStringLiteral("Eliminar família?") : QStringLiteral("Eliminar subfamília?"));
    ffrmDelete->SetMessageInfo((families ? QStringLiteral("Quer mesmo eliminar a família?") : QStringLiteral("Quer mesmo eliminar a subfamília?")) +
                               QStringLiteral("\nAtenção: esta operação é irreversível."));
    pppDelete->Open();
    pppDelete->raise();
}

void TFrameProdGTGprSearch::DeleteCurrent() {
    pppDelete->Close();
    const auto tab = TVM::TTab(CurrentTab());
    const int row = FVMProdGTGrpSearch->FirstSelected(tab);
    if (row < 0 || !CurrentGrid()->HasDataRows()) return;
    CurrentGrid()->SelectSourceRow(row);
    setEnabled(false);
    FVMProdGTGrpSearch->Delete(tab, row, [this, tab, row](bool aOk, const QString& aMessage, bool aError) {
        if (!aOk) {
            setEnabled(true);
            if (aError) ShowBaseErrorMessage(aMessage);
            else ShowBaseInfoMessage(aMessage);
            return;
        }
        LoadData([this, tab, row, aMessage] {
            const int remaining = tab == TVM::tiProdGT ? FVMProdGTGrpSearch->ProdGTCount() : FVMProdGTGrpSearch->ProdGrpCount();
            const int next = TVM::RowAfterDelete(row, remaining);
            if (next >= 0) CurrentGrid()->SelectSourceRow(next);
            ShowBaseInfoMessage(aMessage);
        });
    });
}

void TFrameProdGTGprSearch::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppDelete->Close();
    pppMenu->hide();
}
