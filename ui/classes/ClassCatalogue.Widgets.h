#pragma once
// The parts the class catalogue's editors are laid out with: captions in
// the form's font colour, edits of a column's length, and an overlay layer
// (a question or a picker over the editor).

#include "Ui.Style.h"

#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace ClassCatalogue {

inline QLabel* Caption(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    TAppStyle::SetTextColor(l, TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33)));
    return l;
}

inline QLineEdit* Edit(const QString& aName, int aMaxLength, QWidget* aParent, const QString& aPrompt = QString()) {
    auto* e = new QLineEdit(aParent);
    e->setObjectName(aName);
    e->setMaxLength(aMaxLength);
    e->setMaximumWidth(520);
    e->setMinimumHeight(32);
    if (!aPrompt.isEmpty()) e->setPlaceholderText(aPrompt);
    return e;
}

// A layer over the whole editor, hidden until shown; its box is centred.
class TCatalogueLayer : public QWidget {
public:
    TCatalogueLayer(QWidget* aParent, const QString& aName, const QSize& aBox) : QWidget(aParent), FBoxSize(aBox) {
        setObjectName(aName);
        setAttribute(Qt::WA_StyledBackground, true);
        setStyleSheet(QStringLiteral("#%1 { background: rgba(0, 0, 0, 90); }").arg(aName));
        Box = new QFrame(this);
        Box->setObjectName(aName + QStringLiteral("Box"));
        Box->setAutoFillBackground(true);
        QPalette pal = Box->palette();
        pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
        Box->setPalette(pal);
        Box->setFrameShape(QFrame::StyledPanel);
        hide();
        if (aParent) aParent->installEventFilter(this);
    }
    void ShowLayer() {
        Place();
        show();
        raise();
    }
    void HideLayer() {
        hide();
        lower();
    }
    QFrame* Box = nullptr;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
        if (aWatched == parent() && aEvent->type() == QEvent::Resize) Place();
        return QWidget::eventFilter(aWatched, aEvent);
    }

private:
    void Place() {
        if (!parentWidget()) return;
        setGeometry(parentWidget()->rect());
        const QSize box = FBoxSize.boundedTo(size());
        Box->setGeometry(QRect(QPoint((width() - box.width()) / 2, (height() - box.height()) / 2), box));
    }
    QSize FBoxSize;
};

}  // namespace ClassCatalogue
