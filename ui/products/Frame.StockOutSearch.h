#pragma once
// "Ruturas de Stock": the products at or below a stock threshold per
// warehouse, filtered in a drawer (club, warehouse, threshold); a code opens
// the product's editor through the host's shortcut; "Exportar" writes the
// list (Excel or CSV).

#include "Frame.h"

#include <functional>
#include <memory>

class QDoubleSpinBox;
class QLabel;
class TColorButton;
class TDataGrid;
class TDBObject;
class TFilterDrawer;
class TViewModelStockOutSearch;
namespace ListsUi {
class TPicker;
}

class TFrameStockOutSearch : public TfrFrame {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    static inline const QString Title = QStringLiteral("Ruturas de Stock");

    TFrameStockOutSearch(QWidget* aParent, TFrameShortcut aFrameShortcut);
    ~TFrameStockOutSearch() override;

    // Runs the search with the filters shown.
    void Refresh();

    TViewModelStockOutSearch* ViewModel() const { return FVM; }
    TDataGrid* grdData() const { return FGrid; }
    QLabel* lblCount() const { return FCount; }
    TFilterDrawer* mtvFilter() const { return FDrawer; }
    QDoubleSpinBox* edStock() const { return FStock; }
    ListsUi::TPicker* ClubPicker() const { return FClub.get(); }
    ListsUi::TPicker* WHousePicker() const { return FWHouse.get(); }
    TColorButton* btnExport() const { return FExport; }

private:
    void Build();

    TViewModelStockOutSearch* FVM;
    TFrameShortcut FFrameShortcut;
    bool FIsLoading = true;
    TColorButton* FFilterButton = nullptr;
    TColorButton* FExport = nullptr;
    QLabel* FCount = nullptr;
    TDataGrid* FGrid = nullptr;
    TFilterDrawer* FDrawer = nullptr;
    QDoubleSpinBox* FStock = nullptr;
    std::unique_ptr<ListsUi::TPicker> FClub, FWHouse;
};
