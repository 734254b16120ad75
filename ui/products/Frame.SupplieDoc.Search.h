#pragma once
// "Lista de documentos de fornecedores": the supplier documents of a period
// with their signed totals, filtered in a drawer (club, dates, series, type,
// supplier, user, "Liquidações"); a number opens its document, and "Novo"
// starts a purchase, a supplier credit note, a stock entry or a stock exit.
// Both go to the host's shortcut, which opens the document editor.

#include "Frame.h"

#include <functional>
#include <memory>

class QDateEdit;
class QFrame;
class QLabel;
class QAbstractButton;
class TColorButton;
class TDataGrid;
class TDBObject;
class TFilterDrawer;
class TViewModelSupplieDocSearch;
namespace ListsUi {
class TPicker;
}

class TFrameSupplieDocSearch : public TfrFrame {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    static inline const QString Title = QStringLiteral("Lista de documentos de fornecedores");

    TFrameSupplieDocSearch(QWidget* aParent, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut);
    ~TFrameSupplieDocSearch() override;

    // Runs the search with the filters shown ("Ver resultados", the refresh broadcast).
    void Refresh();

    TViewModelSupplieDocSearch* ViewModel() const { return FVM; }
    TDataGrid* grdData() const { return FGrid; }
    QLabel* lblCount() const { return FCount; }
    TFilterDrawer* mtvFilter() const { return FDrawer; }
    QDateEdit* deBeginDate() const { return FBegin; }
    QDateEdit* deEndDate() const { return FEnd; }
    QAbstractButton* swPaySett() const { return FPaySett; }
    TColorButton* btnNew() const { return FNew; }
    QFrame* lytNewMenu() const { return FNewMenu; }
    ListsUi::TPicker* Picker(int aFilter) const { return FPickers[aFilter].get(); }

private:
    void Build();
    void OpenDocument(int aRow, const QString& aField);
    void ToggleNewMenu();

    TViewModelSupplieDocSearch* FVM;
    iDestroyFrame* FDestroyFrame;
    TFrameShortcut FFrameShortcut;
    bool FIsLoading = true;
    TColorButton* FFilterButton = nullptr;
    TColorButton* FNew = nullptr;
    QFrame* FNewMenu = nullptr;
    QLabel* FCount = nullptr;
    TDataGrid* FGrid = nullptr;
    TFilterDrawer* FDrawer = nullptr;
    QDateEdit* FBegin = nullptr;
    QDateEdit* FEnd = nullptr;
    QAbstractButton* FPaySett = nullptr;
    std::unique_ptr<ListsUi::TPicker> FPickers[5];
};
