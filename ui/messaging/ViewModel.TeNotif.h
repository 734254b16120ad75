#pragma once
// The automatic-notification templates' view model: title, message and the
// recipient kind ("Cliente" or a member's staff). The picker offers the first
// four kinds; a template that holds "Manager" shows it.

#include "ViewModel.Templat.List.h"
#include "iView.Refresh.h"

#include <QPair>

class TTeNotif;
class TTeNotifDecor;

class TViewModelTeNotif : public TViewModelTemplat, public iObserver {
    Q_OBJECT
public:
    static inline const QString EditorTitle = QStringLiteral("Modelo Notificação");
    // The title box takes the column's 20 characters (the older editor took 60).
    static constexpr int TitleLength = 20;
    static constexpr int MessageLength = 140;
    // The picker's list ("TTypeStaffWithMember").
    static inline const QString RecipientList = QStringLiteral("TTypeStaffWithMember");

    explicit TViewModelTeNotif(QObject* aParent = nullptr);
    TTeNotif* TeNotif() const;
    TTeNotifDecor* Decor() const { return FDecor; }
    // The recipients offered: ids 0 to 3 with their texts.
    static QList<QPair<int, QString>> RecipientChoices();
    // A recipient chosen: nothing without an open template.
    void SetTypeStaff(int aTypeStaff);

    void Update(TStateObj) override {}

protected:
    TDBObject* MakeNew() override;
    void Prepared() override;

private:
    TTeNotifDecor* FDecor = nullptr;
};
