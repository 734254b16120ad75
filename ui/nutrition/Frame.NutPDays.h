#pragma once
// The eight day tabs of a meal plan ("Todos os dias", "Domingo", "2ª Feira"
// ... "Sábado", tagged 0 to 7), each a scrolling list of meal rows. A tab is
// shown while the plan has that day; each carries a close mark, whose click
// is refused while it is the only tab shown and otherwise asked of the
// editor (RemoveDayRequested). The member meal-plan editor and the standard
// meal-plan editor both use it.

#include "Frame.h"

#include <QList>

class QTabWidget;
class QVBoxLayout;
class TFrameNutMeal;
class TNutPlan;
class iObserver;

class TFrameNutPDays final : public TfrFrame {
    Q_OBJECT
public:
    static inline const QString RemoveRefused = QStringLiteral("Não é possível remover\r\nO plano deve ter pelo menos um dia.");

    // aObserver: told of every edit of a meal row (the editor); aPopupHost:
    // the frame over which the rows ask before a removal.
    TFrameNutPDays(QWidget* aOwner, iObserver* aObserver, TfrFrame* aPopupHost);
    ~TFrameNutPDays() override;

    // Empties every panel, then shows each day of the plan with its meal
    // rows (the days' order, the meals' order) and selects the first tab
    // shown. Without a plan only "Todos os dias" shows, empty.
    void Rebuild(TNutPlan* aPlan);
    // Every tab hidden but "Todos os dias".
    void HideAllButAllDays();
    void ShowDayTab(int aDayWkId);
    // Hides a removed day's tab and selects the nearest tab shown at or
    // before it, else the first one after it.
    void HideRemovedDay(int aDayWkId);
    // The day of the selected tab (0-7).
    int CurrentDayWkId() const;
    void SelectDay(int aDayWkId);
    bool IsDayVisible(int aDayWkId) const;
    int VisibleCount() const;
    // The rows of a day's panel, in order (removed rows are gone at once).
    QList<TFrameNutMeal*> Rows(int aDayWkId) const;
    // A tab's close mark, as a click would (for the editors' tests too).
    void CloseMarkClicked(int aDayWkId);

    QTabWidget* tcDetail = nullptr;

signals:
    // The only tab shown cannot go.
    void RemoveRefusedShown();
    // The user asks to remove the day of a tab.
    void RemoveDayRequested(int aDayWkId);

private:
    void ClearPanel(int aDayWkId);
    iObserver* FObserver;
    TfrFrame* FPopupHost;
    QList<QVBoxLayout*> FPanels;
    QList<QList<TFrameNutMeal*>> FRows;
};
