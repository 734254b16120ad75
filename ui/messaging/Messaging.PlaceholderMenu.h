#pragma once
// The placeholder menu ("Adicionar campos personalizados") of every message
// editor: each host gives its items (a caption and the key it inserts); a
// choice inserts the key at the caret of the host's editor, as one undoable
// step, with the caret behind it.

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

struct TPlaceholderItem {
    QString Caption;
    QString Key;
};

class TPlaceholderMenu : public QMenu {
    Q_OBJECT
public:
    static QString Title() { return QStringLiteral("Adicionar campos personalizados"); }
    // The person's names: "Primeiro nome", "Último nome".
    static QList<TPlaceholderItem> EntityItems();

    TPlaceholderMenu(QWidget* aParent, const QList<TPlaceholderItem>& aItems);
    void AddItems(const QList<TPlaceholderItem>& aItems);
    // The editor the keys go into (one at a time).
    void SetTarget(QPlainTextEdit* aEditor);
    void SetTarget(QTextEdit* aEditor);
    void SetTarget(QLineEdit* aEditor);
    // Opens to the left of the widget, without waiting.
    void OpenLeftOf(QWidget* aAnchor);
    // The action of a caption (tests, keyboard); null when none.
    QAction* ItemAction(const QString& aCaption) const;

    // Inserts at the caret, undoably, the caret moved behind it.
    static void InsertAtCaret(QPlainTextEdit* aEditor, const QString& aKey);
    static void InsertAtCaret(QTextEdit* aEditor, const QString& aKey);

signals:
    void Inserted(const QString& aKey);

private:
    void Insert(const QString& aKey);
    QPointer<QPlainTextEdit> FPlain;
    QPointer<QTextEdit> FRich;
    QPointer<QLineEdit> FLine;
};
