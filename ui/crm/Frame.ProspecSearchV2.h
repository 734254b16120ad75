#pragma once
// The prospect (lead) list: a paged grid with a filter drawer, "Novo", and
// bulk actions on the checked rows (salesman, status and stage). Clicking an
// id asks the host to open the prospect, a customer code the member it
// became. In small-search mode it is a picker inside another screen.

#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TCrmLookup;
class TDataGrid;
class TEnumForBinding;
class TFilterDrawer;
class TFrameImportProspect;
class TFramePageNavigation;
class TFrameProspecChangeStatusAndStage;
class TViewModelProspecSearchV2;
struct TProspecSearchArgs;

// A layer over a frame: the frame dimmed, a panel of a fixed size (or a
// share of the height) in its middle.
class TProspecOverlay : public QWidget {
    Q_OBJECT
public:
    TProspecOverlay(QWidget* aHost, int aWidth, int aHeight, double aHeightShare = 0);
    QWidget* Panel() const { return FPanel; }
    void ShowOnTop();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void paintEvent(QPaintEvent*) override;

private:
    void Place();
    QWidget* FPanel;
    int FWidth;
    int FHeight;
    double FHeightShare;
};

class TFrameProspecSearchV2 : public TfrFrame {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject* aObject)>;
    using TShowFrame = std::function<void(const QString& aMessage)>;
    using TParentUIUpdate = std::function<void()>;

    TFrameProspecSearchV2(QWidget* aOwner, TFrameShortcut aFrameShortcut, TShowFrame aShowFrame, bool aConfigureForSmallSearch,
                          TParentUIUpdate aParentUIUpdate, bool aShowImportButton);
    ~TFrameProspecSearchV2() override;

    // Shows the text and column (none: "Nome"), page 1, and loads.
    void RefreshFrame(const QString& aProspecFilter, const TEnumForBinding* aSearchColumnForProspec);
    void LoadData();
    // The arguments the controls give now.
    TProspecSearchArgs SearchArgs() const;

    TViewModelProspecSearchV2* ViewModel() const { return FVMProspecSearch; }
    TFrameProspecChangeStatusAndStage* StatusPanel() const { return ffrmProspecChangeStatusAndStage; }
    TFrameImportProspect* ImportWizard() const { return ffrmImportProspect; }

    // Controls, for hosts and tests.
    QLabel* lblTitle = nullptr;
    QPushButton* btnImportFile = nullptr;
    QPushButton* btnSelected = nullptr;
    QPushButton* btnFilter = nullptr;
    TDataGrid* grdData = nullptr;
    TFramePageNavigation* frmPageNavigation = nullptr;
    QPushButton* btnNew = nullptr;
    TFilterDrawer* mvFilter = nullptr;
    TCrmLookup* ffrmSmallSearchClub = nullptr;
    QRadioButton* rbWin = nullptr;
    QRadioButton* rbLost = nullptr;
    QRadioButton* rbOpen = nullptr;
    QComboBox* ffrmSmallSearchStage = nullptr;
    TCrmLookup* ffrmSmallSearchSaleMan = nullptr;
    TCrmLookup* ffrmSmallSearchStatusR = nullptr;
    QLineEdit* edtFilter = nullptr;
    QList<QRadioButton*> rbColumns;  // ID, Nome, Telefone, Email
    QComboBox* cbxProspectDate = nullptr;
    QWidget* lytDates = nullptr;
    QDateEdit* dteStart = nullptr;
    QDateEdit* dteEnd = nullptr;
    QList<QCheckBox*> cbColumns;  // "Colunas visíveis"
    QList<QRadioButton*> rbSorts;
    QWidget* pppMoreActions = nullptr;
    QPushButton* lbiChangeSaleMan = nullptr;
    QPushButton* lbiChangeStatus = nullptr;
    TProspecOverlay* lytSaleManChange = nullptr;
    TCrmLookup* ffrmSmallSearchSaleManForChange = nullptr;
    QPushButton* btnConfirmSaleMan = nullptr;
    TProspecOverlay* lytStatusChange = nullptr;
    TProspecOverlay* lytImport = nullptr;

    // The actions, as the controls run them.
    void btnApplyClick();
    void btnSelectedClick();
    void lbiChangeSaleManClick();
    void lbiChangeStatusClick();
    void btnConfirmSaleManClick();
    void btnNewClick();
    void btnImportFileClick();
    void GridLinkClicked(int aSourceRow, const QString& aField);
    void ToggleAllSelected();
    void ShowSelectedCount();

private:
    QWidget* BuildFilters();
    void BuildOverlays();
    void ApplyColumnChooser();
    void DateKindChanged();
    void LoadFinished();
    void FollowWonProspects();

    bool FConfigureForSmallSearch;
    bool FFrameIsOpen = false;
    bool FAllSelected = false;
    TViewModelProspecSearchV2* FVMProspecSearch;
    TFrameShortcut FFrameShortcut;
    TShowFrame FShowFrame;
    TParentUIUpdate FParentUIUpdate;
    TFrameImportProspect* ffrmImportProspect = nullptr;
    TFrameProspecChangeStatusAndStage* ffrmProspecChangeStatusAndStage = nullptr;
    QList<int> FSortTypes;
    QList<int> FSortDirections;
};
