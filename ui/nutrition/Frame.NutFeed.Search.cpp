#include "Frame.NutFeed.Search.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Ui.Style.h"
#include "ViewModel.NutFeed.Search.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFrameNutFeedSearch::TFrameNutFeedSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, std::function<void(TDBObject*)> aFrameShortcut)
    : TfrFrame(aOwner),
      FVMNutFeedSearch(new TViewModelNutFeedSearch(this)),
      FDestroyFrame(aDestroyFrame),
      FFrameShortcut(std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameNutFeedSearch"));
    WatchTasks(&FVMNutFeedSearch->Tasks());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    root->addWidget(rcBackground);
    auto* rows = new QVBoxLayout(rcBackground);
    rows->setContentsMargins(16, 12, 16, 12);

    tcMaster = new QTabWidget(rcBackground);
    tcMaster->setObjectName(QStringLiteral("tcMaster"));
    tcMaster->addTab(MakePage(TNutFeedType::nftTip, grdData1, lblCount1, btnNewTip, QStringLiteral("Nova dica")), QStringLiteral("Dicas"));
    tcMaster->addTab(MakePage(TNutFeedType::nftRecipe, grdData2, lblCount2, btnNewRecipe, QStringLiteral("Nova receita")),
                     QStringLiteral("Receitas"));
    btnNewTip->setObjectName(QStringLiteral("btnNewTip"));
    btnNewRecipe->setObjectName(QStringLiteral("btnNewRecipe"));
    grdData1->setObjectName(QStringLiteral("grdData1"));
    grdData2->setObjectName(QStringLiteral("grdData2"));
    lblCount1->setObjectName(QStringLiteral("lblCount1"));
    lblCount2->setObjectName(QStringLiteral("lblCount2"));

    auto* corner = new QWidget(tcMaster);
    auto* bar = new QHBoxLayout(corner);
    bar->setContentsMargins(0, 0, 0, 4);
    btnInfo = new QToolButton(corner);
    btnInfo->setObjectName(QStringLiteral("btnInfo"));
    btnInfo->setText(QStringLiteral("?"));
    btnInfo->setToolTip(QStringLiteral("Ajuda"));
    btnInfo->setFixedSize(30, 30);
    btnEdit = new QPushButton(QStringLiteral("(0) Selecionados"), corner);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnEdit->setEnabled(false);
    btnEdit->setMinimumHeight(32);
    pppMoreMenu = new QMenu(btnEdit);
    pppMoreMenu->setObjectName(QStringLiteral("pppMoreMenu"));
    lbiDelete = pppMoreMenu->addAction(QStringLiteral("Eliminar dica"));
    lbiDelete->setObjectName(QStringLiteral("lbiDelete"));
    btnFilterMaster = new QPushButton(QStringLiteral("Filtro"), corner);
    btnFilterMaster->setObjectName(QStringLiteral("btnFilterMaster"));
    btnFilterMaster->setMinimumHeight(32);
    bar->addWidget(btnInfo);
    bar->addWidget(btnEdit);
    bar->addWidget(btnFilterMaster);
    tcMaster->setCornerWidget(corner, Qt::TopRightCorner);
    rows->addWidget(tcMaster, 1);

    mtvFilter = new TFilterDrawer(this);
    mtvFilter->setObjectName(QStringLiteral("mtvFilter"));
    auto* caption = new QLabel(QStringLiteral("Título"), mtvFilter);
    edtTitle1 = new QLineEdit(mtvFilter);
    edtTitle1->setObjectName(QStringLiteral("edtTitle1"));
    edtTitle2 = new QLineEdit(mtvFilter);
    edtTitle2->setObjectName(QStringLiteral("edtTitle2"));
    for (QLineEdit* e : {edtTitle1, edtTitle2}) {
        e->setPlaceholderText(QStringLiteral("Título"));
        e->setClearButtonEnabled(true);
        e->setMinimumHeight(34);
    }
    mtvFilter->Filters()->addWidget(caption);
    mtvFilter->Filters()->addWidget(edtTitle1);
    mtvFilter->Filters()->addWidget(edtTitle2);
    mtvFilter->Filters()->addStretch(1);

    connect(tcMaster, &QTabWidget::currentChanged, this, [this] { LoadData(); });
    connect(btnFilterMaster, &QAbstractButton::clicked, this, &TFrameNutFeedSearch::OpenFilter);
    connect(mtvFilter, &TFilterDrawer::ResultsClicked, this, &TFrameNutFeedSearch::LoadData);
    connect(btnInfo, &QAbstractButton::clicked, this, [this] { ShowBaseHelpHtmlMessage(HelpHtml, QStringLiteral("Ajuda")); });
    connect(btnEdit, &QAbstractButton::clicked, this, &TFrameNutFeedSearch::ShowOptions);
    connect(lbiDelete, &QAction::triggered, this, &TFrameNutFeedSearch::AskDelete);
    FTipTick.Attach(grdData1, [this](bool aMark) { FVMNutFeedSearch->MarkAllRows(TNutFeedType::nftTip, aMark); });
    FRecipeTick.Attach(grdData2, [this](bool aMark) { FVMNutFeedSearch->MarkAllRows(TNutFeedType::nftRecipe, aMark); });
    for (TDataGrid* g : {grdData1, grdData2}) {
        connect(g, &TDataGrid::CheckChanged, this, &TFrameNutFeedSearch::CountSelected);
        connect(g->Header(), &TGridHeader::AllCheckedToggled, this, &TFrameNutFeedSearch::CountSelected);
    }

    rcBackground->setEnabled(false);
    LoadData();
}

