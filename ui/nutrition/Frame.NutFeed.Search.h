#pragma once
// The tips and recipes of the member app ("Dicas e Receitas"): one tab per
// type with its grid, count and add button; a title filter per tab in the
// drawer; the "ID" link opens the editor through the host; one ticked item
// is deleted after a question; the help tells who sees the items.

#include "Frame.h"
#include "iView.Refresh.h"

#include "DB.SchemaEnum.h"
#include "NutritionTips.Rows.h"

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDBObject;
class TDataGrid;
class TFilterDrawer;
class TViewModelNutFeedSearch;

class TFrameNutFeedSearch : public TfrFrame, public iDestroyFrame {
    Q_OBJECT
public:
    static inline const QString HelpHtml = QStringLiteral(
        "<p>As dicas e receitas ficam automaticamente visíveis na app <b>Vantor GO</b>, no separador Nutrição, para <b>todos "
        "os clientes</b>.</p>");
    static inline const QString OneRowOnly = QStringLiteral("Para remover deverá selecionar apenas um registo.");
    static inline const QString Deleted = QStringLiteral("O registo foi eliminado.");

    TFrameNutFeedSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, std::function<void(TDBObject*)> aFrameShortcut);
    ~TFrameNutFeedSearch() override;

    // Reloads when aTabIndex is the tab shown (0 tips, 1 recipes).
    void RefreshFrame(int aTabIndex);
    // Reloads the tab shown with its own title filter.
    void LoadData();
    TNutFeedType ActiveType() const;
    TViewModelNutFeedSearch* ViewModel() const { return FVMNutFeedSearch; }
    TDataGrid* Grid(TNutFeedType aType) const;
    // iDestroyFrame: the list never asks to be closed.
    void DestroyFrame(QWidget*) override {}

    QWidget* rcBackground = nullptr;
    QTabWidget* tcMaster = nullptr;
    QToolButton* btnInfo = nullptr;
    QPushButton* btnEdit = nullptr;
    QMenu* pppMoreMenu = nullptr;
    QAction* lbiDelete = nullptr;
    QPushButton* btnFilterMaster = nullptr;
    TDataGrid* grdData1 = nullptr;
    TDataGrid* grdData2 = nullptr;
    QLabel* lblCount1 = nullptr;
    QLabel* lblCount2 = nullptr;
    QPushButton* btnNewTip = nullptr;
    QPushButton* btnNewRecipe = nullptr;
    TFilterDrawer* mtvFilter = nullptr;
    QLineEdit* edtTitle1 = nullptr;
    QLineEdit* edtTitle2 = nullptr;

signals:
    // A load (or a deletion with its reload) ended.
    void LoadFinished();

private:
    QWidget* MakePage(TNutFeedType aType, TDataGrid*& aGrid, QLabel*& aCount, QPushButton*& aNew, const QString& aNewText);
    QLabel* CountLabel(TNutFeedType aType) const;
    QLineEdit* TitleBox(TNutFeedType aType) const;
    void Load(TNutFeedType aType, int aSelectRow, std::function<void()> aAfter);
    void CountSelected();
    void OpenFilter();
    void ShowOptions();
    void AskDelete();
    void DeleteOption();
    TViewModelNutFeedSearch* FVMNutFeedSearch;
    iDestroyFrame* FDestroyFrame;
    std::function<void(TDBObject*)> FFrameShortcut;
    NutritionTips::THeaderTick FTipTick;
    NutritionTips::THeaderTick FRecipeTick;
};
