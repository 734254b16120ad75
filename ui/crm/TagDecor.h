#pragma once
// The observer wrapper of a tag: name, colour (the initials' colour when
// the tag has none), the access-control switch and the list's check box.

#include "Decor.h"

#include <QColor>

class TTag;

class TTagDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString TagName READ TagName WRITE SetTagName)
    Q_PROPERTY(QColor DisplayColor READ DisplayColor WRITE SetDisplayColor)
    Q_PROPERTY(int ShowOnAccess READ ShowOnAccess WRITE SetShowOnAccess)
    Q_PROPERTY(bool ShowOnAccessChecked READ ShowOnAccessChecked WRITE SetShowOnAccessChecked)
public:
    TTagDecor(TTag* aTag, iObserver* aiObserver);
    ~TTagDecor() override;

    TTag* Tag() const { return FTag; }
    qint64 Id() const;
    QString TagName() const;
    void SetTagName(const QString& aValue);
    QColor DisplayColor() const;
    void SetDisplayColor(const QColor& aValue);
    // The text the tag keeps ("Red", "#FF8E44AD"); empty: none chosen.
    QString DisplayColorText() const;
    void SetDisplayColorText(const QString& aValue);
    int ShowOnAccess() const;
    void SetShowOnAccess(int aValue);
    bool ShowOnAccessChecked() const { return ShowOnAccess() != 0; }
    void SetShowOnAccessChecked(bool aValue) { SetShowOnAccess(aValue ? 1 : 0); }
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue) { FIsSelected = aValue; }

private:
    iObserver* FiObserver;
    TTag* FTag;
    bool FIsSelected = false;
};
