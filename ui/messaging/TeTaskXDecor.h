#pragma once
// The observer wrapper of a task template in its editor: the title (a
// template without one reads as empty), the deadline in days (stored in
// hours), the category, the recipient kind and the enabled flag; every write
// marks it modified.

#include "Decor.h"

class TTeTaskX;

class TTeTaskXDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(int DeadLineTimeInDays READ DeadLineTimeInDays WRITE SetDeadLineTimeInDays)
    Q_PROPERTY(int Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int TaskTypeId READ TaskTypeId WRITE SetTaskTypeId)
    Q_PROPERTY(QString TaskTypeIdDescription READ TaskTypeIdDescription)
    Q_PROPERTY(int TypeStaffId READ TypeStaffId WRITE SetTypeStaffId)
    Q_PROPERTY(QString TypeStaffIdDescription READ TypeStaffIdDescription)
public:
    TTeTaskXDecor(TTeTaskX* aTeTaskX, iObserver* aObserver);
    ~TTeTaskXDecor() override;

    // Days shown for the hours kept, and back.
    static int DaysOf(int aHours) { return aHours / 24; }
    static int HoursOf(int aDays) { return aDays * 24; }
    // "Sem staff atribuido", "Comercial", "Nutricionista", "Professor", "Manager".
    static QString TypeStaffText(int aTypeStaff);

    QString Description() const;
    void SetDescription(const QString& aValue);
    int DeadLineTimeInDays() const;
    void SetDeadLineTimeInDays(int aValue);
    int Enabled() const;
    void SetEnabled(int aValue);
    int TaskTypeId() const;
    void SetTaskTypeId(int aValue);
    QString TaskTypeIdDescription() const;
    int TypeStaffId() const;
    void SetTypeStaffId(int aValue);
    QString TypeStaffIdDescription() const;

private:
    TTeTaskX* FTeTaskX;
    iObserver* FObserver;
};
