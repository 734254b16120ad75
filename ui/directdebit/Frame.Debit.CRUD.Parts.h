/*
 * Builds the wizard's widgets ready to place, with object name, colours, sizes and margins already
 * set, so the step pages only arrange and connect them. The functions keep no state of their own;
 * what they create belongs to the Qt parent passed in. Some of them depend on each other: a menu
 * item needs the layout that the menu function installs, and a layer's box needs the grid that the
 * layer function installs. Menus and layers are plain child frames that start hidden, so the
 * caller has to position, show and raise them.
 */
#pragma once
// The wizard's small widgets: buttons in the program's colours, labels,
// date edits, menu items and the summary box of a step.

#include "Ui.Style.h"
#include "Frame.DateBox.h"
#include "Ui.Widgets.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QGridLayout>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>

namespace DebitWizardParts {

// A state's picture in a list: a dot of its colour.
inline QImage WzDot(const QColor& aColor, qreal aInset = 2) {
    QImage dot(16, 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the corners around the dot would show noise without
    // this fill.
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(aColor);
    painter.setPen(Qt::NoPen);
    // With the default inset of 2 the circle runs from 2 to 14, 12 pixels across; an inset of 4
    // leaves 8.
    painter.drawEllipse(QRectF(aInset, aInset, 16 - 2 * aInset, 16 - 2 * aInset));
    // The painter has to let go of the image before it is returned.
    painter.end();
    return dot;
}

// Selects the three colours in WzButton. Link also lowers the minimum width from 120 to 40, since
// it has no visible box to fill.
enum class TWzLook { Active, Inactive, Menu, Link };

inline TColorButton* WzButton(QWidget* aParent, const char* aName, const QString& aText, TWzLook aLook = TWzLook::Active) {
    auto* b = new TColorButton(aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setText(aText);
    b->setMinimumHeight(36);
    b->setMinimumWidth(aLook == TWzLook::Link ? 40 : 120);
    switch (aLook) {
    case TWzLook::Active:
        b->SetColors(TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x23, 0x2B, 0x31)),
                     TAppStyle::SettingColor("ButtonActiveStrokeColor", QColor(0x23, 0x2B, 0x31)),
                     TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
        break;
    case TWzLook::Inactive:
        b->SetColors(TAppStyle::SettingColor("ButtonInactiveFillColor", QColor(0xE4, 0xE6, 0xEA)),
                     TAppStyle::SettingColor("ButtonInactiveStrokeColor", QColor(0xD3, 0xD4, 0xD9)),
                     TAppStyle::SettingColor("ButtonTextInactiveColor", QColor(0x23, 0x2B, 0x31)));
        break;
    case TWzLook::Menu:
        b->SetColors(TAppStyle::SettingColor("MenuIconColor", QColor(0xE4, 0xE6, 0xEA)),
                     TAppStyle::SettingColor("MenuIconColor", QColor(0xE4, 0xE6, 0xEA)),
                     TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31)));
        break;
    case TWzLook::Link:
        b->SetColors(Qt::transparent, Qt::transparent, TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC7, 0x00, 0x39)));
        break;
    }
    return b;
}

// A menu item: text in its own colour on the menu's white.
inline TColorButton* WzMenuItem(QWidget* aMenu, const char* aName, const QString& aText, const QColor& aColor) {
    auto* b = new TColorButton(aMenu);
    b->setObjectName(QString::fromLatin1(aName));
    b->setText(aText);
    b->setMinimumHeight(34);
    b->setMinimumWidth(180);
    b->SetColors(Qt::white, Qt::white, aColor);
    // The menu must already have a layout, as one from WzMenu does; a bare widget would give a
    // null pointer here.
    aMenu->layout()->addWidget(b);
    return b;
}

