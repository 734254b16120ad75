#pragma once
// A level chip of the assessment screens: a round dot filled with the
// level's colour ("$AARRGGBB") and the level's text beside it.

#include <QColor>
#include <QWidget>

class QLabel;

class TLevelDot : public QWidget {
    Q_OBJECT
public:
    explicit TLevelDot(QWidget* aParent = nullptr, int aSize = 16);
    void SetFill(const QColor& aColor);
    QColor Fill() const { return FFill; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor FFill;
};

class TLevelChip : public QWidget {
    Q_OBJECT
public:
    // aName names the parts: rc<aName> (the dot) and lbl<aName>ription-like
    // labels are the caller's choice: aDotName and aLabelName.
    TLevelChip(QWidget* aParent, const QString& aDotName, const QString& aLabelName);
    // An empty or unreadable colour leaves the dot transparent.
    void SetLevel(const QString& aText, const QString& aColor);
    QString Text() const;
    QColor Fill() const;
    TLevelDot* Dot() const { return FDot; }
    QLabel* Label() const { return FLabel; }

private:
    TLevelDot* FDot;
    QLabel* FLabel;
};
