#include "Frame.HistoryStrip.h"

#include "Sys.DateTime.h"
#include "Ui.Style.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDate>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

constexpr int kHistoryStripHeight = 40;
constexpr int kHistoryButtonSize = 32;

QToolButton* HistoryStripButton(const QString& aName, const QString& aIcon, const QString& aTip, QWidget* aParent) {
    auto* b = new QToolButton(aParent);
    b->setObjectName(aName);
    b->setIcon(QIcon(aIcon));
    b->setToolTip(aTip);
    b->setAutoRaise(true);
    b->setFixedSize(kHistoryButtonSize, kHistoryButtonSize);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Chips: outlined, the current one filled; a locked strip keeps the mark.
QString HistoryChipStyle() {
    const QString fill = TAppStyle::Css(TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x25, 0x2a, 0x30)));
    const QString text = TAppStyle::Css(TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    const QString stroke = TAppStyle::Css(TAppStyle::SettingColor("ButtonActiveStrokeColor", QColor(0x25, 0x2a, 0x30)));
    const QString dim = TAppStyle::Css(TAppStyle::SettingColor("ButtonInactiveStrokeColor", QColor(0xc8, 0xc8, 0xc8)));
    return QStringLiteral("QPushButton[historyChip=\"true\"] { padding: 0px 2px; min-height: 0px; border-radius: 12px;"
                          " background-color: transparent; color: %3; border: 1px solid %3; }"
                          "QPushButton[historyChip=\"true\"]:checked { background-color: %1; color: %2; border: 1px solid %1; }"
                          "QPushButton[historyChip=\"true\"]:disabled { color: %4; border: 1px solid %4; }"
                          "QPushButton[historyChip=\"true\"]:checked:disabled { background-color: %4; color: %3; }")
        .arg(fill, text, stroke, dim);
}

}  // namespace

