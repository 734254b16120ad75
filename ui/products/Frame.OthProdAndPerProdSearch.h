#pragma once
// The products and services list ("Pesquisa de Produtos") or the plans list
// ("Pesquisa de Planos"): pages of 1,000 with the filter drawer (club, text,
// sort, "Incluir inativos", for plans the visible columns), the code links
// and "Novo" that open the editor, and for plans the change of the ticked
// plans' payment tolerance. In small-search mode (products) it is the
// product picker of the purchase editor: an inline filter, no drawer.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QList>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TClubPicker;
class TDataGrid;
class TFilterDrawer;
class TFramePageNavigation;
class TOverlayPopup;
class TViewModelOthProdAndPerProdSearch;

class TFrameOthProdAndPerProdSearch : public TfrFrame {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    using TShowFrame = std::function<void(const QString&)>;
    static inline const QString FilterPrompt = QStringLiteral("código, designação, subfamília");

    TFrameOthProdAndPerProdSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const QString& aTableName, TFrameShortcut aFrameShortcut,
                                  TShowFrame aShowFrame, bool aConfigureForSmallSearch);
    ~TFrameOthProdAndPerProdSearch() override;

    TViewModelOthProdAndPerProdSearch* ViewModel() const { return FVM; }
    // Writes the text into the filters, goes to page 1 and loads.
    void RefreshFrame(const QString& aFilterText);
    void AutoHideDialog() override;
    bool IsPickerOpen() const { return FPickerOpen; }
    void SetPickerOpen(bool aOpen) { FPickerOpen = aOpen; }

    QLabel* lblTitle = nullptr;
    QPushButton* btnSelected = nullptr;
    QPushButton* btnFilter = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnNew = nullptr;
    QLineEdit* edSmallFilter = nullptr;
    TDataGrid* grdProducts = nullptr;
    TFramePageNavigation* frmPageNavigation = nullptr;
    TFilterDrawer* mvFilter = nullptr;
    TClubPicker* frmSmallSearchClub = nullptr;
    QLineEdit* edFilter = nullptr;
    QRadioButton* rbSortCode = nullptr;
    QRadioButton* rbSortDescription = nullptr;
    QRadioButton* rbSortProdGrp = nullptr;
    QRadioButton* rbSortProdGT = nullptr;
    QCheckBox* chkIncludeInactive = nullptr;
    QLabel* lblColumns = nullptr;
    QWidget* lstColumns = nullptr;
    QList<QCheckBox*> chkColumns;
    QWidget* pppMenu = nullptr;
    QPushButton* lbiTolerance = nullptr;
    TOverlayPopup* pppTolerance = nullptr;
    QSpinBox* nmbTolerance = nullptr;
    QPushButton* btnToleranceConfirm = nullptr;

private:
    QWidget* BuildFilters(QWidget* aParent);
    void BuildColumnChooser(QWidget* aParent);
    void BuildTolerance();
    void LoadData();
    void Loaded(const QString& aError);
    void ShowSelectedCount();
    void LinkClicked(int aRow, const QString& aField);
    void ConfirmTolerance();
    void Export();

    TViewModelOthProdAndPerProdSearch* FVM;
    iDestroyFrame* FDestroyFrame;
    TFrameShortcut FFrameShortcut;
    TShowFrame FShowFrame;
    bool FSmallSearch;
    bool FLoading = true;
    bool FPickerOpen = false;
    QButtonGroup* FSort = nullptr;
};