TFrameNutFeedSearch::~TFrameNutFeedSearch() = default;

QWidget* TFrameNutFeedSearch::MakePage(TNutFeedType aType, TDataGrid*& aGrid, QLabel*& aCount, QPushButton*& aNew,
                                       const QString& aNewText) {
    auto* page = new QWidget();
    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(0, 8, 0, 0);
    auto* top = new QHBoxLayout();
    aNew = new QPushButton(aNewText, page);
    aNew->setMinimumHeight(34);
    const QColor menu = TAppStyle::SettingColor("MenuSideColor", QColor(0x26, 0x6B, 0xA6));
    const QColor icon = TAppStyle::SettingColor("MenuIconColor", QColor(0xFF, 0xFF, 0xFF));
    aNew->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; padding: 0 14px; }")
                            .arg(menu.name(), icon.name()));
    aCount = new QLabel(page);
    TAppStyle::SetTextColor(aCount, menu);
    QFont f = aCount->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    aCount->setFont(f);
    top->addWidget(aCount);
    top->addStretch(1);
    top->addWidget(aNew);
    rows->addLayout(top);
    aGrid = new TDataGrid(page);
    aGrid->SetGridModel(FVMNutFeedSearch->Model(aType));
    aGrid->SetStretchField(QStringLiteral("Title"));
    aGrid->ApplyFieldSizes();
    rows->addWidget(aGrid, 1);
    connect(aNew, &QAbstractButton::clicked, this, [this, aType] {
        if (FFrameShortcut) FFrameShortcut(FVMNutFeedSearch->GetNewNutFeed(aType));
    });
    connect(aGrid, &TDataGrid::LinkClicked, this, [this, aType](int aRow, const QString& aField, const QString&) {
        if (aField != QLatin1String("IdLink") || !FFrameShortcut) return;
        if (TNutFeed* item = FVMNutFeedSearch->GetNutFeedAt(aType, aRow)) FFrameShortcut(item);
    });
    return page;
}

TNutFeedType TFrameNutFeedSearch::ActiveType() const {
    return tcMaster->currentIndex() == 1 ? TNutFeedType::nftRecipe : TNutFeedType::nftTip;
}

TDataGrid* TFrameNutFeedSearch::Grid(TNutFeedType aType) const { return aType == TNutFeedType::nftTip ? grdData1 : grdData2; }
QLabel* TFrameNutFeedSearch::CountLabel(TNutFeedType aType) const { return aType == TNutFeedType::nftTip ? lblCount1 : lblCount2; }
QLineEdit* TFrameNutFeedSearch::TitleBox(TNutFeedType aType) const { return aType == TNutFeedType::nftTip ? edtTitle1 : edtTitle2; }

void TFrameNutFeedSearch::RefreshFrame(int aTabIndex) {
    if (aTabIndex == tcMaster->currentIndex()) LoadData();
}

void TFrameNutFeedSearch::LoadData() { Load(ActiveType(), 0, {}); }

