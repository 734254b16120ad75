#pragma once
// The one list screen of the small reference tables (see the view model): a
// title with the number of rows, the grid (check boxes, the code link, the
// description and the table's extra columns), "Novo", "Exportar", the count of
// checked rows with its "Remover" menu, and the filter drawer (text filter,
// club, inactive/online check box). It opens nothing itself: the chosen or
// new record goes to the opener's FrameShortcut.

#include "Frame.h"
#include "ViewModel.Generic.SearchV2.h"

#include <QString>

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class TClubPicker;
class TColorButton;
class TDataGrid;
class TFilterDrawer;

class TFrameGenericSearchV2 : public TfrFrame, public iRefreshGenericSearch, public iDestroyFrame, public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject* aObject)>;
    using TFrameSetTitle = std::function<void(const QString& aTitle)>;

    TFrameGenericSearchV2(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const QString& aTableName, TSearchType aSearchType,
                          TFrameShortcut aFrameShortcut, TFrameSetTitle aFrameSetTitle, bool aConfigureForSelection = false,
                          bool aConfigureForSmallSearch = false, bool aLoadOnCreate = true);
    ~TFrameGenericSearchV2() override;

    QString TableName() const { return FTableName; }
    TSearchType SearchType() const { return FSearchType; }
    TViewModelGenericSearchV2* ViewModel() const { return FViewModel; }

    // Reloads when both are the screen's own.
    void RefreshFrame(const QString& aTableName, TSearchType aSearchType);
    void RefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                              TSearchUpdateType aSearchUpdateType) override;
    void DestroyFrame(QWidget* aContainer) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    // The user's steps.
    void LoadData();
    void ApplyFilter(const QString& aText);
    void SortColumn(const QString& aField);
    void NewRecord();
    void RemoveSelected();      // "Remover"
    void ConfirmDelete();       // "Sim, eliminar"
    void Export();
    void ToggleSelectionMenu();  // the selection button

    // The parts, for hosts and tests.
    QLabel* lblTitle() const { return FTitle; }
    TDataGrid* Grid() const { return FGrid; }
    TColorButton* btnNew() const { return FNew; }
    TColorButton* btnExport() const { return FExport; }
    TColorButton* btnFilter() const { return FFilter; }
    TColorButton* btnSelection() const { return FSelection; }
    QFrame* pppMenu() const { return FMenu; }
    TColorButton* btnRemove() const { return FRemove; }
    TFilterDrawer* Drawer() const { return FDrawer; }
    QLineEdit* edFilter() const { return FFilterEdit; }
    QLineEdit* edSmallFilter() const { return FSmallFilter; }
    QCheckBox* chkFilter() const { return FCheck; }
    QWidget* ClubBlock() const { return FClubBlock; }
    TClubPicker* ClubPicker() const { return FClubPicker; }

private:
    void ConfigureFilters(const QString& aTableName);
    void ShowSelectedCount(int aCount);
    void SetTitle(int aCount);
    void BeginAction();
    void EndAction(bool aTitle = true);
    void AfterSuccess();
    void OpenClubSearch();

    TViewModelGenericSearchV2* FViewModel;
    iDestroyFrame* FDestroyFrame;
    QString FTableName;
    TSearchType FSearchType;
    TFrameShortcut FFrameShortcut;
    TFrameSetTitle FFrameSetTitle;
    bool FConfigureForSelection;
    bool FConfigureForSmallSearch;
    bool FIsLoading = true;

    QWidget* FContent;
    QLineEdit* FSmallFilter;
    QLabel* FTitle;
    TColorButton* FSelection;
    TColorButton* FExport;
    TColorButton* FFilter;
    TDataGrid* FGrid;
    QWidget* FNewRow;
    TColorButton* FNew;
    TFilterDrawer* FDrawer;
    QWidget* FClubBlock;
    TClubPicker* FClubPicker;
    QLineEdit* FFilterEdit;
    QCheckBox* FCheck;
    QFrame* FMenu;
    TColorButton* FRemove;
};
