#pragma once
// The observer wrapper of an automatic-notification template in its editor:
// title, message, recipient kind (with its text, the member wording on) and
// the enabled flag; every write marks it modified.

#include "Decor.h"

class TTeNotif;

class TTeNotifDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString NotifyMessage READ NotifyMessage WRITE SetNotifyMessage)
    Q_PROPERTY(int TypeStaffId READ TypeStaffId WRITE SetTypeStaffId)
    Q_PROPERTY(int Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString TypeStaffIdDescription READ TypeStaffIdDescription)
public:
    TTeNotifDecor(TTeNotif* aTeNotif, iObserver* aObserver);
    ~TTeNotifDecor() override;

    QString Title() const;
    void SetTitle(const QString& aValue);
    QString NotifyMessage() const;
    void SetNotifyMessage(const QString& aValue);
    int TypeStaffId() const;
    void SetTypeStaffId(int aValue);
    int Enabled() const;
    void SetEnabled(int aValue);
    QString TypeStaffIdDescription() const;

private:
    TTeNotif* FTeNotif;
    iObserver* FObserver;
};
