#pragma once
// The club's nutrition models ("Modelos"): standard meal plans, standard
// recommendations and meal types, one tab each with its grid, count and
// new-record button; a name filter per tab and the nutritionist filter of
// the first two in the drawer; the "ID" link and the new buttons hand a
// record to the host, which opens its editor; one ticked record is deleted
// after a question.

#include "Frame.h"
#include "iView.Refresh.h"

#include "Frame.RecordPicker.h"
#include "NutritionTips.Rows.h"
#include "ViewModel.NutritionModel.Search.h"

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TDataGrid;
class TFilterDrawer;
namespace NutritionTips {
class TSearchSink;
}

class TFrameNutritionModelSearch : public TfrFrame, public iDestroyFrame {
    Q_OBJECT
public:
    static inline const QString OneRowOnly = QStringLiteral("Para remover deverá selecionar apenas um registo.");
    static inline const QString Deleted = QStringLiteral("O registo foi eliminado.");

    TFrameNutritionModelSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, std::function<void(TDBObject*)> aFrameShortcut);
    ~TFrameNutritionModelSearch() override;

    // Reloads when aTabIndex is the active tab (0 plans, 1 recommendations, 2 meal types).
    void RefreshFrame(int aTabIndex);
    void LoadData();
    TNutritionModelTab ActiveTab() const;
    TViewModelNutritionModelSearch* ViewModel() const { return FVM; }
    TDataGrid* Grid(TNutritionModelTab aTab) const { return FGrids[size_t(aTab)]; }
    QLabel* CountLabel(TNutritionModelTab aTab) const { return FCounts[size_t(aTab)]; }
    QLineEdit* NameBox(TNutritionModelTab aTab) const { return FNames[size_t(aTab)]; }
    QPushButton* NewButton(TNutritionModelTab aTab) const { return FNewButtons[size_t(aTab)]; }
    // iDestroyFrame: the list never asks to be closed.
    void DestroyFrame(QWidget*) override {}

    QTabWidget* tcMaster = nullptr;
    QPushButton* btnEdit = nullptr;
    QMenu* pppMoreMenu = nullptr;
    QAction* lbiDelete = nullptr;
    QPushButton* btnFilterMaster = nullptr;
    TFilterDrawer* mtvFilter = nullptr;
    QLabel* lblNutrio = nullptr;
    RecordPicker::TPicker frmSmallSearchNutrio;
    QWidget* rcBackground = nullptr;

signals:
    void LoadFinished();

private:
    QWidget* MakePage(TNutritionModelTab aTab, const QString& aNewText);
    void Load(TNutritionModelTab aTab, int aSelectRow, std::function<void()> aAfter);
    void CountSelected();
    void OpenFilter();
    void ShowOptions();
    void AskDelete();
    void DeleteOption();
    void NutrioPicked(TDBObject* aObject);
    TViewModelNutritionModelSearch* FVM;
    iDestroyFrame* FDestroyFrame;
    std::function<void(TDBObject*)> FFrameShortcut;
    std::array<TDataGrid*, 3> FGrids{};
    std::array<QLabel*, 3> FCounts{};
    std::array<QLineEdit*, 3> FNames{};
    std::array<QPushButton*, 3> FNewButtons{};
    std::array<NutritionTips::THeaderTick, 3> FTicks;
    std::unique_ptr<NutritionTips::TSearchSink> FNutrioSink;
};
