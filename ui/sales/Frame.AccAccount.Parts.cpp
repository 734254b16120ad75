/*
 * Makes a warning label that starts hidden, then sets its text and visibility together, so that an
 * empty text takes the line off the page.
 */
#include "Frame.AccAccount.Parts.h"

#include "Ui.Style.h"

#include <QLabel>

namespace AccAccountParts {

QLabel* Warning(const QString& aName, QWidget* aParent) {
    auto* l = new QLabel(aParent);
    l->setObjectName(aName);
    TAppStyle::SetTextColor(l, TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC8, 0x07, 0x3E)));
    l->hide();
    return l;
}

void ShowWarning(QLabel* aLabel, const QString& aText) {
    aLabel->setText(aText);
    aLabel->setVisible(!aText.isEmpty());
}

}  // namespace AccAccountParts