void TFrameNutFeedSearch::Load(TNutFeedType aType, int aSelectRow, std::function<void()> aAfter) {
    mtvFilter->Close();
    rcBackground->setEnabled(false);
    CountLabel(aType)->clear();
    QPointer<TFrameNutFeedSearch> self(this);
    FVMNutFeedSearch->GetNutFeedByDescription(TitleBox(aType)->text(), aType, [self, aType, aSelectRow, aAfter](const QString& aError) {
        if (!self) return;
        TDataGrid* grid = self->Grid(aType);
        (aType == TNutFeedType::nftTip ? self->FTipTick : self->FRecipeTick).Reloaded();
        const int count = self->FVMNutFeedSearch->NutFeedCount(aType);
        if (count > 0) grid->SelectSourceRow(qBound(0, aSelectRow, count - 1));
        grid->setEnabled(count > 0);
        self->CountLabel(aType)->setText(self->FVMNutFeedSearch->GetNutFeedCount(aType));
        self->rcBackground->setEnabled(true);
        self->CountSelected();
        if (!aError.isEmpty()) self->ShowBaseErrorMessage(aError);
        if (aAfter) aAfter();
        emit self->LoadFinished();
    });
}

void TFrameNutFeedSearch::CountSelected() {
    const int n = FVMNutFeedSearch->GetCountNutFeedSelected(ActiveType());
    btnEdit->setText(QStringLiteral("(%1) Selecionados").arg(n));
    btnEdit->setEnabled(n > 0);
}

void TFrameNutFeedSearch::OpenFilter() {
    const bool tips = ActiveType() == TNutFeedType::nftTip;
    edtTitle1->setVisible(tips);
    edtTitle2->setVisible(!tips);
    mtvFilter->Open();
}

void TFrameNutFeedSearch::ShowOptions() {
    lbiDelete->setText(ActiveType() == TNutFeedType::nftTip ? QStringLiteral("Eliminar dica") : QStringLiteral("Eliminar receita"));
    if (pppMoreMenu->isVisible()) pppMoreMenu->hide();
    else pppMoreMenu->popup(btnEdit->mapToGlobal(QPoint(0, btnEdit->height())));
}

void TFrameNutFeedSearch::AskDelete() {
    pppMoreMenu->hide();
    const TNutFeedType type = ActiveType();
    if (FVMNutFeedSearch->GetCountNutFeedSelected(type) != 1) {
        ShowBaseInfoMessage(OneRowOnly);
        return;
    }
    const bool tip = type == TNutFeedType::nftTip;
    QPointer<TFrameNutFeedSearch> self(this);
    ShowQuestion(TMyDialogType::mdtYesNoDelete, tip ? QStringLiteral("Eliminar dica?") : QStringLiteral("Eliminar receita?"),
                 (tip ? QStringLiteral("Quer mesmo eliminar a dica?") : QStringLiteral("Quer mesmo eliminar a receita?")) +
                     QStringLiteral("\r\nAtenção: esta operação é irreversível."),
                 QStringLiteral("Sim, eliminar"), QStringLiteral("Não, voltar ao formulário"), [self] {
                     if (self) self->DeleteOption();
                 });
}

void TFrameNutFeedSearch::DeleteOption() {
    const TNutFeedType type = ActiveType();
    const int row = FVMNutFeedSearch->FirstSelectedRow(type);
    TNutFeed* item = FVMNutFeedSearch->GetNutFeedAt(type, row);
    if (!item) return;
    // The ticked row is the one deleted (it becomes the current row).
    TDataGrid* grid = Grid(type);
    grid->SelectSourceRow(row);
    rcBackground->setEnabled(false);
    QPointer<TFrameNutFeedSearch> self(this);
    FVMNutFeedSearch->DeleteNutFeed(
        item,
        [self, type, row](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            self->rcBackground->setEnabled(true);
            if (!aSuccess) {
                self->ShowBaseInfoMessage(aMessage);
                return;
            }
            self->Load(type, row > 0 ? row - 1 : 0, [self] {
                if (self) self->ShowBaseInfoMessage(Deleted);
            });
        },
        [self](const QString& aError) {
            if (!self) return;
            self->rcBackground->setEnabled(true);
            self->ShowBaseErrorMessage(aError);
        });
}
