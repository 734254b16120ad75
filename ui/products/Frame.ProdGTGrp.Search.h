#pragma once
// The families and sub-families of products, in two tabs ("Famílias",
// "Subfamílias"): a link opens the record's editor, "Nova família" /
// "Nova subfamília" a new one, and the selection button deletes the one
// ticked row after a question.

#include "Frame.h"
#include "Screen.Open.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TDataGrid;
class TFilterDrawer;
class TFrameMyDialog;
class TOverlayPopup;
class TViewModelProdGTGrpSearch;

class TFrameProdGTGprSearch : public TfrFrame {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    TFrameProdGTGprSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut);
    ~TFrameProdGTGprSearch() override;

    TViewModelProdGTGrpSearch* ViewModel() const { return FVMProdGTGrpSearch; }
    // Reloads when aTabIndex is the tab shown.
    void RefreshFrame(int aTabIndex);
    int CurrentTab() const;
    void AutoHideDialog() override;

    QTabWidget* tcProdGTGrp = nullptr;
    QLabel* lblTitle = nullptr;
    QPushButton* btnSelected = nullptr;
    QPushButton* btnFilter = nullptr;
    QPushButton* btnNewProdGT = nullptr;
    QPushButton* btnNewProdGrp = nullptr;
    TDataGrid* grdProdGT = nullptr;
    TDataGrid* grdProdGrp = nullptr;
    QWidget* pppMenu = nullptr;
    QPushButton* lbiDelete = nullptr;
    TFilterDrawer* mvFilter = nullptr;
    QLineEdit* edProdGTFilter = nullptr;
    QLineEdit* edProdGrpFilter = nullptr;
    TOverlayPopup* pppDelete = nullptr;
    TFrameMyDialog* ffrmDelete = nullptr;

private:
    void LoadData(std::function<void()> aAfter = {});
    void ShowLoaded(const QString& aError);
    void ShowSelectedCount();
    void OpenDeleteQuestion();
    void DeleteCurrent();
    TDataGrid* CurrentGrid() const;
    TViewModelProdGTGrpSearch* FVMProdGTGrpSearch;
    iDestroyFrame* FDestroyFrame;
    TFrameShortcut FFrameShortcut;
};
