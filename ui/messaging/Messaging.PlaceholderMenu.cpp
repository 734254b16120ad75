#include "Messaging.PlaceholderMenu.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

QList<TPlaceholderItem> TPlaceholderMenu::EntityItems() {
    return {{QStringLiteral("Primeiro nome"), QStringLiteral("{{Entity.FirstName}}")},
            {QStringLiteral("Último nome"), QStringLiteral("{{Entity.LastName}}")}};
}

TPlaceholderMenu::TPlaceholderMenu(QWidget* aParent, const QList<TPlaceholderItem>& aItems) : QMenu(aParent) {
    setObjectName(QStringLiteral("pppPlaceholders"));
    QAction* title = addSection(Title());
    title->setObjectName(QStringLiteral("lblCustomFieldsTitle"));
    AddItems(aItems);
}

void TPlaceholderMenu::AddItems(const QList<TPlaceholderItem>& aItems) {
    for (const TPlaceholderItem& item : aItems) {
        QAction* a = addAction(item.Caption);
        const QString key = item.Key;
        connect(a, &QAction::triggered, this, [this, key] { Insert(key); });
    }
}

void TPlaceholderMenu::SetTarget(QPlainTextEdit* aEditor) {
    FPlain = aEditor;
    FRich = nullptr;
    FLine = nullptr;
}

void TPlaceholderMenu::SetTarget(QTextEdit* aEditor) {
    FPlain = nullptr;
    FRich = aEditor;
    FLine = nullptr;
}

void TPlaceholderMenu::SetTarget(QLineEdit* aEditor) {
    FPlain = nullptr;
    FRich = nullptr;
    FLine = aEditor;
}

void TPlaceholderMenu::OpenLeftOf(QWidget* aAnchor) {
    if (!aAnchor) return;
    const QSize size = sizeHint();
    popup(aAnchor->mapToGlobal(QPoint(-size.width(), 0)));
}

QAction* TPlaceholderMenu::ItemAction(const QString& aCaption) const {
    for (QAction* a : actions())
        if (!a->isSeparator() && a->text() == aCaption) return a;
    return nullptr;
}

void TPlaceholderMenu::InsertAtCaret(QPlainTextEdit* aEditor, const QString& aKey) {
    QTextCursor c = aEditor->textCursor();
    c.insertText(aKey);  // one step of the document's undo stack
    aEditor->setTextCursor(c);
}

void TPlaceholderMenu::InsertAtCaret(QTextEdit* aEditor, const QString& aKey) {
    QTextCursor c = aEditor->textCursor();
    c.insertText(aKey);
    aEditor->setTextCursor(c);
}

void TPlaceholderMenu::Insert(const QString& aKey) {
    if (FPlain) {
        InsertAtCaret(FPlain, aKey);
        FPlain->setFocus();
    } else if (FRich) {
        InsertAtCaret(FRich, aKey);
        FRich->setFocus();
    } else if (FLine) {
        FLine->insert(aKey);  // QLineEdit keeps its own undo step
        FLine->setFocus();
    } else {
        return;
    }
    emit Inserted(aKey);
}
