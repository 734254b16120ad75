#pragma once
// Small pieces the bookings screens share (the daily classes, their
// participants, the enrolments tab, the PT session detail): headings, menu
// entries and the layers drawn over a screen.

#include "Ui.PopupRule.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ClassBookingsUi {

inline QLabel* Heading(const QString& aText, QWidget* aParent, int aPixels = 18) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setPixelSize(aPixels);
    f.setBold(true);
    l->setFont(f);
    return l;
}

inline QPushButton* MenuEntry(const QString& aText, QWidget* aParent, const char* aName) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setFlat(true);
    b->setStyleSheet(QStringLiteral("QPushButton { background:white; color:#232B31; border:none; text-align:left; padding:6px 12px; }"
                                    "QPushButton:hover { background:#EEF0F3; }"));
    return b;
}

// A framed panel drawn over its parent (hidden until shown), with a title
// bar and a close button (named aCloseName, else "<name>Close"); its body
// takes the content. The screens' filter drawers are such panels.
struct TLayer {
    QFrame* Frame = nullptr;
    QLabel* Title = nullptr;
    QPushButton* Close = nullptr;
    QVBoxLayout* Body = nullptr;
};

inline TLayer MakeLayer(QWidget* aParent, const QString& aTitle, const char* aName, const char* aCloseName = nullptr) {
    TLayer l;
    l.Frame = new QFrame(aParent);
    l.Frame->setObjectName(QString::fromLatin1(aName));
    l.Frame->setFrameShape(QFrame::StyledPanel);
    l.Frame->setAutoFillBackground(true);
    l.Frame->setStyleSheet(QStringLiteral("QFrame#%1 { background:white; border:1px solid #D3D4D9; }").arg(QString::fromLatin1(aName)));
    auto* rows = new QVBoxLayout(l.Frame);
    rows->setContentsMargins(0, 0, 0, 8);
    auto* header = new QWidget(l.Frame);
    header->setAutoFillBackground(true);
    header->setStyleSheet(QStringLiteral("background:#D3D4D9;"));
    auto* top = new QHBoxLayout(header);
    top->setContentsMargins(12, 6, 6, 6);
    l.Title = Heading(aTitle, header, 15);
    top->addWidget(l.Title, 1);
    l.Close = new QPushButton(QStringLiteral("×"), header);
    l.Close->setObjectName(aCloseName ? QString::fromLatin1(aCloseName) : QString::fromLatin1(aName) + QStringLiteral("Close"));
    l.Close->setFlat(true);
    l.Close->setFixedWidth(32);
    l.Close->setStyleSheet(QStringLiteral("QPushButton { background:transparent; color:#232B31; border:none; font-size:18px; padding:0; }"));
    top->addWidget(l.Close);
    rows->addWidget(header);
    l.Body = new QVBoxLayout();
    l.Body->setContentsMargins(12, 8, 12, 0);
    rows->addLayout(l.Body, 1);
    l.Frame->hide();
    QObject::connect(l.Close, &QPushButton::clicked, l.Frame, &QWidget::hide);
    PopupRule::FollowCloseButton(l.Frame, l.Close);
    return l;
}

// Centres a layer of a size over its parent, capped by the parent's size.
inline void CentreLayer(QWidget* aLayer, const QSize& aSize) {
    if (!aLayer || !aLayer->parentWidget()) return;
    const QSize room = aLayer->parentWidget()->size();
    const QSize s(qMin(aSize.width(), room.width()), qMin(aSize.height(), room.height()));
    aLayer->setGeometry((room.width() - s.width()) / 2, (room.height() - s.height()) / 2, s.width(), s.height());
}

inline void ShowLayer(QWidget* aLayer, const QSize& aSize) {
    CentreLayer(aLayer, aSize);
    aLayer->show();
    aLayer->raise();
}

inline void HideLayer(QWidget* aLayer) {
    aLayer->hide();
    aLayer->lower();
}

}  // namespace ClassBookingsUi
