#pragma once
// The class-group editor's wrapper: designation and abbreviation, both
// nullable; a null reads as empty and an empty text is stored as a value.

#include "Decor.h"

#include <QString>

class TClassDt;

class TClassDtDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString ShortDesc READ ShortDesc WRITE SetShortDesc)
public:
    TClassDtDecor(TClassDt* aClassDt, iObserver* aiObserver);
    ~TClassDtDecor() override;
    QString Description() const;
    void SetDescription(const QString& aValue);
    QString ShortDesc() const;
    void SetShortDesc(const QString& aValue);

private:
    TClassDt* FClassDt;
    iObserver* FiObserver;
};