inline QFrame* WzMenu(QWidget* aParent, const char* aName) {
    auto* m = new QFrame(aParent);
    m->setObjectName(QString::fromLatin1(aName));
    m->setFrameShape(QFrame::StyledPanel);
    // A child widget normally lets its parent show through. Without this the white set in the
    // palette below would not be painted and the menu would be unreadable over a page.
    m->setAutoFillBackground(true);
    QPalette p = m->palette();
    p.setColor(QPalette::Window, Qt::white);
    m->setPalette(p);
    auto* l = new QVBoxLayout(m);
    l->setContentsMargins(4, 4, 4, 4);
    l->setSpacing(2);
    m->hide();
    return m;
}

// A null aName leaves the label unnamed, and aSize 0 keeps the inherited font size. A positive
// aSize is in pixels, not points.
inline QLabel* WzLabel(QWidget* aParent, const char* aName, const QString& aText, bool aBold = false, int aSize = 0) {
    auto* l = new QLabel(aText, aParent);
    if (aName) l->setObjectName(QString::fromLatin1(aName));
    QFont f = l->font();
    if (aBold) f.setBold(true);
    if (aSize > 0) f.setPixelSize(aSize);
    l->setFont(f);
    return l;
}

// Help texts and notes: markup made here, shown as rich text.
inline QLabel* WzHtml(QWidget* aParent, const char* aName, const QString& aHtml) {
    QLabel* l = WzLabel(aParent, aName, aHtml);
    // Set explicitly because QLabel otherwise guesses from the text whether it is markup. Text
    // from data would have to be escaped before it comes here.
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    return l;
}

inline QDateEdit* WzDateEdit(QWidget* aParent, const char* aName) {
    auto* d = new TDateEdit(aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumHeight(32);
    return d;
}

// A layer that dims its host, hidden until shown.
inline QFrame* WzLayer(QWidget* aHost, const char* aName) {
    auto* layer = new QFrame(aHost);
    layer->setObjectName(QString::fromLatin1(aName));
    layer->setAutoFillBackground(true);
    QPalette p = layer->palette();
    // An alpha of 90 out of 255 is about 35 per cent black, so the page stays visible below the
    // layer.
    p.setColor(QPalette::Window, QColor(0, 0, 0, 90));
    layer->setPalette(p);
    // Constructing the layout with the layer as parent installs it, so no pointer needs keeping.
    // WzLayerBox relies on it being a grid.
    new QGridLayout(layer);
    layer->hide();
    return layer;
}

// The box in the middle of a layer, in the form's background.
inline QFrame* WzLayerBox(QFrame* aLayer, const QSize& aSize) {
    auto* box = new QFrame(aLayer);
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    box->setPalette(p);
    box->setFrameShape(QFrame::StyledPanel);
    box->setFixedSize(aSize);
    // The cast is unchecked: the layer must come from WzLayer or hold a grid layout of its own.
    static_cast<QGridLayout*>(aLayer->layout())->addWidget(box, 0, 0, Qt::AlignCenter);
    return box;
}

// The turning indicator of a wait box, in a holder of its own (it centres
// itself on its parent).
inline TBusyIndicator* WzBusy(QWidget* aBox, QBoxLayout* aLayout, const char* aName) {
    auto* holder = new QWidget(aBox);
    holder->setFixedSize(40, 40);
    auto* busy = new TBusyIndicator(holder);
    busy->setObjectName(QString::fromLatin1(aName));
    aLayout->addWidget(holder, 0, Qt::AlignHCenter);
    return busy;
}

// "Resumo" with its texts, at the foot of a step.
inline QFrame* WzSummary(QWidget* aParent, const QList<QLabel*>& aLabels) {
    // Takes over the labels: they may have been created on the page, but from here on they belong
    // to the box and go with it. The caller keeps its pointers to change the texts.
    auto* box = new QFrame(aParent);
    box->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(10, 6, 10, 6);
    l->addWidget(WzLabel(box, nullptr, QStringLiteral("Resumo"), true));
    for (QLabel* label : aLabels) {
        label->setParent(box);
        l->addWidget(label);
    }
    return box;
}

}  // namespace DebitWizardParts
