#pragma once
// "Detalhe de turma": the members enrolled in the slots of the class groups
// that match the pickers, one row per enrolment, with the slot and the
// member's contacts, age, last booking and entry (red beyond 30 days),
// debt, preferred plan and state. Rows are ticked for the sending panel.

#include "ViewModel.DashboardList.h"

class TSchCEntDetailView;
class TSchCEntSubscribersDetailed;

class TViewModelClassDtDashboardV2 : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString ClassX = QStringLiteral("ClassX");
    static inline const QString Trainer = QStringLiteral("Trainer");
    static inline const QString Season = QStringLiteral("Season");
    static inline const QString Studio = QStringLiteral("Studio");
    static inline const QString DayOfWeekX = QStringLiteral("DayOfWeekX");
    static inline const QString ClassDt = QStringLiteral("ClassDt");

    explicit TViewModelClassDtDashboardV2(QObject* aParent = nullptr);

    // The pickers from a slot of the summary; the active-schedules state it
    // gives. None: nothing changes.
    std::optional<bool> SetFromSlot(const TSchCEntSubscribersDetailed* aSlot);
    // The query of a load: the pickers, the weekday (0: every day) and the
    // active-schedules flag (1 checked, 0 not).
    TQuery GetSubscribers(bool aEnabled) const;
    int GetDayOfWeekEnumBinding() const;
    const TSchCEntDetailView* Row(int aRow) const;
    // A ticked row as a recipient: members only; the e-mail for e-mail
    // marketing, the mobile for the others.
    static std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType);
};
