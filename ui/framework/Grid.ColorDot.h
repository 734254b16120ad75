#pragma once
// A round dot of a colour as a picture the grid's markup can name
// (<img src="name">), drawn once per name.

#include <QColor>
#include <QString>

// Returns aName, the picture's name.
QString GridColorDot(const QColor& aColor, const QString& aName);
// A 14-pixel round mark without outline, as the lists' state cells show
// it; drawn once per name. Returns aName.
QString GridStateMark(const QColor& aColor, const QString& aName);
