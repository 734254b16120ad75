#pragma once
// The weekly timetable screen: this week's planner (Monday to Sunday, a
// 24-hour time line) with one item per schedule under the filters, a mark
// on those with exceptions to come, the time unit and zoom, the filter
// drawer, and the schedule editor as a layer over the planner (a double
// click opens an item, or starts a new schedule on the cells chosen).

#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class TDBObject;
class TFilterDrawer;
class TFrameSchClasCRUDV2;
class TPlannerView;
class TSchClasPicker;
class TViewModelSchClasSearchV2;

class TFrameSchClaSearchV2 : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    TFrameSchClaSearchV2(QWidget* aOwner, std::function<void(TDBObject*)> aFrameShortcut);
    ~TFrameSchClaSearchV2() override;

    // Reloads with the current filters.
    void RefreshFrame();
    void Update(TStateObj aStateObj) override;
    void AutoHideDialog() override;

    TViewModelSchClasSearchV2* ViewModel() const { return FVM; }
    TPlannerView* plnSchClas() const { return FPlanner; }
    TFrameSchClasCRUDV2* Editor() const { return FEditor; }
    bool IsEditorShown() const;
    TFilterDrawer* Drawer() const { return FDrawer; }
    QLabel* lblTitle() const { return FTitle; }
    QString LastError() const { return FLastError; }

    // What the user does (tests call them as a click would).
    void btnNewClassClick();
    void PlannerDoubleClick(int aPosition, TDateTime aStart, TDateTime aEnd);
    void OpenItem(qint64 aKey);
    void CloseEditorClick();
    void SetTimeUnit(int aMinutes);
    void ZoomClick();
    void ZoomInClick();
    void ZoomOutClick();
    void ResultsClick();

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    TSchClasPicker* FilterPicker(const QString& aLabel, const QString& aName, const QString& aClassName, const QString& aColumn, int aKind,
                                 const QString& aExtra1, qint64 aExtra1Id, const QString& aExtra2 = QString(), qint64 aExtra2Id = 0);
    void ShowFilterTexts();
    void ShowEditor(bool aShow);
    void EditorClosed(bool aRefresh);
    void OpenNew(TDateTime aStart, TDateTime aEnd);

    TViewModelSchClasSearchV2* FVM;
    std::function<void(TDBObject*)> FFrameShortcut;
    TPlannerView* FPlanner;
    QLabel* FTitle;
    QPushButton* FNew;
    QToolButton* FUnit;
    QWidget* FUnitMenu;
    QWidget* FEditorLayer;
    TFrameSchClasCRUDV2* FEditor;
    TFilterDrawer* FDrawer;
    QCheckBox* FActive;
    QToolButton *FPresential, *FOnline;
    TSchClasPicker *FClub, *FSeason, *FStudio, *FClassX, *FTrainer, *FClassDt, *FClassTp;
    QString FLastError;
};
