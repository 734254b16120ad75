#pragma once
// The observer wrapper of one club row of a product (TProdClu): the club it
// names. ClubId makes a missing club object (kept in the wrapper's
// collector) and reports Modified; Id and ClubName report nothing.

#include "Decor.h"

#include <QString>

class TProdClu;

class TProdCluDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(qint64 ClubId READ ClubId WRITE SetClubId)
    Q_PROPERTY(QString ClubName READ ClubName WRITE SetClubName)
    Q_PROPERTY(QString Description READ Description)
public:
    TProdCluDecor(TProdClu* aProdClu, iObserver* aiObserver);
    ~TProdCluDecor() override;
    TProdClu* ProdClu() const { return FProdClu; }

    qint64 Id() const;
    void SetId(qint64 aValue);
    // 0 without a club.
    qint64 ClubId() const;
    void SetClubId(qint64 aValue);
    // Empty without a club; written only when a club is linked.
    QString ClubName() const;
    void SetClubName(const QString& aValue);
    // What a list of the rows shows.
    QString Description() const { return ClubName(); }

private:
    TProdClu* FProdClu;
    iObserver* FiObserver;
};
