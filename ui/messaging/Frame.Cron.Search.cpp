/*
 * Two list screens for automations, each built on a grid fed by its own view model. The
 * constructor wires the signals and then starts the first load. RefreshFrame turns the cursor and
 * the frame to busy and asks the view model for the rows, and the Loaded handler undoes both. A
 * click on a row's link hands the automation's id to the callback given by the owner. The second
 * screen adds row ticks and an options menu whose start item uses that same callback, while its
 * stop item asks first, then stops the automation and reloads the list.
 */
#include "Frame.Cron.Search.h"

#include "Frame.MyDialog.h"
#include "Grid.View.h"
#include "Ui.Style.h"
#include "ViewModel.Cron.Search.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Draws the row pictures in code and registers them with TDataGrid under fixed names. The work
// sits in the initializer of a function-local static, so it runs on the first call only and each
// frame's constructor can call this freely.
void CronPictures::Install() {
    static const bool installed = [] {
        auto make = [](const QColor& aColor, const std::function<void(QPainter&)>& aDraw) {
            // The canvas is 20 by 20, so a circle drawn at 5, 5 with size 10 has its centre at 10,
            // 10 and leaves about 5 pixels free on each side. New pictures should keep to these
            // coordinates.
            QImage img(20, 20, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialized pixels, so it must be cleared before the painter
            // draws on it.
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(aColor, 2));
            p.setBrush(Qt::NoBrush);
            aDraw(p);
            return img;
        };
        TDataGrid::SetPicture(QStringLiteral("cronEnabled"), make(QColor(0x2E, 0x9E, 0x4F), [](QPainter& p) {
                                  p.setBrush(QColor(0x2E, 0x9E, 0x4F));
                                  p.drawEllipse(5, 5, 10, 10);
                              }));
        TDataGrid::SetPicture(QStringLiteral("cronDisabled"), make(QColor(0x9A, 0x9A, 0x9A), [](QPainter& p) { p.drawEllipse(5, 5, 10, 10); }));
        TDataGrid::SetPicture(QStringLiteral("cronEdit"), make(QColor(0x26, 0x6B, 0xA6), [](QPainter& p) {
                                  p.drawLine(5, 15, 15, 5);
                                  p.drawLine(4, 16, 7, 16);
                              }));
        TDataGrid::SetPicture(QStringLiteral("cronDelete"), make(QColor(0xC7, 0x00, 0x39), [](QPainter& p) {
                                  p.drawLine(5, 5, 15, 15);
                                  p.drawLine(15, 5, 5, 15);
                              }));
        return true;
    }();
    (void)installed;
}

namespace {

QLabel* CronSearchTitle(QWidget* aParent) {
    auto* l = new QLabel(TViewModelCronSearchBase::Title, aParent);
    l->setObjectName(QStringLiteral("lblTitle"));
    QFont f = l->font();
    f.setBold(true);
    f.setPixelSize(18);
    l->setFont(f);
    return l;
}

// Builds the grid both versions share. The frame is its Qt parent and deletes it.
TDataGrid* CronSearchGrid(TfrFrame* aFrame, TGridModel* aRows) {
    auto* g = new TDataGrid(aFrame);
    g->setObjectName(QStringLiteral("grdData"));
    g->SetGridModel(aRows);
    g->SetStretchField(QStringLiteral("Description"));
    aFrame->ConfigGrid(g);
    // The grid has its own enabled flag besides the frame's: it stays off until a load brings at
    // least one row, even when the frame is enabled again.
    g->setEnabled(false);
    return g;
}

}  // namespace

// ---------------------------------------------------------------- first version

TFrameCronSearch::TFrameCronSearch(QWidget* aOwner, iDestroyFrame*, TFrameShortcut aFrameShortcut)
    : TfrFrame(aOwner), FVM(new TViewModelCronSearch(this)), FFrameShortcut(std::move(aFrameShortcut)) {
    CronPictures::Install();
    WatchTasks(&FVM->Tasks());
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    lblTitle = CronSearchTitle(this);
    v->addWidget(lblTitle);
    grdData = CronSearchGrid(this, FVM->Rows());
    grdData->SetBoldFirstColumn(true);
    v->addWidget(grdData, 1);
    // Runs for failed loads too, so the cursor and the frame are restored before the error is
    // shown, and ListLoaded is emitted in both cases.
    connect(FVM, &TViewModelCronSearch::Loaded, this, [this](bool aOk, const QString& aError) {
        StopCursor();
        setEnabled(true);
        grdData->setEnabled(FVM->Rows()->RowCount() > 0);
        if (FVM->Rows()->RowCount() > 0) grdData->SelectFirstRow();
        if (!aOk) ShowBaseErrorMessage(aError, TViewModelCronSearchBase::ErrorTitle);
        emit ListLoaded();
    });
    grdData->SetOpenLinkField(TCronRowsModel::LinkField);
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aSourceRow, const QString& aField, const QString& aHref) {
        qint64 id = 0;
        // Clicks in another field, or with a link that gives no id, are ignored before the
        // selection changes.
        if (aField != TCronRowsModel::LinkField || !CronList::AnchorId(aHref, &id)) return;
        grdData->SelectSourceRow(aSourceRow);
        // The callback may be empty, and calling an empty std::function throws.
        if (FFrameShortcut) FFrameShortcut(id);
    });
    // Comes last because the Loaded handler and the grid must be in place before a load can
    // answer.
    RefreshFrame();
}

