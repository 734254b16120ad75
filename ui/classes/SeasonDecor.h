/*
 * Presents a season as Qt properties that can be read and written by name, over a record that
 * lives elsewhere.
 */
#pragma once
// The season editor's wrapper: designation and the two dates.

#include "Decor.h"

#include <QDateTime>
#include <QString>

class TSeason;

class TSeasonDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QDateTime SeasonStart READ SeasonStart WRITE SetSeasonStart)
    Q_PROPERTY(QDateTime SeasonEnd READ SeasonEnd WRITE SetSeasonEnd)
public:
    TSeasonDecor(TSeason* aSeason, iObserver* aiObserver);
    ~TSeasonDecor() override;
    QString Description() const;
    void SetDescription(const QString& aValue);
    QDateTime SeasonStart() const;
    void SetSeasonStart(const QDateTime& aValue);
    QDateTime SeasonEnd() const;
    void SetSeasonEnd(const QDateTime& aValue);

private:
    // Not deleted here, so the season has to outlive the wrapper.
    TSeason* FSeason;
    // Kept because the destructor removes the same observer the constructor registered.
    iObserver* FiObserver;
};
