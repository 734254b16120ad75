#pragma once
// What the two class-group lists share on the dashboard list kit: the seven
// pickers (club, modality, trainer, season, studio of the chosen club,
// weekday, class group), the "Horários ativos" box and the binding of the
// picked records. Both view models name their bindings alike.

#include "Frame.DashboardList.h"

class QCheckBox;

class TFrameClassDtListBase : public TDashboardListFrame {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString ClassX = QStringLiteral("ClassX");
    static inline const QString Trainer = QStringLiteral("Trainer");
    static inline const QString Season = QStringLiteral("Season");
    static inline const QString Studio = QStringLiteral("Studio");
    static inline const QString DayOfWeekX = QStringLiteral("DayOfWeekX");
    static inline const QString ClassDt = QStringLiteral("ClassDt");

    QCheckBox* chkEnabled = nullptr;

protected:
    using TDashboardListFrame::TDashboardListFrame;
    enum class TPicker { Club, ClassX, Trainer, Season, Studio, Weekday, ClassDt };
    void AddClassDtPicker(TPicker aPicker);
    // "Horários ativos", checked.
    void AddEnabledBox();
};