// Each StartCursor here is matched by the StopCursor in the Loaded handler. The disabled frame
// keeps the user from clicking rows while they are being loaded.
void TFrameCronSearch::RefreshFrame() {
    StartCursor();
    setEnabled(false);
    FVM->GetAll();
}

// ---------------------------------------------------------------- second version

TFrameCronSearchV2::TFrameCronSearchV2(QWidget* aOwner, iDestroyFrame*, TFrameShortcut aFrameShortcut, bool aSupportLogin)
    : TfrFrame(aOwner), FVM(new TViewModelCronSearchV2(aSupportLogin, this)), FFrameShortcut(std::move(aFrameShortcut)) {
    CronPictures::Install();
    WatchTasks(&FVM->Tasks());
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    auto* header = new QHBoxLayout();
    lblTitle = CronSearchTitle(this);
    header->addWidget(lblTitle, 1);
    chkEditableByUser = new QCheckBox(TViewModelCronSearchV2::EditableCaption, this);
    chkEditableByUser->setObjectName(QStringLiteral("chkEditableByUser"));
    // RefreshFrame passes this tick to GetAll even when the box is hidden, so it must be set
    // before the load that ends the constructor.
    chkEditableByUser->setChecked(true);
    btnRefresh = new QToolButton(this);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    btnRefresh->setText(QStringLiteral("⟳"));
    btnRefresh->setToolTip(QStringLiteral("Atualizar"));
    // Only the support login chooses; for every other the box stays ticked.
    chkEditableByUser->setVisible(aSupportLogin);
    chkEditableByUser->setEnabled(aSupportLogin);
    btnRefresh->setVisible(aSupportLogin);
    btnRefresh->setEnabled(aSupportLogin);
    header->addWidget(chkEditableByUser);
    header->addWidget(btnRefresh);
    btnOptions = new QPushButton(TViewModelCronSearchV2::SelectedCaption(0), this);
    btnOptions->setObjectName(QStringLiteral("btnOptions"));
    btnOptions->setFixedWidth(160);
    btnOptions->setMinimumHeight(32);
    btnOptions->setEnabled(false);
    header->addWidget(btnOptions);
    v->addLayout(header);
    pppOptions = new QMenu(btnOptions);
    pppOptions->setObjectName(QStringLiteral("pppOptions"));
    lbiStart = pppOptions->addAction(TViewModelCronSearchV2::StartItem);
    lbiStart->setObjectName(QStringLiteral("lbiStart"));
    lbiStop = pppOptions->addAction(TViewModelCronSearchV2::StopItem);
    lbiStop->setObjectName(QStringLiteral("lbiStop"));
    pppOptions->setStyleSheet(QStringLiteral("QMenu::item:last { color: #C70039; }"));
    grdData = CronSearchGrid(this, FVM->Rows());
    // The style depends on the field and not on the row: every cell gets 12 pixels, and only field
    // 1 is bold.
    grdData->SetRowStyle([](int, int aField, TGridCellStyle& aStyle) {
        aStyle.PixelSize = 12;
        aStyle.Bold = aField == 1;
    });
    v->addWidget(grdData, 1);

    connect(btnRefresh, &QToolButton::clicked, this, &TFrameCronSearchV2::RefreshFrame);
    connect(btnOptions, &QPushButton::clicked, this, [this] {
        // With the menu open, a click on the button closes it instead of opening it again.
        if (pppOptions->isVisible()) {
            pppOptions->close();
            return;
        }
        // The point is in the button's own coordinates, then mapped to the screen: for a button 32
        // high, (0, 32) puts the menu's corner right under its left edge.
        pppOptions->popup(btnOptions->mapToGlobal(QPoint(0, btnOptions->height())));
    });
    connect(lbiStart, &QAction::triggered, this, &TFrameCronSearchV2::StartClicked);
    connect(lbiStop, &QAction::triggered, this, &TFrameCronSearchV2::StopClicked);
    connect(FVM->Rows(), &TGridModel::CheckChanged, this, &TFrameCronSearchV2::UpdateSelection);
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aSourceRow, const QString& aField, const QString& aHref) {
        qint64 id = 0;
        if (aField != TCronRowsModel::LinkField || !CronList::AnchorId(aHref, &id)) return;
        grdData->SelectSourceRow(aSourceRow);
        if (FFrameShortcut) FFrameShortcut(id);
    });
    connect(FVM, &TViewModelCronSearchV2::Loaded, this, [this](bool aOk, const QString& aError) {
        StopCursor();
        setEnabled(true);
        grdData->setEnabled(FVM->Rows()->RowCount() > 0);
        if (FVM->Rows()->RowCount() > 0) grdData->SelectFirstRow();
        // New rows can change the number of ticks, so the button's caption and state are taken
        // again from the view model.
        UpdateSelection();
        if (!aOk) ShowBaseErrorMessage(aError, TViewModelCronSearchBase::ErrorTitle);
        emit ListLoaded();
    });
    connect(FVM, &TViewModelCronSearchV2::StopDone, this, [this](bool aOk, const QString& aMessage) {
        StopCursor();
        setEnabled(true);
        ShowBaseInfoMessage(aMessage, TViewModelCronSearchBase::InfoTitle);
        // Only a successful stop reloads the list; after a failure the rows stay as they are.
        // RefreshFrame disables the frame again until Loaded arrives.
        if (aOk) RefreshFrame();
    });
    RefreshFrame();
}

