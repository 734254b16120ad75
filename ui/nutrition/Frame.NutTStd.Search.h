#pragma once
// The picker of standard recommendations, shown by its opener in a panel:
// a grid with the "NRC" links, the count, and a drawer that filters by
// nutritionist and title. A link hands the listed recommendation to the
// single-choice callback. In multiple mode the tick column and "Selecionar"
// show, and "Selecionar" hands copies of the ticked rows to the list
// callback; in single mode neither shows.

#include "Frame.h"
#include "iView.Refresh.h"

#include "Frame.RecordPicker.h"
#include "NutritionTips.Rows.h"

#include <QList>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TDBObject;
class TDataGrid;
class TFilterDrawer;
class TViewModelNutTStdSearch;
namespace NutritionTips {
class TSearchSink;
}

class TFrameNutTStdSearch : public TfrFrame, public iDestroyFrame {
    Q_OBJECT
public:
    using TShortcut = std::function<void(TDBObject*)>;
    using TShortcutList = std::function<void(const QList<TDBObject*>&)>;

    TFrameNutTStdSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TShortcut aFrameShortcut, TShortcutList aFrameShortcutList);
    ~TFrameNutTStdSearch() override;

    // Loads again with the drawer's filters.
    void RefreshFrame() { LoadData(); }
    void LoadData();
    // Set by the opener before each use.
    void SetMultipleCopy(bool aMultiple);
    bool MultipleCopy() const { return FMultipleCopy; }
    TViewModelNutTStdSearch* ViewModel() const { return FVMNutTStdSearch; }
    // iDestroyFrame: nothing to do.
    void DestroyFrame(QWidget*) override {}

    QLabel* lblTitle = nullptr;
    QPushButton* btnFilterMaster = nullptr;
    QPushButton* btnEdit = nullptr;
    TDataGrid* grdData = nullptr;
    TFilterDrawer* mtvFilter = nullptr;
    QLineEdit* edtDescription = nullptr;
    RecordPicker::TPicker ffrmSmallSearchNutrio;

signals:
    void LoadFinished();

private:
    void NutrioPicked(TDBObject* aObject);
    void CountSelected();
    TViewModelNutTStdSearch* FVMNutTStdSearch;
    iDestroyFrame* FDestroyFrame;
    TShortcut FFrameShortcut;
    TShortcutList FFrameShortcutList;
    bool FMultipleCopy = false;
    std::unique_ptr<NutritionTips::TSearchSink> FNutrioSink;
    NutritionTips::THeaderTick FTick;
};
