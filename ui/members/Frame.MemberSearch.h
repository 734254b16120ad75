#pragma once
// The member search: as the "Clientes" screen (filter drawer, "Novo", pager,
// loads at once) or as the member picker other screens embed (a one-line
// search with a column picker; loads when its host calls RefreshFrame). A
// click on a row's code link hands the host a copy of the row's record that
// the host owns.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class TClubPicker;
class TColorButton;
class TCustomView;
class TDataGrid;
class TEnumForBinding;
class TFilterDrawer;
class TFramePageNavigation;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TGlyphButton;
class TViewModelMemberSearch;

class TFrameMemberSearch : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    // The host's pick: the record (a member, company or customer view), its own copy.
    using TFrameShortcut = std::function<void(std::shared_ptr<TCustomView> aRecord)>;
    // The picker asks to be shown (empty text) or says nothing was found.
    using TShowFrame = std::function<void(const QString& aText)>;
    // A picker's load failed: the title and the server's text.
    using TShowError = std::function<void(const QString& aTitle, const QString& aText)>;

    TFrameMemberSearch(QWidget* aParent, iDestroyFrame* aDestroyFrame, const QString& aTableName, TFrameShortcut aFrameShortcut,
                       TShowFrame aShowFrame, bool aConfigureForSmallSearch, bool aIncludeDisabled);
    ~TFrameMemberSearch() override;

    // Sets the text and column (nullptr: "Código ou Nome", picker hidden) and loads page 1.
    void RefreshFrame(const QString& aMemberFilter, const TEnumForBinding* aSearchColumnForCustom);
    void LoadData();
    void SetShowError(TShowError aShowError) { FShowError = std::move(aShowError); }

    bool FrameIsOpen() const { return FFrameIsOpen; }
    // Whether the last choice was the small search's single result, made
    // without the user seeing it (false for a row the user clicked).
    bool LastChoiceWasOnlyMatch() const { return FLastChoiceOnlyMatch; }
    void SetFrameIsOpen(bool aValue) { FFrameIsOpen = aValue; }
    bool IsLoading() const { return FIsLoading; }
    bool IsSmallSearch() const { return FConfigureForSmallSearch; }
    iDestroyFrame* DestroyFrameHost() const { return FDestroyFrame; }
    TViewModelMemberSearch* ViewModel() const { return FVMMemberSearch; }

    // iSearchObject: the column picker's choice (the club picker reports on its own).
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    // The filter and sort of the drawer (the radios' values).
    int FilterColumn() const { return FFilterColumn; }
    int SortKey() const { return FSortKey; }
    int SortDirection() const { return FSortDirection; }
    void SelectColumnRadio(int aColumn);
    // The picker's column button holds its whole caption ("Filtrar cliente por Código ou Nome").
    void FitSmallColumnFilter(int aColumn);
    // The link of a row, as the user clicks it.
    void ClickRow(int aRow);
    void btnAddClick();
    void btnSearchClick();  // "Ver resultados"
    // The count of all matches: the pager's pages and the title.
    void ShowTotal(int aTotal);

    QLabel* lblTitle;
    QLineEdit* edtMemberSmallFilter;
    TGlyphButton* btnSmallClear;
    TGlyphButton* btnSmallSearch;
    QWidget* lytSearchColumnFilterSmall;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchColumnFilterSmall;
    TFrameSmallSearchForPopup* ffrmSmallSearchColumnFilterSmallOS;
    TColorButton* btnFilterMaster;
    TDataGrid* grdData;
    TFramePageNavigation* frmPageNavigation;
    TColorButton* btnAdd;
    TFilterDrawer* mtvFilter;
    TClubPicker* ffrmSmallSearchClub;
    QLineEdit* edtMember;
    QButtonGroup* gplFieldFilter;
    QButtonGroup* gplFieldSort;

private:
    void ShowFilters();
    void SetTitle(int aCount);
    TViewModelMemberSearch* FVMMemberSearch;
    QString FTableName;
    bool FIncludeDisabled;
    bool FConfigureForSmallSearch;
    TFrameShortcut FFrameShortcut;
    TShowFrame FShowFrame;
    TShowError FShowError;
    iDestroyFrame* FDestroyFrame;
    bool FIsLoading = true;
    bool FFrameIsOpen = false;
    bool FLastChoiceOnlyMatch = false;
    int FFilterColumn = 0;
    int FSortKey = 0;
    int FSortDirection = 1;
};
