#pragma once
// The plain-text labels of the record headers: named, sized in pixels.

#include <QFont>
#include <QLabel>
#include <QLatin1String>

inline QLabel* HeaderLabel(QWidget* aParent, const char* aName, int aPixelSize, bool aBold) {
    auto* l = new QLabel(aParent);
    l->setObjectName(QLatin1String(aName));
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(aPixelSize);
    f.setBold(aBold);
    l->setFont(f);
    return l;
}
