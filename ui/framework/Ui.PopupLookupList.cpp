/*
 * Fills and filters a fixed list of choices, and lets typed letters pick entries in combo boxes
 * that take no text. The list hides rows that do not match rather than removing them, so a later
 * filter can show them again. For combo boxes, one filter on the application sees key presses,
 * finds the combo each is for, and adds the letter to a run kept between presses. That run goes
 * through Find, and the match becomes the combo's entry or the open list's highlight.
 */
#include "Ui.PopupLookupList.h"

#include "Sys.WidgetLogic.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>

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
    // The current row is dropped first, as it may be among those about to be hidden.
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

namespace ListTypeAhead {

// A start outside the list counts as 0, so a caller may pass the last row plus one. With 3 entries
// and a start of 2 the order tried is 2, 0, 1.
int Find(const QStringList& aItems, const QString& aTyped, int aFrom) {
    const QString typed = FoldSearchText(aTyped);
    if (typed.isEmpty() || aItems.isEmpty()) return -1;
    const int n = int(aItems.size());
    const int from = aFrom < 0 || aFrom >= n ? 0 : aFrom;
    for (int k = 0; k < n; ++k) {
        const int i = (from + k) % n;
        if (FoldSearchText(aItems[i]).startsWith(typed)) return i;
    }
    return -1;
}

namespace {

// The list box a key press is for: the combo itself, or the combo whose
// open list has the focus.
QComboBox* ComboOf(QObject* aWatched) {
    if (auto* combo = qobject_cast<QComboBox*>(aWatched)) return combo;
    auto* view = qobject_cast<QAbstractItemView*>(aWatched);
    for (QWidget* w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->view() == view ? combo : nullptr;
    return nullptr;
}

class TTypeAhead : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
        if (aEvent->type() != QEvent::KeyPress) return false;
        QComboBox* combo = ComboOf(aWatched);
        if (!combo || combo->isEditable() || !combo->isEnabled()) return false;
        const auto* key = static_cast<QKeyEvent*>(aEvent);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint() || (FRun.isEmpty() && text.at(0).isSpace())) return false;
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        const bool quick = FCombo == combo && FClock.isValid() && FClock.elapsed() <= QApplication::keyboardInputInterval();
        FCombo = combo;
        FClock.start();
        const bool open = combo->view() && combo->view()->isVisible();
        const int current = open ? combo->view()->currentIndex().row() : combo->currentIndex();
        // The run goes on where it stands; a new one looks past the entry shown.
        int found = quick ? Find(items, FRun + text, qMax(0, current)) : -1;
        if (found >= 0) FRun += text;
        else {
            // Pressing "a" twice quickly where nothing starts with "aa" restarts the run as "a"
            // and moves to the next such entry.
            FRun = text;
            found = Find(items, FRun, current + 1);
        }
        // The key is taken even without a match, so the control's own key search never sees it.
        if (found < 0) return true;
        if (open) {
            combo->view()->setCurrentIndex(combo->model()->index(found, combo->modelColumn(), combo->rootModelIndex()));
        } else if (found != combo->currentIndex()) {
            combo->setCurrentIndex(found);
            // setCurrentIndex does not emit activated, which Qt keeps for a user's choice.
            emit combo->activated(found);
        }
        return true;
    }

private:
    // Becomes null when the combo is destroyed, so a new one at the same address cannot continue
    // its run.
    QPointer<QComboBox> FCombo;
    QElapsedTimer FClock;
    QString FRun;
};

}  // namespace

void Install() {
    static QPointer<TTypeAhead> watch;
    if (!qApp || watch) return;
    watch = new TTypeAhead(qApp);
    qApp->installEventFilter(watch);
}

}  // namespace ListTypeAhead