TFrameHistoryStrip::TFrameHistoryStrip(QWidget* aParent, const QString& aTitle) : QWidget(aParent) {
    setObjectName(QStringLiteral("frmHistoryStrip"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    setStyleSheet(HistoryChipStyle());
    FTitle = new QLabel(aTitle, this);
    FTitle->setObjectName(QStringLiteral("lblHistory"));
    // Level with the chips (the scroll bar hangs below them).
    FTitle->setFixedHeight(kHistoryStripHeight - 8);
    row->addWidget(FTitle, 0, Qt::AlignTop);

    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("scrHistory"));
    FScroll->setFrameShape(QFrame::NoFrame);
    FScroll->setWidgetResizable(false);
    FScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FScroll->horizontalScrollBar()->setFixedHeight(8);
    FScroll->setFixedHeight(kHistoryStripHeight + 10);
    FChips = new QWidget(FScroll);
    FChips->setObjectName(QStringLiteral("lytHistoryChips"));
    FChipLayout = new QHBoxLayout(FChips);
    FChipLayout->setContentsMargins(0, 0, 0, 0);
    FChipLayout->setSpacing(4);
    FScroll->setWidget(FChips);
    row->addWidget(FScroll, 1);

    FNew = HistoryStripButton(QStringLiteral("btnHistoryNew"), QStringLiteral(":/vantor/icons/plus.svg"), QStringLiteral("Novo"), this);
    FOptions = HistoryStripButton(QStringLiteral("btnHistoryOptions"), QStringLiteral(":/vantor/icons/dots-v.svg"), QStringLiteral("Opções"), this);
    // The new button lives in the chips row; at the edge it moves here.
    FEdgeLayout = new QHBoxLayout;
    FEdgeLayout->setContentsMargins(0, 0, 0, 0);
    row->addLayout(FEdgeLayout);
    row->addWidget(FOptions, 0, Qt::AlignTop);
    FChipLayout->addWidget(FNew);

    FGroup = new QButtonGroup(this);
    FGroup->setExclusive(true);
    connect(FGroup, &QButtonGroup::idClicked, this, [this](int aId) { emit ChipClicked(aId); });
    connect(FNew, &QToolButton::clicked, this, &TFrameHistoryStrip::NewClicked);
    connect(FOptions, &QToolButton::clicked, this, &TFrameHistoryStrip::OptionsClicked);
    setFixedHeight(kHistoryStripHeight + 12);
    PlaceNewButton();
}

TFrameHistoryStrip::~TFrameHistoryStrip() = default;

QString TFrameHistoryStrip::ChipText(const TDateTime& aDate) {
    return aDate.IsZero() ? QString() : aDate.Date().toString(QStringLiteral("dd-MM-yyyy"));
}

void TFrameHistoryStrip::SetItems(const QStringList& aTexts, int aCurrent) {
    for (QAbstractButton* b : std::as_const(FChipButtons)) {
        FGroup->removeButton(b);
        delete b;
    }
    FChipButtons.clear();
    for (int i = 0; i < aTexts.size(); ++i) {
        auto* chip = new QPushButton(aTexts.at(i), FChips);
        chip->setObjectName(QStringLiteral("chipHistory%1").arg(i));
        chip->setCheckable(true);
        chip->setFixedSize(kChipWidth, kHistoryStripHeight - 8);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setProperty("historyChip", true);
        FGroup->addButton(chip, i);
        FChipLayout->insertWidget(i, chip);
        // A layout shows a child of a visible parent only on a later turn of
        // the event loop: shown now, the strip is whole when this returns.
        if (FChips->isVisible()) chip->show();
        FChipButtons.append(chip);
    }
    FChipLayout->activate();
    SetCurrent(aCurrent);
    ApplyEnabled();
    PlaceNewButton();
}

int TFrameHistoryStrip::Count() const { return int(FChipButtons.size()); }

QString TFrameHistoryStrip::ItemText(int aIndex) const {
    return aIndex >= 0 && aIndex < Count() ? FChipButtons.at(aIndex)->text() : QString();
}

void TFrameHistoryStrip::SetCurrent(int aIndex) {
    if (aIndex < 0 || aIndex >= Count()) {
        // An exclusive group keeps one button checked; let go to clear it.
        FGroup->setExclusive(false);
        for (QAbstractButton* b : std::as_const(FChipButtons)) b->setChecked(false);
        FGroup->setExclusive(true);
        return;
    }
    FChipButtons.at(aIndex)->setChecked(true);
    if (isVisible()) FScroll->ensureWidgetVisible(FChipButtons.at(aIndex), 0, 0);
}

int TFrameHistoryStrip::Current() const { return FGroup->checkedId(); }

void TFrameHistoryStrip::SetLocked(bool aLocked) {
    FLocked = aLocked;
    ApplyEnabled();
}

void TFrameHistoryStrip::SetOptionsEnabled(bool aEnabled) { FOptions->setEnabled(aEnabled); }

bool TFrameHistoryStrip::NewButtonAtEdge() const { return FAtEdge; }

QAbstractButton* TFrameHistoryStrip::Chip(int aIndex) const {
    return aIndex >= 0 && aIndex < Count() ? FChipButtons.at(aIndex) : nullptr;
}

QAbstractButton* TFrameHistoryStrip::NewButton() const { return FNew; }
QAbstractButton* TFrameHistoryStrip::OptionsButton() const { return FOptions; }

void TFrameHistoryStrip::ApplyEnabled() {
    for (QAbstractButton* b : std::as_const(FChipButtons)) b->setEnabled(!FLocked);
    FNew->setEnabled(!FLocked);
}

void TFrameHistoryStrip::PlaceNewButton() {
    const int spacing = FChipLayout->spacing();
    const int chipsWidth = Count() * (kChipWidth + spacing);
    // The width the chips row has with the new button inside it (at the
    // edge, the button's slot is taken from the scroll area).
    const int available = FScroll->width() + (FAtEdge ? kHistoryButtonSize + layout()->spacing() : 0);
    const bool overflow = chipsWidth + kHistoryButtonSize > available;
    if (overflow != FAtEdge) {
        FAtEdge = overflow;
        if (FAtEdge) {
            FChipLayout->removeWidget(FNew);
            FNew->setParent(this);
            FEdgeLayout->addWidget(FNew, 0, Qt::AlignTop);
        } else {
            FEdgeLayout->removeWidget(FNew);
            FNew->setParent(FChips);
            FChipLayout->addWidget(FNew);
        }
        FNew->show();
    }
    FChips->resize(chipsWidth + (FAtEdge ? 0 : kHistoryButtonSize + spacing), kHistoryStripHeight - 8);
}

void TFrameHistoryStrip::resizeEvent(QResizeEvent* aEvent) {
    QWidget::resizeEvent(aEvent);
    PlaceNewButton();
}

void TFrameHistoryStrip::showEvent(QShowEvent* aEvent) {
    QWidget::showEvent(aEvent);
    PlaceNewButton();
    // The current chip may have been set while hidden.
    if (QAbstractButton* current = Chip(Current())) FScroll->ensureWidgetVisible(current, 0, 0);
}
