#pragma once
// What the list screens of payments and documents share: their buttons,
// labels and date boxes in the program's colours, and a picker (a button
// whose lookup list drops under it) that reports the pick to a function.

#include "DB.Client.Engine.h"
#include "Frame.DateBox.h"
#include "Enum.Translator.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "iView.Refresh.h"

#include <QDateEdit>
#include <QFont>
#include <QLabel>

#include <functional>

namespace ListsUi {

inline TColorButton* ActionButton(QWidget* aParent, const QString& aName, const QString& aText) {
    auto* b = new TColorButton(aParent);
    b->setObjectName(aName);
    b->setText(aText);
    b->setMinimumHeight(36);
    b->setMinimumWidth(110);
    b->SetColors(TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x23, 0x2B, 0x31)),
                 TAppStyle::SettingColor("ButtonActiveStrokeColor", QColor(0x23, 0x2B, 0x31)),
                 TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    return b;
}

// The header buttons ("Filtro", "Exportar"): the menu-icon fill, the side-menu text.
inline TColorButton* MenuButton(QWidget* aParent, const QString& aName, const QString& aText) {
    TColorButton* b = ActionButton(aParent, aName, aText);
    b->SetColors(TAppStyle::SettingColor("MenuIconColor", QColor(0xE4, 0xE6, 0xEA)),
                 TAppStyle::SettingColor("MenuIconColor", QColor(0xE4, 0xE6, 0xEA)),
                 TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31)));
    return b;
}

inline QLabel* Label(QWidget* aParent, const QString& aText, bool aBold = false, int aPixelSize = 0) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setBold(aBold);
    if (aPixelSize > 0) f.setPixelSize(aPixelSize);
    l->setFont(f);
    TAppStyle::SetTextColor(l, TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31)));
    return l;
}

inline QDateEdit* DateBox(QWidget* aParent, const QString& aName) {
    auto* d = new TDateEdit(aParent);
    d->setObjectName(aName);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumHeight(32);
    return d;
}

// A picker: its button, its list and where the pick goes. The list shows
// "Todos" (id -9999999) first and no clear row.
class TPicker : public iSearchObject {
public:
    TPicker(QWidget* aParent, const QString& aName, const QString& aClassName, const QString& aColumn, int aPopupHeight) {
        Button = new TFrameSearchWithButtonAndPopup(aParent, QStringLiteral("MyLightGrayButton"), aPopupHeight, false);
        Button->setObjectName(aName);
        List = new TFrameSmallSearchForPopup(aParent, this, aColumn, false, QString(), false, true, QStringLiteral("Todos"), -9999999);
        List->setObjectName(aName + QStringLiteral("List"));
        List->SetClassName(aClassName);
        List->setProperty("listsColumn", aColumn);
        Button->ffrmObjectSearch = List;
        Button->Init();
    }
    // Opens the list: the rows by description, aSelected preselected.
    void Open(qint64 aSelected, qint64 aSearchIdParam, TSmallSearchType aType = TSmallSearchType::ByDescription) {
        Button->StartSearch();
        List->RefreshFrame(aType, true, aSelected, aSearchIdParam);
    }
    void SetText(const QString& aText) { Button->btnObjctId->setText(aText); }
    QString Text() const { return Button->btnObjctId->text(); }
    void SearchObject(TSearchedObject& aObject) override {
        if (aObject.IsEmpty()) return;
        qint32 id = 0;
        QString text;
        if (aObject.Entry) {
            id = aObject.Entry->Id();
            text = aObject.Entry->Description();
        } else {
            id = qint32(DBObjectId(aObject.Object));
            text = LookupPropertyText(aObject.Object, List->property("listsColumn").toString());
        }
        if (id == -9999999) text = QStringLiteral("Todos");
        if (Picked) Picked(id, text);
        SetText(text);
        Button->EndSearch();
    }
    void CancelSearchObject() override {}

    TFrameSearchWithButtonAndPopup* Button;
    TFrameSmallSearchForPopup* List;
    std::function<void(qint32 aId, const QString& aText)> Picked;
};

}  // namespace ListsUi
