/*
 * Browses a cloud folder of photos, shows a chosen one and hands it to the host to be added.
 * Refresh asks the view model for a folder and FillList turns the answer into rows; a click on a
 * row or its "+" goes through ItemClick, which opens a folder by calling Refresh again or moves on
 * to ShowPhoto and AddPhoto. The row number links screen and data, since it indexes both lvFiles
 * and FileViewList. Each request calls StartCursor and has its StopCursor in the success callback
 * or in Failed, so the calls must stay paired.
 */
#include "Frame.FileView.Search.h"

#include "Ui.Style.h"
#include "ViewModel.FileView.Search.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A QListWidget does not take its row height from the widget set on an item, so FillList gives
// each item this height as its size hint.
constexpr int kFileViewRowHeight = 42;

// One entry's row: its icon, its name and, for a file, the "+" that adds it.
QWidget* FileViewRow(QWidget* aParent, const TFileEntry& aEntry, QToolButton*& aDetail) {
    auto* row = new QWidget(aParent);
    row->setObjectName(QStringLiteral("fileviewlistitemstyle"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(8, 2, 8, 2);
    auto* icon = new QLabel(row);
    icon->setObjectName(QStringLiteral("glyFileview"));
    icon->setPixmap(QIcon(aEntry.IsFile ? QStringLiteral(":/vantor/icons/image.svg") : QStringLiteral(":/vantor/icons/folder.svg")).pixmap(22, 22));
    auto* text = new QLabel(aEntry.FileName, row);
    text->setObjectName(QStringLiteral("lblFileName"));
    TAppStyle::SetTextColor(text, TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33)));
    h->addWidget(icon);
    h->addWidget(text, 1);
    // Null first, so that a folder's row hands back no button. A file's button is left unconnected
    // here, because the row number its click needs is known to FillList.
    aDetail = nullptr;
    if (aEntry.IsFile) {
        aDetail = new QToolButton(row);
        aDetail->setObjectName(QStringLiteral("btnDetailStyle"));
        aDetail->setIcon(QIcon(QStringLiteral(":/vantor/icons/plus-circle.svg")));
        aDetail->setToolTip(QStringLiteral("Adicionar foto"));
        aDetail->setAutoRaise(true);
        h->addWidget(aDetail);
    }
    return row;
}

}  // namespace

TFrameFileViewSearch::TFrameFileViewSearch(QWidget* aOwner, PhotoArchive::TAddPhoto aAddPhoto, PhotoArchive::TClose aClose)
    : TfrFrame(aOwner), FVMFileViewSearch(new TViewModelFileViewSearch(this)), FAddPhoto(std::move(aAddPhoto)), FClose(std::move(aClose)) {
    setObjectName(QStringLiteral("TFrameFileViewSearch"));
    WatchTasks(&FVMFileViewSearch->Tasks());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    rcHeader = new QWidget(this);
    rcHeader->setObjectName(QStringLiteral("rcHeader"));
    rcHeader->setAutoFillBackground(true);
    QPalette header = rcHeader->palette();
    header.setColor(QPalette::Window, TAppStyle::SettingColor("FormHeaderColor", QColor(0x1D, 0x1C, 0x1D)));
    rcHeader->setPalette(header);
    rcHeader->setFixedHeight(48);
    auto* hh = new QHBoxLayout(rcHeader);
    hh->setContentsMargins(16, 0, 8, 0);
    lblTitle = new QLabel(QStringLiteral("ARQUIVO DE FOTOS"), rcHeader);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    bold.setPointSize(12);
    lblTitle->setFont(bold);
    TAppStyle::SetTextColor(lblTitle, TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
    btnClose = new QToolButton(rcHeader);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setIcon(QIcon(QStringLiteral(":/vantor/icons/x.svg")));
    btnClose->setToolTip(QStringLiteral("Fechar"));
    btnClose->setAutoRaise(true);
    hh->addWidget(lblTitle, 1);
    hh->addWidget(btnClose);
    root->addWidget(rcHeader);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(16, 8, 16, 16);
    body->setSpacing(16);
    auto* left = new QVBoxLayout;
    lblCounter = new QLabel(TViewModelFileViewSearch::CounterText(0), this);
    lblCounter->setObjectName(QStringLiteral("lblCounter"));
    btnBack = new QPushButton(QIcon(QStringLiteral(":/vantor/icons/arrow-left.svg")), QStringLiteral("Voltar"), this);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnBack->setFlat(true);
    TAppStyle::SetTextColor(btnBack, TAppStyle::SettingColor("MenuSideColor", QColor(0x00, 0x7A, 0x87)));
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("lnSeparator"));
    line->setFrameShape(QFrame::HLine);
    QPalette lp = line->palette();
    lp.setColor(QPalette::WindowText, TAppStyle::SettingColor("FormBackground2Color", QColor(0xDD, 0xDD, 0xDD)));
    line->setPalette(lp);
    lvFiles = new QListWidget(this);
    lvFiles->setObjectName(QStringLiteral("lvFiles"));
    lvFiles->verticalScrollBar()->setFixedWidth(8);
    lvFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    left->addWidget(lblCounter);
    left->addWidget(btnBack, 0, Qt::AlignLeft);
    left->addWidget(line);
    left->addWidget(lvFiles, 1);
    body->addLayout(left, 2);
    imgPhoto = new QLabel(this);
    imgPhoto->setObjectName(QStringLiteral("imgPhoto"));
    imgPhoto->setAlignment(Qt::AlignCenter);
    imgPhoto->setMinimumSize(240, 180);
    // With the policy Ignored the pixmap's own size does not drive the layout; otherwise a large
    // photo would push the panel wider, and the next one would be scaled to that larger label.
    imgPhoto->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    body->addWidget(imgPhoto, 3);
    root->addLayout(body, 1);

    connect(btnClose, &QToolButton::clicked, this, [this] {
        if (FClose) FClose();
    });
    connect(btnBack, &QPushButton::clicked, this, [this] { BackClick(); });
    // A press on a row's "+" is taken by the button and does not reach the list, so this
    // connection passes false and FillList connects the button with true.
    connect(lvFiles, &QListWidget::itemClicked, this, [this](QListWidgetItem* aItem) { ItemClick(lvFiles->row(aItem), false); });
}

