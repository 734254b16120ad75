#include "Frame.AccAccount.Parts.h"

#include "Cash.Shared.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Ui.Style.h"

#include <QLabel>
#include <QLineEdit>

namespace AccAccountParts {

TPicker MakePicker(QWidget* aParent, iSearchObject* aOwner, const QString& aName, const QString& aClassName,
                   const QString& aColumn, int aPopupHeight, bool aEmptyRow) {
    TPicker p;
    p.List = new TFrameSmallSearchForPopup(aParent, aOwner, aColumn, false, QString(), false, aEmptyRow, QString(),
                                           aEmptyRow ? CashDesk::NoneId : 0, true);
    p.List->setObjectName(aName + QStringLiteral("OS"));
    p.List->SetClassName(aClassName);
    p.Button = new TFrameSearchWithButtonAndPopup(aParent, true, true, aPopupHeight, true, false, false);
    p.Button->setObjectName(aName);
    p.Button->ffrmObjectSearch = p.List;
    p.Button->Init();
    p.Button->setMinimumHeight(36);
    p.Button->setMaximumWidth(420);
    return p;
}

QLabel* Caption(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    TAppStyle::SetTextColor(l, TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33)));
    return l;
}

QLineEdit* Edit(const QString& aName, int aMaxLength, QWidget* aParent) {
    auto* e = new QLineEdit(aParent);
    e->setObjectName(aName);
    e->setMaxLength(aMaxLength);
    e->setMinimumHeight(34);
    e->setMaximumWidth(420);
    return e;
}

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

void PaintEditor(QWidget* aFrame) {
    aFrame->setAutoFillBackground(true);
    QPalette pal = aFrame->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    aFrame->setPalette(pal);
}

}  // namespace AccAccountParts
