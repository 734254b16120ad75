#pragma once
// The shell's icons: its own drawings (":/vantor/shell/icons/<name>.svg")
// and the framework's (":/vantor/icons/<name>.svg"), drawn in one colour.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class TShellIcons {
public:
    TShellIcons() = delete;
    // The resource path of a named icon; empty when neither set has it.
    static QString Path(const QString& aName);
    // Tinted when aTint is valid; a null pixmap for an unknown name.
    static QPixmap Pixmap(const QString& aName, const QSize& aSize, const QColor& aTint = QColor(), qreal aRatio = 1.0);
    static QIcon Icon(const QString& aName, const QColor& aTint = QColor());
};
