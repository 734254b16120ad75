#pragma once
// What the list screens of payments and documents share: their buttons,
// labels and date boxes in the program's colours, and a picker (a button
// whose lookup list drops under it) that reports the pick to a function.

#include "DB.Client.Engine.h"
#include "Enum.Translator.h"
#include "Frame.SearchParts.h"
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
    return SearchParts::ActionButton(aParent, aName, aText, 110);
}

// The header buttons ("Filtro", "Exportar"): the menu-icon fill, the side-menu text.
inline TColorButton* MenuButton(QWidget* aParent, const QString& aName, const QString& aText) {
    return SearchParts::MenuButton(aParent, aName, aText, 110);
}

inline QLabel* Label(QWidget* aParent, const QString& aText, bool aBold = false, int aPixelSize = 0) {
    return SearchParts::FormLabel(aParent, aText, aBold, aPixelSize);
}

inline QDateEdit* DateBox(QWidget* aParent, const QString& aName) {
    QDateEdit* d = SearchParts::DateEdit(aParent, aName);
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