TFrameFileViewSearch::~TFrameFileViewSearch() = default;

// Empties the old rows and photo before the request, so nothing stale can be clicked while it runs
// and a failed load leaves the list empty. The count goes to the view model because the folder
// clicks, BackClick and AddPhoto read it back from there.
void TFrameFileViewSearch::Refresh(const QString& aPath, int aPhotoCount, const QString& aTitle) {
    lvFiles->clear();
    imgPhoto->clear();
    FShownPath.clear();
    lblCounter->setText(TViewModelFileViewSearch::CounterText(aPhotoCount));
    lblTitle->setText(TViewModelFileViewSearch::TitleText(aTitle));
    FVMFileViewSearch->SetPhotoCount(aPhotoCount);
    StartCursor();
    FVMFileViewSearch->LoadFolder(
        aPath,
        [this] {
            StopCursor();
            FillList();
        },
        [this](const QString& aText) { Failed(aText); });
}

void TFrameFileViewSearch::FillList() {
    lvFiles->clear();
    const QList<TFileEntry>& files = FVMFileViewSearch->FileViewList();
    for (int i = 0; i < files.size(); ++i) {
        auto* item = new QListWidgetItem(lvFiles);
        item->setSizeHint(QSize(0, kFileViewRowHeight));
        item->setData(Qt::UserRole, files.at(i).FilePath);
        item->setData(Qt::AccessibleTextRole, files.at(i).FileName);
        QToolButton* detail = nullptr;
        lvFiles->setItemWidget(item, FileViewRow(lvFiles, files.at(i), detail));
        // The captured i stays right as row and entry index because rows are made only here, in
        // list order, after a clear.
        if (detail) connect(detail, &QToolButton::clicked, this, [this, i] { ItemClick(i, true); });
    }
}

QToolButton* TFrameFileViewSearch::DetailButton(int aRow) const {
    QListWidgetItem* item = lvFiles->item(aRow);
    QWidget* row = item ? lvFiles->itemWidget(item) : nullptr;
    return row ? row->findChild<QToolButton*>(QStringLiteral("btnDetailStyle")) : nullptr;
}

void TFrameFileViewSearch::ItemClick(int aRow, bool aDetail) {
    const QList<TFileEntry>& files = FVMFileViewSearch->FileViewList();
    if (aRow < 0 || aRow >= files.size()) return;
    // Taken as a copy, since Refresh loads another folder into the view model and a reference into
    // its list might not outlive that.
    const TFileEntry entry = files.at(aRow);
    // Needed for the "+", whose click does not select the row by itself.
    lvFiles->setCurrentRow(aRow);
    if (!entry.IsFile) {
        Refresh(entry.FilePath, FVMFileViewSearch->PhotoCount(), entry.FileName);
        return;
    }
    ShowPhoto(entry.FilePath);
    if (aDetail) AddPhoto(entry.FilePath);
}

void TFrameFileViewSearch::BackClick() {
    const TFileEntry parent = FVMFileViewSearch->FileViewParentLevel();
    Refresh(parent.FilePath, FVMFileViewSearch->PhotoCount(), parent.FileName);
}

void TFrameFileViewSearch::ShowPhoto(const QString& aPath) {
    imgPhoto->clear();
    FShownPath.clear();
    StartCursor();
    FVMFileViewSearch->GetPhotoFromCloud(
        aPath,
        [this, aPath](const QByteArray& aBytes) {
            StopCursor();
            QPixmap pixmap;
            // Bytes that are empty or not a readable image leave the pane blank and FShownPath
            // empty, so a non-empty ShownPath means that a photo was decoded.
            if (aBytes.isEmpty() || !pixmap.loadFromData(aBytes)) return;
            FShownPath = aPath;
            // The photo is fitted into the label as it is sized at this moment, keeping its shape:
            // 1200 by 900 in a 600 by 600 label becomes 600 by 450.
            imgPhoto->setPixmap(pixmap.scaled(imgPhoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        },
        [this](const QString& aText) { Failed(aText); });
}

void TFrameFileViewSearch::AddPhoto(const QString& aPath) {
    // Without a host callback the "+" still shows the photo but adds nothing.
    if (!FAddPhoto) return;
    StartCursor();
    FVMFileViewSearch->AddPhoto(
        aPath, FAddPhoto,
        [this](bool aAdded) {
            StopCursor();
            // On false the counter stays and no message appears. On true the count is read back
            // from the view model, not raised here.
            if (!aAdded) return;
            lblCounter->setText(TViewModelFileViewSearch::CounterText(FVMFileViewSearch->PhotoCount()));
            ShowBaseSaveOkWithText(TViewModelFileViewSearch::AddedText);
        },
        [this](const QString& aText) { Failed(aText); });
}

void TFrameFileViewSearch::Failed(const QString& aText) {
    StopCursor();
    ShowBaseErrorMessage(aText);
}
