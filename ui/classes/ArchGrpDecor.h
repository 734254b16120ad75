#pragma once
// The observer wrapper of a video category: position, name and colour (the
// initials' colour when none is stored), and the list's check box.

#include "Decor.h"

#include <QColor>

class TArchGrp;

class TArchGrpDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int Id READ Id WRITE SetId)
    Q_PROPERTY(QString ArchGrpOrder READ ArchGrpOrderText WRITE SetArchGrpOrderText)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected)
public:
    // The palette the editor offers, and a new category's colour.
    static const QList<QRgb>& Palette();
    static constexpr QRgb NewColor = 0xFF5A7896;

    TArchGrpDecor(TArchGrp* aArchGrp, iObserver* aiObserver);
    ~TArchGrpDecor() override;

    TArchGrp* ArchGrp() const { return FArchGrp; }
    int Id() const;
    void SetId(int aValue);
    int ArchGrpOrder() const;
    void SetArchGrpOrder(int aValue);
    // The position as the edit shows it: digits only (anything else is
    // dropped), up to three; empty for 0.
    QString ArchGrpOrderText() const;
    void SetArchGrpOrderText(const QString& aValue);
    QString Title() const;
    void SetTitle(const QString& aValue);
    QColor Color() const;
    // Stored in its text form, as a name only where it fits the column.
    void SetColor(const QColor& aValue);
    // The stored text ("" when none was chosen).
    QString ColorText() const;
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue) { FIsSelected = aValue; }

private:
    iObserver* FiObserver;
    TArchGrp* FArchGrp;
    bool FIsSelected = false;
};