void TFrameCronSearchV2::RefreshFrame() {
    // Goes back to the caption for zero at once, so the count of the old rows isn't shown during
    // the load.
    btnOptions->setText(TViewModelCronSearchV2::SelectedCaption(0));
    btnOptions->setEnabled(false);
    StartCursor();
    setEnabled(false);
    FVM->GetAll(chkEditableByUser->isChecked());
}

// One tick is enough to enable the button, though both menu items want exactly one row. That rule
// is checked on the click, where a message can explain it.
void TFrameCronSearchV2::UpdateSelection() {
    const int n = FVM->GetCountSelected();
    btnOptions->setText(TViewModelCronSearchV2::SelectedCaption(n));
    btnOptions->setEnabled(n > 0);
}

void TFrameCronSearchV2::StartClicked() {
    pppOptions->close();
    qint64 id = 0;
    switch (FVM->CheckStart(&id)) {
    case TViewModelCronSearchV2::TCheck::NotExactlyOne:
        ShowBaseInfoMessage(TViewModelCronSearchV2::StartOneOnly, TViewModelCronSearchBase::InfoTitle);
        return;
    case TViewModelCronSearchV2::TCheck::Go:
        if (FFrameShortcut) FFrameShortcut(id);
        return;
    // Any other result ends without a message.
    default: return;
    }
}

void TFrameCronSearchV2::StopClicked() {
    pppOptions->close();
    qint64 id = 0;
    switch (FVM->CheckStop(&id)) {
    case TViewModelCronSearchV2::TCheck::NotExactlyOne:
        ShowBaseInfoMessage(TViewModelCronSearchV2::StopOneOnly, TViewModelCronSearchBase::InfoTitle);
        return;
    case TViewModelCronSearchV2::TCheck::AlreadyStopped:
        ShowBaseInfoMessage(TViewModelCronSearchV2::AlreadyStopped, TViewModelCronSearchBase::InfoTitle);
        return;
    case TViewModelCronSearchV2::TCheck::NoRows: return;
    case TViewModelCronSearchV2::TCheck::Go: break;
    }
    // Only Go gets this far. The id is captured by value because the answer handler can run after
    // this method's local variables are gone.
    FQuestion = ShowQuestion(TMyDialogType::mdtYesNoDelete, TViewModelCronSearchV2::StopTitle, TViewModelCronSearchV2::StopText,
                             TViewModelCronSearchV2::StopYes, TViewModelCronSearchV2::StopNo,
                             [this, id] {
                                 // The busy state starts only once the user has confirmed, and the
                                 // StopDone handler ends it whether the stop worked or not.
                                 StartCursor();
                                 setEnabled(false);
                                 FVM->StopCron(id);
                             },
                             {}, 160);
    FQuestion->setObjectName(QStringLiteral("ffrmStopCronMyDialog"));
}

// The options menu belongs to this class, so it is closed here in addition to what the base
// closes.
void TFrameCronSearchV2::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppOptions->close();
}
