#pragma once
// The tag catalogue list ("Pesquisa de etiquetas"): code and coloured name
// of every tag, "Novo", and the deletion of the marked tags.

#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QLabel;
class QPushButton;
class TDataGrid;
class TViewModelTagSearch;

class TFrameTagSearch : public TfrFrame, public iRefreshTagSearch {
    Q_OBJECT
public:
    using TTagCRUDFrameShortcut = std::function<void(TDBObject* aTag)>;
    TFrameTagSearch(QWidget* aOwner, TTagCRUDFrameShortcut aTagCRUDFrameShortcut);

    void LoadData();
    void RefreshTagSearch() override { LoadData(); }
    // Closing: the running load is dropped.
    void CloseFrame();
    TViewModelTagSearch* ViewModel() const { return FVMTagSearch; }

    void btnOptionsClick();
    // "Eliminar": asks, then deletes the marked tags and reloads.
    void lbiDeleteClick();
    void DeleteConfirmed();
    void ShowSelectedCount();

    QLabel* lblTitle = nullptr;
    QPushButton* btnOptions = nullptr;
    QWidget* pppOptions = nullptr;
    QPushButton* lbiDelete = nullptr;
    TDataGrid* grdData = nullptr;
    QPushButton* btnNew = nullptr;

private:
    TViewModelTagSearch* FVMTagSearch;
    TTagCRUDFrameShortcut FTagCRUDFrameShortcut;
};
