#pragma once
// "Análise de turmas": the weekly slots of the class groups, one row each,
// with the slot's group, weekday, start, modality, season, studio and
// trainer, its places and the members enrolled. Loads keep the server's
// order; a click on a caption sorts the loaded rows.

#include "ViewModel.DashboardList.h"

class TSchCEntSubscribersDetailed;

class TViewModelClassDtDashboardSummary : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString ClassX = QStringLiteral("ClassX");
    static inline const QString Trainer = QStringLiteral("Trainer");
    static inline const QString Season = QStringLiteral("Season");
    static inline const QString Studio = QStringLiteral("Studio");
    static inline const QString DayOfWeekX = QStringLiteral("DayOfWeekX");
    static inline const QString ClassDt = QStringLiteral("ClassDt");

    explicit TViewModelClassDtDashboardSummary(QObject* aParent = nullptr);

    // The query of a load with the pickers' values and the active-schedules box.
    TQuery GetSchCEntSubscribersNumber(bool aEnabled) const;
    // The trainer filter, whatever the permission (the signed-in trainer).
    void SetTrainer(int aId, const QString& aName);
    // The weekday a load sends (0, "Todos os dias", is every day).
    int GetDayOfWeekEnumBinding() const;
    const TSchCEntSubscribersDetailed* Row(int aRow) const;
};
