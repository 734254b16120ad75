#include "NutritionRecord.Overlay.h"

#include "Ui.PopupRule.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TNutritionRecordOverlay::TNutritionRecordOverlay(QWidget* aHost, const QString& aName, const QString& aTitle, int aMargin)
    : QFrame(aHost), FMargin(aMargin) {
    setObjectName(aName);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(16, 10, 16, 12);
    auto* head = new QHBoxLayout();
    FTitle = new QLabel(aTitle, this);
    FTitle->setObjectName(aName + QStringLiteral("Title"));
    QFont f = FTitle->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    FTitle->setFont(f);
    FClose = new QToolButton(this);
    FClose->setObjectName(aName + QStringLiteral("Close"));
    FClose->setText(QStringLiteral("✕"));
    FClose->setAutoRaise(true);
    head->addWidget(FTitle, 1);
    head->addWidget(FClose);
    rows->addLayout(head);
    FBody = new QWidget(this);
    FBodyLayout = new QVBoxLayout(FBody);
    FBodyLayout->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(FBody, 1);
    connect(FClose, &QToolButton::clicked, this, [this] {
        hide();
        emit Closed();
    });
    if (aHost) aHost->installEventFilter(this);
    hide();
    PopupRule::FollowCloseButton(this, FClose);
}

void TNutritionRecordOverlay::ShowInFront() {
    Place();
    show();
    raise();
}

void TNutritionRecordOverlay::SetTitle(const QString& aTitle) { FTitle->setText(aTitle); }

QString TNutritionRecordOverlay::Title() const { return FTitle->text(); }

void TNutritionRecordOverlay::SetClosable(bool aValue) { FClose->setVisible(aValue); }

void TNutritionRecordOverlay::SetHeaderShown(bool aValue) {
    FTitle->setVisible(aValue);
    FClose->setVisible(aValue);
}

bool TNutritionRecordOverlay::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == parentWidget() && aEvent->type() == QEvent::Resize && !isHidden()) Place();
    return QFrame::eventFilter(aWatched, aEvent);
}

void TNutritionRecordOverlay::Place() {
    if (QWidget* host = parentWidget())
        setGeometry(host->rect().adjusted(FMargin, FMargin, -FMargin, -FMargin));
}
