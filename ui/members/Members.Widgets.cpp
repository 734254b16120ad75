/*
 * Implements a button that opens a popup list of records, and a round photo with edit buttons. A
 * lookup goes from StartSearch through an optional background load to Fill, and a click goes
 * through Pick to the receiver. The photo box decodes and paints the picture itself and reports
 * user changes as bytes. Both hold their receiver as a plain pointer that may be null but must
 * otherwise outlive them.
 */
#include "Members.Widgets.h"

#include "DB.Schema.h"
#include "Sys.TaskRunner.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.Style.h"
#include "ViewModel.Images.h"

#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

// ---------------------------------------------------------------- lookup button

TLookupButton::TLookupButton(const QString& aName, iSearchObject* aReceiver, QWidget* aParent)
    : QWidget(aParent), FReceiver(aReceiver), FButton(new QPushButton(this)), FPopup(new TAnchoredPopup(this)),
      FList(new QListWidget(FPopup->Body())), FTasks(new TTaskRunner(this)) {
    setObjectName(aName);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    FButton->setObjectName(QStringLiteral("btnObjctId"));
    FButton->setIcon(TViewModelImages::GetInstance().Icon(TImageListId::BaseMenu,
                                                          TViewModelImages::GetInstance().IndexOf(TImageListId::BaseMenu,
                                                                                                  QStringLiteral("DropDownControl"))));
    // Right to left puts the icon on the right of the text.
    FButton->setLayoutDirection(Qt::RightToLeft);
    row->addWidget(FButton);
    FPopup->setObjectName(aName + QStringLiteral("OS"));
    auto* lines = new QVBoxLayout(FPopup->Body());
    lines->setContentsMargins(0, 0, 0, 0);
    lines->addWidget(FList);
    FList->setSpacing(2);
    FList->setFrameShape(QFrame::NoFrame);
    // The row number is all that is passed on, so Pick must count rows exactly as Fill lists them.
    connect(FList, &QListWidget::itemClicked, this, [this](QListWidgetItem* aItem) { Pick(FList->row(aItem)); });
    // Closed (a pick, Escape, a press outside, the button hidden): a list still loading is not wanted.
    connect(FPopup, &TAnchoredPopup::Closed, this, [this] { FTasks->Cancel(QStringLiteral("rows")); });
}

TLookupButton::~TLookupButton() = default;

// Call this before the list is filled: Pick counts the extra row at once, but the visible list
// gains it at the next Fill. aObject is stored as a plain pointer and must stay alive while it can
// be picked.
void TLookupButton::SetExtraRow(qint64 aId, const QString& aText, TDBObject* aObject) {
    FExtra = TRow{aId, aText, aObject};
    FHasExtra = true;
}

// FPopup is a QPointer and turns null if the popup is destroyed before this button.
bool TLookupButton::IsSearching() const { return FPopup && FPopup->IsOpen(); }
bool TLookupButton::IsLoading() const { return FTasks->IsBusy(); }

void TLookupButton::StartSearch(qint64 aPreselectId) {
    if (!FPopup) return;
    // Cleared before opening, so rows of an earlier search cannot be clicked while new ones load.
    FList->clear();
    FPopup->Open(FButton, QSize(qMax(FButton->width(), 160), PopupHeight), TAnchoredPopup::TPlacement::Below);
    // With no loader the rows at hand, including an extra row, are listed at once.
    if (!FLoad) {
        Fill(aPreselectId);
        return;
    }
    // The key "rows" is the one the Closed handler cancels; the two must stay the same.
    FTasks->Run(
        QStringLiteral("rows"), FLoad,
        [this, aPreselectId](TRows&& aRows) {
            // Replacing FRows lets go of the previous Owner, so record pointers from an earlier
            // list may end here.
            FRows = std::move(aRows);
            Fill(aPreselectId);
        },
        [this](const QString& aError) {
            qWarning().noquote() << objectName() << aError;
            FList->clear();
            auto* item = new QListWidgetItem(QStringLiteral("Não foi possível carregar a lista."), FList);
            // The message is disabled so that it cannot be clicked: FRows may still hold an
            // earlier load, and row 0 would pick from it.
            item->setFlags(Qt::NoItemFlags);
        });
}

void TLookupButton::Fill(qint64 aPreselectId) {
    FList->clear();
    QList<TRow> rows = FRows.Rows;
    // Prepends to a local copy, so FRows never collects the extra row. With an extra row, list row
    // 0 is FExtra and list row 2 is FRows.Rows[1].
    if (FHasExtra) rows.prepend(FExtra);
    for (const TRow& r : rows) {
        auto* item = new QListWidgetItem(r.Text.isEmpty() ? QStringLiteral(" ") : r.Text, FList);
        item->setData(Qt::UserRole, r.Id);
        // -9999997 switches preselection off, even if a row carried that id.
        if (aPreselectId != -9999997 && r.Id == aPreselectId) FList->setCurrentItem(item);
    }
    // Wide enough for its longest row beside the scroll bar of a list
    // shortened to the dialog it opens in.
    const int rowsWidth = FList->sizeHintForColumn(0) + FList->verticalScrollBar()->sizeHint().width() + 2 * FList->frameWidth() +
                          2 * FList->spacing() + 4;
    // A button 120 wide gives a minimum of 160; rows needing 210 widen the popup to 210, rows
    // needing 140 leave it at 160.
    if (FPopup->IsOpen()) FPopup->Resize(QSize(qMax(qMax(FButton->width(), 160), rowsWidth), PopupHeight));
}

