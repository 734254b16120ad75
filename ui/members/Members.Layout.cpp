/*
 * Builds the labels and edits of the member frames in shared sizes and answers two questions for
 * them: which frame shows messages, and whether a focus loss came from the user. The widgets made
 * here are children of aParent, so Qt deletes them with it; placing them in a layout is left to
 * the caller.
 */
#include "Members.Layout.h"

#include "Frame.h"
#include "Ui.Style.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace MembersLayout {

QLabel* Title(const QString& aText, QWidget* aParent) {
    auto* title = new QLabel(aText, aParent);
    QFont f = title->font();
    f.setPixelSize(18);
    f.setBold(true);
    title->setFont(f);
    title->setFixedHeight(TitleHeight);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return title;
}

QLabel* Label(const QString& aText, QWidget* aParent) {
    auto* label = new QLabel(aText, aParent);
    label->setFixedHeight(LabelHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

QLineEdit* Edit(const QString& aName, int aMaxLength, QWidget* aParent) {
    auto* edit = new QLineEdit(aParent);
    edit->setObjectName(aName);
    edit->setMaxLength(aMaxLength);
    return edit;
}

void PaintFrame(QWidget* aFrame) {
    const QColor back = TAppStyle::SettingColor(QStringLiteral("FormBackgroundColor"));
    // Without a valid colour in the settings the frame keeps the palette it has.
    if (back.isValid()) {
        QPalette p = aFrame->palette();
        p.setColor(QPalette::Window, back);
        aFrame->setPalette(p);
        // A child widget does not paint its Window colour unless auto fill is on.
        aFrame->setAutoFillBackground(true);
    }
}

TfrFrame* MessageHost(TfrFrame* aBlock) {
    TfrFrame* host = aBlock;
    // The walk does not stop at the first frame, so the last one found, the outermost, wins. A
    // null block gives null.
    for (QWidget* w = aBlock ? aBlock->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<TfrFrame*>(w)) host = frame;
    return host;
}

bool LeftByUser(const QEvent* aEvent) {
    // The cast below is valid just for focus events, so the type is checked first.
    if (aEvent->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(aEvent)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace MembersLayout
