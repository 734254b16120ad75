#include "Members.Layout.h"

#include "Ui.Style.h"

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
    edit->setFixedHeight(EditHeight - 6);
    return edit;
}

void PaintFrame(QWidget* aFrame) {
    const QColor back = TAppStyle::SettingColor(QStringLiteral("FormBackgroundColor"));
    if (back.isValid()) {
        QPalette p = aFrame->palette();
        p.setColor(QPalette::Window, back);
        aFrame->setPalette(p);
        aFrame->setAutoFillBackground(true);
    }
}

}  // namespace MembersLayout