void TLookupButton::Pick(int aRow) {
    QList<TRow> rows = FRows.Rows;
    if (FHasExtra) rows.prepend(FExtra);
    // Rows outside the list, such as the -1 Qt gives for an unknown item, are ignored.
    if (aRow < 0 || aRow >= rows.size() || !FReceiver) return;
    TSearchedObject picked;
    picked.Object = rows.at(aRow).Object;
    // Nothing here closes the popup; EndSearch does that.
    FReceiver->SearchObject(picked);
}

void TLookupButton::EndSearch() {
    if (FPopup) FPopup->Close();
}

// ---------------------------------------------------------------- photo

TPhotoBox::TPhotoBox(iPhotoUpdate* aReceiver, QWidget* aParent)
    : QWidget(aParent), FReceiver(aReceiver), FChange(new QPushButton(this)), FRemove(new QPushButton(this)) {
    setObjectName(QStringLiteral("frmPhoto"));
    auto& images = TViewModelImages::GetInstance();
    FChange->setObjectName(QStringLiteral("btnChange"));
    FChange->setToolTip(QStringLiteral("Alterar fotografia"));
    FChange->setIcon(images.Icon(TImageListId::BaseCRUD, images.IndexOf(TImageListId::BaseCRUD, QStringLiteral("Image"))));
    FRemove->setObjectName(QStringLiteral("btnRemove"));
    FRemove->setToolTip(QStringLiteral("Remover fotografia"));
    FRemove->setProperty("role", QStringLiteral("remove"));
    FRemove->setIcon(images.Icon(TImageListId::BaseCRUD, images.IndexOf(TImageListId::BaseCRUD, QStringLiteral("Remove"))));
    for (QPushButton* b : {FChange, FRemove}) b->setFixedSize(30, 30);
    connect(FChange, &QPushButton::clicked, this, &TPhotoBox::Choose);
    connect(FRemove, &QPushButton::clicked, this, &TPhotoBox::RemovePicture);
    // Starts hidden because there is no picture to remove yet.
    FRemove->hide();
    setMinimumSize(120, 120);
}

void TPhotoBox::RefreshFrame(bool aShowEditButton, const TPhoto* aPhoto) {
    // Reset first, so a missing or undecodable photo falls back to the placeholder instead of
    // keeping the previous person's picture. The receiver is not told, since this shows stored
    // data and is no user change.
    FPicture = QImage();
    if (aPhoto && !aPhoto->Photo().isEmpty()) FPicture.loadFromData(aPhoto->Photo());
    FChange->setVisible(aShowEditButton);
    FRemove->setVisible(aShowEditButton && HasPicture());
    update();
}

void TPhotoBox::SetPicture(const QByteArray& aBytes) {
    QImage picture;
    // Decoded into a local image first: bytes that are no picture leave the current one and the
    // receiver untouched.
    if (aBytes.isEmpty() || !picture.loadFromData(aBytes)) return;
    FPicture = picture;
    FRemove->setVisible(FChange->isVisible());
    update();
    // The receiver gets the bytes as they came, not a re-encoded image.
    if (FReceiver) FReceiver->UpdatePhoto(aBytes);
}

void TPhotoBox::RemovePicture() {
    FPicture = QImage();
    FRemove->hide();
    update();
    // An empty array reports the removal; SetPicture ignores empty bytes, so it cannot be used for
    // this.
    if (FReceiver) FReceiver->UpdatePhoto(QByteArray());
}

void TPhotoBox::Choose() {
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Escolher fotografia"), QString(),
                                                      QStringLiteral("Imagens (*.png *.jpg *.jpeg *.bmp *.webp)"));
    // A cancelled dialog returns an empty name.
    if (file.isEmpty()) return;
    QFile f(file);
    if (f.open(QIODevice::ReadOnly)) SetPicture(f.readAll());
}

void TPhotoBox::resizeEvent(QResizeEvent*) {
    // In a 120 by 120 box the 30 pixel buttons land at (90, 90) and (90, 0).
    FChange->move(width() - FChange->width(), height() - FChange->height());
    FRemove->move(width() - FRemove->width(), 0);
}

void TPhotoBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 4 pixels leave room for the outline: a 120 by 120 box gets a circle of 116 starting at
    // (2, 2).
    const int side = qMin(width(), height()) - 4;
    const QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    QPainterPath clip;
    clip.addEllipse(circle);
    // Filled before the picture, so its transparent parts show this colour.
    p.fillPath(clip, TAppStyle::SettingColor(QStringLiteral("FormBackgroundColor"), QColor(0xEE, 0xEE, 0xEE)).darker(108));
    if (HasPicture()) {
        p.setClipPath(clip);
        // Scaled to cover the circle, not to fit inside it. A 400 by 200 picture becomes 232 by
        // 116 and is drawn from x = 2 - 58 = -56, which centres it and lets the clip cut both
        // sides.
        const QImage scaled = FPicture.scaled(circle.size().toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        p.drawImage(circle.topLeft() - QPointF((scaled.width() - side) / 2.0, (scaled.height() - side) / 2.0), scaled);
        // The clip must go before the outline is drawn, or the outer half of the line would be cut
        // off.
        p.setClipping(false);
    } else {
        const QPixmap person = TViewModelImages::GetInstance().Pixmap(
            TImageListId::BaseMenu, TViewModelImages::GetInstance().IndexOf(TImageListId::BaseMenu, QStringLiteral("User")),
            QSize(side / 2, side / 2), QColor(0x9E, 0x9E, 0x9E));
        p.drawPixmap(QPointF(circle.center().x() - person.width() / 2.0, circle.center().y() - person.height() / 2.0), person);
    }
    p.setPen(QPen(QColor(0xBD, 0xBD, 0xBD), 1));
    p.drawEllipse(circle);
}
