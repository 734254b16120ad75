#pragma once
// The one list screen of the small reference tables (see the view model): a
// title with the number of rows, the grid (check boxes, the code link, the
// description and the table's extra columns), "Novo", "Exportar", the count of
// checked rows with its "Remover" menu, and the filter drawer (text filter,
// club, inactive/online check box). It opens nothing itself: the chosen or
// new record goes to the opener's FrameShortcut.

#include "Frame.Generic.SearchBase.h"
#include "ViewModel.Generic.SearchV2.h"

class QCheckBox;
class QFrame;
class QLineEdit;

class TFrameGenericSearchV2 : public TFrameGenericSearchBase {
    Q_OBJECT
public:
    TFrameGenericSearchV2(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const QString& aTableName, TSearchType aSearchType,
                          TFrameShortcut aFrameShortcut, TFrameSetTitle aFrameSetTitle, bool aConfigureForSelection = false,
                          bool aConfigureForSmallSearch = false, bool aLoadOnCreate = true);
    ~TFrameGenericSearchV2() override;

    TViewModelGenericSearchV2* ViewModel() const { return FViewModel; }

    void RefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                              TSearchUpdateType aSearchUpdateType) override;

    // The user's steps.
    void LoadData() override;
    void ApplyFilter(const QString& aText);
    void SortColumn(const QString& aField) override;
    void NewRecord() override;
    void RemoveSelected();      // "Remover"
    void ConfirmDelete();       // "Sim, eliminar"
    void Export() override;
    void ToggleSelectionMenu();  // the selection button

    // The parts, for hosts and tests.
    TColorButton* btnSelection() const { return FSelection; }
    QFrame* pppMenu() const { return FMenu; }
    TColorButton* btnRemove() const { return FRemove; }
    QLineEdit* edFilter() const { return FFilterEdit; }
    QLineEdit* edSmallFilter() const { return FSmallFilter; }
    QCheckBox* chkFilter() const { return FCheck; }
    QWidget* ClubBlock() const { return FClubBlock; }

protected:
    TDBObject* PinRecord(int aRow) override;
    void PickClub(TDBObject* aClub) override;

private:
    void ConfigureFilters(const QString& aTableName);
    void ShowSelectedCount(int aCount);
    void BeginAction();
    void EndAction(bool aTitle = true);
    void AfterSuccess();
    void OpenClubSearch();

    TViewModelGenericSearchV2* FViewModel;
    bool FConfigureForSelection;
    bool FConfigureForSmallSearch;

    QLineEdit* FSmallFilter;
    TColorButton* FSelection;
    QWidget* FNewRow;
    QWidget* FClubBlock;
    QLineEdit* FFilterEdit;
    QCheckBox* FCheck;
    QFrame* FMenu;
    TColorButton* FRemove;
};
