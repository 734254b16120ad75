#pragma once
// The exercise catalogue list ("Biblioteca de Exercícios"): a paged grid
// with a filter drawer (name, type, muscle group, club, muscle tags, sort),
// a photo preview, "Novo" and "Remover" of the ticked exercise.
//
// Browse configuration: the library screen; the id link and "Novo" hand a
// row to the shortcut (the host opens the editor). Selection configuration:
// the exercise picker the plan editors embed; the filters stay open as a
// panel, the add icon hands the row to the shortcut and the toast
// "Exercício adicionado" shows.

#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDataGrid;
class TFilterDrawer;
class TClubPicker;
class TFramePageNavigation;
class TFramePhotoPreview;
class TFrameTagNames;
class TViewModelWktSearch;
class QComboBox;
struct TWktSearchArgs;

class TFrameWktSearch : public TfrFrame, public iRefreshGenericSearch {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject* aObject)>;

    static inline const QString Added = QStringLiteral("Exercício adicionado");

    TFrameWktSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut, bool aConfigureForSelection);
    ~TFrameWktSearch() override;

    // Page 1, then loads.
    void RefreshFrame();
    void LoadData();
    // Loads the page these arguments name (LoadData gives the controls').
    void LoadPage(const TWktSearchArgs& aArgs);
    // The arguments the controls give now.
    TWktSearchArgs SearchArgs() const;

    // iRefreshGenericSearch: an exercise was saved.
    void RefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                              TSearchUpdateType aSearchUpdateType) override;

    TViewModelWktSearch* ViewModel() const { return FVMWktSearch; }
    bool ConfiguredForSelection() const { return FForSelection; }

    // The actions, as the controls run them.
    void btnNewClick();
    void lbiRemoveClick();
    void DeleteConfirmed();
    void GridLinkClicked(int aSourceRow, const QString& aField);
    void ToggleAllSelected();
    void ShowSelectedCount();
    void PreviewPhotos(int aSourceRow);

    // Controls, for hosts and tests.
    QLabel* lblTitle = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnSelected = nullptr;
    QPushButton* btnFilter = nullptr;
    QWidget* pppMore = nullptr;
    QPushButton* lbiRemove = nullptr;
    TDataGrid* grdData = nullptr;
    TFramePageNavigation* frmPageNavigation = nullptr;
    TFilterDrawer* mvFilter = nullptr;
    QLineEdit* edtDescription = nullptr;
    QComboBox* cbWktTyp = nullptr;
    QComboBox* cbMuscGrp = nullptr;
    TClubPicker* ffrmClub = nullptr;
    TFrameTagNames* ffrmTagNames = nullptr;
    QList<QRadioButton*> rbSorts;
    QWidget* lytPreview = nullptr;
    TFramePhotoPreview* frmPhotoPreview = nullptr;

private:
    QWidget* BuildFilters(QWidget* aParent);
    void LoadFinished();
    void CachePhotos();

    bool FForSelection;
    bool FLoading = true;
    bool FAllSelected = false;
    iDestroyFrame* FDestroyFrame;
    TFrameShortcut FFrameShortcut;
    TViewModelWktSearch* FVMWktSearch;
    int FSortBy = 1;
    int FSortDirection = 0;
    int FPhotoPass = 0;
};
