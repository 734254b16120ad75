#include "Ui.PopupLookupList.h"

#include "Sys.WidgetLogic.h"

TPopupLookupList::TPopupLookupList(QWidget* aParent) : QListWidget(aParent) {
    setFrameShape(QFrame::NoFrame);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* aItem) { emit Picked(aItem->text(), aItem->data(Qt::UserRole)); });
}

void TPopupLookupList::AddChoice(const QString& aText, const QVariant& aId) {
    auto* item = new QListWidgetItem(aText, this);
    item->setData(Qt::UserRole, aId);
}

void TPopupLookupList::FilterItems(const QString& aFoldedText) {
    setCurrentRow(-1);
    clearSelection();
    scrollToTop();
    for (int i = 0; i < count(); ++i) item(i)->setHidden(!MatchesSearch(item(i)->text(), aFoldedText));
}

QStringList TPopupLookupList::ShownTexts() const {
    QStringList out;
    for (int i = 0; i < count(); ++i)
        if (!item(i)->isHidden()) out << item(i)->text();
    return out;
}
